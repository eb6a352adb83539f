#include "graph3d/implicit_lattice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/frame_builders.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

bool ImplicitRegionEmpty = false;

namespace implicit_detail {

// A row value that is the residue of adding the step up to 0 (a text with "E-" far below the step).
bool RowResidue(Extended x, Extended step) {
  return std::fabs(x) < 1e-6L * step && ShortText(x, 15).contains(QStringLiteral("E-"));
}

// The number a row value stands for once written into the term: its general text read back, and 0 for
// a residue near 0; a small row of a small range keeps its value.
Extended LatticeRowValue(Extended x, Extended step) {
  if (RowResidue(x, step)) return 0;
  QString text = ShortText(x, 15);
  if (text.contains(u'E')) return x;
  text.replace(DecimalSeparatorChar(), u'.');
  const QByteArray bytes = text.toLatin1();
  char* end = nullptr;
  const long double v = std::strtold(bytes.constData(), &end);
  return (end && *end == '\0') ? Extended(v) : x;
}

// The term with every stand-alone X written as K; an X that does not stand alone stays as it is.
QString WithLatticeRowParameter(const QString& term) {
  QString current = term;
  for (;;) {
    const QString next = SubstituteVariableOnce(QStringLiteral("X"), current, QStringLiteral("K"));
    if (next == current) return current;
    current = next;
  }
}

// The frame around a build: range and scale rules before, the zero records and the scale after.
struct LatticeFrame {
  int n = 0;
  Extended start = 0, step = 0;
  SegmentArray* segs = nullptr;
  bool oneSided = false;

  // `clearTail`: an array of the right length is kept and only the records after the last edge are
  // cleared when the build finishes; otherwise the array is cleared whole first.
  explicit LatticeFrame(bool clearTail = false) : clearTail_(clearTail) {
    BeginSceneBuild();
    const ImplicitLatticeSize size = ImplicitLatticeSizeOf(ImplicitResolution);
    n = size.Steps;
    oneSided = ImplicitOneSided != 0;
    segs = &ImplicitLatticeArray();
    const int length = oneSided ? size.OneSidedLength : size.BothLength;
    if (!clearTail_ || segs->size() != std::size_t(length)) SizeSceneArray(*segs, length);
    const Extended r = std::fabs(Extended(ImplicitRange));
    CubeHalfSize = double(r);
    ApplyScaleRules();
    RadianMode = 1;
    start = -r;
    // The last node lies a little beyond the range: n thousandths, at most 5 % of a small square's side.
    const Extended side = 2 * r;
    step = side / n + (side > 0 ? std::min(0.001L, 0.05L * side / n) : 0.001L);
  }
  void Finish(PaintBox& box) {
    if (clearTail_ && SegmentCursor >= 0 && std::size_t(SegmentCursor) < segs->size())
      std::fill(segs->begin() + SegmentCursor, segs->end(), TSegment3D{});
    FinishSceneBuild(*segs, High(*segs), box);
  }

