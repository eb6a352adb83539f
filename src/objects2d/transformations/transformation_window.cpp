#include "objects2d/transformations/transformation_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/canvas_helpers.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/object_style.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/block_operations_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// The Combo1 item of a record's pen style and width; -1 for a style the list does not have.
int PenItemOf(quint8 style, quint8 width) {
  switch (style) {
    case 0: return width == 1 ? 0 : 4;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return -1;
  }
}

enum class SourceGroup { Line, Area, Arrow, Point, Text, None };

SourceGroup SourceGroupOf(const QString& code) {
  static const QStringList lines = {"GHE", "GVE", "GSE", "GPE", "GTE", "STR", "LFO", "POL", "KRB"};
  static const QStringList areas = {"REC", "DRE", "VIE", "PLY", "BHO", "BVE", "KRE",
                                    "KRV", "KDP", "KKO", "KRA", "KRS", "ELL"};
  if (lines.contains(code)) return SourceGroup::Line;
  if (areas.contains(code)) return SourceGroup::Area;
  if (code == "PFE" || code == "PFD" || code == "PFO") return SourceGroup::Arrow;
  if (code == "PKT" || code == "PUF") return SourceGroup::Point;
  if (code == "TEE" || code == "TME") return SourceGroup::Text;
  return SourceGroup::None;
}

}  // namespace

QWidget* TransformationWindowParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return Form2 ? static_cast<QWidget*>(Form2.data()) : nullptr;
}

TransformationWindow::TransformationWindow(const TransformationWindowRow& row, QWidget* parent)
    : QDialog(parent), row_(row) {
  setObjectName(QString::fromLatin1(row.windowClass));
  setWindowTitle(QString::fromUtf8(row.caption));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetFormHelpContext(this, row.helpContext);
  BuildFrame();
}

void TransformationWindow::BuildFrame() {
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  const DialogMenuBar menu =
      MakeDialogMenuBar(this, root,
                        {[this] { Btn_AbbruchClick(); }, [this] { InZwischenablagekopieren1Click(); },
                         [this] { Fensterausdrucken1Click(); }, [this] { Hilfe1Click(); }});
  bsSkinMainMenuBar1 = menu.bar;
  Beenden1 = menu.cancel;
  InZwischenablagekopieren1 = menu.copy;
  Fensterausdrucken1 = menu.print;
  Hilfe1 = menu.help;

  Pan_Oben = new QWidget(this);
  Pan_Oben->setObjectName("Pan_Oben");
  auto* upper = new QVBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = new QGroupBox(QString::fromUtf8(row_.caption), Pan_Oben);
  GroupBox1->setObjectName("GroupBox1");
  InputGrid = new QGridLayout(GroupBox1);
  upper->addWidget(GroupBox1);

  GroupBox3 = new QGroupBox("Options of new object", Pan_Oben);
  GroupBox3->setObjectName("GroupBox3");
  auto* style = new QGridLayout(GroupBox3);
  Lbl_Art = new QLabel("Line style:", GroupBox3);
  Lbl_Art->setObjectName("Lbl_Art");
  Combo1 = new QComboBox(GroupBox3);
  Combo1->setObjectName("Combo1");
  Combo1->setFocusPolicy(Qt::ClickFocus);
  penDelegate_ = InstallStyleItemDelegate(Combo1, StyleItemKind::Pen);
  SpeedButton2 = DialogButton("SpeedButton2", "&Colour", GroupBox3);
  Pan_Col = new ColourPanel("Pan_Col", GroupBox3);
  Pan_Col->setFixedSize(15, 15);
  Chb_Fuell = new QCheckBox("Fill", GroupBox3);
  Chb_Fuell->setObjectName("Chb_Fuell");
  CbBoxBer = new QComboBox(GroupBox3);
  CbBoxBer->setObjectName("CbBoxBer");
  CbBoxBer->setFocusPolicy(Qt::ClickFocus);
  brushDelegate_ = InstallStyleItemDelegate(CbBoxBer, StyleItemKind::Brush);
  Btn_Fuell = DialogButton("Btn_Fuell", "&Brush colour", GroupBox3);
  Pan_ColFuell = new ColourPanel("Pan_ColFuell", GroupBox3);
  Pan_ColFuell->setFixedSize(15, 15);
  style->addWidget(Lbl_Art, 0, 0);
  style->addWidget(Combo1, 0, 1, 1, 2);
  style->addWidget(SpeedButton2, 1, 0);
  style->addWidget(Pan_Col, 1, 1);
  style->addWidget(Chb_Fuell, 2, 0);
  style->addWidget(CbBoxBer, 2, 1, 1, 2);
  style->addWidget(Btn_Fuell, 3, 0);
  style->addWidget(Pan_ColFuell, 3, 1);
  upper->addWidget(GroupBox3);
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  Pan_Col->clicked = [this] { BitBtn1Click(); };
  connect(Btn_Fuell, &QPushButton::clicked, this, [this] { Btn_FuellClick(); });
  Pan_ColFuell->clicked = [this] { Btn_FuellClick(); };

  GroupBox2 = new QGroupBox("Options", Pan_Oben);
  GroupBox2->setObjectName("GroupBox2");
  auto* options = new QVBoxLayout(GroupBox2);
  Chb_Objekt_Neu = new QCheckBox("Keep original object", GroupBox2);
  Chb_Objekt_Neu->setObjectName("Chb_Objekt_Neu");
  options->addWidget(Chb_Objekt_Neu);
  upper->addWidget(GroupBox2);
  root->addWidget(Pan_Oben);

  Pan_Unten = new QWidget(this);
  Pan_Unten->setObjectName("Pan_Unten");
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  AddOkCancel(buttons, Pan_Unten, Btn_Ok, Btn_Abbruch);
  root->addWidget(Pan_Unten);
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
}

