// The window "Differential equations second order".
#include "algebra/differential/second_order_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "algebra/differential/de_row_list.h"
#include "algebra/differential/de_solvers.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/formulae_window.h"
#include "algebra/differential/solution_tables.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/topic_window_frame.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/function_building_windows.h"

namespace kv {

QPointer<TForm132> Form132;

namespace {

const QString kRangeMask = QStringLiteral("#99999,999;1; ");
const QString kCountMask = QStringLiteral("9999;1; ");
const QString kAborted = QStringLiteral("Calculation aborted");
const QString kEquationName = QStringLiteral("differential equation y\u00B4\u00B4");

TopicWindowRow SecondOrderWindowRow() {
  TopicWindowRow row;
  row.windowClass = kSecondOrderWindow.ClassName();
  row.objectName = kSecondOrderWindow.ObjectName();
  row.caption = QStringLiteral("Differential equations second order");
  row.statusText = QStringLiteral(" Differential equations second order");
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kSecondOrderDESection;
  row.helpContext = kSecondOrderDEHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Formel1"),
                     QStringLiteral("Ed_Start1"),  QStringLiteral("Ed_Von_Anz"), QStringLiteral("Ed_Bis_Anz"),
                     QStringLiteral("Ed_Anz"),     QStringLiteral("Lb_Ausgabe"), QStringLiteral("Ed_Start2")};
  row.swatches = {QStringLiteral("Image1")};
  row.printMode = kSecondOrderPrintMode;
  row.longCalculation = true;
  return row;
}

struct SecondOrderExample {
  const char* formula;
  const char* start;
  const char* slope;
  const char* from;
  const char* to;
  const char* steps;
};
const SecondOrderExample kExamples[2] = {{" 0.2*Y1-SIN(Y/2)", "1", "2", "1", "10", "20"},
                                         {"Y1*COS(Y-Y1)", "1", "3", "1", "2", "20"}};

QGroupBox* NewBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

MaskEdit* NewField(QWidget* parent, const char* name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

}  // namespace

TForm132::TForm132(QWidget* parent) : TopicWindowFrame(SecondOrderWindowRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm132::~TForm132() {
  SecondOrderXTexts.clear();
  SecondOrderYTexts.clear();
  SecondOrderDYTexts.clear();
}

void TForm132::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_Oben);

  QGroupBox* equation = NewBox(Pan_Oben, "Groupbox1", "Differential equation of form y'' = f(x;y;y')");
  auto* equationColumn = new QVBoxLayout(equation);
  auto* equationRow = new QHBoxLayout;
  equationColumn->addLayout(equationRow);
  equationColumn->addWidget(new QLabel(QStringLiteral("Designations:   X = x    Y = y    Y1 = y'"), equation));
  equationRow->addWidget(new QLabel(QStringLiteral("y'' ="), equation));
  Ed_Formel1 = NewFormulaEdit(equation, QStringLiteral("Ed_Formel1"));
  equationRow->addWidget(Ed_Formel1, 1);
  top->addWidget(equation, 0, 0, 1, 2);

  QGroupBox* start = NewBox(Pan_Oben, "Groupbox2", "Initial values");
  auto* startGrid = new QGridLayout(start);
  startGrid->addWidget(new QLabel(QStringLiteral("y(x) = y ="), start), 0, 0);
  Ed_Start1 = NewField(start, "Ed_Start1");
  startGrid->addWidget(Ed_Start1, 0, 1);
  startGrid->addWidget(new QLabel(QStringLiteral("y'(x) = y1 ="), start), 1, 0);
  Ed_Start2 = NewField(start, "Ed_Start2");
  startGrid->addWidget(Ed_Start2, 1, 1);
  top->addWidget(start, 1, 0);

