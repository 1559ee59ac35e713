#include "edited_game.h"

#include <stdexcept>
#include <system_error>

#include "prepared_data.h"
#include "tools/samplegame/game_content.h"
#include "tools/samplegame/game_plan.h"
#include "tools/samplegame/game_writer.h"
#include "tools/samplegame/older_copy.h"

namespace orv::integration {

namespace {

constexpr std::string_view kCrafter = "<GUID>77</GUID>";

// Start and end of the crafter's list entry "<Item><Item>guid</Item></Item>", whole lines.
std::pair<std::size_t, std::size_t> CrafterEntry(std::string_view assets, const std::string& guid) {
    const std::size_t crafter = assets.find(kCrafter);
    const std::string inner = "<Item>" + guid + "</Item>";
    const std::size_t at = crafter == std::string_view::npos ? crafter : assets.find(inner, crafter);
    if (at == std::string_view::npos) throw std::runtime_error("the crafter does not list " + guid);
    const std::size_t open = assets.rfind("<Item>", at - 1);
    const std::size_t close = assets.find("</Item>", at + inner.size());
    const std::size_t start = assets.rfind('\n', open) + 1;
    const std::size_t end = assets.find('\n', close) + 1;
    return {start, end};
}

}  // namespace

void WriteEditedGame(const fs::path& folder, const SampleEdit& edit, const samplegame::FileVersion& version) {
    samplegame::SampleSources sample = samplegame::LoadSample(fs::path(ORVELIN_SOURCE_DIR) / "data" / "samplegame");
    edit(sample);
    samplegame::GamePlan plan;
    plan.AddXml(samplegame::SmallGameXml(sample));
    samplegame::WriteGame(folder, plan, version);
    for (const auto& entry : fs::directory_iterator(SampleGameDir() / "maindata")) {
        const fs::path target = folder / "maindata" / entry.path().filename();
        if (fs::exists(target)) continue;  // written from the sources
        std::error_code ec;
        fs::create_hard_link(entry.path(), target, ec);
        if (ec) fs::copy_file(entry.path(), target);
    }
}

std::string ReplaceOnce(std::string_view text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string_view::npos || text.find(from, at + 1) != std::string_view::npos)
        throw std::runtime_error("not exactly once: " + std::string(from));
    std::string out(text);
    out.replace(at, from.size(), to);
    return out;
}

std::string SetAssetValue(std::string_view assets, const std::string& guid, const std::string& element,
                          const std::string& value) {
    return samplegame::ApplyChange(assets, {guid, element, value});
}

std::string ReplaceInAsset(std::string_view assets, const std::string& guid, std::string_view from,
                           std::string_view to) {
    const std::size_t asset = assets.find("<GUID>" + guid + "</GUID>");
    const std::size_t end = asset == std::string_view::npos ? asset : assets.find("</Asset>", asset);
    const std::size_t at = end == std::string_view::npos ? end : assets.find(from, asset);
    if (at == std::string_view::npos || at > end) throw std::runtime_error("no " + std::string(from) + " in " + guid);
    std::string out(assets);
    out.replace(at, from.size(), to);
    return out;
}

std::string RemoveFromCrafter(std::string_view assets, const std::string& guid) {
    const auto [start, end] = CrafterEntry(assets, guid);
    std::string out(assets);
    out.erase(start, end - start);
    return out;
}

std::string AddToCrafter(std::string_view assets, const std::string& guid, const std::string& after) {
    const auto [start, end] = CrafterEntry(assets, after);
    const std::string entry =
        ReplaceOnce(assets.substr(start, end - start), "<Item>" + after + "</Item>", "<Item>" + guid + "</Item>");
    std::string out(assets);
    out.insert(end, entry);
    return out;
}

void SampleUpdate(samplegame::SampleSources& sample) {
    sample.assets = SetAssetValue(sample.assets, "112366", "Value", "30");
    sample.assets = SetAssetValue(sample.assets, "112374", "Amount", "12");
    sample.assets = RemoveFromCrafter(sample.assets, "112569");
    // Only an item with crafting costs is one of the crafter's.
    sample.assets = ReplaceInAsset(sample.assets, "191000", "<CraftableItem />",
                                   "<CraftableItem><CraftingCosts><Item><Product>112518</Product><Amount>7</Amount>"
                                   "</Item></CraftingCosts></CraftableItem>");
    sample.assets = AddToCrafter(sample.assets, "191000", "112568");
    sample.texts = ReplaceOnce(sample.texts, kOldText, kNewText);
}

}  // namespace orv::integration
