#pragma once
// The store of private chats: one enciphered file per conversation under the writable data
// folder, "<data>/assetbundles_android//<own cid>_<other id>.dat". The file is the record as
// XML, enciphered with AES-256-ECB (PKCS7) under the setting "ChatRecord_key" and written as
// Base64. Nothing is kept in memory: every line reads and rewrites its conversation's file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/TalkData.h"

// One conversation: its key and its lines, oldest first.
struct SaveChatData {
    std::string key;
    std::vector<TalkData> talkList;
};

class ChatDataSaver {
public:
    // The writable data folder followed by AssetBundleDir.
    std::string GetDataPath() const;
    static constexpr std::string_view AssetBundleDir = "/assetbundles_android/";
    std::string dataFileName = ".dat";

    // The record of the key: from its file when there is one, else a new empty record of that
    // key (nothing is written). None when the file does not hold a record; such a file is kept
    // aside as "<file>.bad" so the next line starts the conversation afresh without losing it.
    std::optional<SaveChatData> Load(const std::string& key);
    // Appends one line to the key's record and rewrites the file atomically. False (logged)
    // when the file could not be written.
    bool Save(const std::string& key, const TalkData& talkData);
    // Deletes the key's file when there is one.
    void DeleteFile(const std::string& key);

    // The file of a key. A key is two decimal ids joined by "_"; anything else is refused
    // (empty path) so no text can reach outside the folder.
    std::filesystem::path FileOf(const std::string& key) const;

    // The record as XML text and back (none when the text is not a SaveChatData document).
    static std::string ToXml(const SaveChatData& record);
    static std::optional<SaveChatData> FromXml(std::string_view xml);
    // The whole file format: XML, enciphered, Base64; and back.
    static std::optional<std::string> Encode(const SaveChatData& record, std::string_view key32);
    static std::optional<SaveChatData> Decode(std::string_view fileText, std::string_view key32);

    // The 32-digit record key of this installation: the setting "ChatRecord_key", drawn from
    // the system's entropy and kept on first use.
    static std::string RecordKey();
    static constexpr std::string_view kKeySetting = "ChatRecord_key";
};
