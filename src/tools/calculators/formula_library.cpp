#include "tools/calculators/formula_library.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <vector>

#include "core/formula/formula_files.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "platform/atomic_write.h"
#include "tools/calculators/formula_constants.h"

namespace kv {

namespace {

bool NameBefore(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

void PadTo(QStringList& list, qsizetype size) {
  while (list.size() < size) list.append(QString());
}

void ClearSaveLeftovers(const QString& path);

}  // namespace

QString LibraryExtension(int list) {
  static const char* const extensions[kLibraryListCount] = {"fmv", "fmw", "fmt", "fmf", "fmk"};
  return list >= 0 && list < kLibraryListCount ? QString::fromLatin1(extensions[list]) : QString();
}

QString LibraryFilePath(const QString& path, int list) {
  return path.left(std::max<qsizetype>(0, path.size() - 3)) + LibraryExtension(list);
}

QStringList& FormulaLibraryData::List(int list) {
  switch (list) {
    case kConstantNames: return names;
    case kConstantValues: return values;
    case kConstantTexts: return texts;
    case kFormulaEntries: return formulas;
    default: return designations;
  }
}

const QStringList& FormulaLibraryData::List(int list) const {
  return const_cast<FormulaLibraryData*>(this)->List(list);
}

void FormulaLibraryData::Clear() {
  for (int list = 0; list < kLibraryListCount; ++list) List(list).clear();
}

void FormulaLibraryData::Repair() {
  const qsizetype constants = std::max({names.size(), values.size(), texts.size()});
  PadTo(names, constants);
  PadTo(values, constants);
  PadTo(texts, constants);
  const qsizetype formulaCount = std::max(formulas.size(), designations.size());
  PadTo(formulas, formulaCount);
  PadTo(designations, formulaCount);
  if (std::is_sorted(names.begin(), names.end(), NameBefore)) return;
  std::vector<qsizetype> order(static_cast<std::size_t>(constants));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) { return NameBefore(names[a], names[b]); });
  QStringList n, v, t;
  for (qsizetype i : order) {
    n << names[i];
    v << values[i];
    t << texts[i];
  }
  names = n;
  values = v;
  texts = t;
}

int FormulaLibraryData::ConstantIndex(const QString& name) const { return int(names.indexOf(name)); }

int FormulaLibraryData::InsertConstant(const QString& name, const QString& value, const QString& text) {
  const auto at = std::upper_bound(names.begin(), names.end(), name, NameBefore);
  const qsizetype index = at - names.begin();
  names.insert(index, name);
  values.insert(std::min(index, values.size()), value);
  texts.insert(std::min(index, texts.size()), text);
  return int(index);
}

void FormulaLibraryData::RemoveConstant(int index) {
  for (QStringList* list : {&names, &values, &texts})
    if (index >= 0 && index < list->size()) list->removeAt(index);
}

void FormulaLibraryData::AppendFormula(const QString& entry, const QString& designation) {
  formulas << entry;
  designations << designation;
}

void FormulaLibraryData::RemoveFormula(int index) {
  for (QStringList* list : {&formulas, &designations})
    if (index >= 0 && index < list->size()) list->removeAt(index);
}

QString MakeFormulaEntry(const QString& name, const QString& formula) {
  return name + QStringLiteral(" = \t") + formula;
}

QString FormulaNamePart(const QString& entry) {
  const qsizetype equals = entry.indexOf(u'=');
  return (equals < 0 ? entry : entry.left(equals)).trimmed();
}

QString FormulaTextPart(const QString& entry) {
  const qsizetype equals = entry.indexOf(u'=');
  return equals < 0 ? QString() : entry.mid(equals + 1).trimmed();
}

QString LibraryEntryText(const QString& text) {
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  line.remove(QChar(0));
  return line;
}

QString StoredFormulaText(const QString& formula) { return FormulaTextInLocale(formula); }

namespace {

// The values and the formula parts of the entries through `convert`; the other lists as they are.
void ConvertNumberTexts(int list, QStringList& lines, QString (*convert)(const QString&)) {
  if (list == kConstantValues)
    for (QString& value : lines) value = convert(value);
  if (list != kFormulaEntries) return;
  for (QString& entry : lines) {
    const qsizetype equals = entry.indexOf(u'=');
    if (equals >= 0) entry = entry.left(equals + 1) + convert(entry.mid(equals + 1));
  }
}

}  // namespace

void ReadAsLibraryList(int list, QStringList& lines) { ConvertNumberTexts(list, lines, FormulaTextInLocale); }

