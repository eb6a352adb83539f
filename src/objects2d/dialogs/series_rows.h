// The row list of the five series dialogs (series of lines, of arrows, polyline, polygon, series of
// points): the member table, the rows as the user builds them with Add, Replace and Delete, the lines
// the list box shows, and the conversion into and out of the object's record.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"

namespace kv {

// A record holds at most this many rows.
inline constexpr int kSeriesRowLimit = 101;

struct SeriesMember {
  Kind kind;
  QString dialog;            // TForm144
  QString caption;           // "Series of lines" (window and group box)
  QString namePrefix;        // "SL-"
  bool segmentRows;          // four fields per row (Pa, Pb), else two
  QString countLabel;        // component of the count caption
  QString countCaption;      // "Count of line:"
  int minRows;               // OK needs this many rows
  int minMessage;            // 170, 169 or 175
  QString minArgument;       // "series of lines" (message 170)
  QString sameEndsArgument;  // message 205: "no line", "no arrow", "no polyline", "no polygon"
  bool lineStyle, fill, brushStyle, brushColour, diameter;
  QString closeCaption;  // "Close" or "Exit"
  // Point list files.
  QString fileSuffix;   // ".obl"
  QString openTitle;    // "Open series of lines file"
  QString fileFilter;   // "Series of lines file *.obl|*.obl"
  QString fileCaption;  // " Series of lines   [ "
};
// LFO, PFO, POL, PLY, PUF.
const QList<SeriesMember>& SeriesMembers();
const SeriesMember* FindSeriesMember(Kind kind);

class SeriesRows {
 public:
  explicit SeriesRows(const SeriesMember& member);

  const SeriesMember& Member() const { return *member_; }
  int Columns() const { return member_->segmentRows ? 4 : 2; }
  int Count() const { return int(columns_[0].size()); }
  const QList<QStringList>& ColumnLists() const { return columns_; }
  const QStringList& Lines() const { return lines_; }
  // The row line of row k from its stored texts, converted and shown with 3 decimals.
  QString RowLine(int k) const;

  // Add and Replace take the blank-free field texts (x, y or start x, start y, end x, end y); a refused
  // row changes nothing.
  InputRefusal Add(const QStringList& fields);
  InputRefusal Replace(int row, const QStringList& fields);
  // Removes the row; returns the row to select afterwards (-1 when the list is empty).
  int Delete(int row);
  void Clear();
  // Replaces every row by the columns given (all of the same length), the lines rebuilt.
  void SetRows(const QList<QStringList>& columns);

  // The rows of a stored object, in general format; and the opening texts of the change test.
  void LoadRecord(const ObjectRecord& r);
  static QList<QStringList> OpeningTexts(const SeriesMember& member, const ObjectRecord& r);
  // True when the rows differ from the opening texts (count, or a value shown with 3 decimals).
  bool DiffersFrom(const QList<QStringList>& opening) const;

  // OK: the minimum rows, else a refusal; then the row count, the coordinates and the grips.
  InputRefusal CheckMinimum() const;
  void WriteRecord(ObjectRecord& r) const;

 private:
  QString LineFromTexts(int k, const QStringList& texts) const;
  bool SameNeighbour(const QStringList& fields, int neighbour) const;
  // The refusals Add and Replace share: `chainNeighbour` is the row a polyline or polygon point is
  // compared with (-1: none), `arrowWords` the start of a duplicate arrow's text.
  InputRefusal RowRefusal(const QStringList& fields, int chainNeighbour, const char* arrowWords) const;

  const SeriesMember* member_;
  QList<QStringList> columns_;
  QStringList lines_;
};

}  // namespace kv
