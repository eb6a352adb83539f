/*
 * Drives the window for the global 2D graph settings, and the pen style window opened from it,
 * through their real buttons and keys. Show() opens the window modally and runs a test's script
 * inside it, while hooks answer the colour and font dialogs. Changes act on the global graph
 * variables at once; OK writes them to Global.ini, and cancelling must put them back. Two tests
 * make the disk fail in several ways and check that the files keep their contents and the user is
 * told.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "../support/failing_disk.h"
#include "../support/message_recorder.h"
#include "../support/modal_hook.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "../support/system_click.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/global_settings_dialog.h"
#include "graph2d/graph_state.h"
#include "graph2d/pen_style_dialog.h"
#include "graph2d/scaling_dialog.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {

class GlobalSettingsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    // Hands out the prepared answers in order. When the list is empty it returns nullopt, the
    // answer for no colour chosen.
    oldPick_ = SetColourPickHook([this](const QColor&) { return picks_.isEmpty() ? std::nullopt : picks_.takeFirst(); });
    GraphGridPenStyle = 0;
    // Medium grey, 128 in each channel: 128 * 65536 + 128 * 256 + 128. The cancel test expects
    // these starting values back.
    GraphGridPenColor = 8421504;
    GraphBackColor = 16777215;
  }
  void TearDown() override {
    SetColourPickHook(oldPick_);
    // Only needed when a test left a window open. The windows go before the settings are closed.
    if (Form8) delete Form8.data();
    if (Form121) delete Form121.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Shows "Global settings 2D graph" modally and runs `during` in it.
  void Show(const std::function<void(TForm121*)>& during) {
    CreateFormOnce(Form121);
    // Called for each modal window, so it also serves the pen style window that opens while
    // `during` is still running.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form121.data()) during(Form121.data());
      if (w == Form8.data() && pen_) pen_(Form8.data());
    });
    // Returns when the window has closed, so the script has to close it by some button or key. The
    // pointer is null afterwards, because the window deletes itself.
    ShowForm(Form121, 1);
    EXPECT_FALSE(Form121);
  }

  // Script for the pen style window; left empty by tests that do not open it.
  std::function<void(TForm8*)> pen_;
  QList<std::optional<QColor>> picks_;
  ColourPickHook oldPick_;
};

TEST_F(GlobalSettingsTest, GridColourAndPenStyleAreWrittenByOk) {
  picks_ = {QColor(Qt::red)};
  pen_ = [](TForm8* f) {
    EXPECT_EQ(f->windowTitle(), "Pen style");
    EXPECT_EQ(f->ItemIndex(), 0);
    f->SetItemIndex(1);  // "2"
    f->BtnOK->click();
    EXPECT_TRUE(f->isVisible());  // "&Use" keeps the window open
    // Cancelling after "&Use" does not take the style back: the caller still sees PenDot.
    f->Btn_Abbruch->click();
  };
  Show([](TForm121* f) {
    EXPECT_EQ(f->windowTitle(), "Global settings 2D graph");
    EXPECT_TRUE(f->findChild<QLabel*>("Image1")->isVisibleTo(f));
    f->SpeedButton2->click();
    f->bsSkinSpeedButton3->click();
    EXPECT_EQ(GraphGridPenStyle, PenDot);
    EXPECT_TRUE(f->findChild<QLabel*>("Image2")->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QLabel*>("Image1")->isVisibleTo(f));
    // The blanks around the name must be gone both in the file and in AxisNameX.
    f->Ed_X->setText("  Time ");
    f->BtnOK->click();
  });
  EXPECT_EQ(GlobalIni->ReadString("Graph", "Penstyle", ""), "2");
  EXPECT_EQ(GlobalIni->ReadString("Graph", "Pencolor", ""), "255");
  EXPECT_EQ(GlobalIni->ReadString("Graph", "XText", ""), "Time");
  EXPECT_EQ(GraphGridPenColor, clRed);
  EXPECT_EQ(AxisNameX, "Time");
}

TEST_F(GlobalSettingsTest, EveryCancelPutsTheValuesBack) {
  const QByteArray before = Bytes("IniFiles/Global.ini");
  // Button, menu action and Escape key are separate ways out, and each has to undo the changes.
  const QList<std::function<void(TForm121*)>> ways = {
      [](TForm121* f) { f->Btn_Abbruch->click(); },
      [](TForm121* f) { f->findChild<QAction*>("Beenden1")->trigger(); },
      [](TForm121* f) { QTest::keyClick(f, Qt::Key_Escape); },
  };
  for (qsizetype i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    // Each round uses up one colour, so the list is filled again.
    picks_ = {QColor(Qt::red)};
    pen_ = [](TForm8* f) {
      f->SetItemIndex(3);
      f->BtnOK->click();
    };
    Show([&](TForm121* f) {
      f->bsSkinSpeedButton1->click();
      f->bsSkinSpeedButton3->click();
      // The new values already hold while the window is open, so cancelling has something to undo.
      // Without this check the test would pass even if the buttons did nothing.
      EXPECT_EQ(GraphBackColor, clRed);
      EXPECT_EQ(GraphGridPenStyle, PenDashDot);
      ways[i](f);
    });
    EXPECT_EQ(GraphBackColor, 16777215);
    EXPECT_EQ(GraphGridPenStyle, 0);
    EXPECT_EQ(Bytes("IniFiles/Global.ini"), before);
  }
}

TEST_F(GlobalSettingsTest, OkOnAFailingDiskSaysTheSettingsCouldNotBeSaved) {
  using testing_support::DiskFailure;
  const QString file = Home("IniFiles/Global.ini");
  // Uses real key presses and a click through the window, so the save runs along the same path as
  // for a user.
  const auto typeAndOk = [](TForm121* f) {
    f->Ed_X->setFocus();
    f->Ed_X->selectAll();
    QTest::keyClicks(f->Ed_X, "Time");
    testing_support::ClickThroughWindow(f->BtnOK);
  };
  // The settings file as it is, and grown to 100 KB, which reaches the disk in several writes.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) {
      // The batch puts off saving until EndBatch, which avoids 3000 rewrites of the file. A line
      // takes at least 37 bytes, so the file grows past 111000.
      GlobalIni->BeginBatch();
      for (int i = 0; i < 3000; ++i) GlobalIni->WriteString("Notes", QString("Note%1").arg(i), QString(30, u'n'));
      ASSERT_TRUE(GlobalIni->EndBatch());
    }
    const QByteArray before = Bytes("IniFiles/Global.ini");
    ASSERT_GT(before.size(), large ? 100000 : 500);
    for (const DiskFailure failure : testing_support::AllDiskFailures()) {
      SCOPED_TRACE(testing_support::DiskFailureName(failure));
      testing_support::MessageRecorder messages;
      {
        // The inner block ends the failure before the files are read again for the checks.
        testing_support::ScopedDiskFailure disk(failure, before.size());
        ASSERT_TRUE(disk.Active());
        Show(typeAndOk);
      }
      ASSERT_EQ(messages.Requests().size(), 1);
      EXPECT_EQ(messages.Requests()[0].catalogueIndex, 187);
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      EXPECT_TRUE(messages.Texts()[0].contains("Error while saving file. File could not be saved !"));
      EXPECT_TRUE(messages.Texts()[0].contains("\n " + file + " \n Reason: ")) << messages.Texts()[0].toStdString();
      EXPECT_EQ(Bytes("IniFiles/Global.ini"), before);
      // Hidden files are counted too, so a temporary file left by the broken save would raise the
      // number above three.
      EXPECT_EQ(QDir(Home("IniFiles")).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
  }
  testing_support::MessageRecorder messages;
  // With the disk working again the same steps must succeed: a failed save may not block later
  // ones. The value is read through a new IniFile, so it comes from the disk and not from memory.
  Show(typeAndOk);
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(IniFile(file).ReadString("Graph", "XText", ""), "Time");
}

TEST_F(GlobalSettingsTest, TextFontComesFromTheFontDialog) {
  // One button asks for the font and then for the colour, so both answers are prepared.
  const FontPickHook old = SetFontPickHook([](const QFont&) { return QFont("DejaVu Serif", 12); });
  picks_ = {QColor(Qt::blue)};
  Show([](TForm121* f) {
    f->bsSkinSpeedButton2->click();
    f->BtnOK->click();
  });
  SetFontPickHook(old);
  EXPECT_EQ(GlobalIni->ReadString("Graph", "Fontname", ""), "DejaVu Serif");
  EXPECT_EQ(GlobalIni->ReadString("Graph", "Fontsize", ""), "12");
  EXPECT_EQ(GraphFontColor, clBlue);
}

TEST_F(GlobalSettingsTest, OriginalStateAsksFirst) {
  GlobalIni->WriteString("Graph", "XL-Koord", "-7");
  // No comes first because it must leave everything as it was, so the round with Yes still finds
  // the changed "-7".
  for (int answer : {MrNo, MrYes}) {
    SCOPED_TRACE(answer);
    testing_support::MessageRecorder messages(answer);
    const QByteArray global = Bytes("IniFiles/Global.ini"), col = Bytes("IniFiles/Col.ini");
    // Differs from the standard grey, so that the reset to 8421504 can be seen; the same goes for
    // EqualScaling.
    GraphGridPenColor = 255;
    EqualScaling = 1;
    Show([](TForm121* f) { f->Btn_Urzustand->click(); });
    EXPECT_EQ(messages.Indices(), QList<int>{155});
    if (answer == MrNo) {
      EXPECT_EQ(Bytes("IniFiles/Global.ini"), global);
      EXPECT_EQ(Bytes("IniFiles/Col.ini"), col);
      EXPECT_EQ(EqualScaling, 1);
      continue;
    }
    EXPECT_EQ(GlobalIni->ReadString("Graph", "XL-Koord", ""), "-30,000");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "XLPAR-Gleich", ""), "-26,666666");
    EXPECT_EQ(GlobalIni->ReadString("Aufloesung", "Typ", ""), "STANDARD");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "SW", ""), "3");
    EXPECT_EQ(GraphGridPenColor, 8421504);
    EXPECT_EQ(EqualScaling, 0);
  }
}

TEST_F(GlobalSettingsTest, OriginalStateOnAFailingDiskNamesTheFilesThatKeptTheirContents) {
  struct Setting {
    IniFile* ini;
    const char* section;
    const char* key;
    const char* mine;
    const char* standard;
  };
  // One changed value in each of the two files, both different from the standard, so the value
  // found later tells whether that file was reset.
  const Setting settings[] = {{GlobalIni, "Graph", "XL-Koord", "-7", "-30,000"}, {ColIni, "BF22", "Color2", "77", "0"}};
  for (const testing_support::DiskFailure failure : testing_support::AllDiskFailures()) {
    SCOPED_TRACE(testing_support::DiskFailureName(failure));
    QList<QByteArray> before;
    for (const Setting& s : settings) {
      // Written again for each kind of failure, since the round before may have reset one of the
      // files.
      ASSERT_TRUE(s.ini->WriteString(s.section, s.key, s.mine));
      before << Bytes("IniFiles/" + QFileInfo(s.ini->FileName()).fileName());
    }
    testing_support::MessageRecorder messages(MrYes);
    {
      // A full disk has room for Global.ini, not for Col.ini.
      testing_support::ScopedDiskFailure disk(failure, before[1].size());
      ASSERT_TRUE(disk.Active());
      Show([](TForm121* f) { testing_support::ClickThroughWindow(f->Btn_Urzustand); });
    }
    // One question and then one error message, even when both files could not be written.
    ASSERT_EQ(messages.Indices(), QList<int>({155, 187}));
    const QString text = messages.Texts()[1];
    EXPECT_TRUE(text.contains("Error while saving file. File could not be saved !"));
    for (qsizetype i = 0; i < 2; ++i) {
      const Setting& s = settings[i];
      // Which files survive depends on the kind of failure, so it is read from the disk. The
      // message must name a file exactly when its bytes are unchanged.
      const bool kept = Bytes("IniFiles/" + QFileInfo(s.ini->FileName()).fileName()) == before[i];
      EXPECT_EQ(text.contains("\n " + s.ini->FileName() + " "), kept) << s.ini->FileName().toStdString();
      // Either the old value or the standard one; a half-written file would give neither.
      EXPECT_EQ(IniFile(s.ini->FileName()).ReadString(s.section, s.key, ""), kept ? s.mine : s.standard);
    }
  }
}

TEST_F(GlobalSettingsTest, PenStyleWindowOpensOnTheCurrentStyle) {
  for (int style = 0; style < 4; ++style) {
    SCOPED_TRACE(style);
    GraphGridPenStyle = std::uint8_t(style);
    CreateFormOnce(Form8);
    // The list index is not taken as the style number itself but translated through the table.
    EXPECT_EQ(kPenStyleOfItem[std::size_t(Form8->ItemIndex())], style);
    // CreateFormOnce needs the old window gone, otherwise the next round would not open on its own
    // style.
    delete Form8.data();
  }
}

}  // namespace
}  // namespace kv
