#include "features/login/CharacterBuilder.h"

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "core/game/GameStepInfo.h"
#include "core/game/GameStepManager.h"
#include "core/system/SystemManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/LoginPanel.h"
#include "hotfix/Hook.h"
#include "net/CServicesLogin.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/player_records.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"

CORV_TYPE(CharacterBuilder, engine::Behaviour, Field("mCharBuilderPanel", &CharacterBuilder::mCharBuilderPanel),
          Field("mCharChoosePanel", &CharacterBuilder::mCharChoosePanel),
          Field("mCharName", &CharacterBuilder::mCharName), Field("tipsPanel", &CharacterBuilder::tipsPanel),
          Field("tipsText", &CharacterBuilder::tipsText), Field("createBox", &CharacterBuilder::createBox),
          Field("delTip", &CharacterBuilder::delTip), Field("delBtn", &CharacterBuilder::delBtn),
          Field("enterBtn", &CharacterBuilder::enterBtn), Field("loadCharLable", &CharacterBuilder::loadCharLable),
          engine::Method("OnClickBack", &CharacterBuilder::OnClickBack),
          engine::Method("OnClickEnter", &CharacterBuilder::OnClickEnter));

CharacterBuilder* CharacterBuilder::_instance = nullptr;

namespace {

constexpr const char* kLastSelectCid = "lastSelectCid";
constexpr int kStepPointEnter = 9999;

template <class T>
void SetShown(const engine::Ref<T>& c, bool on) {
    if (!c) return;
    engine::Ref<engine::GameObject> go;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        go = c;
    else
        go = c->gameObject();
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T>
bool ActiveInHierarchy(const engine::Ref<T>& go) {
    return go && go->activeInHierarchy();
}

void ReconnectToLastServer() {
    if (SystemManager::instance) SystemManager::instance->IsLogined = false;
    SystemManager::EnterServer(SystemManager::GetServerByType(LoginPanel::LastLoginKey()));
}

}  // namespace

CharacterBuilder::CharacterBuilder() = default;

CharacterBuilder::~CharacterBuilder() {
    if (_instance == this) _instance = nullptr;
}

void CharacterBuilder::Awake() {
    _instance = this;
    if (SystemManager::instance) SystemManager::instance->selectIndex = 0;
    // Deletion is reachable only where a script shows the button.
    SetShown(delBtn, false);
}

void CharacterBuilder::Start() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__Start_Void__Delegate", this);
    SystemManager* sm = SystemManager::instance;
    const bool hasRoles = sm && !sm->mCharList.empty();
    SetShown(mCharBuilderPanel, !hasRoles);
    SetShown(mCharChoosePanel, hasRoles);
    currPage = hasRoles ? 1 : 0;
    SetShown(createBox, false);
    if (!hasRoles) return;
    // The role played last, else the highest level (the earlier on a tie).
    const int32_t lastCid = engine::Settings::GetInt(kLastSelectCid, 0);
    uint32_t pick = 0;
    bool found = false;
    for (uint32_t i = 0; i < sm->mCharList.size() && lastCid > 0; ++i)
        if (sm->mCharList[i].cid == lastCid) {
            pick = i;
            found = true;
            break;
        }
    if (!found)
        for (uint32_t i = 1; i < sm->mCharList.size(); ++i)
            if (sm->mCharList[i].lvl > sm->mCharList[pick].lvl) pick = i;
    SelectRole(pick);
}

void CharacterBuilder::Update() {
    if (tipsTime > 0) {
        tipsTime -= engine::Time().deltaTime();
        if (tipsTime <= 0) SetShown(tipsPanel, false);
    }
    if (cachedUIOperationType != eCharbuidlerOperationType::None) CheckCanEnterGame();
}

void CharacterBuilder::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void CharacterBuilder::SelectRole(uint32_t index) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SelectRole_UInt32_Void__Delegate", this, index);
    SystemManager* sm = SystemManager::instance;
    if (!sm || index >= sm->mCharList.size()) {
        engine::LogErrorF("CharacterBuilder: no role at index {}", index);
        return;
    }
    const CharInfo& role = sm->mCharList[index];
    sm->selectIndex = index;
    sm->cid = role.cid;
    sm->selChaCamp = role.camp;
    carr = role.carr == 0 ? 1 : role.carr;
    sex = uint32_t(role.sex);
    if (mCharName) mCharName->SetText(role.name);
    engine::Settings::SetInt(kLastSelectCid, sm->cid);
}

void CharacterBuilder::OnClickEnter(bool force) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickEnter_Boolean_Void__Delegate", this, force);
    PlatformSdkManager::RecordGameStep(int(eGameStepState::Charbuilder), kStepPointEnter, -1);
    if (!LoadChirSucceed) return;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - cacheTime > kEnterGapSeconds || force) {
        cacheTime = now;
        cachedUIOperationType = eCharbuidlerOperationType::Enter;
        if (!CheckCanEnterGame()) ReconnectToLastServer();
    }
}