MaskEdit* TransformationWindow::NumberEdit(const QString& name) {
  auto* edit = new MaskEdit(GroupBox1);
  edit->setObjectName(name);
  edit->installEventFilter(this);
  edits_ << edit;
  return edit;
}

QLabel* TransformationWindow::InputLabel(const QString& name, const QString& text) {
  auto* label = new QLabel(text, GroupBox1);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

TransformationWindow::MarkControls TransformationWindow::HiddenMarkControls(const QString& markName,
                                                                          const QString& markText) {
  MarkControls c;
  c.mark = new QCheckBox(markText, GroupBox2);
  c.mark->setObjectName(markName);
  c.label = new QLabel("Text:", GroupBox2);
  c.label->setObjectName("Lbl_Text");
  c.text = new QLineEdit(GroupBox2);
  c.text->setObjectName("Ed_Text");
  for (QWidget* w : std::initializer_list<QWidget*>{c.mark, c.label, c.text}) {
    GroupBox2->layout()->addWidget(w);
    w->hide();
  }
  return c;
}

void TransformationWindow::HiddenMarkControls(const QString& markName, const QString& markText, QCheckBox*& mark,
                                              QLabel*& label, QLineEdit*& text) {
  const MarkControls c = HiddenMarkControls(markName, markText);
  mark = c.mark;
  label = c.label;
  text = c.text;
}

void TransformationWindow::AddPointRow(int row, QLabel* caption, MaskEdit* x, QLabel* separator, MaskEdit* y) {
  InputGrid->addWidget(caption, row, 0);
  InputGrid->addWidget(x, row, 1);
  InputGrid->addWidget(separator, row, 2);
  InputGrid->addWidget(y, row, 3);
}

QLayout* TransformationWindow::AngleCaption(QLabel* text, QLabel* alpha, QLabel* colon) {
  auto* caption = new QHBoxLayout;
  // A word's blank between the text and the letter; the colon stands right after the letter.
  caption->setSpacing(0);
  caption->addWidget(text);
  caption->addSpacing(text->fontMetrics().horizontalAdvance(u' '));
  caption->addWidget(alpha);
  caption->addWidget(colon);
  caption->addStretch(1);
  return caption;
}

void TransformationWindow::SetTabChain(std::initializer_list<QWidget*> chain) {
  QWidget* before = nullptr;
  for (QWidget* w : chain) {
    if (before) setTabOrder(before, w);
    before = w;
  }
}

std::optional<PlanePoint> TransformationWindow::PointValue(MaskEdit* x, MaskEdit* y) {
  const std::optional<double> px = FieldValue(x);
  if (!px) return std::nullopt;
  const std::optional<double> py = FieldValue(y);
  if (!py) return std::nullopt;
  return PlanePoint{*px, *py};
}

MapStep TransformationWindow::Marked(MapStep step, const QCheckBox* mark, const QLineEdit* text) {
  step.mark = mark->isChecked();
  step.label1 = text->text();
  return step;
}

CentredMapWindow::CentredMapWindow(const TransformationWindowRow& row, const CentreRow& centre, QWidget* parent)
    : TransformationWindow(row, parent) {
  if (centre.leadField) lead_ = NumberEdit(centre.leadField);
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Label3 = InputLabel("Label3", centre.caption);
  Label4 = InputLabel("Label4", ";");
  AddPointRow(0, Label3, Ed_A, Label4, Ed_B);
  if (lead_)
    SetTabChain({lead_, Ed_A, Ed_B});
  else
    setTabOrder(Ed_A, Ed_B);
  HiddenMarkControls(centre.markName, centre.markText, mark_, Lbl_Text, Ed_Text);
}

std::optional<MapStep> CentredMapWindow::ReadMapStep() {
  const std::optional<PlanePoint> p = PointValue(Ed_A, Ed_B);
  if (!p) return std::nullopt;
  const std::optional<MapStep> step = StepAbout(*p);
  if (!step) return std::nullopt;
  return Marked(*step, mark_, Ed_Text);
}

TurnMapWindow::TurnMapWindow(const TransformationWindowRow& row, const char* markName, const char* markText,
                             QWidget* parent)
    : CentredMapWindow(row, {"Rotation point P", "Ed_C", markName, markText}, parent) {
  Ed_C = LeadField();
  Label5 = InputLabel("Label5", "Rotation angle");
  Label6 = InputLabel("Label6", QStringLiteral("\u03B1"));
  Label7 = InputLabel("Label7", ":");
  InputGrid->addLayout(AngleCaption(Label5, Label6, Label7), 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
}

void TransformationWindow::FormCreate() {
  const QString kind = CurrentKind.left(3);
  // 1. The uniform look; the swatches take the layout colour until a style is read.
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
  Pan_Col->SetColour(kFormLayoutColour);
  Pan_ColFuell->SetColour(kFormLayoutColour);
  // 2. With auxiliary lines shown every transformation keeps its source.
  if (AuxLinesVisible) {
    Chb_Objekt_Neu->setChecked(true);
    Chb_Objekt_Neu->hide();
  }
  // 3.
  style_ = NewObjectStyle{};
  Pan_ColFuell->SetColour(clBlue);
  // 4.
  LayOutForKind(kind);
  // 5. The fill row.
  for (QWidget* w : std::initializer_list<QWidget*>{CbBoxBer, Btn_Fuell, Pan_ColFuell, Chb_Fuell}) w->hide();
  // 6.
  if (SelectedKinds.size() > 1) {
    GroupBox3->hide();
    Chb_Objekt_Neu->setText("Keep original objects");
  }
  // 7.
  Combo1->clear();
  for (size_t i = 0; i < kPenStyleItems.size(); ++i) Combo1->addItem(QStringLiteral(" "));
  CbBoxBer->clear();
  for (size_t i = 0; i < kBrushStyleOfItem.size(); ++i) CbBoxBer->addItem(QStringLiteral(" "));
  Combo1->setCurrentIndex(-1);
  CbBoxBer->setCurrentIndex(-1);
  // 8.
  ShowSourceStyle(kind);
  // 9.
  style_.penColour = Pan_Col->Colour();
  style_.brushColour = Pan_ColFuell->Colour();
  style_.penWidth = 1;
  Combo1Exit();
  CbBoxBerExit();
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1Exit(); });
  connect(CbBoxBer, &QComboBox::currentIndexChanged, this, [this] { CbBoxBerExit(); });
  // 10. to 12. The layout takes up what the hidden groups leave.
  if (AuxLinesVisible) GroupBox2->hide();
  if (Form219) {
    GroupBox2->hide();
    GroupBox3->hide();
  }
  // 13.
  SetDecimalEditMasks(edits_, QString::fromLatin1(kCoordinateMask));
  AlignMaskEditTextsOrZero(edits_);
  RepaintStyleLists();
  if (!edits_.isEmpty()) edits_.first()->setFocus();
}

