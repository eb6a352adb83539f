// The window "Quadrilateral" and its rows with the graph window and the report.
#include "geometry/quadrilateral_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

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
#include "geometry/quad_figure.h"
#include "geometry/quad_state.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "reports/figure_listings.h"

namespace kv {

QPointer<TForm74> Form74;

namespace {

const QString kQuadFieldMask = QStringLiteral("999999,999;1; ");
const QString kQuadAlphaLetter = QString(QChar(0x03b1));
const QString kQuadDegreeSign = QString(QChar(0x00b0));

enum QuadResultIndex { kQuadArea, kQuadDiagE, kQuadDiagF, kQuadPerimeter, kQuadHeightB, kQuadDiagAngle };

// The result rows of each kind, top to bottom.
QList<int> QuadResultOrder(QuadKind kind) {
  switch (kind) {
    case QuadKind::Rectangle:
      return {kQuadArea, kQuadDiagE, kQuadDiagF, kQuadPerimeter};
    case QuadKind::Parallelogram:
      return {kQuadArea, kQuadPerimeter, kQuadHeightB, kQuadDiagAngle};
    case QuadKind::Trapezoid:
    case QuadKind::Deltoid:
      return {kQuadArea, kQuadDiagE, kQuadDiagF, kQuadPerimeter, kQuadDiagAngle};
  }
  return {};
}

// Input rows 1 … 6 that each kind shows.
QList<int> QuadInputRows(QuadKind kind) {
  switch (kind) {
    case QuadKind::Rectangle:
      return {1, 2};
    case QuadKind::Parallelogram:
      return {1, 2, 3, 4, 5, 6};
    case QuadKind::Trapezoid:
      return {1, 2, 3, 4};
    case QuadKind::Deltoid:
      return {1, 2, 3};
  }
  return {};
}

// The figure of a kind with its corners, sides, angle and diagonals named, beside its radio button.
class QuadKindPicture : public QWidget {
 public:
  QuadKindPicture(QuadKind kind, const QString& name, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(name);
    setFixedSize(150, 74);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    QPointF A, B, C, D;
    switch (kind_) {
      case QuadKind::Rectangle:
        A = {20, 60}, B = {120, 60}, C = {120, 14}, D = {20, 14};
        break;
      case QuadKind::Parallelogram:
        A = {14, 60}, B = {104, 60}, C = {136, 14}, D = {46, 14};
        break;
      case QuadKind::Trapezoid:
        A = {12, 60}, B = {138, 60}, C = {102, 14}, D = {44, 14};
        break;
      case QuadKind::Deltoid:
        A = {12, 37}, B = {46, 64}, C = {140, 37}, D = {46, 10};
        break;
    }
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawPolygon(QPolygonF{A, B, C, D});
    p.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
    p.drawLine(A, C);
    p.drawLine(B, D);
    if (kind_ == QuadKind::Parallelogram || kind_ == QuadKind::Trapezoid) {
      p.setPen(QPen(QColor(128, 0, 0), 1));
      p.drawLine(D, QPointF(D.x(), A.y()));
    }
    QFont font = this->font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const bool kite = kind_ == QuadKind::Deltoid;
    p.drawText(A + QPointF(kite ? -10 : -10, kite ? 4 : 10), QStringLiteral("A"));
    p.drawText(B + QPointF(kite ? -3 : 3, kite ? 10 : 10), QStringLiteral("B"));
    p.drawText(C + QPointF(3, kite ? 4 : 0), QStringLiteral("C"));
    p.drawText(D + QPointF(kite ? -3 : -10, kite ? -1 : 0), QStringLiteral("D"));
    font.setBold(false);
    p.setFont(font);
    const auto mid = [](QPointF u, QPointF v) { return (u + v) / 2; };
    p.drawText(mid(A, B) + QPointF(kite ? -8 : 0, kite ? 10 : 10), QStringLiteral("a"));
    if (kind_ == QuadKind::Trapezoid)
      p.drawText(mid(D, C) + QPointF(0, -2), QStringLiteral("c"));
    else
      p.drawText(mid(kite ? B : A, kite ? C : D) + QPointF(kite ? 2 : -10, kite ? 10 : 4), QStringLiteral("b"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(A + QPointF(kite ? 12 : 8, kite ? 4 : -3), kQuadAlphaLetter);
    p.setPen(QColor(0, 128, 0));
    // Each diagonal named a part of the way from its first corner, clear of the crossing.
    const auto along = [](QPointF u, QPointF v, double t) { return u + (v - u) * t; };
    p.drawText(along(A, C, kite ? 0.6 : 0.3) + QPointF(kite ? 0 : -2, -3), QStringLiteral("e"));
    p.drawText(along(B, D, kite ? 0.3 : 0.3) + QPointF(3, kite ? 0 : -2), QStringLiteral("f"));
  }

 private:
  QuadKind kind_;
};

TopicWindowRow QuadrilateralWindowRow() {
  TopicWindowRow row = FigureWindowRow(kQuadrilateralWindow, QStringLiteral("Quadrilateral"));
  row.statusMoments = kStatusAtCreation;
  row.styleSection = kQuadrilateralSection;
  row.helpContext = kQuadrilateralHelp;
  row.printMode = kQuadrilateralPrintMode;
  row.report = ReportKind::Rep_1;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutNames = {QStringLiteral("Groupbox1"),  QStringLiteral("Groupbox2"),   QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox10"), QStringLiteral("RG_Rechteck"), QStringLiteral("RG_Parallel"),
                     QStringLiteral("RG_Trapez"),  QStringLiteral("RG_Drachen"),  QStringLiteral("Ed_Diag_E"),
                     QStringLiteral("Ed_Diag_F"),  QStringLiteral("Ed_1"),        QStringLiteral("Ed_2"),
                     QStringLiteral("Ed_3"),       QStringLiteral("Ed_4")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  row.fillSample = QStringLiteral("Image4");
  row.fillEntry = kQuadrilateralFillEntry;
  return row;
}

QLabel* NewQuadLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// One example of "&Examples I": the kind, the typed values by field (Ed_1 … Ed_4), whether it draws, and
// for a drawing one ShowGraphText and the boxes Show values, Fill, Mark points, Diagonals, Mark all.
struct QuadExample {
  const char* item;
  const char* caption;
  QuadKind kind;
  std::array<const char*, 4> inputs;  // null: the field is not typed
  bool graph;
  int showGraphText;  // -1 unchanged
  std::array<bool, 5> boxes;
};

constexpr std::array<bool, 5> kQuadFilledBoxes = {false, true, true, false, false};
constexpr std::array<bool, 5> kQuadValueBoxes = {true, false, false, false, true};

const QuadExample kQuadExamples[] = {
    {"Beispiel1", "Example &Rectangle numerically", QuadKind::Rectangle, {"8", "6", nullptr, nullptr}, false, -1, {}},
    {"Beispiel3",
     "Example 1 R&ectangle graphically",
     QuadKind::Rectangle,
     {"4", "8", nullptr, nullptr},
     true,
     0,
     kQuadFilledBoxes},
    {"Beispiel2Rechteckgraphisch1",
     "Example 2 R&ectangle graphically",
     QuadKind::Rectangle,
     {"8", "6", nullptr, nullptr},
     true,
     1,
     kQuadValueBoxes},
    {"Beispiel2",
     "Example Parallelogram numerically",
     QuadKind::Parallelogram,
     {"2", "6", nullptr, "60"},
     false,
     1,
     {}},
    {"Beispiel4",
     "Example 1 Parallelogram graphically",
     QuadKind::Parallelogram,
     {"10", "8", nullptr, "70"},
     true,
     0,
     kQuadFilledBoxes},
    {"Beispiel2ParallGraph",
     "Example 2 Parallelogram graphically",
     QuadKind::Parallelogram,
     {"10", "7", nullptr, "30"},
     true,
     1,
     kQuadValueBoxes},
    {"BeispielParallelogrammnumerisch1",
     "Example Trapezoid numerically",
     QuadKind::Trapezoid,
     {"13", "4", "7", "40"},
     false,
     -1,
     {}},
    {"BeispielTrapezgraphisch1",
     "Example 1 Trapezoid graphically",
     QuadKind::Trapezoid,
     {"10", "6", "7", "80"},
     true,
     0,
     kQuadFilledBoxes},
    {"Beispiel2Trapezgraphisch1",
     "Example 2 Trapezoid graphically",
     QuadKind::Trapezoid,
     {"6", "8", "5", "60"},
     true,
     1,
     kQuadValueBoxes},
    {"BeispielDrachenvierecknumerisch1",
     "Example Deltoid numerically",
     QuadKind::Deltoid,
     {"6", "12", "30", nullptr},
     false,
     -1,
     {}},
    {"BeispielDrachenviereckgraphisch1",
     "Example 1 Deltoid graphically",
     QuadKind::Deltoid,
     {"5", "15", "60", nullptr},
     true,
     0,
     kQuadFilledBoxes},
    {"Beispiel2Drachenviereckgraphisch1",
     "Example 2 Deltoid graphically",
     QuadKind::Deltoid,
     {"10", "8", "80", nullptr},
     true,
     1,
     kQuadValueBoxes},
};

const QuadExample* FindQuadExample(const QString& item) {
  for (const QuadExample& example : kQuadExamples)
    if (item == QLatin1String(example.item)) return &example;
  return nullptr;
}

}  // namespace

TForm74::TForm74(QWidget* parent) : FigureWindowFrame(QuadrilateralWindowRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
}

TForm74::~TForm74() = default;

void TForm74::BuildControls() {
  Pan_Oben = NewTopPanel();
  auto* top = NewPanelGrid(Pan_Oben);

  // The kinds.
  auto* typeBox = new QGroupBox(QStringLiteral("Type"), Pan_Oben);
  typeBox->setObjectName(QStringLiteral("Groupbox1"));
  auto* typeLayout = new QGridLayout(typeBox);
  auto* kinds = new QButtonGroup(this);
  const struct {
    QRadioButton** button;
    const char* name;
    const char* caption;
    QuadKind kind;
  } kindRows[] = {{&RG_Rechteck, "RG_Rechteck", "Rectangle", QuadKind::Rectangle},
                  {&RG_Parallel, "RG_Parallel", "Parallelogram", QuadKind::Parallelogram},
                  {&RG_Trapez, "RG_Trapez", "Trapezoid", QuadKind::Trapezoid},
                  {&RG_Drachen, "RG_Drachen", "Deltoid", QuadKind::Deltoid}};
  int place = 0;
  for (const auto& k : kindRows) {
    auto* button = new QRadioButton(QString::fromLatin1(k.caption), typeBox);
    button->setObjectName(QString::fromLatin1(k.name));
    *k.button = button;
    kinds->addButton(button);
    const int row = (place / 2) * 2, column = place % 2;
    typeLayout->addWidget(button, row, column, Qt::AlignLeft);
    typeLayout->addWidget(new QuadKindPicture(k.kind, QStringLiteral("ImageKind%1").arg(place + 1), typeBox), row + 1,
                          column);
    const QuadKind kind = k.kind;
    connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on) SelectKind(kind);
    });
    ++place;
  }
  top->addWidget(typeBox, 0, 0, 1, 2);

