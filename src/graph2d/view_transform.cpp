/*
 * Keeps the graph window's world edges, drawing size, scales and origin as shared globals and
 * converts points between world units and pixels through them. Zooming, scrolling and the reset
 * change the edges, and everything else is derived from those. The order matters: new edges come
 * first, then ViewYOCopy and ComputeScales, and then ComputeOrigin, because each later step reads
 * what the earlier ones left in the globals. The default edges come from the Global.ini texts,
 * with a built-in table standing in for values that don't parse. Steps that can fail work on local
 * copies, so a refused calculation leaves the previous state in place.
 */
#include "graph2d/view_transform.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <Qt>
#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "graph2d/demonstration_table.h"

namespace kv {

double ViewXL = 0, ViewXR = 0;
double ViewYU = 0, ViewYO = 0;
double ViewYOCopy = 0;
std::int32_t DrawWidth = 0, DrawHeight = 0;
double ScaleX = 0, ScaleY = 0;
double OriginX = 0, OriginY = 0;
std::uint8_t ScreenOffsetY = 0;
double ViewWidth = 0, ViewHeight = 0;
double GridStepX = 0, GridStepY = 0;
double GridStartX = 0, GridStartY = 0;
double EqualViewXL = 0, EqualViewXR = 0, EqualViewYU = 0, EqualViewYO = 0;
bool FixedDrawingSize = false;
std::int32_t ZoomRectActive = 0;
bool MouseZoomExact = false;

namespace {

// Initialising this constant registers the reset at program start. After a reset the scales are 0,
// so ComputeScales has to succeed before the pixel conversions give useful positions.
[[maybe_unused]] const bool viewTransformResetRegistered = RegisterStateReset([] {
  ViewXL = ViewXR = ViewYU = ViewYO = ViewYOCopy = 0;
  DrawWidth = DrawHeight = 0;
  ScaleX = ScaleY = OriginX = OriginY = 0;
  ScreenOffsetY = 0;
  ViewWidth = ViewHeight = 0;
  GridStepX = GridStepY = GridStartX = GridStartY = 0;
  EqualViewXL = EqualViewXR = EqualViewYU = EqualViewYO = 0;
  FixedDrawingSize = false;
  ZoomRectActive = 0;
  MouseZoomExact = false;
});

struct RealDefault {
  const char* key;
  double value;
};

// The "-Gleich" rows aren't complete views: ViewFromValues reads three of them per scaling type
// and derives the fourth edge.
constexpr RealDefault kGraphRealDefaults[] = {
    {"XL-Koord", -30.0},    {"XR-Koord", 30.0},           {"YO-Koord", 5.0},    {"YU-Koord", -5.0},
    {"XL-Gleich", -20.0},   {"XR-Gleich", 20.0},          {"YU-Gleich", -12.0}, {"YO-Gleich", 20.0},
    {"YOPAR-Gleich", 12.0}, {"XLPAR-Gleich", -26.666666},
};

// Keys match without regard to case; a key missing from the table gives 0.
double DefaultFor(const char* key) {
  for (const auto& d : kGraphRealDefaults) {
    if (qstricmp(d.key, key) == 0) return d.value;
  }
  return 0;
}

// A settings real in the locale's decimal format; false for empty, malformed or non-finite texts.
bool ParseSettingsReal(QString text, double& value) {
  text = text.trimmed();
  if (text.isEmpty()) return false;
  // The other locale's separator is refused instead of being read as a thousands mark: with
  // DecimalComma "1,5" gives 1.5, but "1.500" fails and the caller falls back to its default.
  if (DecimalComma) {
    if (text.contains(u'.')) return false;
    text.replace(u',', u'.');
  } else if (text.contains(u',')) {
    return false;
  }
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double d = c.toDouble(text, &ok);
  // The finite test is needed because QLocale also accepts texts such as "inf" and "nan". `value`
  // is written only on success.
  if (!ok || !std::isfinite(d)) return false;
  value = d;
  return true;
}

ViewEdges KoordView() {
  return {GraphSettingsReal("XL-Koord"), GraphSettingsReal("XR-Koord"), GraphSettingsReal("YU-Koord"),
          GraphSettingsReal("YO-Koord")};
}

// Halves an axis and keeps it inside ±kZoomLimit; an axis wholly beyond the limit would turn over, so it
// stays halved.
void ClampHalvedAxis(double& low, double& high) {
  // Edges of ±3000000 become ±1500000 and are then clamped to ±1000000. An axis from 4000000 to
  // 6000000 halves to 2000000 and 3000000; clamping would put the high edge below the low one, so
  // the halved pair stays.
  low /= 2;
  high /= 2;
  const double clampedLow = std::max(low, -kZoomLimit);
  const double clampedHigh = std::min(high, kZoomLimit);
  if (clampedLow < clampedHigh) {
    low = clampedLow;
    high = clampedHigh;
  }
}

// Judges the scales of the last ComputeScales, not the current edges, so scales that are still 0
// count as too fine as well.
bool TooFine() { return ScaleY < kMinZoomScale || ScaleX < kMinZoomScale; }

}  // namespace

ViewEdges CurrentView() { return {ViewXL, ViewXR, ViewYU, ViewYO}; }

void SetView(const ViewEdges& view) {
  ViewXL = view.XL;
  ViewXR = view.XR;
  ViewYU = view.YU;
  ViewYO = view.YO;
}

bool IsAscending(const ViewEdges& view) {
  return std::isfinite(view.XL) && std::isfinite(view.XR) && std::isfinite(view.YU) &&
         std::isfinite(view.YO) && view.XL < view.XR && view.YU < view.YO;
}

int NearestClamped(Extended v, int limit) {
  // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
  // for it.
  if (std::isnan(v)) return 0;
  if (limit < 0) limit = -limit;
  // rint rounds as nearbyint does, without saving and restoring the floating-point environment.
  const Extended r = std::rint(v);
  // Clamping comes before the cast so that infinities and values too large for an int end at
  // ±limit.
  if (r > limit) return limit;
  if (r < -limit) return -limit;
  // Through double, which holds every int exactly: long double to int switches the x87 rounding mode.
  return static_cast<int>(static_cast<double>(r));
}

bool ScalesFor(const ViewEdges& view, int drawWidth, int drawHeight, double& scaleX, double& scaleY) {
  // Keeps the divisions below away from zero. A range of 60 over 600 pixels gives 0.1 world units
  // per pixel.
  if (drawWidth < 1 || drawHeight < 1) return false;
  const Extended sx = (Extended(view.XR) - view.XL) / drawWidth;
  const Extended sy = (Extended(view.YO) - view.YU) / drawHeight;
  // Both scales are tested after narrowing to double and before either is stored, so the caller
  // never gets one new and one old scale.
  if (!std::isfinite(static_cast<double>(sx)) || !std::isfinite(static_cast<double>(sy))) return false;
  scaleX = static_cast<double>(sx);
  scaleY = static_cast<double>(sy);
  return true;
}

bool ComputeScales() { return ScalesFor(CurrentView(), DrawWidth, DrawHeight, ScaleX, ScaleY); }

void ComputeOrigin(const OriginRule& rule) {
  // With edges −30 and 30 and a width of 600 the origin lies at 600 × 30 / 60 = 300, or 301 with
  // shiftX.
  const Extended rangeX = Extended(ViewXR) - ViewXL;
  if (rangeX != 0) {
    Extended ox = Extended(DrawWidth) * -Extended(ViewXL) / rangeX;
    if (rule.shiftX) ox += 1;
    if (std::isfinite(static_cast<double>(ox))) OriginX = static_cast<double>(ox);
  }
  // NaN stands for "no result": if neither branch can divide, the finite test at the end leaves
  // OriginY as it was.
  Extended oy = NAN;
  if (rule.sineCosine) {
    // Numerator and divisor are both negated here, so the quotient keeps its sign: for YO = 5, YU
    // = −5 and height 400 it is 400 × −5 / −10 = 200.
    const Extended rangeY = Extended(ViewYU) - ViewYO;
    if (rangeY != 0) oy = Extended(DrawHeight) * -Extended(ViewYO) / rangeY;
  } else if (ScaleY != 0) {
    // Relies on ViewYOCopy and ScaleY being up to date. With 5 and 0.025 this gives 200, and 201
    // without equal scaling.
    oy = Extended(ViewYOCopy) / ScaleY;
    if (!rule.equalScaling) oy += 1;
  }
  if (std::isfinite(static_cast<double>(oy))) OriginY = static_cast<double>(oy);
}

void ComputeViewSize() {
  ViewWidth = ViewXR - ViewXL;
  ViewHeight = ViewYO - ViewYU;
}

// A ScaleX of 0 doesn't trap: the infinite quotient clamps to ±limit, and x = 0 gives NaN and so
// pixel 0.
int WorldToPixelX(Extended x, int limit) { return NearestClamped(x / ScaleX + OriginX, limit); }

int WorldToPixelY(Extended y, int limit) {
  // The quotient is subtracted because pixel rows grow downwards while world y grows upwards.
  const Extended v = OriginY - y / ScaleY;
  if (std::isnan(v)) return NearestClamped(ScreenOffsetY, limit);
  // Rounds before adding the offset, since halves go to the even neighbour: 2.5 with offset 1
  // gives 2 + 1 = 3, whereas rounding 3.5 would give 4.
  return NearestClamped(std::nearbyint(v) + ScreenOffsetY, limit);
}

// Works from the edge and the scale without OriginX, so it doesn't depend on ComputeOrigin; px =
// 45 gives exactly ViewXL.
Extended PixelToWorldX(Extended px) { return (px - kMouseOffsetX) * ScaleX + ViewXL; }

Extended PixelToWorldY(Extended py) { return ViewYO - (py - kMouseOffsetY) * ScaleY; }

ZoomOutcome ZoomIn() {
  ZoomOutcome out;
  out.zoomInEnabled = true;
  // On this path the edges stay as they are and zoomOutEnabled stays empty; the caller has to run
  // the reset.
  if (TooFine()) {
    ZoomRectActive = 0;
    out.needsReset = true;
    return out;
  }
  const ViewEdges before = CurrentView();
  ViewEdges v = before;
  ClampHalvedAxis(v.XL, v.XR);
  ClampHalvedAxis(v.YU, v.YO);
  SetView(v);
  // False only when both axes have an edge on the limit. The exact comparison works because
  // clamping assigns kZoomLimit itself.
  out.zoomOutEnabled =
      !((v.XL == -kZoomLimit || v.XR == kZoomLimit) && (v.YU == -kZoomLimit || v.YO == kZoomLimit));
  ComputeScales();
  ViewYOCopy = ViewYO;
  out.repaint = v != before;
  return out;
}

ZoomOutcome ZoomOut() {
  ZoomOutcome out;
  if (TooFine()) {
    ZoomRectActive = 0;
    out.needsReset = true;
    return out;
  }
  out.zoomOutEnabled = true;
  const ViewEdges before = CurrentView();
  // Doubling is about the world origin, not the middle of the view: edges 10 and 20 become 20 and
  // 40.
  ViewEdges v{before.XL * 2, before.XR * 2, before.YU * 2, before.YO * 2};
  // An axis that would overflow keeps its edges, as one that would stay too narrow does.
  const bool xOverflow = !std::isfinite(v.XL) || !std::isfinite(v.XR);
  const bool yOverflow = !std::isfinite(v.YU) || !std::isfinite(v.YO);
  // The test is on the doubled range: edges ±0.001 would become ±0.002, a range of 0.004, so the
  // axis keeps its edges. Only this case disables zoom in; an overflow leaves that state empty.
  if (xOverflow || Extended(v.XR) - v.XL < 0.008) {
    if (!xOverflow) out.zoomInEnabled = false;
    v.XL = before.XL;
    v.XR = before.XR;
  }
  if (yOverflow || Extended(v.YO) - v.YU < 0.007) {
    if (!yOverflow) out.zoomInEnabled = false;
    v.YU = before.YU;
    v.YO = before.YO;
  }
  SetView(v);
  ComputeScales();
  ViewYOCopy = ViewYO;
  out.repaint = true;
  return out;
}

bool ScrollingLocked(bool modeFlagSet, int demoNumber) {
  if (modeFlagSet) return true;
  switch (demoNumber) {
    case kDemoAdditionSubtraction:
    case kDemoInterest:
    case kDemoSquareRoots:
    case kDemoDecimalFraction:
    case kDemoLogisticI:
    case kDemoLogisticII:
      return true;
    default:
      return false;
  }
}

bool ScrollVertical(int position) {
  if (position != -1 && position != 1) return false;
  // Both edges move by the same step, so the range stays the same and the scales need no new
  // calculation. Edges −5 and 5 give a step of 1.25, and position −1 moves them to −3.75 and 6.25.
  const double step = static_cast<double>((Extended(ViewYO) - ViewYU) / 8);
  if (!std::isfinite(step)) return false;
  if (position == -1) {
    ViewYO += step;
    ViewYU += step;
  } else {
    ViewYO -= step;
    ViewYU -= step;
  }
  // Without this ComputeOrigin would still place OriginY for the old edges. The horizontal scroll
  // needs no such copy, as OriginX is computed from ViewXL itself.
  ViewYOCopy = ViewYO;
  return true;
}

bool ScrollHorizontal(int position) {
  if (position != -1 && position != 1) return false;
  const double step = static_cast<double>((Extended(ViewXR) - ViewXL) / 8);
  if (!std::isfinite(step)) return false;
  if (position == 1) {
    ViewXR += step;
    ViewXL += step;
  } else {
    ViewXR -= step;
    ViewXL -= step;
  }
  return true;
}

std::optional<ScrollKey> ScrollKeyFor(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
      return ScrollKey{true, -1};
    case Qt::Key_PageDown:
    case Qt::Key_Down:
      return ScrollKey{true, 1};
    case Qt::Key_Left:
      return ScrollKey{false, -1};
    case Qt::Key_Right:
      return ScrollKey{false, 1};
    default:
      return std::nullopt;
  }
}

