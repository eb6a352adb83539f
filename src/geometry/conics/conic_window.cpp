/*
 * Builds the controls of a conic section window and rearranges them for the selected page. The tab
 * pages are empty and serve only as a selector; one set of fields, labels and buttons below them
 * is reused for each form of equation. A tab change hides and clears the old results, resets the
 * fields and then lays out captions and equation again, in that order. The controls are created
 * once by the constructor, and the other methods rely on them being there. Result labels are found
 * by object name, and their captions through a property that holds the name of the value label.
 */
#include "geometry/conics/conic_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/window_helpers.h"
#include "geometry/conics/conic_sections.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// Indexed by sheet number, so the empty entry 0 only fills the place before sheet 1.
const char* const kSheetCaptions[] = {"",
                                      "Hyperbola (explicit form)",
                                      "Ellipse (explicit form)",
                                      "Hyperbola (parametric form)",
                                      "Ellipse (parametric form)",
                                      "Parabola (explicit form)",
                                      "Parabola (parametric form)"};
// The tab order of the pages.
constexpr int kSheetOrder[] = {1, 2, 5, 3, 4, 6};

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

MaskEdit* NewField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(84);
  return field;
}

QLabel* NewSwatch(QWidget* parent, const QString& name) {
  QLabel* swatch = NewLabel(parent, name);
  swatch->setFixedSize(40, 14);
  return swatch;
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

// The bar is 88 pixels wide against the 84 of a field, so it reaches slightly past the denominator
// centred under it.
QLabel* NewFractionBar(QWidget* parent, const QString& name) {
  QLabel* bar = NewLabel(parent, name);
  QPixmap line(88, 2);
  line.fill(Qt::black);
  bar->setPixmap(line);
  bar->setAlignment(Qt::AlignCenter);
  return bar;
}

// Indexed by the numeric value of ConicKind; the order here must follow the enum.
const QString kConicName[] = {QStringLiteral("Hyperbola"), QStringLiteral("Ellipse"), QStringLiteral("Parabola")};

}  // namespace

ConicWindowBase::ConicWindowBase(TopicWindowRow row, QWidget* parent) : TopicWindowFrame(std::move(row), parent) {
  GuardTypedInputs();
  BuildControls();
}

ConicWindowBase::~ConicWindowBase() = default;

