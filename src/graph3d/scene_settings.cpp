/*
 * Moves the display state of the 3D scenes between the shared globals and GraphIni. Writing starts
 * from a scene code, which picks the section and the keys to store; reading starts from a section
 * name, which picks the keys to restore. The topic tests link the two sides: they look at the open
 * windows and the scene code and name the sections to load or reset. Base options are built as
 * ordered key lists from two tables, then written, and in the local case read back into the
 * globals. Writes are grouped by GraphBatch, whose End reports whether the save succeeded.
 */
#include "graph3d/scene_settings.h"

#include <QList>
#include <QPair>
#include <functional>
#include <initializer_list>

#include "core/ini_access.h"
#include "core/settings.h"
#include "core/settings_defaults.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

// Linear search; an empty list gives false.
bool OneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// These codes are absent from kCodeSections, and SceneSectionName maps them to "Ebene_Gerade"
// through this test.
bool PlaneLineCode(int code) {
  return OneOf(code, {151, 152, 161, 162, 191, 192, 201, 202, 231, 232, 241, 242, 271, 272, 281, 282});
}

bool PlaneCutCode(int code) { return code >= 29 && code <= 34; }

// The section of each code.
struct CodeSection {
  // An initializer_list does not own its elements. Here they live as long as the table, because
  // its rows are initialised in place at namespace scope; a row built from a temporary list
  // elsewhere would dangle.
  std::initializer_list<int> codes;
  const char* section;
};
const CodeSection kCodeSections[] = {
    {{1, 2}, "VektAdd"},
    {{3, 4, 300, 301, 302}, "Pyra"},
    {{5, 9}, "Vek_Einf"},
    {{6, 10}, "Gerade_Pkt"},
    {{7, 8, 11, 12}, "Vek_Zweif"},
    {{13, 17, 21, 25}, "Ebene_Einf"},
    {{14, 18, 22, 26}, "Ebene_Pkt"},
    {{29, 30, 31, 32, 33, 34}, "Ebene_Mehrf"},
    {{100}, "Integ"},
    {{101}, "Flaech"},
    {{102}, "Param"},
    {{103}, "Kugel_Ebene"},
    {{104}, "Kugel_Gerade"},
    {{105}, "Kugel_Kugel"},
    {{106}, "Poly"},
    {{107, 108}, "Self"},
    {{109}, "Krumm"},
    {{110}, "FlaechOrd"},
    {{111}, "Implizit"},
    {{112}, "PolySpez"},
    {{113}, "Gitter"},
    {{114}, "IntPrinzip"},
    {{305}, "Self_Objekt"},
    {{306}, "FlaechParam"},
};

// How many object colours a scene stores.
int StoredObjectColours(int code) {
  // Counted per code, while RestoredObjectColours counts per section, so a new scene needs an
  // entry in both. The counts may differ: code 105 stores five colours, but reading "Kugel_Kugel"
  // restores two.
  if (code == 305) return 0;
  if (OneOf(code, {13, 17, 21, 25, 102, 107, 108, 109, 110, 111, 113, 306})) return 1;
  if (OneOf(code, {1, 2, 3, 4, 5, 6, 9, 10, 14, 18, 22, 26, 100, 101, 114, 300, 301, 302})) return 2;
  if (PlaneCutCode(code) || code == 104 || PlaneLineCode(code)) return 3;
  if (OneOf(code, {7, 8, 11, 12})) return 4;
  if (OneOf(code, {103, 105, 106})) return 5;
  if (code == 112) return 6;
  return 0;
}

// How many object colours reading a section restores.
int RestoredObjectColours(const QString& section) {
  static const QList<QPair<QString, int>> counts = {
      {"VektAdd", 2},    {"Pyra", 2},         {"Vek_Einf", 2},    {"Gerade_Pkt", 2},  {"Vek_Zweif", 4},
      {"Ebene_Einf", 1}, {"Ebene_Pkt", 2},    {"Ebene_Mehrf", 3}, {"Ebene_Gerade", 3}, {"Integ", 2},
      {"Flaech", 2},     {"Param", 1},        {"Kugel_Ebene", 5}, {"Kugel_Gerade", 3}, {"Kugel_Kugel", 2},
      {"Poly", 5},       {"Self", 1},         {"Krumm", 1},       {"FlaechOrd", 1},   {"Implizit", 1},
      {"PolySpez", 6},   {"Gitter", 1},       {"IntPrinzip", 2},  {"Self_Objekt", 0}, {"FlaechParam", 1}};
  // The comparison is case-sensitive, and an unknown section restores no object colours.
  for (const auto& c : counts)
    if (c.first == section) return c.second;
  return 0;
}

