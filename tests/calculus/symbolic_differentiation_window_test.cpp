#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <functional>
#include <signal.h>

#include "calculus/calculus_commands.h"
#include "calculus/symbolic_differentiation_window.h"
#include "calculus/symbolic_library.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/two_functions_window.h"
#include "reports/listing_reports.h"
#include "reports/report_engine.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "symbolic_test_support.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

using testing_support::MemoLines;

// The value of a shown formula (locale notation) at x.
long double ShownValue(const QString& shown, long double x) {
  FormulaError = false;
  const long double y = EvaluateFormula(shown, 0, x);
  EXPECT_FALSE(FormulaError) << shown.toStdString() << " at " << double(x);
  return y;
}

// The integrals window as far as this window reads it: that it is open, and its first function.
class IntegralsStandIn : public QWidget {
 public:
  IntegralsStandIn() {
    auto* f1 = new QLineEdit(this);
    f1->setObjectName("Ed_Oben");
  }
};

class SymbolicWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    RadianMode = 1;
    RegisterPlottingCommands();
    RegisterCalculusWindows();
    SetSymbolicBackend([this](const QString& command, int limit) {
      sent_ << command;
      return RunSymbolicHelper(command, timeLimit_ < 0 ? limit : timeLimit_);
    });
  }
  void TearDown() override {
    for (QObject* w : std::initializer_list<QObject*>{Form10.data(), Form55.data(), Form184.data(), Form7.data()})
      delete w;
    delete integrals_.data();
    testing_support::DeletePendingWindows();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Opens the symbolic window as the integrals window, the tangent window and "Mathematical functions II"
  // do: created, the formula written into its field, shown modally; `during` acts in it.
  void OpenWith(const QString& formula, const std::function<void(TForm184*)>& during) {
    QWidget* window = CreatePlottingWindow("TForm184");
    ASSERT_TRUE(window);
    window->findChild<QLineEdit*>("Ed_Formel")->setText(formula);
    Run([window] { ShowForm(window, 1); }, during);
  }
  // Runs `command`; `during` acts in the symbolic window while it is shown.
  void Run(const std::function<void()>& command, const std::function<void(TForm184*)>& during) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      auto* form = qobject_cast<TForm184*>(w);
      if (!form) return;
      ++shown;
      during(form);
    });
    command();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form184);
  }
  void OpenIntegrals() {
    integrals_ = new IntegralsStandIn;
    RegisterGraphTopicForm("TForm108", integrals_);
  }
  // Types the formula and presses Calculate.
  static void Calculate(TForm184* form, const QString& formula) {
    form->Ed_Formel->clear();
    QTest::keyClicks(form->Ed_Formel, formula);
    ClickThroughWindow(form->Btn_Berechnen);
  }
  static ReportDocument Print(TForm184* form) {
    ReportDocument doc;
    testing_support::ScopedPreviewHook preview([&](Report& report) { doc = report.Run(); });
    form->Item("Drucken1")->trigger();
    return doc;
  }
  static QStringList Rows(const ReportDocument& doc) {
    QStringList rows;
    for (const ReportPage& page : doc.pages)
      for (const PlacedText& text : page.texts)
        if (text.itemName == "QRLabel2") rows << text.text;
    return rows;
  }
  static QString Printed(const ReportDocument& doc, const char* item) {
    const PlacedText* text = doc.pages.empty() ? nullptr : doc.pages[0].Find(item);
    return text ? text->text : QString("<none>");
  }

  QStringList sent_;
  int timeLimit_ = -1;
  QPointer<IntegralsStandIn> integrals_;
  testing_support::SymbolicHelperEnvironment helper_;
  testing_support::MessageRecorder messages_;
};

