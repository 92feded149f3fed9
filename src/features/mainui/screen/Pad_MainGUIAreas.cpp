// The main screen's feature areas: entries and their opening, red dots, the task track's
// left area and transfer icon, the collect bar, auto-game and the chat strip, the notices
// and the folding bar with its bottom tips.
#include <algorithm>
#include <cmath>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "features/task/MissionChapter.h"
#include "common/StringFormat.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/task/missionTemplate.h"
#include "ui/PadHost.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_menu_authority.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/boss/BossHurtRank.h"
#include "features/login/HeadControl.h"
#include "protocol/proto/world_boss.pb.h"
#include "world/entity/controller/BuffState.h"
#include "uikit/UIWidget.h"
#include "features/bag/BagPacks.h"
#include "config/tables/T_base_daily_task.h"
#include "features/task/MissionData.h"
#include "features/instance/CopyMapData.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/Pad_BossData.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/RobPacket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/UIToolPublicSale.h"
#include "features/transfer/Pad_StrongerData.h"
#include "features/welfare/template_main_redPacket.h"
#include "protocol/proto/red_packet.pb.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/tempTipIcon.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "features/mainui/TipsIconType.h"
#include "features/role/PlayerFunData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/Pad_Emoticon.h"
#include "features/social/template_mainchat.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "world/ai/AIWorld.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesTask.h"
#include "core/data/GameConst.h"
#include "features/mainui/UIToolOpenFunction.h"
#include "session/GameServices.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/player/PlayController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "world/scene/ui/Pad_Map.h"

namespace {
// Id of the bool message the folding bar posts: true once the bar is packed, false once it is
// expanded. Both click handlers must keep posting it so that listeners stay in step with
// isUpAppShow.
constexpr uint16_t kSetInsBuffInfoState = 39718;

// Nodes of the panel may be unbound, so a null label is skipped silently and the text is simply
// dropped.
void SetText(const engine::Ref<UILabel>& l, std::string text) {
    if (l) l->SetText(std::move(text));
}
// Nodes handled through this helper are moved rather than switched with SetActive. To learn
// whether one stands in place, ask UtilityTools::isMoveOutOrInActive, as SetHeadAndUpRightRed does
// for AppExpandBtn.
void MoveOutOrBack(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) UtilityTools::MoveOutOrBack(go, show);
}
void Sound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}
void ButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
// The message goes back as soon as SendMsg returns, so a receiver must take the bool out during
// delivery and must not keep the message itself.
void PostBool(uint16_t id, bool v) {
    auto* m = MsgOneParam<bool>::Allocate(id, v);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<bool>::Release(m);
}
// The cast gives null both when the tool is absent and when it is of another type, so callers test
// the result before using it.
UIToolPublicSale* PublicSale() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Without the tips layer's sale tool only the auction button moves.
    return tips ? dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get()) : nullptr;
}
const T_base_menu_authorityContainer* MenuTable() { return LoadConfigManager::MenuAuthorityContainer; }
// Strict parse: the whole string must be a number, so "12" gives 12 while "12a" and an empty
// string give 0. Callers treat 0 as no id: in CheckLevelOrMission it becomes slot -1 and the row
// is skipped.
int ToInt(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' ? int(v) : 0;
}
}  // namespace

void Pad_MainGUI::PlayPersistSound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayPersistSoundWithName(name, name, false, false);
}
void Pad_MainGUI::PlaySound(const std::string& name) { Sound(name); }

// ---------------------------------------------------------------- entries

void Pad_MainGUI::SetAppName() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAppName_Void__Delegate", this);
    for (size_t k = 0; k < APPIcon.size(); ++k) {
        if (!APPIcon[k]) continue;
        engine::Ref<UILabel> label = APPIcon[k]->GetComponentInChildren<UILabel>(true);
        if (!label) continue;
        // Slots count from 0 but the text keys from 1, so slot 4 reads appname_5.
        int key = int(k) + 1;
        // The first-charge offer's name while it is open (the offer data is not kept yet: closed).
        if (k == size_t(AppType::Gift)) key = firstChargeOpen ? 8 : 29;
        label->SetText(common::GameTexts::Language("maingui", "appname_" + std::to_string(key)));
    }
}

// The menu table drives the sprites: the row with MENU_AUTHORITY_ID 1 fills AppIcons[0], and so
// on. Rows whose id falls outside the bound icons are skipped, so the table may hold more entries
// than the screen has.
void Pad_MainGUI::SetAppIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAppIcon_Void__Delegate", this);
    const auto* table = MenuTable();
    if (!table) return;
    for (const T_base_menu_authority& row : table->list) {
        const int slot = row.MENU_AUTHORITY_ID - 1;
        if (slot < 0 || slot >= int(AppIcons.size()) || !AppIcons[slot]) continue;
        if (!row.SHOW_EFFECT.empty()) DownLoadEffect(row.SHOW_EFFECT, AppIcons[slot]->gameObject()->transform(), 60, 60, 60);
        AppIcons[slot]->SetSpriteName(row.ICON);
        // Must follow SetSpriteName, because the pixel size is taken from the sprite that is set
        // at that moment.
        AppIcons[slot]->MakePixelPerfect();
    }
}

void Pad_MainGUI::SetSmallFunctionName() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetSmallFunctionName_Void__Delegate", this);
    // Unlike the entries' names, these keys use the index as it is: the first button reads
    // buttonname_0.
    for (size_t i = 0; i < SmallFunctionButtonName.size(); ++i) {
        if (!SmallFunctionButtonName[i]) continue;
        if (engine::Ref<UILabel> l = SmallFunctionButtonName[i]->GetComponent<UILabel>())
            l->SetText(common::GameTexts::Language("smallfunction", "buttonname_" + std::to_string(i)));
    }
}

// Asks the host to spawn an effect under the parent and sets it up in the callback. Without a
// parent, or before the host has installed its spawn function, nothing is requested.
void Pad_MainGUI::DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> parent, float sx, float sy,
                                 float sz) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DownLoadEffect_String_Transform_Single_Single_Single_Void__Delegate", this,
                     effectName, parent, sx, sy, sz);
    if (!parent || !PadHost::SpawnUIEffect) return;
    const engine::Vector3 scale{sx, sy, sz};
    // The scale is captured by value because the callback may run after this method has returned
    // and its arguments are gone.
    PadHost::SpawnUIEffect(effectName, parent, [scale](int, engine::Ref<engine::GameObject> go) {
        if (!go) return;
        go->SetLayer(23);
        go->transform()->SetLocalScale(scale);
        go->transform()->SetLocalPosition({1, 1, 1});
        go->transform()->SetLocalEulerAngles({0, 0, 0});
        // Activated last, so the effect is not seen at the wrong size or place while its transform
        // is being set.
        go->SetActive(true);
    });
}

// CheckAppShow and the entries' other rules are in Pad_MainGUIEntries.cpp.

void Pad_MainGUI::CheckLevelOrMission(bool /*isright*/) {
    // Refreshes the entries in two passes. The table loop first sets each entry from CheckAppShow,
    // then the calls at the end correct single entries. CheckWarLetter and CheckDivine read the
    // active state the loop left behind, so they must stay after it.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckLevelOrMission_Boolean_Void__Delegate", this, false);
    CheckPreview();
    const auto* table = MenuTable();
    if (table) {
        for (const auto& [key, row] : table->dict) {
            const int id = ToInt(key);
            const int slot = id - 1;
            // A key that is not a number becomes id 0 and so slot -1, which is skipped. The entry
            // of id 40 is left by this loop in whatever state it has.
            if (slot < 0 || slot >= int(APPIcon.size()) || id == 40 || !APPIcon[slot]) continue;
            const bool show = CheckAppShow(id);
            // The open tip announces an entry about to appear.
            if (show && !APPIcon[slot]->activeSelf()) CheckAppTip();
            // Set only after the test above, which needs the former state to tell an entry that
            // newly appears from one that was already there.
            APPIcon[slot]->SetActive(show);
            // The pet icon follows its entry but also needs a pet in use: with the entry shown and
            // PetUseId 0 it stays off.
            if (id == 25) {
                const RoleInfo* role = PlayerManager::characterInfo;
                SetPetIcon(show && role && role->PetUseId > 0);
            }
        }
    }
    // Overrides whatever the loop decided for this slot: the hint is shown through the separate
    // WanaBeStrong node, which SetStrongerShow drives further down.
    if (APPIcon.size() > size_t(AppType::Stronger) && APPIcon[size_t(AppType::Stronger)])
        APPIcon[size_t(AppType::Stronger)]->SetActive(false);
    // Laid out after the loop, when the entries' states are set, so that hidden ones leave no
    // gaps.
    for (const auto& g : AppGrids)
        if (g) g->Reposition();
    // The login-gift entry goes once every reward is claimed.
    if (const Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); gift && loginIcon) {
        if (gift->IsReceiveAllRewards()) {
            loginIcon->gameObject()->SetActive(false);
        } else {
            if (!loginIcon->gameObject()->activeSelf()) loginIcon->gameObject()->SetActive(true);
            LoginGiftAdvance();
            ShowLoginGiftEffect(gift->CheckCurrentIsReward());
        }
    }
    CheckWarLetter();
    CheckDivine();
    CheckTransfer();
    SetStrongerShow();
    CheckTeasure();
    CheckExtralShow();
}

