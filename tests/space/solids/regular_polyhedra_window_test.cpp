#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "space/solids/regular_polyhedra_window.h"
#include "space/space_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;

const double kGolden = (1 + std::sqrt(5.0)) / 2;

class RegularPolyhedraWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    Example3DActive = 0;
    Open();
  }
  void TearDown() override {
    delete Form77.data();
    Example3DActive = 0;
    ProgramFolderTest::TearDown();
  }
  void Open() {
    CreateFormOnce(Form77);
    Form77->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form77.data()));
    w = Form77.data();
  }
  void TypeEdge(const QString& text) {
    ClickThroughWindow(w->Ed_Kante);
    w->Ed_Kante->selectAll();
    QTest::keyClick(w->Ed_Kante, Qt::Key_Delete);
    QTest::keyClicks(w->Ed_Kante, text);
  }
  QStringList Results() const {
    return {w->Lbl_Vol->text(),    w->Lbl_Flaeche->text(),        w->Lbl_Inkugel->text(),
            w->Lbl_Umkugel->text(), w->Lbl_Ecken->text(),          w->Lbl_Kanten->text(),
            w->Lbl_Flaechen->text(), w->Lbl_Kanten_Flaeche->text(), w->Lbl_Kanten_Ecke->text(),
            w->Lbl_Winkel->text()};
  }
  QList<bool> Boxes() const {
    QList<bool> checked;
    for (QCheckBox* box : w->Chb) checked << box->isChecked();
    return checked;
  }
  bool FillMode() const {
    if (!w->Chb_Fuellen->isChecked()) return false;
    for (QCheckBox* box : w->Chb)
      if (box->isChecked() || box->isEnabled()) return false;
    return true;
  }
  // Runs `press`; counts the openings of the viewer, running `during` while it is open.
  int WhileViewerShown(const std::function<void()>& press, const std::function<void()>& during = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      if (during) during();
    });
    press();
    return shown;
  }

  TForm77* w = nullptr;
};

TEST_F(RegularPolyhedraWindowTest, OpensOnTheTetrahedronInFillMode) {
  EXPECT_EQ(w->windowTitle(), "Regular polyhedrons");
  EXPECT_EQ(w->SolidItem(), 0);
  EXPECT_EQ(w->Ed_Kante->Text(), "1   ");
  for (const QString& text : Results()) EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(FillMode());
  EXPECT_EQ(w->LayoutPresetSolid, 0);
  // The options dialog of the viewer meets the fill box first.
  const QList<QCheckBox*> boxes = w->findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 6);
  EXPECT_EQ(boxes[0]->objectName(), "Chb_Fuellen");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(boxes[i]->objectName(), QStringLiteral("Chb_%1").arg(i));
  EXPECT_FALSE(w->Item("GraphAutosimulation1"));
}

TEST_F(RegularPolyhedraWindowTest, ExamplesAndCalculateAsANewUserWould) {
  MessageRecorder messages;
  w->Item("Beispiel1")->trigger();
  EXPECT_EQ(Results(), (QStringList{"14.73139", "43.30127", "1.02062", "3.06186", "4", "6", "4", "3", "3",
                                    "70° 32´"}));
  w->Item("Beispiel2")->trigger();
  EXPECT_EQ(w->SolidItem(), 3);
  EXPECT_EQ(Results(), (QStringList{"1117.02784", "554.25626", "6.04609", "7.60845", "12", "30", "20", "3", "5",
                                    "138° 11´"}));
  ClickThroughWindow(w->Rg_AuswahlItems[4]);
  for (const QString& text : Results()) EXPECT_TRUE(text.isEmpty());
  TypeEdge("1");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Results()[0], "7.66312");
  EXPECT_EQ(Results()[9], "116° 34´");
  TypeEdge("0");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Results().mid(0, 4), (QStringList{"0", "0", "0", "0"}));
  EXPECT_EQ(Results()[4], "20");
  EXPECT_TRUE(messages.Requests().isEmpty());

  // "1 2" is refused and leaves the results; an empty field empties them.
  TypeEdge("1 2");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("'1 2'")) << messages.Texts()[0].toStdString();
  EXPECT_EQ(Results()[0], "0");
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Kante);
  TypeEdge("");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 2);
  EXPECT_TRUE(messages.Texts()[1].contains("Computation not possible, because input values are missing !"));
  for (const QString& text : Results()) EXPECT_TRUE(text.isEmpty());
}

