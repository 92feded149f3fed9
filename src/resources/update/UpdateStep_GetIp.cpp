#include "resources/update/UpdateStep_GetIp.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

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
        engine::LogWarning("GameConfig: no live address for this client");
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
