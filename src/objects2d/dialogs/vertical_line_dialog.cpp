/*
 * Sets up the single-value dialog for a vertical line, whose x is the input.
 */
#include "objects2d/dialogs/vertical_line_dialog.h"

namespace kv {

QPointer<TForm137> Form137;

TForm137::TForm137(QWidget* parent) : AxisLineDialog(Kind::GVE, "Quantity of vert. straight lines:", "X =", parent) {}

}  // namespace kv
