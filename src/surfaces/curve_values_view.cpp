#include "surfaces/curve_values_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/integrals_3d_window.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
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
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "surfaces/parametric_curve_window.h"

namespace kv {

QPointer<TForm183> Form183;
QStringList ValueColumnK, ValueColumnX, ValueColumnY, ValueColumnZ;

namespace {

CurveValuesPollHook& CurvePollHook() {
  static CurveValuesPollHook hook;
  return hook;
}

// The dialog's height as designed for the space curve; the integral's layouts are shorter.
constexpr int kCurveValuesHeight = 620;

const QString kCurveRangeMask = QStringLiteral("#9999,999999;1; ");

// The help pages of the integral window by its function form.
constexpr int kIntegralHelpByForm[] = {5010, 5020, 5030};

TopicWindowRow CurveValuesRow() {
  TopicWindowRow row;
  row.windowClass = kCurveValuesView.ClassName();
  row.objectName = kCurveValuesView.ObjectName();
  row.caption = QStringLiteral("Function values");
  row.statusMoments = 0;
  row.helpSource = [] {
    if (Form183 && Form183->CalculationRunning()) return 0;
    if (Form90) return kIntegralHelpByForm[std::clamp(int(IntegralFunctionForm), 1, 3) - 1];
    return kParamCurveWindowHelp;
  };
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"};
  return row;
}

bool CurveValuesTermOk(const QString& term) {
  return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, term);
}

}  // namespace

CurveValuesSource CurrentCurveValuesSource() {
  if (!Form90) return CurveValuesSource::Curves;
  return IntegralFunctionForm == 3 ? CurveValuesSource::IntegralPolar : CurveValuesSource::IntegralParametric;
}

CurveValuesPollHook SetCurveValuesPollHook(CurveValuesPollHook hook) {
  return std::exchange(CurvePollHook(), std::move(hook));
}

TForm183::TForm183(QWidget* parent) : FunctionValuesFrame(CurveValuesRow(), kCurveValuesPrintMode, parent) {
  BuildControls();
  AddValuesMenus();
}

TForm183::~TForm183() {
  ValueColumnK.clear();
  ValueColumnX.clear();
  ValueColumnY.clear();
  ValueColumnZ.clear();
}

