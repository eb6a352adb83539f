// A small complex linear system (up to 20 unknowns) solved by Gaussian elimination on the diagonal
// pivots; the section pictures cut their section line with the solid's edge lines through it.
#pragma once

#include <array>
#include <bitset>

#include "core/types.h"

namespace kv {

// (ar, ai) + (br, bi), (ar, ai) · (br, bi) and (ar, ai) / (br, bi) into (re, im). The division leaves
// both results as they were when the divisor is zero or the quotient is no finite number.
void ComplexAdd(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im);
void ComplexMul(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im);
void ComplexDiv(Extended ar, Extended ai, Extended br, Extended bi, Extended& re, Extended& im);

inline constexpr int kComplexSystemLimit = 20;

// Equation i and unknown i share the index 1 to Size (entry 0 is unused). After Solve() the right sides
// hold the values of the unknowns.
struct SectionComplexSystem {
  using Row = std::array<Extended, kComplexSystemLimit + 1>;
  int Size = 0;
  std::array<Row, kComplexSystemLimit + 1> MatrixRe{}, MatrixIm{};
  Row RightRe{}, RightIm{};
  std::array<int, kComplexSystemLimit + 1> Order{};  // the order of elimination, a permutation of 1..20
  // 0 after a clean solve, else the unknown recorded last whose pivot was too small or zero.
  int SingularIndex = 0;

  // Order[i] := i and every coefficient and right side 0; Size and SingularIndex stay.
  void Clear();
  // Solves the system of Size unknowns in place.
  void Solve();
  // Whether the last Solve() recorded the unknown as singular (SingularIndex keeps only the last one).
  bool Singular(int unknown) const { return unknown >= 0 && unknown <= kComplexSystemLimit && singular_[size_t(unknown)]; }

 private:
  void Record(int unknown);
  std::bitset<kComplexSystemLimit + 1> singular_;
};

}  // namespace kv
