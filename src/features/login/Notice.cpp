/*
 * Downloads a JSON list of announcements, groups it by type and shows it as tabs, rows and a text.
 * ShowNotice starts a coroutine that fetches the list, has ReadList fill _noticeData and then
 * fills the rows for the current tab. The top toggles change CurUpTogIndex and refill the rows;
 * the left toggles use that index and the row's name to find the text. Row names, row order and
 * _noticeData must therefore agree. The first row is switched on by a short timer, which is
 * cleared when the row is destroyed.
 */
#include "features/login/Notice.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "resources/update/UpdateManager.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"

// The strings are the names under which the members are registered, so a renamed member needs its
// string considered too. State built at run time, such as TogList, _noticeData and OnListShown, is
// not registered.
CORV_TYPE(Notice, engine::Behaviour, Field("CurUpTogIndex", &Notice::CurUpTogIndex), Field("Grid", &Notice::Grid),
          Field("Content", &Notice::Content), Field("ScrollView", &Notice::ScrollView),
          Field("TempNoticeTog", &Notice::TempNoticeTog), Field("NoticeTitleTexture", &Notice::NoticeTitleTexture),
          Field("NoticeTitle", &Notice::NoticeTitle), Field("NoticeUpTog1", &Notice::NoticeUpTog1),
          Field("NoticeUpTog2", &Notice::NoticeUpTog2),
          engine::Method("OnChangeNoticeUpTog", &Notice::OnChangeNoticeUpTog),
          engine::Method("OnChangeNoticeLeftTog", &Notice::OnChangeNoticeLeftTog));

CORV_TYPE(tempNoticeTog, engine::Behaviour, Field("Tog", &tempNoticeTog::Tog), Field("TagBg", &tempNoticeTog::TagBg),
          Field("TagLab", &tempNoticeTog::TagLab), Field("Name", &tempNoticeTog::Name),
          Field("Name2", &tempNoticeTog::Name2));

namespace {

void ClickSound() {
    // PlayUISound is a replaceable slot that may be empty, in which case the click is silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void SetAllLabels(const engine::Ref<UIToggle>& tog, const std::string& text) {
    if (!tog) return;
    for (auto& label : tog->gameObject()->GetComponentsInChildren<UILabel>(true)) label->SetText(text);
}

// A number of the list as an int (a fraction cut); one that does not fit refuses the list like
// any other bad value, never wrapping (nor, for a fraction, an undefined conversion).
int IntOf(const nlohmann::json& v) {
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The conversion cuts toward zero, so the open bounds reach almost one past each end:
        // 2147483647.9 still gives 2147483647. Written as a negated range, the test also refuses
        // NaN, for which both comparisons are false.
        if (!(d > -2147483649.0 && d < 2147483648.0)) throw std::out_of_range("a number beyond the int range");
        return int(d);
    }
    // Unsigned values are tested first because nlohmann also counts them as integers. Read as
    // int64_t, 18446744073709551615 would become -1 and pass the signed test below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX))
        throw std::out_of_range("a number beyond the int range");
    if (v.is_number_integer() && (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX))
        throw std::out_of_range("a number beyond the int range");
    // A string or null throws nlohmann's type_error here, which ReadList catches; a boolean is
    // converted to 0 or 1.
    return v.get<int>();
}

// OnEnable loads and OnDisable unloads under this same name, so the two calls stay paired.
constexpr const char* kTitleTexture = "gonggaodes";

}  // namespace

Notice::NoticeData::NoticeData(const nlohmann::json& element)
    : Type(IntOf(element.at("type"))),
      Style(IntOf(element.at("style"))),
      Content(element.at("content").get<std::string>()),
      Name(element.at("name").get<std::string>()) {}

// This only sets aside capacity; UpdateLeftTogs can grow the list past 50.
Notice::Notice() { TogList.reserve(50); }

void Notice::Start() {
    CORV_HOTFIX_HOOK(void, "__Notice__Start_Void__Delegate", this);
    if (NoticeTitle) NoticeTitle->SetText(common::GameTexts::Language("loading", "NoticeTitle"));
    SetAllLabels(NoticeUpTog1, common::GameTexts::Language("loading", "NoticeUpTog1"));
    SetAllLabels(NoticeUpTog2, common::GameTexts::Language("loading", "NoticeUpTog2"));
}

void Notice::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Notice__OnEnable_Void__Delegate", this);
    if (NoticeTitleTexture) DynamicUIManager::LoadTexture(kTitleTexture, NoticeTitleTexture, nullptr, false, nullptr);
}

