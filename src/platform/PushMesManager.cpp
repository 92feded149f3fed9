/*
 * Downloads a table of local push notices, schedules those that are switched on when the app is
 * paused and cancels them when it resumes; it also sends short account reports by HTTP. Start
 * leads through LoadPushContent to Load, where GetPlatformInfor turns the text into two parallel
 * lists, the notices and their switches. Pausing walks both lists and hands each due notice to the
 * IPushMessage scheduler, whose Android form passes it to the Java side as strings. Scheduling and
 * cancelling must derive the alarm ids by the same rule, or an alarm could not be found again.
 */
#include "platform/PushMesManager.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"

CORV_TYPE(PushMesManager, engine::Behaviour);

namespace {

engine::sdk::JavaBridge& Java() { return engine::sdk::JavaBridge::Instance(); }

// Accepts a string only when the whole of it is one integer: "12" passes, while "", " 12", "+12",
// "12x" and a value too large for int fail. A failed call may still have written out ("12x" leaves
// 12 there), so callers use out only after true.
bool ToInt(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Cuts at any one character of seps and drops empty pieces, so "\r\n" acts as a single break and
// "1;;3" gives "1" and "3". GetPlatformInfor finds its cells by position and therefore needs some
// text in every cell of the file.
std::vector<std::string> Split(std::string_view s, std::string_view seps) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        // The position one past the end counts as a separator, which flushes the last piece.
        if (i == s.size() || seps.find(s[i]) != std::string_view::npos) {
            if (i > start) out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

}  // namespace

// ---- the Android scheduler

void PushMessage_Android::InitState() {
    CORV_HOTFIX_HOOK(void, "__PushMessage_Android__InitState_Void__Delegate", this);
    // The other methods of this class call Java only once this is set; the factory sets it through
    // InitState before handing the object out.
    installObj = true;
}

void PushMessage_Android::NotificationMessageBySeconds(int int_id, const std::string& title, const std::string& content,
                                                       int seconds) {
    CORV_HOTFIX_HOOK(void,
                     "__PushMessage_Android__NotificationMessageBySeconds_Int32_String_String_Int32_Void__Delegate",
                     this, int_id, title, content, seconds);
    engine::LogInfo(fmt::format("==>MyProject==>int_id:{}", int_id));
    if (!installObj) {
        engine::LogWarning("installObj == null");
        return;
    }
    // The bridge takes its arguments as strings, so the numbers are turned into text here. The id
    // goes out unchanged, which is why CleanPushMesById can cancel this alarm with the plain
    // notice id.
    Java().Call("NotificationMessageBySeconds", {std::to_string(int_id), title, content, std::to_string(seconds)});
}

void PushMessage_Android::NotificationMessageByDate(int int_id, const std::string& title, const std::string& content,
                                                    int hour, int minutes) {
    CORV_HOTFIX_HOOK(void,
                     "__PushMessage_Android__NotificationMessageByDate_Int32_String_String_Int32_Int32_Void__Delegate",
                     this, int_id, title, content, hour, minutes);
    engine::LogInfo(fmt::format("==>MyProject==>int_id:{}", int_id));
    if (!installObj) {
        engine::LogWarning("==>MyProjectinstallObj == null");
        return;
    }
    Java().Call("NotificationMessageByDate",
                {std::to_string(int_id), title, content, std::to_string(hour), std::to_string(minutes)});
}

bool PushMessage_Android::NotificationMessageByWeek(int int_id, const std::vector<std::string>& week,
                                                    const std::string& title, const std::string& content, int hour,
                                                    int minutes) {
    CORV_HOTFIX_HOOK(
        bool, "__PushMessage_Android__NotificationMessageByWeek_Int32_List_String_String_Int32_Int32_Boolean__Delegate",
        this, int_id, week, title, content, hour, minutes);
    engine::LogInfo(fmt::format("==>MyProject==>int_id:{}", int_id));
    if (!installObj) {
        engine::LogWarning("==>MyProjectinstallObj == null");
        // True although nothing was scheduled: false is kept for a bad weekday and would end the
        // caller's pass.
        return true;
    }
    for (const std::string& w : week) {
        int d = 0;
        if (!ToInt(w, d)) {
            engine::LogError(fmt::format("==>e.ToString():weekday '{}' of notice {} is no integer", w, int_id));
            // Weekdays before the bad one have already gone to Java: for "1;x;3" day 1 is
            // scheduled, day 3 is not.
            return false;
        }
        // Each weekday is an alarm of its own and needs its own id: notice 12 on day 3 becomes
        // 120003. CleanAllPushAction rebuilds the same number, so the two formulas must change
        // together.
        Java().Call("NotificationMessageByWeek", {std::to_string(int_id * 10000 + d), std::to_string(d), title, content,
                                                  std::to_string(hour), std::to_string(minutes)});
    }
    return true;
}

void PushMessage_Android::CleanPushMesById(int int_id) {
    CORV_HOTFIX_HOOK(void, "__PushMessage_Android__CleanPushMesById_Int32_Void__Delegate", this, int_id);
    if (!installObj) {
        engine::LogWarning("installObj == null");
        return;
    }
    Java().Call("StopAlarmById", {std::to_string(int_id)});
}

// ---- the iOS scheduler: target times only

void PushMessage_IOS::NotificationMessageBySeconds(int arg0, const std::string& arg1, const std::string& arg2,
                                                   int seconds) {
    CORV_HOTFIX_HOOK(void, "__PushMessage_IOS__NotificationMessageBySeconds_Int32_String_String_Int32_Void__Delegate",
                     this, arg0, arg1, arg2, seconds);
    (void)(std::time(nullptr) + seconds);
}

void PushMessage_IOS::NotificationMessageByDate(int arg0, const std::string& arg1, const std::string& arg2, int arg3,
                                                int arg4) {
    CORV_HOTFIX_HOOK(void,
                     "__PushMessage_IOS__NotificationMessageByDate_Int32_String_String_Int32_Int32_Void__Delegate",
                     this, arg0, arg1, arg2, arg3, arg4);
}

bool PushMessage_IOS::NotificationMessageByWeek(int arg0, const std::vector<std::string>& week, const std::string& arg2,
                                                const std::string& arg3, int arg4, int arg5) {
    CORV_HOTFIX_HOOK(
        bool, "__PushMessage_IOS__NotificationMessageByWeek_Int32_List_String_String_Int32_Int32_Boolean__Delegate",
        this, arg0, week, arg2, arg3, arg4, arg5);
    // Checks the weekdays just as the Android scheduler does, so a caller gets the same answer for
    // the same list.
    for (const std::string& w : week) {
        int d = 0;
        if (!ToInt(w, d)) return false;
    }
    return true;
}

std::unique_ptr<IPushMessage> PushMessageFactory::CreatePushMessage(std::string_view type) {
    CORV_HOTFIX_HOOK(std::unique_ptr<IPushMessage>,
                     "__PushMessageFactory__CreatePushMessage_String_IPushMessage__Delegate", nullptr, type);
    std::unique_ptr<IPushMessage> p;
    if (type == "Android") p = std::make_unique<PushMessage_Android>();
    else if (type == "IOS") p = std::make_unique<PushMessage_IOS>();
    else {
        engine::LogError(fmt::format("PushMessageFactory: no scheduler for '{}'", type));
        return nullptr;
    }
    // Runs before the object is returned, so the caller receives a scheduler that is ready for
    // use.
    p->InitState();
    return p;
}

// ---- the manager

PushMesManager::Links& PushMesManager::links() {
    CORV_HOTFIX_HOOK(PushMesManager::Links&, "__PushMesManager__links_Object__Delegate", nullptr);
    // Built on the first call, so start-up can set the address function before any manager exists.
    static Links l;
    return l;
}

void PushMesManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__Awake_Void__Delegate", this);
    _instance = this;
    // Created here rather than in Start, because the load begun there ends in CleanAllPushAction,
    // which does nothing without a scheduler.
    pushMessage = PushMessageFactory::CreatePushMessage("Android");
}

void PushMesManager::Start() {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__Start_Void__Delegate", this);
    // An address learnt before the manager existed; later ones arrive by the update's callback.
    LoadPushContent();
}

void PushMesManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__OnDestroy_Void__Delegate", this);
    // Clears the pointer only if it still names this object, so the end of an old manager does not
    // unregister a newer one.
    if (_instance == this) _instance = nullptr;
    engine::LogInfo("==>MyProject==>OnDestroy()");
}

