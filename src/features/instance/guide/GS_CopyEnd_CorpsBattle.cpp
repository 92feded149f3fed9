/*
 * Fills the closing ranking from the record that Pad_CopyBattleData holds. Show remembers the end
 * panel, activates the page and calls SynCorpsPlayerRank, which writes the player's own and the
 * winner's data and passes the ranked entries to ShowRankItemWindow. The rows are pooled in
 * rank_items and reused by later refreshes. OnClose asks to quit the map and hides both the panel
 * and the page.
 */
#include "features/instance/guide/GS_CopyEnd_CorpsBattle.h"

#include "features/instance/guide/GuideUi.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild.pb.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/corps_battle.pb.h"
#include "ui/PadBase.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using guideui::Text;

CORV_TYPE(battleRankItem, engine::Behaviour, Field("Bg", &battleRankItem::Bg), Field("GuildIcon", &battleRankItem::GuildIcon),
          Field("Rank", &battleRankItem::Rank), Field("Name", &battleRankItem::Name), Field("Guild", &battleRankItem::Guild),
          Field("KillDead", &battleRankItem::KillDead));
// copyEndPanel and rank_items are not registered here, because Show and ShowRankItemWindow fill
// them at run time.
CORV_TYPE(GS_CopyEnd_CorpsBattle, engine::Behaviour, Field("LabDes", &GS_CopyEnd_CorpsBattle::LabDes),
          Field("WinGuildName", &GS_CopyEnd_CorpsBattle::WinGuildName), Field("MyRank", &GS_CopyEnd_CorpsBattle::MyRank),
          Field("MyName", &GS_CopyEnd_CorpsBattle::MyName), Field("MyGuild", &GS_CopyEnd_CorpsBattle::MyGuild),
          Field("MyKillDead", &GS_CopyEnd_CorpsBattle::MyKillDead),
          Field("WinGuildIocn", &GS_CopyEnd_CorpsBattle::WinGuildIocn),
          Field("MyGuildIcon", &GS_CopyEnd_CorpsBattle::MyGuildIcon), Field("RankItem", &GS_CopyEnd_CorpsBattle::RankItem),
          Field("RankList", &GS_CopyEnd_CorpsBattle::RankList), Method("OnClose", &GS_CopyEnd_CorpsBattle::OnClose));

namespace {
// A guild logo's sprite is the general value under its key; an unknown key keeps the sprite.
void GuildLogo(const Ref<UISprite>& sprite, const std::string& key) {
    if (sprite && !key.empty() && config::GeneralValues::Has(key))
        sprite->SetSpriteName(config::GeneralValues::GetStringValue(key));
}
}  // namespace

// index is the row's place in the list, not the player's rank; it affects nothing but the
// background. Seven kills and two deaths read "7/2".
void battleRankItem::SetData(const Com::Message::CorpsRankMsg& entry, int index) {
    CORV_HOTFIX_HOOK(void, "__battleRankItem__SetData_CorpsRankMsg_Int32_Void__Delegate", this, &entry, index);
    // Rows 0 and 2 take the "底条浅（细）" background, rows 1 and 3 the "底条深（细）" one.
    if (Bg) Bg->SetSpriteName(index % 2 != 0 ? "底条深（细）" : "底条浅（细）");
    Text(Rank, std::to_string(entry.rank()));
    Text(Name, entry.playername());
    Text(Guild, entry.guildname());
    Text(KillDead, std::to_string(entry.killnum()) + "/" + std::to_string(entry.deadnum()));
    GuildLogo(GuildIcon, entry.guildlogo());
}

// A label's position in LabDes picks its text: LabDes[0] gets "textdes_0", LabDes[1] "textdes_1".
// Reordering the list therefore changes which text a label shows.
void GS_CopyEnd_CorpsBattle::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_CorpsBattle__Start_Void__Delegate", this);
    for (size_t i = 0; i < LabDes.size(); ++i)
        Text(LabDes[i], common::GameTexts::Language("corpsbattle", "textdes_" + std::to_string(i)));
}

