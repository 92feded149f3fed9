/*
 * Shows the guild feast's sign-in count, its bonus steps, the experience and contribution gained
 * and a ranking panel, all read from the shared clan data. Show activates the page and calls
 * UpdateData, which redraws the labels and picks the buttons by whether the player has signed in.
 * The sign and rank buttons only send requests, so the page changes when UpdateData or
 * OpenRankPanel is called with the new data in place. Update runs each frame and chooses between
 * two horn notices, the question start before the feast end.
 */
#include "features/trial/views/GS_GuildFeast.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/rank_records.pb.h"
#include "ui/PadConst.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(GS_GuildFeast, GS_CrossPage, Field("SignLab", &GS_GuildFeast::SignLab), Field("ExpPlusLab", &GS_GuildFeast::ExpPlusLab),
          Field("GetExpLab", &GS_GuildFeast::GetExpLab), Field("GetContLab", &GS_GuildFeast::GetContLab),
          Field("RankObj", &GS_GuildFeast::RankObj), Field("RankBtn", &GS_GuildFeast::RankBtn),
          Field("QuestionBtn", &GS_GuildFeast::QuestionBtn), Field("SignBtn", &GS_GuildFeast::SignBtn),
          Field("RankMask", &GS_GuildFeast::RankMask), Field("SignProLab", &GS_GuildFeast::SignProLab),
          Field("RankGrid", &GS_GuildFeast::RankGrid), Field("tempRank", &GS_GuildFeast::tempRank), Field("Title", &GS_GuildFeast::Title),
          Field("QustionBtnLab", &GS_GuildFeast::QustionBtnLab), Field("RankBtnLab", &GS_GuildFeast::RankBtnLab),
          Field("SignBtnLab", &GS_GuildFeast::SignBtnLab), Field("RankTitle", &GS_GuildFeast::RankTitle),
          Field("RankTitle2", &GS_GuildFeast::RankTitle2), Field("RankTip", &GS_GuildFeast::RankTip),
          Field("ExitBtnLab", &GS_GuildFeast::ExitBtnLab), Field("TitleTip", &GS_GuildFeast::TitleTip),
          Method("OnClickSignBtn", &GS_GuildFeast::OnClickSignBtn), Method("OnClickRankBtn", &GS_GuildFeast::OnClickRankBtn),
          Method("OnClickQuestionBtn", &GS_GuildFeast::OnClickQuestionBtn));

namespace {
std::string FeastText(std::string_view key) { return common::GameTexts::Language("guildfeast", key); }
std::string FeastGuideText(std::string_view key) { return common::GameTexts::Language("copyguide", key); }

// Gives an empty reference when the object, the named child or the component is missing, so a row
// can be built from an incomplete template.
template <class T>
Ref<T> FeastChild(const Ref<engine::GameObject>& go, const char* name) {
    if (!go) return {};
    Ref<engine::Transform> t = go->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : Ref<T>();
}

// The bonus steps' text (threshold,bonus;...), empty when the table lacks it.
std::string StepsText() {
    return config::GeneralValues::HasCommonConstantExt(GS_GuildFeast::kStepsKey)
               ? config::GeneralValues::GetCommonConstantExt(GS_GuildFeast::kStepsKey)
               : std::string();
}
}  // namespace

// rankReward points at the page's own _tempList, not at a copy, so a row sees the rewards whenever
// they are filled in. The row must not be used after the page is gone.
GS_GuildFeast::TempRank::TempRank(Ref<engine::GameObject> go, const std::optional<RankRewards>* rankReward)
    : Rank(FeastChild<UILabel>(go, "rank")), Clan(FeastChild<UILabel>(go, "clan")), Point(FeastChild<UILabel>(go, "point")),
      Rewards{FeastChild<GuiBagItem>(go, "reward1"), FeastChild<GuiBagItem>(go, "reward2")}, Go(go),
      Bg(go ? go->GetComponent<UISprite>() : Ref<UISprite>()), _rankReward(rankReward) {}

