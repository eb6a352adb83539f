// The square grid of the filled surface view: a formula of X and Y sampled at N × N points over the
// two ranges, as the heights of an explicit surface or as the flat region F(x, y) > 0 of an implicit
// function, with a mark on every point that has no usable value, and the half-height of the Z range.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace kv {

struct FilledGridInput {
  QString Formula;
  double RangeX = 3;  // user x runs over -RangeX .. RangeX (a range of 0 is taken as 1)
  double RangeY = 3;
  int N = 40;
  bool Implicit = false;
};

struct FilledGrid {
  int N = 0;
  double RangeX = 0, RangeY = 0;
  Extended ZExtent = 0;
  // Value(i, j) and Marked(i, j), i and j from 1 to N: i counts along user y, j along user x.
  std::vector<double> Values;
  std::vector<std::uint8_t> Marks;  // (N + 1) × (N + 1), row and column 0 stay clear
  // Implicit: no point of the grid has F > 0 (nothing is filled); ZeroOnly when F reaches 0 at one.
  bool NoRegion = false;
  bool ZeroOnly = false;
  double Value(int i, int j) const { return Values[std::size_t(i - 1) * std::size_t(N) + std::size_t(j - 1)]; }
  bool Marked(int i, int j) const { return Marks[std::size_t(i) * std::size_t(N + 1) + std::size_t(j)] != 0; }
};

// The sample value of grid index k of N over a range R: (k - N div 2) · 2R / N.
double FilledGridCoordinate(int k, int N, double R);

// Samples the formula: an explicit surface gives every point its value (0 where undefined, marked)
// and ZExtent 1.05 × the largest |z|; an implicit function gives 0 where F > 0 and marks the other
// points, with ZExtent 1. A coordinate of 0 is evaluated at 0.00001. Angles are taken in radians
// (RadianMode is set).
FilledGrid ComputeFilledGrid(const FilledGridInput& Input);

// The caption of an implicit grid with nothing filled ("f(x, y) >= 0 nowhere in the range", or "> 0"
// where F reaches 0 at a point); empty otherwise.
QString FilledRegionNote(const FilledGrid& Grid);

}  // namespace kv
