/*
 * Edits a block of several text lines at a position. The text box holds the lines as one string
 * joined by line feeds: ShowRecord joins the record's line slots, and ShownLines splits the string
 * again for CheckInputs and StoreInputs. Both pass the lines through StoredTextFieldLines, so what
 * is tested is what is stored. The font display is shared with the single-line text dialog.
 */
#include "objects2d/dialogs/text_field_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/messages.h"
#include "core/record_image.h"
#include "objects2d/dialogs/text_dialog.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm156> Form156;

TForm156::TForm156(QWidget* parent) : ObjectDialog(Kind::TME, "Quantity of text fileds:", parent) {
  locksInputs_ = false;
  reportsChanges_ = false;
  Memo_Text = new QPlainTextEdit(Groupbox1);
  Memo_Text->setObjectName("Memo_Text");
  Memo_Text->setFixedSize(305, 121);
  // The lines shown are the lines stored: a wrapped line would come back as two.
  Memo_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Btn_Loeschen = new QPushButton(QStringLiteral("&Delete"), Groupbox1);
  Btn_Loeschen->setObjectName("Btn_Loeschen");
  Btn_Loeschen->setAutoDefault(false);
  AddPointRow(0, "Position:", Ed_A, Ed_B);
  InputGrid->addWidget(InputLabel("Text:"), 1, 0);
  InputGrid->addWidget(Memo_Text, 1, 1, 1, 3);
  InputGrid->addWidget(Btn_Loeschen, 2, 3);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  // The text box is left out of the Enter order; it is reached through the tab order below.
  SetEnterOrder({Ed_A, Ed_B});
  setTabOrder(Memo_Text, Ed_A);
  setTabOrder(Ed_A, Ed_B);
  setTabOrder(Ed_B, Btn_Loeschen);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
}

// Clears the box alone; the record keeps its lines until StoreInputs runs.
void TForm156::Btn_LoeschenClick() { Memo_Text->clear(); }

// An empty box gives a list with one empty string, not an empty list, so the size of the list does
// not tell whether there is text.
QStringList TForm156::ShownLines() const { return Memo_Text->toPlainText().split(u'\n'); }

void TForm156::NewRecordDefaults(ObjectRecord& record) {
  SetDefaultTextFont(record);
  ShowTextRecordFont(Memo_Text, record);
}

void TForm156::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(TTextField::X));
  ShowValue(Ed_B, record.Get(TTextField::Y));
  QStringList lines;
  // Reads every slot, unused ones too, so blank lines between texts keep their place.
  for (int n = 0; n < int(TTextField::Lines.count); ++n) lines << record.Text(TTextField::Lines, n);
  Memo_Text->setPlainText(lines.join(u'\n'));
  ShowTextRecordFont(Memo_Text, record);
}

bool TForm156::CheckInputs() {
  if (TextFieldLinesEmpty(ShownLines())) {
    ShowCatalogMessage(204, {}, MsgError);
    return false;
  }
  // The lines are joined so that one call judges them all and at most one refusal is shown.
  return StorableTextOrSaid(QStringLiteral("The text"), StoredTextFieldLines(ShownLines()).join(u'\n'));
}

void TForm156::StoreInputs(ObjectRecord& record) {
  record.Set(TTextField::X, Value(Ed_A));
  record.Set(TTextField::Y, Value(Ed_B));
  const QStringList lines = StoredTextFieldLines(ShownLines());
  // Slots beyond the end of the returned list are not touched and would keep their earlier text.
  for (int n = 0; n < int(lines.size()); ++n) record.SetText(TTextField::Lines, lines[n], n);
}

void TForm156::WriteGrips(ObjectRecord& record) {
  record.Set(TTextField::GripX, record.Get(TTextField::X));
  record.Set(TTextField::GripY, record.Get(TTextField::Y));
}

void TForm156::FontChanged() { ShowTextRecordFont(Memo_Text, Record()); }

}  // namespace kv
