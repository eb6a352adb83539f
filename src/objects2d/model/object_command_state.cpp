#include "objects2d/model/object_command_state.h"

#include <QAction>
#include <QToolButton>
#include <QVariant>

#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/measuring.h"

namespace kv {

namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;

const CommandStateRow kStateRows[] = {
    {{"M_Loeschen_Holen"}, {kOn, kOn, kOn}},
    {{"M_Eigenschaft"}, {kOn, kOn, kOff}},
    {{"M_Loesch_Best", "M_Loesch_Zuletzt", "M_Loesch_Alle_Art", "M_Loesch_Alle", "Btn_Loesch_Best",
      "Btn_Loesch_Zuletzt", "Btn_Loesch_Alle_Art", "Btn_Loesch_Alle"},
     {kOn, kOn, kOff}},
    {{"M_Holen_Best", "M_Holen_Zuletzt", "M_Holen_Alle_Art", "M_Holen_Alle", "Btn_Holen_Best", "Btn_Holen_Zuletzt",
      "Btn_Holen_Alle_Art", "Btn_Holen_Alle"},
     {kOff, kOn, kOn}},
    {{"M_Eigenschaft_Best", "M_Eigenschaft_Zuletzt"}, {kOn, kOn, kOn}},
    {{"Btn_Eigenschaft_Best", "Btn_Eigenschaft_Zuletzt", "Btn_Grupp_Eigen"}, {kOn, kOn, kOff}},
    {{"M_Best_Objekt_Loeschen", "M_Gruppe_Loeschen", "M_Loesch_Endguelt", "Btn_Gruppe_Loeschen", "Btn_Nr_Loeschen",
      "Btn_Loesch_Endguelt"},
     {kOn, kOn, kOn}},
    {{"M_Hilfslinienzeigen", "M_Beschrift", "Btn_Beschrift"}, {kOn, kOn, kOff}},
    {{"M_Optionen"}, {kOn, kOn, kOff}},
};

// The kinds AllObjectsHidden visits, in its order.
constexpr Kind kHiddenScanOrder[] = {
    Kind::KRE, Kind::KRB, Kind::PUF, Kind::TEE, Kind::TME, Kind::LFO, Kind::PFO, Kind::POL, Kind::PLY, Kind::STR,
    Kind::KKO, Kind::KDP, Kind::PFE, Kind::PFD, Kind::KRA, Kind::KRS, Kind::KRV, Kind::PKT, Kind::ELL, Kind::GPE,
    Kind::GHE, Kind::GVE, Kind::GSE, Kind::GTE, Kind::BHO, Kind::BVE, Kind::REC, Kind::DRE, Kind::VIE,
};

const QStringList kSettingsObjectEntries = {"N22", "M_Koord", "N24", "M_OptionenAnfasser",
                                            "N10", "M_Objektfangbereich", "M_Objektfang2"};

bool InConstructionSection() { return ActiveSection == 42 || ActiveSection == 43; }

// A command whose handler this build lacks stays disabled, as the graph window keeps it.
bool HandlerAvailable(const QObject* control) {
  const QString handler = control->property("graphHandler").toString();
  return handler.isEmpty() || GraphCommandAvailable(handler);
}

void SetCommandsEnabled(const QStringList& names, bool enabled) {
  if (!Form2) return;
  for (const QString& name : names) {
    if (QAction* item = Form2->Item(name)) {
      const bool now = enabled && HandlerAvailable(item);
      if (item->isEnabled() != now) item->setEnabled(now);
    }
    if (QToolButton* button = Form2->Button(name)) {
      const bool now = enabled && HandlerAvailable(button);
      if (button->isEnabled() != now) button->setEnabled(now);
    }
  }
}

void SetCommandImage(const QString& name, int image) {
  if (!Form2) return;
  if (QAction* item = Form2->Item(name)) item->setIcon(GraphImageListIcon(image));
}

bool CommandEnabled(const QString& name) {
  if (!Form2) return false;
  if (QToolButton* button = Form2->Button(name)) return button->isEnabled();
  if (QAction* item = Form2->Item(name)) return item->isEnabled();
  return false;
}

bool KeyHidden(const QString& key) {
  Kind kind{};
  qint32 index = -1;
  if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) return false;
  const ObjectRecord& record = Objects(kind)[size_t(index)];
  return record.ByteAt(record.Layout().hidden) != 0;
}

void RefreshObjectPicture() {
  if (ObjectFileLoading) return;
  UpdateGripScreenCoords();
  MausOperation(nullptr);
}

}  // namespace

std::span<const CommandStateRow> CommandStateTable() { return kStateRows; }

