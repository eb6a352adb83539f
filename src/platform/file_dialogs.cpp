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
    // What the user picks in the dialog, taken as the dialog takes it.
    const QString answer = FileDialogHookSlot()(request);
    return request.save && !answer.isEmpty() ? WithFilterEnding(WithoutBlanksAroundName(answer), request.filter)
                                             : answer;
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
  return request.save ? WithFilterEnding(chosen, request.filter) : chosen;
}

QString WithFilterEnding(const QString& path, const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList endings;
  bool anyName = false;  // "*.*": a name with an ending of its own is taken as it is
  for (qsizetype i = 1; i < parts.size(); i += 2)
    for (const QString& pattern : parts[i].split(u';', Qt::SkipEmptyParts)) {
      const QString p = pattern.trimmed();
      if (p == QLatin1String("*") || p == QLatin1String("*.*"))
        anyName = true;
      else if (p.startsWith(QLatin1String("*.")) && !p.mid(2).contains(u'*') && !p.mid(2).contains(u'?'))
        endings << p.mid(1);
    }
  if (endings.isEmpty() || path.isEmpty() || path.endsWith(u'/')) return path;
  // A name typed with a closing point ("pairs.") gets the ending after that point.
  const QString added = path.endsWith(u'.') ? endings.first().mid(1) : endings.first();
  if (anyName) return QFileInfo(path).suffix().isEmpty() ? path + added : path;
  for (const QString& ending : std::as_const(endings))
    if (path.endsWith(ending, Qt::CaseInsensitive)) return path;
  return path + added;
}

}  // namespace kv
