/*
 * Runs the dialog a player sees after dying, in one of two layouts. Show picks the layout and
 * starts its countdown, and Update carries the countdown on and acts when it ends: layout 0 falls
 * back to OnClickCancel, layout 1 leaves the map. The revival itself is done by the callers'
 * actions in ActionOnSure and ActionOnCancel; the code here only decides whether they may run.
 * MaxFuhuo is worked out in Show and read again in OnClickSure, so Show has to come first.
 */
#include "world/combat/UIToolDeathTip.h"

#include <cmath>
#include <cstdlib>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/Pad_BossData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_shop.h"
#include "features/role/RoleInfo.h"
#include "ui/PadHost.h"
#include "world/effects/audio/AudioManager.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

CORV_TYPE(UIToolDeathTip, engine::Behaviour, engine::Field("vipLabTex", &UIToolDeathTip::vipLabTex),
          engine::Field("reBrithLabTex", &UIToolDeathTip::reBrithLabTex),
          engine::Field("exitLabTex", &UIToolDeathTip::exitLabTex),
          engine::Field("deathLabTex", &UIToolDeathTip::deathLabTex),
          engine::Field("deathLabTex1", &UIToolDeathTip::deathLabTex1), engine::Field("Atkter", &UIToolDeathTip::Atkter),
          engine::Field("relifecount", &UIToolDeathTip::relifecount), engine::Field("Type1", &UIToolDeathTip::Type1),
          engine::Field("Type2", &UIToolDeathTip::Type2), engine::Field("dzBtn", &UIToolDeathTip::dzBtn),
          engine::Field("hcBtn", &UIToolDeathTip::hcBtn), engine::Field("vipBtn", &UIToolDeathTip::vipBtn),
          engine::Field("labNames", &UIToolDeathTip::labNames),
          engine::Method("OnClickSure", &UIToolDeathTip::OnClickSure),
          engine::Method("OnClickCancel", &UIToolDeathTip::OnClickCancel),
          engine::Method("OnClickClosePanel", &UIToolDeathTip::OnClickClosePanel),
          engine::Method("OnClickAddBtn", &UIToolDeathTip::OnClickAddBtn),
          engine::Method("OnClickExit", &UIToolDeathTip::OnClickExit),
          engine::Method("OnClickBirth", &UIToolDeathTip::OnClickBirth),
          engine::Method("OnClickBuy", &UIToolDeathTip::OnClickBuy),
          engine::Method("OnClickFunBtn1", &UIToolDeathTip::OnClickFunBtn1),
          engine::Method("OnClickFunBtn2", &UIToolDeathTip::OnClickFunBtn2),
          engine::Method("OnClickFunBtn3", &UIToolDeathTip::OnClickFunBtn3),
          engine::Method("OnClickFunBtn4", &UIToolDeathTip::OnClickFunBtn4));

namespace {

// A copy runs: an action may show the dialog again with new ones.
void RunEach(std::vector<std::function<void()>> acts) {
    // Empty functions are skipped, since calling one throws.
    for (const auto& act : acts)
        if (act) act();
}

constexpr int kFreeRevivalRow = 82;
constexpr auto kOpenBossHurtRank = MainGuiEvents::OpenBossHurtRank;

std::string Text(const char* key) { return common::GameTexts::Language("deathtips", key); }

std::string Format2(std::string s, const std::string& a, const std::string& b) {
    // Every "{0}" is replaced first, then every "{1}": "{0}/{1}" with "2" and "5" gives "2/5". The
    // search goes on behind the inserted text, so a value that contains its own mark cannot loop
    // forever. The 3 is the length of a mark.
    for (const auto& [mark, v] : {std::pair<const char*, const std::string*>{"{0}", &a}, {"{1}", &b}})
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + v->size()))
            s.replace(at, 3, *v);
    return s;
}

void SetLabel(const engine::Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}

int64_t ServerNow() { return TimerManager::Main().GetServerSeconds(); }

