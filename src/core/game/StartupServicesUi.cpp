/*
 * Connects the UI's widgets, panels and tools to the feature data, config tables and managers
 * behind them. InstallUiHelpers stores lambdas in static hooks, and a lambda looks up its manager
 * or data object when it is called, not when it is installed. The hooks can therefore be set
 * before those objects exist. Where the looked-up object may be null, the lambda tests it and
 * gives a neutral answer: zero, null, false, an empty optional or no action.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/RewardCell.h"
#include "common/SceneTestTools.h"
#include "common/WidgetServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "core/data/GameDataManager.h"
#include "core/data/exit_control.h"
#include "core/game/GameManager.h"
#include "core/game/StartupServices.h"
#include "features/bag/BagPacks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/guild/ClanData.h"
#include "features/holyequip/Pad_ShengZhuangData.h"
#include "features/role/RoleInfo.h"
#include "features/social/MailData.h"
#include "features/tail/Pad_TailData.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "resources/PreloadObjectManager.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/CheckRedManager.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/scene/TerrainWorldManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

void StartupServices::InstallUiHelpers() {
    UIUtility::InstallWidgetServices();
    RewardCell::SetServices(
        {.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
             // The item is given back here, so its values are copied into a RewardItem first and
             // Release comes last; the item must not be read after that. A null item becomes an
             // empty optional.
             BagItem* item = ClanData::GetBagItem(fields, needsex);
             if (!item) return std::nullopt;
             // The empty test must stay in front of fields[0], since indexing an empty vector is
             // undefined. The flag needs the exact text "0": a first field of "0" sets it, "00"
             // does not.
             RewardItem r{item->ItemId, item->Num, !fields.empty() && fields[0] == "0",
                          item->posType == PositionType::QuickToBuy};
             BagItemEntity::Release(item);
             return r;
         },
         .bagCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); },
         .shortNum = [](int64_t n) { return UIUtility::GetSuitBagItemNum(n); }});
    // Head frames: the head-show row of a frame id (decimal text).
    common::WidgetServices::SetHeadShow([](std::string_view id) -> std::optional<common::WidgetServices::HeadShowRow> {
        // The container pointer is read on each call, so a lookup made while it is null answers
        // nullopt, just as an unknown id does, and a table set later is picked up without
        // installing again.
        const auto* table = LoadConfigManager::HeadShowContainer;
        const T_base_headshow* row = table ? table->dict.Get(std::string(id)) : nullptr;
        if (!row) return std::nullopt;
        return common::WidgetServices::HeadShowRow{row->ICON, row->POS};
    });
    // The debug show/hide buttons reach the layers that exist so far: the tips layer and the exit control.
    SceneTestTools::SetTargets([] {
        std::vector<engine::Ref<engine::GameObject>> out;
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) out.push_back(tips->gameObject());
        if (exit_control* exit = exit_control::instance()) out.push_back(exit->gameObject());
        return out;
    });
    // Unlike makeItem above, this hook passes the item pointer itself to the caller and does not
    // release it.
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& fields, bool needsex) {
        return ClanData::GetBagItem(fields, needsex);
    };
    UIUtilityHost::CreateRoleTime = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->CreateRoleTime : 0;
    };
    UIUtilityHost::RoleEnergy = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        // Both branches are cast to int64_t because the lambda's return type is deduced from them.
        return role ? int64_t(role->Energy) : int64_t(0);
    };
    UIUtilityHost::ShengYuanNum = []() -> int64_t {
        auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        return data ? data->ShengYuanNum : 0;
    };
    UIUtilityHost::TailModel = [](int32_t level) {
        auto* data = PadDataManager::Get<Pad_TailData>("TailData");
        return data ? data->GetTailModel(level) : 0;
    };
    UIUtilityHost::GloveModel = [](int32_t gloveId, int32_t level) {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(gloveId, level) : 0;
    };
    // The bag panel's model wears the right-hand model of the worn glove.
    PadHost::EquipGloveModelID = [] {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(-1, -1) : 0;
    };
    // The red-dot queue.
    CheckRedManager::ExceptionsWarning = [](std::string text, std::function<void()> warning,
                                            std::function<void()> clear) {
        GameManager::ExceptionsWarning(std::move(text), std::move(warning), std::move(clear));
    };
    // Names are matched exactly, and an unknown one gives null. The pointer is borrowed from
    // GameDataManager, so callers must not delete it. InstallStateReads in SystemLinks.cpp assigns
    // the same hook with the same three names; the later assignment wins, so a new name belongs in
    // both.
    DataRedCheckCommond::GameDataObject = [](std::string_view field) -> PadData_base* {
        if (field == "mailData") return GameDataManager::mailData.get();
        if (field == "awardData") return GameDataManager::awardData.get();
        if (field == "clanData") return GameDataManager::clanData.get();
        return nullptr;
    };
    NewServer_CheckCommond::SendGetOpenActRankData = [] { CServicesOpenActivity::SendGetOpenActRankData(); };
    // Model stages inside panels load through the terrain world manager.
    UiSceneManagerBase::LoadUIScene = [](std::string sceneName, std::function<void(const std::string&)> act) {
        // False means that no load was started and act will not be called. True means only that
        // the coroutine was started, so a caller has to wait for act before relying on the scene.
        TerrainWorldManager* tw = TerrainWorldManager::Instance();
        if (!tw) return false;
        tw->StartCoroutine(tw->LoadUIScene(std::move(sceneName), std::move(act)));
        return true;
    };
    UiSceneManagerBase::UnloadUIScene = [](const std::string& sceneName) {
        if (TerrainWorldManager* tw = TerrainWorldManager::Instance()) tw->UnloadUIScene(sceneName);
    };
    // Quality frames of item cells come from the preloaded UI atlases.
    GuiBagItem::AtlasByName = [](const std::string& atlasName) -> std::shared_ptr<UIAtlas> {
        PreloadObjectManager* pre = PreloadObjectManager::Instance();
        return pre ? pre->GetPreloadUI(atlasName) : nullptr;
    };
}
