// The graph window's settings, scaling, print and help commands, the probability panel's bars, the
// handlers two demonstration panels call, and the table of help contexts by topic.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;

namespace kv {

// Set by the Cancel commands of the scaling dialogs; the window repaints after them only while it is 0.
extern quint8 SettingsCancelled;

// ---- Settings dialogs ------------------------------------------------------------------------------

// A settings dialog's module registers how it is created once and shown modally: TForm122 (linear
// scaling), TForm123 (non-linear scaling), TForm4 (mouse pick range). An empty opener unregisters.
using GraphDialogOpener = std::function<void()>;
void RegisterGraphSettingsDialog(const QString& windowClass, GraphDialogOpener open);
bool GraphSettingsDialogRegistered(const QString& windowClass);

// ---- Help contexts ---------------------------------------------------------------------------------

struct GraphHelpRow {
  int order = 0;  // place in the table; rows of equal order keep the order they were added in
  QString name;   // unique; a row added under a name that exists replaces that row
  std::function<bool()> applies;
  std::function<int()> context;
};
// The rows in the order they are tested: the built-in ones, then those added, sorted by order.
const QList<GraphHelpRow>& GraphHelpRows();
void AddGraphHelpRow(GraphHelpRow row);
// The context of the last row that holds; 0 when none does.
int GraphHelpContext();

// ---- Commands --------------------------------------------------------------------------------------

// "&Options" and the "Local settings" button: the scaling dialog for ScalingType and EqualScaling;
// nothing happens while that dialog is not registered.
void Optionen1Click();
// "Non-linear scaling": switches between equal and independent axis units and resets the view.
void M_AufloesClick();
// "&Mouse - Pick range"; nothing happens while the dialog is not registered.
void M_FangClick();
// "&Help", the help button and F1: the page of the topic's context; nothing when no row holds.
void Hilfe1Click();
void ScrollBar100Change();
void ScrollBar200Change();
// Called by the "Tangent - Secant" panel and by the view commands.
void Scr_PunkteChange(QObject* sender);
// Called by the check box "Show point" of the slope panel.
void Chb_PktClick();

// Registers the handlers above (and the print buttons') by handler name and sets GraphSteps().Help,
// UpdateGraphCaption and ScrPunkteChange.
void InstallGraphCommands();

}  // namespace kv
