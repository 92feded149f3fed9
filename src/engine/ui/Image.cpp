/*
 * Registers the image's serialized fields and keeps the fill amount set by code within range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/TypeRegistry.h"

namespace engine {

// A friend of Image, so the registration can name the private member.
struct ImageFields {
    static auto Fill() { return &Image::fillAmount_; }
};

CORV_TYPE_NAMED(Image, Behaviour, "UI.Image", Field("m_Sprite", &Image::sprite), Field("m_Color", &Image::color),
                Field("m_Type", &Image::type), Field("m_RaycastTarget", &Image::raycastTarget),
                Field("m_FillAmount", ImageFields::Fill()));

// NaN would pass through std::clamp unchanged, so non-finite input becomes 0.
void Image::SetFillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine
