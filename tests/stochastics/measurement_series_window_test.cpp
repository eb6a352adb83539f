#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"
#include "reports/report_engine.h"
#include "stochastics/statistics/measurement_series_window.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/real_message_box.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

class SeriesWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    if (Form179) delete Form179.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm179* Open() {
    CreateFormOnce(Form179);
    Form179->show();
    QApplication::setActiveWindow(Form179);
    return Form179.data();
  }
  static void Add(TForm179* w, const QString& x, const QString& y) {
    MaskEdit* first = w->Rb_2->isChecked() ? w->Ed_C : w->Ed_A;
    MaskEdit* second = w->Rb_2->isChecked() ? w->Ed_D : w->Ed_B;
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(first, x, second);
    testing_support::TypeIntoField(second, y, w->Btn_Uebernehmen);
  }
};

TEST_F(SeriesWindowTest, StartsEmptyWithCommandsDisabled) {
  TForm179* w = Open();
  EXPECT_EQ(w->windowTitle(), "Series of measurements");
  EXPECT_TRUE(w->Rb_1->isChecked());
  for (QPushButton* b : {w->Btn_Loeschen, w->Btn_Ersetzen, w->Btn_Alles_Loesch, w->Btn_Berechnen, w->Btn_Graph})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(w->Btn_Uebernehmen->isEnabled());
  EXPECT_FALSE(w->Item("M_Speichern")->isEnabled());
  EXPECT_FALSE(w->ResultLabels[0][0]->isVisible());
}

TEST_F(SeriesWindowTest, OnePairKeepsCalculateDisabledAndDeletingSelects) {
  TForm179* w = Open();
  Add(w, "1", "2");
  EXPECT_EQ(w->Lbl_Anz_Pkt->text(), "1");
  EXPECT_FALSE(w->Btn_Berechnen->isEnabled());
  EXPECT_TRUE(w->Btn_Loeschen->isEnabled());
  Add(w, "3", "4");
  Add(w, "5", "6");
  EXPECT_TRUE(w->Btn_Berechnen->isEnabled());
  EXPECT_EQ(Series1XValues, (QStringList{"1.000000", "3.000000", "5.000000"}));
  w->Lb_Koord->setCurrentRow(0);
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
  EXPECT_EQ(Series1XValues.first(), "3.000000");
  EXPECT_EQ(w->Lbl_Anz_Pkt->text(), "2");
}

