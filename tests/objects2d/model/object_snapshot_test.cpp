/*
 * Exercises saving, restoring and deleting objects on the shared stores and the shared key list. A
 * test fills a store and ObjectList side by side, takes a snapshot either into an ObjectStateCopy
 * or into the undo copies of the stores, changes or deletes objects, and restores. Deletion is
 * checked through the radii, which run 1, 2, 3 in order of creation, so they show which records
 * survived while the keys are renumbered. Since the state outlives a test, the fixture resets it
 * before and after.
 */
#include "objects2d/model/object_snapshot.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/object_deletion.h"
#include "objects2d/model/object_state.h"

namespace kv {
namespace {

class ObjectSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  // Appends an object whose radius (or first field) tells it apart, with a label.
  static qint32 AddCircle(double radius) {
    const qint32 index = Store(Kind::KRE).Append();
    Objects(Kind::KRE)[size_t(index)].Set(TKreis::Radius, radius);
    Objects(Kind::KRE)[size_t(index)].Labels()[0] = QStringLiteral("CM-%1").arg(radius);
    ObjectList << ObjectKey(Kind::KRE, index);
    return index;
  }
  static qint32 Add(Kind kind) {
    const qint32 index = Store(kind).Append();
    ObjectList << ObjectKey(kind, index);
    return index;
  }
  // Stops at High and not at the vector's size, so the spare record behind the last object is not
  // taken for a circle.
  static std::vector<double> Radii() {
    std::vector<double> r;
    for (qint32 i = 0; i <= High(Kind::KRE); ++i) r.push_back(Objects(Kind::KRE)[size_t(i)].Get(TKreis::Radius));
    return r;
  }
};

TEST_F(ObjectSnapshotTest, EmptyModelRestoresEmpty) {
  ObjectStateCopy copy;
  SaveObjectState(copy);
  EXPECT_TRUE(copy.SavedKeyList.isEmpty());
  for (qint32 high : copy.SavedHighs) EXPECT_EQ(high, -1);
  AddCircle(1);
  Add(Kind::GSE);
  RestoreObjectState(copy);
  EXPECT_TRUE(ObjectList.isEmpty());
  for (const KindStore& store : ObjectStores) {
    EXPECT_EQ(store.high, -1);
    // A restore to the empty model may leave the spare record in place; only high tells that a
    // store has no objects.
    EXPECT_LE(store.objects.size(), 1u);
  }
}

TEST_F(ObjectSnapshotTest, AppendedObjectVanishesAndRecordsComeBackWhole) {
  for (int i = 0; i < 4; ++i) AddCircle(i + 1);
  Add(Kind::GSE);
  // A copy by value of all five records: four circles and the spare. The circle added later takes
  // over that spare at index 4, so comparing whole vectors also proves that the slot was put back.
  const std::vector<ObjectRecord> atOpening = Objects(Kind::KRE);
  const QStringList keysAtOpening = ObjectList;
  ObjectStateCopy copy;
  SaveObjectState(copy);
  EXPECT_TRUE(Store(Kind::KRE).undo.empty());

  AddCircle(9);  // KRE-4
  Objects(Kind::KRE)[1].Set(TKreis::Radius, 77.0);
  Objects(Kind::KRE)[1].Labels()[2] = QStringLiteral("changed");
  RestoreObjectState(copy);
  EXPECT_EQ(High(Kind::KRE), 3);
  EXPECT_FALSE(ObjectList.contains(QStringLiteral("KRE-4")));
  EXPECT_EQ(ObjectList, keysAtOpening);
  ASSERT_EQ(Objects(Kind::KRE).size(), 5u);
  EXPECT_EQ(Objects(Kind::KRE), atOpening);  // bytes and labels
  EXPECT_EQ(High(Kind::GSE), 0);
}

TEST_F(ObjectSnapshotTest, UndoFormFillsSavedHighIndexAndUndoCopies) {
  for (int i = 0; i < 3; ++i) AddCircle(i + 1);
  Add(Kind::PKT);
  QStringList saved;
  // Only the key list goes to the caller. The highs land in SavedHighIndex and the records in each
  // store's undo, which is why the restore below needs nothing but the list.
  SaveObjectStateWithUndo(saved);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 2);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::PKT))], 0);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::ELL))], -1);
  EXPECT_EQ(Store(Kind::KRE).undo.size(), Objects(Kind::KRE).size());
  Add(Kind::PKT);
  Objects(Kind::KRE)[0].Set(TKreis::Radius, 50.0);
  RestoreObjectStateFromUndoPoint(saved);
  EXPECT_EQ(High(Kind::PKT), 0);
  EXPECT_EQ(Radii(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ObjectList, saved);
}

TEST_F(ObjectSnapshotTest, NewIndexIsTheHighOfTheCurrentKind) {
  for (int i = 0; i < 3; ++i) Add(Kind::GPE);
  CurrentKind = QStringLiteral("GPE");
  // A value no high can have, so the check fails if the call leaves NewIndex alone.
  NewIndex = -7;
  EXPECT_TRUE(SetNewIndexFromKind({}));
  EXPECT_EQ(NewIndex, 2);
}

