/*
 * Turns a QImage into the bytes of a BMP, GIF, JPEG or placeable WMF file, and reads BMP and WMF
 * files back. Saving runs from SavePictureFile through EncodePicture to the encoder of the format,
 * and the bytes are complete in memory before the file is written. Loading runs from
 * LoadPictureFile to DecodeBitmap or DecodeMetafile, which check the sizes stored in the data
 * before relying on them. Failure travels as an empty QByteArray or a null QImage, with the reason
 * in an optional error string. The metafile reader knows little more than the records the writer
 * here produces.
 */
#include "platform/picture_files.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/atomic_write.h"

namespace kv {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;
// Function numbers of the metafile records that are written or accepted here; DecodeMetafile gives
// up on a record with another number.
constexpr quint16 kMetaEof = 0x0000;
constexpr quint16 kMetaSetMapMode = 0x0103;
constexpr quint16 kMetaSetWindowOrg = 0x020B;
constexpr quint16 kMetaSetWindowExt = 0x020C;
constexpr quint16 kMetaStretchDib = 0x0F43;
constexpr quint32 kSrcCopy = 0x00CC0020u;
constexpr int kMetafileLimit = 32767;  // coordinates are 16-bit
// Larger pictures than any screen are refused before their memory is taken.
constexpr qint64 kMaxDecodedPixels = qint64(16384) * 4096;

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// ---- Little-endian writing and reading ----

class LeWriter {
 public:
  // Keeps a reference, so the array must outlive the writer. Writes go to the array's current end,
  // which lets EncodeMetafile checksum and resize the array between them.
  explicit LeWriter(QByteArray& out) : out_(out) {}
  void U16(quint16 v) {
    out_.append(char(v & 0xFF));
    out_.append(char(v >> 8));
  }
  // Low word first: 0x00CC0020 goes out as the bytes 20 00 CC 00.
  void U32(quint32 v) {
    U16(quint16(v & 0xFFFF));
    U16(quint16(v >> 16));
  }
  void I16(qint16 v) { U16(quint16(v)); }
  void I32(qint32 v) { U32(quint32(v)); }

 private:
  QByteArray& out_;
};

// A read past the end gives 0 and clears ok_, which Seek does not set again, so a caller can read
// a whole header and test Ok() once. The data is held by reference and must outlive the reader.
class LeReader {
 public:
  LeReader(const QByteArray& data, qsizetype pos) : data_(data), pos_(pos) {}
  // Subtracting n from the size, rather than adding it to pos_, keeps a huge n from overflowing
  // the sum.
  bool Has(qsizetype n) const { return pos_ >= 0 && n >= 0 && pos_ <= data_.size() - n; }
  quint16 U16() {
    if (!Has(2)) {
      ok_ = false;
      pos_ = data_.size();
      return 0;
    }
    const auto* p = reinterpret_cast<const uchar*>(data_.constData() + pos_);
    pos_ += 2;
    return quint16(p[0] | (p[1] << 8));
  }
  quint32 U32() {
    // Two statements fix the order of the reads; inside one expression the compiler could take the
    // high word first.
    const quint32 lo = U16();
    const quint32 hi = U16();
    return lo | (hi << 16);
  }
  qint16 I16() { return qint16(U16()); }
  qint32 I32() { return qint32(U32()); }
  qsizetype Pos() const { return pos_; }
  void Seek(qsizetype pos) { pos_ = pos; }
  bool Ok() const { return ok_; }

 private:
  const QByteArray& data_;
  qsizetype pos_;
  bool ok_ = true;
};

// ---- Qt writers ----

QByteArray EncodeWithQt(const QImage& picture, const char* format, int quality, QString* error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A negative quality leaves the writer's default in place, as EncodePicture asks for bitmaps.
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
    SetError(error, writer.errorString());
    return {};
  }
  return bytes;
}

// ---- GIF ----

int WriteGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  // giflib hands back the pointer given to EGifOpen as UserData, here the output array. Returning
  // the full length reports success; a smaller number would count as a failed write.
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// An index is one byte and points into the palette, so the palette can hold at most 256 colours.
struct IndexedPicture {
  std::vector<GifColorType> palette;
  std::vector<GifByteType> indices;  // row by row
};

