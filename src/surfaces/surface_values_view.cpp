/*
 * Tabulates a formula in two variables over a rectangular grid and hands the same rows to a
 * printed report. StartState takes the formula from whichever surface window is open and sets the
 * default ranges; Btn_BerechnenClick checks the input, walks the grid row by row and writes each
 * point to the list on screen and to three global text lists. The report registered at the end
 * copies those global lists, so they must stay equally long. The parametric form runs through the
 * same code, with u and v renamed to X and Y before the evaluation.
 */
#include "surfaces/surface_values_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_window_frame.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/parametric_surface_window.h"

namespace kv {

QPointer<TForm182> Form182;
// Parallel lists: entry n of each belongs to the same grid point, in the order of the calculation,
// with y in the outer and x in the inner loop.
QStringList ValueListX, ValueListY, ValueListZ;

namespace {

SurfaceValuesPollHook& PollHook() {
  static SurfaceValuesPollHook hook;
  return hook;
}

// The dialog serves the parametric-surface window when that window, and not the explicit one, is open.
bool ParametricOpener() { return !Form110 && Form201; }

// The component of the parametric-surface window the table shows: 0 x, 1 y, 2 z.
int ComponentIndex() { return std::clamp(int(SurfaceValueComponent), 1, 3) - 1; }

// Only capital U and V are replaced, which suffices because the formula field keeps capital
// letters: U*COS(V) becomes X*COS(Y).
QString ParametricAsXY(const QString& term) {
  QString t = term;
  t.replace(u'U', u'X');
  t.replace(u'V', u'Y');
  return t;
}

TopicWindowRow ValuesRow() {
  TopicWindowRow row;
  row.windowClass = kSurfaceValuesView.ClassName();
  row.objectName = kSurfaceValuesView.ObjectName();
  row.caption = QStringLiteral("Function values of surfaces in explicit form");
  row.statusMoments = 0;
  row.helpSource = [] {
    if (Form182 && Form182->CalculationRunning()) return 0;
    return ParametricOpener() ? kParamSurfaceWindowHelp : kSurfaceWindowHelp;
  };
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"};
  return row;
}

// The number the general text of y stands for once it is written into the formula.
Extended AsEntered(Extended y) {
  // The value goes through its 15-digit text and back, which drops the tail a running sum
  // collects: 0.30000000000000000004 comes back as 0.3. A text with a negative exponent counts as
  // 0, and a text that cannot be read leaves y as it was.
  const QString text = ShortText(y, 15);
  if (text.contains(QStringLiteral("E-"))) return 0;
  return ExtendedFromText(text).value_or(y);
}

// Repeats the single substitution until a pass changes nothing, so that no Y is left: X*Y+Y ends
// as X*K+K. The row's y then enters the evaluation as the parameter K, and the term is rewritten
// once per table instead of once per row.
QString WithParameterForY(const QString& term) {
  QString current = term;
  for (;;) {
    const QString next = SubstituteVariableOnce(QStringLiteral("Y"), current, QStringLiteral("K"));
    if (next == current) return current;
    current = next;
  }
}

}  // namespace

// Returns the hook that was set before, so a caller can put it back afterwards.
SurfaceValuesPollHook SetSurfaceValuesPollHook(SurfaceValuesPollHook hook) {
  return std::exchange(PollHook(), std::move(hook));
}

TForm182::TForm182(QWidget* parent) : FunctionValuesFrame(ValuesRow(), kSurfaceValuesPrintMode, parent) {
  BuildControls();
  AddValuesMenus();
}

// The lists are globals and would outlive the window; emptying them here keeps the report from
// printing rows of a closed dialog.
TForm182::~TForm182() {
  ValueListX.clear();
  ValueListY.clear();
  ValueListZ.clear();
}

// Formula on top, ranges at the left, results at the right. The widgets belong to their Qt
// parents, and the members are plain pointers to them. The names Groupbox1 to Groupbox3 also stand
// in layoutNames of ValuesRow, so a renamed box has to change in both places.
void TForm182::BuildControls() {
  auto* grid = new QGridLayout;
  GroupBox1 = new QGroupBox(QStringLiteral("Function"), this);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QHBoxLayout(GroupBox1);
  Lbl_Oben = new QLabel(GroupBox1);
  Lbl_Oben->setObjectName(QStringLiteral("Lbl_Oben"));
  Ed_Formel = new QLineEdit(GroupBox1);
  Ed_Formel->setObjectName(QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(300);
  KeepCapitalLetters(Ed_Formel);
  fl->addWidget(Lbl_Oben);
  fl->addWidget(Ed_Formel, 1);
  grid->addWidget(GroupBox1, 0, 0, 1, 2);

  auto* ranges = new QGroupBox(QStringLiteral("Value ranges"), this);
  ranges->setObjectName(QStringLiteral("Groupbox3"));
  auto* rl = new QGridLayout(ranges);
  const auto label = [ranges](const char* name) {
    auto* l = new QLabel(ranges);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  const auto field = [ranges](const char* name) {
    auto* f = new MaskEdit(ranges);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaximumWidth(100);
    return f;
  };
  Lbl_VonX = label("Lbl_VonX");
  Lbl_BisX = label("Lbl_BisX");
  Lbl_VonY = label("Lbl_VonY");
  Lbl_BisY = label("Lbl_BisY");
  Ed_Von_X = field("Ed_Von_X");
  Ed_Bis_X = field("Ed_Bis_X");
  Ed_Von_Y = field("Ed_Von_Y");
  Ed_Bis_Y = field("Ed_Bis_Y");
  rl->addWidget(new QLabel(QStringLiteral("from"), ranges), 0, 1);
  rl->addWidget(new QLabel(QStringLiteral("to"), ranges), 0, 3);
  rl->addWidget(Lbl_VonX, 1, 0);
  rl->addWidget(Ed_Von_X, 1, 1);
  rl->addWidget(Lbl_BisX, 1, 2);
  rl->addWidget(Ed_Bis_X, 1, 3);
  rl->addWidget(Lbl_VonY, 2, 0);
  rl->addWidget(Ed_Von_Y, 2, 1);
  rl->addWidget(Lbl_BisY, 2, 2);
  rl->addWidget(Ed_Bis_Y, 2, 3);
  rl->addWidget(new QLabel(QStringLiteral("Step width:"), ranges), 3, 0);
  rl->addWidget(NewStepWidthBox(ranges), 3, 1);
  rl->setRowStretch(4, 1);
  grid->addWidget(ranges, 1, 0);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* vl = new QGridLayout(results);
  Lbl_Links = new QLabel(results);
  Lbl_Links->setObjectName(QStringLiteral("Lbl_Links"));
  Lbl_Mitte = new QLabel(results);
  Lbl_Mitte->setObjectName(QStringLiteral("Lbl_Mitte"));
  Lbl_Rechts = new QLabel(results);
  Lbl_Rechts->setObjectName(QStringLiteral("Lbl_Rechts"));
  vl->addWidget(Lbl_Links, 0, 0);
  vl->addWidget(Lbl_Mitte, 0, 1);
  vl->addWidget(Lbl_Rechts, 0, 2);
  Lb_Werte = new QListWidget(results);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  Lb_Werte->setMinimumSize(380, 260);
  SetListTabWidth(Lb_Werte, 100);
  vl->addWidget(Lb_Werte, 1, 0, 1, 3);
  grid->addWidget(results, 1, 1);
  Root()->addLayout(grid, 1);

  AddCalculateRow();

  NumberFieldRow fields;
  fields.fields = {Ed_Von_X, Ed_Bis_X, Ed_Von_Y, Ed_Bis_Y};
  fields.mask = QStringLiteral("#9999,999;1; ");
  fields.leave = [this](MaskEdit*) { AlignMaskEditTexts({Ed_Von_X, Ed_Bis_X, Ed_Von_Y, Ed_Bis_Y}); };
  // Ed_Bis_Y, the last of the four fields, leads back to the first one.
  fields.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_Bis_Y ? Ed_Von_X : nullptr; };
  AddNumberFields(std::move(fields));
}

// The texts of the explicit form come first and are overwritten where the parametric window is the
// opener. The two sources of the formula exclude each other, since ParametricOpener is false while
// Form110 exists.
void TForm182::StartState() {
  ResetRun();
  FillStepWidths();
  Lbl_Oben->setText(QStringLiteral("z = f(x,y) ="));
  Lbl_VonX->setText(QStringLiteral("x ="));
  Lbl_BisX->setText(QStringLiteral("x ="));
  Lbl_VonY->setText(QStringLiteral("y ="));
  Lbl_BisY->setText(QStringLiteral("y ="));
  Lbl_Links->setText(QStringLiteral("x-value"));
  Lbl_Mitte->setText(QStringLiteral("y-value"));
  Lbl_Rechts->setText(QStringLiteral("z-value"));
  if (Form110) Ed_Formel->setText(Form110->Ed_Formel->text().trimmed());
  if (ParametricOpener()) {
    static const char* const components[] = {"x", "y", "z"};
    const QString c = QString::fromLatin1(components[ComponentIndex()]);
    setWindowTitle(QStringLiteral("Function values of surfaces in parameter form"));
    Lbl_Oben->setText(c + QStringLiteral("(u,v) ="));
    Lbl_VonX->setText(QStringLiteral("u ="));
    Lbl_BisX->setText(QStringLiteral("u ="));
    Lbl_VonY->setText(QStringLiteral("v ="));
    Lbl_BisY->setText(QStringLiteral("v ="));
    Lbl_Links->setText(QStringLiteral("u-value"));
    Lbl_Mitte->setText(QStringLiteral("v-value"));
    Lbl_Rechts->setText(c + QStringLiteral("-value"));
    Ed_Formel->setText(Form201->Component(ComponentIndex())->text().trimmed());
  }
  Lb_Werte->clear();
  ValueListX.clear();
  ValueListY.clear();
  ValueListZ.clear();
  Ed_Von_X->SetText(QStringLiteral("-1"));
  Ed_Bis_X->SetText(QStringLiteral("1"));
  Ed_Von_Y->SetText(QStringLiteral("-1"));
  Ed_Bis_Y->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Von_X, Ed_Bis_X, Ed_Von_Y, Ed_Bis_Y});
  Cb_Schrittweite->setCurrentIndex(2);
  // Comes last because the calculation reads the ranges and the step width set above. The
  // parametric case takes the x term for its example.
  if (Form110 && ValuesExampleRequest == 1) Btn_BerechnenClick();
  if (ParametricOpener() && ParamValuesExampleRequest == 1) {
    Ed_Formel->setText(Form201->Ed_X->text().trimmed());
    Btn_BerechnenClick();
  }
}

