// The frame of the eight transformation windows: the inputs of the map, "Options of new object" with
// the style of the objects the window makes, "Options" with "Keep original object", OK and Cancel, and a
// menu with printing, clipboard copy and help. A window gives its row, its inputs and its map step.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <optional>

#include "core/window_helpers.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/apply_map.h"
#include "objects2d/transformations/map_step.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class StyleItemDelegate;

struct TransformationWindowRow {
  PlaneMap map;
  const char* windowClass;  // TForm166
  const char* caption;      // of the window and of GroupBox1
  int helpContext;
  const char* enterReturnField;  // Enter there goes back to Ed_A; null: Enter only moves on. The first
                                 // number field made is the first in tab order.
  // The height changes of the creation steps 2, 10, 11 and 12; the layout sizes the window, so these only
  // document what the hidden parts took.
  int d1, d2, d3, d4;
};

class TransformationWindow : public QDialog {
  Q_OBJECT

 public:
  TransformationWindow(const TransformationWindowRow& row, QWidget* parent);

  // The creation steps; runs once the window's variable holds it.
  void FormCreate();

  const TransformationWindowRow& WindowRow() const { return row_; }
  // The New... fields and the fill check box as the OK command would use them.
  NewObjectStyle Style() const;

  // Handlers.
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Hilfe1Click();
  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();
  void BitBtn1Click();     // pen colour: SpeedButton2, Pan_Col
  void Btn_FuellClick();   // fill colour: Btn_Fuell, Pan_ColFuell
  void Combo1Exit();
  void CbBoxBerExit();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QAction* Beenden1 = nullptr;
  QAction* InZwischenablagekopieren1 = nullptr;
  QAction* Fensterausdrucken1 = nullptr;
  QAction* Hilfe1 = nullptr;
  QWidget* Pan_Oben = nullptr;
  QWidget* Pan_Unten = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGridLayout* InputGrid = nullptr;
  QLabel* Lbl_Art = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QComboBox* CbBoxBer = nullptr;
  QPushButton* Btn_Fuell = nullptr;
  ColourPanel* Pan_ColFuell = nullptr;
  QCheckBox* Chb_Objekt_Neu = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  // The window's inputs and their check: the map step, or nothing when a field is no number (the
  // invalid-number message shown) or the values define no map (its catalogue message shown).
  virtual std::optional<MapStep> ReadMapStep() = 0;
  // Creation step 4: what the window hides for the source's kind.
  virtual void LayOutForKind(const QString& kind) { (void)kind; }

  // A numeric field of the input group in tab order: a click selects its text, leaving it aligns it.
  MaskEdit* NumberEdit(const QString& name);
  QLabel* InputLabel(const QString& name, const QString& text);
  // The mark check box and the "Text:" label and field of the map's point in "Options", made and kept
  // hidden: nothing shows them, so the step records an unticked box and an empty text.
  struct MarkControls {
    QCheckBox* mark = nullptr;
    QLabel* label = nullptr;
    QLineEdit* text = nullptr;
  };
  MarkControls HiddenMarkControls(const QString& markName, const QString& markText);
  void HiddenMarkControls(const QString& markName, const QString& markText, QCheckBox*& mark, QLabel*& label,
                          QLineEdit*& text);
  // A point row of the input group: caption, x field, separator, y field.
  void AddPointRow(int row, QLabel* caption, MaskEdit* x, QLabel* separator, MaskEdit* y);
  // The caption "Rotation angle α:" of the input group from its three labels, set close together.
  QLayout* AngleCaption(QLabel* text, QLabel* alpha, QLabel* colon);
  // The fields in this tab order.
  void SetTabChain(std::initializer_list<QWidget*> chain);
  // The point of two fields, x read first; nothing when either is no number (its message shown).
  static std::optional<PlanePoint> PointValue(MaskEdit* x, MaskEdit* y);
  // The step with the state of the hidden mark and its text.
  static MapStep Marked(MapStep step, const QCheckBox* mark, const QLineEdit* text);
  // The field's value after StripBlanks, or the invalid-number message.
  static std::optional<double> FieldValue(MaskEdit* edit);
  QList<MaskEdit*> NumberEdits() const { return edits_; }
  // Where Enter in the row's return field goes: Ed_A (the first field when there is none).
  MaskEdit* ReturnField() const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildFrame();
  void ShowSourceStyle(const QString& kind);
  void RepaintStyleLists();
  std::optional<TColor> PickColour();

  TransformationWindowRow row_;
  NewObjectStyle style_;
  StyleItemDelegate* penDelegate_ = nullptr;
  StyleItemDelegate* brushDelegate_ = nullptr;
  QList<MaskEdit*> edits_;
  TColor lastColour_ = clBlack;
  bool placed_ = false;
};

// A transformation about one point P (rotation, point reflection, stretching, similarity): the point's row
// at the top of the input group, the values the map takes besides P, and the mark of P in "Options".
class CentredMapWindow : public TransformationWindow {
  Q_OBJECT

 public:
  struct CentreRow {
    const char* caption;    // "Rotation point P"
    const char* leadField;  // the value field made before the point, first in tab order; null: none
    const char* markName;
    const char* markText;
  };
  CentredMapWindow(const TransformationWindowRow& row, const CentreRow& centre, QWidget* parent);

  QLabel* Label3 = nullptr;
  MaskEdit* Ed_A = nullptr;
  QLabel* Label4 = nullptr;
  MaskEdit* Ed_B = nullptr;
  // Never shown: the step records them as they stand, unticked and empty.
  QLabel* Lbl_Text = nullptr;
  QLineEdit* Ed_Text = nullptr;

 protected:
  // The map about P from the window's other values, or nothing (the message shown).
  virtual std::optional<MapStep> StepAbout(PlanePoint p) = 0;
  std::optional<MapStep> ReadMapStep() final;
  MaskEdit* LeadField() const { return lead_; }
  QCheckBox* CentreMark() const { return mark_; }

 private:
  MaskEdit* lead_ = nullptr;
  QCheckBox* mark_ = nullptr;
};

// A turn about P (rotation, similarity): the row "Rotation angle α:" with its field Ed_C under the point,
// first in tab order.
class TurnMapWindow : public CentredMapWindow {
  Q_OBJECT

 public:
  TurnMapWindow(const TransformationWindowRow& row, const char* markName, const char* markText, QWidget* parent);

  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;  // α
  QLabel* Label7 = nullptr;
  MaskEdit* Ed_C = nullptr;
};

// The parent of a window opened over the graph window: the modal window in front (the graph window or
// a window over it), or the graph window; none outside the graph window.
QWidget* TransformationWindowParent();

// Registers the map's window: created once over the graph window into `form`.
template <class T>
void RegisterTransformationForm(PlaneMap map, QPointer<T>& form) {
  RegisterTransformationWindow(map, [&form]() -> QWidget* {
    CreateFormOnce(form, TransformationWindowParent());
    return form;
  });
}

}  // namespace kv
