/*
 * Keeps the latest ranking as plain rows and paints it onto a pool of row objects.
 * UpdateBangRankList replaces the data and then calls ShowRows, which lets the pool grow but never
 * shrink, so index i means the same line in rows and rowObjects.
 */
#include "features/boss/BossHurtRank.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/world_boss.pb.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

CORV_TYPE(BossHurtRank, engine::Behaviour, engine::Field("RankGrid", &BossHurtRank::RankGrid),
          engine::Field("RowTemplate", &BossHurtRank::RowTemplate), engine::Field("MyRankLab", &BossHurtRank::MyRankLab),
          engine::Field("MyDmgLab", &BossHurtRank::MyDmgLab));

namespace {

// A child that is not found, or one without a label, is skipped.
void SetChildText(const engine::Ref<engine::GameObject>& row, const char* child, const std::string& text) {
    engine::Ref<engine::Transform> t = row->transform()->Find(child);
    if (!t) return;
    if (engine::Ref<UILabel> l = t->gameObject()->GetComponent<UILabel>()) l->SetText(text);
}

}  // namespace

void BossHurtRank::UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__BossHurtRank__UpdateBangRankList_S_REFRESH_BOSS_DMG_RANK_Void__Delegate", this, &msg);
    rows.clear();
    for (const auto& r : msg.rankmsg()) rows.push_back(Row{r.rank(), r.dmg(), r.playername()});
    myRank = msg.myrank();
    myDmg = msg.mydmg();
    ShowRows();
}

void BossHurtRank::ShowRows() {
    if (RowTemplate && RankGrid) {
        // With 3 objects and 5 rows, Row3 and Row4 are made; with 5 objects and 2 rows none is
        // made and the last three are hidden below.
        while (rowObjects.size() < rows.size()) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(RowTemplate, RankGrid->transform());
            // Without this break a failed copy would leave the pool's size unchanged and the loop
            // would never end.
            if (!go) break;
            go->SetName("Row" + std::to_string(rowObjects.size()));
            rowObjects.push_back(go);
        }
        for (size_t i = 0; i < rowObjects.size(); ++i) {
            const engine::Ref<engine::GameObject>& go = rowObjects[i];
            if (!go) continue;
            const bool used = i < rows.size();
            go->SetActive(used);
            if (!used) continue;
            SetChildText(go, "Rank", std::to_string(rows[i].rank));
            SetChildText(go, "Name", rows[i].name);
            SetChildText(go, "Dmg", std::to_string(rows[i].dmg));
        }
        // Runs after the rows have been switched on or off, so the layout sees their final state.
        RankGrid->Reposition();
    }
    if (MyRankLab) MyRankLab->SetText(std::to_string(myRank));
    if (MyDmgLab) MyDmgLab->SetText(std::to_string(myDmg));
}

void BossHurtRank::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BossHurtRank__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (isShow && RankGrid) RankGrid->Reposition();
}
