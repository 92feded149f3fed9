/*
 * Draws one band of the war band list and sends the join request when its button is clicked.
 * SetData copies the band message and passes on to SetWarData, which greys the button, fills the
 * member slots and writes the texts, and ends in UpdateApplying, which swaps button and stamp.
 * UpdateApplying needs only the stored band and the shared applied list, so it can run again by
 * itself after that list changes. The free functions do the ordering, summing and text building
 * and keep no state.
 */
#include "features/warband/WarbandTempItem.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpData.h"
#include "features/warband/TeamPlayerInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(WarbandTempItem, engine::Behaviour, engine::Field("TeamIcon", &WarbandTempItem::TeamIcon),
          engine::Field("TeamInfo", &WarbandTempItem::TeamInfo), engine::Field("ButtonName", &WarbandTempItem::ButtonName),
          engine::Field("ApplyBtn", &WarbandTempItem::ApplyBtn), engine::Field("ApplyInTex", &WarbandTempItem::ApplyInTex),
          engine::Field("WarPlayerInfo", &WarbandTempItem::WarPlayerInfo));

namespace warband {

std::string Lang(const std::string& key) { return common::GameTexts::Language("PvpWarband", key); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Two passes over the same members: ids 7, 9, 4 with the band's playerid 9 come out as 9, 7, 4. If
// no member has that id, the message order stands.
std::vector<Com::Message::WarBandPlayerMsg> DisplayOrder(const Com::Message::WarBandMsg& band) {
    std::vector<Com::Message::WarBandPlayerMsg> out;
    for (const auto& m : band.warbandplayermsg())
        if (m.playerid() == band.playerid()) out.push_back(m);
    for (const auto& m : band.warbandplayermsg())
        if (m.playerid() != band.playerid()) out.push_back(m);
    return out;
}

std::string BandInfo(const Com::Message::WarBandMsg& band, int32_t points) {
    const T_base_rank_show* stage = PvpData::Instance().GetStageData(2, points);
    // No stage row for the sum: the stage part stays empty.
    const std::string stageName = stage ? common::GameTexts::Language("PvpStage", std::to_string(stage->ID)) : "";
    return common::StringFormat::Format(Lang("myWarInfo"), band.name(), stageName,
                                        std::to_string(band.combat()));
}

int32_t FillSlots(const std::vector<engine::Ref<TeamPlayerInfo>>& slots,
                  const std::vector<Com::Message::WarBandPlayerMsg>& members) {
    int32_t sum = 0;
    // Slots and members pair by index. A null slot still uses up its index, so the member at that
    // place is neither shown nor added to the sum, and members beyond the last slot are left out
    // too.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        if (i < members.size()) {
            slots[i]->SetData(&members[i]);
            sum += members[i].warbandpoints();
        } else {
            slots[i]->SetData(nullptr);
        }
    }
    return sum;
}

}  // namespace warband

void WarbandTempItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__Awake_Void__Delegate", this);
    if (ButtonName) ButtonName->SetText(warband::Lang("WarbandTempBtnName"));
    if (!ApplyBtn) return;
    engine::Ref<WarbandTempItem> self(this);
    UIEventListener::Get(ApplyBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickJoinApply();
    };
}

void WarbandTempItem::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__OnDestroy_Void__Delegate", this);
    if (loaded_) DynamicUIManager::UnLoadDynamicUI(kAppliedTexture, eUnLoadSource::ReleaseResource);
}

void WarbandTempItem::SetData(const Com::Message::WarBandMsg& info) {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__SetData_WarBandMsg_Void__Delegate", this, &info);
    _data = info;
    // loaded_ stays true over later SetData calls, so one row loads the stamp once and the single
    // unload in OnDestroy matches it. Without a stamp texture the flag stays false and nothing is
    // given back.
    if (ApplyInTex && !loaded_) {
        loaded_ = true;
        DynamicUIManager::LoadTexture(kAppliedTexture, ApplyInTex, nullptr, true, nullptr);
    }
    SetWarData();
}

void WarbandTempItem::SetWarData() {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__SetWarData_Void__Delegate", this);
    // With kBandSize 3, a band of two is open and a band of three is closed; a player who already
    // has a band sees each row closed.
    const bool closed = PvpData::Instance().MyWarBandId() > 0 || _data.warbandplayermsg_size() >= warband::kBandSize;
    if (ApplyBtn)
        if (engine::Ref<UIButton> btn = ApplyBtn->GetComponent<UIButton>()) ExtensionMethods::SetGray(btn, closed);
    if (ButtonName) {
        ButtonName->SetEffectStyle(closed ? UILabel::Effect::None : UILabel::Effect::Outline8);
        ButtonName->SetColor(closed ? engine::Color::grey() : engine::Color::white());
    }
    // tempList is a field, so the member pointers FillSlots hands to the slots stay valid after
    // this call, until the next SetWarData replaces the vector.
    tempList = warband::DisplayOrder(_data);
    const int32_t sum = warband::FillSlots(WarPlayerInfo, tempList);
    for (const auto& slot : WarPlayerInfo)
        if (slot) slot->OnClick = nullptr;
    if (TeamIcon) TeamIcon->SetSpriteName(_data.logo());
    if (TeamInfo) TeamInfo->SetText(warband::BandInfo(_data, sum));
    UpdateApplying();
}

void WarbandTempItem::UpdateApplying() {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__UpdateApplying_Void__Delegate", this);
    const auto& applied = PvpData::Instance()._applyIngWarBandList;
    const bool isApplied = std::find(applied.begin(), applied.end(), _data.warbandid()) != applied.end();
    if (ApplyInTex) ApplyInTex->gameObject()->SetActive(isApplied);
    if (ApplyBtn) ApplyBtn->SetActive(!isApplied);
}

void WarbandTempItem::OnClickJoinApply() {
    CORV_HOTFIX_HOOK(void, "__WarbandTempItem__OnClickJoinApply_Void__Delegate", this);
    // Same rule as closed in SetWarData: more than 2 members means at least 3. It is tested again
    // at the click because the player's band may have changed since the row was drawn.
    if (PvpData::Instance().MyWarBandId() >= 1 || _data.warbandplayermsg_size() > warband::kBandSize - 1) return;
    CservicesDailyActivity::SendJoinWarBand(_data.warbandid());
}
