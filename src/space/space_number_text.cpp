#include "space/space_number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_text.h"

namespace kv {

namespace {

std::optional<Extended> TextValue(QString text) {
  text.remove(u' ');
  return ExtendedFromText(text);
}

}  // namespace

bool ReadsFourDigits(const QString& text, Extended x) {
  const std::optional<Extended> v = TextValue(text);
  if (!v) return false;
  if (x == 0 || !std::isfinite(x)) return *v == x || (x == 0 && *v == 0);
  if (*v == 0) return false;
  const Extended unit = std::pow(Extended(10), std::floor(std::log10(std::fabs(x))) - 3);
  // The slack takes in the binary value of a decimal text (0.001 is not exact).
  return std::fabs(*v - x) <= 0.5L * unit * (1 + 1e-9L);
}

QString WithFourDigits(const QString& text, Extended x) {
  if (ReadsFourDigits(text, x)) return text;
  return ShortText(x, 4);
}

QString RightSideText(const QString& text, Extended d, Extended coefficientSize) {
  const Extended allowed = 0.0005L * std::fabs(coefficientSize) * (1 + 1e-9L);
  const auto holds = [&](const QString& t) {
    const std::optional<Extended> v = TextValue(t);
    return v && ReadsFourDigits(t, d) && std::fabs(*v - d) <= allowed;
  };
  if (!std::isfinite(d) || holds(text)) return text;
  for (int digits = 4; digits < 18; ++digits) {
    const QString t = ShortText(d, digits);
    if (holds(t)) return t;
  }
  return ShortText(d, 18);
}

QString SpaceResultText(Extended x) { return WithFourDigits(FormatResultNumber(true, x), x); }

QString SpacePlaneEquation(Extended a, Extended b, Extended c, Extended d,
                           const std::function<QString(Extended)>& number) {
  const Extended coefficients[3] = {a, b, c};
  static const char* const letters[3] = {" * X", " * Y", " * Z"};
  QString text;
  for (int i = 0; i < 3; ++i) {
    const Extended v = coefficients[i];
    if (v == 0 && !(i == 0 && b == 0 && c == 0)) continue;
    const QString t = WithFourDigits(number(v), v);
    if (text.isEmpty())
      text = t;
    else if (t.startsWith(u'-'))
      text += QStringLiteral(" - ") + t.mid(1);
    else
      text += QStringLiteral(" + ") + t;
    text += QLatin1String(letters[i]);
  }
  const Extended size = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  return text + QStringLiteral(" = ") + RightSideText(number(d), d, size);
}

}  // namespace kv
