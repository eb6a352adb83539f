// The window "Material constants".
#include "stochastics/extras/material_constants_window.h"

#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/window_keys.h"
#include "platform/tab_stop_list.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/material_constants.h"

namespace kv {

QPointer<TForm331> Form331;

namespace {

TopicWindowRow MaterialConstantsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kMaterialConstantsWindow, QStringLiteral("Material constants"),
                                           QStringLiteral("Material constants"));
  row.statusMoments = kStatusAtCreation;
  row.helpContext = kMaterialConstantsHelp;
  row.printMode = kMaterialConstantsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Lb_Links"), QStringLiteral("Lb_Rechts")};
  return row;
}

}  // namespace

TForm331::TForm331(QWidget* parent) : FootRowFrame(MaterialConstantsRow(), parent) {
  auto* lists = new QHBoxLayout;
  auto* quantities = new QGroupBox(QStringLiteral("Physical quantity"), this);
  quantities->setObjectName(QStringLiteral("Groupbox1"));
  auto* quantitiesLayout = new QVBoxLayout(quantities);
  Lb_Links = new QListWidget(quantities);
  Lb_Links->setObjectName(QStringLiteral("Lb_Links"));
  Lb_Links->addItems(MaterialQuantities());
  quantitiesLayout->addWidget(Lb_Links);
  lists->addWidget(quantities, 2);

  auto* values = new QGroupBox(QStringLiteral("Materials"), this);
  values->setObjectName(QStringLiteral("Groupbox2"));
  auto* valuesLayout = new QVBoxLayout(values);
  Lb_Rechts = new QListWidget(values);
  Lb_Rechts->setObjectName(QStringLiteral("Lb_Rechts"));
  Lb_Rechts->setSortingEnabled(true);
  SetListTabWidth(Lb_Rechts, 120);
  auto* headings = new QHBoxLayout;
  headings->setContentsMargins(0, 0, 0, 0);
  headings->setSpacing(4);
  headings->addWidget(new ListColumnHeadings(Lb_Rechts, {QStringLiteral("Material"), QStringLiteral("Value")}, values));
  // The unit follows the value heading.
  Lbl_Einheit = new QLabel(values);
  Lbl_Einheit->setObjectName(QStringLiteral("Lbl_Einheit"));
  headings->addWidget(Lbl_Einheit);
  headings->addStretch(1);
  valuesLayout->addLayout(headings);
  valuesLayout->addWidget(Lb_Rechts);
  lists->addWidget(values, 3);
  Root()->addLayout(lists, 1);

  auto* option = new QGroupBox(QStringLiteral("Option"), this);
  option->setObjectName(QStringLiteral("Groupbox3"));
  auto* form = new QFormLayout(option);
  Edit1 = new QLineEdit(option);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Ed_Wert = new QLineEdit(option);
  Ed_Wert->setObjectName(QStringLiteral("Ed_Wert"));
  Ed_Wert->installEventFilter(this);
  form->addRow(QStringLiteral("Designation:"), Edit1);
  form->addRow(QStringLiteral("Value:"), Ed_Wert);
  Root()->addWidget(option);

  AddFootRow({{&Btn_Uebernehmen, "Btn_Uebernehmen", "&Add", [this] { Button1Click(); }},
              {&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Button2Click(); }}});

  AddCloseItem();
  AddPrintMenu();
  if (QAction* print = Item(QStringLiteral("Drucken1"))) print->setText(QStringLiteral("Print values"));
  AddHelpItem();
  resize(720, 560);

  ListFilePath = DataPath(QStringLiteral("Lists/Matconst.emm"));
  connect(Lb_Links, &QListWidget::currentRowChanged, this, [this] { Lb_LinksClick(); });
  Lb_Links->setCurrentRow(0);
}

TForm331::~TForm331() = default;

bool TForm331::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the value field goes on to the designation field.
  if (watched == Ed_Wert && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Edit1->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return FootRowFrame::eventFilter(watched, event);
}

int TForm331::Section() const { return std::max(Lb_Links->currentRow(), 0) + 1; }

void TForm331::Lb_LinksClick() {
  Lb_Rechts->clear();
  QStringList lines;
  // Read whole and cut by the module that Add and Delete use, so all three find the same section.
  if (ReadMaterialList(ListFilePath, lines)) Lb_Rechts->addItems(MaterialSectionEntries(lines, Section()));
  Lbl_Einheit->setText(MaterialUnitLabel(Section() - 1));
}

bool TForm331::ReadWholeList(QStringList& lines) const {
  if (ReadMaterialList(ListFilePath, lines)) return true;
  ShowPlainMessage("File " + QDir::toNativeSeparators(ListFilePath) + " is missing or defective !");
  return false;
}

void TForm331::WriteWholeList(const QStringList& lines) {
  if (!SaveScrambledLines(ListFilePath, lines))
    ShowPlainMessage(QStringLiteral("The file %1 could not be written.").arg(ListFilePath), MsgError);
  Lb_LinksClick();
}

void TForm331::Button1Click() {
  const QString designation = Edit1->text().trimmed();
  const QString value = Ed_Wert->text().trimmed();
  if (const int refusal = MaterialEntryRefusal(designation, value)) {
    ShowCatalogMessage(refusal, {designation}, MsgWarning);
    return;
  }
  QStringList lines;
  if (!ReadWholeList(lines)) return;
  AddMaterialEntry(lines, Section(), designation, value);
  WriteWholeList(lines);
}

void TForm331::Button2Click() {
  const QListWidgetItem* chosen = Lb_Rechts->currentItem();
  if (!chosen || !chosen->isSelected()) return;
  const QStringList parts = TabCut(chosen->text(), 2);
  QStringList lines;
  if (!ReadWholeList(lines)) return;
  if (DeleteMaterialEntry(lines, Section(), parts.value(0), parts.value(1))) WriteWholeList(lines);
}

QStringList TForm331::Lines() const {
  return ListTexts(Lb_Rechts);
}

void RegisterMaterialConstantsReport() {
  RegisterPrintMode(NumberTableMode(
      kMaterialConstantsPrintMode, [] { return 2; },
      [] {
        if (Form331) FillNumberTableLists(Form331->Lines(), 2);
      },
      [] {
        NumberTableHeader header;
        if (Form331 && Form331->Lb_Links->currentItem()) header.title = Form331->Lb_Links->currentItem()->text();
        header.captions = {{QStringLiteral("QRLabel6"), QStringLiteral("Material")},
                           {QStringLiteral("QRLabel7"),
                            QStringLiteral("Value ") + (Form331 ? Form331->Lbl_Einheit->text() : QString())}};
        header.shown = QStringList({QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7")}) +
                       NumberTableColumnLabels(2);
        return header;
      }));
}

}  // namespace kv
