/*
 * Keeps a follower alive beside its master: a pet, magic weapon, NPC follower or elf that is a
 * world object of its own. SpawnElf sets kind and place, builds the parts, links the master, and
 * then asks for the model. The rest waits for OnLoadAssetSuccess, which stores the model, sets
 * IsInitial and adds name plate and pet talk. Hide and UpdateController do nothing while IsInitial
 * is false. ElfInfo carries the follower's ids, skills and name, and is reached through the
 * attribute part.
 */
#include "world/entity/controller/ElfController.h"

#include <charconv>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "engine/Random.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/PhotoModeLinks.h"

CORV_TYPE(ElfController, BaseController);

namespace {
// A value outside the four kinds, such as one cast from a raw integer, falls through the switch
// and gives "?".
const char* ElfTypeName(eElfType t) {
    switch (t) {
        case eElfType::Elf: return "elf";
        case eElfType::BaoBao: return "baobao";
        case eElfType::Magic: return "magic";
        case eElfType::NpcFollower: return "npcfollower";
    }
    return "?";
}

// A follower on the screen: its kind, the pet or follower it stands for, its model and whose it is.
const int kDumpHook = engine::DumpHooks::Register<ElfController>([](const ElfController& e, engine::DumpWriter& w) {
    std::string line = std::string("follower ") + ElfTypeName(e.ElfType);
    if (const ElfInfo* info = e.GetElfInfo())
        line += " id " + std::to_string(info->NpcFollowerID) + " style " + std::to_string(info->Style);
    // A dumped follower may have no parts, no master or a master without an id; a dash then stands
    // for the owner.
    const BaseController* master = e.components ? e.components->master.get() : nullptr;
    line += " of " + (master && !master->FighterID.empty() ? master->FighterID : std::string("-"));
    const engine::Vector3 p = e.Position();
    line += " at " + engine::DumpWriter::Num(p.x) + "," + engine::DumpWriter::Num(p.z);
    w.Line(line);
});
}  // namespace

void ElfInfo::SetValue(int style, int followerId, const std::string& skillinfo, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__ElfInfo__SetValue_Int32_Int32_String_String_Void__Delegate", this, style, followerId,
                     skillinfo, name);
    Style = style;
    NpcFollowerID = followerId;
    size_t start = 0;
    // The bound includes the end so that a trailing comma is legal: for "5," start becomes 2, the
    // string's size, substr gives an empty piece, which is skipped, and the loop stops.
    while (!skillinfo.empty() && start <= skillinfo.size()) {
        const size_t comma = skillinfo.find(',', start);
        const std::string piece = skillinfo.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int v = 0;
        const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // The whole piece must be consumed, so "12,7a,30" yields 12 and 30. Spaces, a leading plus
        // and numbers too large for an int are refused as well, since from_chars accepts none of
        // them.
        if (ec == std::errc() && p == piece.data() + piece.size()) ElfSkillIds.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (!name.empty())
        Name = name;
    else
        Name.reset();
}

// Null when the attribute part is absent, so callers check the result before use.
ElfInfo* ElfController::GetElfInfo() const {
    CORV_HOTFIX_HOOK(ElfInfo*, "__ElfController__GetElfInfo_ElfInfo__Delegate", this);
    return components && components->attr ? components->attr->elfInfo : nullptr;
}

void ElfController::InitBcInfo(eObjectType obtype, BaseController* master, eElfType type) {
    CORV_HOTFIX_HOOK(void, "__ElfController__InitBcInfo_Object_BaseController_Object_Void__Delegate", this, obtype,
                     master, type);
    ElfType = type;
    ObType = obtype;
    // The hover height that UpdateController passes on each frame: 1.5 for a magic weapon, ground
    // level for the rest.
    height = type == eElfType::Magic ? 1.5f : 0;
    MainObject = gameObject();
    CacheTrans = transform();
    if (master) {
        // Two separate draws give x and z, each within 2 units of the master, so the spot lies in
        // a square and not a circle. With a.x 0.5 and b.y -1, a master at (10, 0, 10) gets its
        // follower at (11, 0, 8).
        const engine::Vector2 a = engine::Random::insideUnitCircle();
        const engine::Vector2 b = engine::Random::insideUnitCircle();
        SetPosition(master->Position() + engine::Vector3{2 * a.x, 0, 2 * b.y});
    }
}