// index is the rank counted from 1. It is printed, it keys the rewards, and it switches the
// background on for odd ranks.
void GS_GuildFeast::TempRank::SetInfo(const Com::Message::RankMsg& data, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast_TempRank__SetInfo_RankMsg_Int32_Void__Delegate", this, &data, index);
    if (Bg) Bg->SetEnabled(index % 2 == 1);
    trialviews::SetText(Rank, std::to_string(index));
    trialviews::SetText(Clan, data.basemsg().guildname());
    trialviews::SetText(Point, std::to_string(data.value()));
    // The first test is for the pointer, the second for a reward map that has been filled.
    if (!_rankReward || !*_rankReward) return;
    const auto it = (*_rankReward)->find(index);
    // A rank without an entry leaves the cells as they are. Pool row i is always given rank i + 1,
    // so no other rank's rewards can be left standing in it.
    if (it == (*_rankReward)->end()) return;
    for (size_t j = 0; j < Rewards.size(); ++j) {
        if (!Rewards[j]) continue;
        // False for a missing or null item, and the cell is then hidden: a rank with one reward
        // shows the first cell and hides the second.
        const bool has = it->second.size() > j && it->second[j];
        Rewards[j]->gameObject()->SetActive(has);
        if (!has) continue;
        Rewards[j]->SetValue(GuiBagItem::Value(it->second[j]), false);
        Rewards[j]->SetSpecialNum(std::to_string(it->second[j]->Num), false, false, false);
    }
}

void GS_GuildFeast::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__Awake_Void__Delegate", this);
    GS_CrossPage::Awake();
    // tempRank is the pattern that the ranking rows are made from, so it stays hidden itself.
    trialviews::Show(tempRank, false);
    for (auto [lab, key] : {std::pair{&Title, "Title"}, {&QustionBtnLab, "QustionBtnLab"}, {&RankBtnLab, "RankBtnLab"},
                            {&SignBtnLab, "SignBtnLab"}, {&RankTitle, "RankTitle"}, {&RankTitle2, "RankTitle2"}, {&RankTip, "RankTip"}})
        trialviews::SetText(*lab, FeastGuideText(key));
    trialviews::SetText(TitleTip, FeastText("TitleTip"));
    trialviews::SetText(ExitBtnLab, FeastText("ExitBtnLab"));
    // Cleared so that a second run doesn't double the steps.
    _expPlusList.clear();
    if (!config::GeneralValues::HasCommonConstantExt(kStepsKey))
        engine::LogError("GS_GuildFeast: extended constant 28 (sign-in bonus steps) is missing; no bonus steps");
    for (const std::string& entry : config::SplitKeep(StepsText(), ';')) {
        const std::vector<std::string> pair = config::SplitKeep(entry, ',');
        // The text 10,50;20,100 gives the pairs (10, 50) and (20, 100), a sign-in count and a
        // bonus in tenths of a percent. An entry without exactly two parts is dropped.
        if (pair.size() == 2) _expPlusList.emplace_back(ExtensionMethods::ToInt(pair[0]), ExtensionMethods::ToInt(pair[1]));
    }
    if (RankMask) {
        // The click handler holds the panel itself and not the page, and tests it again when
        // clicked.
        const Ref<engine::GameObject> rank = RankObj;
        UIEventListener::Get(RankMask)->onClick = [rank](Ref<engine::GameObject>) {
            if (rank) rank->SetActive(false);
        };
    }
}

// Turns the table's hours and minutes into times of the current day. A missing row keeps the
// earlier value, so one absent activity doesn't disturb the other time.
void GS_GuildFeast::ReadActivity() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__ReadActivity_Void__Delegate", this);
    if (const T_base_daily_activity* end = Activity(kEndActivity)) _endTime = EndOfToday(end->END_HOUR, end->END_MIN);
    else engine::LogWarning("GS_GuildFeast: daily activity 80 is missing; the feast end stays as it was");
    // EndOfToday gets the start hour and minute here: the question notice counts down to the
    // opening, the feast notice to the close.
    if (const T_base_daily_activity* q = Activity(kQuestionActivity)) _questionStartTime = EndOfToday(q->START_HOUR, q->START_MIN);
    else engine::LogWarning("GS_GuildFeast: daily activity 81 is missing; the question start stays as it was");
}

