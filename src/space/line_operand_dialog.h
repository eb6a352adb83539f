// The frame of the two straight-line operand dialogs (second line in point-direction form, line in
// two-point form): the six number fields, the three result rows with their whole-row messages, the
// graph options, the buttons and menu, the activation rule of the results, "&Details", the display
// settings and example look of their Graph commands and the opener they were opened from.
#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <span>

#include "core/window_keys.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/plane_forms.h"
#include "space/vector_algebra.h"

namespace kv {

struct LineOperandDialogRow {
  TopicWindowRow frame;
  int firstField = 1;  // the fields are Ed_<firstField> … Ed_<firstField + 5>
  QString definition;  // the equation of GroupBox1
  QString leftGroup, rightGroup;  // titles of the two field columns
  QString fieldsGroup;            // title of GroupBox2
};

// The row of an operand dialog of a line: captioned with its window variable's name, the help of its
// opener, printed on the second report, closed by "C&ancel"; its layout items are Groupbox1 …
// Groupbox<groupCount> and its six fields from Ed_<firstField> on.
LineOperandDialogRow OperandLineDialogRow(const WindowKey& key, int printMode, int groupCount, int firstField);

class LineOperandDialog : public TopicWindowFrame {
  Q_OBJECT

 public:
  LineOperandDialog(LineOperandDialogRow row, QWidget* parent = nullptr);
  ~LineOperandDialog() override;

  void FormCreate();
  virtual void FormActivate();
  virtual void Btn_BerechnenClick() = 0;
  virtual void Btn_GraphClick() = 0;
  void Details1Click();

  QList<MaskEdit*> Fields() const { return fields_; }
  MaskEdit* Field(int edit) const;  // Ed_<edit>

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QLabel* Lbl_Links_Ergebnis = nullptr;
  QLabel* Lbl_Ergebnis = nullptr;
  QLabel* Lbl_Links_SP = nullptr;
  QLabel* Lbl_SP = nullptr;
  QLabel* Lbl_Links_SW = nullptr;
  QLabel* Lbl_SW = nullptr;
  QCheckBox* Chb_Hilfslinien = nullptr;
  QCheckBox* Chb_Werte = nullptr;  // never visible
  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

  // True from the start of a calculation until the line test fails; Graph goes on only then.
  bool LineValid = false;
  // While set (and no example runs), the next activation empties the six result labels; cleared by
  // that activation, by a calculation that passes the line test and by the Graph command.
  bool ClearResultsOnActivate = false;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The dialog's line as its fields define it: whether they do (message 60 otherwise).
  virtual bool LineDefined() = 0;

  void AlignOwnFields();
  // Steps of every calculation: the labels placed at their columns and the three values emptied.
  void StartResults();
  void ClearAllResults();
  // A caption and its value in one row.
  void SetRow(QLabel* caption, QLabel* value, const QString& captionText, const QString& valueText);
  // A message alone in the row: the value label moved to the row's left edge, the caption emptied.
  void WholeRow(QLabel* caption, QLabel* value, const QString& text);
  void EmptyRow(QLabel* caption, QLabel* value);
  // The numbers of the fields Ed_<first> … Ed_<first + 5> of a window, or of this dialog; nothing when
  // one is no number (this dialog's own fields then report it and select the field).
  std::optional<std::array<Extended, 6>> OwnNumbers();

 private:
  void BuildControls(const LineOperandDialogRow& row);
  QList<MaskEdit*> fields_;
  bool centred_ = false;
};

// A plane window that opens a line dialog: its form and number of fields, the operation code of the
// distance (the intersection's is two more), 10·c of its scene codes and its message for a parallel line.
struct PlaneOpener {
  const char* windowClass;
  PlaneForm form;
  int fields;
  int distanceCode;
  int sceneBase;
  const char* noIntersection = nullptr;
};
// The opener among `openers` of the distance or intersection `code`.
const PlaneOpener* FindPlaneOpener(std::span<const PlaneOpener> openers, int code);

struct OpenerPlane {
  const PlaneOpener* opener;
  std::array<Extended, 9> values;
  PlaneOfForm plane;
};
// The plane in the opener's fields; nothing when a field is no number or they define no plane.
std::optional<OpenerPlane> ReadOpenerPlane(const PlaneOpener* opener);

// The "Graph - Options" box of the operand dialogs: "Auxiliary line" and the hidden "Show values".
QGroupBox* NewGraphOptionsBox(QWidget* parent, const QString& name, QCheckBox*& auxiliaryLine, QCheckBox*& values);

// The numbers of Ed_<first> … of an open window class, each with its blanks removed; nothing when the
// window is missing or a field is no number.
// Entries from `count` on are 0.
std::optional<std::array<Extended, 9>> WindowNumbers(const char* windowClass, int first, int count);

// The point as the result rows show it: "(x/y/z)".
QString ResultPointText(const Vector3& p);

// The display settings of a two-line ("Vek_Zweif") or plane-line ("Ebene_Gerade") scene.
void ReadLineOperandSettings(const QString& section);
// The look of an operand example.
void ApplyOperandExampleLook();

// The help context of the window that opened the operand dialog with the current SubDialogOpCode.
int OperandOpenerHelpContext();

// Trunc(|s + 1|) + 1.
double OperandCubeHalfSize(Extended s);

}  // namespace kv
