// The window "Functions in parametric and polar form", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "analysis/analysis_commands.h"
#include "analysis/parametric_polar_window.h"
#include "analysis/saved_formulae_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/value_tables_window.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ListTexts;

// Snapshot of the graph globals, taken while Form2 is on screen. A copy is needed because the
// tests expect FunctionTerms to be empty again after the press. With shown at 0 the graph window
// did not appear, and the other fields keep their empty and zero defaults, so they say nothing
// about the globals.
struct HandedOver {
  int shown = 0;
  QStringList terms, slotList;
  double from = 0, to = 0;
};

class CurveFormsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    BuildMessageCatalogue();
    // Set after the settings are loaded, so that a loaded value cannot decide the decimal sign.
    // The range texts in the tests, such as "-3.14159", are written with a point.
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    RegisterAnalysisCommands({}, {});
  }
  // Windows go first, then the canvases, then the settings, so that a window still finds its
  // settings while it is destroyed. The null checks matter because a test may have deleted Form21
  // itself. Form1 and Form67 are not handled here, so the tests that create them delete them at
  // their end.
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form20) delete Form20.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Files that the window should list must be put in place before this call, as the tests with
  // their own fornorm.fxx do. Making the window active lets clicks and focus changes reach it as
  // they would for a user.
  TForm20* Open() {
    CreateFormOnce(Form20);
    Form20->show();
    QApplication::setActiveWindow(Form20);
    return Form20.data();
  }
  // Presses "&Graph"; records what the graph window was handed.
  static HandedOver PressGraph() {
    HandedOver h;
    // The hook runs while the click is still being handled, with the graph window open. Closing
    // Form2 inside it lets the click return, so h is complete when ClickThroughWindow comes back.
    // The hook has to live until then.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      // Form2 is looked up at the moment a window appears, since it may not exist before the
      // press. Other modal windows pass by uncounted.
      if (w != Form2.data()) return;
      ++h.shown;
      h.terms = FunctionTerms;
      h.slotList = SlotNumbers;
      h.from = ParamRangeFrom;
      h.to = ParamRangeTo;
      Form2->close();
    });
    ClickThroughWindow(Form20->Btn_Darstellen);
    return h;
  }

  // Confirmations are answered with MrYes, so commands that ask first carry on without stopping
  // the test. The recorded requests are also used to prove silence where no message is expected.
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(CurveFormsWindowTest, ParametricTermsAndSlotsAreHandedOver) {
  struct Case {
    const char* x;
    const char* y;
    bool curve, derivative;
    QStringList terms, slotList;
    const char* shownY;
  };
  // Row 1 leaves Y empty and both boxes off: Y is filled with "0" and the curve, slot 0, is drawn
  // anyway. Row 2 types X as the variable, which is handed over as K, and both boxes give slots 0
  // and 1. Row 3 asks for the derivative alone, so slot 1 stands by itself.
  const Case cases[] = {
      {"6*SIN(K)-SIN(3*K)", "", false, false, {"6*SIN(K)-SIN(3*K)", "0"}, {"0"}, "0"},
      {"SIN(X)", "COS(K)", true, true, {"SIN(K)", "COS(K)"}, {"0", "1"}, "COS(K)"},
      {"K", "K^2", false, true, {"K", "K^2"}, {"1"}, "K^2"},
  };
  TForm20* w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ClearAndType(w->Ed_X, c.x);
    ClearAndType(w->Ed_Y, c.y);
    w->Chb_Funktion->setChecked(c.curve);
    w->Chb_Ableit->setChecked(c.derivative);
    const HandedOver h = PressGraph();
    EXPECT_EQ(h.shown, 1);
    EXPECT_EQ(h.terms, c.terms);
    EXPECT_EQ(h.slotList, c.slotList);
    // No range is typed in this test, so these are the limits the window opens with.
    EXPECT_DOUBLE_EQ(h.from, -3.14159);
    EXPECT_DOUBLE_EQ(h.to, 3.14159);
    EXPECT_EQ(w->Ed_Y->text(), c.shownY);
    // Matters for row 1, where neither box was ticked: the window must have ticked the curve box
    // itself. Rows with a derivative may leave it off.
    EXPECT_TRUE(w->Chb_Funktion->isChecked() || c.derivative);
    // After the graph window closes the shared globals must be back at rest, or the next graph
    // would start with this curve's terms.
    EXPECT_TRUE(FunctionTerms.isEmpty());
    EXPECT_EQ(ParametricTerms, 0);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CurveFormsWindowTest, PolarFormulaIsOneBracketedTermInK) {
  TForm20* w = Open();
  EXPECT_EQ(w->Chb_Einzel->text(), "Mark at position k =");
  ClearAndType(w->Ed_Polar, "20*COS(W)*SIN(W+PI)");
  // Typing into the polar field is enough to switch the form; the radio button is not clicked. The
  // captions change from k to w with it.
  EXPECT_TRUE(w->Rb_Polar->isChecked());
  EXPECT_EQ(w->Chb_Einzel->text(), "Text at position w =");
  EXPECT_EQ(w->Label3->text(), "                Angle from w =");
  const HandedOver h = PressGraph();
  EXPECT_EQ(h.shown, 1);
  // Each W becomes K, the PI inside stays untouched, and the whole formula is wrapped in one pair
  // of brackets. The empty second entry takes the place of the Y term.
  EXPECT_EQ(h.terms, QStringList({"(20*COS(K)*SIN(K+PI))", ""}));
}

