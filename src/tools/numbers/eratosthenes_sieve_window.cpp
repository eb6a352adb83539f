// The window "Sieve of Eratosthenes": the numbers 1 to 1,000,000, one section of 100 at a time, with
// the primes white and the other numbers crossed out.
#include "tools/numbers/eratosthenes_sieve_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "core/number_text.h"
#include "core/types.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/numbers/prime_numbers.h"

namespace kv {

QPointer<TForm231> Form231;

namespace {

constexpr int kSieveHelpContext = 4710;
// Ten columns of 60 and ten rows of 30 fill 600 by 300 pixels; the other 10 leave room for the
// cell borders. DrawSection uses the same steps as plain numbers, so both must change together.
constexpr int kSieveWidth = 610;
constexpr int kSieveHeight = 310;

// Shows the section picture of the form. Each paint draws the section again first, so the image
// matches the scroll bar and the check box at that moment.
class SievePaintBox : public QWidget {
 public:
  SievePaintBox(TForm231* form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(kSieveWidth, kSieveHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    form_->DrawSection(form_->ScrollBar1->value());
    QPainter painter(this);
    painter.drawImage(0, 0, form_->SectionBitmap());
  }

 private:
  // Not owned: the form is an ancestor of this widget and destroys it.
  TForm231* form_;
};

}  // namespace

// Builds the controls and the empty picture. The handlers use widgets created later in this
// constructor, so the scroll bar must not change its value before the end of it.
TForm231::TForm231(QWidget* parent)
    : NumberWindowFrame(kEratosthenesSieveWindow.ObjectName(), QStringLiteral("Sieve of Eratosthenes"),
                        QStringLiteral(" Sieve of Eratosthenes"), kSieveHelpContext, parent) {
  AddPrintMenu({});
  AddHelpAndClose();

  auto* controls = new QGroupBox(this);
  controls->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(controls);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, controls);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // 10,000 sections of 100 numbers cover 1 to 1,000,000.
  ScrollBar1->setRange(0, 9999);
  ScrollBar1->setSingleStep(1);
  // A click beside the slider also moves by one section, so none is skipped.
  ScrollBar1->setPageStep(1);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int value) {
    // Drawing at once brings the labels and CellTexts() up to date without waiting for the paint
    // event that update() queues.
    DrawSection(value);
    PaintBox1->update();
  });
  grid->addWidget(ScrollBar1, 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Number of section:"), controls), 1, 0);
  Lbl_Scroll = new QLabel(controls);
  Lbl_Scroll->setObjectName(QStringLiteral("Lbl_Scroll"));
  grid->addWidget(Lbl_Scroll, 1, 1);
  Chb_Teiler = new QCheckBox(QStringLiteral("Show crossed numbers"), controls);
  Chb_Teiler->setObjectName(QStringLiteral("Chb_Teiler"));
  // The clicked signal is not sent by setChecked, so code that sets the box that way has to redraw
  // the section itself.
  connect(Chb_Teiler, &QCheckBox::clicked, this, [this] {
    DrawSection(ScrollBar1->value());
    PaintBox1->update();
  });
  grid->addWidget(Chb_Teiler, 1, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Count of primes in section:"), controls), 2, 0);
  Lbl_Anz = new QLabel(controls);
  Lbl_Anz->setObjectName(QStringLiteral("Lbl_Anz"));
  grid->addWidget(Lbl_Anz, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Color of prime numbers:"), controls), 2, 2);
  Panel1 = new QFrame(controls);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedSize(40, 18);
  Panel1->setFrameShape(QFrame::Box);
  grid->addWidget(Panel1, 2, 3);
  Root()->addWidget(controls);

  auto* picture = new QGroupBox(this);
  picture->setObjectName(QStringLiteral("GroupBox2"));
  auto* pictureLayout = new QHBoxLayout(picture);
  PaintBox1 = new SievePaintBox(this, picture);
  pictureLayout->addWidget(PaintBox1);
  Root()->addWidget(picture, 0, Qt::AlignHCenter);

  QHBoxLayout* bottom = AddHelpPictureRow();
  bsSkinButton1 = AddRowButton(bottom, QStringLiteral("bsSkinButton1"), QStringLiteral("&Close"), [this] { close(); });
  bitmap_ = QImage(kSieveWidth, kSieveHeight, QImage::Format_RGB32);
  bitmap_.fill(ToQColor(kFormLayoutColour));
}

// The white panel is the legend for the brush that DrawSection uses for primes. The first drawing
// also fills the range and count labels.
void TForm231::FormCreate() {
  AdjustFormLayout(this, 0, 20, 1, {"Groupbox1", "Groupbox2"});
  Panel1->setAutoFillBackground(true);
  Panel1->setStyleSheet(QStringLiteral("background: white;"));
  DrawSection(ScrollBar1->value());
}

// Rebuilds everything that depends on the section: range label, picture, cell texts and count of
// primes. The painter is local and ends on return, before paintEvent copies the image.
void TForm231::DrawSection(int section) {
  // Keeps direct callers within the range of the scroll bar.
  section = std::clamp(section, 0, 9999);
  // Section 0 gives 1 - 100, section 9999 gives 999901 - 1000000.
  Lbl_Scroll->setText(QStringLiteral("%1 - %2").arg(qint64(section) * 100 + 1).arg(qint64(section) * 100 + 100));
  const std::array<SieveCell, 100> cells = SieveSection(section);
  const QColor panel = ToQColor(kFormLayoutColour);
  bitmap_.fill(panel);
  QPainter painter(&bitmap_);
  painter.setPen(QPen(Qt::black, 1));
  QFont font = this->font();
  font.setBold(true);
  painter.setFont(font);
  const bool crossedShown = Chb_Teiler->isChecked();
  // Cleared first, so that the list holds exactly the 100 texts of this section.
  cellTexts_.clear();
  int primes = 0;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      // The cells run row by row: i = 3, j = 4 takes cell 34 and puts it at x = 240, y = 90.
      const SieveCell& cell = cells[std::size_t(10 * i + j)];
      const int x = 60 * j, y = 30 * i;
      primes += cell.prime;
      painter.setBrush(cell.prime ? QColor(Qt::white) : panel);
      painter.drawRect(QRect(QPoint(x + 2, y + 2), QPoint(x + 59, y + 29)));
      // The cross is drawn before the text, so the text stays on top of it.
      if (!cell.prime) {
        painter.drawLine(x + 2, y + 2, x + 60, y + 29);
        painter.drawLine(x + 59, y + 3, x + 2, y + 29);
      }
      // Primes show their number in either state of the check box. A crossed cell shows its number
      // while the box is off and its divisor text while it is on.
      const QString text = cell.prime || !crossedShown ? IntegerText(cell.number) : cell.divisor;
      if (painter.fontMetrics().horizontalAdvance(text) <= 52) {
        painter.drawText(QRect(x + 7, y + 10, 52, 18), Qt::AlignLeft | Qt::AlignTop, text);
      } else {
        // Wider than its box (only "1000000"): centred in the cell, and smaller until it fits there.
        const QRect inside(x + 3, y + 10, 56, 18);
        QFont small = font;
        // A font has a size in pixels or in points, and the unused one reads -1, so just one
        // branch applies. The text has to fit 56 - 6 = 50 pixels; the lower limits of 6 pixels and
        // 4 points end the loop even if it never does.
        while (QFontMetrics(small).horizontalAdvance(text) > inside.width() - 6) {
          if (small.pixelSize() > 6)
            small.setPixelSize(small.pixelSize() - 1);
          else if (small.pointSizeF() > 4)
            small.setPointSizeF(small.pointSizeF() - 0.5);
          else
            break;
        }
        painter.setFont(small);
        painter.drawText(inside, Qt::AlignHCenter | Qt::AlignTop, text);
        // The painter keeps its font, so without this the cells that follow would be drawn small
        // too.
        painter.setFont(font);
      }
      cellTexts_ << text;
    }
  }
  Lbl_Anz->setText(IntegerText(primes));
}

}  // namespace kv
