#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include <QImage>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/viewer_control_window.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"
#include "space/line_details_view.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "space/spheres/sphere_line_window.h"
#include "space/spheres/sphere_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::SelectAllAndType;

class SphereLineWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form119);
    Form119->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form119.data()));
    w = Form119.data();
  }
  void TearDown() override {
    delete Form180.data();
    delete Form119.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Texts for the normal form (x, y, z, r²) or the twelve point fields, and the six fields of the line
  // form, typed as the user does: the clicks choose the forms.
  void TypeNormal(const QStringList& t) {
    MaskEdit* f[4] = {w->Ed_Norm_X, w->Ed_Norm_Y, w->Ed_Norm_Z, w->Ed_Norm_Rad};
    for (int i = 0; i < 4; ++i) SelectAllAndType(f[i], t[i]);
  }
  void TypePoints(const QStringList& t) {
    for (int i = 0; i < 12; ++i) SelectAllAndType(w->PointFields[std::size_t(i)], t[i]);
  }
  void TypeLine(bool twoPoint, const QStringList& t) {
    for (int i = 0; i < 6; ++i)
      SelectAllAndType(twoPoint ? w->TwoPointFields[std::size_t(i)] : w->Ed_Eb_Norm[std::size_t(i)], t[i]);
  }
  void Calculate() { ClickThroughWindow(w->Btn_Ebene_Berechnen); }
  // A click on the indicator of a check box or radio button.
  static void Tick(QWidget* box) { ClickThroughWindow(box, QPoint(8, box->height() / 2)); }
  static QString Trimmed(const QLineEdit* e) { return e->text().trimmed(); }
  bool Shown(const QWidget* c) const { return !c->isHidden(); }

  TForm119* w = nullptr;
};

TEST_F(SphereLineWindowTest, OpensWithNormalFormAndPointDirection) {
  EXPECT_EQ(w->windowTitle(), "Sphere - Straight line");
  EXPECT_EQ(FormHelpContext(w), 7310);
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_TRUE(w->Chb_PR->isChecked());
  EXPECT_FALSE(w->Chb_2P->isChecked());
  EXPECT_FALSE(w->Chb_Punkte->isEnabled());
  EXPECT_TRUE(Shown(w->Lbl_SP1));
  EXPECT_TRUE(w->Lbl_SP1->text().isEmpty());
  EXPECT_EQ(w->EX->text(), "EX");
  EXPECT_EQ(w->InputFields().size(), 28);
  for (MaskEdit* f : w->InputFields()) EXPECT_EQ(Trimmed(f), "0.000") << f->objectName().toStdString();
  // Just opened: no sphere.
  MessageRecorder messages;
  Calculate();
  EXPECT_EQ(messages.Indices(), QList<int>{137});
  EXPECT_EQ(messages.Requests()[0].type, MsgError);
  EXPECT_EQ(w->CalculationOk, 0);
  for (QLabel* l : {w->Lbl_SP1, w->Lbl_SP2, w->Lbl_Sehne}) EXPECT_TRUE(l->isHidden());
}

