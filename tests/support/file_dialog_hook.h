// Answers the topic windows' open and save dialogs while it lives, then puts back the hook it replaced.
#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "platform/file_dialogs.h"

namespace kv::testing_support {

class ScopedFileDialogHook {
 public:
  // Every dialog is answered with the next of `answers`, then with the empty text (cancelled).
  explicit ScopedFileDialogHook(QList<QString> answers = {}) : answers_(std::move(answers)) {
    old_ = SetFileDialogHook([this](const FileDialogRequest& request) {
      requests_ << request;
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  ~ScopedFileDialogHook() { SetFileDialogHook(std::move(old_)); }
  ScopedFileDialogHook(const ScopedFileDialogHook&) = delete;
  ScopedFileDialogHook& operator=(const ScopedFileDialogHook&) = delete;

  void Answer(QList<QString> answers) { answers_ = std::move(answers); }
  const QList<FileDialogRequest>& Requests() const { return requests_; }

 private:
  QList<QString> answers_;
  QList<FileDialogRequest> requests_;
  FileDialogAnswer old_;
};

}  // namespace kv::testing_support