  QGroupBox* options = NewBox(Pan_Oben, "Groupbox3", "Options");
  auto* optionGrid = new QGridLayout(options);
  Ed_Von_Anz = NewField(options, "Ed_Von_Anz");
  Ed_Bis_Anz = NewField(options, "Ed_Bis_Anz");
  Ed_Anz = NewField(options, "Ed_Anz");
  optionGrid->addWidget(new QLabel(QStringLiteral("Range from x ="), options), 0, 0);
  optionGrid->addWidget(Ed_Von_Anz, 0, 1);
  optionGrid->addWidget(new QLabel(QStringLiteral("to x ="), options), 0, 2);
  optionGrid->addWidget(Ed_Bis_Anz, 0, 3);
  optionGrid->addWidget(new QLabel(QStringLiteral("Number steps:"), options), 1, 0);
  optionGrid->addWidget(Ed_Anz, 1, 1);
  top->addWidget(options, 1, 1);
  Root()->addWidget(Pan_Oben);

  auto* lower = new QHBoxLayout;
  QGroupBox* results = NewBox(this, "Groupbox4", "Results");
  auto* resultColumn = new QVBoxLayout(results);
  Lb_Ausgabe = new QListWidget(results);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setUniformItemSizes(true);
  SetListTabWidth(Lb_Ausgabe, 100);
  // Room for every column.
  Lb_Ausgabe->setMinimumWidth(ListColumnX(Lb_Ausgabe, 3) + 2 * Lb_Ausgabe->frameWidth() + 20);
  const QStringList heads = {QStringLiteral("Position X"), QStringLiteral("Y"), QStringLiteral("Y1")};
  resultColumn->addWidget(new ListColumnHeadings(Lb_Ausgabe, heads, results));
  resultColumn->addWidget(Lb_Ausgabe);
  lower->addWidget(results, 1);

  QGroupBox* display = NewBox(this, "Groupbox5", "Display");
  auto* displayColumn = new QVBoxLayout(display);
  Chb_Bereich = new QCheckBox(QStringLiteral("Mark range"), display);
  Chb_Bereich->setObjectName(QStringLiteral("Chb_Bereich"));
  displayColumn->addWidget(Chb_Bereich);
  auto* sample = new QHBoxLayout;
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(60, 12);
  sample->addWidget(Image1);
  sample->addWidget(new QLabel(QStringLiteral("Solution curve"), display));
  displayColumn->addLayout(sample);
  displayColumn->addStretch(1);
  lower->addWidget(display);
  Root()->addLayout(lower, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Graph, &QPushButton::clicked, this, RunGuarded([this] { Btn_GraphClick(); }));
  connect(Btn_Berechnen, &QPushButton::clicked, this, RunGuarded([this] { Btn_BerechnenClick(); }));
  connect(Ed_Formel1, &QLineEdit::returnPressed, this, [this] { Ed_Start1->setFocus(); });

  NumberFieldRow fields;
  fields.fields = {Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz};
  fields.mask = kRangeMask;
  AddNumberFields(fields);
  NumberFieldRow count;
  count.fields = {Ed_Anz};
  count.mask = kCountMask;
  count.leave = [](MaskEdit* field) {
    const QString text = StripBlanks(field->Text());
    if (text.isEmpty() || text.toInt() == 0) field->SetText(QStringLiteral("10"));
  };
  count.next = [this](MaskEdit*) -> QWidget* { return Ed_Formel1; };
  AddNumberFields(count);
}