TEST_F(CurveFormsWindowTest, WrongInputIsRefusedWithoutTheGraphWindow) {
  TForm20* w = Open();
  // K is the parametric letter, so a polar formula written with it is refused with message 74,
  // while an empty one gets 76 further down.
  ClearAndType(w->Ed_Polar, "2*K");
  HandedOver h = PressGraph();
  EXPECT_EQ(h.shown, 0);
  // ASSERT rather than EXPECT, because the next check reads the first text and would run past the
  // end of an empty list.
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f(w) is defined incorrectly !"))
      << messages_.Texts()[0].toStdString();
  messages_.Clear();
  ClearAndType(w->Ed_Polar, "");
  EXPECT_EQ(PressGraph().shown, 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({76}));
  messages_.Clear();
  ClearAndType(w->Ed_X, "SIN(K)");
  // A point between blanks holds no digit and therefore no number. SetText puts it in directly,
  // without typing.
  w->Ed_Von->SetText(QStringLiteral(" . "));
  h = PressGraph();
  EXPECT_EQ(h.shown, 0);
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(ParametricTerms, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
}

// A range field emptied or left with a sign: the graph button names it and selects it for typing over.
TEST_F(CurveFormsWindowTest, ARangeFieldWithoutANumberIsSelectedAndNothingIsDrawn) {
  TForm20* w = Open();
  ClearAndType(w->Ed_X, "SIN(K)");
  ClearAndType(w->Ed_Y, "COS(K)");
  for (MaskEdit* field : {w->Ed_Von, w->Ed_Bis}) {
    for (const char* typed : {"", "-"}) {
      SCOPED_TRACE(field->objectName().toStdString() + " " + typed);
      messages_.Clear();
      testing_support::TypeIntoField(field, typed, w->Ed_X);
      const HandedOver h = PressGraph();
      EXPECT_EQ(h.shown, 0);
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].endsWith("is not a valid floating point value"));
      testing_support::ExpectRefusedField(field);
      EXPECT_EQ(ParametricTerms, 0);
      EXPECT_TRUE(FunctionTerms.isEmpty());
    }
    // A valid number goes back in before the other field is tried, otherwise the refusal in the
    // second round could come from the first field. It also leaves the range -1 to 1 that the
    // final press must hand over.
    testing_support::TypeIntoField(field, field == w->Ed_Von ? "-1" : "1", w->Ed_X);
  }
  messages_.Clear();
  const HandedOver h = PressGraph();
  EXPECT_EQ(h.shown, 1);
  EXPECT_DOUBLE_EQ(h.from, -1);
  EXPECT_DOUBLE_EQ(h.to, 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A range that does not ascend drew an empty picture; now it is refused as in the curve families.
TEST_F(CurveFormsWindowTest, ARangeThatDoesNotAscendIsRefused) {
  TForm20* w = Open();
  ClearAndType(w->Ed_X, "SIN(K)");
  ClearAndType(w->Ed_Y, "COS(K)");
  struct Case {
    const char* from;
    const char* to;
    bool polar;
    const char* text;  // empty: drawn
  };
  // Equal limits count as not ascending, in both forms, and the letter in the message follows the
  // form. Only the last row, -1 to 0, is drawn.
  const Case cases[] = {{"2", "1", false, "Lower limit k must be smaller than upper limit for k"},
                        {"1", "1", true, "Lower limit w must be smaller than upper limit for w"},
                        {"0", "0", false, "Lower limit k must be smaller than upper limit for k"},
                        {"-1", "0", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    if (c.polar) ClearAndType(w->Ed_Polar, "1+COS(W)");
    // The form is chosen anew in each round, because the polar row would otherwise leave the
    // window in polar form for the rows after it.
    ClickThroughWindow(c.polar ? w->Rb_Polar : w->Rb_Param);
    // The focus comes back to the first field while the range does not ascend: widen it from there first.
    testing_support::TypeIntoField(w->Ed_Von, "-100", w->Ed_Bis);
    testing_support::TypeIntoField(w->Ed_Bis, "100", w->Ed_Von);
    // For the row 2 and 1 the range runs from -100..100 to 2..100 and then to 2..1, so it stops
    // ascending only at the last entry.
    testing_support::TypeIntoField(w->Ed_Von, c.from, w->Ed_Bis);
    testing_support::TypeIntoField(w->Ed_Bis, c.to, w->Ed_X);
    messages_.Clear();
    const HandedOver h = PressGraph();
    if (*c.text == 0) {
      EXPECT_EQ(h.shown, 1);
      EXPECT_TRUE(messages_.Requests().isEmpty());
      continue;
    }
    EXPECT_EQ(h.shown, 0);
    ASSERT_EQ(messages_.Indices(), QList<int>({85}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.text)) << messages_.Texts()[0].toStdString();
    EXPECT_EQ(ParametricTerms, 0);
  }
}

TEST_F(CurveFormsWindowTest, LabelingNeedsTheRangeOfPi) {
  TForm20* w = Open();
  struct Case {
    const char* from;
    const char* to;
    bool enabled;
  };
  // The match is to the fifth decimal: -3.1416 is just 0.00001 away from -3.14159 and already
  // switches the labeling off.
  const Case cases[] = {{"-3.14159", "3.14159", true}, {"-3.1416", "3.14159", false}, {"-1", "3.14159", false}};
  for (const Case& c : cases) {
    // A refused range leaves the box disabled and cleared, so both are set again; otherwise a
    // later row could pass on what an earlier one left behind.
    w->Chb_Beschrift->setEnabled(true);
    w->Chb_Beschrift->setChecked(true);
    testing_support::TypeIntoField(w->Ed_Von, c.from, w->Ed_Bis);
    testing_support::TypeIntoField(w->Ed_Bis, c.to, w->Ed_X);
    EXPECT_EQ(w->Chb_Beschrift->isEnabled(), c.enabled) << c.from;
    EXPECT_EQ(w->Chb_Beschrift->isChecked(), c.enabled) << c.from;
  }
  // Activating the window puts the default range back over the -1 left by the last row.
  w->FormActivate();
  EXPECT_EQ(StripBlanks(w->Ed_Von->Text()), "-3.14159");
  EXPECT_EQ(StripBlanks(w->Ed_Bis->Text()), "3.14159");
}

TEST_F(CurveFormsWindowTest, SaveCommandsTurnTheLettersAndRefuseDuplicates) {
  TForm20* w = Open();
  ClearAndType(w->Ed_X, "SIN(K)");
  // This command stores the formula with X in place of K. It reaches the file but not the list,
  // which shows the formulas in K while the window is in parametric form; hence the look into the
  // file.
  w->Item("M_Param1")->trigger();
  QStringList lines;
  ASSERT_TRUE(LoadTextLinesQuiet(SavedFormulaFile(), lines));
  EXPECT_TRUE(lines.contains("SIN(X)"));
  EXPECT_FALSE(ListTexts(w->Lb_Formeln).contains("SIN(X)"));
  w->Item("M_Normal1")->trigger();
  EXPECT_TRUE(ListTexts(w->Lb_Formeln).contains("SIN(K)"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Saving the same formula again brings message 75 and leaves a single SIN(K) line in the file.
  w->Item("M_Normal1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  ASSERT_TRUE(LoadTextLinesQuiet(SavedFormulaFile(), lines));
  EXPECT_EQ(lines.count("SIN(K)"), 1);
  // The second argument picks the target letter: false gives K, true gives W. Different letters in
  // one formula all end up as that letter, so W^2+X becomes K^2+K.
  EXPECT_EQ(CurveFormulaForSave("W^2+X", false, CurveSaveTarget::Other), "K^2+K");
  EXPECT_EQ(CurveFormulaForSave("K+X", true, CurveSaveTarget::Other), "W+W");
}

TEST_F(CurveFormsWindowTest, SaveThatCannotWriteKeepsTheList) {
  Put("Formulas/fornorm.fxx", "TAN(K)\r\n");
  TForm20* w = Open();
  QFile::remove(SavedFormulaFile());
  // A folder in the place of the file makes writing fail. It is made after Open, so that the list
  // has already been filled from the real file.
  ASSERT_TRUE(QDir().mkpath(SavedFormulaFile()));
  ClearAndType(w->Ed_X, "SIN(K)");
  w->Item("M_Normal1")->trigger();
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_EQ(messages_.Texts()[0], FormulaFileWriteFailedText(SavedFormulaFile()));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"TAN(K)"}));
}

TEST_F(CurveFormsWindowTest, ExampleLibraryIsShownWithoutFormulaMenu) {
  // One formula per letter: SIN(K) shows up in the parametric list, COS(W) in the polar one, and
  // X^2 in neither.
  Put("Examples/fornorm.bsb", "SIN(K)\r\nCOS(W)\r\nX^2\r\n");
  Put("Formulas/fornorm.fxx", "TAN(K)\r\n");
  TForm20* w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"TAN(K)"}));
  w->Item("BspBib_Laden")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({160}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(K)"}));
  // While the library is on view its entries cannot be edited or deleted from the menus, and the
  // user's own file stays byte for byte as it was.
  EXPECT_FALSE(w->Formel1->menuAction()->isEnabled());
  w->Pop_LoeschenPopup();
  EXPECT_FALSE(w->Item("Formelloeschen2")->isVisible());
  ClickThroughWindow(w->Rb_Polar);
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"COS(W)"}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("TAN(K)\r\n"));
}

