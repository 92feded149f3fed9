// Movement, map and instance links: acts pushed on the main player's auto-play, transfer
// requests, and the two link starters that arm the main screen's transfer icon.
#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "features/activity/CServicesSlzd.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/guild/ClanData.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionPosts.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/MainGuiEvents.h"
#include "ui/links/UrlTrigger.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

// Turns the pieces of a split link into walks, kills, map or instance changes and refusal
// messages. Handlers read their numbers from the pieces, look rows up in the config containers and
// hand acts to the main player's AI or requests to the server services. `MapTransferNow` goes
// through `MapTransfer`, whose returned delay decides whether a follow-up walk is timed. The two
// Start methods run the link first, then replace the range watch and, one second later, set the
// transfer icon by whether auto-play still runs. Config containers, the AI and the player
// controller are reached through pointers that may be null, so each use tests them first.
constexpr std::string_view kMysteryRealmConstant = "1308";  // least hero-trial entries for the realm
constexpr int kMysteryRealmActivity = 8;                    // the realm's daily-activity row
// Two distances serve two questions: within 90 of the target the Start methods offer no transfer
// icon, while 10 is the range handed to the watch on a target farther off.
constexpr int kStartTransferDistance = 90;  // Const.START_TRANSFER_DISTANCE
constexpr int kEndTransferDistance = 10;    // Const.END_TRANSFER_DISTANCE
constexpr int kTransferIconDelayMs = 1000;
constexpr auto kSetMoveToNpcTransferIconState = MainGuiEvents::SetMoveToNpcTransferIconState;
constexpr auto kSetGuildMissionTransferIconState = MainGuiEvents::SetGuildMissionTransferIconState;
constexpr int kCollectMonsterType = 11;

// Shared by the plain walk links. Callers give either an NPC id with x and y at 0, or npcId 0 with
// a position. Without a main-player AI the move is dropped silently; otherwise the act's ownership
// passes to it.
void PushCrossMapMove(int npcId, int mapId, int x, int y) {
    if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActCrossMapMove>(npcId, mapId, x, y, 0, 0, "", nullptr));
}

// A container that is not there gives the same null as a row not found, so callers test one
// pointer.
const T_base_npc* Npc(int id) {
    const auto* t = LoadConfigManager::NpcContainer;
    return t ? t->dict.Get(id) : nullptr;
}

// Spots are keyed by text, so a link piece is passed as it stands, without being read as a number.
const T_base_scene_monster* Spot(const std::string& key) {
    const auto* t = LoadConfigManager::SceneMonsterContainer;
    return t ? t->dict.Get(key) : nullptr;
}

// Numbers of a text cut at any of the separators, empty entries dropped.
std::vector<std::string> Numbers(const std::string& text, std::string_view separators) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            // The move leaves `cur` in an unspecified state; the `clear` below makes it empty
            // again before the next character is added. With ",;" as separators, "10,20;;30" gives
            // "10", "20", "30".
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Text after the last separator has nothing behind it to flush it, so it is added here.
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

// A whole number from [from, to) whichever way round the bounds are written; equal bounds give
// that bound.
int DrawBetween(int a, int b) {
    if (a == b) return a;
    // Both orders leave out the second bound: 2 and 5 draw from 2, 3, 4, while 5 and 2 become
    // Range(3, 6) and draw from 3, 4, 5.
    return a < b ? engine::Random::Range(a, b) : engine::Random::Range(b + 1, a + 1);
}

bool MapAllowsTransfer() {
    MapManager* maps = MapManager::Instance();
    const int current = maps ? maps->currentId : 0;
    const auto* t = LoadConfigManager::MapContainer;
    const T_base_map* row = t ? t->dict.Get(current) : nullptr;
    // A current map without a row allows the transfer; a known map must be of TYPE 1.
    return !row || row->TYPE == 1;
}

void StopAutoPlay() {
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
}

void RangeWatch(bool on, engine::Vector3 target, int range) {
    // The template arguments must match the event's listeners in number and type, so they are
    // spelled out rather than left to deduction. Switching the watch off passes a zero target and
    // range.
    GameEvents::TriggerCheckEvent<bool, engine::Vector3, int>(eGameEventTypes::MainPlayerUpdateIsInRange, on, target,
                                                              range);
}

