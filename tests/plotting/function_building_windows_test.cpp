// The windows on how functions are built: curve families, piecewise functions, Fourier series and
// harmonic synthesis, driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/Unit2.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "platform/mask_edit.h"
#include "plotting/Unit25.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class FunctionBuildingWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    DecimalComma = false;
    GraphSteps() = {};
    RegisterPlottingCommands();
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form25) delete Form25.data();
    testing_support::DeletePendingWindows();
    for (const char* cls : {"TForm1", "TForm10", "TForm25"}) RegisterGraphTopicForm(cls, FormLookup());
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Runs `press`; `during` runs while the graph window is shown. Returns how often it was shown.
  int WhileGraphShown(const std::function<void()>& press, const std::function<void()>& during = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      if (during) during();
    });
    press();
    return shown;
  }
  static void SetNumber(MaskEdit* edit, const QString& text) {
    edit->SetText(text);
    AlignMaskEditTexts({edit});
  }

  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Curve families ------------------------------------------------------------------------------------

class CurveFamilyWindowTest : public FunctionBuildingWindowTest {
 protected:
  TForm25* Open() {
    CreateFormOnce(Form25);
    Form25->show();
    return Form25.data();
  }
  void Range(const char* from, const char* to, const char* step) {
    SetNumber(Form25->Ed_Von_Norm, from);
    SetNumber(Form25->Ed_Bis_Norm, to);
    SetNumber(Form25->Ed_SW_Norm, step);
  }
  int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([] { Form25->Btn_Graph->click(); }, during);
  }
};

TEST_F(CurveFamilyWindowTest, AnExplicitFamilyIsHandedOverMemberByMember) {
  Open();
  EXPECT_EQ(TopicForm("TForm25"), Form25.data());
  EXPECT_EQ(ActiveSection, 4);
  QTest::keyClicks(Form25->Ed_Formel, "p*x");
  Range("-1", "1", "0.5");
  std::optional<CanvasPen> second;
  EXPECT_EQ(PressGraph([&] {
              EXPECT_EQ(FunctionTerms, QStringList({"(-1)*X", "(-0.5)*X", "(0)*X", "(0.5)*X", "(1)*X"}));
              EXPECT_EQ(SlotNumbers, QStringList({"0"}));
              EXPECT_EQ(FunctionTermsHandedOver, 1);
              EXPECT_EQ(ParametricTerms, 0);
              EXPECT_EQ(DemoNumber, 0);
              second = TermSlotPen(1);
            }),
            1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Color, LineColourTable[1]);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);

  // Uni-coloured: every member in pen 1 of section 4.
  Form25->Chb_Farbig->setChecked(false);
  SectionStyles[4].Colours[1] = clFuchsia;
  EXPECT_EQ(PressGraph([&] { second = TermSlotPen(1); }), 1);
  EXPECT_EQ(second->Color, TColor(clFuchsia));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CurveFamilyWindowTest, RangeAndStepErrorsHandOverNothing) {
  const struct {
    const char* from;
    const char* to;
    const char* step;
    const char* kTo;
    int message;
    const char* shows;
  } cases[] = {
      {"-1", "1", "0", "3.14159", 84, "Step width must not be 0"},
      {"-1", "1", "5", "3.14159", 86, "Step-width must not be bigger"},
      {"-1", "1", "0.5", "-3.14159", 85, "Lower limit k  must be smaller then upper limit for k"},
      {"1", "-1", "-1", "3.14159", 85, "Lower limit p  must be smaller then upper limit for p"},
      {"-99999", "99999", "0.01", "3.14159", 185, "must not exceed 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Open();
    Form25->Ed_Formel->setText("P*X");
    Range(c.from, c.to, c.step);
    SetNumber(Form25->Ed_K_Bis, c.kTo);
    messages_.Clear();
    EXPECT_EQ(PressGraph(), 0);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.shows)) << messages_.Texts()[0].toStdString();
    EXPECT_TRUE(FunctionTerms.isEmpty());
    delete Form25.data();
  }
  // A field that is no number, and a formula that is none.
  Open();
  Form25->Ed_Formel->setText("P*X");
  Form25->Ed_SW_Norm->SetText("x");
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  SetNumber(Form25->Ed_SW_Norm, "1");
  Form25->Ed_Formel->setText("P*K");
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f(p,x) is defined incorrectly"));
}