double GraphSettingsReal(const char* key) {
  QString text;
  IniReadStr(GlobalIni, QStringLiteral("Graph"), QLatin1String(key), text);
  double value = 0;
  return ParseSettingsReal(text, value) ? value : DefaultFor(key);
}

namespace {

// The default view of the settings rules from `value`; gridStart/gridStep belong to x (types 0, 1, 3) or
// y (type 2) and stay untouched without equal scaling.
bool ViewFromValues(bool equalScaling, std::uint8_t scalingType,
                    const std::function<double(const char*)>& value, ViewEdges& view, double& gridStart,
                    double& gridStep) {
  // `value` supplies the numbers, so the same rules serve the settings and the built-in defaults.
  // gridStart and gridStep are written before the edges are checked, so callers must not use them
  // after a false result.
  ViewEdges v;
  if (!equalScaling) {
    v.YO = value("YO-Koord");
    v.XR = value("XR-Koord");
    v.XL = value("XL-Koord");
    v.YU = value("YU-Koord");
  } else if (scalingType == 2) {
    v.YO = value("YO-Gleich");
    const double yu = value("YU-Gleich");
    gridStart = yu;
    // With the defaults YO = 20 and YU = −12 the step is 32 / 6 ≈ 5.333. The lower edge then
    // becomes 20 − 53.333 ≈ −33.333, and XR is set so that the x range is 53.333 too.
    gridStep = static_cast<double>((Extended(v.YO) - yu) / 6);
    v.YU = static_cast<double>(v.YO - 10 * Extended(gridStep));
    v.XL = value("XLPAR-Gleich");
    v.XR = static_cast<double>((Extended(v.YO) - v.YU) + v.XL);
  } else {
    v.XR = value("XR-Gleich");
    v.XL = value("XL-Gleich");
    gridStart = v.XL;
    // The defaults −20 and 20 give a step of 4; YU becomes 12 − 40 = −28, so both ranges are 40.
    gridStep = static_cast<double>((Extended(v.XR) - v.XL) / 10);
    v.YO = value("YOPAR-Gleich");
    v.YU = static_cast<double>(v.YO - (Extended(v.XR) - v.XL));
  }
  if (!IsAscending(v)) return false;
  view = v;
  return true;
}

ViewEdges BuiltInDefaultView(bool equalScaling, std::uint8_t scalingType) {
  ViewEdges v{-30, 30, -5, 5};
  double start = 0, step = 0;
  ViewFromValues(equalScaling, scalingType, &DefaultFor, v, start, step);
  return v;
}

}  // namespace

