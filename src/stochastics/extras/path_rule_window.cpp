// The window "Path rule".
#include "stochastics/extras/path_rule_window.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "platform/tab_stop_list.h"
#include "stochastics/extras/path_tree.h"

namespace kv {

QPointer<TForm228> Form228;

namespace {

constexpr int kTreeWidth = 704;
constexpr int kTreeHeight = 330;
constexpr int kTreeLeft = 8;
// The labels sit this much higher than their places in the drawing's frame, the root label less.
constexpr int kNodeShift = 35;
constexpr int kTreeShift = 20;  // the tree is drawn this many pixels above its lines' rows
constexpr int kListTabWidth = 100;

TopicWindowRow PathRuleRow() {
  TopicWindowRow row = NamedTopicWindowRow(kPathRuleWindow, QStringLiteral("Path rule"));
  row.helpContext = kPathRuleHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  return row;
}

struct LevelPlaces {
  int firstLabel;  // the label number of the leftmost node
  std::vector<int> lefts;
  int top;
};
const LevelPlaces kLevels[4] = {
    {29, {192, 517}, 104},
    {25, {104, 272, 432, 600}, 165},
    {17, {64, 144, 232, 312, 400, 472, 560, 632}, 226},
    {1, {32, 80, 122, 168, 200, 248, 288, 328, 368, 408, 440, 496, 528, 568, 608, 648}, 284},
};

// The tree: drawn from the lines of the depth at every paint.
class TreeBox : public QGroupBox {
 public:
  TreeBox(const TForm228& form, QWidget* parent) : QGroupBox(QStringLiteral("Path rule"), parent), form_(form) {
    setFixedSize(kTreeWidth, kTreeHeight);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.translate(0, -kTreeShift);
    for (const PathTreeLine& l : PathTreeLines(form_.Depth(), width(), height(), kTreeLeft)) {
      painter.setPen(QPen(l.red ? Qt::red : QColor(0, 160, 0), 1));
      painter.drawLine(l.line);
    }
  }

 private:
  const TForm228& form_;
};

// Whether a branch of the tree (drawn kTreeShift above its rows) passes through `box`.
bool BranchThrough(const QRect& box, const std::vector<PathTreeLine>& lines) {
  for (const PathTreeLine& l : lines) {
    const QPointF from = l.line.p1() - QPoint(0, kTreeShift), to = l.line.p2() - QPoint(0, kTreeShift);
    for (int step = 0; step <= 100; ++step) {
      const QPointF at = from + (to - from) * (step / 100.0);
      if (box.contains(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))))) return true;
    }
  }
  return false;
}

}  // namespace

