// The folder that holds the settings and data folders of the program.
#pragma once

#include <QString>

namespace kv {

// The folder itself, without a trailing "/". Set by InitProgramDir.
extern QString ProgramDir;

// Decides ProgramDir: the folder named by the environment variable KALVENOR_HOME, else the user's
// data folder ($XDG_DATA_HOME/kalvenor). Creates it when missing, removes what killed saves left in it
// and fills it from the installed data folder without overwriting files that are already there.
// Returns false when the folder cannot be created, with the reason in `copyError`; a copy that fails
// (a full disk) sets `copyError` and is finished by the next start.
bool InitProgramDir(QString* copyError = nullptr);

// The folder InitProgramDir decides on, without creating or filling it.
QString ChosenProgramDir();

// The program folder followed by a relative path with "/" separators ("Lists/WMScreen.jpg"); decides
// the folder first when that has not been done.
QString DataPath(const QString& relative);

// The data folder the program ships ("data/" of the installation or of the source tree), or an
// empty text when there is none.
QString InstalledDataDir();

// Copies every file of `from` that `to` lacks, folders included; nothing is overwritten and links
// are not followed. The copies get the default permissions, with read and write for their owner
// whatever the installed files' permissions are. The files are synced once, together. A copy cut
// short (power loss, a failed write) leaves the list of its files in DataCopyRecordPath(to); the next
// call copies those again, whatever they hold. A failed write removes its file, stops the copy and sets `error`. Returns the number of
// files copied.
int CopyMissingFiles(const QString& from, const QString& to, QString* error = nullptr);

// The list of files a copy into `folder` is still writing; it exists only while the copy is not
// complete on the disk.
QString DataCopyRecordPath(const QString& folder);

// The per-user file that records the program version of the last start.
QString VersionRecordPath();

}  // namespace kv
