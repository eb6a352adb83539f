#include <QAction>
#include <QListWidget>
#include <QRegularExpression>

#include "core/decimal_separator.h"
#include "objects3d/dialogs/numerical_analysis_view.h"
#include "objects3d/dialogs/object_analysis3d.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/object_editor_fixture.h"
#include "objects3d/objects3d_fixture.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

struct FieldValue {
  const char* field;
  double value;
};

// The lines of a new object of the kind with these fields.
QStringList LinesOf(Kind3D kind, std::initializer_list<FieldValue> values, qint32* index = nullptr) {
  const qint32 i = CreateObject3D(kind);
  quint8* r = StoreOf(kind).At(i);
  for (const FieldValue& v : values) WriteField(r, Field<double>{FieldOffset3D(StoreOf(kind).type, v.field)}, v.value);
  if (index) *index = i;
  return AnalysisLines(kind, i, r);
}

bool Has(const QStringList& lines, const QString& line) { return lines.contains(line); }

class ObjectAnalysis3DTest : public testing_support::Objects3dTest {
 protected:
  void TearDown() override {
    DecimalComma = oldComma_;
    Objects3dTest::TearDown();
  }
  bool oldComma_ = DecimalComma;
};

TEST_F(ObjectAnalysis3DTest, MeasuresOfEachKindInBothDecimalSeparators) {
  struct Case {
    const char* name;
    Kind3D kind;
    std::initializer_list<FieldValue> values;
    std::vector<const char*> lines;  // with "." as the separator
  };
  const Case cases[] = {
      {"circle r 3", Kind3D::KRE, {{"Radius", 3}}, {" Perimeter p = 18.850", " Area A = 28.274", " alpha (X-Axis) = 0.000°"}},
      {"ellipse 5, 3", Kind3D::ELL, {{"A", 5}, {"B", 3}},
       {" Lin. eccentricity e = 4.000", " Num. eccentricity eta = 0.800", " Parameter p = 1.800", " Perimeter p = 25.527",
        " Area A = 47.124"}},
      {"ellipse 3, 5", Kind3D::ELL, {{"A", 3}, {"B", 5}},
       {" Lin. eccentricity e = 4.000", " Num. eccentricity eta = 0.800", " Parameter p = 1.800", " Perimeter p = 25.527",
        " Area A = 47.124"}},
      {"ellipse with a negative axis", Kind3D::ELL, {{"A", -5}, {"B", 3}}, {" Axis a = -5.000", " Lin. eccentricity e = 4.000"}},
      {"line (0,0,0)-(3,4,0)", Kind3D::STR, {{"X2", 3}, {"Y2", 4}},
       {" Straight line through points A(0.000/0.000/0.000)  and B(3.000/4.000/0.000)", " Abs. length AB: 5.0000 LU",
        " Angle of inclination alpha: -36.8699 °", " Angle of inclination beta: -53.1301 °",
        " Angle of inclination gamma: 0.0000 °", " Centre point of line CM(1.500/2.000/0.000)"}},
      {"cylinder 1, 2", Kind3D::ZYL, {{"Radius", 1}, {"Height", 2}},
       {" Base area Ag = 3.1416", " Surface area A = 18.8496", " Lateral surface M = 12.5664", " Volume V = 6.2832",
        " Perimeter p = 6.2832", " gamma (Z-Axes) = 0.000°"}},
      {"hollow cylinder 1, 2", Kind3D::HOH, {{"Radius", 1}, {"Height", 2}},
       {" Base circle area Ag = 3.1416", " Lateral surface M = 12.5664"}},
      {"cone 3, 4", Kind3D::KEG, {{"Radius", 3}, {"Height", 4}},
       {" Slant height s = 5.0000", " Cone angle phi = 36.8699", " Volume V = 37.6991", " Lateral surface M = 47.1239"}},
      {"sphere 2", Kind3D::KUG, {{"Radius", 2}}, {" Radius r = 2.0000", " Area A = 50.2655", " Volume V = 33.5103"}},
      {"rectangle 3, 4", Kind3D::VIE, {{"A", 3}, {"B", 4}},
       {" Area A = 12.000", " Perimeter p = 14.000", " Length of diagonals d = 5.0000", " P1 (0.000/0.000/0.000)"}},
      {"right triangle", Kind3D::DRE, {{"X2", 4}, {"Y3", 3}},
       {" Perimeter p = 12.0000", " Inradius r = 1.0000", " Circumradius R = 2.5000", " Angle alpha: 90.0000 °",
        " Angle beta: 36.8699 °", " Angle gamma: 53.1301 °", " C (0.000/3.000/0.000)"}},
      {"parallelepiped 1, 2, 3", Kind3D::QUA, {{"DX", 1}, {"DY", 2}, {"DZ", 3}},
       {" Volume V = 6.0000", " Area A = 22.0000", " Length of diagonal d = 3.7417", " P8 (0.000/0.000/0.000)"}},
      {"pyramid 3, 4, 5", Kind3D::PYR, {{"A", 3}, {"B", 4}, {"Height", 5}}, {" Volume V = 20.000", " Height h = 5.000"}},
      {"point", Kind3D::PKT, {{"X", 1}, {"Y", -2}}, {" M(1.000/-2.000/0.000)"}},
      // Thin and steep figures (references from mpmath): the angles by atan2, the area from the cross product.
      {"line (0,0,0)-(1000,0.04,0)", Kind3D::STR, {{"X2", 1000}, {"Y2", 0.04}},
       {" Angle of inclination alpha: -89.9977 °", " Angle of inclination beta: -0.00229183 °",
        " Angle of inclination gamma: 0.0000 °"}},
      {"cone 0.1, 1000", Kind3D::KEG, {{"Radius", 0.1}, {"Height", 1000}}, {" Cone angle phi = 0.00572958"}},
      {"thin triangle (0,0,0), (100,0,0), (40,0.003,0)", Kind3D::DRE, {{"X2", 100}, {"X3", 40}, {"Y3", 0.003}},
       {" Circumradius R = 400000.0016", " Inradius r = 0.0015", " Angle alpha: 0.00429718 °", " Angle beta: 0.00286479 °",
        " Angle gamma: 179.9928 °"}},
      // Small measures that are not 0 keep their significant digits (mpmath): 4π·0.001², 4π/3·0.001³,
      // 2π·0.001; √(1 − 0.999999²); the midpoint of (0/0/0) and (0.001/0/0).
      {"sphere 0.001", Kind3D::KUG, {{"Radius", 0.001}},
       {" Area A = 0.0000125664", " Volume V = 4.18879E-9", " Perimeter p = 0.00628319"}},
      {"ellipse 1, 0.999999", Kind3D::ELL, {{"A", 1}, {"B", 0.999999}},
       {" Lin. eccentricity e = 0.00141421", " Num. eccentricity eta = 0.00141421", " Parameter p = 0.999998"}},
      {"line (0,0,0)-(0.001,0,0)", Kind3D::STR, {{"X2", 0.001}},
       {" Abs. length AB: 0.0010 LU", " Centre point of line CM(0.0005/0.000/0.000)"}},
      // A line shrunk by a stretching keeps the digits of its end points (A at 0.00005, not 0.000).
      {"line (0.00005,0,0)-(0.0002,0,0)", Kind3D::STR, {{"X1", 0.00005}, {"X2", 0.0002}},
       {" Straight line through points A(0.00005/0.000/0.000)  and B(0.0002/0.000/0.000)",
        " Abs. length AB: 0.00015 LU"}},
  };
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (comma ? " with a comma" : ""));
      ResetObjectEditor();
      const QStringList lines = LinesOf(c.kind, c.values);
      for (const char* expected : c.lines) {
        QString line = QString::fromUtf8(expected);
        if (comma) line.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"));
        EXPECT_TRUE(Has(lines, line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
      }
    }
  }
}

