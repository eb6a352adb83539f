// The object trap: its states and texts, the range it marks, and the operation form button.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/mouse/object_trap.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

namespace P = dragf::Punkt;

// Drives the object trap without real mouse input: the rubber band globals are set directly,
// commands run by name, and a release is a call to FinishGripDrag. A table checks state, captions,
// enabled items and marks after one event from a given starting state, and further tests cover
// command sequences and the geometry of the range. The last test checks where the operation form
// button places the toolbox. Form2, the trap flags and the object stores are globals shared by
// these steps, so the table and the geometry loops reset what they use before each case.
class ObjectTrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallObjectKinds();
    InstallObjectTrapCommands();
    ViewXL = -10;
    ViewYO = 10;
    // At 0.1 units per pixel the 200 pixel picture spans -10 to 10 both ways. With its corner at
    // (45, 5), world (1, 1) lies at mouse pixel (155, 95), which MX and MY compute.
    ScaleX = ScaleY = 0.1;
    OriginX = 100;
    OriginY = 100;
    ScreenOffsetY = 5;
    PaintBox2Rect = QRect(45, 5, 200, 200);
    Form2 = new TForm2;
  }
  void TearDown() override { delete Form2.data(); }

  static int MX(double x) { return int(std::lround(45 + (x + 10) * 10)); }
  static int MY(double y) { return int(std::lround(105 - y * 10)); }
  // Takes world coordinates, with the first pair as the start of the drag and the second as its
  // end. Band(0, 2, 2, 0) gives pixels (145, 85) to (165, 105).
  static void Band(double x1, double y1, double x2, double y2) {
    RubberBandX1 = MX(x1);
    RubberBandY1 = MY(y1);
    RubberBandX2 = MX(x2);
    RubberBandY2 = MY(y2);
  }
  static ObjectRecord& Point(double x, double y) {
    const qint32 i = Store(Kind::PKT).Append();
    ObjectRecord& r = Objects(Kind::PKT)[size_t(i)];
    PlaceWorld(r, P::GripX, P::GripY, P::GripPixels, 0, x, y);
    return r;
  }
  static int MarkedPoints() {
    int n = 0;
    for (qint32 i = 0; i <= High(Kind::PKT); ++i) n += IsMarked(Objects(Kind::PKT)[size_t(i)]) ? 1 : 0;
    return n;
  }
  static QString Caption(const char* item) { return Form2->Item(QLatin1StringView(item))->text(); }
  static bool Enabled(const char* item) { return Form2->Item(QLatin1StringView(item))->isEnabled(); }
  static QToolButton* TrapButton() { return Form2->Button("Btn_Fang"); }
};

enum class Event { RangeCommand, SingleToggle, Release };

void RunTrapEvent(Event e) {
  switch (e) {
    case Event::RangeCommand: RunGraphCommand("M_ObjektfangbereichClick", nullptr); break;
    case Event::SingleToggle: RunGraphCommand("M_Objektfang2Click", nullptr); break;
    // The release takes place at the band's second corner, so Band must have been called before
    // this event.
    case Event::Release: FinishGripDrag(Qt::LeftButton, RubberBandX2, RubberBandY2); break;
  }
}