TEST_F(SymbolicWindowTest, BothDerivativesOfTheFunctionFromMathematicalFunctionsII) {
  DecimalComma = false;
  CreateFormOnce(Form10);
  Form10->show();
  Form10->Ed_1->setText("ARCTAN(X)");
  Run([] { Form10->Item("Ableitungalgebraisch1")->trigger(); },
      [this](TForm184* form) {
        EXPECT_EQ(form->windowTitle(), "Symbolic differentiation");
        EXPECT_EQ(form->Ed_Formel->text(), "ARCTAN(X)");
        EXPECT_EQ(FormHelpContext(form), kSymbolicDerivativeHelp);
        EXPECT_TRUE(sent_.isEmpty());
        ClickThroughWindow(form->Btn_Berechnen);
        ASSERT_EQ(sent_.size(), 2);
        EXPECT_EQ(sent_[0], "diff(ATAN(X),x)");
        const QStringList first = MemoLines(form->Memo1), second = MemoLines(form->Memo2);
        ASSERT_EQ(first.size(), 1);
        ASSERT_EQ(second.size(), 1);
        EXPECT_EQ(sent_[1], "diff(" + first[0] + ",x)");
        testing_support::ExpectClosedForm(first[0], [](long double x) { return 1 / (1 + x * x); }, -3, 3);
        testing_support::ExpectClosedForm(second[0], [](long double x) { return -2 * x / ((1 + x * x) * (1 + x * x)); }, -3, 3);
        EXPECT_TRUE(form->Memo2->isVisible());

        const ReportDocument doc = Print(form);
        EXPECT_EQ(Printed(doc, "QRLabel1"), "Function and derivatives");
        EXPECT_EQ(Printed(doc, "QRLabel6"), "f(x) = ARCTAN(X)");
        EXPECT_EQ(Rows(doc), QStringList({" ", " f`(x) = " + first[0], " ", " f``(x) = " + second[0]}));
      });
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

TEST_F(SymbolicWindowTest, TheCommaLocaleSendsPointsAndShowsCommas) {
  ASSERT_TRUE(DecimalComma);
  OpenWith("", [this](TForm184* form) {
    Calculate(form, "LOG(X)+SGN(X)");
    ASSERT_EQ(sent_.value(0), "diff(LG(X)+SIGN(X),x)");
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({"1/(X*LN(10))"}));
    testing_support::ExpectClosedForm(MemoLines(form->Memo1).value(0), [](long double x) { return 1 / (x * std::log(10.0L)); }, 0.5L, 5);
    sent_.clear();
    Calculate(form, "0,5*X^3-2*X");
    EXPECT_EQ(sent_, QStringList({"diff(0.5*X^3-2*X,x)", "diff(1.5*X^2-2,x)"}));
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({"1,5*X^2-2"}));
    EXPECT_EQ(MemoLines(form->Memo2), QStringList({"3*X"}));
  });
}

