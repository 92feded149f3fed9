// The three games inside the elf panel, from the packaged panel template: every bound path, the
// exam's marking, retry and final result, find the difference's areas, taps and no-repeat
// pictures, and the puzzle's cut, neighbour swaps and swap lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_elf.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_tiku.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/minigame/MiniGame.h"
#include "features/tutorial/Pad_ElfPredict.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "../ui/UiTestFixture.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using config_tables_test::Store;

// Plays the exam, find the difference and the puzzle through the real panel template, with small
// tables and a recorded network in place of the server. A test opens the panel, starts one game's
// component, calls its click handlers directly and then advances frames, since an attempt is
// judged in a later frame and not inside the click. The games share the task id and trust value
// kept in the panel's data object; their outcome is read from there, from the last tip and from
// the recorded messages. The tables, data objects, send hook and tip manager outlive a test, so
// setup and teardown both reset them.
class ElfGames : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so a test can tell which text was asked for without real
        // wording. With the placeholder kept, a trust of 3 turns "elf.trust{0}" into "elf.trust3".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // Rows carrying a placeholder keep it, so a missing argument shows.
            if (k == "tryagaintip" || k == "trust" || k == "gettrust" || k == "finddifftip" || k == "puzzleready")
                return std::string(g) + "." + std::string(k) + "{0}";
            return std::string(g) + "." + std::string(k);
        });
        // Two values here decide expected results below: the puzzle's viewing phase counts down
        // from 3, and the trust moves in units of 5. The play times are passed to StartGame by
        // each test.
        Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nelf_game1,60,\nelf_game2,90,\nelf_game3,120,\n"
                                                  "elf_game3_1,3,\nelfpercentbase,5,\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1719,2000,\n");
        // The exam needs at least three usable questions to draw three different ones. The four
        // rows of type 2 each have another correct answer, so marking that favoured one option
        // would show.
        Store<T_base_tiku>("GuildQuizContainer", "ID,TYPE,ANSWER_CORRECT\n1,1,1\n4,2,1\n5,2,3\n6,2,2\n7,2,4\n");
        // An area is centre x, centre y, half width, half height: "0,0,10,10" covers -10 to 10 on
        // both axes. The first two areas of row 1 overlap on purpose. Row 2 carries an entry with
        // only three numbers and an atlas index of 9 for the bad data checks.
        Store<T_base_elf>("ElfContainer", "ID,LEFT_PIC,RIGHT_PIC,DIFFERENT_POINT,TRY_NUM,ATLAS\n"
                                          "1,l1,r1,\"0,0,10,10;5,5,10,10;-50,40,5,5\",5,0\n"
                                          "2,l2,r2,\"1,2,3;20,20,4,4\",3,9\n");
        tipsGo = engine::GameObject::Create("Tips");
        tips = tipsGo->AddComponent<UIToolTipManager>();
        UIToolTipManager::SetInstance(tips.get());
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Messages are kept as text instead of going out. A field at its default value is not
        // printed, so a loss, Finish 0, shows the TaskID alone. The hook captures this fixture and
        // has to be removed before the fixture dies.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
        ASSERT_NE(data, nullptr);
        data->InitData();
        data->SetCurDoTask(100201);
        // A start below the unit of 5 makes a loss reach the lower bound: 3 - 5 must store 0,
        // while a win gives 8.
        data->SetTrustValue(3);
    }
    // The hook and the tip manager go first, because both refer to members of this fixture; the
    // base class, which owns the runtime, is torn down last.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // The panel from its packaged template, shown on the ready page.
    Pad_ElfPredict* Open() {
        // The build directory comes from the environment. Without it the test fails here and gets
        // null, which callers must check before they use the panel.
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The copy has to be in place before the opener runs, since the opener loads the template
        // from the package directory. Overwriting lets one test call Open more than once.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ElfPredict.json",
                                   packageDir() / "UIPrefabs" / "Pad_ElfPredict.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->RunOpener("ShowPad_ElfPredict", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_ElfPredict");
        Pad_ElfPredict* pad = node ? node->gameObject()->GetComponent<Pad_ElfPredict>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<UIToolTipManager> tips;
    Pad_ElfPredictData* data = nullptr;
    std::vector<std::string> sent;
};

