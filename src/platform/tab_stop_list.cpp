/*
 * Draws and measures list lines whose tab-separated parts start at evenly spaced stops. The stop
 * width, in dialog units, lives in the list's item delegate: setting it creates or updates that
 * delegate, and the functions for positions and widths find it again through the list, so
 * painting, size hints and headings work from one value. The headings widget stores no positions;
 * it computes them from the list at each paint and repaints when the list scrolls sideways.
 */
#include "platform/tab_stop_list.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace kv {

namespace {

constexpr int kLineIndent = 3;  // from a line's left edge to its first character

// A ruling line of dashes: drawn across the list as far as it reaches, it never widens the list.
bool IsRuleLine(const QString& text) {
  // Nineteen dashes or fewer are ordinary text, and so is a line with any other character in it.
  return text.size() >= 20 && std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'-'; });
}

int StopPixels(const QFontMetrics& metrics, int dialogUnits) {
  // The minimum of one pixel keeps the division in PartStarts defined. With an average character 6
  // pixels wide, 16 units make 16 * 6 / 4 = 24 pixels.
  return std::max(1, dialogUnits * metrics.averageCharWidth() / 4);
}

// Where each tab-separated part of `text` starts, from the line's first character.
QList<int> PartStarts(const QStringList& parts, const QFontMetrics& metrics, int stop) {
  QList<int> starts;
  int x = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // A part ending exactly on a stop still moves on to the next one: with stops every 24 pixels,
    // x = 20 gives 24, while 24 and 30 both give 48.
    if (i > 0) x = (x / stop + 1) * stop;
    starts << x;
    x += metrics.horizontalAdvance(parts[i]);
  }
  return starts;
}

class ListTabStopDelegate : public QStyledItemDelegate {
 public:
  ListTabStopDelegate(int dialogUnits, QObject* parent) : QStyledItemDelegate(parent), units_(dialogUnits) {}
  int Units() const { return units_; }
  void SetUnits(int dialogUnits) { units_ = dialogUnits; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStringList parts = opt.text.split(u'\t');
    // With the text emptied the style draws only the rest of the item, such as background and
    // selection; the parts are drawn over it below.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->save();
    painter->setFont(opt.font);
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(opt.font);
    const QList<int> starts = PartStarts(parts, metrics, StopPixels(metrics, units_));
    // drawText wants the baseline: in a row 20 pixels high, a font of height 16 and ascent 12
    // gives 2 + 12 = 14 below the top.
    const int baseline = opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
    for (qsizetype i = 0; i < parts.size(); ++i)
      painter->drawText(QPoint(opt.rect.left() + kLineIndent + starts[i], baseline), parts[i]);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    const QString text = index.data().toString();
    if (IsRuleLine(text)) return QSize(0, size.height());
    // split returns at least one part even for an empty line, so last() below has an element.
    const QStringList parts = text.split(u'\t');
    const QList<int> starts = PartStarts(parts, metrics, StopPixels(metrics, units_));
    size.setWidth(kLineIndent + starts.last() + metrics.horizontalAdvance(parts.last()) + kLineIndent);
    return size;
  }

 private:
  int units_;
};

ListTabStopDelegate* TabStopsOf(const QListWidget* list) {
  // The delegate class declares no Q_OBJECT, which qobject_cast would need. No list, or a list
  // with another delegate, gives null, which callers take as no tab stops set.
  return list ? dynamic_cast<ListTabStopDelegate*>(list->itemDelegate()) : nullptr;
}

}  // namespace