TEST_F(SphereLineWindowTest, ExampleOneAsANewUserWould) {
  MessageRecorder messages;
  w->Item("Beispiell11")->trigger();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  EXPECT_TRUE(w->Chb_Punkte->isEnabled());
  EXPECT_EQ(Trimmed(w->Ed_Norm_X), "5.500");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Y), "4.167");  // 4.1666…, rounded
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad), "22.528");  // 22.52777…, rounded
  EXPECT_EQ(w->EX->text(), "5.5");
  EXPECT_TRUE(w->ERAD->text().startsWith("22.527777777")) << w->ERAD->text().toStdString();
  EXPECT_EQ(w->Lbl_SP1->text(), "IP1 (5.90026 / 5.90026 / 5.90026)");
  EXPECT_EQ(w->Lbl_SP2->text(), "IP2 (1.54419 / 1.54419 / 1.54419)");
  EXPECT_EQ(w->Lbl_Sehne->text(), "7.54493");
  for (QLabel* l : {w->Lbl_SP1, w->Lbl_SP2, w->Lbl_Sehne, w->Lbl_Sehn_Laeng}) EXPECT_TRUE(Shown(l));
  EXPECT_EQ(SphereLineValid, 1);

  // "&Details Straight line": the line (1, 1, 1) + t·(1, 1, 1) in all its forms.
  QString title, alpha, point;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form180.data()) return;
    title = form->windowTitle();
    alpha = Form180->ValueLabel("Lbl_Alpha")->text();
    point = Form180->ValueLabel("Lbl_X1")->text();
    form->close();
  });
  w->Item("GeradeDetails1")->trigger();
  EXPECT_EQ(title, "Details Straight line");
  EXPECT_EQ(alpha, QStringLiteral("54.736 \u00B0"));
  EXPECT_EQ(point, "1.000");
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SphereLineWindowTest, ExampleTwoAndTheDetailsExample) {
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Rb_Normal->isChecked());
  EXPECT_TRUE(w->Chb_2P->isChecked());
  EXPECT_FALSE(w->Chb_PR->isChecked());
  EXPECT_EQ(w->Lbl_SP1->text(), "IP1 (1 / -0.77526 / -0.77526)");
  EXPECT_EQ(w->Lbl_SP2->text(), "IP2 (1 / -3.22474 / -3.22474)");
  EXPECT_EQ(w->Lbl_Sehne->text(), "3.4641");

  int shown = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form180.data()) return;
    ++shown;
    EXPECT_EQ(Form180->ValueLabel("Lbl_Beta")->text(), Form180->ValueLabel("Lbl_Gamma")->text());
    form->close();
  });
  w->Item("BeispielDetailsGerade1")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w->Chb_PR->isChecked());
  EXPECT_EQ(w->Lbl_Sehne->text(), "7.54493");
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form180);
}

