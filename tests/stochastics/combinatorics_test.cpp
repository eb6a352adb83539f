// The counts of elementary combinatorics and the window "Combinatorial analysis", driven as the user
// does: typing into its fields, pressing its buttons and menu items, reading what it shows and prints.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/extras/combinatorics.h"
#include "stochastics/extras/combinatorics_window.h"
#include "stochastics/extras_window_fixture.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Lists the counts in the order of the expected texts below and of the window's labels:
// permutation, variation without and with repetition, combination without and with it.
QStringList Texts(const SelectionCounts& c) {
  return {CountText(c.permutation), CountText(c.variationWithout), CountText(c.variationWith),
          CountText(c.combinationWithout), CountText(c.combinationWith)};
}

// For n = 5 and k = 3 the five are 5! = 120, 5!/2! = 60, 5^3 = 125, C(5, 3) = 10 and C(7, 3) = 35.
// Choosing nothing counts as one way, so k = 0 gives 1 in the last four, even for n = 0.
TEST(CombinatoricsTest, FiveCountsExactForEveryAdmittedNAndK) {
  struct Case {
    unsigned long n, k;
    QStringList expected;
  };
  const Case cases[] = {
      {5, 3, {"120", "60", "125", "10", "35"}},
      {8, 5, {"40320", "6720", "32768", "56", "792"}},
      {1, 0, {"1", "1", "1", "1", "1"}},
      {0, 0, {"1", "1", "1", "1", "1"}},
      {999, 999, {"4.02387260077094E2564", "4.02387260077094E2564", "3.68063488259223E2996", "1",
                  "2.5614702688713E599"}},
      // 17! = 355687428096000 has 15 digits, 18! one more.
      {17, 0, {"355687428096000", "1", "1", "1", "1"}},
      {18, 0, {"6.402373705728E15", "1", "1", "1", "1"}},
  };
  // This test has no fixture to set the global separator, which the texts of large counts follow,
  // so it sets it itself.
  DecimalComma = false;
  for (const Case& c : cases) {
    const std::optional<SelectionCounts> counts = CountSelections(c.n, c.k);
    ASSERT_TRUE(counts) << c.n << " " << c.k;
    EXPECT_EQ(Texts(*counts), c.expected) << c.n << " " << c.k;
  }
  // More chosen than available gives no counts at all, not a set of zeros.
  EXPECT_FALSE(CountSelections(3, 5));
}

TEST(CombinatoricsTest, CountTextRoundsItsFifteenthDigitAndFollowsTheSeparator) {
  DecimalComma = false;
  // Beyond 15 digits the text is rounded to 15 significant ones. Sixteen nines carry through every
  // place to 1E16, and 1234567890123456 ends in 346 because the dropped 6 rounds the 5 before it
  // up.
  EXPECT_EQ(CountText(mpz_class("9999999999999999")), "1E16");
  EXPECT_EQ(CountText(mpz_class("1234567890123456")), "1.23456789012346E15");
  EXPECT_EQ(CountText(mpz_class("999999999999999")), "999999999999999");
  DecimalComma = true;
  EXPECT_EQ(CountText(mpz_class("1234567890123456")), "1,23456789012346E15");
  DecimalComma = false;
}