void GS_GuildFeast::Show(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__Show_Boolean_Void__Delegate", this, isshow);
    gameObject()->SetActive(isshow);
    // Nothing is redrawn on hiding, so the labels are brought up to date on the next show.
    if (isshow) UpdateData();
}

void GS_GuildFeast::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__UpdateData_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    // Without clan data the player counts as not signed in, and the numbers below fall back to
    // zero.
    const bool signed_ = clan && clan->HaveSignFeast();
    // The sign button and the other two exclude each other: ranking and questions open up after
    // signing in.
    trialviews::Show(SignBtn, !signed_);
    trialviews::Show(RankBtn, signed_);
    trialviews::Show(QuestionBtn, signed_);
    trialviews::SetText(TitleTip, FeastText(signed_ ? "TitleTip" : "TitleTip2"));
    const int32_t num = clan ? int32_t(clan->FeastSignList.size()) : 0;
    trialviews::SetText(SignLab, common::StringFormat::Format(FeastText("sign"), num));
    trialviews::SetText(ExpPlusLab, common::StringFormat::Format(FeastText("expplus"), GetExpPlus(num)));
    trialviews::SetText(GetExpLab, common::StringFormat::Format(FeastText("getexp"), UIUtility::FormatNum(clan ? clan->FeastExp : 0, 0)));
    trialviews::SetText(GetContLab, common::StringFormat::Format(FeastText("getcont"), UIUtility::FormatNum(clan ? clan->FeastCont : 0, 0)));
    trialviews::SetText(SignProLab, "(" + std::to_string(num) + "/" + std::to_string(GetNextSignLevel(num)) + ")");
}

// Gives the bonus reached and, in the colour of the markup code, the next one. With the steps (10,
// 50) and (20, 100), 12 sign-ins give 5% followed by ->10%; 25 give just 10%.
std::string GS_GuildFeast::GetExpPlus(int32_t num) const {
    CORV_HOTFIX_HOOK(std::string, "__GS_GuildFeast__GetExpPlus_Int32_String__Delegate", this, num);
    std::string current = "0%", next;
    for (const auto& [threshold, bonus] : _expPlusList) {
        // The last step reached wins, and the first one not reached is the next, so the steps must
        // be listed by rising threshold. The division drops fractions: 55 shows as 5%.
        if (threshold <= num) current = std::to_string(bonus / 10) + "%";
        else if (next.empty()) next = "[68ff54]->" + std::to_string(bonus / 10) + "%";
    }
    return current + next;
}

// Reads the steps from the constant on each call, so it doesn't rely on Awake having filled
// _expPlusList.
int32_t GS_GuildFeast::GetNextSignLevel(int32_t num) {
    CORV_HOTFIX_HOOK(int32_t, "__GS_GuildFeast__GetNextSignLevel_Int32_Int32__Delegate", nullptr, num);
    int32_t level = 0;
    for (const std::string& entry : config::SplitKeep(StepsText(), ';')) {
        const std::vector<std::string> parts = config::SplitKeep(entry, ',');
        if (parts.size() < 2) continue;
        level = ExtensionMethods::ToInt(parts[0]);
        // Stops at the first threshold above num: with 10 and 20, both 10 and 12 sign-ins give 20.
        // Past the last step the loop runs out and 20 stays, so 25 sign-ins show (25/20). Without
        // steps the result is 0.
        if (num < level) break;
    }
    return level;
}