  // The inputs.
  auto* inputBox = new QGroupBox(QStringLiteral("Inputs"), Pan_Oben);
  inputBox->setObjectName(QStringLiteral("Groupbox2"));
  auto* inputLayout = new QGridLayout(inputBox);
  const auto caption = [inputBox](std::initializer_list<QLabel*> labels) {
    auto* row = new QWidget(inputBox);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QLabel* label : labels) {
      label->setParent(row);
      layout->addWidget(label);
    }
    layout->addStretch(1);
    return row;
  };
  Lbl_1 = NewQuadLabel(QStringLiteral("Lbl_1"), QStringLiteral("Side a:"), inputBox);
  Lbl_2 = NewQuadLabel(QStringLiteral("Lbl_2"), QStringLiteral("Side b:"), inputBox);
  Lbl_3 = NewQuadLabel(QStringLiteral("Lbl_3"), QStringLiteral("Height h"), inputBox);
  Lbl_7 = NewQuadLabel(QStringLiteral("Lbl_7"), QStringLiteral("a"), inputBox);
  Lbl_7->setContentsMargins(0, 6, 0, 0);  // the subscript stands lower
  QFont small = Lbl_7->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  Lbl_7->setFont(small);
  Lbl_8 = NewQuadLabel(QStringLiteral("Lbl_8"), QStringLiteral(":"), inputBox);
  Lbl_9 = NewQuadLabel(QStringLiteral("Lbl_9"), kQuadAlphaLetter + u':', inputBox);
  Lbl_9->setContentsMargins(4, 0, 0, 0);
  Lbl_10 = NewQuadLabel(QStringLiteral("Lbl_10"), QStringLiteral("Angle"), inputBox);
  Lbl_4 = NewQuadLabel(QStringLiteral("Lbl_4"), kQuadAlphaLetter + u':', inputBox);
  Lbl_4->setContentsMargins(4, 0, 0, 0);
  Lbl_5 = NewQuadLabel(QStringLiteral("Lbl_5"), QStringLiteral("Diagonal e:"), inputBox);
  Lbl_6 = NewQuadLabel(QStringLiteral("Lbl_6"), QStringLiteral("Diagonal f:"), inputBox);
  inputCaptions_ = {caption({Lbl_1}),         caption({Lbl_2}), caption({Lbl_3, Lbl_7, Lbl_8, Lbl_9}),
                    caption({Lbl_10, Lbl_4}), caption({Lbl_5}), caption({Lbl_6})};
  const char* fieldNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_Diag_E", "Ed_Diag_F"};
  std::array<MaskEdit*, 6> fields{};
  for (int i = 0; i < 6; ++i) {
    MaskEdit* field = NewQuantityField(inputBox, QString::fromLatin1(fieldNames[i]), 96);
    fields[std::size_t(i)] = field;
    inputLayout->addWidget(inputCaptions_[std::size_t(i)], i, 0);
    inputLayout->addWidget(field, i, 1);
  }
  Ed_1 = fields[0];
  Ed_2 = fields[1];
  Ed_3 = fields[2];
  Ed_4 = fields[3];
  Ed_Diag_E = fields[4];
  Ed_Diag_F = fields[5];
  inputLayout->setRowStretch(6, 1);
  top->addWidget(inputBox, 1, 0);

