// The result list of a differential equation window filled during a long calculation: rows are
// handed to the list in batches (every 100 rows, at the latest every 30 ms), so that the list's
// layout is not redone for every single row. While one row interval takes long, a progress line stands
// at the end of the list; the next rows replace it.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QStringList>

namespace kv {

class DERowList {
 public:
  explicit DERowList(QListWidget* list) : list_(list) { since_.start(); }
  ~DERowList() { Flush(); }
  DERowList(const DERowList&) = delete;
  DERowList& operator=(const DERowList&) = delete;

  void Add(const QString& row) {
    pending_.append(row);
    if (pending_.size() >= 100 || since_.elapsed() >= 30) Flush();
  }
  void Flush() {
    if (list_ && progress_) delete list_->takeItem(list_->count() - 1);
    progress_ = false;
    if (list_ && !pending_.isEmpty()) list_->addItems(pending_);
    pending_.clear();
    since_.restart();
  }
  // The rows so far and `line` after them (in place of an earlier progress line).
  void ShowProgress(const QString& line) {
    if (!list_) return;
    if (!pending_.isEmpty()) Flush();
    if (progress_ && list_->count() > 0) {
      list_->item(list_->count() - 1)->setText(line);
    } else {
      list_->addItem(line);
      progress_ = true;
    }
    list_->scrollToBottom();
  }

 private:
  QPointer<QListWidget> list_;
  QStringList pending_;
  bool progress_ = false;
  QElapsedTimer since_;
};

}  // namespace kv
