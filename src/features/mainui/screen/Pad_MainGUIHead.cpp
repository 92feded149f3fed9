// The main screen's head block (portrait, name, level, VIP and power digits, the HP, MP,
// armor, XP, anger and experience bars, PK mode, head menu, head model, pet icon), and the
// target frame, operate panels and team forwards.
#include <algorithm>
#include <cmath>
#include <set>

#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/glove/Pad_GloveData.h"
#include "features/login/HeadControl.h"
#include "features/mainui/DebuffUIEffect.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/TitleShow.h"
#include "features/role/RoleInfo.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "ui/PadDataManager.h"
#include "features/team/MainTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player_records.pb.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"

using mainscreen::SetText;

namespace {

// value / max as a bar fill; a maximum of 0 is a fault of the data: an empty bar, logged once per kind.
float Fraction(double value, double max, const char* what) {
    // The result is not limited here: 150 of 100 gives 1.5, and SetBar and SetFill cut it to the
    // bar's range. A negative maximum takes the same way out as 0.
    if (max > 0) return float(value / max);
    // The set lives as long as the program, so a bar that is refreshed again and again with a bad
    // maximum does not flood the log.
    static std::set<std::string> logged;
    if (logged.insert(what).second) engine::LogError(std::string("main screen: ") + what + " maximum is 0");
    return 0.0f;
}

// Puts up with an empty reference and limits the value to 0..1, so callers can pass a raw
// fraction; SetFill does the same for sprites.
void SetBar(const engine::Ref<UISlider>& s, float v) {
    if (s) s->SetValue(std::clamp(v, 0.0f, 1.0f));
}
void SetFill(const engine::Ref<UISprite>& s, float v) {
    if (s) s->SetFillAmount(std::clamp(v, 0.0f, 1.0f));
}
void PlayButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
}  // namespace

// ---------------------------------------------------------------- head block

void Pad_MainGUI::SetCharacterInfo() {
    // Refills the whole block from the role record and is the wide refresh; UpdateRoleValue alone
    // covers only the bars. Without a role the block keeps what it showed before.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCharacterInfo_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    if (PlayerHead) PlayerHead->SetIcon(role->HaveCustomHead, -1, -1, -1, -1, -1);
    SetVip(role->viplvl);
    SetText(PlayerName, role->name);
    RefreshHeadModel();
    SetText(PlayerLvLab, std::to_string(role->level));
    // The reserve appears from level 20 on.
    if (HpReserveObj) HpReserveObj->SetActive(role->level > 19);
    UpdateRoleValue();
    UpdateBuffCount();
    SetMainGuiFightNum(std::to_string(role->combpt));
}

// Decides once whether the armor bar is unlocked, by comparing the role's level with common
// constant 1513, and hands the answer to both SetHpMp and SetArmor, so that the HP block's place
// and the armor bar's visibility agree.
void Pad_MainGUI::UpdateRoleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateRoleValue_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    const bool showArmor = int64_t(role->level) >= int64_t(LoadConfigManager::GetCommonConstant("1513"));
    SetHpMp(showArmor);
    SetArmor(showArmor);
    UpdateRoleInfo();
}

void Pad_MainGUI::SetHpMp(bool showArmor) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetHpMp_Boolean_Void__Delegate", this, showArmor);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    // With the armor bar shown the HP block sits 7.8 units higher, at -23.3 instead of -31.1,
    // which makes room for it.
    if (HpObj) HpObj->transform()->SetLocalPosition(showArmor ? engine::Vector3{24.7f, -23.3f, 0} : engine::Vector3{24.7f, -31.1f, 0});
    // Limits HP to 0..Max_HP, so 5200 of 5000 reads "5000/5000". The outer max also turns a
    // negative maximum into 0, a case std::clamp may not be given.
    const int hp = std::max(0, std::min(role->HP, role->Max_HP));
    // The low-HP warning shows at 10 % of the maximum and below; a maximum of 0 leaves hp at 0,
    // which is at that line too.
    lowHpWarning = double(hp) <= double(role->Max_HP) * 0.1;
    lowHpWarningText = lowHpWarning ? common::GameTexts::Language("playerhptip", "tipdes") : std::string();
    // Called in both states, because the effect also has to learn that the warning is over; the
    // text is empty then.
    if (DebuffUIEffect* warning = DebuffUIEffect::Instance()) warning->Show(lowHpWarning, 1, lowHpWarningText, 0);
    SetText(Lable_HpShow, std::to_string(hp) + "/" + std::to_string(role->Max_HP));
    SetBar(HpSlider, Fraction(hp, role->Max_HP, "HP"));
    SetBar(MpSlider, Fraction(role->MP, role->Max_MP, "MP"));
}

