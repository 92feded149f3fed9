/*
 * Builds a disguise model for a world object and swaps it with the object's own CoreModel.
 * RefreshMakeUp or StartMakeUp stores the data and starts loading the base model; the load
 * callback fits the parts, and ChangeModelToMakeUp then puts the model on. StopMakeUp goes back
 * through ChangeModelToNormal and drops the model and its data. The steps share controller,
 * curMakeUpData and charGenMakeUp, and check them for null because a load can outlive the disguise
 * that asked for it.
 */
#include "world/combat/MakeUpMgr.h"

#include "common/GameEvents.h"
#include "common/Util.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/CombatWorldLinks.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "uikit/UISprite.h"

namespace {

void GoToState(BaseController* bc, const std::string& name) {
    if (!bc || !bc->sg) return;
    CommonStatesParams empty;
    bc->sg->GoToState(name, &empty);
}

// The caller must pass a non-null bc. Missing components or a missing buffmgr count as not frozen.
bool FrozenMakeUp(const BaseController* bc) {
    return bc->components && bc->components->buffmgr && bc->components->buffmgr->HasFrozenMakeBuff;
}

}  // namespace

MakeUpMgr::MakeUpMgr(BaseController* owner) : ComponentBase(owner) {}
MakeUpMgr::~MakeUpMgr() = default;

MakeUpMgr* MakeUpMgr::Of(BaseController* bc) {
    CORV_HOTFIX_HOOK(MakeUpMgr*, "__MakeUpMgr__Of_BaseController_MakeUpMgr__Delegate", nullptr, bc);
    if (!bc || !bc->components) return nullptr;
    auto& slot = bc->components->makeupmgr;
    // Only players, monsters and summons wear a disguise; other kinds have no make-up part.
    const bool wearsMakeUp = bc->ObType == eObjectType::MajorCharacter || bc->ObType == eObjectType::RemoteCharacter ||
                             bc->ObType == eObjectType::Monster || bc->ObType == eObjectType::Summon;
    if (!slot && wearsMakeUp) slot = std::make_unique<MakeUpMgr>(bc);
    // The slot holds the base component type, so the cast yields null both for an empty slot and
    // for a component of another class.
    return dynamic_cast<MakeUpMgr*>(slot.get());
}

// Needs the object type and the fighter id to match, and is false as long as there is no role
// record.
bool MakeUpMgr::IsMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__MakeUpMgr__IsMainPlayer_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return controller && controller->ObType == eObjectType::MajorCharacter && role &&
           controller->FighterID == role->fighterId;
}

// Compares by MakeUpId alone: with 5 worn, another 5 changes nothing even if its parts differ,
// while 7 first takes 5 off completely and then starts. Null data leaves the current disguise on.
void MakeUpMgr::RefreshMakeUp(std::shared_ptr<MakeUpData> data) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__RefreshMakeUp_MakeUpData_Void__Delegate", this, data.get());
    if (!data) return;
    if (curMakeUpData) {
        if (curMakeUpData->MakeUpId == data->MakeUpId) return;
        StopMakeUp();
    }
    StartMakeUp(std::move(data));
}

void MakeUpMgr::StartMakeUp(std::shared_ptr<MakeUpData> d) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__StartMakeUp_MakeUpData_Void__Delegate", this, d);
    if (!controller || !d) return;
    // Stored before the load is requested, because the callback reads the parts from here and
    // gives up when it is empty.
    curMakeUpData = d;
    controller->BodyShape = eBodyShape::MakeUp;
    if (!charGenMakeUp) charGenMakeUp = std::make_shared<CharacterGene>(controller->ObType, controller);
    charGenMakeUp->CreateBaseModel(d->BaseModelId, false, controller->transform(),
                                   [this](bool ok, int guid, engine::Ref<engine::GameObject> obj, std::string bind) {
                                       OnLoadBaseModelCallBack(ok, guid, obj, bind);
                                   });
    if (!d->particleName.empty())
        controller->AddLocalParticle(d->particleName, true, BindPointType::Root, eEntityModelShowType::UseParent,
                                     eParticleEffectType::Model);
}

void MakeUpMgr::OnLoadBaseModelCallBack(bool loadsuccess, int arg1, engine::Ref<engine::GameObject> arg2,
                                        const std::string& arg3) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__OnLoadBaseModelCallBack_Boolean_Int32_Object_String_Void__Delegate", this,
                     loadsuccess, arg1, arg2, arg3);
    // StopMakeUp empties the data and the gene, and Clear empties the controller and the gene, so
    // a load that finishes after either one is dropped here.
    if (!loadsuccess || !controller || !curMakeUpData || !charGenMakeUp) return;
    Util::SetObjectLayerWithTagFilter(int(controller->ObType), controller->gameObject(), "ModelEffect", 16);
    charGenMakeUp->ControlModelFlow();
    const MakeUpData& d = *curMakeUpData;
    // A part id of 0 means the disguise has nothing in that place. With ClothID 12 and the other
    // four at 0, only one ChangeModelPart call is made.
    for (int part : {d.LeftWeapon, d.RightWeapon, d.ClothID, d.WingID, d.HatID})
        if (part != 0) charGenMakeUp->ChangeModelPart(part, false, nullptr, false);
    ChangeModelToMakeUp();
}

