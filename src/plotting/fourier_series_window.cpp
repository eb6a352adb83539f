// The window "Fourier Series" and the rows it registers with the graph window and the reports.
#include "plotting/fourier_series_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/graph_preset_rows.h"
#include "frames/window_parts.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/fourier_sum.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/fourier.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm115> Form115;

namespace {

constexpr int kFourierHelp = 2730;
constexpr int kFourierTabWidth = 90;  // dialog units between the columns of the result list
constexpr double kTwoPiMark = 6.283185307179586;

QString UndefinedLine(Extended x) { return QStringLiteral("Function not defined at x = ") + FixedText(x, 5); }
const QString kNoValueLine = QStringLiteral("No Fourier series: f must have a value over the whole period 0 ... 2π");
QString PoleLine(Extended x) {
  return QStringLiteral("Pole at x = ") + FixedText(x, 5) + QStringLiteral(": the integrals are DIVERGENT");
}
const QString kNotIntegrableLine = QStringLiteral("No Fourier series: f must be integrable over the period 0 ... 2π");

FourierLoopStep& LoopStep() {
  static FourierLoopStep step;
  [[maybe_unused]] static const bool enrolled = EnrolTable(step);
  return step;
}

}  // namespace

FourierLoopStep SetFourierLoopStep(FourierLoopStep step) { return std::exchange(LoopStep(), std::move(step)); }

TForm115::TForm115(QWidget* parent)
    : PlotWindowFrame(kFourierSeriesWindow, QStringLiteral("Fourier Series"), kFourierHelp, parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Analyse, QStringLiteral("Function f(x)")}}); });
}

TForm115::~TForm115() = default;

QStringList TForm115::Lines() const {
  QStringList lines;
  for (int i = 0; i < Lb_Ausgabe->count(); ++i) lines << Lb_Ausgabe->item(i)->text();
  return lines;
}

