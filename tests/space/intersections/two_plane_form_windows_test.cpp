#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "core/decimal_separator.h"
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
#include "space/intersections/coordinate_pair_window.h"
#include "space/intersections/intersection_result_view.h"
#include "space/intersections/point_direction_pair_window.h"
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

class TwoPlaneFormWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form59.data();
    delete Form60.data();
    delete Form53.data();
    delete Form66.data();
    delete Form65.data();
    delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  template <class Form>
  static Form* Open(QPointer<Form>& variable) {
    CreateFormOnce(variable);
    variable->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(variable.data()));
    return variable.data();
  }

  // Types the texts into the fields in tab order.
  static void Type(TwoPlaneWindow* w, const QStringList& texts) {
    testing_support::TypeIntoFields(w->Fields(), texts);
  }

  static QStringList ResultLabels() {
    QStringList t;
    for (QLabel* l : {Form66->Lbl_X1, Form66->Lbl_Y1, Form66->Lbl_Z1, Form66->Lbl_X2, Form66->Lbl_Y2, Form66->Lbl_Z2,
                      Form66->Lbl_Winkel})
      t << l->text();
    return t;
  }

  // The labels of the result window when the menu item (or "Btn_Berechnen") runs, with the messages shown.
  static QStringList ResultOf(TwoPlaneWindow* w, const QString& item, QList<int>* messages = nullptr) {
    QStringList shown;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form66.data()) shown = ResultLabels();
    });
    MessageRecorder recorder;
    if (item == QLatin1String("Btn_Berechnen"))
      ClickThroughWindow(w->Btn_Berechnen);
    else
      w->Item(item)->trigger();
    if (messages) *messages = recorder.Indices();
    return shown;
  }

  static QStringList Formatted(std::initializer_list<const char*> texts) {
    QStringList t;
    for (const char* s : texts) t << QString::fromUtf8(s);
    return t;
  }
};

TEST_F(TwoPlaneFormWindowsTest, TheChooserOpensBothWindows) {
  TForm53* chooser = Open(Form53);
  struct Case {
    int index;
    const char* caption;
  };
  const Case cases[] = {{2, "Intersection angle / intersection line of two planes in Coordinate-Form"},
                        {1, "Intersection angle / intersection line of two planes in P-D-Form"}};
  for (const Case& c : cases) {
    QTest::mouseClick(chooser->Rg_Ebene1[std::size_t(c.index)], Qt::LeftButton);
    QTest::mouseClick(chooser->Rg_Ebene2[std::size_t(c.index)], Qt::LeftButton);
    ASSERT_TRUE(chooser->Btn_Weiter->isEnabled()) << c.index;
    QString opened;
    {
      ScopedModalHook hook([&](QWidget* form) {
        if (form == Form59.data() || form == Form60.data()) opened = form->windowTitle();
      });
      ClickThroughWindow(chooser->Btn_Weiter);
    }
    EXPECT_EQ(opened, QString::fromLatin1(c.caption));
  }
  EXPECT_TRUE(Form59.isNull() && Form60.isNull()) << "released when closed";
}

