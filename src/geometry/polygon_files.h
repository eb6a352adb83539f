// The polygon files "*.plg": 25 lines, the x of vertices 1 to 12, their y, and the point count.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv {

inline constexpr int kPolygonFileLines = 25;
// The mask of the vertex fields.
inline constexpr char kPolygonVertexMask[] = "#99999,999;1; ";

struct PolygonFileContents {
  std::array<QString, 24> fields;  // x1..x12, y1..y12 as the vertex fields show them, the locale's separator
  int count = 3;                   // 3 to 12
};

// Checks the whole list before anything is taken: lines 1 to 24 must be numbers without exponent
// (either separator) that the vertex fields can hold once rounded to their three decimals, line 25 an
// integer from 3 to 12, as the point count takes it. Lines after the 25th are ignored. On a refusal `badLine` gets the first line that is missing
// or not valid.
std::optional<PolygonFileContents> ParsePolygonLines(const QStringList& lines, int* badLine = nullptr);

// Reads and checks the file. A file that cannot be read gives nothing quietly; one that fails the
// check shows which line and gives nothing. `linesRead` gets the lines of a file that passed.
std::optional<PolygonFileContents> ReadPolygonFile(const QString& fileName, QStringList* linesRead = nullptr);

// The 25 lines: every value in general number format with the locale's separator, then the count.
QStringList PolygonFileText(const std::array<double, 24>& values, int count);

// Writes the file whole; a failed write keeps the old file and shows message 187.
bool WritePolygonFile(const QString& fileName, const QStringList& lines);

}  // namespace kv
