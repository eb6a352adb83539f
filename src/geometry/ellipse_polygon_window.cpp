// The window "Ellipse - Regular polygon" and its rows with the graph window and the report.
#include "geometry/ellipse_polygon_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "geometry/ellipse_polygon.h"
#include "geometry/figure_drawings.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"

namespace kv {

// Lets the user solve an ellipse or a regular polygon from typed values, show the remaining
// quantities and draw the figure in the graph window. Two selectors decide which half is active;
// the calculation handlers read the fields, call the solver functions and write results back into
// fields and labels. The ellipse also passes through namespace-level variables, which the display
// step reads. "&Graph" repeats the calculation first and opens the graph only if FigureCalculated
// is still 1 afterwards. Examples fill the fields and then call the same handlers, and the listing
// is built from the texts on screen.
QPointer<TForm70> Form70;

// Btn_EllipseClick writes these in two steps: the typed values before solving and all seven after
// a solved result. A refused calculation can therefore leave a mix of new inputs and older
// results, and Btn_LoeschenClick does not reset them.
double EllipseSemiAxisA = 0, EllipseSemiAxisB = 0, EllipseLinearEcc = 0, EllipseNumEcc = 0, EllipseHalfParam = 0,
       EllipseArea = 0, EllipsePerimeter = 0;
// Btn_GraphClick sets this to 1, calls a calculation and then reads it back, so it carries the
// answer that the calculation handlers do not return.
quint8 FigureCalculated = 0;

namespace {

// Six digit places before the separator and three after it. The six ellipse fields use it on
// entering, and the circumradius gets it when a calculation is shown.
const QString kEllipseMask = QStringLiteral("999999,999;1; ");

// The ellipse with its centre M, the vertices A, B, C, D, a focus F and the chord 2p through it.
class EllipsePicture : public QWidget {
 public:
  // The fixed size fits the constants in paintEvent: with centre x 75 and half axis 60 the ellipse
  // ends at x = 135, which leaves 15 pixels for the letter A.
  explicit EllipsePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image7"));
    setFixedSize(150, 110);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QPointF m(75, 55);
    // The picture obeys the real relations, so changing a or b moves the focus and the chord with
    // them. Here e = sqrt(3600 - 1296) = 48 and half = 1296 / 60 = 21.6, which puts F at x = 123
    // and the chord between y = 33.4 and y = 76.6.
    const double a = 60, b = 36, e = std::sqrt(a * a - b * b), half = b * b / a;
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawEllipse(m, a, b);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x() + a, m.y()));
    p.drawLine(QPointF(m.x(), m.y() - b), QPointF(m.x(), m.y() + b));
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    p.drawLine(QPointF(m.x() + e, m.y() - half), QPointF(m.x() + e, m.y() + half));
    p.setPen(Qt::black);
    // The brush is set only now, because a brush set earlier would also fill the large ellipse and
    // hide the axes' background.
    p.setBrush(Qt::black);
    for (const QPointF& point : {m, QPointF(m.x() + e, m.y())}) p.drawEllipse(point, 2, 2);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QPointF(m.x() - 12, m.y() + 12), QStringLiteral("M"));
    p.drawText(QPointF(m.x() + e - 3, m.y() + 12), QStringLiteral("F"));
    p.drawText(QPointF(m.x() + a + 2, m.y() - 2), QStringLiteral("A"));
    p.drawText(QPointF(m.x() - a - 9, m.y() - 2), QStringLiteral("B"));
    p.drawText(QPointF(m.x() + 3, m.y() - b + 10), QStringLiteral("C"));
    p.drawText(QPointF(m.x() + 3, m.y() + b - 2), QStringLiteral("D"));
  }
};

// A hexagon ABCDEF with its centre M, incircle and excircle.
class HexagonPicture : public QWidget {
 public:
  explicit HexagonPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image8"));
    setFixedSize(120, 110);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QPointF m(60, 55);
    // The incircle radius of a hexagon is R times the cosine of half the central angle: 46 *
    // cos(30°) is about 39.84.
    const double R = 46, r = R * std::cos(M_PI / 6);
    QPolygonF hexagon;
    // Widget y grows downwards, so the sine is negated to run the corners counterclockwise. Corner
    // 0 lies at (106, 55) and corner 1 at about (83, 15.2).
    for (int i = 0; i < 6; ++i) hexagon << m + QPointF(R * std::cos(i * M_PI / 3), -R * std::sin(i * M_PI / 3));
    p.setPen(QPen(QColor(0, 128, 0), 1));
    p.drawEllipse(m, R, R);
    p.drawEllipse(m, r, r);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawPolygon(hexagon);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.drawLine(m, hexagon[0]);
    // The midpoint of side AB is the foot of the perpendicular from M, so this line has the length
    // r and ends on the incircle.
    p.drawLine(m, (hexagon[0] + hexagon[1]) / 2);
    p.setPen(Qt::black);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
      // Letters sit 16 percent further out than their corners. For A that is 46 * 1.16 = 53.36
      // from M, so its 12-pixel box ends at about x = 119.4, just inside the width of 120.
      const QPointF at = m + (hexagon[i] - m) * 1.16;
      p.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter, QString::fromLatin1(names[i]));
    }
    p.drawText(QPointF(m.x() - 12, m.y() + 4), QStringLiteral("M"));
    p.drawText(QPointF(m.x() + 18, m.y() + 12), QStringLiteral("R"));
    p.drawText(QPointF(m.x() + 14, m.y() - 18), QStringLiteral("r"));
  }
};

