// The preset rows of the function plotting windows: their four layout items and their example colours.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "graph2d/graph_registries.h"  // FormLookup

class QObject;

namespace kv {

// The object names AddLayoutMenu gives the four layout items.
std::array<QString, 4> LayoutMenuItemNames();

// One window's values; both rows share the class, the open window and the style section, and the
// example colours are solid from entry 1 with the display flags "ASL.G..".
struct PlotPresetRow {
  int position = 0;  // the order in which the layout run goes through the windows
  QString section;   // the Col.ini section ("U115")
  int sectionIndex = 0;
  std::array<QString, 4> layoutItems = LayoutMenuItemNames();
  std::function<void(QObject* sender)> showcase;  // runs the example of the open window
  int reloadCount = 0;
  std::array<QString, 4> presets;
  QStringList exampleItems;
  QString colours;
  int solidTo = 0;
};

void RegisterPlotPresetRows(const QString& windowClass, FormLookup current, PlotPresetRow row);

}  // namespace kv
