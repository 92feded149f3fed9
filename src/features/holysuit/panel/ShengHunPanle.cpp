/*
 * Fills a list of holy-soul rows from a configured constant and passes later refreshes on to them.
 * Showing the page runs InitData, which parses the constant once into shItemId and then hands each
 * row its entry by position. UpdateShengHunData and UpdateItemNum go straight to the rows, without
 * reading the constant again.
 */
#include "features/holysuit/panel/ShengHunPanle.h"

#include <string>

#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/holysuit/panel/TempItemShengHun.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ShengHunPanle, engine::Behaviour, Field("TextDes", &ShengHunPanle::TextDes),
          Field("ShengHunItems", &ShengHunPanle::ShengHunItems), Method("OnClickClose", &ShengHunPanle::OnClickClose));

namespace {
constexpr int32_t kHolySoulListConstant = 94;  // "itemId,limit;itemId,limit"
}

void ShengHunPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__Start_Void__Delegate", this);
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(common::GameTexts::Language("ShengHun", "TextDes" + std::to_string(i)));
}

void ShengHunPanle::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (isShow) InitData();
}

void ShengHunPanle::InitData() {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__InitData_Void__Delegate", this);
    // The list is kept after the first successful read. If the constant is absent, shItemId stays
    // unset, so the next show tries again.
    if (!shItemId) {
        if (!config::GeneralValues::HasCommonConstantExt(kHolySoulListConstant)) {
            engine::LogWarningF("holy-soul page: no constant {}, rows left as they are", kHolySoulListConstant);
            return;
        }
        shItemId.emplace();
        // An empty entry (a trailing ";") is no holy soul: it takes no row.
        for (std::string& entry :
             config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kHolySoulListConstant), ';'))
            if (!entry.empty()) shItemId->push_back(std::move(entry));
    }
    // Stops at the shorter of rows and entries: with five rows and three entries, rows 3 and 4 are
    // not touched. An entry "7001,10" reaches its row as the two texts "7001" and "10".
    for (size_t i = 0; i < ShengHunItems.size() && i < shItemId->size(); ++i)
        if (ShengHunItems[i]) ShengHunItems[i]->SetData(config::SplitKeep((*shItemId)[i], ','));
}

void ShengHunPanle::UpdateShengHunData() {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__UpdateShengHunData_Void__Delegate", this);
    for (const auto& row : ShengHunItems)
        if (row) row->UpdateData();
}

void ShengHunPanle::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__UpdateItemNum_Void__Delegate", this);
    for (const auto& row : ShengHunItems)
        if (row) row->UpdateItemNum();
}

void ShengHunPanle::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ShengHunPanle__OnClickClose_Void__Delegate", this);
    // Same effect as ShowPad(false), which loads no data when hiding.
    gameObject()->SetActive(false);
}
