#include "graph3d/solids_of_revolution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/frame_builders.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_picture_window.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

const QString kIntegralForm = kIntegrals3dWindow.ObjectName();

std::optional<double> FieldNumber(const char* control) {
  return NumberFromText(StripBlanks(Topics().Text(kIntegralForm, QString::fromLatin1(control))));
}

bool IntegralBoxChecked(const char* control) { return Topics().Checked(kIntegralForm, QString::fromLatin1(control)); }

// The length of the explicit interval by the rules in their order, a later one overriding an earlier:
// xe - xs for every interval with xs <= xe.
Extended IntervalLength(Extended xs, Extended xe) {
  Extended length = 0;
  if (xs <= 0 && xe <= 0) length = std::fabs(xs - xe);
  if (xs <= 0 && xe >= 0) length = std::fabs(xs) + xe;
  if (xs >= 0 && xe >= 0) length = xe - xs;
  if (xs > 0 && xe < 0) length = 0;
  return length;
}

// One term at a node; `undefined` is set when the evaluator reports the node undefined.
Extended Evaluate(const QString& term, Extended x, bool& undefined) {
  const Extended value = EvaluateFormula(term, 0, x);
  if (FormulaError) undefined = true;
  return value;
}

// The rings of one build: each ring sweeps 24 angles; the meridians join it to the ring before.
class RingWriter {
 public:
  RingWriter(SegmentArray& segs, bool aboutY, Extended radialBound, Extended axialBound, Extended axialLow,
             Extended axialHigh)
      : segs_(segs),
        aboutY_(aboutY),
        radialBound_(radialBound),
        axialBound_(axialBound),
        axialLow_(axialLow),
        axialHigh_(axialHigh),
        scale_(CurveScale),
        scaleY_(CurveScaleY) {}

  // `axial` is x about the x-axis, the height about the y-axis.
  void Ring(Extended axial, Extended r, bool undefined) {
    previousUndefined_ = undefined_;
    undefined_ = undefined;
    ++ring_;
    const Extended pi = std::numbers::pi_v<Extended>;
    const Extended step = pi / 12;
    for (int j = 0; j < 24; ++j) {
      const Extended phi = -pi + j * step;
      const Extended s1 = std::sin(phi) * r, c1 = std::cos(phi) * r;
      const Extended s2 = std::sin(phi + step) * r, c2 = std::cos(phi + step) * r;
      if (!undefined_ && !Inside(s1, c1, s2, c2, axial)) undefined_ = true;
      const std::size_t k = std::size_t(j);
      if (ring_ >= 2) {
        if (undefined_ || previousUndefined_)
          Zero();
        else
          Line(previousSin_[k], previousCos_[k], previousAxial_[k], s1, c1, axial);
      }
      previousSin_[k] = s1;
      previousCos_[k] = c1;
      previousAxial_[k] = axial;
      if (undefined_)
        Zero();
      else
        Line(s1, c1, axial, s2, c2, axial);
    }
  }

 private:
  bool Inside(Extended s1, Extended c1, Extended s2, Extended c2, Extended axial) const {
    const auto within = [](Extended v, Extended low, Extended high) { return v >= low && v <= high; };
    for (Extended v : {s1, s2, c1, c2})
      if (!within(v, -radialBound_, radialBound_)) return false;
    if (aboutY_) return within(axial, -axialBound_, axialBound_);
    return within(axial, axialLow_, axialHigh_);
  }
  Point3D Scene(Extended s, Extended c, Extended axial) const {
    if (aboutY_) return {double(c * scale_), double(axial * scaleY_), double(s * scale_)};
    return {double(axial * scaleY_), double(s * scale_), double(c * scale_)};
  }
  void Line(Extended s1, Extended c1, Extended a1, Extended s2, Extended c2, Extended a2) {
    const Point3D p = Scene(s1, c1, a1), q = Scene(s2, c2, a2);
    AddSegment(segs_, p.X, p.Y, p.Z, q.X, q.Y, q.Z);
  }
  void Zero() { AddSegment(segs_, 0, 0, 0, 0, 0, 0); }

  SegmentArray& segs_;
  const bool aboutY_;
  const Extended radialBound_, axialBound_, axialLow_, axialHigh_;
  const Extended scale_, scaleY_;
  int ring_ = 0;
  bool undefined_ = false, previousUndefined_ = false;
  std::array<Extended, 24> previousSin_{}, previousCos_{}, previousAxial_{};
};

}  // namespace

