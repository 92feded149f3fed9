#pragma once
// The version-check step: the server's resource version against the one recorded in the
// writable folder, and the installed package's release against the one its resources came from.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Routine.h"
#include "resources/update/UpdateStep_Base.h"

class UpdateStep_CheckVersionNum : public UpdateStep_Base {
public:
    UpdateStep_CheckVersionNum() { CurStep = Step::CheckVersionNumber; }

    int serverVersionNumber = 0;
    int localVersionNumber = 0;

    static inline std::function<void(int)> Event_SetServerVersionNum;
    static inline std::function<void(int)> Event_SetLocalVersionNum;

    // A version text: a decimal integer, optional sign, white space around it allowed.
    static std::optional<int> ParseVersionText(std::string_view text);
    // The server's text must be a number (else the fetch failed); a local text that is none
    // reads 0, so the resources count as behind and are checked again.
    static std::optional<int> ServerVersion(std::string_view text);
    static int LocalVersion(std::string_view text);
    // How the numbers are written: plain decimal text without a line end.
    static std::string VersionText(int v) { return std::to_string(v); }

    // Deletes every file below dir and keeps the folders; a missing dir is no error. When something
    // cannot be deleted: shows the deletion failure, puts the cause in *error and gives false.
    static bool DeleteFolder(const std::filesystem::path& dir, std::string* error = nullptr);

    void Operation(const std::string& gameConfigPath, const std::string& ip) override;
    void DoInitState();
    engine::Routine InitVersionNumber();
    engine::Routine CheckVersionNumber();
    engine::Routine CheckBlCopyStreamAssets();
    engine::Routine CopyStreamAssetsOperation();
};
