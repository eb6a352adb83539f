// The window "Correlation between measured values".
#include "stochastics/statistics/correlation_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/typed_values_question.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "platform/message_box.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/correlation.h"
#include "stochastics/statistics/measured_value_plots.h"
#include "stochastics/statistics/measured_values_file.h"
#include "stochastics/statistics/value_files.h"
#include "stochastics/statistics/value_list_frame.h"
#include "stochastics/stochastics_state.h"

namespace kv {

QPointer<TForm304> Form304;

namespace {

const QString kCorrelationMask = QStringLiteral("#9999,999;1; ");

constexpr quint8 kCorrelationPrintMode = 109;

TopicWindowRow CorrelationRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCorrelationWindow, QStringLiteral("Correlation between measured values"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kCorrelationSection;
  row.helpContext = kCorrelationHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  row.swatches = {QStringLiteral("Image1")};
  row.printMode = kCorrelationPrintMode;
  row.ownPreview = true;
  return row;
}

QString PairLine(const QString& x, const QString& y) { return u' ' + x + u'\t' + y; }

// Example 2: x from -10 to 10 in steps of 0.5, with -0.1 twice in place of 0.
std::vector<double> SecondExampleX() {
  std::vector<double> x;
  for (int i = -20; i <= 20; ++i) {
    if (i == 0) {
      x.push_back(-0.1);
      x.push_back(-0.1);
    } else {
      x.push_back(i * 0.5);
    }
  }
  return x;
}
const std::vector<double> kSecondExampleY{2.7,  0.37, -2.1, -4,   -5,   -4.7, -3.3, -1.1, 1.4,  3.5,  4.8,
                                          4.9,  3.8,  1.8,  -0.7, -3,   -4.5, -5,   -4.2, -2.4, -0.5, 0.5,
                                          2.4,  4.2,  5,    4.5,  3,    0.7,  -1.8, -3.8, -4.9, -4.8, -3.5,
                                          -1.4, 1.1,  3.3,  4.7,  5,    4,    2.1,  -0.37, -2.7};
const std::vector<double> kFirstExampleX{0.2, 0.95, 1.7, 1.85, 2.1, 2.4, 2.55, 2.7, 2.95, 3, 3.1, 3.3};
const std::vector<double> kFirstExampleY{0.65, 3, 5, 5.3, 6, 7, 7.2, 8, 9, 9.1, 9.2, 10};

}  // namespace

TForm304::TForm304(QWidget* parent) : ValueListFrame(CorrelationRow(), parent) {
  BuildControls();
  BuildMenus();
}

TForm304::~TForm304() {
  CorrelationXTexts.clear();
  CorrelationYTexts.clear();
  CorrelationShown.clear();
}

void TForm304::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);

  auto* pairs = new QGroupBox(QStringLiteral("Measured values"), Pan_Oben);
  pairs->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(pairs);
  Ed_X = new MaskEdit(pairs);
  Ed_X->setObjectName(QStringLiteral("Ed_X"));
  Ed_Y = new MaskEdit(pairs);
  Ed_Y->setObjectName(QStringLiteral("Ed_Y"));
  Lb_Koord = new QListWidget(pairs);
  Lb_Koord->setObjectName(QStringLiteral("Lb_Koord"));
  {
    // Room for a pair of the widest values the fields take, as a file lists them with six decimals.
    const QString widest = PairLine(FixedText(-99999.999L, 6, 12), FixedText(-99999.999L, 6, 12));
    Lb_Koord->addItem(widest);
    FitPairColumns();
    Lb_Koord->setMinimumWidth(ListWidthForLines(Lb_Koord, {widest}));
    Lb_Koord->clear();
    FitPairColumns();
  }
  ListBox1 = new QListWidget(pairs);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox2 = new QListWidget(pairs);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  Lbl_Anz = new QLabel(pairs);
  Lbl_Anz->setObjectName(QStringLiteral("Lbl_Anz"));
  grid->addWidget(new QLabel(QStringLiteral("x ="), pairs), 0, 0);
  grid->addWidget(Ed_X, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("y ="), pairs), 0, 2);
  grid->addWidget(Ed_Y, 0, 3);
  grid->addWidget(Lb_Koord, 1, 0, 1, 2);
  grid->addWidget(ListBox1, 1, 2);
  grid->addWidget(ListBox2, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Number of pairs:"), pairs), 2, 0);
  grid->addWidget(Lbl_Anz, 2, 1);
  top->addWidget(pairs);

  auto* relations = new QGroupBox(QStringLiteral("Correlation"), Pan_Oben);
  relations->setObjectName(QStringLiteral("Groupbox2"));
  auto* relationGrid = new QGridLayout(relations);
  Ed_Formel1 = NewFormulaEdit(relations, QStringLiteral("Ed_Formel1"));
  Ed_Formel2 = NewFormulaEdit(relations, QStringLiteral("Ed_Formel2"));
  Chb_Zus2 = new QCheckBox(QStringLiteral("Correlation type 2:"), relations);
  Chb_Zus2->setObjectName(QStringLiteral("Chb_Zus2"));
  relationGrid->addWidget(new QLabel(QStringLiteral("Correlation type 1:"), relations), 0, 0);
  relationGrid->addWidget(Ed_Formel1, 0, 1);
  relationGrid->addWidget(Chb_Zus2, 1, 0);
  relationGrid->addWidget(Ed_Formel2, 1, 1);
  const auto label = [relations](const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, relations);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  Lbl_Zushang1 = label("Lbl_Zushang1");
  Lbl_Gleichung1 = label("Lbl_Gleichung1");
  Lbl_Zushang2 = label("Lbl_Zushang2", QStringLiteral("Correlation 2:"));
  Lbl_Gleichung2 = label("Lbl_Gleichung2");
  Lbl_Fehler = label("Lbl_Fehler", QStringLiteral("Mean error:"));
  Lbl_Var = label("Lbl_Var");
  Lbl_Var2 = label("Lbl_Var2");
  Lbl_Zus = label("Lbl_Zus", QStringLiteral("Probable correlation"));
  Lbl_Var3 = label("Lbl_Var3");
  relationGrid->addWidget(Lbl_Zushang1, 2, 0);
  relationGrid->addWidget(Lbl_Gleichung1, 2, 1);
  relationGrid->addWidget(Lbl_Zushang2, 3, 0);
  relationGrid->addWidget(Lbl_Gleichung2, 3, 1);
  relationGrid->addWidget(Lbl_Fehler, 4, 0);
  relationGrid->addWidget(Lbl_Var, 4, 1);
  relationGrid->addWidget(Lbl_Var2, 5, 1);
  relationGrid->addWidget(Lbl_Zus, 6, 0);
  relationGrid->addWidget(Lbl_Var3, 6, 1);
  top->addWidget(relations);
  Root()->addWidget(Pan_Oben);

  auto* options = new QGroupBox(QStringLiteral("Graph - Options"), this);
  options->setObjectName(QStringLiteral("Groupbox3"));
  auto* optionLayout = new QHBoxLayout(options);
  Chb_Linien = new QCheckBox(QStringLiteral("Connect points"), options);
  Chb_Linien->setObjectName(QStringLiteral("Chb_Linien"));
  auto* image1 = new QLabel(options);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setFixedSize(40, 12);
  optionLayout->addWidget(Chb_Linien);
  optionLayout->addWidget(image1);
  optionLayout->addStretch(1);
  Root()->addWidget(options);

  BuildValueButtons();

  NumberFieldRow fields;
  fields.fields = {Ed_X, Ed_Y};
  fields.mask = kCorrelationMask;
  fields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Y ? Ed_X : nullptr; };
  AddNumberFields(fields);
}