QStringList StoredLibraryList(int list, const QStringList& lines) {
  QStringList stored = lines;
  ConvertNumberTexts(list, stored, FormulaTextAsStored);
  return stored;
}

namespace {

// The list file's lines as ReadAsLibraryList takes them; a file that cannot be read shows the file
// message and reads as an empty list.
bool LoadLibraryList(const QString& path, int list, QStringList& lines) {
  lines.clear();
  QString text;
  if (!LoadWholeText(LibraryFilePath(path, list), text)) return false;
  lines = SplitTextLines(text);
  ReadAsLibraryList(list, lines);
  return true;
}

bool CapitalLetter(QChar c) { return c.isLetter() && c.toUpper() == c; }

}  // namespace

QList<int> ReadLibraryFiles(const QString& path, FormulaLibraryData& library) {
  ClearSaveLeftovers(path);
  QList<int> failed;
  for (int list = 0; list < kLibraryListCount; ++list)
    if (!LoadLibraryList(path, list, library.List(list))) failed << list;
  return failed;
}

bool IsConstantName(const QString& name) {
  if (name.isEmpty() || name.size() > 8 || name == u"E" || name == u"PI") return false;
  return std::all_of(name.begin(), name.end(), CapitalLetter);
}

QString ConstantNameRuleText(const QString& name) {
  return QStringLiteral("The designation \"") + name +
         QStringLiteral("\" cannot be used: a variable's designation is one to eight letters, without blanks.");
}

bool IsStoredConstantName(const QString& name) {
  if (IsConstantName(name)) return true;
  if (name.size() > 8 || !name.contains(u' ') || name.front() == u' ' || name.back() == u' ') return false;
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' ' || CapitalLetter(c); });
}

bool IsStoredConstantValue(const QString& value) {
  const QString text = QString(value).remove(u' ').trimmed();
  return text.isEmpty() || text == u"," || text == u"." || ConstantValue(value);
}

int LibraryDefect(const FormulaLibraryData& library) {
  QStringList names = library.names;
  if (!std::all_of(names.begin(), names.end(), IsStoredConstantName) || names.removeDuplicates() > 0)
    return kConstantNames;
  if (!std::all_of(library.values.begin(), library.values.end(), IsStoredConstantValue)) return kConstantValues;
  return -1;
}

namespace {

bool ReadCheckedLibrary(const QString& path, FormulaLibraryData& library, bool creatingMissing, bool* createFailed) {
  ClearSaveLeftovers(path);
  FormulaLibraryData read;
  bool whole = true;
  bool failed = false;
  for (int list = 0; list < kLibraryListCount && (whole || creatingMissing); ++list) {
    const QString file = LibraryFilePath(path, list);
    const bool existed = QFileInfo::exists(file);
    if (LoadLibraryList(path, list, read.List(list))) continue;
    if (existed || (list == kConstantNames && !creatingMissing))
      whole = false;
    else if (creatingMissing && !SaveTextLines(file, {}))
      failed = true;
  }
  if (createFailed) *createFailed = failed;
  if (!whole) return false;
  read.Repair();
  if (const int defect = LibraryDefect(read); defect >= 0) {
    ShowPlainMessage("File " + QDir::toNativeSeparators(LibraryFilePath(path, defect)) + " is missing or defective !");
    return false;
  }
  library = read;
  return true;
}

}  // namespace

bool ReadLibrary(const QString& path, FormulaLibraryData& library) {
  return ReadCheckedLibrary(path, library, false, nullptr);
}

bool ReadLibraryFilesCreatingMissing(const QString& path, FormulaLibraryData& library, bool* createFailed) {
  return ReadCheckedLibrary(path, library, true, createFailed);
}

