#pragma once
// Fields of a POST body, in the order they were added. Text fields alone go out URL-encoded;
// a form with a binary part goes out as multipart/form-data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;  // text, or the binary part's bytes
        bool binary = false;
        std::string fileName;
        std::string mimeType;
    };

    void AddField(std::string name, std::string value);
    // A file part; fileName defaults to the field name, mimeType to application/octet-stream.
    void AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<Field>& fields() const { return fields_; }
    bool hasBinaryData() const;
    // name=value&... with form escaping, in field order (binary parts left out).
    std::string UrlEncoded() const;

    // Form escaping: unreserved characters kept, space as '+', everything else %XX.
    static std::string Escape(std::string_view text);

private:
    std::vector<Field> fields_;
};

}  // namespace engine
