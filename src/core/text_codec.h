// Text file encoding: reads UTF-8 or Windows-1252 with any line ends, writes UTF-8 with CRLF; 1252 helpers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/atomic_write.h"  // WriteFileAtomically
#include "platform/code_page.h"     // the 1252 and UTF-8 conversions

namespace kv {

// Larger files are refused by the readers: no list the program keeps comes near this.
inline constexpr qint64 MaxTextFileSize = 64LL * 1024 * 1024;

// Splits at CRLF, LF or a lone CR. A line end at the very end starts no further line; empty input gives
// no lines.
QStringList SplitTextLines(QStringView text);
QList<QByteArray> SplitByteLines(QByteArrayView bytes);

// The bytes of a text file holding `lines`: UTF-8, every line ended by CRLF.
QByteArray EncodeTextLines(const QStringList& lines);

// Reads a whole file that is meant to hold text. False when it is missing, not a regular file,
// unreadable, larger than MaxTextFileSize or holds a NUL byte (then it is binary, not text).
bool ReadTextFileBytes(const QString& fileName, QByteArray& bytes);

// ReadTextFileBytes, decoded and split into lines. `lines` is replaced only on success.
bool ReadTextFile(const QString& fileName, QStringList& lines);

// EncodeTextLines(lines), behind a byte order mark when the first line begins with U+FEFF (which the
// readers would otherwise take for the mark): the bytes of a text file written whole.
QByteArray TextFileBytes(const QStringList& lines);

// WriteFileAtomically with TextFileBytes(lines).
bool WriteTextFile(const QString& fileName, const QStringList& lines);

}  // namespace kv
