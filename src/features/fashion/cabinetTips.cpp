/*
 * Fills one row of the wardrobe's pick list from an owned fashion and sends the store or take-out
 * request when it is clicked. SetCabinetData has to come first: it keeps the record and the slot
 * id that the drawing and the click both use. Drawing joins two tables, the fashion row found by
 * FashionID and the item row named by its ITEM_SHOW. Without a record, drawing and clicking do
 * nothing.
 */
#include "features/fashion/cabinetTips.h"

#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/allPlayerFashionData.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(cabinetTips, engine::Behaviour, engine::Field("item_show", &cabinetTips::item_show),
          engine::Field("item_bg", &cabinetTips::item_bg), engine::Field("item_name", &cabinetTips::item_name),
          engine::Field("stars", &cabinetTips::stars), engine::Method("OnClickChuGui", &cabinetTips::OnClickChuGui));

namespace {
constexpr uint16_t kTipsClose = 39841;  // the fashion panel closes the row list on it
// The first two are the operation sent with the request, the third its fixed last argument.
constexpr int32_t kTakeOut = 1, kPutIn = 2, kMoveType = 1;
}  // namespace

void cabinetTips::SetCabinetData(std::shared_ptr<playerFashionMsg> cabinetData, int32_t cupboardId) {
    CORV_HOTFIX_HOOK(void, "__cabinetTips__SetCabinetData_playerFashionMsg_Int32_Void__Delegate", this, cabinetData.get(),
                     cupboardId);
    // The record is shared with its other holders, not copied, so the click reads its current
    // values.
    _cabinetData = std::move(cabinetData);
    CupBoardId = cupboardId;
    UpdatePanel();
}

void cabinetTips::UpdatePanel() {
    CORV_HOTFIX_HOOK(void, "__cabinetTips__UpdatePanel_Void__Delegate", this);
    if (!_cabinetData) return;
    const auto* fashions = LoadConfigManager::FashionContainer;
    const T_base_fashion* row = fashions ? fashions->dict.Get(_cabinetData->FashionID) : nullptr;
    if (!row) {
        engine::LogWarningF("wardrobe row: fashion {} has no row; left empty", _cabinetData->FashionID);
        return;
    }
    // A fallback icon: when the item row exists, its atlas and icon replace this one.
    if (item_show) item_show->SetSpriteName(row->ICON);
    const auto* items = LoadConfigManager::ItemContainer;
    // The item table is keyed by text, so the numeric ITEM_SHOW is converted first.
    if (const T_base_item* item = items ? items->dict.Get(std::to_string(row->ITEM_SHOW)) : nullptr) {
        if (item_show) {
            if (GUIManager* gui = GUIManager::Instance()) item_show->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
            item_show->SetSpriteName(item->ICON);
        }
        if (item_bg) item_bg->SetSpriteName(UIUtility::GetItemQualColorName(item->QUALITY));
        // Comes after the atlas and sprite name are set, since the size is taken from the sprite
        // then in place.
        if (item_show) item_show->MakePixelPerfect();
    }
    if (item_name) item_name->SetText(common::GameTexts::Language("ItemName", std::to_string(row->ITEM_SHOW)));
    SetStar(stars);
}

void cabinetTips::SetStar(engine::Ref<engine::GameObject> starss) {
    CORV_HOTFIX_HOOK(void, "__cabinetTips__SetStar_GameObject_Void__Delegate", this, starss);
    if (!starss || !_cabinetData) return;
    const std::vector<engine::Ref<UISprite>> lit = starss->GetComponentsInChildren<UISprite>(false);
    // Level counts lit stars from the front: at level 3 with five sprites, indexes 0 to 2 stay lit
    // and 3 and 4 turn grey. Level 0 greys them all.
    for (size_t i = 0; i < lit.size(); ++i)
        ExtensionMethods::SetGray(engine::Ref<UIWidget>(lit[i]), int32_t(i) >= _cabinetData->Level);
}

void cabinetTips::OnClickChuGui() {
    CORV_HOTFIX_HOOK(void, "__cabinetTips__OnClickChuGui_Void__Delegate", this);
    if (!_cabinetData) return;
    const auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    // Asks about the whole wardrobe, not just CupBoardId. With no fashion data object the piece
    // counts as not stored, and the request is to put it in.
    const bool stored = data && data->CheckIsInCapBoard(_cabinetData->PlayerFashionID);
    CServicesFashion::SendFashionChuGui(_cabinetData->PlayerFashionID, stored ? kTakeOut : kPutIn, CupBoardId, kMoveType);
    // Posted right after the request is issued, without looking at its outcome.
    PostUi(kTipsClose);
}
