/*
 * Checks that pictures written as bitmap, GIF, JPEG and placeable metafile can be read again, and
 * that damaged or foreign files are refused. Most tests build a small picture, encode it in memory
 * or save it in the fixture's temporary folder, then decode it and compare pixels or read header
 * bytes at fixed offsets. The damage tests start from data that is first shown to decode, so a
 * later refusal comes from the one change made. Where a file is loaded or saved by name, a refusal
 * must also leave an error text. The last two tests cover only names: adding an extension and
 * telling the format from one.
 */
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "../support/qt_print.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using namespace testing_support;

// A picture of the kind the graph window shows: white ground, axes, a few coloured curves and a text.
// The odd width exercises the row padding of bitmaps.
QImage GraphLikePicture(int w = 301, int h = 203) {
  // With the default width a 24-bit row takes 301 * 3 = 903 bytes and is padded to 904. Changing
  // the default size also breaks the literal 301, 302, 203 and 204 in the tests below.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.drawLine(0, h / 2, w - 1, h / 2);
  p.drawLine(w / 2, 0, w / 2, h - 1);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(0, h - 1, w - 1, 0);
  p.setPen(QPen(QColor(0, 128, 0), 1));
  p.drawEllipse(QRect(40, 30, 120, 80));
  p.fillRect(QRect(200, 20, 30, 25), QColor(0, 0, 255));
  p.setPen(Qt::black);
  p.drawText(QPoint(10, 20), "f(x) = x^2");
  return image;
}

// Every colour a picture of 256 x 256 can hold in red and green.
QImage Gradient() {
  // Red is x and green is y, so no two pixels share a colour: 65536 colours, far more than a GIF
  // palette holds.
  QImage image(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) image.setPixel(x, y, qRgb(x, y, (x + y) / 2));
  }
  return image;
}

QByteArray ReadAll(const QString& name) {
  // A file that cannot be opened gives the same empty result as an empty file, so compare against
  // contents that are not empty.
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bitmaps and metafiles come back through our loader, GIF and JPEG through Qt's readers.
QImage Reopen(const QString& name, PictureFormat format) {
  // LoadPictureFile refuses GIF even when the file is good, so the other formats must go through
  // QImageReader. A failed read gives a null image, which the callers notice by its size.
  if (format == PictureFormat::Bitmap || format == PictureFormat::Metafile)
    return LoadPictureFile(name, format);
  QImageReader reader(name);
  return reader.read();
}

class PictureFilesTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with paths in a folder
  // that was not created.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // GoogleTest builds a new fixture for each test, so each gets its own empty folder, removed with
  // its contents when the fixture is destroyed.
  QTemporaryDir dir_;
};

TEST_F(PictureFilesTest, EachFormatOpensAgain) {
  const QImage picture = GraphLikePicture();
  struct Case {
    PictureFormat format;
    bool exact;
  };
  // JPEG is lossy even at its best quality, so it is held to a mean error. The GIF can be exact
  // only while the picture has at most 256 colours; a picture with more shades would need a
  // tolerance here.
  for (const Case& c : {Case{PictureFormat::Bitmap, true}, Case{PictureFormat::Gif, true},
                        Case{PictureFormat::Jpeg, false}, Case{PictureFormat::Metafile, true}}) {
    const QString name = Path("round" + PictureFormatExtension(c.format));
    SCOPED_TRACE(name.toStdString());
    QString error;
    ASSERT_TRUE(SavePictureFile(picture, name, c.format, &error)) << error.toStdString();
    const QImage back = Reopen(name, c.format);
    ASSERT_EQ(back.size(), picture.size());
    if (c.exact) {
      EXPECT_EQ(DifferentPixels(back, picture), 0);
    } else {
      EXPECT_LT(MeanChannelError(back, picture), 1.5);
    }
  }
}

