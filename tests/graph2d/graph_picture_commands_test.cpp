/*
 * Drives the graph window's picture commands (save, copy, insert, load, print and preview) through
 * their menu items and checks the outcome, mostly pixel by pixel. A window test draws a known
 * pattern on PaintBoxSurface, triggers an item and compares the file, clipboard, surface or report
 * page with what was drawn. The fixture's dialog hook records a file request and returns a name
 * and filter set beforehand, while MessageRecorder catches the messages. Work on the open window
 * happens inside the callback given to Open. The last tests need no window and check how dialog
 * filter strings are converted and matched.
 */
#include "graph2d/graph_picture_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "../support/message_recorder.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "../support/report_preview_hook.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/picture_files.h"
#include "platform/printer.h"
#include "platform/screen_info.h"
#include "reports/graph_picture_report.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using namespace testing_support;

using testing_support::MessageRecorder;
using testing_support::ScopedPreviewHook;

constexpr TColor kLightYellow = 0x00C0FFFF;  // a graph background that is not white

// Blocks and lines in a few colours over the whole paint box, different for each `seed`.
void PaintSurface(int seed) {
  // A fatal assertion leaves only this helper, so the calling test would still run on.
  ASSERT_FALSE(PaintBoxSurface.isNull());
  PaintBoxSurface.fill(Qt::white);
  QPainter p(&PaintBoxSurface);
  const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 160, 0), Qt::black, QColor(255, 200, 0)};
  // Later blocks partly cover earlier ones, so the order matters. With seed 0, i = 2 gives a green
  // block at (74, 46); with seed 1 the same i is black and starts at (85, 46).
  for (int i = 0; i < 12; ++i) {
    const QColor c = colours[(i + seed) % 5];
    p.fillRect(QRect(37 * i + 11 * seed, 23 * i, 90, 70), c);
    p.setPen(c);
    // The lines run from the first to the last column, so a shift or a lost edge shows up in a
    // comparison even where no block lies.
    p.drawLine(0, 31 * i + seed, PaintBoxSurface.width() - 1, 17 * i);
  }
}

// One request caught by the dialog hook. presetFilter is the filter index the command passed in,
// or 0 when it passed no pointer.
struct DialogCall {
  FileDialogRow row;
  QString folder;
  int presetFilter = 0;
};

// Gives each test a program folder with Bitmaps and WMF, fresh settings and a scripted file
// dialog. Whatever is registered here or in a test and refers to the fixture must be withdrawn in
// TearDown, because the lambdas capture `this`.
class GraphPictureCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphBackColor = kLightYellow;
    ScalingType = 3;
    GraphSteps() = {};
    InstallGraphPictureCommands();
    // The previous hook is kept so that TearDown can put it back.
    dialogBefore_ =
        SetGraphFileDialogHook([this](const FileDialogRow& row, const QString& folder, int* filter) {
          // The preset index has to be recorded before the next statement overwrites it with the
          // scripted answer.
          calls_ << DialogCall{row, folder, filter ? *filter : 0};
          if (filter) *filter = answerFilter_;
          return answerName_;
        });
    ASSERT_TRUE(QDir().mkpath(Home("Bitmaps")));
    ASSERT_TRUE(QDir().mkpath(Home("WMF")));
  }
  void TearDown() override {
    // This goes first because the installed hook points into this fixture.
    SetGraphFileDialogHook(dialogBefore_);
    if (Form2) delete Form2.data();
    delete Form24.data();
    testing_support::DeletePendingWindows();
    UnregisterPanelWindow("TForm245");
    // The QPointer is null if the window's close has already deleted the panel, and deleting null
    // does nothing.
    delete panel_.data();
    // An empty lookup replaces the one that may hand out hypothesisWindow_, which dies with the
    // fixture.
    RegisterGraphTopicForm("TForm220", FormLookup());
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Opens the graph window modally and runs `during` inside the modal show.
  void Open(const std::function<void(TForm2*)>& during) {
    // An assertion that fails inside `during` ends only that callback, so a test's statements
    // after Open still run.
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    // The hook is called with the window being shown, and the comparison keeps `during` from
    // running for some other modal window. It captures locals by reference, hence the old hook is
    // restored before returning.
    auto old = SetModalShowHook([&](QWidget* w) {
      if (w == Form2.data()) during(Form2.data());
    });
    ShowForm(Form2, 1);
    SetModalShowHook(old);
  }

  // Sets what the scripted dialog returns. The filter counts from 1 in the order of the filter
  // string, so 2 is GIF in the save dialog; an empty name stands for a cancelled dialog.
  void Answer(const QString& name, int filter = 1) {
    answerName_ = name;
    answerFilter_ = filter;
  }

  QList<DialogCall> calls_;
  // A QPointer, since the graph window may delete the panel when it closes.
  QPointer<QWidget> panel_;
  QWidget hypothesisWindow_;
  // Decides whether the lookup registered for TForm220 returns hypothesisWindow_ or null.
  bool hypothesisOpen_ = false;
  QString answerName_;
  int answerFilter_ = 1;

 private:
  FileDialogHook dialogBefore_;
};

