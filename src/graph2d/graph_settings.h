// What the graph settings dialogs compute: the tables of their callers (line names, Col.ini sections,
// layout rules, brush and fill targets, sample images), the Col.ini writer, the view of the scaling
// dialogs, the global settings' OK, the reset to the installation defaults and the pick ranges.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/ini_access.h"  // ShowSettingsNotSaved
#include "core/style_sections.h"
#include "graph2d/view_transform.h"

namespace kv {

class IniFile;

// The two scaling dialogs keep their own caller tables.
enum class ScalingDialog { Linear, NonLinear };

// ---- Callers ---------------------------------------------------------------------------------------

// A topic window counts as open while its variable is set (the graph window's topic lookup).
bool CallerOpen(const char* windowClass);
bool CallerChecked(const char* windowClass, const char* control);

// ---- Lines list ------------------------------------------------------------------------------------

// A caller's names of the drawn elements: the text for style slot `slot` in list row `row`, empty
// when the caller names nothing there.
struct LineLabelRow {
  std::function<bool()> applies;
  std::function<QString(int slot, int row)> label;
};
const QList<LineLabelRow>& LineLabelRows(ScalingDialog dialog);
// The names every applying row gives for the row, in table order (more than one are drawn over
// each other, as the callers' rows overlap).
QStringList LineLabels(ScalingDialog dialog, int slot, int row);

// The colour list (the first 15 are offered; white is not) and the line-type list: rows 0 to 3 give
// a pen style, row 4 solid and bold.
const std::array<TColor, 16>& LineListColours();
inline constexpr std::array<std::uint8_t, 4> kLineTypeTable = {PenSolid, PenDash, PenDashDot, PenDot};
// Puts colour row `row` or line-type row `row` on element `slot` (0 to 23) of the record; a row
// outside the list or a slot outside 0 to 23 changes nothing.
void ApplyLineColour(TSectionStyle& style, int slot, int row);
void ApplyLineType(TSectionStyle& style, int slot, int row);
// The slot of Lines list row `row`: the number in SlotNumbers, nullopt when there is none.
std::optional<int> SlotOfRow(int row);

// ---- Layout ----------------------------------------------------------------------------------------

// Which groups and controls a dialog shows for its caller, and the FillColours entries its panels show.
struct SettingsLayout {
  bool linesGroup = true;  // GroupBox5 "Lines" with Lb_Linie
  bool objectTitle = true, colourList = true, colourTitle = true, typeList = true, typeTitle = true;
  bool brushGroup = false;  // GroupBox6 "Brush colour"
  bool objectBrush = false, fillBrush = false, fillChoice = false;  // Btn_Objekt, Btn_Fuell, Cb_Color
  int objectEntry = -1;  // shown by Pan_Objekt
  int fillEntry = -1;    // shown by Pan_Fuell
  QStringList fillItems;
  QString objectCaption;  // empty: the button's own caption
};
struct LayoutRule {
  QString name;
  std::function<bool()> applies;
  std::function<void(SettingsLayout&)> apply;
};
const QList<LayoutRule>& LayoutRules(ScalingDialog dialog);
// The layout after every applying rule, in order.
SettingsLayout CallerLayout(ScalingDialog dialog);

// ---- Brush and fill colours ------------------------------------------------------------------------

struct BrushTargetRow {
  std::function<bool()> applies;
  std::function<int()> entry;  // the FillColours entry
  bool graphObject = false;    // also GraphObjectColor
};
const QList<BrushTargetRow>& ObjectBrushRows(ScalingDialog dialog);
// The entries the object brush sets, in table order; `graphObject` tells whether GraphObjectColor too.
QList<int> ObjectBrushTargets(ScalingDialog dialog, bool* graphObject = nullptr);

// The entries of the fill choice's items (-1 where an item has none).
struct FillChoiceRow {
  std::function<bool()> applies;
  QList<int> entries;
};
const QList<FillChoiceRow>& FillChoiceRows(ScalingDialog dialog);
// The entry of item `item` for every applying row (-1 entries left out).
QList<int> FillChoiceTargets(ScalingDialog dialog, int item);

// ---- Col.ini ---------------------------------------------------------------------------------------

struct FillKey {
  QString key;  // "Fill", "Fill1" ...
  int entry;    // FillColours index
};
struct StyleSectionRow {
  std::function<QString()> name;
  std::function<bool()> applies;
  int entries = 0;           // "Color" i, "Style" i, "Bold" i for i = 1 to entries
  bool styled = true;        // false: a row of fill keys alone
  bool innenSpelling = false;  // the inside flag is written "KoordInnen"
  QList<FillKey> fills;
  bool fillsAlways = false;  // written without "Save options permanently"
};
const QList<StyleSectionRow>& StyleSectionRows(ScalingDialog dialog);

// Writes every applying row from `style` and `fills` in one save: styled rows only when
// `savePermanently`, rows marked fillsAlways in any case. Gives the sections written, in order, and
// whether the save reached the file.
struct StyleSectionsWritten {
  QStringList sections;
  bool saved = false;
};
StyleSectionsWritten WriteStyleSections(IniFile* ini, ScalingDialog dialog, const TSectionStyle& style,
                               const std::array<TColor, kFillColourCount>& fills, bool savePermanently);

// ---- Samples ---------------------------------------------------------------------------------------

// The sample images of an open caller redrawn after OK: line samples by entry, fill samples by
// FillColours entry (images named as in the caller's window).
struct SampleRow {
  QString windowClass;
  std::function<bool()> applies;  // besides the window being open
  QList<QPair<QString, int>> lines;
  QList<QPair<QString, int>> fills;
};
const QList<SampleRow>& SampleRows();
// A caller whose samples are no labels of those names registers its own redraw, which then runs
// instead of its rows while its window is open. An empty step unregisters.
void RegisterSampleRedraw(const QString& windowClass, std::function<void()> redraw);
// Redraws the samples of every open caller; returns the images drawn ("TForm1.Image3", or the class
// name for a registered redraw).
QStringList RedrawCallerSamples();

// ---- The view --------------------------------------------------------------------------------------

struct ViewOutcome {
  enum Check { Ok, InvalidNumber, WrongOrder } check = Ok;
  QString badText;         // the text that is no number
  QStringList limitNames;  // the two names of message 85
  ViewEdges view;
  std::optional<double> gridStepX, gridStepY;
};

// A view field as OK reads it: the value it was opened with while its text is the one it was opened
// with (the field shows the value rounded), otherwise the number of its text.
struct ViewFieldReading {
  QString text;
  std::optional<double> opened;
};

// The three numbers the linear dialog shows (Ed_Re, Ed_Li, Ed_Par) for the view.
std::array<double, 3> EqualScalingFields(int scalingType, const ViewEdges& view);
QString EqualScalingCaption(int scalingType);
std::array<QString, 3> EqualScalingLabels(int scalingType);
// The view of the linear dialog's OK from the texts of Ed_Re, Ed_Li, Ed_Par. `secantBottom`: the
// "Tangent / Secant" analysis puts the bottom edge at -7 (types 0 and 3).
ViewOutcome EqualScalingView(int scalingType, const QString& re, const QString& li, const QString& par,
                             bool secantBottom);
ViewOutcome EqualScalingView(int scalingType, const std::array<ViewFieldReading, 3>& fields, bool secantBottom);
// The drawing size of the linear dialog's OK (width and height alike).
int EqualDrawSize(int paintBoxWidth, bool fixedDrawingSize, int screenWidth, int compositeOffsetY);
// Puts an accepted view in force with equal units: edges, grid step, EqualView*, DrawWidth and
// DrawHeight, the scales (kept when the size is 0) and ViewYOCopy.
void ApplyEqualScalingView(const ViewOutcome& outcome, int drawSize);

// The view of the non-linear dialog's OK from the texts of XL, XR, YB, YT.
ViewOutcome IndependentView(const QString& xl, const QString& xr, const QString& yb, const QString& yt);
ViewOutcome IndependentView(const std::array<ViewFieldReading, 4>& fields);
// Edges, scales from DrawWidth and DrawHeight, ViewYOCopy.
void ApplyIndependentView(const ViewOutcome& outcome);

// ---- Global settings -------------------------------------------------------------------------------

// Grid pen samples and the pen style dialog's items: item i gives pen style kPenStyleOfItem[i].
inline constexpr std::array<std::uint8_t, 4> kPenStyleOfItem = {PenSolid, PenDot, PenDash, PenDashDot};
int PenStyleItem(int penStyle);  // -1 for a style outside 0 to 3

// The global settings' OK: writes "Graph" fonts, pens, colours and axis texts, "Text" "Bold", sets
// AxisNameX/Y and GraphTextBold, then the scaling keys of the stored type from the stored edges; a
// pair of them that is no number or not ascending takes the standard values. Sets ScalingType (for
// a known type), ShowAxes2D with the standard type, and EqualScaling. The keys are saved together:
// false when that save failed (Global.ini keeps what it held) or there is no Global.ini to save them in.
bool WriteGlobalGraphSettings(const QString& axisX, const QString& axisY, bool bold);

// The standard scaling keys of the reset, in the locale's decimal separator.
QList<QPair<QString, QString>> StandardScalingKeys();

// "Original state": the default Global.ini keys, the default style sections of Col.ini and the graph
// settings in memory (the style tables in memory stay until the next start). Each file's keys are saved
// together; the files whose save failed (they keep what they held) are returned.
QStringList ResetGraphSettings();

// ---- Pick range ------------------------------------------------------------------------------------

// The key and the values of the items in use: "FangDreieck" (4, 7, 10, 15) for the triangle graphs,
// "FangSchnitt" (5, 8, 10) otherwise.
bool TrianglePickRange();
QString PickRangeKey();
QList<int> PickRangeValues();
// The item of a stored value, -1 when none has it.
int PickRangeItem(int value);
// OK: TrapRadius := the value of `item` (kept for -1), written under the key in use.
void StorePickRange(int item);

}  // namespace kv
