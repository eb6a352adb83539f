// The world window of the graph window and its mapping to pixels: shared view state, world/pixel
// conversions, zoom, scroll and the reset to the default view from Global.ini.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

// The world window (world units; the commands keep XL < XR and YU < YO).
extern double ViewXL, ViewXR;
extern double ViewYU, ViewYO;
// Copy of ViewYO taken after every change of the edges by the commands; the origin is computed from it.
extern double ViewYOCopy;

// Size in pixels that the world window fills.
extern std::int32_t DrawWidth, DrawHeight;
// World units per pixel.
extern double ScaleX, ScaleY;
// Pixel position of the world origin.
extern double OriginX, OriginY;
// Extra pixels added to every converted y (set by some topic painters).
extern std::uint8_t ScreenOffsetY;
// World width and height; the painters recompute them with ComputeViewSize before use.
extern double ViewWidth, ViewHeight;

// Grid steps and the edge each was taken from, set by the equal-scaling reset.
extern double GridStepX, GridStepY;
extern double GridStartX, GridStartY;
// The equal-scaling default view computed from the settings.
extern double EqualViewXL, EqualViewXR, EqualViewYU, EqualViewYO;

// The drawing has a fixed size on 800- and 1024-pixel-wide screens.
extern bool FixedDrawingSize;
// 1 while the mouse drags a zoom rectangle; the zoom commands clear it.
extern std::int32_t ZoomRectActive;
// "Mouse zooming exactly".
extern bool MouseZoomExact;

// The four edges of a world window.
struct ViewEdges {
  double XL = 0;
  double XR = 0;
  double YU = 0;
  double YO = 0;
  bool operator==(const ViewEdges&) const = default;
};

ViewEdges CurrentView();
// Sets the four edges (not ViewYOCopy).
void SetView(const ViewEdges& view);
// True when every edge is finite and XL < XR, YU < YO.
bool IsAscending(const ViewEdges& view);

// Nearest integer, halves to the even neighbour; NaN gives 0, the result is clamped to ±limit.
int NearestClamped(Extended v, int limit = 2147483647);

// ScaleX, ScaleY from the edges and the drawing size. A drawing size below 1 or a scale that is not
// finite leaves both scales unchanged and gives false.
bool ComputeScales();
// Pure form of the above.
bool ScalesFor(const ViewEdges& view, int drawWidth, int drawHeight, double& scaleX, double& scaleY);

// How the painters place the origin.
struct OriginRule {
  bool equalScaling = false;
  bool sineCosine = false;  // "Sine - Cosine" mode: OriginY from the edges and DrawHeight
  bool shiftX = false;      // modes whose content painter adds 1 to OriginX
};
// OriginX, OriginY from the edges, ViewYOCopy, DrawWidth/DrawHeight and ScaleY. A failed division
// leaves the origin unchanged.
void ComputeOrigin(const OriginRule& rule = {});
// ViewWidth := ViewXR − ViewXL, ViewHeight := ViewYO − ViewYU.
void ComputeViewSize();

// World to pixel: x' = Nearest(x ÷ ScaleX + OriginX), y' = Nearest(OriginY − y ÷ ScaleY) + ScreenOffsetY,
// each clamped to ±limit (2147483647 for moves and lines, 32767 for ellipses, 10000 for curve points).
int WorldToPixelX(Extended x, int limit = 2147483647);
int WorldToPixelY(Extended y, int limit = 2147483647);

// Pixel offsets of the drawing inside the paint box used by the mouse mapping.
inline constexpr int kMouseOffsetX = 45;
inline constexpr int kMouseOffsetY = 5;
// Pixel to world for a mouse position in the paint box: x = (px − 45) × ScaleX + ViewXL,
// y = ViewYO − (py − 5) × ScaleY.
Extended PixelToWorldX(Extended px);
Extended PixelToWorldY(Extended py);

