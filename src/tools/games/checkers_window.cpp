// The window "Checker board".
#include "tools/games/checkers_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/games/game_window.h"

namespace kv {

QPointer<TForm346> Form346;

namespace {

constexpr int kCheckersHelp = 27310;
// MouseToSquare divides by a literal 47 and CheckerPicture places its ellipses for that size, so
// all three must change together.
constexpr int kSquare = 47;

CheckerRandom& RandomHook() {
  static CheckerRandom random;
  [[maybe_unused]] static const bool enrolled = EnrolTable(random);
  return random;
}

// The result indexes move lists, so a replacement's answer is clamped: 7 for n = 3 becomes 2.
// Without a replacement, one generator is seeded from the clock at first use and kept.
int Random(int n) {
  if (n <= 0) return 0;
  if (RandomHook()) return std::clamp(RandomHook()(n), 0, n - 1);
  static QRandomGenerator generator{quint32(QDateTime::currentMSecsSinceEpoch())};
  return int(generator.bounded(n));
}

// Shows the image the form has composed and forwards left-button input in its own pixels; the
// position and the drag state live in the form.
class CheckerBoardView : public QWidget {
 public:
  CheckerBoardView(TForm346* form, QWidget* parent) : QWidget(parent), form_(form) { setFixedSize(8 * kSquare, 8 * kSquare); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, form_->BoardImage());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) form_->BoardMouseDown(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // In a move event button() is NoButton; the buttons held down are in buttons().
    if (e->buttons() & Qt::LeftButton) form_->BoardDragOver(e->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) form_->BoardEndDrag(e->position().toPoint());
  }

 private:
  TForm346* form_;
};

}  // namespace

// Returns the previous function so that a test can put it back; an empty one brings back the
// built-in generator.
CheckerRandom SetCheckerRandom(CheckerRandom random) { return std::exchange(RandomHook(), std::move(random)); }

