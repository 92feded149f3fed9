#pragma once
// The fashion panel. Partial: its top tab, its preview model holder and the fashion part
// change it applies to that model; the tabs, lists and wardrobe chooser come with the panel.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiModelBag;

class Pad_Fashion : public PadBase {
public:
    enum class eFashionModelType : int32_t { FullModel = 0, MajorModel = 1 };
    // Top tabs: 1 preview "btn_preview", 2 up-star "btn_upstar", 3 wardrobe "btn_cabinet".
    static constexpr int32_t kPreviewTab = 1;
    static constexpr int32_t kUpStarTab = 2;
    static constexpr int32_t kCabinetTab = 3;

    int32_t GetTopType() const { return TopType; }
    // Applies fashion part `type` with `style1` to the preview model: the major-part model and
    // the full model each have their own table; types outside 1..11 change nothing.
    void ChangeMajorModelPart(int32_t type, int32_t style1);

    engine::Ref<GuiModelBag> modelParent;
    int32_t _showRightWeaponStyle = 0;
    int32_t TopType = kPreviewTab;
    eFashionModelType curFashionModelType = eFashionModelType::FullModel;
};
