// The window "Differential equations first order".
#include "algebra/differential/first_order_window.h"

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
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/function_building_windows.h"

namespace kv {

QPointer<TForm116> Form116;

namespace {

const QString kRangeMask = QStringLiteral("#99999,999;1; ");
const QString kCountMask = QStringLiteral("9999;1; ");
const QString kAborted = QStringLiteral("Calculation aborted");

TopicWindowRow FirstOrderRow() {
  TopicWindowRow row;
  row.windowClass = kFirstOrderWindow.ClassName();
  row.objectName = kFirstOrderWindow.ObjectName();
  row.caption = QStringLiteral("Differential equations first order");
  row.statusText = QStringLiteral(" Differential equations first order");
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kFirstOrderDESection;
  row.helpContext = kFirstOrderDEHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Formel"),
                     QStringLiteral("Ed_Start"),   QStringLiteral("Ed_Von_Anz"), QStringLiteral("Ed_Bis_Anz"),
                     QStringLiteral("Ed_Anz"),     QStringLiteral("Lb_Ausgabe")};
  row.swatches = {QStringLiteral("Image1")};
  row.printMode = kFirstOrderPrintMode;
  row.longCalculation = true;
  return row;
}

struct FirstOrderExample {
  const char* formula;
  const char* start;
  const char* from;
  const char* to;
  const char* steps;
};
const FirstOrderExample kExamples[2] = {{"-0.4*X^2+0.4*Y", "1", "1", "10", "20"},
                                        {"SIN(X*2+0.2*Y)", "2", "-1", "5", "50"}};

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

TForm116::TForm116(QWidget* parent) : TopicWindowFrame(FirstOrderRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm116::~TForm116() {
  SolutionXTexts.clear();
  SolutionYTexts.clear();
}

void TForm116::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_Oben);

  QGroupBox* equation = NewBox(Pan_Oben, "Groupbox1", "Differential equation of form dy = f(x,y)");
  auto* equationRow = new QHBoxLayout(equation);
  equationRow->addWidget(new QLabel(QStringLiteral("dy ="), equation));
  Ed_Formel = NewFormulaEdit(equation, QStringLiteral("Ed_Formel"));
  equationRow->addWidget(Ed_Formel, 1);
  top->addWidget(equation, 0, 0, 1, 2);

  QGroupBox* start = NewBox(Pan_Oben, "Groupbox2", "Initial value");
  auto* startRow = new QHBoxLayout(start);
  startRow->addWidget(new QLabel(QStringLiteral("y(x) = y ="), start));
  Ed_Start = NewField(start, "Ed_Start");
  startRow->addWidget(Ed_Start);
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
  optionGrid->addWidget(new QLabel(QStringLiteral("Number of steps:"), options), 1, 0);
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
  Lb_Ausgabe->setMinimumWidth(ListColumnX(Lb_Ausgabe, 2) + 2 * Lb_Ausgabe->frameWidth() + 20);
  const QStringList heads = {QStringLiteral("Position X"), QStringLiteral("Y")};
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
  connect(Ed_Formel, &QLineEdit::returnPressed, this, [this] { Ed_Start->setFocus(); });

  NumberFieldRow fields;
  fields.fields = {Ed_Start, Ed_Von_Anz, Ed_Bis_Anz};
  fields.mask = kRangeMask;
  AddNumberFields(fields);
  NumberFieldRow count;
  count.fields = {Ed_Anz};
  count.mask = kCountMask;
  count.leave = [](MaskEdit* field) {
    const QString text = StripBlanks(field->Text());
    if (text.isEmpty() || text.toInt() == 0) field->SetText(QStringLiteral("10"));
  };
  count.next = [this](MaskEdit*) -> QWidget* { return Ed_Formel; };
  AddNumberFields(count);
}

void TForm116::BuildMenus() {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formula"));
  AddItem(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"),
          RunGuarded([] { ShowSavedEquationList(SavedEquationKind::Differential); }));
  AddItem(formula, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          RunGuarded([this] { Formelspeichern1Click(); }));
  Ed_Formel->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  popup->addAction(Item(QStringLiteral("Formelspeichern1")));
  popup->addAction(Item(QStringLiteral("Formelholen1")));
  connect(Ed_Formel, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup->popup(Ed_Formel->mapToGlobal(at)); });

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

void TForm116::StartState() {
  Ed_Anz->SetText(QStringLiteral("10"));
  Ed_Start->SetText(QStringLiteral("0"));
  Ed_Von_Anz->SetText(QStringLiteral("1"));
  Ed_Bis_Anz->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz});
  Pan_Oben->setFocus();
}

