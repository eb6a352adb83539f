// The interest, calendar and number conversion windows driven as the user does: typing into their
// fields, pressing their buttons and menu items, reading what they show and print.
#include <array>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <functional>
#include <optional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/extras/annual_interest_results_view.h"
#include "stochastics/extras/annual_interest_window.h"
#include "stochastics/extras/calendar_window.h"
#include "stochastics/extras/interest_calculation_window.h"
#include "stochastics/extras/number_types_window.h"
#include "support/accelerator.h"
#include "support/file_dialog_hook.h"
#include "support/ink_columns.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class ExtrasWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterNumberTypesReport();
    RegisterInterestTableReport();
    // No window waits for a user: a modal show is closed again at once.
    modal_.emplace([](QWidget*) {});
  }
  void TearDown() override {
    modal_.reset();
    if (HelpWindow()) delete HelpWindow();
    for (QWidget* w : std::initializer_list<QWidget*>{Form226, Form225, Form89, Form229, Form84}) delete w;
    testing_support::DeletePendingWindows();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  template <class T>
  T* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    return form.data();
  }
  // Clicks into the field and types as the user does, then leaves it with Tab.
  static void Type(MaskEdit* field, const char* text) {
    ClickThroughWindow(field);
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Tab);
  }
  // The statement the results window showed for a press of `button`; empty when it did not open.
  static QStringList StatementOf(const std::function<void()>& press) {
    QStringList shown;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form226.data()) shown = Form226->Lines();
    });
    QWidget* active = QApplication::activeWindow();
    press();
    // The window under the results window is active again, as when the user closes them.
    if (active) QApplication::setActiveWindow(active);
    return shown;
  }
  static std::vector<ReportDocument> Preview(QAction* item) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    item->trigger();
    testing_support::DeletePendingWindows();
    return documents;
  }
  std::optional<testing_support::ScopedModalHook> modal_;
};

TEST_F(ExtrasWindowsTest, AnnualInterestExampleAndTypedRows) {
  TForm225* w = Open(Form225);
  EXPECT_EQ(w->Ed_Zins->Text().trimmed(), "10.00");
  const QStringList statement = StatementOf([&] { w->Item("Beispiele31")->trigger(); });
  EXPECT_EQ(statement.filter("From ").size(), 7);
  EXPECT_EQ(statement.first(), "Interest rate: 10.00%");
  EXPECT_EQ(statement.last(), "Interest per year: 38.94 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins->text(), "38.94");

  // Typed by hand: a date that does not exist is named with its row, and no statement opens.
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_EQ(w->Ed_Zins->Text().trimmed(), "10.00");  // the rate stays
  Type(w->DateField(1), "0103");
  Type(w->AmountField(1), "100");
  Type(w->DateField(2), "3104");
  Type(w->AmountField(2), "50");
  testing_support::MessageRecorder messages;
  EXPECT_TRUE(StatementOf([&] { QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton); }).isEmpty());
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "Error in input format date of row 2 !");
  EXPECT_FALSE(w->Lbl_Jahreszins->isVisible());

  // Mended, it computes: 01.03 to 30.04 and 30.04 to 31.12.
  QApplication::setActiveWindow(w);  // as after the user closed the message
  Type(w->DateField(2), "3004");
  const QStringList two = StatementOf([&] { QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton); });
  EXPECT_EQ(w->DateField(2)->Text(), "30.04");
  EXPECT_TRUE(two.contains("From 01.03 to 30.04 (Sum of days: 60)"));
  EXPECT_TRUE(two.contains("Capital: 50.00 PDS"));
}

TEST_F(ExtrasWindowsTest, AnnualInterestFieldsAndKeys) {
  TForm225* w = Open(Form225);
  // A date field left with nothing typed loses its mask and its text.
  ClickThroughWindow(w->DateField(4));
  EXPECT_FALSE(w->DateField(4)->EditMask().isEmpty());
  QTest::keyClick(w->DateField(4), Qt::Key_Tab);
  EXPECT_TRUE(w->DateField(4)->EditMask().isEmpty());
  EXPECT_TRUE(w->DateField(4)->Text().isEmpty());
  // Typed while its window was not yet active (the field got no mask): leaving it puts the digits in place.
  MaskEdit* late = w->DateField(6);
  late->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(late->EditMask().isEmpty());
  QTest::keyClicks(late, QStringLiteral("3004"));
  QTest::keyClick(late, Qt::Key_Tab);
  EXPECT_EQ(late->Text(), "30.04");
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  // Enter moves on row by row and from the last amount back to the first date.
  w->AmountField(30)->setFocus();
  QTest::keyClick(w->AmountField(30), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->DateField(1));
  QTest::keyClick(w->DateField(1), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->AmountField(1));
  // Rows that do not pair, and no rows at all.
  testing_support::MessageRecorder messages;
  Type(w->DateField(3), "0103");
  Type(w->AmountField(4), "100");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>({212, 211}));
}

