// The window "Triangle - Pyramid - Parallelepiped in space".
#include "space/solids/triangle_pyramid_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <utility>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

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
#include "space/solids/solid_state.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, which is what lets the listing
// callbacks at the end of the file test it before use.
QPointer<TForm98> Form98;

namespace {

// The two masks differ only in the leading # position, which leaves room for a sign. ApplyMasks
// chooses between them for row A, since edge lengths are unsigned while coordinates are signed.
const QString kFigureSignedMask = QStringLiteral("#99999,999;1; ");
const QString kFigureSideMask = QStringLiteral("99999,999;1; ");
const QString kFigureSection = QStringLiteral("Pyra");
constexpr TColor kFigureWhite = 16777215;

// Row by row, so the field in row r and column c has index 3 * r + c; Ed_C_Y, for instance, is 3 *
// 2 + 1 = 7. The names serve both as object names and as layout names.
const char* const kFigureFieldNames[kFigureFields] = {"Ed_A_X", "Ed_A_Y", "Ed_A_Z", "Ed_B_X", "Ed_B_Y", "Ed_B_Z",
                                                "Ed_C_X", "Ed_C_Y", "Ed_C_Z", "Ed_D_X", "Ed_D_Y", "Ed_D_Z"};

// What a mode shows and how its fields are read.
struct FigureModeRow {
  const char* button;        // the radio button's name
  const char* caption;       // its caption
  const char* pointsCaption; // the caption of GroupBox2
  // The second and third texts go into the two separator labels of row A, which therefore show ";"
  // between coordinates but "b= " and "c= " in front of edges.
  const char* rowA[3];       // Lbl_A1, Lbl_A2, Lbl_A3
  int rowAFontSize;
  const char* rowB;          // Lbl_B1
  bool rowC, rowD;           // rows C and D shown
  bool sidesOnly;            // row A holds edge lengths (unsigned fields)
  bool oneSide;              // the cube: Ed_A_Y, Ed_A_Z and their separators hidden
  // An index into Fields: 5 is Ed_B_Z, 8 is Ed_C_Z and 11 is Ed_D_Z, in each case the last field
  // the mode shows.
  int lastField;             // where Enter goes back to Ed_A_X
  const char* title;         // the print listing's title
};

// Indexed by the value of SpaceFigure, so the rows must stay in the order of that enumeration; the
// radio buttons are created in the same order.
const FigureModeRow kFigureModes[kSpaceFigureCount] = {
    {"Rb_Strecke", "Straight line", "Point coordinates", {"A", ";", ";"}, 8, "B", false, false, false, false, 5,
     "Straight line in space"},
    {"Rb_Dreieck", "Triangle", "Point coordinates", {"A", ";", ";"}, 8, "B", true, false, false, false, 8,
     "Triangle in space"},
    {"Rb_Pyramide", "Pyramid", "Point coordinates", {"A", ";", ";"}, 8, "B", true, true, false, false, 11,
     "Pyramid in space"},
    {"Rb_Wuerfel", "Cube", "Coordinates of central point - Side lengths a", {"a=", ";", ";"}, 10, "MP", false,
     false, true, true, 5, "Cube in space"},
    {"Rb_Quader", "Right parallelepiped", "Coordinates of central point - Sides a,b,c", {"a= ", "b= ", "c= "}, 10,
     "MP", false, false, true, false, 5, "Right parallelepiped in space"},
};

// The texts of a numeric example, rows A to D; row D only for the pyramid.
struct FigureExampleRow {
  const char* name;
  const char* caption;
  const char* graphName;
  const char* graphCaption;
  // Rows with nine texts leave the last three pointers null, so a reader must stop at nine for
  // every figure but the pyramid.
  const char* texts[12];
};

// Also indexed by SpaceFigure. The zeros in the third group of the line, cube and parallelepiped
// fill row C, which those modes hide. The cube row reads as edge a = 3 with its centre at (2, -1,
// -1).
const FigureExampleRow kFigureExamples[kSpaceFigureCount] = {
    {"Beispiel5", "Example &Straight line numerically", "BeispielStreckegraphisch1",
     "Example &Straight line graphically", {"-1", "-2", "-2", "0", "-1", "3", "0", "0", "0"}},
    {"Beispiel1", "Example &Triangle numerically", "Beispiel2", "Example &Triangle graphically",
     {"-1", "2", "4", "2", "-4", "3", "3", "-1", "1"}},
    {"Beispiel3", "Example &Pyramid numerically", "Beispiel4", "Example &Pyramid graphically",
     {"1", "2", "2", "-4", "-3", "-5", "2", "1", "-1", "1", "-4", "3"}},
    {"Beispiel6", "Example &Cube numerically", "BeispielPyramidegraphisch1", "Example &Cube graphically",
     {"3", "0", "0", "2", "-1", "-1", "0", "0", "0"}},
    {"Beispiel7", "Example &Parallelepiped numerically", "BeispielQuadergraphisch1",
     "Example &Parallelepiped graphically", {"3", "4", "1", "-1", "1", "-2", "0", "0", "0"}},
};

// Describes the window to the frame class. The print mode given here is the same constant under
// which RegisterSpaceFiguresListing registers, so the two have to change together.
TopicWindowRow SpaceFiguresWindowRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kTrianglePyramidWindow, QStringLiteral("Triangle - Pyramid - Parallelepiped in space"),
                          QStringLiteral("Triangle - Pyramid - Parallelepiped in space"));
  row.statusMoments = kStatusAtCreation;
  row.helpContext = kSpaceFiguresHelp;
  row.printMode = kSpaceFiguresPrintMode;
  row.layoutShift = 20;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Memo_Ausgabe"), QStringLiteral("Groupbox4")};
  for (const char* name : kFigureFieldNames) row.layoutNames << QString::fromLatin1(name);
  return row;
}

