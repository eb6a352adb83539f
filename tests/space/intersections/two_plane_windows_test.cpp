#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "../fixture_window.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "space/details/plane_details_view.h"
#include "space/details/plane_details_window.h"
#include "space/intersections/intersection_result_view.h"
#include "space/intersections/normal_pair_window.h"
#include "space/intersections/two_plane_forms_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

class TwoPlaneWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ << text; });
  }
  void TearDown() override {
    SetStatusPanelSink(std::move(oldSink_));
    delete Form58.data();
    delete Form53.data();
    delete Form66.data();
    delete Form65.data();
    delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm58* Open() {
    CreateFormOnce(Form58);
    Form58->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form58.data()));
    return Form58.data();
  }

  // Types n1, r1, n2, r2 into the fields in tab order.
  static void Type(TForm58* w, const QStringList& texts) {
    testing_support::TypeIntoFields(w->Fields(), texts);
  }

  static QStringList ResultLabels() {
    QStringList t;
    for (QLabel* l : {Form66->Lbl_X1, Form66->Lbl_Y1, Form66->Lbl_Z1, Form66->Lbl_X2, Form66->Lbl_Y2, Form66->Lbl_Z2,
                      Form66->Lbl_Winkel})
      t << l->text();
    return t;
  }

  QStringList status_;
  StatusPanelSink oldSink_;
};

TEST_F(TwoPlaneWindowsTest, TheChooserOpensThePairsThatHaveAWindow) {
  CreateFormOnce(Form53);
  Form53->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form53.data()));
  EXPECT_EQ(Form53->windowTitle(), "Operations with two planes");
  EXPECT_EQ(ViewerHelpContext(0), 1036) << "the viewer over two planes";
  ASSERT_TRUE(Form53->Btn_Weiter->isEnabled());
  int opened = 0;
  {
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form58.data()) ++opened;
      status_.clear();
    });
    ClickThroughWindow(Form53->Btn_Weiter);
  }
  EXPECT_EQ(opened, 1);
  ASSERT_FALSE(status_.isEmpty()) << "written again after the window closed";
  EXPECT_EQ(status_.first(), " Operations with two planes");
  QTest::mouseClick(Form53->Rg_Ebene2[2], Qt::LeftButton);
  EXPECT_EQ(Form53->Choice(2), 2);
  UnregisterTwoPlaneWindow(ChooserForm::Normal, ChooserForm::Coordinate);
  Form53->UpdateNext();
  EXPECT_FALSE(Form53->Btn_Weiter->isEnabled()) << "a pair without a window";
  Form53->SetChoice(2, 0);
  EXPECT_TRUE(Form53->Btn_Weiter->isEnabled());
}

TEST_F(TwoPlaneWindowsTest, ExampleOneNumericallyShowsTheLineAndTheAngle) {
  TForm58* w = Open();
  QStringList shown;
  QString title;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form66.data()) return;
    shown = ResultLabels();
    title = form->windowTitle();
  });
  w->Item("Beispiel1")->trigger();
  EXPECT_EQ(shown, (QStringList{"0.000", "2.250", "6.000", "4.000", "6.000", "16.000", QString::fromUtf8("111.745 °")}));
  EXPECT_EQ(title, "Angle of intersection / Line of intersection of two planes");
  EXPECT_TRUE(Form66.isNull()) << "released when closed";
  EXPECT_EQ(CutPointTextY, "2.250");
  EXPECT_EQ(CutDirectionTextZ, "16.000");
  EXPECT_EQ(CutAngleText, QString::fromUtf8("111.745 °"));
  EXPECT_EQ(PlanesPointZ, 6);
  w->Item("Beispiel3")->trigger();
  EXPECT_EQ(shown, (QStringList{"0.000", "4.000", "-4.000", "4.000", "-4.000", "-4.000", QString::fromUtf8("150.000 °")}));
}

