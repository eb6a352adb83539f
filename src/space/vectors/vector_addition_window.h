// The window "Graphical vector addition (3D)": a chain of up to 100 space vectors, its resultant with its
// angles and component sums, and the chain as arrows in the 3D viewer.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/vectors/vector_chain.h"

namespace kv {

inline constexpr int kVectorAdditionHelp = 6100;
inline constexpr quint8 kVectorChainPrintMode = 53;

class TForm57 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm57(QWidget* parent = nullptr);
  ~TForm57() override;

  void Btn_UebernehmenClick();
  void Btn_LoeschenClick();
  void Btn_Alles_LoeschClick();
  void Btn_GraphClick();
  void Beispiel1Click();  // "Example &1 numerically"
  void Beispiel3Click();  // "Example &2 numerically"
  void Beispiel2Click();  // "Example &1 graphically"
  void Beispiel4Click();  // "Example &2 graphically"
  void GraphAutosimulation1Click();
  // "Graph - Layout &1" … "&8".
  void RunLayout(int layout);

  const VectorChain& Chain() const { return chain_; }
  // The eighteen captions of the results, hidden until the first vector.
  QList<QWidget*> ResultCaptions() const;

  // Not 0 while a layout owns the display values; BlackBackground gives the example colours a black
  // background for the time of one layout.
  quint8 LayoutPresetNumber = 0;
  quint8 BlackBackground = 0;
  quint8 StartAtOrigin = 1;

  QFrame* Pan_Oben = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  MaskEdit* Ed_X = nullptr;
  MaskEdit* Ed_Y = nullptr;
  MaskEdit* Ed_Z = nullptr;
  QListWidget* Lb_Werte = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Alles_Loesch = nullptr;

  QGroupBox* GroupBox3 = nullptr;
  QLabel* Lbl_Betrag = nullptr;
  QLabel* Lbl_Res = nullptr;
  QLabel* Lbl_Winkel = nullptr;
  QLabel* Lbl_alpha = nullptr;
  QLabel* Lbl_beta = nullptr;
  QLabel* Lbl_gamma = nullptr;
  QLabel* Lbl_Res_Alpha = nullptr;
  QLabel* Lbl_Res_Beta = nullptr;
  QLabel* Lbl_Res_Gamma = nullptr;
  QLabel* Lbl_Num = nullptr;
  std::array<QLabel*, 3> Lbl_Axis{};      // Lbl_X, Lbl_Y, Lbl_Z
  std::array<QLabel*, 3> Lbl_Ges{};       // Lbl_Ges_1 … 3
  std::array<QLabel*, 3> Lbl_Dopp_Pkt{};  // Lbl_Dopp_Pkt_1 … 3
  QLabel* Lbl_X_Wert = nullptr;
  QLabel* Lbl_Y_Wert = nullptr;
  QLabel* Lbl_Z_Wert = nullptr;

  QGroupBox* GroupBox7 = nullptr;
  QCheckBox* Chb_Rahmen = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QCheckBox* Cb_Ursprung = nullptr;

  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QGroupBox* BuildInputGroup();
  QGroupBox* BuildResultGroup();
  void BuildMenus();
  QList<MaskEdit*> Fields() const { return {Ed_X, Ed_Y, Ed_Z}; }
  void FocusList();
  void FocusFirstField();
  void ShowSums();
  void ShowResults(const ChainResultTexts& texts);
  void ClearResults();
  void RemoveLastListLines();
  void PublishChain() const;
  void NumericExample(const std::array<std::array<const char*, 3>, 3>& vectors);

  VectorChain chain_;
};

extern QPointer<TForm57> Form57;

// The print layout of the window's table.
void RegisterVectorAdditionSheet();
// The viewer's scenes of the vector chain.
void InstallVectorChainScenes();

}  // namespace kv
