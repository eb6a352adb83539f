#include "objects3d/selfbuild/self_build_files.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/decimal_separator.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "graph3d/graph3d_state.h"
#include "platform/file_dialogs.h"

namespace kv {

namespace {

// The number of a value of a file line; false when it is no number (a sign, digits with at most one
// separator, "," or ".", and an exponent).
// Up to 15 digits over an exact power of ten: one division rounds correctly, as from_chars does.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool ReadNumber(QStringView text, double& number) {
  constexpr qsizetype kLongest = 63;
  if (text.isEmpty() || text.size() > kLongest) return false;
  {
    // The usual value first: a minus, digits with one separator, no exponent; anything else below.
    const char16_t* p = text.utf16();
    const char16_t* const stop = p + text.size();
    const bool minus = *p == u'-';
    if (minus) ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; p != stop && char16_t(*p - u'0') < 10; ++p, ++digits) mantissa = mantissa * 10 + std::uint64_t(*p - u'0');
    if (p != stop && (*p == u',' || *p == u'.'))
      for (++p; p != stop && char16_t(*p - u'0') < 10; ++p, ++digits, ++decimals)
        mantissa = mantissa * 10 + std::uint64_t(*p - u'0');
    if (p == stop && digits > 0 && digits <= 15) {
      const double value = double(mantissa) / kPowers[decimals];
      number = minus ? -value : value;
      return true;
    }
  }
  bool separator = false, digit = false, exponent = false;
  int digits = 0, decimals = 0;
  std::uint64_t mantissa = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9') {
      digit = true;
      if (!exponent) {
        if (++digits <= 15) mantissa = mantissa * 10 + std::uint64_t(c - u'0');
        if (separator) ++decimals;
      }
    } else if ((c == u',' || c == u'.') && !separator && !exponent) {
      separator = true;
    } else if ((c == u'e' || c == u'E') && digit && !exponent) {
      exponent = true;
    } else if ((c == u'-' || c == u'+') && (i == 0 || text[i - 1] == u'e' || text[i - 1] == u'E')) {
    } else {
      return false;
    }
  }
  if (!digit) return false;
  if (!exponent && digits <= 15 && decimals <= 22) {
    const double value = double(mantissa) / kPowers[decimals];
    number = text[0] == u'-' ? -value : value;
    return true;
  }
  char buffer[kLongest + 1];
  for (qsizetype i = 0; i < text.size(); ++i) buffer[i] = text[i] == u',' ? '.' : char(text[i].unicode());
  double value = 0;
  const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
  const auto [end, error] = std::from_chars(first, buffer + text.size(), value);
  if (error != std::errc() || end != buffer + text.size() || !std::isfinite(value)) return false;
  number = value;
  return true;
}

// A value the coordinate fields can hold: a table entry comes from them and goes back into them.
bool SelfBuildValueFits(double value) {
  return value >= kSmallestSelfBuildValue && value <= kLargestSelfBuildValue;
}

// The separator a value is written with in the locale's notation, and the one it replaces.
struct Separators {
  char16_t wrong = DecimalComma ? u'.' : u',';
  char16_t right = DecimalSeparatorChar().unicode();
};

// A value's text as written, its separator in the locale's notation.
QString LocaleText(QStringView text, Separators s) {
  QString out(text.size(), Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    to[i] = c == s.wrong ? s.right : c;
  }
  return out;
}

// The values of one line of a file, each handed to `take` (column, start in the line, length, number):
// Empty for a line of blanks only, Bad when it is not valid.
enum class LineOutcome { Empty, Entry, Bad };
template <class Take>
LineOutcome ScanLine(QStringView line, bool pointsMode, Take&& take) {
  // The values stand between blanks (a tab counts as one).
  int count = 0;
  qsizetype pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t')) ++pos;
    if (pos >= line.size()) break;
    qsizetype end = pos;
    while (end < line.size() && line[end] != u' ' && line[end] != u'\t') ++end;
    if (count >= 6) return LineOutcome::Bad;
    double number = 0;
    if (!ReadNumber(line.sliced(pos, end - pos), number) || !SelfBuildValueFits(number)) return LineOutcome::Bad;
    take(count, pos, end - pos, number);
    ++count;
    pos = end;
  }
  if (count == 0) return LineOutcome::Empty;
  if (count != 6 && !(pointsMode && count == 3)) return LineOutcome::Bad;
  return LineOutcome::Entry;
}

