// The chat panel opened from its packaged template: every bound path, the speaking rules and
// per-page cooldowns, line views reused past 30 and hidden by the channel switches; the line,
// main-strip, emoji, bubble and question views' drawing rules; the horn composer's length and
// the banner's queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "config/tables/T_base_item.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chat_emotion.h"
#include "config/tables/T_base_chat_notice.h"
#include "config/tables/T_base_chatbubble.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_tiku.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "config/tables/T_base_redpacket_info.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/PadChatEvents.h"
#include "features/social/ToolKingdomHorn.h"
#include "ui/CallBackType.h"
#include "ui/widgets/RichText.h"
#include "features/social/Pad_Emoticon.h"
#include "features/social/EmoticonItem.h"
#include "config/tables/T_base_biaoqing.h"
#include "features/social/template_mainchat.h"
#include "features/social/panels/ChatBubble.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/ChatQuestion.h"
#include "features/social/panels/KingdomHorn.h"
#include "features/social/panels/Pad_Chat.h"
#include "features/social/panels/template_bubble.h"
#include "features/social/panels/template_chat.h"
#include "features/login/HeadControl.h"
#include "engine/asset/Texture2D.h"
#include "items/GuiBagItem.h"
#include "uikit/UITexture.h"
#include "resources/DynamicUIManager.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/TweenScale.h"
#include "uikit/UICamera.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

std::shared_ptr<ChatMessage> Line(int type, const std::string& text, int64_t sender = 2002, const std::string& name = "路人甲") {
    auto m = std::make_shared<ChatMessage>();
    m->MessageType = type;
    m->Condition = text;
    m->SenderId = sender;
    m->SenderName = name;
    m->Lvl = 33;
    return m;
}

class ChatPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (k == "speakcd" || k == "emojitime3" || k == "time" || k == "lessvip") return std::string(k) + " {0}";
            return std::string(g) + "." + std::string(k);
        });
        role.level_(30);
        role.cid = 1001;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_chatbubble>("ChatBubbleContainer",
                                 "BUBBLE_ID,ICON,NAME,LEFTANCHOR,RIGHTANCHOR,DES,LINK_ID,IS_SHOW,EFFECT,EFFECT_FPS\n"
                                 "1001,q1,n,\"-20,10,-8,15\",\"-15,24,-8,15\",d,0,1,,0\n"
                                 "1002,q2,n,\"1,2,3\",\"1,2,3\",d,410,1,fx_,8\n"
                                 "1003,q3,n,\"1,2,3,4\",\"1,2,3,4\",d,0,0,,0\n");
        Store<T_base_chat_notice>("ChatNoticeContainer",
                                  "ID,ICON1,ICON2,NAME,TIME,NUM,VIP_LEVEL\n101,o,b,普通,10,1,0\n102,o2,b2,豪华,15,3,5\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2373,10000,\n2383,5,\n");
        Store<T_base_tiku>("GuildQuizContainer", "ID,TYPE,QUESTION,ANSWER_A,ANSWER_B,ANSWER_C,ANSWER_D,ANSWER_CORRECT\n7,1,q,a,b,c,d,1\n");
        auto t = engine::Template::Load(std::filesystem::path(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".") /
                                        "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        rt.Frames(1);
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(slot, nullptr);
        auto* spy = new PopSpy;
        spy->out = &pops;
        slot->Publish(spy);
        popSlot = slot;
    }
    void TearDown() override {
        if (popSlot) popSlot->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    static ChatData& Chat() { return *PadDataManager::Get<ChatData>("chatData"); }

    Pad_Chat* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::create_directories(packageDir() / "UIPrefabs");
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Chat.json",
                                   packageDir() / "UIPrefabs" / "Pad_Chat.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->ShowPad_Chat(true);
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Chat");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Chat>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // A line view from the panel's template, shown in the world list.
    static Ref<template_chat> LineView(Pad_Chat* pad) {
        Ref<engine::GameObject> go =
            engine::Instantiate(pad->ChatTemplate->gameObject(), pad->ChatTables[1]->transform(), false);
        go->SetActive(true);
        return go->GetComponent<template_chat>();
    }
    // The shipped emoticon atlas description, as its bundle in the package.
    bool ShipEmotionAtlas(const std::filesystem::path& source) {
        std::optional<engine::files::Bytes> atlasJson = engine::files::ReadAllBytes(
            source / "assets/bundles_ui/texture/emotion_atlas.prefab.corvpak/emotion_atlas.atlas.json");
        if (!atlasJson) return false;
        std::filesystem::create_directories(bundleDir() / "texture");
        WriteBundle(bundleDir() / "texture" / "emotion_atlas.prefab.corvpak", "emotion_atlas", engine::AssetKind::Atlas,
                    std::vector<uint8_t>(atlasJson->begin(), atlasJson->end()), "emotion_atlas.atlas.json");
        return true;
    }
    static void Page(Pad_Chat* pad, int page) {
        ASSERT_LT(size_t(page), pad->Toggles.size());
        pad->Toggles[size_t(page)]->Set(true, true);
    }
    static void Type(Pad_Chat* pad, const std::string& text) { pad->Input->SetValue(text); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s.rfind(name + " ", 0) == 0;
        return n;
    }

    RoleInfo role;
    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<UIToolTipManager> tips;
    std::vector<std::string> pops, sent;
    hotfix::Slot* popSlot = nullptr;
};

