/*
 * Helpers without state of their own: the equip map, the scratch list and the drag reference
 * belong to the calling page and come in by reference. RebuildModel and DragModel work as a pair,
 * the first emptying the drag reference and the second finding it again on the next drag. Missing
 * managers, labels or gauntlet data are tolerated, so a page can call in before everything is set
 * up.
 */
#include "features/glove/panel/GlovePageKit.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The gauntlet model ids of the shown-model table.
constexpr int32_t kGloveModelLow = 120000;
constexpr int32_t kGloveModelHigh = 139999;

bool IsShownModel(int32_t id) {
    // A table that is not loaded counts as "not shown", which makes RebuildModel return early.
    const auto* shows = LoadConfigManager::ModelShowContainer;
    return shows && shows->dic.Get(id);
}
}  // namespace

Pad_GloveData* GlovePageKit::Data() {
    CORV_HOTFIX_HOOK(Pad_GloveData*, "__GlovePageKit__Data_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_GloveData>("GloveData");
}

std::string GlovePageKit::Text(std::string_view group, std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__GlovePageKit__Text_String_String_String__Delegate", nullptr, group, key);
    return common::GameTexts::Language(group, key);
}

void GlovePageKit::SetText(const engine::Ref<UILabel>& label, std::string text) {
    CORV_HOTFIX_HOOK(void, "__GlovePageKit__SetText_Object_String_Void__Delegate", nullptr, label, text);
    if (label) label->SetText(std::move(text));
}

void GlovePageKit::PlayClick() {
    CORV_HOTFIX_HOOK(void, "__GlovePageKit__PlayClick_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void GlovePageKit::TipShort(const std::string& itemName) {
    CORV_HOTFIX_HOOK(void, "__GlovePageKit__TipShort_String_Void__Delegate", nullptr, itemName);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::StringFormat::Format(Text("ItemNotEnough", "base"), itemName),
                                PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

std::string GlovePageKit::NameWithLevel(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__GlovePageKit__NameWithLevel_Int32_String__Delegate", nullptr, id);
    const Pad_GloveData* data = Data();
    // Without data both numbers read 0. Forge 3, level 12 and id 2 look up "name_3_2" and append
    // ".12" and the level text.
    const int32_t forge = data ? data->GetGloveForge(id) : 0;
    const int32_t level = data ? data->GetGloveLevel(id) : 0;
    return Text("glove", "name_" + std::to_string(forge) + "_" + std::to_string(id)) + "." + std::to_string(level) +
           Text("common", "level");
}

void GlovePageKit::FillCost(Items& out, std::string_view pairs) {
    CORV_HOTFIX_HOOK(void, "__GlovePageKit__FillCost_List_String_Void__Delegate", nullptr, out, pairs);
    // Appends to out without clearing it, so a caller that refills a list has to clear it first.
    // "1800100,5;1800200,3" gives two items with Num 5 and 3; a part with fewer than two pieces
    // adds nothing.
    config::ForEachPiece(pairs, ';', [&out](std::string_view part) {
        std::vector<std::string_view> p;
        config::ForEachPiece(part, ',', [&p](std::string_view piece) { p.push_back(piece); });
        if (p.size() < 2) return;
        const int32_t id = ExtensionMethods::ToInt(p[0]);
        std::shared_ptr<BagItem> item = BagItem::Create(BagItemType::Generic, id);
        item->ItemId = id;
        item->Num = ExtensionMethods::ToInt(p[1]);
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        out.push_back(std::move(item));
    });
}

void GlovePageKit::RebuildModel(const T_base_quantao_forge& row, common::OrderedMap<int32_t, int32_t>& equip,
                                std::vector<int32_t>& removeTemp, engine::Ref<UIDragRotation>& drag,
                                const engine::Ref<GuiModelBag>& model, float scale) {
    CORV_HOTFIX_HOOK(void,
                     "__GlovePageKit__RebuildModel_Object_Dictionary_List_Object_GuiModelBag_Single_Void__Delegate",
                     nullptr, &row, equip, removeTemp, drag, model, scale);
    // Tested before anything is touched: on an early return the equip map, the drag reference and
    // the model on screen all stay as they were.
    if (!IsShownModel(row.LEFT_MODEL) || !IsShownModel(row.RIGHT_MODEL)) return;
    // The reference points at the model about to be replaced, so it is dropped here and DragModel
    // looks up the new one.
    drag = {};
    removeTemp.clear();
    // The ids are gathered first and removed in a second loop, so the map does not change while it
    // is being walked. Both ends of the range count, and only entries with value 1 are taken,
    // which leaves the rest of the character's equipment in place.
    for (const auto& [id, value] : equip)
        if (value == 1 && id >= kGloveModelLow && id <= kGloveModelHigh && IsShownModel(id)) removeTemp.push_back(id);
    for (int32_t id : removeTemp) equip.Remove(id);
    // Set after the removal, because these two ids can lie in the cleared range themselves.
    equip.Set(row.LEFT_MODEL, 1);
    equip.Set(row.RIGHT_MODEL, 1);
    const RoleInfo* role = PlayerManager::characterInfo;
    // With no character loaded, sex and career fall back to 0.
    const ModelEquipInfo look =
        UIUtility::GetModelEquipInfo(role ? int32_t(role->sex) : 0, role ? int32_t(role->CAREER) : 0, &equip);
    if (model) model->SpawnGuiCharModel(look, scale, {}, 0, 0);
}

void GlovePageKit::DragModel(engine::Ref<UIDragRotation>& drag, const engine::Ref<GuiModelBag>& model,
                             engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__GlovePageKit__DragModel_Object_GuiModelBag_Object_Void__Delegate", nullptr, drag, model,
                     delta);
    // Looked up on the first drag and kept until the next rebuild. The child count is checked
    // first because the model may not have been spawned yet, and then the drag does nothing.
    if (!drag) {
        if (!model || model->transform()->childCount() == 0) return;
        drag = model->transform()->GetChild(0)->gameObject()->GetOrAddComponent<UIDragRotation>();
    }
    // A drag of 30 units is passed on as 10.
    if (drag) drag->OnDragObject(delta / 3.0f);
}
