#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/picture_files.h"
#include "reports/graph_picture_report.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/quantities/fractal_picture_view.h"
#include "tools/quantities/mandelbrot_julia_window.h"

namespace kv {
namespace {

constexpr QRgb kUntouched = 0xff090909;

class FractalWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CreateFormOnce(Form130);
    ASSERT_TRUE(Form130);
    Form130->show();
  }
  void TearDown() override {
    SetFractalColumnHook({});
    delete Form131.data();
    delete Form130.data();
    if (HelpViewer* help = HelpWindow()) delete help;
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  // Presses "&Graph" and acts on the drawing window, sized 120 x 90 for its paint box, after its first run.
  void Graph(const std::function<void(TForm131*)>& act, const std::function<void()>& press = {}) {
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      auto* f = qobject_cast<TForm131*>(form);
      ASSERT_NE(f, nullptr);
      f->setWindowState(Qt::WindowNoState);
      f->PaintBox1->setFixedSize(120, 90);
      f->adjustSize();
      f->PaintBox1->FitPicture();
      f->FormActivate();
      act(f);
    });
    if (press) press();
    else Form130->Btn_Graph->click();
  }
};

TEST_F(FractalWindowTest, DefaultPictureHasABlackBodyAndZoomHalvesTheView) {
  Graph([](TForm131* f) {
    EXPECT_EQ(f->windowTitle(), "Mandelbrot sets");
    EXPECT_FALSE(f->Running());
    EXPECT_EQ(f->ViewEdge(), -2);
    // c = 0 lies at column 3.35 / (2 / 45) ≈ 75, row 45.
    EXPECT_EQ(f->Picture().pixel(75, 45), qRgb(0, 0, 0));
    EXPECT_EQ(f->Picture().pixel(0, 45), FractalPalette[2]);
    EXPECT_TRUE(f->Item("Zoom1")->isEnabled());
    EXPECT_TRUE(f->Button("Sp_Btn_Zoom_Kleiner")->isEnabled());
    EXPECT_FALSE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
    EXPECT_EQ(f->PaintBox1->contextMenuPolicy(), Qt::CustomContextMenu);
    f->Item("Zoomin2")->trigger();
    EXPECT_EQ(f->ViewEdge(), -1);
    EXPECT_TRUE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
    f->Button("Sp_Btn_Zoom_Ursprung")->click();
    EXPECT_EQ(f->ViewEdge(), -2);
    EXPECT_FALSE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
  });
  EXPECT_EQ(FractalKind, kMandelbrotKind);
  EXPECT_EQ(FractalIterations, 100);
  EXPECT_EQ(FractalLimit, 4);
}

TEST_F(FractalWindowTest, AKeyStopsTheRunAndKeepsThePartialPicture) {
  Form130->Chb_Farbig->setChecked(true);
  EXPECT_FALSE(Form130->Chb_SW->isEnabled());
  Graph([](TForm131* f) {
    f->Picture().fill(kUntouched);
    bool sawDisabled = false;
    SetFractalColumnHook([&](int done) {
      if (done != 10) return;
      sawDisabled = !f->Item("Zoom1")->isEnabled() && f->PaintBox1->contextMenuPolicy() == Qt::NoContextMenu;
      QTest::keyClick(f, Qt::Key_A);
    });
    f->Item("Zoomout1")->trigger();
    SetFractalColumnHook({});
    EXPECT_TRUE(sawDisabled);
    EXPECT_FALSE(f->Running());
    EXPECT_EQ(f->ViewEdge(), -3);
    EXPECT_EQ(f->Picture().pixel(9, 10), 0xffffffff);  // escaped at once: white
    EXPECT_EQ(f->Picture().pixel(10, 10), kUntouched);
    EXPECT_EQ(f->Picture().pixel(100, 45), kUntouched);
    EXPECT_TRUE(f->Item("Zoom1")->isEnabled());
    // A key after the run does not stop the next one.
    QTest::keyClick(f, Qt::Key_B);
    f->Item("Zoomin1")->trigger();
    EXPECT_EQ(f->Picture().pixel(75, 45), qRgb(0, 0, 0));
    EXPECT_NE(f->Picture().pixel(119, 89), kUntouched);
  });
}

