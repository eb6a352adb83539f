// The graph picture page: never shown, it carries the landscape report that prints the picture of the
// graph window or of the fractal window.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "reports/report_engine.h"
#include "reports/report_objects.h"

namespace kv {

class TForm24 : public QObject {
 public:
  explicit TForm24(QObject* parent = nullptr);

  // The page's image as the callers handle it. Its bounds are in page pixels with the paper's top-left
  // corner at 0,0 (margins included); the picture shows at its natural size (its device-independent
  // size, for a picture with a pixel ratio) from the image's top-left corner, clipped to the image.
  class PageImage {
   public:
    QRect Bounds() const;
    void SetBounds(int Left, int Top, int Width, int Height);
    // The drawing surface: when the image has no picture yet, a new white one of the image's current
    // size, so callers set the bounds before they draw.
    QImage& Picture();
    void SetPicture(const QImage& picture);

   private:
    friend class TForm24;
    explicit PageImage(TForm24& page) : page_(page) {}
    ReportItem& Item() const;
    TForm24& page_;
  };

  Report Rep;  // title band QRBand1; the image QRImage1 and the label QRLbl_Graph stand on the page
  PageImage QRImage1;

  // Empties the caption of QRLbl_Graph, so the page carries the picture alone.
  void RepBeforePrint();
  // Releases the page once its preview has closed.
  void RepAfterPreview();

 private:
  // Page pixels to the title band's pixels: the band starts at the top-left margin corner.
  QPoint BandOrigin() const;
};

extern QPointer<TForm24> Form24;

}  // namespace kv