QLabel* NewFigureLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

void SetFigureFontSize(QLabel* label, int points) {
  QFont font = label->font();
  font.setPointSize(points);
  label->setFont(font);
}

// Keeps the fill colours over a layout and gives them back, also when the viewer fails.
struct FigureFillGuard {
  // The colours are captured when the guard is constructed, so it has to be declared before the
  // first assignment to FillColour or FillLineColour.
  TColor fill = FillColour, line = FillLineColour;
  ~FigureFillGuard() {
    FillColour = fill;
    FillLineColour = line;
  }
};

// The fixed display values of the layouts 1, 2, 4, 6, 7 and 8, with their fill colours.
struct FigureLayoutRow {
  // The fill colours stand beside the preset because RunExamplesII writes them straight into the
  // global variables, while the preset goes through RunDisplayPreset.
  TColor fill, fillLine;
  DisplayPreset preset;
  SpaceFigure example;
};

// Builds the common look first and then lets the switch change only what differs. A layout without
// a case of its own gets the common look with the pyramid as example.
FigureLayoutRow FigureLayoutOf(int layout) {
  DisplayPreset p = LayoutLook();
  p.object1 = kFigureWhite;
  p.object2 = kFigureWhite;
  p.showScaleText = 0;
  p.frameFillHigh = p.frameFillLow = 8421504;
  FigureLayoutRow row{16711680, kFigureWhite, p, SpaceFigure::Pyramid};
  // The preset was copied into the row one line above, so changes must go through this reference;
  // a later change to p would not reach the returned row.
  DisplayPreset& q = row.preset;
  switch (layout) {
    case 1:
    case 4: q.showScaleText = 1; break;
    case 2:
      row.fill = 12632256;
      row.fillLine = 0;
      q.showScaleText = 1;
      q.frameFillHigh = q.frameFillLow = kFigureWhite;
      break;
    case 6:
      q.frameFillHigh = q.frameFillLow = 8388608;
      q.frameColour = kFigureWhite;
      q.frameMode = 2;
      break;
    case 7:
      // The line colour stays at the common white; this is the one layout that shows the
      // parallelepiped instead of the pyramid.
      row.fill = 8388608;
      q.frameFillHigh = 16512;
      q.frameFillLow = 16711680;
      q.showAxes = 1;
      row.example = SpaceFigure::Parallelepiped;
      break;
    case 8:
      // Emptying the value takes back the white set in the common part, so this layout prescribes
      // no second object colour.
      q.object2.reset();
      q.frameFillHigh = q.frameFillLow = 16711680;
      q.frameVisible = 0;
      q.frameMode = 0;
      break;
    default: break;
  }
  return row;
}

}  // namespace

