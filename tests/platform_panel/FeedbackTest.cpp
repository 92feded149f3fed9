// The feedback list reader and the form's refusals.
#include <gtest/gtest.h>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "platform/FeedbackList.h"
#include "engine/io/Device.h"
#include "platform/panel/UpLoadObjControl.h"
#include <nlohmann/json.hpp>

#include "../world_scene/StubSession.h"
#include "session/LoginSession.h"
#include "uikit/UIInput.h"

namespace {

// Read never has to fail here: a reply with nothing usable comes back as an empty list. Entries
// are judged one by one, so of 1, "x" and {"title":"z"} only the object survives and the count is
// 1.
TEST(FeedbackList, Replies) {
    struct Case {
        const char* what;
        const char* text;
        size_t count;
    };
    const Case cases[] = {
        {"two questions", R"([{"time":"t1","title":"a","state":"1","context":"c"},{"time":"t2","title":"b","state":2}])", 2},
        {"an error member", R"({"error":"no user"})", 0},
        {"empty", "", 0},
        {"no JSON", "[{", 0},
        {"an object without error", R"({"a":1})", 0},
        {"non-object entries skipped", R"([1,"x",{"title":"z"}])", 1},
    };
    // Streaming the case's label tells which reply broke, and EXPECT lets the remaining cases run.
    for (const Case& c : cases) EXPECT_EQ(FeedbackList::Read(c.text).size(), c.count) << c.what;
    // Reads the first case again for its fields. Entries keep the order of the reply, and the JSON
    // names differ from the members: time fills TimeStr and context fills Content. The second
    // entry has no context and gives its state as the number 2, while the first gives a string.
    const auto two = FeedbackList::Read(cases[0].text);
    EXPECT_EQ(two[0].TimeStr, "t1");
    EXPECT_EQ(two[0].Content, "c");
    EXPECT_EQ(two[1].State, "2") << "a number reads as its text";
}

// The service base comes from the first server entry: its back-office host (with or without a
// port of its own), a port member when the host has none, and the back office's name.
TEST(FeedbackList, TheAddressTakesTheBackOfficeOfTheFirstServerEntry) {
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    auto session = go->AddComponent<StubSession>();
    // The session is reached through a static, so it is set before the first GetUrl and put back
    // to nullptr at the end, or a later test would find the session of this one.
    LoginSession::instance = session.get();
    const std::string tmpl = "http://{0}/gameFeedback/getFeedbackUserList";
    struct Case {
        const char* what;
        LoginSession::Json entry;
        std::string url;
    };
    // The refused hosts carry something besides a plain name and port: a path, a user part, 65536
    // (one above the highest TCP port, 65535), or a colon with nothing after it. That last one is
    // refused, not read as a host without a port.
    const Case cases[] = {
        {"a host", {{"backstageIP", "10.0.0.5"}, {"backstageName", "game"}}, "http://10.0.0.5/game/gameFeedback/getFeedbackUserList"},
        {"a host with its port", {{"backstageIP", "10.0.0.5:8080"}, {"backstageName", "game"}},
         "http://10.0.0.5:8080/game/gameFeedback/getFeedbackUserList"},
        {"a port member", {{"backstageIP", "bs.example"}, {"backstagePort", 81}, {"backstageName", "g"}},
         "http://bs.example:81/g/gameFeedback/getFeedbackUserList"},
        {"the host's own port wins", {{"backstageIP", "bs.example:82"}, {"backstagePort", 81}, {"backstageName", "g"}},
         "http://bs.example:82/g/gameFeedback/getFeedbackUserList"},
        {"a path in the host", {{"backstageIP", "evil.example/x?"}, {"backstageName", "g"}}, tmpl},
        {"a user in the host", {{"backstageIP", "user@host:80"}, {"backstageName", "g"}}, tmpl},
        {"a port out of range", {{"backstageIP", "host:65536"}, {"backstageName", "g"}}, tmpl},
        {"an empty port", {{"backstageIP", "host:"}, {"backstageName", "g"}}, tmpl},
        {"no host", {{"backstageName", "g"}}, tmpl},
    };
    for (const Case& c : cases) {
        // serverList is static and the address comes from its first entry, so without this the
        // first case's entry would answer for all the later ones.
        LoginSession::serverList.clear();
        LoginSession::serverList[1].push_back(c.entry);
        EXPECT_EQ(GetPostQuestion::GetUrl(tmpl), c.url) << c.what;
    }
    // Makes the case without entries and also leaves the shared list empty for other tests.
    LoginSession::serverList.clear();
    EXPECT_EQ(GetPostQuestion::GetUrl(tmpl), tmpl) << "no server entry";
    LoginSession::instance = nullptr;
}

// Walks one form from unfilled to acceptable. CheckRefusal gives the text of the reason to refuse,
// or an empty string when the form may be sent.
TEST(FeedbackForm, Refusals) {
    engine::testing::RuntimeFixture rt;
    // Texts come back as their own keys, so the refusals can be compared by key whatever the
    // language table holds.
    common::GameTexts::SetLanguage([](std::string_view, std::string_view k) { return std::string(k); });
    auto go = engine::GameObject::Create("Form");
    auto form = go->AddComponent<UpLoadObjControl>();
    std::vector<engine::Ref<UIInput>> inputs;
    // The order of these names matters: the indices 0 to 3 below bind the inputs to the form's
    // fields.
    for (const char* n : {"Phone", "QQ", "Title", "Content"}) {
        auto child = engine::GameObject::Create(n);
        child->transform()->SetParent(go->transform(), false);
        inputs.push_back(child->AddComponent<UIInput>());
    }
    form->PhoteNumberLab = inputs[0];
    form->QQLabel = inputs[1];
    form->TitleLab = inputs[2];
    form->Content = inputs[3];
    EXPECT_EQ(form->CheckRefusal(), "NoEnoughPara") << "no record yet";
    // Puts the default texts into the inputs. An untouched form therefore isn't blank, and it must
    // still be refused after a title change.
    form->InitInputLab();
    form->TitleChange();
    EXPECT_EQ(form->CheckRefusal(), "NoEnoughPara") << "the phone input still holds its default text";
    // Phone and QQ stay empty from here to the accepted result at the end: blank contact fields
    // don't block a form, while a leftover default text does.
    inputs[0]->SetValue("");
    inputs[1]->SetValue("");
    inputs[2]->SetValue("");
    inputs[3]->SetValue("");
    // The change handlers are called by hand after the inputs are set, in place of a player's
    // edit. Each later edit below is followed by its own handler too.
    form->TitleChange();
    form->ContentChange();
    // Title and content are both empty here, and the title is the one reported. Filling it moves
    // the refusal on to the content.
    EXPECT_EQ(form->CheckRefusal(), "NoTitlePara");
    inputs[2]->SetValue("标题");
    form->TitleChange();
    EXPECT_EQ(form->CheckRefusal(), "NoContentPara");
    inputs[3]->SetValue("内容");
    form->ContentChange();
    EXPECT_EQ(form->CheckRefusal(), "");
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace

namespace {

// A picked picture's path: a phone's goes as it comes, a desktop build's takes its own separators.
TEST(FeedbackForm, APickedPicturesPathByPlatform) {
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("Form");
    auto form = go->AddComponent<UpLoadObjControl>();
    for (const auto& [mobile, want] : {std::pair{true, "file:///sdcard/pic/a.png"}, std::pair{false, "file://\\sdcard\\pic\\a.png"}}) {
        // Set before SetPath, which picks the separators by this fact when it is called.
        engine::Device::Facts().isMobile = mobile;
        form->SetPath("/sdcard/pic/a.png");
        EXPECT_EQ(form->GetPathStr, want) << mobile;
        EXPECT_TRUE(form->SetTexture);
    }
    // The device facts are shared by the whole process, so the desktop value of the last round
    // must not stay behind.
    engine::Device::Reset();
}

}  // namespace
