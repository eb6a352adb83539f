#include "objects3d/dialogs/text_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/messages.h"
#include "core/object_style.h"
#include "core/record_image.h"

namespace kv {

TForm200::TForm200(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::TXT), parent) {
  const int row = InputGrid->rowCount();
  InputGrid->addWidget(new QLabel(QStringLiteral("Text:"), Groupbox1), row, 0);
  Ed_Text = new QLineEdit(Groupbox1);
  Ed_Text->setObjectName(QStringLiteral("Ed_Text"));
  InputGrid->addWidget(Ed_Text, row, 1, 1, 5);
  AddEnterInput(Ed_Text);
}

void TForm200::FormCreate() {
  ObjectDialog3D::FormCreate();
  ShowFont();
}

void TForm200::ShowFont() {
  // The field shows the chosen font's name and style; an edited text keeps the window's font.
  if (editing_) return;
  QFont font = Ed_Text->font();
  font.setFamily(FontName);
  font.setBold(FontStyle & 1);
  font.setItalic(FontStyle & 2);
  font.setUnderline(FontStyle & 4);
  font.setStrikeOut(FontStyle & 8);
  Ed_Text->setFont(font);
}

void TForm200::BitBtn1Click() {
  ObjectFont start{FontName, FontSize, FontStyle, Colour()};
  const std::optional<ObjectFont> font = PickObjectFont(this, start);
  if (!font || !StorableTextOrSaid("The font name \"" + font->name + '"', font->name.left(40))) return;
  SetColour(font->colour);
  FontName = font->name;
  FontSize = font->size;
  FontStyle = font->style;
  const bool editing = editing_;
  editing_ = false;
  ShowFont();
  editing_ = editing;
}

void TForm200::ShowExtra(const quint8* record) {
  Ed_Text->setText(ReadShortString(record, TTextPoint3D::Text));
  FontName = ReadShortString(record, TTextPoint3D::FontName);
  FontSize = ReadField(record, TTextPoint3D::FontSize);
  FontStyle = ReadField(record, TTextPoint3D::FontStyle);
}

bool TForm200::CheckInputs(const std::vector<double>& values) {
  (void)values;
  if (Ed_Text->text().trimmed().isEmpty()) {
    ShowCatalogMessage(204, {}, MsgError);
    if (Ed_Text->isEnabled()) Ed_Text->setFocus();
    return false;
  }
  if (!StorableTextOrSaid(QStringLiteral("The text"), Ed_Text->text().trimmed().left(100))) {
    if (Ed_Text->isEnabled()) Ed_Text->setFocus();
    return false;
  }
  return true;
}

void TForm200::StoreExtra(quint8* record, bool created) {
  (void)created;
  WriteShortString(record, TTextPoint3D::Text, Ed_Text->text().trimmed().left(100));
  WriteShortString(record, TTextPoint3D::FontName, FontName.left(40));
  WriteField(record, TTextPoint3D::FontSize, quint8(std::clamp(FontSize, 0, 255)));
  WriteField(record, TTextPoint3D::FontStyle, FontStyle);
}

}  // namespace kv
