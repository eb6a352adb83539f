/*
 * Supplies the common base of the operation windows: builders for their panels, fields and
 * buttons, the reading of their numbers, and the display settings of their graphs. A window builds
 * its fields with the helpers and hands them to AdoptFields, whose order then governs tabbing,
 * reading and example filling. Graph settings are globals shared with the drawing code;
 * ApplyOperationDisplaySettings fills them from the INI section or from fixed example colours.
 * Presets write these globals and raise flags that keep ApplyOperationDisplaySettings from
 * overwriting them, and RunPreset encloses the example graph between a preset's write and reset.
 */
#include "space/operation_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_defaults.h"
#include "core/text_files.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// The value of a key, or its section's start-up default when it is missing or no integer.
std::optional<int> IniInteger(const QString& section, const QString& key) {
  // The text is read first and converted here, so an entry such as "abc" falls back to the default
  // just like a missing one. Callers leave their target unchanged when the default gives no
  // integer either.
  QString text;
  IniReadStr(GraphIni, section, key, text);
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (ok) return value;
  for (const IniDefault& d : GraphIniDefaults(HighColour))
    if (d.section.compare(section, Qt::CaseInsensitive) == 0 && d.key.compare(key, Qt::CaseInsensitive) == 0) {
      // A matching default that is no integer does not end the search; a later entry with the same
      // section and key can still supply the value.
      const int fallback = d.value.trimmed().toInt(&ok);
      if (ok) return fallback;
    }
  return std::nullopt;
}

void ReadColour(const QString& section, const char* key, TColor& target) {
  if (const auto v = IniInteger(section, QString::fromLatin1(key))) target = TColor(*v);
}

void ReadFlag(const QString& section, const char* key, quint8& target) {
  // Only a value above 0 switches the flag on; 0 and negative numbers both store 0.
  if (const auto v = IniInteger(section, QString::fromLatin1(key))) target = *v > 0;
}

void WriteBackground() {
  // Without HighColour both entries get the same value, so the two background colours do not
  // differ.
  BackgroundColour[1] = HighColour ? 0xFF8000 : 0x800000;
  BackgroundColour[2] = HighColour ? 0 : 0x800000;
}

// The settings every layout preset of Layout 1's kind writes.
void LayoutOne(OperationWindow& w, TColor frameFill) {
  ShowScaleText = 1;
  // While this flag is set, ApplyOperationDisplaySettings returns at once. Without it the INI
  // colours would replace the ones written here as soon as the settings are applied.
  w.LayoutPresetActive = 1;
  AxisColour = 0xFFFFFF;
  WriteBackground();
  ObjectColour[1] = ObjectColour[2] = 0xFFFFFF;
  FrameFillColour = frameFill;
  FrameColour = 0;
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  FrameVisible = 1;
  ShowMainAxes = 0;
  ShowAxes = 0;
  FrameMode = 3;
}

// Clears only the flags; the colours and frame values stay in the globals until
// ApplyOperationDisplaySettings or another preset writes them again.
void ResetLayoutOne(OperationWindow& w) {
  w.LayoutPresetActive = 0;
  ShowScaleText = 0;
}

// For presets that have already set ShowScaleText to 0 themselves, so that only the layout flag is
// left to clear.
void ResetLayout(OperationWindow& w) { w.LayoutPresetActive = 0; }

// A field that holds a sign and nothing else: alignment would make a 0 of it, so it is kept as typed
// and the command that reads it reports it.
bool LoneSign(const MaskEdit* field) {
  // Blanks and the decimal separator come from the mask and not from the user, so they are dropped
  // before the test: "-   ,  " in a comma locale counts as a lone "-", while "-1," does not.
  QString t = field->Text();
  t.remove(u' ');
  t.remove(DecimalSeparatorChar());
  return t == u"-" || t == u"+";
}

MaskEdit* OperationField(QWidget* parent, const QString& name, int width) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setMinimumWidth(width);
  field->setAlignment(Qt::AlignRight);
  return field;
}

}  // namespace

bool FieldHoldsLoneSign(const MaskEdit* field) { return LoneSign(field); }

void WritePresetBackground() { WriteBackground(); }
void WriteLayoutPreset(OperationWindow& w, TColor frameFill) { LayoutOne(w, frameFill); }

// Example3DActive selects the fixed example colours in ApplyOperationDisplaySettings, and
// PresetGraphRequest makes it keep the axes and frame values written here.
void WriteSimulationPreset(bool planeGrid) {
  Example3DActive = 1;
  PresetGraphRequest = 1;
  if (planeGrid) PlaneGrid = 1;
  ShowMainAxes = 0;
  ShowAxes = 1;
  FrameMode = 3;
  FrameVisible = 1;
  SimulationRequest = 1;
}

