/*
 * Builds the shared set of hooks on the first call and returns that same object afterwards.
 */
#include "ui/tips/TipServices.h"
#include "hotfix/Hook.h"

TipServices& TipServices::Get() {
    CORV_HOTFIX_HOOK(TipServices&, "__TipServices__Get_Object__Delegate", nullptr);
    static TipServices services;
    return services;
}
