// The section topics in the graph window: painter rows 31 (pyramid) and 32 (cone), which draw the plans
// of section_views.h and write the panel's texts; the start positions of the construction points; the
// cutting line and its square markers drawn over the picture; the legend blocks of both topics.
#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/canvas.h"
#include "core/types.h"
#include "geometry/sections/section_views.h"
#include "platform/gdi_canvas.h"

class QPainter;

namespace kv {

// The style sections and fill entries of the two topics.
inline constexpr int kConeSectionStyle = 25, kPyramidSectionStyle = 26;
inline constexpr int kConeFillEntry = 24, kPyramidFillEntry = 25;

// The view transform of the graph window as the plans take it.
SectionView CurrentSectionView();
// Whether the graph window's "Fill cone" / "Fill pyramid" is ticked (ticked while no window is open).
bool SectionFillChecked();

// The start positions P0 (0.5, 0) and P1 (-3.5, 1), their pixels and count 2, while a section topic
// runs; the cutting line is shown with them.
void PlaceSectionPoints();

// The cutting line and its markers, in pixels of the curve box (as SectionPointPixels holds them).
struct SectionOverlay {
  bool shown = false;  // a section topic runs
  TColor colour = 0;   // slot 2 of the topic's style section
  GdiPenStyle style = GdiPenStyle::Solid;
  int width = 1;
  QList<QRect> markers;  // the corners (x -/+ TrapRadius, y -/+ TrapRadius) of each placed point's square
  QLine line;
};
// From the state; with fewer than two placed points the missing ones take the last placed point's pixel
// (entry 0 when none is placed), so the line shrinks to a point.
SectionOverlay CurrentSectionOverlay();
// Draws it over Pb_PaintBox1, the curve box's (0, 0) at PaintBox2Origin().
void PaintSectionOverlay(QPainter& painter);

// Draws the topic's picture for the current construction points on GraphCanvas() and writes the panel's
// labels; false when neither topic runs.
bool PaintSectionTopic();

// The legend rows of a topic (blocks 2 and 3 of the legend), from row 0: the slot of the topic's style
// section, the key, the text and whether the text is black instead of the slot's colour (the filled key).
struct SectionLegendRow {
  enum class Key { Line, Triangle, Square };
  int slot = 1;
  Key key = Key::Line;
  QString text;
  bool blackText = false;
};
// The pyramid's two section rows are named after the shape the section has (`pyramidShape`:
// "Trapezoid", "Triangle", "Point").
QList<SectionLegendRow> SectionLegendRows(bool pyramid, bool filled,
                                          const QString& pyramidShape = QStringLiteral("Trapezoid"));
// The pyramid's rows name the shape of the section the topic drew last.
void PaintSectionLegend(Canvas& canvas, bool pyramid, bool filled);

// Registers the painter rows, the start-position step, the overlay and the legend blocks.
void RegisterSectionGraphs();

}  // namespace kv