// Looks for a menu row that opens at the role's present state, announces it and hands the action
// to the opening tip to run afterwards. Where no row matches, or there is no opening tool, the
// action runs at once, so the caller's next step is not lost. An empty action is allowed.
void Pad_MainGUI::CheckFunctionOpen(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckFunctionOpen_Action_Void__Delegate", this, action);
    const auto* table = MenuTable();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (table && role) {
        // The level is unsigned, the column signed: a negative SHOW_LEVEL is never equal and always reached.
        const int64_t level = int64_t(role->level);
        for (const T_base_menu_authority& row : table->list) {
            if (row.IS_SHOW != 1) continue;
            // Exact match on purpose of announcing once: a row with SHOW_LEVEL 30 matches at level
            // 30 but no longer at 31, and ZzLevel must be equal as well.
            const bool byLevel = row.SHOW_LEVEL >= 0 && level == int64_t(row.SHOW_LEVEL) && role->ZzLevel == row.ZZ_LEVEL;
            // With a task the level is only a minimum: on the named mission a row with SHOW_LEVEL
            // 30 also matches at level 35. The empty test matters because an empty TASK_ID would
            // parse to 0 and equal a cur_mission_id of 0.
            const bool byTask = !row.TASK_ID.empty() && role->cur_mission_id == ToInt(row.TASK_ID) &&
                                level >= int64_t(row.SHOW_LEVEL) && role->ZzLevel >= row.ZZ_LEVEL;
            if (!byLevel && !byTask) continue;
            engine::Ref<engine::Transform> target;
            // FLY_POS "1" sends the tip to the player's head; other values send it to the row's
            // own entry.
            if (row.FLY_POS != "1") {
                // A row without an entry slot is passed over and the search goes on. If the slot
                // exists but is unbound, the row is still announced, with an empty target.
                if (int(APPIcon.size()) < row.MENU_AUTHORITY_ID) continue;
                if (APPIcon[row.MENU_AUTHORITY_ID - 1]) target = APPIcon[row.MENU_AUTHORITY_ID - 1]->transform();
            } else if (PlayerHead) {
                target = PlayerHead->gameObject()->transform();
            }
            // Holds the id of the row being announced, and 0 after a search that found none.
            openingRow = row.MENU_AUTHORITY_ID;
            // The opening tip flies to target and then runs the action.
            openingTarget = target;
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (auto* open = tips ? dynamic_cast<UIToolOpenFunction*>(tips->ToolOpenFunction.get()) : nullptr)
                open->PlayEffect(row, target, std::move(action));
            else if (action)
                action();
            // Just the first matching row in table order is announced, even if several match at
            // once.
            return;
        }
    }
    openingRow = 0;
    if (action) action();
}

// Can only take the entry away: one that the table loop left hidden is not shown here, even when
// warLetterCanOpen is true. The first grid is laid out again because the entry's state may just
// have changed.
void Pad_MainGUI::CheckWarLetter() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckWarLetter_Void__Delegate", this);
    const size_t slot = size_t(AppType::WarLetter);
    if (slot < APPIcon.size() && APPIcon[slot] && APPIcon[slot]->activeSelf())
        APPIcon[slot]->SetActive(warLetterCanOpen);
    if (!AppGrids.empty() && AppGrids[0]) AppGrids[0]->Reposition();
}

void Pad_MainGUI::CheckDivine() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckDivine_Void__Delegate", this);
    const size_t slot = size_t(AppType::Divine);
    if (slot >= APPIcon.size() || !APPIcon[slot]) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Starts from the entry's present state, so this method can hide it but not bring it back;
    // that takes another pass of CheckLevelOrMission. A missing role hides it too.
    const bool show = APPIcon[slot]->activeSelf() && role && role->divinationState == 0;
    APPIcon[slot]->SetActive(show);
    // The red-dot check follows the entry, so a hidden entry is not checked.
    checkDivineRed = show;
}

void Pad_MainGUI::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckTransfer_Void__Delegate", this);
    // Replaces the table's decision for this slot in both directions: the entry is shown or hidden
    // by transferAppShow alone.
    if (APPIcon.size() > 43 && APPIcon[43]) APPIcon[43]->SetActive(transferAppShow);
}

// Shows the hint while the stronger data reports something to show. The fight values are refreshed
// first, then the single reds, and firstStrongerRed is read last; keep that order, or the dot may
// reflect the state before the refresh.
void Pad_MainGUI::SetStrongerShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetStrongerShow_Void__Delegate", this);
    if (!WanaBeStrong) return;
    Pad_StrongerData* stronger = Pad_StrongerData::Get();
    if (!stronger || !stronger->CheckRedCanShow()) {
        WanaBeStrong->SetActive(false);
        return;
    }
    stronger->RefreshAllFightValue();
    stronger->CheckSingleRed();
    WanaBeStrong->SetActive(true);
    if (engine::Ref<engine::Transform> red = WanaBeStrong->transform()->Find("Red")) {
        red->gameObject()->SetActive(stronger->firstStrongerRed);
        if (SkillTipGrid) SkillTipGrid->Reposition();
    }
}

void Pad_MainGUI::InitAllAppTipClickEvent() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitAllAppTipClickEvent_Void__Delegate", this);
    // The handler is assigned rather than added, so running the setup again still leaves one
    // handler on the node.
    if (buffShowBg)
        UIEventListener::Get(buffShowBg)->onClick = [this](engine::Ref<engine::GameObject> go) { OnClickBuffShowPanel(go); };
}

// The button needs a player with a mount and must be off in the tower. With no function data at
// hand the player counts as outside the tower; with no player the button is hidden.
void Pad_MainGUI::UpDateHorseBtnActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateHorseBtnActive_Void__Delegate", this);
    if (!HorseBtn) return;
    const PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
    PlayController* player = PlayController::Instance();
    HorseBtn->SetActive(!(fun && fun->InTower) && player && player->HaveMount());
}

void Pad_MainGUI::setRidertimer() { CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__setRidertimer_Void__Delegate", this); }

void Pad_MainGUI::SetLoginGiftShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLoginGiftShow_Boolean_Void__Delegate", this, isShow);
    if (Icons) Icons->SetActive(isShow);
}

// The effect is touched only while the Icons node is active; otherwise the call is ignored and the
// effect keeps its last state, so it has to be called again after Icons is shown.
void Pad_MainGUI::ShowLoginGiftEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowLoginGiftEffect_Boolean_Void__Delegate", this, show);
    if (Icons && Icons->activeSelf() && loginEffect) loginEffect->SetActive(show);
}

void Pad_MainGUI::LoginGiftAdvance() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__LoginGiftAdvance_Void__Delegate", this);
    const Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    if (!gift) return;
    if (gift->IsReceiveAllRewards() && loginIcon) loginIcon->gameObject()->SetActive(false);
    // A null row means there is nothing to claim or announce, and the advance tip is left as it
    // is.
    if (const T_base_login_reward* row = gift->GetFirstCanReceiveData()) ShowAdvanceTips(0, row);
}


// ---------------------------------------------------------------- red dots

void Pad_MainGUI::CheckAllRed() {
    // Asks each feature in turn for its red state. The map is cleared first, then SetRedIcon fills
    // it and raises the two summary flags as the features answer. The SetHeadRed command goes out
    // after both groups have been asked.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckAllRed_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // lastTm holds the earliest time of the next run, not the time of the last one. A run at 10.0
    // s sets it to 11.5, and calls before that are dropped, not queued.
    if (now < lastTm) return;
    // A type that is not reported again drops out of the map, and SetHeadAndUpRightRed then leaves
    // that type's dot untouched.
    _redInfos.clear();
    CheckHeadRed();
    CheckUpRightRed();
    GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, AppType::SetHeadRed);
    lastTm = now + 1.5f;
}

void Pad_MainGUI::CheckHeadRed() {
    // Lowered before asking, because SetRedIcon only raises the flag; without this a dot on the
    // head would stay after its last cause has gone.
    _headRedRed = false;
    using A = AppType;
    for (A a : {A::Boss, A::Skill, A::Prestige, A::Forege, A::Mount, A::Transform, A::SystemSet, A::Pet, A::Achievement,
                A::Clan, A::Pvp, A::FasionShow, A::Card, A::Glove, A::Compose, A::Marry, A::Wing, A::Shenqi,
                A::ShengZhuang, A::HolyEquip, A::FirstCharge, A::Market})
        GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, a);
}

void Pad_MainGUI::CheckUpRightRed() {
    // Same rule as for the head flag: this is where it is lowered, and the answers can only raise
    // it again.
    _upRightRed = false;
    using A = AppType;
    for (A a : {A::Mail, A::NewServer, A::NewWellfare, A::CopyMap, A::Gift, A::Challange, A::Treasure, A::WarLetter,
                A::Activity, A::Divine, A::Bag, A::Stronger, A::LoginGift, A::BackStage, A::HeroTest, A::Shop,
                A::DailyCharge, A::Zhuanzhi, A::LotteryNormal})
        GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, a);
}

// Records one entry's red state; drawing is left to SetHeadAndUpRightRed, so a batch of answers
// costs one redraw. An entry that is hidden, itself or through a parent, is ignored: it gets no
// record and does not light a summary dot.
void Pad_MainGUI::SetRedIcon(AppType type, const std::function<bool()>& showRed) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetRedIcon_AppType_Func_Void__Delegate", this, type, showRed);
    const size_t slot = size_t(type);
    if (slot >= AppReds.size() || slot >= APPIcon.size() || !APPIcon[slot] || !APPIcon[slot]->activeInHierarchy()) return;
    // Evaluated only after the visibility test, so the check of a hidden entry is not run. An
    // empty function counts as no red.
    const bool a = showRed && showRed();
    _redInfos[type] = a;
    if (!a) return;
    static constexpr int kHead[] = {11, 13, 15, 21, 22, 36, 9, 37, 18, 9, 20, 12, 19, 8};
    static constexpr int kUpRight[] = {1, 8, 2, 0, 14, 5, 29, 32, 3, 28, 34, 7, 25, 39};
    // A type may belong to either list, both or neither: 11 lights the head only, 8 is in both
    // lists and lights both summary dots, and 4 is in neither and lights just its own.
    if (std::find(std::begin(kHead), std::end(kHead), int(type)) != std::end(kHead)) _headRedRed = true;
    if (std::find(std::begin(kUpRight), std::end(kUpRight), int(type)) != std::end(kUpRight)) _upRightRed = true;
}

