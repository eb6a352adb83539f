/*
 * Checks the layout of object and block files byte by byte, and the rules for what may be written,
 * opened or merged. The tests fill the global stores, turn them into bytes or a file, and compare
 * what comes back with ObjectOrder and ObjectStores3D. A file holds a key count, keys of nine
 * bytes, then for each store its last index and its records, and the sizes and offsets used below
 * follow from that. Opening replaces the scene while merging a block appends to it, and a refusal
 * must leave both globals as they were. Because the stores are global, a test empties or alters
 * them before reading back.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "core/program_dir.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/files/example_scenes3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d_fixture.h"

namespace kv {
namespace {

using testing_support::NewObject3D;

class ObjectFiles3dTest : public testing_support::Objects3dTest {
 protected:
  // Builds from the globals as they stand at the call, so a result kept for comparison must be
  // taken before the scene changes.
  static QByteArray Bytes() { return BuildObjectFile3D(ObjectOrder, ObjectStores3D); }
  // Writes the bytes unchecked, which WriteObjectFile3D would not do, so damaged content can reach
  // the loader. The file is closed when f goes out of scope, before the caller reads it.
  void Save(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The value x serves as a mark by which a test recognises the line after saving, reordering or
  // merging.
  static void Line(double x) {
    quint8* r = NewObject3D(Kind3D::STR);
    WriteField(r, TLine3D::X1, x);
    WriteField(r, TLine3D::X2, x + 1);
  }
};

TEST_F(ObjectFiles3dTest, AnEmptySceneIsFiftyTwoBytes) {
  const QByteArray bytes = Bytes();
  // 4 bytes for the key count and 12 stores with a 4-byte last index each: 4 + 48 = 52.
  EXPECT_EQ(bytes.size(), 52);
  ASSERT_TRUE(WriteObjectFile3D(Path("empty.ddo")));
  // Leaves an object in the scene, so that loading the empty file has to remove it.
  Line(1);
  ASSERT_TRUE(LoadObjectFile3D(Path("empty.ddo")));
  EXPECT_TRUE(ObjectOrder.isEmpty());
  for (const Store3D& s : ObjectStores3D) EXPECT_EQ(s.last, -1);
}

TEST_F(ObjectFiles3dTest, KeysAreStoredLastFirstAndReadBackInOrder) {
  Line(0);
  Line(1);
  NewObject3D(Kind3D::KUG);
  // An order unlike that of creation, so that keys rebuilt from the stores alone would not pass.
  ObjectOrder = {"STR-1", "KUG-0", "STR-0"};
  const QByteArray bytes = Bytes();
  // A key is a length byte and eight characters padded with zeros, so three keys take 27 bytes
  // after the 4-byte count.
  EXPECT_EQ(bytes.mid(4, 27), QByteArray("\x05STR-0\0\0\0\x05KUG-0\0\0\0\x05STR-1\0\0\0", 27));
  // The line block holds index 1 first.
  const qsizetype lines = 4 + 27 + 4;
  // Offset 35 is past the count, the keys and the empty ellipse store's counter. It holds the
  // lines' last index, 1, and the record at 39 is the one made by Line(1).
  EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + lines), 1);
  EXPECT_EQ(ReadField(reinterpret_cast<const quint8*>(bytes.constData() + lines + 4), TLine3D::X1), 1.0);
  const auto content = ParseObjectFile3D(bytes);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->order, (QStringList{"STR-1", "KUG-0", "STR-0"}));
  EXPECT_EQ(content->stores, ObjectStores3D);
}

TEST_F(ObjectFiles3dTest, TextsAndPointsShareOneBlock) {
  NewObject3D(Kind3D::TXT);
  NewObject3D(Kind3D::PKT);
  EXPECT_EQ(ObjectOrder, (QStringList{"TXT-0", "PKT-1"}));
  // Two keys take 18 bytes and the 12 counters 48; both records have 276 bytes, as they lie in the
  // same store. That is also why the point gets index 1.
  EXPECT_EQ(Bytes().size(), 4 + 18 + 48 + 2 * 276);
}

TEST_F(ObjectFiles3dTest, EveryKindRoundTripsByteForByte) {
  // The fixed seed gives the same bytes on each run.
  QRandomGenerator random(7);
  for (const Kind3DRow& row : Kind3DRows()) {
    for (int n = 0; n < 2; ++n) {
      quint8* r = NewObject3D(row.kind);
      // Fills the whole record, so bytes that no field check reads must survive as well.
      for (quint32 i = 0; i < StoreOf(row.kind).size; ++i) r[i] = quint8(random.bounded(256));
      // The numbers as a dialog could give them: within the coordinate fields.
      for (const FieldInfo3D& field : Layout3D(StoreOf(row.kind).type).fields)
        if (field.type == FieldType3D::Float64)
          for (quint32 i = 0; i < field.count; ++i) {
            // Random bits could form a NaN or a huge number, which saving refuses. These values
            // run from -99999 to just below 900001, inside the coordinate range.
            const double value = random.generateDouble() * 1000000 - 99999;
            // Copied with memcpy because a record may start at an odd address: some sizes, such as
            // 197, are odd.
            std::memcpy(r + field.offset + 8 * i, &value, 8);
          }
    }
  }
  const QByteArray bytes = Bytes();
  ASSERT_TRUE(WriteObjectFile3D(Path("all.ddo")));
  const QStringList order = ObjectOrder;
  const Stores3D stores = ObjectStores3D;
  EmptyObjectStore();
  ASSERT_TRUE(LoadObjectFile3D(Path("all.ddo")));
  EXPECT_EQ(ObjectOrder, order);
  EXPECT_EQ(ObjectStores3D, stores);
  EXPECT_EQ(Bytes(), bytes);
  // 13 kinds with two objects each give 26 keys. Texts and points share a store, so 276 counts
  // twice in the sum.
  EXPECT_EQ(bytes.size(), 4 + 26 * 9 + 48 + 2 * (196 + 156 + 140 + 2 * 276 + 197 + 197 + 188 + 196 + 492 + 180 + 204 + 292));
}

TEST_F(ObjectFiles3dTest, ABlockIsAppendedAndItsKeysRenumbered) {
  Line(10);
  Line(11);
  NewObject3D(Kind3D::TXT);
  ASSERT_TRUE(WriteBlockFile3D(Path("pair.blo")));
  EmptyObjectStore();
  for (double x : {0, 1, 2}) Line(x);
  NewObject3D(Kind3D::PKT);
  // Block keys continue after the last index of their store: STR-0 and STR-1 become STR-3 and
  // STR-4. TXT-0 becomes TXT-1 because PKT-0 already holds index 0 of the shared store.
  ASSERT_EQ(MergeBlockFile3D(Path("pair.blo")), MergeResult3D::Merged);
  EXPECT_EQ(ObjectOrder, (QStringList{"STR-0", "STR-1", "STR-2", "PKT-0", "STR-3", "STR-4", "TXT-1"}));
  EXPECT_EQ(LineObjects().last, 4);
  // A store keeps one record more than it uses, so its length is last + 2, here 4 + 2.
  EXPECT_EQ(LineObjects().Length(), 6);
  EXPECT_EQ(ReadField(LineObjects().At(3), TLine3D::X1), 10.0);
  EXPECT_EQ(ReadField(LineObjects().At(4), TLine3D::X1), 11.0);
  // Just the merged records count as block members; the line at index 2 was there before and stays
  // free.
  EXPECT_TRUE(BlockMember3D(LineObjects().At(3), RecordType3D::TLine3D));
  EXPECT_FALSE(BlockMember3D(LineObjects().At(2), RecordType3D::TLine3D));
  EXPECT_EQ(BlockNameOf3D(TextPointObjects().At(1), RecordType3D::TTextPoint3D), "pair");
}

TEST_F(ObjectFiles3dTest, TheBlockNameIsTheFileNameWithoutItsEnding) {
  EXPECT_EQ(BlockNameOfFile3D("/x/Haus.blo"), "Haus");
  EXPECT_EQ(BlockNameOfFile3D("/x/my.house.blo"), "my.house");
  // The ending is matched in either case and only the last one is dropped. A dot in the folder's
  // name, as in the next check, is not an ending.
  EXPECT_EQ(BlockNameOfFile3D("/x/Blck a.b.BLO"), "Blck a.b");
  EXPECT_EQ(BlockNameOfFile3D("/x.y/noext"), "noext");
  // 120 letters are cut to the 100 a block name can hold.
  EXPECT_EQ(BlockNameOfFile3D("/x/" + QString(120, u'a') + ".blo").size(), 100);
  Line(0);
  ASSERT_TRUE(WriteBlockFile3D(Path("Haus.blo")));
  // Writing a block marks the records in memory too, not just those in the file. The lookup below
  // then finds the name regardless of case.
  EXPECT_EQ(ReadField(LineObjects().At(0), InBlockField(TLine3D::kTail)), 1);
  EXPECT_EQ(BlockNameOf3D(LineObjects().At(0), RecordType3D::TLine3D), "Haus");
  EXPECT_TRUE(BlockLoaded3D("haus"));
}

TEST_F(ObjectFiles3dTest, DamagedFilesChangeNothing) {
  Line(0);
  Line(1);
  NewObject3D(Kind3D::KUG);
  const QByteArray good = Bytes();
  const qsizetype lineBlock = 4 + 27 + 48 - 44 + 4;  // key count, keys, the ellipse counter, then lines
  QByteArray keyNine = good;
  // Byte 4 is the length of the first key, which has room for eight characters.
  keyNine[4] = 9;
  QByteArray lastBelow = good;
  // Offset 31 follows the keys and holds the first store's last index. -1 means empty, so -2 is
  // the first value too low.
  qToLittleEndian<qint32>(-2, lastBelow.data() + 4 + 27);
  QByteArray unknownCode = good;
  unknownCode.replace(5, 3, "ABC");
  QByteArray outside = good;
  outside[9] = '5';  // STR-0 becomes STR-5 while the line counter is 1
  QByteArray twice = good;
  twice[9 + 9] = '0';  // KUG-0, then STR-1 becomes STR-0 a second time
  twice.replace(9 + 1, 3, "STR");
  QByteArray tooLast = good;
  // One more than the highest index allowed, 9999.
  qToLittleEndian<qint32>(10000, tooLast.data() + 4 + 27);
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {{"cut inside a record", good.left(lineBlock + 100)},
               {"one byte too many", good + QByteArray(1, '\0')},
               {"key length 9", keyNine},
               {"Last -2", lastBelow},
               {"Last 10000", tooLast},
               {"unknown code", unknownCode},
               {"index outside its store", outside},
               {"a key twice", twice},
               {"negative key count", QByteArray("\xff\xff\xff\xff", 4) + good.mid(4)}};
  // Kept to show that loading and merging check the whole file before they touch the scene.
  const QStringList order = ObjectOrder;
  const Stores3D stores = ObjectStores3D;
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseObjectFile3D(c.bytes)) << c.what;
    Save("bad.ddo", c.bytes);
    EXPECT_FALSE(LoadObjectFile3D(Path("bad.ddo"))) << c.what;
    EXPECT_EQ(MergeBlockFile3D(Path("bad.ddo")), MergeResult3D::Refused) << c.what;
    EXPECT_EQ(ObjectOrder, order) << c.what;
    EXPECT_EQ(ObjectStores3D, stores) << c.what;
  }
  // The undamaged bytes do parse, so the refusals above come from the damage.
  EXPECT_TRUE(ParseObjectFile3D(good));
}

// A point a dialog places from its coordinate fields (centre or position, the ends of a line, the corners
// of a triangle) beyond -99999.999 to 999999.999, or a length (radius, height, side, semi-axis) larger
// than the 1099999.998 those fields span, is refused; the fields' edges and derived values beyond them
// (a turned rectangle's corners, a cuboid's edges) open.
TEST_F(ObjectFiles3dTest, PointsBeyondTheCoordinateFieldsAndLengthsBeyondTheirSpanAreRefused) {
  // The span is 999999.999 + 99999.999 = 1099999.998. A height of 1e6 therefore opens although a
  // coordinate of 1e6 does not, and a radius of -2e6 is refused by its size despite the sign.
  const struct {
    Kind3D kind;
    const char* field;
    double value;
    bool opens;
  } cases[] = {
      {Kind3D::KUG, "X", 1e6, false},        {Kind3D::KUG, "Z", -100000, false},
      {Kind3D::KUG, "Y", 999999.999, true},  {Kind3D::KUG, "Y", -99999.999, true},
      {Kind3D::KUG, "Radius", 1e9, false},   {Kind3D::STR, "X2", 1e300, false},
      {Kind3D::KUG, "Radius", 1e300, false}, {Kind3D::KUG, "Radius", 1099999.998, true},
      {Kind3D::ZYL, "Height", 2e6, false},   {Kind3D::HOH, "Radius", -2e6, false},
      {Kind3D::KEG, "Height", 1e6, true},    {Kind3D::QUA, "DY", 1e300, false},
      {Kind3D::PYR, "B", 3e6, false},        {Kind3D::VIE, "A", 1.2e6, false},
      {Kind3D::ELL, "B", 5e6, false},        {Kind3D::KRE, "Radius", 1e7, false},
      {Kind3D::STR, "Z1", -1e6, false},      {Kind3D::DRE, "Y3", 2e6, false},
      {Kind3D::TXT, "Z", 1e15, false},       {Kind3D::PKT, "X", -1e7, false},
      {Kind3D::ELL, "X", 1e6, false},        {Kind3D::ZYL, "Y", 1e6, false},
      {Kind3D::HOH, "Z", 1e6, false},        {Kind3D::KRE, "X", 1e6, false},
      {Kind3D::KEG, "Y", 1e6, false},        {Kind3D::QUA, "Z", 1e6, false},
      {Kind3D::QUA, "EdgeX", 1e12, true},    {Kind3D::PYR, "X", 1e6, false},
      {Kind3D::VIE, "Y", 1e6, false},        {Kind3D::VIE, "CornerX", 1e12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(CodeOf(c.kind).toLatin1()) + " " + c.field);
    EmptyObjectStore();
    quint8* r = NewObject3D(c.kind);
    // Changes one field of a fresh object, so the outcome hangs on that value alone.
    WriteField(r, Field<double>{FieldOffset3D(StoreOf(c.kind).type, c.field)}, c.value);
    // The record check, parsing, saving and the search for an offending object must agree on every
    // row; if they differed, a scene could be saved that does not open again.
    EXPECT_EQ(RecordWithinFields3D(StoreOf(c.kind).type, r), c.opens);
    EXPECT_EQ(ParseObjectFile3D(Bytes()).has_value(), c.opens);
    // Save writes only what Open takes back.
    EXPECT_EQ(WriteObjectFile3D(Path("scene.ddo")), c.opens);
    EXPECT_EQ(FirstObjectBeyondFields3D(ObjectOrder, ObjectStores3D).has_value(), !c.opens);
    QFile::remove(Path("scene.ddo"));
  }
}

TEST_F(ObjectFiles3dTest, NoKindGoesPastTenThousandObjects) {
  Store3D& lines = LineObjects();
  // Sets the store to last = 9998 with 10000 records instead of creating them one by one. The next
  // object gets 9999 and the one after it -1, without a key.
  lines.last = kMaxObjectIndex3D - 1;
  lines.Resize(lines.last + 2);
  EXPECT_EQ(CreateObject3D(Kind3D::STR), kMaxObjectIndex3D);
  // "STR-9999" has eight characters and fills a key completely.
  EXPECT_EQ(ObjectOrder.value(0), "STR-9999");
  EXPECT_EQ(CreateObject3D(Kind3D::STR), -1);
  EXPECT_EQ(ObjectOrder.size(), 1);
  EmptyObjectStore();
  Line(0);
  ASSERT_TRUE(WriteBlockFile3D(Path("one.blo")));
  // With the store full, even a block of one line has no index left, and the merge must stop
  // before changing any store.
  lines.last = kMaxObjectIndex3D;
  lines.Resize(lines.last + 2);
  const Stores3D before = ObjectStores3D;
  EXPECT_EQ(MergeBlockFile3D(Path("one.blo")), MergeResult3D::TooMany);
  EXPECT_EQ(ObjectStores3D, before);
}

TEST_F(ObjectFiles3dTest, ShippedExamplesAreTheExampleData) {
  const QString folder = InstalledDataDir() + "/Graph3D/";
  for (const QString& name : ExampleSceneFileNames3D()) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const std::optional<QByteArray> bytes = ExampleSceneFile3D(name);
    ASSERT_TRUE(bytes);
    // The installed file must equal the data built into the program byte for byte, so a change to
    // one needs the same change to the other.
    EXPECT_EQ(f.readAll(), *bytes) << name.toStdString();
    const auto content = ParseObjectFile3D(*bytes);
    ASSERT_TRUE(content) << name.toStdString();
    EXPECT_FALSE(content->order.isEmpty());
  }
}

}  // namespace
}  // namespace kv
