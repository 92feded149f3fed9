#pragma once
// What a character looks like: per look slot the style last applied and the style to show; a
// refresh computes the show styles from the object's data and applies the differences through
// the model builder, the riding and the follower operations of the world-object base.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/controller/Components.h"

namespace engine {
class GameObject;
}
class CharacterGene;

// What the main player's look is made of, gathered by the features that own it (bag, mount,
// tail, glove, wing, fashion, artifact). The buff styles are the owner's own buff part's.
struct MainPlayerLookSources {
    std::vector<int> equippedItemIds;  // the equipment pack, in pack order
    int mountModelId = 0;
    int tailModelId = 0;  // GetModelIDByTailData of the tail data's level
    int gloveModelId = 0;
    int wingModelId = 0;
    std::array<int, 12> equipFashionId{};  // worn fashion id of type t at t - 1
    int artifactFashionId = 0;             // the artifact in use (0 none)
};

// What the look of another player (or of a monster dressed as one) is made of, from the
// server's remote-player record.
struct RemoteLookRecord {
    std::vector<int> equips;
    std::vector<int> fashion;
    bool isMonster = false;
    bool Faker = false;
    int starEquipStyle = 0;
    int CurrnWingWear = 0;
    int TailModel = 0;
    int GloveID = 0;
    int MountModel = 0;  // the ridden mount's (or its transformation's) model, 0 when not riding
    // (key, value) pairs of the pets in use: styles for players, pet base ids for monster players.
    std::vector<std::pair<int, int>> UsePets;
};

// The local player's settings for other players' looks (all off without a setting record),
// and the substitute right weapons by career 1 to 4.
struct OtherPlayersDisplay {
    bool ShowOtherWeapon = false, ShowOtherCloth = false, ShowOtherWing = false, ShowOtherPet = false;
    std::array<int, 4> Shieldingweapons{};
};

class EquipModelMgr : public ComponentBase {
public:
    using LoadCallback = std::function<void(bool, int, engine::Ref<engine::GameObject>, const std::string&)>;
    explicit EquipModelMgr(BaseController* bc) : ComponentBase(bc) {}

    // Gathers the main player's look sources; unset, the look is empty.
    static inline std::function<MainPlayerLookSources()> GetMainPlayerLookSources;
    // The remote-player record of a remote player or summon (none when it has none).
    static inline std::function<std::optional<RemoteLookRecord>(BaseController&)> GetRemoteLookRecord;
    // Writes the pets in use back into that record (the worn pet item's rule changes the record).
    static inline std::function<void(BaseController&, const std::vector<std::pair<int, int>>& usePets)>
        SetRemoteUsePets;
    static inline std::function<OtherPlayersDisplay()> GetOtherPlayersDisplay;
    // Posted after the main player's look changed (bag model, mount button).
    static inline std::function<void()> OnMainLookRefreshed;
    // Pets helping in instances: the current help type of the instance data (0 none), a remote
    // player's help pets of a type, the main player's shown pets of a type, a pet's grade
    // (none for a pet the pet data does not know); the remote players' follow pets.
    static inline std::function<int()> CurPetHelpType;
    static inline std::function<std::vector<std::pair<int, int>>(const std::string& fighterId, int helpType)> RemoteHelpPets;
    static inline std::function<std::vector<std::pair<int, int>>(int helpType)> MainShowPets;
    static inline std::function<std::optional<int>(int petId)> PetGrade;
    static inline std::function<void(const std::string& fighterId, bool add, int style)> ChangeFollowPet;
    // A remote player's star-equipment figure, added or removed at once (its manager's).
    static inline std::function<void(const std::string& fighterId, bool on, int style)> ChangeStarEquip;
    // The bag refreshes the worn equipment that carries a pet (the bag's home sets it).
    static inline std::function<void()> RefreshFollowPetEquip;

