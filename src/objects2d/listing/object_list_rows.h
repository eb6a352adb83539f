// The rows of the object lists of the object management windows: icon, title, markers and the values
// that define each object, in the four variants of the two windows' plain and check lists.
#pragma once

#include <QRect>
#include <QString>

#include "objects2d/model/object_kinds.h"

class QFont;

namespace kv {

class Canvas;

// A: plain list of "Operations with objects"; B: its check list; C: plain list of the listing window;
// D: the listing window's check list; E: the list of "Property analysis".
enum class ListRowVariant { A, B, C, D, E };

inline constexpr int kListRowHeight = 20;
inline constexpr int kListDetailsStart = 250;
inline constexpr int kListDetailsGap = 8;  // at least this far right of the title's end
int ListIconOffset(ListRowVariant variant);  // added to every icon x coordinate
int ListTitleStart(ListRowVariant variant);  // from the left edge of the row rectangle

// A marker text and how far left of the title start it stands.
struct ListRowMarker {
  QString text;
  int offset = 0;
};

// What a row shows; `painted` is false for a row left as empty background (a kind the variant does
// not paint, or a key that names no object).
struct ListRowTexts {
  bool painted = false;
  QString title;
  QString details;
  std::vector<ListRowMarker> markers;
};
ListRowTexts DescribeObjectTexts(const QString& key, ListRowVariant variant);

// The font of the rows: bold "MS Sans Serif" (mapped), 8 points.
QFont ListRowFont();

// Paints the row of `key` into `itemRect` of the canvas: fills the rectangle with the canvas brush,
// then the icon (x counted from `clientLeft`), title, markers and details from itemRect's left edge.
// Leaves the pen at width 1 and solid, the brush clear.
void DescribeObject(Canvas& canvas, const QRect& itemRect, int clientLeft, const QString& key, ListRowVariant variant);

// The icon of the kind's rows as a black outline with a solid pen of width 1, x counted from `left`
// and y from `top` (the word "Text" of the text kinds in bold and black); false for a kind without
// rows. Leaves the brush clear and the font as it was.
bool DrawKindOutlineIcon(Canvas& canvas, Kind kind, int left, int top);

}  // namespace kv
