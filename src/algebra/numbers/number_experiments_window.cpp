// The window "Numbers".
#include "algebra/numbers/number_experiments_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "algebra/algebra_window_parts.h"
#include "algebra/numbers/number_experiments.h"
#include "algebra/numbers/number_window_parts.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "frames/number_window_frame.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm237> Form237;

namespace {

const QString kLaboratoryMask = QStringLiteral("9999999;1; ");
std::optional<unsigned> laboratorySeed;

TopicWindowRow NumbersRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNumberExperimentsWindow, QStringLiteral("Numbers"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kNumbersHelp;
  row.printMode = kNumbersPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),   QStringLiteral("Groupbox3"),
                     QStringLiteral("Rg_Auswahl"), QStringLiteral("ImageTosses"), QStringLiteral("Ed_1"),
                     QStringLiteral("Ed_2")};
  row.longCalculation = true;
  return row;
}

const char* const kKindCaptions[8] = {"Heron's formula",   "Pythagorean triple", "Circle number Pi",
                                      "Leibniz formula",  "Random numbers 1",   "Random numbers 2",
                                      "Buffon's needle exp.", "Sequence 3a+1"};

// Where the fields of a kind stand: the upper and the lower field with their captions and texts.
struct KindFields {
  int upper;  // 1: Ed_1, 2: Ed_2, 0: none
  const char* upperCaption;
  const char* upperText;
  int lower;
  const char* lowerCaption;
  const char* lowerText;
};

constexpr KindFields kKindFields[8] = {
    {2, "Radical", "2", 1, "Number", "10"},
    {1, "From", "3", 2, "to", "1000"},
    {1, "Number of digits", "100", 0, "", ""},
    {0, "", "", 0, "", ""},
    {1, "Count", "100", 0, "", ""},
    {1, "Count", "100", 2, "Range", "100"},
    {0, "", "", 0, "", ""},
    {1, "Start value:", "100", 0, "", ""},
};

// "1 000 000" with the separator of thousands that goes with the decimal separator.
QString GroupedCount(int n) {
  QString digits = IntegerText(n);
  const QChar separator = DecimalComma ? QLatin1Char('.') : QLatin1Char(',');
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, separator);
  return digits;
}

}  // namespace

void SetNumberLaboratorySeed(std::optional<unsigned> seed) { laboratorySeed = seed; }

TForm237::TForm237(QWidget* parent) : TopicWindowFrame(NumbersRow(), parent) {
  ReseedFromClock();
  BuildControls();
  BuildMenus();
}

void TForm237::ReseedFromClock() {
  const auto clock = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  random_.seed(laboratorySeed.value_or(clock));
}

