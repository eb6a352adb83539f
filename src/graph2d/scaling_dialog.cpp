/*
 * Builds and runs the settings window for scaling, axes, grid, line styles and fill colours, in
 * variants chosen by the dialog kind. BuildControls creates the widgets once; OpenSettings then
 * loads the shared settings into working copies (edited_, fills_, outsideColour_) and the widgets,
 * so it has to run before the window is used. The click handlers change those copies, and the
 * owner-drawn lists paint straight from them. Btn_OkClick checks the view first, then writes the
 * copies back to the shared settings, saves them and applies the view. Cancelling leaves the
 * copies unused and only records the cancellation.
 */
#include "graph2d/scaling_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/gdi_canvas.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// The one hook lives in a function-local static, so it is constructed on first use whatever the
// initialisation order of other files. The reference returned lets SetColourPickHook replace the
// same object that PickColour tests.
ColourPickHook& PickHook() {
  static ColourPickHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// Hands the painting of a row to the list's drawItem callback. The list is the delegate's parent
// and so outlives it, which keeps the raw pointer valid.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(OwnerDrawnList* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!list_->drawItem) return;
    // The callbacks change pen and brush without putting them back; save and restore keep that
    // from leaking into the next row.
    painter->save();
    list_->drawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(10, list_->RowHeight());
  }

 private:
  OwnerDrawnList* list_;
};

// Styles above PenDashDot fall back to a solid pen, so a stored byte outside the known range is
// not cast to a pen style.
GdiPenStyle PenOf(std::uint8_t style) {
  return style <= PenDashDot ? GdiPenStyle(style) : GdiPenStyle::Solid;
}

constexpr int kScalingSettingsHelp = 1940;

}  // namespace

// The former hook is returned so that a caller can put it back afterwards. An empty hook brings
// the real colour dialog back.
ColourPickHook SetColourPickHook(ColourPickHook hook) {
  ColourPickHook old = std::move(PickHook());
  PickHook() = std::move(hook);
  return old;
}

// An installed hook replaces the dialog entirely and gets only the start colour. QColorDialog
// returns an invalid colour when the user cancels, which becomes nullopt here, so callers need
// just one test for "no choice".
std::optional<QColor> PickColour(QWidget* parent, const QColor& start, const QString& title) {
  if (PickHook()) return PickHook()(start);
  const QColor colour = QColorDialog::getColor(start, parent, title);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

// ---- Controls --------------------------------------------------------------------------------------

ColourPanel::ColourPanel(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFrameShape(QFrame::Box);
  setFixedSize(41, 25);
  setAutoFillBackground(true);
  // Sets the palette as well as colour_, so the stored and the visible colour agree from the
  // start.
  SetColour(0);
}

// The colour shows through the palette's Window role, which is painted only because the
// constructor turned autoFillBackground on.
void ColourPanel::SetColour(TColor colour) {
  colour_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  setPalette(p);
}

// Acts on the press, not the release, and does nothing while no callback is set.
void ColourPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && clicked) clicked();
}

OwnerDrawnList::OwnerDrawnList(const QString& name, int rowHeight, QWidget* parent)
    : QListWidget(parent), rowHeight_(rowHeight) {
  setObjectName(name);
  // Lets the view assume one size for all rows, so RowDelegate::sizeHint must not depend on the
  // row.
  setUniformItemSizes(true);
  setItemDelegate(new RowDelegate(this));
}

// The items are empty placeholders: what a row shows comes from drawItem, by row number alone.
// Filling again drops the former rows first.
void OwnerDrawnList::SetRows(int count) {
  clear();
  for (int i = 0; i < count; ++i) addItem(QString());
}

// ---- Window ----------------------------------------------------------------------------------------

ScalingSettingsDialog::ScalingSettingsDialog(ScalingDialog kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  BuildControls();
  SetFormHelpContext(this, [this] { return KeyHelpContext(); });
}

