#include "tools/numbers/propositional_logic_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"
#include "tools/numbers/number_logic_commands.h"
#include "tools/numbers/truth_tables.h"

namespace kv {
namespace {

class LogicWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    RegisterNumberLogicCommands();
    CreateFormOnce(Form5);
    ASSERT_TRUE(Form5);
  }
  void TearDown() override {
    delete Form5.data();
    delete Form7.data();
    testing_support::DeletePendingWindows();
    ResetSharedState();
  }
  void Calculate(const QString& formula) {
    Form5->Ed_Formel->clear();
    QTest::keyClicks(Form5->Ed_Formel, formula);
    Form5->Btn_Berechnen->click();
  }
  QStringList VisibleHeads() const {
    QStringList heads;
    for (QLabel* head : Form5->columnHeads_)
      if (!head->isHidden()) heads << head->text();
    return heads;
  }
};

// The runs of columns with dark pixels in a band of an image, left to right.
QList<std::pair<int, int>> InkRuns(const QImage& image, int top, int bottom) {
  QList<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    bool dark = false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()) && !dark; ++y) dark = qGray(image.pixel(x, y)) < 100;
    if (!dark) continue;
    if (!runs.isEmpty() && x - runs.last().second <= 2) runs.last().second = x;
    else runs << std::pair{x, x};
  }
  return runs;
}

TEST_F(LogicWindowTest, HeadsStandOverTheirColumns) {
  Form5->show();
  QCoreApplication::processEvents();
  QWindow* window = Form5->windowHandle();
  for (const char* formula : {"A", "B+C", "B+C/A#D%A", "E"}) {
    SCOPED_TRACE(formula);
    Form5->Ed_Formel->clear();
    QTest::keyClicks(Form5->Ed_Formel, QString::fromLatin1(formula));
    QTest::mouseClick(window, Qt::LeftButton, {}, Form5->Btn_Berechnen->mapTo(Form5, Form5->Btn_Berechnen->rect().center()));
    QCoreApplication::processEvents();
    const int columns = LogicColumnCount(QString::fromLatin1(formula));
    ASSERT_EQ(Form5->Lb_Logik->count(), 1 << columns);
    QWidget* viewport = Form5->Lb_Logik->viewport();
    const QRect row = Form5->Lb_Logik->visualItemRect(Form5->Lb_Logik->item(0));
    const QList<std::pair<int, int>> digits = InkRuns(viewport->grab().toImage(), row.top(), row.bottom() + 1);
    ASSERT_EQ(digits.size(), columns + 1);  // the values and the result
    const auto centre = [viewport](QLabel* head) {
      const int text = QFontMetrics(head->font()).horizontalAdvance(head->text());
      return viewport->mapFrom(Form5, head->mapTo(Form5, QPoint(head->contentsRect().left() + text / 2, 0))).x();
    };
    for (int k = 0; k < columns; ++k) {
      const int middle = (digits[k].first + digits[k].second) / 2;
      EXPECT_NEAR(centre(Form5->columnHeads_[std::size_t(k)]), middle, 3) << "column " << k;
    }
    const int result = (digits.last().first + digits.last().second) / 2;
    EXPECT_NEAR(centre(Form5->Lbl_Erg), result, 3);
  }
}

TEST_F(LogicWindowTest, TypedFormulaGivesItsTableInCapitals) {
  Calculate(QStringLiteral("a+b+c"));
  EXPECT_EQ(Form5->Ed_Formel->text(), "A+B+C");
  ASSERT_EQ(Form5->Lb_Logik->count(), 8);
  EXPECT_EQ(Form5->Lb_Logik->item(0)->text(), QStringLiteral(" 1\t1\t1\t") + QString(47, u' ') + u'1');
  EXPECT_TRUE(Form5->Lb_Logik->item(7)->text().endsWith(u'0'));
  EXPECT_EQ(VisibleHeads(), QStringList({"A", "B", "C"}));
  EXPECT_EQ(TruthResults, QStringList({"1", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(TruthValuesC.size(), 8);
  EXPECT_TRUE(TruthValuesD.isEmpty());
}

TEST_F(LogicWindowTest, RefusedFormulasLeaveTheTableEmpty) {
  testing_support::MessageRecorder messages;
  for (const char* text : {"(-A+B)", "A+-B", "AB", "A+", "()", "(A", ""}) {
    Calculate(QStringLiteral("E"));
    ASSERT_EQ(Form5->Lb_Logik->count(), 32);
    messages.Clear();
    Calculate(QString::fromLatin1(text));
    EXPECT_EQ(messages.Indices(), QList<int>{153}) << text;
    EXPECT_EQ(Form5->Lb_Logik->count(), 0) << text;
    EXPECT_TRUE(TruthResults.isEmpty() && TruthValuesA.isEmpty()) << text;
    EXPECT_TRUE(VisibleHeads().isEmpty()) << text;  // not the previous formula's A … E
    EXPECT_TRUE(Form5->Lbl_Erg->isHidden()) << text;
  }
}

TEST_F(LogicWindowTest, ButtonsAppendTheirSignsAndALaterTableReplacesTheEarlier) {
  Calculate(QStringLiteral("E"));
  Form5->Ed_Formel->setText(QStringLiteral(" A "));
  for (const char* name : {"Button7", "Button6", "Button8"})
    Form5->findChild<QPushButton*>(QString::fromLatin1(name))->click();
  EXPECT_EQ(Form5->Ed_Formel->text(), "A/\\-");
  Form5->Ed_Formel->clear();
  Form5->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  EXPECT_EQ(Form5->Ed_Formel->text(), "+");
  Calculate(QStringLiteral("A"));
  EXPECT_EQ(VisibleHeads(), QStringList({"A"}));
  EXPECT_FALSE(Form5->Lbl_Erg->isHidden());
  EXPECT_EQ(TruthResults, QStringList({"1", "0"}));
  Calculate(QStringLiteral("A/B"));
  EXPECT_EQ(Form5->Lb_Logik->count(), 4);
  EXPECT_EQ(VisibleHeads(), QStringList({"A", "B"}));
  EXPECT_EQ(TruthResults, QStringList({"0", "0", "0", "1"}));  // NOR, as its button says
  EXPECT_TRUE(TruthValuesE.isEmpty());
}

TEST_F(LogicWindowTest, ExampleAndPrintPreviewShowTheFormulaAndTheUsedColumns) {
  Form5->RunExample(2);
  EXPECT_EQ(Form5->Ed_Formel->text(), "B+C/A#D%A");
  EXPECT_EQ(Form5->Lb_Logik->count(), 16);
  ReportDocument doc;
  testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
  Form5->Item(QStringLiteral("Ausdrucken1"))->trigger();
  ASSERT_FALSE(doc.pages.empty());
  const ReportPage& page = doc.pages[0];
  EXPECT_EQ(page.Find("QRLabel11")->text, "F = f(A,B,C,D,E) = B+C/A#D%A");
  EXPECT_EQ(page.Count("QRLabel12"), 16);
  EXPECT_EQ(page.Count("QRLabel15"), 16);
  EXPECT_EQ(page.Count("QRLabel24"), 0);  // no E
  EXPECT_EQ(page.Count("QRLabel25"), 16);
  EXPECT_EQ(page.Find("QRLabel25")->text, " 1");
}

}  // namespace
}  // namespace kv
