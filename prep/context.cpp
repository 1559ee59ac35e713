#include "prep/context.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/player_text.h"
#include "base/text.h"
#include "dataset/names.h"
#include "prep/detail/common.h"

namespace orv::prep {

Folders Folders::Of(const platform::Folders& f) {
    return {.program = f.ProgramFolder,
            .data = f.DataRoot,
            .game = f.GameFolder,
            .mainData = f.MainDataFolder,
            .bin = f.BinFolder,
            .xml = f.XmlFolder,
            .org = f.OrgFolder,
            .icon = f.IconFolder,
            .temp = f.TempFolder,
            .iconStaging = f.IconStagingFolder};
}

FileStamp FileStamp::Of(const fs::path& path) {
    std::error_code ec;
    FileStamp stamp{path};
    if (fs::is_regular_file(path, ec)) {
        stamp.size = fs::file_size(path, ec);
        stamp.time = fs::last_write_time(path, ec);
    }
    return stamp;
}

const xml::Document& CachedTexts::Get(const fs::path& path) {
    FileStamp stamp = FileStamp::Of(path);
    if (stamp_ == stamp) return doc_;
    Clear();  // the old document goes before the new one is read
    doc_ = xml::Document::Load(path);
    stamp_ = std::move(stamp);
    return doc_;
}

const xml::GuidIndex& CachedTexts::Index() {
    if (!index_) index_ = xml::GuidIndex::ForTexts(RequireRoot(doc_));
    return *index_;
}

void CachedTexts::Clear() {
    index_.reset();
    doc_ = xml::Document();
    stamp_.reset();
}

PrepContext::PrepContext(Folders folders, Observer* observer)
    : folders_(std::move(folders)), observer_(observer ? observer : &defaultObserver_) {}

void PrepContext::UseSet(const dataset::SetFolders& set) {
    folders_.xml = set.xml;
    folders_.icon = set.icon;
}

xml::Document PrepContext::ItemStore() const {
    return itemStore_ ? *itemStore_ : xml::Document::Load(In(folders_.xml, dataset::kItemStoreFile));
}

void PrepContext::SetGauge(int value) {
    gauge_ = std::clamp(value, 0, 100);
    observer_->GaugeChanged(gauge_);
}

void PrepContext::Progress(std::string text) {
    progress_ = std::move(text);
    observer_->ProgressText(progress_);
}

void PrepContext::ReportStepFailure(std::string_view step, const std::string& kind, const std::string& message) {
    failures_.push_back({std::string(step), kind, message});
    LogLine(std::string(step) + ": " + TechnicalText(kind, message));
    observer_->StepFailure(kind, message);
}

void PrepContext::ReportArchiveFailure(std::string_view step, const std::string& archive, const std::string& message,
                                       const char* kind) {
    if (failedArchives_.insert(ToLowerAscii(archive)).second) ReportStepFailure(step, kind, message);
}

void PrepContext::ReportMissingTextures(const std::vector<std::string>& names) {
    missing_.insert(missing_.end(), names.begin(), names.end());
    observer_->MissingTextures(names);
}

void PrepContext::ReportRunBroken(std::string_view step, const std::string& kind, const std::string& message) {
    failures_.push_back({std::string(step), kind, message});
    LogLine(std::string(step) + ": " + TechnicalText(kind, message));
    observer_->RunBroken(kind, message);
}

const xml::Document& PrepContext::Assets() {
    FileStamp stamp = FileStamp::Of(FindIgnoringCase(folders_.org, "assets.xml"));
    if (!assets_ || assetsStamp_ != stamp) {
        assets_.reset();  // the old one goes before the new one is read
        assets_.emplace(stamp.path);
        assetsStamp_ = std::move(stamp);
    }
    return assets_->Document();
}

xml::Node PrepContext::FindAsset(std::string_view guid) {
    if (!assets_) Assets();
    return assets_->Find(guid);
}

const xml::Document& PrepContext::Texts() { return texts_.Get(FindIgnoringCase(folders_.org, "texts_german.xml")); }
const xml::GuidIndex& PrepContext::TextIndex() { return texts_.Index(); }

void PrepContext::ReleaseTexts() {
    texts_.Clear();
    ReturnFreedMemory();
}

ErrorParts PartsOf(const std::exception& e) {
    if (const auto* err = dynamic_cast<const Error*>(&e)) return {err->Kind(), err->what()};
    if (dynamic_cast<const fs::filesystem_error*>(&e)) return {kFileError, e.what()};
    if (dynamic_cast<const std::bad_alloc*>(&e)) return {"EOutOfMemory", e.what()};
    return {"Exception", e.what()};
}

}  // namespace orv::prep
