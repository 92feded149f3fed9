/*
 * Reveals a row of reward slots in two parts that meet in the caller's effects list.
 * DownLoadEffect starts an asynchronous load and, in its callback, fills that list with hidden
 * clones; PlaySlots dims the row and then lights one slot per step, showing the clone with the
 * same index. Neither waits for the other, so the reveal also runs while the list is still empty,
 * just without effects.
 */
#include "features/role/TransferOverView.h"

#include <memory>
#include <string>

#include "common/Util.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

namespace {

constexpr int kUiModelLayer = 23;

// Null is skipped, so locks left unset and effects not yet loaded need no check at the call.
void SetVisible(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

void TransferOverView::DownLoadEffect(engine::Ref<engine::Behaviour> owner,
                                      const std::vector<engine::Ref<UISprite>>& slots,
                                      std::vector<engine::Ref<engine::GameObject>>& effects) {
    CORV_HOTFIX_HOOK(void, "__TransferOverView__DownLoadEffect_GeneralScriptBehaviour_List_List_Void__Delegate",
                     nullptr, owner, slots, effects);
    // A filled list means the clones exist already and are reused. The first slot must be set
    // because the load is parented to it.
    if (!effects.empty() || slots.empty() || !slots[0] || !owner) return;
    EntityManager* entities = EntityManager::Current();
    if (!entities) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = "ui_bao";
    data->Parent = slots[0]->transform();
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::UseParent;
    data->IsWorld = false;
    // The slots and the list live on the owner: reached again through it once the effect is in.
    std::vector<engine::Ref<UISprite>> slotCopy = slots;
    // A raw pointer into the owner, valid only while the owner exists; the callback therefore
    // tests owner before it reads *out.
    std::vector<engine::Ref<engine::GameObject>>* out = &effects;
    data->LoadSuccessCallBack = [owner, slotCopy, out](int, engine::Ref<engine::GameObject> go) {
        if (!go) return;
        // The owner is gone, or a second show asked again while the first load was under way.
        if (!owner || !out->empty()) {
            engine::Destroy(go);
            return;
        }
        engine::Ref<engine::Transform> t = go->transform();
        // Layer, scale and renderer component are set once on the loaded object, before cloning,
        // so the clones start out with them.
        go->SetLayer(kUiModelLayer);
        t->SetLocalScale(engine::Vector3(30, 30, 30));
        t->SetLocalPosition(engine::Vector3(1, 1, 1));
        t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        go->SetActive(false);
        if (!go->GetComponentInChildren<Qorx_SpecialRenderersItem>(true)) go->AddComponent<Qorx_SpecialRenderersItem>();
        Util::SetObjectLayerWithTagFilter(int(eObjectType::QorxModel), go, "ModelEffect", kUiModelLayer);
        for (const engine::Ref<UISprite>& slot : slotCopy) {
            // A missing slot still gets an empty entry, which keeps effects[i] matched to slot i:
            // slots {A, null, C} give {copy, empty, copy}.
            engine::Ref<engine::GameObject> copy =
                slot ? engine::Instantiate(go, slot->transform()) : engine::Ref<engine::GameObject>{};
            if (copy) copy->SetActive(false);
            out->push_back(copy);
        }
    };
    entities->SpawnEffect(data);
}

// The lists are taken by value because the routine suspends and its frame must hold them after the
// caller's own are gone. awd sets the number of steps; the other lists may be shorter and are
// bounds-checked.
engine::Routine TransferOverView::PlaySlots(std::vector<engine::Ref<UISprite>> awd, std::vector<engine::Ref<UISprite>> sp,
                                            std::vector<engine::Ref<engine::GameObject>> locks,
                                            std::vector<engine::Ref<UILabel>> labels,
                                            const std::vector<engine::Ref<engine::GameObject>>* effects, float interval) {
    auto effectAt = [effects](size_t i) {
        return effects && i < effects->size() ? (*effects)[i] : engine::Ref<engine::GameObject>{};
    };
    const size_t slots = awd.size();
    for (size_t i = 0; i < slots; ++i) {
        if (awd[i]) awd[i]->SetColor(engine::Color::black());
        if (i < sp.size() && sp[i]) sp[i]->SetColor(engine::Color::black());
        if (i < labels.size() && labels[i]) labels[i]->SetColor(engine::Color(0.87f, 0.87f, 0.87f, 1));
        if (i < locks.size()) SetVisible(locks[i], true);
        // Clones from an earlier run may still be showing, so they are hidden again before the
        // reveal.
        SetVisible(effectAt(i), false);
    }
    for (size_t i = 0; i < slots; ++i) {
        // The wait comes before the first slot too: three slots at an interval of 0.5 light at
        // about 0.5, 1.0 and 1.5 seconds.
        co_await engine::WaitForSeconds{interval};
        if (awd[i]) awd[i]->SetColor(engine::Color::white());
        if (i < sp.size() && sp[i]) sp[i]->SetColor(engine::Color::white());
        if (i < labels.size() && labels[i]) UIUtility::ChangeFontStyle(*labels[i], "c18");
        if (i < locks.size()) SetVisible(locks[i], false);
        SetVisible(effectAt(i), true);
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("missioncompleted");
    }
}
