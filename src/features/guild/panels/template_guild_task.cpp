/*
 * Draws one guild task row and turns its taps into actions chosen by the task's state. SetData
 * stores the task and its panel, then Draw fills in the name, reward, action button, progress and
 * stars; a completed task swaps the action button for the share elements. OnClickDo reads the
 * state again at tap time and accepts, follows or submits the task. Accepting, submitting and
 * sharing send a request and do not redraw the row, so a new state appears when SetData is next
 * called. The texture loaded in Start is released in OnDestroy.
 */
#include "features/guild/panels/template_guild_task.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_guild_task_reward.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Clan_Activity.h"
#include "features/guild/panels/GuildTaskRows.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(template_guild_task, engine::Behaviour, Field("tasktitle", &template_guild_task::tasktitle),
          Field("taskname", &template_guild_task::taskname), Field("tasktrack", &template_guild_task::tasktrack),
          Field("awardtitle", &template_guild_task::awardtitle), Field("awardExp", &template_guild_task::awardExp),
          Field("awardMoney", &template_guild_task::awardMoney),
          Field("awardJiJing", &template_guild_task::awardJiJing), Field("awardgold", &template_guild_task::awardgold),
          Field("btn_do", &template_guild_task::btn_do), Field("btn_do_text", &template_guild_task::btn_do_text),
          Field("bagItem", &template_guild_task::bagItem), Field("stars", &template_guild_task::stars),
          Field("ShareTexture", &template_guild_task::ShareTexture),
          Field("ShareNumLab", &template_guild_task::ShareNumLab), Field("needLab", &template_guild_task::needLab),
          Field("shareBtn", &template_guild_task::shareBtn), Field("shareBtnLab", &template_guild_task::shareBtnLab),
          Field("ClanPanle", &template_guild_task::ClanPanle), Method("OnClickDo", &template_guild_task::OnClickDo),
          Method("OnClickShareTask", &template_guild_task::OnClickShareTask),
          Method("OnClickRow", &template_guild_task::OnClickRow));

namespace {

using guildtaskrows::Text;

constexpr const char* kShareTexture = "guildtasklable";
// Stars from which a finished task may be shared; the VIP level that doubles the experience.
constexpr int32_t kShareStars = 4, kDoubleExpVip = 11;
// The level whose carried-out guild task reports a platform record point.
constexpr int32_t kRecordLevel = 36;

// Button look by state: the normal sprite, the label key and the label style.
struct StateLook {
    int32_t state;
    const char* sprite;
    const char* key;
    const char* style;
};
// COMPLETE has no entry because Draw hides the action button in that state. A new state that shows
// the button needs an entry here, or the button keeps its previous look.
constexpr StateLook kLooks[] = {
    {ClanData::NOTACCEPT, "大按钮 黄色", "missionAccept", "yellowbtn"},
    {ClanData::ACCEPT, "大按钮 蓝色", "gonow", "bluebtn"},
    {ClanData::CANGET, "绿色按钮", "moreReward", "greenbtn"},
};

// Takes a component reference and switches the object it sits on. For references to a GameObject
// the plain overload below is preferred over the template. Both ignore an empty reference, which
// lets rows without the share elements use the same drawing code.
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const engine::Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}

// The pointer is borrowed from GameDataManager and may be null, so callers test it.
ClanData* Clan() { return GameDataManager::clanData.get(); }

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace

void template_guild_task::Start() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__Start_Void__Delegate", this);
    if (ShareTexture) {
        DynamicUIManager::LoadTexture(kShareTexture, ShareTexture, {}, false, {});
        // Remembers that this row asked for the texture, so OnDestroy releases it only for rows
        // that loaded it. A row without ShareTexture never loads it and must not unload it.
        textureLoaded_ = true;
    }
    SetText(tasktitle, Text("missionReward"));
    SetText(awardtitle, Text("awardtitle"));
    SetText(needLab, Text("shareneeddes"));
    SetText(shareBtnLab, Text("sharebtnlab"));
}

void template_guild_task::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__OnDestroy_Void__Delegate", this);
    if (textureLoaded_) DynamicUIManager::UnLoadDynamicUI(kShareTexture, eUnLoadSource::ReleaseResource);
    textureLoaded_ = false;
}

void template_guild_task::SetData(TaskPtr task, engine::Ref<Pad_Clan> panel) {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__SetData_GuildTaskMsg_Pad_Clan_Void__Delegate", this, task, panel);
    data = std::move(task);
    ClanPanle = std::move(panel);
    Draw();
}

