// The operator-services stand-in as a process for the demo: HTTP on 127.0.0.1 (--port N, 0 for
// a free one, printed on the first line), the shared fault options, and feedback lists from
// --feedback UNAME=FILE (a JSON file, repeatable). Runs until standard input closes.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "peers/faults/PeerFaults.h"
#include "peers/services/ServicesStandIn.h"

int main(int argc, char** argv) {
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
    int port = 0;
    std::vector<std::pair<std::string, std::string>> lists;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            std::cerr << args[i] << " needs a value\n";
            return 2;
        }
        const std::string opt = args[i], value = args[i + 1];
        if (opt == "--port") {
            port = std::stoi(value);
        } else if (opt == "--feedback") {
            const auto eq = value.find('=');
            if (eq == std::string::npos) {
                std::cerr << "--feedback needs UNAME=FILE\n";
                return 2;
            }
            std::ifstream in(value.substr(eq + 1));
            if (!in) {
                std::cerr << "cannot read " << value.substr(eq + 1) << "\n";
                return 2;
            }
            std::ostringstream text;
            text << in.rdbuf();
            lists.emplace_back(value.substr(0, eq), text.str());
        } else {
            std::cerr << "unknown option " << opt << "\n";
            return 2;
        }
    }
    peers::ServicesStandIn service(port);
    if (service.port() <= 0) {
        std::cerr << "cannot listen\n";
        return 1;
    }
    {
        std::vector<std::string> again = all;
        std::string error;
        service.faults().TakeOptions(again, error);
    }
    for (auto& [uname, json] : lists) service.SetFeedbackList(uname, json);
    std::cout << service.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
