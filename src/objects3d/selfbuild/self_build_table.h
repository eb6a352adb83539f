// The self-build table: lines in space (two points each) or points in space, held in the six lists of
// graph3d_state.h with their numbers beside them, and the entry list the window shows: its line texts,
// the commands that change the table and its numbering, the coordinate range of a picture and the frame
// the table is handed over to the 3D viewer with.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "graph3d/text_column.h"

namespace kv {

// 1: the self-build window opens for points, 0: for lines.
extern quint8 SelfBuildPointsMode;

// The six texts of an entry (x1, y1, z1, x2, y2, z2; a point uses the first three) and their numbers.
struct SelfBuildEntry {
  std::array<QString, 6> texts;
  std::array<double, 6> values{};
};

// An entry of these texts, each number converted (NaN for a text that is no number).
SelfBuildEntry MakeSelfBuildEntry(const std::array<QString, 6>& texts);

// Entries as a file holds them: each column's texts as pieces of the file's text (its separators in the
// locale's notation), the numbers beside them (a point's last three 0, its last three columns empty).
struct SelfBuildCells {
  QString text;
  std::array<std::vector<TextColumn::Cell>, 6> cells;
  std::vector<std::array<double, 6>> values;
};

// The forms of an entry list line: as Add writes it, as automatic renumbering writes a point (" P"),
// and as a file is read in.
enum class EntryLineForm { First, Renumbered, File };

// The line of the entry at `index` of the table, numbered `n` (lines: P2n and P2n+1).
QString SelfBuildEntryLine(bool pointsMode, EntryLineForm form, int n, int index);

// The most entries Add takes.
inline constexpr int kSelfBuildAddLimit = 1000;

class SelfBuildTable {
 public:
  explicit SelfBuildTable(bool pointsMode) : points_(pointsMode) {}

  bool PointsMode() const { return points_; }
  int Count() const;
  // The entry list's lines, written when first asked for after a Fill.
  const QStringList& Lines() const;
  int Selected() const { return selected_; }
  void Select(int index);
  SelfBuildEntry Entry(int index) const;

  enum class AddResult { Added, SameEnds, Full };
  // Lines whose six texts are all equal are refused (SameEnds) before the limit is tested.
  AddResult Add(const SelfBuildEntry& entry);
  // Removes the selected entry; with `renumber` every line is written anew with its position. The entry
  // before it is selected (the first when it was the first). False when nothing is selected.
  bool Delete(bool renumber);
  // Puts the entry in place of the selected one, numbered by its position. SameEnds as for Add.
  enum class ReplaceResult { Replaced, SameEnds, NoSelection };
  ReplaceResult Replace(const SelfBuildEntry& entry);
  void DeleteAll();
  // Every line written anew in the first form, numbered by its position; the selection stays.
  void Renumber();
  // Replaces the table with these entries, the lines in `form` numbered by position, entry 0 selected.
  void Fill(const std::vector<SelfBuildEntry>& entries, EntryLineForm form);
  // The same, the entries' texts moved into the table.
  void Fill(std::vector<SelfBuildEntry>&& entries, EntryLineForm form);
  // The same for the entries of a file, their texts kept as pieces of its text.
  void Fill(SelfBuildCells&& cells, EntryLineForm form);

 private:
  bool SameEnds(const SelfBuildEntry& entry) const;
  void Put(int index, const SelfBuildEntry& entry, bool insert);
  void MakeLines() const;
  void LinesLater(EntryLineForm form);

  bool points_;
  // Until linesMade_, lines_ stands for `pendingCount_` lines in `pendingForm_` numbered by position.
  mutable QStringList lines_;
  mutable bool linesMade_ = true;
  EntryLineForm pendingForm_ = EntryLineForm::First;
  int pendingCount_ = 0;
  int selected_ = -1;
};

// The largest absolute value of the table (six per line, three per point); 0 for an empty table.
double SelfBuildLargestValue(bool pointsMode);
// The first text of the table that is no number, or nothing.
std::optional<QString> SelfBuildFirstNonNumber(bool pointsMode);

// The coordinate range of a picture: the largest value R, or the range field's value v when "Coordinate
// range" is checked and v >= R; a smaller v gives R written with three decimals plus 0.01, and
// `fieldText` then holds the new text of the field (three decimals, the locale's separator).
struct SelfBuildRange {
  double range = 0;
  std::optional<QString> fieldText;
};
SelfBuildRange SelfBuildRangeOf(double largest, std::optional<double> fieldValue);

// The frame handed to the viewer: CubeHalfSize, RangeInput, RangeSaved, CubeScale (2 / R, 2 for R = 0),
// PointScale and SceneCode.
void HandOverSelfBuildFrame(double range, int sceneCode);

}  // namespace kv
