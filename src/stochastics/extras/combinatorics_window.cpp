// The window "Combinatorial analysis".
#include "stochastics/extras/combinatorics_window.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/combinatorics.h"

namespace kv {

QPointer<TForm92> Form92;

namespace {

constexpr int kCombinatoricsFieldWidth = 80;

const QString kCombinatoricsMask = QStringLiteral("999;1; ");

TopicWindowRow CombinatoricsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCombinatoricsWindow, QStringLiteral("Combinatorial analysis"));
  row.helpContext = kCombinatoricsHelp;
  row.printMode = kCombinatoricsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Ed_N_Oben"),
                     QStringLiteral("Ed_K"),      QStringLiteral("Ed_N_Unten"), QStringLiteral("Ed_Gruppen"),
                     QStringLiteral("Rb_Oben"),   QStringLiteral("Rb_Unten")};
  return row;
}

QLabel* CombinatoricsLabel(QWidget* parent, const char* name) {
  QLabel* label = NewResultLabel(parent, name);
  label->setMinimumWidth(220);
  return label;
}

}  // namespace

TForm92::TForm92(QWidget* parent) : FootRowFrame(CombinatoricsRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* panel = new QGridLayout(Pan_Oben);

  Rb_Oben = new QRadioButton(Pan_Oben);
  Rb_Oben->setObjectName(QStringLiteral("Rb_Oben"));
  Rb_Unten = new QRadioButton(Pan_Oben);
  Rb_Unten->setObjectName(QStringLiteral("Rb_Unten"));
  Rb_Oben->setChecked(true);

  auto* upper = new QGroupBox(QStringLiteral("Permutation / Variation / Combination"), Pan_Oben);
  upper->setObjectName(QStringLiteral("Groupbox1"));
  auto* upperGrid = new QGridLayout(upper);
  Ed_N_Oben = NewNamedField(upper, "Ed_N_Oben", kCombinatoricsFieldWidth);
  Ed_K = NewNamedField(upper, "Ed_K", kCombinatoricsFieldWidth);
  upperGrid->addWidget(new QLabel(QStringLiteral("n (total number of elements):"), upper), 0, 0);
  upperGrid->addWidget(Ed_N_Oben, 0, 1);
  upperGrid->addWidget(new QLabel(QStringLiteral("k (number of selected elements):"), upper), 1, 0);
  upperGrid->addWidget(Ed_K, 1, 1);
  auto* results = new QGroupBox(QStringLiteral("Results"), upper);
  auto* resultGrid = new QGridLayout(results);
  const char* captions[] = {"Permutation n!:", "Variation without repetition:", "Variation with repetition:",
                            "Combination without repetition:", "Combination with repetition:"};
  const char* names[] = {"Lbl_Fak", "Lbl_Var_Ohne", "Lbl_Var_Mit", "Lbl_Kom_Ohne", "Lbl_Kom_Mit"};
  QLabel** labels[] = {&Lbl_Fak, &Lbl_Var_Ohne, &Lbl_Var_Mit, &Lbl_Kom_Ohne, &Lbl_Kom_Mit};
  for (int i = 0; i < 5; ++i) {
    resultGrid->addWidget(new QLabel(QString::fromLatin1(captions[i]), results), i, 0);
    *labels[i] = CombinatoricsLabel(results, names[i]);
    resultGrid->addWidget(*labels[i], i, 1);
  }
  upperGrid->addWidget(results, 2, 0, 1, 2);

  auto* lower = new QGroupBox(QStringLiteral("Permutation with repetition"), Pan_Oben);
  lower->setObjectName(QStringLiteral("Groupbox2"));
  auto* lowerGrid = new QGridLayout(lower);
  Ed_N_Unten = NewNamedField(lower, "Ed_N_Unten", kCombinatoricsFieldWidth);
  Ed_Gruppen = new QLineEdit(lower);
  Ed_Gruppen->setObjectName(QStringLiteral("Ed_Gruppen"));
  lowerGrid->addWidget(new QLabel(QStringLiteral("Total number of elements n:"), lower), 0, 0);
  lowerGrid->addWidget(Ed_N_Unten, 0, 1);
  lowerGrid->addWidget(new QLabel(QStringLiteral("Groups of same elements:"), lower), 1, 0);
  lowerGrid->addWidget(Ed_Gruppen, 1, 1);
  lowerGrid->addWidget(new QLabel(QStringLiteral("(Separate values with semicolons)"), lower), 2, 1);
  auto* result = new QGroupBox(QStringLiteral("Result"), lower);
  auto* resultRow = new QHBoxLayout(result);
  resultRow->addWidget(new QLabel(QStringLiteral("Permutation with repetition:"), result));
  Lbl_Per_Unten = CombinatoricsLabel(result, "Lbl_Per_Unten");
  resultRow->addWidget(Lbl_Per_Unten, 1);
  lowerGrid->addWidget(result, 3, 0, 1, 2);

  panel->addWidget(Rb_Oben, 0, 0, Qt::AlignTop);
  panel->addWidget(upper, 0, 1);
  panel->addWidget(Rb_Unten, 1, 0, Qt::AlignTop);
  panel->addWidget(lower, 1, 1);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow({{&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
              {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});
  setTabOrder(Ed_N_Oben, Ed_K);
  setTabOrder(Ed_K, Ed_N_Unten);
  setTabOrder(Ed_N_Unten, Ed_Gruppen);

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("Example &1 Permutation / Variation / Combination"),
          [this] { Beispiel11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2 Permutation / Variation / Combination"),
          [this] { Beispiel21Click(); });
  AddItem(examples, QStringLiteral("Beispiel1PermutationmitWiederholung1"),
          QStringLiteral("Example 1 &Permutation with repetition"),
          [this] { Beispiel1PermutationmitWiederholung1Click(); });
  AddItem(examples, QStringLiteral("Beispiel2PermutationmitWiederholung1"),
          QStringLiteral("Example 2 &Permutation with repetition"),
          [this] { Beispiel2PermutationmitWiederholung1Click(); });
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow counts;
  counts.fields = {Ed_N_Oben, Ed_K, Ed_N_Unten};
  counts.mask = kCombinatoricsMask;
  counts.enter = [this](MaskEdit* field) {
    SelectUpper(field != Ed_N_Unten);
    field->selectAll();
  };
  counts.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_K && UpperSelected()) return Ed_N_Oben;
    return NextInTabOrder(field);
  };
  AddNumberFields(std::move(counts));
  Ed_Gruppen->installEventFilter(this);
  resize(560, 520);
}

