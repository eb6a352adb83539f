// The cryptography, material constants and term windows driven as the user does: typing, pressing
// buttons and menu items, reading what they show and print.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QFile>
#include <QTest>
#include <optional>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/extras/annual_interest_results_view.h"
#include "stochastics/extras/annual_interest_window.h"
#include "stochastics/extras/cryptography_window.h"
#include "stochastics/extras/english_german_terms_window.h"
#include "stochastics/extras/material_constants_window.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/real_message_box.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "support/typed_file_window_checks.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Opens the cryptography, term, material constants and annual interest windows in a program folder
// set up for the test, works them with real clicks and keys, and checks what they show, store and
// print. SetUp fills the global state the windows rely on: settings, message texts and report
// registrations. A test then gets its window through Open, answers message boxes and file dialogs
// through scoped hooks, and reads printouts as ReportDocument values from Preview. The form
// pointers are globals shared by the tests, so TearDown deletes the windows before the settings
// close and the base class ends the folder.
class ReferenceWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    // A global, set for each test so that no test inherits the separator another one left behind.
    DecimalComma = false;
    RegisterCryptographyReport();
    RegisterMaterialConstantsReport();
    RegisterTermsReport();
    RegisterAnnualInterestReport();
    // Installed for the whole test with a callback that does nothing; a test that has to act
    // inside a modal window puts a hook of its own over it.
    modal_.emplace([](QWidget*) {});
  }
  void TearDown() override {
    modal_.reset();
    if (HelpWindow()) delete HelpWindow();
    // The list copies plain pointers before the first delete runs, so a form owned by another one
    // has to stand before its owner or it would be deleted twice. Forms that a test never opened
    // are null, and deleting null does nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{Form230, Form331, Form336, Form226, Form225}) delete w;
    testing_support::DeletePendingWindows();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  template <class T>
  T* Open(QPointer<T>& form) {
    // The QPointer turns null when its window is deleted, so a test that deletes the form and
    // calls Open again gets a new window that reads its files afresh.
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    return form.data();
  }
  // Clicks first to give the field the focus, then types at the cursor. Nothing is cleared, so
  // text already in the field stays and the new text joins it.
  static void TypeInto(QWidget* field, const QString& text) {
    ClickThroughWindow(field);
    QTest::keyClicks(field, text);
  }
  // Types each character as a key that brings its text (QTest's own keys are ASCII only); Return for a
  // new line, Tab for a tab.
  static void TypeText(QWidget* field, const QString& text) {
    // The field is neither clicked nor emptied here, so callers do both first. The loop sends one
    // UTF-16 unit per key, which fits the Greek, Hungarian and symbol characters used below; a
    // character made of two units would arrive as two halves.
    for (QChar c : text) {
      if (c == u'\n') {
        QTest::keyClick(field, Qt::Key_Return);
      } else if (c == u'\t') {
        QTest::keyClick(field, Qt::Key_Tab);
      } else {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  // Runs the report inside the hook and keeps the finished document, one entry for each preview
  // the menu item opens. Callers assert a size of 1 before they touch docs[0], because an item
  // that previews nothing returns an empty vector.
  static std::vector<ReportDocument> Preview(QAction* item) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    item->trigger();
    testing_support::DeletePendingWindows();
    return documents;
  }
  // A label of a repeated band is placed once per printed row under the same item name, so
  // collecting by name over the pages gives the column from top to bottom. Rows keep the leading
  // blank they are printed with.
  static QStringList Printed(const ReportDocument& doc, const char* label) {
    QStringList rows;
    for (const ReportPage& page : doc.pages)
      for (const PlacedText& t : page.texts)
        if (t.itemName == QLatin1String(label)) rows << t.text;
    return rows;
  }
  // Points the help folder at the test data, presses F1 and compares the context of the page that
  // opens. The key goes to the window handle rather than to a widget, so Qt routes it as it does a
  // key from the keyboard. The help window is deleted and the earlier folder put back, which keeps
  // one call from affecting the next.
  static void Help(QWidget* w, int context) {
    const QString old = HelpFolder();
    SetHelpFolder(DataPath(QStringLiteral("Help")));
    QApplication::setActiveWindow(w);
    QTest::keyClick(w->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow()) << context;
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page"))) << context;
    delete HelpWindow();
    SetHelpFolder(old);
  }
  // A row of -1, as Row returns for a text it does not find, fails here because item(-1) is null.
  // The assertion leaves this helper but not the calling test.
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_TRUE(item);
    // visualItemRect is in viewport coordinates, so a row scrolled out of view has a rectangle
    // outside the viewport and the click would miss it.
    list->scrollToItem(item);
    ClickThroughWindow(list->viewport(), list->visualItemRect(item).center());
  }
  // Compares the whole text of an item, so for two-column lists the caller passes both parts with
  // the tab between them. Of several equal items the first one counts; without a match the result
  // is -1.
  static int Row(const QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
  }
  // Reads and decodes the file anew on each call, so it shows what is on disk and not what the
  // window remembers. A section is a heading such as "[11] ..." followed by pairs of lines, the
  // designation and then its value.
  QStringList StoredMaterials() const {
    QStringList lines = DecodeScrambledList(Bytes(QStringLiteral("Lists/Matconst.emm")));
    for (QString& line : lines) line = line.trimmed();
    return lines;
  }
  // Optional because the hook has to start in SetUp and end in TearDown before the windows are
  // deleted, not with the fixture object itself.
  std::optional<testing_support::ScopedModalHook> modal_;
};

TEST_F(ReferenceWindowsTest, CryptographyExamplesEncryptAndDecrypt) {
  TForm230* w = Open(Form230);
  // The key D moves each letter by three places: THIS becomes WKLV, while blanks and the hyphen
  // stay as they are.
  w->Item("Beispiel11")->trigger();
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "D");
  EXPECT_EQ(w->Memo2->toPlainText(), "WKLV WHAW ZDV HQFUBSWHG ZLWK FDHVDU-FRGH");

  w->Item("Beispiel31")->trigger();
  EXPECT_TRUE(w->Rb_3->isChecked());
  EXPECT_EQ(w->Label2->text(), "Word");
  const QString encrypted = w->Memo2->toPlainText();
  // Key QUARK on THIS TEXT: T+Q=J, H+U=B, I+A=I, S+R=J, then T+K=D. The blank uses up no key
  // letter; if it did, the second word would begin with J.
  EXPECT_EQ(encrypted.left(9), "JBIJ DURT");
  // Emptied so that the text compared below can come from decrypting alone and not from the
  // example.
  w->Memo1->clear();
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(w->Memo1->toPlainText(), "THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE");

  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(w->Rb_2->isChecked());
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "K");
  // This method moves character codes, not just letters: K stands for 10, so T (84) becomes ^ (94)
  // and the blank (32) becomes * (42).
  EXPECT_EQ(w->Memo2->toPlainText().left(5), QString("^RS]*"));
}

