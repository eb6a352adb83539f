// The legend layer of the graph window: a column of rows for the open topic window, each a colour key
// in the pen of what it stands for and a text, written by the blocks the topic modules register, and
// the "Text" command that shows and hides the layer.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/canvas.h"
#include "core/types.h"

namespace kv {

// ---- Row grid and keys -------------------------------------------------------------------------------

inline constexpr int kLegendTextX = 105;  // in LegendLayer, which shows 45 pixels further left
inline int LegendTextY(int row) { return 15 * row + 12; }
inline int LegendKeyY(int row) { return 15 * row + 18; }

// A line from (55, key row) to (95, key row) in the canvas's pen. `shiftX` moves the keys and texts of
// a legend written onto a layer shown without the legend layer's offset.
void DrawLegendLineKey(Canvas& canvas, int row, int shiftX = 0);
// An ellipse in x 72..81 of the row, brush clear.
void DrawLegendCircleKey(Canvas& canvas, int row);
// The oval of row 0: an ellipse in x 67..83, y 15..23, brush clear.
void DrawLegendOvalKey(Canvas& canvas);
// The 6-pixel circle of an iteration method: x 72..78, y 15 row + 15 … 15 row + 21, brush clear.
void DrawLegendMethodKey(Canvas& canvas, int row);
// The triangle of row 0.
void DrawLegendTriangleKey(Canvas& canvas, int shiftX = 0);
// The square of row 0, filled with `fill` when given; the brush ends clear.
void DrawLegendSquareKey(Canvas& canvas, bool filled, TColor fill);
// The small square of a row, x 70..80 and y 15 row + 14..15 row + 24, filled with `fill` and not
// outlined; the brush ends clear.
void DrawLegendSmallSquareKey(Canvas& canvas, int row, TColor fill);

// Pen and font colour of slot `entry` (1 to 24) of style section `section`: its colour, its pen style
// (solid when `solid`) and width 2 when bold.
void SetLegendSlotStyle(Canvas& canvas, int section, int entry, bool solid = false);
// The text of a row at (105, 15 row + 12) in the font colour.
void WriteLegendText(Canvas& canvas, int row, const QString& text, int shiftX = 0);
// Where a part of a row meant for column `x` goes when `before` is written at `beforeX` in the canvas's font:
// at `x`, or further right where `before` reaches beyond it, so the two never run into each other.
int LegendPartX(Canvas& canvas, int x, int beforeX, const QString& before);
// A curve row: the line key in the slot's pen and the text in its colour.
void WriteLegendCurveRow(Canvas& canvas, int row, int section, int entry, const QString& text);

// ---- Blocks ------------------------------------------------------------------------------------------

struct LegendBlock {
  int number = 0;                     // the block's place in the painting order
  std::function<bool()> condition;    // when it writes; empty: always
  std::function<void(Canvas&)> rows;  // writes its rows from its own first row
};
// Adds a block in number order; a block of the same number replaces the one there.
void RegisterLegendBlock(LegendBlock block);
void RemoveLegendBlock(int number);

// Writes every block whose condition holds into `canvas`, in block order (a later block writes over
// the rows of an earlier one). The canvas is not cleared.
void PaintLegend(Canvas& canvas);

// The "Text" command: shows or hides the legend (and turns the active section's text flag with it),
// names the menu item after what it will do next, and repaints.
void Btn_TextClick(QObject* sender);

// Sets GraphSteps().PaintLegend (writing into LegendLayer) and registers the "Text" command.
void InstallLegendPainter();

}  // namespace kv