void template_guild_task::Draw() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__Draw_Void__Delegate", this);
    if (!data) return;
    const T_base_guild_task* row = guildtaskrows::TaskRow(data->guildtaskid());
    if (!row) {
        engine::LogErrorF("template_guild_task: task {} names guild task {}, which the table lacks; the row keeps "
                          "what it showed",
                          data->playertaskid(), data->guildtaskid());
        return;
    }
    const std::string id = std::to_string(row->TASK_ID);
    SetText(taskname, common::GameTexts::Language("guildtask", "taskname" + id));
    SetText(awardExp, "");
    SetText(awardMoney, "");
    SetText(awardgold, "");
    if (const T_base_guild_task_reward* reward = guildtaskrows::RewardRow(data->rewardid())) {
        const auto parts = guildtaskrows::Parts(reward->REWARD);
        if (!parts.empty()) {
            // The first part of the reward is the experience. The amount is held in 64 bits, which
            // leaves room for the doubling: 500 becomes 1000 from VIP level 11 on. The level is
            // that of the player looking at the row, read when the row is drawn.
            int64_t exp = guildtaskrows::Amount(parts, 0);
            const RoleInfo* role = PlayerManager::characterInfo;
            if (role && role->viplvl >= kDoubleExpVip) exp *= 2;
            SetText(awardExp, UIUtility::GetSuitBagItemNum(exp));
        }
        if (parts.size() >= 2) SetText(awardMoney, std::to_string(guildtaskrows::Amount(parts, 1)));
        if (parts.size() == 3) SetText(awardJiJing, std::to_string(guildtaskrows::Amount(parts, 2)));
    }

    // The usual look is set first, and the completed state then overrides it.
    Show(btn_do, true);
    Show(shareBtn, false);
    const int32_t state = data->state();
    if (state == ClanData::COMPLETE) {
        Show(btn_do, false);
        // With 3 stars only the note on the stars needed is shown; with 4 or more ShowShared
        // chooses between the share button and the shared mark.
        if (data->star() < kShareStars) {
            Show(needLab, true);
            Show(shareBtn, false);
            Show(ShareNumLab, false);
            Show(ShareTexture, false);
        } else {
            ShowShared();
        }
    }
    for (const StateLook& look : kLooks) {
        if (look.state != state) continue;
        if (btn_do) btn_do->SetNormalSprite(look.sprite);
        if (btn_do_text) {
            btn_do_text->SetText(Text(look.key));
            UIUtility::ChangeFontStyle(*btn_do_text, look.style);
        }
    }

    // The progress line has three sources: nothing for a completed task, the table's LINK text
    // while the server has sent no progress, and otherwise the counts taken from trackinfo.
    if (state == ClanData::COMPLETE) {
        SetText(tasktrack, "");
    } else if (data->trackinfo().empty()) {
        SetText(tasktrack, row->LINK);
    } else {
        const auto fields = guildtaskrows::Parts(data->trackinfo());
        // Fields 1 and 2 of the first piece are read below, so fewer than three fields would index
        // past the end.
        if (fields.empty() || fields[0].size() < 3) {
            engine::LogErrorF("template_guild_task: task {} has the progress \"{}\" of under three fields; its link "
                              "text is shown",
                              data->playertaskid(), data->trackinfo());
            SetText(tasktrack, row->LINK);
        } else {
            // The target comes before the current count in trackinfo but is shown after it: a
            // first piece with the fields 5, 10 and 3 ends the line with "(3/10)".
            const std::string& target = fields[0][1];
            const std::string& now = fields[0][2];
            // The count's colour depends on a comparison of the two texts, not of numbers, so it
            // changes only when both are written exactly alike, as in "10" and "10".
            SetText(tasktrack, common::StringFormat::Format(
                                   "{0}{1}{2}({3}/{4})", UIConst::Font_C2,
                                   common::GameTexts::Language("guildtask", "taskdes" + id),
                                   now == target ? UIConst::Font_C7 : UIConst::Font_C17, now, target));
        }
    }
    guildtaskrows::Stars(stars, data->star());
}

void template_guild_task::ShowShared() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__ShowShared_Void__Delegate", this);
    // Only share state 1 counts as shared. The share button and the shared mark with its count
    // exclude each other, so the row shows one or the other.
    const bool shared = data && data->sharestate() == 1;
    Show(needLab, false);
    Show(shareBtn, !shared);
    Show(ShareTexture, shared);
    Show(ShareNumLab, shared);
    if (data)
        SetText(ShareNumLab, common::StringFormat::Format(Text("sharecount"), int64_t(data->sharetaskacceptnum()),
                                                          int64_t(Clan_Activity::kShareTakers)));
}

