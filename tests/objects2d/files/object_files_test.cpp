/*
 * Tests how object files are loaded, saved and cleared, mostly by running the load and save
 * commands and checking what they ask, report and leave in memory. The bytes come from fixtures,
 * from fixtures edited at fixed offsets, or from records built in memory and written without range
 * checks. A hook stands in for the file dialog and hands out queued answers, so a test fills the
 * queue before it runs a command, while a MessageRecorder answers questions and keeps message
 * numbers. The stores, the key list and the flags are globals, so the refusal tests load a known
 * scene, copy it and compare afterwards. The last test recomputes the grips of the shipped
 * examples from their geometry.
 */
#include "objects2d/files/object_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>

#include "core/program_dir.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/files/example_objects.h"
#include "objects2d/model/object_ranges.h"
#include "objects2d/model/object_state.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/unchecked_object_file.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

// A fixture that cannot be opened is recorded as a failure but does not stop the test: readAll
// then yields an empty array, and the caller goes on with that.
QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(KV_OBJECTS2D_FIXTURES "/") + QLatin1StringView(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// Overwrites four bytes in the machine's own byte order, so the offsets may be unaligned. Nothing
// is inserted and no bound is checked: the caller must keep at + 4 within the array.
void PutInt(QByteArray& bytes, qsizetype at, qint32 value) { std::memcpy(bytes.data() + at, &value, 4); }

// Runs in the program folder of the base class with the graph window's file dialog replaced. The
// members record what the commands asked the dialog for, so a test can check filters, titles and
// the number of dialogs shown.
class ObjectFilesTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectFileCommands();
    // Takes the answers in the order they were queued. An empty queue returns an empty path, which
    // the commands treat as Cancel, so a test that wants a cancelled dialog leaves answers_ alone.
    oldHook_ = SetGraphFileDialogHook([this](const FileDialogRow& row, const QString& folder, int*) {
      rows_ << row;
      folders_ << folder;
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  void TearDown() override {
    // The hook holds this fixture's address, so the earlier one goes back before the fixture
    // object is destroyed; a later dialog would otherwise call into a dead object.
    SetGraphFileDialogHook(std::move(oldHook_));
    ProgramFolderTest::TearDown();
  }

  // Opening with WriteOnly empties an existing file first, so loops can reuse names such as
  // "loaded.obo". The QFile is closed when the function returns, so the bytes are on disk before
  // the path is used.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(ProgramDir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // A missing file and an empty one both give an empty array. Comparing with a fixture that has
  // content therefore also shows that the file exists.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QStringList answers_;
  QList<FileDialogRow> rows_;
  QStringList folders_;
  FileDialogHook oldHook_;
};

// One fixture with its exact size and the keys expected after loading, joined by blanks in list
// order.
struct FixtureCase {
  const char* file;
  qsizetype size;
  const char* keys;
};

TEST_F(ObjectFilesTest, FixturesRoundTripByteForByte) {
  // The sizes follow the layout that the damage cases edit: 16 bytes up to the keys, 9 bytes for a
  // key, then the blocks of the kinds. Without keys and objects 132 - 16 = 116 bytes remain. In
  // mixed.obo PFE-1 comes after STR-0, so the list order across kinds must survive as well, not
  // just the objects of a kind.
  const FixtureCase cases[] = {
      {"empty.obo", 132, ""},
      {"one_circle.obo", 1076, "KRE-0"},
      {"mixed.obo", 2088, "GSE-0 PFE-0 STR-0 PFE-1"},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = Fixture(c.file);
    // Stops here when the fixture could not be read or its size has changed; the comparison of
    // bytes below would then say nothing about the loader.
    ASSERT_EQ(bytes.size(), c.size);
    ASSERT_TRUE(LoadObjectFile(Write("in.obo", bytes)));
    EXPECT_EQ(ObjectList.join(u' '), QString::fromLatin1(c.keys));
    const QString out = QDir(ProgramDir).filePath("out.obo");
    ASSERT_TRUE(SaveObjectFile(out));
    // Comparing whole files covers parts of the records that no field check in these tests reads.
    EXPECT_EQ(Read(out), bytes);
  }
}

TEST_F(ObjectFilesTest, LoadedObjectsKeepTheirIndicesFieldsAndFlags) {
  ASSERT_TRUE(LoadObjectFile(Write("m.obo", Fixture("mixed.obo"))));
  EXPECT_EQ(High(Kind::PFE), 1);
  // High is the last index in use, so High 1 means two arrows, while the vector holds a third
  // record. Loops over a store must run to high and not to objects.size().
  EXPECT_EQ(Objects(Kind::PFE).size(), 3u);
  EXPECT_EQ(Objects(Kind::PFE)[1].Text(TPfeil::OriginLetter), QStringLiteral("D"));
  EXPECT_EQ(Objects(Kind::PFE)[1].Get(TPfeil::X2), -2.0);
  EXPECT_TRUE(Objects(Kind::PFE)[1].Labels()[0].isEmpty());
  // The segment is read through the field descriptions of TPfeil: PFE, PFD and STR share that
  // record layout.
  EXPECT_EQ(Objects(Kind::STR)[0].Text(TPfeil::BlockMembership.BlockName), QStringLiteral("TRIANGLE"));
  EXPECT_EQ(GetBlockState(), 3);
  // These flags are globals set from the file's header. The expected values differ from one
  // another, so a mix-up between the first flag and the other two would show.
  EXPECT_EQ(ReferencePointsHidden, 1);
  EXPECT_EQ(AuxLinesHidden, 0);
  EXPECT_EQ(LabelsVisible, 0);
  // A label set in memory is never written: the file stays as it was.
  Objects(Kind::PFE)[1].Labels()[0] = QStringLiteral("Z");
  // The store now differs from the file by that label alone, so equal bytes prove that the label
  // was left out.
  const QString out = QDir(ProgramDir).filePath("out.obo");
  ASSERT_TRUE(SaveObjectFile(out));
  EXPECT_EQ(Read(out), Fixture("mixed.obo"));
}

// The graph window's ClearAllObjects(ResetCommands): 0 empties the store alone, 1 also sets the undo
// point of the empty store.
TEST_F(ObjectFilesTest, ClearAllObjectsHonoursItsResetArgument) {
  const size_t kre = size_t(KindIndex(Kind::KRE));
  ASSERT_TRUE(LoadObjectFile(Write("c.obo", Fixture("one_circle.obo"))));
  // 5 is a marker: for a store with one circle or none the undo point would be 0 or -1. It is set
  // after the load so that whatever the load does to the array cannot hide it.
  SavedHighIndex.fill(5);
  ObjectsChanged = 1;
  ClearAllObjects(false);
  EXPECT_TRUE(ObjectList.isEmpty());
  EXPECT_EQ(High(Kind::KRE), -1);
  EXPECT_EQ(SavedHighIndex[kre], 5) << "the store alone";
  EXPECT_EQ(ObjectsChanged, 1);
  // The first clear emptied the store, so the circle is loaded again to give the second clear
  // something to remove.
  ASSERT_TRUE(LoadObjectFile(Write("c.obo", Fixture("one_circle.obo"))));
  ClearAllObjects(true);
  EXPECT_TRUE(ObjectList.isEmpty());
  EXPECT_EQ(SavedHighIndex[kre], -1) << "the undo point of the empty store";
}

// A fixture and the edit that spoils it. The edit works on the test's own copy of the bytes and
// may change their length.
struct DamageCase {
  const char* name;
  const char* fixture;
  std::function<void(QByteArray&)> damage;
};

TEST_F(ObjectFilesTest, DamagedFilesAreRefusedAndChangeNothing) {
  // Offsets used here: the key count is at 12 and the keys start at 16, each a length byte and up
  // to 8 characters. With one key the first kind's count therefore lies at 16 + 9 = 25, without
  // keys at 16. In "KRE-0" the length is byte 16 and the digit byte 21, so writing '1' there names
  // KRE-1, a circle the file does not hold.
  const DamageCase cases[] = {
      {"one byte short", "one_circle.obo", [](QByteArray& b) { b.chop(1); }},
      {"one byte long", "one_circle.obo", [](QByteArray& b) { b.append('\0'); }},
      {"count -2", "empty.obo", [](QByteArray& b) { PutInt(b, 16, -2); }},
      {"huge count", "one_circle.obo", [](QByteArray& b) { PutInt(b, 25, 0x7FFFFFFF); }},
      {"huge key count", "empty.obo", [](QByteArray& b) { PutInt(b, 12, 0x7FFFFFFF); }},
      {"9-character key", "one_circle.obo", [](QByteArray& b) { b[16] = 9; }},
      {"key naming nothing", "one_circle.obo", [](QByteArray& b) { b[21] = '1'; }},
      {"more keys than objects", "one_circle.obo",
       [](QByteArray& b) {
         // Count and key are added together so that the layout still adds up: the key list is well
         // formed, but KKO-0 has no object in its block.
         PutInt(b, 12, 2);
         b.insert(16, QByteArray("\x05KKO-0\0\0\0", 9));
       }},
      {"series count beyond its arrays", "empty.obo",
       [](QByteArray& b) {
         // One polyline POL-0 (block 24) with 102 points.
         QByteArray record(13324, '\0');
         // The record is blank except for its point count. The record's length is right, so the
         // refusal has to come from checking the count against the room in the point arrays.
         PutInt(record, 1623, 102);
         PutInt(b, 12, 1);
         b.insert(16, QByteArray("\x05POL-0\0\0\0", 9));
         // Skips the 16 bytes before the keys, the one key just inserted and the counts of the 23
         // kinds ahead, which have no records: 16 + 9 + 92 = 117.
         const qsizetype block = 16 + 9 + 23 * 4;
         // The block's number is the highest index and not the number of objects, so 0 announces
         // one record, which must follow directly after these four bytes.
         PutInt(b, block, 0);
         b.insert(block + 4, record);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Loads a scene again for each case, since a refused file has to leave something behind that
    // can be compared. The copies below are taken before the command runs.
    ASSERT_TRUE(LoadObjectFile(Write("loaded.obo", Fixture("mixed.obo"))));
    const KindStores stores = ObjectStores;
    const QStringList keys = ObjectList;
    QByteArray bytes = Fixture(c.fixture);
    c.damage(bytes);
    answers_ = {Write("damaged.obo", bytes)};
    // MrYes agrees to replacing the loaded objects; with No the command would stop before reading
    // the damaged file.
    MessageRecorder messages(MrYes);
    M_ObjekteladenClick(nullptr);
    // 188 is the question about replacing the objects and 187 the load error, in this order: the
    // damage is found after the user has agreed.
    EXPECT_EQ(messages.Indices(), (QList<int>{188, 187}));
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("Error while loading file. File could not be loaded !")));
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("damaged.obo")));
    EXPECT_EQ(ObjectList, keys);
    // The arrows must equal the copy record for record. The scene has no circles while several
    // damaged files hold one, so a circle store that is still empty shows that nothing was taken
    // over halfway.
    EXPECT_TRUE(ObjectStores[size_t(KindIndex(Kind::PFE))].objects == stores[size_t(KindIndex(Kind::PFE))].objects);
    EXPECT_EQ(High(Kind::KRE), -1);
  }
}

