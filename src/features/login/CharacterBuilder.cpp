/*
 * Runs the role screen: choosing a role, switching to the creation page, deleting a role and
 * entering the game. currPage is 0 on the creation page and 1 on the choice page, and decides
 * whether the scene's own figures or the preview model are shown. Start picks the page, selects a
 * role and starts loading the scene; DoloadScene then repeats the selection with the scene
 * present. The chosen role lives in LoginSession as selectIndex and cid. An operation that needs a
 * login waits in cachedUIOperationType, and Update retries it each frame until connection and
 * login are back.
 */
#include "features/login/CharacterBuilder.h"

#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "session/GameStepInfo.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/LoginPanel.h"
#include "features/login/CharbuilderManager.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "net/CServicesLogin.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/player_records.pb.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/object/Transform.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "uikit/UIPanel.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigHelper.h"
#include "session/GameServices.h"
#include "platform/SystemSettingController.h"
#include "resources/DynamicUIManager.h"
#include "session/LoadingScreen.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Bloom.h"
#include "features/login/role/CharBuildSceneBinds.h"
#include "features/login/role/CharBuilderModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/scene/TerrainWorldManager.h"
#include <algorithm>

CORV_TYPE(CharacterBuilder, engine::Behaviour, Field("mCharBuilderPanel", &CharacterBuilder::mCharBuilderPanel),
          Field("mCharChoosePanel", &CharacterBuilder::mCharChoosePanel),
          Field("mCharName", &CharacterBuilder::mCharName), Field("tipsPanel", &CharacterBuilder::tipsPanel),
          Field("tipsText", &CharacterBuilder::tipsText), Field("createBox", &CharacterBuilder::createBox),
          Field("delTip", &CharacterBuilder::delTip), Field("delBtn", &CharacterBuilder::delBtn),
          Field("enterBtn", &CharacterBuilder::enterBtn), Field("loadCharLable", &CharacterBuilder::loadCharLable),
          Field("btn_creats", &CharacterBuilder::btn_creats), Field("btn_choses", &CharacterBuilder::btn_choses),
          Field("job_texts", &CharacterBuilder::job_texts), Field("level_texts", &CharacterBuilder::level_texts),
          engine::Method("OnClickBack", &CharacterBuilder::OnClickBack),
          engine::Method("OnClickChar", &CharacterBuilder::OnClickChar),
          engine::Method("OnClickDel", &CharacterBuilder::OnClickDel),
          engine::Method("OnClickCancelDel", &CharacterBuilder::OnClickCancelDel),
          engine::Method("OnClickSureDel", &CharacterBuilder::OnClickSureDel),
          engine::Method("OnClickEnter", &CharacterBuilder::OnClickEnter),
          Field("carrToggleParent", &CharacterBuilder::carrToggleParent),
          Field("sexToggleParent", &CharacterBuilder::sexToggleParent),
          Field("campToggleParent", &CharacterBuilder::campToggleParent),
          Field("mChoseCampDialog", &CharacterBuilder::mChoseCampDialog),
          Field("playerName", &CharacterBuilder::playerName), Field("InitObjs", &CharacterBuilder::InitObjs),
          Field("SelectTitle", &CharacterBuilder::SelectTitle), Field("CoreLab", &CharacterBuilder::CoreLab),
          Field("TransfromLab", &CharacterBuilder::TransfromLab), Field("JobName", &CharacterBuilder::JobName),
          Field("JobTitle", &CharacterBuilder::JobTitle), Field("JobDesc", &CharacterBuilder::JobDesc),
          Field("CarrLabs", &CharacterBuilder::CarrLabs),
          Field("TransfromNameLab", &CharacterBuilder::TransfromNameLab),
          Field("ConreObj", &CharacterBuilder::ConreObj), Field("ConreIcons", &CharacterBuilder::ConreIcons),
          Field("TransfromIcons", &CharacterBuilder::TransfromIcons),
          engine::Method("OnClickCreatChar", &CharacterBuilder::OnClickCreatChar),
          engine::Method("OnClickRandomName", &CharacterBuilder::OnClickRandomName),
          engine::Method("OnInputChange", &CharacterBuilder::OnInputChange),
          engine::Method("OnClickCreat", &CharacterBuilder::OnClickCreat),
          engine::Method("OnToggleCamp", &CharacterBuilder::OnToggleCamp),
          engine::Method("OnClickCloseCamp", &CharacterBuilder::OnClickCloseCamp),
          engine::Method("OnClickSure", &CharacterBuilder::OnClickSure),
          engine::Method("OnClickRandomCamp", &CharacterBuilder::OnClickRandomCamp),
          Field("cbm", &CharacterBuilder::cbm), Field("cbmCamera", &CharacterBuilder::cbmCamera),
          Field("cbLight", &CharacterBuilder::cbLight), Field("bloomOptimized", &CharacterBuilder::bloomOptimized), Field("dragobj", &CharacterBuilder::dragobj),
          Field("dragobj2", &CharacterBuilder::dragobj2), Field("job_Icon", &CharacterBuilder::job_Icon),
          Field("TitleSp", &CharacterBuilder::TitleSp), Field("BackLab", &CharacterBuilder::BackLab),
          Field("EnterLab", &CharacterBuilder::EnterLab));

