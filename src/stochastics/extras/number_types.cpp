#include "stochastics/extras/number_types.h"

#include <limits>
#include <optional>

#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "tools/school/roman_numerals.h"

namespace kv {

namespace {

constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
constexpr qint64 kLargestRoman = 20000;

QString WithoutLeadingZeros(const QString& text) {
  QString t = text.trimmed();
  if (!t.startsWith(u'0')) return t;
  qsizetype k = 0;
  while (k < t.size() && t[k] == u'0') ++k;
  return t.mid(k);
}

bool OnlyOf(const QString& text, const QString& digits) {
  for (QChar c : text)
    if (!digits.contains(c)) return false;
  return true;
}

QString RomanText(qint64 value) {
  return value > kLargestRoman ? QStringLiteral("---------") : ArabicToRoman(int(value));
}

// A decimal digit text read as a value of 0 or more (beyond the 32-bit limit too, up to 18 digits);
// nothing otherwise.
std::optional<qint64> DigitsValue(const QString& digits) {
  if (digits.isEmpty() || digits.size() > 18 || !OnlyOf(digits, QStringLiteral("0123456789"))) return std::nullopt;
  return digits.toLongLong();
}

// All four positional notations and the Roman numeral of v.
NumberTypeTexts AllOf(qint64 v) {
  const QString dec = IntegerText(v);
  return {dec, DecToHex(dec), IntToBin(v), DecToOct(dec), RomanText(v)};
}

}  // namespace

NumberConversion ConvertNumber(NumberType source, const NumberTypeTexts& fields) {
  NumberConversion out;
  out.texts = fields;
  QString* field = nullptr;
  switch (source) {
    case NumberType::Decimal: field = &out.texts.decimal; break;
    case NumberType::Hexadecimal: field = &out.texts.hexadecimal; break;
    case NumberType::Binary: field = &out.texts.binary; break;
    case NumberType::Octal: field = &out.texts.octal; break;
    case NumberType::Roman: field = &out.texts.roman; break;
  }
  if (field->trimmed().isEmpty()) return out;

  auto zero = [&out] {
    out.texts = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()};
    return out;
  };
  // Digits the notation does not have: the other positional fields are emptied, the Roman one stays.
  auto refuse = [&out, source](const char* what) {
    if (source != NumberType::Decimal) out.texts.decimal.clear();
    if (source != NumberType::Hexadecimal) out.texts.hexadecimal.clear();
    if (source != NumberType::Binary) out.texts.binary.clear();
    if (source != NumberType::Octal) out.texts.octal.clear();
    if (source == NumberType::Roman) out.texts.roman = out.texts.roman.trimmed();
    out.message = 114;
    out.messageArg = QString::fromLatin1(what);
    return out;
  };

  std::optional<qint64> value;
  if (source == NumberType::Roman) {
    if (!RomanOrderValid(field->trimmed())) return refuse("Roman number");
    value = RomanToArabic(field->trimmed());
    if (*value <= 0) return zero();
  } else {
    *field = WithoutLeadingZeros(source == NumberType::Hexadecimal ? field->toUpper() : *field);
    const QString digits = *field;
    switch (source) {
      case NumberType::Decimal:
        value = DigitsValue(digits);
        break;
      case NumberType::Hexadecimal: {
        if (!OnlyOf(digits, QStringLiteral("0123456789ABCDEF"))) return refuse("hexadecimal number");
        bool ok = false;
        const QString dec = HexToDec(digits, &ok);
        if (ok) value = DigitsValue(dec);
        break;
      }
      case NumberType::Binary: {
        if (!OnlyOf(digits, QStringLiteral("01"))) return refuse("binary number");
        bool ok = false;
        const qint64 v = BinToInt(digits, &ok);
        if (ok && !digits.isEmpty()) value = v;
        break;
      }
      case NumberType::Octal: {
        if (!OnlyOf(digits, QStringLiteral("01234567"))) return refuse("octal number");
        bool ok = false;
        const qint64 v = OctToInt(digits, &ok);
        if (ok && !digits.isEmpty()) value = v;
        break;
      }
      case NumberType::Roman: break;
    }
    // A number beyond the conversion's range is refused and every field stays as it was; so is one too
    // long to be read at all (a 20-digit decimal or a 70-digit binary number read as 0).
    if ((value && *value > kLargest) || (!value && !digits.isEmpty())) {
      out.texts = fields;
      out.refusal = QStringLiteral("The number is larger than %1, the largest this conversion takes.")
                        .arg(IntegerText(kLargest));
      return out;
    }
    if (!value || *value <= 0) return zero();
  }
  const NumberTypeTexts all = AllOf(*value);
  const QString kept = *field;
  out.texts = all;
  // The source keeps its text without leading zeros; a numeral is written in its standard form.
  if (source != NumberType::Roman) *field = kept;
  return out;
}

}  // namespace kv
