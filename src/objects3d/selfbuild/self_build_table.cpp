#include "objects3d/selfbuild/self_build_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/number_text.h"
#include "graph3d/graph3d_state.h"

namespace kv {

quint8 SelfBuildPointsMode = 0;

namespace {

std::array<TextColumn*, 6> Lists() {
  return {&SelfBuildX1, &SelfBuildY1, &SelfBuildZ1, &SelfBuildX2, &SelfBuildY2, &SelfBuildZ2};
}

int Columns(bool pointsMode) { return pointsMode ? 3 : 6; }

// The text at i, or the empty text; viewed, not copied.
QStringView At(const TextColumn& list, int i) { return list.View(i); }

// A point's number in a buffer of its own, to be viewed while a line is written.
struct PointNumber {
  explicit PointNumber(int n) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    for (const char* c = digits; c < end; ++c) text[size++] = char16_t(*c);
  }
  QStringView View() const { return QStringView(text, size); }
  char16_t text[16] = {};
  qsizetype size = 0;
};

// The pieces of an entry line in order, handed to `put`: measured once, then written at that length.
template <class Put>
void EntryLinePieces(bool pointsMode, EntryLineForm form, int n, int index, Put&& put) {
  const auto point = [&](const TextColumn& x, const TextColumn& y, const TextColumn& z) {
    put(At(x, index));
    put(u" | ");
    put(At(y, index));
    put(u" | ");
    put(At(z, index));
    put(u")");
  };
  if (pointsMode) {
    put(form == EntryLineForm::First ? QStringView(u"Point P") : QStringView(u" P"));
    put(PointNumber(n).View());
    put(u" : (");
    point(SelfBuildX1, SelfBuildY1, SelfBuildZ1);
    return;
  }
  put(u"Line from P");
  put(PointNumber(2 * n).View());
  put(u" : (");
  point(SelfBuildX1, SelfBuildY1, SelfBuildZ1);
  put(u"\t   to P");
  put(PointNumber(2 * n + 1).View());
  put(form == EntryLineForm::File ? QStringView(u":  (") : QStringView(u" :  ("));
  point(SelfBuildX2, SelfBuildY2, SelfBuildZ2);
}

}  // namespace

SelfBuildEntry MakeSelfBuildEntry(const std::array<QString, 6>& texts) {
  SelfBuildEntry e;
  e.texts = texts;
  for (std::size_t c = 0; c < 6; ++c) e.values[c] = NumberFromText(texts[c]).value_or(std::nan(""));
  return e;
}

QString SelfBuildEntryLine(bool pointsMode, EntryLineForm form, int n, int index) {
  qsizetype size = 0;
  EntryLinePieces(pointsMode, form, n, index, [&](QStringView piece) { size += piece.size(); });
  QString line(size, Qt::Uninitialized);
  QChar* to = line.data();
  EntryLinePieces(pointsMode, form, n, index, [&](QStringView piece) {
    std::copy(piece.begin(), piece.end(), to);
    to += piece.size();
  });
  return line;
}

int SelfBuildTable::Count() const { return int(SelfBuildX1.size()); }

const QStringList& SelfBuildTable::Lines() const {
  MakeLines();
  return lines_;
}

void SelfBuildTable::MakeLines() const {
  if (linesMade_) return;
  lines_.reserve(pendingCount_);
  for (int i = 0; i < pendingCount_; ++i) lines_ << SelfBuildEntryLine(points_, pendingForm_, i, i);
  linesMade_ = true;
}

void SelfBuildTable::LinesLater(EntryLineForm form) {
  lines_.clear();
  linesMade_ = false;
  pendingForm_ = form;
  pendingCount_ = Count();
}

void SelfBuildTable::Select(int index) {
  const qsizetype lines = linesMade_ ? lines_.size() : pendingCount_;
  selected_ = index >= 0 && index < lines ? index : -1;
}

SelfBuildEntry SelfBuildTable::Entry(int index) const {
  SelfBuildEntry e;
  const auto lists = Lists();
  for (int c = 0; c < Columns(points_); ++c) e.texts[std::size_t(c)] = lists[std::size_t(c)]->value(index);
  if (index >= 0 && std::size_t(index) < SelfBuildValues.size()) e.values = SelfBuildValues[std::size_t(index)];
  return e;
}

bool SelfBuildTable::SameEnds(const SelfBuildEntry& entry) const {
  if (points_) return false;
  return std::all_of(entry.texts.begin(), entry.texts.end(), [&](const QString& t) { return t == entry.texts[0]; });
}

void SelfBuildTable::Put(int index, const SelfBuildEntry& entry, bool insert) {
  const auto lists = Lists();
  for (int c = 0; c < Columns(points_); ++c) {
    TextColumn& list = *lists[std::size_t(c)];
    if (insert)
      list.insert(index, entry.texts[std::size_t(c)]);
    else
      list.replace(index, entry.texts[std::size_t(c)]);
  }
  std::array<double, 6> values = entry.values;
  if (points_) std::fill(values.begin() + 3, values.end(), 0.0);
  if (insert)
    SelfBuildValues.insert(SelfBuildValues.begin() + index, values);
  else
    SelfBuildValues[std::size_t(index)] = values;
}

