/*
 * Converts an angle between degrees and radians and shows it on a unit circle picture. The
 * constructor builds the widgets and their connections; FormCreate has to run afterwards, since it
 * creates the image and masks the fields. The checked radio button says which field is the input:
 * entering a field checks its button, a changed button empties all three fields, and
 * Btn_BerechnenClick fills the other field, the degrees-minutes-seconds text and the scroll bar.
 * ScrollBar1Change draws from the scroll position alone, into the image that UnitCircleBox copies
 * to the screen.
 */
#include "tools/school/degree_radian_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/topic_window_frame.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "tools/school/angle_measure.h"
#include "tools/school/school_button_row.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, so it has to be tested before use.
QPointer<TForm73> Form73;

namespace {

constexpr int kAngleHelpContext = 3100;
// Being long double, it makes `*value * kFullPi / 180` a long double calculation throughout.
constexpr long double kFullPi = 3.14159265358979323846264338327950288L;
const QString kAngleMask = QStringLiteral("#999999,9999;1; ");
const QColor kCircleColour(0xDE, 0xDF, 0xDE);

QLabel* FormulaLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

UnitCircleBox::UnitCircleBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox1"));
  // The same size as the image FormCreate makes; paintEvent draws that image unscaled at the
  // corner, so the two sizes have to change together.
  setFixedSize(200, 200);
}

void UnitCircleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image is null until FormCreate has run; a paint before that leaves the box empty.
  if (!image.isNull()) painter.drawImage(0, 0, image);
}

TForm73::TForm73(QWidget* parent)
    : NumberWindowFrame(kDegreeRadianWindow.ObjectName(), QStringLiteral("Degree measure - Radian measure"), QStringLiteral(" Degree measure - Radian measure"),
                        kAngleHelpContext, parent) {
  auto* root = Root();
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* circleGroup = new QGroupBox(this);
  circleGroup->setObjectName(QStringLiteral("GroupBox1"));
  auto* circleRow = new QHBoxLayout(circleGroup);
  auto* circleColumn = new QVBoxLayout;
  auto* title = new QLabel(QStringLiteral("Unit circle"), circleGroup);
  title->setObjectName(QStringLiteral("Label15"));
  title->setStyleSheet(QStringLiteral("color: navy;"));
  circleColumn->addWidget(title);
  PaintBox1 = new UnitCircleBox(circleGroup);
  circleColumn->addWidget(PaintBox1);
  circleRow->addLayout(circleColumn);
  // Each formula is two grid rows high: its left side and its factor span both rows, numerator and
  // denominator take one row each. At scroll position 90 the upper one reads about 1.5708 = 90° /
  // 360° * 2π, the lower one 90° = 1.5708 / 2π * 360°.
  auto* formulas = new QGridLayout;
  Label2 = FormulaLabel(circleGroup, "Label2");
  Label1 = FormulaLabel(circleGroup, "Label1");
  Label9 = FormulaLabel(circleGroup, "Label9");
  Label8 = FormulaLabel(circleGroup, "Label8");
  const QString pi = QString::fromUtf8("\u03c0");
  formulas->addWidget(Label2, 0, 0, 2, 1);
  formulas->addWidget(new QLabel(QStringLiteral("="), circleGroup), 0, 1, 2, 1);
  formulas->addWidget(Label1, 0, 2);
  formulas->addWidget(new QLabel(QString::fromUtf8("______\n360°"), circleGroup), 1, 2);
  formulas->addWidget(new QLabel(QStringLiteral("*2") + pi, circleGroup), 0, 3, 2, 1);
  formulas->addWidget(Label9, 2, 0, 2, 1);
  formulas->addWidget(new QLabel(QStringLiteral("="), circleGroup), 2, 1, 2, 1);
  formulas->addWidget(Label8, 2, 2);
  formulas->addWidget(new QLabel(QStringLiteral("_________\n2") + pi, circleGroup), 3, 2);
  formulas->addWidget(new QLabel(QString::fromUtf8("*360°"), circleGroup), 2, 3, 2, 1);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, circleGroup);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 360);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(1);
  formulas->addWidget(ScrollBar1, 4, 0, 1, 4);
  circleRow->addLayout(formulas);
  root->addWidget(circleGroup);

  auto* heading = new QLabel(QStringLiteral("Transformation degree measure - radian measure"), this);
  heading->setObjectName(QStringLiteral("StaticText1"));
  heading->setStyleSheet(QStringLiteral("color: navy;"));
  root->addWidget(heading);
  auto* direction = new QGroupBox(this);
  direction->setObjectName(QStringLiteral("Rg_Winkel"));
  auto* grid = new QGridLayout(direction);
  Rg_Winkel = new QButtonGroup(this);
  DegreeItem = new QRadioButton(QStringLiteral("Degree"), direction);
  RadianItem = new QRadioButton(QStringLiteral("Radian"), direction);
  Rg_Winkel->addButton(DegreeItem, 0);
  Rg_Winkel->addButton(RadianItem, 1);
  DegreeItem->setChecked(true);
  Ed_Grad = new MaskEdit(direction);
  Ed_Grad->setObjectName(QStringLiteral("Ed_Grad"));
  Ed_Bogen = new MaskEdit(direction);
  Ed_Bogen->setObjectName(QStringLiteral("Ed_Bogen"));
  Ed_Grad->setAccessibleName(DegreeItem->text().remove(u'&'));
  Ed_Bogen->setAccessibleName(RadianItem->text().remove(u'&'));
  Ed_Grad_Minuten = new QLineEdit(direction);
  Ed_Grad_Minuten->setObjectName(QStringLiteral("Ed_Grad_Minuten"));
  Ed_Grad_Minuten->setReadOnly(true);
  Ed_Grad_Minuten->setFrame(false);
  Ed_Grad_Minuten->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(DegreeItem, 0, 0);
  grid->addWidget(Ed_Grad, 0, 1);
  grid->addWidget(Ed_Grad_Minuten, 0, 2);
  grid->addWidget(RadianItem, 1, 0);
  grid->addWidget(Ed_Bogen, 1, 1);
  root->addWidget(direction);
  // Connected after DegreeItem is checked, so the initial choice does not run the handler. A
  // change toggles both buttons, one off and one on; testing `on` lets the handler run once.
  connect(Rg_Winkel, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on && !settingDirection_) Rg_WinkelClick();
  });
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
  // eventFilter takes every MaskEdit other than Ed_Grad for the radian field, so it may be
  // installed on these two only.
  for (MaskEdit* edit : {Ed_Grad, Ed_Bogen}) edit->installEventFilter(this);
  setTabOrder(Ed_Grad, Ed_Bogen);

  AddSchoolButtonRow(this, root, {{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}},
                     "Cl&ose");
}

