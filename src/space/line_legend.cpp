#include "space/line_legend.h"

#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

QString V(const char* form, int edit) { return ValueText(Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_%1").arg(edit))); }

QString VSum(const char* form, int a, int b) {
  return ValueSumText(Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_%1").arg(a)),
                      Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_%1").arg(b)));
}

QString T(const char* form, const char* label) {
  return LabelText(Topics().Text(QString::fromLatin1(form), QString::fromLatin1(label)));
}

// The two points of a line given by two points (fields first .. first + 5) or by point and direction.
QString TwoPointText(const char* form, int first) {
  return V(form, first) + "/" + V(form, first + 1) + "/" + V(form, first + 2) + ")  P2 (" + V(form, first + 3) +
         "/" + V(form, first + 4) + "/" + V(form, first + 5) + ")";
}

QString PointDirectionText(const char* form) {
  return V(form, 1) + "/" + V(form, 2) + "/" + V(form, 3) + ")  P2 (" + VSum(form, 1, 4) + "/" + VSum(form, 2, 5) +
         "/" + VSum(form, 3, 6) + ")";
}

QString IntersectionText(const char* form) {
  const QString point = Topics().Text(QString::fromLatin1(form), QStringLiteral("Lbl_SP"));
  if (!point.contains(u'(')) return {};
  return "IP " + T(form, "Lbl_SP") + "  IA " + T(form, "Lbl_SW");
}

// Steps 1 and 2 of the legend: the line of the window, and the operand of its open dialog.
LegendStep WriteLineLegend(LegendWriter& w, bool twoPointWindow) {
  const char* form = twoPointWindow ? kLineTwoPointWindow.objectName : kLinePointDirectionWindow.objectName;
  if (!TopicOpen(QString::fromLatin1(form))) return LegendStep::Continue;
  const QString line = twoPointWindow ? TwoPointText(form, 4) : PointDirectionText(form);
  if (TopicOpen(kPointDistanceDialog.ObjectName())) {
    w.Centred(210, (twoPointWindow ? QStringLiteral("s: P1 (") : QStringLiteral("s: P1 (")) + line, ObjectColour[1]);
    w.Centred(225, "P (" + V(kPointDistanceDialog.objectName, 1) + "/" + V(kPointDistanceDialog.objectName, 2) + "/" + V(kPointDistanceDialog.objectName, 3) + ")", ObjectColour[2]);
    w.Centred(240, T(kPointDistanceDialog.objectName, "Lbl_Wert"), clWhite);
    DrawDetailBlock(w, DetailKind::dkLine);
  } else if (TopicOpen(kSpaceTwoPointLineDialog.ObjectName())) {
    w.Centred(210, "s1: P1 (" + line, ObjectColour[2]);
    w.Centred(225, "s2: P1 (" + TwoPointText(kSpaceTwoPointLineDialog.objectName, 4), ObjectColour[4]);
    w.Centred(240, IntersectionText(kSpaceTwoPointLineDialog.objectName), clWhite);
    DrawDetailBlock(w, DetailKind::dkTwoLines);
  } else if (TopicOpen(kSecondLineDialog.ObjectName())) {
    w.Centred(210, "s1: P1 (" + line, ObjectColour[1]);
    w.Centred(225, "s2: P1 (" + PointDirectionText(kSecondLineDialog.objectName), ObjectColour[3]);
    w.Centred(240, IntersectionText(kSecondLineDialog.objectName), clWhite);
    DrawDetailBlock(w, DetailKind::dkTwoLines);
  } else {
    DrawDetailBlock(w, DetailKind::dkLine);
  }
  return LegendStep::Continue;
}

}  // namespace

void RegisterLineLegend() {
  RegisterLegendCheck({1, [](LegendWriter& w) { return WriteLineLegend(w, true); }});
  RegisterLegendCheck({2, [](LegendWriter& w) { return WriteLineLegend(w, false); }});
}

}  // namespace kv