TEST_F(ObjectTrapTest, StatesEventsAndTexts) {
  struct Row {
    const char* what;
    std::vector<Event> before;  // from the form's start
    Event event;
    TrapState next;
    const char* rangeCaption;  // M_Objektfangbereich and P_Objektfangbereich
    const char* trapHint;      // Btn_Fang
    const char* singleCaption;  // M_Objektfang2
    bool rangeEnabled, singleEnabled;
    int marked;  // of the inside point and one outside that was marked before
  };
  // The form starts with "Object trap" wording, while the trap's own updates write "Object snap".
  // The rows can therefore tell a caption that was left alone from one that was rewritten: arming
  // keeps this text, a release replaces it.
  const char* form = "Object trap - Mark range";
  const char* mark = "Object snap - Mark range";
  const char* dismantle = "Object snap - Dismantle range";
  const char* singleOff = "Turn off single object snap";
  const char* singleFormText = "Turn on single object trap";
  // Read `marked` as follows: 0 means the event cleared the marks, 1 that just the outside point
  // is still marked, 2 that the inside point was marked in addition. The range command is disabled
  // while the single trap is on, and the single trap while a range is marked.
  const Row rows[] = {
      {"Idle, range command", {}, Event::RangeCommand, TrapState::Armed, form, form, singleFormText, true, true, 1},
      {"Idle, single on", {}, Event::SingleToggle, TrapState::Single, form, singleOff, singleOff, false, true, 1},
      {"Idle, release", {}, Event::Release, TrapState::Idle, mark, mark, singleFormText, true, true, 1},
      {"Armed, release", {Event::RangeCommand}, Event::Release, TrapState::Marked, dismantle, dismantle,
       singleFormText, true, false, 2},
      {"Armed, command again", {Event::RangeCommand}, Event::RangeCommand, TrapState::Armed, form, form,
       singleFormText, true, true, 1},
      {"Marked, command", {Event::RangeCommand, Event::Release}, Event::RangeCommand, TrapState::Idle, mark, mark,
       singleFormText, true, true, 0},
      {"Marked, release", {Event::RangeCommand, Event::Release}, Event::Release, TrapState::Idle, mark, mark,
       singleFormText, true, true, 0},
      {"Single, release", {Event::SingleToggle}, Event::Release, TrapState::Single, mark, mark, singleOff, false, true,
       2},
      {"Single, single off", {Event::SingleToggle}, Event::SingleToggle, TrapState::Idle, mark, mark,
       "Turn on single object snap", true, true, 0},
  };
  for (const Row& row : rows) {
    // A new form per row brings back the starting captions. TearDown deletes the last one.
    delete Form2.data();
    Form2 = new TForm2;
    ResetObjectState();
    RangeTrapActive = TrapRangeMarked = SingleObjectTrap = 0;
    Point(1, 1);
    Band(0, 2, 2, 0);
    for (Event e : row.before) RunTrapEvent(e);
    // Added after the `before` events, so that those cannot clear its mark and the count shows
    // what the row's own event does.
    SetMarked(Point(5, 5), true);  // marked before the event, outside the band
    RunTrapEvent(row.event);
    EXPECT_EQ(CurrentTrapState(), row.next) << row.what;
    EXPECT_EQ(Caption("M_Objektfangbereich"), QString::fromUtf8(row.rangeCaption)) << row.what;
    EXPECT_EQ(Caption("P_Objektfangbereich"), QString::fromUtf8(row.rangeCaption)) << row.what;
    EXPECT_EQ(TrapButton()->toolTip(), QString::fromUtf8(row.trapHint)) << row.what;
    EXPECT_EQ(Caption("M_Objektfang2"), QString::fromUtf8(row.singleCaption)) << row.what;
    EXPECT_EQ(Enabled("M_Objektfangbereich"), row.rangeEnabled) << row.what;
    EXPECT_EQ(TrapButton()->isEnabled(), row.rangeEnabled) << row.what;
    EXPECT_EQ(Enabled("M_Objektfang2"), row.singleEnabled) << row.what;
    EXPECT_EQ(Enabled("P_Objektfang2"), row.singleEnabled) << row.what;
    EXPECT_EQ(MarkedPoints(), row.marked) << row.what;
  }
}

TEST_F(ObjectTrapTest, CommandsInARow) {
  Point(1, 1);
  Band(0, 2, 2, 0);
  // Single trap on and off without a release: nothing marked, the range command reads "Mark range".
  RunTrapEvent(Event::SingleToggle);
  // Switching the single trap off clears marks, but without a release there was nothing to clear.
  RunTrapEvent(Event::SingleToggle);
  EXPECT_EQ(MarkedPoints(), 0);
  EXPECT_EQ(Caption("M_Objektfangbereich"), QStringLiteral("Object snap - Mark range"));
  // The range command twice, then one release marks once; dismantling clears at once.
  RunTrapEvent(Event::RangeCommand);
  // A second range command leaves the trap armed; it does not switch it off.
  RunTrapEvent(Event::RangeCommand);
  RunTrapEvent(Event::Release);
  EXPECT_EQ(MarkedPoints(), 1);
  EXPECT_FALSE(Enabled("P_Objektfang2"));
  RunGraphCommand("P_ObjektfangbereichClick", nullptr);
  EXPECT_EQ(MarkedPoints(), 0);
  EXPECT_TRUE(Enabled("P_Objektfang2"));
  EXPECT_EQ(CurrentTrapState(), TrapState::Idle);
}