// A construction of one triangle PLY-0 (vertices and their grips at (0, 0), (4, 0), (0, 3), centre grip
// on (4/3, 1)) and one ellipse ELL-0 about (2, 1), with `damage` applied to the records before writing.
QByteArray PolygonAndEllipseFile(const std::function<void(ObjectRecord&, ObjectRecord&)>& damage) {
  ObjectFileContent content;
  // Parsing the empty fixture supplies a valid header and empty stores, so the test needs no
  // knowledge of the header's values.
  EXPECT_TRUE(ParseObjectFile(Fixture("empty.obo"), content));
  KindStore& polygons = content.stores[size_t(KindIndex(Kind::PLY))];
  // Append returns the new record's index and may enlarge the vector, so the reference is taken
  // afterwards. It stays valid below because the ellipse goes into another store; a second polygon
  // could move this one.
  ObjectRecord& polygon = polygons.objects[size_t(polygons.Append())];
  const double x[] = {0, 4, 0}, y[] = {0, 0, 3};
  polygon.Set(TPolygon::PointCount, qint32(3));
  for (int i = 0; i < 3; ++i) {
    polygon.Set(TPolygon::PointX, x[i], i);
    polygon.Set(TPolygon::PointY, y[i], i);
    polygon.Set(TPolygon::PointGripX, x[i], i);
    polygon.Set(TPolygon::PointGripY, y[i], i);
  }
  // The mean of the vertices: (0 + 4 + 0) / 3 = 4/3 and (0 + 0 + 3) / 3 = 1. The 4.0 keeps the
  // division from being done in whole numbers.
  polygon.Set(TPolygon::CentreGripX, 4.0 / 3);
  polygon.Set(TPolygon::CentreGripY, 1.0);
  KindStore& ellipses = content.stores[size_t(KindIndex(Kind::ELL))];
  ObjectRecord& ellipse = ellipses.objects[size_t(ellipses.Append())];
  ellipse.Set(TEllipse::CentreX, 2.0);
  ellipse.Set(TEllipse::CentreY, 1.0);
  ellipse.Set(TEllipse::CentreGripX, 2.0);
  ellipse.Set(TEllipse::CentreGripY, 1.0);
  ellipse.Set(TEllipse::SemiAxisA, 3.0);
  ellipse.Set(TEllipse::SemiAxisB, 1.5);
  content.keys = QStringList{"PLY-0", "ELL-0"};
  // Runs after the sound values are set, so a case overrides a single value and the rest of the
  // construction stays as it was.
  damage(polygon, ellipse);
  // BuildObjectFile returns nothing for values beyond the fields, so these files have to be
  // written by the helper without its checks.
  return testing_support::UncheckedObjectFile(content.header, content.stores, content.keys);
}

