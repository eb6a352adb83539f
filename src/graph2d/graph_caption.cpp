#include "graph2d/graph_caption.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_window.h"

#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"

namespace kv {

namespace {

using Caption = std::optional<QString>;

bool Open(const char* windowClass) { return TopicFormExists(windowClass); }
bool On(const char* windowClass, const char* control) { return TopicChecked(windowClass, control); }
QString Trimmed(const char* windowClass, const char* control) {
  return TopicFieldText(windowClass, control).trimmed();
}


QString FileNameOnly(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return path.mid(cut + 1);
}

// Polynomial text of a topic window's fields; shows the conversion error when a field is no number.
Caption FieldPolynomial(const char* windowClass, std::initializer_list<const char*> fields,
                        bool presentWhenTyped) {
  QStringList texts;
  for (const char* field : fields) texts << TopicFieldText(windowClass, field);
  QString bad;
  Caption text = PolynomialText(texts, presentWhenTyped, &bad);
  if (!text) ShowInvalidNumberMessage(bad);
  return text;
}

GraphCaptionRule Rule(int order, const QString& name, std::function<bool()> applies,
                      std::function<Caption()> caption) {
  return GraphCaptionRule{order, name, std::move(applies), std::move(caption)};
}
// A rule that holds while a topic window is open.
GraphCaptionRule FormRule(int order, const char* windowClass, std::function<Caption()> caption) {
  return Rule(
      order, windowClass, [windowClass] { return Open(windowClass); }, std::move(caption));
}
GraphCaptionRule FixedFormRule(int order, const char* windowClass, const QString& text) {
  return FormRule(order, windowClass, [text]() -> Caption { return text; });
}
GraphCaptionRule FlagRule(int order, const char* name, const quint8& flag, const QString& text) {
  return Rule(
      order, name, [&flag] { return flag != 0; }, [text]() -> Caption { return text; });
}

// ---- The rules that need more than one line --------------------------------------------------------

Caption DefinedPairs() {
  static const QStringList options = {"Points",
                                      "Points connected",
                                      "Arrows",
                                      "Points with arrows",
                                      "Position vectors",
                                      "Bars",
                                      "Columns",
                                      "Columns rel. mean value",
                                      "Arrows rel. mean value",
                                      "Bars rel. mean value"};
  QString selected;
  if (QWidget* form = TopicForm(kDefinedPairsWindow.windowClass)) {
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
      const QString text = QString(button->text()).remove('&');
      if (button->isCheckable() && button->isChecked() && options.contains(text)) {
        selected = text;
        break;
      }
    }
  }
  return "Defined pairs - " + selected;
}

Caption Construction(const QString& text) {
  if (LoadedObjectFile.isEmpty()) return text;
  return text + " [" + FileNameOnly(LoadedObjectFile) + "]";
}

Caption ArithmeticSeries() {
  Caption caption;
  if (On(kSeriesWindow.windowClass, "Rb_1")) caption = "Arithmetic series    a(K) = " + Trimmed(kSeriesWindow.windowClass, "Lbl_Gleichung");
  if (On(kSeriesWindow.windowClass, "Rb_2")) caption = "Geometric series    a(K) = " + Trimmed(kSeriesWindow.windowClass, "Lbl_Gleichung");
  return caption;
}

// "Mathematical functions II".
Caption FunctionsII() {
  struct Operation {
    const char* code;
    const char* box;  // empty: only the one text
    const char* f;
    const char* g;
  };
  static const Operation operations[] = {
      {"0", "Chb_1", "Representation of function f(x) = ", "Representation of function g(x) = "},
      {"1", "Chb_2", "Representation of 1st derivative of function f(x) = ",
       "Representation of 1st derivative of function g(x) = "},
      {"2", "Chb_3", "Representation of 2nd derivative of function f(x) = ",
       "Representation of 2nd derivative of function g(x) = "},
      {"3", "Chb_4", "Representation of inverse function of function f(x) = ",
       "Representation of inverse function of function g(x) = "},
      {"4", "Chb_5", "Representation of curvature function of function f(x) = ",
       "Representation of curvature function of function g(x) = "},
      {"5", "Chb_6", "Representation of function f(-x) of function f(x) = ",
       "Representation of function g(-x) of function g(x) = "},
      {"6", "Chb_7", "Representation of function -f(x) of function f(x) = ",
       "Representation of function -g(x) of function g(x) = "},
      {"7", "Chb_8", "Representation of function -f(-x) of function f(x) = ",
       "Representation of function -g(-x) of function g(x) = "},
      {"8", "Chb_9", "Representation of function f(f(x)) of function f(x) = ",
       "Representation of function g(g(x)) of function g(x) = "},
      {"9", "", "Representation of primitive F(x) of function f(x) = ", ""},
      {"91", "", "Representation of primitive G(x) of function g(x) = ", ""},
  };
  if (FunctionTerms.size() > 1) {
    return "Representation of " + IntegerText(FunctionTerms.size()) + " mathematical functions ";
  }
  if (FunctionTerms.size() != 1) return std::nullopt;
  const QString code = CurveOperations.value(0);
  for (const Operation& op : operations) {
    if (code != op.code) continue;
    const bool f = !*op.box || On(kTwoFunctionsWindow.windowClass, op.box);
    return QString(f ? op.f : op.g) + CaptionTerm(0);
  }
  return std::nullopt;
}

// "Functions in parametric and polar form".
Caption ParametricPolar() {
  Caption caption;
  const bool derivative = On(kParametricPolarWindow.windowClass, "Chb_Ableit");
  if (On(kParametricPolarWindow.windowClass, "Rb_Param")) {
    caption = derivative ? "Representation of 1st derivative of parametric functions X(k) = " +
                               Trimmed(kParametricPolarWindow.windowClass, "Ed_X") + " ; Y(k) = " + Trimmed(kParametricPolarWindow.windowClass, "Ed_Y")
                         : "Representation of parametric functions X(k) = " + Trimmed(kParametricPolarWindow.windowClass, "Ed_X") +
                               "  and  Y(k) = " + Trimmed(kParametricPolarWindow.windowClass, "Ed_Y");
  }
  if (On(kParametricPolarWindow.windowClass, "Rb_Polar")) {
    caption = (derivative ? "Representation of 1st derivative of polar function r = f(w) = "
                          : "Representation of polar function r = f(w) = ") +
              Trimmed(kParametricPolarWindow.windowClass, "Ed_Polar");
  }
  return caption;
}

// "Differentiation".
Caption Differentiation() {
  static const char* const texts[8] = {
      "Representation of function f(x) = ",
      "Representation of function and 1st derivative: f(x) = ",
      "Representation of function and 2nd derivative: f(x) = ",
      "Representation of function and 1st and 2nd derivative: f(x) = ",
      "Representation of function and 3rd derivative: f(x) = ",
      "Representation of function and 1st and 3rd derivative: f(x) = ",
      "Representation of function and 2nd and 3rd derivative: f(x) = ",
      "Representation of function and 1st, 2nd and 3rd derivative: f(x) = ",
  };
  const int index = (On(kDifferentiationWindow.windowClass, "Chb_2") ? 1 : 0) + (On(kDifferentiationWindow.windowClass, "Chb_3") ? 2 : 0) +
                    (On(kDifferentiationWindow.windowClass, "Chb_4") ? 4 : 0);
  return texts[index] + Trimmed(kDifferentiationWindow.windowClass, "Ed_Formel");
}

// "Integrals".
Caption Integrals() {
  Caption caption;
  if (TopicPageActive(kIntegralsWindow.windowClass, "TabSheet1")) {
    if (!FunctionTermsHandedOver) {
      const QString upper = StripBlanks(TopicFieldText(kIntegralsWindow.windowClass, "Ed_Oben"));
      const QString lower = StripBlanks(TopicFieldText(kIntegralsWindow.windowClass, "Ed_Unten"));
      if (!upper.isEmpty()) caption = "Representation of the integral of function f(x) = " + upper;
      if (!lower.isEmpty()) caption = "Representation of the integral of function f(x) = " + lower;
    } else {
      caption = "Representation of the integral of functions f1(x) = " + CaptionTerm(0) +
                "  and  f2(x) = " + CaptionTerm(1);
    }
  } else if (TopicPageActive(kIntegralsWindow.windowClass, "TabSheet2")) {
    caption = "Representation of the integral of function r = f(w) = " +
              StripBlanks(TopicFieldText(kIntegralsWindow.windowClass, "Ed_Polar"));
  }
  return caption;
}

Caption TangentNormal() {
  Caption caption = "Tangent and normal of the function f(x) = " +
                    (FunctionTerms.isEmpty() ? CurrentFunctionTerm : CaptionTerm(0));
  if (TangentSecantMode) caption = "Tangent - Secant  f(x) = " + CurrentFunctionTerm;
  return caption;
}

// "Equations".
Caption Equations() {
  const int on = On(kEquationsWindow.windowClass, "Chb_Li") + On(kEquationsWindow.windowClass, "Chb_Re") + On(kEquationsWindow.windowClass, "Chb_Beide");
  switch (on) {
    case 1:
      return "Representation of the function f(x) = " + CaptionTerm(0);
    case 2:
      return "Representation of the functions f1(x) = " + CaptionTerm(0) + "  and  f2(x) = " + CaptionTerm(1);
    case 3:
      return "Representation of separate functions and equation f(x) = " + CaptionTerm(0);
    default:
      return std::nullopt;
  }
}

// Runs the option rows in order; the last one on gives the caption.
Caption ByOptions(const char* windowClass, std::initializer_list<std::pair<const char*, const char*>> rows) {
  Caption caption;
  for (const auto& [option, text] : rows) {
    if (On(windowClass, option)) caption = QString(text);
  }
  return caption;
}

// The pages of a page control and their captions, for the first active one.
Caption ByPage(const char* windowClass, std::initializer_list<std::pair<const char*, const char*>> pages) {
  for (const auto& [sheet, text] : pages) {
    if (TopicPageActive(windowClass, sheet)) return QString(text);
  }
  return std::nullopt;
}

// "Conic sections with midpoint formula - Straight lines": by the mode and the active page.
Caption MidpointConics() {
  if (ConicSectionIndex > 1) return std::nullopt;
  const bool line = ConicSectionIndex == 0;
  struct Page {
    const char* sheet;
    const char* withLine;
    const char* alone;
  };
  static const Page pages[] = {
      {"TabSheet1", "Conic sections - Hyperbola with midpoint formula (explicit form) - Straight line",
       "Conic sections - Hyperbola with midpoint formula (explicit form)"},
      {"TabSheet3", "Conic sections - Hyperbola with midpoint formula (parabolic form) - Straight line",
       "Conic sections - Hyperbola with midpoint formula (parametric form)"},
      {"TabSheet2", "Conic sections - Ellipse with midpoint formula (explicit form) - Straight line",
       "Conic sections - Ellipse with midpoint formula (explicit form)"},
      {"TabSheet4", "Conic sections - Ellipse with midpoint formula (parametric form) - Straight line",
       "Conic sections - Ellipse with midpoint formula (parametric form)"},
      {"TabSheet5", "Parabola with midpoint formula (explicit form) - Straight line",
       "Conic sections - Parabola with midpoint formula (explicit form)"},
      {"TabSheet6", "Parabola with midpoint formula (parametric form) - Straight line",
       "Conic sections - Parabola with midpoint formula (parametric form)"},
  };
  for (const Page& page : pages) {
    if (TopicPageActive(kMidpointConicWindow.windowClass, page.sheet)) return QString(line ? page.withLine : page.alone);
  }
  return std::nullopt;
}

Caption AxisParallelConics() {
  return ByPage(kAxisParallelConicWindow.windowClass,
                {{"TabSheet1", "Conic sections - Hyperbola in axis-parallel position (explicit form)"},
                 {"TabSheet3", "Conic sections - Hyperbola in axis-parallel position (parametric form)"},
                 {"TabSheet2", "Conic sections - Ellipse in axis-parallel position (explicit form)"},
                 {"TabSheet4", "Conic sections - Ellipse in axis-parallel position (parametric form)"},
                 {"TabSheet5", "Conic sections - Parabola in axis-parallel position (explicit form)"},
                 {"TabSheet6", "Conic sections - Parabola in axis-parallel position (parametric form)"}});
}

// "Rational functions".
Caption RationalFunctions() {
  const Caption n =
      FieldPolynomial(kRationalFunctionsWindow.windowClass, {"Ed_A_1", "Ed_A_2", "Ed_A_3", "Ed_A_4", "Ed_A_5", "Ed_A_6"}, true);
  if (!n) return std::nullopt;
  const Caption d =
      FieldPolynomial(kRationalFunctionsWindow.windowClass, {"Ed_B_1", "Ed_B_2", "Ed_B_3", "Ed_B_4", "Ed_B_5", "Ed_B_6"}, true);
  if (!d) return std::nullopt;
  const QString g = "(" + *n + ")/(" + *d + ")";
  enum : unsigned { F = 1, A1 = 2, A2 = 4, As = 8, P = 16, O = 32, U = 64 };
  unsigned on = 0;
  const char* boxes[] = {"Chb_Funktion", "Chb_Ab_1", "Chb_Ab_2", "Chb_Asymp",
                         "Chb_Pol",      "Chb_Oben", "Chb_Unten"};
  for (unsigned i = 0; i < 7; ++i) {
    if (On(kRationalFunctionsWindow.windowClass, boxes[i])) on |= 1u << i;
  }
  switch (on) {
    case F:
      return "Representation of function f(x) = " + g;
    case A1:
      return "Representation of 1st derivative of f(x) = " + g;
    case A2:
      return "Representation of 2nd derivative of f(x) = " + g;
    case As:
      return "Representation of asymptotes of function f(x) = " + g;
    case P:
      return "Representation of pole lines of function f(x) = " + g;
    case O:
      return "Representation of function f(x) = " + *n;
    case U:
      return "Representation of function f(x) = " + *d;
    case O | U:
      return "Representation of functions f1(x) = " + *n + " and f2(x) = " + *d;
    default:
      return QString("Rational functions");
  }
}

// "Equations of 2nd - 4th degree".
Caption HigherEquations() {
  const Caption text = FieldPolynomial(kPolynomialEquationWindow.windowClass, {"Ed_4", "Ed_3", "Ed_2", "Ed_1", "Ed_0"}, false);
  if (!text) return std::nullopt;
  return "Representation of function f(x) = " + *text;
}

Caption UpperLowerSums() {
  Caption caption = ByOptions(kUpperLowerSumsWindow.windowClass, {{"Rb_Oben", "Upper sums f(x) = "},
                                          {"Rb_Unten", "Lower sums f(x) = "},
                                          {"Rb_Beide", "Upper and lower sums f(x) = "}});
  if (caption) *caption += Trimmed(kUpperLowerSumsWindow.windowClass, "Ed_Oben");
  return caption;
}

Caption IntegrationMethods() {
  if (TopicPageActive(kIntegrationMethodsWindow.windowClass, "TabSheet1")) {
    Caption caption;
    if (On(kIntegrationMethodsWindow.windowClass, "Chb_Kontrolle")) {
      caption = QString("Integration methods f(x) = ");
    } else {
      caption = ByOptions(kIntegrationMethodsWindow.windowClass, {{"Rb_Rechteck", "Integration methods - Rectangular method f(x) = "},
                                       {"Rb_Trapez", "Integration methods - Trapezoidal method f(x) = "},
                                       {"Rb_Simpson", "Integration methods - Simpson method f(x) = "}});
    }
    if (caption) *caption += Trimmed(kIntegrationMethodsWindow.windowClass, "Ed_Oben");
    return caption;
  }
  if (TopicPageActive(kIntegrationMethodsWindow.windowClass, "TabSheet2"))
    return "Integration methods f(x) = " + Trimmed(kIntegrationMethodsWindow.windowClass, "Ed_Verfahren");
  return std::nullopt;
}

Caption DistributionFunctions() {
  for (int page = 1; page <= 6; ++page) {
    if (TopicPageActive(kDistributionsWindow.windowClass, "TabSheet" + QString::number(page))) {
      return "Representation of the distribution function  f(x) = " +
             TopicFieldText(kDistributionsWindow.windowClass, "Lbl_Formel" + QString::number(page));
    }
  }
  return std::nullopt;
}

// "Curve families", with DemoNumber 0 or 67.
Caption CurveFamilies() {
  const QString kind = CurrentDemonstrationIs(kDemoFunctionParameters) ? "functions" : "curve family";
  Caption caption;
  if (On(kCurveFamiliesWindow.windowClass, "Rb_Normal")) {
    caption = "Representation of the " + kind + " f(x,p) = " + Trimmed(kCurveFamiliesWindow.windowClass, "Ed_Formel");
  }
  if (On(kCurveFamiliesWindow.windowClass, "Rb_Param")) {
    caption = "Representation of the " + kind + " x = f(k,p) = " + Trimmed(kCurveFamiliesWindow.windowClass, "Ed_X") +
              "  and  y = f(k,p) = " + Trimmed(kCurveFamiliesWindow.windowClass, "Ed_Y");
  }
  if (On(kCurveFamiliesWindow.windowClass, "Rb_Polar")) {
    caption = "Representation of the " + kind + " r = f(w,p) = " + Trimmed(kCurveFamiliesWindow.windowClass, "Ed_Polar");
  }
  return caption;
}

QList<GraphCaptionRule> BuiltInRules() {
  QList<GraphCaptionRule> rules;
  auto withTrimmed = [](int order, const char* cls, const char* prefix, const char* field) {
    return FormRule(order, cls, [cls, prefix, field]() -> Caption { return prefix + Trimmed(cls, field); });
  };
  rules << FormRule(1, kDefinedPairsWindow.windowClass, DefinedPairs);
  rules << Rule(
      2, "demonstrations", [] { return !DemonstrationCaption(DemoNumber).isEmpty(); },
      []() -> Caption { return DemonstrationCaption(DemoNumber); });
  rules << FixedFormRule(3, kCorrelationWindow.windowClass, "Correlation between measured values");
  rules << FixedFormRule(4, kPolynomialConditionsWindow.windowClass, "Polynomials I");
  rules << FixedFormRule(5, kMeasurementSeriesWindow.windowClass, "Series of measurements");
  rules << FlagRule(6, "LawOfGreatNumbersMode", LawOfGreatNumbersMode, "Law of great numbers");
  rules << Rule(
      7, "ConstructionWithAuxLines", [] { return ConstructionWithAuxLines != 0; },
      [] { return Construction("Construction with objects and auxiliary lines"); });
  rules << Rule(
      8, "ConstructionMode", [] { return ConstructionMode != 0; },
      [] { return Construction("Construction with objects"); });
  rules << FlagRule(9, "LinearCombinationMode", LinearCombinationMode, "Vectorial linear combination");
  rules << FlagRule(10, "StraightLinesVectorsMode", StraightLinesVectorsMode, "Straight lines and vectors");
  rules << FlagRule(11, "TangentCotangentMode", TangentCotangentMode, "Tangent - Cotangent graphically");
  rules << FlagRule(12, "LineSlopeMode", LineSlopeMode, "Slope of a straight line");
  rules << FormRule(13, kSequencesWindow.windowClass, []() -> Caption {
    return (RecursiveSequence ? "Recursive sequences of numbers   a(K) = " : "Sequences of numbers     a(K) = ") +
           Trimmed(kSequencesWindow.windowClass, "Ed_Formel");
  });
  rules << FormRule(14, kSeriesWindow.windowClass, ArithmeticSeries);
  rules << FixedFormRule(15, kCircleAnglesWindow.windowClass, "Angles and triangles in a circle");
  rules << FormRule(16, kTwoFunctionsWindow.windowClass, FunctionsII);
  rules << FormRule(17, kParametricPolarWindow.windowClass, ParametricPolar);
  rules << FormRule(18, kDifferentiationWindow.windowClass, Differentiation);
  rules << FormRule(19, kIntegralsWindow.windowClass, Integrals);
  rules << FormRule(20, kFunctionsWindow.windowClass, []() -> Caption {
    if (FunctionTerms.size() == 1) return "Representation of functions f(x) = " + CaptionTerm(0);
    return QString("Representation of different functions");
  });
  rules << FormRule(21, kValueTablesWindow.windowClass,
                    []() -> Caption { return "Representation of function f(x) = " + CaptionTerm(0); });
  rules << FormRule(22, kTangentNormalWindow.windowClass, TangentNormal);
  rules << FormRule(23, kEquationsWindow.windowClass, Equations);
  rules << withTrimmed(25, kZeroCalculationWindow.windowClass, "Zero analysis of function f(x) = ", "Ed_Formel");
  rules << FixedFormRule(27, kPolynomialFunctionsWindow.windowClass,
                         "Representation of the separate functions of polynomial division and results");
  rules << withTrimmed(29, kFourierSeriesWindow.windowClass, "Representation of the Fourier series of f(x) = ", "Ed_Analyse");
  rules << withTrimmed(30, kHarmonicSynthesisWindow.windowClass, "Harmonic synthesis with f(x,k) = ", "Ed_Formel");
  rules << withTrimmed(31, kTaylorSeriesWindow.windowClass, "Taylor series f(x) = ", "Ed_Formel");
  rules << withTrimmed(32, kFirstOrderWindow.windowClass,
                       "Representation of the results of differential equation dy = ", "Ed_Formel");
  rules << withTrimmed(33, kSecondOrderWindow.windowClass,
                       "Representation of the results of differential equation y´´ = ", "Ed_Formel1");
  rules << FixedFormRule(34, kEquationSystemWindow.windowClass,
                         "Representation of the results of a differential equation system (1. order)");
  rules << FixedFormRule(35, kRightTriangleWindow.windowClass, "Representation of a right-angled triangle");
  rules << FixedFormRule(36, kGeneralTriangleWindow.windowClass, "Representation of a general triangle");
  rules << FormRule(37, kEllipsePolygonWindow.windowClass, [] {
    return ByOptions(kEllipsePolygonWindow.windowClass, {{"Rb_Ellipse", "Representation of an ellipse"},
                                 {"Rb_N_Eck", "Representation of a polygon"}});
  });
  rules << FormRule(38, kCircleSegmentSectorWindow.windowClass, [] {
    return ByOptions(kCircleSegmentSectorWindow.windowClass, {{"Rb_Ausschnitt", "Representation of a circular section"},
                                 {"Rb_Segment", "Representation of a circular segment"}});
  });
  rules << FormRule(39, kQuadrilateralWindow.windowClass, [] {
    return ByOptions(kQuadrilateralWindow.windowClass, {{"RG_Rechteck", "Representation of a rectangle"},
                                 {"RG_Parallel", "Representation of a parallelogram"},
                                 {"RG_Trapez", "Representation of a trapezoid"},
                                 {"RG_Drachen", "Representation of a deltoid"}});
  });
  rules << Rule(
      40, "TriangleGraph", [] { return TriangleGraph != 0; },
      []() -> Caption {
        Caption caption;
        if (Open(kRightTriangleWindow.windowClass)) caption = QString("Right-angled triangle");
        if (Open(kGeneralTriangleWindow.windowClass)) caption = QString("General triangle");
        return caption;
      });
  rules << Rule(
      41, "triangle graphically", [] { return TopicGraphMode && CurrentDemonstrationIs(kDemoTriangleGraphically); },
      []() -> Caption { return QString("Triangle"); });
  rules << Rule(
      42, "quadrilateral graphically",
      [] { return TopicGraphMode && CurrentDemonstrationIs(kDemoQuadrilateralGraphically); },
      []() -> Caption { return QString("General quadrilateral"); });
  rules << FixedFormRule(43, kCircleLinePointWindow.windowClass, "Circle - Straight line - Point in plane");
  rules << Rule(
      44, "circles - tangents", [] { return CurrentDemonstrationIs(kDemoCircleTangents); },
      []() -> Caption { return QString("Circles - Tangents"); });
  rules << Rule(
      45, kMidpointConicWindow.windowClass, [] { return !DemonstrationRunning() && Open(kMidpointConicWindow.windowClass); }, MidpointConics);
  rules << Rule(
      46, kAxisParallelConicWindow.windowClass, [] { return !DemonstrationRunning() && Open(kAxisParallelConicWindow.windowClass); }, AxisParallelConics);
  rules << FormRule(47, kRationalFunctionsWindow.windowClass, RationalFunctions);
  rules << FixedFormRule(48, kPolygonsWindow.windowClass, "Representation of polygons");
  rules << FixedFormRule(49, kAffineMapWindow.windowClass, "Representation of affine maps");
  rules << FlagRule(50, "ConeSectionGraph", ConeSectionGraph, "Representation of section Plane - Cone");
  rules << FlagRule(51, "PyramidSectionGraph", PyramidSectionGraph,
                    "Representation of section Plane - Pyramid");
  rules << FlagRule(52, "SineCosineGraph", SineCosineGraph, "Sine - Cosine");
  rules << withTrimmed(53, kDirectionFieldWindow.windowClass, "Direction fields of differential equations  f(x,y) = ", "Ed_Formel");
  rules << FormRule(54, kPolynomialEquationWindow.windowClass, HigherEquations);
  rules << FormRule(55, kUpperLowerSumsWindow.windowClass, UpperLowerSums);
  rules << FormRule(56, kIntegrationMethodsWindow.windowClass, IntegrationMethods);
  rules << FixedFormRule(57, kMeasuredValuesWindow.windowClass, "Statistical analysis of measured values");
  // CumulativeDistribution is 1 while the running sums P(X <= k) are shown.
  auto distribution = [](int order, const char* cls, const char* density, const char* cumulative) {
    return FormRule(order, cls, [density, cumulative]() -> Caption {
      return QString(CumulativeDistribution ? cumulative : density);
    });
  };
  rules << distribution(58, kBinomialWindow.windowClass, "Binomial distribution - Density ",
                        "Binomial distribution - Distribution ");
  rules << distribution(59, kPoissonWindow.windowClass, "Poisson distribution - Density",
                        "Poisson distribution - Distribution ");
  rules << distribution(60, kHypergeometricWindow.windowClass, "Hypergeometric distribution - Density ",
                        "Hypergeometric distribution - Distribution");
  rules << FormRule(61, kHypothesisTestWindow.windowClass, []() -> Caption {
    return QString(HypothesisTestGraph ? "Binomial distribution - Hypothesis test - Error 2. kind"
                                       : "Binomial distribution - Hypothesis test ");
  });
  rules << FixedFormRule(62, kNormalDistributionWindow.windowClass, "Normal distribution - Density / Distribution");
  rules << FormRule(64, kDistributionsWindow.windowClass, DistributionFunctions);
  rules << Rule(
      65, kCurveFamiliesWindow.windowClass,
      [] { return Open(kCurveFamiliesWindow.windowClass) && (!DemonstrationRunning() || CurrentDemonstrationIs(kDemoFunctionParameters)); },
      CurveFamilies);
  rules << FixedFormRule(66, kPiecewiseFunctionsWindow.windowClass, "Piecewise defined functions");
  rules << Rule(
      67, "circles - tangents again", [] { return CurrentDemonstrationIs(kDemoCircleTangents); },
      []() -> Caption { return QString("Circles - Tangents"); });
  return rules;
}

QList<GraphCaptionRule>& RuleTable() {
  static QList<GraphCaptionRule> rules = BuiltInRules();
  [[maybe_unused]] static const bool enrolled = EnrolTable(rules);
  return rules;
}

}  // namespace