TEST_F(SphereLineWindowTest, TypedSpheresAndLines) {
  struct Case {
    QStringList sphere;  // normal form
    bool twoPoint;
    QStringList line;
    const char* ip1;
    const char* ip2;  // null: only IP1 (or the failure text) is shown
    const char* chord;
    quint8 valid;
  };
  const Case cases[] = {
      {{"1", "2", "3", "4"}, false, {"1", "2", "3", "0", "0", "5"}, "IP1 (1 / 2 / 5)", "IP2 (1 / 2 / 1)", "4", 1},
      {{"1", "2", "3", "4"}, true, {"-5", "2", "3", "5", "2", "3"}, "IP1 (3 / 2 / 3)", "IP2 (-1 / 2 / 3)", "4", 1},
      // A tangent in decimals touches.
      {{"0", "0", "0", "1.21"}, false, {"1.1", "0", "0", "0", "1", "0"}, "IP1 (1.1 / 0 / 0)", nullptr, nullptr, 1},
      {{"0", "0", "0", "1"}, false, {"2", "0", "0", "0", "1", "0"}, "No intersection point", nullptr, nullptr, 0},
      // Small spheres, a line 0.001 inside the tangent and a sphere far out keep four significant digits
      // (references with mpmath: sqrt(0.001) = 0.0316228, sqrt(0.000039) = 0.00624500, sqrt(0.001999) = 0.0447102).
      {{"0", "0", "0", "0.001"}, false, {"0", "0", "0", "1", "0", "0"}, "IP1 (0.03162 / 0 / 0)", "IP2 (-0.03162 / 0 / 0)",
       "0.06325", 1},
      {{"0", "0", "0", "0.001"}, false, {"0.031", "0", "0", "0", "1", "0"}, "IP1 (0.031 / 0.006245 / 0)",
       "IP2 (0.031 / -0.006245 / 0)", "0.01249", 1},
      {{"0", "0", "0", "1"}, false, {"0.999", "0", "0", "0", "1", "0"}, "IP1 (0.999 / 0.04471 / 0)",
       "IP2 (0.999 / -0.04471 / 0)", "0.08942", 1},
      {{"99999", "0", "0", "1"}, false, {"99999", "0", "5", "0", "0", "1"}, "IP1 (99999 / 0 / 1)", "IP2 (99999 / 0 / -1)",
       "2", 1},
      // A line that cuts in a chord of 2·0.001/√(99999² + 1E-6) = 2.00002E-8 (mpmath) has two points, in
      // either form; a tangent far out touches.
      {{"0", "0", "0", "1"}, false, {"0", "0", "1", "99999", "0", "-0.001"}, "IP1 (2E-8 / 0 / 1)", "IP2 (0 / 0 / 1)",
       "2E-8", 1},
      {{"0", "0", "0", "1"}, true, {"0", "0", "1", "99999", "0", "0.999"}, "IP1 (2E-8 / 0 / 1)", "IP2 (0 / 0 / 1)",
       "2E-8", 1},
      {{"99999", "0", "0", "1"}, true, {"99998", "-5", "0", "99998", "5", "0"}, "IP1 (99998 / 0 / 0)", nullptr, nullptr, 1},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    TypeNormal(c.sphere);
    TypeLine(c.twoPoint, c.line);
    Calculate();
    EXPECT_EQ(w->Chb_2P->isChecked(), c.twoPoint);
    EXPECT_EQ(w->Lbl_SP1->text(), c.ip1);
    EXPECT_TRUE(Shown(w->Lbl_SP1));
    EXPECT_EQ(Shown(w->Lbl_SP2), c.ip2 != nullptr) << c.ip1;
    EXPECT_EQ(Shown(w->Lbl_Sehn_Laeng), c.ip2 != nullptr);
    EXPECT_EQ(Shown(w->Lbl_Sehne), c.ip2 != nullptr);
    if (c.ip2) {
      EXPECT_EQ(w->Lbl_SP2->text(), c.ip2);
      EXPECT_EQ(w->Lbl_Sehne->text(), c.chord);
    }
    EXPECT_EQ(SphereLineValid, c.valid) << c.ip1;
    EXPECT_EQ(w->CalculationOk, 1);
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SphereLineWindowTest, UndefinedSpheresAndLinesAreRefused) {
  struct Case {
    bool fourPoints;
    QStringList sphere;
    bool twoPoint;
    QStringList line;
    int message;
  };
  const Case cases[] = {
      {false, {"0", "0", "0", "4"}, false, {"1", "1", "1", "0", "0", "0"}, 60},
      {false, {"0", "0", "0", "4"}, true, {"1", "2", "3", "1", "2", "3"}, 60},
      {false, {"0", "0", "0", "4"}, true, {"1", "2", "3", "1.000", "2.0", "3"}, 60},
      {true, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "1", "0"}, false, {"0", "0", "0", "1", "1", "1"}, 137},
      // In the plane z = x - 99999.997 far out: the points' rounding spanned a sphere about (-174848/0/274848).
      {true,
       {"99999.997", "0", "0", "99999.998", "0.001", "0.001", "99999.999", "0", "0.002", "99999.998", "0.002", "0.001"},
       false,
       {"0", "0", "0", "1", "1", "1"},
       137},
  };
  MessageRecorder messages;
  int expected = 0;
  for (const Case& c : cases) {
    if (c.fourPoints)
      TypePoints(c.sphere);
    else
      TypeNormal(c.sphere);
    TypeLine(c.twoPoint, c.line);
    if (c.twoPoint) {
      // Typed alike in the fields' own writing: the texts differ, the numbers are the same.
      w->TwoPointFields[3]->SetEditMask(QString());
      w->TwoPointFields[3]->setText(c.line[3]);
    }
    Calculate();
    ASSERT_EQ(messages.Indices().size(), ++expected);
    EXPECT_EQ(messages.Indices().last(), c.message);
    EXPECT_EQ(w->CalculationOk, 0);
    EXPECT_EQ(SphereLineValid, 0);
    EXPECT_TRUE(w->Lbl_SP1->isHidden());
  }
  // Four points in one plane: the sphere's fields read 0.
  EXPECT_EQ(Trimmed(w->Ed_Norm_X), "0.000");
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad), "0.000");
  EXPECT_EQ(w->EX->text(), "0");
  EXPECT_EQ(w->ERAD->text(), "0");
  // Points whose B − A is perpendicular to (1, 1, 1) give the unit sphere.
  TypePoints({"1", "0", "0", "0", "1", "0", "0", "0", "1", "-1", "0", "0"});
  TypeLine(false, {"0", "0", "0", "1", "0", "0"});
  Calculate();
  EXPECT_EQ(messages.Indices().size(), expected);
  EXPECT_EQ(Trimmed(w->Ed_Norm_Rad), "1.000");
  EXPECT_EQ(w->Lbl_SP1->text(), "IP1 (1 / 0 / 0)");
  EXPECT_EQ(w->Lbl_Sehne->text(), "2");
  // "&Details Straight line" refuses a zero direction and opens nothing.
  TypeLine(false, {"1", "1", "1", "0", "0", "0"});
  w->Item("GeradeDetails1")->trigger();
  EXPECT_EQ(messages.Indices().last(), 60);
  EXPECT_FALSE(Form180);
}

