/*
 * Fills one row of mail and reacts to taps on it. SetInfo copies the message into the row's
 * fields, expands pet-expedition reports through SetSpeicalContent, and ends in UpdateState, which
 * picks sprites and font styles from State and awards. A tap runs OnClickMail, which posts the
 * page's select and show events and reports a first reading. Awake has to run first, since it
 * finds the page and binds the tap.
 */
#include "features/social/panels/MailItem.h"

#include <charconv>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_expedition.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/social/CServicesMail.h"
#include "features/social/panels/SocialMailPage.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "ui/UIUtility.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(MailItem, engine::Behaviour, engine::Method("OnClickMail", &MailItem::OnClickMail),
          engine::Field("Icon", &MailItem::Icon), engine::Field("Title", &MailItem::Title),
          engine::Field("LeftTime", &MailItem::LeftTime), engine::Field("RedPoint", &MailItem::RedPoint),
          engine::Field("Sender", &MailItem::Sender), engine::Field("Bg", &MailItem::Bg));

namespace {

// A mail of this sender kind is a pet-expedition report: "text&&expedition,pet".
constexpr int32_t kPetExpeditionReport = 628;

// Succeeds only if the entire piece is a number: "12" gives 12, while "12a", " 12", an empty piece
// or a value beyond int32 fail, and SetSpeicalContent then keeps the raw text.
bool ParseInt(std::string_view s, int32_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

void Style(const engine::Ref<UILabel>& lab, std::string_view style) {
    if (lab) UIUtility::ChangeFontStyle(*lab, style);
}

}  // namespace

void MailItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__MailItem__Awake_Void__Delegate", this);
    social = engine::Ref<SocialMailPage>(gameObject()->GetComponentInParent<SocialMailPage>().get());
    engine::Ref<MailItem> self(this);
    engine::Ref<engine::GameObject> clickArea = Bg ? Bg->gameObject() : gameObject();
    UIEventListener::Get(clickArea)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickMail();
    };
}

void MailItem::Update() {
    CORV_HOTFIX_HOOK(void, "__MailItem__Update_Void__Delegate", this);
    // The row drops its own selection by comparing itself with the page's current mail, so
    // selecting another row needs no call to this one.
    if (SelectSwitch && social && social->CurSelectMail() != this) SelectSwitch = false;
}

void MailItem::IsSelected(bool select) {
    CORV_HOTFIX_HOOK(void, "__MailItem__IsSelected_Boolean_Void__Delegate", this, select);
    SelectSwitch = select;
}

std::string MailItem::LeftTimeText(int64_t sendSeconds, int64_t nowSeconds) {
    CORV_HOTFIX_HOOK(std::string, "__MailItem__LeftTimeText_Int64_Int64_String__Delegate", nullptr, sendSeconds,
                     nowSeconds);
    // Whole spans of 86400 seconds are counted, not calendar days: a mail sent 23 hours ago still
    // reads as today even across midnight, and 90000 seconds give 1. A send time slightly ahead of
    // the server clock also truncates to 0.
    const int64_t days = (nowSeconds - sendSeconds) / 86400;
    if (days == 0) return common::GameTexts::Language("social", "today");
    return std::to_string(days) + common::GameTexts::Language("social", "todaybefore");
}

void MailItem::SetInfo(const Com::Message::MailInboxMsg& info) {
    CORV_HOTFIX_HOOK(void, "__MailItem__SetInfo_MailInboxMsg_Void__Delegate", this, info);
    Content = SetSpeicalContent(info);
    MailInboxID = info.mailinboxid();
    SenderName = info.sendername();
    State = info.state();
    Theme = info.theme();
    FromType = info.fromtype();
    awards = info.attachment();
    IsRead = State != 0;
    SendTime = common::DateTime::LocalFromUtcMillis(info.sendertime() * 1000);
    if (Title) Title->SetText(Theme);
    if (Sender) Sender->SetText(SenderName);
    if (LeftTime) LeftTime->SetText(LeftTimeText(info.sendertime(), TimerManager::Main().GetServerSeconds()));
    UpdateState();
}

std::string MailItem::SetSpeicalContent(const Com::Message::MailInboxMsg& info) const {
    CORV_HOTFIX_HOOK(std::string, "__MailItem__SetSpeicalContent_MailInboxMsg_String__Delegate", this, info);
    const std::string& content = info.content();
    if (info.fromtype() != kPetExpeditionReport) return content;
    const size_t sep = content.find("&&");
    // Exactly one "&&" and one comma are required: "text&&7,3" yields expedition 7 and pet 3. Any
    // other shape, or an expedition that is not in the table, returns the content as received.
    if (sep == std::string::npos || content.find("&&", sep + 2) != std::string::npos) return content;
    const std::string_view ids = std::string_view(content).substr(sep + 2);
    const size_t comma = ids.find(',');
    int32_t expeditionId = 0, petId = 0;
    if (comma == std::string_view::npos || ids.find(',', comma + 1) != std::string_view::npos ||
        !ParseInt(ids.substr(0, comma), expeditionId) || !ParseInt(ids.substr(comma + 1), petId))
        return content;
    const auto* table = LoadConfigManager::PetExpeditionContainer;
    const T_base_pet_expedition* row = table ? table->dict.Get(expeditionId) : nullptr;
    if (!row) return content;
    std::string petName;
    if (PetData* pets = PetData::Get())
        if (PlayerPetPtr pet = pets->GetPetInfoById(petId)) petName = pet->GetPetName();
    std::string text = content.substr(0, sep);
    // The values fill the "%s" marks in this order: map name, duration in whole hours (5400
    // seconds give 1), pet name. The last stays empty when the pet is not found.
    const std::string values[] = {common::GameTexts::Language("mapname", "mapid_" + std::to_string(row->MAP_ID)),
                                  std::to_string(row->EXPEDITION_TIME / 3600), petName};
    // The search resumes after the inserted value, so a "%s" inside a name is not filled again.
    // With fewer marks than values, the remaining values are dropped.
    size_t from = 0;
    for (const std::string& v : values) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        from = at + v.size();
    }
    return text;
}

void MailItem::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__MailItem__UpdateState_Void__Delegate", this);
    // A read mail that still has an attachment counts as unfinished, so it keeps its red dot and
    // normal look until awards is empty.
    const bool finished = awards.empty() && State >= 1;
    if (Bg) Bg->SetSpriteName(finished ? "侧标签_灰化" : "侧标签_未选中");
    Style(Title, finished ? "c4" : "c2");
    Style(Sender, finished ? "c4" : "c3");
    Style(LeftTime, finished ? "c4" : "c3");
    if (RedPoint) RedPoint->SetActive(!finished);
    if (Icon) Icon->SetSpriteName(finished ? "未领取邮件图标" : "邮件图标");
}

void MailItem::OnClickMail() {
    CORV_HOTFIX_HOOK(void, "__MailItem__OnClickMail_Void__Delegate", this);
    auto post = [this](uint16_t id) {
        PostUi(id, this);
    };
    post(SocialMailPage::kSetCurSelectMail);
    post(SocialMailPage::kShowMailInfo);
    // IsRead flips at once, so a second tap sends no second report. State is not touched here, and
    // UpdateState draws from State.
    if (!IsRead) {
        CServicesMail::SendReadInboxMail(MailInboxID);
        IsRead = true;
    }
    SelectSwitch = true;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
