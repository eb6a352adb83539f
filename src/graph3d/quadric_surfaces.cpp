#include "graph3d/quadric_surfaces.h"

#include <cmath>
#include <optional>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/frame_builders.h"
#include "graph3d/grid_step.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_picture_window.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

QString QuadricCaption;

namespace quadric_detail {

constexpr int kQuadricScene = 110;
const QString kQuadricForm = kQuadricSurfaceWindow.ObjectName();

struct MemberRow {
  int intervals;
  int firstLength;
  const char* framedBase;
  const char* plainBase;
};

// Both members walk the same grid; they differ in density, array and caption.
constexpr MemberRow kMembers[] = {
    {21, 2200, "3D - Second order surfaces   -", "3D - Second order surfaces  "},
    {41, 8000, "3D - Second order surfaces   -", "3D - Second order surfaces  "},
};

SegmentArray& TargetOf(QuadricMember m) { return m == QuadricMember::Fine ? QuadricFineSegs : QuadricSegs; }

// a / b, or nothing for a zero divisor.
std::optional<double> Quotient(double a, double b) {
  if (b == 0) return std::nullopt;
  return a / b;
}

double Guarded(double h) { return std::isfinite(h) ? h : 0.0; }

double SheetRoot(double radicand, int sigma) {
  if (!std::isfinite(radicand) || radicand < 0) return 0;
  return Guarded(sigma * std::sqrt(radicand));
}

}  // namespace quadric_detail

double QuadricHeight(int Kind, double X, double Y, int Sigma) {
  namespace qd = quadric_detail;
  switch (Kind) {
    case 1: {
      const auto y = qd::Quotient(Y * Y, QuadricCoefY1), x = qd::Quotient(X * X, QuadricCoefX1);
      if (!y || !x) return 0;
      return qd::SheetRoot((QuadricRight1 - *y - *x) * QuadricCoefZ1, Sigma);
    }
    case 2: {
      const auto y = qd::Quotient(Y * Y, QuadricCoefY2), x = qd::Quotient(X * X, QuadricCoefX2);
      if (!y || !x) return 0;
      return qd::Guarded(QuadricCoefZ2 * (QuadricRight2 - *y - *x));
    }
    case 3:
    case 4: {
      const auto x = qd::Quotient(X * X, QuadricCoefX1);
      if (!x) return 0;
      return qd::SheetRoot((QuadricRight1 - *x) * QuadricCoefZ1, Sigma);
    }
    case 5: {
      const auto x = qd::Quotient(X * X, QuadricCoefX2);
      if (!x) return 0;
      return qd::Guarded(QuadricCoefZ2 * (QuadricRight2 - *x));
    }
    default: return 0;
  }
}

int BuildQuadricSurface(QuadricMember Member, const QuadricInput& Input, PaintBox& Box) {
  namespace qd = quadric_detail;
  const qd::MemberRow& row = qd::kMembers[Member == QuadricMember::Fine ? 1 : 0];
  BeginSceneBuild();
  // The window has refused a range that is no number before it opened the viewer.
  RangeInput = NumberFromText(StripBlanks(Input.RangeText)).value_or(0);
  const double s = double(Extended(Input.StretchPosition) / 100 * RangeInput);
  CubeHalfSize = QuadricRange = CoordRange = s;
  const QString r = SceneCaptionNumber(s);
  if (ShowAxes)
    QuadricCaption = "3D - Second order surfaces   -" + r + " <= X, Y, Z <= " + r + "    1 unit = " +
                     SceneCaptionNumber(2 * Extended(s) / 40);
  else if (FrameMode != 0)
    QuadricCaption = QString::fromUtf8(row.framedBase) + r + " <= X, Y, Z <= " + r;
  else
    QuadricCaption = QString::fromUtf8(row.plainBase);

  SegmentArray& segs = qd::TargetOf(Member);
  segs.assign(std::size_t(row.firstLength), TSegment3D{});
  CubeScale = s == 0 ? 2.0 : 2.0 / s;
  PointScale = CubeScale;
  const double k = PointScale;

  const int kind = QuadricKind;
  const int N = row.intervals;
  const int sheets = kind == 1 || kind == 3 || kind == 4 ? 2 : 1;
  int count = 1;
  const auto inside = [](double v) { return v > -2 && v < 2; };
  const auto flat = [k](double X, double Y) {
    return X * k >= -2 && X * k <= 2 && Y * k >= -2 && Y * k <= 2;
  };
  const auto store = [&](double x1, double y1, double h1, double x2, double y2, double h2) {
    if (count > int(segs.size())) return;
    segs[std::size_t(count - 1)] = TSegment3D{x1 * k, h1 * k, y1 * k, x2 * k, h2 * k, y2 * k};
    ++count;
  };
  // One grid segment from P to Q, cut where it leaves the cube through its top or bottom.
  const auto emitPiece = [&](double XP, double YP, double hP, double XQ, double YQ, double hQ) {
    const double p = hP * k, q = hQ * k;
    if (p == 0 && q == 0) return;
    const auto cut = [&](double plane) {
      const double lambda = (plane - hP) / (hQ - hP);
      return std::array<double, 3>{XP + lambda * (XQ - XP), YP + lambda * (YQ - YP), plane};
    };
    if (q > 2 && inside(p)) {
      const auto t = cut(s);
      if (flat(XP, YP) && flat(t[0], t[1])) store(t[0], t[1], t[2], XP, YP, hP);
    } else if (p > 2 && inside(q)) {
      const auto t = cut(s);
      if (flat(XP, YP) && flat(t[0], t[1])) store(t[0], t[1], t[2], XQ, YQ, hQ);
    } else if (p < -2 && inside(q)) {
      const auto t = cut(-s);
      if (flat(XQ, YQ) && flat(t[0], t[1])) store(t[0], t[1], t[2], XQ, YQ, hQ);
    } else if (q < -2 && inside(p)) {
      const auto t = cut(-s);
      if (flat(XP, YP) && flat(t[0], t[1])) store(t[0], t[1], t[2], XP, YP, hP);
    } else if (p >= -2 && p <= 2 && q >= -2 && q <= 2) {
      store(XP, YP, hP, XQ, YQ, hQ);
    }
  };
  for (int sheet = 0; sheet < sheets; ++sheet) {
    const int sigma = sheet == 0 ? 1 : -1;
    RadianMode = 1;
    const double step = double(WidenedGridStep(2 * Extended(s), N));
    double X = -s;
    for (int ix = 0; ix <= N; ++ix) {
      if (ix > 0) X += step;
      double Y = -s;
      for (int iy = 0; iy <= N; ++iy) {
        if (iy > 0) Y += step;
        const double h = QuadricHeight(kind, X, Y, sigma);
        const double hY = QuadricHeight(kind, X, Y + step, sigma);
        const double hX = QuadricHeight(kind, X + step, Y, sigma);
        if (iy < N) emitPiece(X, Y, h, X, Y + step, hY);
        if (ix < N) emitPiece(X, Y, h, X + step, Y, hX);
      }
    }
  }
  segs.resize(std::size_t(count));
  segs.back() = TSegment3D{};
  SegmentCursor = count - 1;
  FinishSceneBuild(segs, High(segs), Box);
  return count - 1;
}

