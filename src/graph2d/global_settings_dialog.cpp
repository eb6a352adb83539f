/*
 * Lets the user edit colours, font, pen style and axis texts of the 2D graph. The colour and font
 * handlers write straight into the shared settings, while axis texts and the bold flag stay in
 * their controls until OK. FormCreate copies the current settings into kept_ and fills the
 * controls, so it must run before the window can be changed or closed. Every way out ends in
 * closeEvent, which puts the copy back unless OK or the reset has set done_.
 */
#include "graph2d/global_settings_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "graph2d/graph_settings.h"
#include "graph2d/pen_style_dialog.h"
#include "graph2d/scaling_dialog.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

namespace kv {

// A QPointer turns null by itself when the window is deleted, so it can be tested before use.
QPointer<TForm121> Form121;

namespace {

FontPickHook& FontHook() {
  static FontPickHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// An installed hook replaces the dialog completely and its answer is taken as it is; nullopt means
// the choice was cancelled.
std::optional<QFont> PickFont(QWidget* parent, const QFont& start) {
  if (FontHook()) return FontHook()(start);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, start, parent, "Font");
  if (!ok) return std::nullopt;
  return font;
}

// Used for the form's help context and for the Help commands, so both lead to the same page.
constexpr int kGlobalSettingsHelp = 1950;

}  // namespace

// Hands back the previous hook so that a caller can reinstall it afterwards. The stored function
// is moved from and then assigned at once, so its unspecified state in between is never called.
FontPickHook SetFontPickHook(FontPickHook hook) {
  FontPickHook old = std::move(FontHook());
  FontHook() = std::move(hook);
  return old;
}

// Builds and connects the controls only; apart from the pen samples they stay empty until
// FormCreate fills them.
TForm121::TForm121(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Global settings 2D graph");
  SetFormHelpContext(this, kGlobalSettingsHelp);
  auto* root = new QVBoxLayout(this);
  // Ties the window to the size the layout asks for, so the user cannot resize it.
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("bsSkinMainMenuBar1");
  QAction* cancel = menu->addAction("&Cancel");
  cancel->setObjectName("Beenden1");
  connect(cancel, &QAction::triggered, this, [this] { Btn_AbbruchClick(); });
  QMenu* print = menu->addMenu("&Print");
  QAction* copy = print->addAction("Copy to clipboard");
  copy->setObjectName("InZwischenablagekopieren1");
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* window = print->addAction("Print window");
  window->setObjectName("Fensterausdrucken1");
  connect(window, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  QAction* help = menu->addAction("&Help");
  help->setObjectName("Hilfe1");
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });
  root->setMenuBar(menu);

