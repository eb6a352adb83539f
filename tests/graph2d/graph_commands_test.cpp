#include "graph2d/graph_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../support/message_recorder.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

class PanelStandIn : public QWidget {};
QPointer<PanelStandIn> Form247;
QPointer<PanelStandIn> Form252;

class GraphCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphBackColor = 16777215;
    ScalingType = 3;
    GraphSteps() = {};
    InstallGraphCommands();
    oldHelpFolder_ = HelpFolder();
    SetHelpFolder(Home("Help/"));
    oldMissingPage_ = SetMissingHelpPageHandler([](int) { ShowCatalogMessage(197); });
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (HelpWindow()) delete HelpWindow();
    for (QPointer<PanelStandIn>* panel : {&Form247, &Form252}) {
      if (*panel) delete panel->data();
    }
    for (const char* cls : {"TForm247", "TForm252"}) UnregisterPanelWindow(cls);
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
    for (const char* dialog : {"TForm122", "TForm123", "TForm4"}) RegisterGraphSettingsDialog(dialog, {});
    for (const char* handler :
         {"DruckenmitVorschau1Click", "Scr_ZyklBewegungChangeChange", "Scr_Faktor_SChange"})
      RegisterGraphCommand(handler, {});
    SettingsCancelled = 0;
    SetHelpFolder(oldHelpFolder_);
    SetMissingHelpPageHandler(oldMissingPage_);
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  void OpenForm(const QString& cls) {
    auto form = std::make_shared<QWidget>();
    forms_.insert(cls, form);
    RegisterGraphTopicForm(cls, [form]() -> QWidget* { return form.get(); });
  }
  void CloseForms() {
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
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

  QHash<QString, std::shared_ptr<QWidget>> forms_;
  QString oldHelpFolder_;
  MissingHelpPageHandler oldMissingPage_;
};

// ---- Help contexts -----------------------------------------------------------------------------------

TEST_F(GraphCommandsTest, HelpRowsAreOrderedAndNamedOnce) {
  const QList<GraphHelpRow>& rows = GraphHelpRows();
  QSet<QString> names;
  int unordered = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i > 0 && rows[i].order < rows[i - 1].order) ++unordered;
    names.insert(rows[i].name.toLower());
  }
  EXPECT_EQ(unordered, 0);
  EXPECT_EQ(names.size(), rows.size());
  EXPECT_GE(rows.size(), 65);
}

TEST_F(GraphCommandsTest, HelpContextByTopic) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int context;
  };
  const QList<Case> cases = {
      {"nothing", [] {}, 0},
      {"demonstration 37", [] { DemoNumber = 37; }, 25300},
      {"demonstration 13", [] { DemoNumber = 13; }, 30008},
      {"demonstration 27 has no entry", [] { DemoNumber = 27; }, 0},
      {"statistics over demonstration 41",
       [&] {
         DemoNumber = 41;
         OpenForm("TForm11");
       },
       1065},
      {"parabola window in a demonstration",
       [&] {
         DemoNumber = 27;
         OpenForm("TForm80");
       },
       30000},
      {"parabola window alone", [&] { OpenForm("TForm80"); }, 1006},
      {"recursive sequence",
       [&] {
         OpenForm("TForm124");
         RecursiveSequence = 1;
       },
       30005},
      {"midpoint conics without a line",
       [&] {
         OpenForm("TForm104");
         ConicSectionIndex = 1;
       },
       1058},
      {"both triangle windows: the later row",
       [&] {
         TriangleGraph = 1;
         OpenForm("TForm68");
         OpenForm("TForm69");
       },
       1052},
      {"triangle graph without windows", [] { TriangleGraph = 1; }, 1013},
      {"construction with objects", [] { ActiveSection = 42; }, 1037},
      {"Taylor last",
       [&] {
         OpenForm("TForm1");
         OpenForm("TForm240");
       },
       1087},
      {"quadrilateral: list 4 after row 15",
       [] {
         TopicGraphMode = 1;
         DemoNumber = 46;
       },
       3800},
  };
  const quint8 section = ActiveSection;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGraphState();
    CloseForms();
    ActiveSection = 0;
    c.set();
    EXPECT_EQ(GraphHelpContext(), c.context);
  }
  ActiveSection = section;

  ResetGraphState();
  static bool testRowOn = true;
  AddGraphHelpRow({8, "test row", [] { return testRowOn; }, [] { return 30005; }});
  EXPECT_EQ(GraphHelpContext(), 30005);
  OpenForm("TForm69");  // row 9 comes after
  EXPECT_EQ(GraphHelpContext(), 1009);
  testRowOn = false;
}

