// The window "Cone - Sphere - Torus - Cylinder".
#include "space/solids/curved_solids_window.h"

#include <QAction>
#include <QCheckBox>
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
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"
#include "space/section_display.h"
#include "space/solids/volume_problems.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, which is why the listing callbacks
// at the end can test it before each use instead of holding a plain pointer.
QPointer<TForm72> Form72;

namespace {

// The number fields of both pages share this mask: six digit places, a comma and three more. The
// calculation examples set it again by hand before they write their texts, so a change here
// reaches typed and prepared input alike.
const QString kFieldMask = QStringLiteral("999999,999;1; ");

// The print mode given here is the key under which RegisterSolidsListing files the window's
// listing, so the two places must keep using the same constant.
TopicWindowRow SolidsWindowRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCurvedSolidsWindow, QStringLiteral("Cone - Sphere - Torus - Cylinder"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kSolidsWindowHelp;
  row.printMode = kSolidsPrintMode;
  row.layoutShift = 20;
  return row;
}

// Indexed by the number of the radio button, which is cast straight to CurvedSolid elsewhere.
// Order and length therefore have to follow the enum; swapping two names would label one solid's
// button with another solid's calculation.
const char* const kSolidNames[kCurvedSolidCount] = {
    "Sphere", "Spherical segment", "Spherical sector", "Sphere cap",   "Cylinder",
    "Hollow cylinder", "Cone", "Frustum of cone", "Torus", "Elliptical cylinder"};

// What a solid shows: its input captions and its result rows.
struct SolidRows {
  // Captions of Ed_1 … Ed_4 in the order in which SolidMeasures receives the inputs. Entries that
  // a row leaves out become null, and a null caption makes Rg_KoerperClick hide the label together
  // with its field.
  std::array<const char*, 4> inputs;
  // Whether the row with the lateral surface belongs to this solid.
  bool lateral = false;
  const char* circleOrSide = nullptr;  // the caption of Lbl_Kreis_Seite
  // Whether the separate ρ label stands beside the circle caption; the spherical segment is the
  // one row that sets it.
  bool rho = false;
  // Caption of the angle row, or null where the solid has no such angle.
  const char* inclination = nullptr;
  std::array<const char*, 4> right;    // the captions of Lbl_Links1 … Lbl_Links4
  int emptyRight = 0;                  // bits 0 … 3: Lbl_Rechts1 … 4 stay visible, empty, on selection
};

// One row for each CurvedSolid, in enum order. As an example of the last number, the sphere slice
// has 7, binary 0111, so its first three right-hand results are visible but empty after selection,
// while the spherical segment has 2, binary 0010, which leaves just the second one visible.
const SolidRows kSolidRows[kCurvedSolidCount] = {
    {{"Radius r:"}, false, nullptr, false, nullptr, {"Perimeter sphere p:"}, 0},
    {{"Radius r:", "Height h:"}, true, "Segment radius ra", true, nullptr,
     {"Perimeter sphere p:", "Plane of section As:"}, 2},
    {{"Radius r:", "Height h:"}, false, nullptr, false, nullptr, {"Perimeter sphere p:"}, 1},
    {{"Radius r:", "Height h:", "Radius r1:", "Radius r2:"}, true, nullptr, false, nullptr,
     {"Perimeter sphere p:", "Upper plane of sect. A1:", "Lower plane of sect. A2:"}, 7},
    {{"Radius r:", "Height h:"}, true, nullptr, false, nullptr, {"Perimeter cylinder p:", "Base area cylinder Ag:"}, 3},
    {{"Radius r1:", "Radius r2:", "Height h:"}, true, nullptr, false, nullptr,
     {"Outer perimeter po:", "Inner perimeter pi:"}, 3},
    {{"Radius r:", "Height h:"}, true, "Slant height s:", false, "Angle of inclination:",
     {"Perimeter base circle pb:", "Base area Ak:"}, 3},
    {{"Radius r1:", "Height h:", "Radius r2:"}, true, "Slant height s:", false, "Angle of inclination:",
     {"Perimeter upper circle pu:", "Perimeter lower circle pl:", "Surface upper circle Ao:",
      "Surface lower circle Au:"}, 15},
    {{"Radius r1:", "Radius r2:"}, false, nullptr, false, nullptr, {"Outer perimeter po:", "Inner perimeter pi:"}, 3},
    {{"Radius r:", "Height h1:", "Height h2:"}, true, nullptr, false, nullptr,
     {"Perimeter cylinder p:", "Base area cylinder A:"}, 3},
};

// The captions that StartState writes before any volume solid has been clicked. They repeat the
// first row of kVolumeCaptions word for word, so a changed caption must be changed in both tables,
// or it would differ between the first showing and a later return to the prism.
const char* const kPrismCaptions[7] = {"Side a:",   "Altitude h:",  "Inradius r:",     "Circumradius R:",
                                       "Volume V:", "Base area G:", "Surface area O:"};

// The input captions of the solids of "Volumes" (the sphere uses rows 1 to 4).
const char* const kVolumeCaptions[5][7] = {
    {"Side a:", "Altitude h:", "Inradius r:", "Circumradius R:", "Volume V:", "Base area G:", "Surface area O:"},
    {"Radius r:", "Height h:", "Perimeter p:", "Volume V:", "Lateral surface M:", "Base area G:", "Surface area O:"},
    {"Edge a:", "Lateral edge s:", "Altitude h1:", "Apothem h2:", "Volume V:", "Surface area O:", "Face A:"},
    {"Radius r:", "Height h:", "Slant height s:", "Volume V:", "Lateral surface M:", "Surface area O:",
     "Base area A:"},
    {"Radius r:", "Perimeter p:", "Surface area A:", "Volume V:", nullptr, nullptr, nullptr},
};

// The picture of each solid of "Volumes" among Image11 … Image15: prism, sphere, cylinder, cone, pyramid.
constexpr int kVolumeImage[5] = {0, 2, 4, 3, 1};

// The small drawing of a solid beside its inputs.
QPixmap SolidPicture(int item) {
  // The coordinates below are fixed pixels on this canvas of 120 by 110, centred on x = 60. A
  // different size would need new numbers throughout, as nothing is scaled.
  QPixmap picture(120, 110);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 1.5));
  // A circle with its centre at (60, 45) and radius 35; the cap and sector drawings are cut from
  // the same circle.
  const QRectF ball(25, 10, 70, 70);
  // Draws a horizontal circle as seen from slightly above: an ellipse centred on the axis x = 60
  // at height cy, given by half its width and half its height.
  auto rim = [&](double cy, double halfWidth, double halfHeight) {
    p.drawEllipse(QPointF(60, cy), halfWidth, halfHeight);
  };
  switch (item) {
    case 0: p.drawEllipse(ball); rim(45, 35, 9); break;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // arc runs from 30° to 150°. Its ends lie at y = 45 - 35·sin 30° = 27.5 and 35·cos 30° = 30.3
    // from the axis, exactly where the rim is drawn.
    case 1: p.drawArc(ball, 30 * 16, 120 * 16); rim(27.5, 30.3, 6); break;
    case 2:
      p.drawArc(ball, 30 * 16, 120 * 16);
      rim(27.5, 30.3, 6);
      // The two slanted sides run from the ends of the rim, 60 - 30.3 = 29.7 and 60 + 30.3 = 90.3,
      // to the centre of the ball.
      p.drawLine(QPointF(29.7, 27.5), QPointF(60, 45));
      p.drawLine(QPointF(90.3, 27.5), QPointF(60, 45));
      break;
    case 3:
      p.drawArc(ball, 20 * 16, 140 * 16);
      p.drawArc(ball, 200 * 16, 140 * 16);
      rim(33, 33, 6);
      rim(57, 33, 6);
      break;
    case 4:
    case 9: {
      rim(85, 30, 8);
      const double top = item == 4 ? 20 : 30;
      // The plain cylinder has both sides up to y = 20 and a rim there. For item 9 the left side
      // reaches y = 15 and the right one stops at y = 45, and a slanted line joins the two ends as
      // the oblique cut.
      p.drawLine(QPointF(30, item == 4 ? top : 15), QPointF(30, 85));
      p.drawLine(QPointF(90, item == 4 ? top : 45), QPointF(90, 85));
      if (item == 4)
        rim(top, 30, 8);
      else
        p.drawLine(QPointF(30, 15), QPointF(90, 45));
      break;
    }
    case 5:
      rim(20, 35, 9); rim(20, 15, 4); rim(85, 35, 9);
      p.drawLine(QPointF(25, 20), QPointF(25, 85));
      p.drawLine(QPointF(95, 20), QPointF(95, 85));
      break;
    case 6:
      rim(85, 32, 8);
      p.drawLine(QPointF(28, 85), QPointF(60, 12));
      p.drawLine(QPointF(92, 85), QPointF(60, 12));
      break;
    case 7:
      // The sides below touch these two rims at their widest points: 60 ± 34 gives 26 and 94 at
      // the base, 60 ± 16 gives 44 and 76 at the top. Radii and line ends have to be changed
      // together.
      rim(85, 34, 8); rim(30, 16, 4);
      p.drawLine(QPointF(26, 85), QPointF(44, 30));
      p.drawLine(QPointF(94, 85), QPointF(76, 30));
      break;
    case 8:
      rim(50, 48, 26);
      // The hole is made of two arcs from different ellipses: the lower part of the first, from
      // 200° to 340°, and the upper part of the second, from 20° to 160°.
      p.drawArc(QRectF(42, 44, 36, 14), 200 * 16, 140 * 16);
      p.drawArc(QRectF(46, 42, 28, 12), 20 * 16, 140 * 16);
      break;
  }
  return picture;
}