TEST_F(CurveFormsWindowTest, MissingLibraryKeepsTheSavedFormulas) {
  QFile::remove(ExampleFormulaFile());
  Put("Formulas/fornorm.fxx", "TAN(K)\r\n");
  TForm20* w = Open();
  w->Item("BspBib_Speichern")->trigger();
  EXPECT_EQ(messages_.Indices().size(), 2);  // the warning, then that the library is missing
  // value(1) yields an empty text if the second message did not come, so the check fails without
  // reading past the end.
  EXPECT_EQ(messages_.Texts().value(1), "File " + QDir::toNativeSeparators(ExampleFormulaFile()) +
                                            " is missing or defective ! The saved formulae are kept.");
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("TAN(K)\r\n"));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"TAN(K)"}));
}

TEST_F(CurveFormsWindowTest, SavedFormulasThatCannotBeReadAreNotReplacedByTheLibrary) {
  // The zero byte is appended separately, because a literal holding it would be cut off there when
  // turned into a QByteArray. It makes the saved file unreadable as text, and the command must
  // then leave it alone.
  const QByteArray damaged = QByteArray("TAN(K)\r\nSIN(W)") + '\0' + "\r\n";
  Put("Formulas/fornorm.fxx", damaged);
  TForm20* w = Open();
  // Drops whatever was reported while opening, so that the check below sees the command's message
  // alone.
  messages_.Clear();
  w->Item("BspBib_Speichern")->trigger();
  EXPECT_EQ(messages_.Texts(), QStringList({"File " + QDir::toNativeSeparators(SavedFormulaFile()) + " could not be written !"}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), damaged);
}