// The picture's own colours when there are at most 256, in order of first appearance.
bool ExactPalette(const QImage& rgb, IndexedPicture& out) {
  QHash<QRgb, int> index;
  out.indices.resize(size_t(rgb.width()) * size_t(rgb.height()));
  size_t at = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      // The top byte of an RGB32 pixel is no part of its colour; setting it makes equal colours
      // equal keys.
      const QRgb c = line[x] | 0xFF000000u;
      auto it = index.constFind(c);
      if (it == index.constEnd()) {
        // The 257th colour ends the attempt and leaves `out` partly filled, so the caller has to
        // clear it.
        if (index.size() == 256) return false;
        // The size before the insertion is the new colour's number, which matches the place
        // push_back gives it in the palette.
        it = index.insert(c, int(index.size()));
        out.palette.push_back(
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
      }
      out.indices[at++] = GifByteType(it.value());
    }
  }
  return true;
}

// Median cut over the picture; when the quantiser fails, a fixed 6 x 7 x 6 colour cube.
void QuantisedPalette(const QImage& rgb, IndexedPicture& out) {
  const size_t n = size_t(rgb.width()) * size_t(rgb.height());
  std::vector<GifByteType> r(n), g(n), b(n);
  size_t at = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x, ++at) {
      r[at] = GifByteType(qRed(line[x]));
      g[at] = GifByteType(qGreen(line[x]));
      b[at] = GifByteType(qBlue(line[x]));
    }
  }
  out.indices.assign(n, 0);
  std::vector<GifColorType> map(256);
  int mapSize = 256;
  // mapSize goes in as the most colours allowed and comes back as the number the quantiser
  // produced, so the map is cut to it.
  if (GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &mapSize, r.data(), g.data(), b.data(),
                        out.indices.data(), map.data()) == GIF_OK &&
      mapSize > 0 && mapSize <= 256) {
    map.resize(size_t(mapSize));
    out.palette = std::move(map);
    return;
  }
  // The cube has 6 * 7 * 6 = 252 colours, which fits a one-byte index. Green gets the extra step.
  out.palette.clear();
  for (int ri = 0; ri < 6; ++ri) {
    for (int gi = 0; gi < 7; ++gi) {
      for (int bi = 0; bi < 6; ++bi) {
        out.palette.push_back(
            GifColorType{GifByteType(ri * 255 / 5), GifByteType(gi * 255 / 6), GifByteType(bi * 255 / 5)});
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    // Adding 127 rounds to the nearest step: red 200 gives (1000 + 127) / 255 = 4, whose palette
    // value is 4 * 255 / 5 = 204.
    const int ri = (r[i] * 5 + 127) / 255;
    const int gi = (g[i] * 6 + 127) / 255;
    const int bi = (b[i] * 5 + 127) / 255;
    // Must follow the nesting of the loops that filled the palette, with blue running fastest.
    // Steps 4, 3, 2 give (4 * 7 + 3) * 6 + 2 = 188, and the highest index is 251.
    out.indices[i] = GifByteType((ri * 7 + gi) * 6 + bi);
  }
}

QByteArray EncodeGif(const QImage& picture, QString* error) {
  // GIF stores width and height in 16-bit fields.
  if (picture.width() > 65535 || picture.height() > 65535) {
    SetError(error, QStringLiteral("The picture is too large for a GIF file."));
    return {};
  }
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  IndexedPicture indexed;
  if (!ExactPalette(rgb, indexed)) {
    // Drops the 256 colours and the indices that the failed exact attempt left behind.
    indexed = {};
    QuantisedPalette(rgb, indexed);
  }
  // The colour table of a GIF holds a power of two entries.
  int tableSize = 2;
  while (tableSize < int(indexed.palette.size())) tableSize *= 2;
  // The added black entries have no index pointing at them. Five colours become eight entries, and
  // a picture of a single colour still gets two.
  indexed.palette.resize(size_t(tableSize), GifColorType{0, 0, 0});

  QByteArray bytes;
  int gifError = 0;
  GifFileType* gif = EGifOpen(&bytes, WriteGifBytes, &gifError);
  if (!gif) {
    SetError(error, QString::fromUtf8(GifErrorString(gifError)));
    return {};
  }
  EGifSetGifVersion(gif, true);  // the GIF89a signature that every reader knows
  ColorMapObject* map = GifMakeMapObject(tableSize, indexed.palette.data());
  // The order is fixed by the format: screen description with the global colour table, image
  // description, then the pixel rows from the top. The first failure stops the rest.
  bool ok = map && EGifPutScreenDesc(gif, rgb.width(), rgb.height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < rgb.height(); ++y) {
    ok = EGifPutLine(gif, indexed.indices.data() + size_t(y) * size_t(rgb.width()), rgb.width()) == GIF_OK;
  }
  // The error has to be read before EGifCloseFile, which frees `gif`.
  if (!ok) SetError(error, QString::fromUtf8(GifErrorString(gif->Error)));
  // giflib made its own copy of the map for the screen description, so this one is still ours to
  // free.
  if (map) GifFreeMapObject(map);
  int closeError = 0;
  // Closing is needed after a failure too, because it releases `gif`. It also writes the end of
  // the file, so its failure spoils the result; testing `ok` keeps an earlier message from being
  // overwritten.
  if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
    ok = false;
    SetError(error, QString::fromUtf8(GifErrorString(closeError)));
  }
  return ok ? bytes : QByteArray();
}

