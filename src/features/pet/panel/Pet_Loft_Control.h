#pragma once
// One entry of the loft's left list: a placed pet with what the home passes on of it and the power
// of that share, a select button and a take-off button.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"

class Pet_Loft;
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_Loft_Control : public engine::Behaviour {
public:
    void Init();
    void SetInfo(const PlayerPetPtr& petInfo, int32_t permillage);
    void SetIcon(const PlayerPetPtr& petInfo);
    void SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                const std::vector<engine::Ref<UILabel>>& attLab);
    void SetSelectPos(engine::Ref<engine::GameObject> pos);
    void OnClickSelect();
    void OnClickPickoff();

    int32_t Combpt() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pet_Loft_Control__Combpt_Int32__Delegate", this);
        return _combpt;
    }

    // --- set by the template (Father by the page that makes the entry)
    engine::Ref<Pet_Loft> Father;
    engine::Ref<UISprite> PetIcon;
    engine::Ref<UILabel> PetNameLab;
    engine::Ref<UITexture> CombtTexture;
    engine::Ref<UILabel> CombtLab;
    std::vector<engine::Ref<UISprite>> AttIcons;
    std::vector<engine::Ref<UILabel>> Attlab;
    engine::Ref<UIButton> SelectBtn;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<UILabel> FunBtnLab;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<UIScrollView> ScrollView;

    // --- state
    PlayerPetPtr info;
    int32_t _combpt = 0;
    bool _first = true;
};