// Creates each control once and leaves the page-dependent part open: masks and field contents come
// from ResetPageFields, captions, visibility and the equation grid from LayoutPage. Object names
// matter as much as the pointers, because ValueLabel looks the result labels up by name.
void ConicWindowBase::BuildControls() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setDocumentMode(true);
  // The tabs stand in the order of kSheetOrder, but each page is stored under its sheet number.
  // Sheet 5, for example, is the third tab, so a tab index must not be used as a sheet number.
  for (int sheet : kSheetOrder) {
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(sheet));
    // The page holds no controls, so it is given no height and only the tab bar takes up room.
    page->setFixedHeight(0);
    TabSheets[size_t(sheet)] = page;
    PageControl1->addTab(page, QString::fromLatin1(kSheetCaptions[sheet]));
  }
  PageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Root()->addWidget(PageControl1);
  // Connected after the pages are added: QTabWidget already emits currentChanged for the first
  // tab, at a time when the labels and fields the handler works on do not exist.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

  topRow_ = new QHBoxLayout;
  Root()->addLayout(topRow_);

  // Inputs: the equation of the page and the orientation of the parabola.
  GroupBox2 = new QGroupBox(QStringLiteral("Inputs - Midpoint formula"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* inputs = new QHBoxLayout(GroupBox2);
  equation_ = new QGridLayout;
  equation_->setHorizontalSpacing(4);
  auto* equationColumn = new QVBoxLayout;
  equationColumn->addLayout(equation_);
  equationColumn->addStretch(1);
  inputs->addLayout(equationColumn);
  inputs->addStretch(1);
  Ed_A = NewField(GroupBox2, QStringLiteral("Ed_A"));
  Ed_B = NewField(GroupBox2, QStringLiteral("Ed_B"));
  Ed_Zahl = NewField(GroupBox2, QStringLiteral("Ed_Zahl"));
  Ed_A->setAccessibleName(QStringLiteral("x term coefficient"));
  Ed_B->setAccessibleName(QStringLiteral("y term coefficient"));
  Ed_Zahl->setAccessibleName(QStringLiteral("right side"));
  Lbl_X = NewLabel(GroupBox2, QStringLiteral("Lbl_X"));
  Lbl_Y = NewLabel(GroupBox2, QStringLiteral("Lbl_Y"));
  Lbl_X2 = NewLabel(GroupBox2, QStringLiteral("Lbl_X2"));
  Lbl_Y2 = NewLabel(GroupBox2, QStringLiteral("Lbl_Y2"));
  Lbl_Add = NewLabel(GroupBox2, QStringLiteral("Lbl_Add"));
  Lbl_Gleich = NewLabel(GroupBox2, QStringLiteral("Lbl_Gleich"), QStringLiteral("="));
  Image4 = NewFractionBar(GroupBox2, QStringLiteral("Image4"));
  Image16 = NewFractionBar(GroupBox2, QStringLiteral("Image16"));
  // The pool SetEquationCells works on. A widget used in an equation must be in this list, or it
  // would neither leave the grid nor be hidden when the next page is laid out.
  equationWidgets_ = {Ed_A, Ed_B, Ed_Zahl, Lbl_X, Lbl_Y, Lbl_X2, Lbl_Y2, Lbl_Add, Lbl_Gleich, Image4, Image16};
  auto* orientation = new QVBoxLayout;
  // The index is the orientation number 1 to 4, and entry 0 is not set here. Sharing GroupBox2 as
  // parent makes the radio buttons exclusive without a button group.
  for (int n = 1; n <= 4; ++n) {
    Rb_Parab[size_t(n)] = new QRadioButton(GroupBox2);
    Rb_Parab[size_t(n)]->setObjectName(QStringLiteral("Rb_Parab%1").arg(n));
    orientation->addWidget(Rb_Parab[size_t(n)]);
    // The signal clicked comes from the user only, not from setChecked. Code that checks a button
    // itself has to lay out the equation afterwards, as PageControl1Change does through
    // LayoutPage.
    connect(Rb_Parab[size_t(n)], &QRadioButton::clicked, this, [this] { Rb_ParabClick(); });
  }
  Rb_Parab[1]->setChecked(true);
  orientation->addStretch(1);
  inputs->addLayout(orientation);
  topRow_->addWidget(GroupBox2, 1);

  // Display.
  GroupBox4 = new QGroupBox(QStringLiteral("Display"), this);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QGridLayout(GroupBox4);
  display->setVerticalSpacing(2);
  Lbl_Darstell = NewLabel(GroupBox4, QStringLiteral("Lbl_Darstell"), QStringLiteral("Hyperbola"));
  Image1 = NewSwatch(GroupBox4, QStringLiteral("Image1"));
  Image2 = NewSwatch(GroupBox4, QStringLiteral("Image2"));
  Image3 = NewSwatch(GroupBox4, QStringLiteral("Image3"));
  Image5 = NewSwatch(GroupBox4, QStringLiteral("Image5"));
  Image6 = NewSwatch(GroupBox4, QStringLiteral("Image6"));
  Chb_Asypmptoten = NewCheck(GroupBox4, QStringLiteral("Chb_Asypmptoten"), QStringLiteral("Show asymptotes"), true);
  Chb_Gerade = NewCheck(GroupBox4, QStringLiteral("Chb_Gerade"), QStringLiteral("Show straight line"), true);
  Chb_Punkte = NewCheck(GroupBox4, QStringLiteral("Chb_Punkte"), QStringLiteral("Show intersection points"), true);
  Chb_Werte = NewCheck(GroupBox4, QStringLiteral("Chb_Werte"), QStringLiteral("Show values"), false);
  Chb_Tang = NewCheck(GroupBox4, QStringLiteral("Chb_Tang"), QStringLiteral("Show tangents"), false);
  Chb_Norm = NewCheck(GroupBox4, QStringLiteral("Chb_Norm"), QStringLiteral("Show normals"), false);
  Chb_Ubereich = NewCheck(GroupBox4, QStringLiteral("Chb_Ubereich"), QStringLiteral("Mark analysis pos."), false);
  Chb_Sub = NewCheck(GroupBox4, QStringLiteral("Chb_Sub"), QStringLiteral("Show Subnorm. / Subtang."), false);
  Chb_PunktText = NewCheck(GroupBox4, QStringLiteral("Chb_PunktText"), QStringLiteral("Show points"), false);
  display->addWidget(Lbl_Darstell, 0, 0);
  display->addWidget(Image1, 0, 1);
  display->addWidget(Chb_Asypmptoten, 1, 0);
  display->addWidget(Image3, 1, 1);
  display->addWidget(Chb_Gerade, 2, 0);
  display->addWidget(Image2, 2, 1);
  display->addWidget(Chb_Punkte, 3, 0);
  display->addWidget(Chb_Tang, 0, 2);
  display->addWidget(Image6, 0, 3);
  display->addWidget(Chb_Norm, 1, 2);
  display->addWidget(Image5, 1, 3);
  display->addWidget(Chb_Ubereich, 2, 2);
  display->addWidget(Chb_Sub, 3, 2);
  display->addWidget(Chb_PunktText, 4, 2);
  display->addWidget(Chb_Werte, 4, 0);
  display->setRowStretch(5, 1);
  topRow_->addWidget(GroupBox4);

  // Characteristic values and the analysis values.
  resultRow_ = new QHBoxLayout;
  Root()->addLayout(resultRow_, 1);
  GroupBox3 = new QGroupBox(QStringLiteral("Characters of conic section"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  resultGrid_ = new QGridLayout(GroupBox3);
  resultGrid_->setVerticalSpacing(3);
  resultGrid_->setHorizontalSpacing(8);
  NewValueLabel(QStringLiteral("Lbl_Halb_a"), QStringLiteral("Half-axis a:"), QStringLiteral("Label3"), 0, 0);
  NewValueLabel(QStringLiteral("Lbl_Halb_b"), QStringLiteral("Half-axis b:"), QStringLiteral("Label4"), 1, 0);
  NewValueLabel(QStringLiteral("Lbl_Param"), QStringLiteral("Parameter 2p:"), QStringLiteral("Label5"), 2, 0);
  NewValueLabel(QStringLiteral("Lbl_Exz"), QStringLiteral("Eccentricity e:"), QStringLiteral("Label6"), 3, 0);
  NewValueLabel(QStringLiteral("Lbl_Num_Exz"), QStringLiteral("Num. Eccentr. ") + QChar(0x03b5) + u':',
                QStringLiteral("Label7"), 4, 0);
  NewValueLabel(QStringLiteral("Lbl_Asympt_1"), QStringLiteral("Asymptotes:"), QStringLiteral("Lbl_Asympt"), 5, 0);
  // The second asymptote has no caption of its own, so NameLabel returns null for this name.
  NewValueLabel(QStringLiteral("Lbl_Asympt_2"), {}, {}, 6, 0);
  // Captions go in columns 2 and 4, and NewValueLabel puts the value one column further right.
  // PageControl1Change dereferences Label36 to Label47 and both point labels without a check, so a
  // row removed here must be removed there too.
  const struct {
    const char* value;
    const char* caption;
    const char* name;
    int row, column;
  } analysis[] = {
      {"Label36", "Tangent 1:", "Label24", 0, 2},          {"Label37", "Tangent 2:", "Label25", 1, 2},
      {"Label38", "Normal 1:", "Label26", 2, 2},           {"Label39", "Normal 2:", "Label27", 3, 2},
      {"Lbl_Punkt1", "Point 1:", "Label49", 4, 2},         {"Lbl_Punkt2", "Point 2:", "Label50", 5, 2},
      {"Label40", "Tangent length t:", "Label28", 0, 4},   {"Label41", "Normal length n:", "Label29", 1, 4},
      {"Label42", "Subnormal sn:", "Label30", 2, 4},       {"Label43", "Subtangent st:", "Label31", 3, 4},
      {"Label44", "", "Label32", 4, 4},                    {"Label45", "Centre of curv. Cc:", "Label33", 5, 4},
      {"Label46", "Area A:", "Label34", 6, 4},             {"Label47", "Perimeter p:", "Label35", 7, 4},
  };
  for (const auto& a : analysis) {
    // An empty caption marks the radius of curvature, whose Greek letter does not fit in the
    // Latin-1 table and is appended as a QChar.
    const QString caption = *a.caption ? QString::fromLatin1(a.caption)
                                       : QStringLiteral("Radius of curv. ") + QChar(0x03c1) + u':';
    NewValueLabel(QString::fromLatin1(a.value), caption, QString::fromLatin1(a.name), a.row, a.column);
    // Analysis rows start hidden, caption and value alike; the characteristic values above them
    // start visible.
    NameLabel(QString::fromLatin1(a.value))->hide();
    ValueLabel(QString::fromLatin1(a.value))->hide();
  }
  resultGrid_->setColumnStretch(1, 1);
  resultGrid_->setColumnStretch(3, 1);
  resultGrid_->setColumnStretch(5, 1);
  resultGrid_->setRowStretch(8, 1);
  resultRow_->addWidget(GroupBox3, 1);

  // Buttons.
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // Click focus keeps the panel out of the Tab order while FocusButtonPanel can still use it as a
  // neutral place for the focus, away from the input fields.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* buttons = new QHBoxLayout(Pan_Oben);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Graph = new QPushButton(QStringLiteral("&Graph"), Pan_Oben);
  Btn_Graph->setObjectName(QStringLiteral("Btn_Graph"));
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), Pan_Oben);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  // The button already exists at this point and is only moved into the panel, so that it stands in
  // the same row as the other two.
  Btn_Fertig->setParent(Pan_Oben);
  buttons->addWidget(Btn_Graph);
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(Pan_Oben, QStringLiteral("Image7")));
  Root()->addWidget(Pan_Oben);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] {
    // The mnemonic Alt+C presses the button without moving the focus, so the field being edited
    // has to be left explicitly before the handler runs. The Graph button needs the same order.
    LeaveFocusedField();
    Btn_BerechnenClick();
  });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] {
    LeaveFocusedField();
    Btn_GraphClick(Btn_Graph);
  });
}

