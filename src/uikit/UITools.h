#pragma once
// Helpers for building and adjusting UI trees.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}
class UIAtlas;
class UISprite;
class UIWidget;
class UIPanel;

class UITools {
public:
    // A new empty child (layer of the parent) or a copy of prefab under parent, with identity
    // local placement.
    static engine::Ref<engine::GameObject> AddChild(engine::Ref<engine::GameObject> parent);
    static engine::Ref<engine::GameObject> AddChild(engine::Ref<engine::GameObject> parent,
                                                    engine::Ref<engine::GameObject> prefab);
    // A widget of type T on a new child, at depth (or the next free depth when depth is
    // INT32_MIN).
    template <class T>
    static engine::Ref<T> AddWidget(engine::Ref<engine::GameObject> go, int depth = INT32_MIN) {
        int d = depth == INT32_MIN ? CalculateNextDepth(go) : depth;
        auto child = AddChild(go);
        auto w = child->AddComponent<T>();
        PlaceNewWidget(*w, d);
        return w;
    }
    static engine::Ref<UISprite> AddSprite(engine::Ref<engine::GameObject> go, std::shared_ptr<UIAtlas> atlas,
                                           const std::string& spriteName, int depth = INT32_MIN);
    // One more than the highest widget depth under go (0 when none).
    static int CalculateNextDepth(engine::Ref<engine::GameObject> go, bool ignoreChildrenWithColliders = false);
    // Shifts every panel under go (when go has one) so the top one lands at adjustment, else
    // every widget by adjustment. Returns 1 for panels, 2 for widgets, 0 without go.
    static int AdjustDepth(engine::Ref<engine::GameObject> go, int adjustment);
    // Puts go's panels (or widgets) above everything else of its panel.
    static void BringForward(engine::Ref<engine::GameObject> go);
    static void PushBack(engine::Ref<engine::GameObject> go);
    // Box collider fitted to the widgets of go (added when missing).
    static void AddWidgetCollider(engine::Ref<engine::GameObject> go);
    static void UpdateWidgetCollider(engine::Ref<engine::GameObject> go);
    static void SetActive(engine::Ref<engine::GameObject> go, bool state);
    static void SetActiveChildren(engine::Ref<engine::GameObject> go, bool state);
    static bool GetActive(engine::Ref<engine::GameObject> go) { return go && go->activeInHierarchy(); }
    static engine::Ref<engine::GameObject> GetRoot(engine::Ref<engine::GameObject> go);
    static void MakePixelPerfect(engine::Ref<engine::Transform> t);
    // The nearest T on go or its ancestors.
    template <class T>
    static engine::Ref<T> FindInParents(engine::Ref<engine::GameObject> go) {
        return go ? go->GetComponentInParent<T>() : engine::Ref<T>();
    }
    // Plays clip once through the UI sound source (an audio source on the scene's listener,
    // else on the UI camera's object); the returned source is none when there is neither or
    // no clip.
    static engine::Ref<engine::AudioSource> PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume = 1,
                                                      float pitch = 1);

    // "UI Root/Pad_Bag/Btn": names from the root down.
    static std::string GetHierarchy(engine::Ref<engine::GameObject> go);

private:
    static void PlaceNewWidget(UIWidget& w, int depth);
};