// The kind affects just a few captions here; which groups and controls are visible is decided
// later by ApplyLayout.
void ScalingSettingsDialog::BuildControls() {
  const bool linear = kind_ == ScalingDialog::Linear;
  auto* root = new QVBoxLayout(this);
  // Ties the window to the layout's size hint: it shrinks or grows when ApplyLayout hides or shows
  // groups, and the user cannot resize it.
  root->setSizeConstraint(QLayout::SetFixedSize);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName("bsSkinMainMenuBar1");
  QAction* cancel = bsSkinMainMenuBar1->addAction("&Cancel");
  cancel->setObjectName("Beenden1");
  connect(cancel, &QAction::triggered, this, [this] { Btn_AbbruchClick(); });
  QMenu* print = bsSkinMainMenuBar1->addMenu("&Print");
  print->setObjectName("drucken1");
  QAction* copy = print->addAction("Copy to clipboard");
  copy->setObjectName("InZwischenablagekopieren1");
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* window = print->addAction("Print window");
  window->setObjectName("Fensterausdrucken1");
  connect(window, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  QAction* help = bsSkinMainMenuBar1->addAction("&Help");
  help->setObjectName("Hilfe1");
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });
  root->setMenuBar(bsSkinMainMenuBar1);

  auto group = [this](const char* name, const QString& title) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    return box;
  };
  auto check = [](QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
  };

  Koordinatenbereich = group("Koordinatenbereich", "Volatile options - Coordinates");
  // The constructor installs the layout on the group box, which then owns it. It stays empty here
  // and can be reached through Koordinatenbereich->layout().
  new QHBoxLayout(Koordinatenbereich);
  root->addWidget(Koordinatenbereich);

  auto* options = new QHBoxLayout;
  GroupBox1 = group("GroupBox1", "Coordinate axis");
  auto* axis = new QGridLayout(GroupBox1);
  Chb_Optionen = check(GroupBox1, "Chb_Optionen", "Show values");
  Chb_Skal = check(GroupBox1, "Chb_Skal", "Scale");
  Chb_Achsbeschr = check(GroupBox1, "Chb_Achsbeschr", "Mark");
  Chb_Koord_Vorn = check(GroupBox1, "Chb_Koord_Vorn", "In front");
  Btn_KoordFarbe = new QPushButton("A&xis colour", GroupBox1);
  Btn_KoordFarbe->setObjectName("Btn_KoordFarbe");
  Pan_Koord = new ColourPanel("Pan_Koord", GroupBox1);
  axis->addWidget(Chb_Optionen, 0, 0);
  axis->addWidget(Chb_Skal, 0, 1);
  axis->addWidget(Chb_Achsbeschr, 0, 2);
  axis->addWidget(Chb_Koord_Vorn, 1, 0);
  axis->addWidget(Btn_KoordFarbe, 1, 1);
  axis->addWidget(Pan_Koord, 1, 2);
  options->addWidget(GroupBox1);
  auto* side = new QVBoxLayout;
  GroupBox2 = group("GroupBox2", "Grid");
  Chb_Raster = check(GroupBox2, "Chb_Raster", "Show grid");
  (new QVBoxLayout(GroupBox2))->addWidget(Chb_Raster);
  side->addWidget(GroupBox2);
  GroupBox4 = group("GroupBox4", "Scale values");
  Chb_Werte = check(GroupBox4, "Chb_Werte", "Show values");
  Chb_Werte->setChecked(true);
  (new QVBoxLayout(GroupBox4))->addWidget(Chb_Werte);
  side->addWidget(GroupBox4);
  options->addLayout(side);
  GroupBox7 = group("GroupBox7", "Axis text");
  auto* text = new QVBoxLayout(GroupBox7);
  Rb_Aussen = new QRadioButton("Outside", GroupBox7);
  Rb_Aussen->setObjectName("Rb_Aussen");
  Rb_Innen = new QRadioButton("Inside", GroupBox7);
  Rb_Innen->setObjectName("Rb_Innen");
  text->addWidget(Rb_Aussen);
  text->addWidget(Rb_Innen);
  options->addWidget(GroupBox7);
  root->addLayout(options);

  GroupBox5 = group("GroupBox5", "Lines");
  auto* lines = new QGridLayout(GroupBox5);
  St_Linie = new QLabel("Object", GroupBox5);
  St_Linie->setObjectName("St_Linie");
  St_Farbe = new QLabel(linear ? "Colour" : "Colours", GroupBox5);
  St_Farbe->setObjectName("St_Farbe");
  St_Text = new QLabel("Line type", GroupBox5);
  St_Text->setObjectName("St_Text");
  Lb_Linie = new OwnerDrawnList("Lb_Linie", 16, GroupBox5);
  Lb_Linie->setFixedSize(241, 116);
  ListBox1 = new OwnerDrawnList("ListBox1", 13, GroupBox5);
  ListBox1->setFixedSize(145, 116);
  ListBox2 = new OwnerDrawnList("ListBox2", 16, GroupBox5);
  ListBox2->setFixedSize(129, 89);
  lines->addWidget(St_Linie, 0, 0);
  lines->addWidget(St_Farbe, 0, 1);
  lines->addWidget(St_Text, 0, 2);
  lines->addWidget(Lb_Linie, 1, 0, Qt::AlignTop);
  lines->addWidget(ListBox1, 1, 1, Qt::AlignTop);
  lines->addWidget(ListBox2, 1, 2, Qt::AlignTop);
  root->addWidget(GroupBox5);

  GroupBox6 = group("GroupBox6", "Brush colour");
  auto* brush = new QHBoxLayout(GroupBox6);
  Btn_Objekt = new QPushButton("&Brush colour", GroupBox6);
  Btn_Objekt->setObjectName("Btn_Objekt");
  Pan_Objekt = new ColourPanel("Pan_Objekt", GroupBox6);
  Btn_Fuell = new QPushButton(linear ? "Br&ush colour" : "Brush c&olour", GroupBox6);
  Btn_Fuell->setObjectName("Btn_Fuell");
  Pan_Fuell = new ColourPanel("Pan_Fuell", GroupBox6);
  St_Fuell = new QLabel("Object:", GroupBox6);
  St_Fuell->setObjectName("St_Fuell");
  Cb_Color = new QComboBox(GroupBox6);
  Cb_Color->setObjectName("Cb_Color");
  Cb_Color->setMinimumWidth(150);
  for (QWidget* w : std::initializer_list<QWidget*>{Btn_Objekt, Pan_Objekt, Btn_Fuell, Pan_Fuell, St_Fuell, Cb_Color})
    brush->addWidget(w);
  brush->addStretch(1);
  root->addWidget(GroupBox6);

  GroupBox3 = group("GroupBox3", "Save");
  GroupBox3->setStyleSheet("QGroupBox { color: red; }");
  Chb_Speichern = check(GroupBox3, "Chb_Speichern", "Save options permanently");
  (new QVBoxLayout(GroupBox3))->addWidget(Chb_Speichern);
  root->addWidget(GroupBox3);

  auto* buttons = new QHBoxLayout;
  Image3 = new QToolButton(this);
  Image3->setObjectName("Image3");
  Image3->setText("?");
  buttons->addWidget(Image3);
  buttons->addStretch(1);
  Btn_Ok = new QPushButton("&OK", this);
  Btn_Ok->setObjectName("Btn_Ok");
  Btn_Abbruch = new QPushButton("&Cancel", this);
  Btn_Abbruch->setObjectName("Btn_Abbruch");
  buttons->addWidget(Btn_Ok);
  buttons->addWidget(Btn_Abbruch);
  root->addLayout(buttons);

  connect(Image3, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  // Scale ticks need shown axes, so hiding the axes also unticks the scale. The signal is clicked
  // and not toggled: setChecked does not emit clicked, so these handlers cannot set each other
  // off, but code that sets the boxes itself has to repeat the coupling, as OpenSettings and
  // Btn_OkClick do.
  connect(Chb_Optionen, &QCheckBox::clicked, this, [this] {
    if (!Chb_Optionen->isChecked()) Chb_Skal->setChecked(false);
  });
  connect(Chb_Koord_Vorn, &QCheckBox::clicked, this, [this] {
    if (!Chb_Optionen->isChecked()) Chb_Skal->setChecked(false);
  });
  // The coupling in the other direction: ticking the scale brings the axes with it.
  connect(Chb_Skal, &QCheckBox::clicked, this, [this] {
    if (Chb_Skal->isChecked()) Chb_Optionen->setChecked(true);
  });
  connect(Btn_KoordFarbe, &QPushButton::clicked, this, [this] { Btn_KoordFarbeClick(); });
  Pan_Koord->clicked = [this] { Btn_KoordFarbeClick(); };
  connect(Rb_Aussen, &QRadioButton::clicked, this, [this] { Rb_AussenClick(); });
  connect(Rb_Innen, &QRadioButton::clicked, this, [this] { Rb_InnenClick(); });
  connect(Btn_Objekt, &QPushButton::clicked, this, [this] { Btn_ObjektClick(); });
  Pan_Objekt->clicked = [this] { Btn_ObjektClick(); };
  connect(Btn_Fuell, &QPushButton::clicked, this, [this] { Btn_FuellClick(); });
  Pan_Fuell->clicked = [this] { Btn_FuellClick(); };
  // This signal also fires when the program changes the index, which is why ApplyLayout blocks it
  // while refilling the box.
  connect(Cb_Color, &QComboBox::currentIndexChanged, this, [this] { Cb_ColorChange(); });
  // Needed beside currentRowChanged, which stays silent when the row clicked is already the
  // current one. A click that does change the row runs Lb_LinieClick twice, which merely stores
  // the same number again.
  connect(Lb_Linie, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Lb_LinieClick(Lb_Linie->row(item)); });
  // The keyboard chooses too: the arrow keys move the Lines list's row, Enter takes a colour or type.
  connect(Lb_Linie, &QListWidget::currentRowChanged, this, [this](int row) {
    // Qt reports -1 when the list has no current row, for instance after clearing; skipping it
    // keeps currentRow_ on a usable row.
    if (row >= 0) Lb_LinieClick(row);
  });
  // itemActivated covers the Enter key. A double click can raise both signals, so the two handlers
  // have to cope with being called again for the same row.
  for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated}) {
    connect(ListBox1, signal, this, [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    connect(ListBox2, signal, this, [this](QListWidgetItem* item) { ListBox2Click(ListBox2->row(item)); });
  }

  Lb_Linie->drawItem = [this](QPainter& p, int row, const QRect& rect, bool selected) {
    DrawLineRow(p, row, rect, selected);
  };
  ListBox1->drawItem = [](QPainter& p, int row, const QRect& rect, bool) {
    // Guards the table index below: rows outside 0 to 15 are left unpainted.
    if (row < 0 || row > 15) return;
    p.fillRect(rect, ToQColor(LineListColours()[std::size_t(row)]));
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    // drawRect with a one pixel pen covers one column and one row more than the rectangle's size,
    // so the outline is reduced by one to stay inside its own row.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
  };
  ListBox2->drawItem = [](QPainter& p, int row, const QRect& rect, bool) {
    p.fillRect(rect, Qt::white);
    // A column counted from the left edge of the list, not a width: in a row 125 pixels wide the
    // samples run from 6 to 115.
    const int right = rect.width() - 10;
    const int y = rect.top() + 8;
    if (row >= 0 && row < 4) {
      p.setPen(MakeGdiPen(Qt::black, 1, PenOf(kLineTypeTable[std::size_t(row)])));
      GdiLine(p, 6, y, right, y);
      // A second line directly below makes the sample two pixels thick while the pen itself stays
      // one pixel wide. The last row stacks three solid lines in the same way.
      GdiLine(p, 6, y + 1, right, y + 1);
    } else if (row == 4) {
      p.setPen(MakeGdiPen(Qt::black, 1, GdiPenStyle::Solid));
      for (int k = 0; k < 3; ++k) GdiLine(p, 6, y + k, right, y + k);
    }
  };
}

// Paints a sample line and its label from edited_, so a change shows before it is accepted. A row
// that has no slot gets its background only.
void ScalingSettingsDialog::DrawLineRow(QPainter& p, int row, const QRect& rect, bool selected) const {
  p.fillRect(rect, selected ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base));
  const std::optional<int> slot = SlotOfRow(row);
  if (!slot) return;
  // The style arrays are indexed one above the slot: slot 0 uses entry 1.
  const auto entry = std::size_t(*slot + 1);
  p.setPen(MakeGdiPen(ToQColor(edited_.Colours[entry]), edited_.Bold[entry] ? 2 : 1, PenOf(edited_.Styles[entry])));
  GdiLine(p, rect.left() + 6, rect.top() + 7, rect.left() + 50, rect.top() + 7);
  p.setPen(Qt::black);
  // The sample ends 50 pixels from the left edge and the text begins at 75, which leaves a gap of
  // 25 pixels.
  const QRect textArea = rect.adjusted(75, 0, 0, 0);
  for (const QString& label : LineLabels(kind_, *slot, row))
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
}

