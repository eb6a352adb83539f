// The four-field table of two events and the window "Conditional probability", driven as the user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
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
#include "stochastics/extras/conditional_probability_window.h"
#include "stochastics/extras/contingency.h"
#include "stochastics/extras_window_fixture.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// The cells form a table with A and ~A as columns, B and ~B as rows: Ed_1 counts A with B, Ed_2 ~A
// with B, Ed_3 A with ~B, and Ed_4 ~A with ~B.
class ConditionalProbabilityTest : public ExtrasWindowTest<TForm227> {
 protected:
  ConditionalProbabilityTest() : ExtrasWindowTest(Form227, RegisterConditionalProbabilityReport) {}
  // Returns the sums of A, ~A, B and ~B, then the total. Cells of 10, 4, 15 and 23 give 10 + 15 =
  // 25, 4 + 23 = 27, 10 + 4 = 14, 15 + 23 = 38 and 52.
  QStringList Sums() const {
    return {w->Lbl_1->text(), w->Lbl_2->text(), w->Lbl_5->text(), w->Lbl_4->text(), w->Lbl_3->text()};
  }
  // The value shown after the name in the visible list.
  QString Value(const char* name) const {
    // Matching the name with a blank behind it and trimming the rest removes the padding between
    // name and value. The fallback text equals no expected value, so a missing row fails the
    // comparison.
    for (int i = 0; i < w->ListBox1->count(); ++i) {
      const QString line = w->ListBox1->item(i)->text();
      if (line.startsWith(QString::fromLatin1(name) + u' ')) return line.mid(int(qstrlen(name))).trimmed();
    }
    return QStringLiteral("(none)");
  }
};

// Each "Contra event" caption reads as one two-line caption: its second half ("on A (~A)") follows the
// first directly, without the row's extra height between them.
TEST_F(ConditionalProbabilityTest, ContraEventCaptionsStayTogether) {
  for (const auto& [top, bottom] : {std::pair{w->Label9, w->Label2}, std::pair{w->Label7, w->Label1}}) {
    // The text stands in the middle of its label, so a label taller than its line moves the halves apart.
    for (const QLabel* half : {top, bottom})
      EXPECT_LE(half->height(), half->fontMetrics().height() + 4) << half->text().toStdString();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a half ending at
    // row 29 with the next starting at 30 gives a gap of 0. Both labels need the same parent for
    // this, as geometry() counts from it.
    const int gap = bottom->geometry().top() - top->geometry().bottom() - 1;
    EXPECT_GE(gap, 0) << bottom->text().toStdString();
    EXPECT_LE(gap, 4) << bottom->text().toStdString();
  }
}