bool TForm116::FormulaChecked(bool forSave) {
  const QString formula = Ed_Formel->text().trimmed();
  const bool ok = !StripBlanks(formula).isEmpty() &&
                  FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula);
  if (ok) return true;
  if (forSave)
    ShowCatalogMessage(74, {QStringLiteral("Function dy"), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
  else
    ShowCatalogMessage(74, {QStringLiteral("Differential equation dy"), QString()}, MsgError);
  return false;
}

bool TForm116::Btn_BerechnenClick() {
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
  const Extended y0 = NumberFromText(StripBlanks(Ed_Start->Text())).value_or(0);
  int n = StripBlanks(Ed_Anz->Text()).toInt();
  if (n <= 0) {
    n = 10;
    Ed_Anz->SetText(QStringLiteral("10"));
  }
  LongCalculation calculation(*this);
  SolutionXTexts.clear();
  SolutionYTexts.clear();
  RadianMode = 1;
  Lb_Ausgabe->clear();
  DERowList rows(Lb_Ausgabe);
  const DEResult result =
      SolveFirstOrder(Ed_Formel->text(), a, b, n, y0, [&](Extended x, std::span<const Extended> z) {
        if (!calculation.Step()) return false;
        SolutionXTexts.append(DERowTexts::Fixed(x));
        SolutionYTexts.append(DERowTexts::Fixed(z[0]));
        rows.Add(DERowTexts::FirstOrderRow(x, z[0]));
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

void TForm116::Btn_GraphClick(bool calculated) {
  if (StripBlanks(Ed_Formel->text()).isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Differential equation dy"), QString()}, MsgError);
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
        FirstOrderDEGraph = 1;
        FunctionTermsHandedOver = 0;
        SlotNumbers = {QStringLiteral("0")};
      },
      [] {
        SlotNumbers.clear();
        FirstOrderDEGraph = 0;
      });
}

void TForm116::Formelspeichern1Click() {
  if (!FormulaChecked(true)) {
    calculationOk_ = false;
    return;
  }
  const QString file = ProgramDir + QStringLiteral("/Files/fordgl.fdd");
  ReportFormulaSave(AppendFormulaLine(file, Ed_Formel->text().trimmed()), file);
}

void TForm116::NumericExample(int number) {
  const FirstOrderExample& e = kExamples[number == 2 ? 1 : 0];
  Chb_Bereich->setChecked(false);
  SetDecimalEditMasks({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz}, kRangeMask);
  Lb_Ausgabe->clear();
  Ed_Formel->setText(DecimalToLocale(QString::fromLatin1(e.formula)));
  Ed_Start->SetText(QString::fromLatin1(e.start));
  Ed_Von_Anz->SetText(QString::fromLatin1(e.from));
  Ed_Bis_Anz->SetText(QString::fromLatin1(e.to));
  Ed_Anz->SetText(QString::fromLatin1(e.steps));
  AlignMaskEditTextsOrZero({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz});
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm116::GraphicalExample(int number, QObject* sender) {
  RunWorkedExample(
      sender, [this, number] { NumericExample(number); }, [] {},
      [this, number] {
        Chb_Bereich->setChecked(number == 2);
        Btn_GraphClick(true);
      });
}

void RegisterFirstOrderDEWindow() {
  RegisterGraphTopicForm(kFirstOrderWindow.ClassName(), Form116);

  LayoutWindowRow layout;
  layout.position = 37;
  layout.windowClass = kFirstOrderWindow.ClassName();
  layout.current = [] { return Form116.data(); };
  layout.section = QStringLiteral("U116");
  layout.sectionIndex = kFirstOrderDESection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [](int, QObject* sender) {
    if (Form116) Form116->GraphicalExample(2, sender);
  };
  layout.reloadCount = 1;
  layout.presets = {QString::fromUtf8("1 Red · ..LT... · ax Blue"), QString::fromUtf8("1 Green · ASLT..I · ax Black"),
                    QString::fromUtf8("1 Blue · A.LTG.. · ax Blue · eq"),
                    QString::fromUtf8("1 Blue b · ASLTG.. · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kFirstOrderWindow.ClassName();
  colours.current = [] { return Form116.data(); };
  colours.items = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  colours.sectionIndex = kFirstOrderDESection;
  colours.colours = QStringLiteral("1 Blue");
  colours.solidFrom = 1;
  colours.solidTo = 2;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
