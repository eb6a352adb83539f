// The object popup menu of a construction, as a user meets it: a right click on an object's picker and
// the commands of the menu.
#include "objects2d/operations/object_popup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/series_dialog.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/object_modules.h"
#include "objects2d/objects_panel.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "objects2d/operations/transformation_windows.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedFileDialogHook;
using testing_support::TriggerItem;
using testing_support::TypeInto;

// The tests put objects into the store or build them through dialogs, pick one with a right click
// and then trigger a command of the popup menu. The helpers follow that order: AddCircle,
// RightClickAt or RightClickCircle, then Shown and Choose.
class ObjectPopupTest : public testing_support::ConstructionWindowFixture {
 protected:

  // Hides the longer base function of the same name, which is why the call below names its class.
  // The construction starts without objects, so the first circle added is KRE-0.
  void RunConstruction(const std::function<void(TForm2&)>& during) {
    testing_support::MessageRecorder messages(MrNo);  // no saving when the window closes
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during);
  }

  // A circle of radius 1 with its grips, as its dialog leaves it.
  static qint32 AddCircle(double cx, double cy, const QString& block = {}) {
    // Append supplies the index and the list receives the matching key. Without the key the circle
    // would exist in the store but not in ObjectList.
    const qint32 i = Store(Kind::KRE).Append();
    ObjectList << ObjectKey(Kind::KRE, i);
    ObjectRecord& r = Objects(Kind::KRE)[size_t(i)];
    r.Set(TKreis::CentreX, cx);
    r.Set(TKreis::CentreY, cy);
    r.Set(TKreis::Radius, 1.0);
    r.Set(TKreis::CentreGripX, cx);
    r.Set(TKreis::CentreGripY, cy);
    // The four grips lie right, above, left and below. A circle around (3, 0) gets (4, 0), (3, 1),
    // (2, 0) and (3, -1).
    const double gx[4] = {cx + 1, cx, cx - 1, cx}, gy[4] = {cy, cy + 1, cy, cy - 1};
    for (int k = 0; k < 4; ++k) {
      r.Set(TKreis::GripX, gx[k], k);
      r.Set(TKreis::GripY, gy[k], k);
    }
    r.SetByteAt(r.Layout().isOriginal, 1);
    // Tests for a null string, not an empty one: the default argument is null and means no block.
    // An empty but non-null name would still enter the membership.
    if (!block.isNull()) {
      // The fields are found through the offset in the kind's layout. Flag and name are both
      // written, because the popup shows the name and the block commands look for members.
      const auto member = BlockMembershipBlock(quint32(r.Layout().blockMembership));
      r.Set(member.InBlock, quint8(1));
      r.SetText(member.BlockName, block);
    }
    return i;
  }

  // The right click on a picker at a world point: the press takes the grip, the release opens the menu.
  static void RightClickAt(TForm2& window, double wx, double wy) {
    // Objects are written to the store directly, so the grips are brought up to date before the
    // click is aimed at one of them.
    RefreshAllGrips();
    // World to widget pixels: divide by the scale, add the origin and turn y round because pixels
    // count downwards. With a scale of 0.05 and the origin at (100, 200), the point (3, 1) gives
    // (160, 180), and with the added 45 and 5 the click lands at (205, 185).
    const QPoint at(int(std::nearbyint(wx / ScaleX + OriginX)) + 45, int(std::nearbyint(OriginY - wy / ScaleY)) + 5);
    // Drops whatever an earlier click picked, so the check of HeldKind below shows that this press
    // took a grip.
    ClearGripSelection();
    QTest::mousePress(window.Pb_PaintBox1, Qt::RightButton, {}, at);
    QTest::mouseRelease(window.Pb_PaintBox1, Qt::RightButton, {}, at);
    ASSERT_TRUE(window.PopupMenu1->isVisible());
    ASSERT_TRUE(HeldKind());
    // The menu is closed but the picked object stays held, so the test can trigger commands for it
    // afterwards.
    window.PopupMenu1->hide();
  }
  // Aims at the centre grip. The position is read from the record at each call, so it stays right
  // after circles have been renumbered.
  static void RightClickCircle(TForm2& window, qint32 index) {
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(index)];
    RightClickAt(window, r.Get(TKreis::CentreGripX), r.Get(TKreis::CentreGripY));
  }
  // Asks for the visible property of the action, not whether it is on the screen, so the answer is
  // still good after the menu has been hidden.
  static bool Shown(TForm2& window, const char* item) { return window.Item(item)->isVisible(); }
  // A user could not choose a hidden or disabled command, but trigger() alone would not report
  // that, so it is checked first. A failed ASSERT leaves this helper, not the test that called it.
  static void Choose(TForm2& window, const char* item) {
    QAction* action = window.Item(item);
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << item;
    action->trigger();
  }
};

