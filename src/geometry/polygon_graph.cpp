#include "geometry/polygon_graph.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/types.h"
#include "geometry/polygons_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "reports/affine_map_reports.h"
#include "reports/print_modes.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

constexpr int kPolygonStyleSection = 22;
constexpr int kPolygonSourceFill = 19;

int PolygonPixel(Extended v) { return NearestClamped(v); }

class PolygonPainter {
 public:
  PolygonPainter(Canvas& canvas, const PolygonDisplay& display) : c_(canvas), d_(display) {
    c_.Font = GraphFont();
  }

  static Extended PixelX(double x) { return Extended(x) / ScaleX + OriginX; }
  static Extended PixelY(double y) { return OriginY - Extended(y) / ScaleY + ScreenOffsetY; }
  static QPoint Pixel(const PolygonPoint& p) { return {PolygonPixel(PixelX(p.x)), PolygonPixel(PixelY(p.y))}; }

  void Slot(int entry) {
    const TSectionStyle& style = SectionStyles[kPolygonStyleSection];
    const auto i = std::size_t(std::clamp(entry, 1, 24));
    c_.Pen.Color = style.Colours[i];
    c_.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[i], 3));
    c_.Pen.Width = style.Bold[i] ? 2 : 1;
    c_.Pen.Mode = PenMode::Copy;
  }
  void Black(GdiPenStyle style) {
    c_.Pen.Color = clBlack;
    c_.Pen.Style = style;
    c_.Pen.Width = 1;
    c_.Pen.Mode = PenMode::Copy;
  }
  // The pen the construction lines after a figure use: `figure` 0 the source, k map k.
  void AuxPen(int figure, bool filled) {
    if (!d_.lineObject) return Slot(2);
    if (!filled) return Slot(figure + 2 - (figure == 0 ? 1 : 0));
    Slot(2);
    c_.Pen.Color = FillColours[std::size_t(kPolygonSourceFill + figure)];
  }

  void Figure(const PolygonFigure& f, int figure) {
    std::vector<QPoint> points;
    for (const PolygonPoint& p : f) points.push_back(Pixel(p));
    if (d_.Filled()) {
      Black(GdiPenStyle::Solid);
      c_.Brush.Style = GdiBrushStyle::Solid;
      c_.Brush.Color = FillColours[std::size_t(kPolygonSourceFill + figure)];
    } else {
      Slot(figure == 0 ? 1 : figure + 2);
      c_.Brush.Style = GdiBrushStyle::Clear;
    }
    c_.Polygon(points);
    c_.Brush.Style = GdiBrushStyle::Clear;
    AuxPen(figure, d_.Filled());
  }
  void Contour(const PolygonFigure& f, int figure) {
    std::vector<QPoint> points;
    for (const PolygonPoint& p : f) points.push_back(Pixel(p));
    if (!points.empty()) points.push_back(points.front());
    Black(GdiPenStyle::Dash);
    c_.Polyline(points);
    AuxPen(figure, true);
  }

  void Dot(const PolygonPoint& p, TColor colour) {
    const QPoint q = Pixel(p);
    c_.Pen.Color = colour;
    c_.Brush.Color = colour;
    c_.Brush.Style = GdiBrushStyle::Solid;
    c_.Ellipse(q.x() - 3, q.y() - 3, q.x() + 3, q.y() + 3);
    c_.Brush.Style = GdiBrushStyle::Clear;
  }
  void Label(const PolygonPoint& p, const QString& text, TColor colour) {
    const QPoint q = Pixel(p);
    c_.FontColor = colour;
    Bold(true);
    c_.TextOut(q.x() + 7, q.y() - 7, text);
    Bold(false);
    c_.FontColor = clBlack;
  }
  void Bold(bool on) {
    QFont font = c_.Font;
    font.setBold(on);
    c_.Font = font;
  }
  void VertexLabels(const PolygonFigure& f, TColor colour) {
    const TColor pen = c_.Pen.Color;
    for (std::size_t i = 0; i < f.size(); ++i) {
      Dot(f[i], colour);
      Label(f[i], QStringLiteral("P %1").arg(i + 1), colour);
    }
    c_.Pen.Color = pen;
  }

  void Aux(const PolygonPoint& from, const PolygonPoint& to) {
    c_.MoveTo(PolygonPixel(PixelX(from.x)), PolygonPixel(PixelY(from.y)));
    if (PolygonAuxLines) c_.LineTo(PolygonPixel(PixelX(to.x)), PolygonPixel(PixelY(to.y)));
  }
  void Arcs(const PolygonMapImage& image, double angle) {
    if (!PolygonAuxLines) return;
    const Extended cx = Extended(std::nearbyint(OriginX)) + image.centre.x / ScaleX;
    const Extended cy = Extended(std::nearbyint(OriginY)) - image.centre.y / ScaleY + ScreenOffsetY;
    c_.Brush.Style = GdiBrushStyle::Clear;
    c_.Pen.Mode = PenMode::Copy;
    for (std::size_t i = 0; i < image.rotated.size(); ++i) {
      const Extended r = image.radii[i];
      const QPoint from = Pixel(image.source[i]), to = Pixel(image.rotated[i]);
      const QPoint start = angle > 0 ? from : to, end = angle > 0 ? to : from;
      c_.Arc(PolygonPixel(cx - r / ScaleX), PolygonPixel(cy - r / ScaleY), PolygonPixel(cx + r / ScaleX), PolygonPixel(cy + r / ScaleY),
             start.x(), start.y(), end.x(), end.y());
    }
  }
  void MirrorLine(const PolygonMapImage& image, int number, bool labelled) {
    const TColor pen = c_.Pen.Color;
    const GdiBrushStyle brush = c_.Brush.Style;
    c_.Pen.Color = clNavy;
    c_.FontColor = clNavy;
    c_.Brush.Style = GdiBrushStyle::Clear;
    const PolygonPoint a = image.lineFrom, b = image.lineTo;
    const QString label = QStringLiteral("s %1").arg(number);
    const auto edgeRow = [](Extended y) { return PolygonPixel(OriginY - y / ScaleY + 5 + ScreenOffsetY); };
    if (b.y != a.y) {
      const auto xAt = [&](double y) { return Extended(a.x) + (Extended(y) - a.y) / (Extended(b.y) - a.y) * (Extended(b.x) - a.x); };
      const auto yAt = [&](double x) -> Extended {
        if (a.x == b.x) return ViewYO;
        return Extended(a.y) + (Extended(x) - a.x) * (Extended(b.y) - a.y) / (Extended(b.x) - a.x);
      };
      const Extended top = xAt(ViewYO), bottom = xAt(ViewYU);
      if (labelled) {
        // The label keeps clear of a slanting line over its whole width and height, not only at one corner.
        const double width = c_.TextWidth(label) * double(ScaleX), height = c_.TextHeight() * double(ScaleY);
        const auto below = [&](double left) { return edgeRow(std::min(yAt(left), yAt(left + width))); };
        if (top > ViewXL && top <= ViewXR)
          c_.TextOut(PolygonPixel(PixelX(double(std::max(top, xAt(ViewYO - height))))) + 10, PolygonPixel(PixelY(ViewYO)), label);
        else if (top > ViewXR)
          c_.TextOut(PolygonPixel(PixelX(ViewXR)) - 20, below(ViewXR - 20 * ScaleX), label);
        else
          c_.TextOut(PolygonPixel(PixelX(ViewXL)) + 10, below(ViewXL + 10 * ScaleX), label);
      }
      c_.MoveTo(PolygonPixel(top / ScaleX + OriginX), PolygonPixel(PixelY(ViewYO)));
      c_.LineTo(PolygonPixel(bottom / ScaleX + OriginX), PolygonPixel(PixelY(ViewYU)));
    } else {
      if (labelled) c_.TextOut(PolygonPixel(PixelX(ViewXR)) - 20, edgeRow(a.y), label);
      c_.MoveTo(PolygonPixel(PixelX(ViewXL)), PolygonPixel(PixelY(a.y)));
      c_.LineTo(PolygonPixel(PixelX(ViewXR)), PolygonPixel(PixelY(a.y)));
    }
    c_.Pen.Color = pen;
    c_.Brush.Style = brush;
    c_.FontColor = pen;
  }

  // The construction lines of one map from its source to its image.
  void Construction(const PolygonMapStep& step, const PolygonMapImage& image, int reflections, bool contourPass) {
    const PolygonFigure& p = image.source;
    const PolygonFigure& q = image.points;
    switch (step.kind) {
      case PolygonMapKind::Stretching:
        for (std::size_t i = 0; i < q.size(); ++i) Aux(image.centre, step.parameters.factor >= 1 ? q[i] : p[i]);
        break;
      case PolygonMapKind::Rotation:
        Arcs(image, step.parameters.angle);
        break;
      case PolygonMapKind::Similarity:
        Arcs(image, step.parameters.angle);
        for (std::size_t i = 0; i < q.size(); ++i) Aux(image.rotated[i], q[i]);
        break;
      case PolygonMapKind::LineReflection:
        if (d_.mirrorLines && image.mirrorLine) MirrorLine(image, reflections, !contourPass);
        for (std::size_t i = 0; i < q.size(); ++i) Aux(p[i], q[i]);
        break;
      case PolygonMapKind::None:
        break;
      default:
        for (std::size_t i = 0; i < q.size(); ++i) Aux(p[i], q[i]);
        break;
    }
  }

  void Marker(const PolygonMapStep& step, const PolygonMapImage& image) {
    if (!d_.referencePoints) return;
    const char* text = nullptr;
    switch (step.kind) {
      case PolygonMapKind::PointReflection: text = "IP"; break;
      case PolygonMapKind::Stretching: text = "S"; break;
      case PolygonMapKind::Rotation: text = "D"; break;
      case PolygonMapKind::Similarity: text = "DS"; break;
      default: return;
    }
    const TColor pen = c_.Pen.Color;
    Dot(image.centre, clBlack);
    Label(image.centre, QString::fromLatin1(text), clBlack);
    c_.Pen.Color = pen;
  }

  void Number(const PolygonPoint& mean, int k) {
    if (!d_.numbering) return;
    c_.Brush.Color = clWhite;
    c_.Brush.Style = GdiBrushStyle::Clear;
    Bold(true);
    if (k == 0) {
      c_.TextOut(PolygonPixel(PixelX(mean.x)), PolygonPixel(OriginY - Extended(mean.y) / ScaleY + 5), QStringLiteral("0"));
    } else {
      c_.FontColor = clRed;
      const QPoint at = Pixel(mean);
      c_.TextOut(at.x(), at.y(), IntegerText(k));
    }
    Bold(false);
  }

 private:
  Canvas& c_;
  const PolygonDisplay& d_;
};

