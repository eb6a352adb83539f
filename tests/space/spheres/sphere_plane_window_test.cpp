/*
 * Drives the sphere and plane window as a user does, by typing, clicking and choosing menu items,
 * and reads the outcome from its labels, from recorded messages and from the windows it opens.
 * Form42 is the viewer, Form65 the details of the plane and Form21 the print sheet. Viewer and
 * details run modally, so a hook has to be in place before the command and must read them while
 * they are open. Colours, scale text and cube size are program-wide variables that outlive a
 * command, which is why some tests depend on the order of their steps.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"
#include "space/cube_clipping.h"
#include "space/details/plane_details_view.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::SelectAllAndType;

class SpherePlaneWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    // With the motion timer off, the scene's variables change through the test's own steps and not
    // through a tick in between.
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form101);
    Form101->show();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
    // with w still null.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form101.data()));
    w = Form101.data();
  }
  void TearDown() override {
    // The details window goes before the window it belongs to. Either pointer may be null by now,
    // and deleting null does nothing.
    delete Form65.data();
    delete Form101.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // The normal form (x, y, z, r²), the plane (n, r1) and P.
  void TypeNormalForm(const QStringList& sphere, const QStringList& plane, const QStringList& P = {"0", "0", "0"}) {
    // The order of the arrays is the order of the texts: x, y, z, r² for the sphere, then n and r1
    // in the six plane fields.
    MaskEdit* s[4] = {w->Ed_Norm_X, w->Ed_Norm_Y, w->Ed_Norm_Z, w->Ed_Norm_Rad};
    for (int i = 0; i < 4; ++i) SelectAllAndType(s[i], sphere[i]);
    for (int i = 0; i < 6; ++i) SelectAllAndType(w->PlaneFields[std::size_t(i)], plane[i]);
    MaskEdit* p[3] = {w->Ed_Pkt_X, w->Ed_Pkt_Y, w->Ed_Pkt_Z};
    for (int i = 0; i < 3; ++i) SelectAllAndType(p[i], P[i]);
  }
  // Twelve texts, x, y, z of A, B, C and D in turn. Typing into these fields also switches the
  // window to the point form.
  void TypePoints(const QStringList& texts) {
    for (int i = 0; i < 12; ++i) SelectAllAndType(w->PointFields[std::size_t(i)], texts[i]);
  }
  void Calculate() { ClickThroughWindow(w->Btn_Ebene_Berechnen); }
  // The edit mask may pad a field with blanks, so texts are compared without them.
  static QString Trimmed(const QLineEdit* e) { return e->text().trimmed(); }
  bool Red() const { return w->Lbl_Schnitt->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

  TForm101* w = nullptr;
};

TEST_F(SpherePlaneWindowTest, OpensEmptyInNormalForm) {
  EXPECT_EQ(w->windowTitle(), "Sphere - Plane");
  EXPECT_EQ(FormHelpContext(w), 7320);
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_FALSE(w->Chb_Kugel_Pkt->isEnabled());
  for (MaskEdit* f : w->InputFields()) EXPECT_EQ(Trimmed(f), "0.000") << f->objectName().toStdString();
  // 4 fields of the normal form, 12 of the four points, 6 of the plane and 3 of P.
  EXPECT_EQ(w->InputFields().size(), 25);
  for (QLabel* l : {w->Lbl_Erg_Eb[0], w->Lbl_Lot_Erg, w->Lbl_Schnitt_Erg, w->Lbl_Pol_Tang, w->Lbl_Punkt})
    EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
  EXPECT_TRUE(w->EX->isHidden());
}

TEST_F(SpherePlaneWindowTest, ExampleOneAsANewUserWould) {
  // The recorder has to exist before the command, so that a message is noted when it appears.
  MessageRecorder messages;
  w->Item("Beispiell11")->trigger();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  EXPECT_TRUE(w->Chb_Kugel_Pkt->isEnabled());
  EXPECT_EQ(Trimmed(w->Ed_Norm_X), "5.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Y), "4.167");  // 4.1666…, rounded
  // EX, EY and ERAD keep the centre and r² with their full digits, while the visible fields show
  // three decimals. Calculating on from 4.167 would shift the later results.
  EXPECT_EQ(w->EX->text(), "5.5");
  EXPECT_TRUE(w->EY->text().startsWith("4.16666666666"));
  EXPECT_TRUE(w->ERAD->text().startsWith("22.52777777"));
  // Each normal is the point minus the centre. For B it is (2, 1, 1) − (5.5, 4.1667, 1.5) = (−3.5,
  // −3.1667, −0.5), and the right side is −7 − 3.1667 − 0.5 = −10.667.
  const char* const tangents[4] = {"-2.5000 * X - 3.1667 * Y + 2.5000 * Z = -0.6667", "-3.500 * X - 3.167 * Y - 0.500 * Z = -10.667",
                                   "-4.5000 * X - 0.1667 * Y + 1.5000 * Z = -0.6667", "-3.500 * X - 3.167 * Y + 0.500 * Z = -9.167"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w->Lbl_Erg_Eb[std::size_t(i)]->text(), tangents[i]);
    EXPECT_FALSE(w->Lbl_Erg_Eb[std::size_t(i)]->isHidden());
  }
  EXPECT_EQ(w->Lbl_Lot_Erg->text(), "(1.94444/2.38889/-0.27778)");
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Plane intersects the sphere");
  EXPECT_EQ(w->Lbl_Schnitt_Erg->text(), "1.88807");
  EXPECT_EQ(w->Lbl_Pol_Tang->text(), "Polar");
  EXPECT_EQ(w->Lbl_Punkt->text(), "-4.500 * X - 2.167 * Y + 0.500 * Z = -10.500");
  EXPECT_TRUE(w->CalculationValid);
}

TEST_F(SpherePlaneWindowTest, ExamplesTwoAndThreeInNormalForm) {
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_EQ(w->Lbl_Lot_Erg->text(), "(1/1/1)");
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Plane touches the sphere");
  // At a touch the circle has shrunk to a point: the caption and the value label stay visible, but
  // the value is empty.
  EXPECT_EQ(w->Lbl_Schnitt_Erg->text(), "");
  EXPECT_FALSE(w->Lbl_Schnitt_Erg->isHidden());
  EXPECT_FALSE(w->Lbl_Schnittkreis->isHidden());
  EXPECT_EQ(w->Lbl_Pol_Tang->text(), "Polar");
  EXPECT_EQ(w->Lbl_Punkt->text(), "5.000 * X + 1.000 * Y + 2.000 * Z = 7.000");
  // In normal form there are no points A to D, so the tangent plane results are hidden while their
  // captions remain.
  EXPECT_TRUE(w->Lbl_Erg_Eb[0]->isHidden());
  EXPECT_FALSE(w->Lbl_Ebene[0]->isHidden());

  w->Item("Beispiel31")->trigger();
  EXPECT_EQ(w->Lbl_Lot_Erg->text(), "(-1.81818/-3.81818/-2.45455)");
  EXPECT_EQ(w->Lbl_Schnitt_Erg->text(), "5.06324");
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Plane intersects the sphere");
  EXPECT_EQ(w->Lbl_Punkt->text(), "1.000 * X + 3.000 * Y = 23.000");
}

TEST_F(SpherePlaneWindowTest, TypedSpheresAndPlanes) {
  struct Case {
    QStringList sphere, plane, P;
    const char* verdict;
    bool circleShown;
    const char* pole;
  };
  // Case 1 has P at the centre, so neither word fits and the label is empty. In case 2 the plane
  // is 0.001 too far out, and P (1.2, 1.6, 0) has the length 2 = r. In case 3 P is 0.002 off the
  // sphere, more than the 0.001 allowed. In case 4 the plane x = 2 is 1 away from the centre of a
  // sphere with r = 3.
  const Case cases[] = {
      {{"0", "0", "0", "1.21"}, {"0", "0", "1", "0", "0", "1.1"}, {"0", "0", "0"}, "Plane touches the sphere", true,
       ""},
      {{"0", "0", "0", "4"}, {"0", "0", "1", "0", "0", "2.001"}, {"1.2", "1.6", "0"}, "Plane does not cut the sphere",
       false, "Tangential"},
      {{"0", "0", "0", "4"}, {"0", "0", "1", "0", "0", "2"}, {"2.002", "0", "0"}, "Plane touches the sphere", true,
       "Polar"},
      {{"1", "2", "3", "9"}, {"1", "0", "0", "2", "0", "0"}, {"1", "2", "0"}, "Plane intersects the sphere", true,
       "Tangential"},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    TypeNormalForm(c.sphere, c.plane, c.P);
    Calculate();
    EXPECT_EQ(w->Lbl_Schnitt->text(), c.verdict) << c.plane[5].toStdString();
    // The radius and its caption appear and vanish together; the foot of the perpendicular stays,
    // since a miss has one too.
    EXPECT_EQ(!w->Lbl_Schnitt_Erg->isHidden(), c.circleShown);
    EXPECT_EQ(!w->Lbl_Schnittkreis->isHidden(), c.circleShown);
    EXPECT_EQ(w->Lbl_Pol_Tang->text(), c.pole) << c.P[0].toStdString();
    EXPECT_FALSE(w->Lbl_Lot_Erg->isHidden());
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// A plane that cuts in a circle of 1E-4 or 1E-8 cuts (radii 1/√(1E8 + 1) and 0.001/√(99999² + 1E-6),
// mpmath); a tangent typed in decimals, also tilted and far out, touches.
TEST_F(SpherePlaneWindowTest, SmallCirclesCutAndTypedTangentsTouch) {
  struct Case {
    QStringList sphere, plane;
    const char* verdict;
    const char* radius;
  };
  // The last case moves r1 by 0.001 in y. The distance becomes (3·0.3 + 4·0.399) / 5 = 0.4992
  // instead of 0.5, and √(0.25 − 0.4992²) = 0.02827.
  const Case cases[] = {
      {{"0", "0", "0", "1"}, {"10000", "0", "1", "1", "0", "0"}, "Plane intersects the sphere", "0.0001"},
      {{"0", "0", "0", "1"}, {"99999", "0", "0.001", "1", "0", "0"}, "Plane intersects the sphere", "1E-8"},
      {{"0.1", "0.2", "0.3", "0.01"}, {"0", "0", "1", "5", "5", "0.4"}, "Plane touches the sphere", ""},
      {{"99999.001", "-5", "0", "0.25"}, {"3", "4", "0", "99999.301", "-4.6", "0"}, "Plane touches the sphere", ""},
      {{"99999.001", "-5", "0", "0.25"}, {"3", "4", "0", "99999.301", "-4.601", "0"}, "Plane intersects the sphere",
       "0.02827"},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    TypeNormalForm(c.sphere, c.plane);
    Calculate();
    EXPECT_EQ(w->Lbl_Schnitt->text(), c.verdict) << c.plane.join(' ').toStdString();
    EXPECT_EQ(w->Lbl_Schnitt_Erg->text(), c.radius) << c.plane.join(' ').toStdString();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SpherePlaneWindowTest, ZeroNormalThenAValidOne) {
  // The example comes first so that there are old results which the undefined plane has to hide.
  w->Item("Beispiel31")->trigger();
  for (int i = 0; i < 3; ++i) SelectAllAndType(w->PlaneFields[std::size_t(i)], "0");
  Calculate();
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Plane not defined");
  EXPECT_TRUE(Red());
  EXPECT_TRUE(w->Lbl_Lot_Erg->isHidden());
  EXPECT_TRUE(w->Lbl_Schnitt_Erg->isHidden());
  // The calculation stays valid without a plane, because the sphere and the plane at P do not
  // depend on it.
  EXPECT_TRUE(w->CalculationValid);
  MessageRecorder messages;
  w->Item("DetailsEbene1")->trigger();
  // Without a normal there is nothing to show details of: a message appears and the details window
  // is not created.
  EXPECT_EQ(messages.Indices(), (QList<int>{61}));
  EXPECT_FALSE(Form65);
  // The normal is now (0, 0, 1) and r1 still (1, −2, −4), so the plane z = −4 is 4 away from the
  // centre, less than √33 = 5.74.
  SelectAllAndType(w->PlaneFields[2], "1");
  Calculate();
  EXPECT_FALSE(Red());
  EXPECT_EQ(w->Lbl_Schnitt->text(), "Plane intersects the sphere");
  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(w->Lbl_Schnitt->text(), "");
}

TEST_F(SpherePlaneWindowTest, FourPointsOnTheUnitSphereAndInOnePlane) {
  MessageRecorder messages;
  // The 5s are a sphere of their own, so the zeros and the 1 found afterwards must come from the
  // four points.
  TypeNormalForm({"5", "5", "5", "5"}, {"0", "0", "1", "0", "0", "0"});
  TypePoints({"1", "0", "0", "0", "1", "0", "0", "0", "1", "-1", "0", "0"});
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Trimmed(w->Ed_Norm_X), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad), "1.000");
  // A is (1, 0, 0) on the unit sphere, so the tangent plane there is x = 1. The plane z = 0 passes
  // through the centre and cuts in a circle of radius 1.
  EXPECT_EQ(w->Lbl_Erg_Eb[0]->text(), "1.000 * X = 1.000");
  EXPECT_EQ(w->Lbl_Schnitt_Erg->text(), "1");

  // The corners of a square lie in one plane and on one circle, so they fix no single sphere.
  TypePoints({"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "1", "0"});
  Calculate();
  ASSERT_EQ(messages.Indices(), (QList<int>{121}));
  EXPECT_TRUE(messages.Texts()[0].contains("With these input values no sphere is defined !"));
  EXPECT_EQ(messages.Requests()[0].type, MsgError);
  EXPECT_FALSE(w->CalculationValid);
  // The normal form and the hidden exact values must be reset as well, or the last sphere would
  // seem to belong to the new points.
  for (QLineEdit* e : {static_cast<QLineEdit*>(w->Ed_Norm_X), static_cast<QLineEdit*>(w->Ed_Norm_Rad)})
    EXPECT_EQ(Trimmed(e), "0.000");
  EXPECT_EQ(w->EX->text(), "0");
  EXPECT_EQ(w->ERAD->text(), "0");
  EXPECT_TRUE(w->Lbl_Erg_Eb[0]->isHidden());
  EXPECT_TRUE(w->Lbl_Punkt->isHidden());
  EXPECT_EQ(w->Lbl_Schnitt->text(), "");  // the previous sphere's "Plane intersects the sphere" is gone
  // r² 0 in normal form: the same message; the Graph command then opens nothing.
  SelectAllAndType(w->Ed_Norm_Rad, "0");
  // Graph calculates before it opens the viewer, so the message comes from there and Form42 stays
  // null.
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(messages.Indices(), (QList<int>{121, 121}));
  EXPECT_FALSE(Form42);
}

// The points (0;0;0), (1;0;0), (0;1;0), (1;1;0.001) lie on the sphere with centre (0.5; 0.5; 0.0005) and
// r² 0.50000025 (fractions): its normal form keeps z = 0.0005 (the field's three decimals cut it to 0), so
// the normal form calculated again gives the same distance to the plane z = 0.
TEST_F(SpherePlaneWindowTest, AFourPointSphereKeepsItsSmallCentreInTheNormalForm) {
  MessageRecorder messages;
  TypeNormalForm({"5", "5", "5", "5"}, {"0", "0", "1", "0", "0", "0"});
  TypePoints({"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "1", "0.001"});
  ASSERT_TRUE(w->Rb_Punkteform->isChecked());
  Calculate();
  ASSERT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(Trimmed(w->Ed_Norm_X), "0.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Z), "0.0005");
  const QString distance = w->Lbl_Lot_Erg->text();
  // With this form chosen, the next calculation takes the centre from the fields and no longer
  // from the four points.
  ClickThroughWindow(w->Rb_Normal);
  Calculate();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(w->Lbl_Lot_Erg->text(), distance);
  // Reading the field must not cut it back to the mask's three decimals; 0.000 here would put the
  // centre into the plane z = 0.
  EXPECT_EQ(Trimmed(w->Ed_Norm_Z), "0.0005");
  // No sphere through the next four: the fields read 0 under their masks again.
  TypePoints({"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "1", "0"});
  // The window is still in normal form from the step before, and in that form the four points
  // would not be looked at.
  ClickThroughWindow(w->Rb_Punkteform);
  Calculate();
  EXPECT_EQ(messages.Indices(), (QList<int>{121}));
  EXPECT_EQ(Trimmed(w->Ed_Norm_Z), "0.000");
}

TEST_F(SpherePlaneWindowTest, FormsClicksEnterAndDelete) {
  ClickThroughWindow(w->PointFields[4]);
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  EXPECT_TRUE(w->Chb_Kugel_Pkt->isEnabled());
  // The box is ticked on purpose: going back to the normal form must clear it as well as disable
  // it, since there are no points to show.
  w->Chb_Kugel_Pkt->setChecked(true);
  ClickThroughWindow(w->Ed_Norm_Rad);
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_FALSE(w->Chb_Kugel_Pkt->isEnabled());
  EXPECT_FALSE(w->Chb_Kugel_Pkt->isChecked());
  // Enter goes on in tab order, and from P's last field back to the centre.
  ClickThroughWindow(w->PlaneFields[5]);
  // Enter acts like Tab: from z of r1 it goes to x of P, and from the last field round to the
  // first.
  QTest::keyClick(w->PlaneFields[5], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Pkt_X);
  ClickThroughWindow(w->Ed_Pkt_Z);
  QTest::keyClick(w->Ed_Pkt_Z, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_X);

  w->Item("Beispiell11")->trigger();
  ClickThroughWindow(w->Btn_Loeschen);
  for (MaskEdit* f : w->InputFields()) EXPECT_EQ(Trimmed(f), "0.000") << f->objectName().toStdString();
  EXPECT_EQ(w->Lbl_Schnitt->text(), "");  // no result stands beside the emptied fields
  EXPECT_TRUE(w->Lbl_Erg_Eb[0]->isHidden());
  EXPECT_TRUE(w->Lbl_Lot_Erg->isHidden());
  // Delete empties the fields and results but leaves the chosen form as it was.
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
}

// The window refuses an emptied field, and its help page says so.
TEST_F(SpherePlaneWindowTest, AnEmptiedFieldIsRefusedAsTheHelpPageSays) {
  MessageRecorder messages;
  w->Item("Beispiel21")->trigger();
  SelectAllAndType(w->Ed_Pkt_X, "");
  Calculate();
  // One message is expected, and the focus goes to the refused field so that the user can type at
  // once.
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Pkt_X);
  ASSERT_EQ(FormHelpContext(w), kSpherePlaneHelp);
  // The page is looked up through the window's own help context, so this also shows that the
  // number leads to an existing page.
  QFile page(HelpPageFile(DataPath("Help"), FormHelpContext(w)));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  // simplified() turns line breaks and runs of blanks into single blanks, so a phrase is found
  // even where the page wraps it.
  const QString text = QString::fromUtf8(page.readAll()).simplified();
  EXPECT_TRUE(text.contains("An empty field is refused with a message"));
  EXPECT_FALSE(text.contains("empty field counts as 0"));
}

// The refusal names the field and quotes what was typed (no mask filler: "-", not "-."), in both forms.
TEST_F(SpherePlaneWindowTest, ARefusedFieldIsNamedAndWhatWasTypedQuoted) {
  // The expected names follow the order of the fields: PlaneFields[0] is x of n and [5] is z of
  // r1, while PointFields[4] = 3·1 + 1 is y of the second point, B.
  const struct {
    bool points;
    std::function<MaskEdit*()> field;
    const char* typed;
    const char* message;
  } cases[] = {
      {false, [this] { return w->Ed_Pkt_X; }, "", "x of P: an empty field is not a valid floating point value"},
      {false, [this] { return w->PlaneFields[0]; }, "-", "x of n: '-' is not a valid floating point value"},
      {false, [this] { return w->PlaneFields[5]; }, "", "z of r1: an empty field is not a valid floating point value"},
      {false, [this] { return w->Ed_Norm_Y; }, "-", "y of the centre: '-' is not a valid floating point value"},
      {false, [this] { return w->Ed_Norm_Rad; }, "", "r^2: an empty field is not a valid floating point value"},
      {true, [this] { return w->PointFields[4]; }, "-", "y of B: '-' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The example fills the fields afresh, so that the field spoilt by the previous case is not
    // the one refused.
    w->Item("Beispiel21")->trigger();
    if (c.points) {
      // The form is chosen and given four good points first, which leaves the field under test as
      // the only reason to refuse.
      ClickThroughWindow(w->Rb_Punkteform);
      TypePoints({"1", "0", "0", "0", "1", "0", "0", "0", "1", "-1", "0", "0"});
    }
    // A new recorder for each case keeps earlier messages out of the list compared below.
    MessageRecorder messages;
    // Typed, then Calculate pressed through the window system.
    testing_support::TypeIntoField(c.field(), c.typed, w->Btn_Ebene_Berechnen);
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(QApplication::focusWidget(), c.field());
  }
}

TEST_F(SpherePlaneWindowTest, ATextThatIsNoNumberChangesNothing) {
  MessageRecorder messages;
  w->Item("Beispiel21")->trigger();
  // With the mask removed, setText puts the text into the field as it stands, and the reading of
  // numbers has to reject it.
  w->PlaneFields[4]->SetEditMask(QString());
  w->PlaneFields[4]->setText("2e");
  // Graph checks the fields as Calculate does. After a refusal the old result stays, the focus
  // moves to the field and no viewer opens.
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("2e"));
  EXPECT_EQ(QApplication::focusWidget(), w->PlaneFields[4]);
  EXPECT_EQ(w->Lbl_Lot_Erg->text(), "(1/1/1)");
  EXPECT_FALSE(Form42);
}

TEST_F(SpherePlaneWindowTest, DetailsOfThePlane) {
  QString formula;
  ScopedModalHook hook([&](QWidget* form) {
    // The hook is called for other modal windows too, so it first makes sure that this one is the
    // details window.
    if (form != Form65.data()) return;
    formula = Form65->ValueLabel("Lbl_Formel")->text();
    // The label is read before the window closes; once the command has returned, Form65 is null.
    form->close();
  });
  w->Item("BeispielDetailsEbene1")->trigger();
  EXPECT_FALSE(formula.isEmpty());
  EXPECT_TRUE(formula.contains("Y")) << formula.toStdString();
  EXPECT_FALSE(Form65);
}

TEST_F(SpherePlaneWindowTest, GraphicExamplesHandOverTheCube) {
  // The values are copied while the viewer is open, since the details window, for one, is released
  // when it closes.
  struct Seen {
    int shown = 0;
    double half = 0, scale = 0, range = 0;
    std::array<double, 3> centre{};
    bool details = false;
    int planePixels = 0, fillPixels = 0;
  } seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++seen.shown;
    seen.half = CubeHalfSize;
    seen.scale = CubeScale;
    seen.range = CoordRange;
    seen.centre = SpherePlaneCentre;
    seen.details = bool(Form65);
    // The picture of the scene as the viewer paints it.
    PaintBox box{500, 400};
    // The scene must be built before it can be drawn; the box has the size of the picture that
    // receives it.
    BuildScenePicture(box, true);
    QImage picture(500, 400, QImage::Format_RGB32);
    DrawScenePicture(picture);
    seen.planePixels = seen.fillPixels = 0;
    // These colours keep red in the lowest byte, then green, then blue, the reverse of QRgb, so
    // each part is taken out by itself.
    const QRgb plane = QColor(ObjectColour[2] & 0xFF, (ObjectColour[2] >> 8) & 0xFF, (ObjectColour[2] >> 16) & 0xFF).rgb();
    const QRgb fill = QColor(FillColour & 0xFF, (FillColour >> 8) & 0xFF, (FillColour >> 16) & 0xFF).rgb();
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        // Each comparison adds 0 or 1, so the sums are the pixels that have exactly the colour of
        // the plane or of the filling.
        seen.planePixels += picture.pixel(x, y) == plane;
        seen.fillPixels += picture.pixel(x, y) == fill;
      }
  });
  w->Item("Beispiel1graphisch1")->trigger();
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(SceneCode, 103);
  EXPECT_DOUBLE_EQ(seen.half, 13);
  // The scale turns the half edge of the cube, here 13, into 2 units.
  EXPECT_DOUBLE_EQ(seen.scale, 2.0 / 13);
  EXPECT_DOUBLE_EQ(seen.range, 13);
  // The scene holds the centre with x negated, −5.5 for 5.5, whereas SphereFourPoints and
  // SpherePlanePoint below keep the signs as typed.
  EXPECT_NEAR(seen.centre[0], -5.5, 1e-12);
  EXPECT_NEAR(seen.centre[1], 4.1666666666666667, 1e-12);
  EXPECT_NEAR(SpherePlaneRadius, 4.74634, 1e-5);
  EXPECT_TRUE(seen.details);
  EXPECT_FALSE(Form65) << "released when the viewer closed";
  EXPECT_GT(seen.planePixels, 50);
  EXPECT_GT(seen.fillPixels, 500) << "the sphere is filled";
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  // The flag lasts for one example; left set, it would affect a later plain Graph.
  EXPECT_FALSE(w->GraphicExample);
  EXPECT_EQ(SphereFourPoints[0], (std::array<double, 3>{3, 1, 4}));
  EXPECT_EQ(SpherePlanePoint, (std::array<double, 3>{1, 2, 2}));
  EXPECT_NEAR(PerpendicularPoint[0], 1.944444444444, 1e-9);

  w->Item("Beispiel2graphisch1")->trigger();
  EXPECT_DOUBLE_EQ(seen.half, 4);
  EXPECT_EQ(ShowScaleText, 1);
  w->Item("Beispiel3graphisch1")->trigger();
  EXPECT_DOUBLE_EQ(seen.half, 10);
  EXPECT_EQ(seen.shown, 3);
  EXPECT_GT(seen.planePixels, 50);

  // A zero normal: the viewer opens without the perpendicular point and the values, and no details.
  for (int i = 0; i < 3; ++i) SelectAllAndType(w->PlaneFields[std::size_t(i)], "0");
  w->Chb_Punkt->setChecked(true);
  w->Chb_Werte->setChecked(true);
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(seen.shown, 4);
  EXPECT_FALSE(seen.details);
  EXPECT_FALSE(w->Chb_Punkt->isChecked());
  EXPECT_FALSE(w->Chb_Werte->isChecked());
}

TEST_F(SpherePlaneWindowTest, TheSceneFollowsTheDisplayBoxes) {
  struct Case {
    bool sphere, foot, point, normal;
    std::size_t arrays, planeRecords;
  };
  // With the boxes off the scene has 2 motion arrays and 5 records for the plane. The
  // perpendicular point alone adds one array and no plane record; the four boxes together bring 5
  // arrays and 9 records.
  const Case cases[] = {
      {false, false, false, false, 2, 5},
      {true, true, true, true, 5, 9},
      {false, true, false, false, 3, 5},
  };
  // The example with four points is needed because the box for the points is disabled in normal
  // form.
  w->Item("Beispiell11")->trigger();
  for (const Case& c : cases) {
    w->Chb_Kugel_Pkt->setChecked(c.sphere);
    w->Chb_Punkt->setChecked(c.foot);
    w->Chb_Punkt_Dist->setChecked(c.point);
    w->Chb_Normvektor->setChecked(c.normal);
    MotionArrays arrays;
    std::size_t planeRecords = 0;
    // The hook lives for one round, as it writes to variables of that round.
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      PaintBox box{500, 400};
      BuildScenePicture(box, true);
      // PlaneSegs is filled by building the picture, so it is counted after that.
      planeRecords = PlaneSegs.size();
      SceneRowOf(103).GeneralMotion(arrays);
    });
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(arrays.Arrays.size(), c.arrays);
    EXPECT_EQ(planeRecords, c.planeRecords);
  }
}

TEST_F(SpherePlaneWindowTest, LayoutsAndTheSettingsSection) {
  MessageRecorder messages;
  int shown = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form42.data()) ++shown;
  });
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i) {
    // 11 and 12 are marks: a layout that leaves the filling alone must leave them standing. The
    // third layout, i = 2, is exempt.
    FillColour = 11, FillLineColour = 12;
    w->Item(QString::fromLatin1(layouts[i]))->trigger();
    EXPECT_EQ(shown, i + 1);
    if (i != 2) {
      EXPECT_EQ(FillColour, 11) << layouts[i];
      EXPECT_EQ(FillLineColour, 12);
    }
    // Preset and background are requests for one run and must be back at their defaults, or the
    // next plain Graph would still show the layout.
    EXPECT_EQ(w->LayoutPreset, 0);
    EXPECT_FALSE(w->DarkBackground);
  }
  // Layout 5 keeps the scale text of the Graph command before it.
  w->Item("Beispiel2graphisch1")->trigger();
  EXPECT_EQ(ShowScaleText, 1);
  w->Item("GraphLayout71")->trigger();
  EXPECT_EQ(ShowScaleText, 1);

  // After a layout a plain Graph shows the section's colours again.
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  // GraphIni now points to a local object, so it must be set back to null before this test ends.
  GraphIni = &ini;
  ini.WriteString("Kugel_Ebene", "ObjektColor2", "4242");
  // An entry that is no number must not stop the viewer; the colour has to equal what
  // SectionNumber returns for the same key.
  ini.WriteString("Kugel_Ebene", "ObjektColor5", "no number");
  w->Item("GraphLayout11")->trigger();
  // The layout's colour wins over the 4242 in the section while the layout is shown. The plain
  // Graph after it reads the section again.
  EXPECT_EQ(ObjectColour[2], 16777215u);
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(ObjectColour[2], 4242u);
  EXPECT_EQ(ObjectColour[5], TColor(SectionNumber(QStringLiteral("Kugel_Ebene"), QStringLiteral("ObjektColor5"))));
  GraphIni = nullptr;
  w->Item("GraphAutosimulation1")->trigger();
  // The requests that started the simulation are cleared once it has run, so they do not carry
  // over to the next command.
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_EQ(PlaneGrid, 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SpherePlaneWindowTest, TheRangeBarClipsThePlaneAgain) {
  std::array<double, 4> before{}, after{};
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    before = PlaneCornerZ;
    // The normal is changed from (0, 0, 1) to (1, 0, 1) while the viewer is open. Clipping again
    // must read the fields anew and not reuse the plane from the start.
    w->PlaneFields[0]->SetText("1");
    RunRangeClipRows();
    after = PlaneCornerZ;
  });
  w->Item("Beispiel21")->trigger();  // the plane z = 1
  ClickThroughWindow(w->Btn_Graph);
  for (double z : before) EXPECT_DOUBLE_EQ(z, 1);
  // The new plane is x + z = 2, through r1 = (1, 0, 1), and 4 is the half edge of this example's
  // cube.
  const PlaneCorners expected = PlaneSectionCorners({1, 0, 1}, {1, 0, 1}, 4);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(after[i], double(expected[i][2]), 1e-9);
  // Without this check, corners that stayed the same could pass unnoticed if the expected ones
  // were wrong too.
  EXPECT_NE(after, before);
}

// The sheet of print mode 48: the texts it prints and the labels it enables.
struct PlaneSheetSeen {
  QHash<QString, QString> texts;
  int enabled = 0;
};

PlaneSheetSeen PrintPlaneSheet(QAction* preview) {
  PlaneSheetSeen seen;
  // The report is run inside the hook, while the sheet exists, and its texts are copied under the
  // names of their labels.
  testing_support::ScopedPreviewHook hook([&](Report& report) {
    const ReportDocument doc = report.Run();
    if (!doc.pages.empty())
      for (const PlacedText& t : doc.pages[0].texts) seen.texts.insert(t.itemName, t.text);
    QStringList band = SheetResetList();
    band << "QRLabel21" << "QRLabel23" << "QRLabel25" << "QRLabel50" << "QRLabel156";
    // The five added names may already be in the reset list; a label listed twice would be counted
    // twice.
    band.removeDuplicates();
    // Form21 is checked for null and read here, because the sheet may be gone once the pending
    // windows are deleted.
    if (Form21)
      for (const QString& name : band)
        if (const ReportItem* item = Form21->Label(name); item && item->enabled) ++seen.enabled;
  });
  preview->trigger();
  testing_support::DeletePendingWindows();
  return seen;
}

TEST_F(SpherePlaneWindowTest, PrintSheetInBothForms) {
  w->Item("Beispiel21")->trigger();
  PlaneSheetSeen normal = PrintPlaneSheet(w->Item("Drucken1"));
  EXPECT_EQ(PrintMode, 48);
  EXPECT_EQ(normal.texts.value("QRLabel21"), "SPHERE / PLANE");
  EXPECT_EQ(normal.texts.value("QRLabel17"), "n =");
  EXPECT_EQ(normal.texts.value("QRLabel58"), "PLANE:");
  EXPECT_EQ(normal.texts.value("QRLabel68"), "P (6.000/2.000/2.000)    Polar");
  EXPECT_EQ(normal.texts.value("QRLabel69"), "Equation Point: 5.000 * X + 1.000 * Y + 2.000 * Z = 7.000");
  EXPECT_EQ(normal.texts.value("QRLabel117"), "Plane touches the sphere");
  EXPECT_EQ(normal.texts.value("QRLabel118"), "Perpendicular point: (1/1/1)");
  EXPECT_EQ(normal.texts.value("QRLabel113"), "1.000");
  // A label that prints nothing is missing from the page, so the test looks for its name and not
  // for an empty text. QRLabel90 carries the four points, which the normal form does not have.
  EXPECT_FALSE(normal.texts.contains("QRLabel19"));
  EXPECT_FALSE(normal.texts.contains("QRLabel90"));
  EXPECT_EQ(normal.enabled, 32);

  w->Item("Beispiell11")->trigger();
  PlaneSheetSeen points = PrintPlaneSheet(w->Item("Drucken1"));
  // The point form enables two labels more than the 32 of the normal form.
  EXPECT_EQ(points.enabled, 34);
  EXPECT_EQ(points.texts.value("QRLabel68"), "P (1.000/2.000/2.000)    Polar");
  EXPECT_EQ(points.texts.value("QRLabel72"), "Tangential plane in point A:   -2.5000 * X - 3.1667 * Y + 2.5000 * Z = -0.6667");
  EXPECT_EQ(points.texts.value("QRLabel119"), " Radius of intersection circle: 1.88807");
  EXPECT_EQ(points.texts.value("QRLabel90"),
            "A (3.000/1.000/4.000)  B (2.000/1.000/1.000)  C (1.000/4.000/3.000)  D (2.000/1.000/2.000)");

  // A zero normal: the hidden foot point and radius of the last plane are not printed with the verdict.
  for (int i = 0; i < 3; ++i) SelectAllAndType(w->PlaneFields[std::size_t(i)], "0");
  // The window must calculate first, because the verdict on the sheet is the one shown in the
  // window.
  Calculate();
  PlaneSheetSeen undefined = PrintPlaneSheet(w->Item("Drucken1"));
  EXPECT_EQ(undefined.texts.value("QRLabel117"), "Plane not defined");
  EXPECT_EQ(undefined.texts.value("QRLabel118"), "Perpendicular point: ");
  EXPECT_EQ(undefined.texts.value("QRLabel119"), " Radius of intersection circle: ");
  // The tangent plane in A depends on the sphere alone, so it is still printed beside an undefined
  // plane.
  EXPECT_EQ(undefined.texts.value("QRLabel72"), "Tangential plane in point A:   -2.5000 * X - 3.1667 * Y + 2.5000 * Z = -0.6667");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The polar plane (P − M)·(X − M) = r²: none at the centre itself, and close to it a plane far out whose
// small coefficients keep their digits. References exact: a = P − M, d = r² + (P − M)·M.
TEST_F(SpherePlaneWindowTest, ThePlaneAtPointPNearAndAtTheCentre) {
  // In the second case a = 0.001 and d = 9 + 0.001·1 = 9.001; in the fourth the far centre gives d
  // = 1 + 0.001·99999 = 100.999. Three decimals have to be enough to show both sides.
  struct Case {
    QStringList sphere, P;
    const char* text;
    const char* pole;
  } cases[] = {
      {{"1", "2", "3", "9"}, {"1", "2", "3"}, "none (P is the centre of the sphere)", ""},
      {{"1", "2", "3", "9"}, {"1.001", "2", "3"}, "0.001 * X = 9.001", "Polar"},
      {{"0", "0", "0", "0.001"}, {"0", "0.001", "-0.002"}, "0.001 * Y - 0.002 * Z = 0.001", "Polar"},
      {{"99999", "0", "0", "1"}, {"99999.001", "0", "0"}, "0.001 * X = 100.999", "Polar"},
      {{"0", "0", "0", "4"}, {"2", "0", "0"}, "2.000 * X = 4.000", "Tangential"},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    // The plane z = 0 just has to be valid; the results read here depend on the sphere and P.
    TypeNormalForm(c.sphere, {"0", "0", "1", "0", "0", "0"}, c.P);
    Calculate();
    EXPECT_EQ(w->Lbl_Punkt->text(), c.text) << c.P.join(' ').toStdString();
    // At the centre the label is empty, as P is neither on the sphere nor does it have a polar
    // plane. In the last case P is 2 = r away and the plane is the tangent plane.
    EXPECT_EQ(w->Lbl_Pol_Tang->text(), c.pole) << c.P.join(' ').toStdString();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
