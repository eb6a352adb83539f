// The window "Conditional probability".
#include "stochastics/extras/conditional_probability_window.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/contingency.h"

namespace kv {

QPointer<TForm227> Form227;

namespace {

TopicWindowRow ConditionalProbabilityRow() {
  TopicWindowRow row = NamedTopicWindowRow(kConditionalProbabilityWindow, QStringLiteral("Conditional probability"));
  row.helpContext = kConditionalProbabilityHelp;
  row.printMode = kConditionalProbabilityPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")};
  return row;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const char* text, bool bold = false) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  if (bold) SetBoldFont(label);
  return label;
}

}  // namespace

TForm227::TForm227(QWidget* parent) : FootRowFrame(ConditionalProbabilityRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* columns = new QHBoxLayout(Pan_Oben);

  auto* events = new QGroupBox(QStringLiteral("Events"), Pan_Oben);
  events->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(events);
  grid->setHorizontalSpacing(14);
  Label8 = NamedLabel(events, "Label8", "Event A", true);
  Label9 = NamedLabel(events, "Label9", "Contra event", true);
  Label2 = NamedLabel(events, "Label2", "on A (~A)", true);
  Label10 = NamedLabel(events, "Label10", "Sum", true);
  Label6 = NamedLabel(events, "Label6", "Event B", true);
  Label7 = NamedLabel(events, "Label7", "Contra event", true);
  Label1 = NamedLabel(events, "Label1", "on B (~B)", true);
  Label11 = NamedLabel(events, "Label11", "Sum", true);
  // The rules have rows 1, 4 and columns 1, 4 of their own, so no caption or cell runs onto them.
  // The two halves of a "Contra event" caption stay together however tall their row grows.
  auto* contra = new QVBoxLayout;
  contra->setSpacing(0);
  contra->addStretch(1);
  contra->addWidget(Label9);
  contra->addWidget(Label2);
  contra->addStretch(1);
  grid->addWidget(Label8, 0, 2);
  grid->addLayout(contra, 0, 3);
  grid->addWidget(Label10, 0, 5);
  auto* contraB = new QVBoxLayout;
  contraB->setSpacing(0);
  contraB->addStretch(1);
  contraB->addWidget(Label7);
  contraB->addWidget(Label1);
  contraB->addStretch(1);
  grid->addWidget(Label6, 2, 0);
  grid->addLayout(contraB, 3, 0);
  grid->addWidget(Label11, 5, 0);
  MaskEdit** fields[] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4};
  const char* names[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4"};
  const char* cellNames[] = {"Event A and Event B", "Contra event on A and Event B", "Event A and Contra event on B",
                             "Contra event on A and Contra event on B"};
  for (int i = 0; i < 4; ++i) {
    auto* field = new MaskEdit(events);
    field->setObjectName(QString::fromLatin1(names[i]));
    field->setMaximumWidth(90);
    field->setAccessibleName(QString::fromLatin1(cellNames[i]));
    *fields[i] = field;
    grid->addWidget(field, 2 + i / 2, 2 + i % 2);
  }
  Lbl_5 = NamedLabel(events, "Lbl_5", "", true);
  Lbl_4 = NamedLabel(events, "Lbl_4", "", true);
  Lbl_1 = NamedLabel(events, "Lbl_1", "", true);
  Lbl_2 = NamedLabel(events, "Lbl_2", "", true);
  Lbl_3 = NamedLabel(events, "Lbl_3", "", true);
  grid->addWidget(Lbl_5, 2, 5);
  grid->addWidget(Lbl_4, 3, 5);
  grid->addWidget(Lbl_1, 5, 2);
  grid->addWidget(Lbl_2, 5, 3);
  grid->addWidget(Lbl_3, 5, 5);
  // The rules of the table.
  for (int i = 0; i < 4; ++i) {
    auto* rule = new QFrame(events);
    rule->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    rule->setFrameShape(i < 2 ? QFrame::HLine : QFrame::VLine);
    rule->setStyleSheet(QStringLiteral("color: black; background: black;"));
    if (i < 2) grid->addWidget(rule, i == 0 ? 1 : 4, 0, 1, 6);
    else grid->addWidget(rule, 0, i == 2 ? 1 : 4, 6, 1);
  }
  columns->addWidget(events);

  auto* probabilities = new QGroupBox(QStringLiteral("Probabilities"), Pan_Oben);
  probabilities->setObjectName(QStringLiteral("Groupbox2"));
  auto* list = new QVBoxLayout(probabilities);
  ListBox1 = new QListWidget(probabilities);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  ListBox1->setFont(fixed);
  ListBox1->setMinimumWidth(260);
  list->addWidget(ListBox1);
  ListBox2 = new QListWidget(probabilities);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->hide();
  columns->addWidget(probabilities, 1);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});
  setTabOrder(Ed_1, Ed_2);
  setTabOrder(Ed_2, Ed_3);
  setTabOrder(Ed_3, Ed_4);

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("Example &1"), [this] { Beispiel11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow cells;
  cells.fields = {Ed_1, Ed_2, Ed_3, Ed_4};
  cells.mask = QStringLiteral("99999;1; ");
  AddNumberFields(std::move(cells));
  resize(720, 380);
}

