// The vertex builder and the face painter of the polyhedron scene, driven by a choice as the open
// window would give it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "core/canvas.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/segment_store.h"
#include "polyhedra/polyhedron_faces.h"
#include "polyhedra/polyhedron_tables.h"
#include "polyhedra/polyhedron_vertices.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

PolyhedronChoice Archimedean(int bar = 100) {
  PolyhedronChoice c;
  c.window = PolyhedronSource::Archimedean;
  c.barPosition = bar;
  return c;
}

PolyhedronChoice SeriesA() {
  PolyhedronChoice c;
  c.window = PolyhedronSource::Special;
  c.seriesA = true;
  return c;
}

class PolyhedronBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PolyhedronVertexSegs.clear();
    ZoomStepCount = 0;
    AngleStepDivisor = 1;
  }
  void TearDown() override {
    PolyhedronVertexSegs.clear();
    ScenePaintBox = nullptr;
    SelectedSolidIndex = 0;
  }
  PaintBox box{801, 600, clBlack};
};

TEST_F(PolyhedronBuilderTest, StretchBarAndScaleTakeTheArchimedeanSolidsToTheViewer) {
  SelectedSolidIndex = 3;  // "Cuboctahedron"
  const struct {
    int bar;
    double y0;
  } rows[] = {{100, 90.0666}, {50, 45.0333}, {0, 0}};
  for (const auto& row : rows) {
    BuildPolyhedronVertices(box, Archimedean(row.bar));
    ASSERT_EQ(PolyhedronVertexSegs.size(), 13u);
    EXPECT_NEAR(PolyhedronVertexSegs[0].Y1, row.y0, 1e-4) << row.bar;
    EXPECT_NEAR(PolyhedronVertexSegs[0].Y2, row.y0, 1e-4);
    if (row.bar == 0) {
      for (int k = 0; k < 12; ++k) EXPECT_EQ(PolyhedronVertexSegs[std::size_t(k)].X1, 0.0);
    }
  }
  SelectedSolidIndex = 0;  // "Snub Cube"
  BuildPolyhedronVertices(box, Archimedean(100));
  ASSERT_EQ(PolyhedronVertexSegs.size(), 25u);
  EXPECT_NEAR(PolyhedronVertexSegs[0].Y1, 84.03408, 1e-5);
  // Both ends are the vertex; the spare record is zero.
  for (int k = 0; k < 24; ++k) {
    const TSegment3D& s = PolyhedronVertexSegs[std::size_t(k)];
    EXPECT_EQ(s.X1, s.X2);
    EXPECT_EQ(s.Z1, s.Z2);
  }
  EXPECT_EQ(PolyhedronVertexSegs[24].Y1, 0.0);
  EXPECT_EQ(ScreenCentreX, 400);
  EXPECT_EQ(ScreenCentreY, 300);
  EXPECT_EQ(ScenePaintBox, &box);
  EXPECT_EQ(box.PenColour, clLime);
  EXPECT_EQ(EyeDistance, 1000.0);
  EXPECT_EQ(SceneScale, 80.0);
}

TEST_F(PolyhedronBuilderTest, ListingKeepsTheStoredValuesAndFillsTheAngleTables) {
  SinTable.Clear();
  CosTable.Clear();
  AngleStepDivisor = 4;
  SelectedSolidIndex = 3;
  PolyhedronChoice c = Archimedean(160);
  c.listing = true;
  const Extended zoom = ZoomStepCount;
  BuildPolyhedronVertices(box, c);
  ASSERT_EQ(PolyhedronVertexSegs.size(), 13u);
  EXPECT_DOUBLE_EQ(PolyhedronVertexSegs[1].Y1, 0.3752775);
  EXPECT_DOUBLE_EQ(PolyhedronVertexSegs[1].Z1, 0.65);
  EXPECT_EQ(ZoomStepCount, zoom);
  for (int k = -4; k <= 4; ++k) {
    EXPECT_NEAR(SinTable[k], std::sin(k * 0.5 * std::numbers::pi / 180), 1e-15) << k;
    EXPECT_NEAR(CosTable[k], std::cos(k * 0.5 * std::numbers::pi / 180), 1e-15) << k;
  }
  EXPECT_EQ(SinTable[5], 0.0);
  EXPECT_EQ(CosTable[-5], 0.0);
}

