// The window "Numerical vector addition".
#include "algebra/vectors/vector_addition_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <array>
#include <cmath>
#include <optional>

#include "algebra/algebra_window_parts.h"
#include "algebra/vectors/vector_calculator_window.h"  // kVectorFieldMask
#include "algebra/vectors/vector_products.h"
#include "core/significant_text.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm17> Form17;

namespace {

TopicWindowRow AdditionRow() {
  TopicWindowRow row = NamedTopicWindowRow(kAlgebraVectorAdditionWindow, QStringLiteral("Numerical vector addition"));
  row.statusMoments = kStatusAtActivation;
  row.helpContext = 6000;
  row.printMode = kVectorAdditionPrintMode;
  row.report = ReportKind::Rep_2;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Ed_1"),      QStringLiteral("Ed_2"),      QStringLiteral("Ed_3"),
                     QStringLiteral("Ed_4"),      QStringLiteral("Ed_5"),      QStringLiteral("Ed_6"),
                     QStringLiteral("Ed_7"),      QStringLiteral("Ed_8")};
  return row;
}

// The largest results the fields of a take: seven digits, or six behind the sign.
constexpr double kLargestField = 9999999;
constexpr double kSmallestField = -999999;

QLabel* NewResult(QWidget* parent, const char* name, bool hidden) {
  auto* label = new QLabel(QString::fromLatin1(name), parent);  // the design caption is the name
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (hidden) label->hide();
  return label;
}

}  // namespace

TForm17::TForm17(QWidget* parent) : TopicWindowFrame(AdditionRow(), parent) {
  GuardTypedInputs();
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* columns = new QHBoxLayout(Pan_Oben);
  auto addColumn = [&](const QString& name, const QString& title, const QString& factor,
                       const QList<MaskEdit**>& fields, const QList<int>& numbers) {
    auto* box = new QGroupBox(title, Pan_Oben);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    const QString captions[] = {factor, QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("z:")};
    for (int i = 0; i < 4; ++i) {
      auto* field = new MaskEdit(box);
      field->setObjectName(QStringLiteral("Ed_%1").arg(numbers[i]));
      field->setMinimumWidth(110);
      if (i == 0) field->setAccessibleName(factor);
      *fields[i] = field;
      inputs_ << field;
      grid->addWidget(new QLabel(captions[i], box), i, 0);
      grid->addWidget(field, i, 1);
    }
    columns->addWidget(box);
  };
  addColumn(QStringLiteral("Groupbox1"), QStringLiteral("λ1 · a"), QStringLiteral("λ1"), {&Ed_7, &Ed_1, &Ed_2, &Ed_3},
            {7, 1, 2, 3});
  Cb_Addi = new QComboBox(Pan_Oben);
  Cb_Addi->setObjectName(QStringLiteral("Cb_Addi"));
  Cb_Addi->addItems({QStringLiteral("+"), QStringLiteral("-")});
  columns->addWidget(Cb_Addi);
  // The operator box stands between the columns, so it comes between them in tab order too.
  addColumn(QStringLiteral("Groupbox2"), QStringLiteral("λ2 · b"), QStringLiteral("λ2"), {&Ed_8, &Ed_4, &Ed_5, &Ed_6},
            {8, 4, 5, 6});
  setTabOrder(Ed_3, Cb_Addi);
  setTabOrder(Cb_Addi, Ed_8);

  // A group of three results, each beside its caption.
  const auto resultGroup = [](QWidget* parent, const QString& title, const char* name,
                              const std::array<QString, 3>& captions, const std::array<const char*, 3>& names,
                              const std::array<QLabel**, 3>& results, bool hidden) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < 3; ++i) *results[size_t(i)] = NewResult(box, names[size_t(i)], hidden);
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(new QLabel(captions[size_t(i)], box), i, 0);
      grid->addWidget(*results[size_t(i)], i, 1);
    }
    return grid;
  };
  QGridLayout* grid = resultGroup(Pan_Oben, QStringLiteral("c"), "Groupbox3",
                                  {QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("z:")},
                                  {"Lbl_X", "Lbl_Y", "Lbl_Z"}, {&Lbl_X, &Lbl_Y, &Lbl_Z}, false);
  grid->setColumnMinimumWidth(1, 120);
  columns->addWidget(grid->parentWidget());
  Root()->addWidget(Pan_Oben);

  QGridLayout* lengthGrid =
      resultGroup(this, QStringLiteral("Lengths"), "Groupbox4",
                  {QStringLiteral("| a | ="), QStringLiteral("| b | ="), QStringLiteral("| c | =")},
                  {"Lbl_Betrag1", "Lbl_Betrag2", "Lbl_BetragGes"}, {&Lbl_Betrag1, &Lbl_Betrag2, &Lbl_BetragGes}, true);
  lengthGrid->setColumnStretch(1, 1);
  Root()->addWidget(lengthGrid->parentWidget());

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Ergebnis = NewButton(buttons, "Btn_Ergebnis", "&Use result");
  Btn_Alles_Loesch = NewButton(buttons, "Btn_Alles_Loesch", "&Delete all");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Ergebnis, &QPushButton::clicked, this, [this] { Btn_ErgebnisClick(); });
  connect(Btn_Alles_Loesch, &QPushButton::clicked, this, [this] { Btn_Alles_LoeschClick(); });
  connect(Cb_Addi, &QComboBox::currentIndexChanged, this, [this] { Cb_AddiChange(); });
  connect(Cb_Addi, &QComboBox::activated, this, [this] { Cb_AddiClick(); });

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow fields;
  fields.fields = inputs_;
  fields.mask = QString::fromLatin1(kVectorFieldMask);
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  fields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_6 ? Ed_7 : nullptr; };
  AddNumberFields(std::move(fields));
}