TEST_F(CurveFormsWindowTest, FunctionalProcessExcludesTheDerivativeAndExamplesClearIt) {
  TForm20* w = Open();
  w->Chb_Ableit->setChecked(true);
  // Ticking this box clears the derivative and locks it. The example started below must then
  // untick the box again.
  ClickThroughWindow(w->Chb_PunktLauf);
  EXPECT_TRUE(w->Chb_PunktLauf->isChecked());
  EXPECT_FALSE(w->Chb_Ableit->isChecked());
  EXPECT_FALSE(w->Chb_Ableit->isEnabled());
  HandedOver h;
  // The example opens the graph window on its own, without the graph button, so PressGraph cannot
  // be used here.
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (shown != Form2.data()) return;
    ++h.shown;
    h.terms = FunctionTerms;
    Form2->close();
  });
  w->Item("Beispiell11")->trigger();
  EXPECT_EQ(h.shown, 1);
  EXPECT_EQ(h.terms, QStringList({"6*SIN(K)-SIN(3*K)", "6*COS(-7*K)"}));
  EXPECT_FALSE(w->Chb_PunktLauf->isChecked());
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(CurveFormsWindowTest, PrintPreviewTitleFollowsTheForm) {
  Put("Formulas/fornorm.fxx", "SIN(K)\r\nCOS(W)\r\n");
  TForm20* w = Open();
  for (bool polar : {false, true}) {
    (polar ? w->Rb_Polar : w->Rb_Param)->setChecked(true);
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    w->Drucken1Click();
    ASSERT_EQ(documents.size(), 1u);
    const ReportPage& page = documents[0].pages.at(0);
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text,
              polar ? "Saved formulae in polar form" : "Saved formulae in parametric form");
    QStringList rows;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") rows << t.text;
    // The file holds one formula for each form, so exactly one row is printed, with a blank in
    // front.
    EXPECT_EQ(rows, QStringList({polar ? " COS(W)" : " SIN(K)"}));
    // The second round has to build its preview afresh with the polar title.
    if (Form21) delete Form21.data();
  }
}

