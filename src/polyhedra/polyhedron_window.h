// The shared window of the two polyhedra windows: the solid lists, the vertex list, the display check
// boxes, the Graph command with its hand-over, the examples, the simulation and the layouts, print and
// help. The Archimedean window adds its data memo, the special polyhedra window its second series.
#pragma once

#include <QPointer>
#include <array>

#include "core/window_keys.h"
#include "frames/topic_window_frame.h"
#include "graph3d/graph3d_state.h"
#include "platform/widget_declarations.h"

namespace kv {

// The display values of one "Graph - Layout" item.
struct PolyhedronLayout {
  quint8 showScaleText = 0;
  bool showValues = false;
  TColor background = 8388608;                 // both background colours without HighColour
  TColor highBackground1 = 16744448, highBackground2 = 0;
  std::array<TColor, 6> objects{};              // ObjectColour 1 to 6
  TColor frameFillHigh = 0, frameFillLow = 0;
  TColor frameColour = 0;
  quint8 frameVisible = 1, showAxes = 0, frameMode = 3;
};

// A row of a layout table: the display values of a layout but its object colours.
struct PolyhedronLayoutLook {
  quint8 showScaleText;
  bool showValues;
  TColor background, frameFillHigh, frameFillLow, frameColour;
  quint8 frameVisible, showAxes, frameMode;
};
PolyhedronLayout MakePolyhedronLayout(const PolyhedronLayoutLook& look, const std::array<TColor, 6>& objects);

// What differs between the two windows.
struct PolyhedronWindowKind {
  bool special = false;
  TopicWindowRow row;
  QString groupCaption;  // "Presentation" or "Special polyhedrons"
  // Examples I, in menu order: the list entry of each.
  std::array<int, 6> exampleEntries{};
  std::array<PolyhedronLayout, 8> layouts{};
};

// A window of this kind: no status text, layout items Groupbox1 and Groupbox3.
PolyhedronWindowKind PolyhedronKind(const WindowKey& key, const QString& caption, int helpContext, int printMode,
                                    const QString& closeCaption);

class PolyhedronWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  PolyhedronWindow(PolyhedronWindowKind kind, QWidget* parent);

  void Btn_GraphClick();
  void Chb_FuellenClick();
  void Chb_KantenClick();
  // Fills ListBox3 with the vertices of the selected solid.
  void FillVertexList();
  // "&Examples I", items 0 to 5 (the separator not counted).
  void RunExampleI(int item);
  // "E&xamples II": 0 the simulation, 1 to 8 the layouts.
  void RunExamplesII(int item);

  // The entry the Graph command takes into SelectedSolidIndex (-1 none).
  virtual int GraphEntry() const;
  virtual void ListBox1Click() = 0;

  quint8 PresetLayout = 0;

  QFrame* Pan_Oben = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;  // the special polyhedra window's series B
  QListWidget* ListBox3 = nullptr;
  QCheckBox* Chb_Fuellen = nullptr;
  QCheckBox* Chb_Kanten = nullptr;
  QCheckBox* Chb_Text = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // series A (hidden)
  QRadioButton* RadioButton2 = nullptr;  // series B (hidden)
  QPushButton* Btn_Graph = nullptr;
  QToolButton* Image3 = nullptr;
  PaintBox PaintBox1{105, 105, clBlack};  // handed to the vertex builder; nothing is drawn on it

 protected:
  const PolyhedronWindowKind& Kind() const { return kind_; }
  // The listing flag of the window.
  virtual quint8& ListingFlag() = 0;
  // The example colours of the window's hand-over.
  virtual void ExampleColours() = 0;
  // The list row of the window's examples; a series-A entry in the special polyhedra window.
  virtual void SelectExampleEntry(int entry) = 0;
  QBoxLayout* ListRow() const { return listRow_; }

 private:
  void BuildControls();
  void BuildMenus();
  void HandOver();

  PolyhedronWindowKind kind_;
  QBoxLayout* listRow_ = nullptr;
};

// The vertex list lines of the solid the builder puts into PolyhedronVertexSegs: the heading, an empty
// line and "Point k:" with the three coordinates (three decimals) per vertex.
QStringList PolyhedronVertexLines();

}  // namespace kv
