#pragma once
// Games made from the sample game's sources with small edits, as a game update might bring:
// the XML archives are written from the (edited) sources, the icon archives are the ones the
// build made, so that a test gets a whole game in a moment.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tools/samplegame/game_program.h"
#include "tools/samplegame/sample_sources.h"

namespace orv::integration {

using SampleEdit = std::function<void(samplegame::SampleSources&)>;

// Writes the game below `folder` (Bin/Win64/Anno1800.exe with `version`, maindata/data*.rda).
void WriteEditedGame(const std::filesystem::path& folder, const SampleEdit& edit,
                     const samplegame::FileVersion& version = samplegame::kGameVersion);

// Edits of the sources; each throws when its place is not there (or, for ReplaceOnce, not once).
// `from` → `to` once in `text`.
std::string ReplaceOnce(std::string_view text, std::string_view from, std::string_view to);
// The first element `element` of the asset `guid` gets the text `value`.
std::string SetAssetValue(std::string_view assets, const std::string& guid, const std::string& element,
                          const std::string& value);
// `from` → `to` at its first place inside the asset `guid`.
std::string ReplaceInAsset(std::string_view assets, const std::string& guid, std::string_view from,
                           std::string_view to);
// Removes the item `guid` from the crafter's lists (profile 77).
std::string RemoveFromCrafter(std::string_view assets, const std::string& guid);
// Lists the item `guid` in the crafter's list right after the item `after`.
std::string AddToCrafter(std::string_view assets, const std::string& guid, const std::string& after);

// A game update as the changes tests know it: 112366's productivity 25 → 30, 112374's first
// cost (Schrott) 10 → 12, the description of 112548 reworded (kOldText → kNewText), 112569
// gone from the crafter and 191000 new there. The updated game has the version kUpdateVersion.
inline constexpr const char* kOldText = "Nates einfacher Prototyp ist der Standard für das Erkundungstauchen.";
inline constexpr const char* kNewText = "Nates einfacher Prototyp taucht jetzt tiefer als je zuvor.";
inline constexpr samplegame::FileVersion kUpdateVersion{17, 2, 0, 1};
void SampleUpdate(samplegame::SampleSources& sample);

}  // namespace orv::integration
