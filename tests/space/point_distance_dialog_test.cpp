#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/topic_forms.h"
#include "fixture_window.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "space/first_line_details_view.h"
#include "space/line_details_view.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/operand_protocol.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_three_point_window.h"
#include "space/point_distance_dialog.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;
using testing_support::ScopedPreviewHook;

class PointDialogTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form45.data();
    delete Form180.data();
    delete Form243.data();
    delete Form44.data();
    delete Form46.data();
    delete Form48.data();
    delete Form56.data();
    delete Form64.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // The texts of Ed_<first>, Ed_<first + 1>, …
  static void Type(OperationWindow* w, const QStringList& texts, int first = 1) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(first + i));
    testing_support::TypeIntoFields(fields, texts);
  }
  static void TypePoint(TForm45* d, const QStringList& texts) {
    testing_support::TypeIntoFields(QList<MaskEdit*>{d->Ed_1, d->Ed_2, d->Ed_3}, texts);
  }
  // The texts of the sheet the window's "Print preview" shows, by label.
  static QHash<QString, QString> Sheet(TopicWindowFrame* w) {
    return testing_support::SheetTexts(w->Item(QStringLiteral("Drucken1")));
  }
};

TEST_F(PointDialogTest, ANewUserMeasuresThePointAgainstAPlaneInNormalForm) {
  TForm56* w = OpenExposed(Form56);
  Type(w, {"1", "2", "3", "0", "0", "2"});
  ASSERT_TRUE(w->Btn_Abst_P_E->isEnabled());
  QStringList seen;
  QHash<QString, QString> sheet;
  int segments = 0;
  ScopedModalHook hook([&](QWidget* form) {
    seen << form->objectName();
    if (auto* d = qobject_cast<TForm45*>(form)) {
      EXPECT_EQ(d->windowTitle(), "Distance from point to plane");
      TypePoint(d, {"1", "2", "8"});
      ClickThroughWindow(d->Btn_Berechnen);
      EXPECT_EQ(d->Lbl_Ergebnis->text(), "Distance is: ");
      EXPECT_EQ(d->Lbl_Wert->text(), "d = 5.000");
      d->Chb_Hilfslinien->setChecked(true);
      ClickThroughWindow(d->Btn_Graph);
      sheet = Sheet(d);
    } else if (auto* viewer = qobject_cast<TForm42*>(form)) {
      viewer->Button1Click(viewer);
      EXPECT_EQ(SceneCode, 22);
      EXPECT_EQ(CubeHalfSize, 12);
      EXPECT_EQ(ScenePoint, (std::array<double, 3>{1, 2, 8}));
      segments = int(PlaneSegs.size());
    }
  });
  ClickThroughWindow(w->Btn_Abst_P_E);
  EXPECT_EQ(seen, QStringList({"Form45", "Form42"}));
  EXPECT_EQ(segments, 6) << "the plane's edges and the perpendicular from P";
  EXPECT_EQ(sheet.value("QRLabel21"), "Distance of a point to a plane in N-form");
  EXPECT_EQ(sheet.value("QRLabel66"), "Distance is: d = 5.000");
  // The normal vector stands in the first column, the point vector in the second.
  EXPECT_EQ(sheet.value("QRLabel26"), "0.000");
  EXPECT_EQ(sheet.value("QRLabel28"), "2.000");
  EXPECT_EQ(sheet.value("QRLabel29"), "1.000");
  EXPECT_EQ(sheet.value("QRLabel43"), "8.000");
  EXPECT_FALSE(Form45) << "closing releases the dialog";
}

TEST_F(PointDialogTest, EnterWrapsAndAClickOnTheBottomPanelCalculates) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "0", "0", "1", "0", "0"});
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    auto* d = qobject_cast<TForm45*>(form);
    if (!d) return;
    checked = true;
    d->Ed_3->setFocus();
    QTest::keyClick(d->Ed_3, Qt::Key_Return);
    ASSERT_NE(d->focusWidget(), nullptr);
    EXPECT_EQ(d->focusWidget()->objectName(), "Ed_1");
    TypePoint(d, {"2", "3", "4"});
    ClickThroughWindow(d->Pan_Unten, QPoint(2, 2));
    EXPECT_EQ(d->Lbl_Wert->text(), "d = 5.000");
    EXPECT_EQ(d->windowTitle(), "Distance of a point to a straight line");
    EXPECT_TRUE(Form180) << "the line's details are kept hidden for the picture";
    EXPECT_FALSE(Form180->isVisible());
  });
  ClickThroughWindow(w->Btn_Abst_P_G);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Form180) << "released when the dialog closes";
}

