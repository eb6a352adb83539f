#include "space/intersections/normal_point_direction_window.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"
#include "space/intersections/mixed_two_plane_rows.h"

namespace kv {

QPointer<TForm61> Form61;

namespace {

const QString& Class61() {
  static const QString name = kNormalPointDirectionWindow.ClassName();
  return name;
}

}  // namespace

TwoPlaneRow NormalPointDirectionTwoPlaneRow() {
  TwoPlaneRow row = MixedTwoPlaneRow(
      Class61(), QStringLiteral("Intersection angle / intersection line of plane in N-Form and plane in P-D-Form"), 42,
      32, TwoPlaneFieldNames(4, 3) + TwoPlaneFieldNames(1, 3) + TwoPlaneFieldNames(7, 9), 15);
  row.boxes = {MixedNormalBox(1, 1), MixedPointDirectionBox(2, 7)};
  row.planeDefined = {[](const TwoPlaneValues& v) { return NormalDefined(v, 4); },
                      [](const TwoPlaneValues& v) { return DirectionsDefined(v, 10); }};
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    const Vector3 r1 = TwoPlaneVector(v, 1), n = TwoPlaneVector(v, 4), r2 = TwoPlaneVector(v, 7);
    const PlaneEquation second = PointDirectionEquation(r2, TwoPlaneVector(v, 10), TwoPlaneVector(v, 13));
    p.normal = p.clipNormal = {n, second.n};
    p.k = {Dot(n, r1), second.k};
    p.clipPoint = {r1, r2};
    p.exact[1] = second.exact;
    return p;
  };
  row.cubeLists = [](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    const Vector3 r1 = TwoPlaneVector(v, 1), n = TwoPlaneVector(v, 4), r2 = TwoPlaneVector(v, 7);
    const Vector3 a = Plus(r2, TwoPlaneVector(v, 10)), b = Plus(r2, TwoPlaneVector(v, 13));
    std::array<std::array<Extended, 6>, 3> rows{};
    for (std::size_t c = 0; c < 3; ++c) rows[c] = {r1[c], n[c], a[c], b[c], p[c], d[c]};
    return rows;
  };
  // In tab order: n, r1, r2, a, b.
  row.examples = {
      ExampleTexts{"1", "2", "1", "2", "2", "3", "1", "2", "2", "2", "2", "1", "3", "1", "1"},
      ExampleTexts{"-3", "-2", "-2", "1", "1", "1", "1", "2", "2", "1", "-4", "1", "3", "1", "1"}};
  return row;
}

TForm61::TForm61(QWidget* parent) : TwoPlaneWindow(NormalPointDirectionTwoPlaneRow(), parent) {}

void RegisterNormalPointDirectionTwoPlaneWindow() {
  RegisterGraphTopicForm(Class61(), Form61);
  RegisterPlaneDetailSource({12, Class61(), PlaneOfSource::P1, [](PlaneDetailPass pass) {
                               return NormalFormDetails(MixedPlaneTexts(Class61(), 1, 6), pass);
                             }});
  RegisterPlaneDetailSource({13, Class61(), PlaneOfSource::P2, [](PlaneDetailPass pass) {
                               return PointDirectionDetails(MixedPlaneTexts(Class61(), 7, 9), pass);
                             }});
}

}  // namespace kv
