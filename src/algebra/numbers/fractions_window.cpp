// The window "Calculation with fractions".
#include "algebra/numbers/fractions_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "algebra/algebra_window_parts.h"
#include "algebra/numbers/number_window_parts.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm78> Form78;

namespace {

const QString kFractionMask = QStringLiteral("#99999;1; ");
const QString kFractionBar = QStringLiteral("-------");

TopicWindowRow FractionsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kFractionsWindow, QStringLiteral("Calculation with fractions"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kFractionsHelp;
  row.printMode = kFractionsPrintMode;
  row.report = ReportKind::Rep_2;
  row.layoutNames = {QStringLiteral("Groupbox1"),   QStringLiteral("Groupbox2"),   QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),   QStringLiteral("Ed_Zaehl_Li"), QStringLiteral("Ed_Zaehl_Re"),
                     QStringLiteral("Ed_Nenn_Li"),  QStringLiteral("Ed_Nenn_Re")};
  return row;
}

QLabel* FractionBar(QWidget* parent) {
  auto* bar = new QLabel(kFractionBar, parent);
  bar->setAlignment(Qt::AlignCenter);
  return bar;
}

}  // namespace

TForm78::TForm78(QWidget* parent) : TopicWindowFrame(FractionsRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm78::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  const auto fraction = [&](const char* group, const QString& caption, MaskEdit*& numerator, const char* nName,
                            MaskEdit*& denominator, const char* dName) {
    QGroupBox* box = NewNamedGroup(Pan_Oben, group, caption);
    auto* column = new QVBoxLayout(box);
    numerator = NewWholeNumberField(box, nName, kFractionMask, 80);
    denominator = NewWholeNumberField(box, dName, kFractionMask, 80);
    // The fields stand above and below a bar, without a label: the messages name them by these.
    numerator->setAccessibleName(QStringLiteral("Numerator of the ") + caption.toLower());
    denominator->setAccessibleName(QStringLiteral("Denominator of the ") + caption.toLower());
    column->addWidget(numerator, 0, Qt::AlignHCenter);
    column->addWidget(FractionBar(box));
    column->addWidget(denominator, 0, Qt::AlignHCenter);
    column->addStretch(1);
    top->addWidget(box);
  };
  fraction("Groupbox1", QStringLiteral("First fraction"), Ed_Zaehl_Li, "Ed_Zaehl_Li", Ed_Nenn_Li, "Ed_Nenn_Li");
  Lbl_Op = NewNamedLabel(Pan_Oben, "Lbl_Op");
  QFont big = Lbl_Op->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 6);
  Lbl_Op->setFont(big);
  Lbl_Op->setMinimumWidth(24);
  Lbl_Op->setAlignment(Qt::AlignCenter);
  top->addWidget(Lbl_Op);
  fraction("Groupbox2", QStringLiteral("Second fraction"), Ed_Zaehl_Re, "Ed_Zaehl_Re", Ed_Nenn_Re, "Ed_Nenn_Re");

  QGroupBox* unshortened = NewNamedGroup(Pan_Oben, "Groupbox3", QStringLiteral("Result"));
  auto* unColumn = new QVBoxLayout(unshortened);
  Lbl_Erg_Zaehler_un = NewNamedLabel(unshortened, "Lbl_Erg_Zaehler_un");
  Lbl_Erg_Nenner_un = NewNamedLabel(unshortened, "Lbl_Erg_Nenner_un");
  unColumn->addWidget(Lbl_Erg_Zaehler_un, 0, Qt::AlignHCenter);
  unColumn->addWidget(FractionBar(unshortened));
  unColumn->addWidget(Lbl_Erg_Nenner_un, 0, Qt::AlignHCenter);
  unColumn->addStretch(1);
  top->addWidget(unshortened);

  QGroupBox* shortened = NewNamedGroup(Pan_Oben, "Groupbox4", QStringLiteral("Shortened result"));
  auto* shortGrid = new QGridLayout(shortened);
  Lbl_Erg_Zaehler = NewNamedLabel(shortened, "Lbl_Erg_Zaehler");
  Lbl_Erg_Nenner = NewNamedLabel(shortened, "Lbl_Erg_Nenner");
  Lbl_Gleich = NewNamedLabel(shortened, "Lbl_Gleich", QStringLiteral("="));
  Lbl_Erg_Num = NewNamedLabel(shortened, "Lbl_Erg_Num");
  shortGrid->addWidget(Lbl_Erg_Zaehler, 0, 0, Qt::AlignHCenter);
  shortGrid->addWidget(FractionBar(shortened), 1, 0);
  shortGrid->addWidget(Lbl_Erg_Nenner, 2, 0, Qt::AlignHCenter);
  shortGrid->addWidget(Lbl_Gleich, 1, 1);
  shortGrid->addWidget(Lbl_Erg_Num, 1, 2);
  shortGrid->setRowStretch(3, 1);
  shortGrid->setColumnStretch(3, 1);
  top->addWidget(shortened, 1);
  for (QLabel* l : ResultLabels()) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  Root()->addWidget(Pan_Oben);

  auto* operations = new QHBoxLayout;
  Btn_Addi = NewButton(operations, "Btn_Addi", "+");
  Btn_Sub = NewButton(operations, "Btn_Sub", "-");
  bsSkinSpeedButton3 = NewButton(operations, "bsSkinSpeedButton3", "*");
  Btn_Divi = NewButton(operations, "Btn_Divi", "/");
  operations->addStretch(1);
  Root()->addLayout(operations);
  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete all");
  Btn_Uebernehmen = NewButton(buttons, "Btn_Uebernehmen", "&Use result");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Addi, &QPushButton::clicked, this, [this] { Btn_AddiClick(); });
  connect(Btn_Sub, &QPushButton::clicked, this, [this] { Btn_SubClick(); });
  connect(bsSkinSpeedButton3, &QPushButton::clicked, this, [this] { Btn_MultiClick(); });
  connect(Btn_Divi, &QPushButton::clicked, this, [this] { Btn_DiviClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });

  setTabOrder(Ed_Zaehl_Li, Ed_Nenn_Li);
  setTabOrder(Ed_Nenn_Li, Ed_Zaehl_Re);
  setTabOrder(Ed_Zaehl_Re, Ed_Nenn_Re);
  NumberFieldRow fields;
  fields.fields = {Ed_Zaehl_Li, Ed_Nenn_Li, Ed_Zaehl_Re, Ed_Nenn_Re};
  fields.mask = kFractionMask;
  fields.next = [this](MaskEdit* f) -> QWidget* {
    if (f == Ed_Zaehl_Li) return Ed_Nenn_Li;
    if (f == Ed_Nenn_Li) return Ed_Zaehl_Re;
    if (f == Ed_Zaehl_Re) return Ed_Nenn_Re;
    return Ed_Zaehl_Li;
  };
  AddNumberFields(std::move(fields));
  resize(760, 240);
}