void TForm237::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  Rg_Auswahl = NewNamedGroup(Pan_Oben, "Rg_Auswahl", QStringLiteral("Kind"));
  auto* kindColumn = new QVBoxLayout(Rg_Auswahl);
  kinds_ = new QButtonGroup(this);
  for (int i = 0; i < 8; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(kKindCaptions[i]), Rg_Auswahl);
    button->setObjectName(QStringLiteral("Rg_Auswahl_%1").arg(i));
    kinds_->addButton(button, i);
    kindColumn->addWidget(button);
  }
  kinds_->button(0)->setChecked(true);
  kindColumn->addStretch(1);
  top->addWidget(Rg_Auswahl);
  connect(kinds_, &QButtonGroup::idClicked, this, RunGuarded([this] { Rg_AuswahlClick(); }));

  auto* right = new QVBoxLayout;
  Groupbox1 = NewNamedGroup(Pan_Oben, "Groupbox1", QStringLiteral("Values"));
  auto* values = new QGridLayout(Groupbox1);
  Label3 = NewNamedLabel(Groupbox1, "Label3");
  Label9 = NewNamedLabel(Groupbox1, "Label9");
  Ed_1 = NewWholeNumberField(Groupbox1, "Ed_1", kLaboratoryMask);
  Ed_2 = NewWholeNumberField(Groupbox1, "Ed_2", kLaboratoryMask);
  values->addWidget(Label3, 0, 0);
  values->addWidget(Label9, 1, 0);
  values->addWidget(Ed_1, 0, 1);
  values->addWidget(Ed_2, 1, 1);
  values->setColumnStretch(2, 1);
  right->addWidget(Groupbox1);
  Groupbox2 = NewNamedGroup(Pan_Oben, "Groupbox2", QStringLiteral("Results"));
  auto* results = new QVBoxLayout(Groupbox2);
  Label4 = NewNamedLabel(Groupbox2, "Label4");
  results->addWidget(Label4);
  Lb_Werte = new QListWidget(Groupbox2);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  Lb_Werte->setMinimumSize(420, 260);
  delegate_ = new TabStopDelegate(Lb_Werte);
  delegate_->SetTabStops(50);
  Lb_Werte->setItemDelegate(delegate_);
  Lb_Werte->setUniformItemSizes(true);
  results->addWidget(Lb_Werte, 1);
  right->addWidget(Groupbox2, 1);
  buffonPanel_ = new QWidget(Pan_Oben);
  buffonPanel_->setObjectName(QStringLiteral("Groupbox3"));
  BuildBuffonControls(buffonPanel_);
  right->addWidget(buffonPanel_, 1);
  top->addLayout(right, 1);
  Root()->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  ButtonCancel = NewButton(buttons, "ButtonCancel", "&Abort");
  ButtonReset = NewButton(buttons, "ButtonReset", "&Restart");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(ButtonReset, &QPushButton::clicked, this, RunGuarded([this] { ButtonResetClick(); }));
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });

  setTabOrder(Ed_1, Ed_2);
  NumberFieldRow fields;
  fields.fields = {Ed_1, Ed_2};
  fields.mask = kLaboratoryMask;
  fields.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_2 ? Ed_1 : nullptr; };
  AddNumberFields(std::move(fields));
  resize(840, 520);
}

void TForm237::BuildBuffonControls(QWidget* parent) {
  auto* column = new QVBoxLayout(parent);
  column->setContentsMargins(0, 0, 0, 0);
  ImageTosses = NewNamedLabel(parent, "ImageTosses");
  ImageTosses->setFixedSize(field_.Picture().size());
  column->addWidget(ImageTosses);
  auto* counts = new QHBoxLayout;
  LabelTosses = NewNamedLabel(parent, "LabelTosses");
  counts->addWidget(LabelTosses);
  counts->addSpacing(30);
  LabelPIApprox = NewNamedLabel(parent, "LabelPIApprox", QString::fromUtf8("\u03c0 \u2248"));
  LabelPIApproxValue = NewNamedLabel(parent, "LabelPIApproxValue");
  QFont bold = LabelPIApproxValue->font();
  bold.setBold(true);
  LabelPIApprox->setFont(bold);
  LabelPIApproxValue->setFont(bold);
  counts->addWidget(LabelPIApprox);
  counts->addWidget(LabelPIApproxValue);
  counts->addStretch(1);
  column->addLayout(counts);
  auto* settings = new QHBoxLayout;
  Label1 = NewNamedLabel(parent, "Label1", QStringLiteral("Factor:"));
  LabelGroupCount = NewNamedLabel(parent, "LabelGroupCount");
  LabelGroupCount->setMinimumWidth(80);
  LabelGroupCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SpinButtonGroupCountUp = new QToolButton(parent);
  SpinButtonGroupCountUp->setObjectName(QStringLiteral("SpinButtonGroupCountUp"));
  SpinButtonGroupCountUp->setArrowType(Qt::UpArrow);
  SpinButtonGroupCountDown = new QToolButton(parent);
  SpinButtonGroupCountDown->setObjectName(QStringLiteral("SpinButtonGroupCountDown"));
  SpinButtonGroupCountDown->setArrowType(Qt::DownArrow);
  Label2 = NewNamedLabel(parent, "Label2", QStringLiteral("Lines:"));
  SpinEditParallelLines = new QSpinBox(parent);
  SpinEditParallelLines->setObjectName(QStringLiteral("SpinEditParallelLines"));
  SpinEditParallelLines->setRange(4, 50);
  SpinEditParallelLines->setValue(16);
  SpinEditParallelLines->findChild<QLineEdit*>()->setReadOnly(true);
  settings->addWidget(Label1);
  settings->addWidget(LabelGroupCount);
  settings->addWidget(SpinButtonGroupCountUp);
  settings->addWidget(SpinButtonGroupCountDown);
  settings->addSpacing(30);
  settings->addWidget(Label2);
  settings->addWidget(SpinEditParallelLines);
  settings->addStretch(1);
  column->addLayout(settings);
  column->addStretch(1);
  connect(SpinButtonGroupCountUp, &QToolButton::clicked, this, RunGuarded([this] { SpinButtonGroupCountUpClick(); }));
  connect(SpinButtonGroupCountDown, &QToolButton::clicked, this,
          RunGuarded([this] { SpinButtonGroupCountDownClick(); }));
  connect(SpinEditParallelLines, &QSpinBox::valueChanged, this, [this] { SpinEditParallelLinesChange(); });
}

