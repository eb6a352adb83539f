// The window "Mandelbrot and Julia sets".
#include "tools/quantities/mandelbrot_julia_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "tools/quantities/fractal_picture_view.h"

namespace kv {

QPointer<TForm130> Form130;
quint8 FractalKind = kMandelbrotKind;
int FractalIterations = 100;
double FractalLimit = 4;

namespace {

constexpr int kFractalHelpContext = 8000;

[[maybe_unused]] const bool fractalResetRegistered = RegisterStateReset([] {
  FractalKind = kMandelbrotKind;
  FractalIterations = 100;
  FractalLimit = 4;
});

// The decimal text in the locale's notation ("-0,8" or "-0.8").
QString LocaleText(const char* pointText) { return DecimalToLocale(QString::fromLatin1(pointText)); }

}  // namespace

TForm130::TForm130(QWidget* parent)
    : NumberWindowFrame(kMandelbrotJuliaWindow.ObjectName(), QStringLiteral("Mandelbrot and Julia sets"),
                        QStringLiteral(" Mandelbrot and Julia sets"), kFractalHelpContext, parent) {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  for (int i = 1; i <= 4; ++i)
    AddItem(examples, QStringLiteral("Beispiel%1").arg(i * 10 + 1), QStringLiteral("Example &%1").arg(i),
            [this, i] { RunExample(i); });
  AddPrintMenu({});
  AddHelpAndClose();

  auto* kinds = new QGroupBox(this);
  kinds->setObjectName(QStringLiteral("GroupBox1"));
  auto* kindLayout = new QVBoxLayout(kinds);
  Rb_Mandelbrot = new QRadioButton(QStringLiteral("Mandelbrot sets"), kinds);
  Rb_Mandelbrot->setObjectName(QStringLiteral("Rb_Mandelbrot"));
  Rb_Julia = new QRadioButton(QStringLiteral("Julia sets"), kinds);
  Rb_Julia->setObjectName(QStringLiteral("Rb_Julia"));
  Rb_Mandelbrot->setChecked(true);
  kindLayout->addWidget(Rb_Mandelbrot);
  kindLayout->addWidget(Rb_Julia);
  connect(Rb_Mandelbrot, &QRadioButton::clicked, this, [this] { Rb_MandelbrotClick(); });
  connect(Rb_Julia, &QRadioButton::clicked, this, [this] { Rb_JuliaClick(); });
  Root()->addWidget(kinds);

  auto* fields = new QGroupBox(this);
  fields->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(fields);
  int row = 0;
  const auto field = [this, fields, grid, &row](const char* name, const char* caption, QLabel** label) {
    auto* edit = new MaskEdit(fields);
    edit->setObjectName(QString::fromLatin1(name));
    auto* text = new QLabel(QString::fromUtf8(caption), fields);
    if (label) *label = text;
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
    edit->installEventFilter(this);
    return edit;
  };
  Ed_Iter = field("Ed_Iter", "Iterations:", nullptr);
  Ed_Grenzwert = field("Ed_Grenzwert", "Limit value:", &Lbl_Grenzwert);
  Ed_Grenz_Jul_Unt = field("Ed_Grenz_Jul_Unt", "Start value real:", &Lbl_Jul_Unt);
  Ed_Grenz_Jul_Ob = field("Ed_Grenz_Jul_Ob", "Start value imaginary", &Lbl_Jul_Ob);
  Ed_Aufloes = field("Ed_Aufloes", "Resolution:", nullptr);
  Root()->addWidget(fields);

  auto* colours = new QGroupBox(this);
  colours->setObjectName(QStringLiteral("GroupBox3"));
  auto* colourLayout = new QVBoxLayout(colours);
  Chb_Farbig = new QCheckBox(QStringLiteral("Display black / white"), colours);
  Chb_Farbig->setObjectName(QStringLiteral("Chb_Farbig"));
  Chb_SW = new QCheckBox(QStringLiteral("Central body black"), colours);
  Chb_SW->setObjectName(QStringLiteral("Chb_SW"));
  Chb_SW->setChecked(true);
  colourLayout->addWidget(Chb_Farbig);
  colourLayout->addWidget(Chb_SW);
  connect(Chb_Farbig, &QCheckBox::toggled, this, [this] { Chb_FarbigClick(); });
  Root()->addWidget(colours);

  auto* bottom = new QHBoxLayout;
  Btn_Graph = new QPushButton(QStringLiteral("&Graph"), this);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  Btn_Abbruch = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { close(); });
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image3"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(Btn_Graph);
  bottom->addWidget(Btn_Abbruch);
  bottom->addStretch();
  bottom->addWidget(help);
  Root()->addLayout(bottom);

