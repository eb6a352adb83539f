/*
 * Fixes the shared two-point dialog to double arrows.
 */
#include "objects2d/dialogs/double_arrow_dialog.h"

namespace kv {

QPointer<TForm163> Form163;

TForm163::TForm163(QWidget* parent)
    : TwoPointDialog(Kind::PFD, "Quantity of double arrows", 171, "double arrow", parent) {}

// FormCreate ticks the Fill box from this byte, so new double arrows start filled.
void TForm163::NewRecordDefaults(ObjectRecord& record) { record.Set(TPfeil::Filled, quint8(1)); }

}  // namespace kv
