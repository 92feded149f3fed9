// The openers that check the player's state first and refuse, ask, open another panel, or do
// something other than open one. Values the checks computed are the ones the callbacks use.
#include <memory>

#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesQuestion.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/pet/PetData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "features/tail/Pad_TailData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/newserver/Pad_NewServerData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/links/UrlTriggerOpeners.h"
#include "ui/links/UrlTriggerOpenersPost.h"
#include "world/entity/PlayerManager.h"

using namespace UrlTriggerPost;

namespace {

// Requests (GuiManagerEvents).
constexpr uint16_t kShowPadFish = 39018, kShowPadRedPacket = 39021, kShowPadBag = 39022,
                   kShowPadDailyCharge = 39028, kShowPadHaoli = 39030, kShowPadTail = 39034, kShowPadClan = 39041,
                   kShowPadElfPredict = 39043, kShowPadBuildEquip = 39053, kShowPadGhua = 39054,
                   kShowPadPet = 39057, kShowPadPvp = 39061, kShowWarLetter = 39066, kShowPadOffline = 39067,
                   kShowTrees = 39069, kShowDivine = 39070, kShowTreasure = 39071, kShowPadNewServer = 39073,
                   kShowPadGiveFlowers = 39080, kShowPadCompose = 39087;

// Follow-ups.
constexpr uint16_t kBuildEquipSetCurrentToggle = 39759, kBuildEquipSelectEquip = 39761;
// Like the other follow-up ids below, this one belongs to a message sent from an after-load
// callback, so it goes out only after the opener's checks have passed and its show request was
// posted.
constexpr uint16_t kHaoliSetToggle = 40002;
constexpr uint16_t kBagShowPanelByType = 39939, kBagClickTail = 39940;
constexpr uint16_t kClanShowClanChild = 39516;
constexpr uint16_t kPetSetToggle = 39791;
constexpr uint16_t kPvpSetToggle = 39855, kPvpOnClickMatch = 39861;
constexpr uint16_t kNewServerSetCurTog = 40120, kNewServerSetCurSubTog = 40121, kNewServerChoseZeroBuy = 40122;
constexpr uint16_t kGiveFlowersShowLayerOne = 40194;
constexpr uint16_t kRedPacketShowRolePacketPanel = 39373;
constexpr uint16_t kComposeSetToggle = 40275, kComposeSetDefault = 40276;

constexpr int kGuildEscort = 68;  // the daily activity of the guild escort
// These limits are inclusive. The guards refuse while the level is below the number, so level 23
// cannot open the treasure panel and level 24 passes this part of its check.
constexpr int kTreasureLevel = 24, kOfflineLevel = 35, kComposeHigherLevel = 40;
constexpr int kFishPart = 3;  // the main-screen part the fishing panel keeps

// The pointer can be null, so an opener that reads a field of the role tests the result first and
// treats a missing character like one that fails the check.
const RoleInfo* Role() { return PlayerManager::characterInfo; }
// A missing character counts as level 0. Minimum-level guards can therefore compare directly, and
// any limit above 0 turns the link away without a null test of their own.
int64_t Level() { return Role() ? int64_t(Role()->level) : 0; }

// Fetches a data object by its field name and logs when there is none. The caller must still
// handle null: most openers stop there, OpenTail falls back to the bag, and OpenClan goes on with
// an open level of 0.
template <class D>
D* Data(std::string_view field) {
    D* d = PadDataManager::Get<D>(field);
    if (!d) engine::LogErrorF("panel opener: no data object {}", field);
    return d;
}

// The tab checks of the benefit hall: a tab with a pair runs the second only when the first
// passes; tabs without a row always open.
struct HaoliTabCheck {
    // Matched against piece 2 of the link. The search stops at the first match, so a second row
    // for the same tab would never be reached.
    int32_t tab;
    // Null only in rows with a totalCharge of 0 or more, whose check does not go through this
    // pointer. A new row with a null here must set totalCharge as well.
    bool (Pad_HaoliData::*first)() const;
    // The argument of CheckChargeReceive, which is asked only after the first check has passed:
    // tab 2 passes 3 and tab 14 passes 4.
    int32_t receiveType;  // 0: no second check
    // This is also the argument of CheckTotalChargeTime. Since 0 is a real argument (tab 11), the
    // marker for "not this check" has to be negative.
    int32_t totalCharge;  // -1: not the cumulative-recharge check
};

constexpr HaoliTabCheck kHaoliTabs[] = {
    {2, &Pad_HaoliData::CheckChargeTime, 3, -1},      // chongzhi
    {4, &Pad_HaoliData::CheckSevenDay, 0, -1},        // qiri
    {6, &Pad_HaoliData::CheckRoveTime, 0, -1},        // liulang
    {7, &Pad_HaoliData::CheckCircusTime, 0, -1},      // maxituan
    {9, &Pad_HaoliData::CheckLastChargeTime, 0, -1},  // lianxuchongzhi
    {11, nullptr, 0, 0},                              // leichongA
    {12, nullptr, 0, 1},                              // leichongB
    {14, &Pad_HaoliData::CheckCostTime, 4, -1},       // xiaohao
};

// Decides from the table whether the link may select this tab. Tab 2 needs CheckChargeTime and
// then CheckChargeReceive(3), tab 12 needs only CheckTotalChargeTime(1), and tab 5 has no row and
// passes.
bool HaoliTabOpens(const Pad_HaoliData& data, int32_t tab) {
    for (const HaoliTabCheck& c : kHaoliTabs) {
        if (c.tab != tab) continue;
        // This has to come before the call through c.first, because the rows that use it hold a
        // null member pointer.
        if (c.totalCharge >= 0) return data.CheckTotalChargeTime(c.totalCharge);
        if (!(data.*c.first)()) return false;
        // Reached only when the first check passed. A receiveType of 0 means that check alone
        // decides.
        return c.receiveType == 0 || data.CheckChargeReceive(c.receiveType);
    }
    return true;
}

// Shared by the direct path of OpenClan and by its confirmation dialog, so both post the same
// request. The three numbers are captured by value because the callback runs after OpenClan has
// returned.
void PostClan(bool needBack, OpenUiType openType, int32_t tab, int32_t child, int32_t childTab) {
    PostFour(kShowPadClan, needBack, [tab, child, childTab] { Send(kClanShowClanChild, tab, child, childTab); },
             openType);
}

// The common last step of OpenPetFeed and OpenPet, which differ only in what they check first. The
// toggle is sent for every link, including one that names no tab.
void PostPet(bool needBack, OpenUiType openType, int32_t tab) {
    PostFour(kShowPadPet, needBack, [tab] { Send(kPetSetToggle, tab); }, openType);
}

}  // namespace