void TForm304::BuildMenus() {
  QMenu* file = AddMenu(QStringLiteral("M_Datei"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("M_Speichern"), QStringLiteral("Save"), [this] { M_SpeichernClick(); });
  file->addSeparator();
  AddItem(file, QStringLiteral("Schlieen1"), QStringLiteral("Close"), [this] { close(); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  static const ValueExampleItem items[] = {{"Beispiel1", "Example &1 numerically", 1, false},
                                        {"Beispiel2", "Example &1 graphically", 1, true},
                                        {"Beispiel3", "Example &2 numerically", 2, false},
                                        {"Beispiel4", "Example &2 graphically", 2, true}};
  AddExampleItems(examples, items, [this](int number, bool graph, QObject* item) { RunExample(number, graph, item); });
  AddExamplesII();
  QMenu* print = AddMenu(QStringLiteral("Drucken1"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Druckvorschau1"), QStringLiteral("Print preview"), [this] { Drucken1Click(); });
  AddWindowPrintItems(print, QStringLiteral("Print window"));
  AddHelpItem();
}

void TForm304::StartState() {
  Ed_X->SetText(QStringLiteral("1"));
  Ed_Y->SetText(QStringLiteral("2"));
  AlignEdits();
  Lbl_Anz->setText(QString());
  Lbl_Zushang1->setText(QStringLiteral("Correlation:"));
  for (QLabel* l : {Lbl_Gleichung1, Lbl_Gleichung2, Lbl_Var, Lbl_Var2, Lbl_Zushang2, Lbl_Zus, Lbl_Var3}) l->hide();
  SetEditing(false);
  Item(QStringLiteral("M_Speichern"))->setEnabled(false);
}

void TForm304::AlignEdits() { AlignMaskEditTexts({Ed_X, Ed_Y}); }

void TForm304::SetEditing(bool enabled) {
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->setEnabled(enabled);
  // Listed pairs can be saved, typed ones as well as opened ones.
  Item(QStringLiteral("M_Speichern"))->setEnabled(enabled);
}

// The y values stand in one column right of the widest x value; the column starts where a plain list's
// first tab stop is (80 pixels) unless an x value reaches it.
void TForm304::FitPairColumns() {
  FitListTabWidth(Lb_Koord, 80 * 4 / std::max(1, Lb_Koord->fontMetrics().averageCharWidth()));
}

void TForm304::AddPair(const QString& x, const QString& y, const QString& line) {
  Lb_Koord->addItem(line);
  xTexts_ << x;
  yTexts_ << y;
}

void TForm304::Btn_UebernehmenClick() {
  AlignEdits();
  Lb_Koord->setFocus();
  if (Lb_Koord->count() >= kMostMeasuredValues) {
    ShowCatalogMessage(138, {QStringLiteral("1000")}, MsgError);
    return;
  }
  QString x, y;
  if (!ReadValuePair(Ed_X, Ed_Y, x, y)) return;
  SetEditing(true);
  AddPair(x, y, PairLine(x, y));
  FitPairColumns();
  changed_ = true;
  Lb_Koord->setCurrentRow(Lb_Koord->count() - 1);
  Lbl_Anz->setText(IntegerText(Lb_Koord->count()));
  Pan_Oben->setFocus();
}

void TForm304::Btn_LoeschenClick() {
  AlignEdits();
  const int index = Lb_Koord->currentRow();
  if (index >= 0 && index < xTexts_.size()) {
    delete Lb_Koord->takeItem(index);
    xTexts_.removeAt(index);
    yTexts_.removeAt(index);
    changed_ = true;
    if (Lb_Koord->count() > 0) Lb_Koord->setCurrentRow(std::max(0, index - 1));
  }
  SetEditing(Lb_Koord->count() > 0);
  Lbl_Anz->setText(IntegerText(Lb_Koord->count()));
  Pan_Oben->setFocus();
}

void TForm304::Btn_ErsetzenClick() {
  AlignEdits();
  const int index = Lb_Koord->currentRow();
  if (index < 0 || index >= xTexts_.size() || !Lb_Koord->item(index)->isSelected()) return;
  QString x, y;
  if (!ReadValuePair(Ed_X, Ed_Y, x, y)) return;
  Lb_Koord->item(index)->setText(PairLine(x, y));
  FitPairColumns();
  xTexts_[index] = x;
  yTexts_[index] = y;
  changed_ = true;
  Lb_Koord->setCurrentRow(index);
  Pan_Oben->setFocus();
}

void TForm304::Btn_Alles_LoeschClick() {
  AlignEdits();
  for (QLabel* l : {Lbl_Var, Lbl_Var2, Lbl_Gleichung1, Lbl_Gleichung2, Lbl_Var3}) l->hide();
  xTexts_.clear();
  yTexts_.clear();
  flags_.clear();
  Lb_Koord->clear();
  ListBox1->clear();
  ListBox2->clear();
  calculated_ = false;
  changed_ = true;
  SetEditing(false);
  Lbl_Anz->setText(QStringLiteral("0"));
  Pan_Oben->setFocus();
}

bool TForm304::LoadPairsFile(const QString& fileName) {
  QStringList x, y;
  if (!ReadMeasuredValues(fileName, x, y)) return false;  // the window stays as it was
  Btn_Alles_LoeschClick();
  for (qsizetype i = 0; i < x.size(); ++i)
    AddPair(x[i], y[i], PairLine(FixedText(*NumberFromText(x[i]), 6, 15), FixedText(*NumberFromText(y[i]), 6, 15)));
  FitPairColumns();
  if (Lb_Koord->count() > 0) {
    Lb_Koord->setCurrentRow(0);
  } else {
    Ed_X->setFocus();
  }
  fileName_ = fileName;
  changed_ = false;
  return true;
}

bool TForm304::AskBeforeLeaving() {
  if (!changed_ || xTexts_.isEmpty()) return true;
  // "No" leaves the file as it was opened; a save that failed or a box left without an answer keeps the
  // pairs.
  if (!fileName_.isEmpty()) {
    if (!AskToSaveTypedFile(fileName_, [this] { return WriteMeasuredValues(fileName_, xTexts_, yTexts_); }))
      return false;
  } else if (!AskToSaveTypedValues([this] {
               M_SpeichernClick();
               return !changed_;  // still changed: the save was cancelled or failed
             })) {
    return false;
  }
  changed_ = false;
  return true;
}

void TForm304::closeEvent(QCloseEvent* event) {
  if (!AskBeforeLeaving()) {
    event->ignore();
    return;
  }
  ValueListFrame::closeEvent(event);
}

void TForm304::ffnen1Click() {
  if (!AskBeforeLeaving()) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open file"), QStringLiteral("Files *.mwd|*.mwd"));
  if (!name.isEmpty() && !LoadPairsFile(name)) return;
  if (Lb_Koord->count() > 0) {
    SetEditing(true);
    for (QPushButton* b : {Btn_Berechnen, Btn_Graph}) b->setEnabled(true);
    Item(QStringLiteral("M_Speichern"))->setEnabled(true);
  }
  Lbl_Anz->setText(IntegerText(Lb_Koord->count()));
}

void TForm304::M_SpeichernClick() {
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save file"), QStringLiteral("Files *.mwd|*.mwd"),
                                         QStringLiteral("*.mwd"));
  if (name.isEmpty() || !WriteMeasuredValues(name, xTexts_, yTexts_)) return;
  fileName_ = name;
  changed_ = false;
}

bool TForm304::RelationOk(const QString& formula, const char* name) {
  if (formula.isEmpty() || !formula.contains(u'X') || !formula.contains(u'Y') ||
      !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
    ShowCatalogMessage(74, {QString::fromLatin1(name), QString()}, MsgError);
    return false;
  }
  return true;
}

bool TForm304::Btn_BerechnenClick() {
  Ed_Formel1->setText(Ed_Formel1->text().trimmed());
  Ed_Formel2->setText(Ed_Formel2->text().trimmed());
  const QString f1 = Ed_Formel1->text();
  const QString f2 = Ed_Formel2->text();
  const bool two = Chb_Zus2->isChecked();
  Lbl_Fehler->setText(QStringLiteral("Mean errors:"));
  if (!two) {
    Lbl_Gleichung2->setText(f2);
    for (QLabel* l : {Lbl_Zus, Lbl_Zushang2, Lbl_Gleichung2, Lbl_Var3, Lbl_Var2}) l->hide();
    Lbl_Zushang1->setText(QStringLiteral("Correlation:"));
    Lbl_Fehler->setText(QStringLiteral("Mean error:"));
  }
  if (xTexts_.size() < 2) {
    ShowCatalogMessage(78, {}, MsgError);
    return false;
  }
  if (!RelationOk(f1, "Function f1(x)")) return false;
  if (two && !RelationOk(f2, "Function f2(x)")) return false;
  const RelationValues first = EvaluateRelation(f1, xTexts_, yTexts_);
  const RelationValues second = two ? EvaluateRelation(f2, xTexts_, yTexts_) : RelationValues{};
  if (!first.meanError || (two && !second.meanError)) {
    ShowCatalogMessage(92, {}, MsgInformation);
    return false;
  }
  if (two) {
    Lbl_Var3->show();
    Lbl_Var2->show();
    Lbl_Gleichung2->show();
  }
  Lbl_Gleichung1->show();
  Lbl_Zushang1->setText(QStringLiteral("Correlation:"));
  ListBox1->clear();
  ListBox2->clear();
  flags_.clear();
  for (qsizetype i = 0; i < first.values.size(); ++i) {
    ListBox1->addItem(RelationValueLine(first.values[i], first.valueErrors.value(i)));
    flags_ << (first.values[i] ? QStringLiteral("1") : QStringLiteral("0"));
  }
  Lbl_Var->setText(MeanErrorText(first));
  Lbl_Var->show();
  Lbl_Gleichung1->setText(f1);
  Lbl_Gleichung2->setText(f2);
  if (two) {
    for (qsizetype i = 0; i < second.values.size(); ++i) {
      ListBox2->addItem(RelationValueLine(second.values[i], second.valueErrors.value(i)));
      flags_ << (second.values[i] ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Lbl_Var2->setText(MeanErrorText(second));
    Lbl_Zus->show();
    Lbl_Zushang2->show();
    Lbl_Zushang1->setText(QStringLiteral("Correlation 1:"));
    Lbl_Var3->setText(ProbableRelationText(first, second, f1, f2));
  }
  calculated_ = true;
  return true;
}

void TForm304::Btn_GraphClick() {
  if (xTexts_.size() < 2) {
    ShowCatalogMessage(78, {}, MsgError);
    return;
  }
  if (!Btn_BerechnenClick()) return;
  HandOverToGraph(
      [] {
        if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
      },
      [this] {
        FunctionTermsHandedOver = 0;
        SlotNumbers = {QStringLiteral("0")};
        CorrelationXTexts = xTexts_;
        CorrelationYTexts = yTexts_;
        CorrelationShown = flags_.mid(0, xTexts_.size());
      },
      [] {
        SlotNumbers.clear();
        if (ScalingType == 1 || ScalingType == 3) EqualScaling = 0;
        CorrelationXTexts.clear();
        CorrelationYTexts.clear();
        CorrelationShown.clear();
      });
}

void TForm304::RunExample(int number, bool graph, QObject* item) {
  // The example replaces the pairs: typed ones are saved or given up first, as for Open and Close.
  if (!AskBeforeLeaving()) return;
  const auto fill = [this, number] {
    Chb_Zus2->setChecked(number == 2);
    Chb_Linien->setChecked(number == 2);
    Lb_Koord->clear();
    ListBox1->clear();
    ListBox2->clear();
    SetDecimalEditMasks({Ed_X, Ed_Y}, kCorrelationMask);
    Ed_X->SetText(QStringLiteral("0"));
    Ed_Y->SetText(QStringLiteral("0"));
    Ed_Formel1->setText(number == 1 ? QStringLiteral("Y/X") : QStringLiteral("Y/SIN(X)"));
    Ed_Formel2->setText(number == 1 ? QString() : QStringLiteral("Y/X^2"));
    Btn_Alles_LoeschClick();
    SetEditing(true);
    const std::vector<double> x = number == 1 ? kFirstExampleX : SecondExampleX();
    const std::vector<double>& y = number == 1 ? kFirstExampleY : kSecondExampleY;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
      AddPair(ExampleValueText(x[i]), ExampleValueText(y[i]), PairLine(ExampleValueText(x[i]), ExampleValueText(y[i])));
    FitPairColumns();
    Lb_Koord->setCurrentRow(0);
    // The example's pairs are no file's and nothing typed.
    fileName_.clear();
    changed_ = false;
  };
  RunWorkedExample(
      item, fill, [this] { Btn_BerechnenClick(); },
      graph ? std::function<void()>([this] { Btn_GraphClick(); }) : std::function<void()>(), true);
  Lbl_Anz->setText(IntegerText(Lb_Koord->count()));
}

// ---- Registration --------------------------------------------------------------------------------------

namespace {

void PaintCorrelationLegend(Canvas& canvas) {
  TForm304* w = Form304.data();
  const bool two = w->Chb_Zus2->isChecked();
  canvas.TextOut(55, 20, two ? QStringLiteral("Inspected correlations:") : QStringLiteral("Inspected correlation:"));
  canvas.TextOut(55, 60, w->Lbl_Gleichung1->text());
  canvas.TextOut(55, 80, QStringLiteral("Mean error: ") + w->Lbl_Var->text());
  if (!two) return;
  canvas.TextOut(55, 120, w->Lbl_Gleichung2->text());
  canvas.TextOut(55, 140, QStringLiteral("Mean error: ") + w->Lbl_Var2->text());
}

void RegisterCorrelationPresets() {
  GraphPresetRows rows;
  rows.position = 9;
  rows.section = kCorrelationSection;
  rows.run = [](int, QObject* sender) {
    if (Form304) Form304->RunExample(2, true, sender);
  };
  rows.presets = {QStringLiteral("1 Blue · A.LT.F. · ax Blue"), QStringLiteral("1 Green · ASLT.F. · ax Red · noval"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"), QStringLiteral("1 Blue · -SLTGFI · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel2"), QStringLiteral("Beispiel4")};
  rows.colours = QStringLiteral("1 Black");
  RegisterGraphPresetRows(kCorrelationWindow, [] { return Form304.data(); }, std::move(rows));
}

}  // namespace

void RegisterCorrelationWindow() {
  RegisterLegendBlock({kCorrelationLegendBlock, [] { return !Form304.isNull(); }, PaintCorrelationLegend});
  RegisterCorrelationPresets();
}

void TForm304::Drucken1Click() {
  if (CalculationRunning()) return;
  // Only values of the pairs as they stand now are printed.
  if (!Btn_BerechnenClick()) return;
  TopicWindowFrame::Drucken1Click();
}

void RegisterCorrelationReport() {
  RegisterPrintMode(NumberTableMode(
      kCorrelationPrintMode, [] { return 4; },
      [] {
        if (!Form304) return;
        // The pair lines start with a blank that the x column keeps.
        for (int i = 0; i < Form304->Lb_Koord->count(); ++i) {
          const QString line = Form304->Lb_Koord->item(i)->text();
          ReportList1 << line;
          const QStringList cut = TabCut(line, 2);
          ReportList2 << cut.value(0);
          ReportList3 << cut.value(1);
        }
        ReportList4 << ListTexts(Form304->ListBox1);
        ReportList5 << ListTexts(Form304->ListBox2);
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Correlation between measured values");
        if (!Form304) return header;
        header.captions = {{QStringLiteral("QRLabel6"), QStringLiteral("X ")},
                           {QStringLiteral("QRLabel7"), QStringLiteral("Y ")},
                           {QStringLiteral("QRLabel8"), Form304->Ed_Formel1->text().trimmed()},
                           {QStringLiteral("QRLabel9"), Form304->Ed_Formel2->text().trimmed()}};
        header.shown = {QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7"), QStringLiteral("QRLabel8"),
                        QStringLiteral("QRLabel9"), QStringLiteral("QRLabel2"), QStringLiteral("QRLabel4"),
                        QStringLiteral("QRLabel5")};
        if (Form304->Chb_Zus2->isChecked()) header.shown << QStringLiteral("QRLabel10");
        return header;
      }));
}

}  // namespace kv
