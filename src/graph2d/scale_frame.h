// The scale frame of the content painter: grid lines or frame edges, scale ticks and scale values around
// the plot area on CompositeLayer, then the curve box, the plot canvas and the working copy of the frame.
#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/types.h"

namespace kv {

// ViewXR − ViewXL and ViewYO − ViewYU, set at the start of the frame and again after it.
extern double WorldWidth, WorldHeight;
// Pixel row of the frame's lower edge.
extern qint32 FrameBottomY;
// x divisions with equal scaling: 18 with the reduced demonstration frame, else 20.
extern qint32 EqualGridColumns;

// Left margin of the drawing area in the composite layer.
inline constexpr int kFrameLeft = 45;

// A scale value: fixed notation with the locale's decimal separator, 3 decimals for |v| ≤ 100, 2 up to
// 10000, 1 up to 100000, else none; right-aligned with blanks in a field of `width` characters.
QString ScaleValueText(Extended v, int width = 10);
// ScaleValueText with at most `decimals` decimals, rounded and not cut (0.667 with two is 0.67), the text
// left-aligned where the longer one stood: the short values of some demonstrations and of the law of
// great numbers.
QString ShortScaleValueText(Extended v, int decimals, int width = 10);
// An inside scale value: `text` trimmed and its trailing zero decimals cut ("2.500" → "2.5", "12.000" →
// "12", "250.00" → "250", with the locale's separator); `shift` gets how many pixels further right the
// shortened text starts (0, 5, 10 or 15). The texts of a zero value are told by IsZeroTickText
// (graph_axes.h), the number of y half divisions with equal scaling by EqualScalingRows.
QString ShortenScaleText(const QString& text, int* shift = nullptr);

// The frame on `canvas` (the composite layer's canvas): sets WorldWidth, WorldHeight, EqualGridColumns
// and FrameBottomY, leaves the grid pen as the canvas's pen. An arithmetic failure ends its group of
// passes silently.
void DrawScaleFrame(Canvas& canvas);

// How many rows below the curve box the x axis title of the hypothesis test's frame ("Probability p") ends:
// the frame writes it 23 rows below its last division, which lies 1 row above the box's lower edge.
int HypothesisTitleDepth();
// The same for the law of great numbers' x axis, its arrow and its letter n.
int GreatNumbersAxisDepth();

// The canvas the scale frame's axes are drawn on: the composite layer's while DemoActive, else that of
// Pb_PaintBox1.
Canvas& AxisCanvas();

// The frame of one repaint as the content painter runs it after clearing the layers and computing the
// origin: DrawScaleFrame on CompositeCanvas(); the curve box Pb_PaintBox2 placed and sized to the frame;
// the plot canvas (GraphCanvas()) given a black solid pen; AxisCanvas() given the graph font and the grid
// pen; ScreenOffsetY 5 with equal scaling, else 4; the axis painter (`drawAxes`, or DrawCoordinateAxes()
// when empty) unless the axes are drawn in front or one of the sine-cosine, law-of-great-numbers and
// hypothesis-test pictures is shown; UpdateGripScreenCoords(); CompositeLayer copied into AuxLayer at (0, 4),
// with `auxBackground` onto AuxLayer cleared to it (in the same pass).
void PaintScaleFrame(const std::function<void()>& drawAxes = {}, std::optional<TColor> auxBackground = std::nullopt);

}  // namespace kv