// Shows or hides the armor block and fills its bar. The real armor fraction is used only while the
// glove is active and has an item equipped; otherwise the bar stands full at 1. The block is
// switched before the role test, so its visibility is right even without a role.
void Pad_MainGUI::SetArmor(bool showArmor) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetArmor_Boolean_Void__Delegate", this, showArmor);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (ArmorObj) ArmorObj->SetActive(showArmor);
    if (!showArmor || !role) return;
    float v = 1;
    const Pad_GloveData* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    if (glove && glove->IsActive() && glove->CurEquipID > 0)
        v = Fraction(std::clamp(role->Armor, 0, std::max(0, role->ArmorMax)), role->ArmorMax, "armor");
    SetBar(ArmorSlider, v);
}

void Pad_MainGUI::UpdateRoleInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateRoleInfo_Void__Delegate", this);
    UpdateRolePower();
    UpdateExp();
}

void Pad_MainGUI::UpdateRolePower() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateRolePower_Void__Delegate", this);
}

// Moves the experience bar from its present fill to the new one. A lower goal, as after a
// level-up, is set at once: from 0.95 to 0.25 the bar jumps and reads 25%. A higher goal is
// reached in steps by ExpAnimation, the first taken here and the rest by a timer.
void Pad_MainGUI::UpdateExp() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateExp_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || !Sprite_Exp) return;
    // Both "width" fields hold fill fractions from 0 to 1, not pixels.
    ExpCurrentWidth = Sprite_Exp->fillAmount();
    ExpGoalWidth = std::clamp(Fraction(double(role->exp), double(role->max_exp_), "experience"), 0.0f, 1.0f);
    // A run still under way is stopped first, so that two timers never drive the same bar; the new
    // run starts from wherever the old one had come to.
    if (exptimer) {
        Tavik::Util::FrameTimerHeap::DelTimer(exptimer);
        exptimer = 0;
    }
    if (ExpGoalWidth == ExpCurrentWidth) return;
    if (ExpGoalWidth < ExpCurrentWidth) {
        Sprite_Exp->SetFillAmount(ExpGoalWidth);
        SetText(Lable_Exp, std::to_string(int(std::floor(ExpGoalWidth * 100))) + "%");
        return;
    }
    ExpAnimation();
    // The first step may already have reached the goal. ExpAnimation had no timer to cancel at
    // that moment, so starting one now would only repeat a finished run.
    if (ExpCurrentWidth >= ExpGoalWidth || Sprite_Exp->fillAmount() >= ExpGoalWidth) return;
    exptimer = Tavik::Util::FrameTimerHeap::AddTimer(10, 10, [this] { ExpAnimation(); });
}

// One step every 10 ms: a twenty-fifth of the remaining pixels, at least one.
void Pad_MainGUI::ExpAnimation() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ExpAnimation_Void__Delegate", this);
    if (!Thumb || !Sprite_Exp || !Lable_Exp) return;
    Thumb->SetActive(true);
    // 1136 stands in for the bar's width in pixels while maxExpWidth is not set; it also keeps the
    // divisions below off 0.
    const float width = maxExpWidth > 0 ? maxExpWidth : 1136.0f;
    const float remaining = (ExpGoalWidth - Sprite_Exp->fillAmount()) * width;
    // Steps shrink as the goal comes near, and the floor of one pixel makes sure it is reached.
    // With a width of 1136, going from 0 to 0.5 leaves 568 pixels: 568 / 25 = 22.72, rounded up to
    // 23, a step of about 0.02.
    const float step = std::max(1.0f, std::ceil(remaining / 25.0f)) / width;
    float fill = Sprite_Exp->fillAmount() + step;
    const bool done = fill >= ExpGoalWidth;
    // A last step may overshoot, so the fill is set to the goal itself, which UpdateExp later
    // compares for equality.
    if (done) fill = ExpGoalWidth;
    Sprite_Exp->SetFillAmount(fill);
    Lable_Exp->SetText(std::to_string(std::min(100, int(std::floor(fill * 100)))) + "%");
    if (!done) return;
    // The timer repeats until it is deleted, so the step that arrives has to end it; the id is 0
    // when that step was the direct call from UpdateExp.
    if (exptimer) Tavik::Util::FrameTimerHeap::DelTimer(exptimer);
    exptimer = 0;
    Thumb->SetActive(false);
}