// ---- Save image ----------------------------------------------------------------------------------------

TEST_F(GraphPictureCommandsTest, SaveImageWritesTheChosenFormatUnderTheNameWithItsExtension) {
  struct Case {
    int filter;
    const char* saved;
    // False for JPEG, whose lossy compression rules out an exact pixel comparison.
    bool exact;
  };
  Open([&](TForm2* f) {
    PaintSurface(0);
    // The complete picture starts at the top left and leaves out the last column of the surface.
    // Once that is confirmed, `expected` serves as the reference for all four formats.
    const QImage expected = TakeGraphPicture(GraphPictureArea::Complete);
    ASSERT_EQ(expected.size(), PaintBoxSurface.size() - QSize(1, 0));
    EXPECT_EQ(DifferentPixels(expected, PaintBoxSurface.copy(QRect(QPoint(0, 0), expected.size()))), 0);
    for (const Case& c : {Case{1, "Bitmaps/pic.bmp", true}, Case{2, "Bitmaps/pic.gif", true},
                          Case{3, "Bitmaps/pic.jpg", false}, Case{4, "Bitmaps/pic.wmf", true}}) {
      SCOPED_TRACE(c.saved);
      MessageRecorder messages;
      calls_.clear();
      // The name has no extension, so the chosen filter must supply it: filter 2 turns pic into
      // pic.gif.
      Answer(Home("Bitmaps/pic"), c.filter);
      f->Item("M_Ges_Bmp")->trigger();
      ASSERT_EQ(calls_.size(), 1);
      EXPECT_EQ(calls_[0].row.title, "Save image");
      EXPECT_EQ(calls_[0].row.filter,
                "Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg;*.jpeg|Metafile(*.wmf)|*.wmf");
      EXPECT_EQ(QDir(calls_[0].folder), QDir(Home("Bitmaps")));
      EXPECT_TRUE(messages.Requests().isEmpty());
      QImage back;
      // Bitmaps and metafiles are read back with the program's loader, GIF and JPEG with Qt's
      // reader.
      if (c.filter == 1 || c.filter == 4) {
        back =
            LoadPictureFile(Home(c.saved), c.filter == 1 ? PictureFormat::Bitmap : PictureFormat::Metafile);
      } else {
        back = QImageReader(Home(c.saved)).read();
      }
      ASSERT_EQ(back.size(), expected.size());
      if (c.exact) {
        EXPECT_EQ(DifferentPixels(back, expected), 0);
      } else {
        EXPECT_LT(MeanChannelError(back, expected), 2.0);
      }
    }
  });
  // The bare name must not have been written alongside the four files with extensions.
  EXPECT_FALSE(QFileInfo::exists(Home("Bitmaps/pic")));
}

// What the file's first bytes say it is.
const char* FileKind(const QByteArray& bytes) {
  // Judges by content alone, so GIF data under a .jpg name still counts as GIF. Empty or
  // unfamiliar data falls through to "unknown".
  if (bytes.startsWith("BM")) return "bitmap";
  if (bytes.startsWith("GIF89a")) return "GIF";
  if (bytes.startsWith("\xFF\xD8\xFF") && bytes.mid(6, 4) == "JFIF") return "JPEG";
  if (bytes.startsWith("\xD7\xCD\xC6\x9A")) return "metafile";
  return "unknown";
}

