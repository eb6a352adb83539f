#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings_defaults.h"
#include "core/shared_state.h"
#include "platform/atomic_write.h"
#include "platform/screen_info.h"

namespace kv {

bool HighColour = false;
IniFile* GlobalIni = nullptr;
IniFile* GraphIni = nullptr;
IniFile* ColIni = nullptr;

namespace {

std::unique_ptr<IniFile> globalFile, graphFile, colFile;

[[maybe_unused]] const bool settingsResetRegistered = RegisterStateReset([] {
  CloseGlobalSettings();
  HighColour = false;
});

// Writes a whole default set at once; false when the file refused it (then it holds none of it).
bool WriteDefaults(IniFile& ini, const QList<IniDefault>& defaults) {
  ini.BeginBatch();
  for (const IniDefault& d : defaults) ini.WriteString(d.section, d.key, d.value);
  return ini.EndBatch();
}

enum class VersionRecord { Same, Renewed, NotWritten };

// The recorded version against this program's: a record that differs is renewed.
VersionRecord VersionChanged() {
  const QString path = VersionRecordPath();
  RemoveSaveLeftovers(path);
  IniFile record(path);
  const QString recorded = record.ReadString("Version", "VersionUp", QString()).trimmed();
  if (recorded == QLatin1String(ProgramVersion)) return VersionRecord::Same;
  QDir().mkpath(QFileInfo(path).path());
  const bool written = record.WriteString("Version", "VersionUp", QString::fromLatin1(ProgramVersion));
  return written ? VersionRecord::Renewed : VersionRecord::NotWritten;
}

void RemoveOldSettings(const QString& iniDir) {
  if (!QFileInfo(iniDir).isDir() || !QFileInfo::exists(iniDir + "/Global.ini")) return;
  for (const char* name : {"Global.ini", "Col.ini", "Graph.ini"}) QFile::remove(iniDir + "/" + name);
  QDir().rmdir(iniDir);  // only succeeds when nothing else is left in it
}

void AdaptGraphColourDepth() {
  const bool storedHigh = GlobalIni->ReadBool("Graph", "Screen", true);
  QString first, second;
  if (HighColour && !storedHigh) {
    GlobalIni->WriteString("Graph", "Screen", "1");
    first = "16744448";
    second = "0";
  } else if (!HighColour && storedHigh) {
    GlobalIni->WriteString("Graph", "Screen", "0");
    first = second = "8388608";
  } else {
    return;
  }
  GraphIni->BeginBatch();
  for (const QString& section : GraphSceneSections()) {
    GraphIni->WriteString(section, "HintergrundColor1", first);
    GraphIni->WriteString(section, "HintergrundColor2", second);
  }
  GraphIni->EndBatch();
}

}  // namespace

int ScreenBitsPerPixel() { return CurrentScreen().bitsPerPixel; }

void CreateEmptyFile(const QString& FileName) {
  QFile file(FileName);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.close();
}

const QStringList& DataFolders() {
  static const QStringList folders = {"Formulas", "Lists",   "Files",   "Bitmaps", "WMF",
                                      "Examples", "Objects", "Graphics", "Graph3D"};
  return folders;
}

const QStringList& EmptyDataFiles() {
  static const QStringList files = [] {
    QStringList list;
    for (const char* library : {"Formbibl", "Mathe", "Physik"})
      for (const char* ext : {".fmv", ".fmw", ".fmt", ".fmf", ".fmk"})
        list << QStringLiteral("Formulas/%1%2").arg(QLatin1String(library), QLatin1String(ext));
    list << "Formulas/formel.fml" << "Formulas/fornorm.fxx" << "Formulas/forpar.fpd" << "Files/forxy.fdd"
         << "Files/forglsy.fgs" << "Files/fordgl2.fdd" << "Files/fordgl3.fdd" << "Files/messwert.mwd"
         << "Files/fordgl.fdd";
    return list;
  }();
  return files;
}

void InitGlobalSettings() {
  CloseGlobalSettings();
  HighColour = ScreenBitsPerPixel() > 16;

  const QString iniDir = DataPath("IniFiles");
  // Settings are renewed only once the record says so: else every start would renew them again.
  const VersionRecord version = VersionChanged();
  if (version == VersionRecord::Renewed) RemoveOldSettings(iniDir);

  // Each file on its own: one that cannot be written leaves the others their defaults.
  QDir().mkpath(iniDir);
  globalFile = std::make_unique<IniFile>(iniDir + "/Global.ini");
  GlobalIni = globalFile.get();
  if (!GlobalIni->FileExists()) WriteDefaults(*GlobalIni, GlobalIniDefaults(DecimalComma, HighColour, ProgramDir));

  graphFile = std::make_unique<IniFile>(iniDir + "/Graph.ini");
  GraphIni = graphFile.get();
  if (GraphIni->FileExists())
    AdaptGraphColourDepth();
  else
    WriteDefaults(*GraphIni, GraphIniDefaults(HighColour));

  colFile = std::make_unique<IniFile>(iniDir + "/Col.ini");
  ColIni = colFile.get();
  if (!ColIni->FileExists()) WriteDefaults(*ColIni, ColIniDefaults());

  for (const QString& folder : DataFolders()) QDir().mkpath(DataPath(folder));
  for (const QString& file : EmptyDataFiles())
    if (!QFileInfo::exists(DataPath(file))) CreateEmptyFile(DataPath(file));

  BuildMessageCatalogue();
  if (version == VersionRecord::NotWritten)
    ShowPlainMessage(QStringLiteral("The program's version record %1 could not be written. Your settings in %2 are "
                                    "kept as they are; the next start tries again to write the record.")
                         .arg(QDir::toNativeSeparators(VersionRecordPath()), QDir::toNativeSeparators(iniDir)),
                     MsgWarning);
}

void CloseGlobalSettings() {
  GlobalIni = GraphIni = ColIni = nullptr;
  globalFile.reset();
  graphFile.reset();
  colFile.reset();
}

}  // namespace kv