TForm227::~TForm227() = default;

void TForm227::StartState() { ClearNamedControls(this, {ListBox1, Lbl_1, Lbl_2, Lbl_3, Lbl_4, Lbl_5}); }

void TForm227::Btn_BerechnenClick() {
  ListBox1->clear();
  ListBox2->clear();
  for (MaskEdit* field : {Ed_1, Ed_2, Ed_3, Ed_4})
    if (field->Text().trimmed().isEmpty()) field->SetText(QStringLiteral("0"));
  std::array<qint64, 4> counts{};
  const std::array<MaskEdit*, 4> fields = {Ed_1, Ed_2, Ed_3, Ed_4};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> count = ReadFieldNumber(fields[i]);
    if (!count) return;
    counts[i] = qint64(std::llround(*count));
  }
  ContingencyCells cells;
  cells.aB = counts[0];
  cells.notAB = counts[1];
  cells.aNotB = counts[2];
  cells.notANotB = counts[3];
  const ContingencySums sums = SumsOf(cells);
  Lbl_1->setText(IntegerText(sums.a));
  Lbl_2->setText(IntegerText(sums.notA));
  Lbl_5->setText(IntegerText(sums.b));
  Lbl_4->setText(IntegerText(sums.notB));
  Lbl_3->setText(IntegerText(sums.total));
  const std::optional<std::array<double, 12>> p = ConditionalProbabilities(cells);
  if (!p) {
    ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  for (std::size_t i = 0; i < 12; ++i) {
    const QString name = QString::fromLatin1(kProbabilityNames[i]);
    const QString value = ResultNumberOrSignificantText((*p)[i]);
    ListBox1->addItem(name.leftJustified(kProbabilityNameWidths[i]) + value);
    ListBox2->addItem(name + u'\t' + value);
  }
}

void TForm227::RunExample(const char* a, const char* b, const char* c, const char* d) {
  Ed_1->SetText(QString::fromLatin1(a));
  Ed_2->SetText(QString::fromLatin1(b));
  Ed_3->SetText(QString::fromLatin1(c));
  Ed_4->SetText(QString::fromLatin1(d));
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm227::Beispiel11Click() { RunExample("10", "4", "15", "23"); }
void TForm227::Beispiel21Click() { RunExample("33", "14", "5", "77"); }

void RegisterConditionalProbabilityReport() {
  RegisterPrintMode(NumberTableMode(
      kConditionalProbabilityPrintMode, [] { return 2; },
      [] {
        if (!Form227) return;
        FillNumberTableLists(ListTexts(Form227->ListBox2), 2);
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Conditional probability");
        if (!Form227) return header;
        const TForm227& w = *Form227;
        const auto joined = [](const QLabel* a, const QLabel* b) { return a->text() + u' ' + b->text().trimmed(); };
        struct Cell {
          const char* label;
          QString text;
          int left, top;
        };
        const std::vector<Cell> grid = {
            {"QRLabel31", QString(), 8, 45},
            {"QRLabel158", w.Label8->text(), 190, 45},
            {"QRLabel162", joined(w.Label9, w.Label2), 340, 45},
            {"QRLabel35", w.Label10->text(), 540, 45},
            {"QRLabel32", w.Label6->text(), 8, 75},
            {"QRLabel159", w.Ed_1->Text().trimmed(), 210, 75},
            {"QRLabel163", w.Ed_2->Text().trimmed(), 390, 75},
            {"QRLabel166", w.Lbl_5->text(), 560, 75},
            {"QRLabel33", joined(w.Label7, w.Label1), 8, 105},
            {"QRLabel160", w.Ed_3->Text().trimmed(), 210, 105},
            {"QRLabel164", w.Ed_4->Text().trimmed(), 390, 105},
            {"QRLabel167", w.Lbl_4->text(), 560, 105},
            {"QRLabel34", w.Label11->text(), 8, 150},
            {"QRLabel161", w.Lbl_1->text(), 210, 150},
            {"QRLabel165", w.Lbl_2->text(), 390, 150},
            {"QRLabel168", w.Lbl_3->text(), 560, 150},
        };
        for (const Cell& c : grid) {
          header.captions.emplace_back(QString::fromLatin1(c.label), c.text);
          header.shown << QString::fromLatin1(c.label);
        }
        header.captions.emplace_back(QStringLiteral("QRLabel6"), QStringLiteral("Probabilities"));
        header.shown << QStringLiteral("QRLabel6") << QStringLiteral("QRLabel2") << QStringLiteral("QRLabel4");
        header.more = [grid](TForm21& form) {
          for (const Cell& c : grid) form.MoveLabel(QString::fromLatin1(c.label), c.left, c.top);
          form.MoveLabel(QStringLiteral("QRLabel6"), 8, 188);
          if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 213;
        };
        return header;
      }));
}

}  // namespace kv