TEST_F(SphereLineWindowTest, FormChoicesFieldsAndDelete) {
  MessageRecorder messages;
  // Clicking the checked "P-D-Form" leaves both clear; Calculate checks it again.
  Tick(w->Chb_PR);
  EXPECT_FALSE(w->Chb_PR->isChecked());
  EXPECT_FALSE(w->Chb_2P->isChecked());
  TypeNormal({"0", "0", "0", "4"});
  Tick(w->Chb_PR);
  Calculate();
  EXPECT_TRUE(w->Chb_PR->isChecked());
  // A click into a two-point field chooses that form, and back.
  ClickThroughWindow(w->TwoPointFields[4]);
  EXPECT_TRUE(w->Chb_2P->isChecked());
  EXPECT_FALSE(w->Chb_PR->isChecked());
  ClickThroughWindow(w->Ed_Eb_Norm[0]);
  EXPECT_TRUE(w->Chb_PR->isChecked());
  EXPECT_FALSE(w->Chb_2P->isChecked());
  // The four points allow showing them; "Normal-Form" clears and disables the box.
  ClickThroughWindow(w->PointFields[7]);
  EXPECT_TRUE(w->Rb_Punkteform->isChecked());
  EXPECT_TRUE(w->Chb_Punkte->isEnabled());
  Tick(w->Chb_Punkte);
  EXPECT_TRUE(w->Chb_Punkte->isChecked());
  Tick(w->Rb_Normal);
  EXPECT_FALSE(w->Chb_Punkte->isChecked());
  EXPECT_FALSE(w->Chb_Punkte->isEnabled());
  // Enter runs through the fields and from P2's last field back to the centre.
  ClickThroughWindow(w->TwoPointFields[5]);
  QTest::keyClick(w->TwoPointFields[5], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_X);
  QTest::keyClick(w->Ed_Norm_X, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Norm_Y);

  messages.Answer({MrYes});  // the example replaces the typed values
  w->Item("Beispiell11")->trigger();
  messages.Answer({});
  ClickThroughWindow(w->Btn_Loeschen);
  for (MaskEdit* f : w->InputFields()) EXPECT_EQ(Trimmed(f), "0.000") << f->objectName().toStdString();
  for (QLabel* l : {w->Lbl_SP1, w->Lbl_SP2, w->Lbl_Sehne}) EXPECT_TRUE(l->isHidden());
  EXPECT_TRUE(w->Rb_Punkteform->isChecked()) << "Delete leaves the forms";

  // A text that is no number: the message with the field selected, nothing changes.
  messages.Clear();
  TypeNormal({"1", "1", "1", "4"});
  TypeLine(false, {"1", "1", "1", "1", "0", "0"});
  Calculate();
  const QString before = w->Lbl_SP1->text();
  w->Ed_Eb_Norm[4]->SetEditMask(QString());
  w->Ed_Eb_Norm[4]->setText("2e");
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("2e"));
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Eb_Norm[4]);
  EXPECT_EQ(w->Lbl_SP1->text(), before);
  EXPECT_FALSE(Form42);
}

