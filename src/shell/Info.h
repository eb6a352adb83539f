// The about box "Information": the product name and version.
#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/widget_declarations.h"

namespace kv {

class TfoInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfoInfo(QWidget* parent = nullptr);

  void FormCreate();
  void FormPaint();

  QFrame* Panel1;
  QFrame* Panel4;
  QLabel* lblApp;
  QLabel* Label2;
  QPushButton* Btn_Berechnen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TfoInfo> foInfo;

}  // namespace kv
