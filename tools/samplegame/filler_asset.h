#pragma once
// What every filler template writer gets: the line writer, the run's chance, the new asset's
// GUID and the GUIDs written so far (so that references point at assets that exist).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/samplegame/filler_icons.h"
#include "tools/samplegame/random.h"
#include "tools/samplegame/xml_lines.h"

namespace orv::samplegame {

// What an asset is for the texts and for later references.
enum class FillerRole : uint8_t { kText, kSound, kItem, kBuff, kProduct, kBuilding, kPool, kQuest, kOther };

struct FillerPools {
    std::vector<uint32_t> byRole[9];
    const std::vector<uint32_t>& Of(FillerRole role) const { return byRole[static_cast<int>(role)]; }
};

struct AssetContext {
    XmlLines& x;
    Random& rng;
    uint32_t guid;
    const FillerPools& pools;
    const FillerIcons& icons;

    // A GUID written earlier in that role, or `fallback` while there is none.
    uint32_t Ref(FillerRole role, uint32_t fallback) const {
        const std::vector<uint32_t>& pool = pools.Of(role);
        return pool.empty() ? fallback : pool[rng.Below(pool.size())];
    }
    const std::string& Icon() const { return icons.IconFilename(rng.Below(icons.Count())); }
};

// Goods of the sample that filler costs and productions may name.
uint32_t SampleGood(Random& rng);

// <Asset><Template>tmpl</Template><Values> … </Values></Asset>
void BeginAsset(AssetContext& c, const char* tmpl);
void EndAsset(AssetContext& c);
// Values/Standard with GUID and Name, optionally an icon and a description text.
void WriteStandard(AssetContext& c, const std::string& name, bool icon, bool description);
// Values/Text with the English text, as the game exports it.
void WriteEnglishText(AssetContext& c, const std::string& text);
// <Tag><Value>v</Value>[<Percental>1</Percental>]</Tag>
void WriteUpgrade(XmlLines& x, const char* tag, int value, bool percental);

// Template writers, grouped by family. Each writes one whole Asset element.
void WriteTextAsset(AssetContext& c);
void WriteSound(AssetContext& c);
void WriteNotification(AssetContext& c);
void WriteQuest(AssetContext& c);
void WriteRewardPool(AssetContext& c);
void WriteGuildhouseItem(AssetContext& c);
void WriteTownhallItem(AssetContext& c);
void WriteVehicleItem(AssetContext& c);
void WriteCultureItem(AssetContext& c);
void WriteBuff(AssetContext& c);
void WriteProduct(AssetContext& c);
void WriteProjectile(AssetContext& c);
void WriteTargetPool(AssetContext& c);
void WriteFactory(AssetContext& c);
void WriteResidence(AssetContext& c);
void WriteShip(AssetContext& c);

}  // namespace orv::samplegame
