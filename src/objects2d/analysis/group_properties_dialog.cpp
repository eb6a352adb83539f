#include "objects2d/analysis/group_properties_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "core/canvas_helpers.h"
#include "core/record_image.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/analysis/analysis_windows.h"
#include "objects2d/analysis/group_state.h"
#include "objects2d/analysis/object_groups_window.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/operations/object_popup.h"

namespace kv {

QPointer<TForm178> Form178;

namespace {

constexpr int k178ClientWidth = 398, k178ClientHeight = 199;
constexpr int k178MenuHeight = 20;
constexpr int k178BoxTop = 2, k178BoxHeight = 146;
constexpr int k178ButtonTop = 172;

QPushButton* PropertiesButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  return b;
}

QLabel* PropertiesLabel(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* l = new QLabel(QString::fromLatin1(caption), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  return l;
}

}  // namespace

ArrowSpinEdit::ArrowSpinEdit(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }

TForm178::TForm178(QWidget* parent) : QWidget(parent) {
  setObjectName(kGroupPropertiesDialog.ObjectName());
  setWindowTitle(QStringLiteral("Properties of groups"));
  const ManagementMenu menu = BuildManagementMenu(
      this, [this] { Beenden1Click(); }, [] { return kGroupPropertiesHelpPage; });
  bsSkinMainMenuBar1 = menu.bar;
  bsSkinMainMenuBar1->setGeometry(0, 0, k178ClientWidth, k178MenuHeight);
  SetFormHelpContext(this, kGroupPropertiesHelpContext);

  GroupBox3 = new QGroupBox(QStringLiteral("Options of objects"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setStyleSheet(QStringLiteral("QGroupBox { color: navy; font-weight: bold; }"));
  GroupBox3->setGeometry(8, k178BoxTop, k178ClientWidth - 16, k178BoxHeight);

  Lbl_Art = PropertiesLabel(GroupBox3, "Lbl_Art", "Line style:", {12, 30, 64, 16});
  Combo1 = new QComboBox(GroupBox3);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(80, 26, 120, 22);
  penItems_ = InstallStyleItemDelegate(Combo1, StyleItemKind::Pen);
  BitBtn1 = PropertiesButton(GroupBox3, "BitBtn1", "&Colour", {214, 24, 110, 25});
  Pan_Col = new ColourPanel(QStringLiteral("Pan_Col"), GroupBox3);
  Pan_Col->setFixedSize(15, 15);
  Pan_Col->move(338, 29);

  Btn_Col1 = PropertiesButton(GroupBox3, "Btn_Col1", "&Font", {12, 62, 110, 25});

  Chb_Fuell = new QCheckBox(QStringLiteral("Fill"), GroupBox3);
  Chb_Fuell->setObjectName(QStringLiteral("Chb_Fuell"));
  Chb_Fuell->setGeometry(12, 108, 60, 18);
  CbBoxBer = new QComboBox(GroupBox3);
  CbBoxBer->setObjectName(QStringLiteral("CbBoxBer"));
  CbBoxBer->setGeometry(80, 102, 120, 31);
  brushItems_ = InstallStyleItemDelegate(CbBoxBer, StyleItemKind::Brush);
  Lbl_Durchmesser = PropertiesLabel(GroupBox3, "Lbl_Durchmesser", "Diameter:", {80, 108, 72, 16});
  Sp_DM = new ArrowSpinEdit(GroupBox3);
  Sp_DM->setObjectName(QStringLiteral("Sp_DM"));
  Sp_DM->setGeometry(154, 104, 48, 22);
  Sp_DM->setRange(1, 5);
  Sp_DM->setSingleStep(1);
  Sp_DM->setValue(3);
  Btn_Fuell = PropertiesButton(GroupBox3, "Btn_Fuell", "&Brush colour", {214, 104, 110, 25});
  Pan_ColFuell = new ColourPanel(QStringLiteral("Pan_ColFuell"), GroupBox3);
  Pan_ColFuell->setFixedSize(15, 15);
  Pan_ColFuell->move(338, 109);
  Lbl_Durchmesser->hide();
  Sp_DM->hide();
  Btn_Col1->hide();

  Btn_Ok = PropertiesButton(this, "Btn_Ok", "&OK", {84, k178ButtonTop, 110, 25});
  Btn_Abbruch = PropertiesButton(this, "Btn_Abbruch", "C&ancel", {204, k178ButtonTop, 110, 25});
  setFixedSize(k178ClientWidth, k178ClientHeight);

  for (QComboBox* list : {Combo1, CbBoxBer}) {
    list->setFocusPolicy(Qt::ClickFocus);
    list->installEventFilter(this);
  }
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { penChoicePending_ = true; });
  connect(CbBoxBer, &QComboBox::currentIndexChanged, this, [this] { brushChoicePending_ = true; });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Btn_Fuell, &QPushButton::clicked, this, [this] { Btn_FuellClick(); });
  connect(Btn_Col1, &QPushButton::clicked, this, [this] { Btn_Col1Click(); });
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
}

void TForm178::FormCreate() {
  // 1
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("Groupbox3")});
  // 2, 3
  Pan_Col->SetColour(clBlack);
  Pan_ColFuell->SetColour(clBlue);
  ResetGroupStyle();
  // 4
  Combo1->clear();
  for (size_t i = 0; i < kPenStyleItems.size(); ++i) Combo1->addItem(QStringLiteral(" "));
  CbBoxBer->clear();
  for (size_t i = 0; i < kBrushStyleOfItem.size(); ++i) CbBoxBer->addItem(QStringLiteral(" "));
  Combo1->setCurrentIndex(0);
  CbBoxBer->setCurrentIndex(0);
  penChoicePending_ = brushChoicePending_ = false;
  RepaintStyleLists();
  // 5
  if (Form159) ShowControlsFor(GroupKindCode);
  if (Form176) ShowControlsFor(AnalysisKind);
}

