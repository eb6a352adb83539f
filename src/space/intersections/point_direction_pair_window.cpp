#include "space/intersections/point_direction_pair_window.h"

#include <cmath>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"
#include "space/intersections/mixed_two_plane_rows.h"

namespace kv {

QPointer<TForm60> Form60;

namespace {

// The layouts of the mixed windows; the fourth item has a name of its own here.
std::array<TwoPlaneLayout, 8> PointDirectionLayouts() {
  std::array<TwoPlaneLayout, 8> layouts = MixedTwoPlaneLayouts();
  layouts[3].name = "GraphLayout161";
  return layouts;
}

// Plane i (0, 1) has its point, first and second direction from Ed_1, Ed_4, Ed_7 (P1) or Ed_10, Ed_13,
// Ed_16 (P2).
int FirstField(std::size_t plane) { return plane == 0 ? 1 : 10; }

PlaneBoxRow VectorBox(int plane, int first) {
  PlaneBoxRow b;
  b.caption = QStringLiteral("Plane P%1 - Vector ordinates of this plane").arg(plane);
  b.definition = QString::fromUtf8("r(λ,μ) = r%1 + λ·a%1 + μ·b%1").arg(plane);
  b.note = QStringLiteral("(P-D-Form)");
  b.heads = {QStringLiteral("r%1").arg(plane), QStringLiteral("a%1").arg(plane), QStringLiteral("b%1").arg(plane)};
  b.columns = {TwoPlaneFieldNames(first, 3), TwoPlaneFieldNames(first + 3, 3), TwoPlaneFieldNames(first + 6, 3)};
  return b;
}

QStringList PointDirectionPlaneTexts(int first) {
  QStringList texts;
  for (const QString& name : TwoPlaneFieldNames(first, 9)) texts << TopicText(kPointDirectionPairWindow.ClassName(), name);
  return texts;
}

}  // namespace

TwoPlaneRow PointDirectionTwoPlaneRow() {
  TwoPlaneRow row = CommonTwoPlaneRow(kPointDirectionPairWindow.ClassName(),
                                      QStringLiteral("Intersection angle / intersection line of two planes in P-D-Form"),
                                      40, 31);
  row.op.fieldNames = TwoPlaneFieldNames(1, 18);
  row.op.frame.layoutNames = QStringList{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),
                                         QStringLiteral("Groupbox3"), QStringLiteral("Groupbox6")} +
                             TwoPlaneFieldNames(1, 4) + TwoPlaneFieldNames(16, 3) + TwoPlaneFieldNames(5, 11);
  row.boxes = {VectorBox(1, 1), VectorBox(2, 10)};
  for (std::size_t i = 0; i < 2; ++i)
    row.planeDefined[i] = [i](const TwoPlaneValues& v) {
      return DirectionsDefined(v, FirstField(i) + 3);
    };
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    for (std::size_t i = 0; i < 2; ++i) {
      const int first = FirstField(i);
      const Vector3 r = TwoPlaneVector(v, first);
      const PlaneEquation nk = PointDirectionEquation(r, TwoPlaneVector(v, first + 3), TwoPlaneVector(v, first + 6));
      p.normal[i] = p.clipNormal[i] = nk.n;
      p.k[i] = nk.k;
      p.exact[i] = nk.exact;
      p.clipPoint[i] = r;
    }
    return p;
  };
  row.cubeLists = [](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    Vector3 ends[4];
    for (std::size_t i = 0; i < 2; ++i) {
      const Vector3 r = TwoPlaneVector(v, FirstField(i));
      ends[2 * i] = Plus(r, TwoPlaneVector(v, FirstField(i) + 3));
      ends[2 * i + 1] = Plus(r, TwoPlaneVector(v, FirstField(i) + 6));
    }
    std::array<std::array<Extended, 6>, 3> rows{};
    for (std::size_t c = 0; c < 3; ++c)
      rows[c] = {ends[0][c], ends[1][c], ends[2][c], ends[3][c], p[c], std::fabs(d[c]) + std::fabs(p[c])};
    return rows;
  };
  row.detailsItems = {QStringLiteral("DetailsEbeneE11"), QStringLiteral("DetailsEbeneE21")};
  // In tab order: r1, a1, b1, r2, a2, b2.
  row.examples = {
      ExampleTexts{"1", "2", "3", "2", "1", "1", "1", "3", "1", "2", "2", "1", "1", "1", "3", "1", "2", "2"},
      ExampleTexts{"1", "-4", "2", "3", "1", "-4", "0", "3", "0", "-5", "2", "1", "1", "0", "3", "0", "2", "2"}};
  row.undefinedFocus = {QStringLiteral("Ed_1"), QStringLiteral("Ed_10")};
  row.presets = TwoPlanePresets(PointDirectionLayouts(), {false, false});
  return row;
}

TForm60::TForm60(QWidget* parent) : TwoPlaneWindow(PointDirectionTwoPlaneRow(), parent) {}

void RegisterPointDirectionTwoPlaneWindow() {
  RegisterGraphTopicForm(kPointDirectionPairWindow.ClassName(), Form60);
  RegisterPlaneDetailSource({10, kPointDirectionPairWindow.ClassName(), PlaneOfSource::P1,
                             [](PlaneDetailPass pass) { return PointDirectionDetails(PointDirectionPlaneTexts(1), pass); }});
  RegisterPlaneDetailSource({11, kPointDirectionPairWindow.ClassName(), PlaneOfSource::P2,
                             [](PlaneDetailPass pass) { return PointDirectionDetails(PointDirectionPlaneTexts(10), pass); }});
}

}  // namespace kv
