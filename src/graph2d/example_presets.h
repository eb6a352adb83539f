// The example presets the topic windows share: the four "Graph - Layout" items that show a window's
// showcase example in one of four display layouts, and the example colours its graphical examples draw
// in. The frame knows no window: each window's module registers its rows.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"
#include "graph2d/graph_registries.h"  // FormLookup

namespace kv {

// ---- Layout presets ------------------------------------------------------------------------------------

// One preset cell in the notation of the layout table, as "1 Red b, 2 Blue, 3–4 Green · ..LT.F. · ax Blue ·
// noval": the entries set (d dashed, b bold), the seven display flags (letter on, "." off, "-" kept), the
// axis colour, fill colours ("F35 Yellow"), and the run flags noval, val and eq.
struct LayoutPreset {
  struct Entry {
    int from = 0, to = 0;
    TColor colour = 0;
    bool dashed = false, bold = false;
  };
  QList<Entry> entries;
  QString flags = QStringLiteral("-------");  // KoordZeig, KoordSkal, KoordBeschr, TextZeig, RasterZeig, Koordvorn, Koordinnen
  std::optional<TColor> axisColour;
  QList<QPair<int, TColor>> fills;
  std::optional<bool> showScaleValues;
  bool equalScaling = false;
};

// Parses a cell; an unknown word, colour or flag gives nullopt and, in `error`, what was refused.
std::optional<LayoutPreset> ParseLayoutPreset(const QString& cell, QString* error = nullptr);
// The value of a colour name of the presets ("Red", "Fuchsia", ...).
std::optional<TColor> PresetColour(const QString& name);

// A window with the four layout items.
struct LayoutWindowRow {
  int position = 0;  // the order in which the run goes through the windows
  QString windowClass;
  FormLookup current;                    // the open window, or null
  QString section;                       // its Col.ini section ("U10")
  int sectionIndex = 0;                  // its entry in SectionStyles
  std::array<QString, 4> items;          // object names of the layout items 1 to 4
  std::function<void(int layout, QObject* sender)> run;  // the window's example for layout n
  int reloadCount = 0;                   // entries 1 to K are read back from Col.ini
  QList<QPair<QString, int>> fillKeys;   // Col.ini key and the fill colour it holds
  std::function<void()> extraReload;     // an extra step after the reload, or empty
  std::array<QString, 4> presets;        // the four cells
};
// Registers a row (replacing one of the same class).
void RegisterLayoutWindow(LayoutWindowRow row);
// The rows in their order.
QList<LayoutWindowRow> LayoutWindowRows();

// Applies a parsed preset to style section `sectionIndex` and the run flags.
void ApplyLayoutPreset(const LayoutPreset& preset, int sectionIndex);
// Reads the row's section back from Col.ini: a key that is missing or does not convert keeps its value.
void ReloadLayoutSection(const LayoutWindowRow& row);

// The layout run of a layout item: the preset of the open window whose item `sender` is, its example
// (the graph window opens modally), then every open window's section read back from Col.ini and the
// scaling put back. A sender that is no layout item applies no preset and runs no example.
void RunExamplePreset(QObject* sender);

// ---- Example colours -----------------------------------------------------------------------------------

struct ExampleColourRow {
  QString windowClass;
  FormLookup current;
  QStringList items;           // object names of the example items
  int sectionIndex = 0;
  QString colours;             // entries and colours, as "1 Blue, 2 Red"
  int solidFrom = 0, solidTo = -1;  // entries made solid and not bold
  QString flags;               // the seven display flags, as "ASL.G.."
  std::function<void()> extra;  // an extra step, or empty
};
void RegisterExampleColourRow(ExampleColourRow row);
QList<ExampleColourRow> ExampleColourRows();

// The example fill colours, set by every call of SetExampleColours: index and colour.
const QList<QPair<int, TColor>>& ExampleFillColours();

// Puts the example colours of the open window whose example item `sender` is into its style section
// (the axis colour black), and sets the example fill colours in every call.
void SetExampleColours(QObject* sender);

}  // namespace kv
