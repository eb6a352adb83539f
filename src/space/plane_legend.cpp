#include "space/plane_legend.h"

#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_query.h"
#include "space/space_state.h"

namespace kv {

namespace {

QString PlaneText(const char* form, const QString& control) {
  return Topics().Text(QString::fromLatin1(form), control);
}

QString PlaneV(const char* form, int edit) { return ValueText(PlaneText(form, QStringLiteral("Ed_%1").arg(edit))); }

QString PlaneVSum(const char* form, int a, int b) {
  return ValueSumText(PlaneText(form, QStringLiteral("Ed_%1").arg(a)), PlaneText(form, QStringLiteral("Ed_%1").arg(b)));
}

QString PlaneT(const char* form, const char* label) { return LabelText(PlaneText(form, QString::fromLatin1(label))); }

// The result line of a line dialog: its distance for the distance operations, else the intersection
// point and angle.
QString ResultText(const char* form) {
  switch (SubDialogOpCode) {
    case 9: case 10: case 17: case 18: case 25: case 26: case 37: case 38:
      return PlaneT(form, "Lbl_Ergebnis");
    default: break;
  }
  if (!PlaneText(form, QStringLiteral("Lbl_SP")).contains(u'(')) return {};
  return "IP " + PlaneT(form, "Lbl_SP") + "  IA " + PlaneT(form, "Lbl_SW");
}

LegendStep WritePlaneLegend(LegendWriter& w) {
  if (!TopicOpen(kPlaneDetailsView.ObjectName())) return LegendStep::Continue;
  bool planeWindow = false;
  for (const char* f : {kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName})
    planeWindow = planeWindow || TopicOpen(QString::fromLatin1(f));
  if (!planeWindow) return LegendStep::Continue;
  const QString pf = "P: " + PlaneText(kPlaneDetailsView.objectName, QStringLiteral("Lbl_FormelGraph"));
  if (TopicOpen(kPointDistanceDialog.ObjectName())) {
    w.Centred(210, pf, ObjectColour[1]);
    w.Centred(230, "P(" + PlaneV(kPointDistanceDialog.objectName, 1) + "/" + PlaneV(kPointDistanceDialog.objectName, 2) + "/" + PlaneV(kPointDistanceDialog.objectName, 3) + ")",
              ObjectColour[2]);
    w.Centred(250, PlaneT(kPointDistanceDialog.objectName, "Lbl_Wert"), clWhite);
    DrawDetailBlock(w, DetailKind::dkPlanePoint);
  } else if (TopicOpen(kSpaceTwoPointLineDialog.ObjectName())) {
    w.Centred(210, pf, ObjectColour[1]);
    w.Centred(230,
              "s: P1 (" + PlaneV(kSpaceTwoPointLineDialog.objectName, 4) + "/" + PlaneV(kSpaceTwoPointLineDialog.objectName, 5) + "/" + PlaneV(kSpaceTwoPointLineDialog.objectName, 6) + ")  P2 (" +
                  PlaneV(kSpaceTwoPointLineDialog.objectName, 7) + "/" + PlaneV(kSpaceTwoPointLineDialog.objectName, 8) + "/" + PlaneV(kSpaceTwoPointLineDialog.objectName, 9) + ")",
              ObjectColour[2]);
    w.Centred(250, ResultText(kSpaceTwoPointLineDialog.objectName), clWhite);
    DrawDetailBlock(w, DetailKind::dkPlaneLine);
  } else if (TopicOpen(kLinePlaneDialog.ObjectName())) {
    w.Centred(210, pf, ObjectColour[1]);
    w.Centred(230,
              "s: P1 (" + PlaneV(kLinePlaneDialog.objectName, 1) + "/" + PlaneV(kLinePlaneDialog.objectName, 2) + "/" + PlaneV(kLinePlaneDialog.objectName, 3) + ")  P2 (" +
                  PlaneVSum(kLinePlaneDialog.objectName, 1, 4) + "/" + PlaneVSum(kLinePlaneDialog.objectName, 2, 5) + "/" + PlaneVSum(kLinePlaneDialog.objectName, 3, 6) + ")",
              ObjectColour[2]);
    w.Centred(250, ResultText(kLinePlaneDialog.objectName), clWhite);
    DrawDetailBlock(w, DetailKind::dkPlaneLine);
  } else {
    DrawDetailBlock(w, DetailKind::dkPlane);
  }
  return LegendStep::Continue;
}

}  // namespace

void RegisterPlaneLegend() { RegisterLegendCheck({3, WritePlaneLegend}); }

}  // namespace kv