TEST_F(FractalWindowTest, ClosingDuringARunStopsItFirst) {
  Graph([](TForm131* f) {
    QPointer<TForm131> window = f;
    SetFractalColumnHook([&](int done) {
      if (done == 5) window->Button("Sp_Btn_Beenden")->click();
    });
    f->Item("Zoomout1")->trigger();
    SetFractalColumnHook({});
    EXPECT_TRUE(window.isNull() || !window->isVisible());
  });
}

TEST_F(FractalWindowTest, ExamplesThreeAndFourDrawJuliaSets) {
  for (const char* item : {"Beispiel31", "Beispiel41"}) {
    QString caption;
    Graph([&](TForm131* f) { caption = f->windowTitle(); },
          [&] { Form130->Item(QString::fromLatin1(item))->trigger(); });
    EXPECT_EQ(caption, "Julia sets") << item;
    EXPECT_TRUE(Form130->Rb_Julia->isChecked());
    EXPECT_FALSE(Form130->Ed_Grenzwert->isVisible());
    EXPECT_TRUE(Form130->Ed_Grenz_Jul_Unt->isVisible());
    EXPECT_TRUE(Form130->Ed_Grenz_Jul_Ob->isVisible());
    EXPECT_EQ(FractalKind, kJuliaKind);
  }
  EXPECT_EQ(StripBlanks(Form130->Ed_Grenz_Jul_Unt->Text()), "-0,234");
}

TEST_F(FractalWindowTest, SavedPictureLoadsBackPixelForPixel) {
  testing_support::MessageRecorder messages(MrNo);
  const QString file = DataPath(QStringLiteral("Bitmaps/picture.bmp"));
  Graph([&](TForm131* f) {
    const QImage drawn = f->Picture().copy();
    testing_support::ScopedFileDialogHook dialogs({file});
    f->Item("Speichern2")->trigger();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(dialogs.Requests().first().title, "Save image file");
    EXPECT_EQ(dialogs.Requests().first().folder, DataPath(QStringLiteral("Bitmaps")));
    const QByteArray saved = [&] { QFile in(file); in.open(QIODevice::ReadOnly); return in.readAll(); }();

    // Over an existing file message 26 asks; No writes nothing.
    f->Picture().fill(Qt::red);
    dialogs.Answer({file});
    f->Item("Speichern2")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>({26}));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), saved);

    dialogs.Answer({file});
    f->Item("Laden1")->trigger();
    EXPECT_EQ(f->Picture().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));

    // A missing file and a file that is no bitmap draw the previous picture back with a message.
    const QImage before = f->Picture().copy();
    const QString junk = DataPath(QStringLiteral("Bitmaps/junk.bmp"));
    QFile out(junk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("no picture");
    out.close();
    messages.Clear();
    dialogs.Answer({DataPath(QStringLiteral("Bitmaps/none.bmp")), junk});
    f->Item("Laden1")->trigger();
    f->Item("Laden1")->trigger();
    ASSERT_EQ(messages.Requests().size(), 2);
    EXPECT_EQ(messages.Indices().first(), 156);
    EXPECT_EQ(f->Picture(), before);
  });
}

TEST_F(FractalWindowTest, ATruncatedBitmapIsRefusedAndThePictureStays) {
  testing_support::MessageRecorder messages(MrYes);
  const QString whole = DataPath(QStringLiteral("Bitmaps/whole.bmp"));
  const QString cut = DataPath(QStringLiteral("Bitmaps/cut.bmp"));
  Graph([&](TForm131* f) {
    testing_support::ScopedFileDialogHook dialogs({whole});
    f->Item("Speichern2")->trigger();
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    ASSERT_GT(bytes.size(), 1000);
    for (const qsizetype length : {bytes.size() - 1, bytes.size() / 2, qsizetype(100)}) {
      SCOPED_TRACE(length);
      QFile out(cut);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(bytes.left(length));
      out.close();
      f->Picture().fill(Qt::green);
      const QImage before = f->Picture().copy();
      messages.Clear();
      dialogs.Answer({cut});
      f->Item("Laden1")->trigger();
      EXPECT_EQ(messages.Requests().size(), 1);
      EXPECT_EQ(f->Picture(), before);
    }
  });
}

