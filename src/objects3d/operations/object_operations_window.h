// "Operations with objects": the free objects of the editor with a check mark each; the operation
// buttons open the transformation dialogs on the checked objects. The window keeps a backup from its
// opening: OK keeps every change and redraws, Cancel (button, menu or Esc) undoes them all.
#pragma once

#include <QPointer>
#include <QStringList>

#include "objects3d/operations/operation_windows3d.h"

class QPushButton;

namespace kv {

class TForm211 : public SelectionWindow3D {
  Q_OBJECT

 public:
  explicit TForm211(QWidget* parent = nullptr);
  void FormCreate();

  // The key of each row (the hidden list of the window).
  QStringList Keys() const { return keys_; }

  void BitBtn1Click();  // select all objects
  void Btn_VerschiebClick(Operation3D op);

  QPushButton* BitBtn1 = nullptr;

 private:
  void AddRow(const QString& key);
  QStringList CheckedKeys() const;
  void ApplyButtonRule();
  QStringList keys_;
};

extern QPointer<TForm211> Form211;

// Enables on each button the operations `allowed` names whose dialog is registered.
void SetOperationButtons3D(const std::array<QPushButton*, kOperationCount3D>& buttons,
                           const std::array<bool, kOperationCount3D>& allowed);
// Opens the dialog of the operation modally over `parent` (nothing when it is not registered).
void RunOperationDialog3D(Operation3D op);

}  // namespace kv