// ---- Placeable metafile ----

quint16 PlaceableChecksum(const QByteArray& header) {
  // XORs the ten 16-bit words in front of the checksum field, 20 bytes in all. The writer calls
  // this when its output holds just those bytes, the reader passes the same part of the file.
  LeReader in(header, 0);
  quint16 sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= in.U16();
  return sum;
}

QByteArray EncodeMetafile(const QImage& picture, QString* error) {
  const int w = picture.width();
  const int h = picture.height();
  if (w > kMetafileLimit || h > kMetafileLimit) {
    SetError(error, QStringLiteral("The picture is too large for a metafile."));
    return {};
  }
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // DIB rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16.
  const qint64 rowBytes = (qint64(w) * 3 + 3) & ~qint64(3);
  const qint64 bitsBytes = rowBytes * h;
  // Metafile sizes count 16-bit words. The division is exact, since both the 40-byte header and
  // the padded rows are even.
  const qint64 dibWords = (40 + bitsBytes) / 2;
  // The 14 words before the DIB are size (2), function (1), raster operation (2), colour usage (1)
  // and eight coordinates.
  const qint64 stretchWords = 14 + dibWords;
  // Header, two window records, the bitmap record and the end record. A 2 x 2 picture has 16 bytes
  // of pixels, so 28 DIB words, a record of 42 and a total of 64. The sum must change with the
  // records written below.
  const qint64 totalWords = 9 + 5 + 5 + stretchWords + 3;
  if (totalWords > qint64(0xFFFFFFFFu)) {
    SetError(error, QStringLiteral("The picture is too large for a metafile."));
    return {};
  }

  QByteArray out;
  // The 22 bytes of the placeable header come on top of totalWords, which does not count them.
  out.reserve(qsizetype(22 + totalWords * 2));
  LeWriter le(out);
  le.U32(kPlaceableKey);
  le.U16(0);  // handle, always 0 in a file
  // Bounds in the order left, top, right, bottom; DecodeMetafile takes the picture's size from
  // their differences.
  le.I16(0);
  le.I16(0);
  le.I16(qint16(w));
  le.I16(qint16(h));
  le.U16(96);  // logical units per inch: one unit is one screen pixel
  le.U32(0);
  le.U16(PlaceableChecksum(out));

  le.U16(1);  // metafile in memory form
  // The length of this header in words; the fields from the type to the last zero add up to nine.
  le.U16(9);
  le.U16(0x0300);
  le.U32(quint32(totalWords));
  le.U16(0);
  // The longest record in the file, which is the bitmap's, as the others have five words or three.
  le.U32(quint32(stretchWords));
  le.U16(0);

  le.U32(5);
  le.U16(kMetaSetWindowOrg);
  // Metafile records hold their arguments in the reverse order of the drawing call: y before x,
  // height before width.
  le.I16(0);
  le.I16(0);
  le.U32(5);
  le.U16(kMetaSetWindowExt);
  le.I16(qint16(h));
  le.I16(qint16(w));

  le.U32(quint32(stretchWords));
  le.U16(kMetaStretchDib);
  le.U32(kSrcCopy);
  le.U16(0);  // the DIB holds RGB values
  // Source height, width, y and x, then the same four for the target. Equal sizes mean that the
  // bitmap is drawn unscaled.
  le.I16(qint16(h));
  le.I16(qint16(w));
  le.I16(0);
  le.I16(0);
  le.I16(qint16(h));
  le.I16(qint16(w));
  le.I16(0);
  le.I16(0);
  le.U32(40);
  le.I32(w);
  le.I32(h);  // positive: rows bottom-up
  le.U16(1);
  le.U16(24);
  le.U32(0);
  le.U32(quint32(bitsBytes));
  le.I32(3780);  // 96 per inch
  le.I32(3780);
  le.U32(0);
  le.U32(0);
  const qsizetype bitsAt = out.size();
  // Filling with zeros also sets the padding bytes, which the loop below does not touch.
  out.resize(bitsAt + qsizetype(bitsBytes), '\0');
  for (int y = 0; y < h; ++y) {
    // The first row stored is the picture's last: with h = 3 the rows are taken in the order 2, 1,
    // 0.
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - y));
    auto* row = reinterpret_cast<uchar*>(out.data() + bitsAt + qsizetype(rowBytes * y));
    for (int x = 0; x < w; ++x) {
      row[3 * x] = uchar(qBlue(line[x]));
      row[3 * x + 1] = uchar(qGreen(line[x]));
      row[3 * x + 2] = uchar(qRed(line[x]));
    }
  }

  le.U32(3);
  le.U16(kMetaEof);
  return out;
}

