#include "space/two_point_line_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/line_intersection.h"
#include "space/line_plane.h"
#include "space/operand_protocol.h"
#include "space/plane_forms.h"
#include "space/space_reports.h"
#include "space/space_number_text.h"
#include "space/space_state.h"

namespace kv {

QPointer<TForm49> Form49;

namespace {

LineOperandDialogRow TwoPointLineRow() {
  LineOperandDialogRow row = OperandLineDialogRow(kSpaceTwoPointLineDialog, kLineOperand2PPrintMode, 4, 4);
  row.definition = QStringLiteral("s: r = r1 + λ · P1P2   (2-P-Form)");
  row.fieldsGroup = QStringLiteral("Points on straight line");
  row.leftGroup = QStringLiteral("P1");
  row.rightGroup = QStringLiteral("P2");
  return row;
}

Vector3 V(const std::array<Extended, 9>& v, std::size_t first) { return {v[first], v[first + 1], v[first + 2]}; }
std::array<double, 3> Plain(const Vector3& p) { return {double(p[0]), double(p[1]), double(p[2])}; }

bool IsLineCode(int code) { return code == 4 || code == 6; }

// The plane windows that open this dialog.
const PlaneOpener* PlaneOpenerOf(int code) {
  static constexpr PlaneOpener openers[] = {{kPlanePointDirectionWindow.windowClass, PlaneForm::PointDirection, 9, 10, 150},
                                            {kPlaneThreePointWindow.windowClass, PlaneForm::ThreePoint, 9, 18, 200},
                                            {kPlaneNormalFormWindow.windowClass, PlaneForm::Normal, 6, 26, 240},
                                            {kPlaneCoordinateFormWindow.windowClass, PlaneForm::Coordinate, 4, 38, 280}};
  return FindPlaneOpener(openers, code);
}

// The opener's line: code 4 point and direction, code 6 the two points (direction Q2 − Q1).
struct OpenerLine {
  Vector3 q, a, second;  // second: r1 + a or Q2
};

std::optional<OpenerLine> OpenerLineOf(int code) {
  if (code == 4) {
    const auto v = WindowNumbers(kLinePointDirectionWindow.windowClass, 1, 6);
    if (!v) return std::nullopt;
    return OpenerLine{V(*v, 0), V(*v, 3), Plus(V(*v, 0), V(*v, 3))};
  }
  if (code == 6) {
    const auto v = WindowNumbers(kLineTwoPointWindow.windowClass, 4, 6);
    if (!v) return std::nullopt;
    return OpenerLine{V(*v, 0), TypedDifference(V(*v, 3), V(*v, 0)), V(*v, 3)};
  }
  return std::nullopt;
}

// The widening by a point: each coordinate beyond s takes its place.
void Widen(Extended& s, const Vector3& p) {
  for (std::size_t i = 0; i < 3; ++i)
    if (std::fabs(p[i]) > s) s = std::fabs(p[i]);
}

}  // namespace

TForm49::TForm49(QWidget* parent) : LineOperandDialog(TwoPointLineRow(), parent) {
  Ed_4 = Field(4), Ed_5 = Field(5), Ed_6 = Field(6), Ed_7 = Field(7), Ed_8 = Field(8), Ed_9 = Field(9);
}

TForm49::~TForm49() = default;

void TForm49::FormCreate() {
  LineOperandDialog::FormCreate();
  // Opened by a plane window, the dialog has no graph options.
  if (!TopicFormExists(kLinePointDirectionWindow.ClassName()) && !TopicFormExists(kLineTwoPointWindow.ClassName()))
    GroupBox4->setVisible(false);
}

void TForm49::FormActivate() {
  LineOperandDialog::FormActivate();
  // An example's distance shows no intersection rows.
  bool hide = false;
  if (ExampleRunning)
    if (const PlaneOpener* o = PlaneOpenerOf(SubDialogOpCode))
      hide = SubDialogOpCode == o->distanceCode && TopicFormExists(QString::fromLatin1(o->windowClass));
  for (QLabel* l : {Lbl_Links_SP, Lbl_SP, Lbl_Links_SW, Lbl_SW}) l->setVisible(!hide);
}

bool TForm49::LineDefined() {
  const auto same = [](MaskEdit* a, MaskEdit* b) { return StripBlanks(a->Text()) == StripBlanks(b->Text()); };
  if (same(Ed_7, Ed_4) && same(Ed_8, Ed_5) && same(Ed_9, Ed_6)) {
    ShowCatalogMessage(60, {QString()}, MsgError);
    if (Ed_4->isEnabled() && Ed_4->isVisible()) Ed_4->setFocus(Qt::OtherFocusReason);
    Ed_4->selectAll();
    return false;
  }
  return true;
}

void TForm49::Btn_BerechnenClick() {
  AlignOwnFields();
  StartResults();
  LineValid = true;
  pointFound_ = false;
  if (!LineDefined()) {
    LineValid = false;
    return;
  }
  ClearResultsOnActivate = false;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  if (!own) return;
  const Vector3 P1{(*own)[0], (*own)[1], (*own)[2]}, P2{(*own)[3], (*own)[4], (*own)[5]};
  if (IsLineCode(SubDialogOpCode))
    LineAgainstLine(P1, TypedDifference(P2, P1));
  else if (PlaneOpenerOf(SubDialogOpCode))
    LineAgainstPlaneBlock(P1, TypedDifference(P2, P1));
}

void TForm49::LineAgainstLine(const Vector3& P1, const Vector3& d) {
  const std::optional<OpenerLine> line = OpenerLineOf(SubDialogOpCode);
  if (!line) return;
  const LinesRelationResult rel = LinesRelation(line->q, line->a, P1, d);
  const QString distance = "d = " + SpaceResultText(rel.distance);
  if (rel.kind == LinesCase::Intersecting) {
    EmptyRow(Lbl_Links_SP, Lbl_SP);
    const Vector3 b = SubDialogOpCode == 6 ? TypedDifference(line->q, line->second) : line->a;
    if (const std::optional<Vector3> p = IntersectTwoLines(P1, d, line->q, b)) {
      LinesCutPoint2P = Plain(*p);
      pointFound_ = true;
      SetRow(Lbl_Links_SP, Lbl_SP, QStringLiteral("Intersection point IP: "), ResultPointText(*p));
    }
    EmptyRow(Lbl_Links_Ergebnis, Lbl_Ergebnis);
    SetRow(Lbl_Links_SW, Lbl_SW, QStringLiteral("Intersection angle: "), SpaceAngleText(rel.angle) + " °");
    return;
  }
  SetRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, QStringLiteral("Distance is: "), distance);
  const char* message = rel.kind == LinesCase::Congruent ? "Straight lines are congruent !"
                        : rel.kind == LinesCase::Parallel ? "Straight lines are parallel. No intersection point !"
                                                          : "Straight lines are skew. No intersection point !";
  WholeRow(Lbl_Links_SP, Lbl_SP, QString::fromLatin1(message));
  EmptyRow(Lbl_Links_SW, Lbl_SW);
}