// A negative number to the reciprocal of an odd number is its real root, in a product as in a sum.
TEST_F(SymbolicWindowTest, AnOddRootOfANegativeNumberIsReal) {
  DecimalComma = false;
  OpenWith("", [](TForm184* form) {
    const struct {
      const char* formula;
      const char* first;
      const char* second;
    } cases[] = {{"(-8)^(1/3)*X^2", "-4*X", "-4"}, {"X^2+(-8)^(1/3)", "2*X", "2"}, {"X/(-27)^(1/3)", "-1/3", "0"}};
    for (const auto& c : cases) {
      Calculate(form, c.formula);
      EXPECT_EQ(MemoLines(form->Memo1), QStringList{c.first}) << c.formula;
      EXPECT_EQ(MemoLines(form->Memo2), QStringList{c.second}) << c.formula;
    }
    // Not an odd root: no real value.
    Calculate(form, "(-8)^(2/3)*X^2");
    EXPECT_EQ(MemoLines(form->Memo1), QStringList{kSymbolicDerivativeRefusal});
  });
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// The square root and the other names the library knows have their derivatives (sympy): they were
// refused by a text test that caught SQRT in SQR.
TEST_F(SymbolicWindowTest, SquareRootsAndTheOtherNamesHaveTheirDerivatives) {
  OpenWith("", [&](TForm184* form) {
    for (const char* f : {"SQRT(X)", "SQR(X)", "LD(X)", "SEC(X)", "CSC(X)"}) {
      Calculate(form, f);
      const QStringList first = MemoLines(form->Memo1), second = MemoLines(form->Memo2);
      ASSERT_EQ(first.size(), 1) << f;
      ASSERT_EQ(second.size(), 1) << f;
      EXPECT_NE(first[0], kSymbolicDerivativeRefusal) << f;
      EXPECT_NE(second[0], kSymbolicDerivativeRefusal) << f;
      // Each line is a formula of X whose value at one point is the derivative's.
      const struct {
        const char* f;
        double x, d1, d2;
      } values[] = {{"SQRT(X)", 2, 0.353553390593274, -0.0883883476483184},
                    {"SQR(X)", 2, 4, 2},
                    {"LD(X)", 2, 0.721347520444482, -0.360673760222241},
                    {"SEC(X)", 0.5, 0.622508369659280, 1.81964967191148},
                    {"CSC(X)", 0.5, -3.81808555097362, 16.0637470859433}};
      for (const auto& v : values) {
        if (QString::fromLatin1(v.f) != QString::fromLatin1(f)) continue;
        EXPECT_NEAR(double(EvaluateFormula(first[0], v.x, v.x)), v.d1, 1e-12) << f << " " << first[0].toStdString();
        EXPECT_NEAR(double(EvaluateFormula(second[0], v.x, v.x)), v.d2, 1e-11) << f << " " << second[0].toStdString();
      }
    }
  });
}

TEST_F(SymbolicWindowTest, RefusedFormulasAndFailedAnswersWriteTheRefusalLines) {
  const QStringList refusal{kSymbolicDerivativeRefusal};
  OpenWith("", [&](TForm184* form) {
    // Formulas without a value, or without a real one at any X, are sent and refused by the helper.
    for (const char* f : {"X/0", "LN(0)*X", "LN(-1-X^2)", "SQRT(-2-SIN(X))"}) {
      Calculate(form, f);
      EXPECT_EQ(MemoLines(form->Memo1), refusal) << f;
      EXPECT_EQ(MemoLines(form->Memo2), refusal) << f;
    }
    // Answers the window does not take, whatever the library's result says.
    const struct {
      int result;
      const char* text;
    } answers[] = {{1, "0/0"}, {0, "2*X"}, {1, "diff(X^2,x)"}};
    for (const auto& a : answers) {
      SetSymbolicBackend([&a](const QString&, int) { return SymbolicAnswer{a.result, a.text, SymbolicStatus::Ok}; });
      Calculate(form, "X^2");
      EXPECT_EQ(MemoLines(form->Memo1), refusal) << a.text;
      EXPECT_EQ(MemoLines(form->Memo2), refusal) << a.text;
    }
    // A first derivative that came is kept above the refusal.
    SetSymbolicBackend([](const QString& command, int) {
      return command == "diff(X^2,x)" ? SymbolicAnswer{1, "2*X", SymbolicStatus::Ok} : SymbolicAnswer{};
    });
    Calculate(form, "X^2");
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({"2*X", kSymbolicDerivativeRefusal}));
    EXPECT_EQ(MemoLines(form->Memo2), refusal);
    // No formula: message 74, nothing written.
    Calculate(form, "2*");
    EXPECT_TRUE(MemoLines(form->Memo1).isEmpty());
    EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  });
}