TForm92::~TForm92() = default;

void TForm92::StartState() {
  ClearNamedControls(this, {Ed_N_Oben, Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne, Lbl_Kom_Mit, Ed_K,
                            Lbl_Per_Unten, Ed_N_Unten, Ed_Gruppen});
}

bool TForm92::UpperSelected() const { return Rb_Oben->isChecked(); }

void TForm92::SelectUpper(bool upper) { (upper ? Rb_Oben : Rb_Unten)->setChecked(true); }

bool TForm92::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Ed_Gruppen) {
    if (event->type() == QEvent::MouseButtonPress) SelectUpper(false);
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QWidget* next = UpperSelected() ? NextInTabOrder(Ed_Gruppen) : Ed_N_Unten;
        if (next) next->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return FootRowFrame::eventFilter(watched, event);
}

void TForm92::Btn_LoeschenClick() {
  if (UpperSelected())
    ClearNamedControls(this, {Ed_N_Oben, Ed_K, Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne, Lbl_Kom_Mit});
  else
    ClearNamedControls(this, {Ed_N_Unten, Ed_Gruppen, Lbl_Per_Unten});
}

void TForm92::Btn_BerechnenClick() {
  if (Ed_N_Oben->Text().trimmed().isEmpty()) Ed_N_Oben->SetText(QStringLiteral("1"));
  if (Ed_K->Text().trimmed().isEmpty()) Ed_K->SetText(QStringLiteral("0"));
  if (UpperSelected())
    CalculateUpper();
  else
    CalculateLower();
}

