// The buff row's records (declared with the buff manager).
#include <cstdio>
#include <string>

#include "common/TimerManager.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_buff.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_skill_buff.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "common/ExtensionMethods.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BuffState.h"

namespace {

// Replaces {0}, {1} and so on with the arguments in list order, so Fill("{0}\n{1}", {"A", "B"})
// gives A and B on two lines. A key that occurs twice is filled twice, and an argument without a
// matching key is ignored.
std::string Fill(std::string fmt, std::initializer_list<std::string> args) {
    int k = 0;
    for (const std::string& a : args) {
        const std::string key = "{" + std::to_string(k++) + "}";
        // The search resumes after the inserted text, so an argument that contains its own key,
        // such as "{0}" for argument 0, can't make the loop run forever.
        for (size_t at = fmt.find(key); at != std::string::npos; at = fmt.find(key, at + a.size()))
            fmt.replace(at, key.size(), a);
    }
    return fmt;
}

}  // namespace

// The default end time is the role's VIP end. BuffItem and BuffSkill use the NoEnd constructor
// instead, because they set EndTime from their own message.
BuffState::BuffState() {
    if (const RoleInfo* role = PlayerManager::characterInfo) EndTime = role->vipEndTime;
}

// The ids and RemainEffectValue must be set before GetIconAndDesc runs, since it looks up both
// rows by id and prints the remaining value.
BuffItem::BuffItem(const Com::Message::ItemBuffMsg& msg) : BuffState(NoEnd{}) {
    ItemId = msg.itemid();
    BuffId = msg.buffid();
    EndTime = msg.endtime();
    RemainEffectValue = msg.remaineffectvalue();
    GetIconAndDesc();
}

std::string BuffItem::RestoreKind(int buffType) {
    CORV_HOTFIX_HOOK(std::string, "__BuffItem__RestoreKind_Int32_String__Delegate", nullptr, buffType);
    switch (buffType) {
    case 1: return "生命";
    case 2: return "内力";
    case 3: return "经验";
    default: return "";
    }
}

// Desc is rebuilt from empty, so a repeated call doesn't append the text twice. The item name and
// the effect text come from separate tables, and a missing row leaves out just its own part.
void BuffItem::GetIconAndDesc() {
    CORV_HOTFIX_HOOK(void, "__BuffItem__GetIconAndDesc_Void__Delegate", this);
    Desc.clear();
    if (const auto* items = LoadConfigManager::ItemContainer)
        if (const T_base_item* item = items->dict.Get(std::to_string(ItemId)))
            Desc += Fill("[00ff00]{0}[-]\n", {item->NAME});
    if (const auto* buffs = LoadConfigManager::BuffContainer)
        if (const T_base_buff* b = buffs->dict.Get(BuffId)) {
            // {2} is the RestoreKind word: a BUFF_TYPE of 2 prints 内力, and a type outside 1 to 3
            // leaves that place blank.
            Desc += Fill("每{0}秒恢复{1}点{2}\n当前储存值：{3}/{4}\n",
                         {std::to_string(b->INTERVAL_TIME), std::to_string(b->EFFECT_VALUE), RestoreKind(b->BUFF_TYPE),
                          std::to_string(RemainEffectValue), std::to_string(b->MAX_EFFECT_VALUE)});
            BuffIcon = b->ICON;
        }
}

void BuffSkill::CopyFields(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__BuffSkill__CopyFields_Object_Void__Delegate", this, &msg);
    TargetId = msg.targetid();
    Value = msg.value();
    Times = msg.times();
    Hp = msg.hp();
    HpFlag = msg.hpflag();
    DuraTion = msg.duration();
    FighterId = msg.fighterid();
    // The message carries a duration, not an end, so the end is counted from the server clock at
    // the time of the call: 1000000 ms plus 5000 gives 1005000.
    EndTime = TimerManager::Main().GetServerMilliseconds() + int64_t(msg.duration());
}

BuffSkill::BuffSkill(const Com::Message::SkillBuffMsg& msg) : BuffState(NoEnd{}) {
    BuffId = msg.buffid();
    CopyFields(msg);
    GetIconAndDesc();
    Superposite = 1;
}

// BuffId is kept from construction; the other message fields are overwritten and the end time
// starts afresh. With ISSUPERPOSED set, two refreshes take Superposite from 1 to 3; without it, or
// without a row, the count returns to 1.
void BuffSkill::RefreshBuff(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__BuffSkill__RefreshBuff_Object_Void__Delegate", this, &msg);
    CopyFields(msg);
    GetIconAndDesc();
    const auto* shows = LoadConfigManager::BuffShowContainer;
    const T_base_buff_show* row = shows ? shows->GetBuffShow(BuffId) : nullptr;
    if (row && row->ISSUPERPOSED) ++Superposite;
    else Superposite = 1;
}

void BuffSkill::GetIconAndDesc() {
    CORV_HOTFIX_HOOK(void, "__BuffSkill__GetIconAndDesc_Void__Delegate", this);
    Desc.clear();
    const auto* t = LoadConfigManager::SkillBuffContainer;
    const T_base_skill_buff* row = t ? t->dict.Get(BuffId) : nullptr;
    // Without a row the description stays empty and BuffIcon keeps its earlier value.
    if (!row) return;
    const std::string key = std::to_string(BuffId);
    Desc = Fill("{0}\n{1}", {common::GameTexts::Language("skillbuffname", key),
                             ExtensionMethods::HtmlToQorxLabel(common::GameTexts::Language("skillbuffdesc", key))});
    BuffIcon = row->ICON;
}

void BuffBeiDongSkill::InitInfo(const skillsInfo* info) {
    CORV_HOTFIX_HOOK(void, "__BuffBeiDongSkill__InitInfo_skillsInfo_Void__Delegate", this, info);
}
