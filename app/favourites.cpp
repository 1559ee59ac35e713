/*
 * Keeps the favourite GUIDs twice: a vector in the order they were marked, which is what gets
 * written to the record file, and a set for lookups. Load and Mark keep both in step.
 */
#include "app/favourites.h"

#include <algorithm>

#include "base/error.h"
#include "platform/guid_list.h"

namespace orv::app {

Favourites::Favourites(std::filesystem::path recordFile) : file_(std::move(recordFile)) {}

void Favourites::Load() {
    try {
        order_ = platform::ReadFavourites(file_);
    } catch (const Error&) {
        order_.clear();
    }
    set_ = {order_.begin(), order_.end()};
}

void Favourites::Mark(const std::string& guid, bool favourite) {
    // Marking an item that is already marked, or unmarking one that is not, changes and writes
    // nothing.
    if (favourite == Contains(guid)) return;
    if (favourite) {
        order_.push_back(guid);
        set_.insert(guid);
    } else {
        order_.erase(std::remove(order_.begin(), order_.end(), guid), order_.end());
        set_.erase(guid);
    }
    platform::WriteFavourites(file_, order_);
}

}  // namespace orv::app
