// Where the columns of a shown text line begin: read from the pixels, as the user sees them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace kv::testing_support {

// The x of every run of dark pixels inside `strip` of `image` that follows at least `gap` pixels
// without any (the first run counts too): the left edges of the text columns in that strip.
inline QList<int> InkColumnStarts(const QImage& image, const QRect& strip, int gap = 12) {
  const QRect area = strip.intersected(image.rect());
  QList<int> starts;
  int blank = gap;
  for (int x = area.left(); x <= area.right(); ++x) {
    bool ink = false;
    for (int y = area.top(); y <= area.bottom() && !ink; ++y) ink = qGray(image.pixel(x, y)) < 128;
    if (ink && blank >= gap) starts << x;
    blank = ink ? 0 : blank + 1;
  }
  return starts;
}

// The column starts of the headings right above `list` (the strip of one text line over it) and of its
// line `row`, both read from one picture of the list's parent, inside the list's viewport.
struct HeadedColumns {
  QList<int> headings;
  QList<int> row;
};
inline HeadedColumns HeadingAndRowColumns(QListWidget* list, int row) {
  QWidget* holder = list->parentWidget();
  const QImage picture = holder->grab().toImage();
  const QWidget* viewport = list->viewport();
  const QPoint origin = viewport->mapTo(holder, QPoint());
  const int left = origin.x() + 1, right = origin.x() + viewport->width() - 2;
  const int headingHeight = list->fontMetrics().height() + 6;
  const QRect headingStrip(QPoint(left, list->y() - headingHeight), QPoint(right, list->y() - 1));
  QRect line = list->visualItemRect(list->item(row));
  line.translate(origin);
  const QRect rowStrip(QPoint(left, line.top()), QPoint(right, line.bottom()));
  return {InkColumnStarts(picture, headingStrip), InkColumnStarts(picture, rowStrip)};
}

// Success when, at the window's width and 200 pixels wider, `list`'s line `row` has `count` columns,
// each within 5 pixels of the heading above it.
inline ::testing::AssertionResult ColumnsStandUnderHeadings(QWidget* window, QListWidget* list, int row,
                                                            qsizetype count) {
  for (const int wider : {0, 200}) {
    window->resize(window->width() + wider, window->height());
    QApplication::processEvents();
    const HeadedColumns columns = HeadingAndRowColumns(list, row);
    if (columns.headings.size() != count || columns.row.size() != count)
      return ::testing::AssertionFailure() << "widened by " << wider << ": " << columns.headings.size()
                                           << " headings and " << columns.row.size() << " columns, not " << count;
    for (qsizetype c = 0; c < count; ++c)
      if (std::abs(columns.row[c] - columns.headings[c]) > 5)
        return ::testing::AssertionFailure() << "widened by " << wider << ": column " << c << " at "
                                             << columns.row[c] << ", its heading at " << columns.headings[c];
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kv::testing_support