    CharacterGene* characterGene() const;
    void Init() {
        CORV_HOTFIX_HOOK(void, "__EquipModelMgr__Init_Void__Delegate", this);
        RefreshEquips();
    }
    void RefreshEquips();
    ModelEquipInfo GetRightModelStyle() const;
    void ShowEquips(bool refreshRemotePlayerBaoBao);
    // The look of another player and of a monster player, applied.
    void RemoterRefreshEquips(const RemoteLookRecord& r);
    void RemoterPlayerMonsterEquips(const RemoteLookRecord& r);
    // A remote player's pets: help pets in an instance, else its pets in use, else none.
    void SetPet(const RemoteLookRecord& r);
    // The main player's help pets of the current instance.
    void RefreshPet();
    void RefreshMuilityPetEqps(const std::vector<std::pair<int, int>>& pets);
    // (key, pet base id) pairs to (key, style) of pets of order above 2.
    static std::vector<std::pair<int, int>> GetMonsterUsePets(const std::vector<std::pair<int, int>>& usePets);
    // A summon wearing its master's look: the main player's, or another player's record.
    void SummonRefreshEquips(const std::string& fight);
    void RemoterRefreshSummonEquips(const std::string& fight);
    void ChangeEquip(int laststyle, int showstyle, LoadCallback ChangeOverAction, bool isRecordActive);
    void RemoveLastThenChangeEquip(int laststyle, int showstyle, std::function<void()> OnRemoveLastOver,
                                   LoadCallback ChangeOverAction);
    void ChangeWeapon(int letfstyle_, int rightStyle);
    void ChangeCloth(int style_);
    void ChangeToufa(int style_, bool isRecordActive);
    // The shown right weapon and cloth into the main player's role record.
    void updateCharacterInfo();
    // MODEL_ID of the tail row of that level; 0 without one.
    static int GetModelIDByTailData(int tailStyle);
    void UpdateTail(int tailID);
    // The glove data's worn right-hand glove model (below 1: none) replaces the shown glove.
    void UpdateGlove(int gloveModelId);
    // One fashion slot changed without a full refresh: a style the model-show table does not know
    // is ignored, 0 takes the slot's part off.
    void ShowEquipsFashionCloth(int ShowClothStyle);
    void ShowEquipsFashionWeapon(int ShowWeaponStyle);
    void ShowEquipsFashionWings(int ShowWingsStyle);
    void ShowEquipsFashionToufa(int ShowToufaStyle);
    void ShowEquipsFashionMount(int ShowMountStyle);
    void GetOffMount();
    void InitSlefFollowPet();
    void HideOrShowEquip(const std::string& bindpoint, bool isShow);
    void OnWeaponModelLoadReady(bool loadsuccess, int entityid, engine::Ref<engine::GameObject> weaponModel,
                                const std::string& bindpoint);
    void OnWingModelLoadReady(bool loadsuccess, int entityid, engine::Ref<engine::GameObject> obj,
                              const std::string& bindPoint);
    void OtherEquipModelLoadReady(int entityid, engine::Ref<engine::GameObject> obj, const std::string& bindPoint);
    engine::Ref<engine::GameObject> GetWeaponShoot() const;
    bool HasWeapon() const {
        CORV_HOTFIX_HOOK(bool, "__EquipModelMgr__HasWeapon_Boolean__Delegate", this);
        return _showRightWeaponStyle != 0 || _showLeftWeaponStyle != 0;
    }
    void ClearPet();
    void ClearEquipRecord();
    void Reset();
    void Clear() override;
    bool IsFishRod(int style) const;

    // A weapon model loaded on the main player while buffs forbid vehicles: the player holds it
    // as its prop (set by the player control).
    static inline std::function<void(BaseController& owner, engine::Ref<engine::GameObject> weapon)> MainWeaponLoaded;

    engine::Ref<engine::GameObject> WeaponShoot;
    int32_t _lastRightWeaponStyle = 0, _lastClothStyle = 0, _lastWingsStyle = 0, _lastLeftWeaponStyle = 0,
            _lastToufaStyle = 0, _lastMountStyle = 0, _lastElfStyle = 0, _lastStarEquipStyle = 0, _lastTailStyle = 0,
            _lastGloveStyle = 0, _lastWarSoul = 0;
    int32_t _showClothStyle = 0, _showRightWeaponStyle = 0, _showWingsStyle = 0, _showLeftWeaponStyle = 0,
            _showToufaStyle = 0, _showMountStyle = 0, _showElfStyle = 0, _showStarEquipStyle = 0, _showTailStyle = 0,
            _showGloveStyle = 0, _showWarSoul = 0;

private:
    // The wing and hair parts' load callback.
    LoadCallback WingLoaded();
    void TakeLook(const ModelEquipInfo& look);
    void ApplyItemsAndFashion(const RemoteLookRecord& r, bool monster);
    void ApplyBuffsAndDisplay();
    int GetSelfElfStyle(int style) const;
    // The shared steps of the one-slot fashion changes; false when the style is unknown.
    bool ShowFashionPart(int32_t& last, int style, bool removeFirst, LoadCallback loaded);
};
