#include "algebra/differential/solution_curves.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

namespace {

// The value of a plain number text as the windows write their rows ("-12.34567", "1.5E-7"; blanks
// around, the locale's separator or a point), read without the general number parser, which costs
// more than the whole curve; nothing for any other text, which the general parser then reads.
std::optional<double> PlainNumber(const QString& text) {
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  constexpr qsizetype kLongest = 40;
  if (to == from || to - from > kLongest) return std::nullopt;
  char digits[kLongest];
  const char16_t separator = DecimalComma ? u',' : u'.';
  qsizetype n = 0;
  for (qsizetype i = from; i < to; ++i) {
    const char16_t c = text[i].unicode();
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'E' || c == u'e' || (c == u'+' && i > from))
      digits[n++] = char(c);
    else if (c == separator || c == u'.')
      digits[n++] = '.';
    else
      return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits, digits + n, value);
  if (error != std::errc() || end != digits + n || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> CurveNumber(const QString& text) {
  if (std::optional<double> v = PlainNumber(text)) return v;
  return NumberFromText(text);
}

}  // namespace

QList<QPolygonF> SolutionValuePolylines(const QList<double>& x, const QList<double>& y, const SolutionView& view) {
  QList<QPolygonF> lines;
  QPolygonF current;
  auto lift = [&] {
    if (!current.isEmpty()) lines.append(current);
    current.clear();
  };
  const qsizetype count = std::min(x.size(), y.size());
  for (qsizetype i = 0; i < count; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
      lift();
      continue;
    }
    const double sx = x[i] / view.scaleX + view.originX;
    const double sy = view.originY - y[i] / view.scaleY + view.screenOffsetY;
    if (!std::isfinite(sx) || std::isnan(sy)) {
      lift();
      continue;
    }
    current.append(QPointF(sx, std::clamp(sy, -kCurveScreenLimit, kCurveScreenLimit)));
  }
  lift();
  return lines;
}

QList<QPolygonF> SolutionPolylines(const QStringList& xTexts, const QStringList& yTexts, const SolutionView& view) {
  const qsizetype count = std::min(xTexts.size(), yTexts.size());
  QList<double> x, y;
  x.reserve(count);
  y.reserve(count);
  for (qsizetype i = 0; i < count; ++i) {
    x.append(CurveNumber(xTexts[i]).value_or(NAN));
    y.append(CurveNumber(yTexts[i]).value_or(NAN));
  }
  return SolutionValuePolylines(x, y, view);
}

}  // namespace kv
