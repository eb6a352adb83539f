// The window "Operations with blocks": the blocks of the construction to check, and the eight
// transformations that map all their objects at once.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "objects2d/model/object_snapshot.h"
#include "objects2d/operations/transformation_windows.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kBlockOperationsHelp = 11160;

class TForm219 : public QWidget {
 public:
  explicit TForm219(QWidget* parent = nullptr);

  void FormCreate();
  void ChLb_ObjekteClick();
  void Btn_VerschiebClick(PlaneMap map);  // the eight buttons
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Abbrechen1Click();

  QToolButton* OperationButton(PlaneMap map) const { return buttons_[size_t(int(map) - 1)]; }
  QStringList BlockRows() const;
  const ObjectStateCopy& Snapshot() const { return snapshot_; }

  QListWidget* ChLb_Objekte = nullptr;
  QListWidget* Lb_Pruef = nullptr;
  QListWidget* Lb_Ident = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CloseKeeping();
  QStringList CheckedBlocks() const;

  ObjectStateCopy snapshot_;
  std::array<QToolButton*, kPlaneMapCount> buttons_{};
  bool changed_ = false;  // an operation was applied
};

extern QPointer<TForm219> Form219;

}  // namespace kv
