#include "polyhedra/space_lattices.h"

#include <QString>
#include <array>
#include <cmath>
#include <numbers>

#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"

namespace kv {

namespace {

using Corners = std::array<Point3D, 8>;

// The corner sets; corner i lies at corner 0 + (bit 0 of i)·a + (bit 1)·b + (bit 2)·c.
constexpr Corners kCubic = {{{-0.436, -0.364, -0.729}, {0.098, 0.559, -0.729}, {0.364, -0.826, -0.195},
                             {0.898, 0.098, -0.195}, {-0.898, -0.098, 0.195}, {-0.364, 0.826, 0.195},
                             {-0.098, -0.559, 0.729}, {0.436, 0.364, 0.729}}};
constexpr Corners kMonoclinic = {{{-0.330, -0.425, -0.273}, {0.203, 0.498, -0.273}, {0.057, -0.648, -0.246},
                                  {0.590, 0.275, -0.246}, {-0.676, -0.225, 0.420}, {-0.143, 0.698, 0.420},
                                  {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446}}};
constexpr Corners kOrthorhombic = {{{-0.243, -0.475, -0.446}, {0.290, 0.448, -0.446}, {0.057, -0.648, -0.246},
                                    {0.590, 0.275, -0.246}, {-0.590, -0.275, 0.246}, {-0.057, 0.648, 0.246},
                                    {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446}}};
constexpr Corners kTetragonal = {{{-0.460, -0.504, -0.546}, {0.207, 0.651, -0.546}, {0.140, -0.851, -0.146},
                                  {0.807, 0.304, -0.146}, {-0.807, -0.304, 0.146}, {-0.140, 0.851, 0.146},
                                  {-0.207, -0.651, 0.546}, {0.460, 0.504, 0.546}}};
constexpr Corners kTriclinic = {{{-0.230, -0.483, -0.207}, {0.203, 0.498, -0.273}, {0.157, -0.706, -0.180},
                                 {0.590, 0.275, -0.246}, {-0.576, -0.283, 0.486}, {-0.143, 0.698, 0.420},
                                 {-0.190, -0.506, 0.513}, {0.243, 0.475, 0.446}}};

constexpr std::array<Point3D, 6> kCubicFaceCentres = {{{-0.231, 0.133, 0.462}, {0.231, -0.133, -0.462},
                                                       {0.400, -0.231, 0.267}, {-0.400, 0.231, -0.267},
                                                       {0.267, 0.462, 0.000}, {-0.267, -0.462, 0.000}}};
constexpr std::array<Point3D, 6> kOrthorhombicFaceCentres = {{{-0.173, 0.100, 0.346}, {0.173, -0.100, -0.346},
                                                              {0.150, -0.087, 0.100}, {-0.150, 0.087, -0.100},
                                                              {0.267, 0.462, 0.000}, {-0.267, -0.462, 0.000}}};
constexpr std::array<Point3D, 2> kMonoclinicFaceCentres = {{{-0.217, 0.125, 0.433}, {0.130, -0.075, -0.260}}};

constexpr std::array<Point3D, 14> kHexagonalPrism = {
    {{-0.177, 0.102, -0.580}, {-0.403, -0.090, -0.407}, {-0.576, 0.009, -0.060}, {-0.523, 0.302, 0.113},
     {-0.297, 0.495, -0.060}, {-0.123, 0.395, -0.406}, {-0.350, 0.202, -0.233}, {0.523, -0.302, -0.113},
     {0.297, -0.495, 0.060}, {0.123, -0.395, 0.407}, {0.177, -0.102, 0.580}, {0.403, 0.090, 0.407},
     {0.577, -0.010, 0.060}, {0.350, -0.202, 0.233}}};

double Rounded3(double v) { return std::round(v * 1000.0) / 1000.0; }

// A rhombohedral cell: three edges of 0.8 with 75° between each pair, its corners' mean at the origin,
// its edges in the frame of the orthorhombic box's edges, rounded to three decimals.
Corners RhombohedralCorners() {
  const auto sub = [](const Point3D& p, const Point3D& q) { return Point3D{p.X - q.X, p.Y - q.Y, p.Z - q.Z}; };
  const auto unit = [](const Point3D& p) {
    const double n = std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z);
    return Point3D{p.X / n, p.Y / n, p.Z / n};
  };
  const Point3D ua = unit(sub(kOrthorhombic[1], kOrthorhombic[0]));
  const Point3D ub = unit(sub(kOrthorhombic[2], kOrthorhombic[0]));
  const Point3D uc = unit(sub(kOrthorhombic[4], kOrthorhombic[0]));
  const double edge = 0.8, cs = std::cos(75.0 * std::numbers::pi / 180), sn = std::sin(75.0 * std::numbers::pi / 180);
  const double cy = (cs - cs * cs) / sn, cz = std::sqrt(1 - cs * cs - cy * cy);
  const std::array<std::array<double, 3>, 3> local = {{{1, 0, 0}, {cs, sn, 0}, {cs, cy, cz}}};
  std::array<Point3D, 3> e;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& l = local[i];
    e[i] = {edge * (l[0] * ua.X + l[1] * ub.X + l[2] * uc.X), edge * (l[0] * ua.Y + l[1] * ub.Y + l[2] * uc.Y),
            edge * (l[0] * ua.Z + l[1] * ub.Z + l[2] * uc.Z)};
  }
  const Point3D origin{-(e[0].X + e[1].X + e[2].X) / 2, -(e[0].Y + e[1].Y + e[2].Y) / 2,
                       -(e[0].Z + e[1].Z + e[2].Z) / 2};
  Corners corners;
  for (int i = 0; i < 8; ++i) {
    Point3D p = origin;
    for (int bit = 0; bit < 3; ++bit)
      if (i & (1 << bit)) p = {p.X + e[std::size_t(bit)].X, p.Y + e[std::size_t(bit)].Y, p.Z + e[std::size_t(bit)].Z};
    corners[std::size_t(i)] = {Rounded3(p.X), Rounded3(p.Y), Rounded3(p.Z)};
  }
  return corners;
}

