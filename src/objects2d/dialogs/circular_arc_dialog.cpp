/*
 * Fixes the shared circle part dialog to arcs, which show up to five decimals instead of four.
 */
#include "objects2d/dialogs/circular_arc_dialog.h"

namespace kv {

QPointer<TForm165> Form165;

TForm165::TForm165(QWidget* parent)
    : CirclePartDialog(Kind::KRB, CirclePart::Arc, "Quantity of circular arcs", "Circular centre M:", "Arc angle",
                       parent) {}

}  // namespace kv
