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
        // The mails of every new account; none when empty.
        std::string MailsPath = {};
        // The live events' schedule file; none when empty.
        std::string ScheduleFile = {};
        // The temporary offers that it runs; none when empty.
        std::string OffersPath = {};
        // The first saves of events that it gives players who have none; none when empty.
        std::string EventSeedsPath = {};
    };

    // Starts the program on a socket that already listens, so that its address is known at once and what is sent to it
    // waits until it is ready. Throws Error when the program can't be started.
    explicit StandInProcess(const Options& options);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    // The program that lies beside the running one.
    static std::string DefaultProgram();

    // Throws Error when the program ended before it began to serve, as when its data is in use. The program needs
    // some tens of milliseconds to start, which the caller can spend on something else first.
    void WaitUntilListening();

    // "http://127.0.0.1:<port>".
    const std::string& GetAddress() const { return _address; }
    int GetProcessId() const { return _child; }

private:
    void Stop();

    int _child = -1;
    // Its standard output, kept open so that the program never writes into a closed pipe.
    int _output = -1;
    std::string _program;
    std::string _address;
    bool _listening = false;
};

} // namespace tillside
