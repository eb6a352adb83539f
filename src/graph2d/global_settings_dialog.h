// The window "Global settings 2D graph": grid pen, background, text font and axis names of every 2D
// graph, and the reset of all graph settings to their installation values.
#pragma once

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;

// Answers the font dialog instead of the user: the font chosen, or nothing when it is cancelled.
using FontPickHook = std::function<std::optional<QFont>(const QFont& start)>;
FontPickHook SetFontPickHook(FontPickHook hook);

class TForm121 : public QWidget {
 public:
  explicit TForm121(QWidget* parent = nullptr);
  void FormCreate();

  void BtnOKClick();
  // Puts back what the window changed in memory, then closes.
  void Btn_AbbruchClick();
  void Btn_UrzustandClick();
  void Button1Click();  // "&Text"
  void Button3Click();  // "&Grid"
  void Button4Click();  // "&Background"
  void Button5Click();  // "&Pen style"
  void Hilfe1Click();
  // Shows the sample of GraphGridPenStyle.
  void ShowPenStyleSample();

  QGroupBox* GroupBox2 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  ColourPanel* PanSchraff = nullptr;
  QPushButton* bsSkinSpeedButton1 = nullptr;
  ColourPanel* PanHintFarbe = nullptr;
  QPushButton* bsSkinSpeedButton2 = nullptr;
  QPushButton* bsSkinSpeedButton3 = nullptr;
  std::array<QLabel*, 4> penSamples_{};  // Image1 solid, Image2 dotted, Image3 dashed, Image4 dash-dot
  QCheckBox* Chb_Text = nullptr;
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QPushButton* Btn_Urzustand = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image5 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Kept {
    std::uint8_t fontSize = 0;
    QString fontName;
    std::uint8_t gridPenStyle = 0;
    TColor gridPenColour = 0, fontColour = 0, axisColour = 0, backColour = 0;
    bool textBold = false;
  };
  void Restore();

  Kept kept_;
  bool done_ = false;  // OK or the reset ended the window: nothing is put back
  QColor lastColour_ = Qt::black;
};

extern QPointer<TForm121> Form121;

}  // namespace kv
