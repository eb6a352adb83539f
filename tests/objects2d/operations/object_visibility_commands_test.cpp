/*
 * Checks the commands that hide, show, clear and delete objects by reading back the bytes, labels
 * and shared flags they leave. The fixture appends records to the global stores and enters their
 * keys in ObjectList, whose order is the creation order. Commands run as plain functions or by
 * handler name through RunGraphCommand, after InstallObjectVisibilityCommands. Numbers reported to
 * UpdateObjectCommands collect in updates_. Tests address records by fixed indices such as 0 and
 * 1, so they expect empty stores at their start.
 */
#include "objects2d/operations/object_visibility_commands.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/object_state.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

class ObjectVisibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphSteps() = {};
    // The lambda captures this fixture, so TearDown has to drop it before updates_ is destroyed.
    GraphSteps().UpdateObjectCommands = [this](int last) { updates_.push_back(last); };
  }
  void TearDown() override { GraphSteps() = {}; }

  // With the default source a record names index 0 of its own kind, which for the first record is
  // itself. A negative relation offset means that the kind has no such field, and the write is
  // left out. The auxiliary-lines flag starts at 1 so that clearing it can be seen.
  static qint32 Add(Kind kind, qint32 source = 0, bool hidden = false) {
    const qint32 index = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(index)];
    if (r.Layout().relation >= 0) r.Set(Field<qint32>{quint32(r.Layout().relation)}, source);
    r.SetByteAt(r.Layout().hidden, hidden);
    r.SetByteAt(r.Layout().showAuxLines, 1);
    ObjectList << ObjectKey(kind, index);
    return index;
  }
  static ObjectRecord& R(Kind kind, qint32 index) { return Objects(kind)[size_t(index)]; }
  static int Hidden(Kind kind, qint32 index) { return R(kind, index).ByteAt(R(kind, index).Layout().hidden); }
  static int Aux(Kind kind, qint32 index) { return R(kind, index).ByteAt(R(kind, index).Layout().showAuxLines); }
  // Hidden flags of the objects of ObjectList, in list order.
  static std::string Pattern() {
    std::string s;
    for (const QString& key : ObjectList) {
      Kind kind;
      qint32 index;
      ParseObjectKey(key, &kind, &index);
      s += Hidden(kind, index) ? 'h' : 'v';
    }
    return s;
  }

  std::vector<int> updates_;
};

TEST_F(ObjectVisibilityTest, LastCreatedAndLastHiddenWalkTheCreationOrder) {
  Add(Kind::KRE);           // A
  Add(Kind::GSE, 0, true);  // B, hidden
  Add(Kind::PKT);           // C
  // Starting from vhv, the first hide takes C, the second passes over the hidden B and takes A,
  // and the third finds nothing left. Showing goes from the front of the list, A, B, C, although C
  // was hidden after B.
  const std::pair<void (*)(), const char*> steps[] = {
      {HideLastCreatedObject, "vhh"}, {HideLastCreatedObject, "hhh"}, {HideLastCreatedObject, "hhh"},
      {ShowLastHiddenObject, "vhh"},  {ShowLastHiddenObject, "vvh"},  {ShowLastHiddenObject, "vvv"},
      {HideAllObjects, "hhh"},        {ShowAllObjects, "vvv"},
  };
  for (const auto& [run, pattern] : steps) {
    run();
    EXPECT_EQ(Pattern(), pattern);
  }
  // All eight steps report 2, the position of the last of three objects, including the third hide,
  // which changes nothing.
  EXPECT_EQ(updates_, std::vector<int>(8, 2));
}

TEST_F(ObjectVisibilityTest, AuxiliaryLinesFollowHidingAndShowing) {
  Add(Kind::KRE);     // source
  Add(Kind::KRE, 0);  // its image
  Add(Kind::GHE);
  HideAllObjects();
  EXPECT_EQ(Aux(Kind::KRE, 0) + Aux(Kind::KRE, 1), 0);
  EXPECT_EQ(Aux(Kind::GHE, 0), 1);  // horizontal lines change Hidden only
  ShowAllObjects();                 // outside the auxiliary-lines mode the flags stay
  EXPECT_EQ(Aux(Kind::KRE, 0) + Aux(Kind::KRE, 1), 0);

  AuxLinesVisible = 1;
  HideAllObjects();
  ShowLastHiddenObject();  // the source: its image's lines come back as well
  EXPECT_EQ(Aux(Kind::KRE, 0), 1);
  EXPECT_EQ(Aux(Kind::KRE, 1), 1);
  HideListedObject(Kind::KRE, 0);
  EXPECT_EQ(Aux(Kind::KRE, 0) + Aux(Kind::KRE, 1), 0);
  ShowListedObject(Kind::KRE, 1);  // its source is hidden: its own flag stays
  EXPECT_EQ(Hidden(Kind::KRE, 1), 0);
  EXPECT_EQ(Aux(Kind::KRE, 1), 0);
  ShowListedObject(Kind::KRE, 0);
  EXPECT_EQ(Aux(Kind::KRE, 0) + Aux(Kind::KRE, 1), 2);
}

