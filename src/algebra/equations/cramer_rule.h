// A system of two linear equations a11·X + a12·Y = b1, a21·X + a22·Y = b2 by Cramer's rule: the three
// determinants with their matrices, the solution or the kind of failure, and both equations as lines.
#pragma once

#include <QString>
#include <array>

namespace kv {

struct CramerLine {
  double slope = 0, intercept = 0;  // −a/b and c/b, or −a and c when b is 0
  bool slanted = false;             // the Y coefficient is not 0: the line is a function of X
  bool vertical = false;            // Y coefficient 0, X coefficient not: X = verticalX
  double verticalX = 0;
  QString text;  // "Y = -0.67 *X+ 0.67 ", or "-------" when not slanted
  QString term;  // the graph term, "-0.66667*X+0.66667"
};

struct CramerResult {
  // a11, a21, a12, a22, b1, b2 as read.
  double a11 = 0, a21 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
  double d = 0, dx = 0, dy = 0;
  // The matrix labels: Lbl_a11, Lbl_a21, Lbl_a12, Lbl_a22, Lbl_b1, Lbl_b2, Lbl_a12_re, Lbl_a22_re,
  // Lbl_a11_re, Lbl_a21_re, Lbl_b1_re, Lbl_b2_re; and Lbl_Erg1 … Lbl_Erg3 ("= 5.00 ").
  std::array<QString, 12> matrix;
  std::array<QString, 3> determinants;
  QString solution;  // "Exactly (1.60 ; -0.40) ", "Infinitely many solutions" or "No solution"
  bool unique = false;
  double x = 0, y = 0;  // the unique solution, else 0 and 0
  CramerLine line1, line2;
};

// The six values in the order a11, a12, b1, a21, a22, b2.
CramerResult SolveCramer(const std::array<double, 6>& values);

// "%f " of the system: two decimals and a blank.
QString TwoDecimals(double value);

}  // namespace kv
