// The list of needed text GUIDs, the reduced German text file GermanPool.xml and the pools of
// the same texts in the game's other languages.
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "base/asset_data.h"
#include "base/files.h"
#include "base/log.h"
#include "base/path_text.h"
#include "dataset/languages.h"
#include "dataset/names.h"
#include "prep/detail/common.h"
#include "prep/detail/sort_unique.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// Texts the item store refers to beyond each asset's own GUID. Without `child` the element
// holds the GUID itself and its first occurrence counts; with `child` every list entry counts
// and must hold it.
struct Reference {
    std::string_view path;
    std::string_view child;
    std::string_view category;
};
constexpr Reference kItemReferences[] = {
    {"Values/Standard/InfoDescription", "", "ItemsList/InfoDescription"},
    {"Values/ItemEffect/EffectTargets/Item", "GUID", "ItemsList/EffectedTargets"},
    {"Values/FactoryUpgrade/AddedFertility", "", "ItemsList/AddedFertility"},
    {"Values/ItemAction/ActionDescription", "", "ItemsList/ActionDescription"},
    {"Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item", "ProvidedNeed", "ItemsList/ProvidedNeed"},
};

// GUIDs that the panel's further effect lines name: fertilities, goods, needs, workforces,
// projectiles, action targets, reward pools and what they hold, item sets, DLCs. Every match
// counts.
constexpr std::string_view kEffectGuidQueries[] = {
    "Values/FactoryUpgrade/AddedFertility",
    "Values/FactoryUpgrade/ReplaceInputs/Item/OldInput",
    "Values/FactoryUpgrade/ReplaceInputs/Item/NewInput",
    "Values/ResidenceUpgrade/NeedProvideNeedUpgrade/Item/ProvidedNeed",
    "Values/ResidenceUpgrade/NeedProvideNeedUpgrade/Item/SubstituteNeed",
    "Values/BuildingUpgrade/ReplacingWorkforce",
    "Values/AttackerUpgrade/UseProjectile",
    "Values/ItemAction/ActionTarget",
    "Values/PassiveTradeGoodGenUpgrade/GenPool",
    "Values/RewardPool/ItemsPool/Item/ItemLink",
    "Values/Item/ItemSet",
    "Values/Locked/DLCDependency",
};
constexpr std::string_view kEffectCategory = "ItemsList/EffectLine";

// Any other effect may hold a GUID too (a mod's, a game update's): a number of five digits or
// more below a block whose name ends in "Upgrade" is listed when the game has a text for it, so
// that the generic line can name it. Shorter numbers are amounts.
constexpr std::string_view kUpgradeLeaves =
    "Values/*[substring(name(), string-length(name()) - 6) = 'Upgrade']//*[not(*)]";
constexpr std::size_t kGuidDigits = 5;

// The descriptions of the four radar projectiles, which the game words unsuitably.
constexpr std::pair<std::string_view, std::string_view> kFixedTexts[] = {
    {"113404", "Echolot mit geringer Reichweite"},
    {"113408", "Echolot mit mittlerer Reichweite"},
    {"113410", "Echolot mit grosser Reichweite"},
    {"1549", "Radarwarnger\xC3\xA4t f\xC3\xBCr magnetische Waffen"},
};

// The buildings and groups the target pools hold: the building filter finds an item through its
// pool by their names ("Sägewerk" in "Alle Produktionsgebäude"), and only a text in the pool names
// them.
constexpr std::string_view kPoolMembers = "Values/ItemEffectTargetPool/EffectTargetGUIDs/Item/GUID";
constexpr std::string_view kPoolMemberCategory = "ItemsList/TargetPoolMember";

// Texts the detail panel looks up by GUID, not through any asset: the morale damage and
// happiness-ignores-morale explanations and the seed bed's caption and text. No asset refers
// to them, so they are listed here to reach the text pool at all.
constexpr std::string_view kPanelTextGuids[] = {"21586", "20326", "22398", "22399"};
constexpr std::string_view kPanelTextCategory = "Panel/FixedText";

// Texts that other texts refer to as "[AssetData(GUID) Text]": the panel shows them in place
// of the reference.
constexpr std::string_view kReferencedCategory = "Texts/AssetData";

using Lines = std::vector<std::string>;

void AddLine(Lines& lines, const std::string& value, std::string_view category) {
    lines.push_back(value + " # " + std::string(category));
}

