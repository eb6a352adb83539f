// The window "Property analysis" opened by the graph window's command: its controls with and without
// auxiliary lines, the numerical analysis it opens, and the graphical origin analysis with its options.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/analysis/group_properties_dialog.h"
#include "objects2d/analysis/group_state.h"
#include "objects2d/analysis/numerical_analysis_view.h"
#include "objects2d/analysis/object_groups_window.h"
#include "objects2d/analysis/origin_analysis.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_popup.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/help_viewer.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ScopedModalHook;
using testing_support::ScopedObjectColours;

// Opens the property analysis window through the graph window's command and plays the user in it.
// Run starts the command under a modal hook that hands the main window to the test, gives the
// style dialog to propertiesHand_ and merely counts the numerical view; Analyse fills
// propertiesHand_ before it clicks. The results are read back from the object stores,
// DialogCancelled and the update counter. The stores are global, so a test that needs objects
// calls Construction before Run. The last test calls the origin functions directly, without a
// window.
constexpr TColor kChainRed = 0x0000FF, kChainGreen = 0x00FF00, kChainYellow = 0x00FFFF;

const ObjectRecord& Circle(qint32 i) { return Objects(Kind::KRE)[size_t(i)]; }
// Reads the colour through a field built from 0 instead of a named one; for a circle it gives back
// what was stored as TKreis::PenColor.
qint32 PenColour(const ObjectRecord& r) { return r.Get(Field<qint32>{0}); }
// The record's own layout tells where the flag lies, so the same helper serves circles, the text
// and the triangle.
quint8 HiddenOf(const ObjectRecord& r) { return r.ByteAt(r.Layout().hidden); }
quint8 AuxOf(const ObjectRecord& r) { return r.ByteAt(r.Layout().showAuxLines); }

class PropertyAnalysisTest : public testing_support::ProgramFolderTest {
 protected:
  // Starts from empty graph steps and puts in just the one that counts updates. AuxLinesVisible is
  // 1 here because the graphical analysis is offered only then; a test that wants the short window
  // sets it to 0 before Run.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    GraphSteps() = {};
    GraphSteps().UpdateObjectCommands = [this](int) { ++updates_; };
    InstallObjectVisibilityCommands();
    InstallGroupWindows();
    AuxLinesVisible = 1;
  }
  // The update step holds a pointer to this fixture, so the steps are emptied before the fixture
  // goes away.
  void TearDown() override {
    GraphSteps() = {};
    ProgramFolderTest::TearDown();
  }

  // A text, a filled triangle and six circles: 2 translated from 0, 5 rotated from 2, the others made
  // in dialogs; every circle yellow.
  static void Construction() {
    // Append returns the index of the new record, and that index makes the key: the first text
    // becomes TEE-0.
    ObjectList << ObjectKey(Kind::TEE, Store(Kind::TEE).Append());
    ObjectRecord& triangle = Objects(Kind::DRE)[size_t(Store(Kind::DRE).Append())];
    // A later test expects this colour and style to survive while the fill flag goes from 1 to 0.
    triangle.Set(TDreieck::BrushColor, qint32(kChainRed));
    triangle.Set(TDreieck::BrushStyle, quint8(4));
    triangle.Set(TDreieck::Filled, quint8(1));
    triangle.Set(TDreieck::IsOriginal, quint8(1));
    ObjectList << "DRE-0";
    for (qint32 i = 0; i < 6; ++i) {
      ObjectRecord& r = Objects(Kind::KRE)[size_t(Store(Kind::KRE).Append())];
      r.Set(TKreis::PenColor, qint32(kChainYellow));
      r.Set(TKreis::IsOriginal, quint8(i == 2 || i == 5 ? 0 : 1));
      // Circles 1, 3 and 4 name circle 0 as well, but they count as originals, so a chain ends at
      // them. From circle 5 the way is 5, 2, 0, where it stops because 0 is an original.
      r.Set(TKreis::Relation.SourceIndex, i == 2 ? 0 : i == 5 ? 2 : 0);
      ObjectList << ObjectKey(Kind::KRE, i);
    }
  }

  // The lines of the list box stand in the order of Keys(), so the position of a key is its row; a
  // key that is not listed gives -1.
  static int Row(TForm176& f, const char* key) { return int(f.Keys().indexOf(QString::fromLatin1(key))); }

  // Selects the line of `key` and runs the graphical analysis with `colour` (nothing: cancelled).
  void Analyse(TForm176& f, const char* key, std::optional<TColor> colour, bool fill = false) {
    f.Lb_Objekte->setCurrentRow(Row(f, key));
    ASSERT_TRUE(f.Btn_Herkunft->isEnabled());
    // Must live until the click at the end has returned, because the colour is asked for while the
    // style dialog is open.
    ScopedObjectColours colours({colour});
    // The lambda refers to the parameters of this call, so it may run only during the click below,
    // which returns after the dialog has closed.
    propertiesHand_ = [&](TForm178& p) {
      if (!colour) {
        ClickThroughWindow(p.Btn_Abbruch);
        return;
      }
      ClickThroughWindow(p.BitBtn1);
      p.Chb_Fuell->setChecked(fill);
      ClickThroughWindow(p.Btn_Ok);
    };
    ClickThroughWindow(f.Btn_Herkunft);
  }

  // The hook is called for nested windows too: while act works in the main window, a click there
  // can bring up the style dialog or the numerical view, and the type of the window decides what
  // happens. act has to close the main window itself. Afterwards the window must have been shown
  // exactly once and Form176 must be empty again.
  void Run(const std::function<void(TForm176&)>& act) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* form = dynamic_cast<TForm176*>(w)) {
        ++shown;
        act(*form);
      } else if (auto* form = dynamic_cast<TForm178*>(w)) {
        ++propertiesShown_;
        ASSERT_TRUE(propertiesHand_);
        propertiesHand_(*form);
      } else if (dynamic_cast<TForm177*>(w)) {
        ++numericalShown_;
      }
    });
    RunGraphCommand(QStringLiteral("M_AnalyseClick"), nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form176);
  }

  // The counters start at zero for each test, since a fixture object is made per test, but they
  // add up over several calls of Run within one.
  int updates_ = 0;
  int propertiesShown_ = 0;
  int numericalShown_ = 0;
  std::function<void(TForm178&)> propertiesHand_;
};