// Numbering starts at 1, matching the use of ObjectColour from index 1.
QString ObjectKey(int i) { return QStringLiteral("ObjektColor%1").arg(i); }

// The writes of one command, saved together by End (or at the end of the scope).
class GraphBatch {
 public:
  // The constructor and End both look at the global GraphIni, so it must stay the same object
  // while a batch is open.
  GraphBatch() {
    if (GraphIni) GraphIni->BeginBatch();
  }
  ~GraphBatch() { End(); }
  // Only the first call ends the batch; later ones, the destructor's included, return the
  // remembered result. Without a GraphIni the result is false.
  bool End() {
    if (ended_) return saved_;
    ended_ = true;
    saved_ = GraphIni && GraphIni->EndBatch();
    return saved_;
  }
  // A copy would end the same batch a second time.
  GraphBatch(const GraphBatch&) = delete;
  GraphBatch& operator=(const GraphBatch&) = delete;

 private:
  bool ended_ = false;
  bool saved_ = false;
};

// Stored as a decimal number, the form StoredNumber parses.
void WriteColour(const QString& section, const QString& key, TColor colour) {
  IniWriteStr(GraphIni, section, key, QString::number(colour));
}

void WriteFlag(const QString& section, const QString& key, quint8 flag) {
  IniWriteBool(GraphIni, section, key, flag != 0);
}

