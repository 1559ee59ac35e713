#pragma once
// A file written in pieces under a temporary name in its target's folder and renamed over the
// target only when complete, so that a failure or a damaged source never leaves a truncated or
// half-written file where the previous one stood.
#include <filesystem>
#include <fstream>
#include <string_view>

namespace orv {

class SaveFile {
public:
    // Creates the temporary file; throws Error(kFileError) naming the target when it cannot.
    explicit SaveFile(const std::filesystem::path& target);
    ~SaveFile();  // removes the temporary file unless Commit() succeeded
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Appends the bytes; throws Error(kFileError) naming the target.
    void Write(std::string_view bytes);
    // Completes the file and renames it over the target; throws Error(kFileError).
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

}  // namespace orv