RotationSolidInput RotationSolidInputNow() {
  RotationSolidInput in;
  in.Form = IntegralFunctionForm >= 1 && IntegralFunctionForm <= 3 ? IntegralFunctionForm : 1;
  in.Resolution = IntegralResolution;
  in.AboutY = IntegralBoxChecked("Rb_Y");
  in.First = IntegralBoxChecked("Rb_1");
  in.Second = IntegralBoxChecked("Rb_2");
  in.Both = IntegralBoxChecked("Rb_3");
  in.Interval = IntegralBoxChecked("Chb_Intervall");
  in.Range = FieldNumber("Ed_Y_Von_Rot_X");
  in.XFrom = FieldNumber("Ed_X_Von");
  in.XTo = FieldNumber("Ed_X_Bis");
  in.YFrom = FieldNumber("Ed_Y_Von");
  in.YTo = FieldNumber("Ed_Y_Bis");
  in.RangeBar = PanelBar3Position;
  in.Shrink = ShrinkForRotation != 0;
  in.StretchX = StretchFactorX;
  in.StretchY = StretchFactorY;
  in.Term1 = IntegralTerm1;
  in.Term2 = IntegralTerm2;
  in.ClipFactor = IntegralClipFactor;
  in.ScaleFactor = IntegralScaleFactor;
  return in;
}

int RotationSolidIndex(int Resolution) { return std::clamp(Resolution, 1, 4) - 1; }

int FillRotationSolid(const RotationSolidInput& in, bool SecondSolid, SegmentArray& Segs) {
  RadianMode = 1;
  const int index = RotationSolidIndex(in.Resolution);
  SizeSceneArray(Segs, kRotationSolidLength[index]);
  SegmentCursor = 0;
  const bool explicitProcedure = SecondSolid || in.Form == 1;
  const bool explicitInterval = in.Form == 1 && in.Interval;
  // A range the builder reads that is no number leaves the array without records.
  if (!in.Range) return 0;
  if (explicitInterval && (in.AboutY ? !in.YFrom || !in.YTo : !in.XFrom || !in.XTo)) return 0;

  RangeInput = *in.Range;
  CoordRange = double(Extended(RangeInput) * in.RangeBar / 100);
  CoordRangeY = CoordRange;
  Extended scale = CoordRange == 0 ? 2 : std::fabs(2 / Extended(CoordRange));
  Extended scaleY = CoordRangeY == 0 ? 2 : std::fabs(2 / Extended(CoordRangeY));
  const Extended root2 = std::numbers::sqrt2_v<Extended>;
  Extended cube = 2;
  if (in.Shrink) {
    cube = root2;
    const Extended a = scale / root2 / in.StretchX, b = scaleY / root2 / in.StretchY;
    if (std::isfinite(a) && std::isfinite(b)) {
      scale = a;
      scaleY = b;
    } else {
      scale /= root2;
      scaleY /= root2;
    }
  } else {
    const Extended a = scale / in.StretchX, b = scaleY / in.StretchY;
    if (std::isfinite(a) && std::isfinite(b)) {
      scale = a;
      scaleY = b;
    }
  }
  CurveScale = double(scale);
  CurveScaleY = double(scaleY);
  IntegralXLimit = double(Extended(CoordRange) / in.StretchX);
  IntegralXFrom = -CoordRange;
  IntegralXTo = CoordRange;
  Extended b = -Extended(CoordRange), c = CoordRange;
  if (explicitInterval) {
    if (in.AboutY) {
      IntegralXFrom = *in.YFrom;
      IntegralXTo = *in.YTo;
    } else {
      b = *in.XFrom;
      c = *in.XTo;
    }
  }

  const Extended factor = Extended(in.ClipFactor) * in.ScaleFactor;
  const Extended radialBound = cube * factor / Extended(CurveScale);
  const Extended axialBound = cube * factor / Extended(CurveScaleY);
  const Extended j = in.StretchY;
  const Extended low = j <= 1 ? b * j - 0.001L : b - 0.001L;
  const Extended high = j <= 1 ? c * j + 0.001L : c + 0.001L;
  RingWriter rings(Segs, in.AboutY, radialBound, axialBound, low, high);
  const bool first = in.First || in.Both;

  if (explicitProcedure) {
    const int steps = kRotationSolidSteps[index];
    const Extended xs = IntegralXFrom, xe = IntegralXTo;
    const Extended step = IntervalLength(xs, xe) / steps;
    Extended x = xs;
    Extended r = 0;
    for (int ring = 0; ring <= steps; ++ring) {
      if (ring > 0) x += step;
      bool undefined = false;
      if (!SecondSolid) {
        if (first) r = in.AboutY ? x : Evaluate(in.Term1, x, undefined);
        if (in.Second) r = in.AboutY ? x : Evaluate(in.Term2, x, undefined);
      } else if (in.Second || in.Both) {
        r = in.AboutY ? x : Evaluate(in.Term2, x, undefined);
      }
      Extended h = 0;
      if (in.AboutY) {
        if (SecondSolid) {
          h = Evaluate(in.Term2, x, undefined);
        } else {
          if (first) h = Evaluate(in.Term1, x, undefined);
          if (in.Second) h = Evaluate(in.Term2, x, undefined);
        }
      }
      rings.Ring(in.AboutY ? h : x, r, undefined);
    }
    return SegmentCursor;
  }

  // Parametric and polar: two passes over the parameter, the second joining the last ring of the first.
  const bool polar = in.Form == 3;
  const QString axialTerm = polar ? "(" + in.Term1 + ")*COS(X)" : in.Term1;
  const QString radialTerm = polar ? "(" + in.Term1 + ")*SIN(X)" : in.Term2;
  const Extended pi = std::numbers::pi_v<Extended>;
  const Extended step = kRotationSolidParamSteps[index];
  Extended r = 0;
  for (const auto& [from, to] : {std::pair<Extended, Extended>{-pi, 0}, std::pair<Extended, Extended>{0, pi}}) {
    IntegralParamTo = double(to);
    for (Extended t = from; t < to; t += step) {
      bool undefined = false;
      const Extended x = Evaluate(axialTerm, t, undefined);
      if (std::fabs(x) > std::fabs(Extended(IntegralXLimit))) undefined = true;
      if (first) r = in.AboutY ? x : Evaluate(radialTerm, t, undefined);
      const Extended h = in.AboutY ? Evaluate(radialTerm, t, undefined) : 0;
      rings.Ring(in.AboutY ? h : x, r, undefined);
    }
  }
  return SegmentCursor;
}

