// "Operations with objects" with transformation windows that translate, and the undo of its work.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/object_undo.h"
#include "objects2d/operations/transformation_windows.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// Appends one object straight to the store, without a dialog. The double at 11 carries `x`, the
// value that the translation changes, and the label holds the index at creation (L0, L1 and so
// on), so a record can be recognised after an undo. The key must be added to ObjectList as well,
// since the store and the list are separate.
QString AddOperable(Kind kind, double x = 0) {
  const qint32 n = Store(kind).Append();
  Objects(kind)[size_t(n)].SetDoubleAt(11, x);
  Objects(kind)[size_t(n)].Labels()[0] = QStringLiteral("L%1").arg(n);
  ObjectList << ObjectKey(kind, n);
  return ObjectList.last();
}

// What the transformation windows do here: each listed object gets an image one unit to the right,
// appended to its kind ("Keep original object").
QWidget* TranslateSelection() {
  // SelectedKinds and SelectedIndices run in parallel: entry i of both names one object. A code
  // that KindOfCode does not know is skipped.
  for (qsizetype i = 0; i < SelectedKinds.size(); ++i) {
    Kind kind;
    if (!KindOfCode(SelectedKinds[i], &kind)) continue;
    // A copy, not a reference: Append adds to the same store and may move its records, which would
    // leave a reference dangling.
    const ObjectRecord source = Objects(kind)[size_t(SelectedIndices[i].toInt())];
    const qint32 n = Store(kind).Append();
    Objects(kind)[size_t(n)] = source;
    // An object with 2 at this place gets an image with 3. The source itself is left unchanged.
    Objects(kind)[size_t(n)].SetDoubleAt(11, source.DoubleAt(11) + 1);
    ObjectList << ObjectKey(kind, n);
  }
  // Reports to the caller that images were made. There is no window to hand back, hence the null
  // pointer.
  TransformationDone = 1;
  return nullptr;
}

// Everything the undo and Cancel tests compare: the keys in order, the records of each kind and
// the highest indices. The defaulted comparison goes member by member, so one differing record
// makes two states unequal.
struct ConstructionState {
  QStringList keys;
  std::vector<std::vector<ObjectRecord>> objects;
  std::vector<qint32> highs;
  bool operator==(const ConstructionState&) const = default;
};
ConstructionState ConstructionNow() {
  ConstructionState c{ObjectList, {}, {}};
  for (const KindStore& store : ObjectStores) {
    // Takes the records from 0 up to the highest index, and at most as many as exist. With 5
    // records and a highest index of 2 the first 3 are kept, and with -1 none, so entries beyond
    // the highest index do not influence the comparison.
    c.objects.push_back({store.objects.begin(),
                         store.objects.begin() + std::min<qsizetype>(qsizetype(store.objects.size()), store.high + 1)});
    c.highs.push_back(store.high);
  }
  return c;
}

class OperationsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class prepares the program folder first. The maps are numbered from 1 to
  // kPlaneMapCount, which is why the loop does not begin at 0.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectOperationCommands();
    for (int m = 1; m <= kPlaneMapCount; ++m) RegisterTransformationWindow(PlaneMap(m), TranslateSelection);
  }
  // "Select operation for objects"; `during` acts on the window.
  void RunOperations(const std::function<void(TForm168&)>& during) {
    int shown = 0;
    // The hook can be handed windows other than the operations window. They are neither counted
    // nor passed to `during`, so `shown` must end at exactly 1.
    ScopedModalHook hook([&](QWidget* w) {
      auto* form = dynamic_cast<TForm168*>(w);
      if (!form) return;  // a transformation window
      ++shown;
      during(*form);
    });
    RunGraphCommand(QStringLiteral("M_OperationenClick"), nullptr);
    EXPECT_EQ(shown, 1);
    // Once the command returns, the window must be gone and the mode reset. This holds for each
    // way of closing that the tests use.
    EXPECT_EQ(Form168.data(), nullptr);
    EXPECT_EQ(PropertiesMode, 0);
  }
  // Setting the check state on the item makes the list report a changed item, as a click on its
  // box would, so the window can update its buttons.
  static void CheckRow(TForm168& form, int row, bool on) {
    form.CheckLb_Objekte->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  // Position 0 of the result belongs to map 1, position 7 to map 8.
  static QList<bool> Enabled(const TForm168& form) {
    QList<bool> enabled;
    for (int m = 1; m <= kPlaneMapCount; ++m) enabled << form.OperationButton(PlaneMap(m))->isEnabled();
    return enabled;
  }
};

