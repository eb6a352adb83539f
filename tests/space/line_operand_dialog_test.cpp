#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "space/first_line_details_view.h"
#include "space/line_details_view.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/operand_protocol.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_three_point_window.h"
#include "space/second_line_dialog.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "space/two_point_line_dialog.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;
using testing_support::ScopedPreviewHook;

// What the viewer was handed when it opened.
struct ViewerSeen {
  int scene = 0;
  double cube = 0;
  bool intersect = false, parallel = false;
  std::array<double, 3> point{};
  int secondLineRecords = 0;
  bool perpendicularIsADot = false;
  bool bothObjectsDrawn = false;  // both lines, or the plane and the line, have records
};

bool Drawn(const SegmentArray& segs) {
  if (segs.empty()) return false;
  const TSegment3D& s = segs[0];
  return s.X1 != s.X2 || s.Y1 != s.Y2 || s.Z1 != s.Z2;
}

class LineOperandDialogTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    // The plane windows reach their line dialogs with a plane details window; a stand-in does here.
    RegisterDetailsWindow(DetailsKind::Plane, {[] {}, [] {}, [] {}});
  }
  void TearDown() override {
    UnregisterDetailsWindow(DetailsKind::Plane);
    delete Form49.data();
    delete Form50.data();
    delete Form180.data();
    delete Form243.data();
    delete Form44.data();
    delete Form46.data();
    delete Form47.data();
    delete Form48.data();
    delete Form56.data();
    delete Form64.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  static void Type(OperationWindow* w, const QStringList& texts, int first = 1) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(first + i));
    testing_support::TypeIntoFields(fields, texts);
  }
  static void Type(LineOperandDialog* d, const QStringList& texts) {
    testing_support::TypeIntoFields(d->Fields(), texts);
  }
  static QStringList Rows(LineOperandDialog* d) {
    return {d->Lbl_Links_Ergebnis->text() + d->Lbl_Ergebnis->text(), d->Lbl_Links_SP->text() + d->Lbl_SP->text(),
            d->Lbl_Links_SW->text() + d->Lbl_SW->text()};
  }
  // Redraws the viewer once and notes what it was handed.
  static ViewerSeen Look(TForm42* viewer) {
    viewer->Button1Click(viewer);
    ViewerSeen v{SceneCode, CubeHalfSize, LinesIntersect != 0, LinePlaneParallel != 0, IntersectionPoint};
    v.secondLineRecords = int(SecondLineSegs.size());
    v.bothObjectsDrawn = SceneCode < 100 ? Drawn(FirstLineSegs) && Drawn(SecondLineSegs)
                                         : !PlaneSegs.empty() && Drawn(LineSegs);
    if (SecondLineSegs.size() > 1) {
      const TSegment3D& s = SecondLineSegs[1];
      v.perpendicularIsADot = std::fabs(s.X1 - s.X2) + std::fabs(s.Y1 - s.Y2) + std::fabs(s.Z1 - s.Z2) < 1e-9;
    }
    return v;
  }
  static QHash<QString, QString> Sheet(TopicWindowFrame* w) {
    return testing_support::SheetTexts(w->Item(QStringLiteral("Drucken1")));
  }
};

