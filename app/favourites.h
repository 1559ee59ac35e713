#pragma once
// The items the player marked with the panel's star, by GUID, kept in the program's record
// file (which the command line reads too). A mark is written at once, so that no later failure
// of the program loses it; the list outlives every reload and preparation run, since a GUID
// names the same item in every data set.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace orv::app {

class Favourites {
public:
    explicit Favourites(std::filesystem::path recordFile);

    // Reads the list; a record that cannot be read gives no favourites.
    void Load();
    bool Contains(const std::string& guid) const { return set_.count(guid) != 0; }
    const std::set<std::string>& Guids() const { return set_; }
    // Marks or unmarks the item and writes the list, marks in the order they were made.
    // Throws Error(kFileError) when the record cannot be written; the mark then stands for
    // this run only.
    void Mark(const std::string& guid, bool favourite);

private:
    std::filesystem::path file_;
    std::vector<std::string> order_;
    std::set<std::string> set_;
};

}  // namespace orv::app
