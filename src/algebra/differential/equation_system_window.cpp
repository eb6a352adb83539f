// The window "Set of differential equations".
#include "algebra/differential/equation_system_window.h"

#include <QApplication>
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
#include <QRadioButton>
#include <QVBoxLayout>

#include "algebra/differential/de_row_list.h"
#include "algebra/differential/de_solvers.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/formulae_window.h"
#include "algebra/differential/solution_tables.h"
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

QPointer<TForm133> Form133;

namespace {

const QString kRangeMask = QStringLiteral("#99999,999;1; ");
const QString kCountMask = QStringLiteral("9999;1; ");

TopicWindowRow SystemRow() {
  TopicWindowRow row;
  row.windowClass = kEquationSystemWindow.ClassName();
  row.objectName = kEquationSystemWindow.ObjectName();
  row.caption = QStringLiteral("Set of differential equations");
  row.statusText = QStringLiteral(" Set of differential equations");
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kDESystemSection;
  row.helpContext = kDESystemHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Von_Anz"),
                     QStringLiteral("Ed_Bis_Anz"), QStringLiteral("Ed_Anz"),     QStringLiteral("Ed_Formel1"),
                     QStringLiteral("Ed_Formel2"), QStringLiteral("Ed_Formel3"), QStringLiteral("Ed_Start1"),
                     QStringLiteral("Ed_Start2"),  QStringLiteral("Ed_Start3"),  QStringLiteral("Lb_Ausgabe")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  row.printMode = kDESystemPrintMode;
  row.longCalculation = true;
  return row;
}

struct SystemExample {
  std::array<const char*, 3> formulas;
  std::array<const char*, 3> starts;
  const char* from;
  const char* to;
  const char* points;
};
const SystemExample kExamples[2] = {{{"-2*Y1", "Y2", "-Y3"}, {"1", "1", "1"}, "1", "4", "7"},
                                    {{"SIN(-2*Y1)", "COS(Y2)", "COS(-Y3*X)"}, {"1", "-2", "-1"}, "-1", "4", "30"}};

QGroupBox* NewBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

MaskEdit* NewField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  return field;
}

// The formula with Y1, Y2 and Y3 written as X, as the syntax check reads it.
QString CheckCopy(QString formula) {
  for (const char* name : {"Y1", "Y2", "Y3"}) formula.replace(QLatin1String(name), QLatin1String("X"));
  return formula;
}

}  // namespace

