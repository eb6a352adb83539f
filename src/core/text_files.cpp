// Text list files, column list files and value table files; number text parsing.
#include "core/text_files.h"

#include <QDir>

#include <charconv>
#include <string>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/text_codec.h"

namespace kv {

namespace {

void ReportUnreadable(const QString& fileName) {
  ShowPlainMessage("File " + QDir::toNativeSeparators(fileName) + " is missing or defective !");
}

// Clears first because ReadTextFile leaves `lines` untouched on failure, and callers are to get an
// empty list then.
bool LoadPlainLines(const QString& fileName, QStringList& lines, bool report) {
  lines.clear();
  if (!ReadTextFile(fileName, lines)) {
    if (report) ReportUnreadable(fileName);
    return false;
  }
  PointsForCommas(lines);
  return true;
}

// Takes the line by value, since it may add the outer blanks. A line with fewer entries than there
// are columns adds nothing to the remaining lists, so these can end up shorter than the first.
void AppendColumnEntries(QString line, QList<QStringList>& columns) {
  if (line.isEmpty()) return;
  if (!line.startsWith(u' ')) line.prepend(u' ');
  if (!line.endsWith(u' ')) line.append(u' ');
  // Every blank but the last opens the entry that runs to the next blank.
  qsizetype k = 0;
  // Position of the blank before the current entry. In " 1 2 " the blanks at 0, 2 and 4 enclose
  // "1" and "2"; two blanks in a row enclose an empty entry, which still takes up its column.
  qsizetype blank = 0;
  while (k < columns.size()) {
    const qsizetype next = line.indexOf(u' ', blank + 1);
    if (next < 0) break;
    columns[k++].append(line.sliced(blank + 1, next - blank - 1));
    blank = next;
  }
}

// Guards the indexing in both column writers: once it holds, lists[c][i] exists for each c below
// `count` and each row of the first list. Longer lists pass, and their surplus entries are not
// written.
bool EnoughEntries(const QList<QStringList>& lists, qsizetype count) {
  if (lists.size() < count) return false;
  for (qsizetype c = 1; c < count; ++c)
    if (lists[c].size() < lists[0].size()) return false;
  return true;
}

bool SaveColumns(const QString& fileName, const QList<QStringList>& columns, qsizetype largerCount) {
  // Five lists given to the three-column writer yield the first three columns, while two lists
  // yield two columns whichever writer is called.
  const qsizetype count = columns.size() == 2 ? 2 : largerCount;
  if (!EnoughEntries(columns, count)) return false;
  QStringList lines;
  lines.reserve(columns[0].size());
  for (qsizetype i = 0; i < columns[0].size(); ++i) {
    QString line;
    // The blank before each entry and the one closing the line are what AppendColumnEntries splits
    // at: "1" and "2" become " 1 2 ".
    for (qsizetype c = 0; c < count; ++c) line += u' ' + columns[c][i];
    lines.append(line + u' ');
  }
  return WriteTextFile(fileName, lines);
}

// Optional sign, digits with an optional decimal point (at least one digit), optional exponent.
bool IsPlainNumber(QStringView s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  // Moves i past a run of digits and returns its length, so 0 means that none stood there.
  auto digits = [&] {
    const qsizetype from = i;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') ++i;
    return i - from;
  };
  if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
  qsizetype mantissa = digits();
  if (i < n && s[i] == u'.') {
    ++i;
    mantissa += digits();
  }
  // Counts digits on both sides of the point together: "5." and ".5" pass, a lone "." does not.
  if (mantissa == 0) return false;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over, such as a second separator or a unit, makes the text no number.
  return i == n;
}

}  // namespace

bool LoadTextLines(const QString& fileName, QStringList& lines) { return LoadPlainLines(fileName, lines, true); }

bool LoadTextLinesQuiet(const QString& fileName, QStringList& lines) {
  return LoadPlainLines(fileName, lines, false);
}

bool LoadWholeText(const QString& fileName, QString& text) {
  QByteArray bytes;
  if (!ReadTextFileBytes(fileName, bytes)) {
    ReportUnreadable(fileName);
    return false;
  }
  text = DecodeText(bytes);
  return true;
}

bool LoadColumnLists(const QString& fileName, QList<QStringList>& columns) {
  QStringList lines;
  if (!ReadTextFile(fileName, lines)) {
    ShowPlainMessage("The file " + QDir::toNativeSeparators(fileName) + " is damaged or missing !");
    return false;
  }
  // Comes before the split, so that the entries already hold the points TextToFloat and other
  // readers may meet.
  PointsForCommas(lines);
  for (const QString& line : lines) AppendColumnEntries(line, columns);
  return true;
}

bool SaveTextLines(const QString& fileName, const QStringList& lines) {
  return WriteTextFile(fileName, lines);
}

bool SaveColumnLists6(const QString& fileName, const QList<QStringList>& columns) {
  return SaveColumns(fileName, columns, 6);
}

bool SaveColumnLists3(const QString& fileName, const QList<QStringList>& columns) {
  return SaveColumns(fileName, columns, 3);
}

bool SaveColumnLists4(const QString& fileName, const QList<QStringList>& columns) {
  return SaveColumns(fileName, columns, 4);
}

bool SaveTableColumns(quint8 columns, const QString& fileName, const QList<QStringList>& lists) {
  if (columns < 1 || columns > 3 || !EnoughEntries(lists, columns)) return false;
  QStringList lines;
  lines.reserve(lists[0].size());
  for (qsizetype i = 0; i < lists[0].size(); ++i) {
    QString line = u' ' + lists[0][i];
    // The gap is fixed and does not depend on the entry's length. LoadColumnLists would read its
    // 13 blanks as 12 empty entries, so it does not take these files back column for column.
    for (qsizetype c = 1; c < columns; ++c) line += Blanks(13) + lists[c][i];
    lines.append(line);
  }
  return WriteTextFile(fileName, lines);
}

bool AppendTextLines(const QString& fileName, const QStringList& texts) {
  QByteArray bytes;
  // Comes before the test for empty `texts`, so an unreadable file gives false even when there is
  // nothing to add.
  if (!ReadTextFileBytes(fileName, bytes)) return false;
  if (texts.isEmpty()) return true;
  // The mark is left out of the tests only; `bytes` keeps it for the final write.
  const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : bytes;
  if (body.isEmpty()) return WriteTextFile(fileName, texts);
  if (!IsValidUtf8(body)) {
    // A Windows-1252 file is rewritten as UTF-8, so that it keeps one encoding.
    return WriteTextFile(fileName, SplitTextLines(FromWindows1252(body)) + texts);
  }
  // Without its final line end the last line would swallow the first new text.
  if (!body.endsWith('\n') && !body.endsWith('\r')) bytes += "\r\n";
  // Uses EncodeTextLines rather than TextFileBytes, because a byte order mark belongs only at the
  // start of a file.
  bytes += EncodeTextLines(texts);
  return WriteFileAtomically(fileName, bytes);
}

bool DeleteLineFromFile(const QString& fileName, const QString& text) {
  QStringList lines;
  // Reads without PointsForCommas, since the lines are written back and their commas must survive.
  if (!ReadTextFile(fileName, lines)) return false;
  const QString wanted = text.toUpper();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].toUpper() == wanted) {
      lines.removeAt(i);
      break;
    }
  }
  // Runs without a match too, which still turns the file into UTF-8 with CRLF line ends.
  return WriteTextFile(fileName, lines);
}

