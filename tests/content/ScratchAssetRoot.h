/*
 * Points the engine's shared file, log and texture state at a folder made for one test. SetUp
 * saves the old root before replacing it, and TearDown restores the shared state before it deletes
 * the folder. A derived fixture that overrides either one must call it here too.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "ScratchFolder.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

// A fresh asset root per test that the engine reads from, with the error lines
// logged meanwhile; the engine's root and caches are put back afterwards.
class ScratchAssetRootTest : public ::testing::Test {
  protected:
    explicit ScratchAssetRootTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        root = testsupport::makeScratchFolder(prefix_);
        writer = std::make_unique<content::AssetWriter>(root.string());
        savedRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(root.string());
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        engine::setLogSink(nullptr);
        // Drops textures read from the scratch folder, so that a later test cannot be served one
        // from the cache.
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::unique_ptr<content::AssetWriter> writer;
    std::string savedRoot;
    std::vector<std::string> errors;

  private:
    std::string prefix_;
};