void TForm115::BuildControls() {
  QVBoxLayout* root = NewRootAndTopPanel();
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("Groupbox1"));
  auto* functionLayout = new QGridLayout(function);
  functionLayout->addWidget(new QLabel(QStringLiteral("f(x) ="), function), 0, 0);
  Ed_Analyse = NewUpperCaseEdit(function, QStringLiteral("Ed_Analyse"));
  Ed_Analyse->setMinimumWidth(300);
  Ed_Analyse->installEventFilter(this);
  functionLayout->addWidget(Ed_Analyse, 0, 1, 1, 3);
  functionLayout->addWidget(new QLabel(QStringLiteral("Count of abscissas:"), function), 1, 0);
  Ed_Absziss = new MaskEdit(function);
  Ed_Absziss->setObjectName(QStringLiteral("Ed_Absziss"));
  Ed_Absziss->setFixedWidth(40);
  Ed_Absziss->installEventFilter(this);
  functionLayout->addWidget(Ed_Absziss, 1, 1);
  Rb_Analyse = new QRadioButton(QStringLiteral("Harmonic analysis (Fourier series)"), function);
  Rb_Analyse->setObjectName(QStringLiteral("Rb_Analyse"));
  Rb_Analyse->setChecked(true);
  Rb_Analyse->setVisible(false);
  top->addWidget(function);

  auto* results = new QGroupBox(QStringLiteral("Results / Options"), Pan_Oben);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* resultsLayout = new QGridLayout(results);
  Lb_Ausgabe = new QListWidget(results);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setMinimumHeight(160);
  SetListTabWidth(Lb_Ausgabe, kFourierTabWidth);
  {
    // Room for every line the list can show: the widest coefficients with the note of a value that did not
    // settle, and the refusals.
    const QString wide = FixedText(-99999.99999L, 5, 14);
    Lb_Ausgabe->setMinimumWidth(ListWidthForLines(
        Lb_Ausgabe, {IntegerText(36) + u'\t' + wide + u'\t' + wide + QString::fromLatin1(kFourierUnsettledNote),
                     UndefinedLine(-6.28319L), kNoValueLine, PoleLine(-6.28319L), kNotIntegrableLine}));
  }
  auto* headings = new ListColumnHeadings(Lb_Ausgabe, {QStringLiteral("Coeff. No: (i)"), QStringLiteral("a[i]"),
                                                       QStringLiteral("b[i]")}, results);
  headings->setObjectName(QStringLiteral("Lb_Ausgabe_Headings"));
  resultsLayout->addWidget(headings, 0, 0, 1, 3);
  resultsLayout->addWidget(Lb_Ausgabe, 1, 0, 1, 3);
  Chb_Bereich = new QCheckBox(QStringLiteral("Only section from 0 to 2") + QChar(0x03C0), results);
  Chb_Bereich->setObjectName(QStringLiteral("Chb_Bereich"));
  resultsLayout->addWidget(Chb_Bereich, 2, 0, 1, 3);
  top->addWidget(results);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  auto* displayLayout = new QGridLayout(display);
  Chb_Mark = new QCheckBox(QStringLiteral("Mark range"), display);
  Chb_Mark->setObjectName(QStringLiteral("Chb_Mark"));
  displayLayout->addWidget(Chb_Mark, 0, 0, 1, 2);
  const auto swatch = [&](const char* name, const char* caption, int row) {
    displayLayout->addWidget(new QLabel(QString::fromLatin1(caption), display), row, 0);
    auto* image = new QLabel(display);
    image->setObjectName(QString::fromLatin1(name));
    image->setFixedSize(40, 14);
    displayLayout->addWidget(image, row, 1);
    return image;
  };
  Image1 = swatch("Image1", "Function", 1);
  Image2 = swatch("Image2", "Functional series", 2);
  top->addWidget(display);
  root->addWidget(Pan_Oben);

  const auto closeButton = [this] {
    abortRequested_ = true;
    if (!calculationRunning_) close();
  };
  Image3 = AddFootRow(root, QStringLiteral("Image3"), [this] { Btn_GraphClick(); }, QStringLiteral("Cl&ose"),
                      closeButton, [this](QHBoxLayout* row) {
                        Btn_Berechnen = AddRowButton(row, this, this, QStringLiteral("Btn_Berechnen"),
                                                     QStringLiteral("&Calculate"), [this] { Button1Click(); });
                      });
}

void TForm115::BuildMenus() {
  QMenuBar* bar = NewPlotMenuBar(this);
  const FormulaMenus formulae = AddFormulaMenus(bar, [this](QObject* item) { Btn_Form_SpeichernClick(item); });
  ShowPopupInFields(this, formulae.popup, {Ed_Analyse});

  QMenu* examples = bar->addMenu(QStringLiteral("&Examples I"));
  examples->setObjectName(QStringLiteral("BeispieleI1"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1 numerically"),
               [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel12numerisch1"), QStringLiteral("Example &2 numerically"),
               [this] { Beispiel12numerisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &1 graphically"),
               [this] { Beispiel21Click(Item(QStringLiteral("Beispiel21"))); });
  AddItem(examples, QStringLiteral("Beispiel3HarmonischeAnalysegraphisch1"),
               QStringLiteral("Example &2 graphically"), [this] {
                 Beispiel3HarmonischeAnalysegraphisch1Click(Item(QStringLiteral("Beispiel3HarmonischeAnalysegraphisch1")));
               });
  AddLayoutMenu(this, items_, bar, QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"),
                [this](QObject* sender) { GraphLayout11Click(sender); });
  AddPrintHelpAndClose(this, items_, bar, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); },
                       [this] {
                         abortRequested_ = true;
                         close();
                       });
  RefreshLaterItems();
  for (QMenu* menu : {formulae.formula, formulae.popup})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Items of windows that other modules bring wait until those register.
void TForm115::RefreshLaterItems() { RefreshFormulaItems(items_); }

void TForm115::FormCreate() {
  ActiveSection = 11;
  DrawLineStyleSwatch(Image1, 1);
  DrawLineStyleSwatch(Image2, 2);
  SaveSectionStyles();
  Ed_Absziss->SetEditMask(QStringLiteral("99;1; "));
  Ed_Absziss->SetText(QStringLiteral("5"));
  calculationRunning_ = false;
  abortRequested_ = false;
  SetStatusPanelText(QStringLiteral(" Fourier Series"));
  RefreshLaterItems();
}

bool TForm115::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !calculationRunning_) abortRequested_ = false;
  return QWidget::event(event);
}

