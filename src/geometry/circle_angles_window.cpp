// The window "Angles and triangles in a circle" and its rows with the graph window.
#include "geometry/circle_angles_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "geometry/angle_figure.h"
#include "geometry/circle_angles.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace kv {

// A QPointer turns null by itself when the window it watches is deleted, so the test in the preset
// handler at the end never reaches a window that is gone.
QPointer<TForm71> Form71;

namespace {

// Given to the fields at the start, on leaving a filled one and before results are written, so
// that typed and calculated angles share one form.
const QString kAngleMask = QStringLiteral("999,999;1; ");
// Wide enough for "179.999"; the circle fields other than the centre angle stay below 90.
constexpr int kFieldWidth = 58;
constexpr int kNarrowFieldWidth = 48;
constexpr int kFieldHeight = 20;

// Where each triangle field sits over the picture (top left), Ed_1 first.
constexpr QPoint kTrianglePlaces[] = {
    {131, 20},  {80, 64},   {180, 64},  {86, 96},   {186, 96},  {136, 136}, {10, 196},
    {98, 196},  {10, 226},  {88, 226},  {194, 196}, {284, 196}, {212, 226}, {290, 226},
};
// The circle fields, Ed_Kreis_1 first.
constexpr QRect kCirclePlaces[] = {{77, 95, kNarrowFieldWidth, kFieldHeight},
                                   {71, 148, kFieldWidth, kFieldHeight},
                                   {86, 214, kNarrowFieldWidth, kFieldHeight},
                                   {148, 184, kNarrowFieldWidth, kFieldHeight}};
// Tab order of the triangle fields (numbers) and of the circle fields.
constexpr int kTriangleTabOrder[] = {1, 7, 2, 4, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14};
// Field 3 comes last, which is why NextAngleField wraps from Ed_Kreis(3) and not from Ed_Kreis(4)
// back to the first. A change of this order needs the same change there.
constexpr int kCircleTabOrder[] = {1, 2, 4, 3};

// The triangle between two parallels with all three sides drawn on beyond the corners.
class TrianglePicture : public QWidget {
 public:
  explicit TrianglePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image3"));
    // The size is fixed because the fields lie over the picture at pixel positions. The rightmost
    // one ends at 290 + 58 = 348 and the lowest at 226 + 20 = 246, both just inside.
    setFixedSize(350, 280);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QPointF a(80, 220), b(270, 220), c(160, 90);
    // Gives the point `length` pixels past `to` on the ray from `from`. From C (160, 90) through A
    // (80, 220) with 50 the step is about (-26, 43), so the line ends near (54, 263). The two
    // points must differ, or the division is by 0.
    const auto beyond = [](QPointF from, QPointF to, double length) {
      const QPointF d = to - from;
      return to + d * (length / std::hypot(d.x(), d.y()));
    };
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawLine(QPointF(4, a.y()), QPointF(346, a.y()));
    // The second parallel runs through C at the height 90. With the one through A and B it forms
    // the alternate angles that the third rule under the picture speaks of.
    p.drawLine(QPointF(4, c.y()), QPointF(346, c.y()));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPolygon(QPolygonF{a, b, c});
    p.drawLine(a, beyond(c, a, 50));
    p.drawLine(b, beyond(c, b, 42));
    // Both sides that meet in C are drawn on above it, which gives the angles over the upper
    // parallel their second leg.
    p.drawLine(c, beyond(a, c, 62));
    p.drawLine(c, beyond(b, c, 62));
    p.setBrush(Qt::black);
    for (const QPointF& corner : {a, b, c}) p.drawEllipse(corner, 2.5, 2.5);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(a.x() - 10, a.y() - 6), QStringLiteral("A"));
    p.drawText(QPointF(b.x() + 4, b.y() - 6), QStringLiteral("B"));
    p.drawText(QPointF(c.x() + 10, c.y() - 4), QStringLiteral("C"));
  }
};