void TransformationWindow::ShowSourceStyle(const QString& kind) {
  const SourceGroup group = SourceGroupOf(kind);
  Kind k;
  if (group == SourceGroup::None || !KindOfCode(kind, &k) || !Store(k).Used(CurrentIndex)) return;
  const ObjectRecord& r = Objects(k)[size_t(CurrentIndex)];
  auto i32 = [&](std::string_view name) {
    const FieldInfo* f = FindField(r.Type(), name);
    return f ? TColor(r.Get(Field<qint32>{f->offset})) : TColor(0);
  };
  auto u8 = [&](std::string_view name) {
    const FieldInfo* f = FindField(r.Type(), name);
    return f ? r.ByteAt(qint32(f->offset)) : quint8(0);
  };
  if (group == SourceGroup::Text) {
    Combo1->hide();
    Pan_Col->hide();
    style_.textColour = i32("PenColor");
    if (const FieldInfo* f = FindField(r.Type(), "FontName")) style_.fontName = r.Text(StringField{f->offset, 40});
    style_.fontSize = u8("FontSize");
    style_.fontStyle = u8("FontStyle");
    return;
  }
  if (group == SourceGroup::Point) {
    Combo1->hide();
    Lbl_Art->setText("Line color:");
  } else {
    Combo1->setCurrentIndex(PenItemOf(u8("PenStyle"), u8("PenWidth")));
  }
  Pan_Col->SetColour(i32("PenColor"));
  if (group == SourceGroup::Line) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Chb_Fuell, Btn_Fuell, Pan_ColFuell}) w->show();
  const bool filled = u8("Filled") != 0;
  Chb_Fuell->setChecked(filled);
  if (filled || group == SourceGroup::Point) Pan_ColFuell->SetColour(i32("BrushColor"));
  if (group == SourceGroup::Area) {
    CbBoxBer->show();
    CbBoxBer->setCurrentIndex(0);
    if (filled) CbBoxBer->setCurrentIndex(BrushItemOf(u8("BrushStyle")));
  }
}