TEST_F(TwoPlaneFormWindowsTest, CoordinateFormExamplesAndParallelPlanes) {
  TForm59* w = Open(Form59);
  EXPECT_EQ(ResultOf(w, "Beispiel1"),
            Formatted({"0.000", "0.000", "-1.000", "16.000", "-8.000", "2.000", "77.471 °"}));
  EXPECT_EQ(ResultOf(w, "Beispiel3"),
            Formatted({"0.000", "-0.1111", "1.444", "36.000", "18.000", "0.000", "106.602 °"}));
  EXPECT_EQ(w->Field("Ed_8")->Text().trimmed(), "12.000");
  struct Case {
    QStringList texts;
    double pointX;  // the shared point afterwards, from (7, 8, 9)
  };
  const Case parallel[] = {{{"1", "2", "0", "5", "2", "4", "0", "3"}, 7},
                           {{"1", "2", "3", "5", "2", "4", "6", "3"}, 7},
                           {{"1", "2", "3", "5", "1", "2", "3", "5"}, 7},
                           {{"0", "0", "1", "1", "0", "0", "2", "3"}, 0}};
  for (const Case& c : parallel) {
    Type(w, c.texts);
    PlanesPointX = 7, PlanesPointY = 8, PlanesPointZ = 9;
    QList<int> messages;
    EXPECT_TRUE(ResultOf(w, "Btn_Berechnen", &messages).isEmpty());
    EXPECT_EQ(messages, QList<int>{94}) << c.texts.join(' ').toStdString();
    EXPECT_EQ(CutAngleText, "Planes are parallel");
    EXPECT_TRUE(CutPointTextX.isEmpty());
    EXPECT_EQ(PlanesPointX, c.pointX);
    EXPECT_EQ(PlanesPointZ, c.pointX == 0 ? 0 : 9);
  }
}

TEST_F(TwoPlaneFormWindowsTest, NearlyParallelPlanesMeetWhicheverWayTheirNormalsPoint) {
  // X = 0 and 1000·X - 0.01·Y = -1 meet in the line (0, 100, 0) + t·(0, 0, ∓0.01), their normals
  // atan(0.01/1000) = 0.000572957795° apart or 179.999427042° (mpmath). Typed with the normal turned round,
  // the second plane was called parallel to the first.
  TForm59* w = Open(Form59);
  struct Case {
    QStringList texts;
    QStringList shown;
  };
  const Case cases[] = {
      {{"1", "0", "0", "0", "1000", "-0.01", "0", "-1"},
       Formatted({"0.000", "100.000", "0.000", "0.000", "0.000", "-0.010", "0.000573 °"})},
      {{"1", "0", "0", "0", "-1000", "0.01", "0", "1"},
       Formatted({"0.000", "100.000", "0.000", "0.000", "0.000", "0.010", "179.999 °"})},
  };
  for (const Case& c : cases) {
    Type(w, c.texts);
    QList<int> messages;
    EXPECT_EQ(ResultOf(w, "Btn_Berechnen", &messages), c.shown) << c.texts.join(' ').toStdString();
    EXPECT_TRUE(messages.isEmpty());
  }
  // 5.72957795E-7° apart either way (mpmath): they meet in the line x = 0, y = ∓1000 (were called parallel);
  // 179.999999427036°, not 180.
  const Case far[] = {
      {{"1", "0", "0", "0", "99999", "0.001", "0", "1"},
       Formatted({"0.000", "1000.000", "0.000", "0.000", "0.000", "0.001", "5.73E-007 °"})},
      {{"1", "0", "0", "0", "-99999", "0.001", "0", "1"},
       Formatted({"0.000", "1000.000", "0.000", "0.000", "0.000", "0.001", "179.999999 °"})},
  };
  for (const Case& c : far) {
    Type(w, c.texts);
    QList<int> messages;
    EXPECT_EQ(ResultOf(w, "Btn_Berechnen", &messages), c.shown) << c.texts.join(' ').toStdString();
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(TwoPlaneFormWindowsTest, PointDirectionExamplesAndUndefinedPlanes) {
  TForm60* w = Open(Form60);
  EXPECT_EQ(ResultOf(w, "Beispiel1"),
            Formatted({"-1.000", "-9.000", "0.000", "-6.000", "-18.000", "-6.000", "58.909 °"}));
  EXPECT_EQ(ResultOf(w, "Beispiel3"),
            Formatted({"0.000", "-10.667", "3.333", "18.000", "-78.000", "-24.000", "122.869 °"}));
  struct Case {
    QStringList texts;
    const char* selected;
  };
  const QStringList p2{"2", "2", "1", "1", "1", "3", "1", "2", "2"};
  const Case undefined[] = {{QStringList{"1", "2", "3", "1", "2", "3", "2", "4", "6"} + p2, "Ed_1"},
                            {QStringList{"1", "2", "3", "0", "0", "0", "1", "3", "1"} + p2, "Ed_1"},
                            {QStringList{"1", "2", "3", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"} + p2, "Ed_1"},
                            {p2 + QStringList{"5", "0", "0", "1", "1", "1", "-2", "-2", "-2"}, "Ed_10"}};
  for (const Case& c : undefined) {
    Type(w, c.texts);
    SceneCode = 77;
    w->Btn_Berechnen->setFocus();
    QList<int> messages;
    EXPECT_TRUE(ResultOf(w, "Btn_Berechnen", &messages).isEmpty());
    EXPECT_EQ(messages, QList<int>{61});
    EXPECT_EQ(w->focusWidget(), w->Btn_Berechnen) << "Calculate leaves the focus";
    int viewer = 0;
    ScopedModalHook hook([&](QWidget* form) { viewer += form == Form42.data(); });
    MessageRecorder recorder;
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(recorder.Indices(), QList<int>{61});
    EXPECT_EQ(viewer, 0);
    EXPECT_EQ(SceneCode, 77);
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.selected));
    EXPECT_TRUE(w->Field(QString::fromLatin1(c.selected))->hasSelectedText());
  }
}

// z = 0 and the plane of the directions (1; 0; 0) and (0; -999999.999; 0.001) meet at 180 − 5.7295780E-8°
// (mpmath), which read 180.000 °; the planes of (0; 0; 1) with (0.3; -0.1; 0) and with (-0.3; -0.9; 0) are
// exactly at right angles, though not in binary. Calculate and Graph show the angle so.
TEST_F(TwoPlaneFormWindowsTest, AnAngleNearAStraightAngleKeepsTheDigitsThatTellIt) {
  TForm60* w = Open(Form60);
  const struct {
    QStringList texts;
    const char* shown;
    const char* graph;
  } cases[] = {
      {{"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "-999999.999", "0.001"},
       "179.9999999 °", "179.9999999 °"},
      {{"0", "0", "0", "0", "0", "1", "0.3", "-0.1", "0", "0", "0", "0", "0", "0", "1", "-0.3", "-0.9", "0"},
       "90.000 °", "90 °"},
  };
  for (const auto& c : cases) {
    Type(w, c.texts);
    QList<int> messages;
    const QStringList shown = ResultOf(w, "Btn_Berechnen", &messages);
    ASSERT_EQ(shown.size(), 7) << c.shown;
    EXPECT_EQ(shown[6], QString::fromUtf8(c.shown));
    EXPECT_TRUE(messages.isEmpty());
    QString graph;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form42.data() && Form66) graph = Form66->Lbl_Winkel->text();
    });
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(graph, QString::fromUtf8(c.graph));
  }
}

