#pragma once
// The engine's built-in image: a sprite by name, a colour, the fill amount of a filled image
// (0..1) and whether it catches pointer events (raycastTarget): on an object with a collider
// a raycast-target image takes the touch (over the widgets above it, so a cover blocks the
// button it lies on); one that is not lets touches through.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Image : public Behaviour {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    std::string sprite;
    Color color = Color::white();
    Type type = Type::Simple;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float f);

private:
    friend struct ImageFields;
    float fillAmount_ = 1;
};

}  // namespace engine
