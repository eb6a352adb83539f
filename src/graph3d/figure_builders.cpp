#include "graph3d/figure_builders.h"

#include <cmath>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

const QString kFigureForm = kTrianglePyramidWindow.ObjectName();

// The field's number as typed; the window has refused a field that is no number before the build.
double FigureField(const char* name) {
  return NumberFromText(Topics().Text(kFigureForm, QString::fromLatin1(name)).trimmed()).value_or(0);
}

Point3D FigureCorner(char row) {
  const QByteArray base = QByteArray("Ed_") + row + '_';
  return {FigureField((base + 'X').constData()), FigureField((base + 'Y').constData()), FigureField((base + 'Z').constData())};
}

// The scale of both builders: the half-size of the display cube is the range stored last.
void ScaleFigureFromSavedRange() {
  RangeInput = RangeSaved;
  CubeHalfSize = std::fabs(RangeSaved);
  PointScale = CubeHalfSize == 0 ? 2.0 : 2 / CubeHalfSize;
}

void AddFigureEdge(SegmentArray& segs, const Point3D& from, const Point3D& to) {
  const double k = PointScale;
  const Point3D a = SceneFromTopic(from.X, from.Y, from.Z, k);
  const Point3D b = SceneFromTopic(to.X, to.Y, to.Z, k);
  AddSegment(segs, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

// The records of a box, corners as signs (x, y, z); record 0 is the centre, 13 to 16 the diagonals.
constexpr int kFigureBoxRecords[16][2][3] = {
    {{-1, -1, 1}, {-1, 1, 1}},  {{-1, -1, 1}, {-1, -1, -1}}, {{-1, -1, -1}, {-1, 1, -1}}, {{-1, 1, -1}, {-1, 1, 1}},
    {{1, -1, 1}, {1, 1, 1}},    {{1, -1, 1}, {1, -1, -1}},   {{1, -1, -1}, {1, 1, -1}},   {{1, 1, -1}, {1, 1, 1}},
    {{1, -1, 1}, {-1, -1, 1}},  {{1, -1, -1}, {-1, -1, -1}}, {{1, 1, -1}, {-1, 1, -1}},   {{1, 1, 1}, {-1, 1, 1}},
    {{1, -1, -1}, {-1, 1, 1}},  {{-1, -1, 1}, {1, 1, -1}},   {{1, 1, 1}, {-1, -1, -1}},   {{-1, 1, -1}, {1, -1, 1}}};

void BuildFigureBox(bool cube) {
  const double a = FigureField("Ed_A_X");
  const double b = cube ? a : FigureField("Ed_A_Y");
  const double c = cube ? a : FigureField("Ed_A_Z");
  const Point3D m = FigureCorner('B');
  // The box's first face lies at x = M.x + a/2: its x half-edge is taken negative.
  const Point3D e{cube ? a / 2 : -a / 2, b / 2, c / 2};
  const auto corner = [&](const int (&s)[3]) {
    return Point3D{m.X + s[0] * e.X, m.Y + s[1] * e.Y, m.Z + s[2] * e.Z};
  };
  SizeSceneArray(ParallelepipedSegs, 18);
  AddFigureEdge(ParallelepipedSegs, m, m);
  for (const auto& record : kFigureBoxRecords) AddFigureEdge(ParallelepipedSegs, corner(record[0]), corner(record[1]));
}

}  // namespace

void BuildTriangleScene(PaintBox& Box) {
  const int code = SceneCode;
  ScaleFigureFromSavedRange();
  BeginSceneBuild();
  SegmentArray* segs = &TriangleSegs;
  if (code == 300) {
    segs = &SegmentSceneSegs;
    SizeSceneArray(SegmentSceneSegs, 2);
    AddFigureEdge(SegmentSceneSegs, FigureCorner('A'), FigureCorner('B'));
  } else if (code == 301 || code == 302) {
    segs = &ParallelepipedSegs;
    BuildFigureBox(code == 301);
  } else {
    const Point3D A = FigureCorner('A'), B = FigureCorner('B'), C = FigureCorner('C');
    SizeSceneArray(TriangleSegs, 4);
    AddFigureEdge(TriangleSegs, A, B);
    AddFigureEdge(TriangleSegs, B, C);
    AddFigureEdge(TriangleSegs, C, A);
  }
  FinishSceneBuild(*segs, High(*segs), Box);
}

void BuildPyramid(PaintBox& Box) {
  ScaleFigureFromSavedRange();
  BeginSceneBuild();
  const Point3D A = FigureCorner('A'), B = FigureCorner('B'), C = FigureCorner('C'), D = FigureCorner('D');
  SizeSceneArray(PyramidSegs, 7);
  AddFigureEdge(PyramidSegs, A, B);
  AddFigureEdge(PyramidSegs, B, C);
  AddFigureEdge(PyramidSegs, C, A);
  AddFigureEdge(PyramidSegs, D, A);
  AddFigureEdge(PyramidSegs, D, B);
  AddFigureEdge(PyramidSegs, D, C);
  FinishSceneBuild(PyramidSegs, High(PyramidSegs), Box);
}

}  // namespace kv