  GroupBox2 = new QGroupBox("Global settings 2D graph", this);
  GroupBox2->setObjectName("GroupBox2");
  auto* grid = new QGridLayout(GroupBox2);
  // The buttons are created as children of GroupBox2, so the lambda can be used only after the
  // group box exists.
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), GroupBox2);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  grid->addWidget(new QLabel("Colours:", GroupBox2), 0, 0);
  SpeedButton2 = button("SpeedButton2", "&Grid");
  PanSchraff = new ColourPanel("PanSchraff", GroupBox2);
  bsSkinSpeedButton1 = button("bsSkinSpeedButton1", "&Background");
  PanHintFarbe = new ColourPanel("PanHintFarbe", GroupBox2);
  grid->addWidget(SpeedButton2, 0, 1);
  grid->addWidget(PanSchraff, 0, 2);
  grid->addWidget(bsSkinSpeedButton1, 0, 3);
  grid->addWidget(PanHintFarbe, 0, 4);
  grid->addWidget(new QLabel("Font", GroupBox2), 1, 0);
  bsSkinSpeedButton2 = button("bsSkinSpeedButton2", "&Text");
  grid->addWidget(bsSkinSpeedButton2, 1, 1);
  grid->addWidget(new QLabel("Pen grid:", GroupBox2), 2, 0);
  bsSkinSpeedButton3 = button("bsSkinSpeedButton3", "&Pen style");
  grid->addWidget(bsSkinSpeedButton3, 2, 1);
  auto* samples = new QHBoxLayout;
  // All four samples are created here in the item order of kPenStyleOfItem; ShowPenStyleSample
  // relies on that order when it leaves just one visible.
  for (int i = 0; i < 4; ++i) {
    auto* sample = new QLabel(GroupBox2);
    sample->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    sample->setPixmap(PenStyleSample(kPenStyleOfItem[std::size_t(i)]));
    penSamples_[std::size_t(i)] = sample;
    samples->addWidget(sample);
  }
  grid->addLayout(samples, 2, 2, 1, 3);
  grid->addWidget(new QLabel("Text:", GroupBox2), 3, 0);
  Chb_Text = new QCheckBox("Bold", GroupBox2);
  Chb_Text->setObjectName("Chb_Text");
  grid->addWidget(Chb_Text, 3, 1);
  auto* axes = new QGroupBox("Axes texts", GroupBox2);
  auto* axesGrid = new QGridLayout(axes);
  Ed_X = new QLineEdit(axes);
  Ed_X->setObjectName("Ed_X");
  Ed_Y = new QLineEdit(axes);
  Ed_Y->setObjectName("Ed_Y");
  axesGrid->addWidget(new QLabel("Horizontal axis:", axes), 0, 0);
  axesGrid->addWidget(Ed_X, 0, 1);
  axesGrid->addWidget(new QLabel("Vertical axis:", axes), 1, 0);
  axesGrid->addWidget(Ed_Y, 1, 1);
  grid->addWidget(axes, 4, 0, 1, 5);
  root->addWidget(GroupBox2);

  auto* bottom = new QHBoxLayout;
  Image5 = new QToolButton(this);
  Image5->setObjectName("Image5");
  Image5->setText("?");
  bottom->addWidget(Image5);
  bottom->addStretch(1);
  Btn_Urzustand = new QPushButton("Original &state", this);
  Btn_Urzustand->setObjectName("Btn_Urzustand");
  BtnOK = new QPushButton("&Ok", this);
  BtnOK->setObjectName("BtnOK");
  Btn_Abbruch = new QPushButton("&Cancel", this);
  Btn_Abbruch->setObjectName("Btn_Abbruch");
  bottom->addWidget(Btn_Urzustand);
  bottom->addWidget(BtnOK);
  bottom->addWidget(Btn_Abbruch);
  root->addLayout(bottom);

  connect(Image5, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { Button3Click(); });
  // The panel offers a callback member instead of a signal. A click on the colour field thus does
  // the same as the button beside it.
  PanSchraff->clicked = [this] { Button3Click(); };
  connect(bsSkinSpeedButton1, &QPushButton::clicked, this, [this] { Button4Click(); });
  PanHintFarbe->clicked = [this] { Button4Click(); };
  connect(bsSkinSpeedButton2, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bsSkinSpeedButton3, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  connect(Btn_Urzustand, &QPushButton::clicked, this, [this] { Btn_UrzustandClick(); });
}

void TForm121::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox2"});
  // The values are matched by position, so their order must follow the members of kept_. The axis
  // colour is kept as well, although no button handler here assigns it. The copy has to be taken
  // before the first change, since Restore knows no other source.
  kept_ = {GraphFontSize,  GraphFontName, GraphGridPenStyle, GraphGridPenColor,
           GraphFontColor, GraphAxisColor, GraphBackColor,   GraphTextBold};
  PanSchraff->SetColour(GraphGridPenColor);
  PanHintFarbe->SetColour(GraphBackColor);
  Chb_Text->setChecked(GraphTextBold);
  ShowPenStyleSample();
  QString text;
  IniReadStr(GlobalIni, "Graph", "XText", text);
  Ed_X->setText(text);
  // Emptied between the two reads so that the horizontal text cannot carry over into the vertical
  // field.
  text.clear();
  IniReadStr(GlobalIni, "Graph", "YText", text);
  Ed_Y->setText(text);
}

void TForm121::ShowPenStyleSample() {
  const int item = PenStyleItem(GraphGridPenStyle);
  if (item < 0) return;  // another value leaves the sample as it is
  // Item 2, for example, shows Image3 and hides the other three.
  for (int i = 0; i < 4; ++i) penSamples_[std::size_t(i)]->setVisible(i == item);
}

