// kv-encode-list: turns a readable list file into the encoded form the program ships, or back.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "core/scrambler.h"
#include "core/text_codec.h"

namespace {

// Hands back the exit status 1, so main can report a failure and leave in one return statement.
int Fail(const QString& text) {
  std::fprintf(stderr, "kv-encode-list: %s\n", qUtf8Printable(text));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kv-encode-list"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Encodes a readable list file (UTF-8 or Windows-1252, one entry per line) into the encoded list form,\n"
      "one encoded line per entry with CRLF line ends. With --decode, turns an encoded file back into a\n"
      "readable UTF-8 file. Lines are taken as they stand: no comma conversion, blanks kept."));
  parser.addHelpOption();
  const QCommandLineOption decode({QStringLiteral("d"), QStringLiteral("decode")},
                                  QStringLiteral("Decode an encoded file instead of encoding."));
  parser.addOption(decode);
  parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The file to read."));
  parser.addPositionalArgument(QStringLiteral("output"),
                               QStringLiteral("The file to write (replaced whole)."));
  // Ends the program itself on --help or an unknown option, so the lines below run only with
  // options that parsed.
  parser.process(app);

  const QStringList files = parser.positionalArguments();
  // Options are not counted here: "-d a b" leaves two files and goes on, "a" alone stops before
  // any file is touched.
  if (files.size() != 2) return Fail(QStringLiteral("expects an input and an output file (see --help)"));
  const QString& input = files[0];
  const QString& output = files[1];

  QByteArray bytes;
  // Comes before any write, so a failed read leaves an existing output file as it was.
  if (!kv::ReadTextFileBytes(input, bytes))
    return Fail(QStringLiteral("cannot read %1 (missing, not a text file or too large)").arg(input));
  // Decoding takes the raw bytes and writes text. Encoding works from the inside out: bytes to
  // text, text to lines, lines to encoded bytes, which must reach the file unchanged.
  const bool written = parser.isSet(decode)
                           ? kv::WriteTextFile(output, kv::DecodeScrambledList(bytes))
                           : kv::WriteFileAtomically(output, kv::EncodeScrambledList(
                                                                 kv::SplitTextLines(kv::DecodeText(bytes))));
  if (!written) return Fail(QStringLiteral("cannot write %1").arg(output));
  return 0;
}
