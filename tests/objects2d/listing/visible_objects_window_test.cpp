// The window "Listing of all visible objects" in its four modes, opened by the graph window's commands.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/shared_state.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/listing/visible_objects_window.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// Opens the listing window through the graph window's commands and acts on it in place of the
// user. The tests then look at the shared stores, at DialogCancelled and at updates_, which counts
// how often the window asked for the object commands to be refreshed.
class ListingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphSteps() = {};
    GraphSteps().UpdateObjectCommands = [this](int) { ++updates_; };
    InstallObjectVisibilityCommands();
  }
  // The installed step holds a pointer to this fixture, so it has to be cleared before the fixture
  // is destroyed.
  void TearDown() override { GraphSteps() = {}; }

  // The radius doubles as the identity of a circle: indices change when objects are deleted, and
  // Radii() then tells which circles are left and in which order.
  static qint32 AddCircle(double radius, bool hidden = false) {
    const qint32 index = Store(Kind::KRE).Append();
    ObjectRecord& r = Objects(Kind::KRE)[size_t(index)];
    r.Set(TKreis::Radius, radius);
    r.Set(TKreis::Hidden, quint8(hidden));
    r.Labels()[0] = QStringLiteral("label %1").arg(radius);
    ObjectList << ObjectKey(Kind::KRE, index);
    return index;
  }
  static void AddLine() { ObjectList << ObjectKey(Kind::GSE, Store(Kind::GSE).Append()); }
  static std::vector<double> Radii() {
    std::vector<double> r;
    for (qint32 i = 0; i <= High(Kind::KRE); ++i) r.push_back(Objects(Kind::KRE)[size_t(i)].Get(TKreis::Radius));
    return r;
  }
  static void Check(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }

  // Runs the graph window's command with `act` in place of the user on the listing window.
  void Run(const char* handler, const std::function<void(TForm157&)>& act) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      // The hook may see other modal windows too, so only the listing window is counted and handed
      // to `act`.
      if (auto* form = dynamic_cast<TForm157*>(w)) {
        ++shown;
        act(*form);
      }
    });
    RunGraphCommand(QString::fromLatin1(handler), nullptr);
    // Without this count a window that never opened would go unnoticed, because the expectations
    // inside `act` would simply not run.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form157) << "the window is released when it closes";
  }

  int updates_ = 0;
};

TEST_F(ListingWindowTest, HideModeHidesTheCheckedObjects) {
  AddCircle(1);
  AddLine();
  AddCircle(2);
  AddCircle(3, true);
  Run("Button8Click", [](TForm157& f) {
    EXPECT_EQ(f.windowTitle(), "Hide objects");
    EXPECT_TRUE(f.ChLb_Objekte->isVisibleTo(&f));
    EXPECT_FALSE(f.Lb_Objekte->isVisibleTo(&f));
    EXPECT_FALSE(f.GroupBox2->isVisibleTo(&f));
    EXPECT_FALSE(f.Btn_Loeschen->isVisibleTo(&f));
    EXPECT_EQ(f.Keys(), (QStringList{"KRE-0", "GSE-0", "KRE-1"}));  // creation order, shown ones only
    EXPECT_EQ(f.ChLb_Objekte->currentRow(), 0);
    EXPECT_EQ(f.HelpContext(), 1961);
    Check(f.ChLb_Objekte, 0);
    // Rows are not object indices. Row 2 holds KRE-1, because GSE-0 stands between the two visible
    // circles.
    Check(f.ChLb_Objekte, 2);
    QTest::mouseClick(f.Btn_Ok, Qt::LeftButton);
  });
  EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::Hidden), 1);
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::Hidden), 1);
  EXPECT_EQ(Objects(Kind::GSE)[0].Get(TGerade::Hidden), 0);
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(ListHideMode, 0);
}

struct ListingEmptyCheckCase {
  const char* handler;
  // The verb that the message is expected to insert for this mode.
  const char* word;
};

TEST_F(ListingWindowTest, OkOrDeleteWithNothingCheckedAsksForASelection) {
  // One visible and one hidden circle, so that each of the three modes has something to list.
  AddCircle(1);
  AddCircle(2, true);
  for (const ListingEmptyCheckCase& c :
       {ListingEmptyCheckCase{"Button8Click", "hide"}, ListingEmptyCheckCase{"Button13Click", "show"},
        ListingEmptyCheckCase{"Button1Click", "delete"}}) {
    SCOPED_TRACE(c.handler);
    // A new recorder in each pass, so exactly one message is expected per mode.
    MessageRecorder messages;
    Run(c.handler, [&](TForm157& f) {
      // In delete mode the delete button does the work that OK does in the other modes.
      QTest::mouseClick(ListDeleteMode ? f.Btn_Loeschen : f.Btn_Ok, Qt::LeftButton);
      EXPECT_TRUE(f.isVisible()) << "the window stays open";
      QTest::mouseClick(f.Btn_Abbruch, Qt::LeftButton);
    });
    ASSERT_EQ(messages.Indices(), QList<int>{180});
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("To %1 an object it must be selected !").arg(c.word)));
    EXPECT_EQ(DialogCancelled, 1);
  }
  EXPECT_EQ(Radii(), (std::vector<double>{1, 2}));
  EXPECT_EQ(updates_, 0);
}