TEST_F(LineOperandDialogTest, ANewUserIntersectsTwoLinesInPointDirectionForm) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "-1", "3", "-3", "4", "1"});
  w->Rg_Form0->setChecked(true);
  ASSERT_TRUE(w->Btn_Abst_G_G->isEnabled());
  QStringList seen;
  ViewerSeen viewer;
  QHash<QString, QString> sheet;
  int helpContext = -1;
  ScopedModalHook hook([&](QWidget* form) {
    seen << form->objectName();
    if (auto* v = qobject_cast<TForm42*>(form)) {
      viewer = Look(v);
      return;
    }
    auto* d = qobject_cast<TForm50*>(form);
    if (!d) return;
    EXPECT_EQ(d->windowTitle(), "Distance of 2 straight lines in P-D-Form");
    d->FormActivate();
    EXPECT_EQ(Rows(d).join('|'), "||") << "the first activation empties the design captions";
    Type(d, {"-1", "-1", "3", "2", "0", "0"});
    ClickThroughWindow(d->Btn_Berechnen);
    EXPECT_EQ(Rows(d), QStringList({"", "Intersection point: (0/-1/3)", "Intersection angle: 126.03989 °"}));
    d->Chb_Hilfslinien->setChecked(true);
    ClickThroughWindow(d->Btn_Graph);
    QTest::keyClick(d->Ed_1, Qt::Key_F1);
    if (HelpWindow()) helpContext = HelpWindow()->CurrentContext();
    delete HelpWindow();
    sheet = Sheet(d);
    d->FormActivate();
    EXPECT_EQ(d->Lbl_SW->text(), "126.03989 °") << "the results stay on return";
  });
  ClickThroughWindow(w->Btn_Abst_G_G);
  EXPECT_EQ(seen, QStringList({"Form50", "Form42"}));
  EXPECT_EQ(viewer.scene, 7);
  EXPECT_TRUE(viewer.intersect);
  EXPECT_EQ(viewer.point, (std::array<double, 3>{0, -1, 3}));
  EXPECT_EQ(viewer.secondLineRecords, 3) << "the auxiliary line is drawn";
  EXPECT_TRUE(viewer.perpendicularIsADot) << "meeting lines have a perpendicular of no length";
  EXPECT_EQ(helpContext, FormHelpContext(w)) << "F1 opens the opener's help";
  EXPECT_EQ(sheet.value("QRLabel21"), "Distance of a line in PD-form to a line in PD-form");
  EXPECT_EQ(sheet.value("QRLabel67"), "Intersection point: (0/-1/3)");
  EXPECT_EQ(sheet.value("QRLabel68"), "Intersection angle: 126.03989 °");
  EXPECT_EQ(sheet.value("QRLabel41"), "-1.000") << "the dialog's support vector below";
  EXPECT_FALSE(Form50) << "closing releases the dialog";
  SetHelpFolder(oldFolder);
}

TEST_F(LineOperandDialogTest, ParallelCongruentAndSkewLinesAndAZeroDirection) {
  struct Case {
    QStringList second;
    QStringList rows;
  };
  const Case cases[] = {
      {{"0", "3", "4", "2", "0", "0"}, {"Distance is: d = 5", "Straight lines are parallel. No intersection point !", ""}},
      {{"5", "0", "0", "2", "0", "0"}, {"Distance is: d = 0", "Lines are congruent !", ""}},
      {{"0", "0", "2", "0", "1", "0"}, {"Distance is: d = 2", "Straight lines are skew. No intersection point !", ""}},
  };
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "0", "0", "1", "0", "0"});
  int viewers = 0;
  ScopedModalHook hook([&](QWidget* form) {
    auto* d = qobject_cast<TForm50*>(form);
    if (!d) {
      ++viewers;
      return;
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.second.join(' ').toStdString());
      // An intersecting result first: its row captions must not stay.
      Type(d, {"1", "5", "0", "0", "1", "0"});
      ClickThroughWindow(d->Btn_Berechnen);
      ASSERT_EQ(d->Lbl_Links_SP->text(), "Intersection point: ");
      Type(d, c.second);
      ClickThroughWindow(d->Btn_Berechnen);
      EXPECT_EQ(Rows(d), c.rows);
      EXPECT_EQ(d->Lbl_SP->x(), d->Lbl_Links_SP->x()) << "the message fills the row alone";
    }
    Type(d, {"1", "2", "3", "0", "0", "0"});
    for (QAction* a : {static_cast<QAction*>(nullptr), d->Item("Details1")}) {
      MessageRecorder messages;
      if (a)
        a->trigger();
      else
        ClickThroughWindow(d->Btn_Graph);
      EXPECT_EQ(messages.Indices(), QList<int>{60});
    }
    EXPECT_FALSE(d->LineValid);
  });
  ClickThroughWindow(w->Btn_Abst_G_G);
  EXPECT_EQ(viewers, 0) << "an undefined line opens neither viewer nor details";
}

