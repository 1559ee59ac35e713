// Filler templates that tell: text assets, sounds, notifications, quests and reward pools.
// Together they make up most of the game's asset count.
#include "tools/samplegame/filler_asset.h"
#include "tools/samplegame/filler_words.h"

namespace orv::samplegame {
namespace {

void Condition(AssetContext& c, const char* tmpl) {
    c.x.Open("Condition");
    c.x.Leaf("Template", tmpl);
    c.x.Open("Values");
    c.x.Open("Condition");
    c.x.Leaf("ConditionAmount", c.rng.Between(1, 50) * 10);
    c.x.Close("Condition");
    c.x.Open(tmpl);
    c.x.Leaf("Product", SampleGood(c.rng));
    c.x.Leaf("Amount", c.rng.Between(5, 200));
    c.x.Close(tmpl);
    c.x.Empty("ConditionPropsNegatable");
    c.x.Close("Values");
    c.x.Close("Condition");
}

}  // namespace

void WriteTextAsset(AssetContext& c) {
    BeginAsset(c, "Text");
    WriteStandard(c, InternalName(c.rng, "text"), false, false);
    WriteEnglishText(c, EnglishName(c.rng) + " is a fine piece of work.");
    EndAsset(c);
}

void WriteSound(AssetContext& c) {
    BeginAsset(c, "Sound");
    WriteStandard(c, InternalName(c.rng, "sound"), false, false);
    c.x.Open("WwiseStandard");
    c.x.Leaf("WwiseID", static_cast<int64_t>(c.rng.Next() % 4000000000ull));
    c.x.Close("WwiseStandard");
    c.x.Open("SoundSettings");
    c.x.Leaf("MaxInstances", c.rng.Between(1, 8));
    c.x.Leaf("Category", c.rng.Percent(50) ? "Ambience" : "UI");
    c.x.Close("SoundSettings");
    EndAsset(c);
}

void WriteNotification(AssetContext& c) {
    BeginAsset(c, "ParticipantNotification");
    WriteStandard(c, InternalName(c.rng, "notification"), c.rng.Percent(60), false);
    c.x.Open("Notification");
    c.x.Leaf("NotificationType", c.rng.Percent(50) ? "Info" : "Warning");
    c.x.Leaf("Text", c.Ref(FillerRole::kText, 112579));
    c.x.Leaf("Sound", c.Ref(FillerRole::kSound, 235861));
    c.x.Leaf("Duration", c.rng.Between(5, 30) * 1000);
    c.x.Close("Notification");
    EndAsset(c);
}

void WriteQuest(AssetContext& c) {
    BeginAsset(c, c.rng.Percent(50) ? "A7_QuestDeliveryObject" : "A7_QuestPickupObject");
    WriteStandard(c, InternalName(c.rng, "quest"), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    c.x.Open("Quest");
    c.x.Leaf("QuestGiver", c.Ref(FillerRole::kOther, 77));
    c.x.Leaf("QuestTimeLimit", c.rng.Between(10, 60) * 60000);
    c.x.Leaf("Difficulty", c.rng.Percent(50) ? "Easy" : "Hard");
    c.x.Open("Objectives");
    for (int i = c.rng.Between(1, 3); i > 0; --i) {
        c.x.Open("Item");
        Condition(c, "ConditionQuestDelivery");
        c.x.Close("Item");
    }
    c.x.Close("Objectives");
    c.x.Open("QuestDescriptions");
    for (int i = c.rng.Between(1, 3); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Description", c.Ref(FillerRole::kText, 112579));
        c.x.Close("Item");
    }
    c.x.Close("QuestDescriptions");
    c.x.Close("Quest");
    c.x.Open("Reward");
    c.x.Open("RewardAssets");
    for (int i = c.rng.Between(1, 3); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Reward", c.Ref(FillerRole::kItem, 112548));
        c.x.Leaf("Amount", c.rng.Between(1, 5));
        c.x.Close("Item");
    }
    c.x.Close("RewardAssets");
    c.x.Leaf("RewardReputation", c.rng.Between(1, 10));
    c.x.Close("Reward");
    c.x.Empty("Locked");
    c.x.Open("QuestSoundSettings");
    c.x.Leaf("QuestStartSound", c.Ref(FillerRole::kSound, 235861));
    c.x.Leaf("QuestSuccessSound", c.Ref(FillerRole::kSound, 235861));
    c.x.Close("QuestSoundSettings");
    EndAsset(c);
}

void WriteRewardPool(AssetContext& c) {
    BeginAsset(c, "RewardPool");
    WriteStandard(c, InternalName(c.rng, "reward pool"), false, false);
    c.x.Open("RewardPool");
    c.x.Open("ItemsPool");
    for (int i = c.rng.Between(2, 8); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("ItemLink", c.Ref(FillerRole::kItem, 112548));
        c.x.Leaf("Weight", c.rng.Between(1, 100));
        c.x.Close("Item");
    }
    c.x.Close("ItemsPool");
    c.x.Close("RewardPool");
    EndAsset(c);
}

}  // namespace orv::samplegame
