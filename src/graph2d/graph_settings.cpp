/*
 * Works out, from the topic windows, panels and demonstration active at the moment, what the
 * scaling dialogs show and where their choices go. Much of it is tables of rows, each pairing a
 * test with data or an action: a table is built once per dialog kind on first use, but its tests
 * run afresh at each query. View fields are converted to edges first and applied in a separate
 * step, so bad input leaves the shared view alone. The rest writes and resets stored settings,
 * changing ini keys and shared variables together. Line entries count from 1, fill entries from 0.
 */
#include "graph2d/graph_settings.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <cmath>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/message_box.h"

namespace kv {

// ---- Callers ---------------------------------------------------------------------------------------

namespace {

// Topic windows and the demonstration panels are both callers.
QWidget* CallerForm(const char* windowClass) {
  // The topic window is looked up first and wins if both lookups would succeed. Null means that
  // neither kind is open, and the callers of this function test for it.
  const QString cls = QString::fromLatin1(windowClass);
  if (QWidget* form = TopicForm(cls)) return form;
  return PanelForm(cls);
}

// The tables below go through these short forms, so a closed window makes a test false instead of
// leading to a null access. The two exported functions behind them are defined after this
// namespace.
bool OpenCaller(const char* cls) { return CallerOpen(cls); }
bool CheckedIn(const char* cls, const char* control) { return CallerChecked(cls, control); }
bool DemoIs(int n) { return CurrentDemonstrationIs(n); }
// Gives an empty string while no demonstration runs. The style section tables store this function
// itself as a row's name, because the section changes with the demonstration while the table is
// built only once.
QString RunningStyleSection() {
  const DemonstrationRecord* record = CurrentDemonstration();
  return record ? record->styleSection : QString();
}

// The page control's current page is `page`.
bool PageShown(const char* cls, const char* pageControl, const char* page) {
  // A closed window, a missing page control and a page control without pages each end in false.
  // The page is compared by its object name, so a changed tab title has no effect.
  QWidget* form = CallerForm(cls);
  auto* pages = form ? form->findChild<QTabWidget*>(QString::fromLatin1(pageControl)) : nullptr;
  return pages && pages->currentWidget() && pages->currentWidget()->objectName() == QLatin1String(page);
}

// Reads the fill box of Form2 itself, not that of a caller. Without Form2 or without the box the
// answer is false, which the cone and pyramid rules treat as unfilled.
bool GraphFillChecked() {
  auto* box = Form2 ? Form2->findChild<QAbstractButton*>(QStringLiteral("Chb_Fuell")) : nullptr;
  return box && box->isChecked();
}

}  // namespace

bool CallerOpen(const char* windowClass) { return CallerForm(windowClass) != nullptr; }

// A closed window or an unknown control name gives false, the same as an unchecked button. A
// negated test therefore says something only together with CallerOpen, as NoContour does it.
bool CallerChecked(const char* windowClass, const char* control) {
  QWidget* form = CallerForm(windowClass);
  auto* button = form ? form->findChild<QAbstractButton*>(QString::fromLatin1(control)) : nullptr;
  return button && button->isChecked();
}

// ---- Lines list ------------------------------------------------------------------------------------

namespace {

using LabelFn = std::function<QString(int, int)>;

// Slots count from 0, and a slot outside the list gives an empty text, which LineLabels leaves
// out. An empty name marks a slot without a label: with {"", "Polygon ", "Circles "} slot 0 has
// none and slot 1 reads "Polygon ". The list is captured by value because the function lives on in
// a static table.
LabelFn BySlot(QStringList names) {
  return [names](int slot, int) { return slot >= 0 && slot < names.size() ? names[slot] : QString(); };
}
// Ignores the slot completely, so even a negative or very high slot gets the text.
LabelFn EverySlot(QString text) {
  return [text](int, int) { return text; };
}

// The row order is the order of the labels when several rows apply. `linear` is fixed while the
// table is built; the windows and flags are read later, inside the lambdas.
QList<LineLabelRow> BuildLabelRows(bool linear) {
  QList<LineLabelRow> rows;
  // Takes both functions by value and moves them into the row, so a lambda written at the call is
  // not copied again.
  auto add = [&rows](std::function<bool()> applies, LabelFn label) {
    rows.append({std::move(applies), std::move(label)});
  };
  // The only numbering taken straight from the slot: slot 0 reads "Function f1(x)", slot 7
  // "Function f8(x)".
  add([] { return OpenCaller(kFunctionsWindow.windowClass); },
      [](int slot, int) { return QStringLiteral("Function f%1(x)").arg(slot + 1); });
  add([] { return OpenCaller(kTwoFunctionsWindow.windowClass); },
      BySlot({"Function f(x) ", "1st derivative of f(x) ", "2nd derivative of f(x) ", "Inverse function of f(x) ",
              "Curvature function of f(x) ", "f(-x) of f(x) ", "-f(-x) of f(x) ", "-f(x) of f(x) ",
              "f(f(x)) of f(x) ", "Function g(x) ", "1st derivative of g(x) ", "2nd derivative of g(x) ",
              "Inverse function of g(x) ", "Curvature function of g(x) ", "g(-x) of g(x) ", "-g(-x) of g(x) ",
              "-g(x) of g(x) ", "g(g(x)) of g(x) ", "f(x) + g(x) ", "f(x) - g(x) ", "f(x) * g(x) ",
              "f(x) / g(x) ", "Primitive F(x) of f(x) ", "Primitive G(x) of g(x) "}));
  add([] { return OpenCaller(kParametricPolarWindow.windowClass); }, BySlot({"Function f(k) ", "1st derivative of f(k) "}));
  add([] { return OpenCaller(kPiecewiseFunctionsWindow.windowClass); },
      BySlot({"Function f1(x) ", "Function f2(x) ", "Function f3(x) ", "Function f4(x) ", "Function f5(x) "}));
  // The radio buttons are read when the label is asked for, so switching them changes the text
  // without a new table. With neither checked the row gives no label.
  add([] { return OpenCaller(kCurveFamiliesWindow.windowClass); }, [](int, int) {
    if (CheckedIn(kCurveFamiliesWindow.windowClass, "RadioButton1")) return QStringLiteral("Curve family ");
    if (CheckedIn(kCurveFamiliesWindow.windowClass, "RadioButton2")) return QStringLiteral("Function ");
    return QString();
  });
  add([] { return OpenCaller(kDifferentiationWindow.windowClass); },
      BySlot({"Function ", "1st derivative ", "2nd derivative ", "3rd derivative ", "Poles "}));
  add([] { return OpenCaller(kPolynomialConditionsWindow.windowClass); }, BySlot({"Function ", "1st derivative ", "2nd derivative "}));
  add([] { return OpenCaller(kCorrelationWindow.windowClass); }, BySlot({"Connecting line "}));
  if (linear) {
    add([] { return (DemoIs(kDemoParabolaLine) || DemoIs(kDemoThreePointParabola)); }, BySlot({"Function 1 ", "Function 2 "}));
    // With a single curve chosen each slot carries its name. Only with Rb_Beide does the slot
    // decide: 0 is sine, 1 is cosine, anything else has no label.
    add([] { return DemoIs(kDemoSineCosineParameters); }, [](int slot, int) {
      if (CheckedIn(kSineCosinePanel.windowClass, "Rb_Sinus")) return QStringLiteral("Sine ");
      if (CheckedIn(kSineCosinePanel.windowClass, "Rb_CoSinus")) return QStringLiteral("Cosine ");
      if (CheckedIn(kSineCosinePanel.windowClass, "Rb_Beide")) return BySlot({"Sine ", "Cosine "})(slot, 0);
      return QString();
    });
    add([] { return DemoIs(kDemoCircleLinePoint); },
        BySlot({"1. circle ", "2. circle ", "Straight line ", "Point/Tangents ", "Radical axis "}));
  }
  // Slot 0 gets a number only when FunctionTermsHandedOver is set. Slot 1 is always "Function 2 ",
  // whatever that flag says.
  add([] { return DemoIs(kDemoIntegration) || OpenCaller(kIntegralsWindow.windowClass); }, [](int slot, int) {
    if (slot == 0) return FunctionTermsHandedOver ? QStringLiteral("Function 1 ") : QStringLiteral("Function ");
    return slot == 1 ? QStringLiteral("Function 2 ") : QString();
  });
  if (linear) {
    add([] { return DemoIs(kDemoBellCurve); }, BySlot({"Bell-shaped curve "}));
    add([] { return DemoIs(kDemoStarCurves); }, EverySlot("Star curve "));
    add([] { return DemoIs(kDemoCircleTangents); }, BySlot({"Circles ", "Tangents "}));
    add([] { return DemoIs(kDemoPolynomialsII); }, BySlot({"Function "}));
    add([] { return DemoIs(kDemoLogarithmicFunction); }, BySlot({"Logarithmic function "}));
  }
  add([] { return OpenCaller(kParabolaLineWindow.windowClass); }, BySlot({"Function 1 ", "Function 2 "}));
  add([] { return OpenCaller(kRationalFunctionsWindow.windowClass); },
      BySlot({"Function ", "1st derivative ", "2nd derivative ", "Asymptote ", "Pole line ", "f1(x) ", "f2(x) "}));
  add([] { return OpenCaller(kPolynomialFunctionsWindow.windowClass); },
      BySlot({"Polynomial 1 ", "Polynomial 2 ", "Product ", "Quotient ", "Remainder ", "Sum "}));
  add([] { return OpenCaller(kNewtonInterpolationWindow.windowClass); }, BySlot({"Function "}));
  add([] { return OpenCaller(kTangentNormalWindow.windowClass); }, BySlot({"Function ", "Tangent ", "Normal ", "1st derivative "}));
  add([] { return OpenCaller(kFourierSeriesWindow.windowClass); }, BySlot({"Function ", "Series "}));
  add([] { return OpenCaller(kSequencesWindow.windowClass) || OpenCaller(kSeriesWindow.windowClass); }, EverySlot("Points "));
  add([] { return OpenCaller(kUpperLowerSumsWindow.windowClass); }, BySlot({"Function ", "Upper sums ", "Lower sums "}));
  add([] { return OpenCaller(kZeroCalculationWindow.windowClass); }, EverySlot("Function "));
  add([] { return OpenCaller(kRightTriangleWindow.windowClass) || OpenCaller(kGeneralTriangleWindow.windowClass); },
      BySlot({"Triangle ", "Bisectors ", "Medians ", "Inscribed circle ", "Circumscribed circle ", "Altitudes ",
              "Perpendiculars ", "Excircles "}));
  // The polygon and the ellipse have separate tests on the same window, so with both graph flags
  // set slot 1 collects "Polygon " and "Ellipse ".
  add([] { return OpenCaller(kEllipsePolygonWindow.windowClass) && RegularPolygonGraph; }, BySlot({"", "Polygon ", "Circles "}));
  add([] { return OpenCaller(kEllipsePolygonWindow.windowClass) && EllipseGraph; }, EverySlot("Ellipse "));
  if (linear) {
    // One row covers the whole window here. Slot 1 has a text only while one of the two graph
    // flags is set; otherwise the empty name in the middle of the list drops it.
    add([] { return OpenCaller(kCircleSegmentSectorWindow.windowClass); }, [](int slot, int) {
      if (slot == 1 && (CircularSegmentGraph || CircularSectionGraph)) return QStringLiteral("Segment ");
      return BySlot({"Circle ", "", "Line segment "})(slot, 0);
    });
  } else {
    // In this dialog slot 1 has two rows of its own, so it can be called a segment or a section.
    // The third row keeps slot 1 empty so that it does not add a further label there.
    add([] { return OpenCaller(kCircleSegmentSectorWindow.windowClass) && CircularSegmentGraph; }, BySlot({"", "Segment "}));
    add([] { return OpenCaller(kCircleSegmentSectorWindow.windowClass) && CircularSectionGraph; }, BySlot({"", "Section "}));
    add([] { return OpenCaller(kCircleSegmentSectorWindow.windowClass); }, BySlot({"Circle ", "", "Line "}));
  }
  // Slot 0 takes the name of the checked shape. Slots 1 and 2 are the diagonals and stay
  // unlabelled until one of the two boxes below is checked.
  add([] { return OpenCaller(kQuadrilateralWindow.windowClass); }, [](int slot, int) {
    if (slot == 0) {
      if (CheckedIn(kQuadrilateralWindow.windowClass, "RG_Rechteck")) return QStringLiteral("Rectangle ");
      if (CheckedIn(kQuadrilateralWindow.windowClass, "RG_Parallel")) return QStringLiteral("Parallelogram ");
      if (CheckedIn(kQuadrilateralWindow.windowClass, "RG_Trapez")) return QStringLiteral("Trapezoid ");
      if (CheckedIn(kQuadrilateralWindow.windowClass, "RG_Drachen")) return QStringLiteral("Deltoid ");
      return QString();
    }
    // BySlot also handles the slots above 2 here, which come out empty.
    if (CheckedIn(kQuadrilateralWindow.windowClass, "Chb_Diag") || CheckedIn(kQuadrilateralWindow.windowClass, "Chb_Alles"))
      return BySlot({"", "Diagonal e ", "Diagonal f "})(slot, 0);
    return QString();
  });
  add([] { return OpenCaller(kCircleAnglesWindow.windowClass); }, EverySlot("Triangle "));
  // Steps back while the operations window is open, because that window has the next rule of this
  // kind and both would otherwise label the same slots.
  add([] { return OpenCaller(kAffineMapWindow.windowClass) && !OpenCaller(kAffineMapOperationsWindow.windowClass); }, [](int slot, int) {
    if (CheckedIn(kAffineMapWindow.windowClass, "Chb_Fuell") || CheckedIn(kAffineMapWindow.windowClass, "Chb_Kontur")) return QStringLiteral("Auxiliary line ");
    return BySlot({"Origin ", "Auxiliary line ", "Transf. object "})(slot, 0);
  });
  if (linear) add([] { return DemoIs(kDemoAffineMaps); }, EverySlot("Auxiliary line "));
  // The transformations are numbered by the row in the list, not by the slot. If slots 3 and 4
  // stand in rows 0 and 1, slot 5 in row 2 reads "Transformation 1". Slots 0 to 2 have no label.
  add([] { return OpenCaller(kAffineMapOperationsWindow.windowClass); }, [](int slot, int row) {
    if (CheckedIn(kAffineMapOperationsWindow.windowClass, "Chb_Fuell") || CheckedIn(kAffineMapOperationsWindow.windowClass, "Chb_Kontur"))
      return QStringLiteral("Auxiliary line ");
    if (slot == 3) return QStringLiteral("Origin ");
    if (slot == 4) return QStringLiteral("Auxiliary line ");
    return slot > 4 ? QStringLiteral("Transformation %1").arg(row - 1) : QString();
  });
  if (linear) {
    add([] { return DemoIs(kDemoCycloid); }, BySlot({"Circle ", "Curve "}));
    add([] { return (DemoIs(kDemoHypocycloid) || DemoIs(kDemoEpicycloid)); }, BySlot({"Circle 1", "Circle 2", "Curve "}));
  } else {
    add([] { return DemoIs(kDemoCycloid); }, BySlot({"Circle", "Curve "}));
    add([] { return DemoIs(kDemoHypocycloid); }, BySlot({"Circle 1", "Circle 2", "Curve "}));
  }
  // The number of a map depends on whether an auxiliary line takes a row of its own. Without
  // Chb_Linieobjekt it does, so row 2 is "Map 1"; with it row 1 is "Map 1".
  add([] { return OpenCaller(kPolygonsWindow.windowClass); }, [](int slot, int row) {
    const bool filled = CheckedIn(kPolygonsWindow.windowClass, "Chb_Fuell") || CheckedIn(kPolygonsWindow.windowClass, "Chb_Kontur");
    if (!CheckedIn(kPolygonsWindow.windowClass, "Chb_Linieobjekt")) {
      if (filled) return QStringLiteral("Auxiliary line ");
      if (slot == 0) return QStringLiteral("Origin ");
      if (slot == 1) return QStringLiteral("Auxiliary line ");
      return slot > 1 ? QStringLiteral("Map %1").arg(row - 1) : QString();
    }
    // A filled line object has no line labels at all. The "polygons" layout rule hides the whole
    // lines group in the same case, so the two conditions belong together.
    if (filled) return QString();
    if (slot == 0) return QStringLiteral("Origin ");
    return slot > 0 ? QStringLiteral("Map %1").arg(row) : QString();
  });
  if (linear) add([] { return DemoIs(kDemoMotions); }, BySlot({"", "Auxiliary line "}));
  // The demonstration alone is not enough: TopicGraphMode must be on as well. The layout, brush,
  // section and sample rows for these two demonstrations use the same pair of conditions.
  add([] { return TopicGraphMode && DemoIs(kDemoTriangleGraphically); },
      BySlot({"Triangle ", "Medians ", "Bisectors ", "Circles ", "Altitudes ", "Perpendiculars ", "Excircles "}));
  add([] { return TopicGraphMode && DemoIs(kDemoQuadrilateralGraphically); }, BySlot({"Quadrilateral ", "Diagonals "}));
  add([] { return ConeSectionGraph != 0; },
      BySlot({"Cone ", "Intersection line ", "Auxiliary lines ", "Ellipse ", "Segment ", "Hyperbola "}));
  add([] { return PyramidSectionGraph != 0; },
      BySlot({"Pyramid ", "Intersection line ", "Auxiliary lines ", "Intersection 1 ", "Intersection 2 "}));
  // In the linear dialog the row stands back while kDemoCircleTangents runs, since that
  // demonstration has its own row above with "Circles " and "Tangents ". The other dialog has no
  // such row and keeps these labels.
  add([linear] { return OpenCaller(kCircleLinePointWindow.windowClass) && !(linear && DemoIs(kDemoCircleTangents)); },
      BySlot({"1. Circle ", "2. Circle ", "Straight line ", "Point/Tangents ", "Radical axis "}));
  // The wording is chosen once, while the table is built, and each dialog keeps its own.
  add([] { return OpenCaller(kMidpointConicWindow.windowClass); },
      BySlot({linear ? "Conic section " : "Cone section ", "Straight line ", "Asymptotes "}));
  add([] { return OpenCaller(kAxisParallelConicWindow.windowClass); }, BySlot({"Cone section ", "Straight lines ", "Asymptotes "}));
  add([] { return OpenCaller(kPolynomialEquationWindow.windowClass); }, EverySlot("Function "));
  add([] { return OpenCaller(kEquationsWindow.windowClass); }, BySlot({"Complete equation ", "Left function ", "Right function "}));
  add([] { return OpenCaller(kCramerRuleWindow.windowClass); }, BySlot({"Straight line 1 ", "Straight line 2 "}));
  add([] { return OpenCaller(kFirstOrderWindow.windowClass); }, EverySlot("Solution curve "));
  add([] { return OpenCaller(kSecondOrderWindow.windowClass); }, BySlot({"Solution curve "}));
  add([] { return OpenCaller(kIntegrationMethodsWindow.windowClass); }, BySlot({"Function "}));
  add([] { return OpenCaller(kDirectionFieldWindow.windowClass); }, BySlot({"Solution curves "}));
  add([] { return OpenCaller(kEquationSystemWindow.windowClass); }, BySlot({"Solution curve 1 ", "Solution curve 2 ", "Solution curve 3 "}));
  add([] { return OpenCaller(kMeasuredValuesWindow.windowClass); }, EverySlot("Normal distribution "));
  if (linear) {
    // One joined test, so "Contour " comes once in the linear dialog even if several of these
    // windows are open.
    add([] {
      return OpenCaller(kBinomialWindow.windowClass) || OpenCaller(kPoissonWindow.windowClass) || OpenCaller(kHypergeometricWindow.windowClass) || CurrentDemonstrationHas(&DemonstrationRecord::distributionBars) || OpenCaller(kHypothesisTestWindow.windowClass);
    }, EverySlot("Contour "));
  } else {
    // As separate rows, two of these windows open together give "Contour " twice.
    add([] { return OpenCaller(kBinomialWindow.windowClass) || DemoIs(kDemoBinomialDistribution); }, EverySlot("Contour "));
    add([] { return OpenCaller(kPoissonWindow.windowClass) || DemoIs(kDemoPoissonDistribution); }, EverySlot("Contour "));
    add([] { return OpenCaller(kHypergeometricWindow.windowClass) || DemoIs(kDemoHypergeometricDistribution); }, EverySlot("Contour "));
    add([] { return OpenCaller(kHypothesisTestWindow.windowClass); }, EverySlot("Contour "));
  }
  add([] { return OpenCaller(kNormalDistributionWindow.windowClass); }, BySlot({"Density ", "Distribution "}));
  if (linear) add([] { return DemoIs(kDemoNormalDistribution); }, BySlot({"Normal distribution curve ", "Density function "}));
  add([] { return OpenCaller(kDistributionsWindow.windowClass); }, EverySlot(linear ? "Density " : "Distribution "));
  add([] { return OpenCaller(kRegressionWindow.windowClass); }, EverySlot("Function "));
  add([] { return OpenCaller(kDefinedPairsWindow.windowClass); }, BySlot({"Line ", "Arrow "}));
  return rows;
}

}  // namespace

// Both tables are built on the first call of any kind and live until the program ends, so the
// returned reference stays valid. Any value other than Linear selects the second table.
const QList<LineLabelRow>& LineLabelRows(ScalingDialog dialog) {
  static const QList<LineLabelRow> linear = BuildLabelRows(true);
  static const QList<LineLabelRow> nonLinear = BuildLabelRows(false);
  return dialog == ScalingDialog::Linear ? linear : nonLinear;
}

// Gathers the text of each row that applies, in table order, so a slot can carry several labels
// when several windows are open. An empty list means the slot has no label.
QStringList LineLabels(ScalingDialog dialog, int slot, int row) {
  QStringList labels;
  for (const LineLabelRow& r : LineLabelRows(dialog)) {
    if (!r.applies()) continue;
    const QString text = r.label(slot, row);
    // Lambdas return an empty text for a slot they do not know, and it must not turn into a blank
    // line.
    if (!text.isEmpty()) labels << text;
  }
  return labels;
}

// The position is the row number of the colour list, so a changed order changes which colour a
// picked row stores.
const std::array<TColor, 16>& LineListColours() {
  static const std::array<TColor, 16> colours = {clBlack, clNavy,  clGreen, clTeal, clMaroon, clPurple,
                                                 clOlive, clSilver, clGray,  clBlue, clLime,   clAqua,
                                                 clRed,   clFuchsia, clYellow, clWhite};
  return colours;
}

// Slots 0 to 23 belong to entries 1 to 24, and entry 0 is not touched. Slot 0 with row 9 puts
// clBlue into Colours[1]. The last accepted row is 14, clYellow. A slot or row out of range, such
// as -1 for no selection, leaves the style as it is.
void ApplyLineColour(TSectionStyle& style, int slot, int row) {
  if (slot < 0 || slot > 23 || row < 0 || row > 14) return;
  style.Colours[std::size_t(slot + 1)] = LineListColours()[std::size_t(row)];
}

// Rows 0 to 3 take their pen style from kLineTypeTable; row 4 is the bold solid line.
void ApplyLineType(TSectionStyle& style, int slot, int row) {
  if (slot < 0 || slot > 23 || row < 0 || row > 4) return;
  const auto entry = std::size_t(slot + 1);
  style.Styles[entry] = row < 4 ? kLineTypeTable[std::size_t(row)] : std::uint8_t(PenSolid);
  // Assigned in both directions, so going back from row 4 to one of the thin types also clears the
  // bold mark.
  style.Bold[entry] = row == 4;
}

// SlotNumbers holds the slot of each list row as text. A row outside the list, a text that is no
// whole number and a slot outside 0 to 23 all give nullopt, so a returned slot can be used as an
// index plus one in a TSectionStyle.
std::optional<int> SlotOfRow(int row) {
  if (row < 0 || row >= SlotNumbers.size()) return std::nullopt;
  bool ok = false;
  const int slot = SlotNumbers[row].trimmed().toInt(&ok);
  if (!ok || slot < 0 || slot > 23) return std::nullopt;
  return slot;
}

// ---- Layout ----------------------------------------------------------------------------------------

namespace {

// Clears only what is seen: both groups and the lists with their titles. The brush buttons,
// captions and entries keep their values, so a later rule that opens the brush group again finds
// them as they were.
void CloseAll(SettingsLayout& l) {
  l.linesGroup = l.brushGroup = false;
  l.objectTitle = l.colourList = l.colourTitle = l.typeList = l.typeTitle = false;
}
// The same without the brush group, for topics that have a fill but no lines to style.
void HideLines(SettingsLayout& l) {
  l.linesGroup = false;
  l.objectTitle = l.colourList = l.colourTitle = l.typeList = l.typeTitle = false;
}
// The titles come back with their lists.
void ShowLists(SettingsLayout& l) {
  // Takes back the line part of CloseAll. The brush group stays closed until ObjectBrush or
  // FillChoice opens it.
  l.linesGroup = l.objectTitle = l.colourList = l.colourTitle = l.typeList = l.typeTitle = true;
}
// A negative entry means: open the brush, but keep the entry set so far. The object brush blocks
// pass -1 and let their sub-rules choose the entry.
void ObjectBrush(SettingsLayout& l, int entry) {
  l.brushGroup = l.objectBrush = true;
  if (entry >= 0) l.objectEntry = entry;
}
void ObjectBrushAlone(SettingsLayout& l, int entry) {
  HideLines(l);
  ObjectBrush(l, entry);
}
// Closes only the group around the buttons. The flags of the single buttons stay set, and
// ObjectBrush or FillChoice can open the group again.
void NoBrush(SettingsLayout& l) { l.brushGroup = false; }
// The fill button with its list takes the place of the object button. `entry` is the fill entry of
// the first item: {"Origin", "Transf. object"} with 6 starts at entry 6, and FillChoiceRows gives
// 7 for the second item.
void FillChoice(SettingsLayout& l, QStringList items, int entry) {
  l.brushGroup = l.fillBrush = l.fillChoice = true;
  l.objectBrush = false;
  l.fillItems = std::move(items);
  l.fillEntry = entry;
}
// Numbered("Origin", "Map ", 2) gives "Origin", "Map 1", "Map 2". With a count of 0 or less only
// the first text remains.
QStringList Numbered(const QString& first, const QString& stem, int count) {
  QStringList items{first};
  for (int k = 1; k <= count; ++k) items << stem + IntegerText(k);
  return items;
}

// While the window is open exactly one of Contour and NoContour holds, and while it is closed
// neither does. NoContour needs the open test, because CheckedIn is false for a closed window too.
bool Contour(const char* cls) { return OpenCaller(cls) && CheckedIn(cls, "Chb_Linie"); }
bool NoContour(const char* cls) { return OpenCaller(cls) && !CheckedIn(cls, "Chb_Linie"); }
// False as well when the window is closed, so its negation is used only next to an OpenCaller
// test.
bool PairsChosen() {
  return CheckedIn(kDefinedPairsWindow.windowClass, "Rb_1") || CheckedIn(kDefinedPairsWindow.windowClass, "Rb_6") || CheckedIn(kDefinedPairsWindow.windowClass, "Rb_10");
}
// Either box counts as filled, since an outline also needs the brush.
bool FilledAny(const char* cls) { return CheckedIn(cls, "Chb_Fuell") || CheckedIn(cls, "Chb_Kontur"); }

// A figure's fill box decides between its brush and none.
void FilledOrNone(SettingsLayout& l, bool filled, int entry) {
  // Sets the entry but does not open the group; a rule must have called ObjectBrush before. For
  // the same reason a filled figure does not bring back a brush that another open figure has taken
  // away.
  if (filled) {
    l.objectEntry = entry;
  } else {
    NoBrush(l);
  }
}

// The sub-rules of the object brush block that both dialogs share, in the order of the block.
void FigureBrushes(SettingsLayout& l) {
  // The sub-rules run in turn without else, so with several figures open the last one that is
  // filled sets the entry.
  if (OpenCaller(kGeneralTriangleWindow.windowClass)) FilledOrNone(l, CheckedIn(kGeneralTriangleWindow.windowClass, "Chb_Color"), 0);
  if (ConeSectionGraph || PyramidSectionGraph) {
    if (GraphFillChecked()) {
      // The cone goes first: with both section graphs set the entry is 24.
      l.objectEntry = ConeSectionGraph ? 24 : 25;
    } else {
      NoBrush(l);
    }
  }
  if (OpenCaller(kRightTriangleWindow.windowClass)) FilledOrNone(l, CheckedIn(kRightTriangleWindow.windowClass, "Chb_Color"), 1);
}
void ShapeBrushes(SettingsLayout& l) {
  // The two shapes read different boxes of the same window, Chb_Color for the ellipse and
  // Chb_Fuell for the polygon.
  if (OpenCaller(kEllipsePolygonWindow.windowClass)) {
    if (CheckedIn(kEllipsePolygonWindow.windowClass, "Rb_Ellipse")) FilledOrNone(l, CheckedIn(kEllipsePolygonWindow.windowClass, "Chb_Color"), 2);
    if (CheckedIn(kEllipsePolygonWindow.windowClass, "Rb_N_Eck")) FilledOrNone(l, CheckedIn(kEllipsePolygonWindow.windowClass, "Chb_Fuell"), 3);
  }
  if (OpenCaller(kCircleSegmentSectorWindow.windowClass)) FilledOrNone(l, CheckedIn(kCircleSegmentSectorWindow.windowClass, "Chb_Color"), 4);
  if (OpenCaller(kQuadrilateralWindow.windowClass)) FilledOrNone(l, CheckedIn(kQuadrilateralWindow.windowClass, "Chb_Color"), 5);
  if (OpenCaller(kIntegrationMethodsWindow.windowClass)) l.objectEntry = 35;
  // Comes last, so an open circle angles window closes the brush group whatever the figures before
  // it decided.
  if (OpenCaller(kCircleAnglesWindow.windowClass)) NoBrush(l);
}
// Only chooses entries and leaves the groups alone. A later line overrides an earlier one: with
// the binomial and the regression window both open the entry ends at 30, not 27.
void DistributionBrushes(SettingsLayout& l) {
  if (OpenCaller(kDefinedPairsWindow.windowClass)) l.objectEntry = 31;
  if (OpenCaller(kBinomialWindow.windowClass) || DemoIs(kDemoBinomialDistribution)) l.objectEntry = 27;
  if (OpenCaller(kPoissonWindow.windowClass) || DemoIs(kDemoPoissonDistribution)) l.objectEntry = 28;
  if (OpenCaller(kHypergeometricWindow.windowClass) || DemoIs(kDemoHypergeometricDistribution)) l.objectEntry = 29;
  if (OpenCaller(kHypothesisTestWindow.windowClass)) {
    // The one topic here with two brushes at once: 33 on the object button and 34 on the fill
    // button, without a list of items.
    l.objectEntry = 33;
    l.fillEntry = 34;
    l.fillBrush = true;
  }
  if (OpenCaller(kRegressionWindow.windowClass)) l.objectEntry = 30;
  if (OpenCaller(kMeasuredValuesWindow.windowClass)) l.objectEntry = 26;
}

// The integrals rule of both dialogs.
LayoutRule IntegralsRule() {
  // Has to follow the close rule, which also matches an open integrals window. On TabSheet1 or in
  // the demonstration it opens the lists and the brush again; on the other pages the dialog stays
  // closed.
  return {"integrals",
          [] { return DemoIs(kDemoIntegration) || (OpenCaller(kIntegralsWindow.windowClass) && PageShown(kIntegralsWindow.windowClass, "PageControl1", "TabSheet1")); },
          [](SettingsLayout& l) {
            ShowLists(l);
            ObjectBrush(l, 46);
          }};
}

// The rules both dialogs share from "Fourier with Taylor" to demonstration 22; they name the points' brush
// button differently.
QList<LayoutRule> TopicBrushRules(const QString& pointsCaption) {
  // The caption is captured by value because the rules outlive this call in a static table. Each
  // rule whose test holds is applied, so the order in this list matters wherever two of them can
  // hold together.
  return {
      {"Fourier with Taylor", [] { return OpenCaller(kFourierSeriesWindow.windowClass) && OpenCaller(kTaylorSeriesWindow.windowClass); }, CloseAll},
      {"multi-coloured curve families", [] { return OpenCaller(kCurveFamiliesWindow.windowClass) && CheckedIn(kCurveFamiliesWindow.windowClass, "Chb_Farbig"); }, CloseAll},
      {"defined pairs", [] { return OpenCaller(kDefinedPairsWindow.windowClass); },
       [pointsCaption](SettingsLayout& l) {
         // Set even when none of the three buttons is checked. In that case the object brush
         // block, whose test includes it, opens the brush and uses this caption.
         l.objectCaption = pointsCaption;
         if (CheckedIn(kDefinedPairsWindow.windowClass, "Rb_1")) ObjectBrushAlone(l, 31);
         if (CheckedIn(kDefinedPairsWindow.windowClass, "Rb_6") || CheckedIn(kDefinedPairsWindow.windowClass, "Rb_10")) ObjectBrushAlone(l, 32);
       }},
      {"distributions without contour", [] { return NoContour(kBinomialWindow.windowClass) || NoContour(kPoissonWindow.windowClass) || NoContour(kHypergeometricWindow.windowClass); },
       [](SettingsLayout& l) {
         // Each window is tested again, because the rule runs as soon as one of the three lacks
         // its contour. If several do, the last one sets the entry.
         if (NoContour(kBinomialWindow.windowClass)) ObjectBrushAlone(l, 27);
         if (NoContour(kPoissonWindow.windowClass)) ObjectBrushAlone(l, 28);
         if (NoContour(kHypergeometricWindow.windowClass)) ObjectBrushAlone(l, 29);
       }},
      {"hypothesis test without contour", [] { return NoContour(kHypothesisTestWindow.windowClass); },
       [](SettingsLayout& l) {
         // Without a contour there is no line to style, so only the two brushes remain.
         ObjectBrushAlone(l, 33);
         l.fillBrush = true;
         l.fillEntry = 34;
       }},
      {"polygons", [] { return OpenCaller(kPolygonsWindow.windowClass); },
       [](SettingsLayout& l) {
         // A filled line object offers its fill colours only, which agrees with the empty labels
         // that the lines list gives for it.
         if (FilledAny(kPolygonsWindow.windowClass) && CheckedIn(kPolygonsWindow.windowClass, "Chb_Linieobjekt")) HideLines(l);
         if (!FilledAny(kPolygonsWindow.windowClass)) {
           NoBrush(l);
         } else {
           // The list has one item more than there are maps, "Origin" being the first. With three
           // maps the items belong to entries 19 to 22; FillChoiceRows ends at 23.
           FillChoice(l, Numbered("Origin", "Map ", PolygonMapCount), 19);
         }
       }},
      {"affine maps", [] { return OpenCaller(kAffineMapWindow.windowClass) && !OpenCaller(kAffineMapOperationsWindow.windowClass); },
       [](SettingsLayout& l) {
         // Both branches are calls without a value; the conditional serves as a short if. Unfilled
         // maps are drawn with lines alone and need no brush.
         FilledAny(kAffineMapWindow.windowClass) ? FillChoice(l, {"Origin", "Transf. object"}, 6) : NoBrush(l);
       }},
      {"operations with affine maps", [] { return OpenCaller(kAffineMapOperationsWindow.windowClass); },
       [](SettingsLayout& l) {
         // "Origin" is entry 8 and the transformed objects follow from 9 on; the matching row of
         // FillChoiceRows reaches to 18.
         FilledAny(kAffineMapOperationsWindow.windowClass) ? FillChoice(l, Numbered("Origin", "Transf. object ", AffineTransformCount), 8)
                               : NoBrush(l);
       }},
      {"demonstration 22", [] { return DemoIs(kDemoCycloid); }, [](SettingsLayout& l) { ObjectBrush(l, 38); }},
  };
}

// The filled triangle and quadrilateral drawn graphically.
QList<LayoutRule> FilledFigureRules() {
  // These rules act only while the fill box in the demonstration's panel is checked. Unchecked,
  // the layout from the earlier rules stays as it is.
  return {
      {"triangle graphically", [] { return TopicGraphMode && DemoIs(kDemoTriangleGraphically) && CheckedIn(kTrianglePanel.windowClass, "Chb_Fuell"); },
       [](SettingsLayout& l) { ObjectBrush(l, 36); }},
      {"quadrilateral graphically", [] { return TopicGraphMode && DemoIs(kDemoQuadrilateralGraphically) && CheckedIn(kQuadrilateralPanel.windowClass, "Chb_Fuell"); },
       [](SettingsLayout& l) { ObjectBrush(l, 37); }},
  };
}

// The last rules of both dialogs.
QList<LayoutRule> CurveAndSumRules() {
  // These come last so that they have the final word on the colour and type lists. The curve
  // family rule assigns in both directions: Chb_Farbig hides the colour list, and without it the
  // list is shown. Sequences and sums lose the line type list even if an earlier rule has shown
  // it.
  return {
      {"curve families", [] { return OpenCaller(kCurveFamiliesWindow.windowClass); },
       [](SettingsLayout& l) { l.colourList = l.colourTitle = !CheckedIn(kCurveFamiliesWindow.windowClass, "Chb_Farbig"); }},
      {"sequences and sums", [] { return OpenCaller(kSequencesWindow.windowClass) || OpenCaller(kUpperLowerSumsWindow.windowClass) || OpenCaller(kSeriesWindow.windowClass); },
       [](SettingsLayout& l) { l.typeList = l.typeTitle = false; }},
  };
}

// The first rule closes the dialog for topics without styles, and the rules after it open single
// parts again. Moving a rule in front of it would let the close undo that rule's work.
QList<LayoutRule> LinearRules() {
  QList<LayoutRule> rules = {
      {"close for the topics without styles",
       [] {
         // A running demonstration also closes the dialog unless its record sets linesInSettings.
         // The other dialog has no such condition.
         return OpenCaller(kIntegralsWindow.windowClass) || ConstructionWithAuxLines || ConstructionMode || OpenCaller(kMeasurementSeriesWindow.windowClass) ||
                OpenCaller(kHarmonicSynthesisWindow.windowClass) || OpenCaller(kTaylorSeriesWindow.windowClass) ||
                (DemonstrationRunning() && !CurrentDemonstrationHas(&DemonstrationRecord::linesInSettings));
       },
       CloseAll},
      IntegralsRule(),
      {"star curve", [] { return DemoIs(kDemoStarCurves); }, [](SettingsLayout& l) { l.typeList = l.typeTitle = false; }},
  };
  // Appends the rules one by one, not as a nested list, so they take part in the same order as
  // those above.
  rules << TopicBrushRules(QStringLiteral("Brush color points"));
  // Both demonstrations have an outer and an inner circle and differ only in where their pair of
  // entries starts: 39 and 40, or 41 and 42.
  rules.append({"demonstrations 23 and 24", [] { return (DemoIs(kDemoHypocycloid) || DemoIs(kDemoEpicycloid)); },
                [](SettingsLayout& l) { FillChoice(l, {"Outer circle", "Inner circle"}, DemoIs(kDemoHypocycloid) ? 39 : 41); }});
  rules << FilledFigureRules();
  rules << QList<LayoutRule>{
      {"demonstration 70", [] { return DemoIs(kDemoAffineMaps); },
       [](SettingsLayout& l) {
         // Brings the lists back in case the first rule has closed them for this demonstration.
         ShowLists(l);
         FillChoice(l, {"Origin", "Transf. object"}, 6);
       }},
      {"demonstration 69", [] { return DemoIs(kDemoMotions); },
       [](SettingsLayout& l) {
         // Opens the group and the colour list but does not mention the type list, which keeps the
         // state the earlier rules gave it.
         l.linesGroup = l.objectTitle = l.colourList = l.colourTitle = true;
         FillChoice(l, {"Origin", "Map "}, 19);
       }},
      {"object brush block",
       [] {
         // This test and the sub-rules below belong together. A window named only in a sub-rule
         // would not get its brush, because the block would not run for it; a window named only
         // here would get an open brush with whatever entry is set.
         return OpenCaller(kGeneralTriangleWindow.windowClass) || OpenCaller(kRightTriangleWindow.windowClass) || OpenCaller(kEllipsePolygonWindow.windowClass) || OpenCaller(kCircleSegmentSectorWindow.windowClass) || OpenCaller(kQuadrilateralWindow.windowClass) ||
                OpenCaller(kCircleAnglesWindow.windowClass) || (OpenCaller(kIntegrationMethodsWindow.windowClass) && !OpenCaller(kIntegralsWindow.windowClass)) || ConeSectionGraph ||
                PyramidSectionGraph || OpenCaller(kCircleLinePointWindow.windowClass) || OpenCaller(kDirectionFieldWindow.windowClass) || OpenCaller(kMeasuredValuesWindow.windowClass) ||
                Contour(kBinomialWindow.windowClass) || Contour(kPoissonWindow.windowClass) || Contour(kHypergeometricWindow.windowClass) || Contour(kHypothesisTestWindow.windowClass) ||
                (CurrentDemonstrationHas(&DemonstrationRecord::distributionBars) || DemoIs(kDemoNormalDistribution)) || OpenCaller(kRegressionWindow.windowClass) || (OpenCaller(kDefinedPairsWindow.windowClass) && !PairsChosen()) ||
                (OpenCaller(kCurveFamiliesWindow.windowClass) && CheckedIn(kCurveFamiliesWindow.windowClass, "RadioButton2"));
       },
       [](SettingsLayout& l) {
         // Opens the brush before anything else, since the sub-rules mostly choose an entry or
         // take the brush away and do not open it themselves.
         ObjectBrush(l, -1);
         DistributionBrushes(l);
         // The direction field is made of lines only: no brush, and the type list loses its title.
         if (OpenCaller(kDirectionFieldWindow.windowClass)) {
           l.typeTitle = false;
           NoBrush(l);
         }
         if (OpenCaller(kCircleLinePointWindow.windowClass)) {
           // Outside a demonstration this window has no brush. In its demonstration the panel's
           // Chb_Fuellen and the kind of figure decide.
           if (!DemonstrationRunning()) NoBrush(l);
           if (DemoIs(kDemoCircleLinePoint)) {
             if (!CheckedIn(kCircleLinePointPanel.windowClass, "Chb_Fuellen")) {
               NoBrush(l);
             } else if (CheckedIn(kCircleLinePointPanel.windowClass, "Rb_Kreis_Kreis")) {
               // The object button lies under the fill button there: only the fill choice is seen.
               FillChoice(l, {"1st circle", "2nd circle"}, 44);
               l.objectEntry = 43;
             } else {
               // Filled, but not the case of two circles: one brush on entry 44 is enough and no
               // list is needed.
               ObjectBrush(l, 44);
             }
           }
         }
         // Closes everything opened so far in this block. The lines for kDemoCircleTangents
         // further down open the lists and the brush with entry 45 again, so they must stay below
         // this one.
         if (OpenCaller(kCirclesTangentsPanel.windowClass)) CloseAll(l);
         FigureBrushes(l);
         // The bar and normal distribution demonstrations get their lists back here, after a
         // possible close by the first rule.
         if ((CurrentDemonstrationHas(&DemonstrationRecord::distributionBars) || DemoIs(kDemoNormalDistribution))) ShowLists(l);
         // The normal distribution is drawn as curves, so the brush opened at the start of the
         // block goes away again.
         if (DemoIs(kDemoNormalDistribution)) NoBrush(l);
         if (DemoIs(kDemoCircleTangents)) {
           ShowLists(l);
           ObjectBrush(l, 45);
         }
         // With RadioButton2 checked the window shows a single function, so its line can be styled
         // but there is nothing to fill.
         if (OpenCaller(kCurveFamiliesWindow.windowClass) && CheckedIn(kCurveFamiliesWindow.windowClass, "RadioButton2")) {
           ShowLists(l);
           NoBrush(l);
         }
         // Runs at the end and may close the brush once more, for example for an unfilled
         // quadrilateral.
         ShapeBrushes(l);
       }},
  };
  // Stays behind the block above, which may show the lists again for the curve families.
  rules << CurveAndSumRules();
  return rules;
}

// Follows the linear rules but knows fewer demonstrations: there are no rules for the star curve,
// for demonstration 24 or for 69 and 70. FillChoiceRows leaves out the same demonstrations for
// this dialog, so a rule added here needs its row there.
QList<LayoutRule> NonLinearRules() {
  QList<LayoutRule> rules = {
      {"close for the topics without styles",
       [] {
         // Tests only windows and construction modes; a running demonstration does not close this
         // dialog by itself.
         return OpenCaller(kIntegralsWindow.windowClass) || OpenCaller(kMeasurementSeriesWindow.windowClass) || OpenCaller(kHarmonicSynthesisWindow.windowClass) || OpenCaller(kTaylorSeriesWindow.windowClass) ||
                ConstructionWithAuxLines || ConstructionMode;
       },
       CloseAll},
      IntegralsRule(),
  };
  rules << TopicBrushRules(QStringLiteral("Brush color of points"));
  rules.append({"demonstration 23", [] { return DemoIs(kDemoHypocycloid); },
                [](SettingsLayout& l) { FillChoice(l, {"Outer circle", "Inner circle"}, 39); }});
  rules << FilledFigureRules();
  rules.append(
      {"object colour block",
       [] {
         // As in the linear dialog, a window needs its place in this test for its sub-rule below
         // to run at all.
         return OpenCaller(kGeneralTriangleWindow.windowClass) || OpenCaller(kRightTriangleWindow.windowClass) || OpenCaller(kEllipsePolygonWindow.windowClass) || OpenCaller(kCircleSegmentSectorWindow.windowClass) || OpenCaller(kQuadrilateralWindow.windowClass) ||
                OpenCaller(kCircleAnglesWindow.windowClass) || OpenCaller(kCircleLinePointWindow.windowClass) || OpenCaller(kDirectionFieldWindow.windowClass) || OpenCaller(kMeasuredValuesWindow.windowClass) || OpenCaller(kRegressionWindow.windowClass) ||
                (OpenCaller(kIntegrationMethodsWindow.windowClass) && !OpenCaller(kIntegralsWindow.windowClass)) || ConeSectionGraph || PyramidSectionGraph ||
                Contour(kBinomialWindow.windowClass) || Contour(kPoissonWindow.windowClass) || Contour(kHypothesisTestWindow.windowClass) || Contour(kHypergeometricWindow.windowClass) ||
                CurrentDemonstrationHas(&DemonstrationRecord::distributionBars) || (OpenCaller(kDefinedPairsWindow.windowClass) && !PairsChosen());
       },
       [](SettingsLayout& l) {
         ObjectBrush(l, -1);
         DistributionBrushes(l);
         // No exception for the demonstration here: an open circle, line and point window has no
         // brush in this dialog.
         if (OpenCaller(kCircleLinePointWindow.windowClass)) NoBrush(l);
         if (OpenCaller(kDirectionFieldWindow.windowClass)) {
           l.typeTitle = false;
           NoBrush(l);
         }
         FigureBrushes(l);
         ShapeBrushes(l);
       }});
  rules << CurveAndSumRules();
  return rules;
}

}  // namespace

// The rules hold only functions, so one static list per dialog serves for the whole run, whatever
// windows come and go.
const QList<LayoutRule>& LayoutRules(ScalingDialog dialog) {
  static const QList<LayoutRule> linear = LinearRules();
  static const QList<LayoutRule> nonLinear = NonLinearRules();
  return dialog == ScalingDialog::Linear ? linear : nonLinear;
}

// Starts from the default layout and lets each matching rule change it in turn, so a later rule
// overrides an earlier one. The tests take no layout: what one rule has changed cannot decide
// whether the next one runs.
SettingsLayout CallerLayout(ScalingDialog dialog) {
  SettingsLayout layout;
  for (const LayoutRule& rule : LayoutRules(dialog)) {
    if (rule.applies()) rule.apply(layout);
  }
  return layout;
}

// ---- Brush and fill colours ------------------------------------------------------------------------

namespace {

// Wraps a plain number as a function, because the entry field of a row is a function that a few
// topics need to work out on demand.
std::function<int()> FixedEntry(int e) {
  return [e] { return e; };
}

// Gives the fill entries that a colour picked with the object button goes to. The numbers have to
// agree with the objectEntry values of the layout rules, or the dialog would show one entry and
// change another.
QList<BrushTargetRow> BuildBrushRows(bool linear) {
  QList<BrushTargetRow> rows = {
      {[] { return TopicGraphMode && DemoIs(kDemoTriangleGraphically); }, FixedEntry(36)},
      {[] { return TopicGraphMode && DemoIs(kDemoQuadrilateralGraphically); }, FixedEntry(37)},
      {[] { return DemoIs(kDemoCycloid); }, FixedEntry(38)},
  };
  if (linear) {
    // Only the linear layout offers a brush for these two demonstrations, so only its table has
    // targets for them.
    rows.append({[] { return DemoIs(kDemoCircleTangents); }, FixedEntry(45)});
    rows.append({[] { return DemoIs(kDemoCircleLinePoint); }, FixedEntry(44)});
  }
  // The integrals row alone sets the third field, which ObjectBrushTargets passes on as
  // graphObject. Two rows choose their entry on demand: the ellipse and polygon window by
  // EllipseGraph (2 or 3), and the defined pairs by their radio buttons (32 for Rb_6 and Rb_10,
  // otherwise 31).
  rows.append({
      {[] { return DemoIs(kDemoIntegration) || OpenCaller(kIntegralsWindow.windowClass); }, FixedEntry(46), true},
      {[] { return OpenCaller(kGeneralTriangleWindow.windowClass); }, FixedEntry(0)},
      {[] { return OpenCaller(kRightTriangleWindow.windowClass); }, FixedEntry(1)},
      {[] { return OpenCaller(kEllipsePolygonWindow.windowClass); }, [] { return EllipseGraph ? 2 : 3; }},
      {[] { return OpenCaller(kCircleSegmentSectorWindow.windowClass); }, FixedEntry(4)},
      {[] { return OpenCaller(kQuadrilateralWindow.windowClass); }, FixedEntry(5)},
      {[] { return OpenCaller(kIntegrationMethodsWindow.windowClass); }, FixedEntry(35)},
      {[] { return ConeSectionGraph != 0; }, FixedEntry(24)},
      {[] { return PyramidSectionGraph != 0; }, FixedEntry(25)},
      {[] { return OpenCaller(kMeasuredValuesWindow.windowClass); }, FixedEntry(26)},
      {[] { return OpenCaller(kBinomialWindow.windowClass) || DemoIs(kDemoBinomialDistribution); }, FixedEntry(27)},
      {[] { return OpenCaller(kPoissonWindow.windowClass) || DemoIs(kDemoPoissonDistribution); }, FixedEntry(28)},
      {[] { return OpenCaller(kHypergeometricWindow.windowClass) || DemoIs(kDemoHypergeometricDistribution); }, FixedEntry(29)},
      {[] { return OpenCaller(kHypothesisTestWindow.windowClass); }, FixedEntry(33)},
      {[] { return OpenCaller(kRegressionWindow.windowClass); }, FixedEntry(30)},
      {[] { return OpenCaller(kDefinedPairsWindow.windowClass); },
       [] { return CheckedIn(kDefinedPairsWindow.windowClass, "Rb_6") || CheckedIn(kDefinedPairsWindow.windowClass, "Rb_10") ? 32 : 31; }},
  });
  return rows;
}

// Both ends are included: EntrySpan(19, 23) gives five entries. If `from` is above `to` the list
// is empty.
QList<int> EntrySpan(int from, int to) {
  QList<int> entries;
  for (int e = from; e <= to; ++e) entries << e;
  return entries;
}

}  // namespace

const QList<BrushTargetRow>& ObjectBrushRows(ScalingDialog dialog) {
  static const QList<BrushTargetRow> linear = BuildBrushRows(true);
  static const QList<BrushTargetRow> nonLinear = BuildBrushRows(false);
  return dialog == ScalingDialog::Linear ? linear : nonLinear;
}

// Collects the entry of each matching row, so with two such windows open the result holds two
// entries. An empty list means that the object button has no target now.
QList<int> ObjectBrushTargets(ScalingDialog dialog, bool* graphObject) {
  QList<int> entries;
  // The pointer may be null. Otherwise it is cleared first, so the caller gets a definite answer
  // even when no row applies.
  if (graphObject) *graphObject = false;
  for (const BrushTargetRow& row : ObjectBrushRows(dialog)) {
    if (!row.applies()) continue;
    entries << row.entry();
    if (row.graphObject && graphObject) *graphObject = true;
  }
  return entries;
}

// The place of an entry in a row is the place of its item in the dialog's list, which is why
// demonstration 47 has {44, 43}: "1st circle" is entry 44. The hypothesis test must stay the first
// row, because FillChoiceTargets recognises it by its index.
const QList<FillChoiceRow>& FillChoiceRows(ScalingDialog dialog) {
  static const QList<FillChoiceRow> linear = {
      {[] { return OpenCaller(kHypothesisTestWindow.windowClass); }, {34}},
      {[] { return OpenCaller(kPolygonsWindow.windowClass); }, EntrySpan(19, 23)},
      {[] { return DemoIs(kDemoMotions); }, {19, 24}},
      {[] { return (OpenCaller(kAffineMapWindow.windowClass) && !OpenCaller(kAffineMapOperationsWindow.windowClass)) || DemoIs(kDemoAffineMaps); }, {6, 7}},
      {[] { return DemoIs(kDemoHypocycloid); }, {39, 40}},
      {[] { return DemoIs(kDemoEpicycloid); }, {41, 42}},
      {[] { return DemoIs(kDemoCircleLinePoint); }, {44, 43}},
      {[] { return OpenCaller(kAffineMapOperationsWindow.windowClass); }, EntrySpan(8, 18)},
  };
  // Here too the hypothesis test has to come first. The remaining rows are those for which this
  // dialog's layout offers a fill choice.
  static const QList<FillChoiceRow> nonLinear = {
      {[] { return OpenCaller(kHypothesisTestWindow.windowClass); }, {34}},
      {[] { return OpenCaller(kPolygonsWindow.windowClass); }, EntrySpan(19, 23)},
      {[] { return OpenCaller(kAffineMapWindow.windowClass) && !OpenCaller(kAffineMapOperationsWindow.windowClass); }, {6, 7}},
      {[] { return DemoIs(kDemoHypocycloid); }, {39, 40}},
      {[] { return OpenCaller(kAffineMapOperationsWindow.windowClass); }, EntrySpan(8, 18)},
  };
  return dialog == ScalingDialog::Linear ? linear : nonLinear;
}

// `item` is the index in the fill list. With the polygons window open item 2 gives entry 21.
// Several matching rows each add their entry.
QList<int> FillChoiceTargets(ScalingDialog dialog, int item) {
  QList<int> entries;
  const QList<FillChoiceRow>& rows = FillChoiceRows(dialog);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (!rows[i].applies()) continue;
    // "Hypothesis test" has one fill panel and no choice.
    if (i == 0) {
      // The item is not looked at, so this target is found even with no item selected.
      entries << rows[i].entries.first();
      continue;
    }
    // An index of -1, or one beyond the row's entries, adds nothing. This also covers a list that
    // is longer than the entries the row has.
    if (item >= 0 && item < rows[i].entries.size()) entries << rows[i].entries[item];
  }
  return entries;
}

