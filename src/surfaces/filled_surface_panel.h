// The control panel of the filled surface view: a small tool window on top at the lower right whose
// sliders, boxes, swatches and menu change the view's plot, start its automatic rotation and save its
// picture. Closing the panel closes the view.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class Tform349;

inline constexpr int kFilledPanelHelpExplicit = 30069;
inline constexpr int kFilledPanelHelpImplicit = 30068;

class TForm350 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm350(QWidget* parent);
  void FormCreate();

  void RGFrameModeClick();
  void ScrBarColorHighChange();
  void CBoxYCoordsClick();
  void CheckBox2Click();
  // Delete and Insert: the panel off the screen, and back at its saved place.
  void HidePanel();
  void ShowPanelAgain();
  // The swatches (0 x, 1 y, 2 z) and the colour items of the context menu.
  void ShapeClick(int index);
  void est1Click();
  void Fllfarbe21Click();
  void Linienfarbe1Click();
  void Hintergrundfarbe1Click();
  void Darstellungspeichern1Click();

  QRadioButton* FrameWithout = nullptr;
  QRadioButton* FrameWith = nullptr;
  QRadioButton* FrameFaces = nullptr;
  QScrollBar* ScrBarColorHigh = nullptr;
  QScrollBar* ScrBarAngleX = nullptr;
  QScrollBar* ScrBarAngleZ = nullptr;
  QScrollBar* ScrBarMagnif = nullptr;
  QScrollBar* ScrBarSclY = nullptr;
  QScrollBar* ScrBarSclX = nullptr;
  QScrollBar* ScrBarSclZ = nullptr;
  QCheckBox* CBoxYCoords = nullptr;
  QCheckBox* CBoxXCoords = nullptr;
  QCheckBox* CBoxZcoords = nullptr;
  ColourPanel* Shape1 = nullptr;
  ColourPanel* Shape2 = nullptr;
  ColourPanel* Shape3 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button4 = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ApplyPreset(int preset);
  void PlaceAtLowerRight();
  Tform349* view_;
  bool placed_ = false;
};

extern QPointer<TForm350> Form350;

}  // namespace kv