// The triangle in a circle with its centre M, the two radii to the chord's end points, the chord drawn
// on as the line s and the tangent t at the chord's left end point.
class CirclePicture : public QWidget {
 public:
  explicit CirclePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image2"));
    // Fixed for the same reason as the triangle picture: the widest reach of a field is 148 + 48 =
    // 196 pixels.
    setFixedSize(200, 300);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // The corners are worked out by hand to lie on the circle of radius 80 round M: `left` is 62.4
    // across and 50 down, and the root of 62.4² + 50² is about 79.96. Moving M or the radius means
    // working them out again.
    const QPointF m(100, 130), left(37.6, 180), right(162.4, 180), top(100, 50);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawEllipse(m, 80, 80);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPolygon(QPolygonF{top, left, right});
    p.drawLine(m, left);
    p.drawLine(m, right);
    p.drawLine(QPointF(2, 180), QPointF(198, 180));
    // Square to the radius because 0.625 * 62.4 - 0.78 * 50 = 39 - 39 = 0. Its length is nearly 1,
    // so the factors 62 and 100 below are pixels along the tangent.
    const QPointF along(0.625, 0.78);  // the tangent at the left end point, square to the radius
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    p.drawLine(left - along * 62, left + along * 100);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (const QPointF& point : {m, left, right, top}) p.drawEllipse(point, 2.5, 2.5);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(m.x() + 6, m.y() + 2), QStringLiteral("M"));
    p.drawText(QPointF(188, 176), QStringLiteral("s"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(12, 132), QStringLiteral("t"));
  }
};