// The examples, both Loads and Close ask before a typed text goes; "Yes" saves it into a text file.
TEST_F(ReferenceWindowsTest, CryptographyExamplesLoadAndCloseAskBeforeTypedTextGoes) {
  TForm230* w = Open(Form230);
  testing_support::MessageRecorder messages;
  testing_support::ScopedFileDialogHook dialogs;
  // A fatal assertion inside a helper merely returns from that helper; the macro makes the test
  // itself stop as well.
  ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTypedValuesAskedAbout({w, w->Memo1, w->Memo2, "Meet me at noon", "Meet me at noon",
                                                {"Beispiel11", "Beispiel21", "Beispiel31", "ffnen2", "ffnen3"},
                                                "Beenden1", Home("Files")},
                                               messages, dialogs));
}

// A typed key, which no file holds, is asked about before an example replaces it: "No" and a box left without
// an answer keep it and the method; "Yes" lets the example in. The example's own key goes without a question.
TEST_F(ReferenceWindowsTest, CryptographyExampleAsksBeforeATypedKeyGoes) {
  TForm230* w = Open(Form230);
  // The method is chosen before the key is typed, since changing it empties the key field and the
  // letter method would keep no more than the L.
  ClickThroughWindow(w->Rb_3);
  TypeInto(w->Ed_CODE, "lemon");
  testing_support::MessageRecorder messages(MrNo);
  for (const int answer : {int(MrNo), int(MrNone)}) {
    messages.Clear();
    messages.Answer({answer});
    w->Item("Beispiel11")->trigger();
    // Fatal, because the next check reads element 0 and would run past the end of an empty list.
    ASSERT_EQ(messages.Texts().size(), 1) << answer;
    EXPECT_EQ(messages.Texts()[0],
              "The example replaces the values typed in the window.\nDo you want to replace them ?");
    EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "LEMON") << answer;
    EXPECT_TRUE(w->Rb_3->isChecked()) << answer;
    // An empty encrypted text shows that the example did not run at all, not merely that the key
    // survived.
    EXPECT_TRUE(w->Memo2->toPlainText().isEmpty()) << answer;
  }
  messages.Clear();
  messages.Answer({MrYes});
  w->Item("Beispiel11")->trigger();
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "D");
  EXPECT_TRUE(w->Rb_1->isChecked());
  messages.Clear();
  // The D in the field now comes from Beispiel11 and was not typed, so replacing it with QUARK
  // must raise no question.
  w->Item("Beispiel31")->trigger();
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "QUARK");
}

