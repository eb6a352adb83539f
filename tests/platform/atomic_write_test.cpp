#include "platform/atomic_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/failing_disk.h"

namespace kv {
namespace {

using testing_support::AllDiskFailures;
using testing_support::DiskFailure;
using testing_support::DiskFailureName;
using testing_support::ScopedDiskFailure;

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name = "target.dat") const { return dir_.filePath(name); }
  QByteArray Bytes(const QString& name = "target.dat") const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  QTemporaryDir dir_;
};

TEST_F(AtomicWriteTest, EveryDiskFailureKeepsTheOldFileForSmallAndLargeSaves) {
  // 368 bytes is a settings file, which a buffered writer sends to the disk only at its close; 100 KB
  // reaches the disk in several writes.
  for (const qsizetype size : {qsizetype(368), qsizetype(100 * 1024)}) {
    const QByteArray old(size, 'o');
    const QByteArray fresh(size, 'n');
    ASSERT_TRUE(WriteFileAtomically(Path(), old));
    for (const DiskFailure failure : AllDiskFailures()) {
      SCOPED_TRACE(DiskFailureName(failure));
      SCOPED_TRACE(size);
      QString error;
      {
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

TEST_F(AtomicWriteTest, NewFilesAreWrittenWholeOrRemoved) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
  EXPECT_FALSE(WriteNewFile(Path(), "x", Path()));  // it never replaces a file
  {
    ScopedDiskFailure disk(DiskFailure::ShortWrite, 6);
    EXPECT_FALSE(WriteNewFile(Path("new.dat"), "abcdef", Path()));
  }
  EXPECT_FALSE(QFile::exists(Path("new.dat")));
  ASSERT_TRUE(WriteNewFile(Path("new.dat"), "abcdef", Path()));
  EXPECT_EQ(Bytes("new.dat"), "abcdef");
  ASSERT_TRUE(RenameFileOver(Path("new.dat"), Path()));
  EXPECT_EQ(Files(), QStringList{"target.dat"});
  EXPECT_EQ(Bytes(), "abcdef");
}

}  // namespace
}  // namespace kv
