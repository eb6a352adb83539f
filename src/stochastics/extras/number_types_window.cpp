// The window "Conversion of number types".
#include "stochastics/extras/number_types_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"

namespace kv {

// Converts a whole number typed in one of five notations into the other four, with one radio
// button and one field for each. The position in NumberType, kNotations, buttons_ and fields_ is
// the same for a notation, and casts between index and enum rely on it. Focus entering a field
// checks its button, Source() reads the buttons, and Btn_BerechnenClick passes all five texts
// through ConvertNumber and writes all five back. The examples take the same path, and the print
// mode reads the fields through Form84.
QPointer<TForm84> Form84;

namespace {

// The button and field entries are object names; the caption also serves as the field's accessible
// name. PrintLines appends the field's text directly to printPrefix, so the prefix carries its own
// trailing blank.
struct NotationRow {
  const char* button;
  const char* caption;
  const char* field;
  const char* mask;
  const char* printPrefix;
};

// In the order of NumberType; the letter fields take capitals only. Each field holds the longest text a
// value of the range gives (2147483647 has 31 binary digits, 19888 a Roman numeral of 31 letters): a mask
// too short for a result kept the field's old text, the result of the number before.
constexpr NotationRow kNotations[] = {
    {"Rb_Dezi", "Decimal", "Ed_Dezi", "99999999999;1; ", "Decimal: "},
    {"Rb_Hex", "Hexadecimal", "Ed_Hex", ">aaaaaaaaaaaaa;1; ", "Hexadecimal: "},
    {"Rb_Bin", "Binary", "Ed_Bin", "9999999999999999999999999999999;1; ", "Binary: "},
    {"Rb_Okt", "Octal", "Ed_Okt", "99999999999;1; ", "Octal: "},
    {"Rb_Roem", "Roman number", "Ed_Roem", ">aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;1; ", "Roman number: "},
};

TopicWindowRow NumberTypesRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNumberTypesWindow, QStringLiteral("Conversion of number types"));
  row.helpContext = kNumberTypesHelp;
  // Must be the mode under which RegisterNumberTypesReport registers the table, since both sides
  // are linked by this number alone.
  row.printMode = kNumberTypesPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")};
  return row;
}

}  // namespace

TForm84::TForm84(QWidget* parent) : FootRowFrame(NumberTypesRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  auto* box = new QGroupBox(QStringLiteral("Number types"), Pan_Oben);
  box->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < 5; ++i) {
    const NotationRow& n = kNotations[i];
    auto* button = new QRadioButton(QString::fromLatin1(n.caption), box);
    button->setObjectName(QString::fromLatin1(n.button));
    auto* field = new MaskEdit(box);
    field->setObjectName(QString::fromLatin1(n.field));
    field->setAccessibleName(QString::fromLatin1(n.caption));
    field->SetEditMask(QString::fromLatin1(n.mask));
    field->setMinimumWidth(260);
    // Without the filter the window would not notice focus entering a field, and the source would
    // change only through the radio buttons or SetSource.
    field->installEventFilter(this);
    grid->addWidget(button, i, 0);
    grid->addWidget(field, i, 1);
    buttons_[std::size_t(i)] = button;
    fields_[std::size_t(i)] = field;
  }
  // Radio buttons with the same parent exclude each other, so checking one is enough here and in
  // SetSource.
  buttons_[0]->setChecked(true);
  Ed_Dezi = fields_[0];
  Ed_Hex = fields_[1];
  Ed_Bin = fields_[2];
  Ed_Okt = fields_[3];
  Ed_Roem = fields_[4];
  upper->addWidget(box);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddPrintMenu();
  AddHelpItem();
  resize(520, 300);
}

TForm84::~TForm84() = default;

NumberType TForm84::Source() const {
  for (int i = 0; i < 5; ++i)
    if (buttons_[std::size_t(i)]->isChecked()) return NumberType(i);
  return NumberType::Decimal;
}

void TForm84::SetSource(NumberType type) { buttons_[std::size_t(type)]->setChecked(true); }

bool TForm84::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 5; ++i) {
    if (watched != fields_[std::size_t(i)]) continue;
    // Entering a field makes it the source; a click selects its whole text.
    if (event->type() == QEvent::FocusIn) buttons_[std::size_t(i)]->setChecked(true);
    // This comes on release, so a part of the text marked by dragging gives way to the whole text
    // as well.
    if (event->type() == QEvent::MouseButtonRelease) fields_[std::size_t(i)]->selectAll();
  }
  // The event is only observed here; whether it goes on to the field is left to the base class.
  return FootRowFrame::eventFilter(watched, event);
}

void TForm84::Btn_BerechnenClick() {
  // The texts are trimmed, so a source field holding nothing but blanks counts as empty and
  // ConvertNumber returns the five texts unchanged.
  NumberTypeTexts texts{Ed_Dezi->Text().trimmed(), Ed_Hex->Text().trimmed(), Ed_Bin->Text().trimmed(),
                        Ed_Okt->Text().trimmed(), Ed_Roem->Text().trimmed()};
  const NumberConversion result = ConvertNumber(Source(), texts);
  // All five fields are written whatever the outcome. For a number beyond the range these are the
  // texts just read; for digits foreign to the notation the other positional fields become empty.
  // The fields are set before a message appears, and a result carries either a message number or a
  // refusal, not both.
  Ed_Dezi->SetText(result.texts.decimal);
  Ed_Hex->SetText(result.texts.hexadecimal);
  Ed_Bin->SetText(result.texts.binary);
  Ed_Okt->SetText(result.texts.octal);
  Ed_Roem->SetText(result.texts.roman);
  if (result.message != 0) ShowCatalogMessage(result.message, {result.messageArg}, MsgError);
  if (!result.refusal.isEmpty()) ShowPlainMessage(result.refusal, MsgError);
}

void TForm84::RunExample(NumberType type, const char* text) {
  SetSource(type);
  // The other fields may still hold an earlier number; the conversion reads only the source and
  // overwrites the rest.
  Field(type)->SetText(QString::fromLatin1(text));
  Btn_BerechnenClick();
  // Takes the focus out of the fields, because only a FocusIn event changes the source. If the
  // cursor stayed in the decimal field after the hexadecimal example, a number typed there would
  // be ignored and the hexadecimal text converted again.
  Pan_Oben->setFocus();
}

// 1236 gives 4D4, 10011010100, 2324 and MCCXXXVI.
void TForm84::Beispiell11Click() { RunExample(NumberType::Decimal, "1236"); }
// 1EF is 256 + 14 * 16 + 15 = 495, so the binary field shows 111101111 and the octal one 757.
void TForm84::Beispiel21Click() { RunExample(NumberType::Hexadecimal, "1EF"); }

// Lists what the fields show at the moment of the call and converts nothing itself.
QStringList TForm84::PrintLines() const {
  QStringList lines;
  for (int i = 0; i < 5; ++i)
    lines << QString::fromLatin1(kNotations[i].printPrefix) + fields_[std::size_t(i)]->Text().trimmed();
  return lines;
}

void RegisterNumberTypesReport() {
  RegisterPrintMode(NumberTableMode(
      kNumberTypesPrintMode, [] { return 1; },
      [] {
        // The form is looked up when the lists are filled, not at registration. The QPointer is
        // null once the window is deleted, and then nothing is filled in.
        if (Form84) FillNumberTableLists(Form84->PrintLines(), 1);
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Conversion of number types");
        header.shown = {QStringLiteral("QRLabel2")};
        header.more = [](TForm21& form) {
          if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 90;
        };
        return header;
      }));
}

}  // namespace kv