TEST_F(ExtrasWindowsTest, AnnualInterestFilesRoundTripAndBadFilesChangeNothing) {
  TForm225* w = Open(Form225);
  EXPECT_FALSE(StatementOf([&] { w->Item("Beispiele21")->trigger(); }).isEmpty());
  const QString file = Home("Files/y.zin");
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("Speichern1")->trigger();
  }
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = saved.readAll().split('\n');
  saved.close();
  ASSERT_GE(lines.size(), 60);
  EXPECT_EQ(lines[0].trimmed(), "01.03");
  EXPECT_EQ(lines[1].trimmed(), "100.00");
  EXPECT_EQ(lines[3].trimmed(), "200.00");
  EXPECT_EQ(lines[4], " \r");

  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ(w->DateField(2)->Text().trimmed(), "05.04");
  EXPECT_EQ(w->AmountField(2)->Text().trimmed(), "200.00");
  EXPECT_TRUE(w->DateField(3)->Text().isEmpty());

  // A file one line short, and one with a date line that is no date: refused whole.
  QStringList good = w->InterestFileLines;
  auto write = [&](const QStringList& entries) {
    QFile f(Home("Files/bad.zin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& e : entries) f.write((e.isEmpty() ? QStringLiteral(" ") : e).toUtf8() + "\r\n");
  };
  QStringList badDate = good;
  badDate[4] = "ab.cd";
  for (const QStringList& bad : {good.mid(0, 59), badDate}) {
    write(bad);
    testing_support::MessageRecorder messages;
    testing_support::ScopedFileDialogHook dialogs({Home("Files/bad.zin")});
    w->Item("ffnen1")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>({116}));
    EXPECT_EQ(w->DateField(2)->Text().trimmed(), "05.04");
  }
  // A cancelled Open changes nothing.
  {
    testing_support::ScopedFileDialogHook dialogs;
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    w->Item("ffnen1")->trigger();
    EXPECT_TRUE(w->DateField(1)->Text().isEmpty());
  }
}