TEST_F(TwoPlaneWindowsTest, ParallelAndInvalidInput) {
  TForm58* w = Open();
  int shown = 0;
  ScopedModalHook hook([&](QWidget*) { ++shown; });
  // n2 = 2 n1 through r1.
  Type(w, {"-4", "0", "1", "-2", "0", "-2", "-8", "0", "2", "-2", "0", "-2"});
  {
    MessageRecorder messages;
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(messages.Indices(), QList<int>{94});
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("Planes are parallel !"));
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(CutAngleText, "Planes are parallel");
  EXPECT_TRUE(CutPointTextX.isEmpty());
  // A lone sign in Ed_7: the invalid-number message, the field selected, nothing computed.
  CutAngleText = "kept";
  {
    MessageRecorder messages;
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(w->Field("Ed_7"), "-", w->Btn_Berechnen);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  }
  EXPECT_EQ(w->focusWidget(), w->Field("Ed_7"));
  EXPECT_EQ(CutAngleText, "kept");
}

TEST_F(TwoPlaneWindowsTest, AZeroNormalIsRefusedByEveryCommandOfItsPlane) {
  TForm58* w = Open();
  QList<QWidget*> shown;
  ScopedModalHook hook([&](QWidget* form) { shown << form; });
  Type(w, {"0", "0", "0", "1", "1", "1", "2", "-4", "1", "1", "2", "3"});
  SceneCode = 77;
  const std::function<void()> commands[] = {[w] { ClickThroughWindow(w->Btn_Berechnen); },
                                            [w] { ClickThroughWindow(w->Btn_Graph); },
                                            [w] { w->Item("Drucken1")->trigger(); },
                                            [w] { w->Item("DetailsEbene11")->trigger(); }};
  for (const auto& command : commands) {
    MessageRecorder messages;
    command();
    EXPECT_EQ(messages.Indices(), QList<int>{61});
  }
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(SceneCode, 77);
  QString formula;
  ScopedModalHook details([&](QWidget* form) {
    if (form == Form65.data()) formula = Form65->ValueLabel("Lbl_Formel")->text();
  });
  MessageRecorder messages;
  w->Item("DetailsEbene12")->trigger();
  EXPECT_TRUE(messages.Indices().isEmpty());
  EXPECT_FALSE(formula.isEmpty()) << "plane P2 is shown";
  EXPECT_EQ(DetailsFirstPlane, 0);
  formula.clear();
  messages.Answer({MrYes});  // the example replaces the typed planes
  w->Item("BesipielDetails1")->trigger();
  EXPECT_EQ(DetailsFirstPlane, 1);
  EXPECT_EQ(w->Field("Ed_4")->Text().trimmed(), "-4.000") << "example 1 filled first";
  EXPECT_FALSE(formula.isEmpty());
  EXPECT_TRUE(Form65.isNull()) << "released after it was shown";
}

