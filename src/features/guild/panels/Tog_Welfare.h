#pragma once
// The guild panel's welfare tab: the welfare entries of the guild-list table as rows, and the
// entry pages (welfare, donation, aid, guild shop) shown in place of the list.
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class TempClanActiveItem;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}

class Tog_Welfare : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;

    void InitData();
    void OnClickGotoActive(engine::Ref<TempClanActiveItem> item);
    // Shows entry page type (an index of Panels) in place of the list; tog is not used here.
    void AdjustShow(int type, int tog);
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
    engine::Ref<ClanPageBase> clan_welfare, clan_donation, clan_aid, clan_shop;
    std::vector<engine::Ref<engine::GameObject>> Panels;
    std::vector<engine::Ref<TempClanActiveItem>> _activeItemList;
    engine::Ref<TempClanActiveItem> _curnActiveItem;
};
