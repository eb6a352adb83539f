#include "polyhedra/polyhedron_tables.h"

#include "core/number_text.h"

namespace kv {

namespace {

#include "polyhedra/polyhedron_tables.inc"

const ArchimedeanData kArchimedeanData[kArchimedeanCount] = {
    {"Snub Cube", {{{32, "triangles"}, {6, "squares"}, {0, nullptr}}}, 38, 24, 60, "(3,3,3,3,4)"},
    {"Snub Dodecahedron", {{{80, "triangles"}, {12, "pentagons"}, {0, nullptr}}}, 92, 60, 150, "(3,3,3,3,5)"},
    {"Truncated Cube", {{{6, "octagons"}, {8, "triangles"}, {0, nullptr}}}, 14, 24, 36, "(3,8,8)"},
    {"Cuboctahedron", {{{6, "squares"}, {8, "triangles"}, {0, nullptr}}}, 14, 12, 24, "(3,4,3,4)"},
    {"Truncated Tetrahedron", {{{4, "triangles"}, {4, "hexagons"}, {0, nullptr}}}, 8, 12, 18, "(3,6,6)"},
    {"Rhombicuboctahedron", {{{8, "triangles"}, {18, "squares"}, {0, nullptr}}}, 26, 24, 48, "(3,4,4,4)"},
    {"Truncated Octahedron", {{{8, "hexagons"}, {6, "squares"}, {0, nullptr}}}, 14, 24, 36, "(4,6,6)"},
    {"Icosidodecahedron", {{{12, "pentagons"}, {20, "triangles"}, {0, nullptr}}}, 32, 30, 60, "(3,5,3,5)"},
    {"Truncated Cuboctahedron", {{{6, "octagons"}, {8, "hexagons"}, {12, "squares"}}}, 26, 48, 72, "(4,6,8)"},
    {"Rhombicosidodecahedron", {{{12, "pentagons"}, {30, "squares"}, {20, "triangles"}}}, 62, 60, 120, "(3,4,5,4)"},
    {"Truncated Dodecahedron", {{{12, "decagons"}, {20, "triangles"}, {0, nullptr}}}, 32, 60, 90, "(3,10,10)"},
    {"Truncated Icosahedron", {{{20, "hexagons"}, {12, "pentagons"}, {0, nullptr}}}, 32, 60, 90, "(5,6,6)"},
    {"Truncated Icosidodecahedron", {{{12, "decagons"}, {20, "hexagons"}, {30, "squares"}}}, 62, 120, 180, "(4,6,10)"},
};

const char* const kSeriesBNames[kSeriesBCount] = {
    "Deltoid 24 surfaces", "Deltoid 60 surfaces", "Disdyakis dodecahedron", "Disdyakis triacontahedron",
    "Pentagonal antiprism", "Hexagonal double pyramid", "Pentagon 24 surfaces", "Pentagon 60 surfaces",
    "Pyramid dodecahedron", "Pyramid icosahedron", "Pyramid octahedron", "Pyramid tetrahedron",
    "Pyramid cube", "Quadratic antiprism", "Rhombus 30 surfaces", "Rhombic dodecahedron"};

static_assert(std::size(kArchimedeanSolids) == kArchimedeanCount);
static_assert(std::size(kJohnsonSolids) == kSeriesACount);
static_assert(std::size(kFurtherSolids) == kSeriesBCount);

}  // namespace

int PolyhedronCount(PolyhedronSeries series) {
  switch (series) {
    case PolyhedronSeries::Archimedean: return kArchimedeanCount;
    case PolyhedronSeries::SeriesA: return kSeriesACount;
    case PolyhedronSeries::SeriesB: return kSeriesBCount;
  }
  return 0;
}

const PolyhedronSolid* FindPolyhedron(PolyhedronSeries series, int index) {
  if (index < 0 || index >= PolyhedronCount(series)) return nullptr;
  const PolyhedronSolid* s = nullptr;
  switch (series) {
    case PolyhedronSeries::Archimedean: s = &kArchimedeanSolids[index]; break;
    case PolyhedronSeries::SeriesA: s = &kJohnsonSolids[index]; break;
    case PolyhedronSeries::SeriesB: s = &kFurtherSolids[index]; break;
  }
  return s && !s->Vertices.empty() ? s : nullptr;
}

QString ArchimedeanName(int index) { return QString::fromLatin1(ArchimedeanDataOf(index).name); }
QString SeriesAName(int index) { return QStringLiteral("Johnson polyhedron No. ") + IntegerText(index + 1); }
QString SeriesBName(int index) {
  return index >= 0 && index < kSeriesBCount ? QString::fromLatin1(kSeriesBNames[index]) : QString();
}

const ArchimedeanData& ArchimedeanDataOf(int index) {
  return kArchimedeanData[index >= 0 && index < kArchimedeanCount ? index : 0];
}

}  // namespace kv
