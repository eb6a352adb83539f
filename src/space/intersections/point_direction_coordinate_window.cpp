#include "space/intersections/point_direction_coordinate_window.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "space/details/plane_detail_sources.h"
#include "space/intersections/coordinate_pair_window.h"
#include "space/intersections/mixed_two_plane_rows.h"

namespace kv {

QPointer<TForm63> Form63;

namespace {

const QString& Class63() {
  static const QString name = kPointDirectionCoordinateWindow.ClassName();
  return name;
}

}  // namespace

TwoPlaneRow PointDirectionCoordinateTwoPlaneRow() {
  TwoPlaneRow row = MixedTwoPlaneRow(
      Class63(), QStringLiteral("Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form"),
      44, 34, TwoPlaneFieldNames(1, 13), 13);
  row.boxes = {MixedPointDirectionBox(1, 1), MixedEquationBox(2, 10)};
  row.planeDefined = {[](const TwoPlaneValues& v) { return DirectionsDefined(v, 4); },
                      [](const TwoPlaneValues& v) { return EquationDefined(MixedEquation(v, 10)); }};
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    const Vector3 r1 = TwoPlaneVector(v, 1);
    const PlaneEquation first = PointDirectionEquation(r1, TwoPlaneVector(v, 4), TwoPlaneVector(v, 7));
    const std::array<Extended, 4> e = MixedEquation(v, 10);
    const PlaneEquation second = CoordinateFormEquation(e);
    p.normal = {first.n, second.n};
    p.k = {first.k, second.k};
    p.exact[0] = first.exact;
    p.clipNormal[0] = first.n;
    p.clipPoint[0] = r1;
    if (const auto clip = CoordinatePlaneForClipping(e)) p.clipNormal[1] = (*clip)[0], p.clipPoint[1] = (*clip)[1];
    return p;
  };
  row.cubeLists = [planes = row.planes](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    const TwoPlanes t = planes(v);
    const Vector3 r1 = TwoPlaneVector(v, 1);
    const Vector3 a = Plus(r1, TwoPlaneVector(v, 4)), b = Plus(r1, TwoPlaneVector(v, 7));
    std::array<std::array<Extended, 6>, 3> rows{};
    for (std::size_t c = 0; c < 3; ++c) rows[c] = {a[c], b[c], t.clipNormal[1][c], t.clipPoint[1][c], p[c], d[c]};
    return rows;
  };
  // Ed_1 … Ed_13: r1, a, b, then a, b, c, d of P2.
  row.examples = {ExampleTexts{"1", "1", "0", "2", "2", "-1", "1", "-2", "1", "1", "-1", "1", "4"},
                  ExampleTexts{"2", "1", "2", "2", "2", "-1", "1", "-2", "1", "0", "-1", "1", "4"}};
  return row;
}

TForm63::TForm63(QWidget* parent) : TwoPlaneWindow(PointDirectionCoordinateTwoPlaneRow(), parent) {
  ShowScaleText = 0;
}

void RegisterPointDirectionCoordinateTwoPlaneWindow() {
  RegisterGraphTopicForm(Class63(), Form63);
  RegisterPlaneDetailSource({16, Class63(), PlaneOfSource::P1, [](PlaneDetailPass pass) {
                               return PointDirectionDetails(MixedPlaneTexts(Class63(), 1, 9), pass);
                             }});
  RegisterPlaneDetailSource({17, Class63(), PlaneOfSource::P2, [](PlaneDetailPass pass) {
                               return CoordinateFormDetails(MixedPlaneTexts(Class63(), 10, 4), pass);
                             }});
}

}  // namespace kv
