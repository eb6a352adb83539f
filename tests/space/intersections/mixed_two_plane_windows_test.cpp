#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/numerics/numeric.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "space/details/plane_details_view.h"
#include "space/intersections/intersection_result_view.h"
#include "space/intersections/normal_coordinate_window.h"
#include "space/intersections/normal_point_direction_window.h"
#include "space/intersections/point_direction_coordinate_window.h"
#include "space/intersections/two_plane_forms_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

class MixedTwoPlaneWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form61.data();
    delete Form62.data();
    delete Form63.data();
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

  static TwoPlaneWindow* OpenNumber(int window) {
    if (window == 61) return Open(Form61);
    if (window == 62) return Open(Form62);
    return Open(Form63);
  }

  // Types the texts into Ed_1, Ed_2, … (by field number, not tab order).
  static void TypeByNumber(TwoPlaneWindow* w, const QStringList& texts) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(i + 1));
    testing_support::TypeIntoFields(fields, texts);
  }

  // The labels of the result window when the menu item (or "Btn_Berechnen") runs, with the messages shown.
  static QStringList ResultOf(TwoPlaneWindow* w, const QString& item, QList<int>* messages = nullptr) {
    QStringList shown;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form66.data()) return;
      for (QLabel* l : {Form66->Lbl_X1, Form66->Lbl_Y1, Form66->Lbl_Z1, Form66->Lbl_X2, Form66->Lbl_Y2, Form66->Lbl_Z2,
                        Form66->Lbl_Winkel})
        shown << l->text();
    });
    MessageRecorder recorder;
    if (item == QLatin1String("Btn_Berechnen"))
      ClickThroughWindow(w->Btn_Berechnen);
    else
      w->Item(item)->trigger();
    if (messages) *messages = recorder.Indices();
    return shown;
  }

  static QStringList Utf8(std::initializer_list<const char*> texts) {
    QStringList t;
    for (const char* s : texts) t << QString::fromUtf8(s);
    return t;
  }
};

TEST_F(MixedTwoPlaneWindowsTest, EitherOrderOfChoiceOpensTheSameWindow) {
  TForm53* chooser = Open(Form53);
  struct Case {
    int first, second;
    const char* caption;
    const char* firstPlaneField;  // a field of the box of plane P1
  };
  const char* np = "Intersection angle / intersection line of plane in N-Form and plane in P-D-Form";
  const char* nc = "Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form";
  const char* pc = "Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form";
  const Case cases[] = {{0, 1, np, "Ed_4"}, {1, 0, np, "Ed_4"}, {0, 2, nc, "Ed_4"},
                        {2, 0, nc, "Ed_4"}, {1, 2, pc, "Ed_7"}, {2, 1, pc, "Ed_7"}};
  for (const Case& c : cases) {
    QTest::mouseClick(chooser->Rg_Ebene1[std::size_t(c.first)], Qt::LeftButton);
    QTest::mouseClick(chooser->Rg_Ebene2[std::size_t(c.second)], Qt::LeftButton);
    ASSERT_TRUE(chooser->Btn_Weiter->isEnabled()) << c.first << c.second;
    QString opened, firstBox, fieldBox;
    {
      ScopedModalHook hook([&](QWidget* form) {
        auto* w = qobject_cast<TwoPlaneWindow*>(form);
        if (!w) return;
        opened = w->windowTitle();
        firstBox = w->findChild<QGroupBox*>(QStringLiteral("Groupbox2"))->title();
        fieldBox = qobject_cast<QGroupBox*>(w->Field(QString::fromLatin1(c.firstPlaneField))->parentWidget())->title();
      });
      ClickThroughWindow(chooser->Btn_Weiter);
    }
    EXPECT_EQ(opened, QString::fromLatin1(c.caption)) << c.first << c.second;
    EXPECT_EQ(firstBox, "Plane P1 - Vector ordinates of this plane");
    EXPECT_EQ(fieldBox, firstBox) << "plane P1 is the form named first";
  }
  EXPECT_TRUE(Form61.isNull() && Form62.isNull() && Form63.isNull()) << "released when closed";
}