// Close with a typed key and no typed text asks before the key goes: "No" and a box left without an answer
// (Escape, its close button) keep the window and the key; "Yes" closes. An example's own key goes without a
// question.
TEST_F(ReferenceWindowsTest, CryptographyCloseAsksBeforeATypedKeyGoes) {
  using How = testing_support::RealMessageBoxes::How;
  const QString question = "Closing the window drops the values typed in it.\nDo you want to drop them ?";
  TForm230* w = Open(Form230);
  ClickThroughWindow(w->Rb_3);
  TypeInto(w->Ed_CODE, "lemon");
  QMenuBar* menus = nullptr;
  // Goes through Form230 instead of w, because the lambda is used again after the first window has
  // closed and w may then dangle. The menu bar is looked up on each call for the same reason.
  // Beenden1 is clicked at its place in the bar itself.
  const auto clickClose = [&] {
    menus = Form230->findChild<QMenuBar*>();
    ASSERT_NE(menus, nullptr);
    ClickThroughWindow(menus, menus->actionGeometry(Form230->Item("Beenden1")).center());
    QCoreApplication::processEvents();
  };
  {
    // The recorder answers in place of the message boxes, so it gets a scope of its own that ends
    // before the real boxes are tried.
    testing_support::MessageRecorder messages;
    for (const int answer : {int(MrNo), int(MrNone)}) {
      messages.Clear();
      messages.Answer({answer});
      clickClose();
      EXPECT_EQ(messages.Texts(), QStringList{question}) << answer;
      EXPECT_TRUE(w->isVisible()) << answer;
      EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "LEMON") << answer;
    }
  }
  for (const How how : {How::Escape, How::CloseButton, How::Button}) {
    // A new object for each pass, so Texts holds just the question asked in that pass.
    testing_support::RealMessageBoxes boxes;
    boxes.Answer(how, "&No");
    clickClose();
    EXPECT_EQ(boxes.Texts(), QStringList{question}) << int(how);
    EXPECT_EQ(boxes.Unexpected(), 0);
    EXPECT_TRUE(w->isVisible()) << int(how);
    EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "LEMON") << int(how);
  }
  {
    testing_support::RealMessageBoxes boxes;
    boxes.Answer(How::Button, "&Yes");
    const QPointer<TForm230> closing(w);  // a closed window is deleted once the events are processed
    clickClose();
    EXPECT_EQ(boxes.Texts(), QStringList{question});
    EXPECT_TRUE(!closing || !closing->isVisible());
  }
  // Lets a window that closing merely scheduled for deletion go before Open looks at the form
  // pointer again.
  testing_support::DeletePendingWindows();
  TForm230* again = Open(Form230);
  testing_support::MessageRecorder messages(MrYes);  // the window may be the one closed, with its key
  again->Item("Beispiel31")->trigger();
  // Beispiel31 may itself have asked about a leftover typed key; that question is dropped so the
  // check below sees just what Close asks.
  messages.Clear();
  const QPointer<TForm230> closingAgain(again);
  clickClose();
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
  EXPECT_TRUE(!closingAgain || !closingAgain->isVisible());
}