TEST_F(OperationsWindowTest, TheCheckedKindsEnableTheMapsTheyAllow) {
  AddOperable(Kind::KRE);
  AddOperable(Kind::GHE);
  AddOperable(Kind::GSE);
  AddOperable(Kind::STR);
  RunOperations([](TForm168& form) {
    ASSERT_EQ(form.Keys(), (QStringList{"KRE-0", "GHE-0", "GSE-0", "STR-0"}));
    CheckRow(form, 0, true);
    CheckRow(form, 1, true);
    // Circle and GHE together leave just the first map, although the circle alone allows six.
    // Every checked kind has to allow a map for its button to be enabled.
    EXPECT_EQ(Enabled(form), (QList<bool>{true, false, false, false, false, false, false, false}));
    CheckRow(form, 1, false);
    // With the circle alone, the last two maps stay off. Unchecking a row must widen the choice
    // again at once.
    EXPECT_EQ(Enabled(form), (QList<bool>{true, true, true, true, true, true, false, false}));
    CheckRow(form, 0, false);
    CheckRow(form, 2, true);
    CheckRow(form, 3, true);
    // The circle is unchecked, and GSE and STR both allow all eight maps.
    EXPECT_EQ(Enabled(form), QList<bool>(8, true));
  });
}

TEST_F(OperationsWindowTest, ButtonsWaitForTheirWindowsAndTheMenuStaysEnabled) {
  // Replaces the entry made in SetUp with an empty function, which counts as no window. Button and
  // menu item are both disabled for it.
  RegisterTransformationWindow(PlaneMap::ShearX, {});
  AddOperable(Kind::GSE);
  RunOperations([](TForm168& form) {
    EXPECT_FALSE(form.OperationButton(PlaneMap::ShearX)->isEnabled());
    EXPECT_FALSE(form.OperationItem(PlaneMap::ShearX)->isEnabled());
    EXPECT_TRUE(form.OperationButton(PlaneMap::ShearY)->isEnabled());
    EXPECT_EQ(form.OperationItem(PlaneMap::Similarity)->text(), "Similarity transformation");
  });
  // A circle disables the shearing buttons, not the menu items.
  ResetSharedState();
  // The reset puts the shared state back to its beginning, so commands and windows are registered
  // anew before the second half.
  InstallObjectOperationCommands();
  for (int m = 1; m <= kPlaneMapCount; ++m) RegisterTransformationWindow(PlaneMap(m), TranslateSelection);
  AddOperable(Kind::KRE);
  RunOperations([](TForm168& form) {
    EXPECT_FALSE(form.OperationButton(PlaneMap::ShearY)->isEnabled());
    EXPECT_TRUE(form.OperationItem(PlaneMap::ShearY)->isEnabled());
    CheckRow(form, 0, true);
    // The menu item runs the operation even though the button for the same map is disabled. The
    // highest index of 1 afterwards shows that the circle got its image.
    form.OperationItem(PlaneMap::ShearY)->trigger();
  });
  EXPECT_EQ(High(Kind::KRE), 1);
}

TEST_F(OperationsWindowTest, HiddenBlockAndUnlistedKindsAreNotOffered) {
  const QString hidden = AddOperable(Kind::KRE);
  // The first circle is left out because of its hidden flag, the second because of its block
  // membership. Both flags lie at offsets taken from the layout of the kind.
  Objects(Kind::KRE)[0].SetByteAt(Objects(Kind::KRE)[0].Layout().hidden, 1);
  const QString member = AddOperable(Kind::KRE);
  Objects(Kind::KRE)[1].SetByteAt(Objects(Kind::KRE)[1].Layout().blockMembership, 1);
  // These four kinds are not offered at all, even when they are visible and in no block.
  for (Kind kind : {Kind::TEE, Kind::TME, Kind::GPE, Kind::GTE}) AddOperable(kind);
  AddOperable(Kind::GHE);
  AddOperable(Kind::PKT);
  RunOperations([](TForm168& form) { EXPECT_EQ(form.Keys(), (QStringList{"GHE-0", "PKT-0"})); });
  // The same construction loses its GHE row once this is set, while the point stays.
  AuxLinesVisible = 1;
  RunOperations([](TForm168& form) { EXPECT_EQ(form.Keys(), QStringList{"PKT-0"}); });
}

