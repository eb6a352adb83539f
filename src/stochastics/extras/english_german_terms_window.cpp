// The window "Terms English - German".
#include "stochastics/extras/english_german_terms_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/window_keys.h"
#include "platform/tab_stop_list.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/term_list.h"

namespace kv {

QPointer<TForm336> Form336;

namespace {

TopicWindowRow TermsRow() {
  TopicWindowRow row;
  row.windowClass = kEnglishGermanTermsWindow.ClassName();
  row.objectName = kEnglishGermanTermsWindow.ObjectName();
  row.caption = QStringLiteral("Terms English - German");
  row.statusMoments = 0;
  row.helpContext = kTermsHelp;
  row.printMode = kTermsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox3"), QStringLiteral("Label1"),
                     QStringLiteral("Label2"),    QStringLiteral("Label3"),    QStringLiteral("Label4")};
  return row;
}

QString TermFilePath(bool germanFirst) {
  return DataPath(germanFirst ? QStringLiteral("Lists/German.ems") : QStringLiteral("Lists/English.ems"));
}

QLabel* NewTermLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TForm336::TForm336(QWidget* parent) : TopicWindowFrame(TermsRow(), parent) {
  auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
  selection->setObjectName(QStringLiteral("Groupbox1"));
  auto* selectionLayout = new QHBoxLayout(selection);
  RadioButton2 = new QRadioButton(QStringLiteral("English - German"), selection);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton1 = new QRadioButton(QStringLiteral("German - English"), selection);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2->setChecked(true);
  selectionLayout->addWidget(RadioButton2);
  selectionLayout->addWidget(RadioButton1);
  selectionLayout->addStretch(1);
  for (QRadioButton* b : {RadioButton1, RadioButton2})
    connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
  Root()->addWidget(selection);

  auto* terms = new QGroupBox(QStringLiteral("Terms"), this);
  terms->setObjectName(QStringLiteral("Groupbox3"));
  auto* termsLayout = new QVBoxLayout(terms);
  ListBox1 = new QListWidget(terms);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  SetListTabWidth(ListBox1, 200);
  termsLayout->addWidget(ListBox1);
  Root()->addWidget(terms, 1);
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });

  auto* counts = new QHBoxLayout;
  counts->addWidget(NewTermLabel(this, "Label1", "Count:"));
  Label2 = NewTermLabel(this, "Label2", "0");
  counts->addWidget(Label2);
  counts->addSpacing(40);
  counts->addWidget(NewTermLabel(this, "Label3", "Item No.:"));
  Label4 = NewTermLabel(this, "Label4", "0");
  counts->addWidget(Label4);
  counts->addStretch(1);
  counts->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  counts->addWidget(Btn_Fertig);
  Root()->addLayout(counts);

  AddCloseItem();
  AddPrintMenu();
  AddHelpItem();
  resize(620, 620);

  ListFilePath = TermFilePath(false);
  LoadTermList();
  Label4->setText(QStringLiteral("0"));
}

TForm336::~TForm336() = default;

void TForm336::LoadTermList() {
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  QStringList lines;
  if (LoadScrambledLines(ListFilePath, lines)) ListBox1->addItems(TermListLines(lines));
  Label2->setText(IntegerText(ListBox1->count()));
}

void TForm336::RadioButton1Click() {
  ListFilePath = TermFilePath(RadioButton1->isChecked());
  LoadTermList();
}

void TForm336::ListBox1Click() { Label4->setText(IntegerText(ListBox1->currentRow() + 1)); }

QStringList TForm336::Lines() const {
  return ListTexts(ListBox1);
}

void RegisterTermsReport() {
  RegisterPrintMode(NumberTableMode(
      kTermsPrintMode, [] { return 2; },
      [] {
        if (Form336) FillNumberTableLists(Form336->Lines(), 2);
      },
      [] {
        NumberTableHeader header;
        const bool germanFirst = Form336 && Form336->RadioButton1->isChecked();
        const QString first = germanFirst ? QStringLiteral("German") : QStringLiteral("English");
        const QString second = germanFirst ? QStringLiteral("English") : QStringLiteral("German");
        header.title = QStringLiteral("Mathematical terms ") + first + QStringLiteral(" - ") + second;
        header.captions = {{QStringLiteral("QRLabel6"), first}, {QStringLiteral("QRLabel7"), second}};
        header.shown = QStringList({QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7")}) +
                       NumberTableColumnLabels(2);
        // Room for long terms: the second column starts further right.
        header.more = [](TForm21& form) {
          if (ReportItem* heading = form.Label(QStringLiteral("QRLabel7"))) heading->left = 384;
          if (ReportItem* cell = form.Label(QStringLiteral("QRLabel4"))) cell->left = 376;
        };
        return header;
      }));
}

}  // namespace kv
