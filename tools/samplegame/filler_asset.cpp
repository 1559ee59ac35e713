#include "tools/samplegame/filler_asset.h"

#include "tools/samplegame/filler_words.h"

namespace orv::samplegame {

uint32_t SampleGood(Random& rng) {
    static const uint32_t kGoods[] = {1010196, 1010219, 1010227, 1010228, 120008, 1010211, 1010255, 1010249, 1010233};
    return rng.Pick(kGoods);
}

void BeginAsset(AssetContext& c, const char* tmpl) {
    c.x.Open("Asset");
    c.x.Leaf("Template", tmpl);
    c.x.Open("Values");
}

void EndAsset(AssetContext& c) {
    c.x.Close("Values");
    c.x.Close("Asset");
}

void WriteStandard(AssetContext& c, const std::string& name, bool icon, bool description) {
    c.x.Open("Standard");
    c.x.Leaf("GUID", c.guid);
    c.x.Leaf("Name", name);
    if (icon) c.x.Leaf("IconFilename", c.Icon());
    if (description && !c.pools.Of(FillerRole::kText).empty()) c.x.Leaf("InfoDescription", c.Ref(FillerRole::kText, 0));
    c.x.Close("Standard");
}

void WriteEnglishText(AssetContext& c, const std::string& text) {
    c.x.Open("Text");
    c.x.Open("LocaText");
    c.x.Open("English");
    c.x.Leaf("Text", text);
    c.x.Leaf("Status", "Exported");
    c.x.Leaf("ExportCount", c.rng.Between(1, 3));
    c.x.Close("English");
    c.x.Close("LocaText");
    c.x.Leaf("LineID", c.rng.Between(10000, 99999));
    c.x.Close("Text");
}

void WriteUpgrade(XmlLines& x, const char* tag, int value, bool percental) {
    x.Open(tag);
    x.Leaf("Value", value);
    if (percental) x.Leaf("Percental", 1);
    x.Close(tag);
}

}  // namespace orv::samplegame