// A free function, since the base class needs the finished row before any member of the window
// exists. It starts from the common row of the figure windows and changes what differs here.
TopicWindowRow AnglesInCircleRow() {
  TopicWindowRow row = FigureWindowRow(kCircleAnglesWindow, QStringLiteral("Angles and triangles in a circle"));
  row.statusMoments = kStatusAtCreation;
  row.styleSection = kAnglesInCircleSection;
  row.helpContext = kAnglesInCircleHelp;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutNames = {QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Rb_Dreieck"), QStringLiteral("Rb_Kreis")};
  // The name must stay the object name that BuildControls gives to the line sample.
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

// Makes one field as a child of the picture, so `place` counts from the picture's top left corner
// and the picture deletes the field with itself.
MaskEdit* NewAngleField(QWidget* picture, const QString& name, QRect place, int tag) {
  auto* field = new MaskEdit(picture);
  field->setObjectName(name);
  field->setGeometry(place);
  field->setAlignment(Qt::AlignRight);
  // The fields have no frame: a pale ground sets them off from the white picture.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, QColor(255, 255, 225));
  field->setPalette(palette);
  // The tag carries the field's group from here on: 1 to 14 belong to the triangle, 15 to 18 to
  // the circle. The entering handler and CountFilledAngleFields both divide at 15.
  SetFieldTag(field, tag);
  return field;
}

}  // namespace

TForm71::TForm71(QWidget* parent) : FigureWindowFrame(AnglesInCircleRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm71::~TForm71() = default;

// The order matters: a picture must exist before the fields that lie on it, and all 18 fields
// before the tab order and the number field row, which store their pointers.
void TForm71::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);

  // The two radio buttons have different group boxes as parents, and Qt makes only buttons with
  // the same parent exclude each other. The button group links them across the boxes.
  auto* modes = new QButtonGroup(this);
  auto* triangleBox = new QGroupBox(Pan_Oben);
  triangleBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* triangleLayout = new QVBoxLayout(triangleBox);
  Rb_Dreieck = new QRadioButton(QStringLiteral("Angles at/in triangles"), triangleBox);
  Rb_Dreieck->setObjectName(QStringLiteral("Rb_Dreieck"));
  triangleLayout->addWidget(Rb_Dreieck);
  Image3 = new TrianglePicture(triangleBox);
  triangleLayout->addWidget(Image3);
  // Field n has the name Ed_n, the tag n and the array index n - 1. Ed() relies on that shift.
  for (int n = 1; n <= 14; ++n) {
    const QRect place(kTrianglePlaces[n - 1], QSize(kFieldWidth, kFieldHeight));
    triangle_[std::size_t(n - 1)] = NewAngleField(Image3, QStringLiteral("Ed_%1").arg(n), place, n);
  }
  const char* rules[] = {"- The sum of angles in a triangle is 180\u00b0", "- The sum of all interior angles is 180\u00b0",
                         "- Each pair of alternate interior angles are congruent"};
  // The texts hold the degree sign as UTF-8 bytes, so they must go through fromUtf8; a Latin-1
  // conversion would show two characters for it.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromUtf8(rules[i]), triangleBox);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    triangleLayout->addWidget(label);
  }
  triangleLayout->addStretch(1);
  // The triangle box spans both rows of the left column, while the circle box and the display box
  // share the right one.
  top->addWidget(triangleBox, 0, 0, 2, 1);

  auto* circleBox = new QGroupBox(Pan_Oben);
  circleBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* circleLayout = new QVBoxLayout(circleBox);
  Rb_Kreis = new QRadioButton(QStringLiteral("Triangles in a circle"), circleBox);
  Rb_Kreis->setObjectName(QStringLiteral("Rb_Kreis"));
  circleLayout->addWidget(Rb_Kreis);
  Image2 = new CirclePicture(circleBox);
  circleLayout->addWidget(Image2);
  // The tags go on after the triangle's: Ed_Kreis_1 gets 15 and Ed_Kreis_4 gets 18.
  for (int n = 1; n <= 4; ++n)
    circle_[std::size_t(n - 1)] =
        NewAngleField(Image2, QStringLiteral("Ed_Kreis_%1").arg(n), kCirclePlaces[n - 1], 14 + n);
  circleLayout->addStretch(1);
  top->addWidget(circleBox, 0, 1);

  modes->addButton(Rb_Dreieck);
  modes->addButton(Rb_Kreis);
  // `toggled` also fires for the button that goes off, hence the test. Unlike `clicked` it fires
  // for setChecked as well, and entering a field and the examples change the mode that way.
  connect(Rb_Dreieck, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_DreieckClick();
  });
  connect(Rb_Kreis, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_KreisClick();
  });

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox2"));
  auto* displayLayout = new QHBoxLayout(display);
  auto* label8 = new QLabel(QStringLiteral("Triangle"), display);
  label8->setObjectName(QStringLiteral("Label8"));
  displayLayout->addWidget(label8);
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(50, 16);
  displayLayout->addWidget(Image1);
  displayLayout->addStretch(1);
  Image4 = NewHelpPicture(display, QStringLiteral("Image4"));
  displayLayout->addWidget(Image4);
  top->addWidget(display, 1, 1);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Dreieck = NewButton(buttons, "Btn_Dreieck", "&Triangle");
  Btn_Kreis = NewButton(buttons, "Btn_Kreis", "&Circle");
  buttons->addStretch(1);
  // Btn_Fertig is not made here, only given its place at the right end of the row.
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  // The button passes itself as the sender, because Btn_GraphClick tells a press of the button
  // from an example by comparing this pointer.
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(Btn_Graph); });
  connect(Btn_Dreieck, &QPushButton::clicked, this, [this] { Btn_DreieckClick(); });
  connect(Btn_Kreis, &QPushButton::clicked, this, [this] { Btn_KreisClick(); });

  QList<MaskEdit*> tabOrder;
  for (int n : kTriangleTabOrder) tabOrder << Ed(n);
  for (int n : kCircleTabOrder) tabOrder << Ed_Kreis(n);
  ChainTabOrder(tabOrder);

  NumberFieldRow fields;
  fields.fields = TriangleFields() + CircleFields();
  fields.mask = kAngleMask;
  fields.maskSet = MaskMoment::Entering;
  // Entering a field chooses its mode: tag 7 checks Rb_Dreieck, tag 16 checks Rb_Kreis. The
  // toggled handlers then enable the matching command buttons.
  fields.enter = [this](MaskEdit* field) { (FieldTag(field) < 15 ? Rb_Dreieck : Rb_Kreis)->setChecked(true); };
  fields.leave = [this](MaskEdit* field) { LeaveAngleField(field); };
  fields.next = [this](MaskEdit* field) { return NextAngleField(field); };
  AddNumberFields(std::move(fields));
}

