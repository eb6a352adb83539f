// The windows "Number analysis", "Calculation with fractions", "Value systems" and "Numbers", driven as
// the user drives them, with their print previews.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "algebra/numbers/fractions_window.h"
#include "algebra/numbers/number_analysis_window.h"
#include "algebra/numbers/number_experiments_window.h"
#include "algebra/numbers/value_systems_window.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"
#include "support/list_texts.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeInto;

// Opens the four number windows by class name and reads back their labels, lists, messages and
// print previews. Preview catches the report as data, and Printed and Text look up single report
// items by name.
class NumberWindowsTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    // The seed is fixed for the length of a test and withdrawn in TearDown, so it does not carry
    // over into tests that run later.
    SetNumberLaboratorySeed(20261218u);
  }
  void TearDown() override {
    SetNumberLaboratorySeed(std::nullopt);
    if (HelpWindow()) delete HelpWindow();
    if (Form21) delete Form21.data();
    // Deleting a null pointer does nothing, so windows that the test did not open need no check.
    // This and the pending deletions come before the base fixture is taken down.
    for (QWidget* w : std::initializer_list<QWidget*>{Form81, Form78, Form242, Form237}) delete w;
    testing_support::DeletePendingWindows();
    AlgebraWindowTest::TearDown();
  }
  // Returns null when the opened window has another class than T. The window is made active
  // because the focus checks compare with QApplication::focusWidget, which needs an active window.
  template <class T>
  T* OpenWindow(const char* windowClass) {
    auto* w = qobject_cast<T*>(Open(QString::fromLatin1(windowClass)));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  static void Clear(MaskEdit* field) { field->SetText(QString()); }
  // The one page the print preview of `window` shows.
  static ReportPage Preview(TopicWindowFrame* window) {
    std::vector<ReportDocument> documents;
    {
      // The hook is in place just for this block. It runs the report while the menu item is
      // triggered and keeps the resulting document instead of a preview on screen.
      testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
      window->Item(QStringLiteral("Drucken1"))->trigger();
    }
    testing_support::DeletePendingWindows();
    if (documents.size() != 1 || documents[0].pages.empty()) return {};
    return documents[0].pages[0];
  }
  // A report item that is repeated down the page appears once per row; the texts keep the order in
  // which they were placed.
  static QStringList Printed(const ReportPage& page, const char* item) {
    QStringList texts;
    for (const PlacedText& t : page.texts)
      if (t.itemName == QLatin1String(item)) texts << t.text;
    return texts;
  }
  static QString Text(const ReportPage& page, const char* item) {
    const PlacedText* t = page.Find(QString::fromLatin1(item));
    // The marker tells an item that is missing from the page apart from one printed with an empty
    // text.
    return t ? t->text : QStringLiteral("<none>");
  }
};

// ---- Number analysis ----------------------------------------------------------------------------------

TEST_F(NumberWindowsTest, NumberAnalysisExampleTwoAndItsReport) {
  auto* w = OpenWindow<TForm81>("TForm81");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Number analysis");
  EXPECT_TRUE(w->Lbl_ggT->text().isEmpty());
  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(w->Lb_Zahl_1->count(), 8);
  EXPECT_EQ(w->Lb_Zahl_2->count(), 8);
  EXPECT_EQ(w->LbL_Teiler1->text(), "First number has 8 divisors");
  EXPECT_EQ(w->Lbl_Summe->text(), "1287");
  EXPECT_EQ(w->Lbl_Produkt->text(), "236430");
  EXPECT_EQ(w->Lbl_Quotient->text(), "0.20845070");
  EXPECT_EQ(w->Lbl_ggT->text(), "3");
  EXPECT_EQ(w->Lbl_kGV->text(), "78810");

  // Goes back to the pair 7 and 368, whose divisor lists differ in length, so the report has to
  // fill up the shorter column.
  w->Item("Beispiel11")->trigger();
  const ReportPage page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel1"), "Number analysis");
  EXPECT_EQ(Text(page, "QRLabel31"), "Number 1:  7");
  EXPECT_EQ(Text(page, "QRLabel32"), "Number 2:  368");
  EXPECT_EQ(Text(page, "QRLabel6"), "Divisors of 1. number");
  const QStringList first = Printed(page, "QRLabel2"), second = Printed(page, "QRLabel4");
  // 368 has 10 divisors, and 6 more rows follow: a blank one, sum, product, quotient, divisor and
  // multiple. The column for 7 is padded with blanks up to row 10.
  ASSERT_EQ(first.size(), 16);
  ASSERT_EQ(second.size(), 16);
  EXPECT_EQ(first.mid(0, 3), QStringList({" 1", " 7", " "}));
  EXPECT_EQ(second.mid(0, 3), QStringList({" 1", " 2", " 4"}));
  EXPECT_EQ(second[9], " 368");
  EXPECT_EQ(first.mid(10), QStringList({" ", " Sum; 375", " Product: 2576", " Quotient: 0.01902174", " G.C.D: 1",
                                        " L.C.M: 2576"}));
  // The summary stands in the first column, so the second one is blank beside it.
  EXPECT_EQ(second[15], " ");
}

