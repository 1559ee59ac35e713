#pragma once
// A fresh, uniquely named folder below the system's temporary folder, removed with the object.
// Shared by the tests of every layer (header only, so no test target needs another library).
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv::test {

class ScratchFolder {
public:
    // Below `parent`, by default the system's temporary folder.
    explicit ScratchFolder(std::string_view stem = "orvelin-test",
                           const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
#ifdef _WIN32
        // No mkdtemp here: a random name that create_directory finds free is ours alone.
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const auto candidate = parent / (std::string(stem) + "-" + std::to_string(random() % 1000000000));
            if (std::filesystem::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("cannot create a scratch folder");
#else
        std::string pattern = (parent / (std::string(stem) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
#endif
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!kept_) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Leaves the folder in place when the object goes (to look at it afterwards).
    void Keep() { kept_ = true; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Writes `bytes` to the file `name` below the folder (creating its folders).
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::string Read(const std::filesystem::path& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace orv::test
