#pragma once

namespace Vantrel {

enum class MoveDirection { Left, Right, Up, Down };

} // namespace Vantrel