const QList<GraphCaptionRule>& GraphCaptionRules() { return RuleTable(); }

void AddGraphCaptionRule(GraphCaptionRule rule) {
  QList<GraphCaptionRule>& rules = RuleTable();
  for (qsizetype i = 0; i < rules.size(); ++i) {
    if (rules[i].name.compare(rule.name, Qt::CaseInsensitive) == 0) {
      rules.removeAt(i);
      break;
    }
  }
  qsizetype at = rules.size();
  while (at > 0 && rules[at - 1].order > rule.order) --at;
  rules.insert(at, std::move(rule));
}

QString GraphCaption(const QString& current) {
  QString caption = current;
  const QList<GraphCaptionRule> rules = RuleTable();  // a copy: a rule may add rows while it runs
  for (const GraphCaptionRule& rule : rules) {
    if (!rule.applies || !rule.applies()) continue;
    if (!rule.caption) continue;
    if (const Caption text = rule.caption()) caption = *text;
  }
  return caption;
}

void UpdateGraphCaption() {
  if (!Form2) return;
  Form2->setWindowTitle(GraphCaption(Form2->windowTitle()));
}

QString CaptionTerm(int index) { return FunctionTerms.value(index); }

QString DemonstrationCaption(int demoNumber) {
  const DemonstrationRecord* record = FindDemonstration(demoNumber);
  return record ? record->caption : QString();
}

