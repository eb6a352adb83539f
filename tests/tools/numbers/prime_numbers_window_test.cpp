#include "tools/numbers/prime_numbers_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "reports/report_preview_window.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/numbers/number_logic_commands.h"

namespace kv {
namespace {

QStringList PageTexts(const ReportDocument& doc, const QString& item) {
  QStringList out;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == item) out << t.text;
  return out;
}

class PrimeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    RegisterNumberLogicCommands();
    CreateFormOnce(Form109);
    ASSERT_TRUE(Form109);
  }
  void TearDown() override {
    SetPrimeRunTickHook({});
    delete Form109.data();
    delete Form21.data();
    testing_support::DeletePendingWindows();
    ResetSharedState();
  }
  void Run(PrimeKind kind, const char* from, const char* to) {
    Form109->SelectKind(kind);
    Form109->show();
    testing_support::ActivateWindow(Form109);
    testing_support::TypeIntoField(Form109->Ed_Von, QString::fromLatin1(from), Form109->Ed_Bis);
    testing_support::TypeIntoField(Form109->Ed_Bis, QString::fromLatin1(to), Form109->Btn_Berechnen);
  }
  ReportDocument Preview() {
    ReportDocument doc;
    testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
    Form109->Item(QStringLiteral("Ausdrucken1"))->trigger();
    return doc;
  }
};

TEST_F(PrimeWindowTest, ExamplesFillTheListTheQuantityAndTheRangeLabel) {
  Form109->Item(QStringLiteral("Beispiell11"))->trigger();
  const QStringList lines = Form109->ResultLines();
  EXPECT_EQ(lines.size(), 62);
  EXPECT_EQ(lines.value(0), "       2");
  EXPECT_EQ(Form109->Lbl_Prim->text(), "62");
  EXPECT_FALSE(Form109->Lbl_Prim->isHidden());
  EXPECT_TRUE(Form109->Lbl_Count->isHidden());
  Form109->Item(QStringLiteral("BeispielEulerscheFunktion1"))->trigger();
  EXPECT_EQ(Form109->Lbl_Anzeige->text(), "(m) between");
  EXPECT_FALSE(Form109->Label4->isHidden());
  EXPECT_EQ(Form109->ResultLines().value(0), "f (100)\t=  40");
  EXPECT_EQ(Form109->TabStops(), 40);
  Form109->Item(QStringLiteral("Beispiel21"))->trigger();
  EXPECT_TRUE(Form109->Label4->isHidden());
  EXPECT_EQ(Form109->ResultLines().size(), 20);
  EXPECT_EQ(Form109->TabStops(), 60);
}

TEST_F(PrimeWindowTest, AnyKeyEndsALongRunWithCalculationAborted) {
  bool calculateEnabled = true, kindsEnabled = true;
  int ticks = 0;
  SetPrimeRunTickHook([&](TForm109& form) {
    if (++ticks > 1) return;
    calculateEnabled = form.Btn_Berechnen->isEnabled();
    kindsEnabled = form.kindButtons_[3]->isEnabled();
    EXPECT_FALSE(form.Lbl_Count->isHidden());
    EXPECT_EQ(form.Lbl_Count->text(), QString::number(kPrimeProgressStride));
    QTest::keyClick(form.Lb_Prim, Qt::Key_Escape);
  });
  Run(PrimeKind::Primes, "1", "9999999");
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(calculateEnabled);
  EXPECT_FALSE(kindsEnabled);
  ASSERT_TRUE(Form109);  // Escape during a run does not close the window
  EXPECT_TRUE(Form109->Btn_Berechnen->isEnabled());
  const QStringList lines = Form109->ResultLines();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.last(), "Calculation aborted");
  EXPECT_EQ(Form109->Lbl_Prim->text(), QString::number(lines.size() - 1));
  EXPECT_FALSE(Form109->Lbl_Count->isHidden());

  // The report shows the hits so far under the kind's title.
  const ReportDocument doc = Preview();
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Prime numbers");
  EXPECT_EQ(doc.pages[0].Find("QRLabel31")->text, "Prime numbers between: 1 and 9999999");
  EXPECT_EQ(doc.pages[0].Find("QRLabel33")->text, "Quantity: " + Form109->Lbl_Prim->text());
  EXPECT_EQ(PageTexts(doc, "QRLabel2").value(0), " 2");
}

