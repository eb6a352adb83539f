// Column brackets, bold labels and the details windows' boxes and foot panel of the space windows.
#pragma once

#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

// One of the tall brackets around a column vector: straight with short tips, or round.
class ColumnBracket final : public QWidget {
 public:
  enum class Shape : quint8 { Square, Round };
  ColumnBracket(Shape shape, bool left, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
  bool left_;
};

QLabel* NewBoldLabel(QWidget* parent, const QString& text, bool underline = false);
// A group box of a details window, its caption bold in navy.
QGroupBox* NewDetailsBox(QWidget* parent, const QString& name, const QString& caption);
// Pan_Unten of a details window, 55 pixels high, its close button at the right.
QFrame* NewDetailsFoot(QWidget* window, QPushButton* close);

}  // namespace kv