// The graphical example uses the form of row whose handler receives the sender, since it passes it
// on to SetExampleColours and Btn_GraphClick. Its name appears again in the preset rows at the end
// and must be the same there.
void TForm71::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    AddItemRows<TForm71>(examples, {
        {"Beispiell11", "Example &Triangle numerically", &TForm71::Beispiell11Click},
        {"BeispielDreieckgraphisch1", "Example &Triangle graphically", nullptr,
         &TForm71::BeispielDreieckgraphisch1Click},
        {},
        {"Beispiel21", "Example &Circle", &TForm71::Beispiel21Click},
    });
  });
}

void TForm71::StartState() {
  triangleSolved_ = false;
  const QList<MaskEdit*> all = TriangleFields() + CircleFields();
  // Mask first, alignment second, as everywhere in this class: the alignment works on the text as
  // the mask leaves it.
  SetDecimalEditMasks(all, kAngleMask);
  AlignMaskEditTextsBlankZero(all);
  Btn_Dreieck->setEnabled(false);
  Btn_Graph->setEnabled(false);
  // Btn_KreisClick does not ask for a mode, so it may be pressed before one is chosen. The
  // triangle commands wait until Rb_Dreieck is checked.
  Btn_Kreis->setEnabled(true);
  // The window opens without a mode: the first field must not take the focus and choose one.
  Pan_Oben->setFocus(Qt::OtherFocusReason);
}

int TForm71::CountFilledAngleFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) < 15; });
}

// ---- Modes and fields ---------------------------------------------------------------------------------

void TForm71::Rb_DreieckClick() {
  // Only the triangle goes to the graph window, so Btn_Graph is switched together with Btn_Dreieck
  // here and in Rb_KreisClick.
  Btn_Kreis->setEnabled(false);
  Btn_Dreieck->setEnabled(true);
  Btn_Graph->setEnabled(true);
}

void TForm71::Rb_KreisClick() {
  Btn_Dreieck->setEnabled(false);
  Btn_Graph->setEnabled(false);
  Btn_Kreis->setEnabled(true);
}

// A field without a number is emptied and gets no mask again; a filled one gets the mask and is
// then aligned.
void TForm71::LeaveAngleField(MaskEdit* field) {
  if (!NumberFieldFilled(field)) {
    ClearMaskedFields({field});
    return;
  }
  SetDecimalEditMasks({field}, kAngleMask);
  AlignMaskEditTextsBlankZero({field});
}

// Closes the tab chain into a ring within the chosen mode, so the focus does not run from the
// triangle into the circle and change the mode on entering. For the other fields nullptr names no
// special successor.
QWidget* TForm71::NextAngleField(MaskEdit* field) const {
  if (field == Ed(14) && Rb_Dreieck->isChecked()) return Ed(1);
  if (field == Ed_Kreis(3) && Rb_Kreis->isChecked()) return Ed_Kreis(1);
  return nullptr;
}

// ---- Commands -----------------------------------------------------------------------------------------

void TForm71::Btn_LoeschenClick() {
  QList<MaskEdit*> fields;
  if (Rb_Dreieck->isChecked()) fields = TriangleFields();
  if (Rb_Kreis->isChecked()) fields = CircleFields();
  // Without a chosen mode nothing is deleted. With one, the fields of the other mode keep their
  // values, which is why the examples visit both modes in turn.
  if (fields.isEmpty()) return;
  ClearNamedControls(this, QList<QWidget*>(fields.begin(), fields.end()));
  AlignMaskEditTextsBlankZero(fields);
}

void TForm71::Btn_DreieckClick() { RunTriangleCalculation(false); }

