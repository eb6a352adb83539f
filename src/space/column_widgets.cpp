// The brackets, labels and group boxes of the space windows' value displays.
#include "space/column_widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kv {

ColumnBracket::ColumnBracket(Shape shape, bool left, QWidget* parent) : QWidget(parent), shape_(shape), left_(left) {
  setFixedWidth(10);
}

void ColumnBracket::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (shape_ == Shape::Round) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const int h = height() - 2, w = width() - 2;
    const QRectF arc = left_ ? QRectF(2, 1, 2 * w, h) : QRectF(-w, 1, 2 * w - 2, h);
    p.drawArc(arc, left_ ? 90 * 16 : -90 * 16, 180 * 16);
    return;
  }
  p.setPen(QPen(Qt::black, 2));
  const int x = left_ ? 3 : width() - 3, tip = left_ ? 4 : -4, h = height() - 2;
  p.drawLine(x, 1, x, h);
  p.drawLine(x, 1, x + tip, 1);
  p.drawLine(x, h, x + tip, h);
}

QLabel* NewBoldLabel(QWidget* parent, const QString& text, bool underline) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setBold(true);
  f.setUnderline(underline);
  label->setFont(f);
  return label;
}

QGroupBox* NewDetailsBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  box->setStyleSheet(QStringLiteral("QGroupBox { color: navy; font-weight: bold; }"));
  return box;
}

QFrame* NewDetailsFoot(QWidget* window, QPushButton* close) {
  auto* foot = new QFrame(window);
  foot->setObjectName(QStringLiteral("Pan_Unten"));
  foot->setFixedHeight(55);
  foot->setFocusPolicy(Qt::StrongFocus);
  auto* row = new QHBoxLayout(foot);
  row->addStretch(1);
  close->setParent(foot);
  row->addWidget(close);
  return foot;
}

}  // namespace kv
