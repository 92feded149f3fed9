#pragma once
// Drop looks by drop kind (the game constants read them from "gamealldropinfos").
#include <cstdint>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "core/data/DropInfo.h"
#include "hotfix/Hook.h"

class DropTypeInfors {
public:
    DropTypeInfors() = default;
    // From the text of "gamealldropinfos": entries "type,model id,sound" split at ";" (empty
    // entries skipped); an entry of three parts whose first two are integers is used, a later
    // one for the same type replacing an earlier; any other entry is skipped.
    explicit DropTypeInfors(std::string_view content);

    // The model id of a type, -1 without an entry.
    int32_t GetModelIDByType(int32_t type) const {
        CORV_HOTFIX_HOOK(int32_t, "__DropTypeInfors__GetModelIDByType_Int32_Int32__Delegate", this, type);
        const DropInfo* d = allDropInfos.Find(type);
        return d ? d->dropIID : -1;
    }
    // The drop sound of a type, empty without an entry.
    std::string GetAudioNameByType(int32_t type) const {
        CORV_HOTFIX_HOOK(std::string, "__DropTypeInfors__GetAudioNameByType_Int32_String__Delegate", this, type);
        const DropInfo* d = allDropInfos.Find(type);
        return d ? d->dropAudioName : std::string();
    }

    common::OrderedMap<int32_t, DropInfo> allDropInfos;
};
