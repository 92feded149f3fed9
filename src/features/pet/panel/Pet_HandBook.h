#pragma once
// One link entry of the handbook page: the partner kind's icon and name, its needed star level,
// and the activate, level-up or get button the link's state allows (a lock at its maximum).
#include <cstdint>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PetHandBookInfo.h"
#include "hotfix/Hook.h"

class Pad_Pet;
class Pet_HandBookList;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_HandBook : public engine::Behaviour {
public:
    // 1 can be activated, 2 can be raised, 3 at its maximum, 0 none of these.
    static int32_t GetState(const PetHandBookInfo& link);

    void SetInfo(const PetHandBookInfo& link);
    void SelectBook(engine::Ref<engine::GameObject> frame);
    void OnClickSelf();
    void OnClickAcitveBook();
    void OnClickUpBookLevel();
    // No behaviour of its own (scripts may fill it).
    void OnClickGreen();

    const std::optional<PetHandBookInfo>& Info() const {
        CORV_HOTFIX_HOOK(const std::optional<PetHandBookInfo>&, "__Pet_HandBook__Info_Object__Delegate", this);
        return _info;
    }

    // --- set by the template (the page sets FatherPad when it makes the entry)
    engine::Ref<Pet_HandBookList> FatherPad;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> Icon;
    engine::Ref<UIButton> ClickFunBtn;
    engine::Ref<UITexture> LockTexture;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<UILabel> PetName;
    engine::Ref<UIButton> LinkBtn;
    engine::Ref<UILabel> LinkLab;
    engine::Ref<UIButton> GreenBtn;
    engine::Ref<UILabel> GreenLab;
    engine::Ref<UILabel> StarLevel;

    // --- state
    std::optional<PetHandBookInfo> _info;
    bool _first = true;
};