// Draws the ranking held in the clan data at the time of the call, so that data has to arrive
// first.
void GS_GuildFeast::OpenRankPanel() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__OpenRankPanel_Void__Delegate", this);
    // The rewards are built on the first opening and kept for later ones.
    if (!_tempList) {
        _tempList.emplace();
        if (!config::GeneralValues::HasCommonConstantExt(kRankRewardsKey))
            engine::LogError("GS_GuildFeast: extended constant 26 (rank rewards) is missing; no rank rewards");
        const std::vector<std::string> ids = config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kRankRewardsKey), ',');
        const auto* rewards = LoadConfigManager::CommonRewardContainer;
        for (size_t k = 0; k < ids.size(); ++k) {
            const T_base_common_reward* row = rewards ? rewards->dict.Get(ids[k]) : nullptr;
            // Skips the rank but not its number: if the second id has no row, the third id still
            // belongs to rank 3.
            if (!row) continue;
            // Creates the rank's entry even if no item follows, and SetInfo then hides both reward
            // cells.
            std::vector<BagItemPtr>& items = (*_tempList)[int32_t(k + 1)];
            for (const std::string& rec : config::SplitKeep(row->REWARD, ';'))
                if (BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(rec, ','), false)) items.push_back(item);
        }
    }
    trialviews::Show(RankObj, true);
    const ClanData* clan = GameDataManager::clanData.get();
    // Stands in for the ranking when there is no clan data, so the code below hides the pooled
    // rows without a special case.
    static const std::vector<std::shared_ptr<Com::Message::RankMsg>> kNone;
    const auto& ranks = clan ? clan->GetFeastRankData() : kNone;
    GrowPool(_rankList, ranks.size(), tempRank, RankGrid ? RankGrid->transform() : Ref<engine::Transform>(),
             [this](Ref<engine::GameObject> go) { return TempRank(go, &_tempList); });
    // Goes over the whole pool, not just the ranking: with ten rows from an earlier opening and
    // seven ranks now, rows eight to ten are hidden. A null entry hides its row and leaves the
    // other ranks' numbers unchanged.
    for (size_t i = 0; i < _rankList.size(); ++i) {
        TempRank& row = _rankList[i];
        const bool used = i < ranks.size() && ranks[i];
        trialviews::Show(row.Go, used);
        if (used) row.SetInfo(*ranks[i], int32_t(i + 1));
    }
    if (ranks.size() > _rankList.size())
        engine::LogWarning(fmt::format("GS_GuildFeast: {} ranking rows for {} pooled rows", ranks.size(), _rankList.size()));
    // Asked for last, when the rows' visibility is settled, so the grid is laid out for the
    // current ranking.
    if (RankGrid) RankGrid->SetRepositionNow(true);
}

void GS_GuildFeast::OnClickSignBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__OnClickSignBtn_Void__Delegate", this);
    CServicesGuild::SendSignGuildFief();
}

void GS_GuildFeast::OnClickRankBtn() {
    // Only asks for the ranking; the panel is opened by OpenRankPanel, not by the click.
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__OnClickRankBtn_Void__Delegate", this);
    CServicesGuild::SendGetGuildFiefRank();
}

void GS_GuildFeast::OnClickQuestionBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__OnClickQuestionBtn_Void__Delegate", this);
    UrlTrigger::Linkfun(kQuestionLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void GS_GuildFeast::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__Update_Void__Delegate", this);
    TickClock();
    // Must be read right after TickClock, while _timeOffset still holds the seconds to the feast's
    // end. Zero is left out, so this notice stops when the end is reached.
    const bool endNotice = _timeOffset >= 1 && _timeOffset <= kEndNoticeSeconds;
    // Saved because the next line reuses the field for the question countdown, and the end notice
    // needs the old value.
    const int32_t endLeft = _timeOffset;
    _timeOffset = _questionStartTime - TimerManager::Main().GetServerSeconds();
    // Tested first, so the question notice wins when both are due. It includes zero, unlike the
    // end notice, and a start already past gives a negative number and shows nothing.
    if (_timeOffset >= 0 && _timeOffset <= kEndNoticeSeconds)
        ShowHorn(true, common::StringFormat::Format(FeastText("quesstarttip"), _timeOffset));
    else if (endNotice)
        ShowHorn(true, common::StringFormat::Format(FeastText("activeendtip"), endLeft));
    else
        ShowHorn(false, "");
}
