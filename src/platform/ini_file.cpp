#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // this file holds the library's template code
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <string>
#include <sys/stat.h>

#include "platform/atomic_write.h"
#include "platform/code_page.h"

namespace kv {

struct IniFile::Store {
  CSimpleIniA ini{false, false, false};
  Store() {
    ini.SetSpaces(false);
    ini.SetQuotes(false);  // the store keeps a value as the file spells it; FileForm and Unquoted convert
  }
};

namespace {

using Names = CSimpleIniA::TNamesDepend;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A name as the file can hold it: a line break would start a new line, so it becomes a blank, and the
// blanks around it are not part of it (the loader drops them too).
QString NameText(QString name) {
  name.replace(u'\r', u' ').replace(u'\n', u' ');
  qsizetype from = 0, to = name.size();
  while (from < to && IsBlank(name[from])) ++from;
  while (to > from && IsBlank(name[to - 1])) --to;
  return name.mid(from, to - from);
}

// Names that would not read back as themselves: a zero byte ends the text, "]" ends a section name,
// "=" ends a key, and a key line that begins like a section or a comment is none.
bool SectionNameFits(const QString& name) { return !name.contains(QChar(0)) && !name.contains(u']'); }
bool KeyNameFits(const QString& name) {
  return !name.isEmpty() && !name.contains(QChar(0)) && !name.contains(u'=') && !name.startsWith(u'[') &&
         !name.startsWith(u';') && !name.startsWith(u'#');
}

// A value as the file spells it. The loader drops the blanks around a value and one pair of quotes
// around it, so a value that has either is quoted; everything else stands as it is.
QString FileForm(QString value) {
  value.replace(u'\r', u' ').replace(u'\n', u' ');  // a line break would start a new line
  const bool quoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
  if (!value.isEmpty() && (quoted || IsBlank(value.front()) || IsBlank(value.back())))
    return u'"' + value + u'"';
  return value;
}

// The value a file's spelling stands for: one pair of outer quotes is dropped (values written by hand
// as "x" have always read as x).
QString Unquoted(const char* fileForm) {
  const QString text = FromUtf8(fileForm);
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') return text.mid(1, text.size() - 2);
  return text;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The file's lines as the store reads them, all in UTF-8: each line is decoded on its own (UTF-8, else
// Windows-1252), so names are listed and looked up in one spelling; a byte order mark at the start is
// dropped, and a U+FEFF anywhere else is kept. A line holding a zero byte is damaged and left out, a
// damaged section line with its keys.
// A section line without "]" names the section up to its line end.
QByteArray ReadableLines(QByteArrayView data) {
  constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
  if (data.startsWith(kUtf8Mark)) data = data.sliced(3);
  QByteArray out;
  out.reserve(data.size() + data.size() / 8 + 1);
  out += '\n';  // the store would take a U+FEFF that begins the first line for a byte order mark
  bool damagedSection = false;
  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype end = start;
    while (end < data.size() && data[end] != '\n' && data[end] != '\r') ++end;
    const QByteArrayView line = data.sliced(start, end - start);
    start = end + ((end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n') ? 2 : 1);
    const QByteArray text = IsValidUtf8(line) ? line.toByteArray() : FromWindows1252(line).toUtf8();
    // A U+FEFF before the "[" is a character of the line, not a byte order mark: it begins the name.
    QByteArray marks;
    qsizetype bracket = 0;
    for (;;) {
      if (QByteArrayView(text).sliced(bracket).startsWith(kUtf8Mark)) {
        marks += kUtf8Mark;
        bracket += 3;
      } else if (bracket < text.size() && (text[bracket] == ' ' || text[bracket] == '\t')) {
        ++bracket;
      } else {
        break;
      }
    }
    const bool damaged = line.contains('\0');
    const bool section = bracket < text.size() && text[bracket] == '[';
    if (section) damagedSection = damaged;
    if (damaged || damagedSection) continue;
    out += section && !marks.isEmpty() ? '[' + marks + text.sliced(bracket + 1) : text;
    if (section && !text.contains(']')) out += ']';
    out += '\n';
  }
  return out;
}

bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The stored spelling of `name` among `names`: the store itself matches only ASCII letters without
// regard to case, so names with other letters ("Grüße", "GRÜßE") are compared here.
std::string MatchingName(const Names& names, const QString& name) {
  for (const auto& entry : names)
    if (FromUtf8(entry.pItem).compare(name, Qt::CaseInsensitive) == 0) return entry.pItem;
  return Utf8(name);
}

std::string StoredSectionName(const CSimpleIniA& ini, const QString& section) {
  std::string bytes = Utf8(section);
  if (IsAscii(section) || ini.GetSection(bytes.c_str())) return bytes;
  Names names;
  ini.GetAllSections(names);
  return MatchingName(names, section);
}

std::string StoredKeyName(const CSimpleIniA& ini, const std::string& section, const QString& key) {
  std::string bytes = Utf8(key);
  if (IsAscii(key) || ini.GetValue(section.c_str(), bytes.c_str(), nullptr)) return bytes;
  Names names;
  ini.GetAllKeys(section.c_str(), names);
  return MatchingName(names, key);
}

QStringList InLoadOrder(Names names) {
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList out;
  for (const auto& entry : names) out << FromUtf8(entry.pItem);
  return out;
}

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)), store_(std::make_unique<Store>()) {
  ReloadIfChanged();
}

IniFile::~IniFile() = default;

bool IniFile::FileExists() const { return QFileInfo::exists(fileName_); }

bool IniFile::Unreadable() const {
  ReloadForRead();
  return unreadable_;
}

void IniFile::ReloadForRead() const {
  if (readHolds_ == 0) ReloadIfChanged();
}

void IniFile::ReloadIfChanged() const {
  if (batchDepth_ > 0) return;
  // Every save renames a new file into place, so the inode tells a change even within one clock tick.
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(fileName_).constData(), &st) == 0;
  // The mode too: a file whose read permission is given back is read again.
  const FileStamp stamp = exists ? FileStamp{qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                             qint64(st.st_mtim.tv_nsec), qint64(st.st_mode)}
                                 : FileStamp{};
  if (stamp == loaded_) return;
  store_->ini.Reset();
  loaded_ = stamp;
  unreadable_ = false;
  if (!exists) return;
  // The owner's read permission is looked at apart from open(), which lets a privileged process read
  // a file its owner may not.
  if (!(st.st_mode & S_IRUSR)) {
    unreadable_ = true;
    return;
  }
  QFile file(fileName_);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    unreadable_ = true;
    return;
  }
  const QByteArray data = ReadableLines(bytes);
  store_->ini.LoadData(data.constData(), size_t(data.size()));
}