TEST_F(GraphCommandsTest, HelpOpensThePageOfTheContext) {
  Put("Help/25300.htm", "<html><head><title>Addition - Subtraction</title></head><body>Add</body></html>");
  testing_support::MessageRecorder messages;
  DemoNumber = 37;
  Open([](TForm2* f) {
    f->Item("Hilfe1")->trigger();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 25300);
    HelpWindow()->Browser()->clear();
    f->Button("Sp_Btn_Hilfe")->click();  // the strip's button runs the same handler
    EXPECT_EQ(HelpWindow()->CurrentContext(), 25300);
  });
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(GraphCommandsTest, HelpWithoutAPageSaysSo) {
  testing_support::MessageRecorder messages;
  DemoNumber = 65;  // context 30004, no page
  Open([](TForm2* f) { QTest::keyClick(f, Qt::Key_F1); });
  EXPECT_EQ(messages.Indices(), QList<int>{197});
  EXPECT_FALSE(HelpWindow());
  messages.Clear();
  Open([](TForm2* f) { f->Item("Hilfe1")->trigger(); });  // no row holds: nothing
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// ---- Settings ------------------------------------------------------------------------------------------

TEST_F(GraphCommandsTest, OptionsOpenTheScalingDialogOfTheScalingType) {
  QStringList opened;
  for (const char* dialog : {"TForm122", "TForm123"}) {
    RegisterGraphSettingsDialog(dialog, [&opened, dialog] { opened << dialog; });
  }
  struct Case {
    int scalingType;
    bool equal;
    QString dialog;
  };
  for (const Case& c : {Case{3, false, "TForm123"}, Case{1, false, "TForm122"}, Case{0, true, "TForm122"},
                        Case{2, true, "TForm122"}}) {
    SCOPED_TRACE(c.scalingType);
    ScalingType = c.scalingType;
    EqualScaling = c.equal;
    opened.clear();
    Open([&](TForm2* f) {
      EqualScaling = c.equal;  // the creation step may set it from the layout
      MeasureClickCount = 3;
      const int before = f->RepaintCount();
      f->Item("Optionen1")->trigger();
      EXPECT_EQ(opened, QStringList{c.dialog});
      EXPECT_EQ(f->RepaintCount(), before + 1);
      EXPECT_EQ(MeasureClickCount, 0);
      EXPECT_EQ(f->Item("M_Messen")->isVisible(), c.equal);
    });
  }
  ScalingType = 3;
  EqualScaling = 0;
  Open([&](TForm2* f) {
    opened.clear();
    RegisterGraphSettingsDialog("TForm123", [&] {
      opened << "cancelled";
      SettingsCancelled = 1;
    });
    const int before = f->RepaintCount();
    f->Button("Sp_Btn_Einstellungen")->click();
    EXPECT_EQ(opened, QStringList{"cancelled"});
    EXPECT_EQ(f->RepaintCount(), before);  // cancelled: no repaint
  });
}

TEST_F(GraphCommandsTest, SettingsWithoutTheirDialogDoNothing) {
  ScalingType = 3;
  Open([](TForm2* f) {
    MeasureClickCount = 3;
    const int before = f->RepaintCount();
    f->Item("Optionen1")->trigger();
    f->Item("M_Fang")->trigger();
    EXPECT_EQ(f->RepaintCount(), before);
    EXPECT_EQ(MeasureClickCount, 3);
  });
}

TEST_F(GraphCommandsTest, PickRangeRepaintsAlsoAfterCancel) {
  int shown = 0;
  RegisterGraphSettingsDialog("TForm4", [&] {
    ++shown;
    SettingsCancelled = 1;
  });
  Open([&](TForm2* f) {
    const int before = f->RepaintCount();
    f->Item("M_Fang")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f->RepaintCount(), before + 1);
  });
}

TEST_F(GraphCommandsTest, NonLinearScalingSwitchesTheUnits) {
  testing_support::MessageRecorder messages;
  ScalingType = 3;
  EqualScaling = 1;
  ConstructionMode = 1;
  GraphSteps().ObjectCount = [] { return 2; };
  Open([&](TForm2* f) {
    ASSERT_TRUE(EqualScaling);
    f->Sp_Btn_Zoom_GroesserClick();  // zoomed in, so that the reset shows
    ASSERT_TRUE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
    f->Item("M_Aufloes")->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{184});
    EXPECT_FALSE(EqualScaling);
    EXPECT_FALSE(FixedDrawingSize);
    EXPECT_TRUE(f->Shape1->isHidden());
    EXPECT_EQ(CompositeOffsetX, 0);
    EXPECT_EQ(f->Pb_PaintBox1->x(), 0);
    EXPECT_FALSE(f->Item("M_Messen")->isVisible());
    EXPECT_FALSE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());  // the view was reset

    messages.Clear();
    f->Item("M_Aufloes")->trigger();
    EXPECT_TRUE(messages.Requests().isEmpty());  // equal units were off
    EXPECT_TRUE(EqualScaling);
    EXPECT_TRUE(FixedDrawingSize);
    EXPECT_FALSE(f->Shape1->isHidden());
    EXPECT_EQ(CompositeOffsetX, 20);
    EXPECT_EQ(f->Pb_PaintBox1->x(), 20);
    EXPECT_TRUE(f->Item("M_Messen")->isVisible());
  });
}