// The frustum standing on its smaller circle (r2 > r1).
QPixmap FrustumPictureUpsideDown() { return QPixmap::fromImage(SolidPicture(7).toImage().mirrored(false, true)); }

// Draws a prism with five corners whatever the spin box for the vertices says; the picture is made
// once, when the page is built.
QPixmap PrismPicture() {
  QPixmap picture(120, 110);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 1.5));
  QPolygonF base, top;
  for (int i = 0; i < 5; ++i) {
    // The turn of 0.3 radians keeps the upright edges apart. Without it corners 1 and 4 would
    // stand at 72° and 288°, whose cosines are equal, so their edges would fall on the same
    // vertical line, and so would those of corners 2 and 3.
    const double a = 2 * 3.14159265358979 * i / 5 + 0.3;
    base << QPointF(60 + 38 * std::cos(a), 85 + 10 * std::sin(a));
    top << QPointF(60 + 38 * std::cos(a), 22 + 10 * std::sin(a));
  }
  p.drawPolygon(base);
  p.drawPolygon(top);
  for (int i = 0; i < 5; ++i) p.drawLine(base[i], top[i]);
  return picture;
}

// Draws a four-sided base in slanted view and joins its corners to the apex. The corners must stay
// in order around the base, because the polygon connects them in sequence and closes itself.
QPixmap PyramidPicture() {
  QPixmap picture(120, 110);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 1.5));
  const QPointF apex(60, 12);
  const QPointF base[4] = {{22, 82}, {78, 94}, {98, 76}, {42, 66}};
  p.drawPolygon(base, 4);
  for (const QPointF& corner : base) p.drawLine(corner, apex);
  return picture;
}

// The object name is set along with the text so that a label can be found by name; labels whose
// caption depends on the chosen solid are created without text and filled on selection.
QLabel* SolidLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// Makes a field without a mask. The mask arrives when the field is entered, through the
// NumberFieldRow in BuildControls, or earlier from an example that fills the field itself.
MaskEdit* SolidNumberField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setMinimumWidth(100);
  field->setAlignment(Qt::AlignRight);
  return field;
}

}  // namespace

// Builds the widgets but chooses no curved solid; captions and visible rows come from StartState.
// The controls are created before the menus, whose actions work on them when triggered.
TForm72::TForm72(QWidget* parent) : TopicWindowFrame(SolidsWindowRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  // Taken last, when both pages exist and the size hint covers them. The window is at least 769 by
  // 516 and cannot be resized by the user.
  setFixedSize(sizeHint().expandedTo(QSize(769, 516)));
}

TForm72::~TForm72() = default;

// The two pages are built first because the wiring at the end collects their number fields, Ed
// from the first and Ed_Extra from the second, into one row with common rules.
void TForm72::BuildControls() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = BuildSolidsPage();
  TabSheet2 = BuildVolumesPage();
  PageControl1->addTab(TabSheet1, QStringLiteral("Curve faced solids"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Calculations with volumes"));
  Root()->addWidget(PageControl1, 1);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  Image16 = NewHelpPicture(Pan_Unten, QStringLiteral("Image16"));
  buttons->addWidget(Image16);
  buttons->addStretch(1);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Berechnen->setDefault(true);
  // Btn_Fertig is not created here; it exists already and is moved into the bottom panel, to the
  // right of the other buttons.
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });

  // The order of this list is the tab order: the four fields of the first page, then the seven of
  // the second. Fields hidden for the current solid stay in the chain, and Qt passes over hidden
  // widgets when tabbing.
  QList<MaskEdit*> fields(Ed.begin(), Ed.end());
  fields << QList<MaskEdit*>(Ed_Extra.begin(), Ed_Extra.end());
  QWidget* previous = nullptr;
  for (MaskEdit* field : fields) {
    if (previous) setTabOrder(previous, field);
    previous = field;
  }
  NumberFieldRow row;
  row.fields = fields;
  row.mask = kFieldMask;
  row.maskSet = MaskMoment::Entering;
  row.click = [](MaskEdit* field) { SelectAllNumberEdit(field); };
  // A typed 0 survives leaving the field only where TakesZero allows it and a digit is really
  // there; an untouched field goes blank in either case. So 0 in Ed_3 of the sphere slice stays a
  // radius of 0, whereas 0 in its Ed_1 becomes an empty field, which the calculation reports as
  // missing.
  row.leave = [this](MaskEdit* field) {
    const QString text = field->Text();
    if (TakesZero(field) && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
      AlignMaskEditTextsOrZero({field});
    else
      AlignMaskEditTextsBlankZero({field});
  };
  row.next = [this](MaskEdit* field) { return NextField(field); };
  // The row is moved away here, so later code must not use it. Its handlers capture the window,
  // and they read the chosen solid anew at each call instead of remembering it.
  AddNumberFields(std::move(row));
}

