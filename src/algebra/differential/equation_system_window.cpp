// The window "Set of differential equations".
#include "algebra/differential/equation_system_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <span>

#include "algebra/differential/de_row_list.h"
#include "algebra/differential/de_solvers.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/solution_tables.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm133> Form133;

namespace {

DEWindowRow DESystemRow() {
  DEWindowRow row;
  row.window = kEquationSystemWindow;
  row.caption = QStringLiteral("Set of differential equations");
  row.section = kDESystemSection;
  row.helpContext = kDESystemHelp;
  row.printMode = kDESystemPrintMode;
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Von_Anz"),
                     QStringLiteral("Ed_Bis_Anz"), QStringLiteral("Ed_Anz"),     QStringLiteral("Ed_Formel1"),
                     QStringLiteral("Ed_Formel2"), QStringLiteral("Ed_Formel3"), QStringLiteral("Ed_Start1"),
                     QStringLiteral("Ed_Start2"),  QStringLiteral("Ed_Start3"),  QStringLiteral("Lb_Ausgabe")};
  row.stepsCaption = QStringLiteral("Number of points:");
  row.headings = {QStringLiteral("Position X"), QStringLiteral("Y1"), QStringLiteral("Y2"), QStringLiteral("Y3")};
  row.curves = {QStringLiteral("Solution curve 1"), QStringLiteral("Solution curve 2"),
                QStringLiteral("Solution curve 3")};
  row.formulaMenu = QStringLiteral("&Formulae");
  row.formulaFile = QStringLiteral("Files/fordgl3.fdd");
  row.from = QStringLiteral("0");
  row.to = QStringLiteral("3");
  row.steps = QStringLiteral("11");
  row.pointLimit = true;
  row.graphSet = [] {
    if (SystemEquationCount > 1) SlotNumbers << QStringLiteral("1");
    if (SystemEquationCount == 3) SlotNumbers << QStringLiteral("2");
  };
  return row;
}

struct SystemExample {
  std::array<const char*, 3> formulas;
  std::array<const char*, 3> starts;
  const char* from;
  const char* to;
  const char* points;
};
const SystemExample kSystemExamples[2] = {
    {{"-2*Y1", "Y2", "-Y3"}, {"1", "1", "1"}, "1", "4", "7"},
    {{"SIN(-2*Y1)", "COS(Y2)", "COS(-Y3*X)"}, {"1", "-2", "-1"}, "-1", "4", "30"}};

// The formula with Y1, Y2 and Y3 written as X, as the syntax check reads it.
QString CheckCopy(QString formula) {
  for (const char* name : {"Y1", "Y2", "Y3"}) formula.replace(QLatin1String(name), QLatin1String("X"));
  return formula;
}

}  // namespace

TForm133::TForm133(QWidget* parent) : DEWindowFrame(DESystemRow(), parent) {
  QGroupBox* equations = NewDEBox(Pan_Oben, "Groupbox1",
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
  TopGrid()->addWidget(equations, 0, 0, 1, 2);

  QGroupBox* starts = NewDEBox(Pan_Oben, "Groupbox2", "Initial values");
  auto* startGrid = new QGridLayout(starts);
  for (int k = 0; k < 3; ++k) {
    startGrid->addWidget(new QLabel(QStringLiteral("y%1(x) = y%1 =").arg(k + 1), starts), k, 0);
    Ed_Start[std::size_t(k)] = NewDEField(starts, QStringLiteral("Ed_Start%1").arg(k + 1));
    startGrid->addWidget(Ed_Start[std::size_t(k)], k, 1);
  }
  TopGrid()->addWidget(starts, 1, 0);

  BuildLowerPart();
  for (int k = 0; k < 3; ++k) {
    QWidget* next = k < 2 ? static_cast<QWidget*>(Ed_Formel[std::size_t(k + 1)]) : Ed_Start[0];
    connect(Ed_Formel[std::size_t(k)], &QLineEdit::returnPressed, this, [next] { next->setFocus(); });
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (int k = 0; k < 3; ++k)
      if (now == Ed_Formel[std::size_t(k)]) Rb[std::size_t(k)]->setChecked(true);
  });
  SetUpFields({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start[0], Ed_Start[1], Ed_Start[2]}, Ed_Formel[0]);

  BuildMenus();
  for (int k = 0; k < 3; ++k)
    AttachFormulaPopup(Ed_Formel[std::size_t(k)], FormulaPopup(), [this, k] { Rb[std::size_t(k)]->setChecked(true); });
}

