// The window "Polygons" and its rows with the graph window and the report.
#include "geometry/polygons_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "geometry/polygon_files.h"
#include "geometry/polygon_graph.h"
#include "geometry/polygon_state.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/file_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

// Deleting the window sets this QPointer to null by itself. LegendInput, SheetFields and the
// preset runner test it first, because they can be called when no window exists. They then read
// the controls directly, while the corners and map values travel to the graph through the shared
// Polygon variables that Btn_GraphClick fills.
QPointer<TForm96> Form96;

namespace {

const QString kPolygonFieldMask = QString::fromLatin1(kPolygonVertexMask);
// This mask has digit places and a decimal comma but no place for a sign. UpdateMapControls gives
// it to field Mi while the row shows a stretching, where Mi holds the factor.
const QString kPolygonUnsignedMask = QStringLiteral("99999,999;1; ");
constexpr int kPolygonFieldWidth = 74;
constexpr int kPolygonMapFieldWidth = 72;

// Indexes into MapRow::fields. Their meaning depends on the kind of map: Li is an x value for a
// translation but the factor for a shearing, and Mi is a factor for a stretching but an angle for
// a rotation.
enum PolygonField { Li = 0, Li2 = 1, Mi = 2, Re = 3 };
// Indexes into MapRow::labels. Label k stands directly left of field k, so the two enums must keep
// the same order.
enum PolygonLabel { XLabel = 0, YLabel = 1, FactorLabel = 2, AngleLabel = 3 };

// Captions and visible fields of a map row by kind (item index); empty texts hide a label.
struct PolygonRowLook {
  const char* x;
  const char* y;
  const char* factor;
  const char* angle;
  int fields;  // Li, Li_2, Mi, Re shown: the first `fields` of them
};
// Indexed by the combo box index, so the order here must match the items added in BuildControls:
// six kinds and then the two shearings. Index 3, Stretching, shows three fields: the centre in Li
// and Li_2 and the factor in Mi.
constexpr PolygonRowLook kPolygonRowLooks[] = {
    {"     by x =", "     by y =", nullptr, nullptr, 2},
    {"     at P(x) =", "    at P(y) =", nullptr, nullptr, 2},
    {"       P1(x) =", "      P1(y) =", " P2(x) =", " P2(y) =", 4},
    {"        at x =", "       at y =", "Factor:", nullptr, 3},
    {" around P(x) =", "around P(y) =", "Angle:", nullptr, 3},
    {" around P(x) =", "around P(y) =", "Angle:", "Factor:", 4},
    {"       Factor:", nullptr, nullptr, nullptr, 1},
    {"       Factor:", nullptr, nullptr, nullptr, 1},
};

TopicWindowRow PolygonRow() {
  TopicWindowRow row = FigureWindowRow(kPolygonsWindow, QStringLiteral("Polygons"));
  row.statusMoments = kStatusAtCreation;
  row.styleSection = kPolygonSection;
  row.helpContext = kPolygonHelp;
  row.printMode = kPolygonPrintMode;
  row.report = ReportKind::Rep_2;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutRestoresSection = false;
  // These are the object names BuildControls gives the four group boxes; a renamed box has to be
  // renamed here too.
  row.layoutNames = {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBox3"),
                     QStringLiteral("GroupBox4")};
  return row;
}

MaskEdit* NewPolygonField(QWidget* parent, const QString& name) {
  return NewQuantityField(parent, name, kPolygonFieldWidth);
}

QLabel* NewPolygonLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* NewPolygonBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The field's number, or nothing for a text that is no number.

}  // namespace

TForm96::TForm96(QWidget* parent) : FigureWindowFrame(PolygonRow(), parent) {
  BuildControls();
  BuildMenus();
}

// PolygonFileLines is shared state that opening and saving fill, so it is emptied with the window
// and does not outlive the fields it came from.
TForm96::~TForm96() { PolygonFileLines.clear(); }

// Gives the twelve x fields first and then the twelve y fields, so corner i has its x at index i -
// 1 and its y at index i + 11. Opening and saving rely on this order when they walk the 24 file
// values.
QList<MaskEdit*> TForm96::CoordinateFields() const {
  QList<MaskEdit*> fields(x_.begin(), x_.end());
  fields.append(QList<MaskEdit*>(y_.begin(), y_.end()));
  return fields;
}

// Gives the sixteen fields row by row in the order Li, Li_2, Mi, Re, including those the current
// kind of map hides.
QList<MaskEdit*> TForm96::MapFields() const {
  QList<MaskEdit*> fields;
  for (const MapRow& row : maps_) fields.append(QList<MaskEdit*>(row.fields.begin(), row.fields.end()));
  return fields;
}

int TForm96::PointCount() const { return Sp_Punktezahl->value(); }

