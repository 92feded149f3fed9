// Start-up wiring of the network layer's hooks: the server error texts and where they show,
// the reconnection reply's look at the game, the login-failure tip and the way out.
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/GeneralValues.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/game/StartupServices.h"
#include "core/system/SystemManager.h"
#include "common/GameTexts.h"
#include "engine/io/Device.h"
#include "features/boss/Pad_BossData.h"
#include "features/guild/CServicesGuild.h"
#include "features/instance/LevelData.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "features/login/SUserRequestDataNew.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/CServicesTask.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/skills/CServicesSkill.h"

// Fills three sets of hooks: the error text and player filter, the network manager's links, and
// the links used when a reconnection is answered. The hooks capture nothing and look up panels,
// managers and role data when they are called. They can therefore be installed before any of these
// exist, and they follow objects that are replaced later.
void StartupServices::InstallNetwork() {
    using NetSocket::Handler::SExceptionMsgHandler;
    // Looks the code up in the database at the time of the error. Before the database is there,
    // the text is empty.
    SExceptionMsgHandler::ErrorCodeText = [](int code) {
        DataBase* db = SystemManager::database();
        return db ? db->GetErrorCode(code) : std::string();
    };

    // Derived reward lists follow the main player's career and sex; camp filtering is off (0).
    LoadConfigManager::currentPlayer = [] {
        LoadConfigManager::PlayerFilter f;
        // Before role data exists the filter keeps its default values. Lists that are derived at
        // that time are not fitted to a character, so the timing of the call matters.
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            f.career = role->CAREER;
            f.sex = uint32_t(role->sex);
        }
        return f;
    };

    // This must stay a reference. With a plain auto the hooks below would be assigned to a local
    // copy and lost when the method returns.
    auto& net = NetSocket::NetworkManager::links();
    // The result tells the caller whether the tip was shown. False means that there is no login
    // panel, so the caller can react differently.
    net.showLoginFailTip = [] {
        LoginPanel* panel = LoginPanel::Instance();
        if (!panel) return false;
        panel->ShowTips(common::GameTexts::Language("logintips", "loginfail"));
        return true;
    };
    net.quitApplication = [] { engine::Device::Quit(); };
    // Ends the watch that watchUserRequest below starts. Both use the key
    // GameEoorrEnum::UserRequest, and they must keep using the same one, or an answered request
    // would leave its watch registered.
    NetSocket::Handler::SUserRequestDataNew::links().userRequestAnswered = [] {
        if (GameErrorCheck* watch = GameErrorCheck::instance()) watch->UnregisterGameErrorEvent(GameEoorrEnum::UserRequest);
    };
    // Starts the watch over a user request under the key that the answer later removes. The title
    // and description are passed as text names, not as finished sentences. Without a
    // GameErrorCheck the request goes unwatched.
    net.watchUserRequest = [] {
        if (GameErrorCheck* watch = GameErrorCheck::Instance())
            watch->RegisterGameErrorEvent(GameEoorrEnum::UserRequest, "UserRequestTitle", "UserRequestDesc", 10.0f, true);
    };

    // These links belong to the reconnection handlers and are separate from those of the network
    // manager above, hence the second reference.
    auto& up = NetSocket::Handler::Upkeep::links();
    up.showServerGameError = [](const std::string& text) {
        LoadingPad* pad = LoadingPad::Instance();
        // The dialog belongs to the loading pad, and both must exist. If either is missing the
        // text is dropped, and because this hook returns nothing the caller does not learn of it.
        if (pad && pad->mGameErrorDialog) pad->mGameErrorDialog->ShowServerGameError(text);
    };
    // Like the role builder's hook below, this returns false when its panel is absent. A caller
    // can thus offer the text to one place and, if refused, to the other.
    up.showLoginTip = [](const std::string& text) {
        LoginPanel* panel = LoginPanel::Instance();
        if (!panel) return false;
        panel->ShowTips(text);
        return true;
    };
    up.showRoleBuilderTip = [](const std::string& text) {
        CharacterBuilder* builder = CharacterBuilder::instance();
        if (!builder) return false;
        builder->SetTips(text);
        return true;
    };
    // Says whether the game is in no state to act on a reconnection reply. It is blocked while the
    // system manager or the role data is missing, during a map change, and while the loading
    // screen is busy.
    up.replyBlocked = [] {
        if (!SystemManager::instance || !PlayerManager::characterInfo) return true;
        if (SystemManager::IsChangingMap) return true;
        const Loading* loading = LoadingPad::loading();
        // A loading screen that does not exist does not block. The reply is held back only if
        // there is one and it reports that it is loading.
        return loading && loading->IsLoading();
    };
    // Without level data the client counts as being outside a level.
    up.clientInLevel = [] { return GameDataManager::levelData && GameDataManager::levelData->InLevel; };
    up.sendQuitMap = [] { CServicesMap::SendQuitMap(); };
    up.sendPlayerRevival = [](int type, int flag) { CServicesBattle::SendPlayerRevival(type, flag); };
    // The value is read from the general values at each call and passed on as raw text; splitting
    // it is left to the caller.
    up.crossServerMaps = [] { return config::GeneralValues::GetStringValue("crossservermap"); };
    up.serverCurrentMapId = [] { return int(MapManager::ServerCurrentMapID); };
    up.clearApplicationPause = [] { GameManager::isApplicationPause = false; };
    // First step after a reconnection: resets local state, then asks the server for the
    // surroundings and the skills. SetDefault stands before the requests, so their answers arrive
    // after the reset and are not undone by it.
    up.doAct1 = [] {
        if (SystemManager::instance) SystemManager::instance->SetDefault();
        CServicesMap::SendReqAroundData();
        // The tower flag is cleared locally, without waiting for a message from the server.
        // Player-function data that does not exist yet is left alone.
        if (GameDataManager::playerFunData) GameDataManager::playerFunData->InTower = false;
        // Built once per role: nothing when the login data already built it.
        if (GameDataManager::skillsData) GameDataManager::skillsData->InitSkillBase();
        // The skill requests go out after InitSkillBase, so the base data has been dealt with by
        // the time their answers come in.
        CServicesSkill::SendGetSkillData();
        CServicesSkill::SendGetSkillPosData();
        Pad_RoleInfoData::Instance().GetAutoAddPoinTog();
    };
    // Hands the auction states on as they came, one pair of ints per state; an empty list is
    // passed on too.
    up.doActBid = [](const std::vector<std::pair<int, int>>& states) {
        Pad_BossData::Instance().ApplyReconnectAuctionStates(states);
    };
    // Second step after a reconnection: applies the system settings, requests the task and guild
    // task lists, and then initialises the game data. The steps that need an object are skipped
    // when it is absent, while the two requests are sent regardless.
    up.doAct2 = [] {
        // initSystemSet is read from the links when this runs, so it may be assigned after this
        // method. The test is needed because calling it while empty would throw.
        if (const auto& initSystemSet = NetSocket::NetworkManager::links().initSystemSet) initSystemSet(true);
        CServicesTask::SendGetPlayerTaskList();
        CServicesGuild::SendGuildTaskGetList();
        if (SystemManager::instance) SystemManager::instance->InitGameData();
    };
}