void TForm183::BuildControls() {
  auto* grid = new QGridLayout;
  GroupBox1 = new QGroupBox(QStringLiteral("Functions"), this);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QGridLayout(GroupBox1);
  const auto termField = [this](const char* name) {
    auto* field = new QLineEdit(GroupBox1);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(300);
    KeepCapitalLetters(field);
    return field;
  };
  Lbl_X = new QLabel(QStringLiteral("f(k) = x ="), GroupBox1);
  Lbl_Y = new QLabel(QStringLiteral("f(k) = y ="), GroupBox1);
  Lbl_Z = new QLabel(QStringLiteral("f(k) = z ="), GroupBox1);
  Lbl_X->setObjectName(QStringLiteral("Lbl_X"));
  Lbl_Y->setObjectName(QStringLiteral("Lbl_Y"));
  Lbl_Z->setObjectName(QStringLiteral("Lbl_Z"));
  Ed_X = termField("Ed_X");
  Ed_Y = termField("Ed_Y");
  Ed_Z = termField("Ed_Z");
  fl->addWidget(Lbl_X, 0, 0);
  fl->addWidget(Ed_X, 0, 1);
  fl->addWidget(Lbl_Y, 1, 0);
  fl->addWidget(Ed_Y, 1, 1);
  fl->addWidget(Lbl_Z, 2, 0);
  fl->addWidget(Ed_Z, 2, 1);
  grid->addWidget(GroupBox1, 0, 0, 1, 2);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* vl = new QGridLayout(results);
  const auto heading = [results](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), results);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  Lbl_K = heading("Lbl_K", "k");
  Lbl_XWert = heading("Lbl_XWert", "x-value");
  Lbl_YWert = heading("Lbl_YWert", "y-value");
  Lbl_ZWert = heading("Lbl_ZWert", "z-value");
  Lb_Werte_Param = new QListWidget(results);
  Lb_Werte_Param->setObjectName(QStringLiteral("Lb_Werte_Param"));
  SetListTabWidth(Lb_Werte_Param, 100);
  // Every row is one line of the same font: the list need not measure each of its up to 10001 rows.
  Lb_Werte_Param->setUniformItemSizes(true);
  // The headings stand over the tab stops of the rows, and the list is wide enough for four columns.
  const int column = std::max(60, ListColumnX(Lb_Werte_Param, 1) - ListColumnX(Lb_Werte_Param, 0));
  auto* headings = new QHBoxLayout;
  headings->setSpacing(0);
  headings->setContentsMargins(Lb_Werte_Param->frameWidth() + ListColumnX(Lb_Werte_Param, 0), 0, 0, 0);
  for (QLabel* l : {Lbl_K, Lbl_XWert, Lbl_YWert, Lbl_ZWert}) {
    l->setFixedWidth(column);
    headings->addWidget(l);
  }
  headings->addStretch(1);
  vl->addLayout(headings, 0, 0);
  Lb_Werte_Param->setMinimumSize(4 * column + 40, 260);
  vl->addWidget(Lb_Werte_Param, 1, 0);
  grid->addWidget(results, 1, 1);

  auto* range = new QGroupBox(QStringLiteral("Value range"), this);
  range->setObjectName(QStringLiteral("Groupbox3"));
  auto* rl = new QGridLayout(range);
  const auto field = [range](const char* name) {
    auto* f = new MaskEdit(range);
    f->setObjectName(QString::fromLatin1(name));
    f->setMinimumWidth(110);
    f->setMaximumWidth(130);
    return f;
  };
  Ed_Von_X = field("Ed_Von_X");
  Ed_Bis_X = field("Ed_Bis_X");
  Lbl_Von = new QLabel(QStringLiteral("k ="), range);
  Lbl_Von->setObjectName(QStringLiteral("Lbl_Von"));
  Lbl_Bis = new QLabel(QStringLiteral("k ="), range);
  Lbl_Bis->setObjectName(QStringLiteral("Lbl_Bis"));
  rl->addWidget(new QLabel(QStringLiteral("from"), range), 0, 0);
  rl->addWidget(Lbl_Von, 0, 1);
  rl->addWidget(Ed_Von_X, 0, 2);
  rl->addWidget(new QLabel(QStringLiteral("to"), range), 1, 0);
  rl->addWidget(Lbl_Bis, 1, 1);
  rl->addWidget(Ed_Bis_X, 1, 2);
  rl->addWidget(new QLabel(QStringLiteral("Step width:"), range), 2, 0, 1, 2);
  rl->addWidget(NewStepWidthBox(range), 2, 2);
  rl->setRowStretch(3, 1);
  grid->addWidget(range, 1, 0);
  Root()->addLayout(grid, 1);

  AddCalculateRow();
  PopupPi = BuildPiPopup(this, {Ed_Von_X, Ed_Bis_X}, [this](QMenu* menu, const QString& name, const QString& caption) {
    return AddItem(menu, name, caption, {});
  });

  NumberFieldRow fields;
  fields.fields = {Ed_Von_X, Ed_Bis_X};
  fields.leave = [this](MaskEdit*) { AlignMaskEditTexts({Ed_Von_X, Ed_Bis_X}); };
  fields.next = [this](MaskEdit* f) -> QWidget* { return f == Ed_Bis_X ? Ed_Von_X : nullptr; };
  AddNumberFields(std::move(fields));
}

void TForm183::ApplySourceLayout() {
  source_ = CurrentCurveValuesSource();
  int shorter = 0;
  if (source_ == CurveValuesSource::Curves) {
    setWindowTitle(QStringLiteral("Values of function in parameter form "));
    if (Form118) {
      Ed_X->setText(Form118->Ed_X->text().trimmed());
      Ed_Y->setText(Form118->Ed_Y->text().trimmed());
      Ed_Z->setText(Form118->Ed_z->text().trimmed());
    }
  } else {
    Ed_X->setText(Form90->Ed_Oben->text().trimmed());
    Lbl_ZWert->setText(QStringLiteral("Radius"));
    Lbl_Z->hide();
    Ed_Z->hide();
    if (source_ == CurveValuesSource::IntegralParametric) {
      setWindowTitle(QStringLiteral("Values of functions in parameter form at rotation around x-axes"));
      Ed_Y->setText(Form90->Ed_Unten->text().trimmed());
      shorter = 30;
    } else {
      setWindowTitle(QStringLiteral("Values of function in polar form at rotation around x-axes"));
      Lbl_X->setText(QStringLiteral("  f(w) = r ="));
      Lbl_K->setText(QStringLiteral("w"));
      Lbl_Von->setText(QStringLiteral("w ="));
      Lbl_Bis->setText(QStringLiteral("w ="));
      Lbl_Y->hide();
      Ed_Y->hide();
      shorter = 60;
    }
  }
  resize(width(), kCurveValuesHeight - shorter);
}

