// The details of straight lines near the edges of what the fields take, opened from the line windows as
// a user does: small angles keep four significant digits, trace points and the distance from the origin
// that cancel to 0 read 0. References: exact fractions, the angles and roots with mpmath.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/decimal_separator.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/line_details.h"
#include "space/line_details_view.h"
#include "space/line_point_direction_window.h"
#include "space/line_two_point_window.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::OpenExposed;
using testing_support::ScopedModalHook;

class LineDetailsDigitsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    delete Form180.data();
    delete Form44.data();
    delete Form46.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(LineDetailsDigitsTest, SmallAnglesFarTracesAndCancellingCoordinates) {
  struct Case {
    bool twoPoint;
    QStringList fields;
    QHash<QString, QString> shown;
  };
  const QString none = NoTracePoint();
  const Case cases[] = {
      // atan(0.001/99999.999) = 5.7295780E-7°; the angle with the y axis is 90 − 5.7295780E-7° = 89.99999942704°
      // (mpmath), which read 90.000 °.
      {false, {"0", "0", "0", "99999.999", "0.001", "0"},
       {{"Lbl_Alpha", "5.73E-7 °"}, {"Lbl_Beta", "89.999999 °"}, {"Lbl_Gamma", "90.000 °"}, {"Lbl_Ursprung", "d = 0.000"},
        {"LbL_Strecke", "99999.999"}, {"Lbl_SX", "(0.000/0.000/0.000)"}, {"Lbl_SY", "(0.000/0.000/0.000)"},
        {"Lbl_SZ", none}}},
      {true, {"1", "1", "1", "1.001", "1", "1"},
       {{"Lbl_X2", "0.001"}, {"Lbl_Y2", "0.000"}, {"LbL_Strecke", "0.001"}, {"Lbl_Alpha", "0.000 °"},
        {"Lbl_Beta", "90.000 °"}, {"Lbl_Ursprung", "d = 1.414"}, {"Lbl_SX", "(0.000/1.000/1.000)"}, {"Lbl_SY", none}}},
      // 180 − 5.7295780E-8° against the x axis, 90 − 5.7295780E-8° against the y axis; (−1; 0; 0) is at 180° exactly.
      {false, {"0", "0", "0", "-999999.999", "0.001", "0"},
       {{"Lbl_Alpha", "179.9999999 °"}, {"Lbl_Beta", "89.9999999 °"}, {"Lbl_Gamma", "90.000 °"}}},
      {false, {"0", "0", "0", "-1", "0", "0"}, {{"Lbl_Alpha", "180.000 °"}, {"Lbl_Beta", "90.000 °"}}},
      // Every trace is the origin, which 0.3 - 3 * 0.1 in binary misses by 5.6E-17.
      {false, {"0.3", "0.6", "0.9", "0.1", "0.2", "0.3"},
       {{"Lbl_SX", "(0.000/0.000/0.000)"}, {"Lbl_SY", "(0.000/0.000/0.000)"}, {"Lbl_SZ", "(0.000/0.000/0.000)"},
        {"Lbl_Ursprung", "d = 0.000"}, {"Lbl_Alpha", "74.499 °"}}},
      // Far out: 99998·sqrt(2/3) = 81648.025 from the origin.
      {false, {"99999", "99999", "1", "0.001", "0.001", "0.001"},
       {{"Lbl_SZ", "(99998.000/99998.000/0.000)"}, {"Lbl_SX", "(0.000/0.000/-99998.000)"},
        {"Lbl_SY", "(0.000/0.000/-99998.000)"}, {"Lbl_Ursprung", "d = 81648.025"}, {"Lbl_Alpha", "54.736 °"}}},
      // A trace 1E9 out keeps ten digits and no zeros in place of the rest: 1.234 - 1000·999999.999 =
      // -999999997.766 (was -999999997.800).
      {false, {"1", "1", "1.234", "0.001", "0.001", "999999.999"},
       {{"Lbl_SX", "(0.000/0.000/-999999997.8)"}, {"Lbl_SY", "(0.000/0.000/-999999997.8)"},
        {"Lbl_SZ", "(1.000/1.000/0.000)"}, {"Lbl_Gamma", "8.103E-8 °"}, {"LbL_Strecke", "999999.999"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.join(' ').toStdString());
    LineWindow* w = c.twoPoint ? static_cast<LineWindow*>(OpenExposed(Form46)) : OpenExposed(Form44);
    testing_support::TypeIntoFields(w->Fields(), c.fields);
    QHash<QString, QString> seen;
    ScopedModalHook hook([&](QWidget* form) {
      auto* details = qobject_cast<TForm180*>(form);
      if (!details) return;
      for (auto it = c.shown.cbegin(); it != c.shown.cend(); ++it)
        seen.insert(it.key(), details->ValueLabel(it.key())->text().trimmed());
      form->close();
    });
    ClickThroughWindow(w->Btn_Sonstiges);
    for (auto it = c.shown.cbegin(); it != c.shown.cend(); ++it)
      EXPECT_EQ(seen.value(it.key()), it.value()) << it.key().toStdString();
    delete w;
  }
}

}  // namespace
}  // namespace kv