// The strings in this row repeat object names that BuildControls sets, so a control renamed there
// needs the same change here. The row has space for one fill sample and names the ellipse's;
// StartState paints the polygon's Image5 itself.
TopicWindowRow EllipsePolygonRow() {
  TopicWindowRow row = FigureWindowRow(kEllipsePolygonWindow, QStringLiteral("Ellipse - Regular polygon"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kEllipsePolygonSection;
  row.helpContext = kEllipsePolygonHelp;
  row.printMode = kEllipsePolygonPrintMode;
  row.report = ReportKind::Rep_1;
  row.closeCaption = QStringLiteral("&Close");
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox5"),    QStringLiteral("Chb_Alles"),
                     QStringLiteral("Chb_Fuell"),  QStringLiteral("Ed_Halb_A"),    QStringLiteral("Ed_Halb_B"),
                     QStringLiteral("Ed_Lin_Exz"), QStringLiteral("Ed_Num_Exz"),   QStringLiteral("Ed_Flaeche_Ellipse"),
                     QStringLiteral("Ed_HalbParam"), QStringLiteral("Ed_Ecken_n"), QStringLiteral("Ed_Ru"),
                     QStringLiteral("Rb_Ellipse"), QStringLiteral("Rb_N_Eck")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image3"), QStringLiteral("Image4")};
  row.fillSample = QStringLiteral("Image2");
  row.fillEntry = kEllipseFill;
  return row;
}

// The tag is more than a label: CountFilledEllipseFields picks the ellipse's fields by it. They
// use 1 to 6 and the polygon's fields 10 and 11, so a new polygon field must stay outside 1 to 6.
MaskEdit* NewEllipseField(QWidget* parent, const char* name, int tag) {
  return NewQuantityField(parent, QString::fromLatin1(name), 96, tag);
}

// Colour swatches are made here too; they pass 0 as minimum width and get their size from
// setFixedSize afterwards.
QLabel* NewEllipseLabel(QWidget* parent, const char* name, int minimumWidth = 90) {
  return NewResultLabel(parent, QString::fromLatin1(name), minimumWidth, false);
}

}  // namespace

// Construction makes the controls, connections and menus only. The initial selector, check marks
// and enabled buttons come from StartState.
TForm70::TForm70(QWidget* parent) : FigureWindowFrame(EllipsePolygonRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm70::~TForm70() = default;

// The order is a contract: Btn_EllipseClick addresses these fields by index, with the area at 4
// and the half parameter at 5. Reordering the list without changing the indexes there would swap
// quantities silently. It also sets the tab order.
QList<MaskEdit*> TForm70::EllipseFields() const {
  return {Ed_Halb_A, Ed_Halb_B, Ed_Lin_Exz, Ed_Num_Exz, Ed_Flaeche_Ellipse, Ed_HalbParam};
}

// Labels of both halves are in one list, so clearing through it after a polygon refusal also
// empties the ellipse's perimeter.
QList<QLabel*> TForm70::ResultLabels() const {
  return {Lbl_Umfang_Ellipse, Lbl_ri, Lbl_Seite, Lbl_Zentri, Lbl_Flaeche, LbL_Innenwinkelsumme, Lbl_Diag_Zahl, Lbl_Umfang};
}

// The fields must be created before the tab chain and the number rows at the end, because
// EllipseFields() returns the member pointers as they are at the time of the call.
void TForm70::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);
  // The two radio buttons have different group boxes as parents, and Qt makes radio buttons
  // exclusive by themselves only among siblings. This button group makes choosing one release the
  // other.
  auto* selectors = new QButtonGroup(this);
  const QString epsilon(QChar(0x03b5)), rho(QChar(0x03c1));

  // ---- Ellipse half
  auto* ellipseBox = new QGroupBox(QStringLiteral("Ellipse"), Pan_Oben);
  ellipseBox->setObjectName(QStringLiteral("Groupbox1"));
  auto* ellipseLayout = new QVBoxLayout(ellipseBox);
  Rb_Ellipse = new QRadioButton(ellipseBox);
  Rb_Ellipse->setObjectName(QStringLiteral("Rb_Ellipse"));
  selectors->addButton(Rb_Ellipse);
  ellipseLayout->addWidget(Rb_Ellipse);
  auto* inputs = new QGroupBox(QStringLiteral("Inputs"), ellipseBox);
  inputs->setObjectName(QStringLiteral("Groupbox2"));
  auto* inputGrid = new QGridLayout(inputs);
  Ed_Halb_A = NewEllipseField(inputs, "Ed_Halb_A", 1);
  Ed_Halb_B = NewEllipseField(inputs, "Ed_Halb_B", 2);
  Ed_Lin_Exz = NewEllipseField(inputs, "Ed_Lin_Exz", 3);
  Ed_Num_Exz = NewEllipseField(inputs, "Ed_Num_Exz", 4);
  Ed_Flaeche_Ellipse = NewEllipseField(inputs, "Ed_Flaeche_Ellipse", 5);
  Ed_HalbParam = NewEllipseField(inputs, "Ed_HalbParam", 6);
  const QList<QPair<QString, MaskEdit*>> ellipseRows = {
      {QStringLiteral("Major axis a:"), Ed_Halb_A},
      {QStringLiteral("Minor axis b:"), Ed_Halb_B},
      {QStringLiteral("Linear eccentricity e:"), Ed_Lin_Exz},
      {QStringLiteral("Num. eccentricity ") + epsilon + u':', Ed_Num_Exz},
      {QStringLiteral("Area A:"), Ed_Flaeche_Ellipse},
      {QStringLiteral("Half parameter p:"), Ed_HalbParam}};
  for (int i = 0; i < ellipseRows.size(); ++i) {
    inputGrid->addWidget(new QLabel(ellipseRows[i].first, inputs), i, 0);
    inputGrid->addWidget(ellipseRows[i].second, i, 1);
  }
  inputGrid->addWidget(new EllipsePicture(inputs), 0, 2, 6, 1);
  ellipseLayout->addWidget(inputs);
  auto* ellipseResults = new QGroupBox(QStringLiteral("Results"), ellipseBox);
  ellipseResults->setObjectName(QStringLiteral("Groupbox3"));
  auto* ellipseResultLayout = new QHBoxLayout(ellipseResults);
  ellipseResultLayout->addWidget(new QLabel(QStringLiteral("Perimeter p:"), ellipseResults));
  Lbl_Umfang_Ellipse = NewEllipseLabel(ellipseResults, "Lbl_Umfang_Ellipse");
  ellipseResultLayout->addWidget(Lbl_Umfang_Ellipse, 1);
  ellipseLayout->addWidget(ellipseResults);
  auto* ellipseDisplay = new QGroupBox(QStringLiteral("Display"), ellipseBox);
  ellipseDisplay->setObjectName(QStringLiteral("Groupbox4"));
  auto* ellipseDisplayGrid = new QGridLayout(ellipseDisplay);
  ellipseDisplayGrid->addWidget(new QLabel(QStringLiteral("Ellipse"), ellipseDisplay), 0, 0);
  Image1 = NewEllipseLabel(ellipseDisplay, "Image1", 0);
  Image1->setFixedSize(50, 16);
  ellipseDisplayGrid->addWidget(Image1, 0, 1);
  Chb_Color = new QCheckBox(QStringLiteral("Fill ellipse"), ellipseDisplay);
  Chb_Color->setObjectName(QStringLiteral("Chb_Color"));
  ellipseDisplayGrid->addWidget(Chb_Color, 1, 0);
  Image2 = NewEllipseLabel(ellipseDisplay, "Image2", 0);
  Image2->setFixedSize(12, 12);
  ellipseDisplayGrid->addWidget(Image2, 1, 1);
  Chb_Werte = new QCheckBox(QStringLiteral("Show values"), ellipseDisplay);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  ellipseDisplayGrid->addWidget(Chb_Werte, 2, 0);
  ellipseDisplayGrid->setColumnStretch(2, 1);
  ellipseLayout->addWidget(ellipseDisplay);
  ellipseLayout->addStretch(1);
  top->addWidget(ellipseBox, 0, 0);

  // ---- Regular polygon half
  auto* polygonBox = new QGroupBox(QStringLiteral("Regular polygon"), Pan_Oben);
  polygonBox->setObjectName(QStringLiteral("Groupbox5"));
  auto* polygonLayout = new QVBoxLayout(polygonBox);
  Rb_N_Eck = new QRadioButton(polygonBox);
  Rb_N_Eck->setObjectName(QStringLiteral("Rb_N_Eck"));
  selectors->addButton(Rb_N_Eck);
  polygonLayout->addWidget(Rb_N_Eck);
  auto* polygonInputs = new QGroupBox(QStringLiteral("Inputs"), polygonBox);
  polygonInputs->setObjectName(QStringLiteral("Groupbox6"));
  auto* polygonGrid = new QGridLayout(polygonInputs);
  Ed_Ecken_n = NewEllipseField(polygonInputs, "Ed_Ecken_n", 10);
  Ed_Ru = NewEllipseField(polygonInputs, "Ed_Ru", 11);
  polygonGrid->addWidget(new QLabel(QStringLiteral("Count of edges n:"), polygonInputs), 0, 0);
  polygonGrid->addWidget(Ed_Ecken_n, 0, 1);
  polygonGrid->addWidget(new QLabel(QStringLiteral("Circumradius R:"), polygonInputs), 1, 0);
  polygonGrid->addWidget(Ed_Ru, 1, 1);
  polygonGrid->addWidget(new HexagonPicture(polygonInputs), 0, 2, 3, 1);
  polygonGrid->setRowStretch(2, 1);
  polygonLayout->addWidget(polygonInputs);
  auto* polygonResults = new QGroupBox(QStringLiteral("Results"), polygonBox);
  polygonResults->setObjectName(QStringLiteral("Groupbox7"));
  auto* resultGrid = new QGridLayout(polygonResults);
  Lbl_ri = NewEllipseLabel(polygonResults, "Lbl_ri");
  Lbl_Seite = NewEllipseLabel(polygonResults, "Lbl_Seite");
  Lbl_Zentri = NewEllipseLabel(polygonResults, "Lbl_Zentri");
  Lbl_Flaeche = NewEllipseLabel(polygonResults, "Lbl_Flaeche");
  LbL_Innenwinkelsumme = NewEllipseLabel(polygonResults, "LbL_Innenwinkelsumme");
  Lbl_Diag_Zahl = NewEllipseLabel(polygonResults, "Lbl_Diag_Zahl");
  Lbl_Umfang = NewEllipseLabel(polygonResults, "Lbl_Umfang");
  const QList<QPair<QString, QLabel*>> polygonRows = {
      {QStringLiteral("Inradius r:"), Lbl_ri},
      {QStringLiteral("Side s:"), Lbl_Seite},
      {QStringLiteral("Central angle ") + rho + u':', Lbl_Zentri},
      {QStringLiteral("Area A:"), Lbl_Flaeche},
      {QStringLiteral("Sum of angles:"), LbL_Innenwinkelsumme},
      {QStringLiteral("Number of diagonals n<sub>d</sub>:"), Lbl_Diag_Zahl},
      {QStringLiteral("Perimeter p:"), Lbl_Umfang}};
  for (int i = 0; i < polygonRows.size(); ++i) {
    resultGrid->addWidget(new QLabel(polygonRows[i].first, polygonResults), i, 0);
    resultGrid->addWidget(polygonRows[i].second, i, 1);
  }
  resultGrid->setColumnStretch(1, 1);
  polygonLayout->addWidget(polygonResults);
  auto* polygonDisplay = new QGroupBox(QStringLiteral("Display"), polygonBox);
  polygonDisplay->setObjectName(QStringLiteral("Groupbox8"));
  auto* polygonDisplayGrid = new QGridLayout(polygonDisplay);
  polygonDisplayGrid->addWidget(new QLabel(QStringLiteral("Polygon"), polygonDisplay), 0, 0);
  Image3 = NewEllipseLabel(polygonDisplay, "Image3", 0);
  Image3->setFixedSize(50, 16);
  polygonDisplayGrid->addWidget(Image3, 0, 1);
  Chb_Werte_Vieleck = new QCheckBox(QStringLiteral("Show values"), polygonDisplay);
  Chb_Werte_Vieleck->setObjectName(QStringLiteral("Chb_Werte_Vieleck"));
  polygonDisplayGrid->addWidget(Chb_Werte_Vieleck, 0, 2);
  Chb_Alles = new QCheckBox(QStringLiteral("Incircle / Excircle"), polygonDisplay);
  Chb_Alles->setObjectName(QStringLiteral("Chb_Alles"));
  polygonDisplayGrid->addWidget(Chb_Alles, 1, 0);
  Image4 = NewEllipseLabel(polygonDisplay, "Image4", 0);
  Image4->setFixedSize(50, 16);
  polygonDisplayGrid->addWidget(Image4, 1, 1);
  Chb_Fuell = new QCheckBox(QStringLiteral("Fill polygon"), polygonDisplay);
  Chb_Fuell->setObjectName(QStringLiteral("Chb_Fuell"));
  polygonDisplayGrid->addWidget(Chb_Fuell, 2, 0);
  Image5 = NewEllipseLabel(polygonDisplay, "Image5", 0);
  Image5->setFixedSize(12, 12);
  polygonDisplayGrid->addWidget(Image5, 2, 1);
  polygonDisplayGrid->setColumnStretch(3, 1);
  polygonLayout->addWidget(polygonDisplay);
  polygonLayout->addStretch(1);
  top->addWidget(polygonBox, 0, 1);
  Root()->addWidget(Pan_Oben);

  // toggled fires for the button that goes off as well as for the one that goes on, so the test
  // for on keeps the released half from running its handler. Unlike clicked, it also reacts to
  // setChecked, which the field callbacks and the examples rely on.
  connect(Rb_Ellipse, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_EllipseClick();
  });
  connect(Rb_N_Eck, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_N_EckClick();
  });

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Ellipse = NewButton(buttons, "Btn_Ellipse", "&Ellipse");
  Btn_Vieleck = NewButton(buttons, "Btn_Vieleck", "&Polygon");
  Image6 = EndButtonRow(buttons, QStringLiteral("Image6"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  // The button is passed as the sender so that the count test runs; Btn_GraphClick passes
  // Btn_Graph to skip it.
  connect(Btn_Ellipse, &QPushButton::clicked, this, [this] { Btn_EllipseClick(Btn_Ellipse); });
  connect(Btn_Vieleck, &QPushButton::clicked, this, [this] { Btn_VieleckClick(); });

  // The chain runs through the six ellipse fields and then to the corner count and the
  // circumradius.
  ChainTabOrder(EllipseFields() + QList<MaskEdit*>{Ed_Ecken_n, Ed_Ru});

  NumberFieldRow ellipse;
  ellipse.fields = EllipseFields();
  ellipse.mask = kEllipseMask;
  ellipse.maskSet = MaskMoment::Entering;
  // Clicking into an ellipse field turns "&Graph" off until the next successful count test, since
  // the value may be about to change. Checking the selector also switches the calculation buttons
  // if the polygon was active.
  ellipse.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Rb_Ellipse->setChecked(true);
    Btn_Graph->setEnabled(false);
  };
  ellipse.enter = [this](MaskEdit*) { Rb_Ellipse->setChecked(true); };
  ellipse.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
  // From the last ellipse field the way leads back to the first, so the cycle stays within the
  // ellipse half. The other fields name no target of their own.
  ellipse.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_HalbParam ? Ed_Halb_A : nullptr; };
  AddNumberFields(std::move(ellipse));

  NumberFieldRow corners;
  corners.fields = {Ed_Ecken_n};
  // The corner count is a whole number of up to four digits, so it has its own mask and no
  // alignment step on leaving.
  corners.mask = QStringLiteral("9999;1; ");
  corners.maskSet = MaskMoment::Creation;
  corners.click = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Rb_N_Eck->setChecked(true);
  };
  corners.enter = [this](MaskEdit*) { Rb_N_Eck->setChecked(true); };
  AddNumberFields(std::move(corners));

  // No mask is given for this row; kEllipseMask reaches the circumradius through
  // SetDecimalEditMasks when results are shown.
  NumberFieldRow radius;
  radius.fields = {Ed_Ru};
  radius.maskSet = MaskMoment::Creation;
  radius.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Rb_N_Eck->setChecked(true);
  };
  radius.enter = [this](MaskEdit*) { Rb_N_Eck->setChecked(true); };
  radius.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
  radius.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Ru ? Ed_Ecken_n : nullptr; };
  AddNumberFields(std::move(radius));
}

