#include "graph2d/graph_picture_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/Unit2.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/picture_files.h"
#include "platform/printer.h"
#include "platform/screen_info.h"
#include "reports/Unit24.h"
#include "../support/message_recorder.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "../support/report_preview_hook.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using namespace testing_support;

using testing_support::MessageRecorder;
using testing_support::ScopedPreviewHook;

constexpr TColor kLightYellow = 0x00C0FFFF;  // a graph background that is not white

// Blocks and lines in a few colours over the whole paint box, different for each `seed`.
void PaintSurface(int seed) {
  ASSERT_FALSE(PaintBoxSurface.isNull());
  PaintBoxSurface.fill(Qt::white);
  QPainter p(&PaintBoxSurface);
  const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 160, 0), Qt::black, QColor(255, 200, 0)};
  for (int i = 0; i < 12; ++i) {
    const QColor c = colours[(i + seed) % 5];
    p.fillRect(QRect(37 * i + 11 * seed, 23 * i, 90, 70), c);
    p.setPen(c);
    p.drawLine(0, 31 * i + seed, PaintBoxSurface.width() - 1, 17 * i);
  }
}

struct DialogCall {
  FileDialogRow row;
  QString folder;
  int presetFilter = 0;
};

class GraphPictureCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphBackColor = kLightYellow;
    ScalingType = 3;
    GraphSteps() = {};
    InstallGraphPictureCommands();
    dialogBefore_ =
        SetGraphFileDialogHook([this](const FileDialogRow& row, const QString& folder, int* filter) {
          calls_ << DialogCall{row, folder, filter ? *filter : 0};
          if (filter) *filter = answerFilter_;
          return answerName_;
        });
    ASSERT_TRUE(QDir().mkpath(Home("Bitmaps")));
    ASSERT_TRUE(QDir().mkpath(Home("WMF")));
  }
  void TearDown() override {
    SetGraphFileDialogHook(dialogBefore_);
    if (Form2) delete Form2.data();
    delete Form24.data();
    testing_support::DeletePendingWindows();
    UnregisterPanelWindow("TForm245");
    delete panel_.data();
    RegisterGraphTopicForm("TForm220", FormLookup());
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Opens the graph window modally and runs `during` inside the modal show.
  void Open(const std::function<void(TForm2*)>& during) {
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    auto old = SetModalShowHook([&](QWidget* w) {
      if (w == Form2.data()) during(Form2.data());
    });
    ShowForm(Form2, 1);
    SetModalShowHook(old);
  }

  void Answer(const QString& name, int filter = 1) {
    answerName_ = name;
    answerFilter_ = filter;
  }

  QList<DialogCall> calls_;
  QPointer<QWidget> panel_;
  QWidget hypothesisWindow_;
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
    bool exact;
  };
  Open([&](TForm2* f) {
    PaintSurface(0);
    const QImage expected = TakeGraphPicture(GraphPictureArea::Complete);
    ASSERT_EQ(expected.size(), PaintBoxSurface.size() - QSize(1, 0));
    EXPECT_EQ(DifferentPixels(expected, PaintBoxSurface.copy(QRect(QPoint(0, 0), expected.size()))), 0);
    for (const Case& c : {Case{1, "Bitmaps/pic.bmp", true}, Case{2, "Bitmaps/pic.gif", true},
                          Case{3, "Bitmaps/pic.jpg", false}, Case{4, "Bitmaps/pic.wmf", true}}) {
      SCOPED_TRACE(c.saved);
      MessageRecorder messages;
      calls_.clear();
      Answer(Home("Bitmaps/pic"), c.filter);
      f->Item("M_Ges_Bmp")->trigger();
      ASSERT_EQ(calls_.size(), 1);
      EXPECT_EQ(calls_[0].row.title, "Save image");
      EXPECT_EQ(calls_[0].row.filter,
                "Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|Metafile(*.wmf)|*.wmf");
      EXPECT_EQ(QDir(calls_[0].folder), QDir(Home("Bitmaps")));
      EXPECT_TRUE(messages.Requests().isEmpty());
      QImage back;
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
  EXPECT_FALSE(QFileInfo::exists(Home("Bitmaps/pic")));
}

TEST_F(GraphPictureCommandsTest, GraphicSavesTheCurveBox) {
  Open([&](TForm2* f) {
    PaintSurface(1);
    Answer(Home("Bitmaps/curve.bmp"), 1);
    f->Item("M_Darst_BMP")->trigger();
    const QImage back = LoadPictureFile(Home("Bitmaps/curve.bmp"), PictureFormat::Bitmap);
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
    EXPECT_TRUE(Bytes("Bitmaps/old.gif").startsWith("GIF8"));
  });
}

TEST_F(GraphPictureCommandsTest, FailedOrCancelledSaveWritesNothing) {
  Open([&](TForm2* f) {
    PaintSurface(3);
    {
      MessageRecorder messages;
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
  EXPECT_FALSE(QFileInfo::exists(Home("no")));
}

// ---- Copy and implement --------------------------------------------------------------------------------

TEST_F(GraphPictureCommandsTest, CopyThenImplementTransparentCombinesBothPictures) {
  GraphImageCopied = 0;
  Open([&](TForm2* f) {
    EXPECT_FALSE(f->Item("M_Bildeinfuegen")->isEnabled());
    PaintSurface(0);
    const QImage first = PaintBoxSurface.copy();
    f->Item("M_kopieren_Ges")->trigger();
    EXPECT_EQ(GraphImageCopied, 1);
    EXPECT_TRUE(f->Item("M_Bildeinfuegen")->isEnabled());
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferentPixels(copied, TakeGraphPicture(GraphPictureArea::Complete)), 0);

    PaintSurface(3);  // another view
    const QImage second = PaintBoxSurface.copy();
    f->Item("M_Bmp_Trans")->trigger();
    int wrong = 0;
    for (int y = 0; y < second.height(); y += 3) {
      for (int x = 0; x < second.width(); x += 3) {
        const QRgb want = x < copied.width() ? (first.pixel(x, y) & second.pixel(x, y)) : second.pixel(x, y);
        wrong += (PaintBoxSurface.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF);
      }
    }
    EXPECT_EQ(wrong, 0);

    f->RepaintGraph();  // the inserted picture lasts until the next repaint
    EXPECT_NE(PaintBoxSurface.pixel(20, 30), first.pixel(20, 30) & second.pixel(20, 30));
  });
}

TEST_F(GraphPictureCommandsTest, CopyGraphicThenImplementSolidReplacesThePixels) {
  Open([&](TForm2* f) {
    PaintSurface(1);
    f->Item("M_kopieren_Darst")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), PaintBox2Rect.size() + QSize(1, 1));
    EXPECT_EQ(DifferentPixels(copied, PaintBoxSurface.copy(QRect(PaintBox2Origin(), copied.size()))), 0);
    PaintBoxSurface.fill(Qt::white);
    f->Item("M_Bmp_Voll")->trigger();
    EXPECT_EQ(DifferentPixels(PaintBoxSurface.copy(QRect(QPoint(0, 0), copied.size())), copied), 0);
    EXPECT_EQ(PaintBoxSurface.pixel(copied.width() + 2, 3), qRgb(255, 255, 255));
  });
}

TEST_F(GraphPictureCommandsTest, ImplementWithoutAPictureOnTheClipboardSaysSo) {
  Open([&](TForm2* f) {
    PaintSurface(2);
    const QImage before = PaintBoxSurface.copy();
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
  ASSERT_TRUE(SavePictureFile(small, Home("WMF/bitmap.wmf"), PictureFormat::Bitmap));
  struct Case {
    const char* item;
    const char* file;
    int catalogueIndex;  // -1: a message of its own
  };
  Open([&](TForm2* f) {
    PaintSurface(1);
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
    ASSERT_EQ(image->picture.size(), QSize(1080, 640));
    // Centred without scaling: page column k + x shows paint box column x, from the paint box's row 5.
    const int k = int(std::nearbyint((1080 - before.width()) / 2.0));
    const int shownWidth = before.width() - CompositeOffsetX - 2;
    int wrong = 0;
    for (int y = 0; y < 640 && y + 5 < before.height() - CompositeOffsetY - 5; y += 5) {
      for (int x = 0; x < shownWidth; x += 5)
        wrong += image->picture.pixel(k + x, y) != before.pixel(x, y + 5);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(image->picture.pixel(k + shownWidth + 1, 100), qRgb(255, 255, 255));
  });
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
      PaintBoxSurface.fill(Qt::red);
      QImage picture;
      ScopedPreviewHook hook([&](Report& r) {
        const ReportDocument doc = r.Run();
        if (!doc.pages.empty() && !doc.pages[0].images.empty()) picture = doc.pages[0].images[0].picture;
      });
      f->Item("DruckenmitVorschau1")->trigger();
      ASSERT_EQ(picture.size(), QSize(1080, 640));
      EXPECT_EQ(picture.pixel(1070, 300) == qRgb(255, 0, 0), c.filledToTheRight);
      EXPECT_EQ(picture.pixel(540, 300), qRgb(255, 0, 0));
      testing_support::DeletePendingWindows();
    }
  });
}

TEST_F(GraphPictureCommandsTest, PreviewHidesTheTrigonometryPanelAndShowsItAgain) {
  SineCosineGraph = 1;
  Open([&](TForm2* f) {
    f->Pan_Trigon->show();
    f->Button("Btn_Einblenden")->hide();
    bool hiddenDuringPreview = false;
    bool buttonShownDuringPreview = false;
    ScopedPreviewHook hook([&](Report&) {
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
  SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
  SharedPrinter().setOutputFileName(pdf);
  Open([&](TForm2* f) {
    PaintSurface(0);
    MessageRecorder messages;
    f->Item("Drucken1")->trigger();
    EXPECT_TRUE(messages.Requests().isEmpty());
  });
  EXPECT_TRUE(Bytes("print.pdf").startsWith("%PDF"));
  SharedPrinter().setOutputFileName(Home("missing/print.pdf"));
  Open([&](TForm2* f) {
    MessageRecorder messages;
    f->Item("Drucken1")->trigger();
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
  });
  SharedPrinter().setOutputFileName(QString());
}

TEST(GraphFileDialogFilters, PairsBecomeQtNameFilters) {
  EXPECT_EQ(QtNameFilters("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif"),
            (QStringList{"Bitmap (*.bmp) (*.BMP *.bmp)", "GIF (*.gif) (*.gif *.GIF)"}));
  EXPECT_EQ(QtNameFilters("WMF file *.wmf|*.wmf"), QStringList{"WMF file *.wmf (*.wmf *.WMF)"});
  EXPECT_EQ(QtNameFilters("All|"), QStringList{"All (*)"});
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

}  // namespace
}  // namespace kv
