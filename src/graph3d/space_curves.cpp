#include "graph3d/space_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/cube_clip.h"
#include "graph3d/curve_families.h"
#include "graph3d/frame_builders.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

QString ParamCurveCaption;

namespace param_curve_detail {

constexpr int kParamCurveScene = 102;
const QString kSingle = kParametricCurveWindow.ObjectName();
const QString kFamily = kCurveFamilyWindow.ObjectName();

std::optional<Extended> NumberOf(const QString& text) {
  const std::optional<double> v = NumberFromText(StripBlanks(text));
  if (!v) return std::nullopt;
  return Extended(*v);
}

// The term bracketed, with PI written as its number.
QString WorkingCopy(const QString& term) {
  return SubstituteAllTwoLetter(QStringLiteral("PI"), u'(' + term.trimmed() + u')',
                                ShortText(std::numbers::pi_v<Extended>, 15));
}

QString WithParameter(const QString& term, const QString& value) {
  QString result;
  result.reserve(term.size() + 8);
  for (const QChar c : term) {
    if (c == u'P')
      result += value;
    else
      result += c;
  }
  return result;
}

// Whether the piece from p0 to p1, which reaches out of the cube, spans a pole of member n instead of
// following the curve: the curve is undefined at the piece's middle parameter, or lies there farther from
// the chord's middle than the chord is long (1/(K-P) between two branches, TAN(K) at pi/2).
bool PoleBetween(const ParamCurveTerms& terms, qsizetype n, Extended middle, const ClipPoint& p0, const ClipPoint& p1) {
  const std::array<Extended, 1> k{middle};
  std::array<Extended, 3> m{};
  for (int axis = 0; axis < 3; ++axis) {
    const QString& term = axis == 0 ? terms.X[n] : axis == 1 ? terms.Y[n] : terms.Z[n];
    std::array<std::uint8_t, 1> undefined{};
    EvaluateCurveFormulaMany(term, k, std::span<Extended>(&m[std::size_t(axis)], 1), undefined);
    if (undefined[0] || !std::isfinite(m[std::size_t(axis)])) return true;
  }
  const Extended dx = Extended(p1.X) - p0.X, dy = Extended(p1.Y) - p0.Y, dz = Extended(p1.Z) - p0.Z;
  const Extended ox = m[0] - (Extended(p0.X) + p1.X) / 2, oy = m[1] - (Extended(p0.Y) + p1.Y) / 2,
                 oz = m[2] - (Extended(p0.Z) + p1.Z) / 2;
  return ox * ox + oy * oy + oz * oz > dx * dx + dy * dy + dz * dz;
}

// A p whose general text has an exponent is a rounding residue near 0.
Extended CleanParameter(Extended p) { return ShortText(p, 15).contains(u'E') ? Extended(0) : p; }

}  // namespace param_curve_detail

ParamCurveTerms PrepareParamCurveTerms(const ParamCurveInput& Input) {
  namespace cd = param_curve_detail;
  ParamCurveTerms t;
  const QString x = Input.TermX.trimmed(), y = Input.TermY.trimmed(), z = Input.TermZ.trimmed();
  if (Input.Family) {
    const QString wx = cd::WorkingCopy(x), wy = cd::WorkingCopy(y), wz = cd::WorkingCopy(z);
    if (!wx.contains(u'P') && !wy.contains(u'P') && !wz.contains(u'P')) {
      t.X << x;
      t.Y << y;
      t.Z << z;
      return t;
    }
    const std::optional<Extended> from = cd::NumberOf(Input.FamilyFrom), last = cd::NumberOf(Input.FamilyTo),
                                  step = cd::NumberOf(Input.FamilyStep);
    if (!from || !last || !step) return t;
    for (const Extended p : CurveFamilyValues(*from, *last, *step).members) {
      const QString text = FormatResultNumber(true, p);
      const QString value = p < 0 ? u'(' + text + u')' : text;
      t.X << cd::WithParameter(wx, value);
      t.Y << cd::WithParameter(wy, value);
      t.Z << cd::WithParameter(wz, value);
    }
    return t;
  }
  QString cx = x, cy = y, cz = z;
  if (Input.ParameterMode) {
    const QString wx = cd::WorkingCopy(x), wy = cd::WorkingCopy(y), wz = cd::WorkingCopy(z);
    if (wx.contains(u'P') || wy.contains(u'P') || wz.contains(u'P')) {
      const Extended p =
          cd::CleanParameter(Extended(Input.ParameterPosition) * Input.ParameterStep + Input.ParameterStart);
      const QString value = u'(' + FormatResultNumber(true, p) + u')';
      cx = cd::WithParameter(wx, value);
      cy = cd::WithParameter(wy, value);
      cz = cd::WithParameter(wz, value);
    }
  }
  t.X << cx;
  t.Y << cy;
  t.Z << cz;
  return t;
}