// Shows one edge of the view and remembers its exact value, so that ViewField can return it if the
// text is left alone. A number with up to three decimals goes in through the edit mask: 2.125 has
// three and qualifies, 0.12345 does not. Otherwise, or when the field refuses the text, the mask
// is removed and the number is written freely.
void ScalingSettingsDialog::ShowViewEdge(MaskEdit* edit, Extended value, Extended scale) {
  openedEdges_.insert(edit, double(value));
  // A value that is mere rounding residue at this scale is shown as 0; the recorded edge keeps the
  // residue.
  const Extended shown = WithinRoundingNoise(value, scale) ? 0 : value;
  const QString digits = ShortText(shown, 10);
  const qsizetype separator = digits.indexOf(DecimalSeparatorChar());
  // Without a separator the number counts as whole. The exponent is tested separately because a
  // text such as 1E-7 has no separator either and would pass as a whole number.
  const bool threeDecimals = !digits.contains(u'E') && (separator < 0 || digits.size() - separator - 1 <= 3);
  if (threeDecimals && edit->SetText(CoordinateNumberText(shown))) return;
  edit->SetEditMask(QString());
  edit->SetText(threeDecimals ? ShortText(value) : digits);
}

// Returns the field's text and, only if it still equals the text recorded on opening, the exact
// edge behind it. An edge of 1/3 displayed with ten digits therefore comes back unrounded when the
// user did not touch it; once the text differs, opened stays empty and the text alone counts.
ViewFieldReading ScalingSettingsDialog::ViewField(const MaskEdit* edit) const {
  ViewFieldReading reading{edit->Text(), {}};
  if (openedEdges_.contains(edit) && openedEdgeTexts_.value(edit) == reading.text)
    reading.opened = openedEdges_.value(edit);
  return reading;
}

