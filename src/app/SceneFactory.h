#pragma once

namespace engine {
class Scene;
}  // namespace engine

// A new scene for a page number (1002 … 1015); null for a number that is no page.
engine::Scene* createPageScene(int page);
