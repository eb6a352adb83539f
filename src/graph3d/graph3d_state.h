// The state of the 3D pictures: the segment record and every scene array, the camera values and angle
// tables, the 3D display values and phase flags, the hand-over values of the topic windows, the object
// attributes, the values the scene builders leave for the captions and the positions of the viewer's
// panel bars. Byte flags hold 0 or 1. Everything goes back to its start values through one reset.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "graph3d/text_column.h"

namespace kv {

// One line segment of a scene; a point is a segment whose two ends are equal. The screen fields hold the
// ends as the renderer that last projected the record placed them.
struct TSegment3D {
  double X1 = 0, Y1 = 0, Z1 = 0;
  double X2 = 0, Y2 = 0, Z2 = 0;
  qint32 ScreenX1 = 0, ScreenY1 = 0;
  qint32 ScreenX2 = 0, ScreenY2 = 0;
};

// A point of scene space.
struct Point3D {
  double X = 0, Y = 0, Z = 0;
};

// A dynamic scene array; a routine that walks it is given its highest index and treats the records
// before that one, so the last record is never transformed or drawn.
using SegmentArray = std::vector<TSegment3D>;
template <std::size_t N>
using FixedSegments = std::array<TSegment3D, N>;

inline int High(const SegmentArray& segs) { return int(segs.size()) - 1; }
template <std::size_t N>
constexpr int High(const FixedSegments<N>&) {
  return int(N) - 1;
}

// The paint box a builder is given: its size, and the pen colour of its canvas.
struct PaintBox {
  int Width = 0;
  int Height = 0;
  TColor PenColour = clBlack;
};

// Camera values.
extern double EyeDistance;
extern double SceneScale;
extern qint32 ScreenCentreX, ScreenCentreY;
extern PaintBox* ScenePaintBox;
extern qint32 SegmentCursor;
extern Extended ZoomStepCount;
extern double TranslationTotalX, TranslationTotalY, TranslationTotalZ;

// Angle tables, entries -50 to 50: sine and cosine of k·2°/AngleStepDivisor.
class AngleTable {
 public:
  double& operator[](int k) { return values_[std::size_t(k + 50)]; }
  double operator[](int k) const { return values_[std::size_t(k + 50)]; }
  static constexpr bool Holds(int k) { return k >= -50 && k <= 50; }
  void Clear() { values_.fill(0.0); }

