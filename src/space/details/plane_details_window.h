// The window "Details of plane": one plane in space in every form. It converts the plane of the open
// plane window once, while it is created, into three label sets: the display set the user sees and the
// print sheet reads, and the legend sets on two hidden panels that the 3D picture's legend reads. A
// details command shows it modally; a picture or operand dialog keeps it hidden while it runs.
#pragma once

#include <QHash>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class PlaneDetailsWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit PlaneDetailsWindow(QWidget* parent = nullptr);
  ~PlaneDetailsWindow() override;

  // Creation: the layout, then the three sets from the windows that hold a plane.
  void FormCreate();
  // True when a source converted and none failed.
  bool Converted() const { return converted_; }

  // A value label of one of the sets ("Lbl_X1", "Lbl_X1Graph", "Lbl_X1Graph2").
  QLabel* ValueLabel(const QString& name) const;

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QHash<QString, QLabel*> labels_;
  int openerHelp_ = 0;
  bool converted_ = false;
  bool centred_ = false;
};

// Creates the window hidden (releasing one left over first); false, with nothing left, when no plane
// window converts.
bool CreatePlaneDetails();
// Shows the created window modally.
void ShowPlaneDetails();
// Releases the window when it is there.
void ReleasePlaneDetails();

// Keeps the window hidden for the life of the guard.
class HiddenPlaneDetails {
 public:
  HiddenPlaneDetails();
  ~HiddenPlaneDetails();
  HiddenPlaneDetails(const HiddenPlaneDetails&) = delete;
  HiddenPlaneDetails& operator=(const HiddenPlaneDetails&) = delete;
  bool Created() const { return created_; }

 private:
  bool created_;
};

// Registers the window as the details window of a plane, its variable for the 3D legend, and the rows
// of the single-plane windows.
void RegisterPlaneDetailsWindow();

}  // namespace kv
