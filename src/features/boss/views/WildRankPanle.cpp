/*
 * Fills a panel about a boss kill from the shared Pad_BossData. Start sets the fixed texts and the
 * help click once; Show activates the panel and rebuilds both the ranking and the killer part, so
 * data that changes while the panel is open appears only at the next Show or InitData call.
 * Ranking rows are WildRankItem clones that are kept and reused, and the drop list borrows that
 * class's cell filling.
 */
#include "features/boss/views/WildRankPanle.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/WildRankItem.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(WildRankPanle, engine::Behaviour, Field("KillPlayerName", &WildRankPanle::KillPlayerName),
          Field("KillRewardGrid", &WildRankPanle::KillRewardGrid), Field("TempBagItem", &WildRankPanle::TempBagItem),
          Field("RankGrid", &WildRankPanle::RankGrid), Field("TempWildRankItem", &WildRankPanle::TempWildRankItem),
          Field("HelpBtn", &WildRankPanle::HelpBtn), Field("TextDes", &WildRankPanle::TextDes),
          engine::Method("OnClickClose", &WildRankPanle::OnClickClose));

void WildRankPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__Start_Void__Delegate", this);
    // Label i takes the text keyed "text_i", counted from 0, so the order of the bound labels
    // decides which text each one gets.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(common::GameTexts::Language("wildRank", "text_" + std::to_string(i)));
    engine::Ref<WildRankPanle> self(this);
    if (HelpBtn)
        UIEventListener::Get(HelpBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            // The reference is tested at click time, because the listener belongs to the button
            // and not to the panel.
            if (self) self->OnClickHelp(go);
        };
}

void WildRankPanle::Show() {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__Show_Void__Delegate", this);
    gameObject()->SetActive(true);
    InitData();
    InitKillPlayerInfo();
}

void WildRankPanle::InitData() {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__InitData_Void__Delegate", this);
    if (!RankGrid) return;
    const Pad_BossData& data = Pad_BossData::Instance();
    const auto& rows = data.WorldBossDmgRankInfo;
    engine::Ref<engine::Transform> parent = RankGrid->transform();
    // Clones only the missing rows: with 4 rows present and 10 ranks, six are added.
    while (TempWildRankItem && parent->childCount() < int(rows.size())) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempWildRankItem, parent);
        // A failed clone must end the loop, since the child count it waits for would not grow.
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
    }
    // Stands in for a place without a reward entry; an empty list makes the row hide its reward
    // cells instead of keeping those of an earlier fill.
    static const std::vector<Com::Message::IntIntMapMsg> kNone;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        // Hidden first, so rows past the end of a shorter list stay hidden: after 10 ranks, a list
        // of 4 leaves children 4 to 9 off.
        child->SetActive(false);
        if (i >= int(rows.size())) continue;
        // Rewards are keyed by the row's index from 0, not by the rank number in the message: the
        // first row looks up key 0.
        auto reward = data.WorldBossDmgRankReward.find(i);
        if (engine::Ref<WildRankItem> item = child->GetComponent<WildRankItem>())
            item->SetData(&rows[size_t(i)], reward != data.WorldBossDmgRankReward.end() ? reward->second : kNone);
        child->SetActive(true);
    }
    RankGrid->Reposition();
}

void WildRankPanle::InitKillPlayerInfo() {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__InitKillPlayerInfo_Void__Delegate", this);
    const Pad_BossData& data = Pad_BossData::Instance();
    // The killer's name is the format argument of the localized line; an empty name selects the
    // text for no killer.
    if (KillPlayerName)
        KillPlayerName->SetText(data.KillBossPlayerName.empty()
                                    ? common::GameTexts::Language("wildRank", "noKillPlayer")
                                    : common::StringFormat::Format(common::GameTexts::Language("wildRank", "killPlayerName"),
                                                                   data.KillBossPlayerName));
    // Asking for exactly as many cells as there are drops means none is cut off. An empty list
    // clones nothing and hides the cells already there.
    WildRankItem::FillRewardCells(KillRewardGrid, TempBagItem, data.DropReward, int(data.DropReward.size()));
}

void WildRankPanle::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__OnClickClose_Void__Delegate", this);
    // Only hides the panel; its rows and cells stay for the next Show.
    gameObject()->SetActive(false);
}

void WildRankPanle::OnClickHelp(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__WildRankPanle__OnClickHelp_GameObject_Void__Delegate", this, go);
    helpTip = common::GameTexts::Language("helptips", "fenPeiHelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, true, {0, 0, 0});
}
