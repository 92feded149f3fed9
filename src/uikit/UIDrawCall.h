#pragma once
// One batch of widgets that share a material, as the panels assign them. Rebuilt once per
// frame (and on demand after a change): panels in order of depth (then creation), each
// panel's widgets by depth (then material, then creation); consecutive widgets of one
// material form one draw call. Render queues start at 3000 and count up across the panels
// whose queue is automatic; a "start at" panel numbers its calls from its starting queue, an
// "explicit" panel gives all of its calls its starting queue.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class Texture2D;
}
class UIPanel;
class UIWidget;

class UIDrawCall {
public:
    engine::Ref<UIPanel> panel;  // the owning panel
    std::string materialKey;
    std::shared_ptr<engine::Texture2D> mainTexture;
    int renderQueue = 3000;
    int sortingOrder = 0;
    int depthStart = 0;
    int depthEnd = 0;
    std::vector<engine::Ref<UIWidget>> widgets;

    // The queue the batch is drawn with (the assigned one; kept apart for callers that read it).
    int finalRenderQueue() const { return renderQueue; }
    engine::Ref<UIPanel> manager() const { return panel; }

    // Every active draw call in drawing order (rebuilt first when something changed).
    static const std::vector<std::shared_ptr<UIDrawCall>>& activeList();
    static int count() { return int(activeList().size()); }
};
