/*
 * Runs the fight page of a guild boss from server timestamps. Show stores the end and spawn times
 * and cuts the rating into stages; Update then runs up to three countdowns of about one tick a
 * second, each with its own flag and last-tick time. The rating shares the instance countdown's
 * tick: SetAppraiseInfo queues the stage lengths and CheckAppraiseInfo takes the next one when the
 * current stage has run out, which lowers the stars and may start the banner routine.
 * UpdateMonstNum opens the drop phase and stops the rating. The star layout changes only if Awake
 * has collected exactly three sprites.
 */
#include "features/trial/views/GS_GuildBoss1.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using engine::Vector3;

// The template sets these members by the quoted names, so a member renamed in C++ must keep its
// string for as long as the template uses it.
CORV_TYPE(GS_GuildBoss1, PageBase, Field("BossTimeObj", &GS_GuildBoss1::BossTimeObj),
          Field("InfobgObj", &GS_GuildBoss1::InfobgObj), Field("OverTime", &GS_GuildBoss1::OverTime),
          Field("BossTimeDes", &GS_GuildBoss1::BossTimeDes), Field("BossTimeOverDes", &GS_GuildBoss1::BossTimeOverDes),
          Field("BossTime", &GS_GuildBoss1::BossTime), Field("MapName", &GS_GuildBoss1::MapName),
          Field("KillState", &GS_GuildBoss1::KillState), Field("TipsDes", &GS_GuildBoss1::TipsDes),
          Field("DropTimeObj", &GS_GuildBoss1::DropTimeObj), Field("BossDieDes", &GS_GuildBoss1::BossDieDes),
          Field("DropTimeDes", &GS_GuildBoss1::DropTimeDes), Field("IconArrow", &GS_GuildBoss1::IconArrow),
          Field("IconsTween", &GS_GuildBoss1::IconsTween), Field("LeftTogWgt", &GS_GuildBoss1::LeftTogWgt),
          Field("AppraisePanel", &GS_GuildBoss1::AppraisePanel), Field("StarTrans", &GS_GuildBoss1::StarTrans),
          Field("AppraiseTip", &GS_GuildBoss1::AppraiseTip), Field("AppraiseInfo", &GS_GuildBoss1::AppraiseInfo),
          Field("AppraiseCurve", &GS_GuildBoss1::AppraiseCurve), Field("AppraiseCurve2", &GS_GuildBoss1::AppraiseCurve2),
          Field("AppraiseCurve3", &GS_GuildBoss1::AppraiseCurve3), Field("AppraiseCurve4", &GS_GuildBoss1::AppraiseCurve4),
          Field("BeginPos", &GS_GuildBoss1::BeginPos), Field("MidPos", &GS_GuildBoss1::MidPos),
          Field("EndPos", &GS_GuildBoss1::EndPos), Method("QuitMap", &GS_GuildBoss1::QuitMap),
          Method("OnClickArrow", &GS_GuildBoss1::OnClickArrow));

namespace {

// Key of the daily activity row whose MAP_ID gives the page its map name.
constexpr int32_t kGuildBossActivity = 72;
// Milliseconds the spawn block stays up after its countdown has ended, which leaves time to read
// the text set at that moment.
constexpr int kHideBossTimeMs = 2000;

std::string FundText(std::string_view key) { return common::GameTexts::Language("copyend", key); }
std::string FundTip(std::string_view key) { return common::GameTexts::Language("tooltip", key); }
// Server seconds, the clock that the end, spawn and drop times are compared with.
int32_t FundNow() { return TimerManager::Main().GetServerSeconds(); }

// Where the shown stars sit, by the number shown (index 0 is one star); hidden stars have no place.
struct StarPlace {
    bool shown;
    Vector3 at;
};
// The row is the star count less one, the column the sprite's index in appraiseStars. Two stars
// use row 1: sprite 0 is hidden, sprites 1 and 2 stand at x -144.4 and -112.7.
constexpr StarPlace kStarLayout[3][3] = {
    {{false, {}}, {false, {}}, {true, {-130, 0, 0}}},
    {{false, {}}, {true, {-144.4f, 0, 0}}, {true, {-112.7f, 0, 0}}},
    {{true, {-131, 17, 0}}, {true, {-144.4f, -10.7f, 0}}, {true, {-112.7f, -11, 0}}},
};

}  // namespace