namespace {

bool RenameOver(const QString& from, const QString& to) { return RenameFileOver(from, to); }

// A name beside `file` that nothing has taken; empty when none is found.
QString FreeNameBeside(const QString& file, const char* tag) {
  for (int n = 0; n < 1000; ++n) {
    const QString name = file + u'.' + QLatin1String(tag) + QString::number(n);
    const QFileInfo info(name);
    if (!info.exists() && !info.isSymLink()) return name;
  }
  return {};
}

// The bytes in a new file beside `file`, on disk and with the permissions of `file` when it exists;
// the new file's name, or empty when it could not be written whole.
QString WriteBeside(const QString& file, const QByteArray& bytes) {
  const QString name = FreeNameBeside(file, "new");
  if (name.isEmpty()) return {};
  return WriteNewFile(name, bytes, file) ? name : QString();
}

// The file a save of the list replaces: the list's file, or the file its symbolic link names.
QString SaveTarget(const QString& path, int list) {
  QFileInfo info(LibraryFilePath(path, list));
  if (info.isSymLink()) info.setFile(info.symLinkTarget());
  return info.absoluteFilePath();
}

// Whether `name` is `file` + "." + `tag` + a number FreeNameBeside gives.
bool IsNameBeside(const QString& name, const QString& file, const char* tag) {
  const QString stem = file + u'.' + QLatin1String(tag);
  if (!name.startsWith(stem)) return false;
  const QStringView number = QStringView(name).sliced(stem.size());
  if (number.isEmpty() || number.size() > 3 || (number.size() > 1 && number[0] == u'0')) return false;
  return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What a save killed on its way left beside one file: its new contents and the old file set aside.
struct SaveLeftovers {
  QString target;
  QStringList fresh;
  QStringList old;
};

// A save writes every ".new" file before it sets any old file aside, and removes the ".old" files only
// once every new file is in place: ".new" and ".old" files together mean it stopped between its renames,
// and putting each ".old" file back gives the whole old library again. An ".old" file whose file is
// missing is put back in any case; every other leftover is removed.
void ClearSaveLeftovers(const QString& path) {
  std::vector<SaveLeftovers> files;
  for (int list = 0; list < kLibraryListCount; ++list) {
    SaveLeftovers f{SaveTarget(path, list), {}, {}};
    if (std::any_of(files.begin(), files.end(), [&f](const SaveLeftovers& o) { return o.target == f.target; }))
      continue;
    const QFileInfo target(f.target);
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const bool fresh = IsNameBeside(name, target.fileName(), "new");
      if (!fresh && !IsNameBeside(name, target.fileName(), "old")) continue;
      const QFileInfo info(folder.filePath(name));
      if (!info.isFile() || info.isSymLink()) continue;  // no save makes these
      (fresh ? f.fresh : f.old) << info.absoluteFilePath();
    }
    if (!f.fresh.isEmpty() || !f.old.isEmpty()) files.push_back(f);
  }
  const auto has = [&files](QStringList SaveLeftovers::*which) {
    return std::any_of(files.begin(), files.end(), [which](const SaveLeftovers& f) { return !(f.*which).isEmpty(); });
  };
  const bool betweenRenames = has(&SaveLeftovers::fresh) && has(&SaveLeftovers::old);
  for (SaveLeftovers& f : files) {
    if (f.old.isEmpty() || (!betweenRenames && QFileInfo::exists(f.target))) continue;
    // The newest old file is the last one set aside.
    const QString back = *std::max_element(f.old.begin(), f.old.end(), [](const QString& a, const QString& b) {
      return QFileInfo(a).lastModified() < QFileInfo(b).lastModified();
    });
    if (!RenameOver(back, f.target)) return;  // every leftover stays while the old library is not whole
    f.old.removeOne(back);
  }
  for (const SaveLeftovers& f : files) {
    for (const QString& fresh : f.fresh) QFile::remove(fresh);
    if (QFileInfo::exists(f.target))
      for (const QString& old : f.old) QFile::remove(old);
  }
}

}  // namespace

bool WriteLibraryFiles(const QString& path, const FormulaLibraryData& library, const QList<int>& lists) {
  struct Replacement {
    QString target;
    QString fresh;  // the new contents, until they take the target's name
    QString old;    // the old file, set aside until every new one is in place
  };
  ClearSaveLeftovers(path);
  std::vector<Replacement> files;
  bool ok = true;
  for (int list = 0; list < kLibraryListCount && ok; ++list) {
    if (!lists.isEmpty() && !lists.contains(list)) continue;
    Replacement r{SaveTarget(path, list), {}, {}};
    const QFileInfo info(r.target);
    // The owner's permission is asked apart, as root may write what its owner made read-only.
    if (info.exists() && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
      ok = false;
    else if ((r.fresh = WriteBeside(r.target, TextFileBytes(StoredLibraryList(list, library.List(list))))).isEmpty())
      ok = false;
    else
      files.push_back(r);
  }
  std::size_t placed = 0;
  for (; ok && placed < files.size(); ++placed) {
    Replacement& r = files[placed];
    if (QFileInfo::exists(r.target)) {
      r.old = FreeNameBeside(r.target, "old");
      if (r.old.isEmpty() || !RenameOver(r.target, r.old)) {
        r.old.clear();
        ok = false;
        break;
      }
    }
    if (!RenameOver(r.fresh, r.target)) {
      if (!r.old.isEmpty()) RenameOver(r.old, r.target);
      r.old.clear();
      ok = false;
      break;
    }
    r.fresh.clear();
  }
  if (!ok) {
    for (std::size_t i = 0; i < placed; ++i) {
      const Replacement& r = files[i];
      if (r.old.isEmpty())
        QFile::remove(r.target);
      else
        RenameOver(r.old, r.target);
    }
  }
  for (const Replacement& r : files) {
    if (!r.fresh.isEmpty()) QFile::remove(r.fresh);
    if (ok && !r.old.isEmpty()) QFile::remove(r.old);
  }
  return ok;
}

QString LibraryPathForSave(const QString& chosen) {
  if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".fmv"), Qt::CaseInsensitive)) return chosen;
  return chosen + QStringLiteral(".fmv");
}

