#include "features/login/HeadData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"

namespace {

// The redraw messages of the main screen's character info and the settings panel's head.
constexpr uint16_t kSetSystemHead = 40134;
constexpr auto kSetCharacterInfo = MainGuiEvents::SetCharacterInfo;

// A host name or an IPv4 address: letters, digits, dots and hyphens only, so that nothing in
// it can change the URL's authority or path.
bool PlainHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    return true;
}

// The port as the entry writes it, a number or its text; 0 when it is neither or out of range.
int Port(const nlohmann::json& v) {
    int port = 0;
    if (v.is_number_integer()) {
        const int64_t p = v.get<int64_t>();
        port = p >= 1 && p <= 65535 ? int(p) : 0;
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), port);
        if (ec != std::errc() || end != s.data() + s.size() || port < 1 || port > 65535) port = 0;
    }
    return port;
}

std::string PathEscaped(const std::string& s) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string HeadData::BackstageUrl(const nlohmann::json& entry, const std::string& path) {
    CORV_HOTFIX_HOOK(std::string, "__HeadData__BackstageUrl_Object_String_String__Delegate", nullptr, &entry, path);
    if (!entry.is_object()) {
        engine::LogError("head pictures: no server entry for the back-stage service");
        return {};
    }
    const std::string host = entry.value("backstageIP", std::string());
    const int port = Port(entry.contains("backstagePort") ? entry["backstagePort"] : nlohmann::json());
    if (!PlainHost(host) || port == 0) {
        engine::LogError("head pictures: the server entry's back-stage address is refused (host or port)");
        return {};
    }
    const std::string name = entry.value("backstageName", std::string());
    return "http://" + host + ":" + std::to_string(port) + "/" + PathEscaped(name) + path;
}

std::string HeadData::GetDownloadUrl(int32_t serverNo) {
    CORV_HOTFIX_HOOK(std::string, "__HeadData__GetDownloadUrl_Int32_String__Delegate", nullptr, serverNo);
    return BackstageUrl(LoginSession::GetServerData(serverNo), "/upload/playerDownload");
}

std::string HeadData::GetUploadUrl() {
    CORV_HOTFIX_HOOK(std::string, "__HeadData__GetUploadUrl_String__Delegate", nullptr);
    return BackstageUrl(LoginSession::GetServerData(), "/upload/playerUpload");
}

void HeadData::UpdateSelfHead() {
    CORV_HOTFIX_HOOK(void, "__HeadData__UpdateSelfHead_Void__Delegate", nullptr);
    PostUi(kSetCharacterInfo);
    PostUi(kSetSystemHead);
}