void Pad_MainGUI::SetHeadAndUpRightRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetHeadAndUpRightRed_Void__Delegate", this);
    // Only recorded types are drawn, with true and false alike, so a recorded false is what
    // switches a dot off.
    for (const auto& [type, value] : _redInfos) {
        const size_t slot = size_t(type);
        if (slot < AppReds.size() && AppReds[slot]) UtilityTools::ShowOrHideRedIcon(AppReds[slot], value);
    }
    if (HeadRed) UtilityTools::ShowOrHideRedIcon(HeadRed, _headRedRed);
    // The corner dot stands in for the folded entries' own dots, so it is updated here only while
    // the expand button is in place, that is while the bar is folded.
    if (UpRightRed && AppExpandBtn && !UtilityTools::isMoveOutOrInActive(AppExpandBtn))
        UtilityTools::ShowOrHideRedIcon(UpRightRed, _upRightRed);
    SetStrongIcon();
}

void Pad_MainGUI::AdShow(const std::string& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AdShow_String_Void__Delegate", this, msg);
    std::string text = msg;
    // Line breaks are removed before the duplicate test, so two messages that differ only in their
    // breaks count as one. A text still in the list is not added a second time.
    std::erase(text, '\n');
    std::erase(text, '\r');
    if (std::find(strList.begin(), strList.end(), text) == strList.end()) strList.push_back(text);
}

void Pad_MainGUI::SetCurentTm() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCurentTm_Void__Delegate", this);
    _currentTime = engine::Time().time();
}

void Pad_MainGUI::ShowLuckyBag(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowLuckyBag_Boolean_Void__Delegate", this, isshow);
    if (LuckyBag) LuckyBag->SetActive(isshow);
    // The end time is read only when the bag is shown; hiding it, or having no bag data, sets the
    // time back to 0.
    const Pad_LuckyBagData* bag = isshow ? Pad_LuckyBagData::Get() : nullptr;
    _luckyendtime = bag ? bag->CurEndTime : 0;
}

void Pad_MainGUI::ShowTreatureTip(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTreatureTip_Boolean_Void__Delegate", this, isshow);
    if (!TreatureTipLab) return;
    // The label's parent is moved, not the label, so that whatever else sits under that node goes
    // along with it.
    if (engine::Ref<engine::Transform> parent = TreatureTipLab->gameObject()->transform()->parent())
        UtilityTools::MoveOutOrBack(parent->gameObject(), isshow);
    // Emptied on showing so that the text of the previous tip is not seen before the next one is
    // set.
    if (isshow) TreatureTipLab->SetText("");
}

// Follows the optional treasure task: the tip is up while there is a task and off when there is
// none. Title and goal text come from the task's daily row.
void Pad_MainGUI::UpdateTanBaoTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateTanBaoTip_Void__Delegate", this);
    const std::optional<PlayerTaskData>& task = MissionData::Instance().mTanBaoTask;
    if (task) {
        if (TanBaoTip) TanBaoTip->SetActive(true);
        const auto* daily = LoadConfigManager::DailyTaskContainer;
        if (const T_base_daily_task* row = daily ? daily->dict.Get(task->TaskID) : nullptr) {
            SetText(TanBaoTitle, common::GameTexts::Language("TaskName", std::to_string(row->DAILY_TASK_ID)));
            // An empty goal text keeps the one shown before.
            if (std::string des = GetTanBaoDes(*row, *task); !des.empty()) SetText(TanBaoDes, std::move(des));
        } else {
            // The tip has already been switched on at this point, so with an unknown task id it
            // stays up with the texts it had.
            engine::LogError("main screen: the treasure hunt's task " + std::to_string(task->TaskID) +
                             " has no daily-task row");
        }
    } else if (TanBaoTip) {
        TanBaoTip->SetActive(false);
    }
    // Runs on each path, as the tip may just have appeared or gone and the column below has to
    // close up.
    ResetDownIconTable();
}

// Offers a freshly sent red packet to the player. The offer needs level 15 or more, the
// main-screen setting switched on, and at least one grab left; otherwise the message is ignored
// without a notice.
void Pad_MainGUI::ReceiveRedPacketTips(const Com::Message::S_SEND_REDPACKET* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ReceiveRedPacketTips_S_SEND_REDPACKET_Void__Delegate", this, msg);
    if (!msg) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!role || role->level <= 14 || !data || !data->ShowMainRedPacket) return;
    // The table's limit plus the privilege's extra, less hongbaoNum. With a limit of 10, an extra
    // of 5 and a hongbaoNum of 14, one is left and the offer shows; at 15 none is left.
    const int left = LoadConfigManager::GetCommonConstant("1623") +
                     Pad_ShoppingMallData::GetPrivilegeValue(Pad_ShoppingMallData::DAILY_EXT_INDEX_RED) - data->hongbaoNum;
    if (left < 1) return;
    if (redPacketAllTips.empty() || !redPacketAllTips[0]) {
        engine::LogError("main screen: no red-packet offer to show");
        return;
    }
    engine::Ref<engine::GameObject> offer = redPacketAllTips[0];
    MoveOutOrBack(offer, true);
    // The tap grabs the packet the offer shows now; a later offer replaces the action.
    auto sender = std::make_shared<const Com::Message::BasePlayerMsg>(msg->playermsg());
    // Copied out of the message, because the handler runs at some later tap, when the message may
    // no longer exist.
    const int32_t packetId = msg->packetid(), id = msg->id();
    UIEventListener::Get(offer)->onClick = [offer, sender, packetId, id](engine::Ref<engine::GameObject>) {
        // The offer goes at once, before the grab tip is looked up, so one offer leads to one
        // attempt.
        MoveOutOrBack(offer, false);
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (auto* rob = tips ? dynamic_cast<RobPacket*>(tips->ToolRobPacket.get()) : nullptr) {
            rob->SetPlayerMsg(*sender, packetId, id);
            rob->Show(true, 0);
        } else {
            engine::LogError("main screen: no red-packet grab tip to open");
        }
        Sound("onbuttonclick");
    };
    if (auto* tip = offer->GetComponent<template_main_redPacket>().get()) {
        tip->ShowWaitTime(5000);
        tip->SetRedPacketInfo(packetId, id, *sender);
    }
}
// Hides the offer only if it still shows the packet named here. If a newer packet has replaced it
// in the meantime, isSelf is false and the newer offer stays.
void Pad_MainGUI::UpdateRedPackeShow(int redPacketID) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateRedPackeShow_Int32_Void__Delegate", this, redPacketID);
    if (redPacketAllTips.empty() || !redPacketAllTips[0]) return;
    if (auto* tip = redPacketAllTips[0]->GetComponent<template_main_redPacket>().get(); tip && tip->isSelf(redPacketID))
        MoveOutOrBack(redPacketAllTips[0], false);
}
void Pad_MainGUI::ShowEmoticon(const Com::Message::S_SEND_BIAOQING* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowEmoticon_S_SEND_BIAOQING_Void__Delegate", this, msg);
    if (!msg || !emoticon) return;
    // The emoticon data is loaded before the message is shown, since the display looks its picture
    // up by what the message names.
    emoticon->LoadCommonBiaoqingData();
    emoticon->ShowEmoticon(*msg);
}

// ---------------------------------------------------------------- task track and left area

// The task track itself (SetTaskData, DoMainTask, DoDailyTask) is in Pad_MainGUITask*.cpp.

void Pad_MainGUI::AddExtMissionItem(const std::string& name, const std::string& text, const std::string& link,
                                    int activityId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AddExtMissionItem_String_String_String_Int32_Void__Delegate", this, name,
                     text, link, activityId);
    // One entry per activity: a second add with the same id is ignored, new text included. To
    // change an entry, remove it with MiusExtMissionItem first.
    if (ExtTaskList.count(activityId)) return;
    ExtTaskList[activityId] = ExtTaskShow{name, link, text};
    // The track is not edited here; the task list is requested again, so that the extra entry
    // comes in with the next list.
    CServicesTask::SendGetPlayerTaskList();
}

void Pad_MainGUI::MiusExtMissionItem(int activityId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__MiusExtMissionItem_Int32_Void__Delegate", this, activityId);
    // Erasing an unknown activity removes nothing, and then no request is sent either.
    if (ExtTaskList.erase(activityId) == 0) return;
    CServicesTask::SendGetPlayerTaskList();
}

void Pad_MainGUI::PlayMissonCompleteEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PlayMissonCompleteEffect_Void__Delegate", this);
    Sound("renwuwancheng");
}