// Spreads the number over the digit sprites from the left, one character each. Every sprite is
// switched off first and comes back only if the number has a character for it, so a shorter number
// leaves no old digits: "4821" on six sprites shows four and hides two. Characters beyond the last
// sprite are not drawn.
void Pad_MainGUI::SetMainGuiFightNum(const std::string& num) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMainGuiFightNum_String_Void__Delegate", this, num);
    for (size_t i = 0; i < FightNumSprite.size(); ++i) {
        if (!FightNumSprite[i]) continue;
        FightNumSprite[i]->gameObject()->SetActive(false);
        if (i >= num.size()) continue;
        FightNumSprite[i]->gameObject()->SetActive(true);
        // The character itself ends the sprite name, so the text should hold plain digits without
        // separators or signs.
        FightNumSprite[i]->SetSpriteName(std::string("主界面战力/") + num[i]);
    }
}

// Sets the label and the digit sprites from the same text, so the two cannot differ after this
// call.
void Pad_MainGUI::SetFightValue(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetFightValue_String_Void__Delegate", this, text);
    SetText(FightValue, text);
    SetMainGuiFightNum(text);
}

void Pad_MainGUI::UpdateXpValue(int value) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateXpValue_Int32_Void__Delegate", this, value);
    // A missing setting counts as 0, which gives an empty bar and a label of "0%".
    const int max = config::GeneralValues::TryGetInt("XpMaxValue").value_or(0);
    const float f = Fraction(value, max, "XP");
    // The label's factor is 200: half the bar reads 100%.
    SetText(XpValue, std::to_string(max > 0 ? int64_t(value) * 200 / max : 0) + "%");
    SetBar(XpSlider, f);
    SetFill(EnergySlider, f);
}

// The bar is full at 4500, so 2250 fills half of it. AngerValue keeps the value as given, even
// above 4500, where only the fill is limited. UpdateMakeUpTime writes the same sprite while a
// transformation runs, so the two replace each other's fill.
void Pad_MainGUI::UpdateAngerValue(int value) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateAngerValue_Int32_Void__Delegate", this, value);
    if (!AngerSlider) return;
    AngerValue = value;
    SetFill(AngerSlider, float(value) / 4500.0f);
}

// Two sprites cover levels up to 99. Level 12 puts "1" in VipNum1 and "2" in VipNum2; level 7 puts
// "7" in VipNum1 and hides VipNum2, which a later two-digit level has to switch on again.
void Pad_MainGUI::SetVip(int vip) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetVip_Int32_Void__Delegate", this, vip);
    if (vip > 9) {
        if (VipNum2) {
            VipNum2->gameObject()->SetActive(true);
            VipNum2->SetSpriteName(std::to_string(vip % 10));
        }
        if (VipNum1) VipNum1->SetSpriteName(std::to_string(vip / 10));
    } else {
        if (VipNum1) VipNum1->SetSpriteName(std::to_string(vip));
        if (VipNum2) VipNum2->gameObject()->SetActive(false);
    }
}

void Pad_MainGUI::UpdatePkShow(int state) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdatePkShow_Int32_Void__Delegate", this, state);
    // A negative state asks for the role's own PK state; without a role it becomes 0.
    if (state < 0) {
        const RoleInfo* role = PlayerManager::characterInfo;
        state = role ? int(role->pk_state) : 0;
    }
    // The number picks the button, the icon and the text together: state 2 gives "pkbtn_2",
    // "pkicon_2" and key "2" of "pkmodel".
    const std::string s = std::to_string(state);
    if (PkBtn) PkBtn->SetNormalSprite("pkbtn_" + s);
    if (PkIcon) PkIcon->SetSpriteName("pkicon_" + s);
    SetText(PkLab, common::GameTexts::Language("pkmodel", s));
}