// One line of a file into `e`.
LineOutcome ParseLine(QStringView line, bool pointsMode, Separators s, SelfBuildEntry& e) {
  const LineOutcome outcome = ScanLine(line, pointsMode, [&](int c, qsizetype from, qsizetype size, double number) {
    e.texts[std::size_t(c)] = LocaleText(line.sliced(from, size), s);
    e.values[std::size_t(c)] = number;
  });
  if (outcome == LineOutcome::Entry && pointsMode)
    for (std::size_t c = 3; c < 6; ++c) {
      e.texts[c].clear();
      e.values[c] = 0;
    }
  return outcome;
}

// Takes a line into `parsed`; false after a line that is not valid (the entries then cleared).
bool TakeLine(QStringView line, int number, bool pointsMode, Separators s, ParsedSelfBuildFile& parsed) {
  // Read in its place at the end of the entries, and taken back when the line holds none.
  switch (ParseLine(line, pointsMode, s, parsed.entries.emplace_back())) {
    case LineOutcome::Empty: parsed.entries.pop_back(); return true;
    case LineOutcome::Entry: return true;
    case LineOutcome::Bad: break;
  }
  parsed.entries.clear();
  parsed.badLine = number;
  return false;
}

// Hands each line of `text` as SplitTextLines cuts it to `take` (the line, where it starts, its number
// from 1) until `take` gives false.
template <class Take>
void ForEachLine(QStringView text, Take&& take) {
  const qsizetype n = text.size();
  qsizetype start = 0;
  int number = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    if (!take(text.sliced(start, i - start), start, ++number)) return;
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) take(text.sliced(start), start, ++number);
}

// The entries of a file's whole text, their texts left in place; the number of the first line that is
// not valid, or 0. Cuts the lines and their values in one pass, as ForEachLine and ScanLine do.
int ParseSelfBuildCells(QString&& text, bool pointsMode, SelfBuildCells& out) {
  const Separators s;
  const int columns = pointsMode ? 3 : 6;
  const qsizetype n = text.size();
  char16_t* const data = reinterpret_cast<char16_t*>(text.data());
  // An entry takes at least a character and a blank or line end per value.
  const std::size_t most = std::size_t(n / (2 * columns)) + 1;
  for (int c = 0; c < columns; ++c) out.cells[std::size_t(c)].reserve(most);
  out.values.reserve(most);
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  qsizetype pos = 0;
  int number = 0;
  while (pos < n) {
    ++number;
    std::array<TextColumn::Cell, 6> cells;
    std::array<double, 6> values{};
    int count = 0;
    for (;;) {
      while (pos < n && blank(data[pos])) ++pos;
      if (pos == n || data[pos] == u'\r' || data[pos] == u'\n') break;
      // The usual value (a minus, digits with one separator, no exponent) is read on the way to its end, as
      // ReadNumber reads it; any other goes to ReadNumber.
      const bool minus = data[pos] == u'-';
      qsizetype end = minus ? pos + 1 : pos;
      std::uint64_t mantissa = 0;
      int digits = 0, decimals = 0;
      enum { Whole, Fraction, Other } form = Whole;
      for (; end < n; ++end) {
        const char16_t c = data[end];
        if (blank(c) || c == u'\r' || c == u'\n') break;
        // Either separator reads the same; the text keeps the locale's.
        if (c == s.wrong) data[end] = s.right;
        if (const char16_t d = char16_t(c - u'0'); d < 10) {
          mantissa = mantissa * 10 + d;
          ++digits;
          if (form == Fraction) ++decimals;
        } else {
          form = form == Whole && (c == u',' || c == u'.') ? Fraction : Other;
        }
      }
      if (count >= 6) return number;
      double value = 0;
      if (form != Other && digits > 0 && digits <= 15) {
        value = double(mantissa) / kPowers[decimals];
        if (minus) value = -value;
      } else if (!ReadNumber(QStringView(data + pos, end - pos), value)) {
        return number;
      }
      if (!SelfBuildValueFits(value)) return number;
      cells[std::size_t(count)] = {quint32(pos), quint32(end - pos)};
      values[std::size_t(count)] = value;
      ++count;
      pos = end;
    }
    if (count > 0) {
      if (count != 6 && !(pointsMode && count == 3)) return number;
      for (int c = 0; c < columns; ++c) out.cells[std::size_t(c)].push_back(cells[std::size_t(c)]);
      if (pointsMode) std::fill(values.begin() + 3, values.end(), 0.0);
      out.values.push_back(values);
    }
    if (pos < n) {
      if (data[pos] == u'\r' && pos + 1 < n && data[pos + 1] == u'\n') ++pos;
      ++pos;
    }
  }
  out.text = std::move(text);
  return 0;
}

