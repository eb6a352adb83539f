#include "space/space_number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QRegularExpression>

#include "core/number_text.h"

namespace kv {

namespace {

std::optional<Extended> TextValue(QString text) {
  text.remove(u' ');
  return ExtendedFromText(text);
}

// x as mantissa with up to six significant digits, "E" and exponent, also where ShortText writes it fixed.
QString ExponentText(Extended x) {
  if (x == 0) return QStringLiteral("0");
  int exponent = int(std::floor(std::log10(std::fabs(x))));
  Extended mantissa = x / std::pow(Extended(10), exponent);
  if (std::fabs(mantissa) >= 9.999995L) {
    mantissa /= 10;
    ++exponent;
  }
  return ShortText(mantissa, 6) + u'E' + IntegerText(exponent);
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

QStringList EquationNumberTexts(const QList<Extended>& values, const std::function<QString(Extended)>& number,
                                Extended coefficientSize) {
  QStringList texts;
  bool fit = true;
  for (qsizetype i = 0; i < values.size(); ++i) {
    texts << number(values[i]);
    const bool rightSide = coefficientSize > 0 && i + 1 == values.size();
    fit = fit && (rightSide ? RightSideText(texts[i], values[i], coefficientSize) == texts[i]
                            : ReadsFourDigits(texts[i], values[i]));
  }
  // Fixed and exponent texts side by side are two ways too.
  qsizetype nonZero = 0, exponents = 0;
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (values[i] == 0) continue;
    ++nonZero;
    if (texts[i].contains(u'E')) ++exponents;
  }
  if (fit && (exponents == 0 || exponents == nonZero)) return texts;
  int decimals = 3;
  for (const Extended v : values)
    if (v != 0 && std::isfinite(v))
      decimals = std::max(decimals, 3 - int(std::floor(std::log10(std::fabs(v)))));
  // The right side within 0.0005 of the largest coefficient: the decimals of that coefficient's four digits.
  if (coefficientSize > 0) decimals = std::max(decimals, 3 - int(std::floor(std::log10(coefficientSize))));
  // A formatter that drops trailing zeros writes a half without them.
  const bool trims = !number(0.5L).endsWith(u'0');
  texts.clear();
  for (const Extended v : values) {
    if (!std::isfinite(v)) {
      texts << ShortText(v, 6);
      continue;
    }
    if (decimals > 12) {
      texts << ExponentText(v);
      continue;
    }
    // No zeros written in place of the digits beyond the eighteenth.
    QString t = UnpaddedFixedText(v, decimals, 18);
    const qsizetype separator = t.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    if (trims && separator >= 0 && !t.contains(u'E')) {
      while (t.endsWith(u'0')) t.chop(1);
      if (t.size() == separator + 1) t.chop(1);
      if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    }
    texts << t;
  }
  return texts;
}

QString SpaceResultText(Extended x) { return WithFourDigits(FormatResultNumber(true, x), x); }

QString DistinctAngleText(Extended degrees, const std::function<QString(Extended)>& number) {
  const QString text = number(degrees);
  const QString right = number(90), straight = number(180);
  if ((text != right || degrees == 90) && (text != straight || degrees == 180)) return text;
  for (int p = 6; p <= 18; ++p) {
    const QString more = ShortText(degrees, p);
    if (more != right && more != straight && more != ShortText(90, p) && more != ShortText(180, p)) return more;
  }
  return text;
}

QString SpaceAngleText(Extended degrees) { return DistinctAngleText(degrees, SpaceResultText); }

QString SpacePlaneEquation(Extended a, Extended b, Extended c, Extended d,
                           const std::function<QString(Extended)>& number) {
  const Extended coefficients[3] = {a, b, c};
  static const char* const letters[3] = {" * X", " * Y", " * Z"};
  const Extended size = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  const QStringList texts = EquationNumberTexts({a, b, c, d}, number, size);
  QString text;
  for (int i = 0; i < 3; ++i) {
    const Extended v = coefficients[i];
    if (v == 0 && !(i == 0 && b == 0 && c == 0)) continue;
    const QString& t = texts[i];
    if (text.isEmpty())
      text = t;
    else if (t.startsWith(u'-'))
      text += QStringLiteral(" - ") + t.mid(1);
    else
      text += QStringLiteral(" + ") + t;
    text += QLatin1String(letters[i]);
  }
  return text + QStringLiteral(" = ") + texts[3];
}

}  // namespace kv