// The live screen, set in Awake. OnDestroy and the destructor clear it only if it still points to
// themselves, so an old screen that goes away late does not wipe out its successor.
CharacterBuilder* CharacterBuilder::_instance = nullptr;

namespace {

constexpr const char* kLastSelectCid = "lastSelectCid";
// The slot toggles carry their index in the object name: OnClickChar reads "char_c_2" as slot 2,
// so renaming these objects breaks the selection.
constexpr const char* kSlotPrefix = "char_c_";
constexpr int kStepPointEnter = 9999;
constexpr const char* kAtlas = "charbuilder_atlas";
// The frame-rate watch after the role scene: its start delay, check interval and thresholds.
constexpr int kFpsWatchDelayMs = 2500;
constexpr float kFpsCheckInterval = 10.0f;
constexpr int kFpsSingleThreshold = 5, kFpsAverageThreshold = 10;

// Takes an object or a component and ignores an empty Ref. SetActive is called only on a change,
// compared with the object's own flag, so an object under a hidden parent can still be prepared.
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

// An empty Ref counts as inactive, and so does an object that is on itself but sits under a hidden
// parent.
template <class T>
bool ActiveInHierarchy(const engine::Ref<T>& go) {
    return go && go->activeInHierarchy();
}

// Null stands both for an empty slot and for an object without a toggle, so callers need one test.
UIToggle* SlotToggle(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<UIToggle>().get() : nullptr;
}

// IsLogined is cleared first: CheckCanEnterGame requires it, and a flag left from the old
// connection would let a cached operation run before the new login is done.
void ReconnectToLastServer() {
    if (LoginSession::instance) LoginSession::instance->IsLogined = false;
    LoginSession::EnterServer(LoginSession::GetServerByType(LoginPanel::LastLoginKey()));
}

}  // namespace

CharacterBuilder::CharacterBuilder() = default;

CharacterBuilder::~CharacterBuilder() {
    if (_instance == this) _instance = nullptr;
}

void CharacterBuilder::Awake() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__Awake_Void__Delegate", this);
    if (BackLab) BackLab->SetText(common::GameTexts::Language("CreatRole", "BackLab"));
    if (EnterLab) EnterLab->SetText(common::GameTexts::Language("CreatRole", "EnterLab"));
    _instance = this;
    // Drops the index of an earlier visit, which may lie outside the present role list. Start
    // selects the real one.
    if (LoginSession::instance) LoginSession::instance->selectIndex = 0;
    if (SystemSettingController* settings = GameServices::settingController) settings->InitSystemShowLevel();
    ShieldDel();
    if (bloomOptimized) {
        SystemSettingController* settings = GameServices::settingController;
        // Without a settings controller bloom is off.
        bloomOptimized->SetEnabled(settings && settings->ShowBloom());
    }
    // A click on a career or sex toggle picks it (a toggle switched by code picks nothing).
    auto bind = [this](const GameObjectRef& parent, void (CharacterBuilder::*pick)(GameObjectRef)) {
        if (!parent) return;
        engine::Transform* t = parent->transform().get();
        for (int i = 0; i < t->childCount(); ++i) {
            GameObjectRef child = t->GetChild(i)->gameObject();
            UIEventListener::Get(child)->onClick = [this, pick](GameObjectRef go) { (this->*pick)(go); };
        }
    };
    bind(carrToggleParent, &CharacterBuilder::OnClickJob);
    bind(sexToggleParent, &CharacterBuilder::OnClickSex);
}

void CharacterBuilder::ShieldDel() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__ShieldDel_Void__Delegate", this);
    // Deletion is reachable only where a script shows the button.
    SetShown(delBtn, false);
}