// A pair field without a number is refused by its name, and nothing is added.
TEST_F(SeriesWindowTest, AFieldWithoutANumberIsRefusedByItsName) {
  testing_support::MessageRecorder messages;
  TForm179* w = Open();
  Add(w, "1", "2");
  const struct {
    const char *x, *y;
    QString message;
  } cases[] = {{"", "2", testing_support::InvalidNumberMessage("Series of measurements 1 x", QString())},
               {"3", "-", testing_support::InvalidNumberMessage("Series of measurements 1 y", "-")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    messages.Clear();
    Add(w, QString::fromLatin1(c.x), QString::fromLatin1(c.y));
    EXPECT_EQ(messages.Texts(), QStringList{c.message});
    testing_support::ExpectRefusedField(*c.x ? w->Ed_B : w->Ed_A);
    EXPECT_EQ(Series1XValues, QStringList{"1.000000"});
  }
}

TEST_F(SeriesWindowTest, ReplaceNeedsASelection) {
  TForm179* w = Open();
  Add(w, "1", "2");
  Add(w, "3", "4");
  w->Lb_Koord->clearSelection();
  w->Lb_Koord->setCurrentRow(-1);
  testing_support::TypeIntoField(w->Ed_A, "9", w->Btn_Ersetzen);
  EXPECT_EQ(Series1XValues, (QStringList{"1.000000", "3.000000"}));
  w->Lb_Koord->setCurrentRow(0);
  QTest::mouseClick(w->Btn_Ersetzen, Qt::LeftButton);
  EXPECT_EQ(Series1XValues, (QStringList{"9.000000", "3.000000"}));
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
}

TEST_F(SeriesWindowTest, FirstExampleShowsItsStatistics) {
  TForm179* w = Open();
  w->FillExample(1);
  EXPECT_EQ(w->ResultLabels[0][2]->text(), "4.552500");
  EXPECT_EQ(w->ResultLabels[0][9]->text(), "0.458356");
  EXPECT_TRUE(w->ResultLabels[0][2]->isVisible());
  EXPECT_EQ(w->Lb_Ergebnisse->count(), 30);
  EXPECT_EQ(w->Lb_Ergebnisse2->count(), 0);
  EXPECT_EQ(Series1XValues[1], "6.660");
  EXPECT_EQ(w->Lb_Koord->item(1)->text(), "         6.660000\t1.000000");
  w->FillExample(2);
  EXPECT_EQ(w->Lbl_Anz_Pkt2->text(), "44");
  EXPECT_EQ(w->ResultLabels[1][2]->text(), "4.920727");
  EXPECT_EQ(w->Lb_Ergebnisse2->count(), 30);
  QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
  EXPECT_TRUE(Series2XValues.isEmpty());
  EXPECT_FALSE(w->ResultLabels[2][0]->isVisible());
  EXPECT_FALSE(w->Btn_Berechnen->isEnabled());
}

// Values that differ only in their last decimals keep them in every result: the labels round to the
// digits a double holds, not to ten that pad the sixth decimal with 0 (12345.000001 read 12345.000000,
// 99999.999999 read 100000.000000). The sums are exact on the typed decimals (fractions).
TEST_F(SeriesWindowTest, ResultsKeepTheLastDecimalsOfCloseValues) {
  TForm179* w = Open();
  const QStringList x{"12345.000001", "12345.000002", "12345.000003"};
  const QStringList y{"99999.999999", "99999.999998", "99999.999997"};
  for (int i = 0; i < x.size(); ++i) Add(w, x[i], y[i]);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  const auto shown = [w](int block) {
    QStringList texts;
    for (QLabel* label : w->ResultLabels[std::size_t(block)]) texts << label->text();
    return texts;
  };
  // Minimum, maximum, mean, median, variance, deviation, geometric, harmonic and quadratic mean,
  // coefficient of variation.
  EXPECT_EQ(shown(0), QStringList({"12345.000001", "12345.000003", "12345.000002", "12345.000002", "1E-12", "0.000001",
                                   "12345.000002", "12345.000002", "12345.000002", "8.100445523E-11"}));
  EXPECT_EQ(shown(1), QStringList({"99999.999997", "99999.999999", "99999.999998", "99999.999998", "1E-12", "0.000001",
                                   "99999.999998", "99999.999998", "99999.999998", "1E-11"}));
}

// A file's value with more digits than a typed one is listed with the digits it has, not padded with
// zeros after the twelfth (12345678.123456 read 12345678.123500).
TEST_F(SeriesWindowTest, AFilesLongValuesAreListedWithTheirDigits) {
  TForm179* w = Open();
  QTemporaryDir dir;
  const QString file = dir.filePath("long.mwd");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("12345678.123456 0.000001\r\n-99999999.999999 3\r\n");
  f.close();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->ffnen1Click();
  }
  ASSERT_EQ(w->Lb_Koord->count(), 2);
  EXPECT_EQ(w->Lb_Koord->item(0)->text(), "         12345678.123456\t0.000001");
  EXPECT_EQ(w->Lb_Koord->item(1)->text(), "         -99999999.999999\t3.000000");
}

