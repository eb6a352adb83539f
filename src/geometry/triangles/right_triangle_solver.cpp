#include "geometry/triangles/right_triangle_solver.h"

#include <cmath>

#include "core/types.h"

namespace kv {

namespace {

using RtV = RightTriangleValues;

Extended RtSquare(Extended x) { return x * x; }
Extended RtRoot(Extended x) { return std::sqrt(x); }
Extended RtTanDegrees(Extended degrees) { return std::tan(degrees * kTriangleRadiansPerDegree); }
Extended RtArcTanDegrees(Extended x) { return std::atan(x) / kTriangleRadiansPerDegree; }

constexpr unsigned kRtPQH = kCompleteP | kCompleteQ | kCompleteH;
constexpr unsigned kRtAnglesAndArea = kCompleteAlpha | kCompleteBeta | kCompleteArea;

// Legs and altitude from the hypotenuse and its segments: a = √(p·c), b = √(q·c).
void RtLegsFromSegments(RtV& v) {
  v.a = double(RtRoot(Extended(v.p) * v.c));
  v.b = double(RtRoot(Extended(v.q) * v.c));
}

bool RtPositiveFinite(double x) { return std::isfinite(x) && x > 0; }

}  // namespace

double& QuantityAt(RightTriangleValues& v, int index) {
  double* fields[kRightTriangleQuantities] = {&v.a, &v.b, &v.c, &v.h, &v.p, &v.q, &v.alpha, &v.beta, &v.area};
  return *fields[index];
}

double QuantityAt(const RightTriangleValues& v, int index) { return QuantityAt(const_cast<RightTriangleValues&>(v), index); }

void CompleteRightTriangle(RightTriangleValues& v, unsigned steps) {
  if (steps & kCompleteP) v.p = double(RtSquare(v.a) / v.c);
  if (steps & kCompleteQ) v.q = double(RtSquare(v.b) / v.c);
  if (steps & kCompleteH) v.h = double(RtRoot(Extended(v.p) * v.q));
  if (steps & kCompleteAlpha) v.alpha = double(RtArcTanDegrees(Extended(v.a) / v.b));
  // Both angles from the legs: 90° - α would lose the digits of a small β.
  if (steps & kCompleteBeta)
    v.beta = (steps & kCompleteAlpha) ? double(RtArcTanDegrees(Extended(v.b) / v.a)) : double(90.0L - v.alpha);
  if (steps & kCompleteArea) v.area = double(v.b * (Extended(v.a) * 0.5L));
}

SegmentCubic SolveSegmentCubic(double s0, double area) {
  SegmentCubic k;
  const Extended s = s0, a = area;
  k.P = double(RtSquare(s) / -3.0L);
  k.Q = double((s * (s * (s * (s * -2.0L))) - RtSquare(a) * 108.0L) / (s * 27.0L));
  const Extended halfQ = Extended(k.Q) / 2, thirdP = Extended(k.P) / 3;
  k.D = double(halfQ * halfQ + thirdP * thirdP * thirdP);
  const Extended rootD = std::sqrt(Extended(k.D));
  // pow gives no number for a negative base with the exponent 1/3, as the cube root may not be taken.
  k.u = double(std::pow(rootD - halfQ, 1.0L / 3.0L));
  k.w = double(std::pow(-halfQ - rootD, 1.0L / 3.0L));
  k.x = double(Extended(k.u) + k.w - 2.0L * s / 3.0L);
  return k;
}

const QList<RightTriangleCase>& RightTriangleCaseTable() {
  static const QList<RightTriangleCase> table = {
      {1, {kLegA, kLegB}, [](RtV& v) { v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a))); }, kCompleteAll, false},
      {2, {kLegA, kHypotenuse}, [](RtV& v) { v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a))); }, kCompleteAll, false},
      {3, {kLegA, kAltitude},
       [](RtV& v) {
         v.p = double(RtRoot(RtSquare(v.a) - RtSquare(v.h)));
         v.c = double(RtSquare(v.a) / v.p);
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
         v.q = double(RtSquare(v.b) / v.c);
       },
       kRtAnglesAndArea, false},
      {4, {kLegA, kSegmentP},
       [](RtV& v) {
         v.h = double(RtRoot(RtSquare(v.a) - RtSquare(v.p)));
         v.q = double(RtSquare(v.h) / v.p);
         v.c = double(RtSquare(v.a) / v.p);
         v.b = double(RtRoot(Extended(v.c) * v.q));
       },
       kRtAnglesAndArea, false},
      {5, {kLegA, kSegmentQ},
       [](RtV& v) {
         v.c = double(RtRoot(RtSquare(v.a) + RtSquare(Extended(v.q) / 2)) + Extended(v.q) / 2);
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
         v.p = double(RtSquare(v.a) / v.c);
         v.h = double(RtRoot(Extended(v.p) * v.q));
       },
       kRtAnglesAndArea, false},
      {6, {kLegA, kAlpha},
       [](RtV& v) {
         v.b = double(v.a / RtTanDegrees(v.alpha));
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH | kCompleteBeta | kCompleteArea, false},
      {7, {kLegA, kBeta},
       [](RtV& v) {
         v.c = double(v.a / CosDegrees(v.beta));
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
         v.alpha = double(90.0L - v.beta);
       },
       kRtPQH | kCompleteArea, false},
      {8, {kLegA, kArea},
       [](RtV& v) {
         v.b = double(2.0L * v.area / v.a);
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH | kCompleteAlpha | kCompleteBeta, false},
      {9, {kLegB, kHypotenuse}, [](RtV& v) { v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b))); }, kCompleteAll, false},
      {10, {kLegB, kAltitude},
       [](RtV& v) {
         v.q = double(RtRoot(RtSquare(v.b) - RtSquare(v.h)));
         v.c = double(RtSquare(v.b) / v.q);
         v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b)));
         v.p = double(RtSquare(v.a) / v.c);
       },
       kRtAnglesAndArea, false},
      {11, {kLegB, kSegmentP},
       [](RtV& v) {
         v.q = double(RtRoot(RtSquare(v.b) + RtSquare(Extended(v.p) / 2)) - Extended(v.p) / 2);
         v.h = double(RtRoot(Extended(v.p) * v.q));
         v.c = double(RtSquare(v.b) / v.q);
         v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b)));
       },
       kRtAnglesAndArea, false},
      {12, {kLegB, kSegmentQ},
       [](RtV& v) {
         v.h = double(RtRoot(RtSquare(v.b) - RtSquare(v.q)));
         v.p = double(RtSquare(v.h) / v.q);
         v.c = double(RtSquare(v.b) / v.q);
         v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b)));
       },
       kRtAnglesAndArea, false},
      {13, {kLegB, kAlpha},
       [](RtV& v) {
         v.a = double(RtTanDegrees(v.alpha) * v.b);
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH | kCompleteBeta | kCompleteArea, false},
      {14, {kLegB, kBeta},
       [](RtV& v) {
         v.a = double(v.b / RtTanDegrees(v.beta));
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
         v.alpha = double(90.0L - v.beta);
       },
       kRtPQH | kCompleteArea, false},
      {15, {kLegB, kArea},
       [](RtV& v) {
         v.a = double(2.0L * v.area / v.b);
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH | kCompleteAlpha | kCompleteBeta, false},
      {16, {kHypotenuse, kAltitude},
       [](RtV& v) {
         // The larger segment as q: the mirror image has the other root.
         v.q = double(RtRoot(RtSquare(Extended(v.c) / 2) - RtSquare(v.h)) + Extended(v.c) / 2);
         v.p = double(RtSquare(v.h) / v.q);
         v.a = double(RtRoot(Extended(v.c) * v.p));
         v.b = double(RtRoot(Extended(v.c) * v.q));
       },
       kRtAnglesAndArea, false},
      {17, {kHypotenuse, kSegmentP},
       [](RtV& v) {
         v.q = v.c - v.p;
         RtLegsFromSegments(v);
         v.h = double(RtRoot(Extended(v.p) * v.q));
       },
       kRtAnglesAndArea, false},
      {18, {kHypotenuse, kSegmentQ},
       [](RtV& v) {
         v.p = v.c - v.q;
         RtLegsFromSegments(v);
         v.h = double(RtRoot(Extended(v.q) * v.p));
       },
       kRtAnglesAndArea, false},
      {19, {kHypotenuse, kAlpha},
       [](RtV& v) {
         v.b = double(CosDegrees(v.alpha) * v.c);
         v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b)));
       },
       kRtPQH | kCompleteBeta | kCompleteArea, false},
      {20, {kHypotenuse, kBeta},
       [](RtV& v) {
         v.a = double(CosDegrees(v.beta) * v.c);
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
       },
       kRtPQH | kCompleteAlpha | kCompleteArea, false},
      {21, {kHypotenuse, kArea},
       [](RtV& v) {
         // The larger leg as b.
         const Extended half = RtSquare(v.c) / 2;
         v.b = double(RtRoot(RtRoot(RtSquare(half) - 4.0L * RtSquare(v.area)) + half));
         v.a = double(RtRoot(RtSquare(v.c) - RtSquare(v.b)));
       },
       kRtPQH | kCompleteAlpha | kCompleteBeta, false},
      {22, {kAltitude, kSegmentQ},
       [](RtV& v) {
         v.p = double(RtSquare(v.h) / v.q);
         v.c = v.q + v.p;
         RtLegsFromSegments(v);
       },
       kRtAnglesAndArea, false},
      {23, {kAltitude, kSegmentP},
       [](RtV& v) {
         v.q = double(RtSquare(v.h) / v.p);
         v.c = v.p + v.q;
         RtLegsFromSegments(v);
       },
       kRtAnglesAndArea, false},
      {24, {kAltitude, kAlpha},
       [](RtV& v) {
         v.q = double(v.h / RtTanDegrees(v.alpha));
         v.p = double(RtSquare(v.h) / v.q);
         v.c = v.q + v.p;
         v.a = double(RtRoot(Extended(v.p) * v.c));
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
       },
       kCompleteBeta | kCompleteArea, false},
      {25, {kAltitude, kBeta},
       [](RtV& v) {
         v.a = double(v.h / SinDegrees(v.beta));
         v.p = double(CosDegrees(v.beta) * v.a);
         v.c = double(RtSquare(v.a) / v.p);
         v.b = double(RtRoot(RtSquare(v.c) - RtSquare(v.a)));
         v.q = double(RtSquare(v.b) / v.c);
         v.alpha = double(90.0L - v.beta);
       },
       kCompleteArea, false},
      {26, {kAltitude, kArea},
       [](RtV& v) {
         v.c = double(2.0L * v.area / v.h);
         v.q = double(RtRoot(RtSquare(Extended(v.c) / 2) - RtSquare(v.h)) + Extended(v.c) / 2);
         v.p = double(RtSquare(v.h) / v.q);
         v.a = double(RtRoot(Extended(v.c) * v.p));
         v.b = double(RtRoot(Extended(v.c) * v.q));
       },
       kCompleteAlpha | kCompleteBeta, false},
      {27, {kSegmentP, kSegmentQ},
       [](RtV& v) {
         v.h = double(RtRoot(Extended(v.p) * v.q));
         v.c = v.p + v.q;
         RtLegsFromSegments(v);
       },
       kRtAnglesAndArea, false},
      {28, {kSegmentP, kAlpha},
       [](RtV& v) {
         v.q = double(v.p / RtSquare(SinDegrees(v.alpha)) - v.p);
         v.h = double(RtRoot(Extended(v.p) * v.q));
         v.c = v.p + v.q;
         RtLegsFromSegments(v);
       },
       kCompleteBeta | kCompleteArea, false},
      {29, {kSegmentP, kBeta},
       [](RtV& v) {
         v.h = double(RtTanDegrees(v.beta) * v.p);
         v.q = double(RtSquare(v.h) / v.p);
         v.c = v.p + v.q;
         RtLegsFromSegments(v);
         v.alpha = double(90.0L - v.beta);
       },
       kCompleteArea, false},
      {30, {kSegmentP, kArea},
       [](RtV& v) {
         v.q = SolveSegmentCubic(v.p, v.area).x;
         v.h = double(RtRoot(Extended(v.p) * v.q));
         v.c = double(2.0L * v.area / v.h);
         RtLegsFromSegments(v);
       },
       kCompleteAlpha | kCompleteBeta, false},
      {31, {kAlpha, kBeta}, [](RtV&) {}, 0, true},
      {32, {kAlpha, kArea},
       [](RtV& v) {
         v.b = double(RtRoot(2.0L * v.area * CosDegrees(v.alpha) / SinDegrees(v.alpha)));
         v.a = double(RtRoot(RtSquare(v.b) / RtSquare(CosDegrees(v.alpha)) - RtSquare(v.b)));
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH | kCompleteBeta, false},
      {33, {kSegmentQ, kAlpha},
       [](RtV& v) {
         v.h = double(RtTanDegrees(v.alpha) * v.q);
         v.p = double(RtSquare(v.h) / v.q);
         v.c = v.q + v.p;
         RtLegsFromSegments(v);
       },
       kCompleteBeta | kCompleteArea, false},
      {34, {kSegmentQ, kBeta},
       [](RtV& v) {
         v.p = double(RtSquare(v.q) / (v.q / RtSquare(SinDegrees(90.0L - v.beta)) - v.q));
         v.c = v.q + v.p;
         RtLegsFromSegments(v);
         v.h = double(RtRoot(Extended(v.q) * v.p));
         v.alpha = double(90.0L - v.beta);
       },
       kCompleteArea, false},
      {35, {kSegmentQ, kArea},
       [](RtV& v) {
         v.p = SolveSegmentCubic(v.q, v.area).x;
         v.h = double(RtRoot(Extended(v.q) * v.p));
         v.c = double(2.0L * v.area / v.h);
         RtLegsFromSegments(v);
       },
       kCompleteAlpha | kCompleteBeta, false},
      {36, {kBeta, kArea},
       [](RtV& v) {
         v.alpha = double(90.0L - v.beta);
         v.b = double(RtRoot(2.0L * v.area * CosDegrees(v.alpha) / SinDegrees(v.alpha)));
         v.a = double(RtRoot(RtSquare(v.b) / RtSquare(CosDegrees(v.alpha)) - RtSquare(v.b)));
         v.c = double(RtRoot(RtSquare(v.b) + RtSquare(v.a)));
       },
       kRtPQH, false},
  };
  return table;
}

