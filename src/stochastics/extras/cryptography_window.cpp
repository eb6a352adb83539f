// The window "Cryptography".
#include "stochastics/extras/cryptography_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/messages.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/ciphers.h"
#include "stochastics/files_folder_dialogs.h"

namespace kv {

QPointer<TForm230> Form230;

namespace {

TopicWindowRow CryptographyRow() {
  TopicWindowRow row = NamedTopicWindowRow(kCryptographyWindow, QStringLiteral("Cryptography"));
  row.helpContext = kCryptographyHelp;
  row.printMode = kCryptographyPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Rb_1"),      QStringLiteral("Rb_2"),      QStringLiteral("Rb_3")};
  return row;
}

const QString kCaesarKeyMask = QStringLiteral(">l;1; ");
const QString kVigenereKeyMask = QStringLiteral(">llllllllllllllllllllllllll;1; ");

QPlainTextEdit* NewCipherMemo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

}  // namespace

TForm230::TForm230(QWidget* parent) : FootRowFrame(CryptographyRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  auto* top = new QHBoxLayout;

  auto* method = new QGroupBox(QStringLiteral("Method"), Pan_Oben);
  method->setObjectName(QStringLiteral("Groupbox1"));
  auto* methodLayout = new QVBoxLayout(method);
  Rb_1 = new QRadioButton(QStringLiteral("Caesar-Code (letters)"), method);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_2 = new QRadioButton(QStringLiteral("Caesar-Code (ASCII)"), method);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  Rb_3 = new QRadioButton(QStringLiteral("Vigen\u00E8re-Code"), method);
  Rb_3->setObjectName(QStringLiteral("Rb_3"));
  Rb_1->setChecked(true);
  for (QRadioButton* b : {Rb_1, Rb_2, Rb_3}) {
    methodLayout->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { Rb_1Click(); });
  }
  top->addWidget(method);

  auto* code = new QGroupBox(QStringLiteral("Code"), Pan_Oben);
  code->setObjectName(QStringLiteral("Groupbox2"));
  auto* codeLayout = new QHBoxLayout(code);
  Label2 = new QLabel(QStringLiteral("Letter"), code);
  Label2->setObjectName(QStringLiteral("Label2"));
  Ed_CODE = new MaskEdit(code);
  Ed_CODE->setObjectName(QStringLiteral("Ed_CODE"));
  Ed_CODE->SetEditMask(kCaesarKeyMask);
  Ed_CODE->setMinimumWidth(240);
  Ed_CODE->installEventFilter(this);
  codeLayout->addWidget(Label2);
  codeLayout->addWidget(Ed_CODE, 1);
  top->addWidget(code, 1);
  upper->addLayout(top);

  auto* texts = new QGroupBox(QStringLiteral("Texts"), Pan_Oben);
  texts->setObjectName(QStringLiteral("Groupbox3"));
  auto* grid = new QGridLayout(texts);
  grid->addWidget(new QLabel(QStringLiteral("Text"), texts), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Encrypted text"), texts), 0, 1);
  Memo1 = NewCipherMemo(texts, "Memo1");
  Memo2 = NewCipherMemo(texts, "Memo2");
  grid->addWidget(Memo1, 1, 0);
  grid->addWidget(Memo2, 1, 1);
  upper->addWidget(texts, 1);
  Root()->addWidget(Pan_Oben, 1);

  AddFootRow({{&Btn_Berechnen, "Btn_Berechnen", "&Encrypt", [this] { Btn_BerechnenClick(); }},
              {&BitBtn1, "BitBtn1", "&Decrypt", [this] { BitBtn1Click(); }}});

  AddCloseItem();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen2"), QStringLiteral("Load text"), [this] { ffnen2Click(false); });
  AddItem(file, QStringLiteral("ffnen3"), QStringLiteral("Load encrypted text"), [this] { ffnen2Click(true); });
  file->addSeparator();
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save text"), [this] { Speichern1Click(false); });
  AddItem(file, QStringLiteral("Speichern2"), QStringLiteral("Save encrypted text"),
          [this] { Speichern1Click(true); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiel11"), QStringLiteral("Example &1"), [this] { Beispiel11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3"), [this] { Beispiel31Click(); });
  AddPrintMenu();
  AddHelpItem();
  resize(760, 520);
}

TForm230::~TForm230() = default;

bool TForm230::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Ed_CODE) {
    // Entering the key field empties it; a click selects what it holds.
    if (event->type() == QEvent::FocusIn) {
      // Coming back from a menu, a message or another window is no entering.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          reason != Qt::MenuBarFocusReason)
        Rb_1Click();
    }
    if (event->type() == QEvent::MouseButtonRelease) Ed_CODE->selectAll();
  }
  return FootRowFrame::eventFilter(watched, event);
}

