// The window "Formulae for differential equations", the list of saved equations of the four
// differential equation windows, and the list window it shares with "Formulae for non linear
// equation systems": each lists its file, writes the chosen line into the field of the window that
// opened it and deletes marked lines or all of them.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSavedDifferentialPrintMode = 91;
inline constexpr int kSavedSystemPrintMode = 102;
inline constexpr int kSavedEquationsHelp = 1006;

enum class SavedEquationKind { Differential, System };

class SavedEquationListWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  SavedEquationListWindow(SavedEquationKind kind, QWidget* parent);

  // The file of the open caller, and the field "&Use" writes (null when no caller is open).
  QString File() const;
  QLineEdit* Target() const;

  void Btn_UebernehmenClick();
  void Btn_Form_LoeschenClick();
  void M_AlleClick();
  // Reads the file into the list again and sets the enabled states.
  void Reload();

  QListWidget* Lb_Formeln = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Form_Loeschen = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void UpdateStates();
  SavedEquationKind kind_;
  QMenu* formulae_ = nullptr;
  QMenu* print_ = nullptr;
};

class TForm23 : public SavedEquationListWindow {
  Q_OBJECT

 public:
  explicit TForm23(QWidget* parent = nullptr) : SavedEquationListWindow(SavedEquationKind::Differential, parent) {}
};

extern QPointer<TForm23> Form23;

// "Get formula" of a caller: the list window of its kind, shown modally; nothing when no caller of
// that kind is open.
void ShowSavedEquationList(SavedEquationKind kind);

// The two list print modes.
void RegisterSavedEquationLists();

}  // namespace kv
