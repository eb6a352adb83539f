#include "space/intersections/two_plane_legend.h"

#include <algorithm>

#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "space/space_state.h"

namespace kv {

namespace {

constexpr const char* kTwoPlaneForms[] = {kNormalPairWindow.objectName, kCoordinatePairWindow.objectName, kPointDirectionPairWindow.objectName, kNormalPointDirectionWindow.objectName, kNormalCoordinateWindow.objectName, kPointDirectionCoordinateWindow.objectName};

QString Text(const char* form, const char* control) {
  return Topics().Text(QString::fromLatin1(form), QString::fromLatin1(control));
}

void UseFont(Canvas& c, bool symbol) {
  c.Font.setFamily(QStringLiteral("MS Sans Serif"));
  SetFontPoints(c.Font, symbol ? 11 : 8);
}

// Both plane equations, the details of both planes and, when they meet, their line with the angle.
LegendStep WriteTwoPlaneLegend(LegendWriter& w) {
  if (!TopicOpen(kPlaneDetailsView.ObjectName())) return LegendStep::Continue;
  bool open = false;
  for (const char* f : kTwoPlaneForms) open = open || TopicOpen(QString::fromLatin1(f));
  if (!open) return LegendStep::Continue;
  Canvas& c = w.canvas();
  const int d = w.Centred(185, "P1: " + Text(kPlaneDetailsView.objectName, "Lbl_FormelGraph"), ObjectColour[1]);
  c.FontColor = ObjectColour[2];
  SceneTextOut(c, d, w.M() + 205, "P2: " + Text(kPlaneDetailsView.objectName, "Lbl_FormelGraph2"));
  DrawDetailBlock(w, DetailKind::dkTwoPlanes);
  if (CutAngleText.isEmpty()) return LegendStep::Stop;
  if (!TopicOpen(kIntersectionResultView.ObjectName())) return LegendStep::Continue;
  c.FontColor = ObjectColour[3];
  const QString mu = QStringLiteral("+m*"), lambda = QString::fromUtf16(u"+\u03BB*");
  UseFont(c, true);
  const int wMu = c.TextWidth(mu), wLam = c.TextWidth(lambda);
  UseFont(c, false);
  const int x1 = d + 20, y1 = w.M() + 215;
  SceneTextOut(c, x1 - 20, y1 + 25, QStringLiteral("s: "));
  const auto column = [&](int x, const char* a, const char* b, const char* e) {
    int widest = 0;
    const char* names[] = {a, b, e};
    for (int i = 0; i < 3; ++i) {
      const QString t = Text(kIntersectionResultView.objectName, names[i]);
      SceneTextOut(c, x, y1 + 10 + 15 * i, t);
      widest = std::max(widest, c.TextWidth(t));
    }
    return widest;
  };
  const int c1 = column(x1, "Lbl_X1", "Lbl_Y1", "Lbl_Z1");
  UseFont(c, true);
  SceneTextOut(c, x1 + c1 + 8, y1 + 20, lambda);
  UseFont(c, false);
  const int c2 = column(x1 + c1 + wMu + 15, "Lbl_X2", "Lbl_Y2", "Lbl_Z2");
  SceneTextOut(c, x1 + c1 + wMu + 10 + wLam + c2 + 10, y1 + 25, "IA: " + Text(kIntersectionResultView.objectName, "Lbl_Winkel"));
  return LegendStep::Continue;
}

}  // namespace

void RegisterTwoPlaneLegend() { RegisterLegendCheck({4, WriteTwoPlaneLegend}); }

}  // namespace kv
