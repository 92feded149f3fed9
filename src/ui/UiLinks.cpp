// The hooks the UI layer provides to the layers below and beside it: widget styles and head
// frames, preloaded atlases, the resource panel's show, backgrounds fitted to the root, the
// confirm dialog, text links from the platform, the number keypad and the tips layer itself.
#include "ui/UiLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/WidgetServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "resources/bundles/AssetInstances.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "resources/DynamicUIManager.h"
#include "resources/PreloadObjectManager.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "ui/UIToolTipBase.h"
#include "ui/utility/UIConst.h"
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

// What the item cell and its factory reach of the UI layer: number and font forms, the item tip,
// the click sound, the rainbow effect, texture icons and the preloaded cell template.
static void InstallItemCellLinks() {
    GuiBagItem::Links& cell = GuiBagItem::links();
    cell.formatNum = [](const std::string& text) { return UIUtility::FormatNum(text, 0); };
    cell.fontSetting = [](UILabel& label, std::string_view setting) {
        UIUtility::TransfromFont(&label, setting == "Font_A14" ? &UIConst::Font_A14() : &UIConst::Font_Guibagitem_count());
    };
    cell.transformFont = [](UILabel& label, const FontParm& font) { UIUtility::TransfromFont(&label, &font); };
    cell.strongerLevelColor = [](UILabel& label, int32_t level) { UIToolTipBase::SetStrongerLevelColor(&label, level); };
    cell.showTip = [](const BagItemPtr& item) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, true);
        else engine::LogError("item tip not shown: the tips layer does not exist");
    };
    cell.clickSound = [] {
        if (PadHost::PlayUISound) PadHost::PlayUISound();
    };
    // The effect loader puts the loaded effect on the UI layer at the cell's scale.
    cell.spawnRainbow = [](engine::Ref<engine::Transform> parent) {
        UIUtility::DownLoadEffect("ui_caihong", std::move(parent), engine::Vector3(30.0f, 30.0f, 30.0f));
    };
    cell.loadTexture = [](engine::Ref<UITexture> texture, const std::string& name) {
        DynamicUIManager::LoadTexture(name, std::move(texture), nullptr, false, nullptr);
    };
    resources::links().setBagItemTemplate = [](engine::AssetPtr tmpl) {
        GuiBagItemTools* tools = GuiBagItemTools::instance();
        if (!tools) return;
        engine::Ref<engine::GameObject> copy = tmpl ? AssetBundles::InstantiateAsset(tmpl, tools->transform())
                                                    : ExtensionMethods::LoadPrefebObject(tools->transform(), "template_bagitem");
        if (!copy) {
            engine::LogError("the loaded bag-item template is not an object template");
            return;
        }
        copy->SetActive(false);  // a template only: cells are its copies
        if (tools->guiBagItem && tools->guiBagItem != copy) engine::Destroy(tools->guiBagItem);
        tools->guiBagItem = copy;
    };
}

// What the panels read of the settings controller and the system manager, asked at each use:
// the graphic level and effects on models follow the player's settings as they change; the
// notch is the device's answer and the package-or-bundle switch the scene's.
void InstallPanelFacts() {
    PadHost::GraphicLevel = [] {
        const SystemSettingController* s = GameServices::settingController;
        return s ? s->GraphicLevel() : 0;
    };
    PadHost::ShowEffectOnModel = [] {
        const SystemSettingController* s = GameServices::settingController;
        return s ? s->ShowEffectOnModel() : true;
    };
    PadHost::isAppleX = [] { return LoginSession::HasNotchInPhone; };
    PadHost::disableDynamicLoadAtlas = [] {
        const LoginSession* sm = LoginSession::instance;
        return sm ? sm->disableDynamicLoadAtlas : true;
    };
}

void InstallUiLinks() {
    InstallPanelFacts();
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
    InstallItemCellLinks();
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
