/*
 * Edits one line of text with its position and angle: ShowRecord fills the fields, CheckInputs
 * refuses blank or unstorable text, and StoreInputs writes the fields back. Font and colour are
 * not typed here; the text box displays what the record holds, from NewRecordDefaults, ShowRecord
 * or FontChanged. The two font functions look their fields up by name in the record's type, which
 * lets the text field dialog use them for its own records.
 */
#include "objects2d/dialogs/text_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/messages.h"
#include "core/record_image.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/dialogs/text_field_dialog.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm149> Form149;

void ShowTextRecordFont(QWidget* box, const ObjectRecord& record) {
  const FieldInfo* name = FindField(record.Type(), "FontName");
  const FieldInfo* style = FindField(record.Type(), "FontStyle");
  // A record type that lacks either field leaves the box as it was.
  if (!name || !style) return;
  QFont font = box->font();
  font.setFamily(record.Text(StringField{name->offset, name->capacity}));
  // The style byte is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. A value of 5
  // gives bold underlined text.
  const quint8 bits = record.ByteAt(qint32(style->offset));
  font.setBold(bits & 1);
  font.setItalic(bits & 2);
  font.setUnderline(bits & 4);
  font.setStrikeOut(bits & 8);
  box->setFont(font);
  QPalette palette = box->palette();
  // The colour is read as the 32-bit number at offset 0, so a record passed here must begin with
  // its colour.
  palette.setColor(QPalette::Text, ToQColor(record.Get(Field<qint32>{0})));
  box->setPalette(palette);
}

void SetDefaultTextFont(ObjectRecord& record) {
  const FieldInfo* name = FindField(record.Type(), "FontName");
  const FieldInfo* size = FindField(record.Type(), "FontSize");
  const FieldInfo* style = FindField(record.Type(), "FontStyle");
  // Tested before the first write, so a record never gets half of the default font.
  if (!name || !size || !style) return;
  record.SetText(StringField{name->offset, name->capacity}, "MS Sans Serif");
  record.SetByteAt(qint32(size->offset), 8);
  record.SetByteAt(qint32(style->offset), 0);
}

TForm149::TForm149(QWidget* parent) : ObjectDialog(Kind::TEE, "Quantity of texts:", parent) {
  locksInputs_ = false;
  reportsChanges_ = false;
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_Text = new QLineEdit(Groupbox1);
  Ed_Text->setObjectName("Ed_Text");
  Ed_Text->installEventFilter(this);
  Ed_Dreh = NumberEdit("Ed_Dreh");
  AddPointRow(0, "Position:", Ed_A, Ed_B);
  InputGrid->addWidget(InputLabel("Text:"), 1, 0);
  InputGrid->addWidget(Ed_Text, 1, 1, 1, 3);
  AddInputRow(2, "Self-rotation angle:", Ed_Dreh);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_Text);
  AddGeometryInput(Ed_Dreh, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_Text, Ed_Dreh});
  setTabOrder(Ed_A, Ed_B);
  setTabOrder(Ed_B, Ed_Text);
  setTabOrder(Ed_Text, Ed_Dreh);
}

void TForm149::NewRecordDefaults(ObjectRecord& record) {
  // The font must be in the record before the box copies it from there.
  SetDefaultTextFont(record);
  ShowTextRecordFont(Ed_Text, record);
}

void TForm149::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TTextLine::X));
  ShowValue(Ed_B, record.Get(TTextLine::Y));
  ShowValue(Ed_Dreh, record.Get(TTextLine::SelfRotationAngle));
  Ed_Text->setText(record.Text(TTextLine::Text));
  ShowTextRecordFont(Ed_Text, record);
}

bool TForm149::CheckInputs() {
  // Blanks alone count as empty, so three spaces give message 204.
  if (Ed_Text->text().trimmed().isEmpty()) {
    ShowCatalogMessage(204, {}, MsgError);
  } else if (StorableTextOrSaid(QStringLiteral("The text"), StoredTextLine(Ed_Text->text()))) {
    return true;
  }
  // Both refusals end here, with the cursor put back into the text.
  if (Ed_Text->isEnabled()) Ed_Text->setFocus();
  return false;
}

void TForm149::StoreInputs(ObjectRecord& record) {
  record.Set(TTextLine::X, Value(Ed_A));
  record.Set(TTextLine::Y, Value(Ed_B));
  // Stores the same converted form that CheckInputs tested, not the raw text of the box.
  record.SetText(TTextLine::Text, StoredTextLine(Ed_Text->text()));
  record.Set(TTextLine::SelfRotationAngle, StoredTextAngle(Value(Ed_Dreh)));
}

void TForm149::WriteGrips(ObjectRecord& record) {
  // The grip lies on the text position and is copied from the record, so StoreInputs has to come
  // first.
  record.Set(TTextLine::GripX, record.Get(TTextLine::X));
  record.Set(TTextLine::GripY, record.Get(TTextLine::Y));
}

void TForm149::FontChanged() { ShowTextRecordFont(Ed_Text, Record()); }

void InstallTextDialogs() {
  RegisterObjectDialog(Kind::TEE, Form149);
  RegisterObjectDialog(Kind::TME, Form156);
}

}  // namespace kv