// Checks the fields, copies their texts, has SolveAngleTriangle work on the copies and writes the
// results back. The outcome is left in triangleSolved_, which Btn_GraphClick reads afterwards.
void TForm71::RunTriangleCalculation(bool fromGraphButton) {
  LeaveFocusedField();
  // Starts as true and is taken back by each refusal below, so a new early return for a failure
  // has to clear it too.
  triangleSolved_ = true;
  if (!Rb_Dreieck->isChecked()) {
    if (!fromGraphButton && RefuseByCount(CountFilledAngleFields(), CountLimit::AtMost, 2)) triangleSolved_ = false;
    return;
  }
  // The whole set is checked before anything is written, so a refused number leaves no half-filled
  // triangle behind.
  for (int n = 1; n <= kTriangleAngleFields; ++n) {
    if (RefuseTypedNumber(Ed(n))) {
      triangleSolved_ = false;
      return;
    }
  }
  std::array<QString, kTriangleAngleFields> texts;
  // The copies are needed twice: as input of the solver and, at the end, to restore the two typed
  // fields.
  for (int n = 1; n <= kTriangleAngleFields; ++n) texts[std::size_t(n - 1)] = Ed(n)->Text();
  const TriangleAngleResult result = SolveAngleTriangle(texts, fromGraphButton);
  // A refusal shows its message and leaves the fields untouched.
  if (result.outcome == AngleOutcome::Refused) {
    triangleSolved_ = false;
    ShowCatalogMessage(result.message, result.messageArgs, MsgInformation);
    return;
  }
  const QList<MaskEdit*> triangle = TriangleFields();
  SetDecimalEditMasks(triangle, kAngleMask);
  for (int n = 1; n <= kTriangleAngleFields; ++n) Ed(n)->SetText(result.texts[std::size_t(n - 1)]);
  AlignMaskEditTextsBlankZero(triangle + CircleFields());
  // Unlike a refusal, an impossible triangle still has its texts written; clearing the flag merely
  // keeps the graph window from opening.
  if (result.outcome == AngleOutcome::Impossible) triangleSolved_ = false;
  // The typed values stay exactly as typed.
  const auto [first, second] = TriangleFieldPairs()[std::size_t(result.pair - 1)];
  // result.pair counts from 1 and must do so for any outcome that gets here, as 0 would index far
  // outside. With the pair 4 and 5 the texts[3] and texts[4] go back, after the loop above has
  // overwritten them.
  for (int n : {first, second}) {
    SetDecimalEditMasks({Ed(n)}, kAngleMask);
    Ed(n)->SetText(texts[std::size_t(n - 1)]);
  }
}

void TForm71::Btn_KreisClick() {
  LeaveFocusedField();
  for (int n = 1; n <= kCircleAngleFields; ++n)
    if (RefuseTypedNumber(Ed_Kreis(n))) return;
  std::array<QString, kCircleAngleFields> texts;
  for (int n = 1; n <= kCircleAngleFields; ++n) texts[std::size_t(n - 1)] = Ed_Kreis(n)->Text();
  const CircleAngleResult result = SolveCircleAngles(texts);
  // Without a solution the fields stay as typed.
  if (!result.solved) {
    ShowCatalogMessage(101, {}, MsgInformation);
    return;
  }
  const QList<MaskEdit*> circle = CircleFields();
  SetDecimalEditMasks(circle, kAngleMask);
  // All four fields take the solver's texts, the typed ones included; there is no restoring step
  // as in the triangle.
  for (int n = 1; n <= kCircleAngleFields; ++n) Ed_Kreis(n)->SetText(result.texts[std::size_t(n - 1)]);
  AlignMaskEditTextsBlankZero(circle);
}

