// The dialog "Function values" of the 3D integrals window.
#include "analysis/function_values_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/integrals_3d_window.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_window_frame.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

// The row above a list whose labels stand each over its column of the list's tab stops.
class ColumnHeadingRow : public QWidget {
 public:
  explicit ColumnHeadingRow(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  void Follow(QListWidget* list, QList<QLabel*> labels) {
    list_ = list;
    labels_ = std::move(labels);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    Place();
  }
  QSize sizeHint() const override { return QSize(0, fontMetrics().height() + 2); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show ||
        event->type() == QEvent::Paint)
      Place();
    return QWidget::eventFilter(watched, event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Place();
  }

 private:
  // Each label at the start of its column (the list's tab stops move with its scroll bar and its width).
  void Place() {
    if (!list_) return;
    const int viewportLeft = list_->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    for (qsizetype i = 0; i < labels_.size(); ++i) {
      QLabel* label = labels_[i];
      const QPoint at(viewportLeft + ListColumnX(list_, int(i)), 1);
      const QSize size(label->sizeHint().width(), height() - 1);
      if (label->pos() != at || label->size() != size) label->setGeometry(QRect(at, size));
    }
  }

  QPointer<QListWidget> list_;
  QList<QLabel*> labels_;
};

}  // namespace


QPointer<TForm181> Form181;
RowTexts<RotationRow> ValueTablePositions;
RowTexts<RotationRow> ValueTableValues;
RowTexts<RotationRow> ValueTableZValues;

namespace {

FunctionValuesPollHook& ValuesPollHook() {
  static FunctionValuesPollHook hook;
  return hook;
}

const char* const kValueDegreeSteps[] = {"1", "4", "6", "15", "30", "45", "60", "90", "180", "360"};

QString ValuesLocaleNumber(const char* text) {
  QString t = QString::fromLatin1(text);
  if (DecimalComma) t.replace(u'.', u',');
  return t;
}

TopicWindowRow FunctionValuesTopicRow() {
  TopicWindowRow row;
  row.windowClass = kFunctionValuesDialog.ClassName();
  row.objectName = kFunctionValuesDialog.ObjectName();
  row.caption = QStringLiteral("Function values");
  row.statusMoments = 0;
  row.helpSource = [] { return Form90 ? kIntegralExplicitHelp : 0; };
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Cb_Schrittweite"};
  return row;
}

}  // namespace

FunctionValuesPollHook SetFunctionValuesPollHook(FunctionValuesPollHook hook) {
  return std::exchange(ValuesPollHook(), std::move(hook));
}

TForm181::TForm181(QWidget* parent) : FunctionValuesFrame(FunctionValuesTopicRow(), kFunctionValuesPrintMode, parent) {
  const quint8 kind = FunctionValuesKind;
  kind_ = kind == 2 ? RotationValueKind::Degrees : kind == 3 ? RotationValueKind::Radians : RotationValueKind::Radius;
  BuildControls();
  AddValuesMenus(true);
}

TForm181::~TForm181() {
  ValueTablePositions.clear();
  ValueTableValues.clear();
  ValueTableZValues.clear();
}

