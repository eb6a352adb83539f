// The space grid structures window, driven as a user would: the lattice list and the point list, the
// Graph command with its hand-over, the examples, simulation and layouts, print preview and help.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/program_dir.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedra_windows.h"
#include "polyhedra/space_lattice_window.h"
#include "reports/report_engine.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"

namespace kv {
namespace space_grid_test {
namespace {

using testing_support::ClickThroughWindow;

QPoint RowCentre(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  return list->visualItemRect(item).center();
}

void ClickRow(QListWidget* list, int row) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row)); }

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

class SpaceGridWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterPolyhedronWindows({});
  }
  void TearDown() override {
    delete Form318.data();
    testing_support::DeletePendingWindows();
    SceneTextObserver() = nullptr;
    Example3DActive = 0;
    ProgramFolderTest::TearDown();
  }
  TForm318* Open() {
    CreateFormOnce(Form318);
    Form318->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form318.data()));
    return Form318.data();
  }
  // Runs `press`; `during` runs while the viewer is shown, which then closes. The number of showings.
  int WhileViewerShown(const std::function<void()>& press, const std::function<void(TForm42&)>& during = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      QApplication::processEvents();
      if (during) during(*Form42);
      Form42->BitBtn14Click();
    });
    press();
    testing_support::DeletePendingWindows();
    return shown;
  }
};

TEST_F(SpaceGridWindowTest, ListsThePointsOfTheChosenLattice) {
  TForm318* w = Open();
  EXPECT_EQ(w->windowTitle(), "Space grid structures");
  ASSERT_EQ(w->ListBox1->count(), 14);
  EXPECT_EQ(w->ListBox1->item(7)->text(), "Primitive rhombohedral");
  EXPECT_EQ(w->ListBox1->currentItem()->text(), "Hexagonal");
  QStringList lines = Lines(w->ListBox2);
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0], "Points\tX\tY\tZ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Point 0:\t-0.177\t0.102\t-0.580");
  EXPECT_EQ(lines[15], "Point 13:\t0.350\t-0.202\t0.233");
  EXPECT_TRUE(LatticeSegs.empty());
  EXPECT_EQ(LatticeListingOnly, 0);

  const struct {
    int row;
    int lines;
    const char* last;
  } rows[] = {{2, 11, "Point 8:\t0.000\t0.000\t0.000"},
              {6, 12, "Point 9:\t0.173\t-0.100\t-0.346"},
              {8, 16, "Point 13:\t-0.267\t-0.462\t0.000"},
              {3, 10, "Point 7:\t0.436\t0.363\t0.729"}};
  for (const auto& row : rows) {
    ClickRow(w->ListBox1, row.row);
    lines = Lines(w->ListBox2);
    ASSERT_EQ(lines.size(), row.lines) << row.row;
    EXPECT_EQ(lines.last(), row.last);
    EXPECT_EQ(SelectedSolidIndex, row.row);
    EXPECT_TRUE(LatticeSegs.empty());
  }
  DecimalComma = true;
  ClickRow(w->ListBox1, 1);
  EXPECT_EQ(Lines(w->ListBox2)[2], "Point 0:\t-0,436\t-0,364\t-0,729");
}

TEST_F(SpaceGridWindowTest, DoubleClickListsAndShowsTheCellNumberedAsTheList) {
  TForm318* w = Open();
  CoordRange = 7;
  ClickThroughWindow(w->Chb_Text);
  ASSERT_TRUE(w->Chb_Text->isChecked());
  auto texts = testing_support::WatchSceneTexts(clWhite);
  std::vector<TSegment3D> drawn;
  int help = 0;
  QString title;
  const QPoint at = RowCentre(w->ListBox1, 2);
  EXPECT_EQ(WhileViewerShown(
                [&] {
                  QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, at);
                  QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, at);
                },
                [&](TForm42& viewer) {
                  EXPECT_EQ(SceneCode, 113);
                  EXPECT_EQ(CoordRange, 2.0);
                  EXPECT_EQ(FillSolids, 1);
                  drawn = LatticeSegs;
                  help = viewer.HelpContext();
                  title = viewer.windowTitle();
                }),
            1);
  EXPECT_EQ(title, "3D-Space grid structures");
  EXPECT_EQ(help, 30062);
  EXPECT_EQ(Lines(w->ListBox2).size(), 11);
  ASSERT_EQ(drawn.size(), 10u);
  // Every point carries its list number beside its disc.
  for (int i = 0; i < 9; ++i) {
    const testing_support::SceneText want{drawn[std::size_t(i)].ScreenX1 + 8, drawn[std::size_t(i)].ScreenY1,
                                          QString::number(i)};
    EXPECT_NE(std::find(texts->begin(), texts->end(), want), texts->end()) << i;
  }
  EXPECT_TRUE(LatticeSegs.empty());

  texts->clear();
  ClickThroughWindow(w->Chb_Text);
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); }), 1);
  for (const auto& t : *texts) EXPECT_NE(t.text, "8");
}

