// The window "Coordinate systems - Euler's triangle" and its listing.
#include "geometry/coordinates_euler_triangle_window.h"

#include <algorithm>
#include <cmath>

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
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

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "geometry/coordinate_systems.h"
#include "geometry/euler_triangle.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"

namespace kv {

QPointer<TForm88> Form88;

namespace {

// Coordinates take a sign; sides and angles of the triangle do not.
const QString kCoordinateMask = QStringLiteral("#999999,999;1; ");
const QString kTriangleMask = QStringLiteral("999999,999;1; ");

// The row (0 Cartesian, 1 polar, 2 cylindrical) of Ed_1 … Ed_9: the fields run column by column.
int RowOfField(int number) { return (number - 1) % 3; }

// A spherical triangle with its vertices, sides and angles named.
class SphericalTrianglePicture : public QWidget {
 public:
  explicit SphericalTrianglePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(130, 130);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawEllipse(QPointF(65, 65), 60, 60);
    const QPointF a(22, 100), b(110, 92), c(60, 20);
    QPainterPath path(a);
    path.quadTo(QPointF(66, 108), b);
    path.quadTo(QPointF(96, 48), c);
    path.quadTo(QPointF(32, 52), a);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawPath(path);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(8, 112), QStringLiteral("A"));
    p.drawText(QPointF(114, 106), QStringLiteral("B"));
    p.drawText(QPointF(56, 14), QStringLiteral("C"));
    p.drawText(QPointF(86, 62), QStringLiteral("a"));
    p.drawText(QPointF(28, 62), QStringLiteral("b"));
    p.drawText(QPointF(62, 118), QStringLiteral("c"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(30, 96), QString(QChar(0x03b1)));
    p.drawText(QPointF(96, 88), QString(QChar(0x03b2)));
    p.drawText(QPointF(58, 36), QString(QChar(0x03b3)));
  }
};

TopicWindowRow CoordinatesRow() {
  TopicWindowRow row =
      FigureWindowRow(kCoordinatesEulerTriangleWindow, QStringLiteral("Coordinate systems - Euler's triangle"));
  // The status text spells the apostrophe as the caption does not.
  row.statusText = QStringLiteral(" Coordinate systems - Euler's triangle");
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kCoordinatesHelp;
  row.printMode = kCoordinatesPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutShift = 20;
  return row;
}

MaskEdit* NewField(QWidget* parent, const QString& name, int tag) { return NewQuantityField(parent, name, 96, tag); }

QLabel* NewCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}


}  // namespace

