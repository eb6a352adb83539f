// Reading what a list box shows, line by line.
#pragma once

#include <QListWidget>
#include <QStringList>
#include <QApplication>
#include <QScrollBar>

namespace kv::testing_support {

inline QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The lines of `list` wider than its viewport (as its delegate lays them out), after the list's layout
// has settled; empty when every line is shown whole without scrolling.
inline QStringList ListLinesCut(QListWidget* list) {
  QApplication::processEvents();
  list->doItemsLayout();
  QStringList cut;
  for (int i = 0; i < list->count(); ++i)
    if (list->sizeHintForIndex(list->model()->index(i, 0)).width() > list->viewport()->width())
      cut << list->item(i)->text();
  return cut;
}

}  // namespace kv::testing_support
