// The bag and compose red dots: the common rule of their data objects (the bag icon follows the tail data).
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Answers only for the inherited appType, and CheckCondition gives false for any other type.
// Excute adds no rule of its own: the dot is decided by the base class from the type and data name
// passed to the constructor.
class Bag_CheckCommond : public DataRedCheckCommond {
public:
    Bag_CheckCommond() : DataRedCheckCommond(AppType::Bag, "TailData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Bag_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Bag_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

// Same pattern as the bag's check, with another type and data name.
class Compose_CheckCommond : public DataRedCheckCommond {
public:
    Compose_CheckCommond() : DataRedCheckCommond(AppType::Compose, "PadComposeData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Compose_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Compose_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

// The classes sit in an unnamed namespace, so other source files cannot name them; these lines
// must stay in this file.
CORV_RED_COMMAND(Bag_CheckCommond)
CORV_RED_COMMAND(Compose_CheckCommond)