TEST_F(LineOperandDialogTest, TheSecondLineExampleShowsTheViewerThenTheDialogWithItsResults) {
  for (const bool twoPoint : {false, true}) {
    SCOPED_TRACE(twoPoint);
    ResetSpaceState();
    LineWindow* w =
        twoPoint ? static_cast<LineWindow*>(OpenExposed(Form46)) : static_cast<LineWindow*>(OpenExposed(Form44));
    QStringList seen;
    QString point;
    bool firstStore = false, secondStore = false;
    ScopedModalHook hook([&](QWidget* form) {
      seen << form->objectName();
      if (qobject_cast<TForm42*>(form)) {
        // Scene 7 clips both lines in one call; scene 12 the opener's line in two-point form and the
        // dialog's alone in point-direction form.
        firstStore = (twoPoint ? CubeLineEnd2P : CubeLineEnd).Complete();
        secondStore = (twoPoint ? CubeLineEnd : CubeSecondLineEnd).Complete();
      } else if (auto* d = qobject_cast<TForm50*>(form)) {
        d->FormActivate();
        point = d->Lbl_SP->text();
      }
    });
    w->UpdateCommandStates();
    w->Item("Beispiel21")->trigger();
    EXPECT_EQ(seen, QStringList({"Form42", "Form50"}));
    EXPECT_EQ(SceneCode, twoPoint ? 12 : 7);
    EXPECT_TRUE(firstStore);
    EXPECT_TRUE(secondStore);
    if (!twoPoint) {
      EXPECT_EQ(point, "(0/-1/3)") << "the example's result stays when the dialog is shown";
    }
    delete w;
  }
}

TEST_F(LineOperandDialogTest, DetailsDescribeTheDialogsLine) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "0", "0", "1", "0", "0"});
  w->Rg_Form1->setChecked(true);
  QStringList seen;
  QString angle;
  ScopedModalHook hook([&](QWidget* form) {
    seen << form->objectName();
    if (auto* details = qobject_cast<TForm180*>(form)) {
      angle = details->ValueLabel("Lbl_Alpha")->text();
      return;
    }
    auto* d = qobject_cast<TForm49*>(form);
    if (!d) return;
    Type(d, {"1", "2", "3", "4", "6", "3"});
    d->Item("Details1")->trigger();
  });
  ClickThroughWindow(w->Btn_Abst_G_G);
  EXPECT_EQ(seen, QStringList({"Form49", "Form180"}));
  EXPECT_EQ(angle, "53.130 °") << "the line through (1, 2, 3) and (4, 6, 3)";
}