// Puts the value label at column + 1 and, if nameLabel is not empty, its caption at column. The
// caption stores the value's object name in the property kvValueLabel, which is the only link
// NameLabel has to go from a value to its caption.
QLabel* ConicWindowBase::NewValueLabel(const QString& name, const QString& caption, const QString& nameLabel, int row,
                                       int column) {
  if (!nameLabel.isEmpty()) {
    QLabel* label = NewLabel(GroupBox3, nameLabel, caption);
    label->setProperty("kvValueLabel", name);
    resultGrid_->addWidget(label, row, column);
  }
  QLabel* value = NewLabel(GroupBox3, name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  resultGrid_->addWidget(value, row, column + 1);
  return value;
}

QLabel* ConicWindowBase::ValueLabel(const QString& name) const { return findChild<QLabel*>(name); }

// Searches the labels of GroupBox3 for the caption tied to this value name. The result is null for
// a value without a caption, so callers that dereference it directly must pass a name created with
// one.
QLabel* ConicWindowBase::NameLabel(const QString& name) const {
  for (QLabel* label : GroupBox3->findChildren<QLabel*>())
    if (label->property("kvValueLabel").toString() == name) return label;
  return nullptr;
}

// Compares page pointers because the tab order differs from the sheet numbers. With no match the
// answer is 1, the explicit hyperbola.
int ConicWindowBase::Sheet() const {
  const QWidget* page = PageControl1->currentWidget();
  for (int sheet = 1; sheet <= 6; ++sheet)
    if (TabSheets[size_t(sheet)] == page) return sheet;
  return 1;
}

// A number outside 1 to 6 is ignored. Selecting the page that is already current emits no
// currentChanged, so it resets nothing.
void ConicWindowBase::SetSheet(int sheet) {
  if (sheet >= 1 && sheet <= 6) PageControl1->setCurrentWidget(TabSheets[size_t(sheet)]);
}

int ConicWindowBase::Orientation() const {
  for (int n = 1; n <= 4; ++n)
    if (Rb_Parab[size_t(n)]->isChecked()) return n;
  return 1;
}

QStringList ConicWindowBase::ClearedValueLabels() const {
  return {QStringLiteral("Lbl_Halb_a"),  QStringLiteral("Lbl_Halb_b"),   QStringLiteral("Lbl_Param"),
          QStringLiteral("Lbl_Exz"),     QStringLiteral("Lbl_Num_Exz"),  QStringLiteral("Lbl_Asympt_1"),
          QStringLiteral("Lbl_Asympt_2")};
}

// In the usual mask syntax a leading # also accepts a sign, which 9 does not. A sign therefore
// fits in Ed_A and Ed_B on the parametric pages and in Ed_Zahl on the explicit parabola. Sheet 5
// with zahl set gives #9999,999, while sheet 1 with zahl set gives 9999,999.
QString ConicWindowBase::ConicMask(int sheet, bool zahl) const {
  const bool parametric = ParametricSheet(sheet);
  if (KindOfSheet(sheet) == ConicKind::Parabola) {
    if (zahl) return parametric ? QStringLiteral("9999,999;1; ") : QStringLiteral("#9999,999;1; ");
    return parametric ? QStringLiteral("#9999,999;1; ") : QStringLiteral("99999,999;1; ");
  }
  if (zahl) return QStringLiteral("9999,999;1; ");
  return parametric ? QStringLiteral("#9999,999;1; ") : QStringLiteral("99999,999;1; ");
}

// With this empty list LayoutPage hides all four orientation buttons. Rb_Parab1 can still be the
// checked one, so Orientation keeps giving a valid number.
QList<int> ConicWindowBase::OrientationButtons(int) const { return {}; }

// Turns rows of widgets into grid cells by their position. A null entry leaves its cell empty but
// still counts as a column: in {Lbl_X, nullptr, Lbl_Y} the second label lands in column 2, over
// its fraction bar.
void ConicWindowBase::SetEquation(const QList<QList<QWidget*>>& rows) {
  QList<EquationCell> cells;
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c)
      if (rows[r][c]) cells.append({rows[r][c], r, c, 1, {}});
  SetEquationCells(cells);
}

