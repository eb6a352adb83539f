// A list of texts whose rows keep the numbers they show and make their text only when it is read.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"

namespace kv {

// Puts back the decimal separator a row was made with while its text is made, and the one before after.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(bool comma) : before_(DecimalComma) { DecimalComma = comma; }
  ~DecimalSeparatorScope() { DecimalComma = before_; }
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

 private:
  bool before_;
};

// Reads like a QStringList. Either the rows of a shared store (`Row` has a member `bool comma`, the
// separator when the row was made), each made into its text by `text`, or fixed texts. Copies share
// the store; only the code that fills it appends to it.
template <class Row>
class RowTexts {
 public:
  using Text = QString (*)(const Row&);
  using Store = std::vector<Row>;

  RowTexts() = default;
  RowTexts(std::shared_ptr<const Store> store, Text text) : store_(std::move(store)), text_(text) {}
  RowTexts(QStringList texts) : fixed_(std::move(texts)) {}
  RowTexts(std::initializer_list<QString> texts) : fixed_(texts) {}

  qsizetype size() const { return store_ ? qsizetype(store_->size()) : fixed_.size(); }
  qsizetype count() const { return size(); }
  bool isEmpty() const { return size() == 0; }
  void clear() { *this = RowTexts(); }

  QString at(qsizetype i) const {
    if (!store_) return fixed_.at(i);
    const Row& row = (*store_)[std::size_t(i)];
    const DecimalSeparatorScope separator(row.comma);
    return text_(row);
  }
  QString operator[](qsizetype i) const { return at(i); }
  QString first() const { return at(0); }
  QString last() const { return at(size() - 1); }
  QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }

  bool contains(const QString& text) const {
    for (qsizetype i = 0; i < size(); ++i)
      if (at(i) == text) return true;
    return false;
  }
  // The texts of rows from … from + count (all to the end when count < 0).
  QStringList mid(qsizetype from, qsizetype count = -1) const {
    const qsizetype end = count < 0 ? size() : std::min(size(), from + count);
    QStringList texts;
    texts.reserve(std::max<qsizetype>(0, end - from));
    for (qsizetype i = std::max<qsizetype>(0, from); i < end; ++i) texts.append(at(i));
    return texts;
  }
  QStringList Texts() const { return store_ ? mid(0) : fixed_; }

  friend bool operator==(const RowTexts& rows, const QStringList& texts) {
    if (rows.size() != texts.size()) return false;
    for (qsizetype i = 0; i < texts.size(); ++i)
      if (rows.at(i) != texts[i]) return false;
    return true;
  }

 private:
  std::shared_ptr<const Store> store_;
  Text text_ = nullptr;
  QStringList fixed_;
};

}  // namespace kv
