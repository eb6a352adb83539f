#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/canvas.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/parametric_surfaces.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;

ParamSurfaceInput Torus(int N = 21) {
  ParamSurfaceInput in;
  in.TermX = "(3+COS(X))*COS(Y)";
  in.TermY = "(3+COS(X))*SIN(Y)";
  in.TermZ = "2*SIN(X)";
  in.RangeU = in.RangeV = in.Extent = 4;
  in.N = N;
  return in;
}

ParamSurfaceInput Terms(const char* x, const char* y, const char* z, double u, double v, int N = 21) {
  ParamSurfaceInput in;
  in.TermX = x;
  in.TermY = y;
  in.TermZ = z;
  in.RangeU = u;
  in.RangeV = v;
  in.Extent = std::max(u, v);
  in.N = N;
  return in;
}

// The largest coordinate of the records in topic units.
double Largest(const SegmentArray& segs) {
  double m = 0;
  for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
    const TSegment3D& s = segs[i];
    for (double c : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2}) m = std::max(m, std::abs(c));
  }
  return m / PointScale / SceneScale;
}

TEST(ParamSurfaceTest, TorusAtCoarseGridAndCube) {
  PaintBox box{600, 400};
  const ParamSurfaceStats st = BuildParamSurface(Torus(), box);
  EXPECT_EQ(CubeHalfSize, 4);
  EXPECT_NEAR(double(st.StepU), 0.38195238095238093, 1e-15);
  EXPECT_NEAR(double(st.StepV), 0.38195238095238093, 1e-15);
  EXPECT_NEAR(double(st.LastU), 4.021, 1e-12);
  EXPECT_EQ(st.Pieces, 841);
  // The rim (radius 4) stays within the side faces at the grid's nodes.
  EXPECT_EQ(st.Segments, 841);
  EXPECT_LE(Largest(ParamSurfaceSegs), 4);
  EXPECT_EQ(int(ParamSurfaceSegs.size()), st.Segments + 1);
  const TSegment3D& spare = ParamSurfaceSegs.back();
  EXPECT_EQ(spare.X1, 0);
  EXPECT_EQ(spare.Z2, 0);
  // A wider rim (radius 4.5) is cut at the faces.
  ParamSurfaceInput wide = Torus();
  wide.TermX = "(3.5+COS(X))*COS(Y)";
  wide.TermY = "(3.5+COS(X))*SIN(Y)";
  const ParamSurfaceStats cut = BuildParamSurface(wide, box);
  EXPECT_LT(cut.Segments, cut.Pieces);
  EXPECT_NEAR(Largest(ParamSurfaceSegs), 4, 1e-9);
}

TEST(ParamSurfaceTest, PieceCountsByResolution) {
  PaintBox box{600, 400};
  const struct {
    int resolution, pieces;
  } cases[] = {{1, 841}, {2, 1861}, {3, 3281}};
  for (const auto& c : cases) {
    const int N = ParamSurfaceIntervals(c.resolution);
    const ParamSurfaceStats st = BuildParamSurface(Terms("X/10", "Y/10", "0", 1, 1, N), box);
    EXPECT_EQ(st.Pieces, c.pieces);
    EXPECT_EQ(st.Segments, c.pieces) << "a small surface is stored whole";
    EXPECT_EQ(int(ParamSurfaceSegs.size()), c.pieces + 1);
  }
}

TEST(ParamSurfaceTest, GridIsSymmetricAboutZero) {
  PaintBox box{600, 400};
  // u typed from 0 to 1: walked from -1 to 1 + 0.021.
  const ParamSurfaceStats st = BuildParamSurface(Terms("X", "0", "0", 1, 1), box);
  EXPECT_NEAR(double(st.LastU), 1.021, 1e-12);
  // The mesh of x = u spans -1 .. 1 (the last column lies beyond the cube and is cut at x = 1).
  double lowest = 0, highest = 0;
  for (std::size_t i = 0; i + 1 < ParamSurfaceSegs.size(); ++i) {
    const TSegment3D& s = ParamSurfaceSegs[i];
    for (double z : {s.Z1, s.Z2}) {
      lowest = std::min(lowest, -z / PointScale / SceneScale);
      highest = std::max(highest, -z / PointScale / SceneScale);
    }
  }
  EXPECT_NEAR(lowest, -1, 1e-12);
  EXPECT_NEAR(highest, 1, 1e-12);
}

