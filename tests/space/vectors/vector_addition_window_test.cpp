#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/settings.h"
#include "core/settings_defaults.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/vector_builders.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "space/space_commands.h"
#include "space/vectors/vector_addition_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace vector_window_test {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::TypeInto;

class VectorWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    savedIni_ = GraphIni;
    ini_ = std::make_unique<IniFile>(dir_.filePath("Graph.ini"));
    GraphIni = ini_.get();
    ini_->BeginBatch();
    for (const IniDefault& d : GraphIniDefaults(HighColour)) ini_->WriteString(d.section, d.key, d.value);
    ini_->EndBatch();
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form57);
    Form57->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form57.data()));
    w = Form57.data();
  }
  void TearDown() override {
    delete Form57.data();
    GraphIni = savedIni_;
    ProgramFolderTest::TearDown();
  }

  // Types a vector as a user does and presses Enter in the Z field.
  void Enter(const char* x, const char* y, const char* z) {
    TypeInto(w->Ed_X, x);
    TypeInto(w->Ed_Y, y);
    TypeInto(w->Ed_Z, z);
    QTest::keyClick(w->Ed_Z, Qt::Key_Return);
  }
  QStringList Results() const {
    return {w->Lbl_Res->text(), w->Lbl_Res_Alpha->text(), w->Lbl_Res_Beta->text(), w->Lbl_Res_Gamma->text()};
  }
  QStringList Sums() const { return {w->Lbl_X_Wert->text(), w->Lbl_Y_Wert->text(), w->Lbl_Z_Wert->text()}; }
  bool CaptionsShown() const {
    for (QWidget* c : w->ResultCaptions())
      if (c->isHidden()) return false;
    return true;
  }
  bool CaptionsHidden() const {
    for (QWidget* c : w->ResultCaptions())
      if (!c->isHidden()) return false;
    return true;
  }
  QStringList ListLines() const {
    QStringList lines;
    for (int i = 0; i < w->Lb_Werte->count(); ++i) lines << w->Lb_Werte->item(i)->text();
    return lines;
  }
  // Presses Graph; `during` runs while the viewer is shown. Returns how often it was shown.
  int Graph(const std::function<void()>& during = {}, QAction* item = nullptr) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      if (during) during();
    });
    if (item)
      item->trigger();
    else
      ClickThroughWindow(w->Btn_Graph);
    // The window is active again once the viewer has closed.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return shown;
  }

  QTemporaryDir dir_;
  std::unique_ptr<IniFile> ini_;
  IniFile* savedIni_ = nullptr;
  TForm57* w = nullptr;
  PaintBox box_{800, 600};
};

TEST_F(VectorWindowTest, OpensEmptyWithGraphDisabled) {
  EXPECT_EQ(w->windowTitle(), "Graphical vector addition (3D)");
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_FALSE(w->Btn_Loeschen->isEnabled());
  EXPECT_TRUE(w->Btn_Alles_Loesch->isEnabled());
  EXPECT_TRUE(CaptionsHidden());
  EXPECT_EQ(w->Lbl_Anz->text(), "0");
  EXPECT_EQ(w->Lb_Werte->count(), 0);
  for (MaskEdit* f : {w->Ed_X, w->Ed_Y, w->Ed_Z}) EXPECT_EQ(f->Text().trimmed(), "0.000");
  EXPECT_TRUE(w->Chb_Rahmen->isChecked());
  EXPECT_TRUE(w->Cb_Ursprung->isChecked());
  EXPECT_TRUE(w->Cb_Ursprung->isHidden() || w->GroupBox4->isHidden());
  EXPECT_TRUE(w->Item("Drucken1")->isEnabled());
}

