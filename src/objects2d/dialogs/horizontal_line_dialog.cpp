/*
 * Fixes the shared axis line dialog to horizontal lines, y = c.
 */
#include "objects2d/dialogs/horizontal_line_dialog.h"

namespace kv {

QPointer<TForm136> Form136;

TForm136::TForm136(QWidget* parent) : AxisLineDialog(Kind::GHE, "Quantity of hor. straight lines:", "Y =", parent) {}

}  // namespace kv