TEST_F(ObjectAnalysis3DTest, TitleLayoutAndUndefinedMeasures) {
  for (int i = 0; i < 4; ++i) CreateObject3D(Kind3D::KEG);
  WriteField(ConeObjects().At(3), TCone3D::Radius, 3.0);
  WriteField(ConeObjects().At(3), TCone3D::Height, 4.0);
  const QStringList cone = AnalysisLines(Kind3D::KEG, 3, ConeObjects().At(3));
  EXPECT_EQ(cone.value(0), "Object: Cone No. 3   (CON-3)");
  EXPECT_EQ(cone.mid(1, 6), (QStringList{"", " Centre:", " M (0.000/0.000/0.000)", " ", " Angle of inclination: ",
                                          " alpha (X-Axes) = 0.000°"}));
  EXPECT_EQ(cone.size(), 19);
  // Corners on one line: everything but the circumradius.
  const QStringList flat = LinesOf(Kind3D::DRE, {{"X2", 1}, {"X3", 2}});
  EXPECT_EQ(flat.filter("Circumradius").size(), 0);
  EXPECT_TRUE(Has(flat, " Inradius r = 0.0000"));
  EXPECT_TRUE(Has(flat, " Angle alpha: 0.0000 °"));
  EXPECT_TRUE(Has(flat, " Angle beta: 180.0000 °"));
  // A line of length 0 keeps its points and its centre.
  const QStringList point = LinesOf(Kind3D::STR, {{"X1", 1}, {"X2", 1}});
  EXPECT_EQ(point.filter("Angle of inclination").size(), 0);
  EXPECT_TRUE(Has(point, " Abs. length AB: 0.0000 LU"));
  EXPECT_TRUE(Has(point, " Centre point of line CM(1.000/0.000/0.000)"));
  EXPECT_TRUE(AnalysisLines(Kind3D::TXT, 0, TextPointObjects().At(0)).isEmpty());
  // The hollow cylinder has no surface area line.
  EXPECT_EQ(LinesOf(Kind3D::HOH, {{"Radius", 1}, {"Height", 1}}).filter("Surface").size(), 0);
}

