// The window "3D - Second order surfaces".
#include "surfaces/quadric_surface_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <optional>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_window_frame.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"

namespace kv {

// QPointer turns null by itself when the window is destroyed, so a stale pointer to it cannot
// remain here.
QPointer<TForm36> Form36;

namespace {

// The leading # gives a coefficient room for a sign; the range mask has plain digit places and so
// no room for a minus.
const QString kCoefficientMask = QStringLiteral("#99999,999;1; ");
const QString kQuadricRangeMask = QStringLiteral("9999,999;1; ");

// The strings in layoutNames match the object names that BuildControls sets, so a renamed control
// has to be changed in both places.
TopicWindowRow QuadricRow() {
  TopicWindowRow row = NamedTopicWindowRow(kQuadricSurfaceWindow, QStringLiteral("3D - Second order surfaces"));
  row.statusMoments = kStatusAtActivation;
  row.helpContext = kQuadricWindowHelp;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Ed_X_1",    "Ed_Y_1",     "Ed_Z_1",  "Ed_Num_1",
                     "Ed_X_2",    "Ed_Y_2",    "Ed_Z_2",    "Ed_Num_2",  "Ed_Auslenk", "Rb_Oben", "Rb_Unten"};
  return row;
}

// The display section of the window and its example colours.
DisplaySection QuadricDisplay() { return {QStringLiteral("FlaechOrd"), false, 16777215, 12615680, 8421504, 1, 3}; }

// An empty coefficient field is a missing term, as the fields of terms of value 0 are emptied: blanks
// only, or the mask's separator alone. A lone sign is no empty field; reading it refuses it.
bool CoefficientEmpty(const MaskEdit* field) { return NumberFieldBlank(field); }

// One graph preset: the display settings, the index of the example in kQuadricExamples to draw
// with them, and the flag that RunPreset copies to BlackBackground.
struct QuadricPresetEntry {
  DisplayPreset preset;
  int example = 0;
  bool blackBackground = false;
};

// Rows 0 to 7 belong to the menu items "Layout 1" to "Layout 8", row 8 to the simulation.
// RunPreset gets these indexes from BuildMenus, so the order is fixed.
std::array<QuadricPresetEntry, 9> MakeQuadricPresetRows() {
  const TColor white = 16777215;
  std::array<QuadricPresetEntry, 9> r;
  // Replaces the whole preset and switches the scale text off, so settings that differ for one row
  // have to follow the call, as showScaleText = 1 does for rows 0 and 3.
  const auto layout = [](QuadricPresetEntry& e, quint8 presetLayout, TColor fillHigh, TColor fillLow, int example) {
    e.preset = DisplayLayoutPreset(presetLayout, fillHigh, fillLow);
    e.preset.showScaleText = 0;
    e.example = example;
  };
  layout(r[0], 1, 8421631, 8388608, 0);
  r[0].preset.showScaleText = 1;
  r[0].preset.backgroundHigh1 = 8421631;
  r[0].preset.backgroundLow1 = r[0].preset.backgroundLow2 = 8421504;
  layout(r[1], 1, 255, 255, 2);
  // The third layout is the first example's own display on a black background.
  DisplayPreset& black = r[2].preset;
  // This row does not go through the layout helper, so its example keeps the default 0.
  black.frameVisible = 1;
  black.showMainAxes = 0;
  black.showAxes = 1;
  black.frameMode = 3;
  black.example3D = true;
  black.presetGraphRequest = true;
  r[2].blackBackground = true;
  layout(r[3], 2, 8421440, 8388608, 2);
  r[3].preset.showScaleText = 1;
  r[3].preset.backgroundHigh1 = 8421440;
  layout(r[4], 3, 32768, 32768, 1);
  r[4].preset.showAxes = 1;
  layout(r[5], 3, 8388608, 8388608, 2);
  r[5].preset.showValues = 1;
  r[5].preset.frameColour = white;
  r[5].preset.frameMode = 2;
  layout(r[6], 4, 16711680, 16711680, 2);
  r[6].preset.showValues = 1;
  r[6].preset.showAxes = 1;
  layout(r[7], 1, 16711680, 16711680, 0);
  r[7].preset.object2.reset();
  r[7].preset.frameVisible = 0;
  r[7].preset.frameMode = 0;
  // Same display flags as row 2, but with the simulation requested and without the black
  // background; the example is again 0.
  DisplayPreset& sim = r[8].preset;
  sim.frameVisible = 1;
  sim.showMainAxes = 0;
  sim.showAxes = 1;
  sim.frameMode = 3;
  sim.example3D = true;
  sim.presetGraphRequest = true;
  sim.simulationRequest = true;
  return r;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. An index out of range is clamped: -1 gives row 0 and 12 gives row 8.
const QuadricPresetEntry& QuadricPresetRow(int index) {
  static const std::array<QuadricPresetEntry, 9> rows = MakeQuadricPresetRows();
  return rows[std::size_t(std::clamp(index, 0, 8))];
}

// The numbers are kept as text because RunExample types them into the mask fields through
// ExampleNumberText. The flag first picks the form; x, y and z are its denominators.
struct QuadricExample {
  bool first;
  const char* x;
  const char* y;
  const char* z;
  const char* right;
};

// Each example has to be drawable, since RunExample goes on to the graph. In order they give a
// two-sheeted hyperboloid, a one-sheeted hyperboloid, an elliptic paraboloid and a parabolic
// cylinder. For the first, one of the three signs is negative and the right side is negative too,
// so the count becomes 3 - 1 = 2.
constexpr QuadricExample kQuadricExamples[] = {
    {true, "1", "2", "-1", "-2"},
    {true, "-1", "-1", "1", "-1"},
    {false, "1", "1", "1", "2"},
    {false, "-2", "0", "1", "-1"},
};

}  // namespace

TForm36::TForm36(QWidget* parent) : TopicWindowFrame(QuadricRow(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs();
}

// The two radio buttons exclude each other, so false means the second form.
bool TForm36::FirstForm() const { return Rb_Oben->isChecked(); }

// Callers index this list by position: offset 0 starts the first form and offset 4 the second.
// coefficients_ and the handOver array in Btn_GraphClick follow the same order and must change
// with it.
QList<MaskEdit*> TForm36::CoefficientFields() const {
  return {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_Num_1, Ed_X_2, Ed_Y_2, Ed_Z_2, Ed_Num_2};
}

// Creates the controls and then attaches the mouse and keyboard behaviour of the number fields.
// The top panel's object name matters: event() and RunExample find the panel by it.
void TForm36::BuildControls() {
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("Pan_Oben"));
  top->setFocusPolicy(Qt::StrongFocus);
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);