TEST_F(PointDialogTest, ATwoPointLineAndTheOtherPlanes) {
  struct Case {
    int code;
    QStringList caller;
    QStringList point;
    const char* value;
    int scene;
  };
  // The callers' fields as the table of Ed_1 … Ed_9 holds them.
  const Case cases[] = {
      {5, {"", "", "", "1", "2", "3", "4", "6", "3"}, {"1", "2", "8"}, "d = 5.000", 10},
      {16, {"0", "0", "0", "1", "1", "0", "0", "0", "1"}, {"0", "200000", "0"}, "d = 141421.356", 18},
      {16, {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"0", "0", "0"}, "d = 0.5774", 18},
      // Near-degenerate cases (references: exact fractions, roots with mpmath). A point on the line or in
      // the plane reads 0, not the binary remainder of 0.1 or 0.7; a small distance keeps its digits.
      {5, {"", "", "", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"}, {"0.7", "1.4", "2.1"}, "d = 0.000", 10},
      {5, {"", "", "", "1", "2", "3", "1", "2", "3.001"}, {"1", "2.001", "3"}, "d = 0.001", 10},
      // The line through 0 and (999999.999; 999999.998; 0): (0.001; 0.001; 0) lies 1E-6/|a| = 7.071068E-13
      // off it (mpmath), not on it (was d = 0.000).
      {5, {"", "", "", "0", "0", "0", "999999.999", "999999.998", "0"}, {"0.001", "0.001", "0"}, "d = 7.071E-13", 10},
      {16, {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"0.333", "0.333", "0.334"}, "d = 0.000", 18},
      {16, {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"0.333", "0.333", "0.333"}, "d = 0.0005774", 18},
      // Points far out 0.001 apart: n = (0, -6E-6, 3E-6), d = -0.299997.
      {16, {"0", "99999.001", "99999.002", "0.001", "99999.002", "99999.004", "0", "99999.004", "99999.008"},
       {"0", "0", "0"}, "d = 44720.912", 18},
      {16, {"0", "99999.001", "99999.002", "0.001", "99999.002", "99999.004", "0", "99999.004", "99999.008"},
       {"5", "99999.001", "99999.002"}, "d = 0.000", 18},
      // The plane through the z axis and (999999.998; -999999.999; 0), n = (999999.999; 999999.998; 0): the
      // point (0.001; -0.001; 0) lies 1E-6/|n| = 7.071068E-13 off it (mpmath), not in it (was d = 0.000).
      {16, {"0", "0", "0", "0", "0", "1", "999999.998", "-999999.999", "0"}, {"0.001", "-0.001", "0"},
       "d = 7.071E-13", 18},
      // 0.001·(x + y + z) = 999999.999 lies 999999.999/(0.001·sqrt(3)) = 577350268.6122755 from the origin
      // (mpmath): ten digits, no zeros standing in for the eleventh and twelfth (was 577350268.600).
      {36, {"0.001", "0.001", "0.001", "999999.999", "", "", "", "", ""}, {"0", "0", "0"}, "d = 577350268.6", 26},
      {36, {"0.001", "0.001", "0.001", "999999.999", "", "", "", "", ""}, {"999999.999", "999999.999", "999999.999"},
       "d = 575618217.8", 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    OperationWindow* w = c.code == 5    ? static_cast<OperationWindow*>(OpenExposed(Form46))
                         : c.code == 36 ? static_cast<OperationWindow*>(OpenExposed(Form64))
                                        : OpenExposed(Form48);
    QList<MaskEdit*> fields;
    QStringList texts;
    for (int i = 0; i < 9; ++i)
      if (MaskEdit* f = w->Field(QStringLiteral("Ed_%1").arg(i + 1))) {
        fields << f;
        texts << c.caller[i];
      }
    testing_support::TypeIntoFields(fields, texts);
    int viewers = 0;
    ScopedModalHook hook([&](QWidget* form) {
      if (auto* d = qobject_cast<TForm45*>(form)) {
        TypePoint(d, c.point);
        ClickThroughWindow(d->Btn_Graph);
        EXPECT_EQ(d->Lbl_Wert->text(), c.value);
      } else {
        ++viewers;
        EXPECT_EQ(SceneCode, c.scene);
      }
    });
    ClickThroughWindow(w->findChild<QPushButton*>(c.code == 5 ? "Btn_Abst_P_G" : "Btn_Abst_P_E"));
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(SubDialogOpCode, c.code);
    delete w;
  }
}

TEST_F(PointDialogTest, AFieldThatIsNoNumberIsReportedAndOpensNothing) {
  TForm56* w = OpenExposed(Form56);
  Type(w, {"1", "2", "3", "0", "0", "2"});
  MessageRecorder messages;
  int viewers = 0;
  ScopedModalHook hook([&](QWidget* form) {
    auto* d = qobject_cast<TForm45*>(form);
    if (!d) {
      ++viewers;
      return;
    }
    TypePoint(d, {"1", "2", "8"});
    ClickThroughWindow(d->Btn_Berechnen);
    testing_support::TypeIntoField(d->Ed_2, "-", d->Btn_Berechnen);
    EXPECT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(d->Lbl_Wert->text(), "d = 5.000") << "the labels keep the last result";
    EXPECT_EQ(d->focusWidget(), d->Ed_2);
    EXPECT_TRUE(d->Ed_2->hasSelectedText());
    ClickThroughWindow(d->Btn_Graph);
    EXPECT_EQ(messages.Requests().size(), 2);
  });
  ClickThroughWindow(w->Btn_Abst_P_E);
  EXPECT_EQ(viewers, 0);
}

TEST_F(PointDialogTest, AResultStaysWhenThePreviewReturnsAndThePrintedLineFollowsIt) {
  TForm44* line = OpenExposed(Form44);
  Type(line, {"0", "0", "0", "1", "0", "0"});
  ScopedModalHook hook([&](QWidget* form) {
    auto* d = qobject_cast<TForm45*>(form);
    if (!d) return;
    EXPECT_EQ(Sheet(d).value("QRLabel58"), "") << "nothing calculated yet";
    d->FormActivate();
    EXPECT_EQ(d->Lbl_Wert->text(), "") << "the first activation empties the labels";
    TypePoint(d, {"2", "3", "4"});
    ClickThroughWindow(d->Btn_Berechnen);
    const QHash<QString, QString> sheet = Sheet(d);
    EXPECT_EQ(sheet.value("QRLabel21"), "Distance of a point to straight line in PD-form");
    EXPECT_EQ(sheet.value("QRLabel58"), "Distance is: d = 5.000");
    EXPECT_TRUE(sheet.contains("QRLabel52")) << "layout A prints its arrows";
    d->FormActivate();
    EXPECT_EQ(d->Lbl_Wert->text(), "d = 5.000") << "the return from the preview keeps the result";
  });
  ClickThroughWindow(line->Btn_Abst_P_G);
}

TEST_F(PointDialogTest, TheExampleOpensTheViewerFirstThenTheDialog) {
  TForm56* w = OpenExposed(Form56);
  QStringList seen;
  ScopedModalHook hook([&](QWidget* form) {
    seen << form->objectName();
    if (auto* d = qobject_cast<TForm45*>(form)) {
      EXPECT_EQ(QStringList({d->Ed_1->Text().trimmed(), d->Ed_2->Text().trimmed(), d->Ed_3->Text().trimmed()}),
                QStringList({"1.000", "2.000", "3.000"}));
      EXPECT_EQ(d->Lbl_Wert->text(), "d = 3.031");
      d->FormActivate();
      EXPECT_EQ(d->Lbl_Wert->text(), "d = 3.031") << "the Graph run keeps the result";
    }
  });
  w->Item("Beispiel1")->trigger();
  EXPECT_EQ(seen, QStringList({"Form42", "Form45"}));
  EXPECT_FALSE(ExampleRunning);
}

TEST_F(PointDialogTest, ShowValuesFollowsTheCallerAndF1OpensItsHelp) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm46* w = OpenExposed(Form46);
  Type(w, {"1", "2", "3", "4", "6", "3"}, 4);
  w->Chb_Werte->setChecked(true);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    auto* d = qobject_cast<TForm45*>(form);
    if (!d) return;
    checked = true;
    EXPECT_TRUE(d->Chb_Werte->isChecked());
    EXPECT_FALSE(d->Chb_Werte->isVisible());
    EXPECT_TRUE(ShowValues);
    QTest::keyClick(d->Ed_1, Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), 6800);
  });
  ClickThroughWindow(w->Btn_Abst_P_G);
  EXPECT_TRUE(checked);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