void TForm181::BuildControls() {
  auto* grid = new QGridLayout;
  Groupbox1 = new QGroupBox(QStringLiteral("Function"), this);
  Groupbox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QHBoxLayout(Groupbox1);
  fl->addWidget(new QLabel(QStringLiteral("f(x) ="), Groupbox1));
  Ed_Formel = new QLineEdit(Groupbox1);
  Ed_Formel->setObjectName(QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(300);
  KeepCapitalLetters(Ed_Formel);
  fl->addWidget(Ed_Formel, 1);
  grid->addWidget(Groupbox1, 0, 0, 1, 2);

  Groupbox2 = new QGroupBox(QStringLiteral("Analysis section"), this);
  Groupbox2->setObjectName(QStringLiteral("Groupbox2"));
  auto* al = new QHBoxLayout(Groupbox2);
  const auto label = [](QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  Lbl_Phi_Oben = label(Groupbox2, "Lbl_Phi_Oben", QString(QChar(0x3C6)));
  Lbl_Klammer = label(Groupbox2, "Lbl_Klammer", QString());
  Lbl_Von = label(Groupbox2, "Lbl_Von", QStringLiteral("from"));
  Lbl_Phi1 = label(Groupbox2, "Lbl_Phi1", QString());
  Ed_Von = new MaskEdit(Groupbox2);
  Ed_Von->setObjectName(QStringLiteral("Ed_Von"));
  Lbl_Bis = label(Groupbox2, "Lbl_Bis", QStringLiteral("to"));
  Lbl_Phi2 = label(Groupbox2, "Lbl_Phi2", QString());
  Ed_Bis = new MaskEdit(Groupbox2);
  Ed_Bis->setObjectName(QStringLiteral("Ed_Bis"));
  Lbl_SW = label(Groupbox2, "Lbl_SW", QStringLiteral("Step width:"));
  NewStepWidthBox(Groupbox2);
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Phi_Oben, Lbl_Klammer, Lbl_Von, Lbl_Phi1, Ed_Von, Lbl_Bis,
                                                    Lbl_Phi2, Ed_Bis, Lbl_SW, Cb_Schrittweite})
    al->addWidget(w);
  grid->addWidget(Groupbox2, 1, 0);

  Groupbox3 = new QGroupBox(QStringLiteral("Values at position"), this);
  Groupbox3->setObjectName(QStringLiteral("Groupbox3"));
  auto* pl = new QHBoxLayout(Groupbox3);
  pl->addWidget(new QLabel(QStringLiteral("x ="), Groupbox3));
  Ed_X = new MaskEdit(Groupbox3);
  Ed_X->setObjectName(QStringLiteral("Ed_X"));
  pl->addWidget(Ed_X);
  grid->addWidget(Groupbox3, 1, 1);

  Groupbox4 = new QGroupBox(QStringLiteral("Results"), this);
  Groupbox4->setObjectName(QStringLiteral("Groupbox4"));
  auto* rl = new QGridLayout(Groupbox4);
  auto* headingRow = new ColumnHeadingRow(Groupbox4);
  Lbl_Links = label(headingRow, "Lbl_Links", QString());
  Lbl_Mitte = label(headingRow, "Lbl_Mitte", QString());
  Lbl_Rechts = label(headingRow, "Lbl_Rechts", QString());
  Lb_Werte = new QListWidget(Groupbox4);
  Lb_Werte->setObjectName(QStringLiteral("Lb_Werte"));
  QFont bold = Lb_Werte->font();
  bold.setBold(true);
  Lb_Werte->setFont(bold);
  Lb_Werte->setMinimumSize(520, 200);
  SetListTabWidth(Lb_Werte, 100);
  Label1 = label(Groupbox4, "Label1", QStringLiteral("Radius at pos. x:   r = "));
  Lbl_Rad = label(Groupbox4, "Lbl_Rad", QString());
  headingRow->Follow(Lb_Werte, {Lbl_Links, Lbl_Mitte, Lbl_Rechts});
  rl->addWidget(headingRow, 0, 0, 1, 3);
  rl->addWidget(Lb_Werte, 1, 0, 1, 3);
  auto* radius = new QHBoxLayout;
  radius->addWidget(Label1);
  radius->addWidget(Lbl_Rad);
  radius->addStretch(1);
  rl->addLayout(radius, 2, 0, 1, 3);
  grid->addWidget(Groupbox4, 2, 0, 1, 2);
  Root()->addLayout(grid, 1);

  AddCalculateRow();

  NumberFieldRow fields;
  fields.fields = {Ed_Von, Ed_Bis, Ed_X};
  fields.mask = QStringLiteral("#99999,999;1; ");
  fields.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  fields.leave = [this](MaskEdit*) {
    if (kind_ == RotationValueKind::Degrees)
      AlignMaskEditTexts({Ed_X});
    else
      AlignMaskEditTexts({Ed_Von, Ed_Bis, Ed_X});
  };
  fields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Bis ? Ed_Von : nullptr; };
  AddNumberFields(std::move(fields));
}

