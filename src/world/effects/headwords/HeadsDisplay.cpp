/*
 * Keeps fixed pools of name plates and moves the lent ones over their owners on the screen. Awake
 * builds the pools by cloning templates: player plates, one pool per general group, and a single
 * monster plate. Adding a plate finds a free slot, sets its mOwner and returns the slot index,
 * which the caller must keep for later updates and for removal. LateUpdate then projects the
 * owners' positions through the world camera and decides which plates are visible. A slot counts
 * as free when its mOwner is empty, so setting and clearing that reference is what lends and
 * returns a plate.
 */
#include "world/effects/headwords/HeadsDisplay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/LoggerHelper.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/WorldObjectTypes.h"

// Registers the component's fields under string names. A name and its member pointer are tied
// together only by this list, so renaming a member means checking its string too.
CORV_TYPE(HeadsDisplay, PadBase, engine::Field("mRootObj", &HeadsDisplay::mRootObj),
          engine::Field("cloneBody", &HeadsDisplay::cloneBody), engine::Field("cloneEffName", &HeadsDisplay::cloneEffName),
          engine::Field("monsterHead", &HeadsDisplay::monsterHead), engine::Field("HideAllName", &HeadsDisplay::HideAllName));

namespace {

// The general groups the panel keeps: the template of each is a child of the panel's
// template holder of that name.
struct GroupSetup {
    int32_t type;
    const char* templateName;
    int32_t maxCount;
    float yOffset;
};
// Order matters: FindHeadinfoGroup falls back to the first group that was kept. The normal and
// item rows clone the same template and differ in count and height, 15 plates at 3.0 against 20 at
// 1.0. With every template found, the rows add up to 90 plates, all created up front.
constexpr GroupSetup kGroups[] = {
    {GeneralHeadInfoGroup::normal, "cloneBodyName", 15, 3.0f},
    {GeneralHeadInfoGroup::delivery, "cloneBodyDeliveryName", 10, 3.0f},
    {GeneralHeadInfoGroup::bossgrave, "cloneBodyGraveName", 5, 3.0f},
    {GeneralHeadInfoGroup::item, "cloneBodyName", 20, 1.0f},
    {GeneralHeadInfoGroup::npc, "cloneNpcName", 20, 3.0f},
    {GeneralHeadInfoGroup::generalSpeak, "generalSpeak", 10, 3.5f},
    {GeneralHeadInfoGroup::collectedMonster, "collectedMonster", 10, 3.0f},
};

// An empty result for a missing child lets Awake skip that template instead of failing.
engine::Ref<engine::GameObject> ChildObject(const engine::Transform& root, std::string_view name) {
    engine::Ref<engine::Transform> t = root.FindDeep(name);
    return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>{};
}

// A clone starts with its template's local position and scale, so these are cleared to give all
// plates the same starting point under the root.
void Reset(engine::Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

}  // namespace

const char* GeneralHeadInfoGroup::GroupTypeName(int32_t type) {
    CORV_HOTFIX_HOOK(const char*, "__GeneralHeadInfoGroup__GroupTypeName_Int32_String__Delegate", nullptr, type);
    static const char* const names[] = {"normal", "delivery", "bossgrave", "item",
                                        "npc", "generalSpeak", "collectedMonster"};
    // The bound 7 is the length of the table above, so a new type needs both a name and a higher
    // bound. A type of 7 or -1 gives "unknown", which keeps log calls usable with bad input.
    return type >= 0 && type < 7 ? names[type] : "unknown";
}

HeadsDisplay::HeadsDisplay() = default;

HeadsDisplay::~HeadsDisplay() {
    // A duplicate panel is destroyed as well, and without this test its destructor would clear the
    // pointer to the surviving one.
    if (s_instance == this) s_instance = nullptr;
}

void HeadsDisplay::Awake() {
    // One panel for the run, on the one UI root (a later map scene's own panel gives way to it).
    if (s_instance && s_instance != this) {
        // The duplicate leaves before it registers with GUIManager, runs PadBase::Awake or builds
        // plates. OnDestroy relies on this when it returns early for a panel that is not the
        // instance.
        engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        return;
    }
    s_instance = this;
    if (GUIManager* gui = GUIManager::Instance()) gui->headsDisplay = engine::Ref<HeadsDisplay>(this);
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject())
        if (gameObject()->transform()->parent().get() != gui->gameObject()->transform().get())
            gameObject()->transform()->SetParent(gui->gameObject()->transform(), false);
    PadBase::Awake();
    const engine::Transform& self = *gameObject()->transform();
    if (!mRootObj) {
        engine::Ref<engine::Transform> r = self.Find("Root");
        // Without a "Root" child the panel's own object serves as the root for the plates.
        mRootObj = r ? engine::Ref<engine::GameObject>(r->gameObject()) : engine::Ref<engine::GameObject>(gameObject());
    }
    // References that are already filled are kept, and the lookup by name covers just the empty
    // ones. InitAllHeadInfos destroys the root's children, so the templates have to live outside
    // the root.
    if (engine::Ref<engine::Transform> holder = self.Find("Templates")) {
        if (!cloneBody) cloneBody = ChildObject(*holder, "cloneBody");
        if (!monsterHead) monsterHead = ChildObject(*holder, "cloneMonster");
        if (!cloneEffName) cloneEffName = ChildObject(*holder, "cloneEffName");
        if (headInfoGroups.empty())
            for (const GroupSetup& g : kGroups) {
                GeneralHeadInfoGroup group;
                group.type = g.type;
                group.cloneBody = ChildObject(*holder, g.templateName);
                group.maxCount = g.maxCount;
                group.yOffset = g.yOffset;
                // A group whose template is missing is left out altogether. Requests for its type
                // then go to the first kept group, see FindHeadinfoGroup.
                if (group.cloneBody) headInfoGroups.push_back(std::move(group));
            }
    }
    // Comes last because it needs the root and the templates resolved above.
    InitAllHeadInfos();
}

