/*
 * Declares the help box, which keeps a label, a scroll view and a root object for each size and
 * shows one size at a time.
 */
#pragma once
// A help text box in two sizes.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UIScrollView;
namespace engine {
class GameObject;
}

class UIToolHelpTip : public engine::Behaviour {
public:
    // When isshow is false, str and resizeBg are ignored but pos still applies.
    void show(const std::string& str, bool isshow, bool resizeBg, engine::Vector3 pos);
    void OnCloseTip();

    engine::Ref<UILabel> big_texts;
    engine::Ref<UIScrollView> big_scrollview;
    engine::Ref<UILabel> small_texts;
    engine::Ref<UIScrollView> small_scrollview;
    engine::Ref<engine::GameObject> Big;
    engine::Ref<engine::GameObject> Small;
};
