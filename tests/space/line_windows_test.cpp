#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/operand_protocol.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;

// A dialog standing in for an operand dialog: its fields and what its commands saw.
struct FakeDialog {
  QPointer<QWidget> form;
  int graphRuns = 0, calculateRuns = 0, shows = 0;
  int codeAtGraph = -1;
  QString captionAtGraph;
  QStringList fieldsAtGraph;
};

class LineWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    for (LineWindow* w : {static_cast<LineWindow*>(Form44.data()), static_cast<LineWindow*>(Form46.data())})
      delete w;
    for (FakeDialog* d : dialogs_) {
      delete d->form.data();
      delete d;
    }
    ProgramFolderTest::TearDown();
  }

  FakeDialog* RegisterFake(const QString& dialogClass, int fieldCount = 9) {
    auto* d = new FakeDialog;
    dialogs_ << d;
    RegisterOperandDialog(dialogClass,
                          {[d, fieldCount]() -> QWidget* {
                             if (!d->form) {
                               d->form = new QWidget;
                               for (int i = 1; i <= fieldCount; ++i) {
                                 auto* e = new MaskEdit(d->form);
                                 e->setObjectName(QStringLiteral("Ed_%1").arg(i));
                               }
                             }
                             return d->form.data();
                           },
                           [d] { ++d->calculateRuns; },
                           [d] {
                             ++d->graphRuns;
                             d->codeAtGraph = SubDialogOpCode;
                             d->captionAtGraph = d->form->windowTitle();
                             for (int i = 1; i <= 9; ++i)
                               if (auto* e = d->form->findChild<MaskEdit*>(QStringLiteral("Ed_%1").arg(i)))
                                 d->fieldsAtGraph << e->Text().trimmed();
                           },
                           [d] { ++d->shows; }});
    return d;
  }

  static void Type(LineWindow* w, const QStringList& texts) {
    testing_support::TypeIntoFields(w->Fields(), texts);
  }

  QList<FakeDialog*> dialogs_;
};

TEST_F(LineWindowsTest, EnterInTheLastFieldWrapsToTheFirst) {
  struct Case {
    LineWindow* window;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{OpenExposed(Form44), "Ed_1", "Ed_6"}, {OpenExposed(Form46), "Ed_4", "Ed_9"}};
  for (const Case& c : cases) {
    MaskEdit* last = c.window->Fields().last();
    EXPECT_EQ(last->objectName(), c.last);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    ASSERT_NE(c.window->focusWidget(), nullptr);
    EXPECT_EQ(c.window->focusWidget()->objectName(), c.first);
    QTest::keyClick(c.window->Fields().first(), Qt::Key_Return);
    EXPECT_EQ(c.window->focusWidget(), c.window->Fields()[1]);
  }
}

TEST_F(LineWindowsTest, ExampleGraphChecksTheBoxesAndPresetsClearThem) {
  TForm44* w = OpenExposed(Form44);
  int shown = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form42.data()) ++shown;
  });
  w->Item("BeispielGraph1")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(w->Chb_Vektoren->isChecked());
  EXPECT_EQ(SceneCode, 5);
  EXPECT_EQ(CubeHalfSize, 7);
  EXPECT_EQ(CoordRange, 7);
  EXPECT_TRUE(CubeLineEnd.Complete());
  EXPECT_DOUBLE_EQ(CubeLineEnd.X[0], 3.5);
  EXPECT_DOUBLE_EQ(CubeLineEnd.Y[0], -7);
  EXPECT_DOUBLE_EQ(CubeLineEnd.Z[1], 5);
  const std::array<double, 6> ends{-1, -1, 3, -4, 3, 4};
  EXPECT_EQ(LineEndPoints, ends);
  EXPECT_EQ(FrameFillColour, 0xFFu) << "the example look";
  EXPECT_EQ(FrameMode, 3);

  const TColor second = ObjectColour[2] = 0x123456;
  w->Item("GraphLayout101")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_FALSE(w->Chb_Vektoren->isChecked());
  EXPECT_FALSE(ShowValues);
  EXPECT_EQ(FrameVisible, 0) << "Layout 8 shows no frame";
  EXPECT_EQ(FrameMode, 0);
  EXPECT_EQ(ObjectColour[2], second);
  EXPECT_EQ(w->LayoutPresetActive, 0);

  w->Item("Simulation1")->trigger();
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
}

