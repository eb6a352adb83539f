#include "graph3d/explicit_surfaces.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/frame_builders.h"
#include "graph3d/grid_step.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

QString SurfaceCaption;

namespace {

constexpr int kExplicitSurfaceScene = 101;

struct MemberRow {
  int N;
  int FirstLength;
  SegmentArray* Segs;
  const char* Caption;  // when neither axes nor frame are shown
  bool SegmentMode;     // builds in segment mode
};

const MemberRow& RowOf(SurfaceMember m) {
  static const MemberRow rows[] = {
      {21, 950, &SurfaceCoarseSegs, "3D-Surfaces in explicit form  ", true},
      {21, 950, &SecondSurfaceCoarseSegs, "3D-Surfaces in explicit form ", true},
      {31, 2000, &SurfaceMediumSegs, "3D-Surfaces in explicit form  ", true},
      {31, 2000, &SecondSurfaceMediumSegs, "3D-Surfaces in explicit form  ", true},
      {41, 3450, &SurfaceFineSegs, "3D-Surfaces in explicit form  ", false},
  };
  return rows[int(m)];
}

// The number a general text stands for when it goes into a formula; a text with "E-" goes in as 0.
Extended RowValueAsEntered(Extended u) {
  QString text = ShortText(u, 15);
  if (text.contains(QStringLiteral("E-"))) return 0;
  text.replace(DecimalSeparatorChar(), u'.');
  const QByteArray bytes = text.toLatin1();
  char* end = nullptr;
  const long double v = std::strtold(bytes.constData(), &end);
  return (end && *end == '\0') ? Extended(v) : u;
}

// The term with its stand-alone X written as K, so that the row value goes in as the parameter.
QString WithRowParameter(const QString& term) {
  QString current = term;
  for (;;) {
    const QString next = SubstituteVariableOnce(QStringLiteral("X"), current, QStringLiteral("K"));
    if (next == current) return current;
    current = next;
  }
}

// A grid node or cut point in scene units: row value, column value and height, each times PointScale.
struct Node {
  double u, v, h;
};

class SegmentWriter {
 public:
  // `records` has room for every segment of the grid and the spare record; writing starts at `cursor`.
  SegmentWriter(TSegment3D* records, int cursor, bool segmentMode, double bound, double bottom, double top)
      : records_(records), cursor_(cursor), segmentMode_(segmentMode), l_(bound), bottom_(bottom), top_(top) {}
  int Cursor() const { return cursor_; }

  // The segment from p to q, unless the surface between them, at `middle` (its height there, NaN where
  // undefined), spans a pole or a gap: undefined there, or beyond both ends where it or an end leaves the
  // slab (1/X between two grid lines; 1/(X-0.24), whose piece would climb to the top where f falls).
  inline void Write(const Node& p, const Node& q, double middle) {
    if (!std::isfinite(middle)) return;
    const bool beyond = middle > std::max(p.h, q.h) || middle < std::min(p.h, q.h);
    if (beyond && !(InSlab(p.h) && InSlab(q.h) && InSlab(middle))) return;
    Write(p, q);
  }

  inline void Write(const Node& p, const Node& q) {
    const double hp = p.h, hq = q.h;
    if (InSlab(hp) && InSlab(hq)) {
      Add(p, q);
      return;
    }
    const bool pInside = Inside(hp), qInside = Inside(hq);
    if (!pInside && !qInside) return;
    const Node& in = pInside ? p : q;
    const double hout = pInside ? hq : hp;
    double bound;
    bool atTop;
    if (hout > top_) {
      bound = top_;
      atTop = true;
    } else if (hout < bottom_) {
      bound = bottom_;
      atTop = false;
    } else {
      return;
    }
    const double lambda = (bound - hp) / (hq - hp);
    const Node t{p.u + lambda * (q.u - p.u), p.v + lambda * (q.v - p.v), p.h + lambda * (q.h - p.h)};
    if (!segmentMode_) {
      const Node& check = atTop ? p : in;
      if (Beyond(t) || Beyond(check)) return;
    }
    Add(t, in);
  }

 private:
  bool InSlab(double h) const { return h >= bottom_ && h <= top_; }
  bool Inside(double h) const { return h > bottom_ && h < top_; }
  bool Beyond(const Node& n) const { return std::abs(n.u) > l_ || std::abs(n.v) > l_; }
  // As AddSegment: the record at the cursor, which then moves on.
  void Add(const Node& a, const Node& b) { records_[cursor_++] = TSegment3D{a.u, a.h, a.v, b.u, b.h, b.v}; }