// Opens or closes the head menu. Opening slides the first two objects in over 0.2 s and plays the
// button sound; closing puts them off screen at once and silently, which suits BringGroupsBack,
// where the menu is closed as part of a larger change.
void Pad_MainGUI::SetHeadMenu(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetHeadMenu_Boolean_Void__Delegate", this, isShow);
    PadHost::HeadMenuIsShow = isShow;
    auto put = [this](size_t i, engine::Vector3 pos, float time) {
        // The list may be short or have empty places; those are passed over.
        if (i >= AllmainAppgo.size() || !AllmainAppgo[i]) return;
        if (time > 0)
            TweenPosition::Begin(AllmainAppgo[i], time, pos);
        else
            AllmainAppgo[i]->transform()->SetLocalPosition(pos);
    };
    if (isShow) {
        // The background is loaded at the first opening and kept, since later openings find a
        // texture already set.
        if (CloseTexture && !CloseTexture->mainTexture()) LoadTextrue("closebg", CloseTexture, false);
        put(0, {0, 0, 0}, 0.2f);
        put(1, {0, 0, 0}, 0.2f);
        if (AllmainAppgo.size() > 2 && AllmainAppgo[2]) UtilityTools::MoveOutOrBack(AllmainAppgo[2], true);
        if (titleShow) titleShow->ShowTitleMainGUI(true);
        PlayButtonSound();
    } else {
        put(0, {0, 720, 0}, 0);
        put(1, {0, -240, 0}, 0);
        if (AllmainAppgo.size() > 2 && AllmainAppgo[2]) UtilityTools::MoveOutOrBack(AllmainAppgo[2], false);
        if (titleShow) titleShow->ShowTitleMainGUI(false);
    }
}

void Pad_MainGUI::ShowHideHeadModel(bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowHideHeadModel_Boolean_Void__Delegate", this, flag);
    if (!HeadModel) return;
    // The object is switched only on a real change, but the event below goes out on each call that
    // shows, even when the model was already visible.
    if (HeadModel->gameObject()->activeSelf() != flag) HeadModel->gameObject()->SetActive(flag);
    if (flag) GameEvents::TriggerCheckEvent(eGameEventTypes::UpdateMainUIHeadModelShow);
}

// Cancels a show that is still waiting before it hides; otherwise the timer from
// DelayShowHeadModel would bring the model back a moment later.
void Pad_MainGUI::HideHeadModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideHeadModel_Void__Delegate", this);
    if (delayShowHeadModelTimer) Tavik::Util::FrameTimerHeap::DelTimer(delayShowHeadModelTimer);
    delayShowHeadModelTimer = 0;
    ShowHideHeadModel(false);
}

// Shows the head model after the delay, given in milliseconds like the other frame timers. A new
// call replaces the waiting one, so only the last delay counts.
void Pad_MainGUI::DelayShowHeadModel(uint32_t delay) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DelayShowHeadModel_UInt32_Void__Delegate", this, delay);
    if (delayShowHeadModelTimer) Tavik::Util::FrameTimerHeap::DelTimer(delayShowHeadModelTimer);
    engine::Ref<PadBase> self(this);
    delayShowHeadModelTimer = Tavik::Util::FrameTimerHeap::AddTimer(delay, 0, [self] {
        if (auto* p = dynamic_cast<Pad_MainGUI*>(self.get())) {
            // The timer has run, so its id is forgotten; a later hide must not delete it by an old
            // id.
            p->delayShowHeadModelTimer = 0;
            p->ShowHideHeadModel(true);
        }
    });
}

void Pad_MainGUI::RefreshHeadModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefreshHeadModel_Void__Delegate", this);
}

void Pad_MainGUI::UpdateHeadModelClipRange() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateHeadModelClipRange_Void__Delegate", this);
    if (HeadModel) HeadModel->ProcessUIModelShow();
}

// The offset depends on carr alone; the second argument is handed only to the hook.
engine::Vector2 Pad_MainGUI::GetHeadModelPosition(int carr, int arg1 /*sex*/) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Pad_MainGUI__GetHeadModelPosition_Int32_Int32_Object__Delegate", nullptr, carr,
                     arg1);
    switch (carr) {
        case 1: return {0, -196};
        case 2: return {10, -213};
        case 3: return {0, -210};
        case 4: return {-7, -215};
        default: return {0, 210};
    }
}

void Pad_MainGUI::SetPetIcon(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetPetIcon_Boolean_Void__Delegate", this, isShow);
    if (DownIcon.empty() || !DownIcon[0]) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The icon needs all three: the caller's wish, a role, and a pet in use. If one is missing the
    // icon is switched off and the sprites stay untouched.
    const bool show = isShow && role && role->PetUseId > 0;
    DownIcon[0]->SetActive(show);
    if (!show) return;
    const std::string name = GetPetName();
    if (engine::Ref<UISprite> sprite = DownIcon[0]->GetComponent<UISprite>()) {
        sprite->SetSpriteName(name);
        // Resizes the widget to the new sprite, as pet pictures may differ in size.
        sprite->MakePixelPerfect();
    }
    if (engine::Ref<UIButton> btn = petBtn ? petBtn->GetComponent<UIButton>() : engine::Ref<UIButton>()) {
        // Every state set here gets the same sprite, so hovering over or pressing the button does
        // not swap the pet's picture for another.
        btn->hoverSprite = name;
        btn->pressedSprite = name;
        btn->SetNormalSprite(name);
    }
}

