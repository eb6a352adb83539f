/*
 * Checks dissolving a block by name and switching coordinate values for one object or for all, on
 * the global object stores. Each test starts from a reset shared state, appends records with Add,
 * and reads them back after the operation. The reset in TearDown keeps flags such as
 * AllCoordinatesShown from reaching the next test.
 */
#include "objects2d/popup_operations.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "graph2d/graph_state.h"
#include "objects2d/object_state.h"

namespace kv {
namespace {

class PopupOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  // Records move as their store grows, so a test takes them by kind and index.
  struct Ref {
    Kind kind;
    qint32 index;
    // Resolves the index at each use, because a reference taken earlier may not survive a later
    // Append.
    ObjectRecord& operator*() const { return Objects(kind)[size_t(index)]; }
  };
  static Ref Add(Kind kind, const QString& block = {}, bool inBlock = true) {
    const qint32 index = Store(kind).Append();
    ObjectList << ObjectKey(kind, index);
    ObjectRecord& r = Objects(kind)[size_t(index)];
    // isNull keeps "no block" apart from a block named ""; only the second writes the flag and the
    // name.
    if (!block.isNull()) {
      const auto member = BlockMembershipBlock(quint32(r.Layout().blockMembership));
      r.Set(member.InBlock, quint8(inBlock ? 1 : 0));
      r.SetText(member.BlockName, block);
    }
    return {kind, index};
  }
  static QString Name(const ObjectRecord& r) {
    return r.Text(BlockMembershipBlock(quint32(r.Layout().blockMembership)).BlockName);
  }
  static bool InBlock(const ObjectRecord& r) { return r.ByteAt(r.Layout().blockMembership) != 0; }
};

TEST_F(PopupOperationsTest, DissolvingABlockFoldsOnlyAsciiLetters) {
  const Ref a = Add(Kind::KRE, "Frame");
  const Ref b = Add(Kind::GHE, "FRAME");
  const Ref c = Add(Kind::BVE, "frame", false);
  const Ref d = Add(Kind::PLY, "Frame ");
  const Ref e = Add(Kind::TEE, QString::fromUtf8("frÄme"));
  const Ref f = Add(Kind::KRE, "Other");
  EXPECT_TRUE(DissolveGroup("Frame"));
  for (const Ref& freed : {a, b, c}) {
    EXPECT_FALSE(InBlock(*freed));
    EXPECT_TRUE(Name(*freed).isEmpty());
  }
  EXPECT_EQ(Name(*d), "Frame ");
  EXPECT_EQ(Name(*e), QString::fromUtf8("frÄme"));
  EXPECT_TRUE(InBlock(*f));
  EXPECT_EQ(ObjectsChanged, 1);
  EXPECT_TRUE(DissolveGroup("other"));  // "Frame " and "frÄme" are left
  EXPECT_TRUE(DissolveGroup("FRAME "));
  // True means that some object still belongs to a block: this call frees the remaining "frÄme"
  // member and so returns false.
  EXPECT_FALSE(DissolveGroup(QString::fromUtf8("FRÄME")));
}

TEST_F(PopupOperationsTest, AnEmptyBlockNameFreesTheNamelessMembers) {
  const Ref a = Add(Kind::KRE, "");
  const Ref b = Add(Kind::KRE, "A1");
  EXPECT_TRUE(DissolveGroup(""));
  EXPECT_FALSE(InBlock(*a));
  EXPECT_TRUE(InBlock(*b));
}

TEST_F(PopupOperationsTest, ShowingAllCoordinatesDiscardsEachObjectsOwn) {
  Add(Kind::KRE);
  Add(Kind::KRE);
  ASSERT_TRUE(ToggleObjectCoordinates(Kind::KRE, 0));
  auto showCoords = [](qint32 n) {
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(n)];
    return r.ByteAt(r.Layout().stateFlags);
  };
  EXPECT_EQ(showCoords(0), 1);
  EXPECT_TRUE(ToggleAllCoordinates());
  EXPECT_EQ(AllCoordinatesShown, 1);
  EXPECT_FALSE(ToggleAllCoordinates());
  EXPECT_EQ(showCoords(0), 0);
  EXPECT_EQ(showCoords(1), 0);
  EXPECT_TRUE(ToggleObjectCoordinates(Kind::KRE, 1));
  // Switching off also returns true, so the result reports a valid index and not the new flag;
  // index 2 is one past the two records.
  EXPECT_TRUE(ToggleObjectCoordinates(Kind::KRE, 1));
  EXPECT_EQ(showCoords(1), 0);
  EXPECT_FALSE(ToggleObjectCoordinates(Kind::KRE, 2));
}

}  // namespace
}  // namespace kv