bool ReadSettingsView(bool equalScaling, std::uint8_t scalingType, ViewEdges& view) {
  // Locals take the grid values so that the globals change only once the edges have proved
  // ascending.
  double start = 0, step = 0;
  if (!ViewFromValues(equalScaling, scalingType, &GraphSettingsReal, view, start, step)) return false;
  if (!equalScaling) return true;
  if (scalingType == 2) {
    GridStartY = start;
    GridStepY = step;
  } else {
    GridStartX = start;
    GridStepX = step;
  }
  EqualViewXL = view.XL;
  EqualViewXR = view.XR;
  EqualViewYU = view.YU;
  EqualViewYO = view.YO;
  return true;
}

QSize ResetDrawingSize(const ViewResetInput& input) {
  const int offset = input.compositeOffsetY;
  int w = input.layerWidth - 67;
  int h = input.layerHeight - 40;
  if (FixedDrawingSize) {
    if (input.screen.width() == 800) {
      w = 800 - offset;
      h = 600 - offset;
    } else if (input.screen.width() == 1024) {
      w = 1000 - offset;
      h = input.screen.height() - offset;
    }
  }
  h -= offset;
  // A square drawing together with the equal x and y ranges of the equal-scaling view makes ScaleX
  // and ScaleY agree.
  if (input.equalScaling) {
    w -= offset;
    h = w;
  }
  // At least 1 pixel, because ScalesFor refuses smaller sizes and would leave old scales in use.
  return QSize(std::max(w, 1), std::max(h, 1));
}