TEST_F(MixedTwoPlaneWindowsTest, NumericExamplesOfTheThreeWindows) {
  struct Case {
    int window;
    const char* item;
    QStringList shown;
  };
  const Case cases[] = {
      {61, "Beispiel1", Utf8({"-19.000", "14.000", "0.000", "-9.000", "5.000", "-1.000", "95.522 °"})},
      {61, "Beispiel3", Utf8({"-2.250", "6.875", "0.000", "-22.000", "49.000", "-16.000", "104.984 °"})},
      {62, "Beispiel1", Utf8({"10.000", "0.000", "-4.000", "-2.000", "1.000", "0.000", "114.095 °"})},
      {62, "Beispiel3", Utf8({"0.000", "3.000", "-4.000", "-3.000", "0.000", "3.000", "115.239 °"})},
      {63, "Beispiel1", Utf8({"5.000", "1.000", "0.000", "-9.000", "-6.000", "3.000", "104.963 °"})},
      {63, "Beispiel3", Utf8({"0.000", "-1.000", "3.000", "-9.000", "0.000", "0.000", "108.435 °"})},
  };
  for (const Case& c : cases) {
    QList<int> messages;
    EXPECT_EQ(ResultOf(OpenNumber(c.window), QString::fromLatin1(c.item), &messages), c.shown) << c.window << c.item;
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(CutAngleText, c.shown.last());
  }
}

TEST_F(MixedTwoPlaneWindowsTest, ParallelPlanesAndUndefinedPlanes) {
  struct Case {
    int window;
    QStringList byNumber;
    int message;
    double pointX;  // the shared point afterwards, from 7
  };
  const Case cases[] = {
      // n (0, 0, 1) against m = (0, 0, 1): the point goes to the origin.
      {61, {"0", "0", "2", "0", "0", "1", "0", "0", "5", "1", "0", "0", "0", "1", "0"}, 94, 0},
      {61, {"1", "2", "3", "1", "1", "0", "0", "0", "0", "0", "0", "1", "1", "-1", "0"}, 94, 7},
      {61, {"1", "1", "1", "1", "2", "1", "1", "2", "2", "1", "1", "1", "2", "2", "2"}, 61, 7},
      {62, {"0", "0", "0", "0", "1", "2", "0", "2", "4", "3"}, 94, 7},
      {62, {"0", "0", "0", "1", "2", "3", "2", "4", "6", "3"}, 94, 7},
      {62, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "3"}, 61, 7},
      {62, {"1", "1", "1", "0", "0", "0", "1", "0", "0", "3"}, 61, 7},
      {63, {"1", "1", "1", "1", "2", "3", "2", "4", "6", "1", "1", "1", "4"}, 61, 7},
      {63, {"1", "1", "1", "1", "0", "0", "0", "1", "0", "0", "0", "0", "4"}, 61, 7},
  };
  for (const Case& c : cases) {
    TwoPlaneWindow* w = OpenNumber(c.window);
    TypeByNumber(w, c.byNumber);
    PlanesPointX = 7;
    CutAngleText = "kept";
    QList<int> messages;
    EXPECT_TRUE(ResultOf(w, "Btn_Berechnen", &messages).isEmpty());
    EXPECT_EQ(messages, QList<int>{c.message}) << c.window << " " << c.byNumber.join(' ').toStdString();
    EXPECT_EQ(PlanesPointX, c.pointX);
    EXPECT_EQ(CutAngleText, c.message == 94 ? "Planes are parallel" : "kept");
  }
}

TEST_F(MixedTwoPlaneWindowsTest, AFieldThatIsNoNumber) {
  TForm63* w = Open(Form63);
  ResultOf(w, "Beispiel1");
  CutAngleText = "kept";
  MessageRecorder messages;
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Field("Ed_13"), "-", w->Btn_Berechnen);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(w->focusWidget(), w->Field("Ed_13"));
  EXPECT_EQ(CutAngleText, "kept");
}

