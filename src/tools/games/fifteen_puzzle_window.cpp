// The window "Puzzle 15" and its tile board.
#include "tools/games/fifteen_puzzle_window.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/help_viewer.h"
#include "tools/games/game_window.h"

namespace kv {

QPointer<TForm343> Form343;

namespace {

constexpr int kPuzzleHelp = 27000;
// With the timer's interval of 10 ms a slide takes about 200 ms.
constexpr int kSlideSteps = 20;

}  // namespace

// The board becomes a sibling of the host, not its child, so it shows although the host is hidden.
// It is square, by the smaller of the two counts. The tile size is rounded down: a host 305 wide
// with 4 columns gives tiles of 76 and a board of 304. logic_ must stay declared before tileSize_,
// whose value is computed from it.
TSliderBoard::TSliderBoard(QWidget* host, int rows, int cols)
    : QWidget(host->parentWidget()), logic_(std::min(rows, cols)), tileSize_(host->width() / logic_.Size()) {
  setObjectName(QStringLiteral("SliderBoard"));
  setGeometry(host->x(), host->y(), logic_.Size() * tileSize_, logic_.Size() * tileSize_);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, host->palette().color(QPalette::Window));
  setPalette(palette);
  QFont font = this->font();
  font.setPointSize(18);
  font.setBold(true);
  // Tile n is kept at tiles_[n - 1]. The blank has no button, so 16 fields make 15 tiles.
  for (int n = 1; n < logic_.FieldCount(); ++n) {
    auto* tile = new QPushButton(IntegerText(n), this);
    tile->setObjectName(QStringLiteral("Tile%1").arg(n));
    tile->setFont(font);
    tile->setFocusPolicy(Qt::NoFocus);
    tile->setStyleSheet(QStringLiteral("QPushButton { background: #0000FF; color: black; border: 3px solid #0000FF; }"));
    tile->resize(tileSize_, tileSize_);
    connect(tile, &QPushButton::clicked, this, [this, n] { TileClick(n); });
    tiles_ << tile;
  }
  animation_ = new QTimer(this);
  animation_->setInterval(10);
  connect(animation_, &QTimer::timeout, this, [this] { AnimationTick(); });
  // Needs the tiles and the timer, so it comes after both have been made.
  ResetToGoal();
  logic_.SetSlideCount(0);
}

QPoint TSliderBoard::FieldPos(int field) const {
  return QPoint(logic_.FieldColumn(field) * tileSize_, logic_.FieldRow(field) * tileSize_);
}

// Moves every button to where the logic has its number; the blank's entry is not above 0 and is
// skipped.
void TSliderBoard::PlaceTiles() {
  for (int field = 0; field < logic_.FieldCount(); ++field) {
    const int tile = logic_.TileLayout()[field];
    if (tile > 0) tiles_[tile - 1]->move(FieldPos(field));
  }
}

void TSliderBoard::ResetToGoal() {
  // A slide still under way has to end first, or its next ticks would push the tile away from its
  // new place.
  FinishAnimation();
  logic_.ResetToGoal();
  PlaceTiles();
}

bool TSliderBoard::Animating() const { return sliding_ != nullptr; }

// Sets the tile exactly on its target, which also takes up the rounding of the steps. Without a
// sliding tile it merely stops the timer.
void TSliderBoard::FinishAnimation() {
  animation_->stop();
  if (sliding_) sliding_->move(slideTarget_);
  sliding_ = nullptr;
}

void TSliderBoard::AnimationTick() {
  if (!sliding_) {
    animation_->stop();
    return;
  }
  sliding_->move(sliding_->pos() + slideStep_);
  if (++slideSteps_ >= kSlideSteps) FinishAnimation();
}

// Lets the logic decide whether the tile may move, then brings the button after it, at once in
// fast mode and otherwise by the timer. The logic is already in its new state while the button is
// still on its way.
void TSliderBoard::SlideTile(int field) {
  // Both values are read before the slide, which changes the layout: the old blank is the tile's
  // target.
  const int blank = logic_.BlankField();
  const int tile = logic_.TileLayout().value(field);
  if (!logic_.SlideTile(field) || tile < 1) return;
  if (OnSlide) OnSlide(this);
  // Only one tile slides at a time, so an earlier one is put on its field before its data is
  // overwritten.
  FinishAnimation();
  QPushButton* button = tiles_[tile - 1];
  if (fastMode_) {
    button->move(FieldPos(blank));
    return;
  }
  sliding_ = button;
  slideStart_ = button->pos();
  slideTarget_ = FieldPos(blank);
  // Dividing a QPoint rounds to whole pixels: 76 / 20 = 3.8 becomes 4, so 20 steps cover 80.
  // FinishAnimation then sets the tile back to 76.
  slideStep_ = (slideTarget_ - slideStart_) / kSlideSteps;
  slideSteps_ = 0;
  animation_->start();
}

void TSliderBoard::TileClick(int number) {
  FinishAnimation();
  const int field = logic_.FieldOfTile(number);
  // A tile away from the blank stays where it is.
  if (logic_.IsNextToBlank(field)) SlideTile(field);
  if (logic_.IsSolved()) {
    // The count starts again for the next game, while the window's label keeps the final number,
    // since it changes on a slide and not here.
    logic_.SetSlideCount(0);
    if (OnSolved) OnSolved();
  }
}