  TSegment3D* records_;
  int cursor_;
  bool segmentMode_;
  double l_, bottom_, top_;
};

}  // namespace

int SurfaceGridIntervals(SurfaceMember Member) { return RowOf(Member).N; }
int SurfaceFirstLength(SurfaceMember Member) { return RowOf(Member).FirstLength; }
SegmentArray& SurfaceArray(SurfaceMember Member) { return *RowOf(Member).Segs; }

QString PrepareSurfaceTerm(const QString& Formula, bool ParameterMode, int ParameterPosition) {
  QString term = Formula.trimmed();
  if (!ParameterMode) return term;
  term = u'(' + term + u')';
  term = SubstituteAllTwoLetter(QStringLiteral("PI"), term, ShortText(std::numbers::pi_v<Extended>, 15));
  Extended p = Extended(ParameterPosition) * FamilyParamStep + FamilyParamStart;
  if (ShortText(p, 15).contains(u'E')) p = 0;
  const QString value = u'(' + FormatResultNumber(true, p) + u')';
  QString result;
  result.reserve(term.size());
  for (const QChar c : term) {
    if (c == u'P')
      result += value;
    else
      result += c;
  }
  return result;
}

namespace {

// The grid's heights and the chords' halfway heights of one build.
struct GridBuffers {
  std::vector<Extended> heights, u, rowK, midK, midX, midHeights;
  std::vector<double> h, middle;
  std::vector<std::uint8_t> undef, checked, midUndef;
  std::vector<std::size_t> midChord;
};

}  // namespace

