#include "objects2d/analysis/numerical_analysis_view.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/analysis_listing.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/operations/object_popup.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/fonts.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"

namespace kv {

QPointer<TForm177> Form177;

namespace {

constexpr int kListScrollExtent = 1500;

QFrame* FramedPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

ListingMode AnalysisListingMode() {
  ListingMode m;
  m.mode = kNumericalAnalysisPrintMode;
  m.rowCount = [] { return Form177 ? int(Form177->Lb_Objekte->count()) : 0; };
  m.title = [] { return QStringLiteral("Object properties"); };
  m.cells["QRLabel26"] = [](int row, QString& text) {
    text = ListingCell(Form177 ? Form177->Lines() : QStringList(), row);
  };
  for (int n = 27; n <= 35; ++n) m.hiddenColumns << "QRLabel" + QString::number(n);
  return m;
}

// The listing report is laid out for the analysis lines while the window exists.
void AdjustListingReport(TForm7& report) {
  if (!Form177) return;
  if (ReportItem* label = report.Rep.Item(QStringLiteral("QRLabel2"))) label->font.setPointSize(10);
  if (ReportBand* band = report.Rep.Band(QStringLiteral("QRBand2"))) band->height = 25;
}

}  // namespace

TForm177::TForm177(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjects2dNumericalAnalysisView.ObjectName());
  setWindowTitle(QStringLiteral("Numerical analysis of object characters"));
  setFixedSize(717, 358);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  Pan_Oben = FramedPanel(this, "Pan_Oben");
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(2, 0, 2, 2);
  const ManagementMenu menu = BuildManagementMenu(
      this, [this] { Beenden1Click(); }, [] { return kNumericalAnalysisHelpContext; });
  bsSkinMainMenuBar1 = menu.bar;
  bsSkinMainMenuBar1->setFixedHeight(22);
  if (QAction* close = bsSkinMainMenuBar1->findChild<QAction*>(QStringLiteral("Beenden1")))
    close->setText(QStringLiteral("&Close"));
  // This window has no help menu; F1 opens its page.
  delete bsSkinMainMenuBar1->findChild<QAction*>(QStringLiteral("Hilfe1"));
  QAction* first = menu.print->actions().value(0);
  auto* preview = new QAction(QStringLiteral("Print preview"), menu.print);
  preview->setObjectName(QStringLiteral("Ausdrucken1"));
  connect(preview, &QAction::triggered, this, [this] { Drucken1Click(); });
  menu.print->insertAction(first, preview);
  menu.print->insertSeparator(first);
  top->setMenuBar(bsSkinMainMenuBar1);

  Lb_Objekte = new QListWidget(Pan_Oben);
  Lb_Objekte->setObjectName(QStringLiteral("Lb_Objekte"));
  Lb_Objekte->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
  Lb_Objekte->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Lb_Objekte->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  Lb_Objekte->setMinimumSize(697, 265);
  top->addSpacing(8);
  top->addWidget(Lb_Objekte);
  root->addWidget(Pan_Oben, 1);

  Pan_Unten = FramedPanel(this, "Pan_Unten");
  Pan_Unten->setFixedHeight(55);
  auto* bottom = new QHBoxLayout(Pan_Unten);
  Btn_Ok = new QPushButton(QStringLiteral("&OK"), Pan_Unten);
  Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
  Btn_Ok->setFixedSize(110, 25);
  bottom->addStretch(1);
  bottom->addWidget(Btn_Ok);
  bottom->addStretch(1);
  root->addWidget(Pan_Unten);
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { close(); });
}

void TForm177::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("Lb_Objekte")});
  Lb_Objekte->clear();
  Kind kind;
  if (KindOfCode(AnalysisKind, &kind))
    Lb_Objekte->addItems(AnalysisListing(kind, AnalysisIndex, AuxLinesVisible != 0, AnalysisDetailed == 1));
  // Every line is as wide as the scroll extent, so long lines can be scrolled to.
  const int height = Lb_Objekte->fontMetrics().height() + 2;
  for (int i = 0; i < Lb_Objekte->count(); ++i) Lb_Objekte->item(i)->setSizeHint(QSize(kListScrollExtent, height));
}

void TForm177::PlaceInMiddle() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

QStringList TForm177::Lines() const {
  QStringList lines;
  for (int i = 0; i < Lb_Objekte->count(); ++i) lines << Lb_Objekte->item(i)->text();
  return lines;
}

void TForm177::Beenden1Click() { close(); }

void TForm177::Drucken1Click() {
  CreateFormOnceMode(Form7, kNumericalAnalysisPrintMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep2);
}

void TForm177::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void RunNumericalAnalysis() {
  if (!Form177) {
    CreateFormOnce(Form177, Form2.data());
    // Over the modal graph window it is the graph window's tool window, which modality lets through.
    if (Form2) Form177->setWindowFlags(Qt::Tool);
    Form177->PlaceInMiddle();
  }
  ShowForm(Form177, 1);
}

void InstallObjectAnalysis() {
  InstallAnalysisBlocks();
  RegisterObjectManagementWindow(kObjects2dNumericalAnalysisView.ClassName(), RunNumericalAnalysis);
  RegisterListingMode(AnalysisListingMode());
  RegisterListingCreationStep(AdjustListingReport);
}

}  // namespace kv
