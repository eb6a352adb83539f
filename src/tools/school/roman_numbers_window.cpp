/*
 * Converts between Roman and decimal numbers in the direction the two radio buttons choose.
 * Button1Click is the one path to a result: it fills an empty source field with a default, clears
 * both result lines, checks the input and then writes one line or shows a message. The examples
 * set a direction and a field and then call it, and the event filter picks the direction from the
 * field that was clicked.
 */
#include "tools/school/roman_numbers_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "tools/school/roman_numerals.h"
#include "tools/school/school_button_row.h"

namespace kv {

QPointer<TForm353> Form353;

namespace {

constexpr int kRomanHelpContext = 30080;

}  // namespace

TForm353::TForm353(QWidget* parent)
    : NumberWindowFrame(kRomanNumbersWindow.ObjectName(), QStringLiteral("Roman numbers"), QStringLiteral(" Roman numbers"),
                        kRomanHelpContext, parent) {
  auto* root = Root();
  AddItem(nullptr, QStringLiteral("Schlieen1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("&Example Decimal - Roman"), [this] { Beispiel11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("E&xample Roman - Decimal"), [this] { Beispiel21Click(); });
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* top = new QHBoxLayout;
  auto* conversion = new QGroupBox(QStringLiteral("Conversion Roman numbers - Arabic numbers"), this);
  conversion->setObjectName(QStringLiteral("GroupBox4"));
  auto* grid = new QGridLayout(conversion);
  RadioButton1 = new QRadioButton(QStringLiteral("Roman - Arabic"), conversion);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  // Both radio buttons share the parent `conversion`, so checking one unchecks the other.
  // Button1Click relies on this when it treats "not RadioButton1" as Arabic to Roman.
  RadioButton2 = new QRadioButton(QStringLiteral("Arabic - Roman"), conversion);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setChecked(true);
  grid->addWidget(RadioButton1, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Roman number:"), conversion), 1, 0);
  ED_1 = new MaskEdit(conversion);
  ED_1->setObjectName(QStringLiteral("ED_1"));
  // In this mask notation > turns the letters after it into capitals; RomanNumberValid accepts
  // capitals only.
  ED_1->SetEditMask(QStringLiteral(">aaaaaaaaaaaaa;1; "));
  grid->addWidget(ED_1, 1, 1);
  Label2 = new QLabel(conversion);
  Label2->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(Label2, 2, 0, 1, 2);
  grid->addWidget(RadioButton2, 3, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Arabic number:"), conversion), 4, 0);
  Ed_2 = new MaskEdit(conversion);
  Ed_2->setObjectName(QStringLiteral("Ed_2"));
  Ed_2->SetEditMask(QStringLiteral("9999;1; "));
  grid->addWidget(Ed_2, 4, 1);
  Label4 = new QLabel(conversion);
  Label4->setObjectName(QStringLiteral("Label4"));
  grid->addWidget(Label4, 5, 0, 1, 2);
  top->addWidget(conversion, 1);

  auto* symbols = new QGroupBox(QStringLiteral("Number symbols"), this);
  symbols->setObjectName(QStringLiteral("GroupBox1"));
  auto* table = new QGridLayout(symbols);
  table->addWidget(new QLabel(QStringLiteral("<b>Roman</b>"), symbols), 0, 0);
  table->addWidget(new QLabel(QStringLiteral("<b>Arabic</b>"), symbols), 0, 1);
  // This table is for the user to read; the conversion works from the tables in
  // roman_numerals.cpp, so a change here alone does not alter a result.
  const char* const letters[7] = {"I", "V", "X", "L", "C", "D", "M"};
  const int values[7] = {1, 5, 10, 50, 100, 500, 1000};
  for (int i = 0; i < 7; ++i) {
    table->addWidget(new QLabel(QLatin1String(letters[i]), symbols), i + 1, 0);
    table->addWidget(new QLabel(IntegerText(values[i]), symbols), i + 1, 1);
  }
  top->addWidget(symbols);
  root->addLayout(top);

  for (MaskEdit* edit : {ED_1, Ed_2}) edit->installEventFilter(this);
  AddSchoolButtonRow(this, root, {{&bsSkinButton1, "bsSkinButton1", "&Calculate", [this] { Button1Click(); }}},
                     "&Close");
}

void TForm353::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox4"});
  Label2->clear();
  Label4->clear();
}

void TForm353::Button1Click() {
  // Only the source field of the chosen direction gets a default, so Calculate on an empty window
  // still shows a conversion: 1 becomes I, and X becomes 10.
  if (RadioButton2->isChecked() && StripBlanks(Ed_2->Text()).isEmpty()) Ed_2->SetText(QStringLiteral("1"));
  if (RadioButton1->isChecked() && StripBlanks(ED_1->Text()).isEmpty()) ED_1->SetText(QStringLiteral("X"));
  // Cleared before the checks, so that refused input does not leave an earlier result standing.
  Label2->clear();
  Label4->clear();
  if (RadioButton1->isChecked()) {
    const QString t = ED_1->Text().trimmed();
    // The check has to come before RomanToArabic, which adds up whatever groups it finds and
    // reports no error: it would read IC as 100 + 1 = 101.
    if (!RomanNumberValid(t)) {
      ShowCatalogMessage(238, {QString()}, MsgInformation);
      return;
    }
    Label2->setText(QStringLiteral("Arabic: ") + IntegerText(RomanToArabic(t)));
    return;
  }
  if (RefuseTypedNumber(Ed_2)) return;
  const QString text = Ed_2->Text().trimmed();
  bool ok = false;
  const int n = text.toInt(&ok);
  // Digits with a gap, such as "1 2", are refused and not joined to 12. Zero passes, and since its
  // numeral is the empty text the line then shows only "Roman: ".
  if (!ok || text.contains(u' ') || n < 0) {
    ShowInvalidNumberMessage(text, Ed_2);
    return;
  }
  Label4->setText(QStringLiteral("Roman: ") + ArabicToRoman(n));
}

void TForm353::Beispiel11Click() {
  // The direction is set first because Button1Click reads only the field that belongs to it. Here
  // 125 gives C, X, X and V, so the line reads "Roman: CXXV".
  RadioButton2->setChecked(true);
  ED_1->SetText(QString());
  Ed_2->SetText(QStringLiteral("125"));
  Button1Click();
}

void TForm353::Beispiel21Click() {
  // XVII is read as 10 + 5 + 1 + 1, so the line reads "Arabic: 17".
  RadioButton1->setChecked(true);
  Ed_2->SetText(QString());
  ED_1->SetText(QStringLiteral("XVII"));
  Button1Click();
}

bool TForm353::eventFilter(QObject* watched, QEvent* event) {
  // Clicking a field also chooses it as the source. The event is then passed on to the base
  // filter, which does not consume it, so the field still handles its own mouse release.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == ED_1) RadioButton1->setChecked(true);
    if (watched == Ed_2) RadioButton2->setChecked(true);
    SelectAllMaskEdit(watched);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv
