#pragma once
// The wedding chairs of the scene, by marriage id: the couples sitting on them and the chair
// objects. Partial: the marriage feature seats and raises couples; map entry clears them all.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "world/entity/controller/ControllerManagerBase.h"

class BaseController;
namespace Com::Message {
class PlayerDataMsg;
}

// One chair's couple.
struct ChairInfo {
    int32_t MarryId = 0;
    int32_t FemalePlayerId = 0;
    int32_t MalePlayerId = 0;
    int32_t ChairModelId = 0;
    std::string FemaleFightId;
    std::string MaleFightId;
};

class ChairManager : public ControllerManagerBase {
public:
    static ChairManager* Instance() { return _instance; }

    // Both tables always hold the same keys.
    std::map<int32_t, ChairInfo> ChairInfoDictionary;
    std::map<int32_t, engine::Ref<BaseController>> ChairColntrollerDictionary;

    void Awake() override;
    void OnDestroy() override;

    // The chair a remote player sits on, noted from its record's chair type ("chairId_seat").
    struct RemoterChair {
        int32_t ChairId = 0;
        std::string Seat;
        int32_t PlayerId = 0;
    };
    // By fighter id; a record without a chair type drops the player's note.
    std::map<std::string, RemoterChair> RemoterChairs;
    // The spouse's player id while the main player is married, 0 otherwise (the marriage data
    // sets it).
    int32_t SelfMatePlayerId = 0;

    void CheckRemoterChairInfo(const Com::Message::PlayerDataMsg& record);
    // Settles the noted pairs a second after the around data: each noted player goes on its
    // seat of a chair the scene holds.
    void CheckRemoterChair();
    // The chairs of the named players (from their noted chair type) go.
    void CheckRemoveChair(const std::string& fighterId);
    void CheckRemoveChair(const std::vector<std::string>& fighterIds);
    // A remote player went: when it is the main player's spouse, the own chair goes.
    void MateIsOffline(int32_t playerId);
    // The main player's own wedding chair (the one its spouse shares) goes.
    void RemoveSelfChair();

    // One chair goes (nothing for an unknown marriage id).
    void RemoveChair(int32_t marryId);
    // Every chair goes, and whatever else stands under the chairs' parent.
    void ClearAll();

private:
    inline static ChairManager* _instance = nullptr;
};
