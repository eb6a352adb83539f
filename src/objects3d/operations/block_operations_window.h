// "Operations with blocks": the blocks of the editor; the operation buttons open the transformation
// dialogs on every member of the selected block, always in place. Backup, OK and Cancel as in the
// objects window.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>

#include "objects3d/operations/selection_rules3d.h"

class QListWidget;
class QMenuBar;
class QPushButton;

namespace kv {

class TForm218 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm218(QWidget* parent = nullptr);
  void FormCreate();

  // The members of the selected block (the hidden list of the window).
  QStringList Members() const { return members_; }
  QPushButton* OperationButton(Operation3D op) const { return buttons_[size_t(op)]; }

  void ChLb_ObjekteClick();
  void Btn_VerschiebClick(Operation3D op);
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Hilfe1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QPushButton *Btn_Verschieb = nullptr, *Btn_PunktSpiegel = nullptr, *Btn_DrehStreck = nullptr, *Btn_Drehung = nullptr,
              *Btn_Streck = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QStringList members_;
  std::array<QPushButton*, kOperationCount3D> buttons_{};
};

extern QPointer<TForm218> Form218;

}  // namespace kv
