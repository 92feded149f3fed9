#pragma once
// The disguise of a world object: a second character model built from a base model and parts,
// swapped in for the object's own model and back when the disguise ends. Buffs drive it; for
// the main player a transformation disguise also switches the skill pad to its make-up layout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/Components.h"

class CharacterGene;
namespace engine {
class GameObject;
}

struct MakeUpData {
    int MakeUpId = 0;
    bool IsTransform = false;
    int BaseModelId = 0;
    int ClothID = 0, LeftWeapon = 0, RightWeapon = 0, WingID = 0, HatID = 0;
    std::string particleName;
};

class MakeUpMgr : public ComponentBase {
public:
    using ShamHandler = std::function<void(int normalSkillId, const std::vector<int>& skillIds)>;

    explicit MakeUpMgr(BaseController* owner = nullptr);
    ~MakeUpMgr() override;
    // The object's manager, made on first use (null without an object or its parts).
    static MakeUpMgr* Of(BaseController* bc);

    std::shared_ptr<CharacterGene> charGenMakeUp;
    std::shared_ptr<MakeUpData> curMakeUpData;
    std::vector<ShamHandler> ShamMakeUpSkillDataEvent;  // chained: all run
    int normalSkillid = 0;
    std::vector<int> Skillids;

    void RefreshMakeUp(std::shared_ptr<MakeUpData> data);
    void StartMakeUp(std::shared_ptr<MakeUpData> mpData);
    void StopMakeUp() {
        CORV_HOTFIX_HOOK(void, "__MakeUpMgr__StopMakeUp_Void__Delegate", this);
        StopMakeUp(false);
    }
    void StopMakeUp(bool IsClient);
    void OnLoadBaseModelCallBack(bool loadsuccess, int entityid, engine::Ref<engine::GameObject> obj,
                                 const std::string& bindPoint);
    void ChangeModelToMakeUp();
    void ChangeModelToNormal(bool IsClient);
    void ControllFlow();
    void AddShamMakeUpEvent(ShamHandler callback, int noramlSkillid, std::vector<int> skillids);
    void CleanShamMakeUpEvent() {
        CORV_HOTFIX_HOOK(void, "__MakeUpMgr__CleanShamMakeUpEvent_Void__Delegate", this);
        ShamMakeUpSkillDataEvent.clear();
    }
    void Clear() override;

private:
    bool IsMainPlayer() const;
};