TForm98::TForm98(QWidget* parent) : TopicWindowFrame(SpaceFiguresWindowRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setMinimumSize(551, 507);
}

// The legend lines and the value switch are shared variables that outlive the window, so they are
// reset here and do not carry over into a later picture.
TForm98::~TForm98() {
  SolidLegendLines.clear();
  ShowValues = 0;
}

void TForm98::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  Root()->addWidget(Pan_Oben, 1);

  GroupBox1 = new QGroupBox(QStringLiteral("Type"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* modes = new QHBoxLayout(GroupBox1);
  // The buttons share one parent, which makes them exclusive: checking one unchecks the others.
  // Their checked state is the only place where the mode is stored.
  for (int i = 0; i < kSpaceFigureCount; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(kFigureModes[i].caption), GroupBox1);
    button->setObjectName(QString::fromLatin1(kFigureModes[i].button));
    modes->addWidget(button);
    ModeButtons[std::size_t(i)] = button;
  }
  // Checked before the signals are connected. Otherwise SwitchMode would run at once and use
  // fields, labels and boxes that are created only further down.
  ModeButtons[std::size_t(SpaceFigure::Triangle)]->setChecked(true);
  for (QRadioButton* button : ModeButtons)
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      // A change of mode toggles two buttons, one off and one on. Reacting only to the one
      // switched on makes SwitchMode run once per change.
      if (on) SwitchMode();
    });
  top->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(QString::fromLatin1(kFigureModes[1].pointsCaption), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(GroupBox2);
  const char rows[4] = {'A', 'B', 'C', 'D'};
  for (int r = 0; r < 4; ++r) {
    const QString letter(QChar::fromLatin1(rows[r]));
    QLabel* label = NewFigureLabel(GroupBox2, "Lbl_" + letter + "1", letter);
    SetFigureFontSize(label, 8);
    RowLabels[std::size_t(r)] = label;
    grid->addWidget(label, r, 0);
    for (int c = 0; c < 3; ++c) {
      auto* field = new MaskEdit(GroupBox2);
      field->setObjectName(QString::fromLatin1(kFigureFieldNames[3 * r + c]));
      field->setAccessibleName(letter + u' ' + QChar(u'x' + c));
      field->setMinimumWidth(100);
      field->setAlignment(Qt::AlignRight);
      Fields[std::size_t(3 * r + c)] = field;
      // Fields take the grid columns 1, 3 and 5 and the separators the columns 2 and 4 between
      // them; column 0 holds the row label.
      grid->addWidget(field, r, 1 + 2 * c);
      if (c < 2) {
        QLabel* separator = NewFigureLabel(GroupBox2, "Lbl_" + letter + QString::number(c + 2), QStringLiteral(";"));
        // Two separators per row, so row r owns the indices 2 * r and 2 * r + 1; row D has 6 and
        // 7, the pair that is hidden together with Fields 9 to 11.
        Separators[std::size_t(2 * r + c)] = separator;
        grid->addWidget(separator, r, 2 + 2 * c);
      }
    }
  }
  // Never shown: it is hidden right after creation and holds the legend lines of the last
  // calculation as text.
  Memo1 = new QPlainTextEdit(GroupBox2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->hide();
  top->addWidget(GroupBox2);

  GroupBox3 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* results = new QVBoxLayout(GroupBox3);
  Memo_Ausgabe = new QPlainTextEdit(GroupBox3);
  Memo_Ausgabe->setObjectName(QStringLiteral("Memo_Ausgabe"));
  Memo_Ausgabe->setReadOnly(true);
  Memo_Ausgabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Ausgabe->setFocusPolicy(Qt::ClickFocus);
  // Lets eventFilter see when the results receive the focus, for example by a click, and pass it
  // on to the upper panel.
  Memo_Ausgabe->installEventFilter(this);
  results->addWidget(Memo_Ausgabe);
  top->addWidget(GroupBox3, 1);

  GroupBox4 = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QHBoxLayout(GroupBox4);
  const auto box = [&](const char* name, const char* caption, bool checked) {
    auto* check = new QCheckBox(QString::fromLatin1(caption), GroupBox4);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(checked);
    display->addWidget(check);
    return check;
  };
  Chb_Beschrift = box("Chb_Beschrift", "Show text", true);
  Chb_Diag = box("Chb_Diag", "Show diagonals", true);
  Chb_Fuellen = box("Chb_Fuellen", "Fill areas", true);
  Chb_Werte = box("Chb_Werte", "Show values", false);
  display->addStretch(1);
  top->addWidget(GroupBox4);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* buttons = new QHBoxLayout(Pan_Unten);
  buttons->setContentsMargins(0, 0, 0, 0);
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  // The button already exists at this point; it is only moved into the lower panel so that it
  // lines up with the other three.
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image2 = NewHelpPicture(Pan_Unten, QStringLiteral("Image2"));
  buttons->addWidget(Image2);
  Root()->addWidget(Pan_Unten);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  QWidget* previous = nullptr;
  // Chains the fields in index order, A x to D z, so that Tab follows the rows.
  for (MaskEdit* field : Fields) {
    if (previous) setTabOrder(previous, field);
    previous = field;
  }
  NumberFieldRow row;
  row.fields = AllFields();
  row.mask = kFigureSignedMask;
  row.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  // The mode is looked up at each call, so the wrap-around follows the figure chosen at that
  // moment.
  row.next = [this](MaskEdit* field) { return NextField(field); };
  AddNumberFields(std::move(row));
}

void TForm98::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  for (int i = 0; i < kSpaceFigureCount; ++i) {
    // Captured by value in the lambda, because the loop variable is gone by the time the menu item
    // is used.
    const auto mode = SpaceFigure(i);
    AddItem(examples, QString::fromLatin1(kFigureExamples[i].name), QString::fromLatin1(kFigureExamples[i].caption),
            [this, mode] { NumericExample(mode); });
  }
  examples->addSeparator();
  for (int i = 0; i < kSpaceFigureCount; ++i) {
    const auto mode = SpaceFigure(i);
    AddItem(examples, QString::fromLatin1(kFigureExamples[i].graphName), QString::fromLatin1(kFigureExamples[i].graphCaption),
            [this, mode] { GraphicExample(mode); });
  }
  QMenu* examples2 = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(examples2, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"),
          [this] { RunExamplesII(0); });
  examples2->addSeparator();
  // The numbers in these object names do not match the layout numbers. The position decides: entry
  // i is captioned Layout i + 1 and runs item i + 1, while item 0 is the simulation.
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout7",  "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i)
    AddItem(examples2, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [this, i] { RunExamplesII(i + 1); });
  AddPrintMenu();
  AddHelpItem();
}

