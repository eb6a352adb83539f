// Whole-file writes that either replace the target with every byte synced to disk or leave it alone.
#include "platform/atomic_write.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

std::optional<FileWriteFault>& Fault() {
  static std::optional<FileWriteFault> fault;
  return fault;
}

// The errno an injected fault gives `step`, or 0.
int InjectedError(FileWriteStep step) {
  const auto& fault = Fault();
  return fault && fault->step == step ? fault->error : 0;
}

bool Fail(QString* error, const QString& what, int code) {
  if (error) *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
  return false;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Every byte of `bytes` into `fd`, through short writes and interruptions.
int WriteAll(int fd, QByteArrayView bytes) {
  qint64 limit = bytes.size();
  const int injected = InjectedError(FileWriteStep::Write);
  if (injected) limit = std::clamp<qint64>(Fault()->bytesBeforeFailure, 0, bytes.size());
  const char* at = bytes.data();
  qint64 left = limit;
  while (left > 0) {
    const ssize_t n = ::write(fd, at, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    at += n;
    left -= n;
  }
  return injected;
}

int SyncFile(int fd) {
  if (const int injected = InjectedError(FileWriteStep::Sync)) return injected;
  while (::fsync(fd) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

// The bytes into the open new file `fd`, checked by its size and synced; 0 or the errno that stopped it.
// A file opened with the mode 0666 already has the default permissions (the umask applied).
int FillNewFile(int fd, QByteArrayView bytes, const QString& permissionsOf, NewFileSync sync = NewFileSync::Now,
                bool defaultModeSet = false) {
  struct stat old {};
  if (!permissionsOf.isEmpty() && ::stat(QFile::encodeName(permissionsOf).constData(), &old) == 0 &&
      S_ISREG(old.st_mode)) {
    if (::fchmod(fd, mode_t(old.st_mode & 07777)) != 0) return errno;
  } else if (!defaultModeSet && ::fchmod(fd, mode_t(0666 & ~CurrentUmask())) != 0) {
    return errno;
  }
  if (const int e = WriteAll(fd, bytes)) return e;
  struct stat written {};
  if (::fstat(fd, &written) != 0) return errno;
  if (written.st_size != bytes.size()) return EIO;
  return sync == NewFileSync::Now ? SyncFile(fd) : 0;
}

int CloseFile(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

// The file a write of `fileName` replaces: the one a symbolic link names, so the link stays a link.
QString WriteTarget(const QString& fileName) {
  QFileInfo info(fileName);
  for (int hops = 0; info.isSymLink() && hops < 40; ++hops) info.setFile(info.symLinkTarget());
  return info.absoluteFilePath();
}

void SyncFolderOf(const QString& fileName) {
  // The rename is in place once it returns; syncing the folder only hastens it to the disk.
  const int dir = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

void SetFileWriteFault(std::optional<FileWriteFault> fault) { Fault() = fault; }

bool RenameFileOver(const QString& from, const QString& to, QString* error) {
  if (const int injected = InjectedError(FileWriteStep::Rename)) return Fail(error, to, injected);
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return Fail(error, to, errno);
  return true;
}

bool WriteNewFile(const QString& name, QByteArrayView bytes, const QString& permissionsOf, QString* error,
                  NewFileSync sync) {
  if (name.isEmpty()) return Fail(error, name, ENOENT);
  const QByteArray path = QFile::encodeName(name);
  if (const int injected = InjectedError(FileWriteStep::Create)) return Fail(error, name, injected);
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, name, errno);
  int e = FillNewFile(fd, bytes, permissionsOf, sync, true);
  const int closed = CloseFile(fd);
  if (!e) e = closed;
  if (!e) return true;
  ::unlink(path.constData());
  return Fail(error, name, e);
}

bool SyncFileSystemOf(const QString& path, QString* error) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, path, errno);
  int e = InjectedError(FileWriteStep::Sync);
  if (!e && ::syncfs(fd) != 0) e = errno;
  ::close(fd);
  return e ? Fail(error, path, e) : true;
}

bool WriteFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error) {
  if (fileName.isEmpty()) return Fail(error, fileName, ENOENT);
  const QString target = WriteTarget(fileName);
  if (QFileInfo(target).isDir()) return Fail(error, fileName, EISDIR);
  QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
  if (const int injected = InjectedError(FileWriteStep::Create)) return Fail(error, fileName, injected);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, fileName, errno);
  int e = FillNewFile(fd, bytes, target);
  const int closed = CloseFile(fd);
  if (!e) e = closed;
  if (e) {
    ::unlink(temp.constData());
    return Fail(error, fileName, e);
  }
  if (!RenameFileOver(QFile::decodeName(temp), target, error)) {
    ::unlink(temp.constData());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

}  // namespace kv
