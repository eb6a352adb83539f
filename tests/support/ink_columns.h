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

// The window at its width and 200 pixels wider: `list`'s line `row` has `count` columns, each within
// 5 pixels of the heading above it.
inline void ExpectColumnsUnderHeadings(QWidget* window, QListWidget* list, int row, qsizetype count) {
  for (const int wider : {0, 200}) {
    SCOPED_TRACE(wider);
    window->resize(window->width() + wider, window->height());
    QApplication::processEvents();
    const HeadedColumns columns = HeadingAndRowColumns(list, row);
    ASSERT_EQ(columns.headings.size(), count);
    ASSERT_EQ(columns.row.size(), count);
    for (qsizetype c = 0; c < count; ++c) EXPECT_NEAR(columns.row[c], columns.headings[c], 5) << c;
  }
}

}  // namespace kv::testing_support
