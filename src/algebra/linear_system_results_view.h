// The dialog "Results linear set of equations": the unknowns computed by an equation window, with
// their print table.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"

class QAction;
class QFrame;
class QGroupBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kv {

class TForm16 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* parent = nullptr);
  void FormCreate();

  void Drucken1Click();
  void Hilfe1Click();
  QAction* Item(const QString& name) const;

  QGroupBox* GroupBox1 = nullptr;
  QListWidget* Lb_Varwerte = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QFrame* Pan_Oben = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* Drucken2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  NamedActions items_{this};
};

extern QPointer<TForm16> Form16;

// The equation windows' way to the dialog: created once, list filled, shown modally.
void ShowEquationResults(const QStringList& lines);

// The print mode of the dialog's table.
inline constexpr quint8 kEquationPrintMode = 87;

}  // namespace kv
