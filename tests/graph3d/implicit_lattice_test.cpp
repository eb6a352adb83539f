#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/implicit_lattice.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

struct Built {
  int records = 0;  // records before the zero records
  std::size_t length = 0;
};

Built Build(const QString& formula, double range, int resolution = 1, bool oneSided = false) {
  ResetGraph3dState();
  ImplicitFunctionTerm = formula;
  ImplicitRange = range;
  ImplicitResolution = quint8(resolution);
  ImplicitOneSided = oneSided ? 1 : 0;
  PaintBox box{800, 600};
  BuildImplicitSurface(box);
  const SegmentArray& segs = ImplicitLatticeArray();
  Built b;
  b.length = segs.size();
  for (const TSegment3D& s : segs) {
    const bool zero = s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0;
    if (zero) break;
    ++b.records;
  }
  return b;
}

// Topic coordinates of a record's ends: scene x is x, scene z is y, both times PointScale and SceneScale.
double Topic(double scene) { return scene / (PointScale * SceneScale); }

TEST(ImplicitLattice, ConstantRegionFillsEveryEdgeOfTheGrid) {
  const Built both = Build("1", 5);
  EXPECT_EQ(both.records, 3444);
  EXPECT_EQ(both.length, 3450u);
  const Built hatched = Build("1", 5, 1, true);
  EXPECT_EQ(hatched.records, 1722);
  EXPECT_EQ(hatched.length, 1850u);
  const Built veryFine = Build("1", 5, 4);
  EXPECT_EQ(veryFine.records, 20604);
  EXPECT_EQ(veryFine.length, 20845u);
}

TEST(ImplicitLattice, EmptyRegionLeavesOnlyZeroRecords) {
  const Built b = Build("-1", 5);
  EXPECT_EQ(b.records, 0);
  EXPECT_EQ(b.length, 3450u);
}

TEST(ImplicitLattice, DiscIsLeftOutOfTheSquare) {
  const Built b = Build("X*X+Y*Y-4", 5, 2);
  EXPECT_GT(b.records, 1000);
  EXPECT_LT(b.records, 7564);
  const SegmentArray& segs = ImplicitLatticeArray();
  for (int i = 0; i < b.records; ++i) {
    const TSegment3D& s = segs[std::size_t(i)];
    EXPECT_DOUBLE_EQ(s.Y1, 0);
    EXPECT_GE(std::hypot(Topic(s.X1), Topic(s.Z1)), 2 - 1e-9) << i;
    EXPECT_GE(std::hypot(Topic(s.X2), Topic(s.Z2)), 2 - 1e-9) << i;
  }
}

TEST(ImplicitLattice, UndefinedHalfIsNotLatticed) {
  const Built b = Build("SQRT(X)", 5);
  EXPECT_GT(b.records, 0);
  const SegmentArray& segs = ImplicitLatticeArray();
  for (int i = 0; i < b.records; ++i) {
    EXPECT_GE(Topic(segs[std::size_t(i)].X1), 0) << i;
    EXPECT_GE(Topic(segs[std::size_t(i)].X2), 0) << i;
  }
}

TEST(ImplicitLattice, LastRowHasOnlyYEdgesAndLastColumnOnlyXEdges) {
  const Built b = Build("1", 5);
  const SegmentArray& segs = ImplicitLatticeArray();
  double lastX = -1e300, lastY = -1e300;
  for (int i = 0; i < b.records; ++i) {
    lastX = std::max({lastX, segs[std::size_t(i)].X1, segs[std::size_t(i)].X2});
    lastY = std::max({lastY, segs[std::size_t(i)].Z1, segs[std::size_t(i)].Z2});
  }
  // The last node lies 41 · 0.001 beyond the range.
  EXPECT_NEAR(Topic(lastX), 5.041, 1e-9);
  int lastRow = 0, lastColumn = 0;
  for (int i = 0; i < b.records; ++i) {
    const TSegment3D& s = segs[std::size_t(i)];
    if (s.X1 == lastX) {
      ++lastRow;
      EXPECT_EQ(s.X2, lastX) << "an x edge leaves the last row";
    }
    if (s.Z1 == lastY) {
      ++lastColumn;
      EXPECT_EQ(s.Z2, lastY) << "a y edge leaves the last column";
    }
  }
  EXPECT_EQ(lastRow, 41);
  EXPECT_EQ(lastColumn, 41);
}

TEST(ImplicitLattice, TinyRowValueIsInsertedAsZero) {
  // Step 2 · 0.82 / 41 + 0.001 = 0.041 puts row 20 at 0 up to rounding; -X*X >= 0 holds only there.
  const Built b = Build("-X*X", 0.82);
  EXPECT_EQ(b.records, 41);
}

// A range a thousand times the usual one smaller keeps its lattice on its square: the step 0.002/41 and
// 5 % of it, so the last node lies at 0.0011 (it lay at 0.042, 21 times beyond the cube), and rows near 0
// keep their x: X - 0.00005 >= 0 holds from row 21 at x = 0.0000756 on (it was read at x = 0 and left out).
TEST(ImplicitLattice, ASmallRangeKeepsItsLatticeOnItsSquare) {
  const double step = 0.002 / 41 * 1.05;
  const Built square = Build("1", 0.001);
  EXPECT_EQ(square.records, 3444);
  double lowest = 1, highest = -1;
  for (int i = 0; i < square.records; ++i)
    for (const double v : {ImplicitLatticeArray()[std::size_t(i)].X1, ImplicitLatticeArray()[std::size_t(i)].Z2}) {
      lowest = std::min(lowest, Topic(v));
      highest = std::max(highest, Topic(v));
    }
  EXPECT_NEAR(lowest, -0.001, 1e-15);
  EXPECT_NEAR(highest, -0.001 + 41 * step, 1e-12);
  const Built half = Build("X-0.00005", 0.001);
  double first = 1;
  for (int i = 0; i < half.records; ++i) {
    const TSegment3D& s = ImplicitLatticeArray()[std::size_t(i)];
    first = std::min({first, Topic(s.X1), Topic(s.X2)});
  }
  EXPECT_NEAR(first, -0.001 + 21 * step, 1e-12);
  EXPECT_EQ(half.records, 21 * 41 + 20 * 42);  // rows 21 to 41: their y edges and the x edges between them
}

