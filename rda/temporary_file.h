#pragma once
// A file written under a temporary name beside its target and renamed over the target only
// when complete, so that readers never see a half-written file.
#include <filesystem>

namespace orv::rda {

class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target);
    ~TemporaryFile();  // removes the temporary file unless Commit() succeeded
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Renames the temporary file over the target; throws Error(kFileError) on failure.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    bool committed_ = false;
};

}  // namespace orv::rda