 private:
  std::array<double, 101> values_{};
};
extern AngleTable SinTable, CosTable;
extern quint8 AngleStepDivisor;  // 1 to 10

// 3D display values.
extern quint8 ShowAxes, FrameVisible, ShowMainAxes, PlaneGrid, ShowScaleText;
extern quint8 FrameMode;  // 0 no frame, 1 back walls as lines, 2 cube edges, 3 back walls filled
extern TColor FrameColour, FrameColour2, FrameFillColour, AxisColour, TextColour;
extern std::array<TColor, 7> ObjectColour;  // entries 1 to 6
extern std::array<TColor, 3> BackgroundColour;  // entries 1 and 2
extern TColor FillColour, FillLineColour, FillColour2, FillLineColour2;

// Phase flags the viewer sets around its drawing calls.
extern quint8 FrameDrawPhase, WallsPass, AxisSegsPass;

// Hand-over values of the topic windows.
extern qint32 SceneCode;
extern double CoordRange, CoordRangeY, CubeHalfSize, CubeScale, RangeInput, PointScale, RangeSaved;
extern double CurveScale, CurveScaleY;
extern std::array<double, 6> LineEndPoints, SecondLineEndPoints;
extern std::array<double, 3> ScenePoint, IntersectionPoint, SpherePlanePoint, PerpendicularPoint;
extern std::array<std::array<double, 3>, 3> PlaneThreePoints;
extern std::array<std::array<double, 3>, 4> SphereFourPoints;
extern quint8 LinesIntersect, LinePlaneParallel, PlanesIntersect;
extern quint8 ShrinkForRotation, RelRotationRequest, SimulationRequest, AutoSimulationRequest;
extern quint8 PresetGraphRequest, Example3DActive;
extern quint8 FillSolids, ShowValues;
extern quint8 CurveResolution, IntegralResolution;  // 1 to 4
extern quint8 SurfaceResolution, TwoSurfaces;  // 1 to 3
extern quint8 ImplicitResolution, ImplicitOneSided;  // 1 to 4
extern double ImplicitRange;  // half-width of the implicit function's lattice
extern QString ImplicitFunctionTerm;  // the function whose region f(x, y) >= 0 the lattice shows
extern quint8 SelectedSolidIndex;
extern quint8 IntegralBothFunctions, IntegralSecondFunction;
extern quint8 IntegralFunctionForm;  // 1 explicit, 2 parametric, 3 polar; written by the integral commands
extern quint8 SphereLineValid;
extern std::array<quint8, 3> PlaneCornerCase;  // triangle flags of the first and second plane, plane built last
extern quint8 PlaneBeingBuilt;
extern double StretchFactorX, StretchFactorY;
// The integral window's terms of the solids of revolution (variable X) and the bounds their builders
// test against and overwrite.
extern QString IntegralTerm1, IntegralTerm2;
extern double IntegralScaleFactor, IntegralClipFactor;
extern double IntegralXFrom, IntegralXTo, IntegralXLimit, IntegralParamTo;

// The vector chain of the vector-addition window: the coordinate texts of its points, the origin
// first, and the longest of its arrows; emptied when the window closes.
extern QStringList ChainPointsX, ChainPointsY, ChainPointsZ;
extern double MaxVectorLength;
void ClearVectorChainState();

// Positions of the viewer's panel bars ScrollBar1 to ScrollBar3, which builders and captions read.
extern qint32 PanelBar1Position, PanelBar2Position, PanelBar3Position;

// The scene arrays; the seven fixed ones have the lengths the scenes give them.
extern SegmentArray BackWallSegs, CubeFrameSegs;
extern FixedSegments<155> AxisSegs;
extern SegmentArray VectorChainSegs, VectorAuxSegs, VectorChainOriginSegs;
extern SegmentArray TriangleSegs, PyramidSegs, SegmentSceneSegs, ParallelepipedSegs;
extern SegmentArray LineSegs, FirstLineSegs, SecondLineSegs;
extern FixedSegments<3> LinePointSegs, FirstLinePointSegs, SecondLinePointSegs;
extern FixedSegments<2> PointMarkSegs;
extern SegmentArray PlaneSegs;
extern FixedSegments<4> PlanePointSegs;
extern FixedSegments<5> SecondPlaneSegs;
extern SegmentArray SphereSegs, SpherePointSegs, SpherePlanePointSegs, SecondSphereSegs;
extern SegmentArray TetrahedronSegs, OctahedronSegs, HexahedronSegs, IcosahedronSegs, DodecahedronSegs;
extern SegmentArray SolidSegs, SelfBuildSegs, PolyhedronVertexSegs, LatticeSegs, ParaboloidSegs;
// The self-build table: entry i is the i-th text of each list (a line from (X1, Y1, Z1) to (X2, Y2, Z2),
// or the point (X1, Y1, Z1) with the second three lists empty), each a number in the locale's notation.
// SelfBuildValues holds the same entries as numbers (x1, y1, z1, x2, y2, z2; NaN for a text that is no
// number), kept parallel by the table's commands, so that a build converts nothing.
extern TextColumn SelfBuildX1, SelfBuildY1, SelfBuildZ1, SelfBuildX2, SelfBuildY2, SelfBuildZ2;
extern std::vector<std::array<double, 6>> SelfBuildValues;
extern std::array<SegmentArray, 4> RotationSolidSegs, SecondRotationSolidSegs;  // by IntegralResolution - 1
extern SegmentArray QuadricSegs, QuadricFineSegs;
extern SegmentArray SurfaceCoarseSegs, SecondSurfaceCoarseSegs, SurfaceMediumSegs, SecondSurfaceMediumSegs;
extern SegmentArray SurfaceFineSegs, SurfaceBoxSegs, ParamSurfaceSegs;
extern std::array<SegmentArray, 4> ImplicitSurfaceSegs, ImplicitOneSidedSegs;  // by ImplicitResolution - 1
extern std::array<SegmentArray, 4> ParamCurveSegs;  // by CurveResolution - 1

// Drawing attributes of the 3D object scene, one per record of SolidSegs.
struct TObjectAttr {
  TColor Colour = clBlack;
  quint8 Kind = 0;  // 0 point, 1 line, 2 text
  QString Text;
  QString FontName;
  quint8 FontSize = 8;
  quint8 FontStyle = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  quint8 PenStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot
  quint8 PenWidth = 1;
};
extern std::vector<TObjectAttr> ObjectAttrs;

// Values the rotation paraboloid leaves for its captions.
extern qint32 CylinderCount;
extern double CylinderHeight, CylinderVolumeSum, RotationSolidVolume;
extern double FineCylinderHeight, FineVolumeSum;

// The terms the surface and curve builders leave for the captions.
extern QString CurveTermX, CurveTermY, CurveTermZ;

// What the explicit-surface window hands its scene: the coordinate range, the segment box (a typed 0
// is 1e-6), the box the surface builders leave for the box builder, and the term they prepared last.
extern double SurfaceRange;
extern double SegmentFromX, SegmentToX, SegmentFromY, SegmentToY, SegmentFromZ, SegmentToZ;
extern double BoxFromX, BoxToX, BoxFromY, BoxToY, BoxFromZ, BoxToZ;
extern QString SurfaceFunctionTerm;

// What the parametric-surface window hands its scene: the three components with U written as X and V
// as Y, the larger absolute end of the u and of the v range, and the larger of the two; and the
// component (1 x, 2 y, 3 z) its value table shows.
extern QString ParamSurfaceTermX, ParamSurfaceTermY, ParamSurfaceTermZ;
extern double ParamSurfaceRangeU, ParamSurfaceRangeV, ParamSurfaceExtent;
extern quint8 SurfaceValueComponent;

// What the curve windows hand the curve scene: the coordinate range and the blank-stripped k range
// texts (at most 12 characters) of the single curve and of the family.
extern double ParamCurveRange, CurveFamilyRange;
extern QString ParamCurveFromText, ParamCurveToText, CurveFamilyFromText, CurveFamilyToText;

// What the second-order surface window hands its scene: the drawing kind (1 to 5) and the coefficients
// of X^2/A1 + Y^2/B1 + Z^2/C1 = D1 and X^2/A2 + Y^2/B2 + Z/C2 = D2 (an empty field is 0); and the
// stretched coordinate range the builders used last.
extern quint8 QuadricKind;
extern double QuadricCoefX1, QuadricCoefY1, QuadricCoefZ1, QuadricRight1;
extern double QuadricCoefX2, QuadricCoefY2, QuadricCoefZ2, QuadricRight2;
extern double QuadricRange;

// Signed projected areas of the three back walls from the last walls pass.
extern std::array<double, 3> WallAreas;

// Empties every dynamic scene array and the object attributes and zeroes the fixed arrays.
void ClearSceneArrays();

void ResetGraph3dState();

}  // namespace kv