void TForm70::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    // Numerical examples take no argument and stand in the third column; graphical ones need the
    // sender and stand in the fourth, behind a nullptr. The names of the graphical items are
    // repeated in exampleItems in RegisterEllipsePolygonWindow and must stay equal.
    AddItemRows<TForm70>(examples, {
        {"Beispiel1", "Example &Ellipse numerically", &TForm70::Beispiel1Click},
        {"Beispiel3", "Example 1 &Ellipse graphically", nullptr, &TForm70::Beispiel3Click},
        {"Beispiel2Ellipsegraphisch1", "Example 2 &Ellipse graphically", nullptr,
         &TForm70::Beispiel2Ellipsegraphisch1Click},
        {},
        {"Beispiel2", "Example &Polygon numerically", &TForm70::Beispiel2Click},
        {"Beispiel4", "Example 1 &Polygon graphically", nullptr, &TForm70::Beispiel4Click},
        {"Beispiel2Vieleckgraphisch1", "Example 2 &Polygon graphically", nullptr,
         &TForm70::Beispiel2Vieleckgraphisch1Click},
    });
  });
}

void TForm70::StartState() {
  // The frame fills one fill sample; the polygon's is the second.
  QPixmap fill(Image5->size());
  fill.fill(ToQColor(FillColours[std::size_t(kRegularPolygonFill)]));
  Image5->setPixmap(fill);
  Rb_Ellipse->setChecked(true);
  // Called directly as well, because setChecked emits no toggled signal when the button is already
  // checked, and the button states must be set in that case too.
  Rb_EllipseClick();
  Chb_Color->setChecked(true);
  Chb_Alles->setChecked(true);
  Btn_Vieleck->setEnabled(false);
  Btn_Graph->setEnabled(false);
  ClearFigureResults();
  FocusTopPanel();
}

