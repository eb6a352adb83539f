/*
 * Builds the menu bar of the game windows and handles the events they have in common. GameWindow
 * passes its status text on before the base class handles the event, and hands on the keys that
 * HandleGameKey does not take.
 */
#include "tools/games/game_window.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"

namespace kv {

QMenuBar* MakeGameMenuBar(QWidget* form, int helpContext, const std::function<void()>& close) {
  auto* bar = new QMenuBar(form);
  bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* closing = bar->addAction(QStringLiteral("&Close"));
  closing->setObjectName(QStringLiteral("Beenden1"));
  // With `form` as context the connection ends with the window, so the lambdas here never use a
  // dead pointer. `close` is copied, as the caller's function object may be gone by then.
  QObject::connect(closing, &QAction::triggered, form, [close] { close(); });
  QMenu* print = bar->addMenu(QStringLiteral("&Print"));
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  QObject::connect(copy, &QAction::triggered, form, [form] { CopyFormImageToClipboard(form); });
  QAction* window = print->addAction(QStringLiteral("Print window"));
  window->setObjectName(QStringLiteral("Fensterausdrucken1"));
  QObject::connect(window, &QAction::triggered, form, [form] { PrintWindowCommand(form); });
  QAction* help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  QObject::connect(help, &QAction::triggered, form, [form, helpContext] { OpenHelpContext(helpContext, form); });
  SetFormHelpContext(form, helpContext);
  return bar;
}

bool HandleGameKey(QWidget* form, QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;
  // Repeats of a held Escape are taken but do not close, so one long press does not close several
  // windows in a row.
  if (!event->isAutoRepeat()) form->close();
  return true;
}

GameWindow::GameWindow(const WindowKey& window, const QString& caption, const QString& statusText, QWidget* parent)
    : QWidget(parent), statusText_(statusText) {
  setObjectName(window.ObjectName());
  setWindowTitle(caption);
}

bool GameWindow::event(QEvent* event) {
  // Repeated on each paint and activation, which brings the text back after another window has set
  // its own.
  if (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) SetStatusPanelText(statusText_);
  return QWidget::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleGameKey(this, event)) QWidget::keyPressEvent(event);
}

}  // namespace kv
