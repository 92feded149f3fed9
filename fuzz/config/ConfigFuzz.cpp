// Fuzz target of the config readers. The first byte picks the reader: even values a table
// container (by the second byte, over every record type), odd values the CSV reader with the
// record import (the camera curves and shakes with their key lists among them) and the
// banned-word list. Every refusal must be a ResReadError or a clean
// result (a table's build may also refuse with any exception, as the loader allows): no crash,
// no hang, no unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "config/CameraDataRows.h"
#include "config/CsvImporter.h"
#include "config/DataBase.h"
#include "config/CsvReader.h"
#include "config/DataBaseRecords.h"
#include "config/ResWriter.h"
#include "config/TableRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::span<const uint8_t> body(data + 2, size - 2);
    if ((data[0] & 1) == 0) {
        auto tables = config::AllTables();
        const config::TableInfo& t = tables[data[1] % tables.size()];
        try {
            // The loader refuses a table on any exception of its build (a record's own check
            // of a field throws std::invalid_argument), logged with the table's name.
            ByteArray b = ByteArray::View(body);
            if (t.build) t.build(b);
        } catch (const std::exception&) {
        }
        try {
            ByteArray again = ByteArray::View(body);
            config::ReadResRows(again, *t.desc);
        } catch (const config::ResReadError&) {
        }
        return 0;
    }
    try {
        config::CsvReader::ReadAll(body);
        CsvImporter::Parser<GuildData>(body);
        CsvImporter::Parser<LanguagePackConfig>(body);
        CsvImporter::Parser<SystemSettingConfig>(body);
        CsvImporter::ParserShieldStrings(body);
        CameraCurveRow::ToCameraCurveData(CsvImporter::Parser<CameraCurveRow>(body));
        CameraShakeRow::ToCameraShakeData(CsvImporter::Parser<CameraShakeRow>(body));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
