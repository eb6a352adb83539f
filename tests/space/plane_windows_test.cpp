#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/line_plane_builders.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/operand_protocol.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_scenes.h"
#include "space/plane_three_point_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;

class PlaneWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form47.data();
    delete Form48.data();
    delete Form56.data();
    delete Form64.data();
    for (QWidget* d : dialogs_) delete d;
    ProgramFolderTest::TearDown();
  }

  // An operand dialog and the plane details window standing in for the real ones.
  void RegisterOperands() {
    for (const char* name : {"TForm45", "TForm49", "TForm52"}) {
      auto* form = new QWidget;
      dialogs_ << form;
      RegisterOperandDialog(QString::fromLatin1(name), {[form] { return form; }, [] {}, [] {}, [] {}});
    }
    RegisterDetailsWindow(DetailsKind::Plane, {[] {}, [this] { ++detailsShown_; }, [] {}});
  }

  // Types the texts into the fields named Ed_1, Ed_2, … in this order.
  static void Type(PlaneWindow* w, const QStringList& texts) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(i + 1));
    testing_support::TypeIntoFields(fields, texts);
  }

  static bool AnyCornerMissing() {
    for (int i = 0; i < 4; ++i)
      if (PlaneCornerMissing(i)) return true;
    return false;
  }

  QList<QWidget*> dialogs_;
  int detailsShown_ = 0;
};

TEST_F(PlaneWindowsTest, EnterInTheLastFieldWrapsToTheFirst) {
  struct Case {
    PlaneWindow* window;
    const char* last;
    const char* first;
  };
  const Case cases[] = {{OpenExposed(Form56), "Ed_3", "Ed_4"},
                        {OpenExposed(Form64), "Ed_4", "Ed_1"},
                        {OpenExposed(Form47), "Ed_9", "Ed_1"},
                        {OpenExposed(Form48), "Ed_9", "Ed_1"}};
  for (const Case& c : cases) {
    MaskEdit* last = c.window->Fields().last();
    EXPECT_EQ(last->objectName(), c.last);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    ASSERT_NE(c.window->focusWidget(), nullptr);
    EXPECT_EQ(c.window->focusWidget()->objectName(), c.first);
  }
}

TEST_F(PlaneWindowsTest, NormalFormExampleGraphAndLayoutFive) {
  TForm56* w = OpenExposed(Form56);
  int shown = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form42.data()) ++shown;
  });
  w->Item("Beispiel7")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(w->Chb_Normvektor->isChecked());
  EXPECT_TRUE(w->Chb_Vektoren->isChecked());
  EXPECT_EQ(SceneCode, 21);
  EXPECT_EQ(CubeHalfSize, 18) << "no doubling";
  EXPECT_EQ(CoordRange, 18);
  EXPECT_DOUBLE_EQ(PlaneCornerX[0], 18);
  EXPECT_DOUBLE_EQ(PlaneCornerZ[0], 55.0 / 12);
  EXPECT_DOUBLE_EQ(PlaneCornerZ[3], 127.0 / 12);
  EXPECT_EQ(w->Field("Ed_4")->Text().trimmed().toDouble(), 2);
  EXPECT_EQ(w->Field("Ed_1")->Text().trimmed().toDouble(), 12);

  w->Item("GraphLayout71")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_FALSE(w->Chb_Normvektor->isChecked());
  EXPECT_FALSE(w->Chb_Vektoren->isChecked());
  EXPECT_EQ(PlaneGrid, 1);
  EXPECT_EQ(FrameFillColour, 0x8000u);
  EXPECT_EQ(w->LayoutPresetActive, 0);
}

