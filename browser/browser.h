#pragma once
// The item browser without a window: the loaded documents, the selection, the item list and
// the detail panel model. The window mirrors `Panel()` into widgets after every refresh; the
// command line prints it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/data_set_changes.h"
#include "browser/detail_panel.h"
#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_action_state.h"
#include "browser/item_list.h"
#include "browser/measurer.h"
#include "browser/panel_model.h"

namespace orv::browser {

inline constexpr const char* kStartItem = "112548";

// What a player reads when a GUID names no item of the crafter's list.
std::string UnknownItemMessage(std::string_view guid);

class Browser {
public:
    // The measurer and the image source must outlive the browser.
    Browser(const TextMeasurer& measure, const ImageSource& images);

    // Loads the five documents from the data folder (XmlFolder); returns one message
    // per document that is missing or broken. The browser stays usable either way.
    std::vector<std::string> LoadDocuments(const std::filesystem::path& xmlFolder,
                                           std::string_view language = dataset::kGerman);
    Documents& Docs() { return docs_; }
    const Documents& Docs() const { return docs_; }

    std::vector<ItemTile> BuildItemList(std::string_view region) const;

    const std::string& SelectedGuid() const { return selection_.guid; }
    void SetSelectedGuid(std::string guid) { selection_.guid = std::move(guid); }
    // Whether the documents know the GUID (the item store or the short list).
    bool Knows(std::string_view guid) const;

    // Redraws the panel for SelectedGuid; the result (also kept as LastError) says whether it
    // was drawn completely.
    RefreshResult RefreshDetailPanel();
    // After a change of the program's language: the panel's laid-out captions in the new one
    // (the next refresh sets the captions of the lines it shows).
    void RetranslatePanel();
    // A click on the list: the background does nothing (nullopt); a tile selects its item and
    // refreshes the panel.
    std::optional<RefreshResult> SelectTile(std::string_view controlName);

    // What changed since the previous data set, or nullptr: the panel of a changed item then
    // shows its old values (old_values.h). The changes must outlive their use here.
    void SetChanges(const DataSetChanges* changes) { changes_ = changes; }

    const PanelModel& Panel() const { return panel_; }
    const ActionState& Action() const { return action_; }
    const Selection& CurrentSelection() const { return selection_; }
    const std::string& LastError() const { return lastError_; }

private:
    const TextMeasurer& measure_;
    const ImageSource& images_;
    Documents docs_;
    Selection selection_;
    PanelModel panel_;
    ActionState action_;
    std::string lastError_;
    const DataSetChanges* changes_ = nullptr;
};

}  // namespace orv::browser