TEST_F(TwoPlaneWindowsTest, ExampleOneGraphicallyDrawsBothPlanesAndTheirLine) {
  TForm58* w = Open();
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    EXPECT_EQ(SceneCode, 29);
    // The planes do not stretch: the stretching bars are shown but cannot be moved.
    EXPECT_FALSE(Form42->ScrollBar1->isEnabled());
    EXPECT_FALSE(Form42->ScrollBar2->isEnabled());
    EXPECT_EQ(ShowValues, 1);
    EXPECT_EQ(LineEndPoints, (std::array<double, 6>{0, 2.25, 6, 4, 8.25, 22}));
    EXPECT_EQ(CubeHalfSize, 30);
    EXPECT_EQ(CoordRange, 30);
    EXPECT_EQ(PlanesIntersect, 1);
    EXPECT_TRUE(CubeLineEnd.Written1 && CubeLineEnd.Written2);
    ASSERT_FALSE(Form65.isNull());
    ASSERT_FALSE(Form66.isNull());
    EXPECT_FALSE(Form65->isVisible());
    EXPECT_EQ(DetailsFirstPlane, 1);
    EXPECT_EQ(Form65->ValueLabel("Lbl_NXGraph")->text(), "-4") << "the first legend set is plane P1";
    EXPECT_EQ(Form65->ValueLabel("Lbl_NXGraph2")->text(), "2");
    EXPECT_EQ(Form66->Lbl_Winkel->text(), QString::fromUtf8("111.74518 °"));
    EXPECT_EQ(Form66->Lbl_Y1->text(), "2.25");
    EXPECT_EQ(ObjectColour[3], 0xFFFFFFu);
    // The scene: both planes and the line, and the arrays a motion moves.
    const SceneRow& scene = SceneRowOf(29);
    ASSERT_TRUE(scene.Build && scene.Draw && scene.GeneralMotion && scene.GeneralCycle);
    PaintBox box{600, 400};
    LineSegs.clear();
    scene.Build(box);
    EXPECT_FALSE(LineSegs.empty());
    EXPECT_FALSE(PlaneSegs.empty());
    MotionArrays arrays;
    scene.GeneralMotion(arrays);
    EXPECT_EQ(arrays.Arrays.size(), 3u);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_FALSE(SecondPlaneCornerX[i] == 0 && SecondPlaneCornerY[i] == 0 && SecondPlaneCornerZ[i] == 0);
  });
  DetailsFirstPlane = 0;
  w->Item("Beispiel2")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(Form65.isNull());
  EXPECT_TRUE(Form66.isNull());
  checked = false;
  ScopedModalHook second([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    EXPECT_EQ(CubeHalfSize, 14);
  });
  w->Item("Beispiel4")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(w->Chb_Werte->isChecked());
}

TEST_F(TwoPlaneWindowsTest, ParallelPlanesAreDrawnWithoutALineOrMessage) {
  TForm58* w = Open();
  struct Case {
    QStringList texts;
    double cube;
  };
  const Case cases[] = {
      {{"1", "2", "0", "0", "0", "0", "2", "4", "0", "1", "1", "1"}, 7},
      {{"1", "2", "3", "1", "2", "3", "1", "2", "3", "1", "2", "3"}, 8},
  };
  for (const Case& c : cases) {
    Type(w, c.texts);
    PlanesIntersect = 1;
    int viewer = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form42.data()) ++viewer;
    });
    MessageRecorder messages;
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_TRUE(messages.Indices().isEmpty());
    EXPECT_EQ(viewer, 1);
    EXPECT_EQ(PlanesIntersect, 0);
    EXPECT_TRUE(CutAngleText.isEmpty());
    EXPECT_EQ(LineEndPoints, (std::array<double, 6>{}));
    EXPECT_EQ(CubeHalfSize, c.cube);
  }
}

TEST_F(TwoPlaneWindowsTest, NearlyParallelPlanesMeetFarAway) {
  TForm58* w = Open();
  Type(w, {"0", "0", "1", "0", "0", "0", "0", "0.001", "5", "0", "0", "1"});
  QString angle;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form66.data()) angle = Form66->Lbl_Winkel->text();
    if (form == Form42.data()) {
      EXPECT_EQ(CubeHalfSize, 10002);
    }
  });
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(angle, QString::fromUtf8("0.01146 °"));
  EXPECT_EQ(CutPointTextY, "5000.000");
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(PlanesIntersect, 1);
}

TEST_F(TwoPlaneWindowsTest, EnterInTheLastFieldGoesToTheFirst) {
  TForm58* w = Open();
  MaskEdit* last = w->Field("Ed_9");
  EXPECT_EQ(w->Fields().last(), last);
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return);
  ASSERT_NE(w->focusWidget(), nullptr);
  EXPECT_EQ(w->focusWidget()->objectName(), "Ed_4");
  w->Field("Ed_3")->setFocus();
  QTest::keyClick(w->Field("Ed_3"), Qt::Key_Return);
  EXPECT_EQ(w->focusWidget()->objectName(), "Ed_10");
}

