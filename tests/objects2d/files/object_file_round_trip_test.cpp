// Object and block files fed from what the object dialogs accept: saved through the graph window's
// commands, opened through them, and shown again in the dialogs with the same entries; texts the files'
// code page cannot hold are refused where they are typed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <map>

#include "core/program_dir.h"
#include "graph2d/graph_registries.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/files/block_files.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/block_commands.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedObjectFont;

struct Typed {
  const char* field;
  QString text;
};

// Types `text` key by key, letters outside ASCII as the keyboard sends them (a key event with its text).
void TypeKeys(QWidget* w, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    i += length - 1;
    if (key.size() == 1 && key[0].unicode() < 0x80) {
      QTest::keyClick(w, key[0].toLatin1());
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(w, &release);
  }
}

// Clicks the field, types over its text and leaves it ("." typed as the decimal separator in a number
// field).
void TypeField(QWidget* form, const char* name, QString text) {
  auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  if (qobject_cast<MaskEdit*>(edit)) text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  TypeKeys(edit, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

// What a dialog shows: every named field, text box, check box, list and spin box.
using Entries = std::map<QString, QString>;

Entries ShownEntries(ObjectDialog& d) {
  Entries shown;
  for (QLineEdit* edit : d.findChildren<QLineEdit*>())
    if (!edit->objectName().isEmpty()) shown[edit->objectName()] = testing_support::FieldText(&d, qPrintable(edit->objectName()));
  for (QPlainTextEdit* box : d.findChildren<QPlainTextEdit*>()) shown[box->objectName()] = box->toPlainText();
  for (QCheckBox* box : d.findChildren<QCheckBox*>()) shown[box->objectName()] = box->isChecked() ? "1" : "0";
  for (QComboBox* box : d.findChildren<QComboBox*>()) shown[box->objectName()] = QString::number(box->currentIndex());
  for (QSpinBox* box : d.findChildren<QSpinBox*>()) shown[box->objectName()] = QString::number(box->value());
  return shown;
}

class ObjectFileRoundTripTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectDialogs();
    InstallObjectFileCommands();
    InstallBlockCommands();
    oldHook_ = SetGraphFileDialogHook([this](const FileDialogRow& row, const QString&, int*) {
      titles_ << row.title;
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  void TearDown() override {
    SetGraphFileDialogHook(std::move(oldHook_));
    ProgramFolderTest::TearDown();
  }

  // Opens the kind's dialog for a new object, types, runs `more` and presses OK; true when the dialog
  // stayed open.
  bool Create(Kind kind, const QList<Typed>& typed, const std::function<void(ObjectDialog&)>& more = {}) {
    ScopedDialogHand hand([&](ObjectDialog& d) {
      for (const Typed& t : typed) TypeField(&d, t.field, t.text);
      if (more) more(d);
      Press(&d, "Btn_Ok");
    });
    OpenNewObjectDialog(kind);
    return hand.StillOpen();
  }
  // Every object's dialog entries, by key.
  std::map<QString, Entries> AllEntries() {
    std::map<QString, Entries> all;
    for (const QString& key : ObjectList) {
      // Left open, the dialog is closed by its frame as by Cancel.
      ScopedDialogHand hand([&](ObjectDialog& d) { all[key] = ShownEntries(d); });
      EXPECT_TRUE(OpenObjectDialogForEdit(key)) << key.toStdString();
    }
    return all;
  }
  // A construction typed as a user may type it: a text of 100 characters with separators, a text field
  // with blanks and empty lines, the widest values the masks take, negatives (the dialogs refuse an
  // emptied number field).
  void TypeConstruction() {
    MessageRecorder messages;
    const QString text = QString("Speed, mean; v = 1.5 m/s: \"fast\" | ä ö ü ß € é ").leftJustified(99, u'x') + u'z';
    EXPECT_FALSE(Create(Kind::TEE, {{"Ed_A", "-99999.999"}, {"Ed_B", "999999.999"}, {"Ed_Text", text}, {"Ed_Dreh", "-359.5"}}));
    EXPECT_FALSE(Create(Kind::TME, {{"Ed_A", "12.5"}}, [](ObjectDialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>("Memo_Text");
      QTest::keyClicks(memo, "  first, line;  ");
      QTest::keyClick(memo, Qt::Key_Return);
      QTest::keyClick(memo, Qt::Key_Return);
      TypeKeys(memo, "Größe: 3,5 cm");
    }));
    EXPECT_FALSE(Create(Kind::KRV, {{"Ed_A", "-1.25"}, {"Ed_B", "2"}, {"Ed_C", "16"}}));
    EXPECT_FALSE(Create(Kind::GSE, {{"Ed_A", "-99999.999"}, {"Ed_B", "0"}, {"Ed_C", "2"}, {"Ed_D", "999999.999"}}));
    EXPECT_FALSE(Create(Kind::BHO, {{"Ed_A", "5"}, {"Ed_B", "-1"}},
                        [](ObjectDialog& d) { d.findChild<QCheckBox*>("Chb_Fuell")->setChecked(true); }));
    EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
  }

  QStringList answers_;
  QStringList titles_;
  FileDialogHook oldHook_;
};

TEST_F(ObjectFileRoundTripTest, AnObjectFileOpensWithTheEntriesItWasSavedWith) {
  TypeConstruction();
  ASSERT_EQ(ObjectList.size(), 5);
  const QStringList keys = ObjectList;
  const std::map<QString, Entries> before = AllEntries();
  ASSERT_EQ(before.at("TEE-0").at("Ed_Text").size(), 100);
  EXPECT_TRUE(before.at("TME-0").at("Memo_Text").startsWith("  first, line;  \n\nGröße: 3,5 cm\n"));

  const QString file = QDir(ProgramDir).filePath("my construction, 2.obo");
  answers_ = {file};
  MessageRecorder messages;
  RunGraphCommand("M_ObjektdateispeichernunterClick", nullptr);
  ASSERT_TRUE(QFileInfo::exists(file));
  ResetObjectState();
  answers_ = {file};
  RunGraphCommand("M_ObjekteladenClick", nullptr);
  EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
  EXPECT_EQ(ObjectList, keys);
  EXPECT_EQ(AllEntries(), before);
}

TEST_F(ObjectFileRoundTripTest, ABlockFileLoadsWithTheEntriesAndTheNameItWasSavedWith) {
  TypeConstruction();
  const std::map<QString, Entries> before = AllEntries();
  const QString file = QDir(ProgramDir).filePath("Houses, row 2.blk");
  answers_ = {file};
  MessageRecorder messages;
  RunGraphCommand("M_BlockspeichernClick", nullptr);
  ASSERT_TRUE(QFileInfo::exists(file));
  ResetObjectState();
  answers_ = {file};
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
  EXPECT_EQ(AllEntries(), before);
  EXPECT_EQ(BlockNameOf(Objects(Kind::TEE)[0]), "Houses, row 2");
  answers_ = {file};
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(messages.Indices(), QList<int>{202});
  EXPECT_EQ(ObjectList.size(), 5);
}

TEST_F(ObjectFileRoundTripTest, TextsOutsideTheCodePageAreRefusedWhenConfirmed) {
  struct Case {
    Kind kind;
    QString text;
    QString named;
  };
  const Case cases[] = {
      {Kind::TEE, "angle α", "\"α\""}, {Kind::TEE, "Erdős", "\"ő\""}, {Kind::TEE, "smile 😀", "\"😀\""},
      {Kind::TME, "line 1\nErdős", "\"ő\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ResetObjectState();
    MessageRecorder messages;
    const bool stillOpen = Create(c.kind, {}, [&](ObjectDialog& d) {
      if (c.kind == Kind::TEE) {
        TypeField(&d, "Ed_Text", c.text);
      } else {
        auto* memo = d.findChild<QPlainTextEdit*>("Memo_Text");
        for (const QString& line : c.text.split(u'\n')) {
          if (line != c.text.split(u'\n').first()) QTest::keyClick(memo, Qt::Key_Return);
          TypeKeys(memo, line);
        }
      }
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
    EXPECT_TRUE(messages.Texts()[0].contains(c.named)) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(messages.Texts()[0].contains("Windows-1252"));
    EXPECT_TRUE(ObjectList.isEmpty());
  }
  // Letters of the code page pass.
  ResetObjectState();
  ASSERT_FALSE(Create(Kind::TEE, {{"Ed_Text", "Größe € ½"}}));
  EXPECT_EQ(Objects(Kind::TEE)[0].Text(TTextLine::Text), "Größe € ½");
}

TEST_F(ObjectFileRoundTripTest, AFontNameOutsideTheCodePageIsRefusedAndTheFontKept) {
  ObjectFont chosen;
  chosen.name = "Ωmega Sans";
  chosen.size = 12;
  ScopedObjectFont font(chosen);
  MessageRecorder messages;
  ASSERT_FALSE(Create(Kind::TEE, {{"Ed_Text", "x"}}, [](ObjectDialog& d) { Press(&d, "Btn_Col1"); }));
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("\"Ω\""));
  EXPECT_EQ(Objects(Kind::TEE)[0].Text(TTextLine::FontName), "MS Sans Serif");
  EXPECT_EQ(Objects(Kind::TEE)[0].Get(TTextLine::FontSize), 8);
}

TEST_F(ObjectFileRoundTripTest, ABlockNameOutsideTheCodePageIsRefusedAndAnOldSuchBlockLoadsOnce) {
  ASSERT_FALSE(Create(Kind::KRV, {{"Ed_A", "1"}, {"Ed_C", "4"}}));
  const QString greek = QDir(ProgramDir).filePath("αβ.blk");
  const QString latin = QDir(ProgramDir).filePath("ab.blk");
  answers_ = {greek, latin};
  MessageRecorder messages;
  RunGraphCommand("M_BlockspeichernClick", nullptr);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("\"αβ\"")) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].contains("\"α\""));
  EXPECT_EQ(titles_, (QStringList{"Save block", "Save block"}));
  EXPECT_FALSE(QFileInfo::exists(greek));
  EXPECT_TRUE(QFileInfo::exists(latin));
  EXPECT_EQ(BlockNameOf(Objects(Kind::KRV)[0]), "ab");

  // A block file an earlier version wrote under such a name holds "??" as the block's name: it loads
  // once, and a second load finds it there.
  ResetObjectState();
  ASSERT_FALSE(Create(Kind::KRV, {{"Ed_A", "1"}, {"Ed_C", "4"}}));
  ASSERT_TRUE(SaveBlockFile(greek));
  ResetObjectState();
  messages.Clear();
  answers_ = {greek, greek};
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(ObjectList.size(), 1);
  RunGraphCommand("M_BlockladenClick", nullptr);
  EXPECT_EQ(messages.Indices(), QList<int>{202});
  EXPECT_TRUE(messages.Texts().value(0).contains("[αβ]"));
  EXPECT_EQ(ObjectList.size(), 1);
}

}  // namespace
}  // namespace kv