std::optional<QString> PolynomialText(const QStringList& fields, bool presentWhenTyped, QString* badField) {
  QString text;
  const qsizetype last = fields.size() - 1;
  for (qsizetype i = 0; i <= last; ++i) {
    const QString field = fields[i].trimmed();
    if (presentWhenTyped && StripBlanks(fields[i]).isEmpty()) continue;
    const std::optional<double> value = NumberFromText(field);
    if (!value) {
      if (badField) *badField = field;
      return std::nullopt;
    }
    if (!presentWhenTyped && *value == 0) continue;
    const qsizetype power = last - i;
    const QString suffix = power == 0   ? QString()
                           : power == 1 ? QStringLiteral("*X")
                                        : "*X^" + IntegerText(power);
    if (i > 0 && *value > 0) text += '+';
    text += TrimDecimals(field) + suffix;
  }
  if (text.startsWith('+')) text.remove(0, 1);
  return text;
}

QString TopicFieldText(const QString& windowClass, const QString& control) {
  if (auto* edit = TopicControl<QLineEdit>(windowClass, control)) return edit->text();
  if (auto* label = TopicControl<QLabel>(windowClass, control)) return label->text();
  return QString();
}

bool TopicPageActive(const QString& windowClass, const QString& sheet) {
  QWidget* form = TopicForm(windowClass);
  if (!form) return false;
  QWidget* page = form->findChild<QWidget*>(sheet);
  if (!page) return false;
  for (QWidget* up = page->parentWidget(); up && up != form; up = up->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs->currentWidget() == page;
    if (auto* stack = qobject_cast<QStackedWidget*>(up);
        stack && stack->parentWidget() && !qobject_cast<QTabWidget*>(stack->parentWidget())) {
      return stack->currentWidget() == page;
    }
  }
  return page->isVisibleTo(form);
}

}  // namespace kv