QString RotationSolidCaption(int Form, bool AboutY) {
  struct Titles {
    const char* axes;
    const char* frame;
    const char* plain;
    const char* unit;
  };
  static const Titles titles[3][2] = {
      {{"3D-Integrals - Rotation around x-axis - Function in explicit form   ",
        "3D-Integrals - Rotation around x-axis - Function in explicit form   ",
        "3D-Integrals - Rotation around x-axis - Function in explicit form   ", "    1 unit = "},
       {"3D-Integrals - Rotation around y-axis - Function in explicit form  ",
        "3D-Integrals - Rotation around y-axis - Function in explicit form  ",
        "3D-Integrals - Rotation around y-axis - Function in explicit form  ", "    1 unit = "}},
      {{"3D-Integrals - Rotation around x-axis - Function in parametric form   ",
        "3D-Integrals - Rotation around x-axis - Function in parametric form    ",
        "3D-Integrals - Rotation around x-axis - Function in parametric form   ", "    1 unit = "},
       {"3D-Integrals - Rotation around y-axis - Function in parametric form      ",
        "3D-Integrals - Rotation around y-axis - Function in parametric form   ",
        "3D-Integrals - Rotation around y-axis - Function in parametric form   ", "    1 scale = "}},
      {{"3D-Integrals - Rotation around x-axis - Function in polar form   ",
        "3D-Integrals - Rotation around x-axis - Function in polar form    ",
        "3D-Integrals - Rotation around x-axis - Function in polar form    ", "    1 unit = "},
       {"3D-Integrals - Rotation around y-axis - Function in polar form    ",
        "3D-Integrals - Rotation around y-axis - Function in polar form    ",
        "3D-Integrals - Rotation around y-axis - Function in polar form    ", "    1 unit = "}},
  };
  const Titles& t = titles[std::clamp(Form, 1, 3) - 1][AboutY ? 1 : 0];
  // Written before the interval fields are read: always the whole coordinate range.
  const QString low = FixedText(-Extended(CoordRange), 3, 12), high = FixedText(CoordRange, 3, 12);
  if (ShowAxes)
    return QString::fromLatin1(t.axes) + low + " <= X, Y, Z <= " + high + QString::fromLatin1(t.unit) +
           SceneCaptionNumber(Extended(CoordRange) * 2 / 40);
  if (FrameMode != 0) return QString::fromLatin1(t.frame) + low + " <= X, Y, Z <= " + high;
  return QString::fromLatin1(t.plain);
}