void CharacterBuilder::Start() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__Start_Void__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    const bool hasRoles = sm && !sm->mCharList.empty();
    SetShown(mCharBuilderPanel, !hasRoles);
    SetShown(mCharChoosePanel, hasRoles);
    // Set before any role is selected, because PlayCharacterAni reads it to decide which figures
    // to show.
    currPage = hasRoles ? 1 : 0;
    if (!hasRoles && playerName) playerName->SetValue(getPlayerName());
    // A mute of the settings does not reach this screen: its music and sounds play.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        audio->SetBlMusicStop(false);
        audio->SetBlSoundStop(false);
    }
    SetShown(createBox, false);
    // Fills the slots before SelectSuitRole picks one of them. With an empty list it also settles
    // on the creation page, and SelectSuitRole then returns at once.
    ShowCharList(false);
    SelectSuitRole();
    if (CharbuilderManager* manager = CharbuilderManager::Instance()) manager->BindCBGos();
    // Skipped when the services exist and run in another mode than online. The routine continues
    // after Start has returned, so the selection above is made before the scene is there.
    if (const GameServices* game = GameServices::Instance(); !game || game->GameMode == eGameMode::Online)
        StartCoroutine(DoloadScene(std::string(GameStepInfo::LandChuangJue)));
    engine::LogInfo("  start down load CharBuilder_Atlas");
    if (TitleSp) DynamicUIManager::LoadAtlas(kAtlas, TitleSp->atlas(), nullptr);
}

// A slot shows either its role or its create button, never both: with two roles and four slots,
// slots 0 and 1 show roles and 2 and 3 the create buttons. isdel is true after a deletion and
// makes the last remaining role the selected one.
void CharacterBuilder::ShowCharList(bool isdel) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__ShowCharList_Boolean_Void__Delegate", this, isdel);
    LoginSession* sm = LoginSession::instance;
    const size_t n = sm ? sm->mCharList.size() : 0;
    if (n > btn_choses.size() && !btn_choses.empty())
        engine::LogErrorF("CharacterBuilder: {} roles for {} slots, the rest not shown", n, btn_choses.size());
    for (size_t i = 0; i < btn_creats.size(); ++i) SetShown(btn_creats[i], i >= n);
    for (size_t i = 0; i < btn_choses.size(); ++i) SetShown(btn_choses[i], i < n);
    for (size_t i = 0; i < n; ++i) {
        const CharInfo& role = sm->mCharList[i];
        if (i < job_texts.size() && job_texts[i]) job_texts[i]->SetText(role.name);
        if (i < level_texts.size() && level_texts[i]) level_texts[i]->SetText(std::to_string(role.lvl));
    }
    for (size_t i = 0; i < n && i < btn_choses.size(); ++i) {
        const CharInfo& role = sm->mCharList[i];
        // Career 2 and sex 1 give "head_2_1_q" for the slot sprite and "head_2_1+q" for the job
        // icon. The two names differ in the sign before the q and are not interchangeable.
        const std::string head = "head_" + std::to_string(role.carr) + "_" + std::to_string(role.sex);
        if (auto sprite = btn_choses[i] ? btn_choses[i]->GetComponent<UISprite>() : engine::Ref<UISprite>())
            sprite->SetSpriteName(head + "_q");
        if (i < job_Icon.size() && job_Icon[i]) job_Icon[i]->SetSpriteName(head + "+q");
    }
    // Also reached when the last role has just been deleted, so the pages are switched here and
    // not only in Start.
    if (n == 0) {
        SetShown(mCharChoosePanel, false);
        SetShown(mCharBuilderPanel, true);
        currPage = 0;
        DoRandomCarr();
        return;
    }
    // The last role's slot has to exist and be visible; with more roles than slots nothing is
    // selected here.
    if (isdel && n - 1 < btn_choses.size() && ActiveInHierarchy(btn_choses[n - 1])) {
        if (UIToggle* tog = SlotToggle(btn_choses[n - 1])) {
            tog->Set(true, true);
            // OnClickChar takes its slot from UIToggle::current. It is called directly because a
            // toggle that was already on may report no change, and the former value is put back
            // for a toggle callback that may be running around this one.
            UIToggle* held = UIToggle::current;
            UIToggle::current = tog;
            OnClickChar();
            UIToggle::current = held;
        }
    }
}

int32_t CharacterBuilder::GetLastSelectCid() {
    CORV_HOTFIX_HOOK(int32_t, "__CharacterBuilder__GetLastSelectCid_Int32__Delegate", nullptr);
    return engine::Settings::GetInt(kLastSelectCid, 0);
}

// Returns -1 when there is no session or the role is no longer in the list, for instance after its
// deletion.
int32_t CharacterBuilder::GetLastSelectIndex(int32_t cid) {
    CORV_HOTFIX_HOOK(int32_t, "__CharacterBuilder__GetLastSelectIndex_Int32_Int32__Delegate", nullptr, cid);
    LoginSession* sm = LoginSession::instance;
    if (!sm) return -1;
    for (size_t i = 0; i < sm->mCharList.size(); ++i)
        if (sm->mCharList[i].cid == cid) return int32_t(i);
    return -1;
}

