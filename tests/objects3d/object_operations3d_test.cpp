/*
 * Exercises the operations on 3D objects: deleting and extracting blocks, and the translation,
 * rotation, point reflection, stretching and similarity of a selection. A typical test makes
 * records with Drawable, names them with Select and hands a step to ApplyMapToSelection3D, which
 * either changes the records in place or appends copies. Results are checked on bare points sent
 * through the map, on record fields, and on the wireframe read back from SolidSegs. That wireframe
 * has to be built again after an operation before its points are read. Stores, order and selection
 * are global, so loops over kinds or cases reset the editor in each round.
 */
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

#include "core/object_hand_over.h"
#include "objects3d/dialogs/object_analysis3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/operations/delete_extract_blocks_window.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/operations/point_reflection_dialog.h"
#include "objects3d/operations/rotation_dialog.h"
#include "objects3d/operations/selection_backup.h"
#include "objects3d/operations/selection_rules3d.h"
#include "objects3d/operations/similarity_dialog.h"
#include "objects3d/operations/space_maps.h"
#include "objects3d/operations/stretching_dialog.h"
#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {
namespace operations3d_test {

using testing_support::NewObject3D;
using testing_support::UserEnd;
using K = Kind3D;

// Looks the field up by name in the layout of the kind's record type. The value is read as a
// double whatever the field holds, so the name must be that of a double field.
double Get(K kind, int i, const char* field) {
  return ReadField(StoreOf(kind).At(i), Field<double>{FieldOffset3D(StoreOf(kind).type, field)});
}
void Set(K kind, int i, const char* field, double v) {
  WriteField(StoreOf(kind).At(i), Field<double>{FieldOffset3D(StoreOf(kind).type, field)}, v);
}
// The colour is a 32-bit integer and therefore needs its own pair of helpers beside Get and Set.
void SetColour(K kind, int i, qint32 colour) {
  WriteField(StoreOf(kind).At(i), Field<qint32>{FieldOffset3D(StoreOf(kind).type, "Colour")}, colour);
}
qint32 Colour(K kind, int i) {
  return ReadField(StoreOf(kind).At(i), Field<qint32>{FieldOffset3D(StoreOf(kind).type, "Colour")});
}
// Sets both the membership flag and the name; with the name alone an object does not count as a
// member.
void Join(K kind, int i, const QString& block) {
  const quint32 tail = Layout3D(StoreOf(kind).type).tail;
  WriteField(StoreOf(kind).At(i), InBlockField(tail), quint8(1));
  WriteShortString(StoreOf(kind).At(i), BlockNameField(tail), block);
}
// Splits a key at its fixed positions: "KRE-1" gives the kind "KRE" and the index text "1". The
// first key also becomes the current object. An empty list leaves an empty kind and index 0, since
// value(0) then returns a default.
void Select(const QStringList& keys) {
  SelectedKinds.clear();
  SelectedIndices.clear();
  for (const QString& key : keys) {
    SelectedKinds << key.left(3);
    SelectedIndices << key.mid(4);
  }
  CurrentKind = SelectedKinds.value(0);
  CurrentIndex = SelectedIndices.value(0).toInt();
}

// The anchor fields the translation moves, per kind: x, y and z of each point.
std::vector<std::array<const char*, 3>> Anchors(K kind) {
  // Only lines and triangles have numbered points; the other kinds are placed by a single anchor.
  switch (kind) {
    case K::STR: return {{"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}};
    case K::DRE: return {{"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}, {"X3", "Y3", "Z3"}};
    default: return {{"X", "Y", "Z"}};
  }
}

// A drawable object of the kind: sizes 1 to 2, points apart, a few degrees of inclination.
int Drawable(K kind, double shift) {
  NewObject3D(kind);
  // A new object is appended, so its index is the last one of its store.
  const int i = StoreOf(kind).last;
  const RecordType3D type = StoreOf(kind).type;
  for (const FieldInfo3D& f : Layout3D(type).fields) {
    // Only single doubles are filled in. Integers, texts and arrays keep what the creation gave
    // them.
    if (f.type != FieldType3D::Float64 || f.count != 1) continue;
    const std::string name(f.name);
    double v = 1.5;
    if (name == "Alpha" || name == "Beta" || name == "Gamma") v = 20;
    // The length test separates the angles from the points: Alpha2 becomes 0, while X2 with its
    // two characters keeps 1.5 until the anchor loop overwrites it.
    if (name.find('2') != std::string::npos && name.size() > 2) v = 0;  // turn angles
    Set(kind, i, name.c_str(), v);
  }
  // With shift 0 the points are (0, -1, 0.5), (1, 1, 1.5) and (2, 3, 4.5). They do not lie on one
  // line, so a triangle has an area. The first x equals the shift, which tests use as a mark.
  int p = 0;
  for (const auto& a : Anchors(kind)) {
    Set(kind, i, a[0], shift + p);
    Set(kind, i, a[1], 2 * p - 1);
    Set(kind, i, a[2], p * p + 0.5);
    ++p;
  }
  if (kind == K::TXT) WriteShortString(StoreOf(kind).At(i), TTextPoint3D::Text, QStringLiteral("Tür"));
  return i;
}

class ObjectOperations3DTest : public testing_support::Objects3dTest {
 protected:
  // The maps are installed after the base set-up and before a test applies a step.
  void SetUp() override {
    Objects3dTest::SetUp();
    InstallStraightMaps3D();
    InstallRoundMaps3D();
  }
  void TearDown() override {
    ResetObjectHandOver();
    Objects3dTest::TearDown();
  }
};

// A selection gets only what all its kinds allow. STR permits all five operations, but next to KRE
// just translation and stretching remain, and next to TXT just the translation. An empty selection
// restricts nothing.
TEST_F(ObjectOperations3DTest, TheKindsConcernedDecideTheOperations) {
  // Order: translation, rotation, point reflection, stretching, similarity.
  const struct {
    QStringList kinds;
    std::array<bool, 5> allowed;
  } cases[] = {
      {{"KUG", "TXT", "STR"}, {true, false, false, false, false}},
      {{"KRE", "STR"}, {true, false, false, true, false}},
      {{"STR", "KUG", "PKT", "DRE"}, {true, true, true, true, true}},
      {{}, {true, true, true, true, true}},
      {{"HOH"}, {true, false, false, true, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllowedMaps3D(c.kinds), c.allowed) << c.kinds.join(',').toStdString();
}

TEST_F(ObjectOperations3DTest, BlocksAreNamedOnceWhateverTheCase) {
  NewObject3D(K::KUG);
  NewObject3D(K::STR);
  NewObject3D(K::KUG);
  NewObject3D(K::PKT);
  Join(K::STR, 0, "Haus");
  Join(K::KUG, 1, "HAUS");
  // TXT and PKT share a store, so index 0 under TXT is the point created above.
  Join(K::TXT, 0, "Bett");
  // Names that differ only in case are one block, listed in the spelling met first; the search for
  // members ignores case as well.
  EXPECT_EQ(BlockNames3D(), (QStringList{"Haus", "Bett"}));
  EXPECT_EQ(BlockMemberKeys3D("haus"), (QStringList{"STR-0", "KUG-1"}));
  // A name left without membership is no member.
  WriteField(SphereObjects().At(1), InBlockField(TSphere3D::kTail), quint8(0));
  EXPECT_EQ(BlockMemberKeys3D("Haus"), QStringList{"STR-0"});
  // STR-0 and the member of "Bett" still carry names.
  EXPECT_FALSE(NoBlockNameLeft());
}

// Each object's shift is its creation number, so the surviving x values show which records were
// kept, and ObjectOrder shows their new keys.
TEST_F(ObjectOperations3DTest, DeletingBlocksRenumbersEachStoreInPlace) {
  struct Case {
    std::vector<K> objects;
    std::vector<std::pair<QString, QString>> members;  // key, block
    QStringList deleted;
    QStringList order;
    std::vector<double> keptShifts;  // first x of the survivors in ObjectOrder order
  };
  // In the second case the ellipses 1 and 4 go with block A and 2 with block B, so 0, 3 and 5
  // become ELL-0 to ELL-2. In the third, points and texts count in one range: TXT-2 becomes TXT-1
  // and PKT-4 becomes PKT-2.
  const Case cases[] = {
      {{K::ELL, K::ELL, K::ELL, K::ELL}, {{"ELL-1", "A"}, {"ELL-3", "A"}}, {"A"}, {"ELL-0", "ELL-1"}, {0, 2}},
      {{K::ELL, K::ELL, K::ELL, K::ELL, K::ELL, K::ELL},
       {{"ELL-1", "A"}, {"ELL-4", "A"}, {"ELL-2", "B"}},
       {"A", "B"},
       {"ELL-0", "ELL-1", "ELL-2"},
       {0, 3, 5}},
      {{K::PKT, K::PKT, K::TXT, K::TXT, K::PKT}, {{"PKT-1", "A"}, {"TXT-3", "A"}}, {"A"}, {"PKT-0", "TXT-1", "PKT-2"}, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    ResetObjectEditor();
    for (size_t i = 0; i < c.objects.size(); ++i) Drawable(c.objects[i], double(i));
    for (const auto& [key, block] : c.members) Join(ParseKey3D(key)->kind, ParseKey3D(key)->index, block);
    EXPECT_FALSE(DeleteBlocks3D(c.deleted));
    EXPECT_EQ(ObjectOrder, c.order);
    std::vector<double> shifts;
    // Reading "X" works because the kinds in the table all have a single anchor.
    for (const QString& key : std::as_const(ObjectOrder)) shifts.push_back(Get(ParseKey3D(key)->kind, ParseKey3D(key)->index, "X"));
    EXPECT_EQ(shifts, c.keptShifts);
    // The objects of one case all lie in one store, so that store's last index follows from the
    // length of the order. The length adds the spare record.
    EXPECT_EQ(StoreOf(c.objects[0]).last, qint32(c.order.size()) - 1);
    EXPECT_EQ(StoreOf(c.objects[0]).Length(), c.order.size() + 1);
    EXPECT_TRUE(NoBlockNameLeft());
  }
  // The only block: nothing is left.
  ResetObjectEditor();
  // Both objects belong to one block under two spellings, and a third spelling deletes it. True
  // then reports that no object is left.
  Drawable(K::KUG, 0);
  Drawable(K::STR, 0);
  Join(K::KUG, 0, "Haus");
  Join(K::STR, 0, "haus");
  Build();
  EXPECT_TRUE(DeleteBlocks3D({"HAUS"}));
  EXPECT_TRUE(ObjectOrder.isEmpty());
  EXPECT_EQ(SphereObjects().last, -1);
  EXPECT_EQ(LineObjects().last, -1);
  EXPECT_TRUE(SolidSegs.empty());
}

TEST_F(ObjectOperations3DTest, ExtractingKeepsKeysAndFreesTheMembers) {
  Drawable(K::KRE, 1);
  Drawable(K::KRE, 2);
  Join(K::KRE, 0, "Haus");
  Join(K::KRE, 1, "Bett");
  // A full copy of the stores, against which the change is shown at the end.
  const Stores3D before = ObjectStores3D;
  ExtractBlocks3D({"HAUS"});
  EXPECT_EQ(ObjectOrder, (QStringList{"KRE-0", "KRE-1"}));
  // Extracting clears both the flag and the name, while key, index and coordinates stay as they
  // were.
  EXPECT_FALSE(BlockMember3D(CircleObjects().At(0), RecordType3D::TCircle3D));
  EXPECT_EQ(BlockNameOf3D(CircleObjects().At(0), RecordType3D::TCircle3D), "");
  EXPECT_EQ(Get(K::KRE, 0, "X"), 1);
  // The block "Bett" was not asked for and still has its member.
  EXPECT_FALSE(NoBlockNameLeft());
  ExtractBlocks3D({"Bett"});
  EXPECT_TRUE(NoBlockNameLeft());
  // Store 6 holds the KRE records.
  EXPECT_NE(ObjectStores3D[6], before[6]);
}

TEST_F(ObjectOperations3DTest, KeepModeAppendsCopiesInSelectionOrderInTheCurrentColour) {
  Drawable(K::KRE, 1);
  Drawable(K::KRE, 2);
  Drawable(K::STR, 3);
  SetColour(K::KRE, 0, 255);
  SetColour(K::KRE, 1, 65280);
  SetColour(K::STR, 0, 16711680);
  Join(K::STR, 0, "Haus");
  // The copy holds the source records as they were, for the byte comparison after the operation.
  const Stores3D sources = ObjectStores3D;
  Select({"KRE-1", "KRE-0", "STR-0"});
  // True asks for copies instead of a change in place, and 255 is the colour the copies receive.
  ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({0, 0, 1}), true, 255));
  // Copies are appended in the sequence of the selection, not of the indices: KRE-2 is made from
  // KRE-1 and KRE-3 from KRE-0.
  EXPECT_EQ(ObjectOrder, (QStringList{"KRE-0", "KRE-1", "STR-0", "KRE-2", "KRE-3", "STR-1"}));
  EXPECT_EQ(CircleObjects().last, 3);
  EXPECT_EQ(CircleObjects().Length(), 5);
  EXPECT_EQ(LineObjects().last, 1);
  // The sources are unchanged; every copy is moved and in the current colour.
  for (int s : {6, 1})
    EXPECT_EQ(0, std::memcmp(ObjectStores3D[size_t(s)].At(0), sources[size_t(s)].At(0), size_t(2 - (s == 1)) * sources[size_t(s)].size));
  // KRE-2 lies 1 above its source KRE-1. KRE-3 has kept the x of KRE-0, as the move runs along z
  // only.
  EXPECT_EQ(Get(K::KRE, 2, "Z"), Get(K::KRE, 1, "Z") + 1);
  EXPECT_EQ(Get(K::KRE, 3, "X"), 1);
  // The sources had three different colours, so 255 throughout cannot have been carried over from
  // them.
  for (auto [kind, i] : {std::pair{K::KRE, 2}, {K::KRE, 3}, {K::STR, 1}}) EXPECT_EQ(Colour(kind, i), 255);
  // A copy of a block member belongs to the same block.
  EXPECT_EQ(BlockMemberKeys3D("Haus"), (QStringList{"STR-0", "STR-1"}));
  // The last selected source, STR-0, ends up as the current object, and NewIndex names its copy.
  EXPECT_EQ(CurrentKind, "STR");
  EXPECT_EQ(CurrentIndex, 0);
  EXPECT_EQ(NewIndex, 1);
}

TEST_F(ObjectOperations3DTest, CopiesPastTheLastKeyAreRefusedBeforeAnythingChanges) {
  Drawable(K::KUG, 0);
  // Raises the last index by hand instead of creating that many objects, and resizes the store to
  // last + 2 so that the spare record still exists.
  SphereObjects().last = kMaxObjectIndex3D;
  SphereObjects().Resize(kMaxObjectIndex3D + 2);
  const QStringList order = ObjectOrder;
  Select({"KUG-0"});
  // The whole operation is refused: no record, no key and no coordinate may differ afterwards.
  EXPECT_FALSE(ApplyMapToSelection3D(TranslationStep3D({1, 0, 0}), true, 0));
  EXPECT_EQ(SphereObjects().last, kMaxObjectIndex3D);
  EXPECT_EQ(ObjectOrder, order);
  EXPECT_EQ(Get(K::KUG, 0, "X"), 0);
  // In place nothing is added.
  EXPECT_TRUE(ApplyMapToSelection3D(TranslationStep3D({1, 0, 0}), false, 0));
  EXPECT_EQ(Get(K::KUG, 0, "X"), 1);
}

// An image that would lie beyond the coordinate fields is not made: the object stays, no copy is added,
// and the objects beside it are mapped.
TEST_F(ObjectOperations3DTest, AnImageBeyondTheFieldsIsLeftUnmade) {
  Drawable(K::KUG, 0);
  Drawable(K::STR, 0);
  // Moved by 200000 the sphere would lie at x = 1100000, past the range of the field, while the
  // line beside it stays within range.
  Set(K::KUG, 0, "X", 900000);
  const QStringList order = ObjectOrder;
  Select({"KUG-0", "STR-0"});
  // The first round adds the copy STR-1, the second moves STR-0 in place. The sphere stays out of
  // both, and the call still succeeds.
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    // Receives the number of objects whose image was not made, one in each round.
    int beyond = -1;
    ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({200000, 0, 0}), keep, 0, &beyond));
    EXPECT_EQ(beyond, 1);
    EXPECT_EQ(Get(K::KUG, 0, "X"), 900000);
    EXPECT_EQ(SphereObjects().last, 0);
  }
  // Only the round with copies adds a key, and only for the line.
  EXPECT_EQ(ObjectOrder, order + QStringList{"STR-1"});
  EXPECT_EQ(LineObjects().last, 1);
}

// A stretch makes a sphere as large as the space the coordinate fields span, not larger: what it makes,
// Save writes and Open takes back.
TEST_F(ObjectOperations3DTest, AStretchBeyondTheSpanOfTheFieldsIsLeftUnmade) {
  Drawable(K::KUG, 0);
  // With the centre at the origin, stretching from the origin leaves the anchor at 0, so only the
  // radius can reach a limit.
  for (const char* axis : {"X", "Y", "Z"}) Set(K::KUG, 0, axis, 0);
  Set(K::KUG, 0, "Radius", 1000);
  Select({"KUG-0"});
  int beyond = -1;
  // 1000 times 999.999 is 999999, which is still accepted. Doubling that in the next step is not,
  // and no copy appears.
  ASSERT_TRUE(ApplyMapToSelection3D(StretchingStep3D({0, 0, 0}, 999.999), false, 0, &beyond));
  EXPECT_EQ(beyond, 0);
  EXPECT_DOUBLE_EQ(Get(K::KUG, 0, "Radius"), 999999);
  ASSERT_TRUE(ApplyMapToSelection3D(StretchingStep3D({0, 0, 0}, 2), true, 0, &beyond));
  EXPECT_EQ(beyond, 1);
  EXPECT_DOUBLE_EQ(Get(K::KUG, 0, "Radius"), 999999);
  EXPECT_EQ(SphereObjects().last, 0);
  // The record with the largest radius must pass through building the file and parsing it again.
  EXPECT_TRUE(ParseObjectFile3D(BuildObjectFile3D(ObjectOrder, ObjectStores3D)));
}

// Fields are compared through the whole record, so a change to a size, an angle or a colour would
// show up for any kind.
TEST_F(ObjectOperations3DTest, TheTranslationMovesOnlyTheAnchorPointsOfEveryKind) {
  // The kinds are numbered without gaps from 0, so the cast covers each of them.
  for (int k = 0; k < kKindCount3D; ++k) {
    const K kind = K(k);
    ResetObjectEditor();
    // The shift 0.25 and the steps 1, -2 and 0.5 are exact in binary. Adding and subtracting them
    // restores the same bits, which the byte comparison needs; a step of 0.1 could leave a
    // rounding error.
    const int i = Drawable(kind, 0.25);
    std::vector<quint8> before(StoreOf(kind).At(i), StoreOf(kind).At(i) + StoreOf(kind).size);
    Select({KeyText(kind, i)});
    ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({1, -2, 0.5}), false, 0));
    // Moving the anchors back gives the record byte for byte: nothing else changed.
    for (const auto& a : Anchors(kind)) {
      const double d[] = {1, -2, 0.5};
      for (int c = 0; c < 3; ++c) {
        Set(kind, i, a[size_t(c)], Get(kind, i, a[size_t(c)]) - d[c]);
      }
    }
    EXPECT_EQ(0, std::memcmp(before.data(), StoreOf(kind).At(i), before.size())) << CodeOf(kind).toStdString();
  }
}

TEST_F(ObjectOperations3DTest, TheBuiltWireframeMovesPointForPoint) {
  const UserPoint d{1.25, -0.5, 2};
  // Only the objects' own segments: no axes, no frame.
  ShowAxes = 0;
  FrameMode = 0;
  for (int k = 0; k < kKindCount3D; ++k) {
    const K kind = K(k);
    if (kind == K::TXT) continue;  // a text draws no segments
    ResetObjectEditor();
    const int i = Drawable(kind, 0.25);
    Build();
    std::vector<std::pair<UserPoint, UserPoint>> before;
    // The last segment closes the list and is no line.
    for (int s = 0; s + 1 < int(SolidSegs.size()); ++s) before.push_back({UserEnd(s), UserEnd(s, true)});
    // A kind without segments would pass the loop below without a single check.
    ASSERT_FALSE(before.empty()) << CodeOf(kind).toStdString();
    Select({KeyText(kind, i)});
    ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({d.x, d.y, d.z}), false, 0));
    Build();
    // The extra segment is the one that closes the list.
    ASSERT_EQ(SolidSegs.size(), before.size() + 1) << CodeOf(kind).toStdString();
    for (int s = 0; s < int(before.size()); ++s)
      for (bool second : {false, true}) {
        const UserPoint was = second ? before[size_t(s)].second : before[size_t(s)].first;
        // Segments are paired by number, which requires that both builds produce them in the same
        // sequence.
        const UserPoint now = UserEnd(s, second);
        EXPECT_NEAR(now.x - was.x, d.x, 1e-9) << CodeOf(kind).toStdString() << " segment " << s;
        EXPECT_NEAR(now.y - was.y, d.y, 1e-9) << CodeOf(kind).toStdString();
        EXPECT_NEAR(now.z - was.z, d.z, 1e-9) << CodeOf(kind).toStdString();
      }
  }
}