void GS_GuildBoss1::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__Awake_Void__Delegate", this);
    PageBase::Awake();
    appraiseStars.clear();
    if (!StarTrans) return;
    // The child order matters, as it picks the column of kStarLayout. A child without a UISprite
    // is skipped, which shifts the later ones down and leaves a count that SetStarPosShow may
    // refuse.
    for (int i = 0; i < StarTrans->childCount(); ++i)
        if (Ref<UISprite> s = StarTrans->GetChild(i)->gameObject()->GetComponent<UISprite>()) appraiseStars.push_back(s);
}

void GS_GuildBoss1::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__Start_Void__Delegate", this);
    PageBase::Start();
    // Adds to the anchor instead of setting it, so a second run would shift the widget by 200.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    // Puts the drop block away until UpdateMonstNum brings it in with true.
    if (DropTimeObj) UtilityTools::MoveOutOrBack(DropTimeObj, false);
    trialviews::SetText(TipsDes, FundText("fundbosstipsdes"));
}

// Gives name(0/1) before the kill and name(1/1) after it. It reads _bossName, so Show has to set
// that first.
std::string GS_GuildBoss1::KillText(int32_t num) const {
    CORV_HOTFIX_HOOK(std::string, "__GS_GuildBoss1__KillText_Int32_String__Delegate", this, num);
    return common::StringFormat::Format("{0}({1}/{2})", _bossName, num, 1);
}

// The times are points on the server clock, not durations. Keep the order: the end is settled
// before the rating is cut into stages, and _bossName is set before the texts that contain it.
void GS_GuildBoss1::Show(const T_base_instance* instanceCof, int32_t bossTime, int32_t starTime, int32_t endTime,
                         int32_t bossId) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__Show_T_base_instance_Int32_Int32_Int32_Int32_Void__Delegate", this,
                     instanceCof, bossTime, starTime, endTime, bossId);
    _endTime = endTime;
    _bossTime = bossTime;
    _instanceInfo = instanceCof;
    _bossId = bossId;
    trialviews::Show(BossTimeObj, true);
    isBossCounting = true;
    const std::vector<std::string> pieces =
        instanceCof ? config::SplitKeep(instanceCof->VAL_DATA, ',') : std::vector<std::string>{};
    // The last piece is the instance's whole length in seconds and overrides the end from the
    // message: a start at 1000 with 300,600,900 ends at 1900.
    if (!pieces.empty()) _endTime = starTime + ExtensionMethods::ToInt(pieces.back());
    else engine::LogWarning("fund boss page: the instance row has no duration; the end from the message is kept");
    // Resets the stages; the CheckAppraiseInfo call after it takes the first one at once, so the
    // stars don't wait for a tick.
    SetAppraiseInfo(pieces, _endTime - FundNow());
    CheckAppraiseInfo();
    isCounting = true;
    _isBossDie = false;
    trialviews::Show(InfobgObj, true);
    _bossName = common::GameTexts::Language("MonsterName", std::to_string(bossId));
    trialviews::SetText(KillState, KillText(0));
    const auto* activities = LoadConfigManager::DailyActivityContainer;
    if (const T_base_daily_activity* a = activities ? activities->dict.Get(kGuildBossActivity) : nullptr)
        trialviews::SetText(MapName, common::GameTexts::Language("mapname", "mapid_" + std::to_string(a->MAP_ID)));
    CServicesMap::SendChangePkMode(0);
    trialviews::SetText(BossTimeOverDes, "");
    trialviews::SetText(BossTimeDes, common::StringFormat::Format(FundText("fundbosstimesdes"), _bossName));
}

// The drop phase opens only if its end still lies ahead; a time that has passed, or equals now,
// just refreshes the kill count.
void GS_GuildBoss1::UpdateMonstNum(int32_t num, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__UpdateMonstNum_Int32_Int32_Void__Delegate", this, num, time);
    const int32_t now = FundNow();
    if (time > now) {
        isDropCounting = true;
        // Stops the rating in Update, while the instance countdown goes on.
        _isBossDie = true;
        _dropEndTime = time;
        trialviews::SetText(DropTimeDes, common::StringFormat::Format(FundText("fundbossdroptime"), time - now));
        trialviews::SetText(BossDieDes, common::StringFormat::Format(FundText("fundbossdiedes"), _bossName));
        if (DropTimeObj) UtilityTools::MoveOutOrBack(DropTimeObj, true);
    }
    trialviews::SetText(KillState, KillText(num));
}

// Touches no counting flag, so the countdowns keep their state while the block is hidden.
void GS_GuildBoss1::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(InfobgObj, !dis);
}

void GS_GuildBoss1::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__QuitMap_Void__Delegate", this);
    // Captures nothing, so it stays valid if the page goes while the dialog is open. Both requests
    // wait for the player's confirmation.
    static const std::function<void()> confirm = [] {
        CServicesMap::SendQuitMap();
        CServicesGuild::SendGuildGetInfo();
    };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmapboss"), confirm, nullptr, false, false);
}

