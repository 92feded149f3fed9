/*
 * Scrolls queued battle-log lines across one label, one at a time. AddNotice fills _strQueue at
 * the back, and Update either moves the current line or takes the next from the front. _isPlaying
 * picks between the two: PlayAnim sets it, EndAnim clears it.
 */
#include "features/arena/HornNotice.h"

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

CORV_TYPE(HornNotice, engine::Behaviour, engine::Field("Container", &HornNotice::Container),
          engine::Field("Content", &HornNotice::Content), engine::Field("StartPos", &HornNotice::StartPos),
          engine::Field("EndPos", &HornNotice::EndPos), engine::Field("Speed", &HornNotice::Speed),
          engine::Field("Direct", &HornNotice::Direct));

namespace {
// Space reserved up front, not a limit: the queue still grows past 100 lines.
constexpr size_t kQueueCapacity = 100;
}  // namespace

void HornNotice::Awake() {
    CORV_HOTFIX_HOOK(void, "__HornNotice__Awake_Void__Delegate", this);
    _strQueue.reserve(kQueueCapacity);
    Init();
}

void HornNotice::Init() {
    CORV_HOTFIX_HOOK(void, "__HornNotice__Init_Void__Delegate", this);
    _strQueue.clear();
    if (Content) {
        Content->transform()->SetLocalPosition(StartPos);
        Content->SetText("");
    }
    _isPlaying = false;
}

void HornNotice::AddNotice(const PvpData::PVPLog& log) {
    CORV_HOTFIX_HOOK(void, "__HornNotice__AddNotice_PVPLog_Void__Delegate", this, &log);
    _strQueue.push_back(log);
}

void HornNotice::AddNotice(const std::vector<PvpData::PVPLog>& logs) {
    CORV_HOTFIX_HOOK(void, "__HornNotice__AddNotice_List_Void__Delegate", this, logs);
    _strQueue.insert(_strQueue.end(), logs.begin(), logs.end());
}

// Without a Content label the line still counts as shown, and the next Update clears _isPlaying so
// the queue keeps draining.
void HornNotice::PlayAnim(PvpData::PVPLog& log) {
    CORV_HOTFIX_HOOK(void, "__HornNotice__PlayAnim_PVPLog_Void__Delegate", this, &log);
    _isPlaying = true;
    log.HaveShow = true;
    PvpData::Instance().MarkPvpLogShown(log.Serial);
    if (!Content) return;
    Content->transform()->SetLocalPosition(StartPos);
    Content->SetText(log.Cont);
    Content->MakePixelPerfect();
}

void HornNotice::EndAnim() {
    CORV_HOTFIX_HOOK(void, "__HornNotice__EndAnim_Void__Delegate", this);
    _isPlaying = false;
    if (!Content) return;
    Content->transform()->SetLocalPosition(StartPos);
    Content->SetText("");
    Content->MakePixelPerfect();
}

// Needs a non-null Content, which Update checks first. Moving left with EndPos.x at -300 and a
// width of 200, the line ends at x <= -530.
bool HornNotice::PassedEnd() const {
    CORV_HOTFIX_HOOK(bool, "__HornNotice__PassedEnd_Boolean__Delegate", this);
    const float x = Content->transform()->localPosition().x;
    const float width = float(Content->width());
    // A rightward line ends at the mirrored test, so its queue never stalls.
    if (Direct == Direction::Right) return x >= EndPos.x + width + kEndMargin;
    return x <= EndPos.x - width - kEndMargin;
}

void HornNotice::Update() {
    CORV_HOTFIX_HOOK(void, "__HornNotice__Update_Void__Delegate", this);
    if (_isPlaying) {
        if (!Content) {
            _isPlaying = false;
            return;
        }
        const float dir = Direct == Direction::Right ? 1.f : -1.f;
        // Unscaled time keeps the line moving when game time is slowed or stopped.
        Content->transform()->Translate(engine::Vector3{dir, 0, 0} * (Speed * engine::Time().unscaledDeltaTime()));
        if (PassedEnd()) EndAnim();
        return;
    }
    if (_strQueue.empty()) return;
    // The line is copied out before the erase, which would shift the next element under a
    // reference. HaveShow is therefore set on the copy, and PlayAnim marks the stored log through
    // its Serial.
    PvpData::PVPLog log = _strQueue.front();
    _strQueue.erase(_strQueue.begin());
    PlayAnim(log);
}
