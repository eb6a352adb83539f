// The window "Operations with objects": the objects to check, the eight transformations to hand them
// to, and OK or Cancel for everything done while it was open.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>

#include "objects2d/operations/transformation_windows.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kObjectOperationsHelp = 4240;

// Whether "Operations with objects" offers the object of `key`.
bool OfferedForOperations(const QString& key);

class TForm168 : public QWidget {
 public:
  explicit TForm168(QWidget* parent = nullptr);

  void FormCreate();
  void FillOperationList();
  void Lb_ObjekteClick();
  void CheckLb_ObjekteClickCheck();
  void BitBtn1Click();
  void RunOperation(PlaneMap map);  // the eight button handlers and their menu items
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Beenden1Click();

  QToolButton* OperationButton(PlaneMap map) const { return buttons_[size_t(int(map) - 1)]; }
  QAction* OperationItem(PlaneMap map) const { return items_[size_t(int(map) - 1)]; }
  QStringList Keys() const;
  QList<int> CheckedRows() const;

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QListWidget* Lb_Ident = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QListWidget* CheckLb_Objekte = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetButtons(quint8 allowed);
  void AppendRow(const QString& key);

  QStringList savedKeyList_;
  std::array<QToolButton*, kPlaneMapCount> buttons_{};
  std::array<QAction*, kPlaneMapCount> items_{};
  bool settingChecks_ = false;
};

extern QPointer<TForm168> Form168;

}  // namespace kv
