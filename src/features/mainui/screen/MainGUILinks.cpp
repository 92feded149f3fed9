// The hooks the main screen provides: the swimming look of its controls, the offline-reward
// entry the tips layer offers, its buff row, its boss and cart bars, and what its small pieces
// (bottom tip icons, ping, power and money lines, blood reserve) and the task track read of the
// game.
#include "features/mainui/screen/MainGUILinks.h"

#include "features/social/SocialData.h"

#include <string>

#include "core/data/GameDataManager.h"
#include "session/LoginSession.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagUseLinks.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "session/CharInfo.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/MobileInfo.h"
#include "common/GameTexts.h"
#include "features/haoli/HaoliLinks.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/mainui/TitleShow.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/mainui/screen/MainScreenHealthDisplays.h"
#include "features/mainui/tempTipIcon.h"
#include "features/campwar/CServicesCampWar.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/newserver/NewServerLinks.h"
#include "features/shop/ShopHandlers.h"
#include "features/task/MissionData.h"
#include "features/transform/Pad_TransformData.h"
#include "features/team/Pad_TeamData.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "ui/tips/TipServices.h"
#include "features/task/CServicesTask.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/Health.h"
#include "protocol/BattleType.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/player/Locomotor.h"
#include "world/player/WorldManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "features/tutorial/TutorialHooks.h"
#include "world/player/SkillUIButton.h"
#include "engine/object/GameObject.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "ui/GUIManager.h"

namespace {

// The bottom tip icons, the ping, the power and money lines and the blood reserve.
void InstallScreenPieces() {
    tempTipIcon::ShowTeamInvite = [] { Pad_TeamData::Instance().ShowInviteTip(); };
    tempTipIcon::ShowGuildInvite = [] {
        if (ClanData* clan = GameDataManager::clanData.get()) clan->ShowInviteToGuidTip();
    };
    tempTipIcon::RemoveTipIcon = [](TipsIconType kind) {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->RemoveTipIcon(int(kind));
    };
    Pad_TeamData::PlayerBattleType = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? r->PlayerBattleType : 0;
    };
    MobileInfo::Latency = [] { return int(NetSocket::NetworkManager::ClientHandle().Ping()); };
    ToolTimeTips::CurrentPower = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? int(r->combpt) : 0;
    };
    ToolTimeTips::IsChangingMap = [] { return LoginSession::IsChangingMap; };
    ToolTimeTips::ClosePetTip = [] {
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowGetPetTips(0, false, std::string());
    };
    BagPacksHooks::CheckChatRed = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->CheckChatRed();
    };
    HpReserveTip::BagCount = [](int32_t itemId) {
        HpReserveTip::BagEntry e;
        const BagPacks& bag = BagPacks::Instance();
        e.count = int(bag.GetItemCount(itemId));
        for (const auto& [id, item] : bag.BagItemPackIndexs)
            if (item->ItemId == itemId) {
                e.backpackId = id;
                break;
            }
        return e;
    };
    HpReserveTip::Reserve = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? int64_t(r->BloodPool) : int64_t(0);
    };
    TitleShow::Amounts = [] {
        TitleShow::Money m;
        if (const RoleInfo* r = PlayerManager::characterInfo) m = {r->yb, r->bndyb, r->redyb, r->gold};
        return m;
    };
}

// The buff row: the skill-buff message's main-player icons, read back by the head texts.
void InstallBuffRow() {
    SkillBuffHooks::MainScreenBuffRow = []() -> std::vector<std::shared_ptr<BuffSkill>>* {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        return gui ? &gui->BuffSkillList() : nullptr;
    };
    HeadTexInfo::MainScreenBuffIds = [] {
        std::vector<int32_t> ids;
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance())
            for (const auto& b : gui->BuffSkillList())
                if (b) ids.push_back(b->BuffId);
        return ids;
    };
}

