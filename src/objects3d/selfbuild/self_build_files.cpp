#include "objects3d/selfbuild/self_build_files.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "graph3d/graph3d_state.h"
#include "platform/file_dialogs.h"

namespace kv {

namespace {

// A value of a file line into its text in the locale's notation and its number; false when it is no
// number (a sign, digits with at most one separator, "," or ".", and an exponent).
bool ReadValue(QStringView text, QString& out, double& number) {
  char buffer[64];
  if (text.isEmpty() || text.size() >= qsizetype(sizeof buffer)) return false;
  qsizetype n = 0;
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
    buffer[n++] = c == u',' ? '.' : char(c);
  }
  if (!digit) return false;
  double value = 0;
  // Up to 15 digits over an exact power of ten: one division rounds correctly, as from_chars does.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (!exponent && digits <= 15 && decimals <= 22) {
    value = double(mantissa) / kPowers[decimals];
    if (buffer[0] == '-') value = -value;
  } else {
    const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
    const auto [end, error] = std::from_chars(first, buffer + n, value);
    if (error != std::errc() || end != buffer + n || !std::isfinite(value)) return false;
  }
  // The text as written, its separator in the locale's notation.
  const char16_t wrong = DecimalComma ? u'.' : u',';
  const char16_t right = DecimalSeparatorChar().unicode();
  out = QString(text.size(), Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    to[i] = c == wrong ? right : c;
  }
  number = value;
  return true;
}

// One line of a file into `e`: Empty for a line of blanks only, Bad when it is not valid.
enum class LineOutcome { Empty, Entry, Bad };
LineOutcome ParseLine(QStringView line, bool pointsMode, SelfBuildEntry& e) {
  // The values stand between blanks (a tab counts as one).
  int count = 0;
  qsizetype pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t')) ++pos;
    if (pos >= line.size()) break;
    qsizetype end = pos;
    while (end < line.size() && line[end] != u' ' && line[end] != u'\t') ++end;
    if (count >= 6) return LineOutcome::Bad;
    if (!ReadValue(line.sliced(pos, end - pos), e.texts[std::size_t(count)], e.values[std::size_t(count)]))
      return LineOutcome::Bad;
    ++count;
    pos = end;
  }
  if (count == 0) return LineOutcome::Empty;
  if (count != 6 && !(pointsMode && count == 3)) return LineOutcome::Bad;
  if (pointsMode)
    for (std::size_t c = 3; c < 6; ++c) {
      e.texts[c].clear();
      e.values[c] = 0;
    }
  return LineOutcome::Entry;
}

// Takes a line into `parsed`; false after a line that is not valid (the entries then cleared).
bool TakeLine(QStringView line, int number, bool pointsMode, ParsedSelfBuildFile& parsed) {
  // Read in its place at the end of the entries, and taken back when the line holds none.
  switch (ParseLine(line, pointsMode, parsed.entries.emplace_back())) {
    case LineOutcome::Empty: parsed.entries.pop_back(); return true;
    case LineOutcome::Entry: return true;
    case LineOutcome::Bad: break;
  }
  parsed.entries.clear();
  parsed.badLine = number;
  return false;
}

QString Filter(bool pointsMode) {
  return pointsMode ? QStringLiteral("Selfbuild files *.sbp|*.sbp") : QStringLiteral("Selfbuild files *.sbf|*.sbf");
}

QString FilesFolder() { return DataPath(QStringLiteral("Files")); }

}  // namespace

ParsedSelfBuildFile ParseSelfBuildFile(const QStringList& lines, bool pointsMode) {
  ParsedSelfBuildFile parsed;
  parsed.entries.reserve(std::size_t(lines.size()));
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!TakeLine(lines[i], int(i) + 1, pointsMode, parsed)) break;
  return parsed;
}

ParsedSelfBuildFile ParseSelfBuildText(QStringView text, bool pointsMode) {
  ParsedSelfBuildFile parsed;
  parsed.entries.reserve(std::size_t(text.count(u'\n')) + 1);
  // The lines as SplitTextLines cuts them, each taken where it stands.
  const qsizetype n = text.size();
  qsizetype start = 0;
  int number = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    if (!TakeLine(text.sliced(start, i - start), ++number, pointsMode, parsed)) return parsed;
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) TakeLine(text.sliced(start), ++number, pointsMode, parsed);
  return parsed;
}

std::optional<std::vector<SelfBuildEntry>> ReadSelfBuildFile(const QString& fileName, bool pointsMode) {
  QString text;
  if (!LoadWholeText(fileName, text)) return std::nullopt;
  ParsedSelfBuildFile parsed = ParseSelfBuildText(text, pointsMode);
  if (parsed.badLine > 0) {
    ShowPlainMessage(QStringLiteral("The file %1 could not be loaded: line %2 is not valid. Nothing was changed !")
                         .arg(QFileInfo(fileName).fileName())
                         .arg(parsed.badLine),
                     MsgError);
    return std::nullopt;
  }
  return std::move(parsed.entries);
}

bool WriteSelfBuildFile(const QString& fileName, bool pointsMode) {
  const bool written =
      pointsMode ? SaveColumnLists3(fileName, {SelfBuildX1, SelfBuildY1, SelfBuildZ1})
                 : SaveColumnLists6(fileName, {SelfBuildX1, SelfBuildY1, SelfBuildZ1, SelfBuildX2, SelfBuildY2, SelfBuildZ2});
  if (!written) ShowCatalogMessage(187, {QStringLiteral(" Save "), QStringLiteral(" saved ")}, MsgError);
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
  if (!currentFile.isEmpty()) {
    if (AskCatalogMessage(143, {currentFile}, MsgConfirmation, MbYes | MbNo) != MrYes) return true;
    return saveToCurrent && saveToCurrent();
  }
  if (tableEmpty) return true;
  if (AskCatalogMessage(144, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return true;
  return saveAs && saveAs();
}

}  // namespace kv
