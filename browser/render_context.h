#pragma once
// What every renderer works on during one panel refresh: the documents, the two assets it
// reads side by side (the selected item, and the buff that the item's action grants), the
// panel model, the running line position and the state of the action render.
#include <string>
#include <string_view>
#include <vector>

#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_action_state.h"
#include "browser/measurer.h"
#include "browser/panel_model.h"

namespace orv::browser {

// Reads relative to one asset's `Asset` element; without an asset every element is absent.
// It only points at the node, which must outlive it.
class AssetReader {
public:
    explicit AssetReader(const xml::Node& asset) : asset_(&asset) {}

    bool Has(std::string_view path) const;
    std::string Text(std::string_view path) const;  // "" when absent
    // The number an element stands for: its own text, or the text of its `Value` child when it
    // wraps the number in one (so that a `Percental` beside it is not read as digits).
    std::string ValueOf(std::string_view path) const;
    std::vector<std::string> Texts(std::string_view path) const;
    xml::NodeList All(std::string_view path) const;

private:
    const xml::Node* asset_;
};

struct RenderContext {
    const Documents& docs;
    const TextMeasurer& measure;
    const ImageSource& images;
    PanelModel& panel;
    Selection& selection;
    ActionState& action;
    int lineTop = 0;   // LineTop: the top of the next line
    int lineLeft = 0;  // LineLeft: the left edge of the lines
    // The Asset of the buff that the item's action grants; none until the action finds it.
    xml::Node buff{};
    // The elements the generic line showed in this refresh ("GUID: Values/Block/Element"), so
    // that a missing caption is found by a command, not by players.
    std::vector<std::string> generic{};

    // Each renderer names the asset it reads: the selected item (`CurrentAssetNode`) or its buff.
    AssetReader Item() const { return AssetReader(selection.asset); }
    AssetReader Buff() const { return AssetReader(buff); }

    std::string TextLookup(std::string_view guid) const { return docs.TextLookup(guid); }
    // A text of the data as the panel shows it (`ShownText`).
    std::string Shown(std::string_view text) const;
    std::string NameList(const std::vector<std::string>& guids) const;
    // The German names of the GUIDs at `path` of `asset`, joined by ", " (the list without its
    // last separator).
    std::string NamesAt(const AssetReader& asset, std::string_view path) const;
    Control& operator[](std::string_view name) { return panel.Get(name); }
};

}  // namespace orv::browser