void ConicWindowBase::SetEquationCells(const QList<EquationCell>& cells) {
  // The whole pool is taken out first, since the same widget may sit in another cell on the next
  // page. Removal from the layout does not hide a widget or change its parent, so visibility is
  // settled separately at the end.
  for (QWidget* w : std::as_const(equationWidgets_)) equation_->removeWidget(w);
  QList<QWidget*> used;
  for (const EquationCell& cell : cells) {
    equation_->addWidget(cell.widget, cell.row, cell.column, 1, cell.columnSpan, cell.alignment);
    used << cell.widget;
  }
  for (QWidget* w : std::as_const(equationWidgets_)) w->setVisible(used.contains(w));
}

// Writes the equation of the current page with the shared labels and hands their arrangement to
// SetEquation. Each case sets every text and alignment it depends on, because the labels still
// carry those of the previous page.
void ConicWindowBase::LayoutEquation() {
  const int sheet = Sheet();
  const int o = Orientation();
  const QString square(QChar(0x00b2));
  switch (sheet) {
    case kHyperbolaExplicitSheet:
    case kEllipseExplicitSheet:
      Lbl_X->setText(QStringLiteral("X") + square);
      Lbl_Y->setText(QStringLiteral("Y") + square);
      Lbl_Add->setText(sheet == kHyperbolaExplicitSheet ? QStringLiteral("-") : QStringLiteral("+"));
      Lbl_X->setAlignment(Qt::AlignCenter);
      Lbl_Y->setAlignment(Qt::AlignCenter);
      SetEquation({{Lbl_X, nullptr, Lbl_Y}, {Image4, Lbl_Add, Image16, Lbl_Gleich, Ed_Zahl}, {Ed_A, nullptr, Ed_B}});
      return;
    case kHyperbolaParametricSheet:
    case kEllipseParametricSheet: {
      const bool hyperbola = sheet == kHyperbolaParametricSheet;
      Lbl_X->setText(hyperbola ? QStringLiteral("X = +/-") : QStringLiteral("X = "));
      Lbl_Y->setText(QStringLiteral("Y = "));
      Lbl_X2->setText(hyperbola ? QStringLiteral("* COSH(K)") : QStringLiteral("* COS(K)"));
      Lbl_Y2->setText(hyperbola ? QStringLiteral("* SINH(K)") : QStringLiteral("* SIN(K)"));
      Lbl_X->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Lbl_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      SetEquation({{Lbl_X, Ed_A, Lbl_X2}, {Lbl_Y, Ed_B, Lbl_Y2}});
      return;
    }
    case kParabolaExplicitSheet: {
      // Orientations 3 and 4 exchange the axes, 2 and 4 turn the sign. The label names do not
      // follow: for orientation 4 Lbl_Y reads X² = -2 and Lbl_X2 reads *Y, with Ed_Zahl between
      // them.
      const bool vertical = o == 3 || o == 4;
      const bool negative = o == 2 || o == 4;
      Lbl_Y->setText((vertical ? QStringLiteral("X") : QStringLiteral("Y")) + square +
                     (negative ? QStringLiteral(" = -2") : QStringLiteral(" = 2")));
      Lbl_Y2->setText(QStringLiteral("*"));
      Lbl_X2->setText(vertical ? QStringLiteral("*Y") : QStringLiteral("*X"));
      Lbl_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      SetEquation({{Lbl_Y, Lbl_Y2, Ed_Zahl, Lbl_X2}});
      return;
    }
    default: {
      const QString k2 = o == 2 || o == 4 ? QStringLiteral("-K^2") : QStringLiteral("K^2");
      Lbl_X2->setText(QStringLiteral("*K"));
      Lbl_X->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Lbl_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The coordinate that is K^2 has no coefficient, so its row is a single label, and Ed_B sits
      // in the row of the other one. Orientation 4 gives X = Ed_B*K above Y = -K^2.
      if (o == 3 || o == 4) {
        Lbl_X->setText(QStringLiteral("X = "));
        Lbl_Y->setText(QStringLiteral("Y = ") + k2);
        SetEquation({{Lbl_X, Ed_B, Lbl_X2}, {Lbl_Y}});
      } else {
        Lbl_X->setText(QStringLiteral("X = ") + k2);
        Lbl_Y->setText(QStringLiteral("Y = "));
        SetEquation({{Lbl_X}, {Lbl_Y, Ed_B, Lbl_X2}});
      }
      return;
    }
  }
}

