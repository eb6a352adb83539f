#include "space/line_plane_dialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/line_plane.h"
#include "space/operand_protocol.h"
#include "space/plane_forms.h"
#include "space/space_number_text.h"
#include "space/space_reports.h"
#include "space/space_state.h"

namespace kv {

QPointer<TForm52> Form52;

namespace {

LineOperandDialogRow PointDirectionLineRow() {
  LineOperandDialogRow row = OperandLineDialogRow(kLinePlaneDialog, kLinePlanePrintMode, 3, 1);
  row.definition = QStringLiteral("s: r = r1 + λ · a   (P-D-Form)");
  row.fieldsGroup = QStringLiteral("Vector ordinates of the straight line");
  row.leftGroup = QStringLiteral("r1");
  row.rightGroup = QStringLiteral("a");
  return row;
}

// The plane windows that open this dialog.
const PlaneOpener* PdOpenerOf(int code) {
  static constexpr PlaneOpener openers[] = {
      {kPlanePointDirectionWindow.windowClass, PlaneForm::PointDirection, 9, 9, 160, "No intersection point. Straight line and plane are parallel !"},
      {kPlaneThreePointWindow.windowClass, PlaneForm::ThreePoint, 9, 17, 190, "No intersection point. Straight line and plane parallel !"},
      {kPlaneNormalFormWindow.windowClass, PlaneForm::Normal, 6, 25, 230, "No intersection point. Straight line and plane are parallel !"},
      {kPlaneCoordinateFormWindow.windowClass, PlaneForm::Coordinate, 4, 37, 270, "No intersection point. Straight line and plane parallel !"}};
  return FindPlaneOpener(openers, code);
}

QString PdPointText(const Vector3& p) {
  const auto n = [](Extended x) { return WithFourDigits(CoordinateNumberText(x), x); };
  return "(" + n(p[0]) + "/" + n(p[1]) + "/" + n(p[2]) + ")";
}

}  // namespace

TForm52::TForm52(QWidget* parent) : LineOperandDialog(PointDirectionLineRow(), parent) {
  Ed_1 = Field(1), Ed_2 = Field(2), Ed_3 = Field(3), Ed_4 = Field(4), Ed_5 = Field(5), Ed_6 = Field(6);
  // The line against a plane has no graph options.
  GroupBox4->setVisible(false);
}

TForm52::~TForm52() = default;

void TForm52::FormActivate() {
  LineOperandDialog::FormActivate();
  // An example's distance shows no intersection rows.
  bool hide = false;
  if (ExampleRunning || OperandExampleLook)
    if (const PlaneOpener* o = PdOpenerOf(SubDialogOpCode))
      hide = SubDialogOpCode == o->distanceCode && TopicFormExists(QString::fromLatin1(o->windowClass));
  for (QLabel* l : {Lbl_Links_SP, Lbl_SP, Lbl_Links_SW, Lbl_SW}) l->setVisible(!hide);
}

bool TForm52::LineDefined() {
  const std::optional<std::array<Extended, 6>> v = OwnNumbers();
  if (!v) return false;
  if ((*v)[3] == 0 && (*v)[4] == 0 && (*v)[5] == 0) {
    ShowCatalogMessage(60, {QString()}, MsgError);
    if (Ed_1->isEnabled() && Ed_1->isVisible()) Ed_1->setFocus(Qt::OtherFocusReason);
    Ed_1->selectAll();
    return false;
  }
  return true;
}

void TForm52::Btn_BerechnenClick() {
  AlignOwnFields();
  LineValid = true;
  pointFound_ = false;
  StartResults();
  if (!LineDefined()) {
    LineValid = false;
    return;
  }
  ClearResultsOnActivate = false;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  const std::optional<OpenerPlane> plane = ReadOpenerPlane(PdOpenerOf(SubDialogOpCode));
  if (!own || !plane) return;
  const Vector3 L0{(*own)[0], (*own)[1], (*own)[2]}, a{(*own)[3], (*own)[4], (*own)[5]};
  const bool distanceCode = SubDialogOpCode == plane->opener->distanceCode;
  const LinePlaneResult r = LineAgainstPlane(distanceCode ? LinePlaneAsk::Distance : LinePlaneAsk::Intersection, L0,
                                             a, plane->plane);
  const auto negative = [this](const QString& text) {
    EmptyRow(Lbl_Links_SP, Lbl_SP);
    EmptyRow(Lbl_Links_SW, Lbl_SW);
    WholeRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, text);
  };
  if (distanceCode) {
    if (!r.parallel) {
      negative(QStringLiteral("Straight line and plane are not parallel !"));
      return;
    }
    SetRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, QStringLiteral("Distance is: "),
           "d = " + WithFourDigits(CoordinateNumberText(r.distance), r.distance));
    // No caption of a point or an angle stays beside a distance.
    EmptyRow(Lbl_Links_SP, Lbl_SP);
    EmptyRow(Lbl_Links_SW, Lbl_SW);
    return;
  }
  if (!r.point) {
    negative(QString::fromLatin1(plane->opener->noIntersection));
    return;
  }
  StoredCutPoint = {double((*r.point)[0]), double((*r.point)[1]), double((*r.point)[2])};
  pointFound_ = true;
  EmptyRow(Lbl_Links_Ergebnis, Lbl_Ergebnis);
  SetRow(Lbl_Links_SP, Lbl_SP, QStringLiteral("Intersection point IP: "), PdPointText(*r.point));
  SetRow(Lbl_Links_SW, Lbl_SW, QStringLiteral("Intersection angle: "), DistinctAngleText(r.angle, [](Extended x) { return WithFourDigits(CoordinateNumberText(x), x); }) + " °");
}