TEST_F(SymbolicWindowTest, TheTimeLimitEndsTheHelperAndTheWindowRefuses) {
  timeLimit_ = 0;
  OpenWith("SIN(X)", [this](TForm184* form) {
    ClickThroughWindow(form->Btn_Berechnen);
    EXPECT_EQ(sent_, QStringList({"diff(SIN(X),x)"}));
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({kSymbolicDerivativeRefusal}));
    const qint64 pid = LastSymbolicHelperProcessId();
    ASSERT_GT(pid, 0);
    errno = 0;
    EXPECT_EQ(::kill(pid_t(pid), 0), -1);
    EXPECT_EQ(errno, ESRCH);
  });
}

TEST_F(SymbolicWindowTest, AFailedHelperIsReportedAndNothingIsWritten) {
  const testing_support::FakeSymbolicHelper helper(R"(printf 'OK 2*X\n'; kill -ABRT $$)");
  OpenWith("X^2", [this](TForm184* form) {
    ClickThroughWindow(form->Btn_Berechnen);
    EXPECT_EQ(sent_, QStringList({"diff(X^2,x)"}));
    EXPECT_TRUE(MemoLines(form->Memo1).isEmpty());
    EXPECT_TRUE(MemoLines(form->Memo2).isEmpty());
  });
  EXPECT_EQ(messages_.Texts(), QStringList({kSymbolicHelperFailedText}));
}

// Long derivatives are shown as formulas the formula check accepts, so that other windows can take them.
TEST_F(SymbolicWindowTest, LongDerivativesAreFormulasTheFormulaCheckAccepts) {
  DecimalComma = false;
  // f = (X^2+1)*(X^3+2)*...*(X^7+6); with g_k = p_k'/p_k and h_k = p_k''/p_k, f' = f*sum g_k and
  // f'' = f*((sum g_k)^2 - sum g_k^2 + sum h_k).
  const auto derivative = [](int order) {
    return [order](long double x) {
      long double f = 1, g = 0, g2 = 0, h = 0;
      for (int k = 2; k <= 7; ++k) {
        const long double p = std::pow(x, k) + (k - 1);
        const long double gk = k * std::pow(x, k - 1) / p;
        f *= p, g += gk, g2 += gk * gk, h += k * (k - 1) * std::pow(x, k - 2) / p;
      }
      return order == 1 ? f * g : f * (g * g - g2 + h);
    };
  };
  OpenWith("", [&](TForm184* form) {
    Calculate(form, "(X^2+1)*(X^3+2)*(X^4+3)*(X^5+4)*(X^6+5)*(X^7+6)");
    const QStringList first = MemoLines(form->Memo1), second = MemoLines(form->Memo2);
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_GT(first[0].size(), 200);
    testing_support::ExpectClosedForm(first[0], derivative(1), -1.2L, 1.2L);
    testing_support::ExpectClosedForm(second[0], derivative(2), -1.2L, 1.2L);
    EXPECT_EQ(sent_.value(1), "diff(" + first[0] + ",x)");
  });
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// An answer that no formula field could take is refused with the message that says so.
TEST_F(SymbolicWindowTest, AnAnswerTooLongForTheFormulaCheckIsRefusedWithItsMessage) {
  QString sum = "X";
  for (int i = 0; i < 60; ++i) sum += "+X";
  const testing_support::FakeSymbolicHelper helper("printf 'OK " + sum.toLatin1() + "\\n'");
  OpenWith("X^2", [](TForm184* form) {
    ClickThroughWindow(form->Btn_Berechnen);
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({kSymbolicDerivativeRefusal}));
    EXPECT_EQ(MemoLines(form->Memo2), QStringList({kSymbolicDerivativeRefusal}));
  });
  EXPECT_EQ(messages_.Indices(), QList<int>({110}));
}

