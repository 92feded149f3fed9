#pragma once
// What a page shows that would draw nothing: every sprite below a root that shows on the screen
// (active in the hierarchy) and names a picture, whose atlas is missing or lacks that picture.
// With the package's atlases resolved (UiTestFixture's resolver), a name the code sets that no
// atlas of its widget ships is listed as "path: name (atlas)".
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"

namespace uitest {

inline std::vector<std::string> UndrawnSprites(const engine::Ref<engine::GameObject>& root) {
    std::vector<std::string> out;
    if (!root) return out;
    for (const engine::Ref<UISprite>& s : root->GetComponentsInChildren<UISprite>(false)) {
        if (!s || !s->gameObject()->activeInHierarchy() || s->spriteName().empty()) continue;
        if (s->GetAtlasSprite()) continue;
        out.push_back(s->transform()->GetPath() + ": " + s->spriteName() + " (" +
                      (s->atlas() ? s->atlas()->name() : std::string("no atlas")) + ")");
    }
    return out;
}

}  // namespace uitest
