#include "objects2d/analysis/property_analysis_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/analysis_windows.h"
#include "objects2d/analysis/group_properties_dialog.h"
#include "objects2d/analysis/numerical_analysis_view.h"
#include "objects2d/analysis/origin_analysis.h"
#include "objects2d/listing/object_list_rows.h"
#include "objects2d/listing/object_row_delegate.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_popup.h"

namespace kv {

QPointer<TForm176> Form176;

namespace {

constexpr int k176ClientWidth = 757, k176ClientHeight = 379;
constexpr int k176BottomHeight = 55;

QFrame* AnalysisPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

QPushButton* AnalysisPanelButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, (k176BottomHeight - 25) / 2, width, 25);
  return b;
}

QCheckBox* AnalysisOption(QWidget* parent, const char* name, const char* caption, int left, int width, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(left, 16, width, 20);
  box->setChecked(checked);
  return box;
}

// The kinds whose lines offer neither analysis.
bool OffersNoAnalysis(const QString& code) {
  static const QStringList kinds = {"TEE", "TME", "GPE", "GTE", "BHO", "BVE", "GHE", "GVE"};
  return kinds.contains(code);
}

}  // namespace

TForm176::TForm176(QWidget* parent) : QWidget(parent) {
  setObjectName(kPropertyAnalysisWindow.ObjectName());
  setWindowTitle(QStringLiteral("Property analysis"));

  Pan_Oben = AnalysisPanel(this, "Pan_Oben");
  Pan_Unten = AnalysisPanel(this, "Pan_Unten");
  const ManagementMenu menu = BuildManagementMenu(
      this, [this] { Beenden1Click(); }, [] { return kPropertyAnalysisHelpContext; });
  bsSkinMainMenuBar1 = menu.bar;
  // The menu bar lies at the top of the upper panel.
  bsSkinMainMenuBar1->setParent(Pan_Oben);

  Lb_Ident = new QListWidget(Pan_Oben);
  Lb_Ident->setObjectName(QStringLiteral("Lb_Ident"));
  Lb_Ident->hide();
  Lb_Objekte = new QListWidget(Pan_Oben);
  Lb_Objekte->setObjectName(QStringLiteral("Lb_Objekte"));
  Lb_Objekte->setFont(ListRowFont());
  Lb_Objekte->setUniformItemSizes(true);
  Lb_Objekte->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  Lb_Objekte->setGeometry(8, 8, 737, 241);
  Lb_Objekte->setItemDelegate(
      new ObjectRowDelegate(Lb_Ident, ListRowVariant::E, kPropertyAnalysisRowExtent, Lb_Objekte));

  GroupBox2 = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setStyleSheet(QStringLiteral("QGroupBox { color: navy; font-weight: bold; }"));
  GroupBox2->setGeometry(10, 256, 735, 42);
  Chb_Detail = AnalysisOption(GroupBox2, "Chb_Detail", "Detailed analysis", 10, 170, true);
  Chb_Zurueck = AnalysisOption(GroupBox2, "Chb_Zurueck", "Set the properties of other objects back", 200, 300, false);
  Chb_Ausblend = AnalysisOption(GroupBox2, "Chb_Ausblend", "Hide all other objects", 530, 190, true);
  Chb_Zurueck->setEnabled(false);
  Chb_Ausblend->setEnabled(false);

  Btn_Herkunft = AnalysisPanelButton(Pan_Unten, "Btn_Herkunft", "&Graph. analysis", 91, 144);
  Btn_Eigenschaft = AnalysisPanelButton(Pan_Unten, "Btn_Eigenschaft", "&Num. analysis", 267, 110);
  Btn_Ok = AnalysisPanelButton(Pan_Unten, "Btn_Ok", "&OK", 411, 110);
  Btn_Abbruch = AnalysisPanelButton(Pan_Unten, "Btn_Abbruch", "C&ancel", 553, 110);
  setFixedSize(k176ClientWidth, k176ClientHeight);
  LayoutPanels();

  connect(Btn_Herkunft, &QPushButton::clicked, this, [this] { Btn_HerkunftClick(); });
  connect(Btn_Eigenschaft, &QPushButton::clicked, this, [this] { Btn_EigenschaftClick(); });
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  connect(Lb_Objekte, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) Lb_ObjekteClick();
  });
  connect(Lb_Objekte, &QListWidget::itemDoubleClicked, this, [this] { Btn_EigenschaftClick(); });
}

void TForm176::LayoutPanels() {
  Pan_Unten->setGeometry(0, height() - k176BottomHeight, width(), k176BottomHeight);
  Pan_Oben->setGeometry(0, 0, width(), height() - k176BottomHeight);
  bsSkinMainMenuBar1->setGeometry(2, 2, width() - 4, 20);
}

void TForm176::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutPanels();
}