void TForm230::Rb_1Click() {
  Ed_CODE->SetText(QString());
  const bool word = Rb_3->isChecked();
  Label2->setText(word ? QStringLiteral("Word") : QStringLiteral("Letter"));
  Ed_CODE->SetEditMask(word ? kVigenereKeyMask : kCaesarKeyMask);
  Ed_CODE->SetText(QString());
}

QStringList TForm230::MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return {};
  return text.split(u'\n');
}

void TForm230::Transform(bool encrypt) {
  QPlainTextEdit* from = encrypt ? Memo1 : Memo2;
  QPlainTextEdit* to = encrypt ? Memo2 : Memo1;
  const QStringList lines = MemoLines(from);
  to->clear();
  const QString key = Ed_CODE->Text().trimmed();
  if (key.isEmpty()) {
    ShowCatalogMessage(219,
                       {encrypt ? QStringLiteral("Encryption") : QStringLiteral("Decryption"),
                        Rb_3->isChecked() ? QStringLiteral("code word") : QStringLiteral("code letter")},
                       MsgWarning);
    return;
  }
  QStringList out;
  out.reserve(lines.size());
  for (const QString& line : lines) {
    if (Rb_1->isChecked())
      out << (encrypt ? CaesarLettersEncrypt(line, key[0]) : CaesarLettersDecrypt(line, key[0]));
    else if (Rb_2->isChecked())
      out << (encrypt ? CaesarAsciiEncrypt(line, key[0]) : CaesarAsciiDecrypt(line, key[0]));
    else
      out << (encrypt ? VigenereEncrypt(line, key) : VigenereDecrypt(line, key));
  }
  to->setPlainText(out.join(u'\n'));
}

void TForm230::Btn_BerechnenClick() { Transform(true); }
void TForm230::BitBtn1Click() { Transform(false); }

QStringList TForm230::TextValues() const { return {Memo1->toPlainText(), Memo2->toPlainText()}; }

bool TForm230::MayReplaceTexts() {
  const QStringList now = TextValues();
  if (!TypedValuesDiffer(now, keptTexts_)) return true;
  // "Yes" saves the plain text, or the encrypted one when only that is new.
  const bool encrypted = now[0].trimmed().isEmpty() || now[0] == keptTexts_.value(0);
  return AskToSaveTypedValues([this, encrypted] { return SaveText(encrypted); });
}

bool TForm230::KeyTyped() const { return TypedValuesDiffer({Ed_CODE->Text().trimmed()}, {keptKey_}); }

void TForm230::closeEvent(QCloseEvent* event) {
  // Typed texts are saved or given up first; a typed key alone, which no file holds, goes only when the
  // user says so.
  if (!CalculationRunning()) {
    const bool keep = TypedValuesDiffer(TextValues(), keptTexts_) ? !MayReplaceTexts()
                                                                  : KeyTyped() && !AskToDropTypedValues();
    if (keep) {
      event->ignore();
      return;
    }
  }
  FootRowFrame::closeEvent(event);
}

