// The window "Number analysis".
#include "algebra/numbers/number_analysis_window.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "algebra/algebra_window_parts.h"
#include "algebra/numbers/number_analysis.h"
#include "algebra/numbers/number_window_parts.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm81> Form81;

namespace {

const QString kAnalysisMask = QStringLiteral("9999999;1; ");

TopicWindowRow NumberAnalysisRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNumberAnalysisWindow, QStringLiteral("Number analysis"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kNumberAnalysisHelp;
  row.printMode = kNumberAnalysisPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutShift = 0;
  return row;
}

}  // namespace

TForm81::TForm81(QWidget* parent) : TopicWindowFrame(NumberAnalysisRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm81::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(Pan_Oben);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  top->addWidget(PageControl1);

  // Page I: two numbers.
  auto* first = new QWidget(PageControl1);
  first->setObjectName(QStringLiteral("TabSheet1"));
  auto* firstLayout = new QVBoxLayout(first);
  QGroupBox* inputs = NewNamedGroup(first, "Groupbox1", QStringLiteral("Inputs"));
  auto* inputForm = new QHBoxLayout(inputs);
  inputForm->addWidget(new QLabel(QStringLiteral("First number"), inputs));
  Ed_Von = NewWholeNumberField(inputs, "Ed_Von", kAnalysisMask);
  Ed_Von->setAccessibleName(QStringLiteral("First number"));
  inputForm->addWidget(Ed_Von);
  inputForm->addSpacing(20);
  inputForm->addWidget(new QLabel(QStringLiteral("Second number"), inputs));
  Ed_Bis = NewWholeNumberField(inputs, "Ed_Bis", kAnalysisMask);
  Ed_Bis->setAccessibleName(QStringLiteral("Second number"));
  inputForm->addWidget(Ed_Bis);
  inputForm->addStretch(1);
  firstLayout->addWidget(inputs);
  auto* lists = new QHBoxLayout;
  const auto divisorColumn = [&](const char* group, const QString& caption, QListWidget*& list, const char* listName,
                                 QLabel*& count, const char* countName) {
    QGroupBox* box = NewNamedGroup(first, group, caption);
    auto* column = new QVBoxLayout(box);
    list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(listName));
    list->setMinimumHeight(160);
    column->addWidget(list, 1);
    count = NewNamedLabel(box, countName);
    column->addWidget(count);
    lists->addWidget(box, 1);
  };
  divisorColumn("Groupbox2", QStringLiteral("Divisors of the first number"), Lb_Zahl_1, "Lb_Zahl_1", LbL_Teiler1,
                "LbL_Teiler1");
  divisorColumn("Groupbox3", QStringLiteral("Divisors of the second number"), Lb_Zahl_2, "Lb_Zahl_2", LbL_Teiler2,
                "LbL_Teiler2");
  QGroupBox* results = NewNamedGroup(first, "Groupbox4", QStringLiteral("Results"));
  auto* resultGrid = new QGridLayout(results);
  const auto resultRow = [&](int row, const QString& caption, QLabel*& label, const char* name) {
    resultGrid->addWidget(new QLabel(caption, results), row, 0);
    label = NewNamedLabel(results, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultGrid->addWidget(label, row, 1);
  };
  resultRow(0, QStringLiteral("Sum:"), Lbl_Summe, "Lbl_Summe");
  resultRow(1, QStringLiteral("Product:"), Lbl_Produkt, "Lbl_Produkt");
  resultRow(2, QStringLiteral("Quotient:"), Lbl_Quotient, "Lbl_Quotient");
  resultRow(3, QStringLiteral("G.C.D:"), Lbl_ggT, "Lbl_ggT");
  resultRow(4, QStringLiteral("L.C.M:"), Lbl_kGV, "Lbl_kGV");
  resultGrid->setColumnStretch(1, 1);
  resultGrid->setRowStretch(5, 1);
  lists->addWidget(results, 1);
  firstLayout->addLayout(lists, 1);
  PageControl1->addTab(first, QStringLiteral("Number analysis I"));

  // Page II: the prime factors of one number.
  auto* second = new QWidget(PageControl1);
  second->setObjectName(QStringLiteral("TabSheet2"));
  auto* secondLayout = new QVBoxLayout(second);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(new QLabel(QStringLiteral("Number"), second));
  Ed_Zahl = NewWholeNumberField(second, "Ed_Zahl", kAnalysisMask);
  Ed_Zahl->setAccessibleName(QStringLiteral("Number"));
  numberRow->addWidget(Ed_Zahl);
  numberRow->addSpacing(20);
  Rb_1 = new QRadioButton(QStringLiteral("Prime factors"), second);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_1->setChecked(true);
  numberRow->addWidget(Rb_1);
  numberRow->addStretch(1);
  secondLayout->addLayout(numberRow);
  QGroupBox* factors = NewNamedGroup(second, "Groupbox5", QStringLiteral("Factors"));
  auto* factorLayout = new QVBoxLayout(factors);
  Lbl_Faktoren = NewNamedLabel(factors, "Lbl_Faktoren");
  Lbl_Faktoren->setWordWrap(true);
  Lbl_Faktoren->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = Lbl_Faktoren->font();
  bold.setBold(true);
  Lbl_Faktoren->setFont(bold);
  factorLayout->addWidget(Lbl_Faktoren);
  factorLayout->addStretch(1);
  secondLayout->addWidget(factors, 1);
  PageControl1->addTab(second, QStringLiteral("Number analysis II"));
  Root()->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

  setTabOrder(Ed_Von, Ed_Bis);
  NumberFieldRow pair;
  pair.fields = {Ed_Von, Ed_Bis};
  pair.mask = kAnalysisMask;
  pair.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_Bis ? Ed_Von : nullptr; };
  AddNumberFields(std::move(pair));
  NumberFieldRow single;
  single.fields = {Ed_Zahl};
  single.mask = kAnalysisMask;
  AddNumberFields(std::move(single));
  resize(720, 430);
}