  auto* surfaces = new QGroupBox(QStringLiteral("Second order surfaces"), top);
  surfaces->setObjectName(QStringLiteral("Groupbox1"));
  auto* sl = new QGridLayout(surfaces);
  // The group is exclusive, so checking one form from code, as the field handlers do, unchecks the
  // other.
  auto* forms = new QButtonGroup(this);
  const auto field = [surfaces](const char* name) {
    auto* f = new MaskEdit(surfaces);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaximumWidth(100);
    return f;
  };
  const auto bar = [surfaces] {
    auto* line = new QFrame(surfaces);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: black;"));
    return line;
  };
  // Builds one form over three grid rows: numerators, fraction bars, denominators. Column 0 holds
  // the radio button, columns 1, 3 and 5 the fractions, 2 and 4 the plus signs, 6 the equals sign
  // and 7 the right side. The targets are addresses of the member pointers, which are filled in
  // here.
  const auto formRows = [&](int row, const char* button, const char* caption, const char* third,
                            std::array<MaskEdit**, 4> targets, const std::array<const char*, 4>& names) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), surfaces);
    b->setObjectName(QString::fromLatin1(button));
    forms->addButton(b);
    sl->addWidget(b, row, 0, 3, 1);
    const char* numerators[] = {"X^2", "Y^2", third};
    for (int i = 0; i < 3; ++i) {
      auto* n = new QLabel(QString::fromLatin1(numerators[i]), surfaces);
      n->setAlignment(Qt::AlignCenter);
      sl->addWidget(n, row, 1 + 2 * i);
      sl->addWidget(bar(), row + 1, 1 + 2 * i);
      *targets[std::size_t(i)] = field(names[std::size_t(i)]);
      sl->addWidget(*targets[std::size_t(i)], row + 2, 1 + 2 * i);
      if (i < 2) sl->addWidget(new QLabel(QStringLiteral("+"), surfaces), row + 1, 2 + 2 * i);
    }
    sl->addWidget(new QLabel(QStringLiteral("="), surfaces), row + 1, 6);
    *targets[3] = field(names[3]);
    sl->addWidget(*targets[3], row + 1, 7);
    return b;
  };
  // The first form takes grid rows 0 to 2, so the second starts at row 3 and the note on empty
  // fields goes to row 6.
  Rb_Oben = formRows(0, "Rb_Oben", "1. Form", "Z^2", {&Ed_X_1, &Ed_Y_1, &Ed_Z_1, &Ed_Num_1},
                     {"Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_Num_1"});
  Rb_Unten = formRows(3, "Rb_Unten", "2. Form", "Z", {&Ed_X_2, &Ed_Y_2, &Ed_Z_2, &Ed_Num_2},
                      {"Ed_X_2", "Ed_Y_2", "Ed_Z_2", "Ed_Num_2"});
  // Beside the fields: how an empty one is read (an empty denominator is a missing term).
  Lbl_EmptyField = new QLabel(QString::fromLatin1(kEmptyFieldCountsAsZero) +
                                  QStringLiteral(" A denominator of 0 leaves its term out."),
                              surfaces);
  Lbl_EmptyField->setObjectName(QStringLiteral("Lbl_EmptyField"));
  sl->addWidget(Lbl_EmptyField, 6, 0, 1, 8);
  grid->addWidget(surfaces, 0, 0, 1, 2);

  auto* result = new QGroupBox(QStringLiteral("Result"), top);
  result->setObjectName(QStringLiteral("Groupbox2"));
  auto* rl = new QHBoxLayout(result);
  rl->addWidget(new QLabel(QStringLiteral("Type:"), result));
  Lbl_Typ = new QLabel(QStringLiteral("Lbl_Typ"), result);
  Lbl_Typ->setObjectName(QStringLiteral("Lbl_Typ"));
  // The text is a placeholder; the label stays hidden until Btn_BerechnenClick has a result to
  // show.
  Lbl_Typ->setVisible(false);
  rl->addWidget(Lbl_Typ, 1);
  grid->addWidget(result, 1, 0);

  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox3"));
  auto* dl = new QGridLayout(display);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range:"), display), 0, 0);
  Ed_Auslenk = new MaskEdit(display);
  Ed_Auslenk->setObjectName(QStringLiteral("Ed_Auslenk"));
  Ed_Auslenk->setMaximumWidth(100);
  dl->addWidget(Ed_Auslenk, 0, 1);
  Chb_Aufloes = new QCheckBox(QStringLiteral("Resolution fine"), display);
  Chb_Aufloes->setObjectName(QStringLiteral("Chb_Aufloes"));
  dl->addWidget(Chb_Aufloes, 1, 0, 1, 2);
  grid->addWidget(display, 1, 1);
  Root()->addWidget(top, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image9")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });

  // Gives the four fields of one form their shared behaviour. The list entering names those that
  // select the form as soon as they are entered; the others select it when clicked.
  const auto coefficientRow = [this](QList<MaskEdit*> fields, QRadioButton* form, QList<MaskEdit*> entering,
                                     MaskEdit* right, QRadioButton* afterRight) {
    NumberFieldRow row;
    row.fields = fields;
    row.consumeEnter = false;
    // An emptied field has lost its mask, so a click puts the mask back before anything is typed.
    row.click = [form](MaskEdit* f) {
      SetDecimalEditMasks({f}, kCoefficientMask);
      f->selectAll();
      form->setChecked(true);
    };
    row.enter = [form, entering](MaskEdit* f) {
      if (entering.contains(f)) form->setChecked(true);
    };
    // A field with nothing but blanks or the separator loses its mask and its text and so looks
    // empty. A filled one gets the mask again and is aligned.
    row.leave = [](MaskEdit* f) {
      if (CoefficientEmpty(f)) {
        SetDecimalEditMasks({f}, QString());
        f->SetText(QString());
        return;
      }
      SetDecimalEditMasks({f}, kCoefficientMask);
      AlignFilledMaskEditTexts({f});
    };
    // Going on from the right side of one form checks the other form's button; the handler names
    // no target widget itself.
    row.next = [right, afterRight](MaskEdit* f) -> QWidget* {
      if (f == right) afterRight->setChecked(true);
      return nullptr;
    };
    AddNumberFields(std::move(row));
  };
  coefficientRow({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_Num_1}, Rb_Oben, {Ed_X_1, Ed_Num_1}, Ed_Num_1, Rb_Unten);
  coefficientRow({Ed_X_2, Ed_Y_2, Ed_Z_2, Ed_Num_2}, Rb_Unten, {Ed_X_2, Ed_Y_2, Ed_Z_2, Ed_Num_2}, Ed_Num_2, Rb_Oben);
  NumberFieldRow range;
  range.fields = {Ed_Auslenk};
  range.consumeEnter = false;
  range.leave = [](MaskEdit* f) { AlignMaskEditTexts({f}); };
  // The range is the last field, so the way on leads back to the first coefficient.
  range.next = [this](MaskEdit*) -> QWidget* { return Ed_X_1; };
  AddNumberFields(std::move(range));
}

