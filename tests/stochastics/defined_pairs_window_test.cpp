#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "stochastics/statistics/defined_pairs_window.h"
#include "stochastics/stochastics_state.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

class DefinedPairsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    if (Form129) delete Form129.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm129* Open() {
    CreateFormOnce(Form129);
    Form129->show();
    QApplication::setActiveWindow(Form129);
    return Form129.data();
  }
  static void Type(MaskEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, text);
  }
  static QString Trimmed(MaskEdit* field) { return field->Text().trimmed(); }
};

TEST_F(DefinedPairsWindowTest, StartsWithPointsAndEmptyFields) {
  TForm129* w = Open();
  EXPECT_EQ(w->windowTitle(), "Defined pairs");
  EXPECT_TRUE(w->Rb[0]->isChecked());
  EXPECT_FALSE(w->Chb_Mittel->isEnabled());
  EXPECT_TRUE(w->Chb_Text->isEnabled());
  for (MaskEdit* field : w->Fields()) {
    EXPECT_TRUE(field->EditMask().isEmpty());
    EXPECT_TRUE(field->Text().isEmpty());
  }
}

TEST_F(DefinedPairsWindowTest, EnterMovesThroughThePairsAndFromY20BackToX1) {
  TForm129* w = Open();
  w->Ed_X[0]->setFocus();
  QTest::keyClick(w->Ed_X[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Y[0]);
  QTest::keyClick(w->Ed_Y[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_X[1]);
  w->Ed_Y[19]->setFocus();
  QTest::keyClick(w->Ed_Y[19], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_X[0]);
}

TEST_F(DefinedPairsWindowTest, DisplayModesSwitchTheOptions) {
  TForm129* w = Open();
  const struct {
    int mode;
    bool designations;
    bool mean;
  } cases[] = {{6, false, false}, {8, true, true}, {10, false, true}, {2, true, false}, {9, true, true}};
  for (const auto& c : cases) {
    w->Rb[size_t(c.mode - 1)]->click();
    EXPECT_EQ(w->DisplayMode(), c.mode);
    EXPECT_EQ(w->Chb_Text->isEnabled(), c.designations) << c.mode;
    EXPECT_EQ(w->Chb_Mittel->isEnabled(), c.mean) << c.mode;
  }
}

TEST_F(DefinedPairsWindowTest, ExampleTwoHandsOverFivePositionVectors) {
  TForm129* w = Open();
  int shown = 0;
  QStringList xs, numbers, handedSlots;
  double mean = 0;
  QString caption;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      xs = DefinedPairXTexts;
      numbers = DefinedPairNumbers;
      mean = DefinedPairMeanY;
      handedSlots = SlotNumbers;
      EXPECT_EQ(EqualScaling, 1);
      EXPECT_EQ(FunctionTermsHandedOver, 0);
    });
    w->RunExample(2, w->Item("Beispiele21"));
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(xs, (QStringList{"12.000", "6.500", "4.000", "12.000", "-6.000"}));
  EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_NEAR(mean, 2.3, 1e-12);
  EXPECT_EQ(handedSlots, QStringList{"1"});
  EXPECT_TRUE(w->Rb[4]->isChecked());
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(DefinedPairXTexts.isEmpty());
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

TEST_F(DefinedPairsWindowTest, ExampleMeansAndModes) {
  TForm129* w = Open();
  const struct {
    int number;
    double mean;
    int mode;
    QStringList slotList;
  } cases[] = {{1, 4.1, 2, {"0"}}, {3, 3.5, 6, {}}};
  for (const auto& c : cases) {
    double mean = 0;
    QStringList handedSlots{"x"};
    {
      testing_support::ScopedModalHook hook([&](QWidget*) {
        mean = DefinedPairMeanY;
        handedSlots = SlotNumbers;
      });
      w->RunExample(c.number, w->Item(QStringLiteral("Beispiele%11").arg(c.number)));
    }
    EXPECT_NEAR(mean, c.mean, 1e-12) << c.number;
    EXPECT_EQ(w->DisplayMode(), c.mode);
    EXPECT_EQ(handedSlots, c.slotList) << c.number;
  }
}

TEST_F(DefinedPairsWindowTest, IncompletePairsAndNoPairsAreRefused) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  Type(w->Ed_X[2], "3");
  QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_TRUE(messages.Texts()[0].contains("at least 1 pair of values is necessary"));
  EXPECT_TRUE(messages.Texts()[1].contains("pairs of values are not defined exactly"));
  EXPECT_TRUE(messages.Texts()[1].endsWith("\nY3 is empty, X3 is not.")) << messages.Texts()[1].toStdString();
  testing_support::ExpectRefusedField(w->Ed_Y[2]);
}

