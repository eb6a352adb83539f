#include "graph3d/text_column.h"

#include <limits>

namespace kv {

TextColumn& TextColumn::operator=(const QStringList& texts) {
  clear();
  cells_.reserve(std::size_t(texts.size()));
  for (const QString& t : texts) cells_.push_back(Store(t));
  return *this;
}

const QStringList& TextColumn::List() const {
  if (!listed_) {
    list_.clear();
    list_.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) list_.append(View(i).toString());
    listed_ = true;
  }
  return list_;
}

void TextColumn::clear() {
  text_.clear();
  cells_.clear();
  Changed();
}

void TextColumn::insert(qsizetype i, QStringView text) {
  const Cell c = Store(text);
  cells_.insert(cells_.begin() + std::ptrdiff_t(i), c);
  Changed();
}

void TextColumn::replace(qsizetype i, QStringView text) {
  const Cell c = Store(text);
  cells_[std::size_t(i)] = c;
  Changed();
}

void TextColumn::removeAt(qsizetype i) {
  cells_.erase(cells_.begin() + std::ptrdiff_t(i));
  Changed();
}

void TextColumn::Assign(const QString& text, std::vector<Cell> cells) {
  text_ = text;
  cells_ = std::move(cells);
  Changed();
}

TextColumn::Cell TextColumn::Store(QStringView text) {
  // The text may be a view into text_ itself: it is copied out before text_ grows.
  const QString copy = text.toString();
  constexpr qsizetype kLimit = std::numeric_limits<quint32>::max();
  if (text_.size() + copy.size() > kLimit) {
    // Texts replaced or removed leave their old pieces behind; dropped here so that offsets fit.
    QString packed;
    for (Cell& c : cells_) {
      const qsizetype at = packed.size();
      packed += QStringView(text_.constData() + c.offset, qsizetype(c.size));
      c.offset = quint32(at);
    }
    text_ = packed;
  }
  const Cell c{quint32(text_.size()), quint32(copy.size())};
  text_ += copy;
  return c;
}

void TextColumn::Changed() {
  listed_ = false;
  list_.clear();
}

bool operator==(const TextColumn& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a.View(i) != b[i]) return false;
  return true;
}

bool operator==(const TextColumn& a, const TextColumn& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a.View(i) != b.View(i)) return false;
  return true;
}

}  // namespace kv