  // The results.
  auto* resultBox = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  resultBox->setObjectName(QStringLiteral("Groupbox3"));
  resultGrid_ = new QGridLayout(resultBox);
  const struct {
    const char* captionName;
    const char* caption;
    QLabel** value;
    const char* valueName;
  } results[] = {{"Lbl_Flaeche_Li", "Area A:", &Lbl_Flaeche, "Lbl_Flaeche"},
                 {"LbL_DiagF_Links", "Diagonal e:", &Lbl_Diag_E, "Lbl_Diag_E"},
                 {"LbL_DiagE_Links", "Diagonal f:", &Lbl_Diag_F, "Lbl_Diag_F"},
                 {"Lbl_Umf_Li", "Perimeter p:", &LbL_Umfang, "LbL_Umfang"},
                 {"Lbl_Hoehe", "Height hb:", &Lbl_Hb, "Lbl_Hb"},
                 {"Lbl_Diag_Wi_Li", "Angle betw. diag:", &Lbl_DiagWinkel, "Lbl_DiagWinkel"}};
  for (int i = 0; i < 6; ++i) {
    const auto& r = results[i];
    QLabel* value = NewResultLabel(resultBox, QString::fromLatin1(r.valueName), 100, true);
    *r.value = value;
    resultRows_[std::size_t(i)] = {
        NewQuadLabel(QString::fromLatin1(r.captionName), QString::fromLatin1(r.caption), resultBox), value};
  }
  resultGrid_->setColumnStretch(1, 1);
  top->addWidget(resultBox, 1, 1);