void PushMesManager::OnApplicationPause(bool paused) {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__OnApplicationPause_Boolean_Void__Delegate", this, paused);
    if (paused) {
        // Two passes cover the three types: 0 stands for the repeating notices, weekly and
        // every-day, and the second pass takes the one-time ones.
        PushMessages(0);
        PushMessages(int(PushMesType::ONCE));
    } else {
        CleanAllPushAction();
    }
}

void PushMesManager::LoadPushContent() {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__LoadPushContent_Void__Delegate", this);
    // An unset function counts like an empty address: nothing is requested and the current list
    // stays.
    const std::string ip = links().assetIp ? links().assetIp() : std::string();
    if (ip.empty()) return;
    StartCoroutine(Load("http://" + ip + "/assetbundles_android/PushMesConfig.txt"));
}

// The url is taken by value because the coroutine goes on after the caller's temporary string is
// gone.
engine::Routine PushMesManager::Load(std::string url) {
    auto req = engine::WebRequest::Get(url);
    req->Send();
    co_await req;
    if (!req->error().empty() || req->isHttpError()) {
        engine::LogError("==>str_path:" + url + "==>www.error:" + (req->error().empty() ? std::to_string(req->responseCode()) : req->error()));
        co_return;
    }
    // A malformed file ends the load: the previous list, its switches and its alarms stay.
    auto parsed = GetPlatformInfor(req->text());
    if (!parsed) co_return;
    arr_pushMesInfor = std::move(parsed->infos);
    pushCondition = std::move(parsed->conditions);
    // Must follow the swap, since the ids to cancel are read from arr_pushMesInfor; before the
    // first load that list is empty and there would be nothing to cancel.
    CleanAllPushAction();
}

