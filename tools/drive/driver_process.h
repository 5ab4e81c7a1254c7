#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace drive {

// One launch of the app: pipeloom-drive, from beside this program, as a child process.
class DriverProcess {
public:
    DriverProcess(std::vector<std::string> arguments, const std::string& locale);
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    // Kills it, as a phone kills an app: nothing more of it runs.
    ~DriverProcess();

    // Throws with the driver's reason when the command fails.
    void Do(const std::string& command);
    // As when the window is closed. Throws unless it ends well.
    void Quit();

private:
    pid_t pid_ = 0;
    int socket_ = -1;
};

}  // namespace drive
