/*
 * Checks how a construction is saved to a block file and how such a file is appended to the
 * current one, first through SaveBlockFile and LoadBlockFile, then through the menu commands. A
 * file holds a key count, nine-byte keys and, for each of 29 kinds, the last index followed by its
 * records. The objects live in the global ObjectStores and their order in the global ObjectList;
 * both must agree, and a refused load must leave both as they were. The command tests replace the
 * file dialog by a hook that hands out prepared answers, and read the message numbers from a
 * MessageRecorder.
 */
#include "objects2d/files/block_files.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/picture_dialog.h"
#include "core/program_dir.h"
#include "graph2d/graph_registries.h"
#include "objects2d/files/example_blocks.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/operations/block_commands.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/unchecked_object_file.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

// Uses EXPECT because ASSERT needs a function returning void. If the file cannot be opened, the
// result is empty and the calling test goes on.
QByteArray BlockFixture(const char* name) {
  QFile file(QStringLiteral(KV_OBJECTS2D_FIXTURES "/") + QLatin1StringView(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// Copies the bytes instead of writing through a pointer because the offsets used here, such as
// 1921, are not multiples of four. The four bytes must already exist in the array.
void PutInt32(QByteArray& bytes, qsizetype at, qint32 value) { std::memcpy(bytes.data() + at, &value, 4); }

bool SameObjects(const KindStores& a, const KindStores& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].high != b[i].high || a[i].objects != b[i].objects) return false;
  return true;
}

// Adds each circle to the store and its key to ObjectList, since the two must match. The centres
// count up from firstX, 10, 11, 12 for three circles, so a test can tell by the value which circle
// lies at an index.
void AddCircles(int count, double firstX = 10) {
  for (int i = 0; i < count; ++i) {
    const qint32 n = Store(Kind::KRE).Append();
    Objects(Kind::KRE)[size_t(n)].Set(TKreis::CentreX, firstX + i);
    ObjectList << ObjectKey(Kind::KRE, n);
  }
}

class BlockFilesTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectFileCommands();
    InstallBlockCommands();
    // The hook notes the title and takes the next answer. Once the answers are used up it returns
    // an empty name. It captures the fixture, so TearDown has to put the old hook back before the
    // fixture is destroyed.
    oldHook_ = SetGraphFileDialogHook([this](const FileDialogRow& row, const QString&, int*) {
      titles_ << row.title;
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  void TearDown() override {
    SetGraphFileDialogHook(std::move(oldHook_));
    ProgramFolderTest::TearDown();
  }

  // The file is closed when the function returns, so the path can be passed straight to a load
  // call.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(ProgramDir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Paths the file dialog returns, first one first.
  QStringList answers_;
  QStringList titles_;
  FileDialogHook oldHook_;
};

TEST_F(BlockFilesTest, BlockNamesOfFileNames) {
  // The ending .blk goes in either letter case and earlier points stay. A name without an ending
  // is kept, and .blk alone gives an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"/any/folder/Squares.v2.blk", "Squares.v2"},
      {"Houses.blk", "Houses"},
      {"/tmp/Blck a.b.BLK", "Blck a.b"},
      {"/tmp/Plain", "Plain"},
      {"/tmp/.blk", ""},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(BlockNameOfFile(QString::fromLatin1(file)), QLatin1String(name)) << file;
  // Block names are cut to 100 characters.
  EXPECT_EQ(BlockNameOfFile(QString(120, u'a') + ".blk"), QString(100, u'a'));
}

TEST_F(BlockFilesTest, FixtureLoadsIntoAnEmptyConstructionAndWritesBackByteForByte) {
  const QByteArray bytes = BlockFixture("squares.blk");
  // 4 for the key count, 3 * 9 for the keys, 29 * 4 for the last indices, 2 * 935 for the circles
  // and 477 for the segment make 2494.
  ASSERT_EQ(bytes.size(), 2494);
  ASSERT_TRUE(LoadBlockFile(Write("Squares.blk", bytes)));
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "STR-0", "KRE-1"}));
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 2.0);
  EXPECT_EQ(BlockNameOf(Objects(Kind::STR)[0]), QStringLiteral("Squares"));
  EXPECT_EQ(GetBlockState(), 2);
  // Saving gives the objects the block name taken from the file name, so the bytes can match the
  // fixture only if the file is called Squares.blk again.
  const QString out = QDir(ProgramDir).filePath("Squares.blk");
  ASSERT_TRUE(SaveBlockFile(out));
  EXPECT_EQ(Read(out), bytes);
}