TEST_F(MixedTwoPlaneWindowsTest, EnterWrapsToTheFirstFieldAndEscapeCloses) {
  struct Case {
    int window;
    const char* last;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{61, "Ed_15", "Ed_4", "Ed_5"}, {62, "Ed_10", "Ed_4", "Ed_5"}, {63, "Ed_13", "Ed_1", "Ed_2"}};
  for (const Case& c : cases) {
    TwoPlaneWindow* w = OpenNumber(c.window);
    MaskEdit* field = w->Field(QString::fromLatin1(c.last));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.first)) << c.window;
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.second));
    ShowValues = 1;
    w->Chb_Werte->setChecked(true);
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    testing_support::DeletePendingWindows();
    EXPECT_EQ(ShowValues, 0);
  }
  EXPECT_TRUE(Form61.isNull() && Form62.isNull() && Form63.isNull());
}

TEST_F(MixedTwoPlaneWindowsTest, DetailsOfOnePlane) {
  TForm61* w = Open(Form61);
  TypeByNumber(w, {"1", "1", "1", "1", "2", "1", "1", "2", "2", "1", "1", "1", "2", "2", "2"});
  QList<QWidget*> shown;
  {
    ScopedModalHook hook([&](QWidget* form) { shown << form; });
    MessageRecorder messages;
    w->Item("DetailsEbeneE21")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{61});
    EXPECT_TRUE(shown.isEmpty());
    // Plane P1 alone is tested for its own details.
    w->Item("DetailsEbeneE11")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{61}) << messages.Texts().join("|").toStdString();
    ASSERT_EQ(shown.size(), 1);
  }
  // One two-plane window is open at a time.
  delete Form61.data();
  TForm62* second = Open(Form62);
  MessageRecorder messages;
  QString distance, formula;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form65.data()) return;
    distance = Form65->ValueLabel("Lbl_Ursprung")->text();
    formula = Form65->ValueLabel("Lbl_Formel")->text();
  });
  second->Item("BesipielDetails1")->trigger();
  EXPECT_EQ(DetailsFirstPlane, 1);
  EXPECT_EQ(distance, "d = 2.449");
  EXPECT_EQ(formula, "1.000 * X + 2.000 * Y + 1.000 * Z = 6.000");
  second->Item("DetailsEbeneE21")->trigger();
  EXPECT_EQ(DetailsFirstPlane, 0);
  EXPECT_EQ(formula.toStdString(), "0.000 * X + 0.000 * Y -1.000 * Z = 4.000");
  EXPECT_TRUE(Form65.isNull());
  EXPECT_TRUE(messages.Indices().isEmpty()) << messages.Texts().join("|").toStdString();
}

TEST_F(MixedTwoPlaneWindowsTest, PrintPreviewTestsP2FirstAndPrintsTheWindowsSheet) {
  TForm62* w = Open(Form62);
  TypeByNumber(w, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "4"});
  int previews = 0;
  QHash<QString, QString> texts;
  testing_support::ScopedPreviewHook preview([&](Report& report) {
    ++previews;
    const ReportDocument doc = report.Run();
    if (!doc.pages.empty())
      for (const PlacedText& t : doc.pages[0].texts) texts.insert(t.itemName, t.text);
  });
  {
    MessageRecorder messages;
    w->Item("Drucken1")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{61});
    EXPECT_EQ(previews, 0);
  }
  struct Case {
    int window;
    const char* title;
    const char* angle;
  };
  const Case cases[] = {
      {61, "Intersection line of a plane in N-form and a plane in PD-form", "95.522 °"},
      {62, "Intersection line of a plane in N-form and a plane in coord.-form", "114.095 °"},
      {63, "Intersection line of a plane in PD-form and a plane in coord.-form", "104.963 °"},
  };
  for (const Case& c : cases) {
    TwoPlaneWindow* window = OpenNumber(c.window);
    window->FillExample(window->PlaneRow().examples[0]);
    SetCutTexts({"9", "9", "9", "9", "9", "9", "another window"});
    texts.clear();
    window->Item("Drucken1")->trigger();
    EXPECT_EQ(texts.value("QRLabel21"), QString::fromLatin1(c.title));
    bool found = false;
    for (const QString& t : texts) found = found || t == "Intersection angle of the planes: " + QString::fromUtf8(c.angle);
    EXPECT_TRUE(found) << c.window;
  }
}