void TForm183::StartState() {
  ResetRun();
  FillStepWidths();
  ApplySourceLayout();
  Lb_Werte_Param->clear();
  ValueColumnK.clear();
  ValueColumnX.clear();
  ValueColumnY.clear();
  ValueColumnZ.clear();
  SetDecimalEditMasks({Ed_Von_X, Ed_Bis_X}, kCurveRangeMask);
  Ed_Von_X->SetText(DecimalComma ? QStringLiteral("-3,141593") : QStringLiteral("-3.141593"));
  Ed_Bis_X->SetText(DecimalComma ? QStringLiteral("3,141593") : QStringLiteral("3.141593"));
  AlignMaskEditTextsOrZero({Ed_Von_X, Ed_Bis_X});
  Cb_Schrittweite->setCurrentIndex(2);
  const bool example =
      source_ == CurveValuesSource::Curves ? CurveValuesExampleRequest != 0 : FunctionValuesAutoRun != 0;
  if (example) Btn_BerechnenClick();
}

void TForm183::Btn_BerechnenClick() {
  if (CalculationRunning()) return;
  const QString x = Ed_X->text().trimmed(), y = Ed_Y->text().trimmed(), z = Ed_Z->text().trimmed();
  // The message of a term that failed its check: too long for the evaluator, or malformed.
  const auto refuse = [](const char* name, const QString& checked = {}) {
    if (FormulaTooLong(checked)) return ShowFormulaTooLongMessage(QString::fromLatin1(name));
    ShowCatalogMessage(74, {QString::fromLatin1(name), QString()}, MsgError);
  };
  if (source_ == CurveValuesSource::IntegralPolar) {
    QString asK = x;
    asK.replace(u'W', u'K');
    asK.replace(u'X', u'K');
    if (x.isEmpty() || x.contains(u'K') || !FormulaSyntaxOk({QStringLiteral("K")}, asK))
      return refuse("Function f(w)", asK);
  } else {
    if (source_ == CurveValuesSource::Curves && (x.isEmpty() || y.isEmpty() || z.isEmpty()))
      return refuse("Function f(x)");
    if (source_ == CurveValuesSource::IntegralParametric && (x.isEmpty() || y.isEmpty()))
      return refuse("Function x = f(k)");
    if (!x.isEmpty() && !CurveValuesTermOk(x)) return refuse("Function x = f(k)", x);
    if (!y.isEmpty() && !CurveValuesTermOk(y)) return refuse("Function y = f(k)", y);
    if (source_ == CurveValuesSource::Curves && !CurveValuesTermOk(z)) return refuse("Function z = f(k)", z);
  }
  const std::optional<double> from = ReadFieldNumber(Ed_Von_X);
  if (!from) return;
  const std::optional<double> to = ReadFieldNumber(Ed_Bis_X);
  if (!to) return;
  if (!(*to > *from)) return ShowCatalogMessage(85, {QStringLiteral("k"), QStringLiteral("k")}, MsgError);
  BracketCountValid = 0;
  RadianMode = 1;
  SetBusyCursor();
  Lb_Werte_Param->clear();
  ValueColumnK.clear();
  ValueColumnX.clear();
  ValueColumnY.clear();
  ValueColumnZ.clear();
  const std::optional<double> stepValue = NumberFromText(Cb_Schrittweite->currentText());
  const Extended step = stepValue.value_or(0.1);
  // Rounded to the nearest integer, halves to the even neighbour.
  const int previousRounding = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const Extended steps = std::nearbyint((Extended(*to) - Extended(*from)) / step);
  std::fesetround(previousRounding);
  if (steps > kCurveValuesLimit) {
    RestoreCursor();
    ShowCatalogMessage(185, {}, MsgInformation);
    return;
  }
  const qint64 n = qint64(steps);
  BeginRun();

  // The terms the columns evaluate, by opener.
  QString termX = x, termY = y, termZ = z;
  if (source_ == CurveValuesSource::IntegralPolar) {
    termX = (u'(' + Ed_X->text() + QStringLiteral(")*COS(X)")).trimmed();
    termY = (u'(' + Ed_X->text() + QStringLiteral(")*SIN(X)")).trimmed();
  }
  const bool radius = source_ != CurveValuesSource::Curves;

  TableRun run(this, Lb_Werte_Param, CurvePollHook());
  const QString undefined = QStringLiteral("not defined");
  bool aborted = false;
  Extended v = 0;
  for (qint64 i = 0; i <= n; ++i) {
    if (!run.Next()) {
      aborted = true;
      break;
    }
    v = i == 0 ? Extended(*from) : v + step;
    const QString parameter = FixedText(v, 6, 10);
    if (v > -1e-10L && v < 1e-10L && v != 0) {
      v = 0;
      ValueColumnK << FixedText(v, 6, 10);
    } else {
      ValueColumnK << parameter;
    }
    // The parameter as its 15 digits read: the running sum's rounding is no part of the curve.
    const Extended at = ExtendedFromText(ShortText(v, 15)).value_or(v);
    // Each value with the decimals its evaluation vouches for: digits that cancel leave fewer than six,
    // and a small value that is not 0 keeps its certain significant digits (6.9282E-7, not 0.000001).
    const auto shown = [&at](const QString& term, Extended value) {
      const Extended error = FormulaErrorBound(term, at, at, value);
      const QString fixed = CertainFixedText(value, error, 6, 10);
      const int certain = CertainDigits(value, error, 10);
      if (certain == 0 || fixed == QLatin1String("not certain")) return fixed;
      return KeepSignificantDigits(value, fixed, 6, std::min(6, certain));
    };
    const Extended vx = EvaluateFormula(termX, at, at);
    const QString tx = FormulaError ? undefined : shown(termX, vx);
    const Extended vy = EvaluateFormula(termY, at, at);
    const bool yFailed = FormulaError;
    const QString ty = yFailed ? undefined : shown(termY, vy);
    QString tz;
    if (radius) {
      tz = yFailed ? undefined : shown(termY, vy);
      if (tz.startsWith(u'-')) tz.remove(0, 1);
    } else {
      const Extended vz = EvaluateFormula(termZ, at, at);
      tz = FormulaError ? undefined : shown(termZ, vz);
    }
    ValueColumnX << tx;
    ValueColumnY << ty;
    ValueColumnZ << tz;
    run.lines << u' ' + parameter + u'\t' + tx + u'\t' + ty + u'\t' + tz;
  }
  run.Finish(aborted);
}

