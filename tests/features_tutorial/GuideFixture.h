#pragma once
// The guide panel from its template over a guide table, a role and a temporary settings store;
// the auto-play commands it fires are recorded with the virtual time they fired at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/FrameTimerHeap.h"
#include "common/TimerManager.h"
#include "config/CsvImporter.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config_tables/TableFixture.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "features/tutorial/TutorialHooks.h"
#include "session/LoginSession.h"
#include "world/entity/PlayerManager.h"

namespace tutorialtest {

// Header of the guide table: the columns the rows below fill, the rest read as 0 / "".
inline const char* kHeader =
    "引导ID,引导步骤,开放等级,开放任务ID,开放任务ID1,当前引导是否结束,自动引导,延时,是否显示箭头,箭头方向,"
    "指向的控件的面板,指向的控件的路径,引导文字,是否是任务引导,指向道具id,自动执行下一步\n";

class GuideFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        Tavik::Util::FrameTimerHeap::Reset();
        TimerManager::Main().ClearAll();
        dir_ = std::filesystem::temp_directory_path() / ("features_tutorial_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        savedData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        engine::Settings::DeleteAll();
        LoginSession::sid = 3;
        role.cid = 100;
        role.level = 12;
        role.camp = 1;
        role.CAREER = 1;
        role.cur_mission_id = 90010;
        PlayerManager::characterInfo = &role;
        LoadConfigManager::languageDatabase = &db;
        Pad_Tutorial::GuildDataList.clear();
        Pad_Tutorial::GuildID = Pad_Tutorial::GuildIndex = 0;
        saved_ = TutorialHooks::Get().pushAutoGameCommand;
        TutorialHooks::Get().pushAutoGameCommand = [this](int32_t c) {
            commands.emplace_back(c, TimerManager::Main().getTimer() - t0);
        };
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2445,20,x\n");
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        TutorialHooks::Get().pushAutoGameCommand = saved_;
        LoadConfigManager::languageDatabase = nullptr;
        PlayerManager::characterInfo = nullptr;
        Pad_Tutorial::GuildDataList.clear();
        TimerManager::Main().ClearAll();
        engine::paths::SetDataFolder(savedData_);
        std::filesystem::remove_all(dir_);
        StoredTables::TearDown();
    }
    // The rows after the welcome guide 1 (the cache of first steps stops at the first missing id).
    // Short rows are padded to the header's width (the reader stops a row at its first missing text).
    void Guides(const std::string& rows) {
        const std::string header(kHeader);
        const size_t width = size_t(std::count(header.begin(), header.end(), ',')) + 1;
        std::string csv = header;
        std::istringstream in("1,1,0,-1,-1,0,0,0\n1,2,0,-1,-1,1,0,0\n" + rows);
        for (std::string line; std::getline(in, line);) {
            const size_t cells = size_t(std::count(line.begin(), line.end(), ',')) + 1;
            csv += line + std::string(cells < width ? width - cells : 0, ',') + "\n";
        }
        db.GuildDatas = CsvImporter::Parser<GuildData>(csv);
    }
    static engine::Ref<engine::GameObject> FromTemplate(const std::string& rel, const std::string& name) {
        auto text = engine::files::ReadAllText(std::filesystem::path(std::getenv("CORV_SOURCE_DIR")) / rel);
        if (!text) return {};
        auto t = engine::Template::Parse(*text, name);
        return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
    }
    Pad_Tutorial* Panel() {
        go = FromTemplate("src/features/tutorial/ui/Pad_Tutorial.json", "Pad_Tutorial");
        if (!go) return nullptr;
        go->SetName("Pad_Tutorial");  // as the UI manager names it
        go->SetActive(true);
        rt.Frames(1);
        go->SetActive(false);  // made and started, hidden until a guide runs
        auto p = go->GetComponent<Pad_Tutorial>();
        return p.get();
    }
    // Advances the virtual clock by ms and runs the timers due.
    void Millis(int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            rt.Frames(1, 0.01f);
            Tavik::Util::FrameTimerHeap::Tick();
            TimerManager::Main().update();
        }
    }
    void Mark() {
        t0 = TimerManager::Main().getTimer();
        commands.clear();
    }

    engine::testing::RuntimeFixture rt;
    DataBase db;
    RoleInfo role;
    engine::Ref<engine::GameObject> go;
    std::vector<std::pair<int32_t, int32_t>> commands;  // command, ms since Mark()
    int32_t t0 = 0;

private:
    std::filesystem::path dir_, savedData_;
    std::function<void(int32_t)> saved_;
};

}  // namespace tutorialtest