void ElfController::SpawnElf(eObjectType obtype, BaseController* master, eElfType type, ElfInfo* eilInfo) {
    CORV_HOTFIX_HOOK(void, "__ElfController__SpawnElf_eObjectType_BaseController_eElfType_ElfInfo_Void__Delegate", this,
                     obtype, master, type, eilInfo);
    InitBcInfo(obtype, master, type);
    InitComponents();
    components->attr->SetElfInfo(eilInfo);
    components->master = master;
    if (WorldObjectHooks::MakeFollowerAI && components) WorldObjectHooks::MakeFollowerAI(*this);
    // The follower is 30 percent faster than its master, so it can catch up: 5 becomes 6.5. The
    // speed is read once here; later changes of the master's speed do not reach it.
    ownAttr_.MOVE_SPEED = master && master->BaseAttr() ? master->BaseAttr()->MOVE_SPEED * 1.3f : 0;
    // The attribute part points into this object, so ownAttr_ must live as long as that part uses
    // it.
    components->attr->mBaseAttrib = &ownAttr_;
    if (characterGene && eilInfo) {
        // The load may finish after the follower is gone; the callback then finds no object behind
        // self and drops the result.
        engine::Ref<ElfController> self(this);
        characterGene->CreateBaseModel(eilInfo->Style, false, CacheTrans,
                                       [self](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bp) {
                                           if (ElfController* e = self.get()) e->OnLoadAssetSuccess(ok, guid, go, bp);
                                       });
    }
}

void ElfController::OnLoadAssetSuccess(bool loadsuccess, int arg1, engine::Ref<engine::GameObject> go,
                                       const std::string& arg3) {
    CORV_HOTFIX_HOOK(void, "__ElfController__OnLoadAssetSuccess_Boolean_Int32_Object_String_Void__Delegate", this,
                     loadsuccess, arg1, go, arg3);
    if (!loadsuccess) return;
    CoreModel = go;
    ModelReadyInit();
    if (go) go->SetLayerRecursively(28);
    // Must come before the shield check below, because Hide returns at once while IsInitial is
    // false.
    IsInitial = true;
    BaseController* master = components ? components->master : nullptr;
    if (master && master->IsShield()) Hide(false);
    // The name plate, photo mode and the pets' talk come with the head display layer.
    if (!WorldObjectHooks::HeadDisplayExists || !WorldObjectHooks::HeadDisplayExists()) return;
    if (cacheModelInfo && cacheModelInfo->nameTrans) {
        if (ElfType == eElfType::NpcFollower) {
            if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
        } else {
            // Pets and the magic weapon are called by their item's name, whatever they were given.
            if (ElfInfo* info = GetElfInfo())
                info->Name = common::GameTexts::Language("ItemName", std::to_string(info->Style));
            // Only the main player's followers carry a name plate.
            if (master && master->ObType == eObjectType::MajorCharacter && WorldObjectHooks::ModelHeadEntries)
                WorldObjectHooks::ModelHeadEntries(*this);
        }
    }
    // A follower that appears during photo mode follows the panel's pet setting.
    if (master && MainCharacter && MainCharacter->_isPhoto) master->HidePet(PhotoModeLinks::Shown(PhotoModeLinks::kPet));
    GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
}

// The argument is the active state wanted: true shows the model, false hides it. When the model is
// already in that state, isShowName is left alone too.
void ElfController::Hide(bool hide) {
    CORV_HOTFIX_HOOK(void, "__ElfController__Hide_Boolean_Void__Delegate", this, hide);
    if (!IsInitial || !CoreModel) return;
    if (hide == CoreModel->activeSelf()) return;
    CoreModel->SetActive(hide);
    isShowName = hide;
}

void ElfController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__ElfController__OnLeave_Void__Delegate", this);
    RemoveFromScene();
}

void ElfController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__ElfController__UpdateController_Void__Delegate", this);
    if (!IsInitial) return;
    BaseController::UpdateController();
    // Following needs a master to follow, so the AI rests once that link is empty, while the
    // height below is still kept up.
    if (components && components->master && components->followAI) components->followAI->Update();
    UpdateHeight(0.2f, height);
}
