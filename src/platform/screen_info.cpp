/*
 * Answers screen queries from a replaceable source held in one function-local static, and falls
 * back to Qt's primary screen whenever that source is empty.
 */
#include "platform/screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace kv {

namespace {

ScreenInfo PrimaryScreen() {
  ScreenInfo info;
  // Without a QGuiApplication there is no screen to ask, so the struct's defaults go back
  // unchanged, 1024 by 768 among them.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return info;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return info;
  info.width = screen->geometry().width();
  info.height = screen->geometry().height();
  info.bitsPerPixel = screen->depth();
  info.pixelsPerInch = qRound(screen->logicalDotsPerInch());
  info.devicePixelRatio = screen->devicePixelRatio();
  return info;
}

ScreenInfoSource& Source() {
  static ScreenInfoSource source;
  return source;
}

}  // namespace

ScreenInfo CurrentScreen() { return Source() ? Source()() : PrimaryScreen(); }

ScreenInfoSource SetScreenInfoSource(ScreenInfoSource source) {
  ScreenInfoSource old = Source();
  Source() = std::move(source);
  return old;
}

}  // namespace kv
