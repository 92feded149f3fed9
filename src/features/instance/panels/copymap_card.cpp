/*
 * Fills one instance card from a config row, the player's level and the server's entry record.
 * SetBaseValue drives it: it runs the one-time set-up, stores the row, then draws either the
 * locked look for a player below the row's level or the open look with counter, picture and
 * greying. A card can be filled again, so what one look switches off the other has to switch back
 * on. OpenDayText keeps no state and works without a card.
 */
#include "features/instance/panels/copymap_card.h"

#include <algorithm>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
// ExtraTexture is not registered here because InitDouble finds it at run time.
CORV_TYPE(copymap_card, engine::Behaviour, Field("level", &copymap_card::level), Field("times", &copymap_card::times),
          Field("openDay", &copymap_card::openDay), Field("status", &copymap_card::status),
          Field("bg", &copymap_card::bg), Field("icon", &copymap_card::icon), Field("open", &copymap_card::open),
          Field("close", &copymap_card::close), Field("toggle", &copymap_card::toggle),
          Field("ExtraSp", &copymap_card::ExtraSp), Field("StLab", &copymap_card::StLab),
          Field("EndLab", &copymap_card::EndLab));

namespace {
std::string CardText(const std::string& key) { return common::GameTexts::Language("copymap", key); }
}  // namespace

// Empty in the compiled card: the double-drop window is shown by the downloaded scripts, which
// replace this.
void copymap_card::SetDoule(int32_t start, int32_t end, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__copymap_card__SetDoule_Int32_Int32_Int32_Void__Delegate", this, start, end, type);
}

// DAY is a comma list of day numbers. An empty list, or one with an empty first entry, means no
// weekday limit. The search compares text, so an entry has to be written like the plain number,
// "2" and not "02".
std::string copymap_card::OpenDayText(const std::string& day, int today) {
    CORV_HOTFIX_HOOK(std::string, "__copymap_card__OpenDayText_String_Int32_String__Delegate", nullptr, day, today);
    const std::vector<std::string> days = config::SplitKeep(day, ',');
    if (days.empty() || days.front().empty()) return {};
    if (std::find(days.begin(), days.end(), std::to_string(today)) != days.end()) return {};
    std::string names;
    for (const std::string& d : days) {
        if (!names.empty()) names += "、";
        // DAY counts from 1 and ToWeekDay from 0. With "2,4" and today 3, the days passed on are 1
        // and 3.
        names += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
    }
    return common::StringFormat::Format(common::GameTexts::Language("Pvp", "PvpMultipItemOpenTime"), names);
}

// SetBaseValue calls this on every fill; _first lets the set-up through once, so a refill does not
// load the texture again.
void copymap_card::Init() {
    CORV_HOTFIX_HOOK(void, "__copymap_card__Init_Void__Delegate", this);
    if (!_first) return;
    InitDouble();
    _first = false;
}

// The double-drop mark on the card's last child; its texture is loaded once, by the panel that
// owns the card.
void copymap_card::InitDouble() {
    CORV_HOTFIX_HOOK(void, "__copymap_card__InitDouble_Void__Delegate", this);
    engine::Ref<engine::Transform> t = gameObject()->transform();
    // The mark is found by position: a child placed after it in the template would be taken
    // instead. Without a UITexture there ExtraTexture stays empty and the mark is skipped.
    if (t->childCount() > 0) ExtraTexture = t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<UITexture>();
    PadBase* father = gameObject()->GetComponentInParent<PadBase>().get();
    if (ExtraTexture && father) father->LoadTextrue("doubledrop", ExtraTexture, true);
}

// The row is kept as a bare pointer and must outlive its use through data(). A null row is stored
// too, but the card then keeps the look of its last fill.
void copymap_card::SetBaseValue(const T_base_instance* row, int index) {
    CORV_HOTFIX_HOOK(void, "__copymap_card__SetBaseValue_T_base_instance_Int32_Void__Delegate", this, row, index);
    Init();
    _index = index;
    _data = row;
    if (!row) return;
    // While no IsDoubleDrop callback is set, the mark is hidden.
    if (ExtraTexture) ExtraTexture->gameObject()->SetActive(IsDoubleDrop && IsDoubleDrop(row->TYPE));
    const std::string typeName = CardText("type_" + std::to_string(row->TYPE));
    if (status) status->SetText(typeName);
    // DayOfWeek() counts from 0 for Sunday and DAY from 1, hence the added one.
    const int today = TimerManager::Main().GetServerTime().DayOfWeek() + 1;
    const std::string closedDays = OpenDayText(row->DAY, today);
    if (openDay) openDay->SetText(closedDays);
    // Without character info the level counts as 0, so a row with a MIN_LEVEL of 1 or more shows
    // as locked.
    const int64_t playerLevel = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    engine::BoxCollider* collider = gameObject()->GetComponent<engine::BoxCollider>().get();
    if (playerLevel < row->MIN_LEVEL) {
        if (level) level->SetText(common::StringFormat::Format(CardText("openlevel"), row->MIN_LEVEL));
        if (open) open->SetActive(false);
        if (close) close->SetActive(true);
        if (icon) icon->gameObject()->SetActive(false);
        if (bg) bg->SetAlpha(0);
        if (status) status->SetEnabled(true);
        // A locked card takes no tap. The open path enables the collider again, which a card
        // refilled after a level-up depends on.
        if (collider) collider->SetEnabled(false);
        return;
    }
    if (collider) collider->SetEnabled(true);
    if (level) level->SetText("");
    if (bg) {
        bg->SetSpriteName(row->ICON);
        bg->SetAlpha(1);
    }
    // On an open card the type name stands in the times label in front of the counter, so the
    // separate name label is turned off.
    if (status) status->SetEnabled(false);
    if (open) open->SetActive(true);
    if (close) close->SetActive(false);
    const CopyMapData* copy = CopyMapData::Get();
    const Com::Message::PlayerInsTimesMsg* r = copy ? copy->CopyTimes.Find(row->TYPE) : nullptr;
    bool usedUp = false;
    std::string counter;
    if (r) {
        // Bought and extra entries raise the limit. With TIMES 2, one bought and none extra the
        // limit is 3; a count of 3 or more shows "3/3" and marks the card used up.
        const int32_t allowed = row->TIMES + r->buytimes() + r->extratimes();
        usedUp = r->times() >= allowed;
        counter = std::to_string(usedUp ? allowed : r->times()) + "/" + std::to_string(allowed);
    } else {
        counter = "0/" + std::to_string(row->TIMES);
    }
    if (icon) icon->gameObject()->SetActive(usedUp);
    if (times) times->SetText(typeName + counter);
    // A closed day greys the picture just like used-up entries, but the collider stays on, so the
    // card can still be selected.
    if (bg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(bg.get()), usedUp || !closedDays.empty());
}

void copymap_card::SetNameColor(bool isSelect) {
    CORV_HOTFIX_HOOK(void, "__copymap_card__SetNameColor_Boolean_Void__Delegate", this, isSelect);
    if (!times) return;
    // The colours are written as 0 to 255 parts and scaled by k to the 0 to 1 range.
    constexpr float k = 1.0f / 255.0f;
    if (isSelect) {
        times->SetColor(engine::Color(205 * k, 96 * k, 26 * k, 1));
        times->SetEffectColor(engine::Color(1, 1, 1, 1));
    } else {
        times->SetColor(engine::Color(1, 1, 1, 1));
        times->SetEffectColor(engine::Color(73 * k, 105 * k, 177 * k, 1));
    }
}
