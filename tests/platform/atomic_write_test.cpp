/*
 * Runs the saving functions against a real temporary folder and checks what is on the disk after
 * success, injected disk failures and killed saves. The usual path of a test is to put an old file
 * in place, disturb or finish a save, then compare both the bytes and the folder's full listing,
 * so that a stray temporary file fails the test as surely as wrong contents. Failures and umask
 * are set by scoped objects, whose lifetime decides which calls they affect.
 */
#include "platform/atomic_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include "support/failing_disk.h"
#include "support/killed_save.h"

namespace kv {
namespace {

using testing_support::AllDiskFailures;
using testing_support::DiskFailure;
using testing_support::DiskFailureName;
using testing_support::KillSaveAt;
using testing_support::ScopedDiskFailure;

// Sets the process's umask while it lives.
class ScopedUmask {
 public:
  // umask() returns the mask it replaces, so this one call both sets the new mask and keeps the
  // old one for the destructor. The mask belongs to the whole process.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

// Permission bits without the file type. A failed stat gives 0, the same as a file of mode 0000.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name = "target.dat") const { return dir_.filePath(name); }
  // A file that cannot be opened gives "<missing>", which keeps it apart from an empty file. That
  // includes a file whose mode forbids reading, so tests restore the mode before they call this.
  QByteArray Bytes(const QString& name = "target.dat") const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  // The names in `folder`, sorted by their characters.
  QStringList Entries(const QString& folder = ".") const {
    QStringList names =
        QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted by character code, upper case before lower, so that a list sorted with
    // QStringList::sort() compares equal whatever order entryList() chose.
    names.sort();
    return names;
  }
  // A failed ASSERT in here returns from this helper only; the calling test goes on.
  void Put(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // The name of the one file in `folder` that a killed save of `file` left, or empty.
  QString Leftover(const QString& file, const QString& folder = ".") const {
    const QStringList left = QDir(Path(folder)).entryList({file + ".kvsave-*"}, QDir::Files | QDir::Hidden);
    // Two or more leftovers also give an empty name, so a test that wants a name here proves there
    // is exactly one.
    return left.size() == 1 ? left.first() : QString();
  }
  QTemporaryDir dir_;
};

TEST_F(AtomicWriteTest, EveryDiskFailureKeepsTheOldFileForSmallAndLargeSaves) {
  // 368 bytes is a settings file, which a buffered writer sends to the disk only at its close; 100 KB
  // reaches the disk in several writes.
  for (const qsizetype size : {qsizetype(368), qsizetype(100 * 1024)}) {
    // Old and new contents have the same length and differ in every byte, so a partly overwritten
    // file cannot pass for the old one.
    const QByteArray old(size, 'o');
    const QByteArray fresh(size, 'n');
    ASSERT_TRUE(WriteFileAtomically(Path(), old));
    for (const DiskFailure failure : AllDiskFailures()) {
      SCOPED_TRACE(DiskFailureName(failure));
      SCOPED_TRACE(size);
      QString error;
      {
        // The block ends the failure before the checks below read the folder and before the next
        // failure is set.
        ScopedDiskFailure disk(failure, size);
        ASSERT_TRUE(disk.Active());
        EXPECT_FALSE(WriteFileAtomically(Path(), fresh, &error));
      }
      EXPECT_FALSE(error.isEmpty());
      EXPECT_EQ(Bytes(), old);
      EXPECT_EQ(Files(), QStringList{"target.dat"});  // no temporary file left behind
    }
    EXPECT_TRUE(WriteFileAtomically(Path(), fresh));
    EXPECT_EQ(Bytes(), fresh);
  }
}

TEST_F(AtomicWriteTest, AFailedFirstSaveLeavesNoFile) {
  ScopedDiskFailure disk(DiskFailure::SyncError, 3);
  EXPECT_FALSE(WriteFileAtomically(Path(), "abc"));
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(AtomicWriteTest, KeepsPermissionsAndLinksAndRefusesWhatIsNoFile) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
  const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(Path(), mode));
  ASSERT_TRUE(QFile::link(Path(), Path("link.dat")));
  ASSERT_TRUE(WriteFileAtomically(Path("link.dat"), "new"));
  EXPECT_TRUE(QFileInfo(Path("link.dat")).isSymLink());
  EXPECT_EQ(Bytes(), "new");
  // Qt also reports separate bits for the current user, which depend on who runs the test. The
  // mask drops them: 0640 is left as 0x6040, the value of `mode`.
  const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
  EXPECT_EQ(QFile::permissions(Path()) & ownerGroupOther, mode);
  // An empty save is a save: the file is emptied, not left alone.
  ASSERT_TRUE(WriteFileAtomically(Path(), ""));
  EXPECT_EQ(Bytes(), "");

  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x"));
  EXPECT_FALSE(WriteFileAtomically(QString(), "x"));
  EXPECT_FALSE(WriteFileAtomically(Path("missing/target.dat"), "x"));
}

// The trace shows a mode in decimal: 0444 appears as 292. Mode 0200 must be saved although its
// owner may not read the old file.
TEST_F(AtomicWriteTest, AFileThatMayNotBeWrittenIsRefusedAlsoForRoot) {
  // The owner's write permission decides, not access(), which lets root write any file.
  const struct {
    mode_t mode;
    bool saved;
  } cases[] = {{0444, false}, {0400, false}, {0000, false}, {0644, true}, {0600, true}, {0200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    QFile::remove(Path());
    ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), c.mode), 0);
    QString error;
    EXPECT_EQ(WriteFileAtomically(Path(), "new", &error), c.saved);
    // Without this Bytes() could not open a file of mode 0000 or 0200 unless root runs the test.
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0600), 0);
    EXPECT_EQ(Bytes(), c.saved ? "new" : "old");
    EXPECT_EQ(error.isEmpty(), c.saved) << error.toStdString();
    if (!c.saved) {
      EXPECT_TRUE(error.startsWith(Path() + ": ")) << error.toStdString();
      QFile::link(Path(), Path("link.dat"));
      ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), c.mode), 0);
      EXPECT_FALSE(WriteFileAtomically(Path("link.dat"), "new"));  // through a link the same
      ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0600), 0);
      EXPECT_EQ(Bytes(), "old");
      QFile::remove(Path("link.dat"));
    }
    EXPECT_EQ(Files(), QStringList{"target.dat"});
  }
}

