// The window "Min-Max-Paths".
#include "tools/games/min_max_paths_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/busy_cursor.h"
#include "tools/games/game_window.h"

namespace kv {

QPointer<TForm344> Form344;

namespace {

constexpr int kMinMaxHelp = 27500;
constexpr int kCellPitch = 23;

MinMaxDraw& DrawHook() {
  static MinMaxDraw draw;
  [[maybe_unused]] static const bool enrolled = EnrolTable(draw);
  return draw;
}

int DrawNumber() {
  if (DrawHook()) return DrawHook()();
  static QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
  return int(random.bounded(1, 25));
}

struct GridPlace {
  int size, left, top, width, height;
};
constexpr GridPlace kPlaces[] = {{5, 129, 131, 200, 205},  {7, 105, 107, 250, 255}, {9, 81, 83, 250, 255},
                                 {11, 57, 59, 300, 305},   {13, 33, 35, 300, 305},  {15, 13, 15, 345, 350}};

class PathGrid : public QWidget {
 public:
  PathGrid(TForm344* form, QWidget* parent) : QWidget(parent), form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const int g = form_->GridSize();
    for (int c = 0; c < g; ++c)
      for (int r = 0; r < g; ++r) {
        const QRect cell(c * kCellPitch, r * kCellPitch, kCellPitch - 1, kCellPitch - 1);
        p.fillRect(cell, form_->CellBlue(c, r) ? QColor(0, 0, 255) : QColor(Qt::white));
        const QString text = form_->CellText(c, r);
        const int dx = text == "S" || text == "E" ? 6 : 3;
        p.drawText(cell.adjusted(dx, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
      }
  }

 private:
  TForm344* form_;
};

}  // namespace

MinMaxDraw SetMinMaxDraw(MinMaxDraw draw) { return std::exchange(DrawHook(), std::move(draw)); }

TForm344::TForm344(QWidget* parent)
    : GameWindow(kMinMaxPathsWindow, QStringLiteral("Min-Max-Paths"), QStringLiteral(" Min-Max-Paths"), parent) {
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(MakeGameMenuBar(this, kMinMaxHelp, [this] { close(); }));
  auto* body = new QHBoxLayout;
  root->addLayout(body);

  GroupBox1 = new QGroupBox(QStringLiteral("Scheme"), this);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  GroupBox1->setFixedSize(375, 385);
  StringGrid1 = new PathGrid(this, GroupBox1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  body->addWidget(GroupBox1);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("Groupbox2"));
  auto* grid = new QGridLayout(options);
  CheckBox1 = new QCheckBox(QStringLiteral("Show paths"), options);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  grid->addWidget(CheckBox1, 0, 0);
  animatebtn = new QPushButton(QStringLiteral("St&op"), options);
  animatebtn->setObjectName(QStringLiteral("animatebtn"));
  grid->addWidget(animatebtn, 0, 1);
  DelayLabel = new QLabel(QStringLiteral("Delay:"), options);
  grid->addWidget(DelayLabel, 1, 0);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, options);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 200);
  ScrollBar1->setValue(50);
  grid->addWidget(ScrollBar1, 1, 1);
  Label9 = new QLabel(options);
  Label9->setObjectName(QStringLiteral("Label9"));
  grid->addWidget(Label9, 2, 0, 1, 2);
  speedbar = new QSlider(Qt::Horizontal, options);
  speedbar->setObjectName(QStringLiteral("speedbar"));
  speedbar->setRange(4, 9);
  speedbar->setValue(8);
  grid->addWidget(speedbar, 3, 0, 1, 2);
  BitBtn1 = new QPushButton(QStringLiteral("& New random board"), options);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  grid->addWidget(BitBtn1, 4, 0, 1, 2);
  side->addWidget(options);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox3"));
  auto* rgrid = new QGridLayout(results);
  rgrid->addWidget(new QLabel(QStringLiteral("Tried paths:"), results), 0, 0);
  rgrid->addWidget(new QLabel(QStringLiteral("Max. path:"), results), 1, 0);
  rgrid->addWidget(new QLabel(QStringLiteral("Min. path:"), results), 2, 0);
  Label1 = new QLabel(results);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label3 = new QLabel(results);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4 = new QLabel(results);
  Label4->setObjectName(QStringLiteral("Label4"));
  // Room for the longest path of the largest board, all cells 24, so that a path stays on one line.
  const int largest = MakeMinMaxField(2 * speedbar->maximum() - 4, [] { return 24; }).gridSize;
  QList<int> widest(largest + 1, 24);
  widest[largest] = 24 * (largest - 2);
  const QString widestText = MinMaxPathText(widest, largest);
  for (QLabel* path : {Label3, Label4}) path->setMinimumWidth(path->fontMetrics().horizontalAdvance(widestText));
  rgrid->addWidget(Label1, 0, 1);
  rgrid->addWidget(Label3, 1, 1);
  rgrid->addWidget(Label4, 2, 1);
  side->addWidget(results, 1);
  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), this);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  Btn_Fertig = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Fertig);
  side->addLayout(buttons);

  AnimationTimer = new QTimer(this);
  connect(AnimationTimer, &QTimer::timeout, this, [this] { AnimationTick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(speedbar, &QSlider::valueChanged, this, [this] { SpeedbarChange(); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { animatebtnClick(); });
  connect(animatebtn, &QPushButton::clicked, this, [this] { animatebtnClick(); });
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { AnimationTimer->setInterval(v); });
  AnimationTimer->setInterval(ScrollBar1->value());
}

TForm344::~TForm344() = default;

void TForm344::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
  ClearResults();
  labelPeriod_ = 1000;
  field_.gridSize = 12;
  NewField();
  // The board that NewField made (an even size grows by one to keep a middle row).
  Label9->setText(QStringLiteral("Number of grids: %1").arg(field_.gridSize));
  animatebtn->hide();
  DelayLabel->hide();
  ScrollBar1->hide();
}

