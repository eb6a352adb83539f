// The window "3D- Surfaces in explicit form" of the filled representation, its view and the view's
// control panel, driven as the user drives them; the view is looked at while it is shown modally.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/picture_dialog.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/scaling_dialog.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/surface_plot.h"
#include "platform/mask_edit.h"
#include "platform/picture_files.h"
#include "support/image_checks.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "surfaces/filled_surface_panel.h"
#include "surfaces/filled_surface_view.h"
#include "surfaces/filled_surface_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// A click on the box or button of a check box or radio button, which may be wider than its text.
void ClickPanelBox(QWidget* button) { ClickThroughWindow(button, QPoint(6, button->height() / 2)); }
using A = SurfacePlot::Axis;

// Every test opens the window with Open() and reaches the view through WithView or Graph. The view
// is modal, so its checks sit in a `look` callback that runs while the command that opened it is
// still blocked; once the command returns, the view can no longer be inspected.
class FilledSurfaceWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class comes first because Put writes into the program folder it provides.
  // DecimalComma is global state that the caption test switches, so each test starts from the
  // decimal point.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    Put("Files/forxy.fdd", "");
  }
  // The hooks are emptied first because the tests install lambdas that refer to their own local
  // variables, which are gone by now. Windows go before the base class takes the program folder
  // down, the reverse of SetUp.
  void TearDown() override {
    SetColourPickHook({});
    SetGraphFileDialogHook({});
    if (Form348) delete Form348.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm348* Open() {
    CreateFormOnce(Form348);
    Form348->show();
    QApplication::setActiveWindow(Form348);
    return Form348.data();
  }
  // Runs `command` and `look` on the view while it is shown; false when no view opened.
  static bool WithView(const std::function<void()>& command, const std::function<void(Tform349&, TForm350&)>& look) {
    // Set only from inside the hook, so a command that is refused with a message leaves it false,
    // which is what the refusal tests expect.
    bool opened = false;
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      // The hook is called for whatever is shown modally, so anything but the view is passed over.
      if (shown != Form349) return;
      opened = true;
      // A failing ASSERT inside a lambda leaves only the lambda. The test is marked as failed, but
      // `opened` is already true and WithView still returns true.
      ASSERT_TRUE(Form350);
      look(*Form349, *Form350);
    });
    // Returns only after the modal view has closed, so `look` has finished by the time `opened` is
    // read. The hook must be in place before this call.
    command();
    return opened;
  }
  // The last argument of TypeIntoField is the widget the field is left for. Leaving Edit2 for
  // Btn_Graph also presses the button, so typing the second range is itself the command that opens
  // the view. `rx` belongs to Edit3 and `ry` to Edit2: "3", "1" gives X from -3 to 3 and Y from -1
  // to 1.
  bool Graph(TForm348* w, const QString& formula, const QString& rx, const QString& ry,
             const std::function<void(Tform349&, TForm350&)>& look = [](Tform349&, TForm350&) {}) {
    w->Ed_Formel->setText(formula);
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(w->Edit3, rx, w->Edit2);
    return WithView([w, ry] { testing_support::TypeIntoField(w->Edit2, ry, w->Btn_Graph); }, look);
  }

  // Questions are answered with Yes unless a test queues another answer, as the save test does
  // with MrNo.
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- The window ------------------------------------------------------------------------------------