// ---- Calculation ---------------------------------------------------------------------------------------

bool TForm115::CheckedInput(const QString& function, QString& f, int& n) {
  f = Ed_Analyse->text().trimmed();
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {function, QString()}, MsgError);
    return false;
  }
  if (f.contains(QLatin1String("SGN("))) {
    ShowCatalogMessage(165, {QString()}, MsgError);
    return false;
  }
  if (RefuseTypedNumber(Ed_Absziss)) return false;
  if (StripBlanks(Ed_Absziss->Text()).isEmpty()) Ed_Absziss->SetText(QStringLiteral("6"));
  const std::optional<int> order = FourierOrderFromText(Ed_Absziss->Text());
  if (!order) {
    ShowCatalogMessage(131, {QString()}, MsgError);
    Ed_Absziss->setFocus();
    return false;
  }
  n = *order;
  return true;
}

void TForm115::Button1Click(bool graph) {
  if (calculationRunning_) return;
  QString f;
  int n = 0;
  // The input is checked before the tables are cleared, so a refused input changes nothing.
  if (!CheckedInput(QStringLiteral("Function f(x)"), f, n)) return;
  ClearFourierCoefficients();
  Lb_Ausgabe->clear();
  SetListTabWidth(Lb_Ausgabe, kFourierTabWidth);
  abortRequested_ = false;
  calculationRunning_ = true;
  BracketCountValid = 0;
  RadianMode = 1;
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  FourierSamples samples(u'(' + f + u')');
  if (const std::optional<Extended> at = samples.UndefinedFrom()) {
    // Counting the missing values as 0 would give the series of another function.
    calculationRunning_ = false;
    Lb_Ausgabe->addItem(UndefinedLine(*at));
    Lb_Ausgabe->addItem(kNoValueLine);
    return;
  }
  if (const std::optional<Extended> pole = samples.NonIntegrablePole()) {
    calculationRunning_ = false;
    Lb_Ausgabe->addItem(PoleLine(*pole));
    Lb_Ausgabe->addItem(kNotIntegrableLine);
    return;
  }
  FourierTermCount = std::uint8_t(n);
  for (int k = 0; k <= n; ++k) {
    if (LoopStep()) {
      LoopStep()(k);
    } else {
      QCoreApplication::processEvents();
    }
    if (abortRequested_ || !Form115) {
      calculationRunning_ = false;
      Lb_Ausgabe->clear();
      Lb_Ausgabe->addItem(QStringLiteral("Calculation aborted"));
      return;
    }
    const FourierCoefficient c = FourierCoefficientStep(samples, k);
    FourierCosineCoefficients[size_t(k)] = c.a;
    if (k > 0) FourierSineCoefficients[size_t(k)] = c.b;
    Lb_Ausgabe->addItem(c.line);
  }
  if (graph) {
    if (Chb_Mark->isChecked()) {
      MarkLineX1 = 1;
      MarkLineX1Value = 0;
      MarkLineX2 = 1;
      MarkLineX2Value = kTwoPiMark;
    } else {
      MarkLineX1 = MarkLineX2 = 0;
    }
    FunctionTerms = {QStringLiteral("  "), f};
    SlotNumbers = {QStringLiteral("1"), QStringLiteral("0")};
    FunctionTermsHandedOver = 1;
    RadianMode = 1;
    ShowGraphWindowModally([this] {
      FunctionTerms.clear();
      SlotNumbers.clear();
      FunctionTermsHandedOver = 0;
      calculationRunning_ = false;
    });
  }
  calculationRunning_ = false;
}