void TForm49::LineAgainstPlaneBlock(const Vector3& P1, const Vector3& d) {
  const std::optional<OpenerPlane> plane = ReadOpenerPlane(PlaneOpenerOf(SubDialogOpCode));
  if (!plane) return;
  const bool distanceCode = SubDialogOpCode == plane->opener->distanceCode;
  const LinePlaneResult r = LineAgainstPlane(distanceCode ? LinePlaneAsk::Distance : LinePlaneAsk::Intersection, P1,
                                             d, plane->plane);
  const auto negative = [this](const QString& text) {
    EmptyRow(Lbl_Links_SP, Lbl_SP);
    EmptyRow(Lbl_Links_SW, Lbl_SW);
    WholeRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, text);
  };
  if (distanceCode) {
    if (!r.parallel) {
      const bool yOnly = SubDialogOpCode == 38 && plane->values[0] == 0 && plane->values[2] == 0;
      negative(yOnly ? QStringLiteral("Straight line and plane are not parallel  !")
                     : QStringLiteral("Straight line and plane are not parallel !"));
      return;
    }
    SetRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, QStringLiteral("Distance is: "),
           "d = " + SpaceResultText(r.distance));
    EmptyRow(Lbl_Links_SP, Lbl_SP);
    EmptyRow(Lbl_Links_SW, Lbl_SW);
    return;
  }
  if (!r.point) {
    negative(SubDialogOpCode == 12 || SubDialogOpCode == 20
                 ? QStringLiteral("No intersection point. Straight line and plane parallel !")
                 : QStringLiteral("No intersection point. Straight line and plane are parallel !"));
    return;
  }
  LinesCutPoint2P = Plain(*r.point);
  pointFound_ = true;
  EmptyRow(Lbl_Links_Ergebnis, Lbl_Ergebnis);
  SetRow(Lbl_Links_SP, Lbl_SP, QStringLiteral("Intersection point IP: "), ResultPointText(*r.point));
  SetRow(Lbl_Links_SW, Lbl_SW, QStringLiteral("Intersection angle: "), SpaceAngleText(r.angle) + " °");
}

