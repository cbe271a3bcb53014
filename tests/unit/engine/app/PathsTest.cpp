/*
 * Checks where the game looks for its data and asset folders, using a changed environment and a
 * temporary folder tree. Each environment case has its own block, so the old values are back
 * before the next one starts.
 */
#include "engine/app/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's lifetime (unset when value is null).
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied at once, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, DataDirFollowsXdgThenHome) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/xdg");
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(defaultDataDir(), fs::path("/xdg/tessel-drop"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "");  // set but empty counts as unset
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(defaultDataDir(), fs::path("/home/p/.local/share/tessel-drop"));
    }
}

TEST(Paths, AssetsBesideTheBinaryComeBeforeTheInstallTree) {
    const fs::path tree = fs::temp_directory_path() / ("td-paths-" + std::to_string(::getpid()));
    fs::remove_all(tree);
    fs::create_directories(tree / "bin");
    EXPECT_EQ(findAssetDir(tree / "bin"), std::nullopt);

    fs::create_directories(tree / "share" / "tessel-drop" / "assets");
    // The expected path is made canonical because the temporary folder may itself be reached
    // through a symbolic link.
    EXPECT_EQ(findAssetDir(tree / "bin"), fs::canonical(tree / "share" / "tessel-drop" / "assets"));

    fs::create_directories(tree / "bin" / "assets");
    // Both folders exist now, so this shows which one wins.
    EXPECT_EQ(findAssetDir(tree / "bin"), fs::canonical(tree / "bin" / "assets"));
    fs::remove_all(tree);
}

}  // namespace
}  // namespace engine
