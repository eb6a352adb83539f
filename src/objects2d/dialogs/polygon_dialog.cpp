/*
 * Passes the kind PLY to the shared series dialog, which does the rest.
 */
#include "objects2d/dialogs/polygon_dialog.h"

namespace kv {

QPointer<TForm164> Form164;

TForm164::TForm164(QWidget* parent) : SeriesDialog(Kind::PLY, parent) {}

}  // namespace kv