TEST_F(LineWindowsTest, MissingSettingsKeysGiveTheStartUpDefaults) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "0", "0", "0", "0", "1"});
  FrameFillColour = 1;
  ObjectColour[1] = 2;
  FrameMode = 2;
  ScopedModalHook hook([](QWidget*) {});
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(FrameFillColour, 255u) << "the section's default";
  EXPECT_EQ(ObjectColour[1], 16777215u);
  EXPECT_EQ(ShowScaleText, 1);
  EXPECT_EQ(CubeHalfSize, 3);
  const std::array<double, 6> ends{0, 0, 0, 0, 0, 1};
  EXPECT_EQ(LineEndPoints, ends);
  EXPECT_DOUBLE_EQ(CubeLineEnd.Z[0], 3);
  EXPECT_DOUBLE_EQ(CubeLineEnd.Z[1], -3);
}

TEST_F(LineWindowsTest, TwoPointExampleGraphAndItsCube) {
  TForm46* w = OpenExposed(Form46);
  ScopedModalHook hook([](QWidget*) {});
  w->Item("BeispielGraph1")->trigger();
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(w->Chb_Vektoren->isChecked());
  EXPECT_FALSE(ShowValues);
  EXPECT_EQ(SceneCode, 9);
  EXPECT_EQ(CubeHalfSize, 9);
  const std::array<double, 6> ends{-5, 7, -4, -3, -4, 3};
  EXPECT_EQ(LineEndPoints, ends);
  EXPECT_TRUE(CubeLineEnd2P.Complete());
  EXPECT_TRUE(CubeLineEnd2PCopy.Complete());
  EXPECT_EQ(w->Item("GraphAutosimulation1")->text(), "Graph - &Simulation");
}

TEST_F(LineWindowsTest, UndefinedLinesGiveMessage60FromEveryCommand) {
  RegisterFake("TForm45");
  RegisterFake("TForm50");
  RegisterDetailsWindow(DetailsKind::Line, {[] {}, [] {}, [] {}});
  RegisterDetailsWindow(DetailsKind::SecondLine, {[] {}, [] {}, [] {}});
  struct Case {
    bool twoPoint;
    QStringList texts;
  };
  const Case cases[] = {{true, {"1", "2", "3", "1", "2", "3"}},
                        {true, {"1", "2", "3", "1.000", "2", " 3"}},
                        {false, {"5", "-2", "1", "0", "0", "0"}}};
  for (const Case& c : cases) {
    LineWindow* w =
        c.twoPoint ? static_cast<LineWindow*>(OpenExposed(Form46)) : static_cast<LineWindow*>(OpenExposed(Form44));
    w->UpdateCommandStates();
    int shown = 0;
    ScopedModalHook hook([&](QWidget*) { ++shown; });
    SceneCode = 77;
    SubDialogOpCode = 99;
    for (QPushButton* b : {w->Btn_Graph, w->Btn_Abst_P_G, w->Btn_Abst_G_G, w->Btn_Sonstiges}) {
      ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
      Type(w, c.texts);
      MessageRecorder messages;
      ClickThroughWindow(b);
      EXPECT_EQ(messages.Indices(), QList<int>{60}) << b->objectName().toStdString();
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(SceneCode, 77);
    EXPECT_EQ(SubDialogOpCode, 99);
    delete w;
  }
}

TEST_F(LineWindowsTest, AFieldThatIsNoNumberOpensNothing) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"1", "2", "3", "", "1", "1"});
  MaskEdit* bad = w->Fields()[3];
  bad->setFocus();
  bad->selectAll();
  QTest::keyClicks(bad, "-");
  SceneCode = 77;
  int shown = 0;
  ScopedModalHook hook([&](QWidget*) { ++shown; });
  MessageRecorder messages;
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(SceneCode, 77);
  EXPECT_TRUE(bad->hasSelectedText()) << "the bad field is selected";
}

