// The frame of the object dialogs of the editor of objects in space: one window built from the dialog
// row of its kind (captions, input lines, masks, record fields and checks), with the style list, the
// colour, Enter, Escape, Cancel, Print, Help and the OK that converts everything before it stores.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/types.h"
#include "objects3d/model/object_kinds3d.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class StyleItemDelegate;

inline constexpr int kObjectDialogHelp3D = 11100;
// Radius and heights of the round kinds and the edge lengths.
inline constexpr char kSizeMask3D[] = "9999,999;1; ";

// One numeric field: control name, caption in front of it ("a =", may be empty), mask, record field.
struct DialogField3D {
  const char* control;
  const char* caption;
  const char* mask;
  const char* field;
};
// One line of the input group: its caption ("Centre MP:") and up to three fields.
struct DialogLine3D {
  const char* caption;
  std::vector<DialogField3D> fields;
  bool angles = false;  // the three angles, checked to lie within -360 to 360
};

enum class DialogCheck3D : quint8 { None, NonZero, PointsApart, Text };

struct DialogRow3D {
  Kind3D kind;
  const char* windowClass;  // TForm190
  const char* caption;      // "Ellipse"
  const char* coordinatesGroup;  // "Ellipse - Coordinates"
  const char* styleGroup;        // "Lines"; "Text options" for the text dialog
  const char* displayGroup;      // "Display" ("Representation")
  const char* countCaption;      // "Count of ellipses:"
  const char* cancelCaption;     // "C&ancel" ("&Cancel" in the ellipse dialog)
  std::vector<DialogLine3D> lines;
  DialogCheck3D check = DialogCheck3D::None;
  std::vector<const char*> checkFields;  // NonZero: the sizes; PointsApart: x, y, z of each point in turn
  const char* checkArgument = "";        // "no ellipse"
  bool styleList = true;                 // the point dialog has a colour only
};

// The row of a kind (HOH gives the cylinder row); null for a kind without a dialog.
const DialogRow3D* DialogRowOf3D(Kind3D kind);

// The offset of a field of a record type; the type must have the field.
quint32 FieldOffset3D(RecordType3D type, const char* name);

class ObjectDialog3D : public QDialog {
  Q_OBJECT

 public:
  ObjectDialog3D(const DialogRow3D& row, QWidget* parent);
  ~ObjectDialog3D() override;

  // Creation: labels, masks, style list, and the record's values when an object is edited.
  virtual void FormCreate();

  const DialogRow3D& Row() const { return row_; }
  // The kind the dialog stores into now (the cylinder dialog switches between ZYL and HOH).
  virtual Kind3D CurrentKind() const { return row_.kind; }
  MaskEdit* Edit(const QString& control) const;
  TColor Colour() const { return colour_; }
  // Runs when the dialog is released (the opener empties its variable).
  std::function<void()> released;

  void Btn_OkClick();
  void Btn_AbbruchClick();
  virtual void BitBtn1Click();  // "&Colour" ("Optio&ns" in the text dialog)
  void Combo1Exit();
  void Hilfe1Click();
  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QAction* Abbrechen1 = nullptr;
  QAction* Hilfe1 = nullptr;
  QGroupBox* Groupbox1 = nullptr;
  QGroupBox* Groupbox2 = nullptr;
  QGroupBox* Groupbox3 = nullptr;
  QGridLayout* InputGrid = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QLabel* Lbl_AnzCaption = nullptr;
  QLabel* Lbl_Nr = nullptr;
  QLabel* Lbl_Ges = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  // The count, name and total labels for the kind the dialog works on.
  void ShowLabels();
  // The pen pair the style list writes (the cylinder dialog keeps one per mode).
  virtual std::array<quint8, 2>& PenPair() { return pen_; }
  // After the numbers: the kind's own condition; false (its message shown) refuses OK.
  virtual bool CheckInputs(const std::vector<double>& values);
  // Writes what the dialog adds to the fields (the text's font, the point's empty text).
  virtual void StoreExtra(quint8* record, bool created) {
    (void)record;
    (void)created;
  }
  virtual void ShowExtra(const quint8* record) { (void)record; }
  // The palette's "&Operation" follows an OK (not for texts).
  virtual bool EnablesOperation() const { return true; }
  // Appends an input of the dialog's own (the text field) to the Enter order.
  void AddEnterInput(QWidget* input);
  void SetColour(TColor colour) { colour_ = colour; }
  QList<QWidget*> EnterOrder() const { return enterOrder_; }
  bool editing_ = false;
  qint32 index_ = -1;  // the edited index (while editing the kind's counter holds it)

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();
  void RepaintStyleList();

  const DialogRow3D& row_;
  std::vector<MaskEdit*> edits_;  // in the order of the row's fields
  std::vector<const DialogField3D*> fields_;
  std::vector<bool> angle_;
  QList<QWidget*> enterOrder_;
  StyleItemDelegate* penDelegate_ = nullptr;
  TColor colour_ = 16777215;
  std::optional<TColor> chosen_;
  std::array<quint8, 2> pen_{0, 1};
  bool released_ = false;
};

// Moves the window, at its laid-out size, to the middle of the screen.
void CentreOnScreen3D(QWidget* form);

// Opens the dialog of a kind: from the palette modeless over the viewer's control window, or, for an
// object being edited, modal over `parent`. Nothing for a kind without a dialog.
void OpenObjectDialog3D(Kind3D kind, QWidget* parent, bool modal);
// The dialog open now, or null.
ObjectDialog3D* OpenDialog3D();
// The dialogs' rows of the palette's registry.
void InstallObjectDialogs3D();

}  // namespace kv