bool AutoPlayRunning() {
    const AImgr* ai = AImgr::MajorAI();
    return ai && !ai->IsStop();
}

bool NearTarget(int mapId, engine::Vector3 target) {
    MapManager* maps = MapManager::Instance();
    // Distance means nothing between two maps, so a different current map is not near. Without a
    // map manager this test is skipped and the distance alone decides.
    if (maps && maps->currentId != mapId) return false;
    PlayController* pc = PlayController::Instance();
    return pc && pc->IsInRange(target, kStartTransferDistance);
}

}  // namespace

// A link such as "MoveToNpc_200118" has two pieces, so the map stays 0; a third piece names it. A
// third piece that is present but not a number abandons the walk instead of falling back to 0.
void UrlTrigger::DoMoveToNpc(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoMoveToNpc_String_arr__Void__Delegate", nullptr, pieces);
    if (!AImgr::MajorAI()) return;
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return;
    const T_base_npc* npc = Npc(*id);
    if (!npc) return;
    int map = 0;
    if (pieces.size() >= 3) {
        const std::optional<int> m = StrictInt(pieces, 2);
        if (!m) return;
        map = *m;
    }
    PushCrossMapMove(npc->NPC_ID, map, 0, 0);
}

void UrlTrigger::DoMoveToPos(const Pieces& pieces, int x, int y) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoMoveToPos_String_arr__Int32_Int32_Void__Delegate", nullptr, pieces, x, y);
    int map = 0;
    // Pieces 1 to 3 overwrite map, x and y in this order, and those left out keep their starting
    // values. With pieces {k, 5, 10} the walk goes to map 5, x 10 and the caller's y.
    int* targets[] = {&map, &x, &y};
    for (size_t i = 1; i <= 3 && i < pieces.size(); ++i) {
        const std::optional<int> v = StrictInt(pieces, i);
        // The push comes after the loop, so one bad piece stops the whole walk even when earlier
        // ones were read.
        if (!v) return;
        *targets[i - 1] = *v;
    }
    PushCrossMapMove(0, map, x, y);
}

void UrlTrigger::DoMoveRand(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoMoveRand_String_arr__Void__Delegate", nullptr, pieces);
    // All five arguments are required: the map, then two bounds for x and two for y. {k, 5, 10,
    // 20, 7, 7} walks to map 5 with x from 10 to 19 and y at 7.
    int v[5];
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<int> n = StrictInt(pieces, i + 1);
        if (!n) return;
        v[i] = *n;
    }
    PushCrossMapMove(0, v[0], DrawBetween(v[1], v[2]), DrawBetween(v[3], v[4]));
}

void UrlTrigger::MoveToBoss(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__MoveToBoss_String_arr__Void__Delegate", nullptr, pieces);
    // Map, x and y are all required here, unlike in `DoMoveToPos`, where the caller supplies
    // defaults.
    int v[3];
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<int> n = StrictInt(pieces, i + 1);
        if (!n) return;
        v[i] = *n;
    }
    PushCrossMapMove(0, v[0], v[1], v[2]);
}

