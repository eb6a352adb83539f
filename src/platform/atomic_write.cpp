// Whole-file writes that either replace the target with every byte synced to disk or leave it alone.
#include "platform/atomic_write.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kv {

namespace {

// A save's temporary file is its file's name, this tag and the six letters or digits mkostemp chooses.
constexpr std::string_view kTemporaryTag = ".kvsave-";
constexpr std::size_t kRandomLength = 6;

std::optional<FileWriteFault>& Fault() {
  static std::optional<FileWriteFault> fault;
  return fault;
}

FileWriteStepHook& StepHook() {
  static FileWriteStepHook hook = nullptr;
  return hook;
}

// The start of `step` of the write of `file`: the errno an injected fault gives it, or 0.
int AtStep(FileWriteStep step, const QString& file) {
  if (StepHook()) StepHook()(step, file);
  const auto& fault = Fault();
  if (!fault || fault->step != step) return 0;
  if (!fault->folder.isEmpty() && file != fault->folder && QFileInfo(file).absolutePath() != fault->folder) return 0;
  return fault->error;
}

struct WriteFailure {
  QString file, reason;
};
WriteFailure& LastFailure() {
  static WriteFailure failure;
  return failure;
}

bool Fail(QString* error, const QString& what, int code) {
  const QString reason = QString::fromLocal8Bit(std::strerror(code));
  LastFailure() = {what, reason};
  if (error) *error = what + QStringLiteral(": ") + reason;
  return false;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Every byte of `bytes` into `fd`, through short writes and interruptions.
int WriteAll(int fd, QByteArrayView bytes, const QString& name) {
  qint64 limit = bytes.size();
  const int injected = AtStep(FileWriteStep::Write, name);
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

int SyncFile(int fd, const QString& name) {
  if (const int injected = AtStep(FileWriteStep::Sync, name)) return injected;
  while (::fsync(fd) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

// The bytes into the open new file `fd`, checked by its size and synced; 0 or the errno that stopped it.
// `modeSet`: the file already has its permissions.
int FillNewFile(int fd, const QString& name, QByteArrayView bytes, const QString& permissionsOf,
                NewFileSync sync = NewFileSync::Now, bool modeSet = false) {
  struct stat old {};
  if (!permissionsOf.isEmpty() && ::stat(QFile::encodeName(permissionsOf).constData(), &old) == 0 &&
      S_ISREG(old.st_mode)) {
    if (::fchmod(fd, mode_t(old.st_mode & 07777)) != 0) return errno;
  } else if (!modeSet && ::fchmod(fd, mode_t((0666 & ~CurrentUmask()) | S_IRUSR | S_IWUSR)) != 0) {
    return errno;
  }
  if (const int e = WriteAll(fd, bytes, name)) return e;
  struct stat written {};
  if (::fstat(fd, &written) != 0) return errno;
  if (written.st_size != bytes.size()) return EIO;
  return sync == NewFileSync::Now ? SyncFile(fd, name) : 0;
}

int CloseFile(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

// The file a write of `fileName` replaces: the one a symbolic link names, so the link stays a link.
QString WriteTarget(const QString& fileName) {
  QFileInfo info(fileName);
  for (int hops = 0; info.isSymLink() && hops < 40; ++hops) info.setFile(info.symLinkTarget());
  return info.absoluteFilePath();
}

// 0 when the existing file `path` may be written, else the errno a refusal gives. The owner's write
// permission is looked at apart from access(), which lets a privileged process write a read-only file.
int WriteRefusal(const QByteArray& path, const struct stat& file) {
  if (!(file.st_mode & S_IWUSR)) return EACCES;
  return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

void SyncFolderOf(const QString& fileName) {
  // The rename is in place once it returns; syncing the folder only hastens it to the disk.
  const int dir = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

bool IsRandomPart(std::string_view text) {
  return text.size() == kRandomLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// Whether `name` is a temporary name WriteFileAtomically gives a save of the file `base` (of any file
// when `base` is empty).
bool IsTemporaryName(std::string_view name, std::string_view base) {
  if (name.size() <= kTemporaryTag.size() + kRandomLength) return false;
  const std::string_view stem = name.substr(0, name.size() - kRandomLength);
  if (!stem.ends_with(kTemporaryTag) || !IsRandomPart(name.substr(stem.size()))) return false;
  return base.empty() || stem.substr(0, stem.size() - kTemporaryTag.size()) == base;
}

// A save holds a lock on its temporary file until the file has its name; what no lock holds is left over.
void RemoveIfLeftover(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {}, named {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(path, &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    ::unlink(path);
  ::close(fd);
}

void RemoveLeftoversBeside(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash <= 0 ? QByteArray("/") : target.left(slash);
  const std::string_view base(target.constData() + slash + 1, std::size_t(target.size() - slash - 1));
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryName(entry->d_name, base)) RemoveIfLeftover((folder + '/' + entry->d_name).constData());
  ::closedir(dir);
}

// Takes the lock of the new temporary file `path`; false when a clean-up removed it before the lock held.
bool LockTemporary(int fd, const char* path) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return true;  // a file system without locks: the save goes on unguarded
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path, &named) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

}  // namespace

void SetFileWriteFault(std::optional<FileWriteFault> fault) { Fault() = fault; }

void SetFileWriteStepHook(FileWriteStepHook hook) { StepHook() = hook; }

bool RenameFileOver(const QString& from, const QString& to, QString* error) {
  if (const int injected = AtStep(FileWriteStep::Rename, to)) return Fail(error, to, injected);
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return Fail(error, to, errno);
  return true;
}

bool WriteNewFile(const QString& name, QByteArrayView bytes, const QString& permissionsOf, QString* error,
                  NewFileSync sync) {
  LastFailure() = {};
  if (name.isEmpty()) return Fail(error, name, ENOENT);
  const QByteArray path = QFile::encodeName(name);
  if (const int injected = AtStep(FileWriteStep::Create, name)) return Fail(error, name, injected);
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, name, errno);
  int e = FillNewFile(fd, name, bytes, permissionsOf, sync, (CurrentUmask() & (S_IRUSR | S_IWUSR)) == 0);
  const int closed = CloseFile(fd);
  if (!e) e = closed;
  if (!e) return true;
  ::unlink(path.constData());
  return Fail(error, name, e);
}

bool SyncFileSystemOf(const QString& path, QString* error) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, path, errno);
  int e = AtStep(FileWriteStep::Sync, path);
  if (!e && ::syncfs(fd) != 0) e = errno;
  ::close(fd);
  return e ? Fail(error, path, e) : true;
}

void RemoveSaveLeftovers(const QString& fileName) {
  if (!fileName.isEmpty()) RemoveLeftoversBeside(QFile::encodeName(WriteTarget(fileName)));
}

void RemoveSaveLeftoversIn(const QString& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::recursive_directory_iterator it(QFile::encodeName(folder).toStdString(),
                                      fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error))
    if (IsTemporaryName(it->path().filename().native(), {})) RemoveIfLeftover(it->path().c_str());
}

bool WriteFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error) {
  LastFailure() = {};
  if (fileName.isEmpty()) return Fail(error, fileName, ENOENT);
  const QString target = WriteTarget(fileName);
  const QByteArray targetPath = QFile::encodeName(target);
  if (struct stat old {}; ::stat(targetPath.constData(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Fail(error, fileName, EISDIR);
    if (S_ISREG(old.st_mode))
      if (const int refused = WriteRefusal(targetPath, old)) return Fail(error, fileName, refused);
  }
  RemoveLeftoversBeside(targetPath);
  if (const int injected = AtStep(FileWriteStep::Create, target)) return Fail(error, fileName, injected);
  QByteArray temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    if (attempt == 3) return Fail(error, fileName, EAGAIN);
    temp = targetPath + QByteArray(kTemporaryTag.data(), qsizetype(kTemporaryTag.size())) +
           QByteArray(qsizetype(kRandomLength), 'X');
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, fileName, errno);
    if (!LockTemporary(fd, temp.constData())) {
      ::close(fd);
      fd = -1;
    }
  }
  // The lock belongs to the open file, so this second descriptor keeps it from the close to the rename.
  const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  const auto release = [held] {
    if (held >= 0) ::close(held);
  };
  int e = FillNewFile(fd, target, bytes, target);
  const int closed = CloseFile(fd);
  if (!e) e = closed;
  if (e) {
    ::unlink(temp.constData());
    release();
    return Fail(error, fileName, e);
  }
  if (!RenameFileOver(QFile::decodeName(temp), target, error)) {
    ::unlink(temp.constData());
    release();
    return false;
  }
  release();
  SyncFolderOf(target);
  return true;
}

QString LastWriteFailureReason(const QString& fileName) {
  const WriteFailure& failure = LastFailure();
  if (failure.file.isEmpty() || fileName.isEmpty()) return {};
  const QString target = WriteTarget(fileName);
  const bool same = failure.file == fileName || failure.file == target ||
                    QFileInfo(failure.file).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
  return same ? failure.reason : QString();
}

}  // namespace kv