// A field without a number is refused by its name and what it holds, and gets the focus.
TEST_F(DefinedPairsWindowTest, AFieldWithoutANumberIsRefusedByItsName) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  const struct {
    int field;
    const char* typed;
    QString message;
  } cases[] = {{0, "-", testing_support::InvalidNumberMessage("X1", "-")},
               {3, "-", testing_support::InvalidNumberMessage("Y2", "-")},
               {3, "+", testing_support::InvalidNumberMessage("Y2", "+")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    messages.Clear();
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    testing_support::ActivateWindow(w);
    const QList<MaskEdit*> fields = {w->Ed_X[0], w->Ed_Y[0], w->Ed_X[1], w->Ed_Y[1]};
    for (int i = 0; i < fields.size(); ++i)
      testing_support::TypeIntoField(fields[i], i == c.field ? QString::fromLatin1(c.typed) : QStringLiteral("2"),
                                     i + 1 < fields.size() ? static_cast<QWidget*>(fields[i + 1]) : w->Btn_Graph);
    EXPECT_EQ(messages.Texts(), QStringList{c.message});
    testing_support::ExpectRefusedField(fields[c.field]);
    EXPECT_EQ(shown, 0);
  }
}

// A pair typed with a key its mask has no place for shows another number: Graph and Save name what was
// typed instead of drawing or writing that number.
TEST_F(DefinedPairsWindowTest, APairTheMaskChangedIsRefused) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  testing_support::ScopedFileDialogHook dialogs;  // a save dialog would be cancelled
  Type(w->Ed_X[0], "1E2");
  Type(w->Ed_Y[0], "2");
  for (const auto& press : std::vector<std::function<void()>>{[w] { QTest::mouseClick(w->Btn_Graph, Qt::LeftButton); },
                                                              [w] { w->Speichern1Click(); }}) {
    messages.Clear();
    press();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("'1E2' does not fit the field X1: it takes numbers without an exponent."));
  }
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(dialogs.Requests().isEmpty());
}

TEST_F(DefinedPairsWindowTest, PairsTwoAndSevenAreDrawnWithTheirNumbers) {
  TForm129* w = Open();
  Type(w->Ed_X[1], "1");
  Type(w->Ed_Y[1], "2");
  Type(w->Ed_X[6], "-3");
  Type(w->Ed_Y[6], "4");
  QStringList numbers, ys;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      numbers = DefinedPairNumbers;
      ys = DefinedPairYTexts;
    });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  EXPECT_EQ(numbers, (QStringList{"2", "7"}));
  EXPECT_EQ(ys, (QStringList{"2.000", "4.000"}));
}