// One operation adds copies and the next moves the sources, so the restore has to undo both
// appended and altered records.
TEST_F(ObjectOperations3DTest, RestoringTheBackupUndoesCopiesAndMoves) {
  Drawable(K::QUA, 1);
  Drawable(K::TXT, 2);
  const Stores3D stores = ObjectStores3D;
  const QStringList order = ObjectOrder;
  TakeObjectBackups();
  Select({"QUA-0", "TXT-0"});
  ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({1, 1, 1}), true, 0));
  // The selection still names the two sources, so this step moves them and not their copies.
  ASSERT_TRUE(ApplyMapToSelection3D(TranslationStep3D({1, 1, 1}), false, 0));
  RestoreObjectBackups();
  EXPECT_EQ(ObjectOrder, order);
  for (int s = 0; s < kStoreCount3D; ++s) {
    EXPECT_EQ(ObjectStores3D[size_t(s)], stores[size_t(s)]) << s;
    // The restored stores keep the rule of one spare record behind the last.
    EXPECT_EQ(ObjectStores3D[size_t(s)].Length(), ObjectStores3D[size_t(s)].last + 2);
  }
  CurrentKind = "TXT";
  // The restored store holds one text, so the preset index is 0 and no longer the 1 of the removed
  // copy.
  PresetNewIndex();
  EXPECT_EQ(NewIndex, 0);
}