// The order of the list is the order in which Enter moves through the fields. Call this before
// OpenSettings, which records the opening texts of exactly these fields.
void ScalingSettingsDialog::SetViewEdits(const QList<MaskEdit*>& edits) {
  viewEdits_ = edits;
  for (MaskEdit* edit : edits) edit->installEventFilter(this);
}

bool ScalingSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit && viewEdits_.contains(edit)) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const qsizetype i = viewEdits_.indexOf(edit);
        // The remainder wraps from the last field to the first: with four fields, index 3 leads to
        // (3 + 1) % 4 = 0.
        viewEdits_[(i + 1) % viewEdits_.size()]->setFocus(Qt::TabFocusReason);
        // Consumes the key, so Enter neither reaches the field nor travels on to the window.
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // Done on release because the press places the cursor and would undo a selection made
      // earlier. The event is still passed on afterwards.
      SelectAllMaskEdit(edit);
    } else if (event->type() == QEvent::FocusOut) {
      AlignMaskEditTexts({edit});
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Opening ---------------------------------------------------------------------------------------

void ScalingSettingsDialog::OpenSettings() {
  const bool linear = kind_ == ScalingDialog::Linear;
  QStringList moved = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6",
                       "Groupbox7", "Koordinatenbereich", "Chb_Optionen", "Chb_Skal", "Chb_Achsbeschr",
                       "St_Linie", "St_Farbe", "St_Text", "ListBox1", "ListBox2"};
  moved << (linear ? QStringList{"Ed_Re", "Ed_Li", "Ed_Par"} : QStringList{"Pan_Koord"});
  AdjustFormLayout(this, 0, 20, linear ? 18 : 0, moved);
  Chb_Werte->setChecked(ShowScaleValues);
  if (LayoutPreview) Chb_Speichern->setEnabled(false);
  Lb_Linie->SetRows(int(SlotNumbers.size()));
  // A working copy, which has to be taken before ApplyLayout because that colours the panels from
  // it.
  fills_ = FillColours;
  layout_ = CallerLayout(kind_);
  ApplyLayout();
  ListBox1->SetRows(15);
  ListBox2->SetRows(5);
  // The line and axis handlers work on this copy; the section's own entry changes only in
  // Btn_OkClick.
  edited_ = SectionStyles[ActiveSection];
  Chb_Optionen->setChecked(edited_.KoordZeig);
  Chb_Skal->setChecked(edited_.KoordSkal);
  Chb_Achsbeschr->setChecked(edited_.KoordBeschr);
  Chb_Raster->setChecked(edited_.RasterZeig);
  Chb_Koord_Vorn->setChecked(edited_.Koordvorn);
  Rb_Innen->setChecked(edited_.Koordinnen);
  Rb_Aussen->setChecked(!edited_.Koordinnen);
  // With the axis text inside the frame these three options are forced on, so their boxes are
  // locked, as in Rb_InnenClick.
  for (QCheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) box->setEnabled(!edited_.Koordinnen);
  Pan_Koord->SetColour(edited_.KoordCol);
  // Starts from the axis colour now in use, not from the section's stored one, which Pan_Koord
  // shows. Btn_OkClick stores this value when the text is outside.
  outsideColour_ = GraphAxisColor;
  // A colour or line type picked before any line is chosen thus goes to the first row.
  currentRow_ = 0;
  // The state currently in force replaces what the section's style has just put into these boxes.
  // "In front" and the inside or outside choice keep the section's values.
  Chb_Optionen->setChecked(ShowAxes2D == 1);
  Chb_Achsbeschr->setChecked(ShowAxisLabels);
  Chb_Raster->setChecked(ShowGrid);
  Chb_Skal->setChecked(ShowScale);
  // Setting the boxes runs their coupling: shown scale ticks need shown axes.
  if (Chb_Skal->isChecked()) Chb_Optionen->setChecked(true);
  // Emptied before the fields are filled, so that no edge from an earlier opening survives.
  openedEdges_.clear();
  FillViewFields();
  openedEdgeTexts_.clear();
  // Reads the texts back from the fields instead of keeping the strings passed in, since a mask
  // may alter them and ViewField compares against what the field returns.
  for (const MaskEdit* edit : std::as_const(viewEdits_)) openedEdgeTexts_.insert(edit, edit->Text());
  RefreshLines();
}