TEST_F(PropertyAnalysisTest, WithAuxiliaryLinesHiddenThereIsNoGraphicalAnalysisAndOkChangesNothing) {
  Construction();
  // Set before the window opens, whose layout depends on it: here the properties button stands at
  // 207, with auxiliary lines at 267.
  AuxLinesVisible = 0;
  Run([](TForm176& f) {
    EXPECT_EQ(f.windowTitle(), "Property analysis");
    EXPECT_EQ(f.size(), QSize(757, 399));
    EXPECT_EQ(f.Lb_Objekte->y(), 28);
    EXPECT_EQ(f.Lb_Objekte->size(), QSize(737, 241));
    EXPECT_FALSE(f.Btn_Herkunft->isVisibleTo(&f));
    EXPECT_FALSE(f.Chb_Zurueck->isVisibleTo(&f));
    EXPECT_FALSE(f.Chb_Ausblend->isVisibleTo(&f));
    EXPECT_EQ(f.Btn_Eigenschaft->x(), 207);
    EXPECT_EQ(f.Btn_Ok->x(), 351);
    EXPECT_EQ(f.Btn_Abbruch->x(), 493);
    EXPECT_EQ(FormHelpContext(&f), kPropertyAnalysisHelpContext);
    ClickThroughWindow(f.Btn_Ok);
  });
  // OK without a preceding graphical analysis is reported like a cancel, and no update is
  // requested.
  EXPECT_EQ(DialogCancelled, 1);
  EXPECT_EQ(updates_, 0);
}

TEST_F(PropertyAnalysisTest, TheAnalysesFollowTheSelectedKind) {
  Construction();
  ObjectList << "KRE-x" << "KRE-17";  // keys that name no object are not listed
  Run([this](TForm176& f) {
    EXPECT_EQ(f.Keys(), (QStringList{"TEE-0", "DRE-0", "KRE-0", "KRE-1", "KRE-2", "KRE-3", "KRE-4", "KRE-5"}));
    EXPECT_EQ(f.Btn_Herkunft->x(), 91);
    EXPECT_EQ(f.Btn_Eigenschaft->x(), 267);
    EXPECT_TRUE(f.Btn_Herkunft->isVisibleTo(&f));
    EXPECT_EQ(f.Lb_Objekte->currentRow(), 0);
    // The first object is a text: both analyses start disabled.
    for (QWidget* w : {static_cast<QWidget*>(f.Btn_Herkunft), static_cast<QWidget*>(f.Btn_Eigenschaft),
                       static_cast<QWidget*>(f.Chb_Detail)})
      EXPECT_FALSE(w->isEnabled());
    // These two options act on an analysed chain, so they stay disabled until a graphical analysis
    // has succeeded, whichever line is selected.
    EXPECT_FALSE(f.Chb_Zurueck->isEnabled());
    EXPECT_FALSE(f.Chb_Ausblend->isEnabled());
    f.Lb_Objekte->setCurrentRow(Row(f, "KRE-5"));
    EXPECT_TRUE(f.Btn_Herkunft->isEnabled());
    EXPECT_TRUE(f.Btn_Eigenschaft->isEnabled());
    f.Chb_Detail->setChecked(false);
    ClickThroughWindow(f.Btn_Eigenschaft);
    EXPECT_EQ(numericalShown_, 1);
    EXPECT_EQ(AnalysisDetailed, 0);
    EXPECT_EQ(AnalysisKind, "KRE");
    EXPECT_EQ(AnalysisIndex, 5);
    f.Lb_Objekte->setCurrentRow(0);
    EXPECT_FALSE(f.Btn_Eigenschaft->isEnabled());
    // The handlers are called directly because a disabled button passes no click on; this reaches
    // the check inside them.
    f.Btn_EigenschaftClick();  // a double click on a text does nothing
    f.Btn_HerkunftClick();     // nor does a graphical analysis of it
    EXPECT_EQ(numericalShown_, 1);
    EXPECT_EQ(propertiesShown_, 0);
    ClickThroughWindow(f.Btn_Abbruch);
  });
}

