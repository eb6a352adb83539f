// The rows of the layout run and of the example colours that a topic window registers with the graph window.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/window_keys.h"
#include "graph2d/example_presets.h"

namespace kv {

// What a window's two rows hold of their own. Both rows share the style section; every row has the four
// layout items "GraphLayout11" to "GraphLayout41" and example entries solid from 1.
struct GraphPresetRows {
  int position = 0;    // in the layout run
  QString iniSection;  // of Col.ini; empty: "U" and the window's number
  int section = 0;     // the window's entry of SectionStyles
  std::function<void(int layout, QObject* sender)> run;
  int reloadCount = 1;
  QList<QPair<QString, int>> fillKeys;
  std::function<void()> extraReload;
  std::array<QString, 4> presets;
  QStringList exampleItems;
  QString colours;  // of the examples, as "1 Blue, 2 Red"
  int solidTo = 1;
  QString flags = QStringLiteral("ASL.G..");
  std::function<void()> colourExtra;
};

// The window's row of the layout run.
LayoutWindowRow GraphLayoutRow(const WindowKey& window, FormLookup current, const GraphPresetRows& rows);
// The window's row of example colours.
ExampleColourRow GraphColourRow(const WindowKey& window, FormLookup current, const GraphPresetRows& rows);
// Registers the window's row of the layout run and its row of example colours.
void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows);

// The open window behind `variable`, for the rows' lookup.
template <class Form>
FormLookup OpenForm(QPointer<Form>& variable) {
  return [&variable]() -> QWidget* { return variable.data(); };
}

// A layout run that calls `example` of the open window with the layout item as the sender, whatever the layout.
template <class Form>
std::function<void(int layout, QObject* sender)> SenderExample(QPointer<Form>& variable,
                                                                void (Form::*example)(QObject*)) {
  return [&variable, example](int, QObject* sender) {
    if (variable) (variable.data()->*example)(sender);
  };
}

}  // namespace kv