TEST_F(ListingWindowTest, ShowModeListsTheHiddenOnesWithTheirMarker) {
  AddCircle(1, true);
  AddCircle(2);
  AddCircle(3, true);
  Run("Button13Click", [](TForm157& f) {
    EXPECT_EQ(f.windowTitle(), "Fade in objects");
    EXPECT_EQ(f.Keys(), (QStringList{"KRE-0", "KRE-2"}));
    // Row 1 is KRE-2, since the visible KRE-1 is not listed.
    Check(f.ChLb_Objekte, 1);
    f.Btn_OkClick();
  });
  EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::Hidden), 1);
  EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::Hidden), 0);
}

TEST_F(ListingWindowTest, DeleteRenumbersAndCancelBringsEverythingBack) {
  for (int i = 1; i <= 4; ++i) AddCircle(i);
  // Whole records are copied, so the comparison after Cancel covers the labels and all other
  // fields, not just the radii.
  const std::vector<ObjectRecord> before = Objects(Kind::KRE);
  const QStringList keys = ObjectList;
  Run("Button1Click", [&](TForm157& f) {
    EXPECT_EQ(f.windowTitle(), "Deletion of objects");
    EXPECT_TRUE(f.Btn_Loeschen->isVisibleTo(&f));
    EXPECT_TRUE(f.Lbl_Ausblend->isVisibleTo(&f));
    EXPECT_FALSE(f.Lbl_Urobjekt->isVisibleTo(&f));
    EXPECT_EQ(f.HelpContext(), 1969);
    Check(f.ChLb_Objekte, 0);
    Check(f.ChLb_Objekte, 2);
    QTest::mouseClick(f.Btn_Loeschen, Qt::LeftButton);
    EXPECT_EQ(f.Keys(), (QStringList{"KRE-0", "KRE-1"}));
    // Rows 0 and 2 held radii 1 and 3. The circles with 2 and 4 move down to KRE-0 and KRE-1, and
    // the check mark of the old row 0 must not pass to its successor.
    EXPECT_EQ(Radii(), (std::vector<double>{2, 4}));
    EXPECT_EQ(f.ChLb_Objekte->item(0)->checkState(), Qt::Unchecked);
    QTest::mouseClick(f.Btn_Abbruch, Qt::LeftButton);
  });
  EXPECT_EQ(ObjectList, keys);
  EXPECT_EQ(Objects(Kind::KRE), before);
  EXPECT_EQ(updates_, 0);
}

