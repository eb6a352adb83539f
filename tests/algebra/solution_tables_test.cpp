#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/second_order_window.h"
#include "algebra/differential/solution_tables.h"
#include "algebra/equations/nonlinear_system_window.h"
#include "core/settings.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class SolutionTablesTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
  }
  void TearDown() override {
    for (QObject* w : std::initializer_list<QObject*>{Form116, Form132, Form133, Form233, Form21}) delete w;
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
  const ReportPage& Page() const { return listing_.pages.at(0); }
  const PlacedText* At(const char* item) const { return Page().Find(QString::fromLatin1(item)); }
  QString Text(const char* item) const {
    const PlacedText* t = At(item);
    return t ? t->text : QStringLiteral("<off>");
  }
  // An item's place in the band: its page position less that of QRLabel6, whose band place is (8, top6).
  QPoint Place(const char* item, int top6) const {
    const PlacedText* six = At("QRLabel6");
    const PlacedText* t = At(item);
    if (!six || !t) return {-1, -1};
    return t->rect.topLeft() - six->rect.topLeft() + QPoint(8, top6);
  }
  QStringList Column(const char* item) const {
    QStringList texts;
    for (const ReportPage& page : listing_.pages)
      for (const PlacedText& t : page.texts)
        if (t.itemName == QLatin1String(item)) texts << t.text;
    return texts;
  }
  static void Rows(QListWidget* box, const QStringList& rows) {
    box->clear();
    box->addItems(rows);
  }
};

TEST_F(SolutionTablesTest, FirstOrderPrintsTheEquationAndTwoColumns) {
  auto* w = qobject_cast<TForm116*>(Open(QStringLiteral("TForm116")));
  w->Ed_Formel->setText(QStringLiteral(" X*Y "));
  testing_support::TypeIntoField(w->Ed_Von_Anz, QStringLiteral("1"), w->Ed_Start);
  testing_support::TypeIntoField(w->Ed_Start, QStringLiteral("2"), w->Ed_Von_Anz);
  Rows(w->Lb_Ausgabe, {" 1.00000\t2.00000", " 2.00000\t infinitely +", "Calculation aborted"});
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel1"), QStringLiteral("Differential equation 1. order"));
  EXPECT_EQ(Text("QRLabel157"), QStringLiteral("dy = X*Y"));
  EXPECT_TRUE(Text("QRLabel31").startsWith(QStringLiteral("Initial value: y(1"))) << Text("QRLabel31").toStdString();
  EXPECT_EQ(Text("QRLabel6"), QStringLiteral("Pos. X"));
  EXPECT_EQ(Text("QRLabel7"), QStringLiteral("Y-Value"));
  EXPECT_EQ(Text("QRLabel8"), QStringLiteral("<off>"));
  EXPECT_EQ(Place("QRLabel157", 132), QPoint(8, 60));
  EXPECT_EQ(Place("QRLabel31", 132).y(), 95);
  EXPECT_EQ(Column("QRLabel2"), QStringList({"  1.00000", "  2.00000", " "}));
  // A line without a tab prints whole in the last column.
  EXPECT_EQ(Column("QRLabel4"), QStringList({" 2.00000", "  infinitely +", " Calculation aborted"}));
  EXPECT_TRUE(Column("QRLabel5").isEmpty());
}

TEST_F(SolutionTablesTest, SecondOrderPrintsThreeColumns) {
  auto* w = qobject_cast<TForm132*>(Open(QStringLiteral("TForm132")));
  w->Ed_Formel1->setText(QStringLiteral("-Y"));
  Rows(w->Lb_Ausgabe, {"0\t1\t2"});
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel1"), QStringLiteral("Differential equation 2. order"));
  EXPECT_EQ(Text("QRLabel157"), QString::fromUtf8("y´´ = -Y"));
  EXPECT_TRUE(Text("QRLabel31").contains(QStringLiteral("     Initial value: y1(")));
  EXPECT_EQ(Text("QRLabel8"), QStringLiteral("Y1"));
  EXPECT_EQ(Place("QRLabel7", 132), QPoint(215, 132));
  EXPECT_EQ(Place("QRLabel8", 132), QPoint(395, 132));
  EXPECT_EQ(Column("QRLabel2"), QStringList{" 0"});
  EXPECT_EQ(Column("QRLabel4"), QStringList{" 1"});
  EXPECT_EQ(Column("QRLabel5"), QStringList{" 2"});
}

