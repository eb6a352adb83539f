#include "core/window_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "platform/printer.h"

namespace kv {

namespace {

// Only X11 hands out the pixels of the screen, frames of the window manager included.
QImage ScreenPictureOfFrame(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  if (!window->isVisible() || window->isMinimized()) return {};
  QScreen* screen = window->screen();
  if (!screen) return {};
  const QRect frame = window->frameGeometry();
  const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (shot.isNull() || shot.size() != frame.size() * shot.devicePixelRatio()) return {};
  return shot.toImage();
}

}  // namespace

QSize FitPictureToPage(QSize picture, QSize page) {
  if (picture.isEmpty() || page.isEmpty()) return QSize(0, 0);
  const long double pw = picture.width();
  const long double ph = picture.height();
  const long double w = page.width();
  const long double h = page.height();
  if (w * ph <= h * pw) return QSize(page.width(), std::max(1, int(std::nearbyint(ph * w / pw))));
  return QSize(std::max(1, int(std::nearbyint(pw * h / ph))), page.height());
}

QImage FormPrintPicture(QWidget* form) {
  if (!form) return {};
  QWidget* window = form->window();
  QImage picture = ScreenPictureOfFrame(window);
  if (picture.isNull()) picture = window->grab().toImage();
  if (picture.isNull()) return {};
  return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

bool PrintFormImage(QWidget* form) {
  try {
    const QImage picture = FormPrintPicture(form);
    if (picture.isNull()) return false;
    QPrinter& printer = SharedPrinter();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QSize size = FitPictureToPage(picture.size(), QSize(printer.width(), printer.height()));
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return painter.end();
  } catch (...) {
    return false;
  }
}

void PrintWindowCommand(QWidget* form) {
  if (!form) return;
  if (!PrintFormImage(form)) ShowPlainMessage(QStringLiteral("The printer cannot be started."), MsgError);
}

bool CopyFormImageToClipboard(QWidget* form) {
  try {
    if (!form) return false;
    const QPixmap picture = form->window()->grab();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (picture.isNull() || !clipboard) return false;
    clipboard->setImage(picture.toImage());
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace kv
