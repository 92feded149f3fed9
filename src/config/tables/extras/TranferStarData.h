#pragma once
// One star of the transfer star chart: its row, its chart positions and its attribute bonus.
// The star table's container makes one per row while it reads the table.
#include <vector>

#include "common/ExtensionMethods.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_transfer_star.h"
#include "engine/math/Vector2.h"
#include "hotfix/Hook.h"

class TranferStarData {
public:
    void SetData(const T_base_transfer_star& data) {
        CORV_HOTFIX_HOOK(void, "__TranferStarData__SetData_T_base_transfer_star_Void__Delegate", this, data);
        base_transfer_star = &data;
        ReadPos(data.POS, SmallStarPosData);
        ReadPos(data.POS_ORDER, BigStarPosData);
        proSplit.clear();
        if (!data.PRO.empty()) proSplit = config::ConfigTextForms::NumberForm(data.PRO);
    }

    // The row; it lives as long as the container that made this star.
    const T_base_transfer_star* base_transfer_star = nullptr;
    // Set by the container: the big star of its step.
    bool bBigStar = false;
    engine::Vector2 SmallStarPosData;
    engine::Vector2 BigStarPosData;
    std::vector<ConfigStringDataBase> proSplit;

private:
    // "x,y"; anything that does not split into exactly two parts leaves the point alone.
    static void ReadPos(const std::string& text, engine::Vector2& pos) {
        CORV_HOTFIX_HOOK(void, "__TranferStarData__ReadPos_String_Object_Void__Delegate", nullptr, text, &pos);
        auto parts = config::SplitKeep(text, ',');
        if (parts.size() != 2) return;
        pos = engine::Vector2(static_cast<float>(ExtensionMethods::ToInt(parts[0])),
                              static_cast<float>(ExtensionMethods::ToInt(parts[1])));
    }
};