int64_t ReviveItems() { return BagPacks::Instance().GetItemCount(UIToolDeathTip::kReviveItem); }

RoleInfo* Role() { return PlayerManager::characterInfo; }

void DeathClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void DeathLink(int32_t id) {
    // Does nothing until a link function has been set.
    if (PadHost::Linkfun) PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

}  // namespace

int UIToolDeathTip::FreeRevivals(int vipLevel) {
    CORV_HOTFIX_HOOK(int, "__UIToolDeathTip__FreeRevivals_Int32_Int32__Delegate", nullptr, vipLevel);
    if (!config::GeneralValues::HasCommonConstantExt(kFreeRevivalRow)) return 0;
    const std::string value = config::GeneralValues::GetCommonConstantExt(kFreeRevivalRow);
    size_t start = 0;
    // Goes through the triples separated by ';'. With "0,3,1;4,9,2" and level 5 the first range
    // does not fit and the second gives 2. The <= admits the empty piece after a closing ';',
    // which is then refused as bad.
    while (start <= value.size()) {
        const size_t end = value.find(';', start);
        const std::string triple = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int parts[3] = {};
        int n = 0;
        bool bad = false;
        size_t p = 0;
        // Up to four pieces are read although three are wanted: a fourth makes n 4, so the triple
        // fails the n == 3 test instead of passing with its tail ignored.
        while (n < 4) {
            const size_t comma = triple.find(',', p);
            const std::string piece = triple.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
            char* stop = nullptr;
            const long v = std::strtol(piece.c_str(), &stop, 10);
            // An empty piece or one with anything after the number spoils only its own triple; the
            // search goes on with the next.
            if (piece.empty() || *stop != '\0') bad = true;
            if (n < 3) parts[n] = int(v);
            ++n;
            if (comma == std::string::npos) break;
            p = comma + 1;
        }
        // Both ends of the range belong to it, and the first triple that fits wins even if a later
        // one fits too.
        if (!bad && n == 3 && parts[0] <= vipLevel && vipLevel <= parts[1]) return parts[2];
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return 0;
}

void UIToolDeathTip::Show(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName,
                          int type_) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__Show_Action_Action_String_Int32_Void__Delegate", this, sure, cancel,
                     atkerName, type_);
    // The actions must be stored before the other Show is called, because automatic respawn can
    // run OnClickSure from inside it. A null action leaves the earlier list in place.
    if (sure) ActionOnSure.assign(1, std::move(sure));
    if (cancel) ActionOnCancel.assign(1, std::move(cancel));
    Show(true, type_, atkerName);
}

void UIToolDeathTip::Show(bool isShow, int type_, const std::string& fighter) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__Show_Boolean_Int32_String_Void__Delegate", this, isShow, type_, fighter);
    const RoleInfo* role = Role();
    // Without role data the level and the used revivals count as 0.
    const int vip = role ? role->viplvl : 0;
    const int used = role ? role->RevivalTime : 0;
    // Has to be set before the automatic respawn below, as OnClickSure compares it with the used
    // revivals.
    MaxFuhuo = FreeRevivals(vip);
    if (isShow) {
        const bool isVip = role && role->isVip();
        // Free revivals are left only below the allowance: the in-place revival (type 1) never
        // goes out without a free revival or the revive item, so "differs" is not enough here.
        if (Pad_SystemSetData::Instance().AutoRespawn && (ReviveItems() > 0 || (isVip && MaxFuhuo > used))) {
            // Confirms without opening the dialog. OnClickSure may call Show(false, ...), which
            // skips this block, so the calls do not go round in circles.
            OnClickSure();
            return;
        }
        // In this battle type a request to show is dropped and the dialog stays as it was.
        if (role && role->PlayerBattleType == kHeroTestBattle) return;
    }
    shown = isShow;
    engine::LogDebug(std::string("death dialog ") + (isShow ? "shown, layout " + std::to_string(type_) : "hidden"));
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    // Kept so that the button handlers can pass the same layout on when they hide the dialog.
    type = type_;
    if (type_ == 0) {
        if (Type1) Type1->SetActive(true);
        if (Type2) Type2->SetActive(false);
        // Update only tests whether this is above 0, to know that a countdown is running; the time
        // left comes from revivalDeadline_.
        tmLong = ServerNow() + kAutoRevivalSeconds;
        revivalDeadline_ = engine::Time().realtimeSinceStartup() + kAutoRevivalSeconds;
        SetLabel(vipLabTex, Format2(Text("vipyudifuhuo"), std::to_string(MaxFuhuo - used), std::to_string(MaxFuhuo)));
        SetLabel(deathLabTex, Text("beijidao"));
        SetLabel(deathLabTex1, Text("beijidao1"));
        SetLabel(Atkter, fighter);
        UpdateRelifeCnt();
    } else if (type_ == 1) {
        if (Type1) Type1->SetActive(false);
        if (Type2) Type2->SetActive(true);
        SetLabel(deathLabTex, Text("outtime"));
        // Update takes the frame time off this until it drops below 0.
        exitTime = kExitSeconds;
    }
}

