// The rows of the layout run and of the example colours of the statistics and distribution windows.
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

// What a window's two rows hold of their own. Alike in all of them: the four layout items, the Col.ini
// section ("U" and the window's number), example entries solid from 1 and the display flags "ASL.G..".
struct StochasticsPresets {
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
void RegisterStochasticsPresets(const WindowKey& window, FormLookup current, StochasticsPresets rows);

}  // namespace kv
