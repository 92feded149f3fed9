#pragma once
// One partner's entry in the partners tab: icon, name, level, lock and red dot; a click selects
// the partner in the page.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class MarryPartnerPage;
class UILabel;
class UISprite;
struct PartnerDataExtend;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PartnerChair : public engine::Behaviour {
public:
    void Awake() override;

    // Stores the record (a missing one is ignored) and selects this entry when the page still
    // looks for its automatic selection and the partner is below its top level.
    void InitData(std::shared_ptr<PartnerDataExtend> record, bool refresh = false);
    void Select();
    void OnClickSeleftPartner();
    void SetInfo();
    void SetRed(bool show);

    PartnerDataExtend* PartnerData() const {
        CORV_HOTFIX_HOOK(PartnerDataExtend*, "__PartnerChair__PartnerData_Object__Delegate", this);
        return partnerData.get();
    }
    const std::shared_ptr<PartnerDataExtend>& PartnerRecord() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<PartnerDataExtend>&, "__PartnerChair__PartnerRecord_Object__Delegate",
                         this);
        return partnerData;
    }

    engine::Ref<MarryPartnerPage> partnerPage;
    engine::Ref<engine::GameObject> FathetSelectObj;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> IconSprite;
    engine::Ref<UILabel> PartnerName;
    engine::Ref<UILabel> LevelLab;
    engine::Ref<engine::GameObject> StarObj;
    engine::Ref<UILabel> Desc;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> RedObj;

private:
    // Shared with the data object's maps; replaced when the game data is initialised again.
    std::shared_ptr<PartnerDataExtend> partnerData;
};