// The checks of the formula and of the four bounds return before the lists are cleared, so a
// rejected entry leaves the previous table as it was.
void TForm182::Btn_BerechnenClick() {
  // The loop below lets messages through between points, so a second click can arrive while the
  // first run is still at work.
  if (CalculationRunning()) return;
  const bool parametric = ParametricOpener();
  // The parametric components are evaluated with U as X and V as Y.
  const QString term = parametric ? ParametricAsXY(Ed_Formel->text().trimmed()) : Ed_Formel->text().trimmed();
  if (parametric) {
    static const char* const names[] = {"Function x(u,v)", "Function y(u,v)", "Function z(u,v)"};
    if (StripBlanks(term).isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, term)) {
      ShowCatalogMessage(74, {QString::fromLatin1(names[ComponentIndex()]), QString()}, MsgError);
      return;
    }
  } else if (StripBlanks(term).isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, term)) {
    ShowCatalogMessage(74, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgError);
    return;
  }
  const std::optional<double> a = ReadFieldNumber(Ed_Von_X);
  if (!a) return;
  const std::optional<double> b = ReadFieldNumber(Ed_Bis_X);
  if (!b) return;
  const std::optional<double> c = ReadFieldNumber(Ed_Von_Y);
  if (!c) return;
  const std::optional<double> d = ReadFieldNumber(Ed_Bis_Y);
  if (!d) return;
  const QString first = parametric ? QStringLiteral("u") : QStringLiteral("x");
  const QString second = parametric ? QStringLiteral("v") : QStringLiteral("y");
  if (*b <= *a) return ShowCatalogMessage(85, {first, first}, MsgError);
  if (*d <= *c) return ShowCatalogMessage(85, {second, second}, MsgError);

  ValueListX.clear();
  ValueListY.clear();
  ValueListZ.clear();
  BracketCountValid = 0;
  RadianMode = 1;
  const Extended s = NumberFromText(Cb_Schrittweite->currentText()).value_or(0.1);
  // Counts of intervals, not of points: -1 to 1 with step 0.1 gives 20 intervals and 21 points.
  // Rounding is needed because the quotient can come out as 19.999..., which truncation would turn
  // into 19, losing the last point.
  const qint64 nx = std::llround(double((Extended(*b) - *a) / s));
  const qint64 ny = std::llround(double((Extended(*d) - *c) / s));
  // The limit counts intervals too: 100 by 100 is just allowed and yields 101 * 101 = 10201 lines.
  if (nx * ny > kSurfaceValuesLimit) {
    ShowCatalogMessage(185, {}, MsgInformation);
    return;
  }
  // Starts after the last early return, so a refused input does not leave the dialog marked as
  // running.
  BeginRun();
  SetBusyCursor();
  Lb_Werte->clear();
  const QString rowTerm = WithParameterForY(term);
  TableRun run(this, Lb_Werte, PollHook());
  QStringList& lines = run.lines;
  bool aborted = false;
  // Both coordinates are running sums. Adding the step from the second point on keeps the first
  // one exactly at the entered bound, and a sum that misses 0 by a rounding error such as 1e-17 is
  // set to 0.
  Extended y = *c;
  for (qint64 i = 0; i <= ny && !aborted; ++i) {
    if (i > 0) y += s;
    if (std::abs(y) > 0 && std::abs(y) < 1e-10) y = 0;
    const Extended k = AsEntered(y);
    Extended x = *a;
    for (qint64 j = 0; j <= nx; ++j) {
      // A false answer means the run is to stop. The break leaves only the inner loop; the flag
      // ends the outer one and tells Finish how the run ended.
      if (!run.Next()) {
        aborted = true;
        break;
      }
      if (j > 0) x += s;
      const QString xt = FixedText(x, 6, 10), yt = FixedText(y, 6, 10);
      if (std::abs(x) > 0 && std::abs(x) < 1e-10) x = 0;
      // Both coordinates are stored before the evaluation, and each branch below adds exactly one
      // value, which keeps the three lists equally long.
      ValueListX << xt;
      ValueListY << yt;
      // The grid point as its 15 digits read, as y is: the running sum's rounding is no part of f.
      const Extended at = AsEntered(x);
      const Extended z = EvaluateFormula(rowTerm, k, at);
      // FormulaError is a global that reports on the evaluation just made, so it is read before
      // the next call into the formula code.
      if (FormulaError) {
        ValueListZ << QStringLiteral("not defined");
        lines << u' ' + xt + u'\t' + yt + QStringLiteral("\tnot defined");
      } else {
        // Digits that cancel leave fewer decimals than six; a small value that is not 0 keeps its
        // certain significant digits.
        const Extended error = FormulaErrorBound(rowTerm, k, at, z);
        // At most six digits are asked for, and fewer if the error bound leaves fewer: with 4
        // certain digits min(6, 4) is 4.
        const QString zt = KeepSignificantDigits(z, CertainFixedText(z, error, 6, 10), 6,
                                                 std::min(6, CertainDigits(z, error, 10)));
        ValueListZ << zt;
        lines << u' ' + xt + u'\t' + yt + u'\t' + zt;
      }
    }
  }
  run.Finish(aborted);
}

