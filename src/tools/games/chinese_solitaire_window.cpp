// The window "Chinese Solitaire".
#include "tools/games/chinese_solitaire_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/busy_cursor.h"
#include "tools/games/game_window.h"

namespace kv {

QPointer<TForm345> Form345;

namespace {

constexpr int kSolitaireHelp = 27400;
// CellWidth() in the header returns the same 42, and CellOrigin places the hopping peg by it.
// Change both together, or the peg no longer lines up with the drawn cells.
constexpr int kCell = 42;
// A jump spans two cells, so each step covers 2 * 42 / 12 = 7 pixels with no remainder. A count
// that does not divide 84 would leave the peg short of its target.
constexpr int kHopSteps = 12;

// The cursor of a peg in the hand, and the one of a hole that does not take it.
QCursor PegCursor(bool accepted) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(accepted ? QColor(Qt::red) : QColor(Qt::lightGray));
  p.drawEllipse(QRect(6, 6, 20, 20));
  if (!accepted) p.drawLine(9, 23, 23, 9);
  // The painter must let go of the pixmap before the cursor is made from it. The hot spot 16, 16
  // is the middle of the peg.
  p.end();
  return QCursor(pixmap, 16, 16);
}

// Shows the finished image of the form and turns mouse positions into cells. The rules of a move
// stay with the form; the view only knows whether a drag is under way.
class BoardView : public QWidget {
 public:
  BoardView(TForm345* form, QWidget* parent) : QWidget(parent), form_(form) {
    setFixedSize(7 * kCell, 7 * kCell);
    setMouseTracking(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, form_->BoardImage());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    form_->DragStart(Cell(e));
    dragging_ = true;
    // The drag starts with the refusing cursor; mouseMoveEvent exchanges it as soon as the pointer
    // is over a hole that takes the peg.
    setCursor(PegCursor(false));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (dragging_) setCursor(PegCursor(form_->DragAccepted(Cell(e))));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !dragging_) return;
    // The drag is over and the cursor restored before DragDrop runs, because that call may show
    // the message that ends the game.
    dragging_ = false;
    unsetCursor();
    form_->DragDrop(Cell(e));
  }

 private:
  static QPoint Cell(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // During a drag the pointer can leave the widget. Division rounds toward zero, so x = -5 would
    // count as column 0 without the test; it gives -1 instead. On the far side x = 300 gives 7,
    // also outside 0 to 6.
    return QPoint(p.x() >= 0 ? p.x() / kCell : -1, p.y() >= 0 ? p.y() / kCell : -1);
  }
  TForm345* form_;
  bool dragging_ = false;
};

// The red peg that hops over the board during the replay.
class HoppingPeg : public QWidget {
 public:
  explicit HoppingPeg(QWidget* parent) : QWidget(parent) {
    // 34 pixels, the size of a peg drawn by DrawCell, which leaves 4 pixels free on each side of
    // the cell.
    setFixedSize(kCell - 8, kCell - 8);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::red);
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

TForm345::TForm345(QWidget* parent)
    : GameWindow(kChineseSolitaireWindow, QStringLiteral("Chinese Solitaire"), QStringLiteral(" Chinese Solitaire"),
                 parent) {
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(MakeGameMenuBar(this, kSolitaireHelp, [this] { close(); }));
  auto* body = new QHBoxLayout;
  root->addLayout(body);
  auto* graph = new QGroupBox(QStringLiteral("Graph"), this);
  graph->setObjectName(QStringLiteral("Groupbox1"));
  auto* graphLayout = new QVBoxLayout(graph);
  Image1 = new BoardView(this, graph);
  Image1->setObjectName(QStringLiteral("Image1"));
  graphLayout->addWidget(Image1);
  graphLayout->addStretch();
  body->addWidget(graph);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
  selection->setObjectName(QStringLiteral("Groupbox2"));
  auto* selectionLayout = new QVBoxLayout(selection);
  Boardgrp = new QGroupBox(QStringLiteral("Board"), selection);
  Boardgrp->setObjectName(QStringLiteral("Boardgrp"));
  auto* patterns = new QGridLayout(Boardgrp);
  boardButtons_ = new QButtonGroup(this);
  const QStringList names = PegPatternNames();
  for (int i = 0; i < names.size(); ++i) {
    auto* radio = new QRadioButton(names[i], Boardgrp);
    // The button's id is the pattern's index, which SetUpBoard and EndReplay pass to LoadPattern.
    boardButtons_->addButton(radio, i);
    // Fills the grid column by column with four patterns each: i = 5 lands in row 1, column 1.
    patterns->addWidget(radio, i % 4, i / 4);
  }
  boardButtons_->button(0)->setChecked(true);
  // idClicked comes only from a user's click, so the setChecked above does not set up a board;
  // FormCreate does that.
  connect(boardButtons_, &QButtonGroup::idClicked, this, [this] { BoardgrpClick(); });
  selectionLayout->addWidget(Boardgrp);
  side->addWidget(selection);

  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("Groupbox3"));
  auto* optionsLayout = new QHBoxLayout(options);
  optionsLayout->addWidget(new QLabel(QStringLiteral("Delay:"), options));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, options);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 200);
  ScrollBar1->setValue(150);
  optionsLayout->addWidget(ScrollBar1);
  side->addWidget(options);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox4"));
  auto* resultsLayout = new QVBoxLayout(results);
  Label1 = new QLabel(results);
  Label1->setObjectName(QStringLiteral("Label1"));
  ListBox1 = new QListWidget(results);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  resultsLayout->addWidget(Label1);
  resultsLayout->addWidget(ListBox1);
  side->addWidget(results, 1);

  auto* buttons = new QHBoxLayout;
  SolveBtn = new QPushButton(QStringLiteral("&Auto-solve"), this);
  SolveBtn->setObjectName(QStringLiteral("SolveBtn"));
  ResetBtn = new QPushButton(QStringLiteral("&New start"), this);
  ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  buttons->addWidget(SolveBtn);
  buttons->addWidget(ResetBtn);
  buttons->addWidget(Btn_Fertig);
  side->addLayout(buttons);
  connect(SolveBtn, &QPushButton::clicked, this, [this] { SolveBtnClick(); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });

  ReplayTimer = new QTimer(this);
  // Single shot, because the pauses differ: ReplayTick starts the timer again with the delay its
  // next step needs.
  ReplayTimer->setSingleShot(true);
  connect(ReplayTimer, &QTimer::timeout, this, [this] { ReplayTick(); });
}

