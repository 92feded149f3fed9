#pragma once
// Local push notices: the list comes from "PushMesConfig.txt" on the resource server; the
// enabled notices are scheduled through the Java side when the app goes to the background and
// all of them are cancelled when it comes back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

enum class PushMesType : int32_t { ONCE = 1, EVERY = 2, WEEKLY = 3 };

class PushMesInfor {
public:
    static constexpr int Length = 8;
    int id = 0;
    int type = 0;
    std::vector<std::string> week;
    std::string title;
    std::string content;
    int hour = 0;
    int minutes = 0;
    int seconds = 0;
};

class IPushMessage {
public:
    virtual ~IPushMessage() = default;
    virtual void InitState() = 0;
    virtual void NotificationMessageBySeconds(int int_id, const std::string& title, const std::string& content,
                                              int seconds) = 0;
    virtual void NotificationMessageByDate(int int_id, const std::string& title, const std::string& content, int hour,
                                           int minutes) = 0;
    // False when a weekday is no integer (the pass ends there).
    virtual bool NotificationMessageByWeek(int int_id, const std::vector<std::string>& week, const std::string& title,
                                           const std::string& content, int hour, int minutes) = 0;
    virtual void CleanAll() = 0;
    virtual void CleanPushMesById(int int_id) = 0;
};

class PushMessage_Android : public IPushMessage {
public:
    void InitState() override;
    void NotificationMessageBySeconds(int int_id, const std::string& title, const std::string& content,
                                      int seconds) override;
    void NotificationMessageByDate(int int_id, const std::string& title, const std::string& content, int hour,
                                   int minutes) override;
    bool NotificationMessageByWeek(int int_id, const std::vector<std::string>& week, const std::string& title,
                                   const std::string& content, int hour, int minutes) override;
    void CleanAll() override { CORV_HOTFIX_HOOK(void, "__PushMessage_Android__CleanAll_Void__Delegate", this); }
    void CleanPushMesById(int int_id) override;
    bool installObj = false;
};

// Schedules nothing: it only works out the target times.
class PushMessage_IOS : public IPushMessage {
public:
    void InitState() override { CORV_HOTFIX_HOOK(void, "__PushMessage_IOS__InitState_Void__Delegate", this); }
    void NotificationMessageBySeconds(int, const std::string&, const std::string&, int) override;
    void NotificationMessageByDate(int, const std::string&, const std::string&, int, int) override;
    bool NotificationMessageByWeek(int, const std::vector<std::string>& week, const std::string&, const std::string&,
                                   int, int) override;
    void CleanAll() override { CORV_HOTFIX_HOOK(void, "__PushMessage_IOS__CleanAll_Void__Delegate", this); }
    void CleanPushMesById(int arg0) override {
        CORV_HOTFIX_HOOK(void, "__PushMessage_IOS__CleanPushMesById_Int32_Void__Delegate", this, arg0);
    }
};

class PushMessageFactory {
public:
    // "Android" or "IOS"; anything else is a logged error and null.
    static std::unique_ptr<IPushMessage> CreatePushMessage(std::string_view type);
};

class PushMesManager : public engine::Behaviour {
public:
    // The resource server address ("" until the update learns it); start-up sets it.
    struct Links {
        std::function<std::string()> assetIp;
    };
    static Links& links();

    static PushMesManager* Instance() {
        CORV_HOTFIX_HOOK(PushMesManager*, "__PushMesManager__get_Instance_Object__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::unique_ptr<IPushMessage> pushMessage;
    std::vector<PushMesInfor> arr_pushMesInfor;
    std::vector<std::string> pushCondition;
    std::string ReporIp = "127.0.0.1";

    void LoadPushContent();
    // The notices of the file and their switches; nullopt (logged) when a cell does not parse.
    struct Parsed {
        std::vector<PushMesInfor> infos;
        std::vector<std::string> conditions;
    };
    static std::optional<Parsed> GetPlatformInfor(std::string_view text);
    void PushMessages(int type);
    void CleanAllPushAction();
    void SendReport(const std::string& accName, int type, const std::string& str);
    // The report text of str (slashes and spaces of a long one become commas, cut to 50).
    static std::string ReportText(const std::string& platformSource, const std::string& str);

private:
    engine::Routine Load(std::string url);
    engine::Routine Report(std::string url);
    static inline PushMesManager* _instance = nullptr;
};