TEST_F(CurveFamilyWindowTest, PiStaysTheConstantAndTheLastMemberIsReached) {
  Open();
  Form25->Ed_Formel->setText("P*SIN(PI*X)");
  Range("-0.3", "0.3", "0.1");
  QStringList terms;
  EXPECT_EQ(PressGraph([&] { terms = FunctionTerms; }), 1);
  ASSERT_EQ(terms.size(), 7);
  EXPECT_EQ(terms[3], "(0)*SIN((3.14159265358979)*X)");
  EXPECT_EQ(terms[6], "(0.3)*SIN((3.14159265358979)*X)");
}

TEST_F(CurveFamilyWindowTest, ParametricAndPolarFamilies) {
  Open();
  QTest::mouseClick(Form25->Ed_X, Qt::LeftButton);
  EXPECT_TRUE(Form25->Rb_Param->isChecked());
  Form25->Ed_X->setText("P*COS(K)");
  Range("1", "3", "1");
  QStringList xs, ys, terms;
  EXPECT_EQ(PressGraph([&] {
              xs = FamilyXTerms;
              ys = FamilyYTerms;
              terms = FunctionTerms;
              EXPECT_EQ(ParametricTerms, 1);
              EXPECT_EQ(FunctionPlotMode, 0);
              EXPECT_DOUBLE_EQ(ParamRangeFrom, -3.14159);
              EXPECT_NEAR(ParamRangeInPi, 2 * 3.14159 / 3.14159265358979, 1e-12);
            }),
            1);
  EXPECT_EQ(Form25->Ed_Y->text(), "0");
  EXPECT_EQ(xs, QStringList({"((1)*COS(K))", "((2)*COS(K))", "((3)*COS(K))"}));
  EXPECT_EQ(ys, QStringList({"(0)", "(0)", "(0)"}));
  EXPECT_EQ(terms, xs);
  EXPECT_TRUE(FamilyXTerms.isEmpty());
  EXPECT_EQ(ParametricTerms, 0);

  // The polar "Example 2" draws seven curves.
  int curves = 0;
  EXPECT_EQ(WhileGraphShown([] { Form25->Item("Beispiel2Polarform1")->trigger(); },
                            [&] { curves = int(FunctionTerms.size()); }),
            1);
  EXPECT_EQ(curves, 7);
  EXPECT_EQ(Form25->Label11->text(), "  Angle w from");
  EXPECT_TRUE(Form25->RadioButton1->isChecked());
}

TEST_F(CurveFamilyWindowTest, TheDemonstrationAndThePickerWaitForTheirModules) {
  Open();
  EXPECT_FALSE(Form25->RadioButton2->isEnabled());
  EXPECT_FALSE(Form25->Item("Beispiell11_II")->isEnabled());
  EXPECT_FALSE(Form25->Item("Formelholen1")->isEnabled());
  EXPECT_FALSE(Form25->Item("AlleFormeln1")->isEnabled());
  const QList<FormulaPickerCallerRow> rows = CurveFamilyPickerCallers();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].applies());
  EXPECT_EQ(rows[0].first(), Form25->Ed_Formel);
  EXPECT_TRUE(PassesLetterTest(rows[0].stored, "P*SIN(X)"));
  EXPECT_FALSE(PassesLetterTest(rows[0].stored, "COS(K)"));
  Form25->Rb_Param->setChecked(true);
  EXPECT_TRUE(rows[1].applies());
  EXPECT_EQ(rows[1].second(), Form25->Ed_Y);
}

TEST_F(CurveFamilyWindowTest, FormulaeAreSavedInTheChosenForm) {
  Open();
  Form25->Ed_Formel->setText("P*X^2");
  Form25->Item("M_Polar2")->trigger();
  Form25->Item("M_normal1")->trigger();
  Form25->Item("M_normal1")->trigger();
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("P*W^2\r\nP*X^2\r\n"));
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
}

}  // namespace
}  // namespace kv