void TForm115::Btn_GraphClick() {
  if (calculationRunning_) return;
  QString f;
  int n = 0;
  if (!CheckedInput(QStringLiteral("Function f1(x)"), f, n)) return;
  Button1Click(true);
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm115::RunExample(const char* f, const char* n, bool section, QObject* graphSender) {
  if (calculationRunning_) return;
  Rb_Analyse->setChecked(true);
  Ed_Analyse->setText(QString::fromLatin1(f));
  Ed_Absziss->SetText(QString::fromLatin1(n));
  Chb_Bereich->setChecked(section);
  if (graphSender) {
    SetExampleColours(graphSender);
    ExampleRunning = 1;
    Btn_GraphClick();
  } else {
    Button1Click();
  }
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
  if (graphSender) RestoreSectionStyles();
}

void TForm115::Beispiell11Click() { RunExample("X^2/50*(-X)", "5", true, nullptr); }
void TForm115::Beispiel12numerisch1Click() { RunExample("COS(-2-X^2)/2+X/3", "5", true, nullptr); }
void TForm115::Beispiel21Click(QObject* Sender) {
  ShowGraphText = 1;
  RunExample("X^2/50*(-X)", "4", false, Sender);
  ExampleRunning = 0;
}
void TForm115::Beispiel3HarmonischeAnalysegraphisch1Click(QObject* Sender) {
  RunExample("X^2/50*(-X)", "4", true, Sender);
}

// ---- Formulae, printing, help -------------------------------------------------------------------------

void TForm115::Btn_Form_SpeichernClick(QObject* Sender) {
  if (!calculationRunning_) SaveFormulaOfItem(Sender, Ed_Analyse->text().trimmed(), QStringLiteral("Function f(x)"));
}

void TForm115::Drucken1Click() {
  if (!calculationRunning_) PreviewPrintMode(kFourierPrintMode);
}

// ---- Keys and events --------------------------------------------------------------------------------

bool TForm115::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Ed_Analyse && watched != Ed_Absziss) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == Ed_Analyse && TypedCommaAsPoint(Ed_Analyse, event)) return true;
      break;
    case QEvent::MouseButtonRelease:
      Btn_Berechnen->setEnabled(true);
      if (watched == Ed_Absziss) SelectAllMaskEdit(watched);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm115::keyPressEvent(QKeyEvent* event) {
  abortRequested_ = true;
  QApplication::restoreOverrideCursor();
  if (event->key() == Qt::Key_Escape) {
    if (!calculationRunning_ && !event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm115::closeEvent(QCloseEvent* event) {
  abortRequested_ = true;
  if (calculationRunning_ && !Form2) {  // the loop ends first, at its next coefficient
    event->ignore();
    return;
  }
  event->accept();
}

// ---- Rows of the frames ---------------------------------------------------------------------------------

QList<FormulaPickerCallerRow> FourierPickerCallers() {
  return {{kFourierSeriesWindow.ClassName(), QString(), [] { return !Form115.isNull(); },
           []() -> QLineEdit* { return Form115 ? Form115->Ed_Analyse : nullptr; }, {}, {true, QStringLiteral("KWY")},
           // the example library only while the analysis mode is on
           [](const QString& line) { return Form115 && Form115->Rb_Analyse->isChecked() && PlainExampleLine(line); }}};
}

namespace {

bool FourierDrawing() { return Form115 && FunctionTermsHandedOver && Form115->Rb_Analyse->isChecked(); }

void InstallFourierPainter() {
  if (!FirstRowsInstall(kFourierSeriesWindow.ClassName())) return;
  CurveSource sum;
  sum.name = QStringLiteral("Fourier sum");
  sum.applies = [](const PaintCall& call) { return call.term == 0 && FourierDrawing(); };
  sum.value = [](PaintCall&, TermState& s) {
    s.y = EvaluateFourierSum(s.x);
    s.undefined = false;
    return true;
  };
  sum.valueAt = [](const PaintCall&, Extended x, Extended& y) {
    y = EvaluateFourierSum(x);
    return true;
  };
  AddCurveSource(std::move(sum));
}

PrintModeRow FourierPrintMode() {
  PrintModeRow row;
  row.mode = kFourierPrintMode;
  row.report = ReportKind::Rep_1;
  row.fill = [](TForm21&) {
    if (!Form115) return;
    for (const QString& line : Form115->Lines()) {
      ReportList1 << line;
      const QStringList parts = TabCut(line, 3);
      ReportList2 << parts.value(0);
      ReportList3 << parts.value(1);
      ReportList4 << parts.value(2);
    }
  };
  row.rowCount = RowsOf(ReportList1);
  row.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Harmonic Analysis");
    }
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel31"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") + (Form115 ? Form115->Ed_Analyse->text().trimmed() : QString());
    }
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Index No."));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("A[I]"));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("B[I]"));
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31"}, true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"}, false);
  };
  row.c1 = ListCell(ReportList2);
  row.c2 = ListCell(ReportList3);
  row.c3 = ListCell(ReportList4);
  return row;
}

}  // namespace