// Refuses when the equipment pack is empty, since there would be nothing to work on. Otherwise
// piece 2 selects the toggle and piece 3 the equipment.
void UrlTriggerOpeners::OpenBuildEquip(OpenUiType openType, const Pieces& pieces, bool needBack) {
    // The name string spells the parameter types in order and the arguments follow in that same
    // order. Changing an opener's signature means changing both. The hook stands before the checks
    // in each opener here.
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenBuildEquip_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    if (BagPacks::Instance().EquipmentPackIndexs.size() == 0) {
        Refuse(Text("buildghua", "noequiptips"));
        return;
    }
    // The pieces are captured by copy, because the callback may run when the caller's vector is
    // gone. The toggle goes out before the equipment, so the selection arrives after the page
    // change.
    PostFour(kShowPadBuildEquip, needBack, [pieces] {
        if (Has(pieces, 2)) Send(kBuildEquipSetCurrentToggle, Value(pieces, 2));
        if (Has(pieces, 3)) Send(kBuildEquipSelectEquip, Value(pieces, 3));
    }, openType);
}

// Two states can turn the link away: End always does, and DoTask does when the current task is of
// a foreign kind. Any other state goes straight to the request.
void UrlTriggerOpeners::OpenElfpredict(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenElfpredict_OpenUiType_Boolean_Void__Delegate", nullptr, openType,
                     needBack);
    auto* elf = Data<Pad_ElfPredictData>("ElfPredictData");
    if (!elf) return;
    const Pad_ElfPredictData::State state = elf->GetState();
    if (state == Pad_ElfPredictData::DoTask) {
        // The elf's own task kinds (72, 73, 74) let the panel open; a task of another kind does not.
        const auto* table = LoadConfigManager::DailyTaskContainer;
        // A missing table and a missing row both give null, and a null row does not block the
        // panel. Only a row that was found and has another FUN_TYPE refuses: 73 opens, 80 is
        // refused.
        const T_base_daily_task* row = table ? table->dict.Get(int32_t(elf->CurDoTask())) : nullptr;
        if (row && row->FUN_TYPE != 72 && row->FUN_TYPE != 73 && row->FUN_TYPE != 74) {
            Refuse(Text("elf", "tasking"));
            return;
        }
    } else if (state == Pad_ElfPredictData::End) {
        Refuse(Text("elf", "cantopen"));
        return;
    }
    PostFour(kShowPadElfPredict, needBack, Act(), openType);
}