// How a file of one object is read: refused, read, or read with the object named beyond the fields.
enum class Read { Refused, Fits, Beyond };

// One value set in an otherwise blank record of a kind, and how the file must then be read.
struct KindValueCase {
  Kind kind;
  const char* name;
  std::function<void(ObjectRecord&)> set;
  // The enum shares its name with the fixture's method Read. Inside a test Read(path) finds the
  // method, while Read::Beyond finds the enum, because a name before :: is looked up among types
  // and namespaces and skips functions.
  Read read;
};

// One object of `kind` (a blank record, `set` applied) as the whole construction.
QByteArray OneObjectFile(Kind kind, const std::function<void(ObjectRecord&)>& set) {
  ObjectFileContent content;
  // Header and stores start from the empty fixture, so the object added below is the only one in
  // the file.
  EXPECT_TRUE(ParseObjectFile(Fixture("empty.obo"), content));
  KindStore& store = content.stores[size_t(KindIndex(kind))];
  set(store.objects[size_t(store.Append())]);
  content.keys = QStringList{ObjectKey(kind, 0)};
  return testing_support::UncheckedObjectFile(content.header, content.stores, content.keys);
}

// Every kind: a number that is none or infinite refuses the file, naming the object; a point its dialog
// places from coordinate fields beyond -99999.999 to 999999.999 is read and named as beyond the fields
// (Save refuses it); the fields' edges and derived values beyond them (a line's slope, a circle's radius,
// the centre of a circle through three points) are within them.
TEST_F(ObjectFilesTest, EveryKindReadsPlacedPointsBeyondTheFieldsAndRefusesNumbersThatAreNone) {
  // NaN compares false with everything, so a plain test for "below the minimum or above the
  // maximum" lets it through. That is why it has cases of its own beside the infinities.
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  // For series the stored count decides which elements matter: with LastIndex 0 the line at index
  // 1 is unused, so its 1e15 fits, while with LastIndex 1 the same value is beyond. Derived values
  // have no field limit: a centre at -99999.999 with radius 99999.999 puts an outer grip at
  // -199999.998, and the file still fits.
  const KindValueCase cases[] = {
      {Kind::PFE, "arrow tip 1e15", [](ObjectRecord& r) { r.Set(TPfeil::X2, 1e15); }, Read::Beyond},
      {Kind::PFE, "arrow tip grip 1e300", [](ObjectRecord& r) { r.Set(TPfeil::GripY, 1e300, 1); }, Read::Beyond},
      {Kind::PFE, "arrow at the edges", [](ObjectRecord& r) { r.Set(TPfeil::X2, 999999.999); r.Set(TPfeil::GripX, 999999.999, 1); r.Set(TPfeil::Y1, -99999.999); r.Set(TPfeil::GripY, -99999.999, 0); }, Read::Fits},
      {Kind::PFD, "double arrow start NaN", [nan](ObjectRecord& r) { r.Set(TPfeil::Y1, nan); }, Read::Refused},
      {Kind::STR, "segment end -100000", [](ObjectRecord& r) { r.Set(TPfeil::Y2, -100000.0); }, Read::Beyond},
      {Kind::TEE, "text at 1e300", [](ObjectRecord& r) { r.Set(TTextLine::X, 1e300); }, Read::Beyond},
      {Kind::TEE, "text grip -1e19", [](ObjectRecord& r) { r.Set(TTextLine::GripY, -1e19); }, Read::Beyond},
      {Kind::TEE, "text turned by NaN", [nan](ObjectRecord& r) { r.Set(TTextLine::SelfRotationAngle, nan); }, Read::Refused},
      {Kind::TME, "text field at 3e9", [](ObjectRecord& r) { r.Set(TTextField::Y, 3e9); }, Read::Beyond},
      {Kind::PKT, "point grip +Inf", [inf](ObjectRecord& r) { r.Set(TPunkt::GripX, inf); }, Read::Refused},
      {Kind::PKT, "point size NaN", [nan](ObjectRecord& r) { r.Set(TPunkt::PointSize, nan); }, Read::Refused},
      {Kind::GSE, "line point 2e6", [](ObjectRecord& r) { r.Set(TGerade::X1, 2e6); }, Read::Beyond},
      {Kind::GPE, "2P-line grip NaN", [nan](ObjectRecord& r) { r.Set(TGerade::GripY, nan, 1); }, Read::Refused},
      {Kind::GTE, "steep slope loads", [](ObjectRecord& r) { r.Set(TGerade::Slope, 1e12); r.Set(TGerade::Y2, 2e12); }, Read::Fits},
      {Kind::GTE, "slope +Inf", [inf](ObjectRecord& r) { r.Set(TGerade::Slope, inf); }, Read::Refused},
      {Kind::GHE, "horizontal line at 1e7", [](ObjectRecord& r) { r.Set(TGerade::X1, 1e7); }, Read::Beyond},
      {Kind::GVE, "vertical line grip -1e6", [](ObjectRecord& r) { r.Set(TGerade::GripX, -1e6, 0); }, Read::Beyond},
      {Kind::BHO, "horizontal range y2 1e300", [](ObjectRecord& r) { r.Set(TRange::Y2, 1e300); }, Read::Beyond},
      {Kind::BVE, "vertical range x1 NaN", [nan](ObjectRecord& r) { r.Set(TRange::X1, nan); }, Read::Refused},
      {Kind::KRE, "circle centre 1e300", [](ObjectRecord& r) { r.Set(TKreis::CentreX, 1e300); }, Read::Beyond},
      {Kind::KRE, "circle radius +Inf", [inf](ObjectRecord& r) { r.Set(TKreis::Radius, inf); }, Read::Refused},
      {Kind::KRE, "circle with far outer grips loads", [](ObjectRecord& r) { r.Set(TKreis::CentreX, -99999.999); r.Set(TKreis::CentreGripX, -99999.999); r.Set(TKreis::Radius, 99999.999); r.Set(TKreis::GripX, -199999.998, 0); }, Read::Fits},
      {Kind::KKO, "coordinate circle centre grip 1e7", [](ObjectRecord& r) { r.Set(TKreis::CentreGripY, 1e7); }, Read::Beyond},
      {Kind::KDP, "3-point circle point 1e300", [](ObjectRecord& r) { r.Set(TKreis::PointY, 1e300, 2); }, Read::Beyond},
      {Kind::KDP, "3-point circle with a far centre loads", [](ObjectRecord& r) { r.Set(TKreis::CentreX, 5e9); }, Read::Fits},
      {Kind::KRS, "segment centre -1e6", [](ObjectRecord& r) { r.Set(TKreisAbschnitt::CentreY, -1e6); }, Read::Beyond},
      {Kind::KRA, "sector centre grip NaN", [nan](ObjectRecord& r) { r.Set(TKreisAusschnitt::CentreGripX, nan); }, Read::Refused},
      {Kind::KRB, "arc centre 1e15", [](ObjectRecord& r) { r.Set(TKreisAusschnitt::CentreX, 1e15); }, Read::Beyond},
      {Kind::VIE, "regular polygon centre 1e300", [](ObjectRecord& r) { r.Set(TVieleck::CentreY, 1e300); }, Read::Beyond},
      {Kind::VIE, "regular polygon vertex NaN", [nan](ObjectRecord& r) { r.Set(TVieleck::VertexX, nan, 3); }, Read::Refused},
      {Kind::REC, "rectangle centre grip 1e7", [](ObjectRecord& r) { r.Set(TRechteck::CentreGripX, 1e7); }, Read::Beyond},
      {Kind::REC, "rectangle corner -Inf", [inf](ObjectRecord& r) { r.Set(TRechteck::X3, -inf); }, Read::Refused},
      {Kind::DRE, "triangle vertex 1e300", [](ObjectRecord& r) { r.Set(TDreieck::Y3, 1e300); }, Read::Beyond},
      {Kind::DRE, "triangle grip -1e6", [](ObjectRecord& r) { r.Set(TDreieck::GripX, -1e6, 1); }, Read::Beyond},
      {Kind::POL, "polyline vertex 1e300", [](ObjectRecord& r) { r.Set(TPoly::PointCount, qint32(2)); r.Set(TPoly::PointX, 1e300, 1); }, Read::Beyond},
      {Kind::PUF, "series point grip NaN", [nan](ObjectRecord& r) { r.Set(TPunktFolge::PointCount, qint32(1)); r.Set(TPunktFolge::PointGripY, nan, 0); }, Read::Refused},
      {Kind::LFO, "series of lines end 1e15", [](ObjectRecord& r) { r.Set(TLinienfolge::LastIndex, qint32(1)); r.Set(TLinienfolge::EndX, 1e15, 1); }, Read::Beyond},
      {Kind::LFO, "a value past the last line loads", [](ObjectRecord& r) { r.Set(TLinienfolge::LastIndex, qint32(0)); r.Set(TLinienfolge::EndX, 1e15, 1); }, Read::Fits},
      {Kind::PFO, "series of arrows start grip -1e6", [](ObjectRecord& r) { r.Set(TPfeilfolge::LastIndex, qint32(0)); r.Set(TPfeilfolge::StartGripY, -1e6, 0); }, Read::Beyond},
      {Kind::ELL, "ellipse semi-axis NaN", [nan](ObjectRecord& r) { r.Set(TEllipse::SemiAxisB, nan); }, Read::Refused},
      {Kind::GSE, "rotation centre NaN", [nan](ObjectRecord& r) { r.Set(TGerade::ReferencePoints.RotationCentreY, nan); }, Read::Refused},
  };
  for (const KindValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectFileContent content;
    // The untouched record must be readable first; a refusal below can then come from the value
    // set and not from the blank record itself.
    ASSERT_TRUE(ParseObjectFile(OneObjectFile(c.kind, [](ObjectRecord&) {}), content));
    QString reason;
    const bool read = ParseObjectFile(OneObjectFile(c.kind, c.set), content, &reason);
    // An assertion that ends the test, because the checks after it depend on whether content was
    // filled.
    ASSERT_EQ(read, c.read != Read::Refused);
    if (!read) {
      // The object is named as the object lists name it.
      EXPECT_EQ(reason, "The object " + ObjectTitle(c.kind, 0) + " holds a value that is no number.");
      continue;
    }
    // The keys of the objects concerned, not their titles; an empty list means that everything
    // lies within the fields.
    const QStringList beyond = ObjectsBeyondFields(content.stores, content.keys);
    EXPECT_EQ(beyond, c.read == Read::Beyond ? QStringList{ObjectKey(c.kind, 0)} : QStringList{});
    // What lies beyond the fields is not written, so what Save writes opens again.
    EXPECT_EQ(BuildObjectFile(content.header, content.stores, content.keys).has_value(), c.read == Read::Fits);
  }
}

