#include "objects2d/dialogs/arrow_series_dialog.h"

namespace kv {

QPointer<TForm162> Form162;

TForm162::TForm162(QWidget* parent) : SeriesDialog(Kind::PFO, parent) {}

}  // namespace kv