void TForm237::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  const char* const captions[8] = {"Example &Heron's formula",   "Example &Pythagorean triple",
                                   "Example &Circle number Pi",  "Example &Leibniz formula",
                                   "Example &Random numbers 1",  "Example Random numbers 2",
                                   "Example &Buffon's needle experiment", "Example Sequence 3a+1"};
  for (int i = 0; i < 8; ++i)
    AddItem(examples, QStringLiteral("Beispiel%1").arg(i + 1), QString::fromLatin1(captions[i]),
            [this, i] { Beispiel11Click(NumberKind(i)); });
  printMenu_ = AddPrintMenu();
  AddHelpItem();
}

void TForm237::StartState() {
  groupCount_ = 1;
  ShowGroupCount();
  ResetNeedleField();
  Label4->clear();
  Rg_AuswahlClick();
}

void TForm237::showEvent(QShowEvent* e) {
  TopicWindowFrame::showEvent(e);
  if (!e->spontaneous() && !fieldTextsSet_) {
    fieldTextsSet_ = true;
    SetFieldTexts();
    Pan_Oben->setFocus(Qt::OtherFocusReason);
  }
}

void TForm237::SetFieldTexts() {
  Ed_1->SetEditMask(kLaboratoryMask);
  Ed_2->SetEditMask(kLaboratoryMask);
  Ed_1->SetText(QStringLiteral("10"));
  Ed_2->SetText(QStringLiteral("2"));
}

void TForm237::Drucken1Click() {
  if (CalculationRunning() || Kind() == NumberKind::Buffon) return;
  TopicWindowFrame::Drucken1Click();
  // Coming back from the preview gives the fields their start texts, as every activation does.
  SetFieldTexts();
}

NumberKind TForm237::Kind() const { return NumberKind(std::max(0, kinds_->checkedId())); }

void TForm237::SelectKind(NumberKind kind) {
  if (Kind() == kind) return;
  kinds_->button(int(kind))->setChecked(true);
  Rg_AuswahlClick();
}

QStringList TForm237::ResultLines() const {
  QStringList lines;
  for (int i = 0; i < Lb_Werte->count(); ++i) lines << Lb_Werte->item(i)->text();
  return lines;
}

void TForm237::Rg_AuswahlClick() {
  Lb_Werte->clear();
  const NumberKind kind = Kind();
  const KindFields& f = kKindFields[int(kind)];
  auto* grid = static_cast<QGridLayout*>(Groupbox1->layout());
  grid->removeWidget(Ed_1);
  grid->removeWidget(Ed_2);
  MaskEdit* upper = f.upper == 1 ? Ed_1 : f.upper == 2 ? Ed_2 : nullptr;
  MaskEdit* lower = f.lower == 1 ? Ed_1 : f.lower == 2 ? Ed_2 : nullptr;
  for (MaskEdit* e : {Ed_1, Ed_2}) e->setVisible(e == upper || e == lower);
  if (upper) {
    grid->addWidget(upper, 0, 1);
    upper->SetText(QString::fromLatin1(f.upperText));
  }
  if (lower) {
    grid->addWidget(lower, 1, 1);
    lower->SetText(QString::fromLatin1(f.lowerText));
  }
  if (upper == Ed_2 && lower == Ed_1) setTabOrder(Ed_2, Ed_1);
  else setTabOrder(Ed_1, Ed_2);
  Label3->setText(QString::fromLatin1(f.upperCaption));
  Label9->setText(QString::fromLatin1(f.lowerCaption));
  // The captions have no colon: the messages name the fields by them.
  if (upper) upper->setAccessibleName(QString::fromLatin1(f.upperCaption));
  if (lower) lower->setAccessibleName(QString::fromLatin1(f.lowerCaption));
  Label3->setVisible(upper != nullptr);
  Label9->setVisible(lower != nullptr);
  Label4->clear();
  Label4->setVisible(kind == NumberKind::Pythagorean);
  const bool buffon = kind == NumberKind::Buffon;
  if (buffon) {
    groupCount_ = 10;
    ShowGroupCount();
    ResetNeedleField();
  }
  ShowBuffonControls(buffon);
}