// Refreshes the share elements alone; name, rewards and stars stay as drawn. The state and star
// count are not tested here as they are in Draw, so this expects a finished task with enough stars
// to be shared.
void template_guild_task::UpDataShareState(TaskPtr task) {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__UpDataShareState_GuildTaskMsg_Void__Delegate", this, task);
    data = std::move(task);
    ShowShared();
}

bool template_guild_task::isNeedTips() const {
    CORV_HOTFIX_HOOK(bool, "__template_guild_task__isNeedTips_Boolean__Delegate", this);
    const ClanData* clan = Clan();
    if (!clan || !data) return false;
    // The comparison is strict: for a task of 3 stars, another open one of 4 gives true and one of
    // 3 does not. Tasks already accepted or completed don't count, and the row's own task is left
    // out by its id.
    for (const TaskPtr& t : clan->myGuildTask)
        if (t && t->playertaskid() != data->playertaskid() && t->state() != ClanData::COMPLETE &&
            t->state() != ClanData::ACCEPT && t->star() > data->star())
            return true;
    return false;
}

// Runs at once or later from the dialog's confirm callback, so data is tested again here.
void template_guild_task::Accept(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__Accept_Int32_Void__Delegate", this, type);
    if (data) CServicesGuild::SendGuildTaskAccept(data->playertaskid(), type, data->shareid());
}

void template_guild_task::OnClickDo() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__OnClickDo_Void__Delegate", this);
    if (!data) return;
    const T_base_guild_task* row = guildtaskrows::TaskRow(data->guildtaskid());
    if (!row) return;
    const ClanData* clan = Clan();
    switch (data->state()) {
        case ClanData::NOTACCEPT: {
            const int32_t finished = clan ? clan->ClanTaskFinshTimes : 0;
            // The constant is the limit on finished tasks: with a limit of 5, 4 finished leave 1
            // and the tap goes on, while 5 leave 0 and only the tip appears. Without clan data the
            // finished count is taken as 0.
            if (LoadConfigManager::GetCommonConstant("1441") - finished < 1) {
                MidTip(Text("missionlimit"));
                return;
            }
            // A task that carries a share id is accepted as type 1 and skips the question about
            // tasks with more stars; an ordinary one is type 0 and asks if isNeedTips finds a
            // better one.
            const int32_t type = data->shareid() > 0 ? 1 : 0;
            if (type == 1 || !isNeedTips()) {
                Accept(type);
                return;
            }
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (!tips) return;
            // The dialog answers after this method has returned, so the callback keeps its own
            // reference and tests it. Declining runs the empty callback and sends nothing.
            engine::Ref<template_guild_task> self(this);
            tips->ShowDialogTip(
                Text("acceptMisDes"),
                [self, type] {
                    if (self) self->Accept(type);
                },
                [] {});
            return;
        }
        case ClanData::ACCEPT: {
            const RoleInfo* role = PlayerManager::characterInfo;
            if (role && role->level == kRecordLevel) UrlTrigger::RecordPoint("Level36", "7");
            // The link is started before the panel and the pad are closed. A row without a panel
            // still closes the pad.
            UrlTrigger::StartGuildLinkfun(row->LINK, row, data.get());
            if (ClanPanle) {
                ClanPanle->OpenType = PadConst::OpenUiType::DoNothing;
                ClanPanle->ShowPad(false);
            }
            PadHost::SetIsShowApp(false);
            return;
        }
        case ClanData::CANGET: CServicesGuild::SendGuildTaskSubmit(data->playertaskid(), 0); return;
        default: return;
    }
}

void template_guild_task::OnClickShareTask() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__OnClickShareTask_Void__Delegate", this);
    if (data && data->state() == ClanData::COMPLETE) CServicesGuild::SendShareGuildTask(data->playertaskid());
}

void template_guild_task::OnClickRow() {
    CORV_HOTFIX_HOOK(void, "__template_guild_task__OnClickRow_Void__Delegate", this);
    // The page is looked up among the row's parents, so a row placed outside a Clan_Activity
    // ignores the tap.
    if (auto page = gameObject()->GetComponentInParent<Clan_Activity>()) page->SelectTask(data);
}