TEST_F(SpaceGridWindowTest, ExampleTwoShowsThePrimitiveTetragonalCellInTheExampleColours) {
  TForm318* w = Open();
  w->Chb_Text->setChecked(true);
  HighColour = true;
  struct Seen {
    TColor object, axis, frameFill, background;
    quint8 visible, mode, axes, mainAxes;
    std::size_t records;
  } seen{};
  EXPECT_EQ(WhileViewerShown([&] { w->Item("Beispiel31")->trigger(); },
                             [&](TForm42&) {
                               seen = {ObjectColour[1], AxisColour, FrameFillColour, BackgroundColour[1],
                                       FrameVisible, FrameMode, ShowAxes, ShowMainAxes, LatticeSegs.size()};
                             }),
            1);
  EXPECT_EQ(seen.object, clWhite);
  EXPECT_EQ(seen.axis, clSilver);
  EXPECT_EQ(seen.frameFill, 12615680u);
  EXPECT_EQ(seen.background, 16744448u);
  EXPECT_EQ(seen.visible, 1);
  EXPECT_EQ(seen.mode, 3);
  EXPECT_EQ(seen.axes, 1);
  EXPECT_EQ(seen.mainAxes, 0);
  EXPECT_EQ(seen.records, 9u);
  EXPECT_FALSE(w->Chb_Text->isChecked());
  EXPECT_EQ(w->ListBox1->currentItem()->text(), "Primitive tetragonal");
  EXPECT_EQ(Lines(w->ListBox2).size(), 10);
}

TEST_F(SpaceGridWindowTest, LayoutsAndSimulationSetTheirDisplayAndResetIt) {
  TForm318* w = Open();
  const struct {
    const char* item;
    quint8 visible, axes, mode, values;
    TColor frame;
  } rows[] = {{"GraphLayout101", 0, 0, 0, 0, clBlack}, {"GraphLayout81", 1, 0, 2, 1, clWhite},
              {"GraphLayout91", 1, 1, 3, 0, clBlack}, {"GraphLayout11", 1, 0, 3, 0, clBlack}};
  for (const auto& row : rows) {
    CoordRange = 5;
    struct {
      quint8 preset, visible, axes, mode, values;
      TColor frame;
      double range;
    } seen{};
    EXPECT_EQ(WhileViewerShown([&] { w->Item(QString::fromLatin1(row.item))->trigger(); },
                               [&](TForm42&) {
                                 seen = {w->LayoutPreset, FrameVisible, ShowAxes, FrameMode, ShowValues,
                                         FrameColour, CoordRange};
                               }),
              1);
    EXPECT_EQ(seen.preset, 3) << row.item;
    EXPECT_EQ(seen.visible, row.visible) << row.item;
    EXPECT_EQ(seen.axes, row.axes) << row.item;
    EXPECT_EQ(seen.mode, row.mode) << row.item;
    EXPECT_EQ(seen.values, row.values) << row.item;
    EXPECT_EQ(seen.frame, row.frame) << row.item;
    EXPECT_EQ(seen.range, 2.0) << row.item;
    EXPECT_EQ(w->LayoutPreset, 0);
    EXPECT_EQ(ShowScaleText, 0);
    EXPECT_EQ(ShowValues, 0);
    EXPECT_EQ(w->ListBox1->currentItem()->text(), "Face centered cubic");
  }
  quint8 simulation = 0;
  EXPECT_EQ(WhileViewerShown([&] { w->Item("GraphAutosimulation1")->trigger(); },
                             [&](TForm42&) { simulation = SimulationRequest; }),
            1);
  EXPECT_EQ(simulation, 1);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
}

TEST_F(SpaceGridWindowTest, AxisColourHoldingLettersTakesItsDefaultAndTheViewerOpens) {
  IniFile ini(Home(QStringLiteral("Graph.ini")));
  IniFile* const saved = GraphIni;
  GraphIni = &ini;
  ini.WriteString(QStringLiteral("Gitter"), QStringLiteral("SkalColor"), QStringLiteral("abc"));
  ini.WriteString(QStringLiteral("Gitter"), QStringLiteral("Rahmenart"), QStringLiteral("x"));
  ini.WriteString(QStringLiteral("Gitter"), QStringLiteral("ObjektColor1"), QStringLiteral("255"));
  TForm318* w = Open();
  AxisColour = 1;
  TColor object = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); }, [&](TForm42&) { object = ObjectColour[1]; }),
            1);
  EXPECT_EQ(AxisColour, 12632256u);
  EXPECT_EQ(object, 255u);
  GraphIni = saved;
}

TEST_F(SpaceGridWindowTest, PrintPreviewTablesThePointsUnderTheLattice) {
  TForm318* w = Open();
  ClickRow(w->ListBox1, 2);
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  QStringList titles, first, last;
  for (const ReportPage& page : documents[0].pages) {
    if (const auto* title = page.Find("QRLabel1")) titles << title->text;
    for (const PlacedText& t : page.texts) {
      if (t.itemName == "QRLabel2") first << t.text;
      if (t.itemName == "QRLabel10") last << t.text;
    }
  }
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles[0], "Space grid structures - Body centered cubic");
  ASSERT_EQ(first.size(), 11);
  EXPECT_EQ(first[10], " Point 8:");
  EXPECT_EQ(last[2], " -0.729");
}

TEST_F(SpaceGridWindowTest, HelpAndEscapeFromTheList) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm318* w = Open();
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 26400);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Space grid structures");
  delete HelpWindow();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ClickRow(w->ListBox1, 4);
  ASSERT_TRUE(w->ListBox1->hasFocus());
  QTest::keyClick(w->ListBox1, Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form318.isNull());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace space_grid_test
}  // namespace kv