TForm345::~TForm345() = default;

// Must run before the window is used: it creates the first board, and SolveBtnClick uses board_
// without a test.
void TForm345::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"});
  solverState_ = 0;
  BoardgrpClick();
}

// Replaces the board object, so it must not run while Solve() is still working on the old one. The
// click handlers therefore only request a stop in state 1 and leave the set-up to RunSolver.
void TForm345::SetUpBoard() {
  board_ = std::make_unique<PegBoard>();
  board_->OnProgress = [this] { ShowProgress(); };
  // The bar is read here alone, so moving it takes effect with the next set-up. Its first
  // position, 150, gives 50 ms between two hop steps.
  animationDelay_ = 200 - ScrollBar1->value();
  // checkedId() is -1 when no button is checked; the first pattern is taken then.
  board_->LoadPattern(std::max(0, boardButtons_->checkedId()));
  // Without the texture the cells are drawn plain.
  picture_ = QImage(DataPath(QStringLiteral("Examples/Solitaire.bmp")));
  PaintBoard();
}

void TForm345::PaintBoard() {
  image_ = QImage(7 * kCell, 7 * kCell, QImage::Format_RGB32);
  image_.fill(palette().color(QPalette::Button));
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r) DrawCell(c, r);
}

// Redraws one cell of image_ from the state of the board. Columns and rows run from 0 to 6 here,
// while PegBoard counts the same cells from 2, so the centre 3, 3 is its cell 5, 5. A value that
// is neither hole nor peg leaves just the background.
void TForm345::DrawCell(int column, int row) {
  if (image_.isNull() || !board_) return;
  QPainter p(&image_);
  const QRect cell(column * kCell, row * kCell, kCell, kCell);
  p.fillRect(cell, palette().color(QPalette::Button));
  if (!picture_.isNull()) {
    // The texture is drawn one pixel to the right and down; the clip keeps it from spilling into
    // the neighbouring cells.
    p.setClipRect(cell);
    p.drawImage(cell.topLeft() + QPoint(1, 1), picture_, QRect(cell.topLeft(), cell.size()));
    p.setClipping(false);
  }
  p.setRenderHint(QPainter::Antialiasing);
  const quint8 value = board_->Cell(column + 2, row + 2);
  if (value == kPegEmpty) {
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(cell.adjusted(8, 8, -8, -8));
  } else if (value == kPegStone) {
    p.setPen(Qt::black);
    p.setBrush(Qt::red);
    p.drawEllipse(cell.adjusted(4, 4, -4, -4));
  }
  p.end();
  Image1->update();
}

void TForm345::ShowProgress() {
  if (board_) Label1->setText(QStringLiteral("Tried moves: %1").arg(board_->TriedJumps()));
}