// The bitmap of a StretchDIB record that starts (after its function word) at `in`; null when the
// bitmap is not an uncompressed 24 or 32 bit one or does not fit into `end`.
QImage ReadRecordDib(const QByteArray& data, LeReader& in, qsizetype end) {
  // The pixels are located from the start of the DIB header, not from where the reader stands
  // after its fields. The reader is left there, and the caller seeks to the end of the record.
  const qsizetype headerAt = in.Pos();
  const quint32 headerSize = in.U32();
  const qint32 width = in.I32();
  const qint32 height = in.I32();
  const quint16 planes = in.U16();
  const quint16 bits = in.U16();
  const quint32 compression = in.U32();
  in.U32();
  in.U32();
  in.U32();
  const quint32 coloursUsed = in.U32();
  // The fields are tested only here, after all reads, because a failed read keeps Ok() false. The
  // bounds on header size and colour count also keep the offset computed below small.
  if (!in.Ok() || headerSize < 40 || headerSize > 1024 || width <= 0 || height == 0 || height == INT32_MIN ||
      planes != 1 || (bits != 24 && bits != 32) || compression != 0 || coloursUsed > 256) {
    return {};
  }
  const qint64 rows = height < 0 ? -qint64(height) : qint64(height);
  // Checked before the image is allocated; it also guarantees that `rows` fits the int it is cast
  // to.
  if (qint64(width) * rows > kMaxDecodedPixels) return {};
  const qint64 rowBytes = ((qint64(width) * bits + 31) / 32) * 4;
  // A 24 or 32 bit DIB may still carry a colour table, four bytes an entry, which has to be
  // skipped.
  const qint64 bitsAt = headerAt + qint64(headerSize) + qint64(coloursUsed) * 4;
  // The pixels must end within the record and the record within the data, since the loop below
  // reads raw pointers.
  if (bitsAt + rowBytes * rows > end || end > data.size()) return {};
  QImage image(width, int(rows), QImage::Format_RGB32);
  if (image.isNull()) return {};
  const int step = bits / 8;
  for (qint64 r = 0; r < rows; ++r) {
    const auto* row = reinterpret_cast<const uchar*>(data.constData() + bitsAt + rowBytes * r);
    // A positive height means that rows are stored bottom-up, a negative one top-down.
    const int y = int(height > 0 ? rows - 1 - r : r);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = qRgb(row[step * x + 2], row[step * x + 1], row[step * x]);
  }
  return image;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfFilterIndex(int filterIndex) {
  // The index is cast straight to the enum, so the filters and the enumerator values must keep the
  // same order.
  if (filterIndex < 1 || filterIndex > 4) return std::nullopt;
  return PictureFormat(filterIndex);
}

QString PictureFormatExtension(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bitmap:
      return QStringLiteral(".bmp");
    case PictureFormat::Gif:
      return QStringLiteral(".gif");
    case PictureFormat::Jpeg:
      return QStringLiteral(".jpg");
    case PictureFormat::Metafile:
      return QStringLiteral(".wmf");
  }
  return {};
}

