// The caption of the graph window: an ordered table of rules, one per topic, over the hand-over state
// and the fields of the open topic windows. Every rule whose condition holds sets the caption, so the
// last one wins; when none holds the caption stays as it was.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kv {

struct GraphCaptionRule {
  int order = 0;  // place in the table; rules of equal order keep the order they were added in
  QString name;   // unique; a rule added under a name that exists replaces that rule
  std::function<bool()> applies;
  // The caption; no value leaves the caption as the rules before set it.
  std::function<std::optional<QString>()> caption;
};

// The rules in the order they are tested: the built-in ones, then those added, sorted by order.
const QList<GraphCaptionRule>& GraphCaptionRules();
void AddGraphCaptionRule(GraphCaptionRule rule);

// The caption the rules give, starting from `current`.
QString GraphCaption(const QString& current);
// Sets the graph window's caption by the rules; nothing when the window is not open.
void UpdateGraphCaption();

// ---- Pieces the rules are built from -----------------------------------------------------------------

// Entry `index` of FunctionTerms; the empty text when the list is shorter.
QString CaptionTerm(int index);

// The caption of a demonstration by its number ("Ellipse" for 13); empty for numbers without one.
QString DemonstrationCaption(int demoNumber);

// The polynomial text of coefficient fields from the highest power down; the last field is the
// constant, the one before it takes "*X", the others "*X^n". With `presentWhenTyped` a field counts when
// it holds more than blanks, otherwise when its number is not 0. A counted field (or, without
// `presentWhenTyped`, any field) that is not a number gives no value, and its text in `badField`.
std::optional<QString> PolynomialText(const QStringList& fields, bool presentWhenTyped,
                                      QString* badField = nullptr);

// The text of a field of a topic window: a line edit's text or a label's caption; empty when missing.
QString TopicFieldText(const QString& windowClass, const QString& control);
// Whether the page `sheet` is the active page of its page control in an open topic window.
bool TopicPageActive(const QString& windowClass, const QString& sheet);

}  // namespace kv
