// The lookup of the open topic windows by class name, which the graph window and the 3D viewer ask
// (which topic window opened them, and what its boxes and fields show). Each topic module registers
// its window variable.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// The window a topic's variable holds now (null when it is not open).
using FormLookup = std::function<QWidget*()>;

// A topic module registers its window variable under its class name (TForm20); names are matched
// without regard to letter case. An empty lookup unregisters.
void RegisterGraphTopicForm(const QString& windowClass, FormLookup current);
template <class T>
void RegisterGraphTopicForm(const QString& windowClass, QPointer<T>& variable) {
  RegisterGraphTopicForm(windowClass, [&variable]() -> QWidget* { return variable.data(); });
}
// The open window of that class, or null (also when the class is not registered).
QWidget* TopicForm(const QString& windowClass);
inline bool TopicFormExists(const QString& windowClass) { return TopicForm(windowClass) != nullptr; }

// A control of an open topic window by its object name; null when the window or control is missing.
template <class C>
C* TopicControl(const QString& windowClass, const QString& control) {
  QWidget* form = TopicForm(windowClass);
  return form ? form->findChild<C*>(control) : nullptr;
}
// The checked state of a check box or radio button of a topic window (false when missing).
bool TopicChecked(const QString& windowClass, const QString& control);
// The text of a line edit or label of a topic window (empty when missing).
QString TopicText(const QString& windowClass, const QString& control);

}  // namespace kv
