/*
 * Shows a guild boss fight whose map name and rewards come from one expedition table row, with a
 * countdown to the end of the instance. Show stores the end time, looks up the row, fills the
 * reward grid and starts the fight's count-in; Update then refreshes the time about once a second
 * until it runs out. The count-in runs on the login session instead of the page, and hands over
 * the joystick and auto-play when its pictures are done.
 */
#include "features/trial/views/GS_GuildBoss2.h"

#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_yuanzheng.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/panel/FightStartPictures.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(GS_GuildBoss2, PageBase, Field("InfobgObj", &GS_GuildBoss2::InfobgObj), Field("OverTime", &GS_GuildBoss2::OverTime),
          Field("MapName", &GS_GuildBoss2::MapName), Field("KillState", &GS_GuildBoss2::KillState),
          Field("TipsDes", &GS_GuildBoss2::TipsDes), Field("AwardLab", &GS_GuildBoss2::AwardLab),
          Field("BagItem", &GS_GuildBoss2::BagItem), Field("RewardGrid", &GS_GuildBoss2::RewardGrid),
          Field("Box", &GS_GuildBoss2::Box), Field("TipTexture", &GS_GuildBoss2::TipTexture),
          Field("IconArrow", &GS_GuildBoss2::IconArrow), Field("IconsTween", &GS_GuildBoss2::IconsTween),
          Field("LeftTogWgt", &GS_GuildBoss2::LeftTogWgt), Method("QuitMap", &GS_GuildBoss2::QuitMap),
          Method("OnClickArrow", &GS_GuildBoss2::OnClickArrow));

namespace {
constexpr auto kYuanGuAutoGame = MainGuiEvents::AutoGame;
std::string YuanGuText(std::string_view key) { return common::GameTexts::Language("copyend", key); }
}  // namespace

void GS_GuildBoss2::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__Start_Void__Delegate", this);
    PageBase::Start();
    // Adds to the anchor's current offset, so it must run once per page.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    trialviews::SetText(KillState, YuanGuText("yuangubossdes"));
    trialviews::SetText(TipsDes, YuanGuText("yuangubosstipsdes"));
    trialviews::SetText(AwardLab, YuanGuText("yuangubossaward"));
}

// endTime is a point on the server clock, and id is the key of the table row. Each call starts a
// count-in of its own, so call it once per fight.
void GS_GuildBoss2::Show(int32_t endTime, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__Show_Int32_Int32_Void__Delegate", this, endTime, id);
    _endTime = endTime;
    isCounting = true;
    trialviews::Show(InfobgObj, true);
    const auto* table = LoadConfigManager::YuanZhengContainer;
    // Null when the table or the row is missing. The countdown and the count-in still run in that
    // case.
    tempCof = table ? table->dict.Get(id) : nullptr;
    if (tempCof) {
        trialviews::SetText(MapName, common::GameTexts::Language("mapname", "mapid_" + std::to_string(tempCof->MAP_ID)));
        ShowAward();
    } else {
        engine::LogWarning("Yuangu boss page: no yuanzheng row " + std::to_string(id) + "; the map name and rewards stay");
    }
    CServicesMap::SendChangePkMode(0);
    // On the system behaviour, so the count runs out even when the page goes.
    if (LoginSession* runner = LoginSession::instance) runner->StartCoroutine(StarTimeTip(Ref<GS_GuildBoss2>(this)));
    else engine::LogWarning("Yuangu boss page: no system behaviour to run the start countdown on");
}

// Joins the two lists with one semicolon: "a" and "b" give "a;b", and "a" alone gives "a" with no
// trailing separator. Kill rewards without fight rewards give an empty text, since the first list
// decides whether the second is added.
std::string GS_GuildBoss2::AwardText(const T_base_yuanzheng* cof) {
    CORV_HOTFIX_HOOK(std::string, "__GS_GuildBoss2__AwardText_Object_String__Delegate", nullptr, cof);
    if (!cof) return {};
    std::string text = cof->REWARD_INFO;
    if (!cof->REWARD_INFO.empty() && !cof->REWARD_INFO_KILL.empty()) text += ";" + cof->REWARD_INFO_KILL;
    return text;
}

// Reads tempCof, so Show has to look up the row first. Without BagItem, whose object is handed
// over for the cells, itemaward is still updated but the grid is left alone.
void GS_GuildBoss2::ShowAward() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__ShowAward_Void__Delegate", this);
    itemaward = AwardText(tempCof);
    if (BagItem) UtilityTools::AddRewardToGrid(BagItem->gameObject(), itemaward, RewardGrid, false, false, "", false);
}

// Leaves isCounting as it is, so the time goes on while the block is hidden.
void GS_GuildBoss2::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(InfobgObj, !dis);
}

void GS_GuildBoss2::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__QuitMap_Void__Delegate", this);
    // Captures nothing, so it doesn't depend on the page when the player answers. Unlike
    // GS_GuildBoss1, it doesn't ask for the guild's info afterwards.
    static const std::function<void()> confirm = [] { CServicesMap::SendQuitMap(); };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmapboss"), confirm, nullptr, false, false);
}

void GS_GuildBoss2::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__OnClickArrow_Void__Delegate", this);
    _flip = trialviews::FlipIcons(IconsTween, IconArrow, _flip);
}

void GS_GuildBoss2::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__SetTexture_String_Void__Delegate", this, txtName);
    if (TipTexture) LoadTextureUi(TipTexture, txtName, true, {});
}

// The order is the point: joystick and auto-play wait until the pictures have finished. After the
// wait the page is no longer used, so these two steps work without it.
engine::Routine GS_GuildBoss2::StarTimeTip(Ref<GS_GuildBoss2> page) {
    co_await pvppanel::ShowFightStartPictures(page);
    // The callback may be unset, and calling an empty one would throw.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
    PostUi(kYuanGuAutoGame);
}

void GS_GuildBoss2::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss2__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // cacheTime changes only on a tick, so frames in between stop here and the text is rebuilt
    // about once a second.
    if (!isCounting || now - cacheTime <= 1.0f) return;
    const int32_t server = TimerManager::Main().GetServerSeconds();
    // Worked out from the server clock on each tick, so a slow frame adds no drift: an end at 1000
    // seen at 940 shows 60 seconds.
    if (_endTime > server) {
        trialviews::SetText(OverTime, UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
    } else {
        trialviews::SetText(OverTime, "00:00");
        // Leaves 00:00 standing and stops the ticks until Show sets the flag again.
        isCounting = false;
    }
    cacheTime = now;
}