void HeadsDisplay::OnDestroy() {
    // A duplicate never ran PadBase::Awake, so it must not run PadBase::OnDestroy either.
    if (s_instance != this) return;
    PadBase::OnDestroy();
    mHeadInfos.clear();
    monsterHeadInfo = {};
    headInfoGroups.clear();
    if (s_instance == this) s_instance = nullptr;
}

// Builds all the pools from scratch. Indexes handed out before a call mean nothing afterwards,
// because the old plates are destroyed and the new ones have no owner.
void HeadsDisplay::InitAllHeadInfos() {
    if (!mRootObj) return;
    engine::Ref<engine::Transform> root(mRootObj->transform());
    for (engine::Transform* child : root->children()) engine::Destroy(engine::Ref<engine::Object>(child->gameObject()));
    // Returning here also skips the general groups and the monster plate, so a panel without
    // cloneBody builds no plates of any sort.
    if (!cloneBody) {
        engine::LogError(" The cloneBody is null");
        return;
    }
    // The vector gets its full size before the loop so that slot number and plate number stay
    // equal. A clone that fails leaves an empty slot, which the searches pass over.
    mHeadInfos.assign(mMaxHeadInfos, {});
    for (int32_t i = 0; i < mMaxHeadInfos; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(cloneBody, root);
        engine::Ref<HeadTexInfo> info = go ? go->GetComponent<HeadTexInfo>() : engine::Ref<HeadTexInfo>{};
        if (!info) continue;
        const std::string name = "headtext " + std::to_string(i);
        go->SetName(name);
        Reset(*go->transform());
        info->BindHeadinfo();
        info->InitPosition();
        info->SetSaveName(name);
        // The combo marks start hidden, parked from their places on the template.
        if (info->yap) UtilityTools::MoveOut(engine::Ref<engine::GameObject>(info->yap->gameObject()));
        if (info->ComboFail) UtilityTools::MoveOut(engine::Ref<engine::GameObject>(info->ComboFail->gameObject()));
        if (info->comboFinish) UtilityTools::MoveOut(engine::Ref<engine::GameObject>(info->comboFinish->gameObject()));
        // Plates from mOpenHeadInfos upwards start inactive as a reserve. FindEmptyHeadInfo
        // switches one on when it is needed, and CloseNeedlessHeadinfos switches it off again.
        if (i >= mOpenHeadInfos) go->SetActive(false);
        mHeadInfos[size_t(i)] = info;
    }
    for (GeneralHeadInfoGroup& group : headInfoGroups) {
        // A negative maxCount is raised to 0 first, since converting it to size_t would ask for an
        // enormous vector.
        group.headinfos.assign(size_t(std::max(group.maxCount, 0)), {});
        // The list holds indexes of lent plates, and the new plates are all free.
        group.indexList.clear();
        for (int32_t i = 0; i < group.maxCount; ++i) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(group.cloneBody, root);
            engine::Ref<HeadTexInfo> info = go ? go->GetComponent<HeadTexInfo>() : engine::Ref<HeadTexInfo>{};
            if (!info) continue;
            // The clone comes with its template's layer; it takes the root's so that the general
            // plates are drawn with the rest of the panel.
            go->SetLayer(mRootObj->layer());
            // Gives names such as "general npc 4", which tell the group and slot in the object
            // tree.
            const std::string name = fmt::format("general {0} {1}", GeneralHeadInfoGroup::GroupTypeName(group.type), i);
            go->SetName(name);
            Reset(*go->transform());
            info->BindHeadinfo();
            // Free plates start out of view (the reset brought a plate that is its own name group back).
            info->InitPosition();
            info->SetSaveName(name);
            group.headinfos[size_t(i)] = info;
        }
    }
    if (monsterHead) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(monsterHead, root);
        if (go) {
            monsterHeadInfo = go->GetComponent<HeadTexInfo>();
            go->SetName("monsterHeadText ");
            Reset(*go->transform());
            if (monsterHeadInfo) {
                monsterHeadInfo->BindHeadinfo();
                monsterHeadInfo->SetSaveName("monsterHeadText ");
            }
            // The object stays active from here on; PositionPass shows or hides its contents
            // through ShowNameInfo.
            go->SetActive(true);
        }
    }
}

