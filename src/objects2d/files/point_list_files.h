// Point list files of the series dialogs (".obl", ".obp", ".oby", ".obn", ".obu"): one line per row,
// each value after one blank and a blank at the end, kept in "Objects/" below ProgramDir.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

// The folder the open and save dialogs start in.
QString PointListFolder();

// Reads the whole file into `columns` (2 or 4 lists, one entry per row), each value with the decimal
// separator in use; "." and "," are both read as the separator. Refused, with `columns` untouched and the
// reason in `error`: a file that cannot be read, a line with another number of values or a value that
// is no number or lies beyond the coordinate fields (the line is named), more rows than a record holds,
// with `segmentRows` a row whose start and end are equal, and a file without any row. Blank lines are
// skipped.
bool ReadPointListFile(const QString& fileName, int columnCount, bool segmentRows, QList<QStringList>& columns,
                       QString* error);

// Writes the rows whole (through a temporary file): four lists with the four-column writer, two with
// the writer of the polyline and polygon or, for the series of points, the four-column writer too.
// False, with the old file kept, when it cannot be written.
bool WritePointListFile(const QString& fileName, const QList<QStringList>& columns, bool sixColumnWriter);

}  // namespace kv