void BuildRotationSolid(PaintBox& Box) {
  BeginSceneBuild();
  const RotationSolidInput in = RotationSolidInputNow();
  SegmentArray& segs = RotationSolidSegs[std::size_t(RotationSolidIndex(in.Resolution))];
  FillRotationSolid(in, false, segs);
  if (Form41) Form41->setWindowTitle(RotationSolidCaption(in.Form, in.AboutY));
  FinishSceneBuild(segs, High(segs), Box);
}

void BuildSecondRotationSolid(PaintBox& Box) {
  BeginSceneBuild();
  const RotationSolidInput in = RotationSolidInputNow();
  SegmentArray& segs = SecondRotationSolidSegs[std::size_t(RotationSolidIndex(in.Resolution))];
  FillRotationSolid(in, true, segs);
  FinishSceneBuild(segs, High(segs), Box);
}

namespace {

SegmentArray& FirstSolid() { return RotationSolidSegs[std::size_t(RotationSolidIndex(IntegralResolution))]; }
SegmentArray& SecondSolid() { return SecondRotationSolidSegs[std::size_t(RotationSolidIndex(IntegralResolution))]; }

bool IntegralWindowOpen() { return TopicOpen(kIntegralForm); }

// The value lines of the integral window (after those of the curve families).
LegendStep WriteIntegralLines(LegendWriter& w) {
  if (!IntegralWindowOpen()) return LegendStep::Continue;
  const auto text = [](const char* control) {
    return LabelText(Topics().Text(kIntegralForm, QString::fromLatin1(control)));
  };
  const TColor first = ObjectColour[1], second = ObjectColour[2];
  switch (IntegralFunctionForm) {
    case 1:
      if (IntegralBoxChecked("Rb_1")) w.Centred(220, "f(X) = " + text("Ed_Oben"), first);
      if (IntegralBoxChecked("Rb_2")) w.Centred(220, "f(Y) = " + text("Ed_Unten"), second);
      if (IntegralBoxChecked("Rb_3"))
        w.Aligned({{210, "f1(X) = " + text("Ed_Oben"), first}, {230, "f2(X) = " + text("Ed_Unten"), second}});
      break;
    case 2: {
      const int left = w.Centred(210, "X = f(K) = " + text("Ed_Oben"), first);
      w.canvas().FontColor = first;
      SceneTextOut(w.canvas(), left, w.M() + 230, "Y = f(K) = " + text("Ed_Unten"));
      break;
    }
    case 3:
      w.Centred(220, "r = f(W) = " + text("Ed_Oben"), first);
      break;
    default:
      break;
  }
  return LegendStep::Continue;
}

}  // namespace

void DrawRotationSolids(Canvas& c) {
  SegmentArray& first = FirstSolid();
  if (IntegralBothFunctions) {
    SegmentArray& second = SecondSolid();
    DrawSceneSegments(c, ObjectColour[1], first, High(first));
    DrawSceneSegments(c, ObjectColour[2], second, High(second));
    return;
  }
  const TColor colour = FillSolids ? FillLineColour : ObjectColour[IntegralSecondFunction ? 2 : 1];
  DrawSolidScene(c, colour, first, High(first));
}

void InstallSolidsOfRevolution() {
  SceneRow row;
  row.IntegralAxes = true;
  row.Build = [](PaintBox& box) {
    BuildRotationSolid(box);
    if (IntegralBothFunctions) BuildSecondRotationSolid(box);
  };
  row.Draw = DrawRotationSolids;
  row.SolidFrame = IntegralWindowOpen;
  row.AxesAfter = IntegralWindowOpen;
  const auto solids = [](MotionArrays& arrays) {
    arrays.Add(FirstSolid());
    if (IntegralBothFunctions) arrays.Add(SecondSolid());
  };
  row.SurfaceMotion = solids;
  row.SurfaceRelative = solids;
  row.SurfaceCycle = DrawRotationSolids;
  row.FirstPicture = [](bool startView) {
    if (!startView || !IntegralWindowOpen()) return;
    SegmentArray& segs = FirstSolid();
    for (int i = 0; i < 11; ++i) RotateScene(segs, High(segs), 0, 1, 0);
    for (int i = 0; i < 11; ++i) RotateScene(segs, High(segs), 0, 0, -1);
  };
  RegisterSceneRow(kSolidsOfRevolutionScene, std::move(row));
  // The surface, curve and integral windows write their lines from order 10 on, the integral window last.
  RegisterLegendCheck({16, WriteIntegralLines});
}

}  // namespace kv