TEST_F(ObjectTrapTest, TheRangeMarksWhatItCoversWhicheverWayItWasDrawn) {
  namespace R = dragf::Rechteck;
  namespace L = dragf;
  struct Case {
    const char* what;
    Kind kind;
    double x, y;  // the one tested point that is set
    bool hidden;
    bool marked;
  };
  const Case cases[] = {
      {"point inside", Kind::PKT, 1, 1, false, true},
      {"point on the border", Kind::PKT, 2, 0, false, true},
      {"point outside", Kind::PKT, 2.5, 1, false, false},
      {"hidden point", Kind::PKT, 1, 1, true, true},
      {"horizontal line at height 1, grip at x 1", Kind::GHE, 1, 1, false, true},
      {"rectangle corner", Kind::REC, 1, 1, false, true},
      {"last segment end of a line series", Kind::LFO, 1, 1, false, true},
  };
  // Drawn rightwards and down, leftwards and up, and leftwards and down.
  const double bands[3][4] = {{0, 2, 2, 0}, {2, 0, 0, 2}, {2, 2, 0, 0}};
  // The three bands cover the same square from 0 to 2 with different start corners, so the marking
  // has to order the coordinates itself. The border point (2, 0) is a corner of that square and
  // counts as inside; x 2.5 is 5 pixels beyond it.
  for (const auto& band : bands) {
    for (const Case& c : cases) {
      ResetObjectState();
      const qint32 i = Store(c.kind).Append();
      ObjectRecord& r = Objects(c.kind)[size_t(i)];
      // Everything else of the object lies far outside.
      switch (c.kind) {
        case Kind::PKT: PlaceWorld(r, P::GripX, P::GripY, P::GripPixels, 0, c.x, c.y); break;
        case Kind::GHE:
          // For this kind the height goes into GripX and the x position into GripY.
          r.Set(dragf::Gerade::GripX, c.y, 0);
          r.Set(dragf::Gerade::GripY, c.x, 0);
          break;
        case Kind::REC:
          // With the other three corners at 8, the object can be marked through corner 3 alone,
          // which shows that one corner in the range is enough.
          for (int k = 0; k < 4; ++k) {
            r.Set(R::CornerX, 8.0, k);
            r.Set(R::CornerY, 8.0, k);
          }
          r.Set(R::CornerX, c.x, 3);
          r.Set(R::CornerY, c.y, 3);
          r.Set(R::CentreGripX, 1.0);  // the centre grip does not count
          break;
        // Other kinds are filled as a line series, so a case for a new kind needs its own branch.
        // `last` is an index: 2 means three segments, and just the end of the third lies in the
        // range, so a search that stops one short misses it.
        default: {
          const L::SegmentListFields& f = L::kLinienfolge;
          r.Set(f.last, 2);
          for (int k = 0; k < 3; ++k) {
            r.Set(f.gripX, 8.0, k);
            r.Set(f.endGripX, 8.0, k);
          }
          r.Set(f.endGripX, c.x, 2);
          r.Set(f.endGripY, c.y, 2);
          break;
        }
      }
      if (c.hidden) r.SetByteAt(r.Layout().hidden, 1);
      Band(band[0], band[1], band[2], band[3]);
      MarkObjectsInRange();
      EXPECT_EQ(IsMarked(r), c.marked) << c.what << " band " << band[0] << "," << band[1];
    }
  }
}

TEST_F(ObjectTrapTest, OperationFormButtonShowsTheToolbox) {
  EXPECT_FALSE(GraphCommandAvailable("Btn_OperationsformularClick"));
  ConstructionMode = 1;
  EXPECT_FALSE(GraphCommandAvailable("Btn_OperationsformularClick"));  // until the toolbox is built
  auto toolbox = std::make_unique<QWidget>();
  toolbox->resize(120, 300);
  // The registered function refers to the local `toolbox`, so the panel has to be unregistered
  // before this test returns.
  RegisterPanelWindow("TForm249", PanelWindow{[] {}, [&toolbox]() -> QWidget* { return toolbox.get(); }});
  EXPECT_TRUE(GraphCommandAvailable("Btn_OperationsformularClick"));
  Form2->resize(900, 700);
  Form2->show();  // the button is pressed on the shown graph window
  QToolButton* button = Form2->Button("Btn_Operationsformular");
  // Enabled by hand so that the check below shows the command disabling it.
  button->setEnabled(true);
  RunGraphCommand("Btn_OperationsformularClick", button);
  EXPECT_EQ(DemoActive, 1);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(toolbox->isVisible());
  // The graph window's lower right corner, moved back onto the screen.
  const QPoint corner = Form2->mapToGlobal(QPoint(900 - 120 + 10, Form2->Scb_ScrollBar_Hor->y() - 300 + 70));
  const QRect screen(QPoint(0, 0), CurrentScreenSize());
  const QSize frame = toolbox->frameGeometry().size();
  // pos() includes the window frame, so the limits use the frame size. With a corner at x 790, a
  // screen 800 wide and a frame of 120, x becomes 680. The screen must be at least as large as the
  // frame, or std::clamp has no valid range.
  EXPECT_EQ(toolbox->pos(), QPoint(std::clamp(corner.x(), 0, screen.width() - frame.width()),
                                   std::clamp(corner.y(), 0, screen.height() - frame.height())));
  EXPECT_TRUE(screen.contains(toolbox->frameGeometry()));
  UnregisterPanelWindow("TForm249");

  // A demonstration without a panel and no mode: nothing changes.
  ConstructionMode = 0;
  DemoNumber = 10;
  // The first run left the button disabled; enabling it again lets the last check show that this
  // run did not touch it.
  button->setEnabled(true);
  RunGraphCommand("Btn_OperationsformularClick", button);
  EXPECT_TRUE(button->isEnabled());
}

}  // namespace
}  // namespace kv