// The examples of the two-point dialog from its eight openers, in the order that lets a distance
// example follow an intersection with a point far out.
TEST_F(LineOperandDialogTest, TheTwoPointExamplesFromEveryOpener) {
  struct Case {
    int code;
    const char* opener;
    const char* item;
    QStringList rows;
    int scene;
    double cube;
  };
  const QString notParallel = QStringLiteral("Straight line and plane are not parallel !");
  const Case cases[] = {
      {4, "TForm44", "Beispiel31", {"Distance is: d = 1", "Straight lines are skew. No intersection point !", ""}, 8, 6},
      {6, "TForm46", "Beispiel31", {"", "Intersection point IP: (1/2/3)", "Intersection angle: 49.2169 °"}, 11, 9},
      {28, "TForm56", "Beispiel3",
       {"", "Intersection point IP: (-10.66667/11.66667/8.83333)", "Intersection angle: 9.43023 °"}, 242, 28},
      {10, "TForm47", "Beispiel5", {notParallel, "", ""}, 151, 7},
      {12, "TForm47", "Beispiel3",
       {"", "Intersection point IP: (1/1.77778/1.11111)", "Intersection angle: 71.56505 °"}, 152, 7},
      {18, "TForm48", "Beispiel5", {"Distance is: d = 0", "", ""}, 201, 7},
      {20, "TForm48", "Beispiel3", {"", "Intersection point IP: (1/2/-2)", "Intersection angle: 27.81641 °"}, 202, 7},
      {26, "TForm56", "Beispiel5", {notParallel, "", ""}, 241, 28},
      {38, "TForm64", "Beispiel5", {"Distance is: d = 2", "", ""}, 281, 5},
      {40, "TForm64", "Beispiel3", {"", "Intersection point IP: (2.5/3/0.5)", "Intersection angle: 54.73561 °"}, 282, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ResetSpaceState();
    const QString opener = QString::fromLatin1(c.opener);
    OperationWindow* w = opener == "TForm44"   ? static_cast<OperationWindow*>(OpenExposed(Form44))
                         : opener == "TForm46" ? static_cast<OperationWindow*>(OpenExposed(Form46))
                         : opener == "TForm47" ? static_cast<OperationWindow*>(OpenExposed(Form47))
                         : opener == "TForm48" ? static_cast<OperationWindow*>(OpenExposed(Form48))
                         : opener == "TForm56" ? static_cast<OperationWindow*>(OpenExposed(Form56))
                                               : static_cast<OperationWindow*>(OpenExposed(Form64));
    QStringList seen, rows;
    ViewerSeen viewer;
    bool options = false, pointRowShown = false;
    CubeLineStore opener2P, dialog2P, openerPD, second2P;
    ScopedModalHook hook([&](QWidget* form) {
      seen << form->objectName();
      if (auto* v = qobject_cast<TForm42*>(form)) {
        viewer = Look(v);
        opener2P = CubeLineEnd2P, second2P = CubeSecondLineEnd2P, openerPD = CubeLineEnd;
      } else if (auto* d = qobject_cast<TForm49*>(form)) {
        d->FormActivate();
        rows = Rows(d);
        options = d->GroupBox4->isVisibleTo(d);
        pointRowShown = d->Lbl_SP->isVisibleTo(d);
        dialog2P = CubeLineEnd2P;
      }
    });
    if (auto* line = qobject_cast<LineWindow*>(w)) line->UpdateCommandStates();
    if (auto* planeWindow = qobject_cast<PlaneWindow*>(w)) planeWindow->UpdateCommandStates();
    ASSERT_TRUE(w->Item(QString::fromLatin1(c.item))->isEnabled());
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(seen, QStringList({"Form42", "Form49"}));
    EXPECT_EQ(SubDialogOpCode, c.code);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(viewer.scene, c.scene);
    EXPECT_EQ(viewer.cube, c.cube);
    EXPECT_TRUE(viewer.bothObjectsDrawn);
    const bool point = c.rows[1].contains('(');
    EXPECT_EQ(viewer.intersect, point);
    EXPECT_EQ(options, c.code == 4 || c.code == 6) << "only a line window offers the auxiliary line";
    // The coordinate form shows its dialog while its example still runs: the distance hides the rows
    // of the intersection.
    EXPECT_EQ(pointRowShown, c.code != 38);
    if (c.code > 6) {
      EXPECT_EQ(viewer.parallel, !point);
    }
    if (c.code <= 6) {
      EXPECT_EQ(viewer.secondLineRecords, 2) << "no auxiliary line unless it is ticked";
    }
    if (c.code == 6) {
      EXPECT_TRUE(opener2P.Complete());
      EXPECT_TRUE(second2P.Complete()) << "the dialog's line goes to the second two-point store";
    }
    if (c.code == 4) {
      EXPECT_TRUE(openerPD.Complete()) << "the opener's line in point-direction form";
      EXPECT_FALSE(second2P.Complete());
    }
    delete w;
  }
}

TEST_F(LineOperandDialogTest, TwoPointLinesAgainstALineAndAPlane) {
  struct Case {
    QStringList line;
    QStringList points;
    QStringList rows;
  };
  const Case cases[] = {
      {{"0", "0", "0", "1", "0", "0"}, {"1", "0", "0", "0", "1", "0"},
       {"", "Intersection point IP: (1/0/0)", "Intersection angle: 135 °"}},
      {{"0", "0", "0", "1", "0", "0"}, {"0", "3", "4", "2", "3", "4"},
       {"Distance is: d = 5", "Straight lines are parallel. No intersection point !", ""}},
      {{"0", "0", "0", "1", "0", "0"}, {"5", "0", "0", "7", "0", "0"},
       {"Distance is: d = 0", "Straight lines are congruent !", ""}},
      // 180 - 5.7295780E-8°, which reads 180 with five decimals.
      {{"0", "0", "0", "1", "0", "0"}, {"0", "0", "0", "-999999.999", "0.001", "0"},
       {"", "Intersection point IP: (0/0/0)", "Intersection angle: 179.9999999 °"}},
  };
  TForm44* w = OpenExposed(Form44);
  w->Rg_Form1->setChecked(true);
  for (const Case& c : cases) {
    Type(w, c.line);
    QStringList rows;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm49*>(form);
      if (!d) return;
      Type(d, c.points);
      ClickThroughWindow(d->Btn_Berechnen);
      rows = Rows(d);
    });
    ClickThroughWindow(w->Btn_Abst_G_G);
    EXPECT_EQ(rows, c.rows);
  }
  delete w;

  // A plane 0x + 2y + 0z = 4 and lines against it.
  TForm64* plane = OpenExposed(Form64);
  Type(plane, {"0", "2", "0", "4"});
  plane->Rg_Form1_1->setChecked(true);
  plane->Rg_Form2_1->setChecked(true);
  struct PlaneCase {
    QPushButton* button;
    QStringList points;
    QStringList rows;
  };
  const PlaneCase planeCases[] = {
      {plane->Btn_Abst_G_E, {"0", "0", "0", "1", "1", "0"}, {"Straight line and plane are not parallel  !", "", ""}},
      {plane->Btn_Abst_G_E, {"0", "0", "0", "1", "0", "1"}, {"Distance is: d = 2", "", ""}},
      {plane->Btn_SP, {"0", "0", "0", "0", "1", "0"}, {"", "Intersection point IP: (0/2/0)", "Intersection angle: 90 °"}},
      // atan2(999999.999, 0.001) = 90 - 5.7295780E-8°, at x = 0.002/999999.999.
      {plane->Btn_SP, {"0", "0", "0", "0.001", "999999.999", "0"},
       {"", "Intersection point IP: (2E-9/2/0)", "Intersection angle: 89.9999999 °"}},
      {plane->Btn_SP, {"0", "0", "0", "1", "0", "0"},
       {"No intersection point. Straight line and plane are parallel !", "", ""}},
      {plane->Btn_SP, {"1", "1", "1", "1", "1", "1"}, {"", "", ""}},
  };
  for (const PlaneCase& c : planeCases) {
    SCOPED_TRACE(c.points.join(' ').toStdString());
    QStringList rows;
    MessageRecorder messages;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm49*>(form);
      if (!d) return;
      Type(d, c.points);
      ClickThroughWindow(d->Btn_Berechnen);
      rows = Rows(d);
    });
    ClickThroughWindow(c.button);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(messages.Indices(), c.rows[0].isEmpty() && c.rows[1].isEmpty() ? QList<int>{60} : QList<int>{});
  }
}

