// The window "Gaussian algorithm" with the step record.
#include "algebra/gaussian_steps_view.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "algebra/gauss_steps.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"

namespace kv {

QPointer<TForm235> Form235;

namespace {

constexpr int kStepTabWidth = 40;
constexpr int kGaussHelpContext = 7620;

// Draws list lines with tab stops every TabWidth() pixels (40 at least).
class TabbedLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetTabWidth(int pixels) { tabWidth_ = pixels; }
  int TabWidth() const { return tabWidth_; }
  // Draws in two passes: the style paints the item with its text removed, which keeps background
  // and selection, then the text is drawn on top with the tab stops that the style would not
  // apply.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem blank = option;
    initStyleOption(&blank, index);
    const QString text = blank.text;
    blank.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &blank, painter, view);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setTabStopDistance(tabWidth_);
    layout.setWrapMode(QTextOption::NoWrap);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
    painter->drawText(QRectF(option.rect.adjusted(2, 0, 0, 0)), text, layout);
    painter->restore();
  }
  // Counts a full column for each tab, the most a tab can advance, so the hint is never narrower
  // than the drawn text. A line of order 3 has 4 tabs: at 40 pixels that is 160, plus its
  // characters and 8 pixels of margin.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data().toString();
    const int tabs = int(text.count(u'\t'));
    size.setWidth(QFontMetrics(option.font).horizontalAdvance(QString(text).remove(u'\t')) +
                  tabs * tabWidth_ + 8);
    return size;
  }

 private:
  int tabWidth_ = kStepTabWidth;
};

// The column width that holds the widest number of the record with a gap before the next column.
int StepColumnWidth(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) {
    if (line.contains(QLatin1String("--"))) continue;
    const QStringList parts = line.split(u'\t');
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) widest = std::max(widest, metrics.horizontalAdvance(parts[i]));
  }
  return std::max(kStepTabWidth, widest + metrics.averageCharWidth() * 2);
}

}  // namespace

TForm235::TForm235(QWidget* parent)
    : AlgebraWindow(kGaussianStepsView.ObjectName(), QStringLiteral("Gaussian algorithm"), parent) {
  SetFormHelpContext(this, kGaussHelpContext);
  auto* root = new QVBoxLayout(this);
  GroupBox2 = new QGroupBox(QStringLiteral("Creation of the trapezoidal form of matrix"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* box = new QVBoxLayout(GroupBox2);
  auto* heads = new QHBoxLayout;
  headLead_ = new QWidget(GroupBox2);
  headLead_->setFixedWidth(kStepTabWidth - 6);
  heads->addWidget(headLead_);
  // These object names are not consecutive: the heading x8 is called Label9.
  const char* const names[] = {"Label1", "Label2", "Label3", "Label4",
                               "Label5", "Label6", "Label7", "Label9"};
  for (int i = 0; i < 8; ++i) {
    auto* label = new QLabel(QStringLiteral("x%1").arg(i + 1), GroupBox2);
    label->setObjectName(QString::fromLatin1(names[i]));
    label->setFixedWidth(kStepTabWidth);
    heads->addWidget(label);
    ColumnLabels << label;
  }
  heads->addStretch(1);
  box->addLayout(heads);
  ListBox1 = new QListWidget(GroupBox2);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // A view does not take ownership of its delegate, so the list box is also made its parent.
  // FormCreate casts the delegate back to this type without a check; another delegate class set
  // here would break that cast.
  ListBox1->setItemDelegate(new TabbedLineDelegate(ListBox1));
  ListBox1->setMinimumSize(560, 340);
  box->addWidget(ListBox1);
  root->addWidget(GroupBox2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Btn_Fertig = AddRowButton(buttons, this, this, QStringLiteral("Btn_Fertig"), QStringLiteral("&Close"),
                            [this] { close(); });
  root->addLayout(buttons);

  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, root);
  AddItem(nullptr, QStringLiteral("Abbrechen1"), QStringLiteral("&Close"), [this] { close(); });
  AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1, [this] { Drucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"),
          [this] { ShowAlgebraHelp(kGaussHelpContext, this); });
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("Groupbox2")});
  resize(766, 500);
}

TForm235::~TForm235() {
  for (QStringList& column : GaussPrintColumns) column.clear();
}

// Adds hyphens until the text is wider than the list box, then one more. At a width of 560 and 5
// pixels per hyphen the loop stops at 113 (565 pixels) and 114 are returned. The limit on the
// number of characters ends the loop even if the font reports no width for a hyphen.
QString TForm235::RuleText() const {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int width = ListBox1->width();
  QString rule;
  while (metrics.horizontalAdvance(rule) <= width && rule.size() <= width) rule += u'-';
  return rule + u'-';
}

// Prepares the window from the shared record, which must be complete by now. GaussStepLines itself
// stays unchanged: its 16-hyphen rules are replaced by the long rule only in the list and in the
// print columns.
void TForm235::FormCreate() {
  const int order = GaussOrder;
  for (int i = 0; i < ColumnLabels.size(); ++i) ColumnLabels[i]->setVisible(i < order);
  const QString rule = RuleText();
  // Columns as wide as the widest number, so a long one does not push its row's later numbers along.
  const int column = StepColumnWidth(GaussStepLines, ListBox1->fontMetrics());
  // Set before the list is filled, so that the size hints of the new items already count with the
  // final tab width.
  static_cast<TabbedLineDelegate*>(ListBox1->itemDelegate())->SetTabWidth(column);
  // The headings use the same column width as the tab stops; if one of these widths is changed
  // alone, x1 to x8 no longer stand over their numbers.
  headLead_->setFixedWidth(column - 6);
  for (QLabel* label : std::as_const(ColumnLabels)) label->setFixedWidth(column);
  ListBox1->clear();
  for (const QString& line : std::as_const(GaussStepLines))
    ListBox1->addItem(line.contains(QLatin1String("--")) ? rule : line);
  // Filled along with the list, so printing needs no further preparation; the columns stay filled
  // until the destructor clears them.
  FillGaussPrintColumns(GaussStepLines, rule, GaussPrintColumns);
  ListBox1->setHorizontalScrollBarPolicy(order > 6 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TForm235::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown, the list box has its final width: the rules follow it.
  const QString rule = RuleText();
  // Rule items are recognised by their leading hyphens. Matrix lines begin with a tab, so a
  // negative first entry is not mistaken for a rule.
  for (int i = 0; i < ListBox1->count(); ++i)
    if (ListBox1->item(i)->text().startsWith(QLatin1String("--"))) ListBox1->item(i)->setText(rule);
}

// Form7 is shared with the equation results, and the mode passed here tells the two uses apart.
// The pointer is tested because the preview needs an existing form.
void TForm235::Drucken1Click() {
  CreateFormOnceMode(Form7, kGaussPrintMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep2);
}

}  // namespace kv
