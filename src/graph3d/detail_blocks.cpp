#include "graph3d/detail_blocks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

constexpr TColor kBlockWhite = 0xFFFFFF;

// The two faces of the blocks: the text face, and the larger one of the Greek letters and the arrow.
enum class BlockFont { Text, Symbol, Arrow };

// Writes one block: texts at absolute picture positions, each in its font; the text font is the one
// the block goes back to after each symbol.
class BlockWriter {
 public:
  explicit BlockWriter(Canvas& c) : c_(c) {}

  void Start() {
    c_.FontColor = kBlockWhite;
    wMu_ = Width(Mu(), BlockFont::Symbol);
    wLam_ = Width(Lambda(), BlockFont::Symbol);
    Use(BlockFont::Text);
  }
  int wMu() const { return wMu_; }
  int wLam() const { return wLam_; }

  void Use(BlockFont f) {
    c_.Font.setFamily(QStringLiteral("MS Sans Serif"));
    SetFontPoints(c_.Font, f == BlockFont::Symbol ? 11 : 8);
  }
  int Width(const QString& text, BlockFont f) {
    Use(f);
    const int w = c_.TextWidth(text);
    Use(BlockFont::Text);
    return w;
  }
  void Text(int x, int y, const QString& text, BlockFont f = BlockFont::Text) {
    if (f != BlockFont::Text) Use(f);
    SceneTextOut(c_, x, y, text);
    if (f != BlockFont::Text) Use(BlockFont::Text);
  }
  // A title at (10, y) underlined at `lineY` up to `lineEnd`; the pen gets its colour back.
  void Title(int y, const QString& text, int lineY, int lineEnd) {
    Text(10, y, text);
    const TColor pen = c_.Pen.Color;
    c_.Pen.Color = kBlockWhite;
    c_.MoveTo(10, lineY);
    c_.LineTo(lineEnd, lineY);
    c_.Pen.Color = pen;
  }
  // The widest of a column's texts in the text font.
  int ColumnWidth(const QStringList& texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, c_.TextWidth(t));
    return w;
  }
  void Column(int x, int y0, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) Text(x, y0 + 15 * i, texts[i]);
  }

  static QString Lambda() { return QString::fromUtf16(u"+\u03BB*"); }
  static QString Mu() { return QString::fromUtf16(u"+\u03BC*"); }
  static QString Arrow() { return QString::fromUtf16(u"\u2192"); }

 private:
  Canvas& c_;
  int wMu_ = 0, wLam_ = 0;
};

QString Raw(const char* form, const QString& control) { return Topics().Text(QString::fromLatin1(form), control); }
QString RawL(const char* form, const char* control) { return Raw(form, QString::fromLatin1(control)); }
QString T(const char* form, const QString& control) { return LabelText(Raw(form, control)); }
QString TL(const char* form, const char* control) { return T(form, QString::fromLatin1(control)); }
QString V(const char* form, const char* edit) { return ValueText(RawL(form, edit)); }

// The radius of an edit that holds its square; nothing when it is no number or negative.
std::optional<QString> RadiusText(const char* form, const char* edit) {
  const std::optional<double> v = NumberFromText(RawL(form, edit).trimmed());
  if (!v || *v < 0) return std::nullopt;
  return QStringLiteral("r = ") + FormatResultNumber(true, std::sqrt(Extended(*v)));
}

bool TwoPlaneWindowOpen() {
  for (const char* f : {kNormalPairWindow.objectName, kCoordinatePairWindow.objectName, kPointDirectionPairWindow.objectName, kNormalPointDirectionWindow.objectName, kNormalCoordinateWindow.objectName, kPointDirectionCoordinateWindow.objectName})
    if (TopicOpen(QString::fromLatin1(f))) return true;
  return false;
}

QStringList PlaneLabels(const char* const names[3], const QString& suffix) {
  QStringList t;
  for (int i = 0; i < 3; ++i) t << Raw(kPlaneDetailsView.objectName, QString::fromLatin1(names[i]) + suffix);
  return t;
}