// ---------------------------------------------------------------- player plates

HeadTexInfo* HeadsDisplay::PlayerPlate(int32_t index) const {
    // The add methods return -1 for "no plate", and this check lets callers pass that value
    // straight back in. An empty slot also gives null.
    if (index < 0 || size_t(index) >= mHeadInfos.size()) return nullptr;
    return mHeadInfos[size_t(index)].get();
}

HeadTexInfo* HeadsDisplay::PlateOf(const IHeadDisplay* bc) const {
    if (!bc) return nullptr;
    // A fighter's index refers to the live panel's pool, so that panel is used even when the call
    // arrives on another object, whose own pool may be empty.
    const HeadsDisplay* one = s_instance ? s_instance : this;
    return one->PlayerPlate(bc->mHeadInfoIndex_HeadDisplay());
}

// Returns the first slot without an owner, or -1 when the pool is missing or full. The slot is not
// reserved: until the caller sets mOwner, another search would return the same index.
int32_t HeadsDisplay::FindEmptyHeadInfo() {
    if (mHeadInfos.empty()) {
        Tavik::Util::LoggerHelper::Info("add remotePlayer or selft name error : mHeadInfos is null", true, false);
        return -1;
    }
    for (size_t i = 0; i < mHeadInfos.size(); ++i) {
        HeadTexInfo* plate = mHeadInfos[i].get();
        if (!plate || plate->mOwner) continue;
        // A reserve plate may be inactive, and PositionPass skips inactive plates, so it would
        // never appear without this.
        if (!plate->gameObject()->activeSelf()) plate->gameObject()->SetActive(true);
        return int32_t(i);
    }
    Tavik::Util::LoggerHelper::Info("add remotePlayer or selft name error :Beyond mHeadInfos length ", true, false);
    return -1;
}

int32_t HeadsDisplay::AddHeadInfo(engine::Ref<engine::GameObject> owner, eObjectType ownerType,
                                  const HeadTitleInfo& info) {
    if (!owner) {
        Tavik::Util::LoggerHelper::Info("add remotePlayer or selft name error : owner is null", true, false);
        return -1;
    }
    const int32_t index = FindEmptyHeadInfo();
    if (index < 0) return -1;
    HeadTexInfo& plate = *mHeadInfos[size_t(index)];
    plate.objectType = ownerType;
    plate.mOwner = engine::Ref<engine::Transform>(owner->transform());
    plate.clanid = info.ClanId;
    plate.OnlyNameMode = false;
    // A plate lent again starts unshielded: its last owner may have left while shielded, and the
    // new owner writes the flag only when its own shield state changes.
    plate.IsShield = false;
    // Runs after the owner, clan and flags are set, so the titles are applied to the new owner's
    // state and not to leftovers.
    ApplyTitleInfo(plate, info, true);
    return index;
}