TEST_F(GraphPictureCommandsTest, SaveImageThroughTheRealDialogWritesTheFormatOfTheChosenFilter) {
  struct Case {
    const char* typed;
    const char* filter;  // as the dialog's file type box shows it
    bool typedFirst;     // typed before the filter was chosen, so the dialog renames the extension
    const char* saved;
    const char* kind;
  };
  // With no scripted answer the command builds a real QFileDialog, which the exec hook below
  // receives and operates.
  SetGraphFileDialogHook({});
  QString shownFilters;
  const FileDialogExecHook execBefore = SetGraphFileDialogExecHook([&](QFileDialog& dialog) {
    // These are the object names inside Qt's own widget dialog. If either is not found, the dialog
    // is rejected and the filter list stays empty, which fails the check on it.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!types || !name) return int(QDialog::Rejected);
    shownFilters.clear();
    for (int i = 0; i < types->count(); ++i) shownFilters += types->itemText(i) + u'|';
    return int(QDialog::Rejected);
  });
  Open([&](TForm2* f) {
    PaintSurface(0);
    f->Item("M_Ges_Bmp")->trigger();
    EXPECT_EQ(shownFilters, "Bitmap (*.bmp)|GIF (*.gif)|JPG (*.jpg)|Metafile(*.wmf)|");
    // The cases fix how extension and filter interact. A typed extension that the dialog offers
    // decides the format, so graph9.jpeg becomes a JPEG despite the GIF filter. An ending that is
    // not offered is kept as part of the name: "graph 1.5" becomes "graph 1.5.gif" and graph.png
    // becomes graph.png.bmp.
    for (const Case& c : {Case{"graph3", "GIF (*.gif)", false, "Bitmaps/graph3.gif", "GIF"},
                          Case{"graph4.gif", "GIF (*.gif)", false, "Bitmaps/graph4.gif", "GIF"},
                          Case{"graph5", "JPG (*.jpg)", false, "Bitmaps/graph5.jpg", "JPEG"},
                          Case{"graph6", "Bitmap (*.bmp)", false, "Bitmaps/graph6.bmp", "bitmap"},
                          Case{"graph7", "Metafile(*.wmf)", false, "Bitmaps/graph7.wmf", "metafile"},
                          Case{"graph8.gif", "JPG (*.jpg)", true, "Bitmaps/graph8.jpg", "JPEG"},
                          Case{"graph9.jpeg", "GIF (*.gif)", false, "Bitmaps/graph9.jpeg", "JPEG"},
                          Case{"graph 1.5", "GIF (*.gif)", false, "Bitmaps/graph 1.5.gif", "GIF"},
                          Case{"graph.png", "Bitmap (*.bmp)", false, "Bitmaps/graph.png.bmp", "bitmap"}}) {
      SCOPED_TRACE(c.typed);
      // Replaced in each round, because the lambda refers to that round's `c`.
      SetGraphFileDialogExecHook([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) return int(QDialog::Rejected);
        const auto chooseFilter = [&] {
          const int index = types->findText(QString::fromUtf8(c.filter));
          // Setting the index from code does not emit activated(), which Qt sends only for a
          // user's choice. The dialog reacts to that signal, so it is emitted by hand.
          types->setCurrentIndex(index);
          emit types->activated(index);
        };
        // The order is what graph8.gif tests: choosing JPG after typing makes the dialog rename it
        // to graph8.jpg, whereas an extension typed after the choice stays as typed.
        if (!c.typedFirst) chooseFilter();
        name->clear();
        QTest::keyClicks(name, QString::fromUtf8(c.typed));
        if (c.typedFirst) chooseFilter();
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!buttons || !buttons->button(QDialogButtonBox::Save)) return int(QDialog::Rejected);
        buttons->button(QDialogButtonBox::Save)->click();
        // If the dialog did not accept the name, this is still Rejected and the command sees a
        // cancel.
        return dialog.result();
      });
      MessageRecorder messages;
      f->Item("M_Ges_Bmp")->trigger();
      EXPECT_TRUE(messages.Requests().isEmpty());
      EXPECT_STREQ(FileKind(Bytes(c.saved)), c.kind);
      // Wrapping one side in std::string compares the text; two const char* would compare
      // addresses.
      const QImage back = c.kind == std::string("metafile")
                              ? LoadPictureFile(Home(c.saved), PictureFormat::Metafile)
                              : QImageReader(Home(c.saved)).read();
      EXPECT_EQ(back.size(), PaintBoxSurface.size() - QSize(1, 0));
    }
  });
  // The last hook refers to objects that are gone by now, so it must not stay installed.
  SetGraphFileDialogExecHook(execBefore);
  // Nine cases with nine different names give nine files. The cancelled first dialog added none,
  // and no case left a second file behind.
  EXPECT_EQ(QDir(Home("Bitmaps")).entryList(QDir::Files).size(), 9);
}

TEST_F(GraphPictureCommandsTest, GraphicSavesTheCurveBox) {
  Open([&](TForm2* f) {
    PaintSurface(1);
    Answer(Home("Bitmaps/curve.bmp"), 1);
    f->Item("M_Darst_BMP")->trigger();
    const QImage back = LoadPictureFile(Home("Bitmaps/curve.bmp"), PictureFormat::Bitmap);
    // The saved graphic reaches one column and two rows beyond PaintBox2Rect.
    const QSize size = PaintBox2Rect.size() + QSize(1, 2);
    ASSERT_EQ(back.size(), size);
    EXPECT_EQ(PaintBox2Origin(), QPoint(CompositeOffsetX + 45, 5));
    EXPECT_EQ(DifferentPixels(back, PaintBoxSurface.copy(QRect(PaintBox2Origin(), size))), 0);
  });
}