void TForm70::changeEvent(QEvent* event) {
  FigureWindowFrame::changeEvent(event);
  // Qt sends ActivationChange both when a window gains and when it loses activation;
  // isActiveWindow() lets only the gain through.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Each return to the window cancels the calculated state. "&Graph" still works afterwards
  // because Btn_GraphClick sets the flag again before it calculates.
  FigureCalculated = 0;
  FocusTopPanelOnActivation(event);
}

// The limits leave out the polygon's tags 10 and 11, so a filled corner count or radius does not
// disturb the test for exactly two ellipse values.
int TForm70::CountFilledEllipseFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) > 0 && FieldTag(field) < 7; });
}

void TForm70::ClearFigureResults() {
  for (QLabel* label : ResultLabels()) label->clear();
}

// The common way out for a refused figure. The flag is cleared before the message appears, and
// Btn_GraphClick finds it at 0 when the calculation returns.
void TForm70::RefuseFigure(int message) {
  Btn_Graph->setEnabled(false);
  FigureCalculated = 0;
  // Messages 95 and 96 take the required number of values as an argument, here 2; other messages
  // get no argument.
  ShowCatalogMessage(message, message == 95 || message == 96 ? QStringList{QStringLiteral("2")} : QStringList{},
                     MsgInformation);
}