TEST_F(ObjectPopupTest, ACircleOffersItsCommandsAndDeletingRenumbersTheRest) {
  RunConstruction([&](TForm2& window) {
    // Centres at x = 0, 3 and 6, far enough apart that a click on one centre cannot meet another
    // circle of radius 1.
    for (int k = 0; k < 3; ++k) AddCircle(3.0 * k, 0);
    const qint32 image = AddCircle(6, 3);  // an image of KRE-2
    ObjectRecord& r = Objects(Kind::KRE)[size_t(image)];
    // Turns KRE-3 into an image whose source is KRE-2. The source is stored as an index, so it has
    // to follow when circles are renumbered.
    r.SetByteAt(r.Layout().isOriginal, 0);
    r.Set(RelationBlock(quint32(r.Layout().relation)).SourceIndex, qint32(2));
    // Picks the middle circle, so that one circle before it keeps its index and two after it must
    // move down.
    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu6")->text(), "Delete circle");
    EXPECT_EQ(window.Item("PopMenu4")->text(), "New circle");
    for (const char* item : {"PopMenu1", "PopMenu2", "PopMenu4", "PopMenu24", "PopMenu5", "PopMenu6", "PopMenu9",
                             "PopMenu10", "PopMenu21", "PopMenu22"})
      EXPECT_TRUE(Shown(window, item)) << item;
    EXPECT_TRUE(Shown(window, "PopMenu16"));
    EXPECT_EQ(window.Item("PopMenu16")->text(), "Similarity transformation");
    // Commands that do not suit the object are hidden, not just disabled: a circle cannot be
    // sheared, and this one belongs to no block.
    EXPECT_FALSE(Shown(window, "PopMenu17"));
    EXPECT_FALSE(Shown(window, "PopMenu26"));
    EXPECT_TRUE(window.Item("PopMenu2")->isEnabled());    // the analysis window is built
    EXPECT_TRUE(window.Item("PopMenu11")->isEnabled());   // the translation window is built
    EXPECT_TRUE(window.Item("PopMenu12")->isEnabled());   // the rotation window is built
    EXPECT_TRUE(window.Item("PopMenu13")->isEnabled());   // the point reflection window is built
    EXPECT_TRUE(window.Item("PopMenu14")->isEnabled());   // the line reflection window is built
    EXPECT_TRUE(window.Item("PopMenu15")->isEnabled());   // the stretching window is built
    Choose(window, "PopMenu6");
    EXPECT_EQ(High(Kind::KRE), 2);
    EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2"}));
    // The old KRE-2 with its centre at x = 6 is now KRE-1.
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 6.0);
    const ObjectRecord& moved = Objects(Kind::KRE)[2];
    // The image moved from index 3 to 2, and its source index went from 2 to 1 along with the
    // circle it points to. Left at 2, it would name itself as its source.
    EXPECT_EQ(moved.Get(RelationBlock(quint32(moved.Layout().relation)).SourceIndex), 1);
    // The held object no longer exists, so the selection must be empty. A kept index would now
    // point to a different circle.
    EXPECT_FALSE(HeldKind());
  });
}

