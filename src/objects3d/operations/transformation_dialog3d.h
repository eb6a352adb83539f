// The frame of the transformation dialogs of the editor of objects in space: one modal window built
// from its row (captions, value edits with masks, input check, help, height beside the block window,
// colour swatch), reading its values before anything changes and then walking the selection that its
// selection window handed over, on copies ("Keep origin object") or in place.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/types.h"
#include "objects3d/operations/space_maps.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;

struct TransformationEdit3D {
  const char* control;  // "Ed_A"
  const char* caption;  // "x ="
  const char* mask;     // "#99999,999;1; "
  bool delta = false;   // a Δ in front of the caption
  bool newLine = false; // starts a second line of the group box
};

struct TransformationRow3D {
  const char* windowClass;  // TForm212
  const char* caption;      // "Translation"
  const char* group;        // caption of GroupBox1
  std::vector<TransformationEdit3D> edits;  // in tab order; the first and the last close the Enter round
  int help = 0;
  int blockHeight = 0;  // the window's height while the block window is open
  bool swatch = false;  // Pan_Col shown
  const char* argument = "";  // of message 176 when the check refuses the values
  // The step from the values, or nothing when the input check refuses them.
  std::function<std::optional<MapStep3D>(const std::vector<double>&)> step;
  // For a dialog with more than one check: the argument of message 176 for the values, or nullptr
  // when they pass; `argument` is then unused.
  std::function<const char*(const std::vector<double>&)> refusal = nullptr;
};

// The edits of the angles α, β and γ of a turn about the origin, then `more`.
std::vector<TransformationEdit3D> AngleEdits3D(std::initializer_list<TransformationEdit3D> more = {});
// The edits Ed_A to Ed_C of a point, the first behind `caption`, then `more`.
std::vector<TransformationEdit3D> PointEdits3D(const char* caption, std::initializer_list<TransformationEdit3D> more = {});

// Step B.2 of the walk over SelectedKinds / SelectedIndices: in keep mode each object is copied first
// (index Last + 1 of its kind, its key appended to ObjectOrder, every field copied but the colour, which
// is `copyColour`) and the copy is mapped; in place the object itself. CurrentKind, CurrentIndex and
// NewIndex end on the last object. Refused before anything changes, false, when the copies would pass
// index 9999 of a store. An object whose image RecordWithinFields3D refuses is left as it is (no copy
// made), counted in `beyondFields`.
bool ApplyMapToSelection3D(const MapStep3D& step, bool keep, TColor copyColour, int* beyondFields = nullptr);

class TransformationDialog3D : public QDialog {
  Q_OBJECT

 public:
  TransformationDialog3D(const TransformationRow3D& row, QWidget* parent);
  // Layout, masks, the block-window rule and the current object's colour.
  void FormCreate();
  const TransformationRow3D& Row() const { return row_; }
  MaskEdit* Edit(int i) const { return edits_.value(i); }
  TColor NewObjectColour() const { return newObjectColour_; }

  void Btn_OkClick();
  void Hilfe1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QCheckBox* Chb_Objekt_Neu = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const TransformationRow3D& row_;
  QList<MaskEdit*> edits_;
  TColor newObjectColour_ = 0;
  bool blockMode_ = false;
};

// Registers the dialog of the row with the palette's registry: its open shows it modally over the
// selection window that is open.
void RegisterTransformationDialog3D(const TransformationRow3D& row, QPointer<TransformationDialog3D>& var);

}  // namespace kv
