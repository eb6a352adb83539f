// What the 3D engine asks of the topic windows: whether a window is open, whether its box is checked,
// what its field or label reads, which item of a list or radio group is chosen and which page of a
// page control shows. The viewer backs it with the topic window lookup; until it sets one, no window
// is open.
#pragma once

#include <QString>

namespace kv {

class TopicQuery {
 public:
  virtual ~TopicQuery() = default;
  // Windows and controls by their form and control names (Form318, "Chb_Text").
  virtual bool Open(const QString& Form) const = 0;
  virtual bool Checked(const QString& Form, const QString& Control) const = 0;
  virtual QString Text(const QString& Form, const QString& Control) const = 0;
  virtual int ItemIndex(const QString& Form, const QString& Control) const = 0;
  virtual int Page(const QString& Form, const QString& Control) const = 0;
  // Whether the control is set to show (its own flag, whatever its window does); false when missing.
  virtual bool Visible(const QString& Form, const QString& Control) const {
    (void)Form;
    (void)Control;
    return false;
  }
};

// The query in use (one that finds no window when none is set).
const TopicQuery& Topics();
// Sets the query the engine asks; nullptr goes back to no window. The caller keeps it alive.
void SetTopicQuery(const TopicQuery* Query);

// Shorthands of the renderers.
inline bool TopicOpen(const QString& Form) { return Topics().Open(Form); }
inline bool SceneTopicChecked(const QString& Form, const QString& Control) {
  return Topics().Open(Form) && Topics().Checked(Form, Control);
}

}  // namespace kv