void Notice::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Notice__OnDisable_Void__Delegate", this);
    if (NoticeTitleTexture) DynamicUIManager::UnLoadDynamicUI(kTitleTexture, eUnLoadSource::PanelClose);
}

// Elements are grouped by type and keep their order within it: types 0, 1, 0 give two entries
// under 0 and one under 1. Exceptions from parsing, from missing keys and from IntOf all end in
// the one catch, so callers see just false and a message.
bool Notice::ReadList(const std::string& text, NoticeMap& out, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__Notice__ReadList_String_Dictionary_String_Boolean__Delegate", nullptr, text, out, error);
    out.clear();
    try {
        const nlohmann::json list = nlohmann::json::parse(text);
        // Without this test a JSON null would pass as an empty list, and an object's values would
        // be read as if they were elements.
        if (!list.is_array()) throw std::runtime_error("the announcement list is not a JSON array");
        for (const nlohmann::json& element : list) {
            const int type = IntOf(element.at("type"));
            // The list for a type is created before its element is read, so a bad element can
            // leave an empty list behind along with the earlier entries.
            auto [it, added] = out.try_emplace(type);
            if (added) it->second.reserve(50);
            it->second.emplace_back(element);
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void Notice::ShowNotice(int type) {
    CORV_HOTFIX_HOOK(void, "__Notice__ShowNotice_Int32_Void__Delegate", this, type);
    _showtype = type;
    // The object is made active first, because the coroutine is started on this behaviour itself.
    gameObject()->SetActive(true);
    StartCoroutine(ShowAnouncement());
}

void Notice::ShowNotice(int type, engine::Behaviour& runner) {
    CORV_HOTFIX_HOOK(void, "__Notice__ShowNotice_Int32_GeneralScriptBehaviour_Void__Delegate", this, type, &runner);
    _showtype = type;
    gameObject()->SetActive(true);
    runner.StartCoroutine(ShowAnouncement());
}

engine::Routine Notice::ShowAnouncement() {
    CORV_HOTFIX_HOOK(engine::Routine, "__Notice__ShowAnouncement_IEnumerator__Delegate", this);
    return ShowAnouncementSteps();
}

// Runs across several frames: one request, polled once a frame until done. A failed download, an
// empty reply or an unreadable list hides the view again, and OnListShown is not called.
engine::Routine Notice::ShowAnouncementSteps() {
    const std::string path = UpdateManager::anounceMentPath;
    if (path.empty()) {
        engine::LogError("AnounceMentPath is Null !!");
        co_return;
    }
    engine::LogInfo("ShowAnouncement Path = " + path);
    auto req = engine::WebRequest::Get(path)->Send();
    while (!req->isDone()) co_await engine::NextFrame{};
    if (!req->error().empty()) {
        engine::LogError("download announcement + " + req->error());
        req->Dispose();
        gameObject()->SetActive(false);
        co_return;
    }
    // The reply is copied into a local string before the request is disposed of, so parsing does
    // not depend on the request.
    const std::string text = req->text();
    req->Dispose();
    if (text.empty()) {
        gameObject()->SetActive(false);
        co_return;
    }
    std::string error;
    if (!ReadList(text, _noticeData, error)) {
        engine::LogError("announcement list: " + error);
        gameObject()->SetActive(false);
        co_return;
    }
    // Rows are filled before OnListShown runs, so a listener that reveals the view finds it ready.
    // An empty JSON array is valid but does not trigger the callback.
    SetToggleIndex(_showtype);
    if (!_noticeData.empty() && OnListShown) OnListShown();
}

// The argument reaches only the hook. The tab comes from CurUpTogIndex, so the type given to
// ShowNotice does not change which one opens.
void Notice::SetToggleIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__Notice__SetToggleIndex_Int32_Void__Delegate", this, index);
    // The view reopens on the tab chosen last.
    UpdateLeftTogs(CurUpTogIndex);
}

// Rows are pooled in TogList: copies are added until there are enough, and those past the list's
// end are hidden. With 4 rows and 2 entries, rows 0 and 1 are filled and rows 2 and 3 hidden.
void Notice::UpdateLeftTogs(int index) {
    CORV_HOTFIX_HOOK(void, "__Notice__UpdateLeftTogs_Int32_Void__Delegate", this, index);
    const auto found = _noticeData.find(index);
    if (found == _noticeData.end()) return;
    const std::vector<NoticeData>& list = found->second;
    while (TogList.size() < list.size() && TempNoticeTog && Grid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(TempNoticeTog->gameObject(), Grid->transform(), false);
        // The result is stored even if the copy has no tempNoticeTog, so the size still grows and
        // the loop ends; the loop below skips such empty references.
        TogList.push_back(copy->GetComponent<tempNoticeTog>());
    }
    for (size_t i = 0; i < TogList.size(); ++i) {
        const engine::Ref<tempNoticeTog>& entry = TogList[i];
        if (!entry) continue;
        if (i < list.size()) {
            entry->gameObject()->SetActive(true);
            // OnChangeNoticeLeftTog reads this name back as the index into the tab's list, so it
            // must stay the plain position. Only row 0 asks to be switched on.
            entry->gameObject()->SetName(std::to_string(i));
            entry->SetInfo(list[i], i == 0);
        } else {
            entry->gameObject()->SetActive(false);
        }
    }
    if (Grid) Grid->Reposition();
}

// Toggles going off and toggles of other groups are ignored. The object names map to the type keys
// of _noticeData, notice to 0 and activity to 1; another name keeps the current tab.
void Notice::OnChangeNoticeUpTog() {
    CORV_HOTFIX_HOOK(void, "__Notice__OnChangeNoticeUpTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kUpToggleGroup) return;
    const std::string& name = tog->gameObject()->name();
    if (name == "notice") CurUpTogIndex = 0;
    else if (name == "activity") CurUpTogIndex = 1;
    UpdateLeftTogs(CurUpTogIndex);
    ClickSound();
}

void Notice::OnChangeNoticeLeftTog() {
    CORV_HOTFIX_HOOK(void, "__Notice__OnChangeNoticeLeftTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kLeftToggleGroup) return;
    const auto found = _noticeData.find(CurUpTogIndex);
    if (found == _noticeData.end()) return;
    // The entry's row is named by its position (the toggle sits on the row or inside it).
    engine::Ref<engine::GameObject> row = tog->gameObject();
    if (auto entry = row->GetComponentInParent<tempNoticeTog>()) row = entry->gameObject();
    const std::string& name = row->name();
    int position = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), position);
    // A name that is not wholly a number, such as 3a, or one too large for an int falls back to
    // entry 0. A proper number past the end, such as 7 with five entries, is logged and leaves the
    // text as it was.
    if (ec != std::errc() || end != name.data() + name.size()) position = 0;
    if (position < 0 || size_t(position) >= found->second.size()) {
        engine::LogErrorF("Notice: no entry {} on tab {}", position, CurUpTogIndex);
        return;
    }
    if (Content) {
        Content->SetText(found->second[size_t(position)].Content);
        // The collider is updated after the text is set, since it has to follow the label's new
        // size. The scroll reset then starts the new text from its beginning.
        UITools::UpdateWidgetCollider(Content->gameObject());
    }
    if (ScrollView) ScrollView->ResetPosition();
    ClickSound();
}

void tempNoticeTog::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__tempNoticeTog__OnDestroy_Void__Delegate", this);
    // The pending timer is bound to this object, so it must not outlive it. The Action is built
    // again from the same method and object as in SetInfo, which is how the timer is matched.
    TimerManager::Main().clearTimer(common::Action::Bind<&tempNoticeTog::SwitchOn>(this));
}

void tempNoticeTog::SwitchOn() {
    CORV_HOTFIX_HOOK(void, "__tempNoticeTog__SwitchOn_Void__Delegate", this);
    if (Tog) Tog->Set(true, true);
}

void tempNoticeTog::SetInfo(const Notice::NoticeData& data, bool SetStart) {
    CORV_HOTFIX_HOOK(void, "__tempNoticeTog__SetInfo_NoticeData_Boolean_Void__Delegate", this, data, SetStart);
    // Switching off first makes the later SwitchOn a real change even for a reused row that was
    // already on.
    if (Tog) Tog->Set(false, true);
    if (SetStart) TimerManager::Main().doOnce(kSwitchOnDelayMs, common::Action::Bind<&tempNoticeTog::SwitchOn>(this));
    if (TagBg) {
        // Style picks the tag: 1 gives the sprite tag1 and the text under tag1 in the notice
        // table. Style 2 hides the background, though its sprite name and the label text are still
        // set.
        TagBg->gameObject()->SetActive(data.Style != 2);
        TagBg->SetSpriteName("tag" + std::to_string(data.Style));
    }
    if (TagLab) TagLab->SetText(common::GameTexts::Language("notice", "tag" + std::to_string(data.Style)));
    if (Name) Name->SetText(data.Name);
    if (Name2) Name2->SetText(data.Name);
}