// Matches captions, asymptote controls and orientation buttons to the page, then rebuilds the
// equation. It touches no result values; hiding and clearing those is left to PageControl1Change.
// The names passed to NameLabel here must have a caption, because the result is used unchecked.
void ConicWindowBase::LayoutPage() {
  const int sheet = Sheet();
  const ConicKind kind = KindOfSheet(sheet);
  const bool parabola = kind == ConicKind::Parabola, hyperbola = kind == ConicKind::Hyperbola;
  for (const char* value : {"Lbl_Halb_a", "Lbl_Halb_b", "Lbl_Exz", "Lbl_Num_Exz"})
    NameLabel(QString::fromLatin1(value))->setVisible(!parabola);
  for (QWidget* w : {static_cast<QWidget*>(NameLabel(QStringLiteral("Lbl_Asympt_1"))),
                     static_cast<QWidget*>(Chb_Asypmptoten), static_cast<QWidget*>(Image3)})
    w->setVisible(hyperbola);
  // Area and perimeter are offered for the ellipse only, and only at an analysis position.
  const bool analysis = Mode() == 1;
  for (const char* value : {"Label46", "Label47"})
    NameLabel(QString::fromLatin1(value))->setVisible(analysis && kind == ConicKind::Ellipse);
  const QList<int> shown = OrientationButtons(sheet);
  const bool parametric = ParametricSheet(sheet);
  static const char* const explicitCaptions[] = {"", "Y^2 = 2*p*X", "Y^2 = -2*p*X", "X^2 = 2*p*Y", "X^2 = -2*p*Y"};
  static const char* const parametricCaptions[] = {"", "X = K^2 ; Y = t*K", "X = -K^2 ; Y = t*K",
                                                   "X = t*K ; Y = K^2", "X = t*K ; Y = -K^2"};
  for (int n = 1; n <= 4; ++n) {
    Rb_Parab[size_t(n)]->setText(QString::fromLatin1(parametric ? parametricCaptions[n] : explicitCaptions[n]));
    Rb_Parab[size_t(n)]->setVisible(shown.contains(n));
  }
  LayoutEquation();
}

