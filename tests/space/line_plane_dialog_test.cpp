/*
 * Drives the line-against-plane dialog, TForm52, through the four plane windows that open it, and
 * checks its result rows, messages, printed sheet and what the 3D viewer receives. The dialog and
 * the viewer run modally, so a test installs a hook first and then clicks or triggers; the hook
 * fills and reads the forms while that click is still waiting to return. Results arrive by two
 * routes: label texts of the dialog, and global state such as SceneCode, CubeHalfSize and
 * LinePlaneParallel. Closing releases the dialog, so hooks copy what they need into locals, while
 * the globals outlive the windows and are reset before a test starts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "space/cube_clipping.h"
#include "space/details/plane_details_view.h"
#include "space/details/plane_details_window.h"
#include "space/line_details_view.h"
#include "space/line_plane_dialog.h"
#include "space/operand_protocol.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_three_point_window.h"
#include "space/plane_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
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
using testing_support::ScopedPreviewHook;

// What the viewer was handed when it opened.
struct PlaneViewerSeen {
  // Stays false when no viewer came up, so a test can tell "not opened" from a viewer with default
  // values. Look fills the members up to point by position, so their order here must match its
  // initializer.
  bool opened = false;
  int scene = 0;
  double cube = 0;
  bool intersect = false, parallel = false;
  std::array<double, 3> point{};
  // True when the plane has at least one segment and the first line segment has a length.
  bool planeAndLineDrawn = false;
  TColor markColour = 0;
};

// Judges by the first segment only. A segment whose two ends coincide in all three coordinates
// counts as not drawn, so a line collapsed to a point fails the check.
bool LineDrawn(const SegmentArray& segs) {
  if (segs.empty()) return false;
  const TSegment3D& s = segs[0];
  return s.X1 != s.X2 || s.Y1 != s.Y2 || s.Z1 != s.Z2;
}

class LinePlaneDialogTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class sets up first. Then the shared state is put into a known condition: the
  // expected texts use a decimal point unless a test switches DecimalComma itself, and results of
  // an earlier test must not leak in.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    ResetSpaceState();
  }
  // Frees windows a test left open, for instance after an ASSERT returned early. Tests also delete
  // their plane window themselves, so this relies on the handle reading null by then; deleting
  // null does nothing.
  void TearDown() override {
    delete Form65.data();
    delete Form52.data();
    delete Form180.data();
    delete Form47.data();
    delete Form48.data();
    delete Form56.data();
    delete Form64.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // A name other than the first three falls through to Form64, so a mistyped class name opens that
  // window instead of failing.
  PlaneWindow* OpenPlane(const QString& cls) {
    if (cls == "TForm47") return OpenExposed(Form47);
    if (cls == "TForm48") return OpenExposed(Form48);
    if (cls == "TForm56") return OpenExposed(Form56);
    return OpenExposed(Form64);
  }

  // Fills Ed_1, Ed_2 and so on in list order, with as many fields as there are texts: nine for
  // TForm47 and TForm48, six for TForm56, four for TForm64.
  static void Type(PlaneWindow* w, const QStringList& texts) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(i + 1));
    testing_support::TypeIntoFields(fields, texts);
  }
  // Takes six texts in the tests: the line's point, then its direction.
  static void Type(TForm52* d, const QStringList& texts) {
    testing_support::TypeIntoFields(d->Fields(), texts);
  }
  // Joins each caption with its value, giving the result, the intersection point and the angle in
  // that order. A row without content becomes an empty string. Hidden labels are read too, so
  // visibility has to be checked separately.
  static QStringList Rows(TForm52* d) {
    return {d->Lbl_Links_Ergebnis->text() + d->Lbl_Ergebnis->text(), d->Lbl_Links_SP->text() + d->Lbl_SP->text(),
            d->Lbl_Links_SW->text() + d->Lbl_SW->text()};
  }
  // Redraws the viewer once and notes what it was handed.
  static PlaneViewerSeen Look(TForm42* viewer) {
    // The redraw must come before the globals are read, so that the segments and colours noted
    // below are those of this drawing.
    viewer->Button1Click(viewer);
    PlaneViewerSeen v{true, SceneCode, CubeHalfSize, LinesIntersect != 0, LinePlaneParallel != 0, IntersectionPoint};
    v.planeAndLineDrawn = !PlaneSegs.empty() && LineDrawn(LineSegs);
    v.markColour = ObjectColour[3];
    return v;
  }
  static QHash<QString, QString> Sheet(TopicWindowFrame* w) {
    return testing_support::SheetTexts(w->Item(QStringLiteral("Drucken1")));
  }

  // Types a line into the dialog a plane window's button opens and notes the rows after "&Calculate"
  // (or the viewer after "&Graph").
  struct Outcome {
    // The rows are read after either button, so after "&Graph" they can be compared as well. They
    // stay empty if the dialog never opened.
    QStringList rows;
    PlaneViewerSeen viewer;
    QList<int> messages;
  };
  // The click on the plane window's button returns only once the dialog has closed, so the hook
  // has filled out by then. With graph set, the hook is entered a second time for the viewer while
  // its first call is still inside the click on Btn_Graph; the type test at the top keeps the two
  // apart.
  Outcome Run(QPushButton* button, const QStringList& line, bool graph = false) {
    Outcome out;
    // Created before the click, so it also catches messages shown while the dialog opens.
    MessageRecorder messages;
    ScopedModalHook hook([&](QWidget* form) {
      if (auto* v = qobject_cast<TForm42*>(form)) {
        out.viewer = Look(v);
        return;
      }
      auto* d = qobject_cast<TForm52*>(form);
      if (!d) return;
      Type(d, line);
      ClickThroughWindow(graph ? d->Btn_Graph : d->Btn_Berechnen);
      out.rows = Rows(d);
    });
    ClickThroughWindow(button);
    out.messages = messages.Indices();
    return out;
  }

};

// The examples of every plane window, in an order in which a distance example follows an
// intersection with a point far out.
TEST_F(LinePlaneDialogTest, TheExamplesOfTheFourPlaneWindows) {
  // code is the operand code expected in SubDialogOpCode, item the menu entry that starts the
  // example, and rows the three texts in the order Rows returns them. scene and cube are what the
  // viewer must find.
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
      {9, "TForm47", "Beispiel4", {"Distance is: d = 3.771", "", ""}, 161, 7},
      {11, "TForm47", "Beispiel2",
       {"", "Intersection point IP: (-2.318/0.2727/-1.591)", "Intersection angle: 53.143 °"}, 162, 7},
      {17, "TForm48", "Beispiel4", {notParallel, "", ""}, 191, 7},
      {19, "TForm48", "Beispiel2",
       {"", "Intersection point IP: (-1.328/-0.3284/-0.3284)", "Intersection angle: 61.296 °"}, 192, 7},
      {25, "TForm56", "Beispiel4", {"Distance is: d = 5.653", "", ""}, 231, 29},
      {27, "TForm56", "Beispiel2", {"", "Intersection point IP: (4.769/5.769/5.769)", "Intersection angle: 37.943 °"},
       232, 28},
      {37, "TForm64", "Beispiel4", {notParallel, "", ""}, 271, 4},
      {39, "TForm64", "Beispiel2", {"", "Intersection point IP: (5.000/3.000/2.000)", "Intersection angle: 55.504 °"},
       272, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlaneWindow* w = OpenPlane(QString::fromLatin1(c.opener));
    QStringList seen, rows;
    PlaneViewerSeen viewer;
    bool pointRowShown = true, angleRowShown = true, options = true;
    // One hook serves both forms and logs their names, which makes the order of opening testable.
    ScopedModalHook hook([&](QWidget* form) {
      seen << form->objectName();
      if (auto* v = qobject_cast<TForm42*>(form)) {
        viewer = Look(v);
      } else if (auto* d = qobject_cast<TForm52*>(form)) {
        // Called directly before anything is read, so the texts and visibilities below are those
        // that activation leaves behind.
        d->FormActivate();
        rows = Rows(d);
        // isVisibleTo(d) asks whether the label would show if the dialog itself were shown, so the
        // answer does not depend on the dialog being on screen.
        pointRowShown = d->Lbl_SP->isVisibleTo(d) && d->Lbl_Links_SP->isVisibleTo(d);
        angleRowShown = d->Lbl_SW->isVisibleTo(d) && d->Lbl_Links_SW->isVisibleTo(d);
        options = d->GroupBox4->isVisibleTo(d);
        // Checks the title against the row with the same code. If the table has no such row, no
        // title is compared.
        for (const OperandRow& row : OperandTable())
          if (row.code == c.code) {
            EXPECT_EQ(d->windowTitle(), row.caption);
          }
      }
    });
    // The command states must be brought up to date before the item is tested and triggered. If it
    // is disabled, the ASSERT ends the test here, and TearDown frees the window.
    w->UpdateCommandStates();
    ASSERT_TRUE(w->Item(QString::fromLatin1(c.item))->isEnabled());
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(seen, QStringList({"Form42", "Form52"})) << "the viewer first, then the dialog";
    EXPECT_EQ(SubDialogOpCode, c.code);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(viewer.scene, c.scene);
    EXPECT_EQ(viewer.cube, c.cube);
    EXPECT_TRUE(viewer.planeAndLineDrawn);
    // A bracket in the second row means that a point was found. The viewer's parallel flag is
    // expected to be the opposite, so for an example it stands for "no point to draw": code 17
    // expects it set even though its text says the line is not parallel.
    const bool point = c.rows[1].contains('(');
    EXPECT_EQ(viewer.intersect, point);
    EXPECT_EQ(viewer.parallel, !point);
    // The last digit of the scene code tells the two tasks apart: 161 % 10 is 1 for a distance,
    // 162 % 10 is 2 for an intersection.
    const bool distance = c.scene % 10 == 1;
    EXPECT_EQ(pointRowShown, !distance) << "an example's distance hides the intersection rows";
    EXPECT_EQ(angleRowShown, !distance);
    EXPECT_FALSE(options);
    EXPECT_FALSE(Form52) << "closing releases the dialog";
    EXPECT_EQ(ShowValues, 0) << "closing the dialog turns the values off";
    delete w;
  }
  // A point found before does not widen the next distance example.
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm64"));
  double cube = 0;
  // Notes only the cube size; the dialog that follows needs no action here.
  ScopedModalHook hook([&](QWidget* form) {
    if (qobject_cast<TForm42*>(form)) cube = CubeHalfSize;
  });
  w->UpdateCommandStates();
  w->Item(QStringLiteral("Beispiel4"))->trigger();
  // The stored point comes from code 39, the last example of the loop. Its x of 5 lies outside a
  // cube of half size 4, so a cube still at 4 shows that the old point was not taken into account.
  EXPECT_EQ(StoredCutPoint, (std::array<double, 3>{5, 3, 2})) << "the latest point found stays";
  EXPECT_EQ(cube, 4);
}

TEST_F(LinePlaneDialogTest, LinesInThePlaneAndAgainstIt) {
  // Each window words its parallel message a little differently, with or without "are", so the
  // text is kept per window.
  struct Plane {
    const char* cls;
    QStringList fields;
    QStringList lineInPlane;
    const char* noIntersection;
  };
  // Each line starts at a point of its plane and runs along it. TForm47 reuses the first direction
  // (1, 1, 3); for TForm48, (-3, -7, 4) is the second point minus the first; for TForm56, (2, -1,
  // 12)·(1, 2, 0) = 2 - 2 + 0 = 0; for TForm64, (1, 0, 0) keeps y at 3.
  const Plane planes[] = {
      {"TForm47", {"1", "2", "2", "1", "1", "3", "2", "1", "2"}, {"1", "2", "2", "1", "1", "3"},
       "No intersection point. Straight line and plane are parallel !"},
      {"TForm48", {"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"}, {"1", "2", "-2", "-3", "-7", "4"},
       "No intersection point. Straight line and plane parallel !"},
      {"TForm56", {"12", "-1", "4", "2", "-1", "12"}, {"12", "-1", "4", "1", "2", "0"},
       "No intersection point. Straight line and plane are parallel !"},
      {"TForm64", {"0", "1", "0", "3"}, {"1", "3", "1", "1", "0", "0"},
       "No intersection point. Straight line and plane parallel !"},
  };
  for (const Plane& p : planes) {
    SCOPED_TRACE(p.cls);
    PlaneWindow* w = OpenPlane(QString::fromLatin1(p.cls));
    Type(w, p.fields);
    // The form choice and the fields are set before the command states are updated, and only then
    // does Run click a button that depends on them.
    w->Rg_Form1_0->setChecked(true);
    w->Rg_Form2_0->setChecked(true);
    w->UpdateCommandStates();
    EXPECT_EQ(Run(w->Btn_Abst_G_E, p.lineInPlane).rows, QStringList({"Distance is: d = 0.000", "", ""}));
    const Outcome cross = Run(w->Btn_SP, p.lineInPlane);
    EXPECT_EQ(cross.rows, QStringList({QString::fromLatin1(p.noIntersection), "", ""}));
    // A parallel line is a valid result and is reported in the first row, not in a message box.
    EXPECT_TRUE(cross.messages.isEmpty());
    delete w;
  }

  // The plane y = 3: a nearly parallel line, a perpendicular one and a decimal comma.
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm64"));
  Type(w, {"0", "1", "0", "3"});
  w->Rg_Form1_0->setChecked(true);
  w->Rg_Form2_0->setChecked(true);
  w->UpdateCommandStates();
  // The direction (1, 0.005, 0) climbs slowly: y reaches 3 at t = 3 / 0.005 = 600, which gives the
  // point (600, 3, 0), and the angle is atan(0.005) = 0.2865°. The distance task must not treat so
  // small a slope as parallel.
  EXPECT_EQ(Run(w->Btn_Abst_G_E, {"0", "0", "0", "1", "0.005", "0"}).rows,
            QStringList({"Straight line and plane are not parallel !", "", ""}));
  EXPECT_EQ(Run(w->Btn_SP, {"0", "0", "0", "1", "0.005", "0"}).rows,
            QStringList({"", "Intersection point IP: (600.000/3.000/0.000)", "Intersection angle: 0.2865 °"}));
  // Running along the normal, y goes from -2 to 3 at t = 5 / 0.3. x and z stay at 7 and 1, and the
  // angle is 90°.
  EXPECT_EQ(Run(w->Btn_SP, {"7", "-2", "1", "0", "0.3", "0"}).rows,
            QStringList({"", "Intersection point IP: (7.000/3.000/1.000)", "Intersection angle: 90.000 °"}));
  // atan2(999999.999, 0.001) = 90 − 5.7295780E-8° (mpmath), which read 90.000 °.
  EXPECT_EQ(Run(w->Btn_SP, {"0", "0", "0", "0.001", "999999.999", "0"}).rows.value(2),
            QString::fromUtf8("Intersection angle: 89.9999999 °"));
  DecimalComma = true;
  // The comma applies to input and output alike: "0,5" is read as 0.5, and the distance 3 - 0.5 is
  // written "2,500".
  EXPECT_EQ(Run(w->Btn_Abst_G_E, {"0", "0,5", "0", "1", "0", "1"}).rows,
            QStringList({"Distance is: d = 2,500", "", ""}));
  DecimalComma = false;
  delete w;
}

TEST_F(LinePlaneDialogTest, AZeroDirectionDefinesNoLine) {
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm56"));
  Type(w, {"12", "-1", "4", "2", "-1", "12"});
  w->Rg_Form2_0->setChecked(true);
  w->UpdateCommandStates();
  QList<int> messages;
  bool viewer = false, focused = false, selected = false;
  // Tries Calculate, Graph and Details in turn on the same unusable line. A viewer or details
  // window opening in between is only noted, to be rejected at the end.
  ScopedModalHook hook([&](QWidget* form) {
    if (qobject_cast<TForm42*>(form) || qobject_cast<TForm180*>(form)) {
      viewer = true;
      return;
    }
    auto* d = qobject_cast<TForm52*>(form);
    if (!d) return;
    Type(d, {"1", "2", "3", "0", "0", "0"});
    MessageRecorder recorder;
    ClickThroughWindow(d->Btn_Berechnen);
    focused = QApplication::focusWidget() == d->Ed_1 || d->Ed_1->hasFocus();
    // An empty field would also equal an empty selection, so a selection must exist as well.
    selected = d->Ed_1->hasSelectedText() && d->Ed_1->selectedText() == d->Ed_1->text();
    EXPECT_FALSE(d->LineValid);
    // Set to 1 by hand so that a reset can be seen: the graph button clears this flag even though
    // the line is refused.
    LinePlaneParallel = 1;
    ClickThroughWindow(d->Btn_Graph);
    EXPECT_EQ(LinePlaneParallel, 0) << "nothing else is handed over";
    d->Item("Details1")->trigger();
    messages = recorder.Indices();
  });
  ClickThroughWindow(w->Btn_SP);
  // One message for each of the three actions.
  EXPECT_EQ(messages, QList<int>({60, 60, 60}));
  EXPECT_TRUE(focused);
  EXPECT_TRUE(selected);
  EXPECT_FALSE(viewer) << "neither viewer nor details open";
  delete w;
}

TEST_F(LinePlaneDialogTest, WhatTheGraphHandsOver) {
  // Plane y = 3 (coordinate form): a parallel line at the intersection, a crossing one at the distance.
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm64"));
  Type(w, {"0", "1", "0", "3"});
  w->Rg_Form1_0->setChecked(true);
  w->Rg_Form2_0->setChecked(true);
  w->UpdateCommandStates();
  // The direction (1, 0, 2) has no y part, so it is parallel to y = 3. The scene is still 272,
  // because the button pressed decides the scene and not how the line lies.
  const Outcome parallel = Run(w->Btn_SP, {"1", "1", "1", "1", "0", "2"}, true);
  EXPECT_TRUE(parallel.viewer.opened);
  EXPECT_EQ(parallel.viewer.scene, 272);
  EXPECT_TRUE(parallel.viewer.parallel);
  EXPECT_FALSE(parallel.viewer.intersect);
  // The reverse case: (0, 1, 0) runs along the normal and crosses the plane, yet the distance
  // button gives scene 271 and no intersection is marked.
  const Outcome crossing = Run(w->Btn_Abst_G_E, {"1", "1", "1", "0", "1", "0"}, true);
  EXPECT_TRUE(crossing.viewer.opened);
  EXPECT_EQ(crossing.viewer.scene, 271);
  EXPECT_FALSE(crossing.viewer.intersect);
  EXPECT_TRUE(crossing.viewer.planeAndLineDrawn);
  EXPECT_TRUE(CubeLineEnd.Complete() && CubeLineEndCopy.Complete()) << "the line in point-direction form";
  delete w;

  // Three points whose normal (1, -1, 0) sums to 0: the clipping gets it tilted, the calculation not.
  w = OpenPlane(QStringLiteral("TForm48"));
  Type(w, {"0", "0", "0", "1", "1", "0", "0", "0", "1"});
  w->Rg_Form1_0->setChecked(true);
  w->UpdateCommandStates();
  PlaneCorners corners{};
  // The direction fits the exact normal, since (1, 1, 5)·(1, -1, 0) = 0, and the distance is |2 -
  // 0| / sqrt(2) = 1.414. A calculation with the tilted normal would find the line not parallel.
  const Outcome distance = Run(w->Btn_Abst_G_E, {"2", "0", "0", "1", "1", "5"}, true);
  EXPECT_EQ(distance.rows[0], "Distance is: d = 1.414") << "(1, 1, 5) is parallel to the exact plane";
  // The corners are read from the globals after the dialog has closed; they stay as the graph left
  // them.
  for (std::size_t i = 0; i < 4; ++i) corners[i] = {PlaneCornerX[i], PlaneCornerY[i], PlaneCornerZ[i]};
  // The two edge vectors are those obtained when the first point's x is moved by 1e-7. Their
  // product is (1, -0.9999999, 0.0000001), whose components sum to 2e-7 instead of 0.
  const PlaneCorners tilted =
      PlaneSectionCorners(Cross({1 - 0.0000001L, 1, 0}, {-0.0000001L, 0, 1}), {0, 0, 0}, CubeHalfSize);
  const PlaneCorners exact = PlaneSectionCorners({1, -1, 0}, {0, 0, 0}, CubeHalfSize);
  double offTilted = 0, offExact = 0;
  // Takes the largest deviation over the twelve coordinates. Corners are compared by index, so
  // both sections must list them in the same order as the globals.
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t k = 0; k < 3; ++k) {
      offTilted = std::max(offTilted, double(std::fabs(corners[i][k] - tilted[i][k])));
      offExact = std::max(offExact, double(std::fabs(corners[i][k] - exact[i][k])));
    }
  // Both bounds are needed: the corners must match the tilted section and also differ measurably
  // from the exact one, otherwise the test could not tell the two apart.
  EXPECT_LT(offTilted, 1e-7);
  EXPECT_GT(offExact, 1e-6);
  // The points handed over keep the typed values; the shift does not reach them.
  EXPECT_EQ(PlaneThreePoints[1], (std::array<double, 3>{1, 1, 0}));
  delete w;
}

TEST_F(LinePlaneDialogTest, TheLegendTheDetailsAndTheSheet) {
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm56"));
  std::vector<testing_support::SceneText> legend;
  ScopedModalHook hook([&](QWidget* form) {
    if (qobject_cast<TForm42*>(form)) {
      auto texts = testing_support::WatchSceneTexts();
      QImage image(600, 400, QImage::Format_RGB32);
      {
        Canvas c(&image);
        DrawLegend(c);
      }
      legend = *texts;
      // Removes the observer once the texts are copied, so later drawing is no longer recorded.
      SceneTextObserver() = {};
    }
  });
  w->UpdateCommandStates();
  w->Item(QStringLiteral("Beispiel4"))->trigger();
  // The plane's coordinate form as the plane details write it, the line and the distance; the detail
  // blocks of the details window follow.
  ASSERT_GE(legend.size(), 3u);
  EXPECT_EQ(legend[0].text, "P: 2 * X -1 * Y + 12 * Z = 73");
  EXPECT_EQ(legend[1].text, "s: P1 (-2/-14/11)  P2 (4.5/-13/10)");
  // Both points give 2x - y + 12z = 142, so the line is parallel to the plane, and d = (142 - 73)
  // / sqrt(4 + 1 + 144) = 69 / 12.207 = 5.653.
  EXPECT_EQ(legend[2].text, "d = 5.653");

  // "&Details" describes the dialog's line; the sheet of the intersection.
  Type(w, {"0", "0", "0", "0", "0", "1"});
  w->Rg_Form2_0->setChecked(true);
  QString angle;
  QHash<QString, QString> sheet;
  ScopedModalHook details([&](QWidget* form) {
    if (auto* d180 = qobject_cast<TForm180*>(form)) {
      angle = d180->ValueLabel("Lbl_Alpha")->text();
      return;
    }
    auto* d = qobject_cast<TForm52*>(form);
    if (!d) return;
    Type(d, {"1", "2", "3", "3", "4", "0"});
    // Opened before Calculate has been pressed, so the details have to take the line from the
    // fields themselves.
    d->Item("Details1")->trigger();
    ClickThroughWindow(d->Btn_Berechnen);
    // Read after the calculation, because the sheet also carries the result text.
    sheet = Sheet(d);
  });
  ClickThroughWindow(w->Btn_SP);
  // The angle between (3, 4, 0) and the x axis: acos(3 / 5) = 53.130°.
  EXPECT_EQ(angle, "53.130 °") << "the line along (3, 4, 0)";
  EXPECT_EQ(sheet.value("QRLabel21"), "Intersection point of a line in PD-form and a plane in N-form");
  EXPECT_EQ(sheet.value("QRLabel66"), "No intersection point. Straight line and plane are parallel !");
  delete w;
}

TEST_F(LinePlaneDialogTest, ANewUserIntersectsAPlaneInPointDirectionForm) {
  // The help folder is global, so it is saved here and put back at the end for the tests that
  // follow.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  PlaneWindow* w = OpenPlane(QStringLiteral("TForm47"));
  PlaneViewerSeen viewer;
  QStringList afterViewer, messages;
  QHash<QString, QString> sheet;
  int helpContext = -1;
  ScopedModalHook hook([&](QWidget* form) {
    if (auto* v = qobject_cast<TForm42*>(form)) {
      viewer = Look(v);
      return;
    }
    auto* d = qobject_cast<TForm52*>(form);
    if (!d) return;
    d->FormActivate();
    afterViewer = Rows(d);
    // Compares the left edge of the value with the caption's left edge plus the width its text
    // needs.
    EXPECT_GE(d->Lbl_SP->x(), d->Lbl_Links_SP->x() + d->Lbl_Links_SP->sizeHint().width())
        << "the point does not cover its caption";
    // Only the direction is overwritten; the point keeps the example's values, so the refusal is
    // due to the zero direction alone.
    testing_support::TypeIntoFields(QList<MaskEdit*>{d->Ed_4, d->Ed_5, d->Ed_6}, {"0", "0", "0"});
    MessageRecorder recorder;
    ClickThroughWindow(d->Btn_Berechnen);
    for (const QString& m : recorder.Texts()) messages << m.trimmed();
    QTest::keyClick(d->Ed_1, Qt::Key_F1);
    // Without a help window the context stays -1 and the comparison below fails. The window is
    // deleted while the dialog is still open, so it does not outlast the test.
    if (HelpWindow()) helpContext = HelpWindow()->CurrentContext();
    delete HelpWindow();
    sheet = Sheet(d);
  });
  w->UpdateCommandStates();
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  EXPECT_EQ(viewer.scene, 162);
  EXPECT_TRUE(viewer.planeAndLineDrawn);
  EXPECT_FALSE(viewer.parallel) << "the intersection point is drawn";
  EXPECT_EQ(viewer.markColour, TColor(0xFFFFFF)) << "the white intersection mark";
  EXPECT_EQ(LineEndPoints[0], -3);
  EXPECT_EQ(afterViewer, QStringList({"", "Intersection point IP: (-2.318/0.2727/-1.591)",
                                      "Intersection angle: 53.143 °"}));
  EXPECT_EQ(messages, QStringList({"With these input values no straight line is defined !"}));
  EXPECT_EQ(helpContext, FormHelpContext(w)) << "F1 opens the plane window's help";
  EXPECT_EQ(sheet.value("QRLabel21"), "Intersection point of a line in PD-form and a plane in PD-form");
  EXPECT_EQ(sheet.value("QRLabel11"), "r1");
  EXPECT_EQ(sheet.value("QRLabel13"), "a");
  EXPECT_EQ(sheet.value("QRLabel14"), "b");
  EXPECT_EQ(sheet.value("QRLabel22"), "Line s: ");
  SetHelpFolder(oldFolder);
  delete w;
}

// Lines against planes at the edges of what the fields take: the intersection point and the angle
// keep four significant digits (references: exact fractions, the angles with mpmath), a coordinate
// that cancels to 0 reads 0, and a parallel line's small distance keeps its digits.
TEST_F(LinePlaneDialogTest, SmallAnglesFarPointsAndCancellingCoordinates) {
  // distance chooses the button: the distance task when true, the intersection when false. The
  // same plane and line can appear once with each, and both must agree on whether the line is
  // parallel.
  struct Case {
    QStringList plane;  // a, b, c, d of the coordinate form
    QStringList line;   // point, direction
    bool distance;
    QStringList rows;
  } cases[] = {
      // t = -1/3: (2/3, 1/3, 0); asin(3/sqrt(14)) = 53.30077°.
      {{"0", "0", "1", "0"}, {"1", "1", "1", "1", "2", "3"}, false,
       {"", "Intersection point IP: (0.6667/0.3333/0.000)", "Intersection angle: 53.301 °"}},
      // Nearly parallel: asin(0.001/|d|) = 5.7295780E-7°, t = -1.
      {{"0", "1", "0", "0"}, {"0", "0.001", "0", "99999.999", "0.001", "0"}, false,
       {"", "Intersection point IP: (-99999.999/0.000/0.000)", "Intersection angle: 5.73E-7 °"}},
      // Far out, 0.001 along: t = 1.
      {{"1", "0", "0", "99999.001"}, {"99999", "0", "0", "0.001", "0.001", "0"}, false,
       {"", "Intersection point IP: (99999.001/0.001/0.000)", "Intersection angle: 45.000 °"}},
      // Small coefficients: 0.001 x + 0.001 y = 0.001 is x + y = 1.
      {{"0.001", "0.001", "0", "0.001"}, {"0", "0", "0", "1", "0", "0"}, false,
       {"", "Intersection point IP: (1.000/0.000/0.000)", "Intersection angle: 45.000 °"}},
      // t = 1/0.007: x = 99999.999/0.007 = 14285714.142857 shows the two decimals its ten digits reach
      // (was 14285714.140); asin(0.007/|d|) = 4.01070E-6°.
      {{"0", "0", "1", "1"}, {"0", "0", "0", "99999.999", "0", "0.007"}, false,
       {"", "Intersection point IP: (14285714.14/0.000/1.000)", "Intersection angle: 4.011E-6 °"}},
      // A parallel line 0.001 above the plane z = 99999.001.
      {{"0", "0", "1", "99999.001"}, {"5", "5", "99999", "1", "0", "0"}, true, {"Distance is: d = 0.001", "", ""}},
      // A parallel line 0.0005 from the plane x + y = 0.001, which the three decimals would cut to 0.000 or 0.001.
      {{"1", "1", "0", "0.001"}, {"0", "0", "0", "1", "-1", "0"}, true, {"Distance is: d = 0.0007071", "", ""}},
      // n·d = 0.001·999999.998 − 999999.999·0.001 = −0.000001 (fractions): the line meets the plane, at
      // 5.729578E-17° (mpmath); it was called parallel at the distance 0.
      {{"0.001", "999999.999", "0", "0"}, {"0", "0", "7", "999999.998", "-0.001", "0"}, false,
       {"", "Intersection point IP: (0.000/0.000/7.000)", "Intersection angle: 5.73E-17 °"}},
      {{"0.001", "999999.999", "0", "0"}, {"0", "0", "7", "999999.998", "-0.001", "0"}, true,
       {"Straight line and plane are not parallel !", "", ""}},
  };
  // A new window for each case keeps fields and results of the previous one out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane.join(' ').toStdString() + " | " + c.line.join(' ').toStdString());
    PlaneWindow* w = OpenPlane(QStringLiteral("TForm64"));
    Type(w, c.plane);
    w->Rg_Form1_0->setChecked(true);
    w->Rg_Form2_0->setChecked(true);
    w->UpdateCommandStates();
    EXPECT_EQ(Run(c.distance ? w->Btn_Abst_G_E : w->Btn_SP, c.line).rows, c.rows);
    delete w;
  }
}

// The normal form at the largest numbers its fields take: n = (999999.999; 999999.998; 0) and the
// direction (999999.997; -999999.998; 0) give n·d = -0.000001 exactly (fractions), so the line meets
// the plane, in (0; 0; 5) at atan(1E-6/|n × d|) = 2.864789E-17° (mpmath); it was called parallel, lying
// in the plane ("d = 0.000"). A line 0.001 above a plane far out is parallel at that distance, and one
// rising 0.001 a unit meets it in (0; 2; 99999) (the x was -3.842E-9).
TEST_F(LinePlaneDialogTest, TypedNormalsAreParallelOnlyWhenExactlySo) {
  // For the first normal, each product in n·d is close to 1E12, where neighbouring doubles lie
  // about 1.2E-4 apart, so a plain double sum cannot resolve the -0.000001. In the last case t =
  // -1 leads from (1, 2, 99999.001) to (0, 2, 99999), at the angle atan(0.001).
  struct Case {
    QStringList plane;  // r1, n of the normal form
    QStringList line;   // point, direction
    bool distance;
    QStringList rows;
  } cases[] = {
      {{"0", "0", "0", "999999.999", "999999.998", "0"}, {"0", "0", "5", "999999.997", "-999999.998", "0"}, false,
       {"", "Intersection point IP: (0.000/0.000/5.000)", "Intersection angle: 2.865E-17 °"}},
      {{"0", "0", "0", "999999.999", "999999.998", "0"}, {"0", "0", "5", "999999.997", "-999999.998", "0"}, true,
       {"Straight line and plane are not parallel !", "", ""}},
      {{"5", "5", "99999", "0", "0", "1"}, {"1", "2", "99999.001", "1", "0", "0"}, true, {"Distance is: d = 0.001", "", ""}},
      {{"5", "5", "99999", "0", "0", "1"}, {"1", "2", "99999.001", "1", "0", "0.001"}, false,
       {"", "Intersection point IP: (0.000/2.000/99999.000)", "Intersection angle: 0.0573 °"}},  // 0.0572957604°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane.join(' ').toStdString() + " | " + c.line.join(' ').toStdString());
    PlaneWindow* w = OpenPlane(QStringLiteral("TForm56"));
    Type(w, c.plane);
    w->Rg_Form1_0->setChecked(true);
    w->Rg_Form2_0->setChecked(true);
    w->UpdateCommandStates();
    // The extreme pair runs through both buttons, so the point and the "not parallel" text are
    // checked against the same input.
    EXPECT_EQ(Run(c.distance ? w->Btn_Abst_G_E : w->Btn_SP, c.line).rows, c.rows);
    delete w;
  }
}

}  // namespace
}  // namespace kv