TEST_F(SeriesWindowTest, SaveDeleteAllOpenAndABadFile) {
  DecimalComma = true;
  testing_support::MessageRecorder messages;
  TForm179* w = Open();
  QTest::mouseClick(w->Rb_2, Qt::LeftButton);
  ASSERT_TRUE(w->Rb_2->isChecked());
  Add(w, "2,5", "4");
  EXPECT_EQ(w->Lbl_Anz_Pkt2->text(), "1");
  QTemporaryDir dir;
  const QString file = dir.filePath("test.mwd");
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("M_Speichern")->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].filter, "Series of measurements files *.mwd|*.mwd");
  }
  QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
  EXPECT_TRUE(Series2XValues.isEmpty());
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("ffnen1")->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].title, "Open series of measurements file");
    EXPECT_EQ(dialogs.Requests()[0].filter, "Series of measurements files *.mwd|*.mwd");
  }
  EXPECT_EQ(Series2XValues, QStringList{"2,500000"});
  EXPECT_EQ(Series2YValues, QStringList{"4,000000"});
  EXPECT_EQ(w->Lbl_Anz_Pkt2->text(), "1");
  EXPECT_TRUE(messages.Requests().isEmpty());

  const QString bad = dir.filePath("bad.mwd");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(" 1 x \r\n");
  f.close();
  {
    testing_support::ScopedFileDialogHook dialogs({bad});
    w->ffnen1Click();
  }
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("Incorrect declaration of measure values !"));
  EXPECT_EQ(Series2XValues, QStringList{"2,500000"});
  EXPECT_EQ(w->Lb_Koord2->count(), 1);
}

// Examples I and Close ask about typed pairs of each series before they replace or drop them: "Yes" with
// a cancelled save keeps them, "No" to both series lets the example in, and Close asks nothing about an
// example's pairs; "Yes" on Close saves the series.
TEST_F(SeriesWindowTest, ExamplesAndCloseAskBeforeTheyDropTypedPairs) {
  for (const char* item : {"Beispiel11", "Beispiel2"}) {
    testing_support::MessageRecorder messages(MrYes);
    TForm179* w = Open();
    Add(w, "1", "2");
    QTest::mouseClick(w->Rb_2, Qt::LeftButton);
    Add(w, "3", "4");
    Add(w, "5", "6");
    {
      testing_support::ScopedFileDialogHook cancelled;
      w->Item(item)->trigger();
      ASSERT_EQ(cancelled.Requests().size(), 1) << item;
      EXPECT_EQ(cancelled.Requests()[0].title, "Save series of measurements 1") << item;
    }
    EXPECT_EQ(messages.Texts(), QStringList{"Do you want to save the inputs of series of measurements 1 ?"}) << item;
    EXPECT_EQ(w->Lb_Koord->count(), 1) << item;
    EXPECT_EQ(w->Lb_Koord2->count(), 2) << item;
    messages.Clear();
    messages.Answer({MrNo, MrNo});
    w->Item(item)->trigger();
    EXPECT_EQ(messages.Texts(), (QStringList{"Do you want to save the inputs of series of measurements 1 ?", "Do you want to save the inputs of series of measurements 2 ?"})) << item;
    EXPECT_GT(w->Lb_Koord->count(), 2) << item;
    messages.Clear();
    w->Item("Schlieen1")->trigger();
    EXPECT_TRUE(messages.Texts().isEmpty()) << item;
    EXPECT_FALSE(w->isVisible()) << item;
    delete Form179.data();
  }
  testing_support::MessageRecorder messages(MrYes);
  TForm179* w = Open();
  QTest::mouseClick(w->Rb_2, Qt::LeftButton);
  Add(w, "3", "4");
  const QString file = Home("Files/closed.mwd");
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("Schlieen1")->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].title, "Save series of measurements 2");
  }
  EXPECT_EQ(messages.Texts(), QStringList{"Do you want to save the inputs of series of measurements 2 ?"});
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Bytes("Files/closed.mwd").count('\n'), 1);
}