// The index is captured by value in the menu actions, because they run long after the loops have
// ended.
void TForm36::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("M_Beispiele"), QStringLiteral("&Examples"));
  for (int i = 0; i < 4; ++i)
    AddItem(examples, QStringLiteral("M_Beispiel%1").arg(i + 1), QStringLiteral("Example &%1").arg(i + 1),
            [this, i] { RunExample(i); });
  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(presets, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), [this] { RunPreset(8); });
  presets->addSeparator();
  for (int i = 0; i < 8; ++i)
    AddItem(presets, QStringLiteral("GraphLayout%1").arg(i + 1), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [this, i] { RunPreset(i); });
  AddPrintMenu();
  AddHelpItem();
}

// Clears the preset and example flags, selects the first form and sets the coordinate range to 2.
void TForm36::StartState() {
  SurfaceDrawable = PresetLayout = ExampleScaleText = BlackBackground = 0;
  Rb_Oben->setChecked(true);
  SetDecimalEditMasks({Ed_Auslenk}, kQuadricRangeMask);
  Ed_Auslenk->SetText(QStringLiteral("2"));
  AlignMaskEditTextsOrZero({Ed_Auslenk});
}

// The range field gets its mask and alignment again at each activation. The focus moves to the
// panel after the base class has handled the event, so that nothing done there overrides it.
bool TForm36::event(QEvent* event) {
  const bool activated = event->type() == QEvent::WindowActivate;
  if (activated) {
    SetDecimalEditMasks({Ed_Auslenk}, kQuadricRangeMask);
    AlignMaskEditTexts({Ed_Auslenk});
  }
  const bool handled = TopicWindowFrame::event(event);
  if (activated)
    if (QWidget* top = findChild<QWidget*>(QStringLiteral("Pan_Oben")); top && top->isEnabled() && top->isVisible())
      top->setFocus(Qt::ActiveWindowFocusReason);
  return handled;
}