TEST_F(PointDialogTest, DetailsDescribeTheLastWindowThatHoldsALine) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm44* w = OpenExposed(Form44);
  Type(w, {"1", "1", "1", "0", "0", "2"});
  FixtureWindow dialog("TForm50");
  dialog.Fields(1, {"1", "2", "3", "3", "4", "0"});
  QHash<QString, QString> sheet;
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    auto* details = qobject_cast<TForm180*>(form);
    ASSERT_NE(details, nullptr);
    checked = true;
    EXPECT_EQ(details->windowTitle(), "Details Straight line");
    EXPECT_EQ(details->ValueLabel("Lbl_Alpha")->text(), "53.130 °") << "the dialog's line";
    EXPECT_EQ(details->ValueLabel("Lbl_X2Graph")->text(), "3");
    EXPECT_FALSE(details->Panel1->isVisible());
    QTest::keyClick(details, Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentContext(), 6750);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Details Straight line");
    delete HelpWindow();
    sheet = Sheet(details);
  });
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Form180);
  EXPECT_EQ(sheet.value("QRLabel21"), "Straight line");
  EXPECT_EQ(sheet.value("QRLabel42"), "α = 53.130 °");
  EXPECT_EQ(sheet.value("QRLabel113"), "γ = 90.000 °");
  EXPECT_EQ(sheet.value("QRLabel74"), "2-Point-Form: P1 (1/2/3)       P2 (4.000/6.000/3.000)");
  EXPECT_EQ(sheet.value("QRLabel58"), "Sx: (0.000/0.6667/3.000)");
  EXPECT_EQ(sheet.value("QRLabel67"), "Distance from origin: d = 3.027");
  EXPECT_EQ(sheet.value("QRLabel68"), "Length of the line P1-P2 = 5.000");
  SetHelpFolder(oldFolder);
}