TEST_F(LineOperandDialogTest, TheTwoPointSheetFollowsTheOpenerAndTheCode) {
  struct Case {
    bool normalForm;
    QStringList plane, points;
    const char *distanceTitle, *intersectionTitle, *point, *planeCaption, *firstColumn;
  };
  const Case cases[] = {
      {false, {"1", "2", "2", "1", "1", "3", "2", "1", "2"}, {"1", "2", "1", "1", "0", "2"},
       "Distance of a line in 2P-form to a plane in PD-form",
       "Intersection point of a line in 2P-form and a plane in PD-form", "Intersection point IP: (1/1.77778/1.11111)",
       "Plane P:", "1.000"},
      {true, {"12", "-1", "4", "2", "-1", "12"}, {"-1", "2", "4", "-3", "4", "5"},
       "Distance of a line in 2P-form to a plane in N-form",
       "Intersection point of a line in 2P-form and a plane in N-form",
       "Intersection point IP: (-10.66667/11.66667/8.83333)", "Plane P: ", "2.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalForm);
    PlaneWindow* w =
        c.normalForm ? static_cast<PlaneWindow*>(OpenExposed(Form56)) : static_cast<PlaneWindow*>(OpenExposed(Form47));
    Type(w, c.plane);
    w->Rg_Form1_1->setChecked(true);
    w->Rg_Form2_1->setChecked(true);
    QHash<QString, QString> distance, intersection;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm49*>(form);
      if (!d) return;
      Type(d, c.points);
      ClickThroughWindow(d->Btn_Berechnen);
      (SubDialogOpCode == 10 || SubDialogOpCode == 26 ? distance : intersection) = Sheet(d);
    });
    ClickThroughWindow(w->Btn_Abst_G_E);
    ClickThroughWindow(w->Btn_SP);
    EXPECT_EQ(distance.value("QRLabel21"), c.distanceTitle);
    EXPECT_EQ(distance.value("QRLabel66"), "Straight line and plane are not parallel !");
    EXPECT_EQ(intersection.value("QRLabel21"), c.intersectionTitle);
    EXPECT_EQ(intersection.value("QRLabel67"), c.point);
    EXPECT_EQ(intersection.value("QRLabel18"), c.planeCaption);
    EXPECT_EQ(intersection.value("QRLabel26"), c.firstColumn) << "the normal vector heads the normal form";
    delete w;
  }
}

