// The window "Triangle - Pyramid - Parallelepiped in space": a straight line, triangle, pyramid, cube or
// right parallelepiped given by its corners or by its edges and centre, its measures and its 3D picture.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/solids/space_figures.h"

namespace kv {

inline constexpr int kSpaceFiguresHelp = 3510;
inline constexpr quint8 kSpaceFiguresPrintMode = 18;

class TForm98 : public TopicWindowFrame {
  Q_OBJECT

 public:
  // What started a Graph command; only "Graph - Layout &3" and "&5" change what it shows.
  enum class GraphSource : quint8 { Button, Example, Simulation, Layout3, Layout5, OtherLayout };

  explicit TForm98(QWidget* parent = nullptr);
  ~TForm98() override;

  SpaceFigure Mode() const;
  // Checks the mode's button, which switches the mode when it changes.
  void SetMode(SpaceFigure mode);

  void Btn_BerechnenClick();
  void Btn_GraphClick() { Graph(GraphSource::Button); }
  void Btn_LoeschenClick();
  void NumericExample(SpaceFigure mode);
  void GraphicExample(SpaceFigure mode, GraphSource source = GraphSource::Example);
  // "E&xamples II": 0 the simulation, 1 … 8 the layouts.
  void RunExamplesII(int item);

  QString ListingTitle() const;
  QStringList ListingEntries() const;

  bool ResultsValid = false;
  bool LayoutPresetActive = false;
  bool ExampleGraphRunning = false;

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  // Rb_Strecke, Rb_Dreieck, Rb_Pyramide, Rb_Wuerfel, Rb_Quader.
  std::array<QRadioButton*, kSpaceFigureCount> ModeButtons{};
  // Ed_A_X … Ed_D_Z in row order; the row labels Lbl_A1 … Lbl_D1 and separators Lbl_A2 … Lbl_D3.
  std::array<MaskEdit*, kFigureFields> Fields{};
  std::array<QLabel*, 4> RowLabels{};
  std::array<QLabel*, 8> Separators{};
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo_Ausgabe = nullptr;
  QCheckBox* Chb_Beschrift = nullptr;
  QCheckBox* Chb_Diag = nullptr;
  QCheckBox* Chb_Fuellen = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image2 = nullptr;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool panelFocusPending_ = false;  // the top panel takes the focus at the activation after showing
  void BuildControls();
  void BuildMenus();
  void SwitchMode();
  void ApplyMasks();
  QList<MaskEdit*> AllFields() const;
  QWidget* NextField(MaskEdit* field);
  void Graph(GraphSource source);
  bool SetRange();
  void TakeDisplayValues(GraphSource source);
  void FocusTop();
};

extern QPointer<TForm98> Form98;

// The print listing of the window.
void RegisterSpaceFiguresListing();

}  // namespace kv
