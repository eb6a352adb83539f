// The named menu items of a window: each item carries its object name, so the window's handlers, its
// state code and the tests find it by that name.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

class NamedActions {
 public:
  explicit NamedActions(QWidget* owner) : owner_(owner) {}

  // A new item owned by the window and added to `container` (a menu or a menu bar; null adds it
  // nowhere). `run` (if set) runs when the item is triggered.
  QAction* Add(QWidget* container, const QString& name, const QString& caption, std::function<void()> run);
  // Files an item made elsewhere (a separator, say) under `name`.
  void Keep(const QString& name, QAction* item) { items_.insert(name, item); }
  // The item of that name, or null. A name added twice names the later item.
  QAction* Find(const QString& name) const { return items_.value(name, nullptr); }
  QList<QAction*> All() const { return items_.values(); }

 private:
  QWidget* owner_;
  QHash<QString, QAction*> items_;
};

}  // namespace kv
