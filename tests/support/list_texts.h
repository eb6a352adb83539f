// Reading what a list box shows, line by line.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace kv::testing_support {

inline QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

}  // namespace kv::testing_support
