// The main screen's frame step, in its fixed order, and the small per-frame watchers it runs:
// the horn banner, the voice key, the lucky-bag and zero-cost-purchase count-downs, the "..."
// of three notices and the position label.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/UIToolPublicSale.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"

namespace {
constexpr size_t kZeroBuyIcon = 52;
// A notice parked by MoveOutOrBack sits far above the screen.
bool OnScreen(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy() && go->transform()->localPosition().y < 5000;
}
}  // namespace

void Pad_MainGUI::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__Update_Void__Delegate", this);
    const engine::Clock& clock = engine::Time();
    // 1: the debug keys.
    Test();
    // 2: the auction's bid window counts down, shown or not.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get())) sale->CountDownUpdate();
    // 3: the bag-slot tick counts whole seconds of game time.
    UpdateBagSlotTime(clock.deltaTime());
    // 4: buffs, then the collect bar.
    UpdateBuffTime();
    UpDataCollectTime();
    // 5: the horn banner stays for its seconds of real time.
    if (HornShowTime > 0) {
        if (HornBg && !HornBg->activeSelf()) HornBg->SetActive(true);
        HornShowTime -= clock.unscaledDeltaTime();
    } else if (HornBg && HornBg->activeSelf()) {
        HornBg->SetActive(false);
    }
    // 6: the boss bar.
    UpDateBossHp();
    UpDateHpShadow();
    // The market's advert cool-down runs whether or not the market is open.
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->UpdateAskSellTime();
    // 7: the voice key shows its animation after half a second held.
    if (_pressVoiceTime >= 0) {
        _pressVoiceTime += clock.unscaledDeltaTime();
        if (VoiceAnim && !VoiceAnim->activeSelf() && _pressVoiceTime >= 0.5f) VoiceAnim->SetActive(true);
    }
    // 8: the skill buttons.
    UpdateSkillState();
    CheckSkillCancel();
    CheckMainPanelShow();
    // 9: the lucky-bag count-down.
    UpdateLuckyBag();
    // 10: the transformation's time bar.
    UpdateMakeUpTime();
    // 11: the reserve-HP cool-down.
    UpDataReserveTime();
    YaBiaoHelpTimeUpdate();
    CheckPetFeed();
    // 12: the welfare dot.
    UpdateWelfareRed();
    // 13: the notices' dots, once a second of real time.
    if (clock.unscaledTime() - _time >= 1) {
        _time = clock.unscaledTime();
        ShowOtherChatEffect();
        ShowTreatureEffect();
        ShowClanChatEffect();
    }
    // 14: a free gather stops when the player walks off.
    if (FreeGo && FreeGo->activeSelf()) UndateCollectPos();
    // 15
    UpdatePvpStart();
    UpdatePlayerPosition();
    UpdateZeroBuyEnd();
}

void Pad_MainGUI::UpdateLuckyBag() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateLuckyBag_Void__Delegate", this);
    if (_luckyendtime <= 0) return;
    const int left = _luckyendtime - TimerManager::Main().GetServerSeconds();
    if (left < 1) {
        ShowLuckyBag(false);
        _luckyendtime = 0;
        return;
    }
    if (LuckBagTime) LuckBagTime->SetText(TimeData(left).ToFormatString(3, false, true));
}

namespace {
// "", ".", "..", "..." and round again.
void CycleDots(const engine::Ref<engine::GameObject>& notice, const engine::Ref<UILabel>& label, int& points) {
    if (!OnScreen(notice) || !label) return;
    if (points > 2) {
        label->SetText("");
        points = 0;
    } else {
        label->SetText(label->text() + ".");
        ++points;
    }
}
}  // namespace

void Pad_MainGUI::ShowOtherChatEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOtherChatEffect_Void__Delegate", this);
    CycleDots(OtherChat, OtherChatLab, _otherChatPoint);
}
void Pad_MainGUI::ShowClanChatEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowClanChatEffect_Void__Delegate", this);
    CycleDots(ClanChatTip, ClanChatLab, _clanChatPoint);
}

void Pad_MainGUI::ShowTreatureEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTreatureEffect_Void__Delegate", this);
    if (!TreatureTipLab) return;
    engine::Ref<engine::Transform> parent = TreatureTipLab->transform()->parent();
    if (!parent || !OnScreen(parent->gameObject())) return;
    if (TreatureTipLab->text().size() > 2)
        TreatureTipLab->SetText("");
    else
        TreatureTipLab->SetText(TreatureTipLab->text() + ".");
}

void Pad_MainGUI::UpdatePlayerPosition() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdatePlayerPosition_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player || !player->transform()) return;
    if (player->ObState != ObjectState::Run && player->ObState != ObjectState::Attack) return;
    // Where the player's vehicle is (the player itself when it rides nothing).
    BaseController* vehicle = player->GetVehicle();
    const engine::Vector3 p = vehicle && vehicle->transform() ? vehicle->transform()->position() : player->transform()->position();
    if (p.x == pos.x && p.y == pos.y && p.z == pos.z) return;
    pos = p;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - lastUpdateTextTime <= 0.2f) return;
    lastUpdateTextTime = now;
    if (mapPos)
        mapPos->SetText("(" + std::to_string(uint32_t(int64_t(p.x))) + "," + std::to_string(uint32_t(int64_t(p.z))) +
                        ")");
}

void Pad_MainGUI::UpdateZeroBuyEnd() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateZeroBuyEnd_Void__Delegate", this);
    engine::Ref<engine::GameObject> icon = APPIcon.size() > kZeroBuyIcon ? APPIcon[kZeroBuyIcon] : nullptr;
    if (_zeroBuyEnd > 0) {
        const int64_t left = _zeroBuyEnd - TimerManager::Main().GetServerMilliseconds() / 1000;
        if (left > 0) {
            const int shown = int(std::min<int64_t>(left, INT32_MAX));
            if (ZeroBuyTime) ZeroBuyTime->SetText(TimeData(shown).ToFormatString(3, false, true));
            return;
        }
        _zeroBuyEnd = 0;
    }
    // The entry shows only while its count-down runs.
    if (icon && icon->activeSelf()) icon->SetActive(false);
}

void Pad_MainGUI::SetZeroBuyEnd(int64_t time, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetZeroBuyEnd_Int64_Int32_Void__Delegate", this, time, type);
    _zeroBuyEnd = time < 0 ? 0 : time;
    if (type < 1 || _zeroBuyEnd < 1 || APPIcon.size() <= kZeroBuyIcon || !APPIcon[kZeroBuyIcon]) return;
    const std::string sprite = "newserver_" + std::to_string(type);
    if (engine::Ref<UISprite> s = APPIcon[kZeroBuyIcon]->GetComponent<UISprite>()) s->SetSpriteName(sprite);
    if (engine::Ref<UIButton> b = APPIcon[kZeroBuyIcon]->GetComponent<UIButton>()) {
        b->SetNormalSprite(sprite);
        b->pressedSprite = sprite;
        b->hoverSprite = sprite;
    }
}
