/*
 * Builds and fills lists of guild entries on rows that are kept and reused. Entries supplies the
 * table rows, UpdateList brings the parent to enough children, and Fill then binds entry i to
 * child i; Fill creates nothing, so UpdateList has to run first or the surplus entries go unshown.
 */
#include "features/guild/panels/ClanEntryRows.h"

#include <string>

#include "config/tables/T_base_guildlist.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/TempClanActiveItem.h"
#include "features/role/RoleInfo.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

namespace clanrows {

// Rows are hidden, not destroyed, and hidden ones still count as children. With 5 children and a
// count of 3, children 3 and 4 are hidden; a later count of 5 makes no new row, and Fill switches
// those two on again. With 2 children and a count of 5, rows 2, 3 and 4 are made.
void UpdateList(int count, const engine::Ref<engine::Transform>& parent, const engine::Ref<engine::GameObject>& temp) {
    if (!parent) return;
    const int have = parent->childCount();
    if (have > count) {
        for (int i = count; i < have; ++i)
            if (auto child = parent->GetChild(i)) child->gameObject()->SetActive(false);
    } else if (temp) {
        for (int i = have; i < count; ++i) {
            auto row = UITools::AddChild(parent->gameObject(), temp);
            // Named by position, so that scripts reach one row by its path.
            row->SetName(std::to_string(i));
            row->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            row->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        }
    }
    // Runs after both branches, since hiding rows changes the layout as much as adding them.
    if (auto grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

std::vector<const T_base_guildlist*> Entries(int type) {
    ClanData* clan = GameDataManager::clanData.get();
    if (!clan) return {};
    return clan->GetGuildListCofByType(type);
}

void Fill(const std::vector<const T_base_guildlist*>& cofs, Rows& rows, const engine::Ref<engine::Transform>& parent,
          std::function<void(engine::Ref<TempClanActiveItem>)> onGo) {
    if (!parent) return;
    for (size_t i = 0; i < cofs.size() && int(i) < parent->childCount(); ++i) {
        auto child = parent->GetChild(int(i));
        auto item = child ? child->gameObject()->GetComponent<TempClanActiveItem>() : engine::Ref<TempClanActiveItem>{};
        // A child without the item component is passed over along with its entry, so positions in
        // rows can differ from positions in cofs.
        if (!item) continue;
        child->gameObject()->SetActive(true);
        item->SetData(cofs[i]);
        // Assigning onClick replaces the handler of an earlier fill, so a reused row reports one
        // tap once.
        if (item->GoToBtnObj && onGo)
            UIEventListener::Get(item->GoToBtnObj)->onClick = [onGo, item](engine::Ref<engine::GameObject>) {
                if (item) onGo(item);
            };
        // Items are appended and rows is not emptied here; a caller that refills the list has to
        // clear it beforehand.
        rows.push_back(item);
    }
}

// A null page is skipped but keeps its position, so the indexes of the pages after it do not
// shift.
void ShowOnly(const Pages& pages, int index) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(int(i) == index);
}

void SetCommonShow(const engine::Ref<engine::GameObject>& info, const engine::Ref<engine::GameObject>& bg, bool on) {
    if (info) info->SetActive(on);
    if (bg) bg->SetActive(on);
}

long long RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? static_cast<long long>(role->level_()) : 0;
}

}  // namespace clanrows