const QStringList& EmptyStoreControls() {
  static const QStringList controls = {
      "Btn_Loesch_Best", "Btn_Loesch_Zuletzt", "Btn_Loesch_Alle_Art", "Btn_Loesch_Alle", "Btn_Holen_Best",
      "Btn_Holen_Zuletzt", "Btn_Holen_Alle_Art", "Btn_Holen_Alle", "Btn_Eigenschaft_Best", "Btn_Eigenschaft_Zuletzt",
      "Btn_Operationen", "Btn_Loesch_Endguelt", "Btn_Hilfslinien", "Btn_Referenz", "Btn_Analyse", "Btn_Grupp_Eigen",
      "Btn_Beschrift", "Btn_Nr_Loeschen", "Btn_Gruppe_Loeschen", "Btn_letzte_OP", "M_Loeschen_Holen", "M_Eigenschaft",
      "M_Beschrift", "M_Operationen", "M_Gruppe_Loeschen", "M_Best_Objekt_Loeschen", "M_Hilfslinienzeigen",
      "M_Optionen", "M_Letzte_OP", "M_Zeichnungspeichern", "M_Objektdateispeichernunter", "M_Blockspeichern"};
  return controls;
}

bool AllObjectsHidden() {
  for (Kind kind : kHiddenScanOrder) {
    const KindStore& store = Store(kind);
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) {
      const ObjectRecord& record = store.objects[size_t(i)];
      if (record.ByteAt(record.Layout().hidden) == 0) return false;
    }
  }
  return true;
}

bool HasOperableObjects() {
  int count = 0;
  for (const QString& key : std::as_const(ObjectList)) {
    Kind kind{};
    qint32 index = -1;
    if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) continue;
    const Operable operable = Row(kind).operable;
    if (operable == Operable::Never || (operable == Operable::WithoutAuxLines && AuxLinesVisible)) continue;
    const ObjectRecord& record = Objects(kind)[size_t(index)];
    const qint32 member = record.Layout().blockMembership;
    if (record.ByteAt(record.Layout().hidden) == 0 && record.ByteAt(member) == 0) ++count;
  }
  return count > 0;
}

ObjectCommandState CommandStateFor(int lastIndex) {
  bool someHidden = false;
  for (int i = 0; i <= lastIndex && i < ObjectList.size() && !someHidden; ++i) someHidden = KeyHidden(ObjectList[i]);
  if (!someHidden) return ObjectCommandState::NoneHidden;
  return AllObjectsHidden() ? ObjectCommandState::AllHidden : ObjectCommandState::SomeHidden;
}

void ApplyEmptyStoreState() {
  SetCommandsEnabled(EmptyStoreControls(), false);
  SetCommandImage("M_Objektdateispeichernunter", 3);
  SetCommandImage("M_Blockspeichern", 5);
  if (InConstructionSection()) SetCommandsEnabled({"M_Drucken", "Sp_Btn_Drucken"}, false);
}

void UpdateObjectCommands(int lastIndex) {
  EndMeasuring();
  if (ObjectList.isEmpty()) {
    ApplyEmptyStoreState();
  } else {
    const ObjectCommandState state = CommandStateFor(lastIndex);
    for (const CommandStateRow& row : kStateRows) SetCommandsEnabled(row.controls, row.enabled[size_t(state)]);
    if (InConstructionSection())
      SetCommandsEnabled({"M_Drucken", "M_Optionen", "Sp_Btn_Drucken"}, state != ObjectCommandState::AllHidden);
    const bool operable = HasOperableObjects();
    SetCommandsEnabled({"Btn_Operationen", "M_Operationen", "Btn_Analyse", "M_Analyse"}, operable);
    SetCommandsEnabled({"M_Objektdateispeichernunter", "M_Blockspeichern", "M_Zeichnungspeichern"}, true);
    SetCommandImage("M_Objektdateispeichernunter", 2);
    SetCommandImage("M_Blockspeichern", 4);
    if (ObjectsPresentAtOpen) SetCommandsEnabled({"Btn_letzte_OP"}, false);
    // A file being loaded has set these two from its own flags.
    if (!ObjectFileLoading) {
      SetCommandsEnabled({"Btn_Hilfslinien"}, HasVisibleMappedObjects());
      SetCommandsEnabled({"Btn_Referenz"}, HasReferencePointObjects());
    }
    SetCommandsEnabled({"M_Hilfslinien"}, CommandEnabled("Btn_Hilfslinien"));
    SetCommandsEnabled({"M_Referenz"}, CommandEnabled("Btn_Referenz"));
    if (!ConstructionWithAuxLines && HasNoBlockMembers() && Form2) {
      if (QAction* options = Form2->Item("M_Optionen")) options->setVisible(false);
    }
  }
  M_MenueChange();
  RefreshObjectPicture();
}

void M_MenueChange() {
  if (!Form2) return;
  auto show = [](bool visible) {
    for (const QString& name : kSettingsObjectEntries)
      if (QAction* item = Form2->Item(name)) item->setVisible(visible);
    SetCommandsEnabled({"Btn_Anfasser", "Btn_Fang"}, visible);
  };
  if (ObjectList.isEmpty()) {
    show(false);
    return;
  }
  if (ConstructionWithAuxLines || TopicFormExists(kParametricPolarWindow.windowClass) || ParametricTerms ||
      (TopicFormExists(kMidpointConicWindow.windowClass) && !DemonstrationRunning()) ||
      (TopicFormExists(kAxisParallelConicWindow.windowClass) && !DemonstrationRunning()) ||
      ConeSectionGraph || PyramidSectionGraph)
    return;
  show(true);
}

void InstallObjectCommandState() { GraphSteps().UpdateObjectCommands = [](int lastIndex) { UpdateObjectCommands(lastIndex); }; }

}  // namespace kv
