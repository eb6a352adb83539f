// Picture files of the graph pictures: bitmap, GIF, JPEG and a placeable metafile that carries the picture
// as a device-independent bitmap; written whole or not at all, and read back (bitmaps and our metafiles).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace kv {

// The formats of the save dialog, numbered as its filter indices.
enum class PictureFormat { Bitmap = 1, Gif = 2, Jpeg = 3, Metafile = 4 };

// The format of a filter index of the save dialog; nullopt outside 1 to 4.
std::optional<PictureFormat> PictureFormatOfFilterIndex(int filterIndex);
// The file name extension of a format with its dot: ".bmp", ".gif", ".jpg", ".wmf".
QString PictureFormatExtension(PictureFormat format);
// The format the extension of a file name names, in any letter case (".bmp", ".gif", ".jpg" or ".jpeg",
// ".wmf"); nullopt for any other extension and for none.
std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName);
// The name with the format's extension added when the file part of the name has none.
QString WithPictureExtension(const QString& fileName, PictureFormat format);

// The file contents of the picture in the format; empty, with `error` set, when it cannot be encoded
// (a null picture, a metafile wider or higher than 32767 pixels, an encoder failure). JPEG is written
// at quality 100; GIF with the picture's own colours when it has at most 256, else a median-cut palette.
QByteArray EncodePicture(const QImage& picture, PictureFormat format, QString* error = nullptr);

// Writes the picture to the file through a temporary file renamed over the old one, so the file is
// written whole or not at all and a failure keeps the old file. False with `error` set on failure.
bool SavePictureFile(const QImage& picture, const QString& fileName, PictureFormat format,
                     QString* error = nullptr);

// Reads bitmap file contents (the "BM" file form); a null image when the data is no readable bitmap,
// or is shorter than its header's file size, pixel offset, dimensions and bit depth call for.
QImage DecodeBitmap(const QByteArray& data);
// Reads a placeable metafile of the kind EncodePicture writes: one stretched device-independent bitmap
// (24 or 32 bits per pixel, uncompressed) placed in the metafile's bounds. Any other metafile, and data
// that is short or inconsistent, gives a null image.
QImage DecodeMetafile(const QByteArray& data);

// Loads a bitmap (Bitmap) or a metafile (Metafile) file; a null image with `error` set when the file
// cannot be opened or is not a picture of that kind this program reads. Other formats are refused.
QImage LoadPictureFile(const QString& fileName, PictureFormat format, QString* error = nullptr);

}  // namespace kv