TEST_F(TwoPlaneWindowsTest, PresetsWriteTheirLookAndPutItBack) {
  TForm58* w = Open();
  quint8 frameMode = 9, frameVisible = 9, simulation = 0, active = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    frameMode = FrameMode;
    frameVisible = FrameVisible;
    simulation = SimulationRequest;
    active = w->LayoutPresetActive;
  });
  w->Item("GraphLayout101")->trigger();
  EXPECT_EQ(frameMode, 0);
  EXPECT_EQ(frameVisible, 0);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(w->LayoutPresetActive, 0);
  EXPECT_EQ(CubeHalfSize, 14) << "example 2";
  w->Item("GraphAutosimulation1")->trigger();
  EXPECT_EQ(simulation, 1);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PlaneGrid, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  w->Item("GraphLayout21")->trigger();
  EXPECT_EQ(ShowScaleText, 0);
  EXPECT_EQ(FrameFillColour, 0x808080u);
}

TEST_F(TwoPlaneWindowsTest, PrintPreviewCalculatesItsOwnPlanesFirst) {
  TForm58* w = Open();
  SetCutTexts({"9", "9", "9", "9", "9", "9", "another window"});
  QHash<QString, QString> texts;
  testing_support::ScopedPreviewHook preview([&](Report& report) {
    const ReportDocument doc = report.Run();
    if (!doc.pages.empty())
      for (const PlacedText& t : doc.pages[0].texts) texts.insert(t.itemName, t.text);
  });
  Type(w, {"-4", "0", "1", "-2", "0", "-2", "2", "-4", "1", "1", "2", "3"});
  w->Item("Drucken1")->trigger();
  EXPECT_EQ(texts.value("QRLabel21"), "Intersection line of 2 planes in N-form");
  EXPECT_EQ(texts.value("QRLabel73"), QString::fromUtf8("Intersection angle of the planes: 111.745 °"));
  EXPECT_EQ(texts.value("QRLabel79"), "2.250");
  EXPECT_EQ(texts.value("QRLabel26"), "-4.000") << "the normal vector first";
}

TEST_F(TwoPlaneWindowsTest, DetailsFillBothLegendSetsFromTheWindow) {
  TForm58* w = Open();
  Type(w, {"0", "0", "1", "0", "0", "2", "1", "0", "0", "3", "0", "0"});
  const auto shown = [](std::initializer_list<const char*> names) {
    QStringList t;
    for (const char* n : names) t << Form65->ValueLabel(QString::fromLatin1(n))->text();
    return t;
  };
  DetailsFirstPlane = 1;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(shown({"Lbl_NXGraph", "Lbl_NYGraph", "Lbl_NZGraph", "Lbl_RZGraph"}), (QStringList{"0", "0", "1", "Z - 2"}));
  EXPECT_EQ(shown({"Lbl_NXGraph2", "Lbl_NYGraph2", "Lbl_NZGraph2", "Lbl_RXGraph2"}), (QStringList{"1", "0", "0", "X - 3"}));
  EXPECT_EQ((std::array<double, 4>{DetailsCoeffA, DetailsCoeffB, DetailsCoeffC, DetailsCoeffD}),
            (std::array<double, 4>{0, 0, 1, 2}));
  EXPECT_EQ(shown({"Lbl_NormXGraph", "Lbl_NormYGraph", "Lbl_NormZGraph"}), (QStringList{"0", "0", "1"}));
  DetailsFirstPlane = 0;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(shown({"Lbl_NXGraph", "Lbl_RXGraph", "Lbl_NXGraph2", "Lbl_RXGraph2"}), (QStringList{"1", "X - 3", "1", "X - 3"}));
  // P1 through (3, 0, 0) with n (1, 0, 0); P2, z = 0, holds the x axis.
  Type(w, {"1", "0", "0", "3", "0", "0", "0", "0", "1", "0", "0", "0"});
  DetailsFirstPlane = 1;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(shown({"Lbl_SXGraph", "Lbl_SXGraph2"}), (QStringList{"(3/0/0)", "The x-axis lies in the plane"}));
  ReleasePlaneDetails();
}