QImage CheckerPicture(CheckerPiece kind) {
  QImage image(kSquare, kSquare, QImage::Format_ARGB32);
  image.fill(Qt::black);
  if (kind == CheckerPiece::None) return image;
  const QColor colour = IsPlayerPiece(kind) ? QColor(255, 0, 255) : QColor(255, 0, 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  // A king is two ellipses 8 pixels apart, the upper one drawn last so that it overlaps the lower.
  if (IsKing(kind)) {
    p.drawEllipse(QRectF(5, 14, 37, 26));
    p.drawEllipse(QRectF(5, 6, 37, 26));
  } else {
    p.drawEllipse(QRectF(5, 7, 37, 33));
  }
  return image;
}

TForm346::TForm346(QWidget* parent)
    : GameWindow(kCheckersWindow, QStringLiteral("Checker board"), QStringLiteral(" Checker board"), parent) {
  SetFormHelpContext(this, kCheckersHelp);
  auto* root = new QVBoxLayout(this);
  auto* boardGroup = new QGroupBox(QStringLiteral("Checker board"), this);
  boardGroup->setObjectName(QStringLiteral("Groupbox1"));
  auto* boardLayout = new QVBoxLayout(boardGroup);
  boardLayout->setContentsMargins(15, 20, 15, 10);
  CheckerBoardImage = new CheckerBoardView(this, boardGroup);
  CheckerBoardImage->setObjectName(QStringLiteral("CheckerBoard"));
  boardLayout->addWidget(CheckerBoardImage);
  root->addWidget(boardGroup);

  auto* row = new QHBoxLayout;
  auto* state = new QGroupBox(QStringLiteral("State"), this);
  state->setObjectName(QStringLiteral("Groupbox2"));
  auto* stateLayout = new QVBoxLayout(state);
  StaticText1 = new QLabel(state);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  stateLayout->addWidget(StaticText1);
  row->addWidget(state, 1);
  auto* kind = new QGroupBox(QStringLiteral("Kind"), this);
  kind->setObjectName(QStringLiteral("Groupbox3"));
  auto* kindLayout = new QVBoxLayout(kind);
  rbtnEasy = new QRadioButton(QStringLiteral("Easy"), kind);
  rbtnEasy->setObjectName(QStringLiteral("rbtnEasy"));
  rbtnHard = new QRadioButton(QStringLiteral("Hard"), kind);
  rbtnHard->setObjectName(QStringLiteral("rbtnHard"));
  // setChecked does not emit clicked, so this default starts no game; the user's click on either
  // level does.
  rbtnHard->setChecked(true);
  kindLayout->addWidget(rbtnEasy);
  kindLayout->addWidget(rbtnHard);
  row->addWidget(kind);
  root->addLayout(row);
  auto* buttons = new QHBoxLayout;
  SolveBtn = new QPushButton(QStringLiteral("St&art"), this);
  SolveBtn->setObjectName(QStringLiteral("SolveBtn"));
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  buttons->addWidget(SolveBtn);
  buttons->addWidget(Btn_Fertig);
  root->addLayout(buttons);
  connect(SolveBtn, &QPushButton::clicked, this, [this] { NewGame(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  connect(rbtnEasy, &QRadioButton::clicked, this, [this] { NewGame(); });
  connect(rbtnHard, &QRadioButton::clicked, this, [this] { NewGame(); });

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  PauseTimer = new QTimer(this);
  PauseTimer->setSingleShot(true);
  connect(PauseTimer, &QTimer::timeout, this, [this] { AnimationStep(); });
}

void TForm346::FormCreate() {
  AdjustFormLayout(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5"});
  NewGame();
}

void TForm346::NewGame() {
  // A pending AnimationStep would otherwise write current_ into the freshly set up board.
  if (animating_) return;
  computerTurn_ = false;
  pendingPass_ = false;
  dragging_ = pressed_ = false;
  easyLevel_ = rbtnEasy->isChecked();
  board_.SetUpStart();
  Timer1->start();
  UpdateGame();
  DrawBoard();
}

void TForm346::UpdateGame() {
  moves_.clear();
  jumps_.clear();
  if (computerTurn_) {
    ComputerSide();
    return;
  }
  StaticText1->setText(QStringLiteral("Your Turn !"));
  // BoardEndDrag accepts only drops found in these two lists, so they must match the board before
  // the user moves.
  board_.Generate(false, moves_, jumps_);
  if (moves_.isEmpty() && jumps_.isEmpty()) {
    ShowPlainMessage(UserLostText(easyLevel_), MsgInformation);
    return;
  }
  if (!jumps_.isEmpty()) StaticText1->setText(QStringLiteral("You have to make a jump !"));
}

void TForm346::ComputerSide() {
  StaticText1->setText(QStringLiteral("I think ..."));
  Timer1->stop();
  const std::optional<CheckerMove> move = ChooseComputerMove(board_, easyLevel_, dropSquare_, Random);
  if (!move) {
    ShowPlainMessage(ComputerLostText(easyLevel_), MsgInformation);
    EndComputerTurn();
    return;
  }
  animating_ = true;
  SolveBtn->setEnabled(false);
  BeginAniMove(*move);
}

// Previews the move with plain Set calls, so a piece about to be captured stays on the board.
// AnimationStep takes the preview back and only then applies the move with Carry.
void TForm346::BeginAniMove(const CheckerMove& move) {
  current_ = move;
  board_.Set(move.toC, move.toR, move.kind);
  board_.Set(move.fromC, move.fromR, CheckerPiece::None);
  DrawBoard();
  phase_ = Phase::Shown;
  PauseTimer->start(400);
}

void TForm346::AnimationStep() {
  switch (phase_) {
    case Phase::Shown:
      // DrawBoard may have crowned the man during the preview, so it goes back with the kind saved
      // in current_.
      board_.Set(current_.fromC, current_.fromR, current_.kind);
      board_.Set(current_.toC, current_.toR, CheckerPiece::None);
      DrawBoard();
      phase_ = Phase::Back;
      PauseTimer->start(400);
      return;
    case Phase::Back:
      board_.Carry(current_);
      computerTurn_ = false;
      DrawBoard();  // crowns a man that reached the far row
      if (!current_.IsJump()) {
        EndComputerTurn();
        return;
      }
      // A capture pauses once more before the search for the next one: a simple move ends after
      // 400 + 400 = 800 ms, a single capture after 1300 ms.
      phase_ = Phase::Continue;
      PauseTimer->start(500);
      return;
    case Phase::Continue: {
      QList<CheckerMove> more;
      // Tests the piece as it now stands on the board, so a man just crowned by DrawBoard may go
      // on capturing backwards as a king.
      board_.CheckForPossibleJumps(current_.toC, current_.toR, more);
      if (more.isEmpty()) {
        EndComputerTurn();
        return;
      }
      BeginAniMove(more.first());
      return;
    }
    case Phase::None:
      return;
  }
}

void TForm346::EndComputerTurn() {
  phase_ = Phase::None;
  animating_ = false;
  SolveBtn->setEnabled(true);
  // Must be false before UpdateGame, which would otherwise start another computer move instead of
  // listing the user's.
  computerTurn_ = false;
  Timer1->start();
  UpdateGame();
  DrawBoard();
}

// A drop only sets flags and this tick acts on them, so the computer starts up to a second after
// the user's move. If the user can capture further, pendingPass_ stays set and tickCount_ runs
// from 0: the third tick gives the turn away, unless a drag has begun and cleared pendingPass_.
void TForm346::Timer1Timer() {
  ++tickCount_;
  if (tickCount_ > 2 && !computerTurn_ && pendingPass_ && !dragging_) {
    computerTurn_ = true;
    pendingPass_ = false;
  }
  if (computerTurn_ && !animating_) UpdateGame();
}

void TForm346::DrawSquare(QPainter& p, int c, int r) {
  const QRect square(c * kSquare, r * kSquare, kSquare, kSquare);
  p.fillRect(square, CheckerBoard::IsDark(c, r) ? Qt::black : Qt::white);
  const CheckerPiece piece = board_.At(c, r);
  if (piece == CheckerPiece::None) return;
  if (dragging_ && QPoint(c, r) == pickedSquare_) return;  // lifted
  p.drawImage(square.topLeft(), CheckerPicture(piece));
}

void TForm346::DrawBoard() {
  // Drawing changes the position: this is the window's only call that crowns, so a carried move
  // needs a DrawBoard before the next evaluation.
  board_.Crown();
  image_ = QImage(8 * kSquare, 8 * kSquare, QImage::Format_RGB32);
  QPainter p(&image_);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) DrawSquare(p, c, r);
  // The lifted piece is drawn last so that it covers the squares it passes.
  if (dragging_) p.drawImage(dragPosition_, CheckerPicture(board_.At(pickedSquare_.x(), pickedSquare_.y())));
  p.end();
  CheckerBoardImage->update();
}

void TForm346::BoardMouseDown(QPoint at) {
  const QPoint square = MouseToSquare(at);
  easyLevel_ = rbtnEasy->isChecked();
  pressed_ = false;
  // Division truncates towards zero, so x = -5 would count as column 0; the sign is therefore
  // tested on the pixels.
  if (at.x() < 0 || at.y() < 0 || computerTurn_ || animating_) return;
  if (!IsPlayerPiece(board_.At(square.x(), square.y()))) return;
  pickedSquare_ = square;
  // Keeps the piece under the pointer where it was gripped: a press at (100, 250) is square (2, 5)
  // with its corner at (94, 235), so the offset is (-6, -15), and a pointer at (150, 200) later
  // draws the piece at (144, 185).
  grabOffset_ = square * kSquare - at;
  dragPosition_ = square * kSquare;
  pressed_ = true;
  pressPoint_ = at;
}

void TForm346::BoardDragOver(QPoint at) {
  if (!pressed_) return;
  // Until the pointer has moved far enough the press counts as a click, and a waiting pass stays
  // in force.
  if (!dragging_ && (at - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
  dragging_ = true;
  pendingPass_ = false;
  dragPosition_ = at + grabOffset_;
  DrawBoard();
}

void TForm346::BoardEndDrag(QPoint at) {
  const bool dragged = dragging_;
  pressed_ = dragging_ = false;
  if (!dragged) return;
  // Negative pixels become -1, and pixels past the right or lower edge 8 or more, so neither
  // matches a listed move. Even a refused drop stays stored, and ChooseComputerMove receives the
  // last one as the target for its kings.
  dropSquare_ = QPoint(at.x() >= 0 ? at.x() / kSquare : -1, at.y() >= 0 ? at.y() / kSquare : -1);
  const auto same = [this](const CheckerMove& m) {
    return QPoint(m.fromC, m.fromR) == pickedSquare_ && QPoint(m.toC, m.toR) == dropSquare_;
  };
  // While a capture is listed, simple moves are not considered. A drop that matches nothing
  // changes no square, and the final DrawBoard shows the piece back in its place.
  if (!jumps_.isEmpty()) {
    for (const CheckerMove& jump : jumps_) {
      if (!same(jump)) continue;
      board_.Carry(jump);
      tickCount_ = 0;
      pendingPass_ = true;
      jumps_.clear();
      board_.CheckForPossibleJumps(jump.toC, jump.toR, jumps_);
      // Crowning waits for the DrawBoard below, so a man that has just landed on row 0 is still a
      // man here, finds no further capture and the turn passes.
      if (!jumps_.isEmpty()) {
        computerTurn_ = false;
      } else {
        pendingPass_ = false;
        computerTurn_ = true;
      }
      break;
    }
  } else {
    for (const CheckerMove& move : moves_) {
      if (!same(move)) continue;
      board_.Carry(move);
      computerTurn_ = true;
      break;
    }
  }
  DrawBoard();
}

void TForm346::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  PauseTimer->stop();
  event->accept();
}

}  // namespace kv
