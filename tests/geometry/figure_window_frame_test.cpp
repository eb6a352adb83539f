// The frame of the plane figure windows, on a small window of its own.
#include "geometry/figure_window_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>

#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "platform/mask_edit.h"
#include "support/program_folder.h"

namespace kv {
namespace {

constexpr WindowKey kSmallFigure{"TSmallFigure", "SmallFigure"};

// Two quantity fields on the top panel, created in the reverse of their tab order, a result label, the
// button row and a menu bar with one menu before the examples.
class SmallFigureWindow : public FigureWindowFrame {
 public:
  explicit SmallFigureWindow(bool examplesII)
      : FigureWindowFrame(FigureWindowRow(kSmallFigure, QStringLiteral("Small figure"))) {
    Pan_Oben = NewTopPanel();
    QGridLayout* top = NewPanelGrid(Pan_Oben);
    second = NewQuantityField(Pan_Oben, QStringLiteral("Ed_2"), 80);
    first = NewQuantityField(Pan_Oben, QStringLiteral("Ed_1"), 90, 7);
    result = NewResultLabel(Pan_Oben, QStringLiteral("Lbl_1"), 110, true);
    top->addWidget(first, 0, 0);
    top->addWidget(second, 0, 1);
    top->addWidget(result, 1, 0);
    Root()->addWidget(Pan_Oben);
    help = EndButtonRow(new QHBoxLayout, QStringLiteral("Image1"));
    ChainTabOrder({first, second});
    BuildFigureMenus(
        [this](QMenu* examples) {
          AddExampleItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1"),
                         [this](QObject* sender) { lastSender = sender; });
        },
        QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"), examplesII,
        [this] { AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File")); });
  }

  using FigureWindowFrame::FocusTopPanel;

  QFrame* Pan_Oben = nullptr;
  MaskEdit* first = nullptr;
  MaskEdit* second = nullptr;
  QLabel* result = nullptr;
  QToolButton* help = nullptr;
  QObject* lastSender = nullptr;
};

QStringList MenuBarTexts(const QWidget& window) {
  QStringList texts;
  for (const QAction* action : window.findChild<QMenuBar*>()->actions()) texts << action->text();
  return texts;
}

class FigureWindowFrameTest : public testing_support::ProgramFolderTest {};

TEST_F(FigureWindowFrameTest, MenuBarRunsFromCloseOverTheWindowsMenusToHelp) {
  SmallFigureWindow with(true);
  EXPECT_EQ(MenuBarTexts(with),
            (QStringList{QStringLiteral("&Close"), QStringLiteral("&File"), QStringLiteral("&Examples I"),
                         QStringLiteral("E&xamples II"), QStringLiteral("&Print"), QStringLiteral("&Help")}));
  SmallFigureWindow without(false);
  EXPECT_EQ(MenuBarTexts(without),
            (QStringList{QStringLiteral("&Close"), QStringLiteral("&File"), QStringLiteral("&Examples I"),
                         QStringLiteral("&Print"), QStringLiteral("&Help")}));
}

TEST_F(FigureWindowFrameTest, ExampleItemRunsWithItselfAsSender) {
  SmallFigureWindow window(true);
  QAction* item = window.Item(QStringLiteral("Beispiel1"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(window.lastSender, item);
}

TEST_F(FigureWindowFrameTest, ControlsKeepTheirNamesAndTheTabOrderFollowsTheChain) {
  SmallFigureWindow window(true);
  EXPECT_EQ(window.first->objectName(), QStringLiteral("Ed_1"));
  EXPECT_EQ(window.first->minimumWidth(), 90);
  EXPECT_EQ(window.first->maximumWidth(), 90);
  EXPECT_EQ(FieldTag(window.first), 7);
  EXPECT_EQ(FieldTag(window.second), 0);
  EXPECT_EQ(window.first->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(window.result->minimumWidth(), 110);
  EXPECT_TRUE(window.result->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_EQ(window.help->objectName(), QStringLiteral("Image1"));
  EXPECT_EQ(window.Pan_Oben->focusPolicy(), Qt::ClickFocus);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(NextInTabOrder(window.first), window.second);
}

TEST_F(FigureWindowFrameTest, TopPanelTakesTheFocusOnlyWhileEnabled) {
  SmallFigureWindow window(true);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.first->setFocus();
  window.Pan_Oben->setEnabled(false);
  window.FocusTopPanel();
  EXPECT_NE(QApplication::focusWidget(), window.Pan_Oben);
  window.Pan_Oben->setEnabled(true);
  window.FocusTopPanel();
  EXPECT_EQ(QApplication::focusWidget(), window.Pan_Oben);
}

TEST_F(FigureWindowFrameTest, RowsTakeTheWindowsKeyAndItsNumber) {
  const TopicWindowRow row = FigureWindowRow(kQuadrilateralWindow, QStringLiteral("Quadrilateral"));
  EXPECT_EQ(row.windowClass, QStringLiteral("TForm74"));
  EXPECT_EQ(row.objectName, QStringLiteral("Form74"));
  EXPECT_EQ(row.statusText, QStringLiteral(" Quadrilateral"));

  const GraphPresetRows rows{.position = 31, .section = 5};
  const LayoutWindowRow layout = GraphLayoutRow(kCircleLinePointWindow, [] { return nullptr; }, rows);
  EXPECT_EQ(layout.windowClass, QStringLiteral("TForm97"));
  EXPECT_EQ(layout.section, QStringLiteral("U97"));
  EXPECT_EQ(layout.position, 31);
  EXPECT_EQ(layout.sectionIndex, 5);
  EXPECT_EQ(layout.items[0], QStringLiteral("GraphLayout11"));
  EXPECT_EQ(layout.items[3], QStringLiteral("GraphLayout41"));

  const ExampleColourRow colours = GraphColourRow(kCircleLinePointWindow, [] { return nullptr; }, rows);
  EXPECT_EQ(colours.windowClass, QStringLiteral("TForm97"));
  EXPECT_EQ(colours.sectionIndex, 5);
}

TEST_F(FigureWindowFrameTest, TriangleSlotsAreTheTriangleAndTheTickedLines) {
  std::array<QCheckBox, 7> boxes;
  TriangleLineBoxValues values{};
  for (std::size_t i = 0; i < boxes.size(); ++i) values[i] = &boxes[i];
  EXPECT_EQ(TriangleSlotNumbers(values), QStringList{QStringLiteral("0")});
  SetCheckBoxes({&boxes[1], &boxes[6]}, {&boxes[0]});
  EXPECT_EQ(TriangleSlotNumbers(values), (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("7")}));
}

}  // namespace
}  // namespace kv