// Save takes what Open takes back: the longest capital the field holds saves and opens again as typed;
// a day the year lacks, a date typed half and a lone sign are refused at Save with the field named and
// the rule, before a file is chosen; a file an earlier version saved with such entries opens with them
// left empty and says which.
TEST_F(ExtrasWindowsTest, AnnualInterestSavesWhatItOpensAndOpensWhatEarlierVersionsSaved) {
  TForm225* w = Open(Form225);
  testing_support::MessageRecorder messages;
  Type(w->DateField(1), "0103");
  Type(w->AmountField(1), "999999");
  Type(w->DateField(2), "2802");
  Type(w->AmountField(2), "-99999.5");
  Type(w->DateField(3), "3112");
  Type(w->AmountField(3), ".25");
  const QString file = Home("Files/edges.zin");
  const struct {
    int row;
    bool date;
    const char* typed;
    const char* message;
  } refused[] = {
      {2, true, "3102", "The date of row 2 holds \"31.02\", so the rows were not saved.\nA date is a day of a year of "
                        "365 days, written dd.mm, such as 28.02."},
      {2, true, "2902", "The date of row 2 holds \"29.02\""},
      {3, true, "1", "The date of row 3 holds \"1.\""},
      {3, false, "-", "The capital of row 3 holds \"-.\", so the rows were not saved.\nA capital has at most 6 digits "
                      "before the separator (5 after a minus sign) and 2 decimals."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    MaskEdit* field = c.date ? w->DateField(c.row) : w->AmountField(c.row);
    const QString before = field->Text();
    QApplication::setActiveWindow(w);
    Type(field, c.typed);
    messages.Clear();
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("Speichern1")->trigger();
    EXPECT_TRUE(dialogs.Requests().isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(QString::fromLatin1(c.message))) << messages.Texts()[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), field);
    QApplication::setActiveWindow(w);
    Type(field, c.date ? (c.row == 2 ? "2802" : "3112") : ".25");
  }
  messages.Clear();
  const QStringList typed = {w->DateField(1)->Text(), w->AmountField(1)->Text(), w->DateField(2)->Text(),
                             w->AmountField(2)->Text(), w->DateField(3)->Text(), w->AmountField(3)->Text()};
  EXPECT_EQ(typed, (QStringList{"01.03", "999999.00", "28.02", "-99999.50", "31.12", "     0.25"}));
  {
    testing_support::ScopedFileDialogHook dialogs({file, file});
    w->Item("Speichern1")->trigger();
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    w->Item("ffnen1")->trigger();
  }
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
  const QStringList opened = {w->DateField(1)->Text(), w->AmountField(1)->Text(), w->DateField(2)->Text(),
                              w->AmountField(2)->Text(), w->DateField(3)->Text(), w->AmountField(3)->Text()};
  EXPECT_EQ(opened, typed);

  // What an earlier version saved from such fields.
  QByteArray old = "01.03\r\n999999.00\r\n31.02\r\n50.00\r\n1.\r\n-.\r\n29.02\r\n\r\n";
  for (int i = 8; i < 60; ++i) old += " \r\n";
  Put("Files/old.zin", old);
  {
    testing_support::ScopedFileDialogHook dialogs({Home("Files/old.zin")});
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ(messages.Texts(),
            QStringList{"The file old.zin held entries that are no date or capital; they are left empty: the date of "
                        "row 2 (\"31.02\"), the date of row 3 (\"1.\"), the capital of row 3 (\"-.\"), the date of "
                        "row 4 (\"29.02\")."});
  EXPECT_EQ(w->DateField(1)->Text(), "01.03");
  EXPECT_EQ(w->AmountField(1)->Text(), "999999.00");
  EXPECT_TRUE(w->DateField(2)->Text().isEmpty());
  EXPECT_EQ(w->AmountField(2)->Text().trimmed(), "50.00");
  for (MaskEdit* f : {w->DateField(3), w->AmountField(3), w->DateField(4)}) EXPECT_TRUE(f->Text().isEmpty());
}

// With the decimal comma the capitals are saved with it and open again as typed, also in the other
// locale.
TEST_F(ExtrasWindowsTest, AnnualInterestRowsRoundTripWithTheDecimalComma) {
  DecimalComma = true;
  TForm225* w = Open(Form225);
  testing_support::MessageRecorder messages;
  Type(w->DateField(1), "0101");
  Type(w->AmountField(1), "-99999,99");
  Type(w->DateField(30), "3112");
  Type(w->AmountField(30), "999999,5");
  const QStringList typed = {w->AmountField(1)->Text(), w->AmountField(30)->Text()};
  EXPECT_EQ(typed, (QStringList{"-99999,99", "999999,50"}));
  const QString file = Home("Files/comma.zin");
  {
    testing_support::ScopedFileDialogHook dialogs({file, file});
    w->Item("Speichern1")->trigger();
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ((QStringList{w->AmountField(1)->Text(), w->AmountField(30)->Text()}), typed);
  EXPECT_EQ(w->DateField(30)->Text(), "31.12");
  delete Form225.data();
  DecimalComma = false;
  w = Open(Form225);
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ((QStringList{w->AmountField(1)->Text(), w->AmountField(30)->Text()}),
            (QStringList{"-99999.99", "999999.50"}));
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

// The fields read as 0 when empty say so beside them, below the last of them.
TEST_F(ExtrasWindowsTest, InterestCalculationSaysWhichEmptyFieldsCountAsZero) {
  TForm89* w = Open(Form89);
  ASSERT_TRUE(w->Lbl_EmptyField->isVisible());
  EXPECT_EQ(w->Lbl_EmptyField->text(), "An empty capital, interest rate or rate counts as 0.");
  EXPECT_GT(w->Lbl_EmptyField->mapTo(w, QPoint()).y(), w->Ed_Rate->mapTo(w, QPoint(0, w->Ed_Rate->height())).y());
}

// One mode at a time: a click into the other group's field or onto its button, or Tab from the last
// per-year field, moves the mode; the window calculates the chosen one, the per-year example included.
TEST_F(ExtrasWindowsTest, InterestCalculationKeepsOneModeWhateverTheFocusDoes) {
  TForm89* w = Open(Form89);
  auto modes = [w] { return std::pair(w->Rb_Jahr->isChecked(), w->Rb_Tag->isChecked()); };
  ASSERT_EQ(modes(), std::pair(true, false));
  ClickThroughWindow(w->Ed_Kapital_Tag);
  EXPECT_EQ(modes(), std::pair(false, true));
  ClickThroughWindow(w->Ed_Kapital_Jahr);
  EXPECT_EQ(modes(), std::pair(true, false));
  ClickThroughWindow(w->Ed_Rate);
  QTest::keyClick(w->Ed_Rate, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Kapital_Tag);
  EXPECT_EQ(modes(), std::pair(false, true));
  testing_support::ClickOption(w->Rb_Jahr);
  EXPECT_EQ(modes(), std::pair(true, false));
  testing_support::ClickOption(w->Rb_Tag);
  EXPECT_EQ(modes(), std::pair(false, true));

  // Example 1 per year: 100 PDS at 10 % for 15 years, 100 · 1.1^15 = 417.7248.
  w->Item("Beispiell11")->trigger();
  EXPECT_EQ(modes(), std::pair(true, false));
  ASSERT_EQ(w->Lb_Zins->count(), 15);
  EXPECT_TRUE(w->Lb_Zins->item(14)->text().startsWith("Year 15\t417.72\t")) << w->Lb_Zins->item(14)->text().toStdString();
  ClickThroughWindow(w->Ed_Kapital_Tag);
  Type(w->Ed_Kapital_Tag, "100");
  Type(w->Ed_Zins_Tag, "5");
  Type(w->Ed_Tage, "10");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(modes(), std::pair(false, true));
  ASSERT_EQ(w->Lb_Zins->count(), 1);
  EXPECT_EQ(w->Lb_Zins->item(0)->text(), "Year 1\t105.00\t105.00\t105.00\t105.00\t105.00");
  // 100 · 5 · 10 / 36000 = 0.1389
  EXPECT_EQ(w->Lbl_Tageszins->text(), "0.14 PDS");
  ClickThroughWindow(w->Ed_Kapital_Jahr);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lb_Zins->count(), 15);
}

// A per-year field the user empties (its mask keeps the separator) counts as 0, as the window says.
TEST_F(ExtrasWindowsTest, InterestCalculationReadsAnEmptiedFieldAsZero) {
  TForm89* w = Open(Form89);
  testing_support::MessageRecorder messages;
  auto empty = [](MaskEdit* field) {
    ClickThroughWindow(field);
    QTest::keyClick(field, Qt::Key_Backspace);
  };
  struct Case {
    MaskEdit* emptied;
    const char* year10;  // the last row of the table
    const char* inAdvance;
  };
  // K 100, p 5 %, n 10, R 20; references: 100 · 1.05^10 = 162.8895, 20 · (1.05^10 - 1) / 0.05 = 251.5579,
  // times 1.05 = 264.1357; at 0 %: 100 ± 10 · 20.
  const Case cases[] = {
      {w->Ed_Rate, "Year 10\t162.89\t162.89\t162.89\t162.89\t162.89", "12.95 PDS"},
      {w->Ed_Kapital_Jahr, "Year 10\t0.00\t251.56\t264.14\t-251.56\t-264.14", "0.00 PDS"},
      {w->Ed_Zins_Jahr, "Year 10\t100.00\t300.00\t300.00\t-100.00\t-100.00", "10.00 PDS"},
  };
  for (const Case& c : cases) {
    w->Item("Beispiel21")->trigger();
    ASSERT_EQ(w->Lb_Zins->count(), 10);
    empty(c.emptied);
    EXPECT_TRUE(NumberFieldBlank(c.emptied)) << c.emptied->Text().toStdString();
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    ASSERT_EQ(w->Lb_Zins->count(), 10) << c.emptied->objectName().toStdString();
    EXPECT_EQ(w->Lb_Zins->item(9)->text(), c.year10);
    EXPECT_EQ(w->Lbl_TilgungsrateNach->text(), c.inAdvance);
  }
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

// The principal rates of 0 years have no value: the window says so instead of "Overflow", which it keeps
// for rates beyond the range of the numbers (1000 % over 9999 years: 11^9999 is about 1E10413).
TEST_F(ExtrasWindowsTest, InterestCalculationPrincipalRatesWithoutValueAreNotAnOverflow) {
  TForm89* w = Open(Form89);
  struct Case {
    const char *capital, *rate, *years, *payment;
    const char* principal;
  };
  const Case cases[] = {{"100", "5", "0", "20", "not defined"},
                        {"100", "1000", "9999", "0", "Overflow"},
                        {"100", "5", "10", "20", "12.95 PDS"}};
  for (const Case& c : cases) {
    Type(w->Ed_Kapital_Jahr, c.capital);
    Type(w->Ed_Zins_Jahr, c.rate);
    Type(w->Ed_Jahre, c.years);
    ClickThroughWindow(w->Ed_Rate);
    w->Ed_Rate->selectAll();
    QTest::keyClicks(w->Ed_Rate, QString::fromLatin1(c.payment));
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(w->Lbl_TilgungsrateNach->text(), c.principal) << c.years;
    if (QString::fromLatin1(c.principal).endsWith("PDS")) continue;
    EXPECT_EQ(w->Lbl_TilgungsrateVor->text(), c.principal) << c.years;
  }
}

// Alt+C is "&Calculate" alone: pressed once or twice it calculates the typed values and the window stays
// open ("&Close" beside it on the menu bar took the same letter). Reference: 100 · 1.05^10 = 162.8895.
TEST_F(ExtrasWindowsTest, InterestCalculationAltCCalculatesAndKeepsTheWindowOpen) {
  TForm89* w = Open(Form89);
  Type(w->Ed_Kapital_Jahr, "100");
  Type(w->Ed_Zins_Jahr, "5");
  Type(w->Ed_Jahre, "10");
  testing_support::PressAccelerator(w, Qt::Key_C);
  ASSERT_EQ(w->Lb_Zins->count(), 10);
  EXPECT_EQ(w->Lb_Zins->item(9)->text(), "Year 10\t162.89\t162.89\t162.89\t162.89\t162.89");
  w->Lb_Zins->clear();
  testing_support::PressAccelerator(w, Qt::Key_C);
  testing_support::DeletePendingWindows();
  ASSERT_TRUE(Form89) << "the window was closed";
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Lb_Zins->count(), 10);
  EXPECT_EQ(w->Ed_Kapital_Jahr->Text().trimmed(), "100.00");
}

// A time typed into a time field after a click is taken, section by section; references: 9:30:30 h is
// 9.508333 h, 23:59:58 h is 23.999444 h, shown with five decimals.
// Annual interest: an example, Open and Close ask before typed rows go (message 144): "Yes" with a
// cancelled save dialog keeps them, "Yes" with a name writes them, "No" lets the command go on.
TEST_F(ExtrasWindowsTest, AnnualInterestAsksBeforeTypedRowsGo) {
  TForm225* w = Open(Form225);
  Type(w->DateField(1), "0103");
  Type(w->AmountField(1), "100");
  testing_support::MessageRecorder messages(MrYes);
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Example", [w] { w->Item("Beispiele11")->trigger(); }},
      {"Open", [w] { w->Item("ffnen1")->trigger(); }},
      {"Close", [w] { w->Item("Beenden1")->trigger(); }}};
  for (const auto& [name, command] : commands) {
    messages.Clear();
    {
      testing_support::ScopedFileDialogHook cancelled;
      command();
      EXPECT_EQ(cancelled.Requests().size(), 1) << name;  // the save dialog only
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << name;
    EXPECT_EQ(w->DateField(1)->Text(), "01.03") << name;
    EXPECT_EQ(w->AmountField(1)->Text().trimmed(), "100.00") << name;
    EXPECT_TRUE(w->DateField(2)->Text().isEmpty()) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  const QString file = Home("Files/typed.zin");
  messages.Clear();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    StatementOf([&] { w->Item("Beispiele21")->trigger(); });
  }
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("01.03\r\n100.00\r\n \r\n"));
  EXPECT_FALSE(w->DateField(2)->Text().isEmpty());  // the example is in
  // The example's rows go without a question; typed ones after "No".
  messages.Clear();
  StatementOf([&] { w->Item("Beispiele31")->trigger(); });
  EXPECT_TRUE(messages.Texts().isEmpty());
  Type(w->AmountField(1), "7");
  messages.Answer({MrNo});
  w->Item("Beenden1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_FALSE(w->isVisible());
}

// Interest calculation has no file: an example asks before it replaces typed values, and "No" keeps them.
TEST_F(ExtrasWindowsTest, InterestCalculationExamplesAskBeforeTheyReplaceTypedValues) {
  TForm89* w = Open(Form89);
  testing_support::MessageRecorder messages(MrNo);
  w->Item("Beispiell11")->trigger();  // nothing typed: no question
  EXPECT_TRUE(messages.Texts().isEmpty());
  Type(w->Ed_Kapital_Tag, "250");
  for (const char* item : {"Beispiel21", "Beispiel31"}) {
    messages.Clear();
    w->Item(item)->trigger();
    ASSERT_EQ(messages.Texts().size(), 1) << item;
    EXPECT_TRUE(messages.Texts()[0].contains("replaces the values typed")) << item;
    EXPECT_EQ(w->Ed_Kapital_Tag->Text().trimmed(), "250.00") << item;
  }
  messages.Clear();
  messages.Answer({MrYes});
  w->Item("Beispiel31")->trigger();
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(w->Ed_Kapital_Tag->Text().trimmed(), "100.00");
}

TEST_F(ExtrasWindowsTest, CalendarTakesATypedTime) {
  TForm229* w = Open(Form229);
  Type(w->Ed_Datum_Von, "01012000");
  Type(w->Ed_Datum_Bis, "01012000");
  struct Case {
    const char* from;
    const char* to;
    const char* hours;
    const char* minutes;
    const char* seconds;
  };
  // A few seconds keep their significant digits in hours and minutes (1/3600 = 2.777778E-4, 7/3600 =
  // 1.944444E-3, 9/3600 = 0.0025 exactly).
  const Case cases[] = {{"083000", "093000", "1", "60", "3600"},
                        {"081500", "174530", "9.50833", "570.5", "34230"},
                        {"000001", "235959", "23.99944", "1439.96667", "86398"},
                        {"120000", "120001", "0.000277778", "0.01667", "1"},
                        {"120007", "120000", "-0.00194444", "-0.11667", "-7"},
                        {"000000", "000009", "0.0025", "0.15", "9"}};
  for (const Case& c : cases) {
    for (auto [field, text] : {std::pair(w->DateTimePicker3, c.from), std::pair(w->DateTimePicker4, c.to)}) {
      ClickThroughWindow(field, QPoint(6, field->height() / 2));
      QTest::keyClicks(field, QString::fromLatin1(text));
      QTest::keyClick(field, Qt::Key_Tab);
    }
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(w->Lbl_Zeit1->text().toStdString(), c.hours) << c.from << "-" << c.to;
    EXPECT_EQ(w->Lbl_Zeit2->text().toStdString(), c.minutes) << c.from << "-" << c.to;
    EXPECT_EQ(w->Lbl_Zeit3->text().toStdString(), c.seconds) << c.from << "-" << c.to;
  }
}

TEST_F(ExtrasWindowsTest, InterestCalculationTablesAndPrint) {
  TForm89* w = Open(Form89);
  // Before any calculation the sheet has the rate lines alone.
  std::vector<ReportDocument> docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  const ReportPage* page = &docs[0].pages[0];
  EXPECT_EQ(page->Find("QRLabel127")->text, "Rate per year:");
  EXPECT_EQ(page->Find("QRLabel139")->text, "Principal rate in adv.:");

  w->Item("Beispiel21")->trigger();
  ASSERT_EQ(w->Lb_Zins->count(), 10);
  EXPECT_EQ(w->Lb_Zins->item(0)->text(), "Year 1\t105.00\t125.00\t126.00\t85.00\t84.00");
  EXPECT_EQ(w->Lb_Zins->item(9)->text(), "Year 10\t162.89\t414.45\t427.03\t-88.67\t-101.25");
  EXPECT_EQ(w->Lbl_TilgungsrateVor->text(), "12.33 PDS");
  EXPECT_EQ(w->Lbl_TilgungsrateNach->text(), "12.95 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins->text(), "5.00 PDS");

  docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  page = &docs[0].pages[0];
  EXPECT_EQ(page->Find("QRLabel124")->text, "Interest calculation");
  EXPECT_EQ(page->Find("QRLabel129")->text, "Capital: 100.00");
  EXPECT_EQ(page->Find("QRLabel133")->text, "Years: 10");
  EXPECT_EQ(page->Find("QRLabel139")->text, "Principal rate in adv.: 12.33 PDS");
  QStringList headings;
  for (const char* h : {"QRLabel141", "QRLabel146", "QRLabel147", "QRLabel148", "QRLabel149", "QRLabel150"})
    headings << page->Find(QString::fromLatin1(h))->text;
  EXPECT_EQ(headings, QStringList({" Year", "Final value", "Inc. in arrears", "Inc. advance", "Red. in arrears",
                                   "Red. in advance"}));
  // Each heading keeps one line and none runs into the next, nor into the first row below them.
  const std::array<const char*, 6> order = {"QRLabel141", "QRLabel146", "QRLabel147",
                                            "QRLabel148", "QRLabel149", "QRLabel150"};
  const int headingHeight = page->Find("QRLabel141")->rect.height();
  const int firstRowTop = page->Find("QRLabel134")->rect.top();
  for (std::size_t k = 0; k < order.size(); ++k) {
    const QRect r = page->Find(QString::fromLatin1(order[k]))->rect;
    EXPECT_EQ(r.height(), headingHeight) << order[k];
    EXPECT_LE(r.bottom(), firstRowTop) << order[k];
    if (k + 1 < order.size()) {
      EXPECT_LT(r.right(), page->Find(QString::fromLatin1(order[k + 1]))->rect.left()) << order[k];
    }
  }
  EXPECT_EQ(page->Find("QRLabel139")->rect.height(), page->Find("QRLabel133")->rect.height());
  EXPECT_EQ(page->Count("QRLabel134"), 10);
  EXPECT_EQ(page->Count("QRLabel135"), 0);
  int lastRow = -1;
  for (const PlacedText& t : page->texts)
    if (t.itemName == "QRLabel155") lastRow = int(&t - &page->texts[0]);
  ASSERT_GE(lastRow, 0);
  EXPECT_EQ(page->texts[std::size_t(lastRow)].text, " -101.25");

  // A click into a per-day field chooses the per-day calculation; an empty days field becomes 0.
  ClickThroughWindow(w->Ed_Kapital_Tag);
  EXPECT_TRUE(w->Rb_Tag->isChecked());
  w->Item("Beispiel31")->trigger();
  EXPECT_EQ(w->Lbl_Tageszins->text(), "0.14 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins_Tilg->text(), "5.00 PDS");
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Tage, "", w->Btn_Berechnen);
  EXPECT_EQ(w->Ed_Tage->Text().trimmed(), "0");
  EXPECT_EQ(w->Lbl_Tageszins->text(), "0 PDS");
  docs = Preview(w->Item("Drucken1"));
  page = &docs[0].pages[0];
  EXPECT_EQ(page->Find("QRLabel129")->text, "Capital: 100.00 PDS");
  EXPECT_EQ(page->Count("QRLabel139"), 0);
}

// Every cent, and an exact half cent rounded up. References from exact fractions: 99999.99 at 10 % with
// 1000 a year; 1000 at 4.5 % for one day is 0.125; 45 at 10 % for the 2 days from 29.12 is 0.025.
TEST_F(ExtrasWindowsTest, InterestWindowsShowEveryCentAndRoundHalfCentsUp) {
  TForm89* w = Open(Form89);
  ClickThroughWindow(w->Rb_Jahr);
  testing_support::TypeIntoField(w->Ed_Kapital_Jahr, "99999.99", w->Ed_Zins_Jahr);
  testing_support::TypeIntoField(w->Ed_Zins_Jahr, "10", w->Ed_Jahre);
  testing_support::TypeIntoField(w->Ed_Jahre, "100", w->Ed_Rate);
  testing_support::TypeIntoField(w->Ed_Rate, "1000", w->Btn_Berechnen);
  ASSERT_EQ(w->Lb_Zins->count(), 100);
  EXPECT_EQ(w->Lb_Zins->item(98)->text(),
            "Year 99\t1252782814.71\t1378051108.70\t1390577938.10\t1127514520.71\t1114987691.31");
  EXPECT_EQ(w->Lb_Zins->item(99)->text(),
            "Year 100\t1378061096.18\t1515857219.57\t1529636831.91\t1240264972.78\t1226485360.44");
  // The ten-digit amounts of the last column are shown whole, without a horizontal scroll bar.
  EXPECT_EQ(testing_support::ListLinesCut(w->Lb_Zins), QStringList());
  EXPECT_EQ(w->Lb_Zins->horizontalScrollBar()->maximum(), 0);
  // Each heading starts where its column of values starts (read from the pixels).
  {
    QListWidget* list = w->Lb_Zins;
    list->clearSelection();
    list->scrollToTop();
    QApplication::processEvents();
    const QImage rows = list->viewport()->grab().toImage();
    const QRect line = list->visualItemRect(list->item(0));
    const QList<int> starts =
        testing_support::InkColumnStarts(rows, QRect(0, line.top(), rows.width(), line.height()));
    ASSERT_EQ(starts.size(), 6) << list->item(0)->text().toStdString();
    for (int c = 0; c < 6; ++c) {
      auto* heading = w->findChild<QLabel*>(QStringLiteral("Lbl_Spalte%1").arg(c + 1));
      ASSERT_NE(heading, nullptr);
      const QImage text = heading->grab().toImage();
      const QList<int> ink = testing_support::InkColumnStarts(text, text.rect());
      ASSERT_FALSE(ink.isEmpty());
      const int x = list->viewport()->mapFrom(w, heading->mapTo(w, QPoint(ink.first(), 0))).x();
      EXPECT_NEAR(x, starts[c], 2) << heading->text().toStdString();
    }
  }
  EXPECT_EQ(w->Lbl_TilgungsrateNach->text(), "10000.72 PDS");
  EXPECT_EQ(w->Lbl_TilgungsrateVor->text(), "9091.57 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins->text(), "10000.00 PDS");
  // 1000 at 5 % for 3 years is 1157.625 exactly; with 500 a year taken out in arrears -418.625.
  testing_support::TypeIntoField(w->Ed_Kapital_Jahr, "1000", w->Ed_Zins_Jahr);
  testing_support::TypeIntoField(w->Ed_Zins_Jahr, "5", w->Ed_Jahre);
  testing_support::TypeIntoField(w->Ed_Jahre, "3", w->Ed_Rate);
  testing_support::TypeIntoField(w->Ed_Rate, "500", w->Btn_Berechnen);
  ASSERT_EQ(w->Lb_Zins->count(), 3);
  EXPECT_EQ(w->Lb_Zins->item(2)->text(), "Year 3\t1157.63\t2733.88\t2812.69\t-418.63\t-497.44");
  // 968434.64 at 8407.76 % is 596370298516.974977 after 3 years (exact fractions): .97, not a half cent.
  testing_support::TypeIntoField(w->Ed_Kapital_Jahr, "968434.64", w->Ed_Zins_Jahr);
  testing_support::TypeIntoField(w->Ed_Zins_Jahr, "8407.76", w->Ed_Jahre);
  testing_support::TypeIntoField(w->Ed_Jahre, "3", w->Ed_Rate);
  testing_support::TypeIntoField(w->Ed_Rate, "0", w->Btn_Berechnen);
  ASSERT_EQ(w->Lb_Zins->count(), 3);
  EXPECT_TRUE(w->Lb_Zins->item(2)->text().startsWith("Year 3\t596370298516.97\t")) << w->Lb_Zins->item(2)->text().toStdString();

  ClickThroughWindow(w->Ed_Kapital_Tag);
  ASSERT_TRUE(w->Rb_Tag->isChecked());
  testing_support::TypeIntoField(w->Ed_Kapital_Tag, "1000", w->Ed_Zins_Tag);
  testing_support::TypeIntoField(w->Ed_Zins_Tag, "4.5", w->Ed_Tage);
  testing_support::TypeIntoField(w->Ed_Tage, "1", w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Tageszins->text(), "0.13 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins_Tilg->text(), "45.00 PDS");
  ASSERT_GE(w->Lb_Zins->count(), 1);
  EXPECT_EQ(w->Lb_Zins->item(w->Lb_Zins->count() - 1)->text(), "Year 1\t1045.00\t1045.00\t1045.00\t1045.00\t1045.00");
  // 998811.11 at 9999.97 % for 9997 days is 2773634642.0349997 exactly: 2773634642.03, not a half cent.
  testing_support::TypeIntoField(w->Ed_Kapital_Tag, "998811.11", w->Ed_Zins_Tag);
  testing_support::TypeIntoField(w->Ed_Zins_Tag, "9999.97", w->Ed_Tage);
  testing_support::TypeIntoField(w->Ed_Tage, "9997", w->Btn_Berechnen);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Tageszins->text(), "2773634642.03 PDS");
  EXPECT_EQ(w->Lbl_Jahreszins_Tilg->text(), "99880811.36 PDS");

  TForm225* annual = Open(Form225);
  QTest::mouseClick(annual->Btn_Loeschen, Qt::LeftButton);
  Type(annual->DateField(1), "2912");
  Type(annual->AmountField(1), "45");
  const QStringList statement = StatementOf([&] { QTest::mouseClick(annual->Btn_Berechnen, Qt::LeftButton); });
  EXPECT_TRUE(statement.contains("Interest: 0.03 PDS")) << statement.join('|').toStdString();
  EXPECT_EQ(statement.value(statement.size() - 1), "Interest per year: 0.03 PDS");
  EXPECT_EQ(annual->Lbl_Jahreszins->text(), "0.03");
}

TEST_F(ExtrasWindowsTest, CalendarCountsDaysAndTimes) {
  TForm229* w = Open(Form229);
  EXPECT_EQ(w->MonthCalendar1->selectedDate(), QDate::currentDate());
  Type(w->Ed_Datum_Von, "01012000");
  Type(w->Ed_Datum_Bis, "01032000");
  w->DateTimePicker3->setTime(QTime(8, 0));
  w->DateTimePicker4->setTime(QTime(9, 30));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lbl_Tage->text(), "60");
  EXPECT_EQ(w->Lbl_Zeit1->text(), "1.5");
  EXPECT_EQ(w->Lbl_Zeit2->text(), "90");
  EXPECT_EQ(w->Lbl_Zeit3->text(), "5400");

  testing_support::MessageRecorder messages;
  Type(w->Ed_Datum_Von, "31122005");
  Type(w->Ed_Datum_Bis, "01012005");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_TRUE(w->Lbl_Tage->text().isEmpty());
  EXPECT_TRUE(w->Lbl_Zeit1->text().isEmpty());
  Type(w->Ed_Datum_Von, "29022001");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_EQ(messages.Indices().value(0), 215);
  EXPECT_EQ(messages.Texts()[1].trimmed(), "Date from: '29.02.2001' is no date of the calendar (dd.mm.yyyy, years 1 to 9999).");
}

// Results longer than the old masks (31 binary digits, Roman numerals of 15 and 31 letters) are shown, not
// left at the text of the number before (3888 after 1000 showed the Roman number M).
TEST_F(ExtrasWindowsTest, NumberTypesShowTheLongestResultsOfTheRange) {
  TForm84* w = Open(Form84);
  struct Case {
    const char* decimal;
    const char* binary;
    const char* roman;
  };
  for (const Case& c : {Case{"1000", "1111101000", "M"}, Case{"3888", "111100110000", "MMMDCCCLXXXVIII"},
                        Case{"19888", "100110110110000", "MMMMMMMMMMMMMMMMMMMDCCCLXXXVIII"},
                        Case{"2147483647", "1111111111111111111111111111111", "---------"}}) {
    ClickThroughWindow(w->Ed_Dezi);
    w->Ed_Dezi->selectAll();
    QTest::keyClicks(w->Ed_Dezi, QString::fromLatin1(c.decimal));
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(w->Ed_Bin->Text().trimmed(), c.binary) << c.decimal;
    EXPECT_EQ(w->Ed_Roem->Text().trimmed(), c.roman) << c.decimal;
  }
  EXPECT_EQ(w->Ed_Hex->Text().trimmed(), "7FFFFFFF");
  EXPECT_EQ(w->Ed_Okt->Text().trimmed(), "17777777777");
  // The longest binary number converts back.
  ClickThroughWindow(w->Ed_Bin);
  w->Ed_Bin->selectAll();
  QTest::keyClicks(w->Ed_Bin, QStringLiteral("1010101010101010101010101010101"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Ed_Dezi->Text().trimmed(), "1431655765");
}

TEST_F(ExtrasWindowsTest, NumberTypesConvertTypedNumbersAndPrint) {
  TForm84* w = Open(Form84);
  Type(w->Ed_Hex, "1ef");
  EXPECT_TRUE(w->Button(NumberType::Hexadecimal)->isChecked());
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Ed_Dezi->Text().trimmed(), "495");
  EXPECT_EQ(w->Ed_Bin->Text().trimmed(), "111101111");
  EXPECT_EQ(w->Ed_Okt->Text().trimmed(), "757");
  EXPECT_EQ(w->Ed_Roem->Text().trimmed(), "CDXCV");

  testing_support::MessageRecorder messages;
  ClickThroughWindow(w->Ed_Okt);
  QTest::keyClicks(w->Ed_Okt, QStringLiteral("18"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "With this input value no octal number is defined !");
  EXPECT_TRUE(w->Ed_Dezi->Text().trimmed().isEmpty());
  EXPECT_EQ(w->Ed_Roem->Text().trimmed(), "CDXCV");

  // A number beyond the range keeps what was typed and says why (it was turned into 0).
  messages.Clear();
  ClickThroughWindow(w->Ed_Dezi);
  w->Ed_Dezi->selectAll();
  QTest::keyClicks(w->Ed_Dezi, QStringLiteral("3000000000"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "The number is larger than 2147483647, the largest this conversion takes.");
  EXPECT_EQ(w->Ed_Dezi->Text().trimmed(), "3000000000");

  w->Item("Beispiell11")->trigger();
  EXPECT_TRUE(w->Button(NumberType::Decimal)->isChecked());
  EXPECT_EQ(w->Ed_Hex->Text().trimmed(), "4D4");
  const std::vector<ReportDocument> docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  QStringList rows;
  for (const PlacedText& t : docs[0].pages[0].texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  EXPECT_EQ(rows, QStringList({" Decimal: 1236", " Hexadecimal: 4D4", " Binary: 10011010100", " Octal: 2324",
                               " Roman number: MCCXXXVI"}));
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel1")->text, "Conversion of number types");
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Button(NumberType::Hexadecimal)->isChecked());
}

TEST_F(ExtrasWindowsTest, F1OpensEachWindowsHelpPage) {
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const std::pair<QWidget*, int> windows[] = {
      {Open(Form225), 7810}, {Open(Form89), 7800}, {Open(Form229), 8100}, {Open(Form84), 7700}};
  for (const auto& [w, context] : windows) {
    QApplication::setActiveWindow(w);
    QTest::keyClick(w->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow()) << context;
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page"))) << context;
    delete HelpWindow();
  }
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