// Strips a plate of everything its owner put on it, so the next owner starts from a neutral one.
// An index without a plate is ignored, which makes a repeated removal harmless.
void HeadsDisplay::RemoveHeadInfo(int32_t index) {
    HeadTexInfo* plate = PlayerPlate(index);
    if (!plate) return;
    plate->objectType = eObjectType::None;
    if (UILabel* name = plate->mLabelName.get()) {
        // Text, outline, colour and distance go back to fixed defaults, because styling done for
        // one owner would otherwise carry over. The pixel fit follows the text change, as it
        // depends on the label's content.
        name->SetText("name");
        name->SetEffectStyle(UILabel::Effect::Outline);
        name->SetEffectColor(engine::Color(0, 0, 0, 1));
        name->SetEffectDistance({1, 1});
        name->MakePixelPerfect();
    }
    plate->mName.clear();
    if (plate->mForceIcon) plate->mForceIcon->SetEnabled(false);
    plate->HasForce = false;
    if (plate->mLabelSchool) plate->SetTextInfoSelf(engine::Ref<engine::GameObject>(plate->mLabelSchool->gameObject()), false);
    plate->HasSchool = false;
    plate->mSchool.clear();
    if (plate->mLabelWuxun) plate->SetTextInfoSelf(engine::Ref<engine::GameObject>(plate->mLabelWuxun->gameObject()), false);
    plate->haswuxun = false;
    plate->mwuxun.clear();
    if (plate->mVipIcon) plate->mVipIcon->SetEnabled(false);
    plate->HasVipIcon = false;
    if (plate->mVipLevel) plate->mVipLevel->SetEnabled(false);
    plate->HasVipLevel = false;
    // This is the step that returns the plate to the pool. Its object stays active and merely has
    // its contents hidden.
    plate->mOwner = {};
    plate->ShowNameInfo(false);
    plate->OnlyNameMode = false;
    for (auto& s : plate->titles)
        if (s) s->gameObject()->SetActive(false);
    for (auto& l : plate->title_labs)
        if (l) l->gameObject()->SetActive(false);
}

void HeadsDisplay::CloseNeedlessHeadinfos() {
    // The first mOpenHeadInfos plates stay active even when free, so common additions need no
    // activation. Past them, a plate is switched off only if it is unowned.
    for (size_t i = size_t(mOpenHeadInfos); i < mHeadInfos.size(); ++i) {
        HeadTexInfo* plate = mHeadInfos[i].get();
        if (plate && !plate->mOwner && plate->gameObject()->activeSelf()) plate->gameObject()->SetActive(false);
    }
}

engine::Ref<engine::Transform> HeadsDisplay::GetHeadInfoOwner(int32_t index) const {
    HeadTexInfo* plate = PlayerPlate(index);
    return plate ? plate->mOwner : engine::Ref<engine::Transform>{};
}

void HeadsDisplay::UpdateNameFollowObj(engine::Ref<engine::Transform> owner, int32_t index, eObjectType ownerType) {
    // Indexes of general plates are counted per group, so the same number here could belong to a
    // stranger's player plate. The type test keeps such indexes out.
    if (ownerType != eObjectType::MajorCharacter && ownerType != eObjectType::RemoteCharacter) return;
    HeadTexInfo* plate = PlayerPlate(index);
    // An empty owner is ignored, so this call can move a plate to a new object but cannot free it.
    if (owner && plate) plate->mOwner = owner;
}

void HeadsDisplay::Hide(const IHeadDisplay* bc) {
    if (HeadTexInfo* plate = PlateOf(bc)) plate->ShowNameInfo(false);
}

void HeadsDisplay::ShowHideName(const IHeadDisplay* bc, bool isshow) {
    if (HeadTexInfo* plate = PlateOf(bc)) plate->ShowHideName(isshow);
}

void HeadsDisplay::HeadInfoShowModeChange(const IHeadDisplay* bc, bool onlyName, const std::string& nameString) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    plate->HeadInfoShowModeChange(onlyName);
    // The colour tag comes first and "[-]" ends it, so the colour does not run on into text after
    // the name.
    if (plate->mLabelName) plate->mLabelName->SetText(fmt::format("{0}{1}[-]", GetAllianceColor(bc), nameString));
}

void HeadsDisplay::ShowHeadDisplayByType(bool isShow, eObjectType objectType) {
    const int32_t mask = int32_t(objectType);
    for (auto& p : mHeadInfos) {
        if (!p || p->objectType == eObjectType::None) continue;
        const int32_t bits = int32_t(p->objectType);
        // Matches when all bits of the plate's type are in the mask. A plate with bits 4 passes
        // mask 6, since 4 & 6 is 4, and fails mask 3, where the result is 0. Switching the object
        // off also takes the plate out of PositionPass until it is switched on again.
        if ((bits & mask) == bits) p->gameObject()->SetActive(isShow);
    }
}

// ---------------------------------------------------------------- general plates