TEST_F(PolyhedronBuilderTest, AnIndexWithoutASolidLeavesTheArray) {
  SelectedSolidIndex = 3;
  BuildPolyhedronVertices(box, Archimedean());
  const SegmentArray before = PolyhedronVertexSegs;
  for (quint8 index : {quint8(255), quint8(92)}) {
    SelectedSolidIndex = index;
    PolyhedronChoice c = SeriesA();
    c.listing = true;
    BuildPolyhedronVertices(box, c);
    ASSERT_EQ(PolyhedronVertexSegs.size(), before.size()) << int(index);
    EXPECT_EQ(PolyhedronVertexSegs[0].Y1, before[0].Y1);
  }
  // With neither window open only the camera and the screen values are set.
  PolyhedronVertexSegs.clear();
  BuildPolyhedronVertices(box, PolyhedronChoice{});
  EXPECT_TRUE(PolyhedronVertexSegs.empty());
  EXPECT_EQ(ScreenCentreX, 400);
}

TEST_F(PolyhedronBuilderTest, SeriesBByItsListAndItsCentreAtTheSecondEnd) {
  SelectedSolidIndex = 0;  // still the series-A entry
  PolyhedronChoice c;
  c.window = PolyhedronSource::Special;
  c.seriesB = true;
  c.seriesBIndex = 4;  // "Pentagonal antiprism"
  BuildPolyhedronVertices(box, c);
  ASSERT_EQ(PolyhedronVertexSegs.size(), 11u);
  EXPECT_NEAR(PolyhedronVertexSegs[0].Y1, 80.0, 1e-12);
  EXPECT_NEAR(PolyhedronVertexSegs[2].X1, 0.851 * 80, 1e-9);
  for (int k = 0; k < 11; ++k) {
    const TSegment3D& s = PolyhedronVertexSegs[std::size_t(k)];
    EXPECT_EQ(s.X2, 0.0);
    EXPECT_EQ(s.Y2, 0.0);
    EXPECT_EQ(s.Z2, 0.0);
  }
  // "Johnson polyhedron No. 1": six records, the corners as stored while listing.
  c = SeriesA();
  c.listing = true;
  SelectedSolidIndex = 0;
  BuildPolyhedronVertices(box, c);
  ASSERT_EQ(PolyhedronVertexSegs.size(), 6u);
  EXPECT_DOUBLE_EQ(PolyhedronVertexSegs[1].X1, 0.96551893);
}

// ---- The painter ----------------------------------------------------------------------------------

struct Vec {
  double x, y, z;
};
Vec RotateVec(Vec p, Vec u, double t) {
  const double c = std::cos(t), s = std::sin(t);
  const double d = u.x * p.x + u.y * p.y + u.z * p.z;
  const Vec x{u.y * p.z - u.z * p.y, u.z * p.x - u.x * p.z, u.x * p.y - u.y * p.x};
  return {p.x * c + x.x * s + u.x * d * (1 - c), p.y * c + x.y * s + u.y * d * (1 - c), p.z * c + x.z * s + u.z * d * (1 - c)};
}

class PolyhedronPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EyeDistance = 1000;
    ScreenCentreX = 200;
    ScreenCentreY = 200;
    for (int i = 1; i <= 6; ++i) ObjectColour[std::size_t(i)] = TColor(0x101010 * i);
  }
  void TearDown() override {
    SceneTextObserver() = {};
    PolyhedronVertexSegs.clear();
  }

  // The solid's records, turned so that `eye` (a direction from its centre) looks at it from the viewer.
  static SegmentArray Turned(const PolyhedronSolid& s, Vec eye, double scale) {
    const double l = std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
    const Vec d{eye.x / l, eye.y / l, eye.z / l};
    // Turn d onto (0, 0, -1).
    Vec axis{d.y * -1 - d.z * 0, d.z * 0 - d.x * -1, d.x * 0 - d.y * 0};
    double al = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    double angle = std::acos(std::clamp(-d.z, -1.0, 1.0));
    if (al < 1e-12) {
      axis = {1, 0, 0};
      al = 1;
    }
    axis = {axis.x / al, axis.y / al, axis.z / al};
    SegmentArray segs(s.Vertices.size() + 1);
    for (std::size_t k = 0; k < s.Vertices.size(); ++k) {
      // A slight extra turn keeps faces off the exact edge-on positions.
      Vec p = RotateVec({s.Vertices[k].X, s.Vertices[k].Y, s.Vertices[k].Z}, axis, angle);
      p = RotateVec(p, {0.267, 0.535, 0.802}, 0.013);
      segs[k] = {p.x * scale, p.y * scale, p.z * scale, p.x * scale, p.y * scale, p.z * scale};
    }
    return segs;
  }

  static QImage Paint(SegmentArray& segs, const PolyhedronChoice& c, int index) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      Canvas canvas(&image);
      PaintPolyhedronFaces(canvas, segs, High(segs), c, index);
    }
    return image;
  }
};

