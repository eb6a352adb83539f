#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "space/details/plane_detail_sources.h"
#include "space/details/plane_details_view.h"
#include "space/details/plane_details_window.h"
#include "space/fixture_window.h"
#include "space/plane_coordinate_form_window.h"
#include "space/plane_normal_form_window.h"
#include "space/plane_point_direction_window.h"
#include "space/plane_three_point_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;

class PlaneDetailsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form65.data();
    delete Form47.data();
    delete Form48.data();
    delete Form56.data();
    delete Form64.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  static void Type(OperationWindow* w, const QStringList& texts) {
    QList<MaskEdit*> fields;
    for (qsizetype i = 0; i < texts.size(); ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(i + 1));
    testing_support::TypeIntoFields(fields, texts);
  }
  static QString Shown(const char* label) {
    QLabel* l = Form65 ? Form65->ValueLabel(QString::fromLatin1(label)) : nullptr;
    return l ? l->text() : QStringLiteral("<none>");
  }
};

TEST_F(PlaneDetailsWindowTest, ExampleDetailsOfTheNormalFormShowsItsPlane) {
  TForm56* w = OpenExposed(Form56);
  ASSERT_TRUE(w->Btn_Sonstiges->isEnabled());
  ASSERT_TRUE(w->Item("Beispiel6")->isEnabled());
  QStringList seen;
  QHash<QString, QString> sheet;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form65.data()) return;
    EXPECT_EQ(form->windowTitle(), "Details of plane");
    seen << Shown("Lbl_X1") << Shown("Lbl_Ursprung") << Shown("Lbl_Formel") << Shown("Lbl_X1Graph")
         << Shown("Lbl_UrsprungGraph") << Shown("Lbl_Betrag_NormGraph");
    EXPECT_EQ(FormHelpContext(form), w->Row().helpContext) << "F1 opens the opener's page";
    testing_support::ScopedPreviewHook preview([&](Report& report) {
      const ReportDocument doc = report.Run();
      if (!doc.pages.empty())
        for (const PlacedText& t : doc.pages[0].texts) sheet.insert(t.itemName, t.text);
    });
    Form65->Item(QStringLiteral("Drucken1"))->trigger();
    EXPECT_EQ(PrintMode, 38);
  });
  w->Item("Beispiel6")->trigger();
  EXPECT_EQ(seen, QStringList({"36.500", "d = 5.980", "2.000 * X -1.000 * Y + 12.000 * Z = 73.000", "36.5",
                               "d = 5.98039", "Lbl_Betrag_NormGraph"}));
  EXPECT_EQ(sheet.value("QRLabel21"), " Plane");
  EXPECT_TRUE(sheet.value("QRLabel73").endsWith("d = 5.980"));
  EXPECT_FALSE(Form65) << "released after it closed";
  EXPECT_DOUBLE_EQ(DetailsCoeffD, 73);
}

TEST_F(PlaneDetailsWindowTest, OkEscapeAndCloseReleaseTheWindow) {
  TForm64* w = OpenExposed(Form64);
  Type(w, {"3", "1", "1", "1"});
  const std::function<void()> closers[] = {
      [] { ClickThroughWindow(Form65->Btn_Fertig); },
      [] { QTest::keyClick(Form65->Btn_Fertig, Qt::Key_Escape); },
      [] { Form65->Item(QStringLiteral("Beenden1"))->trigger(); },
  };
  for (const auto& close : closers) {
    bool closed = false;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form65.data()) return;
      EXPECT_EQ(Shown("Lbl_Ursprung"), "d = 0.3015");
      close();
      closed = !Form65->isVisible();
    });
    ClickThroughWindow(w->Btn_Sonstiges);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Form65);
  }
}

