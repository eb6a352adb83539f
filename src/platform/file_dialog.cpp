/*
 * Gets a file name from the installed hook or, when there is none, from a modal QFileDialog set up
 * from the request. The hook lives in one function-local static, so it holds for the whole process
 * until it is replaced.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <utility>

namespace kv {

namespace {

FileNameDialogHook& Hook() {
  static FileNameDialogHook hook;
  return hook;
}

}  // namespace

FileNameDialogHook SetFileNameDialogHook(FileNameDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

QString AskFileName(const FileNameRequest& request) {
  if (Hook()) return Hook()(request);
  // Created before the dialog opens, so that it can start there; the folder stays even when the
  // user cancels.
  if (request.save) QDir().mkpath(request.folder);
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace kv