std::optional<PushMesManager::Parsed> PushMesManager::GetPlatformInfor(std::string_view text) {
    CORV_HOTFIX_HOOK(std::optional<PushMesManager::Parsed>,
                     "__PushMesManager__GetPlatformInfor_String_Object__Delegate", nullptr, text);
    const std::vector<std::string> cells = Split(text, ",\r\n");
    // The first eight cells are the heading row and an incomplete last row is dropped: 26 cells
    // give 26 / 8 - 1 = 2 notices, with two cells left over. An empty text gives -1, raised to 0,
    // and so a valid result without notices.
    const int count = std::max<int>(0, int(cells.size()) / PushMesInfor::Length - 1);
    Parsed out;
    out.infos.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Skips the heading row: notice 0 starts at cell 8, notice 1 at cell 16.
        const size_t b = size_t(PushMesInfor::Length) * size_t(i + 1);
        PushMesInfor p;
        // Cell order within a row is id, type, weekdays, title, content, hour, minutes, seconds.
        // One number that does not parse rejects the whole file, so a half-read list never
        // replaces the old one.
        if (!ToInt(cells[b], p.id) || !ToInt(cells[b + 1], p.type) || !ToInt(cells[b + 5], p.hour) ||
            !ToInt(cells[b + 6], p.minutes) || !ToInt(cells[b + 7], p.seconds)) {
            engine::LogError(fmt::format("==>e.ToString():notice {} of PushMesConfig.txt has a cell that is no integer", i));
            return std::nullopt;
        }
        p.week = Split(cells[b + 2], ";");
        p.title = cells[b + 3];
        p.content = cells[b + 4];
        const std::string key = "pushcondition" + std::to_string(p.id);
        // A notice is on unless a stored setting says otherwise. The switch is added in the same
        // turn as its notice, which keeps index i of both lists on the same notice.
        out.conditions.push_back(engine::Settings::HasKey(key) ? engine::Settings::GetString(key) : "true");
        out.infos.push_back(std::move(p));
    }
    return out;
}

