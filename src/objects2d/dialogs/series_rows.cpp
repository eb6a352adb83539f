/*
 * Holds the rows of a series object as columns of text, with one display line per row, and
 * converts them from and to the record. A table entry per kind supplies captions, limits and
 * message numbers, and FieldsOf maps each kind to its record arrays, so the row code itself is
 * shared. Rows enter one at a time through Add and Replace, which apply the duplicate rules, or in
 * bulk through LoadRecord and SetRows, which do not. Each change must keep columns_ and lines_ in
 * step, with the count taken from the columns.
 */
#include "objects2d/dialogs/series_rows.h"

#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "objects2d/kinds/kind_modules.h"

namespace kv {

namespace {

// The coordinate arrays, the row count and the grip arrays of one series record type.
struct SeriesFields {
  Field<double> x, y, ex, ey;  // point rows use x, y only
  Field<qint32> count;
  // True where the record stores the index of the last row instead of a count: three rows are
  // stored as 2, none as -1.
  bool countIsLastIndex;
  Field<double> centreX, centreY;
  Field<double> gripX, gripY, endGripX, endGripY;
};

// The initialisers are positional and must follow the member order of SeriesFields. Kinds with
// point rows leave the end fields empty, so loops over the columns must stop after x and y for
// them.
SeriesFields FieldsOf(Kind kind) {
  switch (kind) {
    case Kind::LFO:
      return {TLinienfolge::StartX,      TLinienfolge::StartY,      TLinienfolge::EndX,
              TLinienfolge::EndY,        TLinienfolge::LastIndex,   true,
              TLinienfolge::CentreGripX, TLinienfolge::CentreGripY, TLinienfolge::StartGripX,
              TLinienfolge::StartGripY,  TLinienfolge::EndGripX,    TLinienfolge::EndGripY};
    case Kind::PFO:
      return {TPfeilfolge::StartX,      TPfeilfolge::StartY,      TPfeilfolge::EndX,
              TPfeilfolge::EndY,        TPfeilfolge::LastIndex,   true,
              TPfeilfolge::CentreGripX, TPfeilfolge::CentreGripY, TPfeilfolge::StartGripX,
              TPfeilfolge::StartGripY,  TPfeilfolge::EndGripX,    TPfeilfolge::EndGripY};
    case Kind::POL:
      return {TPoly::PointX,
              TPoly::PointY,
              {},
              {},
              TPoly::PointCount,
              false,
              TPoly::CentreGripX,
              TPoly::CentreGripY,
              TPoly::PointGripX,
              TPoly::PointGripY,
              {},
              {}};
    case Kind::PLY:
      return {TPolygon::PointX,
              TPolygon::PointY,
              {},
              {},
              TPolygon::PointCount,
              false,
              TPolygon::CentreGripX,
              TPolygon::CentreGripY,
              TPolygon::PointGripX,
              TPolygon::PointGripY,
              {},
              {}};
    // PUF is handled here, and so would be a kind added without a case of its own.
    default:
      return {TPunktFolge::PointX,
              TPunktFolge::PointY,
              {},
              {},
              TPunktFolge::PointCount,
              false,
              TPunktFolge::CentreGripX,
              TPunktFolge::CentreGripY,
              TPunktFolge::PointGripX,
              TPunktFolge::PointGripY,
              {},
              {}};
  }
}

// Going through the number makes two spellings of one value equal, such as 2.5 and 2.50.
QString Shown(const QString& text) { return TableNumberText(TextToFloat(text)).trimmed(); }

qint32 StoredRows(const SeriesFields& f, const ObjectRecord& r) {
  const qint32 stored = r.Get(f.count);
  // Widened to 64 bits before the addition, so that the largest stored index cannot overflow. A
  // last index of 4 means 5 rows.
  return UsedEntries(f.countIsLastIndex ? qint64(stored) + 1 : stored, kSeriesRowLimit);
}

InputRefusal TooManyRows() {
  return InputRefusal{-1, QStringLiteral("An object holds at most %1 points or lines !").arg(kSeriesRowLimit), true};
}

}  // namespace

const QList<SeriesMember>& SeriesMembers() {
  // The entries are positional too, so a new member needs a value at the same place in all of
  // them. The list is built on the first call and lives until the program ends, which lets dialogs
  // and SeriesRows keep references and pointers into it.
  static const QList<SeriesMember> members = {
      {Kind::LFO,
       kLineSeriesDialog.windowClass,
       "Series of lines",
       "SL-",
       true,
       "Lbl_Lin",
       "Count of line:",
       1,
       170,
       "series of lines",
       "no line",
       true,
       false,
       false,
       false,
       false,
       "Close",
       ".obl",
       "Open series of lines file",
       "Series of lines file *.obl|*.obl",
       " Series of lines   [ "},
      {Kind::PFO,
       kArrowSeriesDialog.windowClass,
       "Series of arrows",
       "SA-",
       true,
       "Lbl_Pfeil",
       "Count of arrows:",
       1,
       170,
       "series of arrows",
       "no arrow",
       true,
       true,
       false,
       true,
       false,
       "Exit",
       ".obp",
       "Open series of arrows file",
       "Series of arrows file *.obp|*.obp",
       " Series of arrows   [ "},
      {Kind::POL,
       kPolylineDialog.windowClass,
       "Polyline",
       "PL-",
       false,
       "Lbl_Lin",
       "Count of lines:",
       2,
       170,
       "polyline",
       "no polyline",
       true,
       false,
       false,
       false,
       false,
       "Exit",
       ".oby",
       "Open polyline file",
       "Polyline file *.oby|*.oby",
       " Polyline   [ "},
      {Kind::PLY,
       kPolygonDialog.windowClass,
       "Polygon",
       "PO-",
       false,
       "Lbl_LIn",
       "Number of points:",
       3,
       169,
       "",
       "no polygon",
       true,
       true,
       true,
       true,
       false,
       "Exit",
       ".obn",
       "Open polygon file",
       "Polygon file *.obn|*.obn",
       " Polygon   [ "},
      {Kind::PUF,
       kPointSeriesDialog.windowClass,
       "Series of points",
       "PS-",
       false,
       "Lbl_LIn",
       "Count of points:",
       1,
       175,
       "",
       "",
       false,
       true,
       false,
       true,
       true,
       "Close",
       ".obu",
       "Open series of points file",
       "Series of points file *.obu|*.obu",
       " Series of points   [ "},
  };
  return members;
}

// Returns null for a kind that is not a series.
const SeriesMember* FindSeriesMember(Kind kind) {
  for (const SeriesMember& m : SeriesMembers())
    if (m.kind == kind) return &m;
  return nullptr;
}

SeriesRows::SeriesRows(const SeriesMember& member) : member_(&member) {
  // Creates the empty columns up front, because the other methods index columns_ even when there
  // are no rows.
  for (int c = 0; c < Columns(); ++c) columns_.append(QStringList());
}

QString SeriesRows::LineFromTexts(int k, const QStringList& t) const {
  if (member_->segmentRows) {
    const QString head = member_->kind == Kind::PFO ? QStringLiteral("Arrow from P") : QStringLiteral("Line from P");
    // A segment row uses two point numbers: row 0 runs from P0 to P1, row 2 from P4 to P5. A point
    // row simply carries its own index.
    return head + QString::number(2 * k) + " : (" + t[0] + " | " + t[1] + ")\t   to P" + QString::number(2 * k + 1) +
           ":  (" + t[2] + " | " + t[3] + ")";
  }
  return " P" + QString::number(k) + " : (" + t[0] + " | " + t[1] + ")";
}

// Formats the stored texts for display and leaves columns_ unchanged. Add and Replace pass the
// entered texts to LineFromTexts directly instead.
QString SeriesRows::RowLine(int k) const {
  QStringList shown;
  for (const QStringList& column : columns_) shown << FixedText(TextToFloat(column[k]), 3, 12);
  return LineFromTexts(k, shown);
}

bool SeriesRows::SameNeighbour(const QStringList& fields, int neighbour) const {
  // The range test lets callers pass -1 for "no neighbour". Texts are compared, not numbers, and
  // only the first two columns.
  return neighbour >= 0 && neighbour < Count() && columns_[0][neighbour] == fields[0] &&
         columns_[1][neighbour] == fields[1];
}

// Segments are refused when both ends coincide or the same segment exists; the reverse direction
// counts as different. A series of points refuses a point found in any row. Polyline and polygon
// look only at the given neighbour, so the path A, B, A is accepted but A, A is not. For Replace
// the search includes the row being replaced, so a segment or single point entered unchanged is
// refused as well.
InputRefusal SeriesRows::RowRefusal(const QStringList& fields, int chainNeighbour, const char* arrowWords) const {
  if (member_->segmentRows) {
    if (fields[0] == fields[2] && fields[1] == fields[3]) return InputRefusal{205, member_->sameEndsArgument};
    for (int k = 0; k < Count(); ++k) {
      bool same = true;
      for (int c = 0; c < 4; ++c) same = same && columns_[c][k] == fields[c];
      if (same)
        return InputRefusal{206, (member_->kind == Kind::PFO ? arrowWords : "Line through points Pa(") + fields[0] +
                                     "/" + fields[1] + ") and  Pb(" + fields[2] + "/" + fields[3] + ")"};
    }
  } else if (member_->kind == Kind::PUF) {
    for (int k = 0; k < Count(); ++k)
      if (SameNeighbour(fields, k)) return InputRefusal{206, "Point P(" + fields[0] + "/" + fields[1] + ")"};
  } else if (SameNeighbour(fields, chainNeighbour)) {
    return InputRefusal{205, member_->sameEndsArgument};
  }
  return {};
}

InputRefusal SeriesRows::Add(const QStringList& fields) {
  if (fields.size() != Columns()) return {};
  // The last row is the chain neighbour, or -1 for the first point. This check comes before the
  // limit, so a duplicate is reported as such even when the list is full.
  if (InputRefusal refusal = RowRefusal(fields, Count() - 1, "Arrow through points Pa(")) return refusal;
  if (Count() >= kSeriesRowLimit) return TooManyRows();
  for (int c = 0; c < Columns(); ++c) columns_[c].append(fields[c]);
  // The columns have already grown, so Count() - 1 is the index of the new row.
  lines_.append(LineFromTexts(Count() - 1, fields));
  return {};
}

InputRefusal SeriesRows::Replace(int row, const QStringList& fields) {
  if (fields.size() != Columns()) return {};
  // A polyline or polygon point is compared with the row before it, the first with the second.
  const int neighbour = Count() > 1 ? (row > 0 ? row - 1 : 1) : -1;
  if (InputRefusal refusal = RowRefusal(fields, neighbour, "Arrow through points Pa(")) return refusal;
  // An index outside the rows changes nothing and is not reported as a refusal.
  if (row < 0 || row >= Count()) return {};
  for (int c = 0; c < Columns(); ++c) columns_[c][row] = fields[c];
  lines_[row] = LineFromTexts(row, fields);
  return {};
}

// Returns the row to select afterwards: deleting row 3 gives 2, deleting row 0 gives 0, and
// deleting the only row gives -1.
int SeriesRows::Delete(int row) {
  if (row < 0 || row >= Count()) return Count() > 0 ? 0 : -1;
  for (QStringList& column : columns_) column.removeAt(row);
  // All lines are rebuilt because the point numbers after the deleted row move down.
  lines_.clear();
  for (int k = 0; k < Count(); ++k) lines_.append(RowLine(k));
  if (Count() == 0) return -1;
  return row > 0 ? row - 1 : 0;
}

void SeriesRows::Clear() {
  for (QStringList& column : columns_) column.clear();
  lines_.clear();
}

void SeriesRows::SetRows(const QList<QStringList>& columns) {
  Clear();
  // Clear has already run, so a wrong number of columns leaves the list empty. The columns must be
  // of equal length, since RowLine reads the same index from each.
  if (columns.size() != Columns()) return;
  for (int c = 0; c < Columns(); ++c) columns_[c] = columns[c];
  for (int k = 0; k < Count(); ++k) lines_.append(RowLine(k));
}

void SeriesRows::LoadRecord(const ObjectRecord& r) {
  Clear();
  const SeriesFields f = FieldsOf(member_->kind);
  const Field<double> fields[4] = {f.x, f.y, f.ex, f.ey};
  const qint32 rows = StoredRows(f, r);
  for (qint32 k = 0; k < rows; ++k)
    for (int c = 0; c < Columns(); ++c) columns_[c].append(ShortText(r.Get(fields[c], k), 15));
  for (int k = 0; k < Count(); ++k) lines_.append(RowLine(k));
}

// Formats the record's own values, not the column texts, and trims them to match what Shown
// returns.
QList<QStringList> SeriesRows::OpeningTexts(const SeriesMember& member, const ObjectRecord& r) {
  const SeriesFields f = FieldsOf(member.kind);
  const Field<double> fields[4] = {f.x, f.y, f.ex, f.ey};
  const int columns = member.segmentRows ? 4 : 2;
  QList<QStringList> texts(columns);
  const qint32 rows = StoredRows(f, r);
  for (qint32 k = 0; k < rows; ++k)
    for (int c = 0; c < columns; ++c) texts[c].append(FixedText(r.Get(fields[c], k), 3, 12).trimmed());
  return texts;
}

bool SeriesRows::DiffersFrom(const QList<QStringList>& opening) const {
  // The size of the outer list is tested first, so opening[0] is not read from an empty one. Rows
  // are compared by position, so the same points in another order count as different.
  if (opening.size() != Columns() || opening[0].size() != Count()) return true;
  for (int c = 0; c < Columns(); ++c)
    for (int k = 0; k < Count(); ++k)
      if (Shown(columns_[c][k]) != opening[c][k]) return true;
  return false;
}

InputRefusal SeriesRows::CheckMinimum() const {
  if (Count() >= member_->minRows) return {};
  // Only message 170 takes an argument. A polygon with two points falls short of its three and
  // gets message 169 without one.
  return InputRefusal{member_->minMessage, member_->minMessage == 170 ? member_->minArgument : QString()};
}

void SeriesRows::WriteRecord(ObjectRecord& r) const {
  const SeriesFields f = FieldsOf(member_->kind);
  const int rows = std::min(Count(), kSeriesRowLimit);
  // The inverse of StoredRows: three rows are stored as 2 or as 3, depending on the kind, and an
  // empty list as -1 or 0.
  r.Set(f.count, f.countIsLastIndex ? rows - 1 : rows);
  const Field<double> coords[4] = {f.x, f.y, f.ex, f.ey};
  const Field<double> grips[4] = {f.gripX, f.gripY, f.endGripX, f.endGripY};
  for (int k = 0; k < rows; ++k) {
    for (int c = 0; c < Columns(); ++c) {
      const double v = double(TextToFloat(columns_[c][k]));
      r.Set(coords[c], v, k);
      // The grips lie on the points themselves, so they receive the same values and must be
      // written together with them.
      r.Set(grips[c], v, k);
    }
  }
  // The centre grip sits on the first point of the first row. Without rows it keeps its previous
  // value.
  if (rows > 0) {
    r.Set(f.centreX, double(TextToFloat(columns_[0][0])));
    r.Set(f.centreY, double(TextToFloat(columns_[1][0])));
  }
}

}  // namespace kv