TEST_F(ObjectVisibilityTest, HidingASourceLeavesTheLinesOfDialogObjects) {
  Add(Kind::KRE);     // source
  Add(Kind::KRE, 0);  // its image
  const qint32 drawn = Add(Kind::KRE, 0);
  // This record names source 0 just like KRE-1; the isOriginal byte alone makes the difference
  // between the two results below.
  R(Kind::KRE, drawn).SetByteAt(R(Kind::KRE, drawn).Layout().isOriginal, 1);  // made in its dialog
  AuxLinesVisible = 1;
  HideListedObject(Kind::KRE, 0);
  EXPECT_EQ(Aux(Kind::KRE, 1), 0);
  EXPECT_EQ(Aux(Kind::KRE, drawn), 1);
}

TEST_F(ObjectVisibilityTest, ReferencePointsGetFlagsAndLabels) {
  for (int i = 0; i < 5; ++i) Add(Kind::PFE, 1);  // arrow 4 made by rotating arrow 1
  Add(Kind::GTE);
  // A text that the labelling would not produce, to show that for this kind the commands change
  // the flag and leave the label.
  R(Kind::GTE, 0).Labels()[0] = QStringLiteral("kept");
  ShowAllReferencePoints();
  EXPECT_EQ(ReferencePointsHidden, 0);
  const ObjectRecord& arrow = R(Kind::PFE, 4);
  // A label joins the source index 1, a backslash and the object's own index 4 with a suffix that
  // differs for each label.
  EXPECT_EQ(arrow.Labels(), (ReferenceLabelTexts{"AR-1\\4-RP", "AR-1\\4-IP", "AR-1\\4-GP1", "AR-1\\4-GP2",
                                                 "AR-1\\4-SHP", "AR-1\\4-DS"}));
  for (int f = 0; f < 5; ++f) EXPECT_EQ(arrow.ByteAt(arrow.Layout().referenceFlags + f), 1);
  EXPECT_EQ(R(Kind::GTE, 0).Labels()[0], "kept");
  EXPECT_EQ(R(Kind::GTE, 0).ByteAt(R(Kind::GTE, 0).Layout().referenceFlags), 1);
  HideAllReferencePoints();
  EXPECT_EQ(ReferencePointsHidden, 1);
  for (const QString& label : R(Kind::PFE, 4).Labels()) EXPECT_TRUE(label.isEmpty());
  for (int f = 0; f < 5; ++f) EXPECT_EQ(arrow.ByteAt(arrow.Layout().referenceFlags + f), 0);
  EXPECT_EQ(R(Kind::GTE, 0).Labels()[0], "kept");
}

TEST_F(ObjectVisibilityTest, AuxiliaryLinesSwitchTestsTheSourceIndex) {
  Add(Kind::KRE);
  Add(Kind::KRE, 0);
  Add(Kind::KRE, 7);  // a source index that names no object any more
  Add(Kind::KRE, 0);
  Add(Kind::BHO);
  AuxLinesOff();
  EXPECT_EQ(AuxLinesHidden, 1);
  for (qint32 i = 0; i <= 3; ++i) EXPECT_EQ(Aux(Kind::KRE, i), 0);
  // Images 1 and 3 share the hidden source but now hold 0 and 1, so the test can tell a skipped
  // record from one that is rewritten.
  R(Kind::KRE, 3).SetByteAt(R(Kind::KRE, 3).Layout().showAuxLines, 1);
  R(Kind::KRE, 0).SetByteAt(R(Kind::KRE, 0).Layout().hidden, 1);
  AuxLinesOn();
  EXPECT_EQ(AuxLinesHidden, 0);
  EXPECT_EQ(Aux(Kind::KRE, 1), 0);  // its source is hidden: stays 0
  EXPECT_EQ(Aux(Kind::KRE, 3), 1);  // ... or 1
  EXPECT_EQ(Aux(Kind::KRE, 2), 0);
  R(Kind::KRE, 0).SetByteAt(R(Kind::KRE, 0).Layout().hidden, 0);
  AuxLinesOn();
  EXPECT_EQ(Aux(Kind::KRE, 1), 1);
}

