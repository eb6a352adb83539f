// The frame of the windows that intersect two planes given in one of the plane forms each: the fields
// of both planes, their tests, "&Calculate" with the result window, "&Graph" with both planes and
// their line in the 3D viewer, the details of either plane, the print preview, the worked examples and
// the display presets. What differs between the windows is data: a TwoPlaneRow.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "platform/widget_declarations.h"
#include "space/intersections/plane_intersection.h"
#include "space/operation_window.h"

namespace kv {

class TwoPlaneWindow;

// The numbers of the fields by field name.
using TwoPlaneValues = QHash<QString, Extended>;

// Both planes as normal n and constant k (n · p = k) for the calculation, and as the normal and point
// the clipping to the display cube takes.
struct TwoPlanes {
  std::array<Vector3, 2> normal{};
  std::array<Extended, 2> k{};
  std::array<Vector3, 2> clipNormal{}, clipPoint{};
  // The normal of a plane given by typed directions, exactly (typed normals are their own).
  std::array<std::optional<ExactPlaneNormal>, 2> exact{};
};

// The box of one plane: vector columns (head and three fields x, y, z each) or one equation row.
struct PlaneBoxRow {
  QString caption;
  QString definition, note;  // the plane's line of the "Definition" box
  QStringList heads;
  QList<QStringList> columns;  // vector columns, or one list a, b, c, d for an equation
  bool equation = false;
};

// One display preset of the second examples menu: what it writes, which worked example it runs
// graphically (1 or 2) and what it puts back afterwards.
struct TwoPlanePreset {
  QString name, caption;
  int example = 1;
  std::function<void(TwoPlaneWindow&)> write, reset;
  int darkExample = 0;  // the example of the dark look without high colour; 0: `example`
};

// A colour a layout leaves as it was.
inline constexpr TColor kColourUnchanged = -1;

// One of the eight layouts: what it writes besides the white axes, objects 2 and texts, the preset
// background, a black second frame colour and no main axes; the example it runs; what it resets.
struct TwoPlaneLayout {
  const char* name;
  const char* caption;
  quint8 active, scaleText, grid;
  TColor object1, object2, object3, frameFill, frame;
  quint8 frameVisible, axes, frameMode;
  int example;
  bool resetText, resetGrid;
};

// What "Graph - Layout &3" does with the hatching on screens without high colour, where it runs the
// example look on a black background instead of its layout.
struct DarkLayoutGrid {
  bool clearBefore = false, clearAfter = false;
  int example = 0;  // the example the dark look runs; 0: that of the layout
};

struct TwoPlaneRow {
  OperationWindowRow op;  // captions, help, fields in tab order, "Ebene_Mehrf"
  std::array<PlaneBoxRow, 2> boxes;
  int sceneCode = 0;
  // Plane i (0: P1, 1: P2) is defined by the values (its normal is not the zero vector).
  std::array<std::function<bool(const TwoPlaneValues&)>, 2> planeDefined;
  // The order in which the commands test the planes (0: P1, 1: P2).
  std::array<std::size_t, 2> checkOrder{0, 1};
  std::function<TwoPlanes(const TwoPlaneValues&)> planes;
  // The three rows (x, y, z) of the cube's half size from the values, the point P and direction d.
  std::function<std::array<std::array<Extended, 6>, 3>(const TwoPlaneValues&, const Vector3&, const Vector3&)>
      cubeLists;
  std::array<QString, 2> detailsItems;  // names of "&Details Plane P&1" and "&Details Plane P&2"
  std::array<ExampleTexts, 2> examples;  // examples 1 and 2, in tab order
  // The examples "&1 graphically" and "&2 graphically" run (1 or 2): mostly their own numbers.
  std::array<int, 2> graphicExamples{1, 2};
  // The field Graph and Print preview select when plane P1 or P2 is not defined; empty: the focus stays.
  std::array<QString, 2> undefinedFocus;
  QList<TwoPlanePreset> presets;
};

// The frame values every two-plane window shares (help 7300, the sheet Rep_2, "Ebene_Mehrf", three object
// colours, the layout shift), for a window of this class, caption, print mode and scene code.
TwoPlaneRow CommonTwoPlaneRow(const QString& windowClass, const QString& caption, int printMode, int sceneCode);
// "Ed_<first>" … "Ed_<first + count - 1>".
QStringList TwoPlaneFieldNames(int first, int count);
// The vector of the fields Ed_<first> to Ed_<first + 2>.
Vector3 TwoPlaneVector(const TwoPlaneValues& values, int first);

// The presets of the second examples menu of a two-plane window: Simulation and the eight layouts.
QList<TwoPlanePreset> TwoPlanePresets(const std::array<TwoPlaneLayout, 8>& layouts, DarkLayoutGrid dark);

class TwoPlaneWindow : public OperationWindow {
  Q_OBJECT

 public:
  TwoPlaneWindow(TwoPlaneRow row, QWidget* parent = nullptr);
  ~TwoPlaneWindow() override;

  const TwoPlaneRow& PlaneRow() const { return row_; }

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  // Details of plane P1 (0) or P2 (1).
  void DetailsClick(int plane);
  void Drucken1Click() override;
  // Worked example 1 or 2, numerically or graphically; "Example &Details".
  void NumericExample(int example);
  void GraphicExample(int example);
  void DetailsExample();
  void RunTwoPlanePreset(const TwoPlanePreset& preset);
  void ExampleGraph(bool fromPreset) override;

  // The last calculation of the window.
  const PlaneIntersection& Result() const { return result_; }

  QCheckBox* Chb_Werte = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image3 = nullptr;

 private:
  void BuildControls();
  void BuildMenus();
  // All fields read, then the planes tested in order (`planes` picks them): message 61 for one that
  // is not defined, and with `select` its field of the row selected. Nothing when a test fails.
  std::optional<TwoPlaneValues> ReadPlanes(std::array<bool, 2> planes = {true, true}, bool select = false);
  // The calculation on read values; with `showResult` message 94 or the result window follows.
  void Calculate(const TwoPlaneValues& values, bool showResult);
  void ShowPlaneIntersection();

  TwoPlaneRow row_;
  PlaneIntersection result_;
};

// The frame's Graph hands these to the viewer; the scene row of the two planes reads them.
void InstallTwoPlaneScenes();

}  // namespace kv
