/*
 * Moves pictures between the drawing of the graph window and files, the clipboard and the printer.
 * What goes out is taken from PaintBoxSurface; what comes in is written onto it, by the loading
 * commands into CompositeLayer as well, and an update of the paint box follows. The handlers are
 * reached by name through the command table, and three of them tell two menu items apart by their
 * sender. Form2 can be null, so it is tested before use.
 */
#include "graph2d/graph_picture_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/display_settings.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/panel_visibility.h"
#include "platform/picture_files.h"
#include "reports/graph_picture_report.h"

namespace kv {

namespace {

// The window shows CompositeLayer this many rows down in PaintBoxSurface.
constexpr int kCompositeTopOnSurface = 4;

// The sender's own object name is tried first, then what the window holds under `name` as a menu
// item or control. A null sender matches nothing, so a handler run without one takes its default
// branch: the complete picture, or the solid insertion.
bool SenderIs(QObject* sender, const char* name) {
  if (!sender) return false;
  if (sender->objectName() == QLatin1String(name)) return true;
  return Form2 && (Form2->Item(name) == sender || Form2->Control(name) == sender);
}

void RefreshPaintBox() {
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

// Loads the chosen bitmap or metafile onto the drawing: the paint box and CompositeLayer show it over
// the graph background until the next repaint.
void LoadPictureOntoDrawing(const char* dialogName, const QString& folder, PictureFormat format) {
  const FileDialogRow* row = FindGraphFileDialog(dialogName);
  if (!row) return;
  int filterIndex = 1;
  const QString name = RunGraphFileDialog(*row, DataPath(folder), &filterIndex);
  if (name.isEmpty()) return;
  // Tested apart from the load, so that a missing file gets its own message and not the one about
  // an unreadable image.
  if (!QFileInfo::exists(name)) {
    ShowCatalogMessage(156, {}, MsgError);
    return;
  }
  QString error;
  const QImage picture = LoadPictureFile(name, format, &error);
  if (picture.isNull()) {
    ShowPlainMessage(
        QStringLiteral("The file %1 cannot be loaded: it is not an image that this program can read.")
            .arg(QDir::toNativeSeparators(name)),
        MsgError);
    return;
  }
  if (PaintBoxSurface.isNull()) return;
  // The picture is first laid on a background of the surface's size, so a smaller one is
  // surrounded by GraphBackColor and a larger one is cut at the right and bottom.
  QImage background;
  const QSize surface = LayerSize(PaintBoxSurface);
  SizeLayer(background, surface.width(), surface.height(), GraphBackColor);
  CopyLayer(background, QPoint(0, 0), picture, QPoint(0, 0), picture.size());
  CopyLayer(PaintBoxSurface, QPoint(0, 0), background, QPoint(0, 0), surface);
  // Taken from 4 rows down because the surface shows row 0 of the composite at its row 4: row 10
  // of the picture goes to row 6 of CompositeLayer and so appears at row 10 again.
  CopyLayer(CompositeLayer, QPoint(0, 0), background, QPoint(0, kCompositeTopOnSurface), surface);
  RefreshPaintBox();
}

// Draws the paint box's picture onto the picture page's image.
void DrawPicturePage(TForm24& page, const QImage& surface) {
  const QRect bounds = page.QRImage1.Bounds();
  if (surface.isNull() || bounds.isEmpty()) return;
  const QSize size = LayerSize(surface);
  // The painter takes the source rectangle in the surface's device pixels.
  const double surfaceRatio = surface.devicePixelRatio();
  auto inDevicePixels = [surfaceRatio](const QRect& r) {
    return QRectF(r.x() * surfaceRatio, r.y() * surfaceRatio, r.width() * surfaceRatio,
                  r.height() * surfaceRatio);
  };
  // With this window the source is stretched to the target and its proportions are not kept. For a
  // surface of 800 x 600, CompositeOffsetX 0 and HypothesisTestGraph set, the source is 795 x 565
  // from row 5 on.
  if (TopicFormExists(kHypothesisTestWindow.windowClass)) {
    const QRect source(0, 5, size.width() - CompositeOffsetX - 5,
                       size.height() - (HypothesisTestGraph ? 35 : 25));
    const QRect target(0, 5, bounds.width() - 5, bounds.height());
    QPainter painter(&page.QRImage1.Picture());
    if (!source.isEmpty() && !target.isEmpty()) painter.drawImage(target, surface, inDevicePixels(source));
    return;
  }
  // The intersection cuts the rectangle back to the surface, which a negative offset could exceed:
  // a width of 800 and CompositeOffsetX -10 give 808, reduced to 800.
  const QRect source =
      QRect(0, 5, size.width() - CompositeOffsetX - 2, size.height() - CompositeOffsetY - 10) & QRect(QPoint(), size);
  if (source.isEmpty()) return;
  // The 1.0 keeps a small picture from being enlarged. On bounds of 1080 x 640 a source of 800 x
  // 500 gives 1.0, one of 2160 x 1000 gives 0.5.
  const double scale =
      std::min({1.0, double(bounds.width()) / source.width(), double(bounds.height()) / source.height()});
  if (scale >= 1.0) {
    // Centred by the width of the whole surface, not of the source. The clamp needs an upper limit
    // of at least 0, which holds here because a scale of 1 means the source is no wider than the
    // bounds.
    const int k = int(std::nearbyint((bounds.width() - size.width()) / 2.0));
    QPainter painter(&page.QRImage1.Picture());
    painter.drawImage(QPointF(std::clamp(k, 0, bounds.width() - source.width()), 0), surface, inDevicePixels(source));
    return;
  }
  // A picture larger than the page is fitted into the image, its proportions kept; it keeps its own
  // pixels for the printer and shows at the image's size through its pixel ratio.
  const double ratio = 1.0 / scale;
  // With a scale of 0.5 and a surface ratio of 1, bounds of 1080 x 640 give 2160 x 1280 pixels,
  // which the final ratio of 2 shows at 1080 x 640 again.
  QImage sharp(int(std::ceil(bounds.width() * ratio * surfaceRatio)),
               int(std::ceil(bounds.height() * ratio * surfaceRatio)), QImage::Format_RGB32);
  if (sharp.isNull()) return;
  sharp.fill(Qt::white);
  sharp.setDevicePixelRatio(surfaceRatio);
  {
    QPainter painter(&sharp);
    const double logicalWidth = sharp.width() / surfaceRatio;
    painter.drawImage(QPointF(std::max(0.0, (logicalWidth - source.width()) / 2), 0), surface, inDevicePixels(source));
  }
  // Changed only after the painter's block has ended, because the drawing above was laid out in
  // the surface's own ratio.
  sharp.setDevicePixelRatio(ratio * surfaceRatio);
  page.QRImage1.SetPicture(sharp);
}

// Hides the trigonometry panel for the print as its "Hide" button does; true when it was shown.
bool HideTrigonometryPanel() {
  if (!Form2 || !Form2->Pan_Trigon) return false;
  if (!(ConeSectionGraph || PyramidSectionGraph || SineCosineGraph) || Form2->Pan_Trigon->isHidden())
    return false;
  if (GraphCommandRegistered("Btn_EinblendClick")) {
    RunGraphCommand("Btn_EinblendClick", Form2->Control("Btn_Einblend"));
  }
  // Covers a command that is not registered or has left the panel shown. Form2 is tested again
  // because the command has run in between.
  if (Form2 && !Form2->Pan_Trigon->isHidden()) {
    Form2->Pan_Trigon->hide();
    if (QToolButton* again = Form2->Button("Btn_Einblenden")) again->show();
  }
  return true;
}

}  // namespace

QImage TakeGraphPicture(GraphPictureArea area) {
  if (PaintBoxSurface.isNull()) return {};
  QImage picture;
  if (area == GraphPictureArea::Complete) {
    const QSize surface = LayerSize(PaintBoxSurface);
    // One column less than the surface: 800 x 600 gives a picture of 799 x 600.
    SizeLayer(picture, surface.width() - 1, surface.height(), GraphBackColor);
    CopyLayer(picture, QPoint(0, 0), PaintBoxSurface, QPoint(0, 0), LayerSize(picture));
    return picture;
  }
  // A curve box of 600 x 400 gives 601 x 402 for saving and 601 x 401 for copying. Whatever
  // reaches past the surface keeps the background colour.
  const QSize size = PaintBox2Rect.size() + QSize(1, area == GraphPictureArea::GraphicForSave ? 2 : 1);
  SizeLayer(picture, size.width(), size.height(), GraphBackColor);
  CopyLayer(picture, QPoint(0, 0), PaintBoxSurface, PaintBox2Origin(), size);
  return picture;
}


void M_Ges_BmpClick(QObject* sender) {
  // Taken before a dialog opens, so the file receives the drawing as it stood when the command was
  // chosen.
  const QImage picture = TakeGraphPicture(SenderIs(sender, "M_Darst_BMP") ? GraphPictureArea::GraphicForSave
                                                                          : GraphPictureArea::Complete);
  if (picture.isNull()) return;
  const FileDialogRow* dialog = FindGraphFileDialog("SaveDialog1");
  if (!dialog) return;
  // A copy, because the row in the table is shared and only this call wants the other title.
  FileDialogRow row = *dialog;
  row.title = QStringLiteral("Save image");
  int filterIndex = 1;
  QString name = RunGraphFileDialog(row, DataPath("Bitmaps"), &filterIndex);
  if (name.isEmpty()) return;
  // A typed extension of a known format decides; otherwise the chosen filter does and names the file.
  const std::optional<PictureFormat> typed = PictureFormatOfFileName(name);
  const PictureFormat format =
      typed.value_or(PictureFormatOfFilterIndex(filterIndex).value_or(PictureFormat::Bitmap));
  if (!typed) name = WithPictureExtension(name, format);
  // Asked after the extension has been added, since the completed name is the one that would be
  // overwritten. Any answer but Yes ends the command without saving.
  if (QFileInfo::exists(name) &&
      AskCatalogMessage(26, {QDir::toNativeSeparators(name)}, MsgWarning, MbYes | MbNo) != MrYes) {
    return;
  }
  QString error;
  if (!SavePictureFile(picture, name, format, &error)) {
    ShowPlainMessage(QStringLiteral("The image could not be saved in the file %1.\n%2")
                         .arg(QDir::toNativeSeparators(name), error),
                     MsgError);
  }
}

void M_BildkopierenClick(QObject* sender) {
  const QImage picture = TakeGraphPicture(
      SenderIs(sender, "M_kopieren_Darst") ? GraphPictureArea::GraphicForCopy : GraphPictureArea::Complete);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (picture.isNull() || !clipboard) return;
  clipboard->setImage(picture);
  GraphImageCopied = 1;
  if (Form2) {
    if (QAction* item = Form2->Item("M_Bildeinfuegen")) item->setEnabled(true);
  }
}

void M_Bmp_VollClick(QObject* sender) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QImage picture = clipboard ? clipboard->image() : QImage();
  if (picture.isNull()) {
    ShowPlainMessage(QStringLiteral("The clipboard holds no image to implement."), MsgError);
    return;
  }
  if (PaintBoxSurface.isNull()) return;
  // The AND lets white parts of the picture leave the drawing as it is, while black ones turn it
  // black. Both branches write to PaintBoxSurface only; CompositeLayer keeps the drawing without
  // the inserted picture.
  if (SenderIs(sender, "M_Bmp_Trans")) {
    AndLayer(PaintBoxSurface, QPoint(0, 0), picture, QPoint(0, 0), LayerSize(PaintBoxSurface));
  } else {
    CopyLayer(PaintBoxSurface, QPoint(0, 0), picture, QPoint(0, 0), LayerSize(PaintBoxSurface));
  }
  RefreshPaintBox();
}

void Bmp1Click(QObject*) {
  LoadPictureOntoDrawing("OpenDialog1", QStringLiteral("Bitmaps"), PictureFormat::Bitmap);
}

void WMFClick(QObject*) {
  LoadPictureOntoDrawing("OpenDialog5", QStringLiteral("WMF"), PictureFormat::Metafile);
}

void DruckenmitVorschau1Click(QObject*) {
  const bool panelsShown = ShowDemoPanels(false);
  const bool trigHidden = HideTrigonometryPanel();
  // QImage shares its pixels until one side is written to, so this keeps the present picture even
  // when the surface is painted on later.
  const QImage printBitmap = PaintBoxSurface;

  CreateFormOnceMode(Form24, 0);
  if (Form24) {
    // The bounds come before the drawing, which reads them to choose its scale.
    Form24->QRImage1.SetBounds(20, 60, 1080, 640);
    DrawPicturePage(*Form24, printBitmap);
    PreviewReport(Form24, &Form24->Rep);
  }

  // Whatever the preview covered comes back where it stood.
  if (!printBitmap.isNull() && !PaintBoxSurface.isNull()) {
    CopyLayer(PaintBoxSurface, QPoint(0, 0), printBitmap, QPoint(0, 0), LayerSize(printBitmap));
    RefreshPaintBox();
  }
  // Only what this command has hidden is shown again; a panel that was hidden before stays so.
  if (trigHidden && Form2) {
    Form2->Pan_Trigon->show();
    if (QToolButton* again = Form2->Button("Btn_Einblenden")) again->hide();
  }
  if (panelsShown) ShowDemoPanels(true);
}

void Drucken1Click(QObject*) {
  if (!Form2) return;
  const bool panelsShown = ShowDemoPanels(false);
  const bool printed = PrintFormImage(Form2);
  if (panelsShown) ShowDemoPanels(true);
  if (!printed) ShowPlainMessage(QStringLiteral("The graph window could not be printed."), MsgError);
}

// The names are the keys by which the handlers are run later. Registering again replaces the
// entries and adds none.
void InstallGraphPictureCommands() {
  RegisterGraphCommand("M_Ges_BmpClick", M_Ges_BmpClick);
  RegisterGraphCommand("M_BildkopierenClick", M_BildkopierenClick);
  RegisterGraphCommand("M_Bmp_VollClick", M_Bmp_VollClick);
  RegisterGraphCommand("Bmp1Click", Bmp1Click);
  RegisterGraphCommand("WMFClick", WMFClick);
  RegisterGraphCommand("DruckenmitVorschau1Click", DruckenmitVorschau1Click);
  RegisterGraphCommand("Drucken1Click", Drucken1Click);
}

}  // namespace kv