void GS_GuildBoss1::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__OnClickArrow_Void__Delegate", this);
    // The returned state is kept and handed back on the next click.
    _flip = trialviews::FlipIcons(IconsTween, IconArrow, _flip);
}

void GS_GuildBoss1::SetAppraiseInfo(const std::vector<std::string>& pieces, int32_t timeOffest) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__SetAppraiseInfo_String_arr__Int32_Void__Delegate", this, pieces,
                     timeOffest);
    appraiseTimeQueue.clear();
    CacheAppraiseData.clear();
    appraiseTime = 0;
    for (const std::string& p : pieces) CacheAppraiseData.push_back(ExtensionMethods::ToInt(p));
    // With any other number of values the queue stays empty, and CheckAppraiseInfo then settles on
    // one star.
    if (CacheAppraiseData.size() != 3) return;
    const int32_t t1 = CacheAppraiseData[0], t2 = CacheAppraiseData[1], t3 = CacheAppraiseData[2];
    // t3 - timeOffest is the time already gone. With 300,600,900 and 800 seconds left, 100 have
    // gone, which is inside the first stage, so all three values stay and cacheTimeOffset is 100.
    if (t3 >= timeOffest && t3 - t1 < timeOffest) {
        cacheTimeOffset = t3 - timeOffest;
    } else if (t3 - t1 >= timeOffest && t3 - t2 < timeOffest) {
        cacheTimeOffset = t3 - timeOffest - t1;
        CacheAppraiseData.erase(CacheAppraiseData.begin());
    } else if (t3 - t2 >= timeOffest) {
        cacheTimeOffset = t3 - timeOffest - t2;
        CacheAppraiseData.erase(CacheAppraiseData.begin() + 1);
    }
    MaxAppraiseNum = int32_t(CacheAppraiseData.size());
    // Each stage is its value less the previous stage's length (not the previous value).
    int32_t previous = 0;
    // For 300,600,900 the entries are 300, then 600 - 300 = 300, then 900 - 300 = 600: the third
    // subtracts the second entry, not the value 600.
    for (size_t i = 0; i < CacheAppraiseData.size(); ++i) {
        const int32_t entry = i == 0 ? CacheAppraiseData[0] : CacheAppraiseData[i] - previous;
        appraiseTimeQueue.push_back(entry);
        previous = entry;
    }
}

// Runs once from Show and then on each rating tick. It takes at most one stage per call, and only
// when appraiseTime has reached zero.
void GS_GuildBoss1::CheckAppraiseInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__CheckAppraiseInfo_Void__Delegate", this);
    trialviews::SetText(AppraiseTip, common::StringFormat::Format(FundTip("appraiseTime"), appraiseTime));
    // MaxAppraiseNum is the rating that follows the running stage, so the stars shown are one
    // more. As this comes before the next stage is taken, a drop reaches the layout on the
    // following call. The first call may ask for 3 + 1 = 4, which is clamped to 3.
    SetStarPosShow(MaxAppraiseNum + 1);
    if (!appraiseTimeQueue.empty() && appraiseTime <= 0) {
        appraiseTime = appraiseTimeQueue.front();
        appraiseTimeQueue.pop_front();
        // The first stage taken is shortened by the time already gone: 300 less 100 leaves 200.
        // Later stages run their full length.
        if (!isFirst) {
            appraiseTime -= cacheTimeOffset;
            isFirst = true;
        }
        --MaxAppraiseNum;
        // Taking the first of three stages leaves 2 and plays nothing; the next two leave 1 and 0
        // and each play the banner. If only two stages were queued, the first one taken already
        // plays it.
        if (MaxAppraiseNum == 0 || MaxAppraiseNum == 1) ShowAppraiseAnimation();
        if (MaxAppraiseNum >= 1)
            trialviews::SetText(AppraiseInfo, common::StringFormat::Format(FundTip("appraiseStar"), MaxAppraiseNum));
    } else if (appraiseTimeQueue.empty()) {
        // Reached as soon as no stage is queued, even if the last one taken still has seconds
        // left. One star is final, and its tip replaces the countdown text set above.
        appraiseTime = 0;
        trialviews::SetText(AppraiseTip, FundTip("appraiseNormal"));
        trialviews::SetText(AppraiseInfo, common::StringFormat::Format(FundTip("appraiseStar"), 1));
        SetStarPosShow(1);
    }
}