PolygonDisplay WindowDisplay() {
  PolygonDisplay d;
  if (!Form96) return d;
  d.fill = Form96->Chb_Fuell->isChecked();
  d.contours = Form96->Chb_Kontur->isChecked();
  d.lineObject = Form96->Chb_Linieobjekt->isChecked();
  d.signPoints = Form96->Chb_Beschrift->isChecked();
  d.numbering = Form96->Chb_Nummer->isChecked();
  d.referencePoints = Form96->Chb_BezugsPkt->isChecked();
  d.mirrorLines = Form96->Chb_Hilfslinien->isChecked();
  return d;
}

QString LegendTrimmed(const QString& text) { return TrimDecimals(text.trimmed()); }

}  // namespace

PolygonCalculation PaintPolygonTopic(Canvas& canvas, const PolygonDisplay& display) {
  ScreenOffsetY = EqualScaling ? 5 : 4;
  PolygonCalculation c = CalculatePolygonState();
  PolygonPainter p(canvas, display);
  const PolygonFigure source = PolygonVertices();
  const std::vector<PolygonMapStep> steps = PolygonMapSteps();

  p.Figure(source, 0);
  if (display.signPoints) p.VertexLabels(source, clBlack);
  if (!c.images.empty()) p.Number(c.measures.mean, 0);
  int reflections = 0;
  for (std::size_t k = 0; k < c.images.size(); ++k) {
    const PolygonMapImage& image = c.images[k];
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.Pen.Mode = PenMode::Copy;
    p.Marker(steps[k], image);
    if (steps[k].kind == PolygonMapKind::LineReflection) ++reflections;
    p.Construction(steps[k], image, reflections, false);
    p.Figure(image.points, int(k + 1));
    if (display.signPoints) p.VertexLabels(image.points, clRed);
    p.Number(PolygonMeasures(image.points).mean, int(k + 1));
  }
  if (display.contours) {
    p.Contour(source, 0);
    reflections = 0;
    for (std::size_t k = 0; k < c.images.size(); ++k) {
      if (steps[k].kind == PolygonMapKind::LineReflection) ++reflections;
      p.Construction(steps[k], c.images[k], reflections, true);
      p.Contour(c.images[k].points, int(k + 1));
    }
  }
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Mode = PenMode::Copy;
  return c;
}