// ---------------------------------------------------------------- target frame and team

void Pad_MainGUI::InitOtherPlayerHp() {
    // Connects the target frame's two touch areas: the head opens the operate panel, the mask
    // closes the frame. The handlers are assigned, not added, so a second call does not make one
    // click act twice.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitOtherPlayerHp_Void__Delegate", this);
    if (OtherPlayerHead)
        UIEventListener::Get(OtherPlayerHead)->onClick = [this](engine::Ref<engine::GameObject> go) {
            OnCLickOtherPlayerHead(go);
        };
    if (OtherPlayerMask)
        UIEventListener::Get(OtherPlayerMask)->onClick = [this](engine::Ref<engine::GameObject> go) {
            OnClickOtherPlayerMask(go);
        };
}

// Only sends the request; nothing on screen changes until a player record is given to
// UpdateOtherPlayerHp.
void Pad_MainGUI::ShowBaseInfoById(int playerid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBaseInfoById_Int32_Void__Delegate", this, playerid);
    CServicesPlayer::SendSelectBasePlayer(playerid, 100);
}

void Pad_MainGUI::UpdateOtherPlayerHpOf(const Com::Message::BasePlayerMsg* playerInfo) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateOtherPlayerHpOf_BasePlayerMsg_Void__Delegate", this, playerInfo);
    if (playerInfo) UpdateOtherPlayerHp(*playerInfo);
}

// Opens the target frame and fills it from the record. OnClickAppPackBtn is called on opening and
// its counterpart OnClickAppExpandBtn when the mask closes the frame, so the two calls belong
// together.
void Pad_MainGUI::UpdateOtherPlayerHp(const Com::Message::BasePlayerMsg& p) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateOtherPlayerHp_BasePlayerMsg_Void__Delegate", this, &p);
    if (OtherPlayerHp) OtherPlayerHp->SetActive(true);
    OnClickAppPackBtn();
    SetFill(OtherPlayerBloodValue, Fraction(p.hp(), p.maxhp(), "target HP"));
    SetText(OtherPlayerName, p.name());
    SetText(OtherPlayerLvl, std::to_string(p.level()));
    SetText(OtherPlayerBlood, std::to_string(p.hp()) + "/" + std::to_string(p.maxhp()));
    // Career 3 and gender 1 give "head_3_1_q".
    if (OtherPlayerIcon)
        OtherPlayerIcon->SetSpriteName("head_" + std::to_string(p.career()) + "_" + std::to_string(p.gender()) + "_q");
    // A copy is kept, because a click on the head may come long after the caller's message is
    // gone.
    CurSelectOtherPlayer = std::make_shared<Com::Message::BasePlayerMsg>(p);
}

// Undoes the opening but keeps CurSelectOtherPlayer, so the last target's record remains until
// another one replaces it.
void Pad_MainGUI::OnClickOtherPlayerMask(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOtherPlayerMask_GameObject_Void__Delegate", this, go);
    OnClickAppExpandBtn();
    if (OtherPlayerHp) OtherPlayerHp->SetActive(false);
}

void Pad_MainGUI::OnCLickOtherPlayerHead(engine::Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnCLickOtherPlayerHead_GameObject_Void__Delegate", this, arg0);
    if (CurSelectOtherPlayer) ShowOperatePanel(*CurSelectOtherPlayer);
}

// Kind 1 opens the guild panel and kind 2 the guild position panel; any other value, 0 included,
// opens the general one. A null record is ignored.
void Pad_MainGUI::ShowOperatePanelOf(const Com::Message::BasePlayerMsg* playerInfo, int kind) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOperatePanelOf_BasePlayerMsg_Int32_Void__Delegate", this, playerInfo,
                     kind);
    if (!playerInfo) return;
    if (kind == 1)
        ShowClanOperatePanel(*playerInfo);
    else if (kind == 2)
        ShowClanPositionPanel(*playerInfo);
    else
        ShowOperatePanel(*playerInfo);
}

