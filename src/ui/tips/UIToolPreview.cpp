/*
 * Fills and opens a preview panel from a menu-advance row, and closes it again. SetPanel writes
 * the texts and, if the row names an icon, shows the icon in place of the model. SpawnModel is a
 * separate call that puts a model under modelParent.
 */
#include "ui/tips/UIToolPreview.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_menu_advance.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(UIToolPreview, engine::Behaviour, engine::Field("previewName", &UIToolPreview::previewName),
          engine::Field("openPremis", &UIToolPreview::openPremis), engine::Field("des", &UIToolPreview::des),
          engine::Field("iconSprite", &UIToolPreview::iconSprite), engine::Field("modelParent", &UIToolPreview::modelParent),
          engine::Field("labes", &UIToolPreview::labes), engine::Method("OnClickClose", &UIToolPreview::OnClickClose));

// The texts are looked up by the row's id, so row 7 reads "name_7", "des_7" and "description_7".
// With null data the panel still opens, with only the labes text renewed.
void UIToolPreview::SetPanel(const T_base_menu_advance* data) {
    CORV_HOTFIX_HOOK(void, "__UIToolPreview__SetPanel_T_base_menu_advance_Void__Delegate", this, data);
    if (labes) labes->SetText(common::GameTexts::Language("previewtips", "textdes"));
    gameObject()->SetActive(true);
    if (!data) return;
    const std::string id = std::to_string(data->MENU_ADVANCE_ID);
    if (previewName) previewName->SetText(common::GameTexts::Language("menu_advance", "name_" + id));
    if (openPremis) openPremis->SetText(common::GameTexts::Language("menu_advance", "des_" + id));
    if (des) des->SetText(common::GameTexts::Language("menu_advance", "description_" + id));
    // A row without an icon leaves both the icon and the model object as they are.
    if (data->ICON.empty()) return;
    if (modelParent) modelParent->gameObject()->SetActive(false);
    if (iconSprite) {
        iconSprite->SetSpriteName(data->ICON);
        iconSprite->gameObject()->SetActive(true);
        // Comes after the sprite name is set, because the pixel size is taken from the current
        // sprite.
        iconSprite->MakePixelPerfect();
    }
}

void UIToolPreview::SpawnModel(const T_base_modelshow& model, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__UIToolPreview__SpawnModel_T_base_modelshow_Action_Void__Delegate", this, &model, action);
    // Without a model holder nothing is spawned and the action is dropped without being run.
    if (!modelParent) return;
    // The table's height column is the x offset and its width column the y offset.
    modelParent->SpawnNuiModel(modelParent->transform(), model.ID, float(model.UISCALE), float(model.BOSS_ROT),
                               std::move(action), float(model.BOSS_HEIGHT), float(model.BOSS_WITDH), nullptr);
}

// Only hides the panel; its texts stay until the next SetPanel.
void UIToolPreview::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolPreview__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