// The remembered role wins if it is still in the list; otherwise the highest level does, and the
// first of equals. Levels 10, 30 and 30 give index 1. An empty list gives 0, so callers have to
// check the list themselves.
int32_t CharacterBuilder::GetLastIndex() const {
    CORV_HOTFIX_HOOK(int32_t, "__CharacterBuilder__GetLastIndex_Int32__Delegate", this);
    const int32_t cid = GetLastSelectCid();
    if (cid > 0) {
        const int32_t at = GetLastSelectIndex(cid);
        if (at >= 0) return at;
    }
    LoginSession* sm = LoginSession::instance;
    int32_t pick = 0, best = 0;
    for (size_t i = 0; sm && i < sm->mCharList.size(); ++i)
        if (sm->mCharList[i].lvl > best) {
            best = sm->mCharList[i].lvl;
            pick = int32_t(i);
        }
    return pick;
}

void CharacterBuilder::SelectSuitRole() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SelectSuitRole_Void__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    if (!sm || sm->mCharList.empty()) return;
    // Selecting the slot switches its toggle on with notification; this is what picks the role.
    SelectSlot(uint32_t(GetLastIndex()));
    UIToggle* held = UIToggle::current;
    // With no current toggle OnClickChar picks nothing more: it plays the click sound and stores
    // the session's cid as the last selection.
    UIToggle::current = nullptr;
    OnClickChar();
    UIToggle::current = held;
}

// Fails with a log entry when the index lies past the slots or the slot has no toggle; the
// selection then stays as it was.
bool CharacterBuilder::SelectSlot(uint32_t index) {
    CORV_HOTFIX_HOOK(bool, "__CharacterBuilder__SelectSlot_UInt32_Boolean__Delegate", this, index);
    UIToggle* tog = index < btn_choses.size() ? SlotToggle(btn_choses[index]) : nullptr;
    if (!tog) {
        engine::LogErrorF("CharacterBuilder: no role slot {}", index);
        return false;
    }
    tog->Set(true, true);
    return true;
}

// Works on UIToggle::current, not on an argument, so code that calls it directly has to set that
// first and restore it afterwards.
void CharacterBuilder::OnClickChar() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickChar_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    LoginSession* sm = LoginSession::instance;
    if (!sm) return;
    UIToggle* tog = UIToggle::current;
    // A toggle that is being switched off picks nothing; only one that is on does.
    if (tog && tog->value()) {
        const std::string name = tog->gameObject()->name();
        uint32_t index = 0;
        const bool named = name.rfind(kSlotPrefix, 0) == 0;
        const std::string digits = named ? name.substr(std::strlen(kSlotPrefix)) : std::string();
        // The whole rest of the name has to be a number: "char_c_2" gives 2, while "char_c_",
        // "char_c_2x" and a number too large for 32 bits are refused.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (!named || digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            engine::LogErrorF("CharacterBuilder: toggle '{}' is no role slot", name);
        } else if (index >= sm->mCharList.size()) {
            engine::LogErrorF("CharacterBuilder: no role at slot {}", index);
        } else {
            const CharInfo& role = sm->mCharList[index];
            // selectIndex and cid must name the same role: spawnChar and the deletion go by the
            // index, the stored last selection by the cid. Both are set before PlayCharacterAni,
            // which leads to spawnChar.
            sm->selectIndex = index;
            sm->cid = role.cid;
            sm->selChaCamp = role.camp;
            if (mCharName) mCharName->SetText(role.name);
            PlayCharacterAni(role.carr, uint32_t(role.sex));
        }
    }
    // Reached without a valid pick as well, and then writes the cid the session already had.
    engine::Settings::SetInt(kLastSelectCid, sm->cid);
}

// Shows a career and sex in the way of the current page. On the choice page the scene's figures
// are hidden and the role's model is spawned; on the creation page the scene shows its own figure
// and the preview model is hidden.
void CharacterBuilder::PlayCharacterAni(uint32_t carr_, uint32_t sex_) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__PlayCharacterAni_UInt32_UInt32_Void__Delegate", this, carr_, sex_);
    // Career 0 is shown as career 1.
    carr = carr_ == 0 ? 1 : carr_;
    sex = sex_;
    // The UI camera is not restarted here (nor after the scene loads): it draws nothing to refresh,
    // and a restart would queue it behind the other cameras of its depth, changing which one takes
    // the next tap.
    ShowJobInfo(carr);
    if (currPage != 0) {
        if (CharBuildSceneBinds* scene = FindGameBind()) scene->ShowHideSelectChar(false);
        HideShowSpawnedModel(true);
        // Takes the equipment from the role at selectIndex but career and sex from the fields set
        // above, so the index has to be up to date before this call.
        spawnChar();
    } else {
        if (CharBuildSceneBinds* scene = FindGameBind()) {
            scene->ShowHideSelectChar(true);
            scene->OnSelectChar(int32_t(carr), int32_t(sex));
        }
        HideShowSpawnedModel(false);
    }
}

