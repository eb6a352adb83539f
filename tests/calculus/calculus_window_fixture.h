// The start and the end of the tests of the integration windows, and what they share: typing, clicking,
// the modal graph window, the legend and the lines of a result list.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "calculus/calculus_commands.h"
#include "calculus/integral_quantities.h"
#include "calculus/integrals_window.h"
#include "calculus/integration_methods_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/plotting_commands.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv::testing_support {

class CalculusWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    GraphSteps() = {};
    InstallGraphWindowModules();
    RegisterPlottingCommands();
    RegisterCalculusWindows();
  }
  void TearDown() override {
    SetCalculationStepHook({});
    if (Form2) delete Form2.data();
    for (QObject* form : {static_cast<QObject*>(Form108.data()), static_cast<QObject*>(Form32.data()),
                          static_cast<QObject*>(Form223.data()), static_cast<QObject*>(Form21.data())})
      delete form;
    DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  template <class T>
  static T* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QCoreApplication::processEvents();
    return form.data();
  }

  // Types `text` into an emptied formula field, key by key.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Types a number into the field as the user does and leaves it for the window's visible result list,
  // so that the field's focus-out handler runs.
  static void SetNumber(MaskEdit* edit, const QString& text) {
    QListWidget* next = nullptr;
    for (QListWidget* list : edit->window()->findChildren<QListWidget*>())
      if (list->isVisible()) next = next ? next : list;
    TypeIntoField(edit, text, next);
  }
  static void Click(QWidget* widget) { ClickThroughWindow(widget); }

  // Runs `command`; `during` runs while the graph window is shown. Returns how often it was shown.
  static int WithGraph(const std::function<void()>& command, const std::function<void()>& during = {}) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      QCoreApplication::processEvents();
      if (during) during();
    });
    command();
    return shown;
  }

  static QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  // A key press reaching the window at the first step of the next calculation.
  static void PressKeyAtFirstStep(QWidget* target) {
    SetCalculationStepHook([target] {
      SetCalculationStepHook({});
      QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QApplication::sendEvent(target, &key);
    });
  }

  // The legend of the open window, written as the graph window writes it.
  static QImage Legend() {
    GraphTextBold = false;
    QImage layer(700, 200, QImage::Format_RGB32);
    layer.fill(Qt::white);
    Canvas canvas(&layer);
    canvas.Font = LegendFont();
    PaintLegend(canvas);
    return layer;
  }
  static QFont LegendFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11); }
  static bool Shows(const QImage& legend, int row, const QString& text, TColor colour) {
    return ShowsText(legend, QRect(kLegendTextX, LegendTextY(row), 1, 1), text, LegendFont(), colour, 16777215);
  }

  MessageRecorder messages_{MrYes};
};

}  // namespace kv::testing_support