TForm133::TForm133(QWidget* parent) : TopicWindowFrame(SystemRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm133::~TForm133() {
  SystemXTexts.clear();
  SystemY1Texts.clear();
  SystemY2Texts.clear();
  SystemY3Texts.clear();
}

void TForm133::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_Oben);

  QGroupBox* equations = NewBox(Pan_Oben, "Groupbox1",
                                "Set of differential equations with equations first order of form dy = f(x;y1;y2;y3)");
  auto* equationGrid = new QGridLayout(equations);
  for (int k = 0; k < 3; ++k) {
    equationGrid->addWidget(new QLabel(QStringLiteral("DE %1     dy =").arg(k + 1), equations), k, 0);
    Ed_Formel[std::size_t(k)] = NewFormulaEdit(equations, QStringLiteral("Ed_Formel%1").arg(k + 1));
    equationGrid->addWidget(Ed_Formel[std::size_t(k)], k, 1);
    Rb[std::size_t(k)] = new QRadioButton(equations);
    Rb[std::size_t(k)]->setObjectName(QStringLiteral("Rb_%1").arg(k + 1));
    Rb[std::size_t(k)]->hide();
  }
  Rb[0]->setChecked(true);
  top->addWidget(equations, 0, 0, 1, 2);

  QGroupBox* starts = NewBox(Pan_Oben, "Groupbox2", "Initial values");
  auto* startGrid = new QGridLayout(starts);
  for (int k = 0; k < 3; ++k) {
    startGrid->addWidget(new QLabel(QStringLiteral("y%1(x) = y%1 =").arg(k + 1), starts), k, 0);
    Ed_Start[std::size_t(k)] = NewField(starts, QStringLiteral("Ed_Start%1").arg(k + 1));
    startGrid->addWidget(Ed_Start[std::size_t(k)], k, 1);
  }
  top->addWidget(starts, 1, 0);

  QGroupBox* options = NewBox(Pan_Oben, "Groupbox3", "Options");
  auto* optionGrid = new QGridLayout(options);
  Ed_Von_Anz = NewField(options, QStringLiteral("Ed_Von_Anz"));
  Ed_Bis_Anz = NewField(options, QStringLiteral("Ed_Bis_Anz"));
  Ed_Anz = NewField(options, QStringLiteral("Ed_Anz"));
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
  Lb_Ausgabe->setMinimumWidth(ListColumnX(Lb_Ausgabe, 4) + 2 * Lb_Ausgabe->frameWidth() + 20);
  const QStringList heads = {QStringLiteral("Position X"), QStringLiteral("Y1"), QStringLiteral("Y2"),
                             QStringLiteral("Y3")};
  resultColumn->addWidget(new ListColumnHeadings(Lb_Ausgabe, heads, results));
  resultColumn->addWidget(Lb_Ausgabe);
  lower->addWidget(results, 1);

  QGroupBox* display = NewBox(this, "Groupbox5", "Display");
  auto* displayColumn = new QVBoxLayout(display);
  Chb_Bereich = new QCheckBox(QStringLiteral("Mark range"), display);
  Chb_Bereich->setObjectName(QStringLiteral("Chb_Bereich"));
  displayColumn->addWidget(Chb_Bereich);
  for (int k = 1; k <= 3; ++k) {
    auto* sample = new QHBoxLayout;
    auto* image = new QLabel(display);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setFixedSize(60, 12);
    sample->addWidget(image);
    sample->addWidget(new QLabel(QStringLiteral("Solution curve %1").arg(k), display));
    displayColumn->addLayout(sample);
  }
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
  for (int k = 0; k < 3; ++k) {
    QWidget* next = k < 2 ? static_cast<QWidget*>(Ed_Formel[std::size_t(k + 1)]) : Ed_Start[0];
    connect(Ed_Formel[std::size_t(k)], &QLineEdit::returnPressed, this, [next] { next->setFocus(); });
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (int k = 0; k < 3; ++k)
      if (now == Ed_Formel[std::size_t(k)]) Rb[std::size_t(k)]->setChecked(true);
  });

  NumberFieldRow fields;
  fields.fields = {Ed_Von_Anz, Ed_Bis_Anz, Ed_Start[0], Ed_Start[1], Ed_Start[2]};
  fields.mask = kRangeMask;
  AddNumberFields(fields);
  NumberFieldRow count;
  count.fields = {Ed_Anz};
  count.mask = kCountMask;
  count.leave = [](MaskEdit* field) {
    const QString text = StripBlanks(field->Text());
    if (text.isEmpty() || text.toInt() == 0) field->SetText(QStringLiteral("10"));
  };
  count.next = [this](MaskEdit*) -> QWidget* { return Ed_Formel[0]; };
  AddNumberFields(count);
}

void TForm133::BuildMenus() {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formulae"));
  AddItem(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"),
          RunGuarded([] { ShowSavedEquationList(SavedEquationKind::Differential); }));
  AddItem(formula, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          RunGuarded([this] { Formelspeichern1Click(); }));
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  popup->addAction(Item(QStringLiteral("Formelspeichern1")));
  popup->addAction(Item(QStringLiteral("Formelholen1")));
  for (QLineEdit* edit : Ed_Formel) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, popup](const QPoint& at) {
      for (int k = 0; k < 3; ++k)
        if (edit == Ed_Formel[std::size_t(k)]) Rb[std::size_t(k)]->setChecked(true);
      popup->popup(edit->mapToGlobal(at));
    });
  }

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

