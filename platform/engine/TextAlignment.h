#pragma once

namespace engine {

// Where lines sit across a text box.
enum class TextHAlignment { Left, Center, Right };

// Where the block of lines sits down a text box.
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace engine