// Sets the state without SwitchMode, because the triangle button was checked before its signal was
// connected. What is shown here must therefore agree with the Triangle row of kFigureModes.
void TForm98::StartState() {
  SolidLegendLines.clear();
  ExampleGraphRunning = LayoutPresetActive = ResultsValid = false;
  SetDecimalEditMasks(AllFields(), kFigureSignedMask);
  AlignMaskEditTextsOrZero(AllFields());
  // The window opens on the triangle as laid out: rows A to C, no row D and no diagonals box.
  SetControlsVisible(false, {RowLabels[3], Fields[9], Fields[10], Fields[11], Separators[6], Separators[7]});
  Chb_Diag->hide();
  Memo1->setPlainText(QStringLiteral("Memo1"));
}

bool TForm98::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  // Only the activation that shows the window: a later one (a message closing) keeps a refused field's focus.
  if (event->type() == QEvent::Show) panelFocusPending_ = true;
  // The exchange clears the flag as it reads it, so the next activation leaves the focus alone.
  // The event type is tested first, so that other events do not use up the flag.
  if (event->type() == QEvent::WindowActivate && std::exchange(panelFocusPending_, false)) FocusTop();
  return handled;
}

bool TForm98::eventFilter(QObject* watched, QEvent* event) {
  // The results are read, not edited: the focus goes on to the upper panel.
  if (watched == Memo_Ausgabe && event->type() == QEvent::FocusIn) FocusTop();
  return TopicWindowFrame::eventFilter(watched, event);
}

