#include "space/intersections/normal_coordinate_window.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"
#include "space/intersections/coordinate_pair_window.h"
#include "space/intersections/mixed_two_plane_rows.h"

namespace kv {

QPointer<TForm62> Form62;

namespace {

const QString& Class62() {
  static const QString name = kNormalCoordinateWindow.ClassName();
  return name;
}

}  // namespace

TwoPlaneRow NormalCoordinateTwoPlaneRow() {
  TwoPlaneRow row = MixedTwoPlaneRow(
      Class62(), QStringLiteral("Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form"),
      43, 33, TwoPlaneFieldNames(4, 3) + TwoPlaneFieldNames(1, 3) + TwoPlaneFieldNames(7, 4), 10);
  row.boxes = {MixedNormalBox(1, 1), MixedEquationBox(2, 7)};
  row.planeDefined = {[](const TwoPlaneValues& v) { return NormalDefined(v, 4); },
                      [](const TwoPlaneValues& v) { return EquationDefined(MixedEquation(v, 7)); }};
  row.checkOrder = {1, 0};
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    const Vector3 r1 = TwoPlaneVector(v, 1), n = TwoPlaneVector(v, 4);
    const std::array<Extended, 4> e = MixedEquation(v, 7);
    const PlaneEquation second = CoordinateFormEquation(e);
    p.normal = {n, second.n};
    p.k = {Dot(n, r1), second.k};
    p.clipNormal[0] = n;
    p.clipPoint[0] = r1;
    if (const auto clip = CoordinatePlaneForClipping(e)) p.clipNormal[1] = (*clip)[0], p.clipPoint[1] = (*clip)[1];
    return p;
  };
  row.cubeLists = [planes = row.planes](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    const TwoPlanes t = planes(v);
    std::array<std::array<Extended, 6>, 3> rows{};
    for (std::size_t c = 0; c < 3; ++c)
      rows[c] = {t.clipNormal[1][c], t.clipPoint[1][c], t.clipPoint[0][c], t.clipNormal[0][c], p[c], d[c]};
    return rows;
  };
  // In tab order: n, r1, then a, b, c, d.
  row.examples = {ExampleTexts{"1", "2", "1", "2", "1", "2", "0", "0", "-1", "4"},
                  ExampleTexts{"1", "3", "1", "-2", "1", "4", "-1", "0", "-1", "4"}};
  return row;
}

TForm62::TForm62(QWidget* parent) : TwoPlaneWindow(NormalCoordinateTwoPlaneRow(), parent) {}

void RegisterNormalCoordinateTwoPlaneWindow() {
  RegisterGraphTopicForm(Class62(), Form62);
  RegisterPlaneDetailSource({14, Class62(), PlaneOfSource::P1, [](PlaneDetailPass pass) {
                               return NormalFormDetails(MixedPlaneTexts(Class62(), 1, 6), pass);
                             }});
  RegisterPlaneDetailSource({15, Class62(), PlaneOfSource::P2, [](PlaneDetailPass pass) {
                               return CoordinateFormDetails(MixedPlaneTexts(Class62(), 7, 4), pass);
                             }});
}

}  // namespace kv
