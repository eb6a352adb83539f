// The demonstrations: one record per demonstration number with what the graph window, its settings
// dialogs, painters, mouse modes and the menu commands need to know of it. Code asks the record of the
// running demonstration instead of comparing DemoNumber with numbers.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include "core/style_sections.h"

namespace kv {

inline constexpr int kNoDemonstration = 0;

// The demonstration numbers, each named after its record (caption, else panel caption). Code that
// singles out a demonstration uses these names, never a number or a name of its own.
inline constexpr int kDemoThalesTheorem = 1;
inline constexpr int kDemoPythagorasTheorem = 2;
inline constexpr int kDemoArbelosTheorem = 3;
inline constexpr int kDemoHeightFormula = 4;
inline constexpr int kDemoEuclidTheorem = 5;
inline constexpr int kDemoArchimedeanCircles = 6;
inline constexpr int kDemoLuneOfHippocrates = 7;
inline constexpr int kDemoSoddyCircles = 8;
inline constexpr int kDemoInteriorAngles = 9;
inline constexpr int kDemoIntersectingLines = 10;
inline constexpr int kDemoPolygons = 11;
inline constexpr int kDemoAnglesAndParallels = 12;
inline constexpr int kDemoEllipse = 13;
inline constexpr int kDemoTrapezoid = 14;
inline constexpr int kDemoParallelogram = 15;
inline constexpr int kDemoDeltoid = 16;
inline constexpr int kDemoRectangle = 17;
inline constexpr int kDemoCircleSegment = 18;
inline constexpr int kDemoCircleSector = 19;
inline constexpr int kDemoPerpendicularForm = 20;
inline constexpr int kDemoVarignonParallelogram = 21;
inline constexpr int kDemoCycloid = 22;
inline constexpr int kDemoHypocycloid = 23;
inline constexpr int kDemoEpicycloid = 24;
inline constexpr int kDemoCircleInVectorForm = 25;
inline constexpr int kDemoVectorialRelation = 26;
inline constexpr int kDemoParabolaLine = 27;
inline constexpr int kDemoSineCosineParameters = 28;
inline constexpr int kDemoLogarithmicFunction = 29;
inline constexpr int kDemoSlopeInterceptForm = 30;
inline constexpr int kDemoPointSlopeForm = 31;
inline constexpr int kDemoTwoPointForm = 32;
inline constexpr int kDemoRectangleShearing = 33;
inline constexpr int kDemoAnglesInCircle = 34;
inline constexpr int kDemoConicSections = 35;
inline constexpr int kDemoIrrationalNumbers = 36;
inline constexpr int kDemoAdditionSubtraction = 37;
inline constexpr int kDemoBinomialDistribution = 38;
inline constexpr int kDemoPoissonDistribution = 39;
inline constexpr int kDemoHypergeometricDistribution = 40;
inline constexpr int kDemoMeasuredValues = 41;  // statistical analysis of measured values
inline constexpr int kDemoNormalDistribution = 42;
inline constexpr int kDemoIntegrationMethods = 43;
inline constexpr int kDemoUpperLowerSums = 44;
inline constexpr int kDemoTriangleGraphically = 45;
inline constexpr int kDemoQuadrilateralGraphically = 46;
inline constexpr int kDemoCircleLinePoint = 47;
inline constexpr int kDemoConstruction = 48;  // construction with objects: styles and sizes only
inline constexpr int kDemoTangentSecant = 49;
inline constexpr int kDemoLineIntersection = 50;
inline constexpr int kDemoLinePoint = 51;
inline constexpr int kDemoInterest = 52;
inline constexpr int kDemoSquareRoots = 53;
inline constexpr int kDemoDecimalFraction = 54;
inline constexpr int kDemoPrimitiveRoot = 55;
inline constexpr int kDemoComplexDisplayFormats = 56;
inline constexpr int kDemoBellCurve = 57;
inline constexpr int kDemoPolynomialsII = 58;
inline constexpr int kDemoMidpointConicLine = 59;
inline constexpr int kDemoMidpointConic = 60;
inline constexpr int kDemoAxisParallelConic = 61;
inline constexpr int kDemoCircleCoordinates = 62;
inline constexpr int kDemoLogisticI = 63;
inline constexpr int kDemoLogisticII = 64;
inline constexpr int kDemoStarCurves = 65;
inline constexpr int kDemoCircleTangents = 66;  // circles - tangents
inline constexpr int kDemoFunctionParameters = 67;  // function parameters
inline constexpr int kDemoFunctions = 68;  // the functions window's coordinate values
inline constexpr int kDemoMotions = 69;
inline constexpr int kDemoAffineMaps = 70;
inline constexpr int kDemoPiecewiseFunctions = 71;  // piecewise defined functions
inline constexpr int kDemoIntegration = 72;  // integration
inline constexpr int kDemoVectorAddition = 73;
inline constexpr int kDemoThreePointParabola = 74;
inline constexpr int kDemoResultant = 75;

// Where the demonstration painter runs a demonstration's block: before or after the object pass.
enum class DemonstrationPass : quint8 { None, BeforeObjectPass, AfterObjectPass };

// What the panels' change handler redraws before it composes.
enum class ChangeRedraw : quint8 { Nothing, DrawAndCompose, DrawAndComposeTwice, DrawComposeAndComposeAgain,
                                   ComposeOnly, DrawOnly };

struct DemonstrationRecord {
  int number = 0;
  QString handler;       // main menu handler ("SatzdesThales1Click"); empty: started from a topic window
  QString caption;       // graph window caption; empty: the topic's caption rules decide
  int helpContext = 0;   // 0: the topic's help rows decide
  int helpRow = 0;       // order of the graph window's demonstration help row that gives the context
  QString panelClass;    // floating panel (TForm254); empty: none
  QString panelCaption;  // the panel's caption in the panel table
  QString styleSection;  // Col.ini section of its line and fill styles ("BF1"); empty: none
  bool nonLinearStyles = false;      // the section is also set in the non-linear scaling's settings
  bool linesInSettings = false;      // the linear scaling's settings dialog has lines of it to set
  bool fixedDrawingSize = false;     // drawn at the fixed size of the screen
  bool operationFormButton = false;  // the graph window shows the operation-form button
  bool fixedView = false;            // fixed view: no settings, zoom, object or file commands
  bool hidesScalingCommand = false;  // no "Non-linear scaling" command
  bool distributionBars = false;     // the bars of a discrete distribution
  bool textButtonEnabled = false;    // the text button stays enabled
  bool ignoresMouse = false;         // the paint box ignores the mouse
  bool actsOnHeldPointOnly = false;  // the mouse does something only while a point is held
  bool keepsSavedLayer = false;      // composing keeps the saved layer
  ChangeRedraw changeRedraw = ChangeRedraw::Nothing;
  bool pointsFromPixels = false;       // dragged points are taken back to world coordinates
  bool handOffConvertsPoints = false;  // the hand-off turns its points into pixels
  bool setsFunctionsAside = false;     // its panel's "Get function" puts the objects aside
  bool hidesLegendLayer = false;       // composing leaves out the legend layer
  bool sparseScaleValues = false;      // the y axis writes every third value only
  bool shortScaleValues = false;       // scale values cut to two decimals (y) and whole numbers (x)
  double yStretch = 1;                 // the picture's heights are this many times the values the y axis reads
  bool skipsTermWalk = false;          // the term walk draws nothing
  bool composesLegend = false;         // composing puts in the legend as without a demonstration
  bool panelInLowerRight = false;      // its panel opens at the lower right of the graph window
  DemonstrationPass painterPass = DemonstrationPass::None;  // None: no block of its own in the painter
  int painterOrder = 0;       // order of its block within the pass
  bool sharedFigure = false;  // drawn inside the shared semicircle figure
  bool pointOnDiameter = false;  // its first point is dragged along the diameter of the semicircle
  bool startsWithPoints = false;  // places start points of its own at the graph window's first resize
  int startPointCount = -1;       // DemoPointCount then; -1 keeps it
  QList<QPointF> startPoints;     // world points 1, 2, ...
  QList<QPointF> exampleStartPoints;  // replace startPoints while ExampleRunning is set; empty: none
};

// The style entry past the Col.ini sections (never loaded, never saved): the one a demonstration
// without a Col.ini section of its own draws with, so it shares no other window's flags.
inline constexpr int kUnsavedStyleEntry = kLoadedSectionCount;
// The SectionStyles entry of the record's Col.ini section: that of styleSection, else that of "BF"
// followed by its number where Col.ini has it, else kUnsavedStyleEntry.
int DemonstrationStyleEntry(const DemonstrationRecord& record);

// All records, by number.
const QList<DemonstrationRecord>& DemonstrationTable();
// The record of demonstration `number`, null for none.
const DemonstrationRecord* FindDemonstration(int number);
// The record whose menu handler is `handler` (letter case ignored), null for none.
const DemonstrationRecord* FindDemonstrationByHandler(const QString& handler);
// The record of the running demonstration (DemoNumber), null while none runs.
const DemonstrationRecord* CurrentDemonstration();
bool DemonstrationRunning();
bool CurrentDemonstrationIs(int number);
// Whether the running demonstration has the property; false while none runs.
bool CurrentDemonstrationHas(bool DemonstrationRecord::*property);

}  // namespace kv