TEST_F(VectorWindowTest, NewUserAddsThreeVectorsGraphsAndDeletes) {
  MessageRecorder messages;
  Enter("-3", "-4", "2");
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_X);
  EXPECT_EQ(w->Chain().Count(), 1);
  // The next vector is typed over the fields without the mouse.
  for (const char* typed : {"2", "-1", "2"}) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_X);
  ASSERT_EQ(w->Chain().Count(), 2);
  EXPECT_EQ(w->Chain().PointsX()[2], "-1");
  Enter("-3", "-5", "-10");
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Results(), QStringList({"12.329", "-18.932 °", "-54.204 °", "-29.122 °"}));
  EXPECT_EQ(Sums(), QStringList({"-4.000", "-10.000", "-6.000"}));
  EXPECT_EQ(w->Lbl_Anz->text(), "4");
  const QStringList lines = ListLines();
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[0].trimmed(), "0.000");
  EXPECT_EQ(lines[3], "+");
  EXPECT_EQ(lines[4].trimmed(), "-3.000");
  EXPECT_EQ(lines[14].trimmed(), "-10.000");
  EXPECT_TRUE(CaptionsShown());
  ASSERT_TRUE(w->Btn_Graph->isEnabled());

  int helpContext = 0;
  std::size_t chainRecords = 0, auxRecords = 0;
  EXPECT_EQ(Graph([&] {
              helpContext = ViewerHelpContext(0);
              BuildScenePicture(box_, true);
              chainRecords = VectorChainSegs.size();
              auxRecords = VectorAuxSegs.size();
            }),
            1);
  EXPECT_EQ(SceneCode, 1);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 10);
  EXPECT_DOUBLE_EQ(CubeScale, 0.2);
  EXPECT_DOUBLE_EQ(PointScale, 0.2);
  EXPECT_DOUBLE_EQ(CoordRange, 10);
  EXPECT_NEAR(MaxVectorLength, std::sqrt(152.0), 1e-12);
  EXPECT_EQ(helpContext, 1029);
  EXPECT_EQ(chainRecords, 21u);
  EXPECT_EQ(auxRecords, 48u);

  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(Results(), QStringList({"6.481", "-8.876 °", "-50.490 °", "38.113 °"}));
  EXPECT_EQ(Sums(), QStringList({"-1.000", "-5.000", "4.000"}));
  EXPECT_EQ(w->Lbl_Anz->text(), "3");
  EXPECT_EQ(w->Lb_Werte->count(), 11);

  TypeInto(w->Ed_X, "0");
  TypeInto(w->Ed_Y, "0");
  TypeInto(w->Ed_Z, "0");
  QTest::keyClick(w->Ed_Z, Qt::Key_Return);
  ASSERT_EQ(messages.Indices(), QList<int>{93}) << messages.Texts().join("|").toStdString();
  EXPECT_TRUE(messages.Texts()[0].contains("With the input of this value no vector addition can be performed !"));
  EXPECT_EQ(w->Lb_Werte->count(), 11);
  EXPECT_EQ(w->Chain().Count(), 2);
}

TEST_F(VectorWindowTest, NumericExamplesAndTheirGraphSizes) {
  w->Item("Beispiel1")->trigger();
  EXPECT_EQ(Results(), QStringList({"12.329", "-18.932 °", "-54.204 °", "-29.122 °"}));
  EXPECT_EQ(Sums(), QStringList({"-4.000", "-10.000", "-6.000"}));
  EXPECT_EQ(w->Lbl_Anz->text(), "4");
  EXPECT_EQ(w->Lb_Werte->count(), 15);
  w->Item("Beispiel3")->trigger();
  EXPECT_EQ(Results(), QStringList({"10.440", "0.000 °", "-16.699 °", "-73.301 °"}));
  EXPECT_EQ(w->Lb_Werte->count(), 15);
  EXPECT_EQ(Graph(), 1);
  EXPECT_NEAR(MaxVectorLength, std::sqrt(134.0), 1e-12);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 10);
}

