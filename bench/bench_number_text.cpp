// Speed of the number texts: nanoseconds per value of each format beside std::to_chars of the same
// double (its characters made into a QString, as the format's are) and beside QString::number, all in
// the same run. The goal: each double format takes at most 1.5 times the std::to_chars text.
#include <QLocale>
#include <QString>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace {

using namespace kv;

constexpr int kValues = 20000;
constexpr int kRuns = 21;

// Results as the windows show them: long double quotients over magnitudes 1E-4 … 1E8, both signs.
std::vector<Extended> Values() {
  std::vector<Extended> v;
  for (int i = 0; i < kValues; ++i) {
    const Extended scale = std::pow(10.0L, i % 13 - 4);
    v.push_back((i % 2 ? -1 : 1) * Extended(i + 1) / 7 * scale);
  }
  return v;
}

qsizetype Length(const QString& text) { return text.size(); }
qsizetype Length(qsizetype length) { return length; }

template <class Format>
double NanosecondsPerValue(const std::vector<Extended>& values, const Format& format) {
  const double ms = bench::MedianMilliseconds(kRuns, [&] {
    qsizetype length = 0;
    for (const Extended x : values) length += Length(format(x));
    benchmark::DoNotOptimize(length);
  });
  return ms * 1E6 / double(values.size());
}

QString ToCharsText(double x, std::chars_format format, int precision) {
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision).ptr;
  return QString::fromLatin1(buffer, end - buffer);
}

QString ToCharsShortest(double x) {
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
  return QString::fromLatin1(buffer, end - buffer);
}

void Row(const char* name, double ours, double toChars, double qt) {
  std::printf("%-28s %8.1f ns   std::to_chars %6.1f ns   QString::number %6.1f ns   ratio %.2f\n", name, ours,
              toChars, qt, ours / toChars);
}

}  // namespace

int main() {
  DecimalComma = false;
  const std::vector<Extended> values = Values();

  const double fixed = NanosecondsPerValue(values, [](Extended x) { return FixedText(x, 4); });
  const double fixedRef = NanosecondsPerValue(
      values, [](Extended x) { return ToCharsText(double(x), std::chars_format::fixed, 4); });
  const double fixedQt = NanosecondsPerValue(values, [](Extended x) { return QString::number(double(x), 'f', 4); });

  const double shortText = NanosecondsPerValue(values, [](Extended x) { return ShortText(x, 15); });
  const double shortRef = NanosecondsPerValue(
      values, [](Extended x) { return ToCharsText(double(x), std::chars_format::general, 15); });
  const double shortQt = NanosecondsPerValue(values, [](Extended x) { return QString::number(double(x), 'g', 15); });

  // FormatResultNumber rounds twice (5 decimals and 15 digits): its reference is the two to_chars texts.
  const double result = NanosecondsPerValue(values, [](Extended x) { return FormatResultNumber(false, x); });
  const double resultRef = NanosecondsPerValue(values, [](Extended x) {
    return ToCharsText(double(x), std::chars_format::fixed, 5).size() +
           ToCharsText(double(x), std::chars_format::general, 15).size();
  });
  const double resultQt = NanosecondsPerValue(values, [](Extended x) {
    return QString::number(double(x), 'f', 5).size() + QString::number(double(x), 'g', 15).size();
  });

  const double shortest = NanosecondsPerValue(values, [](Extended x) { return ShortestText(double(x)); });
  const double shortestRef = NanosecondsPerValue(values, [](Extended x) { return ToCharsShortest(double(x)); });
  const double shortestQt = NanosecondsPerValue(
      values, [](Extended x) { return QString::number(double(x), 'g', QLocale::FloatingPointShortest); });

  // Texts with more than 15 significant digits keep the long double's digits (printf): shown, no goal.
  const double extended = NanosecondsPerValue(values, [](Extended x) { return FixedText(x, 18); });

  std::printf("%d values, median of %d runs; every text built as a QString\n", kValues, kRuns);
  Row("FixedText(x, 4)", fixed, fixedRef, fixedQt);
  Row("ShortText(x, 15)", shortText, shortRef, shortQt);
  Row("FormatResultNumber", result, resultRef, resultQt);
  Row("ShortestText(double)", shortest, shortestRef, shortestQt);
  std::printf("%-28s %8.1f ns\n", "FixedText(x, 18) (extended)", extended);
  bench::PrintGoal("fixed_text_4", fixed, fixedRef, 1.5);
  bench::PrintGoal("short_text_15", shortText, shortRef, 1.5);
  bench::PrintGoal("format_result_number", result, resultRef, 1.5);
  bench::PrintGoal("shortest_text", shortest, shortestRef, 1.5);
  return 0;
}