void TForm96::BuildControls() {
  setFixedSize(783, 499);
  Pan_Oben = NewTopPanel();
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(4, 0, 4, 0);
  top->setSpacing(2);

  auto* coordinates = new QGroupBox(QStringLiteral("Coordinates"), Pan_Oben);
  coordinates->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(coordinates);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(2);
  for (int i = 1; i <= 12; ++i) {
    // Three corners go in a row, and each takes a label column and a column for its field pair.
    // Corner 5 gets row 1 and column 2, with its fields in column 3.
    const int row = (i - 1) / 3, column = 2 * ((i - 1) % 3);
    grid->addWidget(NewPolygonLabel(coordinates, QStringLiteral("Label_P%1").arg(i), QStringLiteral("x%1 ; y%1").arg(i)), row,
                    column);
    x_[std::size_t(i - 1)] = NewPolygonField(coordinates, QStringLiteral("Ed_X_%1").arg(i));
    y_[std::size_t(i - 1)] = NewPolygonField(coordinates, QStringLiteral("Ed_Y_%1").arg(i));
    Ed_X(i)->setAccessibleName(QStringLiteral("x%1").arg(i));
    Ed_Y(i)->setAccessibleName(QStringLiteral("y%1").arg(i));
    auto* pair = new QHBoxLayout;
    pair->setSpacing(2);
    pair->addWidget(Ed_X(i));
    pair->addWidget(Ed_Y(i));
    grid->addLayout(pair, row, column + 1);
  }
  grid->setColumnStretch(6, 1);
  grid->addWidget(NewPolygonLabel(coordinates, QStringLiteral("Label_Punkte"), QStringLiteral("Sum of points:")), 4, 0);
  Sp_Punktezahl = new QSpinBox(coordinates);
  Sp_Punktezahl->setObjectName(QStringLiteral("Sp_Punktezahl"));
  // The upper bound equals the number of field pairs and of the corners copied in Btn_GraphClick.
  // A larger range would index past the arrays.
  Sp_Punktezahl->setRange(3, 12);
  Sp_Punktezahl->setValue(3);
  // The count is chosen with the arrows; its text cannot be typed.
  Sp_Punktezahl->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(Sp_Punktezahl, 4, 1, Qt::AlignLeft);
  top->addWidget(coordinates);

  auto* operations = new QGroupBox(QStringLiteral("Operations"), Pan_Oben);
  operations->setObjectName(QStringLiteral("GroupBox2"));
  auto* mapGrid = new QGridLayout(operations);
  mapGrid->setContentsMargins(6, 2, 6, 2);
  mapGrid->setVerticalSpacing(2);
  mapGrid->setHorizontalSpacing(3);
  const QStringList kinds = {QStringLiteral("Translation"),       QStringLiteral("Point reflection"),
                             QStringLiteral("Line reflection"),   QStringLiteral("Stretching"),
                             QStringLiteral("Rotation"),          QStringLiteral("Similarity transformation")};
  for (int r = 1; r <= 4; ++r) {
    MapRow& row = maps_[std::size_t(r - 1)];
    const int gridRow = r - 1;
    mapGrid->addWidget(NewPolygonLabel(operations, QStringLiteral("Label_Map%1").arg(r), QStringLiteral("Map %1:").arg(r)),
                       gridRow, 0);
    row.combo = new QComboBox(operations);
    row.combo->setObjectName(QStringLiteral("Combo_%1").arg(r));
    row.combo->addItems(kinds);
    row.combo->addItems({QStringLiteral("Shearing x-axis"), QStringLiteral("Shearing y-axis")});
    // Adding items to an empty combo box selects the first one, so the selection is taken back
    // here. This happens before the signal is connected; otherwise filling the box would already
    // tick the row as a translation.
    row.combo->setCurrentIndex(-1);
    row.combo->setFixedWidth(158);
    mapGrid->addWidget(row.combo, gridRow, 1);
    row.active = new QCheckBox(operations);
    row.active->setObjectName(QStringLiteral("Chb_%1").arg(r));
    mapGrid->addWidget(row.active, gridRow, 2);
    const QString xName = r <= 2 ? QStringLiteral("Lbl_X_%1").arg(r) : QStringLiteral("LbL_X_%1").arg(r);
    // The braces must follow PolygonLabel, as those of the fields below follow PolygonField,
    // because both arrays are addressed through these enums.
    row.labels = {NewPolygonLabel(operations, xName), NewPolygonLabel(operations, QStringLiteral("Lbl_Y_%1").arg(r)),
                  NewPolygonLabel(operations, QStringLiteral("Lbl_Faktor_%1").arg(r)),
                  NewPolygonLabel(operations, QStringLiteral("Lbl_Winkel_%1").arg(r))};
    const QString prefix = QStringLiteral("Ed_Abb%1_").arg(r);
    row.fields = {NewPolygonField(operations, prefix + QStringLiteral("Li")), NewPolygonField(operations, prefix + QStringLiteral("Li_2")),
                  NewPolygonField(operations, prefix + QStringLiteral("Mi")), NewPolygonField(operations, prefix + QStringLiteral("Re"))};
    for (MaskEdit* field : row.fields) field->setFixedWidth(kPolygonMapFieldWidth);
    for (int k = 0; k < 4; ++k) row.fields[std::size_t(k)]->setAccessibleName(QStringLiteral("Map %1 value %2").arg(r).arg(k + 1));
    for (int k = 0; k < 4; ++k) {
      row.labels[std::size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Columns 0 to 2 hold the row label, the combo box and the check box. Label and field pairs
      // then take 3 and 4, 5 and 6, 7 and 8, 9 and 10, which leaves column 11 to take up the spare
      // width.
      mapGrid->addWidget(row.labels[std::size_t(k)], gridRow, 3 + 2 * k);
      mapGrid->addWidget(row.fields[std::size_t(k)], gridRow, 4 + 2 * k);
    }
    connect(row.combo, &QComboBox::currentIndexChanged, this, [this, r] { UpdateMapControls(r); });
    // The clicked signal comes from the user and not from setChecked, so ticking a row in
    // UpdateMapControls or in an example does not run this handler.
    connect(row.active, &QCheckBox::clicked, this, [this] { Chb_1Click(); });
  }
  mapGrid->setColumnStretch(11, 1);
  top->addWidget(operations);

  auto* results = new QGroupBox(QStringLiteral("Results - Transformed coordinates"), Pan_Oben);
  results->setObjectName(QStringLiteral("GroupBox3"));
  auto* resultLayout = new QGridLayout(results);
  resultLayout->setContentsMargins(6, 2, 6, 2);
  Lb_Koord = new QListWidget(results);
  Lb_Koord->setObjectName(QStringLiteral("Lb_Koord"));
  Lb_Koord->setMinimumHeight(78);
  resultLayout->addWidget(Lb_Koord, 0, 0, 1, 6);
  Lbl_Umfang = NewPolygonLabel(results, QStringLiteral("Lbl_Umfang"));
  Lbl_Flaeche = NewPolygonLabel(results, QStringLiteral("Lbl_Flaeche"));
  Lbl_EckenSP = NewPolygonLabel(results, QStringLiteral("Lbl_EckenSP"));
  resultLayout->addWidget(NewPolygonLabel(results, QStringLiteral("Label_Umfang"), QStringLiteral("Perimeter p:")), 1, 0);
  resultLayout->addWidget(Lbl_Umfang, 1, 1);
  resultLayout->addWidget(NewPolygonLabel(results, QStringLiteral("Label_Flaeche"), QStringLiteral("Area A:")), 1, 2);
  resultLayout->addWidget(Lbl_Flaeche, 1, 3);
  resultLayout->addWidget(NewPolygonLabel(results, QStringLiteral("Label_EckenSP"), QStringLiteral("Mass point of edges:")), 1, 4);
  resultLayout->addWidget(Lbl_EckenSP, 1, 5);
  // The list above spans six columns; below it captions and values alternate, and the value
  // columns share the spare width.
  for (int c : {1, 3, 5}) resultLayout->setColumnStretch(c, 1);
  top->addWidget(results, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayLayout = new QGridLayout(display);
  displayLayout->setContentsMargins(6, 2, 6, 2);
  Chb_Nummer = NewPolygonBox(display, "Chb_Nummer", "Show numbering");
  Chb_Fuell = NewPolygonBox(display, "Chb_Fuell", "Fill maps");
  Chb_Kontur = NewPolygonBox(display, "Chb_Kontur", "Fill maps with contours");
  Chb_Linieobjekt = NewPolygonBox(display, "Chb_Linieobjekt", "Line color object orientated");
  Chb_Werte = NewPolygonBox(display, "Chb_Werte", "Show operations");
  Chb_Hilfslinien = NewPolygonBox(display, "Chb_Hilfslinien", "Show auxiliary lines");
  Chb_Beschrift = NewPolygonBox(display, "Chb_Beschrift", "Sign points");
  Chb_BezugsPkt = NewPolygonBox(display, "Chb_BezugsPkt", "Sign reference points");
  const QList<QCheckBox*> boxes = {Chb_Nummer, Chb_Fuell,       Chb_Kontur,    Chb_Linieobjekt,
                                   Chb_Werte,  Chb_Hilfslinien, Chb_Beschrift, Chb_BezugsPkt};
  // The eight boxes fill two rows of four in the order of the list, so box 5, Chb_Werte, begins
  // the second row.
  for (int i = 0; i < boxes.size(); ++i) displayLayout->addWidget(boxes[i], i / 4, i % 4);
  for (QCheckBox* box : {Chb_Nummer, Chb_Hilfslinien, Chb_Beschrift, Chb_BezugsPkt})
    connect(box, &QCheckBox::clicked, this, [this] { Chb_HilfslinienClick(); });
  top->addWidget(display);
  Root()->addWidget(Pan_Oben, 1);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(bottom);
  buttons->setContentsMargins(4, 2, 4, 2);
  Btn_Graph = new QPushButton(QStringLiteral("&Graph"), bottom);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), bottom);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  buttons->addWidget(Btn_Graph);
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image2 = NewHelpPicture(bottom, QStringLiteral("Image2"));
  buttons->addWidget(Image2);
  Root()->addWidget(bottom);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(Btn_Graph); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  // The keyboard goes x1, y1, x2, y2 and so on, and then through the map rows. This differs from
  // CoordinateFields, which lists every x before the first y and so cannot be used here.
  QList<MaskEdit*> tabOrder;
  for (int i = 1; i <= 12; ++i) tabOrder << Ed_X(i) << Ed_Y(i);
  ChainTabOrder(tabOrder + MapFields());

  NumberFieldRow fields;
  fields.fields = AllFields();
  fields.mask = kPolygonFieldMask;
  fields.maskSet = MaskMoment::Creation;
  // Aligns just the field being left, so the others keep their text while the user is still
  // typing.
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  fields.next = [this](MaskEdit* field) { return NextField(field); };
  AddNumberFields(std::move(fields));
}