TForm88::TForm88(QWidget* parent) : FigureWindowFrame(CoordinatesRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm88::~TForm88() = default;

void TForm88::BuildControls() {
  Pan_oben = NewTopPanel(QStringLiteral("Pan_oben"));
  auto* top = new QGridLayout(Pan_oben);

  auto* modes = new QButtonGroup(this);
  Rb_Koord = new QRadioButton(QString::fromUtf8("Coordinate systems (angle in \u00b0)"), Pan_oben);
  Rb_Koord->setObjectName(QStringLiteral("Rb_Koord"));
  Rb_Kugel = new QRadioButton(QString::fromUtf8("Euler's triangle (sides and angle in \u00b0)"), Pan_oben);
  Rb_Kugel->setObjectName(QStringLiteral("Rb_Kugel"));
  modes->addButton(Rb_Koord);
  modes->addButton(Rb_Kugel);
  top->addWidget(Rb_Koord, 0, 0, 1, 2);

  auto* grid = new QGroupBox(Pan_oben);
  grid->setObjectName(QStringLiteral("GroupBox1"));
  auto* gridLayout = new QGridLayout(grid);
  Rg_Koord = new QButtonGroup(this);
  const char* rows[] = {"Cartesian", "Polar", "Cylindrical"};
  const QString alpha(QChar(0x03b1)), beta(QChar(0x03b2));
  const QString captions[9] = {QStringLiteral("x:"), QStringLiteral("r:"), QStringLiteral("r:"),
                               QStringLiteral("y:"), alpha + u':',        alpha + u':',
                               QStringLiteral("z:"), beta + u':',         QStringLiteral("z:")};
  for (int row = 0; row < 3; ++row) {
    auto* item = new QRadioButton(QString::fromLatin1(rows[row]), grid);
    item->setObjectName(QStringLiteral("Rg_Koord%1").arg(row));
    Rg_Koord->addButton(item, row);
    gridLayout->addWidget(item, row, 0);
  }
  for (int n = 1; n <= 9; ++n) {
    const int row = RowOfField(n), column = (n - 1) / 3;
    coordinates_[std::size_t(n - 1)] = NewField(grid, QStringLiteral("Ed_%1").arg(n), 0);
    Ed(n)->setAccessibleName(QString::fromLatin1(rows[row]) + u' ' + captions[n - 1].chopped(1));
    gridLayout->addWidget(NewCaption(captions[n - 1], grid), row, 1 + 2 * column);
    gridLayout->addWidget(Ed(n), row, 2 + 2 * column);
  }
  Lbl_EmptyField = new QLabel(QString::fromLatin1(kEmptyFieldCountsAsZero), grid);
  Lbl_EmptyField->setObjectName(QStringLiteral("Lbl_EmptyField"));
  gridLayout->addWidget(Lbl_EmptyField, 3, 1, 1, 6);
  top->addWidget(grid, 1, 0, 1, 2);
  connect(Rg_Koord, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) Rg_KoordClick(id);
  });

  top->addWidget(Rb_Kugel, 2, 0, 1, 2);
  auto* triangleBox = new QGroupBox(Pan_oben);
  triangleBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* triangleLayout = new QGridLayout(triangleBox);
  triangleLayout->addWidget(new QLabel(QString::fromUtf8("Sides in \u00b0"), triangleBox), 0, 0);
  triangleLayout->addWidget(new QLabel(QString::fromUtf8("Angles in \u00b0 "), triangleBox), 1, 0);
  const char* names[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_Alpha", "Ed_Beta", "Ed_Gamma"};
  const QString partCaptions[] = {QStringLiteral("a:"), QStringLiteral("b:"), QStringLiteral("c:"),
                                  alpha + u':', beta + u':', QString(QChar(0x03b3)) + u':'};
  for (int i = 0; i < 6; ++i) {
    triangle_[std::size_t(i)] = NewField(triangleBox, QString::fromLatin1(names[i]), i + 1);
    triangleLayout->addWidget(NewCaption(partCaptions[i], triangleBox), i / 3, 1 + 2 * (i % 3));
    triangleLayout->addWidget(triangle_[std::size_t(i)], i / 3, 2 + 2 * (i % 3));
  }
  Ed_A = triangle_[0];
  Ed_B = triangle_[1];
  Ed_C = triangle_[2];
  Ed_Alpha = triangle_[3];
  Ed_Beta = triangle_[4];
  Ed_Gamma = triangle_[5];
  triangleLayout->addWidget(new QLabel(QStringLiteral("Spherical excess:"), triangleBox), 2, 0, 1, 2);
  Lbl_Exzess = new QLabel(triangleBox);
  Lbl_Exzess->setObjectName(QStringLiteral("Lbl_Exzess"));
  triangleLayout->addWidget(Lbl_Exzess, 2, 2, 1, 2);
  top->addWidget(triangleBox, 3, 0);

  auto* imageBox = new QGroupBox(QStringLiteral("Image"), Pan_oben);
  imageBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* imageLayout = new QVBoxLayout(imageBox);
  imageLayout->addWidget(new SphericalTrianglePicture(imageBox));
  top->addWidget(imageBox, 3, 1);
  Root()->addWidget(Pan_oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = new QPushButton(QStringLiteral("&Delete"), this);
  Btn_Loeschen->setObjectName(QStringLiteral("Btn_Loeschen"));
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), this);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  buttons->addWidget(Btn_Loeschen);
  buttons->addWidget(Btn_Berechnen);
  EndButtonRow(buttons, QStringLiteral("Image2"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  ChainTabOrder(CoordinateFields() + QList<MaskEdit*>{Ed_A, Ed_Alpha, Ed_B, Ed_Beta, Ed_C, Ed_Gamma});

  NumberFieldRow coordinates;
  coordinates.fields = CoordinateFields();
  coordinates.mask = kCoordinateMask;
  coordinates.maskSet = MaskMoment::Entering;
  coordinates.click = [this](MaskEdit* field) {
    Rb_Koord->setChecked(true);
    SetKoordIndex(RowOfField(int(CoordinateFields().indexOf(field)) + 1));
    SelectAllMaskEdit(field);
  };
  coordinates.enter = [this](MaskEdit*) { Rb_Koord->setChecked(true); };
  coordinates.leave = [this](MaskEdit*) { AlignFilledMaskEditTexts(CoordinateFields()); };
  coordinates.next = [this](MaskEdit* field) -> QWidget* {
    return field == Ed(9) && Rb_Koord->isChecked() ? Ed(1) : nullptr;
  };
  AddNumberFields(std::move(coordinates));

  NumberFieldRow parts;
  parts.fields = TriangleFields();
  parts.mask = kTriangleMask;
  parts.maskSet = MaskMoment::Entering;
  parts.click = [this](MaskEdit* field) {
    Rb_Kugel->setChecked(true);
    SelectAllMaskEdit(field);
  };
  parts.enter = [this](MaskEdit*) { Rb_Kugel->setChecked(true); };
  parts.leave = [this](MaskEdit*) { AlignMaskEditTextsBlankZero(TriangleFields()); };
  parts.next = [this](MaskEdit* field) -> QWidget* {
    return field == Ed_Gamma && Rb_Kugel->isChecked() ? Ed_A : nullptr;
  };
  AddNumberFields(std::move(parts));
}

void TForm88::BuildMenus() {
  const auto examples = [this](QMenu* menu) {
    AddItemRows<TForm88>(menu, {
        {"Beispiell11", "Example C&oordinates", &TForm88::Beispiell11Click},
        {"Beispiel21", "Example Euler's triangle", &TForm88::Beispiel21Click},
    });
  };
  BuildFigureMenus(examples, QStringLiteral("Beispiele1"), QStringLiteral("&Examples"), false);
}

void TForm88::StartState() {
  Rb_Koord->setChecked(true);
  SetDecimalEditMasks(CoordinateFields(), kCoordinateMask);
  SetDecimalEditMasks(TriangleFields(), kTriangleMask);
  Lbl_Exzess->clear();
  FocusTopPanel();
}

void TForm88::changeEvent(QEvent* event) {
  FigureWindowFrame::changeEvent(event);
  if (!FocusTopPanelOnActivation(event)) return;
  AlignMaskEditTextsBlankZero(CoordinateFields());
  AlignMaskEditTextsBlankZero(TriangleFields());
}

int TForm88::KoordIndex() const { return Rg_Koord->checkedId(); }

void TForm88::SetKoordIndex(int index) {
  if (QAbstractButton* item = Rg_Koord->button(index)) item->setChecked(true);
}

int TForm88::CountFilledTriangleFields() const {
  return CountFilledFields(this, [](const MaskEdit* field) { return FieldTag(field) > 0; });
}

void TForm88::ClearFields(const QList<MaskEdit*>& fields) {
  ClearNamedControls(this, QList<QWidget*>(fields.begin(), fields.end()));
  SetDecimalEditMasks(fields, QStringLiteral(" "));
  for (MaskEdit* field : fields) field->clear();
}

void TForm88::Rg_KoordClick(int index) {
  Rb_Koord->setChecked(true);
  QList<MaskEdit*> others;
  for (int n = 1; n <= 9; ++n)
    if (RowOfField(n) != index) others << Ed(n);
  ClearFields(others);
}

void TForm88::BitBtn1Click() {
  if (Rb_Kugel->isChecked()) {
    ClearFields(TriangleFields());
    Lbl_Exzess->clear();
  } else {
    ClearFields(CoordinateFields());
  }
}

void TForm88::Btn_BerechnenClick() {
  LeaveFocusedField();
  if (Rb_Kugel->isChecked())
    SolveTriangle();
  else
    ConvertCoordinates();
}

void TForm88::ConvertCoordinates() {
  const int row = KoordIndex();
  if (row >= 0) {
    // The row's fields: Ed_(row+1), Ed_(row+4), Ed_(row+7); an empty one counts as 0.
    std::array<Extended, 3> read{};
    for (int k = 0; k < 3; ++k) {
      const std::optional<double> value = ReadFieldNumber(Ed(row + 1 + 3 * k), BlankField::Zero);
      if (!value) return;
      read[std::size_t(k)] = *value;
    }
    const Extended u = read[0], v = read[1], w = read[2];
    const CoordinateValues c = row == 0 ? FromCartesian(u, v, w) : row == 1 ? FromPolar(u, v, w) : FromCylindrical(u, v, w);
    const Extended values[9] = {c.x, c.r, c.rho, c.y, c.alpha, c.cylAlpha, c.z, c.beta, c.cylZ};
    // A cosine of 90° times the typed values is rounding noise of their size.
    const Extended scale = std::max({std::fabs(u), std::fabs(v), std::fabs(w)});
    // The row's own fields are read as they show (a result written in full there stays whole).
    for (int n = 1; n <= 9; ++n) {
      if (RowOfField(n) == row) continue;
      SetDecimalEditMasks({Ed(n)}, kCoordinateMask);
      SetMaskedNumber(Ed(n), values[n - 1], scale);
    }
  }
  AlignFilledMaskEditTexts(CoordinateFields());
}

void TForm88::SolveTriangle() {
  const int filled = CountFilledTriangleFields();
  if (filled < 3 ? RefuseByCount(filled, CountLimit::Exactly, 3) : RefuseByCount(filled, CountLimit::AtMost, 3)) return;
  // A blank part is not given; the alignment below empties it.
  std::array<double, 6> parts{};
  for (std::size_t i = 0; i < 6; ++i) {
    if (NumberFieldBlank(triangle_[i])) continue;
    const std::optional<double> value = ReadFieldNumber(triangle_[i]);
    if (!value) return;
    parts[i] = *value;
  }
  AlignMaskEditTextsBlankZero(TriangleFields());
  std::array<bool, 6> given{};
  for (std::size_t i = 0; i < 6; ++i) given[i] = !triangle_[i]->Text().isEmpty();
  const EulerResult result = SolveEulerTriangle(parts, given);
  if (result.outcome == EulerOutcome::NoMatch) return;
  if (result.outcome != EulerOutcome::Solved) {
    Lbl_Exzess->clear();
    ShowCatalogMessage(result.outcome == EulerOutcome::NoResult ? 101 : 104, {}, MsgInformation);
    return;
  }
  // Only the computed parts get the mask again: a given one may show a former result in full.
  for (std::size_t i = 0; i < 6; ++i) {
    if (given[i]) continue;
    SetDecimalEditMasks({triangle_[i]}, kTriangleMask);
    SetMaskedNumber(triangle_[i], result.parts[i]);
  }
  // The excess is the angle sum less 180°: noise below the rounding of 180.
  Lbl_Exzess->setText(SignificantTextOr(FixedText(result.excess, 4, 10), result.excess, 4, 180));
  AlignMaskEditTexts(TriangleFields());
}

void TForm88::Beispiell11Click() {
  BitBtn1Click();
  Rb_Koord->setChecked(true);
  SetKoordIndex(1);
  SetDecimalEditMasks(CoordinateFields(), kCoordinateMask);
  SetDecimalEditMasks(TriangleFields(), kTriangleMask);
  Ed(2)->SetText(QStringLiteral("2"));
  Ed(5)->SetText(QStringLiteral("30"));
  Ed(8)->SetText(QStringLiteral("20"));
  AlignFilledMaskEditTexts(CoordinateFields());
  for (MaskEdit* field : TriangleFields()) field->clear();
  Lbl_Exzess->clear();
  AlignMaskEditTextsBlankZero(TriangleFields());
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm88::Beispiel21Click() {
  BitBtn1Click();
  Rb_Kugel->setChecked(true);
  SetDecimalEditMasks(CoordinateFields(), kCoordinateMask);
  SetDecimalEditMasks(TriangleFields(), kTriangleMask);
  Ed_A->SetText(QStringLiteral("10"));
  Ed_Beta->SetText(QStringLiteral("5"));
  Ed_C->SetText(QStringLiteral("5"));
  AlignFilledMaskEditTexts(CoordinateFields());
  AlignMaskEditTextsBlankZero(TriangleFields());
  Btn_BerechnenClick();
  FocusTopPanel();
}

QString TForm88::ListingTitle() const {
  return Rb_Kugel->isChecked() ? QStringLiteral("Euler's triangle") : QStringLiteral("Coordinates");
}

QStringList TForm88::ListingEntries() const {
  const QString degree = QString(QChar(0x00b0));
  if (Rb_Kugel->isChecked())
    return {QStringLiteral("Sides: "),
            QStringLiteral("a: ") + TrimmedFieldText(Ed_A) + degree,
            QStringLiteral("b: ") + TrimmedFieldText(Ed_B) + degree,
            QStringLiteral("c: ") + TrimmedFieldText(Ed_C) + degree,
            QString(),
            QStringLiteral("Angles: "),
            QStringLiteral("Alpha: ") + TrimmedFieldText(Ed_Alpha) + degree,
            QStringLiteral("Beta: ") + TrimmedFieldText(Ed_Beta) + degree,
            QStringLiteral("Gamma: ") + TrimmedFieldText(Ed_Gamma) + degree,
            QString(),
            QStringLiteral("Spherical excess: ") + Lbl_Exzess->text()};
  return {QStringLiteral("Cartesian coordinates: "),
          QStringLiteral("X: ") + TrimmedFieldText(Ed(1)),
          QStringLiteral("Y: ") + TrimmedFieldText(Ed(4)),
          QStringLiteral("Z: ") + TrimmedFieldText(Ed(7)),
          QString(),
          QStringLiteral("Polar coordinates: "),
          QStringLiteral("r: ") + TrimmedFieldText(Ed(2)),
          QStringLiteral("alpha: ") + TrimmedFieldText(Ed(5)) + degree,
          QStringLiteral("beta: ") + TrimmedFieldText(Ed(8)) + degree,
          QString(),
          QStringLiteral("Cylindrical coordinates: "),
          QStringLiteral("r: ") + TrimmedFieldText(Ed(3)),
          QStringLiteral("alpha: ") + TrimmedFieldText(Ed(6)) + degree,
          QStringLiteral("z: ") + TrimmedFieldText(Ed(9))};
}

void RegisterCoordinateWindow() {
  RegisterFigureListing(
      kCoordinatesPrintMode, [] { return Form88 ? Form88->ListingTitle() : QString(); },
      [] { return Form88 ? Form88->ListingEntries() : QStringList(); });
}

}  // namespace kv