TEST_F(NumberWindowsTest, NumberAnalysisRefusesBadPairsAndWalksWithEnter) {
  auto* w = OpenWindow<TForm81>("TForm81");
  TypeInto(w->Ed_Von, "12");
  // Return moves from the first field to the second and from there back to the first. The 0 typed
  // on the way does not hold up the move.
  QTest::keyClick(w->Ed_Von, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Bis);
  QTest::keyClicks(w->Ed_Bis, "0");
  QTest::keyClick(w->Ed_Bis, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Von);
  // Message 88 stands for a zero in either field, 112 for an empty field and 113 for a second
  // number smaller than the first.
  const struct {
    const char* first;
    const char* second;
    int message;
  } rows[] = {{"12", "0", 88}, {"0", "5", 88}, {"12", "", 112}, {"12", "5", 113}};
  for (const auto& row : rows) {
    // A refused pair leaves none of the results of the pair before.
    w->Ed_Von->SetText(QStringLiteral("7"));
    w->Ed_Bis->SetText(QStringLiteral("368"));
    ClickThroughWindow(w->Btn_Berechnen);
    // Proves that results were on show before the refused pair is entered; without them the checks
    // for empty labels would pass for no reason.
    ASSERT_EQ(w->Lbl_Summe->text(), "375");
    messages_->Clear();
    testing_support::TypeIntoField(w->Ed_Von, QString::fromLatin1(row.first), w->Ed_Bis);
    testing_support::TypeIntoField(w->Ed_Bis, QString::fromLatin1(row.second), w->Ed_Von);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(messages_->Indices(), QList<int>{row.message}) << row.first << " " << row.second;
    EXPECT_EQ(w->Lb_Zahl_1->count(), 0);
    EXPECT_EQ(w->Lb_Zahl_2->count(), 0);
    for (const QLabel* l : {w->Lbl_Summe, w->Lbl_Produkt, w->Lbl_Quotient, w->Lbl_ggT, w->Lbl_kGV, w->LbL_Teiler1,
                            w->LbL_Teiler2})
      EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString() << ": " << l->text().toStdString();
  }
  messages_->Clear();
  testing_support::TypeIntoField(w->Ed_Von, QStringLiteral("9999999"), w->Ed_Bis);
  testing_support::TypeIntoField(w->Ed_Bis, QStringLiteral("9999999"), w->Ed_Von);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Requests().isEmpty());
  // 9999999 * 9999999 needs 64 bits. The field takes at most 7 digits, so this is the largest
  // product a user can ask for.
  EXPECT_EQ(w->Lbl_Produkt->text(), "99999980000001");
  EXPECT_EQ(w->Lbl_Quotient->text(), "1.00000000");
  // A small quotient keeps its significant digits (7 / 9999991 = 7.0000063E-7, fractions), not 0.00000070.
  testing_support::TypeIntoField(w->Ed_Von, QStringLiteral("7"), w->Ed_Bis);
  testing_support::TypeIntoField(w->Ed_Bis, QStringLiteral("9999991"), w->Ed_Von);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Quotient->text(), "7.00001E-7");
  testing_support::TypeIntoField(w->Ed_Bis, QStringLiteral("9999999"), w->Ed_Von);
  testing_support::TypeIntoField(w->Ed_Von, QStringLiteral("9999999"), w->Ed_Bis);
  ClickThroughWindow(w->Btn_Berechnen);
  // For two equal numbers the least common multiple is the number itself.
  EXPECT_EQ(w->Lbl_kGV->text(), "9999999");
  EXPECT_EQ(w->Lb_Zahl_2->count(), 12);
}

// A sign or a point in a whole-number field is no number to analyse: the field keeps what was typed and
// the message names it, instead of the digits alone being read (-5 as 5, 2.5 as 25).
TEST_F(NumberWindowsTest, WholeNumberFieldsRefuseASignOrAPointByName) {
  auto* analysis = OpenWindow<TForm81>("TForm81");
  // Each row has one bad field, and the message must quote the text, name the field and say what
  // it takes. The last number has 8 digits where 7 are allowed.
  const struct {
    const char *first, *second, *message;
  } pairs[] = {{"-5", "12", "'-5' does not fit the field First number: it takes numbers without a sign."},
               {"2.5", "12", "'2.5' does not fit the field First number: it takes whole numbers only."},
               {"12", "1E3", "'1E3' does not fit the field Second number: it takes numbers without an exponent."},
               {"12", "12345678", "'12345678' does not fit the field Second number: it takes whole numbers of at most 7 digits."}};
  for (const auto& row : pairs) {
    messages_->Clear();
    testing_support::TypeIntoField(analysis->Ed_Von, QString::fromLatin1(row.first), analysis->Ed_Bis);
    testing_support::TypeIntoField(analysis->Ed_Bis, QString::fromLatin1(row.second), analysis->Ed_Von);
    ClickThroughWindow(analysis->Btn_Berechnen);
    EXPECT_EQ(messages_->Texts(), QStringList({QString::fromLatin1(row.message)}));
    EXPECT_EQ(analysis->Lb_Zahl_1->count(), 0) << row.first;
    // The refused text must still be in the field after the click, so the user can correct it.
    EXPECT_EQ(analysis->Ed_Von->Text().trimmed(), QString::fromLatin1(row.first));
    EXPECT_EQ(analysis->Ed_Bis->Text().trimmed(), QString::fromLatin1(row.second));
  }

  auto* fractions = OpenWindow<TForm78>("TForm78");
  messages_->Clear();
  testing_support::TypeIntoField(fractions->Ed_Zaehl_Li, QStringLiteral("2.5"), fractions->Ed_Nenn_Li);
  testing_support::TypeIntoField(fractions->Ed_Nenn_Li, QStringLiteral("8"), fractions->Ed_Zaehl_Re);
  testing_support::TypeIntoField(fractions->Ed_Zaehl_Re, QStringLiteral("1"), fractions->Ed_Nenn_Re);
  testing_support::TypeIntoField(fractions->Ed_Nenn_Re, QStringLiteral("8"), fractions->Ed_Zaehl_Li);
  ClickThroughWindow(fractions->Btn_Addi);
  EXPECT_EQ(messages_->Texts(),
            QStringList({"'2.5' does not fit the field Numerator of the first fraction: it takes whole numbers only."}));
  // A refused calculation leaves the result labels hidden.
  EXPECT_FALSE(fractions->Lbl_Erg_Zaehler->isVisible());
  EXPECT_EQ(fractions->Ed_Zaehl_Li->Text(), "2.5");

  auto* numbers = OpenWindow<TForm237>("TForm237");
  numbers->Beispiel11Click(NumberKind::Heron);
  ASSERT_GT(numbers->Lb_Werte->count(), 0);
  for (MaskEdit* field : {numbers->Ed_1, numbers->Ed_2}) {
    messages_->Clear();
    numbers->Beispiel11Click(NumberKind::Heron);
    // The example fills both fields with good values again, and its messages are dropped so that
    // the one counted below comes from the click.
    messages_->Clear();
    testing_support::TypeIntoField(field, QStringLiteral("-3"), field == numbers->Ed_1 ? numbers->Ed_2 : numbers->Ed_1);
    // The example has filled the list. Emptying it by hand means that a row found after the click
    // could come only from the refused calculation.
    numbers->Lb_Werte->clear();
    ClickThroughWindow(numbers->Btn_Berechnen);
    ASSERT_EQ(messages_->Texts().size(), 1);
    EXPECT_TRUE(messages_->Texts().first().startsWith("'-3' does not fit the field ")) << messages_->Texts().first().toStdString();
    EXPECT_TRUE(messages_->Texts().first().endsWith(": it takes numbers without a sign."));
    EXPECT_EQ(numbers->Lb_Werte->count(), 0);
    EXPECT_EQ(field->Text(), "-3");
  }
}