// Parallel lines through two points far out: P2 - P1 = (0.001, 0.001, 0) carries 7E-12 of the points'
// rounding, which made them skew (d = 1) or meeting (at 1.1E-7°). Distances by mpmath.
TEST_F(LineOperandDialogTest, ParallelLinesThroughFarPointsStayParallel) {
  struct Case {
    QStringList line, points;
    QStringList rows;
  };
  const Case cases[] = {
      // |(1, 1, 0) × (99999.998, 0, -1)| / √2 = 70710.6767115 (the lines were skew, d = 1)
      {{"0", "0", "1", "1", "1", "0"}, {"99999.998", "0", "0", "99999.999", "0.001", "0"},
       {"Distance is: d = 70710.67671", "Straight lines are parallel. No intersection point !", ""}},
      // in one plane: 99999.998 / √2 = 70710.6767044 (the lines met at 1.1E-7°)
      {{"0", "0", "0", "1", "1", "0"}, {"99999.998", "0", "0", "99999.999", "0.001", "0"},
       {"Distance is: d = 70710.6767", "Straight lines are parallel. No intersection point !", ""}},
      // the same line twice (it was parallel at d = 2.716E-12)
      {{"99999.997", "-0.001", "0", "1", "1", "0"}, {"99999.998", "0", "0", "99999.999", "0.001", "0"},
       {"Distance is: d = 0", "Straight lines are congruent !", ""}},
  };
  TForm44* w = OpenExposed(Form44);
  w->Rg_Form1->setChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.join(' ').toStdString());
    Type(w, c.line);
    QStringList rows;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm49*>(form);
      if (!d) return;
      Type(d, c.points);
      ClickThroughWindow(d->Btn_Berechnen);
      rows = Rows(d);
    });
    ClickThroughWindow(w->Btn_Abst_G_G);
    EXPECT_EQ(rows, c.rows);
  }
  delete w;
}