const char* IniFile::StoredValue(const QString& section, const QString& key) const {
  ReloadForRead();
  const QString sectionName = NameText(section), keyName = NameText(key);
  if (!SectionNameFits(sectionName) || !KeyNameFits(keyName)) return nullptr;
  const std::string sectionBytes = StoredSectionName(store_->ini, sectionName);
  const std::string keyBytes = StoredKeyName(store_->ini, sectionBytes, keyName);
  return store_->ini.GetValue(sectionBytes.c_str(), keyBytes.c_str(), nullptr);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
  const char* value = StoredValue(section, key);
  return value ? Unquoted(value) : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
  bool ok = false;
  const int value = ReadString(section, key, QString()).trimmed().toInt(&ok);
  return ok ? value != 0 : defaultValue;
}

bool IniFile::SectionExists(const QString& section) const {
  ReloadForRead();
  const QString name = NameText(section);
  return SectionNameFits(name) && store_->ini.GetSection(StoredSectionName(store_->ini, name).c_str()) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
  return StoredValue(section, key) != nullptr;
}

QStringList IniFile::Sections() const {
  ReloadForRead();
  Names names;
  store_->ini.GetAllSections(names);
  return InLoadOrder(names);
}

QStringList IniFile::Keys(const QString& section) const {
  ReloadForRead();
  const QString name = NameText(section);
  if (!SectionNameFits(name)) return {};
  Names names;
  store_->ini.GetAllKeys(StoredSectionName(store_->ini, name).c_str(), names);
  return InLoadOrder(names);
}

