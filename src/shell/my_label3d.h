// A text label that draws its caption raised, recessed or with a drop shadow, and tells its owner when
// the mouse leaves it.
#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

#include "core/types.h"

namespace kv {

enum T3DEffect { Normal3d = 0, Resit3d = 1, Raised3d = 2, Shadowed3d = 3 };

class TmyLabel3d : public QLabel {
  Q_OBJECT

 public:
  explicit TmyLabel3d(QWidget* parent = nullptr);

  T3DEffect AStyle3D() const { return style3D_; }
  TColor AShadeRightBottom() const { return shadeRightBottom_; }
  TColor AShadeLeftTop() const { return shadeLeftTop_; }
  int AHShadeOffSet() const { return hShadeOffset_; }
  int AVShadeOffSet() const { return vShadeOffset_; }
  bool AShadeLTSet() const { return shadeLTSet_; }

  // A changed value is stored and repaints the label; an equal one does nothing.
  void SetAStyle3D(T3DEffect value);
  void SetAShadeRightBottom(TColor value);
  void SetAHShadeOffSet(int value);
  void SetAVShadeOffSet(int value);
  // Ignored while AShadeLTSet is true.
  void SetAShadeLeftTop(TColor value);
  // True holds the upper left shade at white and keeps its colour; false gives the kept colour back.
  // Repaints also when the value does not change.
  void SetAShadeLTSet(bool value);

  // Opaque labels fill their rectangle with Color() before the text; new labels are transparent.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);

  // Off: "&" is drawn as it stands instead of marking the accelerator character.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);

  // Raised when the mouse leaves the label, with the label as sender.
  std::function<void(QObject* sender)> OnMouseOut;
  void NotifyMouseOut();

  // What a mouse move at `pos` (label coordinates) does: the first move takes the capture, a move
  // outside the label (x < 0, y < 0, x > width, y > height) while it holds the capture releases it and
  // raises OnMouseOut.
  void HandleMouseMove(const QPoint& pos);
  bool MouseCaptured() const { return captured_; }

  // Draws the caption in `rect` with the text flags `flags` (Qt::AlignmentFlag and Qt::TextFlag bits).
  void DrawShadedText(QPainter& painter, const QRect& rect, int flags) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  T3DEffect style3D_ = Normal3d;
  TColor shadeRightBottom_ = 8421504;
  TColor shadeLeftTop_ = 16777215;
  int hShadeOffset_ = 5;
  int vShadeOffset_ = -5;
  bool shadeLTSet_ = false;
  TColor SavedShadeLeftTop = 16777215;
  bool transparent_ = true;
  TColor color_ = 15790320;  // the button face colour
  bool showAccelChar_ = true;
  bool captured_ = false;
};

}  // namespace kv
