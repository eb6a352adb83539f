#include "space/intersections/normal_pair_window.h"

#include <cmath>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"

namespace kv {

QPointer<TForm58> Form58;

namespace {

QStringList Names(std::initializer_list<int> numbers) {
  QStringList names;
  for (int n : numbers) names << QStringLiteral("Ed_%1").arg(n);
  return names;
}

Vector3 Of(const TwoPlaneValues& v, int first) {
  return {v.value(QStringLiteral("Ed_%1").arg(first)), v.value(QStringLiteral("Ed_%1").arg(first + 1)),
          v.value(QStringLiteral("Ed_%1").arg(first + 2))};
}

PlaneBoxRow NormalBox(int plane, int point) {
  PlaneBoxRow b;
  b.caption = QStringLiteral("Plane P%1 - Vector ordinates of this plane").arg(plane);
  b.definition = QStringLiteral("n%1 · (r − r%1) = 0").arg(plane);
  b.note = QStringLiteral("(N-Form)");
  b.heads = {QStringLiteral("n"), QStringLiteral("r%1").arg(plane)};
  b.columns = {Names({point + 3, point + 4, point + 5}), Names({point, point + 1, point + 2})};
  return b;
}

constexpr TColor kWhite58 = 0xFFFFFF;
constexpr std::array<TwoPlaneLayout, 8> kNormalFormLayouts{{
    {"GraphLayout11", "Graph - Layout &1", 5, 1, 0, kWhite58, kWhite58, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, false},
    {"GraphLayout21", "Graph - Layout &2", 6, 1, 1, kWhite58, kWhite58, 0xFFFF, 0x808080, 0, 1, 0, 3, 1, true, true},
    {"GraphLayout51", "Graph - Layout &3", 2, 1, 1, 0xFF0000, kWhite58, 0xFFFF, 0x808040, 0, 1, 0, 3, 1, true, true},
    {"GraphLayout61", "Graph - Layout &4", 2, 1, 1, 0xFF0000, kWhite58, 0xFFFF, 0x800000, 0, 1, 0, 3, 1, true, true},
    {"GraphLayout71", "Graph - Layout &5", 3, 0, 0, kWhite58, kWhite58, 0xFFFF, 0x8000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout81", "Graph - Layout &6", 4, 0, 0, kWhite58, kWhite58, 0xFFFF, 0x800000, kWhite58, 1, 0, 2, 2, false, false},
    {"GraphLayout91", "Graph - Layout &7", 5, 1, 0, kWhite58, kWhite58, kWhite58, 0xFF0000, 0, 1, 1, 3, 2, false, false},
    {"GraphLayout101", "Graph - Layout &8", 1, 0, 0, kWhite58, kWhite58, 0xFFFF, 0xFF0000, 0, 0, 0, 0, 2, false, false},
}};

bool NonZero(const Vector3& n) { return n[0] != 0 || n[1] != 0 || n[2] != 0; }

QStringList PlaneTexts(int first) {
  QStringList texts;
  for (int i = 0; i < 6; ++i) texts << TopicText(kNormalPairWindow.ClassName(), QStringLiteral("Ed_%1").arg(first + i));
  return texts;
}

}  // namespace

TwoPlaneRow NormalFormTwoPlaneRow() {
  TwoPlaneRow row;
  OperationWindowRow& op = row.op;
  TopicWindowRow& f = op.frame;
  f.windowClass = kNormalPairWindow.ClassName();
  f.objectName = kNormalPairWindow.ObjectName();
  f.caption = QStringLiteral("Intersection angle / intersection line of two planes in N-Form");
  f.statusText = QStringLiteral(" Intersection angle / intersection line of two planes in N-Form");
  f.statusMoments = kStatusAtPaint;
  f.helpContext = 7300;
  f.printMode = 39;
  f.report = ReportKind::Rep_2;
  f.examplesIICaption = QStringLiteral("E&xamples II");
  f.layoutShift = 20;
  op.fieldNames = Names({4, 5, 6, 1, 2, 3, 10, 11, 12, 7, 8, 9});
  f.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                   QStringLiteral("Groupbox6")};
  f.layoutNames << Names({1, 2, 3, 4, 10, 11, 12, 5, 6, 7, 8, 9});
  op.iniSection = QStringLiteral("Ebene_Mehrf");
  op.objectColourCount = 3;
  op.planeWindow = true;
  op.activationClearsExampleRunning = false;
  op.exampleObjectColours = {0, 0xFFFFFF, 0xC0C0C0};
  row.boxes = {NormalBox(1, 1), NormalBox(2, 7)};
  row.sceneCode = 29;
  row.planeDefined = {[](const TwoPlaneValues& v) { return NonZero(Of(v, 4)); },
                      [](const TwoPlaneValues& v) { return NonZero(Of(v, 10)); }};
  row.planes = [](const TwoPlaneValues& v) {
    TwoPlanes p;
    p.normal = p.clipNormal = {Of(v, 4), Of(v, 10)};
    p.clipPoint = {Of(v, 1), Of(v, 7)};
    p.k = {Dot(p.normal[0], p.clipPoint[0]), Dot(p.normal[1], p.clipPoint[1])};
    return p;
  };
  row.cubeLists = [](const TwoPlaneValues& v, const Vector3& p, const Vector3& d) {
    const Vector3 r1 = Of(v, 1), n1 = Of(v, 4), r2 = Of(v, 7), n2 = Of(v, 10);
    std::array<std::array<Extended, 6>, 3> rows{};
    for (std::size_t c = 0; c < 3; ++c)
      rows[c] = {r1[c], n1[c], r2[c], n2[c], p[c], std::fabs(d[c]) + std::fabs(p[c])};
    return rows;
  };
  row.detailsItems = {QStringLiteral("DetailsEbene11"), QStringLiteral("DetailsEbene12")};
  // In tab order: n1, r1, n2, r2.
  row.examples = {ExampleTexts{"-4", "0", "1", "-2", "0", "-2", "2", "-4", "1", "1", "2", "3"},
                  ExampleTexts{"-4", "0", "-4", "-2", "0", "-2", "2", "1", "1", "-1", "-1", "3"}};
  row.presets = TwoPlanePresets(kNormalFormLayouts, {true, false});
  return row;
}

TForm58::TForm58(QWidget* parent) : TwoPlaneWindow(NormalFormTwoPlaneRow(), parent) {}

void RegisterNormalFormTwoPlaneWindow() {
  RegisterGraphTopicForm(kNormalPairWindow.ClassName(), Form58);
  RegisterPlaneDetailSource({6, kNormalPairWindow.ClassName(), PlaneOfSource::P1,
                             [](PlaneDetailPass pass) { return NormalFormDetails(PlaneTexts(1), pass); }});
  RegisterPlaneDetailSource({7, kNormalPairWindow.ClassName(), PlaneOfSource::P2,
                             [](PlaneDetailPass pass) { return NormalFormDetails(PlaneTexts(7), pass); }});
}

}  // namespace kv
