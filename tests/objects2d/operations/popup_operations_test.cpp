/*
 * Checks the operations behind the object popup: dissolving a block, switching coordinate values,
 * building the menu view, hiding an object and deleting one. They work on the global stores and
 * ObjectList, so the fixture resets the shared state before and after each test. Tests add
 * records, call an operation, then look the records up again by kind and index. PopupViewFor
 * returns captions and visibility by item name, so the menu is tested without a window.
 */
#include "objects2d/operations/popup_operations.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_popup.h"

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
    // Looks the record up on every use, so a Ref stays usable after further Add calls; after a
    // deletion it may name another record.
    ObjectRecord& operator*() const { return Objects(kind)[size_t(index)]; }
  };
  static Ref Add(Kind kind, const QString& block = {}, bool inBlock = true) {
    const qint32 index = Store(kind).Append();
    ObjectList << ObjectKey(kind, index);
    ObjectRecord& r = Objects(kind)[size_t(index)];
    // A null string, the default, leaves the record outside any block, while "" puts it in a block
    // with an empty name.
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
  // Carries the name with its membership flag off; the matching name alone is enough for it to be
  // cleared as well.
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
  // The result tells whether block members remain. Here two are left, after "FRAME " one is left,
  // and "FRÄME" frees that last one, because only its ASCII letters differ in case.
  EXPECT_TRUE(DissolveGroup("other"));  // "Frame " and "frÄme" are left
  EXPECT_TRUE(DissolveGroup("FRAME "));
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
  // This returns the new global state, true and then false; the round trip also clears the flag
  // that object 0 had of its own.
  EXPECT_TRUE(ToggleAllCoordinates());
  EXPECT_EQ(AllCoordinatesShown, 1);
  EXPECT_FALSE(ToggleAllCoordinates());
  EXPECT_EQ(showCoords(0), 0);
  EXPECT_EQ(showCoords(1), 0);
  EXPECT_TRUE(ToggleObjectCoordinates(Kind::KRE, 1));
  // Both calls return true although the second switches the flag off: the result means that the
  // object exists, and index 2, with only 0 and 1 present, gives false.
  EXPECT_TRUE(ToggleObjectCoordinates(Kind::KRE, 1));
  EXPECT_EQ(showCoords(1), 0);
  EXPECT_FALSE(ToggleObjectCoordinates(Kind::KRE, 2));
}

// One expected popup: the kind of the picked object, whether PopMenu2 shows, how many map items
// show counted from PopMenu11, and the caption of PopMenu4. With maps at 6, PopMenu11 to PopMenu16
// are visible and the last two are not.
struct PopupCase {
  Kind kind;
  bool analysis;
  int maps;
  const char* newCaption;
};

TEST_F(PopupOperationsTest, ThePopupFollowsThePickedKind) {
  const PopupCase cases[] = {
      {Kind::GHE, false, 1, "New horizontal line"}, {Kind::KRE, true, 6, "New circle"},
      {Kind::DRE, true, 8, "New triangle"},         {Kind::TEE, false, 0, "New text"},
      {Kind::PLY, true, 8, "New Polygon"},          {Kind::GPE, false, 0, "New straight line in 2P-form"},
  };
  const QString maps[8] = {"PopMenu11", "PopMenu12", "PopMenu13", "PopMenu14",
                           "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18"};
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // Each case needs its object alone in the list, because PopMenu21 is expected to be hidden for
    // a single object.
    ResetSharedState();
    Add(c.kind);
    const PopupView view = PopupViewFor(true, c.kind, 0);
    EXPECT_TRUE(view.visible["PopMenu1"]);
    EXPECT_EQ(view.visible["PopMenu2"], c.analysis);
    EXPECT_EQ(view.visible["PopMenu10"], c.maps > 0);
    for (int m = 0; m < 8; ++m) EXPECT_EQ(view.visible[maps[m]], m < c.maps) << m;
    EXPECT_EQ(view.text["PopMenu4"], QString::fromUtf8(c.newCaption));
    EXPECT_FALSE(view.visible["PopMenu21"]);  // one object alone
    EXPECT_FALSE(view.visible["PopMenu26"]);
    EXPECT_TRUE(view.visible["PopMenu9"]);
    EXPECT_EQ(view.text["PopMenu9"], "Show coordinate values");
  }
}