TEST_F(BlockFilesTest, EmptyConstructionGivesA120ByteFile) {
  const QString out = QDir(ProgramDir).filePath("Nothing.blk");
  ASSERT_TRUE(SaveBlockFile(out));
  const QByteArray bytes = Read(out);
  ASSERT_EQ(bytes.size(), 120);
  qint32 words[30];
  std::memcpy(words, bytes.constData(), 120);
  EXPECT_EQ(words[0], 0);
  // After the key count of 0 come 29 last indices, where -1 marks a kind without objects.
  for (int i = 1; i < 30; ++i) EXPECT_EQ(words[i], -1);
}

TEST_F(BlockFilesTest, AppendedObjectsFollowThoseOfTheirKind) {
  AddCircles(3);
  ASSERT_TRUE(LoadBlockFile(Write("Squares.blk", BlockFixture("squares.blk"))));
  // The block's keys KRE-0, STR-0, KRE-1 go behind the existing ones. With three circles present
  // its circles become KRE-3 and KRE-4, while the segment, the first of its kind, stays STR-0.
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2", "KRE-3", "STR-0", "KRE-4"}));
  EXPECT_EQ(High(Kind::KRE), 4);
  // Five circles end at index 4, yet the vector has six elements, so its size is not the number of
  // objects.
  EXPECT_EQ(Objects(Kind::KRE).size(), 6u);
  EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::CentreX), 12.0);
  EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::CentreX), 1.0);
  EXPECT_EQ(Objects(Kind::KRE)[4].Get(TKreis::CentreX), 2.0);
  EXPECT_TRUE(ConstructionConsistent(ObjectStores, ObjectList));
  EXPECT_EQ(GetBlockState(), 3);
}

struct NumberingCase {
  const char* name;
  QStringList savedKeys;  // ObjectList of the saved construction, two circles
  QStringList expected;   // after appending to KRE-0
};

// The appended keys are numbered anew in their saved order; the saved numbers are never read.
TEST_F(BlockFilesTest, AppendedKeysAreNumberedAnewInTheirSavedOrder) {
  const NumberingCase cases[] = {
      {"rising", {"KRE-0", "KRE-1"}, {"KRE-0", "KRE-1", "KRE-2"}},
      {"brought to front", {"KRE-1", "KRE-0"}, {"KRE-0", "KRE-1", "KRE-2"}},
      {"numbers with gaps", {"KRE-5", "KRE-3"}, {"KRE-0", "KRE-1", "KRE-2"}},
      {"numbers of another kind's keys", {"KRE-9", "KRE"}, {"KRE-0", "KRE-1", "KRE-2"}},
  };
  for (const NumberingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the circles of the previous case would shift the numbers expected here.
    ResetSharedState();
    QByteArray bytes = BlockFixture("squares.blk");
    // Two circles only: drop the segment's key and record.
    const qsizetype strBlock = 4 + 27 + 4 + 2 * 935 + 4 * 4;
    // The record goes before the keys are touched: removing the 27 key bytes first would shift
    // everything behind them and make strBlock wrong.
    bytes.remove(strBlock + 4, 477);
    PutInt32(bytes, strBlock, -1);
    bytes.remove(4, 27);
    QByteArray keys;
    // The file lists the keys last to first, so KRE-5, KRE-3 is written as KRE-3, KRE-5. An entry
    // is a length byte and eight characters, padded with zeros.
    for (qsizetype i = c.savedKeys.size() - 1; i >= 0; --i) {
      char entry[9] = {};
      entry[0] = char(c.savedKeys[i].size());
      std::memcpy(entry + 1, c.savedKeys[i].toLatin1().constData(), size_t(c.savedKeys[i].size()));
      keys.append(entry, 9);
    }
    bytes.insert(4, keys);
    PutInt32(bytes, 0, 2);
    AddCircles(1);
    ASSERT_TRUE(LoadBlockFile(Write("Two.blk", bytes)));
    EXPECT_EQ(ObjectList, c.expected);
    // Saved index 1 (centre 2) lands at index 2.
    EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::CentreX), 2.0);
  }
}

