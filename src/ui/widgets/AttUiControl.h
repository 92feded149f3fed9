#pragma once
// A block of attribute rows whose parts are found by child name ("AttIcon", "CurAtt",
// "NextAtt", "NextArrow"); a row without such a child leaves that entry empty.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;
class UISprite;
class UIScrollView;
namespace engine {
class GameObject;
}

class AttUiControl : public engine::Behaviour {
public:
    void Awake() override {
        CORV_HOTFIX_HOOK(void, "__AttUiControl__Awake_Void__Delegate", this);
        Init();
    }
    // Builds the part arrays once.
    void Init();
    void SetDrag();

    std::vector<engine::Ref<engine::GameObject>> Objs;
    std::vector<engine::Ref<UISprite>> AttIcons;
    std::vector<engine::Ref<UILabel>> CurAtts;
    std::vector<engine::Ref<UILabel>> NextAtts;
    std::vector<engine::Ref<engine::GameObject>> NextArrow;
    std::vector<std::string> Colors;
    engine::Ref<UIScrollView> ScrollView;
    bool _first = true;
};