// Turns the layout record into visibility, captions and panel colours. A negative entry means the
// panel has no fill colour to show, and an empty caption leaves the button's present text.
void ScalingSettingsDialog::ApplyLayout() {
  const SettingsLayout& l = layout_;
  GroupBox5->setVisible(l.linesGroup);
  St_Linie->setVisible(l.objectTitle);
  ListBox1->setVisible(l.colourList);
  St_Farbe->setVisible(l.colourTitle);
  ListBox2->setVisible(l.typeList);
  St_Text->setVisible(l.typeTitle);
  GroupBox6->setVisible(l.brushGroup);
  Btn_Objekt->setVisible(l.objectBrush);
  Pan_Objekt->setVisible(l.objectBrush);
  Btn_Fuell->setVisible(l.fillBrush);
  Pan_Fuell->setVisible(l.fillBrush);
  St_Fuell->setVisible(l.fillChoice);
  Cb_Color->setVisible(l.fillChoice);
  if (!l.objectCaption.isEmpty()) Btn_Objekt->setText(l.objectCaption);
  if (l.objectEntry >= 0) Pan_Objekt->SetColour(fills_[std::size_t(l.objectEntry)]);
  if (l.fillEntry >= 0) Pan_Fuell->SetColour(fills_[std::size_t(l.fillEntry)]);
  if (l.fillChoice) {
    // Clearing and refilling the box changes its index, and each change would run Cb_ColorChange
    // on a half-filled list and could overwrite the colour just given to Pan_Fuell.
    const QSignalBlocker block(Cb_Color);
    Cb_Color->clear();
    Cb_Color->addItems(l.fillItems);
    Cb_Color->setCurrentIndex(0);
  }
}