// Does nothing while the panel is hidden or disabled, so it can be called from event handlers at
// any stage of showing the window.
void TForm98::FocusTop() {
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus();
}

// Reads the mode from the radio buttons; Triangle is the fallback if none is checked.
SpaceFigure TForm98::Mode() const {
  for (int i = 0; i < kSpaceFigureCount; ++i)
    if (ModeButtons[std::size_t(i)]->isChecked()) return SpaceFigure(i);
  return SpaceFigure::Triangle;
}

// Works through the toggled signal, so SwitchMode has finished when this returns. If the button is
// already checked no signal is sent, and the fields keep their contents.
void TForm98::SetMode(SpaceFigure mode) { ModeButtons[std::size_t(mode)]->setChecked(true); }

// Keeps the index order of Fields; ApplyMasks relies on this when it skips the first three to
// reach rows B to D.
QList<MaskEdit*> TForm98::AllFields() const { return QList<MaskEdit*>(Fields.begin(), Fields.end()); }

// Only row A changes its mask with the mode. Rows B to D hold coordinates, or the centre in row B,
// and stay signed in every mode.
void TForm98::ApplyMasks() {
  const bool sides = kFigureModes[int(Mode())].sidesOnly;
  SetDecimalEditMasks({Fields[0], Fields[1], Fields[2]}, sides ? kFigureSideMask : kFigureSignedMask);
  SetDecimalEditMasks(AllFields().mid(3), kFigureSignedMask);
}

// Adapts the window to the newly checked button. It overwrites rows A to C with zeros and empties
// the results, so texts meant for the new mode must be set after the switch, as NumericExample
// does.
void TForm98::SwitchMode() {
  const FigureModeRow& m = kFigureModes[int(Mode())];
  // Diagonals are offered only for the cube and the parallelepiped, the two modes whose row A
  // holds edge lengths.
  Chb_Diag->setVisible(m.sidesOnly);
  ApplyMasks();
  for (int k = 0; k < 9; ++k) Fields[std::size_t(k)]->SetText(QStringLiteral("0"));
  AlignMaskEditTexts(AllFields());
  RowLabels[0]->setText(QString::fromLatin1(m.rowA[0]));
  Separators[0]->setText(QString::fromLatin1(m.rowA[1]));
  Separators[1]->setText(QString::fromLatin1(m.rowA[2]));
  SetFigureFontSize(RowLabels[0], m.rowAFontSize);
  SetFigureFontSize(Separators[0], m.rowAFontSize);
  SetFigureFontSize(Separators[1], m.rowAFontSize);
  RowLabels[1]->setText(QString::fromLatin1(m.rowB));
  GroupBox2->setTitle(QString::fromLatin1(m.pointsCaption));
  Chb_Fuellen->setVisible(Mode() != SpaceFigure::StraightLine);
  // The cube needs a single edge, so b and c disappear along with the labels in front of them; the
  // other modes bring them back.
  SetControlsVisible(!m.oneSide, {Separators[0], Separators[1], Fields[1], Fields[2]});
  SetControlsVisible(m.rowC, {RowLabels[2], Fields[6], Fields[7], Fields[8], Separators[4], Separators[5]});
  SetControlsVisible(m.rowD, {RowLabels[3], Fields[9], Fields[10], Fields[11], Separators[6], Separators[7]});
  Memo_Ausgabe->clear();
}

// Returns the first field after the last one of the current mode, and null for every other field.
// For the cube, Ed_B_Z (index 5) leads back to Ed_A_X.
QWidget* TForm98::NextField(MaskEdit* field) {
  return field == Fields[std::size_t(kFigureModes[int(Mode())].lastField)] ? Fields[0] : nullptr;
}

// Empties the fields before setting the masks and filling in zeros, so the window ends with
// readable numbers instead of blanks. The graph button stays disabled until a calculation is
// accepted.
void TForm98::Btn_LoeschenClick() {
  ClearNamedControls(this, QList<QWidget*>(Fields.begin(), Fields.end()));
  for (MaskEdit* field : Fields) field->SetText(QString());
  ApplyMasks();
  AlignMaskEditTextsOrZero(AllFields());
  Memo_Ausgabe->clear();
  Btn_Graph->setEnabled(false);
}