std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName) {
  const QString suffix = QFileInfo(QFileInfo(fileName).fileName()).suffix().toLower();
  if (suffix == QLatin1String("bmp")) return PictureFormat::Bitmap;
  if (suffix == QLatin1String("gif")) return PictureFormat::Gif;
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return PictureFormat::Jpeg;
  if (suffix == QLatin1String("wmf")) return PictureFormat::Metafile;
  return std::nullopt;
}

QString WithPictureExtension(const QString& fileName, PictureFormat format) {
  if (fileName.isEmpty()) return fileName;
  const QString base = QFileInfo(fileName).fileName();
  // A name with a suffix of any kind stays as it is, so "plan.v2" gets no extension while "plan"
  // becomes "plan.bmp". A path that ends in a separator has no name to extend.
  if (base.isEmpty() || !QFileInfo(base).suffix().isEmpty()) return fileName;
  const QString ext = PictureFormatExtension(format);
  // "plan." already has its dot and gets only "bmp".
  return fileName.endsWith(QLatin1Char('.')) ? fileName + ext.mid(1) : fileName + ext;
}

QByteArray EncodePicture(const QImage& picture, PictureFormat format, QString* error) {
  // Keeps null pictures from the encoders, which can then count on at least one pixel.
  if (picture.isNull()) {
    SetError(error, QStringLiteral("There is no picture to save."));
    return {};
  }
  switch (format) {
    case PictureFormat::Bitmap:
      return EncodeWithQt(picture, "bmp", -1, error);
    case PictureFormat::Jpeg:
      return EncodeWithQt(picture, "jpeg", 100, error);
    case PictureFormat::Gif:
      return EncodeGif(picture, error);
    case PictureFormat::Metafile:
      return EncodeMetafile(picture, error);
  }
  SetError(error, QStringLiteral("Unknown picture format."));
  return {};
}

bool SavePictureFile(const QImage& picture, const QString& fileName, PictureFormat format, QString* error) {
  const QByteArray bytes = EncodePicture(picture, format, error);
  // Encoding comes first, so a picture that cannot be encoded leaves an existing file untouched.
  // EncodePicture has set the error by then.
  if (bytes.isEmpty()) return false;
  return WriteFileAtomically(fileName, bytes, error);
}

