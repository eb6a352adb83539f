// Text list files, column list files and value table files of the topic windows; number text parsing.
//
// Readers take UTF-8 or Windows-1252 with CRLF, LF or CR line ends; writers write UTF-8 with CRLF,
// through a temporary file that replaces the old one only when it is complete. Nothing here throws:
// failure is the false result, and the old file then stays as it was.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/types.h"

namespace kv {

// Replaces `lines` with the file's lines (emptied when the file cannot be read). Unless DecimalComma is
// set, every "," of a line becomes ".". A file that cannot be read is reported by a message.
bool LoadTextLines(const QString& fileName, QStringList& lines);

// LoadTextLines without the message.
bool LoadTextLinesQuiet(const QString& fileName, QStringList& lines);

// The file's whole decoded text as LoadTextLines reads it, its commas left as they are; a file that
// cannot be read is reported by the same message.
bool LoadWholeText(const QString& fileName, QString& text);

// Appends the entries of each line of a column list file to `columns` (entry k to columns[k - 1];
// entries beyond the lists given are dropped). Each entry is preceded by one blank and the line ends
// with a blank; a line missing its first or last blank is read as if it had it; an empty line adds
// nothing. A file that cannot be read is reported by a message and leaves the lists as they were.
bool LoadColumnLists(const QString& fileName, QList<QStringList>& columns);

// Rewrites the file with one line per entry.
bool SaveTextLines(const QString& fileName, const QStringList& lines);

// Rewrite the file as a column list file, one line per entry of the first list. Two lists give two
// columns, any other number the writer's own count (6, 3 or 4). Fewer lists than columns, or a list
// shorter than the first, is refused.
bool SaveColumnLists6(const QString& fileName, const QList<QStringList>& columns);
bool SaveColumnLists3(const QString& fileName, const QList<QStringList>& columns);
bool SaveColumnLists4(const QString& fileName, const QList<QStringList>& columns);

// Rewrites the file as a value table of `columns` columns (1 to 3): a blank and the first entry, then 13
// blanks before each further entry; one line per entry of the first list.
bool SaveTableColumns(quint8 columns, const QString& fileName, const QList<QStringList>& lists);

// Adds each text as one line at the end of an existing file. A missing file is not created.
bool AppendTextLines(const QString& fileName, const QStringList& texts);

// Removes the first line equal to `text` regardless of letter case and rewrites the file; true also when
// no line matched. False, with the file unchanged, when it cannot be read or rewritten.
bool DeleteLineFromFile(const QString& fileName, const QString& text);

// A typed number: blanks anywhere, a point or a comma as decimal separator, a trailing separator
// ignored; 0 for anything that is not a number.
Extended TextToFloat(const QString& text);

// The text without blanks (code 32); a lone "-" or "+" between blanks gives the empty text.
QString StripBlanks(const QString& text);

// `count` blanks.
QString Blanks(quint16 count);

}  // namespace kv
