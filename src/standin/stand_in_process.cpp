#include "standin/stand_in_process.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace tillside {
namespace {

namespace fs = std::filesystem;

// The first line that the program writes.
constexpr std::string_view Announcement = "Listening on ";
constexpr auto LongestStart = std::chrono::seconds(10);
constexpr auto LongestStop = std::chrono::seconds(5);

// The descriptor under which the program finds the socket that it is to serve on.
constexpr int HandedDownSocket = STDERR_FILENO + 1;

// A socket that listens on 127.0.0.1, on a port that was free. Throws Error.
int ListenOnLoopback(int& port) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const int failure = errno;
        if (listening >= 0)
            close(listening);
        throw Error("Can't listen on this machine: {}", std::strerror(failure));
    }
    port = ntohs(address.sin_port);
    return listening;
}

// Runs between fork and exec, so it calls only what is safe there.
[[noreturn]] void BecomeStandIn(pid_t parent, int output, int listening, const std::vector<char*>& arguments) {
    // A group of its own, so that Ctrl-C in the terminal reaches only the game, which ends the server after its last
    // upload.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // It reads nothing, and in a group of its own it must not touch the terminal. Nor may it hold the game's sockets or
    // its lock on the data folder.
    if (const int nothing = open("/dev/null", O_RDONLY); nothing >= 0)
        dup2(nothing, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    // dup2 leaves a descriptor that is already in its place as it is, closed on exec.
    if (listening == HandedDownSocket)
        fcntl(listening, F_SETFD, 0);
    else
        dup2(listening, HandedDownSocket);
    close_range(HandedDownSocket + 1, ~0U, 0);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

// The address from the program's first line.
std::string ReadAddress(int output, const std::string& program) {
    const auto end = std::chrono::steady_clock::now() + LongestStart;
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{.fd = output, .events = POLLIN};
        const int ready = poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            throw Error("{} did not begin to listen within {} seconds", program, LongestStart.count());

        char buffer[256];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw Error("{} ended before it began to listen", program);
        text.append(buffer, static_cast<size_t>(count));
    }

    const std::string line(Trim(std::string_view(text).substr(0, text.find('\n'))));
    if (!line.starts_with(Announcement))
        throw Error("{} began with \"{}\", not with its address", program, line);
    return line.substr(Announcement.size());
}

} // namespace

StandInProcess::StandInProcess(const Options& options) {
    std::vector<std::string> words{options.Program.empty() ? DefaultProgram() : options.Program, "--data-dir",
                                   options.DataPath, "--listen-fd", std::to_string(HandedDownSocket)};
    if (std::error_code missing; !options.StorageRoot.empty() && fs::is_directory(options.StorageRoot, missing))
        words.insert(words.end(), {"--storage", options.StorageRoot});
    if (std::error_code missing; !options.MailsPath.empty() && fs::is_regular_file(options.MailsPath, missing))
        words.insert(words.end(), {"--mails", options.MailsPath});
    if (!options.ScheduleFile.empty())
        words.insert(words.end(), {"--schedule", options.ScheduleFile});
    if (!options.OffersPath.empty())
        words.insert(words.end(), {"--offers", options.OffersPath});
    if (!options.EventSeedsPath.empty())
        words.insert(words.end(), {"--event-seeds", options.EventSeedsPath});
    if (access(words[0].c_str(), X_OK) != 0)
        throw Error("Can't start {}: {}", words[0], std::strerror(errno));
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int port = 0;
    const int listening = ListenOnLoopback(port);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        close(listening);
        throw Error("Can't start {}: {}", words[0], std::strerror(errno));
    }
    const pid_t parent = getpid();
    _child = fork();
    if (_child == 0)
        BecomeStandIn(parent, ends[1], listening, arguments);
    const int failure = errno;
    // Only the program serves on it, so that a program that ends refuses what is sent after.
    close(listening);
    close(ends[1]);
    _output = ends[0];
    if (_child < 0) {
        close(_output);
        throw Error("Can't start {}: {}", words[0], std::strerror(failure));
    }
    _program = words[0];
    _address = fmt::format("http://127.0.0.1:{}", port);
}

void StandInProcess::WaitUntilListening() {
    if (_listening)
        return;
    try {
        if (ReadAddress(_output, _program) != _address)
            throw Error("{} serves somewhere else than on the socket that it was given", _program);
        _listening = true;
    } catch (const Error&) {
        Stop();
        throw;
    }
}

StandInProcess::~StandInProcess() {
    Stop();
}

std::string StandInProcess::DefaultProgram() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "tillside-standin").string();
}

void StandInProcess::Stop() {
    if (_child > 0) {
        kill(_child, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + LongestStop;
        while (waitpid(_child, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(_child, SIGKILL);
                waitpid(_child, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _child = -1;
    }
    if (_output >= 0)
        close(std::exchange(_output, -1));
}

} // namespace tillside
