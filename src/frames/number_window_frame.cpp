/*
 * Gives small windows a common shell: a menu bar over one vertical layout, with the help, print
 * and close commands wired to the window. The helpers append menus, items and rows as they are
 * called, so the order of the calls is the order on screen. Status text and help context are fixed
 * at construction and read later by the event handlers. Beside the shell stand a delegate that
 * draws list lines in tab columns and a cell that shows and toggles one bit.
 */
#include "frames/number_window_frame.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/types.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"

namespace kv {

NumberWindowFrame::NumberWindowFrame(const QString& objectName, const QString& caption,
                                     const QString& statusText, int helpContext, QWidget* parent)
    : QWidget(parent), root_(new QVBoxLayout(this)), statusText_(statusText), helpContext_(helpContext) {
  setObjectName(objectName);
  setWindowTitle(caption);
  // A context of 0 stands for a window without help; Hilfe1Click() then does nothing.
  if (helpContext) SetFormHelpContext(this, helpContext);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  // As the layout's menu bar it stays above the contents and is no item among the rows.
  root_->setMenuBar(bsSkinMainMenuBar1);
}

QMenu* NumberWindowFrame::AddMenu(const QString& name, const QString& caption) {
  QMenu* menu = bsSkinMainMenuBar1->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

QAction* NumberWindowFrame::AddItem(QMenu* menu, const QString& name, const QString& caption,
                                    std::function<void()> run) {
  // Without a menu the item goes directly onto the menu bar.
  return items_.Add(menu ? static_cast<QWidget*>(menu) : bsSkinMainMenuBar1, name, caption, std::move(run));
}

void NumberWindowFrame::AddPrintMenu(std::function<void()> preview) {
  QMenu* print = AddMenu(QStringLiteral("Drucken2"), QStringLiteral("&Print"));
  // An empty `preview` leaves the item out, for windows that have no print preview.
  if (preview) AddItem(print, QStringLiteral("Ausdrucken1"), QStringLiteral("Print preview"), std::move(preview));
  AddItem(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
          [this] { InZwischenablagekopieren1Click(); });
  AddItem(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
          [this] { Fensterausdrucken1Click(); });
}

QHBoxLayout* NumberWindowFrame::AddHelpPictureRow() {
  auto* row = new QHBoxLayout;
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image3"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  row->addWidget(help);
  // The stretch keeps the help button at the left; buttons added to the returned row end up at the
  // right.
  row->addStretch(1);
  root_->addLayout(row);
  return row;
}

QPushButton* NumberWindowFrame::AddRowButton(QBoxLayout* row, const QString& name, const QString& caption,
                                             std::function<void()> run) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  // `run` is called without a test, so it must not be empty: calling an empty std::function
  // throws.
  connect(button, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
  row->addWidget(button);
  return button;
}

void NumberWindowFrame::AddHelpAndClose() {
  // Without a help context the item gets an empty function. Naming the type std::function gives
  // both branches of the choice a common type.
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), helpContext_ ? [this] { Hilfe1Click(); }
                                                                                  : std::function<void()>());
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
}

void NumberWindowFrame::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }

void NumberWindowFrame::Fensterausdrucken1Click() { PrintWindowCommand(this); }

void NumberWindowFrame::Hilfe1Click() {
  if (helpContext_) OpenHelpContext(helpContext_, this);
}

bool NumberWindowFrame::event(QEvent* event) {
  // Setting the text at each paint puts this window's text in the panel whenever the window is
  // drawn; an empty text leaves the panel as it is.
  if (event->type() == QEvent::Paint && !statusText_.isEmpty()) SetStatusPanelText(statusText_);
  return QWidget::event(event);
}

void NumberWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat() && EscapeCloses()) close();  // a held key closes one window
    // Escape ends here even when it does not close the window.
    return;
  }
  QWidget::keyPressEvent(event);
}