void TForm96::BuildMenus() {
  const auto fileMenu = [this] {
    QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
    AddItemRows<TForm96>(file, {
        {"ffnen1", "&Open", &TForm96::ffnen1Click},
        {"Speichern1", "&Save", &TForm96::Speichern1Click},
    });
  };
  // These rows leave the plain handler null and use the one that takes the sender, because
  // RunExample passes the sender on to Btn_GraphClick. The item names are repeated in
  // RegisterPolygonWindow and must stay equal to those there.
  const auto examples = [this](QMenu* menu) {
    AddItemRows<TForm96>(menu, {
        {"Beispiell11", "Example &1", nullptr, &TForm96::Beispiell11Click},
        {"Beispiel21", "Example &2", nullptr, &TForm96::Beispiel21Click},
        {"Beispiel31", "Example &3", nullptr, &TForm96::Beispiel31Click},
        {"Beispiel41", "Example &4", nullptr, &TForm96::Beispiel41Click},
        {"Beispiel51", "Example &5", nullptr, &TForm96::Beispiel51Click},
    });
  };
  BuildFigureMenus(examples, QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"), true, fileMenu);
}

// Sets the look of an unused window: no map is chosen, so Li and Li_2 stay visible with blank
// captions while Mi and Re are hidden along with their labels. The kept values are taken last,
// after the texts are aligned, so that a window nobody typed in counts as unchanged.
void TForm96::StartState() {
  AlignMaskEditTextsOrZero(AllFields());
  for (int r = 1; r <= 4; ++r) {
    MapRow& row = maps_[std::size_t(r - 1)];
    row.fields[Mi]->hide();
    row.fields[Re]->hide();
    row.labels[FactorLabel]->hide();
    row.labels[AngleLabel]->hide();
    row.labels[XLabel]->clear();
    row.labels[YLabel]->clear();
  }
  Chb_Nummer->setChecked(true);
  Chb_Kontur->setChecked(true);
  Chb_Hilfslinien->setChecked(true);
  Lbl_Umfang->clear();
  Lbl_Flaeche->clear();
  Lbl_EckenSP->clear();
  PolygonFileLines.clear();
  FocusTopPanel();
  keptValues_ = FieldValues();
}

QStringList TForm96::FieldValues() const {
  return HeldValues(AllFields());
}

// Gate for whatever would discard the typed values: closing, opening a file and running an
// example. The focused field is left and the texts are aligned before the comparison, so both
// sides have the same form. It returns true at once if nothing changed; otherwise the answer to
// the question decides, with SaveCorners as its way to save.
bool TForm96::MayReplaceFields() {
  LeaveFocusedField();
  AlignMaskEditTexts(AllFields());
  if (!TypedValuesDiffer(FieldValues(), keptValues_)) return true;
  return AskToSaveTypedValues([this] { return SaveCorners(); });
}

void TForm96::closeEvent(QCloseEvent* event) {
  if (!MayReplaceFields()) {
    // Ignoring the event keeps the window open with its values; the frame's own close handling
    // must not run in that case.
    event->ignore();
    return;
  }
  FigureWindowFrame::closeEvent(event);
}

// Closes two separate rings: y12 leads back to x1, and the last visible field of map 4 leads back
// to the first field of map 1. Other fields give null.
QWidget* TForm96::NextField(MaskEdit* field) const {
  if (field == Ed_Y(12)) return Ed_X(1);
  const MapRow& last = maps_[3];
  // Searches from the right for the last field that map 4 shows. For a rotation there this is Mi,
  // since Re is hidden, so leaving Mi leads to map 1. isVisibleTo asks about the field's state
  // within the window, even if the window itself is not on screen.
  for (int k = 3; k >= 0; --k) {
    if (!last.fields[std::size_t(k)]->isVisibleTo(this)) continue;
    return field == last.fields[std::size_t(k)] ? MapField(1, Li) : nullptr;
  }
  return nullptr;
}

// ---- Map rows ---------------------------------------------------------------------------------------

void TForm96::UpdateMapControls(int r) {
  MapRow& row = maps_[std::size_t(r - 1)];
  const int kind = row.combo->currentIndex();
  if (kind < 0 || kind >= int(std::size(kPolygonRowLooks))) return;
  row.active->setChecked(true);
  MaskEdit* mi = row.fields[Mi];
  // Mi is the field whose mask depends on the kind. Its text is held aside and the field emptied
  // before the mask changes, then the text is put back under the new mask, so a change of kind
  // does not by itself drop the entry.
  const QString kept = mi->Text().trimmed().left(10);
  mi->clear();
  SetDecimalEditMasks({mi}, kind == 3 ? kPolygonUnsignedMask : kPolygonFieldMask);
  mi->SetText(kept);
  AlignMaskEditTexts({mi});
  const PolygonRowLook& look = kPolygonRowLooks[kind];
  QString xCaption = QString::fromLatin1(look.x);
  // Row 1 pads this caption differently for the similarity transformation. The accessible names
  // are not affected, because simplified removes the padding.
  if (kind == 5 && r == 1) xCaption = QStringLiteral("  around P(x) =");
  row.labels[XLabel]->setText(xCaption);
  // Starts at the y label because the x label has a text for every kind. For a shearing the x
  // label reads "Factor:" and the other three are hidden.
  const char* captions[] = {look.y, look.factor, look.angle};
  for (int k = 0; k < 3; ++k) {
    QLabel* label = row.labels[std::size_t(k + 1)];
    label->setText(captions[k] ? QString::fromLatin1(captions[k]) : QString());
    label->setVisible(captions[k] != nullptr);
  }
  // The row's fields are named after the map and the label the kind gives them ("Map 2 at P(x)").
  for (int k = 0; k < 4; ++k) {
    // The caption "       P1(x) =" becomes "P1(x)", which gives "Map 1 P1(x)". A label without
    // text, such as the fourth one of a rotation, falls back to "Map 1 value 4".
    QString caption = row.labels[std::size_t(k)]->text().simplified();
    if (caption.endsWith(u'=') || caption.endsWith(u':')) caption.chop(1);
    caption = caption.trimmed();
    row.fields[std::size_t(k)]->setAccessibleName(caption.isEmpty() ? QStringLiteral("Map %1 value %2").arg(r).arg(k + 1)
                                                                    : QStringLiteral("Map %1 %2").arg(r).arg(caption));
  }
  for (int k = 0; k < 4; ++k) row.fields[std::size_t(k)]->setVisible(k < look.fields);
}

// A row cannot stay ticked without a chosen map. It looks through the four rows instead of asking
// which box was clicked, so one handler serves them all.
void TForm96::Chb_1Click() {
  for (MapRow& row : maps_)
    if (row.combo->currentText().isEmpty()) row.active->setChecked(false);
}

void TForm96::Chb_HilfslinienClick() { PolygonAuxLines = Chb_Hilfslinien->isChecked() ? 1 : 0; }

// ---- Graph and calculation --------------------------------------------------------------------------

QList<MaskEdit*> TForm96::ReadFields() const {
  QList<MaskEdit*> fields = CoordinateFields();
  for (const MapRow& row : maps_) {
    if (!row.active->isChecked()) continue;
    for (MaskEdit* field : row.fields)
      if (field->isVisibleTo(this)) fields << field;
  }
  return fields;
}

// Reads and checks the input, copies it to the shared polygon state, lists the original corners
// and then opens the graph window, unless the sender is the Calculate button. inputAccepted_
// starts at 0 and becomes 1 only after the last check, so Btn_BerechnenClick can tell an early
// return from success.
void TForm96::Btn_GraphClick(QObject* Sender) {
  LeaveFocusedField();
  inputAccepted_ = 0;
  read_.clear();
  for (MaskEdit* field : ReadFields()) {
    const std::optional<double> value = ReadFieldNumber(field);
    if (!value) return;
    read_.insert(field, *value);
  }
  // The maps apply from the top down without a gap.
  bool gap = false;
  // With maps 1 and 3 ticked, map 2 sets gap and map 3 is then refused with message 118.
  for (int r = 1; r <= 4; ++r) {
    if (!Chb(r)->isChecked())
      gap = true;
    else if (gap) {
      ShowCatalogMessage(118, {}, MsgInformation);
      return;
    }
  }
  for (int r = 1; r <= 4; ++r) {
    if (!Chb(r)->isChecked()) continue;
    const int kind = Combo(r)->currentIndex();
    // The factor must not be zero, and it sits in a different field for different kinds: Li for
    // the shearings, Mi for a stretching and Re for a similarity transformation. An angle of zero
    // is accepted.
    const bool zero = ((kind == 6 || kind == 7) && Read(MapField(r, Li)) == 0) ||
                      (kind == 3 && Read(MapField(r, Mi)) == 0) ||
                      (kind == 5 && Read(MapField(r, Re)) == 0);
    if (zero) {
      ShowCatalogMessage(119, {}, MsgInformation);
      return;
    }
  }
  PolygonAuxLines = Chb_Hilfslinien->isChecked() ? 1 : 0;
  // Clearing the kinds first leaves 0 for the rows that are not ticked, so a map from an earlier
  // run does not linger.
  PolygonMapKinds = {};
  for (int r = 1; r <= 4; ++r) {
    if (!Chb(r)->isChecked()) continue;
    const int kind = Combo(r)->currentIndex();
    if (kind < 0) continue;
    const auto m = std::size_t(r - 1);
    const double li = Read(MapField(r, Li)), li2 = Read(MapField(r, Li2));
    const double mi = Read(MapField(r, Mi)), re = Read(MapField(r, Re));
    switch (kind) {
      case 0:
        PolygonMapX[m] = li;
        PolygonMapY[m] = li2;
        break;
      case 1:
        // A point reflection keeps its centre in variables of its own, while the stretching and
        // the rotations keep theirs in PolygonMapX and PolygonMapY.
        PolygonMapCentreX[m] = li;
        PolygonMapCentreY[m] = li2;
        break;
      case 2:
        PolygonMapX[m] = li;
        PolygonMapY[m] = li2;
        // The mirror line runs through two points, the first from Li and Li_2 and the second from
        // Mi and Re.
        PolygonMapX2[m] = mi;
        PolygonMapY2[m] = re;
        break;
      case 3:
        PolygonMapX[m] = li;
        PolygonMapY[m] = li2;
        PolygonMapFactor[m] = mi;
        break;
      case 4:
        PolygonMapX[m] = li;
        PolygonMapY[m] = li2;
        PolygonMapAngle[m] = mi;
        break;
      case 5:
        PolygonMapX[m] = li;
        PolygonMapY[m] = li2;
        PolygonMapAngle[m] = mi;
        PolygonMapFactor[m] = re;
        break;
      // Only the two shearings, 6 and 7, get here; their single value is the factor in Li.
      default:
        PolygonMapFactor[m] = li;
        break;
    }
    // Kinds are stored one higher than the combo box index because 0 means no map: Rotation has
    // index 4 and is stored as 5.
    PolygonMapKinds[m] = quint8(kind + 1);
  }
  for (int r = 1; r <= 4; ++r) {
    // Applies to line reflections alone, since no other kind needs two different points.
    if (!Chb(r)->isChecked() || Combo(r)->currentIndex() != 2) continue;
    const bool sameTexts = MapField(r, Li)->Text().trimmed() == MapField(r, Mi)->Text().trimmed() &&
                           MapField(r, Li2)->Text().trimmed() == MapField(r, Re)->Text().trimmed();
    // Texts that differ but give the same point define no line either.
    const bool samePoint = Read(MapField(r, Li)) == Read(MapField(r, Mi)) &&
                           Read(MapField(r, Li2)) == Read(MapField(r, Re));
    if (sameTexts || samePoint) {
      ShowCatalogMessage(120, {}, MsgInformation);
      return;
    }
  }
  // Copies the twelve corners, also those beyond the chosen number; PolygonPointCount tells how
  // many of them count.
  for (int i = 1; i <= 12; ++i) {
    PolygonX[std::size_t(i - 1)] = Read(Ed_X(i));
    PolygonY[std::size_t(i - 1)] = Read(Ed_Y(i));
  }
  const int n = PointCount();
  for (int i = 0; i < 12; ++i) {
    // The bound n on j limits the check to corners in use: with three points it compares 1 with 2,
    // 1 with 3 and 2 with 3, and for larger i the loop does not run. The comparison is exact, and
    // the first pair found is named in message 117.
    for (int j = i + 1; j < n; ++j) {
      if (PolygonX[std::size_t(j)] == PolygonX[std::size_t(i)] && PolygonY[std::size_t(j)] == PolygonY[std::size_t(i)]) {
        ShowCatalogMessage(117,
                           {QStringLiteral("[") + FixedText(PolygonX[std::size_t(i)], 3, 10) + QStringLiteral(" / ") +
                            FixedText(PolygonY[std::size_t(i)], 3, 10) + QStringLiteral("]")},
                           MsgError);
        return;
      }
    }
  }
  // As the maps were checked to have no gap, the number of ticked rows is also the number of the
  // last active map.
  int count = 0;
  for (int r = 1; r <= 4; ++r) count += Chb(r)->isChecked();
  PolygonMapCount = quint8(count);
  PolygonPointCount = quint8(n);

  Lb_Koord->clear();
  OriginCoordinateLines = {};
  QString line;
  for (int k = 0; k < n; ++k) {
    const QString text = PolygonPointText({PolygonX[std::size_t(k)], PolygonY[std::size_t(k)]});
    OriginPointTexts[std::size_t(k)] = text;
    // The shared lines take four points each, so points 1 to 4 go to the first, 5 to 8 to the
    // second and 9 to 12 to the third. The list box gets them in a single entry instead.
    OriginCoordinateLines[std::size_t(k / 4)] += QStringLiteral("  ") + text;
    line += QStringLiteral("  ") + text;
  }
  // This must be the first entry of the list: ShowPolygonResults numbers the maps by the entries
  // already present.
  Lb_Koord->addItem(QStringLiteral("Origin:    ") + line);

  inputAccepted_ = 1;
  // Tells ShowPolygonResults that the list holds just the origin and still needs its map lines.
  MapLinesPending = 1;
  PolygonGraph = 1;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  FunctionTermsHandedOver = 0;
  SlotNumbers.clear();
  // Without any filling the list gets 0, then 1 unless the line colour follows the object, then
  // one number per map: with maps 1 and 2 ticked and the other boxes clear it is 0, 1, 2, 3. With
  // filling it holds at most the 1.
  if (!Chb_Kontur->isChecked() && !Chb_Fuell->isChecked()) {
    SlotNumbers << QStringLiteral("0");
    if (!Chb_Linieobjekt->isChecked()) SlotNumbers << QStringLiteral("1");
    for (int r = 1; r <= 4; ++r)
      if (Chb(r)->isChecked()) SlotNumbers << QString::number(r + 1);
  } else if (!Chb_Linieobjekt->isChecked()) {
    SlotNumbers << QStringLiteral("1");
  }
  // Takes back what was set up for the graph. The calculation runs it at once, while the other
  // path hands it to the graph window call, because the slot numbers and PolygonGraph are still
  // needed there.
  const auto finish = [this] {
    SlotNumbers.clear();
    PolygonGraph = 0;
    SetListBoxScrollWidth(true, {Lb_Koord});
  };
  if (Sender == Btn_Berechnen) {
    finish();
    return;
  }
  ShowGraphWindowModally(finish);
}

// Uses the Graph button's code for reading and checking by passing itself as the sender, which
// makes that code return before the graph window. After refused input the old results stay in
// place.
void TForm96::Btn_BerechnenClick() {
  Btn_GraphClick(Btn_Berechnen);
  if (inputAccepted_ == 1) CalculatePolygonMaps();
}

void TForm96::CalculatePolygonMaps() {
  ShowPolygonResults(CalculatePolygonState());
  // The corners are read into the shared arrays again after the calculation, so these hold the
  // typed polygon whatever the calculation left in them.
  for (int i = 1; i <= 12; ++i) {
    PolygonX[std::size_t(i - 1)] = Read(Ed_X(i));
    PolygonY[std::size_t(i - 1)] = Read(Ed_Y(i));
  }
  SetListBoxScrollWidth(true, {Lb_Koord});
}

// The three result texts are renewed on every call, but the map lines are added once per accepted
// input, because MapLinesPending is cleared at the end. A repeated call therefore does not double
// the list.
void TForm96::ShowPolygonResults(const PolygonCalculation& c) {
  Lbl_EckenSP->setText(c.meanText);
  Lbl_Flaeche->setText(c.areaText);
  Lbl_Umfang->setText(c.perimeterText);
  if (MapLinesPending) {
    for (const QString& line : c.mapLines)
      if (Lb_Koord->count() <= PolygonMapCount)
        Lb_Koord->addItem(QStringLiteral("Map ") + IntegerText(Lb_Koord->count()) + QStringLiteral(" ") + line);
  }
  MapLinesPending = 0;
}

// ---- Files ------------------------------------------------------------------------------------------

void TForm96::ffnen1Click() {
  // The file replaces the corners: typed values are saved or given up first.
  if (!MayReplaceFields()) return;
  FileDialogRequest request;
  request.title = QStringLiteral("Open file");
  request.filter = QStringLiteral("Files *.plg|*.plg");
  request.folder = DataPath(QStringLiteral("Files"));
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  QStringList lines;
  const std::optional<PolygonFileContents> contents = ReadPolygonFile(name, &lines);
  // A file that gives no contents leaves the fields, the number of points and the kept lines as
  // they were.
  if (!contents) return;
  PolygonFileLines = lines;
  const QList<MaskEdit*> fields = CoordinateFields();
  // Index 0 to 11 are the x values and 12 to 23 the y values, as CoordinateFields lists them. The
  // map rows are not part of the file and keep their values.
  for (int i = 0; i < 24; ++i) {
    SetDecimalEditMasks({fields[i]}, kPolygonFieldMask);
    fields[i]->SetText(contents->fields[std::size_t(i)]);
  }
  Sp_Punktezahl->setValue(contents->count);
  AlignMaskEditTexts(fields);
  // The opened values become the new reference, taken after the alignment so that an untouched
  // file does not lead to the question about saving.
  keptValues_ = FieldValues();
}

void TForm96::Speichern1Click() { SaveCorners(); }

// Returns true only after the file is written. A field without a number, a cancelled dialog, a
// refused overwrite and a failed write all give false, which MayReplaceFields' question receives
// as the outcome of saving.
bool TForm96::SaveCorners() {
  LeaveFocusedField();
  const QList<MaskEdit*> fields = CoordinateFields();
  AlignMaskEditTexts(fields);
  std::array<double, 24> values{};
  // The numbers are read before the dialog opens, so the user is not asked for a file name when a
  // field cannot be saved. The corners beyond the number of points are saved too.
  for (int i = 0; i < 24; ++i) {
    const std::optional<double> value = ReadFieldNumber(fields[i]);
    if (!value) return false;
    values[std::size_t(i)] = *value;
  }
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("Files *.plg|*.plg");
  request.folder = DataPath(QStringLiteral("Files"));
  request.fileName = QStringLiteral("*.plg");
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return false;
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return false;
  const QStringList lines = PolygonFileText(values, PointCount());
  if (!WritePolygonFile(name, lines)) return false;
  PolygonFileLines = lines;
  // From here on the saved values are the reference, so closing the window right after saving asks
  // nothing.
  keptValues_ = FieldValues();
  return true;
}

// ---- Examples ---------------------------------------------------------------------------------------

void TForm96::LoadExamplePreset(int preset) {
  const QList<MaskEdit*> all = AllFields();
  SetDecimalEditMasks(all, kPolygonFieldMask);
  for (MaskEdit* field : all) field->clear();
  const auto put = [](MaskEdit* field, double value) { field->SetText(ShortText(value, 15)); };
  const auto vertices = [this, &put](std::initializer_list<PolygonPoint> points) {
    int i = 1;
    for (const PolygonPoint& p : points) {
      put(Ed_X(i), p.x);
      put(Ed_Y(i), p.y);
      ++i;
    }
  };
  struct MapValues {
    int kind;
    std::initializer_list<double> values;  // Li, Li_2, Mi, Re from the first
  };
  const auto map = [this, &put](int r, const MapValues& m) {
    // The combo box sends its signal only when the index changes, so UpdateMapControls is called
    // directly to cover a row that already has this kind. The values come afterwards, because that
    // call sets the mask of Mi.
    Combo(r)->setCurrentIndex(m.kind);
    UpdateMapControls(r);
    int k = 0;
    for (double v : m.values) put(MapField(r, k++), v);
  };
  switch (preset) {
    case 1:
      vertices({{-12, 2}, {-4, 4}, {2, 10}});
      map(1, {2, {-1, 1, 1, 2}});
      Chb(1)->setChecked(true);
      // Choosing a kind ticks a row but nothing unticks it, so the rows this preset does not use
      // must be cleared explicitly.
      for (int r = 2; r <= 4; ++r) Chb(r)->setChecked(false);
      break;
    case 2:
      vertices({{-18, -6}, {-14, -8}, {-12, -12}, {-10, -8}, {-6, -6}, {-10, -4}, {-12, 0}, {-14, -4}});
      map(1, {3, {4, 4, 0.5}});
      // The angle of this map depends on the decimal separator setting: 200 with a comma and 220
      // otherwise.
      map(2, {5, {-2, -4, DecimalComma ? 200.0 : 220.0, 1.5}});
      map(3, {4, {0, 0, 90}});
      map(4, {2, {0, 0, 3, 10}});
      for (int r = 1; r <= 4; ++r) Chb(r)->setChecked(true);
      break;
    default:
      vertices({{-10, 4}, {-6, 4}, {-2, -2}, {-8, 2}, {-8, 6}});
      map(1, {3, {-2, 9, 1.5}});
      map(2, {1, {-1, -3}});
      map(3, {0, {7, 0}});
      map(4, {5, {-4, -2, 45, 0.5}});
      for (int r = 1; r <= 4; ++r) Chb(r)->setChecked(true);
      break;
  }
  // Comes last because corners and map values the preset does not set are still empty here, and
  // Btn_GraphClick gives up at the first coordinate field without a number.
  AlignMaskEditTextsOrZero(all);
}

// Runs one example from the question about typed values to the graph. The number of points must
// match the corners in the preset, 3, 8 or 5, since a larger one would take in corners the preset
// leaves unset.
void TForm96::RunExample(int points, const QList<QCheckBox*>& ticked, int preset, QObject* Sender) {
  // The example replaces the fields: typed values are saved or given up first.
  if (!MayReplaceFields()) return;
  ExampleRunning = 1;
  ShowGraphText = 1;
  Sp_Punktezahl->setValue(points);
  // Every display box is set, not just the ticked ones, so the picture does not depend on what the
  // user had chosen before.
  for (QCheckBox* box : {Chb_Hilfslinien, Chb_Beschrift, Chb_Kontur, Chb_Nummer, Chb_Werte, Chb_BezugsPkt,
                         Chb_Linieobjekt, Chb_Fuell})
    box->setChecked(ticked.contains(box));
  LoadExamplePreset(preset);
  // Must follow the preset, so that the example's own values do not count as typed ones.
  keptValues_ = FieldValues();
  Btn_GraphClick(Sender);
  FocusTopPanel();
}

void TForm96::Beispiell11Click(QObject* Sender) { RunExample(3, {Chb_Hilfslinien, Chb_Kontur}, 1, Sender); }

void TForm96::Beispiel21Click(QObject* Sender) {
  RunExample(8, {Chb_Hilfslinien, Chb_Beschrift, Chb_Kontur}, 2, Sender);
}

void TForm96::Beispiel31Click(QObject* Sender) { RunExample(5, {Chb_Hilfslinien, Chb_Kontur}, 3, Sender); }

// Same polygon and maps as example 3, but with every display box ticked. As the filling and the
// line colour by object are both on, SlotNumbers stays empty here.
void TForm96::Beispiel41Click(QObject* Sender) {
  RunExample(5,
             {Chb_Hilfslinien, Chb_Beschrift, Chb_Kontur, Chb_Nummer, Chb_Werte, Chb_BezugsPkt, Chb_Linieobjekt,
              Chb_Fuell},
             3, Sender);
}

void TForm96::Beispiel51Click(QObject* Sender) {
  RunExample(5, {Chb_Kontur, Chb_Nummer, Chb_Werte, Chb_Fuell}, 3, Sender);
}

// ---- Rows with the graph window and the report ------------------------------------------------------

namespace {

// Takes the texts as they stand in the fields, by row and then by field, including those of hidden
// fields and unticked rows.
std::array<std::array<QString, 4>, 4> PolygonMapTexts(const TForm96& form) {
  std::array<std::array<QString, 4>, 4> texts;
  for (int r = 1; r <= 4; ++r)
    for (int k = 0; k < 4; ++k) texts[std::size_t(r - 1)][std::size_t(k)] = form.MapField(r, k)->Text();
  return texts;
}

std::optional<PolygonLegendInput> LegendInput() {
  if (!Form96) return std::nullopt;
  PolygonLegendInput in;
  // Either fill box counts as filled, the same condition that selects the slot numbers in
  // Btn_GraphClick.
  in.filled = Form96->Chb_Kontur->isChecked() || Form96->Chb_Fuell->isChecked();
  in.values = Form96->Chb_Werte->isChecked();
  for (int r = 1; r <= 4; ++r) {
    in.active[std::size_t(r - 1)] = Form96->Chb(r)->isChecked();
    in.kinds[std::size_t(r - 1)] = Form96->Combo(r)->currentIndex();
  }
  in.fields = PolygonMapTexts(*Form96);
  // This count comes from the last accepted input, while the ticks and kinds above are those the
  // window shows now.
  in.mapCount = PolygonMapCount;
  return in;
}

std::optional<PolygonSheetFields> SheetFields() {
  if (!Form96) return std::nullopt;
  PolygonSheetFields s;
  for (int i = 1; i <= 12; ++i) {
    s.points[std::size_t(i - 1)] = Form96->Ed_X(i)->Text();
    // The y texts follow the twelve x texts: y1 goes to index 12 and y12 to index 23.
    s.points[std::size_t(i + 11)] = Form96->Ed_Y(i)->Text();
  }
  s.count = Form96->PointCount();
  for (int r = 1; r <= 4; ++r) {
    s.active[std::size_t(r - 1)] = Form96->Chb(r)->isChecked();
    s.comboTexts[std::size_t(r - 1)] = Form96->Combo(r)->currentText();
    s.kinds[std::size_t(r - 1)] = Form96->Combo(r)->currentIndex();
  }
  s.fields = PolygonMapTexts(*Form96);
  s.listCount = Form96->Lb_Koord->count();
  s.perimeter = Form96->Lbl_Umfang->text();
  s.area = Form96->Lbl_Flaeche->text();
  s.mean = Form96->Lbl_EckenSP->text();
  return s;
}

}  // namespace

// Makes the window known to the graph and the report. SheetFields and LegendInput are handed over
// as functions, so they read the window's state when they are called and not at registration.
void RegisterPolygonWindow() {
  RegisterGraphTopicForm(kPolygonsWindow.ClassName(), Form96);
  RegisterPolygonGraphRows(SheetFields, LegendInput);

  GraphPresetRows rows;
  rows.position = 30;
  rows.section = kPolygonSection;
  // Whatever preset number is passed, example 2 is run; without an open window nothing happens.
  rows.run = [](int, QObject* sender) {
    if (Form96) Form96->Beispiel21Click(sender);
  };
  rows.reloadCount = 6;
  // Pairs Fill1 with 19 up to Fill5 with 23, the same numbers that follow the F in the preset
  // texts below.
  for (int k = 1; k <= 5; ++k) rows.fillKeys << qMakePair(QStringLiteral("Fill%1").arg(k), 18 + k);
  rows.presets = {
      QString::fromUtf8("1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow \u00b7 ..LT... \u00b7 ax Blue"),
      QString::fromUtf8("1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5\u20136 Yellow \u00b7 ASLT... \u00b7 ax Blue \u00b7 "
                        "F19 Blue \u00b7 F20 Green \u00b7 F21 Yellow \u00b7 F22 Purple \u00b7 F23 Gray \u00b7 noval"),
      QString::fromUtf8("1\u20137 Blue \u00b7 A.LTG.. \u00b7 ax Blue \u00b7 F19 Blue \u00b7 F20 Blue \u00b7 F21 Blue \u00b7 "
                        "F22 Blue \u00b7 F23 Blue"),
      QString::fromUtf8("1 Blue, 2 Gray, 3 Fuchsia d, 4 Purple, 5 Green, 6 Yellow \u00b7 ASLT..I \u00b7 ax Black \u00b7 "
                        "F19 Yellow \u00b7 F20 Green \u00b7 F21 Green \u00b7 F22 Green \u00b7 F23 Green")};
  rows.exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21"), QStringLiteral("Beispiel31"),
                       QStringLiteral("Beispiel41"), QStringLiteral("Beispiel51")};
  rows.colours = QStringLiteral("1 Blue, 2 Black, 3 Fuchsia, 4 Green, 5 Gray, 6 Purple");
  rows.solidTo = 6;
  RegisterGraphPresetRows(kPolygonsWindow, OpenForm(Form96), rows);
}

}  // namespace kv