TEST_F(GraphPictureCommandsTest, OverwritingAsksAndNoKeepsTheFile) {
  Put("Bitmaps/old.gif", "old contents");
  Open([&](TForm2* f) {
    PaintSurface(2);
    Answer(Home("Bitmaps/old.gif"), 2);
    {
      // The recorder answers the question with No here and with Yes in the second block, so the
      // same command is seen both to leave the file alone and to replace it.
      MessageRecorder messages(MrNo);
      f->Item("M_Ges_Bmp")->trigger();
      EXPECT_EQ(messages.Indices(), QList<int>{26});
      ASSERT_EQ(messages.Requests().size(), 1);
      EXPECT_TRUE(messages.Requests()[0].text.contains(Home("Bitmaps/old.gif")));
      EXPECT_EQ(messages.Requests()[0].type, MsgWarning);
      EXPECT_EQ(messages.Requests()[0].buttons, unsigned(MbYes | MbNo));
    }
    EXPECT_EQ(Bytes("Bitmaps/old.gif"), "old contents");
    {
      MessageRecorder messages(MrYes);
      f->Item("M_Ges_Bmp")->trigger();
      EXPECT_EQ(messages.Indices(), QList<int>{26});
    }
    // This prefix fits both GIF versions and cannot come from the old contents.
    EXPECT_TRUE(Bytes("Bitmaps/old.gif").startsWith("GIF8"));
  });
}

TEST_F(GraphPictureCommandsTest, FailedOrCancelledSaveWritesNothing) {
  Open([&](TForm2* f) {
    PaintSurface(3);
    {
      MessageRecorder messages;
      // The folder does not exist, so writing fails. The message must name pic.jpg, which shows
      // that the extension is added before the attempt.
      Answer(Home("no/such/folder/pic"), 3);
      f->Item("M_Ges_Bmp")->trigger();
      ASSERT_EQ(messages.Requests().size(), 1);
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      EXPECT_TRUE(messages.Requests()[0].text.contains("could not be saved"));
      EXPECT_TRUE(messages.Requests()[0].text.contains(Home("no/such/folder/pic.jpg")));
    }
    {
      MessageRecorder messages;
      Answer(QString());
      f->Item("M_Ges_Bmp")->trigger();
      EXPECT_TRUE(messages.Requests().isEmpty());
    }
  });
  EXPECT_TRUE(QDir(Home("Bitmaps")).isEmpty());
  // A failed save must not create the missing folders either.
  EXPECT_FALSE(QFileInfo::exists(Home("no")));
}

// ---- Copy and implement --------------------------------------------------------------------------------

TEST_F(GraphPictureCommandsTest, CopyThenImplementTransparentCombinesBothPictures) {
  // This is a global that outlives a test, so it is cleared before the window opens; the insert
  // item is expected to be disabled until something has been copied.
  GraphImageCopied = 0;
  Open([&](TForm2* f) {
    EXPECT_FALSE(f->Item("M_Bildeinfuegen")->isEnabled());
    PaintSurface(0);
    const QImage first = PaintBoxSurface.copy();
    f->Item("M_kopieren_Ges")->trigger();
    EXPECT_EQ(GraphImageCopied, 1);
    EXPECT_TRUE(f->Item("M_Bildeinfuegen")->isEnabled());
    // The clipboard may return another pixel format, so the image is converted before its pixels
    // are compared.
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferentPixels(copied, TakeGraphPicture(GraphPictureArea::Complete)), 0);

    PaintSurface(3);  // another view
    const QImage second = PaintBoxSurface.copy();
    // Transparent insertion combines the two pictures bit by bit with AND. White has every bit set
    // and lets the other picture through, while red 0xFF0000 over blue 0x0000FF gives black.
    f->Item("M_Bmp_Trans")->trigger();
    int wrong = 0;
    // Checking every third row and column keeps the pixel loop short.
    for (int y = 0; y < second.height(); y += 3) {
      for (int x = 0; x < second.width(); x += 3) {
        // The copied picture is one column narrower than the surface, so the last column must keep
        // the second drawing alone.
        const QRgb want = x < copied.width() ? (first.pixel(x, y) & second.pixel(x, y)) : second.pixel(x, y);
        wrong += (PaintBoxSurface.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF);
      }
    }
    EXPECT_EQ(wrong, 0);

    f->RepaintGraph();  // the inserted picture lasts until the next repaint
    // With seed 3 the blocks start at x = 33, so at x = 20 only the inserted picture could have
    // supplied a block's colour. After the repaint that colour must be gone.
    EXPECT_NE(PaintBoxSurface.pixel(20, 30), first.pixel(20, 30) & second.pixel(20, 30));
  });
}