QString PlanePoints(const QString& prefix, const QString& suffix) {
  const auto point = [&suffix](const char* p) {
    const QString base = QStringLiteral("Lbl_%1_").arg(QString::fromLatin1(p));
    return T(kPlaneDetailsView.objectName, base + "X" + suffix) + "/" + T(kPlaneDetailsView.objectName, base + "Y" + suffix) + "/" +
           T(kPlaneDetailsView.objectName, base + "Z" + suffix) + ")";
  };
  return prefix + point("A") + "   P2 (" + point("B") + "   P3 (" + point("C");
}

const char* const kDetailR[3] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
const char* const kDetailA[3] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
const char* const kDetailB[3] = {"Lbl_X3", "Lbl_Y3", "Lbl_Z3"};
const char* const kDetailN[3] = {"Lbl_NX", "Lbl_NY", "Lbl_NZ"};
const char* const kDetailRTerms[3] = {"Lbl_RX", "Lbl_RY", "Lbl_RZ"};

// The place of one plane's block: its labels' suffix, its rows' prefix, left column, and the y of
// each group.
struct PlaneBlockPlace {
  QString suffix, prefix;
  int x1;        // column 1 and column N
  int columnsY;  // first row of the point-direction columns
  int threeY, normalY, coordinateY, vectorY, axesY;
};

void WritePlaneRows(BlockWriter& w, const PlaneBlockPlace& p) {
  const QStringList r = PlaneLabels(kDetailR, p.suffix), a = PlaneLabels(kDetailA, p.suffix),
                    b = PlaneLabels(kDetailB, p.suffix);
  const int c1 = w.ColumnWidth(r), c2 = w.ColumnWidth(a);
  // Column 1 starts at x1; the later columns and mu are placed from 30 or 35 as the layout gives.
  const int base = p.suffix == QLatin1String("Graph2") ? 35 : 30;
  w.Text(10, p.columnsY + 15, p.prefix + " ");
  w.Column(p.x1, p.columnsY, r);
  w.Text(p.x1 + c1 + 8, p.columnsY + 10, BlockWriter::Lambda(), BlockFont::Symbol);
  w.Column(base + c1 + w.wMu() + 15, p.columnsY, a);
  w.Text(base + c1 + w.wMu() + c2 + 22, p.columnsY + 10, BlockWriter::Mu(), BlockFont::Symbol);
  w.Column(base + c1 + c2 + w.wMu() + w.wLam() + 30, p.columnsY, b);
  w.Text(10, p.threeY, PlanePoints(p.prefix + " P1 (", p.suffix));
  const QStringList n = PlaneLabels(kDetailN, p.suffix), t = PlaneLabels(kDetailRTerms, p.suffix);
  const int cn = w.ColumnWidth(n), cr = w.ColumnWidth(t);
  w.Text(10, p.normalY, p.prefix + " ");
  w.Column(p.x1, p.normalY - 15, n);
  w.Text(p.x1 + cn + 8, p.normalY, QStringLiteral("* "));
  w.Column(p.x1 + cn + 20, p.normalY - 15, t);
  w.Text(p.x1 + cn + cr + 22, p.normalY, QStringLiteral(" =  0"));
  if (p.coordinateY >= 0) w.Text(10, p.coordinateY, "P: " + Raw(kPlaneDetailsView.objectName, "Lbl_Formel" + p.suffix));
  w.Text(10, p.vectorY - 10, BlockWriter::Arrow(), BlockFont::Arrow);
  w.Text(10, p.vectorY, QStringLiteral("n = "));
  w.Text(40, p.vectorY - 15, Raw(kPlaneDetailsView.objectName, "Lbl_NormXGraph" + p.suffix.mid(5)));
  w.Text(40, p.vectorY,
         Raw(kPlaneDetailsView.objectName, "Lbl_NormYGraph" + p.suffix.mid(5)) + QString(13, u' ') + T(kPlaneDetailsView.objectName, "Lbl_UrsprungGraph" + p.suffix.mid(5)));
  w.Text(40, p.vectorY + 15, Raw(kPlaneDetailsView.objectName, "Lbl_NormZGraph" + p.suffix.mid(5)));
  static const char* const axes[3] = {"Sx ", "Sy ", "Sz "};
  static const char* const labels[3] = {"Lbl_SXGraph", "Lbl_SYGraph", "Lbl_SZGraph"};
  for (int i = 0; i < 3; ++i)
    w.Text(10, p.axesY + 15 * i, QString::fromLatin1(axes[i]) + T(kPlaneDetailsView.objectName, QString::fromLatin1(labels[i]) + p.suffix.mid(5)));
}