TEST_F(DefinedPairsWindowTest, SaveDeleteOpenAndABadFile) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  Type(w->Ed_X[0], "1.5");
  Type(w->Ed_Y[0], "-2");
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);  // leaves Y1 aligned
  Type(w->Ed_X[0], "1.5");
  Type(w->Ed_Y[0], "-2");
  w->Ed_X[1]->setFocus();
  QTemporaryDir dir;
  const QString file = dir.filePath("pairs.paa");
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Speichern1Click();
  }
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = saved.readAll().split('\n');
  saved.close();
  ASSERT_GE(lines.size(), 40);
  EXPECT_EQ(lines[0].trimmed(), "1.500");
  EXPECT_EQ(lines[1].trimmed(), "-2.000");
  for (int i = 2; i < 40; ++i) EXPECT_EQ(lines[i], " \r") << i;

  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_TRUE(w->Ed_X[0]->Text().isEmpty());
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->ffnen1Click();
  }
  EXPECT_EQ(Trimmed(w->Ed_X[0]), "1.500");
  EXPECT_EQ(Trimmed(w->Ed_Y[0]), "-2.000");
  for (int k = 1; k < 20; ++k) {
    EXPECT_TRUE(w->Ed_X[size_t(k)]->Text().isEmpty()) << k;
    EXPECT_TRUE(w->Ed_Y[size_t(k)]->Text().isEmpty()) << k;
  }
  EXPECT_TRUE(messages.Texts().isEmpty());

  const QString bad = dir.filePath("bad.paa");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("7\r\nabc\r\n");
  f.close();
  {
    testing_support::ScopedFileDialogHook dialogs({bad});
    w->ffnen1Click();
  }
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("Error in input format"));
  EXPECT_EQ(Trimmed(w->Ed_X[0]), "1.500");
}

// A name with a point of its own ("pairs 2.0") is saved with the file ending, so that Open lists it, and
// opens again as saved.
TEST_F(DefinedPairsWindowTest, ANameWithAPointIsSavedWithTheEndingAndOpensAgain) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  Type(w->Ed_X[0], "-99.5");
  Type(w->Ed_Y[0], "12");
  w->Ed_X[1]->setFocus();
  QTemporaryDir dir;
  {
    testing_support::ScopedFileDialogHook dialogs({dir.filePath("pairs 2.0")});
    w->Speichern1Click();
  }
  const QString saved = dir.filePath("pairs 2.0.paa");
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_FALSE(QFile::exists(dir.filePath("pairs 2.0")));
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  {
    testing_support::ScopedFileDialogHook dialogs({saved});
    w->ffnen1Click();
  }
  EXPECT_EQ(Trimmed(w->Ed_X[0]), "-99.500");
  EXPECT_EQ(Trimmed(w->Ed_Y[0]), "12.000");
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
}