// Section and key match without regard to case. A matching entry whose value is no integer does
// not end the search, so a later match can still supply the number.
std::optional<qint64> StartupDefault(const QString& section, const QString& key) {
  for (const IniDefault& d : GraphIniDefaults(HighColour))
    if (d.section.compare(section, Qt::CaseInsensitive) == 0 && d.key.compare(key, Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const qint64 value = d.value.toLongLong(&ok);
      if (ok) return value;
    }
  return std::nullopt;
}

// Blanks around the number are accepted; empty text or text with other characters gives nothing,
// so the caller can tell it from a stored 0.
std::optional<qint64> StoredNumber(const QString& section, const QString& key) {
  QString text;
  IniReadStr(GraphIni, section, key, text);
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (ok) return value;
  return std::nullopt;
}

// The target changes only when the file or the start-up defaults give a number.
void ReadColour(const QString& section, const QString& key, TColor& target) {
  if (const auto value = SceneKeyNumber(section, key)) target = TColor(*value);
}

// Unlike a colour, a flag is overwritten by each read and does not consult the start-up defaults.
void ReadFlag(const QString& section, const QString& key, quint8& target) {
  target = IniReadBool(GraphIni, section, key) ? 1 : 0;
}

// A stored 7 is a number but out of range, so the start-up default is tried next; if that fails
// too, FrameMode keeps its value. FrameVisible is derived again in each case, which keeps it in
// step with the mode.
void ReadFrameMode(const QString& section) {
  const QString key = QStringLiteral("Rahmenart");
  auto inRange = [](const std::optional<qint64>& v) { return v && *v >= 0 && *v <= 3; };
  std::optional<qint64> mode = StoredNumber(section, key);
  if (!inRange(mode)) mode = StartupDefault(section, key);
  if (inRange(mode)) FrameMode = quint8(*mode);
  FrameVisible = FrameMode != 0 ? 1 : 0;
}

// --- base options ----------------------------------------------------------------------------------

using KeyValues = QList<QPair<QString, QString>>;

// Appends without looking for the key, so adding a key twice would write it twice, the second
// value last.
void Add(KeyValues& kv, const QString& key, const QString& value) { kv.append(qMakePair(key, value)); }

// Replaces the value in place, so the key keeps its position in the writing order; a key not yet
// in the list goes to the end.
void Set(KeyValues& kv, const QString& key, const QString& value) {
  for (auto& p : kv)
    if (p.first == key) {
      p.second = value;
      return;
    }
  Add(kv, key, value);
}

void Remove(KeyValues& kv, const QString& key) {
  kv.removeIf([&](const QPair<QString, QString>& p) { return p.first == key; });
}

// An extra key of a section with its value for a high-colour screen and for any other.
struct FurtherKey {
  const char* key;
  TColor high, low;
};

// What sets one section's base options apart; the values shared by the sections are filled in by
// BaseValues. The number of objects decides how many object colour keys are written.
struct BaseSection {
  const char* section;
  TColor frameFillHigh, frameFillLow;
  int textShow;
  std::initializer_list<TColor> objects;
  std::initializer_list<FurtherKey> further;
};

// The global set, in the order it is written.
const BaseSection kGlobalSet[] = {
    {"Krumm", 12237144, 8388736, 0, {16777215}, {{"FillColor", 8388863, 16711680}, {"FillColorLinie", 0, 0}}},
    {"Poly", 12615680, 16711680, 0, {16711935, 65535, 65280, 12632256, 16777215}, {}},
    {"PolySpez", 8421440, 32768, 0, {255, 8421504, 16711680, 7358680, 12615935, 12615935}, {}},
    {"Pyra", 8421504, 8421504, 0, {16777215, 16777215},
     {{"FillColor", 16711680, 16711680}, {"FillColorLinie", 16777215, 16777215}}},
    {"Integ", 12615680, 8421504, 0, {16777215, 16776960}, {{"Fill", 0, 0}, {"FillColor", 255, 255}}},
    {"Flaech", 8388608, 8388608, 0, {16777215, 16777215}, {}},
    {"Param", 8421440, 32768, 0, {16777215}, {}},
    {"FlaechParam", 8421440, 32768, 0, {16777215}, {}},
    {"FlaechOrd", 12615680, 8421504, 0, {16777215}, {}},
    {"Self", 12615680, 32768, 0, {16777215}, {}},
    {"VektAdd", 32768, 32768, 0, {16776960, 16777215}, {}},
    {"Vek_Einf", 255, 255, 1, {16777215, 16777215}, {}},
    {"Vek_Zweif", 255, 255, 1, {16777215, 16777215, 16777215, 16777215}, {}},
    {"Ebene_Einf", 255, 255, 1, {16777215}, {{"Raster", 1, 1}}},
    {"Ebene_Mehrf", 255, 255, 1, {16777215, 12632256, 16777215}, {{"Raster", 1, 1}}},
    {"Ebene_Pkt", 255, 255, 1, {16777215, 16777215}, {{"Raster", 1, 1}}},
    {"Gerade_Pkt", 255, 255, 1, {16777215, 16777215}, {}},
    {"Ebene_Gerade", 255, 255, 1, {16777215, 16777215, 16777215}, {{"Raster", 1, 1}}},
    {"Kugel_Gerade", 8421504, 8421504, 0, {16777215, 16777215, 16711935},
     {{"FillColor", 16711680, 16711680}, {"FillColorLinie", 0, 0}}},
    {"Kugel_Ebene", 8421504, 8421504, 0, {16777215, 12632256, 255, 255, 32768},
     {{"Raster", 1, 1}, {"FillColor", 16777215, 16777215}, {"FillColorLinie", 16776960, 16776960}}},
    {"Kugel_Kugel", 8421504, 8421504, 0, {12632256, 16777215},
     {{"FillColor", 8388736, 8388736}, {"FillColorLinie", 0, 0}, {"FillColor2", 255, 255},
      {"FillColorLinie2", 0, 0}}},
};

// The sections only the local set has.
const BaseSection kLocalOnlySet[] = {
    {"Implizit", 16744448, 8421504, 0, {16777215}, {}},
    {"Gitter", 32768, 32768, 0, {16777215}, {}},
    {"IntPrinzip", 32768, 32768, 1, {16777215, 255}, {}},
    {"Self_Objekt", 32768, 32768, 0, {}, {}},
};

// Builds the list in writing order: common keys first, then the object colours, then the further
// keys. For "Poly" on a high-colour screen this gives RahmenFillColor 12615680 and ObjektColor1 to
// ObjektColor5. Only the global set asks for "Speed", so a local reset leaves that stored value
// alone.
KeyValues BaseValues(const BaseSection& s, bool withSpeed) {
  const QString name = QString::fromLatin1(s.section);
  // HighColour is read at each call, so the list fits the screen mode at the time it is built.
  auto colour = [](TColor high, TColor low) { return QString::number(HighColour ? high : low); };
  KeyValues kv;
  Add(kv, "HA", "0");
  Add(kv, "Scal", name == "Gitter" ? "0" : "1");
  Add(kv, "Rahmenart", "3");
  Add(kv, "RahmenColor", "0");
  Add(kv, "SkalColor", name == "Pyra" ? "16777215" : "12632256");
  Add(kv, "HintergrundColor1", colour(16744448, 8388608));
  Add(kv, "HintergrundColor2", colour(0, 8388608));
  if (withSpeed) Add(kv, "Speed", "1");
  Add(kv, "RahmenColor2", "0");
  Add(kv, "TextColor", "16777215");
  Add(kv, "RahmenFillColor", colour(s.frameFillHigh, s.frameFillLow));
  Add(kv, "Textshow", QString::number(s.textShow));
  int i = 1;
  for (TColor c : s.objects) Add(kv, ObjectKey(i++), QString::number(c));
  for (const FurtherKey& f : s.further) Add(kv, QString::fromLatin1(f.key), colour(f.high, f.low));
  return kv;
}

// Opens no batch itself; the callers hold one around it.
void WriteValues(const QString& section, const KeyValues& kv) {
  for (const auto& p : kv) IniWriteStr(GraphIni, section, p.first, p.second);
}

// The local set of a section; `form` is the window whose test chose it.
KeyValues LocalValues(const QString& section, const QString& form) {
  // Sections of the local-only table are returned as they stand; the changes further down apply to
  // sections taken from the global table.
  for (const BaseSection& s : kLocalOnlySet)
    if (section == QLatin1String(s.section)) return BaseValues(s, false);
  KeyValues kv;
  for (const BaseSection& s : kGlobalSet)
    if (section == QLatin1String(s.section)) kv = BaseValues(s, false);
  // With the key left out, a local reset does not touch the stored grid flag, and reading the
  // section back afterwards picks that flag up again.
  Remove(kv, "Raster");
  if (section == "Gerade_Pkt") Set(kv, "ObjektColor1", "65280");
  if (section == "Vek_Zweif") {
    Set(kv, "ObjektColor1", "65280");
    Set(kv, "ObjektColor3", "65280");
  }
  // Two windows lead to this section, and the scale text is on for one of them only. If both tests
  // hold, the section is written twice and the later test in TopicTests, that of kLinePlaneDialog,
  // leaves 0.
  if (section == "Ebene_Gerade") Set(kv, "Textshow", form == kSpaceTwoPointLineDialog.objectName ? "1" : "0");
  if (section == "Pyra") {
    Set(kv, "RahmenColor", "16711680");
    Set(kv, "FillColorLinie", "0");
  }
  if (section == "Kugel_Ebene") {
    Set(kv, "RahmenFillColor", "16711680");
    Set(kv, "TextColor", "8421504");
  }
  // On a high-colour screen the table's 12615680 stays; otherwise 16711680 replaces the table's
  // 32768.
  if (section == "Self" && !HighColour) Set(kv, "RahmenFillColor", "16711680");
  return kv;
}

// --- the open topic window -------------------------------------------------------------------------

struct TopicTest {
  // Evaluated at each call, not when the list is built, so the list can be created once and still
  // follow the open windows and SceneCode.
  std::function<bool()> holds;
  const char* section;
  const char* form;  // the window the test is about
};

bool AnyTopicOpen(std::initializer_list<const char*> forms) {
  for (const char* f : forms)
    if (TopicOpen(QString::fromLatin1(f))) return true;
  return false;
}

// The order matters: where several tests hold, the later section overwrites the display values of
// the earlier one. A window that serves several kinds of scene has one row per kind, told apart by
// SceneCode. Rows testing several windows record only the first as form, which is enough because
// LocalValues looks at form for "Ebene_Gerade" alone.
const QList<TopicTest>& TopicTests() {
  static const QList<TopicTest> tests = {
      {[] { return TopicOpen(kLinePointDirectionWindow.objectName); }, "Vek_Einf", kLinePointDirectionWindow.objectName},
      {[] { return TopicOpen(kPointDistanceDialog.objectName) && OneOf(SceneCode, {14, 18, 22, 26}); }, "Ebene_Pkt", kPointDistanceDialog.objectName},
      {[] { return TopicOpen(kPointDistanceDialog.objectName) && OneOf(SceneCode, {6, 10}); }, "Gerade_Pkt", kPointDistanceDialog.objectName},
      {[] { return TopicOpen(kLineTwoPointWindow.objectName); }, "Vek_Einf", kLineTwoPointWindow.objectName},
      {[] { return AnyTopicOpen({kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName}); }, "Ebene_Einf", kPlanePointDirectionWindow.objectName},
      {[] { return TopicOpen(kSpaceTwoPointLineDialog.objectName) && OneOf(SceneCode, {8, 11}); }, "Vek_Zweif", kSpaceTwoPointLineDialog.objectName},
      {[] { return TopicOpen(kSpaceTwoPointLineDialog.objectName) && PlaneLineCode(SceneCode); }, "Ebene_Gerade", kSpaceTwoPointLineDialog.objectName},
      {[] { return TopicOpen(kSecondLineDialog.objectName) && OneOf(SceneCode, {7, 12}); }, "Vek_Zweif", kSecondLineDialog.objectName},
      {[] { return TopicOpen(kLinePlaneDialog.objectName) && PlaneLineCode(SceneCode); }, "Ebene_Gerade", kLinePlaneDialog.objectName},
      {[] { return TopicOpen(kSpaceVectorAdditionWindow.objectName); }, "VektAdd", kSpaceVectorAdditionWindow.objectName},
      {[] { return AnyTopicOpen({kNormalPairWindow.objectName, kCoordinatePairWindow.objectName, kPointDirectionPairWindow.objectName, kNormalPointDirectionWindow.objectName, kNormalCoordinateWindow.objectName, kPointDirectionCoordinateWindow.objectName}); }, "Ebene_Mehrf", kNormalPairWindow.objectName},
      {[] { return TopicOpen(kCurvedSolidsWindow.objectName); }, "Krumm", kCurvedSolidsWindow.objectName},
      {[] { return SceneCode == 305; }, "Self_Objekt", ""},
      {[] { return TopicOpen(kRegularPolyhedraWindow.objectName); }, "Poly", kRegularPolyhedraWindow.objectName},
      {[] { return SceneCode == 112; }, "PolySpez", ""},
      {[] { return SceneCode == 113; }, "Gitter", ""},
      {[] { return SceneCode == 114; }, "IntPrinzip", ""},
      {[] { return TopicOpen(kTrianglePyramidWindow.objectName); }, "Pyra", kTrianglePyramidWindow.objectName},
      {[] { return TopicOpen(kSpherePlaneWindow.objectName); }, "Kugel_Ebene", kSpherePlaneWindow.objectName},
      {[] { return TopicOpen(kIntegrals3dWindow.objectName); }, "Integ", kIntegrals3dWindow.objectName},
      {[] { return TopicOpen(kExplicitSurfaceWindow.objectName); }, "Flaech", kExplicitSurfaceWindow.objectName},
      {[] { return TopicOpen(kImplicitFunctionWindow.objectName); }, "Implizit", kImplicitFunctionWindow.objectName},
      {[] { return AnyTopicOpen({kParametricCurveWindow.objectName, kCurveFamilyWindow.objectName}); }, "Param", kParametricCurveWindow.objectName},
      {[] { return TopicOpen(kParametricSurfaceWindow.objectName); }, "FlaechParam", kParametricSurfaceWindow.objectName},
      {[] { return TopicOpen(kSphereLineWindow.objectName); }, "Kugel_Gerade", kSphereLineWindow.objectName},
      {[] { return TopicOpen(kSphereSphereWindow.objectName); }, "Kugel_Kugel", kSphereSphereWindow.objectName},
      {[] { return TopicOpen(kSelfBuildWindow.objectName); }, "Self", kSelfBuildWindow.objectName},
      {[] { return TopicOpen(kQuadricSurfaceWindow.objectName); }, "FlaechOrd", kQuadricSurfaceWindow.objectName},
  };
  return tests;
}

}  // namespace

