#pragma once
// The skill page of the mount panel. Partial: the slot side (open slots with their skill, locked
// slots opened for items) and the upgrade panel's check of the selected skill; the skill rows and
// the upgrade panel come with the rest of the page.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class BoxItem;
class PetSkillBox;
class PetSkillDescInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MountSkill : public PageBase {
public:
    static constexpr const char* kLockSprite = "技能锁";
    static constexpr const char* kLockAtlas = "Common_Atlas";
    static constexpr int32_t kOpenSlotRequest = 3;

    void InitGameObject() override;

    // Null: the first _defaultOpenCount slots locked, the rest hidden.
    void SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxs);
    void OpenBox(engine::Ref<BoxItem> item);
    // A tap on a slot's background; the slot widget sits on its parent.
    void OpenBox2(engine::Ref<engine::GameObject> go);
    // As the rows' check, but the items are counted in the bag only and a lack reads "SkillNoItem".
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);

    // ---- set by the template ----
    engine::Ref<engine::Transform> LeftSkillTransfrom;
    int _defaultOpenCount = 0;

    // ---- page state ----
    std::vector<engine::Ref<BoxItem>> _leftSkillObj;
    bool _first = true;

private:
    static void SendOpen(const PetSkillBox& slot);
};
