/*
 * Fills a by-name table of a model's parts from the anchor list under its root, then looks parts
 * up and switches them on and off through it. StartBindTransform feeds the list to Put, the const
 * getters chain from GetPartObject over GetBindParent to Part, and the calls that change a single
 * entry reach it through Find. An entry's hide mark survives a change of its bind point, so
 * UpdatePartBindTransform can respect an earlier Show. Reset moves the table's nodes into
 * spareParts_, and Put draws them out again for the next model.
 */
#include "world/entity/PartBindTransform.h"

#include <algorithm>
#include <cctype>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"
#include "world/entity/BodyBindTransform.h"

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
void SetActive(const engine::Ref<engine::Transform>& t, bool flag) {
    if (t) t->gameObject()->SetActive(flag);
}
}  // namespace

// The transparent hash lets the string_view be looked up without building a Name. The pointer
// stays good while other entries are added, since unordered_map does not move its nodes, but it
// must not be used after Reset.
PartSubInfo* PartBindTransform::Find(std::string_view name) {
    CORV_HOTFIX_HOOK(PartSubInfo*, "__PartBindTransform__Find_String_Object__Delegate", this, name);
    auto it = partTransfroms.find(name);
    return it == partTransfroms.end() ? nullptr : &it->second;
}

const PartSubInfo* PartBindTransform::Part(std::string_view name) const {
    CORV_HOTFIX_HOOK(const PartSubInfo*, "__PartBindTransform__Part_String_Object__Delegate", this, name);
    auto it = partTransfroms.find(name);
    return it == partTransfroms.end() ? nullptr : &it->second;
}

// Entries are laid over what the table already holds, and a root without an anchor list leaves
// everything as it was. Call Reset first when the previous model's names must not linger.
void PartBindTransform::StartBindTransform(engine::Ref<engine::Transform> root) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__StartBindTransform_Transform_Void__Delegate", this, root);
    if (!root) return;
    engine::Ref<BodyBindTransform> bind = root->gameObject()->GetComponentInChildren<BodyBindTransform>(false);
    if (!bind) return;
    // Room for the table's entries once it is emptied (a model is hidden later, often in a
    // busy frame).
    if (spareParts_.capacity() < bind->infos.size()) spareParts_.reserve(std::max(bind->infos.size(), kParts));
    for (const auto& info : bind->infos) Put(info.name, PartSubInfo{info.bindtrans, false});
    BaseSkinObj = bind->BaseSkin;
    BaseToufaObj = bind->BaseHair;
    BaseSkins.assign(bind->BaseSkins.begin(), bind->BaseSkins.end());
    BaseBone = bind->BaseBone;
}

void PartBindTransform::Put(std::string_view name, PartSubInfo info) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__Put_String_Object_Void__Delegate", this, name, info);
    if (auto it = partTransfroms.find(name); it != partTransfroms.end()) {
        it->second = std::move(info);
        return;
    }
    if (spareParts_.empty()) {
        partTransfroms.emplace(Name(name), std::move(info));
        return;
    }
    // A node's key can be changed only while it is outside the map. The lookup above has shown the
    // name to be absent, so the insert takes the node; a duplicate would be handed back and the
    // spare lost.
    Parts::node_type node = std::move(spareParts_.back());
    spareParts_.pop_back();
    node.key() = name;
    node.mapped() = std::move(info);
    partTransfroms.insert(std::move(node));
}

void PartBindTransform::Reset() {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__Reset_Void__Delegate", this);
    // A table that grew past a new one's buckets would order its entries differently.
    static const size_t freshBuckets = [] {
        Parts fresh;
        fresh.reserve(kParts);
        return fresh.bucket_count();
    }();
    while (!partTransfroms.empty()) spareParts_.push_back(partTransfroms.extract(partTransfroms.begin()));
    // The spares must not keep references to the old model's bind points. The old keys do stay,
    // until Put writes over them.
    for (Parts::node_type& node : spareParts_) node.mapped() = PartSubInfo{};
    // Taking nodes out does not shrink the bucket array, so a table that grew is replaced. It is
    // empty by now, so no node is lost. The order matters to ShowAll, which walks the table.
    if (partTransfroms.bucket_count() != freshBuckets) {
        partTransfroms = Parts{};
        partTransfroms.reserve(kParts);
    }
    BaseSkinObj = {};
    BaseToufaObj = {};
    BaseBone = {};
    BaseSkins.clear();
}

engine::Ref<engine::Transform> PartBindTransform::GetBindParent(std::string_view partName) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__PartBindTransform__GetBindParent_String_Transform__Delegate",
                     this, partName);
    const PartSubInfo* p = Part(partName);
    return p ? p->trans : engine::Ref<engine::Transform>();
}

engine::Ref<engine::GameObject> PartBindTransform::GetPartObject(std::string_view partName) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__PartBindTransform__GetPartObject_String_GameObject__Delegate",
                     this, partName);
    engine::Ref<engine::Transform> t = GetBindParent(partName);
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}