void BuildSurfaceGrid(int N, int FirstLength, const QString& Caption, const ExplicitSurfaceInput& Input,
                      SegmentArray& Segs, PaintBox& Box) {
  BeginSceneBuild();
  CubeHalfSize = SurfaceRange;
  const bool segmentMode = Input.SegmentMode;
  if (!segmentMode) {
    // The window has refused a range that is no number before it opened the viewer.
    RangeInput = NumberFromText(StripBlanks(Input.RangeText)).value_or(0.0);
    const Extended t = Extended(Input.StretchPosition) / 100;
    CubeHalfSize = SurfaceRange = CoordRange = double(t * RangeInput);
  }
  const Extended r = CoordRange;
  if (ShowAxes)
    SurfaceCaption = "3D-Surfaces in explicit form   -" + SceneCaptionNumber(r, false) + " <= X, Y, Z <= " +
                     SceneCaptionNumber(r, false) + "    1 unit = " + SceneCaptionNumber(2 * r / 40, false);
  else if (FrameMode != 0)
    SurfaceCaption = "3D-Surfaces in explicit form  -" + SceneCaptionNumber(r, false) + " <= X, Y, Z <= " +
                     SceneCaptionNumber(r, false);
  else
    SurfaceCaption = Caption;

  // The array gets its first length once; every record below the cursor is written whole, and the
  // spare record behind them is zeroed at the end.
  const std::size_t room = std::size_t(std::max(FirstLength, N > 0 ? 2 * N * (N + 1) + 1 : 1));
  if (Segs.size() < room) Segs.resize(room);
  BoxToZ = SegmentToZ;
  BoxFromZ = SegmentFromZ;
  ApplyScaleRules();
  const double bound = ShrinkForRotation ? std::numbers::sqrt2 : 2.0;
  RadianMode = 1;
  BoxFromY = SegmentFromY;
  BoxToY = SegmentToY;
  BoxFromX = SegmentFromX;
  BoxToX = SegmentToX;

  const QString prepared = PrepareSurfaceTerm(Input.Formula, Input.ParameterMode, Input.ParameterPosition);
  SurfaceFunctionTerm = prepared;
  // A range of 0 has no grid: only the spare record is left.
  const bool empty = CubeHalfSize == 0 || (!segmentMode && SurfaceRange == 0);
  if (N > 0 && !empty) {
    Extended u0, u1, v0, v1;
    double bottom, top;
    if (segmentMode) {
      u0 = SegmentFromY;
      u1 = SegmentToY;
      v0 = SegmentFromX;
      v1 = SegmentToX;
      bottom = bound * SegmentFromZ / CubeHalfSize;
      top = bound * SegmentToZ / CubeHalfSize;
    } else {
      u0 = v0 = -Extended(SurfaceRange);
      u1 = v1 = SurfaceRange;
      bottom = -bound;
      top = bound;
    }
    const Extended du = WidenedGridStep(u1 - u0, N), dv = WidenedGridStep(v1 - v0, N);
    std::vector<Extended> v(std::size_t(N) + 1);
    v[0] = v0;
    for (int j = 1; j <= N; ++j) v[std::size_t(j)] = v[std::size_t(j) - 1] + dv;
    const QString term = WithRowParameter(prepared);
    const Extended k = PointScale;
    const double kd = PointScale;
    const std::size_t n = v.size();
    std::vector<double> vs(n);
    for (std::size_t j = 0; j < n; ++j) vs[j] = double(v[j] * k);
    const std::size_t rows = std::size_t(N) + 1;
    // Every row of heights, scaled as the records store them. The buffers stay between builds: fresh
    // pages for them cost as much as the grid's evaluation.
    static thread_local GridBuffers buffers;
    GridBuffers& g = buffers;
    g.heights.resize(n);
    g.u.resize(rows);
    g.rowK.resize(rows);
    g.h.resize(rows * n);
    g.undef.resize(rows * n);
    std::vector<Extended>& heights = g.heights;
    std::vector<Extended>& u = g.u;
    std::vector<Extended>& rowK = g.rowK;
    std::vector<double>& h = g.h;
    std::vector<std::uint8_t>& undef = g.undef;
    u[0] = u0;
    for (std::size_t i = 0; i < rows; ++i) {
      if (i > 0) u[i] = u[i - 1] + du;
      rowK[i] = RowValueAsEntered(u[i]);
      EvaluateFormulaMany(term, rowK[i], v, heights, std::span(undef).subspan(i * n, n));
      for (std::size_t j = 0; j < n; ++j) h[i * n + j] = double(heights[j]) * kd;
    }
    const auto at = [&](std::size_t i, std::size_t j) { return h[i * n + j]; };
    const auto bad = [&](std::size_t i, std::size_t j) { return undef[i * n + j] != 0; };
    // A pole or a gap between two grid points shows in the heights around them: a chord between
    // heights that rise (or fall) before, along and after it crosses none. Only the other chords have
    // the surface's height halfway along them evaluated (all in one pass), which decides (see
    // SegmentWriter::Write). Chord c of node (i, j): c = 0 across to (i, j + 1), c = 1 along to (i + 1, j).
    const auto monotone = [](double h0, double h1, double h2, double h3) {
      const double d0 = h1 - h0, d1 = h2 - h1, d2 = h3 - h2;
      return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
    };
    std::vector<Extended>& midK = g.midK;
    std::vector<Extended>& midX = g.midX;
    std::vector<std::size_t>& midChord = g.midChord;
    midK.clear();
    midX.clear();
    midChord.clear();
    for (std::size_t i = 0; i < rows; ++i) {
      // The halfway rows need no decimal of their own: their heights only decide whether a chord is drawn.
      const Extended alongK = u[i] + du / 2;
      for (std::size_t j = 0; j < n; ++j) {
        if (bad(i, j)) continue;
        if (j + 1 < n && !bad(i, j + 1)) {
          const bool inner = j >= 1 && j + 2 < n && !bad(i, j - 1) && !bad(i, j + 2);
          if (!inner || !monotone(at(i, j - 1), at(i, j), at(i, j + 1), at(i, j + 2))) {
            midK.push_back(rowK[i]);
            midX.push_back(v[j] + dv / 2);
            midChord.push_back((i * n + j) * 2);
          }
        }
        if (i + 1 < rows && !bad(i + 1, j)) {
          const bool inner = i >= 1 && i + 2 < rows && !bad(i - 1, j) && !bad(i + 2, j);
          if (!inner || !monotone(at(i - 1, j), at(i, j), at(i + 1, j), at(i + 2, j))) {
            midK.push_back(alongK);
            midX.push_back(v[j]);
            midChord.push_back((i * n + j) * 2 + 1);
          }
        }
      }
    }
    // The halfway heights by chord (NaN where undefined); `checked` marks the chords that have one.
    std::vector<double>& middle = g.middle;
    std::vector<std::uint8_t>& checked = g.checked;
    middle.resize(rows * n * 2);
    checked.assign(rows * n * 2, 0);
    if (!midK.empty()) {
      std::vector<Extended>& midHeights = g.midHeights;
      std::vector<std::uint8_t>& midUndef = g.midUndef;
      midHeights.resize(midK.size());
      midUndef.resize(midK.size());
      EvaluateFormulaManyAt(term, midK, midX, midHeights, midUndef);
      for (std::size_t c = 0; c < midK.size(); ++c) {
        middle[midChord[c]] = midUndef[c] ? NAN : double(midHeights[c]) * kd;
        checked[midChord[c]] = 1;
      }
    }
    SegmentWriter writer(Segs.data(), SegmentCursor, segmentMode, bound, bottom, top);
    for (std::size_t i = 0; i < rows; ++i) {
      const double us = double(u[i] * k), nexts = double((u[i] + du) * k);
      for (std::size_t j = 0; j < n; ++j) {
        if (bad(i, j)) continue;
        const Node a{us, vs[j], at(i, j)};
        const std::size_t chord = (i * n + j) * 2;
        if (j + 1 < n && !bad(i, j + 1)) {
          const Node b{us, vs[j + 1], at(i, j + 1)};
          if (checked[chord]) writer.Write(a, b, middle[chord]);
          else writer.Write(a, b);
        }
        if (i + 1 < rows && !bad(i + 1, j)) {
          const Node b{nexts, vs[j], at(i + 1, j)};
          if (checked[chord + 1]) writer.Write(a, b, middle[chord + 1]);
          else writer.Write(a, b);
        }
      }
    }
    SegmentCursor = writer.Cursor();
  }
  Segs.resize(std::size_t(SegmentCursor) + 1);
  Segs.back() = TSegment3D{};
  FinishSceneBuild(Segs, High(Segs), Box);
}

