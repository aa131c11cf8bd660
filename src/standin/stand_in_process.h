#pragma once

#include <string>

namespace tillside {

// The program `tillside-standin` in a process of its own, on a free loopback port. The process ends with this object,
// and also when the process that started it ends in any other way, so that no server outlives its game.
class StandInProcess {
public:
    struct Options {
        // The program; DefaultProgram when empty.
        std::string Program = {};
        std::string DataPath;
        // The folder whose files the storage host serves; none when empty.
        std::string StorageRoot = {};
    };

    // Throws Error when the program can't be started, or ends before it listens (as when its data is in use).
    explicit StandInProcess(const Options& options);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    // The program that lies beside the running one.
    static std::string DefaultProgram();

    // "http://127.0.0.1:<port>".
    const std::string& GetAddress() const { return _address; }
    int GetProcessId() const { return _child; }

private:
    void Stop();

    int _child = -1;
    // Its standard output, kept open so that the program never writes into a closed pipe.
    int _output = -1;
    std::string _address;
};

} // namespace tillside
