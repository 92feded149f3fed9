// The mail red dot: the common rule of the mail data.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Mail_CheckCommond : public DataRedCheckCommond {
public:
    // The whole setup goes to the base class, including the "mailData" key.
    Mail_CheckCommond() : DataRedCheckCommond(AppType::Mail, "mailData", Source::Game, Rule::Base) {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Mail_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        // True just for the app type given to the constructor, whatever the mail data holds.
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Mail_CheckCommond__Excute_Void__Delegate", this);
        // The qualified name calls the base body directly; a plain Excute() would call this
        // override again without end.
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Mail_CheckCommond)
