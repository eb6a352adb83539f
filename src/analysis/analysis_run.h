// Running the curve analysis from a window: under the hourglass, with pending events processed every
// few thousand subintervals so that Escape can stop a long run; and the result lines put into the
// window's three list boxes.
#pragma once

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "analysis/curve_analysis.h"
#include "core/edit_masks.h"
#include "platform/widget_declarations.h"

namespace kv {

// Called at every poll before the pending events are processed (tests send their key there).
std::function<void()>& AnalysisPollHook();

// The run state of one window: while `running`, Escape asks the run to stop instead of closing.
struct AnalysisRunState {
  bool running = false;
  bool stopRequested = false;
};

CurveAnalysisResult RunWindowAnalysis(CurveAnalysisInput input, AnalysisRunState& state);

// The three boxes get the lines of the result.
void ShowAnalysisLines(const CurveAnalysisResult& result, QListWidget* zeros, QListWidget* extrema,
                       QListWidget* inflection);

// A number field and a result box of the analysis windows.
MaskEdit* NewAnalysisField(QWidget* parent, const QString& name);
QListWidget* NewResultBox(QWidget* parent, const QString& name);
// A check box of the analysis windows, named, checked or not.
QCheckBox* NewOptionBox(QWidget* parent, const char* name, const char* caption, bool checked = false);
// Puts the widgets into `grid` two to a row, from row 0 on.
void PlaceInTwoColumns(QGridLayout* grid, std::initializer_list<QWidget*> widgets);
// The four fineness buttons "Coarse" to "Very fine" (Rb_Grob to Rb_Sehrfein) in `parent`, one exclusive group.
void NewFinenessButtons(QWidget* parent, QRadioButton*& coarse, QRadioButton*& medium, QRadioButton*& fine,
                        QRadioButton*& veryFine);
// The fineness of the checked button, 0 for "Coarse" (or none) to 3 for "Very fine".
int CheckedFineness(const QRadioButton* medium, const QRadioButton* fine, const QRadioButton* veryFine);
// The lines of a result box without their surrounding blanks (for the reports).
QStringList TrimmedBoxLines(const QListWidget* box);
// Every list as long as the longest, with empty entries appended.
void MakeEquallyLong(std::initializer_list<QStringList*> lists);
// ReportList2 to ReportList4: the trimmed lines of the three boxes, equally long.
void ReportAnalysisBoxes(const QListWidget* zeros, const QListWidget* extrema, const QListWidget* inflection);

// The whole number in a count field (its mask takes digits and a sign only), read by ReadFieldExtended.
std::optional<int> ReadWholeField(MaskEdit* field);

// The hint of the number fields that a window reads as 0 while they are empty (BlankField::Zero), and of
// the labels that name them.
inline constexpr const char* kEmptyCountsAsZeroHint = kEmptyFieldCountsAsZero;
void HintEmptyCountsAsZero(std::initializer_list<QWidget*> widgets);
// The same hint as a label to stand beside those fields (object name "Lbl_EmptyField").
QLabel* NewEmptyCountsAsZeroLabel(QWidget* parent);

}  // namespace kv
