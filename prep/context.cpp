#include "prep/context.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "prep/common.h"

namespace orv::prep {

Folders Folders::Beside(const fs::path& program, const fs::path& game) {
    Folders f;
    // Absolute, because the extractor gets them while running in the bin folder.
    f.program = fs::absolute(program);
    f.game = fs::absolute(game);
    // The game folder comes from a Windows installation; its "maindata" may be spelled otherwise.
    f.mainData = FindIgnoringCase(f.game, "maindata");
    const fs::path root = f.program / "XMLN";
    f.bin = root / "BIN";
    f.xml = root / "XML";
    f.org = root / "ORG";
    f.icon = root / "ICO";
    f.temp = root / "TMP";
    f.iconStaging = f.program / "DATA" / "TMP" / "IMG";
    return f;
}

const xml::Document& CachedDocument::Get(const fs::path& path) {
    std::error_code ec;
    const bool exists = fs::is_regular_file(path, ec);
    const auto size = exists ? fs::file_size(path, ec) : 0;
    const auto time = exists ? fs::last_write_time(path, ec) : fs::file_time_type{};
    if (loaded_ && path == path_ && size == size_ && time == time_) return doc_;
    Clear();
    doc_ = xml::Document::Load(path);
    path_ = path;
    size_ = size;
    time_ = time;
    loaded_ = true;
    return doc_;
}

const xml::GuidIndex& CachedDocument::Index() {
    if (!index_) {
        const xml::Node root = RequireRoot(doc_);
        index_ = kind_ == Kind::Assets ? xml::GuidIndex::ForAssets(root) : xml::GuidIndex::ForTexts(root);
    }
    return *index_;
}

void CachedDocument::Clear() {
    index_.reset();
    doc_ = xml::Document();
    loaded_ = false;
}

PrepContext::PrepContext(Folders folders, Observer* observer)
    : folders_(std::move(folders)), observer_(observer ? observer : &defaultObserver_) {}

void PrepContext::SetGauge(int value) {
    gauge_ = std::clamp(value, 0, 100);
    observer_->GaugeChanged(gauge_);
}

void PrepContext::Progress(std::string text) {
    progress_ = std::move(text);
    observer_->ProgressText(progress_);
}

void PrepContext::ReportStepFailure(std::string_view step, const std::string& kind,
                                    const std::string& message) {
    failures_.push_back({std::string(step), kind, message});
    observer_->StepFailure(kind, message);
}

void PrepContext::ReportStartFailure(const std::string& program, const std::string& systemText) {
    failures_.push_back({"RunAndWait", "", program + ": " + systemText});
    observer_->StartFailure(program, systemText);
}

void PrepContext::ReportMissingTextures(const std::vector<std::string>& names) {
    missing_.insert(missing_.end(), names.begin(), names.end());
    observer_->MissingTextures(names);
}

void PrepContext::ReportRunBroken(std::string_view step, const std::string& kind,
                                  const std::string& message) {
    failures_.push_back({std::string(step), kind, message});
    observer_->RunBroken(kind, message);
}

const xml::Document& PrepContext::Assets() {
    return assets_.Get(FindIgnoringCase(folders_.org, "assets.xml"));
}
const xml::GuidIndex& PrepContext::AssetIndex() { return assets_.Index(); }

const xml::Document& PrepContext::Texts() {
    return texts_.Get(FindIgnoringCase(folders_.org, "texts_german.xml"));
}
const xml::GuidIndex& PrepContext::TextIndex() { return texts_.Index(); }

ErrorParts PartsOf(const std::exception& e) {
    if (const auto* err = dynamic_cast<const Error*>(&e)) return {err->Kind(), err->what()};
    if (dynamic_cast<const fs::filesystem_error*>(&e)) return {kFileError, e.what()};
    if (dynamic_cast<const std::bad_alloc*>(&e)) return {"EOutOfMemory", e.what()};
    return {"Exception", e.what()};
}

}  // namespace orv::prep