TEST_F(PointDialogTest, TheSecondLineWindowStaysHiddenAndGoesWithTheDialog) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "-1", "3", "-3", "4", "1"});
  QPointer<QWidget> fake;
  bool shown = false;
  RegisterOperandDialog("TForm50", {[&]() -> QWidget* {
                                      if (!fake) fake = new QWidget;
                                      return fake.data();
                                    },
                                    {}, {},
                                    [&] {
                                      shown = true;
                                      ASSERT_TRUE(Form243);
                                      EXPECT_FALSE(Form243->isVisible());
                                      EXPECT_EQ(Form243->ValueLabel("Lbl_B_XGraph")->text(), "-3");
                                      EXPECT_EQ(Form243->ValueLabel("Lbl_SZGraph")->text(), "(9/-13/0)");
                                    }});
  w->UpdateCommandStates();
  ASSERT_TRUE(w->Btn_Abst_G_G->isEnabled());
  ClickThroughWindow(w->Btn_Abst_G_G);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Form243);
  delete fake.data();
  UnregisterOperandDialog("TForm50");
}

TEST_F(PointDialogTest, TheHiddenDetailsOfAGraphGoWithTheViewer) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"1", "1", "1", "0", "0", "2"});
  bool checked = false;
  ScopedModalHook hook([&](QWidget*) {
    checked = true;
    ASSERT_TRUE(Form180);
    EXPECT_FALSE(Form180->isVisible());
    EXPECT_EQ(Form180->ValueLabel("Lbl_SZGraph")->text(), "(1/1/0)");
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Form180);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(PointDialogTest, CancelAbortAndEscapeCloseTheDialog) {
  TForm44* w = OpenExposed(Form44);
  Type(w, {"0", "0", "0", "1", "0", "0"});
  const std::function<void(TForm45*)> closers[] = {
      [](TForm45* d) { d->Item(QStringLiteral("Beenden1"))->trigger(); },
      [](TForm45* d) { ClickThroughWindow(d->Btn_Fertig); },
      [](TForm45* d) { QTest::keyClick(d->Ed_1, Qt::Key_Escape); },
  };
  for (const auto& close : closers) {
    bool closed = false;
    ScopedModalHook hook([&](QWidget* form) {
      auto* d = qobject_cast<TForm45*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Item(QStringLiteral("Beenden1"))->text(), "Ca&ncel");  // "&Calculate" holds C
      EXPECT_EQ(d->Btn_Fertig->text(), "&Abort");
      close(d);
      closed = !d->isVisible();
    });
    ClickThroughWindow(w->Btn_Abst_P_G);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Form45);
  }
}