// Reads all eight fields, not just those of the selected form, so a field of the other form that
// is no number also ends the calculation. QuadricKind is cleared first and stays 0 in that case.
bool TForm36::Btn_BerechnenClick() {
  QuadricKind = 0;
  const QList<MaskEdit*> fields = CoefficientFields();
  std::array<double, 8> values{};
  for (int i = 0; i < 8; ++i) {
    // An empty field is a missing term (CoefficientEmpty).
    const std::optional<double> v = ReadFieldNumber(fields[i], BlankField::Zero);
    if (!v) return false;
    values[std::size_t(i)] = *v;
  }
  // Stored after the last field has been read, so a failed reading keeps the previous complete
  // set.
  coefficients_ = values;
  // An empty right side of the selected form is the right side 0.
  MaskEdit* right = FirstForm() ? Ed_Num_1 : Ed_Num_2;
  // The value read is already 0; this step just makes the 0 visible in the field.
  if (CoefficientEmpty(right)) {
    SetDecimalEditMasks({right}, kCoefficientMask);
    right->SetText(QStringLiteral("0"));
    AlignMaskEditTexts({right});
  }
  // The X and Y terms of value 0 are missing terms: their fields are emptied.
  for (const int i : {0, 1, 4, 5}) {
    // Indexes 0, 1, 4 and 5 are the X and Y fields of both forms. A typed 0 disappears here and
    // reads as 0 again next time, so the result does not change.
    if (values[std::size_t(i)] != 0) continue;
    // Without its mask first, so that no literal of the mask stays behind.
    SetDecimalEditMasks({fields[i]}, QString());
    ClearNamedControls(this, {fields[i]});
  }
  SurfaceDrawable = 0;
  Lbl_Typ->setText(QStringLiteral("No result"));
  Lbl_Typ->setVisible(true);
  // Selects four neighbouring values: 0 to 3 for the first form, 4 to 7 for the second.
  const int at = FirstForm() ? 0 : 4;
  const QuadricClassification r = ClassifyQuadric(FirstForm(), values[std::size_t(at)], values[std::size_t(at + 1)],
                                                  values[std::size_t(at + 2)], values[std::size_t(at + 3)]);
  Lbl_Typ->setText(r.name);
  QuadricKind = r.kind;
  SurfaceDrawable = r.drawable() ? 1 : 0;
  return true;
}

