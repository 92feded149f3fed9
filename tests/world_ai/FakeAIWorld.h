#pragma once
// The world above the auto-play for its tests and bench: the main player, a monster table and
// an escort cart set by hand, counters of what the auto-play asked of the movement part.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/ai/AIWorld.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

struct FakeWorld : IAIWorld {
    bool autoGame = false;     // the main player's auto mode and the main screen's auto-fight
    bool autoPickMap = false;  // drops are picked up automatically on this map
    // The nearest-drop search: its answer, and each search's distance and count.
    std::optional<AIDropView> nearDrop;
    size_t dropCount = 0;
    int32_t bagEmptyGrids = 1;
    std::vector<std::pair<int, int>> searches;
    BaseController* major = nullptr;
    bool joystick = false;
    int stops = 0, reached = 0, moves = 0;
    std::vector<AIMonsterView> monsters;

    BaseController* MainPlayer() override { return major; }
    bool IsAutoGame() override { return autoGame; }
    bool JoyStickMoving() override { return joystick; }
    void StopAutoMoveDoAction(BaseController&) override { ++stops; }
    bool MoveMessageDue(BaseController&, int32_t) override { return true; }
    void ReportReached(BaseController&) override { ++reached; }
    void MoveTo(BaseController&, engine::Vector2, std::vector<MapGrid>) override { ++moves; }
    std::vector<AIMonsterView> Monsters() override { return monsters; }
    std::optional<AIMonsterView> MonsterOf(const BaseController* bc) override {
        for (const auto& m : monsters)
            if (m.bc == bc) return m;
        return std::nullopt;
    }
    // Remote players in table order; those in `remoteInfo` have their info.
    std::vector<BaseController*> remotes, remoteInfo;
    std::vector<BaseController*> RemotePlayers() override { return remotes; }
    bool RemoteHasInfo(const BaseController* bc) override {
        return std::find(remoteInfo.begin(), remoteInfo.end(), bc) != remoteInfo.end();
    }
    bool RemoteShownAsMonster(const BaseController*) override { return false; }
    int32_t RemotePlayerLevel(const BaseController*) override { return 1; }
    std::vector<BaseController*> Summons() override { return {}; }
    std::vector<BaseController*> Partners() override { return {}; }
    bool IsAutoPickMap() override { return autoPickMap; }
    std::optional<AIDropView> GetNearDropItem(int, engine::Vector3, const OnPickupFilter&) override { return {}; }
    std::optional<AIDropView> GetBestNearDropItem(engine::Vector3) override { return {}; }
    std::optional<AIDropView> FindNearDropItems(int distance, int maxCnt, const OnPickupFilter&) override {
        searches.push_back({distance, maxCnt});
        return nearDrop;
    }
    size_t DropCount() override { return dropCount; }
    int32_t BagEmptyGrids() override { return bagEmptyGrids; }
    bool PickDropItem(const std::string&, engine::Vector3, float) override { return false; }
    bool HasDrop(const std::string&) override { return false; }
    void MoveWithArrival(BaseController&, engine::Vector2, std::function<void()>) override { ++moves; }
    void StopWithoutDone(BaseController&) override {}
    int32_t SummonFollowerType(const BaseController*) override { return 1; }
    int32_t CurrentInstanceID() override { return instanceId; }
    int32_t instanceId = 0;
    bool InLevel() override { return false; }
    bool InstanceGuide(const Com::Message::S_SYN_INS_MONS_SEQ*&, const Com::Message::S_SYN_INS_MONS_KILL_NUM*&) override {
        return false;
    }
    bool MainScreenAutoFight() override { return autoGame; }
    void MainScreenClickAutoGame() override {}
    bool MainPlayerGathering() override { return false; }
    bool IsInRange(engine::Vector3 p, int r) override { return inRange && inRange(p, r); }
    std::function<bool(engine::Vector3, int)> inRange;
    BaseController* MajorDartcar() override { return cart; }
    void ShowSingleItemUseTip(int32_t) override {}
    void SendEnterInstance(int32_t id) override { entered.push_back(id); }
    engine::Vector3 GetNearPos(const std::vector<std::string>& pos) override {
        if (pos.size() < 2) return {};
        return {float(std::atof(pos[0].c_str())), 0, float(std::atof(pos[1].c_str()))};
    }
    bool FollowingLeader() override { return following; }
    void TurnToward(engine::Vector3 p) override { turnedTo.push_back(p); }
    BaseController* cart = nullptr;
    std::vector<int32_t> entered;
    bool following = false;
    std::vector<engine::Vector3> turnedTo;
};

// Open walkable ground of n by n cells of one world unit for the path search.
inline void OpenGround(int n) {
    mapfile::Grid g;
    g.rows = g.cols = n;
    g.width = g.height = n * 25;
    g.cells.assign(size_t(n) * n, 7);
    Astar::Init(g);
}
