// The window "Annual interest calculation": up to 30 dated capital amounts and one rate give the
// interest of every period to 31 December and of the whole year; the rows are kept in "*.zin" files.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/extras/interest_file.h"

namespace kv {

inline constexpr int kAnnualInterestHelp = 7810;

class TForm225 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm225(QWidget* parent = nullptr);
  ~TForm225() override;

  void Btn_BerechnenClick();
  void Btn_LoeschenClick();
  void ffnen1Click();
  // The save dialog for the rows; true when they were written.
  bool Speichern1Click();
  bool LoadInterestFile(const QString& fileName);
  bool SaveInterestFile(const QString& fileName);
  void RunExample(int number);

  // Row fields, row 1 first.
  MaskEdit* DateField(int row) const { return dates_[std::size_t(row - 1)]; }
  MaskEdit* AmountField(int row) const { return amounts_[std::size_t(row - 1)]; }
  // The statement of the last calculation, as the results window shows it.
  const QStringList& Statement() const { return AnnualInterestResults; }

  MaskEdit* Ed_Zins = nullptr;
  QLabel* Lbl_Jahreszins = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  // The lines of the last "*.zin" file read.
  QStringList InterestFileLines;
  QStringList AnnualInterestResults;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Before an example, Open or Close replaces the rows: message 144 when they are no longer what the
  // start, an example, a file or the last save put there. False keeps them (a save cancelled or failed).
  bool MayReplaceRows();
  void FillFromFileLines(const QStringList& lines);
  // The 60 file lines of the rows as they stand.
  QStringList RowLines() const;
  // Whether every row field can be stored; else its message, the field refused, and false.
  bool RowsStorable();

  std::array<MaskEdit*, kInterestRows> dates_{};
  std::array<MaskEdit*, kInterestRows> amounts_{};
  QStringList keptLines_;
};

extern QPointer<TForm225> Form225;

}  // namespace kv
