/*
 * Builds the drag and drop drill and turns mouse events into a verdict. The tiles only report
 * presses, moves and releases; lambdas in the window's constructor shift the tile, and on release
 * Evaluate hands the tile and box rectangles to NumberLineAnswer and shows what it returns.
 * FormCreate has to run after the constructor and before a task is played, because it records the
 * home positions that Button2Click moves the tiles back to.
 */
#include "tools/school/number_line_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"
#include "tools/school/number_line.h"
#include "tools/school/school_button_row.h"
#include "tools/school/written_arithmetic.h"

namespace kv {

QPointer<TForm352> Form352;

namespace {

constexpr int kNumberLineHelpContext = 30081;

}  // namespace

NumberTile::NumberTile(QWidget* parent, const QString& name, const QColor& colour) : QLabel(parent) {
  setObjectName(name);
  setFixedSize(73, 41);
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(24);
  font.setBold(true);
  setFont(font);
}

// The position is relative to the tile itself, not to the window; the drag arithmetic in the
// TForm352 constructor relies on that.
void NumberTile::mousePressEvent(QMouseEvent* event) { emit Pressed(event->position().toPoint()); }
void NumberTile::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }
void NumberTile::mouseReleaseEvent(QMouseEvent*) { emit Released(); }

NumberLinePicture::NumberLinePicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setFixedSize(401, 89);
}

void NumberLinePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  const int y = 40;
  p.drawLine(10, y, 385, y);
  p.drawLine(385, y, 375, y - 6);
  p.drawLine(385, y, 375, y + 6);
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  // Sixteen ticks 22 pixels apart, from x = 20 for 0 to x = 350 for 15, so the last one stays
  // clear of the arrow head that starts at 375. Multiples of five get a longer tick and a number.
  for (int i = 0; i <= 15; ++i) {
    const int x = 20 + i * 22;
    p.drawLine(x, y - (i % 5 == 0 ? 8 : 4), x, y + (i % 5 == 0 ? 8 : 4));
    if (i % 5 == 0) p.drawText(QRect(x - 15, y + 12, 30, 16), Qt::AlignCenter, IntegerText(i));
  }
}

TForm352::TForm352(QWidget* parent)
    : NumberWindowFrame(kNumberLineWindow.ObjectName(), QStringLiteral("Number line"), QStringLiteral(" Number line"),
                        kNumberLineHelpContext, parent) {
  auto* root = Root();
  AddItem(nullptr, QStringLiteral("Schlieen1"), QStringLiteral("&Close"), [this] { close(); });
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* task = new QGroupBox(QStringLiteral("Task"), this);
  task->setObjectName(QStringLiteral("GroupBox1"));
  task->setFixedSize(425, 170);
  const QColor colours[3] = {QColor(0xA6, 0xCA, 0xF0), Qt::red, Qt::magenta};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QFrame(task);
    box->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    // A box is 89 x 65 and a tile 73 x 41. The first box, at x = 72, therefore accepts a tile at x
    // from 73 to 87 and y from 89 to 111.
    box->setGeometry(72 + 96 * i, 88, 89, 65);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    box->setPalette(palette);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    boxes_[size_t(i)] = box;
  }
  for (int i = 0; i < 3; ++i) {
    auto* tile = new NumberTile(task, QStringLiteral("Panel%1").arg(i + 1), colours[i]);
    tile->move(80 + 96 * i, 24);
    tile->raise();
    connect(tile, &NumberTile::Pressed, this, [this](QPoint at) {
      dragging_ = true;
      grab_ = at;
    });
    connect(tile, &NumberTile::Moved, this, [this, tile](QPoint at) {
      if (!dragging_) return;
      BitBtn1->setEnabled(true);
      // The point is measured from the tile's current corner, so adding at - grab_ keeps the
      // grabbed spot under the cursor: grabbed at (10, 10) and now at (15, 12), the tile shifts by
      // (5, 2).
      tile->move(tile->pos() + at - grab_);
    });
    // A click without a drag is evaluated too. A tile at its start ends at y = 65, above the boxes
    // at y = 88, so the answer is then still empty.
    connect(tile, &NumberTile::Released, this, [this] {
      dragging_ = false;
      Evaluate();
    });
    tiles_[size_t(i)] = tile;
  }
  root->addWidget(task, 0, Qt::AlignHCenter);
  root->addWidget(new NumberLinePicture(this), 0, Qt::AlignHCenter);
  auto* memo = new QLabel(QStringLiteral("The numbers have to be positioned in the boxes in ascending order by \n"
                                         "left clicking on the number and drag and drop"),
                          this);
  memo->setObjectName(QStringLiteral("Memo1"));
  root->addWidget(memo);
  auto* result = new QGroupBox(QStringLiteral("Result"), this);
  result->setObjectName(QStringLiteral("GroupBox2"));
  auto* resultRow = new QHBoxLayout(result);
  Label1 = new QLabel(result);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont answerFont(QStringLiteral("Arial"));
  answerFont.setBold(true);
  answerFont.setPixelSize(16);
  Label1->setFont(answerFont);
  Label1->setStyleSheet(QStringLiteral("color: red;"));
  resultRow->addWidget(Label1);
  root->addWidget(result);

  // The row fills Btn_Berechnen and BitBtn1 through their addresses; both are null until this
  // call, and Button2Click uses BitBtn1.
  AddSchoolButtonRow(this, root,
                     {{&Btn_Berechnen, "Btn_Berechnen", "&New task", [this] { Button1Click(); }},
                      {&BitBtn1, "BitBtn1", "&Repeat", [this] { Button2Click(); }}},
                     "&Close");
}

void TForm352::FormCreate() {
  AdjustFormLayout(this, 0, 20, 2, {"Groupbox1", "Groupbox2", "Image1"});
  dragging_ = false;
  Label1->clear();
  // The home positions must be stored before Button1Click, whose first step moves the tiles to
  // start_; otherwise all three would land at (0, 0).
  for (int i = 0; i < 3; ++i) start_[size_t(i)] = tiles_[size_t(i)]->pos();
  Button1Click();
}

std::array<int, 3> TForm352::Numbers() const {
  std::array<int, 3> n{};
  // The captions are the only store of the numbers. A caption that is still empty reads as 0,
  // since toInt returns 0 on failure.
  for (int i = 0; i < 3; ++i) n[size_t(i)] = tiles_[size_t(i)]->text().toInt();
  return n;
}

void TForm352::Button1Click() {
  Button2Click();
  ReseedDrillRandom();
  const std::array<int, 3> numbers = DrawThreeNumbers(DrillRandom());
  for (int i = 0; i < 3; ++i) tiles_[size_t(i)]->setText(IntegerText(numbers[size_t(i)]));
}

void TForm352::Button2Click() {
  // Repeat has nothing to undo while the tiles are at home; the next drag enables it again. The
  // captions stay, so the same task can be retried.
  BitBtn1->setEnabled(false);
  for (int i = 0; i < 3; ++i) tiles_[size_t(i)]->move(start_[size_t(i)]);
  Label1->clear();
}

void TForm352::Evaluate() {
  std::array<QRect, 3> tiles, boxes;
  for (int i = 0; i < 3; ++i) {
    // Tiles and boxes are children of the same group box, so their geometries share one coordinate
    // system and can be compared directly.
    tiles[size_t(i)] = tiles_[size_t(i)]->geometry();
    boxes[size_t(i)] = boxes_[size_t(i)]->geometry();
  }
  Label1->setText(NumberLineAnswer(tiles, Numbers(), boxes));
}

}  // namespace kv