 private:
  bool clearTail_;
};

// Whether each node of a row lies in the region: defined and f >= 0; true when one does.
bool MarkInside(const std::vector<Extended>& v, const std::vector<std::uint8_t>& undefined, std::vector<std::uint8_t>& inside) {
  std::uint8_t any = 0;
  for (std::size_t j = 0; j < v.size(); ++j) {
    inside[j] = !undefined[j] && v[j] >= 0;
    any |= inside[j];
  }
  return any != 0;
}

// The edges of one row from the region marks of the row at x and of the next row, written as whole
// records; `yk` holds the column values already scaled.
void AddRowEdgesMarked(LatticeFrame& f, const std::vector<double>& yk, double xk, double xNextk,
                       const std::vector<std::uint8_t>& insideHere, const std::vector<std::uint8_t>& insideNext,
                       bool hasNext) {
  SegmentArray& segs = *f.segs;
  if (SegmentCursor < 0) return;
  std::size_t cursor = std::size_t(SegmentCursor);
  const auto put = [&segs, &cursor](double x1, double z1, double x2, double z2) {
    if (cursor + 1 >= segs.size()) segs.resize(cursor + 2);
    TSegment3D& s = segs[cursor++];
    s = TSegment3D{};
    s.X1 = x1, s.Z1 = z1, s.X2 = x2, s.Z2 = z2;
  };
  const std::size_t count = yk.size();
  const bool across = !f.oneSided && hasNext;
  for (std::size_t j = 0; j < count; ++j) {
    if (!insideHere[j]) continue;
    if (j + 1 < count && insideHere[j + 1]) put(xk, yk[j], xk, yk[j + 1]);
    if (across && insideNext[j]) put(xk, yk[j], xNextk, yk[j]);
  }
  SegmentCursor = int(cursor);
}

// Adds the edges of one row of nodes: `here` and `undefHere` hold f along the row at x, `next` and
// `undefNext` along the row at x + step (only read when `hasNext`).
void AddRowEdges(LatticeFrame& f, const std::vector<double>& ys, double x, double xNext,
                 const std::vector<Extended>& here, const std::vector<std::uint8_t>& undefHere,
                 const std::vector<Extended>& next, const std::vector<std::uint8_t>& undefNext, bool hasNext) {
  const double k = PointScale;
  SegmentArray& segs = *f.segs;
  const std::size_t count = ys.size();
  for (std::size_t j = 0; j < count; ++j) {
    if (undefHere[j] || here[j] < 0) continue;
    if (j + 1 < count && !undefHere[j + 1] && here[j + 1] >= 0)
      AddSegment(segs, x * k, 0, ys[j] * k, x * k, 0, ys[j + 1] * k);
    if (!f.oneSided && hasNext && !undefNext[j] && next[j] >= 0)
      AddSegment(segs, x * k, 0, ys[j] * k, xNext * k, 0, ys[j] * k);
  }
}

std::vector<Extended> ColumnValues(const LatticeFrame& f) {
  std::vector<Extended> y(std::size_t(f.n) + 1);
  y[0] = f.start;
  for (std::size_t j = 1; j < y.size(); ++j) y[j] = y[j - 1] + f.step;
  return y;
}

std::vector<double> AsDoubles(const std::vector<Extended>& v) { return std::vector<double>(v.begin(), v.end()); }

}  // namespace implicit_detail

using namespace implicit_detail;

ImplicitLatticeSize ImplicitLatticeSizeOf(int Resolution) {
  switch (Resolution) {
    case 2: return {61, 3800, 7600};
    case 3: return {81, 6700, 13300};
    case 4: return {101, 10445, 20845};
    default: return {41, 1850, 3450};
  }
}

SegmentArray& ImplicitLatticeArray() {
  const std::size_t slot = std::size_t(std::clamp(int(ImplicitResolution), 1, 4) - 1);
  return ImplicitOneSided ? ImplicitOneSidedSegs[slot] : ImplicitSurfaceSegs[slot];
}

void BuildImplicitSurface(PaintBox& Box) {
  LatticeFrame f(true);
  const QString term = WithLatticeRowParameter(ImplicitFunctionTerm.trimmed());
  const std::vector<Extended> y = ColumnValues(f);
  const double k = PointScale;
  std::vector<double> yk(y.size());
  for (std::size_t j = 0; j < y.size(); ++j) yk[j] = double(y[j]) * k;
  const std::size_t count = y.size();
  std::vector<Extended> values(count);
  std::vector<std::uint8_t> undefined(count), insideHere(count), insideNext(count);
  Extended x = f.start;
  EvaluateFormulaMany(term, LatticeRowValue(x, f.step), y, values, undefined);
  bool any = MarkInside(values, undefined, insideHere);
  for (int i = 0; i <= f.n; ++i) {
    const Extended xNext = x + f.step;
    const bool hasNext = i < f.n;
    if (hasNext) {
      EvaluateFormulaMany(term, LatticeRowValue(xNext, f.step), y, values, undefined);
      any = MarkInside(values, undefined, insideNext) || any;
    }
    AddRowEdgesMarked(f, yk, double(x) * k, double(xNext) * k, insideHere, insideNext, hasNext);
    std::swap(insideHere, insideNext);
    x = xNext;
  }
  ImplicitRegionEmpty = !any;
  f.Finish(Box);
}