  // The display options.
  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox10"));
  auto* displayLayout = new QGridLayout(display);
  const auto box = [display](const char* name, const char* text) {
    auto* b = new QCheckBox(QString::fromLatin1(text), display);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  Chb_Color = box("Chb_Color", "Fill quadrilateral");
  Chb_Diag = box("Chb_Diag", "Diagonals");
  Chb_Punkt = box("Chb_Punkt", "Mark points");
  Chb_Alles = box("Chb_Alles", "Mark all");
  Chb_Werte = box("Chb_Werte", "Show values");
  Image4 = NewQuadLabel(QStringLiteral("Image4"), QString(), display);
  Image4->setFixedSize(12, 12);
  auto* fillRow = new QHBoxLayout;
  fillRow->addWidget(Image4);
  fillRow->addWidget(Chb_Color);
  fillRow->addStretch(1);
  displayLayout->addLayout(fillRow, 0, 0);
  displayLayout->addWidget(Chb_Diag, 1, 0, Qt::AlignLeft);
  displayLayout->addWidget(Chb_Punkt, 2, 0, Qt::AlignLeft);
  displayLayout->addWidget(Chb_Alles, 3, 0, Qt::AlignLeft);
  displayLayout->addWidget(Chb_Werte, 4, 0, Qt::AlignLeft);
  const struct {
    QLabel** swatch;
    const char* name;
    const char* caption;
  } swatches[] = {
      {&Image1, "Image1", "Quadrilateral"}, {&Image2, "Image2", "Diagonal e"}, {&Image3, "Image3", "Diagonal f"}};
  int swatchRow = 0;
  for (const auto& s : swatches) {
    displayLayout->addWidget(
        NewQuadLabel(QStringLiteral("Label%1").arg(swatchRow + 11), QString::fromLatin1(s.caption), display), swatchRow,
        1);
    *s.swatch = NewQuadLabel(QString::fromLatin1(s.name), QString(), display);
    (*s.swatch)->setFixedSize(50, 16);
    displayLayout->addWidget(*s.swatch, swatchRow, 2);
    ++swatchRow;
  }
  Image9 = NewHelpPicture(display, QStringLiteral("Image9"));
  displayLayout->addWidget(Image9, 4, 2, Qt::AlignRight);
  top->addWidget(display, 2, 0, 1, 2);
  Root()->addWidget(Pan_Oben);

  auto* buttons = new QHBoxLayout;
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  ChainTabOrder(InputFields());

  NumberFieldRow row;
  row.fields = InputFields();
  row.mask = kQuadFieldMask;
  row.maskSet = MaskMoment::Entering;
  row.click = [this](MaskEdit* field) {
    SelectAllNumberEdit(field);
    Btn_Graph->setEnabled(false);
  };
  row.leave = [](MaskEdit* field) { AlignMaskEditTextsBlankZero({field}); };
  row.next = [this](MaskEdit* field) { return NextField(field); };
  AddNumberFields(std::move(row));
}

void TForm74::BuildMenus() {
  BuildFigureMenus([this](QMenu* examples) {
    int n = 0;
    for (const QuadExample& example : kQuadExamples) {
      if (n > 0 && n % 3 == 0) examples->addSeparator();
      const QString item = QString::fromLatin1(example.item);
      AddExampleItem(examples, item, QString::fromLatin1(example.caption),
                     [this, item](QObject* sender) { RunExample(item, sender); });
      ++n;
    }
  });
}

void TForm74::StartState() {
  RG_Rechteck->setChecked(true);
  SelectKind(QuadKind::Rectangle);
  Chb_Color->setChecked(true);
  Chb_Punkt->setChecked(true);
  FocusTopPanel();
}

QList<QLabel*> TForm74::ResultLabels() const {
  return {Lbl_Diag_E, Lbl_Diag_F, Lbl_Flaeche, LbL_Umfang, Lbl_Hb, Lbl_DiagWinkel};
}

QuadKind TForm74::Kind() const {
  if (RG_Parallel->isChecked()) return QuadKind::Parallelogram;
  if (RG_Trapez->isChecked()) return QuadKind::Trapezoid;
  if (RG_Drachen->isChecked()) return QuadKind::Deltoid;
  return QuadKind::Rectangle;
}

QStringList TForm74::RowCaption(int row) const {
  QStringList texts;
  if (row < 1 || row > 6) return texts;
  QWidget* caption = inputCaptions_[std::size_t(row - 1)];
  if (!caption->isVisibleTo(this)) return texts;
  for (const QLabel* label : caption->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->isVisibleTo(this)) texts << label->text();
  return texts;
}

QStringList TForm74::ResultCaptions() const {
  QStringList captions;
  for (int index : QuadResultOrder(Kind())) captions << resultRows_[std::size_t(index)].caption->text();
  return captions;
}

int TForm74::CountFilledQuadFields() const {
  return CountFilledFields(this, [this](const MaskEdit* field) { return field->isVisibleTo(this); });
}

// ---- Kinds and fields ---------------------------------------------------------------------------------

void TForm74::RG_RechteckClick() { RG_Rechteck->setChecked(true); }
void TForm74::RG_ParallelClick() { RG_Parallel->setChecked(true); }
void TForm74::RG_TrapezClick() { RG_Trapez->setChecked(true); }
void TForm74::RG_DrachenClick() { RG_Drachen->setChecked(true); }

void TForm74::SelectKind(QuadKind kind) {
  const QList<int> rows = QuadInputRows(kind);
  const QList<MaskEdit*> fields = InputFields();
  for (int row = 1; row <= 6; ++row) {
    const bool shown = rows.contains(row);
    inputCaptions_[std::size_t(row - 1)]->setVisible(shown);
    fields[row - 1]->setVisible(shown);
  }
  Lbl_2->setText(kind == QuadKind::Trapezoid ? QStringLiteral("Side c:") : QStringLiteral("Side b:"));
  const bool angleRow = kind == QuadKind::Deltoid;
  Lbl_3->setText(angleRow ? QStringLiteral("Angle") : QStringLiteral("Height h"));
  Lbl_7->setText(kind == QuadKind::Parallelogram ? QStringLiteral("a") : QString());
  Lbl_7->setVisible(!angleRow);
  Lbl_8->setVisible(!angleRow);
  Lbl_9->setVisible(angleRow);
  PlaceResultRows(kind);
  ClearNamedControls(this, {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F});
  // The results of the kind before do not belong to this one, the angle and hb included.
  ClearResults();
  AlignMaskEditTextsBlankZero(fields);
  Btn_Graph->setEnabled(false);
}

void TForm74::PlaceResultRows(QuadKind kind) {
  for (const ResultRow& r : resultRows_) {
    resultGrid_->removeWidget(r.caption);
    resultGrid_->removeWidget(r.value);
    r.caption->hide();
    r.value->hide();
  }
  int line = 0;
  for (int index : QuadResultOrder(kind)) {
    const ResultRow& r = resultRows_[std::size_t(index)];
    resultGrid_->addWidget(r.caption, line, 0);
    resultGrid_->addWidget(r.value, line, 1);
    r.caption->show();
    // hb and the angle show once a result is written into them.
    r.value->setVisible(index != kQuadHeightB && index != kQuadDiagAngle);
    ++line;
  }
  resultGrid_->setRowStretch(line, 1);
}

QWidget* TForm74::NextField(MaskEdit* field) const {
  static const QList<int> last = {2, 6, 4, 3};  // rectangle, parallelogram, trapezoid, deltoid
  const int row = int(InputFields().indexOf(field)) + 1;
  return row == last[int(Kind())] ? Ed_1 : nullptr;
}

// ---- Commands -----------------------------------------------------------------------------------------

void TForm74::ClearResults() {
  ClearNamedControls(this, {Lbl_Diag_E, Lbl_Diag_F, Lbl_Flaeche, LbL_Umfang, Lbl_Hb, Lbl_DiagWinkel});
}

void TForm74::Refuse(int message, const QStringList& args) {
  ClearResults();
  ShowCatalogMessage(message, args, message == 105 ? MsgError : MsgInformation);
}

void TForm74::Btn_LoeschenClick() {
  ClearNamedControls(this, {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F});
  ClearResults();
  SetDecimalEditMasks(InputFields(), QStringLiteral(" "));
  for (MaskEdit* field : InputFields()) field->clear();
  Btn_Graph->setEnabled(false);
}

bool TForm74::ReadField(MaskEdit* field, std::optional<Extended>& value) {
  value.reset();
  if (!NumberFieldFilled(field)) return true;
  const std::optional<double> number = ReadFieldNumber(field);
  if (!number) return false;
  value = Extended(*number);
  return true;
}

void TForm74::Btn_BerechnenClick() {
  LeaveFocusedField();
  // A lone sign counts as filled: it is refused as no number before the count is checked.
  QList<MaskEdit*> shown;
  for (MaskEdit* field : findChildren<MaskEdit*>())
    if (field->isVisibleTo(this)) shown << field;
  if (RefuseFilledNonNumber(shown)) return;
  switch (Kind()) {
    case QuadKind::Rectangle:
      CalculateRectangle();
      break;
    case QuadKind::Parallelogram:
      CalculateParallelogram();
      break;
    case QuadKind::Trapezoid:
      CalculateTrapezoid();
      break;
    case QuadKind::Deltoid:
      CalculateDeltoid();
      break;
  }
}

void TForm74::AfterCalculation() {
  Btn_Graph->setEnabled(Lbl_Flaeche->isVisibleTo(this) && !Lbl_Flaeche->text().isEmpty());
}

void TForm74::CalculateRectangle() {
  if (CountFilledQuadFields() < 2) return Refuse(95, {QStringLiteral("2")});
  std::optional<Extended> a, b;
  if (!ReadField(Ed_1, a) || !ReadField(Ed_2, b)) return;
  if (!a || !b) return Refuse(95, {QStringLiteral("2")});
  const QuadOutcome out = SolveRectangle(*a, *b);
  if (!out.ok()) return Refuse(out.message, out.args);
  const QuadValues& v = *out.values;
  StoreQuadValues(v);
  Lbl_Diag_E->setText(ResultNumberOrSignificantText(v.e));
  Lbl_Diag_F->setText(ResultNumberOrSignificantText(v.f));
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(v.area));
  LbL_Umfang->setText(ResultNumberOrSignificantText(v.perimeter));
  AfterCalculation();
}