void Pad_MainGUI::CheckChapterShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckChapterShow_Void__Delegate", this);
    if (missionChapter) missionChapter->Updata();
}
// Each call rewrites the style of all entries that have a label, so the former selection is
// cleared without having to be remembered.
void Pad_MainGUI::RefrashSelectMissionColor(int taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefrashSelectMissionColor_Int32_Void__Delegate", this, taskId);
    if (!BranchStoryList) return;
    // The entry of that index is outlined in green, every other one is plain.
    for (int i = 0; i < BranchStoryList->childCount(); ++i) {
        engine::Ref<engine::Transform> child = BranchStoryList->GetChild(i);
        engine::Ref<missionTemplate> entry = child ? child->gameObject()->GetComponent<missionTemplate>() : nullptr;
        if (!entry || !entry->desc) continue;
        const bool selected = entry->missionIndex == taskId;
        entry->desc->SetEffectStyle(selected ? UILabel::Effect::Outline8 : UILabel::Effect::None);
        entry->desc->SetEffectColor(selected ? engine::Color::green() : engine::Color::white());
    }
}
// The notice is hidden first and shown again only if all conditions hold, so a call with a small
// amount also serves to close it. The texts are set from 10000 up even when the notice itself
// stays hidden.
void Pad_MainGUI::RefreshOnlineExpInfo(int64_t exp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefreshOnlineExpInfo_Int64_Void__Delegate", this, exp);
    if (Online_ExpObj) Online_ExpObj->SetActive(false);
    // The next auto-game label update hides the notice again when auto-game is off.
    OnAutoStateChange = common::Delegate<bool>::Bind<&Pad_MainGUI::OnAutoGameChange>(this);
    if (exp >= 10000) {
        // Shown only during auto-game, outside an instance and on a map that allows it; 9999 is
        // too little, 10000 is enough.
        if (Online_ExpObj && isAutoFight() && !CopyMapData::Get() && CheckShowOnlineExpMap())
            Online_ExpObj->SetActive(true);
        SetText(OnlineExpInfo, common::StringFormat::Format(common::GameTexts::Language("maingui", "onlineExpInfo"),
                                                           std::to_string(exp)));
        if (OnlineExpVipInfo) {
            // Hidden first, so that VIP 5 and above, or a missing role, ends with the hint off.
            OnlineExpVipInfo->gameObject()->SetActive(false);
            const RoleInfo* role = PlayerManager::characterInfo;
            if (role && role->VipLevel <= 4) {
                OnlineExpVipInfo->gameObject()->SetActive(true);
                OnlineExpVipInfo->SetText(common::GameTexts::Language("maingui", "onlineExpVipInfo"));
            }
        }
        if (OnlineExpGrid) {
            OnlineExpGrid->Reposition();
            // Also flags the grid for another layout in its own update, in addition to the one
            // done just above.
            OnlineExpGrid->SetRepositionNow(true);
        }
    }
    ResetDownIconTable();
}
void Pad_MainGUI::ChangeTransferExpInstance(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeTransferExpInstance_Boolean_Void__Delegate", this, show);
    // Inside such an instance the shape change and the pad switch are off.
    if (playerskillusec) {
        if (playerskillusec->ShapeChangeBtn) playerskillusec->ShapeChangeBtn->SetActive(!show);
        if (playerskillusec->switchSkillPad) playerskillusec->switchSkillPad->SetActive(!show);
    }
    // Runs on entering and on leaving alike, and also when there is no skill controller, so the
    // character's look is brought up to date both ways.
    if (BaseController* major = BaseController::MainCharacter)
        if (major->components && major->components->equipModelMgr) major->components->equipModelMgr->RefreshEquips();
}

void Pad_MainGUI::ShowMainMisArrow(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowMainMisArrow_Boolean_Void__Delegate", this, show);
    if (!misArrow) return;
    misArrow->SetActive(show);
    if (!show) return;
    // The arrow nods beside the track's first entry, lower while the chapter banner takes the top.
    if (engine::Ref<TweenPosition> tween = misArrow->GetComponent<TweenPosition>()) {
        // With the chapter banner active the arrow sits at -38, without it at 17. Only the end
        // points of the tween are changed; it is not restarted.
        const float y = missionChapter && missionChapter->gameObject()->activeSelf() ? -38.0f : 17.0f;
        tween->from = engine::Vector3(290, y, 0);
        tween->to = engine::Vector3(297, y, 0);
    }
}

// Type 1 keeps the arrow box when the area itself is hidden, so the player can open it again:
// (false, 1) hides the area and leaves the arrow, (false, 0) hides both.
void Pad_MainGUI::SetLeftInfoActiveSelf(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftInfoActiveSelf_Boolean_Int32_Void__Delegate", this, isShow, type);
    if (LeftInfon) LeftInfon->SetActive(isShow);
    if (LeftArrowCheckBox) LeftArrowCheckBox->SetActive(isShow || type == 1);
}

void Pad_MainGUI::SetLeftAllInfo(bool isShow, int posY) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftAllInfo_Boolean_Int32_Void__Delegate", this, isShow, posY);
    // The height is stored even when the node is not bound. Only y changes; x and z stay as
    // cached.
    CacheLeftPos.y = float(posY);
    if (!LeftAllInfon) return;
    LeftAllInfon->transform()->SetLocalPosition(CacheLeftPos);
    LeftAllInfon->SetActive(isShow);
}

void Pad_MainGUI::SetLeftGuildBackInfoShow(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftGuildBackInfoShow_Int32_Void__Delegate", this, index);
    // Only remembers which tab is in front; nothing is redrawn here.
    _currnTaskOrTeamIndex = index;
}

void Pad_MainGUI::SetLeftToggleShow(const std::vector<int32_t>& args) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftToggleShow_List_Void__Delegate", this, args);
    for (size_t i = 0; i < CopyMapTogObj.size(); ++i) {
        // An empty list means the default, the first two tabs. With {0, 2} the tabs 0 and 2 are in
        // place and the others, tab 1 included, are moved out.
        const bool show = args.empty() ? i < 2 : std::find(args.begin(), args.end(), int32_t(i)) != args.end();
        MoveOutOrBack(CopyMapTogObj[i], show);
    }
}

// Lays out the column of notices at the bottom. Any method here that shows or hides one of its
// members has to call this afterwards, or a gap or an overlap remains.
void Pad_MainGUI::ResetDownIconTable() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ResetDownIconTable_Void__Delegate", this);
    if (DownIconGrid) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        // The column starts 96 units higher while tips are active, to leave room for them below.
        const float y = tips && tips->CheckHasActiveTips() ? 216.0f : 120.0f;
        DownIconGrid->gameObject()->transform()->SetLocalPosition({-28, y, 0});
        DownIconGrid->Reposition();
    }
    if (TransferIcon) {
        // Done after the layout, so the icon keeps the height it has now and only its x is pinned
        // to 7.
        engine::Vector3 p = TransferIcon->transform()->localPosition();
        TransferIcon->transform()->SetLocalPosition({7, p.y, 0});
    }
}

void Pad_MainGUI::SetTransferIconActive(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetTransferIconActive_Boolean_Void__Delegate", this, show);
    if (TransferIcon) TransferIcon->SetActive(show);
    ResetDownIconTable();
}

void Pad_MainGUI::SetMoveToNpcTransferIconState(bool isShow, std::function<void()> action, int npcId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMoveToNpcTransferIconState_Boolean_Action_Int32_Void__Delegate", this,
                     isShow, action, npcId);
    // Hiding drops the action and the npc, so a later tap cannot run a journey that is no longer
    // offered and what the action captured is released.
    transferAction_ = isShow ? std::move(action) : std::function<void()>();
    transferNpcId_ = isShow ? npcId : 0;
    SetTransferIconActive(isShow);
}

void Pad_MainGUI::SetMissionTransferIconState(bool isShow, const PlayerTaskData* task, const T_base_game_task* mainTask,
                                              const T_base_daily_task* dailyTask) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMissionTransferIconState_Boolean_PlayerTaskData_T_base_game_task_T_base_daily_task_Void__Delegate",
                     this, isShow, task, mainTask, dailyTask);
    // True only when there is a task together with at least one of its two table rows; a task
    // without a row does not count as a target.
    transferHasTask_ = isShow && task && (mainTask || dailyTask);
    // The target is kept for the icon's tap (the records live in the mission data).
    _transferPtd = isShow ? task : nullptr;
    _transferGameTask = isShow ? mainTask : nullptr;
    _transferDailyTask = isShow ? dailyTask : nullptr;
    SetTransferIconActive(isShow);
}

// Unlike the mission variant, this needs both the task and its row to count as a target. The two
// pointers are borrowed, so their owner has to keep them valid until the icon is hidden or given
// another target.
void Pad_MainGUI::SetGuildMissionTransferIconState(bool isShow, const Com::Message::GuildTaskMsg* task,
                                                   const T_base_guild_task* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetGuildMissionTransferIconState_Boolean_GuildTaskMsg_T_base_guild_task_Void__Delegate",
                     this, isShow, task, row);
    transferHasGuildTask_ = isShow && task && row;
    _transferGuildPtd = isShow ? task : nullptr;
    _transferGuildTask = isShow ? row : nullptr;
    SetTransferIconActive(isShow);
}

// Decides how the journey is paid, then hides the icon. A missing role is treated like one below
// VIP 3 and goes through the item check.
void Pad_MainGUI::OnClickTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTransfer_GameObject_Void__Delegate", this);
    // VIP 3 and above transfer for free; below, one transfer item pays (the buy tip when none).
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && role->VipLevel > 2)
        SendBuyTransfer(true);
    else if (BagPacks::Instance().GetItemCount(config::GeneralValues::TryGetInt("TransferItemId").value_or(0)) < 1) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            // Buying in the tip adds the transfer to the bag's answer of that purchase.
            tips->ShowBuyAttrTipPad(true, 533306, true, [] {
                BagPacks& bag = BagPacks::Instance();
                // The earlier callback is moved into the new one and runs first, so another part
                // waiting for the same purchase still gets its answer.
                bag._buy_callback = [before = std::move(bag._buy_callback)](int32_t itemId) {
                    if (before) before(itemId);
                    // The panel is looked up when the purchase is answered, not captured, because
                    // it may have been closed by then.
                    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SendBuyTransfer(false);
                };
            });
    } else
        SendBuyTransfer(true);
    // The icon goes whichever path was taken, also when only the buy tip has been opened.
    if (TransferIcon) TransferIcon->SetActive(false);
}

