// The off-screen layers of the graph window: created empty at start and sized by the window, cleared to
// the graph background and combined with a bitwise AND, so the background (white by default) lets the
// lower picture show through.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/types.h"

namespace kv {

// Kept for the program's life; 0 x 0 until the graph window first lays itself out.
extern QImage CompositeLayer;  // the whole drawing area as the paint box shows it
extern QImage ContentLayer;    // the topic content
extern QImage ObjectLayer;     // objects and demonstration figures, redrawn at every composition
extern QImage SavedLayer;      // the last composed curve box; a running demonstration's canvas
extern QImage AuxLayer;        // working bitmap of the content painter

// What the paint box Pb_PaintBox1 of the graph window shows, at that box's size. Painters that draw
// "on the screen" draw here, through the canvases below; the window shows it as it is.
extern QImage PaintBoxSurface;
// Where the two paint boxes lie in the graph window's client area; kept by the window.
extern QRect PaintBox1Rect;  // Pb_PaintBox1, the whole drawing area
extern QRect PaintBox2Rect;  // Pb_PaintBox2, the curve box
// Where Pb_PaintBox2's (0, 0) lies in PaintBoxSurface.
QPoint PaintBox2Origin();

// Created and freed by each graph window; null while no window exists.
extern std::unique_ptr<QImage> DemoTextLayer;
extern std::unique_ptr<QImage> LegendLayer;

// The pixel format of every layer.
inline constexpr QImage::Format kLayerFormat = QImage::Format_RGB32;

// Layers hold the screen's device pixel ratio (at least 1) of device pixels per logical pixel, so curves
// and texts are drawn at the screen's own resolution; sizes, positions and every painter work in logical
// pixels.
double LayerPixelRatio();
// The layer's size in logical pixels.
QSize LayerSize(const QImage& layer);

// Fills the layer with the colour.
void ClearLayer(QImage& layer, TColor colour);
// Gives the layer the logical size (at least 0 x 0) at LayerPixelRatio() (a new image only when that
// differs) and clears it.
void SizeLayer(QImage& layer, int width, int height, TColor colour);

// dest := dest AND source for the rectangle of `size` taken from `sourceOrigin` of the source and placed
// at `destOrigin` of the destination, all in logical pixels (a source of another pixel ratio is scaled to
// the destination's); the parts outside either image are left out.
void AndLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size);
// The same with a plain copy.
void CopyLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size);
// CopyLayer followed by AndLayer(andTarget, (0, 0), dest, (0, 0), size of dest), in one pass. With
// `clearTargetFirst` the target is cleared to that colour first, which that pass does without a pass of its own.
void CopyLayerThenAnd(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size,
                      QImage& andTarget, std::optional<TColor> clearTargetFirst = std::nullopt);
// The layer cleared to the colour outside `keep` (logical pixels); the pixels inside stay.
void ClearLayerOutside(QImage& layer, TColor colour, const QRect& keep);
// ClearLayer(dest, colour) followed by CopyLayer, in one pass over the layer.
void ClearAndCopyLayer(QImage& dest, TColor colour, QPoint destOrigin, const QImage& source, QPoint sourceOrigin,
                       QSize size);

// Gives PaintBoxSurface the size of Pb_PaintBox1 (keeping what fits of its picture).
void SizePaintBoxSurface(QSize size, TColor background);
// Copies CompositeLayer from its origin onto PaintBoxSurface at (0, top), the surface's size.
void ShowCompositeOnSurface(int top);
// The same leaving out the part `done` of CompositeLayer, which the surface holds already.
void ShowCompositeOnSurfaceExcept(int top, const QRect& done);
// ShowCompositeOnSurface(top) and ClearAndCopyLayer(AuxLayer, auxBackground, auxTo, CompositeLayer, (0, 0),
// auxSize), in one pass over the composite where they can be.
void ShowCompositeOnSurfaceWithAux(int top, TColor auxBackground, QPoint auxTo, QSize auxSize);
// Whether AuxLayer holds what ClearAndCopyLayer(AuxLayer, background, to, CompositeLayer, (0, 0), size) would
// leave, from the last such copy, with neither layer written since.
bool AuxHoldsCompositeCopy(TColor background, QPoint to, QSize size);

