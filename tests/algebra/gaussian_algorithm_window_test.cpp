#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "algebra/gauss_steps.h"
#include "algebra/gaussian_algorithm_window.h"
#include "algebra/gaussian_steps_view.h"
#include "support/algebra_window_test.h"

namespace kv {
namespace {

class GaussWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    if (Form234) delete Form234.data();
    AlgebraWindowTest::TearDown();
  }
  TForm234* OpenGauss() { return qobject_cast<TForm234*>(Open(QStringLiteral("TForm234"))); }
};

TEST_F(GaussWindowTest, ExamplesShowTheirStepsAndColumnLabels) {
  TForm234* w = OpenGauss();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Sp_Anz_Unbekannt->maximum(), 8);
  EXPECT_EQ(w->StdG_Rechts->columnWidth(0), 112);
  QStringList lines;
  QList<bool> labels;
  int columnRoom = 0;
  onModal_ = [&](QWidget* window) {
    auto* steps = qobject_cast<TForm235*>(window);
    ASSERT_NE(steps, nullptr);
    lines.clear();
    for (int i = 0; i < steps->ListBox1->count(); ++i) lines << steps->ListBox1->item(i)->text();
    labels.clear();
    for (QLabel* label : steps->ColumnLabels) labels << label->isVisibleTo(steps);
    // Every column, heading and numbers, is wider than the widest number of the record (-0.33333 in
    // the first example), so no number pushes the later ones of its row out of their columns.
    int widest = 0;
    for (const QString& line : lines)
      if (!line.contains("--"))
        for (const QString& part : line.split('\t').mid(1, line.count('\t') - 1))
          widest = std::max(widest, steps->ListBox1->fontMetrics().horizontalAdvance(part));
    columnRoom = steps->ColumnLabels[0]->width() - widest;
  };
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  EXPECT_EQ(shown_, QStringList{QStringLiteral("Form235")});
  EXPECT_EQ(lines.size(), 36);
  EXPECT_EQ(lines.filter(QStringLiteral("Step ")).size(), 4);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("-----------------")));
  EXPECT_EQ(lines[3], QStringLiteral("\t-3\t-1\t-4\t => 4"));
  EXPECT_EQ(labels, (QList<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_GT(columnRoom, 4);

  w->Item(QStringLiteral("Beispiel3"))->trigger();
  EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 8);
  EXPECT_EQ(lines.filter(QStringLiteral("Step ")).size(), 9);
  EXPECT_EQ(labels, QList<bool>(8, true));
  EXPECT_TRUE(messages_->Requests().isEmpty());
  // The print columns live only while the record window does.
  for (const QStringList& column : GaussPrintColumns) EXPECT_TRUE(column.isEmpty());
}

// 999999.999999·x + 999999.999998·y = 1 and 999999.999998·x + 999999.999997·y = 1 is regular (the
// determinant is −1E-12, fractions): x = 1000000, y = −1000000. The rounded solution cannot carry it, the
// exact steps do: the second pivot −1E-18 (−1E-12 / 999999.999999) and the last row 0 1 => −1000000.
TEST_F(GaussWindowTest, ASystemTooNearlySingularForTheRoundingShowsItsExactSteps) {
  TForm234* w = OpenGauss();
  w->Sp_Anz_Unbekannt->setValue(2);
  const QStringList left[2] = {{"999999,999999", "999999,999998"}, {"999999,999998", "999999,999997"}};
  for (int row = 1; row <= 2; ++row) {
    for (int col = 1; col <= 2; ++col) TypeIntoCell(w->StGd_Links, col, row, left[row - 1][col - 1]);
    TypeIntoCell(w->StdG_Rechts, 0, row, QStringLiteral("1"));
  }
  QStringList lines;
  onModal_ = [&](QWidget* window) {
    auto* steps = qobject_cast<TForm235*>(window);
    ASSERT_NE(steps, nullptr);
    for (int i = 0; i < steps->ListBox1->count(); ++i) lines << steps->ListBox1->item(i)->text();
  };
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join(u'|').toStdString();
  ASSERT_EQ(lines.size(), 21);  // three steps of a rule, a title, a rule and two rows with a blank line each
  EXPECT_EQ(lines[7 + 5], QStringLiteral("\t0\t-1E-18\t => 1E-12"));
  EXPECT_EQ(lines[14 + 5], QStringLiteral("\t0\t1\t => -1000000"));
}

TEST_F(GaussWindowTest, SingularSystemGivesMessage77AndNoRecord) {
  TForm234* w = OpenGauss();
  w->Btn_Berechnen->click();
  EXPECT_EQ(messages_->Indices(), QList<int>{77});
  EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(GaussWindowTest, PrintPreviewListsTheSteps) {
  TForm234* w = OpenGauss();
  onModal_ = [](QWidget* window) {
    if (auto* steps = qobject_cast<TForm235*>(window)) steps->Item(QStringLiteral("Drucken1"))->trigger();
  };
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Gaussian algorithm"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" Step 1")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" Step 4")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" -3")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  => 4")));
}

}  // namespace
}  // namespace kv
