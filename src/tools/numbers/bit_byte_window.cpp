// The window "Bit - Byte - Integer": a 16-bit whole number built from two bytes set by clicking bits.
#include "tools/numbers/bit_byte_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/numbers/bit_rows.h"

namespace kv {

QPointer<TForm333> Form333;

namespace {

// The help item opens the page on bits and bytes.
constexpr int kBitsHelpContext = 26610;

// Draws the line above the total and nothing else. It is created before the cells and labels, so
// these siblings lie above it and the cells still receive the clicks.
class SumBarPicture : public QWidget {
 public:
  explicit SumBarPicture(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    // Lies between the lower sum label, which ends at y = 177, and the total, which starts at y =
    // 200.
    painter.drawLine(512, 190, 592, 190);
  }
};

// The parent owns the label. The font size is in pixels to suit the fixed pixel positions of the
// group.
QLabel* SumLabel(QWidget* parent, const char* name, int x, int y) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPixelSize(19);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
  label->setGeometry(x, y, 120, 33);
  return label;
}

}  // namespace

// Places the cells and labels at fixed coordinates in the group. The sum labels stay empty until
// FormCreate calls Recompute.
TForm333::TForm333(QWidget* parent)
    : NumberWindowFrame(kBitByteWindow.ObjectName(), QStringLiteral("Bit - Byte - Integer"), QString(),
                        kBitsHelpContext, parent) {
  AddPrintMenu({});
  AddHelpAndClose();

  auto* group = new QGroupBox(QStringLiteral("Bit - Byte - Integer"), this);
  group->setObjectName(QStringLiteral("Groupbox3"));
  group->setFixedSize(640, 260);
  auto* picture = new SumBarPicture(group);
  picture->setGeometry(0, 0, 640, 260);
  for (int r = 0; r < 2; ++r) {
    const int y = r == 0 ? 56 : 144;
    std::array<BitCell*, 8>& row = r == 0 ? high_ : low_;
    for (int k = 0; k < 8; ++k) {
      auto* cell = new BitCell(group, true);
      cell->move(72 + 56 * k, y);
      // Column k stands for bit 15 - k in the upper row and 7 - k in the lower: k = 0 gives 15 and
      // 7, k = 7 gives 8 and 0.
      AddBitWeightLabels(group, 72 + 56 * k, y, (r == 0 ? 15 : 7) - k);
      connect(cell, &BitCell::Toggled, this, [this] { Recompute(); });
      // Stored from left to right, highest bit first, which is the order BitRowValue reads.
      row[std::size_t(k)] = cell;
    }
  }
  Lbl_ErgOben = SumLabel(group, "Lbl_ErgOben", 512, 56);
  Lbl_ErgUnten = SumLabel(group, "Lbl_ErgUnten", 512, 144);
  auto* result = new QLabel(QStringLiteral("Result:"), group);
  QFont bold = result->font();
  bold.setBold(true);
  result->setFont(bold);
  result->setStyleSheet(QStringLiteral("background: transparent;"));
  result->move(440, 208);
  Lbl_ErgGes = SumLabel(group, "Lbl_ErgGes", 512, 200);
  Root()->addWidget(group, 0, Qt::AlignHCenter);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  Btn_Fertig = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  bottom->addWidget(Btn_Fertig);
  Root()->addLayout(bottom);
}

// Recompute fills the three sum labels for the initial state of the cells, before a first click.
void TForm333::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox3"});
  SetStatusPanelText(QStringLiteral(" Bit - Byte - Integer"));
  Recompute();
}

// Reads both rows afresh on each toggle, so no running sum can drift from the cells. Each row
// gives 0 to 255, hence the total is 0 to 65535 and never negative. Bits 8, 5, 3 and 2 set give
// high = 1 and low = 44, shown as 256*1, + 44 and = 300.
void TForm333::Recompute() {
  const int high = BitRowValue(high_), low = BitRowValue(low_);
  Lbl_ErgOben->setText(QStringLiteral(" 256*") + IntegerText(high));
  Lbl_ErgUnten->setText(QStringLiteral("   + ") + IntegerText(low));
  Lbl_ErgGes->setText(QStringLiteral(" = ") + IntegerText(256 * high + low));
}

}  // namespace kv