void TForm133::StartState() {
  Ed_Von_Anz->SetText(QStringLiteral("0"));
  Ed_Bis_Anz->SetText(QStringLiteral("3"));
  for (MaskEdit* start : Ed_Start) start->SetText(QStringLiteral("0"));
  Ed_Anz->SetText(QStringLiteral("11"));
  AlignMaskEditTextsOrZero({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start[0], Ed_Start[1], Ed_Start[2]});
  Pan_Oben->setFocus();
}

int TForm133::CheckedEquationCount() {
  std::array<QString, 3> formulas;
  int count = 0, highest = 0;
  for (int k = 0; k < 3; ++k) {
    formulas[std::size_t(k)] = Ed_Formel[std::size_t(k)]->text().trimmed();
    if (formulas[std::size_t(k)].isEmpty()) continue;
    ++count;
    for (int v = 1; v <= 3; ++v)
      if (formulas[std::size_t(k)].contains(QStringLiteral("Y%1").arg(v))) highest = std::max(highest, v);
  }
  if (count == 0) {
    ShowCatalogMessage(192, {}, MsgError);
    return 0;
  }
  for (int k = 0; k < 3; ++k) {
    const QString& f = formulas[std::size_t(k)];
    if (f.isEmpty()) continue;
    if (!FormulaSyntaxOk({QStringLiteral("X")}, CheckCopy(f))) {
      ShowCatalogMessage(74, {QStringLiteral("differential equation %1").arg(k + 1), QString()}, MsgError);
      return 0;
    }
  }
  if (count < highest) {
    ShowCatalogMessage(191, {}, MsgError);
    return 0;
  }
  for (int k = 0; k < count; ++k) {
    if (formulas[std::size_t(k)].isEmpty()) {
      ShowCatalogMessage(193, {}, MsgError);
      return 0;
    }
  }
  return count;
}

bool TForm133::Btn_BerechnenClick() {
  if (CalculationRunning()) return false;
  // A count left empty or 0 in a field that still has the focus is set as leaving it would.
  LeaveFocusedField();
  const int count = CheckedEquationCount();
  if (count == 0) {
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
  int n = StripBlanks(Ed_Anz->Text()).toInt();
  if (n <= 0) {
    n = 10;
    Ed_Anz->SetText(QStringLiteral("10"));
  }
  if (RefuseByCount(n, CountLimit::AtMost, kMaxDEPoints)) {
    calculationOk_ = false;
    return false;
  }
  std::array<QString, 3> formulas;
  std::array<Extended, 3> start{};
  for (int k = 0; k < 3; ++k) {
    formulas[std::size_t(k)] = Ed_Formel[std::size_t(k)]->text();
    start[std::size_t(k)] = NumberFromText(StripBlanks(Ed_Start[std::size_t(k)]->Text())).value_or(0);
  }
  LongCalculation calculation(*this);
  SystemEquationCount = std::uint8_t(count);
  SystemXTexts.clear();
  SystemY1Texts.clear();
  SystemY2Texts.clear();
  SystemY3Texts.clear();
  RadianMode = 1;
  Lb_Ausgabe->clear();
  DERowList rows(Lb_Ausgabe);
  QStringList* ys[3] = {&SystemY1Texts, &SystemY2Texts, &SystemY3Texts};
  const DEResult result = SolveSystem(formulas, a, b, n, start, [&](Extended x, std::span<const Extended> z) {
    if (!calculation.Step()) return false;
    rows.Add(DERowTexts::SystemRow(x, z, count));
    SystemXTexts.append(ShortText(x));
    for (int k = 0; k < count; ++k) ys[k]->append(ShortText(z[std::size_t(k)]));
    return true;
  });
  rows.Flush();
  switch (result.outcome) {
    case DEOutcome::Stopped:
      Lb_Ausgabe->clear();
      Lb_Ausgabe->addItem(QStringLiteral("Calculation aborted"));
      break;
    case DEOutcome::Undefined: Lb_Ausgabe->addItem(DERowTexts::NotDefinedLine(result.at)); break;
    case DEOutcome::Overflow: Lb_Ausgabe->addItem(QStringLiteral("Overflow")); break;
    default: break;
  }
  return true;
}

void TForm133::Btn_GraphClick(bool calculated) {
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
        if (SystemEquationCount > 1) SlotNumbers << QStringLiteral("1");
        if (SystemEquationCount == 3) SlotNumbers << QStringLiteral("2");
      },
      [] { SlotNumbers.clear(); });
}