TEST_F(ChatPanelTest, EveryBoundPathOfTheTemplateIsSet) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Toggles.size(), 9u);
    EXPECT_EQ(pad->ChildPanel.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(pad->ChatTables[size_t(i)] && pad->ChatScrollView[size_t(i)] && pad->ChatScrollBar[size_t(i)]) << i;
        EXPECT_TRUE(pad->Toggles[size_t(i)]) << i;
    }
    const std::pair<const char*, bool> bound[] = {
        {"ChatTemplate", bool(pad->ChatTemplate)}, {"BubbleTemplate", bool(pad->BubbleTemplate)}, {"Lvllimit", bool(pad->Lvllimit)},
        {"LvllimitTips", bool(pad->LvllimitTips)}, {"CrossTips", bool(pad->CrossTips)}, {"CrossItem", bool(pad->CrossItem)},
        {"CantSayTips", bool(pad->CantSayTips)}, {"NoTeamTips", bool(pad->NoTeamTips)}, {"NoJuntuanTips", bool(pad->NoJuntuanTips)},
        {"redPack", bool(pad->redPack)}, {"BubbleRed", bool(pad->BubbleRed)}, {"ClanRed", bool(pad->ClanRed)},
        {"TeamRed", bool(pad->TeamRed)}, {"NoReadNotice", bool(pad->NoReadNotice)}, {"NoReadContent", bool(pad->NoReadContent)},
        {"LoackScreen", bool(pad->LoackScreen)}, {"Input", bool(pad->Input)}, {"InputScrollView", bool(pad->InputScrollView)},
        {"SendBtn", bool(pad->SendBtn)}, {"SendPosBtn", bool(pad->SendPosBtn)}, {"FunPanel", bool(pad->FunPanel)},
        {"FunPanelMask", bool(pad->FunPanelMask)}, {"EmojiGrid", bool(pad->EmojiGrid)}, {"BubbleGrid", bool(pad->BubbleGrid)},
        {"BroadCastPanel", bool(pad->BroadCastPanel)}, {"BroadCastInput", bool(pad->BroadCastInput)},
        {"LabaNum", bool(pad->LabaNum)}, {"DianNum", bool(pad->DianNum)}, {"BroadCastEmojiGrid", bool(pad->BroadCastEmojiGrid)},
        {"BroadCastEmojiMask", bool(pad->BroadCastEmojiMask)}, {"HoldVoice", bool(pad->HoldVoice)},
        {"VoiceAnim", bool(pad->VoiceAnim)}, {"Horn", bool(pad->Horn)}, {"Bubble", bool(pad->Bubble)}, {"Emoji", bool(pad->Emoji)},
        {"QustionPanel", bool(pad->QustionPanel)}, {"CrossGo", bool(pad->CrossGo)}, {"CrossTog", bool(pad->CrossTog)},
        {"CrossTable", bool(pad->CrossTable)}, {"CrossSv", bool(pad->CrossSv)}, {"GreyBtn", bool(pad->GreyBtn)},
    };
    for (const auto& [name, ok] : bound) EXPECT_TRUE(ok) << name;
    EXPECT_EQ(pad->FunChildPanel.size(), 2u);
    // The line template's widgets.
    const template_chat& line = *pad->ChatTemplate;
    EXPECT_TRUE(line.Left && line.Right && line.Sys && line.LeftHeadIcon && line.RightHeadIcon && line.LeftHeadBg &&
                line.LeftContent && line.RightContent && line.SysContent && line.LeftName && line.RightName && line.LeftLvl &&
                line.RightLvl && line.LeftTalkBg && line.RightTalkBg && line.SysTalkBg && line.LeftTalkBubbleEffect &&
                line.RightTalkBubbleEffect && line.SysTalkBubbleEffect && line.SysEffect && line.Vip && line.VipNum1 &&
                line.VipNum2 && line.DragBg && line.SysType);
    const KingdomHorn& horn = *pad->Horn;
    EXPECT_TRUE(horn.Tex && horn.tempSelect && horn.RightGrid && horn.Title && horn.Sender && horn.Content && horn.Duration &&
                horn.Price && horn.FrameBg && horn.FrameSp && horn.Input && horn.ChatEmoji && horn.LeftTog.size() == 2 &&
                horn.SendBtn && horn.Parent);
    const ChatEmoji& emoji = *pad->Emoji;
    EXPECT_TRUE(emoji.Input && emoji.UpGrid && emoji.EmojiGrid && emoji.tempEmojiSuit && emoji.tempEmoji && emoji.LeftTime && emoji.Mask);
    const ChatBubble& bubble = *pad->Bubble;
    EXPECT_TRUE(bubble.Parent && bubble.Tips && bubble.Title && bubble.tempbubble && bubble.Grid);
    const template_bubble& row = *pad->BubbleTemplate;
    EXPECT_TRUE(row.Icon && row.AvoidTime && row.Des && row.have && row.nothave && row.FunBtn && row.Name && row.BuyBtnLab &&
                row.UseBtnLab);
    const ChatQuestion& quiz = *pad->QustionPanel;
    EXPECT_TRUE(quiz.Go && quiz.Question && quiz.Result && quiz.TimeLab && quiz.QuestionBg && quiz.ResultBg && quiz.Progress);
    // The broadcast emoji grid is built at creation: 31 cells f001..f031, named as the codes go.
    ASSERT_EQ(pad->BroadCastEmojiGrid->transform()->childCount(), 31);
    EXPECT_EQ(pad->BroadCastEmojiGrid->transform()->GetChild(30)->gameObject()->name(), "f031");
}

// Both emoji grids as the shipped panel builds them: 31 cells of 54 x 54, each drawing the
// sprite of its own name from the emoji atlas the panel declares and loads.
TEST_F(ChatPanelTest, EmojiCellsDrawTheirOwnSpriteFromTheEmojiAtlas) {
    const std::filesystem::path source(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".");
    ASSERT_TRUE(ShipEmotionAtlas(source));
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    const std::shared_ptr<UIAtlas> atlas = pad->GetSelfUIAtlas("emotion_atlas");
    ASSERT_TRUE(atlas) << "the panel declares the emoji atlas";
    // Its content, as a panel's declared atlases load when atlases are loaded on demand.
    DynamicUIManager::LoadAtlas("emotion_atlas", atlas, {});
    for (int i = 0; i < 20 && atlas->spriteList().empty(); ++i) rt.Frames(1);
    ASSERT_FALSE(atlas->spriteList().empty()) << "the shipped atlas loads";
    pad->OpenFunPanel();
    for (const Ref<UIGrid>& grid : {pad->EmojiGrid, pad->BroadCastEmojiGrid}) {
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->transform()->childCount(), 31) << grid->gameObject()->name();
        for (int i = 0; i < 31; ++i) {
            const Ref<engine::GameObject> go = grid->transform()->GetChild(i)->gameObject();
            const std::string name = (i < 9 ? "f00" : "f0") + std::to_string(i + 1);
            const Ref<UISprite> cell = go->GetComponent<UISprite>();
            ASSERT_TRUE(cell) << name;
            EXPECT_EQ(go->name(), name);
            EXPECT_EQ(cell->spriteName(), name);
            EXPECT_EQ(cell->atlas(), atlas) << name;
            EXPECT_EQ(cell->width(), 54) << name;
            EXPECT_EQ(cell->height(), 54) << name;
            const UISpriteData* art = atlas->GetSprite(name);
            ASSERT_NE(art, nullptr) << name << " is in the shipped atlas";
            EXPECT_EQ(art->width, 54) << name;
        }
    }
    DynamicUIManager::UnLoadDynamicUI("emotion_atlas", eUnLoadSource::PanelClose);
}

// The emoji picker's sets by their time left and shop, an emoji of a lapsed set refused, and the
// bubble rows by their validity and link.
TEST_F(ChatPanelTest, EmojiSetsAndBubbleRowsFollowTheirTimesAndLinks) {
    Store<T_base_chat_emotion>("ChatEmotionContainer", "ID,TYPE\n1,1\n2,1\n3,2\n4,3\n");
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        if (k == "emojitime3" || k == "validtime") return std::string(k) + " {0}";
        return std::string(g) + "." + std::string(k);
    });
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    TimerManager::Main().SetServerTime(1000000000LL * 1000);
    const int64_t now = TimerManager::Main().GetServerSeconds();
    ChatData& chat = Chat();
    chat.InitEmojiData();
    ChatEmoji& emoji = *pad->Emoji;
    pad->OnClickAddBtn();
    rt.Frames(2);
    ASSERT_TRUE(emoji.gameObject()->activeInHierarchy());
    // Set 1 has no shop, set 2 a shop the shop table lacks, set 3 no end.
    struct Case {
        int set;
        int64_t end;  // 0 in the table: no end; -1: no entry
        std::string left;
        bool dotask;
    };
    const Case cases[] = {
        {1, -1, "chat.emojitime2", true},     {1, -1, "chat.emojitime2", true},  {2, -1, "chat.emojitime2", false},
        {3, 0, "chat.emojitime1", false},     {1, now + 1, "emojitime3 1", false}, {1, now + 86400, "emojitime3 2", false},
    };
    for (const Case& c : cases) {
        chat.EmojiEndTime.clear();
        if (c.end >= 0) chat.EmojiEndTime[c.set] = c.end;
        pops.clear();
        emoji.UpdateEmoji(c.set);
        EXPECT_EQ(emoji.LeftTime->text(), c.left) << c.set << " " << c.end;
        EXPECT_EQ(!pops.empty() && pops.back() == "chat.dotask", c.dotask) << c.set << " " << c.end;
    }
    // Set 3 without end takes its emoji into the input; set 1 lapsed while open refuses it.
    chat.EmojiEndTime = {{3, 0}};
    emoji.UpdateEmoji(3);
    ASSERT_TRUE(emoji.Input);
    emoji.Input->SetValue("");
    ASSERT_FALSE(emoji.Emojis.empty());
    emoji.AddEmoji(emoji.Emojis[0]->gameObject());
    EXPECT_EQ(emoji.Input->value(), "@ef004");
    EXPECT_FALSE(emoji.gameObject()->activeSelf());
    pad->OnClickAddBtn();
    chat.EmojiEndTime = {{1, now + 5}};
    emoji.UpdateEmoji(1);
    chat.EmojiEndTime[1] = now - 1;
    pops.clear();
    emoji.AddEmoji(emoji.Emojis[0]->gameObject());
    EXPECT_EQ(pops, std::vector<std::string>{"chat.activetip"});
    EXPECT_TRUE(emoji.gameObject()->activeSelf());

    // Bubbles: 1001 (no link) owned for ever, 1002 lapsed, 1003 (no link) not owned.
    chat.BubbleValidTime = {{1001, -1}, {1002, now - 10}};
    chat.CurBubbleID = 0;
    pad->UpdateBubbleList();
    ASSERT_GE(pad->BubbleList.size(), 3u);
    const template_bubble& forEver = *pad->BubbleList[0];
    const template_bubble& lapsed = *pad->BubbleList[1];
    const template_bubble& none = *pad->BubbleList[2];
    EXPECT_EQ(forEver.AvoidTime->text(), "validtime bubble.unlimit");
    EXPECT_TRUE(forEver.FunBtn->activeSelf());
    EXPECT_EQ(lapsed.AvoidTime->text(), "");
    EXPECT_FALSE(lapsed.FunBtn->activeSelf()) << "a lapsed bubble counts as not owned";
    EXPECT_TRUE(lapsed.nothave->activeSelf());
    EXPECT_FALSE(none.nothave->activeSelf()) << "no link: no buy part";
    EXPECT_FALSE(none.FunBtn->activeSelf());
}

