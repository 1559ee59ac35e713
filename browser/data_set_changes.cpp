/*
 * Compares two lists of item panels, each item a GUID, a name and keyed lines in panel order.
 * CompareItemLines indexes both lists by GUID. Items only in the new list are added, items only in
 * the old list are removed, and items in both are compared line by line with LineComparison. All
 * three result lists are sorted with GuidLess, and Changed's binary search relies on that order.
 * StatusOf and OldValue look up the maps filled alongside those lists.
 */
#include "browser/data_set_changes.h"

#include <algorithm>
#include <unordered_set>

namespace orv::browser {

namespace {

// For example, caption "A" and value "5" give "A 5"; an empty caption gives just "5".
std::string WithCaption(const ItemLine& line) {
    return line.caption.empty() ? line.value : line.caption + " " + line.value;
}

// The old caption goes into oldValue only when it differs, so an unchanged caption is not
// repeated.
LineChange Difference(const ItemLine& before, const ItemLine& now) {
    return {now.control, now.caption, before.caption == now.caption ? before.value : WithCaption(before), now.value};
}

// All the work happens in the constructor, which fills `out`. Changed and new lines follow the new
// order. An old line missing from the new panel is inserted just before the first new line that
// matches an old line after it; any that remain are appended at the end.
class LineComparison {
public:
    LineComparison(const std::vector<ItemLine>& before, const std::vector<ItemLine>& now, ChangedItem& out)
        : before_(before), out_(out) {
        for (std::size_t i = 0; i < before.size(); ++i) beforeIndex_.emplace(before[i].key, i);
        for (const ItemLine& line : now) nowKeys_.insert(line.key);
        for (const ItemLine& line : now) Compare(line);
        // Appends the gone lines that follow the last old line matched.
        PassGoneLines(before.size());
    }

private:
    void Compare(const ItemLine& now) {
        const auto found = beforeIndex_.find(now.key);
        if (found == beforeIndex_.end()) return Add({now.control, now.caption, "", now.value});
        // Example: old keys A,B,C and new keys C,A. C matches index 2, so B is passed as gone (A
        // still exists) and next_ becomes 3. A then matches index 0 and passes nothing. std::max
        // keeps next_ from moving back, so no old line is passed twice.
        PassGoneLines(found->second);
        next_ = std::max(next_, found->second + 1);
        const ItemLine& before = before_[found->second];
        if (before.caption != now.caption || before.value != now.value) Add(Difference(before, now));
    }

    // Only new and changed lines reach oldValues; if a control repeats, its later value wins.
    void Add(LineChange change) {
        out_.oldValues[change.control] = change.oldValue;
        out_.lines.push_back(std::move(change));
    }

    // Lines of the old panel that the new one lacks, up to `end`, at their old place.
    void PassGoneLines(std::size_t end) {
        for (; next_ < end; ++next_) {
            const ItemLine& gone = before_[next_];
            // Gone lines go to `lines` only, with an empty new value.
            if (nowKeys_.count(gone.key) == 0) out_.lines.push_back({gone.control, gone.caption, gone.value, ""});
        }
    }

    const std::vector<ItemLine>& before_;
    ChangedItem& out_;
    std::unordered_map<std::string, std::size_t> beforeIndex_;
    std::unordered_set<std::string> nowKeys_;
    std::size_t next_ = 0;
};

// A repeated GUID keeps its first item. The pointers refer into `items` and are used only while
// that vector lives.
std::unordered_map<std::string, const ItemLines*> ByGuid(const std::vector<ItemLines>& items) {
    std::unordered_map<std::string, const ItemLines*> map;
    for (const ItemLines& item : items) map.emplace(item.guid, &item);
    return map;
}

// Most items are the same in both sets; this spares them the indexes of a line-by-line comparison.
bool SameLines(const std::vector<ItemLine>& before, const std::vector<ItemLine>& now) {
    // Controls are not compared; lists of different length are unequal.
    return std::equal(before.begin(), before.end(), now.begin(), now.end(), [](const ItemLine& a, const ItemLine& b) {
        return a.key == b.key && a.caption == b.caption && a.value == b.value;
    });
}

bool RefLess(const ItemRef& a, const ItemRef& b) { return GuidLess(a.guid, b.guid); }

}  // namespace

std::optional<std::string> ChangedItem::OldValue(std::string_view control) const {
    const auto it = oldValues.find(std::string(control));
    if (it == oldValues.end()) return std::nullopt;
    return it->second;
}

ItemStatus DataSetChanges::StatusOf(std::string_view guid) const {
    const auto it = status.find(std::string(guid));
    return it == status.end() ? ItemStatus::Unchanged : it->second;
}

const ChangedItem* DataSetChanges::Changed(std::string_view guid) const {
    // The binary search is valid because CompareItemLines sorts `changed` by GuidLess.
    const auto it = std::lower_bound(changed.begin(), changed.end(), guid,
                                     [](const ChangedItem& c, std::string_view g) { return GuidLess(c.item.guid, g); });
    return it != changed.end() && it->item.guid == guid ? &*it : nullptr;
}

bool GuidLess(std::string_view a, std::string_view b) {
    // Shorter first, so "9" sorts before "10"; GUIDs of equal length compare as text.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

DataSetChanges CompareItemLines(const std::vector<ItemLines>& before, const std::vector<ItemLines>& now) {
    const auto beforeByGuid = ByGuid(before);
    const auto nowByGuid = ByGuid(now);
    DataSetChanges changes;
    for (const auto& [guid, item] : nowByGuid) {
        const auto old = beforeByGuid.find(guid);
        if (old == beforeByGuid.end()) {
            changes.added.push_back({guid, item->name});
            changes.status[guid] = ItemStatus::Added;
            continue;
        }
        if (SameLines(old->second->lines, item->lines)) continue;
        ChangedItem changed{{guid, item->name}, {}, {}};
        LineComparison(old->second->lines, item->lines, changed);
        // Reordering unchanged lines fails SameLines but yields no LineChange, so such an item is
        // not listed.
        if (changed.lines.empty()) continue;
        changes.changed.push_back(std::move(changed));
        changes.status[guid] = ItemStatus::Changed;
    }
    for (const auto& [guid, item] : beforeByGuid) {
        if (nowByGuid.count(guid) != 0) continue;
        changes.removed.push_back({guid, item->name});
        changes.status[guid] = ItemStatus::Removed;
    }
    // The maps iterate in no fixed order, so all three lists are sorted here.
    std::sort(changes.added.begin(), changes.added.end(), RefLess);
    std::sort(changes.removed.begin(), changes.removed.end(), RefLess);
    std::sort(changes.changed.begin(), changes.changed.end(),
              [](const ChangedItem& a, const ChangedItem& b) { return RefLess(a.item, b.item); });
    return changes;
}

DataSetChanges CompareDataSets(const Documents& before, const Documents& now) {
    return CompareItemLines(BuildItemLines(before), BuildItemLines(now));
}

}  // namespace orv::browser
