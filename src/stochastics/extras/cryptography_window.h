// The window "Cryptography": a text encrypted and decrypted line by line with the Caesar code on
// letters, a Caesar shift on the character codes or the Vigenère code; texts loaded and saved.
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCryptographyHelp = 8200;
inline constexpr quint8 kCryptographyPrintMode = 106;

class TForm230 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm230(QWidget* parent = nullptr);
  ~TForm230() override;

  void Rb_1Click();
  void Btn_BerechnenClick();
  void BitBtn1Click();
  void Beispiel11Click();
  void Beispiel21Click();
  void Beispiel31Click();
  // `encrypted`: "Load encrypted text" / "Save encrypted text".
  void ffnen2Click(bool encrypted);
  void Speichern1Click(bool encrypted);

  // The lines of a memo; an empty memo has none.
  static QStringList MemoLines(const QPlainTextEdit* memo);
  // The key as the report shows it: "Letter: D" or "Word: QUARK".
  QString KeyLine() const;
  QString MethodLine() const;

  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QLabel* Label2 = nullptr;
  MaskEdit* Ed_CODE = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The plain and the encrypted text.
  QStringList TextValues() const;
  // Before an example, Load or Close replaces typed texts: message 144 ("Yes" opens the save dialog).
  // False keeps them (the save cancelled or failed).
  bool MayReplaceTexts();
  // The key field holds a key the user typed (not one an example put there).
  bool KeyTyped() const;
  // The save dialog for the plain or the encrypted text; true when the file was written.
  bool SaveText(bool encrypted);
  QStringList keptTexts_;  // what an example, a file or the last save put there
  QString keptKey_;        // the key an example put there
  void Transform(bool encrypt);
  void RunExample(QRadioButton* method, const QString& key, const QString& text);
};

extern QPointer<TForm230> Form230;

// Print mode 106: method and key, then the plain and the encrypted text.
void RegisterCryptographyReport();

}  // namespace kv
