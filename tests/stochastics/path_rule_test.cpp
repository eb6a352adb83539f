// The probability tree of the path rule and its window, driven as the user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <numeric>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "stochastics/extras/path_rule_window.h"
#include "stochastics/extras/path_tree.h"
#include "stochastics/extras_window_fixture.h"
#include "support/ink_columns.h"
#include "support/program_folder.h"

namespace kv {
namespace {

TEST(PathTreeTest, LevelsSumToOneAndListTheDeepestLevel) {
  // DecimalComma is global and this plain TEST has no fixture to set it, while the expected texts
  // below are written with a point.
  DecimalComma = false;
  const auto levels = PathProbabilities(0.33);
  // The paths of one level cover every outcome, so their products add up to (p + q)^level = 1. The
  // tolerance leaves room for rounding in the sums.
  for (const std::vector<double>& level : levels)
    EXPECT_NEAR(std::accumulate(level.begin(), level.end(), 0.0), 1.0, 1e-12);
  EXPECT_EQ(PathName(4, 0, false), "rrrr");
  // The index is read as binary digits, highest first, with 0 for r and 1 for g: 5 = 101 gives
  // g-r-g.
  EXPECT_EQ(PathName(3, 5, true), "g-r-g");
  const QStringList lines = PathListLines(0.33, 4);
  // Four paths share a row, in index order: the 16 paths of depth 4 fill four rows, from 0.33^4 =
  // 0.01186 in the first cell to 0.67^4 = 0.20151 in the last.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith("rrrr: 0.01186\trrrg: ")) << lines[0].toStdString();
  EXPECT_TRUE(lines[3].endsWith("\tgggg: 0.20151")) << lines[3].toStdString();
  EXPECT_EQ(PathListLines(0.5, 1), QStringList({"r: 0.5\tg: 0.5"}));
  // Small paths keep four digits: 0.01² · 0.99² and 0.01 · 0.99³ read 0.0001 and 0.0097 before.
  const QStringList small = PathListLines(0.01, 4);
  EXPECT_TRUE(small[0].endsWith("\trrgg: 0.00009801")) << small[0].toStdString();
  EXPECT_TRUE(small[1].contains("rggg: 0.00970299")) << small[1].toStdString();
  EXPECT_TRUE(small[3].endsWith("\tgggg: 0.9606")) << small[3].toStdString();
  EXPECT_EQ(PathListLines(0.5, 3).size(), 2);
  // Depth 1 draws the two first lines only, depth 4 all 30 of the tree.
  EXPECT_EQ(PathTreeLines(1, 704, 330, 8).size(), 2u);
  // 2 + 4 + 8 + 16 branches, one leading to each node.
  EXPECT_EQ(PathTreeLines(4, 704, 330, 8).size(), 30u);
}

class PathRuleWindowTest : public ExtrasWindowTest<TForm228> {
 protected:
  PathRuleWindowTest() : ExtrasWindowTest(Form228, nullptr) {}
  // Collects the 2^level labels of a level in index order. It reads them whether or not they are
  // visible, so visibility needs a check of its own.
  QStringList Level(int level) const {
    QStringList texts;
    for (int i = 0; i < (1 << level); ++i) texts << w->Node(level, i)->text();
    return texts;
  }
};

TEST_F(PathRuleWindowTest, ScrollBarsSetPAndDepth) {
  EXPECT_EQ(w->Lbl_Tiefe->text(), "3");
  EXPECT_EQ(w->Lbl_P->text(), "0.5");
  w->Scr_Tiefe->setValue(4);
  // With p = 0.5 every path of a level is equally likely, 0.5^4 = 0.0625, so all 16 labels must
  // agree.
  EXPECT_EQ(Level(4), QStringList(16, "0.0625"));
  EXPECT_EQ(Level(3), QStringList(8, "0.125"));

  // Dragging the bar moves its value step by step.
  for (int v = 49; v >= 33; --v) w->Scr_P->setSliderPosition(v);
  EXPECT_EQ(w->Lbl_P->text(), "0.33");
  // The order is rr, rg, gr, gg: 0.33² = 0.1089, twice 0.33 · 0.67 = 0.2211, then 0.67² = 0.4489.
  EXPECT_EQ(Level(2), QStringList({"0.1089", "0.2211", "0.2211", "0.4489"}));
  ASSERT_EQ(w->ListBox1->count(), 4);
  EXPECT_TRUE(w->ListBox1->item(0)->text().startsWith("rrrr: 0.01186"));

  w->Scr_Tiefe->setValue(1);
  EXPECT_EQ(w->Lbl_Tiefe->text(), "1");
  // Reducing the depth has to hide the levels drawn before; the first node stands for its level.
  for (int level = 2; level <= 4; ++level) EXPECT_FALSE(w->Node(level, 0)->isVisible()) << level;
  EXPECT_TRUE(w->Node(1, 1)->isVisible());
  EXPECT_EQ(w->ListBox1->count(), 1);
  EXPECT_EQ(w->ListBox1->item(0)->text(), "r: 0.33\tg: 0.67");
}

TEST_F(PathRuleWindowTest, ColoursEmptyAndRefillTheList) {
  ASSERT_EQ(w->ListBox1->count(), 2);
  // A check box reacts only on its indicator and text, so the click goes near the left edge
  // instead of the centre of the widget.
  QTest::mouseClick(w->Chb_Werte, Qt::LeftButton, {}, QPoint(4, w->Chb_Werte->height() / 2));
  ASSERT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_EQ(w->ListBox1->count(), 0);
  // 6 is 110 in binary, hence g-g-r. The same node returns to 0.5³ = 0.125 once the box is
  // cleared.
  EXPECT_EQ(w->Node(3, 6)->text(), "g-g-r");
  QTest::mouseClick(w->Chb_Werte, Qt::LeftButton, {}, QPoint(4, w->Chb_Werte->height() / 2));
  EXPECT_EQ(w->ListBox1->count(), 2);
  EXPECT_EQ(w->Node(3, 6)->text(), "0.125");
}

TEST_F(PathRuleWindowTest, AtDepthFourNeitherTheListNorTheTreeRunsTogether) {
  w->Scr_Tiefe->setValue(4);
  // Compares each pair of the deepest labels once, then checks that none leaves the group box. It
  // reads the current geometry, so it must run again after every change of font, p or label kind.
  const auto apart = [this] {
    for (int i = 0; i < 16; ++i)
      for (int k = i + 1; k < 16; ++k)
        EXPECT_FALSE(w->Node(4, i)->geometry().intersects(w->Node(4, k)->geometry()))
            << w->Node(4, i)->text().toStdString() << " / " << w->Node(4, k)->text().toStdString();
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(w->GroupBox2->rect().contains(w->Node(4, i)->geometry())) << i;
  };
  // 0 keeps the font the window came with. It has to come first, because the 9 point font stays on
  // the labels once set.
  for (const int pointSize : {0, 9}) {
    if (pointSize > 0)
      // A platform font whose labels are taller and wider than the design's.
      for (int i = 0; i < 16; ++i) {
        QFont font = w->Node(4, i)->font();
        font.setPointSize(pointSize);
        w->Node(4, i)->setFont(font);
      }
    for (const int percent : {50, 37, 1}) {
      w->Scr_P->setValue(percent);
      for (const bool names : {false, true}) {
        SCOPED_TRACE(testing::Message() << pointSize << " pt, p " << percent << (names ? ", names" : ", values"));
        w->Chb_Werte->setChecked(names);
        apart();
      }
    }
  }
  // The loops end with the names shown, which leaves the list empty; clearing the box fills it
  // again for the column check.
  w->Chb_Werte->setChecked(false);
  QListWidget* list = w->ListBox1;
  ASSERT_EQ(list->count(), 4);
  QCoreApplication::processEvents();
  const QImage picture = list->viewport()->grab().toImage();
  QList<int> first;
  for (int row = 0; row < 4; ++row) {
    const QRect line = list->visualItemRect(list->item(row));
    // Each row must show four separate starts of ink, since texts that ran together would give
    // fewer. The starts must also equal those of row 0, although at p = 0.01 the values differ in
    // length.
    const QList<int> starts =
        testing_support::InkColumnStarts(picture, QRect(0, line.top(), picture.width(), line.height()));
    ASSERT_EQ(starts.size(), 4) << list->item(row)->text().toStdString();
    if (row == 0) first = starts;
    EXPECT_EQ(starts, first) << row;
  }
}

// No value sits on a branch: the labels of every level leave the tree's lines free (at depth 4 they
// sat on the short lowest branches, hiding them).
TEST_F(PathRuleWindowTest, ValuesSitOnNoBranch) {
  for (int depth : {2, 3, 4}) {
    SCOPED_TRACE(depth);
    w->Scr_Tiefe->setValue(depth);
    // The lines are computed for the group box's present size, so that they can be compared with
    // the labels placed in it.
    const std::vector<PathTreeLine> lines = PathTreeLines(depth, w->GroupBox2->width(), w->GroupBox2->height(), 8);
    for (int level = 1; level <= depth; ++level)
      for (int i = 0; i < (1 << level); ++i) {
        const QRect box = w->Node(level, i)->geometry().adjusted(-2, 0, 2, 0);  // nor touches it
        int covered = 0;
        for (const PathTreeLine& l : lines)
          for (int step = 0; step <= 100; ++step) {
            // Walks the branch in 101 points. The ends are converted to QPointF first, because
            // scaling an integer point would round the offset before it is added.
            const QPointF at = QPointF(l.line.p1()) + (QPointF(l.line.p2()) - QPointF(l.line.p1())) * (step / 100.0);
            covered += box.contains(QPoint(int(std::lround(at.x())), int(std::lround(at.y())) - 20));
          }
        EXPECT_EQ(covered, 0) << level << " " << i << " " << w->Node(level, i)->text().toStdString();
      }
  }
}

TEST_F(PathRuleWindowTest, F1OpensItsHelpPage) {
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  // The key goes to the native window, so it takes Qt's normal route to the focused widget as a
  // real key press would.
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kPathRuleHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Path rule");
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