// Gives the hooks that have no owner yet. The list is built at the first call and lives until the
// program ends, so the returned reference stays valid. It is kept by hand: assigning a hook
// elsewhere does not remove its entry, so both must be changed together. For example, the entry
// for CheckInInstance names 46 as the subsystem and CopyMapData as the owner.
const std::vector<StartupServices::AwaitingOwner>& StartupServices::HooksAwaitingOwner() {
    // Each entry: the hook as "header:name", the subsystem whose issue builds its owner (23 or
    // later), or 0 with an owner "none: ..." for a seam that start-up leaves empty on purpose.
    static const std::vector<AwaitingOwner> list = {
        {"net/UpkeepHandlers.h:links().copyMapFinished", 46, "Pad_CopyBattleData.IsCopyMapFinish"},
        {"net/UpkeepHandlers.h:links().pvpOver", 43, "PvpData.IsPvpOver"},
        {"ui/PadHost.h:CheckInInstance", 46, "CopyMapData"},
        {"ui/PadHost.h:Linkfun", 27, "text-link dispatcher"},
        {"ui/PadHost.h:CurrentGuideAllowedPanels", 25, "tutorial guide"},
        {"ui/PadHost.h:GetCheckDivineRed", 23, "player-function data"},
        {"world/objects/NpcManager.h:JiaoFeiTipUpdate", 39, "UIToolJiaoFeiTip.UpdateNpcNum"},
        {"features/task/MissionData.h:RunFollowUp", 24, "task submission (follow-up auto-play)"},
        {"world/player/PlayController.h:SystemChatLine", 40, "ChatData.SendMsg (a local system line)"},
        {"world/player/PlayController.h:NoteTransformDeath", 43, "PvpData.Pvp3v3TransDeadData"},
        {"world/entity/BaseAttrInfo.h:ServerIdOffset", 43, "PvpData.CrossNum"},
        {"world/entity/controller/EquipModelMgr.h:GetMainPlayerLookSources", 26, "bag, mount, tail, glove, wing, fashion data"},
        {"world/entity/controller/EquipModelMgr.h:OnMainLookRefreshed", 26, "bag model and mount button messages"},
        {"world/entity/controller/BaseController.h:FishCatchIn", 56, "Pad_FishData"},
        {"world/entity/controller/EquipModelMgr.h:CurPetHelpType", 46, "CopyMapData.GetCurPetHelpType"},
        {"world/entity/controller/EquipModelMgr.h:MainShowPets", 46, "CopyMapData.GetShowPet"},
        {"world/entity/controller/EquipModelMgr.h:PetGrade", 31, "PetData.GetPetInfoById Grade"},
        {"world/entity/controller/FighterRegistryHooks.h:CrossNum", 43, "PvpData.CrossNum"},
        {"world/entity/controller/BaseController.h:MakeBedMgr", 35, "bed part"},
        {"world/player/PlayController.h:GloveHidesSelfEffect", 33, "glove data HideSelfEffect"},
        {"world/player/FreeLookCam.h:NormalViewToNpcDialog", 45, "the NPC dialog panel padBaseParam"},
        {"ui/tips/TipServices.h:Get().wornEquipment", 26, "BagPacks.EquipmentPackIndexs (worn equipment)"},
        {"ui/tips/TipServices.h:Get().useItem", 26, "BagPacks.UseItem (the client's item-use rules)"},
        {"ui/CheckRedCalls.h:CheckAllSingleRed", 51, "backstage activity red dots"},
        {"world/scene/MapManager.h:AddBedData", 35, "BedManager.AddBedData"},
        // One-shot actions: their setters arm them for one event, which runs and clears them.
        {"core/system/SystemManager.h:LowMemoryTips", 0, "none: the tutorial's next step runs what scripts arm"},
        {"world/scene/SceneHandlers.h:actionBack", 0, "none: the continuation a transfer's caller arms"},
        {"world/scene/SceneHandlers.h:QuitMapAc", 0, "none: the mission act's or timeline's quit-map action"},
        // Tests put their own answer here; the walk grid answers in the client.
        {"world/scene/Astar.h:reachableOverride", 0, "none: a test seam"},
    };
    return list;
}