// The shipped styles draw where their widgets look: each bubble and its frame animation, the
// charge line's effect, the default bubbles the language names, each horn style's banner frame,
// the emoji picker's set tabs and cells, and the quiz box and its countdown bar.
TEST_F(ChatPanelTest, ShippedStylesDrawFromTheAtlasesTheirWidgetsLookIn) {
    const std::filesystem::path source(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".");
    const auto shipped = [&](const char* file) {
        std::optional<std::string> csv = engine::files::ReadAllText(source / "assets/config" / file);
        EXPECT_TRUE(csv) << file;
        if (csv && csv->rfind("#version", 0) == 0) csv->erase(0, csv->find('\n') + 1);
        return csv.value_or("");
    };
    Store<T_base_chatbubble>("ChatBubbleContainer", shipped("t_base_chatbubble.csv"));
    Store<T_base_chat_notice>("ChatNoticeContainer", shipped("t_base_chat_notice.csv"));
    Store<T_base_chat_emotion>("ChatEmotionContainer", shipped("t_base_chat_emotion.csv"));
    // The default bubbles' sprite names as the shipped language table gives them.
    const std::optional<std::string> language =
        engine::files::ReadAllText(source / "assets/bundles/texture/database.corvpak/language.csv");
    ASSERT_TRUE(language);
    common::GameTexts::SetLanguage([language = *language](std::string_view g, std::string_view k) {
        const std::string head = "\n" + std::string(g) + "," + std::string(k) + ",";
        const size_t at = language.find(head);
        if (at == std::string::npos) return std::string(g) + "." + std::string(k);
        const size_t from = at + head.size();
        return language.substr(from, language.find('\n', from) - from);
    });
    const auto draws = [](const Ref<UISprite>& s, const std::string& what) {
        ASSERT_TRUE(s) << what;
        EXPECT_TRUE(s->GetAtlasSprite()) << what << ": " << s->DumpDetails();
    };
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Ref<template_chat> v = LineView(pad);
    ASSERT_TRUE(v);
    for (const T_base_chatbubble& row : LoadConfigManager::ChatBubbleContainer->list) {
        for (int64_t sender : {int64_t(2002), int64_t(1001)}) {
            auto m = Line(1, "泡", sender);
            m->BubbleID = row.BUBBLE_ID;
            v->SetInfo(m, Ref<Pad_Chat>(pad));
            const bool own = sender == 1001;
            const std::string what = "bubble " + std::to_string(row.BUBBLE_ID) + (own ? " own" : " other");
            draws(own ? v->RightTalkBg : v->LeftTalkBg, what);
            if (row.EFFECT.empty()) continue;
            const Ref<UISpriteAnimation>& fx = own ? v->RightTalkBubbleEffect : v->LeftTalkBubbleEffect;
            ASSERT_TRUE(fx && fx->gameObject()->activeSelf()) << what;
            // The atlas its sprite draws from holds the frames the prefix names, so it plays.
            EXPECT_TRUE(fx->isPlaying()) << what;
            EXPECT_GE(fx->frames(), 2) << what << ": no frames \"" << row.EFFECT << "\"...";
        }
    }
    auto charge = Line(0, "充");
    charge->BubbleID = 1028;
    v->SetInfo(charge, Ref<Pad_Chat>(pad));
    ASSERT_TRUE(v->SysEffect && v->SysEffect->activeSelf());
    draws(v->SysEffect->GetComponent<UISprite>(), "charge effect");
    for (int64_t sender : {int64_t(2002), int64_t(1001)}) {
        v->SetInfo(Line(1, "无泡", sender), Ref<Pad_Chat>(pad));
        draws(sender == 1001 ? v->RightTalkBg : v->LeftTalkBg, "default bubble");
    }

    Chat().InitEmojiData();
    ChatEmoji& emoji = *pad->Emoji;
    pad->OnClickAddBtn();
    rt.Frames(2);
    ASSERT_TRUE(emoji.gameObject()->activeInHierarchy());
    size_t tabs = 0;
    for (const Ref<UISprite>& tab : emoji.SuitList)
        if (tab && tab->gameObject()->activeSelf()) {
            ++tabs;
            draws(tab, "set tab " + tab->spriteName());
        }
    EXPECT_EQ(tabs, Chat().EmotionData.size());
    size_t cells = 0;
    for (const Ref<UISprite>& cell : emoji.Emojis)
        if (cell && cell->gameObject()->activeSelf()) {
            ++cells;
            draws(cell, "emoji " + cell->spriteName());
        }
    EXPECT_GT(cells, 0u);

    ChatQuestion& quiz = *pad->QustionPanel;
    draws(quiz.QuestionBg, "quiz box");
    ASSERT_TRUE(quiz.Progress && quiz.Progress->foregroundWidget);
    draws(Ref<UISprite>(dynamic_cast<UISprite*>(quiz.Progress->foregroundWidget.get())), "quiz bar");

    // The horn banner on the tips layer, last.
    auto* banner = dynamic_cast<ToolKingdomHorn*>(tips->ToolKingdomHorn.get());
    ASSERT_NE(banner, nullptr);
    for (const T_base_chat_notice& row : LoadConfigManager::ChatNoticeContainer->list) {
        tipsGo->SetActive(true);
        banner->HornDatas.clear();
        banner->lefttime = 0;
        banner->Show(row.ID, "甲", "喇叭");
        rt.Frames(2, 0.02f);
        EXPECT_EQ(banner->FrameBg->spriteName(), row.ICON2);
        draws(banner->FrameBg, "horn frame " + std::to_string(row.ID));
        draws(banner->FrameSp, "horn ornament " + std::to_string(row.ID));
    }
}

