/*
 * Drives the dialogs for the view edges, line styles and fill colours of the graph. A test
 * prepares global state such as SlotNumbers, SectionStyles and FillColours, and the helper
 * Options() then shows the graph window, sets the view and triggers the command that opens the
 * dialog. The test's own function works on that dialog and must close it, after which the globals
 * and the colour file show what OK or cancelling did. A few tests build Form121, Form122 or
 * Form123 directly, without the graph window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../support/failing_disk.h"
#include "../support/message_recorder.h"
#include "../support/modal_hook.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "../support/system_click.h"
#include "../support/type_into_field.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/global_settings_dialog.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/linear_scaling_dialog.h"
#include "graph2d/nonlinear_scaling_dialog.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {
namespace {

class ScalingDialogsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphSteps() = {};
    InstallGraphCommands();
    InstallGraphSettingsDialogs();
    // An empty list counts as a cancelled pick. The hook captures the fixture, so TearDown has to
    // put the old one back before the fixture is gone.
    oldPick_ = SetColourPickHook([this](const QColor&) { return picks_.isEmpty() ? std::nullopt : picks_.takeFirst(); });
    // With these values Optionen1 is expected to open the non-linear dialog; once EqualScaling is
    // 1 it opens the linear one, here relative to the x-axis.
    ScalingType = 3;
    EqualScaling = 0;
    ActiveSection = 0;
  }
  void TearDown() override {
    SetColourPickHook(oldPick_);
    for (QPointer<TForm2>* w : {&Form2}) {
      if (*w) delete w->data();
    }
    if (Form122) delete Form122.data();
    if (Form123) delete Form123.data();
    // Each registered lookup holds its own share of its form, so clearing forms_ alone would not
    // release the widget. An empty lookup takes its place first.
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
    for (const char* dialog : {"TForm122", "TForm123", "TForm4"}) RegisterGraphSettingsDialog(dialog, {});
    // A test that ends by cancelling leaves this at 1, which would mislead the next test that
    // expects 0 after OK.
    SettingsCancelled = 0;
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // "Mathematical functions I" with its eight sample images.
  QWidget* FunctionsWindow() {
    auto form = std::make_shared<QWidget>();
    for (int i = 1; i <= 8; ++i) {
      auto* image = new QLabel(form.get());
      // The number in the name matches the index into Colours: the line with Colours[3] has its
      // sample in Image3.
      image->setObjectName(QStringLiteral("Image%1").arg(i));
      image->setFixedSize(50, 16);
    }
    forms_.insert("TForm1", form);
    RegisterGraphTopicForm("TForm1", [form]() -> QWidget* { return form.get(); });
    return form.get();
  }

  // Runs `during` on the scaling dialog the graph window's "&Options" opens.
  void Options(const std::function<void(ScalingSettingsDialog*)>& during,
               const std::function<void(TForm2*)>& prepare = {}) {
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    // The hook runs once for the graph window and again, nested inside trigger(), for the dialog.
    // Options() thus returns only after the dialog is closed, and the caller can check the results
    // at once. If the dialog never appears, `during` is not called, which is why some tests keep a
    // `seen` flag.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form2.data()) {
        ASSERT_TRUE(Form2->Item("Optionen1")->isEnabled());
        // Preparation comes before the view is set, so a switch of the scaling made there cannot
        // replace the edges the dialog should open on.
        if (prepare) prepare(Form2.data());
        SetView(view_);  // after the window's own first view
        Form2->Item("Optionen1")->trigger();
      } else if (auto* dialog = dynamic_cast<ScalingSettingsDialog*>(w)) {
        during(dialog);
      }
    });
    ShowForm(Form2, 1);
  }

  static void ClickRow(QListWidget* list, int row) {
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself. A real click also runs the list's click handling, which merely setting the
    // current row would not. The row must exist.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // The edges are in the order left, right, bottom, top. A test that wants another view changes
  // this before it calls Options().
  ViewEdges view_{-5, 5, -4, 4};
  // Answers for the colour picker, used up from the front; a nullopt entry stands for a cancelled
  // pick.
  QList<std::optional<QColor>> picks_;
  ColourPickHook oldPick_;
  QHash<QString, std::shared_ptr<QWidget>> forms_;
};

TEST_F(ScalingDialogsTest, OptionsListTheFunctionsOfMathematicalFunctionsI) {
  FunctionsWindow();
  // A slot number n stands for function n+1: the entry "2" in row 1 is listed as "Function f3(x)"
  // and takes its colour from Colours[3].
  SlotNumbers = {"0", "2", "3"};
  SectionStyles[0].Colours[3] = clGreen;
  bool seen = false;
  Options([&](ScalingSettingsDialog* d) {
    seen = true;
    EXPECT_EQ(d->windowTitle(), "Settings - Non-linear scaling");
    EXPECT_FALSE(d->GroupBox6->isVisible());
    EXPECT_TRUE(d->GroupBox5->isVisible());
    ASSERT_EQ(d->Lb_Linie->count(), 3);
    EXPECT_EQ(LineLabels(ScalingDialog::NonLinear, 2, 1), QStringList{"Function f3(x)"});
    const QImage list = d->Lb_Linie->grab().toImage();
    const QRect row = d->Lb_Linie->visualItemRect(d->Lb_Linie->item(1));
    // The grabbed image includes the list's frame while the row rectangle is relative to the
    // viewport, so the point is mapped before the pixel is read.
    const QPoint at = d->Lb_Linie->viewport()->mapTo(d->Lb_Linie, QPoint(row.left() + 20, row.top() + 7));
    EXPECT_EQ(list.pixelColor(at), ToQColor(clGreen));
    EXPECT_EQ(d->findChild<MaskEdit*>("Ed_Li")->Text().trimmed(), "-5,000");
    d->Btn_Abbruch->click();
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(SettingsCancelled, 1);
}

TEST_F(ScalingDialogsTest, ColourAndLineTypeAreStoredAndSaved) {
  QWidget* functions = FunctionsWindow();
  SlotNumbers = {"0", "2", "3"};
  SectionStyles[0].Colours[3] = clGreen;
  Options([&](ScalingSettingsDialog* d) {
    // The line has to be selected first, since the colour list changes nothing while no line is
    // selected.
    ClickRow(d->Lb_Linie, 1);
    ClickRow(d->ListBox1, 12);  // red
    ClickRow(d->ListBox2, 3);   // dotted
    EXPECT_EQ(d->EditedStyle().Colours[3], clRed);
    EXPECT_EQ(SectionStyles[0].Colours[3], clGreen);  // not before OK
    d->Chb_Speichern->setChecked(true);
    auto* xl = d->findChild<MaskEdit*>("Ed_Li");
    xl->SetText("-8");
    d->Btn_Ok->click();
  });
  EXPECT_EQ(SettingsCancelled, 0);
  EXPECT_EQ(SectionStyles[0].Colours[3], clRed);
  EXPECT_EQ(SectionStyles[0].Styles[3], PenDot);
  EXPECT_EQ(SectionStylesBackup[0].Colours[3], clRed);
  // The file keeps the colour as a decimal number, 255 for clRed, under the same index 3 that the
  // style uses in memory.
  EXPECT_EQ(ColIni->ReadString("U1", "Color3", ""), "255");
  EXPECT_EQ(ColIni->ReadString("U1", "Style3", ""), "3");
  EXPECT_EQ(ViewXL, -8);
  EXPECT_EQ(ViewYOCopy, 4);
  // OK also has to redraw the sample in the topic window, not only the stored style.
  const QImage sample = functions->findChild<QLabel*>("Image3")->pixmap().toImage();
  EXPECT_EQ(sample.pixelColor(6, 7), ToQColor(clRed));
}

TEST_F(ScalingDialogsTest, ABadViewChangesNothing) {
  FunctionsWindow();
  SlotNumbers = {"0"};
  struct Case {
    const char *xl, *xr, *yb;
    QString message;
  };
  // Equal limits are refused as well, as 3 and 3 show. In the second case 7 is compared with the
  // untouched top edge 4. In the third the message quotes 'x,' because the field's text includes
  // the decimal separator of its mask.
  for (const Case& c : {Case{"3", "3", "-4", "\nLower limit XL must be smaller than upper limit for XR !"},
                        Case{"-3", "3", "7", "\nLower limit YB must be smaller than upper limit for YT !"},
                        Case{"-3", "x", "-4", "\n'x,' is not a valid floating point value"}}) {
    SCOPED_TRACE(c.xl);
    testing_support::MessageRecorder messages;
    const QByteArray before = Bytes("Col.ini");
    const TSectionStyle style = SectionStyles[0];
    Options([&](ScalingSettingsDialog* d) {
      // A valid colour change goes along with the bad edge, to show that a refused OK does not
      // apply the style on its own.
      ClickRow(d->ListBox1, 12);
      d->Chb_Speichern->setChecked(true);
      d->findChild<MaskEdit*>("Ed_Li")->SetText(c.xl);
      d->findChild<MaskEdit*>("Ed_Re")->SetText(c.xr);
      d->findChild<MaskEdit*>("Ed_Unt")->SetText(c.yb);
      d->Btn_Ok->click();
      EXPECT_TRUE(d->isVisible());
      // The refused OK leaves the dialog open, and Options() would not return until something
      // closes it.
      d->Btn_Abbruch->click();
    });
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0].trimmed(), c.message.trimmed());
    EXPECT_EQ(SectionStyles[0], style);
    EXPECT_EQ(Bytes("Col.ini"), before);
    EXPECT_EQ(CurrentView(), (ViewEdges{-5, 5, -4, 4}));
  }
}

TEST_F(ScalingDialogsTest, BrushColoursTakeEffectOnlyWithOk) {
  auto form = std::make_shared<QWidget>();
  auto* fill = new QCheckBox(form.get());
  // The dialog's reaction depends on this object name and the checked state. With the functions
  // window of the other tests GroupBox6 stays hidden.
  fill->setObjectName("Chb_Color");
  fill->setChecked(true);
  forms_.insert("TForm69", form);
  RegisterGraphTopicForm("TForm69", [form]() -> QWidget* { return form.get(); });
  SlotNumbers = {"0"};
  FillColours[0] = clGreen;
  // Cancelling comes first: if it let the red through, the second round would not open on green.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    picks_ = {QColor(Qt::red)};
    Options([&](ScalingSettingsDialog* d) {
      EXPECT_TRUE(d->GroupBox6->isVisible());
      EXPECT_TRUE(d->Btn_Objekt->isVisible());
      EXPECT_EQ(d->Pan_Objekt->Colour(), clGreen);
      d->Btn_Objekt->click();
      EXPECT_EQ(d->Pan_Objekt->Colour(), clRed);
      (ok ? d->Btn_Ok : d->Btn_Abbruch)->click();
    });
    EXPECT_EQ(FillColours[0], ok ? clRed : clGreen);
  }
  EXPECT_EQ(FillColoursBackup[0], clRed);
}

TEST_F(ScalingDialogsTest, FillChoiceOfPolygons) {
  auto form = std::make_shared<QWidget>();
  auto* fill = new QCheckBox(form.get());
  fill->setObjectName("Chb_Fuell");
  fill->setChecked(true);
  forms_.insert("TForm96", form);
  RegisterGraphTopicForm("TForm96", [form]() -> QWidget* { return form.get(); });
  PolygonMapCount = 3;
  SlotNumbers = {"0", "1", "2"};
  // Entry i of the choice uses FillColours[19 + i], so index 2 reaches FillColours[21]. The file
  // counts from one, which makes the same colour Fill3.
  FillColours[19] = clYellow;
  FillColours[21] = clGreen;
  Options([&](ScalingSettingsDialog* d) {
    EXPECT_FALSE(d->Btn_Objekt->isVisible());
    ASSERT_TRUE(d->Cb_Color->isVisible());
    EXPECT_EQ(d->Cb_Color->count(), 4);
    EXPECT_EQ(d->Pan_Fuell->Colour(), clYellow);
    d->Cb_Color->setCurrentIndex(2);
    EXPECT_EQ(d->Pan_Fuell->Colour(), clGreen);
    // The first click on the button meets the cancelled pick and must keep green, the second gets
    // red.
    picks_ = {std::nullopt, QColor(Qt::red)};
    d->Btn_Fuell->click();  // cancelled
    EXPECT_EQ(d->Pan_Fuell->Colour(), clGreen);
    d->Btn_Fuell->click();
    EXPECT_EQ(d->Pan_Fuell->Colour(), clRed);
    EXPECT_EQ(FillColours[21], clGreen);
    d->Chb_Speichern->setChecked(true);
    d->Btn_Ok->click();
  });
  EXPECT_EQ(FillColours[21], clRed);
  EXPECT_EQ(ColIni->ReadString("U96", "Fill3", ""), "255");
}

TEST_F(ScalingDialogsTest, AxisOptions) {
  SlotNumbers = {};
  ShowAxes2D = 1;
  ShowScale = 1;
  SectionStyles[0].KoordCol = clBlue;
  Options([&](ScalingSettingsDialog* d) {
    EXPECT_TRUE(d->Chb_Optionen->isChecked());
    // The two boxes are coupled in both directions: switching the axes off clears the scale, and
    // switching the scale on brings the axes back.
    d->Chb_Optionen->click();
    EXPECT_FALSE(d->Chb_Skal->isChecked());
    d->Chb_Skal->click();
    EXPECT_TRUE(d->Chb_Optionen->isChecked());
    // No row: the colour list changes nothing.
    const TSectionStyle before = d->EditedStyle();
    d->ListBox1Click(3);
    EXPECT_EQ(d->EditedStyle(), before);
    // Axis text inside the drawing forces the labels on and locks their box, and turns the axis
    // colour from blue to black. OK must store all three consequences.
    d->Rb_Innen->click();
    EXPECT_FALSE(d->Chb_Achsbeschr->isEnabled());
    EXPECT_TRUE(d->Chb_Achsbeschr->isChecked());
    EXPECT_EQ(d->Pan_Koord->Colour(), clBlack);
    d->Btn_Ok->click();
  });
  EXPECT_TRUE(SectionStyles[0].Koordinnen);
  EXPECT_EQ(SectionStyles[0].KoordCol, clBlack);
  EXPECT_TRUE(SectionStyles[0].KoordBeschr);
  EXPECT_EQ(ShowAxisLabels, 1);
}

// A view zoomed out beyond the fields' seven integer places (5·2^21): the dialog shows its edge in full
// instead of an empty field, and OK keeps the view.
TEST_F(ScalingDialogsTest, AnEdgeBeyondTheFieldIsShownInFull) {
  FunctionsWindow();
  SlotNumbers = {"0"};
  view_ = ViewEdges{-5, 10485760, -4, 4};
  testing_support::MessageRecorder messages;
  Options([&](ScalingSettingsDialog* d) {
    EXPECT_EQ(d->findChild<MaskEdit*>("Ed_Re")->Text().trimmed(), "10485760");
    EXPECT_EQ(d->findChild<MaskEdit*>("Ed_Li")->Text().trimmed(), "-5,000");
    d->Btn_Ok->click();
  });
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
  EXPECT_EQ(CurrentView(), (ViewEdges{-5, 10485760, -4, 4}));
}

// Edges three decimals would round (1.0001, a third) are shown with their digits, noise beside the view's
// extent as 0; OK without a change keeps the view exactly, and an edge typed over is read as typed while
// the others keep theirs.
TEST_F(ScalingDialogsTest, OkWithoutAChangeKeepsTheViewExactly) {
  FunctionsWindow();
  SlotNumbers = {"0"};
  // One edge for each way of showing a number: a third gets nine decimals, 1.0001 keeps its four,
  // the deviation of 1e-13 from -4 is dropped, and 4.25 is filled up to three decimals.
  const ViewEdges view{-10.0 / 3, 1.0001, -4.0000000000001, 4.25};
  view_ = view;
  testing_support::MessageRecorder messages;
  QStringList shown;
  Options([&](ScalingSettingsDialog* d) {
    for (const char* name : {"Ed_Li", "Ed_Re", "Ed_Unt", "Ed_Ob"}) shown << StripBlanks(d->findChild<MaskEdit*>(name)->Text());
    // Entering and leaving the fields changes nothing.
    for (const char* name : {"Ed_Li", "Ed_Re", "Ed_Unt", "Ed_Ob"}) testing_support::ClickThroughWindow(d->findChild<MaskEdit*>(name));
    testing_support::ClickThroughWindow(d->Btn_Ok);
  });
  EXPECT_EQ(shown, (QStringList{"-3,333333333", "1,0001", "-4,000", "4,250"}));
  // The comparison has no tolerance. Reading the edges back from the shown text would fail here,
  // as "-4,000" has lost the last digits of -4.0000000000001.
  EXPECT_EQ(CurrentView(), view);
  Options([&](ScalingSettingsDialog* d) {
    auto* xr = d->findChild<MaskEdit*>("Ed_Re");
    testing_support::TypeIntoField(xr, "2,5", d->findChild<MaskEdit*>("Ed_Ob"));
    testing_support::ClickThroughWindow(d->Btn_Ok);
  });
  // Only the right edge comes from the text; the other three must still be the exact numbers,
  // including those shown shortened.
  EXPECT_EQ(CurrentView(), (ViewEdges{view.XL, 2.5, view.YU, view.YO}));
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// The linear dialog keeps its three edges exactly on OK without a change; the bottom follows from them.
TEST_F(ScalingDialogsTest, LinearScalingOkWithoutAChangeKeepsItsEdges) {
  const auto linearScaling = [](TForm2* f) { f->Item("M_Aufloes")->trigger(); };
  view_ = ViewEdges{-10.0 / 3, 1.0001, -2, 2.0004};
  QStringList shown;
  Options([&](ScalingSettingsDialog* d) {
    auto* form = dynamic_cast<TForm122*>(d);
    ASSERT_TRUE(form);
    // In this form Ed_Re holds the left edge and Ed_Li the right one, the reverse of Form123.
    // Ed_Par holds the top edge.
    shown = {StripBlanks(form->Ed_Re->Text()), StripBlanks(form->Ed_Li->Text()), StripBlanks(form->Ed_Par->Text())};
    testing_support::ClickThroughWindow(d->Btn_Ok);
  }, linearScaling);
  EXPECT_EQ(shown, (QStringList{"-3,333333333", "1,0001", "2,0004"}));
  const ViewEdges v = CurrentView();
  EXPECT_EQ(v.XL, -10.0 / 3);
  EXPECT_EQ(v.XR, 1.0001);
  EXPECT_EQ(v.YO, 2.0004);
  // The height equals the width, so the bottom is the top minus the width: 2.0004 - 4.3334 is
  // about -2.3330, and the -2 of the view set above is not kept.
  EXPECT_EQ(v.YU, 2.0004 - (1.0001 + 10.0 / 3));
}

// A view edge typed with a key its mask has no place for shows another number: OK names what was typed
// and keeps the view.
TEST_F(ScalingDialogsTest, AnEdgeTheMaskChangedIsRefusedAndTheViewStays) {
  const struct {
    const char *typed, *message;
  } cases[] = {{"1E3", "'1E3' does not fit the field XR: it takes numbers without an exponent."},
               {"5-3", "'5-3' does not fit the field XR: it takes a sign only in front of the number."}};
  CreateFormOnce(Form123);
  Form123->show();
  // Keyboard focus takes effect only in the active window, so the form is activated before a field
  // is focused.
  QApplication::setActiveWindow(Form123);
  const ViewEdges view = CurrentView();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::MessageRecorder messages;
    Form123->Ed_Re->setFocus();
    Form123->Ed_Re->selectAll();
    // Real key events pass through the mask one character at a time, which is what makes the shown
    // number differ from the typed one. The selection made before lets the first key replace the
    // old text.
    QTest::keyClicks(Form123->Ed_Re, QString::fromLatin1(c.typed));
    Form123->Btn_Ok->click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_TRUE(Form123->isVisible());
    EXPECT_EQ(CurrentView(), view);
  }
  Form123->close();
}

TEST_F(ScalingDialogsTest, EnterWalksTheViewFields) {
  CreateFormOnce(Form123);
  Form123->show();
  QApplication::setActiveWindow(Form123);
  // Return walks from the top edge to the left and then the right edge.
  Form123->Ed_Ob->setFocus();
  QTest::keyClick(Form123->Ed_Ob, Qt::Key_Return);
  EXPECT_TRUE(Form123->Ed_Li->hasFocus());
  QTest::keyClick(Form123->Ed_Li, Qt::Key_Return);
  EXPECT_TRUE(Form123->Ed_Re->hasFocus());
  Form123->close();
}

TEST_F(ScalingDialogsTest, LinearScalingShowsAndSetsEqualUnits) {
  const auto linearScaling = [](TForm2* f) {
    ASSERT_EQ(EqualScaling, 0);
    f->Item("M_Aufloes")->trigger();
    ASSERT_EQ(EqualScaling, 1);
  };
  Options([&](ScalingSettingsDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Settings - Linear scaling relative to x-axis");
    auto* form = dynamic_cast<TForm122*>(d);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Lbl_Par->text(), "YT:");
    form->Ed_Re->SetText("-10");
    form->Ed_Li->SetText("10");
    form->Ed_Par->SetText("5");
    d->Btn_Ok->click();
  }, linearScaling);
  // The bottom edge was not entered. It follows from the width: 10 - (-10) = 20, and 5 - 20 = -15.
  EXPECT_EQ(CurrentView(), (ViewEdges{-10, 10, -15, 5}));
  EXPECT_DOUBLE_EQ(GridStepX, 2);
  EXPECT_DOUBLE_EQ(ScaleX, ScaleY);
  EXPECT_EQ(DrawWidth, DrawHeight);
  EXPECT_EQ(EqualViewYU, -15);
}

TEST_F(ScalingDialogsTest, LinearScalingRelativeToY) {
  // The form is built without the graph window, so the scaling type, the view and the preview flag
  // must all be set before it is created. Type 2 selects the wording relative to the y-axis.
  ScalingType = 2;
  SetView({0, 10, 2, 12});
  LayoutPreview = 1;
  CreateFormOnce(Form122);
  EXPECT_EQ(Form122->windowTitle(), "Settings - Linear scaling relative to y-axis");
  EXPECT_EQ(Form122->Lbl_Re->text(), "YB:");
  EXPECT_EQ(StripBlanks(Form122->Ed_Re->Text()), "6,000");
  EXPECT_FALSE(Form122->Chb_Speichern->isEnabled());
  Form122->close();
}

TEST_F(ScalingDialogsTest, DemonstrationFillsAreWrittenUnsaved) {
  // The demonstration number becomes part of the section name, BF22. The fill is expected in the
  // file although the test never ticks Chb_Speichern.
  DemoNumber = 22;
  SlotNumbers = {"0", "1"};
  picks_ = {QColor(Qt::blue)};
  EqualScaling = 1;
  Options([&](ScalingSettingsDialog* d) {
    EXPECT_TRUE(d->Btn_Objekt->isVisible());
    d->Btn_Objekt->click();
    d->Btn_Ok->click();
  });
  EXPECT_EQ(ColIni->ReadString("BF22", "Fill", ""), QString::number(clBlue));
  EXPECT_EQ(FillColours[38], clBlue);
}

TEST_F(ScalingDialogsTest, OkOnAFailingDiskSaysTheStylesCouldNotBeSaved) {
  using testing_support::DiskFailure;
  FunctionsWindow();
  SlotNumbers = {"0", "2", "3"};
  // The message shows the path with the platform's separators, so the expected text is built the
  // same way.
  const QString file = QDir::toNativeSeparators(ColIni->FileName());
  const auto redAndOk = [&](ScalingSettingsDialog* d) {
    ClickRow(d->Lb_Linie, 1);
    ClickRow(d->ListBox1, 12);  // red
    d->Chb_Speichern->setChecked(true);
    testing_support::ClickThroughWindow(d->Btn_Ok);
  };
  // The colour file as it is, and grown to 100 KB, which reaches the disk in several writes.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) {
      // Batching collects the 3000 entries into one write at EndBatch(). Their values alone make
      // 90,000 characters, and the keys and line ends carry the file past 100,000 bytes.
      ColIni->BeginBatch();
      for (int i = 0; i < 3000; ++i) ColIni->WriteString("Notes", QString("Note%1").arg(i), QString(30, u'n'));
      ASSERT_TRUE(ColIni->EndBatch());
    }
    const QByteArray before = Bytes("IniFiles/Col.ini");
    ASSERT_GT(before.size(), large ? 100000 : 200);
    for (const DiskFailure failure : testing_support::AllDiskFailures()) {
      SCOPED_TRACE(testing_support::DiskFailureName(failure));
      // A new recorder for each failure makes the expected count of one message apply to that
      // failure alone.
      testing_support::MessageRecorder messages;
      {
        // The failure lasts only for this block, so the checks below read the file from a working
        // disk.
        testing_support::ScopedDiskFailure disk(failure, before.size());
        ASSERT_TRUE(disk.Active());
        Options(redAndOk);
      }
      ASSERT_EQ(messages.Requests().size(), 1);
      EXPECT_EQ(messages.Requests()[0].catalogueIndex, 187);
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      EXPECT_TRUE(messages.Texts()[0].contains("Error while saving file. File could not be saved !"));
      EXPECT_TRUE(messages.Texts()[0].contains("\n " + file + " \n Reason: ")) << messages.Texts()[0].toStdString();
      EXPECT_EQ(Bytes("IniFiles/Col.ini"), before);
      // Hidden files are counted too, so a temporary file left behind by the failed save would
      // raise the number above three.
      EXPECT_EQ(QDir(Home("IniFiles")).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
  }
  testing_support::MessageRecorder messages;
  Options(redAndOk);
  EXPECT_TRUE(messages.Requests().isEmpty());
  // A second IniFile reads the value from the disk; asking ColIni could merely return what it
  // holds in memory.
  EXPECT_EQ(IniFile(ColIni->FileName()).ReadString("U1", "Color3", ""), "255");
}

TEST_F(ScalingDialogsTest, EverySettingsWindowHasItsHelpPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  // A missing page turns into a recorded message, so an empty recorder at the end means that every
  // request found its page.
  const MissingHelpPageHandler oldMissing = SetMissingHelpPageHandler([](int) { ShowCatalogMessage(197); });
  testing_support::MessageRecorder messages;
  CreateFormOnce(Form123);
  CreateFormOnce(Form122);
  CreateFormOnce(Form121);
  // Help is asked for in three ways: the menu handler, the F1 key and the help picture. The window
  // in each pair receives no call here; it only names the failing case.
  const QList<std::pair<QWidget*, std::function<void()>>> asks = {
      {Form123.data(), [] { Form123->Hilfe1Click(); }},
      {Form123.data(), [] { QTest::keyClick(Form123.data(), Qt::Key_F1); }},
      {Form122.data(), [] { Form122->Image3->click(); }},
      {Form121.data(), [] { QTest::keyClick(Form121.data(), Qt::Key_F1); }},
  };
  for (const auto& [window, ask] : asks) {
    ask();
    ASSERT_TRUE(HelpWindow()) << window->windowTitle().toStdString();
    // Without this the next round would find the old help window and pass even if its own request
    // opened nothing.
    delete HelpWindow();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
  // TearDown deletes Form122 and Form123 but not Form121, so this test removes it itself.
  delete Form121.data();
  SetHelpFolder(oldFolder);
  SetMissingHelpPageHandler(oldMissing);
}

}  // namespace
}  // namespace kv
