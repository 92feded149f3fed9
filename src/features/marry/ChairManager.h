#pragma once
// The couple chairs of the open world, by marriage id: the main player's own chair, the chairs
// of other couples in view, and the couples of other players still waiting for their mate.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/ControllerManagerBase.h"

class BaseController;
class ChairController;
namespace engine {
class Transform;
}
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
    static ChairManager* Instance() {
        CORV_HOTFIX_HOOK(ChairManager*, "__ChairManager__get_Instance_ChairManager__Delegate", nullptr);
        return _instance;
    }
    // The map scene's manager; made on a kept object (with its chairs' parent) when the scene
    // brought none.
    static ChairManager& CreateInstance();

    // What the chairs read of the other players in view; the remote-player manager sits above
    // the chairs, so its links set these. Unset, no remote player is known.
    struct RemoteSeat {
        int32_t cid = 0;
        uint32_t sex = 0;  // 1 female
        std::string ChairType;
        BaseController* controller = nullptr;  // none while not spawned
    };
    static inline std::function<std::optional<RemoteSeat>(const std::string& fighterId)> FindRemotePlayer;
    static inline std::function<std::string(int32_t cid)> RemoteFightIdByCid;
    // Where a remote player stands when it gets up (the remote-player manager's object).
    static inline std::function<engine::Ref<engine::Transform>()> RemotePlayerParent;

    // Both tables always hold the same keys.
    std::map<int32_t, ChairInfo> ChairInfoDictionary;
    std::map<int32_t, engine::Ref<ChairController>> ChairColntrollerDictionary;
    // Couples of other players seen so far: marriage id to at most two fighter ids.
    std::map<int32_t, std::vector<std::string>> TempDictionary;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The main player sits down with the mate (the sit reply), or stands up.
    void AddSelfChair();
    void RemoveSelfChair();
    void AddRemoterChair(int32_t type, int32_t marryId, const std::string& fightIdA, const std::string& fightIdB);
    // One chair goes (nothing for an unknown marriage id).
    void RemoveChair(int32_t marryId);
    // An around-data record: notes the player as one partner of a sitting couple.
    void CheckRemoterChairInfo(const Com::Message::PlayerDataMsg& msg);
    // A second after the around data: complete couples get their chairs.
    void CheckRemoterChair();
    // The chair of the couple the leaving player belongs to goes.
    void CheckRemoveChair(const std::string& fightid);
    void CheckRemoveChair(const std::vector<std::string>& FighterIDs);
    // A remote player went: when it is the mate, the main player's chair goes.
    void MateIsOffline(int32_t playerId);
    // Every chair goes, and whatever else stands under the chairs' parent; pending couples stay.
    void ClearAll();

    void AddChair(const ChairInfo& info);
    void AddLocalMapChair(const ChairInfo& info);
    bool IsMajor(int32_t playerId) const;
    // Chairs that lost a seated partner go.
    void CheckNullChair();
    void Dispose();

    // The model of a chair type, 0 without a row.
    static int32_t ChairModelOf(int32_t chairType);
    // "marryId_chairType" split; nullopt unless two whole-number parts.
    static std::optional<std::pair<int32_t, int32_t>> SplitChairType(const std::string& text);

    float _tm = 0;

private:
    inline static ChairManager* _instance = nullptr;
};