// Found by object name and kept once found. A miss is not kept, so calls made before the scene has
// loaded return null and a later one searches again; callers have to test for null.
CharBuildSceneBinds* CharacterBuilder::FindGameBind() {
    CORV_HOTFIX_HOOK(CharBuildSceneBinds*, "__CharacterBuilder__FindGameBind_CharBuildSceneBinds__Delegate", this);
    if (binds) return binds.get();
    engine::Ref<engine::GameObject> go = engine::FindObject("CharacterBuilderBind");
    if (go) binds = go->GetComponent<CharBuildSceneBinds>();
    return binds.get();
}

// Model, camera and light are switched together, so the camera is not left running for a hidden
// model.
void CharacterBuilder::HideShowSpawnedModel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__HideShowSpawnedModel_Boolean_Void__Delegate", this, isShow);
    if (cbm) SetShown(cbm->gameObject(), isShow);
    SetShown(cbmCamera, isShow);
    SetShown(cbLight, isShow);
}

// An index outside the role list returns before LoadChirSucceed is touched, so entering stays as
// possible as it was.
void CharacterBuilder::spawnChar() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__spawnChar_Void__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    const uint32_t index = sm ? sm->selectIndex : 0;
    if (!sm || index >= sm->mCharList.size()) {
        engine::LogErrorF("spawnChar Error info is NUll {}", index);
        return;
    }
    const CharInfo& role = sm->mCharList[index];
    // Closes the gate in OnClickEnter until the new model has loaded.
    LoadChirSucceed = false;
    if (!cbm) {
        // No model can be shown: the role still enters without one.
        engine::LogError("CharacterBuilder: no preview model bag");
        LoadChairSucceed();
        return;
    }
    // Each page has its own drag area for turning the model; the visible page decides which one is
    // used.
    cbm->dragObj = ActiveInHierarchy(mCharBuilderPanel) ? dragobj2 : dragobj;
    ModelEquipInfo look;
    look.Job = int32_t(carr);
    look.Sex = int32_t(sex);
    // The role carries item ids while the model wants style ids, so clothes, weapons and hair are
    // translated. Wings use a different lookup, and tail and glove values go in unchanged.
    look.ClothStyle = LoadConfigHelper::GetItemStyleByItemID(role.Cloth);
    look.LeftWeaponStyle = LoadConfigHelper::GetItemStyleByItemID(role.LeftWeapon);
    look.RightWeaponStyle = LoadConfigHelper::GetItemStyleByItemID(role.RightWeapon);
    look.ToufaStyle = LoadConfigHelper::GetItemStyleByItemID(role.Toufa);
    look.WingsStyle = LoadConfigHelper::GetModelIByItemid(role.wingID);
    look.TailStyle = role.tailLevel;
    look.GloveStyle = role.gloveID;
    // A fishing rod is not shown in the hands.
    if (const std::vector<int> rods = PadHost::FishRodID ? PadHost::FishRodID() : std::vector<int>{};
        std::find(rods.begin(), rods.end(), look.RightWeaponStyle) != rods.end())
        look.RightWeaponStyle = 0;
    // Loading can outlast the screen, so the callback holds a Ref and tests it before it opens the
    // gate.
    engine::Ref<CharacterBuilder> self(this);
    cbm->SpawnCharModel(cbm->transform(), look, &role.FashionIDList, 0, [self] {
        if (self) self->LoadChairSucceed();
    }, 0, true, false);
}

// Lets OnClickEnter through. It is called when a model has loaded, when there is no model bag to
// load with, and on the creation page once the scene step is over.
void CharacterBuilder::LoadChairSucceed() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__LoadChairSucceed_Void__Delegate", this);
    LoadChirSucceed = true;
}

