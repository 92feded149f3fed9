#pragma once
// One slot of the pet book: a pet kind's icon on its item's quality frame, tinted dark while the
// player never owned the kind; a tap opens the tip of the kind's item.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"

class UIButton;
class UISprite;
struct T_base_item;

class Pet_Book_Control : public engine::Behaviour {
public:
    // The item type of pet items, whose EFFECT_VALUE names the kind.
    static constexpr int32_t kPetItemType = 6000;

    void Awake() override;

    void Init();
    // Below 1 records the id and keeps what the slot showed.
    void SetData(int32_t baseId);
    // The icon sprite name of the kind.
    std::string GetPetName() const;
    const T_base_item* GetItem() const;
    void OnClickSelect();

    int32_t PetBaseId = 0;
    int32_t ItemId = 0;
    engine::Ref<UIButton> ClickBtn;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> QualSp;
    BagItemPtr _bagitem;
    bool _first = true;
};