void TForm133::Formelspeichern1Click() {
  int field = 0;
  for (int k = 0; k < 3; ++k)
    if (Rb[std::size_t(k)]->isChecked()) field = k;
  const QString formula = Ed_Formel[std::size_t(field)]->text().trimmed();
  // Checked as Calculate checks it: Y1 … Y3 and X are the only names.
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, CheckCopy(formula))) {
    ShowCatalogMessage(74, {QStringLiteral("Differential equation "), QString()}, MsgError);
    calculationOk_ = false;
    return;
  }
  const QString file = ProgramDir + QStringLiteral("/Files/fordgl3.fdd");
  ReportFormulaSave(AppendFormulaLine(file, formula), file);
}

void TForm133::NumericExample(int number) {
  const SystemExample& e = kExamples[number == 2 ? 1 : 0];
  Chb_Bereich->setChecked(false);
  const QList<MaskEdit*> numbers = {Ed_Von_Anz, Ed_Bis_Anz, Ed_Start[0], Ed_Start[1], Ed_Start[2]};
  SetDecimalEditMasks(numbers, kRangeMask);
  Lb_Ausgabe->clear();
  for (int k = 0; k < 3; ++k) {
    Ed_Formel[std::size_t(k)]->setText(DecimalToLocale(QString::fromLatin1(e.formulas[std::size_t(k)])));
    Ed_Start[std::size_t(k)]->SetText(QString::fromLatin1(e.starts[std::size_t(k)]));
  }
  Ed_Von_Anz->SetText(QString::fromLatin1(e.from));
  Ed_Bis_Anz->SetText(QString::fromLatin1(e.to));
  Ed_Anz->SetText(QString::fromLatin1(e.points));
  AlignMaskEditTextsOrZero(numbers);
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm133::GraphicalExample(int number, QObject* sender) {
  RunWorkedExample(
      sender, [this, number] { NumericExample(number); }, [] {},
      [this, number] {
        Chb_Bereich->setChecked(number == 2);
        Btn_GraphClick(true);
      });
}

void RegisterDESystemWindow() {
  RegisterGraphTopicForm(kEquationSystemWindow.ClassName(), Form133);

  LayoutWindowRow layout;
  layout.position = 39;
  layout.windowClass = kEquationSystemWindow.ClassName();
  layout.current = [] { return Form133.data(); };
  layout.section = QStringLiteral("U133");
  layout.sectionIndex = kDESystemSection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [](int, QObject*) {
    // The example runs with its own item, whose example colours replace the preset's.
    if (Form133) Form133->GraphicalExample(2, Form133->Item(QStringLiteral("Beispiel2graphisch1")));
  };
  layout.reloadCount = 3;
  layout.presets = {QString::fromUtf8("1 Red, 2 Green, 3 Purple · ..LT... · ax Blue"),
                    QString::fromUtf8("1 Blue, 2 Black, 3 Purple · ASLT... · ax Blue · noval"),
                    QString::fromUtf8("1–3 Blue · A.LTG.. · ax Blue · eq"),
                    QString::fromUtf8("1 Black b, 2 Red b, 3 Blue b · ASLT..I · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kEquationSystemWindow.ClassName();
  colours.current = [] { return Form133.data(); };
  colours.items = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  colours.sectionIndex = kDESystemSection;
  colours.colours = QStringLiteral("1 Blue, 2 Red, 3 Green");
  colours.solidFrom = 1;
  colours.solidTo = 3;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