// Creates the widgets for the union of what the ten solids need. Nothing is created or destroyed
// when the solid changes; Rg_KoerperClick merely shows, hides and captions what is built here.
QWidget* TForm72::BuildSolidsPage() {
  auto* page = new QWidget(PageControl1);
  page->setObjectName(QStringLiteral("TabSheet1"));
  auto* pageLayout = new QVBoxLayout(page);
  Pan_Oben = new QFrame(page);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // Lets a click on empty panel space take the focus away from a number field. NumericExampleTexts
  // also parks the focus here, so that no field is being edited after an example.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  pageLayout->addWidget(Pan_Oben);
  auto* grid = new QGridLayout(Pan_Oben);
  grid->setContentsMargins(0, 0, 0, 0);

  StaticText1 = SolidLabel(Pan_Oben, QStringLiteral("StaticText1"), QStringLiteral("Curve faced solids"));
  QFont big = StaticText1->font();
  big.setBold(true);
  big.setPixelSize(16);
  StaticText1->setFont(big);
  grid->addWidget(StaticText1, 0, 0, 1, 3);

  Rg_Koerper = new QGroupBox(QStringLiteral("Solids"), Pan_Oben);
  Rg_Koerper->setObjectName(QStringLiteral("Rg_Koerper"));
  auto* items = new QGridLayout(Rg_Koerper);
  for (int i = 0; i < kCurvedSolidCount; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(kSolidNames[i]), Rg_Koerper);
    item->setObjectName(QStringLiteral("Rg_Koerper%1").arg(i));
    // Four buttons to a row: item 5 lands in row 1, column 1.
    items->addWidget(item, i / 4, i % 4, Qt::AlignLeft);
    Rg_KoerperItems[std::size_t(i)] = item;
    // A change of choice toggles two buttons, the old one off and the new one on. The test lets
    // the handler run once, after the new button is checked, when KoerperIndex already gives the
    // new solid.
    connect(item, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Rg_KoerperClick();
    });
  }
  grid->addWidget(Rg_Koerper, 1, 0, 1, 3);

  auto* inputs = new QGroupBox(QStringLiteral("Inputs"), Pan_Oben);
  inputs->setObjectName(QStringLiteral("GroupBox1"));
  auto* inputGrid = new QGridLayout(inputs);
  // The object names count from 1 and the arrays from 0, so Ed_1 is Ed[0]. The captions stay empty
  // until a solid is selected.
  for (int i = 0; i < 4; ++i) {
    Lbl[std::size_t(i)] = SolidLabel(inputs, QStringLiteral("Lbl_%1").arg(i + 1));
    Ed[std::size_t(i)] = SolidNumberField(inputs, QStringLiteral("Ed_%1").arg(i + 1));
    inputGrid->addWidget(Lbl[std::size_t(i)], i, 0);
    inputGrid->addWidget(Ed[std::size_t(i)], i, 1);
  }
  inputGrid->setRowStretch(4, 1);
  grid->addWidget(inputs, 2, 0);

  auto* images = new QGroupBox(QStringLiteral("Image"), Pan_Oben);
  images->setObjectName(QStringLiteral("GroupBox3"));
  auto* imageLayout = new QGridLayout(images);
  for (int i = 0; i < kCurvedSolidCount; ++i) {
    QLabel* image = SolidLabel(images, QStringLiteral("Image%1").arg(i + 1));
    image->setPixmap(SolidPicture(i));
    // The ten pictures share one grid cell; Rg_KoerperClick keeps a single one visible, so they
    // never compete for space.
    imageLayout->addWidget(image, 0, 0);
    Images[std::size_t(i)] = image;
  }
  grid->addWidget(images, 2, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayLayout = new QVBoxLayout(display);
  // This is the one fill switch for both pages. Btn_GraphClick reads it for a volume solid too,
  // and the prism and pyramid examples set it although it stands on the other page.
  Chb_Fuellen = new QCheckBox(QStringLiteral("Fill volume"), display);
  Chb_Fuellen->setObjectName(QStringLiteral("Chb_Fuellen"));
  Chb_Fuellen->setChecked(true);
  displayLayout->addWidget(Chb_Fuellen);
  displayLayout->addStretch(1);
  grid->addWidget(display, 2, 2);

  auto* results = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  results->setObjectName(QStringLiteral("GroupBox2"));
  auto* resultGrid = new QGridLayout(results);
  Lbl_Volumen = SolidLabel(results, QStringLiteral("Lbl_Volumen"), QStringLiteral("Volume V:"));
  Lbl_Oberfl = SolidLabel(results, QStringLiteral("Lbl_Oberfl"), QStringLiteral("Surface area Ao:"));
  Lbl_Mantel = SolidLabel(results, QStringLiteral("Lbl_Mantel"), QStringLiteral("Lateral surface Am:"));
  Lbl_Kreis_Seite = SolidLabel(results, QStringLiteral("Lbl_Kreis_Seite"));
  Lbl_Neigung = SolidLabel(results, QStringLiteral("Lbl_Neigung"));
  Lbl_Rho = SolidLabel(results, QStringLiteral("Lbl_Rho"), QStringLiteral("ρ:"));
  Lbl_Rho->hide();
  // The ρ label sits in a small row of its own directly behind the circle caption, so that hiding
  // it leaves the columns of the result grid unmoved.
  auto* circleRow = new QHBoxLayout;
  circleRow->setSpacing(4);
  circleRow->addWidget(Lbl_Kreis_Seite);
  circleRow->addWidget(Lbl_Rho);
  circleRow->addStretch(1);
  // The names follow the order of SolidResult, because Results is indexed with those constants
  // everywhere. A new measure needs its constant and its name at the same position.
  const char* const resultNames[kSolidResultCount] = {
      "Lbl_Vol_Result", "Lbl_Ober_Result", "Lbl_Mantel_Result", "Lbl_Kreis_Seite_Result", "Lbl_Neigung_Result",
      "Lbl_Rechts1",    "Lbl_Rechts2",     "Lbl_Rechts3",       "Lbl_Rechts4"};
  for (int i = 0; i < kSolidResultCount; ++i) {
    QLabel* value = SolidLabel(results, QString::fromLatin1(resultNames[i]));
    value->setMinimumWidth(110);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Results[std::size_t(i)] = value;
  }
  resultGrid->addWidget(Lbl_Volumen, 0, 0);
  resultGrid->addWidget(Lbl_Oberfl, 1, 0);
  resultGrid->addWidget(Lbl_Mantel, 2, 0);
  resultGrid->addLayout(circleRow, 3, 0);
  resultGrid->addWidget(Lbl_Neigung, 4, 0);
  // The first five constants, kVolume to kInclination, are 0 to 4 and serve directly as grid rows
  // beside their captions. The remaining four start again at row 0 in the last column, next to
  // Lbl_Links.
  for (int i = 0; i < 5; ++i) resultGrid->addWidget(Results[std::size_t(i)], i, 1);
  for (int i = 0; i < 4; ++i) {
    Lbl_Links[std::size_t(i)] = SolidLabel(results, QStringLiteral("Lbl_Links%1").arg(i + 1));
    resultGrid->addWidget(Lbl_Links[std::size_t(i)], i, 2);
    resultGrid->addWidget(Results[std::size_t(kRight1 + i)], i, 3);
  }
  resultGrid->setColumnStretch(1, 1);
  resultGrid->setColumnStretch(3, 1);
  grid->addWidget(results, 3, 0, 1, 3);
  return page;
}