// A chat line's portraits as the shipped line carries them: a player with an uploaded picture
// shows it in the line's custom-picture texture, fitted to the 72-pixel edge, with the atlas
// portrait hidden; without one the atlas portrait comes back.
TEST_F(ChatPanelTest, AChatLinesPortraitShowsAnUploadedPicture) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->ChatTemplate);
    engine::Texture2D art("p", 144, 96);
    const std::vector<uint8_t> png = art.EncodeToPNG();
    HeadControl::HeadPicture = [&png](int64_t id) { return id == 4321 ? &png : nullptr; };
    for (const Ref<HeadControl>& head : {pad->ChatTemplate->LeftHeadIcon, pad->ChatTemplate->RightHeadIcon}) {
        ASSERT_TRUE(head);
        ASSERT_TRUE(head->CustomHead) << head->gameObject()->name() << " carries the custom picture";
        head->SetIcon(true, 4321, 2, 1, 0, 0);
        EXPECT_TRUE(head->CustomHead->gameObject()->activeSelf()) << head->gameObject()->name();
        EXPECT_FALSE(head->Icon->gameObject()->activeSelf()) << head->gameObject()->name();
        ASSERT_TRUE(head->CustomHead->mainTexture()) << head->gameObject()->name();
        EXPECT_EQ(head->CustomHead->width(), 108) << head->gameObject()->name();
        EXPECT_EQ(head->CustomHead->height(), 72) << head->gameObject()->name();
        head->SetIcon(false, 4321, 2, 1, 0, 0);
        EXPECT_FALSE(head->CustomHead->gameObject()->activeSelf()) << head->gameObject()->name();
        EXPECT_EQ(head->Icon->spriteName(), "head_2_1_c") << head->gameObject()->name();
    }
    HeadControl::HeadPicture = nullptr;
}

TEST_F(ChatPanelTest, PagesKeepTheirOwnCooldownsAndARefusedSendKeepsTheText) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(400, 0.02f);  // past the first 5 s of game time
    Page(pad, 1);
    EXPECT_EQ(pad->ChatType, 1);
    EXPECT_TRUE(pad->Lvllimit->activeSelf()) << "level 30 may speak";
    Type(pad, "一");
    pad->OnClickSendBtn();
    EXPECT_EQ(pad->Input->value(), "") << "sent";
    rt.Frames(100, 0.02f);  // 2 s later
    Type(pad, "二");
    pad->OnClickSendBtn();
    ASSERT_FALSE(pops.empty());
    EXPECT_EQ(pops.back(), "speakcd 4") << "3 s left, plus one";
    EXPECT_EQ(pad->Input->value(), "二");
    // Page 0 sends on the world channel too but has its own time.
    Page(pad, 0);
    Type(pad, "三");
    pad->OnClickSendBtn();
    EXPECT_EQ(pad->Input->value(), "");
    // The guild page has no cooldown; without a guild its input is hidden.
    Page(pad, 2);
    EXPECT_FALSE(pad->Lvllimit->activeSelf());
    EXPECT_TRUE(pad->NoJuntuanTips->activeSelf());
    role.clanid = 9;
    Page(pad, 1);
    Page(pad, 2);
    EXPECT_TRUE(pad->Lvllimit->activeSelf());
    for (const char* text : {"四", "五"}) {
        Type(pad, text);
        pad->OnClickSendBtn();
        EXPECT_EQ(pad->Input->value(), "") << text;
    }
    // Too long: 31 characters.
    Page(pad, 3);
    Page(pad, 1);
    rt.Frames(300, 0.02f);
    // Typing past 30 characters cuts the input to its first 30 (UTF-16 units).
    Type(pad, "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十多");
    EXPECT_EQ(pad->Input->value(), "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    // Below the level limit the level tip shows instead of the input.
    role.level_(10);
    pad->UpdateChatShow();
    EXPECT_FALSE(pad->Lvllimit->activeSelf());
    EXPECT_TRUE(pad->LvllimitTips->gameObject()->activeSelf());
    // The system page never speaks; the cross page without the item shows the item with 0.
    role.level_(30);
    Page(pad, 5);
    EXPECT_FALSE(pad->Lvllimit->activeSelf());
    EXPECT_TRUE(pad->CantSayTips->gameObject()->activeSelf());
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,ICON\n" + std::to_string(pad->_crossItem) + ",icon_cross\n");
    Page(pad, 7);
    EXPECT_FALSE(pad->Lvllimit->activeSelf());
    EXPECT_TRUE(pad->CrossTips->activeSelf());
    EXPECT_EQ(pad->CrossItem->GetComponentInChildren<UILabel>(true)->text(), "[E74444]0");
    ASSERT_TRUE(pad->CrossItem->GetComponent<UISprite>());
    EXPECT_EQ(pad->CrossItem->GetComponent<UISprite>()->spriteName(), "icon_cross") << "the slot shows no item";
    // The slot is an item cell holding the item asked for.
    Ref<GuiBagItem> cell = pad->CrossItem->GetComponent<GuiBagItem>();
    ASSERT_TRUE(cell && cell->bagItem());
    EXPECT_EQ(cell->bagItem()->ItemId, pad->_crossItem);
}

TEST_F(ChatPanelTest, ADiamondBroadcastNeedsFiftyBoundDiamonds) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OnClickBroadCast();
    EXPECT_TRUE(pad->BroadCastPanel->activeSelf());
    EXPECT_EQ(pad->DianNum->text(), "50");
    pad->CurBoradCastCostIndex = 1;
    role.bndyb = 49;
    pad->BroadCastInput->SetValue("喇叭");
    pad->OnClickSendBroadCast();
    EXPECT_EQ(pops.back(), "chat.nodiamond");
    EXPECT_EQ(pad->BroadCastInput->value(), "喇叭");
    role.bndyb = 50;
    pad->OnClickSendBroadCast();
    EXPECT_EQ(pad->BroadCastInput->value(), "") << "sent; the panel stays open";
    EXPECT_TRUE(pad->BroadCastPanel->activeSelf());
    // Paid with the horn item, none held.
    pad->CurBoradCastCostIndex = 0;
    pad->BroadCastInput->SetValue("喇叭");
    pad->OnClickSendBroadCast();
    EXPECT_EQ(pops.back(), "chat.nolaba");
}

TEST_F(ChatPanelTest, ThirtyViewsArereusedAndSwitchedOffChannelsArePlacedHidden) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(pad, 1);
    ChatData& chat = Chat();
    for (int i = 1; i <= 30; ++i) chat._message_World.push_back(Line(1, "w" + std::to_string(i)));
    pad->UpdateChatContent(true);
    ASSERT_EQ(pad->ChatArray[1].size(), 30u);
    const Ref<template_chat> oldest = pad->ChatArray[1].front();
    chat._message_World.push_back(Line(1, "w31"));
    pad->UpdateChatContent(true);
    ASSERT_EQ(pad->ChatArray[1].size(), 30u) << "no 31st view";
    EXPECT_EQ(pad->ChatArray[1].back(), oldest) << "the oldest view shows the newest line";
    EXPECT_EQ(oldest->Config->Condition, "w31");
    EXPECT_EQ(pad->ChatTables[1]->transform()->childCount(), 30);
    // A world line with the world switch off is placed but hidden.
    chat.ChannelSetting[0] = false;
    chat._message_World.push_back(Line(1, "w32"));
    pad->UpdateChatContent(true);
    EXPECT_EQ(pad->ChatArray[1].back()->Config->Condition, "w32");
    EXPECT_FALSE(pad->ChatArray[1].back()->gameObject()->activeSelf());
    // Page 0 shows no list; a guild line does not refill the world page.
    EXPECT_TRUE(pad->ChatArray[0].empty());
}