// The count is n! divided by the factorial of each group's size: 9!/(2!·3!·4!) = 362880/288 =
// 1260. Groups may cover fewer than n elements, the rest counting as distinct: "10;2" with n = 15
// gives 15!/(10!·2!) = 180180.
TEST(CombinatoricsTest, GroupsAndPermutationsWithRepetition) {
  struct Case {
    const char* groups;
    unsigned long n;
    GroupsParse::Fault fault;
    const char* expected;  // empty: not definable
  };
  const Case cases[] = {
      {"2;3;4", 9, GroupsParse::Fault::None, "1260"},
      {"10;2", 15, GroupsParse::Fault::None, "180180"},
      {"2;;3;", 5, GroupsParse::Fault::None, "10"},
      {" ;2", 5, GroupsParse::Fault::LeadingSeparator, nullptr},
      {"2;x", 5, GroupsParse::Fault::NotWhole, nullptr},
      {"2;-1", 5, GroupsParse::Fault::NotWhole, nullptr},
      {"3;3", 4, GroupsParse::Fault::None, ""},
      // Groups of more elements than n count nothing, whether the quotient is whole or not (5!/(3!·3!) =
      // 3.33, 3!/(2!·2!) = 1.5, 8!/(2!·3!·4!) = 140, 10!/(6!·6!) = 7).
      {"2;3;4", 8, GroupsParse::Fault::None, ""},
      {"6;6", 10, GroupsParse::Fault::None, ""},
      {"5;5;1", 10, GroupsParse::Fault::None, ""},
      {"5;5", 10, GroupsParse::Fault::None, "252"},
      {"3;3", 5, GroupsParse::Fault::None, ""},
      {"2;2", 3, GroupsParse::Fault::None, ""},
      {"4;4;4", 10, GroupsParse::Fault::None, ""},
      {"900", 8, GroupsParse::Fault::None, ""},
      {"0", 6, GroupsParse::Fault::None, "720"},
  };
  for (const Case& c : cases) {
    const GroupsParse parsed = ParseGroups(QString::fromLatin1(c.groups));
    EXPECT_EQ(parsed.fault, c.fault) << c.groups;
    if (!c.expected) continue;
    const std::optional<mpz_class> r = PermutationsWithRepetition(c.n, parsed.groups);
    // An empty optional turns into an empty string, which matches the empty expected text of a
    // case without a result.
    EXPECT_EQ(r ? CountText(*r) : QString(), QString::fromLatin1(c.expected)) << c.groups;
  }
  // Empty parts are skipped rather than read as groups of zero elements.
  EXPECT_EQ(ParseGroups(QStringLiteral("2;;3")).groups, (std::vector<unsigned long>{2, 3}));
}

class CombinatoricsWindowTest : public ExtrasWindowTest<TForm92> {
 protected:
  CombinatoricsWindowTest() : ExtrasWindowTest(Form92, RegisterCombinatoricsReport) {}
  QStringList Results() const {
    return {w->Lbl_Fak->text(), w->Lbl_Var_Ohne->text(), w->Lbl_Var_Mit->text(), w->Lbl_Kom_Ohne->text(),
            w->Lbl_Kom_Mit->text()};
  }
  // Triggers a print item and returns the first page's QRLabel2 rows without outer blanks, empty
  // spacer rows included. The heading comes back through the pointer, so callers compare it in a
  // later statement than the call.
  static QStringList PrintedRows(QAction* item, QString* heading) {
    std::vector<ReportDocument> documents;
    {
      testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
      item->trigger();
      testing_support::DeletePendingWindows();
    }
    QStringList rows;
    // A helper that returns a value cannot use ASSERT, so without exactly one document it hands
    // back no rows, and the caller's comparison fails.
    if (documents.size() != 1) return rows;
    for (const PlacedText& t : documents[0].pages[0].texts)
      if (t.itemName == "QRLabel2") rows << t.text.trimmed();
    if (const PlacedText* h = documents[0].pages[0].Find("QRLabel6")) *heading = h->text;
    EXPECT_EQ(documents[0].pages[0].Find("QRLabel1")->text, "Combinatorial analysis");
    return rows;
  }
};

TEST_F(CombinatoricsWindowTest, TypedCountsEmptyFieldsAndRefusal) {
  Type(w->Ed_N_Oben, "999");
  Type(w->Ed_K, "999");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Results(), QStringList({"4.02387260077094E2564", "4.02387260077094E2564", "3.68063488259223E2996", "1",
                                    "2.5614702688713E599"}));

  // Computing with emptied fields writes defaults into them, n = 1 and k = 0, for which all five
  // counts are 1.
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Ed_N_Oben->Text().trimmed(), "1");
  EXPECT_EQ(w->Ed_K->Text().trimmed(), "0");
  EXPECT_EQ(Results(), QStringList({"1", "1", "1", "1", "1"}));

  testing_support::MessageRecorder messages;
  // Emptying first removes the five ones shown above, so the blank results below show that nothing
  // was computed for a k above n.
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  Type(w->Ed_N_Oben, "3");
  Type(w->Ed_K, "5");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>({101}));
  EXPECT_EQ(Results(), QStringList({"", "", "", "", ""}));
}