TEST_F(ObjectOperations3DTest, SpaceMapsKeepTheirTraits) {
  const SpaceMap t = Translation3D({1, 2, 3});
  EXPECT_EQ(t.Apply({1, 1, 1}), (Point3{2, 3, 4}));
  EXPECT_EQ(t.Determinant(), 1);
  EXPECT_EQ(t.LengthFactor(), 1);
  // Twice the identity has determinant 8, while lengths grow by the factor 2.
  SpaceMap s;
  s.m = {{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}};
  EXPECT_DOUBLE_EQ(s.LengthFactor(), 2);
}

// The step the rotation dialog takes from its three angles, or nothing when it refuses them.
std::optional<MapStep3D> Rotation(double a, double b, double g) { return RotationRow3D().step({a, b, g}); }

// At least one angle must be non-zero and within 360 degrees either way. A lone 400 is refused,
// but 400 passes once a 10 stands beside it.
TEST_F(ObjectOperations3DTest, TheRotationNeedsOneTurningAngleOfAtMostAFullTurn) {
  const struct {
    double a, b, g;
    bool accepted;
  } cases[] = {
      {0, 0, 0, false}, {400, 0, 0, false}, {0, -361, 0, false}, {400, 10, 0, true},
      {0, 0, -360, true}, {0, 0.001, 0, true}, {360, 0, 0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Rotation(c.a, c.b, c.g).has_value(), c.accepted) << c.a << " " << c.b << " " << c.g;
  EXPECT_EQ(std::string(RotationRow3D().argument), "absolute rotation angle");
  // An angle beyond a full turn is used as typed once another one passes.
  const Point3 p = Rotation(400, 10, 0)->map.Apply({1, 0, 0});
  // 400 degrees are a full turn and 40 more, so both maps agree up to rounding.
  const Point3 q = Rotation(40, 10, 0)->map.Apply({1, 0, 0});
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[size_t(c)], q[size_t(c)], 1e-12);
}