void BuildSurface(SurfaceMember Member, const ExplicitSurfaceInput& Input, PaintBox& Box) {
  const MemberRow& row = RowOf(Member);
  if (!row.SegmentMode && Input.SegmentMode) {
    // The fine grid has no segment mode: it writes no record.
    BeginSceneBuild();
    SizeSceneArray(*row.Segs, 1);
    FinishSceneBuild(*row.Segs, High(*row.Segs), Box);
    return;
  }
  BuildSurfaceGrid(row.N, row.FirstLength, QString::fromLatin1(row.Caption), Input, *row.Segs, Box);
}

void BuildSurfaceBox(PaintBox& Box) {
  BeginSceneBuild();
  SizeSceneArray(SurfaceBoxSegs, 17);
  const double k = PointScale;
  const double a = BoxFromY * k, b = BoxToY * k, lo = BoxFromZ * k, hi = BoxToZ * k, c = BoxFromX * k,
               d = BoxToX * k;
  const double edges[12][6] = {
      {a, hi, c, b, hi, c}, {a, hi, c, a, hi, d}, {a, hi, c, a, lo, c}, {a, lo, c, a, lo, d},
      {a, lo, c, b, lo, c}, {b, hi, c, b, lo, c}, {b, hi, c, b, hi, d}, {b, lo, c, b, lo, d},
      {b, hi, d, b, lo, d}, {b, hi, d, a, hi, d}, {b, lo, d, a, lo, d}, {a, lo, d, a, hi, d},
  };
  for (const auto& e : edges) AddSegment(SurfaceBoxSegs, e[0], e[1], e[2], e[3], e[4], e[5]);
  SurfaceBoxSegs.resize(17);
  FinishSceneBuild(SurfaceBoxSegs, High(SurfaceBoxSegs), Box);
}

// ---- The scene row ---------------------------------------------------------------------------------

