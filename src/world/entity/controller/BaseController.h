#pragma once
// The behaviour every object standing in the world carries (main player, remote players,
// monsters, NPCs, partners, summons, elves, mounts, scene buffs, chairs): identity, action
// state, parts, model pieces and action-state graph; placement, movement reports and speed;
// death and removal, visibility, riding, beds, followers, fishing and swimming. What it needs
// of combat, AI, effects, the main screen and the map comes through WorldObjectHooks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace engine {
class GameObject;
class Transform;
class CharacterController;
}  // namespace engine
class CacheModelInfo;
class StateGraphInstance;
struct MonsterHealthRecord;
class BaseAttrInfo;
class BuffMgr;
struct T_base_skill_release;
struct T_base_jump_point;
struct T_base_modelshow;
enum class BindPointType : int32_t;
enum class eEntityModelShowType : int32_t;
enum class eParticleEffectType : int32_t;

// The mount part (the world-object managers make it): the mount instance and its moves.
class IMountPart : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    virtual BaseController* MountInstance() const = 0;
    virtual int MountStyle() const = 0;
    virtual void GetOnMount(int style) = 0;
    virtual void GetDownMount() = 0;
    virtual void HideMount() = 0;
    virtual void ShowMount() = 0;
};
// The fishing part: rod, hook and catch.
class IFishPart : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    virtual void FinishFish() = 0;
    virtual void FinishFish2() = 0;
    // The world side of entering a fishing step.
    virtual void StartFinish() = 0;
    // The pull: the fish hangs on the hook when it succeeded.
    virtual void FishingLaGan(bool success) = 0;
    // A right-hand weapon model of a rod style has loaded.
    virtual void InitFishGameObject(engine::Ref<engine::GameObject> model) = 0;
};
// The bed part of remote players: the offline and the hall bed.
class IBedPart : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    virtual void ShowBed(int style) = 0;
    virtual void CloseBed() = 0;
    virtual void ShowBed_ShengDian(int style) = 0;
    virtual void CloseBed_ShengDian() = 0;
    // A bed model is shown under the character (a part that never loads one has none).
    virtual bool IsShowBedModel() const {
        CORV_HOTFIX_HOOK(bool, "__IBedPart__IsShowBedModel_Boolean__Delegate", this);
        return false;
    }
};

struct ElfInfo;
class SummonController;
class PartnerController;
enum class eElfType : int32_t;
// The pet part (the world-object managers make it): babies, the magic weapon, NPC followers.
class IPetsPart : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    virtual bool CanSpanBaoBao() const = 0;
    virtual bool HasInitialisedBaoBao() const = 0;
    virtual void SpawnPet(BaseController* master, eElfType type, const ElfInfo& info) = 0;
    virtual void SpawnPvpPet(BaseController* master, eElfType type, const ElfInfo& info) = 0;
    virtual void ForceRemovePets(bool elf, bool baby, bool magic) = 0;
    virtual void RemoveNpcFollower(int npcfollowerid) = 0;
};

struct WorldObjectConsts {
    int RedNameLimit = 0;
    int SwimManBuffID = 0, SwimWomanBuffID = 0, FuTouBufflD = 0;
    std::string SwimParticleName;
    float SwimSpacTme = 0;
};

