#pragma once
// The text of a table under the source tree's assets/Config.
#include <fstream>
#include <sstream>
#include <string>

namespace g3gen::test {

inline std::string readAsset(const std::string& name) {
    std::ifstream in(std::string(TD_SOURCE_DIR) + "/assets/Config/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace g3gen::test
