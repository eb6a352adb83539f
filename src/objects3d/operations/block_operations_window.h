// "Operations with blocks": the blocks of the editor; the operation buttons open the transformation
// dialogs on every member of the selected block, always in place. Backup, OK and Cancel as in the
// objects window.
#pragma once

#include <QPointer>
#include <QStringList>

#include "objects3d/operations/operation_windows3d.h"

class QPushButton;

namespace kv {

class TForm218 : public SelectionWindow3D {
  Q_OBJECT

 public:
  explicit TForm218(QWidget* parent = nullptr);
  void FormCreate();

  // The members of the selected block (the hidden list of the window).
  QStringList Members() const { return members_; }

  void ChLb_ObjekteClick();
  void Btn_VerschiebClick(Operation3D op);

 private:
  QStringList members_;
};

extern QPointer<TForm218> Form218;

}  // namespace kv
