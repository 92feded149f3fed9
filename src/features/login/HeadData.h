#pragma once
// Head portraits fetched for players, kept as the downloaded bytes by global player id, and
// the back-stage service addresses of a server entry.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/OrderedMap.h"
#include "core/data/GameDataBase.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"

class HeadData : public GameDataBase {
public:
    // Picture bytes by global player id (decimal text).
    common::OrderedMap<std::string, std::vector<uint8_t>> HeadBytes;
    // The current game server's number (SystemManager.sid; set at start-up, 0 while unset).
    static inline std::function<int32_t()> CurrentServer;

    // A local id (below the cross-server factor) gets the current server's number in front; a
    // global id stays as it is.
    static int64_t GlobalId(int64_t playerid, int32_t serverNo) {
        CORV_HOTFIX_HOOK(int64_t, "__HeadData__GlobalId_Int64_Int32_Int64__Delegate", nullptr, playerid, serverNo);
        const int64_t cross = BaseAttrInfo::CrossNumber();
        return playerid < cross ? int64_t(serverNo) * cross + playerid : playerid;
    }
    static int64_t GlobalId(int64_t playerid) {
        CORV_HOTFIX_HOOK(int64_t, "__HeadData__GlobalId_Int64_Int64__Delegate", nullptr, playerid);
        return GlobalId(playerid, CurrentServer ? CurrentServer() : 0);
    }

    const std::vector<uint8_t>* GetHeadData(int64_t playerid) const {
        CORV_HOTFIX_HOOK(const std::vector<uint8_t>*, "__HeadData__GetHeadData_Int32_Byte_arr___Delegate", this,
                         playerid);
        return HeadBytes.Find(std::to_string(GlobalId(playerid)));
    }
    void AddHead(int64_t playerid, std::vector<uint8_t> data) {
        CORV_HOTFIX_HOOK(void, "__HeadData__AddHead_Int32_Byte_arr__Void__Delegate", this, playerid, data);
        HeadBytes.Set(std::to_string(GlobalId(playerid)), std::move(data));
    }
    void RemoveHeadData(int64_t playerid) {
        CORV_HOTFIX_HOOK(void, "__HeadData__RemoveHeadData_Int64_Void__Delegate", this, playerid);
        HeadBytes.Remove(std::to_string(GlobalId(playerid)));
    }
    // The size in pixels a head picture is shown at.
    static constexpr int HeadDiameter = 72;
    // The shown size of a picture: its shorter side at the diameter, the other in proportion.
    static void FitPicture(int width, int height, int diameter, int& outW, int& outH) {
        CORV_HOTFIX_HOOK(void, "__HeadData__FitPicture_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, width,
                         height, diameter, outW, outH);
        if (width <= 0 || height <= 0 || diameter <= 0) {
            outW = outH = diameter;
            return;
        }
        if (width < height) {
            outW = diameter;
            outH = int(float(height) / (float(width) / float(diameter)));
        } else {
            outH = diameter;
            outW = int(float(width) / (float(height) / float(diameter)));
        }
    }

    // Largest picture body taken from the back-stage service, and its largest edge in pixels.
    static constexpr size_t kMaxPictureBytes = 2u << 20;
    static constexpr int kMaxPictureEdge = 1024;
    // "http://" + backstageIP + ":" + backstagePort + "/" + backstageName + the path, from the
    // server entry of that number (the current server's for GetUploadUrl); "" (logged) when the
    // entry has no sound address: a host that is no plain host name, a port outside 1-65535.
    // The name is path-escaped.
    static std::string GetDownloadUrl(int32_t serverNo);
    static std::string GetUploadUrl();
    static std::string BackstageUrl(const nlohmann::json& entry, const std::string& path);
    // Tells the main screen's head and the settings panel to redraw the own head.
    static void UpdateSelfHead();

    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__HeadData__Dispose_Void__Delegate", this);
        HeadBytes.Clear();
    }
};
