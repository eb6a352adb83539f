// A fixture for the linear algebra windows: its own program folder, the windows registered, message
// boxes, file dialogs, modal windows and report previews answered for the user.
#pragma once

#include <QHash>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QStringList>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "algebra/algebra_commands.h"
#include "core/window_helpers.h"
#include "platform/string_grid.h"
#include "reports/listing_reports.h"
#include "reports/report_engine.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"

namespace kv::testing_support {

class AlgebraWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    RegisterAlgebraCommands([this](const QString& windowClass, AlgebraWindowFactory factory) {
      factories_.insert(windowClass, std::move(factory));
    });
    messages_ = std::make_unique<MessageRecorder>(MrYes);
    dialogs_ = std::make_unique<ScopedFileDialogHook>();
    modal_ = std::make_unique<ScopedModalHook>([this](QWidget* window) {
      shown_ << window->objectName();
      if (auto* list = window->findChild<QListWidget*>(QStringLiteral("Lb_Varwerte"))) {
        results_.clear();
        for (int i = 0; i < list->count(); ++i) results_ << list->item(i)->text();
      }
      if (onModal_) onModal_(window);
    });
    preview_ = std::make_unique<ScopedPreviewHook>([this](Report& report) { listing_ = report.Run(); });
  }
  void TearDown() override {
    preview_.reset();
    modal_.reset();
    dialogs_.reset();
    messages_.reset();
    if (Form7) delete Form7.data();
    DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Opens a registered window as the main window's command would, without its modal loop.
  QWidget* Open(const QString& windowClass) {
    const auto factory = factories_.value(windowClass);
    QWidget* window = factory ? factory() : nullptr;
    if (window) window->show();
    return window;
  }

  static QString Cell(const StringGrid* grid, int col, int row) { return grid->Cells(col, row); }

  // Types `text` over the cell (col, row) through the grid's cell editor, as the user does, and commits it
  // with Return.
  static void TypeIntoCell(StringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus(Qt::MouseFocusReason);
    grid->setCurrentCell(row, col);
    // The editor opens as the cell becomes current; a cell that was current already is opened here.
    if (!CellEditor(grid, col, row)) grid->editItem(grid->item(row, col));
    QLineEdit* edit = CellEditor(grid, col, row);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits the editor through a queued call
    DeletePendingWindows();             // the closed editor goes
  }
  // The open editor over the cell (col, row), or null.
  static QLineEdit* CellEditor(const StringGrid* grid, int col, int row) {
    const QRect cell = grid->visualItemRect(grid->item(row, col));
    for (QLineEdit* edit : grid->viewport()->findChildren<QLineEdit*>())
      if (edit->isVisible() && edit->geometry().intersects(cell)) return edit;
    return nullptr;
  }
  // Whether the grid shows (col, row) as its refused cell: current and selected, with the window's focus in
  // the grid (its cell editor opens on the current cell).
  static bool IsRefusedCell(const StringGrid* grid, int col, int row) {
    const QTableWidgetItem* item = grid->item(row, col);
    const QWidget* focus = grid->window()->focusWidget();
    return grid->currentRow() == row && grid->currentColumn() == col && item && item->isSelected() &&
           (focus == grid || grid->isAncestorOf(focus));
  }

  // Every text the listing shows, in order.
  QStringList ListingTexts() const {
    QStringList texts;
    for (const ReportPage& page : listing_.pages)
      for (const PlacedText& t : page.texts) texts << t.text;
    return texts;
  }

  QHash<QString, AlgebraWindowFactory> factories_;
  std::unique_ptr<MessageRecorder> messages_;
  std::unique_ptr<ScopedFileDialogHook> dialogs_;
  std::unique_ptr<ScopedModalHook> modal_;
  std::unique_ptr<ScopedPreviewHook> preview_;
  std::function<void(QWidget*)> onModal_;
  QStringList shown_;
  QStringList results_;
  ReportDocument listing_;
};

}  // namespace kv::testing_support
