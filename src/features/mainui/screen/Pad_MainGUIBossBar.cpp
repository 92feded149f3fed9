// The main screen's boss bar: name, level and icon, the HP drawn as stacked coloured bars with
// a counter and two trailing shadows, the shield and anger, the owner line, shown only while
// the current boss is close; and the buttons beside it (leave the world-boss map, auction).
#include <cmath>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/boss/Pad_BossData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/UIToolPublicSale.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"

using mainscreen::SetText;

namespace {

// The bar colours by the number of whole bars beneath the current one (mod 6): the current
// bar's sprite and the one beneath it.
constexpr const char* kBarColour[6][2] = {
    {"BOSS红色血条", "BOSS黄色血条"}, {"BOSS紫色血条", "BOSS红色血条"}, {"BOSS青色血条", "BOSS紫色血条"},
    {"BOSS绿色血条", "BOSS青色血条"}, {"BOSS蓝色血条", "BOSS绿色血条"}, {"BOSS黄色血条", "BOSS蓝色血条"},
};

// Measured in world units and compared with a strict less-than in UpDateBossHp, so a boss standing
// exactly 6.0 away already counts as out of range.
constexpr float kShowDistance = 6.0f;


// Reads the object's own active flag, so a hidden parent does not make this false; a null node
// counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Switches only on a real change, which spares the node a repeated SetActive when callers ask for
// the state it already has.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}

}  // namespace

// Prepares the bar for one boss: texts, icon and the number of stacked bars. The HP values are not
// drawn here; UpdateBossHp does that, and it needs the bar count stored by this call, so this one
// belongs first.
void Pad_MainGUI::SetBossHpData(const std::string& guid, const std::string& name, const std::string& headName, int hp,
                                int hpMax, int lvl, int hpNumber) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetBossHpData_String_String_String_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, guid, name, headName, hp, hpMax, lvl, hpNumber);
    BindBarNodes();
    // Kept as received, even when it is 0 or larger than the maximum HP; hpLogic replaces an
    // unusable count with 1 when it draws.
    _hpNumber = hpNumber;
    SetText(BossName, name + ".Lv" + std::to_string(lvl));
    SetText(BossLvl, std::to_string(lvl));
    if (BossIcon) BossIcon->SetSpriteName("BOSS_" + headName);
}

// Opening needs both the caller's isShow and the range flag isShowBossHp that UpDateBossHp keeps.
// If either is false the call falls through to the closing branch, so asking to show a boss that
// is out of range closes an open bar.
void Pad_MainGUI::ShowBossHp(const std::string& guid, bool isShow, int hp, int hpMax) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBossHp_String_Boolean_Int32_Int32_Void__Delegate", this, guid, isShow,
                     hp, hpMax);
    BindBarNodes();
    if (isShow && isShowBossHp) {
        // A bar that is already open is left alone, HP included; fresh values for it have to go
        // through UpdateBossHp.
        if (!BossHpContent || Shown(BossHpContent)) return;
        OnClickAppPackBtn();
        BossHpContent->SetActive(true);
        SetSingleMapBossHpPos();
        UpdateBossHp(guid, hp, hpMax);
        Show(OtherPlayerHp, false);
        BossAngerFunction(guid);
        return;
    }
    if (Shown(BossHpContent)) {
        BossHpContent->SetActive(false);
        // BossAngerFunction does nothing while the anger node is shown, so it has to be hidden
        // together with the bar, or the next boss would keep the anger of the last one.
        Show(BossAnger, false);
    }
}

void Pad_MainGUI::SetSingleMapBossHpPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetSingleMapBossHpPos_Void__Delegate", this);
    if (BossHpContent) BossHpContent->transform()->SetLocalPosition({0, 0, 0});
}

// Redraws the HP, then picks the owner line from three cases in order: the cross-server boss copy,
// a map listed in DigongBossMapIds, and everywhere else an empty line.
void Pad_MainGUI::UpdateBossHp(const std::string& fightid, int hp, int hpMax) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBossHp_String_Int32_Int32_Void__Delegate", this, fightid, hp, hpMax);
    BindBarNodes();
    // hpLogic takes the maximum first, the reverse of this method's own parameters. Both are ints,
    // so a swap would compile silently.
    hpLogic(hpMax, hp);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && role->IsInCrossBossCopy) {
        // An unowned boss clears the line instead of formatting the text around an empty name.
        const std::string owner = PvpData::Instance().GetBossBelong(fightid);
        SetText(BossBelong, owner.empty() ? std::string()
                                          : common::StringFormat::Format(
                                                common::GameTexts::Language("crossserver", "bossbelong"), owner));
        return;
    }
    const MapManager* maps = MapManager::Instance();
    if (maps && Pad_BossData::Instance().DigongBossMapIds.ContainsKey(maps->currentId)) {
        // Without a damage leader the line keeps what it showed.
        if (!BossDmgFirstPlayerName.empty())
            SetText(BossBelong, common::GameTexts::Language("padboss", "digongBossBelong") + BossDmgFirstPlayerName);
        return;
    }
    SetText(BossBelong, std::string());
}

