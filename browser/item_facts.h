#pragma once
// What a player can search an item by, read off the item's own panel: every fact is a text
// the panel shows (laid out with the fixed measurer), so that the window, the command line
// and the tests find the same items. Built once per load of the documents.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_targets.h"
#include "browser/listed_panels.h"
#include "browser/panel_model.h"
#include "browser/search_text.h"

namespace orv::browser {

struct ItemFacts {
    std::string guid;
    std::string region;  // the short list's keyword, "Moderate" or "Arctic"
    std::string name;    // `ItemName`
    std::string icon;    // the tile's icon entry
    // The filters' words are the captions' keys: German whatever the language the panel shows
    // (the window keeps them in its settings record); the shown words stand beside them.
    std::string rarity;                     // the `Rarity` caption's key
    std::string place;                      // the `Allocation` caption's key
    std::optional<std::int64_t> price;      // the number `Sellprice` shows; none without a price line
    std::vector<std::string> effects;       // effect captions' keys in panel order, each once
    std::string shownRarity, shownPlace;    // the captions as the panel shows them
    std::vector<std::string> shownEffects;  // the effect captions as shown, one per key
    std::vector<std::string> effectValues;  // each effect's value as shown ("+25%"); "" for none
    std::vector<std::string> targets;       // the German names of the buildings it affects (item_targets.h)
    std::vector<std::string> shownTargets;  // the same names as shown, one per key
    std::string text;                       // the whole shown text, one line each ending with "\n" (`describe`)
    SearchText search;                      // the shown text and the GUID, folded for the search
};

// The facts of every item of the short list, region by region ("Moderate", then "Arctic"),
// each in list order. An item listed in both regions has an entry in each.
std::vector<ItemFacts> BuildItemFacts(const Documents& docs, const ImageSource& images);

// BuildItemFacts as one reader of a pass over the listed panels (see listed_panels.h).
class ItemFactsReader {
public:
    // `docs` are those the panels are drawn from; they name the items' targets.
    explicit ItemFactsReader(const Documents& docs) : targets_(docs) {}
    void Read(const ListedPanel& listed);
    std::vector<ItemFacts> Take() { return std::move(facts_); }

private:
    std::vector<ItemFacts> facts_;
    std::unordered_map<std::string, std::size_t> first_;  // GUID → its first entry
    ItemTargets targets_;
};

// The effect captions a panel shows: the caption of every shown line label `XLabel` beside a
// shown picture `XImage` (the header's place of use and captions of several lines aside), and
// each expedition row without its trailing number; each once, in the order of the panel's lines.
// Their keys: the German words of the captions the panel writes itself (Control::CaptionKey).
std::vector<std::string> EffectCaptions(const PanelModel& panel);
// The number of the shown sale price ("20.000", "20,000" → 20000); none when the price is not
// shown.
std::optional<std::int64_t> ShownPrice(const PanelModel& panel);

}  // namespace orv::browser