CurveParameterRange ParamCurveRangeOf(const QString& FromText, const QString& ToText, int Resolution) {
  namespace cd = param_curve_detail;
  CurveParameterRange r;
  const QString from = StripBlanks(FromText), to = StripBlanks(ToText);
  std::optional<Extended> a, b;
  if (from == QLatin1String("-3,14159") || from == QLatin1String("-3.14159"))
    a = -std::numbers::pi_v<Extended>;
  else
    a = cd::NumberOf(from);
  if (to == QLatin1String("3,14159") || to == QLatin1String("3.14159"))
    b = std::numbers::pi_v<Extended>;
  else
    b = cd::NumberOf(to);
  if (!a || !b) return r;
  r.Valid = true;
  r.From = *a;
  // A hundredth beyond the typed end, at most 1 % of the range, so that a short range keeps its length.
  const Extended typed = std::fabs(*b - *a);
  r.To = *b + (typed != 0 ? std::min(0.01L, 0.01L * typed) : 0.01L);
  const Extended span = r.To - r.From;
  const int resolution = std::clamp(Resolution, 1, 4);
  const Extended step = span / (2 * std::numbers::pi_v<Extended> * Extended(1 << (resolution - 1)));
  r.Step = step * 4 * std::numbers::pi_v<Extended> / 180;
  return r;
}