TEST_F(ReferenceWindowsTest, CryptographyKeyFollowsTheMethod) {
  TForm230* w = Open(Form230);
  TypeInto(w->Ed_CODE, "dxy");
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "D");  // one capital letter
  // The one-letter key does not carry over to the word method; changing the method empties the
  // field.
  ClickThroughWindow(w->Rb_3);
  EXPECT_TRUE(w->Ed_CODE->Text().trimmed().isEmpty());
  // 28 letters are typed and 26 stay: the word is capitalised and the last two letters are cut
  // off.
  TypeInto(w->Ed_CODE, "abcdefghijklmnopqrstuvwxyzab");
  EXPECT_EQ(w->Ed_CODE->Text().trimmed(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Typed line by line: every line is encrypted by itself and the key starts again on each.
  TypeInto(w->Memo1, "ab c");
  QTest::keyClick(w->Memo1, Qt::Key_Return);
  QTest::keyClicks(w->Memo1, "aaa");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // With the key ABC..., "ab c" gives A+A=A, B+B=C, the blank, C+C=E. The second line starts at A
  // again, so "aaa" gives ABC; a key running on from the first line would give DEF.
  EXPECT_EQ(w->Memo2->toPlainText(), "AC E\nABC");
  ClickThroughWindow(w->Rb_1);
  EXPECT_EQ(w->Label2->text(), "Letter");
  EXPECT_TRUE(w->Ed_CODE->Text().trimmed().isEmpty());

  testing_support::MessageRecorder messages;
  // The method change has just emptied the key, so encrypting is refused with the wording for a
  // letter; after Rb_3 the decrypting button is refused with the wording for a word.
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ClickThroughWindow(w->Rb_3);
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>({219, 219}));
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "For Encryption a code letter is required !");
  EXPECT_EQ(messages.Texts()[1].trimmed(), "For Decryption a code word is required !");
  EXPECT_TRUE(w->Memo2->toPlainText().isEmpty() || w->Memo1->toPlainText().isEmpty());
}

TEST_F(ReferenceWindowsTest, CryptographySavesAndLoadsTexts) {
  TForm230* w = Open(Form230);
  // The example is used here to set the character method and its key; its text is replaced at once
  // by one with umlauts, a comma, a tilde and a line break.
  w->Item("Beispiel21")->trigger();
  w->Memo1->setPlainText(QString::fromUtf8("Grüße, Welt ~\nzweite Zeile"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  const QString encrypted = w->Memo2->toPlainText();
  const QString file = Home("Files/geheim.txt");
  testing_support::ScopedFileDialogHook dialogs({file});
  w->Item("Speichern2")->trigger();
  ASSERT_EQ(dialogs.Requests().size(), 1);
  EXPECT_EQ(dialogs.Requests()[0].filter, "Files *.txt|*.txt");
  EXPECT_EQ(dialogs.Requests()[0].title, "Save file");

  // The changed text need not be saved first.
  testing_support::MessageRecorder messages(MrNo);
  w->Memo2->setPlainText("something else");
  dialogs.Answer({file});
  w->Item("ffnen3")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>({144}));
  EXPECT_EQ(w->Memo2->toPlainText(), encrypted);
  // Loading into the encrypted memo empties the decrypted one, so what BitBtn1 writes next is
  // derived from the file.
  EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  // The letters a to z come back as capitals, while ü and ß keep their form and the comma, the
  // tilde and the line break survive the round trip.
  EXPECT_EQ(w->Memo1->toPlainText(), QString::fromUtf8("GRüßE, WELT ~\nZWEITE ZEILE"));

  // Saving over the file asks first; No keeps it.
  messages.Clear();
  dialogs.Answer({file});
  // The decrypted text is aimed at the file that holds the encrypted one. Loading that file
  // afterwards must still give the encrypted text, which proves that "No" left it untouched.
  w->Item("Speichern1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>({26}));
  dialogs.Answer({file});
  w->Item("ffnen2")->trigger();
  EXPECT_EQ(w->Memo1->toPlainText(), encrypted);  // the commas stay as written

  // A file that is not there is named and changes neither text.
  messages.Clear();
  dialogs.Answer({Home("Files/missing.txt")});
  w->Item("ffnen2")->trigger();
  EXPECT_EQ(messages.Texts(),
            QStringList{"File " + QDir::toNativeSeparators(Home("Files/missing.txt")) + " is missing or defective !"});
  EXPECT_EQ(w->Memo1->toPlainText(), encrypted);
}

// A typed text with letters outside Windows-1252, commas, separators, blanks at both ends, an empty line
// and a tab, saved and opened again through the window: the same text, in either memo.
TEST_F(ReferenceWindowsTest, CryptographyTypedTextsOpenAgainAsSaved) {
  TForm230* w = Open(Form230);
  const QString text = QString::fromUtf8("  αβγ, ő; €1.000,50 | \"x\"\n\n\tlast line  ");
  testing_support::MessageRecorder messages(MrNo);  // "something else" need not be saved before Load
  for (const bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "decrypted");
    QPlainTextEdit* memo = encrypted ? w->Memo2 : w->Memo1;
    memo->clear();
    memo->setFocus();
    TypeText(memo, text);
    // Checks the typing itself first, so a later difference can be put down to saving or loading.
    ASSERT_EQ(memo->toPlainText(), text);
    const QString file = Home(encrypted ? "Files/encrypted.txt" : "Files/decrypted.txt");
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item(encrypted ? "Speichern2" : "Speichern1")->trigger();
    // Overwrites the memo so that a Load that did nothing could not pass as a success.
    memo->setPlainText("something else");
    dialogs.Answer({file});
    w->Item(encrypted ? "ffnen3" : "ffnen2")->trigger();
    // value(0) yields 0 for an empty list, so a question that was not asked fails the check
    // instead of reading out of range.
    EXPECT_EQ(messages.Indices().value(0), 144);
    messages.Clear();
    EXPECT_EQ(memo->toPlainText(), text);
  }
}

TEST_F(ReferenceWindowsTest, CryptographyPrintsMethodKeyAndBothTexts) {
  TForm230* w = Open(Form230);
  w->Item("Beispiel31")->trigger();
  w->Memo1->setPlainText("one\ntwo\nthree");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  std::vector<ReportDocument> docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel1")->text, "Cryptography");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel31")->text, "Method: Vigen\u00E8re-Code");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel33")->text, "Word: QUARK");
  const QStringList rows = Printed(docs[0], "QRLabel2");
  // Each row is printed with a blank in front, so an empty row shows as " ". The key QUARK starts
  // anew on every line: one gives O+Q=E, N+U=H, E+A=E, and two gives JQO.
  EXPECT_EQ(rows, QStringList({" ", " ", " Decrypted text:", " ", " one", " two", " three", " ", " Encrypted text:",
                               " ", " EHE", " JQO", " JBRVO"}));
  // Changing the method empties the key, so the next printout has "Letter: " with nothing after
  // it.
  ClickThroughWindow(w->Rb_1);
  docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel31")->text, "Method: Caesar-Code (letters)");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel33")->text, "Letter: ");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel33")->rect.left(), docs[0].pages[0].Find("QRLabel31")->rect.left());
  Help(w, kCryptographyHelp);
}

