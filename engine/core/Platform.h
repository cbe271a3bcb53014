#pragma once
// Facts about the device and the few device services the game uses.
#include <string>
#include <string_view>

namespace engine {

enum class OsKind { Android, IOS, Other };

class Platform {
public:
    virtual ~Platform() = default;
    // The device language as a system-language code: 6 Chinese, 10 English,
    // 20 Indonesian, 22 Japanese, 28 Portuguese, 30 Russian, 40 Chinese
    // (simplified), 41 Chinese (traditional); any other locale gives a code
    // outside this list.
    virtual int systemLanguage() const = 0;
    virtual OsKind os() const = 0;
    virtual bool isMobile() const = 0;
    virtual void openURL(std::string_view url) = 0;  // also "mailto:" links
    virtual void vibrate() = 0;
};

}  // namespace engine
