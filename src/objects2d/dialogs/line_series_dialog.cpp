/*
 * Fixes the shared series dialog to the kind LFO.
 */
#include "objects2d/dialogs/line_series_dialog.h"

namespace kv {

QPointer<TForm144> Form144;

TForm144::TForm144(QWidget* parent) : SeriesDialog(Kind::LFO, parent) {}

}  // namespace kv
