/*
 * Registers the picker commands, each of which flips or sets a shared display flag, updates the
 * matching menu texts or check marks and repaints so the change shows. Fill and shape are also
 * written to GlobalIni, while the two visibility flags are only changed in memory here.
 */
#include "objects2d/mouse/picker_commands.h"

#include <QAction>
#include <QToolButton>

#include "core/ini_access.h"
#include "core/settings.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/mouse/grips.h"

namespace kv {

namespace {

void SetText(const char* item, const QString& text) {
  if (!Form2) return;
  if (QAction* action = Form2->Item(QString::fromLatin1(item))) action->setText(text);
}

void SetChecked(const char* item, bool checked) {
  if (!Form2) return;
  if (QAction* action = Form2->Item(QString::fromLatin1(item))) action->setChecked(checked);
}

void Redraw() { MausOperation(Form2 ? Form2->Pb_PaintBox2 : nullptr); }

// The caption names what the next click will do, not the present state: with pickers shown, a
// click hides them and the text becomes "Show mouse pickers". Repainting is left to the caller.
void TogglePickers() {
  const bool old = ShowMousePickers;
  const QString next = old ? QStringLiteral("Show mouse pickers") : QStringLiteral("Hide mouse pickers");
  SetText("M_Anfasser", next);
  SetText("PopMenu27", next);
  if (Form2) {
    if (QToolButton* button = Form2->Button(QStringLiteral("Btn_Anfasser"))) button->setToolTip(next);
  }
  ShowMousePickers = !old;
}

// Sets an absolute shape instead of toggling, so choosing the current one again changes nothing
// visible. Both flags and both check marks are written together, which keeps exactly one of each
// pair on.
void SetShape(bool circle) {
  PickerRectangle = !circle;
  PickerCircle = circle;
  SetChecked("M_AnfasserRechteck", !circle);
  SetChecked("M_AnfasserKreis", circle);
  IniWriteStr(GlobalIni, "Anfasser", "Art", circle ? QStringLiteral("KR") : QStringLiteral("RE"));
  Redraw();
}

}  // namespace

void InstallPickerCommands() {
  RegisterGraphCommand("Anfasserausblenden1Click", [](QObject*) {
    TogglePickers();
    Redraw();
  });
  RegisterGraphCommand("PopMenu27Click", [](QObject*) {
    TogglePickers();
    Redraw();
    ClearGripSelection();  // the grip the press took for the popup is let go
  });
  RegisterGraphCommand("M_AlleAnfasserClick", [](QObject*) {
    const bool old = AllPickersShown;
    SetText("M_AlleAnfasser",
            old ? QStringLiteral("Show all mouse pickers") : QStringLiteral("Hide all mouse pickers"));
    AllPickersShown = !old;
    Redraw();
  });
  RegisterGraphCommand("M_Anfass_FuellClick", [](QObject*) {
    const bool old = PickersFilled;
    SetText("M_Anfass_Fuell", old ? QStringLiteral("Mouse pickers filled") : QStringLiteral("Mouse pickers blank"));
    PickersFilled = !old;
    // Stores the new state, !old, matching PickersFilled after the click.
    IniWriteBool(GlobalIni, "Anfasser", "Fill", !old);
    Redraw();
  });
  RegisterGraphCommand("M_AnfasserRechteckClick", [](QObject*) { SetShape(false); });
  RegisterGraphCommand("M_AnfasserKreisClick", [](QObject*) { SetShape(true); });
}

}  // namespace kv
