/*
 * Defines the shared variables of the 3D pictures and brings them to their start values. The
 * definitions begin as zero or empty; ResetGraph3dState then sets the values that must differ from
 * zero, once at program start and again whenever the registered reset is run. It hands the scene
 * arrays to ClearSceneArrays and the vector chain to ClearVectorChainState, which can also be
 * called alone. A new variable needs its extern declaration, its definition here and a line in the
 * reset, or it keeps its old value across a reset.
 */
#include "graph3d/graph3d_state.h"

#include "core/shared_state.h"

namespace kv {

double EyeDistance{};
double SceneScale{};
qint32 ScreenCentreX{}, ScreenCentreY{};
PaintBox* ScenePaintBox{};
qint32 SegmentCursor{};
Extended ZoomStepCount{};
double TranslationTotalX{}, TranslationTotalY{}, TranslationTotalZ{};
AngleTable SinTable, CosTable;
// Zero only until the reset at the end of this file runs; the angle tables divide by it, so its
// working values start at 1.
quint8 AngleStepDivisor{};

quint8 ShowAxes{}, FrameVisible{}, ShowMainAxes{}, PlaneGrid{}, ShowScaleText{};
quint8 FrameMode{};
TColor FrameColour{}, FrameColour2{}, FrameFillColour{}, AxisColour{}, TextColour{};
// Seven places so that the numbers 1 to 6 index directly; BackgroundColour has three for 1 and 2
// in the same way.
std::array<TColor, 7> ObjectColour{};
std::array<TColor, 3> BackgroundColour{};
TColor FillColour{}, FillLineColour{}, FillColour2{}, FillLineColour2{};

quint8 FrameDrawPhase{}, WallsPass{}, AxisSegsPass{};

qint32 SceneCode{};
double CoordRange{}, CoordRangeY{}, CubeHalfSize{}, CubeScale{}, RangeInput{}, PointScale{}, RangeSaved{};
double CurveScale{}, CurveScaleY{};
std::array<double, 6> LineEndPoints{}, SecondLineEndPoints{};
std::array<double, 3> ScenePoint{}, IntersectionPoint{}, SpherePlanePoint{}, PerpendicularPoint{};
std::array<std::array<double, 3>, 3> PlaneThreePoints{};
std::array<std::array<double, 3>, 4> SphereFourPoints{};
quint8 LinesIntersect{}, LinePlaneParallel{}, PlanesIntersect{};
quint8 ShrinkForRotation{}, RelRotationRequest{}, SimulationRequest{}, AutoSimulationRequest{};
quint8 PresetGraphRequest{}, Example3DActive{};
quint8 FillSolids{}, ShowValues{};
// The resolutions count from 1 while the array groups they select count from 0, so a value of 0
// would index before the first array.
quint8 CurveResolution{}, IntegralResolution{};
quint8 SurfaceResolution{}, TwoSurfaces{};
quint8 ImplicitResolution{}, ImplicitOneSided{};
double ImplicitRange{};
QString ImplicitFunctionTerm;
quint8 SelectedSolidIndex{};
quint8 IntegralBothFunctions{}, IntegralSecondFunction{};
quint8 IntegralFunctionForm{};
quint8 SphereLineValid{};
std::array<quint8, 3> PlaneCornerCase{};
quint8 PlaneBeingBuilt{};
double StretchFactorX{}, StretchFactorY{};
QString IntegralTerm1, IntegralTerm2;
double IntegralScaleFactor{}, IntegralClipFactor{};
double IntegralXFrom{}, IntegralXTo{}, IntegralXLimit{}, IntegralParamTo{};

QStringList ChainPointsX, ChainPointsY, ChainPointsZ;
double MaxVectorLength{};

// The three lists are parallel, entry i of each giving one coordinate of point i, so they are
// emptied together; the longest length is meaningless without them.
void ClearVectorChainState() {
  ChainPointsX.clear();
  ChainPointsY.clear();
  ChainPointsZ.clear();
  MaxVectorLength = 0;
}

qint32 PanelBar1Position{}, PanelBar2Position{}, PanelBar3Position{};

SegmentArray BackWallSegs, CubeFrameSegs;
// Both axis builders write 153 records. High is 154 whatever was written, so a walk covers records
// 0 to 153 and meets a zero record at the end.
FixedSegments<155> AxisSegs{};
SegmentArray VectorChainSegs, VectorAuxSegs, VectorChainOriginSegs;
SegmentArray TriangleSegs, PyramidSegs, SegmentSceneSegs, ParallelepipedSegs;
SegmentArray LineSegs, FirstLineSegs, SecondLineSegs;
FixedSegments<3> LinePointSegs{}, FirstLinePointSegs{}, SecondLinePointSegs{};
FixedSegments<2> PointMarkSegs{};
SegmentArray PlaneSegs;
FixedSegments<4> PlanePointSegs{};
FixedSegments<5> SecondPlaneSegs{};
SegmentArray SphereSegs, SpherePointSegs, SpherePlanePointSegs, SecondSphereSegs;
SegmentArray TetrahedronSegs, OctahedronSegs, HexahedronSegs, IcosahedronSegs, DodecahedronSegs;
SegmentArray SolidSegs, SelfBuildSegs, PolyhedronVertexSegs, LatticeSegs, ParaboloidSegs;
TextColumn SelfBuildX1, SelfBuildY1, SelfBuildZ1, SelfBuildX2, SelfBuildY2, SelfBuildZ2;
// Row i belongs to entry i of the six text columns above, so adding or removing an entry has to
// change both.
std::vector<std::array<double, 6>> SelfBuildValues;
// One array per resolution: IntegralResolution 3 selects entry 2.
std::array<SegmentArray, 4> RotationSolidSegs, SecondRotationSolidSegs;
SegmentArray QuadricSegs, QuadricFineSegs;
SegmentArray SurfaceCoarseSegs, SecondSurfaceCoarseSegs, SurfaceMediumSegs, SecondSurfaceMediumSegs;
SegmentArray SurfaceFineSegs, SurfaceBoxSegs, ParamSurfaceSegs;
std::array<SegmentArray, 4> ImplicitSurfaceSegs, ImplicitOneSidedSegs;
std::array<SegmentArray, 4> ParamCurveSegs;

// Entry i describes record i of SolidSegs, so the two have to grow and shrink together.
std::vector<TObjectAttr> ObjectAttrs;

qint32 CylinderCount{};
double CylinderHeight{}, CylinderVolumeSum{}, RotationSolidVolume{};
double FineCylinderHeight{}, FineVolumeSum{};

QString CurveTermX, CurveTermY, CurveTermZ;
double SurfaceRange{};
double SegmentFromX{}, SegmentToX{}, SegmentFromY{}, SegmentToY{}, SegmentFromZ{}, SegmentToZ{};
double BoxFromX{}, BoxToX{}, BoxFromY{}, BoxToY{}, BoxFromZ{}, BoxToZ{};
QString SurfaceFunctionTerm;
QString ParamSurfaceTermX, ParamSurfaceTermY, ParamSurfaceTermZ;
double ParamSurfaceRangeU{}, ParamSurfaceRangeV{}, ParamSurfaceExtent{};
quint8 SurfaceValueComponent{};
double ParamCurveRange{}, CurveFamilyRange{};
QString ParamCurveFromText, ParamCurveToText, CurveFamilyFromText, CurveFamilyToText;
quint8 QuadricKind{};
double QuadricCoefX1{}, QuadricCoefY1{}, QuadricCoefZ1{}, QuadricRight1{};
double QuadricCoefX2{}, QuadricCoefY2{}, QuadricCoefZ2{}, QuadricRight2{};
double QuadricRange{};

std::array<double, 3> WallAreas{};

// Leaves the cursor, the camera values and the self-build table alone, so the scenes can be
// dropped while the user's entries stay. A new dynamic array has to join the list below, or its
// records survive the reset.
void ClearSceneArrays() {
  for (SegmentArray* segs :
       {&BackWallSegs, &CubeFrameSegs, &VectorChainSegs, &VectorAuxSegs, &VectorChainOriginSegs, &TriangleSegs,
        &PyramidSegs, &SegmentSceneSegs, &ParallelepipedSegs, &LineSegs, &FirstLineSegs, &SecondLineSegs,
        &PlaneSegs, &SphereSegs, &SpherePointSegs, &SpherePlanePointSegs, &SecondSphereSegs, &TetrahedronSegs,
        &OctahedronSegs, &HexahedronSegs, &IcosahedronSegs, &DodecahedronSegs, &SolidSegs, &SelfBuildSegs,
        &PolyhedronVertexSegs, &LatticeSegs, &ParaboloidSegs, &QuadricSegs, &QuadricFineSegs,
        &SurfaceCoarseSegs, &SecondSurfaceCoarseSegs, &SurfaceMediumSegs, &SecondSurfaceMediumSegs,
        &SurfaceFineSegs, &SurfaceBoxSegs, &ParamSurfaceSegs})
    segs->clear();
  // The groups keep their four arrays and only the contents go, so an index by resolution stays
  // valid.
  for (auto* group : {&RotationSolidSegs, &SecondRotationSolidSegs, &ImplicitSurfaceSegs,
                      &ImplicitOneSidedSegs, &ParamCurveSegs})
    for (SegmentArray& segs : *group) segs.clear();
  // The fixed arrays cannot shrink; assigning an empty value turns their records into zero-length
  // segments at the origin, and High keeps its value.
  AxisSegs = {};
  LinePointSegs = {};
  FirstLinePointSegs = {};
  SecondLinePointSegs = {};
  PointMarkSegs = {};
  PlanePointSegs = {};
  SecondPlaneSegs = {};
  ObjectAttrs.clear();
}

// The assignments do not depend on one another, so their order is free. Values that serve as
// divisor, factor or one-based index start at 1 and not at 0.
void ResetGraph3dState() {
  // The same distance and scale that BeginSceneBuild sets, so the camera values are usable before
  // the first build.
  EyeDistance = 1000.0;
  SceneScale = 80.0;
  ScreenCentreX = ScreenCentreY = 0;
  // The box belongs to the caller; only the pointer is dropped, and it stays null until the next
  // FinishSceneBuild.
  ScenePaintBox = nullptr;
  SegmentCursor = 0;
  ZoomStepCount = 0;
  TranslationTotalX = TranslationTotalY = TranslationTotalZ = 0;
  // After this even the cosine of 0 degrees reads 0 and not 1, so the tables have to be filled
  // again before a rotation uses them; FinishSceneBuild does that.
  SinTable.Clear();
  CosTable.Clear();
  AngleStepDivisor = 1;

  ShowAxes = FrameVisible = ShowMainAxes = PlaneGrid = ShowScaleText = 0;
  FrameMode = 0;
  FrameColour = FrameColour2 = FrameFillColour = AxisColour = TextColour = clBlack;
  ObjectColour.fill(clBlack);
  BackgroundColour.fill(clBlack);
  FillColour = FillLineColour = FillColour2 = FillLineColour2 = clBlack;
  FrameDrawPhase = WallsPass = AxisSegsPass = 0;

  SceneCode = 0;
  // CubeScale and PointScale stay 0 until ApplyScaleRules runs, which turns the half-size of 0
  // into a CubeScale of 2; points scaled before that would fall on the origin.
  CoordRange = CoordRangeY = CubeHalfSize = CubeScale = RangeInput = PointScale = RangeSaved = 0;
  CurveScale = CurveScaleY = 0;
  LineEndPoints.fill(0);
  SecondLineEndPoints.fill(0);
  ScenePoint.fill(0);
  IntersectionPoint.fill(0);
  SpherePlanePoint.fill(0);
  PerpendicularPoint.fill(0);
  PlaneThreePoints = {};
  SphereFourPoints = {};
  LinesIntersect = LinePlaneParallel = PlanesIntersect = 0;
  ShrinkForRotation = RelRotationRequest = SimulationRequest = AutoSimulationRequest = 0;
  PresetGraphRequest = Example3DActive = 0;
  FillSolids = ShowValues = 0;
  // The lowest step of each range, which selects entry 0 of the array groups.
  CurveResolution = IntegralResolution = 1;
  SurfaceResolution = 1;
  TwoSurfaces = 0;
  ImplicitResolution = 1;
  ImplicitRange = 0;
  ImplicitFunctionTerm.clear();
  ImplicitOneSided = 0;
  SelectedSolidIndex = 0;
  IntegralBothFunctions = IntegralSecondFunction = 0;
  // 0 is none of the forms 1 to 3, so no form counts as chosen until an integral command writes
  // one.
  IntegralFunctionForm = 0;
  SphereLineValid = 0;
  PlaneCornerCase.fill(0);
  PlaneBeingBuilt = 0;
  // Neutral factors: 1 leaves a multiplied coordinate unchanged, where 0 would flatten it.
  StretchFactorX = StretchFactorY = 1.0;
  IntegralTerm1.clear();
  IntegralTerm2.clear();
  IntegralScaleFactor = IntegralClipFactor = 1.0;
  IntegralXFrom = IntegralXTo = IntegralXLimit = IntegralParamTo = 0;
  PanelBar1Position = PanelBar2Position = PanelBar3Position = 0;
  ClearVectorChainState();

  ClearSceneArrays();
  for (TextColumn* list : {&SelfBuildX1, &SelfBuildY1, &SelfBuildZ1, &SelfBuildX2, &SelfBuildY2, &SelfBuildZ2})
    list->clear();
  // Emptied along with the six columns above, or the old numbers would have no matching texts.
  SelfBuildValues.clear();

  CylinderCount = 0;
  CylinderHeight = CylinderVolumeSum = RotationSolidVolume = 0;
  FineCylinderHeight = FineVolumeSum = 0;
  CurveTermX.clear();
  CurveTermY.clear();
  CurveTermZ.clear();
  SurfaceRange = 0;
  // Plain zeros, not the 1e-6 that stands for a typed 0.
  SegmentFromX = SegmentToX = SegmentFromY = SegmentToY = SegmentFromZ = SegmentToZ = 0;
  BoxFromX = BoxToX = BoxFromY = BoxToY = BoxFromZ = BoxToZ = 0;
  SurfaceFunctionTerm.clear();
  for (QString* t : {&ParamSurfaceTermX, &ParamSurfaceTermY, &ParamSurfaceTermZ, &ParamCurveFromText, &ParamCurveToText,
                     &CurveFamilyFromText, &CurveFamilyToText})
    t->clear();
  ParamSurfaceRangeU = ParamSurfaceRangeV = ParamSurfaceExtent = 0;
  SurfaceValueComponent = 0;
  ParamCurveRange = CurveFamilyRange = 0;
  // Outside the kinds 1 to 5, so no surface is selected; the zero coefficients below match a
  // window whose fields are empty.
  QuadricKind = 0;
  for (double* v : {&QuadricCoefX1, &QuadricCoefY1, &QuadricCoefZ1, &QuadricRight1, &QuadricCoefX2, &QuadricCoefY2,
                    &QuadricCoefZ2, &QuadricRight2, &QuadricRange})
    *v = 0;
  WallAreas.fill(0);
}

namespace {
// Has to stay below the definitions: variables of one source file are initialised from top to
// bottom, and the reset clears strings, lists and vectors that must already be constructed. The
// constant exists for the side effects of its initialiser, which resets once and then registers
// the function for later resets.
[[maybe_unused]] const bool graph3dStateResetRegistered = [] {
  ResetGraph3dState();
  return RegisterStateReset(ResetGraph3dState);
}();
}  // namespace

}  // namespace kv
