#include "objects3d/selfbuild/self_build_table.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "graph3d/graph3d_state.h"

namespace kv {

quint8 SelfBuildPointsMode = 0;

namespace {

std::array<QStringList*, 6> Lists() {
  return {&SelfBuildX1, &SelfBuildY1, &SelfBuildZ1, &SelfBuildX2, &SelfBuildY2, &SelfBuildZ2};
}

int Columns(bool pointsMode) { return pointsMode ? 3 : 6; }

void AppendPoint(QString& line, const QStringList& x, const QStringList& y, const QStringList& z, int i) {
  line += x.value(i);
  line += u" | ";
  line += y.value(i);
  line += u" | ";
  line += z.value(i);
  line += u')';
}

}  // namespace

SelfBuildEntry MakeSelfBuildEntry(const std::array<QString, 6>& texts) {
  SelfBuildEntry e;
  e.texts = texts;
  for (std::size_t c = 0; c < 6; ++c) e.values[c] = NumberFromText(texts[c]).value_or(std::nan(""));
  return e;
}

QString SelfBuildEntryLine(bool pointsMode, EntryLineForm form, int n, int index) {
  // Built in one buffer: a file of many thousand entries makes as many lines.
  QString line;
  line.reserve(96);
  if (pointsMode) {
    line += form == EntryLineForm::First ? u"Point P" : u" P";
    line += QString::number(n);
    line += u" : (";
    AppendPoint(line, SelfBuildX1, SelfBuildY1, SelfBuildZ1, index);
    return line;
  }
  line += u"Line from P";
  line += QString::number(2 * n);
  line += u" : (";
  AppendPoint(line, SelfBuildX1, SelfBuildY1, SelfBuildZ1, index);
  line += u"\t   to P";
  line += QString::number(2 * n + 1);
  line += form == EntryLineForm::File ? u":  (" : u" :  (";
  AppendPoint(line, SelfBuildX2, SelfBuildY2, SelfBuildZ2, index);
  return line;
}

int SelfBuildTable::Count() const { return int(SelfBuildX1.size()); }

void SelfBuildTable::Select(int index) { selected_ = index >= 0 && index < lines_.size() ? index : -1; }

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
    QStringList& list = *lists[std::size_t(c)];
    if (insert)
      list.insert(index, entry.texts[std::size_t(c)]);
    else
      list[index] = entry.texts[std::size_t(c)];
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
  Put(n, entry, true);
  lines_ << SelfBuildEntryLine(points_, EntryLineForm::First, n, n);
  selected_ = int(lines_.size()) - 1;
  return AddResult::Added;
}

bool SelfBuildTable::Delete(bool renumber) {
  const int k = selected_;
  if (k < 0 || k >= Count()) return false;
  for (QStringList* list : Lists())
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
  Put(k, entry, false);
  lines_[k] = SelfBuildEntryLine(points_, EntryLineForm::First, k, k);
  return ReplaceResult::Replaced;
}

void SelfBuildTable::DeleteAll() {
  for (QStringList* list : Lists()) list->clear();
  SelfBuildValues.clear();
  lines_.clear();
  selected_ = -1;
}

void SelfBuildTable::Renumber() {
  if (selected_ < 0) return;
  for (int i = 0; i < lines_.size(); ++i) lines_[i] = SelfBuildEntryLine(points_, EntryLineForm::First, i, i);
}

void SelfBuildTable::Fill(const std::vector<SelfBuildEntry>& entries, EntryLineForm form) {
  DeleteAll();
  const auto lists = Lists();
  const int columns = Columns(points_);
  for (int c = 0; c < columns; ++c) lists[std::size_t(c)]->reserve(qsizetype(entries.size()));
  SelfBuildValues.reserve(entries.size());
  for (const SelfBuildEntry& e : entries) {
    for (int c = 0; c < columns; ++c) lists[std::size_t(c)]->append(e.texts[std::size_t(c)]);
    std::array<double, 6> values = e.values;
    if (points_) std::fill(values.begin() + 3, values.end(), 0.0);
    SelfBuildValues.push_back(values);
  }
  lines_.reserve(qsizetype(entries.size()));
  for (int i = 0; i < int(entries.size()); ++i) lines_ << SelfBuildEntryLine(points_, form, i, i);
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
