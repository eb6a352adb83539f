// Dragging objects in the graph window with the mouse, as a user does: grips, the object trap range and
// the question on closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/object_modules.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

// Sends mouse events to the shown graph window of a construction and checks the world coordinates
// the objects end up with. OpenFirstExample runs a test's lambda while the window is up. Press
// positions come from the grip pixels in the object records, pass through Drag as box coordinates,
// and the outcome is read back from the same records. Records, ObjectList and scale are
// program-wide state, so a grip pixel must be fetched after the last move or refresh that changed
// it. One test drags single grips; the other marks a range first, moves the group and closes the
// window.
class ObjectDragWindowTest : public testing_support::ConstructionWindowFixture {
 protected:

  // "Construction with objects > Example 1", with `during` run while the window is shown.
  static void OpenFirstExample(const std::function<void(TForm2&)>& during) {
    RunConstruction("Beispiel11Click", "Beispiel11", during);
  }

  // sendEvent returns after the handler has run, so the caller can check results at once. A move
  // names no causing button, as Qt expects, and `buttons` is the state after the event: left while
  // dragging, none on release.
  static void Send(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  // Presses the left button at `from`, moves in two steps to `to` and lets go there.
  static void Drag(TForm2& window, QPoint from, QPoint to) {
    QWidget* box = window.Pb_PaintBox1;
    Send(box, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Send(box, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Send(box, QEvent::MouseMove, to, Qt::LeftButton);
    Send(box, QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  // Where the mouse presses a grip: its pixel, 45 pixels further right.
  static QPoint At(QPoint gripPixel) { return gripPixel + QPoint(45, 0); }
  static QPoint CentreOf(Kind kind, qint32 index) {
    return At(Capabilities(kind).grips.centre.pixel.Get(Objects(kind)[size_t(index)], 0));
  }
  // What `grip` selects depends on the kind: 0 is a circle's right grip or a rectangle's right
  // side, 1 a line's second end.
  static QPoint OuterOf(Kind kind, qint32 index, int grip) {
    return At(Capabilities(kind).grips.outer.pixel.Get(Objects(kind)[size_t(index)], grip));
  }

  // A line and a rectangle as their dialogs leave them.
  static void AddLineAndRectangle() {
    namespace G = dragf::Gerade;
    namespace R = dragf::Rechteck;
    // The test reads index 0 and the list gets the name GSE-0, so this helper needs a construction
    // without lines or rectangles and can run once.
    ObjectRecord& line = Objects(Kind::GSE)[size_t(Store(Kind::GSE).Append())];
    line.SetByteAt(5, 2);
    const double lx[2] = {-5, -4}, ly[2] = {2, 3};
    for (int i = 0; i < 2; ++i) {
      line.Set(G::GripX, lx[i], i);
      line.Set(G::GripY, ly[i], i);
    }
    ObjectList << QStringLiteral("GSE-0");
    ObjectRecord& rect = Objects(Kind::REC)[size_t(Store(Kind::REC).Append())];
    rect.SetByteAt(5, 2);
    rect.Set(R::RectX1, 3.5);
    rect.Set(R::RectY1, -3.5);
    rect.Set(R::RectX2, 4.5);
    rect.Set(R::RectY2, -2.5);
    // Corners 0 and 1 are diagonal opposites. 1 and 2 share the right edge at x 4.5, 0 and 3 the
    // left edge at 3.5; the checks after the side drag rely on this order.
    const double cx[4] = {3.5, 4.5, 4.5, 3.5}, cy[4] = {-3.5, -2.5, -3.5, -2.5};
    for (int i = 0; i < 4; ++i) {
      rect.Set(R::CornerX, cx[i], i);
      rect.Set(R::CornerY, cy[i], i);
    }
    rect.Set(R::CentreGripX, 4.0);
    rect.Set(R::CentreGripY, -3.0);
    ObjectList << QStringLiteral("REC-0");
    // So far just world coordinates are set; this derives the grip pixels from which the drags
    // start.
    RefreshAllGrips();
  }
};

TEST_F(ObjectDragWindowTest, CircleLineAndRectangleFollowTheMouse) {
  MessageRecorder messages(MrNo);
  OpenFirstExample([&](TForm2& window) {
    // A failing ASSERT leaves the lambda, not the test body.
    ASSERT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    namespace K = dragf::Kreis;
    ObjectRecord& incircle = Objects(Kind::KRE)[1];
    const double cx = incircle.Get(K::CentreX), cy = incircle.Get(K::CentreY), r = incircle.Get(K::Radius);
    // The centre, 30 pixels right and 20 up.
    const QPoint centre = CentreOf(Kind::KRE, 1);
    // Pixel y grows downwards and world y upwards, so -20 pixels must raise CentreY by 20 *
    // ScaleY.
    const QPoint to = centre + QPoint(30, -20);
    Drag(window, centre, to);
    EXPECT_NEAR(incircle.Get(K::CentreX), MouseWorldX(to.x()), 1e-9);
    EXPECT_NEAR(incircle.Get(K::CentreY), MouseWorldY(to.y()), 1e-9);
    // The centre goes to the mouse's world position, and the press pixel is a rounded form of the
    // old centre, so the shift matches 30 pixels to within one pixel.
    EXPECT_NEAR(incircle.Get(K::CentreX), cx + 30 * ScaleX, ScaleX);
    EXPECT_NEAR(incircle.Get(K::CentreY), cy + 20 * ScaleY, ScaleY);
    EXPECT_DOUBLE_EQ(incircle.Get(K::Radius), r);
    // The right grip, 15 pixels further out.
    const QPoint right = OuterOf(Kind::KRE, 1, 0);
    Drag(window, right, right + QPoint(15, 0));
    // The radius becomes the x distance from centre to mouse, while the centre stays where the
    // first drag put it.
    EXPECT_NEAR(incircle.Get(K::Radius), MouseWorldX(right.x() + 15) - incircle.Get(K::CentreX), 1e-9);
    EXPECT_NEAR(incircle.Get(K::Radius), r + 15 * ScaleX, ScaleX);
    EXPECT_NEAR(incircle.Get(K::CentreX), MouseWorldX(to.x()), 1e-9);

    AddLineAndRectangle();
    const QPoint lineEnd = OuterOf(Kind::GSE, 0, 1);
    Drag(window, lineEnd, lineEnd + QPoint(10, 10));
    EXPECT_NEAR(Objects(Kind::GSE)[0].Get(dragf::Gerade::GripX, 1), MouseWorldX(lineEnd.x() + 10), 1e-9);
    EXPECT_NEAR(Objects(Kind::GSE)[0].Get(dragf::Gerade::GripY, 1), MouseWorldY(lineEnd.y() + 10), 1e-9);
    EXPECT_NEAR(Objects(Kind::GSE)[0].Get(TGerade::X2), MouseWorldX(lineEnd.x() + 10), 1e-9);
    EXPECT_DOUBLE_EQ(Objects(Kind::GSE)[0].Get(dragf::Gerade::GripX, 0), -5);
    const QPoint side = OuterOf(Kind::REC, 0, 0);
    // Moving the right side carries corners 1 and 2 along; corner 0 on the left edge keeps 3.5.
    Drag(window, side, side + QPoint(20, 0));
    const ObjectRecord& rect = Objects(Kind::REC)[0];
    EXPECT_NEAR(rect.Get(dragf::Rechteck::CornerX, 1), MouseWorldX(side.x() + 20), 1e-9);
    EXPECT_NEAR(rect.Get(dragf::Rechteck::CornerX, 2), MouseWorldX(side.x() + 20), 1e-9);
    EXPECT_DOUBLE_EQ(rect.Get(dragf::Rechteck::CornerX, 0), 3.5);
    EXPECT_NEAR(rect.Get(dragf::Rechteck::RectX2), MouseWorldX(side.x() + 20), 1e-9);  // the picture took it over
  });
}

TEST_F(ObjectDragWindowTest, TrapRangeMovesTheMarkedObjectsTogetherAndClosingAsks) {
  MessageRecorder messages(MrNo);
  OpenFirstExample([&](TForm2& window) {
    ASSERT_EQ(ObjectList.size(), 3);
    QAction* trap = window.Item("M_Objektfangbereich");
    ASSERT_TRUE(trap->isEnabled());
    trap->trigger();
    // A rectangle around the whole construction, drawn from a corner of the picture where no grip is.
    const QPoint corner(45 + 4, 5 + 4);
    const QPoint opposite(45 + window.Pb_PaintBox2->width() - 4, window.Pb_PaintBox2->height() - 4);
    // With the trap armed by the trigger above, this drag draws the range, and its release marks
    // what lies inside.
    Drag(window, corner, opposite);
    for (Kind kind : {Kind::DRE, Kind::KRE})
      for (qint32 i = 0; i <= High(kind); ++i) EXPECT_TRUE(IsMarked(Objects(kind)[size_t(i)])) << int(kind) << i;
    EXPECT_EQ(trap->text(), QStringLiteral("Object snap - Dismantle range"));

    namespace K = dragf::Kreis;
    namespace T = dragf::Dreieck;
    const double circleX = Objects(Kind::KRE)[0].Get(K::CentreX), incircleX = Objects(Kind::KRE)[1].Get(K::CentreX);
    const double vertexX = Objects(Kind::DRE)[0].Get(T::VertexX1);
    const QPoint centre = CentreOf(Kind::KRE, 0);
    Drag(window, centre, centre + QPoint(40, 0));
    // A marked group is shifted by the mouse's travel instead of being set to its position, so the
    // result is exact and 1e-9 suffices, unlike the one pixel allowed for the single circle.
    const double dx = 40 * ScaleX;
    EXPECT_NEAR(Objects(Kind::KRE)[0].Get(K::CentreX), circleX + dx, 1e-9);
    EXPECT_NEAR(Objects(Kind::KRE)[1].Get(K::CentreX), incircleX + dx, 1e-9);
    EXPECT_NEAR(Objects(Kind::DRE)[0].Get(T::VertexX1), vertexX + dx, 1e-9);
    // The release ended the range.
    EXPECT_FALSE(IsMarked(Objects(Kind::KRE)[1]));
    EXPECT_EQ(trap->text(), QStringLiteral("Object snap - Mark range"));
    window.close();
  });
  // The recorder lives outside the lambda, so it still holds the indices of messages raised while
  // the window closed.
  EXPECT_TRUE(messages.Indices().contains(225));
}

}  // namespace
}  // namespace kv