void UrlTrigger::killmon(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__killmon_String_arr__Void__Delegate", nullptr, pieces);
    // The count is lenient, so a link without a fourth piece still runs, with count 0. The spot
    // and the NPC id are required.
    const int count = LenientInt(pieces, 3);
    const T_base_scene_monster* spot = pieces.size() > 2 ? Spot(pieces[2]) : nullptr;
    if (!spot) return;
    const std::optional<int> npcId = StrictInt(pieces, 1);
    if (!npcId) return;
    int x = 0, y = 0;
    // The NPC's row, when there is one, gives the position to walk to; the map still comes from
    // the spot's SCENE_ID below.
    if (const T_base_npc* npc = Npc(*npcId)) {
        x = npc->POS_X, y = npc->POS_Y;
    } else {
        // The spot's first two numbers, its first pair (pairs may part at ';'); one missing
        // reads 0, as in any lenient piece, and the walk and the kill still go.
        Pieces pos;
        for (const std::string& pair : config::SplitKeep(spot->POS, ';'))
            for (std::string& n : config::SplitKeep(pair, ',')) pos.push_back(std::move(n));
        if (pos.size() < 2)
            engine::LogWarning("text link killmon: spot " + pieces[2] + " has no full position '" + spot->POS +
                               "'; the walk goes to 0 for what is missing");
        x = LenientInt(pos, 0), y = LenientInt(pos, 1);
    }
    AImgr* ai = AImgr::MajorAI();
    if (!ai) return;
    // The act is told whether the spot is of the collect type, since this one link form serves
    // both kinds of spot.
    auto kill = std::make_unique<AIActKillMon>(spot->SCENE_MONSTER_ID, count, 0, 0,
                                               spot->MONSTER_TYPE == kCollectMonsterType, false, false, 0,
                                               SelectTargetType::HP_Distance, 0.0f, nullptr, false);
    auto move = std::make_unique<AIActCrossMapMove>(0, spot->SCENE_ID, x, y, 0, 0, "", nullptr);
    ai->doAct(std::move(kill));
    ai->doAct(std::move(move));
}

void UrlTrigger::MapTransferNow(const Pieces& pieces, int id) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__MapTransferNow_String_arr__Int32_Void__Delegate", nullptr, pieces, id);
    // Runs before any piece is read, so it happens for a link that is then abandoned too.
    missionposts::NpcDialog(false);
    // The pieces are id, NPC and kind: {k, 1001, 200118, 1} asks for instance 1001 and NPC 200118.
    // Without piece 1 the caller's id stands; without piece 3 the kind is 0, a map.
    if (pieces.size() >= 2) {
        const std::optional<int> v = StrictInt(pieces, 1);
        if (!v) return;
        id = *v;
    }
    int kind = 0;
    if (pieces.size() >= 4) {
        const std::optional<int> v = StrictInt(pieces, 3);
        if (!v) return;
        kind = *v;
    }
    const int delay = MapTransfer(id, kind);
    int npcId = 0;
    // Read after the transfer was asked for, so a bad NPC piece cancels the follow-up walk but not
    // the transfer.
    if (pieces.size() >= 3) {
        const std::optional<int> v = StrictInt(pieces, 2);
        if (!v) return;
        npcId = *v;
    }
    // A delay of 0 means no follow-up. The walk also needs an NPC that has a row, which is looked
    // up before a timer is spent on it.
    if (delay <= 0 || !Npc(npcId)) return;
    TimerManager::Main().doOnce(delay, common::Action([id, kind, npcId] {
        // The place is checked when the timer fires, not when it is set. A kind other than 0
        // compares instance ids, kind 0 compares map ids; elsewhere the walk is not pushed.
        const bool inTarget = kind != 0 ? CopyMapData::Instance().CurrentInstanceID == id
                                        : (MapManager::Instance() && MapManager::Instance()->currentId == id);
        if (inTarget) PushCrossMapMove(npcId, 0, 0, 0);
    }));
}

