// The reversible line scrambler of the shipped data lists, and the readers and writers of encoded lists.
//
// The scrambler works on 8-bit characters. An encoded list file holds one encoded line per entry, ended
// by CRLF; an entry is encoded from its UTF-8 bytes, and a decoded line that is not valid UTF-8 is read
// as Windows-1252. The keys and the alphabet are part of the shipped files' format: changing them makes
// every encoded file the program ships unreadable.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace kv {

inline constexpr int ScrambleAlphabetSize = 151;

// Three keys of decimal digits (9, 9 and 17 digits); the list files use key 1.
extern const std::array<std::string_view, 3> ScrambleKeys;

// Used when the scrambler is given an empty key.
extern const std::string_view DefaultScrambleKey;

// The characters the scrambler shifts, in shifting order: all printable ASCII characters (blank included)
// and 56 Latin-1 letters. Control characters, and with them line ends and tabs, are not among them.
extern const std::array<unsigned char, ScrambleAlphabetSize> ScrambleAlphabet;

// Mode 'v' encodes, mode 'e' decodes; any other mode gives the empty text. Characters outside the
// alphabet pass unchanged, so the result has the length of `text`.
QByteArray ScrambleText(char mode, QByteArrayView text, QByteArrayView key);
QByteArray ScrambleWithKey(QByteArrayView text, QByteArrayView key);
QByteArray UnscrambleWithKey(QByteArrayView text, QByteArrayView key);

// With key `keyIndex` of ScrambleKeys; an index outside the table gives the empty text.
QByteArray EncodeLine(QByteArrayView text, quint8 keyIndex);
QByteArray DecodeLine(QByteArrayView text, quint8 keyIndex);

// The position of `c` in ScrambleAlphabet, or -1.
qint32 ScrambleAlphabetIndex(char c);

// The alphabet character `shift` positions after (before) `c`, cyclically; `c` itself when it is not in
// the alphabet.
char ShiftCharForward(quint8 shift, char c);
char ShiftCharBack(quint8 shift, char c);

// The bytes of an encoded list file holding `entries`, and the entries of such bytes, unchanged
// otherwise (no comma conversion). A decoded line loses one leading byte order mark, so an entry that
// begins with U+FEFF is encoded behind one.
QByteArray EncodeScrambledList(const QStringList& entries);
QStringList DecodeScrambledList(QByteArrayView fileBytes);

// Replaces `lines` with the decoded lines of the file (emptied when the file cannot be read). Unless
// DecimalComma is set, every "," becomes ".". A file that cannot be read is reported by a message.
bool LoadScrambledLines(const QString& fileName, QStringList& lines);
bool LoadScrambledLinesQuiet(const QString& fileName, QStringList& lines);

// Replaces `lines` with one section of a sectioned encoded file: its header (a line beginning with "["
// and the section's number) and the lines after it up to the next header. True also when there is no such
// section (`lines` is then empty); false, without a message, when the file cannot be read.
bool LoadScrambledSection(const QString& fileName, QStringList& lines, qint32 section);

// Rewrites the file with one encoded line per entry.
bool SaveScrambledLines(const QString& fileName, const QStringList& lines);

}  // namespace kv
