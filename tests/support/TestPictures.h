#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace testsupport {

// A scratch folder of pictures for one test, put in front of the file search
// paths; the folder and the search paths go back as they were at the end.
class TestPictures {
  public:
    TestPictures();
    ~TestPictures();
    TestPictures(const TestPictures&) = delete;
    TestPictures& operator=(const TestPictures&) = delete;

    // Writes a one-colour PNG (straight alpha) under the folder, making
    // sub-folders as needed; returns its full path.
    std::string write(const std::string& name, int width, int height,
                      const engine::Color4B& color = engine::Color4B(255, 255, 255, 255));
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace testsupport