void ResetSimulationPreset(bool planeGrid) {
  SimulationRequest = 0;
  if (planeGrid) PlaneGrid = 0;
  PresetGraphRequest = 0;
}

void WriteDarkExamplePreset(OperationWindow& w, bool clearGrid) {
  // Makes ApplyOperationDisplaySettings set both background colours to 0 in its example branch
  // instead of calling WriteBackground.
  w.DarkBackground = 1;
  Example3DActive = 1;
  PresetGraphRequest = 1;
  if (clearGrid) PlaneGrid = 0;
  ShowMainAxes = 0;
  ShowAxes = 0;
  FrameMode = 3;
  FrameVisible = 1;
}

void ResetDarkExamplePreset(OperationWindow& w) {
  PresetGraphRequest = 0;
  w.DarkBackground = 0;
}

// Unlike LayoutOne this leaves ShowScaleText and the second object colour alone, so a caller that
// needs a certain scale text state must set it itself.
void WriteFramelessPreset(OperationWindow& w) {
  w.LayoutPresetActive = 1;
  AxisColour = 0xFFFFFF;
  WriteBackground();
  ObjectColour[1] = 0xFFFFFF;
  FrameFillColour = 0xFF0000;
  FrameColour = 0;
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  FrameVisible = 0;
  ShowMainAxes = 0;
  ShowAxes = 0;
  FrameMode = 0;
}

// Each row pairs a write with the reset that clears the flags this write raised; change them
// together. The two line windows differ in the item names, the first caption and Layout 7.
QList<PresetRow> LineWindowPresets(bool twoPointWindow) {
  const auto name = [twoPointWindow](const char* pd, const char* twoP) {
    return QString::fromLatin1(twoPointWindow ? twoP : pd);
  };
  QList<PresetRow> rows;
  rows << PresetRow{name("Simulation1", "GraphAutosimulation1"),
                    twoPointWindow ? QStringLiteral("Graph - &Simulation") : QStringLiteral("Graph - &Autosimulation"),
                    [](OperationWindow&) { WriteSimulationPreset(false); },
                    [](OperationWindow&) { ResetSimulationPreset(false); }};
  rows << PresetRow{name("Layout11", "GraphLayout11"), QStringLiteral("Graph - Layout &1"),
                    [](OperationWindow& w) { LayoutOne(w, 0x808080); }, ResetLayoutOne};
  rows << PresetRow{name("Layout12", "GraphLayout21"), QStringLiteral("Graph - Layout &2"),
                    [](OperationWindow& w) { LayoutOne(w, 0xFF); }, ResetLayoutOne};
  rows << PresetRow{name("Layout15", "GraphLayout51"), QStringLiteral("Graph - Layout &3"),
                    [](OperationWindow& w) {
                      if (HighColour) {
                        LayoutOne(w, 0x808040);
                        return;
                      }
                      WriteDarkExamplePreset(w, false);
                    },
                    [](OperationWindow& w) {
                      // The reset must make the same HighColour choice as the write. One branch
                      // raised LayoutPresetActive, the other PresetGraphRequest and
                      // DarkBackground, and the wrong reset would leave its flags set for the
                      // following graphs.
                      if (HighColour) {
                        ResetLayoutOne(w);
                        return;
                      }
                      ResetDarkExamplePreset(w);
                    }};
  rows << PresetRow{name("Layout16", "GraphLayout61"), QStringLiteral("Graph - Layout &4"),
                    [](OperationWindow& w) { LayoutOne(w, 0x800000); }, ResetLayoutOne};
  rows << PresetRow{name("Layout17", "GraphLayout71"), QStringLiteral("Graph - Layout &5"),
                    [](OperationWindow& w) {
                      LayoutOne(w, 0x8000);
                      // Such deviations must follow LayoutOne, which writes 1 to ShowScaleText and
                      // 0 to ShowAxes and would undo them.
                      ShowScaleText = 0;
                      ShowAxes = 1;
                    },
                    ResetLayout};
  rows << PresetRow{name("Layout18", "GraphLayout81"), QStringLiteral("Graph - Layout &6"),
                    [](OperationWindow& w) {
                      LayoutOne(w, 0x800000);
                      ShowScaleText = 0;
                      FrameColour = 0xFFFFFF;
                      FrameMode = 2;
                    },
                    ResetLayout};
  if (twoPointWindow)
    rows << PresetRow{QStringLiteral("GraphLayout91"), QStringLiteral("Graph - Layout &7"),
                      [](OperationWindow& w) {
                        LayoutOne(w, 0x808080);
                        ShowScaleText = 0;
                        ShowAxes = 1;
                      },
                      ResetLayout};
  else
    rows << PresetRow{QStringLiteral("GraphLayout91"), QStringLiteral("Graph - Layout &7"),
                      [](OperationWindow& w) {
                        LayoutOne(w, 0x808080);
                        // This variant keeps the scale text that LayoutOne switched on, hence
                        // ResetLayoutOne; the two-point variant switches it off and needs only
                        // ResetLayout.
                        ShowAxes = 1;
                      },
                      ResetLayoutOne};
  rows << PresetRow{QStringLiteral("GraphLayout101"), QStringLiteral("Graph - Layout &8"),
                    [](OperationWindow& w) {
                      ShowScaleText = 0;
                      WriteFramelessPreset(w);
                    },
                    ResetLayout};
  return rows;
}