TEST_F(PrimeWindowTest, TheListShowsTheRowsFoundSoFarDuringARun) {
  Form109->show();
  int ticks = 0;
  QString top;
  int dark = 0;
  int rowsAtTick = 0;
  SetPrimeRunTickHook([&](TForm109& form) {
    if (++ticks < 3) return;
    rowsAtTick = int(form.ResultLines().size());
    // What the list paints now, before anything asks it for its rows.
    const QImage shown = form.Lb_Prim->viewport()->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
    top = form.Lb_Prim->indexAt(QPoint(4, 4)).data().toString();
    QTest::keyClick(form.Lb_Prim, Qt::Key_Escape);
  });
  Run(PrimeKind::Primes, "1", "9999999");
  EXPECT_EQ(ticks, 3);
  EXPECT_GT(rowsAtTick, 100);
  EXPECT_EQ(top.trimmed(), "2");
  EXPECT_GT(dark, 200);  // the digits of the first rows
  EXPECT_EQ(Form109->ResultLines().last(), "Calculation aborted");
}

TEST_F(PrimeWindowTest, ClosingDuringARunEndsTheRunFirst) {
  bool stillThere = false;
  SetPrimeRunTickHook([&](TForm109& form) {
    form.close();
    stillThere = Form109 && !form.isHidden();
  });
  Form109->show();
  Run(PrimeKind::Twins, "1", "9999999");
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(stillThere);
  EXPECT_FALSE(Form109 && Form109->isVisible());
}

TEST_F(PrimeWindowTest, CloseButtonDuringARunOnlyStopsIt) {
  SetPrimeRunTickHook([](TForm109& form) { form.Btn_Fertig->click(); });
  Run(PrimeKind::Sexy, "1", "9999999");
  ASSERT_TRUE(Form109);
  EXPECT_EQ(Form109->ResultLines().last(), "Calculation aborted");
}

TEST_F(PrimeWindowTest, RefusedBoundsAndRanges) {
  testing_support::MessageRecorder messages;
  struct Case {
    PrimeKind kind;
    const char* from;
    const char* to;
    int message;
  };
  const Case cases[] = {
      {PrimeKind::Primes, "", "400", 125},        {PrimeKind::Primes, "1 2", "400", 125},
      {PrimeKind::Euler, "0", "100", 125},        {PrimeKind::Primes, "5", "3", 126},
      {PrimeKind::Twins, "7", "7", 127},          {PrimeKind::Quadruplets, "10", "12", 127},
      {PrimeKind::FourNPlusOne, "9", "5", 126},
  };
  for (const Case& c : cases) {
    messages.Clear();
    Run(c.kind, c.from, c.to);
    EXPECT_EQ(messages.Indices(), QList<int>{c.message}) << c.from << "-" << c.to;
    EXPECT_TRUE(Form109->ResultLines().isEmpty());
    EXPECT_FALSE(Form109->Busy());
    if (c.kind == PrimeKind::Quadruplets) {
      EXPECT_TRUE(messages.Requests().value(0).text.contains("quadruplets"));
    }
  }
}

TEST_F(PrimeWindowTest, ReportColumnsFollowTheKind) {
  Run(PrimeKind::Factors, "0", "100");
  ReportDocument doc = Preview();
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Prime factors");
  EXPECT_EQ(PageTexts(doc, "QRLabel2").value(4), " 9");
  EXPECT_EQ(PageTexts(doc, "QRLabel4").value(4), " =  3*3");
  EXPECT_TRUE(PageTexts(doc, "QRLabel5").isEmpty());
  EXPECT_TRUE(PageTexts(doc, "QRLabel6").isEmpty());
  testing_support::DeletePendingWindows();

  Run(PrimeKind::Quadruplets, "0", "1000");
  doc = Preview();
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Quadruplets");
  EXPECT_EQ(doc.pages[0].Find("QRLabel33")->text, "Quantity: 5");
  EXPECT_EQ(PageTexts(doc, "QRLabel10"), QStringList({" 13", " 19", " 109", " 199", " 829"}));
  testing_support::DeletePendingWindows();

  Run(PrimeKind::Primes, "1", "30");
  doc = Preview();
  EXPECT_EQ(PageTexts(doc, "QRLabel2").size(), 10);
  EXPECT_TRUE(PageTexts(doc, "QRLabel4").isEmpty());
}