// The example graph of each plane window: no grid line of the walls and no axis runs through a text of the
// picture (the vectors' names, the scale numbers, the legend), each text standing on its own cell.
TEST_F(PlaneWindowsTest, TheExampleGraphsWriteEveryTextOnItsOwnCell) {
  struct Case {
    PlaneWindow* (*open)();
    const char* item;
  };
  const Case cases[] = {{[]() -> PlaneWindow* { return OpenExposed(Form56); }, "Beispiel7"},
                        {[]() -> PlaneWindow* { return OpenExposed(Form48); }, "Beispiel7"},
                        {[]() -> PlaneWindow* { return OpenExposed(Form47); }, "Beispiel7"},
                        {[]() -> PlaneWindow* { return OpenExposed(Form64); }, "Beispiel7"}};
  for (const Case& k : cases) {
    PlaneWindow* w = k.open();
    SCOPED_TRACE(w->objectName().toStdString());
    QAction* item = w->Item(k.item);
    ASSERT_NE(item, nullptr);
    QImage picture;
    struct Written {
      testing_support::SceneText text;
      TColor colour;
    };
    auto seen = std::make_shared<std::vector<Written>>();
    SceneTextObserver() = [seen](int x, int y, const QString& text, TColor colour) {
      seen->push_back({{x, y, text}, colour});
    };
    std::vector<Written> texts;
    {
      ScopedModalHook hook([&](QWidget* form) {
        QCoreApplication::processEvents();
        if (auto* viewer = qobject_cast<TForm42*>(form)) {
          seen->clear();  // the texts of the picture drawn again at the window's size, as a resize does
          viewer->DrawingWindowResized();
          picture = viewer->ViewerPicture.copy();
          texts = *seen;
          viewer->close();
        }
      });
      item->trigger();
    }
    SceneTextObserver() = {};
    ASSERT_FALSE(picture.isNull());
    ASSERT_GE(texts.size(), 10u);
    QImage measure(1, 1, QImage::Format_RGB32);
    Canvas font(&measure);
    PrepareSceneCanvas(font);
    int checked = 0;
    for (const auto& [t, colour] : texts) {
      const QString shown = t.text.trimmed();
      if (shown.isEmpty()) continue;
      const int lead = font.TextWidth(t.text.left(t.text.indexOf(shown)));
      const QRect glyphs = QRect(t.x + lead, t.y, font.TextWidth(shown), font.TextHeight()).intersected(picture.rect());
      if (glyphs.isEmpty()) continue;
      ++checked;
      EXPECT_EQ(testing_support::ColourCount(picture, glyphs, FrameColour), 0) << t.text.toStdString() << " at " << t.x << "," << t.y;
      if (colour != AxisColour) {
        EXPECT_EQ(testing_support::ColourCount(picture, glyphs, AxisColour), 0) << t.text.toStdString() << " at " << t.x << "," << t.y;
      }
    }
    EXPECT_GE(checked, 10);
    w->close();
  }
}

TEST_F(PlaneWindowsTest, AllVectorsChecksTheNormalVector) {
  TForm56* w = OpenExposed(Form56);
  QTest::mouseClick(w->Chb_Vektoren, Qt::LeftButton);
  EXPECT_TRUE(w->Chb_Vektoren->isChecked());
  EXPECT_TRUE(w->Chb_Normvektor->isChecked());
  w->Chb_Normvektor->setChecked(false);
  Type(w, {"0", "0", "0", "0", "0", "1"});
  ScopedModalHook hook([](QWidget*) {});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(w->Chb_Normvektor->isChecked()) << "Graph checks it again";
  EXPECT_EQ(CubeHalfSize, 3);
  EXPECT_DOUBLE_EQ(PlaneCornerX[1], -3);
  EXPECT_DOUBLE_EQ(PlaneCornerY[1], 3);
}