// A value of a pair file is rounded into its field's mask, or the file is refused with message 116 and
// the pairs shown stay; what Open puts into the fields, Save writes so that it opens the same again and
// saves to the same bytes.
TEST_F(DefinedPairsWindowTest, FileValuesAreRoundedIntoTheFieldsOrTheFileIsRefused) {
  struct Case {
    const char* line;   // x of the first pair in the file
    const char* shown;  // what its field then shows ("." the locale's separator), nullptr: refused
  };
  const Case cases[] = {
      {"1234567", nullptr},        {"1E-5", "0.000"},     {"5,06382315", "5.064"},
      {"999999.9994", "999999.999"}, {"-99999.9996", nullptr}, {"2.5E2", "250.000"},
      {"0.0005", "0.000"},           {"-0.0015", "-0.002"},    {"1e300", nullptr},
  };
  testing_support::MessageRecorder messages(MrNo);  // "No" to saving the typed pairs first
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    TForm129* w = Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + (comma ? " comma" : " point"));
      QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
      Type(w->Ed_X[0], "7");
      Type(w->Ed_Y[0], "3");
      Type(w->Ed_X[1], "1");
      w->Ed_Y[1]->setFocus();
      Put("Files/damaged.paa", QByteArray(c.line) + "\r\n4\r\n");
      messages.Clear();
      testing_support::ScopedFileDialogHook dialogs({Home("Files/damaged.paa")});
      w->Item("ffnen1")->trigger();
      if (!c.shown) {
        EXPECT_EQ(messages.Indices(), QList<int>({144, 116}));
        EXPECT_EQ(Trimmed(w->Ed_X[0]), "7" + sep + "000");
        EXPECT_EQ(Trimmed(w->Ed_Y[0]), "3" + sep + "000");
        EXPECT_EQ(Trimmed(w->Ed_X[1]), "1" + sep + "000");
        continue;
      }
      EXPECT_EQ(messages.Indices(), QList<int>({144}));
      messages.Clear();
      EXPECT_EQ(Trimmed(w->Ed_X[0]), QString::fromLatin1(c.shown).replace(u'.', sep));
      EXPECT_EQ(Trimmed(w->Ed_Y[0]), "4" + sep + "000");
      EXPECT_TRUE(w->Ed_X[1]->Text().isEmpty());
      QFile::remove(Home("Files/saved.paa"));
      QFile::remove(Home("Files/again.paa"));
      dialogs.Answer({Home("Files/saved.paa")});
      w->Item("Speichern1")->trigger();
      QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
      dialogs.Answer({Home("Files/saved.paa")});
      w->Item("ffnen1")->trigger();
      EXPECT_EQ(Trimmed(w->Ed_X[0]), QString::fromLatin1(c.shown).replace(u'.', sep));
      EXPECT_EQ(Trimmed(w->Ed_Y[0]), "4" + sep + "000");
      dialogs.Answer({Home("Files/again.paa")});
      w->Item("Speichern1")->trigger();
      EXPECT_TRUE(messages.Requests().isEmpty());
      EXPECT_EQ(Bytes("Files/again.paa"), Bytes("Files/saved.paa"));
    }
    delete Form129.data();
  }
}

// A field holding a sign alone is refused at Save with its name and the rule, before a file is chosen,
// and nothing is written; a file that earlier versions saved with such a field ("-.") opens with the
// valid pairs and that field left empty, and says so.
TEST_F(DefinedPairsWindowTest, ALoneSignIsRefusedAtSaveAndOldFilesWithOneStillOpen) {
  testing_support::MessageRecorder messages;
  TForm129* w = Open();
  Type(w->Ed_X[0], "1");
  Type(w->Ed_Y[0], "2");
  Type(w->Ed_X[1], "-");
  Type(w->Ed_Y[1], "-");
  w->Ed_X[2]->setFocus();
  {
    testing_support::ScopedFileDialogHook dialogs({Home("Files/signs.paa")});
    w->Item("Speichern1")->trigger();
    EXPECT_TRUE(dialogs.Requests().isEmpty());
  }
  EXPECT_FALSE(QFile::exists(Home("Files/signs.paa")));
  ASSERT_EQ(messages.Texts().size(), 1);
  // It quotes what was typed, without the separator the mask shows.
  EXPECT_TRUE(messages.Texts()[0].startsWith("The field X2 holds \"-\", which is no number a pair field can "
                                              "hold, so the pairs were not saved.\n"))
      << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].contains("at most 6 digits before the separator (5 after a minus sign) and 3 "
                                           "decimals, or nothing"));
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_X[1]);

  QByteArray old = "1.000\r\n2.000\r\n-.\r\n-.\r\n";
  for (int i = 4; i < 40; ++i) old += " \r\n";
  Put("Files/old.paa", old);
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  messages.Clear();
  {
    testing_support::ScopedFileDialogHook dialogs({Home("Files/old.paa")});
    w->Item("ffnen1")->trigger();
  }
  EXPECT_EQ(messages.Texts(),
            QStringList{"The file old.paa held a sign without a number in the fields X2, Y2; they are left empty."});
  EXPECT_EQ(Trimmed(w->Ed_X[0]), "1.000");
  EXPECT_EQ(Trimmed(w->Ed_Y[0]), "2.000");
  EXPECT_TRUE(w->Ed_X[1]->Text().isEmpty());
  EXPECT_TRUE(w->Ed_Y[1]->Text().isEmpty());
}

