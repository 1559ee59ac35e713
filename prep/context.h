#pragma once
// What every preparation step works on: the folders, the progress display, the failure
// reports and the large game documents, loaded once per run.
//
// The steps never talk to a window or a terminal directly. They speak through an Observer:
// the window shows the gauge, the step text and message boxes; the command line draws a
// progress bar on standard error. Every report is also kept in the context, so that whoever
// ran the steps can tell afterwards whether everything went through.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/player_text.h"
#include "dataset/sets.h"
#include "platform/folders.h"
#include "prep/game_assets.h"
#include "xml/document.h"

namespace orv::prep {

namespace fs = std::filesystem;

// The working folders by the short names the steps use. They always come from the program's
// folder model (platform::MakeFolders), so they are absolute: the extractor gets them while it
// runs in the bin folder. `program` is the working root (XMLN is below it); `game` is the
// game's installation folder. During a preparation run `xml` and `icon` are the staging set's
// folders, where the run builds the new data set.
struct Folders {
    fs::path program;
    fs::path data;  // XMLN: the data set, the staging set, the work folders
    fs::path game;
    fs::path mainData;     // the game's archives
    fs::path bin;          // the extractor and its script
    fs::path xml;          // the program's data files
    fs::path org;          // the game's assets.xml and texts_german.xml during a run
    fs::path icon;         // the icon pictures
    fs::path temp;         // the extractor's output and the work lists
    fs::path iconStaging;  // collected icon textures, kept between runs

    static Folders Of(const platform::Folders& folders);
};

// A step failure report: the error's kind immediately followed by its message.
struct Failure {
    std::string step;
    std::string kind;
    std::string message;
    std::string Report() const { return kind + message; }
    // As a player reads it: no kind, and what to do.
    std::string PlayerText() const { return orv::PlayerText(kind, message); }
};

class Observer {
public:
    virtual ~Observer() = default;
    virtual void GaugeChanged(int /*value*/) {}
    virtual void ProgressText(const std::string& /*text*/) {}
    // A guarded step failed ("Nicht lösbarer Systemfehler"); the run goes on with the next step.
    virtual void StepFailure(const std::string& /*kind*/, const std::string& /*message*/) {}
    // Icon textures that were not found, one file name each; the run goes on.
    virtual void MissingTextures(const std::vector<std::string>& /*names*/) {}
    // An error escaped a step and ended the run at that point.
    virtual void RunBroken(const std::string& /*kind*/, const std::string& /*message*/) {}
    // Let pending events run (a window repaints and stays responsive).
    virtual void PumpEvents() {}
    // The preparation run begins its next step (the step's function name); for timing and logs.
    virtual void StepStarted(std::string_view /*step*/) {}
};

// When and how large a file was when it was read: a file that has not changed is not read again.
struct FileStamp {
    fs::path path;
    std::uintmax_t size = 0;
    fs::file_time_type time{};
    static FileStamp Of(const fs::path& path);
    bool operator==(const FileStamp&) const = default;
};

// The game's German texts, loaded once and kept while the file stays the same, with their
// GUID index.
class CachedTexts {
public:
    const xml::Document& Get(const fs::path& path);
    // The index of the document last returned by Get; the document must have a root.
    const xml::GuidIndex& Index();
    void Clear();

private:
    std::optional<FileStamp> stamp_;
    xml::Document doc_;
    std::optional<xml::GuidIndex> index_;
};

class PrepContext {
public:
    explicit PrepContext(Folders folders, Observer* observer = nullptr);
    PrepContext(const PrepContext&) = delete;
    PrepContext& operator=(const PrepContext&) = delete;

    const Folders& folders() const { return folders_; }
    Observer& observer() { return *observer_; }
    // The folders the steps write the data set to (the preparation run's staging set).
    void UseSet(const dataset::SetFolders& set);

    int Gauge() const { return gauge_; }
    void SetGauge(int value);  // kept within 0 to 100
    void AddGauge(int delta) { SetGauge(gauge_ + delta); }
    const std::string& ProgressText() const { return progress_; }
    void Progress(std::string text);
    void Pump() { observer_->PumpEvents(); }

    void ReportStepFailure(std::string_view step, const std::string& kind, const std::string& message);
    // A step failure about a game archive; reported only the first time in a run for that
    // archive (the same damage would show in every pass over it).
    void ReportArchiveFailure(std::string_view step, const std::string& archive, const std::string& message,
                              const char* kind = kArchiveError);
    void ReportMissingTextures(const std::vector<std::string>& names);
    void ReportRunBroken(std::string_view step, const std::string& kind, const std::string& message);
    void NoteUnconverted(const std::string& report) { unconverted_.push_back(report); }

    const std::vector<Failure>& Failures() const { return failures_; }
    const std::vector<std::string>& MissingTextureList() const { return missing_; }
    const std::vector<std::string>& Unconverted() const { return unconverted_; }

    // The game's assets.xml and texts_german.xml in the org folder. The run reads them in
    // several steps; each is read once and reused while its file is unchanged. Of assets.xml
    // only the assets that the preparation copies are kept (see GameAssets).
    const xml::Document& Assets();
    // The first asset of assets.xml with that GUID, as //Asset[Values/Standard/GUID=$g] finds
    // it; a null Node when there is none. Reads the file when Assets() has not.
    xml::Node FindAsset(std::string_view guid);
    const xml::Document& Texts();
    const xml::GuidIndex& TextIndex();  // requires Texts() to have a root
    // Drops the German texts (the last step that reads them is done).
    void ReleaseTexts();

    // The item store (NPCFullItemAssets.xml). A preparation run keeps the store that the item
    // step built in memory until the buff step has added the buffs, so that the file is
    // written once, complete; single steps (the developer buttons) write and read the file.
    void HoldItemStore() { holdItemStore_ = true; }
    bool HoldsItemStore() const { return holdItemStore_; }
    void PutItemStore(xml::Document store) { itemStore_ = std::move(store); }
    // The store put here, or else the file's.
    xml::Document ItemStore() const;
    void DropItemStore() { itemStore_.reset(); }

private:
    Folders folders_;
    Observer defaultObserver_;
    Observer* observer_;
    int gauge_ = 0;
    std::string progress_;
    std::vector<Failure> failures_;
    std::vector<std::string> missing_;
    std::vector<std::string> unconverted_;
    std::set<std::string> failedArchives_;
    bool holdItemStore_ = false;
    std::optional<xml::Document> itemStore_;
    std::optional<FileStamp> assetsStamp_;
    std::optional<GameAssets> assets_;
    CachedTexts texts_;
};

// Runs `body` as a guarded step: an error inside it becomes the step failure report and the
// function returns false; the caller goes on.
template <class Body>
bool Guarded(PrepContext& ctx, std::string_view step, Body&& body);

// The error of an exception as kind and message, for the reports.
struct ErrorParts {
    std::string kind;
    std::string message;
};
ErrorParts PartsOf(const std::exception& e);

template <class Body>
bool Guarded(PrepContext& ctx, std::string_view step, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        const ErrorParts parts = PartsOf(e);
        ctx.ReportStepFailure(step, parts.kind, parts.message);
        return false;
    }
}

}  // namespace orv::prep
