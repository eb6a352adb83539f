// The 8-bit code page of the program's older files (Windows-1252) beside UTF-8: conversions, and the
// one rule that tells which of the two a text's bytes are.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kv {

// Windows-1252 bytes to text. The five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same number, so every byte sequence survives a round trip.
QString FromWindows1252(QByteArrayView bytes);

// Text to Windows-1252 bytes; a character 1252 cannot hold becomes `replacement` (one per character,
// also for characters outside the basic plane).
QByteArray ToWindows1252(QStringView text, char replacement = '?');

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(QStringView text);

// UTF-8 bytes as text; a U+FEFF at the start is a character of the text (QString::fromUtf8 drops it).
QString FromUtf8(QByteArrayView bytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
bool IsValidUtf8(QByteArrayView bytes);

// The text of a file's bytes: one leading UTF-8 byte order mark is dropped (a second one is text);
// bytes that are valid UTF-8 are read as UTF-8, anything else as Windows-1252.
QString DecodeText(QByteArrayView bytes);

}  // namespace kv
