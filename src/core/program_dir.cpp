#include "core/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/atomic_write.h"

namespace kv {

QString ProgramDir;

namespace {
QString HomeFromEnvironment() { return qEnvironmentVariable("KALVENOR_HOME"); }
}  // namespace

QString InstalledDataDir() {
  QStringList candidates;
  if (QCoreApplication::instance()) {
    const QString appDir = QCoreApplication::applicationDirPath();
    candidates << appDir + "/../share/kalvenor/data" << appDir + "/data";
  }
#ifdef KV_SOURCE_DATA_DIR
  candidates << QStringLiteral(KV_SOURCE_DATA_DIR);
#endif
  for (const QString& dir : candidates)
    if (QFileInfo(dir).isDir()) return QDir(dir).canonicalPath();
  return QString();
}

QString DataCopyRecordPath(const QString& folder) { return folder + QStringLiteral("/.kalvenor-copying"); }

int CopyMissingFiles(const QString& from, const QString& to, QString* error) {
  if (from.isEmpty() || !QFileInfo(from).isDir()) return 0;
  const QDir source(from);
  const QString record = DataCopyRecordPath(to);
  // The files an earlier copy may have left cut short: it wrote this list before it began.
  QSet<QString> unfinished;
  if (QFile old(record); old.open(QIODevice::ReadOnly))
    for (const QByteArray& line : old.readAll().split('\n'))
      if (!line.isEmpty()) unfinished.insert(QString::fromUtf8(line));
  QStringList missing;
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    if (info.isSymLink()) continue;
    const QString relative = source.relativeFilePath(info.filePath());
    const QString target = to + "/" + relative;
    if (info.isDir())
      QDir().mkpath(target);
    else if (unfinished.contains(relative) || !QFileInfo::exists(target))
      missing << relative;
  }
  if (missing.isEmpty()) {
    if (!unfinished.isEmpty()) QFile::remove(record);
    return 0;
  }
  // The list goes to the disk before any file, so a copy cut short (power loss, full disk) is finished by
  // the next start; the files themselves are synced once, together, before the list goes.
  if (!WriteFileAtomically(record, missing.join(u'\n').toUtf8() + '\n', error)) return 0;
  int copied = 0;
  bool failed = false;
  for (const QString& relative : missing) {
    const QString target = to + "/" + relative;
    QFile in(source.filePath(relative));
    if (!in.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) continue;
    if (unfinished.contains(relative) && !QFile::remove(target) && QFileInfo::exists(target)) continue;
    // The user's copies are theirs to change, whatever the permissions of the installed files. A failed
    // file is removed; the others go on, and the list keeps it for the next start.
    QString fileError;
    if (WriteNewFile(target, bytes, QString(), &fileError, NewFileSync::Later)) {
      ++copied;
    } else if (!failed) {
      failed = true;
      if (error) *error = fileError;
    }
  }
  if (failed || !SyncFileSystemOf(to, error)) return copied;
  QFile::remove(record);
  return copied;
}

QString ChosenProgramDir() {
  QString dir = HomeFromEnvironment();
  if (dir.isEmpty()) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    dir = (base.isEmpty() ? QDir::homePath() + "/.local/share" : base) + "/kalvenor";
  }
  return QDir::cleanPath(QDir(dir).absolutePath());
}

bool InitProgramDir(QString* copyError) {
  const QString dir = ChosenProgramDir();
  ProgramDir = dir;
  std::error_code made;
  std::filesystem::create_directories(QFile::encodeName(dir).toStdString(), made);
  if (made || !QFileInfo(dir).isDir()) {
    if (copyError) *copyError = QString::fromLocal8Bit(made ? made.message() : std::strerror(ENOTDIR));
    return false;
  }
  RemoveSaveLeftoversIn(dir);
  QString error;
  CopyMissingFiles(InstalledDataDir(), dir, &error);
  if (copyError) *copyError = error;
  return true;
}

QString DataPath(const QString& relative) {
  // Never a path from the file system's root: without a decided folder, decide it now.
  if (ProgramDir.isEmpty()) InitProgramDir();
  QString rel = relative;
  rel.replace(u'\\', u'/');
  while (rel.startsWith(u'/')) rel.remove(0, 1);
  return ProgramDir + "/" + rel;
}

QString VersionRecordPath() {
  // With KALVENOR_HOME the record stays inside that folder, so a test or a portable set-up never
  // touches the user's own record.
  const QString home = HomeFromEnvironment();
  if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath()) + "/VersionRecord.ini";
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (config.isEmpty() ? QDir::homePath() + "/.config" : config) + "/kalvenor/version.ini";
}

}  // namespace kv