TEST_F(GraphPictureCommandsTest, CopyGraphicThenImplementSolidReplacesThePixels) {
  Open([&](TForm2* f) {
    PaintSurface(1);
    f->Item("M_kopieren_Darst")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The copied graphic has one row fewer than the one saved to a file, which is PaintBox2Rect
    // plus two rows.
    ASSERT_EQ(copied.size(), PaintBox2Rect.size() + QSize(1, 1));
    EXPECT_EQ(DifferentPixels(copied, PaintBoxSurface.copy(QRect(PaintBox2Origin(), copied.size()))), 0);
    // Clearing the surface first means that a match below can only come from the insertion, which
    // goes to the top left corner.
    PaintBoxSurface.fill(Qt::white);
    f->Item("M_Bmp_Voll")->trigger();
    EXPECT_EQ(DifferentPixels(PaintBoxSurface.copy(QRect(QPoint(0, 0), copied.size())), copied), 0);
    // A pixel just right of the picture is still white, so the picture was neither stretched nor
    // repeated.
    EXPECT_EQ(PaintBoxSurface.pixel(copied.width() + 2, 3), qRgb(255, 255, 255));
  });
}

TEST_F(GraphPictureCommandsTest, ImplementWithoutAPictureOnTheClipboardSaysSo) {
  Open([&](TForm2* f) {
    PaintSurface(2);
    const QImage before = PaintBoxSurface.copy();
    // Replaces whatever image an earlier copy left on the clipboard.
    QGuiApplication::clipboard()->setText("only text");
    MessageRecorder messages;
    f->Item("M_Bmp_Voll")->trigger();
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
    EXPECT_EQ(DifferentPixels(PaintBoxSurface, before), 0);
  });
}

// ---- Load image ----------------------------------------------------------------------------------------

