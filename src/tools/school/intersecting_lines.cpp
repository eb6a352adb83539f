/*
 * Finds a third segment length from two given ones by looking up their pair in a table of sums and
 * differences. The tables of names follow the order of Segment, whose values also index the array
 * of lengths. ComputeIntersectingLines reports its outcome as a kind and shows no message itself.
 */
#include "tools/school/intersecting_lines.h"

namespace kv {

namespace {

constexpr const char* kFieldNames[kSegmentCount] = {"Ed_SA1",  "Ed_SA2",  "Ed_SB1",  "Ed_SB2",  "Ed_SC1",
                                                     "Ed_SC2",  "Ed_A1B1", "Ed_A1C1", "Ed_A2B2", "Ed_A2C2",
                                                     "Ed_C1C2", "Ed_B1B2", "Ed_A1A2", "Ed_B1C1", "Ed_B2C2"};
constexpr const char* kCaptions[kSegmentCount] = {"S-A1:",  "S-A2:",  "S-B1:",  "S-B2:",  "S-C1:",
                                                  "S-C2:",  "A1-B1:", "A1-C1:", "A2-B2:", "A2-C2:",
                                                  "C1-C2:", "B1-B2:", "A1-A2:", "B1-C1:", "B2-C2:"};

// No two rules share the same pair of lengths, so with at most two fields given at most one rule
// can apply.
struct Rule {
  Segment first, second, target;
  bool difference;  // target = second - first; else target = first + second
};

// Tried in this order; the first whose two lengths are given applies.
constexpr Rule kRules[] = {
    {Segment::SA1, Segment::SA2, Segment::A1A2, true},   {Segment::SA1, Segment::A1A2, Segment::SA2, false},
    {Segment::SB1, Segment::SB2, Segment::B1B2, true},   {Segment::SB1, Segment::B1B2, Segment::SB2, false},
    {Segment::SC1, Segment::SC2, Segment::C1C2, true},   {Segment::SC1, Segment::C1C2, Segment::SC2, false},
    {Segment::A1B1, Segment::A1C1, Segment::B1C1, true}, {Segment::A1B1, Segment::B1C1, Segment::A1C1, false},
    {Segment::A2B2, Segment::A2C2, Segment::B2C2, true}, {Segment::A2B2, Segment::B2C2, Segment::A2C2, false},
};

}  // namespace

QString SegmentFieldName(Segment s) { return QLatin1String(kFieldNames[int(s)]); }
QString SegmentCaption(Segment s) { return QLatin1String(kCaptions[int(s)]); }

IntersectingResult ComputeIntersectingLines(const std::array<std::optional<double>, kSegmentCount>& lengths) {
  IntersectingResult r;
  int filled = 0;
  for (const auto& l : lengths) filled += l ? 1 : 0;
  // A given 0 counts as filled here, although the rules below skip it like an empty field.
  if (filled > 2) {
    r.kind = IntersectingResult::TooManyValues;
    return r;
  }
  auto value = [&](Segment s) { return lengths[size_t(s)].value_or(0.0); };
  for (const Rule& rule : kRules) {
    const double a = value(rule.first), b = value(rule.second);
    if (a == 0 || b == 0) continue;
    r.target = rule.target;
    r.value = rule.difference ? b - a : a + b;
    // SA1 = 1 and SA2 = 5 give A1A2 = 4. SB1 = 5 and SB2 = 3 give -2, and equal lengths give 0;
    // both are NoPositiveResult, with `target` and `value` set all the same.
    r.kind = rule.difference && !(r.value > 0) ? IntersectingResult::NoPositiveResult : IntersectingResult::Value;
    return r;
  }
  r.kind = IntersectingResult::NoResult;
  return r;
}

}  // namespace kv