// The case with three quarter turns fixes the sequence: (1, 0, 0) goes to (0, 1, 0) about z, then
// to (0, 0, 1) about x, then to (-1, 0, 0) about y. A positive third angle takes x to z, the
// reverse of the right-handed turn about y.
TEST_F(ObjectOperations3DTest, TheRotationTurnsAboutZThenXThenY) {
  const struct {
    double a, b, g;
    Point3 from, to;
  } cases[] = {
      {90, 0, 0, {1, 0, 0}, {0, 1, 0}},   {0, 90, 0, {0, 1, 0}, {0, 0, 1}},    {0, 0, 90, {1, 0, 0}, {0, 0, 1}},
      {0, 0, 90, {0, 0, 1}, {-1, 0, 0}},  {0, 0, -90, {1, 0, 0}, {0, 0, -1}},  {90, 90, 90, {1, 0, 0}, {-1, 0, 0}},
      {-270, 450, 0, {0, 0, 1}, {0, -1, 0}}, {180, 0, 0, {1, 2, 3}, {-1, -2, 3}},
  };
  for (const auto& c : cases) {
    // Quarter turns are exact: equality, and no negative zero.
    const Point3 to = Rotation(c.a, c.b, c.g)->map.Apply(c.from);
    EXPECT_EQ(to, c.to) << c.a << " " << c.b << " " << c.g;
    // Equality cannot tell -0.0 from 0.0, so the sign bit is looked at separately.
    for (double v : to)
      if (v == 0) {
        EXPECT_FALSE(std::signbit(v)) << c.a << " " << c.b << " " << c.g;
      }
  }
  // A full turn is compared with a tolerance, unlike the quarter turns in the table.
  const SpaceMap full = Rotation(360, 0, 0)->map;
  const SpaceMap odd = Rotation(33, -71, 128)->map;
  // Determinant 1 means that the map neither scales nor mirrors, here for three angles without
  // special values.
  EXPECT_NEAR(odd.Determinant(), 1, 1e-12);
  EXPECT_NEAR(odd.LengthFactor(), 1, 1e-12);
  for (const Point3& p : {Point3{1, 2, 3}, Point3{-4, 0.5, 7}}) {
    const Point3 q = full.Apply(p);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(q[size_t(c)], p[size_t(c)], 1e-12);
  }
}