TEST_F(NumberWindowsTest, NumberAnalysisFactorPageAndItsPrintMenu) {
  auto* w = OpenWindow<TForm81>("TForm81");
  QMenu* print = w->findChild<QMenu*>(QStringLiteral("Drucken2"));
  ASSERT_NE(print, nullptr);
  // Printing belongs to the first page: the menu is switched off when the factor page shows and on
  // again when the user returns.
  EXPECT_TRUE(print->menuAction()->isEnabled());
  EXPECT_FALSE(w->Rb_1->isVisibleTo(w));
  w->Item("Beispiel31")->trigger();
  EXPECT_EQ(w->PageControl1->currentIndex(), 1);
  EXPECT_FALSE(print->menuAction()->isEnabled());
  EXPECT_TRUE(w->Rb_1->isVisible());
  EXPECT_EQ(w->Lbl_Faktoren->text(), "666 =  2*3*3*37");
  // A prime is named as such instead of being repeated as its own factor, 2 included, while 1 is
  // shown as 1 and not called a prime.
  const struct {
    const char* number;
    const char* shown;
  } rows[] = {{"8", "8 =  2*2*2"}, {"37", "37 =  Prime number"}, {"2", "2 =  Prime number"},
              {"1", "1 =  1"},     {"9999999", "9999999 =  3*3*239*4649"}};
  for (const auto& row : rows) {
    Clear(w->Ed_Zahl);
    TypeInto(w->Ed_Zahl, row.number);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(w->Lbl_Faktoren->text(), row.shown);
  }
  Clear(w->Ed_Zahl);
  // Zero has no factorisation. The message appears and the label is hidden, so the factors of the
  // number before do not stay on view.
  TypeInto(w->Ed_Zahl, "0");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_->Indices(), QList<int>{88});
  EXPECT_FALSE(w->Lbl_Faktoren->isVisible());
  w->PageControl1->setCurrentIndex(0);
  EXPECT_TRUE(print->menuAction()->isEnabled());
}

// ---- Calculation with fractions -------------------------------------------------------------------------

