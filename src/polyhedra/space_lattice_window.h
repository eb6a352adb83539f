// The window "Space grid structures": the unit cells of the fourteen space lattice types, the
// coordinates of the chosen cell's points and the cell in the 3D viewer.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"
#include "graph3d/graph3d_state.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSpaceGridHelp = 26400;

class TForm318 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm318(QWidget* parent = nullptr);
  ~TForm318() override;

  // Lists the points of the selected lattice in ListBox2.
  void ListLatticePoints();
  void Btn_GraphClick();
  // Example 1 ("Face centered cubic") and Example 2 ("Primitive tetragonal").
  void RunExample(int example);
  void GraphAutosimulation1Click();
  // "Graph - Layout &1" to "&8".
  void RunLayout(int layout);

  quint8 LayoutPreset = 0;

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QCheckBox* Chb_Text = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QToolButton* Image3 = nullptr;
  PaintBox PaintBox1{41, 33, clBlack};  // handed to the builder while listing; nothing is drawn on it

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void SelectEntry(int entry);
};

extern QPointer<TForm318> Form318;

// The point list lines of the cell the builder put into LatticeSegs: "Point n:" and the three
// coordinates, three decimals, cut by tabs.
QStringList LatticePointLines();

}  // namespace kv