// Services of other subsystems, set at start-up; unset, each gives the neutral answer.
struct WorldObjectHooks {
    // Loads a shader by name for that object (cached ones at once); the shader layer sets it.
    static inline std::function<void(BaseController&, const std::string& shaderName,
                                     std::function<void(std::shared_ptr<engine::Shader>)> done)>
        LoadShader;
    static inline std::function<bool()> IsChangingMap;
    static inline std::function<bool()> IsNoMountMap;
    static inline std::function<bool()> TimelineForbidSkill;
    static inline std::function<bool()> MainPlayerCollecting;
    // C_MOUNT_OPERATION (1 on, 0 off).
    static inline std::function<void(int)> SendMountOperation;
    // C_SYN_PATH of the main player to targetPos (world units) with the move type.
    static inline std::function<void(engine::Vector3 targetPos, int movetype)> SendSynPath;
    // The main player's angle (whole degrees) toward the point of its latest move report.
    static inline std::function<void(int32_t angle)> SetMainAngle;
    // The ground under a point (the point itself when nothing is hit).
    static inline std::function<engine::Vector3(engine::Vector3)> RaycastPos;
    // The walk grid: blocked or outside at world (x, z).
    static inline std::function<bool(float x, float z)> IsBlock;
    // Other fighters for the root-motion test.
    static inline std::function<std::vector<BaseController*>()> Fighters;
    static inline std::function<BaseController*(const std::string&)> GetRecipient;
    // The game constants read here ("RedName_1", swim buffs and effect, swim interval, ...).
    static inline std::function<WorldObjectConsts()> Consts;
    // Buff and effect services of combat.
    static inline std::function<void(BaseController&, int buffId)> AddSkillBuff;
    static inline std::function<void(BaseController&, int buffId)> RemoveSkillBuff;
    static inline std::function<void(BaseController&)> RemoveAllBuff;
    // The disguise part's model-flow step, after the object's own builder's.
    static inline std::function<void(BaseController&)> MakeUpControlFlow;
    // The state particles of a state for a fighter (validated): their effect ids.
    static inline std::function<std::vector<int>(int state, const std::string& fighterId, bool validate)>
        AddStateParticle;
    // The main screen: swimming hides the right-hand controls and shows the change tip.
    static inline std::function<void(bool swimming)> MainScreenSwim;
    // The main player's plot buff.
    static inline std::function<void()> RemovePlotBuff;
    // The fishing data object: the catch of the automatic sequence is in.
    static inline std::function<void()> FishCatchIn;
    static inline std::function<void(bool)> SetAIRun;
    // The follower AI of a partner, elf or summon: the auto-play layer makes it, puts it in the
    // object's followAI slot and then initialises it (its first state finds it there).
    static inline std::function<void(BaseController&)> MakeFollowerAI;
    // The scripts' partner link: the kinds' layer picks the form of SetPartner by the kind of the
    // linked object (a summon's or a partner's; none clears the partner); false when it is neither.
    static inline std::function<bool(BaseController& master, BaseController* linked)> ScriptLinkPartner;
    // The pet part shows (true) or hides its followers.
    static inline std::function<void(BaseController&, bool show)> HidePets;
    // The settings controller recounts the shown players against the display limit.
    static inline std::function<void()> RefreshShownPlayers;
    // The audio manager: plays a sound by name and keeps it cached.
    static inline std::function<void(const std::string& name)> PlayCacheSound;
    // Automatic movement of the movement part stops (death).
    static inline std::function<void(BaseController&)> StopAutoMove;
    // The target-selection ring goes away (its object died or left).
    static inline std::function<void()> RemoveSelectRoot;
    // The head display, head texts and speech bubble of a leaving object are removed.
    static inline std::function<void(BaseController&)> RemoveHeadEntries;
    // The same for an object whose model is torn down while it stays in the world: its
    // minimap icon stays until it leaves.
    static inline std::function<void(BaseController&)> RemoveModelHeadEntries;
    // Whether the head display layer exists.
    static inline std::function<bool()> HeadDisplayExists;
    // The flags of an object's head entry: the player entry at index (group -1) or the entry of
    // a general group; nulls when the head display or the entry is missing. Used at once.
    struct HeadEntryFlags {
        bool* CanNameShow = nullptr;
        bool* IsShield = nullptr;
    };
    static inline std::function<HeadEntryFlags(int index, int group)> HeadEntry;
    // The head display follows the name anchor of the object's model (player entries).
    static inline std::function<void(engine::Ref<engine::Transform> anchor, int index, eObjectType type)>
        UpdateNameFollowObj;
    // A blob shadow of the radius under a model: its effect id (0 when none is made).
    static inline std::function<int(engine::Ref<engine::GameObject> model, float radius)> CreateShadow;
    // The bind point of a type on an object (none when it has none).
    static inline std::function<engine::Ref<engine::Transform>(const BaseController&, BindPointType)> GetEffectBindPoint;
    // The movement part tests the swimming area now: at the object's position, and the main
    // player at its role record's position.
    static inline std::function<void(BaseController&)> CheckSwimmingArea;
    static inline std::function<void(BaseController&)> UpdateSwimmingArea;
    // The head plate and the minimap icon of an object whose model has just loaded.
    static inline std::function<void(BaseController&)> ModelHeadEntries;
    // An NPC shown or hidden in place (a cut-scene): only its name plate comes or goes; its
    // title, head texts and minimap icon stay as they are.
    static inline std::function<void(BaseController&)> ShowNpcPlate;
    static inline std::function<void(BaseController&)> HideNpcPlate;
    // A skill effect played on the object as its source (the death effect).
    static inline std::function<void(BaseController&, int effectId)> PlaySkillEffect;
    // Parts made by other subsystems' kinds (movement, skills, alliance, pets, make-up, mount,
    // fishing, beds); unset, the object simply lacks them.
    using PartFactory = std::function<std::unique_ptr<ComponentBase>(BaseController&)>;
    static inline PartFactory MakeLocomotor;
    static inline PartFactory MakeMount;
    static inline PartFactory MakeFishMgr;
    static inline PartFactory MakeBedMgr;
    // Every object's buff part; its class lives with combat, which sets this before main (a
    // program without combat makes objects without buffs).
    static inline std::function<std::unique_ptr<BuffMgr>(BaseController&)> MakeBuffMgr;
    static inline PartFactory MakePetsManager;
};