// An edit of the polygon, the ellipse or both. A null beyond means that the file must be refused.
// Otherwise it is the object's title, whose short name differs from the key: "PO-0" in the title
// for PLY-0 in the key list.
struct CoordinateCase {
  const char* name;
  std::function<void(ObjectRecord&, ObjectRecord&)> damage;
  const char* beyond = nullptr;  // the object named when the file opens, beyond the fields
};

// A vertex, a vertex's grip or an ellipse centre that is no number or infinite is refused with the file
// and the object named, and the scene stays; one outside the fields' -99999.999 to 999999.999, as the
// mouse places one after Zoom out, opens with a warning that names it.
TEST_F(ObjectFilesTest, CoordinatesThatAreNoNumbersAreRefusedAndThoseBeyondTheFieldsNamed) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  // Values just past the limits stand beside the huge ones: -100000 is 0.001 below the lowest
  // entry and 1000000 is 0.001 above the highest. A limit that is slightly too wide would let
  // these through and still catch 1e300.
  const CoordinateCase cases[] = {
      {"vertex x NaN", [nan](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointX, nan, 1); }},
      {"vertex y +Inf", [inf](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointY, inf, 2); }},
      {"vertex x 1e300", [](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointX, 1e300, 0); }, "Polygon No. 0 (PO-0)"},
      {"vertex y -100000", [](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointY, -100000.0, 1); }, "Polygon No. 0 (PO-0)"},
      {"vertex grip x NaN", [nan](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointGripX, nan, 2); }},
      {"vertex grip y 1e300", [](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::PointGripY, 1e300, 0); }, "Polygon No. 0 (PO-0)"},
      {"centre grip -Inf", [inf](ObjectRecord& p, ObjectRecord&) { p.Set(TPolygon::CentreGripX, -inf); }},
      {"ellipse centre x NaN", [nan](ObjectRecord&, ObjectRecord& e) { e.Set(TEllipse::CentreX, nan); }},
      {"ellipse centre y +Inf", [inf](ObjectRecord&, ObjectRecord& e) { e.Set(TEllipse::CentreY, inf); }},
      {"ellipse centre x 1e300", [](ObjectRecord&, ObjectRecord& e) { e.Set(TEllipse::CentreX, 1e300); }, "Ellipse No. 0 (E-0)"},
      {"ellipse centre y 1000000", [](ObjectRecord&, ObjectRecord& e) { e.Set(TEllipse::CentreY, 1e6); }, "Ellipse No. 0 (E-0)"},
      {"ellipse centre grip 1e300", [](ObjectRecord&, ObjectRecord& e) { e.Set(TEllipse::CentreGripY, 1e300); }, "Ellipse No. 0 (E-0)"},
  };
  // The same construction with every coordinate in range, the widest the fields take among them, loads.
  const QByteArray edge = PolygonAndEllipseFile([](ObjectRecord& p, ObjectRecord& e) {
    p.Set(TPolygon::PointX, 999999.999, 1);
    p.Set(TPolygon::PointGripX, 999999.999, 1);
    e.Set(TEllipse::CentreY, -99999.999);
    e.Set(TEllipse::CentreGripY, -99999.999);
  });
  // If this file were refused, the refusals below would prove nothing about the single value that
  // each case changes.
  ASSERT_TRUE(LoadObjectFile(Write("edge.obo", edge)));
  EXPECT_EQ(ObjectList, (QStringList{"PLY-0", "ELL-0"}));
  for (const CoordinateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed in each round, as a case that opens replaces the scene with the polygon and the
    // ellipse.
    ASSERT_TRUE(LoadObjectFile(Write("loaded.obo", Fixture("mixed.obo"))));
    const KindStores stores = ObjectStores;
    const QStringList keys = ObjectList;
    answers_ = {Write("damaged.obo", PolygonAndEllipseFile(c.damage))};
    MessageRecorder messages(MrYes);
    M_ObjekteladenClick(nullptr);
    // Both outcomes show two messages: the question about replacing, then either the warning or
    // the error.
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("damaged.obo")));
    if (c.beyond) {
      // The warning is recorded with index -1 where the load error has 187, so the index tells the
      // two apart.
      EXPECT_EQ(messages.Indices(), (QList<int>{188, -1}));
      // The line breaks on both sides require the title to stand on a line of its own, indented by
      // three blanks, and not merely somewhere in the text.
      EXPECT_TRUE(messages.Texts()[1].contains("\n   " + QString::fromLatin1(c.beyond) + "\n"))
          << messages.Texts()[1].toStdString();
      EXPECT_EQ(ObjectList, (QStringList{"PLY-0", "ELL-0"}));
      continue;
    }
    EXPECT_EQ(messages.Indices(), (QList<int>{188, 187}));
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("File could not be loaded !")));
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral(" holds a value that is no number.")))
        << messages.Texts()[1].toStdString();
    EXPECT_EQ(ObjectList, keys);
    // The arrows belong to the kept scene, while polygons and ellipses are what the refused file
    // would have brought in, so both loss and partial loading are noticed.
    for (Kind kind : {Kind::PFE, Kind::PLY, Kind::ELL})
      EXPECT_TRUE(ObjectStores[size_t(KindIndex(kind))].objects == stores[size_t(KindIndex(kind))].objects);
  }
}