// A corner found by the clipping lies on the plane n · p = k.
void ExpectCornersOnPlane(const std::array<double, 4>& x, const std::array<double, 4>& y, const std::array<double, 4>& z,
                          const std::array<double, 4>& nk) {
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_FALSE(x[i] == 0 && y[i] == 0 && z[i] == 0) << i;
    EXPECT_NEAR(nk[0] * x[i] + nk[1] * y[i] + nk[2] * z[i], nk[3], 1e-9) << i;
  }
}

TEST_F(MixedTwoPlaneWindowsTest, GraphOfTheFirstExampleWithValues) {
  TForm61* w = Open(Form61);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    EXPECT_EQ(SceneCode, 32);
    EXPECT_EQ(ShowValues, 1);
    EXPECT_EQ(CubeHalfSize, 30);
    EXPECT_EQ(CoordRange, 30);
    EXPECT_EQ(PlanesIntersect, 1);
    EXPECT_EQ(LineEndPoints, (std::array<double, 6>{-19, 14, 0, -28, 19, -1}));
    ExpectCornersOnPlane(PlaneCornerX, PlaneCornerY, PlaneCornerZ, {1, 2, 1, 9});
    ExpectCornersOnPlane(SecondPlaneCornerX, SecondPlaneCornerY, SecondPlaneCornerZ, {1, 1, -4, -5});
    ASSERT_FALSE(Form65.isNull() || Form66.isNull());
    EXPECT_EQ("P1: " + Form65->ValueLabel("Lbl_FormelGraph")->text(), "P1: 1 * X + 2 * Y + 1 * Z = 9");
    EXPECT_EQ("P2: " + Form65->ValueLabel("Lbl_FormelGraph2")->text(), "P2: 1 * X + 1 * Y -4 * Z = -5");
    EXPECT_EQ("IA: " + Form66->Lbl_Winkel->text(), QString::fromUtf8("IA: 95.52183 °"));
    // The legend the viewer writes over the picture.
    {
      const auto texts = testing_support::WatchSceneTexts();
      QImage image(600, 400, QImage::Format_RGB32);
      Canvas canvas(&image);
      DrawLegend(canvas);
      QStringList written;
      for (const testing_support::SceneText& t : *texts) written << t.text;
      for (const char* expected : {"P1: 1 * X + 2 * Y + 1 * Z = 9", "P2: 1 * X + 1 * Y -4 * Z = -5", "IA: 95.52183 °"})
        EXPECT_TRUE(written.contains(QString::fromUtf8(expected))) << expected;
      SceneTextObserver() = {};
    }
    const SceneRow& scene = SceneRowOf(32);
    ASSERT_TRUE(scene.Build && scene.Draw);
    PaintBox box{600, 400};
    LineSegs.clear();
    scene.Build(box);
    EXPECT_FALSE(LineSegs.empty());
  });
  w->Item("Beispiel2")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(Form65.isNull() && Form66.isNull());
}

TEST_F(MixedTwoPlaneWindowsTest, EachPlaneGoesToItsOwnCornerSet) {
  struct Case {
    int window;
    int scene;
    double cube;
    std::array<double, 4> first, second;  // n and k of P1 and P2
  };
  const Case cases[] = {{62, 33, 14, {1, 2, 1, 6}, {0, 0, -1, 4}}, {63, 34, 16, {0, -3, -6, -3}, {1, -1, 1, 4}}};
  for (const Case& c : cases) {
    TwoPlaneWindow* w = OpenNumber(c.window);
    int viewer = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++viewer;
      EXPECT_EQ(SceneCode, c.scene);
      EXPECT_EQ(CubeHalfSize, c.cube);
      ExpectCornersOnPlane(PlaneCornerX, PlaneCornerY, PlaneCornerZ, c.first);
      ExpectCornersOnPlane(SecondPlaneCornerX, SecondPlaneCornerY, SecondPlaneCornerZ, c.second);
      EXPECT_TRUE(SceneRowOf(c.scene).Build);
    });
    w->Item("Beispiel2")->trigger();
    EXPECT_EQ(viewer, 1) << c.window;
  }
}