// ---- Col.ini ---------------------------------------------------------------------------------------

namespace {

// The name is turned into a QString once, while the table is built, and the returned function
// hands out that copy.
std::function<QString()> NameOf(const char* name) {
  const QString text = QString::fromLatin1(name);
  return [text] { return text; };
}
// Numbers the keys from 1 and the entries from `first`: FillSpan(6, 13) runs from Fill1 with entry
// 6 to Fill13 with entry 18. The second argument is a count, while EntrySpan takes the last entry.
QList<FillKey> FillSpan(int first, int count) {
  QList<FillKey> keys;
  for (int k = 1; k <= count; ++k) keys.append({QStringLiteral("Fill%1").arg(k), first + k - 1});
  return keys;
}
// A full style section: line entries, the axis flags and perhaps fill keys. All of it is written
// only when the settings are saved permanently.
StyleSectionRow StyleRow(const char* name, std::function<bool()> applies, int entries, bool innen,
                        QList<FillKey> fills = {}) {
  return {NameOf(name), std::move(applies), entries, true, innen, std::move(fills), false};
}
// A section that gets fill keys only. With `always` they are written even when the user does not
// save permanently.
StyleSectionRow FillsOnly(const char* name, std::function<bool()> applies, QList<FillKey> fills,
                          bool always) {
  return {NameOf(name), std::move(applies), 0, false, false, std::move(fills), always};
}
// The lambda keeps the pointer, not a copy of the text, so `cls` must live as long as the static
// tables. The windowClass constants do.
std::function<bool()> WhenOpen(const char* cls) {
  return [cls] { return OpenCaller(cls); };
}

// The topic rows both tables share, from "U1" to "U129"; `innen` tells each row's spelling.
QList<StyleSectionRow> TopicSectionRows(bool linear) {
  // Captured by the rows whose test differs between the dialogs. Demonstrations 69 and 70 count
  // for U96 and U99 only in the linear table.
  const bool lin = linear;
  // The number after the test is how many line entries are written, the flag after it the spelling
  // of one key. Rows with a plain true or false use the same spelling in both tables; rows with
  // `lin` differ between them.
  QList<StyleSectionRow> rows = {
      StyleRow("U1", WhenOpen(kFunctionsWindow.windowClass), 8, true),
      StyleRow("U10", WhenOpen(kTwoFunctionsWindow.windowClass), 24, true),
      StyleRow("U20", WhenOpen(kParametricPolarWindow.windowClass), 2, true),
      StyleRow("U117", WhenOpen(kPiecewiseFunctionsWindow.windowClass), 5, true),
      StyleRow("U25", WhenOpen(kCurveFamiliesWindow.windowClass), 1, true),
      StyleRow("UKD", WhenOpen(kDifferentiationWindow.windowClass), 5, lin),
      StyleRow("U297", WhenOpen(kPolynomialConditionsWindow.windowClass), 3, true),
      StyleRow("U304", WhenOpen(kCorrelationWindow.windowClass), 1, true),
      StyleRow("U80", WhenOpen(kParabolaLineWindow.windowClass), 2, lin),
      StyleRow("U22", WhenOpen(kRationalFunctionsWindow.windowClass), 7, lin),
      StyleRow("U87", WhenOpen(kPolynomialFunctionsWindow.windowClass), 6, lin),
      StyleRow("U86", WhenOpen(kNewtonInterpolationWindow.windowClass), 1, lin),
      StyleRow("U55", WhenOpen(kTangentNormalWindow.windowClass), 4, lin),
      StyleRow("U115", WhenOpen(kFourierSeriesWindow.windowClass), 2, lin),
      StyleRow("U240", WhenOpen(kTaylorSeriesWindow.windowClass), 1, lin),
      StyleRow("U241", WhenOpen(kHarmonicSynthesisWindow.windowClass), 1, lin),
      StyleRow("U124", WhenOpen(kSequencesWindow.windowClass), 1, lin),
      StyleRow("U222", WhenOpen(kSeriesWindow.windowClass), 1, lin),
      StyleRow("U32", WhenOpen(kUpperLowerSumsWindow.windowClass), 3, lin),
      StyleRow("U39", WhenOpen(kZeroCalculationWindow.windowClass), 1, lin),
      StyleRow("U69", WhenOpen(kGeneralTriangleWindow.windowClass), 8, lin, {{"Fill", 0}}),
      StyleRow("U68", WhenOpen(kRightTriangleWindow.windowClass), 8, lin, {{"Fill", 1}}),
      StyleRow("U70", WhenOpen(kEllipsePolygonWindow.windowClass), 3, lin, {{"Fill1", 2}, {"Fill2", 3}}),
      StyleRow("U76", WhenOpen(kCircleSegmentSectorWindow.windowClass), 3, lin, {{"Fill", 4}}),
      StyleRow("U74", WhenOpen(kQuadrilateralWindow.windowClass), 3, lin, {{"Fill", 5}}),
      StyleRow("U223", WhenOpen(kIntegrationMethodsWindow.windowClass), 1, lin, {{"Fill", 35}}),
      StyleRow("U224", WhenOpen(kDirectionFieldWindow.windowClass), 1, lin),
      StyleRow("U71", WhenOpen(kCircleAnglesWindow.windowClass), 1, lin),
      StyleRow("U99", [lin] { return OpenCaller(kAffineMapWindow.windowClass) || OpenCaller(kAffineMapOperationsWindow.windowClass) || (lin && DemoIs(kDemoAffineMaps)); }, 15, lin,
              FillSpan(6, 13)),
      StyleRow("U96", [lin] { return OpenCaller(kPolygonsWindow.windowClass) || (lin && DemoIs(kDemoMotions)); }, 6, lin, FillSpan(19, 5)),
      StyleRow("UD", [] { return TopicGraphMode && DemoIs(kDemoTriangleGraphically); }, 7, lin, {{"Fill", 36}}),
      StyleRow("UV", [] { return TopicGraphMode && DemoIs(kDemoQuadrilateralGraphically); }, 2, lin, {{"Fill", 37}}),
      StyleRow("UK", [] { return ConeSectionGraph != 0; }, 6, lin, {{"Fill", 24}}),
      StyleRow("UP", [] { return PyramidSectionGraph != 0; }, 5, lin, {{"Fill", 25}}),
      StyleRow("U97", WhenOpen(kCircleLinePointWindow.windowClass), 5, lin),
  };
  // Needs both the window and its panel. Fill1 is entry 43 and Fill2 entry 44, and they are
  // written only on a permanent save.
  if (linear) rows << FillsOnly("BF47", [] { return OpenCaller(kCircleLinePointWindow.windowClass) && OpenCaller(kCircleLinePointPanel.windowClass); }, FillSpan(43, 2), false);
  // The last three rows have no line entries, so only their axis flags and the axis colour are
  // stored. U220 and U129 name their two fill keys one by one; the entries follow each other there
  // too.
  rows << StyleRow("U104", [] { return OpenCaller(kMidpointConicWindow.windowClass) || OpenCaller(kAxisParallelConicWindow.windowClass); }, 3, lin)
       << StyleRow("U107", WhenOpen(kPolynomialEquationWindow.windowClass), 1, lin)
       << StyleRow("U108", WhenOpen(kIntegralsWindow.windowClass), 2, true, {{"Fill", 46}})
       << StyleRow("U75", WhenOpen(kEquationsWindow.windowClass), 3, lin) << StyleRow("U94", WhenOpen(kCramerRuleWindow.windowClass), 2, lin)
       << StyleRow("U116", WhenOpen(kFirstOrderWindow.windowClass), 1, lin) << StyleRow("U132", WhenOpen(kSecondOrderWindow.windowClass), 2, lin)
       << StyleRow("U133", WhenOpen(kEquationSystemWindow.windowClass), 3, lin) << StyleRow("U11", WhenOpen(kMeasuredValuesWindow.windowClass), 1, lin)
       << StyleRow("U26", [] { return OpenCaller(kBinomialWindow.windowClass) || DemoIs(kDemoBinomialDistribution); }, 1, lin, {{"Fill", 27}})
       << StyleRow("U28", [] { return OpenCaller(kPoissonWindow.windowClass) || DemoIs(kDemoPoissonDistribution); }, 1, lin, {{"Fill", 28}})
       << StyleRow("U29", [] { return OpenCaller(kHypergeometricWindow.windowClass) || DemoIs(kDemoHypergeometricDistribution); }, 1, lin, {{"Fill", 29}})
       << StyleRow("U220", WhenOpen(kHypothesisTestWindow.windowClass), 1, false, {{"Fill1", 33}, {"Fill2", 34}})
       << StyleRow("U30", [lin] { return OpenCaller(kNormalDistributionWindow.windowClass) || (lin && DemoIs(kDemoNormalDistribution)); }, 2, false)
       << StyleRow("U91", WhenOpen(kDistributionsWindow.windowClass), 1, false) << StyleRow("U37", WhenOpen(kRegressionWindow.windowClass), 1, false, {{"Fill", 30}})
       << StyleRow("U129", WhenOpen(kDefinedPairsWindow.windowClass), 2, false, {{"Fill1", 31}, {"Fill2", 32}})
       << StyleRow("OBO", [] { return ConstructionMode != 0; }, 0, false)
       << StyleRow("OBM", [] { return ConstructionWithAuxLines != 0; }, 0, false)
       << StyleRow("U179", WhenOpen(kMeasurementSeriesWindow.windowClass), 0, false);
  return rows;
}

// The demonstration rows come first, then the topic rows. A demonstration can match in both parts:
// the binomial one writes its own section, if it has one, and U26 as well.
QList<StyleSectionRow> LinearSectionRows() {
  QList<StyleSectionRow> rows;
  // The section name comes from the record of the running demonstration, so a single row serves
  // all of them. A record without a name is turned away by the test, since there would be no
  // section to write to.
  rows.append({RunningStyleSection,
               [] {
                 const DemonstrationRecord* record = CurrentDemonstration();
                 return record && !record->styleSection.isEmpty();
               },
               3, true, true, {}, false});
  // Fill colours of demonstrations stand in BF sections of their own and are written on each call,
  // whether or not the settings are saved permanently.
  rows << FillsOnly("BF22", [] { return DemoIs(kDemoCycloid); }, {{"Fill", 38}}, true)
       << FillsOnly("BF23", [] { return DemoIs(kDemoHypocycloid); }, FillSpan(39, 2), true)
       << FillsOnly("BF24", [] { return DemoIs(kDemoEpicycloid); }, FillSpan(41, 2), true)
       << FillsOnly("BF66", [] { return DemoIs(kDemoCircleTangents); }, {{"Fill", 45}}, true);
  rows << TopicSectionRows(true);
  return rows;
}

QList<StyleSectionRow> NonLinearSectionRows() {
  QList<StyleSectionRow> rows;
  // Here the record's nonLinearStyles decides, not whether it names a section.
  rows.append({RunningStyleSection,
               [] { return CurrentDemonstrationHas(&DemonstrationRecord::nonLinearStyles); }, 3, true, true, {},
               false});
  // Demonstrations 24 and 66 have no row, as this dialog offers no fill for them.
  rows << FillsOnly("BF22", [] { return DemoIs(kDemoCycloid); }, {{"Fill", 38}}, true)
       << FillsOnly("BF23", [] { return DemoIs(kDemoHypocycloid); }, FillSpan(39, 2), true);
  rows << TopicSectionRows(false);
  return rows;
}

}  // namespace