// ---------------------------------------------------------------- collect bar

namespace {

// What the player does while the bar fills, by the task in hand: chop the task tree (with the
// axe, taken back after 4 s), feed (the feeding look taken back after 3 s), haul the whole fish,
// or gather (or, for item "0", teleport).
void PlayCollectAction(Pad_MainGUI& gui, PlayController& player, const std::string& itemId) {
    const ::GameConst* gc = GameServices::GameConst;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int task = role ? role->cur_mission_id : 0;
    // Stored before the branches, because the chopping branch reads FuTouBuffId back just below.
    if (gc) {
        Pad_MainGUI::FuTouBuffId = gc->FuTouBufflD();
        Pad_MainGUI::WeiShiBuffId = gc->CaiJiWeiShiMakeBuffID();
    }
    BuffMgr* buffs = player.components ? player.components->buffmgr.get() : nullptr;
    AnimatorHelp::AnimatorStateHelp* anim = player.AnimState.get();
    // Acts only when the player is in the make-up shape. It is called before chopping and before
    // hauling the fish; feeding keeps the shape.
    auto removeMakeUp = [&] {
        if (player.BodyShape == eBodyShape::MakeUp && buffs) buffs->RemoveAllMakeUpBuff();
    };
    // The test for 0 keeps a role without a mission from matching a constant that is itself 0. The
    // two branches below use the same guard.
    if (gc && task != 0 && task == gc->CaiJiKanShuItemID()) {
        removeMakeUp();
        if (AImgr* ai = player.aiMgr()) ai->SetAIRun(false);
        if (anim) anim->PlayKanShu();
        if (buffs) buffs->AddSkillBuff(Pad_MainGUI::FuTouBuffId, player.FighterID);
        player.AddSavePlotBuff(Pad_MainGUI::FuTouBuffId, -1);
        // The timer outlives this call, so it holds a Ref and tests it before use instead of
        // keeping the bare reference to the panel.
        engine::Ref<Pad_MainGUI> self(&gui);
        // Counted from the start of the bar, not from its end, and independent of it: stopping the
        // collect early does not cancel the timer.
        TimerManager::Main().doOnce(4000, [self] {
            if (self) self->RemoveFuToubuff();
        });
    } else if (gc && task != 0 && task == gc->CaiJiWeiWeiShiWeiShiTaskID()) {
        if (anim) anim->PlayFeed();
        engine::Ref<Pad_MainGUI> self(&gui);
        TimerManager::Main().doOnce(3000, [self] {
            if (self) self->RemoveWeiShibuff();
        });
    } else if (gc && task != 0 && task == gc->FishWholeTaskID()) {
        removeMakeUp();
        player.FishWhole();
        if (buffs) buffs->AddSkillBuff(gc->FishWholeGrodModelID(), player.FighterID);
    } else if (itemId == "0") {
        player.PlayChuansong();
    } else {
        // The ordinary gather is the fallback for all other tasks. The parts in both hands are
        // hidden so that they are not drawn during the animation; this needs the cached model,
        // which may be absent.
        player.PlayCaiji();
        if (player.cacheModelInfo) {
            player.cacheModelInfo->ShowPart("addon_lefthand", false);
            player.cacheModelInfo->ShowPart("addon_righthand", false);
        }
    }
}

}  // namespace

// Starts the bar, plays the fitting action and keeps what is to run at the end. UpdateCollectBar
// advances it frame by frame and runs the action when the time is up; StopCollect ends it early
// without running the action.
void Pad_MainGUI::SetCollectBar(float time, const std::string& text, std::function<void()> action,
                                const std::string& itemId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCollectBar_Single_String_Action_String_Void__Delegate", this, time, text,
                     action, itemId);
    // One bar at a time: while one runs, a new request is dropped together with its action. The
    // exact comparison with 0 works because both ways of ending a bar assign 0 and do not rely on
    // the countdown reaching it.
    if (collectTime != 0) return;
    PlayController* player = PlayController::Instance();
    if (player) {
        // The flag is shared with the free collect, which refuses to start while it is set, so the
        // two kinds of gathering exclude each other.
        player->ContainsCaiJi = true;
        PlayCollectAction(*this, *player, itemId);
    }
    collectTime = time;
    // This is the divisor of the gauge in UpdateCollectBar, hence 1 in place of 0. With 2.7 s the
    // slider stands at 0.5 after 1.35 s.
    tempCollectTime = time != 0 ? time : 1;
    tempTime = 0;
    colletDo = std::move(action);
    if (CollectSlider) CollectSlider->SetValue(0);
    SetText(CollectDes, text);
    if (CollectObj) CollectObj->SetActive(true);
    // Moved out of the way for the time of the bar; StopCollect brings it back if the role uses
    // treasure maps automatically.
    ShowTreatureTip(false);
    PlayPersistSound("jindutiao");
}

// The same test that SetCollectBar uses to refuse a second bar.
bool Pad_MainGUI::isInCollect() const { return collectTime != 0; }

// Two counters run against each other: tempTime goes up and drives the gauge, collectTime goes
// down and decides the end. With no bar running the call returns at once.
void Pad_MainGUI::UpdateCollectBar(float dt) {
    if (collectTime <= 0) return;
    tempTime += dt;
    if (CollectSlider) CollectSlider->SetValue(std::min(1.0f, tempTime / tempCollectTime));
    collectTime -= dt;
    if (collectTime > 0) return;
    if (colletDo) {
        // A copy is called because the action may itself stop the collect, which empties colletDo;
        // running the member directly would destroy the function while it executes.
        std::function<void()> act = colletDo;
        act();
        StopCollect();
    }
    // The player is free for the next gather only after the action has run.
    if (PlayController* player = PlayController::Instance()) player->ContainsCaiJi = false;
    // The countdown usually overshoots to a small negative number; it is set to exactly 0 so that
    // isInCollect and SetCollectBar see a free bar.
    collectTime = 0;
    tempTime = 0;
}

void Pad_MainGUI::StopCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopCollect_Void__Delegate", this);
    // Without a visible bar nothing happens, so a repeated call does not bring the treasure tip in
    // again.
    if (!CollectObj || !CollectObj->activeSelf()) return;
    CollectObj->SetActive(false);
    const RoleInfo* role = PlayerManager::characterInfo;
    ShowTreatureTip(role && role->AutoUseTreasureMap);
    if (CollectSlider) CollectSlider->SetValue(0);
    collectTime = 0;
    // Dropping the action here is what makes an early stop a real cancel: a bar that is stopped
    // does not pay out.
    colletDo = {};
}

namespace {
// The collect type of a monster's map: 3 on a map whose zldt row is of type 12, else 2; and
// whether that map is one (its monsters offer the free collect only with buff 2100).
bool ZldtType12(const MonsterController* mc) {
    // Follows the chain from the monster to its scene row, from there by SCENE_ID to the map's
    // zldt row. Any missing link gives false, so the ordinary collect type 2 applies.
    if (!mc) return false;
    const auto* sceneMonsters = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* sm = sceneMonsters ? sceneMonsters->dict.Get(std::to_string(mc->SceneMonsterId)) : nullptr;
    const auto* zldt = LoadConfigManager::ZldtContainer;
    const T_base_zldt* z = sm && zldt ? zldt->dict.Get(std::to_string(sm->SCENE_ID)) : nullptr;
    return z && z->TYPE == 12;
}
// Null when the id is empty, when there is no manager or when the manager does not know the
// fighter; callers test for it.
MonsterController* FindMonster(const std::string& fighterId) {
    MonsterManager* mm = MonsterManager::Instance();
    return mm && !fighterId.empty() ? mm->GetMonsterBcByFighterID(fighterId) : nullptr;
}
}  // namespace

// Puts up the free collect button for one monster. Position and label are set from the monster if
// it is found, and UndateCollectPos then watches the distance.
void Pad_MainGUI::SetFreeCollectData(float time, const std::string& monsterID) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetFreeCollectData_Single_String_Void__Delegate", this, time, monsterID);
    // While the button is up, a new offer with a positive time is ignored and the first one keeps
    // its monster and duration.
    if (time > 0 && FreeGo && FreeGo->activeSelf()) return;
    freeTime = time;
    if (freeCollectUISprite) freeCollectUISprite->SetFillAmount(0);
    FreeMonster = monsterID;
    SetText(freeUILabel, common::GameTexts::Language("common", "freeColectTips"));
    bool show = true;
    // Cleared before the search: if the monster is not found, the position stays empty and the
    // next UndateCollectPos takes the button down again.
    collectPos_.reset();
    if (MonsterController* mc = FindMonster(monsterID)) {
        collectPos_ = mc->gameObject()->transform();
        if (ZldtType12(mc)) {
            SetText(freeUILabel, common::GameTexts::Language("common", "freeColectTips2"));
            const MonsterInfo* info = mc->Moninfo();
            // Without monster info the button is allowed; with it, the buff has to be in the list.
            show = !info || std::find(info->BuffList.begin(), info->BuffList.end(), 2100) != info->BuffList.end();
        }
    }
    if (FreeGo) FreeGo->SetActive(show);
}

// Each frame while the button shows: it goes when the player leaves the 2-unit square round
// the monster.
void Pad_MainGUI::UndateCollectPos() {
    if (!FreeGo || !FreeGo->activeSelf()) return;
    PlayController* player = PlayController::Instance();
    // A monster that has vanished, or a missing player, ends the offer just like walking away.
    if (!collectPos_ || !player || !player->gameObject()) {
        StopFreeCollect();
        return;
    }
    const engine::Vector3 a = player->gameObject()->transform()->position(), b = collectPos_->position();
    // Each axis is tested on its own and the height is ignored: 1.9 off on both x and z is still
    // inside, 2.0 on one of them is outside.
    if (std::abs(a.x - b.x) >= 2.0f || std::abs(a.z - b.z) >= 2.0f) StopFreeCollect();
}