TEST_F(PlaneDetailsWindowTest, PointDirectionAndThreePointSources) {
  TForm47* pd = OpenExposed(Form47);
  Type(pd, {"1", "2", "3", "1", "0", "0", "0", "1", "0"});
  pd->AlignFields();
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(Shown("Lbl_A_X"), "1.000") << "the typed text, trimmed";
  EXPECT_EQ(QStringList({Shown("Lbl_B_X"), Shown("Lbl_B_Y"), Shown("Lbl_B_Z")}),
            QStringList({"2.000", "2.000", "3.000"}));
  EXPECT_EQ(QStringList({Shown("Lbl_C_X"), Shown("Lbl_C_Y"), Shown("Lbl_C_Z"), Shown("Lbl_Betrag_Norm")}),
            QStringList({"1.000", "3.000", "3.000", "1.000"}));
  EXPECT_EQ(QStringList({Shown("Lbl_B_XGraph"), Shown("Lbl_B_YGraph"), Shown("Lbl_B_ZGraph"), Shown("Lbl_NormZGraph")}),
            QStringList({"2", "2", "3", "1"}));
  EXPECT_EQ(Shown("Lbl_Betrag_NormGraph"), "Lbl_Betrag_NormGraph");
  EXPECT_FALSE(Form65->isVisible());
  ReleasePlaneDetails();
  EXPECT_FALSE(Form65);
  delete Form47.data();

  TForm48* three = OpenExposed(Form48);
  Type(three, {"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"});
  three->AlignFields();
  three->Field("Ed_1")->SetText("1");
  {
    HiddenPlaneDetails hidden;
    ASSERT_TRUE(hidden.Created());
    EXPECT_EQ(Shown("Lbl_A_X"), "1.000") << "reformatted from the field";
    EXPECT_EQ(Shown("Lbl_C_Y"), "-4.000");
    EXPECT_EQ(Shown("Lbl_NX"), "10.000");
    EXPECT_EQ(Shown("Lbl_Ursprung"), "d = 0.7256");
  }
  EXPECT_FALSE(Form65);
}

TEST_F(PlaneDetailsWindowTest, NoOpenSourceOrABadFieldOpensNothing) {
  EXPECT_FALSE(CreatePlaneDetails()) << "no plane window is open";
  EXPECT_FALSE(Form65);
  TForm64* w = OpenExposed(Form64);
  Type(w, {"-", "1", "1", "1"});
  MessageRecorder messages;
  int shown = 0;
  ScopedModalHook hook([&](QWidget*) { ++shown; });
  ClickThroughWindow(w->Btn_Sonstiges);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(Form65);
}

// The largest directions the fields take span the plane z = 5 through (5; 5; 5) (their exact cross
// product is (0; 0; -0.000001)): Details shows it; they were refused as parallel. Exactly parallel typed
// directions are refused with the message and open nothing.
TEST_F(PlaneDetailsWindowTest, TypedDirectionsFarOutSpanTheirPlane) {
  TForm47* w = OpenExposed(Form47);
  Type(w, {"5", "5", "5", "999999.999", "999999.998", "0", "999999.998", "999999.997", "0"});
  MessageRecorder messages;
  QStringList seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form65.data()) return;
    for (const char* label : {"Lbl_NormZ", "Lbl_Formel", "Lbl_Ursprung", "Lbl_SZ"}) seen << Shown(label);
    Form65->close();
  });
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_EQ(seen, QStringList({"-1E-006", "0.000 * X + 0.000 * Y -1E-006 * Z = -5E-006", "d = 5.000",
                               "(0.000/0.000/5.000)"}));
  EXPECT_TRUE(messages.Texts().isEmpty());
  delete Form65.data();
  Type(w, {"0", "0", "0", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"});
  seen.clear();
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(messages.Texts().size(), 1);
}

// Typed points far out span the plane z = 5 (their exact normal is (0; 0; -0.000001)): Details shows it and
// says the z axis meets it at (0/0/5); they were refused as on one line. The plane z = 0 of such points holds
// the x and the y axis. Points exactly on one line are refused with the message and open nothing.
TEST_F(PlaneDetailsWindowTest, TypedPointsFarOutSpanTheirPlane) {
  TForm48* w = OpenExposed(Form48);
  MessageRecorder messages;
  QStringList seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form65.data()) return;
    for (const char* label : {"Lbl_NormZ", "Lbl_Formel", "Lbl_Ursprung", "Lbl_SX", "Lbl_SZ"}) seen << Shown(label);
    Form65->close();
  });
  Type(w, {"5", "5", "5", "999999.999", "999999.998", "5", "999999.998", "999999.997", "5"});
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_EQ(seen, QStringList({"-1E-006", "0.000 * X + 0.000 * Y -1E-006 * Z = -5E-006", "d = 5.000",
                               "No intersection point with x-axis", "(0.000/0.000/5.000)"}));
  Type(w, {"0", "0", "0", "999999.999", "999999.998", "0", "999999.998", "999999.997", "0"});
  seen.clear();
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_EQ(seen, QStringList({"-1E-006", "0.000 * X + 0.000 * Y -1E-006 * Z = 0.000", "d = 0.000",
                               "The x-axis lies in the plane", "(0.000/0.000/0.000)"}));
  EXPECT_TRUE(messages.Texts().isEmpty());
  Type(w, {"0", "0", "0", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"});
  seen.clear();
  ClickThroughWindow(w->Btn_Sonstiges);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(PlaneDetailsWindowTest, GraphKeepsTheWindowHiddenWhileTheViewerRuns) {
  TForm64* w = OpenExposed(Form64);
  Type(w, {"3", "1", "1", "1"});
  w->Chb_Werte->setChecked(true);
  bool checked = false;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form42.data()) return;
    checked = true;
    ASSERT_TRUE(Form65);
    EXPECT_FALSE(Form65->isVisible());
    EXPECT_EQ(Shown("Lbl_SXGraph"), "(0.33333/0/0)");
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Form65);
}