GeneralHeadInfoGroup* HeadsDisplay::FindHeadinfoGroup(int32_t groupType) {
    if (headInfoGroups.empty()) return nullptr;
    for (GeneralHeadInfoGroup& g : headInfoGroups)
        if (g.type == groupType) return &g;
    // An unknown type, or one whose template was missing, shares the first group. Callers must
    // therefore keep passing the type they added with, so that the index is looked up in the same
    // group. Null means there are no groups at all.
    return &headInfoGroups.front();
}

int32_t HeadsDisplay::FindEmptyHeadInfo_general(const GeneralHeadInfoGroup& group) const {
    // Unlike the player search, this neither activates the plate nor logs when the group is full;
    // it just returns -1.
    for (size_t i = 0; i < group.headinfos.size(); ++i)
        if (group.headinfos[i] && !group.headinfos[i]->mOwner) return int32_t(i);
    return -1;
}

// Lends a general plate and returns its index within the group, or -1 without an owner, a group or
// a free slot. The index is meaningful only together with groupType.
int32_t HeadsDisplay::AddHeadInfo_general(engine::Ref<engine::GameObject> owner, eObjectType ownerType,
                                          const std::string& name, const std::string* colorstr, int32_t groupType,
                                          int32_t sceneMonsterID, const std::vector<int32_t>* bufflist) {
    if (!owner) return -1;
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    if (!group) return -1;
    const int32_t index = FindEmptyHeadInfo_general(*group);
    if (index < 0) return -1;
    HeadTexInfo& plate = *group->headinfos[size_t(index)];
    if (groupType == GeneralHeadInfoGroup::collectedMonster) {
        MonsterAnger(sceneMonsterID, plate.monsterAnger, plate.monsterAngerValue);
        plate.SetBuffEffect(false, bufflist);
    } else if (groupType == GeneralHeadInfoGroup::delivery) {
        // Parks the plate far out of view until the next PositionPass, since ShowNameInfo below
        // makes it visible before it has been placed.
        plate.transform()->SetLocalPosition({0, 10000, 0});
    }
    plate.objectType = ownerType;
    plate.mOwner = engine::Ref<engine::Transform>(owner->transform());
    plate.mName = name;
    // A null colorstr leaves the name in the label's own colour.
    if (plate.mLabelName) plate.mLabelName->SetText((colorstr ? *colorstr : std::string()) + name);
    plate.ShowNameInfo(true);
    // PositionPass walks indexList and not the whole pool, so a plate missing from it would never
    // be moved or hidden.
    group->indexList.push_back(index);
    return index;
}

int32_t HeadsDisplay::AddHeadSpeak_general(engine::Ref<engine::GameObject> owner, int32_t groupType) {
    if (!owner) return -1;
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    if (!group) return -1;
    const int32_t index = FindEmptyHeadInfo_general(*group);
    if (index < 0) return -1;
    // Just the owner is set; name, type and visibility are left alone. The text arrives separately
    // through UpdateHeadinfoContent_general, which needs the index to be in indexList.
    group->headinfos[size_t(index)]->mOwner = engine::Ref<engine::Transform>(owner->transform());
    group->indexList.push_back(index);
    return index;
}

HeadTexInfo* HeadsDisplay::GetGeneralHeadinfo(int32_t type, int32_t index) {
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(type);
    // Checks that the slot exists, not that it is lent, so a free plate can be returned too.
    if (!group || index < 0 || size_t(index) >= group->headinfos.size() || !group->headinfos[size_t(index)]) {
        engine::LogError(fmt::format("err   mHeadInfoIndex == {}\tGroupType == {}", index,
                                     GeneralHeadInfoGroup::GroupTypeName(type)));
        return nullptr;
    }
    return group->headinfos[size_t(index)].get();
}

// Returns -1 once the plate is released and the unchanged index when nothing was found, so a
// caller can assign the result straight to its stored index.
int32_t HeadsDisplay::RemoveHeadInfo_general(int32_t index, int32_t groupType) {
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    if (!group || index < 0 || size_t(index) >= group->headinfos.size() || !group->headinfos[size_t(index)])
        return index;
    HeadTexInfo& plate = *group->headinfos[size_t(index)];
    if (plate.mLabelName) plate.mLabelName->SetText("name");
    plate.mName.clear();
    plate.objectType = eObjectType::None;
    plate.mOwner = {};
    plate.ShowNameInfo(false);
    // Tests the group actually used, not the requested type, because the two differ after a
    // fallback.
    if (group->type == GeneralHeadInfoGroup::npc) RemoveNPCTitle(&plate);
    if (auto it = std::find(group->indexList.begin(), group->indexList.end(), index); it != group->indexList.end())
        group->indexList.erase(it);
    return -1;
}