TEST_F(ObjectPopupTest, MoveObjectOffersTheRegisteredMapsTheKindAllows) {
  QStringList handed;
  for (PlaneMap map : {PlaneMap::Translation, PlaneMap::ShearX})
    RegisterTransformationWindow(map, [&handed, map]() -> QWidget* {
      // Notes the map number and the selection at the moment the window would open, for example
      // 1:KRE-1 for the translation of the second circle.
      handed << QString::number(int(map)) + ":" + SelectedKinds.join(',') + "-" + SelectedIndices.join(',');
      return nullptr;
    });
  RegisterTransformationWindow(PlaneMap::LineReflection, {});  // as if its window were missing
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    AddCircle(3, 0);
    RightClickCircle(window, 1);
    EXPECT_TRUE(window.Item("PopMenu10")->isEnabled());
    EXPECT_TRUE(window.Item("PopMenu11")->isEnabled());
    EXPECT_FALSE(window.Item("PopMenu14")->isEnabled()) << "its window is not registered";
    // ShearX does have a window here, so it is the kind of the object that hides the command. A
    // missing window, as for the line reflection above, leaves the command visible but disabled.
    EXPECT_FALSE(Shown(window, "PopMenu17")) << "a circle is not sheared";
    Choose(window, "PopMenu11");
    EXPECT_EQ(handed, QStringList{"1:KRE-1"});
    // The selection is filled just for the transformation window and must be empty again after the
    // command.
    EXPECT_TRUE(SelectedKinds.isEmpty());
  });
}

TEST_F(ObjectPopupTest, CharacteristicsAnalysisOpensItsWindowOnceRegistered) {
  QStringList analysed;
  // Takes the place of the analysis window and notes which object it was asked to show. The values
  // are read when the command runs, not at registration.
  RegisterObjectManagementWindow("TForm177", [&analysed] {
    analysed << AnalysisKind + "-" + QString::number(AnalysisIndex) + "-" + QString::number(AnalysisDetailed);
  });
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    AddCircle(3, 0);
    RightClickCircle(window, 1);
    Choose(window, "PopMenu2");
    // Kind KRE, index 1 and the detailed form switched on.
    EXPECT_EQ(analysed, QStringList{"KRE-1-1"});
  });
}

TEST_F(ObjectPopupTest, OrderCoordinatesAndBlocksFromThePopup) {
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    AddCircle(3, 0, "A1");
    RightClickCircle(window, 0);
    Choose(window, "PopMenu21");                                 // "Bring object in front"
    // Within a kind the drawing order is the index order, so the object moves to the last index.
    // The plain circle at x = 0 goes from 0 to 1, and the block circle takes index 0.
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 0.0);  // drawn last
    EXPECT_EQ(FrontKind, quint8(Kind::KRE));

    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu9")->text(), "Show coordinate values");
    Choose(window, "PopMenu9");
    // This reference is used again near the end of the test. It holds because no circle is added
    // or deleted in between.
    const ObjectRecord& circle = Objects(Kind::KRE)[1];
    // Showing the coordinates is stored in the object itself, and the command's text turns to
    // "Hide" on the next right click.
    EXPECT_EQ(circle.ByteAt(circle.Layout().stateFlags), 1);
    RightClickCircle(window, 1);
    EXPECT_EQ(window.Item("PopMenu9")->text(), "Hide coordinate values");

    RightClickCircle(window, 0);  // the circle of block A1
    EXPECT_EQ(window.Item("PopMenu26")->text(), "Extract Block [ A1 ]");
    // A member of a block is offered the extraction of its block in place of the coordinate
    // command.
    EXPECT_FALSE(Shown(window, "PopMenu9"));
    Choose(window, "PopMenu26");
    // The block had one member, so extracting it leaves none, and the options menu is hidden with
    // it.
    EXPECT_TRUE(HasNoBlockMembers());
    EXPECT_FALSE(window.Item("M_Optionen")->isVisible());

    window.Item("M_Koord")->trigger();
    EXPECT_EQ(window.Item("M_Koord")->text(), "Hide all coordinate values");
    EXPECT_EQ(AllCoordinatesShown, 1);
    // Switching on the coordinates for all clears the flag that the single circle got earlier.
    // Otherwise its values would remain after the general switch is turned off.
    EXPECT_EQ(circle.ByteAt(circle.Layout().stateFlags), 0);
    window.Item("M_Koord")->trigger();
    EXPECT_EQ(window.Item("M_Koord")->text(), "Show all coordinate values");
  });
}