// Checks the visible fields, has MeasureFigure compute the lines and spreads the outcome over the
// result memo, the legend and ResultsValid. Graph calls it too and then relies on ResultsValid.
void TForm98::Btn_BerechnenClick() {
  LeaveFocusedField();
  // A field that is no number keeps the results shown, but the graph waits for a calculation.
  const auto refuse = [this] {
    ResultsValid = false;
    Btn_Graph->setEnabled(false);
  };
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 4; ++row) {
      // The check runs down the columns, A x, B x, C x, D x and then A y, so with several bad
      // fields the first in that order is reported. Hidden fields are skipped here.
      MaskEdit* field = Fields[std::size_t(row * 3 + column)];
      if (field->isVisible() && !ReadFieldNumber(field)) return refuse();
    }
  FigureTexts texts;
  for (int k = 0; k < kFigureFields; ++k) texts[std::size_t(k)] = Fields[std::size_t(k)]->Text();
  const FigureMeasures m = MeasureFigure(Mode(), texts);
  using Outcome = FigureMeasures::Outcome;
  // Leaves before anything is cleared, so the earlier results and legend stay on screen, but
  // refuse blocks the graph.
  if (m.outcome == Outcome::InvalidNumber) {
    ShowInvalidNumberMessage(Fields[std::size_t(m.badField)]->Text());
    return refuse();
  }
  SolidLegendLines.clear();
  Memo1->clear();
  // Set first and withdrawn again just below for a rejected or failed figure, so only an accepted
  // one leaves it true.
  ResultsValid = true;
  Memo_Ausgabe->clear();
  Btn_Graph->setEnabled(true);
  if (m.outcome != Outcome::Accepted) {
    ResultsValid = false;
    Btn_Graph->setEnabled(false);
  }
  // A rejected figure has no lines, so the memo, already cleared, stays empty and the function
  // ends here.
  if (m.outcome == Outcome::Rejected) {
    ShowCatalogMessage(121, {m.argument}, MsgError);
    return;
  }
  // For a failed calculation the lines found before the failing value are shown first, so that
  // they are already visible when the message appears.
  Memo_Ausgabe->setPlainText(m.lines.join(u'\n'));
  Memo1->setPlainText(m.legend.join(u'\n'));
  if (m.outcome == Outcome::Failed) ShowCatalogMessage(121, {m.argument}, MsgError);
  SolidLegendLines = m.legend;
}

// Finds how far the figure reaches from the origin along any axis and stores it as the range of
// the picture. All twelve fields are read, hidden ones included; if one holds no number, the
// function returns false and leaves the range variables as they were.
bool TForm98::SetRange() {
  std::array<double, kFigureFields> v{};
  for (int k = 0; k < kFigureFields; ++k) {
    const std::optional<Extended> value = TypedFieldNumber(Fields[std::size_t(k)]);
    if (!value) return false;
    // Absolute values are enough, because the range is symmetric about the origin: a point at -5
    // needs as much room as one at 5.
    v[std::size_t(k)] = double(std::fabs(*value));
  }
  const SpaceFigure mode = Mode();
  double half = 0;
  if (mode == SpaceFigure::Cube) {
    // Half the edge plus the largest centre distance. The cube example with a = 3 and centre (2,
    // -1, -1) gives 1.5 + 2 = 3.5.
    half = v[0] / 2 + std::max({v[3], v[4], v[5]});
  } else if (mode == SpaceFigure::Parallelepiped) {
    // Each half edge belongs to its own axis. Edges 3, 4, 1 with centre (-1, 1, -2) give 2.5, 3
    // and 2.5, so the range is 3.
    half = std::max({v[0] / 2 + v[3], v[1] / 2 + v[4], v[2] / 2 + v[5]});
  } else {
    const int points = mode == SpaceFigure::StraightLine ? 2 : mode == SpaceFigure::Triangle ? 3 : 4;
    // Takes only the points the figure uses, so numbers left in hidden rows do not widen the
    // range. The triangle example, with 4 and -4 as its extremes, gives 4.
    half = *std::max_element(v.begin(), v.begin() + 3 * points);
  }
  CubeHalfSize = half;
  RangeInput = std::fabs(CubeHalfSize);
  CoordRange = RangeInput;
  RangeSaved = RangeInput;
  return true;
}