// A tab stop counts in quarters of the average character width: 32 units at a width of 7 give 32 *
// 7 / 4 = 56 pixels, eight characters. Multiplying first keeps the fraction of 7 / 4, and the
// minimum of 1 protects the divisions by the stop in paint() and sizeHint().
int TabStopDelegate::StopPixels(const QFontMetrics& metrics) const {
  const int units = tabStops_ > 0 ? tabStops_ : 32;
  return std::max(1, units * metrics.averageCharWidth() / 4);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QString text = map_ ? map_(opt.text) : opt.text;
  // With its text taken out, the item is drawn by the style as background, selection and focus
  // only; the parts follow on top, column by column.
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                      : QPalette::Text));
  const QFontMetrics metrics(opt.font);
  const int stop = StopPixels(metrics);
  int x = area.left();
  const QStringList parts = text.split(u'\t');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Moves on to the next stop after the end of the previous part. With stops of 56 pixels a part
    // ending at 60 is followed at 112, and so is one ending exactly at 56, so that a tab always
    // leaves a gap.
    if (i > 0) x = area.left() + ((x - area.left()) / stop + 1) * stop;
    // The extra 1000 pixels keep the rectangle from cutting off a part that reaches or starts
    // beyond the right edge of the item.
    painter->drawText(QRect(x, area.top(), area.right() - x + 1000, area.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    x += metrics.horizontalAdvance(parts[i]);
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QFontMetrics metrics(option.font);
  // The mapped text is measured, as paint() draws that one and not the text of the model.
  const QString text = map_ ? map_(index.data().toString()) : index.data().toString();
  const QStringList parts = text.split(u'\t');
  // As wide as paint() lays the line out: each part from the next stop after the one before it, with
  // the item's text margins on both sides.
  const int stop = StopPixels(metrics);
  int x = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) x = (x / stop + 1) * stop;
    x += metrics.horizontalAdvance(parts[i]);
  }
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // Only the width is replaced; the height stays that of the base class. A focus margin of 2 adds
  // 2 * (2 + 1) + 2 = 8 pixels.
  size.setWidth(x + 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1) + 2);
  return size;
}

}  // namespace kv

namespace kv {

BitCell::BitCell(QWidget* parent, bool clickable) : QWidget(parent), clickable_(clickable) {
  setFixedSize(33, 33);
  if (clickable) setCursor(Qt::PointingHandCursor);
}

// Emits nothing, so code can set a cell without setting off the slots of Toggled().
void BitCell::SetValue(bool value) {
  if (value_ == value) return;
  value_ = value;
  update();
}

void BitCell::mousePressEvent(QMouseEvent* event) {
  // The base class ignores the press, so it also goes on to the parent widget, whether or not the
  // cell is clickable.
  QWidget::mousePressEvent(event);
  if (!clickable_) return;
  SetValue(!value_);
  // Sent after the change, so a slot finds the new value; any mouse button toggles.
  emit Toggled();
}

void BitCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kFormLayoutColour));
  painter.setPen(Qt::black);
  // A one-pixel outline reaches one pixel beyond the width and height of its rectangle; without
  // the reduction the right and bottom edges would fall outside the cell.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont font = this->font();
  // Sized in pixels like the cell itself, so the digit fits the fixed 33 by 33 whatever the screen
  // resolution.
  font.setPixelSize(19);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(rect(), Qt::AlignCenter, Text());
}

// Places a power of two above the point (x, y): for x = 100 and y = 50 the 2 stands at (108, 26)
// and the smaller exponent at (118, 20). The labels belong to `parent`; added to a widget that is
// already visible, they stay hidden until shown.
void AddBitWeightLabels(QWidget* parent, int x, int y, int exponent) {
  QFont font = parent->font();
  font.setBold(true);
  font.setPixelSize(15);
  auto* base = new QLabel(QStringLiteral("2"), parent);
  base->setFont(font);
  base->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
  base->move(x + 8, y - 24);
  font.setPixelSize(10);
  auto* power = new QLabel(IntegerText(exponent), parent);
  power->setFont(font);
  power->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
  power->move(x + 18, y - 30);
}

}  // namespace kv