// The rows are drawn from edited_, so the view does not notice a change by itself and has to be
// told to repaint. currentRow_ survives the cleared selection, so a further colour or type goes to
// the same line.
void ScalingSettingsDialog::RefreshLines() {
  Lb_Linie->clearSelection();
  Lb_Linie->viewport()->update();
}

// ---- Handlers --------------------------------------------------------------------------------------

std::optional<QColor> ScalingSettingsDialog::Pick() {
  const QString title = kind_ == ScalingDialog::Linear ? QStringLiteral("Colours") : QStringLiteral("Colour");
  const std::optional<QColor> colour = PickColour(this, lastColour_, title);
  // All colour buttons share this memory: the next dialog opens with the colour picked last,
  // whichever button it was for. Cancelling keeps it.
  if (colour) lastColour_ = *colour;
  return colour;
}

// Only notes the target; the colour and line type lists act on it later.
void ScalingSettingsDialog::Lb_LinieClick(int row) { currentRow_ = row; }

void ScalingSettingsDialog::ListBox1Click(int row) {
  // A row without a slot has no style to change, so the click is ignored.
  if (const std::optional<int> slot = SlotOfRow(currentRow_)) ApplyLineColour(edited_, *slot, row);
  RefreshLines();
}

void ScalingSettingsDialog::ListBox2Click(int row) {
  if (const std::optional<int> slot = SlotOfRow(currentRow_)) ApplyLineType(edited_, *slot, row);
  RefreshLines();
}