// The result is the delay in milliseconds before `MapTransferNow` checks the place and walks to
// the NPC; 0 asks for no walk. Type 2 skips the map check, type 1 enters an instance and type 0
// changes map. Unknown types do nothing and return 0.
int UrlTrigger::MapTransfer(int ID, int type) {
    CORV_HOTFIX_HOOK(int, "__UrlTrigger__MapTransfer_Int32_Int32_Int32__Delegate", nullptr, ID, type);
    // A refusal still returns a positive delay, so a player already standing on the target map is
    // walked to the NPC 10 ms later. The hint is shown only if its text exists.
    const auto refused = [] {
        if (std::optional<std::string> hint = common::GameTexts::TextHint("t_cantTrans")) ShowMidMessage(*hint);
        return 10;
    };
    switch (type) {
        case 2:
            StopAutoPlay();
            CServicesInstance::SendEnterZLDT(ID);
            return 0;
        case 1: {
            // The lookup function may be unset, and the object it returns may be of another type;
            // either way `clan` is null and the id is treated as an ordinary instance.
            auto* clan = DataRedCheckCommond::GameDataObject
                             ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                             : nullptr;
            // The guild's own instance is taken before the table and map checks, and the delay
            // comes from the clan data.
            if (clan && ID == clan->GuildInstanceID) return clan->TransferToGuild();
            const auto* t = LoadConfigManager::InstanceContainer;
            // An id without an instance row ends here without a message, even on a map that would
            // refuse the transfer.
            if (!t || !t->dict.Get(std::to_string(ID))) return 0;
            if (!MapAllowsTransfer()) return refused();
            // Auto-play is stopped after the last refusal, so a refused transfer does not stop it
            // here.
            StopAutoPlay();
            CServicesInstance::SendEnterInstance(ID, 0);
            return 0;
        }
        case 0:
            if (!MapAllowsTransfer()) return refused();
            StopAutoPlay();
            CServicesMap::SendMapTransfer(ID, 1, nullptr, 0, 0, 0);
            return 0;
        default:
            return 0;
    }
}

void UrlTrigger::DoEnterInstance(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoEnterInstance_String_arr__Void__Delegate", nullptr, pieces);
    // The team test comes before the id is read, so a player it turns away sees the message even
    // if the link is malformed.
    if (!Pad_TeamData::Instance().isEnterMap()) {
        ShowMidMessage(common::GameTexts::Language("textmsg", "text11"));
        return;
    }
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return;
    int npc = 0;
    if (pieces.size() > 2) {
        const std::optional<int> v = StrictInt(pieces, 2);
        if (!v) return;
        npc = *v;
    }
    CServicesInstance::SendEnterInstance(*id, npc);
}

// The task is optional and defaults to 0, but a piece that is there and is not a number abandons
// the link.
void UrlTrigger::CampFight(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__CampFight_String_arr__Void__Delegate", nullptr, pieces);
    int task = 0;
    if (pieces.size() >= 2) {
        const std::optional<int> v = StrictInt(pieces, 1);
        if (!v) return;
        task = *v;
    }
    if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->GoToWar(task);
}

void UrlTrigger::LeaveCopyMap() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__LeaveCopyMap_Void__Delegate", nullptr);
    CServicesMap::SendQuitMap();
}

void UrlTrigger::EnterMiJing() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__EnterMiJing_Void__Delegate", nullptr);
    const auto* constants = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* limit = constants ? constants->dict.Get(std::string(kMysteryRealmConstant)) : nullptr;
    if (!limit) return;
    const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    // Missing hero data counts as 0 entries. The limit itself is enough: with VALUE 3, two entries
    // are refused and three pass.
    if ((hero ? hero->EnterCnt : 0) < limit->VALUE) {
        ShowMidMessage(common::GameTexts::Language("hero", "mysterytip"));
        return;
    }
    const auto* activities = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* realm = activities ? activities->dict.Get(kMysteryRealmActivity) : nullptr;
    if (!realm) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Widened to a signed 64-bit value so the comparison with the signed `need` below stays
    // signed.
    const int64_t level = role ? int64_t(role->level) : 0;
    // The last entry whose level is met wins; empty entries (a trailing ';') are no entries.
    int map = 0;
    // The table must list levels in rising order. At level 60, "0,101;50,102;70,103" gives map
    // 102, but "50,102;0,101" would give 101. A negative level matches everyone; if nothing
    // matches, map 0 is sent.
    for (const std::string& entry : Numbers(realm->LEVEL_MAP, ";")) {
        const std::vector<std::string> parts = Numbers(entry, ",");
        const int need = LenientInt(parts, 0);
        if (need < 0 || level >= need) map = LenientInt(parts, 1);
    }
    CServicesSlzd::SendEnterSlzdAuction(map);
}

