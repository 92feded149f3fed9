/*
 * Keeps private conversations on disk by reading, changing and rewriting a whole file for each new
 * line. Save resolves the path with FileOf, fetches the old record through Load, appends the line
 * and writes what Encode returns; Load goes the other way through Decode and FromXml. Both
 * directions take their key from RecordKey, so a changed setting leaves older files undecodable. A
 * failed step reports itself to the next by an empty path, an empty key or an empty optional.
 */
#include "features/social/ChatDataSaver.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Cipher.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "hotfix/Hook.h"

namespace {

// Empty text is refused, which is what makes IsConversationKey turn down "_5" and "12_".
bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<digits>_<digits>": the only keys the store names files after.
bool IsConversationKey(std::string_view key) {
    // The cut is at the first "_", so a second one lands in the right half and fails there:
    // "12_34" passes, "12_34_5" and "-1_2" do not.
    const size_t sep = key.find('_');
    return sep != std::string_view::npos && IsDigits(key.substr(0, sep)) && IsDigits(key.substr(sep + 1));
}

// A view, not a copy: the text must outlive the span, as it does in the calls below.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// from_chars takes no leading blank or "+", and the end check refuses a tail, so "12a", " 12",
// empty text and a number beyond 32 bits give none, while "-5" is read.
std::optional<int32_t> ParseInt(std::string_view s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string ChatDataSaver::GetDataPath() const {
    CORV_HOTFIX_HOOK(std::string, "__ChatDataSaver__GetDataPath_String__Delegate", this);
    return engine::paths::DataFolder().string() + std::string(AssetBundleDir);
}

std::filesystem::path ChatDataSaver::FileOf(const std::string& key) const {
    CORV_HOTFIX_HOOK(std::filesystem::path, "__ChatDataSaver__FileOf_String_Object__Delegate", this, key);
    if (!IsConversationKey(key)) {
        engine::LogErrorF("chat records: refused the conversation key \"{}\"", key);
        // The empty path is the refusal that Load, Save and DeleteFile each test for before
        // touching the disk.
        return {};
    }
    // The folder part ends in "/" and one more goes before the key, as files already on
    // devices are named.
    return std::filesystem::path(GetDataPath() + "/" + key + dataFileName);
}

std::string ChatDataSaver::ToXml(const SaveChatData& record) {
    CORV_HOTFIX_HOOK(std::string, "__ChatDataSaver__ToXml_Object_String__Delegate", nullptr, &record);
    pugi::xml_document doc;
    // pugixml's own default declaration would carry the version without the encoding.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("SaveChatData");
    root.append_child("key").text().set(record.key.c_str());
    pugi::xml_node list = root.append_child("talkList");
    for (const TalkData& t : record.talkList) {
        pugi::xml_node n = list.append_child("TalkData");
        // FromXml matches these two words exactly; another spelling would make the whole file
        // unreadable.
        n.append_child("isMyTalk").text().set(t.isMyTalk ? "true" : "false");
        n.append_child("time").text().set(std::to_string(t.time).c_str());
        n.append_child("content").text().set(t.content.c_str());
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// All or nothing: one TalkData with a bad flag or time rejects the document, and Load then moves
// the file aside. A missing key or talkList is tolerated and reads as empty.
std::optional<SaveChatData> ChatDataSaver::FromXml(std::string_view xml) {
    CORV_HOTFIX_HOOK(std::optional<SaveChatData>, "__ChatDataSaver__FromXml_String_Object__Delegate", nullptr, xml);
    pugi::xml_document doc;
    // A line is kept as written: no line-end folding, and a line of spaces stays spaces.
    constexpr unsigned kParse = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer(xml.data(), xml.size(), kParse, pugi::encoding_utf8)) return std::nullopt;
    pugi::xml_node root = doc.child("SaveChatData");
    if (!root) return std::nullopt;
    SaveChatData record;
    record.key = root.child("key").text().as_string();
    for (pugi::xml_node n : root.child("talkList").children("TalkData")) {
        TalkData t;
        // A missing element reads as empty text, so it fails the same test as a misspelt one.
        const std::string_view mine = n.child("isMyTalk").text().as_string();
        if (mine != "true" && mine != "false") return std::nullopt;
        t.isMyTalk = mine == "true";
        const std::optional<int32_t> time = ParseInt(n.child("time").text().as_string());
        if (!time) return std::nullopt;
        t.time = *time;
        t.content = n.child("content").text().as_string();
        record.talkList.push_back(std::move(t));
    }
    return record;
}

std::optional<std::string> ChatDataSaver::Encode(const SaveChatData& record, std::string_view key32) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__ChatDataSaver__Encode_Object_String_String__Delegate", nullptr,
                     &record, key32);
    const std::string xml = ToXml(record);
    std::optional<std::vector<uint8_t>> sealed = engine::cipher::Aes256EcbEncrypt(Bytes(key32), Bytes(xml));
    if (!sealed) return std::nullopt;
    return engine::digest::Base64Encode(*sealed);
}

std::optional<SaveChatData> ChatDataSaver::Decode(std::string_view fileText, std::string_view key32) {
    CORV_HOTFIX_HOOK(std::optional<SaveChatData>, "__ChatDataSaver__Decode_String_String_Object__Delegate", nullptr,
                     fileText, key32);
    std::optional<std::vector<uint8_t>> sealed = engine::digest::Base64Decode(fileText);
    if (!sealed) return std::nullopt;
    // A wrong key shows up here as bad padding or, when the padding happens to fit, one step later
    // as text that is no XML; both end in none.
    std::optional<std::vector<uint8_t>> plain = engine::cipher::Aes256EcbDecrypt(Bytes(key32), *sealed);
    if (!plain) return std::nullopt;
    return FromXml(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

std::string ChatDataSaver::RecordKey() {
    CORV_HOTFIX_HOOK(std::string, "__ChatDataSaver__RecordKey_String__Delegate", nullptr);
    std::string key = engine::Settings::GetString(kKeySetting);
    // The digits serve as key bytes in their text form, so 32 of them make the 256 bits AES-256
    // needs.
    if (key.size() == 32 && IsDigits(key)) return key;
    if (!key.empty()) engine::LogWarning("chat records: the stored record key is malformed; a new one is drawn");
    key.clear();
    // Rejection keeps the digits uniform: bytes of 250 and above are drawn again.
    while (key.size() < 32) {
        // The bytes 0 to 249 hold each last digit 25 times, while 250 to 255 would favour 0 to 5.
        // So 137 gives "7" and 253 is skipped; if 64 bytes yield fewer than 32 digits, the loop
        // draws again.
        std::optional<std::vector<uint8_t>> bytes = engine::cipher::RandomBytes(64);
        if (!bytes) return {};
        for (uint8_t b : *bytes)
            if (b < 250 && key.size() < 32) key.push_back(char('0' + b % 10));
    }
    // A failed save is logged and the key still returned, so the current line can be written;
    // reading it after a restart depends on the setting having been kept.
    engine::Settings::SetString(kKeySetting, key);
    if (!engine::Settings::Save()) engine::LogError("chat records: the record key could not be kept");
    return key;
}

std::optional<SaveChatData> ChatDataSaver::Load(const std::string& key) {
    CORV_HOTFIX_HOOK(std::optional<SaveChatData>, "__ChatDataSaver__Load_String_SaveChatData__Delegate", this, key);
    const std::filesystem::path file = FileOf(key);
    if (file.empty()) return std::nullopt;
    // Returning before RecordKey means that opening a conversation with no file neither draws nor
    // stores a key.
    if (!engine::files::Exists(file)) return SaveChatData{key, {}};
    std::optional<std::string> text = engine::files::ReadAllText(file);
    const std::string recordKey = RecordKey();
    std::optional<SaveChatData> record;
    // An unreadable file, an unavailable key and a failed decode all leave the record empty and
    // share the path below.
    if (text && !recordKey.empty()) record = Decode(*text, recordKey);
    if (!record) {
        // Kept aside rather than overwritten by the next line: the player's history is not
        // thrown away because this device cannot read it now.
        std::filesystem::path bad = file;
        bad += ".bad";
        std::error_code ec;
        std::filesystem::rename(file, bad, ec);
        engine::LogErrorF("chat records: {} could not be read; kept as {}{}", file.string(), bad.string(),
                          ec ? " (move failed: " + ec.message() + ")" : std::string());
    }
    return record;
}

bool ChatDataSaver::Save(const std::string& key, const TalkData& talkData) {
    CORV_HOTFIX_HOOK(bool, "__ChatDataSaver__Save_String_TalkData_Void__Delegate", this, key, &talkData);
    const std::filesystem::path file = FileOf(key);
    if (file.empty()) return false;
    std::optional<SaveChatData> record = Load(key);
    // After an unreadable file (kept aside by the load) the record starts over with no key.
    if (!record) record = SaveChatData{};
    // FromXml accepts an empty key element, so a record that was started over reads back normally,
    // its conversation known by the file name.
    record->talkList.push_back(talkData);
    const std::string recordKey = RecordKey();
    std::optional<std::string> text = recordKey.empty() ? std::nullopt : Encode(*record, recordKey);
    // The order matters: nothing touches the disk until the text exists, and the folder must be
    // there before the write.
    if (!text || !engine::files::CreateDirectories(file.parent_path()) ||
        !engine::files::WriteAtomically(file, *text)) {
        engine::LogErrorF("chat records: the line could not be written to {}", file.string());
        return false;
    }
    return true;
}

void ChatDataSaver::DeleteFile(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__ChatDataSaver__DeleteFile_String_Void__Delegate", this, key);
    const std::filesystem::path file = FileOf(key);
    if (!file.empty() && engine::files::Exists(file)) engine::files::DeleteFile(file);
}