TEST_F(NumberWindowsTest, FractionsGoOnWithTheResultAndPrintByHand) {
  auto* w = OpenWindow<TForm78>("TForm78");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Lbl_Erg_Zaehler->isVisibleTo(w));
  EXPECT_EQ(Text(Preview(w), "QRLabel74"), "<none>");  // nothing typed: the title alone
  w->Item("BeispielDivision1")->trigger();
  // The raw result 45/168 is shown beside the reduced one: both parts divided by 3 give 15/56.
  EXPECT_EQ(w->Lbl_Erg_Zaehler_un->text(), "45");
  EXPECT_EQ(w->Lbl_Erg_Nenner_un->text(), "168");
  EXPECT_EQ(w->Lbl_Erg_Zaehler->text(), "15");
  EXPECT_EQ(w->Lbl_Erg_Nenner->text(), "56");
  EXPECT_EQ(w->Lbl_Erg_Num->text(), "0.267857");
  // Taking over moves the reduced result into the left fraction, empties the right one and hides
  // the old result, ready for the next operation.
  ClickThroughWindow(w->Btn_Uebernehmen);
  EXPECT_EQ(w->Ed_Zaehl_Li->Text().trimmed(), "15");
  EXPECT_EQ(w->Ed_Nenn_Li->Text().trimmed(), "56");
  EXPECT_TRUE(w->Ed_Zaehl_Re->Text().trimmed().isEmpty());
  EXPECT_FALSE(w->Lbl_Erg_Zaehler->isVisible());
  TypeInto(w->Ed_Zaehl_Re, "1");
  QTest::keyClick(w->Ed_Zaehl_Re, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Nenn_Re);
  QTest::keyClicks(w->Ed_Nenn_Re, "2");
  QTest::keyClick(w->Ed_Nenn_Re, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Zaehl_Li);
  ClickThroughWindow(w->Btn_Addi);
  // 15/56 + 1/2 = 15/56 + 28/56 = 43/56.
  EXPECT_EQ(w->Lbl_Erg_Zaehler->text(), "43");
  EXPECT_EQ(w->Lbl_Erg_Nenner->text(), "56");
  EXPECT_EQ(w->Lbl_Op->text(), "+");

  const ReportPage page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel21"), "Calculation with fractions");
  EXPECT_EQ(Text(page, "QRLabel108"), "Fractions:");
  // Each part of the printed fraction is an item of its own, the bar being a row of hyphens.
  EXPECT_EQ(Text(page, "QRLabel74"), "15");
  EXPECT_EQ(Text(page, "QRLabel75"), "-------");
  EXPECT_EQ(Text(page, "QRLabel17"), "56");
  EXPECT_EQ(Text(page, "QRLabel87"), "+");
  EXPECT_EQ(Text(page, "QRLabel102"), "1");
  EXPECT_EQ(Text(page, "QRLabel104"), "2");
  EXPECT_EQ(Text(page, "QRLabel88"), "=");
  EXPECT_EQ(Text(page, "QRLabel105"), "43");
  EXPECT_EQ(Text(page, "QRLabel107"), "56");
  EXPECT_EQ(Text(page, "QRLabel19"), "Numerical result: 0.767857");
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(NumberWindowsTest, TheFractionsValueWritesNoZerosBeyondItsDigits) {
  // fractions: 99999/99998 : 3/99999 = 3333266667/99998 = 33333.3333466669…, 999999 + 1/3 = 999999.333…,
  // 7/8 + 1/8 = 1, 1/3 − 1/4 = 0.0833333…
  const struct {
    const char *zl, *nl, *zr, *nr;
    QPushButton* TForm78::*op;
    const char* value;
  } cases[] = {
      {"99999", "99998", "3", "99999", &TForm78::Btn_Divi, "33333.333"},
      {"999999", "1", "1", "3", &TForm78::Btn_Addi, "999999.33"},
      {"7", "8", "1", "8", &TForm78::Btn_Addi, "1.000000"},
      {"1", "3", "1", "4", &TForm78::Btn_Sub, "0.083333"},
  };
  auto* w = OpenWindow<TForm78>("TForm78");
  for (const auto& c : cases) {
    testing_support::TypeIntoField(w->Ed_Zaehl_Li, QString::fromLatin1(c.zl), w->Ed_Nenn_Li);
    testing_support::TypeIntoField(w->Ed_Nenn_Li, QString::fromLatin1(c.nl), w->Ed_Zaehl_Re);
    testing_support::TypeIntoField(w->Ed_Zaehl_Re, QString::fromLatin1(c.zr), w->Ed_Nenn_Re);
    testing_support::TypeIntoField(w->Ed_Nenn_Re, QString::fromLatin1(c.nr), w->Ed_Zaehl_Li);
    ClickThroughWindow(w->*c.op);
    EXPECT_EQ(w->Lbl_Erg_Num->text(), QString::fromLatin1(c.value)) << c.zl << "/" << c.nl;
  }
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(NumberWindowsTest, FractionMessages) {
  auto* w = OpenWindow<TForm78>("TForm78");
  // Fills both fractions from left to right, numerator before denominator, with text exactly as
  // given, so signs and empty fields can be tried too.
  const auto enter = [w](const char* zl, const char* nl, const char* zr, const char* nr) {
    testing_support::TypeIntoField(w->Ed_Zaehl_Li, QString::fromLatin1(zl), w->Ed_Nenn_Li);
    testing_support::TypeIntoField(w->Ed_Nenn_Li, QString::fromLatin1(nl), w->Ed_Zaehl_Re);
    testing_support::TypeIntoField(w->Ed_Zaehl_Re, QString::fromLatin1(zr), w->Ed_Nenn_Re);
    testing_support::TypeIntoField(w->Ed_Nenn_Re, QString::fromLatin1(nr), w->Ed_Zaehl_Li);
  };
  enter("50000", "1", "50000", "1");
  // This button multiplies: 50000 * 50000 = 2500000000, which is more than a signed 32-bit integer
  // holds.
  ClickThroughWindow(w->bsSkinSpeedButton3);
  EXPECT_EQ(w->Lbl_Erg_Zaehler->text(), "2500000000");
  EXPECT_EQ(w->Lbl_Erg_Nenner->text(), "1");
  // A small sum keeps its digits: -1/4999700004 is not 0.000000, 1/3000 not 0.000333.
  enter("99999", "99998", "-99997", "99996");
  ClickThroughWindow(w->Btn_Addi);
  // The denominators 99998 and 99996 multiply to 9999400008. The numerator is 9999500004 -
  // 9999500006 = -2, so the fraction reduces by 2 to -1/4999700004.
  EXPECT_EQ(w->Lbl_Erg_Nenner->text(), "4999700004");
  EXPECT_EQ(w->Lbl_Erg_Num->text(), "-2.00012E-10");
  enter("1", "1000", "1", "3");
  ClickThroughWindow(w->bsSkinSpeedButton3);
  // 1/1000 * 1/3 = 1/3000. Six decimals would leave three digits of it, so the value is written
  // with six significant ones.
  EXPECT_EQ(w->Lbl_Erg_Num->text(), "0.000333333");

  enter("1", "2", "0", "3");
  ClickThroughWindow(w->Btn_Divi);
  EXPECT_EQ(messages_->Indices(), QList<int>{101});
  EXPECT_FALSE(w->Lbl_Erg_Zaehler->isVisible());
  ClickThroughWindow(w->Btn_Uebernehmen);  // no result: nothing to take over
  EXPECT_EQ(w->Ed_Zaehl_Re->Text().trimmed(), "0");
  // After a division by zero the report still prints both fractions and the operator, but neither
  // an equals sign nor a result.
  const ReportPage page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel74"), "1");
  EXPECT_EQ(Text(page, "QRLabel87"), "/");
  EXPECT_EQ(Text(page, "QRLabel88"), "<none>");
  EXPECT_EQ(Text(page, "QRLabel105"), "<none>");

  // The first two rows break a rule of the calculation: a zero denominator and too large operands.
  // In the last two a lone minus sign and an empty field are no numbers, and the recorder gives -1
  // as their index.
  const struct {
    const char* values[4];
    QPushButton* TForm78::*button;
    int message;
  } rows[] = {{{"5", "4", "3", "0"}, &TForm78::Btn_Divi, 109},
              {{"123456", "1", "12345", "1"}, &TForm78::bsSkinSpeedButton3, 157},
              {{"-", "4", "3", "1"}, &TForm78::Btn_Addi, -1},
              {{"", "4", "3", "1"}, &TForm78::Btn_Addi, -1}};
  for (const auto& row : rows) {
    messages_->Clear();
    // A planted text shows whether a refused calculation writes to the label. An empty label could
    // not tell "not written" from "cleared".
    w->Lbl_Erg_Zaehler->setText(QStringLiteral("untouched"));
    enter(row.values[0], row.values[1], row.values[2], row.values[3]);
    ClickThroughWindow(w->*row.button);
    EXPECT_EQ(messages_->Indices(), row.message ? QList<int>{row.message} : QList<int>{}) << row.values[0];
    EXPECT_EQ(w->Lbl_Erg_Zaehler->text(), "untouched");
  }
  messages_->Clear();
  // Adding 0/1 leaves 12000/7, which cannot be reduced. The addition itself brings no message, but
  // taking the result over does, with number 110.
  enter("12000", "7", "0", "1");
  ClickThroughWindow(w->Btn_Addi);
  ClickThroughWindow(w->Btn_Uebernehmen);
  EXPECT_EQ(messages_->Indices(), QList<int>{110});
  EXPECT_EQ(w->Ed_Zaehl_Li->Text().trimmed(), "12000");
}

TEST_F(NumberWindowsTest, FractionsRefuseAnEmptyFieldByNameAndFocusIt) {
  auto* w = OpenWindow<TForm78>("TForm78");
  MaskEdit* const fields[4] = {w->Ed_Zaehl_Li, w->Ed_Nenn_Li, w->Ed_Zaehl_Re, w->Ed_Nenn_Re};
  const char* const names[4] = {"Numerator of the first fraction", "Denominator of the first fraction",
                                "Numerator of the second fraction", "Denominator of the second fraction"};
  QPushButton* const buttons[4] = {w->Btn_Addi, w->Btn_Sub, w->bsSkinSpeedButton3, w->Btn_Divi};
  // Tries each of the four fields as the empty one with each of the four operations, 16 cases in
  // all.
  for (int empty = 0; empty < 4; ++empty) {
    for (QPushButton* button : buttons) {
      for (int i = 0; i < 4; ++i)
        testing_support::TypeIntoField(fields[i], i == empty ? QString() : QStringLiteral("3"), fields[(i + 1) % 4]);
      w->Lbl_Erg_Zaehler->setText(QStringLiteral("untouched"));
      messages_->Clear();
      ClickThroughWindow(button);
      // Comparing the whole list also makes sure that there is one message and not a second one
      // from a later step of the same click.
      EXPECT_EQ(messages_->Texts(),
                QStringList({QString::fromLatin1(names[empty]) + ": an empty field is not a valid floating point value"}))
          << names[empty] << " " << button->text().toStdString();
      // The focus must land in the field that the message names, wherever it was before the click.
      EXPECT_EQ(QApplication::focusWidget(), fields[empty]) << names[empty];
      EXPECT_EQ(w->Lbl_Erg_Zaehler->text(), "untouched");
    }
  }
}

// ---- Value systems --------------------------------------------------------------------------------------

TEST_F(NumberWindowsTest, ValueSystemsExampleOneWritesItsProtocolAndPrintsIt) {
  auto* w = OpenWindow<Tform242>("Tform242");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "0");
  w->Item("Beispiel11")->trigger();
  EXPECT_EQ(w->Lbl_Anzeig->text(), "13E0");
  const QStringList protocol = {"Base 16:    7 + 5 = C",       "Decimal:     7 + 5 = 12",
                                "",                            "Base 16:    C * 1A8 = 13E0",
                                "Decimal:     12 * 424 = 5088", ""};
  EXPECT_EQ(w->ProtocolLines(), protocol);
  // The text box joins the protocol lines with line breaks, so the user sees the same lines that
  // ProtocolLines returns.
  EXPECT_TRUE(w->Memo1->toPlainText().startsWith(QStringLiteral("Base 16:    7 + 5 = C\nDecimal:")));
  const ReportPage page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel1"), "Value systems");
  QStringList expected;
  // The report puts a blank before each line, and so the empty lines between calculations are
  // printed as a single blank.
  for (const QString& line : protocol) expected << QStringLiteral(" ") + line;
  EXPECT_EQ(Printed(page, "QRLabel2"), expected);

  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(w->Lbl_Anzeig->text(), "-101");
  // The example switches the base by itself: the calculation before ran in base 16.
  EXPECT_EQ(w->Sp_Rang->value(), 2);
  // A calculation takes three lines: in the base, in decimal, and an empty one. The decimal lines
  // are therefore at places 1, 4 and 7.
  EXPECT_EQ(w->ProtocolLines().value(4), "Decimal:     16 / 2 = 8");
  EXPECT_EQ(w->ProtocolLines().value(7), "Decimal:     8 - 13 = -5");
}

