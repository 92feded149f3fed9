#pragma once
// The role select and create screen of the role step (partial: the role list, entering the
// game with its wait for a logged-in connection, the tip, the back button and the create
// and delete replies; the creation page and the preview model come with the rest of the
// login feature).
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UIPanel;

namespace engine {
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

    static CharacterBuilder* instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    GameObjectRef mCharBuilderPanel, mCharChoosePanel;
    engine::Ref<UILabel> mCharName;
    engine::Ref<UIPanel> tipsPanel, createBox, delTip;
    engine::Ref<UILabel> tipsText;
    GameObjectRef delBtn, enterBtn, loadCharLable;
    float tipsTime = 0;
    uint32_t sex = 0, camp = 0, carr = 1;
    uint32_t currPage = 0;  // 0 creation page, 1 role list page
    eCharbuidlerOperationType cachedUIOperationType = eCharbuidlerOperationType::None;
    bool LoadChirSucceed = true;
    float cacheTime = 0;

    // Selects the role at index (what a slot toggle does).
    void SelectRole(uint32_t index);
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

private:
    static CharacterBuilder* _instance;
};