ParamCurveStats BuildParamCurves(const ParamCurveInput& Input, PaintBox& Box) {
  ParamCurveStats stats;
  BeginSceneBuild();
  RadianMode = 1;
  const ParamCurveTerms terms = PrepareParamCurveTerms(Input);
  if (!Input.Family) {
    CurveTermX = terms.X.value(0);
    CurveTermY = terms.Y.value(0);
    CurveTermZ = terms.Z.value(0);
  }
  const int resolution = std::clamp(int(CurveResolution), 1, 4);
  for (SegmentArray& segs : ParamCurveSegs) segs.clear();
  SegmentArray& segs = ParamCurveSegs[std::size_t(resolution - 1)];

  double R;
  if (Input.Family) {
    R = CurveFamilyRange;
    CoordRange = R;
    ParamCurveRange = R;
  } else {
    // The window has refused a range that is no number before it opened the viewer.
    RangeInput = double(param_curve_detail::NumberOf(Input.RangeText).value_or(0));
    const Extended f = Extended(Input.StretchPosition) / 100;
    R = double(f * RangeInput);
    CubeHalfSize = ParamCurveRange = CoordRange = R;
    const QString r = SceneCaptionNumber(R);
    if (ShowAxes)
      ParamCurveCaption = "3D - Parametric curves   -" + r + " <= X, Y, Z <= " + r + "    1 unit = " +
                          SceneCaptionNumber(2 * Extended(R) / 40);
    else if (FrameMode != 0)
      ParamCurveCaption = "3D - Parametric curves   -" + r + " <= X, Y, Z <= " + r;
    else
      ParamCurveCaption = QStringLiteral("3D - Parametric curves  ");
  }
  // A negative range counts by its size, for the scale and the faces alike.
  CurveScale = CoordRange == 0 ? 2.0 : std::abs(2.0 / CoordRange);
  double L = 2.0;
  if (ShrinkForRotation) {
    CurveScale = CurveScale / std::numbers::sqrt2;
    L = std::numbers::sqrt2;
  }
  const double S = CurveScale;

  const CurveParameterRange k =
      Input.Family ? ParamCurveRangeOf(CurveFamilyFromText, CurveFamilyToText, resolution)
                   : ParamCurveRangeOf(ParamCurveFromText, ParamCurveToText, resolution);
  std::vector<Extended> ks;
  if (k.Valid && k.Step > 0 && std::isfinite(double(k.Step))) {
    // One more step at most than the resolution asks, when rounding leaves k just below the end.
    const std::size_t most = std::size_t(90) << (resolution - 1);
    ks.reserve(most + 3);
    Extended at = k.From;
    while (at < k.To && ks.size() <= most) {
      ks.push_back(at);
      at += k.Step;
    }
    if (!ks.empty()) ks.push_back(at);
  }
  const std::size_t steps = ks.empty() ? 0 : ks.size() - 1;
  segs.assign(steps * std::size_t(terms.X.size()) + 1, TSegment3D{});
  int cursor = 0;
  ClipState clip;
  const auto store = [&](const ClipPoint& a, const ClipPoint& b) {
    segs[std::size_t(cursor++)] = TSegment3D{a.Y * S, a.Z * S, -a.X * S, b.Y * S, b.Z * S, -b.X * S};
  };
  std::vector<Extended> xs(ks.size()), ys(ks.size()), zs(ks.size());
  std::vector<std::uint8_t> ux(ks.size()), uy(ks.size()), uz(ks.size());
  // The middles of the pieces: a piece inside the cube whose middle is undefined or out of the cube, far
  // from its chord, spans a pole (1/(K-0.03) between -0.04 and 0.08 at range 100).
  std::vector<Extended> middles(steps), mx(steps), my(steps), mz(steps);
  std::vector<std::uint8_t> umx(steps), umy(steps), umz(steps);
  for (std::size_t i = 0; i < steps; ++i) middles[i] = (ks[i] + ks[i + 1]) / 2;
  const auto defined = [&](std::size_t i) {
    return !ux[i] && !uy[i] && !uz[i] && std::isfinite(double(xs[i])) && std::isfinite(double(ys[i])) &&
           std::isfinite(double(zs[i]));
  };
  for (qsizetype n = 0; n < terms.X.size() && steps > 0; ++n) {
    ++stats.Curves;
    BracketCountValid = 0;
    EvaluateCurveFormulaMany(terms.X[n], ks, xs, ux);
    EvaluateCurveFormulaMany(terms.Y[n], ks, ys, uy);
    EvaluateCurveFormulaMany(terms.Z[n], ks, zs, uz);
    EvaluateCurveFormulaMany(terms.X[n], middles, mx, umx);
    EvaluateCurveFormulaMany(terms.Y[n], middles, my, umy);
    EvaluateCurveFormulaMany(terms.Z[n], middles, mz, umz);
    const auto bridgesPole = [&](std::size_t i, const ClipPoint& p0, const ClipPoint& p1) {
      if (umx[i] || umy[i] || umz[i]) return true;
      const ClipPoint m{double(mx[i]), double(my[i]), double(mz[i])};
      if (!std::isfinite(m.X) || !std::isfinite(m.Y) || !std::isfinite(m.Z)) return true;
      if (clip_detail::Within(m, S, L)) return false;
      const double dx = p1.X - p0.X, dy = p1.Y - p0.Y, dz = p1.Z - p0.Z;
      const double ox = m.X - (p0.X + p1.X) / 2, oy = m.Y - (p0.Y + p1.Y) / 2, oz = m.Z - (p0.Z + p1.Z) / 2;
      return ox * ox + oy * oy + oz * oz > dx * dx + dy * dy + dz * dz;
    };
    for (std::size_t i = 0; i < steps; ++i) {
      ++stats.Pieces;
      // A piece with an undefined end is not drawn: the curve breaks there.
      if (!defined(i) || !defined(i + 1)) continue;
      const ClipPoint p0{double(xs[i]), double(ys[i]), double(zs[i])};
      const ClipPoint p1{double(xs[i + 1]), double(ys[i + 1]), double(zs[i + 1])};
      if (clip_detail::Within(p0, S, L) && clip_detail::Within(p1, S, L)) {
        if (!bridgesPole(i, p0, p1)) store(p0, p1);
        continue;
      }
      ClipPoint a, b;
      bool cut = false;
      ClipPieceToCube(p0, p1, S, L, R, clip, [&](const ClipPoint& u, const ClipPoint& v) {
        a = u;
        b = v;
        cut = true;
      });
      if (cut && !param_curve_detail::PoleBetween(terms, n, (ks[i] + ks[i + 1]) / 2, p0, p1)) store(a, b);
    }
  }
  SegmentCursor = cursor;
  stats.Segments = cursor;
  segs.resize(std::size_t(cursor) + 1);
  segs.back() = TSegment3D{};
  FinishSceneBuild(segs, High(segs), Box);
  return stats;
}

// ---- The scene row ---------------------------------------------------------------------------------