TEST_F(MixedTwoPlaneWindowsTest, GraphRefusesUndefinedPlanesAndDrawsParallelOnesWithoutLine) {
  TForm62* w = Open(Form62);
  int viewer = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++viewer;
    EXPECT_TRUE(CutAngleText.isEmpty());
  });
  {
    TypeByNumber(w, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "4"});
    MessageRecorder messages;
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(messages.Indices(), QList<int>{61});
    EXPECT_EQ(viewer, 0);
  }
  // A singular cell: no message under Graph, both planes without a line.
  TypeByNumber(w, {"0", "0", "0", "0", "1", "2", "0", "2", "4", "3"});
  PlanesIntersect = 1;
  MessageRecorder messages;
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(messages.Indices().isEmpty());
  EXPECT_EQ(viewer, 1);
  EXPECT_EQ(PlanesIntersect, 0);
}

TEST_F(MixedTwoPlaneWindowsTest, PresetsAndGraphIni) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  IniFile* saved = GraphIni;
  GraphIni = &ini;
  ini.WriteString("Ebene_Mehrf", "RahmenColor", "1234");
  ini.WriteString("Ebene_Mehrf", "Rahmenart", "1");
  TForm62* w = Open(Form62);
  TColor frame = 0;
  quint8 mode = 9;
  double cube = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    frame = FrameColour, mode = FrameMode, cube = CubeHalfSize;
  });
  w->Item("GraphLayout81")->trigger();
  EXPECT_EQ(frame, 0xFFFFFF);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(cube, 9) << "example 2";
  EXPECT_EQ(w->LayoutPresetActive, 0);
  EXPECT_EQ(PlaneGrid, 0);
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(frame, 1234) << "a plain Graph reads Graph.ini again";
  EXPECT_EQ(mode, 1);
  GraphIni = saved;
}

TEST_F(MixedTwoPlaneWindowsTest, TheTwoExamplesMenusHaveTheirOwnCaptions) {
  for (int window : {61, 62, 63}) {
    QStringList titles;
    for (QAction* action : OpenNumber(window)->bsSkinMainMenuBar1->actions())
      if (action->menu()) titles << action->menu()->title();
    EXPECT_EQ(titles.count(QStringLiteral("&Examples I")), 1) << window;
    EXPECT_EQ(titles.count(QStringLiteral("E&xamples II")), 1) << window << ": " << titles.join(", ").toStdString();
  }
}

TEST_F(MixedTwoPlaneWindowsTest, LayoutThreeWithoutHighColourRunsTheFirstExampleOnBlack) {
  const bool oldHigh = HighColour;
  struct Case {
    bool high;
    double cube;
  };
  for (const Case c : {Case{false, 16}, Case{true, 11}}) {
    HighColour = c.high;
    TForm63* w = Open(Form63);
    double cube = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form42.data()) cube = CubeHalfSize;
    });
    w->Item("GraphLayout51")->trigger();
    EXPECT_EQ(cube, c.cube) << int(c.high);
    EXPECT_EQ(w->DarkBackground, 0);
    EXPECT_EQ(PresetGraphRequest, 0);
  }
  HighColour = oldHigh;
}

TEST_F(MixedTwoPlaneWindowsTest, TheLastWindowClearsTheScaleTextAndEveryWindowHasItsHelp) {
  ShowScaleText = 1;
  Open(Form62);
  EXPECT_EQ(ShowScaleText, 1);
  Open(Form63);
  EXPECT_EQ(ShowScaleText, 0);
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  for (int window : {61, 62, 63}) {
    QTest::keyClick(OpenNumber(window)->windowHandle(), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), 7300);
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