// Takes down the button and the watched position only. FreeMonster stays, because a gather already
// under way still needs it in FinishFreeCollect.
void Pad_MainGUI::StopFreeCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopFreeCollect_Void__Delegate", this);
    if (!FreeGo || !FreeGo->activeSelf()) return;
    FreeGo->SetActive(false);
    collectPos_.reset();
}

void Pad_MainGUI::OnClickStartFreeCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickStartFreeCollect_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    // Refused while any gather is running, whether started here or by SetCollectBar.
    if (!player || player->ContainsCaiJi) return;
    player->ContainsCaiJi = true;
    // Only turns the player towards the monster; if it is not found, the gather still starts.
    if (MonsterController* mc = FindMonster(FreeMonster); mc && mc->gameObject())
        player->LookAtTargePos(mc->gameObject()->transform()->position());
    // Stops the AI so that it does not walk the player off during the gather.
    if (AImgr* ai = player->aiMgr()) ai->stop();
    // The gauge fills in its own routine: walking off hides the button but the gather goes on.
    StartCoroutine(FreeCollect());
}

void Pad_MainGUI::FinishFreeCollect() {
    freeCollecting_ = false;
    StopFreeCollect();
    if (!FreeMonster.empty()) {
        // Worked out now rather than at the start: if the monster is gone by this time the lookup
        // gives null and type 2 is sent.
        const int type = ZldtType12(FindMonster(FreeMonster)) ? 3 : 2;
        CServicesTask::SendGetGatherReward(type, FreeMonster, 0);
        // Emptied after the request, so finishing a second time does not ask for the same reward
        // again.
        FreeMonster.clear();
    }
    // Released also when there was no monster to report, since otherwise no further gather could
    // start.
    if (PlayController* player = PlayController::Instance()) player->ContainsCaiJi = false;
    if (freeCollectUISprite) freeCollectUISprite->SetFillAmount(0);
}

// ---------------------------------------------------------------- auto-game, chat, notices

void Pad_MainGUI::InitChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitChat_Void__Delegate", this);
    SetText(CurVoiceChose, common::GameTexts::Language("chat", "VoiceChose1"));
    // The fallback of 5 applies only when the entry is absent. An entry that exists but cannot be
    // read as a number gives 0.
    if (LoadConfigManager::GetGeneralConfig("chatbarshowcounts"))
        maxChatObjCount = config::GeneralValues::TryGetInt("chatbarshowcounts").value_or(0);
    else
        maxChatObjCount = 5;
}

bool Pad_MainGUI::isAutoFight() const { return isAuto; }

void Pad_MainGUI::SetAutoStateUI() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAutoStateUI_Void__Delegate", this);
    SetText(PlayerAutoLab, common::GameTexts::Language("maingui", isAuto ? "extautotext" : "autotext"));
    SetText(AutoTogLab, common::GameTexts::Language("maingui", isAuto ? "tuoguanzhong" : "tuoguan"));
    if (OnAutoStateChange) {
        // The delegate fires once: it is taken out and the member emptied before the call, so a
        // handler that registers itself again during the call is kept for the next change.
        common::Delegate<bool> f = std::move(OnAutoStateChange);
        OnAutoStateChange = {};
        f(isAuto);
    }
    MoveOutOrBack(AutoTog, isAuto);
}

void Pad_MainGUI::ChangeAutoGameState(bool auto_) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeAutoGameState_Boolean_Void__Delegate", this, auto_);
    // Set before the event, so that a listener asking isAutoFight already gets the new state. The
    // event is sent even when the state stays the same.
    isAuto = auto_;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainPlayerClickAutoGame, auto_);
    SetAutoStateUI();
}

// Starts auto-game now, or after the map change if one is in progress. With the automatic cart run
// active, only the labels and the toggle are refreshed.
void Pad_MainGUI::AutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AutoGame_Void__Delegate", this);
    // During a map change the start waits for its end (the panel's frame step runs it then).
    if (WorldObjectHooks::IsChangingMap && WorldObjectHooks::IsChangingMap()) {
        autoGameAfterMapChange_ = true;
        return;
    }
    // A direct start settles a waiting one, so auto-game is not started a second time by the frame
    // step.
    autoGameAfterMapChange_ = false;
    PlayController* player = PlayController::Instance();
    if (player && player->IsAutoDatcar) {
        SetAutoStateUI();
        return;
    }
    StartAutoGame();
}

void Pad_MainGUI::OnClickAutoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAutoBtn_Void__Delegate", this);
    if (isAuto)
        StopAutoGame();
    else
        AutoGame();
}

// Does nothing when auto-game is off, so callers need not check. The AI and the cart run are ended
// before the state changes, so listeners of the change find both already stopped.
void Pad_MainGUI::StopAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopAutoGame_Void__Delegate", this);
    if (!isAuto) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    if (PlayController* player = PlayController::Instance(); player && player->IsAutoDatcar) player->EndDartcar();
    ChangeAutoGameState(false);
}

void Pad_MainGUI::OnPauseAutoGame(bool pause) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnPauseAutoGame_Boolean_Void__Delegate", this, pause);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPauseAutoGameTip(pause);
    // The offered journey is withdrawn on pausing and on resuming alike.
    SetMissionTransferIconState(false, nullptr, nullptr, nullptr);
}

// Rows shown by the newest message a row holds; all messages when no row shows one.
int Pad_MainGUI::GetLackCount(const std::vector<ChatMessage>& list) const {
    // -1 stands for no row showing a message. If the newest shown has number 40 and the list holds
    // 38 to 43, three are missing: 41, 42 and 43.
    int64_t shown = -1;
    for (const auto& row : ChatList)
        if (row) shown = std::max(shown, row->messageSeq);
    if (shown < 0) return int(list.size());
    return int(std::count_if(list.begin(), list.end(), [shown](const ChatMessage& m) { return m.Seq > shown; }));
}

// Brings the chat strip up to date with the messages it does not show yet. It builds rows until
// maxChatObjCount is reached and from then on reuses the oldest row for the newest message.
void Pad_MainGUI::UpdateMainChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateMainChat_Void__Delegate", this);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat) return;
    const auto& list = chat->message_Main;
    // Only the newest message counts here, and only if its channel is switched on; otherwise the
    // last type is kept.
    if (!list.empty() && chat->GetChannelSwitch(list.back().MessageType)) lastChatType = list.back().MessageType;
    const int n = std::min<int>(GetLackCount(list), int(list.size()));
    if (n <= 0) return;
    // Runs over the newest n messages from older to newer: with 10 in the list and 3 missing, the
    // indexes 7, 8 and 9.
    for (size_t i = list.size() - size_t(n); i < list.size(); ++i) {
        const ChatMessage& msg = list[i];
        // A message of a switched-off channel takes a row as well, merely hidden, so the rows stay
        // in step with the message list.
        const bool on = chat->GetChannelSwitch(msg.MessageType);
        if (int(ChatList.size()) < maxChatObjCount) {
            if (!mainchatTemplate || !ChatTable) break;
            engine::Ref<engine::GameObject> go =
                engine::Instantiate(mainchatTemplate->gameObject(), ChatTable->gameObject()->transform(), false);
            engine::Ref<template_mainchat> row = go ? go->GetComponent<template_mainchat>() : engine::Ref<template_mainchat>();
            if (!row) break;
            row->SetInfo(msg);
            ChatList.push_back(row);
            go->SetActive(on);
        } else {
            if (ChatList.empty()) break;
            // ChatList is kept in order of age, so the front is the oldest row. It is filled anew
            // and goes to the back.
            engine::Ref<template_mainchat> row = ChatList.front();
            ChatList.erase(ChatList.begin());
            // A row that no longer exists is dropped along with this message. The list is then
            // shorter than the limit, so the next message builds a new row.
            if (!row) continue;
            row->SetInfo(msg);
            // The table lays rows out in child order, so the reused row has to become the last
            // child to appear at the newest place.
            row->gameObject()->transform()->SetAsLastSibling();
            row->gameObject()->SetActive(on);
            ChatList.push_back(row);
        }
    }
    if (ChatTable) ChatTable->Reposition();
}

void Pad_MainGUI::ShowHornContent(const std::string& content, const std::string& head, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowHornContent_String_String_String_Void__Delegate", this, content, head,
                     name);
    SetText(HornContent, content);
    SetText(HornName, name);
    if (HornHead) HornHead->SetSpriteName(head);
    // A new horn message replaces the one on show and starts its time afresh.
    HornShowTime = 5;
    if (HornBg) HornBg->SetActive(true);
}

void Pad_MainGUI::ShowOtherChat(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOtherChat_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(OtherChat, show);
}

void Pad_MainGUI::ShowClanChat(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowClanChat_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(ClanChatTip, show);
}

void Pad_MainGUI::ShowMailNotice(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowMailNotice_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(MailNotice, show);
}

void Pad_MainGUI::UpDateSocialNotice(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateSocialNotice_Int32_Void__Delegate", this, type);
    // Sets the state directly, without waiting for the throttled CheckAllRed. Any type other than
    // 0 means red, and the next call draws it at once.
    SetRedIcon(AppType::Friend, [type] { return type != 0; });
    SetHeadAndUpRightRed();
}

