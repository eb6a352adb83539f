// The object commands of the graph window as a user meets them in the construction with objects.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/dialogs/circle_centre_radius_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/listing/visible_objects_window.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/measuring.h"
#include "objects2d/object_modules.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// Counts the pixels that are exactly opaque pure red. qRgb sets alpha to 255, so a blended edge
// pixel such as (255, 40, 40) or a half transparent one does not count. An image without pixels
// gives 0.
int ObjectCommandsRedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 0, 0);
  return n;
}

// Runs a test body inside the open example. The body works through the menu items of the graph
// window, and the checks read the shared object stores directly.
class ObjectCommandsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:

  // Opens the first example construction and runs `during` while the graph window is shown; `listing`
  // acts on each listing window opened meanwhile.
  void RunExample(const std::function<void(TForm2&)>& during) {
    testing_support::MessageRecorder messages;
    // The last argument is handed windows of different kinds. Those that are not a TForm157 are
    // passed over, and a listing window is left alone while `listing` is empty.
    RunConstruction("Beispiel11Click", "Beispiel11", during, [this](QWidget* w) {
      auto* form = dynamic_cast<TForm157*>(w);
      if (form && listing) listing(*form);
    });
  }
  // Reads the hidden flag at the offset that the layout of the record's own kind gives, so one
  // helper serves triangles and circles. The byte is returned as int so that flags can be added
  // up.
  static int Hidden(const QString& key) {
    Kind kind;
    qint32 index;
    EXPECT_TRUE(ParseObjectKey(key, &kind, &index));
    const ObjectRecord& r = Objects(kind)[size_t(index)];
    return r.ByteAt(r.Layout().hidden);
  }

  // Looked up when a listing window opens, not when RunExample starts. A test can therefore set it
  // in the middle of its body, just before the command that opens the listing.
  std::function<void(TForm157&)> listing;
};

TEST_F(ObjectCommandsWindowTest, HideShowAndLabelsFromTheMenus) {
  RunExample([&](TForm2& window) {
    ASSERT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    // Hiding works from the end of the list: first KRE-1, then KRE-0. Bringing back undoes the
    // latest hiding first, so one step returns KRE-0 and leaves KRE-1 hidden.
    Trigger(window, "M_Loesch_Zuletzt");
    EXPECT_EQ(Hidden("KRE-1"), 1);
    Trigger(window, "M_Loesch_Zuletzt");
    EXPECT_EQ(Hidden("KRE-0"), 1);
    Trigger(window, "M_Holen_Zuletzt");
    EXPECT_EQ(Hidden("KRE-0"), 0);
    EXPECT_EQ(Hidden("KRE-1"), 1);

    listing = [](TForm157& f) {
      // KRE-1 is still hidden and is therefore not offered for hiding. Row 0 is the triangle and
      // row 1 the first circle.
      EXPECT_EQ(f.Keys(), (QStringList{"DRE-0", "KRE-0"}));
      f.ChLb_Objekte->item(0)->setCheckState(Qt::Checked);
      f.ChLb_Objekte->item(1)->setCheckState(Qt::Checked);
      f.Btn_Ok->click();
    };
    Trigger(window, "M_Loesch_Best");
    // The sum reaches 3 only if each of the three flags is 1: two come from the rows checked in
    // the listing, the third is KRE-1, hidden before.
    EXPECT_EQ(Hidden("DRE-0") + Hidden("KRE-0") + Hidden("KRE-1"), 3);
    Trigger(window, "M_Holen_Alle");
    EXPECT_EQ(Hidden("DRE-0") + Hidden("KRE-0") + Hidden("KRE-1"), 0);

    // The example switched the labels on.
    ASSERT_EQ(LabelsVisible, 1);
    Trigger(window, "M_Beschrift");
    EXPECT_EQ(LabelsVisible, 0);
    // The text names what the next use will do, so it reads "Show" once the labels are off. Menu
    // item and button hint must change together.
    EXPECT_EQ(window.Item("M_Beschrift")->text(), "Show object label");
    EXPECT_EQ(window.Button("Btn_Beschrift")->toolTip(), "Show object label");
    Trigger(window, "M_Beschrift");
    EXPECT_EQ(window.Item("M_Beschrift")->text(), "Hide object label");
  });
}

TEST_F(ObjectCommandsWindowTest, DeleteRenumbersAndCancelBringsAllBack) {
  RunExample([&](TForm2& window) {
    const QStringList keys = ObjectList;
    // Both presses happen in the same listing window: the deletion takes effect in the store at
    // once, and Cancel has to take it back afterwards.
    listing = [](TForm157& f) {
      EXPECT_EQ(f.windowTitle(), "Deletion of objects");
      f.ChLb_Objekte->item(1)->setCheckState(Qt::Checked);  // KRE-0
      f.Btn_Loeschen->click();
      // The keys look like the old ones without the last, but the first circle is gone: the former
      // KRE-1 moved down to index 0 and now answers to KRE-0. The highest circle index falls from
      // 1 to 0.
      EXPECT_EQ(f.Keys(), (QStringList{"DRE-0", "KRE-0"}));
      EXPECT_EQ(High(Kind::KRE), 0);
      f.Btn_Abbruch->click();
    };
    Trigger(window, "M_Best_Objekt_Loeschen");
    // Cancel restores the list with its old numbering as well as the stores. The list alone would
    // not prove it, hence the check of the highest index, which is 1 again.
    EXPECT_EQ(ObjectList, keys);
    EXPECT_EQ(High(Kind::KRE), 1);
    EXPECT_FALSE(Form157);
  });
}