// Searches the table first and then the plane and line codes: 110 gives "FlaechOrd", 151 gives
// "Ebene_Gerade", and 99 gives an empty name, on which WriteSceneSection writes nothing.
QString SceneSectionName(int Code) {
  for (const CodeSection& c : kCodeSections)
    if (OneOf(Code, c.codes)) return QString::fromLatin1(c.section);
  if (PlaneLineCode(Code)) return QStringLiteral("Ebene_Gerade");
  return QString();
}

// The stored number has priority; the default is looked up only when there is none.
std::optional<qint64> SceneKeyNumber(const QString& Section, const QString& Key) {
  if (const auto stored = StoredNumber(Section, Key)) return stored;
  return StartupDefault(Section, Key);
}

// Having nothing to store counts as success, so callers see false only for a failed save.
bool WriteIntegralFillColours() {
  if (!TopicOpen(kIntegrals3dWindow.objectName) || !FillSolids) return true;
  GraphBatch batch;
  WriteColour("Integ", "FillColor", FillColour);
  WriteColour("Integ", "FillColorLinie", FillLineColour);
  return batch.End();
}

// Writes the keys common to the scenes first, then the fill and grid keys that depend on the code.
// The key names have to match those ReadSceneSection uses, or a stored value would not come back.
bool WriteSceneSection(int Code) {
  const QString s = SceneSectionName(Code);
  if (s.isEmpty()) return true;
  GraphBatch batch;
  // Runs for any scene code and opens its own batch inside this one, so the Begin and End calls
  // nest. For code 100 this is the call that stores the fill colours, as the code tests below
  // leave that scene out.
  WriteIntegralFillColours();
  WriteFlag(s, "HA", ShowMainAxes);
  WriteFlag(s, "Scal", ShowAxes);
  IniWriteStr(GraphIni, s, "Rahmenart", QString::number(FrameMode));
  WriteColour(s, "RahmenColor", FrameColour);
  WriteColour(s, "SkalColor", AxisColour);
  WriteColour(s, "HintergrundColor1", BackgroundColour[1]);
  WriteColour(s, "HintergrundColor2", BackgroundColour[2]);
  // The count comes from the code, not the section, and the loop is empty for a scene without
  // object colours.
  for (int i = 1; i <= StoredObjectColours(Code); ++i) WriteColour(s, ObjectKey(i), ObjectColour[std::size_t(i)]);
  WriteColour(s, "RahmenColor2", FrameColour2);
  WriteColour(s, "RahmenFillColor", FrameFillColour);
  WriteColour(s, "TextColor", TextColour);
  WriteFlag(s, "Textshow", ShowScaleText);

  auto fillPair = [&] {
    WriteColour(s, "FillColor", FillColour);
    WriteColour(s, "FillColorLinie", FillLineColour);
  };
  // These solids store their fill colours unconditionally, whereas the sphere scenes below do so
  // only while their window's "Chb_Fuellen" is checked; otherwise the colours already stored stay.
  if (Code == 109 || OneOf(Code, {3, 4, 300, 301, 302})) fillPair();
  if (Code == 103) {
    WriteFlag(s, "Raster", PlaneGrid);
    if (SceneTopicChecked(kSpherePlaneWindow.objectName, "Chb_Fuellen")) fillPair();
  }
  if (Code == 104 && SceneTopicChecked(kSphereLineWindow.objectName, "Chb_Fuellen")) fillPair();
  if (Code == 105 && SceneTopicChecked(kSphereSphereWindow.objectName, "Chb_Fuellen")) {
    fillPair();
    WriteColour(s, "FillColor2", FillColour2);
    WriteColour(s, "FillColorLinie2", FillLineColour2);
  }
  if (OneOf(Code, {13, 17, 21, 25, 14, 18, 22, 26}) || PlaneCutCode(Code) || PlaneLineCode(Code))
    WriteFlag(s, "Raster", PlaneGrid);
  // The grid flag also goes to "Ebene_Pkt", so a plane shown later with a point starts with the
  // same grid. Codes 14, 18, 22 and 26 are left out because that is their own section, written
  // just above.
  if (OneOf(Code, {13, 17, 21, 25, 103}) || PlaneCutCode(Code) || PlaneLineCode(Code))
    WriteFlag("Ebene_Pkt", "Raster", PlaneGrid);
  return batch.End();
}