SelfBuildTable::AddResult SelfBuildTable::Add(const SelfBuildEntry& entry) {
  if (SameEnds(entry)) return AddResult::SameEnds;
  const int n = Count();
  if (n >= kSelfBuildAddLimit) return AddResult::Full;
  MakeLines();
  Put(n, entry, true);
  lines_ << SelfBuildEntryLine(points_, EntryLineForm::First, n, n);
  selected_ = int(lines_.size()) - 1;
  return AddResult::Added;
}

bool SelfBuildTable::Delete(bool renumber) {
  const int k = selected_;
  if (k < 0 || k >= Count()) return false;
  MakeLines();
  for (TextColumn* list : Lists())
    if (k < list->size()) list->removeAt(k);
  if (std::size_t(k) < SelfBuildValues.size()) SelfBuildValues.erase(SelfBuildValues.begin() + k);
  if (k < lines_.size()) lines_.removeAt(k);
  if (renumber) {
    const EntryLineForm form = points_ ? EntryLineForm::Renumbered : EntryLineForm::First;
    for (int i = 0; i < lines_.size(); ++i) lines_[i] = SelfBuildEntryLine(points_, form, i, i);
  }
  Select(k > 0 ? k - 1 : 0);
  return true;
}

SelfBuildTable::ReplaceResult SelfBuildTable::Replace(const SelfBuildEntry& entry) {
  if (SameEnds(entry)) return ReplaceResult::SameEnds;
  const int k = selected_;
  if (k < 0 || k >= Count()) return ReplaceResult::NoSelection;
  MakeLines();
  Put(k, entry, false);
  lines_[k] = SelfBuildEntryLine(points_, EntryLineForm::First, k, k);
  return ReplaceResult::Replaced;
}

void SelfBuildTable::DeleteAll() {
  for (TextColumn* list : Lists()) list->clear();
  SelfBuildValues.clear();
  lines_.clear();
  linesMade_ = true;
  selected_ = -1;
}

void SelfBuildTable::Renumber() {
  if (selected_ < 0) return;
  MakeLines();
  for (int i = 0; i < lines_.size(); ++i) lines_[i] = SelfBuildEntryLine(points_, EntryLineForm::First, i, i);
}

void SelfBuildTable::Fill(const std::vector<SelfBuildEntry>& entries, EntryLineForm form) {
  Fill(std::vector<SelfBuildEntry>(entries), form);
}

void SelfBuildTable::Fill(std::vector<SelfBuildEntry>&& entries, EntryLineForm form) {
  DeleteAll();
  const auto lists = Lists();
  const int columns = Columns(points_);
  for (int c = 0; c < columns; ++c) lists[std::size_t(c)]->reserve(qsizetype(entries.size()));
  SelfBuildValues.reserve(entries.size());
  for (SelfBuildEntry& e : entries) {
    for (int c = 0; c < columns; ++c) lists[std::size_t(c)]->append(e.texts[std::size_t(c)]);
    std::array<double, 6> values = e.values;
    if (points_) std::fill(values.begin() + 3, values.end(), 0.0);
    SelfBuildValues.push_back(values);
  }
  LinesLater(form);
  Select(0);
}

void SelfBuildTable::Fill(SelfBuildCells&& cells, EntryLineForm form) {
  DeleteAll();
  const auto lists = Lists();
  for (int c = 0; c < Columns(points_); ++c) {
    std::vector<TextColumn::Cell>& column = cells.cells[std::size_t(c)];
    // A points file read for lines: the second end's texts are empty.
    column.resize(cells.values.size());
    lists[std::size_t(c)]->Assign(cells.text, std::move(column));
  }
  SelfBuildValues = std::move(cells.values);
  if (points_)
    for (std::array<double, 6>& v : SelfBuildValues) std::fill(v.begin() + 3, v.end(), 0.0);
  LinesLater(form);
  Select(0);
}

double SelfBuildLargestValue(bool pointsMode) {
  double largest = 0;
  const int columns = Columns(pointsMode);
  for (const std::array<double, 6>& v : SelfBuildValues)
    for (int c = 0; c < columns; ++c) largest = std::max(largest, std::fabs(v[std::size_t(c)]));
  return largest;
}

std::optional<QString> SelfBuildFirstNonNumber(bool pointsMode) {
  const auto lists = Lists();
  const int columns = Columns(pointsMode);
  for (qsizetype i = 0; i < SelfBuildX1.size(); ++i)
    for (int c = 0; c < columns; ++c) {
      const bool known = std::size_t(i) < SelfBuildValues.size() && std::isfinite(SelfBuildValues[std::size_t(i)][std::size_t(c)]);
      if (!known) return lists[std::size_t(c)]->value(i);
    }
  return std::nullopt;
}

SelfBuildRange SelfBuildRangeOf(double largest, std::optional<double> fieldValue) {
  SelfBuildRange r;
  r.range = largest;
  if (!fieldValue) return r;
  if (*fieldValue >= largest) {
    r.range = *fieldValue;
    return r;
  }
  r.range = NumberFromText(FixedText(largest, 3)).value_or(largest) + 0.01;
  r.fieldText = FixedText(r.range, 3);
  return r;
}

void HandOverSelfBuildFrame(double range, int sceneCode) {
  CubeHalfSize = range;
  RangeInput = std::fabs(range);
  RangeSaved = RangeInput;
  CubeScale = range == 0 ? 2.0 : 2.0 / range;
  PointScale = CubeScale;
  SceneCode = sceneCode;
}

}  // namespace kv
