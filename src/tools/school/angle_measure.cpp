#include "tools/school/angle_measure.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

namespace {

// The number of a text of digits with the locale's separator (or a point), 0 when it is none.
double TextNumber(const QString& text) {
  QString t = text;
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0.0;
}

// The first two characters of a number text, only the first when they hold the separator.
QString FirstTwoDigits(const QString& text) {
  const QString two = text.left(2);
  return two.contains(DecimalSeparatorChar()) ? two.left(1) : two;
}

}  // namespace

QString CutToFourDecimals(double value) {
  QString text = ShortText(value);
  // The field's mask would keep the mantissa of a tiny value's scientific text and drop its exponent;
  // the general text is scientific only below 0.00001, whose four decimals are zeros cut or rounded.
  if (text.contains(u'E') && std::abs(value) < 1) text = FixedText(value, 4);
  const qsizetype sep = text.indexOf(DecimalSeparatorChar());
  if (sep < 0 || text.contains(u'E')) return text;
  return text.left(sep + 5);
}

QString DegreeMinuteSecondText(const QString& degreeText) {
  const QChar s = DecimalSeparatorChar();
  const qsizetype p = degreeText.indexOf(s);
  QString whole = p < 0 ? degreeText : degreeText.left(p + 1);
  whole = whole.left(10);
  whole.remove(s);
  whole = whole.trimmed();
  QString fraction = p < 0 ? QString() : degreeText.mid(p + 1);
  fraction.remove(u' ');
  const double minutes = TextNumber(QStringLiteral("0.") + fraction) * 60.0;
  const QString minuteText = ShortText(minutes);
  const QString minuteDigits = FirstTwoDigits(minuteText);
  QString rest = minuteText.mid(2, 3);
  if (rest.contains(s)) rest.remove(0, 1);
  const double seconds = TextNumber(QStringLiteral("0.") + rest) * 60.0;
  const QString secondDigits = FirstTwoDigits(ShortText(seconds));
  return whole + QString::fromUtf8("\u00b0") + minuteDigits + QString::fromUtf8("\u00b4") + secondDigits +
         QString::fromUtf8("\u00b4\u00b4");
}

QString ZeroAngleText() { return QStringLiteral("0\u00b00`0``"); }

int UnitCirclePosition(double degrees) {
  const double a = std::nearbyint(degrees);
  const double turns = a / 360.0;
  const double frac = turns - std::trunc(turns);
  const double position = std::nearbyint(frac * 360.0);
  return static_cast<int>(std::clamp(position, 0.0, 360.0));
}

}  // namespace kv
