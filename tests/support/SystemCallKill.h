#pragma once

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Testing {

/// Runs `work` in a child process, which is killed as it is about to make its system call number `call`
/// (from 0), so that a test can kill it at every step that reaches the disk. False if the work ended first.
inline bool KillAtSystemCall(int call, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        throw std::runtime_error("This system does not let a test trace its child process");
    }
    // A stop for a system call comes as it is entered and again as it returns.
    bool isEntry = true;
    int calls = 0;
    int signal = 0;
    for (;;) {
        // The signal that stopped it, if any, is passed on.
        ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<std::intptr_t>(signal)));
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            return false;
        }
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
        } else if (std::exchange(isEntry, !isEntry) && calls++ == call) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
    }
}

} // namespace Testing