TEST_F(ObjectPopupTest, NothingUnderTheMouseShowsNoCommand) {
  RunConstruction([&](TForm2& window) {
    AddCircle(0, 0);
    RefreshAllGrips();
    ClearGripSelection();
    // The empty spot must not open the menu at all.
    QTest::mouseClick(window.Pb_PaintBox1, Qt::RightButton, {}, QPoint(300, 40));  // far from the circle
    EXPECT_FALSE(window.PopupMenu1->isVisible());
    // Calls the handler that prepares the menu directly. Even if the menu were to open with
    // nothing held, none of these commands may appear.
    RunGraphCommand("PopupMenu1Popup", window.PopupMenu1);
    for (const char* item : {"PopMenu1", "PopMenu4", "PopMenu24", "PopMenu5", "PopMenu6", "PopMenu9", "PopMenu10",
                             "PopMenu21", "P_Objektfangbereich", "P_Objektfang2", "PopMenu26", "PopMenu27"})
      EXPECT_FALSE(Shown(window, item)) << item;
  });
}

TEST_F(ObjectPopupTest, APolygonBuiltFromTheToolboxAndEditedFromItsPopup) {
  RunConstruction([&](TForm2& window) {
    ASSERT_TRUE(Form249);
    ShowObjectToolbox();
    const QString file = QDir(ProgramDir).filePath("Objects/three.obn");
    // The folder is created first, since saving a file does not create the folders on its path.
    QDir().mkpath(QFileInfo(file).path());
    {
      // The inner block ends this hand before the next one is made, so each dialog below is worked
      // by its own steps.
      ScopedDialogHand hand([&](ObjectDialog& dialog) {
        auto& d = static_cast<SeriesDialog&>(dialog);
        EXPECT_FALSE(Form249->isVisible());  // out of the way while the dialog is open
        for (const auto& [x, y] : {std::pair{"1", "1"}, {"4", "1"}, {"2", "3"}}) {
          TypeInto(&d, "Ed_A", x);
          TypeInto(&d, "Ed_B", y);
          Press(&d, "Btn_Uebernehmen");
        }
        // Two file names are prepared, the first for saving and the second for opening. They are
        // the same, so the dialog reads back what it has just written.
        ScopedFileDialogHook files({file, file});
        TriggerItem(&d, "M_Speichern");
        // Emptying the list before loading makes sure that the 3 points counted next come from the
        // file.
        Press(&d, "Btn_Alles_Loesch");
        TriggerItem(&d, "ffnen1");
        EXPECT_EQ(d.Lbl_Anz_Pkt->text(), "3");
        Press(&d, "Btn_Ok");
      });
      QTest::mouseClick(Form249->SpeedButtons[7], Qt::LeftButton);  // "Polygon"
      EXPECT_EQ(hand.Shown(), 1);
    }
    // The toolbox hides while the dialog is open and must return once it has closed.
    EXPECT_TRUE(Form249->isVisible());
    ASSERT_EQ(ObjectList, QStringList{"PLY-0"});
    // An object of another kind, to show that editing and deleting the polygon leave its key
    // alone.
    AddCircle(8, 8);

    RightClickAt(window, 1, 1);  // the polygon's first point
    EXPECT_EQ(window.Item("PopMenu6")->text(), "Delete polygon");
    {
      QStringList rows;
      // Opened from the popup, the dialog must already list the three stored points. One more
      // point is then added.
      ScopedDialogHand hand([&](ObjectDialog& dialog) {
        auto& d = static_cast<SeriesDialog&>(dialog);
        rows = d.Rows().Lines();
        TypeInto(&d, "Ed_A", "5");
        TypeInto(&d, "Ed_B", "5");
        Press(&d, "Btn_Uebernehmen");
        Press(&d, "Btn_Ok");
      });
      Choose(window, "PopMenu1");  // "Object characteristics"
      EXPECT_EQ(rows.size(), 3);
    }
    // Three points plus the new one at (5, 5), in the same record: the list still has a single
    // polygon.
    EXPECT_EQ(Objects(Kind::PLY)[0].Get(TPolygon::PointCount), 4);
    EXPECT_EQ(ObjectList, (QStringList{"PLY-0", "KRE-0"}));

    RightClickAt(window, 1, 1);
    Choose(window, "PopMenu21");  // "Bring object in front": its kind is drawn last
    // FrontKind and BackKind decide the order in which the kinds are drawn. The kind at the back
    // of the result is drawn last and so covers the others.
    EXPECT_EQ(DrawingOrder(FrontKind, BackKind).back(), Kind::PLY);

    RightClickAt(window, 1, 1);
    Choose(window, "PopMenu9");  // "Show coordinate values"
    const ObjectRecord& polygon = Objects(Kind::PLY)[0];
    EXPECT_EQ(polygon.ByteAt(polygon.Layout().stateFlags), 1);

    RightClickAt(window, 1, 1);
    Choose(window, "PopMenu6");  // "Delete object"
    // The only polygon is gone and its highest index is -1, which stands for an empty kind. KRE-0
    // keeps its number.
    EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
    EXPECT_EQ(High(Kind::PLY), -1);

    RightClickCircle(window, 0);
    {
      ScopedDialogHand hand([&](ObjectDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ellipse");
        TypeInto(&dialog, "Ed_C", "3");
        TypeInto(&dialog, "Ed_D", "2");
        Press(&dialog, "Btn_Ok");
      });
      Choose(window, "M_Objekt17");  // "Create new object" > "Ellipse"
    }
    EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "ELL-0"}));
    // The ellipse was created from the popup of the circle, yet as a new object: the circle is
    // still where it was.
    EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 8.0);
  });
}

