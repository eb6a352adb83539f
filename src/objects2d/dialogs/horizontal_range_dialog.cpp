/*
 * Fixes the shared range dialog to strips between two y values, and registers both range dialogs.
 */
#include "objects2d/dialogs/horizontal_range_dialog.h"

#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/dialogs/vertical_range_dialog.h"

namespace kv {

QPointer<TForm140> Form140;

// The Y bounds are passed as the first field pair and the X bounds as the second.
TForm140::TForm140(QWidget* parent)
    : RangeDialog(Kind::BHO, "Quantity of horizontal ranges:", "horizontal",
                  {"y1 =", "y2 =", false, TRange::Y1, TRange::Y2, TRange::X1, TRange::X2}, parent) {}

// The vertical range is registered here too, not beside its own dialog.
void InstallRangeDialogs() {
  RegisterObjectDialog(Kind::BHO, Form140);
  RegisterObjectDialog(Kind::BVE, Form160);
}

}  // namespace kv