engine::Vector3 UrlTrigger::GetNearPos(const T_base_scene_monster& row) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__UrlTrigger__GetNearPos_T_base_scene_monster_Vector3__Delegate", nullptr, row);
    std::vector<std::string> pos = Numbers(row.POS, ",;");
    // Pairs only: an unpaired last number has no y.
    if (pos.size() % 2 == 1) pos.pop_back();
    PlayController* pc = PlayController::Instance();
    // With no full pair or no player controller the zero vector is returned.
    if (pos.size() < 2 || !pc) return engine::Vector3(0, 0, 0);
    return pc->GetNearPos(pos);
}

// The link runs with an empty action; the caller's `action` is kept for the transfer icon.
void UrlTrigger::StartMoveToNpcLinkfun(const std::string& url, int npcId, Action action) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__StartMoveToNpcLinkfun_String_Int32_Action_Void__Delegate", nullptr, url,
                     npcId, action);
    // Takes either a label text, whose first link is run, or a bare link string, which holds no
    // "url=" and is run whole.
    Linkfun(FirstLinkOf(url).value_or(url), {}, OpenUiType::OPENTYPE_DEFAULT);
    // The previous target's watch is switched off before the early returns below, so it can't
    // outlive the link that set it.
    RangeWatch(false, engine::Vector3(0, 0, 0), 0);
    const T_base_npc* npc = Npc(npcId);
    if (!npc) return;
    // The NPC's POS_Y is the ground's second axis and goes into z; the vector's y is height and
    // stays 0.
    const engine::Vector3 target(float(npc->POS_X), 0, float(npc->POS_Y));
    if (NearTarget(npc->MAP_ID, target)) {
        PostUi(kSetMoveToNpcTransferIconState, false, std::function<void()>(), int32_t(0));
        return;
    }
    RangeWatch(true, target, kEndTransferDistance);
    // The icon waits a second and then shows only if auto-play is running at that moment. `action`
    // and `npcId` are captured by value because this method has returned by then.
    TimerManager::Main().doOnce(kTransferIconDelayMs, common::Action([action, npcId] {
        if (AutoPlayRunning())
            PostUi(kSetMoveToNpcTransferIconState, true, action, int32_t(npcId));
        else
            PostUi(kSetMoveToNpcTransferIconState, false, std::function<void()>(), int32_t(0));
    }));
}

void UrlTrigger::StartGuildLinkfun(const std::string& url, const T_base_guild_task* guildTask,
                                   const Com::Message::GuildTaskMsg* ptd) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__StartGuildLinkfun_String_T_base_guild_task_GuildTaskMsg_Void__Delegate",
                     nullptr, url, guildTask, ptd);
    if (std::optional<std::string> link = FirstLinkOf(url)) Linkfun(*link, {}, OpenUiType::OPENTYPE_DEFAULT);
    RangeWatch(false, engine::Vector3(0, 0, 0), 0);
    // The link above has run by now; only a task with FLYING_SHOES 1 goes on to the watch and the
    // icon.
    if (!guildTask || guildTask->FLYING_SHOES != 1) return;
    const Pieces pieces = Split(url);
    const T_base_scene_monster* spot = pieces.size() > 2 ? Spot(pieces[2]) : nullptr;
    if (!spot) return;
    engine::Vector3 target = GetNearPos(*spot);
    // Height is set to 0, as in the NPC form, so the range check works on ground positions.
    target.y = 0;
    if (NearTarget(spot->SCENE_ID, target)) {
        PostUi(kSetGuildMissionTransferIconState, false, ptd, guildTask);
        return;
    }
    RangeWatch(true, target, kEndTransferDistance);
    // The record is the caller's (the task track replaces its own at every redraw): the timer
    // keeps a copy of it as it was when the link ran.
    std::shared_ptr<const Com::Message::GuildTaskMsg> record =
        ptd ? std::make_shared<const Com::Message::GuildTaskMsg>(*ptd) : nullptr;
    // The copied record lives as long as the timer's action. A null `ptd` stays null and is posted
    // as such. `guildTask` is kept as a plain pointer, so its row must outlive the delay.
    TimerManager::Main().doOnce(kTransferIconDelayMs, common::Action([record, guildTask] {
        PostUi(kSetGuildMissionTransferIconState, AutoPlayRunning(), record.get(), guildTask);
    }));
}