void TForm74::CalculateParallelogram() {
  const int filled = CountFilledQuadFields();
  if (filled < 3) return Refuse(95, {QStringLiteral("3")});
  if (filled > 3) return Refuse(96, {QStringLiteral("3")});
  ParallelogramInput in;
  if (!ReadField(Ed_1, in.a) || !ReadField(Ed_2, in.b) || !ReadField(Ed_3, in.h) || !ReadField(Ed_4, in.alpha) ||
      !ReadField(Ed_Diag_E, in.e) || !ReadField(Ed_Diag_F, in.f))
    return;
  const QuadOutcome out = SolveParallelogram(in);
  if (!out.ok()) return Refuse(out.message, out.args);
  StoreQuadValues(*out.values);
  ShowParallelogramResults(*out.values);
}

void TForm74::ShowParallelogramResults(const QuadValues& v) {
  const QList<MaskEdit*> fields = InputFields();
  SetDecimalEditMasks(fields, kQuadFieldMask);
  SetMaskedNumber(Ed_1, std::fabs(v.a));
  SetMaskedNumber(Ed_2, std::fabs(v.b));
  SetMaskedNumber(Ed_3, std::fabs(v.heightA));
  SetMaskedNumber(Ed_4, v.alpha);
  SetMaskedNumber(Ed_Diag_E, std::fabs(v.e));
  SetMaskedNumber(Ed_Diag_F, std::fabs(v.f));
  Lbl_Hb->show();
  Lbl_DiagWinkel->show();
  Lbl_Hb->setText(ResultNumberOrSignificantText(std::fabs(v.heightB)));
  LbL_Umfang->setText(ResultNumberOrSignificantText(std::fabs(v.perimeter)));
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(std::fabs(v.area)));
  Lbl_DiagWinkel->setText(ResultNumberOrSignificantText(std::fabs(v.diagAngle)) + kQuadDegreeSign);
  AlignMaskEditTextsBlankZero(fields);
  AfterCalculation();
}