QSize CreationDrawingSize(QSize client, bool equalScaling, QSize screen) {
  int w = client.width() - 67;
  int h = client.height() - 40;
  if (FixedDrawingSize) {
    if (screen.width() == 800) {
      w = 800;
      h = 600;
    } else if (screen.width() == 1024) {
      w = 1000;
      h = screen.height();
    }
  }
  if (equalScaling) h = w;
  return QSize(std::max(w, 1), std::max(h, 1));
}

bool ResetView(const ViewResetInput& input, const std::function<void()>& topicView) {
  const ViewEdges before = CurrentView();
  ViewEdges v = before;
  // If the settings give no ascending view, the current edges stay, but the drawing size below is
  // still renewed.
  if (ReadSettingsView(input.equalScaling, input.scalingType, v)) SetView(v);
  const QSize size = ResetDrawingSize(input);
  DrawWidth = size.width();
  DrawHeight = size.height();
  if (topicView) topicView();
  // Checked after topicView because that call may set edges of its own. The built-in view is
  // needed when the previous edges are unusable too, such as the all-zero ones after a state
  // reset.
  if (!IsAscending(CurrentView())) {
    SetView(IsAscending(before) ? before : BuiltInDefaultView(input.equalScaling, input.scalingType));
  }
  ViewYOCopy = ViewYO;
  ComputeScales();
  // Compares edges only: a reset that changes just the drawing size returns false.
  return CurrentView() != before;
}

std::optional<bool> ResetViewEnabled(int demoNumber) {
  if (demoNumber == kDemoInterest) return std::nullopt;
  // The comparison is exact. Halving and doubling ±30 returns exactly to ±30, so zooming in and
  // out again can match the default view once more.
  return KoordView() != CurrentView();
}

void SetMouseZoomExact(bool on) {
  IniWriteBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt"), on);
  MouseZoomExact = on;
}

}  // namespace kv