// The largest directions the fields take, (999999.999; 999999.998; 0) and (999999.998; 999999.997; 0), span
// the plane z = 0 with the exact normal (0; 0; -0.000001) (fractions; they were refused as parallel): it
// meets x = 0 at right angles in the line through the origin along (0; -0.000001; 0).
TEST_F(TwoPlaneFormWindowsTest, TypedDirectionsFarOutSpanTheirPlane) {
  TForm60* w = Open(Form60);
  Type(w, {"0", "0", "0", "999999.999", "999999.998", "0", "999999.998", "999999.997", "0", "0", "0", "0", "0", "1",
           "0", "0", "0", "1"});
  QList<int> messages;
  EXPECT_EQ(ResultOf(w, "Btn_Berechnen", &messages),
            Formatted({"0.000", "0.000", "0.000", "0.000", "-1E-006", "0.000", "90.000 °"}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TwoPlaneFormWindowsTest, AFieldThatIsNoNumberIsNamedAndSelected) {
  TForm60* w = Open(Form60);
  ResultOf(w, "Beispiel1");
  CutAngleText = "kept";
  MessageRecorder messages;
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Field("Ed_11"), "-", w->Btn_Berechnen);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(w->focusWidget(), w->Field("Ed_11"));
  EXPECT_EQ(CutAngleText, "kept");
}

TEST_F(TwoPlaneFormWindowsTest, AnUndefinedCoordinatePlaneIsRefusedByEveryCommandOfIt) {
  TForm59* w = Open(Form59);
  for (const char* d : {"0", "4"}) {
    Type(w, {"0", "0", "0", d, "1", "2", "3", "4"});
    QList<QWidget*> shown;
    ScopedModalHook hook([&](QWidget* form) { shown << form; });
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
  }
  QString formula;
  ScopedModalHook details([&](QWidget* form) {
    if (form == Form65.data()) formula = Form65->ValueLabel("Lbl_Formel")->text();
  });
  MessageRecorder messages;
  w->Item("DetailsEbeneE21")->trigger();
  EXPECT_TRUE(messages.Indices().isEmpty());
  EXPECT_EQ(DetailsFirstPlane, 0);
  EXPECT_EQ(formula, "1.000 * X + 2.000 * Y + 3.000 * Z = 4.000");
  messages.Answer({MrYes});  // the example replaces the typed planes
  w->Item("BesipielDetails1")->trigger();
  messages.Answer({});
  EXPECT_EQ(DetailsFirstPlane, 1);
  EXPECT_EQ(formula, "1.000 * X + 2.000 * Y + 0.000 * Z = 0.000");
  EXPECT_TRUE(Form65.isNull());
}

// A corner found by the clipping lies on the plane a·x + b·y + c·z = d.
void ExpectCornersOn(const std::array<double, 4>& x, const std::array<double, 4>& y, const std::array<double, 4>& z,
                     const std::array<double, 4>& abcd) {
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_FALSE(x[i] == 0 && y[i] == 0 && z[i] == 0) << i;
    EXPECT_NEAR(abcd[0] * x[i] + abcd[1] * y[i] + abcd[2] * z[i], abcd[3], 1e-9) << i;
  }
}