// ---- Selectors ----------------------------------------------------------------------------------------

void TForm70::Rb_EllipseClick() {
  // Only the chosen half can be calculated, and "&Graph" stays off until that has happened, so
  // results of the other half are not drawn by mistake.
  Btn_Ellipse->setEnabled(true);
  Btn_Vieleck->setEnabled(false);
  Btn_Graph->setEnabled(false);
}

void TForm70::Rb_N_EckClick() {
  Btn_Ellipse->setEnabled(false);
  Btn_Vieleck->setEnabled(true);
  Btn_Graph->setEnabled(false);
}

void TForm70::Btn_LoeschenClick() {
  ClearMaskedFields(EllipseFields() + QList<MaskEdit*>{Ed_Ru});
  // The corner count has a mask of its own and is emptied separately from the decimal fields.
  Ed_Ecken_n->clear();
  ClearFigureResults();
  Btn_Graph->setEnabled(false);
  FigureCalculated = 0;
}

// ---- Ellipse ------------------------------------------------------------------------------------------

void TForm70::Btn_EllipseClick(QObject* Sender) {
  LeaveFocusedField();
  // After a solved ellipse the fields hold all six quantities. With a = 8 and b = 3 calculated, a
  // count from "&Graph" would find six values and refuse with message 96, so that path goes
  // straight to reading.
  if (Sender != Btn_Graph) {
    // Exactly two values pass: three typed values give message 96 and a single one gives 95.
    const int filled = CountFilledEllipseFields();
    if (filled > 2) {
      RefuseFigure(96);
      return;
    }
    if (filled < 2) {
      RefuseFigure(95);
      return;
    }
  }
  // An entry without a value stays empty and tells the solver that the quantity is not given. A
  // false from ReadFigureField is a different case: it ends the calculation before any ellipse
  // variable is changed.
  std::array<std::optional<double>, 6> given;
  const QList<MaskEdit*> fields = EllipseFields();  // a, b, e, eps, A, p
  for (int i = 0; i < 6; ++i)
    if (!ReadFigureField(fields[i], given[std::size_t(i)])) {
      Btn_Graph->setEnabled(false);
      FigureCalculated = 0;
      return;
    }
  // The flag is raised before solving, and each refusal below lowers it again through
  // RefuseFigure. On the way from "&Graph" it is already 1.
  if (Sender != Btn_Graph) {
    Btn_Graph->setEnabled(true);
    FigureCalculated = 1;
  }
  // This array follows the field order of EllipseFields(), with the area before the half
  // parameter, and not the order in which the variables are declared.
  double* variables[6] = {&EllipseSemiAxisA, &EllipseSemiAxisB, &EllipseLinearEcc,
                          &EllipseNumEcc,    &EllipseArea,      &EllipseHalfParam};
  for (int i = 0; i < 6; ++i)
    if (given[std::size_t(i)]) *variables[i] = *given[std::size_t(i)];
  // Designated initializers must follow the order of the struct's members, which puts p before
  // area; hence index 5 comes before index 4.
  const EllipseResult r = SolveEllipse(
      {.a = given[0], .b = given[1], .e = given[2], .eps = given[3], .p = given[5], .area = given[4]});
  switch (r.outcome) {
    case EllipseOutcome::NoPair:
      // Only "&Graph" gets here: the fields hold no ellipse to draw.
      RefuseFigure(95);
      return;
    case EllipseOutcome::NoResult:
      // The old perimeter would otherwise stay visible beside inputs that give no ellipse.
      Lbl_Umfang_Ellipse->clear();
      RefuseFigure(101);
      return;
    case EllipseOutcome::Failed:
      RefuseFigure(99);
      return;
    case EllipseOutcome::Solved:
      break;
  }
  // All seven values are replaced together, and only for a solved ellipse. ShowEllipseResults
  // takes its numbers from these variables, so they have to be set before the call.
  EllipseSemiAxisA = r.a;
  EllipseSemiAxisB = r.b;
  EllipseLinearEcc = r.e;
  EllipseNumEcc = r.eps;
  EllipseHalfParam = r.p;
  EllipseArea = r.area;
  EllipsePerimeter = r.perimeter;
  ShowEllipseResults();
}

