#include "reports/point_table_report.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>
#include <memory>

#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "reports/table_reports.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

constexpr int kPointTableTestMode = 232;

QStringList PointTableTexts(const ReportDocument& doc, const QString& item) {
  QStringList out;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == item) out << t.text;
  return out;
}

class PointTableReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override {
    for (const char* w : {"TForm314", "TForm315", "TForm318"}) RegisterGraphTopicForm(QString::fromLatin1(w), FormLookup());
    delete Form21.data();
    testing_support::DeletePendingWindows();
    ResetSharedState();
  }
  static ReportDocument Run(int mode) {
    ReportDocument doc;
    testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
    PreviewPrintMode(mode);
    return doc;
  }
  static ReportDocument Preview(const QStringList& lines) {
    ScopedPrintMode mode(PointTableMode(
        kPointTableTestMode, [lines] { return lines; }, [] { return QStringLiteral("Cube"); }));
    return Run(kPointTableTestMode);
  }
  // A stand-in for a calling window with its lists and series buttons.
  QWidget* Window(const QString& windowClass) {
    auto* w = new QWidget;
    windows_.emplace_back(w);
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3"}) {
      auto* list = new QListWidget(w);
      list->setObjectName(QString::fromLatin1(name));
    }
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
      auto* r = new QRadioButton(w);
      r->setObjectName(QString::fromLatin1(name));
    }
    RegisterGraphTopicForm(windowClass, [w] { return w; });
    return w;
  }
  static QListWidget* List(QWidget* w, const char* name) { return w->findChild<QListWidget*>(QString::fromLatin1(name)); }

  std::vector<std::unique_ptr<QWidget>> windows_;
};

TEST_F(PointTableReportTest, OneRowPerLineOfThePointList) {
  QStringList lines{"Points\tX\tY\tZ", ""};
  for (int k = 0; k < 24; ++k) lines << QStringLiteral("Point %1:\t0.500\t-0.250\t%2.000").arg(k).arg(k);
  const ReportDocument doc = Preview(lines);
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Cube");
  const QStringList names = PointTableTexts(doc, "QRLabel2");
  ASSERT_EQ(names.size(), 26);
  EXPECT_EQ(names[0], " Points");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel4")[0], " X");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel5")[0], " Y");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel10")[0], " Z");
  EXPECT_EQ(names[1], " ");
  EXPECT_EQ(names[25], " Point 23:");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel10")[25], " 23.000");
  EXPECT_EQ(doc.pages[0].Find("QRLabel6"), nullptr);
  EXPECT_EQ(doc.pages[0].Find("QRLabel31"), nullptr);
}

TEST_F(PointTableReportTest, ALineWithoutTabPrintsInTheLastColumn) {
  const ReportDocument doc = Preview({"Apex"});
  EXPECT_EQ(PointTableTexts(doc, "QRLabel2"), QStringList{" "});
  EXPECT_EQ(PointTableTexts(doc, "QRLabel5"), QStringList{" "});
  EXPECT_EQ(PointTableTexts(doc, "QRLabel10"), QStringList{" Apex"});
}

TEST_F(PointTableReportTest, AnEmptyListPrintsTheTitleAlone) {
  const ReportDocument doc = Preview({});
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Cube");
  EXPECT_TRUE(PointTableTexts(doc, "QRLabel2").isEmpty());
}

TEST_F(PointTableReportTest, TitlesOfTheThreeWindows) {
  RegisterPointTableReports();
  QWidget* special = Window(QStringLiteral("TForm315"));
  List(special, "ListBox1")->addItems({"Johnson polyhedron No. 1", "Johnson polyhedron No. 2"});
  List(special, "ListBox2")->addItems({"Deltoid 24 surfaces", "Rhombic dodecahedron"});
  List(special, "ListBox3")->addItems({"Points\tX\tY\tZ", "", "Point 0:\t1\t2\t3"});
  List(special, "ListBox1")->setCurrentRow(-1);
  List(special, "ListBox2")->setCurrentRow(1);
  special->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
  ReportDocument doc = Run(kSpecialPolyhedronPointsPrintMode);
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Rhombic dodecahedron");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel2").size(), 3);
  List(special, "ListBox2")->setCurrentRow(-1);
  List(special, "ListBox1")->setCurrentRow(1);
  special->findChild<QRadioButton*>("RadioButton1")->setChecked(true);
  doc = Run(kSpecialPolyhedronPointsPrintMode);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Johnson polyhedron No. 2");

  QWidget* grid = Window(QStringLiteral("TForm318"));
  List(grid, "ListBox1")->addItems({"Cube lattice"});
  List(grid, "ListBox1")->setCurrentRow(0);
  List(grid, "ListBox2")->addItems({"Points\tX\tY\tZ"});
  doc = Run(kSpaceGridPointsPrintMode);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Space grid structures - Cube lattice");
  EXPECT_EQ(PointTableTexts(doc, "QRLabel4"), QStringList{" X"});
}

}  // namespace
}  // namespace kv