TEST_F(PopupOperationsTest, BlocksTrapsAndOrderInThePopup) {
  Add(Kind::KRE, "A1");
  Add(Kind::GHE, "A1");
  PopupView view = PopupViewFor(true, Kind::KRE, 0);
  EXPECT_EQ(view.text["PopMenu26"], "Extract Block [ A1 ]");
  EXPECT_TRUE(view.visible["PopMenu26"]);
  EXPECT_FALSE(view.visible["PopMenu9"]);
  EXPECT_TRUE(view.visible["PopMenu21"]);
  EXPECT_TRUE(view.visible["PopMenu22"]);
  EXPECT_TRUE(PopupViewFor(true, Kind::GHE, 0).visible["PopMenu9"]);  // the lines ask ShowAllCoordinates only
  Add(Kind::STR, "");
  EXPECT_EQ(PopupViewFor(true, Kind::STR, 0).text["PopMenu26"], "Extract Block");
  Add(Kind::GSE);
  SingleObjectTrap = 1;
  EXPECT_FALSE(PopupViewFor(true, Kind::GSE, 0).visible["PopMenu9"]);
  AllCoordinatesShown = 1;
  EXPECT_FALSE(PopupViewFor(true, Kind::GHE, 0).visible["PopMenu9"]);
  // While all coordinates are shown the item is hidden for GHE, but an object whose own flag is on
  // still gets the caption for hiding.
  ToggleObjectCoordinates(Kind::GSE, 0);
  EXPECT_EQ(PopupViewFor(true, Kind::GSE, 0).text["PopMenu9"], "Hide coordinate values");
  const PopupView none = PopupViewFor(false, Kind::KRE, 0);
  for (auto it = none.visible.cbegin(); it != none.visible.cend(); ++it)
    EXPECT_FALSE(it.value()) << it.key().toStdString();
  EXPECT_TRUE(none.text.isEmpty());
}

TEST_F(PopupOperationsTest, HidingAnObjectCutsTheRelationLinesOfItsImages) {
  for (int k = 0; k < 3; ++k) Add(Kind::KRE);
  const RecordLayout& layout = Objects(Kind::KRE)[0].Layout();
  for (int k = 0; k < 3; ++k) Objects(Kind::KRE)[size_t(k)].SetByteAt(layout.showAuxLines, 1);
  ObjectRecord& image = Objects(Kind::KRE)[2];
  image.SetByteAt(layout.isOriginal, 0);
  // Makes record 2 an image of record 1; record 0 serves as the control that keeps its flag.
  image.Set(RelationBlock(quint32(layout.relation)).SourceIndex, 1);
  AuxLinesVisible = 1;
  HideObjectAt(Kind::KRE, 1);
  EXPECT_EQ(Objects(Kind::KRE)[1].ByteAt(layout.hidden), 1);
  EXPECT_EQ(Objects(Kind::KRE)[1].ByteAt(layout.showAuxLines), 0);
  EXPECT_EQ(Objects(Kind::KRE)[2].ByteAt(layout.showAuxLines), 0);
  EXPECT_EQ(Objects(Kind::KRE)[0].ByteAt(layout.showAuxLines), 1);
  // Outside the auxiliary-lines mode this operation sets the hidden byte alone, so record 0 keeps
  // its flag at 1.
  AuxLinesVisible = 0;
  HideObjectAt(Kind::KRE, 0);
  EXPECT_EQ(Objects(Kind::KRE)[0].ByteAt(layout.hidden), 1);
  EXPECT_EQ(Objects(Kind::KRE)[0].ByteAt(layout.showAuxLines), 1);
}

TEST_F(PopupOperationsTest, EveryKindHasACreationCommand) {
  QStringList handlers;
  for (int k = 0; k < kKindCount; ++k) handlers << CreationHandler(KindAt(k));
  handlers.removeDuplicates();
  EXPECT_EQ(handlers.size(), kKindCount);
  EXPECT_EQ(CreationHandler(Kind::KRA), "x1Click");
  EXPECT_EQ(CreationHandler(Kind::PUF), "Serieofpoints1Click");
}

TEST_F(PopupOperationsTest, DeletingRenumbersKeysAndSourceIndices) {
  for (int k = 0; k < 3; ++k) Add(Kind::KRE);
  Add(Kind::GHE);
  // The radius marks the last record, so finding 2.0 at index 1 proves that the record moved down
  // and not just its key.
  Objects(Kind::KRE)[2].Set(TKreis::Radius, 2.0);
  DeleteObjectAt(Kind::KRE, 1);
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "GHE-0"}));
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::Radius), 2.0);
  EXPECT_EQ(ObjectsChanged, 1);

  // An image of the former KRE-2 follows it to index 1; an image of the deleted object loses its source.
  ResetSharedState();
  for (int k = 0; k < 5; ++k) Add(Kind::KRE);
  const RecordLayout& layout = Objects(Kind::KRE)[0].Layout();
  const Field<qint32> source = RelationBlock(quint32(layout.relation)).SourceIndex;
  for (int k : {3, 4}) Objects(Kind::KRE)[size_t(k)].SetByteAt(layout.isOriginal, 0);
  for (int k : {0, 1, 2}) Objects(Kind::KRE)[size_t(k)].SetByteAt(layout.isOriginal, 1);
  // After index 1 goes, the image at 3 moves to 2 and its source 2 becomes 1; the image at 4 moves
  // to 3 and its source becomes -1. A source index below the deleted one, such as record 0's 0,
  // stays.
  Objects(Kind::KRE)[3].Set(source, qint32(2));
  Objects(Kind::KRE)[4].Set(source, qint32(1));
  DeleteObjectAt(Kind::KRE, 1);
  EXPECT_EQ(Objects(Kind::KRE)[2].Get(source), 1);
  EXPECT_EQ(Objects(Kind::KRE)[3].Get(source), -1);
  EXPECT_EQ(Objects(Kind::KRE)[0].Get(source), 0);
}

}  // namespace
}  // namespace kv
