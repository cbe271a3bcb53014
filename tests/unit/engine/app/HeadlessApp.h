/*
 * Builds an Application before each test and destroys it afterwards, always with seed 1 and the
 * clock at the same moment, so that runs repeat exactly. References from the accessors are valid
 * only between SetUp and TearDown.
 */
#pragma once
// A headless application on a fresh data folder, for tests that drive frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        // Process id and test name together keep parallel runs apart; the removal below clears
        // what an aborted run may have left.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("td-app-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        AppOptions o;
        o.headless = true;
        o.dataDir = dataDir_;
        o.assets = TD_ASSET_DIR;
        o.seed = 1;
        o.clock = LocalTime::fromCivil(2024, 3, 5, 10, 0, 0);
        app_ = std::make_unique<Application>(o);
    }
    void TearDown() override {
        // The application goes first, since its preferences database lies in the folder removed
        // next.
        app_.reset();
        std::filesystem::remove_all(dataDir_);
        Log::setQuiet(false);
    }
    Application& app() { return *app_; }
    Node& root() { return app_->scene().root(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine::testing
