// The guild red dot: the common rule of the guild data.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// The base constructor receives the app type, the data name and the rule; this class then answers
// only for that app type, and any other gives false. Excute adds nothing to the base run except
// its own hotfix hook.
class Clan_CheckCommond : public DataRedCheckCommond {
public:
    Clan_CheckCommond() : DataRedCheckCommond(AppType::Clan, "clanData", Source::Game, Rule::Base) {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Clan_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Clan_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Clan_CheckCommond)