void TForm52::Btn_GraphClick() {
  AlignOwnFields();
  LinePlaneParallel = 0;
  Btn_BerechnenClick();
  if (!LineValid) return;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  const std::optional<OpenerPlane> plane = ReadOpenerPlane(PdOpenerOf(SubDialogOpCode));
  if (!own || !plane) return;
  LinesIntersect = Lbl_SP->text().contains(u'(');
  if (LinesIntersect)
    IntersectionPoint = StoredCutPoint;
  else
    LinePlaneParallel = 1;
  ClearResultsOnActivate = false;

  const PlaneOpener& o = *plane->opener;
  const std::array<Extended, 9>& v = plane->values;
  SceneCode = o.sceneBase + (SubDialogOpCode == o.distanceCode ? 1 : 2);
  if (o.form == PlaneForm::ThreePoint)
    for (std::size_t k = 0; k < 3; ++k)
      PlaneThreePoints[k] = {double(v[3 * k]), double(v[3 * k + 1]), double(v[3 * k + 2])};
  const Vector3 L0{(*own)[0], (*own)[1], (*own)[2]}, a{(*own)[3], (*own)[4], (*own)[5]};
  const Vector3 L1 = Plus(L0, a);
  LineEndPoints = {double(L0[0]), double(L0[1]), double(L0[2]), double(L1[0]), double(L1[1]), double(L1[2])};
  const Vector3& Q = plane->plane.r1;
  // Only a point this calculation found widens the display.
  std::optional<Vector3> point;
  if (pointFound_) point = Vector3{StoredCutPoint[0], StoredCutPoint[1], StoredCutPoint[2]};
  CubeHalfSize =
      LinePlaneCubeHalfSize(o.form, LineOperandForm::PointDirection, v, plane->plane.n, Q, L0, L1, point);
  const double x[] = {double(L0[0]), double(a[0])}, y[] = {double(L0[1]), double(a[1])},
               z[] = {double(L0[2]), double(a[2])};
  ClipLinesToCube(false, false, 1, x, y, z);
  const Vector3& cn = plane->plane.clipNormal;
  ClipPlaneToCube({double(cn[0]), double(Q[0])}, {double(cn[1]), double(Q[1])}, {double(cn[2]), double(Q[2])});

  ReadLineOperandSettings(QStringLiteral("Ebene_Gerade"));
  CoordRange = CubeHalfSize;
  if (OperandExampleLook) {
    ShowScaleText = 1;
    ShowValues = 1;
    ApplyOperandExampleLook();
  }
  CreateDetailsHidden(DetailsKind::Line);
  OpenViewer();
  ReleaseDetails(DetailsKind::Line);
}

void TForm52::closeEvent(QCloseEvent* event) {
  ShowValues = 0;
  LineOperandDialog::closeEvent(event);
}

void RegisterPointDirectionLineDialog() {
  RegisterOperandDialogForm(kLinePlaneDialog, Form52);
}

}  // namespace kv
