// The window "Results annual interest calculation": the period-by-period statement of the last
// annual interest calculation, with its print preview.
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr quint8 kAnnualInterestPrintMode = 98;

class TForm226 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm226(QWidget* parent = nullptr);
  ~TForm226() override;

  // The statement shown, one line each.
  void ShowStatement(const QStringList& lines);
  QStringList Lines() const;

  QFrame* Pan_Oben = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TForm226> Form226;

// Print mode 98: the statement line by line.
void RegisterAnnualInterestReport();

}  // namespace kv
