#include "demos/vectors/vector_panels.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "graph2d/graph_registries.h"

namespace kv {

namespace {

// As RegisterDemonstrationPanel, with the creation step run once the variable holds the panel.
template <class T>
void RegisterVectorPanel(const QString& windowClass, QPointer<T>& variable) {
  RegisterPanelWindow(windowClass, PanelWindow{[&variable] {
                                                 if (variable) return;
                                                 variable = new T();
                                                 variable->setAttribute(Qt::WA_DeleteOnClose);
                                                 variable->forget = [&variable] { variable = nullptr; };
                                                 variable->Adopt();
                                                 variable->CreationStep();
                                                 if (variable) variable->show();
                                               },
                                               [&variable]() -> QWidget* { return variable.data(); }});
  RegisterGraphTopicForm(windowClass, [&variable]() -> QWidget* { return variable.data(); });
}

}  // namespace

void VectorPanel::Paint(QObject* sender) { RunGraphCommand(QStringLiteral("Scr_Faktor_SChange"), sender); }

QLabel* VectorPanel::MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QScrollBar* VectorPanel::MakeBar(QWidget* parent, const char* name, int minimum, int maximum, int position,
                                 std::function<void(QObject*)> changed) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(position);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setMinimumWidth(100);
  if (changed) connect(bar, &QScrollBar::valueChanged, this, [bar, changed] { changed(bar); });
  return bar;
}

QCheckBox* VectorPanel::MakeCheck(QWidget* parent, const char* name, const char* caption, bool checked,
                                  std::function<void(QObject*)> changed) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  if (changed) connect(box, &QCheckBox::clicked, this, [box, changed] { changed(box); });
  return box;
}

QRadioButton* VectorPanel::MakeRadio(QWidget* parent, const char* name, const char* caption, bool checked,
                                     std::function<void(QObject*)> changed) {
  auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setChecked(checked);
  if (changed) connect(radio, &QRadioButton::clicked, this, [radio, changed] { changed(radio); });
  return radio;
}

void InstallVectorTopicPanels() {
  RegisterVectorPanel(kTangentCotangentPanel.ClassName(), Form244);
  RegisterVectorPanel(kLineSlopePanel.ClassName(), Form247);
  RegisterVectorPanel(kLineVectorsPanel.ClassName(), Form248);
  RegisterVectorPanel(kLinearCombinationPanel.ClassName(), Form251);
  RegisterVectorPanel(kMovingPointPanel.ClassName(), Form250);
}

}  // namespace kv