// Builds the second page. Its seven input rows and seven result rows run in parallel, row k of the
// inputs and row k of the results standing for the same quantity.
QWidget* TForm72::BuildVolumesPage() {
  auto* page = new QWidget(PageControl1);
  page->setObjectName(QStringLiteral("TabSheet2"));
  auto* grid = new QGridLayout(page);
  StaticText2 = SolidLabel(page, QStringLiteral("StaticText2"), QStringLiteral("Calculations with volumes"));
  QFont big = StaticText2->font();
  big.setBold(true);
  big.setPixelSize(16);
  StaticText2->setFont(big);
  grid->addWidget(StaticText2, 0, 0, 1, 3);

  Rg_Extra = new QGroupBox(QStringLiteral("Volumes"), page);
  Rg_Extra->setObjectName(QStringLiteral("Rg_Extra"));
  auto* items = new QGridLayout(Rg_Extra);
  const char* const names[5] = {"Regular prism", "Cylinder", "Regular pyramid", "Vertical cone", "Sphere"};
  for (int i = 0; i < 5; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(names[i]), Rg_Extra);
    item->setObjectName(QStringLiteral("Rg_Extra%1").arg(i));
    items->addWidget(item, i / 3, i % 3, Qt::AlignLeft);
    Rg_ExtraItems[std::size_t(i)] = item;
  }
  // Checked before the buttons are connected further down. Were the signal already wired,
  // Rg_ExtraClick would run now and reach for fields, labels and pictures that have not been
  // created yet.
  Rg_ExtraItems[0]->setChecked(true);
  grid->addWidget(Rg_Extra, 1, 0, 1, 2);

  auto* corners = new QHBoxLayout;
  Lbl_Eckenzahl = SolidLabel(page, QStringLiteral("Lbl_Eckenzahl"), QStringLiteral("Count of vertices:"));
  Sp_Ecken = new QSpinBox(page);
  Sp_Ecken->setObjectName(QStringLiteral("Sp_Ecken"));
  // A polygon needs at least three vertices, so the spin box cannot hand a smaller number to the
  // calculation.
  Sp_Ecken->setRange(3, 100);
  Sp_Ecken->setValue(5);
  Sp_Ecken->setSingleStep(1);
  corners->addWidget(Lbl_Eckenzahl);
  corners->addWidget(Sp_Ecken);
  corners->addStretch(1);
  grid->addLayout(corners, 1, 2);

  auto* inputs = new QGroupBox(QStringLiteral("Inputs"), page);
  inputs->setObjectName(QStringLiteral("GroupBox5"));
  auto* inputGrid = new QGridLayout(inputs);
  auto* results = new QGroupBox(QStringLiteral("Results"), page);
  results->setObjectName(QStringLiteral("GroupBox6"));
  auto* resultGrid = new QGridLayout(results);
  for (int i = 0; i < 7; ++i) {
    const auto k = std::size_t(i);
    Lbl_Eingabe[k] = SolidLabel(inputs, QStringLiteral("Lbl_Eingabe%1").arg(i + 1));
    Ed_Extra[k] = SolidNumberField(inputs, QStringLiteral("Ed_Extra%1").arg(i + 1));
    inputGrid->addWidget(Lbl_Eingabe[k], i, 0);
    inputGrid->addWidget(Ed_Extra[k], i, 1);
    Lbl_Extra[k] = SolidLabel(results, QStringLiteral("Lbl_Extra%1").arg(i + 1));
    Lbl_Erg[k] = SolidLabel(results, QStringLiteral("Lbl_Erg%1").arg(i + 1));
    Lbl_Erg[k]->setMinimumWidth(110);
    resultGrid->addWidget(Lbl_Extra[k], i, 0);
    resultGrid->addWidget(Lbl_Erg[k], i, 1);
  }
  // Lies below the seven result rows, 0 to 6, and across both columns, because it holds a whole
  // sentence. It stays hidden unless the given values fit two different solids.
  Lbl_Second = SolidLabel(results, QStringLiteral("Lbl_Second"));
  Lbl_Second->setWordWrap(true);
  Lbl_Second->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Lbl_Second->hide();
  resultGrid->addWidget(Lbl_Second, 7, 0, 1, 2);
  // Wide enough for every solid's captions and results, so the page does not shift with the choice.
  inputs->setMinimumWidth(250);
  results->setMinimumWidth(250);
  grid->addWidget(inputs, 2, 0);
  grid->addWidget(results, 2, 1);

  auto* images = new QGroupBox(QStringLiteral("Image"), page);
  images->setObjectName(QStringLiteral("GroupBox7"));
  auto* imageLayout = new QGridLayout(images);
  for (int i = 0; i < 5; ++i) {
    QLabel* image = SolidLabel(images, QStringLiteral("Image%1").arg(i + 11));
    imageLayout->addWidget(image, 0, 0);
    ExtraImages[std::size_t(i)] = image;
  }
  // Array position and object name differ by 11: ExtraImages[0] is Image11. The order of the
  // pictures is not the order of the radio buttons; kVolumeImage translates from one to the other.
  ExtraImages[0]->setPixmap(PrismPicture());
  ExtraImages[1]->setPixmap(SolidPicture(0));
  ExtraImages[2]->setPixmap(SolidPicture(4));
  ExtraImages[3]->setPixmap(SolidPicture(6));
  ExtraImages[4]->setPixmap(PyramidPicture());
  // Connected last, once everything that Rg_ExtraClick touches is in place.
  for (QRadioButton* item : Rg_ExtraItems)
    connect(item, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Rg_ExtraClick();
    });
  grid->addWidget(images, 2, 2);
  auto* display = new QGroupBox(QStringLiteral("Display"), page);
  display->setObjectName(QStringLiteral("GroupBox8"));
  grid->addWidget(display, 3, 2);
  return page;
}