const QList<StyleSectionRow>& StyleSectionRows(ScalingDialog dialog) {
  static const QList<StyleSectionRow> linear = LinearSectionRows();
  static const QList<StyleSectionRow> nonLinear = NonLinearSectionRows();
  return dialog == ScalingDialog::Linear ? linear : nonLinear;
}

// Writes each section whose row applies now and returns their names together with whether the file
// was saved. Without permanent saving only the rows with fillsAlways write anything, and then only
// their fill keys.
StyleSectionsWritten WriteStyleSections(IniFile* ini, ScalingDialog dialog, const TSectionStyle& style,
                               const std::array<TColor, kFillColourCount>& fills, bool savePermanently) {
  QStringList written;
  // Batched so that the many single keys end in one save, whose result is known at the end.
  if (ini) ini->BeginBatch();
  for (const StyleSectionRow& row : StyleSectionRows(dialog)) {
    if (!row.applies()) continue;
    const bool styles = row.styled && savePermanently;
    const bool fillKeys = !row.fills.isEmpty() && (savePermanently || row.fillsAlways);
    // A row with nothing to write is left out here, so its name does not appear in the returned
    // list.
    if (!styles && !fillKeys) continue;
    const QString name = row.name();
    if (styles) {
      // Starts at 1 because the keys Color1, Style1 and Bold1 use the same number as the entry in
      // the style. Entry 0 is not stored.
      for (int i = 1; i <= row.entries; ++i) {
        const auto e = std::size_t(i);
        IniWriteStr(ini, name, QStringLiteral("Color%1").arg(i), QString::number(style.Colours[e]));
        // A style beyond PenDashDot gets no key, so an earlier Style value of this entry stays in
        // the file. Colour and bold are written all the same.
        if (style.Styles[e] <= PenDashDot)
          IniWriteStr(ini, name, QStringLiteral("Style%1").arg(i), QString::number(CodeFromPenStyle(style.Styles[e])));
        IniWriteBool(ini, name, QStringLiteral("Bold%1").arg(i), style.Bold[e]);
      }
      IniWriteBool(ini, name, "KoordZeig", style.KoordZeig);
      IniWriteBool(ini, name, "KoordSkal", style.KoordSkal);
      IniWriteBool(ini, name, "KoordBeschr", style.KoordBeschr);
      IniWriteBool(ini, name, "TextZeig", style.TextZeig);
      IniWriteBool(ini, name, "RasterZeig", style.RasterZeig);
      IniWriteBool(ini, name, "Koordvorn", style.Koordvorn);
      // The key has two spellings in the file, and the row says which one belongs to this section
      // in this dialog.
      IniWriteBool(ini, name, row.innenSpelling ? "KoordInnen" : "Koordinnen", style.Koordinnen);
      IniWriteStr(ini, name, "KoordCol", QString::number(style.KoordCol));
    }
    if (fillKeys) {
      // `fills` is indexed by the entry of the key, not by its place in the row: for U129 Fill1
      // takes entry 31 and Fill2 entry 32.
      for (const FillKey& fill : row.fills)
        IniWriteStr(ini, name, fill.key, QString::number(fills[std::size_t(fill.entry)]));
    }
    written << name;
  }
  // Without an ini file nothing can be saved and the result is false, though the names are still
  // returned.
  const bool saved = ini && ini->EndBatch();
  return {written, saved};
}

