/*
 * Shows one escort offer and keeps it for later calls. SetData stores the offer and fills the row
 * with a plain task name and a random icon; SetNameMode then reads the stored offer and replaces
 * both with the ones for a multiplier. So SetNameMode has to follow SetData, which would otherwise
 * overwrite its result.
 */
#include "features/guild/panels/TempRewardItem.h"

#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_escort.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempRewardItem, engine::Behaviour, Field("NameLab", &TempRewardItem::NameLab),
          Field("RewardLabOne", &TempRewardItem::RewardLabOne), Field("RewardLabTow", &TempRewardItem::RewardLabTow),
          Field("RewardDes", &TempRewardItem::RewardDes), Field("SelectDes", &TempRewardItem::SelectDes),
          Field("IconSpr", &TempRewardItem::IconSpr), Field("SelectObj", &TempRewardItem::SelectObj));

namespace {
constexpr char kGroup[] = "guildyabiao";
}

void TempRewardItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__Awake_Void__Delegate", this);
    clanpage::Lang(RewardDes, kGroup, "rewarddes");
}

void TempRewardItem::SetData(std::shared_ptr<Com::Message::YabiaoRewardMsg> offer) {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__SetData_YabiaoRewardMsg_Void__Delegate", this, offer);
    // A null offer leaves the row and its stored values as they were.
    if (!offer) return;
    _data = offer;
    _index = offer->label();
    // States 1 and 2 have captions of their own; any other value reads as still open to selection.
    clanpage::Lang(SelectDes, kGroup,
                   offer->state() == 1 ? "yijiequ" : offer->state() == 2 ? "yiwancheng" : "selectdes");
    _rewardOneValue = offer->yabiaorewardidtypeone();
    _rewardTwoValue = offer->yabiaorewardidtypetwo();
    clanpage::Lang(NameLab, kGroup, "taskname_" + std::to_string(offer->namenum()));
    // The icon is drawn anew at each SetData, so the same offer may change its icon when the row
    // is refreshed. SetIcon would show a 4 as 3.
    SetIcon(engine::Random::Range(1, 4));
    SetRewardNum(UIUtility::GetSuitBagItemNum(_rewardOneValue), UIUtility::GetSuitBagItemNum(_rewardTwoValue));
}

void TempRewardItem::SetIcon(int n) {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__SetIcon_Int32_Void__Delegate", this, n);
    if (IconSpr) IconSpr->SetSpriteName("图标" + std::to_string(n > 3 ? 3 : n));
}

void TempRewardItem::SetRewardNum(const std::string& one, const std::string& two) {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__SetRewardNum_String_String_Void__Delegate", this, one, two);
    clanpage::Text(RewardLabOne, one);
    clanpage::Text(RewardLabTow, two);
}

void TempRewardItem::SetNameMode(int mul) {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__SetNameMode_Int32_Void__Delegate", this, mul);
    int style = 1;
    switch (mul) {
        case 1050: style = 2; break;
        case 1100: style = 3; break;
        case 1150: style = 4; break;
        case 1200: style = 5; break;
        default: break;
    }
    // Multiplier 1100 with name number 2 gives style 3 and the key taskname3_2; 1200 gives
    // taskname5_2 but still icon 3, as SetIcon stops there. Other multipliers fall back to style
    // 1, and a row without an offer uses name number 0.
    const int nameNum = _data ? _data->namenum() : 0;
    clanpage::Lang(NameLab, kGroup, "taskname" + std::to_string(style) + "_" + std::to_string(nameNum));
    SetIcon(style);
}

void TempRewardItem::ShowSelect(bool on) {
    CORV_HOTFIX_HOOK(void, "__TempRewardItem__ShowSelect_Boolean_Void__Delegate", this, on);
    clanpage::Show(SelectObj, on);
}