void TForm176::FormCreate() {
  // 1
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("Lb_Objekte"), QStringLiteral("Groupbox2")});
  LayoutPanels();
  // 2
  GroupPropertiesCancelled = 0;
  // 3
  if (!AuxLinesVisible) {
    SetControlsVisible(false, {Chb_Zurueck, Btn_Herkunft, Chb_Ausblend});
    for (QPushButton* b : {Btn_Eigenschaft, Btn_Ok, Btn_Abbruch})
      b->move(b->x() - kPropertyAnalysisButtonShift, b->y());
  }
  // 4
  AnalysedChain.clear();
  // 5
  SaveObjectState(snapshot_);
  // 6
  FillObjectLists();
  // 7
  if (Lb_Ident->count() == 0)
    SetControlsEnabled({Btn_Herkunft, Chb_Detail, Btn_Eigenschaft}, {}, false);
  else
    EnableAnalysisFor(Lb_Ident->item(0)->text());
}

void TForm176::FillObjectLists() {
  filling_ = true;
  Lb_Objekte->clear();
  Lb_Ident->clear();
  for (const QString& key : std::as_const(ObjectList)) {
    Kind kind;
    qint32 index;
    if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) continue;
    Lb_Ident->addItem(key);
    Lb_Objekte->addItem(QString());
  }
  if (Lb_Ident->count() > 0) Lb_Ident->setCurrentRow(0);
  if (Lb_Objekte->count() > 0) Lb_Objekte->setCurrentRow(0);
  filling_ = false;
}

QStringList TForm176::Keys() const {
  QStringList keys;
  for (int i = 0; i < Lb_Ident->count(); ++i) keys << Lb_Ident->item(i)->text();
  return keys;
}

void TForm176::EnableAnalysisFor(const QString& key) {
  SetControlsEnabled({Btn_Herkunft, Chb_Detail, Btn_Eigenschaft}, {}, !OffersNoAnalysis(KeyKindCode(key)));
}

void TForm176::Lb_ObjekteClick() {
  const int row = Lb_Objekte->currentRow();
  if (row < 0 || row >= Lb_Ident->count()) return;
  Lb_Ident->setCurrentRow(row);
  EnableAnalysisFor(Lb_Ident->item(row)->text());
}

bool TForm176::SelectedObject(Kind* kind, qint32* index) const {
  const QListWidgetItem* current = Lb_Ident->currentItem();
  return current && ParseObjectKey(current->text(), kind, index) && Store(*kind).Used(*index);
}

void TForm176::Btn_EigenschaftClick() {
  if (!Btn_Eigenschaft->isEnabled()) return;
  Kind kind;
  qint32 index;
  if (!SelectedObject(&kind, &index)) return;
  AnalysisDetailed = Chb_Detail->isChecked() ? 1 : 0;
  AnalysisKind = KindCode(kind);
  AnalysisIndex = index;
  RunNumericalAnalysis();
}

void TForm176::Btn_HerkunftClick() {
  Kind kind;
  qint32 index;
  if (!SelectedObject(&kind, &index)) return;
  AnalysisKind = KindCode(kind);
  AnalysisIndex = index;
  // Texts, ranges and the unbounded lines have no origin chain to show.
  if (GroupStyleProperties(kind, GroupStyleColumn::A) == 0) return;
  GroupPropertiesCancelled = 0;
  RunGroupProperties(this);
  // A cancelled choice leaves everything as it was, the accepted analyses included.
  if (GroupPropertiesCancelled == 1) return;
  SetControlsEnabled({Chb_Zurueck, Chb_Ausblend}, {}, true);
  chainKind_ = kind;
  chainStyle_ = CurrentGroupStyle();
  AnalysedChain = ApplyOriginAnalysis(kind, index, chainStyle_);
  FillObjectLists();
}

void TForm176::Btn_OkClick() {
  if (!Chb_Zurueck->isEnabled() && !Chb_Ausblend->isEnabled()) {
    DialogCancelled = 1;
  } else {
    DialogCancelled = 0;
    if (Chb_Zurueck->isChecked()) ResetOtherObjects(chainKind_, AnalysedChain, chainStyle_);
    if (Chb_Ausblend->isChecked()) HideOtherObjects(chainKind_, AnalysedChain, chainStyle_);
  }
  finished_ = true;
  close();
}

void TForm176::Cancel() {
  RestoreObjectState(snapshot_);
  DialogCancelled = 1;
  finished_ = true;
}

void TForm176::Btn_AbbruchClick() {
  Cancel();
  close();
}

void TForm176::Beenden1Click() { Btn_AbbruchClick(); }

void TForm176::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm176::closeEvent(QCloseEvent* event) {
  // Closed by the window system rather than by a button: as Cancel.
  if (!finished_) Cancel();
  QWidget::closeEvent(event);
}

void RunPropertyAnalysis() {
  CreateOverOpener(Form176, Form2.data());
  ShowForm(Form176, 1);
}

}  // namespace kv