TEST_F(FractalWindowTest, PrintFillsThePicturePage) {
  Graph([&](TForm131* f) {
    ReportDocument doc;
    const QString pdf = DataPath(QStringLiteral("page.pdf"));
    bool written = false;
    testing_support::ScopedPreviewHook hook([&](Report& r) {
      doc = r.Run();
      written = r.WritePdf(pdf);
    });
    f->Button("Sp_Btn_Drucken")->click();
    EXPECT_TRUE(written);
    ASSERT_EQ(doc.pages.size(), 1u);
    const PlacedImage* image = nullptr;
    for (const PlacedImage& i : doc.pages[0].images)
      if (i.itemName == "QRImage1") image = &i;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rect, QRect(20, 60, 1080, 640));
    EXPECT_EQ(image->picture.size(), QSize(1080, 600));
    // The body of the set, black, reaches the printed picture stretched from the paint box.
    EXPECT_EQ(image->picture.pixel(int(75 * 1075.0 / 115), int(5 + 40 * 600.0 / 75)), qRgb(0, 0, 0));
    EXPECT_EQ(image->picture.pixel(5, 2), 0xffffffff);
  });
}

TEST_F(FractalWindowTest, TheWindowOpensFillingTheScreenWithItsPicture) {
  for (const QSize screen : {QSize(1280, 1024), QSize(1920, 1080), QSize(1024, 768)}) {
    SCOPED_TRACE(screen.width());
    SetScreenSize(screen.width(), screen.height());
    int columns = 0;
    SetFractalColumnHook([&](int done) {
      columns = done;
      if (done == 40 && Form131) QTest::keyClick(Form131.data(), Qt::Key_Space);
    });
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      auto* f = qobject_cast<TForm131*>(form);
      ASSERT_NE(f, nullptr);
      QCoreApplication::processEvents();  // lays the window out; its activation may start the first run
      // Maximized, or given the screen's size where nothing maximizes it.
      EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
      EXPECT_GE(f->width(), std::min(screen.width(), f->screen()->availableGeometry().width()) - 20);
      const QSize box = f->PaintBox1->size();
      // The picture takes the window's width and all of its height but the tool bar's.
      EXPECT_GE(box.width(), f->width() - 10);
      EXPECT_GE(box.height(), f->height() * 4 / 5);
      f->FormActivate();
      EXPECT_EQ(columns, 40);
      // The first columns cover the picture's whole height.
      const QImage& picture = f->Picture();
      EXPECT_EQ(picture.size(), box);
      int drawn = 0;
      for (int y = 0; y < picture.height(); ++y) drawn += picture.pixel(10, y) != qRgb(255, 255, 255);
      EXPECT_EQ(drawn, picture.height());
    });
    testing_support::ClickThroughWindow(Form130->Btn_Graph);
    SetFractalColumnHook({});
  }
}

TEST_F(FractalWindowTest, HelpAndFieldRules) {
  testing_support::MessageRecorder messages;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  Form130->Item("Hilfe1")->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 8000);
  EXPECT_TRUE(messages.Requests().isEmpty());

  Form130->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form130.data()));
  testing_support::TypeIntoField(Form130->Ed_Aufloes, QStringLiteral("0"), Form130->Ed_Iter);
  EXPECT_EQ(StripBlanks(Form130->Ed_Aufloes->Text()), "2,000");
  testing_support::TypeIntoField(Form130->Ed_Iter, QString(), Form130->Ed_Grenzwert);
  EXPECT_EQ(StripBlanks(Form130->Ed_Iter->Text()), "100");

  testing_support::TypeIntoField(Form130->Ed_Grenzwert, QStringLiteral(","), Form130->Btn_Graph);
  EXPECT_FALSE(Form131);
  ASSERT_EQ(messages.Requests().size(), 1);
}

}  // namespace
}  // namespace kv