void RegisterFourierWindow() {
  RegisterPickerRows(kFourierSeriesWindow.ClassName(), [] { return static_cast<QWidget*>(Form115.data()); }, 11,
                     FourierPickerCallers);
  RegisterGraphTopicForm(kFourierSeriesWindow.windowClass, Form115);
  InstallFourierPainter();
  AddMarkingWindow({kFourierSeriesWindow.ClassName(), false, [] { return Form115 && Form115->Rb_Analyse->isChecked(); }});
  RegisterPrintMode(FourierPrintMode());
  RegisterLegendBlock({13, [] { return Form115 && Form115->Rb_Analyse->isChecked(); }, [](Canvas& canvas) {
                         if (SlotNumbers.size() > 0)
                           WriteLegendCurveRow(canvas, 0, 11, std::clamp(SlotNumbers[0].toInt(), 0, 23) + 1,
                                               QStringLiteral("Function"));
                         if (SlotNumbers.size() > 1)
                           WriteLegendCurveRow(canvas, 1, 11, std::clamp(SlotNumbers[1].toInt(), 0, 23) + 1,
                                               QStringLiteral("f(x) = ") + Form115->Ed_Analyse->text().trimmed());
                         canvas.FontColor = clBlack;
                         WriteLegendText(canvas, 2,
                                         QStringLiteral("Count of abscissas = ") + Form115->Ed_Absziss->Text().trimmed());
                       }});

  RegisterGraphPresetRows(kFourierSeriesWindow, [] { return Form115.data(); },
                          {.position = 20,
                           .section = 11,
                           .run = [](int, QObject* sender) { if (Form115) Form115->Beispiel21Click(sender); },
                           .reloadCount = 2,
                           .presets = {QStringLiteral("1 Red, 2 Green · ASLT.F. · ax Blue"),
                                       QStringLiteral("1 Black, 2 Red · A.LT.F. · ax Blue · noval"),
                                       QStringLiteral("1–2 Blue · A.LTGF. · ax Blue · eq"),
                                       QStringLiteral("1 Black, 2 Purple b · ASLT.FI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiel21"),
                                            QStringLiteral("Beispiel3HarmonischeAnalysegraphisch1")},
                           .colours = QStringLiteral("1 Blue, 2 Green"),
                           .solidTo = 2});
}

}  // namespace kv