// ---- Report ----------------------------------------------------------------------------------------

void RegisterSurfaceValuesDialog() {
  RegisterGraphTopicForm(kSurfaceValuesView.ClassName(), Form182);
  PrintModeRow print;
  print.mode = kSurfaceValuesPrintMode;
  print.report = ReportKind::Rep_1;
  // The report prints copies of the three columns, one row per index; the first list alone gives
  // the row count.
  print.fill = [](TForm21&) {
    ReportList1 = ValueListX;
    ReportList2 = ValueListY;
    ReportList3 = ValueListZ;
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
    }
    // The dialog may be gone when the header is written; the QPointer is null then and the formula
    // stays empty.
    const QString formula = Form182 ? Form182->Ed_Formel->text().trimmed() : QString();
    form.SetLabelFont(QStringLiteral("QRLabel31"), QStringLiteral("Arial"), 12, false);
    // Both forms use the same report, so each branch sets all five captions and none is left over
    // from the other form.
    if (ParametricOpener()) {
      static const char* const components[] = {"x", "y", "z"};
      const QString c = QString::fromLatin1(components[ComponentIndex()]);
      form.SetCaption(QStringLiteral("QRLabel1"), QStringLiteral(" Surface in parametric form"));
      form.SetCaption(QStringLiteral("QRLabel31"), u' ' + c + QStringLiteral("(u,v) = ") + formula);
      form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("u-value "));
      form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("v-value "));
      form.SetCaption(QStringLiteral("QRLabel8"), c + QStringLiteral("-value "));
    } else {
      form.SetCaption(QStringLiteral("QRLabel1"), QStringLiteral(" Surface in explicit form"));
      form.SetCaption(QStringLiteral("QRLabel31"), QStringLiteral("z = f(x,y) = ") + formula);
      form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("X-Value "));
      form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Y-Value "));
      form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Z-Value "));
    }
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31"}, true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList1);
  print.c2 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