// The block of the plane of the details window; the two-plane layout leaves out the coordinate form
// and moves the rows from the normal vector on up by 40.
void WritePlaneBlock(BlockWriter& w) {
  w.Start();
  const bool two = TwoPlaneWindowOpen();
  const bool intersection = !two && TopicOpen(kSphereSphereWindow.ObjectName());
  w.Title(5, two ? QStringLiteral("Plane 1:") : intersection ? QStringLiteral("Intersection plane:") : QStringLiteral("Plane:"),
          20, two ? 53 : intersection ? 87 : 45);
  const int up = two ? 40 : 0;
  WritePlaneRows(w, {QStringLiteral("Graph"), two ? QStringLiteral("P1:") : QStringLiteral("P:"), two ? 35 : 30, 30, 85,
                     130, two ? -1 : 175, 220 - up, 265 - up});
}

void WriteSecondPlaneBlock(BlockWriter& w) {
  w.Title(280, QStringLiteral("Plane 2:"), 295, 53);
  WritePlaneRows(w, {QStringLiteral("Graph2"), QStringLiteral("P2:"), 35, 310, 375, 420, -1, 480, 515});
}

// The block of a line's details window at base y `l`.
struct LineBlockPlace {
  const char* form;
  int l;
  const char* title;
  int lineEnd;
  const char* label;
  int x1;
  const char* prefix;
};

void WriteLineBlock(BlockWriter& w, const LineBlockPlace& p) {
  const auto labels = [&p](const char* x, const char* y, const char* z) {
    return QStringList{RawL(p.form, x), RawL(p.form, y), RawL(p.form, z)};
  };
  const int l = p.l;
  w.Title(l - 15, QString::fromLatin1(p.title), l, p.lineEnd);
  w.Text(10, l + 25, QString::fromLatin1(p.label));
  const QStringList r = labels("Lbl_X1Graph", "Lbl_Y1Graph", "Lbl_Z1Graph");
  const QStringList a = labels("Lbl_X2Graph", "Lbl_Y2Graph", "Lbl_Z2Graph");
  const int c1 = w.ColumnWidth(r);
  w.Column(p.x1, l + 10, r);
  w.Text(p.x1 + c1 + 8, l + 20, BlockWriter::Lambda(), BlockFont::Symbol);
  w.Column(30 + c1 + w.wMu() + 15, l + 10, a);
  w.Text(10, l + 70,
         QString::fromLatin1(p.prefix) + TL(p.form, "Lbl_A_XGraph") + "/" + TL(p.form, "Lbl_A_YGraph") + "/" +
             TL(p.form, "Lbl_A_ZGraph") + ")" + "   P2 (" + TL(p.form, "Lbl_B_XGraph") + "/" + TL(p.form, "Lbl_B_YGraph") +
             "/" + TL(p.form, "Lbl_B_ZGraph") + ")");
  static const char16_t* const names[3] = {u"\u03B1 = ", u"\u03B2 = ", u"\u03B3 = "};
  static const char* const angles[3] = {"Lbl_AlphaGraph", "Lbl_BetaGraph", "Lbl_GammaGraph"};
  for (int i = 0; i < 3; ++i) {
    w.Text(10, l + 96 + 15 * i, QString::fromUtf16(names[i]), BlockFont::Symbol);
    w.Text(40, l + 100 + 15 * i, TL(p.form, angles[i]));
  }
  w.Text(10, l + 160, "Sx " + TL(p.form, "Lbl_SXGraph"));
  w.Text(10, l + 175, "Sy " + TL(p.form, "Lbl_SYGraph"));
  w.Text(10, l + 190, "Sz " + TL(p.form, "Lbl_SZGraph"));
  w.Text(10, l + 220, TL(p.form, "Lbl_UrsprungGraph"));
}