// The menu actions are thin: the numeric ones fill fields and press Calculate, the graphic ones go
// on to press Graph, and the second menu wraps such an example in a display preset chosen by
// number.
void TForm72::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example Sphere &numerically"),
          [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example Elliptical cylinder &numerically"),
          [this] { Beispiel21Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielPrismanumerisch1"), QStringLiteral("Example Prism &numerically"),
          [this] { BeispielPrismanumerisch1Click(); });
  AddItem(examples, QStringLiteral("BeispielPyramidenumerisch1"), QStringLiteral("Example Pyramid &numerically"),
          [this] { BeispielPyramidenumerisch1Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielKugelgraphisch1"), QStringLiteral("Example Sphere &graphically"),
          [this] { SphereGraphically(); });
  AddItem(examples, QStringLiteral("BeispielZyl"), QStringLiteral("Example Torus &graphically"),
          [this] { TorusGraphically(true); });
  AddItem(examples, QStringLiteral("BeispielKegelgraphisch1"), QStringLiteral("Example Cone &graphically"),
          [this] { ConeGraphically(true); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielPrismagraphisch1"), QStringLiteral("Example Prism &graphically"),
          [this] { PrismGraphically(); });
  AddItem(examples, QStringLiteral("BeispielPyramidegraphisch1"), QStringLiteral("Example Pyramid &graphically"),
          [this] { PyramidGraphically(); });
  QMenu* examples2 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examples2, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { RunExamplesII(0); });
  AddItem(examples2, QStringLiteral("GraphRelRotation1"), QStringLiteral("Graph - &Rel. Rotation"),
          [this] { RunExamplesII(1); });
  examples2->addSeparator();
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout62", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  // Items 0 and 1 are taken by the simulation and the relative rotation, so the layouts begin at
  // 2: the entry "Layout 3" has i = 2 and calls RunExamplesII(4).
  for (int i = 0; i < 8; ++i) {
    AddItem(examples2, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [this, i] { RunExamplesII(2 + i); });
  }
  AddPrintMenu();
  AddHelpItem();
}

// Brings both pages to their first state. The volumes page is set up by hand because its prism
// button was checked before its signal was connected, so Rg_ExtraClick has not run for it.
void TForm72::StartState() {
  PageControl1->setCurrentWidget(TabSheet1);
  for (int i = 0; i < 7; ++i) {
    Lbl_Eingabe[std::size_t(i)]->setText(QString::fromLatin1(kPrismCaptions[i]));
    Lbl_Extra[std::size_t(i)]->setText(Lbl_Eingabe[std::size_t(i)]->text());
  }
  for (int i = 1; i < 5; ++i) ExtraImages[std::size_t(i)]->hide();
  for (QLabel* label : Lbl_Erg) label->hide();
  {
    // The signal is blocked so that Rg_KoerperClick runs exactly once, through the direct call
    // below. Relying on the signal would not do: if the sphere is checked already, setChecked
    // emits nothing and the page would not be reset.
    const QSignalBlocker block(Rg_KoerperItems[0]);
    Rg_KoerperItems[0]->setChecked(true);
  }
  Rg_KoerperClick();
}

// The checked button is the only record of the chosen solid. With none checked the answer is 0,
// the sphere, so the result can index the tables without a test.
int TForm72::KoerperIndex() const {
  for (int i = 0; i < kCurvedSolidCount; ++i)
    if (Rg_KoerperItems[std::size_t(i)]->isChecked()) return i;
  return 0;
}

// Checking a new button runs Rg_KoerperClick, which empties the fields and results. Checking the
// current one emits no signal and leaves them as they are, and NumericExampleTexts depends on
// that. A number out of range is ignored.
void TForm72::SetKoerperIndex(int item) {
  if (item >= 0 && item < kCurvedSolidCount) Rg_KoerperItems[std::size_t(item)]->setChecked(true);
}

int TForm72::ExtraIndex() const {
  for (int i = 0; i < 5; ++i)
    if (Rg_ExtraItems[std::size_t(i)]->isChecked()) return i;
  return 0;
}

// Removes the texts but leaves visibility alone, so a label that should appear empty stays in
// sight.
void TForm72::ClearResultLabels() {
  for (QLabel* label : Results) label->clear();
}

// Hides the labels without touching their texts. The next successful calculation makes those
// visible again for which it has a value.
void TForm72::HideResultLabels() { SetControlsVisible(false, QList<QWidget*>(Results.begin(), Results.end())); }

// Arranges the page for the newly checked solid from its row in kSolidRows: picture, captions and
// visible rows, then empty inputs. Old results are cleared first, since they belong to another
// solid and other inputs.
void TForm72::Rg_KoerperClick() {
  const int item = KoerperIndex();
  const SolidRows& rows = kSolidRows[item];
  ClearResultLabels();
  for (int i = 0; i < kCurvedSolidCount; ++i) Images[std::size_t(i)]->setVisible(i == item);
  // A calculation with r2 > r1 may have left the upside-down picture in this label, so the upright
  // one is put back on each selection.
  Images[std::size_t(CurvedSolid::Frustum)]->setPixmap(SolidPicture(int(CurvedSolid::Frustum)));
  for (int i = 0; i < 4; ++i) {
    // The first input is shown without a test because every solid has one; the others depend on a
    // caption being present.
    const bool shown = i == 0 || rows.inputs[std::size_t(i)] != nullptr;
    if (shown) Lbl[std::size_t(i)]->setText(QString::fromLatin1(rows.inputs[std::size_t(i)]));
    Lbl[std::size_t(i)]->setVisible(shown);
    Ed[std::size_t(i)]->setVisible(shown);
  }
  Lbl_Mantel->setVisible(rows.lateral);
  Results[kLateral]->setVisible(rows.lateral);
  Lbl_Kreis_Seite->setVisible(rows.circleOrSide != nullptr);
  Results[kCircleOrSide]->setVisible(rows.circleOrSide != nullptr);
  if (rows.circleOrSide) Lbl_Kreis_Seite->setText(QString::fromLatin1(rows.circleOrSide));
  Lbl_Rho->setVisible(rows.rho);
  Lbl_Neigung->setVisible(rows.inclination != nullptr);
  Results[kInclination]->setVisible(rows.inclination != nullptr);
  if (rows.inclination) Lbl_Neigung->setText(QString::fromLatin1(rows.inclination));
  for (int i = 0; i < 4; ++i) {
    const char* caption = rows.right[std::size_t(i)];
    if (caption) Lbl_Links[std::size_t(i)]->setText(QString::fromLatin1(caption));
    Lbl_Links[std::size_t(i)]->setVisible(i == 0 || caption != nullptr);
    // Bit i decides about result i on the right. For the frustum, 15 shows all four; for the
    // hollow cylinder, 3 gives (3 >> 1) & 1 = 1 but (3 >> 2) & 1 = 0, so the third and fourth stay
    // hidden.
    Results[std::size_t(kRight1 + i)]->setVisible((rows.emptyRight >> i) & 1);
  }
  // The other values show with the next calculation.
  for (SolidResult i : {kVolume, kSurface, kLateral, kCircleOrSide, kInclination}) Results[i]->hide();
  // The numbers of the previous solid are dropped, since the same field can now mean something
  // else: Ed_2 is a height for the cone but a radius for the torus.
  for (MaskEdit* field : Ed) field->SetText(QString());
  AlignMaskEditTextsBlankZero(QList<MaskEdit*>(Ed.begin(), Ed.end()));
}

// Writes the display settings into shared variables and then opens the viewer. The callers among
// the examples must therefore set Example3DActive, the page, the fill switch and the inputs before
// they come here.
void TForm72::Btn_GraphClick() {
  LeaveFocusedField();
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  // The display cube of 1.5 only for the obliquely cut cylinder, and only while its page shows: a
  // volumes-page solid keeps the cube its scene-constant apex and top are made for.
  const bool cut = PageControl1->currentWidget() == TabSheet1 && KoerperIndex() == 9;
  // With the cube of 1.5 the scale becomes 2 / 1.5, about 1.33. In the other cases the half size
  // is 0, which must not be divided by, and the scale is plainly 2.
  CubeHalfSize = cut ? 1.5 : 0;
  CoordRange = 2;
  CubeScale = CubeHalfSize != 0 ? 2 / CubeHalfSize : 2;
  PointScale = CubeScale;
  // While a layout is running its number is not 0 and the colours it has set must stand; reading
  // the stored settings here would overwrite them.
  if (LayoutPresetNumber == 0) {
    const QString section = QStringLiteral("Krumm");
    HandOverDisplaySettings({section, false, 16777215, 12237144, 8388736, 1, 3}, 0, 0);
    ObjectColour[2] = Example3DActive == 1 ? 16777215 : ObjectColour[2];
    // An example in 3D takes a fixed fill colour that depends on the colour depth and leaves the
    // line colour as it is. Otherwise both colours come from the stored section.
    if (Example3DActive == 1) {
      FillColour = HighColour ? 8388863 : 16711680;
    } else {
      FillColour = TColor(SectionNumber(section, QStringLiteral("FillColor")));
      FillLineColour = TColor(SectionNumber(section, QStringLiteral("FillColorLinie")));
    }
  }
  // Set before the viewer opens, like everything above, because these are shared variables and not
  // arguments of the call.
  SceneCode = 109;
  OpenViewer();
}

namespace {

// Keeps the fill colours over a layout and gives them back, also when the viewer fails.
struct FillColourGuard {
  // The initialisers read the colours at the moment the guard is created. It must therefore be
  // declared before the colours are changed, or it would give back the changed ones.
  TColor fill = FillColour, line = FillLineColour;
  ~FillColourGuard() {
    FillColour = fill;
    FillLineColour = line;
  }
};

// Starts from the common look and changes what sets a layout apart. Layout 3 has no case here
// since RunExamplesII builds its preset itself.
DisplayPreset LayoutRow(int layout) {
  const TColor white = 16777215;
  DisplayPreset p = LayoutLook();
  p.object1 = white;
  p.object2 = white;
  p.showScaleText = 0;
  switch (layout) {
    case 1: p.presetLayout = 2; p.frameFillHigh = p.frameFillLow = 8421504; break;
    case 2:
      p.presetLayout = 2;
      p.showScaleText = 1;
      p.frameFillHigh = 32768;
      p.frameFillLow = 16711680;
      p.showAxes = 1;
      p.backgroundHigh1 = 32768;
      break;
    case 4: p.presetLayout = 2; p.showScaleText = 1; p.frameFillHigh = p.frameFillLow = 8388608; break;
    case 5: p.presetLayout = 3; p.frameFillHigh = p.frameFillLow = 32768; p.showAxes = 1; break;
    case 6:
      p.presetLayout = 4;
      p.frameFillHigh = p.frameFillLow = 8388608;
      p.frameColour = white;
      p.frameMode = 2;
      p.showValues = 1;
      break;
    case 7: p.presetLayout = 5; p.frameFillHigh = p.frameFillLow = 8388736; p.showAxes = 1; break;
    case 8:
      p.presetLayout = 1;
      p.frameFillHigh = p.frameFillLow = 16711680;
      // Takes back the white set above, so that this layout gives no second object colour at all.
      p.object2.reset();
      p.frameVisible = 0;
      p.frameMode = 0;
      break;
    default: break;
  }
  return p;
}

}  // namespace

// The flag comes first because Btn_GraphClick chooses the colours by it. The numeric example then
// fills in radius 12 and calculates, so the page shows results that match the drawn sphere.
void TForm72::SphereGraphically() {
  Example3DActive = 1;
  PageControl1->setCurrentWidget(TabSheet1);
  Chb_Fuellen->setChecked(true);
  Beispiell11Click();
  Btn_GraphClick();
}

void TForm72::TorusGraphically(bool fill) {
  Example3DActive = 1;
  PageControl1->setCurrentWidget(TabSheet1);
  Chb_Fuellen->setChecked(fill);
  NumericExample(8, {QStringLiteral("3"), QStringLiteral("5")});
  Btn_GraphClick();
  // Writes the example's numbers again once the drawing call has returned. The solid is still the
  // torus, so nothing is cleared and the results remain.
  NumericExampleTexts(8, {QStringLiteral("3"), QStringLiteral("5")});
  // The unfilled torus is meant for this one drawing; the switch is on again afterwards.
  Chb_Fuellen->setChecked(true);
}

// Works like the torus example, with radius 5 and height 12, but leaves the fill switch as the
// caller asked for it.
void TForm72::ConeGraphically(bool fill) {
  Example3DActive = 1;
  PageControl1->setCurrentWidget(TabSheet1);
  Chb_Fuellen->setChecked(fill);
  NumericExample(6, {QStringLiteral("5"), QStringLiteral("12")});
  Btn_GraphClick();
  NumericExampleTexts(6, {QStringLiteral("5"), QStringLiteral("12")});
}

// Item 0 is the simulation, item 1 the relative rotation, and items 2 to 9 are the layouts 1 to 8.
// Each branch passes RunDisplayPreset the settings together with the example to be drawn under
// them.
void TForm72::RunExamplesII(int item) {
  if (item == 0 || item == 4) {
    // Simulation and layout 3: the example colours with the frame just set, the torus unfilled.
    DisplayPreset p;
    p.example3D = true;
    p.presetGraphRequest = true;
    p.showMainAxes = 0;
    p.showAxes = item == 0 ? 1 : 0;
    p.frameMode = 3;
    p.frameVisible = 1;
    p.simulationRequest = item == 0;
    // A layout gives the fill colours back; the simulation leaves the example's.
    std::optional<FillColourGuard> keep;
    // An optional is used so that the guard lives until the end of this block, past the drawing,
    // and yet exists for the layout alone.
    if (item == 4) keep.emplace();
    RunDisplayPreset(p, HighColour, LayoutPresetNumber, [this] { TorusGraphically(false); });
    return;
  }
  if (item == 1) {
    DisplayPreset p;
    p.relRotationRequest = true;
    p.simulationRequest = true;
    // Runs nested: the argument 2 + 5 = 7 becomes layout 6 inside, the torus, which is thus drawn
    // within the preset for rotation and simulation.
    RunDisplayPreset(p, HighColour, LayoutPresetNumber, [this] { RunExamplesII(2 + 5); });
    return;
  }
  const int layout = item - 1;
  // Stands before the two assignments below, so that it holds the user's colours and returns them
  // on every way out of the function.
  const FillColourGuard keep;
  const bool torus = layout == 6;
  // Read from left to right: layout 7 takes the first colour, layouts 5 and 6 take 255, and the
  // rest take the last one.
  FillColour = layout == 7 ? 8388608 : layout >= 5 && layout <= 6 ? 255 : 16711680;
  FillLineColour = layout >= 5 && layout <= 6 ? 0 : 16777215;
  // Layout 7 draws the prism, layout 6 the torus and the others the cone, unfilled for layouts 2
  // and 8. The lambda copies its values, so it does not depend on the locals of this function.
  RunDisplayPreset(LayoutRow(layout), HighColour, LayoutPresetNumber, [this, torus, layout] {
    if (layout == 7)
      PrismGraphically();
    else if (torus)
      TorusGraphically(true);
    else
      ConeGraphically(layout != 2 && layout != 8);
  });
  // Back to 0, so that the next press of Graph reads the stored settings again instead of taking a
  // layout to be active.
  LayoutPresetNumber = 0;
  // The row for layout 6 switches the values on; they are turned off again after it.
  if (layout == 6) ShowValues = 0;
}

// A section radius of the slice (a cap has one of 0), a radius of the frustum (one of 0 is a cone) and
// the smallest height of the cut cylinder (cut down to the base) keep a typed 0; in the other fields 0
// reads as no value.
bool TForm72::TakesZero(const MaskEdit* field) const {
  // The comparison is between field pointers, so a field of the volumes page gets false whatever
  // solid is checked on the first page. For the frustum the radii are Ed[0] and Ed[2], with the
  // height between them.
  const int item = KoerperIndex();
  if (item == int(CurvedSolid::SphereSlice)) return field == Ed[2] || field == Ed[3];
  if (item == int(CurvedSolid::Frustum)) return field == Ed[0] || field == Ed[2];
  if (item == int(CurvedSolid::EllipticalCylinder)) return field == Ed[2];
  return false;
}

// Closes the circle at the last field; a null result means that this function has no wish of its
// own about the next field.
QWidget* TForm72::NextField(MaskEdit* field) {
  if (field == Ed_Extra[6]) return Ed_Extra[0];
  const auto at = std::find(Ed.begin(), Ed.end(), field);
  if (at == Ed.end()) return nullptr;
  // The last field in use depends on the solid: with two inputs it is Ed_2, and from there the way
  // leads back to Ed_1 instead of to the hidden Ed_3.
  const int last = SolidInputCount(CurvedSolid(KoerperIndex())) - 1;
  if (at - Ed.begin() == last) return Ed[0];
  return nullptr;
}

void TForm72::Btn_BerechnenClick() {
  // Ends the edit first, so that the text in the focused field has been through the leave rules,
  // including the one about a typed 0, before it is read.
  LeaveFocusedField();
  if (PageControl1->currentWidget() == TabSheet2) {
    CalculateVolumeProblem();
    return;
  }
  CalculateCurvedSolid();
}

// Checks that the shown fields are filled, reads them, lets SolidMeasures compute and writes the
// values into the labels. Each refusal ends with a message and without old results, so numbers
// never stand beside inputs they do not belong to.
void TForm72::CalculateCurvedSolid() {
  for (MaskEdit* field : Ed) {
    // isHidden asks whether the field itself was hidden for this solid. isVisible would also be
    // false while the window or its page is not on screen, and empty fields would then slip
    // through.
    if (!field->isHidden() && !NumberFieldFilled(field)) {
      ClearResultLabels();
      ShowCatalogMessage(103, {QString()}, MsgInformation);
      return;
    }
  }
  const CurvedSolid solid = CurvedSolid(KoerperIndex());
  // Starts with zeros, so entries past the solid's own count have a defined value even though they
  // are not read.
  std::array<double, 4> inputs{};
  for (int i = 0; i < SolidInputCount(solid); ++i) {
    const std::optional<double> value = ReadFieldNumber(Ed[std::size_t(i)]);
    if (!value) return;
    inputs[std::size_t(i)] = *value;
  }
  const SolidMeasureResult result = SolidMeasures(solid, inputs);
  // Refusal 104 means that the lengths contradict each other. A reason, where there is one, says
  // more than the catalogue's general words and is shown in their place.
  if (result.refusal == 104) {
    ClearResultLabels();
    if (result.reason.isEmpty())
      ShowCatalogMessage(104, {QString()}, MsgInformation);
    else
      ShowPlainMessage(result.reason, MsgInformation);
    HideResultLabels();
    return;
  }
  // What remains is the arithmetical refusal, 220, which is reported as an error and not as
  // information.
  if (result.refusal != 0) {
    HideResultLabels();
    ClearResultLabels();
    ShowCatalogMessage(result.refusal, {QString()}, MsgError);
    return;
  }
  if (solid == CurvedSolid::SphericalSegment) SetControlsVisible(true, {Lbl_Rho, Lbl_Kreis_Seite});
  // inputs[2] is r2, because the height stands between the radii. With r1 = 3 and r2 = 5 the
  // picture is turned over; equal radii keep it upright. Choosing it on every calculation also
  // turns it back after the radii are swapped.
  if (solid == CurvedSolid::Frustum)
    Images[std::size_t(solid)]->setPixmap(inputs[2] > inputs[0] ? FrustumPictureUpsideDown()
                                                                 : SolidPicture(int(solid)));
  for (int i = 0; i < kSolidResultCount; ++i) {
    const auto& value = result.values[std::size_t(i)];
    // A measure the solid does not have is left out, and its label keeps the state it was given on
    // selection.
    if (!value) continue;
    QLabel* label = Results[std::size_t(i)];
    label->setVisible(true);
    QString text = SolidMeasureText(*value);
    // The degree sign becomes part of the label's text, so the printed listing, which copies the
    // label, carries it too.
    if (i == kInclination) text += QStringLiteral(" °");
    label->setText(text);
  }
}

// Runs a prepared calculation as if it had been typed. The solid is chosen before the texts are
// written because a change of solid empties the fields. There can be at most four texts, one for
// each field of Ed.
void TForm72::NumericExample(int item, const QStringList& texts) {
  PageControl1->setCurrentWidget(TabSheet1);
  const QList<MaskEdit*> fields(Ed.begin(), Ed.begin() + texts.size());
  SetDecimalEditMasks(fields, kFieldMask);
  SetKoerperIndex(item);
  SetDecimalEditMasks(fields, kFieldMask);
  for (int i = 0; i < texts.size(); ++i) fields[i]->SetText(texts[i]);
  // This form of alignment makes no exception for 0, unlike leaving a field by hand, so an example
  // should not rely on an input of 0.
  AlignMaskEditTextsBlankZero(fields);
  Btn_BerechnenClick();
  NumericExampleTexts(item, texts);
}

// Restores the inputs without calculating. It must be called with the solid already chosen; a
// different item would run Rg_KoerperClick and wipe the results that the example has just
// produced.
void TForm72::NumericExampleTexts(int item, const QStringList& texts) {
  const QList<MaskEdit*> fields(Ed.begin(), Ed.begin() + texts.size());
  SetDecimalEditMasks(fields, kFieldMask);
  SetKoerperIndex(item);
  for (int i = 0; i < texts.size(); ++i) fields[i]->SetText(texts[i]);
  AlignMaskEditTextsBlankZero(fields);
  // Moves the focus off the number fields, so that none is left in editing. It is skipped while
  // the panel is not on screen.
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm72::Beispiell11Click() { NumericExample(0, {QStringLiteral("12")}); }

void TForm72::SetExtraIndex(int item) {
  if (item >= 0 && item < 5) Rg_ExtraItems[std::size_t(item)]->setChecked(true);
}

// Used when a calculation is refused: the results go, texts included, while the inputs and
// captions stay for correction.
void TForm72::HideVolumeResults() {
  Lbl_Second->hide();
  Lbl_Second->clear();
  for (QLabel* label : Lbl_Erg) {
    label->hide();
    label->clear();
  }
}

// Used when the solid changes. It also blanks the result captions, which Rg_ExtraClick writes
// anew, and empties the inputs, so that a number left in a row about to be hidden cannot be
// counted later as given.
void TForm72::ResetVolumeInputs() {
  for (QLabel* label : Lbl_Erg) label->hide();
  Lbl_Second->hide();
  for (QLabel* label : Lbl_Extra) label->clear();
  const QList<MaskEdit*> fields(Ed_Extra.begin(), Ed_Extra.end());
  SetDecimalEditMasks(fields, kFieldMask);
  for (MaskEdit* field : fields) field->SetText(QString());
  AlignMaskEditTextsBlankZero(fields);
}

// The counterpart of Rg_KoerperClick for the volumes page. The reset has to come first, since it
// clears the captions that the last step fills in.
void TForm72::Rg_ExtraClick() {
  ResetVolumeInputs();
  const int item = ExtraIndex();
  // The sphere, for example, is button 4 and kVolumeImage[4] is 1, so ExtraImages[1] is shown.
  for (int i = 0; i < 5; ++i) ExtraImages[std::size_t(i)]->setVisible(i == kVolumeImage[item]);
  SetControlsVisible(item == 0, {Sp_Ecken, Lbl_Eckenzahl});
  for (int i = 0; i < 7; ++i) {
    const char* caption = kVolumeCaptions[item][i];
    // The sphere has no captions for its last three rows. Their old text stays in place, which
    // does not show because the loop below hides those rows.
    if (caption != nullptr) Lbl_Eingabe[std::size_t(i)]->setText(QString::fromLatin1(caption));
  }
  for (int i = 4; i < 7; ++i) {
    const auto k = std::size_t(i);
    SetControlsVisible(item != 4, {Ed_Extra[k], Lbl_Eingabe[k], Lbl_Extra[k]});
  }
  for (int i = 0; i < 7; ++i) Lbl_Extra[std::size_t(i)]->setText(Lbl_Eingabe[std::size_t(i)]->text());
}

namespace {

// The words for the second solid of two that fit the given values, with its two base lengths.
QString SecondSolidText(VolumeSolid solid, const std::array<double, 2>& base) {
  // Whatever is neither cylinder nor cone is worded as a pyramid. A further solid with two
  // solutions would need a branch here and its own letters for the two lengths.
  const char* name = solid == VolumeSolid::Cylinder ? "cylinder" : solid == VolumeSolid::VerticalCone ? "cone" : "pyramid";
  const bool pyramid = solid == VolumeSolid::RegularPyramid;
  // Each length stays on one line with its name where the line wraps.
  return QStringLiteral("A second %1 has the two given values too: %2\u00a0=\u00a0%3, %4\u00a0=\u00a0%5.")
      .arg(QString::fromLatin1(name), pyramid ? QStringLiteral("a") : QStringLiteral("r"), SolidMeasureText(base[0]),
           pyramid ? QStringLiteral("h1") : QStringLiteral("h"), SolidMeasureText(base[1]));
}

}  // namespace

// The user fills in any rows that define the solid and the remaining quantities are worked out
// from them. The button number is cast to VolumeSolid, so the order of the buttons must follow
// that enum.
void TForm72::CalculateVolumeProblem() {
  const auto solid = VolumeSolid(ExtraIndex());
  int count = 0;
  for (MaskEdit* field : Ed_Extra) count += NumberFieldFilled(field) ? 1 : 0;
  const bool sphere = solid == VolumeSolid::Sphere;
  // A sphere is fixed by one value, the other solids by two. More is refused just like fewer,
  // because surplus values could contradict each other.
  if (count != (sphere ? 1 : 2)) {
    HideVolumeResults();
    if (sphere)
      ShowCatalogMessage(221, {QString()}, MsgInformation);
    else
      ShowCatalogMessage(95, {QStringLiteral("2")}, MsgInformation);
    return;
  }
  VolumeInputs given;
  for (int k = 0; k < kVolumeRows; ++k) {
    MaskEdit* field = Ed_Extra[std::size_t(k)];
    // Blank rows are skipped, so their entries in the input keep their initial state and just the
    // filled ones are assigned.
    if (!NumberFieldFilled(field)) continue;
    const std::optional<double> value = ReadFieldNumber(field);
    if (!value) return;
    given[std::size_t(k)] = *value;
  }
  const VolumeProblemResult result = SolveVolumeProblem(solid, Sp_Ecken->value(), given);
  if (result.refusal != 0) {
    HideVolumeResults();
    ShowCatalogMessage(result.refusal, {QString()}, MsgError);
    return;
  }
  // The solver says how many rows it has filled; labels beyond that number are not touched and
  // remain hidden from the selection of the solid.
  for (int k = 0; k < result.rows; ++k) {
    QLabel* label = Lbl_Erg[std::size_t(k)];
    label->setText(SolidMeasureText(result.values[std::size_t(k)]));
    label->show();
  }
  // Text and visibility are set on every success, so the sentence from an earlier calculation with
  // two solutions disappears when the new one has a single solution.
  Lbl_Second->setText(result.second ? SecondSolidText(solid, *result.second) : QString());
  Lbl_Second->setVisible(result.second.has_value());
}

// Fills row 0 and one further row, whose position is given by second, counted from 0. The solid is
// selected first, as a change of solid would empty both fields again.
void TForm72::VolumeExample(int item, int second, const QString& first, const QString& secondText) {
  PageControl1->setCurrentWidget(TabSheet2);
  SetExtraIndex(item);
  const QList<MaskEdit*> fields = {Ed_Extra[0], Ed_Extra[std::size_t(second)]};
  SetDecimalEditMasks(fields, kFieldMask);
  fields[0]->SetText(first);
  fields[1]->SetText(secondText);
  // The count of vertices is raised from the initial 5 to 9; the spin box is visible for the prism
  // only.
  Sp_Ecken->setValue(9);
  AlignMaskEditTextsBlankZero(fields);
  Btn_BerechnenClick();
}

void TForm72::BeispielPrismanumerisch1Click() { VolumeExample(0, 1, QStringLiteral("3"), QStringLiteral("5")); }

// The second value goes to row 2, the altitude h1, and not to row 1, which is the lateral edge in
// a pyramid.
void TForm72::BeispielPyramidenumerisch1Click() { VolumeExample(2, 2, QStringLiteral("1"), QStringLiteral("6")); }

// The numeric example switches to the volumes page, so Btn_GraphClick finds that page in front and
// uses the ordinary scale of 2, even if the elliptical cylinder is still checked on the other
// page.
void TForm72::PrismGraphically() {
  Example3DActive = 1;
  BeispielPrismanumerisch1Click();
  Chb_Fuellen->setChecked(true);
  Btn_GraphClick();
}

void TForm72::PyramidGraphically() {
  Example3DActive = 1;
  BeispielPyramidenumerisch1Click();
  Chb_Fuellen->setChecked(true);
  Btn_GraphClick();
}

void TForm72::Beispiel21Click() { NumericExample(9, {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")}); }

QString TForm72::ListingTitle() const {
  return PageControl1->currentWidget() == TabSheet2 ? QStringLiteral("Calculations with volumes")
                                                    : QStringLiteral("Curve faced solids");
}

// Builds the printed lines from the texts now on screen and computes nothing. The listing
// therefore shows what the user sees, with empty places where no calculation has been made.
QStringList TForm72::ListingEntries() const {
  QStringList lines;
  if (PageControl1->currentWidget() == TabSheet2) {
    const int item = ExtraIndex();
    const char* const names[5] = {"Prism: ", "Cylinder: ", "Pyramid: ", "Cone: ", "Sphere: "};
    lines << QString::fromLatin1(names[item]) << QString();
    if (item == 0) lines << QStringLiteral("Count of edges:  ") + IntegerText(Sp_Ecken->value());
    // The sphere uses the first four rows; the other three are hidden and may still hold captions
    // of another solid.
    const int rows = item == 4 ? 4 : 7;
    for (int i = 0; i < rows; ++i)
      lines << Lbl_Extra[std::size_t(i)]->text() + u' ' + Lbl_Erg[std::size_t(i)]->text();
    // isHidden looks at the label's own state, so the sentence about the second solid is included
    // whenever the last calculation produced one.
    if (!Lbl_Second->isHidden()) lines << QString() << Lbl_Second->text();
    return lines;
  }
  // Trimmed because the mask can leave blanks around the digits.
  auto field = [this](int i) { return Ed[std::size_t(i)]->Text().trimmed(); };
  auto result = [this](SolidResult i) { return Results[std::size_t(i)]->text(); };
  // (caption, input field 0 … 3 or result label + 10)
  struct Entry {
    const char* caption;
    int source;
  };
  // The offset separates two ranges in one number: 0 to 3 are input fields, 10 and above are
  // result labels, and -1 marks the heading. It has to stay larger than the highest field index.
  constexpr int R = 10;
  // In the order of CurvedSolid, like the other tables. It is static, so the vectors are built on
  // the first call and reused afterwards.
  static const std::vector<Entry> kEntries[kCurvedSolidCount] = {
      {{"Sphere: ", -1}, {"Radius r: ", 0}, {"Volume V: ", R + kVolume}, {"Area O: ", R + kSurface}},
      {{"Sphere segment: ", -1}, {"Radius r: ", 0}, {"Height h: ", 1}, {"Volume V: ", R + kVolume},
       {"Surface area O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral}},
      {{"Sphere sector: ", -1}, {"Radius r: ", 0}, {"Height h: ", 1}, {"Volume V: ", R + kVolume},
       {"Surface area O: ", R + kSurface}},
      {{"Sphere cap: ", -1}, {"Radius r: ", 0}, {"Height h: ", 1}, {"Radius r1: ", 2}, {"Radius r2: ", 3},
       {"Volume V: ", R + kVolume}, {"Surface O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral}},
      {{"Cylinder: ", -1}, {"Radius r: ", 0}, {"Height h: ", 1}, {"Volume V: ", R + kVolume},
       {"Surface O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral}},
      {{"Hollow cylinder: ", -1}, {"Radius r1: ", 0}, {"Radius r2: ", 1}, {"Height h: ", 2},
       {"Volume V: ", R + kVolume}, {"Surface O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral}},
      {{"Cone: ", -1}, {"Radius r1: ", 0}, {"Height h: ", 1}, {"Volume V: ", R + kVolume},
       {"Surface O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral},
       {"Angle of inclination: ", R + kInclination}},
      {{"Frustum of cone: ", -1}, {"Radius r1: ", 0}, {"Height h: ", 1}, {"Radius r2: ", 2},
       {"Volume V: ", R + kVolume}, {"Surface area O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral},
       {"Slant height: ", R + kCircleOrSide}, {"Angle of inclination: ", R + kInclination}},
      {{"Torus: ", -1}, {"Radius r1: ", 0}, {"Radius r2: ", 1}, {"Volume V: ", R + kVolume},
       {"Surface area O: ", R + kSurface}},
      {{"Elliptical cylinder: ", -1}, {"Radius r: ", 0}, {"Height h1: ", 1}, {"Height h2: ", 2},
       {"Volume V: ", R + kVolume}, {"Surface area O: ", R + kSurface}, {"Lateral surface M: ", R + kLateral}},
  };
  for (const Entry& e : kEntries[KoerperIndex()]) {
    const QString caption = QString::fromLatin1(e.caption);
    // For the cone's angle the source is 10 + 4 = 14: not below 10, so 14 - 10 = 4 selects
    // kInclination. The heading is followed by an empty line.
    if (e.source < 0)
      lines << caption << QString();
    else if (e.source < R)
      lines << caption + field(e.source);
    else
      lines << caption + result(SolidResult(e.source - R));
  }
  return lines;
}

// The callbacks ask Form72 at the time of printing and not at registration, so the listing can be
// registered before the window exists; with no window they give an empty title and no lines.
void RegisterSolidsListing() {
  // The header band keeps its design height: a blank strip stands between the title and the rows.
  RegisterFigureListing(
      kSolidsPrintMode, [] { return Form72 ? Form72->ListingTitle() : QString(); },
      [] { return Form72 ? Form72->ListingEntries() : QStringList(); }, 0);
}

}  // namespace kv
