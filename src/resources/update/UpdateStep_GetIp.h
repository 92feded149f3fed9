#pragma once
// The first update step: settles the resource-server address and reads the update
// configuration "GameConfig.txt" (one JSON object whose values are texts).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "resources/update/UpdateStep_Base.h"

// A parsed "GameConfig.txt". Only text values count: a key whose value is no JSON text is
// logged and treated as missing; numbers are decimal integers written as texts.
class GameConfigText {
public:
    // An empty text, or one that is not a JSON object, gives a config that is not ok() (error
    // says why) and holds no key.
    static GameConfigText Parse(std::string_view text);

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::optional<std::string> Text(const std::string& key) const;
    // A value that is not a decimal integer is logged and treated as missing.
    std::optional<int> Integer(const std::string& key) const;
    // The value split at "," (empty pieces kept).
    std::optional<std::vector<std::string>> List(const std::string& key) const;

private:
    bool ok_ = false;
    std::string error_;
    std::map<std::string, std::string> values_;
};

// What the server copy asks the update to do next.
struct ServerConfigDecision {
    enum class Kind {
        FollowLive,     // read the configuration again from liveAddress
        ServerClosed,   // show message (or the text of messageKey) and quit
        ForcedUpdate,   // show the hint; the button runs the forced-update choice
        Proceed,        // store the values below and go on to the version check
    };
    Kind kind = Kind::Proceed;
    std::string liveAddress;
    std::optional<std::string> assetIp;
    std::optional<int> assetVersion;
    std::string hintContent = "请重新下载最新的客户端！";
    int serverRelease = 0;
    std::optional<int> loadedPriority;
    std::optional<std::string> packageResourceConfig;
    std::string message;
    std::string messageKey;
    // Proceed: each present value replaces the stored one.
    std::optional<std::vector<std::string>> checkUserName;
    std::optional<std::string> checkServerIp;
    std::optional<std::string> checkServerPort;
    std::optional<int> checkType;
    std::optional<std::vector<std::string>> checkUserIp;
    std::optional<std::string> snAddress;
    std::optional<std::string> sdkPayBackUrl;
};

// The button of a forced update.
struct ForcedUpdateChoice {
    enum class Kind { OpenPageAndQuit, DownloadPackage, Unknown };
    Kind kind = Kind::OpenPageAndQuit;
    int upGameType = 1;
    std::string url;
};

class UpdateStep_GetIp : public UpdateStep_Base {
public:
    UpdateStep_GetIp() { CurStep = Step::GetServerIp; }

    static inline std::function<void(const std::string&)> Event_SetAssetIp;
    static inline std::function<void(const std::string&)> Event_SetApkUrl;

    // The package copy's address: of three addresses the one at index (0..2); a single
    // "assetIp" whatever the index; none when it names no address (logged).
    static std::optional<std::string> PackageAssetIp(const GameConfigText& config, int assetIpCurrentIndex);
    // The writable copy names only the address.
    static std::optional<std::string> LocalAssetIp(const GameConfigText& config);
    // Reads the server copy for a client of release clientRelease. alreadyFollowedLive: the live
    // address was followed once this run and is not followed again.
    static ServerConfigDecision DecideServerConfig(const GameConfigText& config, int clientRelease,
                                                   bool alreadyFollowedLive);
    static ForcedUpdateChoice ChooseForcedUpdate(const GameConfigText& config);

    void Operation(const std::string& gameConfigPath, const std::string& ip) override;
    engine::Routine GetGameConfigInfor();
    engine::Routine LoadGameConfigInfor(std::string str_path);
    engine::Routine CheckStreamingAssetsGameConfig();
    engine::Routine GetServerAssetIp(bool isUseLocal);
    // Applies a writable copy: its "assetIp" only.
    void UpdateAssetIp(const std::string& tempText);

private:
    static void EmptyCheckData();
    void ApplyDecision(const ServerConfigDecision& d);
    bool followedLive_ = false;
};

// The new-package download.
class IPlatformUpdate {
public:
    virtual ~IPlatformUpdate() = default;
    virtual void DoPlatformUpdate(const std::string& downLoadURL) = 0;
};
class PlatformUpdate_Android : public IPlatformUpdate {
public:
    // Hands the address to the app's Java side, which downloads and installs the package.
    void DoPlatformUpdate(const std::string& downLoadURL) override;
};
class PlatformUpdate_Iphone : public IPlatformUpdate {
public:
    void DoPlatformUpdate(const std::string& downLoadURL) override;
};
class PlatformFactory {
public:
    // "Android" or "IOS" (exactly); none for any other text.
    static std::unique_ptr<IPlatformUpdate> CreatePlatfrom(const std::string& platfrom);
};

// The package step: a forced update that downloads the new installer package.
class UpdateStep_LoadPlatform : public UpdateStep_Base {
public:
    UpdateStep_LoadPlatform() { CurStep = Step::LoadPlatform; }
    static inline std::string apkUrl;
    static void SetApkUrl(const std::string& url) { apkUrl = url; }
    void Operation(const std::string& gameConfigPath, const std::string& ip) override;
    void LoadPlatApkFromDNS(const std::string& url);
};