// The base class is constructed before opRow_, so row.frame is used while row is still whole; only
// then is row moved into the member.
OperationWindow::OperationWindow(OperationWindowRow row, QWidget* parent)
    : TopicWindowFrame(row.frame, parent), opRow_(std::move(row)) {
  GuardTypedInputs();
}

OperationWindow::~OperationWindow() = default;

// Searches only the fields given to AdoptFields and compares names exactly; before that call it
// returns null for every name.
MaskEdit* OperationWindow::Field(const QString& name) const {
  for (MaskEdit* f : fields_)
    if (f->objectName() == name) return f;
  return nullptr;
}

// The list order is binding: it sets the tab order, the order of the values from ReadFields and
// the order in which FillExample assigns its texts.
void OperationWindow::AdoptFields(const QList<MaskEdit*>& fields) {
  for (qsizetype i = 1; i < fields.size(); ++i) setTabOrder(fields[i - 1], fields[i]);
  fields_ = fields;
  NumberFieldRow row;
  row.fields = fields;
  row.mask = OperationFieldMask();
  row.leave = [](MaskEdit* field) {
    if (!LoneSign(field)) AlignMaskEditTexts({field});
  };
  // From the last field the step leads back to the first, so number entry circles within the
  // fields instead of moving on to the buttons.
  row.next = [this](MaskEdit* field) -> QWidget* {
    if (!fields_.isEmpty() && field == fields_.last()) return fields_.first();
    return NextInTabOrder(field);
  };
  AddNumberFields(std::move(row));
}

QGridLayout* OperationWindow::NewUpperPanel() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // A plain frame takes no focus by default. FillExample moves the focus to this panel only if its
  // policy is something other than NoFocus.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* grid = new QGridLayout(Pan_Oben);
  grid->setContentsMargins(0, 0, 0, 0);
  return grid;
}

QGridLayout* OperationWindow::NewLowerPanel() {
  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  auto* grid = new QGridLayout(Pan_Unten);
  grid->setContentsMargins(0, 0, 0, 0);
  return grid;
}

QGroupBox* OperationWindow::NewPointBox(QWidget* parent, const QString& caption, const char* buttonName,
                                        QPushButton*& button) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(QStringLiteral("Groupbox3"));
  auto* layout = new QVBoxLayout(box);
  button = new QPushButton(QStringLiteral("&Point"), box);
  button->setObjectName(QString::fromLatin1(buttonName));
  layout->addWidget(button);
  layout->addStretch(1);
  return box;
}

QLabel* OperationWindow::NewFormulaLabel(const QString& text, QWidget* parent, int pixelSize) {
  auto* formula = new QLabel(text, parent);
  QFont big = formula->font();
  big.setBold(true);
  big.setPixelSize(pixelSize);
  formula->setFont(big);
  formula->setContentsMargins(4, 6, 0, 2);  // clear of the menu bar above and the window's edge
  return formula;
}

// The list is returned column by column, not row by row, and the caller must rely on that when it
// reads the values. With headings, the y field of the second column sits in grid row 2, column 2,
// and has index 4 in the list.
QList<MaskEdit*> OperationWindow::AddVectorColumns(QGridLayout* grid, QWidget* box, const QStringList& heads,
                                                   const QList<QStringList>& columns, int fieldWidth) {
  // Without headings the fields start in grid row 0; with them everything moves down by one.
  const int top = heads.isEmpty() ? 0 : 1;
  for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(QString(QChar(u'x' + i)) + " =", box), i + top, 0);
  QList<MaskEdit*> fields;
  for (int g = 0; g < columns.size(); ++g) {
    // value() returns an empty text when there are fewer headings than columns, where direct
    // indexing would go out of range.
    if (top) grid->addWidget(new QLabel(heads.value(g), box), 0, g + 1, Qt::AlignHCenter);
    for (int i = 0; i < 3 && i < columns[g].size(); ++i) {
      MaskEdit* field = OperationField(box, columns[g][i], fieldWidth);
      if (top) field->setAccessibleName(heads.value(g) + u' ' + QChar(u'x' + i));
      grid->addWidget(field, i + top, g + 1);
      fields << field;
    }
  }
  return fields;
}