// One cell: its corners, the changed values and the extra points after the corners.
LatticeCell Cell(const Corners& corners, std::span<const Point3D> extra, double sizeFactor) {
  LatticeCell cell;
  cell.points.assign(corners.begin(), corners.end());
  cell.points.insert(cell.points.end(), extra.begin(), extra.end());
  cell.sizeFactor = sizeFactor;
  return cell;
}

std::array<LatticeCell, kLatticeKindCount> MakeCells() {
  constexpr Point3D centre{0, 0, 0};
  const std::span<const Point3D> none;
  const std::span<const Point3D> body(&centre, 1);
  std::array<LatticeCell, kLatticeKindCount> cells;
  cells[0] = {{kHexagonalPrism.begin(), kHexagonalPrism.end()}, 1.5};
  cells[1] = Cell(kCubic, kCubicFaceCentres, 1.0);
  cells[2] = Cell(kCubic, body, 1.0);
  cells[3] = Cell(kCubic, none, 1.0);
  cells[3].points[0].Z = cells[3].points[1].Z = -0.726;
  cells[3].points[7].Y = 0.363;
  cells[4] = Cell(kMonoclinic, kMonoclinicFaceCentres, 1.3);
  cells[5] = Cell(kMonoclinic, none, 1.3);
  cells[6] = Cell(kOrthorhombic, std::span(kOrthorhombicFaceCentres).first(2), 1.4);
  cells[7] = Cell(RhombohedralCorners(), none, 1.4);
  cells[8] = Cell(kOrthorhombic, kOrthorhombicFaceCentres, 1.4);
  cells[9] = Cell(kOrthorhombic, body, 1.4);
  cells[10] = Cell(kOrthorhombic, none, 1.4);
  cells[11] = Cell(kTetragonal, body, 1.0);
  cells[11].points[7].X = 0.461;
  cells[12] = Cell(kTetragonal, none, 1.0);
  cells[13] = Cell(kTriclinic, none, 1.4);
  return cells;
}

const char* const kLatticeNames[kLatticeKindCount] = {
    "Hexagonal",          "Face centered cubic",       "Body centered cubic",       "Primitive cubic",
    "B-Face-centered monoclinic", "Simple monoclinic", "B-Face-centered orthorhombic", "Primitive rhombohedral",
    "Face centered orthorhombic", "Body centered orthorhombic", "Primitive orthorhombic", "Body centered tetragonal",
    "Primitive tetragonal", "Triclinic"};

}  // namespace

const LatticeCell& LatticeCellOf(int kind) {
  static const std::array<LatticeCell, kLatticeKindCount> cells = MakeCells();
  static const LatticeCell empty;
  return kind >= 0 && kind < kLatticeKindCount ? cells[std::size_t(kind)] : empty;
}

QString LatticeName(int kind) {
  return kind >= 0 && kind < kLatticeKindCount ? QString::fromLatin1(kLatticeNames[kind]) : QString();
}

void BuildLattice(PaintBox& box, int kind, bool listing, int barPosition) {
  BeginSceneBuild();
  double sizeFactor = 1.0;
  const bool known = kind >= 0 && kind < kLatticeKindCount;
  int count = 0;
  if (known) {
    const LatticeCell& cell = LatticeCellOf(kind);
    sizeFactor = cell.sizeFactor;
    count = int(cell.points.size());
    // A fresh array: the spare last record is zero whatever the array held before.
    SizeSceneArray(LatticeSegs, count + 1);
    for (const Point3D& p : cell.points) AddSegment(LatticeSegs, p.X, p.Y, p.Z, 0.0, 0.0, 0.0);
  }
  if (!listing && known) {
    for (TSegment3D& s : LatticeSegs)
      for (double* v : {&s.X1, &s.Y1, &s.Z1, &s.X2, &s.Y2, &s.Z2}) *v = barPosition * *v / 100 * sizeFactor;
  }
  FillAngleTables();
  if (!listing && known) ScaleScene(LatticeSegs, count, SceneScale);
  ScreenCentreX = HalfRounded(box.Width);
  ScreenCentreY = HalfRounded(box.Height);
  ScenePaintBox = &box;
  box.PenColour = clLime;
}

}  // namespace kv
