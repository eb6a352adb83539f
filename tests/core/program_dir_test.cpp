/*
 * Runs the start's copy of the installed data folder into a temporary home and checks what lies on
 * the disk afterwards. The fixture points KALVENOR_HOME at that home and keeps a snapshot of the
 * shipped files by relative path; the tests prepare or damage the home, start, and compare the
 * whole tree with the snapshot. Tests of interrupted copies rest on the record at
 * DataCopyRecordPath, which lists the files that a later start has to copy again. ProgramDir and
 * the environment variable belong to the whole process, so the fixture stores both and puts them
 * back.
 */
#include "core/program_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/atomic_write.h"
#include "support/failing_disk.h"
#include "support/full_disk.h"
#include "support/killed_save.h"

namespace kv {
namespace {

using testing_support::AllDiskFailures;
using testing_support::DiskFailureName;
using testing_support::ScopedDiskFailure;
using testing_support::ScopedFullDisk;

// A file that cannot be opened gives the text "<missing>", so a comparison can tell it from a file
// that is there but empty.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below `folder` by its relative path, with its bytes.
QMap<QString, QByteArray> Files(const QString& folder) {
  QMap<QString, QByteArray> files;
  // Hidden files are listed too, so a leftover with a dot name changes the count that Complete
  // compares.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(QDir(folder).relativeFilePath(path), Bytes(path));
  }
  return files;
}

class ProgramDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    source_ = InstalledDataDir();
    ASSERT_FALSE(source_.isEmpty());
    shipped_ = Files(source_);
    // With an almost empty snapshot the loops over shipped_ would pass without checking anything
    // of weight.
    ASSERT_GT(shipped_.size(), 100);
    oldHome_ = qgetenv("KALVENOR_HOME");
    oldProgramDir_ = ProgramDir;
    qputenv("KALVENOR_HOME", home_.path().toUtf8());
  }
  void TearDown() override {
    qputenv("KALVENOR_HOME", oldHome_);
    ProgramDir = oldProgramDir_;
  }

  QString Home(const QString& rel) const { return home_.filePath(rel); }
  void Put(const QString& rel, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Home(rel)).path());
    QFile f(Home(rel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // A start that must copy without a failure.
  void Start() {
    // The text starts out non-empty to show that a successful start clears it itself.
    QString error = "<unset>";
    ASSERT_TRUE(InitProgramDir(&error));
    EXPECT_EQ(error, "");
    // A record that outlived a complete copy would make the next start copy the listed files
    // again, over changes made since.
    EXPECT_FALSE(QFileInfo::exists(DataCopyRecordPath(home_.path())));
  }
  // Every file the data folder ships, byte for byte; `own` files hold what the user put there.
  ::testing::AssertionResult Complete(const QMap<QString, QByteArray>& own = {}) {
    const QMap<QString, QByteArray> files = Files(home_.path());
    for (auto it = shipped_.begin(); it != shipped_.end(); ++it) {
      // An entry in `own` takes the place of the shipped bytes, so one comparison serves both the
      // user's files and the copies.
      const QByteArray want = own.value(it.key(), it.value()), got = files.value(it.key(), "<missing>");
      if (got != want)
        return ::testing::AssertionFailure() << it.key().toStdString() << " holds \"" << got.left(40).toStdString()
                                             << "\", expected \"" << want.left(40).toStdString() << "\"";
    }
    // The loop has found every shipped file in place, so a differing count can come only from
    // additional files.
    if (files.size() != shipped_.size())
      return ::testing::AssertionFailure() << files.size() << " files, expected " << shipped_.size();
    return ::testing::AssertionSuccess();
  }
  // After a copy that failed: each file is either whole or listed for the next start to copy again.
  ::testing::AssertionResult NothingHalfTakenAsGood() {
    // Without a record this reads "<missing>", which becomes a single entry that names no copy;
    // every file then has to be whole.
    const QString record = Bytes(DataCopyRecordPath(home_.path()));
    const QStringList listed = record.split(u'\n', Qt::SkipEmptyParts);
    const QMap<QString, QByteArray> files = Files(home_.path());
    for (auto it = files.begin(); it != files.end(); ++it) {
      // The record lies in the home folder beside the copies and has no shipped counterpart to be
      // compared with.
      if (it.key() == QFileInfo(DataCopyRecordPath(home_.path())).fileName()) continue;
      if (listed.contains(it.key())) continue;
      // A file that is not shipped is compared with an empty array, so a stray leftover that holds
      // bytes fails here as well.
      if (it.value() != shipped_.value(it.key()))
        return ::testing::AssertionFailure() << it.key().toStdString() << " is cut short and not listed";
    }
    return ::testing::AssertionSuccess();
  }
  // The relative path of the largest shipped file.
  QString Largest() const {
    // Among files of equal size the first in key order is kept, since only a strictly larger one
    // replaces it.
    QString largest;
    for (auto it = shipped_.begin(); it != shipped_.end(); ++it)
      if (largest.isEmpty() || it.value().size() > shipped_.value(largest).size()) largest = it.key();
    return largest;
  }

  QTemporaryDir home_;
  QString source_;
  QMap<QString, QByteArray> shipped_;

 private:
  QByteArray oldHome_;
  QString oldProgramDir_;
};

TEST_F(ProgramDirTest, FirstStartCopiesEveryShippedFile) {
  Start();
  EXPECT_EQ(ProgramDir, QDir::cleanPath(home_.path()));
  EXPECT_TRUE(Complete());
  for (auto it = shipped_.begin(); it != shipped_.end(); ++it)
    EXPECT_TRUE(QFileInfo(Home(it.key())).permissions() & QFile::WriteOwner) << it.key().toStdString();
  Start();  // a later start finds everything in place
  EXPECT_TRUE(Complete());
}

TEST_F(ProgramDirTest, UserFilesAreNeverOverwritten) {
  const QString largest = Largest();
  QMap<QString, QByteArray> shippedOwn = {{shipped_.firstKey(), "mine"}, {largest, ""}};
  for (auto it = shippedOwn.begin(); it != shippedOwn.end(); ++it) Put(it.key(), it.value());
  Start();
  EXPECT_TRUE(Complete(shippedOwn));
  // A user's change after the first start stays too, whatever its size.
  Put(largest, "changed");
  shippedOwn[largest] = "changed";
  Start();
  EXPECT_TRUE(Complete(shippedOwn));
}

TEST_F(ProgramDirTest, StartAfterACopyCutShortFinishesIt) {
  Start();
  QStringList names = shipped_.keys();
  const QString largest = Largest();
  names.removeAll(largest);
  // The keys of a map are distinct and the largest file has been taken out, so no file below plays
  // two parts.
  const QString emptied = names[0], removed = names[1], user = names[2];
  // As a power loss leaves it: the list still on the disk, its files empty, cut short, missing or whole.
  ASSERT_TRUE(QFile::resize(Home(largest), shipped_.value(largest).size() / 2));
  ASSERT_TRUE(QFile::resize(Home(emptied), 0));
  ASSERT_TRUE(QFile::remove(Home(removed)));
  // names[3] is listed although it is whole: the start must also cope with an entry that needs no
  // repair.
  Put(QFileInfo(DataCopyRecordPath(home_.path())).fileName(),
      (largest + "\n" + emptied + "\n" + removed + "\n" + names[3] + "\n").toUtf8());
  // A file outside the list is the user's, even when it differs from the shipped one.
  Put(user, "user's own");
  Start();
  EXPECT_TRUE(Complete({{user, "user's own"}}));
}

TEST_F(ProgramDirTest, FullDiskDuringTheFirstStartLeavesNoHalfFileAndTheNextStartFinishes) {
  const QString largest = Largest();
  QString error;
  {
    // Room for the small files but not for the largest.
    ScopedFullDisk full(rlim_t(shipped_.value(largest).size() / 2));
    if (!full.Active()) GTEST_SKIP() << "no file size limit can be set here";
    // True together with an error text means that the folder can be used but the copy is
    // incomplete. False is the answer when the folder itself cannot be created, as in the last
    // test.
    ASSERT_TRUE(InitProgramDir(&error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(DataCopyRecordPath(home_.path())));
  // The limit is half the file's size, so a file of 1000 bytes would stop at 500; the part already
  // written must not stay under the final name.
  EXPECT_FALSE(QFileInfo::exists(Home(largest)));
  EXPECT_TRUE(NothingHalfTakenAsGood());
  Start();
  EXPECT_TRUE(Complete());
}

TEST_F(ProgramDirTest, FailingDiskGivesAnErrorAndTheNextStartFinishes) {
  for (const auto failure : AllDiskFailures()) {
    SCOPED_TRACE(DiskFailureName(failure));
    // Files left by the previous round would count as already copied, and the failure would have
    // nothing to hit. The removal takes the home folder too, so it is created again.
    QDir(home_.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home_.path()));
    QString error;
    {
      ScopedDiskFailure disk(failure, shipped_.value(Largest()).size());
      if (!disk.Active()) continue;
      ASSERT_TRUE(InitProgramDir(&error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(NothingHalfTakenAsGood());
    Start();
    EXPECT_TRUE(Complete());
  }
}

TEST_F(ProgramDirTest, CopiesMayBeWrittenByTheirOwnerWhateverTheInstalledModeAndTheUmask) {
  QTemporaryDir installed;
  ASSERT_TRUE(installed.isValid());
  for (const char* name : {"a.txt", "b.ini"}) {
    QFile f(installed.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("shipped") == 7);
    ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), 0444), 0);
  }
  // This mask takes the owner's write bit away: a file created with mode 0666 would end up as 0666
  // & ~0277 = 0400. The copy therefore has to set its mode explicitly.
  const mode_t oldMask = ::umask(0277);
  const int copied = CopyMissingFiles(installed.path(), home_.path());
  ::umask(oldMask);
  // The count is checked after the old mask is back, because a failed ASSERT returns at once and
  // would leave the narrow mask to the rest of the process.
  ASSERT_EQ(copied, 2);
  for (const char* name : {"a.txt", "b.ini"}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Home(name)).constData(), &st), 0);
    // Only the owner's three bits are compared; 0600 also rules out a copy that became executable.
    EXPECT_EQ(st.st_mode & 0700, mode_t(0600)) << name;
    EXPECT_TRUE(WriteFileAtomically(Home(name), "changed")) << name;
    EXPECT_EQ(Bytes(Home(name)), "changed");
  }
  // Only a file its user made read-only is refused.
  ASSERT_EQ(::chmod(QFile::encodeName(Home("a.txt")).constData(), 0444), 0);
  // On POSIX a rename onto a read-only file needs rights to the folder alone, so this refusal has
  // to come from a look at the file itself.
  EXPECT_FALSE(WriteFileAtomically(Home("a.txt"), "again"));
  EXPECT_EQ(Bytes(Home("a.txt")), "changed");
}