// ---- Deletion ---------------------------------------------------------------------------------------

struct SnapshotDeletionCase {
  int circles;
  QStringList checked;
  std::vector<double> radiiLeft;  // the circles that stay, in index order
};

TEST_F(ObjectSnapshotTest, DeletionRenumbersTheKindInPlace) {
  // Checked keys use the numbering from before the deletion, in whatever order they come. With
  // radii 1 to 4, removing KRE-0 and KRE-2 leaves 2 and 4; reading KRE-2 after the first removal
  // would take radius 4 instead.
  const SnapshotDeletionCase cases[] = {
      {3, {"KRE-0"}, {2, 3}},          {4, {"KRE-0", "KRE-2"}, {2, 4}},
      {4, {"KRE-2", "KRE-0"}, {2, 4}}, {3, {"KRE-0", "KRE-1", "KRE-2"}, {}},
      {2, {"KRE-5"}, {1, 2}},
  };
  for (const SnapshotDeletionCase& c : cases) {
    SCOPED_TRACE(c.checked.join(' ').toStdString());
    ResetSharedState();
    for (int i = 0; i < c.circles; ++i) AddCircle(i + 1);
    DeleteObjects(c.checked);
    EXPECT_EQ(Radii(), c.radiiLeft);
    EXPECT_EQ(High(Kind::KRE), qint32(c.radiiLeft.size()) - 1);
    EXPECT_EQ(Objects(Kind::KRE).size(), c.radiiLeft.size() + 1);
    EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
    QStringList keys;
    for (size_t i = 0; i < c.radiiLeft.size(); ++i) keys << ObjectKey(Kind::KRE, qint32(i));
    EXPECT_EQ(ObjectList, keys);
    // Holds for the KRE-5 case too, where no object goes.
    EXPECT_EQ(ObjectsChanged, 1);
  }
}

TEST_F(ObjectSnapshotTest, DeletionKeepsTheOrderAcrossKindsAndAfterFrontExchange) {
  AddCircle(1);
  Add(Kind::GSE);
  AddCircle(2);
  Add(Kind::GSE);
  AddCircle(3);
  // The first circle was brought to the front: it changed places with the last.
  FrontKind = quint8(KindIndex(Kind::KRE) + 1);
  SelectedObjectByKind[size_t(KindIndex(Kind::KRE))] = 0;
  BringObjectToFront();
  // Keys and records were both exchanged: the first place still means the circle of radius 1, but
  // its key is now KRE-2.
  ASSERT_EQ(ObjectList, (QStringList{"KRE-2", "GSE-0", "KRE-1", "GSE-1", "KRE-0"}));
  ASSERT_EQ(Radii(), (std::vector<double>{3, 2, 1}));
  DeleteObjects({"KRE-2", "GSE-0"});  // the circle of radius 1 and the first line
  // GSE-1 moves down to GSE-0 and keeps its place between the circles.
  EXPECT_EQ(ObjectList, (QStringList{"KRE-1", "GSE-0", "KRE-0"}));
  EXPECT_EQ(Radii(), (std::vector<double>{3, 2}));
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
}

TEST_F(ObjectSnapshotTest, DeleteThenRestoreBringsEveryObjectBack) {
  AddCircle(1);
  Add(Kind::GSE);
  AddCircle(2);
  AddCircle(3);
  const QStringList keys = ObjectList;
  const std::vector<ObjectRecord> circles = Objects(Kind::KRE);
  ObjectStateCopy copy;
  SaveObjectState(copy);
  DeleteObjects({"KRE-0"});
  // Numbering has moved on: KRE-1 is now the circle of radius 3.
  DeleteObjects({"KRE-1", "GSE-0"});
  EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
  RestoreObjectState(copy);
  EXPECT_EQ(ObjectList, keys);
  EXPECT_EQ(Objects(Kind::KRE), circles);
  EXPECT_EQ(High(Kind::GSE), 0);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
  TrimSnapshots();
  EXPECT_EQ(Store(Kind::KRE).snapshot.size(), 4u);
}

TEST_F(ObjectSnapshotTest, DeletionListsFollowTheMode) {
  AddCircle(1);
  AddCircle(2);  // image of the first
  Add(Kind::GHE);
  Add(Kind::GHE);
  Add(Kind::TEE);
  Add(Kind::PKT);
  EXPECT_EQ(DeletionListAll(), ObjectList);
  // One key for each kind, its last, except that both GHE lines are listed.
  EXPECT_EQ(DeletionListLast(), (QStringList{"KRE-1", "GHE-0", "GHE-1", "TEE-0", "PKT-0"}));
  DeleteObjects({"KRE-1"});
  EXPECT_EQ(DeletionListLast(), (QStringList{"KRE-0", "GHE-0", "GHE-1", "TEE-0", "PKT-0"}));
  AuxLinesVisible = 1;
  EXPECT_EQ(DeletionList(), DeletionListLast());
}

}  // namespace
}  // namespace kv