// In state 1 the click arrives from inside the running search, so the new pattern waits until
// RunSolver has regained control. A replay can end at once, without restoring its board, since
// SetUpBoard replaces it.
void TForm345::BoardgrpClick() {
  ListBox1->clear();
  if (solverState_ == 1) {
    RequestStop(AfterStop::NewBoard);
    return;
  }
  if (solverState_ == 2) EndReplay(false);
  SetUpBoard();
}

void TForm345::ResetBtnClick() {
  if (solverState_ == 1) {
    RequestStop(AfterStop::NewStart);
    return;
  }
  if (solverState_ == 2) EndReplay(false);
  solverState_ = 0;
  SolveBtn->setText(QStringLiteral("Solve"));
  SetUpBoard();
  Label1->clear();
  ListBox1->clear();
}

// Only leaves a note: the flag for the board, and what RunSolver does once Solve() has returned. A
// later request replaces an earlier one.
void TForm345::RequestStop(AfterStop after) {
  if (board_) board_->StopSearch = true;
  afterStop_ = after;
}

// One button with three roles, chosen by solverState_: 0 starts a search from the present
// position, 1 stops the search, 2 breaks off the replay and starts anew.
void TForm345::SolveBtnClick() {
  if (solverState_ == 1) {
    RequestStop(AfterStop::NewStart);
    return;
  }
  if (solverState_ == 2) {
    EndReplay(true);
    ResetBtnClick();
    return;
  }
  // With one peg or none there is nothing left to solve, so the pattern is loaded again first.
  if (board_->PegCount() <= 1) SetUpBoard();
  // RunSolver treats a set flag as a stopped search, even when a solution was found, so it must be
  // clear before the start.
  board_->StopSearch = false;
  ListBox1->clear();
  board_->TargetPegCount = 1;
  // 5, 5 is the centre hole in the board's own count.
  board_->TargetHoleX = 5;
  board_->TargetHoleY = 5;
  RunSolver();
}

// Solve() returns only when the search has ended, yet clicks and closing are handled meanwhile;
// they see state 1 and leave their wish in afterStop_. It is carried out below, when the state is
// 0 again and the board may be replaced.
void TForm345::RunSolver() {
  solverState_ = 1;
  SolveBtn->setText(QStringLiteral("Stop"));
  afterStop_ = AfterStop::Nothing;
  bool found = false;
  {
    const BusyCursor busy;
    found = board_->Solve();
  }
  // Read before the follow-up below, which may replace the board and its flag with it.
  const bool stopped = board_->StopSearch;
  solverState_ = 0;
  SolveBtn->setText(QStringLiteral("Solve"));
  if (!found || stopped) {
    ListBox1->addItem(QStringLiteral("No solution found"));
    ShowProgress();
    const AfterStop after = std::exchange(afterStop_, AfterStop::Nothing);
    if (after == AfterStop::NewStart) {
      ResetBtnClick();
      // ResetBtnClick has just emptied the list and the label, so the result is written once more.
      ListBox1->addItem(QStringLiteral("No solution found"));
      ShowProgress();
    } else if (after == AfterStop::NewBoard) {
      ListBox1->clear();
      SetUpBoard();
    } else if (after == AfterStop::Close) {
      // The close waits for the event loop, so it runs after this method has returned. closeEvent
      // then finds state 0 and accepts.
      QTimer::singleShot(0, this, [this] { close(); });
    }
    return;
  }
  ListBox1->clear();
  const std::vector<PegJump>& history = board_->JumpHistory();
  for (std::size_t i = 0; i < history.size(); ++i) ListBox1->addItem(PegMoveLine(int(i), history[i]));
  ShowProgress();
  StartReplay();
}

void TForm345::StartReplay() {
  replay_ = board_->JumpHistory();
  // The board stands at the end of the solution. Undoing the jumps from last to first brings back
  // the start, from which ReplayTick applies them again one by one.
  for (auto it = replay_.rbegin(); it != replay_.rend(); ++it) board_->UndoJump(it->fromX, it->fromY, it->toX, it->toY);
  PaintBoard();
  solverState_ = 2;
  board_->StopSearch = false;
  SolveBtn->setText(QStringLiteral("Stop"));
  replayIndex_ = 0;
  replayStep_ = -1;
  // The starting position stays in view for a second before the first jump.
  ReplayTimer->start(1000);
}