TEST_F(SphereLineWindowTest, GraphHandsOverSphereLineAndCube) {
  struct Seen {
    int shown = 0;
    bool details = false;
  } seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++seen.shown;
    seen.details = bool(Form180) && Form180->isHidden();
  });
  w->Item("Beispiell11")->trigger();
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(seen.shown, 1);
  EXPECT_TRUE(seen.details);
  EXPECT_FALSE(Form180) << "released with the viewer";
  EXPECT_EQ(SceneCode, 104);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 11);
  EXPECT_DOUBLE_EQ(CubeScale, 2.0 / 11);
  EXPECT_DOUBLE_EQ(CoordRange, 11);
  EXPECT_DOUBLE_EQ(SphereLineCentre[0], -5.5);
  EXPECT_NEAR(SphereLineRadius, std::sqrt(811.0 / 36), 1e-12);
  EXPECT_EQ(SphereFourPoints[2], (std::array<double, 3>{1, 4, 3}));
  EXPECT_NEAR(LineEndPoints[0], 5.900255087, 1e-8);
  EXPECT_NEAR(LineEndPoints[5], 1.544189357, 1e-8);
  // The line leaves the cube of half-size 11 where x = y = z = 11 and −11.
  EXPECT_TRUE(CubeLineEnd2P.Complete());
  EXPECT_NEAR(std::fabs(CubeLineEnd2P.X[0]), 11, 1e-12);
  EXPECT_FALSE(SceneRowOf(104).Build == nullptr);

  w->Item("Beispiel21")->trigger();
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 6);

  // A line that misses: the viewer opens, without points.
  TypeNormal({"0", "0", "0", "1"});
  TypeLine(false, {"5", "5", "0", "0", "0", "1"});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(seen.shown, 3);
  EXPECT_EQ(SphereLineValid, 0);
  EXPECT_EQ(LineEndPoints, (std::array<double, 6>{}));

  // The section's keys: a damaged colour takes its default, "Rahmenart" 0 gives no frame.
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  GraphIni = &ini;
  ini.WriteString("Kugel_Gerade", "ObjektColor3", "red");
  ini.WriteString("Kugel_Gerade", "Rahmenart", "0");
  ClickThroughWindow(w->Btn_Graph);
  GraphIni = nullptr;
  EXPECT_EQ(seen.shown, 4);
  EXPECT_EQ(ObjectColour[3], 16711935);
  EXPECT_EQ(FrameMode, 0);
  EXPECT_EQ(FrameVisible, 0);

  // r² 0: message 137 and nothing handed over.
  MessageRecorder messages;
  SceneCode = 7;
  TypeNormal({"0", "0", "0", "0"});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(messages.Indices(), QList<int>{137});
  EXPECT_EQ(SceneCode, 7);
  EXPECT_EQ(seen.shown, 4);
}

TEST_F(SphereLineWindowTest, TheRangeBarClipsTheLineAgain) {
  TypeNormal({"0", "0", "0", "4"});
  TypeLine(false, {"0", "0", "0", "1", "0", "0"});
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    EXPECT_DOUBLE_EQ(CubeHalfSize, 3);
    EXPECT_DOUBLE_EQ(std::fabs(CubeLineEnd2P.X[0]), 3);
    Form42->ScrollBar4->setValue(20);
    EXPECT_DOUBLE_EQ(CubeHalfSize, 6);
    EXPECT_TRUE(CubeLineEnd2P.Complete());
    EXPECT_DOUBLE_EQ(std::fabs(CubeLineEnd2P.X[0]), 6);
    EXPECT_DOUBLE_EQ(std::fabs(CubeLineEnd2P.X[1]), 6);
    checked = true;
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(checked);
}