TEST_F(ObjectFilesTest, LoadAsksBeforeReplacingObjectsAndNoKeepsThem) {
  ASSERT_TRUE(LoadObjectFile(Write("loaded.obo", Fixture("mixed.obo"))));
  answers_ = {Write("circle.obo", Fixture("one_circle.obo"))};
  {
    // The recorder lives in its own block so that the next one starts with no messages and gives a
    // different answer.
    MessageRecorder messages(MrNo);
    M_ObjekteladenClick(nullptr);
    EXPECT_EQ(messages.Indices(), QList<int>{188});
  }
  EXPECT_EQ(ObjectList.size(), 4);
  // A dialog was shown although the answer was No, so the question comes after a file has been
  // chosen; a cancelled dialog does not reach it.
  ASSERT_EQ(rows_.size(), 1);
  EXPECT_EQ(rows_[0].filter, QStringLiteral("Object file *.obo|*.obo|Object file *.obm|*.obm"));
  EXPECT_EQ(folders_[0], DataPath("Graphics"));
  answers_ = {Write("circle.obo", Fixture("one_circle.obo"))};
  {
    MessageRecorder messages(MrYes);
    M_ObjekteladenClick(nullptr);
    EXPECT_EQ(messages.Indices(), QList<int>{188});
  }
  EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
  EXPECT_EQ(LoadedObjectFile, QDir(ProgramDir).filePath("circle.obo"));
  // Loading through the command also moves the undo point: one circle gives a saved highest index
  // of 0.
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 0);
  // A missing file: message 156, nothing loaded.
  answers_ = {QDir(ProgramDir).filePath("missing.obo")};
  MessageRecorder messages(MrYes);
  M_ObjekteladenClick(nullptr);
  // The question still comes first, so a user may agree to replace the objects and then learn that
  // the file is missing. The loaded circle has to survive that.
  EXPECT_EQ(messages.Indices(), (QList<int>{188, 156}));
  EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
}

