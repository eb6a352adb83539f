// The rows that the analysis graph windows register with the graph window alike: their curve source, the
// "Graph - Layout" items and the colours of their graphical examples.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/install_once.h"
#include "core/topic_forms.h"
#include "core/types.h"
#include "core/window_keys.h"

namespace kv {

struct PaintCall;

// y of the curve at x for the term of the call; false where the curve is undefined.
using CurveValueAt = std::function<bool(const PaintCall& call, Extended x, Extended& y)>;
// A curve source that takes y and its undefined mark from `value` for each column.
void AddCurveValueSource(const QString& name, std::function<bool(const PaintCall&)> applies, CurveValueAt value);

// What differs between the windows: the layout row's place and Col.ini section, and the colours of
// the examples; the style section is the same for both rows.
struct ExampleLayoutRows {
  int position = 0;
  QString section;
  int sectionIndex = 0;
  int reloadCount = 0;
  std::array<QString, 4> presets;
  QStringList exampleItems;
  QString colours;
  int solidTo = 1;  // entries 1 to solidTo are made solid
};

// Registers the layout items "GraphLayout11" to "GraphLayout41", each running `example` of the open
// window, and the colour row of the example items with the display flags "ASL.G..".
void RegisterExampleLayoutRows(const QString& windowClass, FormLookup current,
                               std::function<void(QObject* sender)> example, ExampleLayoutRows rows);

template <class Form>
void RegisterExampleLayoutRows(const WindowKey& key, QPointer<Form>& variable, void (Form::*example)(QObject*),
                               ExampleLayoutRows rows) {
  RegisterExampleLayoutRows(
      key.ClassName(), [&variable] { return variable.data(); },
      [&variable, example](QObject* sender) {
        if (variable) (variable.data()->*example)(sender);
      },
      std::move(rows));
}

}  // namespace kv