// The list holds one term per row as "first language, tab, second language". Changing the
// direction swaps the two parts and changes the order, but not the number of terms.
TEST_F(ReferenceWindowsTest, TermWindowListsBothDirections) {
  TForm336* w = Open(Form336);
  const int count = w->ListBox1->count();
  EXPECT_GE(count, 300);
  EXPECT_EQ(w->Label2->text(), QString::number(count));
  EXPECT_EQ(w->Label4->text(), "0");
  // The title line of the term file must not show up as if it were a term.
  EXPECT_TRUE(w->ListBox1->findItems(QStringLiteral("Mathematical terms"), Qt::MatchStartsWith).isEmpty());
  EXPECT_GE(Row(w->ListBox1, QStringLiteral("angle\tWinkel")), 0);
  ClickRow(w->ListBox1, 4);
  // Label4 counts from 1, so a click on row 4 shows 5.
  EXPECT_EQ(w->Label4->text(), "5");
  const QStringList english = w->Lines();

  ClickThroughWindow(w->RadioButton1);
  EXPECT_EQ(w->ListBox1->count(), count);
  EXPECT_GE(Row(w->ListBox1, QStringLiteral("Winkel\tangle")), 0);
  EXPECT_EQ(w->Label4->text(), "5");  // kept until a term is clicked
  std::vector<ReportDocument> docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  const ReportPage& page = docs[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Mathematical terms German - English");
  EXPECT_EQ(page.Find("QRLabel6")->text, "German");
  EXPECT_EQ(page.Find("QRLabel7")->text, "English");
  // The headings lie 376 apart, and so do the columns checked next, which puts each heading over
  // its own column.
  EXPECT_EQ(page.Find("QRLabel7")->rect.left() - page.Find("QRLabel6")->rect.left(), 384 - 8);
  EXPECT_EQ(page.Find("QRLabel4")->rect.left() - page.Find("QRLabel2")->rect.left(), 376);
  EXPECT_EQ(Printed(docs[0], "QRLabel2").first(), QStringLiteral(" ") + w->Lines().first().section(u'\t', 0, 0));
  EXPECT_EQ(Printed(docs[0], "QRLabel2").size(), count);

  ClickThroughWindow(w->RadioButton2);
  EXPECT_EQ(w->Lines(), english);
  docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel1")->text, "Mathematical terms English - German");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel6")->text, "English");
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel7")->text, "German");
  Help(w, kTermsHelp);
}

