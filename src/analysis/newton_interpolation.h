// The interpolation polynomial through 2 to 6 data pairs by Newton's divided differences, in power form
// with its term texts, and the wrap of term texts into the lines of a memo.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "analysis/curve_analysis.h"  // Coefficients6
#include "core/types.h"

namespace kv {

inline constexpr int kMaxInterpolationPairs = 6;

enum class InterpolationOutcome {
  Solved,
  NoResult,   // two pairs that both lie on the x axis: no message
  MathError,  // equal abscissas or a value that is not finite: message 104
};

struct NewtonInterpolation {
  InterpolationOutcome outcome = InterpolationOutcome::MathError;
  Coefficients6 coefficients{};  // x^5 first, 0 above the degree
  QStringList terms;             // one text per power, the highest first (zero terms kept)
  QString functionText;          // the terms joined
  QStringList shownTerms;        // the terms with the zero terms emptied, as the memo wraps them
  QString polynomialText;        // the shown terms joined
  // The same polynomial in powers of x - centre (x^5 first), the centre between the outer nodes where they
  // lie farther from 0 than apart (else 0): there (9995 … 10000) the power form's terms cancel to their
  // last digit, the centred ones do not.
  Coefficients6 centredCoefficients{};
  Extended centre = 0;
  // Where the coefficients as written (15 digits at most) miss a pair by more than a ten-thousandth of the
  // values' size: by how much, else 0.
  Extended textMiss = 0;
};

// The polynomial through (xs[i], ys[i]) for the first n = min(size) pairs (2 to 6).
NewtonInterpolation InterpolateNewton(std::span<const Extended> xs, std::span<const Extended> ys);

// Terms joined into lines no wider than `maxWidth` as `width` measures a text: a term that would make
// its line too wide starts the next line. One line at least while there is a term.
QStringList WrapTermsIntoLines(const QStringList& terms, const std::function<int(const QString&)>& width,
                               int maxWidth);

}  // namespace kv