void TForm73::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Rg_Winkel", "Ed_Grad_Minuten", "Ed_Grad", "Ed_Bogen"});
  // The image has to exist before ScrollBar1Change, which returns at once while it is null; the
  // call at the end then draws the first picture and fills the formula labels.
  PaintBox1->image = QImage(200, 200, QImage::Format_RGB32);
  PaintBox1->image.fill(kCircleColour);
  SetDecimalEditMasks({Ed_Grad, Ed_Bogen}, kAngleMask);
  AlignMaskEditTextsBlankZero({Ed_Grad, Ed_Bogen});
  ScrollBar1Change();
}

int TForm73::Direction() const { return RadianItem->isChecked() ? 1 : 0; }

// Checking the other button toggles the group and so runs Rg_WinkelClick, which empties all three
// fields. A call with the current direction returns first and leaves the numbers alone.
void TForm73::SetDirection(int item) {
  if (Direction() == item) return;
  (item == 1 ? RadianItem : DegreeItem)->setChecked(true);
}

void TForm73::Rg_WinkelClick() {
  // The emptied fields keep only their masks' blank places (aligning them would write zeros).
  ClearNamedControls(this, {Ed_Grad, Ed_Bogen, Ed_Grad_Minuten});
  SetDecimalEditMasks({Ed_Grad, Ed_Bogen}, kAngleMask);
}

