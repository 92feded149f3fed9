/*
 * Fills an item source list: old lines are hidden, one line is shown per source key, the
 * background is stretched to fit, and the item's cell and the whole object are shown last. Scripts
 * reach SetData through ScriptSetData, which finds the component on the scene object it is given.
 * _resetData takes the content away again but leaves the object itself active.
 */
#include "features/bag/ItemOrigion.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "items/GuiBagItem.h"
#include "ui/widgets/RichText.h"
#include "uikit/UISprite.h"

namespace {
constexpr int kShownLines = 5;

// Only the downloaded scripts fill a source list: they name it by its scene object and hand the
// source keys as a text list (a null list arrives as an empty one).
void ScriptSetData(engine::Ref<engine::GameObject> go, std::vector<std::string> source, int32_t id) {
    // The address of the local list is good only until SetData returns, so SetData must not keep
    // it.
    if (ItemOrigion* origin = ILH::DoorTarget<ItemOrigion>(go)) origin->SetData(&source, id);
}
}  // namespace

CORV_TYPE(ItemOrigion, engine::Behaviour, engine::Field("BG", &ItemOrigion::BG), engine::Field("eachheigh", &ItemOrigion::eachheigh),
          engine::Field("ShowItem", &ItemOrigion::ShowItem), engine::Field("List", &ItemOrigion::List),
          engine::Field("nameLab", &ItemOrigion::nameLab), engine::StaticMethod("SetData", &ScriptSetData));

void ItemOrigion::SetData(const std::vector<std::string>* source, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__ItemOrigion__SetData_List_Int32_Void__Delegate", this, source, id);
    // A missing List counts as zero lines. That also guards the fill loop, since count is then cut
    // to 0 before List is used.
    const int lines = List ? List->childCount() : 0;
    for (int i = 0; i < std::min(kShownLines, lines); ++i) List->GetChild(i)->gameObject()->SetActive(false);
    // Tested after the hiding, so a null list or an id of 0 or less still clears old lines, while
    // name, cell and background stay as they were.
    if (!source || id <= 0) return;
    if (const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(id))) bagtips::SetText(nameLab, row->NAME);
    int count = int(source->size());
    if (count > lines) {
        engine::LogError("item sources: " + std::to_string(count) + " sources for " + std::to_string(lines) +
                         " lines of item " + std::to_string(id) + ", the rest dropped");
        count = lines;
    }
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::Transform> line = List->GetChild(i);
        line->gameObject()->SetActive(true);
        if (line->childCount() == 0) continue;
        engine::Ref<engine::GameObject> text = line->GetChild(0)->gameObject();
        // A source line is an emoticon label: its text goes through it, so codes become pictures
        // and its repeat check sees what it shows.
        if (auto rich = text->GetComponent<RichText>()) {
            rich->gameObject()->SetActive(true);
            rich->SetText(bagtips::Text("source", (*source)[i]));
            rich->ResizeCollider();
        } else if (auto label = text->GetComponent<UILabel>()) {
            label->SetText(bagtips::Text("source", (*source)[i]));
            label->ResizeCollider();
        }
    }
    // The base height of 200 already holds the first line, and each further one adds eachheigh: 3
    // sources at the default 42 give 200 + 2 * 42 = 284. Without sources the height is left alone.
    if (count > 0 && BG)
        if (auto sprite = BG->GetComponent<UISprite>()) sprite->SetHeight(200 + (count - 1) * eachheigh);
    if (ShowItem) ShowItem->SetValue(int32_t(id), false);
    gameObject()->SetActive(true);
}

void ItemOrigion::_resetData() {
    CORV_HOTFIX_HOOK(void, "__ItemOrigion___resetData_Void__Delegate", this);
    if (ShowItem) ShowItem->SetValue(GuiBagItem::Value{}, false);
    if (List)
        for (int i = 0; i < List->childCount(); ++i) List->GetChild(i)->gameObject()->SetActive(false);
}