engine::Ref<engine::GameObject> PartBindTransform::GetPartObjChild(std::string_view part, std::string_view childname,
                                                                   engine::Ref<engine::GameObject> parent) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__PartBindTransform__GetPartObjChild_String_String_GameObject_GameObject__Delegate", this, part,
                     childname, parent);
    if (!parent) parent = GetPartObject(part);
    if (!parent) return {};
    engine::Ref<engine::Transform> t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<engine::Transform> c = t->GetChild(i);
        // Only the child's name is lowered: "weapon" finds a child called "Weapon_R", while
        // "Weapon" finds nothing. An empty childname matches the first child that is not null.
        if (c && Lower(c->gameObject()->name()).find(childname) != std::string::npos) return c->gameObject();
    }
    return {};
}

void PartBindTransform::DestroyPartObject(std::string_view part, std::string_view childname) const {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__DestroyPartObject_String_String_Void__Delegate", this, part,
                     childname);
    engine::Ref<engine::GameObject> go = GetPartObject(part);
    if (!go) return;
    engine::Ref<engine::Transform> t = go->transform();
    // Destruction waits for the end of the frame, so the children keep their indexes while the
    // loop runs.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<engine::Transform> c = t->GetChild(i);
        if (!c) continue;
        // Unlike in GetPartObjChild, this match respects case.
        if (childname.empty() || c->gameObject()->name().find(childname) != std::string::npos)
            engine::Destroy(engine::Ref<engine::Object>(c->gameObject()));
    }
}

void PartBindTransform::UpdatePartBindTransform(std::string_view part, engine::Ref<engine::Transform> root) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__UpdatePartBindTransform_String_Object_Void__Delegate", this, part,
                     root);
    PartSubInfo* p = Find(part);
    if (!p || !root) return;
    // Cleared before the search, so a part with no match under the new root ends up unbound
    // instead of keeping its old transform.
    p->trans = {};
    // Passing true takes in inactive transforms too, so a part that is switched off can still be
    // found.
    for (const auto& t : root->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t && t->gameObject()->name() == part) {
            p->trans = t;
            break;
        }
    // A part marked hidden is not switched off here; its new transform keeps the active state it
    // came with.
    if (p->trans && !p->hide) SetActive(p->trans, true);
}

engine::Ref<engine::Transform> PartBindTransform::FindChildDeep(
    std::string_view name, const std::vector<engine::Ref<engine::Transform>>& transforms) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__PartBindTransform__FindChildDeep_String_List_Object__Delegate",
                     nullptr, name, transforms);
    for (const auto& t : transforms)
        if (t && t->gameObject()->name() == name) return t;
    return {};
}

engine::Ref<engine::GameObject> PartBindTransform::FindChildDeep(std::string_view name, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__PartBindTransform__FindChildDeep_String_GameObject_GameObject__Delegate", nullptr, name, go);
    if (!go) return {};
    // Passing false leaves out inactive children, unlike the search in UpdatePartBindTransform.
    for (const auto& t : go->GetComponentsInChildren<engine::Transform>(false))
        if (t && t->gameObject()->name() == name) return t->gameObject();
    return {};
}

void PartBindTransform::Show(std::string_view part, bool flag) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__Show_String_Boolean_Void__Delegate", this, part, flag);
    PartSubInfo* p = Find(part);
    if (!p) return;
    // Recorded even when the part has no transform: after Show(part, false) on an unbound part, a
    // later UpdatePartBindTransform finds hide set and does not activate the new transform.
    p->hide = !flag;
    SetActive(p->trans, flag);
}

// Leaves the part's own object and its hide mark alone, so the setting is not remembered for
// children attached later.
void PartBindTransform::ShowChild(std::string_view part, bool flag) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__ShowChild_String_Boolean_Void__Delegate", this, part, flag);
    PartSubInfo* p = Find(part);
    if (!p || !p->trans) return;
    for (int i = 0; i < p->trans->childCount(); ++i) SetActive(p->trans->GetChild(i), flag);
}

void PartBindTransform::ShowAll(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__ShowAll_Boolean_Void__Delegate", this, flag);
    for (auto& [name, p] : partTransfroms) {
        // The exempt anchors keep their hide mark as well as their active state.
        if (name == "name" || name == "effect_chestnohide" || name == "effect_rootnohide") continue;
        p.hide = !flag;
        SetActive(p.trans, flag);
    }
}

void PartBindTransform::StartBindBone(engine::Ref<engine::SkinnedMeshRenderer> skin) const {
    CORV_HOTFIX_HOOK(void, "__PartBindTransform__StartBindBone_SkinnedMeshRenderer_Void__Delegate", this, skin);
    if (!skin || !BaseBone) return;
    if (!(skin->rootBone == BaseBone)) skin->rootBone = BaseBone;
}