// ---- Samples ---------------------------------------------------------------------------------------

namespace {

// Image and entry numbers run side by side but may start apart: ImageRun(9, 8, 1) lets Image9 show
// line entry 8.
QList<QPair<QString, int>> ImageRun(int firstImage, int firstEntry, int count) {
  QList<QPair<QString, int>> images;
  for (int k = 0; k < count; ++k) images.append({QStringLiteral("Image%1").arg(firstImage + k), firstEntry + k});
  return images;
}
std::function<bool()> AlwaysTrue() {
  return [] { return true; };
}

// By class name in capitals: the class as registered and its redraw.
QMap<QString, QPair<QString, std::function<void()>>>& SampleRedraws() {
  // A static inside the function exists from the first call on, so a redraw can be registered
  // during start-up without regard to the order in which files are initialised. The second static
  // only makes EnrolTable run once, after the map exists.
  static QMap<QString, QPair<QString, std::function<void()>>> redraws;
  [[maybe_unused]] static const bool enrolled = EnrolTable(redraws);
  return redraws;
}

}  // namespace

// The key is in capitals, so the case of the class name does not matter. Registering a class again
// replaces its redraw, and an empty function removes it.
void RegisterSampleRedraw(const QString& windowClass, std::function<void()> redraw) {
  if (redraw) {
    SampleRedraws().insert(windowClass.toUpper(), {windowClass, std::move(redraw)});
  } else {
    SampleRedraws().remove(windowClass.toUpper());
  }
}