// The cells of the texts written into ObjectLayer, DemoTextLayer and LegendLayer since each was last
// cleared (logical pixels of the layer). Where such a layer is ANDed into another image, the pixels of
// those cells are copied instead, so a text hides the lines of the layers beneath it.
const QList<QRect>* TextCellsOf(const QImage& layer);
// Writes the text cells of the last composition into CompositeLayer back over what was drawn there since
// (the frame's axes and grid), unless one of the `sources` has been drawn anew since.
void RestoreTextCells(QImage& layer, std::span<const QImage* const> sources);

// While one lives, the texts written into PaintBoxSurface (a topic's figure drawn straight onto the paint
// box) stand on their own cells there as the text layers' do: the thin lines under them go, and the lines
// drawn later stop at them.
class SurfaceTextsKept {
 public:
  explicit SurfaceTextsKept(TColor background);
  ~SurfaceTextsKept();
  SurfaceTextsKept(const SurfaceTextsKept&) = delete;
  SurfaceTextsKept& operator=(const SurfaceTextsKept&) = delete;

 private:
  bool outer_;
};

// Forgets the text cells of every layer, as a clear of each does.
void ForgetTextCells();

// Creates the two text layers of a graph window (empty) and frees them; both forget every layer's text
// cells, which belong to the window's picture.
void CreateTextLayers();
void FreeTextLayers();

// Sizes the five program-life layers and the demonstration text layer for a screen, as the graph
// window's resize step does: CompositeLayer, ObjectLayer, ContentLayer and SavedLayer one pixel
// narrower than the screen, AuxLayer and DemoTextLayer the screen's size, all cleared.
void SizeLayersForScreen(int layerWidth, int layerHeight, TColor background);

// The composition of the layers into the curve-box picture and into CompositeLayer.
struct CompositionInput {
  QSize curveBox;                  // size of the curve box (Pb_PaintBox2)
  QSize textLayers;                // LayerWidth x LayerHeight
  QPoint compositeOrigin;          // where the picture lands in CompositeLayer
  bool functionPlotShift = false;  // content taken from (45, 0) to (0, 4)
  bool withLegend = false;         // the legend layer is combined, from (45, 0)
  bool keepSaved = false;          // SavedLayer := the picture
  bool returnPicture = true;       // else the picture is built a row at a time and an empty image returned
  bool composeLater = false;       // only the layers are prepared: the caller composes them again at once
  TColor background = 0xFFFFFF;
};
// The demonstrations (0: none) whose composition keeps its picture in SavedLayer.
bool KeepsSavedLayer(int demoNumber);

// A layer ANDed into a composed picture (its `from` placed at `to` of the picture), or one the picture is
// copied to (the picture's `from` placed at `to` of the layer). `size` limits the part taken (default: the
// picture's size); a source with `replace` is copied into the picture as CopyLayer does, not ANDed.
struct PictureLayer {
  QImage* image = nullptr;
  QPoint to, from;
  std::optional<QSize> size = std::nullopt;
  bool replace = false;
};
// The picture of the logical `size` cleared to the background, ANDed with (or copied from) each source in
// turn and copied to each target (the parts outside either image left out), as those steps one after the
// other would leave them; `picture` receives it when given, else it is built a row at a time and only the
// targets get it.
void ComposePicture(QSize size, TColor background, std::span<const PictureLayer> sources,
                    std::span<const PictureLayer> targets, QImage* picture = nullptr);

// Runs steps 1 to 8 of the composition; `redrawObjects` redraws ObjectLayer after it was cleared and
// `paintLegend` writes the legend into LegendLayer (each may be empty). Returns the curve-box picture.
QImage ComposeLayers(const CompositionInput& input, const std::function<void()>& redrawObjects = {},
                     const std::function<void()>& paintLegend = {});

}  // namespace kv