TEST_F(PropertyAnalysisTest, AnEmptyConstructionDisablesTheAnalyses) {
  Run([](TForm176& f) {
    EXPECT_EQ(f.Lb_Objekte->count(), 0);
    EXPECT_FALSE(f.Btn_Herkunft->isEnabled());
    EXPECT_FALSE(f.Chb_Detail->isEnabled());
    EXPECT_FALSE(f.Btn_Eigenschaft->isEnabled());
    ClickThroughWindow(f.Btn_Ok);
  });
  EXPECT_EQ(DialogCancelled, 1);
}

TEST_F(PropertyAnalysisTest, TheChainOfARotatedImageTakesTheStyleAndOkHidesTheRest) {
  Construction();
  Run([this](TForm176& f) {
    Analyse(f, "KRE-5", kChainGreen);
    // The chain lists plain indices without the kind, the original first and the selected object
    // last.
    EXPECT_EQ(f.AnalysedChain, (QStringList{"0", "2", "5"}));
    for (qint32 i : {0, 2, 5}) EXPECT_EQ(PenColour(Circle(i)), kChainGreen) << i;
    for (qint32 i : {1, 3, 4}) EXPECT_EQ(PenColour(Circle(i)), kChainYellow) << i;
    EXPECT_TRUE(f.Chb_Zurueck->isEnabled());
    EXPECT_TRUE(f.Chb_Ausblend->isEnabled());
    EXPECT_TRUE(f.Chb_Ausblend->isChecked());
    EXPECT_EQ(f.Lb_Objekte->currentRow(), 0);
    EXPECT_TRUE(f.Btn_Herkunft->isEnabled()) << "the controls keep their state until a line is selected";
    ClickThroughWindow(f.Btn_Ok);
  });
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(updates_, 1);
  // With the hiding option left checked, OK shows the chain with its auxiliary lines and hides
  // every other object, the text and the triangle included.
  for (qint32 i : {0, 2, 5}) {
    EXPECT_EQ(HiddenOf(Circle(i)), 0) << i;
    EXPECT_EQ(AuxOf(Circle(i)), 1) << i;
    EXPECT_EQ(PenColour(Circle(i)), kChainGreen) << i;
  }
  for (qint32 i : {1, 3, 4}) EXPECT_EQ(HiddenOf(Circle(i)), 1) << i;
  EXPECT_EQ(HiddenOf(Objects(Kind::TEE)[0]), 1);
  EXPECT_EQ(HiddenOf(Objects(Kind::DRE)[0]), 1);
}

TEST_F(PropertyAnalysisTest, SettingTheOthersBackActsOnTheLastChainAndKeepsBrushes) {
  Construction();
  Run([this](TForm176& f) {
    Analyse(f, "KRE-5", kChainGreen);
    // The second analysis replaces the chain 0, 2, 5 by 1 alone, so the green circles now belong
    // to the others and turn black on OK.
    Analyse(f, "KRE-1", kChainRed, true);
    EXPECT_EQ(f.AnalysedChain, QStringList{"1"});
    f.Chb_Zurueck->setChecked(true);
    // An analysis leaves this option checked; it is cleared so that all six circles stay visible.
    f.Chb_Ausblend->setChecked(false);
    ClickThroughWindow(f.Btn_Ok);
  });
  for (qint32 i : {0, 2, 3, 4, 5}) EXPECT_EQ(PenColour(Circle(i)), clBlack) << i;
  EXPECT_EQ(PenColour(Circle(1)), kChainRed);
  EXPECT_EQ(Circle(1).Get(TKreis::Filled), 1);
  // Neither Construction nor Analyse chooses a brush colour for the circle, so this blue is not an
  // input of the test.
  EXPECT_EQ(Circle(1).Get(TKreis::BrushColor), clBlue);
  const ObjectRecord& triangle = Objects(Kind::DRE)[0];
  // Setting back clears the fill flag only; brush colour and style keep the values from
  // Construction.
  EXPECT_EQ(triangle.Get(TDreieck::Filled), 0);
  EXPECT_EQ(triangle.Get(TDreieck::BrushColor), kChainRed);
  EXPECT_EQ(triangle.Get(TDreieck::BrushStyle), 4);
  for (qint32 i = 0; i < 6; ++i) EXPECT_EQ(HiddenOf(Circle(i)), 0);
}