// Tells which picture labels of a window show which entries: the first list holds line entries,
// the second fill entries. A window may have several rows with different tests, and each one that
// applies is drawn.
const QList<SampleRow>& SampleRows() {
  static const QList<SampleRow> rows = [] {
    QList<SampleRow> r = {
        {kFunctionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 8), {}},
        {kTwoFunctionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 24), {}},
        {kParametricPolarWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 2), {}},
        {kPiecewiseFunctionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 5), {}},
        {kCurveFamiliesWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 1), {}},
        {kDifferentiationWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 5), {}},
        {kPolynomialConditionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 3), {}},
    };
    // Windows with one line sample, Image1 for entry 1.
    for (const char* cls : {kCorrelationWindow.windowClass, kNewtonInterpolationWindow.windowClass, kSequencesWindow.windowClass, kSeriesWindow.windowClass, kZeroCalculationWindow.windowClass, kCircleAnglesWindow.windowClass, kPolynomialEquationWindow.windowClass,
                            kFirstOrderWindow.windowClass, kSecondOrderWindow.windowClass})
      r.append({cls, AlwaysTrue(), ImageRun(1, 1, 1), {}});
    for (const char* cls : {kParabolaLineWindow.windowClass, kFourierSeriesWindow.windowClass, kIntegralsWindow.windowClass, kNormalDistributionWindow.windowClass}) r.append({cls, AlwaysTrue(), ImageRun(1, 1, 2), {}});
    r.append({kRationalFunctionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 7), {}});
    r.append({kPolynomialFunctionsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 6), {}});
    r.append({kTangentNormalWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 4), {}});
    r.append({kUpperLowerSumsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 1), {}});
    // Rb_Beide satisfies this test and the next one, so with it all three images are drawn: the
    // function, the upper and the lower sums.
    r.append({kUpperLowerSumsWindow.windowClass, [] { return CheckedIn(kUpperLowerSumsWindow.windowClass, "Rb_Oben") || CheckedIn(kUpperLowerSumsWindow.windowClass, "Rb_Beide"); },
              ImageRun(2, 2, 1), {}});
    r.append({kUpperLowerSumsWindow.windowClass, [] { return CheckedIn(kUpperLowerSumsWindow.windowClass, "Rb_Unten") || CheckedIn(kUpperLowerSumsWindow.windowClass, "Rb_Beide"); },
              ImageRun(3, 3, 1), {}});
    // Image8 is the fill sample here, so the eighth line moves on to Image9.
    r.append({kGeneralTriangleWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 7) + ImageRun(9, 8, 1), {{"Image8", 0}}});
    r.append({kRightTriangleWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 7) + ImageRun(9, 8, 1), {{"Image8", 1}}});
    // Ellipse and polygon have their own images in one window, and only those of the checked shape
    // are drawn.
    r.append({kEllipsePolygonWindow.windowClass, [] { return CheckedIn(kEllipsePolygonWindow.windowClass, "Rb_Ellipse"); }, ImageRun(1, 1, 1), {{"Image2", 2}}});
    r.append({kEllipsePolygonWindow.windowClass, [] { return CheckedIn(kEllipsePolygonWindow.windowClass, "Rb_N_Eck"); }, ImageRun(3, 2, 2), {{"Image5", 3}}});
    r.append({kCircleSegmentSectorWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 3), {{"Image4", 4}}});
    r.append({kQuadrilateralWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 3), {{"Image4", 5}}});
    r.append({kIntegrationMethodsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 1), {{"Image2", 35}}});
    // The same two images show line samples while the map is unfilled and fill samples, in the
    // next row, while it is filled. The tests exclude each other, so neither overwrites the other.
    r.append({kAffineMapWindow.windowClass, [] { return !OpenCaller(kAffineMapOperationsWindow.windowClass) && !FilledAny(kAffineMapWindow.windowClass); },
              {{"Image3", 1}, {"Image4", 3}}, {}});
    r.append({kAffineMapWindow.windowClass, [] { return !OpenCaller(kAffineMapOperationsWindow.windowClass) && FilledAny(kAffineMapWindow.windowClass); }, {}, {{"Image3", 6}, {"Image4", 7}}});
    r.append({kAffineMapOperationsWindow.windowClass, [] { return !FilledAny(kAffineMapOperationsWindow.windowClass); }, {{"Image1", 4}}, {}});
    r.append({kAffineMapOperationsWindow.windowClass, [] { return FilledAny(kAffineMapOperationsWindow.windowClass); }, {}, {{"Image1", 8}}});
    // Image11 to Image16 show entries 1 to 6, and Image2 shows entry 7.
    r.append({kTrianglePanel.windowClass, [] { return TopicGraphMode && DemoIs(kDemoTriangleGraphically); }, ImageRun(11, 1, 6) + ImageRun(2, 7, 1), {}});
    r.append({kQuadrilateralPanel.windowClass, [] { return TopicGraphMode && DemoIs(kDemoQuadrilateralGraphically); }, ImageRun(17, 1, 2), {}});
    // The image numbers follow no run here, so each pair is written out.
    r.append({kCircleLinePointWindow.windowClass, AlwaysTrue(), {{"Image6", 1}, {"Image9", 2}, {"Image10", 3}, {"Image11", 4}, {"Image1", 5}}, {}});
    for (const char* cls : {kMidpointConicWindow.windowClass, kAxisParallelConicWindow.windowClass, kEquationsWindow.windowClass, kEquationSystemWindow.windowClass}) r.append({cls, AlwaysTrue(), ImageRun(1, 1, 3), {}});
    r.append({kCramerRuleWindow.windowClass, AlwaysTrue(), ImageRun(7, 1, 2), {}});
    r.append({kMeasuredValuesWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 1), {{"Image2", 26}}});
    r.append({kBinomialWindow.windowClass, AlwaysTrue(), {{"Image2", 1}}, {{"Image1", 27}}});
    r.append({kPoissonWindow.windowClass, AlwaysTrue(), {{"Image2", 1}}, {{"Image1", 28}}});
    r.append({kHypergeometricWindow.windowClass, AlwaysTrue(), {{"Image2", 1}}, {{"Image1", 29}}});
    r.append({kHypothesisTestWindow.windowClass, AlwaysTrue(), {{"Image2", 1}}, {{"Image1", 33}, {"Image3", 34}}});
    // Six images that all show line entry 1; ImageRun would count the entries up as well.
    QList<QPair<QString, int>> densities;
    for (int k = 1; k <= 6; ++k) densities.append({QStringLiteral("Image%1").arg(k), 1});
    r.append({kDistributionsWindow.windowClass, AlwaysTrue(), densities, {}});
    r.append({kRegressionWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 1), {{"Image2", 30}}});
    r.append({kDefinedPairsWindow.windowClass, AlwaysTrue(), ImageRun(1, 1, 2), {{"Image3", 31}, {"Image4", 32}}});
    return r;
  }();
  return rows;
}