void ScalingSettingsDialog::Btn_KoordFarbeClick() {
  const std::optional<QColor> colour = Pick();
  if (!colour) return;
  edited_.KoordCol = FromQColor(*colour);
  Pan_Koord->SetColour(edited_.KoordCol);
  // Kept apart from the panel because Rb_InnenClick paints the panel black; Rb_AussenClick brings
  // this colour back.
  outsideColour_ = edited_.KoordCol;
}

void ScalingSettingsDialog::Rb_AussenClick() {
  for (QCheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) {
    box->setEnabled(true);
    box->setChecked(true);
  }
  Pan_Koord->SetColour(outsideColour_);
}

void ScalingSettingsDialog::Rb_InnenClick() {
  for (QCheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) {
    box->setEnabled(false);
    box->setChecked(true);
  }
  // Only the panel changes, so outsideColour_ is still there for switching back. Btn_OkClick reads
  // the panel when the text is inside, so black is stored unless another colour is picked
  // afterwards.
  Pan_Koord->SetColour(clBlack);
}

void ScalingSettingsDialog::Btn_ObjektClick() {
  const std::optional<QColor> colour = Pick();
  if (!colour) return;
  const TColor c = FromQColor(*colour);
  bool graphObject = false;
  // The call that gives the list also sets graphObject. It is evaluated once, before the first
  // pass, so the flag is settled when tested below.
  for (int entry : ObjectBrushTargets(kind_, &graphObject)) fills_[std::size_t(entry)] = c;
  if (graphObject) graphObjectColour_ = c;
  Pan_Objekt->SetColour(c);
}

// Finds the choice by its text, so of several items with the same label the first index is
// returned. An empty box gives -1.
int ScalingSettingsDialog::FillItem() const {
  for (int i = 0; i < Cb_Color->count(); ++i) {
    if (Cb_Color->itemText(i) == Cb_Color->currentText()) return i;
  }
  return -1;
}