TEST_F(TwoPlaneWindowsTest, LegendNumbersAreFormattedWhatEverTheFieldHolds) {
  // A window of the same class whose fields take more decimals than the mask lets one type.
  FixtureWindow fixture(QStringLiteral("TForm58"));
  fixture.Fields(1, {" 0", "0", "2", "1.123456", "0", "1", "3", "0", "0", "1", "0", "0"});
  DetailsFirstPlane = 1;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(Form65->ValueLabel("Lbl_NXGraph")->text(), "1.12346");
  EXPECT_EQ(Form65->ValueLabel("Lbl_RXGraph")->text(), "X - 0");
  ReleasePlaneDetails();
}

TEST_F(TwoPlaneWindowsTest, HelpOfTheChooserTheWindowAndTheResult) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm58* w = Open();
  EXPECT_EQ(w->windowTitle(), "Intersection angle / intersection line of two planes in N-Form");
  w->Item(QStringLiteral("Hilfe1"))->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 7300);
  EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page")));
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

// Two planes at the edges of what the fields take (references: exact fractions, angles with mpmath):
// the direction n1 × n2 and the angle keep four significant digits, and the point shown lies on both
// planes to its digits.
TEST_F(TwoPlaneWindowsTest, SmallNormalsFarPlanesAndSmallAngles) {
  struct Case {
    QStringList fields;  // n1, r1, n2, r2
    long double direction[3];
    long double angle;
  } cases[] = {
      {{"0", "0", "1", "0", "0", "0", "0.001", "0", "0.001", "0", "0", "0"}, {0, 0.001L, 0}, 45},
      {{"0.001", "0", "0", "0", "0", "0", "0", "0.001", "0.002", "0", "0", "1"}, {0, -2e-6L, 1e-6L}, 90},
      {{"1", "0", "0", "99999.001", "0", "0", "0", "1", "0", "0", "99999.002", "0"}, {0, 0, 1}, 90},
      {{"0", "0", "1", "0", "0", "0", "0", "0.001", "99.999", "0", "0", "1"}, {-0.001L, 0, 0}, 5.72963e-4L},
      // Planes at 2.70094804816E-5° (mpmath) meet along z = 1, x + y = 0 (were called parallel).
      {{"1000", "1000", "1000", "0", "0", "1", "1000", "1000", "1000.001", "0", "0", "1"}, {1, -1, 0}, 2.70094804816e-5L},
  };
  TForm58* w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.join(' ').toStdString());
    Type(w, c.fields);
    QStringList shown;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form66.data()) shown = ResultLabels();
    });
    ClickThroughWindow(w->Btn_Berechnen);
    ASSERT_EQ(shown.size(), 7);
    const auto value = [&](int i) {
      QString t = shown[i];
      t.remove(QString::fromUtf8(" °"));
      return *ExtendedFromText(t);
    };
    const auto fourDigits = [](long double shownValue, long double reference) {
      if (reference == 0) return shownValue == 0;
      const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(reference))) - 3);
      return std::fabs(shownValue - reference) <= 0.5L * unit * (1 + 1e-9L);
    };
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fourDigits(value(3 + i), c.direction[i])) << shown[3 + i].toStdString();
    EXPECT_TRUE(fourDigits(value(6), c.angle)) << shown[6].toStdString();
    for (int plane = 0; plane < 2; ++plane) {
      long double offset = 0, length = 0;
      for (int i = 0; i < 3; ++i) {
        const long double n = *ExtendedFromText(c.fields[6 * plane + i]), r = *ExtendedFromText(c.fields[6 * plane + 3 + i]);
        offset += n * (value(i) - r);
        length += n * n;
      }
      EXPECT_LE(std::fabs(offset) / std::sqrt(length), 0.0005L) << shown.join(' ').toStdString();
    }
  }
}

}  // namespace
}  // namespace kv
