#include "resources/update/UpdateStep_GetIp.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/update/UpdateManager.h"

GameConfigText GameConfigText::Parse(std::string_view text) {
    GameConfigText c;
    if (text.empty()) {
        c.error_ = "empty text";
        return c;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        c.error_ = j.is_discarded() ? "not JSON" : "not a JSON object";
        return c;
    }
    c.ok_ = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) {
            c.values_.emplace(it.key(), it->get<std::string>());
        } else {
            engine::LogWarningF("GameConfig: value of \"{}\" is no text; taken as missing", it.key());
        }
    }
    return c;
}

std::optional<std::string> GameConfigText::Text(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> GameConfigText::Integer(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    std::string_view s = it->second;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
        engine::LogWarningF("GameConfig: \"{}\" is no integer (\"{}\"); taken as missing", key,
                            it->second.substr(0, 64));
        return std::nullopt;
    }
    return v;
}

std::optional<std::vector<std::string>> GameConfigText::List(const std::string& key) const {
    auto t = Text(key);
    if (!t) return std::nullopt;
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t c = t->find(',', start);
        out.push_back(t->substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}

std::optional<std::string> UpdateStep_GetIp::LocalAssetIp(const GameConfigText& config) {
    if (auto ip = config.Text("assetIp")) return ip;
    engine::LogWarning("JsonData do not Contain assetIp key ");
    return std::nullopt;
}

std::optional<std::string> UpdateStep_GetIp::PackageAssetIp(const GameConfigText& config, int index) {
    auto a1 = config.Text("assetIp"), a2 = config.Text("assetIp2"), a3 = config.Text("assetIp3");
    if (a1 && a2 && a3) {
        const std::string* list[] = {&*a1, &*a2, &*a3};
        // The index runs modulo 3; anything outside falls back to the first address.
        return *list[(index >= 0 && index < 3) ? index : 0];
    }
    if (a1) {
        engine::LogWarning("streamasse 只存在一个 Assetip！无法切换！");
        return a1;
    }
    // A package built without an address runs against the build's development address setting:
    // keeping that address is the expected road, not an error.
    if (!engine::Settings::GetString("AssetIp", "").empty() || engine::Settings::HasKey("UpdateManager.assetIp")) {
        engine::LogInfo("the package GameConfig names no assetIp: the development address stays");
        return std::nullopt;
    }
    engine::LogError("-->CheckStreamingAssetsGameConfig()JsonData do not Contain assetIp key ");
    return std::nullopt;
}

ServerConfigDecision UpdateStep_GetIp::DecideServerConfig(const GameConfigText& config, int clientRelease,
                                                          bool alreadyFollowedLive) {
    ServerConfigDecision d;
    d.assetVersion = config.Integer("assetVersion");
    auto live = config.Text("liveAssetIp");
    auto skip = config.Integer("skipVersion");
    if (live && skip && clientRelease < *skip) {
        if (!alreadyFollowedLive) {
            engine::LogWarning("serverSkipVersion > Cleint ReleaseVersion Use LiveAssetIp！！ ");
            d.kind = ServerConfigDecision::Kind::FollowLive;
            d.liveAddress = *live;
            return d;
        }
        // The live address's own configuration redirects again: followed once per run only.
        engine::LogWarning("GameConfig: liveAssetIp already followed this run; not followed again");
    } else {
        engine::LogWarningF("GameConfig: client release {} is not redirected to a live address", clientRelease);
    }
    d.assetIp = config.Text("assetIp");
    if (auto h = config.Text("hintContent")) d.hintContent = *h;
    d.serverRelease = config.Integer("releaseVersion").value_or(0);
    d.loadedPriority = config.Integer("ClientLoadedResourcePriority");
    d.packageResourceConfig = config.Text("PackageResouceConfig");
    if (config.Has("svrClosed")) {
        auto closed = config.Integer("svrClosed");
        engine::LogInfoF("svrClosed:{}", config.Text("svrClosed").value_or(""));
        if (closed && *closed == 1 && clientRelease <= d.serverRelease) {
            d.kind = ServerConfigDecision::Kind::ServerClosed;
            if (auto tips = config.Text("svrClosedTips")) d.message = *tips;
            else d.messageKey = "YXZZJXZDGX";
            return d;
        }
    }
    if (clientRelease < d.serverRelease) {
        d.kind = ServerConfigDecision::Kind::ForcedUpdate;
        d.message = d.hintContent;
        return d;
    }
    d.checkUserName = config.List("CheckName");
    d.checkServerIp = config.Text("CheckServerIp");
    d.checkServerPort = config.Text("CheckServerPort");
    d.checkType = config.Integer("CheckType");
    d.checkUserIp = config.List("CheckIp");
    d.snAddress = config.Text("snAddress");
    d.sdkPayBackUrl = config.Text("sdkPayBackUrl");
    const std::pair<const char*, bool> required[] = {
        {"CheckName", d.checkUserName.has_value()}, {"CheckServerIp", d.checkServerIp.has_value()},
        {"CheckServerPort", d.checkServerPort.has_value()}, {"CheckType", d.checkType.has_value()},
        {"CheckIp", d.checkUserIp.has_value()}};
    for (const auto& [key, present] : required)
        if (!present) engine::LogWarningF("GameConfig: \"{}\" missing", key);
    return d;
}

ForcedUpdateChoice UpdateStep_GetIp::ChooseForcedUpdate(const GameConfigText& config) {
    ForcedUpdateChoice c;
    c.url = config.Text("skipUrl").value_or("");
    c.upGameType = config.Has("upGameType") ? config.Integer("upGameType").value_or(0) : 1;
    if (c.upGameType == 1) c.kind = ForcedUpdateChoice::Kind::OpenPageAndQuit;
    else if (c.upGameType == 2) c.kind = ForcedUpdateChoice::Kind::DownloadPackage;
    else {
        c.kind = ForcedUpdateChoice::Kind::Unknown;
        engine::LogError("强制更新类型错误，upGameType：" + std::to_string(c.upGameType));
    }
    return c;
}

// ---- The step's routines ----

void UpdateStep_GetIp::EmptyCheckData() {
    if (auto& set = resources::links().setGameData) {
        set("CheckUserName", "");
        set("CheckServerIP", "");
    }
}

void UpdateStep_GetIp::Operation(const std::string& gameConfigPath, const std::string& ip) {
    UpdateStep_Base::Operation(gameConfigPath, ip);
    if (StepInfor.Krell) StepInfor.Krell->StartCoroutine(GetGameConfigInfor());
}

engine::Routine UpdateStep_GetIp::GetGameConfigInfor() {
    const std::string local = StepInfor.LocalAssetsPath + GameConfigPath;
    if (engine::files::Exists(local)) co_await LoadGameConfigInfor(UpdateManager::FileUrl(local));
    else co_await CheckStreamingAssetsGameConfig();
}

void UpdateStep_GetIp::UpdateAssetIp(const std::string& tempText) {
    GameConfigText config = GameConfigText::Parse(tempText);
    if (!config.ok()) {
        engine::LogWarning("UpdateStep_GetIp: the local GameConfig is no JSON object: " + config.error());
        return;
    }
    if (auto ip = LocalAssetIp(config); ip && Event_SetAssetIp) Event_SetAssetIp(*ip);
}

engine::Routine UpdateStep_GetIp::LoadGameConfigInfor(std::string str_path) {
    if (str_path.empty()) co_return;
    auto www = engine::WebRequest::Get(str_path)->Send();
    co_await www;
    if (!Live()) co_return;
    auto fault = RequestFault(*www);
    const std::string text = fault ? std::string() : www->text();
    if (fault || text.empty()) {
        EmptyCheckData();
        if (fault) ShowWWWError(*www);
        ShowConfirmKeys("YC", "JZBDWJSB", "CS",
                        [] {
                            engine::LogWarning("ReUpdate  Load Loacl GameConfig File Error");
                            if (UpdateManager* um = UpdateManager::Instance()) um->ReUpdate(true);
                        },
                        "加载本地文件失败==>str_path:" + str_path + "==>www.error:" + (fault ? *fault : std::string()));
        co_return;
    }
    UpdateAssetIp(text);
    co_await GetServerAssetIp(false);
}

engine::Routine UpdateStep_GetIp::CheckStreamingAssetsGameConfig() {
    std::string base = StepInfor.StreamingAssetsPath;
    if (!base.empty() && base.back() == '/') base.pop_back();
    const std::string url = UpdateManager::FileUrl(base + "/" + GameConfigPath);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    auto fault = RequestFault(*www);
    const std::string text = fault ? std::string() : www->text();
    if (fault || text.empty()) {
        co_await GetServerAssetIp(true);
        co_return;
    }
    GameConfigText config = GameConfigText::Parse(text);
    if (!config.ok()) engine::LogWarning("UpdateStep_GetIp: the package GameConfig is no JSON object: " + config.error());
    if (auto ip = PackageAssetIp(config, UpdateManager::assetIpCurrentIndex); ip && Event_SetAssetIp)
        Event_SetAssetIp(*ip);
    co_await GetServerAssetIp(false);
}

void UpdateStep_GetIp::ApplyDecision(const ServerConfigDecision& d) {
    auto& set = resources::links().setGameData;
    auto join = [](const std::vector<std::string>& v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
        return out;
    };
    if (!set) return;
    if (d.checkUserName) set("CheckUserName", join(*d.checkUserName));
    if (d.checkServerIp) set("CheckServerIP", *d.checkServerIp);
    if (d.checkServerPort) set("CheckServerPort", *d.checkServerPort);
    if (d.checkType) set("CheckType", std::to_string(*d.checkType));
    if (d.checkUserIp) set("CheckUserIp", join(*d.checkUserIp));
    if (d.snAddress) set("SnAddress", *d.snAddress);
    if (d.sdkPayBackUrl) set("SdkPayBackUrl", *d.sdkPayBackUrl);
}

engine::Routine UpdateStep_GetIp::GetServerAssetIp(bool isUseLocal) {
    UpdateManager* um = UpdateManager::Instance();
    if (!um) co_return;
    const std::string url = (isUseLocal ? um->resServerPath() : um->ServerPath()) + GameConfigPath;
    auto& set = resources::links().setGameData;
    if (set) set("ServerGameConfigUrl", url);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    if (auto fault = RequestFault(*www)) {
        EmptyCheckData();
        engine::LogError("-->GetServerAssetIp()==>www.error:" + *fault);
        if (Event_SetAssetIp) Event_SetAssetIp(assetIp);
        if (Event_SkipToStep) Event_SkipToStep(Step::CheckVersionNumber);
        co_return;
    }
    const std::string text = www->text();
    if (text.empty()) {
        EmptyCheckData();
        engine::LogError("-->GetServerAssetIp()==>the configuration is empty: " + url);
        if (Event_SkipToStep) Event_SkipToStep(Step::CheckVersionNumber);
        co_return;
    }
    GameConfigText config = GameConfigText::Parse(text);
    if (!config.ok()) engine::LogWarning("UpdateStep_GetIp: the server GameConfig is no JSON object: " + config.error());
    if (um->_EnableDynamicMutilanguage) {
        if (auto lang = config.Text("LanguageType")) {
            um->SetLanguageType(*lang);
            co_await um->InitUpdateLanguage(nullptr);
            if (!Live()) co_return;
        }
    }
    ServerConfigDecision d = DecideServerConfig(config, StepInfor.ReleaseVersion, followedLive_);
    if (d.assetVersion && set) set("AssetVersion", std::to_string(*d.assetVersion));
    if (d.kind == ServerConfigDecision::Kind::FollowLive) {
        followedLive_ = true;
        if (Event_SetAssetIp) Event_SetAssetIp(d.liveAddress);
        co_await GetServerAssetIp(false);
        co_return;
    }
    if (d.assetIp && Event_SetAssetIp) Event_SetAssetIp(*d.assetIp);
    if (set) set("HintContent", d.hintContent);
    if (d.loadedPriority) SectionUpdateManager::SetLoadedPriority(*d.loadedPriority);
    if (d.packageResourceConfig) SectionUpdateManager::InitPackageResourceLevelConfigs(*d.packageResourceConfig);
    switch (d.kind) {
        case ServerConfigDecision::Kind::ServerClosed: {
            const std::string msg = d.message.empty() ? Txt(d.messageKey.c_str()) : d.message;
            ShowConfirm(Txt("BBGX"), msg, Txt("QD"), [] { engine::Device::Quit(); }, "update Error");
            co_return;
        }
        case ServerConfigDecision::Kind::ForcedUpdate: {
            ShowConfirm(Txt("BBGX"), d.hintContent, Txt("QD"),
                        [config] {
                            ForcedUpdateChoice c = ChooseForcedUpdate(config);
                            switch (c.kind) {
                                case ForcedUpdateChoice::Kind::DownloadPackage:
                                    if (Event_SetApkUrl) Event_SetApkUrl(c.url);
                                    if (Event_SkipToStep) Event_SkipToStep(Step::LoadPlatform);
                                    break;
                                case ForcedUpdateChoice::Kind::OpenPageAndQuit:
                                    if (!c.url.empty()) engine::Device::OpenURL(c.url);
                                    engine::Device::Quit();
                                    break;
                                case ForcedUpdateChoice::Kind::Unknown:
                                    ShowConfirmKeys("YC", "WFZQGX", "TCYX", [] { engine::Device::Quit(); },
                                                    "强制更新类型错误，upGameType：" + std::to_string(c.upGameType));
                                    break;
                            }
                        },
                        d.hintContent + "==>releaseVersion:" + std::to_string(StepInfor.ReleaseVersion));
            co_return;
        }
        default:
            break;
    }
    ApplyDecision(d);
    if (d.checkType && *d.checkType == 2) um->EnableShieldedLoadingProcess = true;
    if (Event_SkipToStep) Event_SkipToStep(Step::CheckVersionNumber);
    engine::LogInfo("UpdateStep_GetIp: asset address " + um->assetIp);
}

std::unique_ptr<IPlatformUpdate> PlatformFactory::CreatePlatfrom(const std::string& platfrom) {
    CORV_HOTFIX_HOOK(std::unique_ptr<IPlatformUpdate>,
                     "__PlatformFactory__CreatePlatfrom_String_IPlatformUpdate__Delegate", nullptr, platfrom);
    if (platfrom == "Android") return std::make_unique<PlatformUpdate_Android>();
    if (platfrom == "IOS") return std::make_unique<PlatformUpdate_Iphone>();
    return nullptr;
}

void PlatformUpdate_Android::DoPlatformUpdate(const std::string& downLoadURL) {
    CORV_HOTFIX_HOOK(void, "__PlatformUpdate_Android__DoPlatformUpdate_String_Void__Delegate", this, downLoadURL);
    engine::sdk::JavaBridge::Instance().Call("DownLoadNewApk", {downLoadURL});
}

void PlatformUpdate_Iphone::DoPlatformUpdate(const std::string& downLoadURL) {
    CORV_HOTFIX_HOOK(void, "__PlatformUpdate_Iphone__DoPlatformUpdate_String_Void__Delegate", this, downLoadURL);
    engine::Device::OpenURL(downLoadURL);
}

void UpdateStep_LoadPlatform::Operation(const std::string& gameConfigPath, const std::string& ip) {
    UpdateStep_Base::Operation(gameConfigPath, ip);
    LoadPlatApkFromDNS(apkUrl);
}

void UpdateStep_LoadPlatform::LoadPlatApkFromDNS(const std::string& url) {
    if (!url.empty()) {
        if (auto p = PlatformFactory::CreatePlatfrom("Android")) p->DoPlatformUpdate(url);
        return;
    }
    const std::string log = "apkUrl.IsNullOrEmpty(),跳转地址不对";
    engine::LogError(log);
    ShowConfirm("异常", "无法下载客户端", "退出游戏", [] { engine::Device::Quit(); }, log);
}
