#pragma once
// The client's connection and update facts that the update step fills from the downloaded
// update configuration. Absent texts are held as "".
#include <cstdint>
#include <string>
#include <vector>

class GameData {
public:
    GameData() = delete;

    static inline bool fromUpdate = false;
    static inline bool Enable_UpdateResources = false;
    // The resource server's address (set by the update manager).
    static inline std::string AssetIp;
    static inline int32_t AssetVersion = 0;
    // Where the update configuration was read from.
    static inline std::string ServerGameConfigUrl;
    static inline std::string HintContent = "请重新下载最新的客户端！";
    static inline std::vector<std::string> CheckUserName;
    static inline std::string CheckServerIP;
    static inline std::string CheckServerPort;
    // 2 also hides the loading screen's progress bar.
    static inline int32_t CheckType = 1;
    static inline std::vector<std::string> CheckUserIp;
    static inline std::string SnAddress;
    static inline std::string SdkPayBackUrl;

    // Held for scripts only: the client itself neither sets nor reads these (the entered
    // server and the account are LoginSession's). A password put here lives in memory only.
    static inline bool fromSDK = false;     // set by scripts
    static inline std::string ServerName;   // set by scripts
    static inline std::string ServerIp;     // set by scripts
    static inline int32_t ServerPort = 0;   // set by scripts
    static inline std::string AccountName;  // set by scripts
    static inline std::string Password;     // set by scripts

    // The settings-store key that holds the game data key.
    static constexpr const char* kKeySetting = "GameData.Key";
    // The game data key (48 hexadecimal digits), read from the settings store on first use so
    // that no key is compiled into the client; "" when the deployment has not set one.
    static const std::string& Key();
    // Forgets the key read, so the next Key() reads the store again (tests, settings reload).
    static void ReloadKey();
};
