#pragma once
// The guild panel's activities tab: the activity entries of the guild-list table as rows, and
// the entry pages (bosses, boss shop, escort, tasks, goddess) shown in place of the list once
// the role's level opens them.
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class TempClanActiveItem;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}

class Tog_Active : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;

    void InitData();
    void OnClickGotoActive(engine::Ref<TempClanActiveItem> item);
    // Shows entry page type (an index of Panels) with sub-tab tog when the entry is open,
    // else the "noOpen" tip.
    void AdjustShow(int type, int tog);
    bool activeIsOpen(int type);
    void SetChildTog(int type, int tog);
    void SetCommonShow(bool isShow);
    void CloseAllChild();
    void UpDataOpenState();
    void UpdateRedPot();
    void UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> temp);

    engine::Ref<engine::GameObject> CommonBg;
    engine::Ref<engine::Transform> ActiveItemParent;
    engine::Ref<engine::GameObject> ActiveItem;
    engine::Ref<engine::GameObject> InfoObj;
    engine::Ref<UITexture> titleTexture;
    engine::Ref<ClanPageBase> clan_singBoss, clan_boss1, clan_boss2, clan_bossShop, clan_transport, clan_activity,
        clan_goddess;
    std::vector<engine::Ref<engine::GameObject>> Panels;
    std::vector<engine::Ref<TempClanActiveItem>> _activeItemList;
    engine::Ref<TempClanActiveItem> _curnActiveItem;
};