// The edge takes four digits: a key its mask has no place for would make another edge of the digits typed.
TEST_F(RegularPolyhedraWindowTest, AnEdgeTheMaskChangedIsRefusedAndTheResultsStay) {
  const struct {
    const char *typed, *message;
  } cases[] = {{"2.5", "'2.5' does not fit the field Edge length: it takes whole numbers only."},
               {"-3", "'-3' does not fit the field Edge length: it takes numbers without a sign."},
               {"1E2", "'1E2' does not fit the field Edge length: it takes numbers without an exponent."}};
  w->Item("Beispiel1")->trigger();
  const QStringList before = Results();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MessageRecorder messages;
    TypeEdge(QString::fromLatin1(c.typed));
    ClickThroughWindow(w->Btn_Berechnen);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(Results(), before);
    EXPECT_EQ(QApplication::focusWidget(), w->Ed_Kante);
  }
}

TEST_F(RegularPolyhedraWindowTest, TheTwoDisplayModes) {
  ClickThroughWindow(w->Chb_Fuellen);
  EXPECT_FALSE(w->Chb_Fuellen->isChecked());
  for (QCheckBox* box : w->Chb) EXPECT_TRUE(box->isEnabled());
  ClickThroughWindow(w->Chb_Fuellen);
  EXPECT_TRUE(FillMode());
  // A box checked from code clears the fill and enables the boxes.
  w->Chb[2]->setChecked(true);
  EXPECT_FALSE(w->Chb_Fuellen->isChecked());
  EXPECT_TRUE(w->Chb[0]->isEnabled());
  ClickThroughWindow(w->Chb[0]);
  EXPECT_EQ(Boxes(), (QList<bool>{true, false, true, false, false}));
  w->Item("Beispiel1")->trigger();
  ClickThroughWindow(w->Rg_AuswahlItems[1]);
  for (const QString& text : Results()) EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(FillMode());
}

TEST_F(RegularPolyhedraWindowTest, GraphSetsTheScaleAndTheBoxes) {
  const struct {
    int item;
    bool fill;
    QList<bool> before, during;
    double pointScale;
  } rows[] = {
      {0, false, {false, false, false, false, false}, {true, false, false, false, false}, 1},
      {2, false, {false, true, false, false, true}, {false, true, false, false, true}, 1},
      {3, true, {false, false, false, false, false}, {false, false, false, false, false}, 1 / kGolden},
      {4, false, {false, false, false, false, false}, {false, false, false, false, true}, 1 / kGolden},
      {1, true, {false, false, false, false, false}, {false, false, false, false, false}, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.item);
    w->SetSolidItem(r.item);
    w->Chb_Fuellen->setChecked(r.fill);
    for (int k = 0; k < 5; ++k) w->Chb[std::size_t(k)]->setChecked(r.before[k]);
    QList<bool> during;
    quint8 fill = 9;
    EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                               [&] {
                                 during = Boxes();
                                 fill = FillSolids;
                               }),
              1);
    EXPECT_EQ(during, r.during);
    EXPECT_EQ(fill, r.fill ? 1 : 0);
    EXPECT_EQ(SceneCode, 106);
    EXPECT_DOUBLE_EQ(CubeHalfSize, 0.5);
    EXPECT_NEAR(PointScale, r.pointScale, 1e-12);
  }
  EXPECT_NEAR(1 / kGolden, 0.618034, 1e-6);
  // An empty field becomes "1" and the viewer still opens.
  TypeEdge("");
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); }), 1);
  EXPECT_EQ(w->Ed_Kante->Text().trimmed(), "1");
}

