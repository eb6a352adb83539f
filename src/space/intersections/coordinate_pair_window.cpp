#include "space/intersections/coordinate_pair_window.h"

#include <cmath>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"
#include "space/plane_forms.h"

namespace kv {

QPointer<TForm59> Form59;

namespace {

constexpr TColor kWhite59 = 0xFFFFFF;
constexpr std::array<TwoPlaneLayout, 8> kCoordinateFormLayouts{{
    {"GraphLayout11", "Graph - Layout &1", 5, 1, 0, kWhite59, kWhite59, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, false},
    {"GraphLayout21", "Graph - Layout &2", 6, 1, 1, kWhite59, kWhite59, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, true},
    {"GraphLayout51", "Graph - Layout &3", 2, 1, 1, 0xFF0000, kWhite59, 0xFFFF, 0x808040, 0, 1, 0, 3, 2, true, true},
    {"GraphLayout61", "Graph - Layout &4", 2, 1, 1, 0xFF0000, kWhite59, 0xFFFF, 0x800000, 0, 1, 0, 3, 2, true, true},
    {"GraphLayout71", "Graph - Layout &5", 3, 0, 0, kWhite59, kWhite59, 0xFFFF, 0x8000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout81", "Graph - Layout &6", 4, 0, 0, kWhite59, kWhite59, 0xFFFF, 0x800000, kWhite59, 1, 0, 2, 2, false, false},
    {"GraphLayout91", "Graph - Layout &7", 5, 1, 0, kWhite59, kWhite59, kWhite59, 0xFF0000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout101", "Graph - Layout &8", 1, 0, 1, kWhite59, kWhite59, 0xFFFF, 0xFF0000, 0, 0, 0, 0, 2, false, true},
}};

std::array<Extended, 4> Equation(const TwoPlaneValues& v, int first) {
  const Vector3 abc = TwoPlaneVector(v, first);
  return {abc[0], abc[1], abc[2], v.value(QStringLiteral("Ed_%1").arg(first + 3))};
}

PlaneBoxRow EquationBox(int plane, int first) {
  PlaneBoxRow b;
  b.caption = QStringLiteral("Plane P%1 - Equation of this plane").arg(plane);
  b.definition = QStringLiteral("a%1x + b%1y + c%1z = d%1").arg(plane);
  b.note = QStringLiteral("(Coordinate form)");
  b.columns = {TwoPlaneFieldNames(first, 4)};
  b.equation = true;
  return b;
}

QStringList CoordinatePlaneTexts(int first) {
  QStringList texts;
  for (const QString& name : TwoPlaneFieldNames(first, 4)) texts << TopicText(kCoordinatePairWindow.ClassName(), name);
  return texts;
}

bool Defined(const std::array<Extended, 4>& e) { return e[0] != 0 || e[1] != 0 || e[2] != 0; }

}  // namespace

std::optional<std::array<Vector3, 2>> CoordinatePlaneForClipping(const std::array<Extended, 4>& abcd) {
  const std::optional<PlaneOfForm> p = PlaneOfValues(PlaneForm::Coordinate, {abcd[0], abcd[1], abcd[2], abcd[3]});
  if (!p) return std::nullopt;
  std::array<Vector3, 2> clip{p->clipNormal, p->r1};
  for (Vector3& v : clip)
    for (Extended& c : v) c = Extended(double(c));
  return clip;
}

TwoPlaneRow CoordinateFormTwoPlaneRow() {
  TwoPlaneRow row = CommonTwoPlaneRow(kCoordinatePairWindow.ClassName(),
                                      QStringLiteral("Intersection angle / intersection line of two planes in Coordinate-Form"),
                                      41, 30);
  row.op.fieldNames = TwoPlaneFieldNames(1, 8);
  row.op.frame.layoutNames = QStringList{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),
                                         QStringLiteral("Groupbox3"), QStringLiteral("Groupbox6")} +
                             TwoPlaneFieldNames(1, 8);
  row.boxes = {EquationBox(1, 1), EquationBox(2, 5)};
  row.planeDefined = {[](const TwoPlaneValues& v) { return Defined(Equation(v, 1)); },
                      [](const TwoPlaneValues& v) { return Defined(Equation(v, 5)); }};
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    for (std::size_t i = 0; i < 2; ++i) {
      const std::array<Extended, 4> e = Equation(v, i == 0 ? 1 : 5);
      const PlaneEquation nk = CoordinateFormEquation(e);
      p.normal[i] = nk.n;
      p.k[i] = nk.k;
      if (const auto clip = CoordinatePlaneForClipping(e)) p.clipNormal[i] = (*clip)[0], p.clipPoint[i] = (*clip)[1];
    }
    return p;
  };
  row.cubeLists = [planes = row.planes](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    const TwoPlanes t = planes(v);
    std::array<std::array<Extended, 6>, 3> rows{};
    // Five values a row; the closing 0 adds no larger pair.
    for (std::size_t c = 0; c < 3; ++c)
      rows[c] = {t.clipNormal[0][c], t.clipPoint[0][c], t.clipNormal[1][c], t.clipPoint[1][c],
                 std::fabs(d[c]) + std::fabs(p[c]), 0};
    return rows;
  };
  row.detailsItems = {QStringLiteral("DetailsEbene11"), QStringLiteral("DetailsEbeneE21")};
  row.examples = {ExampleTexts{"1", "2", "0", "0", "0", "2", "8", "-8"},
                  ExampleTexts{"-2", "4", "1", "1", "2", "-4", "8", "12"}};
  // The graphic examples swap the numeric ones.
  row.graphicExamples = {2, 1};
  row.presets = TwoPlanePresets(kCoordinateFormLayouts, {false, true});
  return row;
}

TForm59::TForm59(QWidget* parent) : TwoPlaneWindow(CoordinateFormTwoPlaneRow(), parent) {}

void RegisterCoordinateFormTwoPlaneWindow() {
  RegisterGraphTopicForm(kCoordinatePairWindow.ClassName(), Form59);
  RegisterPlaneDetailSource({8, kCoordinatePairWindow.ClassName(), PlaneOfSource::P1,
                             [](PlaneDetailPass pass) { return CoordinateFormDetails(CoordinatePlaneTexts(1), pass); }});
  RegisterPlaneDetailSource({9, kCoordinatePairWindow.ClassName(), PlaneOfSource::P2,
                             [](PlaneDetailPass pass) { return CoordinateFormDetails(CoordinatePlaneTexts(5), pass); }});
}

}  // namespace kv
