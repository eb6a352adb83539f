// The window "Regular polyhedrons": the five Platonic solids measured from a whole edge length and
// shown in the 3D viewer, the chosen one filled or any choice of the five together as wire frames.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/solids/platonic_measures.h"

namespace kv {

inline constexpr int kRegularPolyhedraHelp = 3500;
inline constexpr quint8 kRegularPolyhedraPrintMode = 21;

class TForm77 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm77(QWidget* parent = nullptr);

  // The chosen solid, 0 tetrahedron … 4 dodecahedron; choosing another runs Rg_AuswahlClick.
  int SolidItem() const;
  void SetSolidItem(int item);

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void NumericExample(int item, const char* edge);
  // "Example &Dodecahedron graphically"; the layouts run it with LayoutPresetSolid set.
  void GraphicExample();
  void MultipleExample();
  // "E&xamples II": 0 the simulation, 1 … 8 the layouts.
  void RunExamplesII(int item);

  QString ListingTitle() const;
  QStringList ListingEntries() const;

  // The solid a running layout shows (3 icosahedron, 2 dodecahedron); 0 outside the layouts.
  quint8 LayoutPresetSolid = 0;

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QGroupBox* Rg_Auswahl = nullptr;
  std::array<QRadioButton*, kPlatonicKinds> Rg_AuswahlItems{};
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  MaskEdit* Ed_Kante = nullptr;
  QLabel* Lbl_Vol = nullptr;
  QLabel* Lbl_Flaeche = nullptr;
  QLabel* Lbl_Inkugel = nullptr;
  QLabel* Lbl_Umkugel = nullptr;
  QLabel* Lbl_Kanten = nullptr;
  QLabel* Lbl_Flaechen = nullptr;
  QLabel* Lbl_Kanten_Flaeche = nullptr;
  QLabel* Lbl_Kanten_Ecke = nullptr;
  QLabel* Lbl_Ecken = nullptr;
  QLabel* Lbl_Winkel = nullptr;
  QCheckBox* Chb_Fuellen = nullptr;
  std::array<QCheckBox*, kPlatonicKinds> Chb{};  // Chb_1 … Chb_5
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image5 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  QList<QWidget*> ValueLabels() const;
  void Rg_AuswahlClick();
  void Chb_FuellenClick();
  void TakeDisplayValues();
  void FocusTop();
};

extern QPointer<TForm77> Form77;

// The print listing of the window.
void RegisterRegularPolyhedraListing();

}  // namespace kv