// What the task feature reads and asks of the role, the bag, the platform and the screen; the
// accounts' roles of the entries; a shop purchase and a guild task's experience run.
void InstallTaskLinks() {
    // A handed-in task's reward and a new main task reach the role. The experience is a gain
    // (the 32-bit form adds it and shows "+N"; the other form takes a new total); the items go
    // through the bag's merge of changed slots, so a later bag update of the same slots adds
    // nothing twice.
    MissionLinks::ApplyReward = [](const Com::Message::RewardMsg& r) {
        RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        if (r.exp() > 0) role->OnExpChange(int32_t(r.exp()));
        if (r.binddiamond() > 0) role->OnMoneyChange(MoneyType::bndyb, r.binddiamond());
        if (r.diamond() > 0) role->OnMoneyChange(MoneyType::yb, r.diamond());
        if (r.money() > 0) role->OnMoneyChange(MoneyType::gold, r.money());
        if (r.itemlist_size() > 0) BagPacks::Instance().GetBagData(r.itemlist(), true);
    };
    MissionLinks::MainTaskAccepted = [](int32_t taskId) {
        if (RoleInfo* role = PlayerManager::characterInfo) {
            role->cur_mission_id = taskId;
            role->SetMenuAuthority();
        }
    };
    MissionLinks::StoryMilestone = [](int32_t level, const std::string& key, const std::string& step) {
        PlatformSdkManager* sdk = PlatformSdkManager::Instance();
        const RoleInfo* role = PlayController::Instance() ? PlayerManager::characterInfo : nullptr;
        if (!sdk || !role) return;
        const bool atLevel = int32_t(role->level) == level;
        sdk->InlandGameRecordPoint(std::to_string(role->playerid), atLevel ? key : "", atLevel ? step : "");
    };
    MissionLinks::EventPoint = [](const std::string& name, const std::string& key, const std::string& value) {
        PlatformSdkManager::SDKEventPoint(name, key, value);
    };
    MissionLinks::RunLink = [](const std::string& link) {
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::NODE);
    };
    RoleLinks::links().checkAppTip = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->CheckAppTip();
    };
    MissionLinks::CheckAppTip = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->CheckAppTip();
    };
    // The task gates and the daily titles read the role; the entries the account's role list.
    MissionLinks::RoleLevelAndLoginDays = []() -> std::pair<int32_t, int32_t> {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? std::pair<int32_t, int32_t>{int32_t(role->level), role->LoginDay} : std::pair<int32_t, int32_t>{0, 0};
    };
    Pad_MainGUI::AccountRoleOf = [](int cid) -> const CharInfo* {
        LoginSession* sm = LoginSession::instance;
        if (!sm) return nullptr;
        for (const CharInfo& c : sm->mCharList)
            if (c.cid == cid) return &c;
        return nullptr;
    };
    MissionLinks::SetCurMissionId = [](int32_t taskId) {
        if (RoleInfo* role = PlayerManager::characterInfo) role->cur_mission_id = taskId;
    };
    MissionLinks::DailyProgress = [](int32_t type) -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return 0;
        switch (type) {
            case 2: return role->dailyLiLianTask;
            case 4:
            case 62: return role->dailyCampWarTask;
            case 5: return role->dailyWabaoTask;
            case 8: return role->dailyRunTask;
            case 9: return role->dailyEntrustTask;
            case 10: return role->dailyRepeatEntrustTask;
            case 11: return role->weekRunTask;
            case 111: return role->weekRunDayTask;
            default: return role->dailyExpTask;
        }
    };
    MissionLinks::ResetDailyCounters = [] {
        if (RoleInfo* role = PlayerManager::characterInfo)
            role->dailyExpTask = role->dailyLiLianTask = role->dailyRunTask = role->weekRunDayTask = 0;
    };
    MissionLinks::RoleVipLevel = []() -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int32_t(role->viplvl) : 0;
    };
    MissionLinks::OnBigMap = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role && role->PlayerBattleType == int32_t(BattleType::BATTLE_TYPE_BIG_MAP);
    };
    MissionLinks::QuitMap = [] { CServicesMap::SendQuitMap(); };
    MissionLinks::ReceiveCampWarReward = [] { CServicesCampWar::SendReceiveCampWarReward(); };
    // The goal texts count items in the bags, read the role's experience points and hand in
    // finished daily tasks.
    MissionLinks::ItemCount = [](int32_t itemId) -> int64_t { return BagPacks::Instance().GetItemCount(itemId); };
    MissionLinks::ItemNum = [](int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); };
    MissionLinks::RoleSkexp = []() -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->skexp : 0;
    };
    MissionLinks::RoleCareer = []() -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int32_t(role->CAREER) : 0;
    };
    MissionLinks::SubmitDailyTask = [](int32_t taskId, int32_t finish) { CServicesTask::SendSubmitDailyTask(taskId, finish); };
    // The gather: the living gather object, the player's vehicle, its turn, the make-up
    // shape's transformation and the world's touch with the joystick.
    MissionLinks::GatherTargetPos = [](int32_t sceneMonsterId) -> std::optional<engine::Vector3> {
        MonsterManager* monsters = MonsterManager::Instance();
        MonsterController* mc = monsters ? monsters->GetDeadMC(sceneMonsterId) : nullptr;
        if (!mc) return std::nullopt;
        return mc->gameObject()->transform()->position();
    };
    MissionLinks::MainVehiclePos = []() -> std::optional<engine::Vector3> {
        PlayController* player = PlayController::Instance();
        BaseController* vehicle = player ? player->GetVehicle() : nullptr;
        if (!vehicle) return std::nullopt;
        return vehicle->gameObject()->transform()->position();
    };
    MissionLinks::FaceMainPlayerTo = [](engine::Vector3 pos) {
        if (PlayController* player = PlayController::Instance()) player->LookAtTargePos(pos);
    };
    MissionLinks::MainPlayerInMakeUp = [] {
        const PlayController* player = PlayController::Instance();
        return player && player->BodyShape == eBodyShape::MakeUp;
    };
    MissionLinks::SetWorldTouch = [](bool can) {
        if (WorldManager* world = WorldManager::Instance()) world->canTouch = can;
        WorldManager::ShowJoyStick(can);
    };
    MissionLinks::PlayBianSheng = [] {
        if (PlayController* player = PlayController::Instance()) player->PlayBianSheng();
    };
    // A shop purchase's reply reaches the bag, which runs the purchasing panel's answer.
    NetSocket::Handler::ShopLinks::ShopBought = [](int32_t itemId, int32_t num) {
        BagPacks::Instance().OnShopBuyBackCall(itemId, num);
    };
    NetSocket::Handler::GuildTasks::links().acceptExp = [](int32_t chuanAction) {
        if (RoleInfo* role = PlayerManager::characterInfo) {
            role->AcceptExpState = 1;
            role->ActionState = chuanAction;
        }
        if (PlayController* p = PlayController::Instance())
            if (Locomotor* loco = p->locomotor()) loco->StopWithoutDone();
        CServicesMap::Transfer(29, 6, 0, 0, 0, false);
    };
}

}  // namespace

