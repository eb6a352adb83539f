#include "space/second_line_dialog.h"

#include <QCheckBox>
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
#include "space/line_intersection.h"
#include "space/operand_protocol.h"
#include "space/space_reports.h"
#include "space/space_number_text.h"
#include "space/space_state.h"

namespace kv {

QPointer<TForm50> Form50;

namespace {

LineOperandDialogRow SecondLineRow() {
  LineOperandDialogRow row = OperandLineDialogRow(kSecondLineDialog, kLineOperandPDPrintMode, 4, 1);
  row.definition = QStringLiteral("s2: r = r2 + λ · a2");
  row.fieldsGroup = QStringLiteral("Second straight line");
  row.leftGroup = QStringLiteral("r2");
  row.rightGroup = QStringLiteral("a2");
  return row;
}

struct FirstLine {
  Vector3 r1, a1;
  Vector3 p2;  // the opener's second point (two-point form), r1 + a1 otherwise
};

// The line of the opener: code 3 point and direction of the point-direction window, code 7 the two
// points of the two-point window.
std::optional<FirstLine> OpenerLine() {
  if (SubDialogOpCode == 3) {
    const auto v = WindowNumbers(kLinePointDirectionWindow.windowClass, 1, 6);
    if (!v) return std::nullopt;
    const Vector3 r1{(*v)[0], (*v)[1], (*v)[2]}, a1{(*v)[3], (*v)[4], (*v)[5]};
    return FirstLine{r1, a1, {r1[0] + a1[0], r1[1] + a1[1], r1[2] + a1[2]}};
  }
  if (SubDialogOpCode == 7) {
    const auto v = WindowNumbers(kLineTwoPointWindow.windowClass, 4, 6);
    if (!v) return std::nullopt;
    const Vector3 p1{(*v)[0], (*v)[1], (*v)[2]}, p2{(*v)[3], (*v)[4], (*v)[5]};
    return FirstLine{p1, TypedDifference(p2, p1), p2};
  }
  return std::nullopt;
}

}  // namespace

TForm50::TForm50(QWidget* parent) : LineOperandDialog(SecondLineRow(), parent) {
  Ed_1 = Field(1), Ed_2 = Field(2), Ed_3 = Field(3), Ed_4 = Field(4), Ed_5 = Field(5), Ed_6 = Field(6);
}

TForm50::~TForm50() = default;

bool TForm50::LineDefined() {
  const std::optional<std::array<Extended, 6>> v = OwnNumbers();
  if (!v) return false;
  if ((*v)[3] == 0 && (*v)[4] == 0 && (*v)[5] == 0) {
    ShowCatalogMessage(60, {QString()}, MsgError);
    return false;
  }
  return true;
}

void TForm50::Btn_BerechnenClick() {
  AlignOwnFields();
  LineValid = true;
  StartResults();
  if (!LineDefined()) {
    LineValid = false;
    return;
  }
  ClearResultsOnActivate = false;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  const std::optional<FirstLine> first = OpenerLine();
  if (!own || !first) return;
  const Vector3 r2{(*own)[0], (*own)[1], (*own)[2]}, a2{(*own)[3], (*own)[4], (*own)[5]};
  const LinesRelationResult rel = LinesRelation(first->r1, first->a1, r2, a2);
  const QString distance = "d = " + SpaceResultText(rel.distance);
  switch (rel.kind) {
    case LinesCase::Parallel:
    case LinesCase::Congruent:
      SetRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, QStringLiteral("Distance is: "), distance);
      WholeRow(Lbl_Links_SP, Lbl_SP,
               rel.kind == LinesCase::Congruent ? QStringLiteral("Lines are congruent !")
                                                : QStringLiteral("Straight lines are parallel. No intersection point !"));
      EmptyRow(Lbl_Links_SW, Lbl_SW);
      break;
    case LinesCase::Skew:
      SetRow(Lbl_Links_Ergebnis, Lbl_Ergebnis, QStringLiteral("Distance is: "), distance);
      WholeRow(Lbl_Links_SP, Lbl_SP, QStringLiteral("Straight lines are skew. No intersection point !"));
      EmptyRow(Lbl_Links_SW, Lbl_SW);
      break;
    case LinesCase::Intersecting: {
      EmptyRow(Lbl_Links_SP, Lbl_SP);
      const Vector3 b = SubDialogOpCode == 7 ? TypedDifference(first->r1, first->p2) : first->a1;
      if (const std::optional<Vector3> p = IntersectTwoLines(r2, a2, first->r1, b)) {
        LinesCutPoint = {double((*p)[0]), double((*p)[1]), double((*p)[2])};
        SetRow(Lbl_Links_SP, Lbl_SP,
               SubDialogOpCode == 3 ? QStringLiteral("Intersection point: ")
                                    : QStringLiteral("Intersection point IP: "),
               ResultPointText(*p));
      }
      EmptyRow(Lbl_Links_Ergebnis, Lbl_Ergebnis);
      SetRow(Lbl_Links_SW, Lbl_SW, QStringLiteral("Intersection angle: "),
             SpaceAngleText(rel.angle) + " °");
      break;
    }
  }
}