// The real question, left with Escape or its close button, keeps the pairs of both series and the window;
// Open asks about the series it replaces, and an Open cancelled in its dialog after No keeps the pairs
// marked as typed.
TEST_F(SeriesWindowTest, EscapeOnTheQuestionKeepsTheTypedPairs) {
  using How = testing_support::RealMessageBoxes::How;
  TForm179* w = Open();
  Add(w, "1", "2");
  QTest::mouseClick(w->Rb_2, Qt::LeftButton);
  Add(w, "3", "4");
  for (const How how : {How::Escape, How::CloseButton}) {
    testing_support::RealMessageBoxes boxes;
    boxes.Answer({{How::Button, "&No"}, {how}});
    testing_support::ScopedFileDialogHook none;
    w->Item("Schlieen1")->trigger();
    EXPECT_TRUE(none.Requests().isEmpty());
    ASSERT_EQ(boxes.Texts().size(), 2);
    EXPECT_EQ(boxes.Texts()[0].trimmed(), "Do you want to save the inputs of series of measurements 1 ?");
    EXPECT_EQ(boxes.Texts()[1].trimmed(), "Do you want to save the inputs of series of measurements 2 ?");
    EXPECT_TRUE(w->isVisible()) << int(how);
    EXPECT_EQ(w->Lb_Koord->count(), 1);
    EXPECT_EQ(w->Lb_Koord2->count(), 1);
  }
  testing_support::RealMessageBoxes boxes;
  boxes.Answer({{How::Button, "&No"}});
  {
    testing_support::ScopedFileDialogHook cancelled;  // the Open dialog
    w->Item("ffnen1")->trigger();
    EXPECT_EQ(cancelled.Requests().size(), 1);
  }
  EXPECT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(w->Lb_Koord2->count(), 1);
  boxes.Answer({{How::Button, "&No"}, {How::Escape}});
  w->Item("Schlieen1")->trigger();
  ASSERT_EQ(boxes.Texts().size(), 3);  // series 2 is still asked about: its pairs are still typed
  EXPECT_EQ(boxes.Texts()[2].trimmed(), "Do you want to save the inputs of series of measurements 2 ?");
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Pairs at the edges of the typed mask (the longest value, negatives, the smallest decimal), typed into
// the second series, saved and opened again through the window: the same pairs and lines in both locales.
// Typed x that agree in most of their digits: the statistics keep the digits of their differences, and
// a variance below the six decimals keeps its digits (references from exact fractions).
TEST_F(SeriesWindowTest, CloseValuesKeepTheirDifferences) {
  testing_support::MessageRecorder messages;
  TForm179* w = Open();
  for (const char* x : {"999999.000001", "999999.000002", "999999.000003"}) Add(w, QString::fromLatin1(x), "1");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->ResultLabels[0][4]->text(), "1E-12");
  EXPECT_EQ(w->ResultLabels[0][5]->text(), "0.000001");
  EXPECT_EQ(w->ResultLabels[0][9]->text(), "1.000001E-12");
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(SeriesWindowTest, TypedPairsAtTheMasksEdgesOpenAgainAsSaved) {
  testing_support::MessageRecorder messages;
  QTemporaryDir dir;
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    TForm179* w = Open();
    QTest::mouseClick(w->Rb_2, Qt::LeftButton);
    const char* const typed[][2] = {{"999999.999999", "-99999.999999"}, {"0.000001", "-0.5"}, {"-1", "123456"}};
    for (const auto& pair : typed)
      Add(w, QString::fromLatin1(pair[0]).replace(u'.', sep), QString::fromLatin1(pair[1]).replace(u'.', sep));
    const QStringList x = Series2XValues, y = Series2YValues;
    QStringList lines;
    for (int i = 0; i < w->Lb_Koord2->count(); ++i) lines << w->Lb_Koord2->item(i)->text();
    ASSERT_EQ(x.size(), 3);
    const QString file = dir.filePath(comma ? "comma.mwd" : "point.mwd");
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Item("M_Speichern")->trigger();
    }
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    ASSERT_TRUE(Series2XValues.isEmpty());
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Item("ffnen1")->trigger();
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    EXPECT_EQ(Series2XValues, x);
    EXPECT_EQ(Series2YValues, y);
    QStringList again;
    for (int i = 0; i < w->Lb_Koord2->count(); ++i) again << w->Lb_Koord2->item(i)->text();
    EXPECT_EQ(again, lines);
    EXPECT_EQ(x.first(), "999999" + sep + "999999");
    delete Form179.data();
  }
}

