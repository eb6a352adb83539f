// Records what the message box would show and answers for the user, for as long as it lives.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "platform/message_box.h"
#include "support/qt_print.h"  // the recorded texts print readably in failures

namespace kv::testing_support {

class MessageRecorder {
 public:
  explicit MessageRecorder(int answer = MrOk) : answer_(answer) {
    old_ = SetMessageBoxHook([this](const MessageBoxRequest& request) {
      requests_ << request;
      parents_ << MessageBoxParent();
      return answers_.isEmpty() ? answer_ : answers_.takeFirst();
    });
  }
  ~MessageRecorder() { SetMessageBoxHook(std::move(old_)); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Answers the next requests in this order, then with the default answer.
  void Answer(QList<int> answers) { answers_ = std::move(answers); }

  const QList<MessageBoxRequest>& Requests() const { return requests_; }
  QStringList Texts() const {
    QStringList texts;
    for (const MessageBoxRequest& r : requests_) texts << r.text;
    return texts;
  }
  QList<int> Indices() const {
    QList<int> indices;
    for (const MessageBoxRequest& r : requests_) indices << r.catalogueIndex;
    return indices;
  }
  // The window each box would have stood over.
  QList<QWidget*> Parents() const {
    QList<QWidget*> parents;
    for (const QPointer<QWidget>& p : parents_) parents << p.data();
    return parents;
  }
  void Clear() {
    requests_.clear();
    parents_.clear();
  }

 private:
  int answer_;
  QList<int> answers_;
  QList<MessageBoxRequest> requests_;
  QList<QPointer<QWidget>> parents_;
  MessageBoxHook old_;
};

}  // namespace kv::testing_support
