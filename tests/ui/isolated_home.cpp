// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every window test: before main() runs, the test gets a home
// folder of its own in the temporary folder (HOME and the XDG folders of
// settings, data, cache and state), and QStandardPaths its test mode, so
// that no test reads or writes the settings or files of the user who runs it.
// The folder is removed when the test ends.

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class IsolatedHome {
public:
    IsolatedHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wingloads-test-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        home_ = pattern;
        ::setenv("HOME", home_.c_str(), 1);
        for (const auto& [name, folder] : {std::pair{"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
                                           {"XDG_CACHE_HOME", ".cache"}, {"XDG_STATE_HOME", ".local/state"}}) {
            const std::filesystem::path path = home_ / folder;
            std::filesystem::create_directories(path);
            ::setenv(name, path.c_str(), 1);
        }
        QStandardPaths::setTestModeEnabled(true);
    }
    ~IsolatedHome() {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

private:
    std::filesystem::path home_;
};

const IsolatedHome isolatedHome;

}  // namespace