TEST_F(OperationsWindowTest, NothingCheckedNamesTheOperation) {
  AddOperable(Kind::KRE);
  MessageRecorder messages;
  // No row is checked, so the press must end in the message alone.
  RunOperations([](TForm168& form) { QTest::mouseClick(form.OperationButton(PlaneMap::Translation), Qt::LeftButton); });
  EXPECT_EQ(messages.Indices(), QList<int>{179});
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("execution of translation")));
  // No image was appended and no transformation is reported, so the refused press left no trace.
  EXPECT_EQ(ObjectList.size(), 1);
  EXPECT_EQ(TransformationDone, 0);
}

TEST_F(OperationsWindowTest, KeptImagesAreNewUncheckedRowsAndOkKeepsThem) {
  AddOperable(Kind::KRE, 1);
  AddOperable(Kind::PKT);
  AddOperable(Kind::KRE, 2);
  // Cleared first, so that the 1 expected at the end can come only from the operation.
  ObjectsChanged = 0;
  RunOperations([](TForm168& form) {
    CheckRow(form, 0, true);
    CheckRow(form, 2, true);
    QStringList handed;
    // Registered while the window is already open, which works because the entry is looked up when
    // the button is pressed. It notes what is handed over and then translates as usual.
    RegisterTransformationWindow(PlaneMap::Translation, [&] {
      handed << CurrentKind + QString::number(CurrentIndex) << SelectedKinds.join(u',') << SelectedIndices.join(u',');
      return TranslateSelection();
    });
    QTest::mouseClick(form.OperationButton(PlaneMap::Translation), Qt::LeftButton);
    // The checked rows are 0 and 2, but the indices handed over are 0 and 1: they count within the
    // kind, and the point in row 1 has its own numbering. The current object is the first checked
    // one.
    EXPECT_EQ(handed, (QStringList{"KRE0", "KRE,KRE", "0,1"}));
    EXPECT_EQ(form.Keys(), (QStringList{"KRE-0", "PKT-0", "KRE-1", "KRE-2", "KRE-3"}));
    // The sources stay checked and the images arrive unchecked at the end, so a second operation
    // would work on the same sources again.
    EXPECT_EQ(form.CheckedRows(), (QList<int>{0, 2}));
    EXPECT_TRUE(SelectedKinds.isEmpty());
    QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
  });
  EXPECT_EQ(High(Kind::KRE), 3);
  // KRE-3 is the image of KRE-1, whose value was 2, so it holds 3.
  EXPECT_EQ(Objects(Kind::KRE)[3].DoubleAt(11), 3.0);
  EXPECT_EQ(ObjectsChanged, 1);
  // After OK the snapshot matches the stored records. The sizes are compared separately because
  // std::equal, given three iterators, looks at no more records than the snapshot holds.
  EXPECT_EQ(Objects(Kind::KRE).size(), Store(Kind::KRE).snapshot.size());
  EXPECT_TRUE(std::equal(Store(Kind::KRE).snapshot.begin(), Store(Kind::KRE).snapshot.end(),
                         Objects(Kind::KRE).begin()));
}

TEST_F(OperationsWindowTest, CancelAfterTwoOperationsGivesBackTheConstruction) {
  AddOperable(Kind::KRE, 1);
  AddOperable(Kind::STR, 5);
  const ConstructionState before = ConstructionNow();
  // The second pass starts from what the first one left behind, so it also relies on the first
  // Cancel having restored everything.
  for (const char* way : {"button", "menu"}) {
    SCOPED_TRACE(way);
    RunOperations([&](TForm168& form) {
      form.BitBtn1Click();
      QTest::mouseClick(form.OperationButton(PlaneMap::Translation), Qt::LeftButton);
      QTest::mouseClick(form.OperationButton(PlaneMap::Stretching), Qt::LeftButton);
      // Two objects, then two images from each of the two operations: 2 + 2 + 2 = 6. Images that
      // came in checked would have been translated too and given 8.
      EXPECT_EQ(ObjectList.size(), 6);
      if (std::string_view(way) == "button") QTest::mouseClick(form.Btn_Abbruch, Qt::LeftButton);
      else form.Beenden1Click();
    });
    EXPECT_TRUE(ConstructionNow() == before);
    EXPECT_EQ(DialogCancelled, 1);
  }
}