QString Filter(bool pointsMode) {
  return pointsMode ? QStringLiteral("Selfbuild files *.sbp|*.sbp") : QStringLiteral("Selfbuild files *.sbf|*.sbf");
}

QString FilesFolder() { return DataPath(QStringLiteral("Files")); }

}  // namespace

ParsedSelfBuildFile ParseSelfBuildFile(const QStringList& lines, bool pointsMode) {
  ParsedSelfBuildFile parsed;
  const Separators s;
  parsed.entries.reserve(std::size_t(lines.size()));
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!TakeLine(lines[i], int(i) + 1, pointsMode, s, parsed)) break;
  return parsed;
}

ParsedSelfBuildFile ParseSelfBuildText(QStringView text, bool pointsMode) {
  ParsedSelfBuildFile parsed;
  const Separators s;
  parsed.entries.reserve(std::size_t(text.count(u'\n')) + 1);
  ForEachLine(text, [&](QStringView line, qsizetype, int number) { return TakeLine(line, number, pointsMode, s, parsed); });
  return parsed;
}

std::optional<SelfBuildCells> ReadSelfBuildFile(const QString& fileName, bool pointsMode) {
  QString text;
  if (!LoadWholeText(fileName, text)) return std::nullopt;
  SelfBuildCells cells;
  if (const int badLine = ParseSelfBuildCells(std::move(text), pointsMode, cells); badLine > 0) {
    ShowPlainMessage(QStringLiteral("The file %1 could not be loaded: line %2 is not valid (%3 numbers a line, each "
                                    "from %4 to %5). Nothing was changed !")
                         .arg(QFileInfo(fileName).fileName())
                         .arg(badLine)
                         .arg(pointsMode ? QStringLiteral("three or six") : QStringLiteral("six"))
                         .arg(FixedText(kSmallestSelfBuildValue, 3), FixedText(kLargestSelfBuildValue, 3)),
                     MsgError);
    return std::nullopt;
  }
  return cells;
}

bool WriteSelfBuildFile(const QString& fileName, bool pointsMode) {
  const bool written =
      pointsMode ? SaveColumnLists3(fileName, {SelfBuildX1.List(), SelfBuildY1.List(), SelfBuildZ1.List()})
                 : SaveColumnLists6(fileName, {SelfBuildX1.List(), SelfBuildY1.List(), SelfBuildZ1.List(), SelfBuildX2.List(),
                                               SelfBuildY2.List(), SelfBuildZ2.List()});
  if (!written) ShowFileNotSavedMessage(fileName);
  return written;
}

QString ChooseSelfBuildFileToOpen(bool pointsMode, QWidget* parent) {
  FileDialogRequest request;
  request.title = QStringLiteral("Open Selfbuild file");
  request.filter = Filter(pointsMode);
  request.folder = FilesFolder();
  return RunFileDialog(request, parent);
}

QString ChooseSelfBuildFileToSave(bool pointsMode, const QString& title, QWidget* parent) {
  FileDialogRequest request;
  request.save = true;
  request.title = title;
  request.filter = Filter(pointsMode);
  request.folder = FilesFolder();
  QDir().mkpath(request.folder);
  request.fileName = pointsMode ? QStringLiteral("*.sbp") : QStringLiteral("*.sbf");
  const QString name = RunFileDialog(request, parent);
  if (name.isEmpty()) return {};
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return {};
  return name;
}

bool AskToKeepSelfBuildEntries(bool modified, const QString& currentFile, bool tableEmpty,
                               const std::function<bool()>& saveToCurrent, const std::function<bool()>& saveAs) {
  if (!modified) return true;
  if (!currentFile.isEmpty()) return AskToSaveTypedFile(currentFile, saveToCurrent);
  if (tableEmpty) return true;
  return AskToSaveTypedValues(saveAs);
}

}  // namespace kv