TEST_F(RegularPolyhedraWindowTest, TheViewerOverTheWindow) {
  w->SetSolidItem(4);
  int help = 0, position = 0;
  bool relRotation = false;
  double halfSize = 0, scale = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&] {
                               QCoreApplication::processEvents();  // the first picture is drawn
                               help = Form42->HelpContext();
                               position = Form42->ScrollBar4->value();
                               relRotation = !Form42->Chb_Auswahl->isHidden();
                               Form42->ScrollBar4->setValue(40);
                               halfSize = CubeHalfSize;
                               scale = PointScale;
                             }),
            1);
  EXPECT_EQ(help, 1024);
  EXPECT_EQ(position, 20);
  EXPECT_TRUE(relRotation);
  EXPECT_DOUBLE_EQ(halfSize, 3);
  EXPECT_NEAR(scale, (2.0 / 3) / kGolden, 1e-12);
}

TEST_F(RegularPolyhedraWindowTest, PlainGraphReadsThePolySectionOrItsDefaults) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  IniFile* saved = GraphIni;
  GraphIni = &ini;
  ini.WriteString("Poly", "SkalColor", "white");
  ini.WriteString("Poly", "ObjektColor3", "255");
  ini.WriteString("Poly", "HA", "1");
  TColor axis = 0, object3 = 0, object1 = 0;
  quint8 frame = 9, axes = 9, mainAxes = 9;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&] {
                               axis = AxisColour;
                               object1 = ObjectColour[1];
                               object3 = ObjectColour[3];
                               frame = FrameMode;
                               axes = ShowAxes;
                               mainAxes = ShowMainAxes;
                             }),
            1);
  GraphIni = saved;
  EXPECT_EQ(axis, 12632256u);
  EXPECT_EQ(object1, 16711935u);
  EXPECT_EQ(object3, 255u);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(FrameVisible, 1);
  EXPECT_EQ(axes, 1);
  EXPECT_EQ(mainAxes, 1);
}

TEST_F(RegularPolyhedraWindowTest, GraphicExamples) {
  const bool savedHigh = HighColour;
  TColor top = 0, bottom = 1, object5 = 0;
  for (const bool high : {true, false}) {
    SCOPED_TRACE(high);
    HighColour = high;
    int item = -1;
    bool fill = false;
    EXPECT_EQ(WhileViewerShown([&] { w->Item("Beispiel3")->trigger(); },
                               [&] {
                                 top = BackgroundColour[1];
                                 bottom = BackgroundColour[2];
                                 item = w->SolidItem();
                                 fill = w->Chb_Fuellen->isChecked();
                                 object5 = ObjectColour[5];
                               }),
              1);
    EXPECT_EQ(item, 4);
    EXPECT_TRUE(fill);
    EXPECT_EQ(top, high ? 16744448u : 8388608u);
    EXPECT_EQ(bottom, high ? 0u : 8388608u);
    EXPECT_EQ(object5, 16776960u);
    EXPECT_EQ(w->Lbl_Vol->text(), "7.66312");
    Example3DActive = 0;
  }
  HighColour = savedHigh;

  // Several solids together keep the backgrounds; the simulation resets its flags afterwards.
  for (const char* name : {"Beispiel4", "GraphSimulation1"}) {
    SCOPED_TRACE(name);
    BackgroundColour[1] = 111;
    BackgroundColour[2] = 222;
    QList<bool> boxes;
    quint8 simulation = 9;
    bool fillBox = true;
    EXPECT_EQ(WhileViewerShown([&] { w->Item(QString::fromLatin1(name))->trigger(); },
                               [&] {
                                 boxes = Boxes();
                                 simulation = SimulationRequest;
                                 fillBox = w->Chb_Fuellen->isChecked();
                                 top = BackgroundColour[1];
                                 bottom = BackgroundColour[2];
                               }),
              1);
    EXPECT_EQ(boxes, (QList<bool>{false, true, false, true, true}));
    EXPECT_FALSE(fillBox);
    EXPECT_EQ(top, 111u);
    EXPECT_EQ(bottom, 222u);
    EXPECT_EQ(simulation, QByteArray(name) == "GraphSimulation1" ? 1 : 0);
    EXPECT_EQ(SimulationRequest, 0);
    EXPECT_EQ(PresetGraphRequest, 0);
    Example3DActive = 0;
  }
}

