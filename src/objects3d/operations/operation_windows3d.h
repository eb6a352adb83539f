// Pieces the operation windows of the editor share, and their installation with the palette.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "objects3d/operations/selection_rules3d.h"

class QBoxLayout;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kv {

// The menu bar: "&Cancel" (Abbrechen1), with `print` "&Print" ("Copy to clipboard", "Print window"),
// and "&Help" (Hilfe1), each running the given command.
QMenuBar* OperationMenu3D(QWidget* form, bool print, const std::function<void()>& cancel,
                          const std::function<void()>& help);
QPushButton* OperationButton3D(const char* name, const QString& caption, QWidget* parent);
struct OperationCaption3D {
  Operation3D op;
  const char* name;
  const char* caption;
};
struct OperationFrame3D {
  std::array<QPushButton*, kOperationCount3D> buttons{};  // by operation
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};
// The body of a selection window under `root`'s menu: the group `listCaption` (GroupBox1) that `fillList`
// fills, beside it the group "Operation" (GroupBox2) with one button per entry from the top, each running
// `run` with its operation, and OK and Cancel centred below.
OperationFrame3D BuildOperationFrame3D(QWidget* form, QBoxLayout* root, const QString& listCaption,
                                       const std::function<void(QGroupBox*, QVBoxLayout*)>& fillList,
                                       const std::array<OperationCaption3D, kOperationCount3D>& entries,
                                       const std::function<void(Operation3D)>& run);
// OK of a selection window: the backup is released, the scene rebuilt and the viewer redrawn.
void KeepOperations3D();
// The scene rebuilt and the viewer redrawn.
void RedrawObjectScene3D();

// Registers the operation, block and transformation windows and fills the kinds' maps.
void InstallObjectOperations3D();

}  // namespace kv
