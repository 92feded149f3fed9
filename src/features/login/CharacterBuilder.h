#pragma once
// The role select and create screen of the role step: the role slots and their toggles,
// preselection, the selected role's preview model, the role scene with its career showcases,
// entering the game with its wait for a logged-in connection, the tip, the back button,
// deletion, and the creation page (CharacterBuilderCreate.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "net/AnswerWatch.h"

class UIInput;
class UILabel;
class UIPanel;
class UISprite;
class UIAtlas;
class CharBuilderModelBag;
class CharBuildSceneBinds;
class UIDragRotation;

namespace engine {
class Bloom;
class GameObject;
}

namespace Com::Message {
class RoleMsg;
}

enum class eCharbuidlerOperationType { None = 0, Create = 1, Delete = 2, Enter = 3 };

class CharacterBuilder : public engine::Behaviour {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;
    static constexpr float kTipSeconds = 2.0f;
    static constexpr float kEnterGapSeconds = 3.0f;

    CharacterBuilder();
    ~CharacterBuilder() override;

    static CharacterBuilder* instance() {
        CORV_HOTFIX_HOOK(CharacterBuilder*, "__CharacterBuilder__get_instance_CharacterBuilder__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    GameObjectRef mCharBuilderPanel, mCharChoosePanel;
    engine::Ref<UILabel> mCharName;
    engine::Ref<UIPanel> tipsPanel, createBox, delTip;
    engine::Ref<UILabel> tipsText;
    GameObjectRef delBtn, enterBtn, loadCharLable;
    // One entry per role slot: the create button, the role button (a toggle named "char_c_N"),
    // the role's name and level.
    std::vector<GameObjectRef> btn_creats, btn_choses;
    std::vector<engine::Ref<UILabel>> job_texts, level_texts;
    float tipsTime = 0;
    // The create request's wait for the game server: its reply, the server's error notice or a
    // lost link end it; a server that gives none is told in the page's tip.
    NetSocket::AnswerWatch createWatch;
    static constexpr float kCreateAnswerSeconds = 10.0f;
    uint32_t sex = 0, camp = 0, carr = 1;
    uint32_t currPage = 0;  // 0 creation page, 1 role list page
    eCharbuidlerOperationType cachedUIOperationType = eCharbuidlerOperationType::None;
    // The selected role's model build has ended (shown, or known not to load), or the creation
    // page is up: entering needs it.
    bool LoadChirSucceed = false;
    float cacheTime = 0;
    uint32_t fpsTimer = 0;

    // --- the preview model and the role scene
    engine::Ref<CharBuilderModelBag> cbm;
    GameObjectRef cbmCamera, cbLight;
    // The screen camera's bloom, on exactly while the display level shows bloom (may be absent).
    engine::Ref<engine::Bloom> bloomOptimized;
    // Drag areas that turn the model: on the role list, on the creation page.
    GameObjectRef dragobj, dragobj2;
    engine::Ref<CharBuildSceneBinds> binds;
    std::vector<engine::Ref<UISprite>> job_Icon;
    engine::Ref<UISprite> TitleSp;
    engine::Ref<UILabel> BackLab, EnterLab;

    // The frame-rate watch found the frame rate too low.
    void SetParticleUnshow(int arg);
    // What the low frame rate switches off is the script layer's.
    void CloseAllParticle();
    void StopAllSound();
    // Head sprite of a career (the sex is not used).
    static std::string GetHeadSprite(uint32_t carr, uint32_t sex);
    void TestTip();
    void OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2, const std::string& p3);
    // Deletes every role in turn, 1 s before and 3 s after each deletion.
    engine::Routine DeleCharacter();

    // Builds the model of the role at the selected index.
    void spawnChar();
    void LoadChairSucceed();
    void HideShowSpawnedModel(bool isShow);
    // The role scene's bindings (found by name once, then kept).
    CharBuildSceneBinds* FindGameBind();
    engine::Routine DoloadScene(std::string sceneName);
    engine::Routine LoadScene(std::string sceneName);

    // Lays out the role slots; after a deletion the last role is selected.
    void ShowCharList(bool isdel);
    // Switches on the slot of the role played last (else the highest level).
    void SelectSuitRole();
    int32_t GetLastIndex() const;
    static int32_t GetLastSelectCid();
    static int32_t GetLastSelectIndex(int32_t cid);
    // The change of a slot toggle: selects its role when UIToggle::current is on.
    void OnClickChar();
    // Switches a slot's toggle on, telling its change (false when there is no such slot).
    bool SelectSlot(uint32_t index);
    // Shows a career and sex on the current page (career 0 shows as 1).
    void PlayCharacterAni(uint32_t carr, uint32_t sex);
    // Like PlayCharacterAni without the model; career 0 stays 0.
    void SelectRole(uint32_t carr, uint32_t sex);
    // A drag on the screen turns what the drag rotation (when a script assigns one) holds.
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    engine::Ref<UIDragRotation> _dragRotate;
    void OnClickDel();
    void OnClickCancelDel();
    void ShieldDel();
    void OnClickEnter(bool force);
    bool CheckCanEnterGame();
    void ProcessCacheUIOpration();
    void OnClickSureDel();
    void OnUserDeletePlayer(int32_t playerId);
    void OnClickBack();
    void SetTips(const std::string& str);
    void DestroyChacterBuildScene();
    // The create-role reply: 1 and 2 are refusals; 0 with a role adds it and enters the game.
    void OnSelectGender(int32_t resule, const Com::Message::RoleMsg* roleMsg);

    // --- the creation page
    GameObjectRef carrToggleParent, sexToggleParent, campToggleParent, mChoseCampDialog;
    engine::Ref<UIInput> playerName;
    std::vector<GameObjectRef> InitObjs;
    engine::Ref<UILabel> SelectTitle, CoreLab, TransfromLab, JobName, JobTitle, JobDesc;
    std::vector<engine::Ref<UILabel>> CarrLabs, TransfromNameLab;
    std::vector<GameObjectRef> ConreObj;
    std::vector<engine::Ref<UISprite>> ConreIcons, TransfromIcons;
    bool _firstSet = true;

    void OnClickCreatChar();
    // The account has no role: the current career and the male sex are preselected.
    void DoRandomCarr();
    void OnClickJob(GameObjectRef go);
    void OnClickSex(GameObjectRef go);
    void OnToggleSex();
    void HideInitRole(bool hide);
    void ShowJobInfo(uint32_t carrer);
    void SetDefault();
    void SetRoleTitle(const std::string& carrName);
    void SetJobDesc(const std::string& introduce);
    void SetJobSkill(const std::string& skills);
    void SetTransfromLabs(const std::string& changeJob);
    void SetTransfromIcon(const std::string& icons);
    static std::shared_ptr<UIAtlas> GetPreloadedAtlas(const std::string& name);
    void OnClickSkillIcon(GameObjectRef go);
    // A family name and a given name of the current sex.
    std::string getPlayerName() const;
    void OnClickRandomName();
    // Forbidden words become "*"; line breaks and spaces go.
    void OnInputChange();
    void OnClickCreat();
    void OnToggleCamp();
    void OnClickCloseCamp();
    void OnClickSure();
    void OnClickRandomCamp();
    void SetLeftTog(uint32_t carr);
    static std::string getCarrLvl(int32_t carrlvl);

private:
    static CharacterBuilder* _instance;
};
