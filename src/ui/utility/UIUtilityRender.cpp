// Render queues of 3D content inside panels.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "common/Util.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIPanel.h"
#include "uikit/UITools.h"

// Working list of SetUiRenderQueue, pairing a particle material with the queue it had before. It
// is emptied again after use, so its shared pointers do not keep materials alive between calls.
std::vector<std::pair<std::shared_ptr<engine::Material>, int>> UIUtility::ResetSortList;

// Puts the 3D content under parent one render queue above its panel's last draw call, so that it
// draws over the panel's widgets. Without a parent, an enclosing panel or a draw call of that
// panel, nothing is changed; content set up before the panel has a draw call needs another call
// later.
void UIUtility::SetUiRenderQueue(engine::Ref<engine::GameObject> parent) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__SetUiRenderQueue_GameObject_Void__Delegate", nullptr, parent);
    if (!parent) return;
    engine::Ref<UIPanel> panel = UITools::FindInParents<UIPanel>(parent);
    if (!panel) return;
    const UIDrawCall* last = nullptr;
    // Runs through the whole list on purpose: the panel's last entry is wanted, not its first.
    for (const auto& dc : UIDrawCall::activeList())
        if (dc && dc->panel == panel) last = dc.get();
    if (!last) return;
    const int queue = last->finalRenderQueue() + 1;
    const int order = panel->sortingOrder();

    for (const auto& r : parent->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        r->sortingOrder = order;
        for (const auto& m : r->materials())
            if (m) m->SetRenderQueue(queue);
    }
    for (const auto& r : parent->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        r->sortingOrder = order;
        if (auto m = r->material()) m->SetRenderQueue(queue);
    }
    // Particle materials keep their former order, on consecutive queues from `queue` up.
    ResetSortList.clear();
    for (const auto& r : parent->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        r->sortingOrder = order;
        for (const auto& m : r->materials()) {
            if (!m) continue;
            // The old queue must be saved before the next line overwrites it, as the sort below
            // depends on it.
            ResetSortList.emplace_back(m, m->renderQueue());
            m->SetRenderQueue(queue);
        }
    }
    if (ResetSortList.empty()) return;
    // A stable sort keeps materials with equal old queues in the order in which they were
    // collected.
    std::stable_sort(ResetSortList.begin(), ResetSortList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    int given = queue;
    for (size_t i = 0; i < ResetSortList.size(); ++i) {
        // Moves up one queue when the old value rises, which closes gaps but keeps ties. Old
        // queues 3000, 3000 and 3100 with a starting queue of 3005 become 3005, 3005 and 3006.
        if (i > 0 && ResetSortList[i].second > ResetSortList[i - 1].second) ++given;
        ResetSortList[i].first->SetRenderQueue(given);
    }
    ResetSortList.clear();
}

// Returns what the spawner returns, or 0 when none is installed. The object is set up in the
// callback, which holds its own copy of scale and so does not depend on this call's arguments
// still existing.
int32_t UIUtility::DownLoadEffect(std::string effectName, engine::Ref<engine::Transform> parent, engine::Vector3 scale) {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__DownLoadEffect_String_Transform_Vector3_Int32__Delegate", nullptr,
                     effectName, parent, scale);
    if (!PadHost::SpawnUIEffect) {
        engine::LogErrorF("UI effect {} not loaded: no effect spawner installed", effectName);
        return 0;
    }
    return PadHost::SpawnUIEffect(effectName, parent, [scale](int, engine::Ref<engine::GameObject> go) {
        if (!go) return;
        constexpr int kUiModelLayer = 23;
        go->SetLayer(kUiModelLayer);
        auto t = go->transform();
        t->SetLocalScale(scale);
        t->SetLocalPosition({1, 1, 1});
        t->SetLocalRotation(engine::Quaternion::identity());
        go->SetActive(true);
        // Adds the component when neither the object nor its children have one, so an effect that
        // brings its own does not get a second.
        if (go->GetComponentsInChildren<Qorx_SpecialRenderersItem>(true).empty())
            go->AddComponent<Qorx_SpecialRenderersItem>();
        Util::SetLayerWithTagFilter(go, kUiModelLayer, "ModelEffect", kUiModelLayer);
        // Looks upward from the object for its UIPanel, so the effect must already hang under one
        // by now; otherwise its queues stay as they were.
        SetUiRenderQueue(go);
    });
}
