// The drill windows show what they write whole: the division's heading, the power in its answer box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <optional>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "support/program_folder.h"
#include "tools/school/written_division_window.h"
#include "tools/school/written_exponentiation_window.h"

namespace kv {
namespace {

class SchoolLayoutTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    SetDrillRandomSeed(5);
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form355, Form357}) delete w;
    ProgramFolderTest::TearDown();
  }
  template <class T>
  static T* Open(QPointer<T>& variable) {
    CreateFormOnce(variable);
    variable->show();
    QCoreApplication::processEvents();
    return variable.data();
  }
  static void Click(QWidget* w, std::optional<QPoint> at = {}) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at.value_or(w->rect().center())));
  }
  // A radio button takes clicks on its circle and caption only.
  static void Choose(QWidget* radio) { Click(radio, QPoint(8, radio->height() / 2)); }
  // Clicks into the field, types over its text and leaves it, as the user does.
  static void Type(MaskEdit* edit, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &in);
    Click(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  // The columns from the leftmost to the rightmost dark pixel of the rows [top, bottom), or {-1, -1}.
  static std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        if (qGray(image.pixel(x, y)) < 100) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return {left, right};
  }
};

TEST_F(SchoolLayoutTest, TheCompleteDivisionHeadingStaysInsideThePicture) {
  TForm355* w = Open(Form355);
  Choose(w->SelfDefinedButton);
  ASSERT_TRUE(w->SelfDefined());
  const struct {
    const char* dividend;
    const char* divisor;
    const char* heading;
  } cases[] = {
      {"957349", "12", "957349 : 12 = 79779   Remainder: 1"},
      {"999998", "97", "999998 : 97 = 10309   Remainder: 25"},
      {"573491", "123", "573491 : 123 = 4662   Remainder: 65"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Type(w->Ed_Wert1, QString::fromLatin1(c.dividend));
    Type(w->Ed_Wert2, QString::fromLatin1(c.divisor));
    Click(w->BitBtn1);
    Click(w->bsSkinButton1);
    ASSERT_EQ(w->DrawnHeading(), c.heading);
    const QImage& picture = w->PaintBox1->image;
    const auto [left, right] = InkColumns(picture, 0, 18);
    EXPECT_GE(left, 4);
    EXPECT_LE(right, picture.width() - 3);
    EXPECT_GT(right - left, picture.width() / 2);
  }
}

TEST_F(SchoolLayoutTest, TheAnswerBoxHoldsTheLongestPower) {
  TForm357* w = Open(Form357);
  Choose(w->SelfDefinedButton);
  ASSERT_TRUE(w->SelfDefined());
  Type(w->Ed_Wert1, QStringLiteral("13"));
  Type(w->Ed_Wert2, QStringLiteral("13"));
  Click(w->BitBtn1);
  const QString power = QStringLiteral("302875106592253");
  for (const QChar digit : power) Click(w->DigitButton(digit.digitValue()));
  ASSERT_EQ(w->Edit1->text(), power);
  EXPECT_EQ(w->Label21->text(), "Successfully solved !");
  // The digits fit inside the box, and the box inside its group.
  EXPECT_LE(QFontMetrics(w->Edit1->font()).horizontalAdvance(power) + 4, w->Edit1->contentsRect().width());
  EXPECT_LE(w->Edit1->geometry().right(), w->Edit1->parentWidget()->width() - 4);
  const QImage box = w->Edit1->grab().toImage();
  const auto [left, right] = InkColumns(box, 0, box.height());
  EXPECT_LE(left, 6);
  EXPECT_LE(right, box.width() - 3);
  // The repeated product of thirteen 13s is not cut either.
  EXPECT_EQ(w->Label7->text().count(u'*'), 12);
  EXPECT_LE(QFontMetrics(w->Label7->font()).horizontalAdvance(w->Label7->text()), w->Label7->width());
}

}  // namespace
}  // namespace kv