TEST_F(PictureFilesTest, JpegIsWrittenAtQuality100) {
  // At quality 100 every entry of the quantisation tables is 1.
  const QByteArray jpeg = EncodePicture(GraphLikePicture(), PictureFormat::Jpeg);
  ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
  int tables = 0;
  // Walks the segments after the two-byte start mark. Each has 0xFF, a marker byte and a
  // big-endian length that counts its own two bytes but not the marker, hence the step of 2 +
  // length. The walk must stop at 0xDA because the coded image data after it has no such lengths.
  for (qsizetype at = 2; at + 4 < jpeg.size();) {
    ASSERT_EQ(uchar(jpeg[at]), 0xFF);
    const uchar marker = uchar(jpeg[at + 1]);
    const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
    if (marker == 0xDA) break;  // image data follows
    if (marker == 0xDB) {
      // One segment may hold several tables, each of one byte for precision and number plus 64
      // entries, 65 in all. With two tables the length is 2 + 130 = 132, so t takes at + 4 and at
      // + 69 and stops at at + 134.
      for (qsizetype t = at + 4; t < at + 2 + length; t += 65) {
        ASSERT_EQ(uchar(jpeg[t]) >> 4, 0);  // 8-bit entries
        for (int i = 1; i <= 64; ++i) EXPECT_EQ(uchar(jpeg[t + i]), 1);
        ++tables;
      }
    }
    at += 2 + length;
  }
  // Without this the test would pass when the walk met no table at all.
  EXPECT_GE(tables, 1);
}

TEST_F(PictureFilesTest, GifPalettes) {
  QImage one(5, 3, QImage::Format_RGB32);
  one.fill(QColor(12, 34, 56));
  QImage exactly256(16, 16, QImage::Format_RGB32);
  // Red alone differs for each i, so the picture has exactly 256 colours, the most one GIF palette
  // can hold. One entry lost or reserved would show as wrong pixels.
  for (int i = 0; i < 256; ++i) exactly256.setPixel(i % 16, i / 16, qRgb(i, 255 - i, (i * 7) % 256));
  struct Case {
    const char* name;
    QImage picture;
    double maxMeanError;  // 0: exact
  };
  // The bound of 10 lies below the error of a fixed cube, so the palette has to be fitted to the
  // picture to pass.
  for (const Case& c : {Case{"one colour", one, 0}, Case{"256 colours", exactly256, 0},
                        Case{"65536 colours", Gradient(), 10.0}}) {  // a fixed colour cube gives about 12
    SCOPED_TRACE(c.name);
    // The cases share one name, so from the second on the save also has to replace an existing
    // file.
    const QString name = Path("palette.gif");
    ASSERT_TRUE(SavePictureFile(c.picture, name, PictureFormat::Gif));
    QImageReader reader(name);
    const QImage back = reader.read();
    ASSERT_EQ(back.size(), c.picture.size());
    if (c.maxMeanError == 0) {
      EXPECT_EQ(DifferentPixels(back, c.picture), 0);
    } else {
      EXPECT_LT(MeanChannelError(back, c.picture), c.maxMeanError);
    }
  }
}

TEST_F(PictureFilesTest, ImageMagickAcceptsBitmapJpegAndGif) {
  const QString identify = QStandardPaths::findExecutable("identify");
  if (identify.isEmpty()) GTEST_SKIP() << "ImageMagick's identify is not on PATH";
  const QImage picture = GraphLikePicture();
  struct Case {
    PictureFormat format;
    const char* magick;
  };
  for (const Case& c : {Case{PictureFormat::Bitmap, "BMP"}, Case{PictureFormat::Jpeg, "JPEG"},
                        Case{PictureFormat::Gif, "GIF"}}) {
    const QString name = Path("checked" + PictureFormatExtension(c.format));
    ASSERT_TRUE(SavePictureFile(picture, name, c.format));
    QProcess process;
    process.start(identify, {"-format", "%m %w %h\n", name});
    // Also false when the program could not be started, so the output below comes from a finished
    // run.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    SCOPED_TRACE(out.toStdString() + " / " + process.readAllStandardError().toStdString());
    EXPECT_EQ(process.exitCode(), 0);
    const QStringList fields = out.split(' ');
    ASSERT_EQ(fields.size(), 3);
    EXPECT_TRUE(fields[0].startsWith(c.magick));  // "BMP3" for the classic bitmap header
    EXPECT_EQ(fields[1], "301");
    EXPECT_EQ(fields[2], "203");
  }
}

