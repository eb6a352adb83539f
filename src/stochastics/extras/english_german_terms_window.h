// The window "Terms English - German": the mathematical terms of the shipped glossary with their
// translations, English to German or German to English.
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kTermsHelp = 30066;
inline constexpr quint8 kTermsPrintMode = 114;

class TForm336 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm336(QWidget* parent = nullptr);
  ~TForm336() override;

  void RadioButton1Click();
  void ListBox1Click();
  void LoadTermList();
  QStringList Lines() const;

  QString ListFilePath;
  QRadioButton* RadioButton1 = nullptr;  // German - English
  QRadioButton* RadioButton2 = nullptr;  // English - German
  QListWidget* ListBox1 = nullptr;
  QLabel* Label2 = nullptr;  // count
  QLabel* Label4 = nullptr;  // item number
};

extern QPointer<TForm336> Form336;

// Print mode 114: the term list in the chosen direction.
void RegisterTermsReport();

}  // namespace kv
