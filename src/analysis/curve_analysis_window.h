// The base of the windows that analyse a polynomial curve in a range (Newton interpolation, polynomials
// by conditions): the fineness of the analysis and the run that Escape or closing stops.
#pragma once

#include "analysis/analysis_run.h"
#include "frames/topic_window_frame.h"

class QRadioButton;

namespace kv {

class CurveAnalysisWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit CurveAnalysisWindow(TopicWindowRow row, QWidget* parent = nullptr);

  // 0 for "Coarse" to 3 for "Very fine".
  int Fineness() const;
  bool AnalysisRunning() const { return run_.running; }

  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  QRadioButton* Rb_Sehrfein = nullptr;

 protected:
  // Makes the four fineness buttons in `parent`, "Coarse" checked.
  void NewFinenessButtons(QWidget* parent);
  // While an analysis runs, Escape asks it to stop and closing waits until it has ended.
  bool EscapeCloses() const override;
  void closeEvent(QCloseEvent* event) override;

  mutable AnalysisRunState run_;
};

}  // namespace kv