TEST_F(SphereLineWindowTest, GraphicExamplesSimulationAndLayouts) {
  MessageRecorder messages;
  struct Seen {
    int shown = 0;
    bool values = false, filled = false, points = false;
    quint8 scaleText = 0, frameVisible = 0, axes = 0, layout = 0;
    TColor fill = 0, fillLine = 0;
  } seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    ++seen.shown;
    seen.values = w->Chb_Werte->isChecked();
    seen.filled = w->Chb_Fuellen->isChecked();
    seen.points = w->Chb_Punkte->isChecked();
    seen.scaleText = ShowScaleText;
    seen.frameVisible = FrameVisible;
    seen.axes = ShowAxes;
    seen.layout = w->LayoutPreset;
    seen.fill = FillColour;
    seen.fillLine = FillLineColour;
  });
  w->Item("Beispiel1graphisch1")->trigger();
  EXPECT_TRUE(seen.values && seen.points && !seen.filled);
  EXPECT_EQ(seen.scaleText, 1);
  EXPECT_EQ(w->Example1Graphic, 0);
  w->Item("Beispiel2graphisch1")->trigger();
  EXPECT_TRUE(seen.values && seen.filled && !seen.points);
  EXPECT_EQ(seen.scaleText, 1) << "Example 2 graphically shows the scale texts";
  EXPECT_EQ(seen.fill, 16711680);

  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i) {
    FillColour = 11, FillLineColour = 12;
    w->Item(QString::fromLatin1(layouts[i]))->trigger();
    const int layout = i + 1;
    EXPECT_EQ(seen.shown, i + 3);
    EXPECT_EQ(seen.values, layout == 1 || layout == 2 || layout == 7) << layout;
    EXPECT_EQ(seen.filled, layout >= 5) << layout;
    EXPECT_EQ(seen.layout != 0, layout != 3) << layout;
    EXPECT_EQ(FillColour, layout == 3 ? TColor(16711680) : TColor(11)) << layout;
    EXPECT_EQ(w->LayoutPreset, 0);
    if (layout == 8) {
      EXPECT_EQ(seen.frameVisible, 0);
      EXPECT_EQ(seen.axes, 0);
      EXPECT_EQ(seen.fill, 255);
      EXPECT_EQ(seen.fillLine, 0);
      EXPECT_EQ(seen.scaleText, 0);
    }
  }
  EXPECT_EQ(PresetGraphRequest, 0);
  w->Item("GraphAutosimulation1")->trigger();
  EXPECT_EQ(seen.shown, 11);
  EXPECT_FALSE(seen.values);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// What the viewer builds and writes while the window is open: the intersection points, the four points
// on the sphere when asked, the filled sphere, and the legend's block.
TEST_F(SphereLineWindowTest, SceneAndLegendWhileTheViewerIsOpen) {
  struct Seen {
    bool points = false, spherePoints = false, filledCentre = false;
    QStringList texts;
  };
  QList<Seen> seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    Seen s;
    PaintBox box;
    box.Width = 400;
    box.Height = 400;
    SceneRowOf(104).Build(box);
    const auto nonZero = [](const TSegment3D& r) { return r.X1 != 0 || r.Y1 != 0 || r.Z1 != 0; };
    s.points = nonZero(LinePointSegs[0]) && nonZero(LinePointSegs[1]);
    s.spherePoints = SpherePointSegs.size() == 5 && nonZero(SpherePointSegs[3]);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(&image);
    s.filledCentre = RunFillDispatch(canvas, 0, SphereSegs, High(SphereSegs)) && FillSolids == 1 &&
                     image.pixelColor(200, 200) != QColor(Qt::white);
    const auto texts = testing_support::WatchSceneTexts();
    DrawLegend(canvas);
    SceneTextObserver() = {};
    for (const auto& t : *texts) s.texts << t.text;
    seen << s;
  });
  w->Item("Beispiel1graphisch1")->trigger();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_TRUE(seen[0].points);
  EXPECT_TRUE(seen[0].spherePoints);
  EXPECT_TRUE(seen[0].texts.contains("Intersection points:")) << seen[0].texts.join('|').toStdString();
  EXPECT_TRUE(seen[0].texts.contains("IP1 (5.90026 / 5.90026 / 5.90026)"));
  EXPECT_TRUE(seen[0].texts.contains("7.54493"));
  // Filled, with a line that misses: no points, the sphere painted.
  TypeNormal({"0", "0", "0", "4"});
  TypeLine(false, {"5", "5", "0", "0", "0", "1"});
  Tick(w->Chb_Fuellen);
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_FALSE(seen[1].points);
  EXPECT_FALSE(seen[1].spherePoints);
  EXPECT_TRUE(seen[1].filledCentre);
  EXPECT_TRUE(seen[1].texts.contains("No intersection point")) << seen[1].texts.join('|').toStdString();
}

