// The window "Gaussian algorithm" that shows the step record of the elimination and prints it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm235 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm235(QWidget* parent = nullptr);
  ~TForm235() override;
  void FormCreate();

  void Drucken1Click();
  // The rule of hyphens one character wider than the list box, in the window's bold font.
  QString RuleText() const;

  QGroupBox* GroupBox2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QList<QLabel*> ColumnLabels;  // "x1" to "x8"
  QPushButton* Btn_Fertig = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* headLead_ = nullptr;  // the room before the x1 heading
};

extern QPointer<TForm235> Form235;

inline constexpr quint8 kGaussPrintMode = 100;

}  // namespace kv