void TForm81::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("Example &1"), [this] { Example(1); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Example(2); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3"), [this] { Example(3); });
  printMenu_ = AddPrintMenu();
  AddHelpItem();
}

QList<QLabel*> TForm81::ResultLabels() const {
  return {Lbl_Summe, Lbl_Produkt, Lbl_Quotient, Lbl_ggT, Lbl_kGV, LbL_Teiler1, LbL_Teiler2};
}

void TForm81::StartState() {
  PageControl1->setCurrentIndex(0);
  Rb_1->hide();
  for (QLabel* l : ResultLabels()) l->clear();
  Lbl_Faktoren->hide();
  PageControl1Change();
}

void TForm81::PageControl1Change() {
  const bool firstPage = PageControl1->currentIndex() == 0;
  Rb_1->setVisible(!firstPage);
  printMenu_->menuAction()->setEnabled(firstPage);
}

void TForm81::Btn_BerechnenClick() {
  if (PageControl1->currentIndex() == 0)
    CalculatePair();
  else if (Rb_1->isChecked())
    CalculateFactors();
}

void TForm81::CalculatePair() {
  Lb_Zahl_1->clear();
  Lb_Zahl_2->clear();
  for (QLabel* l : ResultLabels()) l->clear();
  const std::optional<int> n1 = WholeNumberOfField(Ed_Von);
  if (!n1) return;
  const std::optional<int> n2 = WholeNumberOfField(Ed_Bis);
  if (!n2) return;
  // 0 has no greatest common divisor and divides nothing.
  if (*n1 < 1 || *n2 < 1) {
    ShowCatalogMessage(88, {}, MsgError);
    return;
  }
  if (*n2 < *n1) {
    ShowCatalogMessage(113, {}, MsgError);
    return;
  }
  const NumberPairResult r = AnalyseNumberPair(*n1, *n2);
  for (int d : r.divisors1) Lb_Zahl_1->addItem(IntegerText(d));
  for (int d : r.divisors2) Lb_Zahl_2->addItem(IntegerText(d));
  Lbl_Summe->setText(IntegerText(r.sum));
  Lbl_Produkt->setText(IntegerText(r.product));
  // A small quotient keeps its significant digits (7 / 9999991 is 7.00001E-7, not 0.00000070).
  Lbl_Quotient->setText(FixedSignificantText(r.quotient, 8, 10));
  Lbl_ggT->setText(IntegerText(r.gcd));
  Lbl_kGV->setText(IntegerText(r.lcm));
  LbL_Teiler1->setText(QStringLiteral("First number has %1 divisors").arg(Lb_Zahl_1->count()));
  LbL_Teiler2->setText(QStringLiteral("Second number has %1 divisors").arg(Lb_Zahl_2->count()));
  for (QLabel* l : ResultLabels()) l->show();
}

void TForm81::CalculateFactors() {
  Lbl_Faktoren->hide();
  const std::optional<int> n = WholeNumberOfField(Ed_Zahl);
  if (!n) return;
  if (*n < 1) {
    ShowCatalogMessage(88, {}, MsgError);
    return;
  }
  QString factors = FactorText(*n);
  // 1 is no prime: it stands for itself.
  if (*n > 1 && !factors.contains(QLatin1Char('*'))) factors = QStringLiteral("Prime number");
  Lbl_Faktoren->setText(Ed_Zahl->Text().trimmed() + QStringLiteral(" =  ") + factors);
  Lbl_Faktoren->show();
}

void TForm81::Example(int example) {
  PageControl1->setCurrentIndex(example == 3 ? 1 : 0);
  PageControl1Change();
  if (example == 1) {
    Ed_Von->SetText(QStringLiteral("7"));
    Ed_Bis->SetText(QStringLiteral("368"));
  } else if (example == 2) {
    Ed_Von->SetText(QStringLiteral("222"));
    Ed_Bis->SetText(QStringLiteral("1065"));
  } else {
    Ed_Zahl->SetText(QStringLiteral("666"));
  }
  Btn_BerechnenClick();
  Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