TEST_F(PolyhedronPainterTest, FrontFaceRule) {
  EXPECT_TRUE(FrontFace(FaceOrientation::Outward, -1));
  EXPECT_FALSE(FrontFace(FaceOrientation::Outward, 1));
  EXPECT_TRUE(FrontFace(FaceOrientation::Inward, 1));
  EXPECT_FALSE(FrontFace(FaceOrientation::Inward, -1));
  EXPECT_FALSE(FrontFace(FaceOrientation::Outward, 0));
  EXPECT_FALSE(FrontFace(FaceOrientation::Inward, 0));
}

TEST_F(PolyhedronPainterTest, FilledFromEveryDirectionShowsTheFacesTurnedToTheEye) {
  const struct {
    PolyhedronSeries series;
    int index;
  } solids[] = {{PolyhedronSeries::Archimedean, 0}, {PolyhedronSeries::Archimedean, 12}, {PolyhedronSeries::SeriesA, 0},
                {PolyhedronSeries::SeriesB, 4}};
  for (const auto& solid : solids) {
    const PolyhedronSolid& s = *FindPolyhedron(solid.series, solid.index);
    PolyhedronChoice c;
    c.window = solid.series == PolyhedronSeries::Archimedean ? PolyhedronSource::Archimedean : PolyhedronSource::Special;
    c.seriesA = solid.series == PolyhedronSeries::SeriesA;
    c.seriesB = solid.series == PolyhedronSeries::SeriesB;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
          if (!i && !j && !k) continue;
          SegmentArray segs = Turned(s, {double(i), double(j), double(k)}, 150);
          const QImage image = Paint(segs, c, solid.index);
          int shown = 0;
          for (const PolyhedronFace& f : s.Faces) {
            // The face's centre and outward normal in the turned records.
            double cx = 0, cy = 0, cz = 0;
            for (int m = 0; m < f.N; ++m) {
              const TSegment3D& r = segs[std::size_t(f.Indices[std::size_t(m)])];
              cx += r.X1 / f.N;
              cy += r.Y1 / f.N;
              cz += r.Z1 / f.N;
            }
            const TSegment3D& a = segs[std::size_t(f.Indices[0])];
            const TSegment3D& b = segs[std::size_t(f.Indices[1])];
            const TSegment3D& d = segs[std::size_t(f.Indices[2])];
            const Vec u{b.X1 - a.X1, b.Y1 - a.Y1, b.Z1 - a.Z1}, v{d.X1 - a.X1, d.Y1 - a.Y1, d.Z1 - a.Z1};
            Vec n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            if (f.Orientation == FaceOrientation::Inward) n = {-n.x, -n.y, -n.z};
            const double nl = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            const Vec toEye{-cx, -cy, -EyeDistance - cz};
            const double tl = std::sqrt(toEye.x * toEye.x + toEye.y * toEye.y + toEye.z * toEye.z);
            const double facing = (n.x * toEye.x + n.y * toEye.y + n.z * toEye.z) / (nl * tl);
            if (facing < 0.25) continue;
            qint32 x = 0, y = 0;
            ASSERT_TRUE(ProjectPoint(cx, cy, cz, x, y));
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, ToQColor(FaceColour(f.N)).rgb() & 0xFFFFFF)
                << SeriesBName(solid.index).toStdString() << " " << i << j << k;
            ++shown;
          }
          EXPECT_GT(shown, 0);
          // No gap: the picture's centre lies on the solid.
          EXPECT_NE(image.pixel(200, 200) & 0xFFFFFF, 0xFFFFFFu);
        }
  }
}

