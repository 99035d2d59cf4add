#pragma once

#include <string>

#include "engine/Ref.h"

// A text the host sent, as the object of an engine notification.
class HostText : public engine::Ref {
  public:
    static HostText* create(const std::string& text);
    bool init(const std::string& text);

    const std::string& getText() const { return text_; }

  private:
    std::string text_;
};
