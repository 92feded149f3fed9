// The resource-server stand-in as a process for the demo: serves --root DIR (or --site =DIR) as
// "/assetbundles_android/" and every --site PREFIX=DIR as "/PREFIX/assetbundles_android/" on
// 127.0.0.1 (--port N, 0 for a free one; the port is printed on the first line), with the fault
// options --fail PATH=KIND[:N] and --corrupt PATH. Runs until standard input closes.
#include <iostream>
#include <string>
#include <vector>

#include "peers/resources/ResourceServerStandIn.h"

int main(int argc, char** argv) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    std::vector<std::string> args = all;
    peers::PeerFaults check;
    std::string error;
    if (!check.TakeOptions(args, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    int port = 0;
    std::string root;
    std::vector<std::pair<std::string, std::string>> sites;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--port") port = std::stoi(args[i + 1]);
        else if (args[i] == "--root") root = args[i + 1];
        else if (args[i] == "--site") {
            const std::string& v = args[i + 1];
            const size_t eq = v.find('=');
            if (eq == std::string::npos) {
                std::cerr << "--site needs PREFIX=DIR\n";
                return 2;
            }
            if (eq == 0) root = v.substr(1);
            else sites.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            std::cerr << "unknown option " << args[i] << "\n";
            return 2;
        }
    }
    if (root.empty() || args.size() % 2 != 0) {
        std::cerr << "usage: resource_server_standin --root DIR | --site =DIR [--site PREFIX=DIR]... [--port N] "
                     "[--fail PATH=KIND[:N]] [--corrupt PATH]\n";
        return 2;
    }
    peers::ResourceServerStandIn server(root, port);
    for (const auto& [prefix, dir] : sites) server.AddSite(prefix, dir);
    if (server.port() <= 0) {
        std::cerr << "cannot listen\n";
        return 1;
    }
    std::vector<std::string> again = all;
    server.faults().TakeOptions(again, error);
    std::cout << server.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