TEST_F(ObjectFilesTest, SaveWritesTheConstructionAndClearsTheChangeFlag) {
  ASSERT_TRUE(LoadObjectFile(Write("loaded.obo", Fixture("mixed.obo"))));
  // Marks the construction as changed, so that the 0 expected after saving is the work of the save
  // command.
  ObjectsChanged = 1;
  const QString target = QDir(ProgramDir).filePath("copy.obo");
  answers_ = {target};
  MessageRecorder messages;
  EXPECT_TRUE(M_ObjektdateispeichernunterClick(nullptr));
  EXPECT_TRUE(messages.Indices().isEmpty());
  // The scene came from the fixture unchanged, so the command must write the same bytes again.
  EXPECT_EQ(Read(target), Fixture("mixed.obo"));
  EXPECT_EQ(ObjectsChanged, 0);
  EXPECT_EQ(LoadedObjectFile, target);
  ASSERT_EQ(rows_.size(), 1);
  EXPECT_EQ(rows_[0].title, QStringLiteral("Save object file"));
  EXPECT_EQ(rows_[0].filter, QStringLiteral("Object file *.obo|*.obo"));
  // The file exists now: message 26, and No writes nothing.
  ObjectList.move(0, 1);
  // Swapping the first two keys makes the construction differ from the file, so a save carried out
  // despite No would change the bytes compared below.
  answers_ = {target};
  MessageRecorder ask(MrNo);
  EXPECT_FALSE(M_ObjektdateispeichernunterClick(nullptr));
  EXPECT_EQ(ask.Indices(), QList<int>{26});
  EXPECT_EQ(Read(target), Fixture("mixed.obo"));
}

