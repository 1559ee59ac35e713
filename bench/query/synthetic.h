#pragma once
// A data set of any size made from prepared data: the crafter's items cloned under new GUIDs
// with numbered names, over and over, beside the same buffs, goods and texts.
#include <cstddef>
#include <filesystem>

namespace orv::bench {

// Writes the five data files into `target`; returns the number of items written.
std::size_t WriteSyntheticData(const std::filesystem::path& source, const std::filesystem::path& target,
                               std::size_t items);

}  // namespace orv::bench
