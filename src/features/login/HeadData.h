#pragma once
// Head portraits fetched for players, kept as the downloaded bytes. Partial: the login and
// role features complete it.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "core/data/GameDataBase.h"
#include "hotfix/Hook.h"

class HeadData : public GameDataBase {
public:
    // Picture bytes by player id (decimal text).
    common::OrderedMap<std::string, std::vector<uint8_t>> HeadBytes;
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