TForm17::~TForm17() = default;

void TForm17::StartState() {
  Ed_7->SetText(QStringLiteral("1"));
  Ed_8->SetText(QStringLiteral("1"));
  // The coordinates start blank and show 0 from the first showing on.
  AlignMaskEditTextsOrZero(inputs_);
  ClearNamedControls(this, {Lbl_X, Lbl_Y, Lbl_Z});
  // Nothing to carry over before the first calculation.
  Btn_Ergebnis->setEnabled(false);
}

bool TForm17::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  if (event->type() == QEvent::WindowActivate) {
    // The operator starts at "+" when the window opens; a later activation (a message box or the
    // print preview closing) keeps what the shown result was calculated with.
    if (!activatedOnce_) {
      const QSignalBlocker quiet(Cb_Addi);
      Cb_Addi->setCurrentIndex(0);
      activatedOnce_ = true;
    }
    AlignMaskEditTexts(inputs_);
  }
  return handled;
}

void TForm17::Btn_BerechnenClick() {
  AlignMaskEditTexts(inputs_);
  const QString op = Cb_Addi->currentText().trimmed();
  double values[8] = {};
  MaskEdit* order[8] = {Ed_7, Ed_8, Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
  for (int i = 0; i < 8; ++i) {
    const std::optional<double> value = ReadFieldNumber(order[i]);
    if (!value) return;
    values[i] = *value;
  }
  const Vector3 a = {values[2], values[3], values[4]};
  const Vector3 b = {values[5], values[6], values[7]};
  const ExactVector3 c = LinearCombination(values[0], a, op, values[1], b);
  SetControlsVisible(true, {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes});
  Lbl_X->setText(ShortText(c[0], 15));
  Lbl_Y->setText(ShortText(c[1], 15));
  Lbl_Z->setText(ShortText(c[2], 15));
  Btn_Ergebnis->setEnabled(true);
  Lbl_Betrag1->setText(FixedSignificantText(Length(a), 3, 10));
  Lbl_Betrag2->setText(FixedSignificantText(Length(b), 3, 10));
  Lbl_BetragGes->setText(FixedSignificantText(Length(c), 3, 10));
}

void TForm17::Btn_ErgebnisClick() {
  QLabel* results[] = {Lbl_X, Lbl_Y, Lbl_Z};
  double rounded[3] = {};
  for (int i = 0; i < 3; ++i) {
    const QString text = results[i]->text().trimmed();
    const std::optional<double> value = NumberFromText(text);
    if (!value) {
      ShowInvalidNumberMessage(text);
      return;
    }
    // The fields of a hold three decimals: the range is tested on what they would hold.
    rounded[i] = std::round(*value * 1000.0) / 1000.0;
  }
  for (double v : rounded)
    if (v > kLargestField) {
      ShowCatalogMessage(46, {QString(), QStringLiteral("too high")}, MsgError);
      return;
    }
  for (double v : rounded)
    if (v < kSmallestField) {
      ShowCatalogMessage(46, {QString(), QStringLiteral("too low")}, MsgError);
      return;
    }
  MaskEdit* a[] = {Ed_1, Ed_2, Ed_3};
  for (int i = 0; i < 3; ++i) SetMaskedNumber(a[i], rounded[i]);
  AlignMaskEditTexts({Ed_1, Ed_2, Ed_3});
  Btn_Ergebnis->setEnabled(false);
  for (QLabel* label : results) label->clear();
}

void TForm17::Cb_AddiChange() {
  Lbl_X->clear();
  Lbl_Y->clear();
  Lbl_Z->clear();
  Btn_Ergebnis->setEnabled(false);
}

void TForm17::Cb_AddiClick() { Btn_Berechnen->setFocus(Qt::OtherFocusReason); }

void TForm17::Btn_Alles_LoeschClick() {
  for (QLabel* label : {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes}) {
    label->hide();
    label->clear();
  }
  SetDecimalEditMasks(inputs_, QString::fromLatin1(kVectorFieldMask));
  Ed_7->SetText(QStringLiteral("1"));
  Ed_8->SetText(QStringLiteral("1"));
  for (MaskEdit* field : {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6}) field->SetText(QStringLiteral("0"));
  AlignMaskEditTexts(inputs_);
  for (QLabel* label : {Lbl_X, Lbl_Y, Lbl_Z}) label->setText(QStringLiteral("0"));
  Btn_Ergebnis->setEnabled(false);
}

void TForm17::RunExample(int index) {
  SetDecimalEditMasks(inputs_, QString::fromLatin1(kVectorFieldMask));
  const QStringList values = index == 0 ? QStringList{"-1", "2", "2", "-1", "3", "-3"}
                                        : QStringList{"5", "-1", "6", "3", "2", "-6"};
  MaskEdit* fields[] = {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
  for (int i = 0; i < 6; ++i) fields[i]->SetText(values[i]);
  if (index == 1) {
    Ed_7->SetText(QStringLiteral("5"));
    Ed_8->SetText(QStringLiteral("1"));
  }
  AlignMaskEditTexts(inputs_);
  Btn_BerechnenClick();
  if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

VectorSheetFields TForm17::SheetFields() const {
  VectorSheetFields sheet;
  for (MaskEdit* field : inputs_) sheet.fields.insert(field->objectName(), field->Text().trimmed());
  for (const QLabel* label : {Lbl_X, Lbl_Y, Lbl_Z, Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes})
    sheet.results.insert(label->objectName(), label->text());
  sheet.op = Cb_Addi->currentText().trimmed();
  return sheet;
}

}  // namespace kv
