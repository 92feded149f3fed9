/*
 * Keeps the owned photo titles and the chosen one, and passes the chosen title's caption on. Both
 * server messages update the state first and then call PushCaption, which looks the title up by
 * currID, splits its text and hands two lines to the SetWenYi callback. If the callback is not set
 * the caption is dropped, while the ids are kept.
 */
#include "features/photo/Pad_PhotoData.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_photograph_info.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"

Pad_PhotoData* Pad_PhotoData::Get() {
    CORV_HOTFIX_HOOK(Pad_PhotoData*, "__Pad_PhotoData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_PhotoData>("_photoData");
}

namespace {
// Registers at program start under the same key that Get looks up; the two strings must stay
// equal.
const PadDataManager::Registration<Pad_PhotoData> kRegistration("_photoData");
}  // namespace

void Pad_PhotoData::HavePhotDataInfo(const Com::Message::S_ASK_PHOTO_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PhotoData__HavePhotDataInfo_S_ASK_PHOTO_INFO_Void__Delegate", this, msg);
    HaveWenYiID.assign(msg.id().begin(), msg.id().end());
    // An id of 0 means no choice was sent, and the former currID stays.
    if (msg.lastid() != 0) currID = msg.lastid();
    PushCaption();
}

void Pad_PhotoData::SetLastId(const Com::Message::S_CHOOSE_PHOTO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PhotoData__SetLastId_S_CHOOSE_PHOTO_Void__Delegate", this, msg);
    currID = msg.id();
    PushCaption();
}

void Pad_PhotoData::PushCaption() {
    CORV_HOTFIX_HOOK(void, "__Pad_PhotoData__PushCaption_Void__Delegate", this);
    // An unknown title or a missing table yields no lines, and the caption shown before remains.
    const std::vector<std::string> lines = InitLastInfo();
    if (lines.size() >= 2) SetLastInfo(lines[0], lines[1]);
}

std::vector<std::string> Pad_PhotoData::InitLastInfo() const {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Pad_PhotoData__InitLastInfo_String_arr___Delegate", this);
    const auto* table = LoadConfigManager::photoContainer;
    if (!table) return {};
    for (const T_base_photograph_info& row : table->list)
        if (row.ID == currID) return split(row.ID);
    return {};
}

// A text "a|b" gives "a" and "b"; "a" alone gives "a" and an empty line. Longer results are not
// cut, but PushCaption reads the first two.
std::vector<std::string> Pad_PhotoData::split(int32_t id) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Pad_PhotoData__split_Int32_String_arr___Delegate", nullptr, id);
    std::vector<std::string> lines = config::SplitKeep(common::GameTexts::Language("Photo", "des_" + std::to_string(id)), '|');
    if (lines.size() < 2) lines.resize(2);
    return lines;
}

std::string Pad_PhotoData::DeleteStr(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_PhotoData__DeleteStr_Int32_String__Delegate", nullptr, id);
    std::string text = common::GameTexts::Language("Photo", "des_" + std::to_string(id));
    std::replace(text.begin(), text.end(), '|', ',');
    return text;
}

void Pad_PhotoData::SetLastInfo(const std::string& up, const std::string& down) {
    CORV_HOTFIX_HOOK(void, "__Pad_PhotoData__SetLastInfo_String_String_Void__Delegate", this, up, down);
    if (SetWenYi) SetWenYi(up, down);
}
