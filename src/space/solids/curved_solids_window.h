// The window "Cone - Sphere - Torus - Cylinder": the measures of ten curve-faced solids on its first
// page and the textbook volume problems on its second.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/solids/curved_solid_measures.h"

namespace kv {

inline constexpr int kSolidsWindowHelp = 3600;
inline constexpr quint8 kSolidsPrintMode = 20;

class TForm72 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm72(QWidget* parent = nullptr);
  ~TForm72() override;

  // The chosen solid of "Curve faced solids"; setting another item runs Rg_KoerperClick.
  int KoerperIndex() const;
  void SetKoerperIndex(int item);
  int ExtraIndex() const;

  void Rg_KoerperClick();
  void Btn_GraphClick();
  // The graphical examples; `fill` is the state of "Fill volume" they show the solid with.
  void SphereGraphically();
  void TorusGraphically(bool fill);
  void ConeGraphically(bool fill);
  // "Examples II": 0 simulation, 1 relative rotation, 2 … 9 the layouts 1 to 8.
  void RunExamplesII(int item);
  void Btn_BerechnenClick();
  void Beispiell11Click();
  void Beispiel21Click();
  // The volume problems: the choice of solid, and the prism and pyramid examples.
  void Rg_ExtraClick();
  void SetExtraIndex(int item);
  void BeispielPrismanumerisch1Click();
  void BeispielPyramidenumerisch1Click();
  void PrismGraphically();
  void PyramidGraphically();

  // The print listing of the page that shows.
  QString ListingTitle() const;
  QStringList ListingEntries() const;

  // Not 0 while a layout of "Examples II" owns the display values.
  quint8 LayoutPresetNumber = 0;

  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image16 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;

  QFrame* Pan_Oben = nullptr;
  QLabel* StaticText1 = nullptr;
  QGroupBox* Rg_Koerper = nullptr;
  std::array<QRadioButton*, kCurvedSolidCount> Rg_KoerperItems{};
  std::array<QLabel*, 4> Lbl{};      // Lbl_1 … Lbl_4
  std::array<MaskEdit*, 4> Ed{};     // Ed_1 … Ed_4
  QLabel* Lbl_Volumen = nullptr;
  QLabel* Lbl_Oberfl = nullptr;
  QLabel* Lbl_Mantel = nullptr;
  QLabel* Lbl_Kreis_Seite = nullptr;
  QLabel* Lbl_Neigung = nullptr;
  QLabel* Lbl_Rho = nullptr;
  std::array<QLabel*, 4> Lbl_Links{};
  // The nine result labels in the order of SolidResult.
  std::array<QLabel*, kSolidResultCount> Results{};
  std::array<QLabel*, kCurvedSolidCount> Images{};  // Image1 … Image10
  QCheckBox* Chb_Fuellen = nullptr;

  QLabel* StaticText2 = nullptr;
  QGroupBox* Rg_Extra = nullptr;
  std::array<QRadioButton*, 5> Rg_ExtraItems{};
  QLabel* Lbl_Eckenzahl = nullptr;
  QSpinBox* Sp_Ecken = nullptr;
  std::array<QLabel*, 7> Lbl_Eingabe{};
  std::array<MaskEdit*, 7> Ed_Extra{};
  std::array<QLabel*, 7> Lbl_Extra{};
  std::array<QLabel*, 7> Lbl_Erg{};
  std::array<QLabel*, 5> ExtraImages{};  // Image11 … Image15
  // Below the results: the second solid the given values fit, where there is one.
  QLabel* Lbl_Second = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  QWidget* BuildSolidsPage();
  QWidget* BuildVolumesPage();
  void BuildMenus();
  void ClearResultLabels();
  void HideResultLabels();
  void CalculateCurvedSolid();
  void ResetVolumeInputs();
  void CalculateVolumeProblem();
  void HideVolumeResults();
  void VolumeExample(int item, int second, const QString& first, const QString& secondText);
  QWidget* NextField(MaskEdit* field);
  bool TakesZero(const MaskEdit* field) const;
  void NumericExample(int item, const QStringList& texts);
  void NumericExampleTexts(int item, const QStringList& texts);
};

extern QPointer<TForm72> Form72;

// The print listing of the window.
void RegisterSolidsListing();

}  // namespace kv