// Continues after a failed scene load too, since LoadScene only logs the failure. The role can
// then still be selected and entered without the backdrop.
engine::Routine CharacterBuilder::DoloadScene(std::string sceneName) {
    co_await LoadScene(sceneName);
    // The music is queued as a load action before the last step, 5 of 5, is reported. Without a
    // loading screen it is not started here.
    if (LoadingScreen* loading = LoadingScreen::Current()) {
        loading->AddLoadAction([] {
            if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
                audio->PlayPersistSoundWithName("cjmusic", "enter", true, false);
        });
        loading->UpadteStep(5, 5, false);
    }
    engine::LogInfoF("EnterCharBuilderScene End{}", engine::Time().realtimeSinceStartup());
    LoginSession* sm = LoginSession::instance;
    // Start selected the role before the scene existed, when FindGameBind had nothing to find. The
    // repeat hides the scene's figures behind the role's model.
    if (currPage != 0) {
        if (sm && sm->selectIndex < sm->mCharList.size()) {
            const CharInfo& role = sm->mCharList[sm->selectIndex];
            PlayCharacterAni(role.carr, uint32_t(role.sex));
        }
    } else {
        OnClickCreatChar();
        // The creation page loads no preview model whose callback could open the gate, so it is
        // opened directly.
        LoadChairSucceed();
    }
    // A pending watch is removed first, so no more than one timer belongs to the screen.
    if (fpsTimer != 0) Tavik::Util::TimerHeap::DelTimer(fpsTimer);
    engine::Ref<CharacterBuilder> self(this);
    fpsTimer = Tavik::Util::TimerHeap::AddTimer(kFpsWatchDelayMs, 0, [self] {
        if (!self) return;
        // The timer has fired and its id is spent; zero keeps OnDestroy from deleting it again.
        self->fpsTimer = 0;
        if (SystemSettingController* settings = GameServices::settingController)
            settings->InitialFpsCheck([self](int fps) { if (self) self->SetParticleUnshow(fps); }, kFpsCheckInterval,
                                      kFpsSingleThreshold, kFpsAverageThreshold, true);
    });
}

void CharacterBuilder::SetParticleUnshow(int arg) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetParticleUnshow_Int32_Void__Delegate", this, arg);
    engine::LogInfoF(" average fps is too lower auto close particle{}", arg);
    CloseAllParticle();
}

// Does nothing beyond its hook, so a low frame rate only leaves a log line unless a script takes
// this over.
void CharacterBuilder::CloseAllParticle() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__CloseAllParticle_Void__Delegate", this);
}

void CharacterBuilder::StopAllSound() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__StopAllSound_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        audio->StopPersistAudio("cjmusic");
        audio->StopPersistAudio("charaudio");
    }
}

// Careers 0 and 1 share a sprite, 2 has its own, and any other value gets the third. The sex makes
// no difference.
std::string CharacterBuilder::GetHeadSprite(uint32_t carr_, uint32_t arg1 /*sex*/) {
    CORV_HOTFIX_HOOK(std::string, "__CharacterBuilder__GetHeadSprite_UInt32_UInt32_String__Delegate", nullptr, carr_,
                     arg1);
    if (carr_ == 0 || carr_ == 1) return "大剑士常";
    return carr_ == 2 ? "刺客常" : "枪客常";
}

void CharacterBuilder::TestTip() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__TestTip_Void__Delegate", this);
    SetTips(common::GameTexts::Language("CreatRole", "noOpen"));
}

void CharacterBuilder::OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2,
                                 const std::string& p3) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnUIEvent_String_Object_Object_Object_Void__Delegate", this, text, p1,
                     p2, p3);
    engine::LogInfoF("OnUIEvent {0}, {1}, {2}, {3}", text, p1, p2, p3);
}

// Deletes the roles one after another, about four seconds apart. The three seconds after a request
// leave time for the answer, which removes the role from the list and selects the last one left as
// the next to go. The loop ends when the list is empty or the session is gone.
engine::Routine CharacterBuilder::DeleCharacter() {
    co_await engine::NextFrame{};
    while (LoginSession::instance && !LoginSession::instance->mCharList.empty()) {
        co_await engine::WaitForSeconds{1.0f};
        OnClickSureDel();
        co_await engine::WaitForSeconds{3.0f};
    }
}

// An empty name or a scene that cannot be found is logged and ends the routine normally, so the
// caller cannot tell a failure from a success.
engine::Routine CharacterBuilder::LoadScene(std::string sceneName) {
    if (sceneName.empty()) {
        engine::LogError(sceneName + " obj is empty");
        co_return;
    }
    engine::LogInfoF("begin load charbuidler land{}", engine::Time().realtimeSinceStartup());
    // Loaded beside the role screen's scene: the screen's own objects stay where they are. The
    // map's scene loader takes it from its bundle while dynamic loading is on (a bundle a resource
    // update brought is the one shown) and gives that bundle back once the scene is in.
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) {
        co_await terrain->LoadScene(sceneName, nullptr);
        engine::LogInfoF("end load charbuidler land{}", engine::Time().realtimeSinceStartup());
        // One more frame passes before the caller searches the new scene for its objects.
        co_await engine::NextFrame{};
        co_return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!op) {
        engine::LogError("----------->No Scene Resources:" + sceneName);
        co_return;
    }
    co_await op;
    engine::LogInfoF("end load charbuidler land{}", engine::Time().realtimeSinceStartup());
    co_await engine::NextFrame{};
}

