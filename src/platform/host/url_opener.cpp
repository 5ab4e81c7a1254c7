/*
 * Starts the opener as a child process, blocks until it ends, and logs one warning if anything
 * went wrong on the way.
 */
#include "platform/host/url_opener.h"

#include <cerrno>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace engine {
namespace {

// What went wrong, or empty when the opener has done its part.
std::string Run(const std::string& opener, std::string url) {
    // The argument array wants writable characters, hence the copies. The URL is a single
    // argument, so spaces and quotes in it are neither split nor expanded.
    std::string program = opener;
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    // Searches PATH for the opener, and returns the error number instead of setting `errno`.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        return opener + " cannot be started: " + std::generic_category().message(error);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal handled by this process can interrupt the wait while the child still runs, so
        // only other errors end the loop.
        if (errno != EINTR) {
            return opener + " was lost: " + std::generic_category().message(errno);
        }
    }
    // An exit status has meaning only for a child that exited by itself, so an end by signal is
    // sorted out first.
    if (WIFSIGNALED(status)) {
        return opener + " was ended by signal " + std::to_string(WTERMSIG(status));
    }
    return WEXITSTATUS(status) == 0 ? ""
                                    : opener + " ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

void OpenInSystem(const std::string& url, const std::string& opener) {
    if (const std::string trouble = Run(opener, url); !trouble.empty()) {
        Log(LogType::kWarning, "cannot open " + url + ": " + trouble);
    }
}

}  // namespace engine
