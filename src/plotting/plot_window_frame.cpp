// The frame of the function plotting windows.
#include "plotting/plot_window_frame.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "graph2d/example_presets.h"
#include "platform/help_viewer.h"

namespace kv {

PlotWindowFrame::PlotWindowFrame(const WindowKey& window, const QString& caption, int helpContext,
                                               QWidget* parent)
    : QWidget(parent), helpContext_(helpContext) {
  setObjectName(window.ObjectName());
  setWindowTitle(caption);
  SetFormHelpContext(this, [this] { return CommandsWait() ? 0 : helpContext_; });
}

PlotWindowFrame::~PlotWindowFrame() = default;

QVBoxLayout* PlotWindowFrame::NewRootAndTopPanel() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::StrongFocus);
  return root;
}

QToolButton* PlotWindowFrame::AddFootRow(QVBoxLayout* root, const QString& helpName, std::function<void()> graph,
                                                const QString& closeCaption, std::function<void()> close,
                                                const std::function<void(QHBoxLayout* row)>& more) {
  auto* buttons = new QHBoxLayout;
  QToolButton* help = AddRowHelpButton(buttons, this, this, helpName, [this] { Hilfe1Click(); });
  if (more) more(buttons);
  Btn_Graph =
      AddRowButton(buttons, this, this, QStringLiteral("Btn_Graph"), QStringLiteral("&Graph"), std::move(graph));
  if (!close) close = [this] { this->close(); };
  Btn_Fertig = AddRowButton(buttons, this, this, QStringLiteral("Btn_Fertig"), closeCaption, std::move(close));
  root->addLayout(buttons);
  return help;
}

FormulaMenus PlotWindowFrame::AddFormulaMenus(QMenuBar* bar, std::function<void(QObject* item)> save,
                                                     bool captions) {
  return kv::AddFormulaMenus(this, items_, bar, [this] { Formelholen1Click(); }, std::move(save),
                             [this] { AlleFormeln1Click(); }, captions);
}

QAction* PlotWindowFrame::AddItem(QMenu* menu, const QString& name, const QString& caption,
                                         std::function<void()> run) {
  if (IsExampleItem(name, caption)) run = typedInputs_.Guarding(std::move(run));
  return items_.Add(menu, name, caption, std::move(run));
}

void PlotWindowFrame::GuardTypedInputs(std::function<bool()> save) {
  typedInputs_.Guard(std::move(save), [this] { return CommandsWait(); });
}

void PlotWindowFrame::Formelholen1Click() {
  if (!CommandsWait() && FormulaPickerAvailable()) OpenFormulaPicker();
}

void PlotWindowFrame::AlleFormeln1Click() {
  if (!CommandsWait()) ShowAllFormulae();
}

void PlotWindowFrame::GraphLayout11Click(QObject* Sender) {
  const auto run = [this, Sender] {
    BeforeLayoutRun();
    RunExamplePreset(Sender);
    RestoreSectionStyles();
  };
  if (LayoutRunsExample(this))
    typedInputs_.RunReplacing(run);
  else
    run();
}

void PlotWindowFrame::Hilfe1Click() {
  if (!CommandsWait()) OpenHelpContext(helpContext_, this);
}

void PlotWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (!CloseOnEscape(this, event)) QWidget::keyPressEvent(event);
}

}  // namespace kv
