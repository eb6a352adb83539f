// The object and block files of the objects in space fed from what the dialogs accept: saved and opened
// through the palette with the same objects; texts the files' code page cannot hold refused where
// they are typed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "objects3d/dialogs/object_dialogs3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/object_editor_fixture.h"
#include "platform/file_dialogs.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;

// Types `text` into the line edit key by key, letters outside ASCII as a key event with their text.
void TypeText(QLineEdit* edit, const QString& text) {
  // Typing replaces whatever the field held, because the text is selected first. This lets a test
  // use the same open dialog twice.
  ClickThroughWindow(edit);
  edit->selectAll();
  // A letter outside the basic plane takes two QChars and must arrive as one key. With such a pair
  // at i = 3, length is 2, i moves to 4 and the loop's own step takes it to 5.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    i += length - 1;
    // The char overload of QTest::keyClick carries a single byte, so a letter such as "€" has to
    // travel as the event's own text instead.
    if (key.size() == 1 && key[0].unicode() < 0x80) {
      QTest::keyClick(edit, key[0].toLatin1());
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &release);
  }
}

// Copies the raw bytes of the records 0 to last of each store; an empty store has last -1 and adds
// nothing. The copies own their bytes, so they stay valid after EmptyObjectStore.
std::vector<QByteArray> RecordImages() {
  std::vector<QByteArray> images;
  for (const Store3D& s : ObjectStores3D)
    for (qint32 i = 0; i <= s.last; ++i) images.emplace_back(reinterpret_cast<const char*>(s.At(i)), s.size);
  return images;
}