// The step takes a thousandth beyond the square, at most 2.5 % of it: a range of 0.001 keeps its 21 columns
// inside the cube, the last one just beyond it, as a usual range does.
TEST(ParamSurfaceTest, EveryRangeKeepsItsColumnsInsideTheCube) {
  PaintBox box{600, 400};
  const struct {
    double u, step, last;  // step 2u/21 + min(0.001, 0.025 * 2u/21); last column -u + 21 * step
  } cases[] = {
      {0.0005, 4.880952380952381e-05, 0.000525},
      {0.005, 0.0004880952380952381, 0.00525},
      {0.21, 0.0205, 0.2205},
      {1, 0.096238095238095238, 1.021},
      {4, 0.38195238095238095, 4.021},
  };
  for (const auto& c : cases) {
    const ParamSurfaceStats st = BuildParamSurface(Terms("X", "Y", "0", c.u, c.u), box);
    EXPECT_NEAR(double(st.StepU), c.step, 1e-12 * c.u) << c.u;
    EXPECT_NEAR(double(st.StepV), c.step, 1e-12 * c.u) << c.u;
    EXPECT_NEAR(double(st.LastU), c.last, 1e-12 * c.u) << c.u;
    EXPECT_LT(double(st.LastU - st.StepU), c.u) << "21 columns inside at " << c.u;
  }
}

TEST(ParamSurfaceTest, SmallSurfaceOutsideSurfaceAndUndefinedNodes) {
  PaintBox box{600, 400};
  // The unit sphere over ±3.14159 in a cube of that half-size.
  BuildParamSurface(Terms("COS(X)*SIN(Y)", "SIN(X)*SIN(Y)", "COS(Y)", 3.14159, 3.14159), box);
  EXPECT_EQ(CubeHalfSize, 3.14159);
  EXPECT_LE(Largest(ParamSurfaceSegs), 1 + 1e-9);
  EXPECT_GT(int(ParamSurfaceSegs.size()), 800);
  // Wholly outside: only the spare record.
  BuildParamSurface(Terms("10+X", "Y", "0", 1, 1), box);
  EXPECT_EQ(ParamSurfaceSegs.size(), 1u);
  // SQRT(X) is undefined for u < 0: no piece reaches such a node, and nothing goes to 0 in its place.
  const ParamSurfaceStats st = BuildParamSurface(Terms("SQRT(X)-1/2", "Y/2", "0", 1, 1), box);
  for (std::size_t i = 0; i + 1 < ParamSurfaceSegs.size(); ++i) {
    const TSegment3D& s = ParamSurfaceSegs[i];
    EXPECT_GE(-s.Z1 / PointScale / SceneScale, -0.5 - 1e-12);
    EXPECT_GE(-s.Z2 / PointScale / SceneScale, -0.5 - 1e-12);
  }
  EXPECT_GT(st.Segments, 0);
  EXPECT_LT(st.Segments, 841 / 2 + 21);
}