namespace {

// Whether an RLE8 or RLE4 stream from `at` sets every pixel of a `width` x `rows` bitmap, each row whole
// and ended, before its end-of-bitmap mark: Qt leaves the pixels a stream skips or never reaches unset,
// and cuts a run that passes its row's end, which puts the rest of the stream out of step.
bool RunLengthStreamFillsBitmap(const QByteArray& data, qsizetype at, qint64 width, qint64 rows, bool fourBits) {
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  const qsizetype size = data.size();
  qint64 x = 0;
  qint64 y = 0;
  while (at + 2 <= size) {
    const uchar count = bytes[at];
    const uchar code = bytes[at + 1];
    at += 2;
    // A non-zero count is a run of that many pixels, with `code` as their colour; it must end
    // within the row.
    if (count != 0) {
      if (y >= rows || x + count > width) return false;
      x += count;
      continue;
    }
    if (code == 0) {  // the end of a line
      if (y >= rows || x != width) return false;
      x = 0;
      ++y;
      continue;
    }
    // The end mark may follow the last row's end-of-line mark or come directly after its last
    // pixel.
    if (code == 1) return (y == rows && x == 0) || (y == rows - 1 && x == width);
    if (code == 2 || y >= rows || x + code > width) return false;  // a jump skips pixels
    // RLE4 packs two pixels into a byte: 5 literal pixels take 3 bytes and one of padding, in RLE8
    // 5 bytes and one of padding.
    const qsizetype literal = fourBits ? (code + 1) / 2 : code;
    at += literal + (literal & 1);  // literal runs are padded to whole words
    x += code;
  }
  // The data ran out before an end-of-bitmap mark.
  return false;
}

// Qt decodes a short or damaged bitmap without complaint and makes up the missing rows, so the file's
// own header is checked against its length first.
bool BitmapHeaderFitsData(const QByteArray& data) {
  constexpr qint64 kFileHeaderSize = 14;
  // Starts behind the two letters "BM", which DecodeBitmap has checked.
  LeReader in(data, 2);
  const quint32 fileSize = in.U32();
  in.U32();
  const qint64 pixelOffset = in.U32();
  const quint32 infoSize = in.U32();
  qint64 width = 0;
  qint64 height = 0;
  quint16 planes = 0;
  quint16 bits = 0;
  quint32 compression = 0;
  // The oldest header has unsigned 16-bit sizes and no compression field, so compression stays 0.
  if (infoSize == 12) {
    width = in.U16();
    height = in.U16();
    planes = in.U16();
    bits = in.U16();
  } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108 ||
             infoSize == 124) {
    width = in.I32();
    height = in.I32();
    planes = in.U16();
    bits = in.U16();
    compression = in.U32();
  } else {
    return false;
  }
  const qint64 size = data.size();
  // A stored file size of 0 is let through, and so are extra bytes after the bitmap; a stored size
  // beyond the data means that the file is cut short.
  if (!in.Ok() || (fileSize != 0 && fileSize > size) || kFileHeaderSize + infoSize > size) return false;
  // In 64 bits even the lowest 32-bit height can be negated, and the product with the width cannot
  // overflow.
  const qint64 rows = height < 0 ? -height : height;
  if (planes != 1 || width <= 0 || rows == 0 || width * rows > kMaxDecodedPixels) return false;
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > size) return false;
  switch (compression) {
    case 0:
    case 3: {
      if (compression == 3 ? bits != 16 && bits != 32
                           : bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
      const qint64 rowBytes = (width * bits + 31) / 32 * 4;
      return rowBytes * rows <= size - pixelOffset;
    }
    case 1:
    case 2: {
      // Run-length bitmaps have to be bottom-up, with 8 bits a pixel for compression 1 and 4 bits
      // for compression 2.
      if (height < 0 || bits != (compression == 1 ? 8 : 4) || infoSize < 40) return false;
      // Qt reads the stream from the end of the colour table when the pixel offset points into it.
      LeReader colours(data, kFileHeaderSize + 32);
      const quint32 used = colours.U32();
      // A count of 0 stands for the full table: at 8 bits with a 40-byte header the table ends at
      // 14 + 40 + 4 * 256 = 1078.
      const qint64 tableEnd = kFileHeaderSize + infoSize + 4 * qint64(used != 0 ? used : 1u << bits);
      if (!colours.Ok() || used > 256 || tableEnd > size) return false;
      return RunLengthStreamFillsBitmap(data, std::max(pixelOffset, tableEnd), width, rows, compression == 2);
    }
    default:
      return false;
  }
}

}  // namespace

