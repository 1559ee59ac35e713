#include "tools/samplegame/game_plan.h"

#include "rda/format.h"
#include "tools/samplegame/sample_sources.h"

namespace orv::samplegame {
namespace {

rda::FileSpec File(std::string path, rda::FileContent content) {
    return rda::FileSpec{std::move(path), std::move(content), kEntryTimestamp};
}

rda::FileContent SharedBytes(const std::string* bytes) {
    return rda::FileContent::FromProducer([bytes](const rda::FileContent::Emit& emit) { emit(*bytes); });
}

}  // namespace

uint32_t BlockFlags(BlockKind kind) {
    switch (kind) {
    case BlockKind::kPlain: return 0;
    case BlockKind::kMemoryResident: return rda::kMemoryResident | rda::kCompressed;
    case BlockKind::kCompressed: break;
    }
    return rda::kCompressed;
}

ArchiveSpec& GamePlan::Archive(const std::string& name) {
    for (ArchiveSpec& a : archives_)
        if (a.name == name) return a;
    archives_.push_back(ArchiveSpec{name, {}});
    return archives_.back();
}

rda::BlockSpec& GamePlan::IconBlock(const std::string& archive, BlockKind kind) {
    ArchiveSpec& a = Archive(archive);
    const uint32_t flags = BlockFlags(kind);
    for (auto block = a.blocks.rbegin(); block != a.blocks.rend(); ++block)
        if (block->flags == flags) return *block;
    a.blocks.push_back(rda::BlockSpec{flags, {}});
    return a.blocks.back();
}

void GamePlan::AddIcon(const IconRow& row, const IconLevels& levels) {
    rda::BlockSpec& block = IconBlock(row.archive, row.block);
    for (int level = 0; level < kIconLevels; ++level)
        block.files.push_back(File(IconTexturePath(row, level), rda::FileContent(levels[level])));
    ++icons_;
    iconArchives_.insert(row.archive);
}

void GamePlan::AddIcon(const IconRow& row, const IconLevels* shared) {
    rda::BlockSpec& block = IconBlock(row.archive, row.block);
    for (int level = 0; level < kIconLevels; ++level)
        block.files.push_back(File(IconTexturePath(row, level), SharedBytes(&(*shared)[level])));
    ++icons_;
    iconArchives_.insert(row.archive);
}

void GamePlan::AddBlock(const std::string& archive, rda::BlockSpec block) {
    Archive(archive).blocks.push_back(std::move(block));
}

void GamePlan::AddXml(GameXml xml) {
    AddBlock("data25.rda", {rda::kCompressed, {File(kAssetsPath, std::move(xml.olderAssets))}});
    // The game's languages lie side by side, each in one archive only; the English file follows
    // the German one in its block, which keeps the German file's place and bytes.
    AddBlock("data26.rda",
             {0, {File(kTextsPath, std::move(xml.texts)), File(kEnglishTextsPath, std::move(xml.englishTexts))}});
    AddBlock("data27.rda", {rda::kCompressed, {File(kAssetsPath, std::move(xml.assets))}});
    // A patch marks the replaced block deleted; putting it after the live one means that a
    // reader that forgets the flag picks the stale file.
    AddBlock("data27.rda", {rda::kCompressed | rda::kDeleted, {File(kAssetsPath, std::move(xml.deletedAssets))}});
}

}  // namespace orv::samplegame
