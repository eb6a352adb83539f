// The theorem of intersecting lines: fifteen segment lengths of three rays from S crossed by two
// parallels, and the rules that give a third length on the same ray or parallel from two given ones.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kv {

// The segments in the window's tab order.
enum class Segment : int {
  SA1, SA2, SB1, SB2, SC1, SC2, A1B1, A1C1, A2B2, A2C2, C1C2, B1B2, A1A2, B1C1, B2C2
};
inline constexpr int kSegmentCount = 15;

// "Ed_SA1" ... "Ed_B2C2" and "S-A1:" ... "B2-C2:".
QString SegmentFieldName(Segment s);
QString SegmentCaption(Segment s);

struct IntersectingResult {
  enum Kind { Value, TooManyValues, NoResult, NoPositiveResult } kind = NoResult;
  Segment target = Segment::SA1;
  double value = 0;
};

// The computation for the given lengths (nothing for an empty field; an empty field counts 0): more than
// two given fields are too many; otherwise the first rule whose two lengths are both non-zero gives its
// sum, or its difference when that is above 0.
IntersectingResult ComputeIntersectingLines(const std::array<std::optional<double>, kSegmentCount>& lengths);

}  // namespace kv