// Works in two passes: first the windows with a registered redraw of their own, then the table for
// the rest. The result names what was drawn, a class alone for the first pass and "class.image"
// for the second.
QStringList RedrawCallerSamples() {
  QStringList drawn;
  const auto redraws = SampleRedraws();  // a copy: a step may register
  for (const auto& [windowClass, redraw] : redraws) {
    // A redraw stays registered after its window has closed, so it must not run without one.
    if (!CallerForm(windowClass.toLatin1().constData())) continue;
    redraw();
    drawn << windowClass;
  }
  for (const SampleRow& row : SampleRows()) {
    QWidget* form = CallerForm(row.windowClass.toLatin1().constData());
    // A class with its own redraw is left out so that it is not drawn twice. The copy decides: a
    // class registered during the first pass is not in it, and its table rows are still drawn.
    if (!form || redraws.contains(row.windowClass.toUpper()) || !row.applies()) continue;
    for (const auto& [name, entry] : row.lines) {
      auto* image = form->findChild<QLabel*>(name);
      if (!image) continue;
      DrawLineStyleSwatch(image, entry);
      drawn << row.windowClass + "." + name;
    }
    for (const auto& [name, entry] : row.fills) {
      auto* image = form->findChild<QLabel*>(name);
      // The entry is checked before it is used as an index into FillColours; a missing label is
      // passed over in the same way.
      if (!image || entry < 0 || entry >= kFillColourCount) continue;
      QSize size = image->size();
      // A label that has no size yet would give an empty pixmap, on which nothing can be painted,
      // so a size of 50 by 16 stands in.
      if (size.isEmpty()) size = QSize(50, 16);
      QPixmap picture(size);
      picture.fill(ToQColor(FillColours[std::size_t(entry)]));
      image->setPixmap(picture);
      drawn << row.windowClass + "." + name;
    }
  }
  return drawn;
}

// ---- The view --------------------------------------------------------------------------------------

namespace {

// The numbers of the fields in order; the first that is none ends the conversion.
bool ConvertViewFields(std::initializer_list<const ViewFieldReading*> fields, std::initializer_list<double*> values,
                       ViewOutcome& outcome) {
  // Both lists must have the same length and order, because the target moves on with each field.
  // Targets filled before a failure keep their new numbers, so the caller has to return at once
  // and not use them.
  auto value = values.begin();
  for (const ViewFieldReading* field : fields) {
    const QString stripped = StripBlanks(field->text);
    // A number given in `opened` is used as it is, and the text is then not converted at all.
    const std::optional<double> number = field->opened ? field->opened : NumberFromText(stripped);
    if (!number) {
      outcome.check = ViewOutcome::InvalidNumber;
      // Keeps the text without blanks, so a message can name the input that failed.
      outcome.badText = stripped;
      return false;
    }
    **value++ = *number;
  }
  return true;
}

// Builds a new outcome, so edges and grid steps worked out before the failure do not reach the
// caller. The names are those of the field labels, lower limit first.
ViewOutcome WrongOrder(const char* lower, const char* upper) {
  ViewOutcome outcome;
  outcome.check = ViewOutcome::WrongOrder;
  outcome.limitNames = {QString::fromLatin1(lower), QString::fromLatin1(upper)};
  return outcome;
}

}  // namespace

// The way back from a view to the three fields. For type 2 the lower field is not the view's
// bottom but the point six tenths down from the top: YO = 20 and YU = -12 give 20 - 3.2 x 6 = 0.8.
// EqualScalingView turns 0.8 and 20 into the same edges again.
std::array<double, 3> EqualScalingFields(int scalingType, const ViewEdges& view) {
  if (scalingType == 2) return {view.YO + (view.YU - view.YO) / 10 * 6, view.YO, view.XL};
  return {view.XL, view.XR, view.YO};
}

QString EqualScalingCaption(int scalingType) {
  return scalingType == 2 ? QStringLiteral("Settings - Linear scaling relative to y-axis")
                          : QStringLiteral("Settings - Linear scaling relative to x-axis");
}

// In the same order as the numbers of EqualScalingFields and the fields that EqualScalingView
// reads; the three must change together.
std::array<QString, 3> EqualScalingLabels(int scalingType) {
  if (scalingType == 2) return {QStringLiteral("YB:"), QStringLiteral("YT:"), QStringLiteral("XL:")};
  return {QStringLiteral("XL:"), QStringLiteral("XR:"), QStringLiteral("YT:")};
}

ViewOutcome EqualScalingView(int scalingType, const QString& re, const QString& li, const QString& par,
                             bool secantBottom) {
  // Leaves `opened` empty in all fields, so each number is read from its text.
  return EqualScalingView(scalingType, {ViewFieldReading{re, {}}, {li, {}}, {par, {}}}, secantBottom);
}

