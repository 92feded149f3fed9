// The login-gift, welfare-hall and operator-activity red dots.
#include "features/welfare/AwardData.h"
#include "hotfix/Hook.h"
#include "ui/CheckRedCalls.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class LoginGift_CheckCommond : public CheckRedCommand {
public:
    // The type set here is what CheckCondition compares with, so the command answers for this one
    // AppType only.
    LoginGift_CheckCommond() { appType = AppType::LoginGift; }
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__LoginGift_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__LoginGift_CheckCommond__Excute_Void__Delegate", this);
        SendTest([] {
            // The lookup by name gives a general pointer, and the cast asks for the red-dot
            // interface. A missing object, or one without that interface, becomes null and counts
            // as not red.
            auto* calls = dynamic_cast<LoginGiftRedCalls*>(PadDataManager::Get("_logingiftData"));
            return calls && calls->CheckIsRewardRead();
        });
    }
};

// Posts whether or not a sign-in state has arrived; the main screen asks the current data.
class Wellfare_CheckCommond : public CheckRedCommand {
public:
    Wellfare_CheckCommond() { appType = AppType::NewWellfare; }
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Wellfare_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Wellfare_CheckCommond__Excute_Void__Delegate", this);
        SendTest([] {
            // Looked up inside the test, so the current data object is asked; none means no dot.
            AwardData* a = AwardData::Get();
            return a && a->CheckWellfareSimpleRed();
        });
    }
};

class BackStage_CheckCommond : public CheckRedCommand {
public:
    BackStage_CheckCommond() { appType = AppType::BackStage; }
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__BackStage_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__BackStage_CheckCommond__Excute_Void__Delegate", this);
        // This command does not use SendTest: the whole check is left to the host's callback, and
        // nothing happens while that is unset.
        if (BackstageRedHost::CheckAllSingleRed) BackstageRedHost::CheckAllSingleRed();
    }
};

}  // namespace

// The classes are local to this source file, so these lines must stay in it; a new command needs
// its own line.
CORV_RED_COMMAND(LoginGift_CheckCommond)
CORV_RED_COMMAND(Wellfare_CheckCommond)
CORV_RED_COMMAND(BackStage_CheckCommond)