TEST_F(TwoPlaneFormWindowsTest, CoordinateFormGraphDrawsBothPlanesTheLineAndTheEquations) {
  TForm59* w = Open(Form59);
  ResultOf(w, "Beispiel1");
  w->Chb_Werte->setChecked(true);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    EXPECT_EQ(SceneCode, 30);
    EXPECT_EQ(ShowValues, 1);
    EXPECT_EQ(CubeHalfSize, 18);
    EXPECT_EQ(CoordRange, 18);
    EXPECT_EQ(PlanesIntersect, 1);
    EXPECT_EQ(LineEndPoints, (std::array<double, 6>{0, 0, -1, 16, -8, 1}));
    ExpectCornersOn(PlaneCornerX, PlaneCornerY, PlaneCornerZ, {1, 2, 0, 0});
    ExpectCornersOn(SecondPlaneCornerX, SecondPlaneCornerY, SecondPlaneCornerZ, {0, 2, 8, -8});
    ASSERT_FALSE(Form65.isNull());
    const auto label = [](const char* name) { return Form65->ValueLabel(QString::fromLatin1(name))->text(); };
    EXPECT_EQ("P1: " + label("Lbl_FormelGraph"), "P1: 1 * X + 2 * Y + 0 * Z = 0");
    EXPECT_EQ("P2: " + label("Lbl_FormelGraph2"), "P2: 0 * X + 2 * Y + 8 * Z = -8");
    EXPECT_EQ((QStringList{label("Lbl_NXGraph"), label("Lbl_NYGraph"), label("Lbl_NZGraph")}),
              (QStringList{"1", "2", "0"}));
    EXPECT_EQ((QStringList{label("Lbl_NXGraph2"), label("Lbl_NYGraph2"), label("Lbl_NZGraph2")}),
              (QStringList{"0", "0.25", "1"}));
    ASSERT_FALSE(Form66.isNull());
    EXPECT_EQ(Form66->Lbl_Winkel->text(), QString::fromUtf8("77.47119 °"));
    const SceneRow& scene = SceneRowOf(30);
    ASSERT_TRUE(scene.Build && scene.Draw && scene.GeneralMotion && scene.GeneralCycle);
    PaintBox box{600, 400};
    LineSegs.clear();
    scene.Build(box);
    EXPECT_FALSE(LineSegs.empty());
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(Form65.isNull() && Form66.isNull());
  // The graphic example 1 takes the numbers of the numeric example 2.
  checked = false;
  ScopedModalHook first([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    EXPECT_EQ(CubeHalfSize, 44);
    ExpectCornersOn(SecondPlaneCornerX, SecondPlaneCornerY, SecondPlaneCornerZ, {2, -4, 8, 12});
  });
  w->Chb_Werte->setChecked(false);
  w->Item("Beispiel2")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_EQ(w->Field("Ed_1")->Text().trimmed(), "-2.000");
}