TEST_F(CurveFormsWindowTest, ValueTablesDrawTheirParametricAndPolarCurvesThroughTheWindow) {
  CreateFormOnce(Form67);
  Form67->show();
  QApplication::setActiveWindow(Form67);
  struct Case {
    int page;
    const char* from;
    const char* to;
    QStringList terms;
  };
  const Case cases[] = {{1, "Ed_PAramK_Von", "Ed_PAramK_Bis", {"SIN(K)", "K^2"}},
                        {2, "Ed_PolarK_Von", "Ed_PolarK_Bis", {"(2*K)", ""}}};
  for (const Case& c : cases) {
    Form67->SetActivePage(c.page);
    // All three formulas are filled in for both rounds, so the active page alone decides which are
    // handed over.
    Form67->Ed_Formel_X->setText("SIN(K)");
    Form67->Ed_Formel_Y->setText("K^2");
    Form67->Ed_Formel_Polar->setText("2*W");
    Form67->NumberEdit(c.from)->SetText("-1");
    Form67->NumberEdit(c.to)->SetText("2");
    ASSERT_TRUE(Form67->Btn_Graph->isEnabled());
    HandedOver h;
    {
      testing_support::ScopedModalHook hook([&](QWidget* w) {
        if (w != Form2.data()) return;
        ++h.shown;
        h.terms = FunctionTerms;
        h.from = ParamRangeFrom;
        h.to = ParamRangeTo;
        Form2->close();
      });
      ClickThroughWindow(Form67->Btn_Graph);
    }
    EXPECT_EQ(h.shown, 1) << c.page;
    EXPECT_EQ(h.terms, c.terms);
    EXPECT_DOUBLE_EQ(h.from, -1);
    EXPECT_DOUBLE_EQ(h.to, 2);
    // The value tables pass their curve on without creating the parametric and polar window.
    EXPECT_FALSE(Form20);
  }
  delete Form67.data();
}

