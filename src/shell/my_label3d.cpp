/*
 * Draws a caption in one to three offset passes and reports when the mouse leaves it. The setters
 * store state and call update(); the paintEvent that follows turns that state into text flags and
 * leaves the passes to DrawShadedText. Mouse moves and leave events meet in HandleMouseMove, where
 * captured_ remembers that the mouse is on the label.
 */
#include "shell/my_label3d.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

namespace {

constexpr TColor kGrayText = 8421504;

}  // namespace

TmyLabel3d::TmyLabel3d(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  // Without tracking, Qt sends moves only while a button is held, so plain hovering would not set
  // captured_.
  setMouseTracking(true);
}

void TmyLabel3d::SetAStyle3D(T3DEffect value) {
  if (value == style3D_) return;
  style3D_ = value;
  update();
}

void TmyLabel3d::SetAShadeRightBottom(TColor value) {
  if (value == shadeRightBottom_) return;
  shadeRightBottom_ = value;
  update();
}

void TmyLabel3d::SetAHShadeOffSet(int value) {
  if (value == hShadeOffset_) return;
  hShadeOffset_ = value;
  update();
}

void TmyLabel3d::SetAVShadeOffSet(int value) {
  if (value == vShadeOffset_) return;
  vShadeOffset_ = value;
  update();
}

void TmyLabel3d::SetAShadeLeftTop(TColor value) {
  if (shadeLTSet_ || value == shadeLeftTop_) return;
  shadeLeftTop_ = value;
  update();
}

void TmyLabel3d::SetAShadeLTSet(bool value) {
  // The test protects the kept colour: a second true would save white over it. With a shade of
  // 255, true keeps 255 and shows white, and false brings 255 back.
  if (value != shadeLTSet_) {
    shadeLTSet_ = value;
    if (value) {
      SavedShadeLeftTop = shadeLeftTop_;
      shadeLeftTop_ = clWhite;
    } else {
      shadeLeftTop_ = SavedShadeLeftTop;
    }
  }
  update();
}

void TmyLabel3d::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  update();
}

void TmyLabel3d::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  update();
}

void TmyLabel3d::SetShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  update();
}

void TmyLabel3d::NotifyMouseOut() {
  if (OnMouseOut) OnMouseOut(this);
}

void TmyLabel3d::HandleMouseMove(const QPoint& pos) {
  if (!captured_) captured_ = true;
  // The far edges count as inside: at width 100, x = 100 keeps the capture and x = 101 ends it.
  if (pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height()) {
    captured_ = false;
    NotifyMouseOut();
  }
}

void TmyLabel3d::DrawShadedText(QPainter& painter, const QRect& rect, int flags) const {
  const QString caption = text();
  painter.setFont(font());
  const bool recessed = style3D_ == Resit3d;
  const TColor first = recessed ? shadeRightBottom_ : shadeLeftTop_;
  const TColor second = recessed ? shadeLeftTop_ : shadeRightBottom_;
  // Each pass covers the one before, so the caption itself comes last. Recessed swaps the two
  // colours and keeps the offsets.
  if (style3D_ == Resit3d || style3D_ == Raised3d) {
    painter.setPen(ToQColor(second));
    painter.drawText(rect.translated(1, 1), flags, caption);
    painter.setPen(ToQColor(first));
    painter.drawText(rect.translated(-1, -1), flags, caption);
  } else if (style3D_ == Shadowed3d) {
    painter.setPen(ToQColor(second));
    painter.drawText(rect.translated(hShadeOffset_, vShadeOffset_), flags, caption);
  }
  painter.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText) : ToQColor(kGrayText));
  painter.drawText(rect, flags, caption);
}

void TmyLabel3d::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) painter.fillRect(rect(), ToQColor(color_));
  painter.setBrush(Qt::NoBrush);
  int flags =
      int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
  if (showAccelChar_) flags |= Qt::TextShowMnemonic;
  DrawShadedText(painter, rect(), flags);
}

void TmyLabel3d::mouseMoveEvent(QMouseEvent* event) {
  HandleMouseMove(event->position().toPoint());
  event->accept();
}

// Once a drag outside the label has cleared captured_, the leave event that follows raises no
// second OnMouseOut.
void TmyLabel3d::leaveEvent(QEvent* event) {
  // Without a held button Qt reports no move outside the label; leaving is that move.
  if (captured_) HandleMouseMove(QPoint(-1, -1));
  QLabel::leaveEvent(event);
}

// Hiding drops the capture without raising OnMouseOut.
void TmyLabel3d::hideEvent(QHideEvent* event) {
  captured_ = false;
  QLabel::hideEvent(event);
}

}  // namespace kv