void TForm71::Btn_GraphClick(QObject* Sender) {
  if (!Rb_Dreieck->isChecked()) return;
  RunTriangleCalculation(Sender == Btn_Graph);
  // Stops here after a refusal or an impossible triangle, before any of the shared graph settings
  // is touched.
  if (!triangleSolved_) return;
  // These variables hand the drawing over to the graph window, so they must be set before it
  // opens.
  AnglesInCircleGraph = 1;
  EqualScaling = 1;
  FunctionTermsHandedOver = 0;
  SlotNumbers = {QStringLiteral("0")};
  // Takes the handover back so that a later graph does not draw this triangle again. The function
  // captures nothing and therefore does not depend on this window still existing.
  ShowGraphWindowModally([] {
    SlotNumbers.clear();
    AnglesInCircleGraph = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm71::Beispiell11Click() {
  // Btn_LoeschenClick empties the checked mode only, so the circle is visited first and the
  // triangle last. That order also leaves Rb_Dreieck checked, which the calculation needs.
  Rb_Kreis->setChecked(true);
  Btn_LoeschenClick();
  Rb_Dreieck->setChecked(true);
  Btn_LoeschenClick();
  Ed(1)->SetText(QStringLiteral("5"));
  Ed(2)->SetText(QStringLiteral("20"));
  Btn_DreieckClick();
  // The calculation puts the typed texts back as they were, here "5" and "20", so these two still
  // need aligning.
  AlignMaskEditTextsBlankZero({Ed(1), Ed(2)});
  FocusTopPanel();
}

void TForm71::BeispielDreieckgraphisch1Click(QObject* Sender) {
  // Stays set until Btn_GraphClick returns. Its early returns end up here as well, so the flag and
  // the styles are restored on those paths too.
  ExampleRunning = 1;
  SetExampleColours(Sender);
  Rb_Kreis->setChecked(true);
  Btn_LoeschenClick();
  Rb_Dreieck->setChecked(true);
  Btn_LoeschenClick();
  Ed(4)->SetText(QStringLiteral("60"));
  Ed(5)->SetText(QStringLiteral("30"));
  // The sender is not Btn_Graph here, so the triangle is calculated as if Btn_Dreieck had been
  // pressed.
  Btn_GraphClick(Sender);
  AlignMaskEditTextsBlankZero({Ed(4), Ed(5)});
  FocusTopPanel();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm71::Beispiel21Click() {
  // The reverse order of the triangle examples, so that the circle mode is the one left on.
  Rb_Dreieck->setChecked(true);
  Btn_LoeschenClick();
  Rb_Kreis->setChecked(true);
  Btn_LoeschenClick();
  // Built with the current separator, because the field text is read back as a typed number.
  Ed_Kreis(3)->SetText(QStringLiteral("2") + DecimalSeparator() + QStringLiteral("5"));
  Ed_Kreis(2)->SetText(QStringLiteral("5"));
  Btn_KreisClick();
  AlignMaskEditTextsBlankZero({Ed_Kreis(1), Ed_Kreis(3)});
  FocusTopPanel();
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterAnglesInCircleWindow() {
  RegisterGraphTopicForm(kCircleAnglesWindow.ClassName(), Form71);
  RegisterAngleFigureSection();

  GraphPresetRows rows;
  rows.position = 28;
  rows.section = kAnglesInCircleSection;
  // The graph window can ask for the example while this window does not exist; then nothing
  // happens.
  rows.run = [](int, QObject* sender) {
    if (Form71) Form71->BeispielDreieckgraphisch1Click(sender);
  };
  rows.reloadCount = 1;
  rows.presets = {
      QString::fromUtf8("1 Red · ..LT... · ax Blue"), QString::fromUtf8("1 Green · ASLT... · ax Blue · noval"),
      QString::fromUtf8("1 Blue · A.LTG.. · ax Blue · eq"), QString::fromUtf8("1 Blue · ASLT..I · ax Black")};
  // Must match the item name in BuildMenus.
  rows.exampleItems = {QStringLiteral("BeispielDreieckgraphisch1")};
  rows.colours = QStringLiteral("1 Blue");
  rows.solidTo = 1;
  RegisterGraphPresetRows(kCircleAnglesWindow, OpenForm(Form71), rows);
}

}  // namespace kv