TEST_F(PrimeWindowTest, EulerPrintWritesPhiAsTheListShowsIt) {
  Form109->show();
  testing_support::ActivateWindow(Form109);
  testing_support::ClickOption(Form109->kindButtons_[std::size_t(PrimeKind::Euler)]);
  QCoreApplication::sendPostedEvents();  // the range row takes the letter phi: its fields move
  testing_support::TypeIntoField(Form109->Ed_Von, QStringLiteral("1"), Form109->Ed_Bis);
  testing_support::TypeIntoField(Form109->Ed_Bis, QStringLiteral("12"), Form109->Btn_Berechnen);
  ASSERT_EQ(Form109->ResultLines().size(), 12);
  const ReportDocument doc = Preview();
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Euler's function");
  EXPECT_EQ(doc.pages[0].Find("QRLabel31")->text, QStringLiteral("\u03C6 (m) between: 1 and 12"));
  const QStringList names = PageTexts(doc, "QRLabel2"), values = PageTexts(doc, "QRLabel4");
  ASSERT_EQ(names.size(), 12);
  EXPECT_EQ(names.value(0).trimmed(), QStringLiteral("\u03C6 (1)"));
  EXPECT_EQ(names.value(11).trimmed(), QStringLiteral("\u03C6 (12)"));
  EXPECT_EQ(values.value(11).trimmed(), "=  4");
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts) EXPECT_FALSE(t.text.trimmed().startsWith("f (")) << t.text.toStdString();
}

TEST_F(PrimeWindowTest, EveryExamplePrintsUnderTheTitleOfItsKind) {
  const struct {
    const char* example;
    const char* title;
  } cases[] = {{"BeispielEulerscheFunktion1", "Euler's function"},
               {"CousinPrimzahlen1", "Cousin - Prime numbers"},
               {"SexyPrimzahlen1", "Sexy - Prime numbers"},
               {"Beispiel4n1Primzahlen1", "4n+1 - Prime numbers"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    Form109->Item(QString::fromLatin1(c.example))->trigger();
    const ReportDocument doc = Preview();
    ASSERT_FALSE(doc.pages.empty());
    EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, c.title);
    testing_support::DeletePendingWindows();
  }
}

TEST_F(PrimeWindowTest, PreviewOfALongListShowsItsFirstPageAndHoldsOnlyAFewPages) {
  Run(PrimeKind::Primes, "1", "999999");
  const ReportDocument doc = Preview();
  testing_support::DeletePendingWindows();
  ASSERT_GT(doc.pages.size(), 1000u);
  const auto cells = [](const ReportPage& page) {
    QStringList out;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") out << t.text;
    return out;
  };
  EXPECT_EQ(cells(doc.pages.back()).last(), " 999983");
  bool shown = false;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      auto* preview = qobject_cast<ReportPreviewWindow*>(w);
      if (!preview || shown) return;
      shown = true;
      EXPECT_EQ(preview->PageCount(), int(doc.pages.size()));
      EXPECT_EQ(preview->findChild<QLabel*>("PageText")->text(), QString("Page 1 of %1").arg(doc.pages.size()));
      ASSERT_TRUE(preview->HeldPage(0));
      EXPECT_EQ(cells(*preview->HeldPage(0)), cells(doc.pages[0]));
      preview->ShowPage(preview->PageCount() - 1);
      ASSERT_TRUE(preview->HeldPage(preview->PageCount() - 1));
      EXPECT_EQ(cells(*preview->HeldPage(preview->PageCount() - 1)), cells(doc.pages.back()));
      EXPECT_LE(preview->HeldPageCount(), ReportPreviewWindow::kHeldPages);
      preview->reject();
    });
    Form109->Item(QStringLiteral("Ausdrucken1"))->trigger();
  }
  EXPECT_TRUE(shown);
}

TEST_F(PrimeWindowTest, EscapeWhileIdleClosesTheWindow) {
  Form109->show();
  QTest::keyClick(Form109->Lb_Prim, Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form109);
}

}  // namespace
}  // namespace kv
