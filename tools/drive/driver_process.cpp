/*
 * Starts the driver program as a child and talks to it over one socket pair, a line of JSON back
 * for each command line sent. The process id tells the destructor whether there is still a child
 * to kill, and Quit sets it to 0.
 */
#include "drive/driver_process.h"

#include <csignal>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace drive {

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::string& locale) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pipeloom-drive");
    // These pointers lead into `program` and `arguments`, so neither may change before execv,
    // which also needs the null at the end.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid_ = fork()) < 0) {
        throw engine::Error("cannot start " + program);
    }
    if (pid_ == 0) {
        // Both ends are marked to close at execv, but the copies that dup2 makes are not, so the
        // child keeps just its input and output.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        setenv("LC_ALL", locale.c_str(), 1);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // If the parent kept this end open, its read would not see the end of the stream when the
    // child dies.
    close(ends[1]);
    socket_ = ends[0];
}

DriverProcess::~DriverProcess() {
    // After Quit the id is 0, and kill with 0 would signal this program's own process group.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(socket_);
}

void DriverProcess::Do(const std::string& command) {
    const std::string line = command + '\n';
    // If the child is gone, MSG_NOSIGNAL avoids a fatal SIGPIPE, and the read below reports the
    // death.
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
    while (!reply.ends_with('\n')) {
        char buffer[4096];
        const ssize_t count = read(socket_, buffer, sizeof buffer);
        if (count <= 0) {
            throw engine::Error("the app died");
        }
        reply.append(buffer, count);
    }
    if (const auto answer = nlohmann::json::parse(reply); !answer.at("ok")) {
        throw engine::Error(answer.at("error").get<std::string>());
    }
}

void DriverProcess::Quit() {
    // Closes only the sending side, so the child sees the end of its input.
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    // The raw status is nonzero for a failing exit code and for death by a signal alike.
    if (status != 0) {
        throw engine::Error("the app did not quit cleanly");
    }
}

}  // namespace drive
