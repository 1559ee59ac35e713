#pragma once
// The one error type of the program. Its kind name and message are what the failure
// reports show: the kind immediately followed by the message, as players of the original
// tool know the reports.
#include <stdexcept>
#include <string>

namespace orv {

class Error : public std::runtime_error {
public:
    Error(std::string kind, const std::string& message) : std::runtime_error(message), kind_(std::move(kind)) {}
    const std::string& Kind() const noexcept { return kind_; }
    // Kind and message without a separator, the form of every failure report.
    std::string Report() const { return kind_ + what(); }

private:
    std::string kind_;
};

// Kind names used across the layers.
inline constexpr const char* kFileError = "EFileError";
inline constexpr const char* kXmlError = "EXmlError";
inline constexpr const char* kArchiveError = "EArchiveError";
inline constexpr const char* kTextureError = "ETextureError";
inline constexpr const char* kConvertError = "EConvertError";
// An outside program the program needs could not be started.
inline constexpr const char* kToolError = "EToolError";

[[noreturn]] inline void Fail(const char* kind, const std::string& message) { throw Error(kind, message); }

}  // namespace orv
