/*
 * Fixes the shared two-point dialog to lines through two points, and registers the dialogs of all
 * five straight line kinds.
 */
#include "objects2d/dialogs/line_through_points_dialog.h"

#include "objects2d/dialogs/horizontal_line_dialog.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/dialogs/slope_form_line_dialog.h"
#include "objects2d/dialogs/two_point_line_dialog.h"
#include "objects2d/dialogs/vertical_line_dialog.h"

namespace kv {

QPointer<TForm138> Form138;

TForm138::TForm138(QWidget* parent)
    : TwoPointDialog(Kind::GSE, "Quantity of lines through points:", 170, "line", parent) {}

// One call covers the whole line family, so a new line kind with its own dialog needs its entry
// added here.
void InstallLineDialogs() {
  RegisterObjectDialog(Kind::GPE, Form135);
  RegisterObjectDialog(Kind::GHE, Form136);
  RegisterObjectDialog(Kind::GVE, Form137);
  RegisterObjectDialog(Kind::GSE, Form138);
  RegisterObjectDialog(Kind::GTE, Form139);
}

}  // namespace kv
