#pragma once

#include "editor/gradle/GradleNode.h"

namespace Vantrel {

/// Reads a build script into the children of `root`. It knows braces, line breaks, strings and comments, and
/// nothing else of the language. A script that could not be printed back with the same meaning raises a
/// `FileError` that names `file` and the line.
void ParseGradle(std::string_view text, std::string_view file, IGradleNode& root);

} // namespace Vantrel
