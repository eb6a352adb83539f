// The files of the statistics and regression windows: ".anf" (one value a line) and ".rgf" (one pair a
// line, " x y "), both read whole or not at all, and the four most recent files kept in Global.ini.
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

inline constexpr int kMostMeasuredValues = 1000;

// Reads the values of an ".anf" file (empty lines skipped) as texts in the locale's separator. A file
// that cannot be read shows the core's message, a line that is no number (or one too large for the
// value list, more than 18 integer digits) message 116, more than 1000 values message 63; then `texts` keeps what it held and the result is false.
bool ReadValuesFile(const QString& fileName, QStringList& texts);
// Writes one value a line, whole or not at all; a failed write is reported and keeps the old file.
bool WriteValuesFile(const QString& fileName, const QStringList& texts);

// Reads the pairs of an ".rgf" file as ReadMeasuredValues does, refusing more than 1000 pairs (63) and
// a value too large for the value lists (116).
bool ReadRegressionFile(const QString& fileName, QStringList& x, QStringList& y);
// Writes the pairs (x and y of equal length) " x y ", whole or not at all; failures are reported.
bool WriteRegressionFile(const QString& fileName, const QStringList& x, const QStringList& y);

// The four most recent files of a window, most recent first, under keys "Datei 1" ... "Datei 4" of its
// Global.ini section.
class RecentFiles {
 public:
  explicit RecentFiles(QString section) : section_(std::move(section)) {}
  void Load();
  void Save() const;
  // Moves `fileName` to the front (names compared without regard to case); a new name pushes the
  // fourth out.
  void Add(const QString& fileName);
  // The non-empty entries in order.
  QStringList Names() const;

 private:
  QString section_;
  QStringList entries_{QString(), QString(), QString(), QString()};
};

}  // namespace kv
