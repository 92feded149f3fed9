#include "features/photo/Pad_PhotoData.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "hotfix/Hook.h"

std::string Pad_PhotoData::DeleteStr(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_PhotoData__DeleteStr_Int32_String__Delegate", nullptr, id);
    std::string text = common::GameTexts::Language("Photo", "des_" + std::to_string(id));
    std::replace(text.begin(), text.end(), '|', ',');
    return text;
}