TEST_F(ReferenceWindowsTest, TermWindowNamesAMissingList) {
  // Removed before the window opens, so the list cannot have been read earlier. The window opens
  // in the English direction and needs this file when the direction changes.
  ASSERT_TRUE(QFile::remove(Home("Lists/German.ems")));
  TForm336* w = Open(Form336);
  testing_support::MessageRecorder messages;
  ClickThroughWindow(w->RadioButton1);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0], "File " + QDir::toNativeSeparators(Home("Lists/German.ems")) + " is missing or defective !");
  // The English terms shown before must go too, or they would stand under the German direction.
  EXPECT_EQ(w->ListBox1->count(), 0);
  EXPECT_EQ(w->Label2->text(), "0");
}

// The units read as written in physics: kilojoule per kilogram, watt per metre and kelvin, and a work in
// electronvolts (the listed work functions, 2.14 for caesium to 5.65 for platinum, are in eV).
TEST_F(ReferenceWindowsTest, MaterialConstantsNameTheirUnitsCorrectly) {
  TForm331* w = Open(Form331);
  const struct {
    const char *quantity, *unit;
  } cases[] = {{"Boiling heat", "in [kJ/kg]"},
               {"Heat of fusion", "in [kJ/kg]"},
               {"Heat capacity", "in [kJ/(kg*K)]"},
               {"Heat conductivity", "in [W/(m*K)]"},
               {"Thermal conductivity", "in [W/(m*K)]"},
               {"Work for detachment of electrons", "in [eV]"},
               {"Ionization energy", "in [eV]"},
               {"Dynamic viscosity", "in [10^-6 Pa*s]"}};
  for (const auto& c : cases) {
    const int row = Row(w->Lb_Links, QString::fromLatin1(c.quantity));
    // A quantity that is not in the list is reported by name here, before ClickRow gets a row of
    // -1.
    ASSERT_GE(row, 0) << c.quantity;
    ClickRow(w->Lb_Links, row);
    EXPECT_EQ(w->Lbl_Einheit->text(), QString::fromLatin1(c.unit)) << c.quantity;
  }
}

TEST_F(ReferenceWindowsTest, MaterialConstantsShowAddAndKeepEntries) {
  TForm331* w = Open(Form331);
  EXPECT_EQ(w->Lb_Links->currentRow(), 0);
  EXPECT_GE(w->Lb_Rechts->count(), 8);
  EXPECT_EQ(w->Lbl_Einheit->text(), "in [m/s]");
  const int density = Row(w->Lb_Links, QStringLiteral("Density"));
  ClickRow(w->Lb_Links, density);
  EXPECT_EQ(w->Lbl_Einheit->text(), "in [kg/m^3]");
  EXPECT_GE(Row(w->Lb_Rechts, QStringLiteral("Water\t998.2")), 0);
  const int before = w->Lb_Rechts->count();

  TypeInto(w->Edit1, "Iron");
  TypeInto(w->Ed_Wert, "7874");
  // Return in the value field moves the focus back to the designation for the next entry; it adds
  // nothing to the table.
  QTest::keyClick(w->Ed_Wert, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Edit1);
  EXPECT_EQ(w->Ed_Wert->text(), "7874");  // the key went no further
  QTest::mouseClick(w->Btn_Uebernehmen, Qt::LeftButton);
  EXPECT_EQ(w->Lb_Rechts->count(), before + 1);
  QStringList shown = w->Lines();
  QStringList sorted = shown;
  sorted.sort();
  // The window shows its entries sorted, whatever their order in the file.
  EXPECT_EQ(shown, sorted);
  EXPECT_TRUE(shown.contains("Iron\t7874"));
  const QStringList stored = StoredMaterials();
  // The heading of the next section marks the end of the density entries. A new entry is appended
  // there, so its two lines stand directly before "[11]", at next - 2 and next - 1, although the
  // window sorts it into place.
  const qsizetype next = stored.indexOf(QRegularExpression(QStringLiteral("\\[11\\] .*")));
  ASSERT_GT(next, 2);
  EXPECT_EQ(stored.mid(next - 2, 2), QStringList({"Iron", "7874"}));

  // Reopened, the window reads the entry from the file.
  delete Form331;
  w = Open(Form331);
  ClickRow(w->Lb_Links, density);
  EXPECT_TRUE(w->Lines().contains("Iron\t7874"));
  // The last quantity's entries go to the end of the file.
  ClickRow(w->Lb_Links, 31);
  w->Edit1->setText("Rubidium");
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Wert, "2.16", w->Btn_Uebernehmen);
  EXPECT_EQ(StoredMaterials().mid(StoredMaterials().size() - 2), QStringList({"Rubidium", "2.16"}));
  EXPECT_TRUE(w->Lines().contains("Rubidium\t2.16"));
  Help(w, kMaterialConstantsHelp);
}