// A sign, a point or a digit beyond the places is no count: the field keeps it, the message names it.
TEST_F(CombinatoricsWindowTest, TypedTextsTheFieldsCannotHoldAreRefusedByName) {
  const struct {
    MaskEdit* TForm92::*field;
    const char* typed;
    const char* rule;
  } cases[] = {{&TForm92::Ed_N_Oben, "2.5", "whole numbers only"},
               {&TForm92::Ed_N_Oben, "-5", "numbers without a sign"},
               {&TForm92::Ed_K, "1000", "whole numbers of at most 3 digits"},
               {&TForm92::Ed_K, "1X", "numbers only"}};
  for (const auto& c : cases) {
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    // Each round starts from cleared results and the valid pair 5 and 2, so that only the one
    // replaced text can be at fault.
    Type(w->Ed_N_Oben, "5");
    Type(w->Ed_K, "2");
    MaskEdit* field = w->*c.field;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(c.typed));
    testing_support::MessageRecorder messages;
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    const QString caption = FieldCaption(field);
    EXPECT_TRUE(caption.startsWith(field == w->Ed_K ? u'k' : u'n')) << caption.toStdString();
    EXPECT_EQ(messages.Texts(), QStringList({QStringLiteral("'%1' does not fit the field %2: it takes %3.")
                                                 .arg(QString::fromLatin1(c.typed), caption, QString::fromLatin1(c.rule))}))
        << c.typed;
    EXPECT_EQ(Results(), QStringList({"", "", "", "", ""})) << c.typed;
    EXPECT_EQ(field->Text(), QString::fromLatin1(c.typed));
  }
}

TEST_F(CombinatoricsWindowTest, EnterWalksThePartAndDeleteEmptiesOnlyThePartInUse) {
  Type(w->Ed_N_Oben, "5");
  // Return goes from n to k and from there back to n, staying inside the upper part.
  QTest::keyClick(w->Ed_N_Oben, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_K);
  QTest::keyClicks(w->Ed_K, QStringLiteral("3"));
  QTest::keyClick(w->Ed_K, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_N_Oben);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lbl_Fak->text(), "120");

  // Typing into the groups switches to the lower part, and the same two buttons then compute and
  // empty that part only.
  Type(w->Ed_Gruppen, "2;3;4");
  EXPECT_TRUE(w->Rb_Unten->isChecked());
  QTest::keyClick(w->Ed_Gruppen, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_N_Unten);
  // The groups hold 2 + 3 + 4 = 9 elements, too many for n = 8. With n = 9, the smallest that fits
  // them, the result is 1260.
  QTest::keyClicks(w->Ed_N_Unten, QStringLiteral("8"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lbl_Per_Unten->text(), "not definable");
  Type(w->Ed_N_Unten, "9");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Lbl_Per_Unten->text(), "1260");

  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_TRUE(w->Ed_Gruppen->text().isEmpty());
  EXPECT_TRUE(w->Lbl_Per_Unten->text().isEmpty());
  EXPECT_EQ(w->Ed_N_Oben->Text().trimmed(), "5");
  EXPECT_EQ(w->Lbl_Fak->text(), "120");

  // A click into a field of the upper part makes it the part in use, so the next press of the
  // button empties n and its results.
  ClickThroughWindow(w->Ed_K);
  EXPECT_TRUE(w->Rb_Oben->isChecked());
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_TRUE(w->Ed_N_Oben->Text().trimmed().isEmpty());
  EXPECT_TRUE(w->Lbl_Fak->text().isEmpty());
}

