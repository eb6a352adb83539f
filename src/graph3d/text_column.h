// A list of texts held as pieces of one shared text: a file's texts stay where they were read, and a
// QString is made only for the text that is asked for (or for all, once, when the whole list is).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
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

}  // namespace kv