// Turns three fields into a view that is as wide as it is high. With types other than 2 the fields
// are left, right and top: -20, 20 and 12 give a grid step of 4 and a bottom of 12 - 40 = -28.
// With type 2 they are lower, upper and left.
ViewOutcome EqualScalingView(int scalingType, const std::array<ViewFieldReading, 3>& fields, bool secantBottom) {
  ViewOutcome outcome;
  double first = 0, second = 0, third = 0;
  if (!ConvertViewFields({&fields[0], &fields[1], &fields[2]}, {&first, &second, &third}, outcome)) return outcome;
  ViewEdges& v = outcome.view;
  if (scalingType == 2) {
    const double yt = second, yb = first;
    // Written as a negation so that equal limits fail, and so does a value that is not a number.
    if (!(yt > yb)) return WrongOrder("YB", "YT");
    v.YO = yt;
    // Six steps lie between the two fields and ten in the whole height, so the view reaches four
    // steps below YB. For 0.8 and 20 the step is 3.2 and the bottom is -12.
    outcome.gridStepY = (yt - yb) / 6;
    v.YU = yt - 10 * *outcome.gridStepY;
    v.XL = third;
    // The width equals the height: with a height of 32 and XL = -26.666666 the right edge is
    // 5.333334.
    v.XR = v.YO - v.YU + v.XL;
    return outcome;
  }
  const double xr = second, xl = first;
  // Checked before anything is worked out, since the grid step and the bottom edge both rest on a
  // positive width.
  if (!(xr > xl)) return WrongOrder("XL", "XR");
  v.XR = xr;
  v.XL = xl;
  // Only the step of the leading axis is given. The other one stays empty, and applying the
  // outcome leaves that shared step unchanged.
  outcome.gridStepX = (xr - xl) / 10;
  v.YO = third;
  v.YU = v.YO - (v.XR - v.XL);
  // Replaces the bottom edge that was just worked out, so with this option the view need no longer
  // be as high as it is wide. Types 1 and 2 are not affected.
  if (secantBottom && (scalingType == 0 || scalingType == 3)) v.YU = -7;
  return outcome;
}

int EqualDrawSize(int paintBoxWidth, bool fixedDrawingSize, int screenWidth, int compositeOffsetY) {
  // The usual case: a box 767 wide with an offset of 20 gives 767 - 67 - 20 = 680.
  int w = paintBoxWidth - 67;
  if (fixedDrawingSize) {
    // Only these two screen widths have a fixed size; on any other the width taken from the paint
    // box stays in use.
    if (screenWidth == 800) w = 800 - compositeOffsetY;
    if (screenWidth == 1024) w = 1000 - compositeOffsetY;
  }
  return w - compositeOffsetY;
}

// Expects an outcome whose check has passed; it does not look at `check` itself. On a failed one
// it would apply edges that were never completed.
void ApplyEqualScalingView(const ViewOutcome& outcome, int drawSize) {
  const ViewEdges& v = outcome.view;
  SetView(v);
  // An axis without a step in the outcome keeps its present one.
  if (outcome.gridStepX) GridStepX = *outcome.gridStepX;
  if (outcome.gridStepY) GridStepY = *outcome.gridStepY;
  // These copies keep the edges of the equal scaling apart from the current view, which
  // ApplyIndependentView changes without touching them.
  EqualViewXL = v.XL;
  EqualViewXR = v.XR;
  EqualViewYU = v.YU;
  EqualViewYO = v.YO;
  // One size for both directions, because equal scaling needs a square drawing for a view as wide
  // as it is high.
  DrawWidth = DrawHeight = drawSize;
  // Takes no arguments and works from the shared edges and drawing size, so both must be set
  // before this call.
  ComputeScales();
  ViewYOCopy = v.YO;
}

ViewOutcome IndependentView(const QString& xl, const QString& xr, const QString& yb, const QString& yt) {
  // As with the equal scaling, the text form passes no opened values, so all four numbers are
  // converted.
  return IndependentView({ViewFieldReading{xl, {}}, {xr, {}}, {yb, {}}, {yt, {}}});
}

// The fields come as left, right, bottom, top, and the numbers go straight into the view of the
// outcome.
ViewOutcome IndependentView(const std::array<ViewFieldReading, 4>& fields) {
  ViewOutcome outcome;
  ViewEdges& v = outcome.view;
  if (!ConvertViewFields({&fields[0], &fields[1], &fields[2], &fields[3]}, {&v.XL, &v.XR, &v.YU, &v.YO}, outcome))
    return outcome;
  // The x limits are tested first, so if both pairs are wrong the message is about x. Equal limits
  // count as wrong, as they would leave a view without width or height.
  if (!(v.XR > v.XL)) return WrongOrder("XL", "XR");
  if (!(v.YO > v.YU)) return WrongOrder("YB", "YT");
  return outcome;
}

// Sets the edges only. Grid steps, drawing size and the copies for equal scaling keep their
// values. Like the step for equal scaling it does not test whether the outcome is valid.
void ApplyIndependentView(const ViewOutcome& outcome) {
  SetView(outcome.view);
  ComputeScales();
  ViewYOCopy = outcome.view.YO;
}

// ---- Global settings -------------------------------------------------------------------------------

int PenStyleItem(int penStyle) {
  // Searches the table backwards from style to list item. A style that the list does not offer
  // gives -1, which in a Qt list means no selection.
  for (std::size_t i = 0; i < kPenStyleOfItem.size(); ++i) {
    if (kPenStyleOfItem[i] == penStyle) return int(i);
  }
  return -1;
}

// The numbers are written here with a point and turned into the locale's decimal form, as the
// stored texts are meant to be read back in it. "SW" is a whole number and needs no conversion.
QList<QPair<QString, QString>> StandardScalingKeys() {
  const auto n = [](const char* text) { return DecimalToLocale(QString::fromLatin1(text)); };
  return {{"XL-Koord", n("-30.000")},     {"XR-Koord", n("30.000")},     {"YO-Koord", n("5.000")},
          {"YU-Koord", n("-5.000")},      {"XL-Gleich", n("-20.000")},   {"XR-Gleich", n("20.000")},
          {"YU-Gleich", n("-12.000")},    {"YO-Gleich", n("20.000")},    {"YOPAR-Gleich", n("12.000")},
          {"XLPAR-Gleich", n("-26.666666")}, {"SW", "3"}};
}

namespace {

QString StoredText(const char* section, const char* key) {
  QString text;
  IniReadStr(GlobalIni, section, key, text);
  return text;
}

// Gives nullopt when the stored text is no number, so callers can tell a damaged key from a stored
// 0.
std::optional<double> StoredNumber(const QString& key) {
  QString text;
  IniReadStr(GlobalIni, "Graph", key, text);
  return NumberFromText(StripBlanks(text));
}

// A pair must be numbers in ascending order, a lone key just a number.
bool StoredPairSound(const QString& lower, const QString& upper) {
  // Equal edges are refused too, for the same reason as in the view dialogs: the range would be
  // empty.
  const std::optional<double> lo = StoredNumber(lower), hi = StoredNumber(upper);
  return lo && hi && *hi > *lo;
}

// Writes the stored edges of `keys` again (blanks taken out), or their standard values.
void RewriteEdges(const QStringList& keys, bool sound) {
  // Each key passed in must occur in StandardScalingKeys. One that does not would be written as an
  // empty text when the stored value cannot be used.
  const QList<QPair<QString, QString>> standard = StandardScalingKeys();
  for (const QString& key : keys) {
    QString value;
    if (sound) {
      IniReadStr(GlobalIni, "Graph", key, value);
      // Stored again without blanks, so a sound value keeps its number and only its form is
      // tidied.
      value = StripBlanks(value);
    } else {
      for (const auto& [k, v] : standard) {
        if (k == key) value = v;
      }
    }
    IniWriteStr(GlobalIni, "Graph", key, value);
  }
}

void WriteStandardScaling() {
  // Puts the type, the edges, the step and the axis display in the file, and ScalingType and
  // ShowAxes2D in memory to match. EqualScaling is left to the callers, which set it afterwards.
  IniWriteStr(GlobalIni, "Aufloesung", "Typ", "STANDARD");
  for (const auto& [key, value] : StandardScalingKeys()) IniWriteStr(GlobalIni, "Graph", key, value);
  IniWriteBool(GlobalIni, "Koordachs", "Show", true);
  ScalingType = 3;
  ShowAxes2D = 1;
}

}  // namespace

bool WriteGlobalGraphSettings(const QString& axisX, const QString& axisY, bool bold) {
  // The batch spans all writes of this function, including those of the helpers, so there is one
  // result for the whole.
  if (GlobalIni) GlobalIni->BeginBatch();
  IniWriteStr(GlobalIni, "Graph", "Fontsize", QString::number(GraphFontSize));
  IniWriteStr(GlobalIni, "Graph", "Fontname", GraphFontName);
  IniWriteStr(GlobalIni, "Graph", "Fontcolor", QString::number(GraphFontColor));
  // A style above 3 is not stored, and the file keeps its earlier Penstyle.
  if (GraphGridPenStyle <= 3) IniWriteStr(GlobalIni, "Graph", "Penstyle", QString::number(GraphGridPenStyle));
  IniWriteStr(GlobalIni, "Graph", "Pencolor", QString::number(GraphGridPenColor));
  IniWriteStr(GlobalIni, "Graph", "Axiscolor", QString::number(GraphAxisColor));
  IniWriteStr(GlobalIni, "Graph", "Maincolor", QString::number(GraphBackColor));
  IniWriteStr(GlobalIni, "Graph", "XText", axisX.trimmed());
  IniWriteStr(GlobalIni, "Graph", "YText", axisY.trimmed());
  GraphTextBold = bold;
  IniWriteBool(GlobalIni, "Text", "Bold", bold);
  // The file gets the whole trimmed text, while the names used in memory are cut to 20 characters.
  AxisNameX = axisX.trimmed().left(20);
  AxisNameY = axisY.trimmed().left(20);

  // The type is taken from the file, not from ScalingType. A name that matches none of the four
  // branches leaves both the stored scaling and ScalingType as they are.
  const QString type = StoredText("Aufloesung", "Typ").trimmed();
  // Brings a damaged step into range: 0 becomes 1 and 40 becomes 25.
  const int step = std::clamp(StrToIntOrZero(StoredText("Graph", "SW")), 1, 25);
  // Keeps the stored type, the stored step and ScalingType together, so that no branch can set one
  // and forget another.
  const auto writeType = [step](const char* name, std::uint8_t value) {
    IniWriteStr(GlobalIni, "Aufloesung", "Typ", QString::fromLatin1(name));
    IniWriteStr(GlobalIni, "Graph", "SW", QString::number(step));
    ScalingType = value;
  };
  // The scaling group is hidden, so a stored pair that cannot be used takes the standard values.
  if (type == QLatin1String("LIN")) {
    writeType("LIN", 0);
    // The pair is judged as a whole: with XL = 5 and XR = 2 both are replaced, by -30 and 30.
    // Replacing just one could leave the limits in the wrong order.
    RewriteEdges({"XR-Koord", "XL-Koord"}, StoredPairSound("XL-Koord", "XR-Koord"));
    RewriteEdges({"YO-Koord", "YU-Koord"}, StoredPairSound("YU-Koord", "YO-Koord"));
  } else if (type == QLatin1String("NOTLIN-X")) {
    writeType("NOTLIN-X", 1);
    RewriteEdges({"XL-Gleich", "XR-Gleich"}, StoredPairSound("XL-Gleich", "XR-Gleich"));
    // The top edge has no partner to compare with, so it only has to be a number.
    RewriteEdges({"YOPAR-Gleich"}, StoredNumber("YOPAR-Gleich").has_value());
  } else if (type == QLatin1String("NOTLIN-Y")) {
    writeType("NOTLIN-Y", 2);
    RewriteEdges({"YO-Gleich", "YU-Gleich"}, StoredPairSound("YU-Gleich", "YO-Gleich"));
    RewriteEdges({"XLPAR-Gleich"}, StoredNumber("XLPAR-Gleich").has_value());
  } else if (type == QLatin1String("STANDARD")) {
    WriteStandardScaling();
  }
  const bool saved = GlobalIni && GlobalIni->EndBatch();
  // Must follow the branches, since they may change ScalingType: 1 and 2 mean equal scaling, 0 and
  // 3 do not.
  EqualScaling = (ScalingType == 1 || ScalingType == 2) ? 1 : 0;
  return saved;
}

// ---- Reset -----------------------------------------------------------------------------------------

