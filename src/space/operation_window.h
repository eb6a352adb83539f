// The frame of the operation windows of lines and planes in space: the window's number fields (mask,
// Enter wrapping to the first field, alignment on leaving and on activation), its activation and close
// steps, reading its fields, the display settings of its Graph command, filling its example object and
// running its display presets.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class OperationWindow;

struct OperationWindowRow {
  TopicWindowRow frame;     // captions, status text and its moment, help context, layout names
  QStringList fieldNames;   // the input fields in tab order
  QString iniSection;       // the Graph.ini section of its scene ("Vek_Einf")
  int objectColourCount = 2;  // ObjektColor1 … n read from the section
  bool planeWindow = false;   // reads "Raster" and sets PlaneGrid in the example look
  bool activationClearsExampleRunning = true;
  std::array<TColor, 3> exampleObjectColours{0, 0xFFFFFF, 0xFFFFFF};  // entries 1 and 2 of the example look
};

// One display preset of "E&xamples II": what it writes before the window's "Example &Graph" runs and
// what it puts back after the viewer has closed.
struct PresetRow {
  QString name, caption;
  std::function<void(OperationWindow&)> write, reset;
};
// The presets of the line windows; `twoPointWindow` gives the two-point window's names and its
// seventh layout.
QList<PresetRow> LineWindowPresets(bool twoPointWindow);

// The background of the layout presets ($FF8000/0 in high colour, else $800000/$800000), and the
// settings every preset of Layout 1's kind writes: scale text, white axes, objects and texts, the
// background, the frame fill, a black frame, frame mode 3 without axes.
void WritePresetBackground();
void WriteLayoutPreset(OperationWindow& w, TColor frameFill);
// Layout 8's look: white axes, object and texts on the preset background, a blue frame fill, no frame
// and no axes; the scale text stays as it is.
void WriteFramelessPreset(OperationWindow& w);
// "Graph - &Simulation": the example look with axes in frame mode 3 while the viewer simulates, with
// hatched planes when `planeGrid`; the reset takes back the request.
void WriteSimulationPreset(bool planeGrid);
void ResetSimulationPreset(bool planeGrid);
// "Graph - Layout &3" without high colour: the example look on a black background without axes,
// hatched planes off when `clearGrid`; the reset takes back the request and the background.
void WriteDarkExamplePreset(OperationWindow& w, bool clearGrid);
void ResetDarkExamplePreset(OperationWindow& w);

// The field texts of an example (fill order as the row's fields).
using ExampleTexts = QStringList;

class OperationWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  OperationWindow(OperationWindowRow row, QWidget* parent = nullptr);
  ~OperationWindow() override;

  const OperationWindowRow& OperationRow() const { return opRow_; }
  const QList<MaskEdit*>& Fields() const { return fields_; }
  MaskEdit* Field(const QString& name) const;

  void AlignFields();
  // The numbers of all fields in the row's order, each text with its blanks removed; a text that is no
  // number shows the invalid-number message, selects that field and gives nothing.
  std::optional<QList<Extended>> ReadFields();
  // Steps 1 to 5 of the display settings of a Graph command.
  void ApplyOperationDisplaySettings();
  // Moves the focus to the upper panel and fills the fields: masks, texts, alignment.
  void FillExample(const ExampleTexts& texts);
  // Writes the preset, runs "Example &Graph" for it and resets what it names.
  void RunPreset(const PresetRow& preset);
  // "Example &Graph"; `fromPreset` when a preset calls it.
  virtual void ExampleGraph(bool fromPreset) = 0;

  void FormActivate();

  quint8 ExampleMode = 0, LayoutPresetActive = 0, DarkBackground = 0;
  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;

 protected:
  // The window's fields, created by the window, named by the row; gives them their number field row
  // and their tab order.
  void AdoptFields(const QList<MaskEdit*>& fields);
  // Pan_Oben, which takes the focus on a click, and Pan_Unten, each with its grid.
  QGridLayout* NewUpperPanel();
  QGridLayout* NewLowerPanel();
  // The box of the "&Point" command, its button at the top.
  static QGroupBox* NewPointBox(QWidget* parent, const QString& caption, const char* buttonName,
                                QPushButton*& button);
  // The bold equation of a definition box.
  static QLabel* NewFormulaLabel(const QString& text, QWidget* parent, int pixelSize = 16);
  // The x, y and z rows of vector columns in `grid`, the heads above them when there are any; the
  // fields column by column.
  static QList<MaskEdit*> AddVectorColumns(QGridLayout* grid, QWidget* box, const QStringList& heads,
                                           const QList<QStringList>& columns, int fieldWidth = 90);
  // "a * X + b * Y + c * Z = d" along `row`.
  static QList<MaskEdit*> AddEquationFields(QHBoxLayout* row, QWidget* box, const QStringList& names,
                                            int fieldWidth = 90);
  // A line-type group: "P-D-Form" (<name>0, checked) above "2-P-Form" (<name>1).
  static QGroupBox* NewLineTypeGroup(QWidget* parent, const QString& caption, const QString& name,
                                     QRadioButton*& pointDirection, QRadioButton*& twoPoint);
  // The "Display" box, its checks added with AddDisplayCheck and closed by the help picture.
  static QGroupBox* NewDisplayBox(QWidget* parent, const QString& name);
  static QCheckBox* AddDisplayCheck(QGroupBox* display, const char* name, const char* caption);
  QToolButton* EndDisplayBox(QGroupBox* display);
  // "&Graph" and the window's second command along `row`, the close button at its right end.
  void AddCommandRow(QBoxLayout* row, QPushButton*& graph, QPushButton*& second, const char* name,
                     const char* caption);
  QMenu* AddPresetMenu(const QList<PresetRow>& presets);
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  OperationWindowRow opRow_;
  QList<MaskEdit*> fields_;
  QList<PresetRow> presets_;
};

// A field that holds a sign and nothing else: it is kept as typed (alignment would make a 0 of it), so
// that the command reading it reports it.
bool FieldHoldsLoneSign(const MaskEdit* field);

// The mask of the operation windows' fields.
inline const QString& OperationFieldMask() {
  static const QString mask = QStringLiteral("#999999,999;1; ");
  return mask;
}

}  // namespace kv