void TForm74::CalculateTrapezoid() {
  if (CountFilledQuadFields() < 4) return Refuse(95, {QStringLiteral("4")});
  std::optional<Extended> a, c, h, alpha;
  if (!ReadField(Ed_1, a) || !ReadField(Ed_2, c) || !ReadField(Ed_3, h) || !ReadField(Ed_4, alpha)) return;
  if (!a || !c || !h || !alpha) return Refuse(95, {QStringLiteral("4")});
  const QuadOutcome out = SolveTrapezoid(*a, *c, *h, *alpha);
  if (!out.ok()) return Refuse(out.message, out.args);
  const QuadValues& v = *out.values;
  StoreQuadValues(v);
  Lbl_Diag_E->setText(ResultNumberOrSignificantText(v.e));
  Lbl_Diag_F->setText(ResultNumberOrSignificantText(v.f));
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(v.area));
  LbL_Umfang->setText(ResultNumberOrSignificantText(v.perimeter));
  Lbl_DiagWinkel->show();
  Lbl_DiagWinkel->setText(ResultNumberOrSignificantText(v.diagAngle) + kQuadDegreeSign);
  AfterCalculation();
}

void TForm74::CalculateDeltoid() {
  if (CountFilledQuadFields() < 3) return Refuse(95, {QStringLiteral("3")});
  std::optional<Extended> a, b, alpha;
  if (!ReadField(Ed_1, a) || !ReadField(Ed_2, b) || !ReadField(Ed_3, alpha)) return;
  if (!a || !b || !alpha) return Refuse(95, {QStringLiteral("3")});
  const QuadOutcome out = SolveDeltoid(*a, *b, *alpha);
  if (!out.ok()) return Refuse(out.message, out.args);
  const QuadValues& v = *out.values;
  StoreQuadValues(v);
  Lbl_Diag_E->setText(ResultNumberOrSignificantText(v.e));
  Lbl_Diag_F->setText(ResultNumberOrSignificantText(v.f));
  Lbl_Flaeche->setText(ResultNumberOrSignificantText(v.area));
  LbL_Umfang->setText(ResultNumberOrSignificantText(v.perimeter));
  Lbl_DiagWinkel->show();
  Lbl_DiagWinkel->setText(QStringLiteral("90") + kQuadDegreeSign);
  AfterCalculation();
}