void ConicWindowBase::Rb_ParabClick() {
  // On the other pages the equation does not depend on the orientation, so there is nothing to
  // redraw.
  if (KindOfSheet(Sheet()) == ConicKind::Parabola) LayoutEquation();
}

// Brings the window to a fresh state for the new page. While the window is not visible it does
// nothing, so a page selected before showing needs its fields and layout set by the caller.
void ConicWindowBase::PageControl1Change() {
  if (!isVisible()) return;
  // The focus leaves the input field before masks and texts are replaced further down.
  FocusButtonPanel();
  // The limit of 7 covers the characteristic values and both asymptotes. Names that a longer list
  // might add are cleared below but not hidden here.
  for (const QString& name : ClearedValueLabels().mid(0, 7))
    if (QLabel* l = ValueLabel(name)) l->hide();
  for (int n = 36; n <= 47; ++n) ValueLabel(QStringLiteral("Label%1").arg(n))->hide();
  ValueLabel(QStringLiteral("Lbl_Punkt1"))->hide();
  ValueLabel(QStringLiteral("Lbl_Punkt2"))->hide();
  NameLabel(QStringLiteral("Label46"))->hide();
  NameLabel(QStringLiteral("Label47"))->hide();
  // LayoutPage does not handle this caption, so it is brought back here for the analysis mode.
  if (Mode() == 1) NameLabel(QStringLiteral("Lbl_Punkt2"))->show();
  for (const QString& name : ClearedValueLabels())
    if (QLabel* l = ValueLabel(name)) l->clear();
  // Has to come before LayoutPage, which reads the orientation when it writes the equation.
  Rb_Parab[1]->setChecked(true);
  const int sheet = Sheet();
  Lbl_Darstell->setText(kConicName[int(KindOfSheet(sheet))]);
  ResetPageFields(sheet);
  LayoutPage();
}