class ObjectFileRoundTrip3DTest : public testing_support::ObjectEditorTest {
 protected:
  void SetUp() override {
    ObjectEditorTest::SetUp();
    // Each file dialog takes the next queued path, so a test must queue its answers before the
    // click. Once the queue is empty, a further dialog gets a null QString.
    oldDialog_ = SetFileDialogHook([this](const FileDialogRequest& request) {
      titles_ << request.title;
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so the earlier one goes back before the fixture is torn
    // down.
    SetFileDialogHook(oldDialog_);
    ObjectEditorTest::TearDown();
  }
  QString Graph3d(const QString& name) const { return Home("Graph3D/" + name); }

  // A text of 100 characters with separators and letters of the code page, and a sphere at the widest
  // negative values its mask takes.
  void TypeScene(TForm186& p) {
    ObjectDialog3D* text = Open(p.BitBtn3);
    // ASSERT ends just this helper, not the calling test, which is why a caller has to check the
    // object count itself.
    ASSERT_TRUE(text);
    Type(text, "Ed_x", "-99999.999");
    // The phrase has 36 characters, 63 "x" fill it to 99 and the "z" makes 100. The last place is
    // a different letter, so losing it would show.
    TypeText(text->findChild<QLineEdit*>("Ed_Text"),
             QString("Speed, mean; v = 1.5: \"a|b\" ä ö ß € ").leftJustified(99, u'x') + u'z');
    Click(text, "Btn_Ok");
    // Runs the pending events and deferred deletes of the confirmed dialog before the next palette
    // button opens another.
    Settle();
    ObjectDialog3D* sphere = Open(p.BitBtn4);
    ASSERT_TRUE(sphere);
    Type(sphere, "Ed_x", "-99999.999");
    Type(sphere, "Ed_y", "0.001");
    Type(sphere, "Ed_Radius", "2.5");
    Click(sphere, "Btn_Ok");
    Settle();
  }

  QStringList answers_;
  QStringList titles_;

 private:
  FileDialogAnswer oldDialog_;
};

TEST_F(ObjectFileRoundTrip3DTest, AnObjectFileOpensWithTheObjectsItWasSavedWith) {
  Run([&](TForm186& p) {
    MessageRecorder messages(MrYes);
    TypeScene(p);
    ASSERT_EQ(ObjectOrder.size(), 2);
    ASSERT_EQ(ReadShortString(Record(Kind3D::TXT, 0), TTextPoint3D::Text).size(), 100);
    const QStringList order = ObjectOrder;
    const std::vector<QByteArray> records = RecordImages();
    answers_ << Graph3d("my scene, 2.ddo");
    ClickThroughWindow(p.SpeedButton2);
    // Emptied between saving and opening, so that equal records can come from the file alone.
    EmptyObjectStore();
    answers_ << Graph3d("my scene, 2.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(ObjectOrder, order);
    EXPECT_EQ(RecordImages(), records);
    // Compares exactly: the typed digits have to give the same double as the literal, and the file
    // must keep every bit.
    EXPECT_EQ(Value(Kind3D::KUG, 0, "X"), -99999.999);
  });
}

TEST_F(ObjectFileRoundTrip3DTest, ABlockFileLoadsWithTheObjectsAndTheNameItWasSavedWith) {
  Run([&](TForm186& p) {
    MessageRecorder messages(MrYes);
    TypeScene(p);
    answers_ << Graph3d("Chairs, row 2.blo");
    ClickThroughWindow(p.SpeedButton4);
    // Taken after saving, unlike in the object file test: writing a block also marks the records
    // in memory as members of that block, and the loaded records carry this mark.
    const std::vector<QByteArray> records = RecordImages();
    EmptyObjectStore();
    answers_ << Graph3d("Chairs, row 2.blo");
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(RecordImages(), records);
    EXPECT_EQ(BlockNameOf3D(Record(Kind3D::TXT, 0), TextPointObjects().type), "Chairs, row 2");
  });
}

TEST_F(ObjectFileRoundTrip3DTest, ATextOrFontOutsideTheCodePageIsRefusedWhenConfirmed) {
  Run([&](TForm186& p) {
    MessageRecorder messages;
    ObjectDialog3D* text = Open(p.BitBtn3);
    ASSERT_TRUE(text);
    TypeText(text->findChild<QLineEdit*>("Ed_Text"), "angle α");
    Click(text, "Btn_Ok");
    Settle();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("\"α\"")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
    // The refusal leaves the same dialog open and creates no object, so the text can be corrected
    // in place.
    EXPECT_EQ(OpenDialog3D(), text);
    EXPECT_TRUE(ObjectOrder.isEmpty());

    // Cleared so that the count of one below belongs to the font message alone.
    messages.Clear();
    testing_support::ScopedObjectFontAnswer font(ObjectFont{"Ωmega Sans", 14, 0, 255});
    Click(text, "BitBtn1");
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("\"Ω\""));
    TypeText(text->findChild<QLineEdit*>("Ed_Text"), "Größe €");
    Click(text, "Btn_Ok");
    Settle();
    ASSERT_EQ(ObjectOrder.size(), 1);
    EXPECT_EQ(ReadShortString(Record(Kind3D::TXT, 0), TTextPoint3D::Text), "Größe €");
    // "?mega Sans" is what a lossy conversion of the refused font name would have stored.
    EXPECT_NE(ReadShortString(Record(Kind3D::TXT, 0), TTextPoint3D::FontName), "?mega Sans");
  });
}

TEST_F(ObjectFileRoundTrip3DTest, ABlockNameOutsideTheCodePageIsRefusedAndAnOldSuchBlockLoadsOnce) {
  Run([&](TForm186& p) {
    MessageRecorder messages(MrYes);
    // The sphere goes straight into the store without a dialog, so the test enables the save
    // button itself.
    CreateObject3D(Kind3D::KUG);
    p.SpeedButton4->setEnabled(true);
    // Both names serve one click: the first is refused with a message, then the dialog comes again
    // and takes "ab.blo". Hence two titles and one message.
    answers_ << Graph3d("αβ.blo") << Graph3d("ab.blo");
    ClickThroughWindow(p.SpeedButton4);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("\"αβ\"")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(titles_.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(Graph3d("αβ.blo")));
    EXPECT_TRUE(QFileInfo::exists(Graph3d("ab.blo")));

    // A block file an earlier version wrote under such a name holds "??" as the block's name: it loads
    // once, and a second load finds it there.
    ASSERT_TRUE(WriteBlockFile3D(Graph3d("αβ.blo")));
    EmptyObjectStore();
    messages.Clear();
    answers_ << Graph3d("αβ.blo") << Graph3d("αβ.blo");
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_EQ(ObjectOrder.size(), 1);
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_EQ(messages.Indices(), QList<int>{202});
    EXPECT_TRUE(messages.Texts().value(0).contains("[αβ]"));
    EXPECT_EQ(ObjectOrder.size(), 1);
  });
}

}  // namespace
}  // namespace kv