// Two lines at the edges of what the fields take (references: exact fractions, the angle with mpmath):
// distances of 0.001 between parallel and skew lines near the origin and far out, lines meeting far out,
// and a meeting at 5.7295780E-7° (atan(0.001/99999.999)), whose digits an arc cosine would lose.
TEST_F(LineOperandDialogTest, CloseLinesSmallAnglesAndFarPoints) {
  struct Case {
    QStringList first, second;
    QStringList rows;
  };
  const Case cases[] = {
      {{"0", "0", "0", "1", "0", "0"}, {"0", "0.001", "0", "1", "0", "0"},
       {"Distance is: d = 0.001", "Straight lines are parallel. No intersection point !", ""}},
      {{"0", "0", "0", "1", "0", "0"}, {"5", "0", "0.001", "0", "1", "0"},
       {"Distance is: d = 0.001", "Straight lines are skew. No intersection point !", ""}},
      {{"99999", "99999", "0", "1", "0", "0"}, {"99999", "99999", "0.002", "0", "1", "0"},
       {"Distance is: d = 0.002", "Straight lines are skew. No intersection point !", ""}},
      {{"99999.001", "0", "0", "0", "1", "0"}, {"0", "5", "0", "1", "0", "0"},
       {"", "Intersection point: (99999.001/5/0)", "Intersection angle: 90 °"}},
      {{"0", "0", "0", "99999.999", "0", "0"}, {"0", "0", "0", "99999.999", "0.001", "0"},
       {"", "Intersection point: (0/0/0)", "Intersection angle: 5.73E-7 °"}},
      {{"1", "2", "3", "0.001", "0", "0"}, {"1", "2", "3", "0", "0", "0.001"},
       {"", "Intersection point: (1/2/3)", "Intersection angle: 90 °"}},
      // The largest directions the fields take, (u × v) = (0; 0; −0.000001): not parallel (were "congruent"
      // and "parallel"), meeting at 2.864789E-17° or skew at the distance 1.
      {{"0", "0", "0", "999999.999", "999999.998", "0"}, {"0", "0", "0", "999999.998", "999999.997", "0"},
       {"", "Intersection point: (0/0/0)", "Intersection angle: 2.865E-17 °"}},
      {{"0", "0", "0", "999999.999", "999999.998", "0"}, {"3", "3", "1", "999999.998", "999999.997", "0"},
       {"Distance is: d = 1", "Straight lines are skew. No intersection point !", ""}},
      // Meeting at 180 - 5.7295780E-8° and 90 - 5.7295780E-8°: not at 180 ° or 90 ° (both read so).
      {{"0", "0", "0", "1", "0", "0"}, {"0", "0", "0", "-999999.999", "0.001", "0"},
       {"", "Intersection point: (0/0/0)", "Intersection angle: 179.9999999 °"}},
      {{"0", "0", "0", "1", "0", "0"}, {"0", "0", "0", "0.001", "999999.999", "0"},
       {"", "Intersection point: (0/0/0)", "Intersection angle: 89.9999999 °"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.join(' ').toStdString() + " | " + c.second.join(' ').toStdString());
    TForm44* w = OpenExposed(Form44);
    Type(w, c.first);
    QStringList rows;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm50*>(form);
      if (!d) return;
      Type(d, c.second);
      ClickThroughWindow(d->Btn_Berechnen);
      rows = Rows(d);
      d->close();
    });
    ClickThroughWindow(w->Btn_Abst_G_G);
    EXPECT_EQ(rows, c.rows);
    delete Form50.data();
    delete w;
  }
}

}  // namespace
}  // namespace kv