struct BrokenCase {
  const char* name;
  std::function<void(QByteArray&)> damage;
};

TEST_F(BlockFilesTest, BrokenFilesAreRefusedAndChangeNothing) {
  // Some cases break the length and others keep it, so the size alone cannot decide. A key has
  // room for eight characters, which makes a length of 9 impossible; two keys cannot cover three
  // records; and -1 is the lowest last index, so -2 is refused.
  const BrokenCase cases[] = {
      {"one byte short", [](QByteArray& b) { b.chop(1); }},
      {"one byte long", [](QByteArray& b) { b.append('\0'); }},
      {"cut in the key list", [](QByteArray& b) { b.truncate(20); }},
      {"key of nine characters", [](QByteArray& b) { b[4] = 9; }},
      {"a key too few", [](QByteArray& b) {
         PutInt32(b, 0, 2);
         b.remove(4, 9);
       }},
      {"a key of another kind", [](QByteArray& b) { std::memcpy(b.data() + 5, "DRE", 3); }},
      {"count -2", [](QByteArray& b) { PutInt32(b, 4 + 27 + 4 + 2 * 935 + 4, -2); }},
  };
  AddCircles(2);
  const QStringList keysBefore = ObjectList;
  const KindStores storesBefore = ObjectStores;
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each damage is applied to a fresh copy, so the cases do not add up.
    QByteArray bytes = BlockFixture("squares.blk");
    c.damage(bytes);
    EXPECT_FALSE(LoadBlockFile(Write("Broken.blk", bytes)));
    EXPECT_EQ(ObjectList, keysBefore);
    EXPECT_TRUE(SameObjects(ObjectStores, storesBefore));
  }
  EXPECT_FALSE(LoadBlockFile(QDir(ProgramDir).filePath("missing.blk")));
}

TEST_F(BlockFilesTest, FailedWriteKeepsTheMembership) {
  AddCircles(1);
  // A successful save makes the objects members of the block. When the file cannot be written,
  // they must not be left marked as members of a block that was never saved.
  EXPECT_FALSE(SaveBlockFile(QDir(ProgramDir).filePath("no/such/folder/Squares.blk")));
  EXPECT_FALSE(IsInBlock(Objects(Kind::KRE)[0]));
  EXPECT_TRUE(HasNoBlockMembers());
  ASSERT_TRUE(SaveBlockFile(QDir(ProgramDir).filePath("Squares.v2.blk")));
  EXPECT_TRUE(IsInBlock(Objects(Kind::KRE)[0]));
  EXPECT_EQ(BlockNameOf(Objects(Kind::KRE)[0]), QStringLiteral("Squares.v2"));
}

TEST_F(BlockFilesTest, LoadCommandRefusesABlockThatIsThereAndAMissingFile) {
  const QString file = Write("Squares.blk", BlockFixture("squares.blk"));
  answers_ = {file, file, QDir(ProgramDir).filePath("Gone.blk")};
  MessageRecorder messages;
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(ObjectList.size(), 3);
  EXPECT_TRUE(messages.Indices().isEmpty());
  RunGraphCommand("M_BlockladenClick", nullptr);
  RunGraphCommand("M_BlockladenClick", nullptr);
  // The second choice of the same file gives 202, as its block is already in the construction; the
  // missing file gives 156. Neither adds an object.
  EXPECT_EQ(messages.Indices(), (QList<int>{202, 156}));
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("[Squares]")));
  EXPECT_EQ(ObjectList.size(), 3);
  // A name differing only in letter case is another block.
  answers_ = {Write("SQUARES.blk", BlockFixture("squares.blk"))};
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(ObjectList.size(), 6);
  // Announces one key but ends right after the count, so the command reports 187 as for other
  // unreadable content.
  answers_ = {Write("Bad.blk", QByteArray("\x01\0\0\0", 4))};
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(messages.Indices().last(), 187);
  EXPECT_EQ(ObjectList.size(), 6);
}