int CatalogueMessage(RightTriangleOutcome outcome) {
  switch (outcome) {
    case RightTriangleOutcome::TooFewValues: return 95;
    case RightTriangleOutcome::TooManyValues: return 96;
    case RightTriangleOutcome::AngleTooLarge: return 97;
    case RightTriangleOutcome::TwoAngles: return 98;
    case RightTriangleOutcome::NoTriangle: return 99;
    case RightTriangleOutcome::Solved: break;
  }
  return 0;
}

TriangleElements RightTriangleElements(const RightTriangleValues& v) {
  TriangleElements e;
  e.a = v.a;
  e.b = v.b;
  e.c = v.c;
  e.alpha = v.alpha;
  e.beta = v.beta;
  e.gamma = 90;
  return e;
}

RightTriangleSolution SolveRightTriangle(const std::array<std::optional<double>, kRightTriangleQuantities>& given) {
  RightTriangleSolution solution;
  int filled = 0;
  for (const std::optional<double>& g : given)
    if (g) ++filled;
  if (filled < 2) {
    solution.outcome = RightTriangleOutcome::TooFewValues;
    return solution;
  }
  if (filled > 2) {
    solution.outcome = RightTriangleOutcome::TooManyValues;
    return solution;
  }
  RightTriangleValues v;
  for (int i = 0; i < kRightTriangleQuantities; ++i) QuantityAt(v, i) = given[std::size_t(i)].value_or(0);
  // With the right angle at C each acute angle stays below 90°; a given angle of 90° or more makes the
  // angle sum reach 180°.
  if (v.alpha >= 90 || v.beta >= 90 || v.alpha + v.beta >= 180) {
    solution.outcome = RightTriangleOutcome::AngleTooLarge;
    return solution;
  }
  for (const RightTriangleCase& row : RightTriangleCaseTable()) {
    if (!given[std::size_t(row.given[0])] || !given[std::size_t(row.given[1])]) continue;
    solution.order = row.order;
    if (row.infinite) {
      solution.outcome = RightTriangleOutcome::TwoAngles;
      return solution;
    }
    row.formulas(v);
    CompleteRightTriangle(v, row.completion);
    break;
  }
  for (int i = 0; i < kRightTriangleQuantities; ++i)
    if (!RtPositiveFinite(QuantityAt(v, i))) return solution;  // NoTriangle
  const TriangleElements e = RightTriangleElements(v);
  std::optional<TriangleResults> results =
      ComputeTriangleResults(e, PlaceRightTriangle(v.c, v.q, v.h), TriangleResultOptions{true});
  if (!results) return solution;
  for (double x : {results->perimeter, results->inradius, results->circumradius})
    if (!RtPositiveFinite(x)) return solution;
  for (const auto* list : {&results->medians, &results->bisectors, &results->exradii})
    for (double x : *list)
      if (!RtPositiveFinite(x)) return solution;
  results->area = v.area;
  solution.outcome = RightTriangleOutcome::Solved;
  solution.values = v;
  solution.results = std::move(results);
  return solution;
}

}  // namespace kv
