/*
 * Drives the in-map panel of one BBT floor: time left, survivors, escapes, rewards and the picture
 * countdown at the start. Show has to come first, as it stores the floor row, the escape limit and
 * the end time that the other methods read. After that UpdateData refreshes the two counts as they
 * change, while Update rewrites the clock about once a second. The start countdown runs as a
 * separate routine that can outlive the page.
 */
#include "features/trial/views/GS_BaBie.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CServicesInstance.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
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
#include "world/player/WorldManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(GS_BaBie, PageBase, Field("InfobgObj", &GS_BaBie::InfobgObj), Field("OverTime", &GS_BaBie::OverTime),
          Field("MapName", &GS_BaBie::MapName), Field("TipsDes", &GS_BaBie::TipsDes), Field("SaveNum", &GS_BaBie::SaveNum),
          Field("OutNum", &GS_BaBie::OutNum), Field("AwardLab", &GS_BaBie::AwardLab),
          Field("TaoPaoBarSpr", &GS_BaBie::TaoPaoBarSpr), Field("TaoPaoNumSpr", &GS_BaBie::TaoPaoNumSpr),
          Field("BagItem", &GS_BaBie::BagItem), Field("RewardGrid", &GS_BaBie::RewardGrid), Field("Box", &GS_BaBie::Box),
          Field("TipTexture", &GS_BaBie::TipTexture), Field("IconArrow", &GS_BaBie::IconArrow),
          Field("IconsTween", &GS_BaBie::IconsTween), Field("QuitBtnDes", &GS_BaBie::QuitBtnDes),
          Field("LeftTogWgt", &GS_BaBie::LeftTogWgt), Method("QuitMap", &GS_BaBie::QuitMap),
          Method("OnClickArrow", &GS_BaBie::OnClickArrow));

namespace {

constexpr auto kBbtAutoGame = MainGuiEvents::AutoGame;
// Width of one escape mark; the bar is as wide as the limit needs, so a limit of 3 gives 120.
constexpr int kEscapeMarkWidth = 40;

std::string GuideText(std::string_view key) { return common::GameTexts::Language("copyguide", key); }

}  // namespace

void GS_BaBie::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__Start_Void__Delegate", this);
    PageBase::Start();
    // Added to the current anchor, not set, so each run of Start on the same widget would shift it
    // by another 100.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    trialviews::SetText(QuitBtnDes, GuideText("quitbtnname"));
    trialviews::SetText(TipsDes, GuideText("bbttiaojian"));
    trialviews::SetText(AwardLab, GuideText("bbtraward"));
}

// The duration in seconds is the last comma-separated part of the data, or the whole string when
// it has no comma. A start of 1000 with "1,5,600" gives 1600. A part that does not parse gives no
// end time. The start has to be in server seconds, since Update compares the result with the
// server clock.
std::optional<int32_t> GS_BaBie::EndTime(int32_t startTime, const std::string& valData) {
    CORV_HOTFIX_HOOK(std::optional<int32_t>, "__GS_BaBie__EndTime_Int32_String_Int32__Delegate", nullptr, startTime,
                     valData);
    const std::string last = valData.substr(valData.rfind(',') == std::string::npos ? 0 : valData.rfind(',') + 1);
    const std::optional<int32_t> seconds = common::NumberFormat::ParseInt32(last);
    if (!seconds) return std::nullopt;
    return startTime + *seconds;
}

void GS_BaBie::Show(int32_t startTime, const T_base_instance& cof) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__Show_Int32_T_base_instance_Void__Delegate", this, startTime, &cof);
    if (InfobgObj) InfobgObj->SetActive(true);
    // Keeps a pointer to the caller's row, so the row has to outlive the page's use of it.
    instanceinfo = &cof;
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    _outMaxNum = bbt ? bbt->GetTaoPaoMaxNum(cof.INSTANCE_SEQ) : 0;
    // Reset before UpdateData(0, 0) below, so that the marks of an earlier floor are cleared.
    oldOutNum = 0;
    isCounting = true;
    if (const auto end = EndTime(startTime, cof.VAL_DATA)) {
        _endTime = *end;
    } else {
        // No duration to count down from: the time left stays unshown.
        engine::LogErrorF("BBT floor {}: VAL_DATA \"{}\" names no duration", cof.INSTANCE_ID, cof.VAL_DATA);
        // Stops Update from counting towards an end time that was never set for this floor.
        isCounting = false;
    }
    trialviews::SetText(MapName, common::StringFormat::Format(GuideText("bbtfloor"), cof.INSTANCE_SEQ));
    ShowAward();
    UpdateData(0, 0);
    CServicesMap::SendChangePkMode(0);
    // On the system behaviour, so the count runs out even when the page goes inactive meanwhile.
    if (LoginSession* runner = LoginSession::instance) runner->StartCoroutine(StarTimeTip(Ref<GS_BaBie>(this)));
    else engine::LogWarning("BBT page: no system behaviour to run the start countdown on");
}

