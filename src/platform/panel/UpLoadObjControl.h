#pragma once
// The player feedback of the welfare hall's feedback page: the question form with its
// picture attachment, the upload request, the list of earlier questions and the receiver of
// picture file names from the Java side. Both requests are form posts to the feedback service
// of the game's back office, whose address comes from the first entry of the server list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "platform/FeedbackRecords.h"
#include "ui/FeaturePadCalls.h"

class FeedBackQuestion;
class UIInput;
class UILabel;
class UIScrollView;
class UITexture;
class UIToggle;
class WellFareSelectPicture;

// The upload of one question.
class Post : public engine::Behaviour {
public:
    static constexpr const char* kUploadTemplate = "http://{0}/gameFeedback/insert";
    std::string _serverUrl = kUploadTemplate;
    bool _first = true;

    void PostD(const PostData& data);
};

class UpLoadObjControl : public engine::Behaviour, public FeedbackFormCalls {
public:
    engine::Ref<UIInput> PhoteNumberLab, QQLabel, TitleLab, Content;
    std::vector<engine::Ref<UIToggle>> QuestionTypeTogs;
    engine::Ref<engine::GameObject> OpenAlbumBtn, PostBtn;
    engine::Ref<WellFareSelectPicture> AndroidBack;
    engine::Ref<::Post> Post;
    engine::Ref<UILabel> HelpTip, PostLab, UpLoadTextureLab;
    std::vector<engine::Ref<UILabel>> QuestionTypes;
    std::string GetPathStr;
    bool SetTexture = false;
    std::optional<PostData> _postData;
    engine::Ref<UITexture> _texture;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitEvent();
    void InitLanguage();
    void ShowUpLoad(bool show) override;
    void SetPath(std::string path);
    void InitInputLab();
    void OnClickPost();
    void OnClickOpenAlbum();
    void OnClickLocal();
    void PhonteNumberChange();
    void QQNumberChange();
    void TitleChange();
    void ContentChange();
    void TogValueChange();
    // The refusal key of a send ("NoEnoughPara", "NoTitlePara", "NoContentPara"), empty when it may go.
    std::string CheckRefusal() const;

private:
    PostData& Data();
    void FillRole();
};

// The list of the player's earlier questions.
class GetPostQuestion : public engine::Behaviour, public FeedbackListCalls {
public:
    static constexpr const char* kListTemplate = "http://{0}/gameFeedback/getFeedbackUserList";
    engine::Ref<UILabel> SendTimeLab, SendTitle, QuestionLab, DetailLab;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<engine::GameObject> Grid;
    std::vector<engine::Ref<FeedBackQuestion>> _questions;
    std::vector<BackQuestionData> _qList;
    bool _first = true;
    std::string _getUrl = kListTemplate;

    void OnClickGetQuest() override;
    void PostD(const PostGetData& data);
    void Init();
    // The address template with its placeholder filled from the first server-list entry.
    static std::string GetUrl(const std::string& urlTemplate);
    void ShowMyQuestion(const std::string& text);
    void SetQlist();
    bool inited = false;
};

// Takes the picture file names the Java side sends as "Message" to this object.
class OpenCameraOrAlbum : public engine::Behaviour {
public:
    engine::Ref<UpLoadObjControl> PostControl;

    void Awake() override;
    void OnDestroy() override;
    void Message(const std::string& fileName);
};