void Pad_MainGUI::ShowHiddleFlower(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowHiddleFlower_Boolean_Void__Delegate", this, show);
    if (HideFlowerBtn) HideFlowerBtn->SetActive(show);
    if (show)
        DelayAction(230, [this] {
            // The button goes by itself after the delay. The column has to be laid out again here,
            // because the layout at the end of the method has long run by then.
            if (HideFlowerBtn) HideFlowerBtn->SetActive(false);
            ResetDownIconTable();
        });
    ResetDownIconTable();
}

void Pad_MainGUI::CheckChatRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckChatRed_Void__Delegate", this);
    MoveOutOrBack(ChatRed, false);
}

// ---------------------------------------------------------------- notices

void Pad_MainGUI::LeaveWorldBossBtnState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__LeaveWorldBossBtnState_Boolean_Void__Delegate", this, isShow);
    // Leaving also closes the hurt ranking, which in turn forgets the first player's name.
    if (!isShow) OpenBossHurtRank(false);
    // The button's state doubles as entering and leaving the boss map, so auto-game is switched
    // here even when the button itself is not bound.
    if (isShow)
        AutoGame();
    else
        StopAutoGame();
    if (!LeaveWorldBossMapBtn) return;
    // The widget of the button's first child, if there is one, is handed over to be moved along
    // with the button.
    std::vector<engine::Ref<UIWidget>> sub;
    if (LeaveWorldBossMapBtn->transform()->childCount() > 0)
        if (auto w = LeaveWorldBossMapBtn->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>()) sub.push_back(w);
    UtilityTools::MoveOutOrBack(LeaveWorldBossMapBtn, isShow, sub);
}

void Pad_MainGUI::OpenBossHurtRank(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OpenBossHurtRank_Boolean_Void__Delegate", this, isShow);
    MoveOutOrBack(BossHurtRankBtn, isShow);
    // Forgotten on closing so that the next boss does not start with the leader of the last one.
    if (!isShow) BossDmgFirstPlayerName.clear();
}

void Pad_MainGUI::UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBangRankList_S_REFRESH_BOSS_DMG_RANK_Void__Delegate", this, msg);
    if (!msg) return;
    // The first entry of the message is taken as the leader. An empty ranking keeps the name known
    // so far, while the list itself is still passed on below.
    if (msg->rankmsg_size() > 0) BossDmgFirstPlayerName = msg->rankmsg(0).playername();
    if (BossHurtRankObj) BossHurtRankObj->UpdateBangRankList(*msg);
}

void Pad_MainGUI::StartAuction() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StartAuction_Void__Delegate", this);
    MoveOutOrBack(AuctionBtn, true);
    // The list is rebuilt from the boss data on each start, so lots of an earlier auction do not
    // remain.
    BossAuctionInfoList.clear();
    for (const auto& [id, info] : Pad_BossData::Instance().BossAuctionInfo) BossAuctionInfoList.push_back(info);
    if (UIToolPublicSale* sale = PublicSale()) {
        // Filled before it is shown, so the panel does not open with old lots.
        sale->InitPublicSale(BossAuctionInfoList);
        sale->ShowPanel(true);
    }
}

void Pad_MainGUI::ShutDownAuction() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShutDownAuction_Void__Delegate", this);
    if (UIToolPublicSale* sale = PublicSale()) sale->ShowPanel(false);
    MoveOutOrBack(AuctionBtn, false);
}

void Pad_MainGUI::ShowYaBiaoInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowYaBiaoInfo_Boolean_Void__Delegate", this, isShow);
    if (YaBiaoObj) YaBiaoObj->SetActive(isShow);
    ResetDownIconTable();
    UpdateBiaoCheWuZi();
}

void Pad_MainGUI::UpdateBiaoCheWuZi() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBiaoCheWuZi_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    // Safety 1 has its own text; otherwise the number of losses picks it, so biaoCheDeadNum 2
    // reads jiebiaonum_2.
    SetText(BiaoWuZiLab, role->biaoCheSafety == 1
                             ? common::GameTexts::Language("maingui", "jiebiaoSafety")
                             : common::GameTexts::Language("maingui", "jiebiaonum_" + std::to_string(role->biaoCheDeadNum)));
    SetText(RobbedNum, common::GameTexts::Language("maingui", "dajieNum") + std::to_string(role->biaoCheDeadNum));
}

void Pad_MainGUI::UpdateBiaoCheHp(int hp, int maxHp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBiaoCheHp_Int32_Int32_Void__Delegate", this, hp, maxHp);
    // A cart without a maximum is a fault of the data: an empty bar and 0%.
    if (maxHp <= 0) {
        engine::LogError("main screen: the cart's maximum health is " + std::to_string(maxHp));
        if (BiaoHpBar) BiaoHpBar->SetValue(0);
        SetText(BiaoHpLab, "0%");
        return;
    }
    if (BiaoHpBar) BiaoHpBar->SetValue(std::clamp(float(hp) / float(maxHp), 0.0f, 1.0f));
    // Widened to 64 bits because the product can exceed an int: 30,000,000 times 100 does. The
    // division cuts off, so 999 of 1000 shows as 99%.
    SetText(BiaoHpLab, std::to_string(int64_t(hp) * 100 / maxHp) + "%");
}

void Pad_MainGUI::ShowFundBossTip(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowFundBossTip_Boolean_Void__Delegate", this, isShow);
    MoveOutOrBack(FundBossTipObj, isShow);
}

// Shows the name banner the first time a role comes to a map. The fact is kept in the stored
// settings, so it also holds after a restart.
void Pad_MainGUI::ShowChangeMapTip(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeMapTip_Int32_Void__Delegate", this, mapid);
    // No banner inside the instances of type 20.
    if (const auto* instances = LoadConfigManager::InstanceContainer) {
        const CopyMapData* copy = CopyMapData::Get();
        const T_base_instance* row = copy ? instances->dict.Get(std::to_string(copy->CurrentInstanceID)) : nullptr;
        if (row && row->TYPE == 20) return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // The key has no separator between the role and the map, as stored settings already use it.
    const std::string key = "ChangeMapTip" + std::to_string(role ? role->cid : 0) + std::to_string(mapid);
    // Role 12 on map 301 gives ChangeMapTip12301. The mark is written before the banner plays, so
    // an interrupted banner is not repeated.
    if (engine::Settings::HasKey(key)) return;
    engine::Settings::SetInt(key, 1);
    if (ChangeMapObj) ChangeMapObj->SetActive(true);
    if (ChangeMapTweena) {
        // Without the rewind, a tween that has already finished once would stand at its end and
        // not play.
        ChangeMapTweena->ResetToBeginning();
        ChangeMapTweena->PlayForward();
        engine::Ref<engine::GameObject> banner = ChangeMapObj;
        ChangeMapTweena->AddOnFinished(EventDelegate([banner] {
            if (banner) banner->SetActive(false);
        }));
    }
    SetText(MapNameLab, common::GameTexts::Language("MapName", std::to_string(mapid)));
    Sound("changemap");
}

void Pad_MainGUI::ShowChangeTips(bool bl, int taskid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeTips_Boolean_Int32_Void__Delegate", this, bl, taskid);
    if (bl != isChanageTipShow) {
        if (changeTips) changeTips->SetActive(bl);
        // The text is chosen at the moment the tip changes from hidden to shown; taskid 7 reads
        // changetip_7.
        if (bl) SetText(changeTipValue, common::GameTexts::Language("maingui", "changetip_" + std::to_string(taskid)));
    }
    if (!isChanageTipShow && changeTips) changeTips->SetActive(bl);
    isChanageTipShow = bl;
    ResetDownIconTable();
}

// Takes a ready text instead of a task id. It shares the tip node with the other overload but
// records its state in changeTipShown and changeTip, not in isChanageTipShow.
void Pad_MainGUI::ShowChangeTips(bool show, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeTips_Boolean_String_Void__Delegate", this, show, text);
    changeTipShown = show;
    changeTip = show ? text : std::string();
    if (changeTips) changeTips->SetActive(show);
    if (show) SetText(changeTipValue, text);
    ResetDownIconTable();
}

void Pad_MainGUI::SetFashionAvoidTip(int fashionId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetFashionAvoidTip_Int32_Void__Delegate", this, fashionId);
    // This method only brings the button in: an id of 0 or less leaves it as it is and does not
    // hide it.
    if (fashionId <= 0 || !FashionBtn) return;
    FashionBtn->SetActive(true);
    if (SkillTipGrid) SkillTipGrid->Reposition();
}

void Pad_MainGUI::ShowDownloading(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowDownloading_Boolean_Void__Delegate", this, isShow);
    // Nothing is done when the state already matches, so it may be called repeatedly during a
    // download.
    if (!downloadingRes || downloadingRes->activeSelf() == isShow) return;
    downloadingRes->SetActive(isShow);
    if (isShow) InitDownloadResClick();
}

void Pad_MainGUI::InitDownloadResClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitDownloadResClick_Void__Delegate", this);
    if (!downloadingRes) return;
    UIEventListener::Get(downloadingRes)->onClick = [](engine::Ref<engine::GameObject> go) {
        BackGroundDownLoad::OnDownloadButtonClick(go.get());
    };
}

void Pad_MainGUI::SetDownLoadingProgress(const std::string& progress) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetDownLoadingProgress_String_Void__Delegate", this, progress);
    SetText(downloadingProgress, progress);
}

void Pad_MainGUI::HideMarketNotice() {
    if (MarketNotice) MarketNotice->SetActive(false);
}

// ---------------------------------------------------------------- folding bar and bottom tips

