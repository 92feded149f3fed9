#pragma once
// What the auto-play asks of the world above it: the main player's movement part and mode,
// the joystick, the monster, remote-player, summon and partner tables, the drops, and the
// task and instance data. The player and object layers sit above this one, so start-up puts
// one implementation behind AImgr::World.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "world/scene/MapGrid.h"

class BaseController;
namespace Com::Message {
class S_SYN_INS_MONS_SEQ;
class S_SYN_INS_MONS_KILL_NUM;
}  // namespace Com::Message

// A monster of the monster table as target choice sees it.
struct AIMonsterView {
    BaseController* bc = nullptr;
    int32_t sceneMonsterId = 0;
    int32_t isCollect = 0;
    std::string wabaofightid;
    bool canSelectToAttack = false;
};

// A drop on the ground (world x, z).
struct AIDropView {
    std::string DropID;
    float x = 0, y = 0;
};

using OnPickupFilter = std::function<bool(const AIDropView&)>;

class IAIWorld {
public:
    virtual ~IAIWorld() = default;

    // The main player (none before it spawns) and its auto mode.
    virtual BaseController* MainPlayer() = 0;
    virtual bool IsAutoGame() = 0;
    virtual bool JoyStickMoving() = 0;

    // The movement part of an object.
    virtual void StopAutoMoveDoAction(BaseController& bc) = 0;
    // True once the move-message interval has passed since the last move message (timer ms).
    virtual bool MoveMessageDue(BaseController& bc, int32_t now) = 0;
    // Reports the end of the current automatic move as reached.
    virtual void ReportReached(BaseController& bc) = 0;
    virtual void MoveTo(BaseController& bc, engine::Vector2 end, std::vector<MapGrid> path) = 0;
    // A searched walk to a point with an arrival action (followers); stopping without it.
    virtual void MoveWithArrival(BaseController& bc, engine::Vector2 goal, std::function<void()> onReach) = 0;
    virtual void StopWithoutDone(BaseController& bc) = 0;
    // A summon's follow kind: 0 stays put, 1 follows its master, 2 has no AI.
    virtual int32_t SummonFollowerType(const BaseController* bc) = 0;

    // Tables, each in its manager's order.
    virtual std::vector<AIMonsterView> Monsters() = 0;
    virtual std::optional<AIMonsterView> MonsterOf(const BaseController* bc) = 0;
    virtual std::vector<BaseController*> RemotePlayers() = 0;
    // Whether the remote player's info has arrived.
    virtual bool RemoteHasInfo(const BaseController* bc) = 0;
    virtual bool RemoteShownAsMonster(const BaseController* bc) = 0;
    virtual int32_t RemotePlayerLevel(const BaseController* bc) = 0;
    virtual std::vector<BaseController*> Summons() = 0;
    virtual std::vector<BaseController*> Partners() = 0;

    // Drops.
    virtual bool IsAutoPickMap() = 0;
    virtual std::optional<AIDropView> GetNearDropItem(int range, engine::Vector3 centre, const OnPickupFilter& f) = 0;
    virtual std::optional<AIDropView> GetBestNearDropItem(engine::Vector3 centre) = 0;
    virtual std::optional<AIDropView> FindNearDropItems(int distance, int maxCnt, const OnPickupFilter& f) = 0;
    virtual size_t DropCount() = 0;
    virtual int32_t BagEmptyGrids() = 0;
    // True when the pick request went out.
    virtual bool PickDropItem(const std::string& dropId, engine::Vector3 centre, float range) = 0;
    virtual bool HasDrop(const std::string& dropId) = 0;

    // Instances and the main screen.
    virtual int32_t CurrentInstanceID() = 0;
    virtual bool InLevel() = 0;
    // The shown instance guide's current monster wave and kill numbers; false when no guide
    // shows (either may be none while it does).
    virtual bool InstanceGuide(const Com::Message::S_SYN_INS_MONS_SEQ*& monsSeq,
                               const Com::Message::S_SYN_INS_MONS_KILL_NUM*& monsNum) = 0;
    virtual bool MainScreenAutoFight() = 0;
    virtual void MainScreenClickAutoGame() = 0;

    // The main player's gather bar is up; the player is within range (world units) of a point.
    virtual bool MainPlayerGathering() = 0;
    virtual bool IsInRange(engine::Vector3 pos, int range) = 0;
    // The main player's escort cart, none without one.
    virtual BaseController* MajorDartcar() = 0;
    // Arrival actions: a bag item's use tip, the entry request of an instance.
    virtual void ShowSingleItemUseTip(int32_t playerpackId) = 0;
    virtual void SendEnterInstance(int32_t instanceId) = 0;

    // Missions: the spawn point of a position list (grid x, y alternating) nearest the main
    // player, in grid units; whether the main player follows its team leader; turning the
    // main player toward a world point.
    virtual engine::Vector3 GetNearPos(const std::vector<std::string>& pos) = 0;
    virtual bool FollowingLeader() = 0;
    virtual void TurnToward(engine::Vector3 worldPos) = 0;
};