void TSliderBoard::EndFastMode() {
  fastMode_ = false;
  // Numbers may have changed places in the logic alone, so all buttons are placed anew.
  PlaceTiles();
}

TForm343::TForm343(QWidget* parent)
    : GameWindow(kFifteenPuzzleWindow, QStringLiteral("Puzzle 15"), QStringLiteral(" Puzzle 15"), parent) {
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(MakeGameMenuBar(this, kPuzzleHelp, [this] { close(); }));
  auto* body = new QHBoxLayout;
  root->addLayout(body);

  GroupBox2 = new QGroupBox(QStringLiteral("Display"), this);
  GroupBox2->setObjectName(QStringLiteral("Groupbox2"));
  // The size is fixed because Panel1 lies at fixed coordinates inside, without a layout.
  GroupBox2->setFixedSize(335, 345);
  Panel1 = new QWidget(GroupBox2);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(15, 25, 305, 305);
  Panel1->hide();  // lends its place to the board only
  body->addWidget(GroupBox2);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  SizeGrp = new QGroupBox(QStringLiteral("Fields"), this);
  SizeGrp->setObjectName(QStringLiteral("SizeGrp"));
  auto* sizes = new QVBoxLayout(SizeGrp);
  sizeButtons_ = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("%1 x %1").arg(i + 2), SizeGrp);
    radio->setObjectName(QStringLiteral("Size%1").arg(i + 2));
    // The id is the field size less 2; SizeGrpClick adds the 2 again. Button 2, checked below, is
    // therefore 4 x 4.
    sizeButtons_->addButton(radio, i);
    sizes->addWidget(radio);
  }
  sizeButtons_->button(2)->setChecked(true);
  connect(sizeButtons_, &QButtonGroup::idClicked, this, [this] { SizeGrpClick(); });
  side->addWidget(SizeGrp);

  auto* moves = new QGroupBox(QStringLiteral("Moves"), this);
  moves->setObjectName(QStringLiteral("Groupbox1"));
  auto* movesLayout = new QHBoxLayout(moves);
  movesLayout->addWidget(new QLabel(QStringLiteral("Moves:"), moves));
  Label2 = new QLabel(QStringLiteral("0"), moves);
  Label2->setObjectName(QStringLiteral("Label2"));
  movesLayout->addWidget(Label2);
  side->addWidget(moves);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral("Move by clicking \nnumbers"));
  Memo1->setFixedHeight(50);
  Memo1->setFocusPolicy(Qt::ClickFocus);
  side->addWidget(Memo1);
  auto* image = new QToolButton(this);
  image->setObjectName(QStringLiteral("Image3"));
  image->setText(QStringLiteral("?"));
  connect(image, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  side->addWidget(image);
  side->addStretch();

  PlayBtn = new QPushButton(QStringLiteral("&Scramble"), this);
  PlayBtn->setObjectName(QStringLiteral("PlayBtn"));
  StopBtn = new QPushButton(QStringLiteral("S&olution"), this);
  StopBtn->setObjectName(QStringLiteral("StopBtn"));
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  side->addWidget(PlayBtn);
  side->addWidget(StopBtn);
  side->addWidget(Btn_Fertig);
  connect(PlayBtn, &QPushButton::clicked, this, [this] { PlayBtnClick(); });
  connect(StopBtn, &QPushButton::clicked, this, [this] { StopBtnClick(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
}

// The first board is made here, not in the constructor. The handlers of the two game buttons use
// board_ without a test, so this must run before them.
void TForm343::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2"});
  SizeGrpClick();
  Label2->setText(QStringLiteral("0"));
}

// Makes a new board in solved order for the checked size. Deleting the old one takes its tiles and
// timer along; on the first call the pointer is null, which delete allows.
void TForm343::SizeGrpClick() {
  delete board_;
  const int size = std::max(0, sizeButtons_->checkedId()) + 2;
  board_ = new TSliderBoard(Panel1, size, size);
  board_->OnSlide = [this](TSliderBoard* b) { Label2->setText(IntegerText(b->Logic().SlideCount())); };
  board_->OnSolved = [] { ShowCatalogMessage(235, {QString()}, MsgInformation); };
  board_->ResetToGoal();
  // A child added to a window that is already visible stays hidden until it is shown.
  board_->show();
}

// Scramble works on the logic, not on the buttons; EndFastMode then moves them to their new fields
// in one go. The generator is seeded with the clock, so the order differs from one press to the
// next.
void TForm343::PlayBtnClick() {
  QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
  SizeGrp->setEnabled(false);
  board_->BeginFastMode();
  board_->Logic().Scramble(30, [&random] { return int(random.bounded(4)); });
  board_->EndFastMode();
  SizeGrp->setEnabled(true);
  // The moves of the scramble do not count as the player's.
  board_->Logic().SetSlideCount(0);
  Label2->setText(QStringLiteral("0"));
}

// Puts the tiles straight into solved order; it does not play the moves that lead there.
void TForm343::StopBtnClick() {
  board_->ResetToGoal();
  board_->Logic().SetSlideCount(0);
  Label2->setText(QStringLiteral("0"));
}

void TForm343::Hilfe1Click() { OpenHelpContext(kPuzzleHelp, this); }

}  // namespace kv
