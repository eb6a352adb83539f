// The coordinate system of the parametric graph painter: style flag copies, origin, grid, frame,
// ticks and tick values on the composite layer, and the axes with their arrow heads and names.
#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include "core/canvas.h"
#include "core/types.h"

namespace kv {

// Copies of the active style section's flags, taken at every pass (ShowGraphText is in graph_state.h).
extern quint8 ShowAxes2D, ShowScale, ShowAxisLabels, ShowGrid, AxesInFront, AxisTextInside;
// The section's axis colour; GraphAxisColor takes it at every pass.
extern TColor SectionAxisColor;
// Shift of an inside y value after its trailing zeros were cut (0, 5, 10 or 15), and whether a cut happened.
extern int LabelShiftX;
extern bool LabelTrimmed;
// Pixel row of the last horizontal grid line drawn with equal scaling.
extern int BottomLineY;

// Clamps each pixel coordinate to ±2147483647, rounds it (halves to even) and moves / draws to it.
void MoveToClamped(Canvas& canvas, Extended X, Extended Y);
void LineToClamped(Canvas& canvas, Extended X, Extended Y);

// Step 1 of a pass: the flag copies and SectionAxisColor from SectionStyles[ActiveSection].
void CopyAxisStyleFlags();
// OriginX, OriginY from the view; false (origin unchanged) when the view gives no finite origin.
bool ComputeParametricOrigin();
// The tick value in 10 characters, right-aligned, with 3, 2, 1 or 0 decimals by its size and the
// locale's decimal separator.
QString TickValueText(Extended v);
// An inside tick value: trimmed, trailing zeros cut by the rules of the inside labels (setting
// LabelShiftX and LabelTrimmed when a cut happens).
QString InsideTickText(Extended v);
// True for the texts of a zero value ("0.000", "-0.000", "0", "-0", with the locale's separator), which
// are not written inside.
bool IsZeroTickText(const QString& text);
// The column of an inside y value that would begin at `left` with its top at `top`: `left`, or, when that
// lies left of the plot (an axis on or near its left edge), right of the axis's tick and of its name.
int InsideYValueColumn(Canvas& canvas, int left, int top);
// Horizontal divisions with equal scaling for the screen (one less with FixedDrawingSize).
int EqualScalingRows(QSize screen, bool fixedDrawingSize);
// What DrawAxes adds to OriginY for the screen (+0.03 net for most sizes).
double OriginYNudge(QSize screen);

// Steps 1 to 8 of a pass: flags, origin, grid, frame, ticks and tick values on CompositeLayer (through
// CompositeCanvas()). False when the view gives no drawing (the pass draws nothing more).
bool DrawCoordinateSystem();
// Pixel size of the curve box: Round(ViewWidth / ScaleX) by Round(ViewHeight / ScaleY), or BottomLineY
// high with equal scaling; 0 where the division fails.
QSize CurveBoxSize();
// The axes, arrow heads and axis names on the axes canvas (CompositeCanvas() while DemoActive, else
// PaintBox1Canvas()); nudges OriginY first, even when no axes are shown.
void DrawAxes(Canvas& axesCanvas);

}  // namespace kv