TEST_F(SymbolicWindowTest, WithTheIntegralsWindowOpenItShowsOnePrimitive) {
  OpenIntegrals();
  OpenWith("", [this](TForm184* form) {
    EXPECT_EQ(form->windowTitle(), "Analytical analysis of a primitive");
    EXPECT_EQ(form->Label1->text(), "Primitive F(x)");
    EXPECT_FALSE(form->Memo2->isVisible());
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_EQ(FormHelpContext(form), kSymbolicPrimitiveHelp);
    Calculate(form, "COS(X)+X^2-3*SIN(X)");
    EXPECT_EQ(sent_, QStringList({"int(COS(X)+X^2-3*SIN(X),x)"}));
    const QStringList primitive = MemoLines(form->Memo1);
    ASSERT_EQ(primitive.size(), 1);
    // F' = f at ten points, by the centred difference.
    for (int i = 0; i < 10; ++i) {
      const long double x = -3 + 6.0L * i / 9, h = 1e-5L;
      const long double slope = (ShownValue(primitive[0], x + h) - ShownValue(primitive[0], x - h)) / (2 * h);
      EXPECT_NEAR(double(slope), double(std::cos(x) + x * x - 3 * std::sin(x)), 1e-6) << double(x);
    }
    const ReportDocument doc = Print(form);
    EXPECT_EQ(Printed(doc, "QRLabel1"), "Function and primitive");
    EXPECT_EQ(Rows(doc), QStringList({" ", " F(x) = " + primitive[0], " "}));

    for (const char* f : {"E^(-X^2)", "SIN(X)/X"}) {
      Calculate(form, f);
      EXPECT_EQ(MemoLines(form->Memo1), QStringList({kSymbolicPrimitiveRefusal})) << f;
      EXPECT_TRUE(MemoLines(form->Memo2).isEmpty());
    }
  });
}

TEST_F(SymbolicWindowTest, ExamplesOfTheOpeningWindowsAreCalculatedAtOnce) {
  // The tangent window's example: first derivative only.
  CreateFormOnce(Form55);
  Form55->show();
  Form55->RefreshLaterItems();
  Run([] { Form55->Item("BeispielAbleitunganalytisch1")->trigger(); },
      [this](TForm184* form) {
        EXPECT_EQ(sent_.value(0), "diff(0.5*X^3-2*X,x)");
        EXPECT_EQ(MemoLines(form->Memo1), QStringList({"1,5*X^2-2"}));
        EXPECT_FALSE(form->Memo2->isVisible());
        EXPECT_EQ(Rows(Print(form)), QStringList({" ", " f`(x) = 1,5*X^2-2"}));
      });
  delete Form55.data();

  // The integrals window's example hands over its first function.
  OpenIntegrals();
  integrals_->findChild<QLineEdit*>("Ed_Oben")->setText(" COS(X) ");
  bool primitiveExample = true;
  RegisterSymbolicFormulaSource(4, [&]() -> std::optional<QString> {
    if (!primitiveExample) return std::nullopt;
    return TopicText("TForm108", "Ed_Oben");
  });
  sent_.clear();
  OpenWith("COS(X)", [this](TForm184* form) {
    EXPECT_EQ(sent_, QStringList({"int(COS(X),x)"}));
    EXPECT_EQ(MemoLines(form->Memo1), QStringList({"SIN(X)"}));
  });
  primitiveExample = false;
  sent_.clear();
  OpenWith("COS(X)", [this](TForm184*) { EXPECT_TRUE(sent_.isEmpty()); });
}

TEST_F(SymbolicWindowTest, TheSecondFunctionOfMathematicalFunctionsIIIsCalledG) {
  CreateFormOnce(Form10);
  Form10->show();
  Form10->SetSelectedFunction(1);
  Form10->Ed_2->setText("X^3");
  Run([] { Form10->Item("Ableitungalgebraisch1")->trigger(); },
      [](TForm184* form) {
        EXPECT_EQ(form->Ed_Formel->text(), "X^3");
        EXPECT_EQ(form->Label17->text(), "Y = g(x) =");
        EXPECT_EQ(form->Label1->text(), "1st derivative g`(x)");
        EXPECT_EQ(form->Label2->text(), "2nd derivative g``(x)");
      });
}

}  // namespace
}  // namespace kv