// A renamed or moved node in the template leaves a reference empty without any compile error; this
// test is where that shows.
TEST_F(ElfGames, TemplateBindsEveryGameWidget) {
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    Exam* exam = pad->ElfExam.get();
    FindDifference* fd = pad->ElfFindDiff.get();
    Puzzle* pz = pad->ElfPuzzle.get();
    ASSERT_TRUE(exam && fd && pz);
    for (MiniGame* g : std::vector<MiniGame*>{exam, fd, pz}) EXPECT_TRUE(g->Parent && g->LeftTimeLab);
    EXPECT_TRUE(exam->TestParent && exam->Mask && exam->FunBtn && exam->TryAgainBtn && exam->TrustValue &&
                exam->ExamTip && exam->FunBtnLab && exam->TryAgainBtnLab);
    EXPECT_TRUE(fd->Tip && fd->FindNum && fd->TryAgainBtnLab && fd->TryAgainBtn && fd->TempAtlas && fd->LeftPic &&
                fd->RightPic && fd->tempClickObj);
    EXPECT_TRUE(pz->Example && pz->TempPuzzle && pz->Grid && pz->FunBtn && pz->UpTip && pz->TimeTip && pz->FunBtnLab &&
                pz->TrustValue && pz->SelectBg);
    // The exam's slots were read at creation, numbered from their names.
    exam->gameObject()->SetActive(true);
    ASSERT_EQ(exam->questions.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Exam::Question& q = exam->questions[i];
        // Slots count from 1 while the vector counts from 0, so slot 0 must carry index 1.
        EXPECT_EQ(q.QuestionIndex, int(i) + 1);
        EXPECT_TRUE(q.Title && q.Res);
        for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(q.Options[k] && q.OptionBg[k]) << i << "/" << k;
    }
    EXPECT_EQ(exam->ExamTip->text(), "elf.examtip");
    EXPECT_EQ(exam->GameDelayTime, 2000) << "common constant 1719";
}

// Walks the exam through both of its attempts: the first ends by submitting with one question
// open, the second by the clock. Only the second may send a result, change the trust and reveal
// the answers.
TEST_F(ElfGames, ExamFailsOnceOffersARetryThenEndsWithTheRightAnswersShown) {
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    Exam* exam = pad->ElfExam.get();
    exam->StartGame(60);
    ASSERT_EQ(exam->curQues.size(), 3u);
    // A copy is sorted, because the order of curQues ties each question to its slot and is
    // compared again after the retry.
    std::vector<int> drawn = exam->curQues;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end()) << "three different questions";
    EXPECT_EQ(exam->TrustValue->text(), "elf.trust3");
    // Answer the first two right; the third stays unanswered.
    for (size_t i = 0; i < 2; ++i) {
        Exam::Question& q = exam->questions[i];
        // CorrectIndex runs from 1 to 4 and OptionBg from 0 to 3, so CorrectIndex % 4 is the
        // option after the right one, wrapping at the end. For 3 it gives position 3, the fourth
        // option; for 4 it gives position 0. CorrectIndex - 1 is the right option itself.
        q.ClickOption(q.OptionBg[size_t(q.CorrectIndex % 4)]->gameObject());  // a wrong one first
        q.ClickOption(q.OptionBg[size_t(q.CorrectIndex - 1)]->gameObject());
        EXPECT_EQ(q.SelectIndex, q.CorrectIndex);
        EXPECT_EQ(q.OptionBg[size_t(q.CorrectIndex % 4)]->spriteName(), Exam::kNormal) << "the earlier choice clears";
        EXPECT_EQ(q.OptionBg[size_t(q.CorrectIndex - 1)]->spriteName(), Exam::kChosen);
    // A sprite name can be set without the atlas having such a sprite, and nothing would be drawn;
    // the message names the atlas and the sprite it lacks.
    EXPECT_TRUE(q.OptionBg[size_t(q.CorrectIndex - 1)]->atlas() && q.OptionBg[size_t(q.CorrectIndex - 1)]->atlas()->GetSprite(q.OptionBg[size_t(q.CorrectIndex - 1)]->spriteName()))
        << (q.OptionBg[size_t(q.CorrectIndex - 1)]->atlas() ? q.OptionBg[size_t(q.CorrectIndex - 1)]->atlas()->name() : std::string("no atlas")) << " lacks " << q.OptionBg[size_t(q.CorrectIndex - 1)]->spriteName();
    }
    EXPECT_EQ(exam->questions[0].Title->text().substr(0, 3), "1. ");
    exam->OnClickSubmit();
    // The second call plays a double tap on the button. It must not use up the retry: one attempt
    // is still offered and nothing has been sent.
    exam->OnClickSubmit();
    // Submitting only asks for the end of the attempt, and the marking is seen after the next
    // frames.
    rt.Frames(2, 0.1f);
    EXPECT_FALSE(exam->IsGameing);
    EXPECT_EQ(tips->lastPopTip, "elf.tryagaintip1");
    EXPECT_TRUE(sent.empty()) << "a retry is left: nothing handed in";
    EXPECT_TRUE(exam->TryAgainBtn->activeSelf());
    EXPECT_FALSE(exam->FunBtn->activeSelf());
    // An unanswered question is marked the same way as a wrong answer.
    EXPECT_EQ(exam->questions[2].Res->spriteName(), Exam::kWrong);
    EXPECT_NE(exam->questions[2].OptionBg[size_t(exam->questions[2].CorrectIndex - 1)]->spriteName(), Exam::kRevealed)
        << "no reveal while a retry is left";

    // The retry: the same questions, choices cleared; the time runs out.
    const std::vector<int> before = exam->curQues;
    exam->OnClickTryAgain();
    EXPECT_EQ(exam->curQues, before);
    EXPECT_EQ(exam->questions[0].SelectIndex, 0);
    EXPECT_FALSE(exam->questions[0].Res->gameObject()->activeSelf());
    // 605 frames of 0.1 s make 60.5 s, just past the 60 s given to StartGame, so the attempt ends
    // without a submit.
    rt.Frames(605, 0.1f);
    EXPECT_FALSE(exam->IsGameing);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201") << "Finish 0";
    EXPECT_EQ(data->TrustValue(), 0) << "3 less a unit of 5 stores 0";
    EXPECT_EQ(exam->TrustValue->text(), "elf.trust0");
    EXPECT_EQ(tips->lastPopTip, "elf.examres0");
    EXPECT_TRUE(exam->Mask->activeSelf());
    for (const Exam::Question& q : exam->questions)
        EXPECT_EQ(q.OptionBg[size_t(q.CorrectIndex - 1)]->spriteName(), Exam::kRevealed);
}

