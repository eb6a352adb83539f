// Pieces the operation windows of the editor share, and their installation with the palette.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "objects3d/operations/selection_rules3d.h"
#include "platform/widget_declarations.h"

namespace kv {

// The menu bar: "&Cancel" (Abbrechen1), with `print` "&Print" ("Copy to clipboard", "Print window"),
// and "&Help" (Hilfe1), each running the given command.
QMenuBar* OperationMenu3D(QWidget* form, bool print, const std::function<void()>& cancel,
                          const std::function<void()>& help);
QPushButton* OperationButton3D(const char* name, const QString& caption, QWidget* parent);
// Btn_Ok and Btn_Abbruch of `form` side by side in the middle of a row added to `root`; their clicks run
// `ok` and `cancel`.
void AddOkCancelRow3D(QVBoxLayout* root, QWidget* form, QPushButton*& ok, QPushButton*& cancel,
                      const std::function<void()>& okRun, const std::function<void()>& cancelRun);
struct OperationCaption3D {
  Operation3D op;
  const char* name;
  const char* caption;
};
// The frame of the two selection windows: the menu, the list, the operation buttons, OK keeping what the
// operations did and Cancel (button, menu or Esc) restoring the backup taken at the opening.
class SelectionWindow3D : public QWidget {
  Q_OBJECT

 public:
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Hilfe1Click();

  QPushButton* OperationButton(Operation3D op) const { return buttons_[size_t(op)]; }

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QPushButton *Btn_Verschieb = nullptr, *Btn_PunktSpiegel = nullptr, *Btn_Streck = nullptr, *Btn_Drehung = nullptr,
              *Btn_DrehStreck = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  SelectionWindow3D(const QString& objectName, const QString& title, bool print, int helpContext, QWidget* parent);
  // The body under the menu: the group `listCaption` (GroupBox1) that `fillList` fills with ChLb_Objekte,
  // beside it the group "Operation" (GroupBox2) with one button per entry from the top, each running `run`
  // with its operation, and OK and Cancel centred below.
  void BuildOperationFrame(const QString& listCaption, const std::function<void(QGroupBox*, QVBoxLayout*)>& fillList,
                           const std::array<OperationCaption3D, kOperationCount3D>& entries,
                           const std::function<void(Operation3D)>& run);
  void keyPressEvent(QKeyEvent* event) override;
  std::array<QPushButton*, kOperationCount3D> buttons_{};  // by operation

 private:
  QVBoxLayout* root_ = nullptr;
  int helpContext_;
};

// OK of a selection window: the backup is released, the scene rebuilt and the viewer redrawn.
void KeepOperations3D();
// The scene rebuilt and the viewer redrawn.
void RedrawObjectScene3D();

// Registers the operation, block and transformation windows and fills the kinds' maps.
void InstallObjectOperations3D();

}  // namespace kv
