/*
 * Compares two copies of the item table field by field and writes the differences to the log. On
 * the Q key, Update builds two file addresses and starts two independent loads; each finished load
 * is parsed by Read and kept as one of the two containers. On the E key, DebugDiff compares the
 * containers once both are there. Rows are compared as text, through GetProperties. LogError also
 * carries ordinary progress and results here, not only failures.
 */
#include "config/ConfigDiff.h"

#include <fmt/core.h>

#include <filesystem>

#include "common/NumberFormat.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/input/Input.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"

// A developer places the comparison in a test scene by its type name.
CORV_TYPE(CheckDiffRes, engine::Behaviour, engine::Field("A_IsDown", &CheckDiffRes::A_IsDown),
          engine::Field("B_IsDown", &CheckDiffRes::B_IsDown));


CheckDiffRes::Properties CheckDiffRes::GetProperties(const T_base_item* row) {
    CORV_HOTFIX_HOOK(CheckDiffRes::Properties, "__CheckDiffRes__GetProperties_T_base_item_Dictionary__Delegate",
                     nullptr, row);
    // The row is written out as a record and read back as texts, so fields of any type can be
    // compared as strings without code for each field. A null row gives an empty list.
    Properties out;
    if (!row) return out;
    ByteArray b;
    config::WriteRecord(b, T_base_item::Desc(), row);
    // Reading starts at the cursor, so it is set to the start of the record just written.
    b.SetPosition(0);
    auto texts = config::ReadRowTexts(b, T_base_item::Desc());
    const auto& d = T_base_item::Desc();
    for (uint32_t i = 0; i < d.fieldCount; ++i) {
        auto k = d.fields[i].kind;
        // Skipped fields are left out of the result but still count in texts, which is why both
        // arrays are indexed by i.
        if (k == config::FieldKind::SkipInt || k == config::FieldKind::SkipString) continue;
        out.emplace_back(d.fields[i].name, texts[i]);
    }
    return out;
}

std::string CheckDiffRes::Result::Text() const {
    std::string s = " ==========res对比结果========\n ============= 缺失的列表=========== \n";
    for (auto& l : missingLines) s += l;
    s += "\n ============= 不一样的字段 ========== \n";
    for (auto& l : diffLines) s += l;
    s += "\n";
    return s;
}

CheckDiffRes::Result CheckDiffRes::Compare(std::span<const uint8_t> local, std::span<const uint8_t> old) {
    CORV_HOTFIX_HOOK(CheckDiffRes::Result, "__CheckDiffRes__Compare_List_List_List__Delegate", nullptr, local, old);
    // The views do not copy, so both byte ranges must stay alive during the parse. Unlike Read,
    // nothing here catches, so an exception from parsing reaches the caller.
    ByteArray a = ByteArray::View(local), b = ByteArray::View(old);
    T_base_itemContainer first(a), second(b);
    engine::LogError(fmt::format("local {}", first.list.size()));
    engine::LogError(fmt::format("old{}", second.list.size()));
    return Compare(first, second);
}

CheckDiffRes::Result CheckDiffRes::Compare(const T_base_itemContainer& first, const T_base_itemContainer& second) {
    CORV_HOTFIX_HOOK(CheckDiffRes::Result, "__CheckDiffRes__Compare_Object_Object_List__Delegate", nullptr, &first,
                     &second);
    // The larger table (the second when both hold as many items) against the smaller.
    const T_base_itemContainer& more = first.list.size() > second.list.size() ? first : second;
    // The addresses tell which table was chosen above: with 5 and 5 items, more is second and less
    // is first.
    const T_base_itemContainer& less = &more == &first ? second : first;
    Result r;
    for (const auto& [key, row] : more.dict) {
        const T_base_item* other = less.dict.Get(key);
        if (!other) {
            // The dictionary key is text; one that does not parse as an integer is recorded as 0.
            r.missing.push_back(common::NumberFormat::ParseInt32(key).value_or(0));
            continue;
        }
        auto pm = GetProperties(row), pl = GetProperties(other);
        // Pairing by index works because both lists come from the same descriptor with the same
        // fields skipped, so position i is the same field in both.
        for (size_t i = 0; i < pm.size(); ++i) {
            if (pm[i].second != pl[i].second) {
                r.diffLines.push_back(fmt::format("key={} 的  {} 字段 配置不一样 more={} less={} \n ", key, pm[i].first,
                                                  pm[i].second, pl[i].second));
            }
        }
    }
    for (int32_t k : r.missing) r.missingLines.push_back(fmt::format("key ={} 的列表不存在  \n", k));
    std::string missing, diffs;
    for (auto& l : r.missingLines) missing += l;
    for (auto& l : r.diffLines) diffs += l;
    engine::LogError(" ==========res对比结果========");
    engine::LogError(" ============= 缺失的列表=========== \n" + missing);
    engine::LogError(" ============= 不一样的字段 ========== \n" + diffs);
    return r;
}

