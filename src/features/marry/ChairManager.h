#pragma once
// The wedding chairs of the scene, by marriage id: the couples sitting on them and the chair
// objects. Partial: the marriage feature seats and raises couples; map entry clears them all.
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "world/entity/controller/ControllerManagerBase.h"

class BaseController;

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

    // One chair goes (nothing for an unknown marriage id).
    void RemoveChair(int32_t marryId);
    // Every chair goes, and whatever else stands under the chairs' parent.
    void ClearAll();

private:
    inline static ChairManager* _instance = nullptr;
};
