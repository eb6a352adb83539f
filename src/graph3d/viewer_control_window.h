// The 3D viewer's control window " Redadi-Doriz": motion buttons and keys, the simulation, the panel of
// bars that rebuild the scene, and the commands that save or copy the picture.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

class TForm42 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm42(QWidget* parent = nullptr);
  ~TForm42() override;

  void FormCreate();

  // Zoom, rotation and shift buttons; the relative rotation buttons BitBtn17 to BitBtn22.
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8;
  QPushButton *BitBtn9, *BitBtn10, *BitBtn11, *BitBtn12, *BitBtn15, *BitBtn16;
  QPushButton *BitBtn17, *BitBtn18, *BitBtn19, *BitBtn20, *BitBtn21, *BitBtn22;
  QPushButton *BitBtn14, *Button1, *Btn_Sim, *Btn_Option, *Btn_Funktion;
  QPushButton* Btn_Tool;  // "Show tools": shown while the object scene's palette is closed
  QCheckBox *Chb_Auswahl, *Chb_AutoSim, *Chb_Text;
  QLabel *Lbl_1, *Lbl_2, *Lbl_3, *Lbl_5, *Lbl_6, *Lbl_7, *Lbl_Stat;
  QLabel *Label3, *Label4, *Label5;
  QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3, *ScrollBar4, *Scr_Winkel;
  QMenu* PopupMenu1;

  // The last picture, of the drawing window's size; saved and copied from here.
  QImage ViewerPicture;

  // The redraw entry: Sender Button1 rebuilds everything from the topic window's values.
  void Button1Click(QObject* Sender);
  // The motion loop's entry: its start-up steps, then the cycles run on the timer.
  void BitBtn13Click(QObject* Sender);
  // One motion cycle (steps 1 to 5); the timer calls it, tests call it directly.
  void MotionTick();
  bool MotionTimerRunning() const;
  // The picture follows the drawing window's new size, centred in it, without a rebuild.
  void DrawingWindowResized();

  void BitBtn14Click();  // "Close", also Esc
  void Btn_Sim_oldClick();
  void Btn_Option_oldClick();
  void Button2Click();
  void Chb_AuswahlClick();
  void Chb_TextClick();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void ScrollBar4Change();
  void SetSceneCaptions();
  // "Scaling" only over the background walls (frame mode 3), checked as ShowScaleText.
  void ShowScaleBox();
  // The object scene's palette opened or closed: "Show tools" hidden or shown, the window's height.
  void SetToolsShown(bool paletteOpen);
  void Speichern1Click();
  void DarstellunginZwischenablagekopieren1Click();
  void Bedienflcheausblenden1Click();
  void ShowPanelAgain();
  bool PanelFadedOut() const { return fadedOut_; }
  int HelpContext() const { return helpContext_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildControls();
  void ConnectMotionButton(QPushButton* button, int code, bool rotation);
  void ConnectObjectButton(QPushButton* button, int code);
  void ApplyPanelSetup();
  // The designed width and the scene's height with the frame, or more where the controls need it.
  void ApplyWindowSize();
  static constexpr int kClientWidth = 203;
  void ShowRelativeButtons(bool relative);
  void SyncBarPositions();
  void FitPicture();
  void ShowPicture();
  void StopSimulation();
  void FormClose();
  void WatchKeys(QWidget* widget);
  bool HandleKey(QKeyEvent* event);
  void SetStatusTexts(const QString& simText, const QString& status);

  QTimer* timer_ = nullptr;
  bool surfaceBranch_ = false;
  bool closing_ = false;
  bool fadedOut_ = false;
  double initialCubeHalfSize_ = 0;
  int helpContext_ = 30061;
  int windowHeight_ = 297;  // of the scene's panel, frame included
  bool sized_ = false;
  QList<QPointer<QWidget>> disabledWhileFaded_;
};

extern QPointer<TForm42> Form42;

// The motion cycles run on a timer at 60 per second; tests turn it off and call MotionTick themselves.
// Returns the setting it replaces.
bool SetMotionTimerEnabled(bool Enabled);

// Opens the viewer over the active window and returns when it is closed.
void OpenViewer();

// "3D - Rotation paraboloid": the scene's settings, its hand-over and the viewer.
void Rotationsparaboloid1Click();

// The main window's registrations of the 3D viewer: the command handlers it serves, and the hand-over
// flag the integral commands write. Also installs the engine's rows and the topic lookup behind the
// engine's questions.
using Graph3dHandlerSink = std::function<void(const QString& Handler, std::function<void()> Run)>;
using Graph3dFlagSink = std::function<void(quint8* IntegralFunctionForm)>;
void RegisterGraph3dCommands(const Graph3dHandlerSink& Handlers, const Graph3dFlagSink& Flags);

}  // namespace kv