TEST_F(SolutionTablesTest, SetOfEquationsPrintsFourColumns) {
  auto* w = qobject_cast<TForm133*>(Open(QStringLiteral("TForm133")));
  w->Ed_Formel[0]->setText(QStringLiteral("-2*Y1"));
  w->Ed_Formel[1]->setText(QStringLiteral("Y2"));
  w->Ed_Formel[2]->setText(QStringLiteral("-Y3"));
  Rows(w->Lb_Ausgabe, {"1\t2\t3\t4", "Calculation aborted"});
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel1"), QStringLiteral("Set of differential equations "));
  EXPECT_EQ(Text("QRLabel33"), QStringLiteral("dy = -Y3"));
  EXPECT_TRUE(Text("QRLabel35").startsWith(QStringLiteral("Initial value: y3(")));
  EXPECT_EQ(Text("QRLabel9"), QStringLiteral("Y3"));
  EXPECT_EQ(Place("QRLabel157", 162), QPoint(8, 60));
  EXPECT_EQ(Place("QRLabel31", 162), QPoint(8, 95));
  EXPECT_EQ(Place("QRLabel33", 162), QPoint(8, 125));
  EXPECT_EQ(Place("QRLabel34", 162), QPoint(440, 95));
  EXPECT_EQ(Place("QRLabel9", 162), QPoint(585, 162));
  EXPECT_EQ(Column("QRLabel10"), QStringList({" 4", " Calculation aborted"}));
  EXPECT_EQ(Column("QRLabel2"), QStringList({" 1", " "}));
  // Column 4 sits at 560 under its heading at 585.
  const PlacedText* cell = At("QRLabel10");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->rect.left() - At("QRLabel6")->rect.left() + 8, 560);
}

TEST_F(SolutionTablesTest, EquationSystemPrintsItsEquationsAndSolutions) {
  auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel1"), QStringLiteral("Non-linear set of equations "));
  EXPECT_EQ(Text("QRLabel157"), QStringLiteral("U^2+2*U*V-W = 0"));
  EXPECT_EQ(Text("QRLabel31"), QStringLiteral("W^2-2*U = 0"));
  EXPECT_EQ(Text("QRLabel33"), QStringLiteral("U+V = 0"));
  EXPECT_EQ(Text("QRLabel8"), QStringLiteral("w"));
  EXPECT_EQ(Text("QRLabel9"), QStringLiteral("<off>"));
  EXPECT_EQ(Place("QRLabel33", 162), QPoint(8, 125));
  EXPECT_EQ(Column("QRLabel2"), QStringList({" 0.0000", " 1.2599"}));
  EXPECT_EQ(Column("QRLabel5"), QStringList({" 0.0000", " -1.5874"}));
  EXPECT_TRUE(Column("QRLabel10").isEmpty());
}

TEST_F(SolutionTablesTest, TwoEquationsPrintTwoLinesAndTwoColumns) {
  auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
  w->Ed_Formel[0]->setText(QStringLiteral("U^2+V^2-25"));
  w->Ed_Formel[1]->setText(QStringLiteral("U*V-12"));
  w->Btn_BerechnenClick();
  ASSERT_EQ(w->Lb_Ausgabe->count(), 4);
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel33"), QStringLiteral("<off>"));
  EXPECT_EQ(Text("QRLabel8"), QStringLiteral("<off>"));
  EXPECT_EQ(Column("QRLabel2").size(), 4);
  EXPECT_EQ(Column("QRLabel2")[0], QStringLiteral(" -3.0000"));
  EXPECT_EQ(Column("QRLabel4")[0], QStringLiteral(" -4.0000"));
  EXPECT_TRUE(Column("QRLabel5").isEmpty());
}

TEST_F(SolutionTablesTest, OneEquationPrintsOneLineAndOneColumn) {
  auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
  w->Ed_Formel[0]->setText(QStringLiteral("U^2-2"));
  w->Btn_BerechnenClick();
  ASSERT_EQ(w->Lb_Ausgabe->count(), 2);
  w->Item(QStringLiteral("Drucken1"))->trigger();
  ASSERT_FALSE(listing_.pages.empty());
  EXPECT_EQ(Text("QRLabel157"), QStringLiteral("U^2-2 = 0"));
  EXPECT_EQ(Text("QRLabel31"), QStringLiteral("<off>"));
  EXPECT_EQ(Text("QRLabel6"), QStringLiteral("u"));
  EXPECT_EQ(Text("QRLabel7"), QStringLiteral("<off>"));
  EXPECT_EQ(Column("QRLabel2"), QStringList({" -1.4142", " 1.4142"}));
  EXPECT_TRUE(Column("QRLabel4").isEmpty());
}

}  // namespace
}  // namespace kv