// Unlike PlayCharacterAni this takes career 0 as it is, spawns no model and does not tell the
// scene which figure to select; it only updates the job info and what is visible.
void CharacterBuilder::SelectRole(uint32_t carr_, uint32_t sex_) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SelectRole_UInt32_UInt32_Void__Delegate", this, carr_, sex_);
    carr = carr_;
    sex = sex_;
    ShowJobInfo(carr);
    CharBuildSceneBinds* scene = FindGameBind();
    if (scene) scene->ShowHideSelectChar(currPage == 0);
    HideShowSpawnedModel(currPage != 0);
}

void CharacterBuilder::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    if (_dragRotate) _dragRotate->OnDragObject(deltaPos);
}

void CharacterBuilder::OnClickDel() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickDel_Void__Delegate", this);
    SetShown(delTip, true);
}

void CharacterBuilder::OnClickCancelDel() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickCancelDel_Void__Delegate", this);
    SetShown(delTip, false);
}

void CharacterBuilder::Update() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__Update_Void__Delegate", this);
    // The countdown runs only while a tip is up, so the panel is hidden once, in the frame the
    // time runs out.
    if (tipsTime > 0) {
        tipsTime -= engine::Time().deltaTime();
        if (tipsTime <= 0) SetShown(tipsPanel, false);
    }
    // This retry completes an operation that had to wait for a reconnect. CheckCanEnterGame clears
    // the operation when it runs, which ends the polling.
    if (cachedUIOperationType != eCharbuidlerOperationType::None) CheckCanEnterGame();
}

void CharacterBuilder::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnDestroy_Void__Delegate", this);
    if (_instance == this) _instance = nullptr;
    if (GameServices::Instance())
        if (SystemSettingController* settings = GameServices::settingController) settings->StopFpsCheck();
    // Removes a watch that has not fired yet; one that has fired left the id at 0.
    if (fpsTimer != 0) Tavik::Util::TimerHeap::DelTimer(fpsTimer);
    fpsTimer = 0;
}

// Nothing is entered while a model is still loading, and force does not change that: it only skips
// the minimum gap between two taps.
void CharacterBuilder::OnClickEnter(bool force) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickEnter_Boolean_Void__Delegate", this, force);
    PlatformSdkManager::RecordGameStep(int(eGameStepState::Charbuilder), kStepPointEnter, -1);
    if (!LoadChirSucceed) return;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - cacheTime > kEnterGapSeconds || force) {
        cacheTime = now;
        // Stored before the check, because CheckCanEnterGame runs whatever is stored here. If it
        // fails the operation stays, the server is contacted again and Update finishes the job.
        cachedUIOperationType = eCharbuidlerOperationType::Enter;
        if (!CheckCanEnterGame()) ReconnectToLastServer();
    }
    // Also for a tap inside the gap.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// More than a question: when connection and login are both there it runs the cached operation, and
// its result tells whether that happened.
bool CharacterBuilder::CheckCanEnterGame() {
    CORV_HOTFIX_HOOK(bool, "__CharacterBuilder__CheckCanEnterGame_Boolean__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    if (!NetSocket::NetworkManager::ClientHandle().IsConnected() || !sm || !sm->IsLogined) return false;
    ProcessCacheUIOpration();
    // The operation may have unmade this screen, so no member may be used from here on.
    Pad_SystemSetData::Instance().InitSystemSet(true, true);
    return true;
}

void CharacterBuilder::ProcessCacheUIOpration() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__ProcessCacheUIOpration_Void__Delegate", this);
    // Entering may unmake the screen: the clearing below asks whether it is still there.
    const engine::Ref<CharacterBuilder> self(this);
    switch (cachedUIOperationType) {
        case eCharbuidlerOperationType::Enter:
            if (auto* steps = GameSteps::Current()) steps->ChangeGameStep(eGameStep::Map);
            break;
        case eCharbuidlerOperationType::Delete:
            OnClickSureDel();
            break;
        case eCharbuidlerOperationType::Create:
            OnClickCreat();
            break;
        case eCharbuidlerOperationType::None:
            break;
    }
    // Cleared after the operation ran, whatever it left there.
    if (self) self->cachedUIOperationType = eCharbuidlerOperationType::None;
}

// With a connection this only sends the request; the role leaves the list when OnUserDeletePlayer
// is called. Without one the deletion is cached, and the role is read from selectIndex again when
// it runs.
void CharacterBuilder::OnClickSureDel() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickSureDel_Void__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    if (NetSocket::NetworkManager::ClientHandle().IsConnected()) {
        if (sm && sm->selectIndex < sm->mCharList.size())
            CServicesLogin::SendUserDeletePlayer(sm->mCharList[sm->selectIndex].cid);
    } else {
        cachedUIOperationType = eCharbuidlerOperationType::Delete;
        ReconnectToLastServer();
    }
    // Closed in both cases, also while the deletion still waits for the reconnect.
    SetShown(delTip, false);
}

