#pragma once
// What the welfare and activities tabs share: their rows of guild-list entries and the entry
// pages shown in place of the list.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"

struct T_base_guildlist;
class TempClanActiveItem;
namespace engine {
class GameObject;
class Transform;
}

namespace clanrows {

using Rows = std::vector<engine::Ref<TempClanActiveItem>>;
using Pages = std::vector<engine::Ref<engine::GameObject>>;

// Hides the children from count on, or makes the missing rows from temp (scale 1, at the
// origin); then repositions the parent's grid.
void UpdateList(int count, const engine::Ref<engine::Transform>& parent, const engine::Ref<engine::GameObject>& temp);
// The entries of one guild-list type, in table order (none without the guild data).
std::vector<const T_base_guildlist*> Entries(int type);
// Fills the first children of parent from cofs into rows, each row's "go" tap handed to onGo.
void Fill(const std::vector<const T_base_guildlist*>& cofs, Rows& rows, const engine::Ref<engine::Transform>& parent,
          std::function<void(engine::Ref<TempClanActiveItem>)> onGo);
// Page i of pages shown when i is index, every other one hidden (index -1: all hidden).
void ShowOnly(const Pages& pages, int index);
void SetCommonShow(const engine::Ref<engine::GameObject>& info, const engine::Ref<engine::GameObject>& bg, bool on);
// The role's level as a wide signed number (0 before the role data).
long long RoleLevel();

}  // namespace clanrows
