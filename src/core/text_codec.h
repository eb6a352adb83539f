// Text file encoding: reads UTF-8 or Windows-1252 with any line ends, writes UTF-8 with CRLF; 1252 helpers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kv {

// Larger files are refused by the readers: no list the program keeps comes near this.
inline constexpr qint64 MaxTextFileSize = 64LL * 1024 * 1024;

// Windows-1252 bytes to text. The five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same number, so every byte sequence survives a round trip.
QString FromWindows1252(QByteArrayView bytes);

// Text to Windows-1252 bytes; a character 1252 cannot hold becomes `replacement` (one per character,
// also for characters outside the basic plane).
QByteArray ToWindows1252(QStringView text, char replacement = '?');

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(QStringView text);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
bool IsValidUtf8(QByteArrayView bytes);

// The text of a file's bytes: a leading UTF-8 byte order mark is dropped; bytes that are valid UTF-8 are
// read as UTF-8, anything else as Windows-1252.
QString DecodeText(QByteArrayView bytes);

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

// Writes to a temporary file beside the target and renames it over the target; on failure the old file
// stays as it was and false is returned.
bool WriteFileAtomically(const QString& fileName, QByteArrayView bytes);

// WriteFileAtomically with EncodeTextLines(lines).
bool WriteTextFile(const QString& fileName, const QStringList& lines);

}  // namespace kv
