// The account-service stand-in as a process for the demo: HTTPS on 127.0.0.1 (--port N, 0 for
// a free one, printed on the first line) with --cert and --key (PEM), accounts from
// --account NAME:PASSWORD (repeatable), the server list from --servers FILE (a JSON array of
// server entries) or one server at --game-host/--game-port; the chat check's signing key from
// --chat-check-key KEY and its refused words from --chat-refuse WORD (repeatable). Runs until
// standard input closes.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "peers/login/LoginServiceStandIn.h"

int main(int argc, char** argv) {
    // The shared fault options first; the rest are this stand-in's own.
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<std::string> all = args;
    {
        peers::PeerFaults check;
        std::string error;
        if (!check.TakeOptions(args, error)) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    int port = 0, gamePort = 0;
    std::string cert, key, serversFile, gameHost = "127.0.0.1";
    std::vector<peers::LoginServiceStandIn::Account> accounts;
    std::string chatKey;
    std::vector<std::string> refused;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string opt = args[i], value = args[i + 1];
        if (opt == "--port") port = std::stoi(value);
        else if (opt == "--cert") cert = value;
        else if (opt == "--key") key = value;
        else if (opt == "--servers") serversFile = value;
        else if (opt == "--game-host") gameHost = value;
        else if (opt == "--game-port") gamePort = std::stoi(value);
        else if (opt == "--chat-check-key") chatKey = value;
        else if (opt == "--chat-refuse") refused.push_back(value);
        else if (opt == "--account") {
            const auto colon = value.find(':');
            if (colon == std::string::npos) {
                std::cerr << "--account needs NAME:PASSWORD\n";
                return 2;
            }
            peers::LoginServiceStandIn::Account a;
            a.name = value.substr(0, colon);
            a.password = value.substr(colon + 1);
            accounts.push_back(a);
        } else {
            std::cerr << "unknown option " << opt << "\n";
            return 2;
        }
    }
    if (cert.empty() || key.empty()) {
        std::cerr << "--cert and --key are needed\n";
        return 2;
    }
    peers::LoginServiceStandIn service(cert, key, port);
    if (service.port() <= 0) {
        std::cerr << "cannot listen\n";
        return 1;
    }
    {
        std::vector<std::string> again = all;
        std::string error;
        service.faults().TakeOptions(again, error);
    }
    for (auto& a : accounts) service.AddAccount(a);
    service.SetChatCheck(chatKey, refused);
    if (!serversFile.empty()) {
        std::ifstream in(serversFile);
        auto list = nlohmann::json::parse(in, nullptr, false);
        if (list.is_discarded() || !list.is_array()) {
            std::cerr << serversFile << ": not a JSON array\n";
            return 2;
        }
        service.SetServers(list);
    } else {
        service.SetServers(nlohmann::json::array(
            {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1700000000, 1, gameHost, gamePort)}));
    }
    std::cout << service.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
