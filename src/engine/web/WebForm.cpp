/*
 * Collects the fields of a form and encodes the text ones for a POST body. Text and binary fields
 * share one list, told apart by their binary flag, which also decides whether UrlEncoded includes
 * them.
 */
#include "engine/web/WebForm.h"

#include <algorithm>

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back(Field{std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName,
                            std::string mimeType) {
    // Must run before name is moved into the field below.
    if (fileName.empty()) fileName = name;
    if (mimeType.empty()) mimeType = "application/octet-stream";
    fields_.push_back(Field{std::move(name), std::string(data.begin(), data.end()), true, std::move(fileName),
                            std::move(mimeType)});
}

bool WebForm::hasBinaryData() const {
    return std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.binary; });
}

std::string WebForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15: "é" in UTF-8 becomes
    // %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WebForm::UrlEncoded() const {
    std::string out;
    for (const auto& f : fields_) {
        if (f.binary) continue;
        // Even a field with an empty name has written its '=', so out is empty only before the
        // first text field.
        if (!out.empty()) out += '&';
        out += Escape(f.name);
        out += '=';
        out += Escape(f.value);
    }
    return out;
}

}  // namespace engine