// The panel is kept because OnClose has to hide it later. Showing the page again refreshes it from
// the current record.
void GS_CopyEnd_CorpsBattle::Show(engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_CorpsBattle__Show_CopyEndPanel_Void__Delegate", this, panel);
    copyEndPanel = panel;
    gameObject()->SetActive(true);
    SynCorpsPlayerRank();
}

// Rank and kills come from the ranking record, while the player's name and guild come from the
// local role and clan data. It can be called again whenever the record changes.
void GS_CopyEnd_CorpsBattle::SynCorpsPlayerRank() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_CorpsBattle__SynCorpsPlayerRank_Void__Delegate", this);
    const Pad_CopyBattleData* battle = Pad_CopyBattleData::Get();
    // Before a ranking has arrived the page keeps what it shows (no "0" rank from an empty record).
    if (!battle || !battle->HasCorpsPlayerRankData()) return;
    const Com::Message::S_SYN_CORPS_RANK& rank = battle->CorpsPlayerRankData();
    Text(MyRank, std::to_string(rank.myrank()));
    // Without role data the name and guild labels keep their text, and the rest of the page is
    // still filled.
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        Text(MyName, role->name);
        Text(MyGuild, role->clanName);
    }
    // The clan data can exist without baseData, so both are tested before the logo is read.
    if (const ClanData* clan = GameDataManager::clanData.get(); clan && clan->myGuild.baseData)
        GuildLogo(MyGuildIcon, clan->myGuild.baseData->guildlogo());
    Text(MyKillDead, std::to_string(rank.mykillnum()) + "/" + std::to_string(rank.mydeadnum()));
    Text(WinGuildName, rank.winguildname());
    GuildLogo(WinGuildIocn, rank.winguildlogo());
    // The pointers refer to entries inside rank, so they are good for this call and must not be
    // stored. ShowRankItemWindow uses them at once.
    std::vector<const Com::Message::CorpsRankMsg*> rows;
    for (const auto& r : rank.rankmsg()) rows.push_back(&r);
    ShowRankItemWindow(rows);
}

// Copies the row template under parent. The result is an empty Ref when there is no template, so
// the caller tests each row before using it.
engine::Ref<battleRankItem> GS_CopyEnd_CorpsBattle::CreateItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<battleRankItem>, "__GS_CopyEnd_CorpsBattle__CreateItem_Object_Object__Delegate", this,
                     parent);
    if (!RankItem) return {};
    Ref<engine::GameObject> go = engine::Instantiate(RankItem->gameObject(), parent);
    // The copy starts at the origin in its normal size; the grid places it afterwards.
    go->transformRef().SetLocalPosition(engine::Vector3::zero());
    go->transformRef().SetLocalScale(engine::Vector3::one());
    return go->GetComponent<battleRankItem>();
}

// Rows are added until there is one per entry and are never removed. After ten entries, a call
// with six fills rows 0 to 5 and hides rows 6 to 9. Without a template the added slots are empty,
// but they still count, so the filling loop ends.
void GS_CopyEnd_CorpsBattle::ShowRankItemWindow(const std::vector<const Com::Message::CorpsRankMsg*>& rows) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_CorpsBattle__ShowRankItemWindow_List_Void__Delegate", this, rows);
    if (!RankList) return;
    while (rank_items.size() < rows.size()) rank_items.push_back(CreateItem(RankList));
    for (size_t i = 0; i < rank_items.size(); ++i) {
        if (!rank_items[i]) continue;
        rank_items[i]->gameObject()->SetActive(i < rows.size());
        // The bound is tested again because rank_items may be longer than rows.
        if (i < rows.size()) rank_items[i]->SetData(*rows[i], int(i));
    }
    // The grid is laid out after the rows have been switched, so it works with their final state.
    if (auto grid = RankList->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    // The scroll view is looked for on the list's parent, and drag amount 0, 0 brings it back to
    // its start.
    if (RankList->parent())
        if (auto view = RankList->parent()->gameObject()->GetComponent<UIScrollView>()) view->SetDragAmount(0, 0, false);
}

// The quit request is sent first, then the panel and the page are hidden without waiting for an
// answer.
void GS_CopyEnd_CorpsBattle::OnClose() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_CorpsBattle__OnClose_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    if (copyEndPanel) copyEndPanel->ShowPad(false);
    gameObject()->SetActive(false);
}
