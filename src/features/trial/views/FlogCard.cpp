/*
 * Runs one reward card from tap to reward and back. SetPos resets the card, SetCost prices it, and
 * a tap goes through ClickUIButton, which checks flips left and money before Flip sends the
 * request. Flip does not turn the card: the turn starts when PlayPositive is called, and the two
 * finish callbacks swap the sides halfway. mNowDown, the side last tapped, tells those callbacks
 * which way the card is going.
 */
#include "features/trial/views/FlogCard.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

// Lists the members the template sets; the running state (tweens, position, cost, tap flags) is
// left out.
CORV_TYPE(FlogCard, engine::Behaviour, Field("Type", &FlogCard::Type), Field("positive", &FlogCard::positive),
          Field("reverse", &FlogCard::reverse), Field("Reward", &FlogCard::Reward), Field("parent", &FlogCard::parent),
          Field("parent2", &FlogCard::parent2), Field("YbIcon", &FlogCard::YbIcon), Field("CostLab", &FlogCard::CostLab),
          Field("HaveClickLab", &FlogCard::HaveClickLab), Field("duration", &FlogCard::duration));

namespace {

std::string BattleText(std::string_view key) { return common::GameTexts::Language("copybattle", key); }

// Gives the side its rotation tween, adding one when the template has none; a missing side yields
// an empty Ref, which callers test.
Ref<TweenRotation> TweenOf(const Ref<engine::GameObject>& face) {
    if (!face) return {};
    Ref<TweenRotation> t = face->GetComponent<TweenRotation>();
    return t ? t : face->AddComponent<TweenRotation>();
}

}  // namespace

void FlogCard::Start() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__Start_Void__Delegate", this);
    trialviews::SetText(HaveClickLab, BattleText("haveclick"));
}

// Picks the owning page by card type: parent for an instance result, parent2 for a hero trial.
// Another type, an unset page or a page without the host interface gives null, which ClickUIButton
// treats as no flips left.
FlogCardHostCalls* FlogCard::Host() const {
    CORV_HOTFIX_HOOK(FlogCardHostCalls*, "__FlogCard__Host_FlogCardHostCalls__Delegate", this);
    const Ref<engine::Behaviour>& page = Type == int32_t(CopyType::Simple) ? parent : parent2;
    if (Type != int32_t(CopyType::Simple) && Type != int32_t(CopyType::HeroTest)) return nullptr;
    return page ? dynamic_cast<FlogCardHostCalls*>(page.get()) : nullptr;
}

void FlogCard::SetPos(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__FlogCard__SetPos_Int32_Void__Delegate", this, pos);
    CardPos = pos;
    // Cleared so that a card used again for a new row can be priced and tapped.
    HaveClick_ = false;
    ResetCard();
}

void FlogCard::SetCost(int32_t cost) {
    CORV_HOTFIX_HOOK(void, "__FlogCard__SetCost_Int32_Void__Delegate", this, cost);
    // A flipped card keeps the price it was flipped at when the rest of the row is repriced.
    if (HaveClick_) return;
    Cost = cost;
    if (YbIcon) YbIcon->SetActive(cost != 0);
    trialviews::SetText(CostLab, cost == 0 ? BattleText("free") : std::to_string(cost));
}

void FlogCard::SetReward(int32_t itemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__FlogCard__SetReward_Int32_Int32_Void__Delegate", this, itemid, num);
    if (!Reward) return;
    Reward->SetValue(GuiBagItem::Value(itemid), false);
    // A plain count: 0 and 1 are not written.
    Reward->SetSpecialNum(UIUtility::GetSuitBagItemNum(num), false, false, false);
}

void FlogCard::PlayPositive() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__PlayPositive_Void__Delegate", this);
    if (mPositiveTween) mPositiveTween->PlayForward();
}

void FlogCard::PlayReverse() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__PlayReverse_Void__Delegate", this);
    if (mReverseTween) mReverseTween->PlayReverse();
}

void FlogCard::ClickPositive() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__ClickPositive_Void__Delegate", this);
    // Goes through the same path as a finger tap, so the checks on flips and money apply here too.
    ClickUIButton(positive);
}

