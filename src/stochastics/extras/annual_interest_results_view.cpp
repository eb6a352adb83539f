// The window "Results annual interest calculation".
#include "stochastics/extras/annual_interest_results_view.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/window_keys.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/annual_interest_window.h"

namespace kv {

QPointer<TForm226> Form226;

namespace {

TopicWindowRow ResultsRow() {
  TopicWindowRow row;
  row.windowClass = kAnnualInterestResultsView.ClassName();
  row.objectName = kAnnualInterestResultsView.ObjectName();
  row.caption = QStringLiteral("Results annual interest calculation");
  row.statusMoments = 0;
  // No help item of its own; F1 opens the page of the annual interest window.
  row.helpContext = kAnnualInterestHelp;
  row.printMode = kAnnualInterestPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Memo1")};
  return row;
}

}  // namespace

TForm226::TForm226(QWidget* parent) : FootRowFrame(ResultsRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  auto* box = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  box->setObjectName(QStringLiteral("Groupbox1"));
  auto* boxLayout = new QVBoxLayout(box);
  Memo1 = new QPlainTextEdit(box);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetBoldFont(Memo1);
  Memo1->installEventFilter(this);
  boxLayout->addWidget(Memo1);
  upper->addWidget(box);
  Root()->addWidget(Pan_Oben, 1);

  AddLeftFootRow();

  AddCloseItem();
  AddPrintMenu();
  resize(460, 480);
}

TForm226::~TForm226() = default;

void TForm226::ShowStatement(const QStringList& lines) {
  Memo1->clear();
  Memo1->setPlainText(lines.join(u'\n'));
}

QStringList TForm226::Lines() const { return Memo1->toPlainText().split(u'\n'); }

bool TForm226::eventFilter(QObject* watched, QEvent* event) {
  // The memo only shows: the focus goes on to the panel above it.
  if (watched == Memo1 && event->type() == QEvent::FocusIn) Pan_Oben->setFocus();
  return FootRowFrame::eventFilter(watched, event);
}

void RegisterAnnualInterestReport() {
  RegisterPrintMode(NumberTableMode(
      kAnnualInterestPrintMode, [] { return 1; },
      [] {
        if (Form226) ReportList1 = Form226->Lines();
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Annual interest calculation");
        header.captions = {{QStringLiteral("QRLabel6"), QString()}};
        header.shown = {QStringLiteral("QRLabel6"), QStringLiteral("QRLabel2")};
        header.more = [](TForm21& form) {
          if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 60;
        };
        return header;
      }));
}

}  // namespace kv
