// The object popup menu of a construction, as a user meets it: a right click on an object's picker and
// the commands of the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <cmath>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/Unit2.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "objects2d/grips.h"
#include "objects2d/object_modules.h"
#include "objects2d/object_popup.h"
#include "objects2d/object_state.h"
#include "shell/demonstration_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// Runs the popup commands inside a real construction window. The program folder and the settings
// come before the window modules in SetUp, and TearDown goes the other way round: window, graph
// steps, settings, folder.
class ObjectPopupTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphSteps() = {};
    BindGraphWindowState();
    InstallGraphWindowModules();
    InstallObjectModules();
  }
  void TearDown() override {
    // The window may already be gone when the test ends, so the pointer is tested first.
    if (Form2) delete Form2.data();
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Opens the construction through its command and runs the given steps from the modal hook, while
  // the window is up. The flag is set before the steps start, so that a further modal call during
  // them does not run them again. Checking it at the end keeps a test from passing when the window
  // never appeared.
  void RunConstruction(const std::function<void(TForm2&)>& during) {
    bool ran = false;
    testing_support::MessageRecorder messages(MrNo);  // no saving when the window closes
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data() || ran) return;
      ran = true;
      during(*Form2);
    });
    ASSERT_TRUE(RunDemonstrationCommand("Beispiel11Click", "Konstruktion1"));
    EXPECT_TRUE(ran);
  }

  // A circle of radius 1 with its grips, as its dialog leaves it.
  static qint32 AddCircle(double cx, double cy, const QString& block = {}) {
    // The new index is returned, not the record, since commands such as deleting or bringing to
    // front change which object an index stands for.
    const qint32 i = Store(Kind::KRE).Append();
    ObjectList << ObjectKey(Kind::KRE, i);
    ObjectRecord& r = Objects(Kind::KRE)[size_t(i)];
    r.Set(TKreis::CentreX, cx);
    r.Set(TKreis::CentreY, cy);
    r.Set(TKreis::Radius, 1.0);
    r.Set(TKreis::CentreGripX, cx);
    r.Set(TKreis::CentreGripY, cy);
    // The grips go counter-clockwise from the right: right, top, left, bottom. They must agree
    // with centre and radius, because the hit test works on grips.
    const double gx[4] = {cx + 1, cx, cx - 1, cx}, gy[4] = {cy, cy + 1, cy, cy - 1};
    for (int k = 0; k < 4; ++k) {
      r.Set(TKreis::GripX, gx[k], k);
      r.Set(TKreis::GripY, gy[k], k);
    }
    r.SetByteAt(r.Layout().isOriginal, 1);
    // A null name, the default, leaves the circle outside any block; otherwise both the flag and
    // the name have to be set.
    if (!block.isNull()) {
      const auto member = BlockMembershipBlock(quint32(r.Layout().blockMembership));
      r.Set(member.InBlock, quint8(1));
      r.SetText(member.BlockName, block);
    }
    return i;
  }

  // The right click on the centre picker of a circle: the hit test, then the menu opens.
  static void RightClickCircle(TForm2& window, qint32 index) {
    // The order matters: the pickers are brought up to date with the records, the old selection is
    // dropped, and only then does the hit test pick the object. The menu handler runs last,
    // because it decides from that selection which items to show.
    RefreshAllGrips();
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(index)];
    const int x = int(std::nearbyint(r.Get(TKreis::CentreGripX) / ScaleX + OriginX)) + 45;
    const int y = int(std::nearbyint(OriginY - r.Get(TKreis::CentreGripY) / ScaleY)) + 5;
    ClearGripSelection();
    ASSERT_TRUE(HitTestGrips(x, y));
    RunGraphCommand("PopupMenu1Popup", window.PopupMenu1);
  }
  static bool Shown(TForm2& window, const char* item) { return window.Item(item)->isVisible(); }
  // Insists that the item is visible and enabled before triggering it, so a command the user could
  // not reach fails the test.
  static void Choose(TForm2& window, const char* item) {
    QAction* action = window.Item(item);
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << item;
    action->trigger();
  }
};

