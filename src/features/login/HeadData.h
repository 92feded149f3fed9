#pragma once
// Head portraits fetched for players, kept as the downloaded bytes by global player id.
// Partial: the back-stage addresses and the own-head redraw come with the head upload.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "core/data/GameDataBase.h"
#include "hotfix/Hook.h"

class HeadData : public GameDataBase {
public:
    // Picture bytes by global player id (decimal text).
    common::OrderedMap<std::string, std::vector<uint8_t>> HeadBytes;
    // Ids below this are local to the current game server.
    static constexpr int64_t CrossNum = 100000;
    // The current game server's number (SystemManager.sid; set at start-up, 0 while unset).
    static inline std::function<int32_t()> CurrentServer;

    // A local id gets the current server's number in front; a global id stays as it is.
    static int64_t GlobalId(int64_t playerid, int32_t serverNo) {
        return playerid < CrossNum ? int64_t(serverNo) * CrossNum + playerid : playerid;
    }
    static int64_t GlobalId(int64_t playerid) { return GlobalId(playerid, CurrentServer ? CurrentServer() : 0); }

    const std::vector<uint8_t>* GetHeadData(int64_t playerid) const {
        return HeadBytes.Find(std::to_string(GlobalId(playerid)));
    }
    void AddHead(int64_t playerid, std::vector<uint8_t> data) {
        HeadBytes.Set(std::to_string(GlobalId(playerid)), std::move(data));
    }
    void RemoveHeadData(int64_t playerid) { HeadBytes.Remove(std::to_string(GlobalId(playerid))); }
    // The size in pixels a head picture is shown at.
    static constexpr int HeadDiameter = 80;
    // The shown size of a picture: its shorter side at the diameter, the other in proportion.
    static void FitPicture(int width, int height, int diameter, int& outW, int& outH) {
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

    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__HeadData__Dispose_Void__Delegate", this);
        HeadBytes.Clear();
    }
};
