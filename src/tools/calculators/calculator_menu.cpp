/*
 * Builds the menu bar that offers a calculator window its print, help and close commands.
 */
#include "tools/calculators/calculator_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "core/window_picture.h"

namespace kv {

// Each connection names `window` as its context object, so Qt drops it together with the window
// and the captured pointer is not used afterwards. The window owns the bar; the returned pointer
// passes no ownership.
QMenuBar* AddCalculatorMenuBar(QWidget* window, QVBoxLayout* root, std::function<void()> help) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root->setMenuBar(bar);
  QMenu* print = bar->addMenu(QStringLiteral("&Print"));
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  QObject::connect(copy, &QAction::triggered, window, [window] { CopyFormImageToClipboard(window); });
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  QObject::connect(printWindow, &QAction::triggered, window, [window] { PrintWindowCommand(window); });
  QAction* helpItem = bar->addAction(QStringLiteral("&Help"));
  helpItem->setObjectName(QStringLiteral("Hilfe1"));
  // `help` must hold a function: calling an empty std::function throws std::bad_function_call.
  QObject::connect(helpItem, &QAction::triggered, window, [run = std::move(help)] { run(); });
  QAction* quit = bar->addAction(QStringLiteral("&Close"));
  quit->setObjectName(QStringLiteral("Beenden1"));
  QObject::connect(quit, &QAction::triggered, window, [window] { window->close(); });
  return bar;
}

}  // namespace kv