TEST_F(NumberWindowsTest, ValueSystemsKeysFollowTheBase) {
  auto* w = OpenWindow<Tform242>("Tform242");
  // The keys go to the window itself, without a focused field. It opens in base 16, where 7 + 5 is
  // shown as C.
  QTest::keyClicks(w, "7+5");
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "C");
  w->Sp_Rang->setValue(2);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "0");
  EXPECT_TRUE(w->ProtocolLines().isEmpty());
  // A digit button is enabled just when its digit is smaller than the base.
  for (int d = 0; d < 16; ++d) EXPECT_EQ(w->Btn_Digit[d]->isEnabled(), d < 2) << d;
  // Of the 16 keys, just the 1 at the start and the 0 after the 9 are digits of base 2, so the
  // display shows 10. The button then adds another 1.
  QTest::keyClicks(w, "1234567890ABCDEF");
  EXPECT_EQ(w->Lbl_Anzeig->text(), "10");
  ClickThroughWindow(w->Btn_Digit[1]);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "101");

  w->Sp_Rang->setValue(10);
  // The same limits as for the calculator without a window, reached here through the key handling.
  // 5000 * 7000 = 35000000 already lies beyond the limit.
  const struct {
    const char* keys;
    const char* shown;
  } rows[] = {{"7/2", "ERROR"}, {"6/3", "2"}, {"0/5", "0"}, {"5/0", "ERROR"}, {"5000*7000", "Overflow"},
              {"65536*65536", "Overflow"}, {"9-13", "-4"}};
  for (const auto& row : rows) {
    // Starts each row afresh, which is needed because an error left by the row before would block
    // its keys.
    ClickThroughWindow(w->Btn_Loesch_Alles);
    QTest::keyClicks(w, QString::fromLatin1(row.keys));
    ClickThroughWindow(w->Btn_Gleich);
    EXPECT_EQ(w->Lbl_Anzeig->text(), row.shown) << row.keys;
  }
  // While an error shows, the operators and "=" wait for "C".
  ClickThroughWindow(w->Btn_Loesch_Alles);
  QTest::keyClicks(w, "7/2");
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClicks(w, "+3");
  ClickThroughWindow(w->Btn_Gleich);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "ERROR");
  // The Delete key does the work of the button that clears everything, and so it also ends the
  // lock after an error.
  QTest::keyClick(w, Qt::Key_Delete);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "0");
}

