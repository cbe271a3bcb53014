/*
 * Lets language-dependent code run without a real device: all other queries give fixed answers,
 * and the actions do nothing.
 */
#pragma once
// A device whose system language the test chooses.
#include "engine/core/Platform.h"

namespace td::test {

class FakePlatform final : public engine::Platform {
public:
    explicit FakePlatform(int language = 10) : language_(language) {}
    // Takes effect at the next systemLanguage() call, as the code is not cached elsewhere here.
    void setLanguage(int code) { language_ = code; }
    int systemLanguage() const override { return language_; }
    engine::OsKind os() const override { return engine::OsKind::Other; }
    bool isMobile() const override { return false; }
    void openURL(std::string_view) override {}
    void vibrate() override {}

private:
    int language_;
};

}  // namespace td::test
