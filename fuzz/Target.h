#pragma once

#include <memory>
#include <string_view>

/// One reader under libFuzzer, with whatever must be running around it. It lives as long as the process.
class Target {
public:
    /// Each fuzzer defines this.
    static std::unique_ptr<Target> Create();

    virtual ~Target() = default;

    /// Reads the input and uses what it has read. It may refuse it with one of the project's errors; any other
    /// exception is a finding.
    virtual void Read(std::string_view input) = 0;
};