namespace {

const QString kForm = kExplicitSurfaceWindow.ObjectName();

bool Checked(const char* control) { return SceneTopicChecked(kForm, QString::fromLatin1(control)); }

ExplicitSurfaceInput GatherInput(bool second) {
  ExplicitSurfaceInput in;
  in.Formula = Topics().Text(kForm, second ? QStringLiteral("Ed_Formel2") : QStringLiteral("Ed_Formel"));
  in.RangeText = Topics().Text(kForm, QStringLiteral("Ed_1"));
  in.SegmentMode = Checked("Chb_2");
  in.ParameterMode = Checked("RadioButton2");
  in.StretchPosition = PanelBar1Position;
  in.ParameterPosition = PanelBar2Position;
  return in;
}

bool BoxShown() { return (Checked("Chb_1") || Checked("Chb_2")) && Checked("Chb_Seg"); }

SegmentArray& FirstArray() {
  switch (SurfaceResolution) {
    case 1: return SurfaceCoarseSegs;
    case 3: return SurfaceFineSegs;
    default: return SurfaceMediumSegs;
  }
}

// The arrays of the picture in drawing order, with their colours.
template <class Visit>
void VisitSurfaceArrays(Visit visit) {
  if (SurfaceResolution == 3) {
    visit(SurfaceFineSegs, ObjectColour[1]);
    return;
  }
  const bool coarse = SurfaceResolution == 1;
  if (TwoSurfaces) visit(coarse ? SecondSurfaceCoarseSegs : SecondSurfaceMediumSegs, ObjectColour[2]);
  visit(coarse ? SurfaceCoarseSegs : SurfaceMediumSegs, ObjectColour[1]);
  if (BoxShown()) visit(SurfaceBoxSegs, TColor(16777215));
}

void BuildScene(PaintBox& box) {
  if (SurfaceResolution == 3) {
    BuildSurface(SurfaceMember::Fine, GatherInput(false), box);
  } else {
    const bool coarse = SurfaceResolution == 1;
    if (TwoSurfaces)
      BuildSurface(coarse ? SurfaceMember::SecondCoarse : SurfaceMember::SecondMedium, GatherInput(true), box);
    BuildSurface(coarse ? SurfaceMember::Coarse : SurfaceMember::Medium, GatherInput(false), box);
    if (BoxShown()) BuildSurfaceBox(box);
  }
  if (Form41) Form41->setWindowTitle(SurfaceCaption);
}

void DrawScene(Canvas& c) {
  VisitSurfaceArrays([&c](SegmentArray& segs, TColor colour) { DrawSceneSegments(c, colour, segs, High(segs)); });
}

void AddMotionArrays(MotionArrays& arrays) {
  VisitSurfaceArrays([&arrays](SegmentArray& segs, TColor) { arrays.Add(segs); });
}

void StartView(bool startView) {
  if (!startView || !TopicOpen(kForm)) return;
  SegmentArray& surface = FirstArray();
  for (int i = 0; i < 14; ++i) {
    ScaleScene(BackWallSegs, High(BackWallSegs), 1.01);
    ScaleScene(CubeFrameSegs, High(CubeFrameSegs), 1.01);
    ScaleScene(AxisSegs, High(AxisSegs), 1.01);
    ScaleScene(surface, High(surface), 1.01);
  }
  for (int i = 0; i < 11; ++i) RotateScene(surface, High(surface), 0, 1, 0);
  for (int i = 0; i < 11; ++i) RotateScene(surface, High(surface), 0, 0, -1);
}

LegendStep WriteLegend(LegendWriter& w) {
  if (!TopicOpen(kForm)) return LegendStep::Continue;
  const auto text = [](const char* control) { return LabelText(Topics().Text(kForm, QString::fromLatin1(control))); };
  if (TwoSurfaces) {
    w.Aligned({{210, "Z1 = f(X,Y) = " + text("Ed_Formel"), ObjectColour[1]},
               {230, "Z2 = f(X,Y) = " + text("Ed_Formel2"), ObjectColour[2]}});
  } else if (Checked("RadioButton2")) {
    const QString term = SurfaceFunctionTerm.size() >= 2 ? SurfaceFunctionTerm.mid(1, SurfaceFunctionTerm.size() - 2)
                                                         : QString();
    w.Centred(220, "Z = f(P,X,Y) = " + term.trimmed(), ObjectColour[1]);
  } else {
    w.Centred(220, "Z = f(X,Y) = " + text("Ed_Formel"), ObjectColour[1]);
  }
  return LegendStep::Continue;
}

}  // namespace

void InstallExplicitSurfaceScene() {
  SceneRow row;
  row.AlwaysBuild = true;
  row.Build = BuildScene;
  row.Draw = DrawScene;
  row.SurfaceMotion = AddMotionArrays;
  row.SurfaceRelative = AddMotionArrays;
  row.SurfaceCycle = DrawScene;
  row.FirstPicture = StartView;
  RegisterSceneRow(kExplicitSurfaceScene, std::move(row));
  RegisterLegendCheck({9, WriteLegend});
}

}  // namespace kv
