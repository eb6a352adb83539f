/*
 * Builds a chain of vectors point by point and keeps the formatted result of every stage. Add
 * extends the point lists, the tip, the sums and the result texts together, and DeleteLast
 * shortens them in step, so a non-empty chain of n vectors has n + 1 points but n results. The
 * size queries walk the stored points and compute afresh on each call.
 */
#include "space/vectors/vector_chain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "core/types.h"
#include "space/space_number_text.h"

namespace kv {

namespace {

QString ChainNumberText(Extended x) { return WithFourDigits(CoordinateNumberText(x), x); }

QString AngleText(Extended c, Extended a, Extended b) {
  // ±90° only for a vector along the axis: any other angle keeps the digits that tell it (89.9999994°).
  const Extended across = std::sqrt(a * a + b * b);
  // With across at 0 the angle is set to 90 directly; the sign of c is put in front of the text
  // later, hence fabs here.
  const Extended degrees = across == 0 ? Extended(90) : std::atan2(std::fabs(c), across) * 180 / std::numbers::pi_v<Extended>;
  const QString text = c == 0 ? ChainNumberText(0) : DistinctAngleText(degrees, ChainNumberText);
  return (c < 0 ? QStringLiteral("-") : QString()) + text + QStringLiteral(" °");
}

// The fields take three decimals, so a sum of typed components is a whole number of thousandths: rounded
// to it, 0.1 + 0.2 - 0.3 is 0 and not the binary remainder 5.6E-17.
double InThousandths(double x) {
  const double rounded = std::round(x * 1000) / 1000;
  // Adding 0.0 turns a negative zero into plain 0. From 1e12 upwards, or when not finite, x passes
  // through unrounded.
  return std::isfinite(rounded) && std::fabs(x) < 1e12 ? rounded + 0.0 : x;
}

}  // namespace

ChainResultTexts VectorChain::TextsOf(const ChainVector& r) {
  const Extended x = r.X, y = r.Y, z = r.Z;
  const Extended length = std::sqrt(x * x + y * y + z * z);
  ChainResultTexts t;
  t.length = ChainNumberText(length);
  if (length == 0) {
    t.alpha = t.beta = t.gamma = CoordinateNumberText(0) + QStringLiteral(" °");
    return t;
  }
  // Each call passes its own component first: (3, 4, 0) has length 5, alpha about 36.87°, beta
  // about 53.13° and gamma 0.
  t.alpha = AngleText(x, y, z);
  t.beta = AngleText(y, x, z);
  t.gamma = AngleText(z, x, y);
  return t;
}

ChainAdd VectorChain::Add(const ChainVector& v) {
  // Tested before the limit, so a zero vector on a full chain still reports ZeroVector.
  if (v.X == 0 && v.Y == 0 && v.Z == 0) return ChainAdd::ZeroVector;
  if (count_ >= kMaxVectors) return ChainAdd::Full;
  if (count_ == 0) {
    x_ = {ShortText(0)};
    y_ = {ShortText(0)};
    z_ = {ShortText(0)};
    points_ = {ChainVector{}};
    tip_ = {};
    sum_ = {};
  }
  ++count_;
  tip_ = {InThousandths(tip_.X + v.X), InThousandths(tip_.Y + v.Y), InThousandths(tip_.Z + v.Z)};
  x_ << ShortText(tip_.X);
  y_ << ShortText(tip_.Y);
  z_ << ShortText(tip_.Z);
  points_ << tip_;
  sum_ = {InThousandths(sum_.X + v.X), InThousandths(sum_.Y + v.Y), InThousandths(sum_.Z + v.Z)};
  results_ << TextsOf(tip_);
  return ChainAdd::Added;
}

void VectorChain::DeleteLast() {
  if (count_ == 0) return;
  // Removing one entry here would leave the origin behind, while an empty chain must hold no
  // points.
  if (count_ == 1) {
    Clear();
    return;
  }
  x_.removeLast();
  y_.removeLast();
  z_.removeLast();
  points_.removeLast();
  results_.removeLast();
  --count_;
  // Needs the reduced count_, which is now the index of the last remaining point.
  tip_ = sum_ = Point(count_);
}

void VectorChain::Clear() {
  count_ = 0;
  x_.clear();
  y_.clear();
  z_.clear();
  points_.clear();
  results_.clear();
  tip_ = sum_ = {};
}

// No range check: i must lie in 0 to count_ and the chain must not be empty.
ChainVector VectorChain::Point(int i) const { return points_[qsizetype(i)]; }

ChainResultTexts VectorChain::ResultTexts() const { return results_.isEmpty() ? ChainResultTexts{} : results_.last(); }

QStringList VectorChain::SumTexts() const {
  return {ChainNumberText(sum_.X), ChainNumberText(sum_.Y), ChainNumberText(sum_.Z)};
}

double VectorChain::CubeHalfSize() const {
  double s = 0;
  // Without the Empty() test an empty chain would still read point 0.
  for (int i = 0; i <= count_ && !Empty(); ++i) {
    const ChainVector p = Point(i);
    s = std::max({s, std::abs(p.X), std::abs(p.Y), std::abs(p.Z)});
  }
  return s;
}

double VectorChain::MaxVectorLength() const {
  if (Empty()) return 0;
  const auto distance = [](const ChainVector& a, const ChainVector& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
  };
  double longest = 0;
  for (int k = 1; k <= count_; ++k) longest = std::max(longest, distance(Point(k - 1), Point(k)));
  // For (3, 0, 0) then (0, 4, 0) the vectors measure 3 and 4, the resultant 5, so 5 is returned.
  return std::max(longest, distance(Point(0), Point(count_)));
}

}  // namespace kv
