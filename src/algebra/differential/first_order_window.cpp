// The window "Differential equations first order".
#include "algebra/differential/first_order_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

// Null until the window is created and null again once it is destroyed, because a QPointer follows
// its object. Code that reaches the window through this pointer has to test it first, as the
// preset callback in RegisterFirstOrderDEWindow does.
QPointer<TForm116> Form116;

namespace {

DEWindowRow FirstOrderRow() {
  DEWindowRow row;
  row.window = kFirstOrderWindow;
  row.caption = QStringLiteral("Differential equations first order");
  row.section = kFirstOrderDESection;
  row.helpContext = kFirstOrderDEHelp;
  row.printMode = kFirstOrderPrintMode;
  // These texts are matched against object names, so a renamed control has to be renamed here as
  // well.
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),  QStringLiteral("Groupbox5"),  QStringLiteral("Ed_Formel"),
                     QStringLiteral("Ed_Start"),   QStringLiteral("Ed_Von_Anz"), QStringLiteral("Ed_Bis_Anz"),
                     QStringLiteral("Ed_Anz"),     QStringLiteral("Lb_Ausgabe")};
  row.stepsCaption = QStringLiteral("Number of steps:");
  row.headings = {QStringLiteral("Position X"), QStringLiteral("Y")};
  row.curves = {QStringLiteral("Solution curve")};
  row.formulaMenu = QStringLiteral("&Formula");
  // The saved-formula list reads the same file while this window is open, so both places must name
  // the same path.
  row.formulaFile = QStringLiteral("Files/fordgl.fdd");
  row.from = QStringLiteral("1");
  row.to = QStringLiteral("5");
  row.steps = QStringLiteral("10");
  row.graphEquation = QStringLiteral("Differential equation dy");
  // The flag is 1 only between the hand-over to the graph window and its closing; graphRestore
  // puts it back to 0.
  row.graphSet = [] { FirstOrderDEGraph = 1; };
  row.graphRestore = [] { FirstOrderDEGraph = 0; };
  return row;
}

struct FirstOrderExample {
  const char* formula;
  const char* start;
  const char* from;
  const char* to;
  const char* steps;
};
// The first entry solves y' = -0.4x² + 0.4y with y(1) = 1 on [1, 10] in 20 steps, a step width of
// 9 / 20 = 0.45. The slope at the start is -0.4 + 0.4 = 0, so the curve sets out level.
const FirstOrderExample kFirstOrderExamples[2] = {{"-0.4*X^2+0.4*Y", "1", "1", "10", "20"},
                                                  {"SIN(X*2+0.2*Y)", "2", "-1", "5", "50"}};

}  // namespace

TForm116::TForm116(QWidget* parent) : DEWindowFrame(FirstOrderRow(), parent) {
  Ed_Formel = AddSlopeEquationBox(Pan_Oben, TopGrid());

  QGroupBox* start = NewDEBox(Pan_Oben, "Groupbox2", "Initial value");
  auto* startRow = new QHBoxLayout(start);
  startRow->addWidget(new QLabel(QStringLiteral("y(x) = y ="), start));
  Ed_Start = NewDEField(start, QStringLiteral("Ed_Start"));
  startRow->addWidget(Ed_Start);
  TopGrid()->addWidget(start, 1, 0);

  BuildLowerPart();
  connect(Ed_Formel, &QLineEdit::returnPressed, this, [this] { Ed_Start->setFocus(); });
  // Ed_Start must stay first in this list: Solve receives the initial values in this order and
  // takes entry 0 as y0.
  SetUpFields({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz}, Ed_Formel);
  BuildMenus();
  AttachFormulaPopup(Ed_Formel, FormulaPopup());
}

// Solve fills these four lists, which are not members of this class, so they are emptied here and
// no rows of a closed window stay behind.
TForm116::~TForm116() {
  SolutionXTexts.clear();
  SolutionYTexts.clear();
  SolutionXValues.clear();
  SolutionYValues.clear();
}

