// The graph window of a 1920 x 1080 screen as the repaint benchmarks use it: white ground, grey dotted
// grid, axes, ticks and scale values shown in `section`'s style, the view -10..10 by -8..8, the layers
// and paint boxes sized, the content painter installed. The caller adds its topic's terms and colours.
#pragma once

#include <QRect>
#include <cstdint>

#include "core/display_settings.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

inline void SetUpGraphScene(int section) {
  GraphSteps() = {};
  GraphBackColor = 0xFFFFFF;
  GraphGridPenColor = 12632256;
  GraphGridPenStyle = 2;
  GraphFontColor = 0;
  GraphFontSize = 8;
  GraphFontName = "DejaVu Sans";
  AxisNameX = "x";
  AxisNameY = "y";
  RadianMode = 1;
  ActiveSection = std::uint8_t(section);
  TSectionStyle& style = SectionStyles[size_t(section)];
  style = TSectionStyle{};
  style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = true;
  ShowScaleValues = 1;
  TopicGraphMode = 1;
  FunctionPlotMode = 1;
  EqualScaling = 0;
  DrawWidth = 1920 - 17 - 67;
  DrawHeight = 1080 - 59 - 40 - 20;
  SetView({-10, 10, -8, 8});
  ViewYOCopy = ViewYO;
  ComputeScales();
  LayerWidth = 1920;
  LayerHeight = 1080;
  SizeLayersForScreen(LayerWidth, LayerHeight, GraphBackColor);
  CompositeOffsetX = 0;
  CompositeOffsetY = 20;
  PaintBox1Rect = QRect(0, 44, 1920 - 17, 1080 - 59);
  PaintBox2Rect = QRect(45, 44, DrawWidth, DrawHeight + 5);
  SizePaintBoxSurface(PaintBox1Rect.size(), GraphBackColor);
  SetContentEscapePoll([] { return false; });
  InstallContentPainter();
}

}  // namespace kv