TEST_F(ListingWindowTest, DeletingASourceRenumbersTheImagesOfItsKind) {
  auto source = [](qint32 index) -> qint32 {
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(index)];
    return r.Get(RelationBlock(quint32(r.Layout().relation)).SourceIndex);
  };
  for (int i = 1; i <= 4; ++i) AddCircle(i);
  // KRE-2 becomes an image of KRE-1, and KRE-3 an image of KRE-0. Deleting KRE-0 moves each
  // remaining circle down by one, so the first pair ends up as image 1 with source 0, and the
  // second as image 2 with source -1.
  for (const auto& [image, from] : {std::pair{2, 1}, std::pair{3, 0}}) {
    ObjectRecord& r = Objects(Kind::KRE)[size_t(image)];
    r.SetByteAt(r.Layout().isOriginal, 0);
    r.Set(RelationBlock(quint32(r.Layout().relation)).SourceIndex, qint32(from));
  }
  Run("Button1Click", [](TForm157& f) {
    Check(f.ChLb_Objekte, 0);
    f.Btn_LoeschenClick();
    f.Btn_OkClick();
  });
  EXPECT_EQ(Radii(), (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(source(1), 0) << "the image of the former KRE-1 follows its source";
  EXPECT_EQ(source(2), -1) << "the image of the deleted object has no source any more";
}

TEST_F(ListingWindowTest, DeletingEverythingLeavesTheEmptyStoreState) {
  AddCircle(1);
  AddLine();
  Run("Button1Click", [](TForm157& f) {
    Check(f.ChLb_Objekte, 0);
    Check(f.ChLb_Objekte, 1);
    f.Btn_LoeschenClick();
    // With nothing left to delete the button goes grey, and OK closes the window.
    EXPECT_FALSE(f.Btn_Loeschen->isEnabled());
    EXPECT_EQ(f.ChLb_Objekte->count(), 0);
    f.Btn_OkClick();
  });
  EXPECT_TRUE(ObjectList.isEmpty());
  EXPECT_EQ(High(Kind::KRE), -1);
  EXPECT_EQ(updates_, 0) << "the empty store takes the empty-store state instead";
  // The snapshot has one entry even though the store itself holds no objects.
  EXPECT_EQ(Store(Kind::KRE).snapshot.size(), 1u);
}

TEST_F(ListingWindowTest, EscapeKeepsTheDeletionsAndReportsLikeOk) {
  AddCircle(1);
  AddCircle(2);
  Run("Button1Click", [](TForm157& f) {
    Check(f.ChLb_Objekte, 0);
    f.Btn_LoeschenClick();
    // Escape differs from the Cancel button, which restores the deleted objects: the deletion made
    // by Btn_Loeschen stays and one update is reported.
    QTest::keyClick(&f, Qt::Key_Escape);
  });
  EXPECT_EQ(Radii(), std::vector<double>{2});
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(updates_, 1);
}

TEST_F(ListingWindowTest, AuxiliaryLinesModeOffersTheLastOfEachKind) {
  AuxLinesVisible = 1;
  AddCircle(1);
  AddCircle(2);
  AddLine();
  AddLine();
  Run("Button1Click", [](TForm157& f) {
    // With auxiliary lines on, only the highest index of each kind is offered. Once KRE-1 is
    // deleted, KRE-0 is the last of its kind and takes its place in the list.
    EXPECT_EQ(f.Keys(), (QStringList{"KRE-1", "GSE-1"}));
    EXPECT_EQ(f.ChLb_Objekte->currentRow(), -1);
    EXPECT_TRUE(f.Lbl_Urobjekt->isVisibleTo(&f));
    EXPECT_EQ(f.HelpContext(), 1971);
    Check(f.ChLb_Objekte, 0);
    f.Btn_LoeschenClick();
    EXPECT_EQ(f.Keys(), (QStringList{"KRE-0", "GSE-1"}));
    f.Btn_OkClick();
  });
  EXPECT_EQ(Radii(), std::vector<double>{1});
}

TEST_F(ListingWindowTest, PropertiesWaitsForTheObjectDialogAndKeepsTheListingsState) {
  AddCircle(1);
  AddCircle(2);
  PropertiesMode = 1;
  DialogCancelled = 0;
  CreateFormOnce(Form157);
  TForm157& f = *Form157;
  EXPECT_EQ(f.windowTitle(), "Listing of all visible objects");
  EXPECT_TRUE(f.Lb_Objekte->isVisibleTo(&f));
  // No dialog has been registered for circles yet, so there is nothing the button could open. The
  // second window, created after the registration, has it enabled.
  EXPECT_FALSE(f.Btn_Eigenschaft->isEnabled());
  // After this, f must not be used any more.
  delete Form157.data();

  std::vector<std::pair<int, qint32>> opened;  // EditMode and HighKRE while the dialog runs
  static QPointer<QWidget> circleDialog;
  RegisterObjectDialog(Kind::KRE, circleDialog);
  ScopedModalHook hook([&opened](QWidget* w) {
    if (w != circleDialog.data()) return;
    // Recorded while the object dialog is open: EditMode is 1 and both circles are still in the
    // store.
    opened.push_back({EditMode, High(Kind::KRE)});
    Objects(Kind::KRE)[size_t(High(Kind::KRE))].Set(TKreis::Radius, 9.0);
    // The listing must not take this over as its own result, so DialogCancelled is expected to be
    // 0 again once the dialog has closed.
    DialogCancelled = 1;  // the dialog's own Cancel
  });
  CreateFormOnce(Form157);
  TForm157& g = *Form157;
  EXPECT_TRUE(g.Btn_Eigenschaft->isEnabled());
  g.Lb_Objekte->setCurrentRow(1);
  QTest::mouseClick(g.Btn_Eigenschaft, Qt::LeftButton);
  EXPECT_EQ(opened, (std::vector<std::pair<int, qint32>>{{1, 1}}));
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(Radii(), (std::vector<double>{1, 9}));
  // Cancelling the listing also undoes what was changed through the object dialog, so the radius
  // goes back from 9 to 2.
  g.Btn_AbbruchClick();
  EXPECT_EQ(Radii(), (std::vector<double>{1, 2}));
  EXPECT_EQ(DialogCancelled, 1);
}

TEST_F(ListingWindowTest, RowsArePaintedFromTheKeys) {
  AddCircle(1.5);
  PropertiesMode = 1;
  CreateFormOnce(Form157);
  Form157->show();
  QImage image = Form157->Lb_Objekte->viewport()->grab().toImage();
  // This point lies in the empty gap between icon and title. If something were drawn there, every
  // count below would be measured against the wrong colour.
  const QRgb background = image.pixel(60, 10);
  // Counts the pixels that differ from the background in columns x0 up to but not including x1,
  // over the top 20 pixel rows.
  auto marked = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = x0; x < x1; ++x) n += image.pixel(x, y) != background;
    return n;
  };
  EXPECT_GT(marked(90, 240), 20) << "the title";
  EXPECT_GT(marked(250, 400), 20) << "the values";
  EXPECT_GT(marked(16, 35), 10) << "the icon";
  // The gap itself must be empty, which also confirms that the background sample was taken from a
  // blank spot.
  EXPECT_EQ(marked(40, 88), 0);
}

}  // namespace
}  // namespace kv