bool TForm116::FormulaChecked(bool forSave) {
  const QString formula = Ed_Formel->text().trimmed();
  // Blank input is refused before the syntax check runs. X and Y are the variable names a formula
  // may use.
  const bool ok = !StripBlanks(formula).isEmpty() &&
                  FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula);
  if (ok) return true;
  // Both cases use catalogue message 74; only the inserted texts differ. The save case adds that
  // the formula cannot be saved, the calculation case leaves the second insert empty.
  if (forSave)
    ShowCatalogMessage(74, {QStringLiteral("Function dy"), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
  else
    ShowCatalogMessage(74, {QStringLiteral("Differential equation dy"), QString()}, MsgError);
  return false;
}

// One equation when the formula passes; 0 tells the frame that the input was refused and its
// message has been shown.
int TForm116::CheckedEquations() { return FormulaChecked(false) ? 1 : 0; }

DEResult TForm116::Solve(int, Extended a, Extended b, int n, const QList<Extended>& starts, DERowList& rows,
                         const std::function<bool()>& step, const DEPoll& poll) {
  const Extended y0 = starts.value(0);
  // Emptied before solving, so a second calculation does not append its points to those of the
  // first.
  SolutionXTexts.clear();
  SolutionYTexts.clear();
  SolutionXValues.clear();
  SolutionYValues.clear();
  return SolveFirstOrder(Ed_Formel->text(), a, b, n, y0, [&](Extended x, std::span<const Extended> z) {
    // Asked before anything is stored: when the user stops, the current point is left out of all
    // four lists and of the result rows, so they keep equal lengths.
    if (!step()) return false;
    SolutionXTexts.append(DERowTexts::Fixed(x));
    SolutionYTexts.append(DERowTexts::Fixed(z[0]));
    SolutionXValues.append(double(x));
    SolutionYValues.append(double(z[0]));
    // DERowCheck() may be empty, and then index 0 must not be read; a NaN takes the place of the
    // missing value.
    rows.Add(DERowTexts::FirstOrderRow(x, z[0], DERowCheck().empty() ? Extended(__builtin_nanl("")) : DERowCheck()[0]));
    return true;
  }, poll);
}

// The check runs first and shows its own message; SaveFormula gets the result and appends only
// when it is true.
void TForm116::Formelspeichern1Click() { SaveFormula(FormulaChecked(true), Ed_Formel->text().trimmed()); }

void TForm116::NumericExample(int number) {
  // Number 2 picks the second entry, any other number the first, so the index cannot leave the
  // table.
  const FirstOrderExample& e = kFirstOrderExamples[number == 2 ? 1 : 0];
  ShowExample(
      [this, &e] {
        // The table writes decimals with a point, so the formula is converted to the local
        // separator before it goes into the field.
        Ed_Formel->setText(DecimalToLocale(QString::fromLatin1(e.formula)));
        Ed_Start->SetText(QString::fromLatin1(e.start));
      },
      e.from, e.to, e.steps);
}

void RegisterFirstOrderDEWindow() {
  RegisterGraphTopicForm(kFirstOrderWindow.ClassName(), Form116);
  GraphPresetRows rows;
  rows.section = kFirstOrderDESection;
  rows.position = 37;
  rows.run = [](int, QObject* sender) {
    // Graph presets always draw the second example, whatever preset number is passed in, and do
    // nothing while the window is closed.
    if (Form116) Form116->GraphicalExample(2, sender);
  };
  rows.reloadCount = 1;
  rows.presets = {QString::fromUtf8("1 Red · ..LT... · ax Blue"), QString::fromUtf8("1 Green · ASLT..I · ax Black"),
                  QString::fromUtf8("1 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("1 Blue b · ASLTG.. · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")};
  rows.colours = QStringLiteral("1 Blue");
  rows.solidTo = 2;
  RegisterGraphPresetRows(kFirstOrderWindow, OpenForm(Form116), rows);
}

}  // namespace kv
