// The window "Logical connectives": a bitwise connective of two 8-bit numbers, set by clicking bits.
#include "tools/numbers/logical_connectives_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/numbers/bit_rows.h"

namespace kv {

QPointer<TForm332> Form332;

namespace {

constexpr int kConnectivesHelpContext = 26600;

// The picture under the cells: the double bar under Number 2 and an arrow down to each result bit.
class ConnectivesPicture : public QWidget {
 public:
  explicit ConnectivesPicture(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }

 protected:
  // The coordinates are those of the group box, because the picture lies at its origin and has its
  // size. The arrows stand 14 pixels right of each cell's left edge, from x = 126 for the first
  // column to 406 for the last. Moving the cells in the constructor means moving these lines too.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(112, 170, 421, 170);
    painter.drawLine(112, 175, 421, 175);
    for (int k = 0; k < 8; ++k) {
      const int x = 126 + 40 * k;
      painter.drawLine(x, 190, x, 210);
      painter.drawLine(x, 210, x - 5, 201);
      painter.drawLine(x, 210, x + 5, 201);
    }
  }
};

QLabel* ConnectiveValueLabel(QWidget* parent, const char* name, int x, int y) {
  auto* label = new QLabel(QStringLiteral("= 0"), parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPixelSize(19);
  font.setBold(true);
  label->setFont(font);
  // The transparent background keeps the label from covering the picture beneath it.
  label->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
  label->setGeometry(x, y, 90, 33);
  return label;
}

}  // namespace

// For a = 1 and b = 0 the cases 0 to 5 give 0, 1, 1, 0, 1, 0. Any index outside 0 to 4 is treated
// as NOTXOR.
bool ConnectBits(int connective, bool a, bool b) {
  switch (connective) {
    case 0: return a && b;
    case 1: return a || b;
    case 2: return a != b;
    case 3: return !(a || b);
    case 4: return !(a && b);
    default: return a == b;
  }
}

TForm332::TForm332(QWidget* parent)
    : NumberWindowFrame(kLogicalConnectivesWindow.ObjectName(), QStringLiteral("Logical connectives"), QString(),
                        kConnectivesHelpContext, parent) {
  AddPrintMenu({});
  AddHelpAndClose();

  auto* choice = new QGroupBox(QStringLiteral("Logical connective"), this);
  choice->setObjectName(QStringLiteral("RadioGroup1"));
  auto* choiceLayout = new QHBoxLayout(choice);
  RadioGroup1 = new QButtonGroup(this);
  // The position of a caption becomes the button's id and is passed to ConnectBits, so this order
  // has to match the cases there.
  const char* captions[] = {"AND", "OR", "XOR", "NOR", "NAND", "NOTXOR"};
  for (int i = 0; i < 6; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(captions[i]), choice);
    RadioGroup1->addButton(button, i);
    choiceLayout->addWidget(button);
  }
  RadioGroup1->button(0)->setChecked(true);
  // Qt emits idClicked for clicks by the user but not for setChecked, which is why SetConnective
  // calls Recompute itself.
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { Recompute(); });
  Root()->addWidget(choice);

  auto* group = new QGroupBox(QStringLiteral("Calculation"), this);
  group->setObjectName(QStringLiteral("Groupbox3"));
  group->setFixedSize(560, 330);
  // Created before the captions and cells, so it lies below them in the stacking order and does
  // not cover them or take their clicks.
  auto* picture = new ConnectivesPicture(group);
  picture->setGeometry(0, 0, 560, 330);
  const struct {
    const char* caption;
    int y;
  } rows[] = {{"Number 1:", 56}, {"Number 2:", 136}, {"Result:", 272}};
  // Same order as the rows table: the first two are operands, the third is the result.
  std::array<BitCell*, 8>* cells[] = {&number1_, &number2_, &result_};
  for (int r = 0; r < 3; ++r) {
    auto* caption = new QLabel(QString::fromLatin1(rows[r].caption), group);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setStyleSheet(QStringLiteral("background: transparent;"));
    caption->move(16, rows[r].y + 8);
    for (int k = 0; k < 8; ++k) {
      auto* cell = new BitCell(group, r < 2);
      cell->move(112 + 40 * k, rows[r].y);
      // The leftmost cell gets the exponent 7 (weight 128), the rightmost 0 (weight 1).
      AddBitWeightLabels(group, 112 + 40 * k, rows[r].y, 7 - k);
      // Only the operand rows trigger a new calculation; the result row is written by Recompute
      // alone.
      if (r < 2) connect(cell, &BitCell::Toggled, this, [this] { Recompute(); });
      (*cells[r])[std::size_t(k)] = cell;
    }
  }
  Lbl_ErgOben = ConnectiveValueLabel(group, "Lbl_ErgOben", 440, 56);
  Lbl_ErgUnten = ConnectiveValueLabel(group, "Lbl_ErgUnten", 440, 136);
  Lbl_ErgGes = ConnectiveValueLabel(group, "Lbl_ErgGes", 440, 272);
  Root()->addWidget(group, 0, Qt::AlignHCenter);

  QHBoxLayout* bottom = AddHelpPictureRow();
  Btn_Fertig = AddRowButton(bottom, QStringLiteral("Btn_Fertig"), QStringLiteral("&Close"), [this] { close(); });
}

// The constructor has to be finished first, because Recompute reaches through the cell arrays and
// labels it fills.
void TForm332::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"RadioGroup1", "Groupbox3"});
  SetStatusPanelText(QStringLiteral(" Logical connectives"));
  Recompute();
}

// checkedId is -1 when no button is checked; that case counts as AND.
int TForm332::Connective() const { return std::max(0, RadioGroup1->checkedId()); }

void TForm332::SetConnective(int index) {
  // For an index without a button the current choice stays, and the result is merely computed
  // again.
  if (QAbstractButton* button = RadioGroup1->button(index)) button->setChecked(true);
  Recompute();
}

// Combines the rows column by column, then reads the numbers back from the cells, so the result
// row must be set before its label. With 12 (00001100) and 10 (00001010), AND gives 8, OR 14, XOR
// 6, NOR 241, NAND 247 and NOTXOR 249.
void TForm332::Recompute() {
  const int connective = Connective();
  for (int k = 0; k < 8; ++k)
    result_[std::size_t(k)]->SetValue(
        ConnectBits(connective, number1_[std::size_t(k)]->Value(), number2_[std::size_t(k)]->Value()));
  Lbl_ErgOben->setText(QStringLiteral("= ") + IntegerText(BitRowValue(number1_)));
  Lbl_ErgUnten->setText(QStringLiteral("= ") + IntegerText(BitRowValue(number2_)));
  Lbl_ErgGes->setText(QStringLiteral("= ") + IntegerText(BitRowValue(result_)));
}

}  // namespace kv