TEST_F(PolyhedronPainterTest, LatticeOutlinesAndVertexNumbers) {
  const PolyhedronSolid& s = *FindPolyhedron(PolyhedronSeries::Archimedean, 11);
  const auto whitePixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return n;
  };
  PolyhedronChoice c = Archimedean();
  c.fill = false;
  c.hiddenLines = false;
  c.points = false;
  auto seen = testing_support::WatchSceneTexts();
  SegmentArray segs = Turned(s, {0.3, 0.4, -1}, 150);
  // Black picture, so that the white outlines count.
  QImage front(400, 400, QImage::Format_RGB32), all(400, 400, QImage::Format_RGB32);
  front.fill(Qt::black);
  all.fill(Qt::black);
  {
    Canvas canvas(&front);
    PaintPolyhedronFaces(canvas, segs, High(segs), c, 11);
  }
  c.hiddenLines = true;
  {
    Canvas canvas(&all);
    PaintPolyhedronFaces(canvas, segs, High(segs), c, 11);
  }
  EXPECT_TRUE(seen->empty());
  EXPECT_GT(whitePixels(all), whitePixels(front) + 200);
  // The numbers of "Inscribe points".
  c.points = true;
  Paint(segs, c, 11);
  EXPECT_EQ(seen->size(), 60u);
  seen->clear();
  // Numbers 0 to n - 1 at the vertices, none for a record with an end at D + z <= 160.
  c.points = true;
  segs[7].Z1 = segs[7].Z2 = -EyeDistance + 160;
  {
    QImage image(400, 400, QImage::Format_RGB32);
    Canvas canvas(&image);
    PaintPolyhedronFaces(canvas, segs, High(segs), c, 11);
  }
  std::vector<QString> texts = testing_support::TextsOf(*seen);
  EXPECT_EQ(texts.size(), 59u);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("7")), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("59")), 1);
  EXPECT_EQ((*seen)[0].x, segs[0].ScreenX1);
  // Filled: no numbers, however the box is set.
  seen->clear();
  c.fill = true;
  Paint(segs, c, 11);
  EXPECT_TRUE(seen->empty());
}

TEST_F(PolyhedronPainterTest, EdgeOnAndReversedFaces) {
  // A face seen edge-on: a vertical triangle in the plane x = 0 is a line on the screen.
  SegmentArray segs(4);
  segs[0] = {0, 0, 0, 0, 0, 0};
  segs[1] = {0, 100, 0, 0, 100, 0};
  segs[2] = {0, 0, 100, 0, 0, 100};
  const int face[3] = {0, 1, 2};
  const auto draw = [&](const PolyhedronChoice& c, std::span<const int> indices, FaceOrientation o) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      Canvas canvas(&image);
      EXPECT_TRUE(PaintFace(canvas, segs, clRed, o, indices, c));
    }
    return image;
  };
  PolyhedronChoice c = Archimedean();
  c.fill = false;
  c.hiddenLines = false;
  QImage blank(400, 400, QImage::Format_RGB32);
  blank.fill(Qt::black);
  EXPECT_EQ(draw(c, face, FaceOrientation::Outward), blank);
  c.fill = true;
  EXPECT_EQ(draw(c, face, FaceOrientation::Outward), blank);
  c.fill = false;
  c.hiddenLines = true;
  EXPECT_NE(draw(c, face, FaceOrientation::Outward), blank);
  // A face listed backwards with the other orientation draws the same, in every mode.
  segs[2] = {100, 0, 20, 100, 0, 20};
  const int reversed[3] = {2, 1, 0};
  for (bool fill : {true, false})
    for (bool hidden : {true, false}) {
      c.fill = fill;
      c.hiddenLines = hidden;
      for (FaceOrientation o : {FaceOrientation::Outward, FaceOrientation::Inward}) {
        const FaceOrientation other = o == FaceOrientation::Outward ? FaceOrientation::Inward : FaceOrientation::Outward;
        EXPECT_EQ(draw(c, face, o), draw(c, reversed, other)) << fill << hidden;
      }
    }
}

TEST_F(PolyhedronPainterTest, AFailedProjectionEndsTheFacePassOnly) {
  SelectedSolidIndex = 3;
  PaintBox box{400, 400, clBlack};
  BuildPolyhedronVertices(box, Archimedean());
  // Vertex 0 in the eye plane.
  PolyhedronVertexSegs[0].Z1 = -EyeDistance;
  PolyhedronChoice c = Archimedean();
  c.fill = false;
  c.points = true;
  auto seen = testing_support::WatchSceneTexts();
  QImage image(400, 400, QImage::Format_RGB32);
  {
    Canvas canvas(&image);
    PaintPolyhedronFaces(canvas, PolyhedronVertexSegs, High(PolyhedronVertexSegs), c, 3);
  }
  EXPECT_EQ(seen->size(), 11u);
}

}  // namespace
}  // namespace kv
