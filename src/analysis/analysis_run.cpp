/*
 * Runs a curve analysis on the calling thread while the user interface stays responsive, and
 * supplies the controls and list handling that go with it. RunWindowAnalysis gives the analysis a
 * stop callback that processes pending events, so a handler can set the stop flag in the caller's
 * AnalysisRunState. The resulting lines go into three list boxes, and from there trimmed and
 * padded into the shared report lists. The remaining functions build input controls and read their
 * values.
 */
#include "analysis/analysis_run.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"

namespace kv {

// The hook is a local static, so it exists from the first call on, whichever file makes it.
// `enrolled` is a static too, which limits the enrolment to one time.
std::function<void()>& AnalysisPollHook() {
  static std::function<void()> hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// `state` is held by reference in the stop callback and must outlive the call. Both flags are set
// before the analysis starts, so a stop request left from earlier cannot end the new run.
CurveAnalysisResult RunWindowAnalysis(CurveAnalysisInput input, AnalysisRunState& state) {
  state.running = true;
  state.stopRequested = false;
  // Event handlers run inside this callback, in the middle of the analysis. They can set
  // `stopRequested`, which is read only afterwards, so a click takes effect in the same poll;
  // `running` tells them that a run is under way.
  input.stop = [&state] {
    if (AnalysisPollHook()) AnalysisPollHook()();
    QCoreApplication::processEvents();
    return state.stopRequested;
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores cursor and flags on a normal return and when an exception leaves the
  // function. As it also clears `stopRequested`, the caller cannot learn from `state` afterwards
  // that the run was stopped.
  struct Restore {
    AnalysisRunState& state;
    ~Restore() {
      QApplication::restoreOverrideCursor();
      state.running = false;
      state.stopRequested = false;
    }
  } restore{state};
  return AnalyseCurve(input);
}

void ShowAnalysisLines(const CurveAnalysisResult& result, QListWidget* zeros, QListWidget* extrema,
                       QListWidget* inflection) {
  zeros->clear();
  extrema->clear();
  inflection->clear();
  zeros->addItems(result.zeros);
  extrema->addItems(result.extrema);
  inflection->addItems(result.inflection);
}

MaskEdit* NewAnalysisField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setFixedWidth(90);
  field->setAlignment(Qt::AlignRight);
  return field;
}

// The group makes the four buttons exclusive. None is checked here, so the caller has to choose
// the initial one.
void NewFinenessButtons(QWidget* parent, QRadioButton*& coarse, QRadioButton*& medium, QRadioButton*& fine,
                        QRadioButton*& veryFine) {
  auto* group = new QButtonGroup(parent);
  const auto radio = [parent, group](const char* name, const char* caption) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button);
    return button;
  };
  coarse = radio("Rb_Grob", "Coarse");
  medium = radio("Rb_Mittel", "Medium");
  fine = radio("Rb_Fein", "Fine");
  veryFine = radio("Rb_Sehrfein", "Very fine");
}

// Coarse is not asked for: 0 stands for it and also for no button checked.
int CheckedFineness(const QRadioButton* medium, const QRadioButton* fine, const QRadioButton* veryFine) {
  if (medium->isChecked()) return 1;
  if (fine->isChecked()) return 2;
  if (veryFine->isChecked()) return 3;
  return 0;
}

QCheckBox* NewOptionBox(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

// Fills row by row: the third widget has at = 2 and lands in row 1, column 0.
void PlaceInTwoColumns(QGridLayout* grid, std::initializer_list<QWidget*> widgets) {
  int at = 0;
  for (QWidget* widget : widgets) {
    grid->addWidget(widget, at / 2, at % 2);
    ++at;
  }
}

QListWidget* NewResultBox(QWidget* parent, const QString& name) {
  auto* box = new QListWidget(parent);
  box->setObjectName(name);
  box->setMinimumSize(200, 110);
  return box;
}

// A null box gives an empty list.
QStringList TrimmedBoxLines(const QListWidget* box) {
  QStringList lines;
  for (int i = 0; box && i < box->count(); ++i) lines << box->item(i)->text().trimmed();
  return lines;
}

// Pads the shorter lists with empty texts at the end: sizes 3, 1 and 0 all become 3.
void MakeEquallyLong(std::initializer_list<QStringList*> lists) {
  qsizetype rows = 0;
  for (const QStringList* list : lists) rows = std::max(rows, list->size());
  for (QStringList* list : lists)
    while (list->size() < rows) list->append(QString());
}

// Replaces the former contents of the three shared lists. Their equal length makes a row number
// valid in one of them valid in all three.
void ReportAnalysisBoxes(const QListWidget* zeros, const QListWidget* extrema, const QListWidget* inflection) {
  ReportList2 = TrimmedBoxLines(zeros);
  ReportList3 = TrimmedBoxLines(extrema);
  ReportList4 = TrimmedBoxLines(inflection);
  MakeEquallyLong({&ReportList2, &ReportList3, &ReportList4});
}

// Cuts the decimals off towards zero, so 2.7 gives 2 and -2.7 gives -2. The limits of ±1E9 apply
// before the conversion, because a larger value might not fit into an int.
std::optional<int> ReadWholeField(MaskEdit* field) {
  const std::optional<Extended> value = ReadFieldExtended(field);
  if (!value) return std::nullopt;
  return int(std::clamp<Extended>(std::trunc(*value), -1e9L, 1e9L));
}

// Null entries are skipped, so optional widgets can be passed as they are.
void HintEmptyCountsAsZero(std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets)
    if (widget != nullptr) widget->setToolTip(QString::fromLatin1(kEmptyCountsAsZeroHint));
}

QLabel* NewEmptyCountsAsZeroLabel(QWidget* parent) {
  auto* hint = new QLabel(QString::fromLatin1(kEmptyCountsAsZeroHint), parent);
  hint->setObjectName(QStringLiteral("Lbl_EmptyField"));
  return hint;
}

}  // namespace kv