TEST_F(OperationsWindowTest, UndoBringsBackTheStateAtOpening) {
  for (int i = 0; i < 3; ++i) AddOperable(Kind::KRE, i);
  // A kind that the operations window does not offer. It serves below to show what the undo leaves
  // alone.
  AddOperable(Kind::GTE, 9);
  const ConstructionState before = ConstructionNow();
  RunOperations([](TForm168& form) {
    CheckRow(form, 0, true);
    CheckRow(form, 1, true);
    QTest::mouseClick(form.OperationButton(PlaneMap::Translation), Qt::LeftButton);
    // Escape closes the window without counting as Cancel: DialogCancelled stays 0 and both images
    // remain.
    QTest::keyClick(&form, Qt::Key_Escape);  // kept, as OK
  });
  EXPECT_EQ(DialogCancelled, 0);
  // The images stand behind GTE-0 because new keys go to the end of the list, whatever their kind.
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2", "GTE-0", "KRE-3", "KRE-4"}));
  // The three changes after the operation test different rules: a change to a circle is undone, a
  // point added since disappears, and a change to the GTE object survives.
  Objects(Kind::KRE)[1].SetDoubleAt(11, 42);  // dragged
  AddOperable(Kind::PKT);                             // a kind empty at opening
  Objects(Kind::GTE)[0].SetDoubleAt(11, 7);   // never touched by the undo
  RunGraphCommand(QStringLiteral("Btn_letzte_OPClick"), nullptr);
  // The expected state is the one at opening with that single later change carried over.
  ConstructionState expected = before;
  expected.objects[size_t(KindIndex(Kind::GTE))][0].SetDoubleAt(11, 7);
  EXPECT_TRUE(ConstructionNow() == expected);
  EXPECT_EQ(High(Kind::KRE), 2);
  EXPECT_EQ(High(Kind::PKT), -1);
  EXPECT_TRUE(Objects(Kind::PKT).empty());
  // The copy kept for the undo is used up, so its records are released.
  EXPECT_TRUE(Store(Kind::KRE).undo.empty());
  EXPECT_EQ(Objects(Kind::KRE)[1].Labels()[0], QStringLiteral("L1"));
  // The saved highest index agrees with the restored store: three circles, the last with index 2.
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 2);
}

TEST(ObjectUndo, KeysAboveTheUndoPointLeaveAndTheRestKeepTheirOrder) {
  // This test has no fixture, so it clears the shared state itself before it begins and again at
  // the end, lest its objects reach a later test.
  ResetSharedState();
  for (const char* key : {"KRE-0", "DRE-0", "KRE-1", "KRE-2"}) {
    Kind kind;
    // The first three characters of a key are the kind code. DRE-0 stands between the circles on
    // purpose, so that the order of the surviving keys can be checked.
    KindOfCode(QString::fromLatin1(key).left(3), &kind);
    Store(kind).Append();
    ObjectList << QString::fromLatin1(key);
  }
  for (KindStore& store : ObjectStores) store.undo = store.objects;
  TakeUndoPoint();
  // Set after TakeUndoPoint so that this value is the one in force. With a saved index of 0, KRE-0
  // stays and the circles 1 and 2 go, while DRE-0 keeps its place after KRE-0.
  SavedHighIndex[size_t(KindIndex(Kind::KRE))] = 0;  // KRE-1 and KRE-2 came from the operation
  UndoLastOperation();
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "DRE-0"}));
  EXPECT_EQ(High(Kind::KRE), 0);
  EXPECT_EQ(High(Kind::DRE), 0);
  // UndoKind tells whether the undo covers a kind: not TME, but PUF.
  EXPECT_FALSE(UndoKind(Kind::TME));
  EXPECT_TRUE(UndoKind(Kind::PUF));
  ResetSharedState();
}

}  // namespace
}  // namespace kv
