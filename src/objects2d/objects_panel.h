// The floating tool window "Objects" of a construction: eight buttons that open the dialogs of the most
// used object kinds, and "&Hide".
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kObjectToolboxHelpContext = 1995;

class TForm249 : public QWidget {
 public:
  explicit TForm249(QWidget* parent = nullptr);

  // The graph window's creation command behind each button, in button order.
  static const QStringList& ButtonHandlers();

  void SpeedButtonClick(int button);  // SpeedButton1 .. SpeedButton8 (0 .. 7)
  void bsSkinSpeedButton2Click();     // "&Hide"
  // Enables each button whose command can run now.
  void UpdateButtons();

  QToolButton* SpeedButtons[8] = {};
  QPushButton* bsSkinSpeedButton2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

extern QPointer<TForm249> Form249;

// "Show operation form" for a construction: shows the toolbox at its place above the graph window's
// horizontal scroll bar.
void ShowObjectToolbox();
// Puts the toolbox at the right end of the graph window, just over its horizontal scroll bar.
void PlaceObjectToolbox(QWidget* toolbox);

// Registers the toolbox with the graph window's panels.
void InstallObjectToolbox();

}  // namespace kv
