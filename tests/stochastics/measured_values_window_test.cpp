/*
 * Drives the statistics window TForm11 the way a user does, with typed keys, clicks and menu
 * items, and checks its lists, result labels, files, printouts and messages. Recorders and hooks
 * stand in for message boxes, file dialogs and the modal graph window, so a test creates them
 * before the step that would open one. What the graph gets travels through globals such as
 * MeasuredValues, HistogramGraph and DemoNumber, which the tests read inside the modal hook while
 * the graph is open. A second, smaller fixture needs no window: it sets the global view scale and
 * paints histograms into an image to probe single pixels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "reports/listing_modes.h"
#include "reports/report_engine.h"
#include "stochastics/statistics/measured_value_plots.h"
#include "stochastics/statistics/measured_values_window.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/real_message_box.h"
#include "support/refused_field.h"
#include "support/shown_text.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

// Gives each test its own program folder, settings, message catalogue and temporary directory. The
// window itself is not created in SetUp, so a test can still change the decimal separator or the
// registrations before it calls Open.
class StatisticsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    // Demonstration 41 is the one the variable class width runs. It has to be available and its
    // panel registered before a window opens; without the panel, Chb_Bedien and the item
    // Beispiel51 are disabled.
    SetDemonstrationAvailable(41, true);
    RegisterPanelWindow(QStringLiteral("TForm292"), PanelWindow{[] {}, [] { return nullptr; }});
    RegisterStatisticsWindow();
    RegisterMeasuredValuePlots();
  }
  void TearDown() override {
    UnregisterPanelWindow(QStringLiteral("TForm292"));
    // Some tests delete the window themselves, so the pointer is tested first. The windows go
    // before the settings are closed, in the reverse order of their making.
    if (Form11) delete Form11.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm11* Open() {
    CreateFormOnce(Form11);
    Form11->show();
    QApplication::setActiveWindow(Form11);
    return Form11.data();
  }
  // Typing a value and pressing Return appends it to the list, with six decimals: "1" is kept as
  // "1.000000".
  static void Type(TForm11* w, const QString& text) {
    testing_support::TypeAndPress(w->Ed_Eingabe, text, Qt::Key_Return);
  }
  // Positions in ResultLabels: 0 smallest, 1 greatest, 2 mean, 3 median, 4 variance, 5 standard
  // deviation, 6 mean error of the mean, 7 geometric mean, 8 harmonic mean, 9 root mean square, 10
  // coefficient of variation. The tests address the results by these numbers, so a reordering
  // breaks them.
  static QString Label(TForm11* w, int i) { return w->ResultLabels[size_t(i)]->text(); }
  QString File(const QString& name) const { return dir_.filePath(name); }
  // A file that cannot be opened gives the same empty array as an empty file, so a check for
  // content also covers a file that was never written.
  static QByteArray Content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(StatisticsWindowTest, EnterAddsAndTheStatisticsAreShown) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  EXPECT_FALSE(w->Btn_Berechnen->isEnabled());
  EXPECT_FALSE(w->ResultLabels[0]->isVisible());
  for (const char* v : {"1", "2", "3"}) Type(w, QString::fromLatin1(v));
  EXPECT_EQ(w->Lbl_Anzahl->text(), "3");
  EXPECT_TRUE(w->Btn_Berechnen->isEnabled());
  // A double click brings a value back for "Replace", which rewrites line and file entry.
  w->Lb_Werte->setCurrentRow(2);
  // Acts on the current row, which is why the row is set first. It puts the value into the input
  // and leaves the list alone; the replacing is done by the button in the next step.
  w->Lb_WerteDblClick();
  EXPECT_EQ(w->Ed_Eingabe->Text().trimmed(), "3.000000");
  testing_support::TypeIntoField(w->Ed_Eingabe, "4", w->Btn_Ersetzen);
  EXPECT_EQ(w->ValueTexts(), (QStringList{"1.000000", "2.000000", "4.000000"}));
  EXPECT_TRUE(w->Lb_Werte->item(2)->text().trimmed().startsWith("4.000000"));
  Type(w, "3");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // Worked for 1, 2, 4 and 3: the squared deviations from 2.5 add up to 5, so the variance is 5 /
  // 3 with n - 1 as divisor, and the mean error is 1.290994449 / 2. The geometric mean is the
  // fourth root of 24, the harmonic one 4 / (1 + 1/2 + 1/4 + 1/3) = 1.92, the root mean square the
  // root of 30 / 4, and the coefficient 1.290994449 / 2.5.
  const char* expected[] = {"1",    "4",           "2.5",         "2.5",  "1.666666667", "1.290994449",
                            "0.6454972244", "2.213363839", "1.92", "2.738612788", "0.5163977795"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Label(w, i), expected[i]) << i;
  EXPECT_TRUE(w->ResultLabels[0]->isVisible());
  // The list has two lines more than there are labels. The mean error, label 6, therefore stands
  // at item 8.
  EXPECT_EQ(w->Lb_Ergebnisse->count(), 13);
  EXPECT_EQ(w->Lb_Ergebnisse->item(8)->text(), "Mean error of mean value:   0.6454972244");
  EXPECT_TRUE(messages.Texts().isEmpty());
  // Editing hides the results again.
  Type(w, "5");
  EXPECT_FALSE(w->ResultLabels[0]->isVisible());
}

// The mean and the median of 1234.567890 and 1234.567891 are 1234.5678905 exactly: ten digits round the tie
// up, as the other results round theirs.
TEST_F(StatisticsWindowTest, ATieOfTheMeanPastItsTenDigitsRoundsUp) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  for (const char* v : {"1234.567890", "1234.567891"}) Type(w, QString::fromLatin1(v));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Label(w, 2), "1234.567891");
  EXPECT_EQ(Label(w, 3), "1234.567891");
  // Both values lie 0.0000005 from the mean. Two squares of 2.5E-13 make 5E-13, divided by n - 1 =
  // 1.
  EXPECT_EQ(Label(w, 4), "5E-13");
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// An input emptied before "&Delete" stays empty: it does not become a 0 that "&Add" would take.
TEST_F(StatisticsWindowTest, DeleteLeavesAnEmptiedInputEmpty) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  for (const char* v : {"1", "2", "3"}) Type(w, QString::fromLatin1(v));
  testing_support::TypeIntoField(w->Ed_Eingabe, QString(), w->Btn_Loeschen);
  EXPECT_EQ(w->Lb_Werte->count(), 2);
  EXPECT_FALSE(w->Ed_Eingabe->Text().contains(QRegularExpression(QStringLiteral("[0-9]"))))
      << w->Ed_Eingabe->Text().toStdString();
  testing_support::ClickThroughWindow(w->Btn_Uebernehmen);
  EXPECT_EQ(w->Lb_Werte->count(), 2);
  // One message for the two clicks: Delete took the last value without a word about the empty
  // field, and the complaint comes from Add alone.
  EXPECT_EQ(messages.Texts(), QStringList{testing_support::InvalidNumberMessage("Measured value", QString())});
  EXPECT_EQ(w->ValueTexts(), (QStringList{"1.000000", "2.000000"}));
}

TEST_F(StatisticsWindowTest, TheThousandAndFirstValueIsRefused) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  QStringList texts;
  for (int i = 0; i < 1000; ++i) texts << QString::number(i % 7 + 1);
  QFile f(File("many.anf"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The lines are joined, not ended, by CR LF, so the last value has no line end and must still be
  // counted to reach 1000.
  f.write(texts.join("\r\n").toLatin1());
  f.close();
  ASSERT_TRUE(w->LoadValuesFile(File("many.anf")));
  EXPECT_EQ(w->Lb_Werte->count(), 1000);
  Type(w, "2");
  // The limit lies between the 1000th value, which the file may bring, and the next one, which is
  // refused with message 63 and leaves the list as it is.
  EXPECT_EQ(messages.Indices(), QList<int>{63});
  EXPECT_EQ(w->Lb_Werte->count(), 1000);
}

TEST_F(StatisticsWindowTest, ZerosAndInvalidResults) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  struct Case {
    QStringList values;
    const char *geometric, *harmonic, *coefficient;
  };
  // Dashes stand for a result that does not exist. 1 and -1 have the mean 0 to divide by and
  // reciprocals that cancel out. 0 and 5 still have a coefficient: 3.535533906 / 2.5 =
  // 1.414213562. For -2 and -8 the harmonic mean is 2 / (-1/2 - 1/8) = -3.2, and the coefficient
  // takes the sign of the mean: 4.242640687 / -5.
  const Case cases[] = {{{"1", "-1"}, "-----------", "-----------", "-----------"},
                        {{"0", "5"}, "-----------", "-----------", "1.414213562"},
                        {{"-2", "-8"}, "-----------", "-3.2", "-0.8485281374"},
                        // Reciprocals of both signs: 3 / (1 - 1 + 1/2) = 6 lies outside the values.
                        {{"1", "-1", "2"}, "-----------", "-----------", "2.291287847"}};
  for (const Case& c : cases) {
    // The window is shared by the cases, so the list is emptied first; otherwise the values of the
    // previous case would enter the results.
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    for (const QString& v : c.values) Type(w, v);
    ASSERT_TRUE(w->Btn_BerechnenClick());
    EXPECT_EQ(Label(w, 7), c.geometric);
    EXPECT_EQ(Label(w, 8), c.harmonic);
    EXPECT_EQ(Label(w, 10), c.coefficient);
  }
  QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
  Type(w, "0");
  Type(w, "0");
  EXPECT_FALSE(w->Btn_BerechnenClick());
  // The recorder has run since the start of the test, so this also shows that the four cases with
  // dashes raised no message. Only the values that are all zero make the calculation fail, with
  // message 78.
  EXPECT_EQ(messages.Indices(), QList<int>{78});
}

TEST_F(StatisticsWindowTest, FirstGraphicalExampleHandsOverItsClasses) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  int shown = 0;
  MeasuredValueSet set;
  // The 9 is a marker: the graph is expected to run with the demonstration number 0, and a start
  // value of 0 could not tell that from a hook that was not called.
  quint8 normal = 0, view = 0, demo = 9;
  {
    // The globals hold the example only while the graph window is open, so they are copied here.
    // After the return HistogramGraph and NormalCurveShown are back at 0, as the checks further
    // down require.
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      set = MeasuredValues;
      normal = NormalCurveShown;
      view = ExampleViewRange;
      demo = DemoNumber;
      EXPECT_EQ(HistogramGraph, 1);
      EXPECT_NEAR(HistogramMean, 1.457, 1e-12);
      EXPECT_NEAR(HistogramStdDev, 0.6791697546, 1e-9);
    });
    w->RunGraphicalExample(1, w->Item("Beispiel31"));
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(set.classCounts, (QList<int>{1, 2, 4, 2, 0, 1}));
  EXPECT_NEAR(set.classBounds.last(), 3.15, 1e-12);
  EXPECT_EQ(normal, 1);
  EXPECT_EQ(view, 1);
  EXPECT_EQ(demo, 0);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_FALSE(w->Chb_Bedien->isChecked());
  EXPECT_EQ(Label(w, 2), "1.457");
  EXPECT_EQ(Label(w, 10), "0.4661425907");
  EXPECT_EQ(HistogramGraph, 0);
  EXPECT_EQ(NormalCurveShown, 0);

  // The variable width runs demonstration 41 and hands it the values.
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      demo = DemoNumber;
      set = MeasuredValues;
    });
    w->RunVariableWidthExample(w->Item("Beispiel51"));
  }
  EXPECT_EQ(demo, 41);
  EXPECT_EQ(set.values.size(), 10);
  // The two check boxes have changed places: the fixed-width example ticks Chb_Werte and clears
  // Chb_Bedien, the variable width does the opposite.
  EXPECT_TRUE(w->Chb_Bedien->isChecked());
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

TEST_F(StatisticsWindowTest, TheVariableWidthNeedsItsPanel) {
  // This must come before Open, since the window is expected to come up with the choice already
  // disabled. TearDown unregisters the same name again, so doing it twice has to be harmless.
  UnregisterPanelWindow(QStringLiteral("TForm292"));
  TForm11* w = Open();
  EXPECT_FALSE(w->Chb_Bedien->isEnabled());
  EXPECT_FALSE(w->Chb_Bedien->isChecked());
  EXPECT_FALSE(w->Item("Beispiel51")->isEnabled());
}

// A value or class width typed with a key its mask has no place for shows another number: Add and Graph
// refuse it with the field's rule instead of taking that number.
TEST_F(StatisticsWindowTest, AValueTheMaskChangedIsRefused) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  w->RunNumericExample(2);
  const QStringList values = w->ValueTexts();
  int shown = 0;
  // Counts the graph windows that open. The count stays at 0 because a refused class width must
  // stop the command before the graph.
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  const struct {
    bool width;
    const char *typed, *message;
  } cases[] = {{false, "1E3", "'1E3' does not fit the field Measured value: it takes numbers without an exponent."},
               {false, "5-3", "'5-3' does not fit the field Measured value: it takes a sign only in front of the number."},
               {true, "-2", "'-2' does not fit the field Class width: it takes numbers without a sign."},
               {true, "1E1", "'1E1' does not fit the field Class width: it takes numbers without an exponent."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    testing_support::ActivateWindow(w);
    MaskEdit* field = c.width ? w->Ed_Klasse : w->Ed_Eingabe;
    testing_support::TypeIntoField(field, QString::fromLatin1(c.typed), c.width ? w->Btn_Graph : w->Btn_Uebernehmen);
    // An ASSERT, because the next line reads the first message and an empty list has none.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(w->ValueTexts(), values);
    EXPECT_EQ(shown, 0);
  }
}

// A field without a number, taken by Return, Add, Replace or Graph, is refused by its name and what it holds.
TEST_F(StatisticsWindowTest, AFieldWithoutANumberIsRefusedByItsName) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  w->RunNumericExample(2);
  const QStringList values = w->ValueTexts();
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  enum How { Return, Add, Replace, Graph };
  const struct {
    How how;
    const char* typed;
    QString message;
  } cases[] = {{Return, "", testing_support::InvalidNumberMessage("Measured value", QString())},
               {Return, "-", testing_support::InvalidNumberMessage("Measured value", "-")},
               {Add, "-", testing_support::InvalidNumberMessage("Measured value", "-")},
               {Replace, "", testing_support::InvalidNumberMessage("Measured value", QString())},
               {Graph, "", testing_support::InvalidNumberMessage("Class width", QString())}};
  for (const auto& c : cases) {
    // The enumerator is printed as its number, so a trace of 2 '' means Replace with an empty
    // field.
    SCOPED_TRACE(testing::Message() << c.how << " '" << c.typed << "'");
    messages.Clear();
    testing_support::ActivateWindow(w);
    MaskEdit* field = c.how == Graph ? w->Ed_Klasse : w->Ed_Eingabe;
    // Replace needs a chosen row. With one set, the refusal can come from the empty field and not
    // from a missing selection.
    if (c.how == Replace) w->Lb_Werte->setCurrentRow(1);
    if (c.how == Return)
      testing_support::TypeAndPress(field, QString::fromLatin1(c.typed), Qt::Key_Return);
    else
      testing_support::TypeIntoField(field, QString::fromLatin1(c.typed),
                                     c.how == Graph ? w->Btn_Graph : c.how == Add ? w->Btn_Uebernehmen : w->Btn_Ersetzen);
    EXPECT_EQ(messages.Texts(), QStringList{c.message});
    testing_support::ExpectRefusedField(field);
    EXPECT_EQ(w->ValueTexts(), values);
    EXPECT_EQ(shown, 0);
  }
}

TEST_F(StatisticsWindowTest, AClassWidthThatIsNoPositiveNumberOpensNoGraph) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  w->RunNumericExample(2);
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  // The mask accepts 0 as a number, so this refusal is a rule of its own, apart from the ones for
  // signs, exponents and empty fields.
  testing_support::TypeIntoField(w->Ed_Klasse, "0", w->Btn_Graph);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0], "The class width must be greater than 0 !");
  w->Chb_Bedien->setChecked(false);
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Klasse, "1", w->Btn_Graph);
  EXPECT_EQ(shown, 1);
  // The example holds 1.0, 1.2, 1.1, 1.3 and 1.5. The first class starts half a width below the
  // smallest value, at 0.5, and ends at 1.5; the value 1.5 lies on that bound and goes into the
  // second class, which gives 4 and 1.
  EXPECT_EQ(MeasuredValues.classCounts, (QList<int>{4, 1}));
}

// Values on class bounds go into the class above, decided on the typed decimals: 0.15 and 0.25 lie on the
// bounds 0.05 + 0.1 and 0.05 + 0.2 of the width 0.1, which sum to 0.15000000000000002 and 0.25 in binary.
TEST_F(StatisticsWindowTest, AValueOnAClassBoundCountsInTheClassAbove) {
  testing_support::MessageRecorder messages;
  TForm11* w = Open();
  for (const char* v : {"0.1", "0.15", "0.2", "0.25", "0.3"}) Type(w, QString::fromLatin1(v));
  w->Chb_Bedien->setChecked(false);
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Klasse, "0.1", w->Btn_Graph);
  EXPECT_EQ(shown, 1);
  // The classes are 0.05 to 0.15 with 0.1, 0.15 to 0.25 with 0.15 and 0.2, and 0.25 to 0.35 with
  // 0.25 and 0.3. A comparison with the binary sum would leave 0.15 in the first class and give 2,
  // 1, 2.
  EXPECT_EQ(MeasuredValues.classCounts, (QList<int>{1, 2, 2}));
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(StatisticsWindowTest, AnsweringNoKeepsTheFileAndRecentFilesFollowTheOpenings) {
  testing_support::MessageRecorder messages(MrNo);
  TForm11* w = Open();
  w->RunNumericExample(2);
  const QString a = File("a.anf");
  {
    testing_support::ScopedFileDialogHook dialogs({a});
    w->Speichernunter1Click();
  }
  const QByteArray saved = Content(a);
  EXPECT_EQ(saved, "1.000000\r\n1.200000\r\n1.100000\r\n1.300000\r\n1.500000\r\n");
  // The extra value makes the list differ from its file, so the next Open has something to ask
  // about.
  Type(w, "7");
  {
    testing_support::ScopedFileDialogHook dialogs({a});
    w->ffnen1Click();
  }
  // Message 143 is the question for values that have a file. Values without one get message 144,
  // as the tests of the examples show.
  EXPECT_EQ(messages.Indices(), QList<int>{143});
  EXPECT_EQ(Content(a), saved);
  EXPECT_EQ(w->Lb_Werte->count(), 5);

  // A file with a line that is no number leaves the window as it was.
  QFile bad(File("bad.anf"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("1\r\nx\r\n");
  bad.close();
  // The first line of the file is a good number, yet the count stays at 5: nothing of a file is
  // taken over until all its lines have been read as numbers.
  EXPECT_FALSE(w->LoadValuesFile(File("bad.anf")));
  EXPECT_EQ(w->Lb_Werte->count(), 5);

  for (const char* name : {"b.anf", "c.anf", "d.anf", "e.anf"}) {
    QFile f(File(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2\r\n");
    f.close();
    testing_support::ScopedFileDialogHook dialogs({File(QString::fromLatin1(name))});
    w->ffnen1Click();
  }
  // The newest opening comes first and the list holds four names. The file a.anf, opened before
  // these four, has dropped out.
  EXPECT_EQ(w->RecentFileNames(), (QStringList{File("e.anf"), File("d.anf"), File("c.anf"), File("b.anf")}));
  EXPECT_TRUE(w->Item("M_Neu")->isEnabled());
  w->close();
  CreateFormOnce(Form11);
  // The list must outlast the window: it is read again here after the window was closed and the
  // form asked for once more.
  EXPECT_EQ(Form11->RecentFileNames().first(), File("e.anf"));
}

// Values at the edges of the input mask (the longest value, negatives, the smallest decimal), typed,
// saved through Save as and opened again through Open: the same values and list lines in both locales.
TEST_F(StatisticsWindowTest, TypedValuesAtTheMasksEdgesOpenAgainAsSaved) {
  testing_support::MessageRecorder messages(MrNo);
  for (const bool comma : {false, true}) {
    // Set before Open, so that the new window is built with this separator. SetUp puts it back to
    // the point for the next test.
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    TForm11* w = Open();
    for (const char* typed : {"99999999.999999", "-9999999.999999", "0.000001", "-0.5", "0"})
      Type(w, QString::fromLatin1(typed).replace(u'.', sep));
    const QStringList values = w->ValueTexts();
    QStringList lines;
    for (int i = 0; i < w->Lb_Werte->count(); ++i) lines << w->Lb_Werte->item(i)->text();
    ASSERT_EQ(values.size(), 5);
    const QString file = File(comma ? "comma.anf" : "point.anf");
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Speichernunter1Click();
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    // Emptying the list makes sure that the values compared below come from the file and are not
    // the typed ones still standing there.
    QTest::mouseClick(w->Btn_Alles_Loesch, Qt::LeftButton);
    ASSERT_EQ(w->Lb_Werte->count(), 0);
    messages.Clear();
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->ffnen1Click();
    }
    EXPECT_EQ(messages.Indices(), QList<int>{143});  // "No" to saving the emptied list
    messages.Clear();
    EXPECT_EQ(w->ValueTexts(), values);
    QStringList again;
    for (int i = 0; i < w->Lb_Werte->count(); ++i) again << w->Lb_Werte->item(i)->text();
    EXPECT_EQ(again, lines);
    EXPECT_EQ(values.first(), "99999999" + sep + "999999");
    // Removes the window of this round, so that the next Open builds one for the other separator.
    // The pointer w is not valid after this.
    delete Form11.data();
  }
}

// A listed value the input mask has no room for (12345678901234567 from a file, listed with its 17 integer
// digits), brought back with a double click, shows in the input without the mask instead of the value
// brought back before; Replace writes it back as listed, and the input gets its mask again.
TEST_F(StatisticsWindowTest, AListedValueTooWideForTheInputIsBroughtBackWhole) {
  testing_support::MessageRecorder messages;
  const QString file = File("wide.anf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0.5\r\n12345678901234567\r\n");
  }
  TForm11* w = Open();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->ffnen1Click();
  }
  ASSERT_EQ(w->Lb_Werte->count(), 2);
  const QString listed = w->Lb_Werte->item(1)->text();
  const QString wide = listed.mid(listed.indexOf(u' ')).trimmed();
  // The value passes through a double. Above 2^53 = 9007199254740992 doubles are 2 apart, so
  // 12345678901234567 falls between two of them and becomes 12345678901234568.
  ASSERT_EQ(wide, "12345678901234568.000000");
  // Sends the clicks to the window at the row's place on the screen, so they take the same way as
  // a user's mouse. The row is picked with a single click before the double click.
  const auto bringBack = [w](int row) {
    const QPoint at = w->Lb_Werte->viewport()->mapTo(w, w->Lb_Werte->visualItemRect(w->Lb_Werte->item(row)).center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
  };
  // Row 0 goes first to put 0.5 into the input. If the wide value then failed to show, this older
  // one would still stand there and the check on row 1 would catch it.
  bringBack(0);
  EXPECT_EQ(StripBlanks(w->Ed_Eingabe->Text()), "0.500000");
  bringBack(1);
  EXPECT_EQ(StripBlanks(w->Ed_Eingabe->Text()), wide);
  testing_support::ClickThroughWindow(w->Btn_Ersetzen);
  EXPECT_EQ(w->Lb_Werte->item(1)->text(), listed);
  // The row that was not replaced keeps the text of the file, "0.5", although the list shows it
  // with six decimals.
  EXPECT_EQ(w->ValueTexts().value(0), "0.5");
  EXPECT_TRUE(w->Ed_Eingabe->IsMasked());
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
}

// The centred title of the printed values ends before the date and time in the page's right corner.
TEST_F(StatisticsWindowTest, ThePrintedValuesTitleLeavesRoomForTheDate) {
  TForm11* w = Open();
  w->RunNumericExample(2);
  const std::vector<ReportDocument> documents =
      testing_support::PreviewedDocuments(w->Item(QStringLiteral("Kennzahlendrucken1")));
  ASSERT_FALSE(documents.empty());
  const ReportPage& page = documents.front().pages.at(0);
  const PlacedText* title = page.Find("QRLabel1");
  ASSERT_TRUE(title);
  const int width = QFontMetrics(title->font).horizontalAdvance(title->text);
  // The title is centred in a rectangle that may be wider than its text, so its right end is the
  // centre plus half the measured text width, not the edge of the rectangle.
  const int titleRight = title->rect.center().x() + width / 2;
  int corner = 0;
  // Looks for the leftmost text that shares the title's height on the page and starts to the right
  // of its centre. A right-aligned text begins at its right edge minus its width. A corner still
  // at 0 means that no such text was found.
  for (const PlacedText& t : page.texts)
    if (t.rect.top() < title->rect.bottom() && t.rect.bottom() > title->rect.top() && t.itemName != title->itemName &&
        !t.text.trimmed().isEmpty() && t.rect.left() > title->rect.center().x()) {
      const int left = t.alignment == ReportAlignment::Right
                           ? t.rect.right() - QFontMetrics(t.font).horizontalAdvance(t.text)
                           : t.rect.left();
      corner = corner == 0 ? left : std::min(corner, left);
    }
  ASSERT_GT(corner, 0) << "no date beside the title";
  EXPECT_LT(titleRight, corner) << title->text.toStdString();
}

TEST_F(StatisticsWindowTest, ListingModesPrintValuesAndResults) {
  TForm11* w = Open();
  w->RunNumericExample(2);
  const ListingMode* values = FindListingMode(kValuesPrintMode);
  const ListingMode* results = FindListingMode(kStatisticsResultsPrintMode);
  ASSERT_TRUE(values && results);
  EXPECT_EQ(values->rowCount(), 5);
  EXPECT_EQ(values->title(), "Statistical analysis - measured values");
  QString text;
  // Rows count from 1 here: the example starts with 1.0 and 1.2, and row 2 gives the second of
  // them.
  values->cells.at("QRLabel2")(2, text);
  EXPECT_EQ(text, " 1.200000");
  EXPECT_EQ(results->rowCount(), 13);
  results->cells.at("QRLabel2")(1, text);
  EXPECT_EQ(text, " Number of values:      5");
}

// ---- Pictures ----------------------------------------------------------------------------------------

class HistogramPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {ViewXL, ViewXR, ViewYU, ViewYO, ScaleX, ScaleY, OriginX, OriginY};
    ViewXL = ViewYU = -5;
    ViewXR = ViewYO = 5;
    ScaleX = ScaleY = 0.05;
    OriginX = OriginY = 100;
    ScreenOffsetY = 0;
    image_ = QImage(200, 200, QImage::Format_RGB32);
    image_.fill(Qt::white);
    FillColours[26] = 255;  // red bars
  }
  // The names must stand in the same order as in SetUp. The tuple holds eight doubles, so the
  // compiler would not notice a swapped pair.
  void TearDown() override { std::tie(ViewXL, ViewXR, ViewYU, ViewYO, ScaleX, ScaleY, OriginX, OriginY) = saved_; }
  // Turns graph units into a pixel, with y pointing upwards: (1.5, 1.5) becomes column 100 + 30 =
  // 130 and row 100 - 30 = 70.
  QRgb At(double x, double y) const { return image_.pixel(int(x / ScaleX + OriginX), int(OriginY - y / ScaleY)); }
  bool BlackAt(int x, int y) const { return image_.pixel(x, y) == qRgb(0, 0, 0); }
  std::tuple<double, double, double, double, double, double, double, double> saved_;
  QImage image_;
};

TEST_F(HistogramPictureTest, OneClassOneBarAndThreeMarks) {
  HistogramPicture p;
  p.start = -1;
  p.upperBounds = {1};
  p.counts = {3};
  p.mean = 0;
  p.stdDev = 2;  // a variance of 4
  {
    // The canvas lives in a block of its own, so painting has ended before the pixels are read.
    Canvas canvas(&image_);
    PaintHistogram(canvas, p);
  }
  // The bar spans -1 to 1 and is 3 high. The three probes lie inside it, above its top and to the
  // right of its edge.
  EXPECT_EQ(At(0, 1.5), qRgb(255, 0, 0));
  EXPECT_EQ(At(0, 3.5), qRgb(255, 255, 255));
  EXPECT_EQ(At(1.5, 1.5), qRgb(255, 255, 255));
  // The marks stand under the axis at μ and two units either side.
  for (double x : {-2.0, 0.0, 2.0}) EXPECT_TRUE(BlackAt(int(x / ScaleX + OriginX), 105)) << x;
  // The marks stand at columns 60, 100 and 140. Column 120, the edge of the bar, must be free,
  // which shows that the distance comes from the deviation of 2 and not from the class.
  EXPECT_FALSE(BlackAt(int(1.0 / ScaleX + OriginX), 105));
}

TEST_F(HistogramPictureTest, NormalCurveInExpectedCounts) {
  // Ten values in classes of 0.5 with mean 0 and variance 1: 10 × 0.5 × φ(0) at the mean.
  EXPECT_NEAR(*NormalCurveCount(0, 10, 0.5, 0, 1), 5 / std::sqrt(2 * 3.14159265358979), 1e-12);
  // A variance of 0 has no curve, so the result is empty; a caller has to test it before reading
  // the value.
  EXPECT_FALSE(NormalCurveCount(0, 10, 0.5, 0, 0));
}

// A class width that would give more than 10000 classes is widened for the graph; the legend names the
// width the bars have, not the typed one (0 and 99999999 in classes of 0.001 would be 1E11 classes).
TEST_F(StatisticsWindowTest, LegendNamesAWidenedClassWidthAsDrawn) {
  TForm11* w = Open();
  w->Chb_Werte->setChecked(false);
  w->Chb_Normalverteil->setChecked(false);
  w->Chb_Bedien->setChecked(false);
  for (const char* v : {"0", "99999999"}) Type(w, QString::fromLatin1(v));
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  struct Case {
    const char* width;
    const char* legend;
    int classes;  // at most
  };
  const Case cases[] = {{"0.001", "Class width = 10000.5 (widened)", 10000}};
  for (const Case& c : cases) {
    testing_support::ActivateWindow(w);
    // The click goes to the other input instead of the Graph button, since the graph is started
    // further down by a direct call under the hook.
    testing_support::TypeIntoField(w->Ed_Klasse, QString::fromLatin1(c.width), w->Ed_Eingabe);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    MeasuredValueSet set;
    {
      // The legend is painted inside the hook because the widened classes are set up for the graph
      // and have to be read while it is open.
      testing_support::ScopedModalHook hook([&](QWidget*) {
        set = MeasuredValues;
        Canvas canvas(&image);
        canvas.Font = font;
        PaintLegend(canvas);
      });
      w->Btn_GraphClick(false);
    }
    EXPECT_LE(set.classCounts.size(), c.classes) << c.width;
    ASSERT_GE(set.classBounds.size(), 2);
    // With 10000.5 as width the first class starts at -5000.25, and 10000 classes reach up to
    // 99999999.75, just past the greatest value.
    EXPECT_NEAR(set.classBounds[1] - set.classBounds[0], 10000.5, 1e-6);
    // The search area of 3 by 3 pixels lets the text lie one pixel off its expected place in
    // either direction.
    EXPECT_TRUE(testing_support::ShowsText(image, QRect(kLegendTextX - 1, LegendTextY(0) - 1, 3, 3),
                                           QString::fromLatin1(c.legend), font, 0, clWhite))
        << c.width;
  }
}

TEST_F(StatisticsWindowTest, LegendNamesWidthCountAndResults) {
  TForm11* w = Open();
  w->Chb_Werte->setChecked(true);
  w->Chb_Normalverteil->setChecked(false);
  w->RunNumericExample(1);
  QImage image(600, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  // No graph window is opened here, so the flag that a graph sets is set by hand and cleared at
  // the end. The EXPECT checks in between do not leave the test, so the clearing is reached.
  HistogramGraph = 1;
  {
    Canvas canvas(&image);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  const auto shows = [&](int row, const QString& text) {
    return testing_support::ShowsText(image, QRect(kLegendTextX - 1, LegendTextY(row) - 1, 3, 3), text, font, 0,
                                      clWhite);
  };
  EXPECT_TRUE(shows(0, "Class width = 0.5"));
  EXPECT_TRUE(shows(1, "Count of values:: 10"));
  EXPECT_TRUE(shows(4, "Mean m: 1.457"));
  EXPECT_TRUE(shows(12, "Mean error of mean value: 0.2147723342"));
  // With the variable class width the demonstration writes its own texts.
  image.fill(Qt::white);
  w->Chb_Bedien->setChecked(true);
  {
    Canvas canvas(&image);
    PaintLegend(canvas);
  }
  QImage white(image.size(), image.format());
  white.fill(Qt::white);
  EXPECT_EQ(image, white);
  HistogramGraph = 0;
}

// Values that agree in most of their digits: the statistics keep the digits in which they differ.
// References from exact fractions (mpmath for the roots).
TEST_F(StatisticsWindowTest, CloseValuesKeepTheDigitsOfTheirDifferences) {
  struct Case {
    QStringList typed;
    const char* variance;
    const char* deviation;
    const char* meanError;
    const char* coefficient;
  };
  // For the first case the deviations are -1E-6, 0 and 1E-6, so the variance is 2E-12 / 2 = 1E-12.
  // The squares of such values are near 1E16, where doubles are 2 apart, so a difference of sums
  // of squares would lose it completely. The third case has a negative mean and with it a negative
  // coefficient.
  const Case cases[] = {
      {{"99999999.000001", "99999999.000002", "99999999.000003"}, "1E-12", "1E-6", "5.773502692E-7",
       "1.00000001E-14"},
      {{"1000000.123", "1000000.124", "1000000.126", "1000000.127"}, "3.333333333E-6", "0.001825741858",
       "0.0009128709292", "1.82574163E-9"},
      {{"-4444444.4444", "-4444444.4445"}, "5E-9", "0.00007071067812", "0.00005", "-1.590990258E-11"},
  };
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    TForm11* w = Open();
    for (const QString& v : c.typed) Type(w, v);
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(Label(w, 4), c.variance) << c.typed.join(' ').toStdString();
    EXPECT_EQ(Label(w, 5), c.deviation) << c.typed.join(' ').toStdString();
    EXPECT_EQ(Label(w, 6), c.meanError) << c.typed.join(' ').toStdString();
    EXPECT_EQ(Label(w, 10), c.coefficient) << c.typed.join(' ').toStdString();
    EXPECT_TRUE(messages.Texts().isEmpty());
    // The next case needs an empty list, which it gets from a new window.
    delete Form11.data();
  }
}

// Examples I asks about typed values before it replaces them, as Open and Close do; "Yes" opens the save
// dialog for them.
TEST_F(StatisticsWindowTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  for (const char* item : {"Beispiell11", "Beispiel21"}) {
    testing_support::MessageRecorder messages(MrYes);
    TForm11* w = Open();
    Type(w, "3");
    Type(w, "4");
    const QString file = File(QStringLiteral("typed.anf"));
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      w->Item(item)->trigger();
      // One request means the save dialog alone; the example itself asks for no file.
      EXPECT_EQ(dialogs.Requests().size(), 1) << item;
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << item;
    EXPECT_FALSE(Content(file).isEmpty()) << item;
    EXPECT_GT(w->ValueTexts().size(), 2) << item;
    delete Form11.data();
    // Both rounds use the same name. A file left over from the first would satisfy the content
    // check of the second even if nothing had been saved.
    QFile::remove(file);
  }
}

// "Yes" to saving the typed values followed by a cancelled save dialog keeps the values and the window, on
// Close, Open, New and every example; "Yes" with a saved file and "No" let the command go on.
TEST_F(StatisticsWindowTest, ACancelledSaveKeepsTheTypedValues) {
  testing_support::MessageRecorder messages(MrYes);
  TForm11* w = Open();
  const QString opened = File(QStringLiteral("opened.anf"));
  QFile f(opened);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("2\r\n");
  f.close();
  {
    testing_support::ScopedFileDialogHook dialogs({opened});
    w->ffnen1Click();
  }
  // The window now holds values without a file, although one was opened before. That is why the
  // commands below ask with message 144 and go to the save dialog instead of writing to
  // opened.anf.
  w->Item("Beispiell11")->trigger();  // nothing typed yet: no question; the example has no file
  ASSERT_TRUE(messages.Texts().isEmpty());
  ASSERT_TRUE(w->Item("M_Neu")->isEnabled());
  Type(w, "3");
  const QStringList typed = w->ValueTexts();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Close", [w] { w->findChild<QAction*>("CloseItem")->trigger(); }},
      {"Open", [w] { w->Item("ffnen1")->trigger(); }},
      {"New", [w] { w->Item("M_Neu")->trigger(); }},
      {"Example 2", [w] { w->Item("Beispiel21")->trigger(); }},
      {"Example 1 graphically", [w] { w->Item("Beispiel31")->trigger(); }},
      {"Variable width", [w] { w->Item("Beispiel51")->trigger(); }}};
  for (const auto& [name, command] : commands) {
    messages.Clear();
    {
      // A hook without file names acts as a cancelled dialog. For Open this matters twice: a
      // second request would mean that the command went on to its own dialog after the cancelled
      // save.
      testing_support::ScopedFileDialogHook cancelled;
      command();
      EXPECT_EQ(cancelled.Requests().size(), 1) << name;  // the save dialog only
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << name;
    EXPECT_EQ(w->ValueTexts(), typed) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  // The file opened at the start must not have been written by one of the cancelled saves.
  EXPECT_EQ(Content(opened), "2\r\n");
  // A box left without an answer keeps the values and the window too.
  messages.Clear();
  messages.Answer({MrCancel});
  {
    testing_support::ScopedFileDialogHook none;
    w->findChild<QAction*>("CloseItem")->trigger();
    EXPECT_TRUE(none.Requests().isEmpty());
  }
  EXPECT_EQ(w->ValueTexts(), typed);
  EXPECT_TRUE(w->isVisible());
  // "No" to the question lets the example in.
  messages.Clear();
  messages.Answer({MrNo});
  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  // Five values are those of example 2, so the typed list has been replaced.
  EXPECT_EQ(w->ValueTexts().size(), 5);
  // "Yes" with the save dialog answered writes the typed values and closes the window.
  Type(w, "3");
  const QString saved = File(QStringLiteral("saved.anf"));
  {
    testing_support::ScopedFileDialogHook dialogs({saved});
    w->findChild<QAction*>("CloseItem")->trigger();
  }
  EXPECT_TRUE(Content(saved).endsWith("3.000000\r\n")) << Content(saved).toStdString();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Content(opened), "2\r\n");
}

// Escape or the close button on the real question keeps the typed value and the window, after the Close
// item, the window's own close button and an example alike.
TEST_F(StatisticsWindowTest, EscapeOnTheSaveQuestionKeepsTheTypedValues) {
  using How = testing_support::RealMessageBoxes::How;
  TForm11* w = Open();
  Type(w, "7");
  const QStringList typed = w->ValueTexts();
  ASSERT_EQ(typed.size(), 1);
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Close", [w] { w->findChild<QAction*>("CloseItem")->trigger(); }},
      {"close button", [w] {
         QCloseEvent close;
         // A close event sent to the native window takes the way of the title bar's button and
         // does not pass through the Close item.
         QCoreApplication::sendEvent(w->windowHandle(), &close);
       }},
      {"Example 1", [w] { w->Item("Beispiell11")->trigger(); }}};
  for (const auto& [name, command] : commands) {
    for (const How how : {How::Escape, How::CloseButton}) {
      testing_support::RealMessageBoxes boxes;
      // The answer is arranged before the command, because the command returns only after the box
      // has been closed.
      boxes.Answer(how);
      testing_support::ScopedFileDialogHook none;
      command();
      EXPECT_TRUE(none.Requests().isEmpty()) << name;
      ASSERT_EQ(boxes.Texts().size(), 1) << name;
      EXPECT_EQ(boxes.Texts()[0].trimmed(), "Do you want to save the inputs ?");
      EXPECT_EQ(w->ValueTexts(), typed) << name << " " << int(how);
      EXPECT_TRUE(Form11 && w->isVisible()) << name << " " << int(how);
    }
  }
  // No lets the window go.
  testing_support::RealMessageBoxes boxes;
  boxes.Answer(How::Button, QStringLiteral("&No"));
  w->findChild<QAction*>("CloseItem")->trigger();
  // Either outcome counts as closed: the form may already be deleted, which leaves the pointer
  // null, or still exist but be hidden.
  EXPECT_TRUE(!Form11 || !Form11->isVisible());
}

}  // namespace
}  // namespace kv