TEST_F(ChatPanelTest, LineViewsDrawOwnOtherLocalAndCrossLines) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Ref<template_chat> v = LineView(pad);
    ASSERT_TRUE(v);
    // VIP 9: one digit; 10: "1" and "0"; 0: hidden.
    struct Vip {
        int level;
        bool shown;
        std::string d1;
        bool second;
    };
    for (const Vip& c : {Vip{9, true, "9", false}, Vip{10, true, "1", true}, Vip{0, false, "", false}}) {
        auto m = Line(1, "hi");
        m->SenderVipType = c.level;
        v->SetInfo(m, Ref<Pad_Chat>(pad));
        EXPECT_EQ(v->Vip->gameObject()->activeSelf(), c.shown) << c.level;
        if (c.shown) EXPECT_EQ(v->VipNum1->spriteName(), c.d1) << c.level;
        if (c.shown) EXPECT_EQ(v->VipNum2->gameObject()->activeSelf(), c.second) << c.level;
    }
    // Another player's line on the left with level and name colour.
    EXPECT_TRUE(v->Left->activeSelf());
    EXPECT_FALSE(v->Right->activeSelf());
    EXPECT_EQ(v->LeftContent->text(), "[2E5B90]hi");
    EXPECT_EQ(v->LeftName->text(), " [A16868]路人甲");
    EXPECT_EQ(v->LeftLvl->text(), "33");
    // An emoticon in the line shows as its picture over blanks, not as its code.
    v->SetInfo(Line(1, "hi@ef001"), Ref<Pad_Chat>(pad));
    auto* rich = dynamic_cast<RichText*>(v->LeftContent.get());
    ASSERT_TRUE(rich) << "the chat line's text is an emoticon label";
    EXPECT_EQ(rich->text().find("@e"), std::string::npos) << rich->text();
    ASSERT_EQ(rich->sprites().size(), 1u) << rich->text();
    EXPECT_EQ(rich->sprites()[0].sprite_name, "f001");
    // A cross line whose id modulo 100000 is the player's own is drawn as own, server tag first.
    auto cross = Line(ChatData::Cross, "跨", 3 * 100000 + 1001, "我");
    v->SetInfo(cross, Ref<Pad_Chat>(pad));
    EXPECT_TRUE(v->Right->activeSelf());
    EXPECT_EQ(v->RightName->text().rfind("[198F4E][d42b09][", 0), 0u) << v->RightName->text();
    const std::string crossName = v->RightName->text();
    // Only the id's low 32 bits name the sender: bits above them change neither side nor server.
    for (int type : {1, int(ChatData::Cross)}) {
        const int64_t low = type == ChatData::Cross ? 3 * 100000 + 1001 : 1001;
        v->SetInfo(Line(type, "高", (int64_t(7) << 32) + low, "我"), Ref<Pad_Chat>(pad));
        EXPECT_TRUE(v->Right->activeSelf()) << type;
        EXPECT_FALSE(v->Left->activeSelf()) << type;
        if (type == ChatData::Cross) EXPECT_EQ(v->RightName->text(), crossName);
    }
    // A local line: system layout, no bubble, even with a bubble id.
    auto local = Line(0, "本地");
    local->isLocal = true;
    local->BubbleID = 1001;
    v->SetInfo(local, Ref<Pad_Chat>(pad));
    EXPECT_TRUE(v->Sys->activeSelf());
    EXPECT_FALSE(v->Left->activeSelf());
    EXPECT_EQ(v->SysContent->text(), "[2E5B90]本地");
    // Bubble rows: a known row sets the sprite; anchors without four fields leave the last ones.
    auto b = Line(1, "泡");
    b->BubbleID = 1001;
    v->SetInfo(b, Ref<Pad_Chat>(pad));
    EXPECT_EQ(v->LeftTalkBg->spriteName(), "q1");
    b->BubbleID = 1002;
    v->SetInfo(b, Ref<Pad_Chat>(pad));
    EXPECT_EQ(v->LeftTalkBg->spriteName(), "q1") << "three anchor fields: nothing changes";
    b->BubbleID = 0;
    v->SetInfo(b, Ref<Pad_Chat>(pad));
    EXPECT_EQ(v->LeftTalkBg->spriteName(), "chat.Bubble00");
}

TEST_F(ChatPanelTest, MainStripRowsShowColonsOnlyForNamedPlayerChannels) {
    struct Case {
        int type;
        std::string sender;
        int64_t id;
        std::string text;
    };
    const Case cases[] = {
        {1, "路人甲", 2002, "[FFFFFF00]----[-][A16868]路人甲[-]:你好"},
        {1, "我", 1001, "[FFFFFF00]----[-][198f4e]我[-]:你好"},
        {ChatData::Employ, "路人甲", 2002, "[FFFFFF00]----[-]路人甲你好"},
        {1, "  ", 2002, "[FFFFFF00]----[-]  你好"},
        {1, "\u3000", 2002, "[FFFFFF00]----[-]\u3000你好"},  // a full-width blank is white space too
        {0, "", 0, "[FFFFFF00]----[-]你好"},
        {1, "我", (int64_t(7) << 32) + 1001, "[FFFFFF00]----[-][198f4e]我[-]:你好"},
    };
    for (const Case& c : cases) {
        auto m = Line(c.type, "你好", c.id, c.sender);
        EXPECT_EQ(template_mainchat::TextOf(*m), c.text) << c.type << " " << c.sender;
    }
}

TEST_F(ChatPanelTest, QuestionTimerAndBannerQueueCountDown) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChatQuestion& quiz = *pad->QustionPanel;
    ChatData& chat = Chat();
    TimerManager::Main().SetServerTime(1000000000LL * 1000);
    const int64_t now = TimerManager::Main().GetServerSeconds();
    chat.QuesData.ID = 7;
    chat.QuesData.Index = 2;
    chat.QuesData.State = 1;
    chat.QuesData.EndTime = now + 13;  // 12.5 s once the half second is taken
    quiz.Awake();
    EXPECT_EQ(quiz._questionTime, 10);
    quiz.Show(true);
    quiz._offset = 12.3f;
    quiz.Update();
    EXPECT_EQ(quiz.TimeLab->text(), "time 10");
    // State 2 on the last question hides the box and clears the quiz.
    chat.QuesData.State = 2;
    chat.QuesData.Index = 5;
    quiz.Show(true);
    EXPECT_FALSE(quiz.Go->activeSelf());
    EXPECT_EQ(chat.QuesData.ID, 0);

    // The banner: a 10 s style counts 10 down, an unknown style is dropped, the switch off queues nothing.
    auto* banner = dynamic_cast<ToolKingdomHorn*>(tips->ToolKingdomHorn.get());
    ASSERT_NE(banner, nullptr);
    tipsGo->SetActive(true);  // the panel's opening hid the tips
    banner->Show(0, "甲", "无样式");
    banner->Show(101, "乙", "大家好@ef001");
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    rt.Frames(3, 0.02f);
    EXPECT_EQ(banner->Sender->text(), "乙");
    EXPECT_EQ(banner->Duration->text(), "10");
    // The line is rich text: its emoticon code becomes a sprite.
    ASSERT_EQ(banner->Content->sprites().size(), 1u);
    EXPECT_EQ(banner->Content->sprites()[0].sprite_name, "f001");
    rt.Frames(600, 0.02f);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // A crowd of horns all wait their turn: none is dropped.
    for (int i = 0; i < 250; ++i) banner->Show(101, "丁", std::to_string(i));
    EXPECT_EQ(banner->HornDatas.size(), 250u);
    banner->HornDatas.clear();
    banner->Close();
    rt.Frames(1);
    chat.ChannelSetting[3] = false;
    banner->Show(101, "丙", "关");
    EXPECT_TRUE(banner->HornDatas.empty());
}

