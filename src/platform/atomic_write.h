// Whole-file writes: a new file is written, checked and synced beside the target, then renamed over it.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kv {

// Writes `bytes` to a temporary file beside `fileName`, checks that every byte is in it, syncs it to disk
// and renames it over `fileName` (over the file a symbolic link names, keeping the link). A file that
// exists keeps its permissions. On any failure, a failed sync included, the old file stays as it was,
// nothing is left behind, false is returned and `error` (when given) says why.
bool WriteFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error = nullptr);

// Whether a new file is synced on its own, or left for one SyncFileSystemOf after a batch of files.
enum class NewFileSync { Now, Later };

// The first steps of WriteFileAtomically for writers that place several files at once: `bytes` in the
// new file `name` (which must not exist), checked and synced, with the permissions of `permissionsOf`
// when that exists. On failure the new file is removed.
bool WriteNewFile(const QString& name, QByteArrayView bytes, const QString& permissionsOf, QString* error = nullptr,
                  NewFileSync sync = NewFileSync::Now);

// One sync of the whole file system that holds `path` (syncfs): every file written before it is on the
// disk once it returns true.
bool SyncFileSystemOf(const QString& path, QString* error = nullptr);

// One rename(2): a file already at `to` is replaced in the same step.
bool RenameFileOver(const QString& from, const QString& to, QString* error = nullptr);

// ---- Failing disks, for tests ----------------------------------------------------------------------------

enum class FileWriteStep { Create, Write, Sync, Rename };

// While set, every whole-file write fails at `step` with `error` (an errno value). A failing Write first
// puts `bytesBeforeFailure` bytes into the file, as a disk that fills up does.
struct FileWriteFault {
  FileWriteStep step = FileWriteStep::Write;
  int error = 0;
  qint64 bytesBeforeFailure = 0;
};
void SetFileWriteFault(std::optional<FileWriteFault> fault);

}  // namespace kv
