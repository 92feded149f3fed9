// Fuzz target: any bytes as the language table (language.csv of the database bundle). It is
// imported and indexed the way the database initialises its language pack (rows, first row of
// a key wins, escapes expanded), then looked up the way the text helpers read it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "config/CsvImporter.h"
#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        // Refusals of bad tables are expected here by the thousand: nothing goes to stderr.
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)once;
    DataBase db;
    try {
        db.LanguagePacks = CsvImporter::Parser<LanguagePackConfig>(std::span<const uint8_t>(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    db.DoLanguagePack();
    for (const LanguagePackConfig& row : db.LanguagePacks) {
        (void)db.GetLanguagePark(row.id, row.key);
        (void)db.ContainsKey(row.id, row.key);
    }
    (void)db.GetLanguagePark("common", 1);
    return 0;
}