// What the fields take at their edges, typed, saved through the window and opened through it again:
// the same entries in both locales.
TEST_F(DefinedPairsWindowTest, TypedPairsAtTheMasksEdgesOpenAgainAsSaved) {
  testing_support::MessageRecorder messages;
  const char* const typed[][2] = {{"999999.999", "-99999.999"}, {"0.001", "-0.5"}, {"-1", "123456"}};
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    TForm129* w = Open();
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    for (int k = 0; k < 3; ++k)
      for (int goal = 0; goal < 2; ++goal)
        Type((goal ? w->Ed_Y : w->Ed_X)[size_t(2 * k + 1)], QString::fromLatin1(typed[k][goal]).replace(u'.', sep));
    Type(w->Ed_X[19], "7");  // then emptied again
    w->Ed_Y[19]->setFocus();
    QTest::mouseClick(w->Ed_X[19], Qt::LeftButton);
    QTest::keyClick(w->Ed_X[19], Qt::Key_Delete);
    w->Chb_Text->setFocus();
    const QStringList before = w->FieldTexts();
    QFile::remove(Home("Files/edges.paa"));
    testing_support::ScopedFileDialogHook dialogs({Home("Files/edges.paa")});
    w->Item("Speichern1")->trigger();
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    dialogs.Answer({Home("Files/edges.paa")});
    w->Item("ffnen1")->trigger();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    const QStringList after = w->FieldTexts();
    for (int i = 0; i < 40; ++i) EXPECT_EQ(after[i].trimmed(), before[i].trimmed()) << i << (comma ? " comma" : "");
    EXPECT_EQ(Trimmed(w->Ed_X[1]), "999999" + sep + "999");
    EXPECT_EQ(Trimmed(w->Ed_Y[1]), "-99999" + sep + "999");
    EXPECT_EQ(Trimmed(w->Ed_Y[5]), "123456" + sep + "000");
    delete Form129.data();
  }
}

// An example, Open and Close ask before typed pairs go (message 144): "Yes" with a cancelled save dialog
// keeps them, "Yes" with a name writes them, "No" lets the command go on. Pairs an example or a file put
// there are nothing typed.
TEST_F(DefinedPairsWindowTest, ExamplesOpenAndCloseAskBeforeTypedPairsGo) {
  testing_support::MessageRecorder messages(MrYes);
  testing_support::ScopedModalHook graph([](QWidget*) {});
  TForm129* w = Open();
  const auto example = [w](const QString& caption) {
    for (QAction* a : w->findChildren<QAction*>())
      if (a->text() == caption) return a;
    return static_cast<QAction*>(nullptr);
  };
  ASSERT_NE(example("Example &1"), nullptr);
  ASSERT_NE(example("Example &3"), nullptr);
  Type(w->Ed_X[0], "1.5");
  Type(w->Ed_Y[0], "-2");
  w->Ed_X[1]->setFocus();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Example 1", [&] { example("Example &1")->trigger(); }},
      {"Example 3", [&] { example("Example &3")->trigger(); }},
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
    EXPECT_EQ(Trimmed(w->Ed_X[0]), "1.500") << name;
    EXPECT_EQ(Trimmed(w->Ed_Y[0]), "-2.000") << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath("typed.paa");
  messages.Clear();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    example("Example &1")->trigger();
  }
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("1.500"));
  EXPECT_NE(Trimmed(w->Ed_X[0]), "1.500");  // the example is in
  // The example's pairs go without a question; typed ones after "No".
  messages.Clear();
  example("Example &2")->trigger();
  EXPECT_TRUE(messages.Texts().isEmpty());
  Type(w->Ed_X[10], "4");
  w->Ed_X[1]->setFocus();
  messages.Answer({MrNo});
  w->Item("Beenden1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace kv