void TForm49::Btn_GraphClick() {
  AlignOwnFields();
  Btn_BerechnenClick();
  if (!LineValid) return;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  if (!own) return;
  const Vector3 P1{(*own)[0], (*own)[1], (*own)[2]}, P2{(*own)[3], (*own)[4], (*own)[5]};
  if (!IsLineCode(SubDialogOpCode) && !ReadOpenerPlane(PlaneOpenerOf(SubDialogOpCode))) return;
  if (IsLineCode(SubDialogOpCode) && !OpenerLineOf(SubDialogOpCode)) return;
  LinePlaneParallel = 0;
  LinesIntersect = Lbl_SP->text().contains(u'(');
  if (LinesIntersect)
    IntersectionPoint = LinesCutPoint2P;
  else
    LinePlaneParallel = 1;
  ClearResultsOnActivate = false;
  SecondLineEndPoints = {double(P1[0]), double(P1[1]), double(P1[2]), double(P2[0]), double(P2[1]), double(P2[2])};
  if (IsLineCode(SubDialogOpCode)) {
    SceneCode = SubDialogOpCode == 4 ? 8 : 11;
    ReadLineOperandSettings(QStringLiteral("Vek_Zweif"));
    GraphLines(P1, P2);
  } else {
    GraphPlane(P1, P2);
    ReadLineOperandSettings(QStringLiteral("Ebene_Gerade"));
  }
  CoordRange = CubeHalfSize;
  if (OperandExampleLook) ApplyOperandExampleLook();
  CreateDetailsHidden(DetailsKind::Line);
  OpenViewer();
  ReleaseDetails(DetailsKind::Line);
}

void TForm49::GraphLines(const Vector3& P1, const Vector3& P2) {
  const OpenerLine line = *OpenerLineOf(SubDialogOpCode);
  const Vector3 v = TypedDifference(P2, P1);
  LineEndPoints = {double(line.q[0]),      double(line.q[1]),      double(line.q[2]),
                   double(line.second[0]), double(line.second[1]), double(line.second[2])};
  Extended s = std::fabs(line.q[0]);
  for (const Vector3& p : {line.q, line.second, P1, P2}) Widen(s, p);
  const auto [f1, f2] = CommonPerpendicularFeet(line.q, line.a, P1, v);
  Widen(s, f2);
  Widen(s, f1);
  CubeHalfSize = OperandCubeHalfSize(s);
  if (SubDialogOpCode == 4) {
    const double x[] = {double(line.q[0]), double(line.a[0]), double(P1[0]), double(P2[0])};
    const double y[] = {double(line.q[1]), double(line.a[1]), double(P1[1]), double(P2[1])};
    const double z[] = {double(line.q[2]), double(line.a[2]), double(P1[2]), double(P2[2])};
    ClipLinesToCube(false, false, 1, x, y, z);
    const double x2[] = {x[2], x[3], x[0], x[1]}, y2[] = {y[2], y[3], y[0], y[1]}, z2[] = {z[2], z[3], z[0], z[1]};
    ClipLinesToCube(true, true, 1, x2, y2, z2);
  } else {
    const double x[] = {double(line.q[0]), double(line.second[0]), double(P1[0]), double(P2[0])};
    const double y[] = {double(line.q[1]), double(line.second[1]), double(P1[1]), double(P2[1])};
    const double z[] = {double(line.q[2]), double(line.second[2]), double(P1[2]), double(P2[2])};
    ClipLinesToCube(true, true, 2, x, y, z);
  }
}

void TForm49::GraphPlane(const Vector3& P1, const Vector3& P2) {
  const OpenerPlane plane = *ReadOpenerPlane(PlaneOpenerOf(SubDialogOpCode));
  const PlaneOpener& o = *plane.opener;
  SceneCode = o.sceneBase + (SubDialogOpCode == o.distanceCode ? 1 : 2);
  const std::array<Extended, 9>& v = plane.values;
  if (o.form == PlaneForm::ThreePoint)
    for (std::size_t k = 0; k < 3; ++k) PlaneThreePoints[k] = Plain(V(v, 3 * k));
  LineEndPoints = {double(P1[0]), double(P1[1]), double(P1[2]), double(P2[0]), double(P2[1]), double(P2[2])};
  const Vector3& Q = plane.plane.r1;
  // Only a point this calculation found widens the display.
  std::optional<Vector3> point;
  if (pointFound_) point = Vector3{LinesCutPoint2P[0], LinesCutPoint2P[1], LinesCutPoint2P[2]};
  CubeHalfSize = LinePlaneCubeHalfSize(o.form, LineOperandForm::TwoPoint, v, plane.plane.n, Q, P1, P2, point);
  const double x[] = {double(P1[0]), double(P2[0])}, y[] = {double(P1[1]), double(P2[1])},
               z[] = {double(P1[2]), double(P2[2])};
  ClipLinesToCube(true, true, 1, x, y, z);
  const Vector3& cn = plane.plane.clipNormal;
  ClipPlaneToCube({double(cn[0]), double(Q[0])}, {double(cn[1]), double(Q[1])}, {double(cn[2]), double(Q[2])});
}

void RegisterTwoPointLineDialog() {
  RegisterOperandDialogForm(kSpaceTwoPointLineDialog, Form49);
}

}  // namespace kv
