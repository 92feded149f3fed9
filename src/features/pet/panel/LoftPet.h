#pragma once
// One portrait slot of the pet home page: the portrait, the pet's name and a button that selects
// the pet of the slot's position.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PetLoft;
class UIButton;
class UILabel;
class UITexture;

class LoftPet : public engine::Behaviour {
public:
    // Portraits stand in a zigzag: odd slots this far below the even ones.
    static constexpr float kOddDrop = -100.0f;

    void SetTexture(const std::string& name);
    void SetPetName(const std::string& text);
    void SetTexturePos(bool isEven);
    void OnClickShowCenter();
    // No behaviour of their own (scripts may fill them).
    void OnClickLofePet();
    void OnClickCenter();

    // --- set by the template
    engine::Ref<UITexture> PetTexture;
    engine::Ref<UILabel> PetName;
    engine::Ref<PetLoft> Loft;
    engine::Ref<UIButton> ClickBtn;

    // --- state
    bool _first = true;
};
