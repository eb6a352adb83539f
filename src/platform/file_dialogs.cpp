// The open and save dialogs of the topic windows.
#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace kv {

namespace {

FileDialogAnswer& FileDialogHookSlot() {
  static FileDialogAnswer hook;
  return hook;
}

QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + u' ' + parts[i + 1].toUpper() + u')';
  return filters;
}

}  // namespace

QString WithoutBlanksAroundName(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString name = path.mid(slash + 1).trimmed();
  // A path without a name is left for the save to refuse with its message.
  if (name.isEmpty()) return path;
  return path.left(slash + 1).trimmed() + name;
}

FileDialogAnswer SetFileDialogHook(FileDialogAnswer hook) {
  return std::exchange(FileDialogHookSlot(), std::move(hook));
}

QString RunFileDialog(const FileDialogRequest& request, QWidget* parent) {
  if (FileDialogHookSlot()) {
    const QString answer = FileDialogHookSlot()(request);
    return request.save && !answer.isEmpty() ? WithoutBlanksAroundName(answer) : answer;
  }
  if (request.save) QDir().mkpath(request.folder);
  QFileDialog dialog(parent, request.title, request.folder);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.fileName.isEmpty() && !request.fileName.contains(u'*')) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString chosen = dialog.selectedFiles().first();
  if (request.save) chosen = WithoutBlanksAroundName(chosen);
  if (chosen.isEmpty()) return {};
  // A name typed without its extension gets the filter's.
  const QString pattern = request.filter.section(u'|', 1, 1);
  if (request.save && pattern.startsWith(QLatin1String("*.")) && QFileInfo(chosen).suffix().isEmpty())
    chosen += pattern.mid(1);
  return chosen;
}

}  // namespace kv