// Splits the HP into equal bars and draws the topmost. With 1000 HP in 10 bars a bar holds 100; at
// 350 HP cnt is 3 whole bars beneath, rest is 50, the fill is 0.5 and the counter reads X4. It
// also sets up the two shadows that UpDateHpShadow then shrinks over time.
void Pad_MainGUI::hpLogic(int maxhp, int hp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__hpLogic_Int32_Int32_Void__Delegate", this, maxhp, hp);
    SetText(BossBloodNum, std::to_string(hp) + "/" + std::to_string(maxhp));
    if (!BossHpSpite) return;
    // A bar count below 1, or a maximum below it, would make a bar of no size: one bar, logged once.
    int bars = _hpNumber;
    if (bars < 1 || maxhp < bars) {
        // The flag is static, so the warning appears once per run and not once per boss.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::LogWarning("main screen: boss bar with " + std::to_string(_hpNumber) + " bars over " +
                               std::to_string(maxhp) + " HP, shown as one bar");
        }
        bars = 1;
    }
    // A maximum of 0 ends up here with one bar and a quotient of 0; the floor of 1 keeps the
    // division and the remainder below from dividing by zero.
    const int size = std::max(1, maxhp / bars);
    const int left = hp < 1 ? 0 : hp;
    const int cnt = left / size;
    const int rest = left % size;
    // Must be read before the sprites change below: the second shadow stands for the bar just lost
    // and needs its old colour.
    _tempHpColor = BossHpSpite->spriteName();
    if (cnt >= 1) {
        // The colours repeat every six bars, so 7 bars beneath look like 1. Each row's second
        // colour is the first colour of the row before it, with row 0 wrapping to row 5, so the
        // bar seen beneath becomes the front one when the count drops by one.
        const int k = cnt % 6;
        BossHpSpite->SetSpriteName(kBarColour[k][0]);
        if (BossHpSpiteNext) BossHpSpiteNext->SetSpriteName(kBarColour[k][1]);
    } else if (BossHpSpiteNext) {
        // On the last bar the front takes over the colour that lay beneath, and the sprite beneath
        // is emptied. Later calls find that name empty and leave the front colour alone.
        if (!BossHpSpiteNext->spriteName().empty()) BossHpSpite->SetSpriteName(BossHpSpiteNext->spriteName());
        BossHpSpiteNext->SetSpriteName("");
    }
    // Full health needs its own case: 1000 % 100 leaves a rest of 0, which the code below would
    // draw as an empty bar.
    if (hp == maxhp) {
        BossHpSpite->SetFillAmount(1);
        SetText(hpNum, "X" + std::to_string(bars + 1));
        return;
    }
    const float fill = float(rest) / float(size);
    if (rest != _tempHp) {
        _tempHp = rest;
        // The fill still on screen from the previous call; it has to be read before the last line
        // of the method overwrites it.
        const float before = BossHpSpite->fillAmount();
        if (cnt == _tempCnt) {
            // Hits within one bar add up: a drop from 0.8 to 0.5 adds 0.3 to whatever length the
            // shadow still has to lose.
            _showShadowLength += before - fill;
        } else {
            // The bar count changed. Going from 350 to 280 HP with 100 per bar, the second shadow
            // starts at the old fill of 0.5 in the old colour, while the first starts full behind
            // the new bar and has 0.2 to lose.
            _isNextHp = true;
            _tempCnt = cnt;
            _showShadowLength = 1 - fill;
            if (BossHpShadow) BossHpShadow->SetFillAmount(1);
            if (BossHpShadow2) {
                BossHpShadow2->SetSpriteName(_tempHpColor);
                BossHpShadow2->SetFillAmount(before);
            }
            // UpDateHpShadow drains at twice this speed, so the old bar's remainder is gone in
            // about half a second whatever its length.
            _showShadowSpeed2 = before;
            if (hpNumTween) {
                hpNumTween->ResetToBeginning();
                hpNumTween->PlayForward();
            }
            SetText(hpNum, "X" + std::to_string(cnt + 1));
        }
        if (_showShadowLength > 0) {
            _isShowShadow = true;
            // Speed equals length, so the shadow takes about one second to catch up, counted anew
            // from the latest hit.
            _showShadowSpeed = _showShadowLength;
        }
    }
    BossHpSpite->SetFillAmount(fill);
}