// The centre gathers both turns, 30 + 40 = 70 degrees about z, while Alpha2 holds just the 40 of
// the latest step. Alpha keeps the 20 that Drawable gave it.
TEST_F(ObjectOperations3DTest, ATurnedCircleRecordsTheLastAnglesOnly) {
  const int i = Drawable(K::KRE, 0);
  Set(K::KRE, i, "X", 2);
  Set(K::KRE, i, "Y", 0);
  Set(K::KRE, i, "Z", 1);
  const double radius = Get(K::KRE, i, "Radius");
  Select({KeyText(K::KRE, i)});
  ASSERT_TRUE(ApplyMapToSelection3D(*Rotation(30, 0, 0), false, 0));
  ASSERT_TRUE(ApplyMapToSelection3D(*Rotation(40, 0, 0), false, 0));
  EXPECT_NEAR(Get(K::KRE, i, "X"), 2 * std::cos(70 * M_PI / 180), 1e-12);
  EXPECT_NEAR(Get(K::KRE, i, "Y"), 2 * std::sin(70 * M_PI / 180), 1e-12);
  EXPECT_EQ(Get(K::KRE, i, "Z"), 1);
  EXPECT_EQ(Get(K::KRE, i, "Radius"), radius);
  EXPECT_EQ(Get(K::KRE, i, "Alpha"), 20);
  EXPECT_EQ(Get(K::KRE, i, "Alpha2"), 40);
  EXPECT_EQ(Get(K::KRE, i, "Beta2"), 0);
  EXPECT_EQ(Get(K::KRE, i, "Gamma2"), 0);
}

// The triple product of the three edges from the first point, which is six times the volume of the
// tetrahedron. A mirroring map flips its sign. The factor six does not matter, because only such
// values are compared with each other.
double SignedVolume(const std::array<Point3, 4>& p) {
  const auto d = [&](int i, int c) { return p[size_t(i)][size_t(c)] - p[0][size_t(c)]; };
  return d(1, 0) * (d(2, 1) * d(3, 2) - d(2, 2) * d(3, 1)) - d(1, 1) * (d(2, 0) * d(3, 2) - d(2, 2) * d(3, 0)) +
         d(1, 2) * (d(2, 0) * d(3, 1) - d(2, 1) * d(3, 0));
}

// The built points of the scene's segments (the last segment closes the list).
std::vector<Point3> BuiltPoints() {
  // Each segment adds its two ends, so n drawn segments give 2n points. For an empty scene the
  // loop does not run, as the size is compared as an int.
  std::vector<Point3> points;
  for (int s = 0; s + 1 < int(SolidSegs.size()); ++s)
    for (bool second : {false, true}) {
      const UserPoint u = UserEnd(s, second);
      points.push_back({u.x, u.y, u.z});
    }
  return points;
}

