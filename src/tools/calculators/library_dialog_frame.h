// The frame of the formula library's dialogs: the menu bar with "&Cancel" and "&Help", the row of the
// confirming button and "&Cancel", and Escape closing the dialog.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/window_keys.h"
#include "platform/widget_declarations.h"

namespace kv {

class LibraryDialogFrame : public QWidget {
  Q_OBJECT

 public:
  LibraryDialogFrame(const WindowKey& window, const QString& title, QWidget* parent);

 protected:
  // The layout the dialog's controls go into, under the menu bar.
  QVBoxLayout* Root() const { return root_; }
  // The row under the controls: a stretch, `confirm` named `name` with `caption` running `click`, and
  // `cancel` (Btn_Fertig, "&Cancel"), which closes the dialog.
  void AddButtonRow(QPushButton*& confirm, const char* name, const QString& caption, QPushButton*& cancel,
                    std::function<void()> click);
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QVBoxLayout* root_;
};

}  // namespace kv