TEST_F(ObjectVisibilityTest, ClearAllObjectsEmptiesTheStoreAndOnlyThenTheCommands) {
  Add(Kind::KRE);
  Add(Kind::PKT);
  ObjectsChanged = 1;
  // 5 is a highest index that no store here reaches, so finding it unchanged shows that the undo
  // point was not taken.
  SavedHighIndex.fill(5);
  ClearAllObjectsWith(false);
  EXPECT_TRUE(ObjectList.isEmpty());
  EXPECT_EQ(High(Kind::KRE), -1);
  EXPECT_EQ(SavedHighIndex[0], 5) << "the store alone";
  EXPECT_EQ(ObjectsChanged, 1);
  Add(Kind::KRE);
  ClearAllObjectsWith(true);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], -1) << "the undo point of the empty store";
  EXPECT_EQ(High(Kind::KRE), -1);
}

TEST_F(ObjectVisibilityTest, DeleteAllAnsweredNoChangesNothing) {
  InstallObjectVisibilityCommands();
  Add(Kind::KRE);
  // The recorder answers the question with No until Answer replaces the reply, so the command runs
  // without a user.
  testing_support::MessageRecorder messages(MrNo);
  RunGraphCommand("Button11Click", nullptr);
  EXPECT_EQ(ObjectList.size(), 1);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("Do you really want to delete all objects definitely ?"));
  messages.Answer({MrYes});
  RunGraphCommand("Button11Click", nullptr);
  EXPECT_TRUE(ObjectList.isEmpty());
}

TEST_F(ObjectVisibilityTest, GroupAndAnalysisCommandsWaitForTheirWindows) {
  InstallObjectVisibilityCommands();
  for (const char* handler : {"Button12Click", "Button16Click", "Button2Click", "M_AnalyseClick", "M_Grupp_EigenClick"})
    EXPECT_FALSE(GraphCommandAvailable(QString::fromLatin1(handler))) << handler;
  int shown = 0;
  RegisterObjectManagementWindow("TForm176", [&shown] { ++shown; });
  EXPECT_TRUE(GraphCommandAvailable("M_AnalyseClick"));
  RunGraphCommand("M_AnalyseClick", nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(updates_.size(), 1u);
  // A second registration under the same name takes the place of the first. Setting
  // DialogCancelled makes the command end without its update, so the count stays at 1.
  RegisterObjectManagementWindow("TForm176", [&shown] {
    ++shown;
    DialogCancelled = 1;
  });
  RunGraphCommand("M_AnalyseClick", nullptr);
  EXPECT_EQ(updates_.size(), 1u);
}

TEST_F(ObjectVisibilityTest, GroupDeletionFollowUpSetsTheUndoPointAndTheEmptyState) {
  InstallObjectVisibilityCommands();
  Add(Kind::KRE);
  Add(Kind::PKT);
  quint8 modeSeen = 0;
  RegisterObjectManagementWindow("TForm159", [&modeSeen] {
    // GroupDeleteMode is raised only while the window runs, so it has to be read from inside the
    // callback.
    modeSeen = GroupDeleteMode;
    DialogCancelled = 1;
  });
  RunGraphCommand("Button2Click", nullptr);
  EXPECT_EQ(modeSeen, 1);
  EXPECT_EQ(GroupDeleteMode, 0);
  // A follow-up would have stored 0 here, since KRE-0 still exists.
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], -1) << "cancelled: no follow-up";

  RegisterObjectManagementWindow("TForm159", [] { ClearObjectStores(); });
  // Overwrites the slots so that the -1 checked below can come only from the follow-up of this
  // run.
  SavedHighIndex.fill(5);
  RunGraphCommand("Button2Click", nullptr);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], -1);
  EXPECT_TRUE(updates_.empty()) << "the empty store takes the empty-store state instead";

  Add(Kind::KRE);
  Add(Kind::KRE);
  RegisterObjectManagementWindow("TForm159", [] {});
  RunGraphCommand("Button2Click", nullptr);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 1);
  EXPECT_EQ(updates_, std::vector<int>{1});
}

}  // namespace
}  // namespace kv