class ObjectAnalysisWindow3DTest : public testing_support::ObjectEditorTest {};

TEST_F(ObjectAnalysisWindow3DTest, ThePrintPreviewHasOneRowPerLine) {
  Run([&](TForm186& p) {
    const qint32 i = CreateObject3D(Kind3D::KRE);
    WriteField(CircleObjects().At(i), TCircle3D::Radius, 3.0);
    p.Aktivieren();
    modal = [&](QWidget* w) {
      auto* list = qobject_cast<TForm191*>(w);
      ASSERT_TRUE(list);
      ClickThroughWindow(list->Btn_Eigenschaft);
      ASSERT_TRUE(Form188);
      const QStringList lines = Form188->Lines();
      EXPECT_EQ(lines.value(0), "Object: Circle No. 0   (CIR-0)");
      const std::vector<QString> sheet =
          testing_support::SheetListing(Form188->findChild<QAction*>(QStringLiteral("Ausdrucken1")));
      ASSERT_EQ(sheet.size(), size_t(lines.size()) + 1);
      EXPECT_EQ(sheet[0], "Object properties 3D-Object");
      for (qsizetype k = 0; k < lines.size(); ++k) EXPECT_EQ(sheet[size_t(k) + 1], " " + lines[k]);
      ClickThroughWindow(list->Btn_Loeschen);
    };
    ClickThroughWindow(p.Btn_Analyse);
    EXPECT_FALSE(Form191);
    // "&OK" of the analysis role gives back the list commands.
    EXPECT_TRUE(p.Btn_Aendern->isEnabled());
    ASSERT_TRUE(Form188);
    Form188->close();
    Settle();
  });
}

// Measures of eight and ten whole digits show the decimals their ten digits reach, no zeros after them
// (mpmath, r = 1234.5678: A = 4·pi·r^2 = 19153129.9398, V = 7881945830.95, p = 7757.01826).
TEST_F(ObjectAnalysisWindow3DTest, LargeMeasuresShowNoZerosPastTheirDigits) {
  Run([&](TForm186& p) {
    const qint32 i = CreateObject3D(Kind3D::KUG);
    WriteField(SphereObjects().At(i), Field<double>{FieldOffset3D(SphereObjects().type, "Radius")}, 1234.5678);
    p.Aktivieren();
    QStringList lines;
    modal = [&](QWidget* w) {
      auto* list = qobject_cast<TForm191*>(w);
      ASSERT_TRUE(list);
      ClickThroughWindow(list->Btn_Eigenschaft);
      ASSERT_TRUE(Form188);
      lines = Form188->Lines();
      ClickThroughWindow(list->Btn_Loeschen);
    };
    ClickThroughWindow(p.Btn_Analyse);
    for (const char* line : {" Radius r = 1234,5678", " Area A = 19153129,94", " Volume V = 7881945831",
                             " Perimeter p = 7757,0183"})
      EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << lines.join(u'\n').toStdString();
    ASSERT_TRUE(Form188);
    Form188->close();
    Settle();
  });
}

}  // namespace
}  // namespace kv
