/*
 * Drives the real sphere-sphere window with clicks and keystrokes and compares its labels, the
 * plane's details window, the 3D picture's caption and the printed sheet with values worked out by
 * hand or by exact arithmetic. The fixture creates Form120 for each test; input goes through its
 * fields, a click calculates, and the results appear in the window's labels and in globals such as
 * SphereIntersectionPlane. Form65 (details) and Form42 (viewer) open as modal windows, so a hook
 * has to be in place before the click that opens them, and it copies what is needed while the form
 * still exists.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"
#include "space/details/plane_details.h"
#include "space/details/plane_details_view.h"
#include "space/space_commands.h"
#include "space/spheres/sphere_sphere_window.h"
#include "space/spheres/sphere_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "space/spheres/space_equation_reader.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::SelectAllAndType;

// Much of the state the tests look at is global (Form120, Form65, DecimalComma, the scene
// variables), so the fixture sets what it depends on and deletes the windows again after each
// test.
class SphereWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class goes first, then the settings and command registration, and the window last.
  // The expected texts use a decimal point, hence DecimalComma = false. If the window is not
  // exposed in time, the ASSERT ends SetUp with w still null, and GoogleTest then skips the test
  // body but still runs TearDown.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form120);
    Form120->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form120.data()));
    w = Form120.data();
  }
  // A test may have closed either form already; data() is then null and delete does nothing. The
  // base class is torn down last, after the windows are gone.
  void TearDown() override {
    delete Form65.data();
    delete Form120.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Sphere 1 in normal form (x, y, z, r²) and sphere 2, typed as the user does.
  void TypeSpheres(const QStringList& first, const QStringList& second) {
    MaskEdit* f1[4] = {w->Ed_Norm_X_1, w->Ed_Norm_Y_1, w->Ed_Norm_Z_1, w->Ed_Norm_Rad_1};
    MaskEdit* f2[4] = {w->Ed_Norm_X_2, w->Ed_Norm_Y_2, w->Ed_Norm_Z_2, w->Ed_Norm_Rad_2};
    // Runs over first.size(), so an empty list leaves sphere 1 untouched. Tests that give sphere 1
    // by four points pass {} here and call TypePoints afterwards, because entering a normal-form
    // field of sphere 1 switches the window back to Rb_Normal. Sphere 2 always needs four texts.
    for (int i = 0; i < first.size(); ++i) SelectAllAndType(f1[i], first[i]);
    for (int i = 0; i < 4; ++i) SelectAllAndType(f2[i], second[i]);
  }
  // Twelve texts in the order A, B, C, D, each as x, y, z; index 3 is therefore B's x. Typing here
  // also selects Rb_Punkteform, so the next calculation derives sphere 1 from the points.
  void TypePoints(const QStringList& texts) {
    for (int i = 0; i < 12; ++i) SelectAllAndType(w->PointFields[std::size_t(i)], texts[i]);
  }
  void Calculate() { ClickThroughWindow(w->Btn_Ebene_Berechnen); }
  // Strips the blanks around a field's text, so the expected values can be written without
  // padding.
  static QString Trimmed(const QLineEdit* e) { return e->text().trimmed(); }

  // Plain pointer to the window Form120 holds. It dangles once that window is closed and deleted,
  // so a test that reopens the window must set it again.
  TForm120* w = nullptr;
};

TEST_F(SphereWindowTest, OpensEmptyWithShowDisabled) {
  EXPECT_EQ(w->windowTitle(), "Sphere - Sphere");
  EXPECT_EQ(FormHelpContext(w), 7330);
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_FALSE(w->Btn_Zeigen->isEnabled());
  EXPECT_FALSE(w->Chb_Fuellen->isChecked());
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(w->Lbl_MP->isHidden());
  EXPECT_TRUE(w->Lbl_Rad->isHidden());
  EXPECT_TRUE(w->Lbl_Gleich->isHidden());
  EXPECT_EQ(w->Lbl_MP->text(), "Lbl_MP");
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad_2), "0.000");
  EXPECT_TRUE(w->EX->isHidden());
}

// Worked numbers: sphere 1 has centre (0.5/-1.5/2.5) and r² 8.75. The plane x + 7y + z = 11 has
// the value -7.5 at that centre, 18.5 short of 11; 18.5/51 = 0.36275 times the normal (1, 7, 1)
// leads to (0.86275/1.03922/2.86275). The circle's radius is sqrt(8.75 - 18.5²/51) = 1.42801.
TEST_F(SphereWindowTest, ExampleOneAsANewUserWould) {
  MessageRecorder messages;
  w->Item("Beispiell11")->trigger();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Y_1), "-1.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Z_1), "2.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad_1), "8.750");
  // EX and ERAD hold the centre and r² without the three fixed decimals of the visible fields.
  EXPECT_EQ(w->EX->text(), "0.5");
  EXPECT_EQ(w->ERAD->text(), "8.75");
  EXPECT_EQ(w->Lbl_Gleich->text(), "1 * X + 7 * Y + 1 * Z = 11");
  EXPECT_EQ(w->Lbl_MP->text(), "(0.86275/1.03922/2.86275)");
  EXPECT_EQ(w->Lbl_Rad->text(), "1.42801");
  EXPECT_FALSE(w->Lbl_Rad->isHidden());
  EXPECT_TRUE(w->Btn_Zeigen->isEnabled());
  EXPECT_TRUE(w->CalculationValid);

  // "&Show": the plane in all its forms, released afterwards.
  QString formula, point;
  // The texts are copied inside the hook because Form65 is already released when the click on Show
  // returns, as the last check of this test confirms. The hook ignores other modal forms.
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form65.data()) return;
    EXPECT_EQ(form->windowTitle(), "Details of plane");
    formula = Form65->ValueLabel("Lbl_Formel")->text();
    point = Form65->ValueLabel("Lbl_X1")->text();
    form->close();
  });
  ClickThroughWindow(w->Btn_Zeigen);
  // The plane's first point lies on the x-axis: with y = z = 0, x = 11/1.
  EXPECT_EQ(point, "11.000");
  EXPECT_TRUE(formula.contains("7.000 * Y")) << formula.toStdString();
  EXPECT_FALSE(Form65);
}

// The plane 6x + 8y = 40: P2 = (20/3 - 4/3 / 1 / 0) in the details window and in the picture's caption,
// rounded once.
TEST_F(SphereWindowTest, TheIntersectionPlanesPointsAreRoundedOnce) {
  MessageRecorder messages;
  // The plane's normal is twice the difference of the centres, 2·(3, 4, 0) = (6, 8, 0). Its right
  // side is |c2|² - |c1|² + r1² - r2² = 61 - 14 + 9 - 16 = 40.
  TypeSpheres({"1", "2", "3", "9"}, {"4", "6", "3", "16"});
  Calculate();
  EXPECT_EQ(w->Lbl_Gleich->text(), "6 * X + 8 * Y = 40");

  QStringList p2, p3;
  ScopedModalHook details([&](QWidget* form) {
    if (form != Form65.data()) return;
    for (const char* name : {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}) p2 << Form65->ValueLabel(name)->text().trimmed();
    for (const char* name : {"Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"}) p3 << Form65->ValueLabel(name)->text().trimmed();
    form->close();
  });
  ClickThroughWindow(w->Btn_Zeigen);
  // P1 is (40/6, 0, 0). P2 goes one unit along y and 8/6 back along x: 6.66667 - 1.33333 =
  // 5.33333. Rounding the two parts to three decimals first and subtracting then would give 5.334,
  // so the last digit shows whether rounding came only at the end.
  EXPECT_EQ(p2, QStringList({"5.333", "1.000", "0.000"}));
  EXPECT_EQ(p3, QStringList({"6.667", "0.000", "1.000"}));

  QStringList caption;
  // Draws the legend into an off-screen image while the viewer is open and collects the texts it
  // paints. The observer is cleared straight after DrawLegend, so later painting adds nothing to
  // the list.
  ScopedModalHook viewer([&](QWidget* form) {
    if (form != Form42.data()) return;
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(&image);
    const auto texts = testing_support::WatchSceneTexts();
    DrawLegend(canvas);
    SceneTextObserver() = {};
    for (const auto& t : *texts) caption << t.text;
  });
  // The caption is expected to carry the points with Chb_Werte ticked, so the option is set before
  // the viewer opens.
  testing_support::ClickOption(w->Chb_Werte);
  ASSERT_TRUE(w->Chb_Werte->isChecked());
  ClickThroughWindow(w->Btn_Graph);
  const QString points = QStringLiteral("P: P1 (6.66667/0/0)   P2 (5.33333/1/0)   P3 (6.66667/0/1)");
  EXPECT_TRUE(caption.contains(points)) << caption.join('|').toStdString();
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// Four nearly coplanar points: the sphere's centre lies far below, and the plane 49999.999 z = 49 keeps a
// rounding remainder of about 1e-18 in its x coefficient, which the details and the caption take as 0.
TEST_F(SphereWindowTest, ThePlaneOfNearlyCoplanarPointsHasNoRoundingRemainder) {
  MessageRecorder messages;
  // Points (0,0,0), (10,0,0), (0,10,0) and (5,5,0.001) give the centre (5, 5, -24999.9995).
  // Against sphere 2 at (5,5,0) the z coefficient is 2·24999.9995 = 49999.999, and the right side
  // is 50 - 1 = 49, because sphere 1 passes through the origin. x and y cancel except for
  // rounding.
  TypeSpheres({}, {"5", "5", "0", "1"});
  TypePoints({"0", "0", "0", "10", "0", "0", "0", "10", "0", "5", "5", "0.001"});
  ASSERT_TRUE(w->Rb_Punkteform->isChecked());
  Calculate();
  EXPECT_EQ(w->Lbl_Gleich->text(), "49999.999 * Z = 49");

  QHash<QString, QString> shown;
  ScopedModalHook details([&](QWidget* form) {
    if (form != Form65.data()) return;
    for (const QString& name : PlaneDetailLabelNames()) shown.insert(name, Form65->ValueLabel(name)->text().trimmed());
    form->close();
  });
  ClickThroughWindow(w->Btn_Zeigen);
  // 0.00098 is 49/49999.999, the height at which the plane cuts the z-axis. It is expected with
  // five decimals where three would show only 0.001. A remainder in x taken as a real coefficient
  // would instead produce an intersection point with the x-axis, very far out.
  const QHash<QString, QString> expected = {
      {"Lbl_Formel", "0.000 * X + 0.000 * Y + 49999.999 * Z = 49.000"},
      {"Lbl_SX", "No intersection point with x-axis"},
      {"Lbl_SY", "No intersection point with y-axis"},
      {"Lbl_SZ", "(0.000/0.000/0.00098)"},
      {"Lbl_X1", "0.000"}, {"Lbl_Y1", "0.000"}, {"Lbl_Z1", "0.00098"},
      {"Lbl_X2", "1.000"}, {"Lbl_Y2", "0.000"}, {"Lbl_Z2", "0.000"},
      {"Lbl_X3", "0.000"}, {"Lbl_Y3", "1.000"}, {"Lbl_Z3", "0.000"},
      {"Lbl_NX", "0.000"}, {"Lbl_NY", "0.000"}, {"Lbl_NZ", "1.000"},
      {"Lbl_B_X", "1.000"}, {"Lbl_B_Y", "0.000"}, {"Lbl_B_Z", "0.00098"},
      {"Lbl_NormX", "0.000"}, {"Lbl_NormZ", "49999.999"}, {"Lbl_Ursprung", "d = 0.00098"},
  };
  // A label absent from the details gives an empty text here and fails under its own name. Labels
  // of the details window that are not in the expected table are not compared.
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    EXPECT_EQ(shown.value(it.key()), it.value()) << it.key().toStdString();

  QStringList caption;
  ScopedModalHook viewer([&](QWidget* form) {
    if (form != Form42.data()) return;
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(&image);
    const auto texts = testing_support::WatchSceneTexts();
    DrawLegend(canvas);
    SceneTextObserver() = {};
    for (const auto& t : *texts) caption << t.text;
  });
  testing_support::ClickOption(w->Chb_Werte);
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(caption.contains("P: P1 (0/0/0.00098)   P2 (1/0/0.00098)   P3 (0/1/0.00098)"))
      << caption.join('|').toStdString();
  // Looks for a digit, E and an exponent, as in 1E-18, which is how a leftover rounding remainder
  // would appear in the caption.
  for (const QString& line : caption) EXPECT_FALSE(line.contains(QRegularExpression("\\dE[-+]?\\d"))) << line.toStdString();
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// A four-point sphere of radius 0.1 about (2500, 2500, 2500) and the sphere about (2500, 2500, 2500.05),
// r² 0.01: the plane is 0.1 z = 250.0025 (z = 2500.025), and the difference of the centres in x and y
// is only the rounding of coordinates 2500: the plane meets neither axis.
TEST_F(SphereWindowTest, ThePlaneOfSpheresFarOutMeetsNoAxisItIsParallelTo) {
  MessageRecorder messages;
  TypeSpheres({}, {"2500", "2500", "2500.05", "0.01"});
  // The six-figure coordinates make the computed centre differ from 2500 in its last binary
  // digits. Right side: 2500.05² - 2500² = 250.0025, the two r² of 0.01 cancelling; divided by 0.1
  // this gives z = 2500.025.
  TypePoints({"2500.1", "2500", "2500", "2499.9", "2500", "2500", "2500", "2500.1", "2500", "2500", "2500", "2500.1"});
  ASSERT_TRUE(w->Rb_Punkteform->isChecked());
  Calculate();
  EXPECT_EQ(w->Lbl_Gleich->text(), "0.1 * Z = 250.0025");

  QHash<QString, QString> shown;
  ScopedModalHook details([&](QWidget* form) {
    if (form != Form65.data()) return;
    for (const QString& name : PlaneDetailLabelNames()) shown.insert(name, Form65->ValueLabel(name)->text().trimmed());
    form->close();
  });
  ClickThroughWindow(w->Btn_Zeigen);
  EXPECT_EQ(shown.value("Lbl_SX"), "No intersection point with x-axis");
  EXPECT_EQ(shown.value("Lbl_SY"), "No intersection point with y-axis");
  EXPECT_EQ(shown.value("Lbl_SZ"), "(0.000/0.000/2500.025)");
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// A calculation whose spheres do not meet still counts as valid: the plane of equal power, -2x +
// 4y + 2z = -29, is kept in SphereIntersectionPlane, while its labels are hidden and Show is
// disabled.
TEST_F(SphereWindowTest, ExampleTwoDoesNotCutButStaysValid) {
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_EQ(SphereIntersectionPlane, (std::array<double, 4>{-2, 4, 2, -29}));
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres do not cut themselves");
  EXPECT_TRUE(w->CalculationValid);
  EXPECT_FALSE(w->Btn_Zeigen->isEnabled());
  for (QLabel* l : {w->Lbl_MP, w->Lbl_SE, w->Lbl_SR_Li, w->Lbl_Rad, w->Lbl_Gleich}) EXPECT_TRUE(l->isHidden());
}

TEST_F(SphereWindowTest, TypedSpheresInNormalForm) {
  struct Case {
    QStringList first, second;
    const char* equation;  // null: the spheres do not cut
    const char* centre;
    const char* radius;
    // True for a proper circle. False with an equation means touching spheres, where the plane is
    // shown but the radius label is hidden.
    bool radiusShown;
  };
  // Row by row: centres 2 apart with radii 2 cut at x = 1 in a circle of radius sqrt(4 - 1) =
  // 1.73205. Radii 1 and 1 at distance 2 touch. Radii 0.1 and 0.2 at distance 0.3 touch at x =
  // 0.06/0.6 = 0.1, decimals that binary numbers hold only approximately. Concentric and identical
  // spheres have no plane at all and are reported as not cutting.
  const Case cases[] = {
      {{"0", "0", "0", "4"}, {"2", "0", "0", "4"}, "4 * X = 4", "(1/0/0)", "1.73205", true},
      {{"0", "0", "0", "1"}, {"2", "0", "0", "1"}, "4 * X = 4", "(1/0/0)", "0", false},
      {{"0", "0", "0", "0.01"}, {"0.3", "0", "0", "0.04"}, "0.6 * X = 0.06", "(0.1/0/0)", "0", false},
      {{"0", "0", "0", "4"}, {"0", "0", "0", "9"}, nullptr, nullptr, nullptr, false},
      {{"1", "2", "3", "5"}, {"1", "2", "3", "5"}, nullptr, nullptr, nullptr, false},
  };
  MessageRecorder messages;
  // The cases run in the same window, so each one also checks that labels hidden or renamed by the
  // case before are set anew.
  for (const Case& c : cases) {
    TypeSpheres(c.first, c.second);
    Calculate();
    if (c.equation) {
      // Touching spheres say so and name the touching point, on their common tangent plane.
      EXPECT_EQ(w->Lbl_Schnitt->text(),
                c.radiusShown ? "Centre of intersection circle:" : "Spheres touch each other in the point:");
      EXPECT_EQ(w->Lbl_SE->text(), c.radiusShown ? "Intersection plane:" : "Common tangent plane:");
      EXPECT_EQ(!w->Lbl_SR_Li->isHidden(), c.radiusShown);
      EXPECT_EQ(w->Lbl_Gleich->text(), c.equation);
      EXPECT_EQ(w->Lbl_MP->text(), c.centre);
      EXPECT_FALSE(w->Lbl_MP->isHidden());
      EXPECT_EQ(w->Lbl_Rad->text(), c.radius);
      EXPECT_EQ(!w->Lbl_Rad->isHidden(), c.radiusShown) << c.equation;
      EXPECT_TRUE(w->Btn_Zeigen->isEnabled());
    } else {
      EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres do not cut themselves");
      EXPECT_FALSE(w->Btn_Zeigen->isEnabled());
      EXPECT_TRUE(w->Lbl_Gleich->isHidden());
    }
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// An r² of 0 is refused for either sphere, and so are four coplanar points, which determine no
// sphere. The recorder keeps counting through the test, so the third refusal brings the total to
// 3.
TEST_F(SphereWindowTest, NoSphereIsRefusedWithMessage137) {
  MessageRecorder messages;
  // r² 0 for sphere 2, then for sphere 1 in normal form.
  TypeSpheres({"0", "0", "0", "4"}, {"2", "0", "0", "0"});
  Calculate();
  TypeSpheres({"0", "0", "0", "0"}, {"2", "0", "0", "4"});
  Calculate();
  EXPECT_EQ(messages.Indices(), (QList<int>{137, 137}));
  EXPECT_EQ(messages.Requests()[0].type, MsgError);
  EXPECT_FALSE(w->CalculationValid);
  EXPECT_FALSE(w->Btn_Zeigen->isEnabled());
  EXPECT_TRUE(w->Lbl_Gleich->isHidden());
  // Four points in one plane: the sphere's fields are "0".
  TypeSpheres({"5", "5", "5", "5"}, {"2", "0", "0", "4"});
  // All four points have z = 0. The 5s typed into the normal form just before must be replaced by
  // zeros, so no values of another sphere stay beside the refused points.
  TypePoints({"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "1", "0"});
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  Calculate();
  EXPECT_EQ(messages.Indices().size(), 3);
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad_1), "0.000");
  EXPECT_EQ(w->EX->text(), "0");
  EXPECT_EQ(w->ERAD->text(), "0");
}

TEST_F(SphereWindowTest, FourPointsOnTheUnitSphereAndFarCentres) {
  MessageRecorder messages;
  TypeSpheres({}, {"1", "0", "0", "1"});
  // The points give the unit sphere about the origin. With sphere 2 about (1,0,0) the plane is 2x
  // = 1 and the circle's radius sqrt(1 - 0.25) = 0.86603.
  TypePoints({"1", "0", "0", "0", "1", "0", "0", "0", "1", "-1", "0", "0"});
  Calculate();
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad_1), "1.000");
  EXPECT_EQ(w->Lbl_Gleich->text(), "2 * X = 1");
  EXPECT_EQ(w->Lbl_Rad->text(), "0.86603");

  // Centre x 250000: the visible fields show 0, the hidden ones and the results keep the values.
  TypeSpheres({}, {"250001", "0", "0", "1"});
  TypePoints({"250001", "0", "0", "249999", "0", "0", "250000", "1", "0", "250000", "0", "1"});
  Calculate();
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad_1), "0.000");
  EXPECT_EQ(w->EX->text(), "250000");
  EXPECT_EQ(w->ERAD->text(), "1");
  // 250001² - 250000² = 500001 and both r² are 1, so the plane is 2x = 500001, that is x =
  // 250000.5. The results therefore come from the full values and not from the visible fields,
  // which read 0.
  EXPECT_EQ(w->Lbl_Gleich->text(), "2 * X = 500001");
  EXPECT_EQ(w->Lbl_MP->text(), "(250000.5/0/0)");
  EXPECT_EQ(w->Lbl_Rad->text(), "0.86603");
  // Centre x about −250000 (a sphere through points near the origin).
  TypePoints({"0", "0", "0", "-1", "707.607", "0", "0", "1", "0", "0", "0", "1"});
  Calculate();
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_1), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Y_1), "0.000");
  // The points (0,0,0), (0,1,0) and (0,0,1) fix y = z = 0.5. The remaining one gives 1 + 707.607²
  // = 2·(-x + 353.8035), so x is about -250000.5, just beyond the limit on the negative side.
  EXPECT_LT(w->EX->text().toDouble(), -250000);
  EXPECT_EQ(w->EY->text(), "0.5");
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// Enter leads from sphere 2's r² to sphere 1's x, and from sphere 1's r² to A's first coordinate.
// The radio button follows the field being entered, whether by mouse or by Enter.
TEST_F(SphereWindowTest, FieldsEnterClickAndDelete) {
  ClickThroughWindow(w->Ed_Norm_Rad_2);
  QTest::keyClick(w->Ed_Norm_Rad_2, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_X_1);
  QTest::keyClick(w->Ed_Norm_X_1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_Y_1);
  ClickThroughWindow(w->PointFields[3]);  // Ed_Bx_1
  EXPECT_EQ(w->PointFields[3]->objectName(), "Ed_Bx_1");
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  ClickThroughWindow(w->Ed_Norm_Z_1);
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  // Entering A's first field, also by Enter from the last field of the normal form, chooses the points.
  ClickThroughWindow(w->Ed_Norm_Rad_1);
  QTest::keyClick(w->Ed_Norm_Rad_1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->PointFields[0]);
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());

  w->Item("Beispiell11")->trigger();
  // Delete clears the input fields only; the results of the last calculation stay visible.
  ClickThroughWindow(w->Btn_Loeschen);
  for (MaskEdit* f : w->InputFields()) EXPECT_EQ(Trimmed(f), "0.000") << f->objectName().toStdString();
  EXPECT_EQ(w->Lbl_MP->text(), "(0.86275/1.03922/2.86275)");
  EXPECT_FALSE(w->Lbl_MP->isHidden());

  // Escape closes; the next opening starts empty.
  QTest::keyClick(w->Ed_Norm_X_1, Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form120);
  CreateFormOnce(Form120);
  // The old window has been deleted, so w must point to the new one before it is used.
  w = Form120.data();
  EXPECT_EQ(Trimmed(w->Ed_Norm_X_2), "0.000");
  EXPECT_TRUE(w->Lbl_MP->isHidden());
}

// The window refuses an emptied field, and its help page says so.
TEST_F(SphereWindowTest, AnEmptiedFieldIsRefusedAsTheHelpPageSays) {
  MessageRecorder messages;
  w->Item("Beispiel21")->trigger();
  SelectAllAndType(w->Ed_Norm_X_2, "");
  Calculate();
  // One message, and the focus returns to the field that caused it so the user can type on.
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_X_2);
  ASSERT_EQ(FormHelpContext(w), kSphereSphereHelp);
  // The page is found through the window's own help context, which is why that is asserted first.
  // simplified() folds line breaks into single blanks, so a phrase wrapped in the page source is
  // still found.
  QFile page(HelpPageFile(DataPath("Help"), FormHelpContext(w)));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll()).simplified();
  EXPECT_TRUE(text.contains("An empty field is refused with a message"));
  EXPECT_FALSE(text.contains("empty field counts as 0"));
}

TEST_F(SphereWindowTest, ATextThatIsNoNumberChangesNothing) {
  MessageRecorder messages;
  w->Item("Beispiel21")->trigger();
  w->Ed_Norm_Y_2->SetEditMask(QString());
  // "1e" has an exponent without digits and cannot be read as a number. setText places it without
  // going through keystrokes.
  w->Ed_Norm_Y_2->setText("1e");
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("1e"));
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_Y_2);
  // After the refusal the earlier result is untouched, in the label as well as in the global
  // plane, and the viewer has not been opened.
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres do not cut themselves");
  EXPECT_EQ(SphereIntersectionPlane, (std::array<double, 4>{-2, 4, 2, -29}));
  EXPECT_FALSE(Form42);
}

// Centres 5 apart with radii 2 and 1 do not meet, yet they have a plane of equal power. Opening
// the graph therefore creates Form65 for the picture even though the Show button would not offer
// it.
TEST_F(SphereWindowTest, GraphHandsOverTheSpheresAndTheCube) {
  TypeSpheres({"0", "0", "0", "4"}, {"3", "4", "0", "1"});
  int shown = 0;
  bool details = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++shown;
    // Set anew at each viewer opening, so the later checks see the state of that opening: true,
    // then false for equal centres, then true again.
    details = bool(Form65);
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SceneCode, 105);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 6);
  EXPECT_DOUBLE_EQ(CubeScale, 1.0 / 3);
  EXPECT_DOUBLE_EQ(PointScale, 1.0 / 3);
  EXPECT_DOUBLE_EQ(CoordRange, 6);
  // The second centre (3, 4, 0) arrives in the scene with the sign of x reversed.
  EXPECT_EQ(SphereSphereCentre2, (std::array<double, 3>{-3, 4, 0}));
  EXPECT_DOUBLE_EQ(SphereSphereRadius1, 2);
  EXPECT_DOUBLE_EQ(SphereSphereRadius2, 1);
  EXPECT_TRUE(details) << "the plane exists although the spheres do not meet";
  EXPECT_FALSE(SceneRowOf(105).Build == nullptr);

  // Equal centres: the spheres alone, no details window; "Rahmenart" 0 gives no frame.
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  // The global points to a local object, so it has to be set back to null before the test ends. No
  // ASSERT may be added in between, since it would leave the function early and keep a dangling
  // pointer.
  GraphIni = &ini;
  ini.WriteString("Kugel_Kugel", "Rahmenart", "0");
  // Equal centres make the normal 2·(c2 - c1) zero, so there is no plane to show.
  TypeSpheres({"1", "1", "1", "4"}, {"1", "1", "1", "9"});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(details);
  EXPECT_EQ(FrameMode, 0);
  EXPECT_EQ(FrameVisible, 0);
  // Touching spheres: the plane's forms are there for the picture.
  TypeSpheres({"0", "0", "0", "1"}, {"2", "0", "0", "1"});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(details);
  EXPECT_FALSE(Form65) << "released when the viewer closed";
  GraphIni = nullptr;
}

TEST_F(SphereWindowTest, GraphicExamplesAndLayouts) {
  MessageRecorder messages;
  struct Seen {
    int shown = 0;
    bool values = false, filled = false;
    quint8 fill = 0;
  } seen;
  // Records the options while the viewer is open, because the presets are reset once the menu
  // action is over; the checks after each trigger confirm that for LayoutPreset and
  // DarkBackground.
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++seen.shown;
    seen.values = w->Chb_Werte->isChecked();
    seen.filled = w->Chb_Fuellen->isChecked();
    seen.fill = FillSolids;
  });
  w->Item("Beispiel2graphisch1")->trigger();
  EXPECT_EQ(seen.shown, 1);
  EXPECT_TRUE(seen.filled);
  EXPECT_EQ(seen.fill, 1);
  EXPECT_EQ(FillColour2, 255);
  EXPECT_FALSE(w->GraphicExample);

  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i) {
    // Four different values, so a layout that left its own colours behind, or restored them in the
    // wrong order, would be noticed.
    FillColour = 11, FillLineColour = 12, FillColour2 = 13, FillLineColour2 = 14;
    w->Item(QString::fromLatin1(layouts[i]))->trigger();
    // The graphic example was the first opening, so layout i is number i + 2. Values are shown for
    // GraphLayout21 and GraphLayout91, filling for GraphLayout91 and GraphLayout101.
    EXPECT_EQ(seen.shown, i + 2);
    EXPECT_EQ(seen.values, i == 1 || i == 6) << layouts[i];
    EXPECT_EQ(seen.filled, i >= 6) << layouts[i];
    EXPECT_EQ(FillColour, 11) << layouts[i];
    EXPECT_EQ(FillLineColour, 12);
    EXPECT_EQ(FillColour2, 13);
    EXPECT_EQ(FillLineColour2, 14);
    EXPECT_EQ(w->LayoutPreset, 0);
    EXPECT_FALSE(w->DarkBackground);
  }
  w->Item("GraphAutosimulation1")->trigger();
  // One example, eight layouts and this simulation make ten openings. Both request variables must
  // be back at 0, so the next ordinary graph does not start as a preset.
  EXPECT_EQ(seen.shown, 10);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// The sheet of print mode 59: the texts it prints and the labels it enables.
struct SheetSeen {
  QHash<QString, QString> texts;
  // How many labels of the sheet's band were enabled when the preview was intercepted.
  int enabled = 0;
};

// Installs the preview hook, triggers the menu action and lets the hook run the report itself.
// Only the first page is read, by item name; if no page comes out, texts stays empty and the
// callers' comparisons fail.
SheetSeen PrintSheet(QAction* preview) {
  SheetSeen seen;
  testing_support::ScopedPreviewHook hook([&](Report& report) {
    const ReportDocument doc = report.Run();
    if (!doc.pages.empty())
      for (const PlacedText& t : doc.pages[0].texts) seen.texts.insert(t.itemName, t.text);
    // Counts over the labels of the reset list plus five more. Names that Form21 does not have are
    // skipped.
    QStringList band = SheetResetList();
    band << "QRLabel21" << "QRLabel23" << "QRLabel25" << "QRLabel50" << "QRLabel156";
    if (Form21)
      for (const QString& name : band)
        if (const ReportItem* item = Form21->Label(name); item && item->enabled) ++seen.enabled;
  });
  preview->trigger();
  testing_support::DeletePendingWindows();
  return seen;
}

// Three printings in one window: headings alone before a calculation, headings with values after
// example one, and example two, which must bring the count of enabled labels back from 24 to 22.
TEST_F(SphereWindowTest, PrintSheetBeforeAndAfterTheCalculation) {
  SheetSeen before = PrintSheet(w->Item("Drucken1"));
  EXPECT_EQ(PrintMode, 59);
  EXPECT_EQ(before.texts.value("QRLabel21"), "SPHERE / SPHERE");
  EXPECT_EQ(before.texts.value("QRLabel66"), "Centre of intersection circle:");
  EXPECT_EQ(before.texts.value("QRLabel67"), "Radius of intersection circle:");
  EXPECT_EQ(before.texts.value("QRLabel68"), "Intersection plane:");
  EXPECT_EQ(before.enabled, 22);
  EXPECT_EQ(before.texts.value("QRLabel108"), "SPHERE 1:");
  EXPECT_EQ(before.texts.value("QRLabel17"), " n = ");
  EXPECT_EQ(before.texts.value("QRLabel104"), " r^2 = ");
  EXPECT_EQ(before.texts.value("QRLabel75"), QStringLiteral("\u2192"));

  w->Item("Beispiell11")->trigger();
  SheetSeen after = PrintSheet(w->Item("Drucken1"));
  EXPECT_EQ(after.enabled, 24);
  EXPECT_EQ(after.texts.value("QRLabel90"), "A (1.000/1.000/4.000)  B (0.000/1.000/1.000)  C (1.000/0.000/0.000)  D (2.000/1.000/2.000)");
  EXPECT_EQ(after.texts.value("QRLabel66"), "Centre of intersection circle:  (0.86275/1.03922/2.86275)");
  EXPECT_EQ(after.texts.value("QRLabel68"), "Intersection plane:  1 * X + 7 * Y + 1 * Z = 11");
  EXPECT_EQ(after.texts.value("QRLabel87"), "0.500");
  EXPECT_EQ(after.texts.value("QRLabel45"), "3.000");

  // A later calculation without a circle leaves no value of the earlier one on the sheet.
  w->Item("Beispiel21")->trigger();
  SheetSeen apart = PrintSheet(w->Item("Drucken1"));
  EXPECT_EQ(apart.enabled, 22);
  EXPECT_EQ(apart.texts.value("QRLabel66"), "Spheres do not cut themselves");
  EXPECT_EQ(apart.texts.value("QRLabel67"), "Radius of intersection circle:");
  // The sheet prints the plane of equal power even for spheres that do not meet, although the
  // window hides its equation then.
  EXPECT_EQ(apart.texts.value("QRLabel68"), "Intersection plane:  -2 * X + 4 * Y + 2 * Z = -29");
  EXPECT_EQ(apart.texts.value("QRLabel41"), "0.000");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Spheres close together, small or far out, typed as a user does: the plane of equal power holds to
// its digits (the points of the plane x = x0 satisfy the equation shown), each coefficient keeps four
// significant digits, and the details show the same plane. References from exact rational arithmetic.
TEST_F(SphereWindowTest, ThePlaneOfCloseSpheresHoldsToItsDigits) {
  struct Case {
    QStringList first, second;
    long double a, x0;       // the plane a·x = a·x0
    const char* circleRadius;  // sqrt(r² − x0²) rounded; empty when they touch, null when they miss
  } cases[] = {
      {{"0", "0", "0", "0.001"}, {"0.01", "0", "0", "0.001"}, 0.02L, 0.005L, "0.03122"},
      {{"0", "0", "0", "4"}, {"0.001", "0", "0", "4"}, 0.002L, 0.0005L, "2"},
      {{"99999", "0", "0", "1"}, {"99999.001", "0", "0", "1"}, 0.002L, 99999.0005L, "1"},
      {{"0", "0", "0", "0.001"}, {"0.002", "0", "0", "0.002"}, 0.004L, -0.249L, nullptr},
      {{"99999", "0", "0", "0.01"}, {"99999.2", "0", "0", "0.01"}, 0.4L, 99999.1L, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.join(' ').toStdString() + " | " + c.second.join(' ').toStdString());
    TypeSpheres(c.first, c.second);
    Calculate();
    // Null has to be ruled out first, since the code below reads the first character of
    // circleRadius to tell touching from cutting.
    if (!c.circleRadius) {
      EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres do not cut themselves");
      continue;
    }
    const auto shown = testing_support::ReadSpaceEquation(w->Lbl_Gleich->text());
    ASSERT_TRUE(shown) << w->Lbl_Gleich->text().toStdString();
    EXPECT_EQ((*shown)[1], 0);
    EXPECT_EQ((*shown)[2], 0);
    // Half a unit in the fourth significant digit at worst: for a = 0.002 the tolerance is
    // 0.000001. A coefficient shown with three fixed decimals would pass for 0.002 only by luck of
    // its value, while the quotient check below ties the right side to it.
    EXPECT_NEAR(double((*shown)[0]), double(c.a), double(c.a) * 5e-4) << w->Lbl_Gleich->text().toStdString();
    EXPECT_NEAR(double((*shown)[3] / (*shown)[0]), double(c.x0), 0.0005) << w->Lbl_Gleich->text().toStdString();
    if (*c.circleRadius) {
      EXPECT_EQ(w->Lbl_Rad->text(), c.circleRadius);
    } else {
      EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres touch each other in the point:");
      EXPECT_EQ(w->Lbl_MP->text(), "(99999.1/0/0)");
      EXPECT_TRUE(w->Lbl_Rad->isHidden());
    }

    QString formula;
    ScopedModalHook details([&](QWidget* form) {
      if (form != Form65.data()) return;
      formula = Form65->ValueLabel("Lbl_Formel")->text();
      form->close();
    });
    ClickThroughWindow(w->Btn_Zeigen);
    // Captures the x coefficient and the right side. The y and z coefficients must consist of
    // zeros with at least three decimals, so 0.000 passes and 0.0001 does not.
    static const QRegularExpression form(QStringLiteral("^(\\S+) \\* X \\+ 0\\.0{3,} \\* Y \\+ 0\\.0{3,} \\* Z = (\\S+)$"));
    const QRegularExpressionMatch m = form.match(formula);
    ASSERT_TRUE(m.hasMatch()) << formula.toStdString();
    const long double a = *ExtendedFromText(m.captured(1)), d = *ExtendedFromText(m.captured(2));
    // The same tolerances as for the window's label, so both places must describe the same plane.
    EXPECT_NEAR(double(a), double(c.a), double(c.a) * 5e-4) << formula.toStdString();
    EXPECT_NEAR(double(d / a), double(c.x0), 0.0005) << formula.toStdString();
  }
}

// Spheres a hair from touching inside each other cut in a circle of radius 0.000273688157 (exact
// rationals, mpmath) about (254.500812/135.640954/0); typed touching spheres touch.
TEST_F(SphereWindowTest, NearlyTouchingSpheresCutInASmallCircle) {
  // The distance of the centres and the difference of the radii (about 288.3906 - 57.2120) agree
  // at 231.1786 to about six decimals, so a generous touching tolerance would wrongly report a
  // single point.
  TypeSpheres({"0", "0", "0", "83169.132"}, {"204.012", "108.732", "0", "3273.212"});
  Calculate();
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Centre of intersection circle:");
  // Four significant digits are kept here; five fixed decimals would leave only 0.00027.
  EXPECT_EQ(w->Lbl_Rad->text(), "0.0002737");
  EXPECT_EQ(w->Lbl_MP->text(), "(254.50081/135.64095/0)");
  // The opposite case: radii of 1.1 at distance 2.2 touch exactly in decimals, though 1.21 and 2.2
  // have no exact binary form. Rounding noise must not turn this into a tiny circle or a gap.
  TypeSpheres({"0", "0", "0", "1.21"}, {"2.2", "0", "0", "1.21"});
  Calculate();
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Spheres touch each other in the point:");
  EXPECT_EQ(w->Lbl_MP->text(), "(1.1/0/0)");
}

}  // namespace
}  // namespace kv
