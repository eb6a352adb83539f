// The window "Options" of the construction aids.
#include "objects2d/object_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/canvas_helpers.h"
#include "core/display_settings.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_settings.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/object_state.h"

namespace kv {

// Becomes null by itself when the window is destroyed, so holders can test it before use.
QPointer<TForm175> Form175;

namespace unit175_detail {

// FormCreate compares ActiveSection with these two values. In any other section the controls for
// line styles, line colours and reference point visibility are hidden, leaving the fill colour,
// the save box and the buttons.
constexpr int kConstructionSection = 42;
constexpr int kConstructionWithAuxSection = 43;

// Returns an empty combo owned by parent and hands its delegate back through the out parameter.
// The caller has to keep that pointer, because RepaintCombos changes the pen colour of the rows
// through it.
QComboBox* MakeStyleCombo(const char* name, QWidget* parent, StyleItemDelegate** delegate) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFixedWidth(145);
  *delegate = InstallStyleItemDelegate(box, StyleItemKind::Pen);
  return box;
}

}  // namespace unit175_detail

using namespace unit175_detail;

// Builds the widgets and their connections only. No option is read here: the combos stay empty and
// the colour panels unset until FormCreate runs, so FormCreate has to follow before the window is
// of use.
TForm175::TForm175(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjectOptionsDialog.ObjectName());
  setWindowTitle(QStringLiteral("Options"));
  // With the customize hint, only the title hint is granted, so the title bar has no close button.
  // The ways out are the menu, the three buttons at the bottom and Escape.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  bsSkinMainMenuBar1 = BuildManagementMenu(this, [this] { Beenden1Click(); }, [] { return kObjectOptionsHelp; }).bar;
  root->setMenuBar(bsSkinMainMenuBar1);

  Groupbox2 = new QGroupBox(QStringLiteral("Options"), this);
  // FormCreate passes this name and that of Groupbox3 to AdjustFormLayout as text, so renaming a
  // box means changing it there too.
  Groupbox2->setObjectName(QStringLiteral("Groupbox2"));
  auto* grid = new QGridLayout(Groupbox2);
  const auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), Groupbox2);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  const auto button = [](const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  Lbl_Hilfslinie = label("Lbl_Hilfslinie", "Auxiliary lines");
  Combo1 = MakeStyleCombo("Combo1", Groupbox2, &auxItems_);
  BitBtn1 = button("BitBtn1", "&Colour", Groupbox2);
  Pan_Col = new ColourPanel(QStringLiteral("Pan_Col"), Groupbox2);
  Pan_Col->setFixedSize(15, 15);
  Lbl_Spiegel = label("Lbl_Spiegel", "Reflection line");
  Combo2 = MakeStyleCombo("Combo2", Groupbox2, &mirrorItems_);
  BitBtn2 = button("BitBtn2", "Co&lour", Groupbox2);
  Pan_Col_Spiegel = new ColourPanel(QStringLiteral("Pan_Col_Spiegel"), Groupbox2);
  Pan_Col_Spiegel->setFixedSize(15, 15);
  Chb_Refpkt = new QCheckBox(QStringLiteral("Show reference points"), Groupbox2);
  Chb_Refpkt->setObjectName(QStringLiteral("Chb_Refpkt"));
  Lbl_Fuell = label("Lbl_Fuell", "Brush color auxiliary points");
  BitBtn3 = button("BitBtn3", "Colo&ur", Groupbox2);
  Pan_Hilfspkt = new ColourPanel(QStringLiteral("Pan_Hilfspkt"), Groupbox2);
  Pan_Hilfspkt->setFixedSize(15, 15);
  grid->addWidget(Lbl_Hilfslinie, 0, 0);
  grid->addWidget(Combo1, 0, 1);
  grid->addWidget(BitBtn1, 0, 2);
  grid->addWidget(Pan_Col, 0, 3);
  grid->addWidget(Lbl_Spiegel, 1, 0);
  grid->addWidget(Combo2, 1, 1);
  grid->addWidget(BitBtn2, 1, 2);
  grid->addWidget(Pan_Col_Spiegel, 1, 3);
  grid->addWidget(Chb_Refpkt, 2, 0, 1, 4);
  grid->addWidget(Lbl_Fuell, 3, 0, 1, 2);
  grid->addWidget(BitBtn3, 3, 2);
  grid->addWidget(Pan_Hilfspkt, 3, 3);
  root->addWidget(Groupbox2);

  Groupbox3 = new QGroupBox(QStringLiteral("Save"), this);
  Groupbox3->setObjectName(QStringLiteral("Groupbox3"));
  auto* save = new QHBoxLayout(Groupbox3);
  Chb_Speichern = new QCheckBox(QStringLiteral("Save options"), Groupbox3);
  Chb_Speichern->setObjectName(QStringLiteral("Chb_Speichern"));
  save->addWidget(Chb_Speichern);
  root->addWidget(Groupbox3);

  auto* bottom = new QHBoxLayout;
  Btn_Ok = button("Btn_Ok", "&OK", this);
  Btn_Abbruch = button("Btn_Abbruch", "C&ancel", this);
  Btn_Urzustand = button("Btn_Urzustand", "&Origin state", this);
  bottom->addWidget(Btn_Ok);
  bottom->addWidget(Btn_Abbruch);
  bottom->addWidget(Btn_Urzustand);
  root->addLayout(bottom);

  // currentIndexChanged also fires when code changes the index, not just on a user's choice. Code
  // that fills or presets the combos must therefore block their signals, or the handlers overwrite
  // working_.
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1Exit(); });
  connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2Exit(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  // The colour panels offer a callback member instead of a Qt signal. A click on the swatch takes
  // the same path as the button beside it.
  Pan_Col->clicked = [this] { BitBtn1Click(); };
  Pan_Col_Spiegel->clicked = [this] { BitBtn2Click(); };
  Pan_Hilfspkt->clicked = [this] { BitBtn3Click(); };
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  connect(Btn_Urzustand, &QPushButton::clicked, this, [this] { Btn_UrzustandClick(); });
  resize(394, 332);
}