// Entries with letters outside Windows-1252, commas, separators, a sign and an exponent, typed and added,
// are in the list again when the window is opened anew, and Delete finds them there.
TEST_F(ReferenceWindowsTest, MaterialConstantsTypedEntriesComeBackAsAdded) {
  // Kept as raw bytes: after both entries have been added and deleted again, the file has to match
  // it exactly.
  const QByteArray original = Bytes(QStringLiteral("Lists/Matconst.emm"));
  TForm331* w = Open(Form331);
  // A value is kept as text and not turned into a number, so the decimal comma, the exponent and
  // "±" must come back as typed even though DecimalComma is false.
  const QString entries[][2] = {{QString::fromUtf8("α-Eisen, rein; ő"), QStringLiteral("-7,874E3")},
                                {QString::fromUtf8("Wasser (4 °C) | \"rein\""), QString::fromUtf8("1.000,0 ± 0,1")}};
  ClickRow(w->Lb_Links, 9);
  for (const auto& entry : entries) {
    ClickThroughWindow(w->Edit1);
    w->Edit1->clear();
    TypeText(w->Edit1, entry[0]);
    ClickThroughWindow(w->Ed_Wert);
    w->Ed_Wert->clear();
    TypeText(w->Ed_Wert, entry[1]);
    ClickThroughWindow(w->Btn_Uebernehmen);
  }
  delete Form331;
  w = Open(Form331);
  ClickRow(w->Lb_Links, 9);
  for (const auto& entry : entries) {
    const int row = Row(w->Lb_Rechts, entry[0] + u'\t' + entry[1]);
    ASSERT_GE(row, 0) << entry[0].toStdString();
    ClickRow(w->Lb_Rechts, row);
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  }
  EXPECT_EQ(Bytes(QStringLiteral("Lists/Matconst.emm")), original);
}

TEST_F(ReferenceWindowsTest, MaterialConstantsRefuseAndDelete) {
  TForm331* w = Open(Form331);
  ClickRow(w->Lb_Links, 15);
  const QByteArray original = Bytes(QStringLiteral("Lists/Matconst.emm"));
  testing_support::MessageRecorder messages;
  w->Edit1->setText("Test");
  QTest::mouseClick(w->Btn_Uebernehmen, Qt::LeftButton);
  // The first attempt had no value and gives message 229. This one has a value, but its name
  // starts with "[", as a section heading does in the file, and gives message 116.
  w->Edit1->setText("[x");
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Wert, "1", w->Btn_Uebernehmen);
  EXPECT_EQ(messages.Indices(), QList<int>({229, 116}));
  // Delete without a chosen entry does nothing.
  w->Lb_Rechts->clearSelection();
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_EQ(Bytes(QStringLiteral("Lists/Matconst.emm")), original);

  // Of two equal entries Delete removes one.
  w->Edit1->setText("Test");
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Wert, "1,5", w->Btn_Uebernehmen);
  // TypeIntoField has already pressed the button once. The fields keep their contents after
  // adding, so this second click stores the same entry again.
  QTest::mouseClick(w->Btn_Uebernehmen, Qt::LeftButton);
  const int count = w->Lb_Rechts->count();
  const int test = Row(w->Lb_Rechts, QStringLiteral("Test\t1,5"));
  ASSERT_GE(test, 0);
  ClickRow(w->Lb_Rechts, test);
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  EXPECT_EQ(w->Lb_Rechts->count(), count - 1);
  EXPECT_EQ(StoredMaterials().count("Test"), 1);
  ClickRow(w->Lb_Rechts, Row(w->Lb_Rechts, QStringLiteral("Test\t1,5")));
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  // With both equal entries gone the file is back to its first bytes, which also shows that the
  // refused entries wrote nothing.
  EXPECT_EQ(Bytes(QStringLiteral("Lists/Matconst.emm")), original);

  // A list that cannot be read is named, and nothing is written over it.
  const QByteArray broken("[1]\0broken", 10);
  Put(QStringLiteral("Lists/Matconst.emm"), broken);
  ClickRow(w->Lb_Links, 2);
  EXPECT_EQ(w->Lb_Rechts->count(), 0);
  messages.Clear();
  w->Edit1->setText("Test");
  testing_support::ActivateWindow(w);
  testing_support::TypeIntoField(w->Ed_Wert, "1", w->Btn_Uebernehmen);
  EXPECT_EQ(messages.Texts(),
            QStringList{"File " + QDir::toNativeSeparators(Home("Lists/Matconst.emm")) + " is missing or defective !"});
  EXPECT_EQ(Bytes(QStringLiteral("Lists/Matconst.emm")), broken);
}