void FlogCard::ResetCard() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__ResetCard_Void__Delegate", this);
    mPositiveTween = TweenOf(positive);
    mReverseTween = TweenOf(reverse);
    // Stopped before the angles are set, or a turn still running would overwrite them.
    for (const Ref<TweenRotation>& t : {mPositiveTween, mReverseTween})
        if (t) t->SetEnabled(false);
    if (positive) positive->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    // The reward side waits edge-on at 90 degrees, where the other side's turn ends, so the two
    // turns join into one.
    if (reverse) reverse->transform()->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    // Face down: only the back shows and takes a finger; the face comes with the turn.
    if (positive) positive->SetActive(true);
    if (reverse) reverse->SetActive(false);
    Ref<FlogCard> self(this);
    if (mPositiveTween) {
        mPositiveTween->from = engine::Vector3(0, 0, 0);
        mPositiveTween->to = engine::Vector3(0, 90, 0);
        mPositiveTween->duration = duration;
        // ResetCard runs for every SetPos; without clearing, each run would add another callback
        // and the sides would be swapped several times per turn.
        mPositiveTween->onFinished.clear();
        mPositiveTween->AddOnFinished(EventDelegate([self] {
            if (self) self->OnPositiveFinished();
        }));
    }
    if (mReverseTween) {
        // Runs opposite to the other tween: forward brings the reward side from 90 to 0, and
        // PlayReverse takes it back out to 90.
        mReverseTween->from = engine::Vector3(0, 90, 0);
        mReverseTween->to = engine::Vector3(0, 0, 0);
        mReverseTween->duration = duration;
        mReverseTween->onFinished.clear();
        mReverseTween->AddOnFinished(EventDelegate([self] {
            if (self) self->OnReverseFinished();
        }));
    }
    for (const Ref<engine::GameObject>& face : {positive, reverse})
        if (face)
            UIEventListener::Get(face)->onClick = [self](Ref<engine::GameObject> go) {
                if (self) self->ClickUIButton(go);
            };
}

// The flip, whether tapped straight away or confirmed in the paid-flip dialog.
void FlogCard::Flip() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__Flip_Void__Delegate", this);
    // Set before the request goes out, so another tap while the answer is on its way cannot ask
    // for a second reward.
    HaveClick_ = true;
    if (Type == int32_t(CopyType::Simple)) CServicesInstance::SendGetCardReward(CardPos);
    else CServicesJct::SendGetHeroCardReward(CardPos);
    if (FlogCardHostCalls* host = Host()) host->SetAutoFlog(true);
    trialviews::PlayClick();
}

void FlogCard::ClickUIButton(Ref<engine::GameObject> click) {
    CORV_HOTFIX_HOOK(void, "__FlogCard__ClickUIButton_GameObject_Void__Delegate", this, click);
    // Recorded before any check, because the finish callbacks compare it with the two sides to
    // choose the direction.
    mNowDown = click;
    if (click && click == positive && !HaveClick_) {
        FlogCardHostCalls* host = Host();
        if (!host || !host->CanFlog()) {
            trialviews::MidTip(BattleText("notimes"));
            return;
        }
        const RoleInfo* role = PlayerManager::characterInfo;
        // With a Cost of 20 and a bndyb of 15 the tap ends here; a bndyb of exactly 20 is enough.
        if (!role || role->bndyb < Cost) {
            trialviews::MidTip(BattleText("nomoney"));
            return;
        }
        Pad_CopyBattleData* battle = Pad_CopyBattleData::Get();
        // Only a paid flip asks first, and only while the notice is on; a free card, with Cost 0,
        // flips at once.
        if (Cost > 0 && battle && battle->FlogCardNotice) {
            Ref<FlogCard> self(this);
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowDialogTip(
                    common::GameTexts::Language("textmsg", "text65"),
                    [self] {
                        if (self) self->Flip();
                    },
                    {},
                    [](bool on) {
                        // Ticking the dialog's box turns the notice off, so later paid flips skip
                        // the question.
                        if (Pad_CopyBattleData* b = Pad_CopyBattleData::Get()) b->FlogCardNotice = !on;
                    },
                    common::GameTexts::Language("maingui", "familiarcloseTips"), false, false, "", "");
            trialviews::PlayClick();
            return;
        }
        Flip();
        return;
    }
    // Only the reward side turns from the tap itself. A tap on the other side of an already
    // flipped card just plays the click.
    if (click && click == reverse) PlayReverse();
    trialviews::PlayClick();
}

void FlogCard::OnPositiveFinished() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__OnPositiveFinished_Void__Delegate", this);
    // The back has turned edge-on: the face takes its place and turns in.
    if (mNowDown && mNowDown == positive && mReverseTween) {
        if (positive) positive->SetActive(false);
        if (reverse) reverse->SetActive(true);
        mReverseTween->PlayForward();
    }
    // The level-14 record point of the inland channel.
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    const RoleInfo* role = PlayerManager::characterInfo;
    // Stands outside the swap, so it does not depend on which side was tapped. The config value
    // has to be exactly "True".
    if (post && post->VALUE == "True" && PlatformSdkManager::Instance() && role && role->level_() == 14)
        PlatformSdkManager::Instance()->InlandGameRecordPoint(std::to_string(role->playerid), "Level14", "10");
}

void FlogCard::OnReverseFinished() {
    CORV_HOTFIX_HOOK(void, "__FlogCard__OnReverseFinished_Void__Delegate", this);
    // The mirror of the test above: the first side comes back only if the reward side was tapped,
    // so a card that has just shown its reward stays on it.
    if (mNowDown && mNowDown == reverse && mPositiveTween) {
        if (reverse) reverse->SetActive(false);
        if (positive) positive->SetActive(true);
        mPositiveTween->PlayReverse();
    }
}