void AddGuids(Lines& lines, const xml::NodeList& assets, std::string_view category) {
    for (const xml::Node& asset : assets) AddLine(lines, RequiredText(asset, "Values/Standard/GUID"), category);
}

void AddReference(Lines& lines, const xml::NodeList& assets, const Reference& ref) {
    for (const xml::Node& asset : assets) {
        if (ref.child.empty()) {
            if (const xml::Node n = asset.SelectSingle(ref.path)) AddLine(lines, n.Text(), ref.category);
            continue;
        }
        for (const xml::Node& entry : asset.Select(ref.path)) {
            const xml::Node value = entry.SelectSingle(ref.child);
            if (!value) FailMissingInAsset(asset, std::string(ref.path) + "/" + std::string(ref.child));
            AddLine(lines, value.Text(), ref.category);
        }
    }
}

std::string GuidOfLine(const std::string& line);

bool IsDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// A GUID listed already gets no second line: its text is in the pool either way.
void AddEffectGuids(Lines& lines, const xml::NodeList& assets, const xml::GuidIndex* texts) {
    std::set<std::string> known;
    for (const std::string& line : lines) known.insert(GuidOfLine(line));
    auto add = [&](const std::string& guid) {
        if (known.insert(guid).second) AddLine(lines, guid, kEffectCategory);
    };
    for (const xml::Node& asset : assets) {
        for (std::string_view query : kEffectGuidQueries)
            for (const xml::Node& n : asset.Select(query))
                if (IsDigits(n.Text())) add(n.Text());
        if (texts == nullptr) continue;
        for (const xml::Node& leaf : asset.Select(kUpgradeLeaves)) {
            const std::string t = leaf.Text();
            if (t.size() >= kGuidDigits && IsDigits(t) && texts->Find(t)) add(t);
        }
    }
}

// Each GUID a pool holds, unless a line of its own has it already. A data set without the pools'
// file (a run of the developer button before the pools were extracted) lists none.
void AddPoolMemberGuids(Lines& lines, const fs::path& poolFile) {
    const xml::Document pools = xml::Document::Load(poolFile);
    if (!pools.HasRoot()) return;
    std::set<std::string> known;
    for (const std::string& line : lines) known.insert(GuidOfLine(line));
    for (const xml::Node& pool : pools.Root().Children())
        for (const xml::Node& member : pool.Select(kPoolMembers))
            if (IsDigits(member.Text()) && known.insert(member.Text()).second)
                AddLine(lines, member.Text(), kPoolMemberCategory);
}

xml::NodeList AssetsOf(const fs::path& file) {
    const xml::Document doc = xml::Document::Load(file);
    return RequireRoot(doc).Children();  // the nodes keep their document alive
}

std::optional<std::string_view> FixedText(std::string_view guid) {
    for (const auto& [g, text] : kFixedTexts)
        if (g == guid) return text;
    return std::nullopt;
}

// The GUID of a TextGUIDS.txt line: what stands before its first " #".
std::string GuidOfLine(const std::string& line) {
    const size_t mark = line.find(" #");
    return mark == std::string::npos ? std::string() : line.substr(0, mark);
}

// The text a pool holds for a GUID: in GermanPool.xml the program's own for the four radar
// projectiles (their German wording is ours; the other languages keep the game's).
std::optional<std::string> PoolText(const xml::GuidIndex& texts, std::string_view guid, bool german) {
    if (const auto fixed = FixedText(guid); fixed && german) return std::string(*fixed);
    if (const xml::Node text = texts.Find(guid)) return text.Text();
    return std::nullopt;
}

// Lists the texts that the listed texts refer to, and those their texts refer to, as deep as
// the panel replaces references. Each GUID is followed once, from where it is met first, and
// a GUID already listed gets no second line: its text is in the pool already.
void AddReferencedTexts(Lines& lines, const xml::GuidIndex& texts, bool german) {
    std::set<std::string> known;
    std::vector<std::string> level;
    for (const std::string& line : lines)
        if (known.insert(GuidOfLine(line)).second) level.push_back(GuidOfLine(line));
    for (int depth = 0; depth < kAssetDataLevels && !level.empty(); ++depth) {
        std::vector<std::string> next;
        for (const std::string& guid : level) {
            const std::optional<std::string> text = PoolText(texts, guid, german);
            if (!text) continue;
            for (std::string& referenced : AssetDataGuids(*text)) {
                if (!known.insert(referenced).second) continue;
                AddLine(lines, referenced, kReferencedCategory);
                next.push_back(std::move(referenced));
            }
        }
        level = std::move(next);
    }
}