namespace param_curve_detail {

SegmentArray& CurrentArray() { return ParamCurveSegs[std::size_t(std::clamp(int(CurveResolution), 1, 4) - 1)]; }

ParamCurveInput GatherInput() {
  ParamCurveInput in;
  in.Family = TopicOpen(kFamily);
  const QString& form = in.Family ? kFamily : kSingle;
  in.TermX = Topics().Text(form, QStringLiteral("Ed_X"));
  in.TermY = Topics().Text(form, QStringLiteral("Ed_Y"));
  in.TermZ = Topics().Text(form, QStringLiteral("Ed_z"));
  if (in.Family) {
    in.FamilyFrom = Topics().Text(form, QStringLiteral("Ed_Von_Norm"));
    in.FamilyTo = Topics().Text(form, QStringLiteral("Ed_Bis_Norm"));
    in.FamilyStep = Topics().Text(form, QStringLiteral("Ed_SW"));
  } else {
    in.ParameterMode = SceneTopicChecked(form, QStringLiteral("RadioButton2"));
    in.RangeText = Topics().Text(form, QStringLiteral("Ed_Faktor"));
    in.StretchPosition = PanelBar1Position;
    in.ParameterPosition = PanelBar2Position;
    in.ParameterStep = FamilyParamStep;
    in.ParameterStart = FamilyParamStart;
  }
  return in;
}

void BuildScene(PaintBox& box) {
  const ParamCurveInput in = GatherInput();
  BuildParamCurves(in, box);
  if (!in.Family && Form41) Form41->setWindowTitle(ParamCurveCaption);
}

void DrawScene(Canvas& c) {
  SegmentArray& segs = CurrentArray();
  DrawSceneSegments(c, ObjectColour[1], segs, High(segs));
}

void AddMotionArrays(MotionArrays& arrays) { arrays.Add(CurrentArray()); }

void StartView(bool startView) {
  if (!startView || !TopicOpen(kSingle)) return;
  // The frame grows around the curve, which keeps its size.
  for (int i = 0; i < 19; ++i) {
    ScaleScene(BackWallSegs, High(BackWallSegs), 1.01);
    ScaleScene(CubeFrameSegs, High(CubeFrameSegs), 1.01);
    ScaleScene(AxisSegs, High(AxisSegs), 1.01);
  }
}

QString WithoutEnds(const QString& term) { return term.size() >= 2 ? term.mid(1, term.size() - 2) : QString(); }

LegendStep WriteSingleLegend(LegendWriter& w) {
  if (!TopicOpen(kSingle)) return LegendStep::Continue;
  const TColor colour = ObjectColour[1];
  if (SceneTopicChecked(kSingle, QStringLiteral("RadioButton2"))) {
    w.Aligned({{210, "X = f(K,P) = " + WithoutEnds(CurveTermX), colour},
               {225, "Y = f(K,P) = " + WithoutEnds(CurveTermY), colour},
               {240, "Z = f(K,P) = " + WithoutEnds(CurveTermZ), colour}});
  } else if (SceneTopicChecked(kSingle, QStringLiteral("RadioButton1"))) {
    const auto text = [](const char* control) {
      return LabelText(Topics().Text(kSingle, QString::fromLatin1(control)));
    };
    w.Aligned({{210, "X = f(K) = " + text("Ed_X"), colour},
               {225, "Y = f(K) = " + text("Ed_Y"), colour},
               {240, "Z = f(K) = " + text("Ed_z"), colour}});
  }
  return LegendStep::Continue;
}

LegendStep WriteFamilyLegend(LegendWriter& w) {
  if (!TopicOpen(kFamily)) return LegendStep::Continue;
  const TColor colour = ObjectColour[1];
  const auto text = [](const char* control) { return LabelText(Topics().Text(kFamily, QString::fromLatin1(control))); };
  w.Aligned({{210, "X = f(P,K) = " + text("Ed_X"), colour},
             {225, "Y = f(P,K) = " + text("Ed_Y"), colour},
             {240, "Z = f(P,K) = " + text("Ed_z"), colour}});
  return LegendStep::Continue;
}

}  // namespace param_curve_detail

void InstallParamCurveScene() {
  SceneRow row;
  namespace d = param_curve_detail;
  row.Build = d::BuildScene;
  row.Draw = d::DrawScene;
  row.SurfaceMotion = d::AddMotionArrays;
  row.SurfaceRelative = d::AddMotionArrays;
  row.SurfaceCycle = d::DrawScene;
  row.FirstPicture = d::StartView;
  RegisterSceneRow(d::kParamCurveScene, std::move(row));
  RegisterLegendCheck({13, d::WriteSingleLegend});
  RegisterLegendCheck({14, d::WriteFamilyLegend});
}

}  // namespace kv