// What a zoom command did; the window sets its buttons and repaints from it. An empty enabled state
// leaves that command as it is.
struct ZoomOutcome {
  bool needsReset = false;  // the scale guard hit: the caller runs the view reset instead
  bool repaint = false;
  std::optional<bool> zoomInEnabled;   // Sp_Btn_Zoom_Kleiner, M_Zoom_Kleiner
  std::optional<bool> zoomOutEnabled;  // Sp_Btn_Zoom_Groesser (and M_Zoom_Groesser after a zoom in)
};

// Below this many world units per pixel on either axis the zoom commands reset the view instead.
inline constexpr double kMinZoomScale = 0.0005;
// Zoom in keeps the edges inside ±this.
inline constexpr double kZoomLimit = 1000000.0;

// Halves the four edges (towards the world origin), clamps them to ±1000000 (an axis wholly beyond the
// limit stays halved), recomputes the scales and
// ViewYOCopy. With the scale guard hit it only clears ZoomRectActive and asks for the reset.
ZoomOutcome ZoomIn();
// Doubles the four edges; an axis whose range would stay below 0.008 (x) / 0.007 (y) keeps its edges
// and disables zoom in. Always repaints.
ZoomOutcome ZoomOut();

// Scrolling is off in these modes: the caller passes whether one of its mode flags (SineCosineGraph,
// LawOfGreatNumbersMode, HypothesisTestGraph, TangentCotangentMode) is set.
bool ScrollingLocked(bool modeFlagSet, int demoNumber);
// One scroll step for a bar position of −1 or 1 (one eighth of the range; vertical −1 moves up,
// horizontal 1 moves right); position 0 does nothing. Returns true when the view moved (then repaint).
bool ScrollVertical(int position);
bool ScrollHorizontal(int position);
// The bar position a key sets (Qt::Key values): Page Up/Up −1 and Page Down/Down 1 on the vertical bar,
// Left −1 and Right 1 on the horizontal bar; nullopt for other keys.
struct ScrollKey {
  bool vertical = false;
  int position = 0;
};
std::optional<ScrollKey> ScrollKeyFor(int key);

// Global.ini [Graph] keys of the view, and their defaults for empty or non-numeric values.
double GraphSettingsReal(const char* key);

// The edges of the default view from Global.ini [Graph]. With equal scaling it also sets GridStart/Step
// and EqualView*; scaling type 0 ("LIN") is treated as types 1 and 3. Returns false, changing nothing,
// when the edges would not be ascending.
bool ReadSettingsView(bool equalScaling, std::uint8_t scalingType, ViewEdges& view);

// What the reset needs from the window.
struct ViewResetInput {
  bool equalScaling = false;
  std::uint8_t scalingType = 3;
  int layerWidth = 0;   // LayerWidth
  int layerHeight = 0;  // LayerHeight
  int compositeOffsetY = 0;
  QSize screen;  // for FixedDrawingSize
};

// The drawing size of the reset (each at least 1 pixel).
QSize ResetDrawingSize(const ViewResetInput& input);

// The drawing size of the window's creation step from its client size: client − (67, 40); with
// FixedDrawingSize 800 × 600 on 800-pixel-wide screens and 1000 × screen height on 1024-pixel-wide ones;
// with equal scaling the height is the width. Each at least 1 pixel.
QSize CreationDrawingSize(QSize client, bool equalScaling, QSize screen);

// The reset to the default view: edges from the settings, DrawWidth/DrawHeight, with equal scaling the
// EqualView* edges, then `topicView` (the fixed views of single topics, which set the edges directly),
// ViewYOCopy and the scales. Edges that are not ascending keep the previous view. Returns true when an
// edge changed (the caller repaints).
bool ResetView(const ViewResetInput& input, const std::function<void()>& topicView = {});

// The enabled state of "Reset view to default": false when the view equals the "-Koord" view of the
// settings, else true; nullopt (leave it as it is) in demonstration 52.
std::optional<bool> ResetViewEnabled(int demoNumber);

// "Mouse zooming exactly": sets MouseZoomExact and writes Global.ini [Graph] "Zoomexakt".
void SetMouseZoomExact(bool on);

}  // namespace kv
