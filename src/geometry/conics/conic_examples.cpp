/*
 * Fills a conic window with ready-made inputs and starts its calculation or its graph, for both
 * the midpoint and the axis-parallel window. RunConicExample is the entry: numbers 1 to 6 run a
 * numerical example, and 7 to 12 wrap the same six examples in graph colours and extra check boxes
 * before drawing. Inputs sit in tables indexed by example number, and widgets are found by object
 * name, so tables and windows must agree on those names. The menu entries and the presets for
 * layouts and colours are supplied here too.
 */
#include "geometry/conics/conic_examples.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <initializer_list>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "graph2d/conic_curves.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// A field or a box of the window and what the example puts into it.
struct ConicExampleText {
  // The object name of a MaskEdit in the window; a name the window lacks is passed over.
  const char* field;
  // Numbers are written with a point here, and SetTexts swaps in the separator in use.
  const char* text;
};
struct ConicExampleBox {
  const char* box;
  bool checked;
};

// An initializer_list does not own its elements and copying one does not copy them, so rows of
// this type belong in static tables like those below; a copy of a temporary row would point at
// dead storage.
struct NumericalExample {
  int sheet;
  int orientation;  // 0: the page's own; 1, 2: Rb_Parab1 or Rb_Parab2 is checked
  const char* lineForm;  // the straight line's radio button, or null
  std::initializer_list<ConicExampleBox> boxes;
  std::initializer_list<ConicExampleText> texts;
};

// The window in axis-parallel position.
const NumericalExample kAxisParallelExamples[] = {
    {kHyperbolaExplicitSheet, 0, nullptr, {},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "0.5"}, {"Ed_C", "-1"}, {"Ed_D", "1"}, {"Ed_P1X", "5"}}},
    {kHyperbolaParametricSheet, 0, nullptr, {},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "3"}, {"Ed_C", "-1"}, {"Ed_D", "-1"}, {"Ed_P1X", "8"}}},
    {kEllipseExplicitSheet, 0, nullptr, {},
     {{"Ed_A", "4"}, {"Ed_B", "4"}, {"Ed_Zahl", "0.5"}, {"Ed_C", "1"}, {"Ed_D", "-1"}, {"Ed_P1X", "0.5"}}},
    {kEllipseParametricSheet, 0, nullptr, {},
     {{"Ed_A", "3"}, {"Ed_B", "5"}, {"Ed_Zahl", "0.5"}, {"Ed_C", "-0.5"}, {"Ed_D", "1"}, {"Ed_P1X", "1"}}},
    {kParabolaExplicitSheet, 0, nullptr, {},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "3"}, {"Ed_C", "-0.5"}, {"Ed_D", "1"}, {"Ed_P1X", "3"}}},
    {kParabolaParametricSheet, 2, nullptr, {},
     {{"Ed_A", "2"}, {"Ed_B", "3"}, {"Ed_Zahl", "-0.5"}, {"Ed_C", "-0.5"}, {"Ed_D", "-0.5"}, {"Ed_P1X", "-2"}}},
};
// These boxes apply to all six axis-parallel examples, whose own box lists are empty. They switch
// Chb_Werte and Chb_Ubereich off, which is why some graphical examples turn them on again
// afterwards.
const std::initializer_list<ConicExampleBox> kAxisParallelBoxes = {{"Chb_Sub", true},  {"Chb_Asypmptoten", true},
                                                       {"Chb_Norm", true}, {"Chb_Tang", true},
                                                       {"Chb_Werte", false}, {"Chb_Ubereich", false}};