void PaintPolygonTopic() {
  const PolygonCalculation c = PaintPolygonTopic(GraphCanvas(), WindowDisplay());
  if (Form96) Form96->ShowPolygonResults(c);
}

// ---- Legend -------------------------------------------------------------------------------------------

QString PolygonLegendDescription(int kind, const std::array<QString, 4>& f) {
  const QString li = LegendTrimmed(f[0]), li2 = LegendTrimmed(f[1]), mi = LegendTrimmed(f[2]), re = LegendTrimmed(f[3]);
  const QString degree(QChar(0x00b0));
  switch (kind) {
    case 0: return QStringLiteral("Translation by x = ") + li + QStringLiteral(" y = ") + li2;
    case 1: return QStringLiteral("Point reflection at P(") + li + u'/' + li2 + u')';
    case 2:
      return QStringLiteral("Line reflection at line through P1(") + li + u'/' + li2 + QStringLiteral(") and P2(") + mi +
             u'/' + re + u')';
    case 3: return QStringLiteral("Stretching with x = ") + li + QStringLiteral(" y = ") + li2 + QStringLiteral(" Factor: ") + mi;
    case 4: return QStringLiteral("Rotation about P(") + li + u'/' + li2 + QStringLiteral(") Angle: ") + mi + degree;
    case 5:
      return QStringLiteral("Similarity transformation at P(") + li + u'/' + li2 + QStringLiteral(") Angle: ") + mi +
             degree + QStringLiteral(" Factor: ") + re;
    case 6: return QStringLiteral("Shearing at x-axis Factor: ") + li;
    case 7: return QStringLiteral("Shearing at y-axis Factor: ") + li;
    default: return {};
  }
}