void SetListTabWidth(QListWidget* list, int dialogUnits) {
  if (!list) return;
  if (ListTabStopDelegate* stops = TabStopsOf(list)) {
    // Changing the width in place keeps repeated calls from piling up delegates as children of the
    // list.
    stops->SetUnits(dialogUnits);
  } else {
    list->setItemDelegate(new ListTabStopDelegate(dialogUnits, list));
    // ListColumnX subtracts the scroll bar's value as pixels, so the list has to scroll by pixels.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  }
  // Line widths depend on the stops, so the items are laid out again and not just repainted.
  list->doItemsLayout();
  list->viewport()->update();
  if (QWidget* parent = list->parentWidget())
    for (ListColumnHeadings* headings : parent->findChildren<ListColumnHeadings*>()) headings->update();
}

void FitListTabWidth(QListWidget* list, int minimumUnits) {
  if (!list) return;
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int row = 0; row < list->count(); ++row) {
    const QStringList parts = list->item(row)->text().split(u'\t');
    // The last part of a line is left out: no tab follows it, so it may run past a stop.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) widest = std::max(widest, metrics.horizontalAdvance(parts[i]));
  }
  const int average = std::max(1, metrics.averageCharWidth());
  // One character of room between a part and the next column; whole dialog units, rounded up.
  const int needed = ((widest + average) * 4 + average - 1) / average;
  // Rounding up makes StopPixels return at least widest + average: 50 and 6 need 229 / 6 = 38
  // units, which give 57 pixels for the 56 wanted. Without a tab in any line the minimum applies.
  SetListTabWidth(list, std::max(minimumUnits, widest > 0 ? needed : 0));
}

int ListTabWidth(const QListWidget* list) {
  const ListTabStopDelegate* stops = TabStopsOf(list);
  return stops ? stops->Units() : 0;
}

int ListColumnX(const QListWidget* list, int column) {
  const int units = ListTabWidth(list);
  // A null list has width 0 as well and returns here, before it is dereferenced.
  if (units <= 0) return kLineIndent;
  return kLineIndent + column * StopPixels(QFontMetrics(list->font()), units) - list->horizontalScrollBar()->value();
}

int ListWidthForLines(const QListWidget* list, const QStringList& lines) {
  if (!list) return 0;
  const QFontMetrics metrics(list->font());
  const int units = ListTabWidth(list);
  int widest = 0;
  for (const QString& line : lines) {
    if (IsRuleLine(line)) continue;
    const QStringList parts = line.split(u'\t');
    const QList<int> starts = units > 0 ? PartStarts(parts, metrics, StopPixels(metrics, units)) : QList<int>{0};
    const int width = units > 0 ? starts.last() + metrics.horizontalAdvance(parts.last())
                                : metrics.horizontalAdvance(line);
    widest = std::max(widest, 2 * kLineIndent + width);
  }
  // Room for the vertical scroll bar is counted whether or not it shows, so its appearing does not
  // cut the lines.
  return widest + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
}

ListColumnHeadings::ListColumnHeadings(QListWidget* list, QStringList headings, QWidget* parent)
    : QWidget(parent), list_(list), headings_(std::move(headings)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The list is dereferenced here and at each paint through a plain pointer, so it must not be
  // null and must outlive this widget's use of it.
  connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

int ListColumnHeadings::HeadingX(int column) const {
  const QWidget* top = window();
  // Both positions are mapped to the window, so list and headings need not share a parent, only
  // the window. The difference takes in the list's frame.
  const int viewportLeft = list_->viewport()->mapTo(top, QPoint()).x() - mapTo(top, QPoint()).x();
  return viewportLeft + ListColumnX(list_, column);
}

QSize ListColumnHeadings::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const int last = int(headings_.size()) - 1;
  // Assumes equal left edges and adds the frame width, where HeadingX maps the actual positions.
  // Without headings the width is 0.
  const int width = last < 0 ? 0
                             : list_->frameWidth() + ListColumnX(list_, last) +
                                   metrics.horizontalAdvance(headings_[last]);
  return QSize(width, metrics.height() + 2);
}

void ListColumnHeadings::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const int baseline = (height() - fontMetrics().height()) / 2 + fontMetrics().ascent();
  for (qsizetype i = 0; i < headings_.size(); ++i) painter.drawText(QPoint(HeadingX(int(i)), baseline), headings_[i]);
}

}  // namespace kv
