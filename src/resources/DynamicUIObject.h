#pragma once
// The dynamic UI loads' view of their copies, shared by the loads here and the entity framework
// above that holds each copy as one entity.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

enum class eDynamicUIType : int32_t { None = 0, Panel = 1, Atlas = 2, Font = 3, TTFFont = 4, Texture = 5 };

// The loaded object of one copy: the asset (atlas, font, texture) and, for a panel, its instance.
struct DynamicUIObject {
    engine::AssetPtr asset;
    engine::Ref<engine::GameObject> instance;
    explicit operator bool() const { return asset || instance; }
};
using DynamicUILoadCallBack = std::function<void(int guid, const DynamicUIObject& obj, const std::string& name)>;

// A load's callback: it is handed the entity GUID, the loaded object and the cache key; one that
// wants none of them is taken as it is (an empty one stays empty).
class DynamicUILoaded {
public:
    DynamicUILoaded() = default;
    DynamicUILoaded(std::nullptr_t) {}
    DynamicUILoaded(DynamicUILoadCallBack full) : full_(std::move(full)) {}
    template <class F>
        requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, int, const DynamicUIObject&, const std::string&> &&
                 !std::is_same_v<std::decay_t<F>, DynamicUILoaded>)
    DynamicUILoaded(F f) {
        if constexpr (std::is_constructible_v<bool, const F&>)
            if (!static_cast<bool>(f)) return;
        full_ = [f = std::move(f)](int, const DynamicUIObject&, const std::string&) mutable { f(); };
    }
    explicit operator bool() const { return static_cast<bool>(full_); }
    DynamicUILoadCallBack Take() && {
        return std::move(full_);
    }

private:
    DynamicUILoadCallBack full_;
};
using DynamicUIFailCallBack = std::function<void(int guid, const std::string& name)>;

// What the loads need of the entity holding a copy.
class IDynamicUIEntity {
public:
    virtual ~IDynamicUIEntity() = default;
    virtual bool IsDownLoading() const = 0;
    // The loaded object; empty while loading and after a failed load.
    virtual DynamicUIObject GetLoadedAssset() const = 0;
    // One more step of the spawn record's success callback, run after the steps already queued.
    virtual void AddLoadSuccessStep(DynamicUILoadCallBack step) = 0;
};
