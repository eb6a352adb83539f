// The base of the windows that analyse a polynomial curve in a range.
#include "analysis/curve_analysis_window.h"

#include <QCloseEvent>
#include <QRadioButton>

namespace kv {

CurveAnalysisWindow::CurveAnalysisWindow(TopicWindowRow row, QWidget* parent)
    : TopicWindowFrame(std::move(row), parent) {}

int CurveAnalysisWindow::Fineness() const { return CheckedFineness(Rb_Mittel, Rb_Fein, Rb_Sehrfein); }

void CurveAnalysisWindow::NewFinenessButtons(QWidget* parent) {
  kv::NewFinenessButtons(parent, Rb_Grob, Rb_Mittel, Rb_Fein, Rb_Sehrfein);
  Rb_Grob->setChecked(true);
}

bool CurveAnalysisWindow::EscapeCloses() const {
  if (!run_.running) return true;
  run_.stopRequested = true;
  return false;
}

void CurveAnalysisWindow::closeEvent(QCloseEvent* event) {
  // A running analysis is stopped first; the window stays open until it has ended.
  if (run_.running) {
    run_.stopRequested = true;
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

}  // namespace kv
