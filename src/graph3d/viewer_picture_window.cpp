#include "graph3d/viewer_picture_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/canvas_helpers.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/screen_info.h"

namespace kv {

QPointer<TForm41> Form41;

TForm41::TForm41(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(kViewerPictureWindow.ObjectName());
  setWindowTitle(QStringLiteral("3D-Vector graphics"));
  resize(443, 292);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TForm41::~TForm41() {
  if (ScenePaintBox == &PaintBox1) ScenePaintBox = nullptr;
}

void TForm41::FormCreate() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(BackgroundColour[1]));
  setPalette(palette);
  setAutoFillBackground(false);
  backgroundPending_ = true;
  const QSize size = CurrentScreenSize();
  backgroundBitmap_ = QImage(size, QImage::Format_RGB32);
  GradientFill(backgroundBitmap_, BackgroundColour[1], BackgroundColour[2]);
  UpdatePaintBox();
}

void TForm41::UpdatePaintBox() {
  PaintBox1.Width = width();
  PaintBox1.Height = height();
}

void TForm41::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdatePaintBox();
  // The motion loop starts from the event loop once the window shows, never from a paint.
  if (Form42 && !MotionLoopStarted)
    QMetaObject::invokeMethod(
        Form42.data(),
        [] {
          if (Form42 && !MotionLoopStarted) Form42->BitBtn13Click(Form41.data());
          if (Form42 && ViewerObjectEditor().FirstPaint) ViewerObjectEditor().FirstPaint();
        },
        Qt::QueuedConnection);
}

void TForm41::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdatePaintBox();
  if (Form42 && MotionLoopStarted) Form42->DrawingWindowResized();
}

void TForm41::closeEvent(QCloseEvent* event) {
  // Closed by the window manager, the drawing window takes the whole viewer with it.
  if (Form42) {
    event->ignore();
    Form42->BitBtn14Click();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm41::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage* picture = Form42 ? &Form42->ViewerPicture : nullptr;
  if (picture && !picture->isNull() && MotionLoopStarted) {
    painter.drawImage(0, 0, *picture);
  } else {
    painter.drawImage(0, 0, backgroundBitmap_);
  }
  backgroundPending_ = false;
}

}  // namespace kv