// Type 0 schedules the weekly and every-day notices; any other value schedules the notices of
// exactly that type, by their delay in seconds.
void PushMesManager::PushMessages(int type) {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__PushMessages_Int32_Void__Delegate", this, type);
    if (!pushMessage) return;
    engine::LogInfo("==>PushMesManager==>PushMessages()");
    if (arr_pushMesInfor.empty()) {
        engine::LogWarning("==>arr_pushMesInfor == null && arr_pushMesInfor.Length < 0");
        return;
    }
    engine::LogInfo(fmt::format("==>PushMesManager==>arr_pushMesInfor.Length:{}", arr_pushMesInfor.size()));
    for (size_t i = 0; i < arr_pushMesInfor.size(); ++i) {
        const PushMesInfor& p = arr_pushMesInfor[i];
        // Only the exact text "true" switches a notice on; a missing entry counts as off.
        const bool on = i < pushCondition.size() && pushCondition[i] == "true";
        if (!on) continue;
        if (type != 0) {
            // The delay is the file's value plus 60 seconds: a cell of 30 fires 90 seconds after
            // the call.
            if (p.type == type) pushMessage->NotificationMessageBySeconds(p.id, p.title, p.content, p.seconds + 60);
        } else if (p.type == int(PushMesType::WEEKLY)) {
            // A weekday that does not parse ends the pass, so the notices after this one are not
            // scheduled either.
            if (!pushMessage->NotificationMessageByWeek(p.id, p.week, p.title, p.content, p.hour, p.minutes)) return;
        } else if (p.type == int(PushMesType::EVERY)) {
            pushMessage->NotificationMessageByDate(p.id, p.title, p.content, p.hour, p.minutes);
        }
    }
}

void PushMesManager::CleanAllPushAction() {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__CleanAllPushAction_Void__Delegate", this);
    if (!pushMessage) return;
    engine::LogInfo("==>PushMesManager==>CleanAllPushAction()");
    if (arr_pushMesInfor.empty()) {
        engine::LogWarning("==>arr_pushMesInfor == null && arr_pushMesInfor.Length < 0");
        return;
    }
    // The switches are not looked at: cancelling covers notices that are off as well.
    for (const PushMesInfor& p : arr_pushMesInfor) {
        if (p.type == int(PushMesType::WEEKLY)) {
            for (const std::string& w : p.week) {
                int d = 0;
                if (!ToInt(w, d)) {
                    engine::LogError(fmt::format("==>e.ToString():weekday '{}' of notice {} is no integer", w, p.id));
                    return;
                }
                // Same id rule as NotificationMessageByWeek, one alarm for each weekday.
                pushMessage->CleanPushMesById(p.id * 10000 + d);
            }
        } else {
            pushMessage->CleanPushMesById(p.id);
        }
    }
}

std::string PushMesManager::ReportText(const std::string& platformSource, const std::string& str) {
    CORV_HOTFIX_HOOK(std::string, "__PushMesManager__ReportText_String_String_String__Delegate", nullptr,
                     platformSource, str);
    // Counted in characters, not bytes: a cut inside a character would leave broken text.
    auto starts = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    // cut stays at the full length unless a 51st character begins, so a text of exactly 50
    // characters is left whole.
    size_t chars = 0, cut = str.size();
    for (size_t i = 0; i < str.size(); ++i)
        if (starts(static_cast<unsigned char>(str[i])) && chars++ == 50) {
            cut = i;
            break;
        }
    std::string s = str;
    if (cut < str.size()) {
        // Only a text that is cut has its slashes and spaces replaced; a shorter one keeps them.
        // Working byte by byte is fine in UTF-8, where neither character occurs inside a longer
        // one.
        for (char& c : s)
            if (c == '/' || c == ' ') c = ',';
        s.resize(cut);
    }
    // With "tlov" as source, "login" gives "tlov_login" and an empty text gives "tlov" without the
    // underscore.
    return s.empty() ? platformSource : platformSource + "_" + s;
}

void PushMesManager::SendReport(const std::string& accName, int type, const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__PushMesManager__SendReport_String_Int32_String_Void__Delegate", this, accName, type, str);
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    // Without an SDK manager the source is empty, and a non-empty text then starts with the
    // underscore.
    const std::string text = ReportText(sdk ? sdk->platformSource : std::string(), str);
    using engine::WebForm;
    // The name and the text are escaped because a '&' or '#' in them would otherwise split or end
    // the query.
    const std::string url = "http://" + ReporIp + "/server_web/client.php" + "?ID=" + WebForm::Escape(accName) +
                            "&type=" + std::to_string(type) + "&str=" + WebForm::Escape(text);
    engine::LogInfo("UpdateManager-->_SendReport()==>url:" + url);
    StartCoroutine(Report(url));
}

// Waits for the request only to release it: neither the answer nor an error is read, so a lost
// report goes unnoticed by the caller.
engine::Routine PushMesManager::Report(std::string url) {
    auto req = engine::WebRequest::Get(std::move(url));
    req->Send();
    co_await req;
    req->Dispose();
}
