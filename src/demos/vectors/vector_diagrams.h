// The diagram steps of the vector and slope painter and what they share: the figure coordinates, the
// fonts, the recorded texts and the panel's controls by name.
#pragma once

#include <QFont>
#include <QString>
#include <cmath>
#include <functional>

#include "core/canvas.h"
#include "graph2d/view_transform.h"
#include "platform/widget_declarations.h"

namespace kv {

// Colours of the diagrams.
inline constexpr TColor kDiagramBlue = 0xFF0000, kDiagramGreen = 0x008000, kDiagramRed = 0x0000FF, kDiagramBlack = 0,
                        kDiagramWhite = 0xFFFFFF;

// A world point on the figure bitmap.
inline double FigX(double x) { return OriginX + x / ScaleX; }
inline double FigY(double y) { return OriginY - y / ScaleY + 5; }
inline int Px(double v) { return int(std::lround(v)); }

// A font of the pictures, `points` at 96 dpi.
QFont PanelFont(const char* family, int points, bool bold = false);

// The figure bitmap of one paint, with the control that caused it.
struct PanelFigure {
  Canvas& canvas;
  QObject* sender = nullptr;
  int bottom = 0;  // B, the scale's bottom row
  // TextOut, recorded for LastPanelTexts().
  void Text(int x, int y, const QString& text);
  void Line(double x1, double y1, double x2, double y2);
  void Pen(TColor colour, int width, GdiPenStyle style = GdiPenStyle::Solid);
};

// Controls of a panel by name; null when missing.
QScrollBar* PanelBar(QWidget* panel, const char* name);
bool PanelChecked(QWidget* panel, const char* name);
QLabel* PanelLabel(QWidget* panel, const char* name);
void SetPanelLabel(QWidget* panel, const char* name, const QString& text);

// A field of the linear combination panel as a number (blanks removed); false when it holds none.
bool CombinationFieldNumber(QWidget* panel, const char* name, double& value);

void DrawTangentDiagram(PanelFigure& figure, QWidget* panel);
void DrawSlopeDiagram(PanelFigure& figure, QWidget* panel);
void DrawLineVectorsDiagram(PanelFigure& figure, QWidget* panel);
// The component labels after the composition.
void WriteLineVectorLabels(QWidget* panel, QObject* sender);
// False when a vector field holds no number: nothing is drawn then.
bool DrawCombinationDiagram(PanelFigure& figure, QWidget* panel);
// The content painter's section of the linear combination (on the curve canvas); false as above.
bool DrawCombinationSection(QWidget* panel);
// Runs `draw` recording its texts on their own; they become LastPanelTexts().
void RecordPanelTexts(const std::function<void()>& draw);
// Fills the tangent and cotangent tables as at 0° (tests and benchmarks start from here).
void ResetTangentTables();

}  // namespace kv