TEST_F(VectorWindowTest, CommaLocaleWritesItsSeparator) {
  DecimalComma = true;
  ClickThroughWindow(w->Btn_Alles_Loesch);
  EXPECT_EQ(w->Ed_X->Text().trimmed(), "0,000");
  w->Item("Beispiel1")->trigger();
  EXPECT_EQ(Results(), QStringList({"12,329", "-18,932 °", "-54,204 °", "-29,122 °"}));
  EXPECT_EQ(Sums(), QStringList({"-4,000", "-10,000", "-6,000"}));
  EXPECT_EQ(w->Lb_Werte->item(0)->text().trimmed(), "0,000");
  EXPECT_EQ(w->Lb_Werte->item(14)->text().trimmed(), "-10,000");
  Enter("1,5", "0", "0");
  EXPECT_EQ(w->Chain().PointsX().last(), "-2,5");
  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(Results()[0], "12,329");
  EXPECT_EQ(Graph(), 1);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 10);
}

TEST_F(VectorWindowTest, AnglesNearAnAxisAndOfACancellingPair) {
  struct Case {
    std::vector<std::array<const char*, 3>> vectors;
    QStringList results;
  };
  const Case cases[] = {
      {{{"0", "0", "5"}}, {"5.000", "0.000 °", "0.000 °", "90.000 °"}},
      {{{"0.001", "0", "5"}}, {"5.000", "0.01146 °", "0.000 °", "89.989 °"}},
      // 0.1 + 0.2 - 0.3 is 0, not the binary remainder 5.6E-17 with an angle of 90°.
      {{{"0.1", "0.2", "0"}, {"0.2", "0", "0"}, {"-0.3", "-0.2", "0"}}, {"0.000", "0.000 °", "0.000 °", "0.000 °"}},
      // atan(0.001/99999.999) = 5.7295780E-7°, α = 90 − that = 89.99999942704° (mpmath; read 90.000 °);
      // sqrt(3)·0.001 = 0.00173205, atan(1/sqrt(2)) = 35.26439°.
      {{{"99999.999", "0.001", "0"}}, {"99999.999", "89.999999 °", "5.73E-7 °", "0.000 °"}},
      {{{"-99999.999", "0", "-0.001"}}, {"99999.999", "-89.999999 °", "0.000 °", "-5.73E-7 °"}},
      {{{"0", "-5", "0"}}, {"5.000", "0.000 °", "-90.000 °", "0.000 °"}},
      {{{"0.001", "0.001", "0.001"}}, {"0.001732", "35.264 °", "35.264 °", "35.264 °"}},
      {{{"1", "0", "0"}, {"-1", "0", "0"}}, {"0.000", "0.000 °", "0.000 °", "0.000 °"}},
  };
  for (const Case& c : cases) {
    ClickThroughWindow(w->Btn_Alles_Loesch);
    for (const auto& v : c.vectors) Enter(v[0], v[1], v[2]);
    EXPECT_EQ(Results(), c.results);
  }
  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(Results(), QStringList({"1.000", "90.000 °", "0.000 °", "0.000 °"}));
  // The cancelling chain still draws.
  Enter("-1", "0", "0");
  EXPECT_EQ(Graph([&] { BuildScenePicture(box_, true); }), 1);
  for (const TSegment3D& s : VectorChainSegs)
    for (double v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(VectorWindowTest, DeletingTheOnlyVectorEmptiesEverything) {
  Enter("1", "2", "3");
  EXPECT_EQ(w->Lb_Werte->count(), 7);
  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(w->Lb_Werte->count(), 0);
  EXPECT_TRUE(CaptionsHidden());
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_FALSE(w->Btn_Loeschen->isEnabled());
  EXPECT_EQ(w->Lbl_Anz->text(), "0");
  EXPECT_TRUE(w->Lbl_Res->text().isEmpty());
  EXPECT_TRUE(ChainPointsX.isEmpty());
}

TEST_F(VectorWindowTest, HundredVectorsAndOneMore) {
  MessageRecorder messages;
  for (int i = 0; i < 100; ++i) Enter("1", "-2", "0.5");
  EXPECT_TRUE(messages.Requests().isEmpty());
  const QStringList results = Results();
  const QStringList sums = Sums();
  EXPECT_EQ(sums, QStringList({"100.000", "-200.000", "50.000"}));
  EXPECT_EQ(w->Lb_Werte->count(), 403);
  Enter("3", "3", "3");
  ASSERT_EQ(messages.Indices(), QList<int>{62});
  EXPECT_TRUE(messages.Texts()[0].contains("Maximally 100 vectors can be added !"));
  EXPECT_EQ(w->Lb_Werte->count(), 403);
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(Sums(), sums);
  EXPECT_EQ(w->Lbl_Anz->text(), "101");
  EXPECT_EQ(ChainPointsX.size(), 101);
}

TEST_F(VectorWindowTest, DeleteAllKeepsTheCaptionsEmpty) {
  w->Item("Beispiel1")->trigger();
  ClickThroughWindow(w->Btn_Alles_Loesch);
  for (MaskEdit* f : {w->Ed_X, w->Ed_Y, w->Ed_Z}) EXPECT_EQ(f->Text(), "      0.000");
  EXPECT_TRUE(CaptionsShown());
  for (const QString& t : Results() + Sums()) EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(w->Lbl_Anz->text(), "0");
  EXPECT_EQ(w->Lb_Werte->count(), 0);
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_FALSE(w->Btn_Loeschen->isEnabled());
  EXPECT_EQ(w->Chain().Count(), 0);
}

TEST_F(VectorWindowTest, AFieldThatIsNoNumberChangesNothing) {
  MessageRecorder messages;
  Enter("1", "1", "1");
  w->Ed_Y->SetText(QStringLiteral("1-2"));
  ClickThroughWindow(w->Btn_Uebernehmen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Y);
  EXPECT_EQ(w->Chain().Count(), 1);
  EXPECT_EQ(w->Lb_Werte->count(), 7);
  EXPECT_EQ(Results()[0], "1.732");
}

TEST_F(VectorWindowTest, WithoutAuxiliaryLinesNoBoxIsBuilt) {
  Enter("1", "2", "3");
  Enter("1", "1", "1");
  ClickThroughWindow(w->Chb_Rahmen);
  ASSERT_FALSE(w->Chb_Rahmen->isChecked());
  VectorAuxSegs.assign(3, TSegment3D{});
  std::size_t aux = 99, chain = 0;
  MotionArrays moved;
  EXPECT_EQ(Graph([&] {
              BuildScenePicture(box_, true);
              aux = VectorAuxSegs.size();
              chain = VectorChainSegs.size();
              SceneRowOf(SceneCode).GeneralMotion(moved);
            }),
            1);
  EXPECT_EQ(aux, 3u);  // left as it was
  EXPECT_EQ(moved.Arrays.size(), 1u);
  EXPECT_EQ(chain, 17u);
}

TEST_F(VectorWindowTest, ChainFromAStartPointDrawsNoRecordBeyondItsArray) {
  ClearVectorChainState();
  for (int i = 0; i < 30; ++i) {
    ChainPointsX << QString::number(i);
    ChainPointsY << QString::number(i % 3);
    ChainPointsZ << QStringLiteral("1");
  }
  PointScale = 0.05;
  BuildVectorChainOrigin(box_);
  ASSERT_EQ(VectorChainOriginSegs.size(), 101u);
  // Records a longer array would have after the chain's own.
  for (int i = 0; i < 30; ++i) VectorChainOriginSegs.push_back({-50, -50, 0, 50, 50, 0});
  w->Chb_Rahmen->setChecked(false);
  QImage picture(800, 600, QImage::Format_RGB32);
  picture.fill(Qt::black);
  {
    Canvas c(&picture);
    SceneRowOf(2).Draw(c);
  }
  EXPECT_NE(VectorChainOriginSegs[0].ScreenX1, 0);
  for (std::size_t r = 101; r < VectorChainOriginSegs.size(); ++r)
    EXPECT_EQ(VectorChainOriginSegs[r].ScreenX1, 0) << r;
}

TEST_F(VectorWindowTest, LayoutsSetTheirValuesAndResetThem) {
  struct Seen {
    quint8 planeGrid = 9, frameMode = 9, frameVisible = 9;
    TColor background1 = 1, background2 = 1, object2 = 1;
  };
  const auto layout = [&](const char* item) {
    Seen seen;
    EXPECT_EQ(Graph(
                  [&] {
                    seen = {PlaneGrid, FrameMode, FrameVisible, BackgroundColour[1], BackgroundColour[2],
                            ObjectColour[2]};
                  },
                  w->Item(QString::fromLatin1(item))),
              1)
        << item;
    EXPECT_EQ(w->LayoutPresetNumber, 0) << item;
    EXPECT_EQ(w->BlackBackground, 0) << item;
    return seen;
  };
  PlaneGrid = 0;
  Seen s = layout("GraphLayout21");
  EXPECT_EQ(s.planeGrid, 1);
  EXPECT_EQ(PlaneGrid, 0);
  EXPECT_EQ(s.background1, 8388608u);
  EXPECT_EQ(s.background2, 8388608u);
  EXPECT_EQ(ShowValues, 0);
  s = layout("GraphLayout51");
  EXPECT_EQ(s.background1, 0u);
  EXPECT_EQ(s.background2, 0u);
  EXPECT_EQ(PresetGraphRequest, 0);
  ObjectColour[2] = 4242;
  s = layout("GraphLayout101");
  EXPECT_EQ(s.frameMode, 0);
  EXPECT_EQ(s.frameVisible, 0);
  EXPECT_EQ(s.object2, 4242u);
  for (const char* item : {"GraphLayout11", "GraphLayout61", "GraphLayout71", "GraphLayout81", "GraphLayout91"})
    layout(item);
  EXPECT_EQ(ShowScaleText, 1);  // layout 7 leaves the scale texts on
  // A layout's example is the second chain.
  EXPECT_EQ(Results()[0], "10.440");
}

TEST_F(VectorWindowTest, LayoutsResetWhatTheySetAlsoWhenTheViewerFails) {
  // The layouts are run directly: an exception must not unwind through Qt's signal frames, which
  // are built without unwinding and would leave their guards behind.
  for (int item : {2, 3}) {
    PlaneGrid = 0;
    {
      testing_support::ScopedModalHook hook([](QWidget* form) {
        if (form == Form42.data()) throw std::runtime_error("viewer");
      });
      EXPECT_THROW(w->RunLayout(item), std::runtime_error) << item;
    }
    delete Form42.data();
    EXPECT_EQ(w->LayoutPresetNumber, 0) << item;
    EXPECT_EQ(w->BlackBackground, 0) << item;
    EXPECT_EQ(PlaneGrid, 0) << item;
    EXPECT_EQ(ShowValues, 0) << item;
    EXPECT_EQ(ShowScaleText, 0) << item;
    EXPECT_EQ(PresetGraphRequest, 0) << item;
  }
}

TEST_F(VectorWindowTest, SimulationResetsItsFlags) {
  quint8 simulation = 0, preset = 0, example = 0;
  EXPECT_EQ(Graph(
                [&] {
                  simulation = SimulationRequest;
                  preset = PresetGraphRequest;
                  example = Example3DActive;
                },
                w->Item("GraphAutosimulation1")),
            1);
  EXPECT_EQ(simulation, 1);
  EXPECT_EQ(preset, 1);
  EXPECT_EQ(example, 1);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_EQ(ObjectColour[2], 65535u);
}

TEST_F(VectorWindowTest, MissingOrBadColourKeyTakesItsDefault) {
  MessageRecorder messages;
  Enter("1", "2", "3");
  ini_->WriteString("VektAdd", "RahmenColor", "1234");
  EXPECT_EQ(Graph(), 1);
  EXPECT_EQ(FrameColour, 1234u);
  TColor startup = 0;
  for (const IniDefault& d : GraphIniDefaults(HighColour))
    if (d.section == "VektAdd" && d.key == "RahmenColor") startup = TColor(d.value.toLongLong());
  for (const char* bad : {"", "12a"}) {
    if (QString::fromLatin1(bad).isEmpty())
      ini_->DeleteKey("VektAdd", "RahmenColor");
    else
      ini_->WriteString("VektAdd", "RahmenColor", QString::fromLatin1(bad));
    FrameColour = 777;
    EXPECT_EQ(Graph(), 1) << bad;
    EXPECT_EQ(FrameColour, startup) << bad;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(VectorWindowTest, SheetPrintsOneRowPerVector) {
  w->Item("Beispiel1")->trigger();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_FALSE(documents[0].pages.empty());
  const ReportPage& page = documents[0].pages[0];
  const auto text = [&](const char* name) {
    const auto* t = page.Find(QString::fromLatin1(name));
    return t ? t->text : QStringLiteral("<none>");
  };
  EXPECT_EQ(text("QRLabel124"), "Vectorial addition");
  EXPECT_EQ(text("QRLabel129"), "Angle of the res. vector alpha: -18.932 °");
  EXPECT_EQ(text("QRLabel125"), "Num. Sum Xcom: -4.000");
  EXPECT_EQ(text("QRLabel140"), "Abs. value of resulting vector: 12.329");
  EXPECT_EQ(text("QRLabel141"), "X-Values");
  EXPECT_EQ(text("QRLabel142"), "Y-Values");
  EXPECT_EQ(text("QRLabel143"), "Z-Values");
  EXPECT_EQ(text("QRLabel146"), "<none>");
  QStringList rows[3];
  const char* const cells[3] = {"QRLabel134", "QRLabel135", "QRLabel136"};
  for (const PlacedText& t : page.texts)
    for (int c = 0; c < 3; ++c)
      if (t.itemName == cells[c]) rows[c] << t.text.trimmed();
  EXPECT_EQ(rows[0], QStringList({"-3.000", "2.000", "-3.000"}));
  EXPECT_EQ(rows[1], QStringList({"-4.000", "-1.000", "-5.000"}));
  EXPECT_EQ(rows[2], QStringList({"2.000", "2.000", "-10.000"}));
}

TEST_F(VectorWindowTest, TheSheetsHeaderLinesFitOnOneLineEach) {
  w->Item("Beispiel1")->trigger();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_FALSE(documents[0].pages.empty());
  const ReportPage& page = documents[0].pages[0];
  std::vector<const PlacedText*> header;
  for (const char* name : {"QRLabel129", "QRLabel131", "QRLabel133", "QRLabel125", "QRLabel127", "QRLabel139",
                           "QRLabel140", "QRLabel141", "QRLabel142", "QRLabel143"}) {
    const PlacedText* t = page.Find(QString::fromLatin1(name));
    ASSERT_TRUE(t) << name;
    header.push_back(t);
    const QFontMetricsF metrics(t->font);
    EXPECT_LT(t->rect.height(), 2 * metrics.lineSpacing()) << t->text.toStdString();
    EXPECT_LE(t->rect.right(), documents[0].setup.PageWidth()) << t->text.toStdString();
  }
  EXPECT_TRUE(page.Find("QRLabel133")->text.startsWith("Angle of the res. vector gamma: "));
  for (std::size_t i = 0; i < header.size(); ++i)
    for (std::size_t k = i + 1; k < header.size(); ++k)
      EXPECT_FALSE(header[i]->rect.intersects(header[k]->rect))
          << header[i]->text.toStdString() << " / " << header[k]->text.toStdString();
}

TEST_F(VectorWindowTest, HelpPagesOfTheWindowAndItsViewer) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 6100);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Graphical vector addition (3D)");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

TEST_F(VectorWindowTest, EscapeClosesAndEmptiesTheChain) {
  Enter("1", "2", "3");
  EXPECT_EQ(ChainPointsX.size(), 2);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form57.isNull());
  EXPECT_TRUE(ChainPointsX.isEmpty());
}

}  // namespace
}  // namespace vector_window_test
}  // namespace kv