TEST_F(ProgramDirTest, AStartRemovesWhatAKilledCopyOrSaveLeft) {
  ASSERT_TRUE(testing_support::KillSaveAt(FileWriteStep::Rename, [this] { CopyMissingFiles(source_, home_.path()); }));
  const QString record = QFileInfo(DataCopyRecordPath(home_.path())).fileName();
  // The first rename that a copy reaches is the one of its record, so the kill leaves a single
  // temporary file, and that bears the record's name.
  ASSERT_EQ(QDir(home_.path()).entryList({record + ".kvsave-*"}, QDir::Files | QDir::Hidden).size(), 1);
  Start();
  ASSERT_TRUE(Complete());
  const QString settings = "IniFiles/Global.ini";
  Put(settings, "[Graph]\nSW=3\n");
  ASSERT_TRUE(testing_support::KillSaveAt(FileWriteStep::Sync, [&] { WriteFileAtomically(Home(settings), "x"); }));
  // The two files are the untouched Global.ini and the temporary one of the killed save.
  ASSERT_EQ(QDir(Home("IniFiles")).entryList(QDir::Files | QDir::Hidden).size(), 2);
  Start();
  EXPECT_EQ(QDir(Home("IniFiles")).entryList(QDir::Files | QDir::Hidden), QStringList{"Global.ini"});
  EXPECT_EQ(Bytes(Home(settings)), "[Graph]\nSW=3\n");
}

TEST_F(ProgramDirTest, AFolderThatCannotBeCreatedGivesTheReason) {
  // A path that goes on below a plain file cannot be created; the system reports ENOTDIR, and its
  // text is what the caller gets.
  Put("file", "a file stands where a folder is needed");
  qputenv("KALVENOR_HOME", Home("file/kalvenor").toUtf8());
  QString error;
  EXPECT_FALSE(InitProgramDir(&error));
  EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
  // ProgramDir names the wanted folder even though the start failed.
  EXPECT_EQ(ProgramDir, Home("file/kalvenor"));
}

}  // namespace
}  // namespace kv
