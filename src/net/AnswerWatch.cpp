/*
 * Keeps the running waits of all watches in one table keyed by a rising id, while a watch itself
 * holds just that id. Start adds an entry and Cancel drops it silently; Heard, LinkLost and Step
 * each give EndWhere a test that picks the entries to end and the way they end. EndWhere clears
 * the picked entries out first and then runs their callbacks. The table and the id counter have no
 * lock, so they rely on one thread.
 */
#include "net/AnswerWatch.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Clock.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"

namespace NetSocket {

namespace {

struct Pending {
    std::vector<int32_t> replies;
    float deadline = 0;
    bool lost = false;
    AnswerWatch::OnEnd onEnd;
};

// By start order: the waits a message ends are told oldest first. Never destroyed: a watch held
// in a static may cancel itself after every other static is gone.
std::map<int32_t, Pending>& Table() {
    static auto* table = new std::map<int32_t, Pending>();
    return *table;
}

int32_t g_nextId = 0;

// Takes the waits that pick says end (and how) out of the table, then tells each: a call may
// start or cancel waits.
template <class Pick>
void EndWhere(Pick pick) {
    std::vector<std::pair<AnswerWatch::OnEnd, AnswerWatch::End>> ended;
    auto& table = Table();
    for (auto it = table.begin(); it != table.end();) {
        // No start value: pick must set it before it returns true; on false it is not read.
        AnswerWatch::End end;
        if (!pick(it->second, end)) {
            ++it;
            continue;
        }
        ended.emplace_back(std::move(it->second.onEnd), end);
        it = table.erase(it);
    }
    for (auto& [onEnd, end] : ended)
        if (onEnd) onEnd(end);
}

}  // namespace

AnswerWatch::~AnswerWatch() { Cancel(); }

void AnswerWatch::Start(std::vector<int32_t> replies, float seconds, OnEnd onEnd) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_AnswerWatch__Start_List_Single_Action_Void__Delegate", this, replies, seconds,
                     onEnd);
    // Without this a restart would leave the old entry in the table with no id to reach it, and
    // its callback would still run.
    Cancel();
    id_ = ++g_nextId;
    Pending& w = Table()[id_];
    w.replies = std::move(replies);
    w.deadline = engine::Time().time() + seconds;
    // Only noted here; the next Step ends the wait, so onEnd does not run inside Start.
    w.lost = !NetworkManager::ClientHandle().IsConnected();
    w.onEnd = std::move(onEnd);
}

void AnswerWatch::Cancel() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_AnswerWatch__Cancel_Void__Delegate", this);
    if (id_ != 0) Table().erase(id_);
    id_ = 0;
}

bool AnswerWatch::Waiting() const {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_AnswerWatch__Waiting_Boolean__Delegate", this);
    // id_ keeps its value after a feed has ended the wait, so the table lookup decides.
    return id_ != 0 && Table().count(id_) != 0;
}

void AnswerWatch::Heard(int32_t messageId) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_AnswerWatch__Heard_Int32_Void__Delegate", nullptr, messageId);
    // The error notice is not matched to a request, so it ends every running wait.
    EndWhere([messageId](const Pending& w, End& end) {
        if (messageId == kServerError) {
            end = End::Refused;
            return true;
        }
        end = End::Reply;
        return std::find(w.replies.begin(), w.replies.end(), messageId) != w.replies.end();
    });
}

void AnswerWatch::LinkLost() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_AnswerWatch__LinkLost_Void__Delegate", nullptr);
    EndWhere([](const Pending&, End& end) {
        end = End::LinkLost;
        return true;
    });
}

void AnswerWatch::Step() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_AnswerWatch__Step_Void__Delegate", nullptr);
    const float now = engine::Time().time();
    EndWhere([now](const Pending& w, End& end) {
        end = w.lost ? End::LinkLost : End::NoAnswer;
        // A wait started at 10 for 5 seconds ends at the first step at 15 or later.
        return w.lost || now >= w.deadline;
    });
}

const char* AnswerWatch::Name(End end) {
    CORV_HOTFIX_HOOK(const char*, "__NetSocket_AnswerWatch__Name_End_String__Delegate", nullptr, end);
    switch (end) {
        case End::Reply: return "answered";
        case End::Refused: return "refused";
        case End::LinkLost: return "link lost";
        case End::NoAnswer: return "no answer";
    }
    return "?";
}

}  // namespace NetSocket