// Writes the pool of the listed texts that `texts` has; returns the lines of those it lacks.
Lines WritePool(const fs::path& file, const Lines& wanted, const xml::GuidIndex& texts, bool german) {
    Lines pool{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<TextExport>", "\t<Texts>"};
    Lines missing;
    for (const std::string& line : wanted) {
        const std::string guid = GuidOfLine(line);
        if (!texts.Find(guid)) {
            missing.push_back(line);
            continue;
        }
        pool.push_back("\t\t<Text>");
        pool.push_back("\t\t\t<GUID>" + EscapeText(guid) + "</GUID>");
        pool.push_back("\t\t\t<Text>" + EscapeText(*PoolText(texts, guid, german)) + "</Text>");
        pool.push_back("\t\t</Text>");
    }
    pool.push_back("\t</Texts>");
    pool.push_back("</TextExport>");
    WriteLines(file, pool, /*withBom=*/true);
    return missing;
}

bool IsReferencedLine(const std::string& line) { return line.ends_with(" # " + std::string(kReferencedCategory)); }

}  // namespace

void CollectTextGuids(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    const xml::NodeList items = AssetsOf(In(f.xml, dataset::kItemStoreFile));
    const xml::NodeList projectiles = AssetsOf(In(f.xml, dataset::kProjectilePoolFile));
    const xml::NodeList products = AssetsOf(In(f.xml, dataset::kProductPoolFile));
    Lines lines;
    AddGuids(lines, items, "ItemsList/GUID");
    for (const Reference& ref : kItemReferences) AddReference(lines, items, ref);
    AddGuids(lines, projectiles, "ProjectileList/GUID");
    AddReference(lines, projectiles, {"Values/Standard/InfoDescription", "", "ProjectileList/InfoDescription"});
    AddGuids(lines, products, "ProductList/GUID");
    AddEffectGuids(lines, items, ctx.Texts().HasRoot() ? &ctx.TextIndex() : nullptr);
    AddPoolMemberGuids(lines, In(f.xml, dataset::kTargetPoolFile));
    for (std::string_view guid : kPanelTextGuids) AddLine(lines, std::string(guid), kPanelTextCategory);
    // Without the German texts there is nothing to follow; the pool step reports their absence.
    if (ctx.Texts().HasRoot()) AddReferencedTexts(lines, ctx.TextIndex(), /*german=*/true);
    SortUnique(lines);
    WriteLines(In(f.temp, kTextGuidFile), lines);
}

void CreateGermanPool(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    RequireRoot(ctx.Texts());
    const Lines wanted = ReadLines(In(f.temp, kTextGuidFile));
    const Lines errors = WritePool(In(f.xml, dataset::kGermanPoolFile), wanted, ctx.TextIndex(), /*german=*/true);
    WriteLines(In(f.temp, kTextErrorFile), errors);
}

// Each further language's pool holds the same texts as the German one: the same list, with the
// references that its own texts make followed in its own texts. A language the game does not
// ship, or whose file does not load, gets no pool; the data set then offers German for it.
void CreateLanguagePools(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    Lines own;
    for (const std::string& line : ReadLines(In(f.temp, kTextGuidFile)))
        if (!IsReferencedLine(line)) own.push_back(line);
    std::vector<const dataset::Language*> written;
    for (const dataset::Language& language : dataset::kLanguages) {
        if (language.code == dataset::kGerman) continue;
        const fs::path file = f.org / ("texts_" + std::string(language.gameWord) + ".xml");
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        const xml::Document doc = xml::Document::Load(file);
        if (!doc.HasRoot()) {
            LogLine("Die Texte in " + PathToUtf8(file.filename()) + " sind nicht lesbar: " + doc.LoadError());
            continue;
        }
        const xml::GuidIndex texts = xml::GuidIndex::ForTexts(doc.Root());
        Lines lines = own;
        AddReferencedTexts(lines, texts, /*german=*/false);
        SortUnique(lines);
        WritePool(In(f.xml, language.poolFile), lines, texts, /*german=*/false);
        written.push_back(&language);
    }
    dataset::WriteLanguages(f.xml, written);
}

}  // namespace orv::prep