constexpr LineBlockPlace kLineAt25{kLineDetailsView.objectName, 25, "Straight line:", 83, "s: ", 30, "s: P1 ("};
constexpr LineBlockPlace kLineAt345{kLineDetailsView.objectName, 345, "Straight line:", 83, "s: ", 30, "s: P1 ("};
constexpr LineBlockPlace kFirstLine{kFirstLineDetailsView.objectName, 25, "Straight line 1:", 92, "s1: ", 35, "s1: P1 ("};
constexpr LineBlockPlace kSecondLine{kLineDetailsView.objectName, 300, "Straight line 2:", 92, "s2: ", 35, "s2: P1 ("};

QString PointText() { return "P(" + V(kPointDistanceDialog.objectName, "Ed_1") + "/" + V(kPointDistanceDialog.objectName, "Ed_2") + "/" + V(kPointDistanceDialog.objectName, "Ed_3") + ")"; }

// Centre and radius of a sphere at (10, y) and (10, y + 20); the radius line only when it is a number.
void WriteSphereCentre(BlockWriter& w, const char* form, int y, bool first120) {
  const bool points = Topics().Checked(QString::fromLatin1(form), QStringLiteral("Rb_Punkteform"));
  const char* x = points ? "EX" : first120 ? "Ed_Norm_X_1" : "Ed_Norm_X";
  const char* yy = points ? "EY" : first120 ? "Ed_Norm_Y_1" : "Ed_Norm_Y";
  const char* z = points ? "EZ" : first120 ? "Ed_Norm_Z_1" : "Ed_Norm_Z";
  const char* rad = points ? "ERAD" : first120 ? "Ed_Norm_Rad_1" : "Ed_Norm_Rad";
  w.Text(10, y, "MP (" + V(form, x) + "/" + V(form, yy) + "/" + V(form, z) + ")");
  if (const std::optional<QString> r = RadiusText(form, rad)) w.Text(10, y + 20, *r);
}

void WriteSpherePoints(BlockWriter& w, const char* form, int y) {
  w.Text(10, y, QStringLiteral("Sphere points:"));
  static const char* const names[4] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) {
    const QString p = QString::fromLatin1(names[i]);
    const auto edit = [&](const char* axis) {
      return ValueText(Raw(form, "Ed_" + p + QString::fromLatin1(axis)));
    };
    w.Text(10, y + 20 * (i + 1), p + " (" + edit("x") + "/" + edit("y") + "/" + edit("z") + ")");
  }
}

bool PointForm(const char* form) { return Topics().Checked(QString::fromLatin1(form), QStringLiteral("Rb_Punkteform")); }

void WriteLineSphereBlock(BlockWriter& w) {
  const char* f = kSphereLineWindow.objectName;
  const bool points = PointForm(f);
  w.Title(280, QStringLiteral("Sphere:"), 295, 53);
  WriteSphereCentre(w, f, 310, false);
  if (points) WriteSpherePoints(w, f, 355);
  const int top = points ? 460 : 355;
  w.Title(top, QStringLiteral("Intersection points:"), points ? 474 : 369, points ? 122 : 92);
  w.Text(10, top + 20, TL(f, "Lbl_SP1"));
  w.Text(10, top + 40, TL(f, "Lbl_SP2"));
  const QString chord = TL(f, "Lbl_Sehne");
  if (chord.isEmpty()) return;
  const int y = points ? 525 : 420;
  w.Title(y, QStringLiteral("Chord length:"), y + 14, points ? 88 : 87);
  w.Text(10, y + 20, chord);
}

void WritePlaneSphereBlock(BlockWriter& w) {
  const char* f = kSpherePlaneWindow.objectName;
  const bool points = PointForm(f);
  w.Title(320, QStringLiteral("Sphere:"), 335, 53);
  WriteSphereCentre(w, f, 350, false);
  if (points) WriteSpherePoints(w, f, 390);
  const int lot = points ? 495 : 395;
  w.Text(10, lot, QStringLiteral("Perpendicular point:"));
  w.Text(10, lot + 20, TL(f, "Lbl_Lot_Erg"));
  const QString circle = TL(f, "Lbl_Schnitt_Erg");
  if (circle.isEmpty() || !Topics().Visible(QString::fromLatin1(f), QStringLiteral("Lbl_Schnitt_Erg"))) return;
  const int y = points ? 540 : 440;
  w.Title(y, QStringLiteral("Radius of inters. circle:"), y + 14, points ? 141 : 96);
  w.Text(10, y + 20, "r = " + circle);
}