// Cancelling the colour choice changes nothing. A chosen colour takes effect in the shared setting
// at once and is undone only by Restore. lastColour_ is shared with the background button, so
// either choice starts from the colour picked last.
void TForm121::Button3Click() {
  const std::optional<QColor> colour = PickColour(this, lastColour_, "Colours");
  if (!colour) return;
  lastColour_ = *colour;
  GraphGridPenColor = FromQColor(*colour);
  PanSchraff->SetColour(GraphGridPenColor);
}

void TForm121::Button4Click() {
  const std::optional<QColor> colour = PickColour(this, lastColour_, "Colours");
  if (!colour) return;
  lastColour_ = *colour;
  GraphBackColor = FromQColor(*colour);
  PanHintFarbe->SetColour(GraphBackColor);
}

void TForm121::Button1Click() {
  QFont start(GraphFontName);
  // Qt accepts only point sizes above zero, so a stored 0 starts the dialog at 1.
  start.setPointSize(std::max<int>(1, GraphFontSize));
  const std::optional<QFont> font = PickFont(this, start);
  // Cancelling here also skips the colour question. Cancelling the colour afterwards keeps the new
  // family and size with the old colour.
  if (!font) return;
  GraphFontName = font->family();
  // pointSize() is -1 for a font measured in pixels, and 8 is taken instead. The clamp comes
  // before the narrowing: 300 becomes 255, where a bare cast would wrap to 44.
  GraphFontSize = std::uint8_t(std::clamp(font->pointSize() > 0 ? font->pointSize() : 8, 1, 255));
  // Qt's font dialog has no colour: the font's colour is chosen after it.
  if (const std::optional<QColor> colour = PickColour(this, ToQColor(GraphFontColor), "Font"))
    GraphFontColor = FromQColor(*colour);
}

// Form8 works on the shared pen style, so the sample is chosen anew from GraphGridPenStyle once
// ShowForm returns.
void TForm121::Button5Click() {
  CreateFormOnce(Form8);
  ShowForm(Form8, 1);
  ShowPenStyleSample();
}

void TForm121::BtnOKClick() {
  // Axis texts and the bold flag leave their controls only through this call, which is why
  // cancelling needs no undo for the texts. If writing fails the message names the file, with the
  // default path when no ini object exists.
  if (!WriteGlobalGraphSettings(Ed_X->text(), Ed_Y->text(), Chb_Text->isChecked()))
    ShowSettingsNotSaved({GlobalIni ? GlobalIni->FileName() : DataPath(QStringLiteral("IniFiles/Global.ini"))});
  // Must be set before close(), which runs closeEvent directly and would otherwise restore the old
  // values. It is set after a failed write too, so the chosen settings stay in effect in memory.
  done_ = true;
  close();
}

// Puts back the values in memory and writes no file.
void TForm121::Restore() {
  GraphFontSize = kept_.fontSize;
  GraphFontName = kept_.fontName;
  GraphGridPenStyle = kept_.gridPenStyle;
  GraphGridPenColor = kept_.gridPenColour;
  GraphFontColor = kept_.fontColour;
  GraphAxisColor = kept_.axisColour;
  GraphBackColor = kept_.backColour;
  GraphTextBold = kept_.textBold;
}

// Needs no undo of its own: closeEvent restores the settings, just as it does for the title bar's
// close button.
void TForm121::Btn_AbbruchClick() { close(); }

void TForm121::Btn_UrzustandClick() {
  if (AskCatalogMessage(155, {QString()}, MsgWarning, MbYes | MbNo) == MrYes) {
    ShowSettingsNotSaved(ResetGraphSettings());
    // Keeps closeEvent from laying the old copy over the reset values. With the answer No the flag
    // stays unset, so the window closes as if cancelled.
    done_ = true;
  }
  close();
}

void TForm121::Hilfe1Click() { OpenHelpContext(kGlobalSettingsHelp, this); }

// A plain QWidget, unlike QDialog, does not close on Escape by itself. Other keys go on to the
// base class.
void TForm121::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm121::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetStatusPanelText(" Options 2D-Graph");
}

void TForm121::closeEvent(QCloseEvent* event) {
  // Every way out but OK and the reset leaves the settings as they were at opening.
  if (!done_) Restore();
  // A further close event finds the flag set and cannot overwrite settings changed since with the
  // old copy.
  done_ = true;
  QWidget::closeEvent(event);
}

}  // namespace kv