void TForm132::BuildMenus() {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formulae"));
  AddItem(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"),
          RunGuarded([] { ShowSavedEquationList(SavedEquationKind::Differential); }));
  AddItem(formula, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          RunGuarded([this] { Formelspeichern1Click(); }));
  Ed_Formel1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  popup->addAction(Item(QStringLiteral("Formelspeichern1")));
  popup->addAction(Item(QStringLiteral("Formelholen1")));
  connect(Ed_Formel1, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup->popup(Ed_Formel1->mapToGlobal(at)); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiel1numerisch1"), QStringLiteral("Example &1 numerically"),
          RunGuarded([this] { NumericExample(1); }));
  AddItem(examples, QStringLiteral("Beispiel2numerisch1"), QStringLiteral("Example &2 numerically"),
          RunGuarded([this] { NumericExample(2); }));
  examples->addSeparator();
  for (int n = 1; n <= 2; ++n) {
    const QString name = QStringLiteral("Beispiel%1graphisch1").arg(n);
    AddItem(examples, name, QStringLiteral("Example &%1 graphically").arg(n),
            RunGuarded([this, n, name] { GraphicalExample(n, Item(name)); }));
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  AddCloseItem();
}

void TForm132::StartState() {
  Ed_Anz->SetText(QStringLiteral("11"));
  Ed_Start1->SetText(QStringLiteral("0"));
  Ed_Start2->SetText(QStringLiteral("0"));
  Ed_Von_Anz->SetText(QStringLiteral("0"));
  Ed_Bis_Anz->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz});
  Pan_Oben->setFocus();
}

bool TForm132::FormulaChecked(bool forSave) {
  Q_UNUSED(forSave);
  QString check = Ed_Formel1->text().trimmed();
  check.replace(QLatin1String("Y1"), QLatin1String("X"));
  const bool ok = !StripBlanks(check).isEmpty() && FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, check);
  if (ok) return true;
  ShowCatalogMessage(74, {kEquationName, QString()}, MsgError);
  return false;
}

bool TForm132::Btn_BerechnenClick() {
  if (CalculationRunning()) return false;
  // A count left empty or 0 in a field that still has the focus is set as leaving it would.
  LeaveFocusedField();
  if (!FormulaChecked(false)) {
    calculationOk_ = false;
    return false;
  }
  const Extended a = NumberFromText(StripBlanks(Ed_Von_Anz->Text())).value_or(0);
  const Extended b = NumberFromText(StripBlanks(Ed_Bis_Anz->Text())).value_or(0);
  if (b < a) {
    ShowCatalogMessage(126, {}, MsgError);
    calculationOk_ = false;
    return false;
  }
  const Extended y0 = NumberFromText(StripBlanks(Ed_Start1->Text())).value_or(0);
  const Extended dy0 = NumberFromText(StripBlanks(Ed_Start2->Text())).value_or(0);
  int n = StripBlanks(Ed_Anz->Text()).toInt();
  if (n <= 0) {
    n = 10;
    Ed_Anz->SetText(QStringLiteral("10"));
  }
  if (RefuseByCount(n, CountLimit::AtMost, kMaxDEPoints)) {
    calculationOk_ = false;
    return false;
  }
  const bool derivative = PrepareDEFormula(Ed_Formel1->text()).contains(QLatin1Char('U'));
  LongCalculation calculation(*this);
  SecondOrderXTexts.clear();
  SecondOrderYTexts.clear();
  SecondOrderDYTexts.clear();
  RadianMode = 1;
  Lb_Ausgabe->clear();
  DERowList rows(Lb_Ausgabe);
  const DEResult result = SolveSecondOrder(
      Ed_Formel1->text(), a, b, n, y0, dy0, [&](Extended x, std::span<const Extended> z) {
        if (!calculation.Step()) return false;
        rows.Add(DERowTexts::SecondOrderRow(x, z[0], z[1], derivative));
        SecondOrderXTexts.append(ShortText(x));
        SecondOrderYTexts.append(ShortText(z[0]));
        SecondOrderDYTexts.append(ShortText(z[1]));
        return true;
      });
  rows.Flush();
  switch (result.outcome) {
    case DEOutcome::Stopped:
      Lb_Ausgabe->clear();
      Lb_Ausgabe->addItem(kAborted);
      break;
    case DEOutcome::Undefined: Lb_Ausgabe->addItem(DERowTexts::NotDefinedLine(result.at)); break;
    case DEOutcome::Overflow: Lb_Ausgabe->addItem(QStringLiteral("Overflow")); break;
    default: break;
  }
  return true;
}

