// The dialog "Function values" of the 3D integrals window, driven as the user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <tuple>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class FunctionValuesDialogTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterAnalysisCommands({}, {});
    Put("Formulas/fornorm.fxx", "");
    IntegralFunctionForm = 1;
    CreateFormOnce(Form90);
  }
  void TearDown() override {
    SetFunctionValuesPollHook({});
    if (Form181) delete Form181.data();
    if (Form90) delete Form90.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Opens the dialog for f1 = `formula` in the given kind.
  TForm181* Open(quint8 kind, const QString& formula = QStringLiteral("X")) {
    Form90->Ed_Oben->setText(formula);
    FunctionValuesOfF1 = 1;
    FunctionValuesKind = kind;
    CreateFormOnce(Form181, Form90.data());
    Form181->show();
    QApplication::setActiveWindow(Form181);
    return Form181.data();
  }
  static void Range(const QString& from, const QString& to) {
    testing_support::TypeIntoField(Form181->Ed_Von, from, Form181->Ed_Bis);
    testing_support::TypeIntoField(Form181->Ed_Bis, to, Form181->Ed_Von);
  }
  static void Step(const QString& step) {
    const int index = Form181->Cb_Schrittweite->findText(step);
    ASSERT_GE(index, 0) << step.toStdString();
    Form181->Cb_Schrittweite->setCurrentIndex(index);
  }
  static void Calculate() { ClickThroughWindow(Form181->Btn_Berechnen); }
  static QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < Form181->Lb_Werte->count(); ++i) rows << Form181->Lb_Werte->item(i)->text();
    return rows;
  }
  static std::vector<ReportDocument> Preview() {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    Form181->Item("Drucken1")->trigger();
    return documents;
  }
  static QStringList Cells(const ReportPage& page, const char* name) {
    QStringList rows;
    for (const PlacedText& t : page.texts)
      if (t.itemName == QLatin1String(name)) rows << t.text;
    return rows;
  }
  static QString Text(const ReportPage& page, const char* name) {
    const PlacedText* t = page.Find(QString::fromLatin1(name));
    return t ? t->text : QStringLiteral("<none>");
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(FunctionValuesDialogTest, EachKindSetsUpItsOwnFields) {
  TForm181* d = Open(1, "X^2");
  EXPECT_EQ(d->windowTitle(), "Values of function in explicit form at rotation by x-axis - Radius at pos. x");
  EXPECT_EQ(d->Ed_Formel->text(), "X^2");
  EXPECT_EQ(d->Cb_Schrittweite->currentText(), "0.1");
  EXPECT_EQ(d->Cb_Schrittweite->count(), 9);
  EXPECT_EQ(d->Ed_Von->Text().trimmed(), "-5.000");
  EXPECT_FALSE(d->Groupbox3->isVisible());
  EXPECT_EQ(d->Lbl_Links->text(), "Pos. x");
  EXPECT_EQ(d->Lbl_Mitte->text(), "Radius r");
  EXPECT_FALSE(d->Lbl_Rechts->isVisible());
  EXPECT_EQ(FormHelpContext(d), 5010);
  delete d;

  d = Open(3);
  EXPECT_EQ(d->windowTitle(), "Values of function in explicit form at rotation by x-axis - Local values at pos. x");
  EXPECT_EQ(d->Ed_Von->Text().trimmed(), "-3.14159");
  EXPECT_TRUE(d->Groupbox3->isVisible());
  EXPECT_EQ(d->Lbl_Links->text(), "Angle pos.");
  EXPECT_EQ(d->Lbl_Klammer->text(), " (rad)");
  delete d;

  d = Open(2);
  EXPECT_EQ(d->Cb_Schrittweite->currentText(), "6");
  EXPECT_EQ(d->Cb_Schrittweite->count(), 10);
  EXPECT_FALSE(d->Ed_Von->isVisible());
  EXPECT_EQ(d->Lbl_Links->text(), "Angle pos.");
  EXPECT_EQ(d->Lbl_Klammer->text(), " (degrees)");
  EXPECT_EQ(d->Lbl_SW->text(), QString::fromUtf8("Angle step width in °"));
  EXPECT_EQ(d->Ed_X->Text().trimmed(), "1.000");
}

// Every heading stands over its column, in each kind, after the values have come.
TEST_F(FunctionValuesDialogTest, TheHeadingsStandOverTheirColumns) {
  for (quint8 kind : {1, 2, 3}) {
    SCOPED_TRACE(int(kind));
    TForm181* d = Open(kind, "X^2");
    Calculate();
    QCoreApplication::processEvents();
    ASSERT_GT(d->Lb_Werte->count(), 0);
    QListWidget* list = d->Lb_Werte;
    const QList<QLabel*> headings{d->Lbl_Links, d->Lbl_Mitte, d->Lbl_Rechts};
    for (int column = 0; column < (kind == 1 ? 2 : 3); ++column) {
      QLabel* heading = headings[column];
      ASSERT_TRUE(heading->isVisible()) << column;
      const int columnX = list->viewport()->mapTo(d, QPoint(ListColumnX(list, column), 0)).x();
      EXPECT_NEAR(heading->mapTo(d, QPoint()).x(), columnX, 2) << heading->text().toStdString();
    }
    delete Form181.data();
  }
}

TEST_F(FunctionValuesDialogTest, RadiusRowsAndTheirLimit) {
  TForm181* d = Open(1);
  Calculate();
  EXPECT_EQ(Rows().size(), 101);
  EXPECT_EQ(Rows().first(), " -5.000000\t5.000000");
  EXPECT_EQ(ValueTablePositions.size(), 101);
  EXPECT_EQ(ValueTableValues.last(), "5.000000");
  Range("0", "2000");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>({185}));
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_TRUE(ValueTablePositions.isEmpty());
  EXPECT_FALSE(d->Busy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FunctionValuesDialogTest, EqualAndReversedLimits) {
  TForm181* d = Open(1);
  Range("2", "2");
  Calculate();
  EXPECT_EQ(Rows(), QStringList({" 2.000000\t2.000000"}));
  Range("3", "2");
  ClickThroughWindow(d->Ed_Formel);
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>({85}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Lower limit x must be smaller than upper limit for x !"));
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_TRUE(d->Ed_Von->hasFocus());
}

TEST_F(FunctionValuesDialogTest, UndefinedPositionsAndFormulaChecks) {
  TForm181* d = Open(1, "1/X");
  Range("-1", "1");
  Step("0.5");
  Calculate();
  EXPECT_EQ(Rows(), QStringList({" -1.000000\t1.000000", " -0.500000\t2.000000", " 0.000000\tnot defined",
                                 " 0.500000\t2.000000", " 1.000000\t1.000000"}));
  d->Ed_Formel->setText("X+");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f(x) is defined incorrectly !"));
}

TEST_F(FunctionValuesDialogTest, DegreeSteps) {
  struct Case {
    const char* step;
    int rows;
    const char* last;
  };
  const Case cases[] = {{"360", 2, "180°"}, {"180", 3, "180°"}, {"1", 360, "179°"}, {"6", 61, "180°"}};
  TForm181* d = Open(2, "2*X");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Step(c.step);
    Calculate();
    ASSERT_EQ(Rows().size(), c.rows);
    EXPECT_TRUE(Rows().first().startsWith(QString::fromUtf8(" -180°\t")));
    EXPECT_TRUE(Rows().last().startsWith(u' ' + QString::fromUtf8(c.last) + u'\t'));
  }
  EXPECT_EQ(d->Lbl_Rad->text(), "2.00000");
  EXPECT_TRUE(d->Lbl_Rad->isVisible());
}

// A radius or circle value whose digits cancel shows the decimals its evaluation vouches for (mpmath:
// (1 - cos u)/u² is 0.49999999999999958 at u = 1E-7, where the rounding of the cosine leaves three decimals), and "not certain"
// where none is (at u = 1E-9 the cosine rounds to 1 and the value to 0; exactly it is 0.5).
TEST_F(FunctionValuesDialogTest, AValueWhoseDigitsCancelShowsOnlyTheRightOnes) {
  Open(1, "(1-COS(X/10000000))/(X/10000000)^2");
  Range("1", "1");
  Calculate();
  EXPECT_EQ(Rows(), QStringList({" 1.000000\t0.500"}));
  Range("1000", "1000");
  Calculate();
  EXPECT_EQ(Rows(), QStringList({" 1000.000000\t0.500000"})) << "u = 1E-4: no digit lost";
  delete Form181.data();
  TForm181* d = Open(2, "(1-COS(X/1000000000))/(X/1000000000)^2");
  testing_support::TypeIntoField(d->Ed_X, "1", d->Ed_Formel);
  Step("180");
  Calculate();
  EXPECT_EQ(d->Lbl_Rad->text(), "not certain");
  ASSERT_EQ(Rows().size(), 3);
  EXPECT_EQ(Rows()[0], QString::fromUtf8(" -180°\tnot certain\t0.000000"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FunctionValuesDialogTest, AnUndefinedRadiusGivesTheSingleLine) {
  TForm181* d = Open(3, "1/X");
  d->Ed_X->SetText("0");
  AlignMaskEditTexts({d->Ed_X});
  Calculate();
  EXPECT_EQ(Rows(), QStringList({"Function not defined at pos. x "}));
  EXPECT_FALSE(d->Lbl_Rad->isVisible());
}

TEST_F(FunctionValuesDialogTest, AFieldWithoutANumberStopsBeforeAnythingIsEmptied) {
  TForm181* d = Open(1);
  Calculate();
  ASSERT_EQ(Rows().size(), 101);
  // The message quotes what was typed, without the separator the mask shows ("-." typed is "-" there).
  for (const auto& [from, shown, message] :
       {std::tuple{"", ".", "An empty field"}, {"-", "-.", "'-'"}, {"-.", "-.", "'-'"}}) {
    SCOPED_TRACE(from);
    messages_.Clear();
    testing_support::TypeIntoField(d->Ed_Von, from, d->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString("%1 is not a valid floating point value").arg(message));
    EXPECT_EQ(StripBlanks(d->Ed_Von->Text()), shown);
    EXPECT_EQ(Rows().size(), 101);
    EXPECT_EQ(ValueTablePositions.size(), 101);
  }
}

TEST_F(FunctionValuesDialogTest, AKeyDuringTheCalculationLeavesOnlyTheAbortLine) {
  TForm181* d = Open(1);
  Range("0", "1000");
  Step("0.1");
  int polls = 0;
  SetFunctionValuesPollHook([&] {
    if (++polls == 1)
      QCoreApplication::postEvent(Form181->Ed_Formel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
  });
  Calculate();
  EXPECT_EQ(Rows(), QStringList({"Calculation aborted"}));
  EXPECT_TRUE(ValueTablePositions.isEmpty());
  EXPECT_FALSE(d->Busy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Escape while idle closes the dialog.
  SetFunctionValuesPollHook({});
  QTest::keyClick(d->Ed_Formel, Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
}

TEST_F(FunctionValuesDialogTest, TheCloseButtonDuringACalculationOnlyStopsIt) {
  TForm181* d = Open(1);
  SetFunctionValuesPollHook([] { Form181->Btn_Fertig->click(); });
  Calculate();
  ASSERT_TRUE(Form181);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Rows(), QStringList({"Calculation aborted"}));
}

TEST_F(FunctionValuesDialogTest, TheFormulaIsTypedInCapitalsWithThePoint) {
  TForm181* d = Open(1);
  d->Ed_Formel->clear();
  QTest::keyClicks(d->Ed_Formel, QStringLiteral("sin(x)*0,5"));
  EXPECT_EQ(d->Ed_Formel->text(), "SIN(X)*0.5");
}

TEST_F(FunctionValuesDialogTest, HelpOpensEvenDuringACalculation) {
  Open(1);
  std::vector<int> contexts;
  const MissingHelpPageHandler before = SetMissingHelpPageHandler([&](int context) { contexts.push_back(context); });
  int polls = 0;
  SetFunctionValuesPollHook([&] {
    if (++polls == 1) Form181->Item("Hilfe1")->trigger();
  });
  Calculate();
  SetMissingHelpPageHandler(before);
  EXPECT_EQ(contexts, std::vector<int>({kIntegralExplicitHelp}));
  EXPECT_EQ(Rows().size(), 101);
}

TEST_F(FunctionValuesDialogTest, AnExceptionInTheCalculationLeavesTheDialogClosable) {
  TForm181* d = Open(1);
  SetFunctionValuesPollHook([] { throw std::runtime_error("poll"); });
  EXPECT_THROW(d->Btn_BerechnenClick(), std::runtime_error);
  EXPECT_FALSE(d->Busy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  SetFunctionValuesPollHook({});
  const QPointer<TForm181> dialog(d);
  ClickThroughWindow(d->Btn_Fertig);
  EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(FunctionValuesDialogTest, AutoRunFillsTheTableOnOpening) {
  FunctionValuesAutoRun = 1;
  Open(1, "X");
  EXPECT_EQ(Rows().size(), 101);
  FunctionValuesAutoRun = 0;
}

TEST_F(FunctionValuesDialogTest, RadiusReport) {
  Open(1, "X^2");
  Range("0", "1");
  Step("0.5");
  Calculate();
  const std::vector<ReportDocument> docs = Preview();
  ASSERT_EQ(docs.size(), 1u);
  const ReportPage& page = docs[0].pages.at(0);
  EXPECT_EQ(Text(page, "QRLabel1"), " Integrals - Rotation by x-axis");
  EXPECT_EQ(Text(page, "QRLabel31"), "f(x) = X^2");
  EXPECT_EQ(Text(page, "QRLabel6"), "Pos. x ");
  EXPECT_EQ(Text(page, "QRLabel7"), "Radius ");
  EXPECT_EQ(Text(page, "QRLabel8"), "<none>");
  EXPECT_EQ(Cells(page, "QRLabel2"), QStringList({" 0.000000", " 0.500000", " 1.000000"}));
  EXPECT_EQ(Cells(page, "QRLabel4"), QStringList({" 0.000000", " 0.250000", " 1.000000"}));
  EXPECT_TRUE(Cells(page, "QRLabel5").isEmpty());
}

TEST_F(FunctionValuesDialogTest, LocalValuesReport) {
  for (quint8 kind : {quint8(2), quint8(3)}) {
    SCOPED_TRACE(kind);
    TForm181* d = Open(kind, "X");
    d->Ed_X->SetText("2");
    AlignMaskEditTexts({d->Ed_X});
    if (kind == 2) Step("90");
    Calculate();
    const std::vector<ReportDocument> docs = Preview();
    ASSERT_EQ(docs.size(), 1u);
    const ReportPage& page = docs[0].pages.at(0);
    EXPECT_EQ(Text(page, "QRLabel1"), " Integration - Rotation by x-axis");
    EXPECT_EQ(Text(page, "QRLabel157"), "f(x) = X");
    EXPECT_EQ(Text(page, "QRLabel6"), kind == 3 ? "Angle pos. (rad) " : "Angle pos. (degree) ");
    EXPECT_EQ(Text(page, "QRLabel8"), "Z-Value ");
    EXPECT_EQ(Text(page, "QRLabel31"), "Analysed pos. x = 2.000" + QString(kind == 3 ? "00" : ""));
    EXPECT_EQ(Text(page, "QRLabel33"), "Radius at pos. x:   r = 2.00000");
    qsizetype positions = 0, zValues = 0;
    for (const ReportPage& p : docs[0].pages) {
      positions += Cells(p, "QRLabel2").size();
      zValues += Cells(p, "QRLabel5").size();
    }
    EXPECT_EQ(positions, ValueTablePositions.size());
    EXPECT_EQ(zValues, ValueTableZValues.size());
    ASSERT_FALSE(ValueTableZValues.isEmpty());
    // The headings stand at 118, the position and radius lines at 85 and the formula at 56.
    ASSERT_TRUE(page.Find("QRLabel6") && page.Find("QRLabel31") && page.Find("QRLabel157"));
    EXPECT_EQ(page.Find("QRLabel6")->rect.top() - page.Find("QRLabel31")->rect.top(), 33);
    EXPECT_EQ(page.Find("QRLabel31")->rect.top() - page.Find("QRLabel157")->rect.top(), 29);
    delete d;
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
