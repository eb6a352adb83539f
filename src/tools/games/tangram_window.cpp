// The window "Tangram" and its playing field.
#include "tools/games/tangram_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/help_viewer.h"
#include "tools/games/game_window.h"

namespace kv {

QPointer<TForm340> Form340;

namespace {

constexpr int kTangramHelp = 27200;
// Indexed by the level button's id, so the order has to match the captions in the TForm340
// constructor.
const char* const kLevelFiles[] = {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr"};

void ShowNotFound(const QString& path) {
  ShowPlainMessage(QStringLiteral("File ") + path + QStringLiteral(" not found !"), MsgInformation);
}

}  // namespace

// The field works out its unit and divider from this width once; a later resize would not rescale
// the pieces. Mouse tracking is needed because a piece follows the mouse between two clicks, with
// no button held.
tTangram::tTangram(QWidget* owner, const QRect& rect) : QWidget(owner), field_(rect.width()) {
  setObjectName(QStringLiteral("Tangram"));
  setGeometry(rect);
  setMouseTracking(true);
}

// The figure list names its pieces list. One message, with the path of the pieces list, serves for
// an unsuitable name, a list that can't be loaded and a wrong format; the field then keeps what it
// had.
bool tTangram::LoadFigures(const QString& path) {
  QStringList figures;
  LoadScrambledLines(path, figures);
  const QString name = TangramField::PiecesFileName(figures);
  const QString piecesPath = DataPath(QStringLiteral("Lists/") + name);
  // The pieces list is a name inside the lists folder, never a path of its own.
  const bool plainName = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != "." &&
                         name != "..";
  QStringList pieces;
  // The order matters: an unsuitable name ends the test before a file is opened under it.
  if (!plainName || !LoadScrambledLinesQuiet(piecesPath, pieces) || !field_.LoadFigures(figures, pieces)) {
    ShowNotFound(piecesPath);
    return false;
  }
  update();
  return true;
}

int tTangram::SelectFigure(int n) {
  const int current = field_.SelectFigure(n);
  update();
  return current;
}

void tTangram::ResetPieces() {
  field_.ResetPieces();
  update();
}

void tTangram::ShowSolution() {
  field_.ShowSolution();
  update();
}

void tTangram::FlipPiece() {
  const int selected = field_.SelectedPiece();
  if (selected < 0) return;
  field_.Pieces()[selected].FlipPiece();
  update();
}

// Paints from the bottom up, the piece in hand last. The other pieces go from the highest index
// down because TangramField::Press() searches from index 0, so the piece seen on top is the one
// picked up.
void tTangram::Draw(QPainter& p) const {
  p.fillRect(rect(), ToQColor(kTangramFieldColour));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  // drawRect() with a 1 pixel pen puts the right and bottom lines at x + width and y + height, so
  // the rectangle is made one smaller to stay inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawLine(field_.Divider(), 0, field_.Divider(), height());
  const auto polygon = [](const TangramPiece& piece) { return QPolygon(piece.PixelPoints); };
  if (field_.CurrentFigure() > 0) {
    // Pen and brush have the same grey, so targets side by side merge into one shape without
    // seams.
    p.setPen(ToQColor(clGray));
    p.setBrush(ToQColor(clGray));
    for (const TangramPiece& t : field_.Targets()) p.drawPolygon(polygon(t));
  }
  const auto drawPiece = [&](const TangramPiece& piece) {
    if (!piece.Shown) return;
    p.setPen(QPen(Qt::black, piece.Selected ? 2 : 1));
    p.setBrush(ToQColor(piece.Color));
    p.drawPolygon(polygon(piece));
  };
  for (int i = field_.PieceCount() - 1; i >= 0; --i)
    if (i != field_.SelectedPiece()) drawPiece(field_.Pieces()[i]);
  if (field_.SelectedPiece() >= 0) drawPiece(field_.Pieces()[field_.SelectedPiece()]);
}

QImage tTangram::Picture() const {
  // The image starts with undefined pixels; Draw() begins by filling the whole area.
  QImage image(size(), QImage::Format_RGB32);
  QPainter p(&image);
  Draw(p);
  return image;
}

void tTangram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Draw(p);
}

void tTangram::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const TangramPress result = field_.Press(event->position().toPoint(), event->button() == Qt::RightButton);
  // Comes before the switch so that the repaint is already requested when a message appears.
  update();
  switch (result) {
    case TangramPress::PickedUp:
      // Move() pulls the piece's centre towards the mouse. Putting the mouse on the centre keeps
      // the piece from jumping at the first move.
      QCursor::setPos(mapToGlobal(field_.Pieces()[field_.SelectedPiece()].PixelCenter));
      break;
    case TangramPress::Solved:
      ShowPlainMessage(QStringLiteral("You did it !"), MsgInformation);
      break;
    case TangramPress::Refused:
      QApplication::beep();
      break;
    default:
      break;
  }
}

void tTangram::mouseMoveEvent(QMouseEvent* event) {
  if (field_.Move(event->position().toPoint())) update();
}