double Distance(const Point3& a, const Point3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// Equal distances between built points show that a shape is kept, but a mirror image would have
// them too. The signed volume of four points, sent through the bare map, tells the two apart.
TEST_F(ObjectOperations3DTest, RandomRotationsKeepTheBuiltShapesAndTheirSense) {
  ShowAxes = 0;
  FrameMode = 0;
  // The fixed seed makes a failing trial repeatable.
  QRandomGenerator random(124);
  // Gives a number between -range and range.
  const auto any = [&](double range) { return (random.generateDouble() * 2 - 1) * range; };
  for (int trial = 0; trial < 8; ++trial) {
    const double a = any(360), b = any(360), g = any(360);
    const SpaceMap map = Rotation(a, b, g)->map;
    // These are the kinds for which AllowedMaps3D permits a rotation.
    for (const K kind : {K::STR, K::PKT, K::DRE, K::KUG}) {
      ResetObjectEditor();
      const int i = Drawable(kind, 0);
      // Replaces the regular anchors of Drawable with random ones, so that no special position
      // hides an error.
      for (const auto& f : Anchors(kind))
        for (const char* c : f) Set(kind, i, c, any(3));
      if (kind == K::KUG) Set(kind, i, "Radius", 0.5 + random.generateDouble());
      Build();
      const std::vector<Point3> before = BuiltPoints();
      ASSERT_GE(before.size(), 2u) << CodeOf(kind).toStdString();
      Select({KeyText(kind, i)});
      ASSERT_TRUE(ApplyMapToSelection3D(*Rotation(a, b, g), false, 0));
      Build();
      const std::vector<Point3> after = BuiltPoints();
      ASSERT_EQ(after.size(), before.size()) << CodeOf(kind).toStdString();
      // Strides of 3 and 5 pick a sample of the pairs, since a wireframe with many points has far
      // too many to test all.
      for (size_t p = 0; p < before.size(); p += 3)
        for (size_t q = p + 1; q < before.size(); q += 5)
          ASSERT_NEAR(Distance(after[p], after[q]), Distance(before[p], before[q]), 1e-9) << CodeOf(kind).toStdString();
    }
    // Four points in general position keep the sign of their volume.
    const std::array<Point3, 4> points{Point3{any(3), any(3), any(3)}, {any(3), any(3), any(3)}, {any(3), any(3), any(3)},
                                       {any(3), any(3), any(3)}};
    std::array<Point3, 4> turned{};
    for (size_t p = 0; p < 4; ++p) turned[p] = map.Apply(points[p]);
    EXPECT_NEAR(SignedVolume(turned), SignedVolume(points), 1e-9);
  }
}

SpaceMap Reflection(const Point3& p) { return PointReflectionRow3D().step({p[0], p[1], p[2]})->map; }

// The image of p is 2c - p: with the centre (1, 1, 1), (3, 0, 1) goes to (-1, 2, 1). The centre
// itself must come back exactly, even for coordinates such as 0.1.
TEST_F(ObjectOperations3DTest, ThePointReflectionSendsEachPointToTheOtherSideOfTheCentre) {
  const struct {
    Point3 centre, from, to;
  } cases[] = {
      {{0, 0, 0}, {1, 2, 3}, {-1, -2, -3}}, {{0, 0, 0}, {4, 5, 6}, {-4, -5, -6}}, {{1, 1, 1}, {3, 0, 1}, {-1, 2, 1}},
      {{0.1, -0.7, 2.3}, {0.1, -0.7, 2.3}, {0.1, -0.7, 2.3}},
  };
  for (const auto& c : cases) EXPECT_EQ(Reflection(c.centre).Apply(c.from), c.to);
  // An odd number of mirrored axes gives determinant -1.
  EXPECT_EQ(Reflection({0.3, 0, -2}).Determinant(), -1);
  // A line at the origin, in place: both ends reflected; twice at the same point gives the start back.
  NewObject3D(K::STR);
  const double ends[] = {1, 2, 3, 4, 5, 6};
  const char* fields[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
  for (int f = 0; f < 6; ++f) Set(K::STR, 0, fields[f], ends[f]);
  Select({"STR-0"});
  ASSERT_TRUE(ApplyMapToSelection3D(*PointReflectionRow3D().step({0, 0, 0}), false, 0));
  for (int f = 0; f < 6; ++f) EXPECT_EQ(Get(K::STR, 0, fields[f]), -ends[f]) << fields[f];
  // Two reflections at one point cancel each other, here only up to rounding, so the ends remain
  // at the negated values of the step before.
  for (int twice = 0; twice < 2; ++twice)
    ASSERT_TRUE(ApplyMapToSelection3D(*PointReflectionRow3D().step({0.7, -1.3, 2.9}), false, 0));
  for (int f = 0; f < 6; ++f) EXPECT_NEAR(Get(K::STR, 0, fields[f]), -ends[f], 1e-12) << fields[f];
  // An oriented kind moves its anchor alone.
  const int i = Drawable(K::ZYL, 0);
  std::vector<quint8> before(StoreOf(K::ZYL).At(i), StoreOf(K::ZYL).At(i) + StoreOf(K::ZYL).size);
  Select({KeyText(K::ZYL, i)});
  ASSERT_TRUE(ApplyMapToSelection3D(*PointReflectionRow3D().step({1, 1, 1}), false, 0));
  // The anchor starts at x = 0, so its reflection at 1 lies at 2.
  EXPECT_EQ(Get(K::ZYL, i, "X"), 2 - 0.0);
  // Reflects the anchor back by hand. The values are exact in binary, so the record must match the
  // old bytes, which shows that angles and sizes were not touched.
  for (const char* c : {"X", "Y", "Z"}) Set(K::ZYL, i, c, 2 - Get(K::ZYL, i, c));
  EXPECT_EQ(0, std::memcmp(before.data(), StoreOf(K::ZYL).At(i), before.size()));
}

// Distances stay as they are under a point reflection, but the volume of four points changes its
// sign.
TEST_F(ObjectOperations3DTest, RandomPointReflectionsKeepTheBuiltShapesAndTurnTheirSense) {
  ShowAxes = 0;
  FrameMode = 0;
  QRandomGenerator random(214);
  const auto any = [&](double range) { return (random.generateDouble() * 2 - 1) * range; };
  for (int trial = 0; trial < 8; ++trial) {
    const Point3 centre{any(4), any(4), any(4)};
    for (const K kind : {K::STR, K::PKT, K::DRE, K::KUG}) {
      ResetObjectEditor();
      const int i = Drawable(kind, 0);
      for (const auto& f : Anchors(kind))
        for (const char* c : f) Set(kind, i, c, any(3));
      if (kind == K::KUG) Set(kind, i, "Radius", 0.5 + random.generateDouble());
      Build();
      const std::vector<Point3> before = BuiltPoints();
      ASSERT_GE(before.size(), 2u) << CodeOf(kind).toStdString();
      Select({KeyText(kind, i)});
      // The step takes the centre as a plain list of three numbers, in the sequence x, y, z.
      ASSERT_TRUE(ApplyMapToSelection3D(*PointReflectionRow3D().step({centre[0], centre[1], centre[2]}), false, 0));
      Build();
      const std::vector<Point3> after = BuiltPoints();
      ASSERT_EQ(after.size(), before.size()) << CodeOf(kind).toStdString();
      for (size_t p = 0; p < before.size(); p += 3)
        for (size_t q = p + 1; q < before.size(); q += 5)
          ASSERT_NEAR(Distance(after[p], after[q]), Distance(before[p], before[q]), 1e-9) << CodeOf(kind).toStdString();
    }
    const std::array<Point3, 4> points{Point3{any(3), any(3), any(3)}, {any(3), any(3), any(3)}, {any(3), any(3), any(3)},
                                       {any(3), any(3), any(3)}};
    std::array<Point3, 4> mirrored{};
    for (size_t p = 0; p < 4; ++p) mirrored[p] = Reflection(centre).Apply(points[p]);
    EXPECT_NEAR(SignedVolume(mirrored), -SignedVolume(points), 1e-9);
  }
}

std::optional<MapStep3D> Stretching(const Point3& p, double k) { return StretchingRow3D().step({p[0], p[1], p[2], k}); }

// The number the analysis lists after `label` ("Volume V = "), or nothing.
std::optional<double> Measure(K kind, int i, const QString& label) {
  // Takes the first line that has the label with a number behind it, reading that number from the
  // end of the label on. A decimal comma is turned into a point before the conversion. Kinds
  // without such a line give nothing.
  for (const QString& line : AnalysisLines(kind, i, StoreOf(kind).At(i))) {
    const qsizetype at = line.indexOf(label);
    if (at < 0) continue;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("-?[0-9]+([.,][0-9]+)?")).match(line, at + label.size());
    if (m.hasMatch()) return m.captured(0).replace(u',', u'.').toDouble();
  }
  return std::nullopt;
}

TEST_F(ObjectOperations3DTest, TheStretchingMovesPointsFromItsCentreAndScalesLengths) {
  // The factor 0 is refused whatever the centre, as it would collapse everything into one point.
  EXPECT_FALSE(Stretching({0, 0, 0}, 0));
  EXPECT_FALSE(Stretching({1, 2, 3}, 0));
  EXPECT_EQ(std::string(StretchingRow3D().argument), "stretching factor");
  const struct {
    Point3 centre;
    double k;
    Point3 from, to;
  } cases[] = {
      {{0, 0, 0}, 2, {1, 2, 3}, {2, 4, 6}},     {{0, 0, 0}, 2, {1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, 0.5, {4, 0, 0}, {3, 0, 0}},
      {{0.1, 0.2, 0.3}, 7, {0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}}, {{5, -1, 2}, 1, {0.3, 0.7, -9}, {0.3, 0.7, -9}},
  };
  // The image is c + k(p - c): from (2, 0, 0) with a half, (4, 0, 0) goes to (3, 0, 0). A point at
  // the centre and the factor 1 must give back the input exactly.
  for (const auto& c : cases) EXPECT_EQ(Stretching(c.centre, c.k)->map.Apply(c.from), c.to);

  // A sphere and a cone in place: the sphere from the origin by 2, the cone from (2, 0, 0) by a half.
  const int sphere = Drawable(K::KUG, 0);
  Set(K::KUG, sphere, "X", 1);
  Set(K::KUG, sphere, "Y", 2);
  Set(K::KUG, sphere, "Z", 3);
  Set(K::KUG, sphere, "Radius", 1);
  Select({KeyText(K::KUG, sphere)});
  ASSERT_TRUE(ApplyMapToSelection3D(*Stretching({0, 0, 0}, 2), false, 0));
  // The centre and the radius both double when the sphere is stretched from the origin.
  for (const auto& [f, v] : {std::pair{"X", 2.0}, {"Y", 4.0}, {"Z", 6.0}, {"Radius", 2.0}}) EXPECT_EQ(Get(K::KUG, sphere, f), v) << f;
  const int cone = Drawable(K::KEG, 4);
  const QStringList angles = {"Alpha", "Beta", "Gamma", "Alpha2", "Beta2", "Gamma2"};
  std::vector<double> was;
  for (const QString& a : angles) was.push_back(Get(K::KEG, cone, a.toLatin1()));
  const double radius = Get(K::KEG, cone, "Radius"), height = Get(K::KEG, cone, "Height");
  Select({KeyText(K::KEG, cone)});
  ASSERT_TRUE(ApplyMapToSelection3D(*Stretching({2, 0, 0}, 0.5), false, 0));
  // The anchor starts at x = 4, two away from the centre at 2; half of that distance puts it at 3.
  EXPECT_EQ(Get(K::KEG, cone, "X"), 3);
  EXPECT_EQ(Get(K::KEG, cone, "Radius"), radius / 2);
  EXPECT_EQ(Get(K::KEG, cone, "Height"), height / 2);
  // A stretching changes lengths only, so all six angles keep their values.
  for (qsizetype a = 0; a < angles.size(); ++a) EXPECT_EQ(Get(K::KEG, cone, angles[a].toLatin1()), was[size_t(a)]) << angles[a].toStdString();
}

TEST_F(ObjectOperations3DTest, AStretchedWireframeIsTheStretchedWireframeOfItsSource) {
  ShowAxes = 0;
  FrameMode = 0;
  QRandomGenerator random(215);
  const auto any = [&](double range) { return (random.generateDouble() * 2 - 1) * range; };
  for (int trial = 0; trial < 4; ++trial) {
    const Point3 centre{any(3), any(3), any(3)};
    // The factor lies between 0.2 and 2.7, so there are both shrinking and growing trials.
    const double k = 0.2 + 2.5 * random.generateDouble();
    for (int kk = 0; kk < kKindCount3D; ++kk) {
      const K kind = K(kk);
      if (kind == K::TXT) continue;
      ResetObjectEditor();
      const int i = Drawable(kind, any(2));
      Build();
      const std::vector<Point3> before = BuiltPoints();
      ASSERT_GE(before.size(), 2u) << CodeOf(kind).toStdString();
      // Both measures are taken before the record changes. They are empty for kinds whose analysis
      // lists no such line.
      const std::optional<double> volume = Measure(kind, i, " Volume V = ");
      const std::optional<double> area = Measure(kind, i, " Area A = ");
      // For these kinds a volume is required, so a label that no longer matches cannot silently
      // skip the check below.
      const bool solid = kind == K::KUG || kind == K::ZYL || kind == K::KEG || kind == K::QUA || kind == K::PYR;
      ASSERT_TRUE(!solid || volume) << CodeOf(kind).toStdString();
      ASSERT_TRUE(kind != K::KRE || area);
      Select({KeyText(kind, i)});
      ASSERT_TRUE(ApplyMapToSelection3D(*Stretching(centre, k), false, 0));
      Build();
      const std::vector<Point3> after = BuiltPoints();
      // The cone draws ten or eleven rings, as the rounding of its level steps falls: no point pairs.
      if (kind != K::KEG) {
        ASSERT_EQ(after.size(), before.size()) << CodeOf(kind).toStdString();
      }
      // Each point is held against its own calculated image, which is stricter than comparing
      // distances.
      for (size_t p = 0; kind != K::KEG && p < before.size(); ++p)
        for (size_t c = 0; c < 3; ++c)
          ASSERT_NEAR(after[p][c], centre[c] + k * (before[p][c] - centre[c]), 1e-9) << CodeOf(kind).toStdString() << " " << p;
      // The measures of the analysis: volumes by k cubed, areas by k squared (to their listed decimals).
      if (volume) {
        // The listed numbers are rounded, and the rounding of the first one is multiplied by k
        // cubed as well, so the tolerance grows with that factor.
        EXPECT_NEAR(*Measure(kind, i, " Volume V = "), *volume * k * k * k, 2e-3 * std::max(1.0, k * k * k)) << CodeOf(kind).toStdString();
      }
      if (area) {
        EXPECT_NEAR(*Measure(kind, i, " Area A = "), *area * k * k, 2e-3 * std::max(1.0, k * k)) << CodeOf(kind).toStdString();
      }
    }
  }
}

std::optional<MapStep3D> Similarity(double a, double b, double g, double k) { return SimilarityRow3D().step({a, b, g, k}); }
// A null pointer from the row means that the input is accepted; it becomes an empty string here.
QString SimilarityRefusal(double a, double b, double g, double k) {
  const char* refused = SimilarityRow3D().refusal({a, b, g, k});
  return refused ? QString::fromLatin1(refused) : QString();
}

// The angles are judged before the factor, so four zeros are reported as a fault of the rotation
// angle. A negative factor is accepted, and only 0 is refused.
TEST_F(ObjectOperations3DTest, TheSimilarityTurnsThenScalesFromTheOrigin) {
  const struct {
    double a, b, g, k;
    QString refusal;
  } checks[] = {
      {0, 0, 0, 2, "rotation angle"}, {0, 0, 0, 0, "rotation angle"}, {400, 0, 0, 1, "rotation angle"},
      {90, 0, 0, 0, "real stretching factor"}, {400, 10, 0, 1, ""}, {0, 0, 90, -1, ""},
  };
  for (const auto& c : checks) {
    EXPECT_EQ(SimilarityRefusal(c.a, c.b, c.g, c.k), c.refusal) << c.a << " " << c.k;
    // A step exists exactly when there is no refusal.
    EXPECT_EQ(Similarity(c.a, c.b, c.g, c.k).has_value(), c.refusal.isEmpty());
  }
  // In the fourth case the half turn about z takes (1, 2, 3) to (-1, -2, 3), and the factor -1
  // then gives (1, 2, -3).
  const struct {
    double a, b, g, k;
    Point3 from, to;
  } cases[] = {
      {90, 0, 0, 1, {1, 0, 0}, {0, 1, 0}},  {90, 0, 0, 1, {2, 0, 0}, {0, 2, 0}},   {0, 0, 90, 2, {1, 0, 0}, {0, 0, 2}},
      {180, 0, 0, -1, {1, 2, 3}, {1, 2, -3}}, {180, 0, 0, -1, {-4, 0, 0.5}, {-4, 0, -0.5}},
  };
  for (const auto& c : cases) {
    const Point3 to = Similarity(c.a, c.b, c.g, c.k)->map.Apply(c.from);
    EXPECT_EQ(to, c.to) << c.a << " " << c.k;
    for (double v : to) {
      // Multiplying 0 by a negative factor gives -0.0, which the equality above would let pass.
      if (v == 0) {
        EXPECT_FALSE(std::signbit(v));
      }
    }
  }
  for (const Point3& p : {Point3{1, 2, 3}, Point3{-0.5, 7, 0}}) {
    const Point3 q = Similarity(360, 0, 0, 1)->map.Apply(p);
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(q[c], p[c], 1e-12);
  }
  // A sphere by a negative factor keeps a positive radius; a circle records the angles.
  const int sphere = Drawable(K::KUG, 1);
  const int circle = Drawable(K::KRE, 1);
  Select({KeyText(K::KUG, sphere), KeyText(K::KRE, circle)});
  // Both radii start at 1.5 and must become 3, scaled by the size of the factor and not by its
  // sign. Alpha keeps the 20 from Drawable, as the turn is recorded in the second set of angles.
  ASSERT_TRUE(ApplyMapToSelection3D(*Similarity(0, 0, 90, -2), false, 0));
  EXPECT_EQ(Get(K::KUG, sphere, "Radius"), 3);
  EXPECT_EQ(Get(K::KRE, circle, "Radius"), 3);
  for (const auto& [f, v] : {std::pair{"Alpha2", 0.0}, {"Beta2", 0.0}, {"Gamma2", 90.0}, {"Alpha", 20.0}})
    EXPECT_EQ(Get(K::KRE, circle, f), v) << f;
}

TEST_F(ObjectOperations3DTest, RandomSimilaritiesScaleEveryDistanceByTheFactorsSize) {
  ShowAxes = 0;
  FrameMode = 0;
  QRandomGenerator random(216);
  const auto any = [&](double range) { return (random.generateDouble() * 2 - 1) * range; };
  for (int trial = 0; trial < 8; ++trial) {
    const double a = any(360), b = any(360), g = any(360);
    // Odd trials use a negative factor, so every second map also mirrors. The size lies between
    // 0.3 and 2.3.
    const double k = (trial % 2 ? -1 : 1) * (0.3 + 2 * random.generateDouble());
    for (const K kind : {K::STR, K::PKT, K::DRE, K::KUG}) {
      ResetObjectEditor();
      const int i = Drawable(kind, 0);
      for (const auto& f : Anchors(kind))
        for (const char* c : f) Set(kind, i, c, any(3));
      if (kind == K::KUG) Set(kind, i, "Radius", 0.5 + random.generateDouble());
      Build();
      const std::vector<Point3> before = BuiltPoints();
      ASSERT_GE(before.size(), 2u) << CodeOf(kind).toStdString();
      // Read before the operation, and needed only for the sphere, whose volume is compared below.
      const std::optional<double> volume = Measure(kind, i, " Volume V = ");
      Select({KeyText(kind, i)});
      ASSERT_TRUE(ApplyMapToSelection3D(*Similarity(a, b, g, k), false, 0));
      Build();
      const std::vector<Point3> after = BuiltPoints();
      ASSERT_EQ(after.size(), before.size()) << CodeOf(kind).toStdString();
      // Distances grow by the size of k, since a length cannot become negative.
      for (size_t p = 0; p < before.size(); p += 3)
        for (size_t q = p + 1; q < before.size(); q += 5)
          ASSERT_NEAR(Distance(after[p], after[q]), std::fabs(k) * Distance(before[p], before[q]), 1e-9) << CodeOf(kind).toStdString();
      if (kind == K::KUG) {
        ASSERT_TRUE(volume);
        // The volume follows the cube of the factor's size, with a tolerance that grows with it
        // because the listed numbers are rounded.
        EXPECT_NEAR(*Measure(kind, i, " Volume V = "), *volume * std::pow(std::fabs(k), 3), 2e-3 * std::max(1.0, std::pow(std::fabs(k), 3)));
      }
    }
  }
}

}  // namespace operations3d_test
}  // namespace kv