TEST_F(CombinatoricsWindowTest, GroupFaultsAreNamed) {
  struct Case {
    const char* n;
    const char* groups;
    QString message;  // empty: no message
    QString result;
  };
  // Groups that do not fit n are a valid entry with the result "not definable" and no message,
  // whereas unreadable groups bring a message and no result.
  const Case cases[] = {
      {"4", "3;3", QString(), QStringLiteral("not definable")},
      {"5", "3;3", QString(), QStringLiteral("not definable")},  // 3.33, not 3
      {"5", ";2",
       QStringLiteral("';2' does not fit the field Groups of same elements: it takes whole numbers separated by "
                      "semicolons, the first one before any semicolon."),
       QString()},
      {"5", "2;x",
       QStringLiteral("'2;x' does not fit the field Groups of same elements: it takes whole numbers from 0 to "
                      "1000000000 separated by semicolons."),
       QString()},
      {"5", "2;;3", QString(), QStringLiteral("10")},
  };
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    // Clicking into the groups puts the lower part in use before the button is pressed, since the
    // button clears whichever part that is.
    ClickThroughWindow(w->Ed_Gruppen);
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    Type(w->Ed_N_Unten, c.n);
    Type(w->Ed_Gruppen, c.groups);
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(messages.Texts().isEmpty() ? QString() : messages.Texts()[0].trimmed(), c.message) << c.groups;
    EXPECT_EQ(w->Lbl_Per_Unten->text(), c.result) << c.groups;
  }
}

TEST_F(CombinatoricsWindowTest, CaptionsReadWithSingleBlanksAndTheirColonsClose) {
  QStringList captions;
  // Only labels ending in a colon count as captions here. Finding a known one among them makes
  // sure that the checks in the loop below do not pass on an empty list.
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->text().endsWith(':')) captions << label->text();
  EXPECT_TRUE(captions.contains("n (total number of elements):")) << captions.join('|').toStdString();
  for (const QString& caption : captions) {
    EXPECT_FALSE(caption.contains("  ")) << caption.toStdString();
    EXPECT_FALSE(caption.endsWith(" :")) << caption.toStdString();
  }
}

TEST_F(CombinatoricsWindowTest, ExamplesAndTheirPrints) {
  // This example sets n = 8 and k = 5: 8!/3! = 6720, 8^5 = 32768, C(8, 5) = 56 and C(12, 5) = 792.
  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(Results(), QStringList({"40320", "6720", "32768", "56", "792"}));
  QString heading;
  EXPECT_EQ(PrintedRows(w->Item("Drucken1"), &heading),
            QStringList({"Total number of elements n: 8", "Number of selected elements k: 5", "",
                         "Permutation n!: 40320", "Variation without repetition: 6720",
                         "Variation with repetition: 32768", "Combination without repetition: 56",
                         "Combination with repetition: 792"}));
  EXPECT_EQ(heading.trimmed(), "Permutation / Variation / Combination");

  // Printing follows the part in use: after the examples with repetition the same menu item prints
  // n, the groups and one count under another heading.
  w->Item("Beispiel2PermutationmitWiederholung1")->trigger();
  EXPECT_EQ(w->Lbl_Per_Unten->text(), "180180");
  w->Item("Beispiel1PermutationmitWiederholung1")->trigger();
  EXPECT_EQ(w->Lbl_Per_Unten->text(), "1260");
  EXPECT_EQ(PrintedRows(w->Item("Drucken1"), &heading),
            QStringList({"Total number of elements n: 9", "Groups of same elements: 2;3;4", "",
                         "Permutation with repetition: 1260"}));
  EXPECT_EQ(heading.trimmed(), "Permutation with repetition");
  // The lower part is in use at this point, so the example has to switch back to the upper one
  // itself.
  w->Item("Beispiel11")->trigger();
  EXPECT_TRUE(w->Rb_Oben->isChecked());
  EXPECT_EQ(Results(), QStringList({"120", "60", "125", "10", "35"}));
}

TEST_F(CombinatoricsWindowTest, F1OpensItsHelpPage) {
  // The help folder is shared state, so its old value is kept and set back at the end.
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kCombinatoricsHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Combinatorial analysis");
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