// Always classifies again, so the graph follows what the fields hold now and not an earlier
// calculation. The results go to the viewer through shared variables.
void TForm36::Btn_GraphClick() {
  LeaveFocusedField();
  if (!Btn_BerechnenClick()) return;
  // Kind 0 covers more than imaginary surfaces: the second form with 1, -1, an empty Z and right
  // side 0 is named "Intersecting planes (real)" and still stops here.
  if (SurfaceDrawable == 0) return ShowCatalogMessage(140, {}, MsgError);
  // Read before the scales and coefficients are handed over, so an unreadable range leaves those
  // as they were.
  const std::optional<double> range = ReadFieldNumber(Ed_Auslenk);
  if (!range) return;
  CubeHalfSize = 0;
  CubeScale = 2;
  PointScale = CubeScale;
  // Must list the targets in the order of coefficients_. Both forms are handed over, whichever is
  // selected.
  double* handOver[] = {&QuadricCoefX1, &QuadricCoefY1, &QuadricCoefZ1, &QuadricRight1,
                     &QuadricCoefX2, &QuadricCoefY2, &QuadricCoefZ2, &QuadricRight2};
  for (int i = 0; i < 8; ++i) *handOver[i] = coefficients_[std::size_t(i)];
  // The cylinder over X and Z with a negative Z denominator is drawn from the other signs of the form.
  if (!CoefficientEmpty(Ed_Z_1) && QuadricCoefZ1 < 0 && QuadricKind == 3) {
    QuadricCoefY1 = -QuadricCoefY1;
    QuadricCoefX1 = -QuadricCoefX1;
    QuadricRight1 = -QuadricRight1;
  }
  if (PresetLayout == 0) {
    HandOverDisplaySettings(QuadricDisplay(), PresetLayout, ExampleScaleText);
    // Comes after the hand-over, so that black wins over the background of the ordinary display
    // settings. RunExample sets the first flag, RunPreset the second.
    if (Example3DActive == 1 && BlackBackground) BackgroundColour[1] = BackgroundColour[2] = 0;
  }
  CoordRange = *range;
  SceneCode = 110;
  // Opened last, when the values set above are in place.
  OpenViewer();
}