namespace {
// Being in range is not enough: the index must also be in indexList. This stops an update with an
// old index from writing on a plate that has already been returned. The null test comes first, as
// the rest reads the group.
bool Lent(const GeneralHeadInfoGroup* group, int32_t index) {
    return group && std::find(group->indexList.begin(), group->indexList.end(), index) != group->indexList.end() &&
           index >= 0 && size_t(index) < group->headinfos.size() && group->headinfos[size_t(index)];
}
}  // namespace

void HeadsDisplay::UpdateHeadinfoContent_general(int32_t index, const std::string& content, int32_t groupType) {
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    if (!Lent(group, index)) return;
    HeadTexInfo& plate = *group->headinfos[size_t(index)];
    if (!plate.mLabelWuxun) {
        engine::LogError("general content label is null");
        return;
    }
    // General plates use the mLabelWuxun label for their free text, so it must exist on the
    // templates of groups that show content.
    plate.mLabelWuxun->SetText(content);
}

void HeadsDisplay::AddNpcTitle(int32_t index, const std::string& title, int32_t groupType) {
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    if (!Lent(group, index)) return;
    if (UILabel* l = group->headinfos[size_t(index)]->npcTitle_labs.get()) l->SetText(title);
}

void HeadsDisplay::RemoveNPCTitle(HeadTexInfo* headinfo) {
    // The title label is not rewritten when a plate is lent, so a title left here would appear
    // over the next NPC.
    if (headinfo && headinfo->npcTitle_labs) headinfo->npcTitle_labs->SetText(std::string());
}

// Changes the font size as well as reporting it: the old size is returned so that the caller can
// restore it later. With a label at 20, a call with 26 returns 20, and passing 20 back undoes the
// change. -1 means there was no label to change.
int32_t HeadsDisplay::GetHeadInfoNameSize(int32_t type, int32_t index, int32_t nowSize) {
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(type);
    if (!group || index < 0 || size_t(index) >= group->headinfos.size() || !group->headinfos[size_t(index)]) return -1;
    UILabel* name = group->headinfos[size_t(index)]->mLabelName.get();
    if (!name) return -1;
    const int32_t before = name->fontSize();
    name->SetFontSize(nowSize);
    return before;
}

void HeadsDisplay::ShowHeadDisplayByType(bool isShow, GeneralHeadInfoGroup::GroupType objectType) {
    for (GeneralHeadInfoGroup& g : headInfoGroups) {
        if (g.type != objectType) continue;
        // Sets a flag that PositionPass reads, where the other overload switches objects on and
        // off. Free plates are included, so one lent later starts with the same setting.
        for (auto& p : g.headinfos)
            if (p) p->CanNameShow = isShow;
    }
}

// ---------------------------------------------------------------- monster plate

void HeadsDisplay::UpdateMonsterHeadInfo(const IHeadDisplay* mc, const std::string& name,
                                         engine::Ref<engine::Transform> owner, int32_t sceneMonsterID) {
    // There is one monster plate, so each call replaces the previous monster. Visibility is not
    // settled here; PositionPass shows the plate while the main player's target is a monster.
    HeadTexInfo* plate = monsterHeadInfo.get();
    if (!plate) return;
    plate->mOwner = owner;
    plate->mName = name;
    if (plate->mLabelName) plate->mLabelName->SetText(fmt::format("{0}{1}[-]", GetAllianceColor(mc), name));
    if (plate->mLabelPrestige) plate->mLabelPrestige->SetText(std::string());
    MonsterAnger(sceneMonsterID, plate->monsterAnger, plate->monsterAngerValue);
}

void HeadsDisplay::MonsterAnger(int32_t sceneMonsterID, engine::Ref<engine::GameObject> go, engine::Ref<UILabel> text) {
    // Hidden first, so that every early return below leaves the mark off and nothing remains from
    // the previous monster.
    if (go) go->SetActive(false);
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    // The table is keyed by the id as decimal text. A missing table and a missing row both end as
    // a null row.
    const T_base_scene_monster* row = table ? table->dict.Get(std::to_string(sceneMonsterID)) : nullptr;
    if (!row) return;
    int32_t value = 0;
    // Integer division drops the remainder: a POINT of 630 gives 10 for type 5, and 105 for type 6
    // in the branch below. Other types show no mark.
    if (row->BOSS_SHOW_TYPE == 5) value = row->POINT / 60;
    else if (row->BOSS_SHOW_TYPE == 6 && row->POINT != 0) value = row->POINT / 6;
    else return;
    if (go) go->SetActive(true);
    if (text) text->SetText(std::to_string(value));
}