namespace {

// One row of default values for Col.ini. A row may cover only part of a section, and a section may
// have several rows: BF22 has one for a line colour and one for its fill.
struct DefaultSection {
  const char* name;
  QList<TColor> colours;         // Color1 ... (from firstColour)
  int firstColour = 1;
  bool styleKeys = true;         // Style and Bold keys for every colour written
  // Pairs of entry and code: {5, 1} writes 1 to Style5, while the other entries get 0.
  QList<QPair<int, int>> styles; // entries whose style code is not 0
  QList<int> bold;               // entries written bold
  const char* flags = nullptr;   // the seven flags, "1 1 1 0 1 0 0"; null: none
  // Null leaves the key out, as with the flags.
  const char* koordCol = nullptr;
  QList<QPair<const char*, TColor>> fills;
};

const char* const kCommonFlags = "1 1 1 0 1 0 0";
// Differs from the common flags only in the fifth, RasterZeig.
const char* const kNoGridFlags = "1 1 1 0 0 0 0";

// Covers the usual row: colours from Color1 on, a Style and a Bold key for each, nothing bold. The
// flags and the axis colour have defaults because few sections differ in them.
DefaultSection StyledDefault(const char* name, QList<TColor> colours, const char* flags = kCommonFlags,
                      QList<QPair<const char*, TColor>> fills = {}, QList<QPair<int, int>> styles = {},
                      const char* koordCol = "0") {
  return {name, std::move(colours), 1, true, std::move(styles), {}, flags, koordCol, std::move(fills)};
}

// Written from top to bottom after the general demonstration pattern, so a key given here replaces
// the one from the pattern. Rows for the same section name different keys and do not disturb each
// other.
const QList<DefaultSection>& DefaultSections() {
  static const QList<DefaultSection> rows = [] {
    QList<DefaultSection> r;
    r << DefaultSection{"BF22", {0}, 2, false, {}, {}, nullptr, nullptr, {}}
      << DefaultSection{"BF23", {0, 0}, 2, false, {}, {}, nullptr, nullptr, {}}
      << DefaultSection{"BF24", {0, 0}, 2, false, {}, {}, nullptr, nullptr, {}}
      << DefaultSection{"BF22", {}, 1, false, {}, {}, nullptr, nullptr, {{"Fill", 16711680}}}
      << DefaultSection{"BF23", {}, 1, false, {}, {}, nullptr, nullptr, {{"Fill1", 16711680}, {"Fill2", 8421504}}}
      << DefaultSection{"BF24", {}, 1, false, {}, {}, nullptr, nullptr, {{"Fill1", 16711680}, {"Fill2", 8421504}}}
      << DefaultSection{"BF47", {}, 1, false, {}, {}, nullptr, nullptr, {{"Fill1", 65535}, {"Fill2", 12632256}}}
      << StyledDefault("BF65", {16711680}, kNoGridFlags) << StyledDefault("BF66", {0, 16711680}, kNoGridFlags, {{"Fill", 12632256}})
      << StyledDefault("BF67", {0}, kNoGridFlags) << StyledDefault("BF68", {0}, kNoGridFlags)
      << StyledDefault("BGZ", {0}, "1 0 0 0 1 0 0", {}, {}, "255")
      << StyledDefault("U1", {16711680, 255, 32768, 8388736, 16711935, 65280, 8421504, 16776960})
      << StyledDefault("U10", {16711680, 32768, 8388736, 32896,    128,      8421504,  16776960, 0,
                        32768,    255,   16711935, 8421376,  65280,    8388608,  65535,    255,
                        16711680, 16711935, 16711680, 16711935, 32768, 0,        255,      32768})
      << StyledDefault("U20", {16711680, 32768}) << StyledDefault("U117", {16711680, 255, 32768, 8388736, 16711935})
      << StyledDefault("U25", {16711680})
      << StyledDefault("UKD", {16711680, 255, 32768, 8388736, 16711935}, kCommonFlags, {}, {{5, 1}})
      << StyledDefault("U297", {16711680, 32768, 255}) << StyledDefault("U304", {0}) << StyledDefault("U80", {16711680, 32768})
      << StyledDefault("U22", {16711680, 255, 32768, 8388736, 16711935, 128, 65535}, kCommonFlags, {}, {{5, 1}})
      << StyledDefault("U87", {16711680, 255, 8388736, 16711935, 8421504, 32768}) << StyledDefault("U86", {16711680})
      << StyledDefault("U55", {16711680, 255, 32768, 8388736}) << StyledDefault("U115", {16711680, 32768})
      << StyledDefault("U240", {16711680}) << StyledDefault("U241", {16711680}) << StyledDefault("U124", {16711680})
      << StyledDefault("U222", {0}) << StyledDefault("U32", {16711680, 32768, 255}) << StyledDefault("U39", {16711680})
      << StyledDefault("U69", {16711680, 255, 8388736, 16711935, 8421504, 32768, 128, 32896}, kCommonFlags,
                {{"Fill", 65280}})
      << StyledDefault("U68", {16711680, 255, 8388736, 16711935, 8421504, 32768, 128, 32896}, kCommonFlags,
                {{"Fill", 65280}})
      << StyledDefault("U70", {16711680, 16711680, 32768}, kCommonFlags, {{"Fill1", 16711680}, {"Fill2", 16711680}})
      << StyledDefault("U76", {16711680, 255, 32768}, kCommonFlags, {{"Fill", 16711680}})
      << StyledDefault("U74", {16711680, 32768, 8388736}, kCommonFlags, {{"Fill", 16711680}});
    // Built as a variable because StyledDefault has no parameter for bold entries, and this is the
    // one section that has one.
    DefaultSection u71 = StyledDefault("U71", {16711680});
    u71.bold = {1};
    r << u71
      << StyledDefault("U99",
                {16711680, 8421504, 255, 16711680, 8421504, 128, 8388736, 16711935, 8388608, 8421376, 32768, 8421504,
                 65535, 32896, 65280},
                "1 1 1 1 1 0 0",
                {{"Fill1", 16711680}, {"Fill2", 12632256}, {"Fill3", 16711680}, {"Fill4", 128}, {"Fill5", 8388736},
                 {"Fill6", 16711935}, {"Fill7", 8388608}, {"Fill8", 8421376}, {"Fill9", 32768}, {"Fill10", 8421504},
                 {"Fill11", 65535}, {"Fill12", 32896}, {"Fill13", 65280}},
                {{2, 1}, {5, 1}})
      << StyledDefault("U96", {16711680, 0, 16711935, 32768, 8421504, 8388736}, kNoGridFlags,
                {{"Fill1", 16711680}, {"Fill2", 16711935}, {"Fill3", 32768}, {"Fill4", 8421504}, {"Fill5", 8388736}})
      << StyledDefault("UD", {16711680, 32768, 128, 16711935, 255, 8388608, 32896}, kNoGridFlags, {{"Fill", 16711680}})
      << StyledDefault("UV", {16711680, 32768}, kNoGridFlags, {{"Fill", 16711680}}, {{2, 1}})
      << StyledDefault("UK", {8388736, 255, 0, 32768, 16711680, 16711935}, "1 0 1 0 0 0 0", {{"Fill", 12632256}}, {{3, 1}})
      << StyledDefault("UP", {8388736, 255, 0, 16711680, 16711935}, "1 0 1 0 0 0 0", {{"Fill", 12632256}}, {{3, 1}})
      << StyledDefault("U97", {0, 8388736, 32768, 16711680, 16711935}, kNoGridFlags)
      << StyledDefault("U104", {16711680, 32768, 8388736}, kNoGridFlags) << StyledDefault("U107", {16711680})
      << StyledDefault("U75", {8388736, 16711680, 32768}) << StyledDefault("U94", {16711680, 32768}) << StyledDefault("U116", {16711680})
      << StyledDefault("U132", {16711680, 32768}) << StyledDefault("U133", {16711680, 255, 32768})
      << StyledDefault("U11", {16711680}, kNoGridFlags, {{"Fill", 65535}})
      << StyledDefault("U26", {0}, kCommonFlags, {{"Fill", 32768}})
      << StyledDefault("U28", {0}, kCommonFlags, {{"Fill", 32768}}, {}, "255")
      << StyledDefault("U29", {0}, kCommonFlags, {{"Fill", 32768}}, {}, "255")
      << StyledDefault("U220", {0}, kCommonFlags, {{"Fill1", 32768}, {"Fill2", 16711680}})
      << StyledDefault("U223", {16711680}, kCommonFlags, {{"Fill", 32768}}) << StyledDefault("U224", {0})
      << StyledDefault("U30", {16711680, 32768}) << StyledDefault("U91", {16711680})
      << StyledDefault("U37", {16711680}, kCommonFlags, {{"Fill", 255}})
      << StyledDefault("U129", {0, 16711680}, kCommonFlags, {{"Fill1", 255}, {"Fill2", 16711680}})
      << StyledDefault("U108", {0, 16711680}) << StyledDefault("OBO", {}, "1 0 0 0 1 0 0") << StyledDefault("OBM", {}, "1 0 0 0 1 0 0")
      << StyledDefault("U179", {});
    return r;
  }();
  return rows;
}

void WriteDefaultSection(IniFile* col, const QString& name, const DefaultSection& row) {
  // The key number starts at firstColour: BF23 with two colours and a start of 2 writes Color2 and
  // Color3 and leaves Color1 alone.
  for (qsizetype k = 0; k < row.colours.size(); ++k)
    IniWriteStr(col, name, QStringLiteral("Color%1").arg(row.firstColour + k), QString::number(row.colours[k]));
  // These keys count from 1 whatever firstColour says, so a row that starts later must have
  // styleKeys off, as the BF rows with 2 do.
  if (row.styleKeys) {
    for (qsizetype k = 1; k <= row.colours.size(); ++k) {
      int code = 0;
      // An entry that is not listed keeps code 0. If one were listed twice, the last pair would
      // count.
      for (const auto& [entry, c] : row.styles) {
        if (entry == k) code = c;
      }
      IniWriteStr(col, name, QStringLiteral("Style%1").arg(k), QString::number(code));
    }
    for (qsizetype k = 1; k <= row.colours.size(); ++k)
      IniWriteBool(col, name, QStringLiteral("Bold%1").arg(k), row.bold.contains(int(k)));
  }
  if (row.flags) {
    // In the order of the digits in the flags text; the two must be changed together.
    static const char* const keys[] = {"KoordZeig",  "KoordSkal", "KoordBeschr", "TextZeig",
                                       "RasterZeig", "Koordvorn", "Koordinnen"};
    const QStringList values = QString::fromLatin1(row.flags).split(u' ');
    // A text with fewer than seven digits writes false for the missing ones, because value() gives
    // an empty string past the end.
    for (int k = 0; k < 7; ++k) IniWriteBool(col, name, keys[k], values.value(k) == QLatin1String("1"));
  }
  if (row.koordCol) IniWriteStr(col, name, "KoordCol", QString::fromLatin1(row.koordCol));
  for (const auto& [key, colour] : row.fills) IniWriteStr(col, name, key, QString::number(colour));
}

}  // namespace

// Puts both ini files and the shared variables back to their defaults. Returns the names of the
// files that could not be saved; an empty list means that no save failed.
QStringList ResetGraphSettings() {
  QStringList notSaved;
  IniFile* g = GlobalIni;
  if (g) g->BeginBatch();
  IniWriteStr(g, "Objekt", "HelplineCol", "0");
  IniWriteStr(g, "Objekt", "HelplineStyle", "2");
  IniWriteBool(g, "Objekt", "HelplineBold", false);
  IniWriteStr(g, "Objekt", "HelpMirrCol", "16711680");
  IniWriteStr(g, "Objekt", "HelpMirrStyle", "0");
  IniWriteBool(g, "Objekt", "HelpMirrBold", false);
  IniWriteBool(g, "Objekt", "Refpkt", true);
  IniWriteStr(g, "Objekt", "RefpktCol", "32768");
  IniWriteBool(g, "Text", "Bold", true);
  const QList<QPair<const char*, const char*>> graph = {
      {"Fontsize", "8"},        {"Fontname", "MS Sans Serif"}, {"Fontcolor", "0"}, {"Penstyle", "2"},
      {"Pencolor", "8421504"}, {"Axiscolor", "255"},          {"Maincolor", "16777215"}, {"Fillcolor", "16711680"}};
  for (const auto& [key, value] : graph) IniWriteStr(g, "Graph", key, value);
  // The same values as the keys just written. A changed default has to be changed in both places,
  // or the running program and the next start would differ.
  GraphFontSize = 8;
  GraphFontName = QStringLiteral("MS Sans Serif");
  GraphFontColor = 0;
  GraphGridPenStyle = PenDot;
  GraphGridPenColor = 8421504;
  GraphAxisColor = 255;
  GraphBackColor = 16777215;
  AxisNameX = QStringLiteral("X");
  AxisNameY = QStringLiteral("Y");
  // Writes to the same file as `g`, so its keys fall into the open batch. It also sets ScalingType
  // to 3.
  WriteStandardScaling();
  IniWriteBool(g, "Text", "Show", false);
  IniWriteStr(g, "Graph", "XText", "X");
  IniWriteStr(g, "Graph", "YText", "Y");
  IniWriteStr(g, "Anfasser", "Art", "RE");
  // A method call on the file itself, so it needs the null test that the batch calls have too.
  if (g) g->WriteBool("Anfasser", "Fill", false);
  // A missing file object is not reported; only a save that was tried and failed adds a name.
  if (g && !g->EndBatch()) notSaved << g->FileName();

  IniFile* col = ColIni;
  if (col) col->BeginBatch();
  // The pattern for BF1 to BF62, written before the special rows. For BF22 it sets Color2 to
  // 16711680, and the table then changes it to 0, so the order of these two loops must stay.
  const DefaultSection demo = StyledDefault("BF", {0, 16711680, 32768}, kNoGridFlags);
  for (int n = 1; n <= 62; ++n) WriteDefaultSection(col, QStringLiteral("BF%1").arg(n), demo);
  for (const DefaultSection& row : DefaultSections()) WriteDefaultSection(col, QString::fromLatin1(row.name), row);
  if (col && !col->EndBatch()) notSaved << col->FileName();
  // Belongs to ScalingType 3, which the standard scaling has set above; WriteGlobalGraphSettings
  // derives the same value.
  EqualScaling = 0;
  return notSaved;
}

// ---- Pick range ------------------------------------------------------------------------------------

bool TrianglePickRange() { return TriangleGraph || TrianglePickMode; }

// The key and the list of values follow the same test, so each mode keeps its own stored range. If
// the mode changes while a list is shown, its item numbers no longer fit the new values.
QString PickRangeKey() {
  return TrianglePickRange() ? QStringLiteral("FangDreieck") : QStringLiteral("FangSchnitt");
}

// The item number depends on the mode: item 1 means 7 for triangles and 8 otherwise.
QList<int> PickRangeValues() { return TrianglePickRange() ? QList<int>{4, 7, 10, 15} : QList<int>{5, 8, 10}; }

// Gives -1 for a value that the current list does not offer, such as 15 outside the triangle mode.
int PickRangeItem(int value) { return int(PickRangeValues().indexOf(value)); }

void StorePickRange(int item) {
  const QList<int> values = PickRangeValues();
  // An item outside the list leaves TrapRadius unchanged, and the line below then stores the
  // present radius under the key of the current mode.
  if (item >= 0 && item < values.size()) TrapRadius = values[item];
  IniWriteStr(GlobalIni, "Graph", PickRangeKey(), QString::number(TrapRadius));
}

}  // namespace kv
