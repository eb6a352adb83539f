// The window "Results Binomial distribution".
#include "stochastics/distributions/results_view.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "stochastics/control_parts.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/discrete_distributions.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/poisson_window.h"
#include "stochastics/distributions/results_report.h"

namespace kv {

QPointer<TForm27> Form27;

namespace {

TopicWindowRow DistributionResultsRow() {
  TopicWindowRow row;
  row.windowClass = kResultsView.ClassName();
  row.objectName = kResultsView.ObjectName();
  row.caption = QStringLiteral("Results Binomial distribution");
  row.statusMoments = 0;
  // The page of the window that filled the results; a later one of the three overrides an earlier.
  row.helpSource = [] {
    int context = kBinomialHelp;
    if (Form26) context = kBinomialHelp;
    if (Form28) context = kPoissonHelp;
    if (Form29) context = kHypergeometricHelp;
    return context;
  };
  row.ownPreview = true;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Lb_Bis"), QStringLiteral("Lb_Genau"),
                     QStringLiteral("Lb_Mehr"), QStringLiteral("Lb_Mindestens"), QStringLiteral("Lb_Weniger")};
  return row;
}

}  // namespace

TForm27::TForm27(QWidget* parent) : FootRowFrame(DistributionResultsRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  auto* box = new QGroupBox(QStringLiteral("Occurrence probabilities p1 - p5"), Pan_Oben);
  box->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(box);
  struct ListRow {
    QListWidget** list;
    const char* name;
    const char* caption;
    int row, column;
  };
  const ListRow lists[] = {
      {&Lb_Bis, "Lb_Bis", "p1:  Event occurs up to or at the most k times", 0, 0},
      {&Lb_Genau, "Lb_Genau", "p2:  Event occurs exactly k times", 0, 1},
      {&Lb_Mindestens, "Lb_Mindestens", "p3: Event occurs at least k times", 1, 0},
      {&Lb_Mehr, "Lb_Mehr", "p4: Event occurs more than k times", 1, 1},
      {&Lb_Weniger, "Lb_Weniger", "p5: Event occurs less than k times", 2, 0},
  };
  for (const ListRow& l : lists) {
    auto* cell = new QVBoxLayout;
    cell->addWidget(new QLabel(QString::fromLatin1(l.caption), box));
    auto* list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(l.name));
    list->setMinimumSize(345, 80);
    list->installEventFilter(this);
    SetBoldFont(list);
    *l.list = list;
    if (l.list == &Lb_Genau) {
      // The "exactly" list stands on a navy panel, which frames it.
      auto* panel = new QFrame(box);
      panel->setObjectName(QStringLiteral("Panel1"));
      panel->setAutoFillBackground(true);
      QPalette navy = panel->palette();
      navy.setColor(QPalette::Window, QColor(0, 0, 128));
      panel->setPalette(navy);
      auto* frame = new QVBoxLayout(panel);
      frame->setContentsMargins(3, 3, 3, 3);
      frame->addWidget(list);
      cell->addWidget(panel);
    } else {
      cell->addWidget(list);
    }
    grid->addLayout(cell, l.row, l.column);
  }
  upper->addWidget(box);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow();

  AddCloseItem();
  AddPrintMenu();
  AddHelpItem();
  resize(760, 460);
}

TForm27::~TForm27() = default;

void TForm27::ShowColumns(const ProbabilityColumnTexts& c) {
  Lb_Genau->addItems(c.exactly);
  Lb_Bis->addItems(c.atMost);
  Lb_Mindestens->addItems(c.atLeast);
  Lb_Mehr->addItems(c.more);
  Lb_Weniger->addItems(c.less);
}

quint8 TForm27::ReportMode() const {
  if (windowTitle().compare(QStringLiteral("Poisson distribution"), Qt::CaseInsensitive) == 0) return 1;
  if (windowTitle().compare(QStringLiteral("Hypergeometric distribution"), Qt::CaseInsensitive) == 0) return 2;
  return 0;
}

void TForm27::Drucken1Click() {
  CreateFormOnceMode(Form35, ReportMode());
  if (Form35) PreviewReport(Form35, &Form35->Rep);
}

bool TForm27::eventFilter(QObject* watched, QEvent* event) {
  // No list keeps the focus: it goes on to the panel above them.
  if (event->type() == QEvent::FocusIn && qobject_cast<QListWidget*>(watched)) Pan_Oben->setFocus();
  return FootRowFrame::eventFilter(watched, event);
}

}  // namespace kv