// With degrees given, 180 puts about 3.14159 into Ed_Bogen. With radians given, 1 puts about
// 57.29578 into Ed_Grad, the text becomes 57°17´45´´ and the picture goes to position 57.
void TForm73::Btn_BerechnenClick() {
  MaskEdit* given = Direction() == 0 ? Ed_Grad : Ed_Bogen;
  const std::optional<double> value = ReadFieldNumber(given);
  // Without a readable number the fields and the picture stay as they are.
  if (!value) return;
  const QString zeroText = QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000");
  // Zero needs no conversion: both fields get the same fixed text and the third its own zero text.
  if (*value == 0) {
    Ed_Grad_Minuten->setText(ZeroAngleText());
    for (MaskEdit* e : {Ed_Bogen, Ed_Grad}) {
      SetDecimalEditMasks({e}, kAngleMask);
      e->SetText(zeroText);
    }
    AlignFilledMaskEditTexts({Ed_Bogen, Ed_Grad});
    return;
  }
  // From here on `degrees` holds the angle in degrees whichever field was the input; the minutes
  // text and the picture both depend on it.
  double degrees = *value;
  if (Direction() == 0) {
    SetDecimalEditMasks({Ed_Bogen}, kAngleMask);
    SetMaskedNumber(Ed_Bogen, *value * kFullPi / 180, 0);
  } else {
    degrees = double(*value * 180 / kFullPi);
    SetDecimalEditMasks({Ed_Grad}, kAngleMask);
    SetMaskedNumber(Ed_Grad, degrees, 0);
  }
  Ed_Grad_Minuten->setText(DegreeMinuteSecondText(degrees));
  AlignFilledMaskEditTexts({Ed_Grad, Ed_Bogen});
  ScrollBar1->setValue(UnitCirclePosition(degrees));
  // setValue reaches this method through valueChanged only when the position really changes. 57.2
  // after 57.4 stays at 57, and this direct call covers that case.
  ScrollBar1Change();
}

// Paints in layers, so the order matters: both radii first, then a background-coloured disc of
// radius 70 that hides their inner part, then the outline of the unit circle, and the red sector
// last.
void TForm73::ScrollBar1Change() {
  QImage& image = PaintBox1->image;
  if (image.isNull()) return;
  image.fill(kCircleColour);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(100, 100, 200, 100);
  const long double phi = ScrollBar1->value() * kFullPi / 180;
  const QString degreeText = FixedText(phi * 180 / kFullPi, 0, 10) + QString::fromUtf8("°");
  const QString radianText = FixedText(phi, 5);
  Label1->setText(degreeText);
  Label9->setText(degreeText);
  Label2->setText(radianText);
  Label8->setText(radianText);
  // The centre is (100, 100) and the radius 100. The sine is subtracted because y grows downwards:
  // 45° gives 170.71 and 29.29, rounded to (171, 29).
  const QPoint end(int(std::nearbyint(100 + 100 * std::cos(double(phi)))),
                   int(std::nearbyint(100 - 100 * std::sin(double(phi)))));
  p.drawLine(QPoint(100, 100), end);
  p.setPen(kCircleColour);
  p.setBrush(kCircleColour);
  p.drawEllipse(QRect(30, 30, 140, 140));
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(0, 0, 199, 199));  // a 1-pixel outline reaches one pixel past the width and height
  p.setBrush(Qt::red);
  const int position = ScrollBar1->value();
  // At both ends of the range the whole disc is filled; it covers the inner part of the radius,
  // which is therefore drawn again.
  if (position >= 360 || position == 0) {
    p.drawEllipse(QRect(30, 30, 140, 140));
    p.drawLine(QPoint(100, 100), end);
  } else {
    // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock:
    // position 90 spans 1440.
    p.drawPie(QRect(30, 30, 140, 140), 0, position * 16);
  }
  // update only posts a paint event; when it is handled, `p` has ended with this method and the
  // image can be read.
  PaintBox1->update();
}

// Keeps the direction in step with the field in use. Only Enter is consumed; the other events go
// on to the field after the work done here.
bool TForm73::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit) {
    const int item = edit == Ed_Grad ? 0 : 1;
    if (event->type() == QEvent::FocusIn) {
      MaskFieldKeepingItsNumber(edit, kAngleMask);
      edit->selectAll();
      // Last, because a changed direction empties the fields, the newly entered one included. Its
      // number therefore survives only when the field was already the input.
      SetDirection(item);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      SelectAllNumberEdit(edit);
      SetDirection(item);
      // The other field keeps the result it shows (a mask set over 1.74533E-5 would garble it).
      MaskFieldKeepingItsNumber(edit, kAngleMask);
      AlignMaskEditTextsBlankZero({edit});
      edit->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
      AlignFilledMaskEditTexts({edit});
    } else if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        (edit == Ed_Grad ? Ed_Bogen : Ed_Grad)->setFocus(Qt::TabFocusReason);
        // Consumed, so that the field itself does not handle Enter after the focus has moved to
        // the other one.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv
