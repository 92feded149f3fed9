#pragma once
// A pet or mount skill slot as a drop target and as a drag source. Nothing changes here on a
// drop: the place and remove requests go out and the slots follow the server's replies.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "uikit/UIDragDropItem.h"

class BoxItem;

class PetSkillBoxMoveIcon : public UIDragDropItem {
public:
    void OnDragStart() override;
    // Dropped anywhere but on its own slot, the slot's skill comes off.
    void OnDragDropRelease(engine::Ref<engine::GameObject> surface) override;
    // A list icon was dropped here; the icon name is not used.
    void SetSkill(int32_t baseSkillId, const std::string& iconName);
    void RemvoeSkill();
    // Some slot of the same kind already holds the base skill.
    bool IsEqpSkill(int32_t baseSkillId) const;

    bool IsMount = false;
    engine::Ref<BoxItem> Boxitem;
};
