// The stored polyhedra checked against their definitions: face counts, closed surfaces, regular faces,
// the Archimedean placement and the vertex configurations, the duals' tangent spheres.
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "polyhedra/polyhedron_tables.h"

namespace kv {
namespace {

struct V {
  double x, y, z;
};
V Sub(const Point3D& a, const Point3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(V a) { return std::sqrt(Dot(a, a)); }
double Dist(const Point3D& a, const Point3D& b) { return Len(Sub(a, b)); }

using Counts = std::array<int, 6>;  // 3, 4, 5, 6, 8, 10 corners
int Slot(int n) {
  switch (n) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 8: return 4;
    case 10: return 5;
    default: return -1;
  }
}
Counts CountsOf(const PolyhedronSolid& s) {
  Counts c{};
  for (const PolyhedronFace& f : s.Faces) {
    const int k = Slot(f.N);
    EXPECT_GE(k, 0);
    if (k >= 0) ++c[std::size_t(k)];
  }
  return c;
}

// The outward normal of a face by its orientation, from its mean plane.
V OutwardNormal(const PolyhedronSolid& s, const PolyhedronFace& f) {
  const Point3D& a = s.Vertices[std::size_t(f.Indices[0])];
  V n = Cross(Sub(s.Vertices[std::size_t(f.Indices[1])], a), Sub(s.Vertices[std::size_t(f.Indices[2])], a));
  if (f.Orientation == FaceOrientation::Inward) n = {-n.x, -n.y, -n.z};
  const double l = Len(n);
  return {n.x / l, n.y / l, n.z / l};
}

// Directed edges of the faces, every inward face read backwards.
std::map<std::pair<int, int>, int> DirectedEdges(const PolyhedronSolid& s) {
  std::map<std::pair<int, int>, int> e;
  for (const PolyhedronFace& f : s.Faces)
    for (int k = 0; k < f.N; ++k) {
      int a = f.Indices[std::size_t(k)], b = f.Indices[std::size_t((k + 1) % f.N)];
      if (f.Orientation == FaceOrientation::Inward) std::swap(a, b);
      ++e[{a, b}];
    }
  return e;
}

// Properties of a closed convex solid with planar faces: every vertex on three faces or more, distinct
// faces, every edge twice in opposite senses, Euler's formula, each face within `plane` of its plane
// with all other vertices inside and its corners in one turning sense. Returns the edge count.
int CheckClosedConvex(const PolyhedronSolid& s, double plane, const QString& name) {
  SCOPED_TRACE(name.toStdString());
  const int n = int(s.Vertices.size());
  std::vector<int> onFaces(static_cast<std::size_t>(n));
  std::set<std::set<int>> sets;
  for (const PolyhedronFace& f : s.Faces) {
    std::set<int> corners;
    for (int k = 0; k < f.N; ++k) {
      const int i = f.Indices[std::size_t(k)];
      EXPECT_TRUE(i >= 0 && i < n);
      if (i < 0 || i >= n) return 0;
      corners.insert(i);
      ++onFaces[std::size_t(i)];
    }
    EXPECT_EQ(int(corners.size()), f.N);
    EXPECT_TRUE(sets.insert(corners).second);
    const V nrm = OutwardNormal(s, f);
    const Point3D& a = s.Vertices[std::size_t(f.Indices[0])];
    for (int i = 0; i < n; ++i) {
      const double d = Dot(nrm, Sub(s.Vertices[std::size_t(i)], a));
      if (corners.count(i)) EXPECT_LT(std::fabs(d), plane);
      else {
        EXPECT_LT(d, plane);
      }
    }
    // Convex boundary order: every turn has the sense of the first one.
    const Point3D& q0 = s.Vertices[std::size_t(f.Indices[0])];
    const V listed = Cross(Sub(s.Vertices[std::size_t(f.Indices[1])], q0), Sub(s.Vertices[std::size_t(f.Indices[2])], q0));
    for (int k = 0; k < f.N; ++k) {
      const Point3D& p0 = s.Vertices[std::size_t(f.Indices[std::size_t(k)])];
      const Point3D& p1 = s.Vertices[std::size_t(f.Indices[std::size_t((k + 1) % f.N)])];
      const Point3D& p2 = s.Vertices[std::size_t(f.Indices[std::size_t((k + 2) % f.N)])];
      EXPECT_GT(Dot(Cross(Sub(p1, p0), Sub(p2, p1)), listed), 0);
    }
  }
  for (int c : onFaces) EXPECT_GE(c, 3);
  const auto edges = DirectedEdges(s);
  for (const auto& [e, count] : edges) {
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(edges.count({e.second, e.first})) << e.first << "-" << e.second;
  }
  const int e = int(edges.size()) / 2;
  EXPECT_EQ(n - e + int(s.Faces.size()), 2);
  return e;
}

struct ArchimedeanRow {
  Counts counts;
  double r, a, y0;
  Point3D v1, v2;
  std::vector<int> configuration;
};

const ArchimedeanRow kArchimedeanRows[13] = {
    {{32, 6}, 0.700287, 0.521158, 0.700284, {0, 0.50636235, 0.4837339}, {0.4390802, 0.50636235, 0.20299565}, {3, 3, 3, 3, 4}},
    {{80, 0, 12}, 0.668220, 0.309959, 0.6682195, {0, 0.5963321, 0.30150705}, {0.26587665, 0.5963321, 0.1421836}, {3, 3, 3, 3, 5}},
    {{8, 0, 0, 0, 6}, 0.677307, 0.380761, 0.6773065, {0, 0.57028075, 0.36540985}, {0.19038045, 0.57028075, -0.31189665}, {3, 8, 8}},
    {{8, 6}, 0.750555, 0.750555, 0.750555, {0, 0.3752775, 0.65}, {0.61282585, 0.3752775, 0.21666645}, {3, 4, 3, 4}},
    {{4, 0, 0, 4}, 0.718602, 0.612826, 0.718601, {0, 0.4572919, 0.55432195}, {0.30641325, 0.4572919, -0.46193485}, {3, 6, 6}},
    {{8, 18}, 0.695970, 0.497488, 0.695968, {0, 0.51816375, 0.46462845}, {0.45961955, 0.51816375, -0.0680433}, {3, 4, 4, 4}},
    {{0, 6, 0, 8}, 0.685160, 0.433333, 0.6851585, {0, 0.5481281, 0.4110964}, {0.30641325, 0.5481281, -0.27406405}, {4, 6, 6}},
    {{20, 0, 12}, 0.683450, 0.422396, 0.683449, {0, 0.55292315, 0.4017221}, {0.3593109, 0.55292315, 0.17965545}, {3, 5, 3, 5}},
    {{0, 12, 0, 8, 6}, 0.665676, 0.287225, 0.665678, {0, 0.60371025, 0.28046135}, {0.2801266, 0.60371025, -0.01369089}, {4, 6, 8}},
    {{20, 30, 12}, 0.666935, 0.298679, 0.6669325, {0.2906891, 0.6000553, -0.01536587}, {0, 0.6000553, 0.2910947}, {3, 4, 5, 4}},
    {{20, 0, 0, 0, 0, 12}, 0.659415, 0.222067, 0.659412, {0, 0.622012335, 0.218899595}, {0.111033, 0.622012335, -0.18864495}, {3, 10, 10}},
    {{0, 0, 12, 20}, 0.663650, 0.267815, 0.66365, {0, 0.6096116, 0.2623062}, {0.21666645, 0.6096116, -0.1478516}, {5, 6, 6}},
    {{0, 30, 0, 20, 0, 12}, 0.655694, 0.172442, 0.655694, {0, 0.6330181, 0.1709448}, {0.17091815, 0.6330181, -0.00300786}, {4, 6, 10}},
};
const int kArchimedeanEdges[13] = {60, 150, 36, 24, 18, 48, 36, 60, 72, 120, 90, 90, 180};

// The sizes of the faces round vertex v, in order.
std::vector<int> FacesRound(const PolyhedronSolid& s, int v) {
  std::map<int, std::pair<int, int>> next;  // from the edge v→a, the face size and the next neighbour
  for (const PolyhedronFace& f : s.Faces) {
    for (int k = 0; k < f.N; ++k)
      if (f.Indices[std::size_t(k)] == v) {
        int before = f.Indices[std::size_t((k + f.N - 1) % f.N)], after = f.Indices[std::size_t((k + 1) % f.N)];
        if (f.Orientation == FaceOrientation::Inward) std::swap(before, after);
        next[after] = {f.N, before};
      }
  }
  std::vector<int> sizes;
  if (next.empty()) return sizes;
  int at = next.begin()->first;
  for (std::size_t i = 0; i < next.size(); ++i) {
    sizes.push_back(next[at].first);
    at = next[at].second;
  }
  return sizes;
}

bool SameCycle(std::vector<int> a, const std::vector<int>& b) {
  if (a.size() != b.size()) return false;
  for (int flip = 0; flip < 2; ++flip) {
    for (std::size_t r = 0; r < a.size(); ++r) {
      if (a == b) return true;
      std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    std::reverse(a.begin(), a.end());
  }
  return false;
}

TEST(PolyhedronTables, ArchimedeanSolidsAsTheirTable) {
  ASSERT_EQ(PolyhedronCount(PolyhedronSeries::Archimedean), 13);
  for (int i = 0; i < 13; ++i) {
    const PolyhedronSolid* s = FindPolyhedron(PolyhedronSeries::Archimedean, i);
    ASSERT_NE(s, nullptr);
    const ArchimedeanRow& row = kArchimedeanRows[i];
    SCOPED_TRACE(ArchimedeanName(i).toStdString());
    EXPECT_EQ(CountsOf(*s), row.counts);
    EXPECT_EQ(int(s->Vertices.size()), ArchimedeanDataOf(i).vertices);
    EXPECT_EQ(CheckClosedConvex(*s, 1e-4, ArchimedeanName(i)), kArchimedeanEdges[i]);
    // Vertices 0 to 2 are the reference values as given, with six to nine decimals: vertex 1 of the
    // truncated dodecahedron lies 1.03e-5 inside the circumsphere.
    for (const Point3D& v : s->Vertices) EXPECT_NEAR(std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z), row.r, 1.2e-5);
    for (const auto& [e, count] : DirectedEdges(*s))
      EXPECT_NEAR(Dist(s->Vertices[std::size_t(e.first)], s->Vertices[std::size_t(e.second)]), row.a, 1e-5);
    EXPECT_NEAR(s->Vertices[0].X, 0, 5e-6);
    EXPECT_NEAR(s->Vertices[0].Y, row.y0, 5e-6);
    EXPECT_NEAR(s->Vertices[0].Z, 0, 5e-6);
    EXPECT_NEAR(Dist(s->Vertices[1], row.v1), 0, 5e-6);
    EXPECT_NEAR(Dist(s->Vertices[2], row.v2), 0, 5e-6);
    // Vertices 1 to d are the neighbours of vertex 0.
    const int d = int(row.configuration.size());
    for (int k = 1; k <= d; ++k) EXPECT_NEAR(Dist(s->Vertices[0], s->Vertices[std::size_t(k)]), row.a, 1e-5) << k;
    for (int v = 0; v < int(s->Vertices.size()); ++v)
      EXPECT_TRUE(SameCycle(FacesRound(*s, v), row.configuration)) << "vertex " << v;
  }
}

// The series-B entries that are duals of Archimedean solids, and their counterparts.
const int kDualOf[16] = {5, 9, 8, 12, -1, -1, 0, 1, 11, 10, 2, 4, 6, -1, 7, 3};
const Counts kSeriesBCounts[16] = {{0, 24}, {0, 60}, {48}, {120}, {10, 0, 2}, {12}, {0, 0, 24}, {0, 0, 60},
                                   {60},    {60},    {24}, {12},  {24},       {8, 2}, {0, 30}, {0, 12}};
const int kSeriesBEdges[16] = {48, 120, 72, 180, 20, 18, 60, 150, 90, 90, 36, 18, 36, 16, 60, 24};
const int kSeriesBCorners[16] = {26, 62, 26, 62, 10, 8, 38, 92, 32, 32, 14, 8, 14, 8, 32, 14};

double LargestCoordinate(const PolyhedronSolid& s) {
  double big = 0;
  for (const Point3D& v : s.Vertices) big = std::max({big, std::fabs(v.X), std::fabs(v.Y), std::fabs(v.Z)});
  return big;
}

TEST(PolyhedronTables, SeriesBSolids) {
  for (int i = 0; i < 16; ++i) {
    const PolyhedronSolid* s = FindPolyhedron(PolyhedronSeries::SeriesB, i);
    ASSERT_NE(s, nullptr);
    SCOPED_TRACE(SeriesBName(i).toStdString());
    EXPECT_EQ(int(s->Vertices.size()), kSeriesBCorners[i]);
    EXPECT_EQ(CountsOf(*s), kSeriesBCounts[i]);
    EXPECT_EQ(CheckClosedConvex(*s, 0.01, SeriesBName(i)), kSeriesBEdges[i]);
    EXPECT_DOUBLE_EQ(LargestCoordinate(*s), 1.0);
    if (kDualOf[i] < 0) continue;
    // A dual's vertex degrees are its counterpart's face sizes.
    std::map<int, int> degrees;
    const auto edges = DirectedEdges(*s);
    for (int v = 0; v < int(s->Vertices.size()); ++v) {
      int d = 0;
      for (const auto& [e, c] : edges) d += e.first == v;
      ++degrees[d];
    }
    std::map<int, int> sizes;
    for (const PolyhedronFace& f : FindPolyhedron(PolyhedronSeries::Archimedean, kDualOf[i])->Faces) ++sizes[f.N];
    EXPECT_EQ(degrees, sizes);
    // Its edges touch one sphere about the centre.
    std::vector<double> touch;
    for (const auto& [e, c] : edges) {
      const Point3D& a = s->Vertices[std::size_t(e.first)];
      const Point3D& b = s->Vertices[std::size_t(e.second)];
      touch.push_back(Len(Cross(V{a.X, a.Y, a.Z}, Sub(b, a))) / Dist(a, b));
    }
    EXPECT_LT(*std::max_element(touch.begin(), touch.end()) - *std::min_element(touch.begin(), touch.end()), 0.005);
  }
  const PolyhedronSolid& deltoid = *FindPolyhedron(PolyhedronSeries::SeriesB, 0);
  std::map<int, int> degrees;
  for (const auto& [e, c] : DirectedEdges(deltoid)) ++degrees[e.first];
  std::map<int, int> histogram;
  for (const auto& [v, d] : degrees) ++histogram[d];
  EXPECT_EQ(histogram, (std::map<int, int>{{3, 8}, {4, 18}}));
}

TEST(PolyhedronTables, HexagonalDoublePyramidRatios) {
  const PolyhedronSolid& s = *FindPolyhedron(PolyhedronSeries::SeriesB, 5);
  std::vector<double> radii;
  for (const Point3D& v : s.Vertices) radii.push_back(std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z));
  std::sort(radii.begin(), radii.end());
  EXPECT_NEAR(radii.back() / radii.front(), std::sqrt(3.0), 0.01);
  std::vector<double> lengths;
  for (const auto& [e, c] : DirectedEdges(s)) lengths.push_back(Dist(s.Vertices[std::size_t(e.first)], s.Vertices[std::size_t(e.second)]));
  std::sort(lengths.begin(), lengths.end());
  EXPECT_NEAR(lengths.back() / lengths.front(), 2.0, 0.01);
}

const Counts kJohnsonCounts[92] = {
    {4, 1},        {5, 0, 1},     {4, 3, 0, 1},   {4, 5, 0, 0, 1}, {5, 5, 1, 0, 0, 1}, {10, 0, 6, 0, 0, 1},
    {4, 3},        {4, 5},        {5, 5, 1},      {12, 1},         {15, 0, 1},         {6},
    {10},          {6, 3},        {8, 4},         {10, 5},         {16},               {4, 9, 0, 1},
    {4, 13, 0, 0, 1}, {5, 15, 1, 0, 0, 1}, {10, 10, 6, 0, 0, 1}, {16, 3, 0, 1}, {20, 5, 0, 0, 1}, {25, 5, 1, 0, 0, 1},
    {30, 0, 6, 0, 0, 1}, {4, 4},  {8, 6},         {8, 10},         {8, 10},            {10, 10, 2},
    {10, 10, 2},   {15, 5, 7},    {15, 5, 7},     {20, 0, 12},     {8, 12},            {8, 12},
    {8, 18},       {10, 20, 2},   {10, 20, 2},    {15, 15, 7},     {15, 15, 7},        {20, 10, 12},
    {20, 10, 12},  {20, 6},       {24, 10},       {30, 10, 2},     {35, 5, 7},         {40, 0, 12},
    {6, 2},        {10, 1},       {14},           {4, 4, 2},       {8, 3, 2},          {4, 5, 0, 2},
    {8, 4, 0, 2},  {8, 4, 0, 2},  {12, 3, 0, 2},  {5, 0, 11},      {10, 0, 10},        {10, 0, 10},
    {15, 0, 9},    {10, 0, 2},    {5, 0, 3},      {7, 0, 3},       {8, 3, 0, 3},       {12, 5, 0, 0, 5},
    {16, 10, 0, 0, 4}, {25, 5, 1, 0, 0, 11}, {30, 10, 2, 0, 0, 10}, {30, 10, 2, 0, 0, 10}, {35, 15, 3, 0, 0, 9}, {20, 30, 12},
    {20, 30, 12},  {20, 30, 12},  {20, 30, 12},   {15, 25, 11, 0, 0, 1}, {15, 25, 11, 0, 0, 1}, {15, 25, 11, 0, 0, 1},
    {15, 25, 11, 0, 0, 1}, {10, 20, 10, 0, 0, 2}, {10, 20, 10, 0, 0, 2}, {10, 20, 10, 0, 0, 2}, {5, 15, 9, 0, 0, 3}, {12},
    {24, 2},       {12, 2},       {16, 1},        {16, 2},         {18, 3},            {20, 4},
    {8, 2, 4},     {13, 3, 3, 1}};
const int kJohnsonCorners[92] = {5,  6,  9,  12, 15, 20, 7,  9,  11, 9,  11, 5,  7,  8,  10, 12, 10, 15, 20, 25, 30, 15, 20,
                                 25, 30, 8,  12, 16, 16, 20, 20, 25, 25, 30, 18, 18, 24, 30, 30, 35, 35, 40, 40, 18, 24, 30,
                                 35, 40, 7,  8,  9,  11, 12, 13, 14, 14, 15, 21, 22, 22, 23, 10, 9,  10, 15, 28, 32, 65, 70,
                                 70, 75, 60, 60, 60, 60, 55, 55, 55, 55, 50, 50, 50, 45, 8,  16, 10, 11, 12, 14, 16, 14, 18};
const int kJohnsonEdges[92] = {8,   10,  15,  20,  25,  35,  12,  16,  20,  20,  25,  9,   15,  15,  20, 25, 24, 27, 36,
                               45,  55,  33,  44,  55,  65,  14,  24,  32,  32,  40,  40,  50,  50,  60, 36, 36, 48, 60,
                               60,  70,  70,  80,  80,  42,  56,  70,  80,  90,  13,  17,  21,  19,  23, 22, 26, 26, 30,
                               35,  40,  40,  45,  20,  15,  18,  27,  48,  60,  105, 120, 120, 135, 120, 120, 120, 120, 105,
                               105, 105, 105, 90,  90,  90,  75,  18,  40,  22,  26,  28,  33,  38,  26, 36};

TEST(PolyhedronTables, JohnsonSolids) {
  Counts first58{}, total{};
  int built = 0;
  for (int i = 0; i < 92; ++i) {
    const PolyhedronSolid* s = FindPolyhedron(PolyhedronSeries::SeriesA, i);
    if (!s) continue;
    ++built;
    SCOPED_TRACE(SeriesAName(i).toStdString());
    EXPECT_EQ(int(s->Vertices.size()), kJohnsonCorners[i]);
    const Counts c = CountsOf(*s);
    EXPECT_EQ(c, kJohnsonCounts[i]);
    for (std::size_t k = 0; k < 6; ++k) (i < 58 ? first58 : total)[k] += c[k];
    EXPECT_EQ(CheckClosedConvex(*s, 0.035, SeriesAName(i)), kJohnsonEdges[i]);
    EXPECT_DOUBLE_EQ(LargestCoordinate(*s), 1.0);
    // One edge length.
    double lo = 1e9, hi = 0;
    for (const auto& [e, n] : DirectedEdges(*s)) {
      const double l = Dist(s->Vertices[std::size_t(e.first)], s->Vertices[std::size_t(e.second)]);
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    EXPECT_LT(hi - lo, 0.004);
  }
  // Nos. 1 to 58, No. 45 being its own solid: 1183 faces, of them 682 triangles, 349 squares and 132
  // pentagons.
  EXPECT_EQ(first58, (Counts{682, 349, 132, 11, 3, 6}));
  EXPECT_EQ(built, 92);
}

TEST(PolyhedronTables, SquarePyramidAndPentagonalAntiprismAsStored) {
  const PolyhedronSolid& j1 = *FindPolyhedron(PolyhedronSeries::SeriesA, 0);
  const Point3D corners[5] = {{-0.5041253, 1.0, 0.097515},
                              {0.96551893, 0.55147095, -0.16527405},
                              {-0.215577, -0.22253064, -0.82561804},
                              {-0.85773042, -0.44020563, 0.57808307},
                              {0.61191379, -0.88873468, 0.31523752}};
  ASSERT_EQ(j1.Vertices.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(j1.Vertices[std::size_t(k)].X, corners[k].X);
    EXPECT_DOUBLE_EQ(j1.Vertices[std::size_t(k)].Y, corners[k].Y);
    EXPECT_DOUBLE_EQ(j1.Vertices[std::size_t(k)].Z, corners[k].Z);
  }
  const auto faceSets = [](const PolyhedronSolid& s) {
    std::set<std::set<int>> sets;
    for (const PolyhedronFace& f : s.Faces) sets.insert(std::set<int>(f.Indices.begin(), f.Indices.begin() + f.N));
    return sets;
  };
  EXPECT_EQ(faceSets(j1), (std::set<std::set<int>>{{0, 1, 4, 3}, {0, 2, 1}, {0, 2, 3}, {3, 2, 4}, {4, 2, 1}}));
  const PolyhedronSolid& anti = *FindPolyhedron(PolyhedronSeries::SeriesB, 4);
  ASSERT_EQ(anti.Vertices.size(), 10u);
  EXPECT_DOUBLE_EQ(anti.Vertices[2].X, 0.851);
  EXPECT_DOUBLE_EQ(anti.Vertices[7].Z, -0.894);
  EXPECT_EQ(faceSets(anti), (std::set<std::set<int>>{{5, 8, 4, 0, 1}, {9, 7, 3, 2, 6}, {1, 2, 6}, {1, 6, 5}, {5, 6, 9}, {5, 9, 8},
                                                      {8, 9, 7}, {8, 7, 4}, {4, 7, 3}, {4, 3, 0}, {0, 3, 2}, {0, 2, 1}}));
  EXPECT_EQ(SeriesBName(0), "Deltoid 24 surfaces");
  EXPECT_EQ(SeriesAName(91), "Johnson polyhedron No. 92");
  EXPECT_EQ(FindPolyhedron(PolyhedronSeries::SeriesA, 92), nullptr);
  EXPECT_EQ(FindPolyhedron(PolyhedronSeries::SeriesB, -1), nullptr);
}

}  // namespace
}  // namespace kv