void WriteSpheresBlock(BlockWriter& w, bool circle) {
  const char* f = kSphereSphereWindow.objectName;
  const int s = circle ? 0 : -315;
  w.Title(320 + s, QStringLiteral("Sphere 1:"), 335 + s, 60);
  WriteSphereCentre(w, f, 350 + s, true);
  w.Title(395 + s, QStringLiteral("Sphere 2:"), 410 + s, 60);
  w.Text(10, 425 + s, "MP (" + V(f, "Ed_Norm_X_2") + "/" + V(f, "Ed_Norm_Y_2") + "/" + V(f, "Ed_Norm_Z_2") + ")");
  if (const std::optional<QString> r = RadiusText(f, "Ed_Norm_Rad_2")) w.Text(10, 445 + s, *r);
  if (!circle) return;
  w.Title(470, QStringLiteral("Centre of inters. circle:"), 484, 96);
  w.Text(10, 490, TL(f, "Lbl_MP"));
  w.Title(510, QStringLiteral("Radius of inters. circle:"), 524, 96);
  w.Text(10, 530, "r = " + TL(f, "Lbl_Rad"));
}

void RunBlock(LegendWriter& legend, void (*write)(BlockWriter&)) {
  BlockWriter w(legend.canvas());
  write(w);
}

}  // namespace

void RegisterDetailBlocks() {
  RegisterDetailBlock(DetailKind::dkPlaneLine, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      WritePlaneBlock(w);
      WriteLineBlock(w, kLineAt345);
    });
  });
  RegisterDetailBlock(DetailKind::dkPlanePoint, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      WritePlaneBlock(w);
      w.Title(330, QStringLiteral("Point:"), 345, 41);
      w.Text(10, 365, PointText());
      w.Text(10, 385, TL(kPointDistanceDialog.objectName, "Lbl_Wert"));
    });
  });
  RegisterDetailBlock(DetailKind::dkTwoPlanes, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      WritePlaneBlock(w);
      WriteSecondPlaneBlock(w);
    });
  });
  RegisterDetailBlock(DetailKind::dkLine, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      w.Start();
      WriteLineBlock(w, kLineAt25);
      if (!TopicOpen(kPointDistanceDialog.ObjectName())) return;
      w.Title(280, QStringLiteral("Point:"), 295, 42);
      w.Text(10, 310, PointText());
    });
  });
  RegisterDetailBlock(DetailKind::dkTwoLines, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      w.Start();
      WriteLineBlock(w, kFirstLine);
      WriteLineBlock(w, kSecondLine);
    });
  });
  RegisterDetailBlock(DetailKind::dkLineSphere, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      w.Start();
      WriteLineBlock(w, kLineAt25);
      WriteLineSphereBlock(w);
    });
  });
  RegisterDetailBlock(DetailKind::dkPlaneSphere, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      WritePlaneBlock(w);
      // The window has read the plane's fields before it opened the viewer.
      const auto n = [](const char* e) { return NumberFromText(RawL(kSpherePlaneWindow.objectName, e).trimmed()).value_or(0); };
      if (NotAllZero({n("Ed_Eb_Norm_1"), n("Ed_Eb_Norm_2"), n("Ed_Eb_Norm_3")})) WritePlaneSphereBlock(w);
    });
  });
  RegisterDetailBlock(DetailKind::dkSpheres, [](LegendWriter& l) {
    RunBlock(l, [](BlockWriter& w) {
      const bool circle = Topics().Visible(kSphereSphereWindow.ObjectName(), QStringLiteral("Lbl_Rad"));
      if (circle)
        WritePlaneBlock(w);
      else
        w.Start();
      WriteSpheresBlock(w, circle);
    });
  });
  RegisterDetailBlock(DetailKind::dkPlane, [](LegendWriter& l) { RunBlock(l, WritePlaneBlock); });
}

}  // namespace kv
