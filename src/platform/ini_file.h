// A settings file of sections and keys. Section and key names are matched without regard to letter
// case; values read back verbatim, whatever characters they hold (a value is quoted in the file when
// its blanks or quotes would otherwise be lost; a value written by hand as "x" reads as x). A file
// is read line by line as UTF-8, else Windows-1252, and written as UTF-8; a line holding a zero
// byte is damaged and reads as missing. Every write reaches the file at once and whole (written to a
// temporary file, then renamed), except inside a batch, which is written whole when it ends.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kv {

class IniFile {
 public:
  explicit IniFile(QString fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const QString& FileName() const { return fileName_; }
  bool FileExists() const;
  // The file is there but cannot be read (no permission, its owner's read permission taken away even
  // for a process whose privilege would read it all the same, or a read error): it reads as empty and
  // is never written over.
  bool Unreadable() const;
  // Why the last write, delete or batch that returned false failed, in words for the user ("No space
  // left on device"); empty after a write that succeeded.
  const QString& LastWriteError() const { return lastError_; }

  // The stored text, or `defaultValue` when the section or key is missing.
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // True for a stored integer other than 0, false for 0, `defaultValue` when missing or not an integer.
  bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  QStringList Sections() const;
  QStringList Keys(const QString& section) const;

  // Each returns false when the file could not be written, or when it is there and could not be read
  // (it is never written over then); the file then keeps its old content and
  // the object forgets the change. A write is refused the same way when the file could not give it
  // back as it was given: a zero byte anywhere, "]" in a section name, "=" in a key or a key that
  // begins with "[", ";" or "#". Line breaks in names and values become blanks; blanks around a name
  // are no part of it.
  bool WriteString(const QString& section, const QString& key, const QString& value);
  bool WriteBool(const QString& section, const QString& key, bool value);
  bool DeleteKey(const QString& section, const QString& key);
  bool EraseSection(const QString& section);

  // Writes made between BeginBatch and EndBatch are saved together by EndBatch, which returns false
  // when that save fails (then none of them is kept).
  void BeginBatch();
  bool EndBatch();

  // Between HoldReads and ReleaseReads the file is looked at once, at HoldReads, instead of at every
  // read: a long run of reads sees one content at the cost of one look. A write still starts from
  // what the file holds, so it never undoes another writer's change.
  void HoldReads() const;
  void ReleaseReads() const;

 private:
  void ReloadIfChanged() const;
  void ReloadForRead() const;
  // The value as the file spells it, or null when the section or key is missing.
  const char* StoredValue(const QString& section, const QString& key) const;
  bool Commit();

  struct Store;
  QString fileName_;
  std::unique_ptr<Store> store_;
  struct FileStamp {
    qint64 inode = -1, size = -1, seconds = 0, nanoseconds = 0, mode = 0;
    bool operator==(const FileStamp&) const = default;
  };
  mutable FileStamp loaded_;
  // The file is there but could not be read: writing it would lose what it holds.
  mutable bool unreadable_ = false;
  QString lastError_;
  int batchDepth_ = 0;
  mutable int readHolds_ = 0;
};

// Holds the reads of a settings file (which may be null) while it lives.
class IniReadHold {
 public:
  explicit IniReadHold(const IniFile* ini) : ini_(ini) {
    if (ini_) ini_->HoldReads();
  }
  ~IniReadHold() {
    if (ini_) ini_->ReleaseReads();
  }
  IniReadHold(const IniReadHold&) = delete;
  IniReadHold& operator=(const IniReadHold&) = delete;

 private:
  const IniFile* ini_;
};

}  // namespace kv