TEST_F(ChatPanelTest, HornTextOfFiftyIsSentAndFiftyOneRefused) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    KingdomHorn& horn = *pad->Horn;
    pad->OpenHornPanel();
    rt.Frames(2);
    ASSERT_EQ(horn.HornSelect.size(), 2u);
    EXPECT_EQ(horn.SelectNoticeID, 101);
    EXPECT_EQ(horn.HornCost, 260301);
    horn.Input->SetValue(std::string(51, 'a'));
    horn.OnClickSendBtn();
    EXPECT_EQ(pops.back(), "horn.overlength");
    EXPECT_EQ(horn.Input->value(), std::string(51, 'a'));
    horn.Input->SetValue(std::string(50, 'a'));
    horn.OnClickSendBtn();
    EXPECT_EQ(pops.back(), "textmsg.text36") << "no horn items";
    EXPECT_EQ(horn.Input->value(), std::string(50, 'a'));
    // The lock of the VIP-5 style shows for VIP 0.
    EXPECT_FALSE(horn.HornSelect[0].Lock->activeSelf());
    EXPECT_TRUE(horn.HornSelect[1].Lock->activeSelf());
}

TEST_F(ChatPanelTest, EmoticonPickerBuildsItsButtonsSendsAndCoolsDown) {
    Store<T_base_biaoqing>("BiaoqingContainer",
                           "ID,NAME,ICON,SOURCE,TIAO_JIAN,CD_TIME,SPEED\n1,微笑,bq_1,0,0,5,8\n2,得意,bq_2,1,500,10,8\n"
                           "3,土豪,bq_3,2,0,10,12\n");
    auto t = engine::Template::Load(std::filesystem::path(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".") /
                                    "src/features/mainui/ui/Pad_MainGUI.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> gui = t->Instantiate();
    Ref<engine::Transform> node = gui->transform()->Find("EmoticonPanel");
    ASSERT_TRUE(node);
    Ref<Pad_Emoticon> picker = node->gameObject()->GetComponent<Pad_Emoticon>();
    ASSERT_TRUE(picker);
    // The bound paths of the picker and of its button template.
    EXPECT_TRUE(picker->scrollView && picker->itemTemplate && picker->gridTransform && picker->closeEmoticon &&
                picker->windowPanel && picker->emoticonNmae && picker->sourceLabel && picker->sourceInfo && picker->emoticonState);
    EXPECT_TRUE(picker->itemTemplate->uiIcon && picker->itemTemplate->sprintGrey && picker->itemTemplate->times &&
                picker->itemTemplate->timeMesh);
    // The tip manager's banner node.
    auto* banner = dynamic_cast<ToolKingdomHorn*>(tips->ToolKingdomHorn.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Sender && banner->Content && banner->Duration && banner->FrameBg && banner->FrameSp && banner->ScrollView);

    picker->ShowPad(true);
    rt.Frames(1);
    ASSERT_EQ(picker->biaoqingItem.size(), 3u);
    EXPECT_FALSE(picker->biaoqingItem[0]->sprintGrey->activeSelf());
    EXPECT_TRUE(picker->biaoqingItem[1]->sprintGrey->activeSelf()) << "prestige 0 of 500";
    // A tap on the unavailable one names how it is earned.
    picker->biaoqingItem[2]->OnClickNoActiveEmoticon();
    EXPECT_TRUE(picker->windowPanel->activeSelf());
    EXPECT_EQ(picker->sourceInfo->text(), "铜钱");
    // A tap on the available one: show now, hide 3000 ms later; every button cools down 5 s.
    sent.clear();
    picker->biaoqingItem[0]->OnClickActiveEmoticon();
    EXPECT_FALSE(picker->windowPanel->activeSelf());
    ASSERT_EQ(Count("C_SEND_BIAOQING"), 1);
    EXPECT_EQ(sent[0], "C_SEND_BIAOQING id: 1");
    std::vector<std::string> labels;
    for (int s = 0; s < 7; ++s) {
        labels.push_back(picker->biaoqingItem[1]->timeMesh->activeSelf() ? picker->biaoqingItem[1]->times->text() : "-");
        for (int f = 0; f < 50; ++f) {
            rt.Frames(1, 0.02f);
            TimerManager::Main().update();
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"", "5", "4", "3", "2", "1", "-"}));
    ASSERT_EQ(Count("C_SEND_BIAOQING"), 2);
    EXPECT_EQ(sent.back(), "C_SEND_BIAOQING id: 1 type: 1");
    engine::DestroyImmediate(engine::Ref<engine::Object>(gui));
}

// The shipped picker names its atlas; the shipped atlas gives each icon its art's size, and the
// longer side becomes 90 with the proportions kept (truncated), also when the atlas arrives only
// after the buttons were built.
TEST_F(ChatPanelTest, EmoticonIconsTakeTheirArtsProportionsFromThePickersAtlas) {
    const std::filesystem::path source(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".");
    std::optional<std::string> csv = engine::files::ReadAllText(source / "assets/config/t_base_biaoqing.csv");
    ASSERT_TRUE(csv);
    if (csv->rfind("#version", 0) == 0) csv->erase(0, csv->find('\n') + 1);
    Store<T_base_biaoqing>("BiaoqingContainer", *csv);
    ASSERT_TRUE(ShipEmotionAtlas(source));

    auto t = engine::Template::Load(source / "src/features/mainui/ui/Pad_MainGUI.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> gui = t->Instantiate();
    Ref<Pad_Emoticon> picker = gui->transform()->Find("EmoticonPanel")->gameObject()->GetComponent<Pad_Emoticon>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->atlas);
    EXPECT_EQ(picker->atlas->name(), "emotion_atlas");
    gui->SetActive(true);
    picker->ShowPad(true);
    ASSERT_EQ(picker->biaoqingItem.size(), 5u);
    EXPECT_TRUE(picker->atlas->spriteList().empty()) << "the content arrives after the buttons are built";
    for (int i = 0; i < 20 && picker->atlas->spriteList().empty(); ++i) rt.Frames(1);
    ASSERT_FALSE(picker->atlas->spriteList().empty()) << "the shipped atlas loads";
    // The animations run a while: each stays on its own emoticon's frames.
    rt.Frames(30, 0.1f);
    EXPECT_EQ(DynamicUIManager::RefCount("emotion_atlas"), 1);
    struct Size {
        std::string icon;
        int w, h;
    };
    // 64 x 64, 180 x 90, 45 x 60 and 72 x 48 in the shipped atlas.
    const std::vector<Size> want{{"bq_weixiao", 90, 90}, {"bq_daku", 90, 90}, {"bq_fennu", 90, 45}, {"bq_deyi", 67, 90},
                                 {"bq_tuhao", 90, 60}};
    ASSERT_EQ(picker->biaoqingItem.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const Ref<UISprite>& icon = picker->biaoqingItem[i]->uiIcon;
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->spriteName(), want[i].icon);
        EXPECT_EQ(icon->atlas(), picker->atlas) << want[i].icon;
        EXPECT_EQ(icon->width(), want[i].w) << want[i].icon;
        EXPECT_EQ(icon->height(), want[i].h) << want[i].icon;
    }
    // Opened again, the sizes hold; the main screen's end gives the atlas back.
    picker->ShowPad(true);
    EXPECT_EQ(picker->biaoqingItem[2]->uiIcon->height(), 45);
    engine::DestroyImmediate(engine::Ref<engine::Object>(gui));
    EXPECT_EQ(DynamicUIManager::RefCount("emotion_atlas"), 0);
}

}  // namespace