bool CharacterBuilder::CheckCanEnterGame() {
    CORV_HOTFIX_HOOK(bool, "__CharacterBuilder__CheckCanEnterGame_Boolean__Delegate", this);
    SystemManager* sm = SystemManager::instance;
    if (!NetSocket::NetworkManager::ClientHandle().IsConnected() || !sm || !sm->IsLogined) return false;
    ProcessCacheUIOpration();
    return true;
}

void CharacterBuilder::ProcessCacheUIOpration() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__ProcessCacheUIOpration_Void__Delegate", this);
    const eCharbuidlerOperationType op = cachedUIOperationType;
    cachedUIOperationType = eCharbuidlerOperationType::None;
    switch (op) {
        case eCharbuidlerOperationType::Enter:
            if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::Map);
            break;
        case eCharbuidlerOperationType::Delete:
            OnClickSureDel();
            break;
        case eCharbuidlerOperationType::Create:
        case eCharbuidlerOperationType::None:
            break;
    }
}

void CharacterBuilder::OnClickSureDel() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickSureDel_Void__Delegate", this);
    SystemManager* sm = SystemManager::instance;
    if (NetSocket::NetworkManager::ClientHandle().IsConnected()) {
        if (sm && sm->selectIndex < sm->mCharList.size())
            CServicesLogin::SendUserDeletePlayer(sm->mCharList[sm->selectIndex].cid);
    } else {
        cachedUIOperationType = eCharbuidlerOperationType::Delete;
        ReconnectToLastServer();
    }
    SetShown(delTip, false);
}

void CharacterBuilder::OnUserDeletePlayer(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnUserDeletePlayer_Int32_Void__Delegate", this, playerId);
    SystemManager* sm = SystemManager::instance;
    if (!sm) return;
    auto& list = sm->mCharList;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->cid == playerId) {
            list.erase(it);
            break;
        }
    if (list.empty()) {
        SetShown(mCharChoosePanel, false);
        SetShown(mCharBuilderPanel, true);
        currPage = 0;
        return;
    }
    SelectRole(uint32_t(list.size() - 1));
}

void CharacterBuilder::OnClickBack() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickBack_Void__Delegate", this);
    SystemManager* sm = SystemManager::instance;
    if (!ActiveInHierarchy(mCharBuilderPanel) || !sm || sm->mCharList.empty()) {
        if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::LoginStep);
        return;
    }
    SetShown(mCharChoosePanel, true);
    SetShown(mCharBuilderPanel, false);
    currPage = 1;
    SelectRole(sm->selectIndex);
}

void CharacterBuilder::SetTips(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetTips_String_Void__Delegate", this, str);
    SetShown(tipsPanel, true);
    if (tipsText) tipsText->SetText(str);
    tipsTime = kTipSeconds;
}

void CharacterBuilder::DestroyChacterBuildScene() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__DestroyChacterBuildScene_Void__Delegate", this);
    engine::LogInfoF("------------DestroyChacterBuildScene end {}", engine::Time().realtimeSinceStartup());
}

void CharacterBuilder::OnSelectGender(int32_t resule, const Com::Message::RoleMsg* roleMsg) {
    if (resule == 2) {
        SetTips(common::GameTexts::Language("CreatRoleErr", "Error3"));
        return;
    }
    if (resule == 1) {
        SetTips(common::GameTexts::Language("CreatRoleErr", "Error5"));
        return;
    }
    if (resule != 0) return;
    if (!roleMsg) {
        engine::LogError("OnSelectGender Error  ");
        return;
    }
    SystemManager* sm = SystemManager::instance;
    if (!sm) return;
    CharInfo c;
    c.name = roleMsg->name();
    c.cid = roleMsg->playerid();
    c.carr = uint16_t(roleMsg->career());
    c.sex = roleMsg->gender();
    c.lvl = roleMsg->level();
    c.camp = uint32_t(roleMsg->camp());
    c.RightWeapon = roleMsg->weapon();
    c.Cloth = roleMsg->clothes();
    c.LeftWeapon = roleMsg->leftweapon();
    c.Toufa = roleMsg->entoplastron();
    c.crtm = uint32_t(roleMsg->createtime());
    sm->mCharList.push_back(std::move(c));
    sm->cid = roleMsg->playerid();
    engine::Settings::SetInt(kLastSelectCid, sm->cid);
    SetShown(createBox, true);
    OnClickEnter(true);
    sm->SendPlayerInfoPoint(1, uint32_t(sm->cid), 0, "", "");
}
