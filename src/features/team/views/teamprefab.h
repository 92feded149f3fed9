#pragma once
// A mate slot of the team view: model, name, level, career, power, online state, leader, couple
// and lock marks, the add button of an empty slot, the player menu of a mate and the removal of a
// hired robot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"

class GuiModelBag;
class UILabel;
class UISprite;

class teamprefab : public engine::Behaviour {
public:
    engine::Ref<UILabel> ClearBtnName;
    engine::Ref<UILabel> namelab, lvl;
    engine::Ref<UISprite> carr;
    engine::Ref<UISprite> CpSprite;
    engine::Ref<engine::GameObject> captain;
    engine::Ref<GuiModelBag> modelbag;
    engine::Ref<UILabel> powerValue;
    engine::Ref<engine::GameObject> ClearRobot;
    engine::Ref<engine::GameObject> ClearBg;
    uint32_t cid = 0;
    std::string Name;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> addBtnGo;
    engine::Ref<engine::GameObject> msgGo;
    bool isClick = false;
    engine::Ref<UILabel> state;
    bool isApplyItem = false;
    std::optional<team_teammate> teamdata;
    std::vector<int32_t> playerId;

    void Awake() override;
    void SetData(const team_teammate* data, bool isApply);
    void SetIsClick(bool clk) {
        CORV_HOTFIX_HOOK(void, "__teamprefab__SetIsClick_Boolean_Void__Delegate", this, clk);
        isClick = clk;
    }
    void SetCpIconShow(bool isShow);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& txt);
#pragma GCC diagnostic pop
    void SetLvl(const std::string& txt);
    void SetCaption(const std::string& fightId);
    void SetCarr(uint32_t carr_);
    void SetPoweValue(int32_t value);
    void SetLock(bool isLock);
    void SetModel(const team_teammate& data, bool isAllrefresh);
    void OnClickAddPl(engine::Ref<engine::GameObject> go);
    void OnClickCloseBg(engine::Ref<engine::GameObject> go);
    void OnClick();
    void OnClickRemoveRobot();
    void addfiend();
    void kickTeam();
    void promoteToCap();
    void privateChat();
    void check();
    void SendTestMsg();
    // Every material of the skinned meshes, meshes and particles under trans onto one render queue.
    static void setFinalQueu(engine::Ref<engine::Transform> trans, int32_t finalQuee);

private:
    bool IsSelf() const;
};