void Pad_MainGUI::OnClickAppPackBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppPackBtn_Void__Delegate", this);
    // One tween serves both directions: folding plays it forward, OnClickAppExpandBtn plays it in
    // reverse. It is enabled first in case it has been switched off.
    if (AppZoomEffect3) {
        if (!AppZoomEffect3->enabled()) AppZoomEffect3->SetEnabled(true);
        AppZoomEffect3->PlayForward();
    }
    MoveOutOrBack(AppPackBtn, false);
    MoveOutOrBack(AppExpandBtn, true);
    // With the entries folded away their own dots cannot be seen, so the collected flag is shown
    // on the corner instead.
    if (UpRightRed) UtilityTools::ShowOrHideRedIcon(UpRightRed, _upRightRed);
    PostBool(kSetInsBuffInfoState, true);
    ButtonSound();
    isUpAppShow = false;
    ShowInstancePetHelp(true);
}

void Pad_MainGUI::OnClickAppExpandBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppExpandBtn_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Tested before anything changes, so on a cross server the bar stays folded and the player
    // just gets a message.
    if (role && FighterRegistryHooks::IsInCrossServer && FighterRegistryHooks::IsInCrossServer()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text57"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    if (AppZoomEffect3) {
        if (!AppZoomEffect3->enabled()) AppZoomEffect3->SetEnabled(true);
        AppZoomEffect3->PlayReverse();
    }
    MoveOutOrBack(AppPackBtn, true);
    MoveOutOrBack(AppExpandBtn, false);
    // The entries show their own dots again, so the corner dot goes; the flag _upRightRed itself
    // is kept for the next folding.
    if (UpRightRed) UtilityTools::ShowOrHideRedIcon(UpRightRed, false);
    PostBool(kSetInsBuffInfoState, false);
    // Closed on expanding; folding the bar again does not reopen it.
    if (OtherPlayerHp && OtherPlayerHp->activeSelf()) OtherPlayerHp->SetActive(false);
    isUpAppShow = true;
    ShowInstancePetHelp(false);
}

void Pad_MainGUI::ShowAllAPP(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAllAPP_Boolean_Void__Delegate", this, show);
    for (const auto& go : {UpAllApp, AppExpandBtn, AppPackBtn, SkillTip, HeadInfoApp}) MoveOutOrBack(go, show);
}

void Pad_MainGUI::SetUpAppShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetUpAppShow_Boolean_Void__Delegate", this, show);
    if (UpAppObj) UpAppObj->SetActive(show);
}

void Pad_MainGUI::IconShake(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__IconShake_Int32_Void__Delegate", this, type);
    // Only type 2 shakes the bag; other types are ignored.
    if (type != 2 || !BagBg) return;
    BagBg->SetEnabled(true);
    // Rewound so that a new call restarts the shake even while the last one is still playing.
    BagBg->ResetToBeginning();
    BagBg->PlayForward();
}

void Pad_MainGUI::ShowBottomTip(int kind, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBottomTip_TipsIconType_Int32_Void__Delegate", this, kind, type);
    const RoleInfo* role = PlayerManager::characterInfo;
    const auto k = TipsIconType(kind);
    // Up to level 29, or without a role, only the three named kinds get through. AddTipIcon takes
    // type before kind, the reverse of this method, and both are int, so a swap would compile
    // unnoticed.
    if ((role && role->level > 29) || k == TipsIconType::Mail || k == TipsIconType::Bang || k == TipsIconType::Fashion)
        AddTipIcon(type, kind);
}

// Keeps one entry per kind, stored as (kind, type). Adding a kind that is already listed changes
// nothing, not even its type.
void Pad_MainGUI::AddTipIcon(int type, int kind) {
    if (std::none_of(TipsData.begin(), TipsData.end(), [kind](const auto& e) { return e.first == kind; }))
        TipsData.emplace_back(kind, type);
    // Lower types come first and the stable sort keeps equal ones in order of arrival: (5, 2), (3,
    // 1), (4, 2) becomes (3, 1), (5, 2), (4, 2).
    std::stable_sort(TipsData.begin(), TipsData.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    UpDateTipIcon();
}

// When more than five kinds are waiting, removing a shown one lets the next in order move up into
// the row.
void Pad_MainGUI::RemoveTipIcon(int kind) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveTipIcon_TipsIconType_Void__Delegate", this, kind);
    std::erase_if(TipsData, [kind](const auto& e) { return e.first == kind; });
    UpDateTipIcon();
}

// The shown cells close; the first five kinds fill the cells in order; the row lines up.
void Pad_MainGUI::UpDateTipIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateTipIcon_Void__Delegate", this);
    // Runs before the cells are read, so the nodes used below are bound by then.
    BindBarNodes();
    for (const auto& cell : TipsAllIcon)
        if (cell && cell->gameObject()->activeSelf()) cell->CloseThis();
    // Kinds beyond the fifth stay in TipsData and wait for a place; they are not dropped.
    for (size_t n = 0; n < TipsData.size() && n < 5 && n < TipsAllIcon.size(); ++n)
        if (TipsAllIcon[n]) TipsAllIcon[n]->SetData(TipsIconType(TipsData[n].first), TipsData[n].second);
    if (BottomTipList) BottomTipList->Reposition();
}

std::vector<int> Pad_MainGUI::ShownTipKinds() const {
    std::vector<int> out;
    // Uses the same limit of five as UpDateTipIcon; the two have to change together, or this
    // reports kinds that are not on show.
    for (size_t i = 0; i < TipsData.size() && i < 5; ++i) out.push_back(TipsData[i].first);
    return out;
}

void Pad_MainGUI::CheckHide() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckHide_Void__Delegate", this);
    // With no panel over it, the head menu closed and outside an instance, the HUD comes back.
    const bool inInstance = PadHost::CheckInInstance && PadHost::CheckInInstance();
    if (!PadBase::CurrentPad() && !PadHost::HeadMenuIsShow && !inInstance) {
        SetHeadMenu(false);
        ShowMainGuiParts(true, nullptr);
    }
}

void Pad_MainGUI::HideMap(bool hide) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideMap_Boolean_Void__Delegate", this, hide);
    // Passing true activates the map title, false switches it off.
    if (MapTitle) MapTitle->SetActive(hide);
}

// ---------------------------------------------------------------- companions

void Pad_MainGUI::SetBeiDongSkillBuffIcon(const std::string& icon) {
    if (_beiDongSkillBuff) _beiDongSkillBuff->BuffIcon = icon;
}
void Pad_MainGUI::OnClickOpenBossPanle() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOpenBossPanle_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_clan_2_1", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
void Pad_MainGUI::OnClickHideFlower() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickHideFlower_Void__Delegate", this);
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    // Once flowers are hidden there is nothing left to ask, so no dialog opens.
    if (set.HideFlower) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(
        common::GameTexts::Language("setting", "HideFlowerTip"),
        [this] {
            Pad_SystemSetData& s = Pad_SystemSetData::Instance();
            s.HideFlower = true;
            // The field takes effect for this session, while this call passes the choice to the
            // stored system settings; both are needed on confirming. Declining runs nothing.
            s.SetSystemSet("hideFlower", "true");
            if (HideFlowerBtn) HideFlowerBtn->SetActive(false);
            ResetDownIconTable();
        },
        nullptr);
}
void Pad_MainGUI::ShowFishIcon() { MoveOutOrBack(FishTipIcon, true); }
void Pad_MainGUI::HideFishIcon() { MoveOutOrBack(FishTipIcon, false); }
void Pad_MainGUI::PvpStartWait() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PvpStartWait_Void__Delegate", this);
    _pvpStartWait = true;
}
void Pad_MainGUI::ShowWaterBtn(bool show) { MoveOutOrBack(WaterTrees, show); }
// The right area is only made transparent and stays active, while the horse and chair buttons are
// really switched, always opposite to each other.
void Pad_MainGUI::ShowTouchControlAlpha(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTouchControlAlpha_Boolean_Void__Delegate", this, show);
    // The right-hand controls fade out while the marriage chair's button takes their place.
    if (rightarea) rightarea->SetAlpha(show ? 1.0f : 0.0f);
    if (HorseBtn) HorseBtn->SetActive(show);
    if (MarryChairBtn) MarryChairBtn->SetActive(!show);
}
void Pad_MainGUI::OnClickGetWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickGetWater_Void__Delegate", this);
    // Built at the first tap and reused, which works because it captures nothing.
    if (!_getWaterAction) _getWaterAction = [] { CservicesDailyActivity::SendGetWater(); };
    // The request goes out only when the bar is full. Item "2" is not the teleport's "0", so
    // outside the special missions the player plays the ordinary gather.
    SetCollectBar(2.7f, common::GameTexts::Language("uitips", "use"), _getWaterAction, "2");
}
void Pad_MainGUI::OnClickCloseWater() { MoveOutOrBack(WaterTrees, false); }
void Pad_MainGUI::OnClickloseFish() { MoveOutOrBack(FishTipIcon, false); }
void Pad_MainGUI::CheckLuckyBag() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckLuckyBag_Void__Delegate", this);
    if (Pad_LuckyBagData* bag = Pad_LuckyBagData::Get()) bag->CheckShow();
}
void Pad_MainGUI::OnMainGuiShow() { anchorsFollow_ = true; }
// Cleared when hiding begins, not when it ends, so the anchors no longer follow during the hiding
// itself.
void Pad_MainGUI::OnMainGuiHideBegin() { anchorsFollow_ = false; }
void Pad_MainGUI::OnMainGuiHideEnd() {}
void Pad_MainGUI::RefreshStrongerFightValues() {
    if (Pad_StrongerData* stronger = Pad_StrongerData::Get()) stronger->RefreshAllFightValue();
}
void Pad_MainGUI::HideMapPanel() {
    // The active test keeps ShowPad(false) from running on a map panel that is already closed.
    if (Pad_Map* map = Pad_Map::Instance(); map && map->gameObject() && map->gameObject()->activeSelf()) map->ShowPad(false);
}