void HeadsDisplay::MonsterHide() {
    // Lasts until the next PositionPass, which decides the visibility anew from the current
    // target.
    if (monsterHeadInfo) monsterHeadInfo->ShowNameInfo(false);
}

// ---------------------------------------------------------------- whole display

void HeadsDisplay::SetHideShow(bool isshow) {
    // Compares first, so repeated calls with the same value cause no activation work.
    if (mRootObj && mRootObj->activeSelf() != isshow) mRootObj->SetActive(isshow);
}

void HeadsDisplay::ChangeAlpha(float value) {
    if (engine::Ref<UIPanel> panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(value);
}

// ---------------------------------------------------------------- placing

namespace {

// The cameras of one pass, looked up once.
struct PassCameras {
    // Stays empty when there is no player manager or no current camera. The matrices below are
    // then not filled, so ToScreen must not be called.
    engine::Ref<engine::Camera> world;
    engine::Ref<UICamera> ui;
    // The world camera's matrices and screen rectangle, taken once for all plates.
    engine::Matrix4x4 view, proj;
    engine::Rect pixels;
    static PassCameras Current() {
        CORV_HOTFIX_HOOK(PassCameras, "__PassCameras__Current_Object__Delegate", nullptr);
        PassCameras c;
        if (PlayerManager* pm = PlayerManager::Instance()) c.world = pm->cameraCurrent();
        if (c.world) {
            // Copied once per pass, so all plates are projected from the same view and the camera
            // is not queried for each one.
            c.view = c.world->worldToCameraMatrix();
            c.proj = c.world->projectionMatrix();
            c.pixels = c.world->pixelRect();
        }
        c.ui = UICamera::currentCamera();
        // The main UI camera stands in when none is current; if both are missing, PlaceAtScreen
        // works from the screen size.
        if (!c.ui) c.ui = UICamera::mainCamera();
        return c;
    }
    // The camera's screen point of a world point (the depth in z), as the camera projects it.
    engine::Vector3 ToScreen(engine::Vector3 p) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__PassCameras__ToScreen_Object_Object__Delegate", this, p);
        // View space looks along negative z, so the returned depth -v.z is positive in front of
        // the camera. A point behind it still yields x and y, but mirrored, so callers must test
        // the depth before showing a plate.
        const engine::Vector3 v = view.MultiplyPoint3x4(p);
        const engine::Vector4 clip = proj * engine::Vector4(v.x, v.y, v.z, 1);
        // A point in the camera's own plane has w near 0, and the tiny substitute avoids a
        // division by zero.
        const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
        // Maps -1..1 to the pixel rectangle: with x 0 and width 1920, a ratio of 0 lands at 960
        // and -1 at 0.
        return {pixels.x + (clip.x / w + 1) * 0.5f * pixels.width, pixels.y + (clip.y / w + 1) * 0.5f * pixels.height,
                -v.z};
    }
};

// Puts a plate at screen point s (sz the depth), keeping its local z.
void PlaceAtScreen(HeadTexInfo& plate, engine::Vector3 s, const PassCameras& c) {
    engine::Transform& t = *plate.transform();
    // Saved because setting the world position can change the local z, which would disturb the
    // plate's depth among its siblings.
    const float z = t.localPosition().z;
    if (c.ui) {
        const engine::Vector3 w = c.ui->ScreenToWorldPoint(s);
        t.SetPosition({w.x, w.y, t.position().z});
        const engine::Vector3 l = t.localPosition();
        t.SetLocalPosition({l.x, l.y, z});
    } else {
        // Without a UI camera the plate is offset from the screen centre in whole units. At width
        // 1920, a point at 1000.7 gives 40.7 and so 40; truncation goes toward zero, so -40.7
        // gives -40.
        const float x = std::trunc(s.x - float(engine::Device::ScreenWidth() / 2));
        const float y = std::trunc(s.y - float(engine::Device::ScreenHeight() / 2));
        t.SetLocalPosition({x, y, z});
    }
}

}  // namespace

// Places one plate outside the regular pass, taking a fresh camera snapshot for it. Returns the
// depth; without a world camera it returns -1 and does not move the plate, so a negative result
// means "do not show" in both cases.
float HeadsDisplay::PlaceAt(HeadTexInfo& plate, engine::Vector3 p) const {
    const PassCameras c = PassCameras::Current();
    if (!c.world) return -1;
    const engine::Vector3 s = c.ToScreen(p);
    PlaceAtScreen(plate, s, c);
    return s.z;
}