TEST_F(PointDialogTest, ThePointLineSceneAndTheLineWindowsExample) {
  TForm44* w = OpenExposed(Form44);
  QStringList seen;
  int lineRecords = 0, pointMarks = 0;
  ScopedModalHook hook([&](QWidget* form) {
    seen << form->objectName();
    if (auto* viewer = qobject_cast<TForm42*>(form)) {
      viewer->Button1Click(viewer);
      EXPECT_EQ(SceneCode, 6);
      lineRecords = int(LineSegs.size());
      pointMarks = int(PointMarkSegs.size());
    } else if (auto* d = qobject_cast<TForm45*>(form)) {
      EXPECT_EQ(d->Ed_3->Text().trimmed(), "-1.000");
      const Extended expected = PointLineDistance({-1, -1, 3}, {-3, 4, 1}, {2, 3, -1});
      EXPECT_EQ(d->Lbl_Wert->text(), "d = " + FixedText(expected, 3, 10));
      // The auxiliary line makes a third record: the perpendicular from P to its foot.
      d->Chb_Hilfslinien->setChecked(true);
      ClickThroughWindow(d->Btn_Graph);
    }
  });
  w->Item("Beispiell11")->trigger();
  EXPECT_EQ(seen, QStringList({"Form42", "Form45", "Form42"}));
  EXPECT_EQ(lineRecords, 3);
  EXPECT_EQ(pointMarks, 2);
  EXPECT_FALSE(ExampleRunning);
  EXPECT_FALSE(Form45);
  EXPECT_FALSE(Form180);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(PointDialogTest, TheDisplaySettingsComeFromThePointSections) {
  struct Case {
    bool plane;
    quint8 grid;  // "Raster" is read from the plane section only
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    OperationWindow* w = c.plane ? static_cast<OperationWindow*>(OpenExposed(Form56)) : OpenExposed(Form44);
    Type(w, c.plane ? QStringList{"1", "2", "3", "0", "0", "2"} : QStringList{"0", "0", "0", "1", "0", "0"});
    PlaneGrid = 0;
    FrameFillColour = 1;
    ObjectColour[2] = 7;
    ScopedModalHook hook([&](QWidget* form) {
      if (auto* d = qobject_cast<TForm45*>(form)) {
        TypePoint(d, {"2", "3", "4"});
        ClickThroughWindow(d->Btn_Graph);
      }
    });
    ClickThroughWindow(w->findChild<QPushButton*>(c.plane ? "Btn_Abst_P_E" : "Btn_Abst_P_G"));
    EXPECT_EQ(PlaneGrid, c.grid);
    EXPECT_EQ(FrameFillColour, 255u);
    EXPECT_EQ(ObjectColour[2], 16777215u);
    EXPECT_EQ(ShowScaleText, 1);
    EXPECT_EQ(CoordRange, CubeHalfSize);
    delete w;
  }
}

}  // namespace
}  // namespace kv
