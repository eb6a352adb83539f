#include "algebra/differential/de_solvers.h"

#include "core/formula/formula.h"

namespace kv {

namespace {

SlopeStatus StatusOf(LetterStatus s) {
  switch (s) {
    case LetterStatus::Ok: return SlopeStatus::Ok;
    case LetterStatus::Undefined: return SlopeStatus::Undefined;
    case LetterStatus::Overflow: return SlopeStatus::Overflow;
  }
  return SlopeStatus::Undefined;
}

}  // namespace

QString PrepareDEFormula(const QString& formula) {
  QString text = formula.trimmed();
  if (text.isEmpty()) return QStringLiteral("0");
  text.replace(QLatin1String("Y1"), QLatin1String("U"));
  text.replace(QLatin1String("Y2"), QLatin1String("V"));
  text.replace(QLatin1String("Y3"), QLatin1String("W"));
  return text;
}

DEResult SolveFirstOrder(const QString& formula, Extended a, Extended b, int n, Extended y0, const DERowSink& sink,
                         const DEPoll& poll) {
  const LetterFormula f(formula.trimmed(), QStringLiteral("XY"));
  auto slope = [&f](Extended x, Extended y, Extended& s) {
    const Extended values[] = {x, y};
    return StatusOf(f.Evaluate(values, s));
  };
  return RungeKuttaFirstOrder(a, b, n, y0, slope, sink, poll);
}

DEResult SolveSecondOrder(const QString& formula, Extended a, Extended b, int N, Extended y0, Extended dy0,
                          const DERowSink& sink, const DEPoll& poll) {
  const LetterFormula f(PrepareDEFormula(formula), QStringLiteral("XYU"));
  auto slope = [&f](Extended x, std::span<const Extended> z, Extended& s) {
    const Extended values[] = {x, z[0], z[1]};
    return StatusOf(f.Evaluate(values, s));
  };
  const Extended start[] = {y0, dy0};
  return RungeKuttaHigherOrder(2, kDESubSteps, N, start, a, b, slope, sink, poll);
}

DEResult SolveSystem(const std::array<QString, 3>& formulas, Extended a, Extended b, int N,
                     const std::array<Extended, 3>& start, const DERowSink& sink, const DEPoll& poll) {
  const std::array<LetterFormula, 3> f = {LetterFormula(PrepareDEFormula(formulas[0]), QStringLiteral("XUVW")),
                                          LetterFormula(PrepareDEFormula(formulas[1]), QStringLiteral("XUVW")),
                                          LetterFormula(PrepareDEFormula(formulas[2]), QStringLiteral("XUVW"))};
  auto slope = [&f](int k, Extended x, std::span<const Extended> z, Extended& s) {
    const Extended values[] = {x, z[0], z[1], z[2]};
    return StatusOf(f[size_t(k)].Evaluate(values, s));
  };
  return RungeKuttaSystem(3, kDESubSteps, N, start, a, b, slope, sink, poll);
}

}  // namespace kv
