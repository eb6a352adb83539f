/*
 * Drives the demonstration panels beside a construction window with mouse and key events, then
 * compares the panel's labels, the shared demonstration points and the text the figure writes. The
 * fixture installs the demonstrations and their commands and hooks the text observer, which feeds
 * lines_ and repaints_. Each test opens a topic through RunConstruction and does its work in the
 * callback, which ends by closing the construction window. Checks on figure text need
 * ShowGraphText on and a redraw after that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "demos/blocks/motion_demo.h"
#include "demos/blocks/motion_maps.h"
#include "demos/blocks/vector_demos.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_points.h"
#include "demos/dialogs/twelve_points_dialog.h"
#include "demos/panels/plane_motions_panel.h"
#include "demos/panels/vector_panels.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/painter_checks.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class MotionWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    DemoTextObserver() = [this](int x, int, const QString& text) {
      // Texts at other x positions, such as labels inside the figure, are dropped, so Line()
      // searches this one column only.
      if (x != 20) return;
      lines_ << text;
      // The heading stands for one drawing of the figure, so the counter tells how often an action
      // redrew it.
      if (text == QLatin1StringView("Points:")) ++repaints_;
    };
  }
  void TearDown() override {
    // The observer captured this, so it is emptied while the fixture still exists; a later drawing
    // would otherwise append to a destroyed list.
    DemoTextObserver() = {};
    UnregisterDemonstrationCommands();
    ConstructionWindowFixture::TearDown();
  }
  // Searches backwards because lines_ grows with every redraw: the newest matching row wins. A row
  // that is no longer drawn is still found from an earlier drawing unless lines_ was cleared. The
  // result is a null string if nothing matches.
  QString Line(const QString& head) const {
    for (qsizetype k = lines_.size() - 1; k >= 0; --k)
      if (lines_[k].startsWith(head)) return lines_[k];
    return {};
  }
  // For a move, Qt expects NoButton as the causing button while the held ones go in buttons.
  // sendEvent delivers at once, so the effects can be checked right after the call.
  static void Send(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  // Takes demonstration point k with the mouse and moves it by `by` pixels.
  static void DragPoint(TForm2& f, int k, QPoint by) {
    // The stored pixels and the mouse positions differ by kMouseOffsetX in x, so the press needs
    // the offset to hit the point.
    const QPoint from = DemoPointPixels[size_t(k)] + QPoint(kMouseOffsetX, 0);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A failed ASSERT leaves only this helper, not the calling test; the checks after the call
    // still run.
    ASSERT_EQ(GrabbedDemoPoint, k);
    // Two moves with the button down, first halfway and then the full distance: for (40, -20) the
    // first goes to (20, -10).
    Send(f.Pb_PaintBox1, QEvent::MouseMove, from + by / 2, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, from + by, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
  }
  // Aims near the left edge at half height, where a check box or radio button has its indicator,
  // so that the hit does not depend on the length of the caption.
  static void Click(QAbstractButton* button) { ClickThroughWindow(button, QPoint(6, button->height() / 2)); }
  static void ExpectHelpPage(int context, const char* title) {
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_TRUE(HelpWindow()->Browser()->toPlainText().contains(QString::fromUtf8(title))) << title;
    // Removing the window here means that a later call can only pass if F1 opened the help again.
    delete HelpWindow();
  }
  // Returns a copy, so a value kept by a test stays as it was when the point moves later.
  static QPointF Point(int k) { return {DemoPointX[size_t(k)], DemoPointY[size_t(k)]}; }

  QStringList lines_;
  int repaints_ = 0;
};

TEST_F(MotionWindowTest, PanelSteersTheFigureAndKeepsDraggedPoints) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  ShowGraphText = 1;
  ASSERT_TRUE(CommandAvailable("BewegungeninderEbene1Click"));
  int pointDialogs = 0;
  QDialog* first = nullptr;
  RunConstruction("BewegungeninderEbene1Click", "", [&](TForm2& f) {
    ASSERT_TRUE(Form320);
    EXPECT_TRUE(Form320->isVisible());
    EXPECT_EQ(Form320->parentWidget(), &f);
    EXPECT_TRUE(Form320->Rb_Drehstreckung->isChecked());
    EXPECT_EQ(Form320->Rb_Drehstreckung->text(), "Similarity transform.");
    EXPECT_EQ(Form320->Label1->text(), "90 °");
    EXPECT_EQ(Form320->Label4->text(), FixedLabel(1.5, 2, 10));
    EXPECT_FALSE(Form320->Scr_Streck->isVisible());
    ShowGraphText = 1;
    // Two clicks leave the box as it was, but they make the figure redraw with texts on, which
    // puts the rows into lines_.
    Click(Form320->Chb_Hilfslinien);
    Click(Form320->Chb_Hilfslinien);
    EXPECT_EQ(Line("RP ("), "RP (0" + QString(QLatin1Char(DecimalSeparator())) + "000 / 0" +
                                 QString(QLatin1Char(DecimalSeparator())) + "000)");

    // A vertex dragged, then the angle changed: the vertex stays where it was put.
    Click(Form320->Rb_Drehung);
    ASSERT_EQ(DemoPointCount, 4);
    DragPoint(f, 2, QPoint(40, -20));
    const QPointF dragged = Point(2);
    // Proves that the drag had an effect; otherwise the comparison after the angle change would
    // hold for an unmoved point too.
    EXPECT_NE(dragged, QPointF(2, 6));
    Form320->Scr_Winkel->setValue(180);
    EXPECT_EQ(Form320->Label1->text(), "180 °");
    EXPECT_EQ(Point(2), dragged);
    // With three vertices P4 is the image of the dragged one. A half turn about RP (0 / 0) takes
    // (x, y) to (-x, -y), so the expected label needs only the signs changed.
    EXPECT_EQ(Line("P4 ("), PointCoordinateLabel("P4", -dragged.x(), -dragged.y()));

    // A change of the count or the kind puts the points back; a kind redraws once.
    Form320->Spin_Anzahl->setValue(4);
    EXPECT_EQ(DemoPointCount, 5);
    EXPECT_EQ(Point(2), QPointF(2, 6));
    DragPoint(f, 2, QPoint(40, -20));
    repaints_ = 0;
    Click(Form320->Rb_Verschiebung);
    EXPECT_EQ(repaints_, 1);
    // Four vertices remain, but the translation has no centre point: the count falls from 5 to 4
    // and the vertex (2, 6) moves from index 2 to index 1.
    EXPECT_EQ(DemoPointCount, 4);
    EXPECT_EQ(Point(1), QPointF(2, 6));
    EXPECT_EQ(Form320->Label5->text(), "Translation X:");
    repaints_ = 0;
    Form320->Spin_Anzahl->setValue(10);
    Click(Form320->Rb_Parallelstreckung);
    EXPECT_EQ(repaints_, 2) << "the count, then the kind";
    // This kind lowers the count from 10 to 7, and the change of the spin box must not cause a
    // third repaint.
    EXPECT_EQ(Form320->Spin_Anzahl->value(), 7);
    EXPECT_EQ(DemoPointCount, 11);

    // The line reflection: IP2 dragged turns the mirror line and the image.
    Click(Form320->Rb_Geradenspiegelung);
    EXPECT_FALSE(Form320->Scr_Winkel->isVisible());
    const QString before = Line("P8 (");
    DragPoint(f, 2, QPoint(60, 0));
    EXPECT_NE(Line("P8 ("), before);
    // Points 1 and 2 span the mirror line and the vertices begin at 3. With seven vertices P8 is
    // the image of the first, so it is computed again here from the dragged line.
    const QPointF l1 = Point(1), l2 = Point(2), p = Point(3);
    EXPECT_EQ(Line("P8 ("), PointCoordinateLabel("P8", StoredLineCoordX(p.x(), p.y(), l1, l2),
                                                  StoredLineCoordY(p.x(), p.y(), l1, l2)));

    // "&Points" opens the twelve-row dialog, the same one each time.
    ASSERT_TRUE(Form320->bsSkinSpeedButton1->isEnabled());
    ClickThroughWindow(Form320->bsSkinSpeedButton1);
    ClickThroughWindow(Form320->bsSkinSpeedButton1);

    QTest::keyClick(Form320->windowHandle(), Qt::Key_F1);
    ExpectHelpPage(30030, "Motions in the plane");
    QTest::keyClick(Form320->windowHandle(), Qt::Key_Escape);
    // Runs pending deferred deletions now, so that a panel released that way is gone before
    // Form320 is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form320);
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_TRUE(f.isVisible());
    f.close();
  }, [&](QWidget* w) {
    // This callback receives other windows as well, so anything but the point dialog is passed
    // over. The first dialog's address is kept to show that the second click brings up the same
    // object.
    auto* dialog = dynamic_cast<TForm327*>(w);
    if (!dialog) return;
    if (!first) first = dialog;
    EXPECT_EQ(dialog, first);
    ++pointDialogs;
    dialog->close();
  });
  // The checks in the callback prove nothing if it never runs; the count shows that both clicks
  // reached it.
  EXPECT_EQ(pointDialogs, 2);
}

TEST_F(MotionWindowTest, VectorDemonstrationsOpenFromTheirMenuItems) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  struct Case {
    const char* handler;
    const char* windowClass;
    int help;
    const char* page;
    // Start of a row that has to appear in the value column.
    const char* line;
  };
  const Case cases[] = {
      {"VektoriellesTeilverhltnis1Click", "TForm270", 30055, "Vectorial relation", "Ratio"},
      {"VektoradditioninderEbene1Click", "TForm330", 30065, "Vector addition in the plane", "Angle resultant"},
      {"Resultierende1Click", "TForm351", 30067, "Resultant", "Abs. value of resultant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    ASSERT_TRUE(CommandAvailable(c.handler));
    // lines_ lives across the whole loop, and a row left from the previous topic could otherwise
    // satisfy the check.
    lines_.clear();
    RunConstruction(c.handler, "", [&](TForm2& f) {
      QWidget* panel = PanelForm(c.windowClass);
      ASSERT_TRUE(panel);
      EXPECT_TRUE(panel->isVisible());
      ShowGraphText = 1;
      // The toggle forces a redraw after the texts were switched on.
      Click(panel->findChild<QCheckBox*>("Chb_Koord"));
      EXPECT_FALSE(Line(c.line).isEmpty());
      if (c.page) {
        QTest::keyClick(panel->windowHandle(), Qt::Key_F1);
        ExpectHelpPage(c.help, c.page);
      }
      f.close();
    });
  }
}

TEST_F(MotionWindowTest, RelationShowsAnInfiniteRatioWithTOnB) {
  RunConstruction("VektoriellesTeilverhltnis1Click", "", [&](TForm2& f) {
    ASSERT_TRUE(Form270);
    ShowGraphText = 1;
    ASSERT_EQ(DemoPointCount, 4);
    // B taken first, then T put on B's pixel: both come from the same pixel.
    DragPoint(f, 3, QPoint(-20, 0));
    // Measured only after B has moved, because the first drag changes B's stored pixel.
    const int by = DemoPointPixels[3].x() - DemoPointPixels[2].x();
    DragPoint(f, 2, QPoint(by, 0));
    EXPECT_NEAR(DemoPointX[2], DemoPointX[3], 0.001);
    EXPECT_EQ(DemoPointY[2], 0) << "T stays on the axis";
    // With T on B the segment TB has length zero, so words stand in place of a quotient. The
    // comparison is exact and includes the trailing blank.
    EXPECT_EQ(Line("Ratio"), "Ratio infinitely ");
    f.close();
  });
}

}  // namespace
}  // namespace kv