// Builds the panels and buttons but not the field, which SetUp() makes at the first showing from
// the sizes in force then.
TForm340::TForm340(QWidget* parent)
    : GameWindow(kTangramWindow, QStringLiteral("Tangram"), QStringLiteral(" Tangram"), parent) {
  SetFormHelpContext(this, kTangramHelp);
  setFixedSize(675, 427);
  BottomPanel = new QWidget(this);
  BottomPanel->setObjectName(QStringLiteral("Panel2"));
  BottomPanel->setGeometry(0, 427 - 40, 675, 40);
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), BottomPanel);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  Btn_Fertig->setGeometry(560, 6, 100, 28);
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  auto* image = new QToolButton(BottomPanel);
  image->setObjectName(QStringLiteral("Image9"));
  image->setText(QStringLiteral("?"));
  image->setGeometry(10, 6, 28, 28);
  connect(image, &QToolButton::clicked, this, [this] { OpenHelpContext(kTangramHelp, this); });

  auto* target = new QLabel(QStringLiteral("Target figure"), this);
  target->setGeometry(4, 2, 200, 16);
  RightPanel = new QWidget(this);
  RightPanel->setObjectName(QStringLiteral("Panel1"));
  RightPanel->setGeometry(536, 20, 675 - 536 - 2, 427 - 40 - 23);
  RightPanel->setFocusPolicy(Qt::StrongFocus);
  auto* selection = new QLabel(QStringLiteral("Selection"), this);
  selection->setGeometry(538, 2, 130, 16);
  auto* side = new QVBoxLayout(RightPanel);
  side->setContentsMargins(2, 2, 2, 2);
  RadioGroup1 = new QGroupBox(QStringLiteral("Selection"), RightPanel);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* levels = new QVBoxLayout(RadioGroup1);
  levelButtons_ = new QButtonGroup(this);
  const char* const captions[] = {"Easy", "Medium", "Hard", "Very hard"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(captions[i]), RadioGroup1);
    levelButtons_->addButton(radio, i);
    levels->addWidget(radio);
  }
  // setChecked() sends no idClicked, so SetUp() has to load this level itself.
  levelButtons_->button(1)->setChecked(true);
  connect(levelButtons_, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  side->addWidget(RadioGroup1);
  Lbl_Fig = new QLabel(RightPanel);
  Lbl_Fig->setObjectName(QStringLiteral("Lbl_Fig"));
  side->addWidget(Lbl_Fig);
  // The inner lambda holds the handler by value because the connection outlives this call. The
  // buttons stack in the order of the calls below.
  const auto button = [&](const char* caption, const char* name, void (TForm340::*handler)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), RightPanel);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    side->addWidget(b);
    return b;
  };
  NextBtn = button("&Next", "NextBtn", &TForm340::NextBtnClick);
  PrevBtn = button("&Previous", "PrevBtn", &TForm340::PrevBtnClick);
  RestartBtn = button("N&ew start", "RestartBtn", &TForm340::RestartBtnClick);
  SolveBtn = button("&Solution", "SolveBtn", &TForm340::SolveBtnClick);
  Memo1 = new QPlainTextEdit(RightPanel);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral(
      "Left click to pick up or \ndrop a piece.\nMove mouse to drag\nselected piece\nRight click to rotate"));
  // Without focus the memo takes no keys, so F can still reach keyPressEvent().
  Memo1->setFocusPolicy(Qt::NoFocus);
  QFont small = Memo1->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  Memo1->setFont(small);
  side->addWidget(Memo1, 1);
}

void TForm340::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {});
  // The window is 20 pixels higher: the bottom panel stays at the bottom, the right panel grows.
  setFixedSize(675, 427 + 20);
  // At the new height of 447 the bottom panel moves to 447 - 40 = 407 and the right panel becomes
  // 447 - 40 - 23 = 384 high.
  BottomPanel->move(0, height() - BottomPanel->height());
  RightPanel->resize(RightPanel->width(), height() - BottomPanel->height() - 23);
}

// Runs at each showing; the flag keeps a window shown again from building a second field over the
// game in progress.
void TForm340::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!setUpDone_) SetUp();
}

void TForm340::SetUp() {
  // Set first, because loading can bring up a message and a show event meanwhile must not start
  // the set-up again.
  setUpDone_ = true;
  // The right panel at x = 536 leaves a width of 532; a window height of 447 leaves 384.
  const QRect rect(2, 20, RightPanel->x() - 2 - 2, height() - BottomPanel->height() - 3 - 20);
  tangram_ = new tTangram(this, rect);
  tangram_->show();
  RadioGroup1Click();
}

// Does nothing until SetUp() has made the field. When loading fails, the old figures stay and the
// first of them starts again; with none at all the label shows 0. No checked button (-1) counts as
// level 0.
void TForm340::RadioGroup1Click() {
  if (!tangram_) return;
  const int level = std::max(0, levelButtons_->checkedId());
  tangram_->LoadFigures(DataPath(QStringLiteral("Lists/") + QString::fromLatin1(kLevelFiles[level])));
  tangram_->SelectFigure(1);
  ShowFigureLabel();
}

void TForm340::ShowFigureLabel() {
  Lbl_Fig->setText(QStringLiteral("Figure ") + IntegerText(tangram_ ? tangram_->CurrentFigure() : 0));
}

void TForm340::NextBtnClick() {
  if (!tangram_) return;
  // Past the last figure this wraps: with 10 figures, 11 % 10 = 1.
  tangram_->SelectFigure(tangram_->CurrentFigure() + 1);
  ShowFigureLabel();
}

void TForm340::PrevBtnClick() {
  if (!tangram_) return;
  // From figure 1 this passes 0, which SelectFigure() takes as the last figure.
  tangram_->SelectFigure(tangram_->CurrentFigure() - 1);
  ShowFigureLabel();
}

// Sends the pieces home, with their first turn and flip; the figure stays the same.
void TForm340::RestartBtnClick() {
  if (tangram_) tangram_->ResetPieces();
}

// No message follows, since only a drop through TangramField::Press() reports Solved.
void TForm340::SolveBtnClick() {
  if (tangram_) tangram_->ShowSolution();
}

// F is used up only while a piece is in hand; otherwise the base class gets the key.
void TForm340::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F && tangram_ && tangram_->SelectedPiece() >= 0) {
    tangram_->FlipPiece();
    return;
  }
  GameWindow::keyPressEvent(event);
}

}  // namespace kv
