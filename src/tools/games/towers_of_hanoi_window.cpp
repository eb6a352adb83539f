// The window "Towers of Hanoi".
#include "tools/games/towers_of_hanoi_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/help_viewer.h"
#include "tools/games/game_window.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, so code that uses Form342 can test
// it first.
QPointer<TForm342> Form342;

namespace {

constexpr int kHanoiHelp = 27100;

// The paint box: shows the tower picture.
class TowerBox : public QWidget {
 public:
  // The fixed size equals that of the image made in FormCreate, so the picture is copied pixel for
  // pixel without scaling.
  TowerBox(TForm342* form, QWidget* parent) : QWidget(parent), form_(form) { setFixedSize(540, 420); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Until FormCreate has run the picture is a null image, and drawing that paints nothing.
    p.drawImage(0, 0, form_->TowerPicture());
  }

 private:
  // Not owned: the box is a descendant of the form and is destroyed with it.
  TForm342* form_;
};

}  // namespace

// Builds the widgets and their connections. The picture, the label texts and the first tower come
// from FormCreate, which has to run afterwards.
TForm342::TForm342(QWidget* parent)
    : GameWindow(kTowersOfHanoiWindow, QStringLiteral("Towers of Hanoi"), QStringLiteral(" Towers of Hanoi"), parent) {
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(MakeGameMenuBar(this, kHanoiHelp, [this] { Btn_FertigClick(); }));
  auto* body = new QHBoxLayout;
  root->addLayout(body);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("GroupBox1"));
  auto* displayLayout = new QVBoxLayout(display);
  PaintBox1 = new TowerBox(this, display);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  displayLayout->addWidget(PaintBox1);
  body->addWidget(display);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(options);
  grid->addWidget(new QLabel(QStringLiteral("Discs:"), options), 0, 0);
  ScrollBar2 = new QScrollBar(Qt::Horizontal, options);
  ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
  ScrollBar2->setRange(kHanoiMinDiscs, kHanoiMaxDiscs);
  // Set before valueChanged is connected further down, so Label4 stays empty until FormCreate
  // writes the value; the same holds for the delay and Label5.
  ScrollBar2->setValue(5);
  grid->addWidget(ScrollBar2, 0, 1);
  Label4 = new QLabel(options);
  Label4->setObjectName(QStringLiteral("Label4"));
  grid->addWidget(Label4, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Delay:"), options), 1, 0);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, options);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(2, 5000);
  ScrollBar1->setValue(50);
  grid->addWidget(ScrollBar1, 1, 1);
  Label5 = new QLabel(options);
  Label5->setObjectName(QStringLiteral("Label5"));
  grid->addWidget(Label5, 1, 2);
  CheckBox1 = new QCheckBox(QStringLiteral("Rounded discs"), options);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  grid->addWidget(CheckBox1, 2, 0, 1, 3);
  side->addWidget(options);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("GroupBox3"));
  auto* resultLayout = new QVBoxLayout(results);
  Label3 = new QLabel(results);
  Label3->setObjectName(QStringLiteral("Label3"));
  resultLayout->addWidget(Label3);
  auto* lists = new QHBoxLayout;
  ListBox1 = new QListWidget(results);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox2 = new QListWidget(results);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  // The lists grow by one and by three rows per move. With uniform sizes Qt need not measure each
  // row, which keeps long runs quick.
  ListBox1->setUniformItemSizes(true);
  ListBox2->setUniformItemSizes(true);
  lists->addWidget(ListBox1);
  lists->addWidget(ListBox2);
  resultLayout->addLayout(lists);
  side->addWidget(results, 1);

  auto* buttons = new QHBoxLayout;
  Button1 = new QPushButton(QStringLiteral("St&art"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("St&op"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Btn_Fertig);
  side->addLayout(buttons);
  auto* image = new QToolButton(this);
  image->setObjectName(QStringLiteral("Image3"));
  image->setText(QStringLiteral("?"));
  connect(image, &QToolButton::clicked, this, [this] { OpenHelpContext(kHanoiHelp, this); });
  buttons->addWidget(image);

  MoveTimer = new QTimer(this);
  MoveTimer->setObjectName(QStringLiteral("MoveTimer"));
  connect(MoveTimer, &QTimer::timeout, this, [this] { MoveTimerTick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });
  // Moving a scroll bar changes its label alone. SetUp reads both values at the next start, so a
  // solution under way keeps its disc count and delay.
  connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) { Label4->setText(IntegerText(v)); });
  connect(ScrollBar1, &QScrollBar::valueChanged, this,
          [this](int v) { Label5->setText(IntegerText(v) + QStringLiteral("ms")); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { PaintTowers(); });
}