void PushRecentFile(RecentLibraries& recent, const QString& path) {
  const auto same = [&path](const QString& entry) { return QString::compare(entry, path, Qt::CaseInsensitive) == 0; };
  std::size_t from = 3;  // the entry that leaves its place: the path's own, or the last
  for (std::size_t i = 0; i < 3; ++i)
    if (same(recent[i])) {
      from = i;
      break;
    }
  if (from == 0) return;
  for (std::size_t i = from; i > 0; --i) recent[i] = recent[i - 1];
  recent[0] = path;
}

namespace {

struct ConstantRow {
  const char* name;
  const char* value;
  const char* text;
};
struct FormulaRow {
  const char* name;
  const char* formula;
  const char* designation;
};

// Values and formulas are written with the comma; the point locale gets points.
FormulaLibraryData Example(std::initializer_list<ConstantRow> constants, std::initializer_list<FormulaRow> formulas,
                           bool comma) {
  const auto local = [comma](const char* text) {
    QString s = QString::fromUtf8(text);
    if (!comma) s.replace(u',', u'.');
    return s;
  };
  FormulaLibraryData library;
  for (const ConstantRow& row : constants)
    library.InsertConstant(QString::fromUtf8(row.name), local(row.value), QString::fromUtf8(row.text));
  for (const FormulaRow& row : formulas)
    library.AppendFormula(MakeFormulaEntry(QString::fromUtf8(row.name), local(row.formula)),
                          QString::fromUtf8(row.designation));
  return library;
}

}  // namespace

FormulaLibraryData PhysicsExample(bool comma) {
  return Example({{"ALPHA", "30", "Angle [°]"},
                  {"F", "700", "Working force [N]"},
                  {"G", "9,81", "Acceleration of fall [m/s^2]"},
                  {"H", "100", "Height [m]"},
                  {"I", "0,4", "Current [I]"},
                  {"M", "990", "Mass [kg]"},
                  {"R", "2,55", "Radius [m]"},
                  {"U", "24", "Voltage [V]"},
                  {"V", "12", "Velocity [m/s]"}},
                 {{"R", "U/I", "Resistor [Ohm]"},
                  {"M", "F*R*SIN(ALPHA)", "Torque [Nm]"},
                  {"V", "(2*G*H)^0,5", "Velocity of fall [m/s]"},
                  {"E", "1/2*M*V^2", "Energy [J]"}},
                 comma);
}

FormulaLibraryData MathematicsExample(bool comma) {
  return Example({{"A", "5", "Length a"},
                  {"AX", "10", "Component ax"},
                  {"AY", "30", "Component ay"},
                  {"AZ", "40", "Component az"},
                  {"B", "3", "Length b"},
                  {"P", "6", " "},
                  {"Q", "3", " "},
                  {"X", "3,35", " "}},
                 {{"C^2", "A^2+B^2", "Pythagoras"},
                  {"Y ", "-P/2+((P/2)^2-Q)^0,5", "1st result of quadr. equation"},
                  {"|A|", "SQRT((AX)^2+(AY)^2+(AZ)^2)", "Abs. value of vector"},
                  {"Y ", "(-(A)-((-B)^A)+(A-(-B)^3)^2)/(B*(-1))-(2*(-2/(2+(-5*A))))",
                   "Operations with parenthesis"},
                  {"Y ", "-(SINH(X))+LOG(A^(COS(X)^2))-5*ARCTAN(X)", ""}},
                 comma);
}

}  // namespace kv
