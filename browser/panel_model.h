#pragma once
// The detail panel as a model of named controls: exactly the labels, pictures, list box and
// scroll box that the window shows on `ItemPanel`, with the run-time controls of the crafting
// costs box inside `ProductListBox`. The renderers write into it; the window mirrors it into
// widgets, the command line prints it. Nothing here knows a toolkit.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv::browser {

inline constexpr const char* kItemPanel = "ItemPanel";
inline constexpr const char* kProductListBox = "ProductListBox";

enum class ControlKind { Label, Picture, ListBox, ScrollBox, Shape };

// The look of a text, as laid out on the window. Cream is red 255, green 251, blue 240.
enum class FontRole {
    Window,      // "Segoe UI Semibold" 15 px, cream (the item name)
    GuidSmall,   // "Segoe UI" 11 px bold, cream (the GUID under the icon)
    Plain,       // "Segoe UI" 13 px, cream (captions and values of the lines)
    Highlight,   // "Segoe UI" 13 px, yellow (the place of use)
    Italic,      // "Segoe UI" 13 px italic, cream (texts, rarity, price)
    BoldItalic,  // "Segoe UI" 13 px bold italic, cream (the bold head of a description)
    Semibold,    // "Segoe UI Semibold" 13 px, cream (the action headline)
    CostBox,     // "Segoe UI" 10 pt italic, cream (the crafting costs box)
    Previous,    // "Segoe UI" 12 px italic, muted (a changed line's value before a game update)
};

enum class HAlign { Left, Center, Right };

// Where a picture control's picture comes from.
enum class PictureSource {
    None,        // no picture (cleared, or a name the image collection lacks)
    Layout,      // the control's own fixed icon, as laid out (chosen by the window per name, or the
                 // drawing named in `picture` for the lines made at run time)
    Collection,  // the `ImageCollection` entry named in `picture`
};

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent = kItemPanel;
    bool visible = false;
    std::string caption;            // labels
    std::vector<std::string> rows;  // the list box `ExpeditionAttributes`
    // The German words of a caption (or of each row) that the panel writes itself: the caption
    // shows them in the program's language, the filters key by them in every language. Empty
    // where the text comes from the data: the shown text is its own key then.
    std::string captionKey;
    std::vector<std::string> rowKeys;
    PictureSource pictureSource = PictureSource::None;
    std::string picture;  // entry name when pictureSource is Collection; the drawing's file for Layout, if set
    int pictureWidth = 0, pictureHeight = 0;       // size the picture is drawn at (scaled, or the source's)
    int left = 0, top = 0, width = 0, height = 0;  // relative to the parent
    // The size as laid out (or as created). A label grown for a long text starts from it again
    // for the next text.
    int layoutWidth = 0, layoutHeight = 0;
    bool autoSize =
        false;  // label: fits its height (word wrap) or its size (no wrap); picture: takes its picture's size
    bool wordWrap = false;
    bool stretch = false;  // picture drawn stretched to the control
    FontRole font = FontRole::Plain;
    HAlign align = HAlign::Left;
    bool verticalCenter = false;

    // The text the control shows: the caption, or the list rows one per line.
    std::string ShownText() const;
    // What a filter keys the caption by: `captionKey`, else the caption itself.
    const std::string& CaptionKey() const { return captionKey.empty() ? caption : captionKey; }
};

class PanelModel {
public:
    PanelModel() = default;
    explicit PanelModel(std::vector<Control> controls);

    // The control of that name; throws std::out_of_range for a name the panel does not have
    // (a misspelt name in a renderer, never a data fault).
    Control& Get(std::string_view name);
    const Control& Get(std::string_view name) const;
    const Control* Find(std::string_view name) const;

    const std::vector<Control>& Controls() const { return controls_; }

    void Show(std::string_view name) { Get(name).visible = true; }
    void Hide(std::string_view name) { Get(name).visible = false; }
    void HideAll(std::string_view parent);

    // Run-time controls (the crafting costs box); a name that exists is replaced.
    Control& Create(Control control);
    void DestroyChildren(std::string_view parent);
    std::vector<const Control*> Children(std::string_view parent) const;

    // The visible controls of the panel and of the visible `ProductListBox`, ordered by top,
    // then left, then name (positions as stored, relative to each control's parent).
    std::vector<const Control*> VisibleControls() const;

private:
    // Found by a name's view without copying it into a string first: a panel's refresh looks up
    // hundreds of names.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    void Reindex(std::size_t from = 0);
    std::vector<Control> controls_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace orv::browser