TEST_F(ObjectCommandsWindowTest, DeletingEverythingLeavesTheEmptyStoreState) {
  RunExample([&](TForm2& window) {
    // Deletes the triangle in row 0 and accepts with OK, so this time the deletion stays.
    listing = [](TForm157& f) {
      f.ChLb_Objekte->item(0)->setCheckState(Qt::Checked);
      f.Btn_Loeschen->click();
      f.Btn_Ok->click();
    };
    Trigger(window, "M_Best_Objekt_Loeschen");
    // Indices count within a kind. Losing DRE-0 therefore leaves the circles with the keys they
    // had.
    EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1"}));
    EXPECT_TRUE(window.Item("M_Loeschen_Holen")->isEnabled());
    // Answers the question before the final deletion with Yes. It is created after the listing
    // step so that it records just the one message, index 200.
    testing_support::MessageRecorder messages(MrYes);
    Trigger(window, "M_Loesch_Endguelt");
    EXPECT_EQ(messages.Indices(), QList<int>{200});
    EXPECT_TRUE(ObjectList.isEmpty());
    // With no object left these commands have nothing to work on, so the menu items and the delete
    // button must be disabled.
    for (const char* item : {"M_Loeschen_Holen", "M_Eigenschaft", "M_Beschrift", "M_Best_Objekt_Loeschen"})
      EXPECT_FALSE(window.Item(item)->isEnabled()) << item;
    EXPECT_FALSE(window.Button("Btn_Loesch_Endguelt")->isEnabled());
  });
}

TEST_F(ObjectCommandsWindowTest, PropertiesOpenTheCircleDialogOfTheChosenLine) {
  RunExample([&](TForm2&) {
    const double radius = Objects(Kind::KRE)[1].Get(TKreis::Radius);
    int dialogs = 0;
    // This hook is entered a second time while its first call is still running: pressing
    // Properties in the listing opens the circle dialog, which arrives here as another window.
    testing_support::ScopedModalHook inner([&](QWidget* w) {
      if (auto* form = dynamic_cast<TForm157*>(w)) {
        // The first line is the triangle: Properties only while its dialog is registered.
        EXPECT_EQ(form->Btn_Eigenschaft->isEnabled(), ObjectDialogRegistered(Kind::DRE));
        // Row 2 is the third key of the example, KRE-1. Choosing it must enable Properties
        // whatever the state was for the triangle.
        form->Lb_Objekte->setCurrentRow(2);  // KRE-1
        EXPECT_TRUE(form->Btn_Eigenschaft->isEnabled());
        form->Btn_Eigenschaft->click();
        EXPECT_EQ(DialogCancelled, 0) << "the dialog's Cancel is not the listing's";
        form->Btn_Ok->click();
      } else if (auto* dialog = dynamic_cast<TForm152*>(w)) {
        ++dialogs;
        // The dialog edits the existing circle: EditMode is set and the highest index is still 1,
        // so no record was appended for it.
        EXPECT_EQ(EditMode, 1);
        EXPECT_EQ(High(Kind::KRE), 1);
        dialog->Btn_AbbruchClick();
      }
    });
    // The listing reads the mode when it runs, so it is set first. DialogCancelled starts from 0
    // so that a 1 seen later could come only from this run.
    PropertiesMode = 1;
    DialogCancelled = 0;
    RunObjectListing();
    PropertiesMode = 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(EditMode, 0);
    // The dialog was left with Cancel, so the radius must equal the one read at the start exactly.
    // Both are the same stored double, which is why no tolerance is needed.
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::Radius), radius);
  });
}

TEST_F(ObjectCommandsWindowTest, MeasuringWithTheMouseDrawsOnThePicture) {
  RunExample([&](TForm2& window) {
    RunGraphCommand("M_MessenClick", window.Item("M_MessenmitMaus"));
    EXPECT_EQ(window.Item("M_MessenmitMaus")->text(), "Deactivate measuring with mouse");
    // The picture may already contain red, so later counts are compared with this one and not with
    // zero.
    const int redBefore = ObjectCommandsRedPixels(ObjectLayer);
    // Two points at the same height, 120 pixels apart, both shifted by the left edge of
    // PaintBox2Rect.
    const QPoint a(PaintBox2Rect.left() + 80, 60), b(PaintBox2Rect.left() + 200, 60);
    ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, a.x(), a.y()));
    ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, b.x(), b.y()));
    // The margin of 20 keeps a few stray pixels from passing for the drawn markers.
    EXPECT_GT(ObjectCommandsRedPixels(ObjectLayer), redBefore + 20)
        << "the markers and arrow heads stay through the refresh";
    // The same command switches measuring off again, and the red count must fall back to the
    // starting value or below.
    RunGraphCommand("M_MessenClick", window.Item("M_MessenmitMaus"));
    EXPECT_EQ(MeasuringActive, 0);
    EXPECT_LE(ObjectCommandsRedPixels(ObjectLayer), redBefore) << "the next rebuild removes them";
  });
}

}  // namespace
}  // namespace kv
