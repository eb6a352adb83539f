// The window "Direction fields of differential equations": dy = f(x, y), the y range of the rows,
// the half-length of the segments and the number of row steps; the graph window draws the field
// from these fields on every repaint.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kDirectionFieldHelp = 4540;

class TForm224 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm224(QWidget* parent = nullptr);

  // Graph: false when a check refused the input (the graph window did not open).
  bool Btn_GraphClick();
  void Formelspeichern1Click();
  void Formelholen1Click();
  // Both examples; `sender` is M_Beispiel1 or M_Beispiel2 (anything else runs example 1).
  void M_Beispiel1Click(QObject* sender);

  QFrame* Pan_Oben = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Von_Anz = nullptr;
  MaskEdit* Ed_Bis_Anz = nullptr;
  MaskEdit* Ed_Hypo = nullptr;
  QScrollBar* Scr_Schritte = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  bool panelFocusPending_ = false;  // the top panel takes the focus at the activation after showing
  void BuildControls();
  void BuildMenus();
  void SetMasks();
};

extern QPointer<TForm224> Form224;

// The window's graph rows: topic form, painter, layout row and example colours.
void RegisterDirectionFieldWindow();

}  // namespace kv