void TForm74::Btn_GraphClick() {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  // The corners come from the last calculation (the deltoid's a and alpha too), not from the fields again.
  const std::array<QPointF, 4> corners = QuadCorners(Kind(), StoredQuadValues());
  for (std::size_t i = 0; i < 4; ++i) {
    QuadCornerX[i] = corners[i].x();
    QuadCornerY[i] = corners[i].y();
  }
  FunctionTermsHandedOver = 0;
  SlotNumbers = {QStringLiteral("0")};
  if (Chb_Diag->isChecked() || Chb_Alles->isChecked()) SlotNumbers << QStringLiteral("1") << QStringLiteral("2");
  ShowGraphWindowModally([] {
    SlotNumbers.clear();
    if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm74::RunExample(const QString& item, QObject* Sender) {
  const QuadExample* example = FindQuadExample(item);
  if (!example) return;
  FocusTopPanel();
  QRadioButton* kinds[] = {RG_Rechteck, RG_Parallel, RG_Trapez, RG_Drachen};
  kinds[int(example->kind)]->setChecked(true);
  Btn_LoeschenClick();
  QList<MaskEdit*> typed;
  const QList<MaskEdit*> fields = InputFields();
  for (int i = 0; i < 4; ++i) {
    if (!example->inputs[std::size_t(i)]) continue;
    typed << fields[i];
    SetDecimalEditMasks({fields[i]}, kQuadFieldMask);
    fields[i]->SetText(QString::fromLatin1(example->inputs[std::size_t(i)]));
  }
  AlignMaskEditTextsOrZero(typed);
  const bool parallelogramNumeric = item == QLatin1String("Beispiel2");
  if (example->graph || parallelogramNumeric) ExampleRunning = 1;
  if (example->showGraphText >= 0) ShowGraphText = quint8(example->showGraphText);
  if (parallelogramNumeric) Chb_Werte->setChecked(true);
  if (example->graph) {
    SetExampleColours(Sender);
    QCheckBox* boxes[] = {Chb_Werte, Chb_Color, Chb_Punkt, Chb_Diag, Chb_Alles};
    for (int i = 0; i < 5; ++i) boxes[i]->setChecked(example->boxes[std::size_t(i)]);
  }
  Btn_BerechnenClick();
  AlignMaskEditTextsOrZero(typed);
  if (example->graph) {
    Btn_GraphClick();
    RestoreSectionStyles();
  }
  ExampleRunning = 0;
  FocusTopPanel();
}

void TForm74::Beispiel2ParallGraphClick(QObject* Sender) { RunExample(QStringLiteral("Beispiel2ParallGraph"), Sender); }

// ---- Listing ------------------------------------------------------------------------------------------

QString TForm74::ListingTitle() const {
  QString title;
  if (RG_Rechteck->isChecked()) title = QStringLiteral("Rectangle");
  if (RG_Parallel->isChecked()) title = QStringLiteral("Parallelogram");
  if (RG_Trapez->isChecked()) title = QStringLiteral("Trapezoid");
  if (RG_Drachen->isChecked()) title = QStringLiteral("Deltoid");
  return title;
}

QStringList TForm74::ListingEntries() const {
  const QString su = QStringLiteral(" SU");
  const QString angle = QStringLiteral("Angle betw. diagonals phi: ") + Lbl_DiagWinkel->text();
  switch (Kind()) {
    case QuadKind::Rectangle:
      return {
          QStringLiteral("Side a: ") + TrimmedFieldText(Ed_1),  QStringLiteral("Side b: ") + TrimmedFieldText(Ed_2),
          QStringLiteral("Diagonal e: ") + Lbl_Diag_E->text(),  QStringLiteral("Diagonal f: ") + Lbl_Diag_F->text(),
          QStringLiteral("Perimeter p: ") + LbL_Umfang->text(), QStringLiteral("Area A: ") + Lbl_Flaeche->text() + su};
    case QuadKind::Parallelogram:
      return {QStringLiteral("Side a: ") + TrimmedFieldText(Ed_1),
              QStringLiteral("Side b: ") + TrimmedFieldText(Ed_2),
              QStringLiteral("Height ha: ") + TrimmedFieldText(Ed_3),
              QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_4) + kQuadDegreeSign,
              QStringLiteral("Diagonal e: ") + TrimmedFieldText(Ed_Diag_E),
              QStringLiteral("Diagonal f: ") + TrimmedFieldText(Ed_Diag_F),
              QStringLiteral("Height hb: ") + Lbl_Hb->text(),
              QStringLiteral("Perimeter p: ") + LbL_Umfang->text(),
              QStringLiteral("Area A: ") + Lbl_Flaeche->text() + su,
              angle};
    case QuadKind::Trapezoid:
      return {QStringLiteral("Side a: ") + TrimmedFieldText(Ed_1),
              QStringLiteral("Side c: ") + TrimmedFieldText(Ed_2),
              QStringLiteral("Height ha: ") + TrimmedFieldText(Ed_3),
              QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_4) + kQuadDegreeSign,
              QStringLiteral("Diagonal e: ") + Lbl_Diag_E->text(),
              QStringLiteral("Diagonal f: ") + Lbl_Diag_F->text(),
              QStringLiteral("Perimeter p: ") + LbL_Umfang->text(),
              QStringLiteral("Area A: ") + Lbl_Flaeche->text() + su,
              angle};
    case QuadKind::Deltoid:
      return {QStringLiteral("Side a: ") + TrimmedFieldText(Ed_1),
              QStringLiteral("Side b: ") + TrimmedFieldText(Ed_2),
              QStringLiteral("Angle alpha: ") + TrimmedFieldText(Ed_3) + kQuadDegreeSign,
              QStringLiteral("Diagonal e: ") + Lbl_Diag_E->text(),
              QStringLiteral("Diagonal f: ") + Lbl_Diag_F->text(),
              QStringLiteral("Perimeter p: ") + LbL_Umfang->text(),
              QStringLiteral("Area A: ") + Lbl_Flaeche->text() + su,
              angle};
  }
  return {};
}

// ---- Rows with the graph window -----------------------------------------------------------------------

void RegisterQuadrilateralWindow() {
  RegisterGraphTopicForm(kQuadrilateralWindow.ClassName(), Form74);
  RegisterQuadFigure();
  RegisterFigureListing(
      kQuadrilateralPrintMode, [] { return Form74 ? Form74->ListingTitle() : QString(); },
      [] { return Form74 ? Form74->ListingEntries() : QStringList(); });

  GraphPresetRows rows;
  rows.position = 26;
  rows.section = kQuadrilateralSection;
  rows.run = [](int, QObject* sender) {
    if (Form74) Form74->Beispiel2ParallGraphClick(sender);
  };
  rows.reloadCount = 3;
  rows.presets = {QString::fromUtf8("1 Purple, 2 Black, 3 Blue · A.LT... · ax Blue"),
                  QString::fromUtf8("1 Red b, 2–3 Red · ASLT... · ax Green · noval"),
                  QString::fromUtf8("1–3 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("2 Green, 3 Blue · ASLT..I · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel3"),
                       QStringLiteral("Beispiel2Rechteckgraphisch1"),
                       QStringLiteral("Beispiel4"),
                       QStringLiteral("Beispiel2ParallGraph"),
                       QStringLiteral("BeispielTrapezgraphisch1"),
                       QStringLiteral("Beispiel2Trapezgraphisch1"),
                       QStringLiteral("BeispielDrachenviereckgraphisch1"),
                       QStringLiteral("Beispiel2Drachenviereckgraphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Green, 3 Purple");
  rows.solidTo = 3;
  RegisterGraphPresetRows(kQuadrilateralWindow, OpenForm(Form74), rows);
}

}  // namespace kv
