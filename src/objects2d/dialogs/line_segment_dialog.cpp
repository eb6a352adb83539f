/*
 * Fixes the shared two-point dialog to plain segments with end points A and B.
 */
#include "objects2d/dialogs/line_segment_dialog.h"

#include <QGroupBox>

namespace kv {

QPointer<TForm161> Form161;

TForm161::TForm161(QWidget* parent)
    : TwoPointDialog(Kind::STR, "Quantity of line segments:", 170, "line segment", parent, "A", "B") {
  Groupbox1->setTitle("Line segment AB");
}

// Replaces the blue that CreateNewRecord sets just before this call.
void TForm161::NewRecordDefaults(ObjectRecord& record) { record.Set(TPfeil::BrushColor, qint32(clBlack)); }

void TForm161::StoreInputs(ObjectRecord& record) {
  TwoPointDialog::StoreInputs(record);
  // Runs on each OK; without a Fill box, the frame does not change it afterwards.
  record.Set(TPfeil::Filled, quint8(0));
}

}  // namespace kv