// "1 234,5" becomes "1234.5". Only the first comma is turned into a point, so "1,234,5" becomes
// "1.234,5", fails IsPlainNumber and gives 0. A result of 0 therefore does not tell a typed zero
// from bad input.
Extended TextToFloat(const QString& text) {
  QString s = StripBlanks(text);
  const qsizetype comma = s.indexOf(u',');
  if (comma >= 0) s[comma] = u'.';
  if (s.endsWith(u'.') || s.endsWith(u',')) s.chop(1);
  // Needed before from_chars, which would also accept words such as "inf" and "nan".
  if (!IsPlainNumber(s)) return 0;
  // from_chars takes a leading minus but no leading plus.
  if (s.startsWith(u'+')) s.remove(0, 1);
  const std::string ascii = s.toStdString();
  Extended value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // A number too large for the type ends here as well and gives 0.
  if (error != std::errc() || end != ascii.data() + ascii.size()) return 0;
  return value;
}

QString StripBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  // The outer blanks are skipped just for this test: " - " gives the empty text, while "- 5" goes
  // on and becomes "-5".
  if (to - from == 1 && (text[from] == u'-' || text[from] == u'+')) return QString();
  QString out = text;
  out.remove(u' ');
  return out;
}

QString Blanks(quint16 count) { return QString(count, u' '); }

}  // namespace kv