// The midpoint window with a straight line (mode 0).
const NumericalExample kLineExamples[] = {
    {kHyperbolaExplicitSheet, 0, "Rb_Steigung", {},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "0.5"}, {"Ed_Ger_X", "-3"}, {"Ed_Ger_B", "4"}, {"Ed_P1X", "0"},
      {"Ed_P1Y", "0"}, {"Ed_P2X", "0"}, {"Ed_P2Y", "0"}}},
    {kHyperbolaParametricSheet, 0, "Rb_Steigung", {},
     {{"Ed_A", "8"}, {"Ed_B", "4"}, {"Ed_Zahl", "6"}, {"Ed_Ger_X", "1"}, {"Ed_Ger_B", "9"}, {"Ed_P1X", "0"},
      {"Ed_P1Y", "0"}, {"Ed_P2X", "0"}, {"Ed_P2Y", "0"}}},
    {kEllipseExplicitSheet, 0, "Rb_Zweipkt", {},
     {{"Ed_A", "6"}, {"Ed_B", "1"}, {"Ed_Zahl", "0.2"}, {"Ed_Ger_X", "0"}, {"Ed_Ger_B", "0"}, {"Ed_P1X", "-3"},
      {"Ed_P1Y", "1"}, {"Ed_P2X", "2"}, {"Ed_P2Y", "-1"}}},
    {kEllipseParametricSheet, 0, "Rb_Zweipkt", {},
     {{"Ed_A", "3"}, {"Ed_B", "5"}, {"Ed_Zahl", "0"}, {"Ed_Ger_X", "0"}, {"Ed_Ger_B", "0"}, {"Ed_P1X", "5"},
      {"Ed_P1Y", "5"}, {"Ed_P2X", "2"}, {"Ed_P2Y", "5"}}},
    {kParabolaExplicitSheet, 1, "Rb_Zweipkt", {},
     {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_Zahl", "1"}, {"Ed_Ger_X", "0"}, {"Ed_Ger_B", "0"}, {"Ed_P1X", "1"},
      {"Ed_P1Y", "1"}, {"Ed_P2X", "0.5"}, {"Ed_P2Y", "-1"}}},
    {kParabolaParametricSheet, 2, "Rb_Steigung", {},
     {{"Ed_A", "3"}, {"Ed_B", "2"}, {"Ed_Zahl", "0"}, {"Ed_Ger_X", "-1"}, {"Ed_Ger_B", "-2"}, {"Ed_P1X", "0"},
      {"Ed_P1Y", "0"}, {"Ed_P2X", "0"}, {"Ed_P2Y", "0"}}},
};
const std::initializer_list<ConicExampleBox> kLineBoxes = {
    {"Chb_Asypmptoten", true}, {"Chb_Gerade", true}, {"Chb_Werte", false}};