TEST_F(NumberWindowsTest, ValueSystemsTakeNoDigitsFromCtrlOrAltAndCtrlCCopiesTheNumber) {
  auto* w = OpenWindow<Tform242>("Tform242");
  // In a smaller base C would be no digit, and the check that Ctrl+C adds none would pass without
  // proving anything.
  ASSERT_TRUE(w->Btn_Digit[12]->isEnabled()) << "base 16";
  // An empty clipboard to start with shows that the text found later was put there by Ctrl+C.
  QGuiApplication::clipboard()->clear();
  QTest::keyClicks(w, "7B");
  QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "7B");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "7B");
  // These keys are digits of base 16 when pressed alone; together with Alt or Ctrl they must leave
  // the display and the protocol as they are.
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_1, Qt::Key_F}) {
    QTest::keyClick(w, key, Qt::AltModifier);
    QTest::keyClick(w, key, Qt::ControlModifier);
  }
  EXPECT_EQ(w->Lbl_Anzeig->text(), "7B");
  EXPECT_TRUE(w->ProtocolLines().isEmpty());
  // The keypad's digits still type.
  QTest::keyClick(w, Qt::Key_2, Qt::KeypadModifier);
  // Shift is not treated like Ctrl and Alt: a capital C is still the digit twelve.
  QTest::keyClick(w, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(w->Lbl_Anzeig->text(), "7B2C");
}

// ---- Numbers ----------------------------------------------------------------------------------------------

