// List boxes whose lines hold columns separated by tabs, with tab stops set as the platform's list box
// sets them, and a row of headings that stands over those columns.
#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

// Gives `list` a tab stop every `dialogUnits` dialog units of its font (a quarter of the font's average
// character width each): a tab moves the rest of a line to the next stop. Replaces the list's delegate.
void SetListTabWidth(QListWidget* list, int dialogUnits);
// Sets the tab width of `list` to `minimumUnits`, or wider where a line's part before a tab would reach
// the next stop in the list's font: every part then starts its own column, one stop after the last.
void FitListTabWidth(QListWidget* list, int minimumUnits);
// The tab width set with SetListTabWidth; 0 when none was set.
int ListTabWidth(const QListWidget* list);
// Where column `column` starts when every column before it is narrower than a stop, in the
// coordinates of the list's viewport.
int ListColumnX(const QListWidget* list, int column);
// The width `list` needs to show each of `lines` whole without a horizontal scroll bar, in its font and
// tab stops, with its frame and a vertical scroll bar.
int ListWidthForLines(const QListWidget* list, const QStringList& lines);

// Headings, each at the start of its column of `list`; laid out directly above the list with the same
// left edge, it follows the list's tab width and horizontal scrolling.
class ListColumnHeadings : public QWidget {
 public:
  ListColumnHeadings(QListWidget* list, QStringList headings, QWidget* parent);
  const QStringList& Headings() const { return headings_; }
  // Where heading `column` starts, in this widget's coordinates.
  int HeadingX(int column) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QListWidget* list_;
  QStringList headings_;
};

}  // namespace kv