TEST_F(PictureFilesTest, MetafileIsAPlaceableMetafileWithTheBitmap) {
  const QImage picture = GraphLikePicture(7, 5);
  const QByteArray wmf = EncodePicture(picture, PictureFormat::Metafile);
  // Metafile fields are little-endian: bytes 07 00 read as 7. Offsets count from the start of the
  // placeable header, which takes 22 bytes.
  auto u16 = [&](int at) { return int(uchar(wmf[at]) | (uchar(wmf[at + 1]) << 8)); };
  auto u32 = [&](int at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
  ASSERT_GT(wmf.size(), 40);
  EXPECT_EQ(u32(0), 0x9AC6CDD7u);
  EXPECT_EQ(u16(10), 7);  // right
  EXPECT_EQ(u16(12), 5);  // bottom
  // The checksum is the XOR of the ten 16-bit words before it, bytes 0 to 19, and is stored at 20.
  int checksum = 0;
  for (int i = 0; i < 10; ++i) checksum ^= u16(2 * i);
  EXPECT_EQ(u16(20), checksum);
  // The standard header follows at 22: type 1, then its own size of 9 words. That is 18 bytes, so
  // the first record starts at 22 + 18 = 40.
  EXPECT_EQ(u16(22), 1);
  EXPECT_EQ(u16(24), 9);
  EXPECT_EQ(u32(28) * 2, quint32(wmf.size() - 22));  // size of the metafile in words
  // Window origin and extent, the StretchDIB record, the end record.
  EXPECT_EQ(u16(44), 0x020B);
  // A record starts with a 4-byte size in words, then its 2-byte function. The two window records
  // take 5 words each, so they start at 40 and 50 and the bitmap record at 60, with the functions
  // 4 bytes further on.
  EXPECT_EQ(u16(54), 0x020C);
  EXPECT_EQ(u16(64), 0x0F43);
  EXPECT_EQ(u32(60), u32(34));  // the largest record is the bitmap
  // The end record is 3 words long: the size 3 in four bytes and the function 0 in the last two.
  EXPECT_EQ(u16(wmf.size() - 2), 0);
  EXPECT_EQ(u32(wmf.size() - 6), 3u);
  EXPECT_EQ(DifferentPixels(DecodeMetafile(wmf), picture), 0);
}

TEST_F(PictureFilesTest, DamagedMetafilesAreRefused) {
  const QByteArray good = EncodePicture(GraphLikePicture(6, 4), PictureFormat::Metafile);
  ASSERT_FALSE(DecodeMetafile(good).isNull());
  int accepted = 0;
  // Tries each proper prefix, the empty one included, and counts the accepted ones so that a
  // failure is reported once and not per length.
  for (qsizetype n = 0; n < good.size(); ++n) accepted += !DecodeMetafile(good.left(n)).isNull();
  EXPECT_EQ(accepted, 0);

  struct Case {
    const char* what;
    int at;
    char value;
  };
  // Each case changes one byte. The bitmap record's function is at 64 and its raster operation at
  // 66; 22 bytes of parameters put the bitmap header at 88, so its bit count is at 88 + 14 = 102
  // and its compression at 88 + 16 = 104. A new value must differ from the byte it replaces; the
  // checksum byte depends on the picture's size.
  for (const Case& c :
       {Case{"key", 0, 0x00}, Case{"checksum", 20, 0x55}, Case{"metafile type", 22, 0x07},
        Case{"record size", 40, 0x7F}, Case{"unknown record", 44, 0x24}, Case{"raster operation", 66, 0x11},
        Case{"compression", 104, 0x01}, Case{"bit count", 102, 0x08}}) {
    SCOPED_TRACE(c.what);
    QByteArray bad = good;
    bad[c.at] = c.value;
    EXPECT_TRUE(DecodeMetafile(bad).isNull());
  }
}

TEST_F(PictureFilesTest, LoadingRefusesWhatItCannotRead) {
  const QImage picture = GraphLikePicture(20, 10);
  ASSERT_TRUE(SavePictureFile(picture, Path("real.bmp"), PictureFormat::Bitmap));
  ASSERT_TRUE(SavePictureFile(picture, Path("real.wmf"), PictureFormat::Metafile));
  ASSERT_TRUE(SavePictureFile(picture, Path("real.gif"), PictureFormat::Gif));
  // A good PNG under a bitmap's name: the loader has to hold to the requested format and not pick
  // a decoder by content.
  ASSERT_TRUE(picture.save(Path("png.bmp"), "PNG"));
  {
    // The block closes the file, so its bytes are on disk before it is copied. The text starts
    // with "BM", so a check of the signature alone would let it through as a bitmap.
    QFile text(Path("text.wmf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("BM not really a bitmap, only a line of text\r\n");
  }
  QFile::copy(Path("text.wmf"), Path("text.bmp"));
  struct Case {
    const char* file;
    PictureFormat format;
  };
  for (const Case& c : {Case{"png.bmp", PictureFormat::Bitmap}, Case{"text.bmp", PictureFormat::Bitmap},
                        Case{"real.gif", PictureFormat::Bitmap}, Case{"real.wmf", PictureFormat::Bitmap},
                        Case{"real.bmp", PictureFormat::Metafile}, Case{"text.wmf", PictureFormat::Metafile},
                        Case{"missing.bmp", PictureFormat::Bitmap}, Case{"real.gif", PictureFormat::Gif},
                        Case{"", PictureFormat::Metafile}}) {
    SCOPED_TRACE(c.file);
    QString error;
    EXPECT_TRUE(LoadPictureFile(Path(c.file), c.format, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
  }
  // Shows that the refusals above are not those of a loader that refuses everything.
  EXPECT_EQ(DifferentPixels(LoadPictureFile(Path("real.bmp"), PictureFormat::Bitmap), picture), 0);
}

// Overwrites four bytes in place, lowest first: 302 becomes 2E 01 00 00. The array must already
// reach at + 4.
void PutU32(QByteArray& data, qsizetype at, quint32 value) {
  for (int i = 0; i < 4; ++i) data[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A 4 x 2 bitmap of 8 (or 4) bits per pixel and two colours, run-length coded: by default a red row
// above a white one.
QByteArray RunLengthBitmap(const char* hexStream = "04000000" "04010001", int bits = 8) {
  // The signature and 52 zero bytes make up the 14-byte file header and the 40-byte info header.
  // Two palette entries of 4 bytes follow, so the pixels start at 62.
  QByteArray data("BM", 2);
  data.append(QByteArray(52, '\0'));
  PutU32(data, 10, 14 + 40 + 8);
  PutU32(data, 14, 40);
  PutU32(data, 18, 4);
  PutU32(data, 22, 2);
  data[26] = 1;
  data[28] = char(bits);
  // Compression 1 is run-length coding for 8 bits per pixel, 2 the one for 4 bits; the decoder
  // needs the value to match the bit count.
  PutU32(data, 30, bits == 8 ? 1 : 2);
  PutU32(data, 46, 2);
  // Palette entries are stored blue, green, red, reserved, so index 0 is white and index 1 is red.
  data.append(QByteArray::fromHex("ffffff00" "0000ff00"));
  // The default stream reads: four pixels of index 0, end of line, four of index 1, end of bitmap.
  // Rows are stored from the bottom up, so the red row coded last is the top one.
  const QByteArray stream = QByteArray::fromHex(hexStream);
  PutU32(data, 34, quint32(stream.size()));
  data.append(stream);
  // The file size goes in last, when palette and stream have been added: 62 + 8 = 70 bytes for the
  // default stream.
  PutU32(data, 2, quint32(data.size()));
  return data;
}

TEST_F(PictureFilesTest, ShortOrDamagedBitmapsAreRefused) {
  const QImage picture = GraphLikePicture();
  const QByteArray colour = EncodePicture(picture, PictureFormat::Bitmap);
  QByteArray indexed, mono;
  {
    QBuffer b1(&indexed), b2(&mono);
    ASSERT_TRUE(picture.convertToFormat(QImage::Format_Indexed8).save(&b1, "BMP"));
    ASSERT_TRUE(picture.convertToFormat(QImage::Format_Mono).save(&b2, "BMP"));
  }
  QByteArray topDown = colour;
  // A negative height marks rows stored from the top down; the size of the data stays the same.
  PutU32(topDown, 22, quint32(-203));
  const QByteArray runLength = RunLengthBitmap();
  const QImage runs = DecodeBitmap(runLength);
  ASSERT_EQ(runs.size(), QSize(4, 2));
  EXPECT_EQ(runs.pixel(0, 0), qRgb(0xFF, 0, 0));
  EXPECT_EQ(runs.pixel(3, 1), qRgb(0xFF, 0xFF, 0xFF));
  for (const QByteArray& whole : {colour, indexed, mono, topDown, runLength}) {
    SCOPED_TRACE(whole.size());
    ASSERT_EQ(DecodeBitmap(whole).width(), whole == runLength ? 4 : picture.width());
    // The fixed lengths cut at different places: 30 inside the info header, 54 right after it, and
    // 60 inside the palette of the run-length bitmap, which ends at 62.
    for (const qsizetype length : {whole.size() - 1, whole.size() / 2, qsizetype(60), qsizetype(54), qsizetype(30)})
      EXPECT_TRUE(DecodeBitmap(whole.left(length)).isNull()) << length;
  }
  struct Field {
    const char* what;
    qsizetype at;
    quint32 value;
  };
  // Each case puts one header field at odds with the rest. A width of 302 needs rows of 908 bytes
  // instead of 904, and a height of 204 needs one row more than the file has.
  for (const Field& f : {Field{"file size", 2, quint32(colour.size() + 1)}, Field{"pixel offset past the end", 10, quint32(colour.size())},
                         Field{"pixel offset inside the header", 10, 20}, Field{"header size", 14, 41},
                         Field{"width", 18, 0}, Field{"wider than the data", 18, 302}, Field{"height", 22, 0},
                         Field{"higher than the data", 22, 204}, Field{"planes", 26, 2}, Field{"bit count", 28, 7},
                         Field{"deeper than the data", 28, 32}, Field{"run-length coding of 24 bits", 30, 1},
                         Field{"embedded JPEG", 30, 4}}) {
    SCOPED_TRACE(f.what);
    QByteArray bad = colour;
    // Planes and bit count are neighbouring 16-bit fields. Four bytes written at 26 would clear
    // the bit count, and at 28 they would run into the compression at 30, so only the low byte is
    // set.
    if (f.at == 26 || f.at == 28)
      bad[f.at] = char(f.value);
    else
      PutU32(bad, f.at, f.value);
    EXPECT_TRUE(DecodeBitmap(bad).isNull());
  }
  QByteArray unended = runLength;
  unended[unended.size() - 1] = 0;  // the end-of-bitmap mark becomes an end of line
  EXPECT_TRUE(DecodeBitmap(unended).isNull());
  const QString cut = Path("cut.bmp");
  {
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(colour.left(colour.size() / 2));
  }
  QString error;
  EXPECT_TRUE(LoadPictureFile(cut, PictureFormat::Bitmap, &error).isNull());
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(PictureFilesTest, RunLengthBitmapsThatLeavePixelsUnsetAreRefused) {
  // In these streams a non-zero byte is a run length followed by the colour; after 00 comes 00 for
  // end of line, 01 for end of bitmap, 02 for a jump right and up, or a count from 3 of literal
  // pixels padded to an even number of bytes. The jump case sets two pixels and skips the other
  // two, leaving them without a colour. With 4 bits the colour byte holds two indices, so 04 11 is
  // four pixels of index 1.
  const struct {
    const char* what;
    const char* stream;
    int bits;
    bool whole;
  } cases[] = {
      {"ends after the first row", "04000000" "0001", 8, false},
      {"a row ends early", "02000000" "04010001", 8, false},
      {"the last row ends early", "04000000" "02010001", 8, false},
      {"a jump over two pixels", "04000000" "0201" "00020200" "0001", 8, false},
      {"a run past its row", "05000000" "04010001", 8, false},
      {"a literal past its row", "04000000" "0005010101010100" "0001", 8, false},
      {"four bits, ends after the first row", "04000000" "0001", 4, false},
      {"the last row ended by its line end", "04000000" "04010000" "0001", 8, true},
      {"a literal row", "04000000" "000401010101" "0001", 8, true},
      {"four bits", "04000000" "04110001", 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray data = RunLengthBitmap(c.stream, c.bits);
    const QString name = Path("runs.bmp");
    {
      QFile file(name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(data);
    }
    QString error;
    const QImage image = LoadPictureFile(name, PictureFormat::Bitmap, &error);
    if (!c.whole) {
      EXPECT_TRUE(image.isNull());
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    ASSERT_EQ(image.size(), QSize(4, 2));
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(image.pixel(x, 0), qRgb(0xFF, 0, 0)) << x;
      EXPECT_EQ(image.pixel(x, 1), qRgb(0xFF, 0xFF, 0xFF)) << x;
    }
  }
}

TEST_F(PictureFilesTest, FailedWriteKeepsTheOldFile) {
  // The old contents are the witness: both failing saves aim at this name and must leave them as
  // they were. A metafile's coordinates are signed 16-bit numbers that end at 32767, so 40000 does
  // not fit.
  const QString name = Path("old.wmf");
  {
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
  }
  QString error;
  // Wider than a metafile's coordinates reach.
  EXPECT_FALSE(
      SavePictureFile(QImage(40000, 1, QImage::Format_RGB32), name, PictureFormat::Metafile, &error));
  EXPECT_FALSE(error.isEmpty());
  // Cleared before each further save, or the message of the previous failure would satisfy the
  // next check.
  error.clear();
  EXPECT_FALSE(SavePictureFile(QImage(), name, PictureFormat::Bitmap, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(name), "old contents");

  // A folder in the file's place cannot be replaced; it stays, and no temporary file is left over.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.bmp"));
  error.clear();
  EXPECT_FALSE(SavePictureFile(GraphLikePicture(), Path("folder.bmp"), PictureFormat::Bitmap, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(Path("folder.bmp")).isDir());
  EXPECT_FALSE(SavePictureFile(GraphLikePicture(), Path("no/such/folder/x.bmp"), PictureFormat::Bitmap));
  // Lists files only, so folder.bmp does not appear, and a leftover from any of the failed saves
  // would show as a second entry.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"old.wmf"});
}

TEST(PictureFileNames, ExtensionIsAddedOnlyWhenTheNameHasNone) {
  struct Case {
    const char* typed;
    PictureFormat format;
    const char* saved;
  };
  // A dot in a folder name is no extension, and a name that ends in a dot has none yet and does
  // not get a second dot. An extension of another format stays as typed, and an empty name stays
  // empty.
  for (const Case& c :
       {Case{"/a/pic", PictureFormat::Jpeg, "/a/pic.jpg"},
        Case{"/a/pic.png", PictureFormat::Jpeg, "/a/pic.png"},
        Case{"/a.d/pic", PictureFormat::Gif, "/a.d/pic.gif"},
        Case{"pic.", PictureFormat::Metafile, "pic.wmf"}, Case{"pic.BMP", PictureFormat::Bitmap, "pic.BMP"},
        Case{"", PictureFormat::Bitmap, ""}}) {
    EXPECT_EQ(WithPictureExtension(c.typed, c.format), QString(c.saved)) << c.typed;
  }
  // Filter indices count from 1, so 0 and 5 lie just outside the four formats.
  EXPECT_EQ(PictureFormatOfFilterIndex(3), PictureFormat::Jpeg);
  EXPECT_FALSE(PictureFormatOfFilterIndex(0).has_value());
  EXPECT_FALSE(PictureFormatOfFilterIndex(5).has_value());
}

TEST(PictureFileNames, TheExtensionNamesItsFormatInAnyLetterCase) {
  struct Case {
    const char* name;
    std::optional<PictureFormat> format;
  };
  // Only what follows the last dot of the file name itself counts: "pic.tar.wmf" is a metafile,
  // while "/a.gif/pic" has no format. Unknown extensions give an empty optional, not a default
  // format.
  for (const Case& c : {Case{"/a/pic.GIF", PictureFormat::Gif}, Case{"pic.jpeg", PictureFormat::Jpeg},
                        Case{"pic.JPG", PictureFormat::Jpeg}, Case{"pic.bmp", PictureFormat::Bitmap},
                        Case{"pic.tar.wmf", PictureFormat::Metafile}, Case{"pic.png", std::nullopt},
                        Case{"pic", std::nullopt}, Case{"/a.gif/pic", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(PictureFormatOfFileName(c.name), c.format) << c.name;
  }
}

}  // namespace
}  // namespace kv
