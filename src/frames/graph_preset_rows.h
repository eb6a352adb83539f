// The rows of the layout run and of the example colours that a topic window registers with the graph window.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/window_keys.h"
#include "graph2d/example_presets.h"

namespace kv {

// What a window's two rows hold of their own. Filled alike for every window: the four layout items, the
// Col.ini section ("U" and the window's number), example entries solid from 1 and the display flags "ASL.G..".
struct GraphPresetRows {
  int position = 0;  // in the layout run
  int section = 0;   // the window's entry of SectionStyles
  std::function<void(int layout, QObject* sender)> run;
  int reloadCount = 1;
  QList<QPair<QString, int>> fillKeys;
  std::array<QString, 4> presets;
  QStringList exampleItems;
  QString colours;  // of the examples, as "1 Blue, 2 Red"
  int solidTo = 1;
};

// Registers the window's row of the layout run and its row of example colours.
void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows);

}  // namespace kv
