// The panel "Motions in the plane": the kind of motion, the number of polygon vertices, the motion's
// parameters on three bars and what the figure shows. It keeps the demonstration points in step with
// the kind and the count and redraws the graph window after every change.
#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>

#include "demos/demo_panel.h"

class QSpinBox;

namespace kv {

// In the order the painter tests them.
enum class MotionKind {
  ParallelStretching,
  Rotation,
  Similarity,
  PointReflection,
  LineReflection,
  Translation,
  TranslationStretching,
  CentralStretching,
};
inline constexpr int kMotionKindCount = 8;

// How many demonstration points in front of the vertices define the motion: 4, 1, 1, 1, 2, 0, 0, 1.
int MotionDefiningCount(MotionKind kind);
// The defining points and the n vertices a kind starts with: the centre (0; 0), the mirror line
// (0; 0)-(-2; 9) or the four points of the axis and the direction, then the start polygon of n vertices.
QList<QPointF> MotionStartPoints(MotionKind kind, int n);

class TForm320 : public DemoPanel {
 public:
  TForm320();

  // The radio button of a kind, and the kind that is checked.
  QRadioButton* KindButton(MotionKind kind) const;
  MotionKind CheckedKind() const;

  // A kind's radio button: the vertex limit, the kind's bar ranges and positions (muted), then the
  // points and the redraw.
  void KindClick(MotionKind kind);
  // The bars act only while scroll events are enabled.
  void BarChange(QObject* sender);
  bool ScrollEventsEnabled() const { return scrollEventsEnabled_; }
  // Labels, the point count, the start points when `sender` is the count or the kind's own button,
  // their pixels and the redraw.
  void ApplyMotionMode(QObject* sender);

  QRadioButton *Rb_Drehstreckung = nullptr, *Rb_Drehung = nullptr, *Rb_Verschiebung = nullptr,
               *Rb_VerschiebStreck = nullptr, *Rb_ZentrStreckung = nullptr, *Rb_Parallelstreckung = nullptr,
               *Rb_Punktspiegelung = nullptr, *Rb_Geradenspiegelung = nullptr;
  QSpinBox* Spin_Anzahl = nullptr;
  QScrollBar *Scr_Winkel = nullptr, *Scr_Verschieb = nullptr, *Scr_Streck = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Fuellen = nullptr, *Chb_Hilfslinien = nullptr;

 private:
  void ShowParameterLabels(MotionKind kind);
  bool scrollEventsEnabled_ = true;
};

// "90 °" for an angle position, position / 100 with two decimals otherwise.
QString MotionAngleText(int position);
QString MotionValueText(int position);

extern QPointer<TForm320> Form320;
void InstallForm320();

}  // namespace kv
