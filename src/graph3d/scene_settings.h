// The display settings of the 3D scenes in Graph.ini: the section of each scene, the keys a scene
// stores and a section restores, the reading of the open topic window's section and the two built-in
// sets of base options. Every command that writes does so in one batch, so a section is stored whole
// or not at all; each returns false when its save did not reach the file.
#pragma once

#include <QString>
#include <optional>

namespace kv {

// The section of a scene code; empty for a code without one.
QString SceneSectionName(int Code);

// The number a key of a section holds; its start-up default when the stored text is missing or no
// number; nothing when neither gives one.
std::optional<qint64> SceneKeyNumber(const QString& Section, const QString& Key);

// Stores the present display values of scene Code in its section (nothing for a code without one).
bool WriteSceneSection(int Code);

// While the integral window is open with filled solids: its fill colours into section "Integ".
bool WriteIntegralFillColours();

// Loads the display values from one section. Each key is read on its own: a colour or frame mode
// that is missing, no number or (for the frame mode) outside 0..3 takes its start-up default, else
// the display value stays; flags that are missing or no number read as false.
void ReadSceneSection(const QString& Section);

// Reads the section of every open 3D topic window in a fixed order; a later read wins.
void ReadOpenTopicSections();

// Writes the global base options into their 21 sections; reads nothing.
bool WriteGlobalBaseOptions();

// For the open topic window (same tests and order as ReadOpenTopicSections) writes the local base
// options of its section and reads that section back.
bool WriteLocalBaseOptions();

}  // namespace kv