// The sheet of print mode 58: the texts it prints and how many labels it enables.
struct LineSheetSeen {
  QHash<QString, QString> texts;
  int enabled = 0;
};

LineSheetSeen PrintLineSheet(QAction* preview) {
  LineSheetSeen seen;
  testing_support::ScopedPreviewHook hook([&](Report& report) {
    const ReportDocument doc = report.Run();
    if (!doc.pages.empty())
      for (const PlacedText& t : doc.pages[0].texts) seen.texts.insert(t.itemName, t.text);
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

TEST_F(SphereLineWindowTest, PrintSheetOfTheFourCombinations) {
  w->Item("Beispiell11")->trigger();
  LineSheetSeen pd = PrintLineSheet(w->Item("Drucken1"));
  EXPECT_EQ(PrintMode, 58);
  EXPECT_EQ(pd.texts.value("QRLabel21"), "SPHERE / STRAIGHT LINE");
  EXPECT_EQ(pd.texts.value("QRLabel58"), "STRAIGHT LINE:");
  EXPECT_EQ(pd.texts.value("QRLabel41"), "r");
  EXPECT_EQ(pd.texts.value("QRLabel98"), QStringLiteral("\u2192"));
  EXPECT_EQ(pd.texts.value("QRLabel67"), "Intersection points: IP1 (5.90026 / 5.90026 / 5.90026)");
  EXPECT_EQ(pd.texts.value("QRLabel68"), QString(24, u' ') + "IP2 (1.54419 / 1.54419 / 1.54419)");
  EXPECT_EQ(pd.texts.value("QRLabel69"), "Chord length:   7.54493");
  EXPECT_EQ(pd.texts.value("QRLabel90"), "A (3.000/1.000/4.000)  B (2.000/1.000/1.000)  C (1.000/4.000/3.000)  D (2.000/1.000/2.000)");
  EXPECT_EQ(pd.enabled, 26);

  w->Chb_2P->setChecked(true);
  LineSheetSeen twoP = PrintLineSheet(w->Item("Drucken1"));
  EXPECT_EQ(twoP.texts.value("QRLabel58"), "STRAIGHT LINE through points:");
  EXPECT_EQ(twoP.texts.value("QRLabel41"), "P1");
  EXPECT_EQ(twoP.texts.value("QRLabel44"), "P2");
  EXPECT_FALSE(twoP.texts.contains("QRLabel98"));
  EXPECT_EQ(twoP.enabled, 24);

  w->Rb_Normal->setChecked(true);
  EXPECT_EQ(PrintLineSheet(w->Item("Drucken1")).enabled, 22);
  Tick(w->Chb_2P);  // neither form: printed as point and direction
  LineSheetSeen neither = PrintLineSheet(w->Item("Drucken1"));
  EXPECT_EQ(neither.enabled, 24);
  EXPECT_EQ(neither.texts.value("QRLabel42"), "1.000");
}

}  // namespace
}  // namespace kv