void TForm70::ShowEllipseResults() {
  // Masks come first and numbers second: a mask laid over a text already written could cut its
  // digits.
  SetDecimalEditMasks(EllipseFields() + QList<MaskEdit*>{Ed_Ru}, kEllipseMask);
  SetMaskedNumber(Ed_Halb_A, EllipseSemiAxisA);
  SetMaskedNumber(Ed_Halb_B, EllipseSemiAxisB);
  SetMaskedNumber(Ed_Lin_Exz, EllipseLinearEcc);
  SetMaskedNumber(Ed_Num_Exz, EllipseNumEcc);
  SetMaskedNumber(Ed_HalbParam, EllipseHalfParam);
  SetMaskedNumber(Ed_Flaeche_Ellipse, EllipseArea);
  Lbl_Umfang_Ellipse->setText(ResultNumberOrSignificantText(EllipsePerimeter));
  // With a = b = 5 both eccentricities are 0, and the alignment that blanks zeros would make these
  // results look missing.
  if (EllipseLinearEcc != 0) {
    AlignMaskEditTextsBlankZero(EllipseFields() + QList<MaskEdit*>{Ed_Ru});
  } else {
    // A circle: both eccentricities show their zero.
    AlignMaskEditTextsBlankZero({Ed_Halb_A, Ed_Halb_B, Ed_Flaeche_Ellipse, Ed_HalbParam, Ed_Ru});
    AlignMaskEditTexts({Ed_Lin_Exz, Ed_Num_Exz});
  }
}

// ---- Regular polygon ----------------------------------------------------------------------------------

void TForm70::Btn_VieleckClick() {
  LeaveFocusedField();
  // Enabled in advance and taken back by each failing path below. FigureCalculated is not raised
  // here; that is done by Btn_GraphClick before it calls this method.
  Btn_Graph->setEnabled(true);
  if (Ed_Ecken_n->Text().trimmed().isEmpty() || !NumberFieldFilled(Ed_Ru)) {
    ClearFigureResults();
    RefuseFigure(95);
    return;
  }
  const std::optional<double> n = ReadFieldNumber(Ed_Ecken_n);
  // The radius is read only when n could be read, so one bad entry ends the calculation without a
  // second attempt.
  const std::optional<double> R = n ? ReadFieldNumber(Ed_Ru) : std::nullopt;
  if (!n || !R) {
    Btn_Graph->setEnabled(false);
    FigureCalculated = 0;
    return;
  }
  const RegularPolygon polygon = RegularPolygonValues(*n, *R);
  // A message other than 0 is already a catalogue number and goes to RefuseFigure unchanged. The
  // labels keep their earlier texts in this case.
  if (polygon.message != 0) {
    RefuseFigure(polygon.message);
    return;
  }
  // Only the radius field: the ellipse's fields keep the results they show (a mask set over 0.314159 or
  // 1E-8 would cut them to 0.314 and 1E-8.000).
  SetDecimalEditMasks({Ed_Ru}, kEllipseMask);
  const QString degree = QString::fromUtf8(" \u00b0");
  Lbl_ri->setText(ResultNumberOrSignificantText(polygon.inradius));
  SetMaskedNumber(Ed_Ru, *R);
  Lbl_Seite->setText(ResultNumberOrSignificantText(polygon.side));
  SetMaskedNumber(Ed_Ecken_n, *n);
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(polygon.area));
  Lbl_Zentri->setText(ResultNumberOrSignificantText(polygon.centralAngle) + degree);
  LbL_Innenwinkelsumme->setText(ResultNumberOrSignificantText(polygon.angleSum) + degree);
  Lbl_Diag_Zahl->setText(ResultNumberOrSignificantText(polygon.diagonals));
  Lbl_Umfang->setText(ResultNumberOrSignificantText(polygon.perimeter));
  AlignMaskEditTextsBlankZero({Ed_Ru});
}

