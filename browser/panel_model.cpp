/*
 * Holds the panel's controls in a vector in insertion order, with a name-to-position map kept in
 * step so that lookups by name need no scan. Construction records each control's laid-out size and
 * indexes them all. Create replaces a control of the same name in its slot or appends a new one,
 * and DestroyChildren removes a parent's children and rewrites the positions of those that
 * shifted. References and pointers handed out point into the vector, so an append or a removal can
 * leave them dangling. VisibleControls gathers and orders what is shown.
 */
#include "browser/panel_model.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace orv::browser {

// A list box joins its rows with a newline between them and none at the end: rows {"a","b"} give
// "a\nb", and no rows give an empty text.
std::string Control::ShownText() const {
    if (kind != ControlKind::ListBox) return caption;
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += '\n';
        text += rows[i];
    }
    return text;
}

namespace {
void RememberLayout(Control& c) {
    // The size at this moment becomes the base that a label grown for a long text starts again
    // from.
    c.layoutWidth = c.width;
    c.layoutHeight = c.height;
}
}  // namespace

PanelModel::PanelModel(std::vector<Control> controls) : controls_(std::move(controls)) {
    for (Control& c : controls_) RememberLayout(c);
    // Duplicate names in the input leave the later control's position in the index, so Find
    // returns the last of them.
    Reindex();
}

// The index of every control from `from` on (those before it kept their places).
void PanelModel::Reindex(std::size_t from) {
    for (std::size_t i = from; i < controls_.size(); ++i) index_[controls_[i].name] = i;
}

const Control* PanelModel::Find(std::string_view name) const {
    auto it = index_.find(name);
    // The pointer goes into controls_ and is valid only until the next append or removal.
    return it == index_.end() ? nullptr : &controls_[it->second];
}

const Control& PanelModel::Get(std::string_view name) const {
    if (const Control* c = Find(name)) return *c;
    throw std::out_of_range("detail panel has no control " + std::string(name));
}

Control& PanelModel::Get(std::string_view name) {
    // Reuses the const lookup; the const_cast is sound because this overload is reached only
    // through a non-const panel.
    return const_cast<Control&>(static_cast<const PanelModel&>(*this).Get(name));
}

void PanelModel::HideAll(std::string_view parent) {
    for (Control& c : controls_)
        if (c.parent == parent) c.visible = false;
}

Control& PanelModel::Create(Control control) {
    RememberLayout(control);
    // A replacement keeps the old slot, so no other control's index changes; its layout size comes
    // from the new control.
    if (auto it = index_.find(control.name); it != index_.end()) {
        controls_[it->second] = std::move(control);
        return controls_[it->second];
    }
    controls_.push_back(std::move(control));
    // The key is read from the stored copy, since `control` has been moved from.
    index_[controls_.back().name] = controls_.size() - 1;
    return controls_.back();
}

// Run-time children stand at the end, after the laid-out controls: only the few after the
// first of them move, so only their index entries are written again.
void PanelModel::DestroyChildren(std::string_view parent) {
    const auto child = [&](const Control& c) { return c.parent == parent; };
    const auto first = std::find_if(controls_.begin(), controls_.end(), child);
    if (first == controls_.end()) return;
    const auto from = static_cast<std::size_t>(first - controls_.begin());
    for (auto it = first; it != controls_.end(); ++it)
        if (child(*it)) index_.erase(it->name);
    controls_.erase(std::remove_if(first, controls_.end(), child), controls_.end());
    // With [A, B, C, D] and C a child, `from` is 2 and D's entry is rewritten from 3 to 2; A and B
    // keep theirs.
    Reindex(from);
}

std::vector<const Control*> PanelModel::Children(std::string_view parent) const {
    std::vector<const Control*> children;
    for (const Control& c : controls_)
        if (c.parent == parent) children.push_back(&c);
    return children;
}

std::vector<const Control*> PanelModel::VisibleControls() const {
    const Control* box = Find(kProductListBox);
    const bool boxVisible = box != nullptr && box->visible;
    std::vector<const Control*> shown;
    for (const Control& c : controls_) {
        if (!c.visible) continue;
        // Children of ProductListBox show only while the box itself is visible; controls with any
        // other parent never appear.
        if (c.parent == kItemPanel || (c.parent == kProductListBox && boxVisible)) shown.push_back(&c);
    }
    std::sort(shown.begin(), shown.end(), [](const Control* a, const Control* b) {
        // Equal top and left are broken by name, so the order does not depend on the vector's
        // order.
        return std::tie(a->top, a->left, a->name) < std::tie(b->top, b->left, b->name);
    });
    return shown;
}

}  // namespace orv::browser