// The minimum level comes from the general table rather than from a constant. Without that row the
// link ends silently, with neither a panel nor a message.
void UrlTriggerOpeners::OpenGhua(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenGhua_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    const T_base_general* row = config::GeneralValues::Row("g_level_open");
    if (!row) return;
    const int32_t level = ExtensionMethods::ToInt(row->VALUE);
    // A negative table value switches the level check off. With a value of 30, level 29 is refused
    // and level 30 opens the panel.
    if (level >= 0 && Level() < level) {
        Refuse(Text("buildghua", "levelout"));
        return;
    }
    PostFour(kShowPadGhua, needBack, Act(), openType);
}

void UrlTriggerOpeners::OpenDailyCharge(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenDailyCharge_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // Only a negative end time counts as closed; 0 still opens the panel. The link's pieces play
    // no part here.
    if (Pad_DailyChargeData::Instance().GetEndTime() < 0) {
        Refuse(Text("dailycharge", "notopen"));
        return;
    }
    PostFour(kShowPadDailyCharge, needBack, Act([] {}), openType);
}

// The tab is checked only when the link names one. A link without piece 2 opens the hall with no
// check and no toggle message.
void UrlTriggerOpeners::OpenHaoli(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenHaoli_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    if (Has(pieces, 2)) {
        const int32_t tab = Value(pieces, 2);
        auto* data = Data<Pad_HaoliData>("HaoliData");
        if (!data) return;
        if (!HaoliTabOpens(*data, tab)) {
            // The refusal text is looked up per tab, for example "cantopen2" for tab 2. A tab
            // added to kHaoliTabs therefore needs a matching text key.
            Refuse(Text("haoli", "cantopen" + std::to_string(tab)));
            return;
        }
    }
    PostFour(kShowPadHaoli, needBack, [pieces] {
        if (Has(pieces, 2)) Send(kHaoliSetToggle, Value(pieces, 2));
    }, openType);
}

// Chooses between two panels: the tail's own when the tail level is not 0, otherwise the bag.
// Missing tail data is handled like having no tail.
void UrlTriggerOpeners::OpenTail(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTail_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    const auto* tail = Data<Pad_TailData>("TailData");
    if (tail && tail->TailLevel() != 0) {
        PostFour(kShowPadTail, needBack, Act([] {}), openType);
        return;
    }
    // No tail yet: the bag's own tail entry acts as tapped.
    PostFour(kShowPadBag, needBack, [] {
        // The bag page has to be chosen before the tap message, as the tail entry is tapped on the
        // page this selects.
        Send(kBagShowPanelByType, 0);
        Send(kBagClickTail);
    }, openType);
}

// Works out which clan page to show, applies two extra conditions to the guild escort page, and
// posts through PostClan either at once or after a dialog.
void UrlTriggerOpeners::OpenClan(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenClan_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    // These defaults stand when the link names no page or the player has no clan (ClanId 0); the
    // link's numbers are then ignored. The escort test below cannot match in that case, because
    // tab stays 0.
    int32_t tab = 0, child = -1, childTab = 0;
    if (Has(pieces, 2) && Role() && Role()->ClanId() != 0) {
        tab = Value(pieces, 2);
        child = Value(pieces, 3);
        childTab = Value(pieces, 4);
    }
    // Tab 2 with child 4 is the guild escort page. Every other combination skips both the level
    // check and the question.
    if (tab == 2 && child == 4) {
        auto* active = Data<Pad_ActiveData>("_activeData");
        const int level = active ? active->GetActiveOpenLevel(kGuildEscort) : 0;
        // A negative open level disables this check. With an open level of 40, a level 39 player
        // is refused with the number 40 formatted into the text.
        if (level >= 0 && Level() < level) {
            Refuse(common::StringFormat::Format(Text("guildyabiao", "openlevel"), level));
            return;
        }
        // Missing activity data also leads to the question, since the double-reward hours cannot
        // be confirmed. Testing the pointer first keeps IsDoubleTime from being called through
        // null.
        if (!active || !active->IsDoubleTime(kGuildEscort)) {
            // Outside the double-reward hours the player is asked first.
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowDialogTip(Text("dailyactivity", "husongtime"),
                                    [needBack, openType, tab, child, childTab] {
                                        // Runs from the dialog, after OpenClan has returned, so
                                        // everything it needs was captured by value. The
                                        // conditions are not checked again at that point.
                                        PostClan(needBack, openType, tab, child, childTab);
                                    },
                                    [] {}, false, true);
            // Leaves in every case, so the request is not posted a second time below. Without a
            // tooltip manager the link opens nothing.
            return;
        }
    }
    PostClan(needBack, openType, tab, child, childTab);
}

