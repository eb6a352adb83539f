// A list of texts held as pieces of one shared text: a file's texts stay where they were read, and a
// QString is made only for the text that is asked for (or for all, once, when the whole list is).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <limits>
#include <vector>

namespace kv {

class TextColumn {
 public:
  // Where a text stands in the shared text.
  struct Cell {
    quint32 offset = 0, size = 0;
  };

  TextColumn() = default;
  TextColumn& operator=(const QStringList& texts);

  qsizetype size() const { return qsizetype(cells_.size()); }
  bool isEmpty() const { return cells_.empty(); }
  // The text at i, or the empty text; viewed, valid until the column changes.
  QStringView View(qsizetype i) const {
    if (i < 0 || i >= size()) return {};
    const Cell c = cells_[std::size_t(i)];
    return QStringView(text_.constData() + c.offset, qsizetype(c.size));
  }
  QString operator[](qsizetype i) const { return View(i).toString(); }
  QString at(qsizetype i) const { return View(i).toString(); }
  QString value(qsizetype i) const { return View(i).toString(); }
  QString first() const { return View(0).toString(); }
  QString last() const { return View(size() - 1).toString(); }
  // All texts as a list, made once until the column changes.
  const QStringList& List() const;
  operator QStringList() const { return List(); }

  void clear();
  void reserve(qsizetype n) { cells_.reserve(std::size_t(n)); }
  void append(QStringView text) { insert(size(), text); }
  void insert(qsizetype i, QStringView text);
  void replace(qsizetype i, QStringView text);
  void removeAt(qsizetype i);
  // The column becomes these pieces of `text`.
  void Assign(const QString& text, std::vector<Cell> cells);

  friend bool operator==(const TextColumn& a, const QStringList& b);
  friend bool operator==(const TextColumn& a, const TextColumn& b);

 private:
  Cell Store(QStringView text);
  void Changed();

  QString text_;
  std::vector<Cell> cells_;
  mutable QStringList list_;
  mutable bool listed_ = false;
};

inline TextColumn& TextColumn::operator=(const QStringList& texts) {
  clear();
  cells_.reserve(std::size_t(texts.size()));
  for (const QString& t : texts) cells_.push_back(Store(t));
  return *this;
}

inline const QStringList& TextColumn::List() const {
  if (!listed_) {
    list_.clear();
    list_.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) list_.append(View(i).toString());
    listed_ = true;
  }
  return list_;
}

inline void TextColumn::clear() {
  text_.clear();
  cells_.clear();
  Changed();
}

inline void TextColumn::insert(qsizetype i, QStringView text) {
  const Cell c = Store(text);
  cells_.insert(cells_.begin() + std::ptrdiff_t(i), c);
  Changed();
}

inline void TextColumn::replace(qsizetype i, QStringView text) {
  const Cell c = Store(text);
  cells_[std::size_t(i)] = c;
  Changed();
}

inline void TextColumn::removeAt(qsizetype i) {
  cells_.erase(cells_.begin() + std::ptrdiff_t(i));
  Changed();
}

inline void TextColumn::Assign(const QString& text, std::vector<Cell> cells) {
  text_ = text;
  cells_ = std::move(cells);
  Changed();
}

inline TextColumn::Cell TextColumn::Store(QStringView text) {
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

inline void TextColumn::Changed() {
  listed_ = false;
  list_.clear();
}

inline bool operator==(const TextColumn& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a.View(i) != b[i]) return false;
  return true;
}

inline bool operator==(const TextColumn& a, const TextColumn& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a.View(i) != b.View(i)) return false;
  return true;
}

}  // namespace kv