void TForm50::Btn_GraphClick() {
  AlignOwnFields();
  Btn_BerechnenClick();
  if (!LineValid) return;
  const std::optional<std::array<Extended, 6>> own = OwnNumbers();
  const std::optional<FirstLine> first = OpenerLine();
  if (!own || !first) return;
  LinesIntersect = Lbl_SP->text().contains(u'(');
  if (LinesIntersect) IntersectionPoint = LinesCutPoint;
  ClearResultsOnActivate = false;
  SceneCode = SubDialogOpCode == 3 ? 7 : 12;
  ReadLineOperandSettings(QStringLiteral("Vek_Zweif"));
  const Vector3 r2{(*own)[0], (*own)[1], (*own)[2]}, a2{(*own)[3], (*own)[4], (*own)[5]};
  const Vector3 q2{r2[0] + a2[0], r2[1] + a2[1], r2[2] + a2[2]};
  SecondLineEndPoints = {double(r2[0]), double(r2[1]), double(r2[2]), double(q2[0]), double(q2[1]), double(q2[2])};
  const Vector3& p1 = first->r1;
  const Vector3& p2 = first->p2;
  LineEndPoints = {double(p1[0]), double(p1[1]), double(p1[2]), double(p2[0]), double(p2[1]), double(p2[2])};
  // The display range: the largest sum of neighbouring points per axis, then the feet of the common
  // perpendicular.
  const Vector3 e[4] = {p1, p2, r2, q2};
  Extended s = 0;
  for (std::size_t i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) s = std::max(s, std::fabs(e[k][i]) + std::fabs(e[k + 1][i]));
  const auto [f1, f2] = CommonPerpendicularFeet(first->r1, first->a1, r2, a2);
  for (std::size_t i = 0; i < 3; ++i) s = std::max({s, std::fabs(f2[i]), std::fabs(f1[i])});
  CubeHalfSize = OperandCubeHalfSize(s);
  if (SubDialogOpCode == 3) {
    const double x[] = {double(p1[0]), double(first->a1[0]), double(r2[0]), double(a2[0])};
    const double y[] = {double(p1[1]), double(first->a1[1]), double(r2[1]), double(a2[1])};
    const double z[] = {double(p1[2]), double(first->a1[2]), double(r2[2]), double(a2[2])};
    ClipLinesToCube(false, false, 2, x, y, z);
  } else {
    const double x[] = {double(p1[0]), double(p2[0]), double(r2[0]), double(a2[0])};
    const double y[] = {double(p1[1]), double(p2[1]), double(r2[1]), double(a2[1])};
    const double z[] = {double(p1[2]), double(p2[2]), double(r2[2]), double(a2[2])};
    ClipLinesToCube(true, true, 1, x, y, z);
    const double x2[] = {x[2], x[3], x[0], x[1]}, y2[] = {y[2], y[3], y[0], y[1]}, z2[] = {z[2], z[3], z[0], z[1]};
    ClipLinesToCube(false, false, 1, x2, y2, z2);
  }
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

void RegisterSecondLineDialog() {
  RegisterOperandDialogForm(kSecondLineDialog, Form50);
}

}  // namespace kv
