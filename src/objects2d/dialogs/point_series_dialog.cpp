/*
 * Ties the shared series dialog to the kind PUF and adds nothing else.
 */
#include "objects2d/dialogs/point_series_dialog.h"

namespace kv {

QPointer<TForm158> Form158;

TForm158::TForm158(QWidget* parent) : SeriesDialog(Kind::PUF, parent) {}

}  // namespace kv