TEST_F(PlaneWindowsTest, PlanesThatAreNotDefinedGiveMessage61FromEveryCommand) {
  RegisterOperands();
  struct Case {
    PlaneWindow* window;
    QStringList texts;
  };
  const Case cases[] = {{OpenExposed(Form56), {"0", "0", "0", "0", "0", "0"}},
                        {OpenExposed(Form64), {"0", "0", "0", "7"}},
                        {OpenExposed(Form47), {"1", "1", "1", "1", "0", "0", "2", "0", "0"}},
                        {OpenExposed(Form47), {"1", "1", "1", "0", "0", "0", "2", "1", "0"}},
                        {OpenExposed(Form48), {"1", "2", "3", "1", "2", "3", "0", "0", "1"}},
                        {OpenExposed(Form48), {"0", "0", "0", "1", "1", "1", "2", "2", "2"}},
                        {OpenExposed(Form48), {"0.1", "0.2", "0.3", "0.4", "0.8", "1.2", "0.7", "1.4", "2.1"}},
                        // on one line far out: the points' rounding left the normal (0, 0, 1.455E-14)
                        {OpenExposed(Form48),
                         {"99999.997", "0", "0", "99999.998", "0.001", "0", "99999.999", "0.002", "0"}}};
  for (const Case& c : cases) {
    PlaneWindow* w = c.window;
    w->UpdateCommandStates();
    int shown = 0;
    ScopedModalHook hook([&](QWidget*) { ++shown; });
    SceneCode = 77;
    SubDialogOpCode = 99;
    for (QPushButton* b : {w->Btn_Graph, w->Btn_Abst_P_E, w->Btn_Abst_G_E, w->Btn_SP, w->Btn_Sonstiges}) {
      ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
      Type(w, c.texts);
      MessageRecorder messages;
      ClickThroughWindow(b);
      EXPECT_EQ(messages.Indices(), QList<int>{61}) << b->objectName().toStdString();
      ASSERT_EQ(messages.Texts().size(), 1);
      EXPECT_TRUE(messages.Texts()[0].contains("With these input values no plane is defined !"));
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(detailsShown_, 0);
    EXPECT_EQ(SceneCode, 77);
    EXPECT_EQ(SubDialogOpCode, 99);
  }
}

TEST_F(PlaneWindowsTest, AnEmptyFieldIsRefusedWithItsColumnAndAxis) {
  struct Case {
    PlaneWindow* window;
    int emptied;  // the field Ed_<n> left empty
    const char* caption;
  };
  const Case cases[] = {{OpenExposed(Form48), 1, "P1 x"},  {OpenExposed(Form48), 8, "P3 y"},
                        {OpenExposed(Form47), 6, "a z"},   {OpenExposed(Form56), 2, "n y"},
                        {OpenExposed(Form56), 4, "r1 x"},  {OpenExposed(Form64), 3, "Z coefficient"},
                        {OpenExposed(Form64), 4, "right side"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    QStringList texts;
    for (MaskEdit* field : c.window->Fields())
      texts << (field->objectName() == QStringLiteral("Ed_%1").arg(c.emptied) ? QString() : QStringLiteral("1"));
    Type(c.window, texts);
    MessageRecorder messages;
    ClickThroughWindow(c.window->Btn_Graph);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0],
              QString::fromLatin1(c.caption) + QStringLiteral(": an empty field is not a valid floating point value"));
  }
}

TEST_F(PlaneWindowsTest, OperationButtonsUncheckTheVectorsAndDetailsLeavesThem) {
  RegisterOperands();
  TForm47* w = OpenExposed(Form47);
  w->UpdateCommandStates();
  Type(w, {"1", "2", "2", "1", "1", "3", "2", "1", "2"});
  ScopedModalHook hook([](QWidget*) {});
  w->Chb_Normvektor->setChecked(true);
  w->Chb_Vektoren->setChecked(true);
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_EQ(detailsShown_, 1);
  EXPECT_TRUE(w->Chb_Normvektor->isChecked());
  EXPECT_TRUE(w->Chb_Vektoren->isChecked());
  for (QPushButton* b : {w->Btn_Abst_P_E, w->Btn_Abst_G_E, w->Btn_SP}) {
    w->Chb_Normvektor->setChecked(true);
    w->Chb_Vektoren->setChecked(true);
    ClickThroughWindow(b);
    EXPECT_FALSE(w->Chb_Normvektor->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(w->Chb_Vektoren->isChecked()) << b->objectName().toStdString();
  }
}

TEST_F(PlaneWindowsTest, CommandsWaitForTheirDialogs) {
  TForm56* w = OpenExposed(Form56);
  // The point dialog, the plane details and both line dialogs are there.
  EXPECT_TRUE(w->Btn_Abst_P_E->isEnabled());
  EXPECT_TRUE(w->Item("Beispiel1")->isEnabled());
  EXPECT_TRUE(w->Btn_Sonstiges->isEnabled());
  EXPECT_TRUE(w->Item("Beispiel6")->isEnabled());
  for (QPushButton* b : {w->Btn_Abst_G_E, w->Btn_SP}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  for (const char* item : {"Beispiel2", "Beispiel3", "Beispiel4", "Beispiel5"})
    EXPECT_TRUE(w->Item(item)->isEnabled()) << item;
  EXPECT_TRUE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(w->Item("Beispiel7")->isEnabled());
}

TEST_F(PlaneWindowsTest, CoordinateFormDiagonalPlaneShowsItsRectangle) {
  TForm64* w = OpenExposed(Form64);
  EXPECT_EQ(w->Chb_Vektoren, nullptr);
  struct Case {
    QStringList texts;
    double cube;
  };
  const Case cases[] = {{{"1", "-1", "0", "0"}, 3}, {{"0", "1", "0", "3"}, 6}, {{"2", "0", "0", "4"}, 5}};
  for (const Case& c : cases) {
    Type(w, c.texts);
    int shown = 0;
    ScopedModalHook hook([&](QWidget*) { ++shown; });
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(SceneCode, 25);
    EXPECT_EQ(CubeHalfSize, c.cube);
    EXPECT_FALSE(AnyCornerMissing()) << c.texts.join(' ').toStdString();
  }
  // x − y = 0: the rectangle through the cube's diagonal.
  Type(w, {"1", "-1", "0", "0"});
  ScopedModalHook hook([](QWidget*) {});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_DOUBLE_EQ(PlaneCornerX[0], 3);
  EXPECT_DOUBLE_EQ(PlaneCornerZ[1], -3);
  EXPECT_DOUBLE_EQ(PlaneCornerX[2], -3);
  EXPECT_DOUBLE_EQ(PlaneCornerZ[3], 3);
}

TEST_F(PlaneWindowsTest, PointDirectionVectorPictureHasTwentyOneRecords) {
  TForm47* w = OpenExposed(Form47);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    EXPECT_EQ(SceneCode, 13);
    EXPECT_EQ(CubeHalfSize, 7);
    PaintBox box{600, 400};
    BuildPlane(box, PlaneSceneInput());
    EXPECT_EQ(PlaneSegs.size(), 21u);
    EXPECT_EQ(PlaneCornerCase[0], 0);
    checked = true;
  });
  w->Item("Beispiel7")->trigger();
  EXPECT_TRUE(checked);
}

