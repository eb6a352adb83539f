#include "geometry/sections/section_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {

Extended SquaredModulus(Extended re, Extended im) { return re * re + im * im; }

// a := a - f·b
void SubtractProduct(Extended& ar, Extended& ai, Extended fr, Extended fi, Extended br, Extended bi) {
  Extended pr = 0, pi = 0;
  ComplexMul(fr, fi, br, bi, pr, pi);
  ComplexAdd(ar, ai, -pr, -pi, ar, ai);
}

}  // namespace

void ComplexAdd(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im) {
  const Extended r = ar + br, i = ai + bi;
  re = r;
  im = i;
}

void ComplexMul(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im) {
  const Extended r = ar * br - ai * bi, i = ar * bi + ai * br;
  re = r;
  im = i;
}

void ComplexDiv(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im) {
  const Extended q = br * br + bi * bi;
  if (q == 0 || !std::isfinite(q)) return;
  const Extended r = (ar * br + ai * bi) / q;
  if (!std::isfinite(r)) return;
  re = r;
  const Extended i = (ai * br - ar * bi) / q;
  if (!std::isfinite(i)) return;
  im = i;
}

void SectionComplexSystem::Clear() {
  for (int i = 1; i <= kComplexSystemLimit; ++i) {
    Order[size_t(i)] = i;
    RightRe[size_t(i)] = RightIm[size_t(i)] = 0;
    MatrixRe[size_t(i)].fill(0);
    MatrixIm[size_t(i)].fill(0);
  }
}

void SectionComplexSystem::Record(int unknown) {
  SingularIndex = unknown;
  if (unknown >= 0 && unknown <= kComplexSystemLimit) singular_.set(size_t(unknown));
}

void SectionComplexSystem::Solve() {
  SingularIndex = 0;
  singular_.reset();
  const int n = std::min(std::max(Size, 0), kComplexSystemLimit);
  auto& Are = MatrixRe;
  auto& Aim = MatrixIm;
  for (int a = n; a >= 2; --a) {
    int best = 1;
    for (int p = 2; p <= a; ++p) {
      const int u = Order[size_t(p)], b = Order[size_t(best)];
      if (SquaredModulus(Are[size_t(u)][size_t(u)], Aim[size_t(u)][size_t(u)]) >
          SquaredModulus(Are[size_t(b)][size_t(b)], Aim[size_t(b)][size_t(b)]))
        best = p;
    }
    std::swap(Order[size_t(best)], Order[size_t(a)]);
    const size_t d = size_t(Order[size_t(a)]);
    if (SquaredModulus(Are[d][d], Aim[d][d]) < 1e-12L) Record(int(d));
    for (int i = 1; i <= a - 1; ++i) {
      const size_t h = size_t(Order[size_t(i)]);
      if (Are[h][d] == 0 && Aim[h][d] == 0) continue;
      // A zero pivot leaves the factor 0, and so the row as it is.
      Extended fr = 0, fi = 0;
      ComplexDiv(Are[h][d], Aim[h][d], Are[d][d], Aim[d][d], fr, fi);
      SubtractProduct(RightRe[h], RightIm[h], fr, fi, RightRe[d], RightIm[d]);
      for (int j = 1; j <= a - 1; ++j) {
        const size_t c = size_t(Order[size_t(j)]);
        SubtractProduct(Are[h][c], Aim[h][c], fr, fi, Are[d][c], Aim[d][c]);
      }
    }
  }
  for (int i = 1; i <= n; ++i) {
    const size_t c = size_t(Order[size_t(i)]);
    if (Are[c][c] == 0 && Aim[c][c] == 0) {
      Record(int(c));
      continue;
    }
    for (int j = 1; j <= i - 1; ++j) {
      const size_t e = size_t(Order[size_t(j)]);
      SubtractProduct(RightRe[c], RightIm[c], Are[c][e], Aim[c][e], RightRe[e], RightIm[e]);
    }
    ComplexDiv(RightRe[c], RightIm[c], Are[c][c], Aim[c][c], RightRe[c], RightIm[c]);
  }
}

}  // namespace kv