NewObjectStyle TransformationWindow::Style() const {
  NewObjectStyle style = style_;
  style.fillChecked = Chb_Fuell->isChecked();
  return style;
}

void TransformationWindow::Combo1Exit() {
  style_.penWidth = 1;
  const int item = Combo1->currentIndex();
  if (item < 0 || item >= int(kPenStyleItems.size())) return;
  style_.penStyle = kPenStyleItems[size_t(item)].penStyle;
  style_.penWidth = kPenStyleItems[size_t(item)].penWidth;
}

void TransformationWindow::CbBoxBerExit() {
  const int item = CbBoxBer->currentIndex();
  if (item < 0 || item >= int(kBrushStyleOfItem.size())) return;
  style_.brushStyle = kBrushStyleOfItem[size_t(item)];
}

std::optional<TColor> TransformationWindow::PickColour() {
  const std::optional<TColor> colour = PickObjectColour(this, lastColour_);
  if (colour) lastColour_ = *colour;
  return colour;
}

void TransformationWindow::BitBtn1Click() {
  const std::optional<TColor> colour = PickColour();
  if (!colour) return;
  style_.penColour = *colour;
  Pan_Col->SetColour(*colour);
  RepaintStyleLists();
}

void TransformationWindow::Btn_FuellClick() {
  const std::optional<TColor> colour = PickColour();
  if (!colour) return;
  style_.brushColour = *colour;
  Pan_ColFuell->SetColour(*colour);
  RepaintStyleLists();
}

void TransformationWindow::RepaintStyleLists() {
  penDelegate_->SetPenColour(ToQColor(style_.penColour));
  brushDelegate_->SetBrushColour(ToQColor(style_.brushColour));
  Combo1->update();
  CbBoxBer->update();
}

std::optional<double> TransformationWindow::FieldValue(MaskEdit* edit) { return ReadFieldNumber(edit); }

void TransformationWindow::Btn_OkClick() {
  const std::optional<MapStep> step = ReadMapStep();
  if (!step) return;  // the window stays open with its inputs
  NewObjectStyle style = Style();
  const ApplyOutcome outcome = ApplyMapToSelection(*step, style, Chb_Objekt_Neu->isChecked());
  if (outcome.skipped > 0)
    ShowPlainMessage(QStringLiteral("%1 of the chosen objects cannot be mapped this way and were left as they are.")
                         .arg(outcome.skipped));
  if (outcome.beyondFields > 0)
    ShowPlainMessage(QStringLiteral("%1 of the chosen objects would lie beyond the coordinates %2 to %3 that the "
                                    "fields take and were left as they are.")
                         .arg(outcome.beyondFields)
                         .arg(FixedText(kSmallestCoordinate, 3), FixedText(kLargestCoordinate, 3)),
                     MsgWarning);
  accept();
}

void TransformationWindow::Btn_AbbruchClick() { reject(); }
void TransformationWindow::Hilfe1Click() { OpenHelpContext(row_.helpContext, this); }
void TransformationWindow::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }
void TransformationWindow::Fensterausdrucken1Click() { PrintWindowCommand(this); }

bool TransformationWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit && edits_.contains(edit)) {
    if (event->type() == QEvent::MouseButtonRelease) {
      SelectAllMaskEdit(edit);
    } else if (event->type() == QEvent::FocusOut) {
      if (edit->IsMasked()) AlignMaskEditTexts({edit});
    } else if (event->type() == QEvent::KeyPress && row_.enterReturnField) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (edit->objectName() == QLatin1String(row_.enterReturnField))
          ReturnField()->setFocus(Qt::TabFocusReason);
        else
          focusNextChild();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

MaskEdit* TransformationWindow::ReturnField() const {
  for (MaskEdit* edit : edits_)
    if (edit->objectName() == QLatin1String("Ed_A")) return edit;
  return edits_.first();
}

void TransformationWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: return;  // never the default button
    default: QDialog::keyPressEvent(event);
  }
}

void TransformationWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // Centred on the screen, as the window opens over whatever lies below it.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace kv