void UrlTriggerOpeners::OpenPetFeed(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPetFeed_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // A PetUseId of 0 or less means no pet is in use. The null test must stand first because the
    // second operand reads the role.
    if (!Role() || Role()->PetUseId <= 0) {
        Refuse(Text("Pet", "NoUsePetID"));
        return;
    }
    // Unlike OpenPet, this passes the tab on without the grade check.
    PostPet(needBack, openType, Value(pieces, 2));
}

void UrlTriggerOpeners::OpenPet(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPet_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    if (!Role() || Role()->PetUseId <= 0) {
        Refuse(Text("Pet", "NoUsePetID"));
        return;
    }
    const int32_t tab = Value(pieces, 2);
    // The upgrade and star tabs (and those past the expedition) need a pet above grade 3.
    if (Has(pieces, 2) && (tab == 1 || tab == 2 || tab >= 5) && !(PetData::Get() && PetData::Get()->HasGrade4Pet())) {
        Refuse(Text("Pet", "NoCanUpLevelPet"));
        return;
    }
    PostPet(needBack, openType, tab);
}

// Opens the panel unless FirstGuild is set. That flag is shared state in PvpData and costs exactly
// one link: the call that finds it set clears it and stops, and the next one opens.
void UrlTriggerOpeners::OpenPvp(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPvp_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PvpData& pvp = PvpData::Instance();
    if (pvp.FirstGuild) {
        // The first link after the guild battle's panel was enabled is swallowed.
        pvp.FirstGuild = false;
        return;
    }
    PostFour(kShowPadPvp, needBack, [pieces] {
        static const std::vector<int> kNone;
        // The list names the main-screen parts to keep, and here it is empty; OpenFish keeps one.
        // It is static so that the pointer stays valid after the callback ends.
        HideMainGuiParts(&kNone);
        if (Has(pieces, 2)) Send(kPvpSetToggle, Value(pieces, 2));
        if (Has(pieces, 3)) Send(kPvpOnClickMatch, Value(pieces, 3));
    }, openType);
}

void UrlTriggerOpeners::OpenTreasure(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTreasure_Boolean_Void__Delegate", nullptr, needBack);
    Pad_TreasureData* treasure = Pad_TreasureData::Get();
    // The three conditions run in this order so that CheckCanOpen is not called through null. A
    // failure ends the link without any message to the player.
    if (Level() < kTreasureLevel || !treasure || !treasure->CheckCanOpen()) return;
    PostThree(kShowTreasure, needBack, Act());
}

void UrlTriggerOpeners::OpenNewServer(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenNewServer_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    const Pad_NewServerData& data = Pad_NewServerData::Instance();
    if (Has(pieces, 2)) {
        const int32_t tab = Value(pieces, 2);
        const int32_t type = Value(pieces, 3);
        // A tab that is not shown refuses the link. A sub-type is checked only when it is present
        // and not 0, so a link with tab 3 and sub-type 0 depends on CheckTogShow(3) alone.
        if (!data.CheckTogShow(tab) || (Has(pieces, 3) && type != 0 && !data.CheckActivityShow(tab, type))) {
            Refuse(Text("newserver", "linkcantopen"));
            return;
        }
    }
    PostFour(kShowPadNewServer, needBack, [pieces] {
        if (Has(pieces, 2)) Send(kNewServerSetCurTog, Value(pieces, 2));
        if (!Has(pieces, 3)) return;
        // The word is compared before the piece is read as a number. Otherwise a numeric sub-type
        // is sent, and 0 leaves the tab as it was selected.
        if (pieces[3] == "zerobuy")
            Send(kNewServerChoseZeroBuy);
        else if (const int32_t type = Value(pieces, 3); type != 0)
            Send(kNewServerSetCurSubTog, type);
    }, openType);
}

void UrlTriggerOpeners::OpenDivine(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenDivine_Boolean_Void__Delegate", nullptr, needBack);
    // Opens only while divinationState is 0. Any other state, or no character, ends the link
    // without a message.
    if (!Role() || Role()->divinationState != 0) return;
    PostThree(kShowDivine, needBack, Act());
}

