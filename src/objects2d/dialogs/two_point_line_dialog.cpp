/*
 * Sets up the two-point dialog for a straight line; equal points give message 174 with the words
 * "straight line".
 */
#include "objects2d/dialogs/two_point_line_dialog.h"

#include <QLabel>

namespace kv {

QPointer<TForm135> Form135;

TForm135::TForm135(QWidget* parent)
    : TwoPointDialog(Kind::GPE, "Quantity of lines in 2P-Form:", 174, "straight line", parent) {
  reportsChanges_ = false;
  Lbl_NameCaption->setText("Name:");
}

}  // namespace kv
