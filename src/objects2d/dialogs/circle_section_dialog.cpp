/*
 * Fixes the shared circle part dialog to sectors, which have no height field or mode buttons.
 */
#include "objects2d/dialogs/circle_section_dialog.h"

namespace kv {

QPointer<TForm150> Form150;

TForm150::TForm150(QWidget* parent)
    : CirclePartDialog(Kind::KRA, CirclePart::Sector,
                       "Quantity of circle sections:", "Circle centre M:", "Section angle", parent) {}

}  // namespace kv
