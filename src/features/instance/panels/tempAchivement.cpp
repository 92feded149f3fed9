/*
 * Draws one hero achievement row and sends the request for its reward. SetInfo stores the row,
 * fills the reward cells, then asks the two static callbacks for the claim state and sets the
 * button and the received mark from it. OnClickFunBtn works from the Config and IsReceived that
 * the last SetInfo left, so a row has to be filled before a tap can send anything.
 */
#include "features/instance/panels/tempAchivement.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_hero_achievement.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/trial/CServicesJct.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(tempAchivement, engine::Behaviour, Field("Require", &tempAchivement::Require),
          Field("Rewards", &tempAchivement::Rewards), Field("FunBtnLab", &tempAchivement::FunBtnLab),
          Field("FunBtn", &tempAchivement::FunBtn), Field("HaveReceive", &tempAchivement::HaveReceive),
          Field("Jueji", &tempAchivement::Jueji));

namespace {
// The reward cell that carries the special mark, and where the mark sits on it.
constexpr size_t kJuejiCell = 2;
const engine::Vector3 kJuejiPosition{31, 18, 0};
}  // namespace

void tempAchivement::Start() {
    CORV_HOTFIX_HOOK(void, "__tempAchivement__Start_Void__Delegate", this);
    if (FunBtnLab) FunBtnLab->SetText(common::GameTexts::Language("targetachivement", "funbtnlab"));
    if (FunBtn) {
        // The handler holds a Ref and tests it, so a click that arrives after the row is gone does
        // nothing.
        engine::Ref<tempAchivement> self(this);
        UIEventListener::Get(FunBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickFunBtn();
        };
    }
}

void tempAchivement::SetInfo(const T_base_hero_achievement* data) {
    CORV_HOTFIX_HOOK(void, "__tempAchivement__SetInfo_T_base_hero_achievement_Void__Delegate", this, data);
    // Stored before the null test, so a null row also disarms the button: OnClickFunBtn returns
    // when Config is null.
    Config = data;
    if (!data) {
        engine::LogError("hero achievement row: no achievement to show");
        return;
    }
    if (Require) Require->SetText(std::to_string(data->NEED_NUM));
    const std::vector<std::string> rewards = config::SplitKeep(data->REWARD, ';');
    // Hidden before the loop, as a refilled row may still show the mark of its previous data.
    if (Jueji) Jueji->gameObject()->SetActive(false);
    for (size_t i = 0; i < Rewards.size(); ++i) {
        if (!Rewards[i]) continue;
        // Cells past the end of the reward list get no item and are hidden: with two rewards and
        // four cells, cells 0 and 1 are filled and 2 and 3 switched off.
        const BagItemPtr item = i < rewards.size() ? ClanData::GetBagItem(config::SplitKeep(rewards[i], ','), false) : nullptr;
        Rewards[i]->gameObject()->SetActive(item != nullptr);
        if (item) Rewards[i]->SetBagItemValue(item);
        // The mark goes onto the third cell even when that cell has no reward.
        if (i == kJuejiCell && data->SHOW_ICON == 1 && Jueji) {
            Jueji->gameObject()->SetActive(true);
            // The parent comes first because the position that follows is local to it.
            Jueji->SetParent(Rewards[i]->transform());
            Jueji->SetLocalPosition(kJuejiPosition);
        }
    }
    // A callback that is not set counts as no. With neither set the button is shown but grey.
    IsReceived = HaveReceiveAwd && HaveReceiveAwd(data->TYPE, data->HERO_AH_ID);
    CanReceive = CanReceiveAwd && CanReceiveAwd(data->TYPE, data->HERO_AH_ID);
    if (FunBtn) {
        FunBtn->SetActive(!IsReceived);
        if (auto button = FunBtn->GetComponent<UIButton>()) ExtensionMethods::SetGray(button, !CanReceive);
    }
    if (HaveReceive) HaveReceive->SetActive(IsReceived);
    if (FunBtnLab) UIUtility::ChangeFontStyle(*FunBtnLab, CanReceive ? "yellowbtn" : "grey");
}

void tempAchivement::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__tempAchivement__OnClickFunBtn_Void__Delegate", this);
    // Sending leaves IsReceived as it is; the row shows the reward as claimed only after another
    // SetInfo.
    if (!Config || IsReceived) return;
    CServicesJct::SendGetHeroAchivementAwd(Config->HERO_AH_ID);
}
