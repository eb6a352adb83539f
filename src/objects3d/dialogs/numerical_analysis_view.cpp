#include "objects3d/dialogs/numerical_analysis_view.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph3d/viewer_control_window.h"
#include "objects3d/dialogs/object_analysis3d.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/palette/editor_windows.h"
#include "platform/fonts.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"

namespace kv {

QPointer<TForm188> Form188;

namespace {

// The analysis is reached from the list in its analysis role.
constexpr int kObjectAnalysisHelp3D = 11130;

ListingMode ObjectAnalysisListing3D() {
  ListingMode m;
  m.mode = kObjectAnalysisPrintMode3D;
  m.rowCount = [] { return Form188 ? int(Form188->Lb_Objekte->count()) : 0; };
  m.title = [] { return QStringLiteral("Object properties 3D-Object"); };
  for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
    m.headerSwitches.push_back({label, false});
  m.cells["QRLabel2"] = [](int row, QString& text) {
    text = ListingCell(Form188 ? Form188->Lines() : QStringList(), row);
  };
  return m;
}

}  // namespace

TForm188::TForm188(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kObjects3dNumericalAnalysisView.ObjectName());
  setWindowTitle(QStringLiteral("Numerical analysis of object characters"));
  auto* root = new QVBoxLayout(this);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* cancel = bsSkinMainMenuBar1->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("Abbrechen1"));
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken1"));
  QAction* preview = print->addAction(QStringLiteral("Print preview"));
  preview->setObjectName(QStringLiteral("Ausdrucken1"));
  print->addSeparator();
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  root->setMenuBar(bsSkinMainMenuBar1);
  connect(cancel, &QAction::triggered, this, [this] { close(); });
  connect(preview, &QAction::triggered, this, [this] { Drucken1Click(); });
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  connect(printWindow, &QAction::triggered, this, [this] { PrintWindowCommand(this); });

  auto* group = new QGroupBox(QStringLiteral("Numerical analysis of object characters"), this);
  group->setObjectName(QStringLiteral("Groupbox1"));
  auto* inner = new QVBoxLayout(group);
  Lb_Objekte = new QListWidget(group);
  Lb_Objekte->setObjectName(QStringLiteral("Lb_Objekte"));
  Lb_Objekte->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
  Lb_Objekte->setSelectionMode(QAbstractItemView::NoSelection);
  Lb_Objekte->setMinimumSize(520, 300);
  inner->addWidget(Lb_Objekte);
  root->addWidget(group, 1);
  auto* bottom = new QHBoxLayout;
  Btn_Ok = new QPushButton(QStringLiteral("&OK"), this);
  Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
  Btn_Ok->setAutoDefault(false);
  bottom->addStretch(1);
  bottom->addWidget(Btn_Ok);
  bottom->addStretch(1);
  root->addLayout(bottom);
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { close(); });
  SetFormHelpContext(this, kObjectAnalysisHelp3D);
}

void TForm188::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Lb_Objekte"});
  Lb_Objekte->clear();
  CentreOnScreen3D(this);
  const std::optional<Kind3D> kind = Kind3DOfCode(AnalysedObjectKind);
  if (!kind) return;
  const Store3D& store = StoreOf(*kind);
  if (AnalysedObjectIndex < 0 || AnalysedObjectIndex >= store.Length()) return;
  Lb_Objekte->addItems(AnalysisLines(*kind, AnalysedObjectIndex, store.At(AnalysedObjectIndex)));
}

QStringList TForm188::Lines() const {
  QStringList lines;
  for (int i = 0; i < Lb_Objekte->count(); ++i) lines << Lb_Objekte->item(i)->text();
  return lines;
}

void TForm188::Drucken1Click() {
  CreateFormOnceMode(Form7, kObjectAnalysisPrintMode3D);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
}

void TForm188::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OpenObjectAnalysis3D(QWidget* list) {
  if (!Form188) {
    CreateFormOnce(Form188, list);
    Form188->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowForm(Form188, 0);
}

void KeepAnalysisOpen() {
  if (!Form188 || !Form42 || Form188->parentWidget() == Form42.data()) return;
  const bool shown = Form188->isVisible();
  const QPoint place = Form188->pos();
  Form188->setParent(Form42.data(), Form188->windowFlags());
  Form188->move(place);
  if (shown) Form188->show();
}

void InstallObjectAnalysis3D() {
  EditorWindowRow row;
  row.isOpen = [] { return Form188 && Form188->isVisible(); };
  row.close = [] {
    if (Form188) Form188->close();
  };
  RegisterEditorWindow(kObjects3dNumericalAnalysisView.ClassName(), std::move(row));
  for (Kind3DRow& kind : Kind3DRows()) {
    if (kind.kind == Kind3D::TXT) continue;
    const Kind3D k = kind.kind;
    kind.analyse = [k](int index) {
      AnalysedObjectKind = CodeOf(k);
      AnalysedObjectIndex = index;
      OpenObjectAnalysis3D(Form191 ? static_cast<QWidget*>(Form191.data()) : Form42.data());
    };
  }
  RegisterListingMode(ObjectAnalysisListing3D());
}

}  // namespace kv
