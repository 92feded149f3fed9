/*
 * Splits CSV text into records with libcsv, and banned-word lists with a small splitter of its
 * own. In ReadAll the parser calls OnField for each value and OnRecord at each record's end, and
 * both gather their results in a Sink passed as the user pointer. ReadShieldRecord bypasses libcsv
 * because quotes and line breaks are plain characters in that format.
 */
#include "config/CsvReader.h"
#include "hotfix/Hook.h"

#include <stdexcept>

#include <csv.h>

namespace config {

namespace {

struct Sink {
    std::vector<CsvReader::Record> records;
    CsvReader::Record current;
};

void OnField(void* s, size_t len, void* data) {
    auto* sink = static_cast<Sink*>(data);
    sink->current.emplace_back(s ? static_cast<const char*>(s) : "", s ? len : 0);
}

void OnRecord(int, void* data) {
    auto* sink = static_cast<Sink*>(data);
    sink->records.push_back(std::move(sink->current));
    // A moved-from vector has no promised content, so it is cleared before the next record's
    // fields arrive.
    sink->current.clear();
}

int IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
int IsTerm(unsigned char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::vector<CsvReader::Record> CsvReader::ReadAll(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<CsvReader::Record>, "__CsvReader__ReadAll_String_List__Delegate", nullptr, text);
    return ReadAll(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<CsvReader::Record> CsvReader::ReadAll(std::span<const uint8_t> data) {
    CORV_HOTFIX_HOOK(std::vector<CsvReader::Record>, "__CsvReader__ReadAll_List_List__Delegate", nullptr, data);
    // Left in place, the mark would become part of the first header title, and an exact title
    // lookup would miss it.
    if (data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) data = data.subspan(3);
    csv_parser p;
    if (csv_init(&p, 0) != 0) throw std::runtime_error("csv parser could not start");
    csv_set_space_func(&p, IsBlank);
    csv_set_term_func(&p, IsTerm);
    Sink sink;
    size_t done = csv_parse(&p, data.data(), data.size(), OnField, OnRecord, &sink);
    if (done != data.size()) {
        // The message is fetched before csv_free, while the parser state is still valid.
        std::string err = csv_strerror(csv_error(&p));
        csv_free(&p);
        throw std::runtime_error("csv: " + err);
    }
    // Delivers a last record that has no line break after it; without this call the text "a,b"
    // would give nothing.
    csv_fini(&p, OnField, OnRecord, &sink);
    csv_free(&p);
    return std::move(sink.records);
}

std::vector<std::string> CsvReader::ReadShieldRecord(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__CsvReader__ReadShieldRecord_String_List__Delegate", nullptr, text);
    std::vector<std::string> out;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.empty()) return out;
    // "a,b?c" is read as "a,b". The cut comes before the line breaks are stripped, so those just
    // ahead of the "?" go too.
    size_t end = text.find('?');
    if (end != std::string_view::npos) text = text.substr(0, end);
    // Otherwise the last word would hold the file's final line break and never match.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    auto trim = [](std::string_view v) {
        size_t a = 0, b = v.size();
        while (a < b && (v[a] == ' ' || v[a] == '\t')) ++a;
        while (b > a && (v[b - 1] == ' ' || v[b - 1] == '\t')) --b;
        return std::string(v.substr(a, b - a));
    };
    size_t start = 0;
    for (;;) {
        size_t c = text.find(',', start);
        if (c == std::string_view::npos) {
            // "a," gives "a" and an empty value because out already holds one. A text left empty
            // by the cut, such as "?x", gives no values.
            if (start < text.size() || !out.empty()) out.push_back(trim(text.substr(start)));
            break;
        }
        out.push_back(trim(text.substr(start, c - start)));
        start = c + 1;
    }
    return out;
}

}  // namespace config