// ---- Openers and report ------------------------------------------------------------------------------

void RegisterCurveValuesDialog() {
  RegisterGraphTopicForm(kCurveValuesView.ClassName(), Form183);
  RegisterPlottingWindow(kCurveValuesView.ClassName(), Form183);
  RegisterCurveValuesOpener([](QWidget* parent) {
    CreateFormOnce(Form183, parent);
    ShowForm(Form183, 1);
  });
  PrintModeRow print;
  print.mode = kCurveValuesPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    ReportList1 = ValueColumnK;
    ReportList2 = ValueColumnX;
    ReportList3 = ValueColumnY;
    ReportList4 = ValueColumnZ;
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
    }
    const CurveValuesSource source = Form183 ? Form183->Source() : CurrentCurveValuesSource();
    const auto term = [](QLineEdit* field) { return field ? field->text().trimmed() : QString(); };
    QStringList lines;
    switch (source) {
      case CurveValuesSource::Curves:
        form.SetCaption(QStringLiteral("QRLabel1"), QStringLiteral(" Parametric functions "));
        if (Form183)
          lines << QStringLiteral("f(k) = x = ") + term(Form183->Ed_X) << QStringLiteral("f(k) = y = ") + term(Form183->Ed_Y)
                << QStringLiteral("f(k) = z = ") + term(Form183->Ed_Z);
        break;
      case CurveValuesSource::IntegralParametric:
        form.SetCaption(QStringLiteral("QRLabel1"),
                        QStringLiteral(" Values of function in parametric form at rotation by x-axis"));
        if (Form183)
          lines << QStringLiteral("f(k) = x = ") + term(Form183->Ed_X) << QStringLiteral("f(k) = y = ") + term(Form183->Ed_Y);
        break;
      case CurveValuesSource::IntegralPolar:
        form.SetCaption(QStringLiteral("QRLabel1"),
                        QStringLiteral(" Values of function in polar form at rotation by x-axis"));
        if (Form183) lines << QStringLiteral("f(w) = r = ") + term(Form183->Ed_X);
        break;
    }
    const char* const termLabels[] = {"QRLabel31", "QRLabel32", "QRLabel33"};
    for (int i = 0; i < 3; ++i) {
      const QString name = QString::fromLatin1(termLabels[i]);
      form.MoveLabel(name, 8, 34 + 17 * i);
      form.SetCaption(name, lines.value(i));
      // A long term wraps, inside the formula too: the lines under it, and the column headings, move down.
      if (ReportItem* label = form.Label(name)) {
        label->breakAnywhere = true;
        if (i > 0) label->flowsBelow = QString::fromLatin1(termLabels[i - 1]);
      }
    }
    for (const char* heading : {"QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9"})
      if (ReportItem* label = form.Label(QString::fromLatin1(heading))) label->flowsBelow = QStringLiteral("QRLabel33");
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("k "));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("X-Value "));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Y-Value "));
    form.SetCaption(QStringLiteral("QRLabel9"), QStringLiteral("Z-Value "));
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8",
                           "QRLabel9"},
                          true);
    form.SetLabelsEnabled({"QRLabel31", "QRLabel32", "QRLabel33"}, true);
    form.SetLabelsEnabled({"QRLabel34", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList1);
  print.c2 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  print.c4 = ListCell(ReportList4);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