TEST_F(SeriesWindowTest, PrintsTheSeriesAndTheirResults) {
  RegisterSeriesListingModes();
  TForm179* w = Open();
  w->FillExample(1);
  const auto rows = [w](quint8 mode, const QString& label) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    w->PrintListing(mode);
    EXPECT_EQ(documents.size(), 1u);
    QStringList texts;
    QString title;
    for (const ReportDocument& d : documents)
      for (const ReportPage& page : d.pages)
        for (const PlacedText& t : page.texts) {
          if (t.itemName == label) texts << t.text;
          if (t.itemName == "QRLabel1") title = t.text;
        }
    return std::make_pair(title, texts);
  };
  const auto results = rows(kResults1PrintMode, "QRLabel2");
  EXPECT_EQ(results.first, "Results - Series of measurements 1");
  ASSERT_EQ(results.second.size(), 30);
  EXPECT_EQ(results.second[0], " Series of measurements 1: Results X-Values:");
  const auto series = rows(kSeries1PrintMode, "QRLabel4");
  EXPECT_EQ(series.first, "Series of measurements 1");
  ASSERT_EQ(series.second.size(), 8);
  EXPECT_EQ(series.second[0], " 4.000");
  if (Form7) delete Form7.data();
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(SeriesWindowTest, GraphHandsOverTheSeries) {
  TForm179* w = Open();
  w->FillExample(2);
  ASSERT_TRUE(w->Btn_Graph->isEnabled());
  int shown = 0;
  QStringList handedSlots;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      handedSlots = SlotNumbers;
      EXPECT_EQ(FunctionTermsHandedOver, 0);
    });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(handedSlots, QStringList{"0"});
  EXPECT_TRUE(SlotNumbers.isEmpty());
  if (Form2) delete Form2.data();
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(SeriesWindowTest, EnterInTheLastFieldOfASeriesReturnsToItsFirst) {
  TForm179* w = Open();
  w->Ed_D->setFocus();
  QTest::keyClick(w->Ed_D, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_C);
  EXPECT_TRUE(w->Rb_2->isChecked());
  w->SelectSeries(0);
  w->Ed_B->setFocus();
  QTest::keyClick(w->Ed_B, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_A);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Opens the menu `menuName` of the window's menu bar and chooses its item `itemName`, both by mouse.
void ChooseFromMenu(QWidget* window, const char* menuName, const char* itemName) {
  auto* bar = window->findChild<QMenuBar*>();
  QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
  ASSERT_TRUE(bar && menu) << menuName;
  ClickThroughWindow(bar, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(menu->isVisible()) << menuName;
  QAction* item = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1StringView(itemName)) item = a;
  ASSERT_NE(item, nullptr) << itemName;
  ClickThroughWindow(menu, menu->actionGeometry(item).center());
}

TEST_F(SeriesWindowTest, APairTypedAfterAnExampleIsAddedInEitherSeparator) {
  const struct {
    bool comma;
    const char* x;
    const char* stored;
  } cases[] = {{false, "2.5", "2.500000"}, {true, "2,5", "2,500000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    DecimalComma = c.comma;
    TForm179* w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    testing_support::MessageRecorder messages;
    ChooseFromMenu(w, "Beispiele1", "Beispiel11");
    ASSERT_EQ(w->Lbl_Anz_Pkt->text(), "8");
    ClickThroughWindow(w->Ed_C);
    QTest::keyClicks(w->Ed_C, QString::fromLatin1(c.x));
    ClickThroughWindow(w->Ed_D);
    QTest::keyClicks(w->Ed_D, QStringLiteral("4"));
    ASSERT_TRUE(w->Rb_2->isChecked());
    ClickThroughWindow(w->Btn_Uebernehmen);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
    const QString y = QStringLiteral("4") + DecimalSeparatorChar() + QStringLiteral("000000");
    EXPECT_EQ(Series2XValues, QStringList{QString::fromLatin1(c.stored)});
    EXPECT_EQ(Series2YValues, QStringList{y});
    ASSERT_EQ(w->Lb_Koord2->count(), 1);
    EXPECT_EQ(w->Lb_Koord2->item(0)->text(), "         " + QString::fromLatin1(c.stored) + u'\t' + y);
    EXPECT_EQ(w->Lbl_Anz_Pkt2->text(), "1");
    EXPECT_EQ(Series1XValues.size(), 8);
    delete w;
  }
}

}  // namespace
}  // namespace kv