TForm228::TForm228(QWidget* parent) : FootRowFrame(PathRuleRow(), parent) {
  auto* settings = new QGroupBox(QStringLiteral("Settings"), this);
  settings->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(settings);
  Scr_P = new QScrollBar(Qt::Horizontal, settings);
  Scr_P->setObjectName(QStringLiteral("Scr_P"));
  Scr_P->setRange(1, 99);
  Scr_P->setValue(50);
  Scr_P->setMinimumWidth(200);
  Scr_Tiefe = new QScrollBar(Qt::Horizontal, settings);
  Scr_Tiefe->setObjectName(QStringLiteral("Scr_Tiefe"));
  Scr_Tiefe->setRange(1, 4);
  Scr_Tiefe->setPageStep(1);
  Scr_Tiefe->setValue(3);
  Lbl_P = new QLabel(settings);
  Lbl_P->setObjectName(QStringLiteral("Lbl_P"));
  Lbl_Tiefe = new QLabel(settings);
  Lbl_Tiefe->setObjectName(QStringLiteral("Lbl_Tiefe"));
  Chb_Werte = new QCheckBox(QStringLiteral("Colours"), settings);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  grid->addWidget(new QLabel(QStringLiteral("Probability p (red):"), settings), 0, 0);
  grid->addWidget(Scr_P, 0, 1);
  grid->addWidget(Lbl_P, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Depth:"), settings), 1, 0);
  grid->addWidget(Scr_Tiefe, 1, 1);
  grid->addWidget(Lbl_Tiefe, 1, 2);
  grid->addWidget(Chb_Werte, 2, 0, 1, 3);
  Root()->addWidget(settings);

  GroupBox2 = new TreeBox(*this, this);
  GroupBox2->setObjectName(QStringLiteral("Groupbox2"));
  auto* origin = new QLabel(QStringLiteral("Origin"), GroupBox2);
  origin->setObjectName(QStringLiteral("Label31"));
  origin->move(kTreeWidth / 2 - 20, 60 - 22);
  for (int level = 1; level <= 4; ++level) {
    const LevelPlaces& places = kLevels[level - 1];
    for (int i = 0; i < int(places.lefts.size()); ++i) {
      const int number = places.firstLabel + i;
      auto* label = new QLabel(GroupBox2);
      label->setObjectName(QStringLiteral("Label%1").arg(number));
      QFont small = label->font();
      small.setPointSize(7);
      label->setFont(small);
      label->move(places.lefts[std::size_t(i)], places.top - kNodeShift);
      nodes_[std::size_t(level - 1)][std::size_t(i)] = label;
    }
  }
  Root()->addWidget(GroupBox2, 0, Qt::AlignHCenter);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox3"));
  auto* list = new QVBoxLayout(results);
  ListBox1 = new QListWidget(results);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setMaximumHeight(100);
  SetListTabWidth(ListBox1, kListTabWidth);
  list->addWidget(ListBox1);
  Root()->addWidget(results);

  AddFootRow();

  AddCloseItem();
  AddPrintMenu();
  AddHelpItem();

  connect(Scr_Tiefe, &QScrollBar::valueChanged, this, [this] { Scr_TiefeChange(); });
  connect(Scr_P, &QScrollBar::valueChanged, this, [this] { Scr_PChange(); });
  connect(Chb_Werte, &QCheckBox::toggled, this, [this] { Chb_WerteClick(); });
  Lbl_P->setText(ShortText(P()));
  Scr_TiefeChange();
}

TForm228::~TForm228() = default;

double TForm228::P() const { return Scr_P->value() / 100.0; }
int TForm228::Depth() const { return Scr_Tiefe->value(); }

void TForm228::Scr_TiefeChange() {
  Lbl_Tiefe->setText(IntegerText(Depth()));
  for (int level = 1; level <= 4; ++level)
    for (int i = 0; i < (1 << level); ++i) Node(level, i)->setVisible(level == 1 || level <= Depth());
  GroupBox2->update();
  ShowPathValues();
}

void TForm228::Scr_PChange() {
  Lbl_P->setText(ShortText(P()));
  ShowPathValues();
}

void TForm228::Chb_WerteClick() {
  if (Chb_Werte->isChecked()) ListBox1->clear();
  Scr_TiefeChange();
}

void TForm228::ShowPathValues() {
  const bool names = Chb_Werte->isChecked();
  const auto values = PathProbabilities(P());
  for (int level = 1; level <= 4; ++level)
    for (int i = 0; i < (1 << level); ++i) {
      QLabel* label = Node(level, i);
      label->setText(names ? PathName(level, i, true)
                           : ResultNumberOrSignificantText(values[std::size_t(level - 1)][std::size_t(i)]));
      label->adjustSize();
    }
  PlaceUpperLevels();
  PlaceDeepestLevel();
  if (names) return;
  ListBox1->clear();
  ListBox1->addItems(PathListLines(P(), Depth()));
  FitListTabWidth(ListBox1, kListTabWidth);
}

// The upper levels keep their places, but a label on the end of its branch moves off it: a left
// (red) child further left, a right (green) child further right.
void TForm228::PlaceUpperLevels() {
  const std::vector<PathTreeLine> lines = PathTreeLines(4, kTreeWidth, kTreeHeight, kTreeLeft);
  for (int level = 1; level <= 3; ++level) {
    const LevelPlaces& places = kLevels[level - 1];
    for (int i = 0; i < (1 << level); ++i) {
      QLabel* label = nodes_[std::size_t(level - 1)][std::size_t(i)];
      QRect box(QPoint(places.lefts[std::size_t(i)], places.top - kNodeShift), label->size());
      const int away = i % 2 == 0 ? -1 : 1;
      // A few pixels clear of the branch, so its end does not touch the first or last digit.
      for (int moved = 0; moved < 40 && BranchThrough(box.adjusted(-3, -1, 3, 1), lines); ++moved) box.translate(away, 0);
      label->move(box.topLeft());
    }
  }
}

// The fourth level stands under the lower ends of its branches (its branches are too short for labels
// beside them), centred on them in two alternating rows, the lower one a label's height under the
// upper; a label that would reach its row neighbour moves right of it.
void TForm228::PlaceDeepestLevel() {
  int rowHeight = 12;
  for (const QLabel* label : nodes_[3]) rowHeight = std::max(rowHeight, label->height() + 1);
  const std::vector<PathTreeLine> lines = PathTreeLines(4, kTreeWidth, kTreeHeight, kTreeLeft);
  std::array<int, 2> rowRight = {0, 0};
  for (int i = 0; i < 16; ++i) {
    QLabel* label = nodes_[3][std::size_t(i)];
    const int row = i % 2;
    const QPoint end = lines[std::size_t(i)].line.p1() - QPoint(0, kTreeShift);
    const int left = std::max(end.x() - label->width() / 2, rowRight[std::size_t(row)] + 4);
    label->move(left, end.y() + 2 + row * rowHeight);
    rowRight[std::size_t(row)] = left + label->width();
  }
}

}  // namespace kv