// Types the example into the fields and then presses "&Graph", so it takes the same path as
// numbers typed by hand. An index outside 0 to 3 does nothing.
void TForm36::RunExample(int index) {
  if (index < 0 || index > 3) return;
  const QuadricExample& e = kQuadricExamples[index];
  ExampleScaleText = 1;
  Example3DActive = 1;
  (e.first ? Rb_Oben : Rb_Unten)->setChecked(true);
  Chb_Aufloes->setChecked(false);
  const QList<MaskEdit*> fields = CoefficientFields();
  // The old texts go first, in both forms, so nothing typed earlier mixes with the example.
  for (MaskEdit* f : fields) f->SetText(QString());
  SetDecimalEditMasks(fields, kCoefficientMask);
  const int at = e.first ? 0 : 4;
  fields[at]->SetText(ExampleNumberText(e.x));
  fields[at + 1]->SetText(ExampleNumberText(e.y));
  fields[at + 2]->SetText(ExampleNumberText(e.z));
  fields[at + 3]->SetText(ExampleNumberText(e.right));
  AlignMaskEditTextsOrZero(fields);
  SetDecimalEditMasks({Ed_Auslenk}, kQuadricRangeMask);
  Ed_Auslenk->SetText(QStringLiteral("2"));
  AlignMaskEditTextsOrZero({Ed_Auslenk});
  // Its destructor does the clean-up when RunExample ends, also after an early return inside
  // Btn_GraphClick. The calculation empties X and Y fields of value 0 by itself, which leaves the
  // Z and right-side fields of the unused form to be cleared here.
  struct After {
    TForm36* w;
    bool first;
    ~After() {
      // The other form's Z and right-side fields are left empty and without their masks.
      for (MaskEdit* f : first ? QList<MaskEdit*>{w->Ed_Z_2, w->Ed_Num_2} : QList<MaskEdit*>{w->Ed_Z_1, w->Ed_Num_1}) {
        SetDecimalEditMasks({f}, QString());
        f->SetText(QString());
      }
      if (QWidget* top = w->findChild<QWidget*>(QStringLiteral("Pan_Oben"))) top->setFocus();
      w->ExampleScaleText = 0;
    }
  } after{this, e.first};
  // With the fourth example, -2, 0, 1 and -1 in the second form give a parabolic cylinder of kind
  // 5, and the Y field ends up empty because its value is 0.
  Btn_GraphClick();
}

// Runs an example under the display settings of one preset row.
void TForm36::RunPreset(int index) {
  const QuadricPresetEntry& entry = QuadricPresetRow(index);
  BlackBackground = entry.blackBackground ? 1 : 0;
  // Resets the flag on leaving the function, so that a later click on "&Graph" does not inherit
  // the black background.
  struct ClearBlack {
    quint8& flag;
    ~ClearBlack() { flag = 0; }
  } clearBlack{BlackBackground};
  // The callback leads through RunExample to Btn_GraphClick, which reads PresetLayout and
  // BlackBackground. The latter holds just until this call returns.
  RunDisplayPreset(entry.preset, HighColour, PresetLayout, [this, &entry] { RunExample(entry.example); });
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterQuadricWindow() { RegisterGraphTopicForm(kQuadricSurfaceWindow.ClassName(), Form36); }

}  // namespace kv
