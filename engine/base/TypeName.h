#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name a class has in the source ("GameScene", "engine::Scene"), for logs and traces.
std::string typeName(const std::type_info& type);

}  // namespace engine