void TForm78::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("BeispielAddition1"), QStringLiteral("Example &Addition"),
          [this] { Example(FractionOp::Add); });
  AddItem(examples, QStringLiteral("BeispielSubtraktion1"), QStringLiteral("Example &Subtraction"),
          [this] { Example(FractionOp::Subtract); });
  AddItem(examples, QStringLiteral("BeispielMultiplikation1"), QStringLiteral("Example &Multiplication"),
          [this] { Example(FractionOp::Multiply); });
  AddItem(examples, QStringLiteral("BeispielDivision1"), QStringLiteral("Example &Division"),
          [this] { Example(FractionOp::Divide); });
  AddPrintMenu();
  AddHelpItem();
}

QList<QLabel*> TForm78::ResultLabels() const {
  return {Lbl_Erg_Zaehler_un, Lbl_Erg_Nenner_un, Lbl_Erg_Zaehler, Lbl_Gleich, Lbl_Erg_Nenner, Lbl_Erg_Num};
}

void TForm78::StartState() {
  for (QLabel* l : ResultLabels()) l->hide();
  Lbl_Op->hide();
}

bool TForm78::ResultShown() const { return computed_ && Lbl_Erg_Zaehler->isVisibleTo(this); }

void TForm78::Operate(FractionOp op) {
  const QList<MaskEdit*> fields = {Ed_Zaehl_Li, Ed_Nenn_Li, Ed_Zaehl_Re, Ed_Nenn_Re};
  for (MaskEdit* f : fields)
    if (f->RefusedTyping().isEmpty() && NumberFieldBlank(f)) {
      ShowInvalidNumberMessage(f);
      return;
    }
  std::int64_t values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> v = WholeNumberOfField(fields[i]);
    if (!v) return;
    values[i] = *v;
  }
  const FractionResult r = FractionOperation(values[0], values[1], op, values[2], values[3]);
  if (r.message == 157) {
    ShowCatalogMessage(157, {}, MsgInformation);
    return;
  }
  if (r.message == 109) {
    ShowCatalogMessage(109, {}, MsgError);
    return;
  }
  Lbl_Op->setText(QString::fromLatin1(FractionOperatorSign(op)));
  Lbl_Op->show();
  lastOperation_ = op;
  if (r.message == 101) {
    computed_ = false;
    for (QLabel* l : ResultLabels()) l->hide();
    ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  computed_ = true;
  Lbl_Erg_Zaehler->setText(IntegerText(r.shortNumerator));
  Lbl_Erg_Nenner->setText(IntegerText(r.shortDenominator));
  // Eight significant digits and no zeros padded beyond them (33333.333, not 33333.333000).
  Lbl_Erg_Num->setText(SignificantTextOr(UnpaddedFixedText(r.value, 6, 8), r.value, 6));
  Lbl_Erg_Zaehler_un->setText(IntegerText(r.numerator));
  Lbl_Erg_Nenner_un->setText(IntegerText(r.denominator));
  for (QLabel* l : ResultLabels()) l->show();
  Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TForm78::Btn_UebernehmenClick() {
  if (!computed_ || Lbl_Erg_Zaehler->text().isEmpty()) return;
  const long long n = Lbl_Erg_Zaehler->text().toLongLong(), d = Lbl_Erg_Nenner->text().toLongLong();
  if (n > 9999 || n < -999 || d > 9999 || d < -999) {
    ShowCatalogMessage(110, {}, MsgInformation);
    return;
  }
  for (QLabel* l : ResultLabels()) l->hide();
  computed_ = false;
  Ed_Zaehl_Li->SetText(Lbl_Erg_Zaehler->text());
  Ed_Nenn_Li->SetText(Lbl_Erg_Nenner->text());
  Ed_Zaehl_Re->SetText(QString());
  Ed_Nenn_Re->SetText(QString());
}

void TForm78::Btn_LoeschenClick() {
  for (MaskEdit* f : {Ed_Zaehl_Li, Ed_Nenn_Li, Ed_Zaehl_Re, Ed_Nenn_Re}) f->SetText(QString());
  for (QLabel* l : {Lbl_Erg_Zaehler, Lbl_Erg_Nenner, Lbl_Erg_Num, Lbl_Op, Lbl_Erg_Zaehler_un, Lbl_Erg_Nenner_un})
    l->clear();
  computed_ = false;
}

void TForm78::Example(FractionOp op) {
  Btn_LoeschenClick();
  Ed_Zaehl_Li->SetText(QStringLiteral("5"));
  Ed_Nenn_Li->SetText(QStringLiteral("14"));
  Ed_Zaehl_Re->SetText(QStringLiteral("12"));
  Ed_Nenn_Re->SetText(QStringLiteral("9"));
  Operate(op);
  Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