// Chooses the colours of the picture: fixed ones for a running 3D example, otherwise those saved
// in the settings section. Graph skips it while a layout preset is active, since that has already
// set its own.
void TForm98::TakeDisplayValues(GraphSource source) {
  const auto colour = [](const char* key) { return TColor(SectionNumber(kFigureSection, QString::fromLatin1(key))); };
  // Comes first because the example branch below replaces some of these frame colours with fixed
  // ones.
  TakeSectionFrameColours(kFigureSection);
  if (Example3DActive == 1) {
    FillLineColour = kFigureWhite;
    FillColour = 16711680;
    AxisColour = kFigureWhite;
    BackgroundColour[1] = HighColour ? 16744448 : 8388608;
    BackgroundColour[2] = HighColour ? 0 : 8388608;
    ObjectColour[1] = ObjectColour[2] = kFigureWhite;
    FrameFillColour = 8421504;
    // Layout 5 differs from the other examples only in these two fills, so it overrides the values
    // set just above.
    if (source == GraphSource::Layout5) {
      FrameFillColour = 32768;
      FillColour = 255;
    }
    FrameColour = FrameColour2 = 0;
    TextColour = kFigureWhite;
    ShowExampleFrame();
  } else {
    TakeSectionBackground(kFigureSection, 2);
    FillColour = colour("FillColor");
    FillLineColour = colour("FillColorLinie");
  }
  if (ExampleGraphRunning) ShowScaleText = 1;
  // The saved axis settings are left out during an example or a preset request, where they would
  // replace the values already in force.
  if (Example3DActive != 1 && PresetGraphRequest != 1) TakeSectionAxes(kFigureSection);
}

// Recalculates, sets the range, takes the colours and opens the viewer, in that order. The
// calculation comes first because it refreshes the legend lines and ResultsValid, so the picture
// matches the fields as they stand.
void TForm98::Graph(GraphSource source) {
  const SpaceFigure mode = Mode();
  if (mode == SpaceFigure::Triangle) SceneCode = 3;
  if (mode == SpaceFigure::Pyramid) SceneCode = 4;
  Btn_BerechnenClick();
  FillSolids = Chb_Fuellen->isChecked() ? 1 : 0;
  if (mode != SpaceFigure::Triangle && mode != SpaceFigure::Pyramid) SceneCode = 3;
  if (mode == SpaceFigure::StraightLine) Chb_Fuellen->setChecked(false);
  ShowValues = Chb_Werte->isChecked() ? 1 : 0;
  // A field that is no number was reported by the calculation; the range needs them all.
  if (!SetRange() || !ResultsValid) return;
  // Reading the display values here would overwrite the fill colours RunExamplesII has just set
  // for a layout.
  if (!LayoutPresetActive) TakeDisplayValues(source);
  // The triangle and the pyramid keep the codes 3 and 4 from above. The other three get their own
  // code only here, once the range and the results are known to be valid.
  if (mode == SpaceFigure::StraightLine) SceneCode = 300;
  if (mode == SpaceFigure::Cube) SceneCode = 301;
  if (mode == SpaceFigure::Parallelepiped) SceneCode = 302;
  OpenViewer();
}

// The order matters: clear, switch the mode, then write the texts. Switching resets rows A to C to
// zero and would erase texts written earlier.
void TForm98::NumericExample(SpaceFigure mode) {
  Btn_LoeschenClick();
  SetMode(mode);
  if (mode != SpaceFigure::Pyramid) {
    Chb_Beschrift->setChecked(true);
    Chb_Diag->setVisible(mode == SpaceFigure::Cube || mode == SpaceFigure::Parallelepiped);
  }
  const FigureExampleRow& e = kFigureExamples[int(mode)];
  // Matches the number of texts in the example row; reading further for other figures would meet
  // the null pointers at its end.
  const int count = mode == SpaceFigure::Pyramid ? 12 : 9;
  for (int k = 0; k < count; ++k) Fields[std::size_t(k)]->SetText(QString::fromLatin1(e.texts[k]));
  // Applied again although SwitchMode does so, because SwitchMode does not run when the wanted
  // mode was already checked.
  ApplyMasks();
  AlignMaskEditTextsOrZero(AllFields());
  Btn_BerechnenClick();
  FocusTop();
}