void TForm230::RunExample(QRadioButton* method, const QString& key, const QString& text) {
  // The example replaces both texts and the key: typed texts are saved or given up first; a typed key alone,
  // which no file holds, is only given up when the user says so.
  if (TypedValuesDiffer(TextValues(), keptTexts_)) {
    if (!MayReplaceTexts()) return;
  } else if (KeyTyped() && !AskToReplaceTypedValues()) {
    return;
  }
  method->setChecked(true);
  Rb_1Click();
  Memo1->clear();
  Memo2->clear();
  Ed_CODE->SetText(key);
  Memo1->setPlainText(text);
  Btn_BerechnenClick();
  keptTexts_ = TextValues();
  keptKey_ = Ed_CODE->Text().trimmed();
  Pan_Oben->setFocus();
}

void TForm230::Beispiel11Click() {
  RunExample(Rb_1, QStringLiteral("D"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE"));
}
void TForm230::Beispiel21Click() {
  RunExample(Rb_2, QStringLiteral("K"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE IN ASCII FORM"));
}
void TForm230::Beispiel31Click() {
  RunExample(Rb_3, QStringLiteral("QUARK"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE"));
}

void TForm230::ffnen2Click(bool encrypted) {
  // The file replaces both texts: typed ones are saved or given up first.
  if (!MayReplaceTexts()) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open file"), QStringLiteral("Files *.txt|*.txt"));
  if (name.isEmpty()) return;
  // A text is prose: read as it stands, without turning commas into points.
  QStringList lines;
  if (!ReadTextFile(name, lines)) {
    ShowPlainMessage("File " + QDir::toNativeSeparators(name) + " is missing or defective !");
    return;
  }
  Memo1->clear();
  Memo2->clear();
  (encrypted ? Memo2 : Memo1)->setPlainText(lines.join(u'\n'));
  keptTexts_ = TextValues();
}

void TForm230::Speichern1Click(bool encrypted) { SaveText(encrypted); }

bool TForm230::SaveText(bool encrypted) {
  const QString name =
      SaveToFilesFolder(this, QStringLiteral("Save file"), QStringLiteral("Files *.txt|*.txt"), QStringLiteral("*.txt"));
  if (name.isEmpty()) return false;
  if (!SaveTextLines(name, MemoLines(encrypted ? Memo2 : Memo1))) {
    ShowPlainMessage(QStringLiteral("The file %1 could not be written.").arg(name), MsgError);
    return false;
  }
  keptTexts_ = TextValues();
  return true;
}

QString TForm230::MethodLine() const {
  if (Rb_1->isChecked()) return QStringLiteral("Method: Caesar-Code (letters)");
  if (Rb_2->isChecked()) return QStringLiteral("Method: Caesar-Code (ASCII)");
  return QStringLiteral("Method: Vigen\u00E8re-Code");
}

QString TForm230::KeyLine() const {
  return (Rb_3->isChecked() ? QStringLiteral("Word: ") : QStringLiteral("Letter: ")) + Ed_CODE->Text().trimmed();
}

void RegisterCryptographyReport() {
  RegisterPrintMode(NumberTableMode(
      kCryptographyPrintMode, [] { return 1; },
      [] {
        if (!Form230) return;
        ReportList1 << QString() << QString() << QStringLiteral("Decrypted text:") << QString();
        ReportList1 << TForm230::MemoLines(Form230->Memo1);
        ReportList1 << QString() << QStringLiteral("Encrypted text:") << QString();
        ReportList1 << TForm230::MemoLines(Form230->Memo2);
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Cryptography");
        header.shown = {QStringLiteral("QRLabel6"), QStringLiteral("QRLabel31"), QStringLiteral("QRLabel33"),
                        QStringLiteral("QRLabel2")};
        header.captions = {{QStringLiteral("QRLabel6"), QString()},
                           {QStringLiteral("QRLabel31"), Form230 ? Form230->MethodLine() : QString()},
                           {QStringLiteral("QRLabel33"), Form230 ? Form230->KeyLine() : QString()}};
        header.more = [](TForm21& form) { form.MoveLabel(QStringLiteral("QRLabel33"), 8, 76); };
        return header;
      }));
}

}  // namespace kv