TEST_F(AtomicWriteTest, NewFilesMayBeWrittenByTheirOwnerWhateverTheUmask) {
  // Under this mask a file created with 0666 or 0600 ends up as 0400, which the owner could not
  // save again. Both functions must still arrive at 0600, and the second saves run under the same
  // mask.
  ScopedUmask mask(0277);
  ASSERT_TRUE(WriteFileAtomically(Path("saved.dat"), "one"));
  ASSERT_TRUE(WriteNewFile(Path("new.dat"), "one", QString()));
  EXPECT_EQ(ModeOf(Path("saved.dat")), mode_t(0600));
  EXPECT_EQ(ModeOf(Path("new.dat")), mode_t(0600));
  EXPECT_TRUE(WriteFileAtomically(Path("saved.dat"), "two"));
  EXPECT_TRUE(WriteFileAtomically(Path("new.dat"), "two"));
  EXPECT_EQ(Bytes("saved.dat") + Bytes("new.dat"), "twotwo");
}

TEST_F(AtomicWriteTest, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
  for (const FileWriteStep step : {FileWriteStep::Write, FileWriteStep::Sync, FileWriteStep::Rename}) {
    SCOPED_TRACE(int(step));
    ASSERT_TRUE(KillSaveAt(step, [this] { WriteFileAtomically(Path(), QByteArray(100 * 1024, 'k')); }));
    EXPECT_EQ(Bytes(), "old");
    // Leftover() needs exactly one match, so from the second round on this also shows that the
    // killed save had already removed the leftover of the round before.
    ASSERT_FALSE(Leftover("target.dat").isEmpty()) << Entries().join(' ').toStdString();
  }
  // Names that only look like a save's, another file's leftover, and the file of a save still running.
  const QStringList lookAlikes = {"target.dat.kvsave-abc12", "target.dat.kvsave-abc1234", "target.dat.kvsave-ab_d12",
                                  "target.dat.abcdef",       "target.dat.kvsave",         "Target.dat.kvsave-abcdef",
                                  "xtarget.dat.kvsave-abcdef", "other.dat.kvsave-abcdef"};
  // The suffixes are too short, too long or hold an underscore, the marker is absent or
  // incomplete, or the part before it is not exactly "target.dat".
  for (const QString& name : lookAlikes) Put(name, "mine");
  // Folder, Link01 and Busy01 are six letters or digits like a real leftover's ending, so these
  // entries must be spared for being a folder, a link or locked, not for their names.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("target.dat.kvsave-Folder"));
  Put("kept.txt", "mine");
  ASSERT_TRUE(QFile::link(Path("kept.txt"), Path("target.dat.kvsave-Link01")));
  Put("target.dat.kvsave-Busy01", "being written");
  const int busy = ::open(QFile::encodeName(Path("target.dat.kvsave-Busy01")).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(busy, 0);
  // A flock belongs to the open file description, so it also holds against another open() in this
  // same process. It must last until the save below has returned.
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  const QStringList before = Entries();

  ASSERT_TRUE(WriteFileAtomically(Path(), "new"));
  ::close(busy);
  EXPECT_EQ(Bytes(), "new");
  QStringList expected = lookAlikes;
  expected << "kept.txt" << "target.dat" << "target.dat.kvsave-Busy01" << "target.dat.kvsave-Folder"
           << "target.dat.kvsave-Link01";
  expected.sort();
  EXPECT_EQ(Entries(), expected) << before.join(' ').toStdString();
  for (const QString& name : lookAlikes) EXPECT_EQ(Bytes(name), "mine") << name.toStdString();
  EXPECT_EQ(Bytes("kept.txt"), "mine");
}

TEST_F(AtomicWriteTest, LeftoversOfEveryFileBelowAFolderAreRemovedAtOnce) {
  Put("a.ini", "a");
  Put("sub/deeper/b.obo", "b");
  ASSERT_TRUE(KillSaveAt(FileWriteStep::Rename, [this] { WriteFileAtomically(Path("a.ini"), "A"); }));
  ASSERT_TRUE(KillSaveAt(FileWriteStep::Sync, [this] { WriteFileAtomically(Path("sub/deeper/b.obo"), "B"); }));
  // This save has no earlier file, so its leftover stands without a target beside it and must be
  // removed all the same.
  ASSERT_TRUE(KillSaveAt(FileWriteStep::Write, [this] { WriteFileAtomically(Path("sub/gone.txt"), "C"); }));
  ASSERT_FALSE(Leftover("a.ini").isEmpty());
  ASSERT_FALSE(Leftover("b.obo", "sub/deeper").isEmpty());
  ASSERT_FALSE(Leftover("gone.txt", "sub").isEmpty());
  Put("sub/b.obo.abcdef", "mine");
  Put("sub/b.obo.kvsave-abcdefg", "mine");
  // A folder reached through a link is another one's: what is in it stays.
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  // The name is that of a real leftover, so the file survives only if the link is not followed.
  const QString outside = elsewhere.filePath("c.txt.kvsave-abcdef");
  {
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(elsewhere.path(), Path("sub/linked")));

  RemoveSaveLeftoversIn(dir_.path());
  EXPECT_EQ(Entries(), QStringList({"a.ini", "sub"}));
  EXPECT_EQ(Entries("sub"), QStringList({"b.obo.abcdef", "b.obo.kvsave-abcdefg", "deeper", "linked"}));
  EXPECT_EQ(Entries("sub/deeper"), QStringList{"b.obo"});
  EXPECT_TRUE(QFileInfo::exists(outside));
  // Both saves were killed before their rename took effect, so the old contents remain.
  EXPECT_EQ(Bytes("a.ini") + Bytes("sub/deeper/b.obo"), "ab");
}

TEST_F(AtomicWriteTest, NewFilesAreWrittenWholeOrRemoved) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
  EXPECT_FALSE(WriteNewFile(Path(), "x", Path()));  // it never replaces a file
  {
    ScopedDiskFailure disk(DiskFailure::ShortWrite, 6);
    EXPECT_FALSE(WriteNewFile(Path("new.dat"), "abcdef", Path()));
  }
  EXPECT_FALSE(QFile::exists(Path("new.dat")));
  // The same name works now because the failed attempt left nothing behind; an existing file would
  // be refused, as above.
  ASSERT_TRUE(WriteNewFile(Path("new.dat"), "abcdef", Path()));
  EXPECT_EQ(Bytes("new.dat"), "abcdef");
  // Unlike WriteNewFile, this replaces an existing target, and the source name is gone afterwards.
  ASSERT_TRUE(RenameFileOver(Path("new.dat"), Path()));
  EXPECT_EQ(Files(), QStringList{"target.dat"});
  EXPECT_EQ(Bytes(), "abcdef");
}

}  // namespace
}  // namespace kv