void TForm92::CalculateUpper() {
  const QList<QLabel*> labels = {Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne, Lbl_Kom_Mit};
  const std::optional<qint64> typedN = ReadFieldWhole(Ed_N_Oben);
  const std::optional<qint64> typedK = typedN ? ReadFieldWhole(Ed_K) : std::nullopt;
  if (!typedN || !typedK || *typedN < 0 || *typedK < 0) {
    for (QLabel* label : labels) label->clear();
    if (typedN && typedK) ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  const auto n = static_cast<unsigned long>(*typedN);
  const auto k = static_cast<unsigned long>(*typedK);
  const std::optional<SelectionCounts> counts = CountSelections(n, k);
  if (!counts) {
    for (QLabel* label : labels) label->clear();
    ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  Lbl_Fak->setText(CountText(counts->permutation));
  Lbl_Var_Ohne->setText(CountText(counts->variationWithout));
  Lbl_Var_Mit->setText(CountText(counts->variationWith));
  Lbl_Kom_Ohne->setText(CountText(counts->combinationWithout));
  Lbl_Kom_Mit->setText(CountText(counts->combinationWith));
}

void TForm92::CalculateLower() {
  if (Ed_N_Unten->Text().trimmed().isEmpty()) Ed_N_Unten->SetText(QStringLiteral("0"));
  if (Ed_Gruppen->text().trimmed().isEmpty()) Ed_Gruppen->setText(QStringLiteral("0"));
  const GroupsParse parsed = ParseGroups(Ed_Gruppen->text());
  if (parsed.fault != GroupsParse::Fault::None) {
    Lbl_Per_Unten->clear();
    RefuseFieldText(Ed_Gruppen, Ed_Gruppen->text().trimmed(),
                    parsed.fault == GroupsParse::Fault::NotWhole
                        ? QStringLiteral("whole numbers from 0 to 1000000000 separated by semicolons")
                        : QStringLiteral("whole numbers separated by semicolons, the first one before any semicolon"));
    return;
  }
  const std::optional<qint64> typedN = ReadFieldWhole(Ed_N_Unten);
  if (!typedN || *typedN < 0) {
    Lbl_Per_Unten->clear();
    if (typedN) ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  const auto n = static_cast<unsigned long>(*typedN);
  const std::optional<mpz_class> count = PermutationsWithRepetition(n, parsed.groups);
  Lbl_Per_Unten->setText(count ? CountText(*count) : QStringLiteral("not definable"));
}

void TForm92::RunUpperExample(const char* n, const char* k) {
  Btn_LoeschenClick();
  SelectUpper(true);
  Ed_N_Oben->SetText(QString::fromLatin1(n));
  Ed_K->SetText(QString::fromLatin1(k));
  Btn_BerechnenClick();
}

void TForm92::RunLowerExample(const char* n, const char* groups) {
  SelectUpper(false);
  Ed_N_Unten->SetText(QString::fromLatin1(n));
  Ed_Gruppen->setText(QString::fromLatin1(groups));
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm92::Beispiel11Click() { RunUpperExample("5", "3"); }
void TForm92::Beispiel21Click() { RunUpperExample("8", "5"); }
void TForm92::Beispiel1PermutationmitWiederholung1Click() { RunLowerExample("9", "2;3;4"); }
void TForm92::Beispiel2PermutationmitWiederholung1Click() { RunLowerExample("15", "10;2"); }

QStringList TForm92::PrintLines() const {
  if (UpperSelected())
    return {QStringLiteral("Total number of elements n: ") + Ed_N_Oben->Text().trimmed(),
            QStringLiteral("Number of selected elements k: ") + Ed_K->Text().trimmed(),
            QString(),
            QStringLiteral("Permutation n!: ") + Lbl_Fak->text(),
            QStringLiteral("Variation without repetition: ") + Lbl_Var_Ohne->text(),
            QStringLiteral("Variation with repetition: ") + Lbl_Var_Mit->text(),
            QStringLiteral("Combination without repetition: ") + Lbl_Kom_Ohne->text(),
            QStringLiteral("Combination with repetition: ") + Lbl_Kom_Mit->text()};
  return {QStringLiteral("Total number of elements n: ") + Ed_N_Unten->Text().trimmed(),
          QStringLiteral("Groups of same elements: ") + Ed_Gruppen->text().trimmed(),
          QString(),
          QStringLiteral("Permutation with repetition: ") + Lbl_Per_Unten->text()};
}

void RegisterCombinatoricsReport() {
  RegisterPrintMode(NumberTableMode(
      kCombinatoricsPrintMode, [] { return 1; },
      [] {
        if (Form92) FillNumberTableLists(Form92->PrintLines(), 1);
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Combinatorial analysis");
        const bool upper = !Form92 || Form92->UpperSelected();
        header.captions = {{QStringLiteral("QRLabel6"), upper ? QStringLiteral("Permutation / Variation / Combination")
                                                               : QStringLiteral("Permutation with repetition")}};
        header.shown = {QStringLiteral("QRLabel2"), QStringLiteral("QRLabel6")};
        return header;
      }));
}

}  // namespace kv
