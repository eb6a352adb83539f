// The plane details of planes whose coefficients are small or whose points lie far out, typed into the
// three-point window as a user does: every coefficient that is not 0 reads it to four digits, and the
// equation shown holds at the typed points. References from exact rational arithmetic.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "space/details/plane_details_window.h"
#include "space/fixture_window.h"
#include "space/plane_three_point_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;

struct ShownEquation {
  long double a = 0, b = 0, c = 0, d = 0;
  QString text;
};

// "2.000 * X -1.000 * Y + 12.000 * Z = 73.000" and "6E-006" parts read back as numbers.
std::optional<ShownEquation> ReadEquation(const QString& text) {
  static const QRegularExpression form(QStringLiteral(
      "^(\\S+) \\* X ([-+] ?)(\\S+) \\* Y ([-+] ?)(\\S+) \\* Z = (\\S+)$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const auto number = [&](int sign, int i) {
    const std::optional<Extended> v = ExtendedFromText(m.captured(i));
    const bool minus = sign > 0 && m.captured(sign).startsWith(u'-');
    return v ? (minus ? -*v : *v) : Extended(NAN);
  };
  // A negative coefficient stands with its sign glued on: " -1.000 * Y" reads as "-" and "1.000".
  const auto coefficient = [&](int sign, int i) {
    const QString t = m.captured(i);
    const std::optional<Extended> v = ExtendedFromText(t);
    if (!v) return Extended(NAN);
    return m.captured(sign).trimmed() == "-" && !t.startsWith(u'-') ? -*v : *v;
  };
  ShownEquation e;
  e.a = number(0, 1), e.b = coefficient(2, 3), e.c = coefficient(4, 5), e.d = number(0, 6);
  e.text = text;
  return e;
}

class PlaneEquationDigitsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form65.data();
    delete Form48.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
};

// Reads x to four significant digits (0 only for 0).
void ExpectFourDigits(long double shown, long double reference, const std::string& what) {
  if (reference == 0) {
    EXPECT_EQ(shown, 0) << what;
    return;
  }
  const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(reference))) - 3);
  EXPECT_LE(std::fabs(shown - reference), 0.5L * unit * (1 + 1e-9L)) << what;
}

TEST_F(PlaneEquationDigitsTest, ThreePointPlanesWithSmallCoefficients) {
  struct Case {
    QStringList points;
    long double n[3], d;  // exact: u × w of the differences, d = n · P1
  } cases[] = {
      {{"0", "99999.001", "99999.002", "0.001", "99999.002", "99999.004", "0", "99999.004", "99999.008"},
       {0, -6e-6L, 3e-6L}, -0.299997L},
      {{"0", "99999.001", "99999.002", "0.001", "99999.002", "99999.004", "0", "99999.004", "99999.009"},
       {1e-6L, -7e-6L, 3e-6L}, -0.399996001L},
      {{"0", "0", "0", "0.001", "0", "0", "0", "0.001", "0.001"}, {0, -1e-6L, 1e-6L}, 0},
      {{"1", "1", "1", "1.001", "1", "1", "1", "1.001", "1.002"}, {0, -2e-6L, 1e-6L}, -1e-6L},
      {{"0", "0", "0", "0.002", "0.001", "0", "0.001", "0.003", "0.001"}, {1e-6L, -2e-6L, 5e-6L}, 0},
      {{"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"}, {10, 18, 39}, -32},
  };
  TForm48* w = OpenExposed(Form48);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points.join(' ').toStdString());
    QList<MaskEdit*> fields;
    for (int i = 1; i <= 9; ++i) fields << w->Field(QStringLiteral("Ed_%1").arg(i));
    testing_support::TypeIntoFields(fields, c.points);
    QString equation, normal[3];
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form65.data()) return;
      equation = Form65->ValueLabel("Lbl_Formel")->text();
      normal[0] = Form65->ValueLabel("Lbl_NormX")->text();
      normal[1] = Form65->ValueLabel("Lbl_NormY")->text();
      normal[2] = Form65->ValueLabel("Lbl_NormZ")->text();
      form->close();
    });
    ClickThroughWindow(w->Btn_Sonstiges);
    const std::optional<ShownEquation> e = ReadEquation(equation);
    ASSERT_TRUE(e) << equation.toStdString();
    const std::string at = equation.toStdString();
    ExpectFourDigits(e->a, c.n[0], at);
    ExpectFourDigits(e->b, c.n[1], at);
    ExpectFourDigits(e->c, c.n[2], at);
    for (int i = 0; i < 3; ++i) ExpectFourDigits(*ExtendedFromText(normal[i]), c.n[i], normal[i].toStdString());
    // The typed points lie on the shown plane: within 0.0005 of it.
    const long double length = std::sqrt(e->a * e->a + e->b * e->b + e->c * e->c);
    for (int p = 0; p < 3; ++p) {
      const long double x = *ExtendedFromText(c.points[3 * p]), y = *ExtendedFromText(c.points[3 * p + 1]),
                        z = *ExtendedFromText(c.points[3 * p + 2]);
      EXPECT_LE(std::fabs(e->a * x + e->b * y + e->c * z - e->d) / length, 0.0005L) << at << " P" << p + 1;
    }
  }
}

}  // namespace
}  // namespace kv
