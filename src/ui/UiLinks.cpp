// The hooks the UI layer provides to the layers below and beside it: widget styles and head
// frames, preloaded atlases, the resource panel's show, backgrounds fitted to the root, the
// confirm dialog, text links from the platform, the number keypad and the tips layer itself.
#include "ui/UiLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/WidgetServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"

void InstallUiLinks() {
    PadHost::GetPreloadUI = [](const std::string& atlasName) -> std::shared_ptr<UIAtlas> {
        PreloadObjectManager* pre = PreloadObjectManager::Instance();
        return pre ? pre->GetPreloadUI(atlasName) : nullptr;
    };
    resources::links().showResourcePanel = [](bool show) {
        if (GUIManager* gui = GUIManager::Instance()) gui->ShowPad_LoadResPanel(show, false, nullptr);
    };
    resources::links().fitBackground = [](UITexture& bg) {
        std::vector<engine::Ref<UIWidget>> list{engine::Ref<UIWidget>(&bg)};
        UIUtility::AdjustBg(bg.gameObject()->GetComponentInParent<UIRoot>(), &list);
    };
    resources::links().confirmDialog = [](const std::string& title, std::function<void()> sure) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips) return false;
        tips->ShowDialogTip(title, std::move(sure), nullptr);
        return true;
    };
    UIUtility::InstallWidgetServices();
    // Head frames: the head-show row of a frame id (decimal text).
    common::WidgetServices::SetHeadShow([](std::string_view id) -> std::optional<common::WidgetServices::HeadShowRow> {
        const auto* table = LoadConfigManager::HeadShowContainer;
        const T_base_headshow* row = table ? table->dict.Get(std::string(id)) : nullptr;
        if (!row) return std::nullopt;
        return common::WidgetServices::HeadShowRow{row->ICON, row->POS};
    });
    // Quality frames of item cells come from the preloaded UI atlases.
    GuiBagItem::AtlasByName = [](const std::string& atlasName) -> std::shared_ptr<UIAtlas> {
        PreloadObjectManager* pre = PreloadObjectManager::Instance();
        return pre ? pre->GetPreloadUI(atlasName) : nullptr;
    };
    PlatformSdkManager::links().openTextLink = [](const std::string& link) {
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        else engine::LogError("PlatformSdkManager: no text-link dispatcher for " + link);
    };
    TipServices::Get().bagPanelShown = [] {
        GUIManager* ui = GUIManager::Instance();
        return ui && ui->pad_Bag && ui->pad_Bag->IsShow();
    };
    common::WidgetServices::SetNumKeyBoard(
        [](engine::Ref<UILabel> lab, int min, int max, std::function<void()> action, int posx, int posy) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (!tips || !tips->ToolNumKeyBoard) {
                engine::LogError("the number keypad is asked for before the tips layer exists");
                return;
            }
            tips->ToolNumKeyBoard->Show(lab, min, max, std::move(action), posx, posy);
        });
    // Before the login step, so the login, network and game-manager tips have their layer.
    UIToolTipManager::CreateLayer();
}