// The winning path on the first attempt: the result goes out at once with Finish 1, and the trust
// rises by one unit, from 3 to 8.
TEST_F(ElfGames, ExamAllRightRaisesTheTrust) {
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    Exam* exam = pad->ElfExam.get();
    exam->StartGame(60);
    for (Exam::Question& q : exam->questions) q.ClickOption(q.OptionBg[size_t(q.CorrectIndex - 1)]->gameObject());
    exam->OnClickSubmit();
    rt.Frames(2, 0.1f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201 Finish: 1");
    EXPECT_EQ(data->TrustValue(), 8);
    EXPECT_EQ(tips->lastPopTip, "elf.gettrust5");
}

// Follows one winning attempt tap by tap, then checks what a new attempt resets and how a faulty
// row is read.
TEST_F(ElfGames, FindDifferenceAreasTapsAndPictures) {
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    FindDifference* fd = pad->ElfFindDiff.get();
    // The setting holds the position of the last picture in the list, not its ID. With 1 stored
    // and two rows, only position 0 is left, which makes the random pick certain. It has to be set
    // before the object is activated, because the pick happens then and stores the new position.
    engine::Settings::SetInt(FindDifference::kStoreKey, 1);
    fd->gameObject()->SetActive(true);
    ASSERT_EQ(fd->PicData, &LoadConfigManager::ElfContainer->list[0]) << "the row shown last is not drawn again";
    EXPECT_EQ(engine::Settings::GetInt(FindDifference::kStoreKey), 0);
    fd->StartGame(90);
    ASSERT_EQ(fd->diffNum, 3);
    EXPECT_EQ(fd->chance, 5);
    EXPECT_EQ(fd->LeftPic->spriteName(), "l1");
    // Atlas 0 is the template's atlas source: both pictures keep an atlas to draw from.
    for (const auto& pic : {fd->LeftPic, fd->RightPic}) {
        ASSERT_TRUE(pic->atlas()) << pic->gameObject()->name();
        EXPECT_EQ(pic->atlas()->name(), "Pad_ElfPredict_Atlas");
    }
    EXPECT_EQ(fd->FindNum->text(), "0/3");
    EXPECT_EQ(fd->Tip->text(), "elf.finddifftip5");
    // The border counts as inside; where two areas overlap the first is found.
    EXPECT_EQ(fd->GetClickArea({10, -10}), 0);
    // 10.5 lies beyond the first area's right border at 10 but within the second, which is centred
    // on 5 and reaches from -5 to 15.
    EXPECT_EQ(fd->GetClickArea({10.5f, 0}), 1);
    EXPECT_EQ(fd->GetClickArea({-45, 45}), 2);
    EXPECT_EQ(fd->GetClickArea({100, 100}), -1);
    // (2, 2) lies in the first two areas and counts for the first alone, so the second is still to
    // be found. The tap costs one of the five.
    fd->ClickAt({2, 2, 0});
    fd->ClickAt({0, 0, 0});  // the same area again: free, nothing drawn
    EXPECT_EQ(fd->chance, 4);
    ASSERT_EQ(fd->tempLeftClickObjList.size(), 1u);
    ASSERT_EQ(fd->tempRightClickObjList.size(), 1u);
    EXPECT_EQ(fd->tempLeftClickObjList[0]->spriteName(), "钩");
    EXPECT_EQ(fd->tempRightClickObjList[0]->transform()->localPosition().x, 2) << "both pictures, one position";
    // A miss costs a tap too and leaves a cross: 4 becomes 3.
    fd->ClickAt({100, 100, 0});
    EXPECT_EQ(fd->tempLeftClickObjList[1]->spriteName(), "叉");
    // The outer corner of the second area, a point the first does not cover. With the next tap on
    // the centre of the third area the count goes from 3 to 1.
    fd->ClickAt({15, 15, 0});
    fd->ClickAt({-50, 40, 0});
    EXPECT_EQ(fd->FindNum->text(), "3/3");
    EXPECT_EQ(fd->chance, 1);
    rt.Frames(2, 0.1f);
    EXPECT_FALSE(fd->IsGameing) << "all found ends the attempt before the taps run out";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201 Finish: 1");
    EXPECT_EQ(tips->lastPopTip, "elf.gettrust5");
    EXPECT_EQ(data->TrustValue(), 3) << "this game leaves the trust as it is";

    // A retry of a failed attempt: the same picture, all areas unfound, the full taps, markers hidden.
    sent.clear();
    // The attempt just played was won, so the state of a retry is set by hand.
    fd->LeftChance = 1;
    fd->StartGame(90);
    EXPECT_EQ(fd->chance, 5);
    EXPECT_EQ(fd->GetCorrectNum(), 0);
    // Markers are kept and hidden between attempts, so the lists still hold those of the earlier
    // taps.
    for (const auto& m : fd->tempLeftClickObjList) EXPECT_FALSE(m->gameObject()->activeSelf());
    // An area entry without four numbers is skipped; an atlas index outside the sprites keeps the atlas.
    fd->UpdateData(&LoadConfigManager::ElfContainer->list[1]);
    EXPECT_EQ(fd->diffNum, 1);
    EXPECT_EQ(fd->RightPic->spriteName(), "r2");
}

// A failed attempt with an attempt left offers the retry and hands nothing in; the last failed
// attempt hands in Finish 0 and closes the panel after the delay. Attempts end by using up the
// taps or by the time running out.
TEST_F(ElfGames, FindDifferenceFailureOffersTheRetryThenHandsInALoss) {
    const struct {
        const char* how;
        bool byTaps;  // else the time runs out
    } cases[] = {{"taps used up", true}, {"time ran out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Both cases run in one fixture, so messages from the case before must not be counted
        // here.
        sent.clear();
        Pad_ElfPredict* pad = Open();
        ASSERT_NE(pad, nullptr);
        FindDifference* fd = pad->ElfFindDiff.get();
        engine::Settings::SetInt(FindDifference::kStoreKey, 1);
        fd->gameObject()->SetActive(false);
        // The picture is drawn on activation. Switching off first makes sure that this call is a
        // real change and draws again with the stored position just set.
        fd->gameObject()->SetActive(true);
        ASSERT_EQ(fd->PicData, &LoadConfigManager::ElfContainer->list[0]);
        // Held apart from the pad, so that the check after closing works whether the panel was
        // hidden or destroyed.
        const engine::Ref<engine::GameObject> panel = pad->gameObject();
        auto failAttempt = [&] {
            if (c.byTaps) {
                // (100, 100) is outside every area of row 1, so five misses use up its five taps.
                for (int i = 0; i < 5; ++i) fd->ClickAt({100, 100, 0});
                EXPECT_EQ(fd->chance, 0);
                rt.Frames(2, 0.1f);
            } else {
                // One area is found before the clock runs out, so that the zero expected after the
                // retry proves a reset. The 905 frames of 0.1 s make 90.5 s against the 90 s of
                // play.
                fd->ClickAt({2, 2, 0});
                rt.Frames(905, 0.1f);
            }
            EXPECT_FALSE(fd->IsGameing);
        };
        fd->StartGame(90);
        failAttempt();
        EXPECT_TRUE(fd->TryAgainBtn->activeSelf());
        EXPECT_EQ(tips->lastPopTip, "elf.tryagaintip1");
        EXPECT_TRUE(sent.empty()) << "a retry is left: nothing handed in";

        fd->OnClickTryAgain();
        EXPECT_FALSE(fd->TryAgainBtn->activeSelf());
        EXPECT_TRUE(fd->IsGameing);
        EXPECT_EQ(fd->PicData, &LoadConfigManager::ElfContainer->list[0]) << "the retry keeps the picture";
        EXPECT_EQ(fd->chance, 5);
        EXPECT_EQ(fd->GetCorrectNum(), 0);
        failAttempt();
        EXPECT_FALSE(fd->TryAgainBtn->activeSelf());
        EXPECT_EQ(tips->lastPopTip, "elf.finddiffres0");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201") << "Finish 0";
        EXPECT_TRUE(panel && panel->activeSelf()) << "the panel waits for the delay";
        // Frames alone do not run the timer that closes the panel, so its manager is updated by
        // hand. 25 steps of 0.1 s make 2.5 s, past the 2000 ms delay in the constants table.
        for (int i = 0; i < 25; ++i) {  // the game's timers run once a frame
            rt.Frames(1, 0.1f);
            TimerManager::Main().update();
        }
        EXPECT_FALSE(panel && panel->activeSelf()) << "closed after the game's delay";
    }
}

// A picture row without any difference area is bad data: it is logged, and since every area of
// it is found at once, its first tap wins.
TEST_F(ElfGames, FindDifferenceWithoutAreasIsLoggedAndItsFirstTapWins) {
    // Replaces the fixture's picture table before the panel opens, so the row without areas is the
    // only one that can be picked.
    Store<T_base_elf>("ElfContainer", "ID,LEFT_PIC,RIGHT_PIC,DIFFERENT_POINT,TRY_NUM,ATLAS\n3,l3,r3,,4,0\n");
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    FindDifference* fd = pad->ElfFindDiff.get();
    engine::LogCapture cap;
    fd->UpdateData(&LoadConfigManager::ElfContainer->list[0]);
    EXPECT_EQ(fd->diffNum, 0);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "picture 3 has no difference area"));
    fd->gameObject()->SetActive(true);
    fd->StartGame(90);
    fd->UpdateData(&LoadConfigManager::ElfContainer->list[0]);
    // The tap hits nothing, yet 0 found of 0 counts as all found and the next frame ends the
    // attempt as a win.
    fd->ClickAt({100, 100, 0});
    rt.Frames(2, 0.1f);
    EXPECT_FALSE(fd->IsGameing);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201 Finish: 1");
}

