/*
 * Draws one fashion cell of the panel and reports clicks on it. InitData supplies the config row,
 * SetData the player's record and the owning panel, and each redraws through UpdateData, so the
 * cell must cope with having only one of them. UpdateData derives the red dot, the corner badge
 * and the grey look from the record, the shared panel data and the bag. A click goes through
 * ShowItem, which posts the record and, in the preview tab, also changes the model on show.
 */
#include "features/fashion/template_fashion_show.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/eGameEventTypes.h"
#include "config/tables/T_base_fashion.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/FashionWidgetTools.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/Pad_Fashion.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

CORV_TYPE(template_fashion_show, engine::Behaviour, engine::Field("itemicon", &template_fashion_show::itemicon),
          engine::Field("topicon", &template_fashion_show::topicon),
          engine::Field("name", &template_fashion_show::name), engine::Field("bg", &template_fashion_show::bg),
          engine::Field("toggle", &template_fashion_show::toggle),
          engine::Field("btn_show", &template_fashion_show::btn_show),
          engine::Field("Red", &template_fashion_show::Red),
          engine::Method("OnClickShow", &template_fashion_show::OnClickShow));

namespace {
using fashionui::Show;

constexpr uint16_t kChooseShow = uint16_t(PadFashionEvents::handleChooseShow);

void Badge(const engine::Ref<UITexture>& topicon, const char* texture) {
    Show(topicon, true);
    DynamicUIManager::LoadTexture(texture, topicon, nullptr, true, nullptr);
}

// Called with false as well as true, so a cell that was grey for one fashion regains its colour
// when it is given another.
void Grey(const template_fashion_show& cell, bool grey) {
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(cell.itemicon), grey);
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(cell.bg), grey);
    ExtensionMethods::SetGray(cell.btn_show, grey);
}
}  // namespace

// The start step has no behaviour of its own (scripts may give it one).
void template_fashion_show::Start() { CORV_HOTFIX_HOOK(void, "__template_fashion_show__Start_Void__Delegate", this); }

void template_fashion_show::InitData(const T_base_fashion* row) {
    CORV_HOTFIX_HOOK(void, "__template_fashion_show__InitData_T_base_fashion_Void__Delegate", this, row);
    baseData = row;
    UpdateData();
}

void template_fashion_show::SetData(std::shared_ptr<playerFashionMsg> record, engine::Ref<Pad_Fashion> owner) {
    CORV_HOTFIX_HOOK(void, "__template_fashion_show__SetData_playerFashionMsg_Pad_Fashion_Void__Delegate", this,
                     record.get(), owner);
    // The move must follow the hook line, which still reads the pointer from the parameter.
    _data = std::move(record);
    pad = owner;
    UpdateData();
}

void template_fashion_show::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_fashion_show__UpdateData_Void__Delegate", this);
    if (baseData) {
        if (itemicon) {
            itemicon->SetSpriteName(baseData->ICON);
            itemicon->MakePixelPerfect();
        }
        if (name) name->SetText(common::GameTexts::Language("fashionName", std::to_string(baseData->ID)));
    }
    // The badge and the grey look are decided first and set once: the list redraws every row
    // after each reply, and switching a widget on and off costs its panel a walk.
    const char* badge = nullptr;
    // These defaults stand when there is no record or its state matches no branch: the badge
    // widget is on but has no texture, and nothing is grey.
    bool badgeShown = true;
    bool grey = false;
    if (baseData && _data) {
        const Pad_FasionShowData* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        bool red = false;
        // The red dot belongs to the star-upgrade tab alone. RedFashion lists fashion IDs under
        // each fashion type, so the lookup goes by TYPE first and then searches for the ID; in
        // other tabs the dot is switched off.
        if (d && pad && pad->GetTopType() == Pad_Fashion::kUpStarTab)
            if (const std::vector<int32_t>* ids = d->RedFashion.Find(baseData->TYPE))
                red = std::find(ids->begin(), ids->end(), baseData->ID) != ids->end();
        if (Red) Red->SetActive(red);
        // The order sets the priority: a fashion in the wardrobe shows that badge whatever its
        // state.
        if (d && d->CheckIsInCapBoard(_data->PlayerFashionID)) {
            badge = "chugui";
        } else if (_data->State == Pad_FasionShowData::kWorn) {
            badge = "yizhuangbei";
        } else if (_data->State == 1) {
            badgeShown = false;
        } else if (_data->State == 0) {
            grey = true;
            const std::string& cost = baseData->COST_ITEM;
            const size_t comma = cost.find(',');
            const auto& services = RewardCell::services();
            // COST_ITEM starts with item ID and count: "5001,20" asks whether the bag holds at
            // least 20 of item 5001. A third field, if present, is ignored; without a second comma
            // the length becomes huge and substr simply takes the rest. No comma at all, or no bag
            // counter, means not enough.
            const bool enough = comma != std::string::npos && services.bagCount &&
                                services.bagCount(ExtensionMethods::ToInt(cost.substr(0, comma))) >=
                                    ExtensionMethods::ToInt(cost.substr(comma + 1, cost.find(',', comma + 1) - comma - 1));
            if (enough)
                badge = "kejihuo";
            else
                badgeShown = false;
        }
    }
    Grey(*this, grey);
    if (!topicon) return;
    Show(topicon, badgeShown);
    // The old texture is removed first, so a former badge cannot linger when no new one is chosen
    // or while the new one loads.
    topicon->SetMainTexture(nullptr);
    if (badge) Badge(topicon, badge);
}

void template_fashion_show::OnClickShow() {
    CORV_HOTFIX_HOOK(void, "__template_fashion_show__OnClickShow_Void__Delegate", this);
    ShowItem(true);
    fashionui::ClickSound();
}

void template_fashion_show::ShowItem(bool showtips) {
    CORV_HOTFIX_HOOK(void, "__template_fashion_show__ShowItem_Boolean_Void__Delegate", this, showtips);
    if (!baseData) return;
    // The post needs the player's record, but the preview below needs only the config row, so a
    // cell without a record can still be tried on.
    if (_data) {
        PostUi(kChooseShow, _data, showtips);
    }
    if (!pad || pad->GetTopType() != Pad_Fashion::kPreviewTab) return;
    // A non-zero FASHION_SHOW is the ID of a whole-body model that takes the character's place; 0
    // means a single part, sent as fashion type and style.
    if (baseData->FASHION_SHOW != 0)
        GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel, baseData->FASHION_SHOW,
                                                     false);
    else
        GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, baseData->TYPE,
                                                        baseData->STYLE);
}
