#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/decimal_separator.h"
#include "core/ini_access.h"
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

// The stored colour depth is renewed and the 3D backgrounds follow it; a file whose save failed is returned.
const IniFile* AdaptGraphColourDepth() {
  // A depth that cannot be read is not known to have changed.
  if (GlobalIni->Unreadable() || GraphIni->Unreadable()) return nullptr;
  const bool storedHigh = GlobalIni->ReadBool("Graph", "Screen", true);
  if (HighColour == storedHigh) return nullptr;
  const QString first = HighColour ? QStringLiteral("16744448") : QStringLiteral("8388608");
  const QString second = HighColour ? QStringLiteral("0") : QStringLiteral("8388608");
  GraphIni->BeginBatch();
  for (const QString& section : GraphSceneSections()) {
    GraphIni->WriteString(section, "HintergrundColor1", first);
    GraphIni->WriteString(section, "HintergrundColor2", second);
  }
  if (!GraphIni->EndBatch()) return GraphIni;
  // The depth is recorded once the colours that go with it are saved, so a failed save is tried again.
  if (!GlobalIni->WriteString("Graph", "Screen", HighColour ? "1" : "0")) return GlobalIni;
  return nullptr;
}

// The notice of settings files that are there and cannot be read.
void ShowUnreadableSettings(const QList<const IniFile*>& files) {
  if (files.isEmpty()) return;
  QStringList names;
  for (const IniFile* ini : files) {
    names << QStringLiteral(" ") + QDir::toNativeSeparators(ini->FileName());
    MarkSettingsFileReported(ini->FileName());
  }
  const QString text =
      files.size() == 1
          ? QStringLiteral("The settings file\n%1\ncannot be read. Its settings are not used (the program starts with "
                           "the standard ones), and changes to them will not be saved: the file is left as it is.")
          : QStringLiteral("The settings files\n%1\ncannot be read. Their settings are not used (the program starts "
                           "with the standard ones), and changes to them will not be saved: the files are left as "
                           "they are.");
  ShowPlainMessage(text.arg(names.join(u'\n')), MsgWarning);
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
  const IniFile* depthNotSaved = nullptr;
  if (GraphIni->FileExists())
    depthNotSaved = AdaptGraphColourDepth();
  else
    WriteDefaults(*GraphIni, GraphIniDefaults(HighColour));

  colFile = std::make_unique<IniFile>(iniDir + "/Col.ini");
  ColIni = colFile.get();
  if (!ColIni->FileExists()) WriteDefaults(*ColIni, ColIniDefaults());

  for (const QString& folder : DataFolders()) QDir().mkpath(DataPath(folder));
  for (const QString& file : EmptyDataFiles())
    if (!QFileInfo::exists(DataPath(file))) CreateEmptyFile(DataPath(file));

  BuildMessageCatalogue();
  QList<const IniFile*> unreadable;
  for (const IniFile* ini : {GlobalIni, GraphIni, ColIni})
    if (ini->Unreadable()) unreadable << ini;
  ShowUnreadableSettings(unreadable);
  if (depthNotSaved) ReportSettingsWriteFailure(*depthNotSaved);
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