TEST_F(LineWindowsTest, CommandsWaitForTheirDialogs) {
  TForm44* w = OpenExposed(Form44);
  EXPECT_TRUE(w->Btn_Abst_P_G->isEnabled()) << "the point dialog and the details window are there";
  EXPECT_TRUE(w->Btn_Sonstiges->isEnabled());
  EXPECT_TRUE(w->Item("Beispiell11")->isEnabled());
  EXPECT_TRUE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(w->Btn_Abst_G_G->isEnabled()) << "both second-line dialogs are there";
  UnregisterOperandDialog("TForm45");
  UnregisterOperandDialog("TForm50");
  w->UpdateCommandStates();
  EXPECT_FALSE(w->Btn_Abst_P_G->isEnabled());
  EXPECT_FALSE(w->Item("Beispiell11")->isEnabled());
  EXPECT_FALSE(w->Btn_Abst_G_G->isEnabled()) << "P-D-Form is chosen and its dialog is missing";
  EXPECT_FALSE(w->Item("Beispiel21")->isEnabled());
  EXPECT_TRUE(w->Item("Beispiel31")->isEnabled());
  EXPECT_EQ(w->Rg_Form0->text(), "P-D-Form");
  EXPECT_EQ(w->Rg_Form1->text(), "2-P-Form");  // written as the menu writes it (was "2 P- Form")
  w->Rg_Form1->setChecked(true);
  EXPECT_TRUE(w->Btn_Abst_G_G->isEnabled());
}

TEST_F(LineWindowsTest, TheSecondLineExampleRunsTheDialogWithItsCodeCaptionAndValues) {
  FakeDialog* pd = RegisterFake("TForm50");
  FakeDialog* twoP = RegisterFake("TForm49");
  int created = 0, released = 0;
  RegisterDetailsWindow(DetailsKind::SecondLine, {[&] { ++created; }, [] {}, [&] { ++released; }});
  TForm44* w = OpenExposed(Form44);
  w->UpdateCommandStates();
  w->Item("Beispiel21")->trigger();
  EXPECT_EQ(pd->graphRuns, 1);
  EXPECT_EQ(pd->calculateRuns, 0);
  EXPECT_EQ(pd->shows, 1) << "the dialog is shown after its Graph run";
  EXPECT_EQ(pd->codeAtGraph, 3);
  EXPECT_EQ(pd->captionAtGraph, "Distance of 2 straight lines in P-D-Form");
  ASSERT_GE(pd->fieldsAtGraph.size(), 6);
  const QStringList expected{"-1.000", "-1.000", "3.000", "2.000", "0.000", "0.000"};
  EXPECT_EQ(pd->fieldsAtGraph.mid(0, 6), expected);
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(released, 1) << "the example releases its details window";
  EXPECT_FALSE(ExampleRunning);
  EXPECT_FALSE(OperandExampleLook);

  w->Rg_Form1->setChecked(true);
  Type(w, {"1", "1", "1", "0", "1", "0"});
  ClickThroughWindow(w->Btn_Abst_G_G);
  EXPECT_EQ(SubDialogOpCode, 4);
  EXPECT_EQ(twoP->form->windowTitle(), "Distance of a line in P-D-Form and a line in 2-P-Form");
  EXPECT_EQ(twoP->shows, 1);
  EXPECT_EQ(twoP->calculateRuns, 0) << "no example: the dialog only opens";
  EXPECT_EQ(released, 2);
}

TEST_F(LineWindowsTest, TheRangeBarClipsTheLineAgain) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"-1", "-1", "3", "-3", "4", "1"});
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    EXPECT_EQ(CubeHalfSize, 7);
    Form42->ScrollBar4->setValue(20);
    EXPECT_EQ(CubeHalfSize, 14);
    EXPECT_EQ(RangeInput, 14);
    EXPECT_TRUE(CubeLineEnd.Complete());
    EXPECT_DOUBLE_EQ(CubeLineEnd.Y[0], -14);
    EXPECT_DOUBLE_EQ(CubeLineEnd.X[0], 8.75);
    checked = true;
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(checked);
}

TEST_F(LineWindowsTest, HelpOpensThePagesOfBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    LineWindow* window;
    int context;
    const char* caption;
  } rows[] = {{OpenExposed(Form44), 6700, "Operations with straight lines in P-D-Form"},
              {OpenExposed(Form46), 6800, "Operations with straight lines in 2-P-Form"}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.window->windowTitle(), row.caption);
    row.window->Item(QStringLiteral("Hilfe1"))->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context);
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page")));
  }
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
