#include "space/intersections/mixed_two_plane_rows.h"

#include "core/topic_forms.h"
#include "space/plane_forms.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF, kKept = kColourUnchanged;
// One table for all three windows; layout 3 without high colour runs example 1 and clears the hatching.
constexpr std::array<TwoPlaneLayout, 8> kMixedLayouts{{
    {"GraphLayout11", "Graph - Layout &1", 5, 1, 0, kWhite, kWhite, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, false},
    {"GraphLayout21", "Graph - Layout &2", 6, 1, 1, kWhite, kWhite, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, true},
    {"GraphLayout51", "Graph - Layout &3", 2, 1, 0, kWhite, kWhite, 0xFFFF, 0x808040, 0, 1, 0, 3, 2, true, true},
    {"GraphLayout61", "Graph - Layout &4", 2, 1, 0, kWhite, kWhite, 0xFFFF, 0x800000, 0, 1, 0, 3, 2, true, true},
    {"GraphLayout71", "Graph - Layout &5", 3, 0, 0, kWhite, kWhite, 0xFFFF, 0x8000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout81", "Graph - Layout &6", 4, 0, 1, kWhite, kWhite, kKept, 0x800000, kWhite, 1, 0, 2, 2, false, true},
    {"GraphLayout91", "Graph - Layout &7", 5, 1, 0, kWhite, kWhite, kKept, 0xFF0000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout101", "Graph - Layout &8", 1, 0, 1, kWhite, kKept, kKept, 0xFF0000, 0, 0, 0, 0, 2, false, true},
}};

}  // namespace

const std::array<TwoPlaneLayout, 8>& MixedTwoPlaneLayouts() { return kMixedLayouts; }

namespace {

QString VectorCaption(int plane) { return QStringLiteral("Plane P%1 - Vector ordinates of this plane").arg(plane); }

}  // namespace

PlaneBoxRow MixedNormalBox(int plane, int point) {
  PlaneBoxRow b;
  b.caption = VectorCaption(plane);
  b.definition = QStringLiteral("n · (r − r%1) = 0").arg(plane);
  b.note = QStringLiteral("(N-Form)");
  b.heads = {QStringLiteral("n"), QStringLiteral("r%1").arg(plane)};
  b.columns = {TwoPlaneFieldNames(point + 3, 3), TwoPlaneFieldNames(point, 3)};
  return b;
}

PlaneBoxRow MixedPointDirectionBox(int plane, int first) {
  PlaneBoxRow b;
  b.caption = VectorCaption(plane);
  b.definition = QString::fromUtf8("r(λ,μ) = r%1 + λ·a + μ·b").arg(plane);
  b.note = QStringLiteral("(P-D-Form)");
  b.heads = {QStringLiteral("r%1").arg(plane), QStringLiteral("a"), QStringLiteral("b")};
  b.columns = {TwoPlaneFieldNames(first, 3), TwoPlaneFieldNames(first + 3, 3), TwoPlaneFieldNames(first + 6, 3)};
  return b;
}

PlaneBoxRow MixedEquationBox(int plane, int first) {
  PlaneBoxRow b;
  b.caption = QStringLiteral("Plane P%1 - Equation of this plane").arg(plane);
  b.definition = QStringLiteral("ax + by + cz = d");
  b.note = QStringLiteral("(Coordinate form)");
  b.columns = {TwoPlaneFieldNames(first, 4)};
  b.equation = true;
  return b;
}

TwoPlaneRow MixedTwoPlaneRow(const QString& windowClass, const QString& caption, int printMode, int sceneCode,
                             const QStringList& tabOrder, int fieldCount) {
  TwoPlaneRow row = CommonTwoPlaneRow(windowClass, caption, printMode, sceneCode);
  row.op.fieldNames = tabOrder;
  row.op.frame.layoutNames = QStringList{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),
                                         QStringLiteral("Groupbox3"), QStringLiteral("Groupbox6")} +
                             TwoPlaneFieldNames(1, fieldCount);
  row.detailsItems = {QStringLiteral("DetailsEbeneE11"), QStringLiteral("DetailsEbeneE21")};
  row.presets = TwoPlanePresets(kMixedLayouts, {true, false, 1});
  return row;
}

std::array<Extended, 4> MixedEquation(const TwoPlaneValues& values, int first) {
  const Vector3 abc = TwoPlaneVector(values, first);
  return {abc[0], abc[1], abc[2], values.value(QStringLiteral("Ed_%1").arg(first + 3))};
}

bool EquationDefined(const std::array<Extended, 4>& abcd) { return abcd[0] != 0 || abcd[1] != 0 || abcd[2] != 0; }

bool NormalDefined(const TwoPlaneValues& values, int first) {
  const Vector3 n = TwoPlaneVector(values, first);
  return n[0] != 0 || n[1] != 0 || n[2] != 0;
}

bool DirectionsDefined(const TwoPlaneValues& values, int first) {
  const Vector3 a = TwoPlaneVector(values, first), b = TwoPlaneVector(values, first + 3);
  // Typed directions are parallel only when exactly so (far out a relative test calls them so).
  if (const std::optional<ExactPlaneNormal> n = PointDirectionEquation({0, 0, 0}, a, b).exact)
    return (*n)[0] != 0 || (*n)[1] != 0 || (*n)[2] != 0;
  return !NearlyParallel(a, b);
}

QStringList MixedPlaneTexts(const QString& windowClass, int first, int count) {
  QStringList texts;
  for (const QString& name : TwoPlaneFieldNames(first, count)) texts << TopicText(windowClass, name);
  return texts;
}

}  // namespace kv