void TForm237::ShowBuffonControls(bool buffon) {
  const QSize kept = size();
  printMenu_->menuAction()->setEnabled(!buffon);
  // Hidden first: while both parts were shown the layout would grow the window to hold them together.
  const QList<QWidget*> lists = {Groupbox1, Groupbox2};
  const QList<QWidget*> needles = {buffonPanel_, ButtonReset};
  for (QWidget* w : buffon ? lists : needles) w->hide();
  for (QWidget* w : buffon ? needles : lists) w->show();
  ButtonCancel->hide();
  if (layout()) layout()->activate();
  resize(kept.expandedTo(minimumSizeHint()));
}

void TForm237::Btn_BerechnenClick() {
  if (CalculationRunning()) {
    // A second press during a list calculation empties the list; a toss group goes on.
    if (!tossing_) Lb_Werte->clear();
    return;
  }
  Lb_Werte->clear();
  delegate_->SetTabStops(50);
  if (Kind() == NumberKind::Buffon) {
    ButtonTossClick();
    return;
  }
  Calculate();
}

void TForm237::Calculate() {
  const NumberKind kind = Kind();
  const KindFields& f = kKindFields[int(kind)];
  std::optional<int> v1, v2;
  if (f.upper == 1 || f.lower == 1) {
    v1 = WholeNumberOfField(Ed_1);
    if (!v1) return;
  }
  if (f.upper == 2 || f.lower == 2) {
    v2 = WholeNumberOfField(Ed_2);
    if (!v2) return;
  }
  QPointer<TForm237> self(this);
  switch (kind) {
    case NumberKind::Heron: {
      int k = *v2;
      if (k == 0 || k > 1000) {
        Ed_2->SetText(QStringLiteral("2"));
        k = 2;
      }
      Lb_Werte->addItems(HeronLines(double(*v1), k));
      break;
    }
    case NumberKind::Pythagorean: {
      Lb_Werte->clear();
      delegate_->SetTabStops(70);
      const int from = std::min(*v1, 32767), to = std::min(*v2, 32767);
      if (from > to) {
        Label4->clear();
        break;
      }
      bool stopped = false;
      std::vector<std::array<int, 3>> triples;
      {
        LongCalculation run(*this);
        triples = PythagoreanTriples(from, to, [&run] { return run.Step(); }, &stopped);
      }
      if (!self) return;
      QStringList lines;
      for (const auto& [a, b, c] : triples) lines << QStringLiteral("%1\t%2\t%3").arg(a).arg(b).arg(c);
      Lb_Werte->addItems(lines);
      Label4->setText(QStringLiteral("Count: %1").arg(lines.size()));
      if (stopped) Lb_Werte->addItem(QStringLiteral(" Calculation aborted"));
      break;
    }
    case NumberKind::PiDigits:
    case NumberKind::Leibniz: {
      bool stopped = false;
      QStringList lines;
      {
        LongCalculation run(*this);
        const ExperimentStep step = [&run] { return run.Step(); };
        lines = kind == NumberKind::PiDigits ? PiDigitRows(*v1, step, &stopped) : LeibnizLines(step, &stopped);
      }
      if (!self) return;
      if (kind == NumberKind::Leibniz) delegate_->SetTabStops(70);
      Lb_Werte->clear();
      Lb_Werte->addItems(stopped ? QStringList{QStringLiteral(" Calculation aborted")} : lines);
      break;
    }
    case NumberKind::Random1:
    case NumberKind::Random2: {
      int count = *v1;
      if (count > 32000) {
        Ed_1->SetText(QStringLiteral("32000"));
        count = 32000;
      }
      ReseedFromClock();
      Lb_Werte->addItems(
          RandomLines(kind == NumberKind::Random1 ? 1 : 2, count, kind == NumberKind::Random2 ? *v2 : 0, random_));
      break;
    }
    case NumberKind::Collatz:
      if (*v1 < 1) {
        ShowCatalogMessage(88, {}, MsgError);
        return;
      }
      Lb_Werte->addItems(CollatzLines(*v1));
      break;
    case NumberKind::Buffon: break;
  }
}

