// The window "Calculation of Pi (Monte-Carlo method)".
#include "stochastics/extras/monte_carlo_pi_window.h"

#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/monte_carlo.h"

namespace kv {

// Throws a fresh sample of random points for each calculation and shows its picture and the five
// figures derived from it. Both buttons end in DrawMonteCarloSample, which takes the number of
// points from step_ and advances step_ only when the sample ran to its end. It fills picture_
// block by block, and the paint box shows that same image by reference. Between blocks pending
// events are let in, so both click handlers test CalculationRunning first; a nested sample would
// overwrite the picture and the step of the running one.
QPointer<TForm238> Form238;

namespace {

MonteCarloTick& TickHook() {
  static MonteCarloTick hook;
  // A function-local static is initialised on the first call only, so the hook is enrolled once
  // however often TickHook is called.
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

TopicWindowRow MonteCarloRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kMonteCarloPiWindow, QStringLiteral("Calculation of Pi (Monte-Carlo method)"));
  row.helpContext = kMonteCarloHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")};
  row.longCalculation = true;
  return row;
}

// Shows the window's picture as it was last drawn: painting never throws a new sample.
class PictureBox : public QWidget {
 public:
  PictureBox(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setFixedSize(kMonteCarloPictureSize, kMonteCarloPictureSize);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }

 private:
  // A reference, not a copy: DrawMonteCarloSample assigns a new image to the form's member and the
  // box needs only an update() to show it. The image must therefore outlive every paint of this
  // box.
  const QImage& picture_;
};

QLabel* CountLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  SetBoldFont(label);
  label->setMinimumWidth(140);
  return label;
}

}  // namespace

// Hands back the hook that was set before, so a caller can put it back afterwards.
MonteCarloTick SetMonteCarloTickHook(MonteCarloTick hook) { return std::exchange(TickHook(), std::move(hook)); }

TForm238::TForm238(QWidget* parent) : FootRowFrame(MonteCarloRow(), parent) {
  picture_ = EmptyMonteCarloPicture();
  auto* columns = new QHBoxLayout;
  auto* graph = new QGroupBox(QStringLiteral("Graph"), this);
  graph->setObjectName(QStringLiteral("Groupbox1"));
  auto* graphRow = new QVBoxLayout(graph);
  PaintBox1 = new PictureBox(picture_, graph);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  graphRow->addWidget(PaintBox1);
  columns->addWidget(graph);

  auto* numbers = new QGroupBox(QStringLiteral("Numerical results"), this);
  numbers->setObjectName(QStringLiteral("Groupbox2"));
  auto* grid = new QGridLayout(numbers);
  const char* captions[] = {"Number of tries:", "Number of hits:", "Hit rate:", "Approximation Pi:", "Deviation:"};
  const char* names[] = {"Label3", "Label4", "Label9", "Label6", "Label8"};
  // The three arrays run in parallel, and the addresses let the loop fill the form's members. The
  // label numbers are not in sequence, so a new row needs its entry at the same place in each
  // array.
  QLabel** labels[] = {&Label3, &Label4, &Label9, &Label6, &Label8};
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), numbers), i, 0);
    *labels[i] = CountLabel(numbers, names[i]);
    grid->addWidget(*labels[i], i, 1);
  }
  grid->setRowStretch(5, 1);
  columns->addWidget(numbers, 1);
  Root()->addLayout(columns, 1);

  AddFootRow({{&Btn_Neu, "Btn_Neu", "&Reset", RunGuarded([this] { Btn_NeuClick(); })},
              {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", RunGuarded([this] { Btn_BerechnenClick(); })}});

  AddCloseItem();
  AddPrintMenu();
  AddHelpItem();
  // The empty square and the "0" labels of no points.
  DrawMonteCarloSample();
  resize(540, 320);
}

TForm238::~TForm238() = default;

void TForm238::Btn_BerechnenClick() {
  if (CalculationRunning()) return;
  // The constructor's empty sample leaves step_ at 0, so the first click asks for 1 * 10000
  // points. At step_ 49 the sample has 500000 points and is still drawn; at 50 it would need
  // 510000, and the click does nothing.
  if ((step_ + 1) * kMonteCarloStepPoints <= kMonteCarloMostPoints) DrawMonteCarloSample();
}

void TForm238::Btn_NeuClick() {
  if (CalculationRunning()) return;
  // With -1 the next sample has (-1 + 1) * 10000 = 0 points, which clears the picture and the
  // figures and brings step_ back to 0.
  step_ = -1;
  lastStep_ = -1;
  DrawMonteCarloSample();
}

void TForm238::ShowCounts(std::int64_t tries, std::int64_t hits) {
  const MonteCarloTexts texts = MonteCarloResultTexts(tries, hits);
  Label3->setText(IntegerText(tries));
  Label4->setText(IntegerText(hits));
  Label9->setText(texts.hitRate);
  Label6->setText(texts.estimate);
  Label8->setText(texts.deviation);
}

void TForm238::DrawMonteCarloSample() {
  const std::int64_t tries = std::int64_t(step_ + 1) * kMonteCarloStepPoints;
  picture_ = EmptyMonteCarloPicture();
  // Every sample starts a new generator and counts from zero; points of the sample before are not
  // carried over. With a fixed seed the generator starts from the same state each time.
  std::mt19937_64 generator(seed_ ? *seed_ : std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
  std::int64_t thrown = 0;
  std::int64_t hits = 0;
  bool complete = true;
  if (tries > 0) {
    LongCalculation calculation(*this);
    while (thrown < tries) {
      // The last block takes the remainder: 120000 points are thrown as 50000, 50000 and 20000.
      const std::int64_t block = std::min<std::int64_t>(kMonteCarloBlock, tries - thrown);
      hits += ThrowPoints(generator, block, &picture_, thrown);
      thrown += block;
      // Leaves before the tick and Step(), so a sample of up to 50000 points never calls the hook
      // and a finished one can no longer be marked as stopped.
      if (thrown == tries) break;
      ShowCounts(thrown, hits);
      PaintBox1->update();
      // The test is needed because calling an empty std::function throws.
      if (const MonteCarloTick& tick = TickHook()) tick(*this);
      if (!calculation.Step()) {
        complete = false;
        break;
      }
    }
  }
  // A stopped sample shows what was thrown; the next "Calculate" throws the same number again.
  if (complete) {
    lastStep_ = step_;
    ++step_;
  }
  ShowCounts(thrown, hits);
  PaintBox1->update();
}

}  // namespace kv