TEST_F(NumberWindowsTest, NumbersListKindsAndTheirReports) {
  auto* w = OpenWindow<TForm237>("TForm237");
  ASSERT_NE(w, nullptr);
  // The window opens with a complete set of input, the square root of 10, so the calculation can
  // be started at once.
  EXPECT_EQ(w->Kind(), NumberKind::Heron);
  EXPECT_EQ(w->Ed_1->Text().trimmed(), "10");
  EXPECT_EQ(w->Ed_2->Text().trimmed(), "2");
  ClickThroughWindow(w->Btn_Berechnen);
  QStringList heron = w->ResultLines();
  ASSERT_EQ(heron.size(), 8);
  EXPECT_EQ(heron[0], "0\t5.0000000000");
  EXPECT_EQ(heron[5], "5\t3.1622776602");
  EXPECT_EQ(heron[7], "Exactly 3.16227766016838");

  w->Item("Beispiel2")->trigger();
  EXPECT_EQ(w->Kind(), NumberKind::Pythagorean);
  // Fits the direct test of the routine, which also gives 90 triples for 3 to 500, ending with
  // 429, 460, 629.
  EXPECT_EQ(w->Lb_Werte->count(), 90);
  EXPECT_EQ(w->Label4->text(), "Count: 90");
  EXPECT_EQ(w->ResultLines().last(), "429\t460\t629");
  ReportPage page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel1"), "Pythagorean Triple");
  EXPECT_EQ(Text(page, "QRLabel31"), "from: 3");
  EXPECT_EQ(Text(page, "QRLabel32"), "to: 500");
  // The tab-separated parts of a row are printed in three columns, one report item per column,
  // with a blank before each number.
  EXPECT_EQ(Printed(page, "QRLabel2").value(0), " 3");
  EXPECT_EQ(Printed(page, "QRLabel4").value(0), " 4");
  EXPECT_EQ(Printed(page, "QRLabel5").value(0), " 5");

  w->Item("Beispiel8")->trigger();
  EXPECT_EQ(w->Kind(), NumberKind::Collatz);
  ASSERT_EQ(w->Lb_Werte->count(), 25);
  EXPECT_EQ(w->ResultLines().last(), "25\t1");
  page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel1"), "Sequence 3a+1");
  EXPECT_EQ(Text(page, "QRLabel31"), "Start value: 100");
  // The sequence for 100 has 25 rows, so place 24 is the last printed one and holds the final 1.
  EXPECT_EQ(Printed(page, "QRLabel4").value(24), " 1");

  w->SelectKind(NumberKind::Random2);
  w->Ed_2->SetText(QStringLiteral("7"));
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(w->Lb_Werte->count(), 100);
  page = Preview(w);
  EXPECT_EQ(Text(page, "QRLabel32"), "to: 7");

  w->SelectKind(NumberKind::Random1);
  Clear(w->Ed_1);
  TypeInto(w->Ed_1, "40000");
  ClickThroughWindow(w->Btn_Berechnen);
  // A count above 32000 is not refused. It is cut down to 32000 and written back into the field,
  // so field and list agree.
  EXPECT_EQ(w->Ed_1->Text().trimmed(), "32000");
  EXPECT_EQ(w->Lb_Werte->count(), 32000);

  w->SelectKind(NumberKind::Collatz);
  // The sequence needs a start value above 0, since 0 is even and halving it would give 0 for
  // ever.
  w->Ed_1->SetText(QStringLiteral("0"));
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_->Indices(), QList<int>{88});
}