void TForm181::StartState() {
  Lb_Werte->clear();
  const bool degrees = kind_ == RotationValueKind::Degrees;
  const bool radius = kind_ == RotationValueKind::Radius;
  FillStepWidths();
  if (degrees) {
    Cb_Schrittweite->clear();
    for (const char* s : kValueDegreeSteps) Cb_Schrittweite->addItem(QString::fromLatin1(s));
  }
  Cb_Schrittweite->setCurrentIndex(degrees ? 2 : 2);  // "6" or "0,1"
  setWindowTitle(radius ? QStringLiteral("Values of function in explicit form at rotation by x-axis - Radius at pos. x")
                        : QStringLiteral(
                              "Values of function in explicit form at rotation by x-axis - Local values at pos. x"));
  const QString phi(QChar(0x3C6));
  Lbl_Phi_Oben->setVisible(!radius);
  Lbl_Klammer->setVisible(!radius);
  Lbl_Phi1->setVisible(!radius);
  Lbl_Phi2->setVisible(!radius);
  Groupbox3->setVisible(!radius);
  Lbl_Rechts->setVisible(!radius);
  Label1->setVisible(!radius);
  Lbl_Rad->setVisible(!radius);
  switch (kind_) {
    case RotationValueKind::Radius:
      SetDecimalEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#99999,999;1; "));
      Ed_Von->SetText(QStringLiteral("-5"));
      Ed_Bis->SetText(QStringLiteral("5"));
      Lbl_Links->setText(QStringLiteral("Pos. x"));
      Lbl_Mitte->setText(QStringLiteral("Radius r"));
      Lbl_SW->setText(QStringLiteral("Step width:"));
      Ed_Formel->setMinimumWidth(489);
      break;
    case RotationValueKind::Radians:
      SetDecimalEditMasks({Ed_Von, Ed_Bis, Ed_X}, QStringLiteral("#99999,99999;1; "));
      Ed_Von->PlaceText(ValuesLocaleNumber("-3.141593"));
      Ed_Bis->PlaceText(ValuesLocaleNumber("3.141593"));
      Lbl_Links->setText(QStringLiteral("Angle pos."));
      Lbl_SW->setText(QStringLiteral("    Angle step width"));
      Lbl_Phi1->setText(phi + QStringLiteral(" ="));
      Lbl_Phi2->setText(phi + QStringLiteral(" ="));
      Lbl_Klammer->setText(QStringLiteral(" (rad)"));
      break;
    case RotationValueKind::Degrees:
      SetDecimalEditMasks({Ed_X}, QStringLiteral("#99999,999;1; "));
      Ed_Von->hide();
      Ed_Bis->hide();
      Lbl_Von->setText(QStringLiteral("Angle step width from "));
      Lbl_Phi1->setText(phi + QStringLiteral(" = -180 ") + QChar(0xB0));
      Lbl_Phi2->setText(phi + QStringLiteral(" = 180") + QChar(0xB0));
      Lbl_Links->setText(QStringLiteral("Angle pos."));
      Lbl_SW->setText(QStringLiteral("Angle step width in ") + QChar(0xB0));
      Lbl_Klammer->setText(QStringLiteral(" (degrees)"));
      break;
  }
  if (!radius) {
    Lbl_Mitte->setText(QStringLiteral("Y-Value"));
    Lbl_Rechts->setText(QStringLiteral("Z-Value"));
    Lbl_Rad->clear();
  }
  Ed_X->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis, Ed_X});
  ResetRun();
  ValueTablePositions.clear();
  ValueTableValues.clear();
  ValueTableZValues.clear();
  if (Form90) Ed_Formel->setText((FunctionValuesOfF1 ? Form90->Ed_Oben : Form90->Ed_Unten)->text().trimmed());
  if (FunctionValuesAutoRun) Btn_BerechnenClick();
}