// Covers the puzzle from cutting the picture to the winning swap. The pieces are dealt at random,
// so the test lays them out itself before it taps.
TEST_F(ElfGames, PuzzleCutsSwapsNeighboursAndLocksDuringASwap) {
    // A 6 x 6 picture whose pixel (x, y) holds x and y: each piece shows its own block.
    engine::image::Image img{6, 6, {}};
    // Pixels are stored row by row, so y has to be the outer loop for red to hold x and green to
    // hold y.
    for (uint8_t y = 0; y < 6; ++y)
        for (uint8_t x = 0; x < 6; ++x) img.rgba.insert(img.rgba.end(), {x, y, 0, 255});
    std::string error;
    const std::vector<uint8_t> png = engine::image::EncodePng(img, error);
    ASSERT_FALSE(png.empty()) << error;
    // The bundle has to exist before the panel opens, because the puzzle asks for its picture when
    // it is created; the frames after activation let the load finish.
    WriteBundle(bundleDir() / "texture" / "puzzlebg.corvpak", "puzzlebg", engine::AssetKind::Texture, png,
                "puzzlebg.png");
    Pad_ElfPredict* pad = Open();
    ASSERT_NE(pad, nullptr);
    Puzzle* pz = pad->ElfPuzzle.get();
    pz->gameObject()->SetActive(true);
    rt.Frames(3);
    ASSERT_TRUE(pz->cut) << "the picture loaded at creation and the pieces were cut";
    EXPECT_EQ(pz->UpTip->text(), "elf.puzzletip");
    ASSERT_EQ(pz->PuzzleList.size(), 9u);
    // Piece k shows block (k / 3, k % 3), counted from the top left.
    const auto tex = pz->PuzzleList[5]->mainTexture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2u);
    // Piece 5 is row 5 / 3 = 1, column 5 % 3 = 2. With blocks of 2 x 2 pixels its top left pixel
    // is x = 4, y = 2 of the picture.
    EXPECT_EQ(tex->GetPixel(0, 0).r, 4);
    EXPECT_EQ(tex->GetPixel(0, 0).g, 2);
    const int w = pz->Example->width() / 3, h = pz->Example->height() / 3;
    // Cells count from 1, left to right and top down, around cell 5 at the origin. Cell 1 is one
    // step left and one up, a step being the piece size plus a gap of 4.
    EXPECT_EQ(pz->GetVecByPos(5).x, 0);
    EXPECT_EQ(pz->GetVecByPos(1).x, float(-(w + 4)));
    EXPECT_EQ(pz->GetVecByPos(1).y, float(h + 4));

    pz->StartGame(120);
    EXPECT_EQ(pz->Grid->transform()->localPosition().y, 10000) << "viewing phase: the pieces out of view";
    rt.Frames(1, 0.5f);
    EXPECT_EQ(pz->TimeTip->text(), "elf.puzzleready3");
    // With the half second before, 4 s have passed, which is beyond the viewing phase of 3 s.
    rt.Frames(35, 0.1f);
    EXPECT_EQ(pz->Grid->transform()->localPosition().y, 4) << "dealt";
    EXPECT_EQ(pz->TimeTip->text(), "elf.puzzleing");

    // Lay the pieces out in a known order: solved but for cells 1 and 2 swapped.
    for (int k = 0; k < 9; ++k) {
        // Piece k belongs in cell k + 1. Pieces 0 and 1 get each other's cell, so one swap solves
        // the puzzle.
        const int cell = k == 0 ? 2 : k == 1 ? 1 : k + 1;
        // A piece's name is the number of the cell it lies in; name and position must be set
        // together or the game and the screen would disagree.
        pz->PuzzleList[size_t(k)]->gameObject()->SetName(std::to_string(cell));
        pz->PuzzleList[size_t(k)]->transform()->SetLocalPosition(pz->GetVecByPos(cell));
    }
    auto piece = [&](int k) { return pz->PuzzleList[size_t(k)]->gameObject(); };
    // Two cells apart, then diagonal: refused, nothing moves.
    for (int other : {2, 4}) {
        // Cleared each round, so the tip of the first refusal cannot pass for the second.
        tips->lastPopTip.clear();
        pz->OnClickPuzzle(piece(1));
        pz->OnClickPuzzle(piece(other));
        EXPECT_EQ(tips->lastPopTip, "puzzle.cantexchange") << other;
        EXPECT_FALSE(pz->curSelect);
    }
    // Tapping the chosen piece again clears the choice.
    pz->OnClickPuzzle(piece(0));
    pz->OnClickPuzzle(piece(0));
    EXPECT_FALSE(pz->curSelect);
    EXPECT_FALSE(pz->SelectBg->gameObject()->activeSelf());
    // The swap that restores the picture; a swap tapped during its lock is ignored.
    pz->OnClickPuzzle(piece(0));
    pz->OnClickPuzzle(piece(1));
    // The names change at once, while the swap's lock is still running.
    EXPECT_EQ(piece(0)->name(), "1");
    EXPECT_EQ(piece(1)->name(), "2");
    rt.Frames(1, 0.1f);
    EXPECT_TRUE(pz->lockExchange);
    // Pieces 2 and 5 lie in cells 3 and 6, one above the other. They could be swapped, so only the
    // lock can be the reason for a refusal.
    pz->OnClickPuzzle(piece(2));
    pz->OnClickPuzzle(piece(5));
    EXPECT_EQ(piece(2)->name(), "3") << "locked: no swap";
    EXPECT_TRUE(pz->curSelect) << "the choice stays";
    EXPECT_TRUE(pz->IsGameing);
    // The solved picture is judged when the lock ends, not at the tap, so the game is still
    // running until these frames pass.
    rt.Frames(4, 0.1f);
    EXPECT_FALSE(pz->IsGameing) << "solved when the lock ran out";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_SUBMIT_DAILY_TASK TaskID: 100201 Finish: 1");
    EXPECT_EQ(data->TrustValue(), 8);
    EXPECT_EQ(pz->Grid->transform()->localPosition().y, 10000);
}

}  // namespace
