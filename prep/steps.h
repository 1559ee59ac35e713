#pragma once
// The preparation steps, each over a PrepContext. In the order the preparation run calls them:
//
//   GetMainDataFromGame          assets.xml and the texts of every language (texts_*.xml) from
//                                the game's archives
//   ExtractMainDataFromAssetsXML ProductPool.xml, ProjectilePool.xml, TargetPool.xml
//   CreateIconFiles              the icon textures into the staging folder
//   CreateCrafterProfile         NPCAssets.xml
//   CreateCraftableItemAssets    NPCFullItemAssets.xml
//   CreateShortItemList          NPCShortItemAssets.xml, ICONLIST.TXT, BUFFIDLIST.TXT
//   CreateBuffList               the buff assets (and the reward pools their effects draw from)
//                                appended to NPCFullItemAssets.xml; the icons of the goods the
//                                further effect lines show added to ICONLIST.TXT
//   CopyTheIcons                 the needed textures into the icon folder
//   ConvertTheImages             128 × 128 PNG pictures from them
//   CollectTextGuids             TextGUIDS.txt
//   CreateGermanPool             GermanPool.xml, GermanTextErrors.txt
//   CreateLanguagePools          a pool of the same texts for every further language the game
//                                shipped, LANGUAGES.txt
//
// Guarded steps (extraction, pools, crafter profile, item assets, short list) catch their
// errors and give the step failure report through the context; they return false then. The
// others let errors escape: the caller decides (the preparation run ends there).
//
// Every data file is written whole or not at all: a step that fails keeps the previous file.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "prep/context.h"
#include "prep/file_ops.h"  // CopyByMask, DeleteByMask

namespace orv::prep {

// The work lists in the temp folder. File names are compared without regard to letter case,
// but each has this one spelling.
inline constexpr const char* kIconListFile = "ICONLIST.TXT";    // the icons to fetch
inline constexpr const char* kBuffListFile = "BUFFIDLIST.TXT";  // the buffs to copy
inline constexpr const char* kTextGuidFile = "TextGUIDS.txt";   // the texts of the German pool
inline constexpr const char* kTextErrorFile = "GermanTextErrors.txt";

// --- Game archive extraction -------------------------------------------------------------

// The extractor's filters (inner paths of the archives; "*" matches any text).
inline constexpr const char* kAssetsFilter = "*data\\config\\export\\main\\asset\\assets.xml";
// The texts of every language the game ships; the German ones are the data set's own.
inline constexpr const char* kTextsFilter = "*data\\config\\gui\\texts_*.xml";
inline constexpr const char* kIcons3dFilter = "*data\\ui\\2kimages\\main\\3dicons\\*_0.*";
inline constexpr const char* kIcons2dFilter = "*data\\ui\\2kimages\\main\\icons\\*_0.*";

// The extractor program and its script in the bin folder.
std::filesystem::path ExtractorProgram(const Folders& folders);
// The arguments of one extractor run, one value each (no shell, no quoting needed).
std::vector<std::string> ExtractorArguments(const Folders& folders, const std::string& filter,
                                            const std::string& archive);
// The same as one parameter text, every value in quotation marks, for display.
std::string ExtractorParameterText(const Folders& folders, const std::string& filter, const std::string& archive);

// Starts `program` hidden in `workingDir` and waits for it, letting pending events run every
// 50 ms; how it went (started, exit code, its message) is the caller's to judge.
platform::RunResult RunAndWait(PrepContext& ctx, const std::filesystem::path& program,
                               const std::vector<std::string>& args, const std::filesystem::path& workingDir);

// An extractor run that cannot start, ends with a code other than 0 or is killed fails the
// step: the step failure report names the archive and the extractor's message ("Das Archiv
// data27.rda konnte nicht gelesen werden: …"), once per archive in a run, and the pass goes
// on. A missing archive is skipped without a word. False when the step failed.
bool GetMainDataFromGame(PrepContext& ctx);
bool CreateIconFiles(PrepContext& ctx);

// --- Asset pools --------------------------------------------------------------------------

// The template New.xml in the org folder: declaration, AssetList start tag, end tag.
void WriteAssetListTemplate(const Folders& folders);
bool ExtractMainDataFromAssetsXML(PrepContext& ctx);

// --- Crafter profile and craftable item assets --------------------------------------------

bool CreateCrafterProfile(PrepContext& ctx);
bool CreateCraftableItemAssets(PrepContext& ctx);
// The text pass over the serialised item store: "HarborOffice" → "HarbourOffice" in the lines
// that hold it, each region mark joined to its Asset's end tag; the result starts with a BOM.
std::string ItemStoreTextPass(const std::string& serialised);

// --- Short item list ----------------------------------------------------------------------

// The place of use keeps its value from one item to the next, as the list is written.
class PlaceOfUse {
public:
    std::string Next(const xml::Node& asset);

private:
    std::string value_;
};
bool CreateShortItemList(PrepContext& ctx);

// --- Buff assets and icon files -----------------------------------------------------------

void CreateBuffList(PrepContext& ctx);
void CopyTheIcons(PrepContext& ctx);
void ConvertTheImages(PrepContext& ctx);

// --- Text pools -----------------------------------------------------------------------------

void CollectTextGuids(PrepContext& ctx);
void CreateGermanPool(PrepContext& ctx);
void CreateLanguagePools(PrepContext& ctx);

}  // namespace orv::prep