// Section names are compared with exact case here. An unknown section still has the common keys
// read: its flags are overwritten, while colours without a stored or default number stay as they
// are.
void ReadSceneSection(const QString& Section) {
  const QString& s = Section;
  const IniReadHold hold(GraphIni);
  ReadColour(s, "RahmenColor", FrameColour);
  ReadColour(s, "SkalColor", AxisColour);
  ReadColour(s, "HintergrundColor1", BackgroundColour[1]);
  ReadColour(s, "HintergrundColor2", BackgroundColour[2]);
  // Object colours beyond the section's count keep the values of the scene shown before.
  for (int i = 1; i <= RestoredObjectColours(s); ++i) ReadColour(s, ObjectKey(i), ObjectColour[std::size_t(i)]);
  ReadColour(s, "RahmenColor2", FrameColour2);
  ReadColour(s, "RahmenFillColor", FrameFillColour);
  ReadColour(s, "TextColor", TextColour);
  ReadFlag(s, "Textshow", ShowScaleText);
  // The "Fill" flag sets FillSolids, which WriteIntegralFillColours later tests before it stores
  // anything.
  if (s == "Integ") {
    ReadFlag(s, "Fill", FillSolids);
    ReadColour(s, "FillColor", FillColour);
  }
  if (s == "Krumm" || s == "Pyra" || s == "Kugel_Ebene" || s == "Kugel_Gerade" || s == "Kugel_Kugel") {
    ReadColour(s, "FillColor", FillColour);
    ReadColour(s, "FillColorLinie", FillLineColour);
  }
  if (s == "Kugel_Kugel") {
    ReadColour(s, "FillColor2", FillColour2);
    ReadColour(s, "FillColorLinie2", FillLineColour2);
  }
  ReadFlag(s, "HA", ShowMainAxes);
  ReadFlag(s, "Scal", ShowAxes);
  ReadFrameMode(s);
  // For other sections PlaneGrid is left alone; reading it there would turn a missing key into
  // false.
  if (s == "Ebene_Einf" || s == "Ebene_Pkt" || s == "Ebene_Mehrf" || s == "Ebene_Gerade" || s == "Kugel_Ebene")
    ReadFlag(s, "Raster", PlaneGrid);
}

// More than one test can hold, and each matching section is loaded in turn, so the display ends
// with the values of the last one.
void ReadOpenTopicSections() {
  for (const TopicTest& t : TopicTests())
    if (t.holds()) ReadSceneSection(QString::fromLatin1(t.section));
}

// A single batch spans the whole table, and the globals are not reloaded, so the current display
// values stay as they are.
bool WriteGlobalBaseOptions() {
  GraphBatch batch;
  for (const BaseSection& s : kGlobalSet) WriteValues(QString::fromLatin1(s.section), BaseValues(s, true));
  return batch.End();
}

// Uses one batch per matching section and returns true when no topic matches. A failed save does
// not stop the loop; it only turns the result false.
bool WriteLocalBaseOptions() {
  bool saved = true;
  for (const TopicTest& t : TopicTests()) {
    if (!t.holds()) continue;
    const QString section = QString::fromLatin1(t.section);
    {
      // The inner scope closes the batch before the section is read back.
      GraphBatch batch;
      WriteValues(section, LocalValues(section, QString::fromLatin1(t.form)));
      // The earlier result is combined in, so a later success cannot hide a failure.
      saved = batch.End() && saved;
    }
    ReadSceneSection(section);
  }
  return saved;
}

}  // namespace kv