void PaintPolygonLegend(Canvas& canvas, const PolygonLegendInput& in) {
  if (!in.filled) {
    SetLegendSlotStyle(canvas, kPolygonStyleSection, 1);
    DrawLegendLineKey(canvas, 0);
    canvas.TextOut(100, LegendTextY(0), QStringLiteral("Original polygon"));
    for (int r = 1; r <= std::min(in.mapCount, 4); ++r) {
      SetLegendSlotStyle(canvas, kPolygonStyleSection, r + 2);
      DrawLegendLineKey(canvas, r);
      canvas.TextOut(100, LegendTextY(r), QStringLiteral("Map %1").arg(r));
    }
    return;
  }
  const auto square = [&canvas](int row, TColor fill, const QString& text) {
    canvas.FontColor = fill;
    canvas.Pen.Color = fill;
    canvas.Brush.Color = fill;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.FillRect(QRect(QPoint(50, 15 * row + 14), QPoint(60, 15 * row + 24)));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.TextOut(70, LegendTextY(row), text);
  };
  square(0, FillColours[kPolygonSourceFill], QStringLiteral("Origin"));
  int row = 0;
  for (int k = 1; k <= 4; ++k) {
    if (!in.active[std::size_t(k - 1)]) continue;
    const TColor fill = FillColours[std::size_t(kPolygonSourceFill + k)];
    square(++row, fill, QStringLiteral("Map %1").arg(k));
    if (!in.values) continue;
    ++row;
    canvas.TextOut(70, LegendTextY(row), PolygonLegendDescription(in.kinds[std::size_t(k - 1)], in.fields[std::size_t(k - 1)]));
  }
}

// ---- Sheet --------------------------------------------------------------------------------------------

QString PolygonSheetDescription(int row, const PolygonSheetFields& s) {
  const auto r = std::size_t(row - 1);
  const QString c = s.comboTexts[r].trimmed();
  if (!s.active[r] || c.isEmpty()) return {};
  const QString prefix = QStringLiteral("%1. ").arg(row) + c;
  const QString li = s.fields[r][0].trimmed(), li2 = s.fields[r][1].trimmed();
  const QString mi = s.fields[r][2].trimmed(), re = s.fields[r][3].trimmed();
  const QString degree(QChar(0x00b0));
  switch (s.kinds[r]) {
    case 0: return prefix + QStringLiteral(": by x = ") + li + QStringLiteral(" , by y = ") + li2;
    case 1: return prefix + QStringLiteral(" at Point: P (") + li + u'/' + li2 + u')';
    case 2:
      return prefix + QStringLiteral(" with line through points: P1 (") + li + u'/' + li2 + QStringLiteral(")   P2 (") + mi +
             u'/' + re + u')';
    case 3:
      return prefix + QStringLiteral(": at x = ") + li + QStringLiteral(" , at y = ") + li2 +
             QStringLiteral(" , Factor: ") + mi;
    case 4: return prefix + QStringLiteral(" about point: P (") + li + u'/' + li2 + u')';
    case 5:
      return prefix + QStringLiteral(" about point: P (") + li + u'/' + li2 + QStringLiteral(") , Angle: ") + mi + degree +
             QStringLiteral(" , Factor: ") + re;
    case 6:
    case 7: return prefix + QStringLiteral(" , Factor: ") + li;
    default: return {};
  }
}

