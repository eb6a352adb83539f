// The dialog "Formula designation": the designation of the selected formula of the formula library.
#pragma once

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace kv {

class TForm127 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm127(QWidget* parent = nullptr);
  void FormCreate();
  void Btn_OkClick();

  QLineEdit* Ed_Text = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TForm127> Form127;

}  // namespace kv