// ---- Graph --------------------------------------------------------------------------------------------

void TForm70::Btn_GraphClick() {
  // Set before the calculation so that a refusal inside it can be noticed: whatever still reads 1
  // afterwards may be drawn.
  FigureCalculated = 1;
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  if (Rb_Ellipse->isChecked()) {
    Btn_EllipseClick(Btn_Graph);
    if (FigureCalculated == 1) {
      EllipseGraph = 1;
      FunctionTermsHandedOver = 0;
      SlotNumbers = {QStringLiteral("0")};
      // The callback takes back the slot list and the ellipse flag, so a later graph does not
      // start with this figure still selected.
      ShowGraphWindowModally([] {
        SlotNumbers.clear();
        EllipseGraph = 0;
      });
    }
  }
  if (Rb_N_Eck->isChecked()) {
    if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
    Btn_VieleckClick();
    // Taken from the check box on every run, even if the polygon is then refused.
    PolygonCirclesShown = Chb_Alles->isChecked() ? 1 : 0;
    if (FigureCalculated == 1) {
      RegularPolygonGraph = 1;
      FunctionTermsHandedOver = 0;
      // With the circles switched on the list is "1", "2"; without them it is "1" alone.
      SlotNumbers = {QStringLiteral("1")};
      if (Chb_Alles->isChecked()) SlotNumbers << QStringLiteral("2");
      ShowGraphWindowModally([] {
        SlotNumbers.clear();
        RegularPolygonGraph = 0;
      });
    }
    // Focus returns to the corner count after drawing and after a refusal alike; an invisible
    // field is left out.
    if (Ed_Ecken_n->isVisible()) Ed_Ecken_n->setFocus(Qt::OtherFocusReason);
  }
  // The state lasts for one run only, so the next "&Graph" has to calculate again.
  FigureCalculated = 0;
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm70::StartExample(bool polygon) {
  (polygon ? Rb_N_Eck : Rb_Ellipse)->setChecked(true);
  // Old entries must go before an example writes its own two values. Left in place they would push
  // the count above 2, or reach the solver as extra given values on the graph path, which has no
  // count test.
  Btn_LoeschenClick();
}

// Graphical examples share this path so that focus goes back to the input panel after the run.
void TForm70::RunFocusedGraphicalExample(QObject* sender, const std::function<void()>& run) {
  RunGraphicalExample(sender, run);
  FocusTopPanel();
}

// By the usual definitions a = 8 and b = 3 give e = sqrt(55), about 7.416, a numerical
// eccentricity of about 0.927, p = 9 / 8 = 1.125 and an area of about 75.398.
void TForm70::Beispiel1Click() {
  StartExample(false);
  Ed_Halb_A->SetText(QStringLiteral("8"));
  Ed_Halb_B->SetText(QStringLiteral("3"));
  Btn_EllipseClick(Btn_Ellipse);
  FocusTopPanel();
}

void TForm70::Beispiel3Click(QObject* Sender) {
  RunFocusedGraphicalExample(Sender, [this] {
    StartExample(false);
    // Display options are set before Btn_GraphClick, because the graph window opens modally inside
    // that call and later changes would come too late for it.
    ShowGraphText = 1;
    Chb_Werte->setChecked(true);
    Chb_Color->setChecked(true);
    Ed_Halb_A->SetText(QStringLiteral("10"));
    Ed_Halb_B->SetText(QStringLiteral("5"));
    Btn_GraphClick();
  });
}

void TForm70::Beispiel2Ellipsegraphisch1Click(QObject* Sender) {
  RunFocusedGraphicalExample(Sender, [this] {
    StartExample(false);
    ShowGraphText = 0;
    Chb_Werte->setChecked(false);
    Chb_Color->setChecked(false);
    Ed_Halb_A->SetText(QStringLiteral("12"));
    // The number 4.5 is joined with the current separator, since a fixed point or comma would not
    // suit every setting.
    Ed_Halb_B->SetText(QStringLiteral("4") + DecimalSeparator() + QStringLiteral("5"));
    Btn_GraphClick();
  });
}

// A pentagon with R = 5 has a central angle of 360 / 5 = 72°, an angle sum of 3 * 180 = 540°, 5 *
// 2 / 2 = 5 diagonals and a side of 10 * sin(36°), about 5.878.
void TForm70::Beispiel2Click() {
  StartExample(true);
  Ed_Ecken_n->SetText(QStringLiteral("5"));
  Ed_Ru->SetText(QStringLiteral("5"));
  Btn_VieleckClick();
  FocusTopPanel();
}

void TForm70::Beispiel4Click(QObject* Sender) {
  RunFocusedGraphicalExample(Sender, [this] {
    StartExample(true);
    ShowGraphText = 1;
    Chb_Werte_Vieleck->setChecked(true);
    Chb_Fuell->setChecked(true);
    // The circles are switched on here, so Btn_GraphClick hands over both slots, "1" and "2".
    Chb_Alles->setChecked(true);
    Ed_Ecken_n->SetText(QStringLiteral("8"));
    Ed_Ru->SetText(QStringLiteral("5"));
    Btn_GraphClick();
  });
}

void TForm70::Beispiel2Vieleckgraphisch1Click(QObject* Sender) {
  RunFocusedGraphicalExample(Sender, [this] {
    StartExample(true);
    ShowGraphText = 1;
    Chb_Werte_Vieleck->setChecked(false);
    Chb_Fuell->setChecked(false);
    // Without the circles only slot "1" is handed over, which makes this the counterpart to
    // Beispiel4Click.
    Chb_Alles->setChecked(false);
    Ed_Ecken_n->SetText(QStringLiteral("10"));
    Ed_Ru->SetText(QStringLiteral("7"));
    Btn_GraphClick();
  });
}

// ---- Listing ------------------------------------------------------------------------------------------

QString TForm70::ListingTitle() const {
  // An empty title is returned while neither selector is checked, as is the case until StartState
  // has run.
  if (Rb_Ellipse->isChecked()) return QStringLiteral("Ellipse");
  if (Rb_N_Eck->isChecked()) return QStringLiteral("Polygon");
  return QString();
}

// Entries copy the texts on screen and calculate nothing, so a cleared label gives an entry with
// its caption only. Angles already carry their degree sign from Btn_VieleckClick; the unit is
// added to the area alone.
QStringList TForm70::ListingEntries() const {
  const QString unit = QStringLiteral(" SU");
  if (Rb_Ellipse->isChecked())
    return {QStringLiteral("Major axis a: ") + TrimmedFieldText(Ed_Halb_A),
            QStringLiteral("Minor axis b: ") + TrimmedFieldText(Ed_Halb_B),
            QStringLiteral("Eccentricity linear e: ") + TrimmedFieldText(Ed_Lin_Exz),
            QStringLiteral("Eccentricity num. eta: ") + TrimmedFieldText(Ed_Num_Exz),
            QStringLiteral("Area A: ") + TrimmedFieldText(Ed_Flaeche_Ellipse) + unit,
            QStringLiteral("Parameter p: ") + TrimmedFieldText(Ed_HalbParam),
            QStringLiteral("Perimeter p: ") + Lbl_Umfang_Ellipse->text()};
  if (Rb_N_Eck->isChecked())
    return {QStringLiteral("Count of edges n: ") + TrimmedFieldText(Ed_Ecken_n),
            QStringLiteral("Circumradius R: ") + TrimmedFieldText(Ed_Ru),
            QStringLiteral("Inradius r: ") + Lbl_ri->text(),
            QStringLiteral("Side s: ") + Lbl_Seite->text(),
            QStringLiteral("Central angle ") + QChar(0x03c1) + QStringLiteral(": ") + Lbl_Zentri->text(),
            QStringLiteral("Area A: ") + Lbl_Flaeche->text() + unit,
            QStringLiteral("Sum of angles: ") + LbL_Innenwinkelsumme->text(),
            QStringLiteral("Number of diagonals nd: ") + Lbl_Diag_Zahl->text(),
            QStringLiteral("Perimeter p: ") + Lbl_Umfang->text()};
  return {};
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterEllipsePolygonWindow() {
  // Form70 is a QPointer and turns null when the window is destroyed. The callbacks below outlive
  // any single window, so each tests it at the time of the call.
  RegisterGraphTopicForm(kEllipsePolygonWindow.ClassName(), Form70);
  RegisterFigureListing(
      kEllipsePolygonPrintMode, [] { return Form70 ? Form70->ListingTitle() : QString(); },
      [] { return Form70 ? Form70->ListingEntries() : QStringList(); });

  GraphPresetRows rows;
  rows.position = 25;
  rows.section = kEllipsePolygonSection;
  // The preset number is ignored: whichever preset is chosen, the octagon example is drawn.
  rows.run = [](int, QObject* sender) {
    if (Form70) Form70->Beispiel4Click(sender);
  };
  rows.reloadCount = 3;
  // These indexes are the same constants that choose the fill sample in EllipsePolygonRow and the
  // colour of Image5 in StartState, so samples and stored fills stay matched.
  rows.fillKeys = {{QStringLiteral("Fill1"), kEllipseFill}, {QStringLiteral("Fill2"), kRegularPolygonFill}};
  rows.presets = {QString::fromUtf8("2 Black, 3 Blue · ..LT.F. · ax Blue"),
                  QString::fromUtf8("2 Black, 3 Blue · ASLT.F. · ax Blue · noval"),
                  QString::fromUtf8("1–3 Blue · A.LTGF. · ax Blue · eq"),
                  QString::fromUtf8("2 Green, 3 Blue · ASLT.FI · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel3"), QStringLiteral("Beispiel4"),
                       QStringLiteral("Beispiel2Ellipsegraphisch1"), QStringLiteral("Beispiel2Vieleckgraphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Green");
  rows.solidTo = 3;
  RegisterGraphPresetRows(kEllipsePolygonWindow, OpenForm(Form70), rows);
}

}  // namespace kv