// Circles 0 to 2 stand at x = 0, 3 and 6, and circle 3 is an image of circle 2. Deleting circle 1
// moves the later ones down by one: the circle at x = 6 becomes number 1, the image number 2, and
// its source index has to follow from 2 to 1. A stale index would tie the image to itself.
TEST_F(ObjectPopupTest, ACircleOffersItsCommandsAndDeletingRenumbersTheRest) {
  RunConstruction([&](TForm2& window) {
    for (int k = 0; k < 3; ++k) AddCircle(3.0 * k, 0);
    const qint32 image = AddCircle(6, 3);  // an image of KRE-2
    ObjectRecord& r = Objects(Kind::KRE)[size_t(image)];
    r.SetByteAt(r.Layout().isOriginal, 0);
    r.Set(RelationBlock(quint32(r.Layout().relation)).SourceIndex, qint32(2));
    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu6")->text(), "Delete circle");
    EXPECT_EQ(window.Item("PopMenu4")->text(), "New circle");
    for (const char* item : {"PopMenu1", "PopMenu2", "PopMenu4", "PopMenu24", "PopMenu5", "PopMenu6", "PopMenu9",
                             "PopMenu10", "PopMenu21", "PopMenu22"})
      EXPECT_TRUE(Shown(window, item)) << item;
    EXPECT_TRUE(Shown(window, "PopMenu16"));
    EXPECT_FALSE(Shown(window, "PopMenu17"));
    EXPECT_FALSE(Shown(window, "PopMenu26"));
    EXPECT_FALSE(window.Item("PopMenu2")->isEnabled());   // the analysis window is not built
    EXPECT_FALSE(window.Item("PopMenu11")->isEnabled());  // nor the transformation windows
    Choose(window, "PopMenu6");
    // High gives the last index, so 2 means that three circles remain.
    EXPECT_EQ(High(Kind::KRE), 2);
    EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2"}));
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 6.0);
    const ObjectRecord& moved = Objects(Kind::KRE)[2];
    EXPECT_EQ(moved.Get(RelationBlock(quint32(moved.Layout().relation)).SourceIndex), 1);
    EXPECT_FALSE(HeldKind());
  });
}

// Goes through several commands in one window, each step building on the one before. Bringing
// circle 0 to the front swaps the two records, so from then on index 1 is the plain circle at x =
// 0 and index 0 the member of block A1.
TEST_F(ObjectPopupTest, OrderCoordinatesAndBlocksFromThePopup) {
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    AddCircle(3, 0, "A1");
    RightClickCircle(window, 0);
    Choose(window, "PopMenu21");  // "Bring object in front"
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 0.0);  // drawn last
    EXPECT_EQ(FrontKind, quint8(Kind::KRE));

    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu9")->text(), "Show coordinate values");
    Choose(window, "PopMenu9");
    const ObjectRecord& circle = Objects(Kind::KRE)[1];
    // The first state byte is the circle's own flag for coordinate values, and the menu text must
    // turn to "Hide" along with it.
    EXPECT_EQ(circle.ByteAt(circle.Layout().stateFlags), 1);
    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu9")->text(), "Hide coordinate values");

    RightClickCircle(window, 0);  // the circle of block A1
    EXPECT_EQ(window.Item("PopMenu26")->text(), "Extract Block [ A1 ]");
    // A block member is not offered this command; it is offered the extraction of its block
    // instead.
    EXPECT_FALSE(Shown(window, "PopMenu9"));
    Choose(window, "PopMenu26");
    EXPECT_TRUE(HasNoBlockMembers());
    EXPECT_FALSE(window.Item("M_Optionen")->isVisible());

    window.Item("M_Koord")->trigger();
    EXPECT_EQ(window.Item("M_Koord")->text(), "Hide all coordinate values");
    EXPECT_EQ(AllCoordinatesShown, 1);
    // Switching on the values of all objects clears the circle's own flag, so hiding them all
    // again leaves none shown by itself.
    EXPECT_EQ(circle.ByteAt(circle.Layout().stateFlags), 0);
    window.Item("M_Koord")->trigger();
    EXPECT_EQ(window.Item("M_Koord")->text(), "Show all coordinate values");
  });
}

// A circle exists, but the selection is cleared and no hit test is made. The menu must go by the
// selection and not by the mere presence of objects.
TEST_F(ObjectPopupTest, NothingUnderTheMouseShowsNoCommand) {
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    ClearGripSelection();
    RunGraphCommand("PopupMenu1Popup", window.PopupMenu1);
    for (const char* item : {"PopMenu1", "PopMenu4", "PopMenu24", "PopMenu5", "PopMenu6", "PopMenu9", "PopMenu10",
                             "PopMenu21", "P_Objektfangbereich", "P_Objektfang2", "PopMenu26", "PopMenu27"})
      EXPECT_FALSE(Shown(window, item)) << item;
  });
}

}  // namespace
}  // namespace kv