void GS_GuildBoss1::SetStarPosShow(int32_t starNum) {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__SetStarPosShow_Int32_Void__Delegate", this, starNum);
    if (appraiseStars.size() != size_t(kStars)) return;
    // Keeps the row index below inside the table for any number passed in.
    starNum = std::clamp(starNum, 1, kStars);
    for (int i = 0; i < kStars; ++i) {
        const StarPlace& place = kStarLayout[starNum - 1][i];
        const Ref<UISprite>& star = appraiseStars[size_t(i)];
        if (!star) continue;
        star->gameObject()->SetActive(place.shown);
        if (place.shown) star->transform()->SetLocalPosition(place.at);
    }
}

void GS_GuildBoss1::ShowAppraiseAnimation() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__ShowAppraiseAnimation_Void__Delegate", this);
    if (!AppraisePanel) return;
    // Counts banners started, whether or not they run to their end.
    ++bannersPlayed;
    StartCoroutine(PlayBanner(Ref<GS_GuildBoss1>(this)));
}

// Static, with the page passed as a reference of its own, so the routine can test after a wait
// whether the page still exists.
engine::Routine GS_GuildBoss1::PlayBanner(Ref<GS_GuildBoss1> self) {
    if (!self || !self->AppraisePanel) co_return;
    self->AppraisePanel->transform()->SetLocalPosition(self->BeginPos);
    // Each step starts when the one before has run its second (the last one half a second).
    const struct {
        bool move;
        Vector3 to;
        float seconds;
        engine::AnimationCurve GS_GuildBoss1::*curve;
    } steps[] = {{true, self->MidPos, 1.0f, &GS_GuildBoss1::AppraiseCurve},
                 {true, self->MidPos, 1.0f, &GS_GuildBoss1::AppraiseCurve4},
                 {true, self->EndPos, 1.0f, &GS_GuildBoss1::AppraiseCurve2},
                 {false, Vector3(1.2f, 1.2f, 1.2f), 0.5f, &GS_GuildBoss1::AppraiseCurve3}};
    // Takes 3.5 seconds in all. The second move aims at MidPos again, which gives the banner a
    // second there before it leaves for EndPos and is scaled to 1.2.
    for (const auto& s : steps) {
        // Checked on each step because the page or the panel may have gone during the wait before
        // it.
        if (!self || !self->AppraisePanel) co_return;
        Ref<UITweener> tw;
        if (s.move) tw = TweenPosition::Begin(self->AppraisePanel, s.seconds, s.to);
        else tw = TweenScale::Begin(self->AppraisePanel, s.seconds, s.to);
        if (tw) tw->animationCurve = (*self).*(s.curve);
        co_await engine::WaitForSeconds{s.seconds};
    }
}

void GS_GuildBoss1::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_GuildBoss1__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    const int32_t server = FundNow();
    if (isCounting && now - cacheTime > 1.0f) {
        if (_endTime > server) {
            trialviews::SetText(OverTime, UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
        } else {
            trialviews::SetText(OverTime, "00:00");
            // Also ends the rating, whose tick sits in this block; it still runs once more below.
            isCounting = false;
        }
        // The rating stops once the boss is dead.
        if (!_isBossDie) {
            // Stepped once per tick, whereas the time texts are worked out afresh from the server
            // clock.
            if (appraiseTime > 0) --appraiseTime;
            CheckAppraiseInfo();
        }
        cacheTime = now;
    }
    if (isBossCounting && now - cacheBossTime > 1.0f) {
        if (_bossTime > server) {
            trialviews::SetText(BossTime, UtilityTools::ConvertIntToTimeFormat(_bossTime - server, 1));
        } else {
            trialviews::SetText(BossTime, "");
            trialviews::SetText(BossTimeDes, "");
            trialviews::SetText(BossTimeOverDes, common::StringFormat::Format(FundText("fundbosstimesdes1"), _bossName));
            isBossCounting = false;
            // The callback holds the block itself and not the page, so it doesn't depend on the
            // page two seconds later.
            Ref<engine::GameObject> block = BossTimeObj;
            TimerManager::Main().doOnce(kHideBossTimeMs, [block] { trialviews::Show(block, false); });
        }
        cacheBossTime = now;
    }
    if (isDropCounting && now - cacheDropTime > 1.0f) {
        if (_dropEndTime > server) {
            trialviews::SetText(DropTimeDes, common::StringFormat::Format(FundText("fundbossdroptime"), _dropEndTime - server));
        } else {
            // Cleared so that the block is sent away once, not on every later tick.
            isDropCounting = false;
            if (DropTimeObj) UtilityTools::MoveOutOrBack(DropTimeObj, false);
        }
        cacheDropTime = now;
    }
}
