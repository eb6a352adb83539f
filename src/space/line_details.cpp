#include "space/line_details.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "space/space_number_text.h"
#include "space/vector_algebra.h"

namespace kv {

namespace {

QStringList EdFields(int first) {
  QStringList names;
  for (int i = 0; i < 6; ++i) names << QStringLiteral("Ed_%1").arg(first + i);
  return names;
}

// How one set writes its numbers: the display set in fixed notation, the hand-over set as results.
struct LineDetailStyle {
  bool display = true;
  QString Number(Extended x, int precision = 10) const {
    return display ? WithFourDigits(UnpaddedFixedText(x, 3, precision), x) : SpaceResultText(x);
  }
  // A typed text: trimmed as typed, or the result text of its number.
  QString Typed(const QString& text, Extended x) const {
    return display ? text.trimmed() : SpaceResultText(x);
  }
};

// Fills one set from one source; false when a typed text is no number (the filling stops there).
bool FillLineSet(const LineDetailSource& s, const LineDetailStyle& style, QHash<QString, QString>& set,
                 Extended& lastDistance) {
  // With all their digits: a difference of coordinates far out keeps what a 64-bit float would lose.
  std::array<std::optional<Extended>, 6> n{};
  for (int i = 0; i < 6; ++i) n[std::size_t(i)] = ExtendedFromText(s.texts.value(i));
  const bool twoPoint = s.kind == LineDetailCase::TwoPoint;
  const auto value = [&n](int i) -> std::optional<Extended> {
    if (!n[std::size_t(i)]) return std::nullopt;
    return Extended(*n[std::size_t(i)]);
  };
  // 1. Distance from the origin; a failure shows the distance last computed.
  {
    bool ok = true;
    for (int i = 0; i < 6; ++i) ok = ok && n[std::size_t(i)].has_value();
    if (ok) {
      const Vector3 A{*value(0), *value(1), *value(2)}, second{*value(3), *value(4), *value(5)};
      const Vector3 v = twoPoint ? TypedDifference(second, A) : second;
      const Vector3 w{-A[0], -A[1], -A[2]};
      Extended d = Length(Cross(v, w)) / Length(v);
      // A line through the origin keeps only the rounding of its coordinates.
      d = WithoutSumRemainder(d, Length(A) + Length(second));
      if (std::isfinite(d)) lastDistance = d;
    }
    set[QStringLiteral("Lbl_Ursprung")] = "d = " + style.Number(lastDistance);
  }
  static const char* const kFirst[] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
  static const char* const kSecond[] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
  static const char* const kPointA[] = {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z"};
  static const char* const kPointB[] = {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"};
  Vector3 A{}, v{}, B{};
  // 2. The first vector: A.
  for (int i = 0; i < 3; ++i) {
    const auto x = value(i);
    if (!x) return false;
    A[std::size_t(i)] = *x;
    set[QString::fromLatin1(kFirst[i])] = style.Typed(s.texts.value(i), *x);
  }
  // 3. The second vector: v.
  for (int i = 0; i < 3; ++i) {
    const auto x = value(3 + i);
    if (!x) return false;
    if (twoPoint) {
      v[std::size_t(i)] = *x - A[std::size_t(i)];
      set[QString::fromLatin1(kSecond[i])] = style.Number(v[std::size_t(i)], 12);
    } else {
      v[std::size_t(i)] = *x;
      set[QString::fromLatin1(kSecond[i])] = style.Typed(s.texts.value(3 + i), *x);
    }
  }
  // 4. The first point: A.
  for (int i = 0; i < 3; ++i) set[QString::fromLatin1(kPointA[i])] = style.Typed(s.texts.value(i), A[std::size_t(i)]);
  // 5. The second point: B.
  for (int i = 0; i < 3; ++i) {
    if (twoPoint) {
      B[std::size_t(i)] = *value(3 + i);
      set[QString::fromLatin1(kPointB[i])] = style.Typed(s.texts.value(3 + i), B[std::size_t(i)]);
    } else {
      B[std::size_t(i)] = A[std::size_t(i)] + v[std::size_t(i)];
      set[QString::fromLatin1(kPointB[i])] = style.Number(B[std::size_t(i)], 12);
    }
  }
  // 6. The length of P1-P2.
  const Extended length = Length(v);
  set[QStringLiteral("LbL_Strecke")] = style.Number(length);
  // 7. The vector angles.
  static const char* const kAngles[] = {"Lbl_Alpha", "Lbl_Beta", "Lbl_Gamma"};
  for (int i = 0; i < 3; ++i) {
    // atan2 keeps the digits of an angle near 0° or 180°, where the arc cosine of a ratio near ±1 loses them.
    const Extended across = std::hypot(v[std::size_t((i + 1) % 3)], v[std::size_t((i + 2) % 3)]);
    const Extended along = v[std::size_t(i)];
    // Right and straight angles where the direction has exactly no part along or across the axis; any other
    // angle keeps the digits that tell it from 90° and 180° (89.9999994°, not 90.000°).
    const Extended angle = !(length > 0) ? Extended(NAN)
                           : along == 0  ? Extended(90)
                           : across == 0 ? Extended(along > 0 ? 0 : 180)
                                         : std::atan2(across, along) * 180 / std::numbers::pi_v<Extended>;
    if (!std::isfinite(angle)) return false;
    set[QString::fromLatin1(kAngles[i])] =
        DistinctAngleText(angle, [&style](Extended x) { return style.Number(x); }) + QStringLiteral(" °");
  }
  // 8. The trace points, in the order Sx, Sz, Sy; a plane the line is parallel to keeps "-------".
  struct Trace {
    const char* label;
    Vector3 normal;
  };
  static const Trace kTraces[] = {{"Lbl_SX", {1, 0, 0}}, {"Lbl_SZ", {0, 0, 1}}, {"Lbl_SY", {0, -1, 0}}};
  for (const Trace& t : kTraces) set[QString::fromLatin1(t.label)] = NoTracePoint();
  for (const Trace& t : kTraces) {
    const Extended m = Dot(t.normal, v);
    if (m == 0) continue;
    const Extended k = Dot(t.normal, Vector3{-A[0], -A[1], -A[2]}) / m;
    Vector3 S = PointAlong(A, k, v);
    // The trace lies in its coordinate plane.
    for (std::size_t j = 0; j < 3; ++j)
      if (t.normal[j] != 0) S[j] = 0;
    set[QString::fromLatin1(t.label)] =
        "(" + style.Number(S[0]) + "/" + style.Number(S[1]) + "/" + style.Number(S[2]) + ")";
  }
  return true;
}

}  // namespace

const QList<LineDetailSourceRow>& LineDetailSourceTable() {
  using C = LineDetailCase;
  static const QList<LineDetailSourceRow> rows = {
      {kSphereLineWindow.ClassName(), QStringLiteral("Chb_2P"), C::TwoPoint,
       {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ", "Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"}},
      {kSphereLineWindow.ClassName(), QStringLiteral("Chb_PR"), C::PointDirection,
       {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3", "Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"}},
      {kLinePointDirectionWindow.ClassName(), QString(), C::PointDirection, EdFields(1)},
      {kLineTwoPointWindow.ClassName(), QString(), C::TwoPoint, EdFields(4)},
      {kSecondLineDialog.ClassName(), QString(), C::PointDirection, EdFields(1)},
      {kLinePlaneDialog.ClassName(), QString(), C::PointDirection, EdFields(1)},
      {kSpaceTwoPointLineDialog.ClassName(), QString(), C::TwoPoint, EdFields(4)},
  };
  return rows;
}

QList<LineDetailSource> ApplicableLineSources(const LineDetailWindows& w) {
  QList<LineDetailSource> sources;
  for (const LineDetailSourceRow& row : LineDetailSourceTable()) {
    if (!w.open || !w.open(row.windowClass)) continue;
    if (!row.checkBox.isEmpty() && !(w.checked && w.checked(row.windowClass, row.checkBox))) continue;
    LineDetailSource s;
    s.kind = row.kind;
    for (const QString& f : row.fields) s.texts << (w.text ? w.text(row.windowClass, f) : QString());
    sources << s;
  }
  return sources;
}

const QStringList& LineDetailLabelNames() {
  static const QStringList names = {"Lbl_X1",  "Lbl_Y1",    "Lbl_Z1",   "Lbl_X2",    "Lbl_Y2",      "Lbl_Z2",
                                    "Lbl_A_X", "Lbl_A_Y",   "Lbl_A_Z",  "Lbl_B_X",   "Lbl_B_Y",     "Lbl_B_Z",
                                    "Lbl_SX",  "Lbl_SY",    "Lbl_SZ",   "Lbl_Alpha", "Lbl_Beta",    "Lbl_Gamma",
                                    "Lbl_Ursprung", "LbL_Strecke"};
  return names;
}

LineDetailTexts LineDetailTextsOf(const QList<LineDetailSource>& sources) {
  LineDetailTexts t;
  for (QHash<QString, QString>* set : {&t.display, &t.handOver}) {
    for (const QString& name : LineDetailLabelNames()) set->insert(name, QString());
    for (const char* trace : {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}) set->insert(QString::fromLatin1(trace), NoTracePoint());
  }
  Extended lastDistance = 0;
  for (const LineDetailSource& s : sources)
    if (!FillLineSet(s, LineDetailStyle{true}, t.display, lastDistance)) return t;
  for (const LineDetailSource& s : sources)
    if (!FillLineSet(s, LineDetailStyle{false}, t.handOver, lastDistance)) break;
  return t;
}

}  // namespace kv