QImage DecodeBitmap(const QByteArray& data) {
  // 26 bytes are the file header of 14 and the smallest info header of 12. The header check has to
  // pass before Qt sees the data.
  if (data.size() < 26 || !data.startsWith("BM") || !BitmapHeaderFitsData(data)) return {};
  QImage image;
  if (!image.loadFromData(data, "BMP")) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage DecodeMetafile(const QByteArray& data) {
  // The placeable header, the metafile header and an end record, the least a file can consist of.
  if (data.size() < 22 + 18 + 6) return {};
  LeReader in(data, 0);
  if (in.U32() != kPlaceableKey) return {};
  in.U16();
  const qint16 left = in.I16();
  const qint16 top = in.I16();
  const qint16 right = in.I16();
  const qint16 bottom = in.I16();
  in.U16();
  in.U32();
  if (in.U16() != PlaceableChecksum(data.left(20))) return {};
  // Widened to int, because the difference of two 16-bit bounds can reach 65535.
  const int width = int(right) - int(left);
  const int height = int(bottom) - int(top);
  if (width <= 0 || height <= 0 || qint64(width) * height > kMaxDecodedPixels) return {};

  const quint16 type = in.U16();
  const quint16 headerWords = in.U16();
  const quint16 version = in.U16();
  if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300)) return {};
  // Skips the total size, object count, longest record and last field; the loop relies on each
  // record's own length instead.
  in.U32();
  in.U16();
  in.U32();
  in.U16();

  QImage picture(width, height, QImage::Format_RGB32);
  if (picture.isNull()) return {};
  // Parts of the picture that no bitmap covers stay white.
  picture.fill(Qt::white);
  // Until a record sets the window origin, the top left corner of the bounds serves as origin.
  QPoint windowOrg(left, top);
  bool drawn = false;
  for (;;) {
    const qsizetype recordAt = in.Pos();
    const quint32 words = in.U32();
    const quint16 function = in.U16();
    // Size and function alone take three words. Refusing less also guarantees that the loop moves
    // on, as a length of 0 would repeat the same record for ever.
    if (!in.Ok() || words < 3 || qint64(words) * 2 > data.size() - recordAt) return {};
    const qsizetype end = recordAt + qsizetype(words) * 2;
    if (function == kMetaEof) break;
    if (function == kMetaSetWindowOrg) {
      const qint16 y = in.I16();
      const qint16 x = in.I16();
      windowOrg = QPoint(x, y);
    } else if (function == kMetaSetWindowExt || function == kMetaSetMapMode) {
      // The bounds of the placeable header decide the picture's size.
    } else if (function == kMetaStretchDib) {
      const quint32 rop = in.U32();
      in.U16();
      const qint16 srcH = in.I16();
      const qint16 srcW = in.I16();
      const qint16 srcY = in.I16();
      const qint16 srcX = in.I16();
      const qint16 dstH = in.I16();
      const qint16 dstW = in.I16();
      const qint16 dstY = in.I16();
      const qint16 dstX = in.I16();
      // Only a plain copy with positive sizes is drawn; negative ones, which would mirror the
      // bitmap, are refused.
      if (!in.Ok() || rop != kSrcCopy || srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return {};
      const QImage dib = ReadRecordDib(data, in, end);
      if (dib.isNull()) return {};
      const QRect source(srcX, srcY, srcW, srcH);
      if (!dib.rect().contains(source)) return {};
      // One logical unit is one pixel: with the origin at (10, 20), a target at (15, 20) lands on
      // pixel (5, 0).
      const QRect target(QPoint(dstX, dstY) - windowOrg, QSize(dstW, dstH));
      QPainter painter(&picture);
      painter.drawImage(target, dib, source);
      drawn = true;
    } else {
      // An unknown record refuses the whole file, so that a picture is not shown with parts
      // missing.
      return {};
    }
    // The arguments read must lie within the record's stated length. The seek then passes over
    // what was not read, such as the pixels of a bitmap.
    if (!in.Ok() || in.Pos() > end) return {};
    in.Seek(end);
  }
  // A well-formed metafile without a bitmap counts as unreadable, not as a white picture.
  return drawn ? picture : QImage();
}

QImage LoadPictureFile(const QString& fileName, PictureFormat format, QString* error) {
  if (format != PictureFormat::Bitmap && format != PictureFormat::Metafile) {
    SetError(error, QStringLiteral("Only bitmaps and metafiles can be loaded."));
    return {};
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, file.errorString());
    return {};
  }
  const QByteArray data = file.readAll();
  const QImage image = format == PictureFormat::Bitmap ? DecodeBitmap(data) : DecodeMetafile(data);
  // An empty file also ends here, since both decoders refuse data that is too short.
  if (image.isNull()) {
    SetError(error, format == PictureFormat::Bitmap
                        ? QStringLiteral("The file is not a readable bitmap.")
                        : QStringLiteral("The file is not a metafile with a picture "
                                         "that this program can read."));
  }
  return image;
}

}  // namespace kv
