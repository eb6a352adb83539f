// The window "Gaussian algorithm" that shows the step record of the elimination and prints it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kv {

class TForm235 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm235(QWidget* parent = nullptr);
  ~TForm235() override;
  void FormCreate();

  void Drucken1Click();
  QAction* Item(const QString& name) const;
  // The rule of hyphens one character wider than the list box, in the window's bold font.
  QString RuleText() const;

  QGroupBox* GroupBox2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QList<QLabel*> ColumnLabels;  // "x1" to "x8"
  QPushButton* Btn_Fertig = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  NamedActions items_{this};
};

extern QPointer<TForm235> Form235;

inline constexpr quint8 kGaussPrintMode = 100;

}  // namespace kv
