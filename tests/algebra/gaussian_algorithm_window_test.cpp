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
