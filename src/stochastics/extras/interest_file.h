// The rows of the annual interest window in a "*.zin" file: 60 lines, the date and the amount of row 1,
// then of row 2 and so on to row 30; a field that is empty is a single blank.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kv {

inline constexpr int kInterestRows = 30;

// The 60 lines of the fields' blank-free texts; a field that is empty, or holds nothing but its
// separator, is written " ".
QStringList InterestFileLines(const QStringList& dates, const QStringList& amounts);

// Entry `index` of the 60 (even: the date of row index / 2 + 1, odd: its capital) as the window names it,
// "the date of row 3", "the capital of row 3".
QString InterestEntryName(int index);

// Whether a blank-free entry can be stored and read back: empty, a day of the year 1999 as "dd.mm" on a
// date line, a capital the field holds (at most 6 digits before the separator, 5 after a sign, and
// 2 decimals) on an amount line. Save and the reader share this rule.
bool InterestEntryStorable(int index, const QString& entry);

// The index of the first of the 60 lines that cannot be stored, or -1.
int FirstUnstorableInterestEntry(const QStringList& lines);
// The message that entry `index`, holding `entry`, cannot be saved, with the rule it breaks.
QString UnstorableInterestEntryText(int index, const QString& entry);

// The file's 60 entries, each trimmed (the empty text for an empty field), when the file can be read and
// every entry is storable (InterestEntryStorable) or one that an earlier version saved from a field typed
// half or with a day the year does not have: such an entry (digits and at most one point on a date line,
// a sign, digits and one separator on an amount line) is left empty and named, with the text the file
// held, in `emptied`. Nothing for a file of another line count or with another entry.
std::optional<QStringList> ReadInterestFile(const QString& fileName, QStringList* emptied = nullptr);

// The message that names the entries ReadInterestFile left empty.
QString EmptiedInterestEntriesText(const QString& fileName, const QStringList& emptied);

// Writes the file whole, or leaves the old one as it was and gives false: also when an entry cannot be
// stored (the caller names it with UnstorableInterestEntryText).
bool WriteInterestFile(const QString& fileName, const QStringList& dates, const QStringList& amounts);

}  // namespace kv
