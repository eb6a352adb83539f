/*
 * Maps the handler names of menu items and topic buttons to their commands and runs them. A static
 * table describes the commands that open a topic window; two more lay out the menu and the buttons
 * and are resolved against the first to find each entry's kind. Windows, handlers, flag variables
 * and callbacks arrive at run time and sit in one registry. RunCommand asks the topic table first
 * and the registered handlers second, and RunTopicCommand opens a window between setting and
 * resetting its flags. A window has to be registered before its command has an effect.
 */
#include "shell/topic_commands.h"

#include <QHash>
#include <QSet>
#include <array>
#include <utility>

#include "core/shared_state.h"
#include "core/window_keys.h"
#include "shell/special_commands.h"

namespace kv {

namespace {

using V = CommandVariant;
using F = CommandFlag;
using S = PresetStep;

// Fills the three fields that the table's rows share and leaves the others at the defaults of
// TopicCommand; the other row builders start from this one. The conversion reads Latin-1, so the
// literals should stay ASCII: a letter such as "ö" stored as UTF-8 is two bytes and would arrive
// as two characters.
TopicCommand Plain(const char* handler, const char* windowClass, const char* caption) {
  TopicCommand c;
  c.handler = QString::fromLatin1(handler);
  c.windowClass = QString::fromLatin1(windowClass);
  c.windowCaption = QString::fromLatin1(caption);
  return c;
}

// The status text is independent of the caption and is shown as written: the tangram row pairs the
// caption "Tangram" with the status " Tangram", leading blank included. RunTopicCommand puts it in
// the status panel before the window is made and empties the panel afterwards.
TopicCommand WithStatus(const char* handler, const char* windowClass, const char* caption,
                        const char* status) {
  TopicCommand c = Plain(handler, windowClass, caption);
  // The status text depends on this variant, because RunTopicCommand shows it for B alone. Text
  // stored on a command of another variant would stay unused.
  c.variant = c.base = V::B;
  c.statusText = QString::fromLatin1(status);
  return c;
}

// The choice is the fifth argument of Graph, so a row that passes NoClearing has to write out the
// plot value first. NoClearing in fourth place would still compile, since an unscoped enumerator
// converts to quint8: plot would become 1 and the clearing would stay on.
enum Clearing { Clear, NoClearing };

// Describes a window that runs with the graph flags set: RunTopicCommand writes 1 to
// TopicGraphMode and plot to FunctionPlotMode, and 0 to both at the end. Four rows pass a plot of
// 0, the parametric and polar window and three conic section commands; the other rows have 1.
TopicCommand Graph(const char* handler, const char* windowClass, const char* caption, quint8 plot = 1,
                   Clearing clearing = Clear) {
  TopicCommand c = Plain(handler, windowClass, caption);
  c.variant = c.base = V::C;
  c.functionPlotMode = plot;
  // RunTopicCommand reads this once ShowForm has returned. An exception on the way skips the
  // clearing, so the objects are kept in that case.
  c.clearObjects = clearing == Clear;
  return c;
}

// Adds flag values to a row that another builder has made. Within one step the presets are written
// in list order. Wrapped around WithStatus it would suppress the status text, because the variant
// is no longer B.
TopicCommand Preset(TopicCommand c, QList<CommandPreset> presets) {
  // base keeps its value on purpose, as it is what still marks a graph command: the M14Click row
  // comes in with C in both fields and leaves with variant D and base C.
  c.variant = V::D;
  c.presets = std::move(presets);
  return c;
}

// Ties a row to one menu item, for handlers that several items share. The name must equal the
// sender in the menu layout letter by letter; otherwise FindTopicCommand passes over the row and
// takes the handler's row without a sender.
TopicCommand ForSender(TopicCommand c, const char* sender) {
  c.sender = QString::fromLatin1(sender);
  return c;
}

// Makes the table row by row. FindTopicCommand searches from the top, so a second row without a
// sender for the same handler would never be reached. Different handlers may open the same window
// class with different presets: M52Click and M53Click share one class and write 1 and 2 to
// IntegralFunctionForm, and as neither has a Last preset, the value remains after the command.
QList<TopicCommand> BuildTopicCommands() {
  // A handler listed here is a topic command for KindOf, CommandAvailable and RunCommand alike,
  // since they ask this table before they look elsewhere. A function registered under the same
  // name with RegisterCommandHandler is therefore not reached.
  QList<TopicCommand> t;
  // About box.
  t << Plain("M_Hilfe_InfoClick", "TfoInfo", "Information");
  // Function plotting windows and examples.
  t << Graph("M1Click", kFunctionsWindow.windowClass, "Mathematical functions I")
    << Graph("M2Click", kTwoFunctionsWindow.windowClass, "Mathematical functions II")
    << Graph("M4Click", kPiecewiseFunctionsWindow.windowClass, "Piecewise defined functions")
    << Graph("M5Click", kCurveFamiliesWindow.windowClass, "Curve families - Functions with parameters")
    << Graph("M12Click", kTangentNormalWindow.windowClass, "Tangent - Normal - Secant")
    << Graph("M13Click", kFourierSeriesWindow.windowClass, "Fourier Series")
    << Graph("M101Click", kHarmonicSynthesisWindow.windowClass, "Harmonic synthesis", 1, NoClearing)
    << Graph("TaylorSeries1Click", kTaylorSeriesWindow.windowClass, "Taylor Series")
    << Plain("M18Click", kValueTablesWindow.windowClass, "Value tables");
  // Graph settings dialogs.
  t << Plain("Optionen1Click", kGlobalSettingsDialog.windowClass, "Global settings 2D graph");
  // Calculus tools.
  t << Graph("M6Click", kIntegralsWindow.windowClass, "Integrals") << Graph("M7Click", kDifferentiationWindow.windowClass, "Differentiation")
    << Graph("M9Click", kRationalFunctionsWindow.windowClass, "Rational functions")
    << Graph("M15Click", kUpperLowerSumsWindow.windowClass, "Upper and lower sums")
    << Graph("M_98Click", kIntegrationMethodsWindow.windowClass, "Integration methods", 1, NoClearing)
    << Graph("M16Click", kZeroCalculationWindow.windowClass, "Calculation of zeros") << Graph("M44Click", kEquationsWindow.windowClass, "Equations");
  // Analysis topic windows.
  t << Graph("M3Click", kParametricPolarWindow.windowClass, "Functions in parametric and polar form", 0)
    << Graph("M8Click", kParabolaLineWindow.windowClass, "Parabola - Straight line")
    << Graph("GanzrationaleZahlen1Click", kPolynomialConditionsWindow.windowClass, "Polynomials I", 1, NoClearing)
    << Graph("M10Click", kPolynomialFunctionsWindow.windowClass, "Polynomial functions")
    << Graph("M11Click", kNewtonInterpolationWindow.windowClass, "Newton interpolation")
    << Preset(Graph("M14Click", kSequencesWindow.windowClass, "Sequences of numbers"),
              {{F::RecursiveSequence, 0, S::First}, {F::RecursiveSequence, 0, S::Last}})
    << ForSender(Preset(Graph("M14Click", kSequencesWindow.windowClass, "Sequences of numbers"),
                        {{F::RecursiveSequence, 1, S::First}, {F::RecursiveSequence, 0, S::Last}}),
                 "Zahlenfolgenrekursiv1")
    << Graph("M_97Click", kSeriesWindow.windowClass, "Arithmetic and geometric series", 1, NoClearing)
    << Preset(Plain("M52Click", kIntegrals3dWindow.windowClass, "3D - Integrals of functions in explicit form"),
              {{F::IntegralFunctionForm, 1, S::First}})
    << Preset(Plain("M53Click", kIntegrals3dWindow.windowClass, "3D - Integrals of functions in explicit form"),
              {{F::IntegralFunctionForm, 2, S::First}});
  // Plane figure windows.
  t << Graph("M20Click", kRightTriangleWindow.windowClass, "Right-angled triangle")
    << Preset(Graph("M19Click", kGeneralTriangleWindow.windowClass, "General triangle"),
              {{F::FunctionTermsHandedOver, 0, S::AfterGraphFlags}})
    << Graph("M21Click", kEllipsePolygonWindow.windowClass, "Ellipse - Regular polygon")
    << Graph("M23Click", kQuadrilateralWindow.windowClass, "Quadrilateral")
    << Graph("M22Click", kCircleSegmentSectorWindow.windowClass, "Circular segment - Circular section")
    << Graph("M25Click", kCircleAnglesWindow.windowClass, "Angles and triangles in a circle")
    << Graph("M28Click", kPolygonsWindow.windowClass, "Polygons")
    << Plain("M39Click", kCoordinatesEulerTriangleWindow.windowClass, "Coordinate systems - Euler's triangle");
  // Conic section and circle windows.
  t << Preset(Graph("M37Click", kCircleLinePointWindow.windowClass, "Circle - Straight line - Point"),
              {{F::ExampleRunning, 0, S::First}})
    << Preset(Graph("M112Click", kMidpointConicWindow.windowClass, "Conic sections with midpoint formula - Straight lines", 0),
              {{F::ConicSectionIndex, 1, S::AfterGraphFlags}})
    << Preset(Graph("M111Click", kAxisParallelConicWindow.windowClass, "Conic sections with midpoint formula", 0),
              {{F::ConicSectionIndex, 2, S::AfterGraphFlags}})
    << Preset(Graph("M113Click", kMidpointConicWindow.windowClass, "Conic sections with midpoint formula - Straight lines", 0),
              {{F::ConicSectionIndex, 0, S::AfterGraphFlags}})
    << Plain("Button1Click", kGeneralConicWindow.windowClass, "Conic sections");
  // 3D surface and curve windows.
  t << WithStatus("ArchimedischeKrper3D1Click", kArchimedeanSolidsWindow.windowClass, "Archimedean solids", "Archimedean solids")
    << WithStatus("SpeziellePolyeder3D1Click", kSpecialPolyhedraWindow.windowClass, "Special Polyhedrons", "Special Polyhedrons")
    << Plain("M_FlaecheGefuelltClick", kFilledSurfaceWindow.windowClass, "3D- Surfaces in explicit form")
    << Plain("SpeedButton14Click", kFilledSurfaceWindow.windowClass, "3D- Surfaces in explicit form")
    << Plain("Gittermodell1Click", kExplicitSurfaceWindow.windowClass, "3D - Surfaces in explicit form")
    << Plain("M56Click", kParametricSurfaceWindow.windowClass, "3D - Surfaces in parametric form")
    << Plain("M57Click", kParametricCurveWindow.windowClass, "3D - Parametric curves")
    << Plain("M_96Click", kCurveFamilyWindow.windowClass, "3D - Curve families of parametric curves")
    << Plain("M58Click", kQuadricSurfaceWindow.windowClass, "3D - Second order surfaces")
    << Plain("M59Click", kImplicitFunctionWindow.windowClass, "3D - Implicit functions");
  // Planes and lines in space, plane intersections.
  t << Plain("M77Click", kLinePointDirectionWindow.windowClass, "Operations with straight lines in P-D-Form")
    << Plain("M78Click", kLineTwoPointWindow.windowClass, "Operations with straight lines in 2-P-Form")
    << Plain("M_Vektor_Ebene_GeradePunkt_PRClick", kPlanePointDirectionWindow.windowClass, "Operations with planes in P-D-Form")
    << Plain("M_Vektor_Ebene_GeradePunkt_3PClick", kPlaneThreePointWindow.windowClass, "Operations with planes in 3-P-Form")
    << Plain("M_Vektor_Ebene_GeradePunkt_NClick", kPlaneNormalFormWindow.windowClass, "Operations with planes in N-Form")
    << Plain("M_Vektor_Ebene_GeradePunkt_XYClick", kPlaneCoordinateFormWindow.windowClass, "Operations with planes in Coordinate-Form")
    << Plain("M80Click", kTwoPlaneFormsWindow.windowClass, "Operations with two planes");
  // Spheres and solids in space, polyhedra and lattices.
  t << Plain("M31Click", kCurvedSolidsWindow.windowClass, "Cone - Sphere - Torus - Cylinder")
    << Plain("M29Click", kRegularPolyhedraWindow.windowClass, "Regular polyhedrons")
    << Plain("M30Click", kTrianglePyramidWindow.windowClass, "Triangle - Pyramid - Parallelepiped in space")
    << Plain("M71Click", kSpaceVectorAdditionWindow.windowClass, "Graphical vector addition (3D)")
    << Plain("M81Click", kSphereLineWindow.windowClass, "Sphere - Straight line")
    << Plain("M82Click", kSpherePlaneWindow.windowClass, "Sphere - Plane") << Plain("M83Click", kSphereSphereWindow.windowClass, "Sphere - Sphere")
    << Plain("Raumgittermodelle3D1Click", kSpaceLatticeWindow.windowClass, "Space grid structures");
  // 3D object editor.
  t << Plain("M60Click", kSelfBuildWindow.windowClass, "3D-Selfbuild")
    << Preset(Plain("Linien1Click", kSelfBuildWindow.windowClass, "3D-Selfbuild"), {{F::SelfBuildPointsMode, 0, S::First}})
    << Preset(Plain("Punkte1Click", kSelfBuildWindow.windowClass, "3D-Selfbuild"), {{F::SelfBuildPointsMode, 1, S::First}});
  // Linear algebra and affine maps.
  t << Graph("M27Click", kAffineMapWindow.windowClass, "Affine maps") << Plain("M84Click", kMatrixWindow.windowClass, "Matrices")
    << Plain("M85Click", kDeterminantWindow.windowClass, "Determinants") << Plain("M86Click", kLinearSystemWindow.windowClass, "Linear set of equations")
    << Plain("M110Click", kGaussianAlgorithmWindow.windowClass, "Gaussian algorithm")
    << Plain("M87Click", kComplexSystemWindow.windowClass, "Complex set of equations")
    << Plain("M105Click", kOverdeterminedSystemWindow.windowClass, "Overdetermined linear set of equations");
  // Algebra windows.
  t << Plain("M42Click", kSpecialEquationsWindow.windowClass, "Special equations")
    << Graph("M43Click", kPolynomialEquationWindow.windowClass, "Equations of 2nd - 4th degree")
    << Graph("M45Click", kCramerRuleWindow.windowClass, "Cramer's rule")
    << Graph("M115Click", kFirstOrderWindow.windowClass, "Differential equations first order")
    << Graph("M114Click", kSecondOrderWindow.windowClass, "Differential equations second order", 1, NoClearing)
    << Graph("M116Click", kEquationSystemWindow.windowClass, "Set of differential equations")
    << Plain("M117Click", kDirectionFieldWindow.windowClass, "Direction fields of differential equations")
    << Plain("M102Click", kNonlinearSystemWindow.windowClass, "Non-linear equation system")
    << Plain("M49Click", kNumberAnalysisWindow.windowClass, "Number analysis")
    << Plain("M47Click", kFractionsWindow.windowClass, "Calculation with fractions") << Plain("M103Click", kNumberExperimentsWindow.windowClass, "Numbers")
    << Plain("Zahlensysteme1Click", kValueSystemsWindow.windowClass, "Value systems")
    << Plain("M72Click", kVectorProductWindow.windowClass, "Vector product") << Plain("M73Click", kScalarProductWindow.windowClass, "Scalar product")
    << Plain("M74Click", kParallelepipedalProductWindow.windowClass, "Parallelepipedal product")
    << Plain("M75Click", kVectorProjectionWindow.windowClass, "Vector projection") << Plain("M76Click", kTripleProductWindow.windowClass, "Triple product")
    << Plain("M69Click", kAlgebraVectorAdditionWindow.windowClass, "Numerical vector addition");
  // Stochastics and extras windows.
  t << WithStatus("MathematischeAusdrckeDeutschEnglisch1Click", kEnglishGermanTermsWindow.windowClass, "Terms English - German",
                  " Mathematical terms English - German")
    << Graph("M62Click", kMeasuredValuesWindow.windowClass, "Statistical analysis of measured values")
    << Graph("M63Click", kMeasurementSeriesWindow.windowClass, "Series of measurements")
    << Graph("ZusammenhangvonMewerten1Click", kCorrelationWindow.windowClass, "Correlation between measured values", 1,
             NoClearing)
    << Graph("Binomialverteilung1Click", kBinomialWindow.windowClass, "Discrete distributions - Binomial distribution")
    << Plain("SpeedButton28Click", kBinomialWindow.windowClass, "Discrete distributions - Binomial distribution")
    << WithStatus("Binomialkoeffizienten1Click", kBinomialCoefficientsWindow.windowClass, "Binomial coefficients",
                  " Binomial coefficients")
    << Graph("PoissonVerteilung1Click", kPoissonWindow.windowClass, "Discrete distributions - Poisson distribution")
    << Graph("HypergeomVerteilung1Click", kHypergeometricWindow.windowClass, "Discrete distributions - Hypergeometric distribution")
    << Graph("M65Click", kNormalDistributionWindow.windowClass, "Normal distribution")
    << Graph("M66Click", kDistributionsWindow.windowClass, "Continuous distributions") << Graph("M67Click", kRegressionWindow.windowClass, " Regression")
    << Graph("M95Click", kHypothesisTestWindow.windowClass, "Hypothesis test")
    << Plain("M68Click", kCombinatoricsWindow.windowClass, "Combinatorial analysis")
    << Plain("BedingteWahrscheinlichkeit1Click", kConditionalProbabilityWindow.windowClass, "Conditional probability")
    << Plain("Pfadregel1Click", kPathRuleWindow.windowClass, "Path rule")
    << Plain("BerechnungvonPiMonteCarloMethode1Click", kMonteCarloPiWindow.windowClass, "Calculation of Pi (Monte-Carlo method)")
    << Plain("M88Click", kNumberTypesWindow.windowClass, "Conversion of number types")
    << Graph("M90Click", kDefinedPairsWindow.windowClass, "Defined pairs") << Plain("M91Click", kInterestCalculationWindow.windowClass, "Interest calculation")
    << Plain("M_99Click", kAnnualInterestWindow.windowClass, "Annual interest calculation")
    << Plain("Materialkonstanten1Click", kMaterialConstantsWindow.windowClass, "Material constants")
    << Plain("Calendar1Click", kCalendarWindow.windowClass, "Calendar") << Plain("M107Click", kCryptographyWindow.windowClass, "Cryptography");
  // Calculators and formula library.
  t << Plain("M24Click", kDegreeRadianWindow.windowClass, "Degree measure - Radian measure");
  // Plain has no parameter for clearing, and Graph would bring variant C and a plot mode along
  // with it. This row takes the clearing alone, so it is built as a named object whose field can
  // be set before it joins the list.
  TopicCommand intersecting = Plain("M26Click", kIntersectingLinesWindow.windowClass, "Theorem of intersecting lines");
  intersecting.clearObjects = true;
  t << intersecting << Plain("M51Click", kPocketCalculatorWindow.windowClass, "Calculator")
    << Plain("M50Click", kComplexCalculatorWindow.windowClass, "Complex Calculator")
    << Plain("M17Click", kFormulaLibraryWindow.windowClass, "Formula library for self-defined functions")
    << Plain("M92Click", kUnitConversionWindow.windowClass, "Conversion of important physical quantities")
    << Plain("M93Click", kMandelbrotJuliaWindow.windowClass, "Mandelbrot and Julia sets");
  // Numbers, logic, diagrams and games.
  t << WithStatus("BruchDezimalzahlKettenbruch1Click", kFractionDecimalWindow.windowClass,
                  "Fraction - Decimal number - Continued fraction",
                  " Fraction - Decimal number - Continued fraction")
    << Plain("Primzahlen1Click", kPrimeNumbersWindow.windowClass, "Prime numbers")
    << Plain("SiebdesEratosthenes1Click", kEratosthenesSieveWindow.windowClass, "Sieve of Eratosthenes")
    << WithStatus("Langarithmetik1Click", kLongArithmeticWindow.windowClass, "Long arithmetics", " Long arithmetics")
    << Plain("Numberline1Click", kNumberLineWindow.windowClass, "Number line")
    << Plain("Romannumbers1Click", kRomanNumbersWindow.windowClass, "Roman numbers")
    << Preset(Plain("Writtensubtraction1Click", kWrittenAdditionWindow.windowClass, "Addition"),
              {{F::WrittenAdditionMode, 0, S::First}, {F::WrittenSubtractionMode, 1, S::First}})
    << Preset(Plain("Writtenaddition1Click", kWrittenAdditionWindow.windowClass, "Addition"),
              {{F::WrittenAdditionMode, 1, S::First}, {F::WrittenSubtractionMode, 0, S::First}})
    << Plain("Writtendivision1Click", kWrittenDivisionWindow.windowClass, "Written division")
    << Plain("Writtenmultiplication1Click", kWrittenMultiplicationWindow.windowClass, "Written multiplication")
    << Plain("Writtenexponentiation1Click", kWrittenExponentiationWindow.windowClass, "Written exponentiation")
    << Plain("M89Click", kPropositionalLogicWindow.windowClass, "Propositional logic")
    << Plain("Logischeverknpfungen1Click", kLogicalConnectivesWindow.windowClass, "Logical connectives")
    << Plain("BitByteInteger1Click", kBitByteWindow.windowClass, "Bit - Byte - Integer")
    << Preset(Plain("SonstigeDiagramme1Click", kDiagramTableWindow.windowClass, "Diagrams"), {{F::PieDiagramMode, 0, S::First}})
    << Preset(Plain("Tortendiagramm1Click", kDiagramTableWindow.windowClass, "Diagrams"), {{F::PieDiagramMode, 1, S::First}})
    << WithStatus("Tangram1Click", kTangramWindow.windowClass, "Tangram", " Tangram")
    << WithStatus("Spiel151Click", kFifteenPuzzleWindow.windowClass, "Puzzle 15", " Puzzle 15")
    << WithStatus("TrmevonHanoi1Click", kTowersOfHanoiWindow.windowClass, "Towers of Hanoi", " Towers of Hanoi")
    << WithStatus("Dame1Click", kCheckersWindow.windowClass, "Checker board", " Checker board")
    << WithStatus("ChinesischesSolitaire1Click", kChineseSolitaireWindow.windowClass, "Chinese Solitaire", " Chinese Solitaire")
    << WithStatus("MinMaxUntersuchung1Click", kMinMaxPathsWindow.windowClass, "Min-Max-Paths", " Min-Max-Paths");
  return t;
}

// The handlers of the special family; every other handler that is no topic command opens the graph
// window directly.
const QSet<QString>& SpecialHandlers() {
  // Membership decides the kind and nothing more: to run, such a command still needs a function
  // registered under the same name. The names are compared with their case, and the set is built
  // once, at the first call.
  static const QSet<QString> handlers = {
      "M108Click",           "M_BiographienClick", "Druckereinrichtung1Click",
      "M_HintergrundClick",  "Beenden1Click",      "Rotationsparaboloid1Click",
      "M109Click",           "Tetris1Click",       "M_Hilfe_InhaltClick",
      "M_Hilfe_SuchenClick", "SpeedButton24Click",
      "ObjekteImRaumLeer1Click", "ObjekteImRaumBeispiel1Click", "ObjekteImRaumBeispiel2Click",
      "ObjekteImRaumBeispiel3Click"};
  return handlers;
}

// The order of the tests gives the topic table precedence, and the last line takes whatever is
// left. "M1Click" is a Topic, "Tetris1Click" is Special, and "Zykloide1Click", found in neither
// place, is a Demonstration. A misspelt handler lands there too, without any error.
CommandKind KindOf(const QString& handler, const QString& sender) {
  if (FindTopicCommand(handler, sender)) return CommandKind::Topic;
  if (SpecialHandlers().contains(handler)) return CommandKind::Special;
  return CommandKind::Demonstration;
}

// One row of the menu layout: the captions joined by "|"; no handler marks a separator in that menu.
struct MenuRow {
  // MainMenuEntries splits this at "|" into one caption per menu level, so a caption cannot
  // contain that character. The "&" stays in the text; in Qt menus it marks the mnemonic letter.
  const char* path;
  const char* shortcut = nullptr;
  // RunCommand finds the command by this name. Null makes the row a separator, whatever the other
  // fields hold.
  const char* handler = nullptr;
  // Tells items apart that share a handler. Four construction items run Beispiel11Click and differ
  // by this name alone: Konstruktion1, Beispiel11, Beispiel21 and Beispiel31. Null means that the
  // name is derived from the handler by DefaultSender.
  const char* sender = nullptr;
};

// The order of the rows is the order of the entries, and the first row of a top-level menu fixes
// that menu's place among the captions. A separator gives the path of the menu it stands in:
// {"&File"} lies in the File menu itself, {"&Geometry|Triangle"} in a submenu. Rows of one menu
// must spell the shared part of the path alike, ampersand included, or their paths no longer
// agree.
constexpr MenuRow kMenuRows[] = {
    {"&File|&Text editor", "Shift+F1", "M108Click"},
    {"&File"},
    {"&File|&Mathematical terms English - German", "Shift+F2", "MathematischeAusdrckeDeutschEnglisch1Click"},
    {"&File|Bi&ographies", nullptr, "M_BiographienClick"},
    {"&File"},
    {"&File|&Printer setup", "Shift+F3", "Druckereinrichtung1Click"},
    {"&File|Global &settings", nullptr, "Optionen1Click"},
    {"&File|&Show background image", nullptr, "M_HintergrundClick"},
    {"&File"},
    {"&File|&Exit", "Alt+X", "Beenden1Click"},

    {"&Analysis|&Mathematical functions I", "F3", "M1Click"},
    {"&Analysis|Mathematical f&unctions II", nullptr, "M2Click"},
    {"&Analysis"},
    {"&Analysis|Functions in parametric and polar form", "F4", "M3Click"},
    {"&Analysis"},
    {"&Analysis|Piecewise defined functions", "F5", "M4Click"},
    {"&Analysis|&Curve families - Functions with parameters", nullptr, "M5Click"},
    {"&Analysis"},
    {"&Analysis|&Integrals", "F6", "M6Click"},
    {"&Analysis|Differentiation", nullptr, "M7Click"},
    {"&Analysis"},
    {"&Analysis|Parabola - Straight line|Parabola - Straight line", nullptr, "M8Click"},
    {"&Analysis|Parabola - Straight line|Parabola - Straight line with mouse", nullptr,
     "QuadratischeFkt1Click"},
    {"&Analysis"},
    {"&Analysis|Polynomials|Polynomials I", nullptr, "GanzrationaleZahlen1Click"},
    {"&Analysis|Polynomials|Polynomials II", nullptr, "GanzrationaleFunktionenII1Click"},
    {"&Analysis|Rational functions", nullptr, "M9Click"},
    {"&Analysis"},
    {"&Analysis|P&olynomial functions", "F7", "M10Click"},
    {"&Analysis|Ne&wton interpolation", nullptr, "M11Click"},
    {"&Analysis"},
    {"&Analysis|Cycloids|Cycloid", nullptr, "Zykloide1Click"},
    {"&Analysis|Cycloids|Hypocycloid", nullptr, "Hypozykloide1Click"},
    {"&Analysis"},
    {"&Analysis|&Sequences of numbers|Sequences of numbers", nullptr, "M14Click", "Zahlenfolgen1"},
    {"&Analysis|&Sequences of numbers|Recursive number sequences", nullptr, "M14Click",
     "Zahlenfolgenrekursiv1"},
    {"&Analysis|&Sequences of numbers"},
    {"&Analysis|&Sequences of numbers|&Arithmetic and geometric series", nullptr, "M_97Click"},
    {"&Analysis"},
    {"&Analysis|Upper and lower sums", "F8", "M15Click"},
    {"&Analysis|Integration methods", nullptr, "M_98Click"},
    {"&Analysis"},
    {"&Analysis|C&alculation of zeros", "F9", "M16Click"},
    {"&Analysis|&Tangent - Normal - Secant", nullptr, "M12Click"},
    {"&Analysis"},
    {"&Analysis|&Fourier Series", "F10", "M13Click"},
    {"&Analysis|Harmonic synthesis", nullptr, "M101Click"},
    {"&Analysis|Taylor series", nullptr, "TaylorSeries1Click"},
    {"&Analysis"},
    {"&Analysis|Value tables", "F11", "M18Click"},
    {"&Analysis"},
    {"&Analysis|Others|Parameters Sine-Cosine", nullptr, "ParameterSinusCosinus1Click"},
    {"&Analysis|Others|Logarithmic functions", nullptr, "Logarithmusfunktion1Click"},
    {"&Analysis|Others|Logistic equation I", nullptr, "LogistischeGleichung11Click"},
    {"&Analysis|Others|Logistic equation II", nullptr, "LogistischeGleichung21Click"},

    {"&Geometry|Triangle|Right-angled triangle", nullptr, "M20Click"},
    {"&Geometry|Triangle|General triangle", nullptr, "M19Click"},
    {"&Geometry|Triangle"},
    {"&Geometry|Triangle|Triangle with mouse", nullptr, "M32Click"},
    {"&Geometry|Ellipse - Regular polygon|Ellipse - Regular polygon", nullptr, "M21Click"},
    {"&Geometry|Ellipse - Regular polygon"},
    {"&Geometry|Ellipse - Regular polygon|Ellipse with mouse", nullptr, "Ellipse1Click"},
    {"&Geometry|Ellipse - Regular polygon|Regular polygon with mouse", nullptr, "Polygon1Click"},
    {"&Geometry|&Quadrilateral|Quadrilateral", nullptr, "M23Click"},
    {"&Geometry|&Quadrilateral|General quadrilateral with mouse", nullptr, "M33Click"},
    {"&Geometry|&Circular segment - Circular section", nullptr, "M22Click"},
    {"&Geometry"},
    {"&Geometry|Geometric theorems|Thales's theorem", nullptr, "SatzdesThales1Click"},
    {"&Geometry|Geometric theorems|Theorem of Pythagoras", nullptr, "SatzdesPythagoras1Click"},
    {"&Geometry|Geometric theorems|Height formula", nullptr, "Hhensatz1Click"},
    {"&Geometry|Geometric theorems|Euclid's theorem", nullptr, "Kathetensatz1Click"},
    {"&Geometry|Angles and triangles in a circle|Angles and triangles in a circle", nullptr, "M25Click"},
    {"&Geometry|Angles and triangles in a circle"},
    {"&Geometry|Angles and triangles in a circle|Interior angles of a triangle with mouse", nullptr,
     "InnenwinkelamDreieck1Click"},
    {"&Geometry|Angles and triangles in a circle|Angles and parallels", nullptr, "WinkelanParallelen1Click"},
    {"&Geometry|Angles and triangles in a circle"},
    {"&Geometry|Angles and triangles in a circle|Angles in a circle graphically", nullptr,
     "WinkelamKreis1Click"},
    {"&Geometry|Extras|Arbelos' theorem", nullptr, "Arbelos1Click"},
    {"&Geometry|Extras|Archimedes' circles", nullptr, "ArchimedischeKreise1Click"},
    {"&Geometry|Extras|Lune of Hippocrates", nullptr, "HippokratesMndchen1Click"},
    {"&Geometry|Extras|Soddy circles", nullptr, "SoddyKreise1Click"},
    {"&Geometry"},
    {"&Geometry|Affine maps", "Ctrl+A", "M27Click"},
    {"&Geometry"},
    {"&Geometry|&Polygons", "Ctrl+B", "M28Click"},
    {"&Geometry|Motions in the plane", nullptr, "BewegungeninderEbene1Click"},
    {"&Geometry"},
    {"&Geometry|Cone - Sphere - Torus - Cylinder (3D)", "Ctrl+D", "M31Click"},
    {"&Geometry|Regular polyhedrons (3D)", nullptr, "M29Click"},
    {"&Geometry|Archimedean solids (3D)", nullptr, "ArchimedischeKrper3D1Click"},
    {"&Geometry|Special polyhedrons (3D)", nullptr, "SpeziellePolyeder3D1Click"},
    {"&Geometry|&Triangle - Pyramid - Parallelepiped in space (3D)", nullptr, "M30Click"},
    {"&Geometry"},
    {"&Geometry|&Straight line|Slope intersection form ", nullptr, "Achsabschnittsform1Click"},
    {"&Geometry|&Straight line|Point slope form", nullptr, "PunktRichtungsform1Click"},
    {"&Geometry|&Straight line|Two point form", nullptr, "ZweipunkteForm1Click"},
    {"&Geometry|&Straight line|Perpendicular form", nullptr, "GeradeinHessescherNormalenform1Click"},
    {"&Geometry|&Straight line"},
    {"&Geometry|&Straight line|Intersection of two straight lines", nullptr, "SchnittzweierGeraden1Click"},
    {"&Geometry|&Straight line|Straight line - Point", nullptr, "GeradePunkt1Click"},
    {"&Geometry|&Straight line|Slope of a straight line", nullptr, "SteigungeinerGeraden1Click"},
    {"&Geometry|Sections graphically|Conic section graphically", nullptr, "M34Click"},
    {"&Geometry|Sections graphically|Pyramid section graphically", nullptr, "M35Click"},
    {"&Geometry|T&rigonometric functions|Tangent - &Cotangent graphically", nullptr,
     "TangensCotangensgraphisch1Click"},
    {"&Geometry|T&rigonometric functions|Sine - C&osine graphically", nullptr, "M36Click"},
    {"&Geometry"},
    {"&Geometry|Circle|Circle - Straight line - Point", nullptr, "M37Click"},
    {"&Geometry|Circle|Circle - Straight line - Point with mouse", nullptr, "KreisGeradePunkt1Click"},
    {"&Geometry|Conic sections|Conic sections with midpoint formula (with mouse)", nullptr,
     "KegelschnitteinMittelpunktlageGerademitMaus1Click"},
    {"&Geometry|Conic sections|Conic sections in axis-parallel position (with mouse)", nullptr,
     "KegelschnitteinachsparallelerLagemitMaus1Click"},
    {"&Geometry|Conic sections|Conic sections with midpoint formula - Straight line (with mouse)", nullptr,
     "KegelschnitteinMittelpunktlagemitMaus1Click"},
    {"&Geometry|Conic sections"},
    {"&Geometry|Conic sections|Conic sections with midpoint formula", nullptr, "M112Click"},
    {"&Geometry|Conic sections|Conic sections in axis-parallel position", nullptr, "M111Click"},
    {"&Geometry|Conic sections|Conic sections with midpoint formula - Straight line", nullptr, "M113Click"},
    {"&Geometry|Conic sections|General equation", nullptr, "Button1Click"},
    {"&Geometry|Coordinate systems - Euler's triangle", nullptr, "M39Click"},
    {"&Geometry"},
    {"&Geometry|Construction with objects|&Construction", nullptr, "Beispiel11Click", "Konstruktion1"},
    {"&Geometry|Construction with objects"},
    {"&Geometry|Construction with objects|Example &1", nullptr, "Beispiel11Click", "Beispiel11"},
    {"&Geometry|Construction with objects|Example &2", nullptr, "Beispiel11Click", "Beispiel21"},
    {"&Geometry|Construction with objects|Example &3", nullptr, "Beispiel11Click", "Beispiel31"},
    {"&Geometry|Construction with objects and auxiliary lines|&Construction", nullptr, "Konstruktion2Click",
     "Konstruktion2"},
    {"&Geometry|Construction with objects and auxiliary lines"},
    {"&Geometry|Construction with objects and auxiliary lines|Example &1", nullptr, "Konstruktion2Click",
     "Beispiel12"},
    {"&Geometry|Construction with objects and auxiliary lines|Example &2", nullptr, "Konstruktion2Click",
     "Beispiel22"},
    {"&Geometry|Construction with objects and auxiliary lines|Example &3", nullptr, "Konstruktion2Click",
     "Beispiel32"},
    {"&Geometry"},
    {"&Geometry|Others|&Degree measure - Radian measure", nullptr, "M24Click"},
    {"&Geometry|Others|&Theorem on intersecting lines", nullptr, "M26Click"},

    {"Alge&bra|&Equations", "Ctrl+E", "M44Click"},
    {"Alge&bra|&Special equations", nullptr, "M42Click"},
    {"Alge&bra|Equations of 2nd - 4th degree", nullptr, "M43Click"},
    {"Alge&bra|&Cramer's rule", nullptr, "M45Click"},
    {"Alge&bra|Non-linear equation system", nullptr, "M102Click"},
    {"Alge&bra|&Differential equations|Differential equations first order", nullptr, "M115Click"},
    {"Alge&bra|&Differential equations|Differential equations second order", nullptr, "M114Click"},
    {"Alge&bra|&Differential equations|Set of differential equations", nullptr, "M116Click"},
    {"Alge&bra|&Differential equations"},
    {"Alge&bra|&Differential equations|Direction fields of differential equations", nullptr, "M117Click"},
    {"Alge&bra"},
    {"Alge&bra|&Number analysis", "Ctrl+F", "M49Click"},
    {"Alge&bra|C&alculation with fractions", nullptr, "M47Click"},
    {"Alge&bra|Fraction - Decimal number - Continued fraction", nullptr, "BruchDezimalzahlKettenbruch1Click"},
    {"Alge&bra|&Prime numbers|Prime numbers", nullptr, "Primzahlen1Click"},
    {"Alge&bra|&Prime numbers|Sieve of Eratosthenes", nullptr, "SiebdesEratosthenes1Click"},
    {"Alge&bra"},
    {"Alge&bra|Ca&lculator", "Ctrl+G", "M51Click"},
    {"Alge&bra|Long arithmetics", nullptr, "Langarithmetik1Click"},
    {"Alge&bra|C&omplex numbers|Primitive root", nullptr, "Einheitskreis1Click"},
    {"Alge&bra|C&omplex numbers|&Complex Calculator", nullptr, "M50Click"},
    {"Alge&bra"},
    {"Alge&bra|Numbers", "Ctrl+H", "M103Click"},
    {"Alge&bra|Value systems", nullptr, "Zahlensysteme1Click"},
    {"Alge&bra"},
    {"Alge&bra|Others|Addition - Subtraction", nullptr, "AdditionSubtraktion1Click"},
    {"Alge&bra|Others|Irrational numbers", nullptr, "IrrationaleZahlen1Click"},
    {"Alge&bra|Others|Square roots", nullptr, "Wurzellupe1Click"},
    {"Alge&bra|Others|Decimal fraction", nullptr, "Dezimalbruch1Click"},

    {"3D-&Mathematics|3D - &Integrals of functions in explicit form", "Ctrl+I", "M52Click"},
    {"3D-&Mathematics|3D - Integrals of functions in parametric form", nullptr, "M53Click"},
    {"3D-&Mathematics"},
    {"3D-&Mathematics|3D - Rotation paraboloid", "Ctrl+J", "Rotationsparaboloid1Click"},
    {"3D-&Mathematics"},
    {"3D-&Mathematics|3D - &Surfaces in explicit form|Filled", nullptr, "M_FlaecheGefuelltClick"},
    {"3D-&Mathematics|3D - &Surfaces in explicit form|Lattice model", nullptr, "Gittermodell1Click"},
    {"3D-&Mathematics|3D - Surfaces in parametric form", nullptr, "M56Click"},
    {"3D-&Mathematics"},
    {"3D-&Mathematics|3D - &Parametric curves", "Ctrl+K", "M57Click"},
    {"3D-&Mathematics|3D - &Curve families of parametric curves", nullptr, "M_96Click"},
    {"3D-&Mathematics"},
    {"3D-&Mathematics|3D - Second order surfaces", "Ctrl+L", "M58Click"},
    {"3D-&Mathematics|3D - Implicit functions", nullptr, "M59Click"},
    {"3D-&Mathematics"},
    {"3D-&Mathematics|3D - S&elfbuild - Lines", nullptr, "Linien1Click"},
    {"3D-&Mathematics|3D - Se&lfbuild - Points", nullptr, "Punkte1Click"},
    {"3D-&Mathematics|3D - &Objects in space|&Empty scene", nullptr, "ObjekteImRaumLeer1Click"},
    {"3D-&Mathematics|3D - &Objects in space|Example &1", nullptr, "ObjekteImRaumBeispiel1Click"},
    {"3D-&Mathematics|3D - &Objects in space|Example &2", nullptr, "ObjekteImRaumBeispiel2Click"},
    {"3D-&Mathematics|3D - &Objects in space|Example &3", nullptr, "ObjekteImRaumBeispiel3Click"},

    {"&Stochastics|&Statistical analysis of measured values", "Ctrl+M", "M62Click"},
    {"&Stochastics|Series of measurements", nullptr, "M63Click"},
    {"&Stochastics|Correlation between measured values", nullptr, "ZusammenhangvonMewerten1Click"},
    {"&Stochastics"},
    {"&Stochastics|&Discrete distributions|Binomial distribution", nullptr, "Binomialverteilung1Click"},
    {"&Stochastics|&Discrete distributions|Binomial distribution - Graphical analysis", nullptr,
     "Binomialverteilung2Click"},
    {"&Stochastics|&Discrete distributions|Binomial coefficients", nullptr, "Binomialkoeffizienten1Click"},
    {"&Stochastics|&Discrete distributions"},
    {"&Stochastics|&Discrete distributions|Poisson distribution", nullptr, "PoissonVerteilung1Click"},
    {"&Stochastics|&Discrete distributions|Poisson distribution - Graphical analysis", nullptr,
     "PoissonVerteilung2Click"},
    {"&Stochastics|&Discrete distributions"},
    {"&Stochastics|&Discrete distributions|Hypergeometric distribution", nullptr,
     "HypergeomVerteilung1Click"},
    {"&Stochastics|&Discrete distributions|Hypergeometric distribution - Graphical analysis", nullptr,
     "HypergeometrischeVerteilung1Click"},
    {"&Stochastics|&Normal distribution", nullptr, "M65Click"},
    {"&Stochastics|Continuous distributions", nullptr, "M66Click"},
    {"&Stochastics"},
    {"&Stochastics|&Regression ", "Ctrl+N", "M67Click"},
    {"&Stochastics"},
    {"&Stochastics|Hypothesis test", "Ctrl+O", "M95Click"},
    {"&Stochastics|&Combinatorial analysis", nullptr, "M68Click"},
    {"&Stochastics"},
    {"&Stochastics|&Extras|Bell-shaped curve ", nullptr, "Glockenkurve1Click"},
    {"&Stochastics|&Extras|Conditional probability", nullptr, "BedingteWahrscheinlichkeit1Click"},
    {"&Stochastics|&Extras|&Path rule", nullptr, "Pfadregel1Click"},
    {"&Stochastics|&Extras|Calculation of Pi (Monte-Carlo method)", nullptr,
     "BerechnungvonPiMonteCarloMethode1Click"},
    {"&Stochastics|&Extras|Law of great numbers", nullptr, "GesetzdergroenZahlen1Click"},

    {"&Vector algebra|&Vector product", "Ctrl+P", "M72Click"},
    {"&Vector algebra|&Scalar product", nullptr, "M73Click"},
    {"&Vector algebra|Parallelepipedal product", nullptr, "M74Click"},
    {"&Vector algebra|Pr&ojection", nullptr, "M75Click"},
    {"&Vector algebra|&Triple product", nullptr, "M76Click"},
    {"&Vector algebra|N&umerical vector addition", nullptr, "M69Click"},
    {"&Vector algebra"},
    {"&Vector algebra|Straight lines and vectors", "Ctrl+Q", "M118Click"},
    {"&Vector algebra|V&ectorial linear combination", nullptr, "M70Click"},
    {"&Vector algebra|Vectorial relation", nullptr, "VektoriellesTeilverhltnis1Click"},
    {"&Vector algebra|Vector addition in plane", nullptr, "VektoradditioninderEbene1Click"},
    {"&Vector algebra|Resultant", nullptr, "Resultierende1Click"},
    {"&Vector algebra"},
    {"&Vector algebra|Graphical vector addition (3D)", "Ctrl+R", "M71Click"},
    {"&Vector algebra"},
    {"&Vector algebra|Straight lines in P-&D-Form (3D)", "Ctrl+S", "M77Click"},
    {"&Vector algebra|Straight lines in &2-P-Form (3D)", nullptr, "M78Click"},
    {"&Vector algebra"},
    {"&Vector algebra|&Plane - Straight line / Point (3D)|Plane in &P-D-Form", nullptr,
     "M_Vektor_Ebene_GeradePunkt_PRClick"},
    {"&Vector algebra|&Plane - Straight line / Point (3D)|Plane in &3-P-Form", nullptr,
     "M_Vektor_Ebene_GeradePunkt_3PClick"},
    {"&Vector algebra|&Plane - Straight line / Point (3D)|Plane in &N-Form", nullptr,
     "M_Vektor_Ebene_GeradePunkt_NClick"},
    {"&Vector algebra|&Plane - Straight line / Point (3D)|Plane in &Coordinate-Form", nullptr,
     "M_Vektor_Ebene_GeradePunkt_XYClick"},
    {"&Vector algebra|Plane - Plane (3D)", nullptr, "M80Click"},
    {"&Vector algebra"},
    {"&Vector algebra|Sphere - St&raight line (3D)", "Ctrl+T", "M81Click"},
    {"&Vector algebra|Sphere - Plane (3D)", nullptr, "M82Click"},
    {"&Vector algebra|Sp&here - Sphere (3D)", nullptr, "M83Click"},

    {"&Linear Algebra|&Matrices", "Ctrl+U", "M84Click"},
    {"&Linear Algebra|&Determinants", nullptr, "M85Click"},
    {"&Linear Algebra"},
    {"&Linear Algebra|&Linear set of equations", "Ctrl+W", "M86Click"},
    {"&Linear Algebra|&Gaussian algorithm", nullptr, "M110Click"},
    {"&Linear Algebra"},
    {"&Linear Algebra|&Complex set of equations", "Ctrl+X", "M87Click"},
    {"&Linear Algebra|Overdetermined linear set of equations", nullptr, "M105Click"},

    {"&Extras|Arithmetics|Number line", nullptr, "Numberline1Click"},
    {"&Extras|Arithmetics"},
    {"&Extras|Arithmetics|Roman numbers", nullptr, "Romannumbers1Click"},
    {"&Extras|Arithmetics"},
    {"&Extras|Arithmetics|Written subtraction", nullptr, "Writtensubtraction1Click"},
    {"&Extras|Arithmetics|Written addition", nullptr, "Writtenaddition1Click"},
    {"&Extras|Arithmetics|Written division", nullptr, "Writtendivision1Click"},
    {"&Extras|Arithmetics|Written multiplication", nullptr, "Writtenmultiplication1Click"},
    {"&Extras|Arithmetics"},
    {"&Extras|Arithmetics|Written exponentiation", nullptr, "Writtenexponentiation1Click"},
    {"&Extras"},
    {"&Extras|&Propositional logic", "Ctrl+Y", "M89Click"},
    {"&Extras|Logical connectives", nullptr, "Logischeverknpfungen1Click"},
    {"&Extras|&Bit - Byte - Integer", nullptr, "BitByteInteger1Click"},
    {"&Extras"},
    {"&Extras|&Conversion of number types", "Ctrl+Z", "M88Click"},
    {"&Extras|&Defined pairs", nullptr, "M90Click"},
    {"&Extras|Calculation with self-defined formulae", nullptr, "M17Click"},
    {"&Extras"},
    {"&Extras|Interest calculation", "Ctrl+F1", "M91Click"},
    {"&Extras|&Annual interest calculation", nullptr, "M_99Click"},
    {"&Extras|Interest calculation graphically", nullptr, "Zinsrechnunggraphisch1Click"},
    {"&Extras"},
    {"&Extras|Physical quantities", "Ctrl+F2", "M92Click"},
    {"&Extras|&Material constants", nullptr, "Materialkonstanten1Click"},
    {"&Extras"},
    {"&Extras|Julia- and Mandelbrot sets", "Ctrl+F3", "M93Click"},
    {"&Extras"},
    {"&Extras|Space grid structures (3D)", "Ctrl+F4", "Raumgittermodelle3D1Click"},
    {"&Extras"},
    {"&Extras|D&iagram|Diagrams", nullptr, "SonstigeDiagramme1Click"},
    {"&Extras|D&iagram|Pie diagram", nullptr, "Tortendiagramm1Click"},
    {"&Extras"},
    {"&Extras|Pai&nt program", nullptr, "M109Click"},
    {"&Extras"},
    {"&Extras|Calendar", nullptr, "Calendar1Click"},
    {"&Extras"},
    {"&Extras|Crypt&ography", "Ctrl+F5", "M107Click"},

    {"&Games|&Tangram", "Ctrl+F6", "Tangram1Click"},
    {"&Games|T&etris", nullptr, "Tetris1Click"},
    {"&Games"},
    {"&Games|&Puzzle 15", "Ctrl+F7", "Spiel151Click"},
    {"&Games|Towers of Hanoi", nullptr, "TrmevonHanoi1Click"},
    {"&Games|Checker board", nullptr, "Dame1Click"},
    {"&Games|Chinese Solitaire", nullptr, "ChinesischesSolitaire1Click"},
    {"&Games|Min-Max-Paths", nullptr, "MinMaxUntersuchung1Click"},

    {"&Help|&Content", "F1", "M_Hilfe_InhaltClick"},
    {"&Help|&Search", "F2", "M_Hilfe_SuchenClick"},
    {"&Help"},
    {"&Help|I&nfo", nullptr, "M_Hilfe_InfoClick"},
};

// A button has no sender of its own here, because TopicButtons derives one from the row's
// position.
struct ButtonRow {
  const char* hint;
  const char* handler;
};

// The position of a row names its button, from TopicButton1 to TopicButton26 for the 26 rows, so a
// row inserted in the middle renames those after it. A button may use another handler than the
// menu does for the same window: the binomial distribution is the Graph command
// Binomialverteilung1Click in the menu and the Plain command SpeedButton28Click here.
constexpr ButtonRow kButtonRows[] = {
    {"Mathematical functions I", "M1Click"},
    {"Mathematical functions II", "M2Click"},
    {"Functions in parametric and polar form", "M3Click"},
    {"Differentiation", "M7Click"},
    {"Integrals", "M6Click"},
    {"Affine maps", "M27Click"},
    {"Polygons", "M28Click"},
    {"Archimedean solids", "ArchimedischeKrper3D1Click"},
    {"Cone - Sphere - Torus - Cylinder", "M31Click"},
    {"Conic sections with midpoint formula", "M112Click"},
    {"Circle - Straight line - Point", "M37Click"},
    {"Construction with objects", "Beispiel11Click"},
    {"Hypocycloid", "Hypozykloide1Click"},
    {"Equations", "M44Click"},
    {"Statistical analysis of measured values", "M62Click"},
    {"Normal distribution", "M65Click"},
    {"Binomial distribution", "SpeedButton28Click"},
    {"3D - Integrals of functions in explicit form", "M52Click"},
    {"3D - Integrals of functions in parametric form", "M53Click"},
    {"3D - Surfaces in explicit form", "SpeedButton14Click"},
    {"3D - Parametric curves", "M57Click"},
    {"3D-Selfbuild", "M60Click"},
    {"Parabola - Straight line", "QuadratischeFkt1Click"},
    {"Upper and lower sums", "M15Click"},
    {"Diagrams", "SonstigeDiagramme1Click"},
    {"Help", "SpeedButton24Click"},
};

// The item name a handler's item carries when the layout names none: the handler without "Click".
QString DefaultSender(const QString& handler) {
  // "Click" has five letters, so "M1Click" gives "M1" and "Tangram1Click" gives "Tangram1". The
  // ending is compared with its case, and a handler without it comes back unchanged.
  return handler.endsWith(QLatin1String("Click")) ? handler.chopped(5) : handler;
}

// The pair stored under one handler name. A default-made value has an empty run, and by that
// RunCommand recognises a name nobody has registered.
struct RegisteredHandler {
  CommandHandler run;
  CommandCondition available;  // empty: always available
};

// The run-time side of the commands, as opposed to the constant tables above. No lock guards it,
// so the code that registers and the code that runs commands have to share one thread.
struct Registry {
  QHash<QString, TopicWindowFactory> windows;  // by class name in lower case
  // The key is the exact handler name. Unlike the class names of windows it is not folded, so
  // "m1Click" and "M1Click" would be two handlers.
  QHash<QString, RegisteredHandler> handlers;
  // The value of a CommandFlag is the index, without a range check, so the enumerators have to lie
  // between 0 and kCommandFlagCount - 1. The empty braces make all pointers null, which stands for
  // an unbound flag. The variables belong to other modules and must live as long as they are
  // bound.
  std::array<quint8*, kCommandFlagCount> flags{};
  // May be empty; a command that asks for clearing then simply skips that step.
  std::function<void()> clearAllObjects;
  // Hears of changes to windows and handlers. Binding a flag or a clear function does not notify
  // it.
  std::function<void()> listener;
};

// The registry comes into being at the first call, so code that registers during static
// initialisation finds it ready, whatever the order of the translation units.
Registry& TheRegistry() {
  static Registry registry;
  // This initialiser runs once, right after the registry has been made, and receives it as an
  // argument. Code reached from here has to use that argument: a call of TheRegistry(), direct or
  // through a function such as RegisterTopicWindow, would enter this initialisation again while it
  // is running, which C++ leaves undefined.
  [[maybe_unused]] static const bool enrolled = EnrolTable(registry);
  return registry;
}

// Called after the change has been made, so a listener that asks CommandAvailable gets the new
// answer.
void RegistryChanged() {
  // The call goes through a copy because the listener may replace itself with
  // SetCommandRegistryListener. Without the copy the function would be moved away while it is
  // running.
  const std::function<void()> listener = TheRegistry().listener;
  if (listener) listener();
}

// Writes through the bound pointer and passes over a flag that no module has bound, so a command
// can run without the modules behind all of its flags.
void WriteFlag(CommandFlag flag, quint8 value) {
  if (quint8* variable = TheRegistry().flags[static_cast<int>(flag)]) *variable = value;
}

// RunTopicCommand calls this once for each of the three steps, and a preset is written in the step
// it names. Within a step the list order holds, so of two presets for one flag the later one
// stands. For Writtenaddition1Click the First step writes 1 to WrittenAdditionMode and 0 to
// WrittenSubtractionMode, and the other two steps write nothing.
void ApplyPresets(const TopicCommand& command, PresetStep step) {
  for (const CommandPreset& preset : command.presets)
    if (preset.step == step) WriteFlag(preset.flag, preset.value);
}

void ClearAllObjects() {
  // A copy for the same reason as with the listener: the function may bind another one while it
  // runs.
  const std::function<void()> clear = TheRegistry().clearAllObjects;
  if (clear) clear();
}

}  // namespace

const QList<TopicCommand>& TopicCommands() {
  // Built once, at the first call. As the list is const, nothing adds to it or detaches it later,
  // and the pointers to its elements that FindTopicCommand returns stay valid until the program's
  // statics are destroyed.
  static const QList<TopicCommand> commands = BuildTopicCommands();
  return commands;
}

// Prefers the row bound to exactly this sender and falls back on the handler's first row without
// one. M14Click from "Zahlenfolgenrekursiv1" finds the row that sets RecursiveSequence to 1; from
// "Zahlenfolgen1" it gets the general row, which sets it to 0. The caller does not own the result
// and must test it for null.
const TopicCommand* FindTopicCommand(const QString& handler, const QString& sender) {
  const TopicCommand* any = nullptr;
  for (const TopicCommand& command : TopicCommands()) {
    if (command.handler != handler) continue;
    if (command.sender.isEmpty()) {
      // The search goes on after this match, because the row for the exact sender may stand
      // further down, as it does for M14Click. Returning here would make that row unreachable.
      if (!any) any = &command;
    } else if (command.sender == sender) {
      return &command;
    }
  }
  // Null for a handler that is not in the table, and also for one whose rows are all bound to
  // other senders.
  return any;
}

// Turns the layout into entries once and returns the same list from then on. The first call also
// builds the topic table if that has not happened yet, because KindOf searches it. The registry is
// not asked: an entry tells the kind of a command, while CommandAvailable tells whether it can run
// at the moment.
const QList<MenuEntry>& MainMenuEntries() {
  static const QList<MenuEntry> entries = [] {
    QList<MenuEntry> list;
    for (const MenuRow& row : kMenuRows) {
      MenuEntry entry;
      // "&Analysis|Cycloids|Cycloid" becomes three captions and "&File" a list of one.
      entry.path = QString::fromLatin1(row.path).split(u'|');
      // A separator skips the block below, so apart from its path it keeps the defaults of
      // MenuEntry.
      entry.separator = row.handler == nullptr;
      if (!entry.separator) {
        // row.shortcut may be null: fromLatin1 turns a null pointer into a null QString, which
        // counts as empty.
        entry.shortcut = QString::fromLatin1(row.shortcut);
        entry.handler = QString::fromLatin1(row.handler);
        // Null has to be tested here because it does not stand for an empty name. The row of
        // M9Click names no sender and gets "M9"; the row of the recursive sequences keeps its
        // "Zahlenfolgenrekursiv1".
        entry.sender = row.sender ? QString::fromLatin1(row.sender) : DefaultSender(entry.handler);
        // Comes last in the block, since the lookup needs both the handler and the sender.
        entry.kind = KindOf(entry.handler, entry.sender);
      }
      list << entry;
    }
    return list;
  }();
  return entries;
}

// Collects the top-level captions in the order of their first row, from "&File" to "&Help". The
// whole text is compared, so a row that spelled "Alge&bra" without its ampersand would add a
// second caption.
QStringList MainMenuCaptions() {
  QStringList captions;
  // Separator rows take part as well. first() is valid for them, as split returns at least one
  // part for any text.
  for (const MenuEntry& entry : MainMenuEntries())
    if (!captions.contains(entry.path.first())) captions << entry.path.first();
  return captions;
}

// Built once like the menu entries. The names and the kinds are worked out here; the rows supply
// just hint and handler.
const QList<TopicButton>& TopicButtons() {
  static const QList<TopicButton> buttons = [] {
    QList<TopicButton> list;
    int index = 0;
    for (const ButtonRow& row : kButtonRows) {
      TopicButton button;
      button.hint = QString::fromLatin1(row.hint);
      button.handler = QString::fromLatin1(row.handler);
      // The index is raised before it is used, so the numbering starts at 1. No row of the topic
      // table is bound to such a name, so a button resolves to its handler's row without a sender.
      button.sender = QStringLiteral("TopicButton%1").arg(++index);
      // The second button help row shows the case without a window: "SpeedButton24Click" is not in
      // the topic table but in the special set, so its kind is Special, while "Beispiel11Click" is
      // in neither and becomes a Demonstration.
      button.kind = KindOf(button.handler, button.sender);
      list << button;
    }
    return list;
  }();
  return buttons;
}

// Adds the factory for a window class or replaces the one already there, then tells the listener.
// An empty factory counts as a request to remove the class, so what gets stored here can be
// called.
void RegisterTopicWindow(const QString& windowClass, TopicWindowFactory factory) {
  if (!factory) {
    UnregisterTopicWindow(windowClass);
    return;
  }
  // The key is folded to lower case, so "TForm73" is stored as "tform73" and found under any
  // spelling of its case. Storing, removing and looking up all have to fold the name, or entries
  // would be missed.
  TheRegistry().windows.insert(windowClass.toLower(), std::move(factory));
  RegistryChanged();
}

void UnregisterTopicWindow(const QString& windowClass) {
  // remove tells whether an entry was there. An unknown class changes nothing, so the listener is
  // not called for it.
  if (TheRegistry().windows.remove(windowClass.toLower())) RegistryChanged();
}

// Looks in the table and makes no window, so it is cheap enough to ask for each menu item.
bool TopicWindowRegistered(const QString& windowClass) {
  return TheRegistry().windows.contains(windowClass.toLower());
}

// run receives the name of the sender, which lets one function serve several items. available may
// be left empty. An empty run removes the handler, in the same way as an empty factory removes a
// window.
void RegisterCommandHandler(const QString& handler, CommandHandler run, CommandCondition available) {
  if (!run) {
    UnregisterCommandHandler(handler);
    return;
  }
  // insert replaces function and condition together, so a condition from an earlier registration
  // does not survive a new one without a condition. Both are moved into the table and must not be
  // used after this line.
  TheRegistry().handlers.insert(handler, {std::move(run), std::move(available)});
  RegistryChanged();
}

void UnregisterCommandHandler(const QString& handler) {
  // Function and condition leave together. Afterwards CommandAvailable answers false for the name
  // and RunCommand does nothing, unless the topic table knows it.
  if (TheRegistry().handlers.remove(handler)) RegistryChanged();
}

// Returns the variable bound before, or null, so a caller can restore it by binding it again. Null
// as the argument unbinds the flag. The new variable is not written here; it keeps its value until
// a command sets it.
quint8* BindCommandFlag(CommandFlag flag, quint8* variable) {
  return std::exchange(TheRegistry().flags[static_cast<int>(flag)], variable);
}

// Hands back the former function, so a temporary owner can put it back later. An empty function
// switches the clearing off.
std::function<void()> BindClearAllObjects(std::function<void()> clear) {
  return std::exchange(TheRegistry().clearAllObjects, std::move(clear));
}

// There is one listener at a time. A second caller displaces the first and has to call the
// returned function from its own if both are to be told. Setting a listener does not call it, so
// one that comes late must look up the existing registrations itself.
std::function<void()> SetCommandRegistryListener(std::function<void()> listener) {
  return std::exchange(TheRegistry().listener, std::move(listener));
}

bool CommandAvailable(const QString& handler, const QString& sender) {
  // For a topic command the registered window alone decides; a condition stored under the same
  // handler name is not asked.
  if (const TopicCommand* command = FindTopicCommand(handler, sender))
    return TopicWindowRegistered(command->windowClass);
  // constFind neither detaches the hash nor adds to it. operator[] would insert an empty entry for
  // an unknown name, and the mere question would alter the table.
  const auto found = TheRegistry().handlers.constFind(handler);
  if (found == TheRegistry().handlers.cend()) return false;
  const CommandCondition available = found->available;  // a copy: the condition may change the table
  // The empty condition has to be tested first, because calling an empty std::function throws
  // std::bad_function_call.
  return !available || available();
}

// Does not ask CommandAvailable. A topic command without a window and a name without a handler end
// quietly, but the condition of a registered handler is not looked at here, so whoever offers the
// command has to check it beforehand.
void RunCommand(const QString& handler, const QString& sender) {
  if (const TopicCommand* command = FindTopicCommand(handler, sender)) {
    // The sender has served its purpose once the row is found, and the window does not get it.
    // Differences between items reach a topic window through the presets of the row.
    RunTopicCommand(*command);
    return;
  }
  const CommandHandler run = TheRegistry().handlers.value(handler).run;  // a copy: it may unregister itself
  // For an unknown name value() has returned a default-made entry, whose empty run makes this line
  // do nothing.
  if (run) run(sender);
}

// The order of the steps matters, because a window may read the flags as soon as it is made. For
// the recursive sequences it runs like this: RecursiveSequence 1, TopicGraphMode 1,
// FunctionPlotMode 1, the window, the clearing of the objects, an empty status panel, then both
// graph flags 0 and at last RecursiveSequence 0.
void RunTopicCommand(const TopicCommand& command) {
  // A copy, so classes may be registered or removed while the window is made or shown without
  // taking the running factory away.
  const TopicWindowFactory factory = TheRegistry().windows.value(command.windowClass.toLower());
  // Returns before anything has been written: without a window no preset, flag or status text
  // changes.
  if (!factory) return;
  // Reads base because Preset turns variant into D. A test of variant would leave graph commands
  // with presets, such as M14Click or M19Click, without their graph flags.
  const bool graphTopic = command.base == CommandVariant::C;

  // Whatever ends the command, the flags it set around its window are reset before it returns.
  struct EndOfCommand {
    // Just a reference, read again in the destructor, so the caller's command has to live until
    // RunTopicCommand has returned. Those from TopicCommands do.
    const TopicCommand& command;
    bool graphTopic;
    // Runs when the function is left, on a normal return as well as while an exception passes
    // through. The graph flags go to 0, not to values saved beforehand.
    ~EndOfCommand() {
      if (graphTopic) {
        WriteFlag(CommandFlag::TopicGraphMode, 0);
        WriteFlag(CommandFlag::FunctionPlotMode, 0);
      }
      // Stands outside the condition, so commands without graph flags get their Last presets too.
      // It follows the reset, so a Last preset for a graph flag would have the final word.
      ApplyPresets(command, PresetStep::Last);
    }
  };

  // These values are in place before the window is made. Those without a Last counterpart outlive
  // the command: Punkte1Click leaves SelfBuildPointsMode at 1 until another command writes it.
  ApplyPresets(command, PresetStep::First);
  if (command.variant == CommandVariant::B) SetStatusPanelText(command.statusText);
  // Created before the graph flags are written, so an exception from any later step still resets
  // them.
  EndOfCommand end{command, graphTopic};
  if (graphTopic) {
    WriteFlag(CommandFlag::TopicGraphMode, 1);
    // Written for a plot mode of 0 as well, as with M3Click, so that the window does not see a
    // value left over from elsewhere.
    WriteFlag(CommandFlag::FunctionPlotMode, command.functionPlotMode);
  }
  // Follows the graph flags, so a preset of this step can override them. The conic section
  // commands use it for ConicSectionIndex: M112Click writes 1, M111Click 2 and M113Click 0. It is
  // not tied to graphTopic.
  ApplyPresets(command, PresetStep::AfterGraphFlags);
  try {
    // The factory is called inside the try block, so a window that fails while being made is
    // treated like one that fails in ShowForm.
    ShowForm(factory(), 1);
  } catch (...) {
    // The panel is emptied here because the line at the end is not reached. The exception then
    // goes on to the caller, and end resets the flags on the way out.
    SetStatusPanelText(QString());
    throw;
  }
  // The flags are still set at this point, as end is destroyed only when the function returns, so
  // the clear function sees the same state as the window did.
  if (command.clearObjects) ClearAllObjects();
  // Not limited to variant B: whatever text stands in the panel by now is removed after any topic
  // command.
  SetStatusPanelText(QString());
}

}  // namespace kv