  SetDecimalEditMasks({Ed_Iter}, QStringLiteral("999;1; "));
  SetDecimalEditMasks({Ed_Grenzwert, Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob}, QStringLiteral("#999,999;1; "));
  SetDecimalEditMasks({Ed_Aufloes}, QStringLiteral("99,999;1; "));
  Ed_Iter->SetText(QStringLiteral("100"));
  Ed_Grenzwert->SetText(QStringLiteral("4"));
  Ed_Grenz_Jul_Unt->SetText(LocaleText("-0.8"));
  Ed_Grenz_Jul_Ob->SetText(LocaleText("1.3"));
  Ed_Aufloes->SetText(QStringLiteral("2"));
  AlignMaskEditTextsOrZero({Ed_Grenzwert, Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Ed_Aufloes});
  Rb_MandelbrotClick();
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
}

void TForm130::Rb_MandelbrotClick() {
  Lbl_Grenzwert->show();
  Ed_Grenzwert->show();
  for (QWidget* w : QList<QWidget*>{Lbl_Jul_Unt, Ed_Grenz_Jul_Unt, Lbl_Jul_Ob, Ed_Grenz_Jul_Ob}) w->hide();
}

void TForm130::Rb_JuliaClick() {
  Lbl_Grenzwert->hide();
  Ed_Grenzwert->hide();
  for (QWidget* w : QList<QWidget*>{Lbl_Jul_Unt, Ed_Grenz_Jul_Unt, Lbl_Jul_Ob, Ed_Grenz_Jul_Ob}) w->show();
}

void TForm130::Chb_FarbigClick() { Chb_SW->setEnabled(!Chb_Farbig->isChecked()); }

std::optional<double> TForm130::Resolution() const { return resolution_; }
std::optional<Extended> TForm130::JuliaStartReal() const { return juliaRe_; }
std::optional<Extended> TForm130::JuliaStartImaginary() const { return juliaIm_; }
bool TForm130::BlackWhite() const { return Chb_Farbig->isChecked(); }
bool TForm130::CentralBodyBlack() const { return Chb_SW->isChecked(); }

void TForm130::Btn_GraphClick() {
  // Every field that the picture needs converts before the drawing window opens.
  const bool julia = Rb_Julia->isChecked();
  QList<MaskEdit*> fields = {Ed_Iter, Ed_Grenzwert, Ed_Aufloes};
  if (julia) fields << Ed_Grenz_Jul_Unt << Ed_Grenz_Jul_Ob;
  QList<double> read;
  for (MaskEdit* field : fields) {
    const std::optional<double> value = ReadFieldNumber(field);
    if (!value) return;
    read << *value;
  }
  resolution_ = read[2];
  if (julia) {
    juliaRe_ = read[3];
    juliaIm_ = read[4];
  }
  FractalKind = julia ? kJuliaKind : kMandelbrotKind;
  FractalIterations = int(std::nearbyint(read[0]));
  FractalLimit = read[1];
  CreateFormOnce(Form131);
  ShowForm(Form131, 1);
}

void TForm130::RunExample(int number) {
  Ed_Iter->SetText(QStringLiteral("100"));
  if (number <= 2) {
    Rb_Mandelbrot->setChecked(true);
    Rb_MandelbrotClick();
    Ed_Grenzwert->SetText(QStringLiteral("4"));
    Ed_Aufloes->SetText(QStringLiteral("4"));
    AlignMaskEditTextsOrZero({Ed_Grenzwert, Ed_Aufloes});
  } else {
    Rb_Julia->setChecked(true);
    Rb_JuliaClick();
    Ed_Grenz_Jul_Unt->SetText(LocaleText(number == 3 ? "-0.1" : "-0.234"));
    Ed_Grenz_Jul_Ob->SetText(LocaleText(number == 3 ? "1" : "1.123"));
    AlignMaskEditTextsOrZero({Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob});
  }
  Chb_Farbig->setChecked(false);
  Chb_SW->setChecked(true);
  Btn_GraphClick();
}

void TForm130::FieldLeft(MaskEdit* field) {
  if (field == Ed_Iter) {
    if (StripBlanks(field->Text()).isEmpty()) field->SetText(QStringLiteral("100"));
    return;
  }
  if (field == Ed_Aufloes) {
    const std::optional<Extended> value = TypedFieldNumber(field);
    if (value && *value == 0) field->SetText(QStringLiteral("2"));
  }
  AlignMaskEditTexts({field});
}

bool TForm130::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<MaskEdit*>(watched);
  if (field && event->type() == QEvent::FocusOut) FieldLeft(field);
  if (field && event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(field);
  if (field && field != Ed_Aufloes && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const MaskEdit* last = Rb_Julia->isChecked() ? Ed_Grenz_Jul_Ob : Ed_Grenzwert;
      if (field == last) Ed_Iter->setFocus();
      else focusNextChild();
      return true;
    }
  }
  return NumberWindowFrame::eventFilter(watched, event);
}

}  // namespace kv