void BuildImplicitSurfaceNaive(PaintBox& Box) {
  LatticeFrame f;
  const QString formula = ImplicitFunctionTerm.trimmed();
  const auto rowTerm = [&formula, &f](Extended x) {
    QString text = ShortText(x, 15);
    if (RowResidue(x, f.step)) text = QStringLiteral("0");
    else if (text.contains(u'E')) text = FixedText(x, 20);
    QString current = formula;
    for (;;) {
      const QString next = SubstituteVariableOnce(QStringLiteral("X"), current, text);
      if (next == current) return current;
      current = next;
    }
  };
  const std::vector<Extended> y = ColumnValues(f);
  const std::vector<double> ys = AsDoubles(y);
  const std::size_t count = y.size();
  std::vector<Extended> here(count), next(count);
  std::vector<std::uint8_t> undefHere(count), undefNext(count);
  bool any = false;
  const auto evaluateRow = [&](const QString& t, std::vector<Extended>& v, std::vector<std::uint8_t>& u) {
    for (std::size_t j = 0; j < count; ++j) {
      FormulaError = false;
      v[j] = EvaluateFormula(t, 0, y[j]);
      u[j] = FormulaError ? 1 : 0;
      any = any || (!u[j] && v[j] >= 0);
    }
  };
  Extended x = f.start;
  evaluateRow(rowTerm(x), here, undefHere);
  for (int i = 0; i <= f.n; ++i) {
    const Extended xNext = x + f.step;
    const bool hasNext = i < f.n;
    if (hasNext) evaluateRow(rowTerm(xNext), next, undefNext);
    AddRowEdges(f, ys, double(x), double(xNext), here, undefHere, next, undefNext, hasNext);
    std::swap(here, next);
    std::swap(undefHere, undefNext);
    x = xNext;
  }
  ImplicitRegionEmpty = !any;
  f.Finish(Box);
}

// ---- The scene row ---------------------------------------------------------------------------------

namespace implicit_scene_detail {

const QString kImplicitForm = kImplicitFunctionWindow.ObjectName();

void DrawImplicitLattice(Canvas& c) {
  SegmentArray& segs = ImplicitLatticeArray();
  DrawSceneSegments(c, ObjectColour[1], segs, High(segs));
}

void AddLatticeMotion(MotionArrays& arrays) { arrays.Add(ImplicitLatticeArray()); }

// The first picture tilts the lattice with its frame and axes towards the viewer.
void TiltFirstPicture(bool) {
  SegmentArray& segs = ImplicitLatticeArray();
  for (int i = 0; i < 11; ++i) {
    RotateScene(segs, High(segs), -1, 0, 0);
    if (FrameMode == 1 || FrameMode == 3) RotateScene(BackWallSegs, High(BackWallSegs), -1, 0, 0);
    if (FrameMode == 2) RotateScene(CubeFrameSegs, High(CubeFrameSegs), -1, 0, 0);
    RotateScene(AxisSegs, High(AxisSegs), -1, 0, 0);
  }
}

LegendStep WriteImplicitLegend(LegendWriter& w) {
  if (!TopicOpen(kImplicitForm)) return LegendStep::Continue;
  w.Centred(220, "Z >= 0 = f(X,Y) = " + LabelText(Topics().Text(kImplicitForm, QStringLiteral("Ed_Formel"))), ObjectColour[1]);
  return LegendStep::Continue;
}

// Over an empty cube the picture says why it is empty, below the legend line and clear of the axes.
void WriteEmptyRegionCaption(Canvas& c) {
  if (!ImplicitRegionEmpty) return;
  c.Brush.Style = GdiBrushStyle::Clear;
  c.TransparentText = true;
  SetFontPoints(c.Font, 10);
  c.Font.setBold(true);
  LegendWriter w(c);
  w.Centred(240, QString::fromLatin1(kImplicitNowhereText), ObjectColour[1]);
}

}  // namespace implicit_scene_detail

void InstallImplicitFunctionScene() {
  using namespace implicit_scene_detail;
  SceneRow row;
  row.OwnFrame = true;
  row.Build = BuildImplicitSurface;
  row.Draw = DrawImplicitLattice;
  row.FirstPicture = TiltFirstPicture;
  row.SurfaceMotion = AddLatticeMotion;
  row.SurfaceRelative = AddLatticeMotion;
  row.GeneralMotion = AddLatticeMotion;
  row.GeneralRelative = AddLatticeMotion;
  row.SurfaceCycle = DrawImplicitLattice;
  row.GeneralCycle = DrawImplicitLattice;
  RegisterSceneRow(kImplicitFunctionScene, std::move(row));
  RegisterLegendCheck({12, WriteImplicitLegend});
  RegisterSceneCaption(kImplicitFunctionScene, WriteEmptyRegionCaption);
}

}  // namespace kv