void TForm181::Btn_BerechnenClick() {
  if (CalculationRunning()) return;
  RotationValueInput input;
  input.kind = kind_;
  const bool rangeShown = kind_ != RotationValueKind::Degrees;
  if (rangeShown) {
    const std::optional<double> from = ReadFieldNumber(Ed_Von);
    if (!from) return;
    const std::optional<double> to = ReadFieldNumber(Ed_Bis);
    if (!to) return;
    input.from = *from;
    input.to = *to;
  }
  if (kind_ != RotationValueKind::Radius) {
    const std::optional<double> x = ReadFieldNumber(Ed_X);
    if (!x) return;
    input.position = *x;
  }
  const std::optional<double> step = NumberFromText(Cb_Schrittweite->currentText());
  if (!step) {
    ShowInvalidNumberMessage(Cb_Schrittweite->currentText());
    return;
  }
  input.step = *step;
  input.stepIsOneDegree = Cb_Schrittweite->currentText() == QLatin1String("1");
  if (rangeShown && input.from > input.to) {
    Ed_Von->setFocus();
    Lb_Werte->clear();
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  const QString term = Ed_Formel->text().trimmed();
  if (term.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, term)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgError);
    return;
  }
  if (kind_ != RotationValueKind::Radius) Lbl_Rad->show();
  BracketCountValid = 0;
  RadianMode = 1;
  ValueTablePositions.clear();
  ValueTableValues.clear();
  ValueTableZValues.clear();
  Lb_Werte->clear();
  SetListTabWidth(Lb_Werte, 100);
  if (kind_ == RotationValueKind::Radius &&
      !(RotationRadiusRowCount(input.from, input.to, input.step) <= kRotationValueRowLimit)) {
    ShowCatalogMessage(185, {}, MsgInformation);
    return;
  }
  SetBusyCursor();
  BeginRun();
  const QPointer<TForm181> self(this);
  RotationValueTable table;
  TableRun run(this, Lb_Werte, ValuesPollHook());
  qsizetype handedRows = 0;
  // The rows calculated since the run last showed its rows.
  run.gather = [&] {
    run.lines += table.lines.mid(handedRows);
    handedRows = table.lines.size();
  };
  FillRotationFormulaValues(input, term, [&run] { return !run.Next(); }, table);
  if (!self) return;
  if (!table.aborted) {
    ValueTablePositions = table.positions;
    ValueTableValues = table.values;
    ValueTableZValues = table.zValues;
    if (table.undefinedAtPosition)
      Lbl_Rad->hide();
    else if (kind_ != RotationValueKind::Radius)
      Lbl_Rad->setText(table.radiusText);
  }
  run.Finish(table.aborted);
}

// ---- Report ----------------------------------------------------------------------------------------

void RegisterFunctionValuesDialog() {
  PrintModeRow print;
  print.mode = kFunctionValuesPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    ReportList1 = ValueTablePositions.Texts();
    ReportList2 = ValueTableValues.Texts();
    ReportList3 = ValueTableZValues.Texts();
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    const QString formula =
        QStringLiteral("f(x) = ") + (Form181 ? Form181->Ed_Formel->text().trimmed() : QString());
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
    }
    if (FunctionValuesKind != 2 && FunctionValuesKind != 3) {
      form.SetCaption(QStringLiteral("QRLabel1"), QStringLiteral(" Integrals - Rotation by x-axis"));
      form.SetLabelFont(QStringLiteral("QRLabel31"), QStringLiteral("Arial"), 12, false);
      form.SetCaption(QStringLiteral("QRLabel31"), formula);
      form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Pos. x "));
      form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Radius "));
      form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel6", "QRLabel7", "QRLabel31"}, true);
      form.SetLabelsEnabled({"QRLabel5", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel34",
                             "QRLabel35"},
                            false);
      return;
    }
    form.SetCaption(QStringLiteral("QRLabel1"), QStringLiteral(" Integration - Rotation by x-axis"));
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 143;
    form.MoveLabel(QStringLiteral("QRLabel157"), 8, 56);
    form.SetCaption(QStringLiteral("QRLabel157"), formula);
    form.SetCaption(QStringLiteral("QRLabel6"), FunctionValuesKind == 3 ? QStringLiteral("Angle pos. (rad) ")
                                                                        : QStringLiteral("Angle pos. (degree) "));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Y-Value "));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Z-Value "));
    for (const char* heading : {"QRLabel6", "QRLabel7", "QRLabel8"})
      if (ReportItem* label = form.Label(QString::fromLatin1(heading))) form.MoveLabel(label->name, label->left, 118);
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel31"))) form.MoveLabel(label->name, label->left, 85);
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel33"))) form.MoveLabel(label->name, label->left, 85);
    form.SetCaption(QStringLiteral("QRLabel31"),
                    QStringLiteral("Analysed pos. x = ") + (Form181 ? Form181->Ed_X->Text().trimmed() : QString()));
    form.SetCaption(QStringLiteral("QRLabel33"),
                    QStringLiteral("Radius at pos. x:   r = ") + (Form181 ? Form181->Lbl_Rad->text() : QString()));
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31",
                           "QRLabel33", "QRLabel157"},
                          true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel34", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList1);
  print.c2 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