TEST_F(ObjectPopupTest, TheToolboxMakesOneObjectPerPress) {
  RunConstruction([&](TForm2&) {
    ASSERT_TRUE(Form249);
    ShowObjectToolbox();
    QStringList names;
    ScopedDialogHand hand([&](ObjectDialog& dialog) {
      names << dialog.Lbl_Nr->text();
      // The dialogs take their sizes in different fields: the circle needs Ed_C alone, the
      // rectangle both Ed_D and Ed_C. The kind is asked because one hand serves all three dialogs.
      TypeInto(&dialog, dialog.DialogKind() == Kind::KRE ? "Ed_C" : "Ed_D", "2");
      if (dialog.DialogKind() == Kind::REC) TypeInto(&dialog, "Ed_C", "4");
      Press(&dialog, "Btn_Ok");
    });
    // Each press must open one dialog and then leave the button ready, or the second circle could
    // not be started.
    for (int button : {4, 4, 6}) {  // "Circle" twice, then "Rectangle"
      ASSERT_TRUE(Form249->SpeedButtons[button]->isEnabled());
      QTest::mouseClick(Form249->SpeedButtons[button], Qt::LeftButton);
    }
    // The shown names count within each kind: the second circle is CM-1, while the rectangle
    // starts again at 0.
    EXPECT_EQ(names, (QStringList{"CM-0", "CM-1", "R-0"}));
    EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "REC-0"}));
  });
}

}  // namespace
}  // namespace kv