// ---- Print, panels ---------------------------------------------------------------------------------

TEST_F(GraphCommandsTest, PrintButtonRunsThePrintWithPreview) {
  QList<QObject*> senders;
  RegisterGraphCommand("DruckenmitVorschau1Click", [&](QObject* sender) { senders << sender; });
  Open([&](TForm2* f) {
    f->Button("Sp_Btn_Drucken")->click();
    ASSERT_EQ(senders.size(), 1);
    EXPECT_EQ(senders[0], f->Button("Sp_Btn_Drucken"));
  });
}

TEST_F(GraphCommandsTest, ProbabilityBarsShowTheirPositionAndRepaint) {
  LawOfGreatNumbersMode = 1;
  Open([](TForm2* f) {
    f->ScrollBar100->setValue(10);
    f->ScrollBar200->setValue(250);
    const int before = f->RepaintCount();
    RunGraphCommand("ScrollBar100Change", f->ScrollBar100);
    EXPECT_EQ(f->Pan_Bedien->findChild<QLabel*>("Lbl_Ereignis")->text(), "10");
    RunGraphCommand("ScrollBar200Change", f->ScrollBar200);
    EXPECT_EQ(f->Pan_Bedien->findChild<QLabel*>("Lbl_SW")->text(), "250");
    EXPECT_EQ(f->RepaintCount(), before + 2);
    // Each bar stands beside its caption and its value, inside the panel, none covering another.
    QList<QWidget*> parts;
    for (const char* caption : {"Events:", "Step width:", "Probability:"}) {
      QLabel* found = nullptr;
      for (QLabel* l : f->Pan_Bedien->findChildren<QLabel*>())
        if (l->text() == QLatin1String(caption)) found = l;
      ASSERT_NE(found, nullptr) << caption;
      parts << found;
    }
    for (const char* name : {"Lbl_Ereignis", "Lbl_SW", "Lbl_Wahrsch"}) parts << f->Pan_Bedien->findChild<QLabel*>(name);
    parts << f->ScrollBar100 << f->ScrollBar200;
    for (int i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(QRect(QPoint(0, 0), QSize(2000, 60)).contains(parts[i]->geometry())) << i;
      for (int j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry())) << i << " " << j;
    }
  });
}

TEST_F(GraphCommandsTest, TangentSecantPanelRedrawsTheDemonstration) {
  RegisterPanelWindow("TForm252", Form252);
  CreateFormOnce(Form252);
  auto* tangent = new QCheckBox(Form252);
  tangent->setObjectName("Chb_Tang");
  auto* triangle = new QCheckBox(Form252);
  triangle->setObjectName("Chb_Dreieck_Tang");
  QList<QObject*> redraws;
  RegisterGraphCommand("Scr_ZyklBewegungChangeChange", [&](QObject* sender) { redraws << sender; });
  Open([&](TForm2* f) {
    BracketCountValid = 1;
    tangent->setChecked(true);
    RunGraphCommand("Scr_PunkteChange", tangent);
    EXPECT_EQ(BracketCountValid, 0);
    EXPECT_FALSE(triangle->isHidden());
    tangent->setChecked(false);
    RunGraphCommand("Scr_PunkteChange", tangent);
    EXPECT_TRUE(triangle->isHidden());
    RunGraphCommand("Scr_PunkteChange", triangle);  // another sender leaves the check box
    EXPECT_TRUE(triangle->isHidden());
    GraphSteps().ScrPunkteChange();  // the view commands' call
    EXPECT_EQ(redraws.size(), 4);
    EXPECT_EQ(redraws.value(0), f->Pb_PaintBox2);
  });
}

TEST_F(GraphCommandsTest, ShowPointRunsTheSlopePainterAndShowsTheLabel) {
  RegisterPanelWindow("TForm247", Form247);
  CreateFormOnce(Form247);
  auto* point = new QCheckBox(Form247);
  point->setObjectName("Chb_Pkt");
  auto* label = new QLabel(Form247);
  label->setObjectName("Label92");
  for (const char* name : {"Scr_Steig", "Scr_Abschn"}) (new QScrollBar(Form247))->setObjectName(name);
  QStringList painted;
  RegisterGraphCommand("Scr_Faktor_SChange", [&](QObject* sender) { painted << sender->objectName(); });
  point->setChecked(true);
  RunGraphCommand("Chb_PktClick", point);
  EXPECT_EQ(painted, (QStringList{"Scr_Steig", "Scr_Abschn"}));
  EXPECT_FALSE(label->isHidden());
  point->setChecked(false);
  RunGraphCommand("Chb_PktClick", point);
  EXPECT_TRUE(label->isHidden());
}

}  // namespace
}  // namespace kv
