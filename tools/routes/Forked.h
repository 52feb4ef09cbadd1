#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <type_traits>

namespace Routes {

/// Runs `work` in a copy of this process and returns its result, so that whatever it does to the game is undone.
template <class Work, class Result = std::invoke_result_t<Work>>
Result Forked(Work work) {
    static_assert(std::is_trivially_copyable_v<Result> && sizeof(Result) <= PIPE_BUF);
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "The game cannot be copied");
    }
    if (child == 0) {
        // No destructor may run here, not even for an error: the data folder belongs to the parent.
        [&]() noexcept {
            const Result result = work();
            _exit(write(ends[1], &result, sizeof result) < 0);
        }();
    }
    close(ends[1]);
    Result result;
    const bool hasAnswered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswered) {
        throw std::runtime_error("The game crashed");
    }
    return result;
}

} // namespace Routes
