// The window "Circle - Straight line - Point": a first circle in vectorial, Cartesic or three-point form,
// and optionally a point, a straight line and a second circle; the circle in its other forms, the tangents
// from the point, the cut points of the line and of the two circles, and the figure in the graph window.
#pragma once

#include <QPointer>
#include <array>

#include "geometry/circle_line_point.h"
#include "geometry/circle_line_point_figure.h"
#include "geometry/circle_reports.h"
#include "geometry/figure_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCircleLinePointHelp = 4000;

class TForm97 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm97(QWidget* parent = nullptr);
  ~TForm97() override;

  MaskEdit* Field(CirclePointField f) const { return fields_[Slot(f)]; }
  QList<MaskEdit*> Fields() const { return {fields_.begin(), fields_.end()}; }
  QLabel* ResultLabel(CirclePointLabel l) const { return labels_[Slot(l)]; }

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  // The examples: 1 to 3, numeric or with the graph (Sender the menu item, for its colours).
  void RunExample(int number, bool graphic, QObject* Sender = nullptr);
  void Beispiel3GClick(QObject* Sender) { RunExample(3, true, Sender); }

  // What the painters, the legend and the sheet read of the window.
  CircleFigureOptions FigureOptions() const;
  CircleLegendInput LegendInput() const;
  CircleSheetFields SheetFields() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_Vektorform = nullptr;
  QRadioButton* Rb_Koord = nullptr;
  QRadioButton* Rb_3Punkte = nullptr;
  QCheckBox* Chb_OP_Punkt = nullptr;
  QCheckBox* Chb_OP_Gerade = nullptr;
  QCheckBox* Chb_2Punkte = nullptr;
  QCheckBox* Chb_OP_Kreis = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Chordale = nullptr;
  QLabel* Label3 = nullptr;  // "Intersection point(s) C1/C2:"
  QList<QWidget*> VectorParts;  // "+", the lambda, "*" and the four brackets of the point-direction form
  QList<QWidget*> TwoPointParts;  // "P 1" and "P 2"
  QToolButton* Image2 = nullptr;  // help picture
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetMasks();
  void HideResults();
  void LineBoxesChanged(QCheckBox* box);
  void FieldClicked(MaskEdit* field);
  void FieldEntered(MaskEdit* field);

  std::array<MaskEdit*, kCircleFieldCount> fields_{};
  std::array<QLabel*, kCircleLabelCount> labels_{};
};

extern QPointer<TForm97> Form97;

// The window's rows with the graph window and the print report: its topic, painter section, legend
// block, sheet, layout presets and example colours.
void RegisterCircleLinePointWindow();

}  // namespace kv
