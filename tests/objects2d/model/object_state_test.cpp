/*
 * Checks the rules that tie the object stores to the key list: how a store grows and shrinks, how
 * a key is read, when stores and keys agree, and what the queries over all records answer. The
 * tests append to a store and add the matching key by hand, then alter records or keys and ask
 * again. Stores and list are shared, so they are reset around each test.
 */
#include "objects2d/model/object_state.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"

namespace kv {
namespace {

class ObjectStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  static qint32 Add(Kind kind) {
    const qint32 index = Store(kind).Append();
    ObjectList << ObjectKey(kind, index);
    return index;
  }
};

TEST_F(ObjectStateTest, StoresGrowZeroFilledWithOneSpare) {
  EXPECT_EQ(High(Kind::KRE), -1);
  EXPECT_TRUE(Objects(Kind::KRE).empty());
  EXPECT_EQ(Add(Kind::KRE), 0);
  EXPECT_EQ(Add(Kind::KRE), 1);
  // Two objects and one spare: the size is high + 2 once a store has grown, and snapshot grows
  // along with objects.
  EXPECT_EQ(Objects(Kind::KRE).size(), 3u);
  EXPECT_EQ(Store(Kind::KRE).snapshot.size(), 3u);
  EXPECT_EQ(Objects(Kind::KRE)[2].Size(), 935);
  EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::Radius), 0.0);
  // KRE-0 and KKO-0 are different objects of one record type.
  EXPECT_EQ(Add(Kind::KKO), 0);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
  Objects(Kind::KRE)[1].Labels()[0] = QStringLiteral("A");
  // Shrinking must drop the contents, not just lower high; otherwise label "A" would reappear when
  // index 1 comes back into use.
  Store(Kind::KRE).SetHigh(-1);
  Store(Kind::KRE).SetHigh(1);
  EXPECT_TRUE(Objects(Kind::KRE)[1].Labels()[0].isEmpty());
}

struct KeyCase {
  const char* key;
  bool ok;
  Kind kind;
  qint32 index;
};

TEST_F(ObjectStateTest, KeysAreReadByOneRule) {
  // KREX-3 passes as KRE 3, so extra letters before the dash do no harm, while a missing dash, an
  // unknown code, a missing number or a second dash is refused.
  const KeyCase cases[] = {
      {"KRE-3", true, Kind::KRE, 3},  {"KRB-10000", true, Kind::KRB, 10000}, {"KREX-3", true, Kind::KRE, 3},
      {"KRE3", false, Kind::KRE, 0},  {"XYZ-1", false, Kind::KRE, 0},        {"KRE-", false, Kind::KRE, 0},
      {"PLY-0-1", false, Kind::PLY, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    Kind kind = Kind::KRE;
    qint32 index = 0;
    EXPECT_EQ(ParseObjectKey(QString::fromLatin1(c.key), &kind, &index), c.ok);
    // For a refused key the outputs are left unchecked, so the kind and index in those rows carry
    // no meaning.
    if (c.ok) {
      EXPECT_EQ(kind, c.kind);
      EXPECT_EQ(index, c.index);
    }
  }
  EXPECT_EQ(ObjectKey(Kind::GSE, 12), QStringLiteral("GSE-12"));
}

TEST_F(ObjectStateTest, ConsistencyNeedsEveryKeyOnceForEveryObject) {
  Add(Kind::PFE);
  Add(Kind::STR);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
  QStringList keys = ObjectList;
  EXPECT_FALSE(ConstructionConsistent(ObjectStores, keys.mid(1)));             // an object without key
  EXPECT_FALSE(ConstructionConsistent(ObjectStores, keys + QStringList{"PFE-0"}));  // twice
  keys[0] = QStringLiteral("PFE-1");
  EXPECT_FALSE(ConstructionConsistent(ObjectStores, keys));  // names nothing
  // The index is compared as a number, so "00" still names PFE-0.
  keys[0] = QStringLiteral("PFE-00");
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, keys));
}

TEST_F(ObjectStateTest, ClearEmptiesEveryStoreAndTheList) {
  Add(Kind::VIE);
  // Filled by hand so that the check on undo below has something to see cleared.
  Store(Kind::VIE).undo = Objects(Kind::VIE);
  ClearObjectStores();
  EXPECT_EQ(High(Kind::VIE), -1);
  EXPECT_TRUE(Objects(Kind::VIE).empty());
  EXPECT_TRUE(Store(Kind::VIE).undo.empty());
  EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(ObjectStateTest, BlockStateAndMappedObjectTests) {
  EXPECT_EQ(GetBlockState(), 0);
  EXPECT_TRUE(HasNoBlockMembers());
  Add(Kind::GHE);  // does not count as free
  EXPECT_EQ(GetBlockState(), 0);
  const qint32 s = Add(Kind::STR);
  EXPECT_EQ(GetBlockState(), 1);
  // This reference stays usable because later appends go to other stores; another STR could move
  // the records.
  ObjectRecord& r = Objects(Kind::STR)[size_t(s)];
  r.Set(TPfeil::BlockMembership.InBlock, quint8(1));
  r.SetText(TPfeil::BlockMembership.BlockName, QStringLiteral("B"));
  EXPECT_EQ(GetBlockState(), 2);
  EXPECT_FALSE(HasNoBlockMembers());
  Add(Kind::KRE);
  // The states seen are 0 for nothing that counts, 1 for free objects only, 2 for block members
  // only and 3 for both.
  EXPECT_EQ(GetBlockState(), 3);

  // Zero-filled records count as made by a transformation until a dialog marks them original.
  EXPECT_TRUE(HasVisibleMappedObjects());
  Objects(Kind::GHE)[0].Set(TGerade::IsOriginal, quint8(0));  // not a test kind
  // With KRE and STR both marked original the answer turns false, although the GHE still has 0
  // here.
  Objects(Kind::KRE)[0].Set(TKreis::IsOriginal, quint8(1));
  r.Set(TPfeil::IsOriginal, quint8(1));
  EXPECT_FALSE(HasVisibleMappedObjects());
  r.Set(TPfeil::IsOriginal, quint8(0));
  r.Set(TPfeil::ShowAuxLines, quint8(1));
  EXPECT_TRUE(HasVisibleMappedObjects());
  r.SetText(TPfeil::OriginLetter, QStringLiteral("V"));
  EXPECT_FALSE(HasReferencePointObjects());
  r.SetText(TPfeil::OriginLetter, QStringLiteral("DS"));
  EXPECT_TRUE(HasReferencePointObjects());
  // Hiding the arrow is enough to take it out, although it still counts as mapped; the circle is
  // original and cannot stand in for it.
  r.Set(TPfeil::Hidden, quint8(1));
  EXPECT_FALSE(HasVisibleMappedObjects());
}

TEST_F(ObjectStateTest, UndoPointTakesEveryHigh) {
  Add(Kind::PKT);
  Add(Kind::PKT);
  TakeUndoPoint();
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::PKT))], 1);
  // Kinds without objects are recorded as well, as -1.
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], -1);
}

}  // namespace
}  // namespace kv