void TForm344::NewField() {
  field_ = MakeMinMaxField(field_.gridSize, DrawNumber);
  blue_ = QList<bool>(field_.gridSize * field_.gridSize, false);
  for (const GridPlace& place : kPlaces)
    if (place.size == field_.gridSize) StringGrid1->setGeometry(place.left, place.top, place.width, place.height);
  StringGrid1->update();
}

QString TForm344::CellText(int column, int row) const {
  const int value = field_.At(column + 1, row + 1);
  if (value == kMinMaxEndValue) return column == 0 ? QStringLiteral("S") : QStringLiteral("E");
  return value == 0 ? QString() : MinMaxCellText(value);
}

bool TForm344::CellBlue(int column, int row) const { return blue_.value(column * field_.gridSize + row); }

void TForm344::ClearResults() {
  Label1->clear();
  Label3->clear();
  Label4->clear();
}

void TForm344::ShowPaths() {
  if (!walk_) return;
  Label3->setText(MinMaxPathText(walk_->MaxPath(), field_.gridSize));
  if (walk_->MinPathSet()) Label4->setText(MinMaxPathText(walk_->MinPath(), field_.gridSize));
}

void TForm344::SetSearching(bool searching) {
  for (QWidget* w : std::initializer_list<QWidget*>{Btn_Berechnen, BitBtn1, speedbar})
    w->setEnabled(!searching);
}

void TForm344::Visit(const MinMaxWalk::Visit& visit) {
  if (animatePaths_) {
    blue_[(visit.x - 1) * field_.gridSize + visit.y - 1] = visit.entered;
    StringGrid1->update();
  }
  if (visit.entered) return;
  if (visit.pathCompleted && (animatePaths_ || walk_->TriedPaths() % labelPeriod_ == 0))
    Label1->setText(IntegerText(walk_->TriedPaths()));
  if (visit.bestChanged) ShowPaths();
}

void TForm344::Btn_BerechnenClick() {
  if (walk_) return;
  ClearResults();
  stopRequested_ = false;
  walk_ = std::make_unique<MinMaxWalk>(field_);
  SetSearching(true);
  if (animatePaths_) {
    AnimationTimer->start(ScrollBar1->value());
    return;
  }
  RunRest();
}

void TForm344::AnimationTick() {
  if (!walk_) {
    AnimationTimer->stop();
    return;
  }
  if (!walk_->Finished()) Visit(walk_->Step());
  if (walk_->Finished()) FinishSearch();
}

void TForm344::RunRest() {
  const BusyCursor busy;
  runningLoop_ = true;
  long long shown = -1;
  while (walk_ && !walk_->Finished() && !stopRequested_) {
    Visit(walk_->Step());
    const long long tried = walk_->TriedPaths();
    if (tried != shown && tried % labelPeriod_ == 0) {
      shown = tried;
      QCoreApplication::processEvents();
    }
  }
  runningLoop_ = false;
  FinishSearch();
}

void TForm344::FinishSearch() {
  AnimationTimer->stop();
  if (!walk_) return;
  Label1->setText(IntegerText(walk_->TriedPaths()));
  ShowPaths();
  walk_.reset();
  std::fill(blue_.begin(), blue_.end(), false);
  StringGrid1->update();
  SetSearching(false);
  if (closeAfterSearch_) {
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  if (CheckBox1->isChecked() && animatePaths_) animatebtnClick();
}

void TForm344::animatebtnClick() {
  animatePaths_ = !animatePaths_;
  if (animatePaths_) {
    labelPeriod_ = 100;
    animatebtn->setText(QStringLiteral("Stop"));
  } else {
    labelPeriod_ = 1000;
    // A running animated walk goes on without drawing.
    if (walk_ && AnimationTimer->isActive()) {
      AnimationTimer->stop();
      std::fill(blue_.begin(), blue_.end(), false);
      StringGrid1->update();
      QTimer::singleShot(0, this, [this] {
        if (walk_ && !runningLoop_) RunRest();
      });
    }
  }
  const bool shown = CheckBox1->isChecked();
  animatebtn->setVisible(shown);
  DelayLabel->setVisible(shown);
  ScrollBar1->setVisible(shown);
}

void TForm344::SpeedbarChange() {
  if (walk_) return;
  // Clearing "Show paths" runs its handler, as a click does: the animation and its controls go.
  if (CheckBox1->isChecked()) {
    CheckBox1->setChecked(false);
    animatebtnClick();
  }
  ClearResults();
  field_.gridSize = 2 * speedbar->value() - 4;
  NewField();
  // The board that NewField made (an even size grows by one to keep a middle row).
  Label9->setText(QStringLiteral("Number of grids: %1").arg(field_.gridSize));
}

void TForm344::BitBtn1Click() {
  if (walk_) return;
  ClearResults();
  field_.gridSize = 2 * speedbar->value() - 4;
  NewField();
}

void TForm344::closeEvent(QCloseEvent* event) {
  if (runningLoop_) {
    // The walk runs in a loop below this event: it stops first, then the window closes.
    stopRequested_ = true;
    closeAfterSearch_ = true;
    event->ignore();
    return;
  }
  AnimationTimer->stop();
  walk_.reset();
  event->accept();
}

}  // namespace kv