TEST_F(FilledSurfaceWindowTest, GraphRefusesWhatTheViewCannotSample) {
  TForm348* w = Open();
  // Four kinds of refusal: no formula, blanks inside one, a variable other than X and Y, and an
  // unclosed bracket. Each must give message 74 exactly once and create no view.
  for (const char* formula : {"", "X^2 + Y", "X*Z", "SIN("}) {
    messages_.Clear();
    EXPECT_FALSE(Graph(w, formula, "3", "3")) << formula;
    EXPECT_EQ(messages_.Indices(), QList<int>({74})) << formula;
    EXPECT_EQ(messages_.Requests()[0].text.contains("Function z = f(x,y)"), true);
    EXPECT_FALSE(Form349);
  }
  // An emptied range field holds no digit, also after it is left.
  messages_.Clear();
  w->Ed_Formel->setText("X+Y");
  // The `look` callback is empty because the view must not open. A single conversion message is
  // expected, although leaving the field and pressing the button happen in one action.
  EXPECT_FALSE(WithView([w] { testing_support::TypeIntoField(w->Edit2, "", w->Btn_Graph); },
                        [](Tform349&, TForm350&) {}));
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  messages_.Clear();
  // A constant is a valid surface: neither X nor Y has to occur in the formula.
  EXPECT_TRUE(Graph(w, "PI", "3", "3"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FilledSurfaceWindowTest, ZeroRangeBecomesOneWhenLeft) {
  TForm348* w = Open();
  // The field is left for the formula field, not the button, so the correction is seen to come
  // from leaving it. A range of 0 would make an interval from -0 to 0 without width.
  testing_support::TypeIntoField(w->Edit3, "0", w->Ed_Formel);
  EXPECT_EQ(NumberFromText(StripBlanks(w->Edit3->Text())), 1);
}

TEST_F(FilledSurfaceWindowTest, ExampleOneShowsTheParaboloidWithThePanelAtTheLowerRight) {
  TForm348* w = Open();
  bool looked = false;
  EXPECT_TRUE(WithView([w] { w->Item("Beispiel1")->trigger(); }, [&](Tform349& view, TForm350& panel) {
    looked = true;
    EXPECT_EQ(w->Ed_Formel->text(), "X^2/2+Y^2/2-1");
    // With x and y at 3 the formula gives 4.5 + 4.5 - 1 = 8, and the 5 % margin makes it 8.4. The
    // range is symmetric about 0, so the low end is -8.4 although the paraboloid goes no lower
    // than -1.
    EXPECT_NEAR(view.Plot3D1->RangeHigh(A::Z), 8.4, 1e-9);
    EXPECT_NEAR(view.Plot3D1->RangeLow(A::Z), -8.4, 1e-9);
    EXPECT_EQ(view.Plot3D1->GridColumns(), 40);
    EXPECT_EQ(view.Plot3D1->Settings().BoxStyle, BoundBoxStyle::bbFrame);
    EXPECT_EQ(view.Plot3D1->Settings().ColorCubeFrame, 14737632u);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(FormHelpContext(&panel), kFilledPanelHelpExplicit);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() and bottom() give the last pixel inside the rectangle, hence the + 1. The
    // frame geometry is used so that the title bar and borders count too.
    EXPECT_EQ(panel.frameGeometry().right() + 1, screen.width());
    EXPECT_EQ(panel.frameGeometry().bottom() + 1, screen.height());
    // These are the values the contrast bar gives at position 90: 90 / 10 = 9 and 9 - 15 = -6.
    EXPECT_EQ(view.Plot3D1->Settings().ColorScaleHigh, 9);
    EXPECT_EQ(view.Plot3D1->Settings().ColorScaleLow, -6);
  }));
  EXPECT_TRUE(looked);
  EXPECT_FALSE(Form349);
  EXPECT_FALSE(Form350);
}

TEST_F(FilledSurfaceWindowTest, CaptionShowsTheThreeRanges) {
  TForm348* w = Open();
  EXPECT_TRUE(Graph(w, "X", "3", "1", [](Tform349& view, TForm350&) {
    // X and Y show the typed ranges unchanged, while Z carries the margin: 1.05 · 3 = 3.15.
    EXPECT_EQ(view.windowTitle(),
              "3D - Surfaces in explicit form  -3.000 <= X <= 3.000     -1.000 <= Y <= 1.000     -3.150 <= Z <= 3.150");
  }));
  DecimalComma = true;
  EXPECT_TRUE(Graph(w, "X", "3", "1", [](Tform349& view, TForm350&) {
    EXPECT_TRUE(view.windowTitle().endsWith("-3,150 <= Z <= 3,150"));
  }));
  // Set back before the next formula, which is written with a decimal point.
  DecimalComma = false;
  // Small values keep their digits: 1.05 · 0.000001 · 3.
  EXPECT_TRUE(Graph(w, "0.000001*X", "3", "1", [](Tform349& view, TForm350&) {
    // Three fixed decimals would show this range as 0.000, so the caption has to change to
    // exponent form.
    EXPECT_TRUE(view.windowTitle().endsWith("-3.15E-6 <= Z <= 3.15E-6")) << view.windowTitle().toStdString();
  }));
}

TEST_F(FilledSurfaceWindowTest, UndefinedPointsLeaveHoles) {
  TForm348* w = Open();
  EXPECT_TRUE(Graph(w, "SQRT(X)", "3", "3", [](Tform349& view, TForm350&) {
    int drawn = 0, total = 0;
    // The view's own handler is copied into `before` prior to being replaced. The wrapper calls it
    // first, then checks the decision it left in `h`; calling the member instead would recurse
    // without end.
    view.Plot3D1->OnBeforeRenderPolygon = [&, before = view.Plot3D1->OnBeforeRenderPolygon](int c, int r, bool& h,
                                                                                             QColor& col) {
      before(c, r, h, col);
      ++total;
      drawn += h ? 0 : 1;
      // The far corner decides: its x (the row) below 0 leaves the cell out.
      EXPECT_EQ(h, FilledGridCoordinate(r + 1, 40, 3) < 0) << c << "," << r;
    };
    // Drawing the picture is what calls the handler, so the counters mean something only after
    // this line.
    view.Plot3D1->Picture();
    // 40 grid points in a direction enclose 39 cells.
    EXPECT_EQ(total, 39 * 39);
    EXPECT_EQ(drawn, 39 * 21);  // x = -0.15 .. 3 at the far corners
  }));
}

TEST_F(FilledSurfaceWindowTest, FormulaUndefinedEverywhereShowsOnlyTheBox) {
  TForm348* w = Open();
  // The root's argument is at most -1 for every x, so no point has a value to derive a Z range
  // from. The range then falls back to -1 .. 0, which still has a width and lets the box be drawn.
  EXPECT_TRUE(Graph(w, "SQRT(-1-X^2)", "3", "3", [](Tform349& view, TForm350&) {
    EXPECT_EQ(view.Plot3D1->RangeLow(A::Z), -1);
    EXPECT_EQ(view.Plot3D1->RangeHigh(A::Z), 0);
    EXPECT_FALSE(view.Plot3D1->Picture().isNull());
  }));
}

// ---- The panel -------------------------------------------------------------------------------------

TEST_F(FilledSurfaceWindowTest, RotationContrastAndHiding) {
  TForm348* w = Open();
  EXPECT_TRUE(Graph(w, "X*Y", "3", "3", [](Tform349& view, TForm350& panel) {
    // The panel's pop-up item names both keys, its brackets closed.
    QStringList items;
    for (const QAction* a : panel.PopupMenu1->actions()) items << a->text();
    EXPECT_TRUE(items.contains("Fade out control panel (<Del>) / Fade in (<Ins>)")) << qPrintable(items.join(u'|'));
    // A reference to the live settings, so the checks below see each change made through the
    // panel.
    const SurfacePlotSettings& s = view.Plot3D1->Settings();
    // Starting at 0 makes the first step back wrap round to 359.
    panel.ScrBarAngleZ->setValue(0);
    ClickPanelBox(panel.CheckBox2);
    EXPECT_TRUE(view.Timer1->isActive());
    // The timer's handler is called directly, so the steps can be counted without waiting. The
    // scroll bar stays at 0: automatic rotation turns the plot, not the control.
    view.Timer1Timer();
    EXPECT_EQ(s.ViewAngleZ, 359);
    view.Timer1Timer();
    EXPECT_EQ(s.ViewAngleZ, 358);
    EXPECT_EQ(panel.ScrBarAngleZ->value(), 0);
    ClickPanelBox(panel.CheckBox2);
    EXPECT_FALSE(view.Timer1->isActive());

    // Bar position, low end, high end. High is position / 10 and low is 15 less: 58 gives 5.8 and
    // -9.2.
    const std::tuple<int, double, double> contrast[] = {{0, -15, 0}, {200, 5, 20}, {58, -9.2, 5.8}};
    for (const auto& [p, low, high] : contrast) {
      panel.ScrBarColorHigh->setValue(p);
      EXPECT_NEAR(s.ColorScaleLow, low, 1e-12) << p;
      EXPECT_NEAR(s.ColorScaleHigh, high, 1e-12) << p;
    }
    // Both bars count in percent: 150 becomes 1.5 and 50 becomes 0.5.
    panel.ScrBarMagnif->setValue(150);
    panel.ScrBarSclY->setValue(50);
    EXPECT_EQ(s.Magnification, 1.5);
    EXPECT_EQ(s.ScaleFactY, 0.5);
    // The button resets the plot's magnification but leaves the bar where it was, so the two
    // differ afterwards.
    ClickThroughWindow(panel.Button4);
    EXPECT_EQ(s.Magnification, 1);
    EXPECT_EQ(panel.ScrBarMagnif->value(), 150);

    panel.move(300, 200);
    const QPoint shown = panel.pos();
    QTest::keyClick(&panel, Qt::Key_Delete);
    EXPECT_EQ(panel.x(), 5000);
    // A second Delete while the panel is already parked at x = 5000 must not store that place as
    // the one to return to; otherwise Insert would bring the panel back out of sight.
    QTest::keyClick(&panel, Qt::Key_Delete);
    EXPECT_EQ(PanelSavedLeft, shown.x());
    EXPECT_EQ(PanelSavedTop, shown.y());
    QTest::keyClick(&view, Qt::Key_Insert);
    EXPECT_EQ(panel.pos(), shown);
  }));
}

TEST_F(FilledSurfaceWindowTest, CoordinateBoxesAndFrameChoice) {
  TForm348* w = Open();
  EXPECT_TRUE(Graph(w, "X*Y", "3", "3", [](Tform349& view, TForm350& panel) {
    const SurfacePlotSettings& s = view.Plot3D1->Settings();
    ClickPanelBox(panel.CBoxYCoords);  // "x-coordinates" is the plot's Y axis
    EXPECT_FALSE(s.VisibleYCoords);
    EXPECT_TRUE(s.VisibleXCoords);
    ClickPanelBox(panel.FrameFaces);
    EXPECT_EQ(s.BoxStyle, BoundBoxStyle::bbFaces);
    EXPECT_EQ(s.ColorCubeFrame, 4210752u);
    // Choosing no frame also switches off the X and Z coordinates, which were still visible.
    ClickPanelBox(panel.FrameWithout);
    EXPECT_EQ(s.BoxStyle, BoundBoxStyle::bbNone);
    EXPECT_FALSE(s.VisibleXCoords || s.VisibleYCoords || s.VisibleZCoords);
  }));
}

TEST_F(FilledSurfaceWindowTest, ColourDialogsSetTheirColoursOrNothing) {
  TForm348* w = Open();
  std::optional<QColor> answer;
  // An empty optional stands for a cancelled dialog. The hook refers to `answer`, so assigning it
  // inside the view changes what the next dialog returns.
  SetColourPickHook([&answer](const QColor&) { return answer; });
  EXPECT_TRUE(Graph(w, "X*Y", "3", "3", [&answer](Tform349& view, TForm350& panel) {
    // A copy this time, to have the old colours to compare with after the cancelled dialogs.
    const SurfacePlotSettings before = view.Plot3D1->Settings();
    answer.reset();
    panel.findChild<QAction*>("est1")->trigger();
    QTest::mouseClick(panel.Shape1, Qt::LeftButton);
    EXPECT_EQ(view.Plot3D1->Settings().ColorLow, before.ColorLow);
    EXPECT_EQ(view.Plot3D1->Settings().ColorYCoords, before.ColorYCoords);
    EXPECT_EQ(panel.Shape1->Colour(), TColor(clYellow));
    answer = QColor(0, 0, 255);
    panel.findChild<QAction*>("est1")->trigger();
    panel.findChild<QAction*>("Hintergrundfarbe1")->trigger();
    QTest::mouseClick(panel.Shape1, Qt::LeftButton);
    // Blue sits in the third byte of the colour number: 255 · 65536 = 16711680.
    EXPECT_EQ(view.Plot3D1->Settings().ColorLow, 16711680u);
    EXPECT_EQ(view.Plot3D1->Settings().ColorBakGnd, 16711680u);
    EXPECT_EQ(view.Plot3D1->Settings().ColorYCoords, 16711680u);
    EXPECT_EQ(panel.Shape1->Colour(), 16711680u);
  }));
}

TEST_F(FilledSurfaceWindowTest, SaveGraphicWritesThePictureOrNothing) {
  TForm348* w = Open();
  const QString gif = Home("Bitmaps/shot.gif");
  Put("Bitmaps/old.bmp", "old");
  // One entry per trigger, used up in order: a new GIF, an existing file, and a cancelled dialog,
  // shown by the empty name. Another trigger would need another entry, since takeFirst requires a
  // list that is not empty.
  QList<std::pair<QString, int>> answers = {{gif, 2}, {Home("Bitmaps/old.bmp"), 1}, {QString(), 1}};
  QList<FileDialogRow> asked;
  SetGraphFileDialogHook([&](const FileDialogRow& row, const QString&, int* filter) {
    asked << row;
    const auto [name, index] = answers.takeFirst();
    *filter = index;
    return name;
  });
  EXPECT_TRUE(Graph(w, "X*Y", "3", "3", [this](Tform349&, TForm350& panel) {
    QAction* save = panel.findChild<QAction*>("Darstellungspeichern1");
    save->trigger();
    // Queued after the first save, so it answers the question about replacing old.bmp. That file
    // must keep its three bytes.
    messages_.Answer({MrNo});
    save->trigger();
    save->trigger();
  }));
  ASSERT_EQ(asked.size(), 3);
  EXPECT_EQ(asked[0].title, "Save 3D-Image file");
  EXPECT_EQ(Bytes("Bitmaps/shot.gif").left(3), "GIF");
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(Bytes("Bitmaps/old.bmp"), "old");
  EXPECT_FALSE(QFile::exists("C:\\vantrel.bmp"));
}

TEST_F(FilledSurfaceWindowTest, SaveGraphicUnderATypedNameGetsTheChosenFiltersEnding) {
  TForm348* w = Open();
  // An ending the program can write wins over the filter: "Plan.BMP" stays a bitmap under filter
  // 2. Anything else after a dot counts as part of the name, so "x 0.5" gains ".jpg" and
  // "side.png" gains ".bmp". `start` holds the format's first bytes, proving that the content
  // matches the ending.
  const struct {
    const char* typed;
    int filter;
    const char* written;
    const char* start;
  } cases[] = {{"surf", 1, "surf.bmp", "BM"}, {"surf", 2, "surf.gif", "GIF"}, {"x 0.5", 3, "x 0.5.jpg", "\xFF\xD8"},
               {"Plan.BMP", 2, "Plan.BMP", "BM"}, {"side.png", 1, "side.png.bmp", "BM"}};
  ASSERT_TRUE(QDir().mkpath(Home("Bitmaps")));
  // Shared by the loop and the hook, so each dialog answers with the case just being saved.
  qsizetype at = 0;
  SetGraphFileDialogHook([&](const FileDialogRow&, const QString& folder, int* filter) {
    *filter = cases[at].filter;
    return QDir(folder).filePath(QString::fromUtf8(cases[at].typed));
  });
  EXPECT_TRUE(Graph(w, "X*Y", "3", "3", [&](Tform349&, TForm350& panel) {
    QAction* save = panel.findChild<QAction*>("Darstellungspeichern1");
    for (at = 0; at < qsizetype(std::size(cases)); ++at) save->trigger();
  }));
  for (const auto& c : cases)
    EXPECT_TRUE(Bytes("Bitmaps/" + QString::fromUtf8(c.written)).startsWith(c.start)) << c.written;
  // Listing the folder also shows that no file was left under the bare typed name.
  EXPECT_EQ(QDir(Home("Bitmaps")).entryList({"surf*", "x *", "Plan*", "side*"}, QDir::Files, QDir::Name),
            QStringList({"Plan.BMP", "side.png.bmp", "surf.bmp", "surf.gif", "x 0.5.jpg"}));
  EXPECT_TRUE(messages_.Indices().isEmpty());
}

TEST_F(FilledSurfaceWindowTest, PresetsSetThePanel) {
  TForm348* w = Open();
  const auto run = [w](int preset, const std::function<void(Tform349&, TForm350&)>& look) {
    // The empty first entry lets the preset number serve as index.
    const char* items[] = {"", "GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41", "GraphAutosimulation1"};
    EXPECT_TRUE(WithView([w, items, preset] { w->Item(items[preset])->trigger(); }, look)) << preset;
    // The preset must be back at 0 once the view has closed, or the next plain Graph would inherit
    // it.
    EXPECT_EQ(FilledLayoutPreset, 0) << preset;
  };
  run(1, [](Tform349& view, TForm350& panel) {
    const SurfacePlotSettings& s = view.Plot3D1->Settings();
    EXPECT_EQ(s.BoxStyle, BoundBoxStyle::bbNone);
    // Bringing the frame back does not bring back the coordinates the preset switched off.
    ClickPanelBox(panel.FrameWith);
    EXPECT_EQ(s.BoxStyle, BoundBoxStyle::bbFrame);
    EXPECT_FALSE(s.VisibleXCoords || s.VisibleYCoords || s.VisibleZCoords);
  });
  run(3, [](Tform349& view, TForm350&) {
    // The same scale as position 58 of the contrast bar.
    EXPECT_NEAR(view.Plot3D1->Settings().ColorScaleLow, -9.2, 1e-12);
    EXPECT_NEAR(view.Plot3D1->Settings().ColorScaleHigh, 5.8, 1e-12);
  });
  run(4, [w](Tform349& view, TForm350& panel) {
    const SurfacePlotSettings& s = view.Plot3D1->Settings();
    EXPECT_EQ(w->Ed_Formel->text(), "(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))");
    EXPECT_FALSE(s.VisibleXCoords || s.VisibleYCoords || s.VisibleZCoords);
    EXPECT_TRUE(panel.CheckBox1->isChecked());
    EXPECT_EQ(s.ColorLow, 65535u);
    EXPECT_EQ(s.ColorHigh, 8421376u);
    EXPECT_EQ(s.ColorMesh, 38u);
  });
  run(5, [](Tform349& view, TForm350&) { EXPECT_TRUE(view.Timer1->isActive()); });
  // A following Graph opens the view without a preset.
  EXPECT_TRUE(Graph(w, "X", "3", "3", [](Tform349& view, TForm350&) {
    EXPECT_EQ(view.Plot3D1->Settings().BoxStyle, BoundBoxStyle::bbFrame);
  }));
}

TEST_F(FilledSurfaceWindowTest, ExitOrEscapeClosesPanelAndView) {
  TForm348* w = Open();
  for (bool escapeInView : {false, true}) {
    bool closed = false;
    EXPECT_TRUE(Graph(w, "X", "3", "3", [&](Tform349& view, TForm350& panel) {
      // Set to a value other than 0 so that the check after closing proves it was reset.
      Example3DActive = 1;
      // Closing may delete the windows, which would leave the references dangling. A QPointer
      // turns null instead, so both a deleted and a hidden window count as closed.
      const QPointer<Tform349> viewLeft(&view);
      const QPointer<TForm350> panelLeft(&panel);
      if (escapeInView)
        QTest::keyClick(&view, Qt::Key_Escape);
      else
        ClickThroughWindow(panel.Button1);
      closed = (!viewLeft || !viewLeft->isVisible()) && (!panelLeft || !panelLeft->isVisible());
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Example3DActive, 0);
  }
}

TEST_F(FilledSurfaceWindowTest, FormulaTextIsWrittenWhenChecked) {
  TForm348* w = Open();
  EXPECT_TRUE(Graph(w, "X", "3", "3", [](Tform349& view, TForm350& panel) {
    // Both images are rendered from the same view with only the check box changed between them, so
    // any difference in pixels comes from the formula text.
    QImage without(800, 800, QImage::Format_RGB32), with(800, 800, QImage::Format_RGB32);
    view.Plot3D1->Render(without);
    ClickPanelBox(panel.CheckBox1);
    view.Plot3D1->Render(with);
    EXPECT_GT(testing_support::DifferentPixels(without, with), 20);
  }));
}

TEST_F(FilledSurfaceWindowTest, HelpContexts) {
  TForm348* w = Open();
  EXPECT_EQ(FormHelpContext(w), 27300);
  // Looks in the source tree, not in the program folder the test runs in.
  EXPECT_TRUE(QFile::exists(QStringLiteral(KV_SOURCE_DIR "/data/Help/27300.htm")));
  EXPECT_TRUE(QFile::exists(QStringLiteral(KV_SOURCE_DIR "/data/Help/30069.htm")));
  EXPECT_TRUE(QFile::exists(QStringLiteral(KV_SOURCE_DIR "/data/Help/30068.htm")));
}

}  // namespace
}  // namespace kv
