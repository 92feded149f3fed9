#pragma once
// The developer's comparison of two versions of the item table: items of the larger table
// missing from the smaller one, and fields whose values differ. Results go to the error log
// (three lines) and are returned for the tool to print. As a scene component a developer
// places in a test scene, Q loads both files from the package folder and E compares them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"

class T_base_itemContainer;
struct T_base_item;

class CheckDiffRes : public engine::Behaviour {
public:
    struct Result {
        std::vector<int32_t> missing;
        std::vector<std::string> missingLines;
        std::vector<std::string> diffLines;
        std::string Text() const;
    };
    // Reads both files as item tables (throws config::ResReadError when one does not read).
    static Result Compare(std::span<const uint8_t> local, std::span<const uint8_t> old);
    static Result Compare(const T_base_itemContainer& first, const T_base_itemContainer& second);
    // A record's kept fields, name -> text, in field order; none for an absent record.
    using Properties = std::vector<std::pair<std::string, std::string>>;
    static Properties GetProperties(const T_base_item* row);

    // Under the read-only package folder.
    static constexpr std::string_view kLocalFile = "ResDiff/t_base_item.res";
    static constexpr std::string_view kOldFile = "ResDiff/t_base_itemold.res";

    // Whether the developer's keys are on; the settings install it. Without it the keys do nothing.
    static inline std::function<bool()> keysEnabled;

    std::string tempUrl;
    std::string tempUrl2;
    std::shared_ptr<T_base_itemContainer> Container;
    std::shared_ptr<T_base_itemContainer> Container2;
    bool A_IsDown = false;
    bool B_IsDown = false;

    // Q: both addresses and both loads; E: the comparison.
    void Update() override;
    void GetUrl();
    // Requests url, logs a failure, then hands the bytes received (maybe none) to act.
    engine::Routine DownLoadRes(std::string url, std::function<void(std::vector<uint8_t>)> act, bool flag);
    void LoadConfigComposeComplete(const std::vector<uint8_t>& data);
    void LoadConfigComposeComplete2(const std::vector<uint8_t>& data);
    // Nothing until both tables are loaded.
    void DebugDiff();

private:
    // The table read from data; none (logged) when it does not read.
    static std::shared_ptr<T_base_itemContainer> Read(const std::vector<uint8_t>& data, std::string_view which);
};
