// Whole-file writes: a new file is written, checked and synced beside the target, then renamed over it.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kv {

// Writes `bytes` to a temporary file beside `fileName`, checks that every byte is in it, syncs it to disk
// and renames it over `fileName` (over the file a symbolic link names, keeping the link). A file that
// exists keeps its permissions; one that may not be written (its owner's write permission taken away, or
// no right to write it) is refused, also for a process whose privilege would let it write all the same.
// A new file gets the default permissions (the umask applied), with read and write for its owner in any
// case. On any failure, a failed sync included, the old file stays as it was, nothing is left behind,
// false is returned and `error` (when given) says why. What killed saves of the file left beside it goes
// first (RemoveSaveLeftovers).
bool WriteFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error = nullptr);

// Why the last WriteFileAtomically or WriteNewFile failed ("No space left on device"), when it was a write
// of `fileName` (or of the file its link names) and it failed; empty otherwise.
QString LastWriteFailureReason(const QString& fileName);

// The temporary files that saves of `fileName` through WriteFileAtomically left when they were killed
// ("NAME.kvsave-" and six letters or digits beside the file): removed, except one a save still writes.
// No file of another name is touched.
void RemoveSaveLeftovers(const QString& fileName);

// The same for the saves of every file in `folder` and its subfolders (symbolic links are not followed).
void RemoveSaveLeftoversIn(const QString& folder);

// Whether a new file is synced on its own, or left for one SyncFileSystemOf after a batch of files.
enum class NewFileSync { Now, Later };

// The first steps of WriteFileAtomically for writers that place several files at once: `bytes` in the
// new file `name` (which must not exist), checked and synced, with the permissions of `permissionsOf`
// when that exists, else the default ones (the umask applied) with read and write for its owner in any
// case. On failure the new file is removed.
bool WriteNewFile(const QString& name, QByteArrayView bytes, const QString& permissionsOf, QString* error = nullptr,
                  NewFileSync sync = NewFileSync::Now);

// One sync of the whole file system that holds `path` (syncfs): every file written before it is on the
// disk once it returns true.
bool SyncFileSystemOf(const QString& path, QString* error = nullptr);

// One rename(2): a file already at `to` is replaced in the same step.
bool RenameFileOver(const QString& from, const QString& to, QString* error = nullptr);

// ---- Failing disks, for tests ----------------------------------------------------------------------------

enum class FileWriteStep { Create, Write, Sync, Rename };

// While set, every whole-file write fails at `step` with `error` (an errno value); with `folder` set, only
// the writes of files directly in that folder (an absolute, clean path) do. A failing Write first puts
// `bytesBeforeFailure` bytes into the file, as a disk that fills up does.
struct FileWriteFault {
  FileWriteStep step = FileWriteStep::Write;
  int error = 0;
  qint64 bytesBeforeFailure = 0;
  QString folder;
};
void SetFileWriteFault(std::optional<FileWriteFault> fault);

// While set, called at the start of each step of a whole-file write with the file it writes, so a test can
// end the process there, as a killed save ends.
using FileWriteStepHook = void (*)(FileWriteStep step, const QString& fileName);
void SetFileWriteStepHook(FileWriteStepHook hook);

}  // namespace kv
