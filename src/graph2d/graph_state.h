// The state that the openers of the graph window hand over to it, and the state the graph window keeps
// for one opening (mouse, pickers, layout). Byte flags hold 0 or 1.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "core/types.h"
#include "graph2d/view_transform.h"  // FixedDrawingSize, MouseZoomExact, ZoomRectActive

class QWidget;

namespace kv {

// Hand-over state: the running demonstration and the topic modes.
extern quint8 DemoNumber;        // 1 to 75, 0 = none
extern quint8 DemoActive;        // a demonstration or topic panel is to be opened
extern quint8 DemoMouseDriven;   // the demonstration redraws through the mouse path
extern quint8 TopicGraphMode;    // the window serves a topic or a demonstration
extern quint8 FunctionPlotMode;  // function plots of a topic window (content layer shifted by 45 pixels)

// Hand-over state: what the painters draw.
extern QStringList FunctionTerms;  // empty: no terms handed over
extern quint8 FunctionTermsHandedOver;
extern QStringList SlotNumbers;      // style slot of each drawn element, "0" to "23"
extern QStringList CurveOperations;  // operation code per term
extern QString CurrentFunctionTerm;
extern quint8 ParametricTerms;  // the terms are parametric (K) or polar (W)
extern double ParamRangeFrom;
extern double ParamRangeTo;
extern quint8 ShowGraphText;
extern quint8 MarkLineX1, MarkLineX2, MarkRangeX, MarkLineY1, MarkLineY2, MarkRangeY;
extern double MarkLineX1Value, MarkLineX2Value, MarkRangeXFrom, MarkRangeXTo;
extern double MarkLineY1Value, MarkLineY2Value, MarkRangeYFrom, MarkRangeYTo;
extern quint8 EqualScaling;

// Hand-over state: topic flags.
extern quint8 ConeSectionGraph, PyramidSectionGraph, SineCosineGraph;
extern quint8 TriangleGraph, RegressionGraph, CumulativeDistribution;
// World x of the left edge of the first bar of the binomial, Poisson and hypergeometric graphs (reset
// with the demonstration commands' state).
extern double BinomialBarStart, PoissonBarStart, HypergeometricBarStart;
// Hand-over state of "Statistical analysis of measured values": its graph is shown, with the mean and
// the standard deviation of the values.
extern quint8 HistogramGraph;
// The normal curve of the same mean and variance is drawn over the histogram.
extern quint8 NormalCurveShown;
extern double HistogramMean, HistogramStdDev;
// Its measured values as the graph was started (ascending, with their minimum and maximum) and the
// classes of the histogram (upper bounds and counts), which the histogram demonstration rebuilds.
struct MeasuredValueSet {
  QList<double> values;
  double minimum = 0, maximum = 0;
  QList<double> classBounds;
  QList<int> classCounts;
};
extern MeasuredValueSet MeasuredValues;
extern quint8 TangentCotangentMode, LineSlopeMode, StraightLinesVectorsMode, LinearCombinationMode;
// Rows below the paint box's top where the x scale values of those topics' own picture end (their scale
// is drawn by the panel, not by the frame); 0 while no such picture has been drawn.
extern qint32 PanelScaleValuesBottom;
extern quint8 TangentSecantMode;
extern quint8 LawOfGreatNumbersMode, HypothesisTestGraph;
extern quint8 ConstructionMode, ConstructionWithAuxLines, AuxLinesVisible;
extern quint8 SimulationActive, FunctionCourseDemo;
extern quint8 IntegralGraph;  // the explicit graph of "Integrals" is open
// The integration interval of "Integrals" and its switches: the graph flag (its curves and areas are
// drawn) and "Only plot integration interval".
extern double IntegralLowerBound, IntegralUpperBound;
extern quint8 IntegralGraphFlag, IntegralIntervalOnly;
// The strip heights the painter adds up for "Upper and lower sums" (function values, not areas).
extern Extended UpperSumTotal, LowerSumTotal;
extern quint8 RecursiveSequence;  // a recursively defined sequence is drawn
extern quint8 ConicSectionIndex;  // 0, 1 or 2: which conic-section topic window's mode runs
extern quint8 TrianglePickMode;   // a triangle figure takes its pick range from "FangDreieck"
extern quint8 EllipseGraph, RegularPolygonGraph;  // "Ellipse - Regular polygon" draws that figure
extern quint8 CircularSegmentGraph, CircularSectionGraph;
extern quint8 SecantAnalysisMode;  // "Tangent - Normal - Secant" hands over its "Tangent / Secant" analysis
extern quint8 PolygonMapCount;       // maps drawn by "Polygons" (0 to 4)
extern quint8 AffineTransformCount;  // transformations done in "Operations with affine maps"
extern quint8 OnlyFCurves;  // "Mathematical functions II" plots f curves only
extern quint8 CircleLinePointGraph;  // "Circle - Straight line - Point" shows its figure
extern quint8 AnglesInCircleGraph;  // "Angles and triangles in a circle" shows its triangle
extern quint8 PolygonGraph;  // "Polygons" shows its polygon and maps
// An angle beta in degrees shared by the triangle drawings; the angle figure leaves its beta here.
extern double TriangleAngleBeta;
// The triangle topics: the vertices A, B, C (entries 1 to 3) as the first resize placed them, their
// pixels as the painter drew them last, the sides |BC|, |AC|, |AB| and the angles at A, B, C in degrees.
extern std::array<double, 4> ConstructionPointX, ConstructionPointY;
extern std::array<QPoint, 4> TrianglePointPixels;
// The corners A, B, C (, D) of the triangle and quadrilateral demonstrations as last drawn (entries 0
// to 3), for the graph window's triangle painters.
extern std::array<double, 4> FigureCornerX, FigureCornerY;
// The section topics ("Conic section graphically", "Pyramid section graphically"): their construction
// points P0 and P1 are entries 1 and 2 of ConstructionPointX/Y, and these their pixels (x as the
// paint box's x less 45); entry 0 only fills up a line of fewer than two points.
extern std::array<QPoint, 3> SectionPointPixels;
extern double TriangleSideA, TriangleSideB, TriangleSideC;
extern double TriangleAlpha, TriangleBeta, TriangleGamma;

// Hand-over state: examples.
extern quint8 ExampleRunning, ExampleViewRange;
extern quint8 ExampleFileIndex;  // 0 none, 1 to 6
extern quint8 ExampleWithObjects, ExampleObjectFileNo;
extern quint8 LayoutPreview, LayoutEqualScaling;
extern quint8 ExampleAxesOverride;
extern quint8 GraphImageCopied;
extern quint8 ObjectsChanged;  // a 2D object was created or changed since the last save

// Values the creation step reads from the settings.
extern quint8 StepWidth;  // pixel columns per step of the content painter, at least 1
extern qint32 TrapRadius;
extern quint8 CurveIsDerivative;

// The graph window's own state for one opening.
extern qint32 CompositeOffsetX, CompositeOffsetY;
extern quint8 FirstResizePending, ConstructionPointsPending;
extern quint8 AllPickersShown, ShowMousePickers;
extern quint8 PickersFilled, PickerRectangle, PickerCircle;
extern quint8 FrontKind, BackKind;
extern quint8 AllCoordinatesShown, RangeTrapActive, TrapRangeMarked, SingleObjectTrap;
extern double ParallelogramOffset;
extern quint8 DemoPointCount, ConstructionPointCount, GrabbedDemoPoint;
extern std::array<qint32, 48> GrabbedGripByKind;  // -1: nothing held
// The other grab slots, by KindNumber - 1: the centre grip is held (0) and, for LFO and PFO, the segment
// whose end grip is held; -1 none.
extern std::array<qint32, 29> GrabbedCentreByKind, GrabbedEndGripByKind;
extern quint8 PopupObjectHit;  // the last press hit a grip or a demonstration point
// The rubber band in paint-box pixels: the press and the moving corner as last drawn (ZoomRectActive
// while it is drawn).
extern qint32 RubberBandX1, RubberBandY1, RubberBandX2, RubberBandY2;
extern QString SelectedBlockName;  // block of the held object, as SelectedGroupName read it
// Demonstration points as the last press found them, for the topic painters.
extern double DemoSpanX, DemoSpanY, DemoGapA, DemoGapB;
extern quint8 DemoOrderA, DemoOrderB;
extern quint8 SimulationStopped, SimulationPaused, SimulationStepping;
extern quint8 MeasuringActive;
extern qint32 MeasureClickCount;
extern quint8 ShowScaleValues;
extern quint8 ObjectFileLoading, ExampleFileLoaded;
extern QString LoadedObjectFile;
extern quint8 ContentStyleCapturePending;
extern quint8 AuxLinesHidden, ReferencePointsHidden;
extern quint8 NewObjectsMarked, GroupPropertiesMode, LabelsVisible;
extern quint8 ObjectsPresentAtOpen;
extern quint8 VectorButtonRunning, VectorPictureDrawn;
extern std::array<double, 2> LinearCombinationFactors;
// The vectors a, b and the sum s = λ·a + μ·b of "Vectorial linear combination".
extern double VectorAX, VectorAY, VectorBX, VectorBY, VectorCX, VectorCY;
// The image points of polygon map m (1 to 4), vertices 1-4, 5-8, 9-12: entry 3 (m - 1) + group - 1.
extern std::array<QString, 12> MapCoordinateLines;
extern std::array<double, 4> CreationView;  // ViewYO, ViewXR, ViewXL, ViewYU
extern qint32 LayerWidth, LayerHeight;
extern quint8 ImagePlacementPending;
// Pixel places of the moving parts of the sine and cosine picture at the angle drawn last (all 0: none).
struct SineCosinePoint {
  double x = 0, y = 0;
};
struct SineCosineMarks {
  SineCosinePoint PrevRadiusEnd, SineArrowTop, CosineArrowTop, SineArrowFoot, CosineArrowFoot, SineLineStart;
  double PrevArcGap = 0;
  SineCosinePoint CosineLineStart;
  SineCosinePoint PrevAngleMark;  // 0.3·cosine and 0.3·sine of the angle
  SineCosinePoint PrevCosineFoot;
};
extern SineCosineMarks TrigPanelValues;
extern qint32 SumsStripCount;  // strips chosen on the "Upper and lower sums" panel

// Puts every variable above back to its start value.
void ResetGraphState();

// The graph window's font, or the application's while the window is closed. The window names itself
// as the source while it lives, so the modules below it read its font without depending on it.
QFont GraphWindowFont();
void SetGraphWindowFontSource(QWidget* window);

}  // namespace kv