namespace {
// The buddy record the operate panel shows, from a player's base record.
msg_buddy BuddyOf(const Com::Message::BasePlayerMsg& p, int type) {
    msg_buddy b;
    b.fcid = p.playerid();
    b.name = p.name();
    b.lvl = p.level();
    b.carr = p.career();
    b.sex = p.gender();
    b.camp = p.camp();
    b.online = p.online();
    b.GuildName = p.guildname();
    b.type = type;
    // The server's clock in milliseconds is cut to whole seconds.
    b.timeStamp = TimerManager::Main().GetServerMilliseconds() / 1000;
    b.TeamNum = p.teamnum();
    b.Power = p.combat();
    // Only the exact value 1 means a custom head; other values count as none.
    b.havecustomhead = p.playercustomheadshow() == 1;
    b.headicon = p.wearheadshowid();
    b.headframe = p.wearheadshowframid();
    return b;
}
}  // namespace

// Builds a buddy record, asks the social data which operations fit it, and gives both to the
// operate pad. The type comes from the stored buddy if there is one, otherwise 0, while the two
// guild panels use only 1 for a friend and 0 for others.
void Pad_MainGUI::ShowOperatePanel(const Com::Message::BasePlayerMsg& p) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOperatePanel_BasePlayerMsg_Void__Delegate", this, &p);
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    if (!social) return;
    const bool isFriend = social->CheckIsFriend(p.playerid());
    const BuddyPtr existing = social->GetBuddyBy(uint32_t(p.playerid()));
    msg_buddy buddy = BuddyOf(p, existing ? existing->type : 0);
    if (OperatePad) OperatePad->InitOperatePad(social->GetOperateData(buddy, isFriend), buddy);
}

void Pad_MainGUI::ShowClanOperatePanel(const Com::Message::BasePlayerMsg& p) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowClanOperatePanel_BasePlayerMsg_Void__Delegate", this, &p);
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    if (!social) return;
    const bool isFriend = social->CheckIsFriend(p.playerid());
    msg_buddy buddy = BuddyOf(p, isFriend ? 1 : 0);
    // The guild member's last online time and position (0 for a player without a member record).
    if (const ClanData* clan = GameDataManager::clanData.get())
        if (const Com::Message::GuildPlayerMsg* member = clan->getClanMemberById(p.playerid())) {
            buddy.onlineTime = member->onlinetime();
            buddy.clanPosition = member->position();
        }
    if (OperatePad) OperatePad->InitOperatePad(social->GetOperateData3(buddy, p, isFriend), buddy);
}

// Differs from ShowClanOperatePanel in its operation list and in not looking up the member record,
// so online time and guild position are not filled in here.
void Pad_MainGUI::ShowClanPositionPanel(const Com::Message::BasePlayerMsg& p) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowClanPositionPanel_BasePlayerMsg_Void__Delegate", this, &p);
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    if (!social) return;
    const bool isFriend = social->CheckIsFriend(p.playerid());
    msg_buddy buddy = BuddyOf(p, isFriend ? 1 : 0);
    if (OperatePad) OperatePad->InitOperatePad(social->GetOperateData4(buddy, isFriend), buddy);
}

// The team calls from here on pass straight to the team block and do nothing while it is absent.
void Pad_MainGUI::UpDataTeamPlayerHp(const std::string& fgtid, int hp, int maxhp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataTeamPlayerHp_String_Int32_Int32_Void__Delegate", this, fgtid, hp, maxhp);
    if (MainTeamInfo) MainTeamInfo->UpDataTeamPlayerHp(fgtid, hp, maxhp);
}

void Pad_MainGUI::UpDataFollowState() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataFollowState_Void__Delegate", this);
    if (MainTeamInfo) MainTeamInfo->UpDataFollowState();
}

void Pad_MainGUI::SetMainTeamInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMainTeamInfo_Void__Delegate", this);
    if (MainTeamInfo) MainTeamInfo->UpdataItemsInfo();
}

void Pad_MainGUI::UpdateMatchingState() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateMatchingState_Void__Delegate", this);
    if (MainTeamInfo) MainTeamInfo->UpdateMatchingState();
    // The toggle icon's animation runs exactly while the team data reports the matching state, so
    // this must be called after that state has changed.
    if (TeamToggleIconTween) TeamToggleIconTween->SetEnabled(Pad_TeamData::Instance().isTeamMateState());
}

void Pad_MainGUI::ApplyTeamVibrate() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ApplyTeamVibrate_Void__Delegate", this);
    // Only the leader is alerted, and only while the vibrate option is on; the option governs the
    // sound as well as the vibration.
    if (!Pad_TeamData::Instance().IsLeader() || !Pad_TeamData::Instance().isCheckVibrate()) return;
    engine::Device::Vibrate();
    PlayButtonSound();
}