QList<MaskEdit*> OperationWindow::AddEquationFields(QHBoxLayout* row, QWidget* box, const QStringList& names,
                                                    int fieldWidth) {
  const char* after[] = {"* X +", "* Y +", "* Z =", ""};
  const char* captions[] = {"X coefficient", "Y coefficient", "Z coefficient", "right side"};
  QList<MaskEdit*> fields;
  // The limit of 4 protects the two caption arrays: three coefficients and the right side. The
  // last entry of after is empty, so no label follows the right side.
  for (int i = 0; i < names.size() && i < 4; ++i) {
    MaskEdit* field = OperationField(box, names[i], fieldWidth);
    field->setAccessibleName(QString::fromLatin1(captions[i]));
    row->addWidget(field);
    if (*after[i]) row->addWidget(new QLabel(QString::fromLatin1(after[i]), box));
    fields << field;
  }
  return fields;
}

QGroupBox* OperationWindow::NewLineTypeGroup(QWidget* parent, const QString& caption, const QString& name,
                                             QRadioButton*& pointDirection, QRadioButton*& twoPoint) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(group);
  pointDirection = new QRadioButton(QStringLiteral("P-D-Form"), group);
  pointDirection->setObjectName(name + "0");
  twoPoint = new QRadioButton(QStringLiteral("2-P-Form"), group);
  twoPoint->setObjectName(name + "1");
  // One form is chosen from the start, and since the two buttons share a parent they exclude each
  // other, so a choice always exists.
  pointDirection->setChecked(true);
  layout->addWidget(pointDirection);
  layout->addWidget(twoPoint);
  return group;
}

QGroupBox* OperationWindow::NewDisplayBox(QWidget* parent, const QString& name) {
  auto* display = new QGroupBox(QStringLiteral("Display"), parent);
  display->setObjectName(name);
  // A layout constructed with a widget as parent installs itself there. AddDisplayCheck and
  // EndDisplayBox fetch it again through display->layout().
  new QHBoxLayout(display);
  return display;
}

QCheckBox* OperationWindow::AddDisplayCheck(QGroupBox* display, const char* name, const char* caption) {
  auto* check = new QCheckBox(QString::fromUtf8(caption), display);
  check->setObjectName(QString::fromLatin1(name));
  display->layout()->addWidget(check);
  return check;
}

QToolButton* OperationWindow::EndDisplayBox(QGroupBox* display) {
  // The cast holds only for a box made by NewDisplayBox. Call this after the last AddDisplayCheck,
  // since a check box added later would land to the right of the stretch and the picture.
  auto* row = static_cast<QHBoxLayout*>(display->layout());
  row->addStretch(1);
  QToolButton* picture = NewHelpPicture(display, QStringLiteral("Image3"));
  row->addWidget(picture);
  return picture;
}

void OperationWindow::AddCommandRow(QBoxLayout* row, QPushButton*& graph, QPushButton*& second, const char* name,
                                    const char* caption) {
  graph = NewButton(row, "Btn_Graph", "&Graph");
  second = NewButton(row, name, caption);
  row->addStretch(1);
  // Btn_Fertig is not created here, so it must exist before this call; the stretch pushes it to
  // the far end of the row.
  row->addWidget(Btn_Fertig);
}

void OperationWindow::AlignFields() {
  for (MaskEdit* field : fields_)
    if (!LoneSign(field)) AlignMaskEditTexts({field});
}

// Values come back in the order of fields_. The first field without a readable number ends the
// reading with nullopt, so callers never see a partial list; a window with no fields gets an empty
// list instead.
std::optional<QList<Extended>> OperationWindow::ReadFields() {
  QList<Extended> values;
  AlignFields();
  for (MaskEdit* field : fields_) {
    const std::optional<double> v = ReadFieldNumber(field);
    if (!v) return std::nullopt;
    values << Extended(*v);
  }
  return values;
}