QString QuadricEquationText(bool FirstForm, const QString& A, const QString& B, const QString& C, const QString& E) {
  const double X = FirstForm ? QuadricCoefX1 : QuadricCoefX2;
  const double Y = FirstForm ? QuadricCoefY1 : QuadricCoefY2;
  const double Z = FirstForm ? QuadricCoefZ1 : QuadricCoefZ2;
  const QString third = FirstForm ? QStringLiteral("+ (Z^2/") : QStringLiteral("+ (Z/");
  const QString a = DecimalsText(A), b = DecimalsText(B), c = DecimalsText(C), e = DecimalsText(E);
  const int zeros = int(X == 0) + int(Y == 0) + int(Z == 0);
  if (zeros >= 2) return {};
  if (X == 0) return "(Y^2/" + b + ")" + third + c + ")" + " = " + e;
  if (Y == 0) return "(X^2/" + a + ")" + third + c + ")" + " = " + e;
  if (Z == 0) return "(X^2/" + a + ")" + "+ (Y^2/" + b + ")" + " = " + e;
  return "(X^2/" + a + ")" + "+ (Y^2/" + b + ")" + third + c + ")" + " = " + e;
}

// ---- The scene row ---------------------------------------------------------------------------------

namespace quadric_detail {

bool FineShown() { return SceneTopicChecked(kQuadricForm, QStringLiteral("Chb_Aufloes")); }

SegmentArray& CurrentArray() { return FineShown() ? QuadricFineSegs : QuadricSegs; }

void BuildScene(PaintBox& box) {
  QuadricInput in;
  in.RangeText = Topics().Text(kQuadricForm, QStringLiteral("Ed_Auslenk"));
  in.StretchPosition = PanelBar1Position;
  BuildQuadricSurface(FineShown() ? QuadricMember::Fine : QuadricMember::Coarse, in, box);
  if (Form41) Form41->setWindowTitle(QuadricCaption);
}

void DrawScene(Canvas& c) {
  SegmentArray& segs = CurrentArray();
  DrawSceneSegments(c, ObjectColour[1], segs, High(segs));
}

void AddMotionArrays(MotionArrays& arrays) { arrays.Add(CurrentArray()); }

LegendStep WriteLegend(LegendWriter& w) {
  if (!TopicOpen(kQuadricForm)) return LegendStep::Continue;
  const auto text = [](const char* control) { return Topics().Text(kQuadricForm, QString::fromLatin1(control)); };
  if (SceneTopicChecked(kQuadricForm, QStringLiteral("Rb_Oben"))) {
    const QString line = QuadricEquationText(true, text("Ed_X_1"), text("Ed_Y_1"), text("Ed_Z_1"), text("Ed_Num_1"));
    if (!line.isEmpty()) w.Centred(210, line, ObjectColour[1]);
  }
  if (SceneTopicChecked(kQuadricForm, QStringLiteral("Rb_Unten"))) {
    const QString line = QuadricEquationText(false, text("Ed_X_2"), text("Ed_Y_2"), text("Ed_Z_2"), text("Ed_Num_2"));
    if (!line.isEmpty()) w.Centred(210, line, ObjectColour[1]);
  }
  return LegendStep::Continue;
}

}  // namespace quadric_detail

void InstallQuadricScene() {
  namespace qd = quadric_detail;
  SceneRow row;
  row.Build = qd::BuildScene;
  row.Draw = qd::DrawScene;
  // No relative rotation for this scene: only the plain motion moves its array.
  row.SurfaceMotion = qd::AddMotionArrays;
  row.SurfaceCycle = qd::DrawScene;
  RegisterSceneRow(qd::kQuadricScene, std::move(row));
  RegisterLegendCheck({10, qd::WriteLegend});
}

}  // namespace kv