void FillPolygonSheet(TForm21& form, const PolygonSheetFields& s) {
  const auto heading = [&form](const char* label, const QString& caption) {
    form.SetCaption(QString::fromLatin1(label), caption);
    form.SetLabelFont(QString::fromLatin1(label), QStringLiteral("Arial"), 10, true, true);
  };
  const auto caption = [&form](const char* label, const QString& text) { form.SetCaption(QString::fromLatin1(label), text); };
  heading("QRLabel108", QStringLiteral("Coordinates:"));
  const std::array<QString, 3> vertices = SheetVertexLines(s.points, s.count);
  caption("QRLabel74", vertices[0]);
  caption("QRLabel75", vertices[1]);
  caption("QRLabel17", vertices[2]);
  heading("QRLabel18", QStringLiteral("Transformation:"));
  const char* descriptions[] = {"QRLabel19", "QRLabel90", "QRLabel94", "QRLabel58"};
  for (int k = 1; k <= 4; ++k) caption(descriptions[k - 1], PolygonSheetDescription(k, s));
  heading("QRLabel20", QStringLiteral("Origin: "));
  caption("QRLabel41", OriginCoordinateLines[0]);
  caption("QRLabel22", QString(11, u' ') + OriginCoordinateLines[1]);
  caption("QRLabel51", QString(11, u' ') + OriginCoordinateLines[2]);
  heading("QRLabel101", QStringLiteral("Transformed coordinates:"));
  const char* maps[4][3] = {{"QRLabel66", "QRLabel67", "QRLabel68"},
                            {"QRLabel69", "QRLabel70", "QRLabel71"},
                            {"QRLabel72", "QRLabel73", "QRLabel115"},
                            {"QRLabel116", "QRLabel117", "QRLabel118"}};
  for (int k = 1; k <= 4; ++k) {
    const auto m = std::size_t(k - 1);
    if (s.listCount > k) {
      caption(maps[m][0], QStringLiteral("Map %1: ").arg(k) + MapCoordinateLines[3 * m]);
      caption(maps[m][1], QString(14, u' ') + MapCoordinateLines[3 * m + 1]);
      caption(maps[m][2], QString(14, u' ') + MapCoordinateLines[3 * m + 2]);
    } else {
      caption(maps[m][0], QStringLiteral("Map %1: not existing").arg(k));
      caption(maps[m][1], QString());
      caption(maps[m][2], QString());
    }
  }
  caption("QRLabel119", QStringLiteral("Perimeter: ") + s.perimeter);
  caption("QRLabel120", QStringLiteral("Surface: ") + s.area);
  caption("QRLabel121", QStringLiteral("Mass point of edges: ") + s.mean);
  QStringList enabled = {"QRLabel108", "QRLabel74", "QRLabel75", "QRLabel17", "QRLabel18"};
  for (const char* d : descriptions) enabled << QString::fromLatin1(d);
  enabled << QStringList{"QRLabel20", "QRLabel41", "QRLabel22", "QRLabel51", "QRLabel101"};
  for (const auto& m : maps)
    for (const char* l : m) enabled << QString::fromLatin1(l);
  enabled << QStringList{"QRLabel119", "QRLabel120", "QRLabel121"};
  form.SetLabelsEnabled(enabled, true);
}

void RegisterPolygonGraphRows(PolygonSheetSource sheet, std::function<std::optional<PolygonLegendInput>()> legend) {
  PainterSection section;
  section.order = 13;
  section.name = QStringLiteral("PolygonGraph");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return PolygonGraph != 0; };
  section.run = [](PaintCall&) { PaintPolygonTopic(); };
  AddPainterSection(std::move(section));

  RegisterLegendBlock({51, [legend] { return legend && legend().has_value(); },
                       [legend](Canvas& canvas) {
                         if (const std::optional<PolygonLegendInput> in = legend()) PaintPolygonLegend(canvas, *in);
                       }});

  PrintModeRow row;
  row.mode = 50;
  row.report = ReportKind::Rep_2;
  row.sheet = [sheet = std::move(sheet)](TForm21& form) {
    BeginSheet(form, QStringLiteral("Polygons"));
    if (const std::optional<PolygonSheetFields> fields = sheet ? sheet() : std::nullopt) FillPolygonSheet(form, *fields);
  };
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
