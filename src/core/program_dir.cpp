#include "core/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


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

int CopyMissingFiles(const QString& from, const QString& to) {
  if (from.isEmpty() || !QFileInfo(from).isDir()) return 0;
  const QDir source(from);
  int copied = 0;
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    if (info.isSymLink()) continue;
    const QString target = to + "/" + source.relativeFilePath(info.filePath());
    if (info.isDir()) {
      QDir().mkpath(target);
    } else if (!QFileInfo::exists(target)) {
      QDir().mkpath(QFileInfo(target).path());
      if (QFile::copy(info.filePath(), target)) {
        // Installed files may be read-only; the user's copies are theirs to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
        ++copied;
      }
    }
  }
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

bool InitProgramDir() {
  const QString dir = ChosenProgramDir();
  ProgramDir = dir;
  if (!QDir().mkpath(dir)) return false;
  CopyMissingFiles(InstalledDataDir(), dir);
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
