#include "core/named_actions.h"

#include <QAction>
#include <QWidget>

namespace kv {

QAction* NamedActions::Add(QWidget* container, const QString& name, const QString& caption,
                           std::function<void()> run) {
  auto* item = new QAction(caption, owner_);
  item->setObjectName(name);
  if (run) QObject::connect(item, &QAction::triggered, owner_, [run = std::move(run)] { run(); });
  if (container) container->addAction(item);
  items_.insert(name, item);
  return item;
}

}  // namespace kv
