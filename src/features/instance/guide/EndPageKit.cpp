/*
 * Prepares what the instance end pages show: reward texts, the cells that display them and a row
 * of reward cards. Configured rewards and dropped items are brought to one text form and gathered
 * in the two lists of Rewards; Sorted joins those lists and FillCells can show the result. Rewards
 * never empties its lists, so a new result needs a fresh object. The card functions store nothing
 * themselves: they ask the cards what has been turned, and the price follows from that answer.
 */
#include "features/instance/guide/EndPageKit.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/instance/guide/GuideUi.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

namespace endpage {

namespace {
// An item whose TYPE equals this goes to equips, any other to items, which decides its half of the
// list Sorted returns.
constexpr int32_t kEquipItemType = 6000;
}

std::string CountdownText(int32_t seconds) {
    return "[68ff54]" + std::to_string(seconds) + "[-]" + common::GameTexts::Language("copyend", "timeextdes");
}

// Entries are separated by ';' and their fields by ',', with the item key in the second field.
// "0,1201,5;0,1305,1" therefore gives two entries, and each is stored as the unchanged text, count
// included.
void Rewards::AddConfigured(const std::string& itemRewardInfo) {
    CORV_HOTFIX_HOOK(void, "__Rewards__AddConfigured_String_Void__Delegate", this, itemRewardInfo);
    const auto* table = LoadConfigManager::ItemContainer;
    for (const std::string& entry : config::SplitKeep(itemRewardInfo, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        // The size test comes before f[1], so an entry without a comma is skipped rather than read
        // past its end.
        const T_base_item* item = f.size() > 1 && table ? table->dict.Get(f[1]) : nullptr;
        if (!item) continue;
        (item->TYPE == kEquipItemType ? equips : items).push_back(entry);
    }
}

// Drops are rewritten in the form of configured entries, so both kinds can share the lists: item
// id 1201 with num 3 becomes "0,1201,3".
void Rewards::AddDrops(const google::protobuf::RepeatedPtrField<Com::Message::InsDropMsg>& drops) {
    CORV_HOTFIX_HOOK(void, "__Rewards__AddDrops_List_Void__Delegate", this, drops);
    const auto* table = LoadConfigManager::ItemContainer;
    for (const Com::Message::InsDropMsg& d : drops) {
        const T_base_item* item = table ? table->dict.Get(std::to_string(d.itemid())) : nullptr;
        if (!item) continue;
        (item->TYPE == kEquipItemType ? equips : items)
            .push_back("0," + std::to_string(d.itemid()) + "," + std::to_string(d.num()));
    }
}

// Sorts the member lists in place but returns a joined copy, so calling it again repeats the
// result without doubling entries.
std::vector<std::string> Rewards::Sorted() {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Rewards__Sorted_List__Delegate", this);
    // ItemSortData compares in three ways; a negative result places a before b.
    auto byQuality = [](const std::string& a, const std::string& b) { return CopyMapData::ItemSortData(a, b) < 0; };
    // The stable sort keeps entries that compare equal in the order they were added.
    std::stable_sort(equips.begin(), equips.end(), byQuality);
    std::stable_sort(items.begin(), items.end(), byQuality);
    std::vector<std::string> all = equips;
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

// The caller owns cells and passes the same vector again to reuse them. With three cells and five
// entries two are made; a later call with two entries hides three.
void FillCells(std::vector<engine::Ref<GS_CopyEnd_Gift>>& cells, const engine::Ref<GS_CopyEnd_Gift>& tmpl,
               const engine::Ref<engine::Transform>& parent, float scale, const std::vector<std::string>& entries) {
    if (!tmpl || !parent) return;
    while (cells.size() < entries.size()) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tmpl->gameObject(), parent);
        if (!go) {
            engine::LogError("EndPageKit: a reward cell could not be copied; the rewards show without the rest");
            // The loops below run over cells, not entries, so stopping early still shows the cells
            // that exist.
            break;
        }
        go->transformRef().SetLocalPosition(engine::Vector3::zero());
        go->transformRef().SetLocalScale(engine::Vector3(scale, scale, scale));
        // A copy without the component still takes a slot, which lets the loop end; the null test
        // below skips it.
        cells.push_back(go->GetComponent<GS_CopyEnd_Gift>());
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const bool used = i < entries.size();
        cells[i]->gameObject()->SetActive(used);
        if (used) cells[i]->SetValue(entries[i]);
    }
    // The layout runs after the cells have been switched on or off, and the scroll view is reset
    // after the layout.
    if (auto grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    auto view = parent->gameObject()->GetComponent<UIScrollView>();
    // The scroll view may sit on parent itself or one level above it.
    if (!view && parent->parent()) view = parent->parent()->gameObject()->GetComponent<UIScrollView>();
    if (view) view->ResetPosition();
}

void MoveTo(const engine::Ref<engine::GameObject>& go, float x, float y) {
    if (go) go->transformRef().SetLocalPosition({x, y, 0});
}

const T_base_instance* CurrentInstanceRow() {
    const auto* table = LoadConfigManager::InstanceContainer;
    const CopyMapData* copy = CopyMapData::Get();
    return table && copy ? table->dict.Get(std::to_string(copy->CurrentInstanceID)) : nullptr;
}

// Does nothing unless the player leads the team, the team's goal is the one belonging to the
// current instance, and that instance's times are used up.
void SwitchTeamGoal() {
    Pad_TeamData& team = Pad_TeamData::Instance();
    CopyMapData* copy = CopyMapData::Get();
    if (!copy || !team.IsLeader()) return;
    if (team.TeamMuBiaoId == team.GetTeamSrcByInstanceid(copy->CurrentInstanceID) && copy->CurrentInstanceTimesIsMax())
        team.AtouSrcLeve(1001);
}

// Gives null for an index past the end, an empty slot or a behaviour that does not offer
// FlogCardCalls, so the loops below need just one pointer test.
FlogCardCalls* CardRow::At(size_t i) const {
    CORV_HOTFIX_HOOK(FlogCardCalls*, "__CardRow__At_Int32_FlogCardCalls__Delegate", this, i);
    return i < cards.size() && cards[i] ? dynamic_cast<FlogCardCalls*>(cards[i].get()) : nullptr;
}

// The place given to a card is its index in cards, the same number Reveal takes as pos.
void CardRow::Deal() const {
    CORV_HOTFIX_HOOK(void, "__CardRow__Deal_Void__Delegate", this);
    for (size_t i = 0; i < cards.size(); ++i)
        if (FlogCardCalls* c = At(i)) c->SetPos(int32_t(i));
    UpdateCosts();
}

void CardRow::UpdateCosts() const {
    CORV_HOTFIX_HOOK(void, "__CardRow__UpdateCosts_Void__Delegate", this);
    // The price is one for the whole row: 0 while no card reports a click, the constant for every
    // card from the first click on.
    const int32_t cost = Turned() > 0 ? config::GeneralValues::GetCommonConstant(guideui::kCardPriceKey) : 0;
    for (size_t i = 0; i < cards.size(); ++i)
        if (FlogCardCalls* c = At(i)) c->SetCost(cost);
}

void CardRow::Reveal(int32_t pos, int32_t itemId, int32_t num) const {
    CORV_HOTFIX_HOOK(void, "__CardRow__Reveal_Int32_Int32_Int32_Void__Delegate", this, pos, itemId, num);
    // Tested before the cast, because a negative pos would turn into a huge unsigned index.
    if (pos >= 0)
        if (FlogCardCalls* c = At(size_t(pos))) {
            // The reward is set before the turn is played, so the card has its content when the
            // turn starts.
            c->SetReward(itemId, num);
            c->PlayPositive();
        }
    UpdateCosts();
}

// Counts the cards that report HaveClick themselves; slots without a card add nothing.
int CardRow::Turned() const {
    CORV_HOTFIX_HOOK(int, "__CardRow__Turned_Int32__Delegate", this);
    int turned = 0;
    for (size_t i = 0; i < cards.size(); ++i)
        if (FlogCardCalls* c = At(i); c && c->HaveClick()) ++turned;
    return turned;
}

}  // namespace endpage