namespace {

TEST(EmoticonRules, AvailabilityBySourceAndPrestige) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    struct Case {
        int source, need, prestige;
        bool available;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{1, 500, 500, true}, Case{1, 500, 499, false}, Case{2, 0, 99999, false},
                          Case{0, 5, 99999, false}}) {
        T_base_biaoqing row;
        row.SOURCE = c.source;
        row.TIAO_JIAN = c.need;
        role.prestige = c.prestige;
        EXPECT_EQ(Pad_Emoticon::IsMeetCondition(&row), c.available) << c.source << " " << c.need << " " << c.prestige;
    }
    EXPECT_FALSE(Pad_Emoticon::IsMeetCondition(nullptr));
    PlayerManager::characterInfo = nullptr;
}

// The red-packet mark shows while an own packet kind is still to send, and goes once it is sent.
TEST_F(ChatPanelTest, TheRedPacketMarkShowsWhileAnOwnPacketIsUnsent) {
    Store<T_base_redpacket_info>("RedpacketInfoContainer",
                                 "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n1,1,1,a,-1,,\n");
    Pad_RedPacketData* packets = Pad_RedPacketData::Get();
    ASSERT_NE(packets, nullptr);
    packets->AllHongBaoList.clear();
    packets->LoadRedPacketData();
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->redPack);
    EXPECT_TRUE(pad->redPack->activeSelf()) << "kind 1 is met at any level and not sent";
    packets->SetAllHongBaoList(1);
    pad->ShowPad(true);
    EXPECT_FALSE(pad->redPack->activeSelf());
    packets->AllHongBaoList.clear();
}

}  // namespace

TEST_F(ChatPanelTest, ThePanelGrowsInShrinksAwayAndRepositionsItsPageOnceMoreLater) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Ref<TweenScale> tween = pad->gameObject()->GetComponent<TweenScale>();
    ASSERT_TRUE(tween);
    rt.Frames(30);
    EXPECT_FLOAT_EQ(pad->transform()->localScale().x, 1.f) << "grown";
    // The late pass lays out a view placed after the grow ended.
    Page(pad, 1);
    Chat()._message_World.push_back(Line(1, "w1"));
    pad->UpdateChatContent(true);
    ASSERT_EQ(pad->ChatArray[1].size(), 1u);
    Ref<engine::GameObject> go = pad->ChatArray[1].front()->gameObject();
    pad->ShowPad(true);  // shown again: grown already, so the grow ends at once
    rt.Frames(20);
    go->transform()->SetLocalPosition(engine::Vector3(500, 500, 0));
    rt.Frames(Pad_Chat::kLateRepositionFrames - 40);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 500.f) << "not yet";
    rt.Frames(60);
    EXPECT_NE(go->transform()->localPosition().x, 500.f) << "laid out by the late pass";
    // A close takes its return entry (the panel it came from opens again) and waits for the
    // shrink; the object then goes off without taking a second one.
    PadBase::CallBackTypes.clear();
    pad->PushCallBack("openui_bag", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    pad->PushCallBack("openui_task", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    std::vector<std::string> opened;
    auto savedLink = PadHost::Linkfun;
    PadHost::Linkfun = [&](const std::string& url, PadConst::OpenUiType) { opened.push_back(url); };
    Ref<engine::GameObject> root = pad->gameObject();
    pad->ShowPad(false);
    EXPECT_TRUE(root->activeSelf());
    rt.Frames(30);
    PadHost::Linkfun = savedLink;
    EXPECT_TRUE(!root || !root->activeSelf()) << "off (or let go by the panel cache)";
    EXPECT_FALSE(PadBase::IsAutoDisable());
    EXPECT_EQ(opened, std::vector<std::string>{"openui_task"}) << "the panel the chat came from";
    ASSERT_EQ(PadBase::CallBackTypes.size(), 1u) << "one entry per close";
    EXPECT_EQ(PadBase::CallBackTypes[0]->CallBackUrl, "openui_bag");
    PadBase::CallBackTypes.clear();
}

TEST_F(ChatPanelTest, ALockedPageCountsUnreadLinesUntilTheNoticeIsTapped) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(pad, 1);
    ChatData& chat = Chat();
    for (int i = 1; i <= 30; ++i) chat._message_World.push_back(Line(1, "w" + std::to_string(i)));
    pad->UpdateChatContent(true);
    // A tap on the lock: the handler reads the toggle before the toggle turns on.
    ASSERT_TRUE(UICamera::TapObject(pad->LoackScreen->gameObject()));
    ASSERT_TRUE(pad->LoackScreen->value());
    ASSERT_TRUE(pad->IsLockScreen) << "the lock follows the toggle";
    for (int i = 31; i <= 32; ++i) {
        chat._message_World.push_back(Line(1, "w" + std::to_string(i)));
        pad->UpdateChatContent(int(ChatData::World));
    }
    EXPECT_EQ(pad->NoReadCount, 2);
    EXPECT_TRUE(pad->NoReadNotice->activeSelf());
    EXPECT_NE(pad->ChatArray[1].back()->Config->Condition, "w32") << "a locked page is not refilled";
    pad->OnClickNoReadNotice();
    EXPECT_EQ(pad->NoReadCount, 0);
    EXPECT_FALSE(pad->NoReadNotice->activeSelf());
    EXPECT_EQ(pad->ChatArray[1].back()->Config->Condition, "w32") << "the notice refills past the lock";
    EXPECT_FALSE(pad->LoackScreen->value());
    EXPECT_FALSE(pad->IsLockScreen) << "the notice also lifts the lock";
}

// Another page picked while the screen is locked: the notice goes, the lock lifts, and the new
// page is filled with its newest lines.
TEST_F(ChatPanelTest, APageChangeLiftsTheLockAndClearsTheNotice) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(pad, 1);
    ChatData& chat = Chat();
    for (int i = 1; i <= 30; ++i) chat._message_World.push_back(Line(1, "w" + std::to_string(i)));
    pad->UpdateChatContent(true);
    ASSERT_TRUE(UICamera::TapObject(pad->LoackScreen->gameObject()));
    chat._message_World.push_back(Line(1, "w31"));
    pad->UpdateChatContent(int(ChatData::World));
    ASSERT_TRUE(pad->NoReadNotice->activeSelf());
    Page(pad, 0);
    EXPECT_EQ(pad->NoReadCount, 0);
    EXPECT_FALSE(pad->NoReadNotice->activeSelf());
    EXPECT_FALSE(pad->LoackScreen->value());
    EXPECT_FALSE(pad->IsLockScreen);
}