// Loads the present options into the controls. The order matters: working_ is taken first, then
// the combos get their rows, then the rows are selected from working_, and the delegates get their
// colours last.
void TForm175::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox2", "Groupbox3"});
  if (ActiveSection != kConstructionSection && ActiveSection != kConstructionWithAuxSection) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, BitBtn1, BitBtn2, Pan_Col, Pan_Col_Spiegel,
                                                      Lbl_Hilfslinie, Lbl_Spiegel, Chb_Refpkt})
      w->hide();
  }
  // A private copy: every edit changes only this one, and the painters see nothing of it before
  // Btn_OkClick applies it. That is why Cancel has nothing to undo.
  working_ = CurrentObjectOptions();
  for (QComboBox* box : {Combo1, Combo2}) {
    // Adding the first row to an empty combo selects row 0 and would call Combo1Exit. A stored
    // style 3 (dash-dot) would then become 0 (solid) in working_ before it is read below.
    const QSignalBlocker quiet(box);
    box->clear();
    // The rows carry no text; the position alone is the meaning, so there must be exactly as many
    // rows as LineStyleItem has items, 0 to 4.
    for (int i = 0; i < 5; ++i) box->addItem(QStringLiteral(" "));
  }
  {
    const QSignalBlocker quiet1(Combo1), quiet2(Combo2);
    // Combo order and pen style order differ in two places: pen style 3 (dash-dot) with width 1 is
    // item 2, and pen style 2 (dot) is item 3. A style outside 0 to 3 gives -1, which leaves the
    // combo without a selection.
    Combo1->setCurrentIndex(LineStyleItem(working_.auxStyle, working_.auxWidth));
    Combo2->setCurrentIndex(LineStyleItem(working_.mirrorStyle, working_.mirrorWidth));
  }
  Pan_Col->SetColour(working_.auxColour);
  Pan_Col_Spiegel->SetColour(working_.mirrorColour);
  Pan_Hilfspkt->SetColour(working_.refPointColour);
  Chb_Refpkt->setChecked(working_.referencePoints);
  RepaintCombos();
}