TEST_F(ObjectFilesTest, ExampleNamesAreRefusedAndTheDialogComesBack) {
  QDir(ProgramDir).mkpath("Graphics");
  // Blanks around the whole path and around the name itself still name the example.
  const QString example = "  " + DataPath("Graphics/") + " EXAMPLE2.OBO ";
  const QString other = QDir(ProgramDir).filePath("mine.obo");
  // The first answer is refused and the second taken by the dialog that follows, all within one
  // call of the command.
  answers_ = {example, other};
  QFile shipped(DataPath("Graphics/Example2.obo"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray before = shipped.readAll();
  // Closed here because the same QFile is opened again after the save; opening it while still open
  // would fail, and a new open reads from the start.
  shipped.close();
  // Record and key are added together, since a key without its object, or an object without its
  // key, would make a construction that does not fit together.
  Store(Kind::KRE).Append();
  ObjectList << "KRE-0";
  MessageRecorder messages;
  EXPECT_TRUE(M_ObjektdateispeichernunterClick(nullptr));
  // The refusal itself is the one message: the name is turned down before any question about
  // overwriting an existing file, and capitals do not hide the example.
  EXPECT_EQ(messages.Indices(), QList<int>{203});
  EXPECT_EQ(rows_.size(), 2);
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  EXPECT_EQ(shipped.readAll(), before);  // the example is left as shipped
  EXPECT_TRUE(QFile::exists(other));
  // Here an .obm name is no object file of the dialog: it gets the .obo ending beside the example.
  QFile obm(DataPath("Graphics/Example1.obm"));
  ASSERT_TRUE(obm.open(QIODevice::ReadOnly));
  const QByteArray obmBefore = obm.readAll();
  obm.close();
  answers_ = {DataPath("Graphics/Example1.obm")};
  // Looks for the absence of 203 alone, since other questions may be asked on the way; MrYes lets
  // the save go on after them.
  MessageRecorder plain(MrYes);
  EXPECT_TRUE(M_ObjektdateispeichernunterClick(nullptr));
  EXPECT_FALSE(plain.Indices().contains(203));
  // The ending is added and not exchanged: Example1.obm becomes Example1.obm.obo, so the name no
  // longer collides with the example.
  QFile written(DataPath("Graphics/Example1.obm.obo"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The expected bytes are built from the current state, so this checks that the command writes
  // the same content as the builder, whatever the blank circle holds.
  EXPECT_EQ(written.readAll(), BuildObjectFile(CurrentObjectFileHeader(), ObjectStores, ObjectList).value());
  ASSERT_TRUE(obm.open(QIODevice::ReadOnly));
  EXPECT_EQ(obm.readAll(), obmBefore);
}

TEST_F(ObjectFilesTest, ConstructionWithAuxiliaryLinesOffersObmFilesFirst) {
  // This switch alone changes which endings the dialogs offer and whether the labels flag is
  // written.
  AuxLinesVisible = 1;
  MessageRecorder messages;
  M_ObjekteladenClick(nullptr);  // cancelled
  M_ObjektdateispeichernunterClick(nullptr);
  ASSERT_EQ(rows_.size(), 2);
  // Here loading offers .obm alone and saving offers both with .obm first. Without auxiliary lines
  // it is the other way round: loading offers both with .obo first and saving offers .obo alone.
  EXPECT_EQ(rows_[0].filter, QStringLiteral("Object file *.obm|*.obm"));
  EXPECT_EQ(rows_[0].defaultName, QStringLiteral("*.obm"));
  EXPECT_EQ(rows_[1].filter, QStringLiteral("Object file *.obm|*.obm|Object file *.obo|*.obo"));
  EXPECT_EQ(rows_[1].defaultName, QStringLiteral("*.obm"));
  EXPECT_TRUE(messages.Indices().isEmpty());
  // The labels word is written only in this construction.
  LabelsVisible = 1;
  // LabelsVisible stays 1 through both checks; the header's flag falls back to 0 as soon as the
  // auxiliary lines are switched off.
  EXPECT_EQ(CurrentObjectFileHeader().labelsOn, 1);
  AuxLinesVisible = 0;
  EXPECT_EQ(CurrentObjectFileHeader().labelsOn, 0);
}

TEST_F(ObjectFilesTest, UnwritableConstructionsAndTargetsKeepTheOldFile) {
  const QString target = Write("old.obo", Fixture("one_circle.obo"));
  // A marker for the name of the current file. A failed save must not replace it, or a
  // construction that was never written would carry the name of the target.
  LoadedObjectFile = QStringLiteral("before.obo");
  // An index of five digits would be cut to another object's key.
  Store(Kind::KRE).SetHigh(10000);
  // Fills the list with 10001 keys, the last being "KRE-10000" with 9 characters. A key slot holds
  // 8, so cutting it would give "KRE-1000", which is already the key of another circle.
  for (qint32 i = 0; i <= 10000; ++i) ObjectList << ObjectKey(Kind::KRE, i);
  answers_ = {target};
  MessageRecorder messages(MrYes);
  EXPECT_FALSE(M_ObjektdateispeichernunterClick(nullptr));
  // Yes to overwriting is followed by the save error. The old bytes checked below show that the
  // target is not emptied before the construction has proved writable.
  EXPECT_EQ(messages.Indices(), (QList<int>{26, 187}));
  EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("Error while saving file. File could not be saved !")));
  EXPECT_EQ(Read(target), Fixture("one_circle.obo"));
  EXPECT_EQ(LoadedObjectFile, QStringLiteral("before.obo"));
  // A folder that does not exist.
  ClearObjectStores();
  EXPECT_FALSE(SaveObjectFile(QDir(ProgramDir).filePath("no/such/folder/x.obo")));
}

// Every triangle and circle part of the shipped examples, read by the loader, has its grips where the
// figure puts them: a triangle's centre grip on its incentre; the apex grip of a sector, segment or arc at
// the top of its circle and the chord grip on the chord's middle below it, a segment's height that of its
// chord.
TEST_F(ObjectFilesTest, ShippedExamplesKeepTheirGripsOnTheFigures) {
  constexpr double kTolerance = 1e-6;  // the arc ends of a half circle are clamped onto its diameter
  int triangles = 0, circleParts = 0;
  for (const QString& name : ExampleObjectFileNames()) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(LoadObjectFile(DataPath("Graphics/" + name)));
    const KindStore& triangleStore = Store(Kind::DRE);
    // high is the last index in use, so the loop includes it; the vector may hold a further record
    // that is no object of the file.
    for (qint32 i = 0; i <= triangleStore.high; ++i) {
      const ObjectRecord& r = triangleStore.objects[size_t(i)];
      const double x[3] = {r.Get(TDreieck::X1), r.Get(TDreieck::X2), r.Get(TDreieck::X3)};
      const double y[3] = {r.Get(TDreieck::Y1), r.Get(TDreieck::Y2), r.Get(TDreieck::Y3)};
      double side[3], perimeter = 0, ix = 0, iy = 0;
      for (int k = 0; k < 3; ++k) {
        // The side opposite corner k, as the incentre is the mean of the corners weighted by these
        // lengths. For (0, 0), (4, 0), (0, 3) the sides are 5, 3 and 4 and the perimeter is 12, so
        // x = 3 * 4 / 12 = 1 and y = 4 * 3 / 12 = 1. The sums are divided after the loop, when the
        // perimeter is complete.
        side[k] = std::hypot(x[(k + 1) % 3] - x[(k + 2) % 3], y[(k + 1) % 3] - y[(k + 2) % 3]);
        perimeter += side[k];
        ix += side[k] * x[k];
        iy += side[k] * y[k];
      }
      EXPECT_NEAR(r.Get(TDreieck::CentreGripX), ix / perimeter, kTolerance);
      EXPECT_NEAR(r.Get(TDreieck::CentreGripY), iy / perimeter, kTolerance);
      for (int k = 0; k < 3; ++k) {
        // Corner grips are copies of the corners and not results of a calculation, so they are
        // compared to within a few units in the last place instead of with kTolerance.
        EXPECT_DOUBLE_EQ(r.Get(TDreieck::GripX, k), x[k]);
        EXPECT_DOUBLE_EQ(r.Get(TDreieck::GripY, k), y[k]);
      }
      ++triangles;
    }
    for (Kind kind : {Kind::KRA, Kind::KRS, Kind::KRB}) {
      const KindStore& store = Store(kind);
      for (qint32 i = 0; i <= store.high; ++i) {
        const ObjectRecord& r = store.objects[size_t(i)];
        // Both circle part records keep these fields at the same offsets.
        const double cx = r.Get(TKreisAusschnitt::CentreX), cy = r.Get(TKreisAusschnitt::CentreY);
        const double radius = r.Get(TKreisAusschnitt::Radius);
        const double x1 = r.Get(TKreisAusschnitt::ArcX1), y1 = r.Get(TKreisAusschnitt::ArcY1);
        const double x2 = r.Get(TKreisAusschnitt::ArcX2), y2 = r.Get(TKreisAusschnitt::ArcY2);
        // Both arc ends must lie on the circle first; the height and the chord's middle below are
        // worked out from them.
        EXPECT_NEAR(std::hypot(x1 - cx, y1 - cy), radius, kTolerance);
        EXPECT_NEAR(std::hypot(x2 - cx, y2 - cy), radius, kTolerance);
        // Radius less the distance from the centre to the chord's middle. With radius 5, centre
        // (0, 0) and ends (-3, 4) and (3, 4) the middle is (0, 4) and the height 5 - 4 = 1. The
        // result never exceeds the radius, so the formula suits parts up to a half circle.
        const double height = radius - std::hypot((x1 + x2) / 2 - cx, (y1 + y2) / 2 - cy);
        // If both ends fell on the same point, the chord's middle would lie on the circle and the
        // height would be 0. Such a part has no chord, and the grip checks would mean little.
        ASSERT_GT(height, 0.01);
        const bool segment = kind == Kind::KRS;
        // Unlike the centre, radius and arc ends, the grips are read through the record type of
        // the kind itself, so a segment needs TKreisAbschnitt here.
        const double gripX[3] = {segment ? r.Get(TKreisAbschnitt::CentreGripX) : r.Get(TKreisAusschnitt::CentreGripX),
                                 segment ? r.Get(TKreisAbschnitt::GripX, 0) : r.Get(TKreisAusschnitt::GripX, 0),
                                 segment ? r.Get(TKreisAbschnitt::GripX, 1) : r.Get(TKreisAusschnitt::GripX, 1)};
        const double gripY[3] = {segment ? r.Get(TKreisAbschnitt::CentreGripY) : r.Get(TKreisAusschnitt::CentreGripY),
                                 segment ? r.Get(TKreisAbschnitt::GripY, 0) : r.Get(TKreisAusschnitt::GripY, 0),
                                 segment ? r.Get(TKreisAbschnitt::GripY, 1) : r.Get(TKreisAusschnitt::GripY, 1)};
        // In the order of the grips above: centre, top of the circle, middle of the chord. With
        // the example of radius 5 these are 0, 5 and 4. All three share the centre's x, so the
        // figures are expected to stand upright.
        const double expectedY[3] = {cy, cy + radius, (y1 + y2) / 2};
        for (int g = 0; g < 3; ++g) {
          EXPECT_NEAR(gripX[g], cx, kTolerance) << g;
          EXPECT_NEAR(gripY[g], expectedY[g], kTolerance) << g;
        }
        if (segment) {
          EXPECT_NEAR(r.Get(TKreisAbschnitt::Height), height, kTolerance);
        }
        ++circleParts;
      }
    }
  }
  // The loops pass silently over a store without objects, so these totals prove that the figures
  // were really checked. They must be adjusted when the shipped examples gain or lose a triangle
  // or a circle part.
  EXPECT_EQ(triangles, 5);
  EXPECT_EQ(circleParts, 3);
}

}  // namespace
}  // namespace kv