void UIToolDeathTip::UpdateRelifeCnt() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__UpdateRelifeCnt_Void__Delegate", this);
    // Reads the bag afresh on each call, so the label follows a changed item count only when this
    // is called again.
    SetLabel(relifecount, Format2(Text("yudifuhuo"), std::to_string(ReviveItems()), ""));
}

void UIToolDeathTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnEnable_Void__Delegate", this);
    if (captionsSet_) return;
    captionsSet_ = true;
    // These text keys count from 0: labNames[0] takes "labledes_0".
    for (size_t i = 0; i < labNames.size(); ++i)
        SetLabel(labNames[i], common::GameTexts::Language("deathtips", "labledes_" + std::to_string(i)));
}

void UIToolDeathTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickSure_Void__Delegate", this);
    // Without a confirm action neither the revival check nor the hiding takes place.
    if (!ActionOnSure.empty()) {
        const RoleInfo* role = Role();
        const bool isVip = role && role->isVip();
        // As in Show: above the allowance no free revival is left (never a count below zero).
        const bool freeLeft = isVip && MaxFuhuo > (role ? role->RevivalTime : 0);
        // Items matter only when no free revival is left: with an allowance of 2 and 2 used, at
        // least one item is needed. Nothing is deducted here; the counts are only read.
        if (!freeLeft && ReviveItems() <= 0) {
            // Offers the item for sale and leaves the dialog and its actions in place, so the
            // player can confirm again afterwards.
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, kReviveItem, true);
        } else {
            RunEach(ActionOnSure);
            Show(false, type, "");
        }
    }
    if (ShowJoyStick) ShowJoyStick(true);
    DeathClickSound();
}

void UIToolDeathTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickCancel_Void__Delegate", this);
    // Hidden before the actions run, so a dialog that an action shows again stays open.
    Show(false, type, "");
    if (ShowJoyStick) ShowJoyStick(true);
    RunEach(ActionOnCancel);
    // The flag is cleared before the event goes out, so whoever handles the event finds it already
    // false.
    Pad_BossData::Instance().OpenBossHurtRank = false;
    PostUi(kOpenBossHurtRank, false);
    DeathClickSound();
}

void UIToolDeathTip::AddActionOnSure(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__add_ActionOnSure_Action_Void__Delegate", this, act);
    // Empty actions are not stored, so they take up no index for RemoveActionOnSure.
    if (act) ActionOnSure.push_back(std::move(act));
}

void UIToolDeathTip::RemoveActionOnSure(size_t index) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__RemoveActionOnSure_Int32_Void__Delegate", this, index);
    // Later actions move down by one: after removing index 0 of three, the former index 1 is 0. An
    // index past the end is ignored.
    if (index < ActionOnSure.size()) ActionOnSure.erase(ActionOnSure.begin() + std::ptrdiff_t(index));
}