// The picture must exist before SetUp is called, because PaintTowers returns at once while it is
// null.
void TForm342::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
  towerPicture_ = QImage(540, 420, QImage::Format_RGB32);
  // A new QImage holds undefined pixels. PaintTowers later clears from x = 15 and y = 50 on, so
  // the left and top margins keep this colour.
  towerPicture_.fill(ToQColor(kFormLayoutColour));
  Label3->clear();
  Label4->setText(IntegerText(ScrollBar2->value()));
  Label5->setText(IntegerText(ScrollBar1->value()) + QStringLiteral("ms"));
  SetUp();  // the window opens with the tower on rod 1
  UpdateButtons();
}

bool TForm342::Running() const { return MoveTimer->isActive(); }

// Brings the window to the start position: timer stopped, lists and counters empty, tower rebuilt.
// The disc count is stored before PaintTowers, which needs it to size the discs.
void TForm342::SetUp() {
  MoveTimer->stop();
  moveCounter_ = 0;
  ListBox1->clear();
  ListBox2->clear();
  discCount_ = ScrollBar2->value();
  moveDelay_ = ScrollBar1->value();
  rods_.Reset(discCount_);
  moves_.clear();
  nextMove_ = 0;
  PaintTowers();
}

// Starts from the beginning each time, also after a stop. SetUp must come first, since it reads
// the disc count and the delay and empties moves_. The first move follows after one full delay.
void TForm342::Button1Click() {
  SetUp();
  moves_ = HanoiMoves(discCount_);
  MoveTimer->start(moveDelay_);
  UpdateButtons();
}

// Leaves the rods, the lists and the counter as they are, so the position reached stays visible.
// The next start sets everything up anew.
void TForm342::Button2Click() {
  MoveTimer->stop();
  UpdateButtons();
}

void TForm342::Btn_FertigClick() {
  Button2Click();
  close();
}

// The timer is stopped right after the last move, so Start is enabled again without waiting one
// more delay. With 7 moves, the seventh tick raises nextMove_ to 7 and stops. The first test
// covers an empty or used-up list.
void TForm342::MoveTimerTick() {
  if (nextMove_ >= moves_.size()) {
    MoveTimer->stop();
    UpdateButtons();
    return;
  }
  MoveTopDisc(moves_[nextMove_++]);
  if (nextMove_ >= moves_.size()) {
    MoveTimer->stop();
    UpdateButtons();
  }
}

// The lines are written before rods_.Move, as they need the heights from before the move. The disc
// leaves from the current height of its rod and lands one above the height of the other: from a
// rod of 5 to an empty one gives 5 and 0 + 1 = 1.
void TForm342::MoveTopDisc(const HanoiMove& move) {
  ListBox1->addItem(HanoiMoveLine(ListBox1->count() + 1, move));
  ListBox2->addItem(HanoiFromFieldLine(move.from, rods_.Height(move.from)));
  ListBox2->addItem(HanoiToFieldLine(move.to, rods_.Height(move.to) + 1));
  // An empty row separates the moves in the list.
  ListBox2->addItem(QString());
  rods_.Move(move.from, move.to);
  ++moveCounter_;
  Label3->setText(QStringLiteral("Number of moves: %1").arg(moveCounter_));
  PaintTowers();
}

// Redraws the whole position from rods_, so it can be called at any time, as the check box does in
// the middle of a run.
void TForm342::PaintTowers() {
  if (towerPicture_.isNull()) return;
  QPainter p(&towerPicture_);
  p.fillRect(QRect(15, 50, 526, 416), ToQColor(kFormLayoutColour));
  for (int rod = 1; rod <= 3; ++rod) {
    for (int height = 1; height <= rods_.Height(rod); ++height) {
      // Rods and heights count from 1, the arrays from 0. The colours are stored in parallel to
      // the discs, so both take the same indexes.
      const int rank = rods_.discs[std::size_t(rod - 1)][height - 1];
      const QRect r = HanoiDiscRect(rod, height, rank, discCount_);
      p.setPen(Qt::black);
      p.setBrush(ToQColor(rods_.colours[std::size_t(rod - 1)][height - 1]));
      if (CheckBox1->isChecked())
        p.drawRoundedRect(r, 5, 5);
      else
        p.drawRect(r);
    }
  }
  p.setPen(Qt::black);
  p.setBrush(Qt::yellow);
  // Drawn after the discs, so the posts lie over them. Each post is centred on its base: 95 to 105
  // and 25 to 175 both have their middle at x = 100.
  for (int x : {95, 269, 445}) p.drawRect(QRect(QPoint(x, 20), QPoint(x + 10, 419)));
  for (int x : {25, 199, 375}) p.drawRect(QRect(QPoint(x, 410), QPoint(x + 150, 419)));
  // Painting on the image is finished before the box is asked to copy it.
  p.end();
  PaintBox1->update();
}

// Has to follow each start or stop of the timer, as the button does not watch it.
void TForm342::UpdateButtons() { Button1->setEnabled(!Running()); }

// Also reached when the window is closed by its frame, which bypasses Btn_FertigClick, so that no
// moves go on in a closed window.
void TForm342::closeEvent(QCloseEvent* event) {
  MoveTimer->stop();
  event->accept();
}

}  // namespace kv
