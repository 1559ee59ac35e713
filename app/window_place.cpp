#include "app/window_place.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "platform/ini_file.h"

namespace orv::app {

namespace {

constexpr std::array<const char*, 4> kKeys{"Left", "Top", "Width", "Height"};
constexpr int kSmallest = 100;  // a kept size below this is not a window anyone chose

std::optional<int> Number(const platform::IniFile& ini, const char* key) {
    const std::optional<std::string> text = ini.Value(kWindowGroup, key);
    if (!text) return std::nullopt;
    try {
        std::size_t used = 0;
        const int value = std::stoi(*text, &used);
        if (used != text->size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<QRect> LoadWindowPlace(const std::filesystem::path& recordFile) {
    try {
        const platform::IniFile ini = platform::IniFile::Load(recordFile);
        std::array<int, 4> v{};
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            const std::optional<int> n = Number(ini, kKeys[i]);
            if (!n) return std::nullopt;
            v[i] = *n;
        }
        if (v[2] < kSmallest || v[3] < kSmallest) return std::nullopt;
        return QRect(v[0], v[1], v[2], v[3]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QRect FitInto(const QRect& kept, const QRect& area, const QSize& frameExtra) {
    const QSize size = kept.size().boundedTo(area.size() - frameExtra).expandedTo(QSize(1, 1));
    const int lastLeft = area.right() + 1 - size.width() - frameExtra.width();
    const int lastTop = area.bottom() + 1 - size.height() - frameExtra.height();
    return {QPoint(std::clamp(kept.left(), area.left(), std::max(area.left(), lastLeft)),
                   std::clamp(kept.top(), area.top(), std::max(area.top(), lastTop))),
            size};
}

void SaveWindowPlace(const std::filesystem::path& recordFile, const QRect& place) {
    try {
        platform::IniFile ini = platform::IniFile::Load(recordFile);
        const std::array<int, 4> v{place.left(), place.top(), place.width(), place.height()};
        for (std::size_t i = 0; i < kKeys.size(); ++i) ini.SetValue(kWindowGroup, kKeys[i], std::to_string(v[i]));
        ini.Save(recordFile);
    } catch (const std::exception&) {
        // Forgetting the place is no reason to keep the program from ending.
    }
}

}  // namespace orv::app
