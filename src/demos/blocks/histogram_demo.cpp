#include "demos/blocks/histogram_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "platform/fonts.h"

namespace kv {

namespace {

constexpr int kFillEntry = 26;
constexpr int kMarkFontPixels = 15;  // size 11 at 96 dpi
constexpr int kTextFontPixels = 11;  // size 8

int ClassCount(double minimum, double maximum, double width) {
  const double start = minimum - width / 2;
  int i = 1;
  while (start + i * width <= maximum && i <= kMostHistogramClasses) ++i;
  return i;
}

struct ResultRow {
  const char* caption;
  const char* label;
};
const ResultRow kResults[] = {
    {"Count of measured values: ", "Lbl_Anzahl"}, {"Minimum: ", "Lbl_Min"},
    {"Maximum: ", "Lbl_Max"},                    {"Mean m: ", "Lbl_Mittel"},
    {"Median x: ", "Lbl_Median"},                {"Variance: ", "Lbl_Varianz"},
    {"Standard dev.: ", "Lbl_Standard"},         {"Geometric mean: ", "LbL_Geom"},
    {"Harmonic mean: ", "LbL_Harmon"},           {"Quadratic mean: ", "LbL_Quadrat"},
    {"Coeff. of variation.: ", "LbL_Koeff"},     {"Mean error of mean value: ", "Lbl_FehlerMittel"},
};

}  // namespace

HistogramClassList HistogramClasses(const QList<double>& values, double minimum, double maximum, double width) {
  HistogramClassList list;
  list.width = width;
  if (values.isEmpty() || !std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(width) ||
      !(width > 0) || maximum < minimum)
    return list;
  if (ClassCount(minimum, maximum, width) > kMostHistogramClasses) {
    // The smallest width on the bar's grid of 0.01 that stays within the limit.
    double hundredths = std::ceil((maximum - minimum) / (kMostHistogramClasses - 1) * 100);
    while (ClassCount(minimum, maximum, hundredths / 100) > kMostHistogramClasses) ++hundredths;
    while (hundredths > 1 && ClassCount(minimum, maximum, (hundredths - 1) / 100) <= kMostHistogramClasses)
      --hundredths;
    width = hundredths / 100;
    list.width = width;
  }
  // The class of a value from the exact decimals of the value, the minimum and the width: a value on a
  // bound (0.15 with the minimum 0.1 and the width 0.1) goes into the class above it, where the binary sum
  // of the bound (0.05 + 0.1) would decide by its rounding.
  const mpq_class low = RationalOfDouble(minimum), step = RationalOfDouble(width);
  const auto classOf = [&](double v) {
    const mpq_class position = (RationalOfDouble(v) - low) / step + mpq_class(1, 2);
    const mpz_class index = position.get_num() / position.get_den();  // not negative: v >= minimum
    return index.fits_sint_p() ? int(index.get_si()) : kMostHistogramClasses;
  };
  const int classes = std::min(classOf(maximum) + 1, kMostHistogramClasses);
  const double start = minimum - width / 2;
  list.counts = QList<int>(classes, 0);
  for (int i = 1; i <= classes; ++i) list.bounds << start + i * width;
  for (const double v : values) ++list.counts[std::clamp(classOf(v), 0, classes - 1)];
  return list;
}

void DrawHistogramDemonstration() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kStatisticalAnalysisOfMeasuredValuesPanel.ClassName());
  const auto* widthBar = panel ? panel->findChild<QScrollBar*>(QStringLiteral("Scr_Klassenbreite")) : nullptr;
  double width = (widthBar ? widthBar->value() : 50) / 100.0;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;

  if (TopicFormExists(kMeasuredValuesWindow.ClassName()) && HistogramGraph) {
    MeasuredValueSet& set = MeasuredValues;
    const HistogramClassList classes = HistogramClasses(set.values, set.minimum, set.maximum, width);
    width = classes.width;
    set.classBounds = classes.bounds;
    set.classCounts = classes.counts;

    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = GdiPenStyle::Solid;
    canvas.Pen.Mode = PenMode::Copy;
    const TColor fill = FillColours[kFillEntry];
    const bool countLabels = PanelChecked(panel, "Chb_Werte");
    const int y0 = DemoSy(0);
    QRect last;  // narrow classes share their pixels: the same rectangle again changes nothing
    const auto drawClass = [&](qsizetype i) {
      const double upper = classes.bounds[i], lower = upper - width;
      const int top = DemoSy(classes.counts[i]);
      const QRect bar(QPoint(DemoSx(lower), std::min(y0, top)), QPoint(DemoSx(upper), std::max(y0, top)));
      if (bar != last) {
        canvas.Brush.Style = GdiBrushStyle::Solid;
        canvas.Brush.Color = fill;
        canvas.Rectangle(bar.left(), bar.top(), bar.right(), bar.bottom());
        canvas.Brush.Style = GdiBrushStyle::Clear;
        last = bar;
      }
      // Each bar is labelled with its count, the height it stands.
      if (countLabels && classes.counts[i] != 0) {
        const QString text = IntegerText(classes.counts[i]);
        ChartText(canvas, DemoSx(upper - width / 2) - canvas.TextWidth(text) / 2, top - 15, text);
      }
    };
    const auto marks = [&] {
      canvas.Pen.Color = clBlack;
      canvas.Pen.Width = 1;
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.Font = ProgramFont(QStringLiteral("Symbol"), kMarkFontPixels, canvas.Font.bold());
      const struct {
        double x;
        QString text;
      } at[] = {{HistogramMean, QStringLiteral("μ")},
                {HistogramMean + HistogramStdDev, QStringLiteral("μ+σ")},
                {HistogramMean - HistogramStdDev, QStringLiteral("μ−σ")}};
      for (const auto& mark : at) {
        const int x = DemoSx(mark.x);
        canvas.MoveTo(x, y0);
        canvas.LineTo(x, y0 + 10);
        ChartText(canvas, x - canvas.TextWidth(mark.text) / 2, y0 + 10, mark.text);
      }
      canvas.Font = ProgramFont(QStringLiteral("MS Sans Serif"), kMarkFontPixels, canvas.Font.bold());
    };
    if (!classes.bounds.isEmpty()) drawClass(0);
    marks();
    last = QRect();
    for (qsizetype i = 1; i < classes.bounds.size(); ++i) drawClass(i);
  }

  if (panel)
    if (auto* label = panel->findChild<QLabel*>(QStringLiteral("Label1"))) label->setText(FixedText(width, 2));

  canvas.Font = ProgramFont(QStringLiteral("MS Sans Serif"), kTextFontPixels, canvas.Font.bold());
  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  lines.At(20, "Class width = " + FixedText(width, 2));
  int y = 40;
  for (const ResultRow& row : kResults) {
    lines.At(y, QString::fromLatin1(row.caption) +
                    TopicText(kMeasuredValuesWindow.ClassName(), QString::fromLatin1(row.label)).trimmed());
    y += 20;
  }
}

void InstallHistogramDemonstration() {
  RegisterDemonstration(kDemoMeasuredValues, [](QObject*) {
    DrawHistogramDemonstration();
    return BlockResult::Continue;
  });
}

}  // namespace kv