// A block whose ellipse centre lies beyond the coordinate fields opens with a warning that names the file
// and the ellipse; one whose polygon vertex is no number is refused with the file and the polygon named,
// and the construction stays.
TEST_F(BlockFilesTest, LoadCommandNamesObjectsBeyondTheFieldsAndRefusesNumbersThatAreNone) {
  struct Case {
    const char* file;
    std::function<void()> add;
    const char* said;  // in the warning after the file opened, or in the refusal
    bool opens;
  };
  const Case cases[] = {
      {"Far.blk",
       [] {
         ObjectRecord& e = Objects(Kind::ELL)[size_t(Store(Kind::ELL).Append())];
         e.Set(TEllipse::CentreX, 1e300);
         e.Set(TEllipse::SemiAxisA, 2.0);
         e.Set(TEllipse::SemiAxisB, 1.0);
         ObjectList << ObjectKey(Kind::ELL, 0);
       },
       "\n   Ellipse No. 0 (E-0)\n", true},
      {"Nan.blk",
       [] {
         ObjectRecord& p = Objects(Kind::PLY)[size_t(Store(Kind::PLY).Append())];
         p.Set(TPolygon::PointCount, qint32(3));
         p.Set(TPolygon::PointX, 4.0, 1);
         p.Set(TPolygon::PointY, std::nan(""), 2);
         ObjectList << ObjectKey(Kind::PLY, 0);
       },
       "The object Polygon No. 0 (PO-0) holds a value that is no number.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ClearObjectStores();
    c.add();
    const QString file = QDir(ProgramDir).filePath(QLatin1StringView(c.file));
    // Save block refuses such objects; the file is written as a damaged one would be.
    EXPECT_FALSE(SaveBlockFile(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(testing_support::UncheckedBlockFile(ObjectStores, ObjectList, BlockNameOfFile(file)));
    damaged.close();
    // The stores served to produce the file. They are emptied so that the object found later can
    // come from the file alone.
    ClearObjectStores();
    AddCircles(2);
    const QStringList keysBefore = ObjectList;
    const KindStores storesBefore = ObjectStores;
    answers_ = {file};
    MessageRecorder messages;
    RunGraphCommand("M_BlockladenClick", nullptr);
    // The far ellipse still opens and its warning is recorded as -1, whereas the value that is no
    // number leads to refusal 187.
    EXPECT_EQ(messages.Indices(), QList<int>{c.opens ? -1 : 187});
    EXPECT_TRUE(messages.Texts().value(0).contains(QLatin1StringView(c.file)));
    EXPECT_TRUE(messages.Texts().value(0).contains(QString::fromUtf8(c.said))) << messages.Texts().value(0).toStdString();
    if (c.opens) {
      // The block's ellipse follows the two circles, where it lies, and is named as ELL-0 of the construction.
      EXPECT_EQ(ObjectList, keysBefore + QStringList{ObjectKey(Kind::ELL, 0)});
      EXPECT_EQ(Objects(Kind::ELL)[0].Get(TEllipse::CentreX), 1e300);
    } else {
      EXPECT_EQ(ObjectList, keysBefore);
      EXPECT_TRUE(SameObjects(ObjectStores, storesBefore));
    }
  }
}

TEST_F(BlockFilesTest, AnOlderFileWhoseBlockNameStopsAtAPointLoadsOnce) {
  // Saved when the block was named up to the first point of the file name: "Old.v2.blk" holds "Old".
  AddCircles(1);
  ASSERT_TRUE(SaveBlockFile(QDir(ProgramDir).filePath("Old.blk")));
  ASSERT_TRUE(QFile::rename(QDir(ProgramDir).filePath("Old.blk"), QDir(ProgramDir).filePath("Old.v2.blk")));
  ClearObjectStores();
  ObjectList.clear();
  answers_ = {QDir(ProgramDir).filePath("Old.v2.blk"), QDir(ProgramDir).filePath("Old.v2.blk")};
  MessageRecorder messages;
  RunGraphCommand("M_BlockladenClick", nullptr);
  ASSERT_EQ(ObjectList.size(), 1);
  EXPECT_TRUE(messages.Indices().isEmpty());
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(ObjectList.size(), 1);
  ASSERT_EQ(messages.Indices(), QList<int>{202});
  // The message shows the name carried in the file, not Old.v2 from the file name. Comparing the
  // file name alone would let the block in a second time.
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("[Old]")));
}

TEST_F(BlockFilesTest, SaveCommandGuardsTheExamplesAndAsksBeforeOverwriting) {
  AddCircles(2);
  const QString target = QDir(ProgramDir).filePath("Mine.blk");
  // The first answer is an example block, so the command reports 203 and opens the dialog again,
  // which is why two titles are recorded; the second answer is then saved.
  answers_ = {"  " + DataPath("Graphics/BEISPIEL2.blk") + " ", target};
  MessageRecorder messages;
  RunGraphCommand("M_BlockspeichernClick", nullptr);
  EXPECT_EQ(messages.Indices(), QList<int>{203});
  EXPECT_EQ(titles_, (QStringList{"Save block", "Save block"}));
  EXPECT_EQ(BlockNameOf(Objects(Kind::KRE)[1]), QStringLiteral("Mine"));
  // Two keys and two circle records, with the last indices of the other 28 kinds at -1: 2008
  // bytes.
  EXPECT_EQ(Read(target).size(), 4 + 18 + 4 + 2 * 935 + 28 * 4);

  messages.Clear();
  messages.Answer({MrNo});
  answers_ = {target};
  const QByteArray before = Read(target);
  AddCircles(1);
  RunGraphCommand("M_BlockspeichernClick", nullptr);
  EXPECT_EQ(messages.Indices(), QList<int>{26});
  EXPECT_EQ(Read(target), before);
  // Answering No leaves the file as it was, and the circle added since the first save does not
  // become a member.
  EXPECT_FALSE(IsInBlock(Objects(Kind::KRE)[2]));
}

TEST_F(BlockFilesTest, SaveCommandTakesTheFileNameWithoutItsBlanks) {
  AddCircles(1);
  MessageRecorder messages;
  // Blanks typed around an example's name still name the example.
  answers_ = {DataPath("Graphics/") + " beispiel1.BLK ", QDir(ProgramDir).filePath(" Mine.blk  ")};
  RunGraphCommand("M_BlockspeichernClick", nullptr);
  EXPECT_EQ(messages.Indices(), QList<int>{203});
  EXPECT_FALSE(QFileInfo::exists(DataPath("Graphics/") + " beispiel1.BLK "));
  EXPECT_FALSE(QFileInfo::exists(DataPath("Graphics/") + " beispiel1.BLK"));
  EXPECT_TRUE(QFileInfo::exists(QDir(ProgramDir).filePath("Mine.blk")));
  EXPECT_EQ(QDir(ProgramDir).entryList({"*Mine*"}), QStringList{"Mine.blk"});
}

TEST_F(BlockFilesTest, ShippedExampleBlocksAreTheGeneratorsAndCarryTheirNames) {
  ASSERT_EQ(ExampleBlockFileNames().size(), 3);
  for (const QString& name : ExampleBlockFileNames()) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray bytes = Read(DataPath("Graphics/" + name));
    EXPECT_EQ(ExampleBlockFile(name), std::optional<QByteArray>(bytes));
    BlockFileContent content;
    ASSERT_TRUE(ParseBlockFile(bytes, content));
    EXPECT_FALSE(content.keys.isEmpty());
    for (const QString& key : content.keys) {
      Kind kind;
      qint32 index;
      ASSERT_TRUE(ParseObjectKey(key, &kind, &index));
      // The parsed content keeps the indices of the file, so a key leads directly to its record.
      // The first nine characters of the file name are the block name, as in BEISPIEL2.
      EXPECT_EQ(BlockNameOf(content.stores[size_t(KindIndex(kind))].objects[size_t(index)]), name.left(9));
    }
  }
}

}  // namespace
}  // namespace kv