void TForm237::Beispiel11Click(NumberKind kind) {
  if (CalculationRunning()) return;
  SelectKind(kind);
  switch (kind) {
    case NumberKind::Heron:
      Ed_1->SetText(QStringLiteral("100"));
      Ed_2->SetText(QStringLiteral("3"));
      break;
    case NumberKind::Pythagorean:
      Ed_1->SetText(QStringLiteral("3"));
      Ed_2->SetText(QStringLiteral("500"));
      break;
    case NumberKind::Leibniz: Ed_1->SetText(QStringLiteral("2000")); break;
    case NumberKind::Buffon:
      SpinEditParallelLines->setValue(16);
      groupCount_ = 1000;
      ShowGroupCount();
      break;
    default: Ed_1->SetText(QStringLiteral("100")); break;
  }
  Btn_BerechnenClick();
}

// ---- Buffon's needle ---------------------------------------------------------------------------------

void TForm237::ResetNeedleField() {
  field_.Reset(SpinEditParallelLines->value());
  ShowField();
  ShowTossCounts();
}

void TForm237::ShowField() { ImageTosses->setPixmap(QPixmap::fromImage(field_.Picture())); }

void TForm237::ShowTossCounts() {
  LabelTosses->setText(field_.CountsText());
  const QString estimate = field_.EstimateText();
  LabelPIApproxValue->setText(estimate);
  LabelPIApprox->setVisible(!estimate.isEmpty());
}

void TForm237::ShowGroupCount() { LabelGroupCount->setText(groupCount_ == 1 ? QStringLiteral("1") : GroupedCount(groupCount_)); }

void TForm237::ButtonTossClick() {
  if (tossing_ || CalculationRunning()) return;
  QPointer<TForm237> self(this);
  tossing_ = true;
  const int n = groupCount_;
  int refresh = n > 1000000 ? n / 500 : n / 100;
  if (refresh == 0) refresh = 100;
  ButtonCancel->setVisible(n > 100);
  const QList<QWidget*> locked = {Btn_Berechnen, ButtonReset, SpinEditParallelLines, SpinButtonGroupCountUp,
                                  SpinButtonGroupCountDown};
  for (QWidget* w : locked) w->setEnabled(false);
  {
    LongCalculation run(*this);
    for (int i = 0; i < n; ++i) {
      field_.Toss(random_, true);
      if (i % refresh != 0) continue;
      ShowField();
      if (tossRefresh_) tossRefresh_();
      if (!run.Step()) break;
    }
  }
  if (!self) return;
  for (QWidget* w : locked) w->setEnabled(true);
  tossing_ = false;
  ButtonCancel->hide();
  ShowField();
  ShowTossCounts();
}

void TForm237::ButtonResetClick() {
  if (tossing_) return;
  ResetNeedleField();
}

void TForm237::ButtonCancelClick() { RequestStop(); }

void TForm237::SpinButtonGroupCountUpClick() {
  if (tossing_) return;
  if (groupCount_ > 100000) {
    ++warningBeeps_;
    QApplication::beep();
    return;
  }
  groupCount_ *= 10;
  ShowGroupCount();
}

void TForm237::SpinButtonGroupCountDownClick() {
  if (tossing_) return;
  if (groupCount_ < 10) {
    ++warningBeeps_;
    QApplication::beep();
    return;
  }
  groupCount_ /= 10;
  ShowGroupCount();
}

void TForm237::SpinEditParallelLinesChange() {
  if (tossing_) return;
  ResetNeedleField();
}

}  // namespace kv
