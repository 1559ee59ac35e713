#pragma once
// The window's size and place between runs, kept in the program's record file under a group
// of its own, beside (and never touching) the record's values.
#include <QRect>
#include <QSize>

#include <filesystem>
#include <optional>

namespace orv::app {

inline constexpr const char* kWindowGroup = "Window";

// The window's client area on the desktop when it was last closed; nothing when none was
// kept or the file cannot be read.
std::optional<QRect> LoadWindowPlace(const std::filesystem::path& recordFile);
// A kept client place made to fit a screen's available area: no larger than it (less the
// window frame's own size), and moved so that the whole window lies inside it.
QRect FitInto(const QRect& kept, const QRect& area, const QSize& frameExtra);
// Keeps the place; a file that cannot be written is left as it is.
void SaveWindowPlace(const std::filesystem::path& recordFile, const QRect& place);

}  // namespace orv::app
