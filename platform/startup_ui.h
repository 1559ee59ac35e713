#pragma once
// What start-up needs from the window toolkit. The window fills these with message boxes
// and the folder dialog; tests fill them with recorders. Every member may be left empty:
// an empty member does nothing (an empty folder choice counts as a cancel).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orv::platform {

struct StartupUi {
    // A message box with the error symbol and one OK button; returns when it is closed.
    std::function<void(const std::string& caption, const std::string& text)> showError;
    // The folder browser with an instruction text, preselecting `current` when it exists;
    // nothing when the user cancels.
    std::function<std::optional<std::filesystem::path>(const std::string& instruction,
                                                       const std::filesystem::path& current)>
        chooseFolder;
    // Ends the program. Start-up returns right after calling it and does nothing more.
    std::function<void()> endProgram;
    // Lets pending window messages run during long steps.
    std::function<void()> processEvents;

    void ShowError(const std::string& caption, const std::string& text) const {
        if (showError) showError(caption, text);
    }
    std::optional<std::filesystem::path> ChooseFolder(const std::string& instruction,
                                                      const std::filesystem::path& current) const {
        return chooseFolder ? chooseFolder(instruction, current) : std::nullopt;
    }
    void EndProgram() const {
        if (endProgram) endProgram();
    }
    void ProcessEvents() const {
        if (processEvents) processEvents();
    }
};

}  // namespace orv::platform