void CheckDiffRes::Update() {
    CORV_HOTFIX_HOOK(void, "__CheckDiffRes__Update_Void__Delegate", this);
    // Without a keysEnabled callback, or while it returns false, neither key does anything.
    if (!keysEnabled || !keysEnabled()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) {
        // The addresses must be set first, since the two loads below take their values when they
        // are called.
        GetUrl();
        StartCoroutine(DownLoadRes(tempUrl, [this](std::vector<uint8_t> d) { LoadConfigComposeComplete(d); }, A_IsDown));
        StartCoroutine(DownLoadRes(tempUrl2, [this](std::vector<uint8_t> d) { LoadConfigComposeComplete2(d); }, B_IsDown));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) DebugDiff();
}

void CheckDiffRes::GetUrl() {
    CORV_HOTFIX_HOOK(void, "__CheckDiffRes__GetUrl_Void__Delegate", this);
    auto address = [](std::string_view name) {
        // An absolute path with forward slashes is needed to form a file address, whatever the
        // working directory or the platform's own separator.
        return "file://" + std::filesystem::absolute(engine::paths::PackageFolder() / name).generic_string();
    };
    tempUrl = address(kLocalFile);
    tempUrl2 = address(kOldFile);
    engine::LogError(tempUrl);
    engine::LogError(tempUrl2);
}

// url and act are taken by value so that the coroutine keeps its own copies while it is suspended
// at co_await.
engine::Routine CheckDiffRes::DownLoadRes(std::string url, std::function<void(std::vector<uint8_t>)> act, bool flag) {
    (void)flag;  // the scene's switch travels with the load; nothing reads it
    auto request = engine::WebRequest::Get(url);
    request->Send();
    co_await request;
    // An error is only logged; act still runs with whatever bytes the request holds, and Read
    // decides whether they form a table.
    if (!request->error().empty()) engine::LogError("request.error=" + request->error());
    // The bytes are copied out before Dispose gives up the request.
    std::vector<uint8_t> data = request->bytes();
    request->Dispose();
    if (act) act(std::move(data));
}

std::shared_ptr<T_base_itemContainer> CheckDiffRes::Read(const std::vector<uint8_t>& data, std::string_view which) {
    CORV_HOTFIX_HOOK(std::shared_ptr<T_base_itemContainer>, "__CheckDiffRes__Read_List_String_Object__Delegate",
                     nullptr, data, which);
    try {
        ByteArray b = ByteArray::View(data);
        return std::make_shared<T_base_itemContainer>(b);
    } catch (const std::exception& e) {
        // ResReadError derives from std::runtime_error, so truncated or malformed data ends here
        // as a log line and a null result.
        engine::LogErrorF("{} item table does not read: {}", which, e.what());
        return nullptr;
    }
}

void CheckDiffRes::LoadConfigComposeComplete(const std::vector<uint8_t>& data) {
    CORV_HOTFIX_HOOK(void, "__CheckDiffRes__LoadConfigComposeComplete_List_Void__Delegate", this, data);
    // A read that fails keeps the table loaded before.
    auto read = Read(data, "local");
    if (!read) return;
    Container = std::move(read);
    engine::LogError(fmt::format("local {}", Container->list.size()));
}

void CheckDiffRes::LoadConfigComposeComplete2(const std::vector<uint8_t>& data) {
    CORV_HOTFIX_HOOK(void, "__CheckDiffRes__LoadConfigComposeComplete2_List_Void__Delegate", this, data);
    auto read = Read(data, "old");
    // Same rule as for the local table: a null result leaves Container2 as it was.
    if (!read) return;
    Container2 = std::move(read);
    engine::LogError(fmt::format("old{}", Container2->list.size()));
}

void CheckDiffRes::DebugDiff() {
    CORV_HOTFIX_HOOK(void, "__CheckDiffRes__DebugDiff_Void__Delegate", this);
    // Pressing E before both tables have been read does nothing.
    if (!Container || !Container2) return;
    // The returned Result is dropped, as Compare has already logged its lines.
    Compare(*Container, *Container2);
}
