#pragma once
// The bed part of a character: the offline bed an offline sleeper lies on, and the hall bed
// shown while a character sleeps in the hall. Either puts a bed model on the "addon_root" bind
// point and hides the attachments that would stick out of it; closing undoes both.
#include <array>
#include <string_view>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BedMgr : public IBedPart {
public:
    // Hidden while lying on a bed, in this order.
    static constexpr std::array<std::string_view, 16> kHiddenParts = {
        "addon_lefthand", "addon_righthand", "addon_tail",          "gloveleft",           "gloveright",
        "addon_wing",     "addon_warsoul",   "addon_back",          "effect_head",         "effect_chest",
        "effect_lefthand", "effect_righthand", "effect_leftfoot",   "effect_rightfoot",    "effect_rightshoulder",
        "effect_leftshoulder"};
    static constexpr std::string_view kBedBindPoint = "addon_root";

    using IBedPart::IBedPart;

    // IBedPart: the controller's bed calls.
    void ShowBed(int style) override {
        CORV_HOTFIX_HOOK(void, "__BedMgr__ShowBed_Int32_Void__Delegate", this, style);
        ShowOffLineBed(style);
    }
    void CloseBed() override;
    void ShowBed_ShengDian(int style) override;
    void CloseBed_ShengDian() override {
        CORV_HOTFIX_HOOK(void, "__BedMgr__CloseBed_ShengDian_Void__Delegate", this);
        RemoveBed_Shengdian();
    }

    void ShowOffLineBed(int style);
    void RemoveBed_Shengdian();
    void BedInitReady();
    void Clear() override;

    engine::Ref<engine::GameObject> CurrentBedModel() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__BedMgr__CurrentBedModel_GameObject__Delegate", this);
        return _currentBedModel;
    }
    bool IsShowBedModel() const override {
        CORV_HOTFIX_HOOK(bool, "__BedMgr__get_IsShowBedModel_Boolean__Delegate", this);
        return _isShowBedModel;
    }

    // Model loads (the part of the handle's controller, when it still has one).
    void OnOffLineBedLoaded(bool success);
    void OnHallBedLoaded(bool success, int guid, engine::Ref<engine::GameObject> model);

    // Model-show id of the offline bed; 0 none; -1 after a failed load or while closing.
    int CurrentBedStyle = 0;
    engine::Ref<engine::Transform> characterParent;
    engine::Ref<engine::Transform> TargetCamera;

private:
    void ShowParts(bool show, bool withGloves);
    // Goes to "sleep" with the pose of the bed row; needAction: only when the row names one.
    void SleepOn(int style, bool needAction);
    int _offLineBedGUID = -1;
    int _currentBedModelGUID = -1;
    engine::Ref<engine::GameObject> _currentBedModel;
    bool _isShowBedModel = false;
};
