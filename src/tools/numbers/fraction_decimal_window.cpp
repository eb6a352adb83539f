// The window "Fraction - Decimal number - Continued fraction": periodic and terminating decimal
// numbers to fractions, numbers to continued fractions and back.
#include "tools/numbers/fraction_decimal_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/busy_cursor.h"
#include "platform/mask_edit.h"
#include "tools/numbers/continued_fractions.h"

namespace kv {

// The pointer turns null by itself when the window is destroyed, so users have to test it before
// each use.
QPointer<TForm337> Form337;

namespace {

constexpr int kFractionsHelpContext = 26800;

// The examples are written with a comma as decimal sign. "0,15" stays as it is where the locale
// uses a comma and becomes "0.15" where it uses a point.
QString WithLocaleSeparator(const char* text) {
  QString s = QString::fromLatin1(text);
  s.replace(u',', DecimalSeparatorChar());
  return s;
}

// A typed decimal number: either separator stands for the locale's, as in the masked number fields.
QString TypedDecimal(const QLineEdit* field) {
  // Characters are replaced one by one, so the text keeps its length and its spaces. A text
  // holding both signs ends up with two decimal separators: with a comma locale "1.234,5" becomes
  // "1,234,5".
  QString s = field->text();
  for (QChar& c : s)
    if (c == u',' || c == u'.') c = DecimalSeparatorChar();
  return s;
}

}  // namespace

// Drawing goes into image_ and the widget only shows it, so the two must have the same size at all
// times. Clear and Reach change both together for that reason.
FractionPicture::FractionPicture(const QString& name, QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
  setObjectName(name);
  setFixedSize(kWidth, kHeight);
  image_.fill(Qt::white);
}

// Drops the old image instead of just painting it white, because Reach may have widened it.
// Setting the width back to kWidth also removes the need for the scroll bar. The lists of texts
// and boxes run parallel and have to be emptied together.
void FractionPicture::Clear() {
  image_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
  image_.fill(Qt::white);
  setFixedWidth(kWidth);
  texts_.clear();
  boxes_.clear();
  update();
}

// The picture only grows here and never shrinks; what is already drawn keeps its place at the
// left. This replaces image_, so it must be called before a painter is opened on that image.
void FractionPicture::Reach(int right) {
  if (right <= image_.width()) return;
  QImage wider(right, kHeight, QImage::Format_RGB32);
  wider.fill(Qt::white);
  // The temporary painter ends with this statement, so nothing is painting on the new image any
  // more when it becomes image_.
  QPainter(&wider).drawImage(0, 0, image_);
  image_ = wider;
  setFixedWidth(right);
}

// Measures the text in bold, makes room for it, draws it and records it. A text at x = 400 that is
// 100 wide has its right edge at 499, so the picture grows from 417 to 503.
void FractionPicture::Text(int x, int y, const QString& text) {
  QFont font = this->font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  Reach(box.right() + 4);
  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The drawing rectangle runs to the edge of the picture rather than to the measured box, so a
  // glyph reaching slightly past its advance width is not cut off.
  painter.drawText(QRect(x, y, image_.width() - x, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
  texts_ << text;
  boxes_ << box;
  update();
}

void FractionPicture::Line(int x1, int y1, int x2, int y2) {
  // The four extra pixels leave room for the pen, which is two pixels wide.
  Reach(std::max(x1, x2) + 4);
  QPainter painter(&image_);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(x1, y1, x2, y2);
  update();
}

// Call this once, after the picture has its parent: the area is created in that parent and
// setWidget then makes the picture the area's own child. The area does not resize its widget, so
// the bar appears as soon as Reach makes the picture wider than kWidth.
QScrollArea* FractionPicture::InScrollArea() {
  auto* area = new QScrollArea(parentWidget());
  area->setObjectName(objectName() + QStringLiteral("Area"));
  area->setFrameShape(QFrame::NoFrame);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setBackgroundRole(QPalette::Base);
  area->setWidget(this);
  // The bar's room is kept, so a long result that brings it moves nothing below.
  area->setFixedSize(kWidth, kHeight + area->horizontalScrollBar()->sizeHint().height());
  return area;
}

// Repainting copies the finished image and computes nothing, so a result survives being covered or
// scrolled.
void FractionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

TForm337::TForm337(QWidget* parent)
    : NumberWindowFrame(kFractionDecimalWindow.ObjectName(), QStringLiteral("Fraction - Decimal number - Continued fraction"),
                        QString(), kFractionsHelpContext, parent) {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  // Names and captions belong together by position, and that position is also the case number in
  // RunExample. A new example needs an entry in both arrays, a higher loop limit and its own case.
  const char* names[] = {"Beispiell11", "Beispiel21", "BeispielMultiplikation1", "BeispielDivision1",
                         "BeispielKettenbruchDezaimalzahl1"};
  const char* captions[] = {"Example &Period -> Fraction", "Example &Decimal number -> Fraction",
                            "Example &Fraction -> Continued fraction",
                            "Example &Decimal number -> Continued fraction",
                            "Example &Continued fraction -> Decimal number"};
  for (int i = 0; i < 5; ++i)
    AddItem(examples, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]), [this, i] { RunExample(i); });
  AddPrintMenu({});
  AddHelpAndClose();

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // This thin strip accepts the focus so that RunExample can move it out of the input fields.
  Panel1->setFocusPolicy(Qt::StrongFocus);
  Panel1->setFixedHeight(4);
  Root()->addWidget(Panel1);

  // The click handler is a member function pointer captured by value, because the parameter is
  // gone by the time the button is pressed.
  auto button = [this](QWidget* parent, const char* name, const char* caption, void (TForm337::*click)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    return b;
  };
  auto edit = [](QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };

  auto* fractions = new QGroupBox(QStringLiteral("Period -> Fraction / Decimal number -> Fraction"), this);
  fractions->setObjectName(QStringLiteral("Groupbox1"));
  auto* g1 = new QGridLayout(fractions);
  g1->addWidget(new QLabel(QStringLiteral("Periodic number:"), fractions), 0, 0);
  g1->addWidget(new QLabel(QStringLiteral("Non-periodic part:"), fractions), 0, 1);
  Ed_Vorne = edit(fractions, "Ed_Vorne");
  Ed_Vorne->setMinimumWidth(90);
  g1->addWidget(Ed_Vorne, 0, 2);
  g1->addWidget(new QLabel(QStringLiteral("Periodic part:"), fractions), 0, 3);
  Ed_Periode = edit(fractions, "Ed_Periode");
  Ed_Periode->setMaxLength(8);
  Ed_Periode->setMinimumWidth(90);
  g1->addWidget(Ed_Periode, 0, 4);
  Btn_Per_Bruch = button(fractions, "Btn_Per_Bruch", "&Period -> Fraction", &TForm337::Button1Click);
  g1->addWidget(Btn_Per_Bruch, 0, 5);
  g1->addWidget(new QLabel(QStringLiteral("Decimal number:"), fractions), 1, 0);
  Ed_DezBruch = edit(fractions, "Ed_DezBruch");
  g1->addWidget(Ed_DezBruch, 1, 1, 1, 4);
  BitBtn2 = button(fractions, "BitBtn2", "&Decimal number -> Fraction", &TForm337::Button2Click);
  g1->addWidget(BitBtn2, 1, 5);
  g1->addWidget(new QLabel(QStringLiteral("Result:"), fractions), 2, 0);
  Image1 = new FractionPicture(QStringLiteral("Image1"), fractions);
  g1->addWidget(Image1->InScrollArea(), 2, 1, 1, 5, Qt::AlignLeft);
  Root()->addWidget(fractions);

  auto* continued = new QGroupBox(QStringLiteral("&Number -> Continued fraction"), this);
  continued->setObjectName(QStringLiteral("Groupbox2"));
  auto* g2 = new QGridLayout(continued);
  RadioButton2 = new QRadioButton(QStringLiteral("Fraction"), continued);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Button3Click reads this choice to decide which input counts. Both radio buttons share one
  // parent, so Qt unchecks one when the other is checked.
  RadioButton2->setChecked(true);
  g2->addWidget(RadioButton2, 0, 0, 3, 1);
  auto mask = [this, continued](const char* name) {
    auto* e = new MaskEdit(continued);
    e->setObjectName(QString::fromLatin1(name));
    e->SetEditMask(QStringLiteral("#99999;1; "));
    e->setFixedWidth(80);
    // Without the filter, eventFilter would not see focus, mouse and key events of these fields.
    // Ed_Dezi gets it below for the same reason.
    e->installEventFilter(this);
    return e;
  };
  Ed_Zaehler = mask("Ed_Zaehler");
  g2->addWidget(Ed_Zaehler, 0, 1);
  auto* bar = new QFrame(continued);
  bar->setObjectName(QStringLiteral("Image5"));
  bar->setFrameShape(QFrame::HLine);
  bar->setFixedWidth(80);
  g2->addWidget(bar, 1, 1);
  Ed_Nenner = mask("Ed_Nenner");
  g2->addWidget(Ed_Nenner, 2, 1);
  Ed_Zaehler->setAccessibleName(QStringLiteral("numerator"));
  Ed_Nenner->setAccessibleName(QStringLiteral("denominator"));
  Lbl_Dezi = new QLabel(continued);
  Lbl_Dezi->setObjectName(QStringLiteral("Lbl_Dezi"));
  // Its row keeps the label's height while it is hidden, so showing the value moves nothing.
  QSizePolicy deziPolicy = Lbl_Dezi->sizePolicy();
  deziPolicy.setRetainSizeWhenHidden(true);
  Lbl_Dezi->setSizePolicy(deziPolicy);
  Lbl_Dezi->hide();
  g2->addWidget(Lbl_Dezi, 1, 2, 1, 2);
  RadioButton1 = new QRadioButton(QStringLiteral("Decimal number"), continued);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  g2->addWidget(RadioButton1, 3, 0);
  Ed_Dezi = edit(continued, "Ed_Dezi");
  Ed_Dezi->installEventFilter(this);
  g2->addWidget(Ed_Dezi, 3, 1, 1, 2);
  g2->addWidget(new QLabel(QStringLiteral("Continued fraction:"), continued), 4, 0);
  Edit5 = edit(continued, "Edit5");
  Edit5->setReadOnly(true);
  g2->addWidget(Edit5, 4, 1, 1, 2);
  BitBtn3 = button(continued, "BitBtn3", "&Number -> Continued fraction", &TForm337::Button3Click);
  g2->addWidget(BitBtn3, 4, 3);
  Root()->addWidget(continued);

  auto* back = new QGroupBox(QStringLiteral("&Continued fraction -> Decimal number"), this);
  back->setObjectName(QStringLiteral("Groupbox3"));
  auto* g3 = new QGridLayout(back);
  g3->addWidget(new QLabel(QStringLiteral("Continued fraction:"), back), 0, 0);
  Edit4 = edit(back, "Edit4");
  g3->addWidget(Edit4, 0, 1);
  BitBtn4 = button(back, "BitBtn4", "&Continued fraction -> Decimal number", &TForm337::Button4Click);
  g3->addWidget(BitBtn4, 0, 2);
  g3->addWidget(new QLabel(QStringLiteral("(separate values with semicolons)"), back), 1, 1);
  g3->addWidget(new QLabel(QStringLiteral("Decimal number:"), back), 2, 0);
  Image2 = new FractionPicture(QStringLiteral("Image2"), back);
  g3->addWidget(Image2->InScrollArea(), 2, 1, 1, 2, Qt::AlignLeft);
  Root()->addWidget(back);

  QHBoxLayout* bottom = AddHelpPictureRow();
  Btn_Fertig = AddRowButton(bottom, QStringLiteral("Btn_Fertig"), QStringLiteral("&Close"), [this] { close(); });
}

void TForm337::FormCreate() { AdjustFormLayout(this, 0, 20, 3, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"}); }

// Measured in the bold the pictures write in: a long number measured in the regular font ran into the "=" after it.
int TForm337::TextWidth(const QString& text) const {
  // The pictures draw with their own font made bold, while this uses the window's. The spacing
  // fits only as long as the pictures inherit the window's font.
  QFont bold = font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(text);
}

// Places everything by measured widths from left to right. With w = 50, a whole part 8 wide and a
// numerator and denominator at most 30 wide, "=" stands at 65, the whole part at 80, the fraction
// at 96 with its bar to 131, the second "=" at 141 and the reduced form from 161.
void TForm337::DrawFractionPart(int w, const DecimalFraction& f) {
  Image1->Text(w + 15, 12, QStringLiteral("="));
  const int a = std::max(TextWidth(f.p), TextWidth(f.q));
  const int x0 = w + 30;
  int b = 0;
  // A whole part of zero is not written, and b stays 0 so that the fraction moves up to the equals
  // sign.
  if (f.whole != QLatin1String("0")) {
    Image1->Text(x0, 12, f.whole);
    b = TextWidth(f.whole) + 8;
  }
  Image1->Text(x0 + b, 2, f.p);
  Image1->Text(x0 + b, 22, f.q);
  Image1->Line(x0 + b, 19, x0 + b + a + 5, 19);
  // An unchanged numerator means nothing was cancelled, so the second form would repeat the first.
  // Comparing numerators is enough, since a common factor above 1 changes every numerator except
  // zero.
  if (f.reducedP == f.p) return;
  Image1->Text(x0 + b + a + 15, 12, QStringLiteral("="));
  const int c = std::max(TextWidth(f.reducedP), TextWidth(f.reducedQ));
  const int x1 = x0 + b + a + 35;
  int d = 0;
  if (f.whole != QLatin1String("0")) {
    Image1->Text(x1, 12, f.whole);
    d = TextWidth(f.whole) + 8;
  }
  Image1->Text(x1 + d, 2, f.reducedP);
  Image1->Text(x1 + d, 22, f.reducedQ);
  Image1->Line(x1 + d, 19, x1 + d + c + 5, 19);
}

// The picture is emptied before the conversion, so a refused input leaves it blank. Button2Click
// clears only after its input was accepted and keeps the earlier result behind the message.
void TForm337::Button1Click() {
  Image1->Clear();
  const DecimalFraction f = PeriodToFraction(TypedDecimal(Ed_Vorne), Ed_Periode->text(), DecimalSeparatorChar());
  if (f.message) {
    // Message 231 is shown as information, every other refusal as an error.
    ShowCatalogMessage(f.message, {QString()}, f.message == 231 ? MsgInformation : MsgError);
    return;
  }
  const BusyCursor hourglass;
  // A reduced denominator of zero gives no fraction to draw, and the picture stays blank without a
  // message.
  if (f.reducedQ == QLatin1String("0")) return;
  // The number is shown as the user typed it; only the conversion gets the text with the locale's
  // separator.
  const QString front = Ed_Vorne->text().trimmed(), period = Ed_Periode->text().trimmed();
  const int w1 = TextWidth(front), w2 = TextWidth(period);
  Image1->Line(w1 + 8, 8, w1 + w2 + 8, 8);
  Image1->Text(0, 12, front + period);
  DrawFractionPart(TextWidth(front + period), f);
}

void TForm337::Button2Click() {
  const DecimalFraction f = DecimalToFraction(TypedDecimal(Ed_DezBruch), DecimalSeparatorChar());
  if (f.message) {
    ShowCatalogMessage(f.message, {QString()}, MsgError);
    return;
  }
  const BusyCursor hourglass;
  Image1->Clear();
  const QString text = Ed_DezBruch->text().trimmed();
  Image1->Text(0, 12, text);
  DrawFractionPart(TextWidth(text), f);
}

// Takes its input from the side chosen by the radio buttons. A refused decimal number stays in its
// field to be corrected, whereas a refused fraction has both its fields emptied.
void TForm337::Button3Click() {
  if (RadioButton1->isChecked()) {
    const ContinuedFraction cf = DecimalToContinued(TypedDecimal(Ed_Dezi), DecimalSeparatorChar());
    if (cf.message) {
      Edit5->clear();
      ShowCatalogMessage(cf.message, {QString()}, MsgError);
      return;
    }
    Edit5->setText(cf.quotients);
    return;
  }
  const ContinuedFraction cf = FractionToContinued(Ed_Zaehler->text(), Ed_Nenner->text());
  if (cf.message) {
    Lbl_Dezi->clear();
    Ed_Zaehler->SetText(QString());
    Ed_Nenner->SetText(QString());
    Edit5->clear();
    ShowCatalogMessage(cf.message, {QString()}, MsgError);
    return;
  }
  Lbl_Dezi->setText(QStringLiteral(" = ") + cf.value);
  // The label starts hidden and appears with the first accepted fraction. Later it is only
  // emptied, not hidden again.
  Lbl_Dezi->show();
  Edit5->setText(cf.quotients);
}

void TForm337::Button4Click() {
  Image2->Clear();
  const ContinuedValue v = ContinuedToDecimal(Edit4->text());
  // Empty input has to be tested before the message: it just clears the picture and raises no
  // error.
  if (v.empty) return;
  if (v.message) {
    ShowCatalogMessage(v.message, {QString()}, MsgError);
    return;
  }
  // The distances are those of DrawFractionPart: "=" 15 pixels after the number and the fraction
  // 30 pixels after it.
  const int w = TextWidth(v.decimal);
  Image2->Text(0, 12, v.decimal);
  Image2->Text(w + 15, 12, QStringLiteral("="));
  Image2->Text(w + 30, 2, v.p);
  Image2->Text(w + 30, 22, v.q);
  Image2->Line(w + 30, 19, w + 30 + std::max(TextWidth(v.p), TextWidth(v.q)) + 5, 19);
}

// Empties all inputs and results first, so that nothing from an earlier calculation stands beside
// the example, then fills the fields and calls the same handler as the button.
void TForm337::RunExample(int index) {
  Image1->Clear();
  Image2->Clear();
  for (QLineEdit* e : {Ed_Vorne, Ed_DezBruch, Ed_Periode, Ed_Dezi, Edit5, Edit4}) e->clear();
  Ed_Zaehler->SetText(QString());
  Ed_Nenner->SetText(QString());
  Lbl_Dezi->clear();
  switch (index) {
    case 0:
      Ed_Vorne->setText(WithLocaleSeparator("0,15"));
      // 0,15 followed by the period 557 is (15557 - 15) / 99900 = 15542/99900, reduced 7771/49950.
      Ed_Periode->setText(QStringLiteral("557"));
      Button1Click();
      break;
    case 1:
      Ed_DezBruch->setText(WithLocaleSeparator("2,2415"));
      Button2Click();
      break;
    case 2:
      // The radio button must be set before Button3Click, which chooses its input by it. 557/177
      // has the quotients 3, 6, 1, 4, 5.
      RadioButton2->setChecked(true);
      Ed_Zaehler->SetText(QStringLiteral("557"));
      Ed_Nenner->SetText(QStringLiteral("177"));
      Button3Click();
      break;
    case 3:
      RadioButton1->setChecked(true);
      Ed_Dezi->setText(WithLocaleSeparator("2,2415"));
      Button3Click();
      break;
    case 4:
      // Worked from the end: 4 + 1/5 = 21/5, 3 + 5/21 = 68/21, 2 + 21/68 = 157/68 and 1 + 68/157 =
      // 225/157, about 1.4331.
      Edit4->setText(QStringLiteral("1;2;3;4;5"));
      Button4Click();
      break;
    default:
      // An unknown index still clears the window but leaves the focus where it was.
      return;
  }
  if (Panel1->isVisible() && Panel1->isEnabled()) Panel1->setFocus();
}

// Entering an input field selects the radio button that belongs to it, so Button3Click converts
// what the user touched last.
bool TForm337::eventFilter(QObject* watched, QEvent* event) {
  // The mouse release is needed besides the focus event: the click itself sets the cursor and
  // would undo a selection made on FocusIn, and a click into a field that already has the focus
  // brings no FocusIn.
  const bool entered = event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease;
  if (entered && (watched == Ed_Zaehler || watched == Ed_Nenner)) {
    RadioButton2->setChecked(true);
    SelectAllMaskEdit(watched);
  } else if (entered && watched == Ed_Dezi) {
    RadioButton1->setChecked(true);
  }
  if (watched == Ed_Zaehler && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Ed_Nenner->setFocus(Qt::TabFocusReason);
      // The key is consumed here, so Enter in the numerator only moves on to the denominator and
      // triggers nothing else.
      return true;
    }
  }
  return NumberWindowFrame::eventFilter(watched, event);
}

}  // namespace kv