class BaseController : public engine::Behaviour, public IHeadDisplay, public ICharacterGeneOwner, public IAnimatorOwner {
public:
    BaseController();
    ~BaseController() override;

    // --- head display
    uint32_t GUID_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(uint32_t, "__BaseController__GUID_HeadDisplay_UInt32__Delegate", this);
        return GUID;
    }
    int mHeadInfoIndex_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(int, "__BaseController__mHeadInfoIndex_HeadDisplay_Int32__Delegate", this);
        return mHeadInfoIndex;
    }
    int mHeadSpeakIndex_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(int, "__BaseController__mHeadSpeakIndex_HeadDisplay_Int32__Delegate", this);
        return mHeadSpeakIndex;
    }
    void SetmHeadSpeakIndex_HeadDisplay(int value) override {
        CORV_HOTFIX_HOOK(void, "__BaseController__SetmHeadSpeakIndex_HeadDisplay_Int32_Void__Delegate", this, value);
        mHeadSpeakIndex = value;
    }
    eObjectType ObType_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(eObjectType, "__BaseController__ObType_HeadDisplay_Object__Delegate", this);
        return ObType;
    }
    std::string Name_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(std::string, "__BaseController__Name_HeadDisplay_String__Delegate", this);
        return Name();
    }
    eMonsterType MonsterType_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(eMonsterType, "__BaseController__MonsterType_HeadDisplay_Object__Delegate", this);
        return MonsterType;
    }
    ::AllianceType AllianceType_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(::AllianceType, "__BaseController__AllianceType_HeadDisplay_AllianceType__Delegate", this);
        return AllianceType();
    }
    std::string FighterID_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(std::string, "__BaseController__FighterID_HeadDisplay_String__Delegate", this);
        return FighterID;
    }
    bool IsCompInitialed_get_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__IsCompInitialed_get_HeadDisplay_Boolean__Delegate", this);
        return IsInitial;
    }
    engine::Vector3 Position_HeadDisplay() const override {
        CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__Position_HeadDisplay_Object__Delegate", this);
        return Position();
    }

    // --- identity
    // The game's IsCompInitialed property.
    virtual bool IsCompInitialed_get() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__get_IsCompInitialed_Boolean__Delegate", this);
        return IsInitial;
    }
    std::string Name() const;
    int Carrer() const;
    float BodyRadius() const;
    uint32_t Camp() const;
    uint32_t Sex() const;
    // The release row's effect for the sex: the woman's effect for sex 1 when it is set.
    static int GetRealSkillEffectId(uint32_t sex, const T_base_skill_release& row);
    // Hostility as the object's alliance part answers it (defined with the alliance part).
    bool isEnemy(const BaseController* target);
    bool isFriend(const BaseController* target, bool isIncludeSelf);
    uint32_t Clanid() const;
    std::string ClanName() const;
    bool IsShield() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__get_IsShield_Boolean__Delegate", this);
        return IsSheildHide;
    }
    bool CanShowName() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__CanShowName_Boolean__Delegate", this);
        return _canshowName;
    }
    BaseAttrInfo* BaseAttr() const;

    // --- set-up
    static uint32_t GetGUID() {
        CORV_HOTFIX_HOOK(uint32_t, "__BaseController__GetGUID_UInt32__Delegate", nullptr);
        return ++currentGUID;
    }
    virtual void InitComponents();
    void InitSg();
    void InitCharacterGen();
    void InitMoveAgent();
    void ModelReadyInit();
    void InitBaseModel();
    void InitAnimator();
    void SetLayer(engine::Ref<engine::GameObject> go);
    void ControlModelFlow();
    void SetAnimatorSpeed(float speed);
    BaseController* GetVehicle();
    void UpdateCoreModelPostion(engine::Vector3 pos) override;
    engine::Ref<engine::Transform> GetBindParent(const std::string& BindName) const;

    // --- state queries
    bool IsValid() const;
    virtual bool IsInitialedAndNotHide() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__IsInitialedAndNotHide_Boolean__Delegate", this);
        return IsInitial && !IsLeaveHide;
    }
    bool IsLeave() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__IsLeave_Boolean__Delegate", this);
        return IsLeaveHide;
    }
    bool CanCastSkill() const;
    bool IsInAttackState() const;
    bool IsFreeCollect() const;
    virtual bool HasFunnyIdle() const;
    // The animation speed a monster runs with (its info's); other kinds run at 1.
    virtual float MonsterAnimSpeed() const {
        CORV_HOTFIX_HOOK(float, "__BaseController__MonsterAnimSpeed_Single__Delegate", this);
        return 1;
    }
    // A monster's record for its bars; false for every other kind.
    virtual bool GetMonsterHealthRecord(MonsterHealthRecord& rec) const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__GetMonsterHealthRecord_MonsterHealthRecord_Boolean__Delegate", this,
                         &rec);
        (void)rec;
        return false;
    }
    bool ContainsForbidSkillBuff() const;
    bool ContainsForbidPlotBuff() const;
    bool ContainsForbidMoveBuff() const;
    bool ContainForbidRotate() const;
    bool ContainsEmbraceBuff() const;
    bool ContainFeedBuff() const;
    bool ContainBingDongBuff() const;
    bool ContainsCloakingBuff() const;
    bool IsContainsBuff(int id) const;
    bool ContainsFuTouBuff() const;
    bool ContainsZhongDuBuff() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsZhongDuBuff_Boolean__Delegate", this);
        return IdleTypeIs(2);
    }
    bool ContainsVehicleBuff() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsVehicleBuff_Boolean__Delegate", this);
        return IdleTypeIs(3);
    }
    bool IsCarryWeight() const;
    bool IsContainCaiJi() const;
    bool ContainTimelineForbid() const;
    // The stored alliance, except that a player robbing escort carts reads Frat (the main
    // player from its role record here, another player from its own record in its kind).
    virtual ::AllianceType AllianceType() const;
    void SetAllianceType(::AllianceType t) {
        CORV_HOTFIX_HOOK(void, "__BaseController__SetAllianceType_AllianceType_Void__Delegate", this, t);
        allianceType = t;
    }
    bool IsRedName() const;
    bool HasWeapon() const;
    // The equipment look's shooting point, none without one (or while it is hidden).
    engine::Ref<engine::GameObject> GetWeaponShoot() const;
    // A disguised object always shoots; otherwise only with a shooting point.
    bool CheckCanShoot() const;
    // Kept as a hot-fix entry: the client itself changes nothing here.
    void HiddenTwoHandWeapon(bool hide);
    bool isGun() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__isGun_Boolean__Delegate", this);
        return Carrer() == 3;
    }
    // Fighting for a few seconds after its last skill (the main player, a partner); other
    // objects never are.
    virtual bool IsInBattleState() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__IsInBattleState_Boolean__Delegate", this);
        return false;
    }

    // --- update
    virtual void UpdateController();
    void UpdateStateGraph();
    void UpdateMove();

    // --- death, relive, removal
    void OnBorn(int borneffid);
    void EnterShow(uint32_t posX, uint32_t posY, uint32_t angle);
    void SetDeathFlag(bool flag) {
        CORV_HOTFIX_HOOK(void, "__BaseController__SetDeathFlag_Boolean_Void__Delegate", this, flag);
        IsDead = flag;
    }
    virtual void OnDeath(int type, int deadEffectID, const std::string& attackFigherID);
    void RemoveSkillEffect();
    void BaseRelive();
    void PlayDeathSound();
    void PlayHitSound() { CORV_HOTFIX_HOOK(void, "__BaseController__PlayHitSound_Void__Delegate", this); }
    // The knock-back of a hit: a 0.1 s smooth shift to the point (x, z) at the current height.
    void HandleHitMove(engine::Vector2 targetPos);
    virtual void RemoveFromScene();

    // --- visibility
    virtual void ShowHideCoreModel(bool flag);
    void ResetAnimator();
    // Nothing without a head entry (index -1).
    virtual void SetCanShowName(bool flag);
    // Players only (false for the other kinds): the player entry's name shown or not.
    bool ShowHideName(bool isShow);
    // The general entry of the object's group (NPCs, dropped items, elves, partners, summons).
    void OtherShowHideName(bool canNameShow);
    // Players only: the player entry hidden by the shield state or not.
    bool ShieldShowHideName(bool isShow);
    virtual bool OnShiedStateEnter();
    virtual bool OnShieldStateExit();
    bool HideSlefAndMount(bool isHide);
    void HidePet(bool isHide);
    // A fighter that comes back (revived, reborn) may change who is shown under the display limit.
    void RefreshShiedShow();
    void SetCloakingSkill(bool isCloaking);
    void SkillStealthEfect(bool isStealth, const std::string& shaderName);
    void UseBirthCloth(bool isUseBirth);
    void AddParticleShadow(float radius);
    void On_Off_Shadow(bool flag);
    void RemoveShadow();
    // The head display's player entry follows the model's name anchor.
    void UpdateNameObj();
    // An effect of the object itself at its bind point of the type.
    void AddLocalParticle(const std::string& effectname, bool isWorld, BindPointType bindPointType,
                          eEntityModelShowType showType, eParticleEffectType effectType);
    // The main player's run effect: once, not while riding, swimming or made up.
    void ShowMoveEffect();
    void RemoveMoveEffect();
    void UpDownNameTrans(bool up);
    void ShowGlove() override { CORV_HOTFIX_HOOK(void, "__BaseController__ShowGlove_Void__Delegate", this); }

    // --- riding
    void GetOnMount(int style_);
    bool GetDownMount(bool sendMsg);
    void HideMount(bool ismanual);
    void ShowMount(bool ismanual);
    void CheckAndShowMount();
    void GotoReadyState();
    std::string GetMountSoundName() const;

    // --- beds and followers
    bool ShowBed(int style);
    bool CloseBed();
    void ShowBed_ShengDian(int style);
    bool CloseBed_ShengDian();
    // The character's bed part shows a bed model.
    bool IsShowBedModel() const;
    // The model-show row of a bed: the bed table's model of the id, else the default bed's;
    // none when the model table lacks it.
    const T_base_modelshow* GetBedModelFromMsg(int bedID);
    virtual void SwitchSleep_ShengDian(bool isSleeping, int bedID);
    // The state particles of the bed (state 2) while the character lies in one; once.
    void AddBedEffect();
    void RemoveBedEffect();
    // The master's link to its summon or its partner, chosen by the kind of the one linked.
    // Defined with the kinds (world/objects/SummonManager.cpp, PartnerManager.cpp).
    void SetPartner(SummonController* pc);
    void SetPartner(PartnerController* pc);
    void SetSceneBuff(BaseController* s) {
        CORV_HOTFIX_HOOK(void, "__BaseController__SetSceneBuff_BaseController_Void__Delegate", this, s);
        if (components) components->sceneBuff = s;
    }
    void RemovePartner() {
        CORV_HOTFIX_HOOK(void, "__BaseController__RemovePartner_Void__Delegate", this);
        if (components) components->partner = nullptr;
    }
    bool HasBaoBao() const;
    void SpawnBaobao(int style_);
    // (follower id, style) pairs: the arena babies.
    void SpawnBaobaoList(const std::vector<std::pair<int, int>>& pet);
    void RemoveBaobao();
    void AddMaigcWeapon(int avaid);
    void RemoveMagic();
    void AddNpcFollower(int npcfollowerid);
    void RemoveNpcFollower(int npcfollowerid);

    // --- fishing and swimming
    virtual void StartFishing();
    virtual void StopFishing();
    virtual void StopFishing2();
    virtual void FishingPaoGan();
    virtual void FishingLaGan();
    virtual void FishSuccess();
    virtual void FishFailed();
    eFishStep CurFishStep() const {
        CORV_HOTFIX_HOOK(eFishStep, "__BaseController__get_CurFishStep_eFishStep__Delegate", this);
        return ObState == ObjectState::Fishing ? curFishStep : eFishStep::None;
    }
    void SetCurFishStep(eFishStep s) {
        CORV_HOTFIX_HOOK(void, "__BaseController__SetCurFishStep_Object_Void__Delegate", this, s);
        curFishStep = s;
    }
    void DoFishWithArg(const std::string& dostring);
    void StopAutFish();
    bool IsInSwimmingArea() const {
        CORV_HOTFIX_HOOK(bool, "__BaseController__get_IsInSwimmingArea_Boolean__Delegate", this);
        return _isInSwimmingArea;
    }
    // The movement part checks the swimming area (entering a map, a remote model loaded).
    void InitSwim();
    void UpdateMajorSwim();
    void SetIsInSwimmingArea(bool value);
    virtual void StartSwimming();
    virtual void StopSwimming();

    // --- placement, movement reports, speed
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 v);
    engine::Vector3 Forward() const;
    // Zero vectors without a transform.
    engine::Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(engine::Vector3 angles);
    engine::Vector3 Right() const;
    engine::Vector3 TransfomLocalScale() const;
    void SetSelfPosition(engine::Vector3 vec);
    void SetPosOnGround();
    void SetPosOnGround(engine::Vector3 targetPos);
    void SetPosOnGround(float posX, float posY);
    void SetPosOnGroundWithHeight(float height);
    void SetPosOnAir(engine::Vector3 pos);
    void LimitedMove(engine::Vector3 target);
    void SetRotation(float y);
    void LookAtTargePos(engine::Vector3 targetPos);
    // The map point (x, z) given as the vector's two components.
    void LookAtTargePos(engine::Vector2 targetPos);
    void UpdateHeight(float updateGap, float height);
    void SendMoveMsg(engine::Vector3 targetPos, bool isRocker, bool endMove, bool isSkillMove, int movetype);
    virtual float GetFinalMoveSpeed() const;

    // --- ICharacterGeneOwner / IAnimatorOwner
    bool UseBirthFlag() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__UseBirthFlag_Boolean__Delegate", this);
        return useBirth;
    }
    bool HasCoreModel() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__HasCoreModel_Boolean__Delegate", this);
        return bool(CoreModel);
    }
    engine::Ref<engine::Transform> ModelInfoAnchor(std::string_view name) const override;
    bool HasModelInfo() const override;
    bool IsMount() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__IsMount_Boolean__Delegate", this);
        return ObType == eObjectType::Mount;
    }
    bool IsMountOfMainPlayer() const override;
    eObjectType OwnerType() const override {
        CORV_HOTFIX_HOOK(eObjectType, "__BaseController__OwnerType_Object__Delegate", this);
        return ObType;
    }
    bool HasBuffPart() const override;
    bool HidesStrengthenLook() const override;
    // The main player's comes from its forging data; other players' from what they sent.
    int StrengthenChainLevel() const override;
    bool SkillModelFlag() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__SkillModelFlag_Boolean__Delegate", this);
        return SkillModel;
    }
    // The shader by name through the shader manager's load, as this object's routine.
    void StartShaderLoad(const std::string& shaderName, std::function<void(std::shared_ptr<engine::Shader>)> done) override;
    bool AnimOwnerIsDead() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__AnimOwnerIsDead_Boolean__Delegate", this);
        return IsDead;
    }
    int AnimOwnerMountState() const override {
        CORV_HOTFIX_HOOK(int, "__BaseController__AnimOwnerMountState_Int32__Delegate", this);
        return int(MountState);
    }
    int AnimOwnerMountActionID() const override {
        CORV_HOTFIX_HOOK(int, "__BaseController__AnimOwnerMountActionID_Int32__Delegate", this);
        return MountActionID;
    }
    bool AnimOwnerHasWeapon() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__AnimOwnerHasWeapon_Boolean__Delegate", this);
        return HasWeapon();
    }
    bool AnimOwnerIsMainPlayerOrItsMount() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__AnimOwnerIsMainPlayerOrItsMount_Boolean__Delegate", this);
        return ObType == eObjectType::MajorCharacter || IsMountOfMainPlayer();
    }
    bool AnimOwnerIsMount() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__AnimOwnerIsMount_Boolean__Delegate", this);
        return IsMount();
    }
    std::string AnimOwnerMountSoundName() const override {
        CORV_HOTFIX_HOOK(std::string, "__BaseController__AnimOwnerMountSoundName_String__Delegate", this);
        return GetMountSoundName();
    }
    bool AnimOwnerSwimming() const override {
        CORV_HOTFIX_HOOK(bool, "__BaseController__AnimOwnerSwimming_Boolean__Delegate", this);
        return ObState == ObjectState::Youyong;
    }
    int AnimOwnerSex() const override {
        CORV_HOTFIX_HOOK(int, "__BaseController__AnimOwnerSex_Int32__Delegate", this);
        return int(Sex());
    }
    engine::Ref<engine::GameObject> AnimOwnerCoreModel() const override {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__BaseController__AnimOwnerCoreModel_GameObject__Delegate",
                         this);
        return CoreModel;
    }
    engine::Vector3 AnimOwnerPosition() const override {
        CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__AnimOwnerPosition_Object__Delegate", this);
        return Position();
    }
    bool CheckCanAnimatorMove(engine::Vector3 target) const override;
    void AnimOwnerLimitedMove(engine::Vector3 target) override {
        CORV_HOTFIX_HOOK(void, "__BaseController__AnimOwnerLimitedMove_Object_Void__Delegate", this, target);
        LimitedMove(target);
    }

    // --- fields
    std::string FighterID;
    bool IsSheildHide = false;
    bool IsInitial = false;
    bool IsLeaveHide = false;
    bool IsDead = false;
    bool _isSummonSearchNear = false;
    bool _isPhoto = false;  // the game's IsPhoto
    bool _canshowName = true;
    engine::Ref<engine::GameObject> MainObject;
    engine::Ref<engine::GameObject> CoreModel;
    engine::Ref<engine::Transform> CacheTrans;
    eObjectType ObType = eObjectType::None;
    eMonsterType MonsterType = eMonsterType::None;
    ObjectState ObState = ObjectState::Born;
    eFishStep curFishStep = eFishStep::None;
    eBodyShape BodyShape = eBodyShape::Normal;
    eMountState MountState = eMountState::NoMount;
    bool isHideMountWhenSleep = false;
    ::AllianceType allianceType = ::AllianceType::Npc;
    eShaderEffectType lastShaderEffType = eShaderEffectType::None;
    int mHeadInfoIndex = -1;
    int mHeadSpeakIndex = -1;
    uint32_t GUID = 0;
    std::unique_ptr<Components> components;
    engine::Ref<CacheModelInfo> cacheModelInfo;
    std::unique_ptr<AnimatorHelp::AnimatorStateHelp> AnimState;
    std::shared_ptr<CharacterGene> characterGene;
    // The attribute record of an object spawned from a server record (the base record of its parts).
    std::shared_ptr<BaseAttrInfo> ownAttr;
    std::unique_ptr<StateGraphInstance> sg;
    engine::Ref<engine::CharacterController> MoveAgent;
    eTransformType TransformType = eTransformType::None;
    bool SkillModel = false;
    // A summon that looks for its own targets nearby (its row's follow kind 1).
    bool IsSummonSlefSearchNear = false;
    float raycastPosTime = 0;
    bool forceIdleUpdateHeight = false;
    float lastChangeFishTime = 0;
    bool _isInSwimmingArea = false;
    int ShadowEffectEntityId = 0;
    std::map<eControllerEffectType, std::vector<int>> ownedEffectDict;
    inline static uint32_t currentGUID = 100000000;
    engine::Ref<engine::Transform> pivotTransform;
    engine::Ref<engine::Transform> originPivotRransform;
    engine::Vector3 relativePos;
    std::function<void()> BcInitialReady;
    std::function<void()> DieAction;
    uint32_t FadeTimer = 0;
    float lastPlaySoundTime = 0;
    int MountActionID = 0;
    std::string MountRunSoundName;
    engine::Ref<engine::Transform> nameTf;
    bool UpNameState = false;
    float offyUp = 0.8f;
    float offyDown = 0.2f;
    float mountSpeed = 0;
    float sendMoveTime = 0;
    engine::Vector2 lastSendMsgPos;
    std::vector<common::Action> fishMethod;
    bool useBirth = false;

    // The main player object, none before it exists.
    static inline BaseController* MainCharacter = nullptr;

protected:
    IMountPart* MountPart() const;
    IPetsPart* PetsPart() const;
    void RemoveSelectRingIfOnMe();
    bool IdleTypeIs(int t) const;
    void SetAttachmentsShown(bool shown);
    // Destroys the effects kept under the key, when there are any.
    void RemoveOwnedEffect(eControllerEffectType type);
    void OnAnimatorOwnerState(const std::string& stateName);
};

// The base of the two player kinds.
class MovCharacterController : public BaseController {
public:
    void UpdateController() override;
    void UpdatePets();
    // Jumps to a jump point (its config record); its behaviour is supplied by the downloaded scripts.
    void JumpToPos(const T_base_jump_point& jumpPoint);
};