// Differs from UpdateBossHp by letter case alone, and does another job: it checks the distance to
// the current boss and keeps isShowBossHp. In range it just sets the flag and does not open the
// bar; out of range, or without a boss or player, it closes it.
void Pad_MainGUI::UpDateBossHp() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateBossHp_Void__Delegate", this);
    BaseController* boss = Health::CurrentBoss;
    PlayController* player = PlayController::Instance();
    if (boss && player && boss->transform() && player->transform()) {
        const engine::Vector3 a = boss->transform()->position(), b = player->transform()->position();
        // Height counts too: offsets of 3, 0 and 4 give a distance of 5 and keep the flag set.
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kShowDistance) {
            isShowBossHp = true;
            return;
        }
    }
    isShowBossHp = false;
    ShowBossHp(std::string(), false, 0, 0);
}

// Advances the shadows by one frame's time. The second shadow, left from the lost bar, drains
// first; the first one stands still until _isNextHp is cleared.
void Pad_MainGUI::UpDateHpShadow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateHpShadow_Void__Delegate", this);
    const float dt = engine::Time().deltaTime();
    if (_isNextHp) {
        // Without the second shadow's node there is nothing to drain, so the flag is dropped and
        // the first shadow starts on the next call.
        if (!BossHpShadow2) {
            _isNextHp = false;
            return;
        }
        const float f = BossHpShadow2->fillAmount() - 2 * _showShadowSpeed2 * dt;
        if (f <= 0) {
            BossHpShadow2->SetFillAmount(0);
            _isNextHp = false;
        } else {
            BossHpShadow2->SetFillAmount(f);
        }
        return;
    }
    if (!_isShowShadow) return;
    _showShadowLength -= _showShadowSpeed * dt;
    if (BossHpShadow) BossHpShadow->SetFillAmount(BossHpShadow->fillAmount() - _showShadowSpeed * dt);
    if (_showShadowLength <= 0) {
        _showShadowLength = 0;
        // Frame steps overshoot the end a little, so the shadow is set to the bar's exact fill
        // instead of keeping the error.
        if (BossHpShadow && BossHpSpite) BossHpShadow->SetFillAmount(BossHpSpite->fillAmount());
        _isShowShadow = false;
    }
}

// Shows the BossArmarGo gauge while the boss is in range. The check for a positive maximum also
// guards the division below.
void Pad_MainGUI::ShowBossFhValue(bool isFhValue, int fhValue, int maxFhValue) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBossFhValue_Boolean_Int32_Int32_Void__Delegate", this, isFhValue,
                     fhValue, maxFhValue);
    BindBarNodes();
    if (isFhValue && isShowBossHp && maxFhValue > 0) {
        Show(BossArmarGo, true);
        // The casts matter: 30 of 120 must give 0.25, where integer division would give 0.
        if (BossArmarSlider) BossArmarSlider->SetValue(float(fhValue) / float(maxFhValue));
        return;
    }
    Show(BossArmarGo, false);
}

// Fills the anger display once per opening of the bar; a guid without a monster record leaves it
// untouched.
void Pad_MainGUI::BossAngerFunction(const std::string& guid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__BossAngerFunction_String_Void__Delegate", this, guid);
    if (!BossAnger || Shown(BossAnger)) return;
    MonsterManager* monsters = MonsterManager::Instance();
    const MonsterInfo* info = monsters ? monsters->Find(guid) : nullptr;
    if (info) HeadsDisplay::MonsterAnger(info->SceneMonsterID, BossAnger, BossAngerLabel);
}

void Pad_MainGUI::OnClickLeaveWorldBossMapBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickLeaveWorldBossMapBtn_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The click itself moves nobody: the transfer sits in the callback handed to the dialog. That
    // callback captures nothing, so it does not depend on this screen still existing.
    tips->ShowDialogTip(
        common::GameTexts::Language("common", "leaveworldbossmap"),
        [] {
            // The automatic play is stopped before the transfer is requested.
            if (AImgr* ai = AImgr::MajorAI()) ai->stop();
            CServicesMap::Transfer(1, 1, 0, 0, 0);
        },
        nullptr);
}

void Pad_MainGUI::OpenAuctionPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OpenAuctionPanel_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolPublicSale) {
        engine::LogWarning("main screen: no boss auction tool to open");
        return;
    }
    // A tool of another type makes the cast null, and the click then does nothing.
    if (auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get())) sale->ShowPanel(true);
}