TEST_F(CurveFormsWindowTest, AllFormulaeOfTheFunctionWindowsOpensTheListing) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nW^2\r\n");
  CreateFormOnce(Form1);
  Form1->show();
  TForm20* w = Open();
  int listed = -1;
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (auto* listing = qobject_cast<TForm14*>(shown)) {
      listed = listing->Lb_Formeln->count();
      listing->close();
    }
  });
  for (QAction* item : {Form1->Item("AlleFormeln1"), w->Item("AlleFormeln1")}) {
    // Reset before each trigger, so that the second menu item cannot pass on the count left by the
    // first. The expected 2 covers both formulas, whatever their letter.
    listed = -1;
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(listed, 2);
  }
  delete Form1.data();
}

TEST_F(CurveFormsWindowTest, SecondLayoutRunsThePolarShowcaseAndTheSectionComesBack) {
  // Copied before the command runs, to compare afterwards. The layout replaces the section's style
  // while its graph is shown, which is why the hook takes a second copy before closing Form2.
  const TSectionStyle stored = SectionStyles[std::size_t(kCurveFormsSection)];
  TForm20* w = Open();
  TSectionStyle during;
  HandedOver h;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form2.data()) return;
      ++h.shown;
      h.terms = FunctionTerms;
      during = SectionStyles[std::size_t(kCurveFormsSection)];
      Form2->close();
    });
    w->Item("GraphLayout21")->trigger();
  }
  EXPECT_EQ(h.shown, 1);
  EXPECT_EQ(h.terms, QStringList({"(20*COS(K)*SIN(K+PI))", ""}));
  // 32768 is 128 shifted up by 8 bits: green 128 with no red or blue, as TColor keeps red in the
  // lowest byte.
  EXPECT_EQ(during.Colours[1], TColor(32768));
  EXPECT_EQ(SectionStyles[std::size_t(kCurveFormsSection)], stored);
  EXPECT_TRUE(w->Rb_Polar->isChecked());
}

TEST_F(CurveFormsWindowTest, LegendNamesTheCurveAndItsDerivative) {
  TForm20* w = Open();
  ClearAndType(w->Ed_X, "SIN(K)");
  ClearAndType(w->Ed_Y, "COS(K)");
  w->Chb_Funktion->setChecked(true);
  w->Chb_Ableit->setChecked(true);
  // Set by hand, since the legend is painted straight onto an image here and no press of the graph
  // button fills the slots: 0 for the curve, 1 for the derivative.
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  GraphTextBold = false;
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  QImage layer(600, 200, QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  SlotNumbers.clear();
  const auto shows = [&](int row, const char* text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(row), 1, 1), QString::fromLatin1(text),
                                      font, colour, 16777215);
  };
  // The key colours are read from the picture instead of being fixed here. The texts must then
  // match them, so each entry carries the colour of its own key.
  const QRgb curveKey = layer.pixel(75, 56);
  const QRgb derivativeKey = layer.pixel(75, 101);
  EXPECT_NE(curveKey, qRgb(255, 255, 255));
  EXPECT_NE(derivativeKey, qRgb(255, 255, 255));
  EXPECT_EQ(layer.pixel(75, LegendKeyY(2)), qRgb(255, 255, 255));  // no key on the row grid
  // QRgb keeps red in the high byte and TColor in the low one, so the channels are repacked:
  // qRgb(0, 128, 0) becomes 32768.
  const auto colour = [](QRgb c) { return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); };
  EXPECT_TRUE(shows(0, "-3.14159 <= k <= 3.14159", 0));
  EXPECT_TRUE(shows(2, "X(k) = SIN(K)", colour(curveKey)));
  EXPECT_TRUE(shows(3, "Y(k) = COS(K)", colour(curveKey)));
  EXPECT_TRUE(shows(4, "1st derivative of:", colour(derivativeKey)));
  EXPECT_TRUE(shows(6, "Y(k) = COS(K)", colour(derivativeKey)));
}

}  // namespace
}  // namespace kv