TEST_F(PlaneWindowsTest, ThreePointFormHandsOverItsPointsAndTiltsTheDiagonalPlane) {
  TForm48* w = OpenExposed(Form48);
  ScopedModalHook hook([](QWidget*) {});
  w->Item("Beispiel7")->trigger();
  EXPECT_EQ(SceneCode, 17);
  EXPECT_EQ(CubeHalfSize, 13);
  const std::array<double, 3> p2{-2, -5, 2};
  EXPECT_EQ(PlaneThreePoints[1], p2);
  Type(w, {"0", "0", "0", "1", "1", "0", "0", "0", "1"});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(CubeHalfSize, 3);
  EXPECT_FALSE(AnyCornerMissing());
}

TEST_F(PlaneWindowsTest, TheRangeBarClipsThePlaneAgain) {
  TForm56* w = OpenExposed(Form56);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    EXPECT_EQ(CubeHalfSize, 18);
    Form42->ScrollBar4->setValue(20);
    EXPECT_EQ(CubeHalfSize, 36);
    EXPECT_EQ(RangeInput, 36);
    EXPECT_DOUBLE_EQ(PlaneCornerX[0], 36);
    EXPECT_DOUBLE_EQ(PlaneCornerY[0], 36);
    EXPECT_DOUBLE_EQ(PlaneCornerZ[0], 37.0 / 12);
    checked = true;
  });
  w->Item("Beispiel7")->trigger();
  EXPECT_TRUE(checked);
}

TEST_F(PlaneWindowsTest, TheParametricDefinitionsNameTheirParametersLambdaAndMu) {
  const struct {
    PlaneWindow* window;
    const char* definition;
  } rows[] = {{OpenExposed(Form47), "P: r(\u03bb,\u03bc) = r1 + \u03bb\u00b7a + \u03bc\u00b7b"},
              {OpenExposed(Form48), "P: r(\u03bb,\u03bc) = r1 + \u03bb\u00b7P1P2 + \u03bc\u00b7P1P3"}};
  for (const auto& row : rows) {
    const QLabel* formula = row.window->findChild<QLabel*>(QStringLiteral("Lbl_Formel"));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(), QString::fromUtf8(row.definition));
  }
}

TEST_F(PlaneWindowsTest, HelpOpensThePagesOfAllFourWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    PlaneWindow* window;
    int context;
    const char* caption;
  } rows[] = {{OpenExposed(Form56), 7100, "Operations with planes in N-Form"},
              {OpenExposed(Form48), 7000, "Operations with planes in 3-P-Form"},
              {OpenExposed(Form64), 7200, "Operations with planes in Coordinate-Form"},
              {OpenExposed(Form47), 6900, "Operations with planes in P-D-Form"}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.window->windowTitle(), row.caption);
    row.window->Item(QStringLiteral("Hilfe1"))->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context);
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page")));
  }
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