// The masks are set before the zeros, so that the new text is entered under the mask of the new
// page and nothing typed under the old one remains. Ed_A and Ed_B share a mask; Ed_Zahl has its
// own.
void ConicWindowBase::ResetPageFields(int sheet) {
  SetDecimalEditMasks({Ed_A, Ed_B}, ConicMask(sheet, false));
  SetDecimalEditMasks({Ed_Zahl}, ConicMask(sheet, true));
  for (MaskEdit* field : ConicFields()) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(ConicFields());
}

void ConicWindowBase::FocusButtonPanel() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// Clears the results and returns to the explicit hyperbola without running the page change. Masks,
// field contents, orientation and equation layout stay as they are, so they have to be set
// separately.
void ConicWindowBase::StartState() {
  for (const QString& name : ClearedValueLabels())
    if (QLabel* l = ValueLabel(name)) l->clear();
  const QStringList cleared = ClearedValueLabels();
  // Entries 5 and 6, the two asymptote labels, are emptied but keep their visibility; the other
  // entries, including those a longer list adds from 7 on, are hidden.
  for (int i = 0; i < cleared.size(); ++i)
    if (i < 5 || i >= 7)
      if (QLabel* l = ValueLabel(cleared[i])) l->hide();
  // Blocking the signals of the tab widget keeps PageControl1Change from running, while the page
  // itself still switches. The display caption that the handler would have written is therefore
  // set by hand below.
  PageControl1->blockSignals(true);
  SetSheet(kHyperbolaExplicitSheet);
  PageControl1->blockSignals(false);
  Lbl_Darstell->setText(kConicName[0]);
}

void ConicWindowBase::changeEvent(QEvent* event) {
  TopicWindowFrame::changeEvent(event);
  // Qt sends ActivationChange when the window loses activation as well, so the second test lets
  // only the gain through.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // A click that activated the window has already put the focus where the user clicked.
  if (QGuiApplication::mouseButtons() == Qt::NoButton) FocusButtonPanel();
}

}  // namespace kv