void TForm132::Btn_GraphClick(bool calculated) {
  if (StripBlanks(Ed_Formel1->text()).isEmpty()) {
    ShowCatalogMessage(74, {kEquationName, QString()}, MsgError);
    return;
  }
  calculationOk_ = true;
  if (!calculated) calculationOk_ = Btn_BerechnenClick();
  if (!calculationOk_) return;
  const double a = NumberFromText(StripBlanks(Ed_Von_Anz->Text())).value_or(0);
  const double b = NumberFromText(StripBlanks(Ed_Bis_Anz->Text())).value_or(0);
  HandOverToGraph(
      [] {
        if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
      },
      [a, b] {
        MarkLineX1Value = a;
        MarkLineX2Value = b;
        FunctionTermsHandedOver = 0;
        SlotNumbers = {QStringLiteral("0")};
      },
      [] { SlotNumbers.clear(); });
}

void TForm132::Formelspeichern1Click() {
  if (!FormulaChecked(true)) {
    calculationOk_ = false;
    return;
  }
  const QString file = ProgramDir + QStringLiteral("/Files/fordgl2.fdd");
  ReportFormulaSave(AppendFormulaLine(file, Ed_Formel1->text().trimmed()), file);
}

void TForm132::NumericExample(int number) {
  const SecondOrderExample& e = kExamples[number == 2 ? 1 : 0];
  Chb_Bereich->setChecked(false);
  SetDecimalEditMasks({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz}, kRangeMask);
  Lb_Ausgabe->clear();
  Ed_Formel1->setText(DecimalToLocale(QString::fromLatin1(e.formula)));
  Ed_Start1->SetText(QString::fromLatin1(e.start));
  Ed_Start2->SetText(QString::fromLatin1(e.slope));
  Ed_Von_Anz->SetText(QString::fromLatin1(e.from));
  Ed_Bis_Anz->SetText(QString::fromLatin1(e.to));
  Ed_Anz->SetText(QString::fromLatin1(e.steps));
  AlignMaskEditTextsOrZero({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz});
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm132::GraphicalExample(int number, QObject* sender) {
  RunWorkedExample(
      sender, [this, number] { NumericExample(number); }, [] {},
      [this, number] {
        Chb_Bereich->setChecked(number == 1);
        Btn_GraphClick(true);
      });
}

void RegisterSecondOrderDEWindow() {
  RegisterGraphTopicForm(kSecondOrderWindow.ClassName(), Form132);

  LayoutWindowRow layout;
  layout.position = 38;
  layout.windowClass = kSecondOrderWindow.ClassName();
  layout.current = [] { return Form132.data(); };
  layout.section = QStringLiteral("U132");
  layout.sectionIndex = kSecondOrderDESection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [](int, QObject* sender) {
    // The first example runs with the second's item, whose example colours replace the preset's.
    Q_UNUSED(sender);
    if (Form132) Form132->GraphicalExample(1, Form132->Item(QStringLiteral("Beispiel2graphisch1")));
  };
  layout.reloadCount = 2;
  layout.presets = {QString::fromUtf8("1 Red, 2 Green b · ..LT... · ax Blue"),
                    QString::fromUtf8("1 Green, 2 Green b · ASLT... · ax Blue · noval"),
                    QString::fromUtf8("1–2 Blue · A.LTG.. · ax Blue · eq"),
                    QString::fromUtf8("1 Blue b, 2 Green b · ASLTG.. · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kSecondOrderWindow.ClassName();
  colours.current = [] { return Form132.data(); };
  colours.items = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  colours.sectionIndex = kSecondOrderDESection;
  colours.colours = QStringLiteral("1 Blue, 2 Green");
  colours.solidFrom = 1;
  colours.solidTo = 2;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
