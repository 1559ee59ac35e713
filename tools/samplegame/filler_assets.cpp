#include "tools/samplegame/filler_assets.h"

#include <cctype>
#include <string>

#include "base/error.h"
#include "tools/samplegame/filler_words.h"
#include "tools/samplegame/random.h"
#include "tools/samplegame/xml_split.h"

namespace orv::samplegame {
namespace {

constexpr uint32_t kFirstGuid = 2100000;
constexpr size_t kPiece = 1 << 20;

struct FillerTemplate {
    void (*write)(AssetContext&);
    FillerRole role;
    int weight;  // share of the mix, roughly the game's
    size_t cap;  // 0: no limit; the pools the program copies whole stay the game's size
};

constexpr FillerTemplate kTemplates[] = {
    {WriteTextAsset, FillerRole::kText, 260, 0},    {WriteSound, FillerRole::kSound, 110, 0},
    {WriteNotification, FillerRole::kOther, 60, 0}, {WriteQuest, FillerRole::kQuest, 90, 0},
    {WriteRewardPool, FillerRole::kOther, 30, 0},   {WriteGuildhouseItem, FillerRole::kItem, 45, 0},
    {WriteTownhallItem, FillerRole::kItem, 25, 0},  {WriteVehicleItem, FillerRole::kItem, 10, 0},
    {WriteCultureItem, FillerRole::kItem, 40, 0},   {WriteBuff, FillerRole::kBuff, 60, 0},
    {WriteProduct, FillerRole::kProduct, 3, 250},   {WriteProjectile, FillerRole::kOther, 1, 40},
    {WriteTargetPool, FillerRole::kPool, 3, 180},   {WriteFactory, FillerRole::kBuilding, 50, 0},
    {WriteResidence, FillerRole::kBuilding, 8, 0},  {WriteShip, FillerRole::kOther, 12, 0},
};
constexpr size_t kTemplateCount = std::size(kTemplates);

constexpr int TotalWeight() {
    int total = 0;
    for (const FillerTemplate& t : kTemplates) total += t.weight;
    return total;
}

}  // namespace

GuidSet NumbersInXml(std::string_view xml, GuidSet numbers) {
    for (size_t at = xml.find('>'); at != std::string_view::npos; at = xml.find('>', at + 1)) {
        size_t end = at + 1;
        while (end < xml.size() && std::isdigit(static_cast<unsigned char>(xml[end]))) ++end;
        if (end > at + 1 && end - at - 1 <= 10 && end < xml.size() && xml[end] == '<')
            numbers.insert(static_cast<uint32_t>(std::stoull(std::string(xml.substr(at + 1, end - at - 1)))));
    }
    return numbers;
}

// One pass over the filler: its chance, its GUIDs and the buffer that goes to the writer.
class FillerAssets::Run {
public:
    Run(FillerAssets& owner, const rda::FileContent::Emit& emit)
        : owner_(owner), emit_(emit), rng_(MixSeed(owner.seed_, 1)), guidStep_(MixSeed(owner.seed_, 2)) {
        buffer_.reserve(kPiece + kPiece / 4);
    }

    void Text(std::string_view text) {
        buffer_ += text;
        Flush(false);
    }

    // Top-level groups until the file (with what is still to come) reaches the targets.
    void GrowTo(uint64_t bytes, size_t assets, uint64_t still) {
        while (bytes_ + buffer_.size() + still < bytes || assets_ < assets) TopGroup();
    }

    void Finish() { Flush(true); }
    void CountSampleAssets(size_t n) { assets_ += n; }
    uint64_t Bytes() const { return bytes_ + buffer_.size(); }
    size_t Assets() const { return assets_; }

private:
    void Flush(bool all) {
        if (buffer_.empty() || (!all && buffer_.size() < kPiece)) return;
        emit_(buffer_);
        bytes_ += buffer_.size();
        buffer_.clear();
    }

    void TopGroup() {
        XmlLines x(buffer_, 2);
        Group(x, 1);
    }

    void Group(XmlLines& x, int level) {
        x.Open("Group");
        if (rng_.Percent(35)) x.Leaf("Name", GroupName(rng_));
        const bool nested = level < 6 && rng_.Percent(level == 1 ? 85 : 40);
        if (nested) {
            x.Open("Groups");
            for (int n = rng_.Between(1, level == 1 ? 5 : 3); n > 0; --n) Group(x, level + 1);
            x.Close("Groups");
        }
        if (!nested || rng_.Percent(10)) {
            x.Open("Assets");
            for (int n = rng_.Between(3, 40); n > 0; --n) Asset(x);
            x.Close("Assets");
        }
        x.Close("Group");
    }

    void Asset(XmlLines& x) {
        const FillerTemplate& t = PickTemplate();
        const uint32_t guid = NextGuid();
        AssetContext context{x, rng_, guid, pools_, owner_.icons_};
        t.write(context);
        pools_.byRole[static_cast<int>(t.role)].push_back(guid);
        if (!owner_.produced_) owner_.records_.push_back({guid, t.role});
        ++assets_;
        Flush(false);
    }

    const FillerTemplate& PickTemplate() {
        for (;;) {
            int roll = static_cast<int>(rng_.Below(TotalWeight()));
            size_t i = 0;
            while (i + 1 < kTemplateCount && roll >= kTemplates[i].weight) roll -= kTemplates[i++].weight;
            if (kTemplates[i].cap == 0 || used_[i] < kTemplates[i].cap) {
                ++used_[i];
                return kTemplates[i];
            }
        }
    }

    uint32_t NextGuid() {
        do guid_ += 1 + static_cast<uint32_t>(guidStep_.Below(3));
        while (owner_.reserved_.count(guid_));
        return guid_;
    }

    FillerAssets& owner_;
    const rda::FileContent::Emit& emit_;
    Random rng_;
    Random guidStep_;
    FillerPools pools_;
    size_t used_[kTemplateCount] = {};
    uint32_t guid_ = kFirstGuid;
    std::string buffer_;
    uint64_t bytes_ = 0;
    size_t assets_ = 0;
};

FillerAssets::FillerAssets(uint64_t seed, GuidSet reserved, const FillerIcons& icons, const FillerTargets& targets)
    : seed_(seed), reserved_(std::move(reserved)), icons_(icons), targets_(targets) {}

void FillerAssets::Produce(std::string_view sample, const rda::FileContent::Emit& emit) {
    const XmlSplit split = SplitAtChildren(sample, "Groups", "assets.xml");
    Run run(*this, emit);
    run.Text(split.head);
    run.GrowTo(targets_.assetsBytes / 2, targets_.assets / 2, 0);
    run.Text(split.body);
    run.CountSampleAssets(CountOccurrences(split.body, "<Standard>"));
    run.GrowTo(targets_.assetsBytes, targets_.assets, split.tail.size());
    run.Text(split.tail);
    run.Finish();
    produced_ = true;
    bytes_ = run.Bytes();
    assetCount_ = run.Assets();
}

const std::vector<FillerRecord>& FillerAssets::Records(std::string_view sample) {
    if (!produced_) Produce(sample, [](std::string_view) {});
    return records_;
}

}  // namespace orv::samplegame