void OperationWindow::ApplyOperationDisplaySettings() {
  if (LayoutPresetActive) return;
  const QString& s = opRow_.iniSection;
  ReadColour(s, "RahmenColor", FrameColour);
  ReadColour(s, "RahmenColor2", FrameColour2);
  ReadColour(s, "RahmenFillColor", FrameFillColour);
  ReadColour(s, "TextColor", TextColour);
  ReadFlag(s, "Textshow", ShowScaleText);
  if (!Example3DActive) {
    ReadColour(s, "SkalColor", AxisColour);
    ReadColour(s, "HintergrundColor1", BackgroundColour[1]);
    ReadColour(s, "HintergrundColor2", BackgroundColour[2]);
    // Entry 0 of ObjectColour is not used here: ObjektColor1 goes to index 1. The second limit
    // caps the loop at 6 whatever count the row gives.
    for (int i = 1; i <= opRow_.objectColourCount && i <= 6; ++i)
      ReadColour(s, QStringLiteral("ObjektColor%1").arg(i).toLatin1().constData(), ObjectColour[std::size_t(i)]);
  } else {
    FillLineColour = 0;
    AxisColour = 0xC0C0C0;
    if (DarkBackground) {
      BackgroundColour[1] = BackgroundColour[2] = 0;
    } else {
      WriteBackground();
    }
    ObjectColour[1] = opRow_.exampleObjectColours[1];
    ObjectColour[2] = opRow_.exampleObjectColours[2];
    FrameFillColour = 0xFF;
    FrameColour = 0;
    FrameColour2 = 0;
    TextColour = 0xFFFFFF;
    if (opRow_.planeWindow) PlaneGrid = 1;
    // A preset has already chosen its own axes and frame. Only an ordinary example gets these
    // standard values.
    if (!PresetGraphRequest) {
      FrameVisible = 1;
      ShowMainAxes = 0;
      ShowAxes = 1;
      FrameMode = 3;
    }
  }
  // The user's axes and frame settings apply only when neither an example nor a preset is active;
  // a preset outside the example mode takes its colours from the INI section but keeps its own
  // axes and frame.
  if (!Example3DActive && !PresetGraphRequest) {
    ReadFlag(s, "HA", ShowMainAxes);
    ReadFlag(s, "Scal", ShowAxes);
    if (const auto mode = IniInteger(s, QStringLiteral("Rahmenart"))) FrameMode = quint8(*mode);
    // Visibility has no key of its own here but follows the mode: 0 means no frame, everything
    // else shows it.
    FrameVisible = FrameMode != 0;
    if (opRow_.planeWindow) ReadFlag(s, "Raster", PlaneGrid);
  }
}

void OperationWindow::FillExample(const ExampleTexts& texts) {
  // Moves the focus off the field being edited before its text is replaced.
  if (Pan_Oben && Pan_Oben->focusPolicy() != Qt::NoFocus && Pan_Oben->isEnabled())
    Pan_Oben->setFocus(Qt::OtherFocusReason);
  SetDecimalEditMasks(fields_, OperationFieldMask());
  // Surplus texts are ignored, and fields without a text keep their content.
  for (qsizetype i = 0; i < fields_.size() && i < texts.size(); ++i) {
    QString t = texts[i];
    if (DecimalComma) t.replace(u'.', u',');
    fields_[i]->SetText(t);
  }
  AlignFields();
}

// The preset's flags are meant for this one graph, so ExampleGraph must have applied the settings
// by the time it returns; the reset follows immediately.
void OperationWindow::RunPreset(const PresetRow& preset) {
  if (preset.write) preset.write(*this);
  ExampleGraph(true);
  if (preset.reset) preset.reset(*this);
}

QMenu* OperationWindow::AddPresetMenu(const QList<PresetRow>& presets) {
  presets_ = presets;
  QMenu* menu = AddMenu(QStringLiteral("BeispieleII1"), Row().examplesIICaption);
  // The items capture an index and look the row up in presets_ when clicked. The list must
  // therefore keep its order, and a second call would make the items of the first menu run the new
  // rows.
  for (qsizetype i = 0; i < presets_.size(); ++i)
    AddItem(menu, presets_[i].name, presets_[i].caption, [this, i] { RunPreset(presets_[i]); });
  return menu;
}

void OperationWindow::FormActivate() {
  if (opRow_.activationClearsExampleRunning) ExampleRunning = 0;
  AlignFields();
}

bool OperationWindow::event(QEvent* event) {
  // Runs on every activation, not just the first, and before the base class handles the event.
  // Texts left unaligned in the meantime are tidied each time the user returns to the window.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

void OperationWindow::closeEvent(QCloseEvent* event) {
  ShowValues = 0;
  TopicWindowFrame::closeEvent(event);
}

}  // namespace kv