// Two plane windows at once: the later row writes its forms, the three-point window keeps its points.
TEST_F(PlaneDetailsWindowTest, ALaterRowOverwritesButTheTypedPointsStay) {
  TForm48* three = OpenExposed(Form48);
  Type(three, {"1", "0", "0", "0", "1", "0", "0", "0", "1"});
  TForm64* coordinate = OpenExposed(Form64);
  Type(coordinate, {"0", "1", "0", "5"});
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(Shown("Lbl_Y1"), "5.000") << "the coordinate form came last";
  EXPECT_EQ(Shown("Lbl_NormY"), "1.000");
  EXPECT_EQ(QStringList({Shown("Lbl_A_X"), Shown("Lbl_B_Y"), Shown("Lbl_C_Z")}), QStringList({"1.000", "1.000", "1.000"}));
  EXPECT_EQ(Shown("Lbl_B_YGraph"), "1");
  ReleasePlaneDetails();
  delete Form48.data();
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(Shown("Lbl_B_Y"), "5.000") << "without the three-point window the points follow the directions";
  ReleasePlaneDetails();
}

// A window with two planes: its legend set follows the chosen plane, its second legend set is always
// plane P2 with the normal vector of P2's normal form.
TEST_F(PlaneDetailsWindowTest, TwoPlaneRowsFillBothLegendSets) {
  FixtureWindow two("TForm58");
  two.Fields(1, {"12", "-1", "4", "2", "-1", "12", "1", "2", "3", "0", "0", "5"});
  const auto fields = [](int first) {
    QStringList t;
    for (int i = 0; i < 6; ++i) t << TopicText("TForm58", QStringLiteral("Ed_%1").arg(first + i));
    return t;
  };
  RegisterPlaneDetailSource({6, "TForm58", PlaneOfSource::P1, [fields](PlaneDetailPass p) { return NormalFormDetails(fields(1), p); }});
  RegisterPlaneDetailSource({7, "TForm58", PlaneOfSource::P2, [fields](PlaneDetailPass p) { return NormalFormDetails(fields(7), p); }});
  DetailsFirstPlane = 1;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(QStringList({Shown("Lbl_X1"), Shown("Lbl_X1Graph"), Shown("Lbl_Z1Graph2")}), QStringList({"36.500", "36.5", "3"}));
  EXPECT_EQ(QStringList({Shown("Lbl_NormXGraph"), Shown("Lbl_NormZGraph2"), Shown("Lbl_C_ZGraph2")}),
            QStringList({"2", "5", "3"})) << "the second normal vector is that of its normal form";
  EXPECT_EQ(Shown("Lbl_Betrag_NormGraph2"), "Lbl_Betrag_NormGraph2");
  EXPECT_DOUBLE_EQ(DetailsCoeffA, 2);
  DetailsFirstPlane = 0;
  ASSERT_TRUE(CreatePlaneDetails());
  EXPECT_EQ(QStringList({Shown("Lbl_Z1"), Shown("Lbl_Z1Graph"), Shown("Lbl_Z1Graph2")}), QStringList({"3.000", "3", "3"}));
  EXPECT_DOUBLE_EQ(DetailsCoeffD, 15);
  ReleasePlaneDetails();
}

// The sphere blocks ask the viewer's lookup whether the circle's label is set to show.
TEST_F(PlaneDetailsWindowTest, SpheresBlockFollowsTheCircleLabel) {
  FixtureWindow spheres("TForm120");
  spheres.Label("Lbl_Rad", "2.5");
  spheres.findChild<QLabel*>("Lbl_Rad")->setVisible(false);
  const auto firstText = [] {
    const auto seen = testing_support::WatchSceneTexts();
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas c(&image);
    LegendWriter w(c);
    DrawDetailBlock(w, DetailKind::dkSpheres);
    SceneTextObserver() = {};
    return seen->empty() ? QString() : seen->front().text;
  };
  EXPECT_EQ(firstText(), "Sphere 1:");
  spheres.findChild<QLabel*>("Lbl_Rad")->setVisible(true);
  EXPECT_FALSE(spheres.findChild<QLabel*>("Lbl_Rad")->isVisible()) << "its window is not shown";
  EXPECT_EQ(firstText(), "Intersection plane:");
}

}  // namespace
}  // namespace kv
