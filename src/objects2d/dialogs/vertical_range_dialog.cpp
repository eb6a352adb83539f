/*
 * Sets up the range dialog with stacked x bounds; the y fields are the pair stored as 0.
 */
#include "objects2d/dialogs/vertical_range_dialog.h"

namespace kv {

QPointer<TForm160> Form160;

TForm160::TForm160(QWidget* parent)
    : RangeDialog(Kind::BVE, "Quantity of vertical ranges:", "vertical",
                  {"x1 =", "x2 =", true, TRange::X1, TRange::X2, TRange::Y1, TRange::Y2}, parent) {}

}  // namespace kv