void InstallMainGUILinks() {
    // A first-recharge claim renames the gift entry once the offer has closed.
    HaoliLinks::links().firstChargeCaption = [] {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        constexpr size_t kGift = 28;
        if (!gui || gui->APPIcon.size() <= kGift || !gui->APPIcon[kGift]) return;
        engine::Ref<UILabel> label = gui->APPIcon[kGift]->GetComponentInChildren<UILabel>(true);
        if (label)
            label->SetText(common::GameTexts::Language(
                "maingui", mainscreen::FirstChargeOpenNow() ? "appname_8" : "appname_29"));
    };
    // The new-server data shows its entry (app 34) and sets the zero-price offer's end.
    NewServerLinks::links().showNewServerEntry = [](bool show) {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        constexpr size_t kNewServer = 34;
        if (gui && gui->APPIcon.size() > kNewServer && gui->APPIcon[kNewServer]) gui->APPIcon[kNewServer]->SetActive(show);
    };
    NewServerLinks::links().setZeroBuyEnd = [](int64_t time, int type) {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SetZeroBuyEnd(time, type);
    };
    // A private line from another player brings the main screen's private-chat notice into view.
    SocialData::ShowOtherChat = [](bool show) {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowOtherChat(show);
    };
    // A proficiency gain refreshes the main screen's proficiency bar.
    Pad_TransformData::UpdateTransformFamiliar = [](bool needeffect) {
        GUIManager* ui = GUIManager::Instance();
        if (auto* gui = ui ? dynamic_cast<Pad_MainGUI*>(ui->_MainGUIPanel.get()) : nullptr)
            gui->UpdateTransformFamiliar(needeffect);
    };
    // The guide's main-task arrow and the lessons' reset of the right skill panel.
    TutorialHooks::Get().showMainMisArrow = [] {
        GUIManager* ui = GUIManager::Instance();
        if (auto* gui = ui ? dynamic_cast<Pad_MainGUI*>(ui->_MainGUIPanel.get()) : nullptr) gui->ShowMainMisArrow(true);
    };
    TutorialHooks::Get().resetRightSkillPanel = [] {
        GUIManager* ui = GUIManager::Instance();
        if (auto* gui = ui ? dynamic_cast<Pad_MainGUI*>(ui->_MainGUIPanel.get()) : nullptr) gui->ResetRightSkillPanel();
    };
    // The normal-attack lesson attacks through the main screen's skill controller.
    TutorialHooks::Get().normalAttack = [](engine::GameObject* button) {
        GUIManager* ui = GUIManager::Instance();
        auto* gui = ui ? dynamic_cast<Pad_MainGUI*>(ui->_MainGUIPanel.get()) : nullptr;
        auto btn = button ? button->GetComponent<SkillUIButton>() : engine::Ref<SkillUIButton>();
        if (gui && gui->playerskillusec && btn) gui->playerskillusec->NormalAttack(btn->SkillButtonID, false);
    };
    // The main screen's boss and cart bars ride on the head texts' displays.
    static MainScreenHealthDisplays displays;
    Health::Displays = &displays;
    InstallScreenPieces();
    InstallBuffRow();
    InstallTaskLinks();
    // The new-item notice holds back a buff item while a buff of that item or a stronger one shows.
    BagUseLinks::HasBuffFromItemAtLeast = [](int32_t itemId) {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        if (!gui) return false;
        for (const auto& buff : gui->BuffItemList())
            if (buff && buff->ItemId >= itemId) return true;
        return false;
    };
    // Swimming hides the right-hand controls behind the change tip; leaving the water brings
    // them back.
    WorldObjectHooks::MainScreenSwim = [](bool swimming) {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        if (!gui) return;
        gui->HideRightControl(swimming);
        gui->ShowChangeTips(swimming, swimming ? std::string("正在变身游泳，请尽情嬉戏玩耍吧！") : std::string());
    };
    TipServices::Get().showOfflineReward = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowOfflineReward(true);
    };
}
