// The open and save dialogs of the stochastics windows in the program's Files folder.
#include "stochastics/files_folder_dialogs.h"

#include <QFileInfo>

#include "core/messages.h"
#include "core/program_dir.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace kv {

namespace {

QString RunFilesFolderDialog(QWidget* parent, bool save, const QString& title, const QString& filter,
                             const QString& fileName) {
  FileDialogRequest request;
  request.save = save;
  request.title = title;
  request.filter = filter;
  request.folder = ProgramDir + QStringLiteral("/Files");
  request.fileName = fileName;
  return RunFileDialog(request, parent);
}

}  // namespace

QString OpenFromFilesFolder(QWidget* parent, const QString& title, const QString& filter) {
  return RunFilesFolderDialog(parent, false, title, filter, QString());
}

QString SaveToFilesFolder(QWidget* parent, const QString& title, const QString& filter, const QString& fileName) {
  const QString name = RunFilesFolderDialog(parent, true, title, filter, fileName);
  if (name.isEmpty()) return {};
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return {};
  return name;
}

}  // namespace kv