// Each call does one step and arms the timer for the next. replayStep_ is -1 before a jump, 0 to
// 11 during the hop and 12 in the pause after landing.
void TForm345::ReplayTick() {
  if (solverState_ != 2) return;
  if (board_->StopSearch) {
    EndReplay(true);
    return;
  }
  if (replayIndex_ >= replay_.size()) {
    EndReplay(false);
    return;
  }
  const PegJump& jump = replay_[replayIndex_];
  const QPoint from(jump.fromX - 2, jump.fromY - 2), to(jump.toX - 2, jump.toY - 2);
  if (replayStep_ < 0) {
    // The board takes the whole jump now, but only the start cell is redrawn. The jumped peg and
    // the empty target keep their old look in image_ until the hopper lands.
    board_->ApplyJump(jump);
    DrawCell(from.x(), from.y());
    delete hopper_;
    hopper_ = new HoppingPeg(Image1);
    hopper_->move(CellOrigin(from) + QPoint(4, 4));
    hopper_->show();
    replayStep_ = 0;
    ReplayTimer->start(animationDelay_);
    return;
  }
  if (replayStep_ < kHopSteps) {
    ++replayStep_;
    const int lift = kCell / 8;
    // Steps 1 to 4 lift the peg by 42 / 8 = 5 pixels each, 5 to 8 keep it level and 9 to 12 lower
    // it again: 20 up, 20 down. A vertical jump swings to the right in the same way.
    const bool early = replayStep_ <= 4, late = replayStep_ >= 9;
    QPoint step;
    if (from.y() == to.y())
      step = QPoint((to.x() - from.x()) * kCell / kHopSteps, early ? -lift : late ? lift : 0);
    else
      step = QPoint(early ? lift : late ? -lift : 0, (to.y() - from.y()) * kCell / kHopSteps);
    hopper_->move(hopper_->pos() + step);
    if (replayStep_ < kHopSteps) {
      ReplayTimer->start(animationDelay_);
      return;
    }
    DrawCell((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    DrawCell(to.x(), to.y());
    delete hopper_;
    hopper_ = nullptr;
    // The pause after landing is four steps long, 200 ms at a delay of 50.
    ReplayTimer->start(4 * animationDelay_);
    return;
  }
  ++replayIndex_;
  replayStep_ = -1;
  if (replayIndex_ >= replay_.size()) {
    EndReplay(false);
    return;
  }
  // Goes only one level deep: with replayStep_ at -1 the call starts the next jump, arms the timer
  // and returns.
  ReplayTick();
}

// With `stopped` the chosen pattern is loaded again, as the replay may have halted midway. Without
// it the board stays as it is: the solution is complete, a new board follows or the window closes.
void TForm345::EndReplay(bool stopped) {
  ReplayTimer->stop();
  delete hopper_;
  hopper_ = nullptr;
  solverState_ = 0;
  SolveBtn->setText(QStringLiteral("Solve"));
  if (stopped && board_) {
    board_->LoadPattern(std::max(0, boardButtons_->checkedId()));
    PaintBoard();
  }
}

void TForm345::DragStart(QPoint cell) {
  // A drag begun during a search or replay gets a start cell off the board, so it does not pick up
  // a peg if the state returns to 0 before the drop.
  dragStartCell_ = solverState_ == 0 ? cell : QPoint(-1, -1);
}

bool TForm345::DragAccepted(QPoint cell) const {
  return solverState_ == 0 && board_ &&
         board_->CanJump(dragStartCell_.x(), dragStartCell_.y(), cell.x(), cell.y());
}

void TForm345::DragDrop(QPoint cell) {
  if (!DragAccepted(cell)) return;
  const QPoint from = dragStartCell_;
  // A drag from 3, 1 to 3, 3 becomes 5, 3 to 5, 5 here. The cell between, 3, 2 in the window, lost
  // its peg and is redrawn below with the two ends.
  board_->DoJump(from.x() + 2, from.y() + 2, cell.x() + 2, cell.y() + 2);
  DrawCell(cell.x(), cell.y());
  DrawCell(from.x(), from.y());
  DrawCell((from.x() + cell.x()) / 2, (from.y() + cell.y()) / 2);
  ListBox1->addItem(PegMoveLine(ListBox1->count(), board_->JumpHistory().back()));
  if (!board_->HasAnyMove())
    ShowCatalogMessage(236, PegEndMessageArgs(board_->PegCount(), board_->Cell(5, 5) == kPegStone),
                       MsgInformation);
}

void TForm345::closeEvent(QCloseEvent* event) {
  if (solverState_ == 1) {
    // The search runs below this event: it stops first, then the window closes.
    RequestStop(AfterStop::Close);
    event->ignore();
    return;
  }
  // Stops the timer and removes the hopping peg, so no tick follows the closing.
  if (solverState_ == 2) EndReplay(false);
  event->accept();
}

}  // namespace kv