void UIToolDeathTip::AddActionOnCancel(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__add_ActionOnCancel_Action_Void__Delegate", this, act);
    // Actions added here run on a tap on cancel and also when the revival countdown ends.
    if (act) ActionOnCancel.push_back(std::move(act));
}

void UIToolDeathTip::RemoveActionOnCancel(size_t index) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__RemoveActionOnCancel_Int32_Void__Delegate", this, index);
    // The indexes shift as in RemoveActionOnSure, so one remembered from before a removal may
    // point at another action.
    if (index < ActionOnCancel.size()) ActionOnCancel.erase(ActionOnCancel.begin() + std::ptrdiff_t(index));
}

void UIToolDeathTip::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickBuy_Void__Delegate", this);
    const auto* shops = LoadConfigManager::ShopContainer;
    if (shops && shops->dict.Get("416")) DeathClickSound();
}

void UIToolDeathTip::OnClickFunBtn1() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickFunBtn1_Void__Delegate", this);
    DeathLink(170);
}
void UIToolDeathTip::OnClickFunBtn2() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickFunBtn2_Void__Delegate", this);
    DeathLink(171);
}
void UIToolDeathTip::OnClickFunBtn3() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickFunBtn3_Void__Delegate", this);
    DeathLink(172);
}
void UIToolDeathTip::OnClickFunBtn4() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickFunBtn4_Void__Delegate", this);
    const RoleInfo* role = Role();
    // Without role data no link opens, just as when the reward has been taken.
    if (role && !role->HaveReceiveChargeReward()) DeathLink(173);
}

void UIToolDeathTip::OnClickClosePanel() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickClosePanel_Void__Delegate", this);
    // Only hides: neither the confirm nor the cancel actions run.
    Show(false, type, "");
}

void UIToolDeathTip::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickAddBtn_Void__Delegate", this);
    // The same offer as in OnClickSure, but made on request, whatever the number of items held.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, kReviveItem, true);
}

void UIToolDeathTip::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__OnClickExit_Void__Delegate", this);
    // Stops the exit countdown first, so Update does not ask to leave the map a second time.
    exitTime = 0;
    CServicesMap::SendQuitMap();
    Show(false, type, "");
}

void UIToolDeathTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__Update_Void__Delegate", this);
    if (tmLong > 0) {
        // Counted on the client's real time from the show: a server clock correction (each
        // heartbeat sets it anew) neither cuts nor stretches the 30 s.
        const int64_t left =
            int64_t(std::floor(double(revivalDeadline_) - double(engine::Time().realtimeSinceStartup())));
        // Rounding down matters here: 0.4 s before the deadline gives 0 and still shows, 0.4 s
        // after it gives -1 and ends the countdown. Cutting towards zero would give 0 in both
        // cases and hold the dialog almost a second longer.
        if (left >= 0) {
            // The seconds of the remaining "hh:mm:ss".
            const int sec = int(left % 60);
            // Always two digits: 7 becomes "07". The remainder by 60 keeps the tens to one digit.
            SetLabel(reBrithLabTex, std::string(1, char('0' + sec / 10)) + char('0' + sec % 10));
        } else {
            // The deadline passed: revival at the birth point.
            engine::LogDebug("death dialog: the revival countdown ran out (" + std::to_string(left) + " s left, deadline " +
                             std::to_string(revivalDeadline_) + ")");
            // Cleared before the cancel actions run, so the countdown fires once and a new one
            // started by an action is not wiped out.
            tmLong = 0;
            OnClickCancel();
            // The dialog was just closed, so the exit countdown is left alone in this call.
            return;
        }
    }
    if (exitTime > 0) {
        exitTime -= engine::Time().deltaTime();
        // The fraction is cut off: 9.7 shows as "9", and a value just below 0 still shows as "0".
        SetLabel(exitLabTex, std::to_string(int(exitTime)));
        if (exitTime < 0) {
            CServicesMap::SendQuitMap();
            Show(false, type, "");
            exitTime = 0;
        }
    }
}