TEST_F(GraphPictureCommandsTest, LoadImagePutsThePictureOnTheDrawing) {
  QImage picture(100, 50, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The temporary painter ends with this statement, so the drawing is finished before the picture
  // is saved.
  QPainter(&picture).fillRect(QRect(10, 10, 30, 20), Qt::red);
  ASSERT_TRUE(SavePictureFile(picture, Home("Bitmaps/in.bmp"), PictureFormat::Bitmap));
  ASSERT_TRUE(SavePictureFile(picture, Home("WMF/in.wmf"), PictureFormat::Metafile));
  struct Case {
    const char* item;
    const char* dialog;
    const char* title;
    const char* folder;
    const char* file;
  };
  Open([&](TForm2* f) {
    for (const Case& c : {Case{"Bmp1", "OpenDialog1", "Open file", "Bitmaps", "Bitmaps/in.bmp"},
                          Case{"WMF", "OpenDialog5", "Open WMF file", "WMF", "WMF/in.wmf"}}) {
      SCOPED_TRACE(c.item);
      // The surface is covered with other content in each round, so the background checks below
      // show that loading clears the old drawing.
      PaintSurface(4);
      calls_.clear();
      Answer(Home(c.file));
      MessageRecorder messages;
      f->Item(c.item)->trigger();
      EXPECT_TRUE(messages.Requests().isEmpty());
      ASSERT_EQ(calls_.size(), 1);
      EXPECT_EQ(calls_[0].row.name, c.dialog);
      EXPECT_EQ(calls_[0].row.title, c.title);
      EXPECT_EQ(QDir(calls_[0].folder), QDir(Home(c.folder)));
      EXPECT_EQ(DifferentPixels(PaintBoxSurface.copy(0, 0, 100, 50), picture), 0);
      const QRgb ground = ToQColor(kLightYellow).rgb();
      EXPECT_EQ(PaintBoxSurface.pixel(150, 100), ground);  // the rest is graph background
      EXPECT_EQ(PaintBoxSurface.pixel(PaintBoxSurface.width() - 1, PaintBoxSurface.height() - 1), ground);
      // CompositeLayer shows on the paint box four rows lower.
      EXPECT_EQ(CompositeLayer.pixel(20, 16), qRgb(255, 0, 0));
      // Column 20 crosses the red block, which fills rows 10 to 29 of the picture. Layer row 4 is
      // picture row 8, above the block; row 45 is picture row 49, the last one; row 46 is already
      // past the picture and shows the background.
      EXPECT_EQ(CompositeLayer.pixel(20, 4), qRgb(0, 0, 255));
      EXPECT_EQ(CompositeLayer.pixel(20, 45), qRgb(0, 0, 255));
      EXPECT_EQ(CompositeLayer.pixel(20, 46), ground);
    }
  });
}

TEST_F(GraphPictureCommandsTest, LoadImageRefusesMissingAndUnreadableFiles) {
  Put("Bitmaps/text.bmp", "This is a text file, not a picture at all.\r\n");
  QImage small(20, 20, QImage::Format_RGB32);
  small.fill(Qt::gray);
  // A valid bitmap under a .wmf name: the file exists and is readable, but is not the kind the
  // item loads.
  ASSERT_TRUE(SavePictureFile(small, Home("WMF/bitmap.wmf"), PictureFormat::Bitmap));
  struct Case {
    const char* item;
    const char* file;
    int catalogueIndex;  // -1: a message of its own
  };
  Open([&](TForm2* f) {
    PaintSurface(1);
    // Gives the layer known contents, so that a refused load which still touched it would be
    // noticed.
    CompositeLayer.fill(Qt::green);
    const QImage surface = PaintBoxSurface.copy();
    const QImage composite = CompositeLayer.copy();
    for (const Case& c : {Case{"Bmp1", "Bitmaps/missing.bmp", 156}, Case{"WMF", "WMF/missing.wmf", 156},
                          Case{"Bmp1", "Bitmaps/text.bmp", -1}, Case{"WMF", "WMF/bitmap.wmf", -1}}) {
      SCOPED_TRACE(c.file);
      Answer(Home(c.file));
      MessageRecorder messages;
      f->Item(c.item)->trigger();
      ASSERT_EQ(messages.Requests().size(), 1);
      EXPECT_EQ(messages.Requests()[0].catalogueIndex, c.catalogueIndex);
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      if (c.catalogueIndex < 0) {
        EXPECT_TRUE(messages.Requests()[0].text.contains(Home(c.file)));
      }
      EXPECT_EQ(DifferentPixels(PaintBoxSurface, surface), 0);
      EXPECT_EQ(DifferentPixels(CompositeLayer, composite), 0);
    }
  });
}

// ---- Printing ------------------------------------------------------------------------------------------

TEST_F(GraphPictureCommandsTest, PrintWithPreviewShowsThePicturePageAndRestoresThePaintBox) {
  panel_ = new QWidget;  // released by the window's close like every panel
  QWidget& panel = *panel_;
  // The lookup reads the QPointer at each call, so it yields null once the panel has been deleted.
  RegisterPanelWindow("TForm245", PanelWindow{{}, [this]() -> QWidget* { return panel_.data(); }});
  Open([&](TForm2* f) {
    panel.show();
    PaintSurface(2);
    const QImage before = PaintBoxSurface.copy();
    ReportDocument doc;
    bool panelHidden = false;
    {
      ScopedPreviewHook hook([&](Report& r) {
        doc = r.Run();
        panelHidden = !panel.isVisible();
        // Damages the surface on purpose; only a command that saved and restored it can pass the
        // comparison after the preview.
        PaintBoxSurface.fill(Qt::black);  // the preview covered the paint box
      });
      f->Item("DruckenmitVorschau1")->trigger();
    }
    EXPECT_TRUE(panelHidden);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(DifferentPixels(PaintBoxSurface, before), 0);
    ASSERT_EQ(doc.pages.size(), 1u);
    const PlacedImage* image = nullptr;
    for (const PlacedImage& i : doc.pages[0].images) {
      if (i.itemName == "QRImage1") image = &i;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rect, QRect(20, 60, 1080, 640));
    // The page keeps every pixel of the paint box's picture, from its row 5, for the printer.
    const QRect source(0, 5, before.width() - CompositeOffsetX - 2, before.height() - CompositeOffsetY - 10);
    const QImage& picture = image->picture;
    ASSERT_GE(picture.width(), source.width());
    ASSERT_GE(picture.height(), source.height());
    // The stored picture may be wider than the source and its horizontal offset is not fixed. The
    // loop slides the source's first row to the right until it matches or no room is left; without
    // a match the full comparison below fails.
    int left = 0;
    while (left + source.width() < picture.width() &&
           DifferentPixels(picture.copy(left, 0, source.width(), 1),
                           before.copy(source.x(), 5, source.width(), 1)))
      ++left;
    EXPECT_EQ(DifferentPixels(picture.copy(QRect(QPoint(left, 0), source.size())), before.copy(source)), 0);
  });
}

// The smallest rectangle that holds every pixel of the colour; empty when there is none.
QRect Extent(const QImage& image, QRgb colour) {
  // Starts as a null rectangle, and uniting that with a pixel gives the pixel itself. Hits at (3,
  // 4) and (7, 9) give x 3 to 7 and y 4 to 9. Alpha is ignored, and the image must have 32 bits
  // per pixel for the cast to hold.
  QRect found;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) found |= QRect(x, y, 1, 1);
  }
  return found;
}

