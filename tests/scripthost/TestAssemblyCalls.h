#pragma once
// A test's own script assembly on the real runtime: loaded into the script domain once per
// process, its static methods called by name as the client's compiled code calls scripts.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hotfix/ScriptBackend.h"
#include "scripthost/ScriptRuntime.h"

class TestAssemblyCalls {
public:
    explicit TestAssemblyCalls(std::string scriptType) : type_(std::move(scriptType)) {}

    // Makes the domain and loads the assembly file, each on its first call of the process; a
    // test's SetUp calls it before it calls a method.
    static void LoadOnce(const char* assemblyFile) {
        static bool domain = false;
        static std::set<std::string> loaded;
        if (loaded.contains(assemblyFile)) return;
        ASSERT_NE(ILH::GetScriptBackend(), nullptr);
        if (!domain) ILH::GetScriptBackend()->CreateDomain();
        domain = true;
        scripthost::ScriptRuntime::Get().LoadAssemblyFile(assemblyFile);
        loaded.insert(assemblyFile);
    }
    std::any Call(const char* method, std::vector<std::any> args = {}) const {
        return ILH::GetScriptBackend()->Invoke(type_, method, args);
    }
    std::string Text(const char* method, std::vector<std::any> args = {}) const {
        return std::any_cast<std::string>(Call(method, std::move(args)));
    }

private:
    std::string type_;
};
