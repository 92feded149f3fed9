/*
 * Shows the current guild quiz question with a countdown held in _offset, in seconds, where a
 * negative value means that no count is running. Show draws the question and reacts to its state
 * in the shared ChatData::QuesData, which it also resets when the quiz is over. Update draws the
 * bar and the time each frame while the box is visible, lowers _offset, and takes a fresh value
 * from the question's end time once it is negative.
 */
#include "features/social/panels/ChatQuestion.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tiku.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/scene/MapManager.h"

using engine::Field;

CORV_TYPE(ChatQuestion, engine::Behaviour, Field("Go", &ChatQuestion::Go), Field("Question", &ChatQuestion::Question),
          Field("Result", &ChatQuestion::Result), Field("TimeLab", &ChatQuestion::TimeLab),
          Field("QuestionBg", &ChatQuestion::QuestionBg), Field("ResultBg", &ChatQuestion::ResultBg),
          Field("Progress", &ChatQuestion::Progress));

namespace {

ChatData* Chat() { return PadDataManager::Get<ChatData>("chatData"); }
std::string ChatText(std::string_view key) { return common::GameTexts::Language("chat", key); }
// The half second centres the rounding in Update: with end 100 and server time 90 the result is
// 9.5, shown as int(9.5) + 1 = 10. Once end equals the server time the result is -0.5, which
// counts as ended.
float SecondsLeft(int64_t end) { return float(end - TimerManager::Main().GetServerSeconds()) - 0.5f; }

}  // namespace

void ChatQuestion::Awake() {
    CORV_HOTFIX_HOOK(void, "__ChatQuestion__Awake_Void__Delegate", this);
    // Integer division drops the remainder: 20000 gives 20, and anything below 1000 gives 0, which
    // Update must not divide by.
    _questionTime = config::GeneralValues::GetCommonConstant(2373) / 1000;
    _maxQuesNum = config::GeneralValues::GetCommonConstant(2383);
}

void ChatQuestion::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ChatQuestion__OnEnable_Void__Delegate", this);
    if (ChatData* chat = Chat()) _offset = SecondsLeft(chat->QuesData.EndTime);
}

void ChatQuestion::Show(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__ChatQuestion__Show_Boolean_Void__Delegate", this, isshow);
    ChatData* chat = Chat();
    const auto* table = LoadConfigManager::GuildQuizContainer;
    // Without chat data, the table or a row for the question id, row is null and the box is hidden
    // just as for isshow false.
    const T_base_tiku* row = chat && table ? table->dict.Get(chat->QuesData.ID) : nullptr;
    if (!isshow || !row) {
        if (Go) Go->SetActive(false);
        return;
    }
    if (Go) Go->SetActive(true);
    ChatData::QuestionData& q = chat->QuesData;
    std::string text = common::StringFormat::Format(ChatText("question"), q.Index,
                                                    common::GameTexts::Language("QuesionName", std::to_string(row->ID)));
    // The question is still shown on another map, with a line added to say so; a missing
    // MapManager counts as another map.
    const MapManager* maps = MapManager::Instance();
    if (!maps || maps->currentId != kQuizMap) text += "\n" + ChatText("notinmap");
    if (Question) Question->SetText(text);
    const auto clearResult = [this] {
        if (ResultBg) ResultBg->gameObject()->SetActive(false);
        if (Result) Result->SetText("");
    };
    switch (q.State) {
        case 1:
            if (Result) Result->SetText("");
            if (Progress) Progress->SetValue(1);
            if (ResultBg) ResultBg->gameObject()->SetActive(false);
            break;
        case 0:
            clearResult();
            // Ends the local count. Update starts a new one from EndTime if that is above 0,
            // otherwise it shows the end text.
            _offset = -1;
            // The nested call returns early after hiding Go, so it does not come back to this
            // switch. Reset follows it and clears the data shared through ChatData, not a copy.
            Show(false);
            q.Reset();
            break;
        case 2:
        case 3:
            clearResult();
            _offset = -1;
            // After the last question the box closes; before it, the box stays open for the next
            // one.
            if (q.Index >= _maxQuesNum) {
                Show(false);
                q.Reset();
            }
            break;
        default: break;
    }
}

void ChatQuestion::Update() {
    CORV_HOTFIX_HOOK(void, "__ChatQuestion__Update_Void__Delegate", this);
    if (!Go || !Go->activeInHierarchy()) return;
    ChatData* chat = Chat();
    if (!chat) return;
    if (chat->QuesData.EndTime > 0 && _offset < 0) _offset = SecondsLeft(chat->QuesData.EndTime);
    if (_offset < 0) {
        if (Progress) Progress->SetValue(0);
        if (TimeLab) TimeLab->SetText(ChatText("end"));
        return;
    }
    // A question time of 0 leaves the bar empty.
    if (Progress) Progress->SetValue(_questionTime > 0 ? _offset / float(_questionTime) : 0.f);
    if (TimeLab)
        TimeLab->SetText(common::StringFormat::Format(ChatText("time"), std::min(_questionTime, int(_offset) + 1)));
    // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
    _offset -= engine::Time().unscaledDeltaTime();
}