TEST_F(GraphPictureCommandsTest, PrintWithPreviewShowsTheWholePictureAtEveryScreenSize) {
  const QRgb corners[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(0, 0, 0)};
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
    // Has to come before Open, which creates the window for this screen size.
    SetScreenSize(screen.width(), screen.height());
    QRect source;
    ReportDocument doc;
    Open([&](TForm2* f) {
      // What the window shows of the picture, with a block of its own colour in each corner.
      source = QRect(0, 5, PaintBoxSurface.width() - CompositeOffsetX - 2,
                     PaintBoxSurface.height() - CompositeOffsetY - 10);
      PaintBoxSurface.fill(Qt::white);
      QPainter p(&PaintBoxSurface);
      const QSize block(24, 24);
      p.fillRect(QRect(source.topLeft(), block), QColor(corners[0]));
      // QRect's right and bottom are the last pixels inside it, so a block of 24 starts 23 back:
      // with a right edge of 999 it covers 976 to 999.
      p.fillRect(QRect(source.topRight() - QPoint(23, 0), block), QColor(corners[1]));
      p.fillRect(QRect(source.bottomLeft() - QPoint(0, 23), block), QColor(corners[2]));
      p.fillRect(QRect(source.bottomRight() - QPoint(23, 23), block), QColor(corners[3]));
      // The painter must let go of the surface before the command reads it.
      p.end();
      ScopedPreviewHook hook([&](Report& r) { doc = r.Run(); });
      f->Item("DruckenmitVorschau1")->trigger();
    });
    // CreateFormOnce would otherwise find the old window in the next round, still laid out for the
    // previous screen.
    delete Form2.data();
    testing_support::DeletePendingWindows();
    ASSERT_EQ(doc.pages.size(), 1u);
    const QImage page = testing_support::RenderReportPage(doc);
    const QRect imageRect(20, 60, 1080, 640);
    QRect shown;
    for (const QRgb colour : corners) {
      const QRect extent = Extent(page, colour);
      // An empty extent means that this corner was cut off the page.
      ASSERT_FALSE(extent.isEmpty());
      EXPECT_TRUE(imageRect.contains(extent))
          << extent.x() << "," << extent.y() << " " << extent.width() << "x" << extent.height();
      shown |= extent;
    }
    // The picture keeps its proportions and is as large as the image lets it be, never larger than shown.
    const double scale = std::min({1.0, 1080.0 / source.width(), 640.0 / source.height()});
    // A source of 1600 x 800 gives min(1, 0.675, 0.8) = 0.675 and so 1080 x 540. Two pixels of
    // tolerance allow for rounding and smoothing at the edges.
    EXPECT_NEAR(shown.width(), source.width() * scale, 2.0);
    EXPECT_NEAR(shown.height(), source.height() * scale, 2.0);
    EXPECT_EQ(shown.top(), 60);
    // Makes sure that the larger screens really exercise the shrinking case.
    if (screen.width() >= 1280) {
      EXPECT_LT(scale, 1.0);
    }
  }
}

TEST_F(GraphPictureCommandsTest, PreviewStretchesThePictureWhileTheHypothesisTestWindowIsOpen) {
  RegisterGraphTopicForm("TForm220",
                         [this]() -> QWidget* { return hypothesisOpen_ ? &hypothesisWindow_ : nullptr; });
  struct Case {
    bool hypothesisOpen;
    bool filledToTheRight;
  };
  Open([&](TForm2* f) {
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
      SCOPED_TRACE(c.hypothesisOpen);
      hypothesisOpen_ = c.hypothesisOpen;
      // With a surface of one colour, a red pixel on the page shows where the picture reaches.
      PaintBoxSurface.fill(Qt::red);
      ReportDocument doc;
      ScopedPreviewHook hook([&](Report& r) { doc = r.Run(); });
      f->Item("DruckenmitVorschau1")->trigger();
      ASSERT_EQ(doc.pages.size(), 1u);
      const QImage page = testing_support::RenderReportPage(doc);
      // The image starts at (20, 60) and is 1080 wide, so this samples 10 pixels before its right
      // edge. It is red only when the picture is stretched, while the middle, sampled next, is red
      // in both cases.
      EXPECT_EQ(page.pixel(20 + 1070, 60 + 300) == qRgb(255, 0, 0), c.filledToTheRight);
      EXPECT_EQ(page.pixel(20 + 540, 60 + 300), qRgb(255, 0, 0));
      testing_support::DeletePendingWindows();
    }
  });
}