TEST_F(ConditionalProbabilityTest, TypedTableSumsAndProbabilities) {
  Type(w->Ed_1, "10");
  Type(w->Ed_2, "4");
  Type(w->Ed_3, "15");
  Type(w->Ed_4, "23");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Sums(), QStringList({"25", "27", "14", "38", "52"}));
  ASSERT_EQ(w->ListBox1->count(), 12);
  // P(A) = 25/52, P(B) = 14/52, P(A|B) = 10/14, P(B|A) = 10/25, P(~B|~A) = 23/27 and P(~A) =
  // 27/52. Trailing zeros are dropped, so 10/25 reads 0.4.
  const std::pair<const char*, const char*> expected[] = {
      {"P(A) =", "0.48077"},   {"P(B) =", "0.26923"},    {"P(A|B) =", "0.71429"},
      {"P(B|A) =", "0.4"},     {"P(~B|~A) =", "0.85185"}, {"P(~A) =", "0.51923"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(Value(name), value) << name;
  EXPECT_EQ(w->ListBox1->item(0)->text(), QStringLiteral("P(A) =").leftJustified(20) + "0.48077");
  // The list's font is fixed-pitch: every value starts in the same column.
  for (int i = 0; i < 12; ++i) {
    const QString line = w->ListBox1->item(i)->text();
    // The names hold no digit, so the first one in a line is where its value starts.
    EXPECT_EQ(line.indexOf(QRegularExpression(QStringLiteral("[0-9]"))), 20) << line.toStdString();
  }
  // In the second list a tab divides name and value where the first pads with blanks.
  EXPECT_EQ(w->ListBox2->item(4)->text(), "P(A|B) =\t0.71429");
}

TEST_F(ConditionalProbabilityTest, AProbabilityAHairBelowOneIsNotShownAsOne) {
  // These cells put two fractions just beside a half: 99997/199996 = 0.4999949… is shown as
  // 0.49999, and 99999/199996 = 0.5000050001… as 0.50001.
  Type(w->Ed_1, "1");
  Type(w->Ed_2, "99999");
  Type(w->Ed_3, "3");
  Type(w->Ed_4, "99997");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // 99999/100000, 1/100000, 99997/199996, 99999/199996, 3/100000, 4/200000; 3/4 cells: 1/3
  const std::pair<const char*, const char*> expected[] = {
      {"P(~A|B) =", "0.99999"}, {"P(A|B) =", "0.00001"}, {"P(~B|~A) =", "0.49999"}, {"P(B|~A) =", "0.50001"},
      {"P(A|~B) =", "0.00003"}, {"P(A) =", "0.00002"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Value(name), value) << name;
  // A small probability keeps four digits: 3/199999 is not 0.00002.
  Type(w->Ed_3, "2");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // A now has 1 + 2 = 3 of 199999, or 0.000015000075, which is shown rounded to ten decimals.
  EXPECT_EQ(Value("P(A) ="), "0.0000150001");
}

TEST_F(ConditionalProbabilityTest, ZeroSumsAndEmptyFieldsGiveNoResult) {
  struct Case {
    const char* cells[4];
    QStringList sums;
  };
  // Cells 5, 0, 7 and 0 leave ~A with the sum 0, and a probability given ~A would divide by it.
  // The sums are shown all the same, but message 101 appears and the list stays without rows.
  const Case cases[] = {
      {{"5", "0", "7", "0"}, {"12", "0", "5", "7", "12"}},
      {{"", "", "", ""}, {"0", "0", "0", "0", "0"}},
  };
  // The example fills the list first, so that an empty list afterwards shows that the old rows
  // were removed.
  w->Item("Beispiel11")->trigger();
  ASSERT_EQ(w->ListBox1->count(), 12);
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    testing_support::TypeIntoFields(QList<MaskEdit*>{w->Ed_1, w->Ed_2, w->Ed_3, w->Ed_4},
                                    {c.cells[0], c.cells[1], c.cells[2], c.cells[3]});
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(messages.Indices(), QList<int>({101}));
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(Sums(), c.sums);
  }
  // An empty field counts as 0 and has that 0 written into it.
  EXPECT_EQ(w->Ed_1->Text().trimmed(), "0");
}

TEST_F(ConditionalProbabilityTest, ExamplePrintsTheGridAboveTheRows) {
  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(w->Lbl_3->text(), "129");
  EXPECT_EQ(w->ListBox1->count(), 12);
  // The first example prints 10, 14, 23 and 52, the figures of the typed table above, so P(A) is
  // again 25/52 = 0.48077.
  w->Item("Beispiel11")->trigger();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Conditional probability");
  struct GridCase {
    const char* label;
    const char* text;
    int top;
  };
  const GridCase grid[] = {{"QRLabel158", "Event A", 45},         {"QRLabel162", "Contra event on A (~A)", 45},
                           {"QRLabel35", "Sum", 45},              {"QRLabel32", "Event B", 75},
                           {"QRLabel159", "10", 75},              {"QRLabel166", "14", 75},
                           {"QRLabel33", "Contra event on B (~B)", 105}, {"QRLabel164", "23", 105},
                           {"QRLabel34", "Sum", 150},             {"QRLabel168", "52", 150},
                           {"QRLabel6", "Probabilities", 188}};
  for (const GridCase& g : grid) {
    const PlacedText* t = page.Find(QString::fromLatin1(g.label));
    ASSERT_TRUE(t) << g.label;
    EXPECT_EQ(t->text.trimmed(), g.text) << g.label;
    // The expected tops count from the top of the title band, and QRLabel1 itself stands 8 below
    // it, so a cell given as 75 lies 67 under that label.
    EXPECT_EQ(t->rect.top() - page.Find("QRLabel1")->rect.top(), g.top - 8) << g.label;
  }
  QStringList names, values;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") names << t.text.trimmed();
    if (t.itemName == "QRLabel4") values << t.text.trimmed();
  }
  ASSERT_EQ(names.size(), 12);
  EXPECT_EQ(names[0], "P(A) =");
  EXPECT_EQ(values[0], "0.48077");
  // The title band grows to 213: the detail band starts at 251 under a band top of 38, and both bands
  // place their labels 8 below their tops.
  EXPECT_EQ(page.Find("QRLabel2")->rect.top() - page.Find("QRLabel1")->rect.top(), 251 - 38);
}

TEST_F(ConditionalProbabilityTest, CaptionsAndCellsStandClearOfTheRules) {
  w->Item("Beispiel11")->trigger();
  QApplication::processEvents();
  QList<QFrame*> rules;
  for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
    // The rules are found by object name, so renaming a panel in the window ends this test at the
    // assertion.
    auto* rule = w->findChild<QFrame*>(QString::fromLatin1(name));
    ASSERT_TRUE(rule) << name;
    rules << rule;
  }
  const QList<QWidget*> cells = {w->Label1, w->Label2, w->Label6, w->Label7, w->Label8, w->Label9,
                                 w->Label10, w->Label11, w->Lbl_1, w->Lbl_2, w->Lbl_3, w->Lbl_4,
                                 w->Lbl_5, w->Ed_1, w->Ed_2, w->Ed_3, w->Ed_4};
  for (QWidget* cell : cells) {
    // Each caption has the room of its whole text.
    if (auto* label = qobject_cast<QLabel*>(cell)) {
      const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
      EXPECT_GE(label->width(), text.width()) << label->text().toStdString();
      EXPECT_GE(label->height(), text.height()) << label->text().toStdString();
    }
    // geometry() is relative to the parent, so cells and rules must share one for this comparison
    // to mean anything.
    for (const QFrame* rule : rules)
      EXPECT_FALSE(cell->geometry().intersects(rule->geometry()))
          << cell->objectName().toStdString() << " runs onto " << rule->objectName().toStdString();
  }
}

TEST_F(ConditionalProbabilityTest, F1OpensItsHelpPage) {
  const QString old = HelpFolder();
  // Points the help at the test data's folder for this test. The key then has to open the page
  // that belongs to this window.
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kConditionalProbabilityHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Conditional probability");
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