void TForm178::ShowControlsFor(const QString& kindCode) {
  GroupKindClass kindClass;
  if (!GroupClassOfCode(kindCode, &kindClass)) return;
  switch (kindClass) {
    case GroupKindClass::Line:
      SetControlsVisible(false, {CbBoxBer, Btn_Fuell, Pan_ColFuell, Chb_Fuell});
      GroupBox3->resize(GroupBox3->width(), GroupBox3->height() - kGroupFillRowHeight);
      for (QPushButton* b : {Btn_Ok, Btn_Abbruch}) b->move(b->x(), b->y() - kGroupFillRowHeight);
      setFixedSize(width(), height() - kGroupFillRowHeight);
      break;
    case GroupKindClass::Point:
      CbBoxBer->hide();
      SetControlsVisible(true, {Lbl_Durchmesser, Sp_DM});
      break;
    case GroupKindClass::Arrow: CbBoxBer->hide(); break;
    case GroupKindClass::Text:
      Btn_Col1->show();
      SetControlsVisible(false, {Combo1, Pan_Col, Pan_ColFuell, Lbl_Art, BitBtn1, CbBoxBer, Btn_Fuell, Chb_Fuell});
      break;
    case GroupKindClass::Area: break;
  }
}

void TForm178::RepaintStyleLists() {
  penItems_->SetPenColour(ToQColor(GroupPenColor));
  brushItems_->SetBrushColour(ToQColor(GroupBrushColor));
  Combo1->update();
  CbBoxBer->update();
}

void TForm178::Combo1Exit() {
  penChoicePending_ = false;
  const int item = Combo1->currentIndex();
  if (item < 0 || item >= int(kPenStyleItems.size())) return;
  GroupPenStyle = kPenStyleItems[size_t(item)].penStyle;
  GroupPenWidthCode = kPenStyleItems[size_t(item)].penWidth;
}

void TForm178::CbBoxBerExit() {
  brushChoicePending_ = false;
  const int item = CbBoxBer->currentIndex();
  if (item < 0 || item >= int(kBrushStyleOfItem.size())) return;
  GroupBrushStyle = kBrushStyleOfItem[size_t(item)];
}

std::optional<TColor> TForm178::PickColour() {
  const std::optional<TColor> colour = PickObjectColour(this, lastColour_, QStringLiteral("Colour"));
  if (colour) lastColour_ = *colour;
  return colour;
}

void TForm178::BitBtn1Click() {
  const std::optional<TColor> colour = PickColour();
  if (!colour) return;
  GroupPenColor = *colour;
  Pan_Col->SetColour(*colour);
  RepaintStyleLists();
}

void TForm178::Btn_FuellClick() {
  const std::optional<TColor> colour = PickColour();
  if (!colour) return;
  GroupBrushColor = *colour;
  Pan_ColFuell->SetColour(*colour);
  RepaintStyleLists();
}

void TForm178::Btn_Col1Click() {
  const std::optional<ObjectFont> font = PickObjectFont(this, lastFont_);
  if (!font || !StorableTextOrSaid("The font name \"" + font->name + '"', font->name.left(40))) return;
  lastFont_ = *font;
  GroupFontColor = font->colour;
  GroupFontName = font->name;
  GroupFontSize = quint8(font->size);
  GroupFontStyle = font->style & 15;
}

void TForm178::Btn_OkClick() {
  // The click takes the focus from a list, which puts its choice in force.
  if (penChoicePending_) Combo1Exit();
  if (brushChoicePending_) CbBoxBerExit();
  GroupFill = Chb_Fuell->isChecked() ? 1 : 0;
  GroupPointDiameter = quint8(Sp_DM->value());
  ObjectsChanged = 1;
  finished_ = true;
  close();
}

void TForm178::Btn_AbbruchClick() {
  GroupPropertiesCancelled = 1;
  finished_ = true;
  close();
}

void TForm178::Beenden1Click() { Btn_AbbruchClick(); }

void TForm178::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm178::closeEvent(QCloseEvent* event) {
  // Closed by the window system rather than by a button: nothing was confirmed.
  if (!finished_) GroupPropertiesCancelled = 1;
  finished_ = true;
  QWidget::closeEvent(event);
}

bool TForm178::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == Combo1) Combo1Exit();
    if (watched == CbBoxBer) CbBoxBerExit();
  }
  return QWidget::eventFilter(watched, event);
}

void RunGroupProperties(QWidget* opener) {
  CreateOverOpener(Form178, opener);
  ShowForm(Form178, 1);
}

}  // namespace kv