TEST_F(RegularPolyhedraWindowTest, LayoutsShowTheirSolidFilledAndResetTheirFlags) {
  for (int layout = 1; layout <= 8; ++layout) {
    SCOPED_TRACE(layout);
    ObjectColour[2] = 4321;
    int item = -1;
    quint8 preset = 0, scaleText = 9, values = 9, frameMode = 9;
    TColor top = 0, object2 = 0;
    EXPECT_EQ(WhileViewerShown([&] { w->Item(QStringLiteral("GraphLayout%1").arg(layout))->trigger(); },
                               [&] {
                                 item = w->SolidItem();
                                 preset = w->LayoutPresetSolid;
                                 scaleText = ShowScaleText;
                                 values = ShowValues;
                                 frameMode = FrameMode;
                                 top = BackgroundColour[1];
                                 object2 = ObjectColour[2];
                               }),
              1);
    EXPECT_EQ(item, layout == 2 ? 4 : 3);
    EXPECT_NE(preset, 0);
    EXPECT_TRUE(FillMode());
    EXPECT_EQ(scaleText, layout <= 4 ? 1 : 0);
    EXPECT_EQ(values, layout == 6 ? 1 : 0);
    EXPECT_EQ(frameMode, layout == 6 ? 2 : layout == 8 ? 0 : 3);
    if (HighColour) {
      EXPECT_EQ(top, layout == 2 ? 32768u : layout == 7 ? 255u : 16744448u);
    } else {
      EXPECT_EQ(top, 8388608u);
    }
    EXPECT_EQ(object2, layout == 8 ? 4321u : 16777215u);
    EXPECT_EQ(w->LayoutPresetSolid, 0);
    EXPECT_EQ(ShowScaleText, 0);
    EXPECT_EQ(ShowValues, 0);
    Example3DActive = 0;
  }
  EXPECT_EQ(FrameMode, 0);
}

// The rows of the print preview.
QStringList PreviewRows(QAction* printItem, QStringList* titles) {
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    printItem->trigger();
    testing_support::DeletePendingWindows();
  }
  QStringList rows;
  EXPECT_EQ(documents.size(), 1u);
  if (documents.empty()) return rows;
  for (const ReportPage& page : documents[0].pages) {
    if (const auto* title = page.Find("QRLabel1")) *titles << title->text;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") rows << t.text.trimmed();
  }
  return rows;
}

TEST_F(RegularPolyhedraWindowTest, ListingOfTheSolid) {
  QStringList titles;
  w->SetSolidItem(2);
  QStringList rows = PreviewRows(w->Item("Drucken1"), &titles);
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(titles.value(0), "Regular polyhedrons");
  EXPECT_EQ(rows[0], "Type:  Hexahedron:");
  EXPECT_EQ(rows[2], "Edge length s: 1");
  EXPECT_EQ(rows[3], "Volume V:  VU");
  EXPECT_EQ(rows[7], "Count of vertices:");
  w->Item("Beispiel1")->trigger();
  rows = PreviewRows(w->Item("Drucken1"), &titles);
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(rows[0], "Type:  Tetrahedron");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Edge length s: 5");
  EXPECT_EQ(rows[3], "Volume V: 14.73139 VU");
  EXPECT_EQ(rows[4], "Area O: 43.30127 SU");
  EXPECT_EQ(rows[7], "Count of vertices: 4");
  EXPECT_EQ(rows[8], "Count of edges: 6");
  EXPECT_EQ(rows[11], "Edges per vertex: 3");
  EXPECT_EQ(rows[12], "Dihedral angle: 70° 32´");
}

TEST_F(RegularPolyhedraWindowTest, HelpEscapeAndTheNextOpening) {
  MessageRecorder messages;
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3500);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Regular polyhedrons");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
  w->Item("Beispiel2")->trigger();
  ClickThroughWindow(w->Chb_Fuellen);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form77.isNull());
  Open();
  EXPECT_EQ(w->SolidItem(), 0);
  EXPECT_EQ(w->Ed_Kante->Text(), "1   ");
  EXPECT_TRUE(w->Lbl_Vol->text().isEmpty());
  EXPECT_TRUE(FillMode());
}

}  // namespace
}  // namespace kv