void GS_BaBie::ShowAward() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__ShowAward_Void__Delegate", this);
    // Emptied first because the rewards are appended; a second Show would otherwise list the
    // earlier floor's rewards too.
    itemaward.clear();
    if (instanceinfo) itemaward += instanceinfo->ITEM_REWARD_INFO;
    if (BagItem) UtilityTools::AddRewardToGrid(BagItem, itemaward, RewardGrid, true, false, "", false);
}

void GS_BaBie::UpdateData(int32_t save, int32_t outNum) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__UpdateData_Int32_Int32_Void__Delegate", this, save, outNum);
    if (TaoPaoBarSpr) TaoPaoBarSpr->SetWidth(_outMaxNum * kEscapeMarkWidth);
    // The marks are touched only when the count changes, except at 0. Without that exception the
    // first call, 0 against 0, would leave the marks as the template has them. An outNum of 2
    // lights the first two children and hides the rest.
    if (outNum != oldOutNum || oldOutNum == 0) {
        oldOutNum = outNum;
        if (TaoPaoNumSpr)
            for (int i = 0; i < TaoPaoNumSpr->transform()->childCount(); ++i)
                TaoPaoNumSpr->transform()->GetChild(i)->gameObject()->SetActive(i < outNum);
    }
    trialviews::SetText(OutNum, common::StringFormat::Format(GuideText("bbttaopao"), outNum, _outMaxNum));
    trialviews::SetText(SaveNum, common::StringFormat::Format(GuideText("bbtcunhuo"), save));
}

void GS_BaBie::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__SetDisable_Boolean_Void__Delegate", this, dis);
    // Hides the panel only; isCounting and the end time are untouched, so the clock is right when
    // the panel returns.
    if (InfobgObj) InfobgObj->SetActive(!dis);
}

void GS_BaBie::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__QuitMap_Void__Delegate", this);
    // The request to end the instance is sent only from the dialog's callback, not by the button
    // itself.
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowDialogTip(GuideText("quitbbtmap"), [] { CServicesInstance::SendBbtIntsOver(); }, {}, false, false);
}

void GS_BaBie::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__OnClickArrow_Void__Delegate", this);
    // The returned state is stored, so the next tap moves the icons the other way.
    _flip = trialviews::FlipIcons(IconsTween, IconArrow, _flip);
}

void GS_BaBie::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__SetTexture_String_Void__Delegate", this, txtName);
    if (TipTexture) LoadTextureUi(TipTexture, txtName, true, {});
}

// Takes the page as a Ref and tests it again after each wait, since the page can go away while the
// routine is suspended.
engine::Routine GS_BaBie::StarTimeTip(Ref<GS_BaBie> self) {
    if (self && self->Box) self->Box->SetActive(true);
    if (self && self->TipTexture) self->TipTexture->gameObject()->SetActive(true);
    // Five pictures of one second each, so control returns to the player about five seconds after
    // Show. The loop runs its full length even without the page.
    for (const char* image : {"ready_for_fight", "pvp_num3", "pvp_num2", "pvp_num1", "pvp_star"}) {
        if (self) self->SetTexture(image);
        co_await engine::WaitForSeconds{1.0f};
    }
    if (self) {
        if (self->Box) self->Box->SetActive(false);
        if (self->TipTexture) {
            // Drops the last picture, so it does not flash up when the texture is activated for
            // another countdown.
            self->TipTexture->SetMainTexture(nullptr);
            self->TipTexture->gameObject()->SetActive(false);
        }
    }
    // The joystick and auto-play come back whatever became of the page.
    WorldManager::ShowJoyStick(true);
    PostUi(kBbtAutoGame);
}

void GS_BaBie::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBie__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Skips the frame until more than a second has passed since the last refresh.
    if (!isCounting || now - cacheTime <= 1.0f) return;
    const int32_t serverNow = TimerManager::Main().GetServerSeconds();
    // The time left is worked out afresh from the server clock, so late or skipped frames add no
    // drift: an end of 1600 at server time 1540 shows 60 seconds.
    if (_endTime > serverNow) {
        trialviews::SetText(OverTime, UtilityTools::ConvertIntToTimeFormat(_endTime - serverNow, 1));
    } else {
        trialviews::SetText(OverTime, "00:00");
        // Zero is written once and counting stops until the next Show; running out of time does
        // not leave the map from here.
        isCounting = false;
    }
    cacheTime = now;
}