TEST_F(TwoPlaneFormWindowsTest, PlanesWithoutALineAreDrawnWithoutMessage) {
  struct Case {
    bool coordinate;
    QStringList texts;
    double firstPlaneY;  // y of every corner of plane P1, or NaN
  };
  const double any = std::nan("");
  const Case cases[] = {
      {true, {"1", "2", "0", "5", "2", "4", "0", "3"}, any},
      // 5y = 10 is clipped with the normal (0, -1, 0) through (0, 2, 0).
      {true, {"0", "5", "0", "10", "0", "-1", "0", "3"}, 2},
      {false, {"1", "2", "3", "2", "1", "1", "1", "3", "1", "5", "0", "0", "2", "1", "1", "1", "3", "1"}, any},
  };
  for (const Case& c : cases) {
    TwoPlaneWindow* w = c.coordinate ? static_cast<TwoPlaneWindow*>(Open(Form59)) : Open(Form60);
    Type(w, c.texts);
    PlanesIntersect = 1;
    int viewer = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++viewer;
      EXPECT_TRUE(CutAngleText.isEmpty());
      if (!std::isnan(c.firstPlaneY)) {
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(PlaneCornerY[i], c.firstPlaneY);
      }
    });
    MessageRecorder messages;
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_TRUE(messages.Indices().isEmpty());
    EXPECT_EQ(viewer, 1);
    EXPECT_EQ(PlanesIntersect, 0);
    EXPECT_EQ(LineEndPoints, (std::array<double, 6>{}));
  }
}

TEST_F(TwoPlaneFormWindowsTest, PointDirectionGraphicExamples) {
  TForm60* w = Open(Form60);
  struct Case {
    const char* item;
    double cube;
    bool values;
  };
  const Case cases[] = {{"Beispiel2", 38, true}, {"Beispiel4", 101, false}};
  for (const Case& c : cases) {
    double cube = 0;
    int scene = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      cube = CubeHalfSize;
      scene = SceneCode;
      EXPECT_EQ(PlanesIntersect, 1);
      // Example 1: plane P1 through (1, 2, 3) with the normal (-2, -1, 5).
      if (c.values) ExpectCornersOn(PlaneCornerX, PlaneCornerY, PlaneCornerZ, {-2, -1, 5, 11});
    });
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(cube, c.cube);
    EXPECT_EQ(scene, 31);
    EXPECT_EQ(w->Chb_Werte->isChecked(), c.values);
  }
}

TEST_F(TwoPlaneFormWindowsTest, EnterInTheLastFieldGoesToTheFirst) {
  const auto check = [](TwoPlaneWindow* w, const char* last) {
    MaskEdit* field = w->Field(QString::fromLatin1(last));
    EXPECT_EQ(w->Fields().last(), field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), "Ed_1");
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget()->objectName(), "Ed_2");
  };
  check(Open(Form59), "Ed_8");
  check(Open(Form60), "Ed_18");
}

