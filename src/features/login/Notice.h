#pragma once
// The announcements view: fetches the operator's announcement list each time it is shown and
// shows it in two top tabs (announcements, activities), a column of titled entries and the chosen
// entry's text. Embedded in the login panel, the settings panel and Pad_Notice.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;

class tempNoticeTog;

class Notice : public engine::Behaviour {
public:
    struct NoticeData {
        int Type = 0;
        int Style = 0;
        std::string Content;
        std::string Name;
        // Throws (nlohmann's exceptions) on a missing key or a wrong type.
        explicit NoticeData(const nlohmann::json& element);
    };
    using NoticeMap = std::map<int, std::vector<NoticeData>>;

    static constexpr int kUpToggleGroup = 222;
    static constexpr int kLeftToggleGroup = 333;

    int CurUpTogIndex = 0;
    std::vector<engine::Ref<tempNoticeTog>> TogList;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> Content;
    engine::Ref<UIScrollView> ScrollView;
    int _showtype = 0;
    NoticeMap _noticeData;
    engine::Ref<tempNoticeTog> TempNoticeTog;
    engine::Ref<UITexture> NoticeTitleTexture;
    engine::Ref<UILabel> NoticeTitle;
    engine::Ref<UIToggle> NoticeUpTog1, NoticeUpTog2;

    Notice();
    void Start() override;
    // The title picture is loaded while the view is shown and released when it is hidden.
    void OnEnable() override;
    void OnDisable() override;

    void ShowNotice(int type);
    // The same, with the fetch run by runner (the login panel fetches while its announcements
    // area, and with it this view, is still hidden).
    void ShowNotice(int type, engine::Behaviour& runner);
    // Run once a fetched list with entries is shown (the login panel brings up its area then).
    std::function<void()> OnListShown;
    engine::Routine ShowAnouncement();
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine ShowAnouncementSteps();
    void UpdateLeftTogs(int index);
    void SetToggleIndex(int index);
    void OnChangeNoticeUpTog();
    void OnChangeNoticeLeftTog();

    // Reads the announcement list (a JSON array of complete elements) into out, which is emptied
    // first; on failure out keeps the elements read before it and error says why.
    static bool ReadList(const std::string& text, NoticeMap& out, std::string& error);
};

// One left entry of the announcements view.
class tempNoticeTog : public engine::Behaviour {
public:
    static constexpr int kSwitchOnDelayMs = 50;

    engine::Ref<UIToggle> Tog;
    engine::Ref<UISprite> TagBg;
    engine::Ref<UILabel> TagLab;
    engine::Ref<UILabel> Name, Name2;

    void OnDestroy() override;
    void SetInfo(const Notice::NoticeData& data, bool SetStart);

private:
    void SwitchOn();
};