bool IniFile::Commit() {
  if (batchDepth_ > 0) return true;
  // The unnamed section has no line of its own: without keys it would leave only blank lines.
  if (store_->ini.GetSectionSize("") == 0) store_->ini.Delete("", nullptr);
  std::string data;
  lastError_.clear();
  bool ok = !unreadable_;
  if (!ok) lastError_ = QStringLiteral("The file cannot be read, so it is not written over.");
  if (ok && store_->ini.Save(data, false) < 0) {
    ok = false;
    lastError_ = QStringLiteral("The settings could not be put into the file's form.");
  }
  // A first name that begins with U+FEFF keeps it behind a byte order mark of the file.
  if (ok && data.starts_with("\xEF\xBB\xBF")) data.insert(0, "\xEF\xBB\xBF");
  if (ok) {
    QString error;
    ok = WriteFileAtomically(fileName_, QByteArrayView(data.data(), qsizetype(data.size())), &error);
    // The write names the file it failed on; the reason is what follows the last ": ".
    if (!ok) lastError_ = error.section(QStringLiteral(": "), -1);
  }
  // After a failed write the object holds again what the file holds.
  loaded_ = FileStamp{-2, -2, 0, 0, 0};
  ReloadIfChanged();
  return ok;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  ReloadIfChanged();
  const QString sectionName = NameText(section), keyName = NameText(key);
  // What the file could not give back as it was given is refused rather than stored cut or changed.
  if (!SectionNameFits(sectionName) || !KeyNameFits(keyName) || value.contains(QChar(0))) {
    lastError_ = QStringLiteral("A settings file cannot hold this name or value as it is.");
    return false;
  }
  const std::string sectionBytes = StoredSectionName(store_->ini, sectionName);
  const std::string keyBytes = StoredKeyName(store_->ini, sectionBytes, keyName);
  const std::string valueBytes = Utf8(FileForm(value));
  if (store_->ini.SetValue(sectionBytes.c_str(), keyBytes.c_str(), valueBytes.c_str()) < 0) {
    lastError_ = QStringLiteral("The settings could not be put into the file's form.");
    return false;
  }
  return Commit();
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::DeleteKey(const QString& section, const QString& key) {
  ReloadIfChanged();
  const QString sectionName = NameText(section), keyName = NameText(key);
  if (!SectionNameFits(sectionName) || !KeyNameFits(keyName)) return true;  // no such key can be stored
  const std::string sectionBytes = StoredSectionName(store_->ini, sectionName);
  const std::string keyBytes = StoredKeyName(store_->ini, sectionBytes, keyName);
  if (!store_->ini.Delete(sectionBytes.c_str(), keyBytes.c_str())) return true;
  return Commit();
}

bool IniFile::EraseSection(const QString& section) {
  ReloadIfChanged();
  const QString name = NameText(section);
  if (!SectionNameFits(name)) return true;
  if (!store_->ini.Delete(StoredSectionName(store_->ini, name).c_str(), nullptr)) return true;
  return Commit();
}

void IniFile::BeginBatch() {
  if (batchDepth_ == 0) ReloadIfChanged();
  ++batchDepth_;
}

void IniFile::HoldReads() const {
  if (readHolds_++ == 0) ReloadIfChanged();
}

void IniFile::ReleaseReads() const {
  if (readHolds_ > 0) --readHolds_;
}

bool IniFile::EndBatch() {
  if (batchDepth_ == 0) return true;
  if (--batchDepth_ > 0) return true;
  return Commit();
}

}  // namespace kv