TEST_F(PropertyAnalysisTest, ACancelledSecondAnalysisKeepsTheFirstAndItsStyle) {
  Construction();
  Run([this](TForm176& f) {
    Analyse(f, "KRE-5", kChainGreen);
    // Without a colour the style dialog is opened and cancelled, so it counts as shown but must
    // leave chain and style alone. OK then hides circle 1, which is not in the first chain.
    Analyse(f, "KRE-1", std::nullopt);
    EXPECT_EQ(propertiesShown_, 2);
    EXPECT_EQ(f.AnalysedChain, (QStringList{"0", "2", "5"}));
    EXPECT_EQ(f.ChainStyle().penColor, kChainGreen);
    for (qint32 i : {0, 2, 5}) EXPECT_EQ(PenColour(Circle(i)), kChainGreen) << i;
    EXPECT_TRUE(f.Chb_Ausblend->isEnabled());
    ClickThroughWindow(f.Btn_Ok);
  });
  for (qint32 i : {0, 2, 5}) {
    EXPECT_EQ(PenColour(Circle(i)), kChainGreen) << i;
    EXPECT_EQ(HiddenOf(Circle(i)), 0) << i;
  }
  EXPECT_EQ(HiddenOf(Circle(1)), 1);
}

TEST_F(PropertyAnalysisTest, CancelAndEscapeUndoEveryAnalysis) {
  Construction();
  // Both passes share one construction. The second can start from yellow circles only because the
  // first cancel has put all of them back.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape);
    Run([&](TForm176& f) {
      Analyse(f, "KRE-5", kChainGreen);
      // Two analyses on different chains: undoing just the last would restore circle 3 and leave
      // 0, 2 and 5 green.
      Analyse(f, "KRE-3", kChainRed);
      if (escape)
        QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
      else
        ClickThroughWindow(f.Btn_Abbruch);
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(DialogCancelled, 1);
    for (qint32 i = 0; i < 6; ++i) EXPECT_EQ(PenColour(Circle(i)), kChainYellow) << i;
  }
  EXPECT_EQ(updates_, 0);
}

TEST_F(PropertyAnalysisTest, F1AndHelpOpenThePage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  testing_support::MessageRecorder messages;
  Run([](TForm176& f) {
    QTest::keyClick(f.windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 1964);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Property analysis");
    // The window is deleted so that the menu item has to open a new one instead of finding this
    // one.
    delete HelpWindow();
    f.findChild<QAction*>("Hilfe1")->trigger();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 1964);
    delete HelpWindow();
    ClickThroughWindow(f.Btn_Abbruch);
  });
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// ---- The options without the window -----------------------------------------------------------

TEST_F(PropertyAnalysisTest, TheRootOfAChainWhoseSourceIsHiddenGetsNoRelationLines) {
  Construction();
  GroupStyle style;
  style.penColor = kChainGreen;
  // Circle 3 (made in a dialog) names object 0 as its source, which the hiding leaves hidden.
  const QStringList chain = ApplyOriginAnalysis(Kind::KRE, 3, style);
  EXPECT_EQ(chain, QStringList{"3"});
  HideOtherObjects(Kind::KRE, chain, style);
  EXPECT_EQ(HiddenOf(Circle(3)), 0);
  // In the chain 0, 2, 5 the original names itself as source and gets its lines, since it is
  // visible; here the source is circle 0, which is hidden.
  EXPECT_EQ(AuxOf(Circle(3)), 0);
  EXPECT_EQ(HiddenOf(Circle(0)), 1);
  // A text has no origin to follow, and index 9 lies beyond the six circles 0 to 5; both give an
  // empty chain.
  EXPECT_TRUE(ApplyOriginAnalysis(Kind::TEE, 0, style).isEmpty());
  EXPECT_TRUE(ApplyOriginAnalysis(Kind::KRE, 9, style).isEmpty());
}

}  // namespace
}  // namespace kv