TEST_F(GraphPictureCommandsTest, PreviewHidesTheTrigonometryPanelAndShowsItAgain) {
  SineCosineGraph = 1;
  Open([&](TForm2* f) {
    // Panel and button start in the opposite of the state expected during the preview, so both
    // must change and then change back.
    f->Pan_Trigon->show();
    f->Button("Btn_Einblenden")->hide();
    bool hiddenDuringPreview = false;
    bool buttonShownDuringPreview = false;
    ScopedPreviewHook hook([&](Report&) {
      // isHidden() reports the widget's own explicit state, whereas isVisible() would also depend
      // on its parents being shown.
      hiddenDuringPreview = f->Pan_Trigon->isHidden();
      buttonShownDuringPreview = !f->Button("Btn_Einblenden")->isHidden();
    });
    f->Item("DruckenmitVorschau1")->trigger();
    EXPECT_TRUE(hiddenDuringPreview);
    EXPECT_TRUE(buttonShownDuringPreview);
    EXPECT_FALSE(f->Pan_Trigon->isHidden());
    EXPECT_TRUE(f->Button("Btn_Einblenden")->isHidden());
  });
}

TEST_F(GraphPictureCommandsTest, PrintSendsTheWindowToThePrinter) {
  const QString pdf = Home("print.pdf");
  // Output goes to a PDF file, so the result can be read back without a real printer.
  SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
  SharedPrinter().setOutputFileName(pdf);
  Open([&](TForm2* f) {
    PaintSurface(0);
    MessageRecorder messages;
    f->Item("Drucken1")->trigger();
    EXPECT_TRUE(messages.Requests().isEmpty());
  });
  EXPECT_TRUE(Bytes("print.pdf").startsWith("%PDF"));
  // The folder does not exist, so the print job cannot write its output and the command must
  // report an error.
  SharedPrinter().setOutputFileName(Home("missing/print.pdf"));
  Open([&](TForm2* f) {
    MessageRecorder messages;
    f->Item("Drucken1")->trigger();
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
  });
  // The printer object is shared, so the file name is cleared to keep later printing from going to
  // this test's folder.
  SharedPrinter().setOutputFileName(QString());
}

TEST(GraphFileDialogFilters, PairsBecomeQtNameFilters) {
  // Label and pattern alternate between the bars. Each pattern is given in lower and upper case
  // whichever way it was written, and an empty pattern becomes a plain *.
  EXPECT_EQ(QtNameFilters("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif"),
            (QStringList{"Bitmap (*.bmp) (*.bmp *.BMP)", "GIF (*.gif) (*.gif *.GIF)"}));
  EXPECT_EQ(QtNameFilters("WMF file *.wmf|*.wmf"), QStringList{"WMF file *.wmf (*.wmf *.WMF)"});
  EXPECT_EQ(QtNameFilters("All|"), QStringList{"All (*)"});
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

// Qt's dialog hands back the chosen filter as its file type box shows it, which is not the filter given
// when the details are hidden; every filter of the graph window's dialogs is found again either way.
TEST(GraphFileDialogFilters, TheFilterTheRealDialogReportsIsFoundAgain) {
  for (const FileDialogRow& row : GraphFileDialogs()) {
    const QStringList filters = QtNameFilters(row.filter);
    for (const bool hidden : {true, false}) {
      QFileDialog dialog;
      dialog.setOption(QFileDialog::HideNameFilterDetails, hidden);
      dialog.setAcceptMode(row.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
      dialog.setNameFilters(filters);
      for (qsizetype i = 0; i < filters.size(); ++i) {
        dialog.selectNameFilter(filters[i]);
        // NameFilterIndex counts from 1, because 0 means no match, while the loop counts from 0.
        EXPECT_EQ(NameFilterIndex(filters, dialog.selectedNameFilter()), int(i) + 1)
            << row.name.toStdString() << ": " << dialog.selectedNameFilter().toStdString();
      }
    }
  }
}

TEST(GraphFileDialogFilters, OtherFormsOfTheChosenFilterAreMatched) {
  const QStringList filters = QtNameFilters(FindGraphFileDialog("SaveDialog1")->filter);
  struct Case {
    const char* selected;
    int index;
  };
  // The save dialog's order is bitmap 1, GIF 2, JPG 3, metafile 4. A full filter, a label in other
  // letter case, bare patterns, a label without its pattern and surrounding spaces must all be
  // matched; formats not offered and an empty text give 0.
  for (const Case& c : {Case{"GIF (*.gif) (*.gif *.GIF)", 2}, Case{"jpg (*.JPG)", 3}, Case{"*.wmf *.WMF", 4},
                        Case{"*.bmp", 1}, Case{"Metafile", 4}, Case{" GIF (*.gif) ", 2},
                        Case{"PNG (*.png)", 0}, Case{"*.png", 0}, Case{"", 0}}) {
    EXPECT_EQ(NameFilterIndex(filters, c.selected), c.index) << c.selected;
  }
}

}  // namespace
}  // namespace kv