TEST_F(NumberWindowsTest, NumbersRefuseAnEmptyFieldAndStopOnAKey) {
  auto* w = OpenWindow<TForm237>("TForm237");
  // Covers three kinds of calculation that read the first field; a refusal must leave no rows and
  // must not leave the window in its running state.
  for (NumberKind kind : {NumberKind::Heron, NumberKind::PiDigits, NumberKind::Pythagorean}) {
    messages_->Clear();
    w->SelectKind(kind);
    Clear(w->Ed_1);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(messages_->Indices(), QList<int>{112});
    EXPECT_EQ(w->Lb_Werte->count(), 0);
    EXPECT_FALSE(w->CalculationRunning());
  }
  w->SelectKind(NumberKind::Pythagorean);
  ClickThroughWindow(w->Ed_1);
  // Return goes round between the two fields, as in the number analysis.
  QTest::keyClick(w->Ed_1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_2);
  QTest::keyClick(w->Ed_2, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_1);

  w->SelectKind(NumberKind::PiDigits);
  w->Ed_1->SetText(QStringLiteral("10000"));
  // The key waits in the queue and arrives at the calculation's first look at the events.
  QCoreApplication::postEvent(w->Ed_1, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
  // click() calls the handler directly. A simulated mouse click goes through event processing,
  // which could deliver the waiting key before the calculation has started.
  w->Btn_Berechnen->click();
  EXPECT_EQ(w->ResultLines(), QStringList{" Calculation aborted"});
  EXPECT_FALSE(w->CalculationRunning());
  // A new calculation after the abort must run to its end, so nothing of the stop may linger.
  w->Item("Beispiel3")->trigger();
  ASSERT_EQ(w->Lb_Werte->count(), 2);
  EXPECT_EQ(w->ResultLines()[0], "3.141592653589793238462643383279502884197169399375");
}

TEST_F(NumberWindowsTest, BuffonNeedleField) {
  auto* w = OpenWindow<TForm237>("TForm237");
  QMenu* print = w->findChild<QMenu*>(QStringLiteral("Drucken2"));
  ASSERT_NE(print, nullptr);
  w->SelectKind(NumberKind::Buffon);
  // The needle field replaces the list, and since there are no rows to print the print menu is
  // switched off.
  EXPECT_FALSE(print->menuAction()->isEnabled());
  EXPECT_TRUE(w->ImageTosses->isVisible());
  EXPECT_FALSE(w->Lb_Werte->isVisible());
  EXPECT_EQ(w->LabelGroupCount->text(), "10");
  EXPECT_EQ(w->Field().LineSpacing(), 19);
  EXPECT_EQ(w->Field().LineCount(), 17);
  EXPECT_EQ(w->LabelTosses->text(), "Tosses: 0   Crosses: 0");
  EXPECT_FALSE(w->LabelPIApprox->isVisible());

  const QStringList up = {"100", "1,000", "10,000", "100,000", "1,000,000"};
  // Each step multiplies the group size by 10, and the label groups the digits in threes.
  for (const QString& shown : up) {
    ClickThroughWindow(w->SpinButtonGroupCountUp);
    EXPECT_EQ(w->LabelGroupCount->text(), shown);
  }
  // At the upper end the size stays at 1000000 and the window beeps. The lower end, 1, does the
  // same, which brings the count to 2.
  ClickThroughWindow(w->SpinButtonGroupCountUp);
  EXPECT_EQ(w->GroupCount(), 1000000);
  EXPECT_EQ(w->WarningBeeps(), 1);
  for (int i = 0; i < 6; ++i) ClickThroughWindow(w->SpinButtonGroupCountDown);
  EXPECT_EQ(w->LabelGroupCount->text(), "1");
  ClickThroughWindow(w->SpinButtonGroupCountDown);
  EXPECT_EQ(w->WarningBeeps(), 2);
  for (int i = 0; i < 4; ++i) ClickThroughWindow(w->SpinButtonGroupCountUp);
  EXPECT_EQ(w->GroupCount(), 10000);

  // QImage shares its data until one side writes, so this copy keeps the empty field while the
  // window goes on drawing.
  const QImage before = w->Field().Picture();
  int refreshes = 0;
  // The hook runs in the middle of a group, which is the one moment when resetting must be locked
  // and the cancel button visible.
  w->SetTossRefreshHook([&] {
    ++refreshes;
    EXPECT_FALSE(w->ButtonReset->isEnabled());
    EXPECT_TRUE(w->ButtonCancel->isVisible());
  });
  ClickThroughWindow(w->Btn_Berechnen);
  // 10000 tosses with 100 refreshes means one refresh per 100 tosses.
  EXPECT_EQ(refreshes, 100);
  EXPECT_EQ(w->Field().Tosses(), 10000);
  EXPECT_EQ(w->LabelTosses->text(), QStringLiteral("Tosses: 10000   Crosses: %1").arg(w->Field().Crosses()));
  EXPECT_TRUE(w->LabelPIApprox->isVisible());
  // The tolerance is wide because 10000 tosses fix pi just roughly, with a standard error of about
  // 0.024.
  EXPECT_NEAR(w->LabelPIApproxValue->text().toDouble(), 3.14159, 0.15);
  EXPECT_NE(w->Field().Picture(), before);
  EXPECT_FALSE(w->ButtonCancel->isVisible());

  // "&Abort" ends a group after the toss it was pressed in.
  w->SetTossRefreshHook([&] {
    // Tosses add up over groups. The first group left 10000, so the condition holds from the first
    // refresh of the second group on, and fewer than 200 more tosses may follow.
    if (w->Field().Tosses() > 10000) ClickThroughWindow(w->ButtonCancel);
  });
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_LT(w->Field().Tosses(), 10000 + 200);
  // Takes the hook away, since it would cancel later groups as well and refers to local variables
  // of this test.
  w->SetTossRefreshHook({});

  ClickThroughWindow(w->ButtonReset);
  EXPECT_EQ(w->LabelTosses->text(), "Tosses: 0   Crosses: 0");
  EXPECT_TRUE(w->LabelPIApproxValue->text().isEmpty());
  // After a reset the picture must match the empty field pixel for pixel, with no needle left
  // over.
  EXPECT_EQ(w->Field().Picture(), before);
  // A new setting takes effect at once, without a click: 4 gives 5 lines at a wider spacing.
  w->SpinEditParallelLines->setValue(4);
  EXPECT_EQ(w->Field().LineSpacing(), 78);
  EXPECT_EQ(w->Field().LineCount(), 5);
}

TEST_F(NumberWindowsTest, SwitchingKindsKeepsTheWindowsSizeAndItsButtons) {
  auto* w = OpenWindow<TForm237>("TForm237");
  ASSERT_NE(w, nullptr);
  // Delivers layout requests that are still queued, so the positions measured here are final and
  // not those of a half laid out window.
  QCoreApplication::sendPostedEvents();
  const QSize size = w->size();
  const QPoint calculate = w->Btn_Berechnen->mapTo(w, QPoint(0, 0));
  const QPoint close = w->Btn_Fertig->mapTo(w, QPoint(0, 0));
  const auto kindButton = [w](int kind) {
    return w->findChild<QRadioButton*>(QStringLiteral("Rg_Auswahl_%1").arg(kind));
  };
  // Number 6 is the needle field. The order enters and leaves it twice, since the swap between
  // list and picture is what could move things.
  for (int kind : {6, 0, 6, 2, 7}) {
    SCOPED_TRACE(kind);
    // Clicks near the left edge at half height, where the round mark of the radio button is.
    ClickThroughWindow(kindButton(kind), QPoint(6, kindButton(kind)->height() / 2));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(int(w->Kind()), kind);
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(w->Btn_Fertig->mapTo(w, QPoint(0, 0)), close);
    // The position of the calculate button is not compared for the needle field; the window size
    // and the close button have to stay put there as well.
    if (kind != 6) {
      EXPECT_EQ(w->Btn_Berechnen->mapTo(w, QPoint(0, 0)), calculate);
    }
    EXPECT_EQ(w->Lb_Werte->isVisible(), kind != 6);
    EXPECT_EQ(w->ImageTosses->isVisible(), kind == 6);
  }
}

TEST_F(NumberWindowsTest, EveryWindowOpensItsHelpPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    const char* windowClass;
    int context;
  } rows[] = {{"TForm81", 4800}, {"TForm78", 4600}, {"Tform242", 4950}, {"TForm237", 4960}};
  for (const auto& row : rows) {
    // The common base class is enough here, as the test needs nothing but the help menu item. A
    // wrong class name gives null and ends the test with that name.
    auto* w = qobject_cast<TopicWindowFrame*>(Open(QString::fromLatin1(row.windowClass)));
    ASSERT_NE(w, nullptr) << row.windowClass;
    w->Item(QStringLiteral("Hilfe1"))->trigger();
    ASSERT_NE(HelpWindow(), nullptr) << row.windowClass;
    // The help window stays open from one row to the next, so the context number shows that the
    // page really changed.
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context) << row.windowClass;
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page"))) << row.windowClass;
  }
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

}  // namespace
}  // namespace kv
