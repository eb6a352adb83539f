// The rows of a window's menu: each item's name and caption with the window's handler, in menu order.
#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <initializer_list>

namespace kv {

template <class Window>
struct MenuItemRow {
  const char* name = nullptr;  // none: a separator
  const char* caption = nullptr;
  void (Window::*run)() = nullptr;
  void (Window::*runWithSender)(QObject* sender) = nullptr;  // runs with its item as the sender
};

// How a frame adds an item that runs by itself and one that runs with itself as the sender.
struct MenuItemAdders {
  std::function<void(QMenu*, const QString&, const QString&, std::function<void()>)> plain;
  std::function<void(QMenu*, const QString&, const QString&, std::function<void(QObject*)>)> withSender;
};

template <class Window>
void AddMenuItemRows(QMenu* menu, Window* window, std::initializer_list<MenuItemRow<Window>> rows,
                     const MenuItemAdders& add) {
  for (const MenuItemRow<Window>& row : rows) {
    if (!row.name) {
      menu->addSeparator();
      continue;
    }
    const QString name = QString::fromLatin1(row.name);
    const QString caption = QString::fromUtf8(row.caption);
    if (row.runWithSender)
      add.withSender(menu, name, caption, [window, run = row.runWithSender](QObject* sender) { (window->*run)(sender); });
    else
      add.plain(menu, name, caption, [window, run = row.run] { (window->*run)(); });
  }
}

}  // namespace kv