// A pole between two grid lines (z = 1/u at u = -0.228 and 0.249: -4.38 and 4.01, both in the cube): no
// piece joins the branches; an oscillation inside the cube keeps every piece.
TEST(ParamSurfaceTest, NoPieceBridgesAPoleBetweenTwoGridLines) {
  PaintBox box{600, 400};
  const struct {
    const char* z;
    int bridges, segments;  // segments -1: not counted
  } cases[] = {{"1/X", 0, -1},         {"1/X^2", 0, -1},         {"1/(X-0.24)", 0, -1},
               {"SIN(10*X)", 21, 841}, {"4*SIN(10*X*Y)", 21, 841}, {"X^3/25", 21, 841}};
  for (const auto& c : cases) {
    const ParamSurfaceStats st = BuildParamSurface(Terms("X", "Y", c.z, 5, 5), box);
    int bridges = 0;
    for (std::size_t i = 0; i + 1 < ParamSurfaceSegs.size(); ++i) {
      const TSegment3D& s = ParamSurfaceSegs[i];
      const double x1 = -s.Z1 / PointScale / SceneScale, x2 = -s.Z2 / PointScale / SceneScale;
      const double pole = std::strcmp(c.z, "1/(X-0.24)") == 0 ? 0.24 : 0;
      if ((x1 < pole && x2 > pole) || (x2 < pole && x1 > pole)) ++bridges;
    }
    EXPECT_EQ(bridges, c.bridges) << c.z;
    if (std::strcmp(c.z, "1/(X-0.24)") == 0) {
      // Left of the pole z is below 0: no piece climbs there from -2.14 at u = -0.228 to the top face.
      for (std::size_t i = 0; i + 1 < ParamSurfaceSegs.size(); ++i) {
        const TSegment3D& s = ParamSurfaceSegs[i];
        if (-s.Z1 / PointScale / SceneScale < 0.24 && -s.Z2 / PointScale / SceneScale < 0.24) {
          EXPECT_LT(std::max(s.Y1, s.Y2), 0) << i;
        }
      }
    }
    if (c.segments >= 0) {
      EXPECT_EQ(st.Segments, c.segments) << c.z;
    }
  }
}

TEST(ParamSurfaceTest, ShrinkDrawsSmallerAndValueTextsNearZero) {
  PaintBox box{600, 400};
  ShrinkForRotation = 1;
  // x = u runs beyond the face x = 1 and is cut there, √2 from the centre in the scene.
  BuildParamSurface(Terms("X", "0", "0", 1, 1), box);
  double m = 0;
  for (std::size_t i = 0; i + 1 < ParamSurfaceSegs.size(); ++i)
    m = std::max({m, std::abs(ParamSurfaceSegs[i].Z1), std::abs(ParamSurfaceSegs[i].Z2)});
  EXPECT_NEAR(m / SceneScale, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(ParamSurfaceValueAsEntered(1.4e-17L), 0);
  EXPECT_EQ(ParamSurfaceValueAsEntered(-2.5L), -2.5L);
}

TEST(ParamSurfaceSceneTest, RowReadsHandOverResolutionAndWritesLegend) {
  InstallGraph3dEngine();
  FakeTopics topics;
  topics.OpenForm("Form201").Check("Form201", "Rb_2");
  topics.SetText("Form201", "Ed_X", "U/10").SetText("Form201", "Ed_Y", "V/10").SetText("Form201", "Ed_z", " 0 ");
  ParamSurfaceTermX = "X/10";
  ParamSurfaceTermY = "Y/10";
  ParamSurfaceTermZ = "0";
  ParamSurfaceRangeU = ParamSurfaceRangeV = ParamSurfaceExtent = 1;
  SceneCode = 306;
  PaintBox box{400, 400};
  BuildScenePicture(box, true);
  EXPECT_EQ(int(ParamSurfaceSegs.size()), 1861 + 1);
  ShowValues = 1;
  const auto seen = testing_support::WatchSceneTexts();
  QImage picture(400, 400, QImage::Format_RGB32);
  Canvas c(&picture);
  DrawLegend(c);
  SceneTextObserver() = {};
  const std::vector<QString> texts = testing_support::TextsOf(*seen);
  for (const char* line : {"X = X(U,V) = U/10", "Y = Y(U,V) = V/10", "Z = Z(U,V) = 0"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString(line)), texts.end()) << line;
}

}  // namespace
}  // namespace kv