void UrlTriggerOpeners::OpenWarLetter(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenWarLetter_Boolean_Void__Delegate", nullptr, needBack);
    auto* data = Data<Pad_WarLetterData>("WarLetterData");
    if (!data || !data->CanOpen()) return;
    PostThree(kShowWarLetter, needBack, [] {
        // The data object is fetched again instead of capturing the pointer from the check,
        // because it may have changed by the time the panel is shown.
        if (auto* d = PadDataManager::Get<Pad_WarLetterData>("WarLetterData")) d->SendAwdMsg();
    });
}

void UrlTriggerOpeners::OpenOffline(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenOffline_Boolean_Void__Delegate", nullptr, needBack);
    if (Level() < kOfflineLevel) return;
    PostThree(kShowPadOffline, needBack, [] { CServicesWelfareHall::SendOffineMsg(3, false); });
}

void UrlTriggerOpeners::OpenGiveFlowers(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenGiveFlowers_Boolean_Void__Delegate", nullptr, needBack);
    // The link brings no buddy, so the message carries a default-constructed one.
    PostThree(kShowPadGiveFlowers, needBack, [] { PostUi<MsgOneParam<msg_buddy>>(kGiveFlowersShowLayerOne, msg_buddy()); });
}

void UrlTriggerOpeners::OpenFish(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFish_Boolean_Void__Delegate", nullptr, needBack);
    PostThree(kShowPadFish, needBack, [] {
        static const std::vector<int> kKeep{kFishPart};
        // Hides the main-screen parts except the one in the list. The static list outlives this
        // callback, which matters because only its address is passed.
        HideMainGuiParts(&kKeep);
    });
}

void UrlTriggerOpeners::OpenRedPacket(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenRedPacket_Boolean_Void__Delegate", nullptr, needBack);
    (void)needBack;  // the red-packet request never carries a back link
    PostThree(kShowPadRedPacket, false, [] { SendBool(kRedPacketShowRolePacketPanel, true); });
}

// Reads up to three values: tab, page and type. With fewer than three pieces or more than five,
// all stay 0 and the panel opens on tab 0.
void UrlTriggerOpeners::OpenCompose(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenCompose_String_arr__Void__Delegate", nullptr, pieces);
    int32_t tab = 0, page = 0, type = 0;
    if (pieces.size() >= 3 && pieces.size() <= 5) {
        tab = Value(pieces, 2);
        if (pieces.size() >= 4) {
            // A default page only for the compose tab, or the higher tab from level 40.
            if (!(tab == 0 || (tab == 2 && Level() >= kComposeHigherLevel))) return;
            page = Value(pieces, 3);
            if (pieces.size() == 5) type = Value(pieces, 4);
        }
    }
    PostThree(kShowPadCompose, false, [tab, page, type] {
        // For values 2, 3, 1 at level 40 this sends the default (3, 1) and then toggle 2. A page
        // of 0 sends the toggle only.
        if (page > 0) Send(kComposeSetDefault, page, type);
        Send(kComposeSetToggle, tab);
    });
}

// Posts no show request of its own; it only asks for the questions and the ranking.
void UrlTriggerOpeners::OpenQuetion() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenQuetion_Void__Delegate", nullptr);
    // The quiz panel opens when the questions arrive.
    CServicesQuestion::SendGetGuildQuestionMsg();
    CServicesQuestion::SendGetQuestionRankMsg(0);
}

void UrlTriggerOpeners::OpenXiwangshu(const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenXiwangshu_String_arr__Boolean_Void__Delegate", nullptr, pieces, needBack);
    if (!Has(pieces, 2)) {
        Abandon("link openui_xiwangshu without its value: abandoned");
        return;
    }
    // The number chooses the action: 1 opens the panel, 0 sends a request without opening one, and
    // other numbers do nothing.
    const int32_t n = Value(pieces, 2);
    if (n == 1)
        PostThree(kShowTrees, needBack, Act());
    else if (n == 0)
        CservicesDailyActivity::SendShangHua();
}

void UrlTriggerOpeners::OpenShowItem(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenShowItem_String_arr__Void__Delegate", nullptr, pieces);
    if (!Has(pieces, 2)) {
        Abandon("link openui_ShowItem without its item id: abandoned");
        return;
    }
    // Looked up before the item is created, so an unknown id ends with a log entry that names it.
    const T_base_item* config = LoadConfigManager::GetItemBaseConfig(pieces[2]);
    if (!config) {
        Abandon("link openui_ShowItem: item " + pieces[2] + " is not in the item table; nothing shown");
        return;
    }
    const int32_t id = Value(pieces, 2);
    // Builds a temporary item just for the tooltip. Its id and table row are filled in by hand
    // before ShowTip receives it.
    BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
    if (!item) return;
    item->ItemId = id;
    item->ItemConfig = config;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, false);
}
