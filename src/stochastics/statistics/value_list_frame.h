// The frame of the windows that collect measured values in lists (statistical analysis, regression,
// correlation, series of measurements): the button row from "&Add" to "&Graph" with the close button,
// Enter anywhere in the window, the recent files of the File menu, the file captions and the value lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/statistics/value_files.h"

namespace kv {

// An item of "&Examples I": example `number`, numerically or graphically.
struct ValueExampleItem {
  const char* name;
  const char* caption;
  int number;
  bool graph;
};

class ValueListFrame : public FootRowFrame {
  Q_OBJECT

 public:
  using FootRowFrame::FootRowFrame;

  virtual void Btn_UebernehmenClick() = 0;
  virtual void Btn_LoeschenClick() = 0;
  virtual void Btn_ErsetzenClick() = 0;
  virtual void Btn_Alles_LoeschClick() = 0;
  virtual bool Btn_BerechnenClick() = 0;
  virtual void Btn_GraphClick() = 0;

  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Ersetzen = nullptr;
  QPushButton* Btn_Alles_Loesch = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  // The button row under the window's boxes, each button running its handler.
  void BuildValueButtons(const char* calculateCaption = "&Calculate");
  // The example items of `menu`; an item runs `run` with its number, its kind and itself.
  void AddExampleItems(QMenu* menu, std::span<const ValueExampleItem> items,
                       const std::function<void(int number, bool graph, QObject* item)>& run);
  // A separator, "Copy to clipboard" and the window printout, captioned `printWindow`.
  void AddWindowPrintItems(QMenu* menu, const QString& printWindow);
  // A press of Enter or Return in a control of this window.
  bool EnterPressed(QObject* watched, QEvent* event) const;
};

// The four most recent files as items of a File menu ("&1 name" … "RecentFile1" …), followed by a
// separator and the close item; an item opens its file through `open`.
class RecentFileItems {
 public:
  RecentFileItems(QString section, QString closeCaption)
      : files_(std::move(section)), closeCaption_(std::move(closeCaption)) {}
  void Attach(QWidget* window, QMenu* menu, std::function<void(const QString&)> open);
  void Load();  // from Global.ini, then the items
  void Save() const { files_.Save(); }
  void Add(const QString& fileName);
  QStringList Names() const { return files_.Names(); }

 private:
  void Build();

  RecentFiles files_;
  QString closeCaption_;
  QWidget* window_ = nullptr;
  QMenu* menu_ = nullptr;
  std::function<void(const QString&)> open_;
  QList<QAction*> items_;
};

// The window caption with the file's name: "caption   [ name ]".
QString FileCaption(const QString& caption, const QString& fileName);

// The example values, written with the point, in the locale's separator.
QStringList LocaleTexts(std::span<const char* const> texts);
// What a value field shows after a value was taken over: "0.0" in the locale's separator.
QString ZeroInputText();
// The text of a value-list line: what follows its first blank, trimmed; and its number.
QString ValueLineText(const QString& line);
std::optional<double> ValueLineNumber(const QString& line);
// Puts text into a value field with `mask`, aligned; a text the mask has no room for (a listed
// 12345678901234567 or 1E5) is shown without the mask instead of the field keeping its text before.
void PutValueInput(MaskEdit* field, const QString& mask, const QString& text);
// The pair typed into `xField` and `yField`, blanks removed; false after the invalid-number message naming the
// field when a text is no number, or after the field's rule when its mask made another number of what was typed.
bool ReadValuePair(MaskEdit* xField, MaskEdit* yField, QString& x, QString& y);
// Adds (replace 0) or rewrites (1) the list line of a number text; a text without a separator, as a
// file may hold, is written with six decimals first.
bool PutValueLine(QListWidget* box, std::uint8_t replace, const QString& text);

}  // namespace kv
