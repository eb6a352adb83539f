// The window "Differential equations second order".
#include "algebra/differential/second_order_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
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
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm132> Form132;

namespace {

const QString kSecondOrderEquation = QStringLiteral("differential equation y\u00B4\u00B4");

DEWindowRow SecondOrderWindowRow() {
  DEWindowRow row;
  row.window = kSecondOrderWindow;
  row.caption = QStringLiteral("Differential equations second order");
  row.section = kSecondOrderDESection;
  row.helpContext = kSecondOrderDEHelp;
  row.printMode = kSecondOrderPrintMode;
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Formel1"),
                     QStringLiteral("Ed_Start1"),  QStringLiteral("Ed_Von_Anz"), QStringLiteral("Ed_Bis_Anz"),
                     QStringLiteral("Ed_Anz"),     QStringLiteral("Lb_Ausgabe"), QStringLiteral("Ed_Start2")};
  row.stepsCaption = QStringLiteral("Number of points:");
  row.headings = {QStringLiteral("Position X"), QStringLiteral("Y"), QStringLiteral("Y1")};
  row.curves = {QStringLiteral("Solution curve")};
  row.formulaMenu = QStringLiteral("&Formulae");
  row.formulaFile = QStringLiteral("Files/fordgl2.fdd");
  row.from = QStringLiteral("0");
  row.to = QStringLiteral("5");
  row.steps = QStringLiteral("11");
  row.markedExample = 1;
  row.pointLimit = true;
  row.graphEquation = kSecondOrderEquation;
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
const SecondOrderExample kSecondOrderExamples[2] = {{" 0.2*Y1-SIN(Y/2)", "1", "2", "1", "10", "20"},
                                                    {"Y1*COS(Y-Y1)", "1", "3", "1", "2", "20"}};

}  // namespace

TForm132::TForm132(QWidget* parent) : DEWindowFrame(SecondOrderWindowRow(), parent) {
  QGroupBox* equation = NewDEBox(Pan_Oben, "Groupbox1", "Differential equation of form y'' = f(x;y;y')");
  auto* equationColumn = new QVBoxLayout(equation);
  auto* equationRow = new QHBoxLayout;
  equationColumn->addLayout(equationRow);
  equationColumn->addWidget(new QLabel(QStringLiteral("Designations:   X = x    Y = y    Y1 = y'"), equation));
  equationRow->addWidget(new QLabel(QStringLiteral("y'' ="), equation));
  Ed_Formel1 = NewFormulaEdit(equation, QStringLiteral("Ed_Formel1"));
  equationRow->addWidget(Ed_Formel1, 1);
  TopGrid()->addWidget(equation, 0, 0, 1, 2);

  QGroupBox* start = NewDEBox(Pan_Oben, "Groupbox2", "Initial values");
  auto* startGrid = new QGridLayout(start);
  startGrid->addWidget(new QLabel(QStringLiteral("y(x) = y ="), start), 0, 0);
  Ed_Start1 = NewDEField(start, QStringLiteral("Ed_Start1"));
  startGrid->addWidget(Ed_Start1, 0, 1);
  startGrid->addWidget(new QLabel(QStringLiteral("y'(x) = y1 ="), start), 1, 0);
  Ed_Start2 = NewDEField(start, QStringLiteral("Ed_Start2"));
  startGrid->addWidget(Ed_Start2, 1, 1);
  TopGrid()->addWidget(start, 1, 0);

  BuildLowerPart();
  connect(Ed_Formel1, &QLineEdit::returnPressed, this, [this] { Ed_Start1->setFocus(); });
  SetUpFields({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz}, Ed_Formel1);
  BuildMenus();
  AttachFormulaPopup(Ed_Formel1, FormulaPopup());
}

TForm132::~TForm132() {
  SecondOrderXTexts.clear();
  SecondOrderYTexts.clear();
  SecondOrderDYTexts.clear();
  SecondOrderXValues.clear();
  SecondOrderYValues.clear();
}

bool TForm132::FormulaChecked() {
  QString check = Ed_Formel1->text().trimmed();
  check.replace(QLatin1String("Y1"), QLatin1String("X"));
  const bool ok = !StripBlanks(check).isEmpty() && FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, check);
  if (ok) return true;
  ShowCatalogMessage(74, {kSecondOrderEquation, QString()}, MsgError);
  return false;
}

int TForm132::CheckedEquations() { return FormulaChecked() ? 1 : 0; }

DEResult TForm132::Solve(int, Extended a, Extended b, int n, const QList<Extended>& starts, DERowList& rows,
                         const std::function<bool()>& step, const DEPoll& poll) {
  const Extended y0 = starts.value(0);
  const Extended dy0 = starts.value(1);
  const bool derivative = PrepareDEFormula(Ed_Formel1->text()).contains(QLatin1Char('U'));
  SecondOrderXTexts.clear();
  SecondOrderYTexts.clear();
  SecondOrderDYTexts.clear();
  SecondOrderXValues.clear();
  SecondOrderYValues.clear();
  return SolveSecondOrder(Ed_Formel1->text(), a, b, n, y0, dy0, [&](Extended x, std::span<const Extended> z) {
    if (!step()) return false;
    rows.Add(DERowTexts::SecondOrderRow(x, z[0], z[1], derivative, DERowCheck()));
    SecondOrderXTexts.append(ShortText(x));
    SecondOrderYTexts.append(ShortText(z[0]));
    SecondOrderDYTexts.append(ShortText(z[1]));
    SecondOrderXValues.append(double(x));
    SecondOrderYValues.append(double(z[0]));
    return true;
  }, poll);
}

void TForm132::Formelspeichern1Click() { SaveFormula(FormulaChecked(), Ed_Formel1->text().trimmed()); }

void TForm132::NumericExample(int number) {
  const SecondOrderExample& e = kSecondOrderExamples[number == 2 ? 1 : 0];
  ShowExample(
      [this, &e] {
        Ed_Formel1->setText(DecimalToLocale(QString::fromLatin1(e.formula)));
        Ed_Start1->SetText(QString::fromLatin1(e.start));
        Ed_Start2->SetText(QString::fromLatin1(e.slope));
      },
      e.from, e.to, e.steps);
}

void RegisterSecondOrderDEWindow() {
  RegisterGraphTopicForm(kSecondOrderWindow.ClassName(), Form132);
  GraphPresetRows rows;
  rows.section = kSecondOrderDESection;
  rows.position = 38;
  rows.run = [](int, QObject* sender) {
    // The first example runs with the second's item, whose example colours replace the preset's.
    Q_UNUSED(sender);
    if (Form132) Form132->GraphicalExample(1, Form132->Item(QStringLiteral("Beispiel2graphisch1")));
  };
  rows.reloadCount = 2;
  rows.presets = {QString::fromUtf8("1 Red, 2 Green b · ..LT... · ax Blue"),
                  QString::fromUtf8("1 Green, 2 Green b · ASLT... · ax Blue · noval"),
                  QString::fromUtf8("1–2 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("1 Blue b, 2 Green b · ASLTG.. · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Green");
  rows.solidTo = 2;
  RegisterGraphPresetRows(kSecondOrderWindow, OpenForm(Form132), rows);
}

}  // namespace kv
