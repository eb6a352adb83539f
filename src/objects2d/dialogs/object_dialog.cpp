/*
 * Provides the frame that the object dialogs share: menu, option controls, count display, OK and
 * Cancel, and the editing of one record in the kind's store. A derived constructor adds its
 * inputs, FormCreate then binds the dialog to a new or existing record, and OK runs NumbersValid,
 * CheckInputs and StoreInputs in that order. Colours, styles and fonts are written to the record
 * as soon as they are chosen, while the geometry waits for OK. Cancel therefore has to drop the
 * new record or put back the copy kept at opening.
 */
#include "objects2d/dialogs/object_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/canvas_helpers.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/record_image.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/model/object_state.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// A row from its marks, one per option control in the table's column order: x present, - absent.
constexpr DialogOptionRow OptionRow(std::string_view dialog, std::string_view marks, std::string_view inputs) {
  // The marks string needs seven characters, one for each control. For example, "xx-----" gives a
  // line style list and a colour button and nothing else.
  return {dialog,          marks[0] == 'x', marks[1] == 'x', marks[2] == 'x', marks[3] == 'x',
          marks[4] == 'x', marks[5] == 'x', marks[6] == 'x', inputs};
}

// Combo1, Pan_Col, Chb_Fuell, CbBoxBer, Pan_ColFuell, Chb_Mittellinien, Btn_Col1.
constexpr DialogOptionRow kDialogOptions[] = {
    OptionRow(kObjects2dTwoPointLineDialog.windowClass, "xx-----", "Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kHorizontalLineDialog.windowClass, "xx-----", "Ed_A"),
    OptionRow(kVerticalLineDialog.windowClass, "xx-----", "Ed_A"),
    OptionRow(kLineThroughPointsDialog.windowClass, "xx-----", "Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kSlopeFormLineDialog.windowClass, "xx-----", "Ed_A Ed_B"),
    OptionRow(kHorizontalRangeDialog.windowClass, "xxxxx--", "Ed_A Ed_B"),
    OptionRow(kVerticalRangeDialog.windowClass, "xxxxx--", "Ed_A Ed_B"),
    OptionRow(kObjects2dRectangleDialog.windowClass, "xxxxxx-", "Ed_A Ed_C Ed_B Ed_D Ed_Dreh"),
    OptionRow(kObjects2dTriangleDialog.windowClass, "xxxxx--", "Ed_A Ed_C Ed_B Ed_D Ed_E Ed_F"),
    OptionRow(kRegularPolygonDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C Ed_D Ed_Dreh"),
    OptionRow(kCircleVectorFormDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C"),
    OptionRow(kObjects2dEllipseDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C Ed_D Ed_Dreh"),
    OptionRow(kObjects2dPointDialog.windowClass, "-xx-x--", "Ed_A Ed_B Sp_DM"),
    OptionRow(kCircleSectionDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C Ed_D Ed_Dreh"),
    OptionRow(kCircleSegmentDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_D Ed_E Ed_C Ed_Dreh Rb_Hoehe Rb_Winkel"),
    OptionRow(kArrowDialog.windowClass, "xxx-x--", "Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kCircleThreePointDialog.windowClass, "xxxxxx-", "Ed_Ax Ed_Bx Ed_Ay Ed_By Ed_Cx Ed_Cy"),
    OptionRow(kCircleCentreRadiusDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C"),
    OptionRow(kCircleCoordinateFormDialog.windowClass, "xxxxxx-", "Ed_A Ed_B Ed_C"),
    OptionRow(kLineSegmentDialog.windowClass, "xx-----", "Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kObjects2dTextDialog.windowClass, "------x", "Ed_Text Ed_Dreh Ed_A Ed_B"),
    OptionRow(kTextFieldDialog.windowClass, "------x", "Ed_A Ed_B"),
    OptionRow(kLineSeriesDialog.windowClass, "xx-----", "Lb_Koord Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kArrowSeriesDialog.windowClass, "xxx-x--", "Lb_Koord Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kDoubleArrowDialog.windowClass, "xxx-x--", "Ed_A Ed_C Ed_B Ed_D"),
    OptionRow(kPolylineDialog.windowClass, "xx-----", "Lb_Koord Ed_A Ed_B"),
    OptionRow(kPolygonDialog.windowClass, "xxxxx--", "Lb_Koord Ed_A Ed_B"),
    OptionRow(kPointSeriesDialog.windowClass, "-xx-x--", "Lb_Koord Ed_A Ed_B Sp_DM"),
    OptionRow(kCircularArcDialog.windowClass, "xx---x-", "Ed_A Ed_B Ed_C Ed_D Ed_Dreh"),
};
// Stands in for a dialog that has no table row, so that options_ can always be dereferenced.
constexpr DialogOptionRow kNoOptions = OptionRow("", "-------", "");

QLabel* FrameLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

std::span<const DialogOptionRow> DialogOptionTable() { return kDialogOptions; }

// The result points into the constant table and stays valid; it is null when no row has this name.
const DialogOptionRow* FindDialogOptions(std::string_view dialog) {
  for (const DialogOptionRow& row : kDialogOptions)
    if (row.dialog == dialog) return &row;
  return nullptr;
}

// Reverses kBrushStyleOfItem: it finds the list position that holds this style. A style that is
// not in the list falls back to item 0.
int BrushItemOf(quint8 brushStyle) {
  const auto* it = std::find(kBrushStyleOfItem.begin(), kBrushStyleOfItem.end(), brushStyle);
  return it == kBrushStyleOfItem.end() ? 0 : int(it - kBrushStyleOfItem.begin());
}

// ---- Frame ---------------------------------------------------------------------------------------

void AddOkCancel(QHBoxLayout* row, QWidget* parent, QPushButton*& ok, QPushButton*& cancel) {
  // The stretch comes first and so pushes both buttons to the right edge.
  row->addStretch(1);
  ok = DialogButton("Btn_Ok", "&OK", parent);
  cancel = DialogButton("Btn_Abbruch", "C&ancel", parent);
  row->addWidget(ok);
  row->addWidget(cancel);
}

// The bar and its actions belong to the form through Qt parenting, so the returned pointers must
// not outlive it. The form is also the context of each connection, which ends the callbacks when
// the form is destroyed.
DialogMenuBar MakeDialogMenuBar(QWidget* form, QBoxLayout* root, const DialogMenuCommands& run) {
  DialogMenuBar m;
  m.bar = new QMenuBar(form);
  m.bar->setObjectName("bsSkinMainMenuBar1");
  m.cancel = m.bar->addAction("&Cancel");
  m.cancel->setObjectName("Beenden1");
  QMenu* print = m.bar->addMenu("&Print");
  print->setObjectName("Drucken1");
  m.copy = print->addAction("Copy to clipboard");
  m.copy->setObjectName("InZwischenablagekopieren1");
  m.print = print->addAction("Print window");
  m.print->setObjectName("Fensterausdrucken1");
  m.help = m.bar->addAction("&Help");
  m.help->setObjectName("Hilfe1");
  root->setMenuBar(m.bar);
  QObject::connect(m.cancel, &QAction::triggered, form, run.cancel);
  QObject::connect(m.copy, &QAction::triggered, form, run.copy);
  QObject::connect(m.print, &QAction::triggered, form, run.print);
  QObject::connect(m.help, &QAction::triggered, form, run.help);
  return m;
}

QPushButton* DialogButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // In a QDialog, push buttons are auto-default and would react to Enter. Here Enter moves between
  // inputs, so this is switched off.
  button->setAutoDefault(false);
  return button;
}

ObjectDialog::ObjectDialog(Kind kind, const QString& countText, QWidget* parent)
    : QDialog(parent), kind_(kind) {
  // The kind's row supplies the dialog name, which in turn selects the option row. The row's texts
  // are string views, so their lengths are passed along instead of relying on a terminating zero.
  const KindRow& row = Row(kind);
  const DialogOptionRow* options = FindDialogOptions(row.dialog);
  options_ = options ? options : &kNoOptions;
  setObjectName(QString::fromLatin1(row.dialog.data(), qsizetype(row.dialog.size())));
  setWindowTitle(QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size())));
  SetFormHelpContext(this, kObjectDialogHelpContext);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Must come last: BuildFrame reads options_ to decide which controls to create and windowTitle()
  // to caption the input group.
  BuildFrame(countText);
}

ObjectDialog::~ObjectDialog() {
  // A dialog released without OK or Cancel must not leave its record behind.
  if (created_ && !finished_) CancelSteps();
}

void ObjectDialog::BuildFrame(const QString& countText) {
  auto* root = new QVBoxLayout(this);
  // The window keeps the size its layout asks for, so it fits whatever inputs a derived dialog
  // adds and cannot be resized by hand.
  root->setSizeConstraint(QLayout::SetFixedSize);
  const DialogMenuBar menu =
      MakeDialogMenuBar(this, root,
                        {[this] { Beenden1Click(); }, [this] { InZwischenablagekopieren1Click(); },
                         [this] { Fensterausdrucken1Click(); }, [this] { Hilfe1Click(); }});
  bsSkinMainMenuBar1 = menu.bar;
  Beenden1 = menu.cancel;
  InZwischenablagekopieren1 = menu.copy;
  Fensterausdrucken1 = menu.print;
  Hilfe1 = menu.help;

  Groupbox1 = new QGroupBox(windowTitle(), this);
  Groupbox1->setObjectName("Groupbox1");
  InputGrid = new QGridLayout(Groupbox1);
  root->addWidget(Groupbox1);

  Groupbox2 = new QGroupBox("Object options ", this);
  Groupbox2->setObjectName("Groupbox2");
  auto* options = new QGridLayout(Groupbox2);
  OptionGrid = options;
  // Counts only the rows really used, so absent controls leave no gaps. With the marks "-xx-x--"
  // the colour is in row 0, Fill in row 1 and the brush colour in row 2.
  int r = 0;
  if (options_->Combo1) {
    options->addWidget(FrameLabel("Label_Linie", "Line style:", Groupbox2), r, 0);
    Combo1 = new QComboBox(Groupbox2);
    Combo1->setObjectName("Combo1");
    penDelegate_ = InstallStyleItemDelegate(Combo1, StyleItemKind::Pen);
    options->addWidget(Combo1, r++, 1, 1, 2);
  }
  if (options_->Pan_Col) {
    SpeedButton2 = DialogButton("SpeedButton2", "&Colour", Groupbox2);
    Pan_Col = new ColourPanel("Pan_Col", Groupbox2);
    options->addWidget(SpeedButton2, r, 0);
    options->addWidget(Pan_Col, r++, 1);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    Pan_Col->clicked = [this] { SpeedButton2Click(); };
  }
  if (options_->Chb_Fuell) {
    Chb_Fuell = new QCheckBox("Fill", Groupbox2);
    Chb_Fuell->setObjectName("Chb_Fuell");
    options->addWidget(Chb_Fuell, r, 0);
    // The brush list shares the row of the Fill box, so a table row that marks the list without
    // the box would get neither.
    if (options_->CbBoxBer) {
      CbBoxBer = new QComboBox(Groupbox2);
      CbBoxBer->setObjectName("CbBoxBer");
      brushDelegate_ = InstallStyleItemDelegate(CbBoxBer, StyleItemKind::Brush);
      options->addWidget(CbBoxBer, r, 1, 1, 2);
    }
    ++r;
  }
  if (options_->Pan_ColFuell) {
    SpeedButton3 = DialogButton("SpeedButton3", "&Brush colour", Groupbox2);
    Pan_ColFuell = new ColourPanel("Pan_ColFuell", Groupbox2);
    options->addWidget(SpeedButton3, r, 0);
    options->addWidget(Pan_ColFuell, r++, 1);
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    Pan_ColFuell->clicked = [this] { SpeedButton3Click(); };
  }
  if (options_->Chb_Mittellinien) {
    Chb_Mittellinien = new QCheckBox("Centre lines", Groupbox2);
    Chb_Mittellinien->setObjectName("Chb_Mittellinien");
    options->addWidget(Chb_Mittellinien, r++, 0, 1, 2);
  }
  if (options_->Btn_Col1) {
    Btn_Col1 = DialogButton("Btn_Col1", "&Font", Groupbox2);
    options->addWidget(Btn_Col1, r++, 0);
    connect(Btn_Col1, &QPushButton::clicked, this, [this] { Btn_Col1Click(); });
  }
  root->addWidget(Groupbox2);

  Groupbox3 = new QGroupBox("Display", this);
  Groupbox3->setObjectName("Groupbox3");
  auto* display = new QGridLayout(Groupbox3);
  Lbl_NameCaption = FrameLabel("Label_Name", "Name:", Groupbox3);
  Lbl_Nr = FrameLabel("Lbl_Nr", QString(), Groupbox3);
  Lbl_AnzCaption = FrameLabel("Label_Anzahl", countText, Groupbox3);
  Lbl_Anz = FrameLabel("Lbl_Anz", QString(), Groupbox3);
  Lbl_Ges = FrameLabel("Lbl_Ges", QString(), Groupbox3);
  display->addWidget(Lbl_NameCaption, 0, 0);
  display->addWidget(Lbl_Nr, 0, 1);
  display->addWidget(FrameLabel("Label_Gesamt", "Total number of objects:", Groupbox3), 1, 0);
  display->addWidget(Lbl_Ges, 1, 1);
  display->addWidget(Lbl_AnzCaption, 2, 0);
  display->addWidget(Lbl_Anz, 2, 1);
  root->addWidget(Groupbox3);

  auto* buttons = new QHBoxLayout;
  AddOkCancel(buttons, this, Btn_Ok, Btn_Abbruch);
  root->addLayout(buttons);
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
}

// Creates the field but does not place or register it. It must also go through AddGeometryInput
// with a mask, or NumbersValid will not read it and Value() will return 0.
MaskEdit* ObjectDialog::NumberEdit(const QString& name) {
  auto* edit = new MaskEdit(Groupbox1);
  edit->setObjectName(name);
  edit->installEventFilter(this);
  return edit;
}

QLabel* ObjectDialog::InputLabel(const char* text) { return new QLabel(QString::fromUtf8(text), Groupbox1); }

void ObjectDialog::AddPointRow(int row, const char* caption, MaskEdit* x, MaskEdit* y) {
  InputGrid->addWidget(InputLabel(caption), row, 0);
  InputGrid->addWidget(x, row, 1);
  InputGrid->addWidget(InputLabel(";"), row, 2);
  InputGrid->addWidget(y, row, 3);
}

void ObjectDialog::AddNumberedPointRows(const QList<MaskEdit*>& fields) {
  // Fields are taken in x, y pairs. Six fields give k = 0, 2, 4 and so the captions P1, P2, P3 in
  // grid rows 0 to 2.
  for (qsizetype k = 0; k + 1 < fields.size(); k += 2) {
    const QByteArray caption = "P" + QByteArray::number(k / 2 + 1);
    AddPointRow(int(k / 2), caption.constData(), fields[k], fields[k + 1]);
  }
  QList<QWidget*> order;
  for (MaskEdit* edit : fields) {
    AddGeometryInput(edit, kCoordinateMask);
    order << edit;
  }
  SetEnterOrder(order);
}

void ObjectDialog::AddInputRow(int row, const char* caption, QWidget* input) {
  InputGrid->addWidget(InputLabel(caption), row, 0);
  InputGrid->addWidget(input, row, 1);
}

// The order of calls matters: the first input registered gets the focus on opening, and
// openingTexts_ is matched to this list by position. Without a mask, or for a widget that is not a
// MaskEdit, the input is watched for changes but not read as a number.
void ObjectDialog::AddGeometryInput(QWidget* input, const char* mask) {
  geometry_ << input;
  if (auto* edit = qobject_cast<MaskEdit*>(input); edit && mask) masks_.append({edit, QString::fromLatin1(mask)});
  input->installEventFilter(this);
}

ObjectRecord& ObjectDialog::Record() {
  KindStore& store = Store(kind_);
  // Before FormCreate has bound the dialog, the kind's highest record is used. Afterwards the
  // remembered index applies, so a later change of store.high does not redirect the dialog to
  // another object.
  const qint32 index = created_ ? index_ : store.high;
  if (index < 0 || size_t(index) >= store.objects.size()) {
    // An index outside the store yields a shared blank record. It is reset on each such call, so
    // anything written to it is lost.
    static ObjectRecord none;
    none = ObjectRecord(store.type);
    return none;
  }
  return store.objects[size_t(index)];
}

// Decides whether the geometry may be changed for an existing object. It is locked if it is not an
// original, if its source index is not 0, or if another object of the kind was derived from it.
// The question arises only in properties mode with auxiliary lines visible, and only for dialogs
// that set locksInputs_.
bool ObjectDialog::LockApplies() {
  if (!locksInputs_ || !AuxLinesVisible || !PropertiesMode) return false;
  const KindStore& store = Store(kind_);
  if (store.high < 0 || size_t(store.high) >= store.objects.size()) return false;
  const ObjectRecord& record = store.objects[size_t(store.high)];
  const qint32 isOriginal = record.Layout().isOriginal;
  // A negative offset means that this record type has no such field, so there is nothing to lock
  // by.
  if (isOriginal < 0) return false;
  if (record.ByteAt(isOriginal) == 0 || SourceIndexOf(record, 0) != 0) return true;
  // SavedHigh may lie beyond the objects present, so the scan stops at the smaller limit.
  const qint32 last = std::min<qint32>(SavedHigh, qint32(store.objects.size()) - 1);
  for (qint32 i = 0; i <= last; ++i) {
    if (i == store.high) continue;
    const ObjectRecord& other = store.objects[size_t(i)];
    // For example, while object 3 is edited, a non-original object 5 with source index 3 locks it.
    if (other.ByteAt(isOriginal) == 0 && SourceIndexOf(other, 0) == store.high) return true;
  }
  return false;
}

void ObjectDialog::CreateNewRecord() {
  KindStore& store = Store(kind_);
  // With store.high at 4, the new object becomes number 5. CancelSteps takes this step back.
  store.SetHigh(store.high + 1);
  ObjectRecord& record = store.objects[size_t(store.high)];
  // The slot may still hold a cancelled or removed object, so it is replaced by a blank record
  // before the defaults are set.
  record = ObjectRecord(store.type);
  const RecordLayout& layout = record.Layout();
  record.SetByteAt(layout.hidden, 0);
  // Pen width and brush colour are looked up by name because not all record types need to have
  // them.
  if (const FieldInfo* width = FindField(store.type, "PenWidth")) record.SetByteAt(qint32(width->offset), 1);
  if (const FieldInfo* brush = FindField(store.type, "BrushColor"))
    record.Set(Field<qint32>{brush->offset}, qint32(clBlue));
  record.SetByteAt(layout.isOriginal, 1);
  record.SetByteAt(layout.showAuxLines, 1);
  if (layout.originLetter >= 0) record.SetText(StringField{quint32(layout.originLetter), 2}, "N");
  // Called last so that a derived dialog can override the common defaults, as the line segment
  // does with its brush colour.
  NewRecordDefaults(record);
}

void ObjectDialog::FormCreate() {
  // 1
  AdjustFormLayout(this, 0, 20, 2, {"Groupbox1", "Groupbox2", "Groupbox3"});
  // The mode is taken from the global once, so a later change of EditMode cannot turn a running
  // edit into a creation or the reverse.
  editing_ = EditMode != 0;
  KindStore& store = Store(kind_);
  // 2
  locked_ = editing_ && LockApplies();
  // 3
  const QString prefix = QString::fromLatin1(Row(kind_).labelPrefix.data(), qsizetype(Row(kind_).labelPrefix.size()));
  if (PropertiesMode) {
    Lbl_Anz->setText(IntegerText(SavedHigh + 1));
    Lbl_Nr->setText(prefix + "-" + QString::number(store.high));
  } else {
    // Must run before CreateNewRecord raises store.high. With high at 4 there are 5 objects so
    // far, and the new one is announced as number 5.
    Lbl_Anz->setText(IntegerText(store.high + 1));
    Lbl_Nr->setText(prefix + "-" + QString::number(store.high + 1));
  }
  Lbl_Ges->setText(IntegerText(ObjectList.size()));
  // 4
  if (!editing_) CreateNewRecord();
  // From here on Record() uses index_, so both members must be set after the new record exists and
  // before Record() is first called.
  index_ = store.high;
  created_ = true;
  ObjectRecord& record = Record();
  // 5
  if (Combo1) {
    Combo1->clear();
    // The item texts are blank because the installed delegate handles the display; only the item's
    // position carries meaning.
    for (int i = 0; i < int(kPenStyleItems.size()); ++i) Combo1->addItem(QStringLiteral(" "));
  }
  if (CbBoxBer) {
    CbBoxBer->clear();
    for (int i = 0; i < int(kBrushStyleOfItem.size()); ++i) CbBoxBer->addItem(QStringLiteral(" "));
  }
  // 6
  const FieldInfo* filled = FindField(record.Type(), "Filled");
  const FieldInfo* brushStyle = FindField(record.Type(), "BrushStyle");
  const FieldInfo* centreLines = FindField(record.Type(), "CentreLines");
  if (editing_) {
    if (Chb_Mittellinien && centreLines) Chb_Mittellinien->setChecked(record.ByteAt(qint32(centreLines->offset)) == 1);
    // In the common record head, byte 4 holds the pen style and byte 5 the pen width; together
    // they select the list item.
    if (Combo1) Combo1->setCurrentIndex(PenStyleItemOf(record.ByteAt(4), record.ByteAt(5)));
    if (CbBoxBer) CbBoxBer->setCurrentIndex(0);
    // The stored brush style is shown only for a filled object. Otherwise the list stays on item
    // 0, and the record keeps its own style unless the user picks another.
    if (filled && record.ByteAt(qint32(filled->offset)) == 1) {
      if (CbBoxBer && brushStyle) CbBoxBer->setCurrentIndex(BrushItemOf(record.ByteAt(qint32(brushStyle->offset))));
      if (Chb_Fuell) Chb_Fuell->setChecked(true);
    }
  } else {
    if (Combo1) Combo1->setCurrentIndex(0);
    if (CbBoxBer) CbBoxBer->setCurrentIndex(0);
    if (Chb_Fuell && filled) Chb_Fuell->setChecked(record.ByteAt(qint32(filled->offset)) == 1);
  }
  // 7
  if (Pan_Col) Pan_Col->SetColour(record.Get(Field<qint32>{0}));
  if (Pan_ColFuell) {
    if (const FieldInfo* brush = FindField(record.Type(), "BrushColor"))
      Pan_ColFuell->SetColour(record.Get(Field<qint32>{brush->offset}));
  }
  RepaintStyleCombos();
  // 8
  for (const auto& [edit, mask] : std::as_const(masks_)) SetDecimalEditMasks({edit}, mask);
  // 9
  shown_.clear();
  if (editing_) {
    ShowRecord(record);
    // Colour, style and font choices go straight into the record, so the copy must be taken before
    // the user can act. CancelSteps restores it.
    kept_ = record;
  }
  // 10
  QList<MaskEdit*> numbers;
  for (const auto& entry : std::as_const(masks_)) numbers << entry.first;
  AlignMaskEditTextsOrZero(numbers);
  // 11
  openingTexts_.clear();
  // Taken after the texts have been aligned, so that mere reformatting is not reported as a change
  // by the user.
  for (const QWidget* input : std::as_const(geometry_)) openingTexts_ << InputText(input);
  // Aligning may have rewritten a text since ShowValue noted it. Without this update NumbersValid
  // would take the field for edited and read back its rounded number.
  for (auto it = shown_.begin(); it != shown_.end(); ++it) it->second = it.key()->Text();
  if (locked_) SetControlsEnabled(geometry_, {}, false);

  // Connected only now, because filling the lists and setting their index above also changes the
  // current index. Earlier connections would have overwritten the record's pen and brush style
  // with the first item.
  if (Combo1) connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1Exit(); });
  if (CbBoxBer) connect(CbBoxBer, &QComboBox::currentIndexChanged, this, [this] { CbBoxBerExit(); });
  if (!geometry_.isEmpty() && geometry_.first()->isEnabled()) geometry_.first()->setFocus();
}

// Gives each kind of input a text that can be compared, which is how Btn_OkClick detects changes.
// A check box or radio button counts as "1" or "0"; an unknown widget type yields an empty text
// and so is not seen as changed.
QString ObjectDialog::InputText(const QWidget* input) const {
  if (const auto* mask = qobject_cast<const MaskEdit*>(input)) return mask->Text().trimmed();
  if (const auto* line = qobject_cast<const QLineEdit*>(input)) return line->text().trimmed();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(input)) return memo->toPlainText();
  if (const auto* spin = qobject_cast<const QSpinBox*>(input)) return QString::number(spin->value());
  if (const auto* button = qobject_cast<const QAbstractButton*>(input)) return button->isChecked() ? "1" : "0";
  return QString();
}

// The delegates hold their own copy of the colours, so they must be refreshed from the record
// before the lists are redrawn.
void ObjectDialog::RepaintStyleCombos() {
  ObjectRecord& record = Record();
  if (penDelegate_) penDelegate_->SetPenColour(ToQColor(record.Get(Field<qint32>{0})));
  if (brushDelegate_) {
    if (const FieldInfo* brush = FindField(record.Type(), "BrushColor"))
      brushDelegate_->SetBrushColour(ToQColor(record.Get(Field<qint32>{brush->offset})));
  }
  if (Combo1) Combo1->update();
  if (CbBoxBer) CbBoxBer->update();
}

// Reads the numbers collected by the last NumbersValid run, not the current text; a field that is
// not among them gives 0.
double ObjectDialog::Value(const MaskEdit* edit) const { return values_.value(edit); }

void ObjectDialog::ShowValue(MaskEdit* edit, double value, int decimals) {
  // Rounded to the field's own decimals rather than cut by its mask.
  if (edit->IsMasked()) decimals = std::min(decimals, edit->DecimalPlaces());
  SetNumberTextOrWhole(edit, FixedText(Extended(value), decimals, 12), value);
  // Keeps the exact number next to its displayed text. A stored 1.23456 may be shown with two
  // decimals and still be saved unchanged if the field is not touched.
  shown_.insert(edit, {value, edit->Text()});
}

// Fills values_ for the current OK. It stops at the first unreadable field, leaving the rest
// unset, so the values may be used only when it returns true.
bool ObjectDialog::NumbersValid() {
  values_.clear();
  for (const auto& entry : std::as_const(masks_)) {
    // A field left as the dialog wrote it keeps the object's own number, not its rounded text.
    if (const auto kept = shown_.constFind(entry.first); kept != shown_.cend() && entry.first->Text() == kept->second) {
      values_.insert(entry.first, kept->first);
      continue;
    }
    const std::optional<double> value = ReadFieldNumber(entry.first);
    if (!value) return false;
    values_.insert(entry.first, *value);
  }
  return true;
}

void ObjectDialog::Btn_OkClick() {
  // OK acts once; a second click must not list the object again.
  if (finished_) return;
  // Pressing OK leaves the field being typed in.
  for (const auto& entry : std::as_const(masks_))
    if (entry.first->IsMasked()) AlignMaskEditTexts({entry.first});
  // 1
  if (!NumbersValid() || !CheckInputs()) return;
  // Reached only when all numbers are readable and the derived dialog accepts them, so a refused
  // OK leaves the record's geometry unchanged.
  ObjectRecord& record = Record();
  // 2
  if (Chb_Mittellinien) {
    if (const FieldInfo* centreLines = FindField(record.Type(), "CentreLines"))
      record.SetByteAt(qint32(centreLines->offset), Chb_Mittellinien->isChecked() ? 1 : 0);
  }
  // Runs before the Fill box is applied below, so in dialogs with that box its state wins over any
  // Filled value written here.
  StoreInputs(record);
  // 3
  if (!editing_) ObjectList << ObjectKey(kind_, index_);
  // 4
  if (Chb_Fuell) {
    if (const FieldInfo* filled = FindField(record.Type(), "Filled"))
      record.SetByteAt(qint32(filled->offset), Chb_Fuell->isChecked() ? 1 : 0);
  }
  // 5
  if (reportsChanges_) {
    bool changed = false;
    // Position i in openingTexts_ belongs to position i in geometry_. Any difference sets the
    // flag, and later equal inputs do not clear it.
    for (qsizetype i = 0; i < geometry_.size(); ++i) changed |= InputText(geometry_[i]) != openingTexts_.value(i);
    ObjectDialogAccepted = changed ? 1 : 0;
  }
  // 6
  ObjectsChanged = 1;
  // 7
  WriteGrips(record);
  // 8
  finished_ = true;
  accept();
}

// Undoes the dialog's effect on the store and runs at most once, whether it is reached from
// reject() or from the destructor.
void ObjectDialog::CancelSteps() {
  if (finished_) return;
  finished_ = true;
  KindStore& store = Store(kind_);
  // A new record is dropped by lowering the top index, for example from 5 to 4. This happens only
  // while it is still the highest one, so records added after it are not cut off.
  if (!editing_ && store.high == index_) store.SetHigh(index_ - 1);
  DialogCancelled = 1;
  if (editing_) Record() = kept_;
}

// The Cancel button, the menu's Cancel and the Escape key all end here, so the undo steps are the
// same for each.
void ObjectDialog::reject() {
  CancelSteps();
  QDialog::reject();
}

void ObjectDialog::Btn_AbbruchClick() { reject(); }
void ObjectDialog::Beenden1Click() { reject(); }
void ObjectDialog::Hilfe1Click() { OpenHelpContext(kObjectDialogHelpContext, this); }
void ObjectDialog::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }
void ObjectDialog::Fensterausdrucken1Click() { PrintWindowCommand(this); }

void ObjectDialog::SpeedButton2Click() {
  ObjectRecord& record = Record();
  const std::optional<TColor> colour = PickObjectColour(this, record.Get(Field<qint32>{0}));
  // No colour chosen leaves the record and the panel as they are.
  if (!colour) return;
  record.Set(Field<qint32>{0}, qint32(*colour));
  if (Pan_Col) Pan_Col->SetColour(*colour);
  RepaintStyleCombos();
}

void ObjectDialog::SpeedButton3Click() {
  ObjectRecord& record = Record();
  const FieldInfo* brush = FindField(record.Type(), "BrushColor");
  if (!brush) return;
  const Field<qint32> field{brush->offset};
  const std::optional<TColor> colour = PickObjectColour(this, record.Get(field));
  if (!colour) return;
  record.Set(field, qint32(*colour));
  if (Pan_ColFuell) Pan_ColFuell->SetColour(*colour);
  RepaintStyleCombos();
}

void ObjectDialog::Btn_Col1Click() {
  ObjectRecord& record = Record();
  const FieldInfo* name = FindField(record.Type(), "FontName");
  const FieldInfo* size = FindField(record.Type(), "FontSize");
  const FieldInfo* style = FindField(record.Type(), "FontStyle");
  // The font name, size and style are handled as one unit, so a record type that lacks any of them
  // is left alone.
  if (!name || !size || !style) return;
  const StringField nameField{name->offset, name->capacity};
  ObjectFont start;
  start.name = record.Text(nameField);
  start.size = record.ByteAt(qint32(size->offset));
  start.style = record.ByteAt(qint32(style->offset));
  start.colour = record.Get(Field<qint32>{0});
  const std::optional<ObjectFont> font = PickObjectFont(this, start);
  // The name is cut to the field's capacity before it is tested, and the same cut text is stored
  // below. A cancelled choice or a refused name leaves the whole font unchanged, colour included.
  if (!font || !StorableTextOrSaid("The font name \"" + font->name + '"', font->name.left(int(name->capacity))))
    return;
  // The font colour uses the same field at offset 0 that serves as the line colour in other
  // dialogs.
  record.Set(Field<qint32>{0}, qint32(font->colour));
  record.SetText(nameField, font->name.left(int(name->capacity)));
  record.SetByteAt(qint32(size->offset), quint8(font->size));
  record.SetByteAt(qint32(style->offset), font->style);
  FontChanged();
}

void ObjectDialog::Combo1Exit() {
  // An index of -1 means the list has no current item, as after clear(), and there is nothing to
  // store.
  if (!Combo1 || Combo1->currentIndex() < 0) return;
  ObjectRecord& record = Record();
  // One list item sets style and width together; an index above 4 is treated as 4.
  const PenStyleItemRow& item = kPenStyleItems[size_t(std::min<int>(Combo1->currentIndex(), 4))];
  record.SetByteAt(5, 1);
  record.SetByteAt(4, item.penStyle);
  record.SetByteAt(5, item.penWidth);
}

void ObjectDialog::CbBoxBerExit() {
  if (!CbBoxBer || CbBoxBer->currentIndex() < 0) return;
  ObjectRecord& record = Record();
  if (const FieldInfo* brushStyle = FindField(record.Type(), "BrushStyle"))
    record.SetByteAt(qint32(brushStyle->offset), kBrushStyleOfItem[size_t(std::min<int>(CbBoxBer->currentIndex(), 6))]);
}

bool ObjectDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && qobject_cast<MaskEdit*>(widget)) {
    if (event->type() == QEvent::MouseButtonRelease) {
      // Done on release rather than on press, because the press itself places the cursor and would
      // remove the selection.
      SelectAllMaskEdit(widget);
    } else if (event->type() == QEvent::FocusOut) {
      if (auto* edit = qobject_cast<MaskEdit*>(widget); edit && edit->IsMasked()) AlignMaskEditTexts({edit});
    }
  }
  if (widget && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Multi-line text keeps Enter for its line breaks.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(widget)) {
      const qsizetype at = enterOrder_.indexOf(widget);
      if (at >= 0) {
        // The order wraps around: with A, B, C, Enter in C returns to A. If the next field is
        // disabled, the focus stays where it is.
        QWidget* next = at + 1 < enterOrder_.size() ? enterOrder_[at + 1] : enterOrder_.first();
        if (next->isEnabled()) next->setFocus(Qt::TabFocusReason);
      }
      // Enter is consumed even when the widget is not in the order, so it does not travel on to
      // the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ObjectDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Escape is turned into a cancel explicitly, so it goes through CancelSteps like the button.
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: return;  // never the default button
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace kv