void CharacterBuilder::OnUserDeletePlayer(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnUserDeletePlayer_Int32_Void__Delegate", this, playerId);
    LoginSession* sm = LoginSession::instance;
    if (!sm) return;
    auto& list = sm->mCharList;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->cid == playerId) {
            // Erasing invalidates the iterator, so the loop has to end here.
            list.erase(it);
            break;
        }
    // selectIndex may now point past the end or to a different role; passing true selects the last
    // remaining role and sets index and cid anew.
    ShowCharList(true);
}

// Leads from the creation page back to the choice page if there are roles to choose from. From the
// choice page, or with an empty list, it leads back to the login step.
void CharacterBuilder::OnClickBack() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickBack_Void__Delegate", this);
    if (carrToggleParent) {
        engine::Transform* t = carrToggleParent->transform().get();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto tog = t->GetChild(i)->gameObject()->GetComponent<UIToggle>()) tog->Set(false, true);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    // Uses the stored scene object without searching: if the scene was never found there are no
    // weapons to hide.
    if (binds) binds->ShowAllWeapon(false);
    LoginSession* sm = LoginSession::instance;
    if (!ActiveInHierarchy(mCharBuilderPanel) || !sm || sm->mCharList.empty()) {
        if (auto* steps = GameSteps::Current()) steps->ChangeGameStep(eGameStep::LoginStep);
        return;
    }
    SetShown(mCharChoosePanel, true);
    SetShown(mCharBuilderPanel, false);
    // Changed before the toggle is touched, since selecting a role reads it and has to spawn the
    // model instead of showing the scene's figure.
    currPage = 1;
    UIToggle* tog = sm->selectIndex < btn_choses.size() ? SlotToggle(btn_choses[sm->selectIndex]) : nullptr;
    if (!tog) return;
    // Switching an unselected toggle on picks the role through its own notification. One that is
    // already on would not change, so OnClickChar is called for it directly below.
    if (!tog->value()) {
        tog->Set(true, true);
        return;
    }
    UIToggle* held = UIToggle::current;
    UIToggle::current = tog;
    OnClickChar();
    UIToggle::current = held;
}

// A new tip replaces the text and restarts the full time; Update hides the panel.
void CharacterBuilder::SetTips(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetTips_String_Void__Delegate", this, str);
    SetShown(tipsPanel, true);
    if (tipsText) tipsText->SetText(str);
    tipsTime = kTipSeconds;
}

void CharacterBuilder::DestroyChacterBuildScene() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__DestroyChacterBuildScene_Void__Delegate", this);
    // The role scene is unloaded after this, in the background: until it is gone nothing of it
    // or of the preview model's camera may stay active (their cameras would be taken for the
    // world's).
    if (CharBuildSceneBinds* scene = FindGameBind()) scene->gameObject()->SetActive(false);
    // Forgotten so that a later FindGameBind searches again instead of returning an object of the
    // scene that is going away.
    binds = {};
    HideShowSpawnedModel(false);
    // Hiding keeps the model in the bag; this call clears the bag as well.
    if (cbm) cbm->Clear();
    DynamicUIManager::UnLoadDynamicUI(kAtlas, eUnLoadSource::ReleaseResource);
    engine::LogInfoF("------------DestroyChacterBuildScene end {}", engine::Time().realtimeSinceStartup());
}

// Handles the answer to a role creation. Result 0 adds the role and enters with it, 1 and 2 each
// show their own tip, and any other code ends without a message.
void CharacterBuilder::OnSelectGender(int32_t resule, const Com::Message::RoleMsg* roleMsg) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnSelectGender_Int32_RoleMsg_Void__Delegate", this, resule, roleMsg);
    // Cancelled before the result is looked at, so every answer, also a refusal, ends the wait.
    createWatch.Cancel();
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
    LoginSession* sm = LoginSession::instance;
    if (!sm) return;
    // The hair value comes from the message field entoplastron. Wings, tail, glove and fashion are
    // not copied and keep the defaults of CharInfo.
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
    // Makes GetLastIndex prefer the new role on the next visit, even if another one has a higher
    // level.
    engine::Settings::SetInt(kLastSelectCid, sm->cid);
    SetShown(createBox, true);
    // Forced because the gap since an earlier tap on enter may not have passed. The model gate
    // still applies; on the creation page DoloadScene has opened it by the time the scene step is
    // over.
    OnClickEnter(true);
    // From here on only the session, the message and static calls are used, since entering may
    // have unmade the screen.
    sm->SendPlayerInfoPoint(1, uint32_t(sm->cid), 0, "", "");
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // Only the exact text "True" turns the record on; "true" or "1" leaves it off, as does a
    // missing row.
    if (post && post->VALUE == "True")
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(roleMsg->playerid()), "Level1", "1");
}
