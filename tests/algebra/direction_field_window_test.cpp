#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "algebra/differential/direction_field.h"
#include "algebra/differential/direction_field_window.h"
#include "algebra/differential/first_order_window.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/algebra_window_test.h"
#include "support/refused_field.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class DirectionFieldWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
  }
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    if (Form224) delete Form224.data();
    if (Form116) delete Form116.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
  TForm224* OpenField() {
    auto* w = qobject_cast<TForm224*>(Open(QStringLiteral("TForm224")));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  // What the graph window found when it opened: the inputs its painter reads, and the scaling.
  struct GraphSeen {
    int shown = 0;
    DirectionFieldInput input;
    bool read = false;
    quint8 equalScaling = 0;
    QString caption;
  };
  void WatchGraph(GraphSeen& seen) {
    onModal_ = [&seen](QWidget* window) {
      if (window != Form2.data()) return;
      ++seen.shown;
      seen.read = DirectionFieldInputFromWindow(seen.input);
      seen.equalScaling = EqualScaling;
      seen.caption = GraphCaption(window->windowTitle());
    };
  }
};

TEST_F(DirectionFieldWindowTest, OpensWithItsDefaults) {
  TForm224* w = OpenField();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Direction fields of differential equations"));
  EXPECT_EQ(StripBlanks(w->Ed_Von_Anz->Text()), QStringLiteral("-10.000"));
  EXPECT_EQ(StripBlanks(w->Ed_Bis_Anz->Text()), QStringLiteral("10.000"));
  EXPECT_EQ(StripBlanks(w->Ed_Hypo->Text()), QStringLiteral("0.100"));
  EXPECT_EQ(w->Scr_Schritte->value(), 100);
  EXPECT_EQ(w->Lbl_Anz->text(), QStringLiteral("100"));
  // The print menu has no preview: the window has no report.
  EXPECT_EQ(w->Item(QStringLiteral("Drucken1")), nullptr);
}