TEST_F(TwoPlaneFormWindowsTest, LayoutEightOfEachWindow) {
  struct Case {
    bool coordinate;
    quint8 gridDuring;
    double cube;
  };
  const Case cases[] = {{true, 1, 18}, {false, 1, 101}};
  for (const Case& c : cases) {
    TwoPlaneWindow* w = c.coordinate ? static_cast<TwoPlaneWindow*>(Open(Form59)) : Open(Form60);
    ObjectColour[2] = 0x123456;
    ObjectColour[3] = 0x654321;
    quint8 frameMode = 9, frameVisible = 9, grid = 9;
    std::array<TColor, 2> objects{};
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      frameMode = FrameMode, frameVisible = FrameVisible, grid = PlaneGrid;
      objects = {ObjectColour[2], ObjectColour[3]};
    });
    w->Item("GraphLayout101")->trigger();
    EXPECT_EQ(frameMode, 0);
    EXPECT_EQ(frameVisible, 0);
    EXPECT_EQ(grid, c.gridDuring) << "hatched planes";
    EXPECT_EQ(PlaneGrid, 0) << "reset afterwards";
    EXPECT_EQ(CubeHalfSize, c.cube) << "example 2 graphically";
    if (c.coordinate)
      EXPECT_EQ(objects, (std::array<TColor, 2>{0xFFFFFF, 0xFFFF}));
    else
      EXPECT_EQ(objects, (std::array<TColor, 2>{0x123456, 0x654321})) << "left as they were";
    EXPECT_EQ(w->LayoutPresetActive, 0);
  }
  TForm60* w = Form60.data();
  ASSERT_NE(w->Item("GraphLayout161"), nullptr);
  EXPECT_EQ(w->Item("GraphLayout161")->text(), "Graph - Layout &4");
  EXPECT_EQ(w->Item("DetailsEbeneE11")->text(), "&Details Plane P1");  // one letter
  for (QWidget* window : {static_cast<QWidget*>(Form59.data()), static_cast<QWidget*>(w)}) {
    const auto* presets = window->findChild<QMenu*>(QStringLiteral("BeispieleII1"));
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->title(), "E&xamples II");
  }
}

TEST_F(TwoPlaneFormWindowsTest, PrintPreviewOfBothWindows) {
  struct Case {
    bool coordinate;
    const char* title;
    const char* angleLabel;
    const char* angle;
  };
  const Case cases[] = {{true, "Intersection line of 2 planes in coordinate-form", "QRLabel58", "77.471 °"},
                        {false, "Intersection line of 2 planes in PD-form", "QRLabel73", "58.909 °"}};
  for (const Case& c : cases) {
    TwoPlaneWindow* w = c.coordinate ? static_cast<TwoPlaneWindow*>(Open(Form59)) : Open(Form60);
    w->FillExample(w->PlaneRow().examples[0]);
    SetCutTexts({"9", "9", "9", "9", "9", "9", "another window"});
    QHash<QString, QString> texts;
    testing_support::ScopedPreviewHook preview([&](Report& report) {
      const ReportDocument doc = report.Run();
      if (!doc.pages.empty())
        for (const PlacedText& t : doc.pages[0].texts) texts.insert(t.itemName, t.text);
    });
    w->Item("Drucken1")->trigger();
    EXPECT_EQ(texts.value("QRLabel21"), QString::fromLatin1(c.title));
    EXPECT_EQ(texts.value(QString::fromLatin1(c.angleLabel)),
              "Intersection angle of the planes: " + QString::fromUtf8(c.angle));
  }
}

TEST_F(TwoPlaneFormWindowsTest, HelpOfBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  for (TwoPlaneWindow* w : {static_cast<TwoPlaneWindow*>(Open(Form59)), static_cast<TwoPlaneWindow*>(Open(Form60))}) {
    QTest::keyClick(w->windowHandle(), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), 7300);
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
