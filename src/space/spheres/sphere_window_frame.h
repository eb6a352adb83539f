// The frame of the three sphere windows (sphere and plane, straight line or sphere): the sphere input box
// in normal and four-point form with its hidden result fields, the upper panel and the button panel,
// the number rows of the two forms, the layout items and the values flag cleared at closing.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "core/types.h"  // Extended
#include "core/window_keys.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/column_widgets.h"
#include "space/section_display.h"

namespace kv {

// The names and widths of a window's normal form "X - [x; y; z]² = r² (r^2)", which every sphere
// window draws alike under "Normal-Form".
struct SphereFormShape {
  std::array<QString, 4> labelNames;  // the labels "X -", "2", "=" and "(r^2)"
  QString fieldSuffix;                // after Ed_Norm_X … and, for the points, Ed_Ax …
  int fieldWidth = 86;
  int pointFieldWidth = 86;
};

// The row of a sphere window: its status text is the caption with a leading blank, written when it is
// painted; it prints on the second report.
TopicWindowRow SphereWindowRow(const WindowKey& key, const QString& caption, int helpContext, quint8 printMode);

QLabel* NewSphereLabel(QWidget* parent, const QString& name, const QString& text);
QCheckBox* NewSphereCheck(QWidget* parent, const char* name, const char* caption);
MaskEdit* NewSphereField(QWidget* parent, const QString& name, int width);

// The normal form in three rows of `grid` from `row`: the centre as a column, r² beside it.
std::array<MaskEdit*, 4> AddNormalForm(QGridLayout* grid, QWidget* box, int row, const SphereFormShape& shape);

// Reads the fields in order through the field reader; false after the first that holds no number.
bool ReadSphereFields(const QList<MaskEdit*>& fields, QList<Extended>& values);

// Keeps FillColour and FillLineColour over a layout and gives them back, also when the viewer fails.
class FillColourGuard {
 public:
  FillColourGuard();
  ~FillColourGuard();
  FillColourGuard(const FillColourGuard&) = delete;
  FillColourGuard& operator=(const FillColourGuard&) = delete;

 private:
  TColor fill_, line_;
};

struct DisplayPreset;

class SphereWindowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  using TopicWindowFrame::TopicWindowFrame;

  quint8 LayoutPreset = 0;
  std::array<MaskEdit*, 12> PointFields{};  // Ed_Ax, Ed_Ay, Ed_Az, … Ed_Dz (with the window's suffix)

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  MaskEdit* EX = nullptr;
  MaskEdit* EY = nullptr;
  MaskEdit* EZ = nullptr;
  MaskEdit* ERAD = nullptr;
  QRadioButton* Rb_Normal = nullptr;
  QRadioButton* Rb_Punkteform = nullptr;
  QCheckBox* Chb_Fuellen = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Ebene_Berechnen = nullptr;

 protected:
  // Pan_Oben in the window; the grid its boxes go into.
  QGridLayout* BuildUpperPanel();
  // The sphere box: Rb_Normal, the normal form, Rb_Punkteform and the four points A to D; the four
  // normal-form fields are returned.
  std::array<MaskEdit*, 4> BuildSphereForms(QGroupBox* box, QGridLayout* grid, const SphereFormShape& shape);
  // EX, EY, EZ and ERAD: the four-point sphere as the calculation found it, never shown.
  void AddHiddenSphereFields(QWidget* parent);
  // Pan_Unten: "&Delete", "&Graph", "&Calculate", the close button and the help picture.
  QToolButton* BuildButtonPanel(int height, const QString& pictureName);
  // The number rows of the two forms: a click or entering a form's first field chooses its form;
  // `pointsShown`, when given, is offered only with the four-point form.
  void AddSphereFormFields(const std::array<MaskEdit*, 4>& normal, QCheckBox* pointsShown,
                           std::function<QWidget*(MaskEdit*)> next);
  // The sphere of four points into the hidden fields and `visible` (0 there when too long for them).
  void ShowFourPointSphere(const std::array<MaskEdit*, 4>& visible, const std::array<Extended, 3>& centre,
                           Extended radiusSquared);
  // No sphere through the four points: 0 in `visible` and the hidden fields.
  void ZeroFourPointSphere(const std::array<MaskEdit*, 4>& visible);
  // The simulation showcase: `example` under the simulation's display values.
  void RunGraphSimulation(const std::function<void()>& example);
  // "Graph - Layout &3" without high colour: `example` in the example look of frame mode 3, its axes as
  // `showAxes` says; `dark`, when given, is set while it runs.
  void RunExampleLookLayout(quint8 showAxes, bool* dark, const std::function<void()>& example);
  // A layout row over `example`; the layout is off again afterwards.
  void RunLayoutRow(const DisplayPreset& row, const std::function<void()>& example);
  // "Graph - &Simulation" and "Graph - Layout &1" … "&8".
  QMenu* AddGraphLayoutMenu(const QString& caption, std::function<void()> simulation, std::function<void(int)> layout);

  void closeEvent(QCloseEvent* event) override;

 private:
  // Gives a visible sphere field back the mask it had before a value was written into it without one.
  void RestoreSphereFieldMask(MaskEdit* field);
  QHash<const MaskEdit*, QString> sphereFieldMasks_;
};

}  // namespace kv