TEST(ImplicitLattice, ZeroRangeStepsByThousandthsFromZero) {
  const Built b = Build("1", 0);
  EXPECT_EQ(b.records, 3444);
  EXPECT_DOUBLE_EQ(CubeScale, 2);
  const TSegment3D& first = ImplicitLatticeArray()[0];
  EXPECT_NEAR(Topic(first.X1), 0, 1e-12);
  EXPECT_NEAR(Topic(first.Z1), 0, 1e-12);
  EXPECT_NEAR(Topic(first.Z2), 0.001, 1e-12);
}

TEST(ImplicitLattice, NegativeRangeIsTakenByItsSize) {
  const Built b = Build("1", -5);
  EXPECT_EQ(b.records, 3444);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 5);
  EXPECT_NEAR(Topic(ImplicitLatticeArray()[0].X1), -5, 1e-12);
}

TEST(ImplicitLattice, NaiveBuildGivesTheSameRecords) {
  Build("SIN(X)*COS(Y)+X/4", 3, 2);
  const SegmentArray fast = ImplicitLatticeArray();
  PaintBox box{800, 600};
  BuildImplicitSurfaceNaive(box);
  const SegmentArray& naive = ImplicitLatticeArray();
  ASSERT_EQ(fast.size(), naive.size());
  for (std::size_t i = 0; i < fast.size(); ++i) {
    EXPECT_EQ(fast[i].X1, naive[i].X1) << i;
    EXPECT_EQ(fast[i].Z2, naive[i].Z2) << i;
  }
}

bool SameRecord(const TSegment3D& a, const TSegment3D& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.Z1 == b.Z1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.Z2 == b.Z2 &&
         a.ScreenX1 == b.ScreenX1 && a.ScreenY1 == b.ScreenY1 && a.ScreenX2 == b.ScreenX2 && a.ScreenY2 == b.ScreenY2;
}

TEST(ImplicitLattice, SmallerRegionAfterALargerOneLeavesNoOldRecords) {
  Build("1", 5, 2);
  PaintBox box{800, 600};
  ImplicitFunctionTerm = "X*X+Y*Y-4";
  BuildImplicitSurface(box);  // over the full lattice of the first build
  const SegmentArray again = ImplicitLatticeArray();
  BuildImplicitSurfaceNaive(box);
  const SegmentArray& naive = ImplicitLatticeArray();
  ASSERT_EQ(again.size(), naive.size());
  for (std::size_t i = 0; i < again.size(); ++i) ASSERT_TRUE(SameRecord(again[i], naive[i])) << i;
}

// The lattice tells an empty region from an empty picture on its own grid: nodes x = -5 + i·(10/41 + 0.001),
// i = 0 … 41, with none at 0 (the point where -X²-Y² = 0 lies between nodes) and the last at 5.041.
TEST(ImplicitLattice, ARegionWithoutNodesIsNamedInThePicture) {
  InstallGraph3dEngine();
  const struct {
    const char* formula;
    bool empty;
  } cases[] = {
      {"-1-X^2-Y^2", true}, {"-X^2-Y^2", true}, {"SQRT(-1-X^2)", true}, {"X-5.05", true},
      {"X-5.04", false},    {"X^2+Y^2-1", false}, {"0", false},
  };
  for (const auto& c : cases) {
    for (const bool oneSided : {false, true}) {
      Build(QString::fromLatin1(c.formula), 5, 1, oneSided);
      EXPECT_EQ(ImplicitRegionEmpty, c.empty) << c.formula;
      PaintBox box{800, 600};
      BuildImplicitSurfaceNaive(box);
      EXPECT_EQ(ImplicitRegionEmpty, c.empty) << c.formula << " (naive)";
      QImage image(800, 600, QImage::Format_RGB32);
      Canvas canvas(&image);
      const auto seen = testing_support::WatchSceneTexts();
      SceneCode = kImplicitFunctionScene;
      ShowValues = 0;
      DrawLegend(canvas);
      canvas.End();
      SceneTextObserver() = nullptr;
      const std::vector<QString> texts = testing_support::TextsOf(*seen);
      const bool named = std::find(texts.begin(), texts.end(), QString::fromLatin1(kImplicitNowhereText)) != texts.end();
      EXPECT_EQ(named, c.empty) << c.formula;
    }
  }
}

TEST(ImplicitLattice, FirstPictureTiltsTheLattice) {
  InstallGraph3dEngine();
  Build("1", 5);
  const SceneRow& row = SceneRowOf(111);
  ASSERT_TRUE(row.OwnFrame);
  ASSERT_TRUE(row.FirstPicture);
  const TSegment3D before = ImplicitLatticeArray()[0];
  row.FirstPicture(false);
  const TSegment3D after = ImplicitLatticeArray()[0];
  EXPECT_DOUBLE_EQ(before.Y1, 0);
  EXPECT_NE(after.Y1, 0);
  EXPECT_DOUBLE_EQ(before.X1, after.X1);  // turned about the x axis
}

}  // namespace
}  // namespace kv
