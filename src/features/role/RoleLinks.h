#pragma once
// The role record's calls into the layers above it (skills, cameras, the bag, the system
// manager, head displays, the map and the player controller). Each provider's installer sets its
// calls; an unset call is skipped (or answers the neutral value) so the record still updates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

namespace Com::Message {
class PlayerDailyDataMsg;
}

// The wait of a panel's instance-entry button until the server answers the entry (the copy map's
// EnterInstanceWait): the button greyed and deaf to taps, back with a tip when no entry came.
class InstanceEntryWait {
public:
    virtual ~InstanceEntryWait() = default;
    virtual bool Waiting() const = 0;
    virtual void Start(const engine::Ref<engine::GameObject>& button) = 0;
};

struct RoleLinks {
    // The level has changed: the skills learn what the new level opens
    // (NewSkillsData.CheckAutoLearnSkill).
    std::function<void()> onLevelSet;
    // The login fill is done: the game constants derive the role's settings keys
    // (GameConst.SetPlayerInfoRefersConst, when the game manager has its constants).
    std::function<void()> onValuesSet;
    // CamerasManager.ShowUpGradeEffect.
    std::function<void()> showUpGradeEffect;
    // SkillEffectManager.ShakeCamera(index).
    std::function<void(int32_t)> shakeCamera;
    // Pad_Bag.RefreshWhenLevelUp on the bag panel.
    std::function<void()> bagRefreshWhenLevelUp;
    // BagPacks.HaveChecked = false, then BagPacks.CheckHighQuialty.
    std::function<void()> bagCheckHighQuality;
    // The treasure-map quick-use offer when automatic use is switched off: the first treasure
    // map of the bag in the right-bottom quick-use tip.
    std::function<void()> offerTreasureMap;
    // SystemManager.SendPlayerInfoPoint(type, cid, guildid, guildType, content) when the system
    // manager exists.
    std::function<void(int32_t, uint32_t, int32_t, const std::string&, const std::string&)> sendPlayerInfoPoint;
    // SystemManager.RefreshDailyData(msg, zeroclock); false when there is no system manager.
    std::function<bool(const Com::Message::PlayerDailyDataMsg&, bool)> refreshDailyData;
    // HeadsDisplay.UpdateHeadDisplay(player, "", "", 0, null) and UpdateSchool(player) of the
    // main player.
    std::function<void()> updateMainHeadDisplay;
    // HeadsDisplay.UpdateHeadDisplay(player, "", "", 0, null) of the main player alone (the rename).
    std::function<void()> redrawMainHeadDisplay;
    // PlayerManager.SetVipName(main player's controller, VIP end time, remove).
    std::function<void(uint32_t vipEndTime, bool remove)> setMainVipName;
    // PlayerManager.SetTitleByID(main player's controller, ids): the worn titles on the head plate.
    std::function<void(const std::vector<int32_t>& ids)> setMainPlayerTitles;
    // MapManager.isCurmapCutSceneMap().
    std::function<bool()> isCurmapCutSceneMap;
    // MapManager.currentId.
    std::function<int32_t()> currentMapId;
    // The player controller's attribute component takes the record
    // (AttributeInfo.SetPlayerAttribValue) and its life bar redraws (Health.UpdateUI(0)).
    std::function<void()> refreshPlayerAttributes;
    // Pad_Tutorial.CheckTutorial(false) on the running tutorial.
    std::function<void()> checkTutorial;
    // Pad_HaoliData.GetRedCardLeftTime(): the red card's time left (0: none).
    std::function<int64_t()> redCardLeftTime;
    // Pad_MainGUI.CheckAppTip() on the main screen panel.
    std::function<void()> checkAppTip;
    // Pad_FishData.CheckAutoFish().
    std::function<void()> checkAutoFish;
    // Pad_NewServerData.SetLevelTime(level, server seconds): when the level was reached.
    std::function<void(int32_t level, int32_t time)> setLevelTime;

    // --- rolepage: the role panel data's requests of the equipment forge ---
    // CServicesEquipment.SendEquipmentDevelop().
    std::function<void()> sendEquipmentDevelop;
    // CServicesEquipment.SendEquipmentUpLevel(step).
    std::function<void(int32_t step)> sendEquipmentUpLevel;

    // ---- rolejob: the job change panel's calls ----
    // CopyMapConst.TransferInstanceID(): the transfer trial instance.
    std::function<int32_t()> transferInstanceID;
    // CServicesInstance.SendEnterInstance(instance id, npc id).
    std::function<void(int32_t, int32_t)> sendEnterInstance;
    // A new wait for one page's instance-entry button (its owner: the instance-entry wait's home).
    std::function<std::unique_ptr<InstanceEntryWait>()> makeEnterInstanceWait;
    // ChatData.SendMsg(chat type, text, local, charge): a line filed in the chat here, nothing to the server.
    std::function<void(int32_t, const std::string&, bool, bool)> chatSendMsg;
    // EquipConst.GetEquipPosBySvrPos(server position): the player view's cell of a position.
    std::function<int(int)> equipPosBySvrPos;
    // EquipConst.GetEquipByIndex(cell): the server position of a cell, 0 beyond the last.
    std::function<int(int)> equipByIndex;

    static RoleLinks& links();

    // Sends the instance entry from a page's button behind the button's wait, made on first use
    // in *wait: nothing is sent while an earlier entry of the button still waits (a hanging server
    // would otherwise get one entry a tap and the player no word). The button greyed meanwhile
    // is the given one, else the one being tapped. False when nothing was sent.
    static bool SendEnterInstanceWaited(std::unique_ptr<InstanceEntryWait>& wait,
                                        const engine::Ref<engine::GameObject>& button, int32_t id, int32_t npc);
};

// The hooks the role record provides: the player filter of derived reward lists, the role facts
// of item checks, tips and cost helpers, and the role's settings flags.
void InstallRoleLinks();