TEST_F(ReferenceWindowsTest, MaterialConstantsAddAfterADesignationWithoutValueIsShownAndDeleted) {
  // Sections 1 and 2 each end with a designation whose value line is missing.
  const QStringList list = {"[1] Acoustic velocity", "Air", "343", "Oil", "[2] Air resistance coefficient", "Ball", "0.45",
                            "Cube"};
  const QString file = QStringLiteral("Lists/Matconst.emm");
  // Written before the window is opened, so the window works on this short list from the start.
  Put(file, EncodeScrambledList(list));
  TForm331* w = Open(Form331);
  const struct {
    int row;
    QStringList shown;
  } cases[] = {{0, {"Air\t343"}}, {1, {"Ball\t0.45"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ClickRow(w->Lb_Links, c.row);
    // Oil and Cube have no value and are therefore not listed, though their lines stay in the
    // file.
    EXPECT_EQ(w->Lines(), c.shown);
    TypeInto(w->Edit1, "Iron");
    TypeInto(w->Ed_Wert, "5120");
    ClickThroughWindow(w->Btn_Uebernehmen);
    // Simply reading the lines after Oil in pairs would show "Oil, Iron" and leave 5120 over; the
    // new entry has to appear as Iron with 5120.
    EXPECT_EQ(w->Lines(), c.shown + QStringList{"Iron\t5120"});
    // TypeInto does not clear, so without this the second pass would type "IronIron".
    w->Edit1->clear();
    w->Ed_Wert->clear();
    const int added = Row(w->Lb_Rechts, QStringLiteral("Iron\t5120"));
    ASSERT_GE(added, 0);
    ClickRow(w->Lb_Rechts, added);
    ClickThroughWindow(w->Btn_Loeschen);
    EXPECT_EQ(w->Lines(), c.shown);
    // Deleting removes exactly the two added lines and leaves the designation without a value
    // where it was.
    EXPECT_EQ(DecodeScrambledList(Bytes(file)), list);
  }
}

TEST_F(ReferenceWindowsTest, MaterialConstantsPrintTheChosenTable) {
  TForm331* w = Open(Form331);
  ClickRow(w->Lb_Links, Row(w->Lb_Links, QStringLiteral("Density")));
  std::vector<ReportDocument> docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(w->Item("Drucken1")->text(), "Print values");
  const ReportPage& page = docs[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Density");
  EXPECT_EQ(page.Find("QRLabel6")->text, "Material");
  EXPECT_EQ(page.Find("QRLabel7")->text, "Value in [kg/m^3]");
  QStringList rows;
  const QStringList materials = Printed(docs[0], "QRLabel2");
  const QStringList values = Printed(docs[0], "QRLabel4");
  // Fatal, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(materials.size(), values.size());
  // mid(1) cuts off the blank printed before each cell, so the rows can be compared with the lines
  // of the window.
  for (qsizetype i = 0; i < materials.size(); ++i) rows << materials[i].mid(1) + u'\t' + values[i].mid(1);
  EXPECT_EQ(rows, w->Lines());
  ClickRow(w->Lb_Links, Row(w->Lb_Links, QStringLiteral("Refractive index")));
  docs = Preview(w->Item("Drucken1"));
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel1")->text, "Refractive index");
  // This quantity has no unit, so the heading ends after "Value " and its blank.
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel7")->text, "Value ");
}

TEST_F(ReferenceWindowsTest, AnnualInterestStatementPrints) {
  TForm225* w = Open(Form225);
  std::vector<ReportDocument> docs;
  QStringList statement;
  // The results view is modal, so the trigger below does not return while it is open. Its lines
  // are read and its report printed inside this callback, and both are copied to locals for the
  // checks after it has closed.
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    // Other modal windows also reach the hook and are left alone.
    if (shown != Form226.data()) return;
    statement = Form226->Lines();
    docs = Preview(Form226->Item("Drucken1"));
  });
  w->Item("Beispiele31")->trigger();
  // Also fails when the results view never appeared, since docs is filled nowhere but in the
  // callback.
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_FALSE(statement.isEmpty());
  EXPECT_EQ(docs[0].pages[0].Find("QRLabel1")->text, "Annual interest calculation");
  QStringList expected;
  for (const QString& line : statement) expected << QStringLiteral(" ") + line;
  EXPECT_EQ(Printed(docs[0], "QRLabel2"), expected);
}

}  // namespace
}  // namespace kv
