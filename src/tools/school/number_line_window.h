// The window "Number line": three numbered tiles to drag into three boxes in ascending order.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

// A tile that the user drags with the mouse; the window decides what a move and a release mean.
class NumberTile : public QLabel {
  Q_OBJECT

 public:
  NumberTile(QWidget* parent, const QString& name, const QColor& colour);

 signals:
  void Pressed(QPoint at);
  void Moved(QPoint at);
  void Released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The picture of the number line with its arrow and the ticks 0, 5, 10 and 15.
class NumberLinePicture : public QWidget {
  Q_OBJECT

 public:
  explicit NumberLinePicture(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TForm352 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm352(QWidget* parent = nullptr);

  void FormCreate();
  void Button1Click();  // new task
  void Button2Click();  // tiles back

  NumberTile* Tile(int i) const { return tiles_[size_t(i)]; }
  QFrame* Box(int i) const { return boxes_[size_t(i)]; }
  std::array<int, 3> Numbers() const;
  QLabel* Label1 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:

 private:
  void Evaluate();
  std::array<NumberTile*, 3> tiles_{};
  std::array<QFrame*, 3> boxes_{};
  std::array<QPoint, 3> start_{};
  bool dragging_ = false;
  QPoint grab_;
};

extern QPointer<TForm352> Form352;

}  // namespace kv
