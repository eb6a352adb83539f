/*
 * Passes the kind POL to the shared series dialog, which does the rest.
 */
#include "objects2d/dialogs/polyline_dialog.h"

namespace kv {

QPointer<TForm145> Form145;

TForm145::TForm145(QWidget* parent) : SeriesDialog(Kind::POL, parent) {}

}  // namespace kv