// Needed after each change of a line colour, since the rows are drawn in the colour the delegate
// holds. update() only schedules the painting, so both combos are drawn with the new colours
// already set.
void TForm175::RepaintCombos() {
  auxItems_->SetPenColour(ToQColor(working_.auxColour));
  mirrorItems_->SetPenColour(ToQColor(working_.mirrorColour));
  Combo1->update();
  Combo2->update();
}

// Runs at every change of the index, not when the combo loses the focus. Choosing item 2, for
// instance, stores pen style 3 and width 1 in working_.
void TForm175::Combo1Exit() { LineStyleOfItem(Combo1->currentIndex(), working_.auxStyle, working_.auxWidth); }
void TForm175::Combo2Exit() { LineStyleOfItem(Combo2->currentIndex(), working_.mirrorStyle, working_.mirrorWidth); }

// Lets the user pick a colour for one field of working_, which the caller passes by reference, and
// shows it on the panel. Returns false when the choice was cancelled; field, panel and remembered
// colour then stay as they were.
bool TForm175::PickInto(TColor& colour, ColourPanel* panel) {
  const std::optional<QColor> chosen = PickColour(this, dialogColour_, QStringLiteral("Colour"));
  if (!chosen) return false;
  // One remembered colour serves all three buttons. After red is picked for the auxiliary lines,
  // the next call for the reflection line hands red to PickColour, not the present colour of that
  // line.
  dialogColour_ = *chosen;
  colour = FromQColor(*chosen);
  panel->SetColour(colour);
  return true;
}

void TForm175::BitBtn1Click() {
  if (PickInto(working_.auxColour, Pan_Col)) RepaintCombos();
}
void TForm175::BitBtn2Click() {
  if (PickInto(working_.mirrorColour, Pan_Col_Spiegel)) RepaintCombos();
}
// The result is ignored because the fill colour appears in neither combo, so there is nothing to
// repaint.
void TForm175::BitBtn3Click() { PickInto(working_.refPointColour, Pan_Hilfspkt); }

// The message needs a file name even when no settings object exists, so the usual path of the file
// stands in for a null GlobalIni.
void TForm175::ShowGlobalIniNotSaved() {
  ShowSettingsNotSaved({GlobalIni ? GlobalIni->FileName() : DataPath(QStringLiteral("IniFiles/Global.ini"))});
}

// The check box for the reference points has no handler, so its state enters working_ only here
// and must do so before the write. Without "Save options" the short circuit skips the file. A
// failed write is reported, but the options still take effect for this session and the window
// closes.
void TForm175::Btn_OkClick() {
  working_.referencePoints = Chb_Refpkt->isChecked();
  if (Chb_Speichern->isChecked() && !WriteObjectOptions(GlobalIni, working_)) ShowGlobalIniNotSaved();
  ApplyObjectOptions(working_);
  close();
}

// Drops working_ unapplied and leaves a mark in DialogCancelled, which closing through the menu
// does not set.
void TForm175::Btn_AbbruchClick() {
  DialogCancelled = 1;
  close();
}

// Writes the defaults to the file whether or not "Save options" is ticked, and ignores all edits
// made in the window.
void TForm175::Btn_UrzustandClick() {
  if (!WriteDefaultObjectOptions(GlobalIni)) ShowGlobalIniNotSaved();
  ObjectOptions defaults;
  // If the points are hidden now, the file says shown while the running session keeps them hidden;
  // colours and styles change at once.
  defaults.referencePoints = ReferencePointsVisible;  // the stored flag takes effect at the next start
  ApplyObjectOptions(defaults);
  close();
}

void TForm175::Beenden1Click() { close(); }

// A plain QWidget, unlike QDialog, does not cancel on Escape by itself, so the key is routed to
// the Cancel handler and not passed on.
void TForm175::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