void ScalingSettingsDialog::Btn_FuellClick() {
  const std::optional<QColor> colour = Pick();
  if (!colour) return;
  const TColor c = FromQColor(*colour);
  for (int entry : FillChoiceTargets(kind_, FillItem())) fills_[std::size_t(entry)] = c;
  Pan_Fuell->SetColour(c);
}

void ScalingSettingsDialog::Cb_ColorChange() {
  const QList<int> entries = FillChoiceTargets(kind_, FillItem());
  for (int entry : entries) {
    // With several entries the last one decides the panel's colour, as each pass overwrites it.
    // Entry 34 is passed over here, although Btn_FuellClick recolours it when it is among the
    // targets.
    if (entry != 34) Pan_Fuell->SetColour(fills_[std::size_t(entry)]);
  }
}

void ScalingSettingsDialog::Hilfe1Click() { OpenHelpContext(kScalingSettingsHelp, this); }

void ScalingSettingsDialog::Btn_AbbruchClick() {
  // Set before close, so the flag already holds while the window is closing.
  SettingsCancelled = 1;
  close();
}

// Shows the message that fits a failed check and returns false; any other outcome is accepted
// without a message.
bool ScalingSettingsDialog::AcceptView(const ViewOutcome& outcome) {
  if (outcome.check == ViewOutcome::InvalidNumber) {
    ShowInvalidNumberMessage(outcome.badText);
    return false;
  }
  if (outcome.check == ViewOutcome::WrongOrder) {
    ShowCatalogMessage(85, outcome.limitNames, MsgError);
    return false;
  }
  return true;
}

void ScalingSettingsDialog::Btn_OkClick() {
  // Nothing changes before the view is known to be sound.
  if (!CheckView()) return;
  ExampleAxesOverride = 0;
  ShowScaleValues = Chb_Werte->isChecked();
  if (Chb_Skal->isChecked()) Chb_Optionen->setChecked(true);
  // The colour for outside text is the default; the branch below replaces it with the panel's when
  // the text is inside.
  edited_.KoordCol = outsideColour_;
  if (Rb_Innen->isChecked()) {
    for (QCheckBox* box : {Chb_Skal, Chb_Achsbeschr, Chb_Optionen}) box->setChecked(true);
    edited_.KoordCol = Pan_Koord->Colour();
  }
  // Read only after the couplings above have settled the boxes, so shown ticks without shown axes
  // cannot be stored.
  edited_.KoordZeig = Chb_Optionen->isChecked();
  edited_.KoordSkal = Chb_Skal->isChecked();
  edited_.KoordBeschr = Chb_Achsbeschr->isChecked();
  edited_.RasterZeig = Chb_Raster->isChecked();
  edited_.Koordvorn = Chb_Koord_Vorn->isChecked();
  edited_.Koordinnen = Rb_Innen->isChecked();
  SectionStyles[ActiveSection] = edited_;
  FillColours = fills_;
  // The optional is filled only by a pick that affects the graph object; without one the present
  // colour stays.
  if (graphObjectColour_) GraphObjectColor = *graphObjectColour_;
  RedrawCallerSamples();
  SaveSectionStyles();
  // A failed write is reported but does not stop the rest: the new settings still apply to the
  // running program.
  if (!WriteStyleSections(ColIni, kind_, edited_, FillColours, Chb_Speichern->isChecked()).saved)
    ShowSettingsNotSaved({ColIni ? ColIni->FileName() : DataPath(QStringLiteral("IniFiles/Col.ini"))});
  ApplyView();
  if (Form2) {
    if (QWidget* reset = Form2->Control("Sp_Btn_Zoom_Ursprung")) reset->setEnabled(true);
  }
  // The live flags get the same values as the section's style. OpenSettings reads them back the
  // next time it fills the boxes.
  ShowAxes2D = Chb_Optionen->isChecked();
  ShowAxisLabels = Chb_Achsbeschr->isChecked();
  ShowGrid = Chb_Raster->isChecked();
  ShowScale = Chb_Skal->isChecked();
  close();
}

void ScalingSettingsDialog::keyPressEvent(QKeyEvent* event) {
  // The window is a plain QWidget, which unlike QDialog does not react to Escape by itself.
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