TForm133::~TForm133() {
  SystemXTexts.clear();
  SystemY1Texts.clear();
  SystemY2Texts.clear();
  SystemY3Texts.clear();
  for (QList<double>* list : {&SystemXValues, &SystemY1Values, &SystemY2Values, &SystemY3Values}) list->clear();
}

int TForm133::CheckedEquations() {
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

DEResult TForm133::Solve(int equations, Extended a, Extended b, int n, const QList<Extended>& starts,
                         DERowList& rows, const std::function<bool()>& step, const DEPoll& poll) {
  std::array<QString, 3> formulas;
  std::array<Extended, 3> start{};
  for (int k = 0; k < 3; ++k) {
    formulas[std::size_t(k)] = Ed_Formel[std::size_t(k)]->text();
    start[std::size_t(k)] = starts.value(k);
  }
  SystemEquationCount = std::uint8_t(equations);
  SystemXTexts.clear();
  SystemY1Texts.clear();
  SystemY2Texts.clear();
  SystemY3Texts.clear();
  QStringList* ys[3] = {&SystemY1Texts, &SystemY2Texts, &SystemY3Texts};
  for (QList<double>* list : {&SystemXValues, &SystemY1Values, &SystemY2Values, &SystemY3Values}) list->clear();
  QList<double>* yValues[3] = {&SystemY1Values, &SystemY2Values, &SystemY3Values};
  return SolveSystem(formulas, a, b, n, start, [&](Extended x, std::span<const Extended> z) {
    if (!step()) return false;
    rows.Add(DERowTexts::SystemRow(x, z, equations, DERowCheck()));
    SystemXTexts.append(ShortText(x));
    SystemXValues.append(double(x));
    for (int k = 0; k < equations; ++k) {
      ys[k]->append(ShortText(z[std::size_t(k)]));
      yValues[k]->append(double(z[std::size_t(k)]));
    }
    return true;
  }, poll);
}

void TForm133::Formelspeichern1Click() {
  int field = 0;
  for (int k = 0; k < 3; ++k)
    if (Rb[std::size_t(k)]->isChecked()) field = k;
  const QString formula = Ed_Formel[std::size_t(field)]->text().trimmed();
  // Checked as Calculate checks it: Y1 … Y3 and X are the only names.
  const bool checked = !formula.isEmpty() && FormulaSyntaxOk({QStringLiteral("X")}, CheckCopy(formula));
  if (!checked) ShowCatalogMessage(74, {QStringLiteral("Differential equation "), QString()}, MsgError);
  SaveFormula(checked, formula);
}

void TForm133::NumericExample(int number) {
  const SystemExample& e = kSystemExamples[number == 2 ? 1 : 0];
  ShowExample(
      [this, &e] {
        for (int k = 0; k < 3; ++k) {
          Ed_Formel[std::size_t(k)]->setText(DecimalToLocale(QString::fromLatin1(e.formulas[std::size_t(k)])));
          Ed_Start[std::size_t(k)]->SetText(QString::fromLatin1(e.starts[std::size_t(k)]));
        }
      },
      e.from, e.to, e.points);
}

void RegisterDESystemWindow() {
  RegisterGraphTopicForm(kEquationSystemWindow.ClassName(), Form133);
  GraphPresetRows rows;
  rows.section = kDESystemSection;
  rows.position = 39;
  rows.run = [](int, QObject*) {
    // The example runs with its own item, whose example colours replace the preset's.
    if (Form133) Form133->GraphicalExample(2, Form133->Item(QStringLiteral("Beispiel2graphisch1")));
  };
  rows.reloadCount = 3;
  rows.presets = {QString::fromUtf8("1 Red, 2 Green, 3 Purple · ..LT... · ax Blue"),
                  QString::fromUtf8("1 Blue, 2 Black, 3 Purple · ASLT... · ax Blue · noval"),
                  QString::fromUtf8("1–3 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("1 Black b, 2 Red b, 3 Blue b · ASLT..I · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Green");
  rows.solidTo = 3;
  RegisterGraphPresetRows(kEquationSystemWindow, OpenForm(Form133), rows);
}

}  // namespace kv