// Runs after the frame's Update calls, so plates follow the positions their owners ended up at in
// this frame.
void HeadsDisplay::LateUpdate() { PositionPass(); }

void HeadsDisplay::PositionPass() {
    if (!PlayerManager::Instance()) return;
    const PassCameras cams = PassCameras::Current();
    // Does what PlaceAt does, but with the snapshot shared by the whole pass.
    auto place = [&](HeadTexInfo& plate, engine::Vector3 p) {
        if (!cams.world) return -1.0f;
        const engine::Vector3 s = cams.ToScreen(p);
        PlaceAtScreen(plate, s, cams);
        return s.z;
    };
    // 1. The monster plate over the main player's monster target.
    if (HeadTexInfo* mp = monsterHeadInfo.get(); mp && MainPlayerReady && MainPlayerReady()) {
        engine::Ref<engine::Transform> anchor;
        // MainPlayerTarget is an optional callback that also fills the anchor. An unset callback,
        // a target that is not a monster and an empty anchor all count as no target.
        IHeadDisplay* t = MainPlayerTarget ? MainPlayerTarget(&anchor) : nullptr;
        if (!t || t->ObType_HeadDisplay() != eObjectType::Monster || !anchor) {
            // The hidden plate keeps following its last owner, so it is not left at an old place.
            if (mp->mOwner) place(*mp, mp->mOwner->position() + engine::Vector3(0, mp->yOffset, 0));
            mp->ShowNameInfo(false);
        } else {
            place(*mp, anchor->position() + engine::Vector3(0, mp->yOffset, 0));
            mp->ShowNameInfo(!HideAllName);
        }
    }
    // 2. Player plates.
    for (auto& ref : mHeadInfos) {
        HeadTexInfo* p = ref.get();
        engine::Transform* owner = p ? p->mOwner.get() : nullptr;
        if (!owner || !p->gameObject()->activeSelf()) continue;
        // Player plates are moved even if they end up hidden, so they are already in place when
        // they reappear.
        const float z = place(*p, owner->position() + engine::Vector3(0, p->yOffset, 0));
        // All conditions must hold. The depth test rejects owners behind the camera, and also the
        // -1 that place returns when there is no world camera.
        const bool show =
            p->CanNameShow && owner->gameObject()->activeInHierarchy() && !p->IsShield && !HideAllName && z >= 0;
        p->ShowNameInfo(show);
    }
    // 3. General plates; an owner gone frees its plate here.
    for (GeneralHeadInfoGroup& g : headInfoGroups) {
        for (size_t pos = 0; pos < g.indexList.size(); ++pos) {
            const int32_t index = g.indexList[pos];
            if (index < 0 || size_t(index) >= g.headinfos.size() || !g.headinfos[size_t(index)]) continue;
            HeadTexInfo& p = *g.headinfos[size_t(index)];
            engine::Transform* owner = p.mOwner.get();
            if (!owner) {
                RemoveHeadInfo_general(index, g.type);
                continue;
            }
            // A plate's own height wins, and 0 means it has none: a plate with 0 in the item group
            // is placed 1.0 above its owner.
            const float h = p.yOffset != 0 ? p.yOffset : g.yOffset;
            // Tested before the owner's state, so a group switched off through
            // ShowHeadDisplayByType is hidden without any projection.
            if (!p.CanNameShow) {
                p.ShowNameInfo(false);
                continue;
            }
            const bool ownerActive = owner->gameObject()->activeInHierarchy();
            if (!ownerActive || HideAllName) {
                p.ShowNameInfo(false);
                // HideAllName alone just hides the plate. An NPC whose object went inactive also
                // gives up its owner, and a plate with an empty mOwner is released by the branch
                // above on a later pass.
                if (p.objectType == eObjectType::Npc && !ownerActive) p.SetmOwnerNull();
                continue;
            }
            const engine::Vector3 s = cams.world ? cams.ToScreen(owner->position() + engine::Vector3(0, h, 0))
                                                 : engine::Vector3(0, 0, -1);
            if (s.z < 0) {
                p.ShowNameInfo(false);
                continue;
            }
            p.ShowNameInfo(true);
            // General plates are moved only when visible, reusing the point already projected for
            // the depth test.
            PlaceAtScreen(p, s, cams);
        }
    }
}