void TForm98::GraphicExample(SpaceFigure mode, GraphSource source) {
  // Makes TakeDisplayValues use the fixed example colours instead of the saved ones.
  Example3DActive = 1;
  ExampleGraphRunning = true;
  // Resets the flag on every way out, also when the viewer throws, so that a later graph of the
  // user's own figure does not get the example's scale text.
  struct Reset {
    TForm98* w;
    ~Reset() {
      if (w) w->ExampleGraphRunning = false;
    }
  } reset{this};
  // The boxes are set before Graph runs, because it copies their state into ShowValues and
  // FillSolids.
  Chb_Werte->setChecked(mode == SpaceFigure::Pyramid && source == GraphSource::Layout3);
  Chb_Fuellen->setChecked(mode != SpaceFigure::StraightLine);
  NumericExample(mode);
  Graph(source);
  FocusTop();
}

// Item 0 is the simulation and items 1 to 8 are the layouts. Items 0 and 3 share one preset, item
// 5 takes its colours from TakeDisplayValues, and the rest come from FigureLayoutOf.
void TForm98::RunExamplesII(int item) {
  quint8 presetLayout = 0;
  if (item == 0 || item == 3) {
    DisplayPreset p;
    p.example3D = true;
    p.presetGraphRequest = true;
    p.showMainAxes = 0;
    p.showAxes = 1;
    p.frameMode = 3;
    p.frameVisible = 1;
    // The only value in which the simulation's preset differs from that of layout 3.
    p.simulationRequest = item == 0;
    const GraphSource source = item == 0 ? GraphSource::Simulation : GraphSource::Layout3;
    RunDisplayPreset(p, HighColour, presetLayout, [this, source] { GraphicExample(SpaceFigure::Pyramid, source); });
    return;
  }
  // Covers layout 5 as well, whose fill colours are changed inside TakeDisplayValues. The
  // simulation and layout 3 have already returned by this point.
  const FigureFillGuard keep;
  if (item == 5) {
    GraphicExample(SpaceFigure::Pyramid, GraphSource::Layout5);
    return;
  }
  // Layout 4 shows the values of layout 1.
  const FigureLayoutRow row = FigureLayoutOf(item);
  FillColour = row.fill;
  FillLineColour = row.fillLine;
  struct Reset {
    TForm98* w;
    ~Reset() {
      if (w) w->LayoutPresetActive = false;
    }
  } reset{this};
  // The row is captured by reference and lives only in this function, so the callback has to be
  // finished before the function returns.
  RunDisplayPreset(row.preset, HighColour, presetLayout, [this, &row] {
    // Set inside the callback, just before the graph, so that Graph keeps the preset's colours;
    // the Reset object above clears it again even after an exception.
    LayoutPresetActive = true;
    GraphicExample(row.example, GraphSource::OtherLayout);
  });
}

QString TForm98::ListingTitle() const { return QString::fromLatin1(kFigureModes[int(Mode())].title); }

// Splitting an empty text would give a list with one empty entry, so the empty memo is answered
// separately with an empty list.
QStringList TForm98::ListingEntries() const {
  const QString text = Memo_Ausgabe->toPlainText();
  if (text.isEmpty()) return {};
  return text.split(u'\n');
}

// The callbacks look up Form98 when they are called, so they follow whichever window is open then;
// with none open they return an empty title and no entries.
void RegisterSpaceFiguresListing() {
  RegisterFigureListing(
      kSpaceFiguresPrintMode, [] { return Form98 ? Form98->ListingTitle() : QString(); },
      [] { return Form98 ? Form98->ListingEntries() : QStringList(); }, 60);
}

}  // namespace kv
