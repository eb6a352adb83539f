#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // this file holds the library's template code
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <string>
#include <sys/stat.h>

namespace kv {

struct IniFile::Store {
  CSimpleIniA ini{false, false, false};
  Store() {
    ini.SetSpaces(false);
    ini.SetQuotes(true);  // values with leading or trailing blanks survive a save and a load
  }
};

namespace {

// A line break inside a name or value would start a new line of the file, so it becomes a blank.
std::string Bytes(QString text) {
  text.replace(u'\r', u' ').replace(u'\n', u' ');
  return text.toUtf8().toStdString();
}

QString Text(const char* bytes) {
  if (!bytes) return QString();
  const QByteArray raw(bytes);
  // Files written by hand in an 8-bit code page are read as Latin-1 rather than lost.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(raw);
  return utf8.hasError() ? QString::fromLatin1(raw) : text;
}

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)), store_(std::make_unique<Store>()) {
  ReloadIfChanged();
}

IniFile::~IniFile() = default;

bool IniFile::FileExists() const { return QFileInfo::exists(fileName_); }

void IniFile::ReloadForRead() const {
  if (readHolds_ == 0) ReloadIfChanged();
}

void IniFile::ReloadIfChanged() const {
  if (batchDepth_ > 0) return;
  // Every save renames a new file into place, so the inode tells a change even within one clock tick.
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(fileName_).constData(), &st) == 0;
  const FileStamp stamp = exists ? FileStamp{qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                             qint64(st.st_mtim.tv_nsec)}
                                 : FileStamp{};
  if (stamp == loaded_) return;
  store_->ini.Reset();
  loaded_ = stamp;
  if (!exists) return;
  QFile file(fileName_);
  if (!file.open(QIODevice::ReadOnly)) return;
  QByteArray data = file.readAll();
  data.replace('\0', ' ');  // a stray zero byte must not cut the rest of the file off
  store_->ini.LoadData(data.constData(), size_t(data.size()));
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
  ReloadForRead();
  const char* value = store_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
  return value ? Text(value) : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
  bool ok = false;
  const int value = ReadString(section, key, QString()).trimmed().toInt(&ok);
  return ok ? value != 0 : defaultValue;
}

bool IniFile::SectionExists(const QString& section) const {
  ReloadForRead();
  return store_->ini.GetSection(Bytes(section).c_str()) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
  ReloadForRead();
  return store_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr) != nullptr;
}

QStringList IniFile::Sections() const {
  ReloadForRead();
  CSimpleIniA::TNamesDepend names;
  store_->ini.GetAllSections(names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList out;
  for (const auto& entry : names) out << Text(entry.pItem);
  return out;
}

QStringList IniFile::Keys(const QString& section) const {
  ReloadForRead();
  CSimpleIniA::TNamesDepend names;
  store_->ini.GetAllKeys(Bytes(section).c_str(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList out;
  for (const auto& entry : names) out << Text(entry.pItem);
  return out;
}

bool IniFile::Commit() {
  if (batchDepth_ > 0) return true;
  std::string data;
  bool ok = store_->ini.Save(data, false) >= 0;
  if (ok) {
    QSaveFile file(fileName_);
    ok = file.open(QIODevice::WriteOnly) && file.write(data.data(), qint64(data.size())) == qint64(data.size()) &&
         file.commit();
  }
  // After a failed write the object holds again what the file holds.
  loaded_ = FileStamp{-2, -2, 0, 0};
  ReloadIfChanged();
  return ok;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  ReloadIfChanged();
  if (store_->ini.SetValue(Bytes(section).c_str(), Bytes(key).c_str(), Bytes(value).c_str()) < 0) return false;
  return Commit();
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::DeleteKey(const QString& section, const QString& key) {
  ReloadIfChanged();
  if (!store_->ini.Delete(Bytes(section).c_str(), Bytes(key).c_str())) return true;
  return Commit();
}

bool IniFile::EraseSection(const QString& section) {
  ReloadIfChanged();
  if (!store_->ini.Delete(Bytes(section).c_str(), nullptr)) return true;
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