TEST_F(DirectionFieldWindowTest, SecondExampleDrawsItsFieldAndMoreStepsMakeItDenser) {
  TForm224* w = OpenField();
  GraphSeen seen;
  WatchGraph(seen);
  w->Item(QStringLiteral("M_Beispiel2"))->trigger();
  ASSERT_EQ(seen.shown, 1);
  ASSERT_TRUE(seen.read);
  EXPECT_EQ(seen.input.formula, QStringLiteral("X+Y^2"));
  EXPECT_EQ(seen.input.y1, -10);
  EXPECT_EQ(seen.input.y2, 10);
  EXPECT_DOUBLE_EQ(seen.input.halfLength, 0.1);
  EXPECT_EQ(seen.input.steps, 100);
  EXPECT_EQ(seen.equalScaling, 1);
  EXPECT_TRUE(seen.caption.contains(QStringLiteral("Direction fields of differential equations  f(x,y) = X+Y^2")))
      << "[" << seen.caption.toStdString() << "]";
  EXPECT_EQ(ExampleRunning, 0);

  // Dragging the bar to its end: 500 steps, shown beside it, and the next graph reads them.
  w->Scr_Schritte->setFocus();
  QTest::keyClick(w->Scr_Schritte, Qt::Key_End);
  EXPECT_EQ(w->Scr_Schritte->value(), 500);
  EXPECT_EQ(w->Lbl_Anz->text(), QStringLiteral("500"));
  QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  ASSERT_EQ(seen.shown, 2);
  EXPECT_EQ(seen.input.steps, 500);
  EXPECT_EQ(DirectionFieldRowCount(seen.input), 501);
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

TEST_F(DirectionFieldWindowTest, ExamplesDrawInTheirColours) {
  SectionStyles[kDirectionFieldSection].Colours[1] = 0x00FF00;
  TForm224* w = OpenField();
  TColor during = 0;
  onModal_ = [&during](QWidget*) { during = SectionStyles[kDirectionFieldSection].Colours[1]; };
  w->Item(QStringLiteral("M_Beispiel1"))->trigger();
  EXPECT_EQ(w->Ed_Formel->text(), QStringLiteral("SIN(X+Y)"));
  EXPECT_EQ(during, TColor(0));  // black
  EXPECT_EQ(SectionStyles[kDirectionFieldSection].Colours[1], TColor(0x00FF00));
}

TEST_F(DirectionFieldWindowTest, WrongInputKeepsTheGraphClosed) {
  TForm224* w = OpenField();
  GraphSeen seen;
  WatchGraph(seen);
  const struct {
    const char* formula;
    const char* y1;
    const char* y2;
    int message;
  } cases[] = {{"", "-10", "10", 74}, {"X+", "-10", "10", 74}, {"X*Z", "-10", "10", 74}, {"X", "5", "1", 126}};
  for (const auto& c : cases) {
    messages_->Clear();
    w->Ed_Formel->setText(QString::fromLatin1(c.formula));
    testing_support::TypeIntoField(w->Ed_Von_Anz, QString::fromLatin1(c.y1), w->Ed_Bis_Anz);
    testing_support::TypeIntoField(w->Ed_Bis_Anz, QString::fromLatin1(c.y2), w->Ed_Von_Anz);
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
    EXPECT_EQ(messages_->Indices(), QList<int>{c.message}) << c.formula;
  }
  EXPECT_EQ(seen.shown, 0);
}

TEST_F(DirectionFieldWindowTest, ARangeWithoutANumberIsRefusedAndTheGraphStaysClosed) {
  TForm224* w = OpenField();
  GraphSeen seen;
  WatchGraph(seen);
  w->Ed_Formel->setText(QStringLiteral("X+Y"));
  for (MaskEdit* field : {w->Ed_Von_Anz, w->Ed_Bis_Anz}) {
    messages_->Clear();
    testing_support::TypeIntoField(w->Ed_Von_Anz, QStringLiteral("-10"), w->Ed_Bis_Anz);
    testing_support::TypeIntoField(w->Ed_Bis_Anz, QStringLiteral("10"), w->Ed_Von_Anz);
    testing_support::TypeIntoField(field, QStringLiteral("-"), w->Ed_Hypo);
    testing_support::ClickThroughWindow(w->Btn_Graph);
    ASSERT_EQ(messages_->Texts().size(), 1) << field->objectName().toStdString();
    EXPECT_TRUE(messages_->Texts()[0].contains(QStringLiteral("is not a valid floating point value")));
    testing_support::ExpectRefusedField(field);
    // The window is activated again when the message closes: the refused field keeps the focus.
    testing_support::ReturnFromMessageBox(w);
    testing_support::ExpectRefusedField(field);
  }
  EXPECT_EQ(seen.shown, 0);
}

TEST_F(DirectionFieldWindowTest, ZeroLengthBecomesTheDefaultOnLeaving) {
  TForm224* w = OpenField();
  w->Ed_Hypo->setFocus();
  w->Ed_Hypo->SetText(QStringLiteral("0.000"));
  w->Ed_Formel->setFocus();
  EXPECT_EQ(StripBlanks(w->Ed_Hypo->Text()), QStringLiteral("0.100"));
}

TEST_F(DirectionFieldWindowTest, SavingSharesTheFileOfTheFirstOrderWindow) {
  auto* first = qobject_cast<TForm116*>(Open(QStringLiteral("TForm116")));
  first->Ed_Formel->setText(QStringLiteral("X*Y"));
  first->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_TRUE(messages_->Indices().isEmpty());
  delete first;
  TForm224* w = OpenField();
  w->Ed_Formel->setText(QStringLiteral("X*Y"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(messages_->Indices(), QList<int>{75});
  messages_->Clear();
  w->Ed_Formel->setText(QStringLiteral("X+"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(messages_->Indices(), QList<int>{74});
}

TEST_F(DirectionFieldWindowTest, LayoutItemsRunTheFirstExample) {
  TForm224* w = OpenField();
  GraphSeen seen;
  WatchGraph(seen);
  w->Item(QStringLiteral("GraphLayout31"))->trigger();
  ASSERT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.input.formula, QStringLiteral("SIN(X+Y)"));
  EXPECT_EQ(seen.equalScaling, 1);
}

TEST_F(DirectionFieldWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm224* w = OpenField();
  w->Item(QStringLiteral("Hilfe1"))->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), kDirectionFieldHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), QStringLiteral("Direction fields of differential equations"));
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