// A reused line that shows another channel lets go of the old channel picture before taking the
// new one, so each line holds one picture at a time.
TEST_F(ChatPanelTest, AReusedLineLetsGoOfItsOldChannelPicture) {
    WriteTexture("chat_geren");
    WriteTexture("chat_shijie");
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Ref<template_chat> v = LineView(pad);
    ASSERT_TRUE(v);
    auto own = Line(0, "本地");
    own->isLocal = true;
    v->SetInfo(own, Ref<Pad_Chat>(pad));
    EXPECT_EQ(DynamicUIManager::RefCount("chat_geren"), 1);
    auto world = Line(1, "世界");
    world->isLocal = true;
    v->SetInfo(world, Ref<Pad_Chat>(pad));
    EXPECT_EQ(DynamicUIManager::RefCount("chat_geren"), 0);
    EXPECT_EQ(DynamicUIManager::RefCount("chat_shijie"), 1);
    engine::DestroyImmediate(v->gameObject());
}

namespace {

// Records that a hooked operation ran, and with which link.
struct RanSpy final : hotfix::TypedReplacement<void> {
    int* count = nullptr;
    void Invoke(void*) const override { ++*count; }
};
struct LinkSpy final : hotfix::TypedReplacement<bool, std::string, UrlTrigger::Action, UrlTrigger::OpenUiType> {
    std::vector<std::string>* out = nullptr;
    bool Invoke(void*, const std::string& url, const UrlTrigger::Action&, const UrlTrigger::OpenUiType&) const override {
        out->push_back(url);
        return true;
    }
};

}  // namespace

// The title bar, the input row and the function panel as the template ships them: each tap
// reaches its view, its link or its request.
TEST_F(ChatPanelTest, TapsOnTheShippedButtonsReachTheirViews) {
    std::vector<std::string> links;
    hotfix::Slot* linkSlot = hotfix::ILHFieldDelegateName::Find("__UrlTrigger__Linkfun_String_Action_OpenUiType_Boolean__Delegate");
    ASSERT_NE(linkSlot, nullptr);
    auto* linkSpy = new LinkSpy;
    linkSpy->out = &links;
    linkSlot->Publish(linkSpy);
    int emoticons = 0, autoPlays = 0;
    const std::pair<const char*, int*> ran[] = {{"__Pad_Chat__ShowPad_Emoticon_Void__Delegate", &emoticons},
                                                 {"__Pad_Chat__OnClickAutoPlayVoice_Void__Delegate", &autoPlays}};
    std::vector<hotfix::Slot*> slots;
    for (const auto& [name, count] : ran) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        ASSERT_NE(slot, nullptr) << name;
        auto* spy = new RanSpy;
        spy->count = count;
        slot->Publish(spy);
        slots.push_back(slot);
    }
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(pad, 1);
    const auto tap = [pad](const char* path) {
        Ref<engine::Transform> t = pad->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        return t && UICamera::TapObject(t->gameObject());
    };
    // The horn composer and the bubble view open from the function panel.
    ASSERT_TRUE(tap("Bottom/Lvllimit/FunBtn"));
    ASSERT_TRUE(pad->FunPanel->activeSelf());
    rt.Frames(1);
    EXPECT_FALSE(pad->Horn->gameObject()->activeSelf());
    EXPECT_TRUE(tap("FunPanel/HornBtn"));
    EXPECT_TRUE(pad->Horn->gameObject()->activeSelf());
    Ref<engine::Transform> bubbleTog = pad->transform()->Find("FunPanel/Bubble");
    ASSERT_TRUE(bubbleTog && UICamera::TapObject(bubbleTog->gameObject()));
    EXPECT_FALSE(pad->Bubble->gameObject()->activeSelf());
    EXPECT_TRUE(tap("FunPanel/FunChild/BubblePage/BubbleBtn"));
    EXPECT_TRUE(pad->Bubble->gameObject()->activeSelf());
    // The input style switches on each tap of its button.
    ASSERT_TRUE(pad->InputStyle);
    EXPECT_FALSE(pad->InputStyle->value());
    EXPECT_TRUE(tap("Bottom/Lvllimit/InputStyleBtn"));
    EXPECT_TRUE(pad->InputStyle->value());
    EXPECT_TRUE(tap("Bottom/Lvllimit/InputStyleBtn"));
    EXPECT_FALSE(pad->InputStyle->value());
    // The friends pad by its link, the screenshot by the photo request.
    EXPECT_TRUE(tap("SocialBtn"));
    EXPECT_EQ(links, (std::vector<std::string>{"openui_social_1"}));
    sent.clear();
    EXPECT_TRUE(tap("PhotoBtn"));
    EXPECT_EQ(Count("C_ASK_PHOTO_INFO"), 1);
    EXPECT_TRUE(tap("Bottom/Lvllimit/EmoticonBtn"));
    EXPECT_EQ(emoticons, 1);
    EXPECT_TRUE(tap("AutoPlayVoice"));
    EXPECT_EQ(autoPlays, 1);
    for (hotfix::Slot* slot : slots) slot->Clear();
    linkSlot->Clear();
}

// Every caption of the chat group the panel names is set from the language table.
TEST_F(ChatPanelTest, EveryNamedCaptionComesFromTheChatTexts) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    const std::pair<const char*, const char*> captions[] = {
        {"AutoPlayVoice/AutoPlayVoiceLab", "AutoPlayVoiceLab"},
        {"FunPanel/Emoji/Label", "FunTog1"},
        {"FunPanel/Bubble/Label", "FunTog2"},
        {"FunPanel/RedPack/Label", "FunTog3"},
        {"FunPanel/BroadCast/Label", "FunTog4"},
        {"Bottom/NoTeamTips/SearchTeamBtn/Label", "SearchTeamLab"},
        {"Bottom/NoTeamTips/CreateTeamBtn/Label", "CreateTeamLab"},
        {"Bottom/NoJuntuanTips/JoinClanBtn/Label", "JoinClanLab"},
        {"BroadCastPanel/BroadCastTitle", "BroadCastTitle"},
        {"BroadCastPanel/LabaCost/Label", "BroadCastCostLaba"},
        {"BroadCastPanel/DianCost/Label", "BroadCastCostDian"},
        {"Bottom/HoldVoice/HoldVoiceLab", "HoldVoiceLab"},
        {"Bottom/HoldVoice/VoiceAnim/VoiceTitle", "VoiceTitle"},
        {"Bottom/HoldVoice/VoiceAnim/VoiceTips", "VoiceTips"},
    };
    for (const auto& [path, key] : captions) {
        Ref<engine::Transform> t = pad->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        Ref<UILabel> label = t->gameObject()->GetComponent<UILabel>();
        ASSERT_TRUE(label) << path;
        EXPECT_EQ(label->text(), std::string("chat.") + key) << path;
    }
}

// The cross-server area settles three frames after a refresh: lines taller than the area align
// to its bottom, fewer to its top.
TEST_F(ChatPanelTest, TheCrossAreaAlignsToItsBottomOnlyWhenItsLinesFillIt) {
    Pad_Chat* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(pad, 0);
    rt.Frames(1);
    ChatData& chat = Chat();
    for (int i = 1; i <= 30; ++i) chat._message_Cross.push_back(Line(ChatData::Cross, "c" + std::to_string(i)));
    pad->CrossTog->Set(true, true);
    ASSERT_TRUE(pad->CrossGo->activeInHierarchy());
    ASSERT_EQ(pad->_crossList.size(), 30u);
    const UIPivot before = pad->CrossSv->contentPivot;
    rt.Frames(1);
    EXPECT_EQ(pad->CrossSv->contentPivot, before) << "not before three frames";
    rt.Frames(3);
    EXPECT_EQ(pad->CrossSv->contentPivot, UIPivot::Bottom);
    chat._message_Cross.resize(1);
    pad->UpdateCrossChat();
    rt.Frames(4);
    EXPECT_EQ(pad->CrossSv->contentPivot, UIPivot::Top) << "one line is shorter than the area";
}
