// Disks that fail a whole-file write in each way a real one can, for as long as the object lives. Each
// holds for root too: the failure is injected into the program's one atomic write, or made with a file
// size limit, which no privilege lifts.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>

#include <memory>
#include <vector>

#include "platform/atomic_write.h"
#include "support/full_disk.h"

namespace kv::testing_support {

enum class DiskFailure { FullDisk, WriteError, ShortWrite, NoSpaceAtCreate, SyncError, RenameError };

inline const char* DiskFailureName(DiskFailure failure) {
  switch (failure) {
    case DiskFailure::FullDisk: return "a full disk";
    case DiskFailure::WriteError: return "a write error";
    case DiskFailure::ShortWrite: return "half the file written, then no space";
    case DiskFailure::NoSpaceAtCreate: return "no room for a new file";
    case DiskFailure::SyncError: return "a failing sync";
    case DiskFailure::RenameError: return "a failing rename";
  }
  return "";
}

inline const std::vector<DiskFailure>& AllDiskFailures() {
  static const std::vector<DiskFailure> all = {DiskFailure::FullDisk,        DiskFailure::WriteError,
                                               DiskFailure::ShortWrite,      DiskFailure::NoSpaceAtCreate,
                                               DiskFailure::SyncError,       DiskFailure::RenameError};
  return all;
}

class ScopedDiskFailure {
 public:
  // `newSize` is the size of the file the write would make; the full disk has room for half of it.
  ScopedDiskFailure(DiskFailure failure, qint64 newSize) {
    switch (failure) {
      case DiskFailure::FullDisk:
        full_ = std::make_unique<ScopedFullDisk>(rlim_t(newSize / 2));
        return;
      case DiskFailure::WriteError:
        SetFileWriteFault(FileWriteFault{FileWriteStep::Write, EIO, 0, {}});
        return;
      case DiskFailure::ShortWrite:
        SetFileWriteFault(FileWriteFault{FileWriteStep::Write, ENOSPC, newSize / 2, {}});
        return;
      case DiskFailure::NoSpaceAtCreate:
        SetFileWriteFault(FileWriteFault{FileWriteStep::Create, ENOSPC, 0, {}});
        return;
      case DiskFailure::SyncError:
        SetFileWriteFault(FileWriteFault{FileWriteStep::Sync, EIO, 0, {}});
        return;
      case DiskFailure::RenameError:
        SetFileWriteFault(FileWriteFault{FileWriteStep::Rename, EIO, 0, {}});
        return;
    }
  }
  ~ScopedDiskFailure() { SetFileWriteFault(std::nullopt); }
  ScopedDiskFailure(const ScopedDiskFailure&) = delete;
  ScopedDiskFailure& operator=(const ScopedDiskFailure&) = delete;

  // False when the failure could not be made here (no file size limit can be set).
  bool Active() const { return !full_ || full_->Active(); }

 private:
  std::unique_ptr<ScopedFullDisk> full_;
};

// A folder whose files cannot be written while the object lives, as a read-only folder is for its user:
// every whole-file write of a file directly in it fails at its creation with EACCES. Holds for root too.
class ScopedReadOnlyFolder {
 public:
  explicit ScopedReadOnlyFolder(const QString& folder) {
    SetFileWriteFault(
        FileWriteFault{FileWriteStep::Create, EACCES, 0, QDir::cleanPath(QFileInfo(folder).absoluteFilePath())});
  }
  ~ScopedReadOnlyFolder() { SetFileWriteFault(std::nullopt); }
  ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
  ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;
};

}  // namespace kv::testing_support