// The midpoint window at an analysis position (mode 1).
const NumericalExample kAnalysisExamples[] = {
    {kHyperbolaExplicitSheet, 0, nullptr, {{"Chb_Werte", false}, {"Chb_Ubereich", false}},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "0.5"}, {"Ed_P1X", "8"}}},
    {kHyperbolaParametricSheet, 0, nullptr, {{"Chb_Werte", true}, {"Chb_Ubereich", false}},
     {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Zahl", "6"}, {"Ed_P1X", "2"}}},
    {kEllipseExplicitSheet, 0, nullptr, {{"Chb_Werte", true}, {"Chb_Ubereich", true}},
     {{"Ed_A", "2"}, {"Ed_B", "3"}, {"Ed_Zahl", "0.1"}, {"Ed_P1X", "0.3"}}},
    {kEllipseParametricSheet, 0, nullptr, {{"Chb_Werte", true}, {"Chb_Ubereich", true}},
     {{"Ed_A", "8"}, {"Ed_B", "8"}, {"Ed_Zahl", "0"}, {"Ed_P1X", "4"}}},
    {kParabolaExplicitSheet, 1, nullptr, {{"Chb_Werte", true}, {"Chb_Ubereich", true}},
     {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_Zahl", "4"}, {"Ed_P1X", "2"}}},
    {kParabolaParametricSheet, 2, nullptr, {{"Chb_Werte", true}, {"Chb_Ubereich", true}},
     {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_Zahl", "0"}, {"Ed_P1X", "-1"}}},
};
// These are set before the example's own boxes, which add Chb_Werte and Chb_Ubereich.
const std::initializer_list<ConicExampleBox> kAnalysisBoxes = {
    {"Chb_Sub", true}, {"Chb_Asypmptoten", true}, {"Chb_Norm", true}, {"Chb_Tang", true}};
// The analysis examples give no values for these fields, so they are zeroed lest numbers from an
// earlier example or from typing stay behind.
const std::initializer_list<ConicExampleText> kAnalysisZeros = {
    {"Ed_Ger_X", "0"}, {"Ed_Ger_B", "0"}, {"Ed_P1Y", "0"}, {"Ed_P2X", "0"}, {"Ed_P2Y", "0"}};

// The boxes a graphical example sets before and after its numerical example (examples 7 to 12).
struct GraphicalBoxes {
  // The numerical example in between sets boxes itself, so a box it would overwrite belongs in the
  // second list. In axis-parallel example 8, for instance, kAxisParallelBoxes clears Chb_Werte and
  // the second list ticks it again before the graph is drawn.
  std::initializer_list<ConicExampleBox> before, after;
};
// Row 0 belongs to example 7, as in the table below.
const GraphicalBoxes kMidpointGraphical[] = {
    {{{"Chb_Werte", false}, {"Chb_Gerade", true}, {"Chb_PunktText", true}}, {}},
    {{{"Chb_Werte", true}, {"Chb_Gerade", true}, {"Chb_PunktText", true}}, {}},
    {{{"Chb_Gerade", true}, {"Chb_PunktText", true}}, {{"Chb_Werte", true}}},
    {{{"Chb_PunktText", true}, {"Chb_Gerade", true}}, {{"Chb_Werte", true}}},
    {{{"Chb_PunktText", true}, {"Chb_Gerade", true}}, {{"Chb_Werte", true}}},
    {{{"Chb_PunktText", true}, {"Chb_Gerade", true}}, {{"Chb_Werte", true}}},
};
const GraphicalBoxes kAxisParallelGraphical[] = {
    {{{"Chb_Werte", false}, {"Chb_PunktText", true}}, {}},
    {{{"Chb_PunktText", true}}, {{"Chb_Werte", true}, {"Chb_Ubereich", true}}},
    {{{"Chb_PunktText", true}}, {{"Chb_Werte", false}, {"Chb_Ubereich", false}}},
    {{{"Chb_PunktText", true}}, {{"Chb_Werte", true}, {"Chb_Ubereich", true}}},
    {{{"Chb_PunktText", true}}, {{"Chb_Werte", false}, {"Chb_Ubereich", false}}},
    {{{"Chb_PunktText", true}}, {{"Chb_Werte", true}, {"Chb_Ubereich", true}}},
};

// The cast gives null for a window that is not a TForm185, and such a window is then treated as
// the midpoint window.
bool AxisParallelWindow(const ConicWindowBase& window) { return qobject_cast<const TForm185*>(&window) != nullptr; }

MaskEdit* FieldOf(ConicWindowBase& window, const char* name) {
  return window.findChild<MaskEdit*>(QString::fromLatin1(name));
}

// Names without a field are dropped, so the list never contains null and may be shorter than the
// names given.
QList<MaskEdit*> FieldsOf(ConicWindowBase& window, std::initializer_list<const char*> names) {
  QList<MaskEdit*> fields;
  for (const char* name : names)
    if (MaskEdit* field = FieldOf(window, name)) fields << field;
  return fields;
}

void SetBoxes(ConicWindowBase& window, std::initializer_list<ConicExampleBox> boxes) {
  for (const ConicExampleBox& b : boxes)
    if (auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(b.box))) box->setChecked(b.checked);
}

// With a comma as separator, "0.5" is entered as "0,5". The swap happens at each run, so the
// tables need no version per separator.
void SetTexts(ConicWindowBase& window, std::initializer_list<ConicExampleText> texts) {
  for (const ConicExampleText& t : texts)
    if (MaskEdit* field = FieldOf(window, t.field))
      field->SetText(QString::fromLatin1(t.text).replace(QLatin1Char('.'), DecimalSeparatorChar()));
}

void ShowPage(ConicWindowBase& window, const NumericalExample& example) {
  // Signals are held back while the page changes and the handler is then called directly. It thus
  // runs once in either case, even when the page was already in front and no change signal would
  // have come.
  window.PageControl1->blockSignals(true);
  window.SetSheet(example.sheet);
  window.PageControl1->blockSignals(false);
  window.PageControl1Change();
  if (example.orientation > 0) {
    // In Qt setChecked does not emit clicked, so the click handler is called by hand. Orientation
    // 0 leaves the buttons as the page set them.
    window.Rb_Parab[size_t(example.orientation)]->setChecked(true);
    window.Rb_ParabClick();
  }
}

// The number must lie in 1 to 6, as it indexes the tables unchecked. Both callers see to that:
// RunConicExample tests it, and RunGraphical subtracts 6 from a number between 7 and 12.
void RunNumerical(ConicWindowBase& window, int number) {
  if (AxisParallelWindow(window)) {
    const NumericalExample& example = kAxisParallelExamples[number - 1];
    SetDecimalEditMasks(FieldsOf(window, {"Ed_A", "Ed_B", "Ed_Zahl"}), QStringLiteral("9999,999;1; "));
    SetDecimalEditMasks(FieldsOf(window, {"Ed_C", "Ed_D", "Ed_P1X"}), QStringLiteral("#9999,999;1; "));
    ShowPage(window, example);
    SetBoxes(window, kAxisParallelBoxes);
    // The texts go in after the page is shown, so nothing the page change does to the fields can
    // overwrite them; aligning comes last because it works on the final texts.
    SetTexts(window, example.texts);
    AlignMaskEditTexts(FieldsOf(window, {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_P1X", "Ed_Zahl"}));
  } else {
    SetDecimalEditMasks(FieldsOf(window, {"Ed_A", "Ed_B", "Ed_Zahl", "Ed_Ger_X", "Ed_Ger_B"}),
                        QStringLiteral("99999,999;1; "));
    // Ed_Ger_X and Ed_Ger_B appear in both calls and the later mask stays. It has to be the signed
    // one, since the line examples enter values such as -3 there.
    SetDecimalEditMasks(FieldsOf(window, {"Ed_Ger_X", "Ed_Ger_B", "Ed_P1X", "Ed_P1Y", "Ed_P2X", "Ed_P2Y"}),
                        QStringLiteral("#99999,999;1; "));
    // Index 0 selects the straight-line examples and 1 the analysis examples. For another index
    // the pointer stays null: the page of the matching line example is shown, but its texts and
    // boxes are not applied.
    const NumericalExample* example = nullptr;
    if (ConicSectionIndex == 0) example = &kLineExamples[number - 1];
    if (ConicSectionIndex == 1) example = &kAnalysisExamples[number - 1];
    ShowPage(window, example ? *example : kLineExamples[number - 1]);
    // The analysis examples carry a null lineForm, as no straight line takes part in them.
    if (example && example->lineForm)
      if (auto* form = window.findChild<QRadioButton*>(QString::fromLatin1(example->lineForm))) form->setChecked(true);
    if (ConicSectionIndex == 0) SetBoxes(window, kLineBoxes);
    if (ConicSectionIndex == 1) {
      SetBoxes(window, kAnalysisBoxes);
      SetTexts(window, kAnalysisZeros);
    }
    if (example) {
      // The example's own values come after the common ones and therefore win where both name the
      // same box or field.
      SetBoxes(window, example->boxes);
      SetTexts(window, example->texts);
    }
    AlignMaskEditTexts(FieldsOf(
        window, {"Ed_A", "Ed_B", "Ed_Zahl", "Ed_Ger_X", "Ed_Ger_B", "Ed_P1X", "Ed_P1Y", "Ed_P2X", "Ed_P2Y"}));
  }
  // The call is virtual, so each window runs its own calculation on the fields just filled.
  window.Btn_BerechnenClick();
  window.FocusButtonPanel();
}

void RunGraphical(ConicWindowBase& window, int number, QObject* sender) {
  // Example 7 is row 0 and example 12 row 5 of the table for this kind of window.
  const GraphicalBoxes& boxes =
      (AxisParallelWindow(window) ? kAxisParallelGraphical : kMidpointGraphical)[number - 7];
  ExampleRunning = 1;
  // The example's colours go in before the graph is drawn and the section's own styles return
  // after Btn_GraphClick, so the colours do not carry over to later graphs.
  SetExampleColours(sender);
  ShowGraphText = 1;
  SetBoxes(window, boxes.before);
  // Graphical example 9 reuses the inputs of numerical example 3, the explicit ellipse. The
  // calculation also runs here, although TForm185 calculates again in its graph step.
  RunNumerical(window, number - 6);
  SetBoxes(window, boxes.after);
  window.Btn_GraphClick(sender);
  RestoreSectionStyles();
}

// The loop in ConicLayoutRow copies exactly four names, so a change in their number has to be made
// there as well.
const char* const kLayoutItems[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"};

// The window is passed as a lookup function rather than a pointer, because it need not exist when
// the row is registered and may be closed and opened again later.
LayoutWindowRow ConicLayoutRow(int position, const char* windowClass, FormLookup current,
                               std::function<void(int, QObject*)> run) {
  LayoutWindowRow row;
  row.position = position;
  row.windowClass = QString::fromLatin1(windowClass);
  row.current = std::move(current);
  row.section = QStringLiteral("U104");
  row.sectionIndex = kConicEntry;
  for (size_t i = 0; i < 4; ++i) row.items[i] = QString::fromLatin1(kLayoutItems[i]);
  row.run = std::move(run);
  row.reloadCount = 3;
  // The presets contain characters beyond ASCII, such as the middle dot and the long dash, hence
  // fromUtf8 in place of the fromLatin1 used for the names.
  row.presets = {QString::fromUtf8("1 Black, 3 Blue · A.LT... · ax Blue"),
                 QString::fromUtf8("1 Red, 3 Red · ASLT... · ax Green · noval"),
                 QString::fromUtf8("1–3 Blue · A.LTG.. · ax Blue · eq"),
                 QString::fromUtf8("2 Green, 3 Blue · ASLT..I · ax Black")};
  return row;
}

}  // namespace

QList<ConicExampleItem> ConicExampleItems(bool axisParallel) {
  // The digits in these names are not example numbers: in this window "Beispiel9" is example 5, in
  // the other it is example 9. The position in the list decides, so inserting or reordering
  // entries changes which example a menu item starts.
  const char* const midpointNames[] = {"Beispiell11", "Beispiel31", "Beispiel21", "Beispiel41",
                                       "Beispiel9",   "Beispiel10", "Beispiel11", "Beispiel12",
                                       "Beispiel13",  "Beispiel14", "Beispiel15", "Beispiel16"};
  const char* const axisParallelNames[] = {
      "Beispiel1", "Beispiel2", "Beispiel3", "Beispiel4", "Beispiel5", "Beispiel6", "Beispiel7", "Beispiel8",
      "Beispiel9", "Beispiel10", "BeispielParabelinMittelpunktformgraphisch1",
      "BeispielParabelinParameterformgraphisch1"};
  const QString captions[] = {
      QStringLiteral("Example &1 Hyperbola numerically"),
      QStringLiteral("Example &2 Hyperbola in parametric form numerically"),
      QStringLiteral("Example &3 Ellipse numerically"),
      QStringLiteral("Example &4 Ellipse in parametric form numerically"),
      QStringLiteral("Example &5 Parabola numerically"),
      QStringLiteral("Example &6 Parabola in parametric form numerically"),
      QStringLiteral("Example &7 Hyperbola graphically"),
      QStringLiteral("Example &8 Hyperbola in parametric form graphically"),
      QStringLiteral("Example &9 Ellipse graphically"),
      QStringLiteral("Example &10 Ellipse in parametric form graphically"),
      QStringLiteral("Example &11 Parabola graphically"),
      QStringLiteral("Example &12 Parabola in parametric form graphically"),
  };
  QList<ConicExampleItem> items;
  // Both name lists and the captions must hold twelve entries in the same order, since one index
  // reads them all.
  for (int i = 0; i < 12; ++i)
    items.append({QString::fromLatin1(axisParallel ? axisParallelNames[i] : midpointNames[i]), captions[i]});
  return items;
}

// A number outside 1 to 12 does nothing. The sender matters to the graphical examples alone, which
// pick their colours by it and hand it to the graph step.
void RunConicExample(ConicWindowBase& window, int number, QObject* sender) {
  if (number >= 1 && number <= 6) RunNumerical(window, number);
  if (number >= 7 && number <= 12) RunGraphical(window, number, sender);
}

void RegisterConicExamplePresets() {
  // The handler tests Form104 because the window may be closed by then, and it ignores the layout
  // number it receives. Layouts in this window are shown on example 9, the ellipse; the
  // axis-parallel window below uses example 7, the hyperbola.
  RegisterLayoutWindow(ConicLayoutRow(32, kMidpointConicWindow.windowClass, [] { return Form104.data(); }, [](int, QObject* sender) {
    if (Form104) RunConicExample(*Form104, 9, sender);
  }));
  RegisterLayoutWindow(ConicLayoutRow(33, kAxisParallelConicWindow.windowClass, [] { return Form185.data(); }, [](int, QObject* sender) {
    if (Form185) RunConicExample(*Form185, 7, sender);
  }));

  ExampleColourRow colours;
  colours.windowClass = kMidpointConicWindow.ClassName();
  colours.current = [] { return Form104.data(); };
  // In the midpoint window these names are the graphical examples 7 to 12: "Beispiel11" stands at
  // position 7 of its name list and "Beispiel16" at position 12. The numerical ones draw nothing
  // and need no colours.
  for (int n = 11; n <= 16; ++n) colours.items << QStringLiteral("Beispiel%1").arg(n);
  colours.sectionIndex = kConicEntry;
  colours.colours = QStringLiteral("1 Blue, 2 Green, 3 Purple");
  colours.solidFrom = 1;
  colours.solidTo = 3;
  colours.flags = QStringLiteral("AS..G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