void MakeUpMgr::ChangeModelToMakeUp() {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__ChangeModelToMakeUp_Void__Delegate", this);
    BaseController* o = controller;
    if (!o) return;
    o->RemoveSkillEffect();
    if (SkillMgr* mgr = SkillMgr::Of(o)) mgr->ClearSkillCacheInfo();
    o->HideMount(false);
    // Hiding comes before CoreModel is replaced below, while it still refers to the old model.
    o->ShowHideCoreModel(false);
    GoToState(o, "idle");
    // With a frozen make-up buff the swap ends here: the old model has been hidden and CoreModel
    // is not replaced, nor is the skill pad switched.
    if (FrozenMakeUp(o)) return;
    if (charGenMakeUp) o->CoreModel = charGenMakeUp->baseModel();
    o->ShowHideCoreModel(true);
    o->InitBaseModel();
    o->UpdateNameObj();
    GoToState(o, "born");
    if (!IsMainPlayer() || !curMakeUpData || !curMakeUpData->IsTransform) return;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ChangeMakeupSkillPadState, true);
    // Runs over a copy, so a handler may add handlers or clear the list without upsetting the
    // loop. Changes to the list take effect at the next disguise.
    for (const ShamHandler& h : std::vector<ShamHandler>(ShamMakeUpSkillDataEvent))
        if (h) h(normalSkillid, Skillids);
    // A client make-up skips the pad face and transform effect, but the pad state event, the
    // handlers and the familiar display still run.
    const bool client = o->components && o->components->buffmgr && o->components->buffmgr->HasClientMakeUp();
    if (!client) {
        if (CombatWorldLinks::PadTransFace) CombatWorldLinks::PadTransFace(true);
        if (CombatWorldLinks::PadTransformEffect) CombatWorldLinks::PadTransformEffect(true);
    }
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowTransformFamiliar(true, curMakeUpData->BaseModelId);
}

void MakeUpMgr::ChangeModelToNormal(bool IsClient) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__ChangeModelToNormal_Boolean_Void__Delegate", this, IsClient);
    BaseController* o = controller;
    if (!o) return;
    o->RemoveSkillEffect();
    if (SkillMgr* mgr = SkillMgr::Of(o)) mgr->ClearSkillCacheInfo();
    o->HideMount(false);
    if (!o->CoreModel) return;
    o->ShowHideCoreModel(false);
    if (FrozenMakeUp(o)) return;
    // Without a characterGene this becomes an empty reference, which leads to the else branch
    // below.
    o->CoreModel = o->characterGene ? o->characterGene->baseModel() : engine::Ref<engine::GameObject>();
    GoToState(o, "idle");
    if (o->CoreModel) {
        o->ShowHideCoreModel(true);
        o->InitBaseModel();
        o->UpdateNameObj();
    } else {
        // No own model to go back to: the disguise's model facts and animator must not outlive it.
        o->cacheModelInfo = {};
        if (o->AnimState) o->AnimState->Dispose();
        o->AnimState.reset();
    }
    o->BodyShape = eBodyShape::Normal;
    if (o->sg) o->GotoReadyState();
    // Reads curMakeUpData to learn whether the pad was switched, so the data must still be set
    // when this method is called.
    if (!IsMainPlayer() || !curMakeUpData || !curMakeUpData->IsTransform) return;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ChangeMakeupSkillPadState, false);
    if (CombatWorldLinks::PadTransFace) CombatWorldLinks::PadTransFace(false);
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    // For a client make-up the transform effect and the anger bar are left alone; the pad event,
    // pad face and familiar are reset either way.
    if (!IsClient) {
        if (CombatWorldLinks::PadTransformEffect) CombatWorldLinks::PadTransformEffect(false);
        if (gui && gui->AngerSlider) gui->AngerSlider->SetFillAmount(0);
        // The bar is redrawn from the role record, which the property sync kept while disguised.
        const RoleInfo* role = PlayerManager::characterInfo;
        GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateAngerValue, role ? int(role->Anger) : 0);
    }
    if (gui) gui->ShowTransformFamiliar(false, 0);
}

// The model goes back first, since ChangeModelToNormal needs the disguise data; only then are the
// gene and the data released. Without a disguise the gene step is skipped, but the own model is
// still set up again.
void MakeUpMgr::StopMakeUp(bool IsClient) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__StopMakeUp_Boolean_Void__Delegate", this, IsClient);
    ChangeModelToNormal(IsClient);
    if (charGenMakeUp) charGenMakeUp->Clear();
    charGenMakeUp.reset();
    curMakeUpData.reset();
}

void MakeUpMgr::ControllFlow() {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__ControllFlow_Void__Delegate", this);
    if (charGenMakeUp) charGenMakeUp->ControlModelFlow();
}

// Handlers add up, but the skill ids are replaced by each call. After adding A with skill 100 and
// B with skill 200, both are called with 200 and B's list. An empty callback only updates the ids.
void MakeUpMgr::AddShamMakeUpEvent(ShamHandler callback, int noramlSkillid, std::vector<int> skillids) {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__AddShamMakeUpEvent_Action_Int32_Int32_arr__Void__Delegate", this, callback,
                     noramlSkillid, skillids);
    if (callback) ShamMakeUpSkillDataEvent.push_back(std::move(callback));
    normalSkillid = noramlSkillid;
    Skillids = std::move(skillids);
}

// Unlike StopMakeUp, this does not put the own model back. With controller null, later calls to
// start, stop or finish loading a disguise return without touching the object.
void MakeUpMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__MakeUpMgr__Clear_Void__Delegate", this);
    controller = nullptr;
    if (charGenMakeUp) charGenMakeUp->Clear();
    charGenMakeUp.reset();
}
