#include "objects2d/dialogs/arrow_dialog.h"

#include "objects2d/dialogs/double_arrow_dialog.h"
#include "objects2d/dialogs/line_segment_dialog.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"

namespace kv {

QPointer<TForm154> Form154;

TForm154::TForm154(QWidget* parent) : TwoPointDialog(Kind::PFE, "Quantity of arrows:", 171, "arrow", parent) {}

void TForm154::NewRecordDefaults(ObjectRecord& record) { record.Set(TPfeil::Filled, quint8(1)); }

void InstallArrowDialogs() {
  RegisterObjectDialog(Kind::PFE, Form154);
  RegisterObjectDialog(Kind::PFD, Form163);
  RegisterObjectDialog(Kind::STR, Form161);
}

}  // namespace kv
