// The window "Details Straight line": one straight line in space in all its forms. It reads the line
// of the open line window or dialog once, while it is created, and writes it into two label sets: the
// display set the user sees and the print sheet reads, and the hand-over set on a hidden panel that
// the 3D legend reads. It is shown modally by the details commands, or kept hidden while a picture or
// dialog of the line is open.
#pragma once

#include <QHash>
#include <QPointer>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class LineDetailsWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  LineDetailsWindow(const QString& windowClass, const QString& objectName, QWidget* parent = nullptr);
  ~LineDetailsWindow() override;

  // Creation: the layout, then both sets from the windows that hold a line.
  void FormCreate();

  // A value label of the display set ("Lbl_X1") or of the hand-over set ("Lbl_X1Graph").
  QLabel* ValueLabel(const QString& name) const;

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QFrame* Panel1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QHash<QString, QLabel*> labels_;
  bool centred_ = false;
};

// Registers both windows as the details windows of a line and of a second line, their window
// variables for the 3D legend, and the help page.
void RegisterLineDetailsWindows();

}  // namespace kv
